#pragma once

#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_Manager.h"

#include <functional>

namespace korva {

// The manager reads CT-e replies (their proc tag, the consultation by key)
// while a CT-e operation runs.
class ManagerEmCTe {
public:
    explicit ManagerEmCTe(TF_eDoc& centro) : m_m(centro.manager()), m_tipo(m_m.tipo), m_consulta(m_m.consultaPorChave)
    {
        m_m.tipo = TTipoDocumentoManager::CTe;
        m_m.consultaPorChave = [&centro](const QString& chave, TRetornoManager& r) {
            centro.consultarFacade(chave, r, r.id_documento);
        };
    }
    ~ManagerEmCTe()
    {
        m_m.tipo = m_tipo;
        m_m.consultaPorChave = m_consulta;
    }
    ManagerEmCTe(const ManagerEmCTe&) = delete;
    ManagerEmCTe& operator=(const ManagerEmCTe&) = delete;

private:
    ManagerEDoc& m_m;
    TTipoDocumentoManager m_tipo;
    std::function<void(const QString&, TRetornoManager&)> m_consulta;
};

} // namespace korva
