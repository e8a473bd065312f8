#pragma once

#include "framework/C_Print_Form5.h"
#include "framework/ModeloDocumento.h"

#include <QString>
#include <QStringList>

class QCheckBox;

namespace korva {

namespace db {
class Query;
} // namespace db

// The documents of the freights of the CT-e under key 16 of the selection
// table: contracts and declarations (document models), freight letters and
// trip fuelling (the e-document centre's own prints).
class TF_eDocImpressaoDocumentos : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_eDocImpressaoDocumentos(QWidget* parent = nullptr);
    ~TF_eDocImpressaoDocumentos() override;

    QCheckBox* chkContrato;
    QCheckBox* chkDeclaracao;
    QCheckBox* chkCartaFrete;
    QCheckBox* chkAbastecimento;
    db::Query* ppQ_Reports;

    // "OPENOFFICE" when the office converter is installed, else "NENHUM".
    QString Software;
    int cont = 0;
    QString DiretorioTemp;

    void FormShow(QObject* Sender) override;
    // Both tool-bar buttons; the sender tells them apart.
    void B_VisualizaClick(QObject* Sender) override;

private:
    QCheckBox* caixaDoTipo(const QString& Tipo) const;
    // One contract or declaration of the current row of ppQ_Reports.
    void produzDocumento(bool Imprimir, QStringList& Visualizar);

    ModeloDocumento::Consultas m_consultas;
};

extern TF_eDocImpressaoDocumentos* F_eDocImpressaoDocumentos;

} // namespace korva
