#pragma once

#include "framework/C_DetailGrid2.h"

#include <QVariantMap>

#include <memory>

class QAbstractButton;
class QAction;
class QLabel;
class QTabWidget;

namespace korva {

namespace print {
class PageReport;
}
namespace db {
class Dataset;
class Query;
}
namespace ui {
class DBEdit;
class DBGrid;
class DBMemo;
class DBRadioGroup;
class DataSource;
class Edit;
class SpeedButton;
}
class TF_Titulo_Pagar;
class AbaModalidade;

// The payable title detail over the list's record (F_Titulo_Pagar's
// DS_TituloPagar): the header, the "Documento" tab with the amounts and the
// net amount of today, and the payment history.
class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar* lista);
    ~TF_Titulo_Pagar_Detalhe() override;

    // True for a new title, an alteration and a deletion; False for consultation.
    bool AtivaOuDesativa = false;
    bool v_nota_entrada_fechado = false;
    // Whether the "Adiantamento" origin may be chosen; no screen sets it.
    bool AdiantamentoFornecedorDetalhe = false;
    bool altera_distribuicao = false;
    int plano_contas_unificado = 0;
    int gerou_parcela = 0;
    bool nao_gravou = false;
    // The returns flow's closing saved the title ("Sim"): its term still holds the next closing.
    bool gravou_ao_fechar = false;

    QWidget* Panel1;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet3;
    // The "Modalidade Pagamento" tab.
    AbaModalidade* Modalidade = nullptr;
    ui::DBRadioGroup* RG_Origem;
    ui::DBMemo* edmObservacao;
    ui::DBMemo* edmObservacaoPagEletronico;
    QLabel* lblValorLiquido;
    QLabel* Label32;
    QLabel* Label40;
    QLabel* lblDocumento;
    QLabel* Label45;
    QWidget* pnlFechamentoCambio;
    ui::SpeedButton* b_parcela;
    ui::SpeedButton *b_Empresa, *B_Especie, *b_Fornecedor, *B_Local, *B_Contrato, *b_Matricula, *b_indice, *b_Banco;
    db::Query* Q_Baixa;
    ui::DataSource* DSQ_Baixa;
    ui::DBGrid* DBGrid1;
    // The history's footer.
    db::Query* Q_ConfigKorva;
    db::Query* Q_Resumo;
    ui::DataSource* DSQ_Resumo;
    QLabel *lbMoedaNacional, *lbMoedaEstrangeira, *LbNacional, *LbEstrangeira1, *LbEstrangeira2;
    ui::DBEdit* DBText11;
    void ExibePaineisCotacao(bool Visivel);
    QString BuscaCifraMoeda(double CodigoMoeda);

    void FormShow(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void FormClose(QObject* Sender, TCloseAction& Action) override;
    // The intermediate save: post and apply without a transaction, back in edit.
    void Gravar(db::Query& MainTable);
    // The stored title back into the screen after its occurrences changed it; writes nothing.
    void RecarregaTitulo();
    void PageControl1Change();

    // The edit-mode rules, in the order the show runs them (a later one wins).
    void RegraSituacaoAprovacao();
    void RegraIntegracao();
    void AtivaDesativaControle();
    void RegraLocalMetodoC();
    void TravaMoeda();
    void RegraEmpresaNovo();
    void BotoesConversaoFolha();
    void TravaFolha();
    void RegraAdiantamento();
    void desabilita_origem_avulso();
    void TravaAlteracaoLista();
    void TravaNotaFechada();
    void habilita_origem_previsao();
    void BarraContrato();
    void TravaNotaEntrada();
    void Cores();
    void TravaCapitalGiro();
    void AtualizaDataEmissao();
    // The company rule that several of them share.
    void RegraEmpresa();

    // The origin items offered (the record's after-post and after-edit step).
    void EscolhasOrigem();
    void RG_OrigemEnter();
    void RG_OrigemChange();
    void RG_OrigemClick();
    void RG_OrigemExit();
    void desligaDataEmissao();
    void travaEmpresa();
    void focaCampo(const char* Nome);

    // Amounts.
    double CalculaValorAtualizado() const;
    void Calcula_Valor_Liquido();
    void AtualizaPainelFechamentoCambio();
    double ValorIndiceHoje(double CodigoIndice);

    // Header look-ups and exits.
    void SugereLocalCobranca();
    void ValidaEmpresaPermitida(double CodigoEmpresa, QWidget* Controle);
    static QString NormalizaNumero(const QString& Numero);

    // "Distribuição Financeira" (U_Titulo_Pagar_Detalhe_Custo.cpp).
    QWidget* TabSheet2;
    db::Query* Q_Custo_Titulo_Pagar;
    db::Query* Q_Total_Custo;
    ui::DataSource* DSQ_Custo_Titulo_Pagar;
    ui::DBGrid* DBGrid2;
    QLabel *lblValorTitulo, *lblDistribuido, *lblADistribuir;
    ui::SpeedButton *b_adiciona, *b_modifica, *b_exclui;
    QWidget* Panel12;
    ui::Edit* Edit2;
    ui::SpeedButton *SpeedButton4, *SpeedButton5;
    QLabel* Label44;
    void AbreCusto();
    // Reads the totals again and shows the remainder; false when no row is stored.
    bool LeTotaisCusto();
    QString FormataMoeda(double Valor) const;
    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    void PermissaoDistribuicao(const QString& Palavra);
    void GeraCustoTituloPagar();
    void Verifica_Rateio();
    void Edit2Exit();
    void SpeedButton4Click();
    void SpeedButton5Click();
    // A title of a hand-entered inbound invoice whose costs the invoice holds.
    bool CustoDaNotaEntrada();
    void b_parcelaClick();

    // "Ocorrências" (U_Titulo_Pagar_Detalhe_Ocorrencia.cpp).
    QWidget* TabSheet5;
    db::Query* Q_HistoricoOcorrencia;
    ui::DataSource* DSQ_HistoricoOcorrencia;
    ui::DBGrid* DBGrid4;
    ui::SpeedButton *b_add_ocorrencia, *b_del_ocorrencia;
    QAction *Adiciona2, *Exclui2;
    void AbreOcorrencia();
    void b_add_ocorrenciaClick();
    void b_del_ocorrenciaClick();
    // The observation of the row in a viewer, when it has one.
    void DBGrid4CellClick(int Coluna);

    // "Anexos" (U_Titulo_Pagar_Detalhe_Anexos.cpp).
    QWidget* tabAnexos;
    db::Query* Q_TituloPagarAnexos;
    ui::DataSource* DSQ_TituloPagarAnexos;
    ui::DBGrid* cxGridAnexos;
    ui::SpeedButton *B_AdicionaAnexos, *B_ModificaAnexos, *B_ExcluiAnexos;
    QAction *MenuItem4, *MenuItem5, *MenuItem7;
    void AbreAnexos();
    // "Modifica" and "Exclui" enabled exactly when the list has rows.
    void BotoesAnexos();
    void B_AdicionaAnexosClick();
    void B_ModificaAnexosClick();
    void B_ExcluiAnexosClick();
    // The current row's file, opened by a click on its name.
    void AbreArquivoAnexo();

    // "Nota Entrada"/"Compensação" and "Títulos de Adiantamento" (U_Titulo_Pagar_Detalhe_NotaEntrada.cpp).
    QWidget *TabSheet6, *tabTitulosAdiantamento;
    QWidget *gbNotaEntrada, *gbTipoBaixa, *p_Total;
    db::Query *Q_NotaEntrada, *Q_Total, *Q_TipoBaixa, *Q_TitulosAdiantamento;
    ui::DBGrid *DBGrid5, *DBGrid6, *DBGrid7;
    ui::SpeedButton *SpeedButton6, *B_AnexosNotaEntrada;
    QAction* Vencimentos1;
    QLabel *lblTotalValorPago, *lblTotalTipoBaixa, *lblTotalPago;
    QLabel *lblValorAdiantamento, *lblCompensado, *lblRessarcido, *lblSaldo;
    // Opens the four lists for the title and lays the tab out by its origin.
    void AbreNotaEntrada();
    void SpeedButton6Click();
    // The invoice's attachments and those of its titles (U_Titulo_Pagar_Detalhe_Anexos.cpp).
    void B_AnexosNotaEntradaClick();

    // "Im&prime" of "Histórico Pagamento" (U_Titulo_Pagar_Detalhe_Impressao.cpp).
    ui::SpeedButton* b_imprimir;
    QAction* MenuItem6;
    std::shared_ptr<print::PageReport> RB_Relatorio;
    void b_imprimirClick();
    // The header's title fields, the amounts' format and the summary lines the screen's currencies call for.
    void PreparaRelatorioHistorico();

    // "Favorecido" (U_Titulo_Pagar_Detalhe_Favorecido.cpp).
    QWidget* tbFavorecido;
    ui::DBEdit *edtFavorecido, *edtCgcFavorecido;
    ui::SpeedButton* btnFavorecido;
    QLabel* lblCNPJ;
    void AbreFavorecido();
    void btnFavorecidoClick();
    void edtFavorecidoExit();
    // "CNPJ" or "CPF" and the configured mask of the payee's document, by its person type.
    void MascaraFavorecido(const QString& TipoPessoa);

    // Conversion and cancellation histories (U_Titulo_Pagar_Detalhe_Historicos.cpp).
    QWidget *TabSheet7, *tbs_Conversao, *tbHistoricoCancelamentoBaixa;
    db::Query *Q_ConversaoOrigem, *Q_ConversaoDestino, *Q_HistoricoCancelamento, *Q_HistoricoCancelamentoPagFor;
    ui::DBGrid *DBGridOrigem, *DBGridDestino, *DBGridCancelamento, *DBGridPagFor;
    QLabel *lblConversao, *lblDataConversao, *lblValorConversao;
    // Opens them for the title; the conversion and PagFor tabs show only with rows.
    void AbreHistoricos();

    // The control of that name (the rules address them by name).
    QWidget* controle(const char* Nome) const;

private:
    void montaCusto();
    void montaNotaEntrada();
    void montaImpressaoHistorico();
    void montaFavorecido(ui::DataSource* ds);
    void montaHistoricos();
    void MostraConversao();
    // Navy and bold for the title's own row, white on the focused selection.
    QVariant estiloConversao(QWidget* Grade, db::Query& q, int row, int role) const;
    void Q_NotaEntradaAfterScroll();
    void montaOcorrencia();
    void montaAnexos();
    void gravaParaAnexo();
    void voltaAoTitulo();
    void Q_HistoricoOcorrenciaBeforePost(db::Dataset& q);
    void Q_HistoricoOcorrenciaBeforeDelete(db::Dataset& q);
    // Saves an open title that is not settled (also a new one) and edits it again.
    void gravaParaOcorrencia(bool Inclusao);
    void Q_CustoAfterInsert(db::Dataset& q);
    void Q_CustoBeforePost(db::Dataset& q);
    void Q_CustoBeforeDelete(db::Dataset& q);
    void RecarregaTituloFim();
    void montaRodape(QWidget* Aba, ui::DataSource* ds);
    void PaineisMoeda();
    void LegendasRodape();
    void LegendasSimples();
    void AbreResumo();
    void Q_BaixaAfterOpen();
    void montaCabecalho(ui::DataSource* ds);
    void montaDocumento(ui::DataSource* ds);
    void ligaSaidas();
    void ativa(std::initializer_list<const char*> Nomes, bool Ativo);
    void cor(const char* Nome);
    void escrita(QWidget* Controle, bool Gravavel);
    void mostraNotaEntrada(bool Mostra);
    QAbstractButton* itemOrigem(const char* Valor) const;
    bool deNotaEntrada() const;
    bool editando() const;
    db::Query& titulo() const;
    void pesquisaPalavra(const char* Edit, const char* Campo, const QString& Sql, int Resultado, int Padrao,
                         void (TF_Titulo_Pagar_Detalhe::*Saida)(), const QVariantMap& Valores = {});
    void pesquisaAntiga(const char* Edit, const char* Campo, const QString& Sql, int Resultado, bool PorPalavra,
                        void (TF_Titulo_Pagar_Detalhe::*Saida)());
    void DBEdit20Exit();
    void DBEdit13Exit();
    void DBEdit15Exit();
    void DBEdit1Exit();
    void DBEdit2Exit();
    void DBEdit18Exit();
    void DBEdit10Exit();
    void DBEdit4Exit();
    void DBDateEdit2Exit();
    void DBDateEdit3Exit();
    void dbMultaPercExit();
    void DBEdit8Exit();
    void dbMoraPercExit();
    void DBEdit12Exit();
    void DBEdit16Exit();
    void AdrockDBCalcEdit4Exit();
    void DBComboBox1Exit();
    void dbEdtTaxaBoletoExit();
    void DBEdit7Exit();
    void b_EmpresaClick();
    void B_LocalClick();
    void B_EspecieClick();
    void b_FornecedorClick();
    void B_ContratoClick();
    void b_MatriculaClick();
    void b_BancoClick();
    void b_indiceClick();
    QVariant estiloBaixa(int row, int column, int role) const;
    TF_Titulo_Pagar* m_lista;
    int oldOrigem = -1;
    bool m_notaEntradaVisivel = false;
};
extern TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe;

} // namespace korva
