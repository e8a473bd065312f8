#pragma once

// Small helpers the detail screen's files share: the colours of editable and
// locked controls, the module's session and the search dialog instance.
#include "db/Session.h"
#include "framework/C_PesquisaGlobal.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"

#include <QString>
#include <QWidget>

namespace korva::titulo_receber {

inline const QString& branco()
{
    static const QString s = QStringLiteral("background-color: palette(base);");
    return s;
}

inline const QString& cinza()
{
    static const QString s = QStringLiteral("background-color: palette(button);");
    return s;
}

// Editable: not read-only and white; locked: read-only and grey.
template <class Edit>
void estilo(Edit* e, bool editavel)
{
    e->setReadOnly(!editavel);
    e->setStyleSheet(editavel ? branco() : cinza());
}

// Enabled and white, or disabled and grey.
inline void ativa(QWidget* w, bool ativo)
{
    w->setEnabled(ativo);
    w->setStyleSheet(ativo ? branco() : cinza());
}

inline db::Session& sessao()
{
    return *db::Session::defaultSession();
}

inline TF_PesquisaGlobal& pesquisaGlobal()
{
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    return *F_PesquisaGlobal;
}

} // namespace korva::titulo_receber
