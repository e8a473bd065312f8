/*
 * Declares the detail dialog for one credit-limit request: it is built with the list screen, holds
 * the bound edits and two queries, and overrides the base form's show, close and save steps, while
 * DadosCliente opens it on a new request for a given customer.
 */
#pragma once

#include "db/Query.h"
#include "framework/C_DetailGrid5.h"
#include "ui/DataSource.h"

class QGroupBox;
class QLabel;

namespace korva {

namespace ui {
class DBEdit;
class SpeedButton;
}
class TF_Solicita_Alteracao_Limite_Credito;

// One credit-limit request, on the current row of the list's MainTable,
// beside the customer's credit situation.
class TF_Solicita_Alteracao_Limite_Credito_Detalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Solicita_Alteracao_Limite_Credito_Detalhe(TF_Solicita_Alteracao_Limite_Credito* lista);
    ~TF_Solicita_Alteracao_Limite_Credito_Detalhe() override;

    // None of these raw pointers has an initialiser, so the constructor must set each one before a
    // handler reads it.
    ui::DBEdit* edtCodigoCliente;
    ui::SpeedButton* btnCliente;
    QLabel* lblCGC;
    ui::DBEdit* edtCGC;
    QLabel* lblRazaoSocial;
    ui::DBEdit* edtRazaoSocial;
    ui::DBEdit* edtNomeFantasia;
    ui::DBEdit* edtValorSolicitado;
    ui::DBEdit* edtMotivo;
    ui::DBEdit* edtSituacao;
    ui::DBEdit* edtUsuario;
    ui::DBEdit* edtDataSituacao;
    ui::DBEdit* edtUsuarioAprovacao;
    ui::DBEdit* edtOrigem;
    QGroupBox* gbSituacaoCliente;
    QLabel* lblRede;
    QLabel* lblSaldo;
    QLabel* lblDebito;
    QLabel* lblLimiteCredito;
    QLabel* lblTolerancia;
    QLabel* lblLimitePedido;
    QLabel* lblLimitePedidoRede;
    QLabel* lblPedidosPendentes;
    QLabel* lblDescricaoSituacao;
    // Held by value, so both queries are destroyed before the base part of the dialog.
    db::Query Q_Cliente;
    db::Query Q_Situacao_Cliente;

    // A new request for that customer with that origin, shown modally.
    void DadosCliente(const QString& AOrigem, double ACodigoCliente);
    void ConfiguraMascaraValorSolicitado();
    void ConfiguraTipoPessoa(const QString& TipoPessoa);
    void MostraValoresRede();

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, TCloseAction& Action) override;
    void B_GravaClick(QObject* Sender) override;
    void edtCodigoClienteExit();
    void btnClienteClick();

private:
    // A raw pointer that owns nothing; the list must outlive any use of it.
    TF_Solicita_Alteracao_Limite_Credito* m_lista;
    db::Dataset& registro() const;
    void abreSituacao();
};

// Only a declaration; exactly one source file must define the pointer.
extern TF_Solicita_Alteracao_Limite_Credito_Detalhe* F_Solicita_Alteracao_Limite_Credito_Detalhe;

} // namespace korva
