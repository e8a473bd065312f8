// The item screen's controls and datasets, placed as the screen draws them.
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_NovoControles.h"

#include "db/Query.h"
#include "inbound/item/importacao/U_Nota_Entrada_Item_Importacao.h"
#include "inbound/item/previdencia/U_Nota_Entrada_Item_Previdencia.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

namespace {

// Looks up one category by its key. Only POSSUI_REGIME_ESPECIAL is forced to 0 when null; the
// other columns come back as stored, so a reader has to deal with a null in them itself.
const char* const kSqlCategoria = R"sql(SELECT /*PRG #1757*/ CONTROLE_PATRIMONIAL, OPERACAO_CONTROLE_PATRIMONIAL,
       SOLICITAR_BOLETIM_OCORRENCIA, NOTA_COMPLEMENTO, IMPORTACAO, NOTA_TRANSFERENCIA_ICMS,
       NVL(POSSUI_REGIME_ESPECIAL, 0) POSSUI_REGIME_ESPECIAL
  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA = :sequencial_categoria_entrada)sql";

// Puts a blank row ahead of the view's rows, so the list offers a way back to no format. ORDEM
// pins it on top wherever the database sorts nulls: codes 1 and 2 come out as null, 1, 2. The
// casts give the null columns a type that the UNION ALL can match with the view's.
const char* const kSqlFormatoICMSSTRetido = R"sql(SELECT /*PRG #1757*/ CODIGO, DESCRICAO
  FROM (SELECT CAST(NULL AS numeric) CODIGO, CAST(NULL AS varchar) DESCRICAO, 0 ORDEM
        UNION ALL
        SELECT V.CODIGO, V.DESCRICAO, 1 FROM KORVA_FIS.VW_FORMATO_ICMS_ST_RETIDO V) T
 ORDER BY ORDEM, CODIGO)sql";

// Lists only units that have a conversion registered for the material. A material without rows in
// CONVERSAO_UNIDADE gives an empty list, and its own stock unit appears only if it is itself
// registered as a conversion target.
const char* const kSqlUnidade = R"sql(SELECT /*PRG #1757*/ U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO
  FROM KORVA_MAT.UNIDADE_MEDIDA U
  JOIN KORVA_MAT.CONVERSAO_UNIDADE C ON C.UNIDADE_MEDIDA_CONVERSAO = U.CODIGO_UNIDADE_MEDIDA
 WHERE C.CODIGO_MATERIAL = :material
 ORDER BY U.CODIGO_UNIDADE_MEDIDA)sql";

// Keyed by the cost line of the item, not by the item as the queries below are. There is no ORDER
// BY, so nothing may depend on which row comes first.
const char* const kSqlViagemDespesa = R"sql(SELECT /*PRG #1757*/ ID_CTE_VIAGEM, ID_CTE_VIAGEM_DESPESA
  FROM KORVA_FIS.CTE_VIAGEM_DESPESA
 WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA)sql";

// DESCRICAO belongs to OBJETO_CUSTO and is here for display; the other columns are
// LOCALIZACAO_BEM's own. The inner join leaves out a location whose cost object does not exist.
const char* const kSqlLocalizacaoBem = R"sql(SELECT /*PRG #1757*/ L.ID_LOCALIZACAO_BEM, L.SEQUENCIAL_ITEM_ENTRADA,
       L.CODIGO_OBJETO_CUSTO, L.QUANTIDADE, O.DESCRICAO
  FROM KORVA_FIS.LOCALIZACAO_BEM L
  JOIN KORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = L.CODIGO_OBJETO_CUSTO
 WHERE L.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY L.ID_LOCALIZACAO_BEM)sql";

const char* const kSqlBens = R"sql(SELECT /*PRG #1757*/ ID_BEM
  FROM KORVA_FIS.BEM
 WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY ID_BEM)sql";

// SEQ is a position worked out on each read, not a stored key. Ids 40, 57 and 61 are numbered 1, 2
// and 3; once 57 is gone, 61 becomes 2. Use ID_ITEM_ENTRADA_BEM to identify a row. The left join
// keeps rows that have no BEM yet, with CODIGO_BEM null.
const char* const kSqlSeriePlaca = R"sql(SELECT /*PRG #1757*/ ROW_NUMBER() OVER (ORDER BY I.ID_ITEM_ENTRADA_BEM) SEQ,
       I.ID_ITEM_ENTRADA_BEM, I.SEQUENCIAL_ITEM_ENTRADA, B.CODIGO_BEM
  FROM KORVA_MAT.ITEM_ENTRADA_BEM I
  LEFT JOIN KORVA_FIS.BEM B ON B.ID_BEM = I.ID_BEM
 WHERE I.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY I.ID_ITEM_ENTRADA_BEM)sql";

// The key and the item's number are selected along with the three columns the lot grid shows, so a
// row can be traced back to its record and its item.
const char* const kSqlLoteValidade = R"sql(SELECT /*PRG #1757*/ L.ID_LOTE_VALIDADE, L.SEQUENCIAL_ITEM_ENTRADA,
       L.SEQUENCIAL_PRODUTO, L.QUANTIDADE, L.CODIGO_UNIDADE_MEDIDA
  FROM KORVA_MAT.LOTE_VALIDADE L
 WHERE L.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY L.ID_LOTE_VALIDADE)sql";

// An aggregate without GROUP BY returns exactly one row, and NVL turns the sum over no lots into
// 0, so the reader needs no test for an empty result. It reads the table, so it counts only lots
// that have already been written there, and it adds their quantities without converting units.
const char* const kSqlTotalLote = R"sql(SELECT /*PRG #1757*/ NVL(SUM(QUANTIDADE), 0) QUANTIDADE
  FROM KORVA_MAT.LOTE_VALIDADE
 WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA)sql";

} // namespace

// Creates the queries and their data sources but opens none of them. It has to run before
// montaTela, which hands the DS_ pointers to the combos and grids; in the other order those
// controls would be given pointers that are not set yet.
void TF_Nota_Entrada_Detalhe_Item_Novo::montaDatasets()
{
    // Every query takes the screen as its parent and the name of its member as object name. The
    // text is set here, so parameters it names can be reached as soon as the lambda returns.
    auto query = [this](const char* nome, const char* sql) {
        auto* q = new db::Query(this);
        q->setObjectName(QLatin1String(nome));
        q->setSql(QString::fromUtf8(sql));
        return q;
    };
    // No data source goes with this one. Only the five queries that feed a combo or a grid in
    // montaTela get one; the others are there to be read by code.
    Q_Categoria = query("Q_Categoria", kSqlCategoria);
    Q_FormatoICMSSTRetido = query("Q_FormatoICMSSTRetido", kSqlFormatoICMSSTRetido);
    DS_FormatoICMSSTRetido = new ui::DataSource(Q_FormatoICMSSTRetido, this);
    Q_Unidade = query("Q_Unidade", kSqlUnidade);
    // Fixes the parameter's type before a value arrives, so it does not depend on the first value
    // bound. The name must match :material in kSqlUnidade.
    Q_Unidade->paramByName(QStringLiteral("material")).setDataType(db::DataType::Integer);
    DS_Unidade = new ui::DataSource(Q_Unidade, this);
    // The texts, update texts and events of the lines and their totals are the distribution's.
    Q_Objeto_Custo_Empenho = query("Q_Objeto_Custo_Empenho", "");
    // Changes to the lines stay in the dataset until they are applied, so a group of edits can be
    // written or dropped together. The locations and the lots below work the same way; the
    // read-only lookups and totals do not need it.
    Q_Objeto_Custo_Empenho->setCachedUpdates(true);
    DS_Objeto_Custo_Empenho = new ui::DataSource(Q_Objeto_Custo_Empenho, this);
    Q_Total_Custo = query("Q_Total_Custo", "");
    Q_Viagem_Despesa = query("Q_Viagem_Despesa", kSqlViagemDespesa);
    Q_Localizacao_Bem = query("Q_Localizacao_Bem", kSqlLocalizacaoBem);
    Q_Localizacao_Bem->setCachedUpdates(true);
    DS_Localizacao_Bem = new ui::DataSource(Q_Localizacao_Bem, this);
    Q_Bens = query("Q_Bens", kSqlBens);
    Q_SeriePlaca = query("Q_SeriePlaca", kSqlSeriePlaca);
    Q_LoteValidade = query("Q_LoteValidade", kSqlLoteValidade);
    // Until the cached changes are applied, Q_TotalLote does not see them: a lot of 5 added here
    // leaves its sum as it was.
    Q_LoteValidade->setCachedUpdates(true);
    DS_LoteValidade = new ui::DataSource(Q_LoteValidade, this);
    Q_TotalLote = query("Q_TotalLote", kSqlTotalLote);
    // Its text, update texts and events are the import tab's.
    Q_Adicao = query("Q_Adicao", "");
}

// Builds the control tree and fills the members that point into it; it connects no signals.
// Coordinates are relative to the parent, and the bands of Corpo stack without gaps: pnlCodigo 0
// to 96, pnlValores 96 to 180, Panel1 180 to 478, then the lower pages. Changing the height of one
// band means moving all those beneath it. m_itens and m_detalhe must be set before the call.
void TF_Nota_Entrada_Detalhe_Item_Novo::montaTela()
{
    Corpo = new QWidget(this);
    Corpo->setObjectName(QStringLiteral("Corpo"));
    // Corpo is the one widget given to the layout, and it stretches with it. What lies inside is
    // placed by fixed geometry and does not move when the window is resized.
    mainLayout()->addWidget(Corpo, 1);
    // A local copy, because the lambdas below capture it by value. Pointing m_itens at another
    // source later would not reach the controls already bound.
    ui::DataSource* ds = m_itens;

    auto painel = [](QWidget* pai, const char* nome, int x, int y, int w, int h) {
        auto* p = new QWidget(pai);
        p->setObjectName(QLatin1String(nome));
        p->setGeometry(x, y, w, h);
        return p;
    };
    // The item_tela:: qualifier is needed here and in the lambdas below that share a helper's
    // name. Unqualified, the name would mean the lambda itself, whose type is still being deduced,
    // and would not compile.
    auto rotulo = [](QWidget* pai, const QString& texto, int x, int y, int w = 110) {
        return item_tela::rotulo(pai, texto, x, y, w);
    };
    // Binds to the item row without the caller naming the source. An edit on any other dataset has
    // to call item_tela::edit with its own source.
    auto edit = [ds](QWidget* pai, const char* nome, const char* campo, int x, int y, int w = 90) {
        return item_tela::edit(ds, pai, nome, campo, x, y, w);
    };
    // The column holds 1 or 0, passed as the texts the box compares with and writes. Both must
    // agree with what the rest of the program stores in these flags.
    auto caixa = [ds](QWidget* pai, const char* nome, const QString& texto, const char* campo, int x, int y,
                      int w = 140) {
        auto* c = new ui::DBCheckBox(texto, pai);
        c->setObjectName(QLatin1String(nome));
        c->setDataSource(ds);
        c->setDataField(QLatin1String(campo));
        c->setValueChecked(QStringLiteral("1"));
        c->setValueUnchecked(QStringLiteral("0"));
        c->setGeometry(x, y, w, 19);
        return c;
    };
    // The default width of 23 suits the "..." buttons; those with a word as caption pass their
    // own.
    auto botao = [](QWidget* pai, const char* nome, const QString& texto, int x, int y, int w = 23) {
        return item_tela::botao(pai, nome, texto, x, y, w);
    };
    // Leaves out the helper's index, so pages are appended and the order of the calls is the order
    // of the tabs. Moving a call renumbers the tabs, which matters to code that selects a page by
    // index and not by widget.
    auto pagina = [](QTabWidget* pc, const char* nome, const QString& texto) {
        return item_tela::pagina(pc, nome, texto);
    };

    // Material.
    pnlCodigo = painel(Corpo, "pnlCodigo", 0, 0, 1018, 96);
    // Captions are 16 high, so one at y 4 ends exactly where its edit starts, at y 20. The other
    // captions set above their fields keep the same step of 16.
    rotulo(pnlCodigo, QStringLiteral("Material"), 8, 4);
    DBEdit1 = edit(pnlCodigo, "DBEdit1", "CODIGO_MATERIAL", 8, 20);
    b_fornecedor = botao(pnlCodigo, "b_fornecedor", QStringLiteral("..."), 100, 20);
    // Starts empty and is not bound to the row, so its text has to be set by code when the
    // material changes. The y of 23 centres 16 pixels of text beside an edit of 21 that starts at
    // 20.
    lblNomeMaterial = rotulo(pnlCodigo, QString(), 128, 23, 420);
    lblNomeMaterial->setObjectName(QStringLiteral("lblNomeMaterial"));
    pnlNotaSaida = painel(pnlCodigo, "pnlNotaSaida", 556, 0, 200, 44);
    // Hidden explicitly, so showing the screen does not bring it up; it appears only after a call
    // to show it.
    pnlNotaSaida->hide();
    pnlFabricante = painel(pnlCodigo, "pnlFabricante", 760, 0, 250, 44);
    rotulo(pnlFabricante, QStringLiteral("Código Fabricante"), 0, 4);
    // A plain line edit with no data field. Being read-only stops typing but not setText, which is
    // how it gets its content.
    Edit1 = new QLineEdit(pnlFabricante);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(0, 20, 240, 21);
    Edit1->setReadOnly(true);
    cbTipoAplicacao = caixa(pnlCodigo, "cbTipoAplicacao", QStringLiteral("Aplicação Direta"), "APLICACAO_DIRETA", 8, 48);
    rotulo(pnlCodigo, QStringLiteral("Detalhes"), 160, 48, 60);
    // The edit helper makes only DBEdit, so the memo is bound by hand, to the same item row.
    DBMemo1 = new ui::DBMemo(pnlCodigo);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setDataSource(ds);
    DBMemo1->setDataField(QStringLiteral("DETALHES"));
    DBMemo1->setGeometry(220, 46, 790, 46);

    // Warehouse, quantities and values.
    pnlValores = painel(Corpo, "pnlValores", 0, 96, 1018, 84);
    rotulo(pnlValores, QStringLiteral("Almoxarifado"), 8, 2);
    DBEdit11 = edit(pnlValores, "DBEdit11", "CODIGO_ALMOXARIFADO", 8, 18, 60);
    b_almoxarifado = botao(pnlValores, "b_almoxarifado", QStringLiteral("..."), 70, 18);
    // Kept in a member and named, unlike the fixed captions around it, so that other code can
    // reach it. Its 165 pixels end at 265, just short of the next caption at 270, which limits how
    // long a replacement text can be.
    Label23 = rotulo(pnlValores, QStringLiteral("Quantidade Caixas / Peças"), 100, 2, 165);
    Label23->setObjectName(QStringLiteral("Label23"));
    DBEdit19 = edit(pnlValores, "DBEdit19", "QUANTIDADE_CAIXA", 100, 18);
    rotulo(pnlValores, QStringLiteral("Qtde. Compra"), 270, 2);
    DBEdit13 = edit(pnlValores, "DBEdit13", "QUANTIDADE_CONVERSAO", 270, 18);
    rotulo(pnlValores, QStringLiteral("Unidade"), 366, 2);
    DBLookupComboBox1 = new ui::DBLookupComboBox(pnlValores);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    // Two datasets meet here: the chosen code is written to the item row, while the choices come
    // from Q_Unidade. The list therefore has to be reopened for the current material, or it offers
    // the units of another one.
    DBLookupComboBox1->setDataSource(ds);
    DBLookupComboBox1->setDataField(QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    DBLookupComboBox1->setListSource(DS_Unidade);
    DBLookupComboBox1->setKeyField(QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    DBLookupComboBox1->setListField(QStringLiteral("DESCRICAO"));
    DBLookupComboBox1->setGeometry(366, 18, 120, 21);
    rotulo(pnlValores, QStringLiteral("Qtde. Estoque"), 494, 2);
    // Unbound like the material's name, despite the prefix. It sits to the right of the stock
    // quantity, which covers 494 to 584.
    DBTxtDescUnidadeEntrada = rotulo(pnlValores, QString(), 594, 22, 60);
    DBTxtDescUnidadeEntrada->setObjectName(QStringLiteral("DBTxtDescUnidadeEntrada"));
    DBTxtQdtEstoque = edit(pnlValores, "DBTxtQdtEstoque", "QUANTIDADE_UND", 494, 18);
    rotulo(pnlValores, QStringLiteral("Valor Unitário"), 8, 42);
    // VALOR_UNITARIO_ITEM is the price that is typed in. DBEdit10 further down shows
    // VALOR_UNITARIO, a different field captioned as the average cost.
    DBEdit3 = edit(pnlValores, "DBEdit3", "VALOR_UNITARIO_ITEM", 8, 58);
    rotulo(pnlValores, QStringLiteral("% Desconto"), 104, 42);
    DBEdit12 = edit(pnlValores, "DBEdit12", "PERCENTUAL_DESCONTO_ITEM", 104, 58, 70);
    rotulo(pnlValores, QStringLiteral("Valor Desconto"), 180, 42);
    DBEdit17 = edit(pnlValores, "DBEdit17", "VALOR_DESCONTO_ITEM", 180, 58);
    rotulo(pnlValores, QStringLiteral("Total Produtos"), 276, 42);
    DBEdit14 = edit(pnlValores, "DBEdit14", "VALOR_MERCADORIA", 276, 58);
    // The total can be seen but not typed over; it changes when code writes VALOR_MERCADORIA on
    // the row.
    DBEdit14->setReadOnly(true);
    rotulo(pnlValores, QStringLiteral("Valor IPI"), 372, 42);
    // Bound to VALOR_IPI, whereas the IPI tab edits VALOR_IPI_NFE. These are two values of the
    // row, and a change in one box does not by itself show up in the other.
    DBEdit15 = edit(pnlValores, "DBEdit15", "VALOR_IPI", 372, 58);
    rotulo(pnlValores, QStringLiteral("Frete"), 468, 42);
    DBEdit46 = edit(pnlValores, "DBEdit46", "VALOR_FRETE", 468, 58);

    // Taxes and stock credits.
    Panel1 = painel(Corpo, "Panel1", 0, 180, 1018, 298);
    GroupBox1 = new QGroupBox(QStringLiteral("Tributação"), Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(4, 0, 756, 294);
    rotulo(GroupBox1, QStringLiteral("CFOP"), 8, 18, 40);
    DBEdit18 = edit(GroupBox1, "DBEdit18", "CODIGO_NATUREZA_OPERACAO", 50, 16, 70);
    // No member keeps this label, so the object name is the only handle to it. Renaming it would
    // break a lookup by name without any compile error.
    rotulo(GroupBox1, QString(), 128, 18, 400)->setObjectName(QStringLiteral("DBText7"));
    btnVisualizaRegrasImpostos = botao(GroupBox1, "btnVisualizaRegrasImpostos", QStringLiteral("Regras"), 660, 14, 86);
    PageControl4 = new QTabWidget(GroupBox1);
    PageControl4->setObjectName(QStringLiteral("PageControl4"));
    PageControl4->setGeometry(6, 42, 744, 246);
    // These calls fix the tab order, with ICMS at index 0 and Previdência at 7. The pages must
    // exist before the blocks below, which use them as parents.
    TSICMS = pagina(PageControl4, "TSICMS", QStringLiteral("ICMS"));
    TSICMSST = pagina(PageControl4, "TSICMSST", QStringLiteral("ICMS ST"));
    TSIPI = pagina(PageControl4, "TSIPI", QStringLiteral("IPI"));
    TSPISCOFINS = pagina(PageControl4, "TSPISCOFINS", QStringLiteral("PIS/COFINS"));
    TSISS = pagina(PageControl4, "TSISS", QStringLiteral("ISS"));
    TSIVA = pagina(PageControl4, "TSIVA", QStringLiteral("IVA"));
    tbDifal = pagina(PageControl4, "tbDifal", QStringLiteral("DIFAL"));
    TSPrevidencia = pagina(PageControl4, "TSPrevidencia", QStringLiteral("Previdência"));

    rotulo(TSICMS, QStringLiteral("Sit. Tributária"), 8, 8);
    DBEdit20 = edit(TSICMS, "DBEdit20", "CODIGO_SITUACAO_TRIBUTARIA", 8, 24, 50);
    rotulo(TSICMS, QStringLiteral("Base Cálculo"), 120, 8);
    DBEdit43 = edit(TSICMS, "DBEdit43", "BASE_CALCULO_ICMS", 120, 24);
    // Each "Liberar" box stands under the value it refers to and stores its own flag on the row.
    // Nothing here links the flag to the edit, so enabling or locking the edit is left to other
    // code.
    chkLiberadaBaseICMS = caixa(TSICMS, "chkLiberadaBaseICMS", QStringLiteral("Liberar"), "LIBERADO_BASE_ICMS", 120, 48, 80);
    rotulo(TSICMS, QStringLiteral("Alíquota"), 220, 8);
    // The field named just ICMS holds the rate; the amount is in VALOR_ICMS_NFE beside it. IPI
    // follows the same pattern on its own tab.
    DBEdit4 = edit(TSICMS, "DBEdit4", "ICMS", 220, 24, 60);
    rotulo(TSICMS, QStringLiteral("Valor ICMS"), 290, 8);
    DBEdit44 = edit(TSICMS, "DBEdit44", "VALOR_ICMS_NFE", 290, 24);
    chkLiberadoICMS = caixa(TSICMS, "chkLiberadoICMS", QStringLiteral("Liberar"), "LIBERADO_VALOR_ICMS_NFE", 290, 48, 80);
    rotulo(TSICMS, QStringLiteral("% Desoneração"), 400, 8);
    Edt_AliquotaDesoneracao = edit(TSICMS, "Edt_AliquotaDesoneracao", "ALIQUOTA_DESONERACAO", 400, 24, 60);
    rotulo(TSICMS, QStringLiteral("Valor Desoneração"), 520, 8);
    Edt_ValorDesoneracao = edit(TSICMS, "Edt_ValorDesoneracao", "VALOR_DESONERACAO", 520, 24);
    chkLiberadaValorDesoneracao = caixa(TSICMS, "chkLiberadaValorDesoneracao", QStringLiteral("Liberar"),
                                        "LIBERA_VALOR_DESONERACAO", 520, 48, 80);
    dbCheckImprimeObsLivros = caixa(TSICMS, "dbCheckImprimeObsLivros", QStringLiteral("Imprime na OBS. dos Livros"),
                                    "IMPRIME_OBS_LIVROS", 8, 80, 200);

    rotulo(TSICMSST, QStringLiteral("Base Cálculo"), 8, 8);
    DbEdtBaseCalculoAproveitamentoICMSST =
        edit(TSICMSST, "DbEdtBaseCalculoAproveitamentoICMSST", "BASE_CALCULO_ICMS_ST", 8, 24);
    rotulo(TSICMSST, QStringLiteral("Alíquota"), 104, 8);
    DbEdtAliquotaAproveitamentoICMSST = edit(TSICMSST, "DbEdtAliquotaAproveitamentoICMSST", "ALIQUOTA_ICMS_ST", 104, 24, 60);
    rotulo(TSICMSST, QStringLiteral("Valor ICMS ST"), 170, 8);
    DbEdtValorAproveitamentoICMSST = edit(TSICMSST, "DbEdtValorAproveitamentoICMSST", "VALOR_ICMS_ST", 170, 24);
    rotulo(TSICMSST, QStringLiteral("Formato ICMS/ST Retido"), 8, 56, 200);
    DBLCBFormatoICMSST = new ui::DBLookupComboBox(TSICMSST);
    DBLCBFormatoICMSST->setObjectName(QStringLiteral("DBLCBFormatoICMSST"));
    DBLCBFormatoICMSST->setDataSource(ds);
    DBLCBFormatoICMSST->setDataField(QStringLiteral("FORMATO_ICMS_ST_RETIDO"));
    // The choices include the blank row of kSqlFormatoICMSSTRetido, whose key is null. KeyField
    // and ListField have to match that query's column names.
    DBLCBFormatoICMSST->setListSource(DS_FormatoICMSSTRetido);
    DBLCBFormatoICMSST->setKeyField(QStringLiteral("CODIGO"));
    DBLCBFormatoICMSST->setListField(QStringLiteral("DESCRICAO"));
    DBLCBFormatoICMSST->setGeometry(8, 72, 420, 21);

    rotulo(TSIPI, QStringLiteral("Sit. Tributária"), 8, 8);
    DBEdit38 = edit(TSIPI, "DBEdit38", "SITUACAO_TRIBUTARIA_IPI", 8, 24, 50);
    rotulo(TSIPI, QStringLiteral("Alíquota"), 120, 8);
    DBEdit5 = edit(TSIPI, "DBEdit5", "IPI", 120, 24, 60);
    rotulo(TSIPI, QStringLiteral("Valor IPI"), 190, 8);
    DBEdit48 = edit(TSIPI, "DBEdit48", "VALOR_IPI_NFE", 190, 24);
    chkLiberadoIPI = caixa(TSIPI, "chkLiberadoIPI", QStringLiteral("Liberar"), "LIBERADO_VALOR_IPI_NFE", 190, 48, 80);

    rotulo(TSPISCOFINS, QStringLiteral("Sit. Tributária"), 8, 8);
    DBEdit51 = edit(TSPISCOFINS, "DBEdit51", "SITUACAO_TRIBUTARIA_PIS", 8, 24, 50);
    rotulo(TSPISCOFINS, QStringLiteral("Base Crédito"), 120, 8);
    DBEdit49 = edit(TSPISCOFINS, "DBEdit49", "CODIGO_BASE_CREDITO", 120, 24, 50);
    // Shows a description next to the code in DBEdit49 but is not bound to any field, so whoever
    // changes the code must refresh this text too. DBText15 stands in the same relation to
    // DBEdit50.
    DBText14 = rotulo(TSPISCOFINS, QString(), 176, 27, 250);
    DBText14->setObjectName(QStringLiteral("DBText14"));
    rotulo(TSPISCOFINS, QStringLiteral("Tipo Crédito"), 430, 8);
    DBEdit50 = edit(TSPISCOFINS, "DBEdit50", "CODIGO_TIPO_CREDITO", 430, 24, 50);
    DBText15 = rotulo(TSPISCOFINS, QString(), 486, 27, 250);
    DBText15->setObjectName(QStringLiteral("DBText15"));
    rotulo(TSPISCOFINS, QStringLiteral("Alíquota PIS"), 8, 56);
    DBEdit53 = edit(TSPISCOFINS, "DBEdit53", "ALIQUOTA_PERCENTUAL_PIS", 8, 72, 60);
    rotulo(TSPISCOFINS, QStringLiteral("Valor PIS"), 80, 56);
    DBEdit56 = edit(TSPISCOFINS, "DBEdit56", "VALOR_PIS_NFE", 80, 72);
    chkLiberadoPIS = caixa(TSPISCOFINS, "chkLiberadoPIS", QStringLiteral("Liberar"), "LIBERADO_VALOR_PIS_NFE", 80, 96, 80);
    rotulo(TSPISCOFINS, QStringLiteral("Alíquota COFINS"), 200, 56);
    DBEdit54 = edit(TSPISCOFINS, "DBEdit54", "ALIQUOTA_PERCENTUAL_COFINS", 200, 72, 60);
    rotulo(TSPISCOFINS, QStringLiteral("Valor COFINS"), 272, 56);
    DBEdit57 = edit(TSPISCOFINS, "DBEdit57", "VALOR_COFINS_NFE", 272, 72);
    chkLiberadoCOFINS =
        caixa(TSPISCOFINS, "chkLiberadoCOFINS", QStringLiteral("Liberar"), "LIBERADO_VALOR_COFINS_NFE", 272, 96, 80);

    rotulo(TSISS, QStringLiteral("Valor ISS"), 8, 8);
    DBEdit60 = edit(TSISS, "DBEdit60", "VALOR_ISS", 8, 24);
    chkLiberadoISS = caixa(TSISS, "chkLiberadoISS", QStringLiteral("Liberar"), "LIBERADO_VALOR_ISS", 8, 48, 80);

    rotulo(tbDifal, QStringLiteral("Valor DIFAL"), 8, 8);
    Edt_ValorDiferencialAliquota = edit(tbDifal, "Edt_ValorDiferencialAliquota", "VALOR_DIFERENCIAL_ALIQUOTA", 8, 24);
    CKLIBERABASEDIF =
        caixa(tbDifal, "CKLIBERABASEDIF", QStringLiteral("Liberar Base"), "LIBERA_BASE_DIF_ALIQUOTA", 104, 26, 100);

    // This object places the tab's controls itself, so TSPrevidencia must already exist when it is
    // built. The members set next are second pointers to the same controls, not copies; they let
    // the screen's code use them as if they had been made here.
    Previdencia = new TF_Nota_Entrada_Item_Previdencia(*this, m_detalhe, TSPrevidencia, ds);
    chkPossuiContribuicao = Previdencia->chkPossuiContribuicao;
    chkLiberaRetencaoPrincipal = Previdencia->chkLiberaRetencaoPrincipal;
    chkLiberaRetencaoAdicional = Previdencia->chkLiberaRetencaoAdicional;
    lblPrevProcessoPrincipal = Previdencia->lblPrevProcessoPrincipal;
    lblPrevProcessoAdicional = Previdencia->lblPrevProcessoAdicional;

    GroupBox2 = new QGroupBox(QStringLiteral("Estoque"), Panel1);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(764, 0, 250, 89);
    // The sign in a caption tells the user how the tax affects the stock cost: ICMS, IPI, PIS and
    // COFINS are taken off, ICMS ST and DIF are added. The flag itself is a plain 1 or 0 and
    // carries no sign, so the calculation has to know the direction.
    cbIcms = caixa(GroupBox2, "cbIcms", QStringLiteral("ICMS (-)"), "CREDITA_ICMS", 6, 16, 84);
    cbIpi = caixa(GroupBox2, "cbIpi", QStringLiteral("IPI (-)"), "CREDITA_IPI", 92, 16, 66);
    cbPis = caixa(GroupBox2, "cbPis", QStringLiteral("PIS (-)"), "CREDITA_PIS", 176, 16, 70);
    cbCofins = caixa(GroupBox2, "cbCofins", QStringLiteral("COFINS (-)"), "CREDITA_COFINS", 6, 38, 84);
    CBICMSST = caixa(GroupBox2, "CBICMSST", QStringLiteral("ICMS ST (+)"), "CREDITA_ICMS_ST", 92, 38, 84);
    cbxDifAliquota = caixa(GroupBox2, "cbxDifAliquota", QStringLiteral("DIF (+)"), "CREDITA_DIFERENCIAL_ALIQUOTA", 176,
                           38, 70);
    Label10 = rotulo(GroupBox2, QStringLiteral("Custo Médio Unit."), 6, 68, 110);
    Label10->setObjectName(QStringLiteral("Label10"));
    DBEdit10 = edit(GroupBox2, "DBEdit10", "VALOR_UNITARIO", 120, 64, 120);
    // The unit cost is a result shown to the user, so typing is blocked; code that works it out
    // writes VALOR_UNITARIO on the row.
    DBEdit10->setReadOnly(true);

    // The lower pages.
    PageControl1 = new QTabWidget(Corpo);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Starts at 478, where Panel1 ends (180 + 298).
    PageControl1->setGeometry(4, 478, 1010, 218);
    TabSheet2 = pagina(PageControl1, "TabSheet2", QStringLiteral("Distribuição Financeira"));
    grdObjetoCusto = new ui::DBGrid(TabSheet2);
    grdObjetoCusto->setObjectName(QStringLiteral("grdObjetoCusto"));
    grdObjetoCusto->setDataSource(DS_Objeto_Custo_Empenho);
    // Pairs of field name and title. The names have to exist in the result of
    // Q_Objeto_Custo_Empenho, whose text is set by the distribution, so renaming a column there
    // means changing it here as well.
    grdObjetoCusto->setColumns({{QStringLiteral("CODIGO_EMPENHO"), QStringLiteral("Empenho")},
                                {QStringLiteral("DESCRICAO_EMPENHO"), QStringLiteral("Descrição")},
                                {QStringLiteral("CODIGO_OBJETO_CUSTO"), QStringLiteral("Objeto Custo")},
                                {QStringLiteral("VALOR"), QStringLiteral("Valor")},
                                {QStringLiteral("QUANTIDADE_COMBUSTIVEL"), QStringLiteral("Qtde. Comb")},
                                {QStringLiteral("KM_ATUAL"), QStringLiteral("Km Atual")},
                                {QStringLiteral("NUM_OS_SERVICO"), QStringLiteral("OS")},
                                {QStringLiteral("QUANTIDADE_OS_MANUTENCAO"), QStringLiteral("Qtde. OS")}});
    // Lines are not edited in the grid's cells; changes go through the dataset from code. The lot
    // and location grids follow the same rule.
    grdObjetoCusto->setReadOnly(true);
    grdObjetoCusto->setGeometry(4, 32, 996, 160);
    b_exc_obj_custo_empenho = botao(TabSheet2, "b_exc_obj_custo_empenho", QStringLiteral("Exclui"), 4, 4, 70);
    btnDespesa = botao(TabSheet2, "btnDespesa", QStringLiteral("Despesa"), 80, 4, 80);

    TabLoteValidade = pagina(PageControl1, "TabLoteValidade", QStringLiteral("Lote Validade"));
    b_AdicionaLote = botao(TabLoteValidade, "b_AdicionaLote", QStringLiteral("Adiciona"), 4, 4, 70);
    b_ExcluiLote = botao(TabLoteValidade, "b_ExcluiLote", QStringLiteral("Exclui"), 80, 4, 70);
    b_ModificaLote = botao(TabLoteValidade, "b_ModificaLote", QStringLiteral("Modifica"), 156, 4, 70);
    DBGrid2 = new ui::DBGrid(TabLoteValidade);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataSource(DS_LoteValidade);
    // Shows three of the five columns of kSqlLoteValidade; the lot's key and the item's number
    // stay in the dataset without being displayed.
    DBGrid2->setColumns({{QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral("Produto")},
                         {QStringLiteral("QUANTIDADE"), QStringLiteral("Quantidade")},
                         {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("Unidade")}});
    DBGrid2->setReadOnly(true);
    DBGrid2->setGeometry(4, 32, 996, 160);

    TabSheet1 = pagina(PageControl1, "TabSheet1", QStringLiteral("Patrimônio"));
    pcPatrimonio = new QTabWidget(TabSheet1);
    pcPatrimonio->setObjectName(QStringLiteral("pcPatrimonio"));
    pcPatrimonio->setGeometry(4, 4, 996, 190);
    tsBem = pagina(pcPatrimonio, "tsBem", QStringLiteral("Bem"));
    chkGerarCIAP = caixa(tsBem, "chkGerarCIAP", QStringLiteral("Gerar CIAP"), "GERAR_CIAP_BEM", 8, 8, 120);
    tsAgregado = pagina(pcPatrimonio, "tsAgregado", QStringLiteral("Agregado"));
    // This page is needed only as the parent of pcLocalizacao, so no member keeps it. The tab
    // widget owns it, and it can still be found by its object name.
    auto* localizacao = pagina(pcPatrimonio, "tsLocalizacao", QStringLiteral("Localização"));
    pcLocalizacao = new QTabWidget(localizacao);
    pcLocalizacao->setObjectName(QStringLiteral("pcLocalizacao"));
    pcLocalizacao->setGeometry(4, 4, 980, 150);
    tsObjetoCusto = pagina(pcLocalizacao, "tsObjetoCusto", QStringLiteral("Objeto Custo"));
    grdLocalizacao = new ui::DBGrid(tsObjetoCusto);
    grdLocalizacao->setObjectName(QStringLiteral("grdLocalizacao"));
    // The rows come from Q_Localizacao_Bem, not from the item row that chkGerarCIAP on the
    // neighbouring page is bound to.
    grdLocalizacao->setDataSource(DS_Localizacao_Bem);
    grdLocalizacao->setColumns({{QStringLiteral("CODIGO_OBJETO_CUSTO"), QStringLiteral("Objeto Custo")},
                                {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")},
                                {QStringLiteral("QUANTIDADE"), QStringLiteral("Quantidade")}});
    grdLocalizacao->setReadOnly(true);
    grdLocalizacao->setGeometry(4, 4, 960, 110);
    // The menu belongs to the grid and the actions belong to the menu, so the local pointer can go
    // out of scope while MenuItem1 and MenuItem2 stay valid as long as the grid lives.
    auto* menuLocalizacao = new QMenu(grdLocalizacao);
    MenuItem1 = menuLocalizacao->addAction(QStringLiteral("Adiciona"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    MenuItem2 = menuLocalizacao->addAction(QStringLiteral("Exclui"));
    MenuItem2->setObjectName(QStringLiteral("MenuItem2"));

    TS_Importacao = pagina(PageControl1, "TS_Importacao", QStringLiteral("Importação"));
    // Works like Previdencia: the page is created first, the object fills it, and the pointers are
    // then copied to the screen's members. A control that other code reaches through the screen
    // needs its line here, or that member stays unset.
    Importacao = new TF_Nota_Entrada_Item_Importacao(*this, TS_Importacao, ds);
    DBEdit66 = Importacao->DBEdit66;
    rgViaTransporteIntermediador = Importacao->rgViaTransporteIntermediador;
    rgTipoIntermediador = Importacao->rgTipoIntermediador;
    lblValorAdicionalRenovacao = Importacao->lblValorAdicionalRenovacao;
    DBEValorAdicionalRenovacao = Importacao->DBEValorAdicionalRenovacao;
    lbIntermediador = Importacao->lbIntermediador;
    DBIntermediador = Importacao->DBIntermediador;
    b_Intermediador = Importacao->b_Intermediador;
    DBTxtIntermediador = Importacao->DBTxtIntermediador;

    // Copies the pointer, so it has to come after DBEdit1 has been created.
    FirstTabField = DBEdit1;
}

} // namespace korva
