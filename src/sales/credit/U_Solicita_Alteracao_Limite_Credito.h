#pragma once

#include "db/Query.h"
#include "framework/C_EntryGrid5.h"

class QDateEdit;
class QLabel;

namespace korva {

namespace ui {
class DBBandedTableView;
class Edit;
class SpeedButton;
}
class TF_Solicita_Alteracao_Limite_Credito_Detalhe;

// The credit-limit requests of one customer (or all) in a period. MainTable
// is the request record the detail screen edits.
class TF_Solicita_Alteracao_Limite_Credito : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_Solicita_Alteracao_Limite_Credito(QWidget* parent = nullptr);
    ~TF_Solicita_Alteracao_Limite_Credito() override;

    ui::Edit* edtCliente;
    ui::SpeedButton* btnCliente;
    QLabel* lblCliente;
    QDateEdit* dtInicio;
    QDateEdit* dtFinal;
    ui::DBBandedTableView* grdSolicitacao;
    db::Query Q_ValidaUsuario;

    TF_Solicita_Alteracao_Limite_Credito_Detalhe* detalhe() const { return m_detalhe; }

    void FormShow(QObject* Sender) override;
    void B_LocalizaClick(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void B_PrintClick(QObject* Sender) override;
    // False when the company or the user may not request credit (the screen
    // then closes itself).
    bool ValidaPermissaoSolicitacao();
    void edtClienteExit();
    void btnClienteClick();
    void MainTableAfterInsert(db::Dataset& d);

private:
    TF_Solicita_Alteracao_Limite_Credito_Detalhe* m_detalhe = nullptr;
    void parametros();
    void abreLista();
};

// A new request for a customer from another screen (the order header's
// origin 'PD'): the list is created, not shown, and its detail opened.
void SolicitaLimiteCredito(const QString& origem, double codigoCliente);

// The search over the customers both screens share; Null when cancelled.
QVariant PesquisaClienteSolicitacao();

extern TF_Solicita_Alteracao_Limite_Credito* F_Solicita_Alteracao_Limite_Credito;

} // namespace korva
