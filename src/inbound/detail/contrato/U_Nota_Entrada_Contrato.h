#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QWidget;

namespace korva {

namespace db {
class Params;
class Query;
} // namespace db
namespace ui {
class DBDateEdit;
class DBEdit;
class SpeedButton;
} // namespace ui

class TF_Nota_Entrada_Detalhe_Novo;

// The header's ties to what finance already owes: the parcel of an expense
// contract ("Contrato Despesas") and the purchase-commission or
// purchase-freight closing of the supplier's entity. Nothing here saves:
// the values go with the header.
class TF_Nota_Entrada_Contrato : public QObject {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Contrato(TF_Nota_Entrada_Detalhe_Novo& detalhe);

    ui::DBEdit* edtContrato;
    ui::SpeedButton* btnContrato;
    QLabel* txtContrato;
    ui::DBEdit* edtParcela;
    ui::SpeedButton* btnParcela;
    QLabel* txtValor;
    ui::DBDateEdit* edtDataVencimento;
    ui::DBEdit* DBE_ComissaoEntidade;
    ui::SpeedButton* b_comissaoentidade;

    // The contract's controls while the invoice is open ("A") or has
    // divergences ("D").
    void habilita();

    void btnContratoClick();
    void edtContratoExit();
    void btnParcelaClick();
    void edtParcelaExit();
    void edtDataVencimentoExit();
    void b_comissaoentidadeClick();
    void DBE_ComissaoEntidadeExit();

private:
    bool editavel() const;
    void mostraDescricoes();
    QString tipoFechamento() const;
    db::Query& Nota() const;
    bool escolhe(const QString& sql, int retorno, int busca, const db::Params& p, const char* destino);

    TF_Nota_Entrada_Detalhe_Novo& m_detalhe;
};

} // namespace korva
