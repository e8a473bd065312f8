#pragma once

#include "db/Params.h"
#include "framework/C_DetailGrid5.h"
#include "inbound/xml_import/ContextoImportacaoXml.h"
#include "inbound/xml_import/FiscalXmlDocument.h"
#include "inbound/xml_import/GeracaoMapeamento.h"
#include "ui/Dialogs.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QDate;
class QGroupBox;
class QLabel;

namespace korva {

namespace db {
class Field;
class MemTable;
class Params;
class Query;
}
namespace print {
class PageReport;
}
namespace ui {
class DBBandedTableView;
class DBGrid;
class DataSource;
class Edit;
class SpeedButton;
}
class TNumEdit;
namespace xml_import {
struct PrestacaoCTe;
}

// The kind of the document the current mapping screen loaded, "NFe" or "CTe".
extern QString vEspecieXML;
// The save's closing of its new invoice failed (the invoice stays stored).
extern bool vNotaComInconsistencia;
// The save wrote a CT-e parameter row.
extern bool vParametroCteGravado;

// The current mapping screen: one NF-e 4.00 or CT-e 3.00/4.00, its header,
// issuer, transport and carried documents, for the user (or an unattended
// import) to map onto an inbound invoice. The callers set the public fields,
// hand the XML over (XMLDocument1), call ExecutaWS and show the screen, whose
// show loads the document.
class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(QWidget* parent = nullptr);
    ~TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo() override;

    // Set by the callers before the document is loaded.
    double CodigoEmpresa = 0;
    QString UfEmpresa;
    QString nChaveAcesso;
    QString nEspecie;
    double codigo_fornecedor = 0;
    // Written by ExecutaWS and CarregaDadosNotaFiscal.
    QString CNPJEmitente;
    QString CNPJDestinatario;
    QString UfDestinatario;
    double ReduvIzo_CONTA = 0, ReduvIzo_OBJETO_CUSTO = 0;
    QString ReduvIzo_DESCR_CONTA_CONTABIL_MC, ReduvIzo_DESCR_OBJETO_CUSTO_MC;
    // What the list lends the import; empty members where the caller has none.
    ContextoListaEntrada contextoLista;

    QVariant SeqCategoriaEntrada() const { return FSeqCategoriaEntrada; }
    void setSeqCategoriaEntrada(const QVariant& v) { FSeqCategoriaEntrada = v; }

    // The document's text as the caller hands it: "inactive, lines replaced".
    struct DocumentoXml {
        bool ativo = false;
        QString texto;
    } XMLDocument1;

    // The state the loading leaves (read by the other operations of the screen).
    bool Confere = false;
    bool ExisteRegraNFE = false;
    double codFornec = 0, codFornecNf = 0, IdEntidade = 0;
    QString UF;
    QString ChaveAcessoNFe, DataEmissao, NumeroNota, Serie, Especie, DespesasAcessorias, ValorTotal, Descontos,
        TotalProdutos, valorServico, ValorFrete, SubstituicaoICMS, ValorIPINota, ValorIPI;
    QString NumeroTitulo;
    double SeqTituloPagar = 0;
    int solicita_boletim_ocorrencia = 0, contrato_despesa = 0, ordem_compra_animais = 0;
    QString PlacaTransporte, UFTransportadora, PesoBruto, PesoLiquido, EspVol;
    QString cMunicipioOrigem, cMunicipioDestino, UFIni, UFFim;
    // Placed before the messages of the checks; nothing sets it.
    QString nNF;
    int EnquadramentoFornecedor = 0, EnquadramentoCliente = 0, NaturezaEstabelecimento = 0;
    QString EnquadramentoFornecedorDescricao, EnquadramentoClienteDescricao, NaturezaEstabelecimentoDescricao;
    double nValotTotalNF = 0;

    // Memory tables.
    db::MemTable* RxMemoryData;
    db::MemTable* RxMemoryDataAux;
    db::MemTable* RxMTitulos;
    db::MemTable* RxMDistribuicaoCusto;
    db::MemTable* RxMDistribuicaoCustoAux;
    db::MemTable* RxMemoryOrdemCompra;
    db::MemTable* RxMemoryBO;
    db::MemTable* RxMemoryOcAnimais;
    db::MemTable* RxMemoryDocRelacionados;

    db::Query* Q_FormatoST;
    db::Query* Q_ParametrosMateriais;
    db::Query* Q_BuscaNfe;
    db::Query* q_CategoriaEntrada;
    db::Query* Q_Emitente;
    db::Query* Q_UfEmpresa;

    // Header.
    QLabel* L_Documento;
    QLabel* L_Remetente;
    QLabel* L_Valor;
    ui::Edit* edt_Data;
    ui::Edit* edt_DataEmi;
    TNumEdit* edt_CategoriaEntrada;
    ui::SpeedButton* b_Pesquisa;
    QLabel* lblCategoria;
    QLabel* lbPreenchimento;
    ui::SpeedButton* btnPreview;
    ui::DBBandedTableView* grdItens;
    ui::DBGrid* grdTitulos;
    ui::DBGrid* grdDocRelacionados;
    ui::DBGrid* grdDistribuicao;
    QWidget* pTituloPagar;
    ui::SpeedButton* sbInserirTitulo;
    ui::SpeedButton* sbExcluirTitulo;
    QGroupBox* grpTitulos;
    QGroupBox* grpDocReferenciados;
    QGroupBox* GBDistribuicao;
    QGroupBox* GBOrdemCompra;
    QGroupBox* GBOrdemCompraAnimais;
    QGroupBox* GBContratoDespesa;
    QGroupBox* GBBoletimOcorrencia;
    QGroupBox* GBRegraFinanceira;
    ui::Edit* edtContrato;
    ui::Edit* txtContrato;
    ui::Edit* edtParcela;
    ui::Edit* txtValor;
    ui::Edit* edtDataVencimento;

    // Binds the handed XML as the kind ("NFE"; anything else a CT-e) and
    // reads issuer and recipient; a text that is not that kind's authorised
    // document raises.
    void ExecutaWS(const QString& sEspecie);
    // Header, issuer, transport and, for a CT-e, the carried documents;
    // "Entidade não cadastrada" when the issuer is no entity.
    void CarregaDadosNotaFiscal();
    // Whether the automatic inbound tax rules are in force for the entry
    // date; with them on the twelve tax columns are read-only.
    void HabilitaDesabilitaImpostoEntradaAutomatico();
    void HabilitaDesabilitaColunasImpostoAuto();
    void btnVisualizaRegrasImpostosClick(QObject* Sender);

    // ---- mapping by the inbound category ----
    double old_Categoria = 0;
    double calcula_qtd = 0;
    bool permiteAlterarAliqPISCOFINS = false;
    int vRealizaApontamentoRetornoNotaRemessa = 0, vCategoriaServico = 0, vIdModalidadeTransporte = 0;
    int IdClassificacaoFiscal = 0;
    bool vImpostoEntradaAutomatico = false;
    QVariant vDataImpostoEntradaAutomatico;
    QString SQLRegraCFOPNFE;
    // The work texts of the last item read (decimal point; empty when absent).
    // ValorIPI is the header's member above.
    QString CstICMS, CstIPI, CstCOFINS, CstPIS, AliquotaICMS, AliquotaICMSST, AliquotaIPI, AliquotaCOFINS,
        AliquotaPIS, AliquotaICMSReducao, AliquotaICMSReducaoST, BaseICMS, BaseICMSST, BaseIPI, BaseCOFINS, BasePIS,
        ValorICMS, ValorICMSST, ValorCOFINS, ValorPIS;

    db::Query* Q_NatOperacao;
    db::Query* Q_STIcmsPara;
    db::Query* Q_IPIPara;
    db::Query* Q_PISCofinsPara;
    db::Query* Q_MaterialFornecedor;
    db::Query* Q_BuscaParametroImport;
    db::Query* Q_UltimoLancamento;
    db::Query* Q_SituacaoTributaria;
    ui::SpeedButton* btnVisualizaRegrasImpostos;

    void edt_CategoriaEntradaChange(QObject* Sender);
    void edt_DataPropertiesChange(QObject* Sender);
    void edt_DataPropertiesEditValueChanged(QObject* Sender);
    void buscaDeParaCategoria();
    void exibeColunaNotaRemessa();

    // ---- the PARA tax codes of the item grid ----
    void RxMemoryDataCfopParaValidate(db::Field& Sender);
    void RxMemoryDataIcmsParaValidate(db::Field& Sender);
    void RxMemoryDataIpiParaValidate(db::Field& Sender);
    void RxMemoryDataCofinsParaValidate(db::Field& Sender);
    void RxMemoryDataIcmsParaChange(db::Field& Sender);
    void RxMemoryDataIpiParaChange(db::Field& Sender);
    void RxMemoryDataCofinsParaChange(db::Field& Sender);
    void cxGrid1DBBandedTableView1ReducaoIcmsPropertiesValidate(const QString& DisplayValue);
    void cxGrid1DBBandedTableView1Column8PropertiesButtonClick(QObject* Sender);
    void cxGrid1DBBandedTableView1Column10PropertiesButtonClick(QObject* Sender);
    void cxGrid1DBBandedTableView1Column12PropertiesButtonClick(QObject* Sender);
    void cxGrid1DBBandedTableView1Column14PropertiesButtonClick(QObject* Sender);
    void validaCFOP();
    void montaSQLRegraCFOP();
    // The column searches (kinds 1-4 here); the first column of the chosen
    // row, empty when cancelled.
    void pesquisaColunaGrade(int tipo, QString& valor);
    void abrePesquisa(const QString& SQL, QVariant& resultado, int campoPadrao, const db::Params& parametros = {});
    // The search button of a column's cell: the grid's one button, on that
    // cell once it is the current one (as a click on the cell makes it).
    ui::SpeedButton* botaoPara(const QString& campo, int linha);

    // ---- materials, units, stock locations and purchase orders of the items ----
    // The purchase orders chosen, one "year/number" line each.
    QStringList Memo_OrdemCompra;
    int ordemCompraDireta = 0;
    ui::DBGrid* view_OC;
    ui::SpeedButton* b_add_ordem;
    ui::SpeedButton* b_exclui_ordem;
    void cxGrid1DBBandedTableView1EditKeyDown(int Key);
    void cxGrid1DBBandedTableView1Column2PropertiesButtonClick(QObject* Sender);
    void cxGrid1DBBandedTableView1ProdutoParaPropertiesValidate(const QString& DisplayValue);
    void RxMemoryDataProdutoParaValidate(db::Field& Sender);
    void rxmDataProdutoChange(db::Field& Sender);
    void cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(QObject* Sender);
    void RxMemoryDataUnidadeMaterialValidate(db::Field& Sender);
    void RxMemoryDataFatorConversaoChange(db::Field& Sender);
    void cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(QObject* Sender);
    void cxGrid1DBBandedTableView1NotaRemessaPropertiesButtonClick(QObject* Sender);
    void RxMemoryDataNotaRemessaValidate(db::Field& Sender);
    void AtualizaFatorConversao(const QString& CodigoMaterial, const QString& UnidadeDANFE);
    void validaMaterial();
    void validaUnidadeMedida(const QString& unidade_medida);
    void b_PesquisaClick(QObject* Sender);
    void b_add_ordemClick(QObject* Sender);
    void b_exclui_ordemClick(QObject* Sender);
    void atualizaMemoOrdemCompra();
    void carregaOrdensCompraSelecionadas();
    QString existeOrdemCompra(const QString& ordem);
    void verificaOrdemCompraDireta();
    void buscaEmpenhoOrdemCompra(double material);
    void buscaEmpenhoItensOrdemCompra();
    // Inside the save's transaction.
    void gravaDocumentosRelacionados(double SEQUENCIAL_NOTA_ENTRADA);
    // The occurrence reports, animal orders and expense contract the category demands.
    double ClienteBOCodigo = 0;
    QString ClienteBOCnpj;
    ui::DBGrid* view_BoletimOcorrencia;
    ui::DBGrid* grd_OrdCompAnimais;
    ui::SpeedButton* btnAdicionaBO;
    ui::SpeedButton* btnExcluiBO;
    ui::SpeedButton* btnAdicionaOcAnimais;
    ui::SpeedButton* btnExcluiOcAnimais;
    ui::SpeedButton* btnContrato;
    void btnAdicionaBOClick(QObject* Sender);
    void btnExcluiBOClick(QObject* Sender);
    void btnAdicionaOcAnimaisClick(QObject* Sender);
    void btnExcluiOcAnimaisClick(QObject* Sender);
    void btnContratoClick(QObject* Sender);
    void edtContratoExit(QObject* Sender);

    // ---- titles, advance titles, cost distribution, DANFE and divergences ----
    db::Query* Q_Titulo_Adiantamento;
    db::Query* Q_VerificaTransportadora;
    db::Query* Q_Divergencia;
    std::shared_ptr<print::PageReport> ppRDivergencia;
    ui::SpeedButton* sbPesquisaFornecedor;
    ui::SpeedButton* BIncluirDistribuicao;
    ui::SpeedButton* BExcluirDistribuicao;
    ui::SpeedButton* btnPesquisaContaContabil;
    ui::SpeedButton* btnPesquisaObjetoCusto;
    ui::SpeedButton* btnParcela;
    // The value of the advance titles among the titles.
    double somaTitulosAdiantamento();
    // A CT-e's titles rebuilt for the category entered (advances dropped).
    void geraTitulosAutomaticos();
    // The loading's advance offer and the titles of the document.
    void carregaTitulos();
    void sbInserirTituloClick(QObject* Sender);
    void sbExcluirTituloClick(QObject* Sender);
    void cxGrid2DBTableView1FornedeorPropertiesButtonClick(QObject* Sender);
    void RxMTitulosfornecedorChange(db::Field& Sender);
    void BIncluirDistribuicaoClick(QObject* Sender);
    void BExcluirDistribuicaoClick(QObject* Sender);
    void cxGrid5DBCodigoContaContabilPropertiesButtonClick(QObject* Sender);
    void cxGrid5DBCodObjetoCustoPropertiesButtonClick(QObject* Sender);
    void RxMDistribuicaoCustoCodigoContaContabilChange(db::Field& Sender);
    void RxMDistribuicaoCustoCodigoObjetoCustoChange(db::Field& Sender);
    void RxMDistribuicaoCustoBeforePost();
    // The distribution grid shows the current item's rows.
    void filtraDistribuicao();
    // The titles grid's "&Adiciona" and "&Exclui".
    void Adiciona1Click(QObject* Sender);
    void Exclui1Click(QObject* Sender);
    // "&DANFE": the document's PDF from the manager, opened.
    void btnPreviewClick(QObject* Sender);
    // "&Imprimir Divergencias" (hidden; Insert): today's import divergences.
    void B_NovoClick(QObject* Sender) override;
    void ppRDivergenciaBeforePrint();
    // The expense contract's installment (edtContrato holds the contract).
    void btnParcelaClick(QObject* Sender);
    void edtParcelaExit(QObject* Sender);
    void edtDataVencimentoExit(QObject* Sender);

private:
    void criaTitulosDistribuicao();
    void montaRelatorioDivergencia();
    void abreVerificaTransportadora(double categoria);
    void habilitaTitulos(bool sim);
    void adicionaTitulo(double valor, bool comValor, const QString& numero, const QDate& vencimento, double fornecedor,
                        const QString& razao, int sequencial, int aprovado);

public:
    // The chosen category's requirements (q_CategoriaEntrada's current row).
    void limpaParametrosCategoria();
    void carregaParametrosCategoria();
    bool inicioNovaDevolucaoFinanceira();

    void edt_CategoriaEntradaExit(QObject* Sender);
    void B_GravaClick(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, TCloseAction& Action) override;

    // ---- the save: the mapped document as an inbound invoice ----
    bool geraCustoMedio = false;
    double CodigoProdutoAux = 0;
    double codigoClienteDevolucao = 0;
    // "Aguarde, criando nota!" while the new invoice is closed.
    QLabel* pnlGerandoNota = nullptr;
    // The written invoice's number (0 until the save draws it).
    double SequencialNotaEntrada = 0;
    bool categoriaExigeOrdemCompra(double Categoria);
    void gravaArquivoXML(double SequencialNotaEntrada);
    void incluiDistribuicaoReduvIzo();
    void incluiDistribuicaoFrete();
    bool existeEstoqueAlmoxarifado(double CodigoAlmoxarifado, double CodigoMaterial);
    void gravaParametrosCte(const db::Params& item);
    bool boletimOcorrenciaPagoCartao(double SequencialNotaEntrada);

    // The document as bound.
    const xml_import::FiscalXmlDocument& documento() const { return m_documento; }

    // ---- the generation mapped: this screen's row of the generations' table ----
    // The older screens hand their row; the current screen's constructor hands its own.
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(QWidget* parent, const xml_import::GeracaoMapeamento& g);
    const xml_import::GeracaoMapeamento& geracao;
    // A refusal as the generation shows it: the box (text, kind, caption) and
    // the silent cancel, or the exception with the exception's text.
    [[noreturn]] void recusa(const QString& textoExcecao, const QString& textoCaixa, ui::MsgType tipo,
                             const QString& titulo);
    // The category exit of a generation whose first registered category fixes the mapping.
    void saidaCategoriaFixa();
    // What the import dialog lends (its file's move after the save).
    ContextoDialogoXml contextoDialogo;
    // The save of a generation that leaves the invoice open: the XML and the
    // commit, then the file moved, the outcome and the invoice opened
    // through the list.
    void gravaNotaAberta();
    void entregaNotaAberta();
    // The oldest generation's checks before its save's transaction.
    void validaGravacaoAntiga();
    // ---- the oldest generation's save ----
    // After its checks: the transaction that writes the invoice open, the
    // commit, the outcome boxes, the dialog's key cleared and the screen closed.
    void gravaGeracaoAntiga();
    // The cost rows of the merged direct items from the listed orders' shares;
    // whether a direct item is among them.
    bool buscaEmpenhoItensAgrupados();
    // What a box puts before its text: the document's number, unless the generation names none.
    QString comDocumento() const;
    // QUANTIDADE_UND of an item: the purchase unit's quantity when the
    // category does not ask for it (calcula_qtd 0), else the converted one.
    double retornaQtd(double codigoMaterial, double produtoQtde, double qtdeConvertida, const QString& unidade);
    // The supplier's open orders searched; the chosen row's "Documento", Null when cancelled.
    QVariant pesquisaOrdensAbertas();

    // ---- the open invoice's unit costs and waiting panel ----
    // The new invoice's items (its number) get their unit costs again, on the
    // save's transaction, when an item was written with a tax credit
    // (geraCustoMedio); no screen is needed.
    void atualizaDadosCustoMedioUnitario(double SQ_NotaEntrada);
    // "Aguarde, criando nota!" shown at the place given (hidden when it ends).
    void mostraAguarde(int esquerda, int topo);
    // ---- the oldest generation's own steps (NF-e 2.00, CT-e 1.04) ----
    // The last CT-e parameter row a component found, for the next component without one.
    struct ParametroLembrado {
        QString unidade, material, nome, cstPisCofins;
        QVariant aliquotaPis;
    };
    static ParametroLembrado parametroLembrado(db::Query& r);
    // A CT-e component of the current row without a parameter row.
    void componenteSemParametro(const xml_import::PrestacaoCTe& p, const QVariant& seq, const ParametroLembrado& l);
    // The current row derived from its material (the oldest screen's validaMaterial).
    void derivaLinhaAtual();
    // The accepted nature's CST_PADRAO_IPI into IpiPara.
    void ipiPadraoDaCfop(const QString& cfop);

    // ---- the item's tax values ----
    // The work texts of the ICMS, ICMS ST and IPI rates, bases and values into
    // the current item row, read as the document writes its decimals (a point
    // before them); an empty text leaves its field as it was.
    void valoresDosImpostosNoItem();

private:
    void criaMapeamento();
    // The one cell button at the right of the current cell of a column with
    // a search; hidden elsewhere. One widget whatever the rows, so that a
    // document of 990 items fills and scrolls as one of ten.
    void posicionaBotaoCelula();
    ui::SpeedButton* m_botaoCelula = nullptr;
    void defineColuna(const QString& campo, bool leitura, bool visivel);
    bool colunaSomenteLeitura(const QString& campo) const;
    bool colunaVisivel(const QString& campo) const;
    int colunaDe(const QString& campo) const;
    void aplicaRegrasICMS(bool devolucao);
    void aplicaRegrasIPI();
    void aplicaRegrasPISCOFINS(bool devolucao);
    QString fornecedorEmitenteUF(double& codigo);
    QString sqlListaGeralCFOP(double codigo, const QString& uf, db::Params& parametros);
    void ligaCodigosFiscais();
    void criaCodigosFiscais();
    void RxMemoryDataNewRecord();
    void RxMemoryDataAfterOpen();
    void RxMemoryDataAfterScroll();
    void carregaDocumentosRelacionados();
    void criaMateriais();
    void criaExigencias();
    void ligaMateriais();
    // The material's direct application and stock location by the orders listed.
    void aplicacaoDiretaAlmoxarifado(const QString& tabelaAlmoxarifado);
    void editaItem();

    // ---- the save's steps ----
    void validaAntesDaGravacao();
    void validaItens();
    void validaDistribuicaoAplicacaoDireta();
    void validaTitulos();
    void validaEmitente(bool devolucao);
    void copiaDistribuicao();
    void recusaChaveDuplicada();
    void gravaCabecalho(bool devolucao);
    void agrupaItens(bool devolucao, bool complemento, double& ultimoAlmoxarifado);
    void gravaItens();
    void gravaDistribuicao(double ultimoAlmoxarifado);
    void gravaOrdensCompraAnimais();
    void gravaBoletinsOcorrencia();
    void gravaMateriaisFornecedor();
    void gravaConversoesEDePara();
    void gravaOrdensCompra();
    void gravaTitulos();
    void fechaNotaImportada(QObject* Sender);

    QVariant FSeqCategoriaEntrada;
    xml_import::FiscalXmlDocument m_documento;
    ui::DataSource* DS_Itens;
    ui::DataSource* DS_Titulos;
    ui::DataSource* DS_DocRelacionados;
    ui::DataSource* DS_Distribuicao;
};
extern TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

namespace xml_import {
// The mapping run's supplier-product and latest-item texts, for their bench's plans.
const QString& SqlMaterialFornecedor();
const QString& SqlUltimoLancamento();
// The supplier's open advance titles offered at loading.
const QString& SqlTituloAdiantamento();
// The save's duplicate-key check and its learned-row upserts (tabela 0-3:
// CFOP, ICMS, IPI, PIS/COFINS), for their bench.
const QString& SqlNotaDaChave();
const QString& SqlAprendeMaterialFornecedor();
QString SqlAprendeDePara(int tabela);
} // namespace xml_import

} // namespace korva
