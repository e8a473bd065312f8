/*
 * Declares the freight payment dialog as a TF_DetailGrid5 form whose widgets, queries and data
 * sources are public, while the edit state, payment id and saving helpers stay private. Control
 * comes in through the form events, the Sender handlers of the fields and buttons, and the insert
 * and post hooks of the component and installment datasets. The two sets of insert, change and
 * delete buttons match the private detalhe, which picks the dataset by a flag and the action by a
 * number. The checks receive the payment id and amounts as arguments, so they can be called
 * without the form's fields.
 */
#pragma once

#include "framework/C_DetailGrid5.h"

#include <QDateTime>

// Forward declarations are enough because the class only holds pointers to these types; a source
// file that calls their members has to include the full headers.
class QLabel;
class QTabWidget;
class QWidget;

namespace korva {

namespace db {
class Dataset;
class Query;
} // namespace db
namespace ui {
class DataSource;
class DBCheckBox;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
class SpeedButton;
} // namespace ui

// "Detalhes Pagamento de Frete": who pays a load list's freight and how (cash
// or term, account, PIX key or payment institution), with the payment's
// components and term installments. Its main table is the closing screen's
// Q_PagamentoFrete.
class TF_Faturamento_Detalhe_RomaneioPagamentoFrete : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Faturamento_Detalhe_RomaneioPagamentoFrete(QWidget* parent = nullptr);
    ~TF_Faturamento_Detalhe_RomaneioPagamentoFrete() override;

    db::Query *Q_TipoPagamento, *Q_AntecipacaoParcela, *Q_ComponentesPagFrete, *Q_InformacoesPagPrazo,
        *Q_TipoComponente;
    ui::DataSource *DS_TipoPagamento, *DS_AntecipacaoParcela, *DS_ComponentesPagFrete, *DS_InformacoesPagPrazo,
        *DS_TipoComponente;

    ui::DBEdit *edtResponsavel, *edtValorTotal, *edtCNPJ, *edtBanco, *edtAgencia, *edtDigito, *edtChavePIX,
        *edtValorContrato, *edtValorAdiantamento;
    ui::SpeedButton *btnResponsavel, *btnBanco;
    QLabel *lblResponsavel, *lblBanco;
    ui::DBLookupComboBox *cmbTipoPagamento, *cmbAntecipacaoParcela;
    ui::DBCheckBox *chkAltoDesempenho, *chkAntecipaAdiantamento;
    QTabWidget* pgcDetalhes;
    QWidget *tbsComponentes, *tbsPrazo;
    ui::DBGrid *grdComponentes, *grdPrazo;
    ui::SpeedButton *btnInserirComponente, *btnAlterarComponente, *btnExcluirComponente, *btnInserirPrazo,
        *btnAlterarPrazo, *btnExcluirPrazo;

    void FormShow(QObject* Sender) override;
    // Action is passed by reference, so a change made here reaches the caller.
    void FormClose(QObject* Sender, TCloseAction& Action) override;

    // These handlers are plain members, not declared under a slots section, so they have to be
    // connected by member pointer or lambda; a string-based SLOT() lookup would not find them.
    void edtResponsavelExit(QObject* Sender);
    void btnResponsavelClick(QObject* Sender);
    void edtBancoExit(QObject* Sender);
    void btnBancoClick(QObject* Sender);
    void edtAgenciaExit(QObject* Sender);
    void edtCNPJExit(QObject* Sender);
    void cmbTipoPagamentoExit(QObject* Sender);
    void edtValorAdiantamentoExit(QObject* Sender);

    void btnInserirComponenteClick(QObject* Sender);
    void btnAlterarComponenteClick(QObject* Sender);
    void btnExcluirComponenteClick(QObject* Sender);
    void btnInserirPrazoClick(QObject* Sender);
    void btnAlterarPrazoClick(QObject* Sender);
    void btnExcluirPrazoClick(QObject* Sender);

    void Q_ComponentesPagFreteAfterInsert(db::Dataset& DataSet);
    void Q_ComponentesPagFreteBeforePost(db::Dataset& DataSet);
    void Q_InformacoesPagPrazoAfterInsert(db::Dataset& DataSet);
    void Q_InformacoesPagPrazoBeforePost(db::Dataset& DataSet);

    void HabilitaCNPJ(bool Habilita);
    void HabilitaBanco(bool Habilita);
    void HabilitaAntecipaAdiantamento(bool Habilita);
    // Checks of the stored rows of payment IdPagamentoFrete.
    bool ComponentesConferem(double ValorContrato, double IdPagamentoFrete);
    // Ids travel as double, which holds whole numbers exactly up to 2^53 (9007199254740992);
    // larger ids could merge with their neighbours.
    bool PossuiParcelas(double TipoPagamento, double IdPagamentoFrete);
    bool ParcelasConferem(double ValorAdiantamento, double ValorContrato, double TipoPagamento, double IdPagamentoFrete);
    bool VencimentoValido(const QDateTime& DataVencimento, double IdPagamentoPrazo, double IdPagamentoFrete);

private:
    bool emEdicao() const;
    double idPagamento() const;
    void abreDetalhes();
    void regraTipoPagamento();
    // Runs one of the component or installment dialogs on its dataset.
    void detalhe(bool componente, int operacao);
    void gravaPagamento();
};
// Declaration only: the pointer needs exactly one definition in a source file, or the link fails.
extern TF_Faturamento_Detalhe_RomaneioPagamentoFrete* F_Faturamento_Detalhe_RomaneioPagamentoFrete;

} // namespace korva
