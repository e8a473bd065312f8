/*
 * Builds and fills the import screen for one NF-e or CT-e, where the items' codes and taxes from
 * the document (the DE columns) sit beside those they are mapped to (PARA). The constructor makes
 * the in-memory tables, queries and widgets and ties them together through data sources and table
 * events. ExecutaWS parses the XML into m_documento and must run before FormShow, whose
 * CarregaDadosNotaFiscal copies header, issuer, transport and titles from it into members and
 * tables. The item table starts empty and waits for the category. Scrolling through items, and the
 * flags of the category, then decide which boxes are visible.
 */
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "framework/NumEdit.h"
#include "inbound/detail/itens/ImportacaoNotaEntrada.h"
#include "inbound/xml_import/LeitorDocumentoFiscal.h"
#include "inbound/xml_import/RetornoManagerXml.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBBandedTableView.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <stdexcept>

namespace korva {

// Holds "NFe" or "CTe" in mixed case, set in step 3 of CarregaDadosNotaFiscal, while nEspecie is
// compared with "NFE". The comparisons are case-sensitive, so the two spellings cannot stand in
// for each other. carregaParametrosCategoria reads this one and so depends on the load having run.
QString vEspecieXML;
// Points to one instance of the screen. The destructor resets it, but the constructor does not set
// it, so whoever creates the screen has to assign it.
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;

namespace {

using db::DataType;

// One field definition. The tables below give a length in tamanho for String fields and 0 for
// numbers and dates.
struct Campo {
    const char* nome;
    DataType tipo;
    int tamanho;
};

// Appends to the definitions the table already has, so one table can be built by several calls in
// a row. The order of the calls is the order of the fields.
void define(db::MemTable* t, std::initializer_list<Campo> campos)
{
    for (const Campo& c : campos)
        t->addFieldDef(QLatin1String(c.nome), c.tipo, c.tamanho);
}

// The table becomes a child of dono, and Qt deletes it together with its parent. No caller has to
// free it.
db::MemTable* tabela(QObject* dono, const char* nome)
{
    auto* t = new db::MemTable(dono);
    t->setObjectName(QLatin1String(nome));
    return t;
}

// The item table's fields; the working copy leaves out the grouping mark and
// the shipment invoice and keeps a shorter material description.
void camposItens(db::MemTable* t, bool copia)
{
    // Both item tables come from this one list, so a field added here reaches RxMemoryData and
    // RxMemoryDataAux alike. A field meant for one of them needs its own define call under a test
    // of copia.
    const DataType F = DataType::Float, I = DataType::Integer, T = DataType::String;
    define(t, {{"ProdutoDe", T, 60}, {"ProdutoPara", T, 20}, {"ProdutoDescricao", T, 40}, {"ProdutoQtde", F, 0},
               {"ProdutoUnitario", F, 0}, {"ProdutoValor", F, 0}, {"CfopDe", T, 20}});
    // The list is cut here so that AgruparMaterial keeps its place between CfopDe and CfopPara in
    // the main table. In the copy CfopPara follows CfopDe directly, so field positions differ
    // between the two tables and fields should be reached by name.
    if (!copia)
        define(t, {{"AgruparMaterial", T, 20}});
    define(t, {{"CfopPara", T, 20}, {"IcmsDe", T, 20}, {"IcmsPara", T, 20}, {"IpiDe", T, 20}, {"IpiPara", T, 20},
               {"CofinsDe", T, 20}, {"CofinsPara", T, 20}, {"AliquotaIPI", F, 0}, {"AliquotaIcms", F, 0},
               {"ReducaoIcms", F, 0}, {"AliquotaPis", F, 0}, {"AliquotaCofins", F, 0}, {"BaseCalculoIcms", F, 0},
               {"BaseCalculoIcmsST", F, 0}, {"AliquotaIcmsST", F, 0}, {"ValorIcmsST", F, 0},
               {"BaseCalculoIPI", F, 0}, {"ValorIPI", F, 0}, {"BaseCalculoPIS", F, 0}, {"BaseCalculoCofins", F, 0},
               {"ValorPIS", F, 0}, {"ValorCofins", F, 0}, {"DescontoItem", F, 0}, {"ValorFrete", F, 0},
               {"DespesasAcessorias", F, 0}, {"ValorIcms", F, 0}, {"UnidadeMedida", T, 20},
               {"DescricaoProdutoPara", T, copia ? 40 : 60}, {"UnidadeMaterial", T, 20}, {"FatorConversao", F, 0},
               {"QuantidadeConvertida", F, 0}, {"CodigoAlmoxarifado", F, 0}, {"AplicacaoDireta", I, 0},
               {"id_item", I, 0}, {"ProdutoValorLiquido", F, 0}, {"QuantidadeCompra", F, 0},
               {"UnidadeEstoque", T, 20}});
    if (!copia)
        define(t, {{"NotaRemessa", I, 0}});
    define(t, {{"SequencialNotaSaida", I, 0}, {"QtdeCxPc", I, 0}, {"PctReducaoAliq", I, 0},
               {"id_parametro_imp_ent_ICMS", F, 0}, {"id_parametro_imp_ent_IPI", F, 0},
               {"id_parametro_imp_ent_PISCOFINS", F, 0}, {"FORMATO_ICMS_ST_RETIDO", F, 0},
               {"ALIQUOTA_ICMS_ST_RETIDO", F, 0}, {"BASE_CALCULO_ICMS_ST_RETIDO", F, 0},
               {"ALIQUOTA_RED_ICMS_ST_RETIDO", F, 0}, {"VALOR_ICMS_ST_RETIDO", F, 0}});
}

// ProdutoPara, CodigoAlmoxarifado and id_item have the same names, types and lengths as in the
// item table, which lets a distribution row be matched to its item. Keep the two definitions in
// step.
void camposDistribuicao(db::MemTable* t)
{
    define(t, {{"CodigoContaContabil", DataType::Float, 0}, {"ContaContabil", DataType::String, 100},
               {"CodigoObjetoCusto", DataType::String, 7}, {"ObjetoCusto", DataType::String, 19},
               {"Valor", DataType::Float, 0}, {"ProdutoPara", DataType::String, 20},
               {"CodigoAlmoxarifado", DataType::Float, 0}, {"id_item", DataType::Integer, 0}});
}

// Changes how the field is displayed, not the value stored in it. The tables below call it from
// afterOpen, so the formats are set again each time a table is opened.
void formato(db::Dataset& t, const char* campo, const char* f)
{
    t.fieldByName(QLatin1String(campo)).setDisplayFormat(QLatin1String(f));
}

// Needs no table of its own: the three choices are constants. ORDER BY 3 sorts the whole union by
// ORDEM, which puts the row with the null code first and gives the user a blank choice above 1 and
// 2.
const QString kSqlFormatoST = QStringLiteral(
    "SELECT /*PRG 1766*/ NULL::numeric CODIGO, '' DESCRICAO, 0 ORDEM"
    " UNION ALL SELECT 1, 'ICMS Retido por ST', 1"
    " UNION ALL SELECT 2, 'ICMS/ST Apurado no Momento da Entrada no Estabelecimento', 2 ORDER BY 3");

const QString kSqlParametrosMateriais = QStringLiteral(
    "SELECT /*PRG 1766*/ CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO FROM KORVA_MAT.PARAMETRO_MATERIAIS"
    " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");

// The access key is searched within one company, so a note held under another CODIGO_EMPRESA is
// not found.
const QString kSqlBuscaNfe = QStringLiteral(
    "SELECT /*PRG 1766*/ ID_NOTA_FISCAL, TIPO_DOCUMENTO, SEQUENCIAL_NOTA, ESPECIE, SERIE, NUMERO_DOCUMENTO,"
    " DATA_EMISSAO FROM KORVA_NFE.NOTA_FISCAL WHERE CHAVE_ACESSO = :CHAVE_ACESSO AND CODIGO_EMPRESA = :CODIGO_EMPRESA");

// Selects every column of the category because its flags are looked up by name later.
// carregaParametrosCategoria uses findField for them and treats a column that is not there as a
// flag that is off.
const QString kSqlCategoria = QStringLiteral(
    "SELECT /*PRG 1766*/ C.* FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA C"
    " WHERE C.SEQUENCIAL_CATEGORIA = :SEQUENCIAL_CATEGORIA");

// The issuer by supplier code (when known) or by its CNPJ or CPF.
const QString kSqlEmitente = QStringLiteral(
    "SELECT /*PRG 1766*/ E.ID_ENTIDADE, E.NOME, E.UF, E.CODIGO_ENTIDADE, F.CODIGO_FORNECEDOR,"
    " COALESCE(F.NATUREZA_ESTABELECIMENTO, 0) NATUREZA_ESTABELECIMENTO,"
    " CASE WHEN COALESCE(E.SIMPLES_NACIONAL, 0) = 1 THEN 2"
    "      WHEN COALESCE(C.CONSUMIDOR_FINAL, 0) = 1 THEN 1 ELSE 0 END ENQUADRAMENTO_CLIENTE,"
    " CASE WHEN COALESCE(E.SIMPLES_NACIONAL, 0) = 1 THEN 2 ELSE 0 END ENQUADRAMENTO_FORNECEDOR"
    "  FROM KORVA_VEN.ENTIDADE E"
    "  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE"
    "  LEFT JOIN KORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE"
    " WHERE (CAST(:CODIGO_FORNECEDOR AS numeric) <> 0 AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)"
    "    OR (CAST(:CODIGO_FORNECEDOR AS numeric) = 0 AND E.CPF_CNPJ = :CPF_CNPJ)"
    " ORDER BY F.CODIGO_FORNECEDOR, E.ID_ENTIDADE");

const QString kSqlUfEmpresa = QStringLiteral(
    "SELECT /*PRG 1766*/ UF FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");

// Sets the SQL without opening the query. Parameters are filled in just before each open, and the
// query is owned by dono.
db::Query* consulta(QObject* dono, const char* nome, const QString& sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QLatin1String(nome));
    q->setSql(sql);
    return q;
}

// The value is an index into kTextos: 2 gives "Fabricante", while -1 or 7 gives an empty text
// instead of reading outside the array. A supplier without a value arrives as 0 through the
// COALESCE in kSqlEmitente and shows "Nulo".
QString naturezaDescricao(int v)
{
    static const char* const kTextos[] = {"Nulo", "Distribuidor", "Fabricante", "Operador Logístico", "Importador"};
    return v >= 0 && v <= 4 ? S(kTextos[v]) : QString();
}

// The classification texts; 3 and 4 leave the text as it was.
void enquadramento(int v, QString& texto)
{
    // The result goes into the caller's text and is not returned, which is what allows an unknown
    // value to leave it alone. kSqlEmitente yields 0, 1 or 2 for the client and 0 or 2 for the
    // supplier, so each value it yields has a text here.
    if (v == 0)
        texto = QStringLiteral("Nulo");
    else if (v == 1)
        texto = QStringLiteral("Consumidor");
    else if (v == 2)
        texto = QStringLiteral("Simples Nacional");
}

// The visible title goes through S because titles carry accents. The object name is plain ASCII,
// so QLatin1String is enough for it.
QGroupBox* caixa(QWidget* pai, const char* nome, const char* titulo)
{
    auto* g = new QGroupBox(S(titulo), pai);
    g->setObjectName(QLatin1String(nome));
    return g;
}

ui::DBGrid* grade(QWidget* pai, const char* nome, ui::DataSource* fonte, const QList<ui::DatasetModel::Column>& colunas,
                  bool leitura)
{
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QLatin1String(nome));
    g->setDataSource(fonte);
    g->setReadOnly(leitura);
    g->setColumns(colunas);
    return g;
}

ui::SpeedButton* botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new ui::SpeedButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// With largura left at 0 no fixed width is set and the layout decides the size of the field.
ui::Edit* edit(QWidget* pai, const char* nome, int largura = 0)
{
    auto* e = new ui::Edit(pai);
    e->setObjectName(QLatin1String(nome));
    if (largura > 0)
        e->setFixedWidth(largura);
    return e;
}

} // namespace

// The order of construction matters: tables before the data sources that wrap them, data sources
// before the grids that show them, and the set-up methods near the end once all of these exist.
// The differences between variants of the screen come in through geracao, not through subclasses
// or tests on names.
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(
    QWidget* parent, const xml_import::GeracaoMapeamento& g)
    : TF_DetailGrid5(parent), geracao(g)
{
    setObjectName(QLatin1String(geracao.objeto));
    setWindowTitle(S(geracao.titulo));
    B_Grava->setText(QStringLiteral("&Importar"));
    // The base screen's "new" button and menu entry are given another caption here, and the button
    // itself starts hidden. Code that looks for B_Novo will therefore find the divergence report.
    B_Novo->setText(QStringLiteral("&Imprimir Divergencias"));
    Novo1->setText(QStringLiteral("&Imprimir Divergencias"));
    ToolBarBand::setButtonVisible(B_Novo, false);

    RxMemoryData = tabela(this, "RxMemoryData");
    camposItens(RxMemoryData, false);
    RxMemoryDataAux = tabela(this, "RxMemoryDataAux");
    camposItens(RxMemoryDataAux, true);
    RxMTitulos = tabela(this, "RxMTitulos");
    define(RxMTitulos, {{"Fornecedor", DataType::Float, 0}, {"RazaoSocial", DataType::String, 100},
                        {"NumeroDuplicata", DataType::String, 7}, {"Valor", DataType::Float, 0},
                        {"Sequencial", DataType::Integer, 0}, {"DataVencimento", DataType::Date, 0},
                        {"Aprovado", DataType::Integer, 0}, {"Adiantamento", DataType::Integer, 0},
                        {"SequencialTitulo", DataType::Float, 0}});
    // This field is calculated, so it is not part of the definitions above. onCalcFields derives
    // it from Adiantamento: 1 gives "Adiantamento", any other value an empty text. The title grid
    // shows this text instead of the number.
    RxMTitulos->addCalculatedField(QStringLiteral("AdiantamentoDescricao"), DataType::String, 40);
    RxMTitulos->onCalcFields = [](db::Dataset& t) {
        t.fieldByName(QStringLiteral("AdiantamentoDescricao"))
            .setAsString(t.fieldByName(QStringLiteral("Adiantamento")).asInteger() == 1 ? QStringLiteral("Adiantamento")
                                                                                        : QString());
    };
    RxMTitulos->afterOpen = [](db::Dataset& t) { formato(t, "Valor", "###,###,###,##0.00"); };
    RxMDistribuicaoCusto = tabela(this, "RxMDistribuicaoCusto");
    camposDistribuicao(RxMDistribuicaoCusto);
    RxMDistribuicaoCustoAux = tabela(this, "RxMDistribuicaoCustoAux");
    camposDistribuicao(RxMDistribuicaoCustoAux);
    // Both distribution tables get the same display format, so rows look alike whichever of the
    // two is shown.
    for (db::MemTable* t : {RxMDistribuicaoCusto, RxMDistribuicaoCustoAux})
        t->afterOpen = [](db::Dataset& d) { formato(d, "Valor", ",0.00"); };
    RxMemoryOrdemCompra = tabela(this, "RxMemoryOrdemCompra");
    define(RxMemoryOrdemCompra, {{"NUMERO_ORDEM_COMPRA", DataType::String, 15}, {"ANO_ORDEM_COMPRA", DataType::Float, 0},
                                 {"CODIGO_EMPENHO", DataType::Float, 0}, {"PRAZO_PAGAMENTO", DataType::String, 40}});
    RxMemoryBO = tabela(this, "RxMemoryBO");
    define(RxMemoryBO, {{"ID_BOLETIM_OCORRENCIA_DEV", DataType::Float, 0}, {"DATA", DataType::DateTime, 0},
                        {"SEQUENCIAL_PEDIDO", DataType::Float, 0}, {"DESC_RECEPCAO_FISICA", DataType::String, 3},
                        {"NF", DataType::Float, 0}, {"TIPO_DEVOLUCAO", DataType::String, 8}});
    RxMemoryOcAnimais = tabela(this, "RxMemoryOcAnimais");
    define(RxMemoryOcAnimais, {{"ID_NOTA_ENTRADA_ORD_COMP_GADO", DataType::Float, 0},
                               {"SEQUENCIAL_NOTA_ENTRADA", DataType::Float, 0},
                               {"ID_ORDEM_COMPRA_GADO", DataType::Float, 0}, {"PECUARISTA", DataType::String, 100},
                               {"PROPRIEDADE", DataType::String, 40}, {"VALOR_TOTAL", DataType::Float, 0}});
    RxMemoryDocRelacionados = tabela(this, "RxMemoryDocRelacionados");
    define(RxMemoryDocRelacionados, {{"Nota", DataType::Float, 0}, {"DataEmissao", DataType::String, 100},
                                     {"especie", DataType::String, 7}, {"serie", DataType::String, 19},
                                     {"chaveacesso", DataType::String, 44}, {"Mod", DataType::String, 20},
                                     {"Valor", DataType::String, 20}});

    // These handlers belong to the main item table alone. Opening it also links the code and
    // material lookups, and moving its cursor refreshes the distribution box. The working copy
    // gets nothing but formats, so looping over RxMemoryDataAux does not disturb the screen.
    RxMemoryData->onNewRecord = [this](db::Dataset&) { RxMemoryDataNewRecord(); };
    RxMemoryData->afterOpen = [this](db::Dataset&) { RxMemoryDataAfterOpen(); };
    RxMemoryData->afterScroll = [this](db::Dataset&) { RxMemoryDataAfterScroll(); };
    RxMemoryDataAux->afterOpen = [](db::Dataset& t) {
        formato(t, "AliquotaIcms", ",00.00");
        formato(t, "AliquotaIPI", ",00.00");
        formato(t, "AliquotaPis", ",00.0000");
        formato(t, "AliquotaCofins", ",00.0000");
    };

    Q_FormatoST = consulta(this, "Q_FormatoST", kSqlFormatoST);
    Q_ParametrosMateriais = consulta(this, "Q_ParametrosMateriais", kSqlParametrosMateriais);
    Q_BuscaNfe = consulta(this, "Q_BuscaNfe", kSqlBuscaNfe);
    // Declared as text because the key is a string of 44 digits, too long to be held exactly as a
    // floating-point number.
    Q_BuscaNfe->paramByName(QStringLiteral("CHAVE_ACESSO")).setDataType(DataType::String);
    q_CategoriaEntrada = consulta(this, "q_CategoriaEntrada", kSqlCategoria);
    Q_Emitente = consulta(this, "Q_Emitente", kSqlEmitente);
    // Also text: a CPF or CNPJ can begin with a zero, which a number would lose, and the
    // comparison with E.CPF_CNPJ would then fail.
    Q_Emitente->paramByName(QStringLiteral("CPF_CNPJ")).setDataType(DataType::String);
    Q_UfEmpresa = consulta(this, "Q_UfEmpresa", kSqlUfEmpresa);

    // Four tables are bound to grids. The working copies, RxMemoryDataAux and
    // RxMDistribuicaoCustoAux, get no data source here.
    DS_Itens = new ui::DataSource(RxMemoryData, this);
    DS_Titulos = new ui::DataSource(RxMTitulos, this);
    DS_DocRelacionados = new ui::DataSource(RxMemoryDocRelacionados, this);
    DS_Distribuicao = new ui::DataSource(RxMDistribuicaoCusto, this);

    // ---- the header ----
    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(4, 2, 4, 2);
    auto* cab = new QGridLayout;
    auto rotulo = [corpo](const char* texto) { return new QLabel(S(texto), corpo); };
    L_Documento = new QLabel(corpo);
    L_Documento->setObjectName(QStringLiteral("L_Documento"));
    L_Remetente = new QLabel(corpo);
    L_Remetente->setObjectName(QStringLiteral("L_Remetente"));
    L_Valor = new QLabel(corpo);
    L_Valor->setObjectName(QStringLiteral("L_Valor"));
    // The labels show text from the XML and the database. With plain text a name containing "<" or
    // "&" appears as written, where the default of QLabel could take it for rich text.
    for (QLabel* l : {L_Documento, L_Remetente, L_Valor})
        l->setTextFormat(Qt::PlainText);
    cab->addWidget(rotulo("Nota Entrada"), 0, 0);
    cab->addWidget(L_Documento, 1, 0);
    cab->addWidget(rotulo("Remetente"), 0, 1);
    cab->addWidget(L_Remetente, 1, 1);
    cab->addWidget(rotulo("Valor"), 0, 2);
    cab->addWidget(L_Valor, 1, 2);
    edt_Data = edit(corpo, "edt_Data", 90);
    // With this mask an empty field reads as "//", not as an empty string, since Qt drops the
    // blanks but keeps the separators. Code testing for a missing entry date has to remove the
    // slashes first, as step 16 of CarregaDadosNotaFiscal does.
    edt_Data->setInputMask(QStringLiteral("99/99/9999;_"));
    edt_DataEmi = edit(corpo, "edt_DataEmi", 90);
    cab->addWidget(rotulo("Data Entrada"), 0, 3);
    cab->addWidget(edt_Data, 1, 3);
    cab->addWidget(rotulo("Data Emissão"), 0, 4);
    cab->addWidget(edt_DataEmi, 1, 4);
    edt_CategoriaEntrada = new TNumEdit(corpo);
    edt_CategoriaEntrada->setObjectName(QStringLiteral("edt_CategoriaEntrada"));
    edt_CategoriaEntrada->setFixedWidth(70);
    edt_CategoriaEntrada->SetDecimals(0);
    b_Pesquisa = botao(corpo, "b_Pesquisa", QStringLiteral("..."));
    lblCategoria = new QLabel(corpo);
    lblCategoria->setObjectName(QStringLiteral("lblCategoria"));
    auto* linhaCategoria = new QHBoxLayout;
    linhaCategoria->addWidget(edt_CategoriaEntrada);
    linhaCategoria->addWidget(b_Pesquisa);
    linhaCategoria->addWidget(lblCategoria, 1);
    cab->addWidget(rotulo("Categoria de Entrada"), 0, 5);
    cab->addLayout(linhaCategoria, 1, 5);
    btnPreview = botao(corpo, "btnPreview", QStringLiteral("&DANFE"));
    cab->addWidget(btnPreview, 1, 6);
    btnVisualizaRegrasImpostos = botao(corpo, "btnVisualizaRegrasImpostos", QStringLiteral("Regras"));
    btnVisualizaRegrasImpostos->setToolTip(QStringLiteral("Visualizar Regras de Impostos"));
    cab->addWidget(btnVisualizaRegrasImpostos, 1, 7);
    cab->setColumnStretch(1, 1);
    cab->setColumnStretch(5, 1);
    v->addLayout(cab);
    // Starts hidden. Step 16 of CarregaDadosNotaFiscal shows it when the entry date or a usable
    // category is still missing.
    lbPreenchimento = new QLabel(S("* Preencher a Data de Entrada e Categoria para os ítens serem exibidos"), corpo);
    lbPreenchimento->setObjectName(QStringLiteral("lbPreenchimento"));
    lbPreenchimento->setStyleSheet(QStringLiteral("color: #c00000;"));
    lbPreenchimento->setVisible(false);
    v->addWidget(lbPreenchimento);

    // ---- the items ----
    grdItens = new ui::DBBandedTableView(corpo);
    grdItens->setObjectName(QStringLiteral("grdItens"));
    grdItens->setDataSource(DS_Itens);
    // One grid column: field, caption, band index and whether it is read-only. Keeping the band
    // beside the column avoids a second list that would have to follow the same order.
    struct ColunaBanda {
        const char* campo;
        const char* titulo;
        int banda;
        bool leitura;
    };
    // The order here is the order on screen. The band number is an index into the list given to
    // setBands below: 0 is "Itens", 3 is "ICMS" and 6 is "PIS/COFINS", so a band inserted in the
    // middle shifts the numbers after it. The columns captioned DE are read-only because they show
    // what the document says, and those captioned PARA can be edited.
    static const ColunaBanda kColunas[] = {
        {"ProdutoDe", "Código", 0, true}, {"ProdutoDescricao", "Descrição", 0, true}, {"ProdutoQtde", "Qtde", 0, true},
        {"ProdutoUnitario", "Unitário", 0, true}, {"ProdutoValor", "Valor Bruto", 0, true},
        {"ProdutoValorLiquido", "Valor Líquido", 0, true}, {"UnidadeMedida", "Und", 0, false},
        {"ProdutoPara", "Código", 1, false}, {"DescricaoProdutoPara", "Descrição", 1, true},
        {"NotaRemessa", "Nota Remessa", 1, false}, {"UnidadeMaterial", "Und", 1, false},
        {"QtdeCxPc", "Qtde Cx/Pç", 1, false}, {"QuantidadeCompra", "Qtde Compra", 1, true},
        {"FatorConversao", "Fator", 1, false}, {"UnidadeEstoque", "Und Estoque", 1, true},
        {"QuantidadeConvertida", "Qtde Estoque", 1, true}, {"AplicacaoDireta", "Ap.D", 1, true},
        {"CodigoAlmoxarifado", "Almox", 1, false}, {"AgruparMaterial", "Agrupar Qtde*", 1, false},
        {"CfopDe", "DE", 2, true}, {"CfopPara", "PARA", 2, false},
        {"IcmsDe", "DE", 3, true}, {"IcmsPara", "PARA", 3, false}, {"AliquotaIcms", "Alíq.", 3, false},
        {"ReducaoIcms", "% Redução", 3, false},
        {"FORMATO_ICMS_ST_RETIDO", "Formato", 4, false}, {"BASE_CALCULO_ICMS_ST_RETIDO", "Base Cálculo", 4, false},
        {"ALIQUOTA_ICMS_ST_RETIDO", "Alíq.", 4, false}, {"VALOR_ICMS_ST_RETIDO", "Valor", 4, false},
        {"ALIQUOTA_RED_ICMS_ST_RETIDO", "Alíq Red.", 4, false},
        {"IpiDe", "DE", 5, true}, {"IpiPara", "PARA", 5, false}, {"AliquotaIPI", "Alíq.", 5, false},
        {"CofinsDe", "DE", 6, true}, {"CofinsPara", "PARA", 6, false}, {"AliquotaPis", "Alíq.PIS", 6, false},
        {"AliquotaCofins", "Alíq.COF", 6, false},
    };
    QList<ui::DatasetModel::Column> colunas;
    for (const ColunaBanda& c : kColunas)
        colunas << ui::ColunaLargura(c.campo, c.titulo, 0, c.leitura);
    grdItens->setColumns(colunas);
    grdItens->setBands({{QStringLiteral("Itens")}, {QStringLiteral("Material")}, {QStringLiteral("CFOP")},
                        {QStringLiteral("ICMS")}, {QStringLiteral("ICMS ST")}, {QStringLiteral("IPI")},
                        {QStringLiteral("PIS/COFINS")}});
    // Index i names the same column in kColunas and in the grid because the column list was filled
    // from kColunas in order. Sorting or skipping entries while building that list would put
    // columns under the wrong band.
    for (int i = 0; i < int(std::size(kColunas)); ++i)
        grdItens->setColumnBand(i, kColunas[i].banda);
    v->addWidget(grdItens, 1);
    v->addWidget(new QLabel(S("*Agrupar Qtde: Não somar a quantidade ao fazer a importação"), corpo));

    // ---- titles, carried documents, distribution and the category's demands ----
    auto* baixo = new QHBoxLayout;
    grpTitulos = caixa(corpo, "grpTitulos", "Títulos a Pagar");
    auto* vt = new QVBoxLayout(grpTitulos);
    // The grid is read-only, so titles are not typed into it. Changes go through the insert and
    // delete buttons below it.
    grdTitulos = grade(grpTitulos, "grdTitulos", DS_Titulos,
                       {ui::Coluna("Fornecedor", "Fornecedor"), ui::Coluna("RazaoSocial", "Razão Social"),
                        ui::Coluna("NumeroDuplicata", "Título"), ui::Coluna("Valor", "Valor"),
                        ui::Coluna("DataVencimento", "Vencimento"), ui::Coluna("AdiantamentoDescricao", "Adiantamento")},
                       true);
    vt->addWidget(grdTitulos, 1);
    // The two buttons share a panel so that they can be hidden together. Step 3 of the load shows
    // the panel for a CT-e and hides it for an NF-e.
    pTituloPagar = new QWidget(grpTitulos);
    pTituloPagar->setObjectName(QStringLiteral("pTituloPagar"));
    auto* ht = new QHBoxLayout(pTituloPagar);
    ht->setContentsMargins(0, 0, 0, 0);
    sbInserirTitulo = botao(pTituloPagar, "sbInserirTitulo", QStringLiteral("Inserir"));
    sbExcluirTitulo = botao(pTituloPagar, "sbExcluirTitulo", QStringLiteral("Excluir"));
    ht->addWidget(sbInserirTitulo);
    ht->addWidget(sbExcluirTitulo);
    ht->addStretch(1);
    vt->addWidget(pTituloPagar);
    baixo->addWidget(grpTitulos, 2);

    // Visible for a CT-e and hidden for an NF-e, whose load does not fill this list either.
    grpDocReferenciados = caixa(corpo, "grpDocReferenciados", "Documentos Referenciados");
    auto* vd = new QVBoxLayout(grpDocReferenciados);
    grdDocRelacionados = grade(grpDocReferenciados, "grdDocRelacionados", DS_DocRelacionados,
                               {ui::Coluna("Mod", "Modelo"), ui::Coluna("Nota", "Nota"),
                                ui::Coluna("DataEmissao", "Data Emissão"), ui::Coluna("especie", "Espécie"),
                                ui::Coluna("serie", "Série"), ui::ColunaLargura("chaveacesso", "Chave Acesso", 300, true)},
                               true);
    vd->addWidget(grdDocRelacionados);
    baixo->addWidget(grpDocReferenciados, 3);

    GBDistribuicao = caixa(corpo, "GBDistribuicao", "Distribuição Financeira");
    auto* vdi = new QVBoxLayout(GBDistribuicao);
    grdDistribuicao = grade(GBDistribuicao, "grdDistribuicao", DS_Distribuicao,
                            {ui::Coluna("CodigoContaContabil", "Conta"), ui::Coluna("ContaContabil", "Descrição"),
                             ui::Coluna("CodigoObjetoCusto", "Objeto Custo"), ui::Coluna("ObjetoCusto", "Descrição"),
                             ui::Coluna("Valor", "Valor")},
                            false);
    vdi->addWidget(grdDistribuicao);
    // Hidden until the cursor reaches an item with AplicacaoDireta equal to 1, see
    // RxMemoryDataAfterScroll.
    GBDistribuicao->setVisible(false);
    baixo->addWidget(GBDistribuicao, 2);

    GBOrdemCompra = caixa(corpo, "GBOrdemCompra", "Ordem Compra");
    GBOrdemCompraAnimais = caixa(corpo, "GBOrdemCompraAnimais", "Ordem Compra Animais");
    GBContratoDespesa = caixa(corpo, "GBContratoDespesa", "Contrato Despesas");
    GBBoletimOcorrencia = caixa(corpo, "GBBoletimOcorrencia", "Boletim Ocorrência");
    GBRegraFinanceira = caixa(corpo, "GBRegraFinanceira", "Regra Financeira");
    auto* gc = new QGridLayout(GBContratoDespesa);
    edtContrato = edit(GBContratoDespesa, "edtContrato", 70);
    txtContrato = edit(GBContratoDespesa, "txtContrato");
    edtParcela = edit(GBContratoDespesa, "edtParcela", 50);
    txtValor = edit(GBContratoDespesa, "txtValor", 90);
    edtDataVencimento = edit(GBContratoDespesa, "edtDataVencimento", 90);
    // The contract's text and the instalment's value are for display. The user can type in the
    // contract, instalment and due date fields.
    txtContrato->setReadOnly(true);
    txtValor->setReadOnly(true);
    gc->addWidget(new QLabel(QStringLiteral("Contrato"), GBContratoDespesa), 0, 0);
    gc->addWidget(edtContrato, 0, 1);
    gc->addWidget(txtContrato, 0, 2);
    gc->addWidget(new QLabel(QStringLiteral("Parcela"), GBContratoDespesa), 1, 0);
    gc->addWidget(edtParcela, 1, 1);
    gc->addWidget(txtValor, 1, 2);
    gc->addWidget(new QLabel(QStringLiteral("Vencimento"), GBContratoDespesa), 2, 0);
    gc->addWidget(edtDataVencimento, 2, 1);
    auto* exigencias = new QVBoxLayout;
    // The five boxes share one column and start hidden. carregaParametrosCategoria shows those the
    // category asks for, so a new box has to be added to its lists as well as to this one.
    for (QGroupBox* g : {GBOrdemCompra, GBOrdemCompraAnimais, GBContratoDespesa, GBBoletimOcorrencia, GBRegraFinanceira}) {
        exigencias->addWidget(g);
        g->setVisible(false);
    }
    exigencias->addStretch(1);
    baixo->addLayout(exigencias, 1);
    v->addLayout(baixo);

    mainLayout()->addWidget(corpo, 1);
    resize(1300, 700);

    ui::on(btnPreview, &QAbstractButton::clicked, this, [this] { btnPreviewClick(btnPreview); });
    ui::on(sbInserirTitulo, &QAbstractButton::clicked, this, [this] { sbInserirTituloClick(sbInserirTitulo); });
    ui::on(sbExcluirTitulo, &QAbstractButton::clicked, this, [this] { sbExcluirTituloClick(sbExcluirTitulo); });
    // The category is handled when the user leaves the field, not at each keystroke, so a
    // half-typed number is not looked up.
    edt_CategoriaEntrada->onExit = [this](QObject* s) { edt_CategoriaEntradaExit(s); };
    // These set-up methods run after the tables, queries and widgets above have been created, so
    // they can rely on those members being set. Moving one of them further up would hand it
    // uninitialised or null pointers.
    criaMapeamento();
    criaCodigosFiscais();
    criaMateriais();
    criaExigencias();
    criaTitulosDistribuicao();
    montaRelatorioDivergencia();

    // FormCreate
    TF_DetailGrid5::FormCreate(this);
    // Confere stays false while the screen is being built and loaded, and turns true in step 16 of
    // CarregaDadosNotaFiscal. The flags are set after the base class's FormCreate, so nothing done
    // there can override them.
    Confere = false;
    ExisteRegraNFE = false;
    // This state lives outside the form, in the object returned by atual(), so a value left by an
    // earlier import would still hold here if it were not reset.
    ImportacaoNotaEntrada::atual().vImportacaoAutomatica = false;
    // A new screen ends the flag of the last Multi CT-e import.
    ImportacaoNotaEntrada::atual().vImportandoReduvIZo = false;
}

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::~TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo()
{
    // The test matters when a second screen has been opened and assigned to the global before the
    // first one is destroyed. Without it the older screen would clear the pointer to the newer
    // one.
    if (F_Nota_Entrada_DE_PARA_Produtos_V3_Novo == this)
        F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
}

// Needs the XML text in XMLDocument1.texto beforehand and leaves the parsed document in
// m_documento for the load. It does not set nEspecie, which CarregaDadosNotaFiscal uses to tell
// the two kinds apart, so the caller has to keep both in agreement. Failures are reported by
// exception.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ExecutaWS(const QString& sEspecie)
{
    XMLDocument1.ativo = true;
    const bool nfe = sEspecie == QLatin1String("NFE");
    // The text is brought to UTF-8 before parsing. If it cannot be parsed, the parser's own
    // message goes into the exception and the issuer and recipient keep their earlier values.
    if (!m_documento.carrega(xml_import::XmlEmUtf8(XMLDocument1.texto)))
        throw std::runtime_error(m_documento.erro().toStdString());
    // Any sEspecie other than "NFE" is taken to mean a CT-e. The kind found in the XML has to
    // match: a CT-e document passed with "NFE" parses well but is turned down here, before any
    // member is filled from it.
    if (m_documento.especie() != (nfe ? xml_import::EspecieXml::NFe : xml_import::EspecieXml::CTe))
        throw std::runtime_error(xml_import::MensagemRaizInvalida().toStdString());
    // CNPJEmitente is more than information for the user: step 6 of the load finds the issuer by
    // it when no supplier code is known.
    const xml_import::VinculoDocumento vinculo = xml_import::LeVinculo(m_documento);
    CNPJDestinatario = vinculo.CNPJDestinatario;
    CNPJEmitente = vinculo.CNPJEmitente;
}

// Fills the whole screen from m_documento, so ExecutaWS must have succeeded first. It can run
// again on the same screen because it empties the fields and tables it fills. The numbered steps
// depend on each other: the issuer lookup comes after the header, and the titles after their table
// has been reopened.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaDadosNotaFiscal()
{
    // 1. The retained ICMS-ST formats; the titles' instalment count starts
    // with the titles of the document.
    Q_FormatoST->close();
    // In variants without retained ICMS-ST the query stays closed, so code using it has to check
    // that it is open.
    if (geracao.icmsStRetido)
        Q_FormatoST->open();
    // 2.
    edt_CategoriaEntrada->clear();
    DataEmissao.clear();
    edt_DataEmi->clear();
    // 3.
    const bool nfe = nEspecie == QLatin1String("NFE");
    vEspecieXML = nfe ? QStringLiteral("NFe") : QStringLiteral("CTe");
    grdItens->setFixedHeight(nfe ? 262 : geracao.alturaGradeCTe);
    pTituloPagar->setVisible(!nfe);
    // 4.
    q_CategoriaEntrada->close();
    for (db::MemTable* t : {RxMemoryData, RxMDistribuicaoCusto, RxMemoryOrdemCompra, RxMemoryBO, RxMemoryOcAnimais}) {
        // Closing and reopening gives each table a fresh start. For RxMemoryData the open also
        // fires RxMemoryDataAfterOpen, which sets the formats and links the lookups again.
        t->close();
        t->open();
    }
    Q_ParametrosMateriais->close();
    Q_ParametrosMateriais->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa);
    Q_ParametrosMateriais->open();
    // 5.
    const xml_import::CabecalhoDocumento c = xml_import::LeCabecalho(m_documento);
    ChaveAcessoNFe = c.ChaveAcessoNFe;
    // The alternative emission date is used when the variant asks for it and the document is an
    // NF-e. A CT-e takes the header's date whatever the variant says.
    DataEmissao = geracao.emissaoDEmi && nfe ? xml_import::DataEmissaoDEmi(m_documento) : c.DataEmissao;
    NumeroNota = c.NumeroNota;
    Serie = c.Serie;
    Especie = c.Especie;
    DespesasAcessorias = c.DespesasAcessorias;
    ValorTotal = c.ValorTotal;
    Descontos = c.Descontos;
    TotalProdutos = c.TotalProdutos;
    ValorIPINota = c.ValorIPINota;
    ValorFrete = c.ValorFrete;
    SubstituicaoICMS = c.SubstituicaoICMS;
    // The values from here on are optional in the header. One that is absent leaves the member as
    // it was, while the plain assignments above overwrite theirs even with an empty value.
    if (c.valorServico)
        valorServico = *c.valorServico;
    if (c.ValorIPI)
        ValorIPI = *c.ValorIPI;
    if (c.cMunicipioOrigem)
        cMunicipioOrigem = *c.cMunicipioOrigem;
    if (c.cMunicipioDestino)
        cMunicipioDestino = *c.cMunicipioDestino;
    if (c.UFIni)
        UFIni = *c.UFIni;
    if (c.UFFim)
        UFFim = *c.UFFim;
    btnPreview->setVisible(nfe);
    grpDocReferenciados->setVisible(!nfe);
    // 6. The issuer.
    Q_Emitente->close();
    // A supplier code other than 0 makes the query search by that code and ignore the CPF_CNPJ
    // parameter. With 0 it searches by the issuer's number from the XML. PostgreSQL sorts nulls
    // last, so among several matches an entity with a supplier record comes before one without.
    Q_Emitente->paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(codigo_fornecedor);
    Q_Emitente->paramByName(QStringLiteral("CPF_CNPJ")).setAsString(CNPJEmitente);
    Q_Emitente->open();
    // The empty result is dealt with before the fields below are read, since they need a row.
    if (Q_Emitente->isEmpty())
        recusa(S("Entidade não cadastrada"), S("Entidade não cadastrada"), ui::MsgType::Information,
               S("Importação XML"));
    // The code found goes into all three members, so a search made by CNPJ also leaves
    // codigo_fornecedor filled. If the load runs again, a code other than 0 makes the query search
    // by supplier and no longer by CNPJ.
    codFornec = codigo_fornecedor = codFornecNf = Q_Emitente->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat();
    IdEntidade = Q_Emitente->fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat();
    UF = Q_Emitente->fieldByName(QStringLiteral("UF")).asString();
    L_Remetente->setText(Q_Emitente->fieldByName(QStringLiteral("NOME")).asString());
    NaturezaEstabelecimento = Q_Emitente->fieldByName(QStringLiteral("NATUREZA_ESTABELECIMENTO")).asInteger();
    EnquadramentoCliente = Q_Emitente->fieldByName(QStringLiteral("ENQUADRAMENTO_CLIENTE")).asInteger();
    EnquadramentoFornecedor = Q_Emitente->fieldByName(QStringLiteral("ENQUADRAMENTO_FORNECEDOR")).asInteger();
    NaturezaEstabelecimentoDescricao = naturezaDescricao(NaturezaEstabelecimento);
    // The descriptions are members and keep their text for values enquadramento does not know, so
    // they follow the numbers just read.
    enquadramento(EnquadramentoCliente, EnquadramentoClienteDescricao);
    enquadramento(EnquadramentoFornecedor, EnquadramentoFornecedorDescricao);
    // 7.
    const bool comData = DataEmissao != QLatin1String("//");
    if (comData)
        edt_DataEmi->setText(DataEmissao);
    edt_DataEmi->setEnabled(!comData);
    // 8.
    Q_UfEmpresa->close();
    Q_UfEmpresa->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa);
    Q_UfEmpresa->open();
    // A company without a row gives an empty state and does not stop the import.
    UfDestinatario = Q_UfEmpresa->isEmpty() ? QString() : Q_UfEmpresa->fieldByName(QStringLiteral("UF")).asString();
    Q_UfEmpresa->close();
    // 9.
    L_Documento->setText(NumeroNota);
    L_Valor->setText(ValorTotal);
    // 10. Transport.
    const xml_import::TransporteDocumento t = xml_import::LeTransporte(m_documento);
    PesoBruto = t.PesoBruto;
    EspVol = t.EspVol;
    PesoLiquido = t.PesoLiquido;
    PlacaTransporte = t.PlacaTransporte;
    UFTransportadora = t.UFTransportadora;
    // 11.
    for (db::MemTable* tab : {RxMTitulos, RxMemoryDocRelacionados}) {
        tab->close();
        tab->open();
    }
    if (geracao.titulosAdiantamento)
        LimpaClausulaIn(1);
    // 12.
    nValotTotalNF = c.nValotTotalNF.value_or(0);
    // 13.-14.
    carregaTitulos();
    // 15.
    if (!nfe)
        carregaDocumentosRelacionados();
    // 16. The item table is empty until the category is entered.
    Confere = true;
    const double categoria = edt_CategoriaEntrada->Value();
    // The text is copied first because remove changes the string it is called on. An untouched
    // mask "//" becomes an empty string and keeps the hint visible.
    const QString data = QString(edt_Data->text()).remove(QLatin1Char('/')).trimmed();
    // The last test catches a category that is not a whole number: 12.5 becomes 12 as an integer,
    // the two differ and the hint is shown. For 12 both sides are equal and the hint depends on
    // the date alone.
    lbPreenchimento->setVisible(data.isEmpty() || categoria == 0 || categoria != qint64(categoria));
    HabilitaDesabilitaColunasImpostoAuto();
}

// Builds one row per document the CT-e refers to. Where an access key is given, the details come
// from the company's own notes through Q_BuscaNfe. Without a key they are taken from the XML.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::carregaDocumentosRelacionados()
{
    db::MemTable& d = *RxMemoryDocRelacionados;
    d.close();
    d.open();
    // The place in the XML where the carried documents are listed depends on the variant: under
    // the sender or in the infDoc group.
    const auto local = geracao.documentosNoRemetente ? xml_import::LocalDocumentos::Remetente
                                                     : xml_import::LocalDocumentos::InfDoc;
    for (const xml_import::DocumentoRelacionado& r : xml_import::LeDocumentosRelacionados(m_documento, local)) {
        d.append();
        d.fieldByName(QStringLiteral("chaveacesso")).setAsString(r.chaveacesso);
        d.fieldByName(QStringLiteral("Mod")).setAsString(r.Mod);
        d.fieldByName(QStringLiteral("especie")).setAsString(r.especie);
        if (r.chaveacesso.isEmpty()) {
            d.fieldByName(QStringLiteral("DataEmissao")).setAsString(r.DataEmissao);
            d.fieldByName(QStringLiteral("serie")).setAsString(r.serie);
            // Nota is a Float field, so an empty text is not assigned and the field stays unset.
            if (!r.Nota.isEmpty())
                d.fieldByName(QStringLiteral("Nota")).setAsString(r.Nota);
            // Valor is a text field in this table. The number is written with two decimals and a
            // point whatever the locale, so 1234.5 becomes "1234.50".
            if (r.Valor)
                d.fieldByName(QStringLiteral("Valor")).setAsString(QString::number(*r.Valor, 'f', 2));
        } else {
            Q_BuscaNfe->close();
            Q_BuscaNfe->paramByName(QStringLiteral("CHAVE_ACESSO")).setAsString(r.chaveacesso);
            Q_BuscaNfe->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa);
            Q_BuscaNfe->open();
            // A key that is not among the company's notes is no error. The row is still posted
            // with its key, model and kind, and the date, series and number remain blank.
            if (!Q_BuscaNfe->isEmpty()) {
                const QDateTime emissao = Q_BuscaNfe->fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime();
                if (emissao.isValid())
                    d.fieldByName(QStringLiteral("DataEmissao")).setAsString(emissao.toString(QStringLiteral("dd/MM/yyyy")));
                d.fieldByName(QStringLiteral("serie")).setAsString(Q_BuscaNfe->fieldByName(QStringLiteral("SERIE")).asString());
                // The reference points into the query's current row, so it has to be used before
                // the close below.
                const db::Field& numero = Q_BuscaNfe->fieldByName(QStringLiteral("NUMERO_DOCUMENTO"));
                if (!numero.isNull())
                    d.fieldByName(QStringLiteral("Nota")).setAsFloat(numero.asFloat());
            }
            Q_BuscaNfe->close();
        }
        d.post();
    }
    // Appending leaves the cursor on the last row, so it is moved back for the grid to start at
    // the top.
    d.first();
}

// Drops what was entered or loaded for the previous category: title, contract fields, linked
// orders and bulletins, and the three demand flags. It leaves the visibility of the boxes alone,
// which is the work of carregaParametrosCategoria.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::limpaParametrosCategoria()
{
    NumeroTitulo.clear();
    SeqTituloPagar = 0;
    for (ui::Edit* e : {edtContrato, txtContrato, edtParcela, txtValor, edtDataVencimento})
        e->clear();
    for (db::MemTable* t : {RxMemoryOrdemCompra, RxMemoryBO, RxMemoryOcAnimais}) {
        t->close();
        t->open();
    }
    solicita_boletim_ocorrencia = contrato_despesa = ordem_compra_animais = 0;
}

// Turns the flags of the current category row into demand flags and visible boxes. It starts from
// nothing demanded, so the result does not depend on the previous category. A cattle order
// outranks the other two demands, and a bulletin outranks a contract. With both CONTRATO_DESPESA
// and EXIGE_ORDEM_COMPRA_ANIMAIS at 1, the cattle order box alone is left visible.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::carregaParametrosCategoria()
{
    const bool nfe = vEspecieXML == QLatin1String("NFe");
    solicita_boletim_ocorrencia = contrato_despesa = ordem_compra_animais = 0;
    for (QGroupBox* g : {GBOrdemCompraAnimais, GBContratoDespesa, GBBoletimOcorrencia, GBRegraFinanceira})
        g->setVisible(false);
    // The purchase order box is the default for an NF-e. A CT-e starts without it, and the flags
    // below can hide it again.
    GBOrdemCompra->setVisible(nfe);
    auto sim = [this](const char* campo) {
        // A closed query, an empty result, a column that does not exist and a value other than 1
        // all count as "no". The state of the query is tested first, so no field is sought in a
        // closed one.
        db::Field* f = q_CategoriaEntrada->active() && !q_CategoriaEntrada->isEmpty()
                           ? q_CategoriaEntrada->findField(QLatin1String(campo))
                           : nullptr;
        return f && f->asInteger() == 1;
    };
    if (sim("SOLICITAR_BOLETIM_OCORRENCIA")) {
        solicita_boletim_ocorrencia = 1;
        GBBoletimOcorrencia->setVisible(true);
        GBOrdemCompra->setVisible(false);
        // This box accompanies the bulletin, but only from the configured start of the new
        // financial return onwards, so its visibility also depends on the entry date at this
        // moment.
        GBRegraFinanceira->setVisible(inicioNovaDevolucaoFinanceira());
    } else if (sim("CONTRATO_DESPESA")) {
        GBContratoDespesa->setVisible(true);
        for (QGroupBox* g : {GBOrdemCompra, GBOrdemCompraAnimais, GBBoletimOcorrencia, GBRegraFinanceira})
            g->setVisible(false);
        contrato_despesa = 1;
    }
    // Stands apart from the chain above, not as another else, because it has to override whatever
    // that chain has shown and demanded.
    if (sim("EXIGE_ORDEM_COMPRA_ANIMAIS")) {
        GBOrdemCompraAnimais->setVisible(true);
        for (QGroupBox* g : {GBBoletimOcorrencia, GBContratoDespesa, GBOrdemCompra, GBRegraFinanceira})
            g->setVisible(false);
        solicita_boletim_ocorrencia = 0;
        // The hidden contract box cannot take a contract: not demanded either.
        contrato_despesa = 0;
        ordem_compra_animais = 1;
    } else {
        GBOrdemCompraAnimais->setVisible(false);
        ordem_compra_animais = 0;
    }
}

// Compares the entry date on screen with a configured start date. Without a configured value, or
// with an incomplete entry date, the answer is no. The start day itself counts, and since the time
// of day is dropped from the configured value, a start set for the afternoon covers that whole
// day.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::inicioNovaDevolucaoFinanceira()
{
    const QVariant inicio = BuscaConfig(QStringLiteral("INICIO_NOVA_DEV_FINANCEIRA"));
    if (inicio.isNull() || !inicio.isValid())
        return false;
    const QDate entrada = QDate::fromString(edt_Data->text(), QStringLiteral("dd/MM/yyyy"));
    return entrada.isValid() && entrada >= inicio.toDateTime().date();
}

// Gives the rates of a new item a 0 in place of null, so a tax the document does not mention reads
// as a rate of zero. The other fields are left unset.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataNewRecord()
{
    for (const char* c : {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"})
        RxMemoryData->fieldByName(QLatin1String(c)).setAsFloat(0);
}

// Runs at each open of the item table, including the reopening in step 4 of the load. The lookups
// for fiscal codes and materials are linked here so that they are renewed together with the
// formats.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataAfterOpen()
{
    db::Dataset& t = *RxMemoryData;
    formato(t, "AliquotaIcms", ",00.00");
    formato(t, "AliquotaIPI", ",00.00");
    formato(t, "AliquotaPis", ",00.0000");
    formato(t, "AliquotaCofins", ",00.0000");
    formato(t, "ProdutoQtde", "#,###,##0.00");
    for (const char* c : {"ProdutoUnitario", "ProdutoValor", "ProdutoValorLiquido"})
        formato(t, c, "###,###,###,##0.00");
    formato(t, "QuantidadeConvertida", "#,0.000");
    formato(t, "QuantidadeCompra", "#,0.000");
    ligaCodigosFiscais();
    ligaMateriais();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataAfterScroll()
{
    // The distribution shown is the current item's: its grid filters the
    // rows to the item's material.
    const bool direta = !RxMemoryData->isEmpty() && RxMemoryData->fieldByName(QStringLiteral("AplicacaoDireta")).asInteger() == 1;
    GBDistribuicao->setVisible(direta && !geracao.semDistribuicao);
    // The filter is renewed even when the box is hidden, so the rows already fit the current item
    // when it appears.
    filtraDistribuicao();
}

// The document must have been parsed by ExecutaWS before the screen is shown. The automatic tax
// setting is applied before the load, whose last step adjusts the tax columns. Showing the screen
// again loads the document again.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormShow(QObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    HabilitaDesabilitaImpostoEntradaAutomatico();
    CarregaDadosNotaFiscal();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormClose(QObject* Sender, TCloseAction& Action)
{
    // Asks for the form to be freed and not merely hidden, so that its destructor can clear the
    // global pointer. It is set before the base call, which receives the same variable and can
    // still change it.
    Action = TCloseAction::caFree;
    TF_DetailGrid5::FormClose(Sender, Action);
}

} // namespace korva
