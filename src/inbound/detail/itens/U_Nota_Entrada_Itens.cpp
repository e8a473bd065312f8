/*
 * Runs the items tab of an inbound invoice: its grid, the defaults and checks of an item, and the
 * header totals that follow from the items. A post passes the before-post checks, then is applied
 * after the post, which refreshes weight, totals and automatic tax rows. A deletion removes the
 * dependent rows in its before-delete handler, in one transaction per item. Edits of the header's
 * products, discount or expenses go the other way and are spread over the items by SQL. The
 * handlers share the list's header dataset, the detail's old_ and new_ values, and m_naoGravado.
 */
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"

#include "core/Excecao.h"
#include "core/U_KORVA_ICMS.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Fiscal.h"
#include "core/U_KORVA_Tela.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/impostos/U_Nota_Entrada_Impostos.h"
#include "inbound/detail/itens/ImportacaoNotaEntrada.h"
#include "inbound/detail/itens/ItemNotaEntrada.h"
#include "inbound/detail/itens/U_Nota_Entrada_ItensSql.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBBandedTableView.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/DatasetModel.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeySequence>
#include <QMenu>
#include <QVBoxLayout>

#include <cmath>

namespace korva {

namespace {

const QString kMoeda = QStringLiteral(",0.00;-,0.00");
const QString kTaxa = QStringLiteral(",0.0000;-0.0000");

ui::DatasetModel::Column coluna(const char* campo, const char* titulo, const QString& formato = {},
                                bool visivel = true)
{
    Q_UNUSED(formato);
    ui::DatasetModel::Column c;
    c.fieldName = QLatin1String(campo);
    c.title = QString::fromUtf8(titulo);
    c.readOnly = true;
    c.width = 80;
    c.visible = visivel;
    return c;
}

// The bands of the grid and, per band, its columns with their display formats.
struct ColunaGrade {
    // Index into the list montaGrade hands to setBands: 0 is "Produto", 1 the untitled band, and
    // so on up to 7, "COFINS". A new band has to be added in both places.
    int banda;
    const char* campo;
    const char* titulo;
    const char* formato; // nullptr: the field's own
    bool visivel = true;
};

// Position matters in this table. Entry 0 must stay SELECIONADO, because montaGrade and
// DS_Item_EntradaStateChange treat the first column as the tick box, and entry 2, NOME_MATERIAL,
// is widened by its index. ICMS is listed twice on purpose of layout: hidden in band 1 and shown
// as the rate in band 2.
const ColunaGrade kColunas[] = {
    {0, "SELECIONADO", "", nullptr},
    {0, "CODIGO_MATERIAL", "Código", nullptr},
    {0, "NOME_MATERIAL", "Nome", nullptr},
    {1, "CODIGO_MATERIAL_FORNECEDOR", "Cód. Fabricante", nullptr},
    {1, "CODIGO_ALMOXARIFADO", "Almox.", nullptr},
    {1, "NOTA_REMESSA", "Nota Remessa", nullptr, false},
    {1, "QUANTIDADE_CONVERSAO", "Quantidade", nullptr},
    {1, "CODIGO_UNIDADE_MEDIDA", "Und", nullptr},
    {1, "VALOR_UNITARIO_ITEM", "Unitário", nullptr},
    {1, "VALOR_TOTAL", "Valor Total", "m"},
    {1, "PERCENTUAL_DESCONTO", "% Desconto", "m"},
    {1, "VALOR_DESCONTO", "Desconto", "m"},
    {1, "PERCENTUAL_ACRESCIMO", "% Acréscimo", "m"},
    {1, "VALOR_ACRESCIMO", "Acréscimo", "m"},
    {1, "VALOR_UNITARIO", "Custo Médio", nullptr},
    {1, "CODIGO_NATUREZA_OPERACAO", "CFOP", nullptr},
    {1, "CODIGO_CONTA_CONTABIL", "Conta Contábil", nullptr},
    {1, "ICMS", "ICMS", "t", false},
    {1, "SEQUENCIAL_ITEM_ENTRADA", "Sequencial", nullptr, false},
    {2, "CODIGO_SITUACAO_TRIBUTARIA", "CST", nullptr},
    {2, "BASE_CALCULO_ICMS", "Base Cálculo", "m"},
    {2, "ICMS", "Alíquota", "t"},
    {2, "REDUCAO_ICMS", "Redução", "t"},
    {2, "VALOR_ICMS_NFE", "Valor Imposto", "m"},
    {2, "VALOR_ICMS_ISENTAS", "Isentas", "m"},
    {2, "VALOR_ICMS_OUTRAS", "Outras", "m"},
    {3, "BASE_CALCULO_ICMS_ST", "Base Cálculo", "m"},
    {3, "ALIQUOTA_ICMS_ST", "Alíquota Interna", "t"},
    {3, "ALIQUOTA_REDUCAO_ICMS_ST", "Redução", "t"},
    {3, "VALOR_ICMS_ST", "Valor Imposto", "m"},
    {4, "SITUACAO_TRIBUTARIA_IPI", "CST", nullptr},
    {4, "BASE_CALCULO_IPI", "Base Cálculo", "m"},
    {4, "IPI", "Alíquota", "t"},
    {4, "VALOR_IPI_NFE", "Valor Imposto", "m"},
    {4, "VALOR_IPI_ISENTAS", "Isentas", "m"},
    {4, "VALOR_IPI_OUTRAS", "Outras", "m"},
    {5, "DIFAL_BASE_ICMS_DESTINO", "Base Cálculo", "m"},
    {5, "DIFAL_ALIQUOTA_ICMS_DESTINO", "Alíquota Interna", "t"},
    {5, "DIFAL_ALIQUOTA_REDUCAO_DESTINO", "Redução", "t"},
    {5, "DIFAL_ALIQUOTA_INTERESTADUAL", "Alíquota ICMS", "t"},
    {5, "DIFAL_VALOR_ICMS_INICIO", "Valor Remetente", "m"},
    {5, "DIFAL_VALOR_ICMS_DESTINO", "Valor Destinatário", "m"},
    {5, "DIFAL_VALOR_COMBATE_POBREZA", "Fundo Combate Pobreza", "m"},
    {6, "SITUACAO_TRIBUTARIA_PIS", "CST", nullptr},
    {6, "BASE_CALCULO_PIS", "Base Cálculo", "m"},
    {6, "ALIQUOTA_PERCENTUAL_PIS", "Alíquota", "t"},
    {6, "BASE_PIS_MI", "MI", "m"},
    {6, "BASE_PIS_NT", "NT", "m"},
    {6, "BASE_PIS_EX", "EX", "m"},
    {6, "BASE_CREDITO_PIS", "Base Crédito", "m"},
    {6, "VALOR_CREDITO_PIS", "Valor Crédito", "m"},
    {7, "SITUACAO_TRIBUTARIA_COFINS", "CST", nullptr},
    {7, "BASE_CALCULO_COFINS", "Base Cálculo", "m"},
    {7, "ALIQUOTA_PERCENTUAL_COFINS", "Alíquota", "t"},
    {7, "BASE_COFINS_MI", "MI", "m"},
    {7, "BASE_COFINS_NT", "NT", "m"},
    {7, "BASE_COFINS_EX", "EX", "m"},
    {7, "BASE_CREDITO_COFINS", "Base Crédito", "m"},
    {7, "VALOR_CREDITO_COFINS", "Valor Crédito", "m"},
};

// Display formats set after each open.
struct FormatoCampos {
    const char* formato;
    // Names parted by exactly one space, since the after-open handler splits on that character. A
    // name listed under two formats would end with the later one, as the table is walked in order.
    const char* campos;
};
// A name the query does not return is passed over when the formats are applied, so a column can
// leave the SELECT without a change here.
const FormatoCampos kFormatos[] = {
    {"###,###,##0.00",
     "VALOR_TOTAL I.VALOR_TOTAL VALOR_IPI VALOR_MERCADORIA ICMS IPI PERCENTUAL_DESCONTO PERCENTUAL_ACRESCIMO "
     "VALOR_DESCONTO VALOR_ACRESCIMO VALOR_BASE_DEPRECIACAO_BEM VALOR_DEPRECIACAO_ACUMULADA BASE_CALCULO_ICMS_ST "
     "VALOR_ICMS_ST VALOR_ICMS_NFE BASE_CALCULO_ICMS VALOR_FRETE VALOR_IPI_NFE BASE_CALCULO_IPI BASE_CALCULO_COFINS "
     "VALOR_PIS_NFE VALOR_COFINS_NFE BASE_CALCULO_PIS BASE_CALCULO_ISS VALOR_ISS DESPESAS_ACESSORIAS "
     "DESPESAS_ADUANEIRAS IOF BASE_CALCULO_IMPORTACAO VALOR_IMPOSTO_IMPORTACAO BASE_CALCULO_ICMS_ST_RETIDO "
     "DESCONTO_NOTA VALOR_ICMS_ST_RETIDO IMPRIME_OBS_VALOR_ICMS IMPRIME_OBS_BASE_CALCULO_ICMS "
     "DIFAL_BASE_ICMS_DESTINO DIFAL_VALOR_ICMS_INICIO DIFAL_VALOR_ICMS_DESTINO DIFAL_VALOR_COMBATE_POBREZA "
     "BASE_DIFERENCIAL_ALIQUOTA DIFERENCIAL_ALIQUOTA VALOR_DESONERACAO VALOR_ICMS_DESTACADO_NFE "
     "VALOR_DIFERENCIAL_ALIQUOTA"},
    {",0.0000", "QUANTIDADE_UND ICMS_DIFERIDO"},
    {"###,###,##0.0000", "QUANTIDADE_CONVERSAO REDUCAO_ICMS ALIQUOTA_REDUCAO_ICMS_ST"},
    {"###,##0.0000000", "VALOR_UNITARIO"},
    {"###,##0.000000", "CUSTO_MEDIO"},
    {",0.0000000", "VALOR_UNITARIO_ITEM"},
    {",0.00", "PERCENTUAL_DESCONTO_ITEM VALOR_DESCONTO_ITEM TAXA_DEPRECIACAO_BEM VALOR_ORIGINAL_CIAP_BEM"},
    {",0.000", "VALOR_BASE_CIAP_BEM"},
    {"#0.00",
     "ALIQUOTA_ICMS_ST CREDITO_PRESUMIDO_PIS_COFINS ALIQUOTA_ICMS_INTERNO ALIQUOTA_ISS ALIQUOTA_ICMS_ST_RETIDO "
     "ALIQUOTA_RED_ICMS_ST_RETIDO IMPRIME_OBS_ALIQUOTA_ICMS IMPRIME_OBS_ALIQUOTA_REDUCAO IMPORT_VALOR_ADICIONAL_RENOV "
     "DIFAL_ALIQUOTA_ICMS_DESTINO DIFAL_PERCENTUAL_PARTILHA DIFAL_ALIQUOTA_REDUCAO_DESTINO "
     "DIFAL_ALIQUOTA_INTERESTADUAL DIFAL_PERCENTUAL_POBREZA ALIQUOTA_DESONERACAO ALIQUOTA_ESTADO_ORIGEM"},
    {"#0.0000", "ALIQUOTA_PERCENTUAL_PIS ALIQUOTA_PERCENTUAL_COFINS"},
};

// Default text of a number, as the messages write codes.
QString numero(double v)
{
    // With 15 significant digits a whole code prints in full: 1234567 gives "1234567", where Qt's
    // default of 6 digits would give "1.23457e+06". Trailing zeros are not written, so 2.5 stays
    // "2.5".
    return QString::number(v, 'g', 15);
}

// Compared with null read as 0.
double nulo0(const QVariant& v)
{
    // An invalid QVariant is null as well, so the result of a firstValue that found no row also
    // reads as 0. Callers that must tell "no row" from 0 test isValid() before they come here.
    return v.isNull() ? 0.0 : v.toDouble();
}

} // namespace

// Sets up the query, its write statements and its handlers first, because montaGrade binds the
// grid to DS_Item_Entrada. The detail must already have its list, its pnBottom panel and DBEdit7
// when it constructs this object, as montaTotais uses all three. Nothing is opened here; the rows
// come with abre.
TF_Nota_Entrada_Itens::TF_Nota_Entrada_Itens(TF_Nota_Entrada_Detalhe_Novo& detalhe, QWidget* aba)
    : QObject(&detalhe), m_detalhe(detalhe), m_item(criaItemNotaEntrada(&detalhe))
{
    setObjectName(QStringLiteral("Itens"));
    Q_Item_Entrada = new db::Query(this);
    Q_Item_Entrada->setObjectName(QStringLiteral("Q_Item_Entrada"));
    Q_Item_Entrada->setSql(itens_entrada::SqlItemEntrada());
    // With cached updates a post stops in the in-memory log. The row reaches the database only
    // when applyUpdates runs, which happens in the after-post handler and in excluiItem.
    Q_Item_Entrada->setCachedUpdates(true);
    Q_Item_Entrada->updateSql().modifySQL = QStringList{itens_entrada::SqlModificaItemEntrada()};
    Q_Item_Entrada->updateSql().insertSQL = QStringList{itens_entrada::SqlInsereItemEntrada()};
    Q_Item_Entrada->updateSql().deleteSQL = QStringList{itens_entrada::SqlExcluiItemEntrada()};
    DS_Item_Entrada = new ui::DataSource(Q_Item_Entrada, this);
    DS_Item_Entrada->setObjectName(QStringLiteral("DS_Item_Entrada"));

    Q_Item_Entrada->afterOpen = [this](db::Dataset& d) { Q_Item_EntradaAfterOpen(d); };
    Q_Item_Entrada->afterInsert = [this](db::Dataset& d) { Q_Item_EntradaAfterInsert(d); };
    // vSelecao makes the before-post and after-post handlers skip their work. Each new insert,
    // edit or delete clears it, otherwise a flag left over from a selection would let an item
    // through without checks and without new totals.
    Q_Item_Entrada->beforeInsert = [this](db::Dataset&) { m_detalhe.vSelecao = false; };
    Q_Item_Entrada->beforeEdit = [this](db::Dataset&) { m_detalhe.vSelecao = false; };
    Q_Item_Entrada->beforePost = [this](db::Dataset& d) { Q_Item_EntradaBeforePost(d); };
    Q_Item_Entrada->afterPost = [this](db::Dataset& d) { Q_Item_EntradaAfterPost(d); };
    Q_Item_Entrada->beforeDelete = [this](db::Dataset& d) { Q_Item_EntradaBeforeDelete(d); };
    // Runs when the row has already left the dataset, so a count of 0 means the last item went and
    // the invoice's DIFAL titles have no item behind them. It is part of remove(), hence inside
    // the transaction opened by excluiItem.
    Q_Item_Entrada->afterDelete = [this](db::Dataset& d) {
        if (d.recordCount() == 0)
            ExcluiTitulosDifal(Nota().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
                               Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat());
    };
    montaGrade(aba);
    montaTotais();
    // Connected last, because the handler reaches into the grid's model and grd_ItensEntrada does
    // not exist before montaGrade.
    ui::on(DS_Item_Entrada, &ui::DataSource::stateChange, this, [this] { DS_Item_EntradaStateChange(); });
}

// The selection box is not ticked while the item screen edits a row.
void TF_Nota_Entrada_Itens::DS_Item_EntradaStateChange()
{
    const db::DatasetState st = Q_Item_Entrada->state();
    const bool editando = st == db::DatasetState::Edit || st == db::DatasetState::Insert;
    ui::DatasetModel* modelo = grd_ItensEntrada->datasetModel();
    QList<ui::DatasetModel::Column> colunas = modelo->columns();
    // The columns are set again only when the flag really changes. A move between two states that
    // are neither Edit nor Insert leaves the model alone.
    if (colunas.isEmpty() || colunas.first().readOnly == editando)
        return;
    colunas.first().readOnly = editando;
    modelo->setColumns(colunas);
}

// The screen's state on the items: a closed invoice's items are only viewed
// ("Modifica" opens the row to read), an imported one gets no new item.
void TF_Nota_Entrada_Itens::ativaDesativaTela(bool Ativa, bool importada)
{
    // The order counts: the whole panel is set first and the exceptions for single buttons follow.
    // The test of importada comes last, so an imported invoice keeps "Adiciona" off even when
    // Ativa is true.
    HabilitaControles(Panel7, Ativa);
    grd_ItensEntrada->setEnabled(Ativa);
    if (!Ativa)
        b_modifica_item->setEnabled(true);
    if (importada)
        b_add_item->setEnabled(false);
}

// Defaulted here, where ItemNotaEntrada is a complete type, which a std::unique_ptr needs in order
// to delete the object it owns.
TF_Nota_Entrada_Itens::~TF_Nota_Entrada_Itens() = default;

// The header belongs to the list screen; this gives a reference to that dataset and no copy. What
// is set through it shows in the list too, and the code relies on its cursor standing on the
// invoice that is open in the detail.
db::Query& TF_Nota_Entrada_Itens::Nota() const
{
    return *m_detalhe.Lista->Q_Nota_Entrada;
}

// Builds the button panel, the banded grid and the context menu into the tab, then ties the three
// ways of starting an action (button, menu entry with its shortcut, double click) to the same
// click handlers.
void TF_Nota_Entrada_Itens::montaGrade(QWidget* aba)
{
    auto* v = new QVBoxLayout(aba);
    v->setContentsMargins(2, 2, 2, 2);
    Panel7 = new QWidget(aba);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    auto* botoes = new QHBoxLayout(Panel7);
    botoes->setContentsMargins(0, 0, 0, 0);
    auto botao = [this](const char* nome, const char* legenda, const char* dica) {
        auto* b = new ui::SpeedButton(QString::fromUtf8(legenda), Panel7);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(QString::fromUtf8(dica));
        return b;
    };
    b_add_item = botao("b_add_item", "Adiciona", "Adiciona registro ");
    b_modifica_item = botao("b_modifica_item", "Modifica", "Modifica registro ");
    b_exclui_item = botao("b_exclui_item", "Exclui", "Exclui registro ");
    for (ui::SpeedButton* b : {b_add_item, b_modifica_item, b_exclui_item})
        botoes->addWidget(b);
    botoes->addStretch(1);
    v->addWidget(Panel7);

    grd_ItensEntrada = new ui::DBBandedTableView(aba);
    grd_ItensEntrada->setObjectName(QStringLiteral("grd_ItensEntrada"));
    grd_ItensEntrada->setDataSource(DS_Item_Entrada);
    QList<ui::DatasetModel::Column> colunas;
    for (const ColunaGrade& c : kColunas) {
        colunas << coluna(c.campo, c.titulo);
        colunas.last().visible = c.visivel;
    }
    // coluna makes every column read-only and only the tick box is opened again here, because the
    // values of an item are changed through the item screen and not in the cell.
    colunas.first().readOnly = false;
    colunas.first().checkBox = true;
    colunas.first().width = 24;
    colunas[2].width = 220;
    grd_ItensEntrada->setColumns(colunas);
    grd_ItensEntrada->setBands({{QStringLiteral("Produto")},
                                {QString()},
                                {QStringLiteral("ICMS")},
                                {QStringLiteral("ST")},
                                {QStringLiteral("IPI")},
                                {QStringLiteral("DIFAL")},
                                {QStringLiteral("PIS/PASEP")},
                                {QStringLiteral("COFINS")}});
    // Bands are assigned by column position, so colunas must have been filled in the order of
    // kColunas and the bands must already be set.
    for (int c = 0; c < int(std::size(kColunas)); ++c)
        grd_ItensEntrada->setColumnBand(c, kColunas[c].banda);
    v->addWidget(grd_ItensEntrada, 1);

    PopupMenu4 = new QMenu(aba);
    PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
    auto acao = [this](const char* nome, const char* legenda, const QKeySequence& atalho) {
        QAction* a = PopupMenu4->addAction(QString::fromUtf8(legenda));
        a->setObjectName(QLatin1String(nome));
        a->setShortcut(atalho);
        return a;
    };
    Adiciona3 = acao("Adiciona3", "Adiciona", QKeySequence(Qt::Key_Insert));
    Modifica3 = acao("Modifica3", "Modifica", QKeySequence(Qt::Key_Return));
    Exclui3 = acao("Exclui3", "Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    PopupMenu4->addSeparator();
    Seleciona1 = acao("Seleciona1", "Seleciona", QKeySequence());
    grd_ItensEntrada->setContextMenuPolicy(Qt::CustomContextMenu);
    // An item view reports the point relative to its viewport, so the viewport does the mapping.
    // Mapping from the grid itself would shift the menu by the height of the headers.
    ui::on(grd_ItensEntrada, &QWidget::customContextMenuRequested, this,
           [this](const QPoint& p) { PopupMenu4->popup(grd_ItensEntrada->viewport()->mapToGlobal(p)); });

    ui::on(b_add_item, &QAbstractButton::clicked, this, [this] { b_add_itemClick(); });
    ui::on(b_modifica_item, &QAbstractButton::clicked, this, [this] { b_modifica_itemClick(); });
    ui::on(b_exclui_item, &QAbstractButton::clicked, this, [this] { b_exclui_itemClick(); });
    // The menu entries go through the buttons and not straight to the handlers. click() does
    // nothing on a disabled button, so menu, shortcuts and double click obey ativaDesativaTela
    // without a test of their own.
    ui::on(Adiciona3, &QAction::triggered, this, [this] { b_add_item->click(); });
    ui::on(Modifica3, &QAction::triggered, this, [this] { b_modifica_item->click(); });
    ui::on(Exclui3, &QAction::triggered, this, [this] { b_exclui_item->click(); });
    ui::on(grd_ItensEntrada, &QAbstractItemView::doubleClicked, this, [this] { b_modifica_item->click(); });
}

// Reloads the items of the header's current invoice. The query is closed first so that the new
// parameter takes effect on open. A row that was posted but never applied does not come back from
// the database, which is why m_naoGravado is cleared once the reload is done.
void TF_Nota_Entrada_Itens::abre()
{
    Q_Item_Entrada->close();
    Q_Item_Entrada->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    Q_Item_Entrada->open();
    m_naoGravado = false;
}

void TF_Nota_Entrada_Itens::Q_Item_EntradaAfterOpen(db::Dataset& d)
{
    for (const FormatoCampos& f : kFormatos)
        for (const QString& c : QString::fromLatin1(f.campos).split(QLatin1Char(' ')))
            if (db::Field* campo = d.findField(c))
                campo->setDisplayFormat(QLatin1String(f.formato));
    // The format belongs to the field and not to the row, so the row current at the open decides
    // it for the whole grid: two decimals where that item has a composition, none otherwise.
    // recordCount is tested first so that POSSUI_COMPOSICAO is not read from an empty result.
    if (db::Field* caixa = d.findField(QStringLiteral("QUANTIDADE_CAIXA")))
        caixa->setDisplayFormat(d.recordCount() && d.fieldByName(QStringLiteral("POSSUI_COMPOSICAO")).asInteger() != 0
                                    ? QStringLiteral(",0.00")
                                    : QStringLiteral(",0"));
}

// Direct SQL has to run on the session of the item query. On another connection the statements of
// the before-delete handler would fall outside the transaction opened by excluiItem, and the
// checks would not see rows written in it.
db::Session& TF_Nota_Entrada_Itens::sessao() const
{
    db::Session* s = Q_Item_Entrada->session();
    return s ? *s : *db::Session::defaultSession();
}

int TF_Nota_Entrada_Itens::QuantidadeItensSelecionados() const
{
    // Reads the loaded rows by index, so the cursor and the grid's current row stay where they
    // are. A null tick counts as not selected.
    int n = 0;
    db::Field& sel = Q_Item_Entrada->fieldByName(QStringLiteral("SELECIONADO"));
    for (int r = 0; r < Q_Item_Entrada->recordCount(); ++r)
        if (nulo0(sel.valueAt(r)) == 1)
            ++n;
    return n;
}

// ---- Adding, modifying and deleting -------------------------------------

void TF_Nota_Entrada_Itens::b_add_itemClick()
{
    if (!b_add_item->isEnabled())
        return;
    m_item->abre(m_detalhe, *Q_Item_Entrada, true);
    m_detalhe.habilitaDesabilitaCampos();
    abre();
}

void TF_Nota_Entrada_Itens::b_modifica_itemClick()
{
    if (!b_modifica_item->isEnabled())
        return;
    // Ends the click by exception and without a message, as there is no row to open.
    if (Q_Item_Entrada->isEmpty())
        ui::Abort();
    vNotaImportadaXML = false;
    m_item->abre(m_detalhe, *Q_Item_Entrada, false);
    abre();
}

void TF_Nota_Entrada_Itens::b_exclui_itemClick()
{
    if (!b_exclui_item->isEnabled() || !Q_Item_Entrada->active() || Q_Item_Entrada->isEmpty())
        return;
    ui::Dialogs& dlg = ui::Dialogs::instance();
    // An imported invoice is deleted whole or not at all: with 5 items, 4 ticks are refused and 5
    // pass. This test comes before the one for an empty selection, so an imported invoice with no
    // tick gets this warning and not the other message.
    if (Nota().fieldByName(QStringLiteral("IMPORTADA")).asInteger() == 1 &&
        QuantidadeItensSelecionados() != Q_Item_Entrada->recordCount()) {
        dlg.warning(QStringLiteral("Atenção! \r\nSelecione Todos os itens para realizar a exclusão.\r\n"
                                   "Não é permitido excluir itens individuais quando a Nota Fiscal for importada "
                                   "por XML"));
        ui::Abort();
    }
    if (QuantidadeItensSelecionados() == 0) {
        dlg.information(QStringLiteral("Não há ítens selecionados!"));
        return;
    }
    if (!dlg.question(QStringLiteral("Deseja excluir todos os registros selecionados?")))
        return;
    grd_ItensEntrada->setEnabled(false);
    // The destructor enables the grid again on every way out of the method, including an exception
    // that excluiItem lets through.
    struct Religa {
        QWidget* w;
        ~Religa() { w->setEnabled(true); }
    } religa{grd_ItensEntrada};
    // The ticked rows from the first, by key: a deletion moves the cursor.
    db::Field& sel = Q_Item_Entrada->fieldByName(QStringLiteral("SELECIONADO"));
    db::Field& chave = Q_Item_Entrada->fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"));
    // Keys are collected before the first deletion; the rows' indexes shift as items go, so they
    // could not be kept instead.
    QVariantList marcados;
    for (int r = 0; r < Q_Item_Entrada->recordCount(); ++r)
        if (nulo0(sel.valueAt(r)) == 1)
            marcados << chave.valueAt(r);
    bool excluiu = false;
    for (const QVariant& k : marcados) {
        // A key that is no longer in the dataset is skipped and not treated as an error.
        if (!Q_Item_Entrada->locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), k))
            continue;
        // Only a declined question is swallowed. With items A, B and C ticked and B declined, A
        // and C still go. Another exception leaves the loop at once, and the items deleted before
        // it stay deleted, since each had its own transaction.
        try {
            excluiItem();
            excluiu = true;
        } catch (const ui::SilentAbort&) {
            // A declined question keeps this item.
        }
    }
    if (excluiu) {
        // Done once for the whole batch. PesoNota only sets header fields, so it runs before
        // AtualizaValorNota, which goes on to call Grava.
        PesoNota();
        AtualizaValorNota();
    }
}

// One item goes with its dependent rows (and, when it is the last, the
// invoice's DIFAL titles) in one transaction: a failure leaves it whole.
void TF_Nota_Entrada_Itens::excluiItem()
{
    db::Session* s = Q_Item_Entrada->session() ? Q_Item_Entrada->session() : db::Session::defaultSession();
    try {
        // remove() fires the before-delete and after-delete handlers, whose statements use this
        // same session and so belong to the transaction. applyUpdates then deletes the item's own
        // row, after its dependent rows.
        s->transact([&] {
            Q_Item_Entrada->remove();
            Q_Item_Entrada->applyUpdates();
        });
        // The log is cleared only after the transaction has succeeded; cleared inside it, the
        // pending deletion would be lost if the commit failed. applyUpdates has also written a row
        // that was waiting, so m_naoGravado can go back to false.
        Q_Item_Entrada->commitUpdates();
        m_naoGravado = false;
    } catch (...) {
        // Brings the removed row back into the dataset to match the rollback. The exception is
        // passed on because b_exclui_itemClick has to tell a declined question from a real
        // failure.
        if (Q_Item_Entrada->updatesPending())
            Q_Item_Entrada->cancelUpdates();
        throw;
    }
}

// Asks both questions before the first DELETE, so a refusal ends the removal with nothing touched.
// The dependent rows are then deleted here, ahead of the item itself, which excluiItem removes
// through applyUpdates.
void TF_Nota_Entrada_Itens::Q_Item_EntradaBeforeDelete(db::Dataset& d)
{
    m_detalhe.vSelecao = false;
    ui::Dialogs& dlg = ui::Dialogs::instance();
    // The keys are read while the row is still current. They travel as double, which holds whole
    // numbers exactly up to 2^53.
    const double item = d.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).asFloat();
    const double nota = d.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
    const double material = d.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat();
    // Selecting a constant with LIMIT 1 makes this a test for existence: a valid result means at
    // least one batch with a printed label. The question is reached only then, because the &&
    // stops at the first false.
    if (db::firstValue(sessao(), QStringLiteral("SELECT /*PRG #1754*/ 1 FROM KORVA_MAT.LOTE_VALIDADE WHERE SEQUENCIAL_ITEM_ENTRADA = :P0"
                             " AND ETIQUETA_IMPRESSA = 1 LIMIT 1"),
              {{"P0", item}})
            .isValid() &&
        !dlg.question(QStringLiteral("Atenção!Existem etiquetas impressas para o lote de validade!Se confirmar a "
                                     "exclusão as etiquetas deverão ser substituídas!Deseja continuar?")))
        ui::Abort();
    // The adjustment is found by material and invoice and not by item, so the question depends on
    // the item's material having one on this invoice. The DELETE further down uses the same pair.
    if (db::firstValue(sessao(), QStringLiteral("SELECT /*PRG #1754*/ 1 FROM KORVA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE"
                             " WHERE CODIGO_MATERIAL = :P0 AND SEQUENCIAL_NOTA_ENTRADA = :P1 LIMIT 1"),
              {{"P0", material}, {"P1", nota}})
            .isValid() &&
        !dlg.question(QStringLiteral("Atenção! Este item possui ajuste de recepção física, e caso seja excluído o "
                                     "ajuste será excluído também. Deseja Continuar?")))
        ui::Abort();
    // firstValue needs a statement that yields a row, so each DELETE sits in a WITH clause and the
    // outer SELECT counts what it returned. The table name is put in as text because a name cannot
    // be a bind parameter; it comes from the fixed list here, while the key is bound.
    for (const char* tabela : {"KORVA_MAT.ITEM_ENTRADA_ADICAO", "KORVA_MAT.ITEM_ENTRADA_PROCESSO",
                               "KORVA_MAT.ITEM_ENTRADA_BEM", "KORVA_FIS.LOCALIZACAO_BEM"})
        db::firstValue(sessao(), QStringLiteral("WITH X AS (DELETE /*PRG #1754*/ FROM %1 WHERE SEQUENCIAL_ITEM_ENTRADA = :P0 RETURNING 1)"
                             " SELECT count(*) FROM X")
                  .arg(QLatin1String(tabela)),
              {{"P0", item}});
    // The item screen removes its own CIAP data, given only the key. It runs inside the same
    // transaction, so an exception from it also undoes the DELETEs above.
    m_item->excluirCiapItem(item);
    // What the two questions said goes with the item: its batches and the
    // physical-reception adjustment of its material on this invoice.
    db::firstValue(sessao(), QStringLiteral("WITH X AS (DELETE /*PRG #1754*/ FROM KORVA_MAT.LOTE_VALIDADE WHERE SEQUENCIAL_ITEM_ENTRADA = :P0"
                         " RETURNING 1) SELECT count(*) FROM X"),
          {{"P0", item}});
    db::firstValue(sessao(), QStringLiteral("WITH X AS (DELETE /*PRG #1754*/ FROM KORVA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE"
                         " WHERE CODIGO_MATERIAL = :P0 AND SEQUENCIAL_NOTA_ENTRADA = :P1 RETURNING 1)"
                         " SELECT count(*) FROM X"),
          {{"P0", material}, {"P1", nota}});
    if (descontoBloqueado())
        m_item->configurarCampoDesconto(QStringLiteral("S"));
}

void TF_Nota_Entrada_Itens::ExcluiTitulosDifal(double CodigoEmpresa, double SequencialNotaEntrada)
{
    // A company without a parameter row gives no value, which reads as 0, so titles are deleted
    // only where the parameter is explicitly 1.
    if (nulo0(db::firstValue(sessao(), QStringLiteral("SELECT /*PRG #1754*/ NVL(GERAR_TITULO_PAGAR_DIFAL, 0)"
                                   " FROM KORVA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :P0"),
                    {{"P0", CodigoEmpresa}})) != 1)
        return;
    // Narrows the deletion to titles that hang on a tax row of this invoice with taxation type 4,
    // tax type 1 and a DIFERENCIAL_ALIQUOTA. The invoice's other payable titles stay. P0 occurs
    // twice in the text and is bound once.
    db::firstValue(sessao(), QStringLiteral("WITH X AS (DELETE /*PRG #1754*/ FROM KORVA_FIN.TITULO_PAGAR T"
                         " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :P0"
                         "   AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IN (SELECT TE.ID_TRIBUTACAO_ENTRADA"
                         "         FROM KORVA_MAT.TRIBUTACAO_ENTRADA TE"
                         "        WHERE TE.SEQUENCIAL_NOTA_ENTRADA = :P0 AND TE.CODIGO_TIPO_TRIBUTACAO = 4"
                         "          AND TE.DIFERENCIAL_ALIQUOTA IS NOT NULL AND TE.CODIGO_TIPO_IMPOSTO = 1)"
                         " RETURNING 1) SELECT count(*) FROM X"),
          {{"P0", SequencialNotaEntrada}});
}

// ---- A new item's defaults ----------------------------------------------

void TF_Nota_Entrada_Itens::Q_Item_EntradaAfterInsert(db::Dataset& d)
{
    // Gives a fresh row its values from three sources: fixed defaults, the settings of the
    // header's category, and the last stored item of the same invoice. The header must therefore
    // have its key and category before an item is inserted.
    auto f = [&d](const char* c) -> db::Field& { return d.fieldByName(QLatin1String(c)); };
    db::Query& n = Nota();
    const QVariant nota = n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
    const QVariant categoria = n.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).value();
    // The flag sits on the field and not on the row, so it has to be lifted here in case it was
    // set while another item was current.
    f("CODIGO_MATERIAL").setReadOnly(false);

    db::Query cat(nullptr, Q_Item_Entrada->session());
    cat.setSql(QStringLiteral("SELECT /*PRG #1754*/ CREDITA_ICMS, CREDITA_IPI, CREDITA_DIFERENCIAL_ALIQUOTA,"
                              " NVL(IMPORTACAO, 0) IMPORTACAO FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA"
                              " WHERE SEQUENCIAL_CATEGORIA = :SEQUENCIAL_CATEGORIA"));
    cat.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).setValue(categoria);
    cat.open();
    // A header without a category matches no row. The item then credits ICMS and not IPI; with a
    // category its two settings are copied as they are, a null included.
    if (cat.isEmpty()) {
        f("CREDITA_ICMS").setAsFloat(1);
        f("CREDITA_IPI").setAsFloat(0);
    } else {
        f("CREDITA_ICMS").setValue(cat.fieldByName(QStringLiteral("CREDITA_ICMS")).value());
        f("CREDITA_IPI").setValue(cat.fieldByName(QStringLiteral("CREDITA_IPI")).value());
    }
    f("CREDITA_PIS").setAsFloat(0);
    f("CREDITA_COFINS").setAsFloat(0);
    f("SEQUENCIAL_NOTA_ENTRADA").setValue(nota);
    // The key is drawn from the sequence on insert and not on post, so dependent rows can refer to
    // the item before it is written. A cancelled insert leaves a gap in the numbers, which does no
    // harm.
    f("SEQUENCIAL_ITEM_ENTRADA").setAsFloat(ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_ITEM_ENTRADA")));
    // These columns start at 0 and not at null, because one null term makes a whole SQL expression
    // null and would empty a sum built from several of them.
    for (const char* c :
         {"VALOR_UNITARIO_ITEM", "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM", "VALOR_MERCADORIA",
          "APLICACAO_DIRETA", "VALOR_BASE_DEPRECIACAO_BEM", "VIDA_UTIL_BEM", "TAXA_DEPRECIACAO_BEM",
          "VALOR_DEPRECIACAO_ACUMULADA", "VALOR_BASE_CIAP_BEM", "VALOR_ORIGINAL_CIAP_BEM", "GERAR_CIAP_BEM",
          "CREDITA_ICMS_ST", "BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST", "VALOR_ICMS_ST",
          "DESPESAS_ACESSORIAS", "TRIBUTACAO_ALTERADA_MANUAL", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS",
          "CREDITO_PRESUMIDO_PIS_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE", "BASE_CALCULO_PIS",
          "BASE_CALCULO_COFINS", "VALOR_ISS", "ALIQUOTA_ISS", "BASE_CALCULO_ISS", "BASE_CALCULO_IMPORTACAO",
          "VALOR_IMPOSTO_IMPORTACAO", "DESPESAS_ADUANEIRAS", "IOF", "DESTACA_IPI_BASE_CALCULO_ICMS", "DESCONTO_NOTA",
          "VALOR_ICMS_ST_RETIDO", "IMPRIME_OBS_LIVROS"})
        f(c).setAsFloat(0);
    f("TPVIA_TRANSPORTE_INTERMEDIARIO").setAsFloat(1);
    // Unlike the ICMS and IPI flags this one has no fallback value: without a category it stays
    // null.
    f("CREDITA_DIFERENCIAL_ALIQUOTA")
        .setValue(cat.isEmpty() ? QVariant() : cat.fieldByName(QStringLiteral("CREDITA_DIFERENCIAL_ALIQUOTA")).value());
    f("IMPORT_VALOR_ADICIONAL_RENOV").setAsFloat(0);
    f("IMPORT_TIPO_INTERMEDIADOR").setAsFloat(1);
    for (const char* c :
         {"NAO_CONSIDERA_DESCONTO", "LIBERADO_VALOR_ICMS_NFE1", "LIBERADO_VALOR_IPI_NFE1", "LIBERADO_VALOR_PIS_NFE1",
          "LIBERADO_VALOR_COFINS_NFE1", "LIBERADO_VALOR_ISS1", "LIBERA_RETENCAO_PRINCIPAL", "LIBERA_RETENCAO_ADICIONAL",
          "BASE_DIFERENCIAL_ALIQUOTA", "LIBERA_BASE_DIF_ALIQUOTA", "ICMS_DIFERIDO", "ALIQUOTA_DESONERACAO",
          "VALOR_DESONERACAO", "LIBERA_VALOR_DESONERACAO1", "VALOR_ICMS_DESTACADO_NFE", "ALIQUOTA_ESTADO_ORIGEM",
          "VALOR_DIFERENCIAL_ALIQUOTA"})
        f(c).setAsFloat(0);
    // Compared as trimmed text, so blanks that pad the stored code do not hide a match. An empty
    // country counts as different from "55".
    const QString pais = n.fieldByName(QStringLiteral("CODIGO_PAIS")).asString().trimmed();
    db::Query* config = m_detalhe.Lista->Q_ConfigKorva;
    // The tests run from left to right: the configuration query must exist, be open and have a row
    // before its field is read. A missing configuration therefore gives false.
    const bool iva = config && config->active() && !config->isEmpty() &&
                     config->fieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).asFloat() == 5860;
    if (pais != QLatin1String("55") || iva)
        f("SITUACAO_TRIBUTARIA_IPI").setAsString(QStringLiteral("003"));
    // validaDadosImportacao refuses a null TIPO_DI but accepts 0, so this default lets a new
    // import item pass that rule without a choice by the user.
    if (!cat.isEmpty() && cat.fieldByName(QStringLiteral("IMPORTACAO")).asInteger() == 1)
        f("TIPO_DI").setAsFloat(0);

    // The new item takes over the CFOP and the CST of the item with the highest key, which saves
    // typing on an invoice of similar items. The table is read and not the grid, so a row still
    // waiting unwritten does not count. Where that item has a null, the field is left alone and no
    // older item is searched.
    db::Query ultimo(nullptr, Q_Item_Entrada->session());
    ultimo.setSql(QStringLiteral("SELECT /*PRG #1754*/ CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA"
                                 " FROM KORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
                                 " ORDER BY SEQUENCIAL_ITEM_ENTRADA DESC LIMIT 1"));
    ultimo.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota);
    ultimo.open();
    if (!ultimo.isEmpty()) {
        if (!ultimo.field(0).isNull())
            f("CODIGO_NATUREZA_OPERACAO").setValue(ultimo.field(0).value());
        if (!ultimo.field(1).isNull())
            f("CODIGO_SITUACAO_TRIBUTARIA").setValue(ultimo.field(1).value());
    }
    // Both situations start alike and have to stay so, because BeforePostItemEntrada copies the
    // PIS one over the COFINS one at each post that is checked.
    f("SITUACAO_TRIBUTARIA_PIS").setAsString(QStringLiteral("70"));
    f("SITUACAO_TRIBUTARIA_COFINS").setAsString(QStringLiteral("70"));
    f("PREV_POSSUI_CONTRIBUICAO").setAsFloat(0);
}

// ---- The checks of an item post -----------------------------------------

void TF_Nota_Entrada_Itens::recusa(const QString& texto, bool lote, bool aviso, const QString& aba,
                                   const QString& controle)
{
    // Common way out of a failed check; it does not return. A refusal marked lote becomes an
    // Exception during a batch import, where nobody could answer a dialog. Otherwise the message
    // is shown, the named control gets the focus, and the abort stops the post. The focus has to
    // be set first, because Abort leaves by exception.
    if (lote && ImportacaoNotaEntrada::atual().vImportacaoEmLote)
        throw Exception(textoImportacaoInconsistente());
    if (aviso)
        ui::Dialogs::instance().warning(texto);
    else
        ui::Dialogs::instance().error(texto);
    if (!controle.isEmpty())
        m_item->foca(aba, controle);
    ui::Abort();
}

// Checks the row and completes it in one pass, so the order of the steps matters: later checks
// read what earlier ones set. A refusal leaves by exception and the row stays in its edit state.
// What passes here is written by the after-post handler.
void TF_Nota_Entrada_Itens::Q_Item_EntradaBeforePost(db::Dataset& d)
{
    auto f = [&d](const char* c) -> db::Field& { return d.fieldByName(QLatin1String(c)); };
    db::Field& sel = f("SELECIONADO");
    // Three kinds of post go unchecked: a changed tick, one made under vSelecao, and a row that
    // has no material yet. The after-post handler sorts out the same cases, and keeps a row
    // without material from being written.
    if ((!sel.isNull() && sel.value() != sel.oldValue()) || m_detalhe.vSelecao || f("CODIGO_MATERIAL").isNull())
        return;
    db::Query& n = Nota();
    auto h = [&n](const char* c) -> db::Field& { return n.fieldByName(QLatin1String(c)); };
    const bool lote = ImportacaoNotaEntrada::atual().vImportacaoEmLote;

    // The category is read again at each post, so a change of it in the header counts at once for
    // the next item.
    db::Query cat(nullptr, Q_Item_Entrada->session());
    cat.setSql(QStringLiteral(
        "SELECT /*PRG #1754*/ NVL(ESTOQUE, 0) ESTOQUE, NVL(NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO,"
        " NVL(NOTA_TRANSFERENCIA_ICMS, 0) NOTA_TRANSFERENCIA_ICMS, NVL(IMPORTACAO, 0) IMPORTACAO,"
        " NVL(OBJETO_CUSTO_ITEM_NOTA_ENTRADA, 0) OBJETO_CUSTO_ITEM_NOTA_ENTRADA, NVL(RESSARCIMENTO_ST, 0) RESSARCIMENTO_ST,"
        " NVL(INFORMAR_QTDE_AUX_MOV_ESTOQUE, 0) INFORMAR_QTDE_AUX_MOV_ESTOQUE"
        " FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA = :SEQUENCIAL_CATEGORIA"));
    cat.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).setValue(h("SEQUENCIAL_CATEGORIA").value());
    cat.open();
    // Gives 0 when the header has no category row. Together with the NVL in the query this means
    // an unset flag and a missing category behave alike, as "off".
    auto categoria = [&cat](const char* c) { return cat.isEmpty() ? 0 : cat.fieldByName(QLatin1String(c)).asInteger(); };

    // Stock quantity of a category that moves stock or asks for an order or contract.
    if (f("QUANTIDADE_UND").asFloat() <= 0 &&
        (categoria("ESTOQUE") != 0 || m_detalhe.obriga_ordem_compra != 0 || m_detalhe.contrato_despesa != 0) &&
        categoria("NOTA_COMPLEMENTO") == 0 && categoria("NOTA_TRANSFERENCIA_ICMS") == 0)
        recusa(QStringLiteral("Quantidade de estoque deve ser maior que ZERO!\rVerifique a quantidade de compra ou o "
                              "fator de conversão(Cadastro do Material) da unidade de medida informada!"),
               true, false, QStringLiteral("Valores"), QStringLiteral("QUANTIDADE_CONVERSAO"));

    // The fiscal-code rules hold for country "55" only. ValidaCFOPEntrada is left out during a
    // batch import, while the range of the deferred rate and the other fiscal codes are checked
    // there too.
    if (h("CODIGO_PAIS").asString().trimmed() == QLatin1String("55")) {
        if (!lote && !m_item->ValidaCFOPEntrada())
            ui::Abort();
        const double diferido = f("ICMS_DIFERIDO").asFloat();
        // Both ends are allowed: 0 and 100 pass, 100.5 and -1 do not. It is written out instead of
        // using recusa because this dialog carries a title of its own.
        if (diferido > 100 || diferido < 0) {
            const QString texto =
                diferido > 100
                    ? QStringLiteral("Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor "
                                     "verifique!")
                    : QStringLiteral("Atenção! O Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por "
                                     "favor verifique!");
            if (lote)
                throw Exception(textoImportacaoInconsistente());
            ui::Dialogs::instance().error(texto, QStringLiteral("Atenção"));
            ui::Abort();
        }
        if (!m_item->validaCodigosFiscais())
            ui::Abort();
    }
    if (!m_item->validaSomaParcelaCIAPBem())
        ui::Abort();
    // An item being edited updates the data of its assets, a new one generates them. This comes
    // after the check of the CIAP instalments, so nothing is generated from a split that was
    // refused.
    if (d.state() == db::DatasetState::Edit)
        m_item->atualizaDadosBemPatrimonio();
    else
        m_item->GerarBem();
    // A blank state passes here. For an import category validaDadosImportacao refuses it further
    // down.
    if (f("UF_DESEMBARACO").asString() == QLatin1String("EX"))
        recusa(QStringLiteral("UF do desembaraço deve ser diferente de EX!"), true, true, QStringLiteral("Importação"),
               QStringLiteral("UF_DESEMBARACO"));
    // Has to run before the checks that read its result: the unit cost it works out is tested for
    // a negative value below, and a cost from before the edit would be judged instead.
    m_item->Valor_Unitario();
    m_item->verifica_situacao();
    // The cost shares matter only where the category distributes per item or the item is applied
    // directly. The call stands last because it can open dialogs, and && keeps it from running in
    // the other cases.
    if ((categoria("OBJETO_CUSTO_ITEM_NOTA_ENTRADA") == 1 || f("APLICACAO_DIRETA").asInteger() == 1) &&
        !Verifica_RateioItem())
        ui::Abort();
    // The asset the item is aggregated to, by its code.
    if (f("CODIGO_AGREGADO").isNull()) {
        // With no code typed, both the description and the id are emptied, so that neither keeps
        // the asset chosen earlier.
        f("DESC_AGREGADO").setAsString(QString());
        f("ID_AGREGADO").clear();
    } else {
        db::Query bem(nullptr, Q_Item_Entrada->session());
        bem.setSql(QStringLiteral("SELECT /*PRG #1754*/ B.ID_BEM, B.DESCRICAO FROM KORVA_FIS.BEM B"
                                  " WHERE B.CODIGO_BEM = :CODIGO_BEM"));
        bem.paramByName(QStringLiteral("CODIGO_BEM")).setValue(f("CODIGO_AGREGADO").value());
        bem.open();
        if (!bem.isEmpty()) {
            f("DESC_AGREGADO").setValue(bem.fieldByName(QStringLiteral("DESCRICAO")).value());
            f("ID_AGREGADO").setValue(bem.fieldByName(QStringLiteral("ID_BEM")).value());
        }
    }
    if (categoria("IMPORTACAO") == 1)
        validaDadosImportacao();
    if (f("VALOR_UNITARIO").asFloat() < 0)
        recusa(QStringLiteral("O Custo Médio Unitário não pode ficar negativo!  Por favor, verifique se o o valor de "
                              "desconto do item não está maior que o Total de Produtos/Serviços!"),
               true, true);
    BeforePostItemEntrada();

    // Reset at every post, because the box check below reads it even when no bulletin is asked
    // for; the value of the item posted before would otherwise decide for this one.
    m_detalhe.quebraPeso = 0;
    if (m_detalhe.solicita_boletim_ocorrencia == 1) {
        // Three outcomes: no value when the material is not in the invoice's bulletin, 0 when it
        // is there but the return reason is no weight loss, and the reason's flag otherwise. The
        // LEFT JOIN keeps a bulletin without a reason, which NVL reads as 0. With several rows for
        // one material the lowest bulletin item id decides.
        const QVariant quebra = db::firstValue(sessao(), 
            QStringLiteral("SELECT /*PRG #1754*/ NVL(M.QUEBRA_PESO, 0)"
                           "  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B"
                           "  JOIN KORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = "
                           "B.ID_BOLETIM_OCORRENCIA_DEV"
                           "  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO"
                           "  LEFT JOIN KORVA_VEN.MOTIVO_DEVOLUCAO_VENDA M"
                           "    ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA"
                           " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :P0 AND P.CODIGO_MATERIAL = :P1"
                           " ORDER BY BI.ID_BOLETIM_OCORRENCIA_DEV_ITEM LIMIT 1"),
            {{"P0", h("SEQUENCIAL_NOTA_ENTRADA").value()}, {"P1", f("CODIGO_MATERIAL").value()}});
        // Only isValid() separates a missing row from a flag of 0, so it is tested before nulo0
        // makes the two look the same.
        if (!quebra.isValid())
            recusa(QStringLiteral("O Material deverá pertencer ao Boletim de Ocorrência selecionado! "), true);
        m_detalhe.quebraPeso = int(nulo0(quebra));
    }

    // Without CIAP the original value is zeroed. Operations "A" and "R" take the base value as the
    // original, while "T" needs it typed. Under "T" with 36 instalments, a base of 1000 against an
    // original of 1000 is refused and an original of 1200 passes; with 48 instalments the two are
    // not compared.
    if (f("GERAR_CIAP_BEM").asInteger() != 1) {
        f("VALOR_ORIGINAL_CIAP_BEM").setAsFloat(0);
    } else if (m_item->controle_patrimonial() == 1) {
        const QString operacao = m_item->vOperacaoControlePatrimonial();
        if (operacao == QLatin1String("A") || operacao == QLatin1String("R")) {
            f("VALOR_ORIGINAL_CIAP_BEM").setValue(f("VALOR_BASE_CIAP_BEM").value());
        } else if (operacao == QLatin1String("T")) {
            if (f("VALOR_ORIGINAL_CIAP_BEM").asFloat() == 0)
                recusa(QStringLiteral("Por Favor Informe o Valor Original do CIAP!"), true);
            if (f("NUMERO_PARCELA_CIAP_BEM").asFloat() < 48 &&
                f("VALOR_BASE_CIAP_BEM").asFloat() >= f("VALOR_ORIGINAL_CIAP_BEM").asFloat()) {
                // Emptied before the refusal, so the next attempt runs into the check for 0 above
                // and asks for the value again.
                f("VALOR_ORIGINAL_CIAP_BEM").setAsFloat(0);
                recusa(QStringLiteral("O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap, pois a "
                                      "Quantidade de Parcelas é menor que 48. Por Favor Verifique!"),
                       true);
            }
        }
    }

    // Only null is refused; a typed 0 is taken as an answer. The first empty field ends the check.
    if (f("IMPRIME_OBS_LIVROS").asInteger() == 1)
        for (const char* c : {"IMPRIME_OBS_CST_ICMS_NOTA", "IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO",
                              "IMPRIME_OBS_BASE_CALCULO_ICMS", "IMPRIME_OBS_VALOR_ICMS"})
            if (f(c).isNull())
                recusa(QStringLiteral("Após marcar a opção \"Imprime na OBS. dos Livros\" é obrigatório preencher os "
                                      "campos referente ao ICMS da nota do fornecedor!"),
                       false);

    // Where the stock's auxiliary quantity is typed, boxes are asked only of an
    // invoice whose bulletin items return order lines shipped loose ("L").
    bool caixas = m_detalhe.quebraPeso == 0 && m_detalhe.utilizaQuantidadeCaixa == 1;
    // The category's flag counts only under billing method METODO_M. Under another method it is 0
    // and the query below is not made.
    const int informaQuantidadeAuxiliar =
        m_detalhe.Lista->vCalculoFaturamento == QLatin1String("METODO_M") ? categoria("INFORMAR_QTDE_AUX_MOV_ESTOQUE") : 0;
    // This can only turn the demand for boxes off, never on. The bulletin is joined to its order
    // lines, and a single line shipped in mode 'L' is enough to keep the demand for the whole
    // invoice.
    if (caixas && informaQuantidadeAuxiliar == 1)
        caixas = db::firstValue(sessao(), QStringLiteral("SELECT /*PRG #1754*/ 1"
                                      "  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B"
                                      "  JOIN KORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI"
                                      "    ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV"
                                      "  JOIN KORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO"
                                      "   AND IP.SEQUENCIAL_ITEM_PEDIDO = BI.SEQUENCIAL_ITEM_PEDIDO"
                                      " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :P0 AND IP.MODO_EMBARQUE = 'L' LIMIT 1"),
                       {{"P0", h("SEQUENCIAL_NOTA_ENTRADA").value()}})
                     .isValid();
    if (caixas && f("QUANTIDADE_CAIXA").asFloat() <= 0)
        recusa(m_detalhe.solicita_boletim_ocorrencia == 1
                   ? QStringLiteral("Não é permitido informar \"Quantidade Caixas / Peças\" igual a zero se o Motivo "
                                    "da Devolução informado neste Item do B.O. não estiver configurado como Quebra de "
                                    "Peso! ")
                   : QStringLiteral("A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!"),
               false);

    // An empty name means ValidaAlmoxarifado has already told the user why, so the post just
    // aborts. Otherwise the name is kept in the row beside its code.
    const QString almoxarifado =
        ValidaAlmoxarifado(f("CODIGO_ALMOXARIFADO").asFloat(), h("CODIGO_EMPRESA").asFloat(), f("CODIGO_MATERIAL").asFloat());
    if (almoxarifado.isEmpty())
        ui::Abort();
    f("NOME_ALMOXARIFADO").setAsString(almoxarifado);

    // The type is compared by its caption, so both literals have to match the item screen's
    // entries letter for letter. An empty type means no intermediary and passes.
    const QString intermediador = m_item->tipoIntermediador();
    if ((intermediador == QStringLiteral("Importação por conta e ordem") ||
         intermediador == QStringLiteral("Importação por encomenda")) &&
        f("IMPORT_ID_ENTIDADE_INTER").isNull())
        recusa(QStringLiteral("Campo Intermediador não informado.(Aba Importação / Intermediador) \rPor favor, "
                              "verifique!"),
               false, true, QStringLiteral("Importação"), QStringLiteral("IMPORT_ID_ENTIDADE_INTER"));

    // In a category that tracks returns of remittances the outgoing invoice is required, with null
    // and 0 both counted as missing. In other categories the key is cleared, so a link made under
    // an earlier category is not stored.
    if (m_detalhe.vRealizaApontamentoRetornoNotaRemessa == 1) {
        if (nulo0(f("SEQUENCIAL_NOTA_SAIDA").value()) == 0)
            recusa(QStringLiteral("Operação não permitida! A Categoria Nota Entrada está configurada para Realizar "
                                  "apontamento de Retorno por Nota de Remessa, portanto, torna-se obrigatório o "
                                  "preenchimento da Nota Remessa!"),
                   false, false, QStringLiteral("Valores"), QStringLiteral("NOTA_REMESSA"));
    } else {
        f("SEQUENCIAL_NOTA_SAIDA").clear();
    }

    // The operation is derived only when the CFOP changed and the operation itself was left as it
    // was, so one typed in the same edit wins. nulo0 makes null and 0 equal, which keeps a field
    // going from null to 0 from counting as a change.
    db::Field& cfop = f("CODIGO_NATUREZA_OPERACAO");
    db::Field& dief = f("OPERACAO_ST_DIEF");
    if (nulo0(cfop.value()) != nulo0(cfop.oldValue()) && nulo0(dief.value()) == nulo0(dief.oldValue()))
        dief.setValue(OperacaoSTDief(QStringLiteral("'DE','FE'"), cfop.asFloat(),
                                     f("VALOR_ICMS_ST").asFloat() + f("VALOR_ICMS_ST_RETIDO").asFloat()));

    if (!f("CODIGO_SITUACAO_TRIBUTARIA").isNull()) {
        // An unknown CST gives no row and is refused. A known one without a reduction type gives 0
        // and passes. A type above 0 then asks for a reduction rate in the item.
        const QVariant reducao = db::firstValue(sessao(), QStringLiteral("SELECT /*PRG #1754*/ NVL(CODIGO_TIPO_REDUCAO, 0)"
                                                      " FROM KORVA_FIS.SITUACAO_TRIBUTARIA"
                                                      " WHERE CODIGO_SITUACAO_TRIBUTARIA = :P0"),
                                       {{"P0", f("CODIGO_SITUACAO_TRIBUTARIA").asString()}});
        if (!reducao.isValid())
            recusa(QStringLiteral("Código Situação Tributária ICMS inválido!"), true);
        if (nulo0(reducao) > 0 && f("REDUCAO_ICMS").asFloat() == 0)
            recusa(QStringLiteral("Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário "
                                  "informar a Aliquota de Redução."),
                   true, false, QStringLiteral("ICMS"), QStringLiteral("REDUCAO_ICMS"));
    }

    if (h("FORMA_CALCULO_DIFAL").asString() == QLatin1String("D") && f("DIFERENCIAL_ALIQUOTA").asFloat() > 0 &&
        f("ALIQUOTA_ICMS_INTERNO").asFloat() <= 0)
        recusa(QStringLiteral("Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna "
                              "referente ao Diferencial de Alíquota."),
               true, false, QStringLiteral("DIFAL"), QStringLiteral("ALIQUOTA_ICMS_INTERNO"));
}

// Sets the stock quantity, compares the validity lots, settles the ICMS ST fields and works out
// the credit rates on the query's current row. It is called from the before-post handler, so the
// row is still open for changes and what is set here goes out with the same post.
void TF_Nota_Entrada_Itens::BeforePostItemEntrada()
{
    db::Dataset& d = *Q_Item_Entrada;
    auto f = [&d](const char* c) -> db::Field& { return d.fieldByName(QLatin1String(c)); };
    const double convertida = nulo0(db::firstValue(sessao(), 
        QStringLiteral("SELECT /*PRG #1754*/ KORVA_MAT.PKG_CONTA_CORRENTE_ESTOQUE__QUANTIDADE_CONVERTIDA(:MATERIAL,"
                       ":QUANTIDADE,:UNIDADE) QTDE FROM DUAL"),
        {{"MATERIAL", f("CODIGO_MATERIAL").value()}, {"QUANTIDADE", f("QUANTIDADE_UND").value()}, {"UNIDADE", f("UNIDADE_ENTRADA").value()}}));
    // A positive result of the server's conversion is stored, so 10 units that convert to 120 give
    // 120. A result of 0, a negative one or none at all falls back to the quantity typed for the
    // purchase.
    f("QUANTIDADE").setValue(convertida > 0 ? QVariant(convertida) : f("QUANTIDADE_CONVERSAO").value());

    // The lots are compared only while an existing item is edited and the item screen is not in
    // its adding mode; a new item is not held up by them.
    if (f("UTILIZA_LOTE_VALIDADE").asString() == QLatin1String("S") && d.state() == db::DatasetState::Edit &&
        !m_item->ClickAdiciona()) {
        const double lotes = nulo0(db::firstValue(sessao(), QStringLiteral("SELECT /*PRG #1754*/ NVL(SUM(QUANTIDADE), 0)"
                                                        " FROM KORVA_MAT.LOTE_VALIDADE WHERE SEQUENCIAL_ITEM_ENTRADA = :P0"),
                                         {{"P0", f("SEQUENCIAL_ITEM_ENTRADA").value()}}));
        // An exact comparison: a quantity of 10 passes with lots of 4 and 6 and fails with 4 and
        // 5. With no lots the sum is 0, so an item with a quantity above 0 fails as well.
        if (lotes != f("QUANTIDADE_UND").asFloat()) {
            ImportacaoNotaEntrada& imp = ImportacaoNotaEntrada::atual();
            if (imp.vImportandoReduvIZo) {
                imp.errosRegistrados << textoImportacaoInconsistente();
            } else {
                ui::Dialogs::instance().error(QStringLiteral("Quantidade da Nota divergente da Quantidade do Lote!"));
                ui::Abort();
            }
        }
    }

    // The ST rules below are left out only for a category of ST reimbursement. A header without a
    // category reads as 0 and is checked.
    if (nulo0(db::firstValue(sessao(), QStringLiteral("SELECT /*PRG #1754*/ NVL(RESSARCIMENTO_ST, 0) FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA"
                                   " WHERE SEQUENCIAL_CATEGORIA = :P0"),
                    {{"P0", Nota().fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).value()}})) == 0) {
        // Decides which group of fields the item may fill. With substitution the ST base, rate and
        // value are required and the retained format, base and rates are emptied. Without it the
        // ST base and rates are zeroed and the retained fields follow the format chosen.
        const bool substituicao =
            nulo0(db::firstValue(sessao(), QStringLiteral("SELECT /*PRG #1754*/ SUBSTITUICAO_TRIBUTARIA FROM KORVA_FIS.SITUACAO_TRIBUTARIA"
                                       " WHERE CODIGO_SITUACAO_TRIBUTARIA = :P0"),
                        {{"P0", f("CODIGO_SITUACAO_TRIBUTARIA").asString()}})) == 1;
        // Leaves by exception like recusa, so the tests run one after the other and only the first
        // failure is shown, with the focus on its control.
        auto recusaSt = [this](const QString& texto, const char* controle) {
            ui::Dialogs::instance().error(texto);
            m_item->foca(QStringLiteral("TSICMSST"), QLatin1String(controle));
            ui::Abort();
        };
        if (substituicao) {
            if (f("BASE_CALCULO_ICMS_ST").asFloat() == 0)
                recusaSt(QStringLiteral("Informe Base Calculo ICMS ST "), "DbEdtBaseCalculoAproveitamentoICMSST");
            if (f("ALIQUOTA_ICMS_ST").asFloat() == 0)
                recusaSt(QStringLiteral("Informe Aliquota ICMS ST "), "DbEdtAliquotaAproveitamentoICMSST");
            if (f("VALOR_ICMS_ST").asFloat() == 0)
                recusaSt(QStringLiteral("Informe Valor ICMS ST "), "DbEdtValorAproveitamentoICMSST");
            f("FORMATO_ICMS_ST_RETIDO").clear();
            for (const char* c : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
                f(c).setAsFloat(0);
        } else {
            for (const char* c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"})
                f(c).setAsFloat(0);
            // A null format reads as 0, that is, none chosen. A VALOR_ICMS_ST of 50 with no format
            // is refused; with format 1 it stays and a retained value is required; with format 2
            // it is zeroed and the retained base, rate and value are all required.
            const double formato = nulo0(f("FORMATO_ICMS_ST_RETIDO").value());
            if (formato == 2 || f("VALOR_ICMS_ST").isNull())
                f("VALOR_ICMS_ST").setAsFloat(0);
            if (f("VALOR_ICMS_ST").asFloat() > 0 && formato != 1 && formato != 2)
                recusaSt(QStringLiteral("Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS "
                                        "ST, é Obrigatório Informar o Formato!"),
                         "DBLCBFormatoICMSST");
            if (formato == 2 &&
                (f("BASE_CALCULO_ICMS_ST_RETIDO").asFloat() == 0 || f("ALIQUOTA_ICMS_ST_RETIDO").asFloat() == 0))
                recusaSt(QStringLiteral("Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no "
                                        "Momento da Entrada no Estabecimento, é Obrigatório Informar Base de Calculo, "
                                        "Aliquota e Valor!"),
                         "DBLCBFormatoICMSST");
            if ((formato == 1 || formato == 2) && f("VALOR_ICMS_ST_RETIDO").asFloat() == 0)
                recusaSt(QStringLiteral("Quando ICMS ST Sem Aproveitamento de Crédito e for informado o Formato, é "
                                        "Obrigatório Informar o valor de ICMS ST!"),
                         "DBLCBFormatoICMSST");
        }
    }

    // The COFINS situation always follows the PIS one, so a change made to COFINS alone does not
    // outlast the post.
    f("SITUACAO_TRIBUTARIA_COFINS").setValue(f("SITUACAO_TRIBUTARIA_PIS").value());
    // The credit rates, in percent, of what the item credits.
    f("ALIQUOTA_PIS").setAsFloat(f("CREDITA_PIS").asInteger() == 1 ? 100 * m_item->BuscaAliquotaPisCofins(3) : 0);
    // BuscaAliquotaPisCofins returns a fraction, so 0.076 is stored as 7.6. An item that does not
    // credit the tax gets 0 and the rate is not looked up.
    f("ALIQUOTA_COFINS").setAsFloat(f("CREDITA_COFINS").asInteger() == 1 ? 100 * m_item->BuscaAliquotaPisCofins(4) : 0);
    // The COFINS base follows the PIS base only while no ICMS is highlighted in the NFe; with such
    // a value the base already in the item is kept.
    if (f("VALOR_ICMS_DESTACADO_NFE").asFloat() == 0)
        f("BASE_CALCULO_COFINS").setValue(f("BASE_CALCULO_PIS").value());
}

// The item's cost-object shares against its value (to the cent, as texts)
// and its maintenance orders against its quantity.
bool TF_Nota_Entrada_Itens::Verifica_RateioItem()
{
    // A true result lets the post go on. A difference in value only warns; the one case that
    // refuses is the quantity of the maintenance orders at the end.
    db::Dataset& d = *Q_Item_Entrada;
    auto f = [&d](const char* c) { return d.fieldByName(QLatin1String(c)).asFloat(); };
    db::Query& n = Nota();
    // A column the header query does not read counts as 0, where fieldByName would insist on
    // finding it.
    auto h = [&n](const char* c) {
        db::Field* campo = n.findField(QLatin1String(c));
        return campo ? campo->asFloat() : 0.0;
    };
    // The shares are stored per invoice, material and warehouse, so these three select them and
    // not the item's key. An aggregate without GROUP BY always gives one row, which is why no test
    // for an empty result follows.
    db::Query q(nullptr, Q_Item_Entrada->session());
    q.setSql(QStringLiteral("SELECT /*PRG #1754*/ NVL(SUM(VALOR), 0) VALOR,"
                            " SUM(NVL(QUANTIDADE_OS_MANUTENCAO, 0)) QUANTIDADE, COUNT(*) LINHAS"
                            " FROM KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
                            " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO"
                            " AND SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"));
    q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(d.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
    q.paramByName(QStringLiteral("CODIGO_ALMOXARIFADO"))
        .setValue(d.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value());
    q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    q.open();
    // One mask serves both sides, so amounts that differ by less than the rounding read alike:
    // shares adding up to 99.999999 and an item of 100 give the same text.
    const QString mascara = QStringLiteral("##,###,###,##0.00");
    const QString distribuido = db::formatFloat(mascara, q.fieldByName(QStringLiteral("VALOR")).asFloat());
    ui::Dialogs& dlg = ui::Dialogs::instance();
    // An item without merchandise value has nothing to distribute, so a warning comes only when
    // share rows exist all the same.
    if (f("VALOR_MERCADORIA") == 0) {
        if (q.fieldByName(QStringLiteral("LINHAS")).asInteger() > 0)
            dlg.warning(QStringLiteral("O total do rateio custo ( %1 ) não confere com o \r\nvalor da nota ( 0,00 ) !")
                            .arg(distribuido));
        return true;
    }
    // Builds the value the shares should add up to. With a total of 1000, a discount share of 50,
    // freight of 30, expenses of 20 and a retained ST of 40, it is 1000 - 50 + 30 + 20 + 40 =
    // 1040. The discount counts only if the header has one and a positive base, and the retained
    // ST only when VALOR_ICMS_ST is not above 0.
    double valorItem = f("VALOR_TOTAL");
    if (h("DESCONTOS") > 0 && h("TOTAL_PRODUTOS") + h("VALOR_SERVICO") > 0)
        valorItem -= f("DESCONTO_NOTA");
    valorItem += f("VALOR_FRETE") + f("DESPESAS_ACESSORIAS");
    if (!(f("VALOR_ICMS_ST") > 0))
        valorItem += f("VALOR_ICMS_ST_RETIDO");
    // A VALOR_TOTAL of 0 gives an empty text, which never equals a formatted amount, so this case
    // always ends in the warning.
    const QString item = f("VALOR_TOTAL") == 0 ? QString() : db::formatFloat(mascara, valorItem);
    if (item != distribuido) {
        // No interactive mapping screen exists yet that would take the refusal.
        dlg.warning(QStringLiteral("O total do rateio custo ( %1 ) não confere com o \r\nvalor da nota ( %2 ) !")
                        .arg(distribuido, item));
        return true;
    }
    const double ordens = q.fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
    // The header carries the category's demand when its query reads it.
    const double exigeOs =
        n.findField(QStringLiteral("EXIGE_OS_MNT_APLICACAO_DIRETA"))
            ? h("EXIGE_OS_MNT_APLICACAO_DIRETA")
            : nulo0(db::firstValue(sessao(), QStringLiteral("SELECT /*PRG #1754*/ EXIGE_OS_MNT_APLICACAO_DIRETA"
                                         " FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA = :P0"),
                          {{"P0", n.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).value()}}));
    // Passes when the quantities agree, when the category asks for no maintenance order, or when
    // the invoice's SITUACAO is "F". Orders for 8 against an item of 10 are thus refused only when
    // exigeOs is 1 on an invoice in another situation.
    if (f("QUANTIDADE_CONVERSAO") == ordens || exigeOs != 1 ||
        n.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("F"))
        return true;
    dlg.error(QStringLiteral("A quantidade ( %1 ) da ordem de serviço na distribuição não confere com a \r\n"
                             "quantidade do item ( %2 ) ! Por Favor verifique!")
                  .arg(numero(ordens), numero(f("QUANTIDADE_CONVERSAO"))));
    return false;
}

// Returns the warehouse's description, or an empty text after telling the user why it was refused;
// the before-post handler relies on that convention. The warehouse needs a stock row for this
// company and this material, and that row must be active. The two failures have different
// messages.
QString TF_Nota_Entrada_Itens::ValidaAlmoxarifado(double codigo_almoxarifado, double codigo_empresa,
                                                  double codigo_material)
{
    db::Query q(nullptr, Q_Item_Entrada->session());
    q.setSql(QStringLiteral("SELECT /*PRG #1754*/ A.DESCRICAO NOME, A.CODIGO_ALMOXARIFADO, E.ATIVO"
                            "  FROM KORVA_MAT.V_ALMOXARIFADO A, KORVA_MAT.ESTOQUE E"
                            " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA"
                            "   AND A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO"
                            "   AND E.CODIGO_MATERIAL = :CODIGO_MATERIAL"
                            "   AND A.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO"));
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(codigo_empresa);
    q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(codigo_material);
    q.paramByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setValue(codigo_almoxarifado);
    q.open();
    if (q.isEmpty()) {
        ui::Dialogs::instance().error(QStringLiteral("ATENÇÃO: O almoxarifado %1 não pertence a empresa %2, ou não "
                                                     "pertence ao material %3! Por favor, verifique! ")
                                          .arg(numero(codigo_almoxarifado), numero(codigo_empresa),
                                               numero(codigo_material)));
        return {};
    }
    if (q.fieldByName(QStringLiteral("ATIVO")).asInteger() == 0) {
        ui::Dialogs::instance().error(QStringLiteral("Operação não permitida! Almoxarifado %1 desativado para o "
                                                     "Material %2! Verifique o cadastro de Materiais!")
                                          .arg(numero(codigo_almoxarifado), numero(codigo_material)));
        return {};
    }
    return q.fieldByName(QStringLiteral("NOME")).asString();
}

// Walks the rules in the order of the table and stops at the first one not met, so the user is led
// to one control at a time. It runs only for categories marked as import, from the before-post
// handler.
void TF_Nota_Entrada_Itens::validaDadosImportacao()
{
    db::Dataset& d = *Q_Item_Entrada;
    struct Regra {
        const char* campo;
        // True where 0 counts as missing. A new item starts with 0 in BASE_CALCULO_IMPORTACAO,
        // DESPESAS_ADUANEIRAS and IOF; the first is refused until it is filled in, while the other
        // two pass with 0 and fail only when emptied.
        bool zeroRecusa;
        const char* texto;
        const char* aba;
        const char* controle;
    };
    static const Regra regras[] = {
        {"TIPO_DI", false, "Para nota de importação é necessário informar o Tipo DI!", "Declaração de Importação",
         "cxDBRadioGroup2"},
        {"NUMERO_DI", false, "Para nota de importação é necessário informar o Número DI!", "Declaração de Importação",
         "DBEdit62"},
        {"DATA_REGISTRO_DI", false, "Para nota de importação é necessário informar a Data Registro DI!",
         "Declaração de Importação", "cxDBDateEdit1"},
        {"ID_ENTIDADE_EXPORTADOR", false, "Código do exportador incorreto ou não informado!",
         "Declaração de Importação", "DBEdtExportador"},
        {"UF_DESEMBARACO", false, "Para nota de importação é necessário informar a UF Desembaraço!",
         "Declaração de Importação", "DBEdit66"},
        {"LOCAL_DESEMBARACO", false, "Para nota de importação é necessário informar o Local Desembaraço!",
         "Declaração de Importação", "DBEdit67"},
        {"DATA_DESEMBARACO", false, "Para nota de importação é necessário informar a Data Desembaraco!",
         "Declaração de Importação", "cxDBDateEdit2"},
        {"BASE_CALCULO_IMPORTACAO", true,
         "Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!", "Valores",
         "DBEdit26"},
        {"DESPESAS_ADUANEIRAS", false, "Para nota de importação é necessário informar o valor de despesas aduaneiras!",
         "Valores", "DBEdit36"},
        {"IOF", false,
         "Para nota de importação é necessário informar o imposto sobre operações financeiras (IOF)!", "Valores",
         "DBEdit64"},
    };
    for (const Regra& r : regras) {
        db::Field& c = d.fieldByName(QLatin1String(r.campo));
        // Empty text is tested beside null, because a cleared text field can hold "" instead of
        // null. The comparison with 0 is made only for rules that ask for it.
        if (c.isNull() || c.asString().isEmpty() || (r.zeroRecusa && c.asFloat() == 0)) {
            ui::Dialogs::instance().warning(QString::fromUtf8(r.texto));
            // The tab is given as a path, such as "Importação/Valores", because the rule names
            // only the sub-tab. The focus is set before the abort, which leaves by exception.
            m_item->foca(QStringLiteral("Importação/%1").arg(QString::fromUtf8(r.aba)), QLatin1String(r.controle));
            ui::Abort();
        }
    }
}

// ---- After a post: the row, the header's values, the tax rows -----------

void TF_Nota_Entrada_Itens::Q_Item_EntradaAfterPost(db::Dataset& d)
{
    auto f = [&d](const char* c) -> db::Field& { return d.fieldByName(QLatin1String(c)); };
    db::Field& sel = f("SELECIONADO");
    // The same test as in the before-post handler, apart from the material, so a post that went
    // unchecked starts no recalculation either.
    if ((!sel.isNull() && sel.value() != sel.oldValue()) || m_detalhe.vSelecao) {
        // A tick is no change of the item: it leaves nothing to write, unless
        // an item posted without value waits in the log.
        if (!m_naoGravado)
            Q_Item_Entrada->commitUpdates();
        return;
    }
    // An item without material, price or merchandise value is not written. It waits in the update
    // log under m_naoGravado and goes out with the applyUpdates of a later complete post, unless
    // abre reloads the rows first.
    if (f("CODIGO_MATERIAL").isNull() || f("VALOR_UNITARIO_ITEM").asFloat() <= 0 ||
        f("VALOR_MERCADORIA").asFloat() <= 0) {
        m_naoGravado = true;
        return;
    }
    // First written, then cleared from the log: if the write throws, the log still holds the row.
    // The sums below read the table, so they would miss this item if they ran any earlier.
    Q_Item_Entrada->applyUpdates();
    Q_Item_Entrada->commitUpdates();
    m_naoGravado = false;
    if (descontoBloqueado())
        m_item->configurarCampoDesconto(QStringLiteral("S"));
    // The header is brought up to date on both sides of the tax generation: before it, so that the
    // generation meets a header that already includes this item, and after it, to take up what it
    // may have changed in the items. PesoNota comes first so that its fields go out with the same
    // Grava.
    PesoNota();
    AtualizaValorNota();
    geraTributacao();
    AtualizaValorNota();
}

// The first item decides: a taxed IPI, else a taxed or substituted ICMS,
// else a taxed PIS/COFINS not at rate zero (a situation not registered counts
// as taxed). A refused post stops at that item; those before keep theirs.
void TF_Nota_Entrada_Itens::atualizaDadosCustoMedioUnitario()
{
    abre();
    if (Q_Item_Entrada->isEmpty())
        return;
    auto f = [this](const char* c) -> db::Field& { return Q_Item_Entrada->fieldByName(QLatin1String(c)); };
    // The row's two columns (the second null when there is one), none without a row.
    const auto linha = [](const QString& sql, const QVariant& codigo) {
        db::Query q;
        q.setSql(sql);
        // Set by position, because the statements passed in name their single parameter
        // differently.
        q.params()[0].setValue(codigo);
        q.open();
        if (q.isEmpty())
            return QVariantList{};
        const QList<db::Field*> c = q.fields();
        return QVariantList{c[0]->value(), c.size() > 1 ? c[1]->value() : QVariant()};
    };
    bool recalcula = false;
    const QVariantList ipi = linha(QStringLiteral("SELECT CODIGO_TIPO_TRIBUTACAO FROM KORVA_FIS.SITUACAO_TRIBUTARIA_IPI"
                                                  " WHERE CODIGO_SITUACAO_IPI = :CODIGO_SITUACAO_IPI"),
                                   f("SITUACAO_TRIBUTARIA_IPI").value());
    // The three lookups are nested, so the ICMS is read only when the IPI did not decide, and
    // PIS/COFINS only when neither did.
    if (ipi.isEmpty() || ipi[0].toDouble() == 1) {
        recalcula = true;
    } else {
        const QVariantList icms =
            linha(QStringLiteral("SELECT /*PRG #1754*/ CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA"
                                 "  FROM KORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO"),
                  f("CODIGO_SITUACAO_TRIBUTARIA").value());
        if (icms.isEmpty() || icms[0].toDouble() == 1 || icms[1].toDouble() == 1) {
            recalcula = true;
        } else {
            const QVariantList pis = linha(
                QStringLiteral("SELECT /*PRG #1754*/ CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO"
                               "  FROM KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO"),
                f("SITUACAO_TRIBUTARIA_PIS").value());
            // For example, an IPI of type 2, an ICMS of type 2 without substitution and a PIS row
            // of (1, 1) leave recalcula false, as the PIS is taxed at rate zero. A PIS row of (1,
            // 0) makes it true.
            recalcula = pis.isEmpty() || (pis[0].toDouble() == 1 && pis[1].toDouble() != 1);
        }
    }
    if (!recalcula)
        return;
    abre();
    // Switched off for the mass post below; otherwise the before-post handler would look for each
    // material in an occurrence bulletin and refuse the items not found there.
    m_detalhe.solicita_boletim_ocorrencia = 0;
    // Each post fires the same handlers as one made by the user, so every item is checked, written
    // on its own and followed by new totals and tax rows. The edit comes before Valor_Unitario,
    // which changes the row.
    for (Q_Item_Entrada->first(); !Q_Item_Entrada->eof(); Q_Item_Entrada->next()) {
        Q_Item_Entrada->edit();
        m_item->Valor_Unitario();
        Q_Item_Entrada->post();
    }
}

// The header's discount edit (DBEdit8) greyed: the items' discounts make it.
bool TF_Nota_Entrada_Itens::descontoBloqueado() const
{
    // Found by the object name that montaTotais gives it; without such a widget the discount
    // counts as free. isEnabled is also false while a parent is disabled, so a greyed bottom panel
    // blocks it too.
    auto* desconto = m_detalhe.findChild<QWidget*>(QStringLiteral("DBEdit8"));
    return desconto && !desconto->isEnabled();
}

// The automatic rows go and come back together: a failed generation keeps
// the previous ones.
void TF_Nota_Entrada_Itens::geraTributacao()
{
    // Gets only the session and the invoice's key, so the items must have been applied to the
    // database before this is called.
    TF_Nota_Entrada_Impostos::SubstituiTributacaoAutomatica(
        Q_Item_Entrada->session(), Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
}

// Sums the header's own fields and rounds to the cent. Products 1000, discounts 50, freight 30,
// expenses 20, IPI 100 and ST 40, with no service, give 1140. The import tax is not part of the
// total. The header must already be in an edit state, which AtualizaValorNota sees to.
void TF_Nota_Entrada_Itens::valorTotalNota()
{
    db::Query& n = Nota();
    auto h = [&n](const char* c) { return n.fieldByName(QLatin1String(c)).asFloat(); };
    n.fieldByName(QStringLiteral("VALOR_TOTAL"))
        .setAsFloat(ArredondaDecimal(h("TOTAL_PRODUTOS") - h("DESCONTOS") + h("FRETE") + h("DESPESAS_ACESSORIAS") +
                                  h("VALOR_IPI") + h("SUBSTITUICAO_ICMS") + h("VALOR_SERVICO"),
                              2));
}

// Takes ST, freight and import tax from the stored items and not from the grid, so only applied
// rows count, and an invoice left without items gets 0 in all three. The sums have to be in the
// header before valorTotalNota adds them up, and Grava comes last.
void TF_Nota_Entrada_Itens::AtualizaValorNota()
{
    db::Query q(nullptr, Q_Item_Entrada->session());
    q.setSql(QStringLiteral("SELECT /*PRG #1754*/ NVL(SUM(VALOR_ICMS_ST), 0) ST, NVL(SUM(VALOR_FRETE), 0) FRETE,"
                            " NVL(SUM(VALOR_IMPOSTO_IMPORTACAO), 0) II FROM KORVA_MAT.ITEM_ENTRADA"
                            " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"));
    db::Query& n = Nota();
    q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    q.open();
    // Joins an edit that is already under way, so that values typed in the header and not yet
    // posted are kept.
    if (n.state() != db::DatasetState::Edit && n.state() != db::DatasetState::Insert)
        n.edit();
    n.fieldByName(QStringLiteral("SUBSTITUICAO_ICMS")).setValue(q.field(0).value());
    n.fieldByName(QStringLiteral("FRETE")).setValue(q.field(1).value());
    n.fieldByName(QStringLiteral("VALOR_IMPOSTO_IMPORTACAO")).setValue(q.field(2).value());
    valorTotalNota();
    m_detalhe.Grava();
    // Grava can leave the header out of its edit state; it is opened again so that the screen and
    // later recalculations can go on changing it.
    if (n.state() != db::DatasetState::Edit && n.state() != db::DatasetState::Insert)
        n.edit();
}

// Net weight is the quantity for items in KG, otherwise boxes (or the quantity when boxes are
// null) times the product's net weight, unless the product's APURACAO_QUANTIDADE_EXPEDIDA is set.
// The tare is added once per item: 10 boxes of 12.5 give 125 net, and with 6 * 0.1 + 0.4 + 0.5 of
// packaging 126.5 gross. A material with several products uses the lowest SEQUENCIAL_PRODUTO; one
// with none adds nothing. The header fields are only set, so AtualizaValorNota should follow.
void TF_Nota_Entrada_Itens::PesoNota()
{
    db::Query q(nullptr, Q_Item_Entrada->session());
    q.setSql(QStringLiteral(
        "SELECT /*PRG #1754*/ NVL(SUM(X.LIQUIDO), 0) LIQUIDO, NVL(SUM(X.LIQUIDO + X.TARA), 0) BRUTO"
        "  FROM (SELECT CASE WHEN I.CODIGO_UNIDADE_MEDIDA = 'KG' THEN I.QUANTIDADE"
        "                    WHEN NVL(P.APURACAO_QUANTIDADE_EXPEDIDA, 0) = 0"
        "                    THEN NVL(I.QUANTIDADE_CAIXA, I.QUANTIDADE) * NVL(P.PESO_LIQUIDO, 0)"
        "                    ELSE I.QUANTIDADE END LIQUIDO,"
        "               NVL(P.QUANTIDADE_EMBALAGEM, 1) * NVL(P.EMBALAGEM_INDIVIDUAL, 0) + NVL(E.PESO, 0)"
        "                 + NVL(P.EMBALAGEM_COLETIVA, 0) TARA"
        "          FROM KORVA_MAT.ITEM_ENTRADA I"
        "          JOIN LATERAL (SELECT * FROM KORVA_VEN.PRODUTO PP WHERE PP.CODIGO_MATERIAL = I.CODIGO_MATERIAL"
        "                         ORDER BY PP.SEQUENCIAL_PRODUTO LIMIT 1) P ON TRUE"
        "          LEFT JOIN KORVA_VEN.EMBALAGEM E ON E.ID_EMBALAGEM = P.ID_EMBALAGEM"
        "         WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) X"));
    db::Query& n = Nota();
    q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    q.open();
    if (n.state() != db::DatasetState::Edit && n.state() != db::DatasetState::Insert)
        n.edit();
    n.fieldByName(QStringLiteral("PESO_LIQUIDO")).setValue(q.field(0).value());
    n.fieldByName(QStringLiteral("PESO_BRUTO")).setValue(q.field(1).value());
}

// ---- Spreading the header's discount and expenses -----------------------

void TF_Nota_Entrada_Itens::montaTotais()
{
    // The cast gives null when the panel has another kind of layout. The edits are then still
    // created and wired, only not placed in a row.
    auto* rodape = qobject_cast<QHBoxLayout*>(m_detalhe.pnBottom->layout());
    auto edicao = [this](const char* nome, const char* campo) {
        auto* e = new ui::DBEdit(m_detalhe.pnBottom);
        e->setObjectName(QLatin1String(nome));
        e->setDataSource(m_detalhe.Lista->DS_Nota_Entrada);
        e->setDataField(QLatin1String(campo));
        e->setFixedWidth(100);
        return e;
    };
    DBEdit8 = edicao("DBEdit8", "DESCONTOS");
    DBEdit9 = edicao("DBEdit9", "DESPESAS_ACESSORIAS");
    if (rodape) {
        // Every insert uses this same index and pushes the earlier ones to the right, so the
        // widgets appear in the reverse of the code: label "Descontos", DBEdit8, label "Despesas
        // Acessórias", DBEdit9. If DBEdit7 is not in the layout, indexOf gives -1 and they go to
        // the front.
        const int depois = rodape->indexOf(m_detalhe.DBEdit7) + 1;
        rodape->insertWidget(depois, DBEdit9);
        rodape->insertWidget(depois, new QLabel(QStringLiteral("Despesas Acessórias"), m_detalhe.pnBottom));
        rodape->insertWidget(depois, DBEdit8);
        rodape->insertWidget(depois, new QLabel(QStringLiteral("Descontos"), m_detalhe.pnBottom));
    }
    // Leaving one of the three edits starts the spreading over the items. DBEdit7 belongs to the
    // detail, but its exit is handled here because the products' total is the base of the shares.
    m_detalhe.DBEdit7->onExit = [this](QObject*) { totalExit("TOTAL_PRODUTOS"); };
    DBEdit8->onExit = [this](QObject*) { totalExit("DESCONTOS"); };
    DBEdit9->onExit = [this](QObject*) { totalExit("DESPESAS_ACESSORIAS"); };
}

// Copies the edited header value into its new_ counterpart and lets RecalculaImpostoItens find
// out, against the old_ values, whether there is work to do. It reads the field and not the
// widget, so the edit must have handed over its text before onExit fires.
void TF_Nota_Entrada_Itens::totalExit(const char* campo)
{
    const double v = Nota().fieldByName(QLatin1String(campo)).asFloat();
    // qstrcmp compares the characters; comparing the pointers would depend on how equal literals
    // are stored.
    if (qstrcmp(campo, "TOTAL_PRODUTOS") == 0)
        m_detalhe.new_total_produtos = v;
    else if (qstrcmp(campo, "DESCONTOS") == 0)
        m_detalhe.new_descontos = v;
    else
        m_detalhe.new_despesas_acessorias = v;
    RecalculaImpostoItens();
}

// The header's three values as they were, and nothing left to spread.
void TF_Nota_Entrada_Itens::voltaTotais()
{
    // Opens the header for editing if it is not, since setting a field needs it, and does not
    // save: the next Grava writes the restored values.
    db::Query& n = Nota();
    if (n.state() != db::DatasetState::Edit && n.state() != db::DatasetState::Insert)
        n.edit();
    n.fieldByName(QStringLiteral("TOTAL_PRODUTOS")).setAsFloat(m_detalhe.old_total_produtos);
    n.fieldByName(QStringLiteral("DESCONTOS")).setAsFloat(m_detalhe.old_descontos);
    n.fieldByName(QStringLiteral("DESPESAS_ACESSORIAS")).setAsFloat(m_detalhe.old_despesas_acessorias);
    // With new_ equal to old_ the next exit from one of the edits finds no difference and returns
    // at once.
    m_detalhe.new_total_produtos = m_detalhe.old_total_produtos;
    m_detalhe.new_descontos = m_detalhe.old_descontos;
    m_detalhe.new_despesas_acessorias = m_detalhe.old_despesas_acessorias;
}

// Decides whether a header edit has to be spread. It refuses expenses that have no products or
// service to rest on, leaves quietly when nothing relevant changed or no item exists, and asks
// before manual taxation is overwritten. The spreading itself is done by RecalculaItensNota.
void TF_Nota_Entrada_Itens::RecalculaImpostoItens()
{
    TF_Nota_Entrada_Detalhe_Novo& d = m_detalhe;
    if (d.new_despesas_acessorias > 0 && d.new_total_produtos == 0 &&
        Nota().fieldByName(QStringLiteral("VALOR_SERVICO")).asFloat() == 0) {
        ui::Dialogs::instance().error(
            QStringLiteral("Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!"));
        d.DBEdit7->setFocus();
        ui::Abort();
    }
    // Two reasons to stop: no value differs, or there is and was neither discount nor expense.
    // Products going from 1000 to 1200 without either need no new shares. A discount going from 50
    // to 0 does go on, because the old shares must be taken off the items.
    if ((d.new_despesas_acessorias == d.old_despesas_acessorias && d.new_total_produtos == d.old_total_produtos &&
         d.new_descontos == d.old_descontos) ||
        (d.new_despesas_acessorias <= 0 && d.old_despesas_acessorias <= 0 && d.new_descontos <= 0 &&
         d.old_descontos <= 0))
        return;
    db::Query q(nullptr, Q_Item_Entrada->session());
    // MAX is above 0 as soon as one item was altered by hand. Without items it is null, so the
    // count is returned as well and is tested first.
    q.setSql(QStringLiteral("SELECT /*PRG #1754*/ MAX(NVL(TRIBUTACAO_ALTERADA_MANUAL, 0)) MANUAL, COUNT(*) ITENS"
                            " FROM KORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"));
    q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    q.open();
    // No items, nothing to spread over. The old_ values are left as they are, so the change still
    // counts as new at the next exit, when items may exist.
    if (q.fieldByName(QStringLiteral("ITENS")).asInteger() == 0)
        return;
    if (q.fieldByName(QStringLiteral("MANUAL")).asFloat() == 0) {
        RecalculaItensNota();
        return;
    }
    // Any answer but Yes gives up the header edit too: keeping the new discount while the items
    // hold the old shares would leave the two apart.
    if (ui::Dialogs::instance().message(
            QStringLiteral("Existem tributações que foram alteradas manualmente, devido a essa alteração as "
                           "tributações serão reprocessadas e as alterações manuais serão perdidas, deseja "
                           "continuar?"),
            ui::MsgType::Warning, ui::Yes | ui::No) == ui::Yes)
        RecalculaItensNota();
    else
        voltaTotais();
}

// Items, their cost-object shares and the rounding correction change
// together: a failure leaves every item as it was and the header's values
// as they were before the edit.
void TF_Nota_Entrada_Itens::RecalculaItensNota()
{
    db::Query& n = Nota();
    auto h = [&n](const char* c) { return n.fieldByName(QLatin1String(c)).asFloat(); };
    const double nota = h("SEQUENCIAL_NOTA_ENTRADA");
    db::Session* s = Q_Item_Entrada->session() ? Q_Item_Entrada->session() : db::Session::defaultSession();
    try {
        s->transact([&] {
            // Loaded anew inside the transaction, so the loop starts from the stored values and
            // not from rows changed on the screen.
            abre();
            const double descontosItens = nulo0(db::firstValue(sessao(), 
                QStringLiteral("SELECT /*PRG #1754*/ NVL(SUM(VALOR_DESCONTO_ITEM), 0) FROM KORVA_MAT.ITEM_ENTRADA"
                               " WHERE SEQUENCIAL_NOTA_ENTRADA = :P0"),
                {{"P0", nota}}));
            // The items that carry their own discounts take no share of the invoice's.
            const double descontoNota = descontosItens == 0 ? h("DESCONTOS") : 0;
            db::Dataset& d = *Q_Item_Entrada;
            auto f = [&d](const char* c) -> db::Field& { return d.fieldByName(QLatin1String(c)); };
            for (d.first(); !d.eof(); d.next()) {
                // The shares the item has now are kept before new ones are computed, because the
                // cost distribution below is handed both the old and the new pair.
                const double despesasAntes = f("DESPESAS_ACESSORIAS").asFloat();
                const double descontoAntes = f("DESCONTO_NOTA").asFloat();
                // These four start with the item's present values and the two shares with 0;
                // CalculaBaseICMSEntrada works on them and the UPDATE stores what they hold
                // afterwards.
                double aliquota = f("ICMS").asFloat(), reducao = f("REDUCAO_ICMS").asFloat(),
                       base = f("BASE_CALCULO_ICMS").asFloat(), icms = f("VALOR_ICMS_NFE").asFloat();
                // The IPI enters the ICMS base only for an item marked to include it; otherwise 0
                // is passed.
                const double ipi = f("DESTACA_IPI_BASE_CALCULO_ICMS").asInteger() == 1 ? f("VALOR_IPI").asFloat() : 0;
                double descontoItem = 0, despesasItem = 0;
                CalculaBaseICMSEntrada(aliquota, reducao, base, descontoNota, f("VALOR_MERCADORIA").asFloat(),
                                       h("TOTAL_PRODUTOS") + h("VALOR_SERVICO"), h("DESPESAS_ACESSORIAS"),
                                       f("VALOR_FRETE").asFloat(), ipi, f("CODIGO_TIPO_TRIBUTACAO").asFloat(), 0,
                                       descontoItem, despesasItem, icms, 1, 1, nota,
                                       f("SEQUENCIAL_ITEM_ENTRADA").asFloat(), f("NAO_CONSIDERA_DESCONTO").asFloat(),
                                       0, 0);
                // Written by SQL and not by editing the dataset, so the post handlers do not run
                // their checks, totals and tax rows for each item in the loop. It clears
                // TRIBUTACAO_ALTERADA_MANUAL and the LIBERADO flags, which is the loss the user
                // was asked about. The expense share goes into both DESPESAS_ACESSORIAS and
                // ACRESCIMO_NOTA, and the two must stay equal for the correction that follows.
                db::firstValue(sessao(), QStringLiteral(
                          "WITH X AS (UPDATE /*PRG #1754*/ KORVA_MAT.ITEM_ENTRADA"
                          "   SET DESPESAS_ACESSORIAS = :P0, ACRESCIMO_NOTA = :P0, ICMS = :P1, REDUCAO_ICMS = :P2,"
                          "       BASE_CALCULO_ICMS = :P3, VALOR_ICMS_NFE = :P4, TRIBUTACAO_ALTERADA_MANUAL = 0,"
                          "       DESCONTO_NOTA = :P5, LIBERADO_VALOR_ICMS_NFE = 0, LIBERADO_VALOR_IPI_NFE = 0,"
                          "       LIBERADO_VALOR_PIS_NFE = 0, LIBERADO_VALOR_COFINS_NFE = 0, LIBERADO_VALOR_ISS = 0"
                          " WHERE SEQUENCIAL_ITEM_ENTRADA = :P6 RETURNING 1) SELECT count(*) FROM X"),
                      {{"P0", despesasItem}, {"P1", aliquota}, {"P2", reducao}, {"P3", base}, {"P4", icms}, {"P5", descontoItem}, {"P6", f("SEQUENCIAL_ITEM_ENTRADA").value()}});
                db::firstValue(sessao(), QStringLiteral("SELECT /*PRG #1754*/ 1 FROM (SELECT "
                                     "KORVA_MAT.PKG_ITEM_ENTRADA__ATUALIZAR_DISTRIBUICAO_FINANC(:P0, :P1, :P2, :P3, :P4))"
                                     " X"),
                      {{"P0", f("SEQUENCIAL_ITEM_ENTRADA").value()}, {"P1", descontoAntes}, {"P2", despesasAntes}, {"P3", descontoItem}, {"P4", despesasItem}});
            }
            // Runs after the loop, because the rounding rest is known only when every item has its
            // share, and inside the transaction, so shares without their correction are never
            // committed.
            AjustaDiferencasDescontoDespesa(h("DESCONTOS"), h("DESPESAS_ACESSORIAS"), nota);
        });
    } catch (...) {
        // The transaction has already put the items back in the database. These calls bring the
        // header fields and the grid to the same state before the exception goes on to the caller.
        voltaTotais();
        abre();
        throw;
    }
    // The UPDATEs went past the dataset, so the grid still shows the former shares until this
    // reload. The tax rows are generated from the committed items.
    abre();
    geraTributacao();
    // From here on the new values are the ones voltaTotais goes back to and the ones the next edit
    // is compared with.
    m_detalhe.old_total_produtos = m_detalhe.new_total_produtos;
    m_detalhe.old_descontos = m_detalhe.new_descontos;
    m_detalhe.old_despesas_acessorias = m_detalhe.new_despesas_acessorias;
}

// The rounding rest of the shares goes to the item of largest value (and to
// its cost-object share of highest id), summed by the server on numeric.
void TF_Nota_Entrada_Itens::AjustaDiferencasDescontoDespesa(double Desconto, double Despesas,
                                                           double SequencialNotaEntrada)
{
    db::Query& n = Nota();
    db::Query maior(nullptr, Q_Item_Entrada->session());
    // Gives one row with the item that takes the rest, or none. A discount of 10.00 over three
    // equal items makes 3.33 each, 9.99 in all, so 0.01 goes to the item with the lowest key,
    // which ends at 3.34. The header's products and services must equal the sum of the items'
    // totals; while they differ, the gap would not be a rounding rest.
    maior.setSql(QStringLiteral(
        "SELECT /*PRG #1754*/ M.SEQUENCIAL_ITEM_ENTRADA,"
        "       CAST(:DESCONTO AS numeric) - T.DESCONTOS DIF_DESCONTO,"
        "       CAST(:DESPESAS AS numeric) - T.ACRESCIMOS DIF_DESPESAS"
        "  FROM (SELECT NVL(SUM(DESCONTO_NOTA), 0) DESCONTOS, NVL(SUM(ACRESCIMO_NOTA), 0) ACRESCIMOS,"
        "               NVL(SUM(VALOR_TOTAL), 0) TOTAL"
        "          FROM KORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) T,"
        "       (SELECT SEQUENCIAL_ITEM_ENTRADA FROM KORVA_MAT.ITEM_ENTRADA"
        "         WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
        "         ORDER BY VALOR_TOTAL DESC, SEQUENCIAL_ITEM_ENTRADA LIMIT 1) M"
        " WHERE CAST(:TOTAL_NOTA AS numeric) = T.TOTAL"
        "   AND (NVL(CAST(:DESCONTO AS numeric), 0) > 0 OR NVL(CAST(:DESPESAS AS numeric), 0) > 0)"));
    // Rounded to the cent before the cast to numeric, so that the binary noise of a double does
    // not appear as a difference of its own.
    maior.paramByName(QStringLiteral("DESCONTO")).setAsFloat(ArredondaDecimal(Desconto, 2));
    maior.paramByName(QStringLiteral("DESPESAS")).setAsFloat(ArredondaDecimal(Despesas, 2));
    maior.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(SequencialNotaEntrada);
    // Rounded for the same reason: the query compares it with the items' sum for strict equality.
    maior.paramByName(QStringLiteral("TOTAL_NOTA"))
        .setAsFloat(ArredondaDecimal(n.fieldByName(QStringLiteral("TOTAL_PRODUTOS")).asFloat() +
                                  n.fieldByName(QStringLiteral("VALOR_SERVICO")).asFloat(),
                              2));
    maior.open();
    if (!maior.isEmpty()) {
        const QVariant item = maior.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value();
        // With both differences at 0 neither the item nor its cost shares are touched. Otherwise
        // the rest goes into the item, and then its last cost share is moved until the shares
        // reach total plus expenses minus discount plus retained ST. With 1000 + 20 - 50 + 30 =
        // 1000 and shares of 999.99, it gains 0.01. Shares that already equal the value without
        // the retained ST are left alone.
        if (maior.fieldByName(QStringLiteral("DIF_DESCONTO")).asFloat() != 0 ||
            maior.fieldByName(QStringLiteral("DIF_DESPESAS")).asFloat() != 0) {
            // The differences are taken again by the server, on numeric.
            db::firstValue(sessao(), QStringLiteral("WITH T AS (SELECT NVL(SUM(DESCONTO_NOTA), 0) DESCONTOS, NVL(SUM(ACRESCIMO_NOTA), 0)"
                                 "                  ACRESCIMOS FROM KORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :P0),"
                                 "     X AS (UPDATE /*PRG #1754*/ KORVA_MAT.ITEM_ENTRADA"
                                 "   SET DESCONTO_NOTA = NVL(DESCONTO_NOTA, 0) + (CAST(:P1 AS numeric) - T.DESCONTOS),"
                                 "       ACRESCIMO_NOTA = NVL(ACRESCIMO_NOTA, 0) + (CAST(:P2 AS numeric) - T.ACRESCIMOS),"
                                 "       DESPESAS_ACESSORIAS = NVL(DESPESAS_ACESSORIAS, 0) + (CAST(:P2 AS numeric) - T.ACRESCIMOS)"
                                 "  FROM T WHERE SEQUENCIAL_ITEM_ENTRADA = :P3 RETURNING 1) SELECT count(*) FROM X"),
                  {{"P0", SequencialNotaEntrada}, {"P1", ArredondaDecimal(Desconto, 2)}, {"P2", ArredondaDecimal(Despesas, 2)}, {"P3", item}});
            // Its cost-object shares follow its net value.
            db::firstValue(sessao(), QStringLiteral(
                      "WITH I AS (SELECT SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,"
                      "                  NVL(VALOR_TOTAL, 0) + NVL(DESPESAS_ACESSORIAS, 0) - NVL(DESCONTO_NOTA, 0) LIQUIDO,"
                      "                  NVL(VALOR_ICMS_ST_RETIDO, 0) RETIDO"
                      "             FROM KORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = :P0),"
                      "     O AS (SELECT MAX(O.ID_OBJETO_CUSTO_ITEM_ENTRADA) ULTIMO, NVL(SUM(O.VALOR), 0) SOMA"
                      "             FROM KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O, I"
                      "            WHERE O.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA"
                      "              AND O.CODIGO_MATERIAL = I.CODIGO_MATERIAL"
                      "              AND O.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO),"
                      "     X AS (UPDATE /*PRG #1754*/ KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA C"
                      "              SET VALOR = NVL(C.VALOR, 0) + (I.LIQUIDO + I.RETIDO - O.SOMA)"
                      "             FROM I, O"
                      "            WHERE C.ID_OBJETO_CUSTO_ITEM_ENTRADA = O.ULTIMO"
                      "              AND O.SOMA <> I.LIQUIDO"
                      "              AND I.LIQUIDO + I.RETIDO - O.SOMA <> 0 RETURNING 1)"
                      " SELECT count(*) FROM X"),
                  {{"P0", item}});
        }
    }
    // A discount changes the unit cost of every item, not only of the one that took the rest, so
    // all are computed again with the final shares. The server function's amount is divided by the
    // stock quantity: 960 over 12 units gives 80. A quantity of 0 or null divides by 1, which
    // avoids a division by zero.
    if (n.fieldByName(QStringLiteral("DESCONTOS")).asFloat() > 0) {
        db::firstValue(sessao(), QStringLiteral(
                  "WITH X AS (UPDATE /*PRG #1754*/ KORVA_MAT.ITEM_ENTRADA I"
                  "   SET VALOR_UNITARIO = KORVA_MAT.CALCULA_VALOR_UNITARIO(I.SEQUENCIAL_NOTA_ENTRADA,"
                  "         I.CODIGO_MATERIAL, CAST(:P0 AS numeric), CAST(:P1 AS numeric))"
                  "         / CASE WHEN NVL(I.QUANTIDADE_UND, 0) = 0 THEN 1 ELSE I.QUANTIDADE_UND END"
                  " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :P2 RETURNING 1) SELECT count(*) FROM X"),
              {{"P0", n.fieldByName(QStringLiteral("DESCONTOS")).asFloat()}, {"P1", n.fieldByName(QStringLiteral("TOTAL_PRODUTOS")).asFloat()}, {"P2", SequencialNotaEntrada}});
    }
}

} // namespace korva
