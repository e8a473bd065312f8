#pragma once

#include "framework/C_DetailGrid5.h"
#include "inbound/xml_import/ContextoImportacaoXml.h"
#include "inbound/xml_import/FiscalXmlDocument.h"

#include <QString>
#include <QVariant>

class QGroupBox;
class QLabel;

namespace korva {

namespace db {
class MemTable;
class Query;
}
namespace ui {
class DBBandedTableView;
class DBGrid;
class DataSource;
class Edit;
class SpeedButton;
}
class TNumEdit;

// The kind of the document the current mapping screen loaded, "NFe" or "CTe".
extern QString vEspecieXML;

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
    // Whether the automatic inbound tax rules are in force; comes with the
    // tax rules of the mapping.
    void HabilitaDesabilitaImpostoEntradaAutomatico() {}
    void HabilitaDesabilitaColunasImpostoAuto() {}

    // The chosen category's requirements (q_CategoriaEntrada's current row).
    void limpaParametrosCategoria();
    void carregaParametrosCategoria();
    bool inicioNovaDevolucaoFinanceira();

    void edt_CategoriaEntradaExit(QObject* Sender);
    void B_GravaClick(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, TCloseAction& Action) override;

    // The document as bound.
    const xml_import::FiscalXmlDocument& documento() const { return m_documento; }

private:
    void RxMemoryDataNewRecord();
    void RxMemoryDataAfterOpen();
    void RxMemoryDataAfterScroll();
    void carregaDocumentosRelacionados();

    QVariant FSeqCategoriaEntrada;
    xml_import::FiscalXmlDocument m_documento;
    ui::DataSource* DS_Itens;
    ui::DataSource* DS_Titulos;
    ui::DataSource* DS_DocRelacionados;
    ui::DataSource* DS_Distribuicao;
};
extern TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

} // namespace korva
