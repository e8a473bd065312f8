#pragma once

#include "framework/C_DetailGrid2.h"

#include <QList>
#include <QVariant>
#include <QVariantMap>

class QFrame;
class QGroupBox;
class QLabel;
class QTabWidget;
class QWidget;

namespace korva {

namespace db {
class Dataset;
class Query;
}
namespace ui {
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
class DBMemo;
class DBRadioGroup;
class DataSource;
class SpeedButton;
}

class TF_Titulo_Receber_Novo;
class TF_GerarParcelasContasReceber;

// The edit screen of one receivable title: every control of its header and
// of "Documento" is bound to the list's DS_Titulo_Receber, so it edits the
// list's current row; its other tabs show the title's settlement history.
class TF_Titulo_Receber_Novo_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo_Detalhe(TF_Titulo_Receber_Novo* parent);
    ~TF_Titulo_Receber_Novo_Detalhe() override;

    // Screen state (reset at every showing).
    bool PesquisarConta = false;
    int gerou_parcela = 0;
    int gerou_abatimento_integral = 0;
    double mora = 0, multa = 0;
    double old_banco = 0, old_conta = 0, new_banco = 0, new_conta = 0;
    double OldCodBanco = 0, NewCodBanco = 0;
    int plano_contas_unificado = 0;
    int nUtilizaEmpresaLocal = 0;
    // The installments dialog, made once; a contract's value (set by whoever
    // opens the title for its contract) puts it in contract mode.
    TF_GerarParcelasContasReceber* F_GerarParcelasContasReceber;
    QVariant ValorContrato;

    // Tool bar and strip.
    ui::SpeedButton* b_parcela;
    ui::SpeedButton* B_EnviarAprovacao;
    QFrame* pnlSituacaoAprovacao;
    QLabel* Label36;
    ui::DBEdit* DBText_DESCRICAO_SITUACAO;

    // Header.
    QWidget* Panel2;
    ui::DBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit8, *DBEdit11, *DBEdit12, *DBEdit14, *DBEdit15, *DBEdit16,
        *DBEdit17, *DBEdit27, *DBEdit30;
    ui::SpeedButton *b_cliente, *b_empenho, *b_Especie_Cobranca, *b_Local, *B_Especie, *b_emitente, *b_objeto_custo,
        *b_representante, *b_conta_corrente, *b_banco, *b_empresa;
    QLabel *Label4, *Label32, *Label40, *Label48, *lbContaCorrente;
    ui::DBEdit *DBText25, *DBText26, *DBText27;
    ui::DBRadioGroup* AdrockDBRadioGroup1;
    // Correspondent bank and account.
    QFrame* Panel8;
    ui::DBEdit *DBEdit18, *DBEdit19, *DBText36, *DBText37;

    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet5, *TabBoleto, *TabSheet4, *TabSheet2, *TabConversao, *TabSerasa, *TabSheet7,
        *TabSheet3, *TabSheet6, *TabSheet8, *TabSheet9;
    // "Documento".
    ui::DBDateEdit *AdrockDBDateTimeEdit1, *AdrockDBDateTimeEdit2, *AdrockDBDateTimeEdit3, *DBDateEdit4;
    QLabel *Label5, *Label45;
    ui::DBEdit *DBEdit4, *DBEdit5, *DBEdit6, *DBEdit7, *DBEdit9, *DBEdit10, *DBEdit13, *DBEdit20, *DBEdit21, *DBEdit22,
        *DBEdit23, *DBEdit24;
    ui::SpeedButton* b_indice;
    ui::DBEdit *DBText28, *DBTextMoeda1, *DBTextMoeda2;
    ui::DBMemo* DBMemo1;
    QFrame* pnlFechamentoCambio;
    // "Histórico Recebimento": the grid and its totals.
    ui::DBGrid* DBGrid1;
    QFrame *Panel4, *pMoedaNacional, *pMoedaEstrangeira, *pCotacao;
    QLabel *lbMoedaNacional, *lbMoedaEstrangeira, *LbNacional, *LbEstrangeira1, *LbEstrangeira2, *LbAberto;
    ui::DBEdit *DBText29, *DBText30;
    // "Negociação".
    QGroupBox *cxRB_Factoring, *cxRB_Banco;
    ui::DBCheckBox* DBCheckBox1;
    // "Conversão", "Serasa/PEFIN", "Comissão", "Hist. Cancelamento Baixa".
    ui::DBGrid *Grd_Origem, *Grd_Destino, *Grd_OrigemSerasa, *Grd_BoletoSerasa, *Grd_Comissao, *Grd_HistCancelamentoBaixa;
    ui::SpeedButton* btnVisualizaBoletoSerasa;
    QFrame* Pnl_ComissaoConversao;
    QLabel *Label52, *Lbl_TituloConversao;
    // "Lucros e Perdas".
    ui::DBLookupComboBox* DBLookupComboBox3;

    db::Query *Q_Documento, *Q_Parametros, *Q_Parametro, *Q_ContaContabil, *Q_ConfigKorva, *Q_Resumo, *Q_Baixa,
        *Q_Bordero, *Q_Cotacao, *Q_Comissao, *Q_Comissao_Transferida, *Q_HistCancelamentoBaixa, *Q_Conversao,
        *Q_Origem, *Q_Destino, *Q_OrigemSerasa, *Q_BoletoSerasa, *Q_IndiceLucroPerda;
    ui::DataSource *DS_Documento, *DSQ_Resumo, *DSQ_Baixa, *DSQ_Bordero, *DSQ_Comissao, *DSQ_HistCancelamentoBaixa,
        *DSQ_Origem, *DSQ_Destino, *DSQ_OrigemSerasa, *DSQ_BoletoSerasa, *DSQ_IndiceLucroPerda;

    // "Observações": day, invoice, series and value rows, saved with the title.
    db::Query* Q_Observacao;
    ui::DataSource* DS_Observacao;
    ui::DBGrid* DBGrid3;
    ui::SpeedButton *b_add_pagar, *b_modifica_pagar, *b_exclui_pagar;
    void b_add_pagarClick(QObject* Sender);
    void b_modifica_pagarClick(QObject* Sender);
    void b_exclui_pagarClick(QObject* Sender);
    void AbreObservacao();
    // "Instruções": the title's collection instructions.
    db::Query* Q_Instrucao;
    ui::DataSource* DSQ_Instrucao_Titulo;
    ui::DBGrid* DBGrid2;
    ui::SpeedButton *b_add_instrucao, *b_mod_Instrucao, *b_del_instrucao;
    void AbreInstrucao();
    void Q_InstrucaoAfterScroll();
    void Q_InstrucaoBeforePost(db::Dataset& q);
    void Q_InstrucaoBeforeDelete(db::Dataset& q);
    void b_add_instrucaoClick(QObject* Sender);
    void b_mod_InstrucaoClick(QObject* Sender);
    void b_del_instrucaoClick(QObject* Sender);
    void DBGrid2DblClick(QObject* Sender);
    // "Boleto": the title's stored boletos, newest first.
    db::Query* qryTituloReceberBoleto;
    ui::DataSource* dsTituloReceberBoleto;
    ui::DBGrid* grdBoleto;
    ui::SpeedButton *btnVisualizaBoleto, *btnNovoBoleto, *btnComplementar, *btnSubstituirBoleto, *btnEnvia;
    void AbreBoleto();
    void HabilitaBotoesBoleto();
    void VerificaSituacaoNota(double p_sequencial_titulo_receber);
    void btnVisualizaBoletoClick(QObject* Sender);
    void btnNovoBoletoClick(QObject* Sender);
    void btnComplementarClick(QObject* Sender);
    void btnSubstituirBoletoClick(QObject* Sender);
    void btnEnviaClick(QObject* Sender);
    void btnVisualizaBoletoSerasaClick(QObject* Sender);
    // "Comentários": the follow-up comments of the title.
    db::Query *Q_Comentario, *QParametroVenda;
    ui::DataSource* Ds_Comentario;
    ui::DBGrid* DBGrid4;
    ui::SpeedButton *b_add_adiciona, *b_Mod_Comentario, *b_Del_comentario;
    void AbreComentario();
    void b_add_adicionaClick(QObject* Sender);
    void b_Mod_ComentarioClick(QObject* Sender);
    void b_exclui_comentarioClick(QObject* Sender);
    void GravaObservacao();

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, TCloseAction& Action) override;
    void B_GravaClick(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void PageControl1Change(QObject* Sender);
    void b_parcelaClick(QObject* Sender);
    void B_EnviarAprovacaoClick(QObject* Sender);
    void HabilitaCabecalho(bool Habilita);
    void AtualizaTituloReceber();

    // Current account and collection species.
    void ValidaContaCorrente();
    bool BuscarDadosConta(double SEQUENCIAL_CONTA_CORRENTE);
    QVariant pesquisaContaCorrente(int colunaRetorno);
    void LimpaContaCorrente();
    void DBEdit27Enter(QObject* Sender);
    void DBEdit27Exit(QObject* Sender);
    void b_bancoClick(QObject* Sender);
    void DBEdit17Change();
    void DBEdit17Exit(QObject* Sender);
    void b_conta_correnteClick(QObject* Sender);
    void DBEdit8Exit(QObject* Sender);
    void b_Especie_CobrancaClick(QObject* Sender);

    // Header fields.
    void verifica_conta_contabil(double codigo_empenho);
    double CotacaoIndiceHoje(double CodigoIndice);
    QString CifraMoeda(double CodigoMoeda);
    void AjustaDataDesconto();
    void ExibeMoedaEstrangeira(bool Exibe);
    void DBEdit2Exit(QObject* Sender);
    void DBEdit16Exit(QObject* Sender);
    void DBEdit14Exit(QObject* Sender);
    void DBEdit30Exit(QObject* Sender);
    void DBEdit11Exit(QObject* Sender);
    void DBEdit12Exit(QObject* Sender);
    void DBEdit15Exit(QObject* Sender);
    void DBEdit3Exit(QObject* Sender);
    void DBEdit13Exit(QObject* Sender);
    void DBEdit4Exit(QObject* Sender);
    void DBEdit7Enter(QObject* Sender);
    void DBEdit7Exit(QObject* Sender);
    void AdrockDBDateTimeEdit2Exit(QObject* Sender);
    void AdrockDBRadioGroup1Change(QObject* Sender);
    void DBLookupComboBox3Exit(QObject* Sender);
    void b_clienteClick(QObject* Sender);
    void b_representanteClick(QObject* Sender);
    void b_emitenteClick(QObject* Sender);
    void b_empresaClick(QObject* Sender);
    void b_LocalClick(QObject* Sender);
    void B_EspecieClick(QObject* Sender);
    void b_indiceClick(QObject* Sender);
    void b_empenhoClick(QObject* Sender);
    void b_objeto_custoClick(QObject* Sender);

    // Settlement history.
    void AbreHistorico();
    void LegendasMoeda();
    void AbreComissao();
    void AbreConversao();
    void AbreSerasa();
    void AbreNegociacao();
    void AbreComissaoTransferida();

private:
    void montaCabecalho(QWidget* pai);
    void montaDocumento(QWidget* pai);
    void montaHistorico();
    void montaObservacao();
    void montaComentario();
    void montaBoleto();
    void montaInstrucao();
    void depoisDaInstrucao();
    bool contaTitulo(const char* Sql);
    bool podeDerivarBoleto(const QString& Tipo);
    void abreComplementar(const QString& Origem);
    void removeTituloPefin(const QVariant& Item, const QVariant& Titulo);
    int PossuiRetiradaBanco();
    QString CodigoInstrucaoCancelamento();
    db::Query& titulo() const;
    bool editando() const;
    bool inserindo() const;
    int origemIndice(const QString& Origem) const;
    bool PossuiInstrucao(const QString& CampoModificacao);
    void HabilitaDesconto(bool Habilita);
    void HabilitaLocal(bool Habilita);
    void FocaPrimeiroCampoLivre();
    void AjustaDataEmissao();
    void ExibeAprovacao();
    void PintaSituacaoAprovacao();
    void TravaBoletosSupplier();
    void perfilEdicao();
    bool edicaoEmpresaBloqueada();
    void ativaOrigens(const QList<int>& Ativas);
    void recusaConta(const QString& Texto);
    void pesquisa(ui::DBEdit* Edit, const QString& Campo, const QString& Sql, int Resultado, bool PorPalavra,
                  void (TF_Titulo_Receber_Novo_Detalhe::*Saida)(QObject*), const QVariantMap& Valores = {});
    [[noreturn]] void recusa(QWidget* Foco, const QString& Texto, bool Erro = false);
    void consultaContaLocal(const QString& Sql, const QVariant& Numero);

    void posicionaTotais();
    void ordenaBaixa(int Coluna);

    // One row of the totals panel: its caption and its field in each panel.
    struct LinhaTotal {
        QLabel* rotulo;
        QWidget* nacional;
        QWidget* estrangeira;
        QWidget* cotacao;
    };
    QList<LinhaTotal> m_linhasTotais;
    QString m_ordemBaixa;

    TF_Titulo_Receber_Novo* m_lista;
    bool m_mostrando = false;
};
extern TF_Titulo_Receber_Novo_Detalhe* F_Titulo_Receber_Novo_Detalhe;

// The title row of the list read again after an instruction was saved; the
// OnCommit of the instruction form (the argument is not read).
void RecarregaTituloReceber(bool Excluiu);

// Returns mode: the goods-return wizard belongs to shipping, above this
// floor, which registers its maker here; each detail makes one at its creation
// when none exists (a child of the detail, released with it).
extern QWidget* (*CriaAssistenteDevolucao)(QWidget* Dono);

} // namespace korva
