/*
 * Drives the window that edits one item of an entry invoice. FormShow loads the row, its side
 * queries and the old/new value pairs, then opens, locks or hides controls by the invoice's
 * situation, category, country and origin. FormClose runs the asset, batch and cost share checks
 * and can refuse to close. In the second half an adapter hands the window to the invoice detail
 * through a registered factory, building it on first need and reusing it for later items. Because
 * the window is reused, showing an item has to reset whatever the previous one left behind. Nearly
 * every method reads the row through MainTable, which must be set first.
 */
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/DetailSave.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/itens/ItemNotaEntrada.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "inbound/item/importacao/U_Nota_Entrada_Item_Importacao.h"
#include "inbound/item/previdencia/U_Nota_Entrada_Item_Previdencia.h"
#include "inbound/item/rules/U_ValidacaoItemEntrada.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "inbound/tax_rules/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMoveEvent>
#include <QScreen>
#include <QTabWidget>

namespace korva {

// Points at the window built last. The constructor sets it as its final step, and the destructor
// clears it.
TF_Nota_Entrada_Detalhe_Item_Novo* F_Nota_Entrada_Detalhe_Item_Novo = nullptr;

namespace {

// The width is the same in both layouts; AjustaForm picks between the two heights. The country
// constant is compared with the company's country code and switches the tax pages to IVA.
constexpr int kLargura = 1018;
constexpr int kAlturaComPaginas = 742;
constexpr int kAlturaSemPaginas = 515;
constexpr int kPaisIva = 5860;

// Enabled with the window colour, or disabled with the menu colour; the
// control's own read-only switch stays as it is.
void janela(QWidget* w, bool habilitado)
{
    // Read before AplicaEstadoEdicao and written back after it, so whatever that call does to the
    // read-only switch does not last. A widget that is not a DBLineEdit yields false here and is
    // not touched again below.
    const bool somenteLeitura = [w] {
        auto* db = dynamic_cast<ui::DBLineEdit*>(w);
        return db && db->readOnly();
    }();
    AplicaEstadoEdicao(w, habilitado ? EstadoEdicao::Editavel : EstadoEdicao::Desabilitado);
    if (auto* db = dynamic_cast<ui::DBLineEdit*>(w))
        db->setReadOnly(somenteLeitura);
}

void mostraPagina(QTabWidget* pc, QWidget* pagina, bool visivel)
{
    // The page is hidden, not removed, so the indexes of the other pages stay the same. FormShow
    // relies on that when it selects a page of PageControl4 by number.
    pc->setTabVisible(pc->indexOf(pagina), visivel);
}

bool paginaVisivel(QTabWidget* pc, QWidget* pagina)
{
    // Asks for the tab's own flag and not whether the page is on screen, so the answer also holds
    // while the window is still hidden.
    return pc->isTabVisible(pc->indexOf(pagina));
}

double nulo0(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

} // namespace

TF_Nota_Entrada_Detalhe_Item_Novo::TF_Nota_Entrada_Detalhe_Item_Novo(TF_Nota_Entrada_Detalhe_Novo& detalhe)
    : TF_DetailGrid2(nullptr), m_detalhe(detalhe), m_itens(detalhe.Itens->DS_Item_Entrada)
{
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Novo"));
    setWindowTitle(QStringLiteral("Detalhes Item Entrada"));
    setWindowFlag(Qt::Window);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    // The building steps run before the connecting ones: ligaEventos attaches to PageControl1 and
    // to a button, which must exist by then.
    montaDatasets();
    montaTela();
    montaImpostos();
    montaTributacao();
    montaPatrimonio();
    montaDesoneracaoDifal();
    montaValores();
    montaDistribuicao();
    ligaEventos();
    ligaImpostos();
    ligaTributacao();
    // Only a starting size. AjustaForm sets the minimum, maximum and actual size again each time
    // an item is shown.
    setFixedSize(kLargura, 671);
    // The three dialogs of the screen, each its own instance.
    m_regras = std::make_unique<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>();
    m_objetoCusto = std::make_unique<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo>(*this, m_detalhe);
    F_Nota_Entrada_Detalhe_Item_Novo = this;
}

TF_Nota_Entrada_Detalhe_Item_Novo::~TF_Nota_Entrada_Detalhe_Item_Novo()
{
    // A window built later may have taken the pointer over; it is cleared only while it still
    // names this one.
    if (F_Nota_Entrada_Detalhe_Item_Novo == this)
        F_Nota_Entrada_Detalhe_Item_Novo = nullptr;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ligaEventos()
{
    // Acts only on a page change made while the window is visible and not inside FormShow.
    // PageControl1Change saves an item being inserted, so without the m_mostrando test, the page
    // selection done while showing could save a new item at once.
    ui::on(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (isVisible() && !m_mostrando)
            ui::guard([this] { PageControl1Change(PageControl1); });
    });
    ui::on(btnVisualizaRegrasImpostos, &QAbstractButton::clicked, this, [this] {
        // The three rule keys are read at the click, so the dialog gets those of the row current
        // at that moment.
        m_regras->ChamaTela(Item().fieldByName(QStringLiteral("ID_PARAMETRO_IMP_ENT_ICMS")).asFloat(),
                            Item().fieldByName(QStringLiteral("ID_PARAMETRO_IMP_ENT_IPI")).asFloat(),
                            Item().fieldByName(QStringLiteral("ID_PARAMETRO_IMP_ENT_PISCOFINS")).asFloat());
    });
    // A second handler on the same signal, without the visibility test: it only arranges grid
    // columns, which is harmless to repeat while the window is being shown.
    ui::on(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (PageControl1->widget(i) == TabSheet2)
            TabSheet2Show(TabSheet2);
    });
}

db::Query& TF_Nota_Entrada_Detalhe_Item_Novo::Item() const
{
    // MainTable must already be set. inserindo, editando and FormClose test it for null
    // themselves, because they may be called earlier.
    return *MainTable;
}

db::Query& TF_Nota_Entrada_Detalhe_Item_Novo::Nota() const
{
    // The header row belongs to the list's query and is shared with it; nothing is copied here.
    return *m_detalhe.Lista->Q_Nota_Entrada;
}

QString TF_Nota_Entrada_Detalhe_Item_Novo::situacao() const
{
    // Only the first character counts, so callers compare with one-letter codes. An empty
    // situation gives an empty string, which matches none of them.
    return Nota().fieldByName(QStringLiteral("SITUACAO")).asString().left(1);
}

double TF_Nota_Entrada_Detalhe_Item_Novo::cabecalho(const char* campo) const
{
    // findField allows a column the query lacks: a missing column and a null both read as 0. A
    // test such as TRANSFERENCIA == 0 thus holds in either case.
    db::Field* f = Nota().findField(QLatin1String(campo));
    return f ? nulo0(f->value()) : 0.0;
}

double TF_Nota_Entrada_Detalhe_Item_Novo::categoria(const char* campo) const
{
    // Looks the column up by the invoice's category at each call and does not use Q_Categoria, so
    // it works before that query is opened. A null result reads as 0.
    const QVariant v =
        BuscaValor(QStringLiteral("KORVA_MAT.CATEGORIA_NOTA_ENTRADA"), QLatin1String(campo),
                   QStringLiteral("SEQUENCIAL_CATEGORIA"), QString(), Nota().fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).value());
    return nulo0(v);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::inserindo() const
{
    return MainTable && MainTable->state() == db::DatasetState::Insert;
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::editando() const
{
    return MainTable && MainTable->state() == db::DatasetState::Edit;
}

int TF_Nota_Entrada_Detalhe_Item_Novo::paisEmpresa() const
{
    // Gives 0 when the configuration query is absent, closed or lacks the column. Zero differs
    // from kPaisIva, so such a company gets the Brazilian tax pages.
    db::Query* cfg = m_detalhe.Lista->Q_ConfigKorva;
    db::Field* f = cfg && cfg->active() ? cfg->findField(QStringLiteral("CODIGO_PAIS_EMPRESA")) : nullptr;
    return f ? f->asInteger() : 0;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::reabreItem(db::Query* q, const char* parametro, const QVariant& valor)
{
    // Closed before the parameter changes, so that opening runs the query with the new key. A null
    // value is passed on as it is; FormShow uses this when there is no cost line.
    q->close();
    q->paramByName(QLatin1String(parametro)).setValue(valor);
    q->open();
}

// The item's cost lines, by invoice, material and warehouse.
void TF_Nota_Entrada_Detalhe_Item_Novo::abreObjetoCusto()
{
    Q_Objeto_Custo_Empenho->close();
    // The parameter name comes first and the item's column second. Two of the three pairs differ
    // in name, so the loop cannot use one name for both.
    for (auto [parametro, campo] : {std::pair{"MATERIAL", "CODIGO_MATERIAL"}, std::pair{"ALMOXARIFADO", "CODIGO_ALMOXARIFADO"},
                                    std::pair{"SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA"}})
        Q_Objeto_Custo_Empenho->paramByName(QLatin1String(parametro))
            .setValue(Item().fieldByName(QLatin1String(campo)).value());
    Q_Objeto_Custo_Empenho->open();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::tiraFotoValores()
{
    // Old and new get the same value, so a later comparison finds no change until something is
    // edited. Numeric nulls become 0; the text pairs further down keep the field's string.
    auto v = [this](const char* c) { return nulo0(Item().fieldByName(QLatin1String(c)).value()); };
    auto t = [this](const char* c) { return Item().fieldByName(QLatin1String(c)).asString(); };
    valor_total_Old = valor_total_New = v("VALOR_MERCADORIA");
    valor_frete_Old = valor_frete_New = v("VALOR_FRETE");
    quantidade_Old = quantidade_new = v("QUANTIDADE_CONVERSAO");
    valor_unitario_Old = valor_unitario_new = v("VALOR_UNITARIO_ITEM");
    valor_ipi_Old = valor_ipi_New = v("VALOR_IPI");
    desconto_Old = desconto_New = v("PERCENTUAL_DESCONTO_ITEM");
    qtde_caixas_Old = qtde_caixas_New = v("QUANTIDADE_CAIXA");
    base_Old = base_New = v("BASE_CALCULO_ICMS");
    aliq_Old = aliq_New = v("ICMS");
    aliq_red_Old = aliq_red_New = v("REDUCAO_ICMS");
    // The same column as quantidade_Old above: the two pairs start equal but are separate members,
    // so each can move on its own. VALOR_MERCADORIA also feeds two pairs, valor_total and
    // old_total_item.
    qtd_compra_old = qtd_compra_new = v("QUANTIDADE_CONVERSAO");
    qtd_estoque_old = qtd_estoque_new = v("QUANTIDADE_UND");
    valorDescontoOld = valorDescontoNew = v("VALOR_DESCONTO_ITEM");
    valorBaseCiapOld = valorBaseCiapNew = v("VALOR_BASE_CIAP_BEM");
    // Comes from VALOR_UNITARIO, whereas valor_unitario_Old above comes from VALOR_UNITARIO_ITEM.
    // They are separate columns and must not be swapped.
    Custo_medio_unit_old = Custo_medio_unit_new = v("VALOR_UNITARIO");
    aliq_Desoneracao_Old = aliq_Desoneracao_New = v("ALIQUOTA_DESONERACAO");
    aliq_estado_origem_old = aliq_estado_origem_new = v("ALIQUOTA_ESTADO_ORIGEM");
    aliq_icms_interno_old = aliq_icms_interno_new = v("ALIQUOTA_ICMS_INTERNO");
    Cfop_Old = CFOP_new = v("CODIGO_NATUREZA_OPERACAO");
    old_total_item = new_total_item = v("VALOR_MERCADORIA");
    sit_trib_Old = sit_trib_New = t("CODIGO_SITUACAO_TRIBUTARIA");
    sit_trib_pis_cofins_old = sit_trib_pis_cofins_new = t("SITUACAO_TRIBUTARIA_PIS");
    sitTribIPIOld = sitTribIPINew = t("SITUACAO_TRIBUTARIA_IPI");
    codBemOld = codBemNew = t("CODIGO_BEM_INICIAL");
}

// ---- Showing -------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::FormShow(QObject* Sender)
{
    // Holds m_mostrando up for the length of FormShow. The destructor lowers it on every way out,
    // an exception included; left up, it would keep page changes from ever reaching
    // PageControl1Change again.
    struct Mostrando {
        bool& f;
        explicit Mostrando(bool& b) : f(b) { f = true; }
        ~Mostrando() { f = false; }
    } mostrando(m_mostrando);
    db::Query& item = Item();
    auto campo = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    const QString sit = situacao();
    // These four situations make the item view-only. The flag is used in several places below,
    // since a single lock would be undone by the steps that open edits later on.
    const bool congelada = sit == QLatin1String("C") || sit == QLatin1String("F") || sit == QLatin1String("O") ||
                           sit == QLatin1String("R");
    const bool iva = paisEmpresa() == kPaisIva;

    ValorUnitarioAntigo = nulo0(campo("VALOR_UNITARIO").value());
    Q_FormatoICMSSTRetido->close();
    Q_FormatoICMSSTRetido->open();
    // Kept down while the value pairs and the tax type are loaded, and raised again before
    // verifica_situacao is called further down.
    executaVerificaSituacao = false;
    // The stock quantity is calculated unless the query below finds that the user types it; both
    // branches near the end set the flag once more.
    vCalculaQtdeEstoque = true;
    V_CodigoTipoTributacao = V_Diferimento = V_CodigoTipoReducao = 0;
    V_CodigoSituacaoTributaria.clear();

    // Typed stock quantity: unless the invoice's bulletin returns loose order lines.
    bool digitada = false;
    if (m_detalhe.vInformarQtdeAuxMovEstoque == 1) {
        db::Query bo(nullptr);
        bo.setSql(QStringLiteral("SELECT /*PRG #1757*/ 1"
                                 "  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B"
                                 "  JOIN KORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI"
                                 "    ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV"
                                 "  JOIN KORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO"
                                 "   AND IP.SEQUENCIAL_ITEM_PEDIDO = BI.SEQUENCIAL_ITEM_PEDIDO"
                                 " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND IP.MODO_EMBARQUE = 'L'"));
        bo.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
            .setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
        bo.open();
        // No row means typed, whether the invoice has no bulletin at all or one without such
        // lines. With the detail's flag at 1 and one matching line the quantity stays a caption;
        // with the flag at another value the query is not run.
        digitada = bo.isEmpty();
        if (digitada)
            vCalculaQtdeEstoque = false;
    }

    // An imported invoice keeps what its file said, but for unit, boxes and IPI.
    if (cabecalho("IMPORTADA") == 1 && !congelada) {
        // The whole panels are locked first and three controls given back afterwards. In the
        // reverse order the panel lock would take those three as well.
        HabilitaControles(pnlCodigo, false);
        HabilitaControles(pnlValores, false);
        for (QWidget* w : std::initializer_list<QWidget*>{DBLookupComboBox1, DBEdit19, DBEdit15}) {
            w->setEnabled(true);
            // The list holds plain widgets, so the read-only switch is reached by a cast to
            // DBControl; a widget without that interface is only enabled.
            if (auto* db = dynamic_cast<ui::DBControl*>(w))
                db->setReadOnly(false);
        }
    } else if (!congelada) {
        // A frozen invoice takes neither branch. Its panels are locked further down, after the
        // steps in between that would open some of their edits again.
        for (QWidget* w : std::initializer_list<QWidget*>{Panel1, PageControl1, pnlCodigo, pnlValores})
            HabilitaControles(w, true);
        DBLCBFormatoICMSST->setEnabled(true);
        DBLCBFormatoICMSST->setReadOnly(false);
        MenuItem1->setEnabled(true);
        MenuItem2->setEnabled(true);
    }

    // The company's country: the IVA page stands for the Brazilian taxes.
    for (QWidget* c : std::initializer_list<QWidget*>{cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, cbxDifAliquota})
        c->setVisible(!iva);
    // With the tax check boxes hidden the label and its edit move up by 51 pixels, 68 to 17 and 64
    // to 13, and the box shrinks to fit. The positions are absolute, so showing the window
    // repeatedly does not add up shifts.
    Label10->move(Label10->x(), iva ? 17 : 68);
    DBEdit10->move(DBEdit10->x(), iva ? 13 : 64);
    GroupBox2->setFixedHeight(iva ? 45 : 89);
    for (QWidget* p : std::initializer_list<QWidget*>{TSICMS, TSICMSST, TSIPI, TSPISCOFINS, TSISS})
        mostraPagina(PageControl4, p, !iva);
    mostraPagina(PageControl4, TSIVA, iva);
    if (iva)
        PageControl4->setCurrentWidget(TSIVA);

    // Fills the item's rate only when it is empty; a stored 0 is not empty and stays. It must come
    // before tiraFotoValores, so that the filled rate counts as the starting value: an empty field
    // and a source of 12 give 12 as both old and new.
    if (campo("ALIQUOTA_ESTADO_ORIGEM").asString().trimmed().isEmpty() && campo("ALIQUOTAESTADOORIGEM").asFloat() > 0)
        campo("ALIQUOTA_ESTADO_ORIGEM").setValue(campo("ALIQUOTAESTADOORIGEM").value());
    tiraFotoValores();
    // An item without a tax situation code gets -1 in place of its type, which keeps it apart from
    // the 0 the member was reset to above.
    V_CodigoTipoTributacao = sit_trib_Old.trimmed().isEmpty() ? -1 : campo("CODIGO_TIPO_TRIBUTACAO").asInteger();
    HabilitaIcmsDestacado(V_CodigoTipoTributacao);

    executaVerificaSituacao = true;
    // Must be open before the cat helper below is called, since that reads its columns from this
    // query.
    reabreItem(Q_Categoria, "sequencial_categoria_entrada", Nota().fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).value());
    // The situation step runs on show only for an item already in edit; a new or merely browsed
    // row skips it and the check box handler.
    if (editando()) {
        verifica_situacao(campo("CODIGO_SITUACAO_TRIBUTARIA").asString(), campo("SITUACAO_TRIBUTARIA_IPI").asString(),
                          campo("SITUACAO_TRIBUTARIA_PIS").asString(), false, false, false, false, false, false, false,
                          false, false, false, false);
        dbCheckImprimeObsLivrosClick(this);
    }
    // Reads the category row opened above and makes no new lookup. No row, no such column or a
    // null gives 0, so each category option is then off.
    auto cat = [this](const char* c) {
        db::Field* f = Q_Categoria->isEmpty() ? nullptr : Q_Categoria->findField(QLatin1String(c));
        return f ? nulo0(f->value()) : 0.0;
    };

    // Taken again after the situation step and the check box handler, so that whatever they leave
    // in the row is the starting value for later comparisons.
    Cfop_Old = CFOP_new = nulo0(campo("CODIGO_NATUREZA_OPERACAO").value());
    codBemOld = codBemNew = campo("CODIGO_BEM_INICIAL").asString();
    plano_contas_unificado = BuscaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    {
        // columns() hands out a list that is changed and then set back; the title reaches the grid
        // only with setColumns.
        QList<ui::DatasetModel::Column> colunas = grdObjetoCusto->columns();
        colunas[0].title = plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
        grdObjetoCusto->setColumns(colunas);
    }

    if (!editando())
        cbTipoAplicacao->setEnabled(true);
    DBEdit1->setEnabled(true);
    // With no bulletin asked for, the warehouse can be chosen only while the item is being
    // inserted. Otherwise both controls keep the state given by the branches above.
    if (m_detalhe.solicita_boletim_ocorrencia == 0) {
        janela(DBEdit11, inserindo());
        b_almoxarifado->setEnabled(inserindo());
    }

    // Without stock, order or bulletin the item carries no quantities.
    bool semQuantidades = false;
    // The query runs only when the detail carries no stock. One row from either half of the union
    // is enough to keep the quantities open, so an invoice with a bulletin but no delivered order
    // still has them.
    if (m_detalhe.Estoque == 0) {
        db::Query q(nullptr);
        q.setSql(QStringLiteral("SELECT /*PRG #1757*/ 1 FROM KORVA_MAT.V_ORDEM_COMPRA_ENTREGUE"
                                " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                                " UNION ALL SELECT 1 FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV"
                                " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"));
        q.paramByName(QStringLiteral("NOTA")).setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
        q.open();
        semQuantidades = q.isEmpty();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit19, DBEdit13, DBEdit3, DBEdit12, DBEdit17})
        janela(w, !semQuantidades);
    // Zeroes the fields as well as closing the edits, so that no earlier figure remains where the
    // user can no longer reach it.
    if (semQuantidades)
        for (const char* c : {"QUANTIDADE_CAIXA", "QUANTIDADE_CONVERSAO", "QUANTIDADE_UND", "VALOR_UNITARIO_ITEM",
                              "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM"})
            campo(c).setAsFloat(0);

    // Opened here to learn whether cost lines exist, because that decides whether DBEdit1 may
    // change. It is opened again after the base class's FormShow.
    abreObjetoCusto();
    const bool semDistribuicao = Q_Objeto_Custo_Empenho->isEmpty();
    // With this option at 1, DBEdit1 is open only for a new item without cost lines, and an
    // existing item starts at the first enabled edit after it.
    if (BuscaConfig(QStringLiteral("compra_grade")).toInt() == 1) {
        if (inserindo()) {
            janela(DBEdit1, semDistribuicao);
            b_fornecedor->setEnabled(true);
            DBEdit1->setFocus();
        } else {
            janela(DBEdit1, false);
            b_fornecedor->setEnabled(false);
            if (DBEdit11->isEnabled())
                DBEdit11->setFocus();
            else if (DBEdit13->isEnabled())
                DBEdit13->setFocus();
        }
    } else {
        janela(DBEdit1, semDistribuicao);
        b_fornecedor->setEnabled(!campo("CODIGO_MATERIAL").readOnly());
        // Undoes the lock from the cost lines for a new item: when the option is not 1, DBEdit1
        // ends up enabled while inserting, even if lines were found.
        if (inserindo()) {
            DBEdit1->setEnabled(true);
            b_fornecedor->setEnabled(true);
            DBEdit1->setFocus();
        }
    }
    if (inserindo()) {
        HabilitaObservacaoLivros(false);
        dbCheckImprimeObsLivros->setEnabled(false);
    }
    // The first of the three edits that is enabled, or null when none is. It depends on the
    // enabling done above and so has to follow it.
    FirstTabField = DBEdit1->isEnabled() ? static_cast<QWidget*>(DBEdit1)
                    : DBEdit11->isEnabled() ? static_cast<QWidget*>(DBEdit11)
                    : DBEdit13->isEnabled() ? static_cast<QWidget*>(DBEdit13)
                                            : nullptr;
    TF_DetailGrid2::FormShow(Sender);
    if (campo("UTILIZACAO").asString().isEmpty())
        campo("UTILIZACAO").setAsString(QStringLiteral("C"));

    const QVariant chave = campo("SEQUENCIAL_ITEM_ENTRADA").value();
    reabreItem(Q_Localizacao_Bem, "SEQUENCIAL_ITEM_ENTRADA", chave);
    reabreItem(Q_Adicao, "SEQUENCIAL_ITEM_ENTRADA", chave);
    reabreItem(Q_Unidade, "material", qint64(campo("CODIGO_MATERIAL").asFloat()));
    // Rounded to four decimals by scaling: 1.23456 becomes 12345.6, rounds to 12346 and gives
    // 1.2346.
    Qtde_Old = std::round(nulo0(campo("QUANTIDADE_CONVERSAO").value()) * 10000) / 10000;
    UNIDADE_MEDIDA_OLD = campo("CODIGO_UNIDADE_MEDIDA").asString();
    abreObjetoCusto();
    // The expenses hang on the current cost line. Without any line a null key is passed, so the
    // query does not keep the one of the item shown before.
    reabreItem(Q_Viagem_Despesa, "ID_OBJETO_CUSTO_ITEM_ENTRADA",
               Q_Objeto_Custo_Empenho->isEmpty()
                   ? QVariant()
                   : Q_Objeto_Custo_Empenho->fieldByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA")).value());
    // B_GravaClick closes and reopens this query without setting its parameters, so it depends on
    // the values given here.
    Q_Total_Custo->close();
    Q_Total_Custo->paramByName(QStringLiteral("valor_desconto")).setValue(campo("VALOR_DESCONTO_ITEM").value());
    Q_Total_Custo->paramByName(QStringLiteral("MATERIAL")).setValue(campo("CODIGO_MATERIAL").value());
    Q_Total_Custo->paramByName(QStringLiteral("NOTA_ENTRADA")).setValue(campo("SEQUENCIAL_NOTA_ENTRADA").value());
    Q_Total_Custo->open();
    ValorAntigo = 0;
    Novo = false;

    // The lower pages by the category and the item.
    const bool distribuicao = categoria("OBJETO_CUSTO_ITEM_NOTA_ENTRADA") != 0 || (cbTipoAplicacao->checkState() == Qt::Checked);
    mostraPagina(PageControl1, TabSheet2, distribuicao);
    // Called directly because the tab widget signals only a change of page: if this page was
    // already current, its columns would not be arranged.
    if (distribuicao)
        TabSheet2Show(TabSheet2);
    // FormClose repeats this condition for its batch check, and the two must stay in step, or the
    // user is held to batches on a page that is not shown.
    const bool lotes = campo("UTILIZA_LOTE_VALIDADE").asString() == QLatin1String("S") && cabecalho("TRANSFERENCIA") == 0 &&
                       sit != QLatin1String("C") && sit != QLatin1String("R") && sit != QLatin1String("O");
    mostraPagina(PageControl1, TabLoteValidade, lotes);
    reabreItem(Q_LoteValidade, "SEQUENCIAL_ITEM_ENTRADA", chave);
    reabreItem(Q_TotalLote, "SEQUENCIAL_ITEM_ENTRADA", chave);
    // The detail reads this flag through the adapter, so it is lowered for each item shown.
    ClickAdiciona = false;
    const bool caixas = categoria("UTILIZA_QUANTIDADE_CAIXA") == 1;
    Label23->setVisible(caixas);
    DBEdit19->setVisible(caixas);

    const bool retorno = Nota().fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("R");
    // Disabling the panel and the page disables their children too. For an invoice of origin R
    // batches can then be neither added nor removed here, while the modify button stays enabled.
    Panel1->setEnabled(!retorno);
    TabSheet2->setEnabled(!retorno);
    b_AdicionaLote->setEnabled(!retorno);
    b_ExcluiLote->setEnabled(!retorno);
    b_ModificaLote->setEnabled(true);
    arrumaLotes();

    if (editando()) {
        const QVariant tipo = BuscaValor(QStringLiteral("KORVA_MAT.MATERIAL"), QStringLiteral("TIPO_MATERIAL"),
                                         QStringLiteral("CODIGO_MATERIAL"), QString(), campo("CODIGO_MATERIAL").value());
        janela(DBMemo1, tipo.toString() == QLatin1String("S"));
    }
    // Trimmed before comparing, so a country code padded with blanks still matches. Companies
    // under IVA see the box for any country.
    GroupBox1->setVisible(Nota().fieldByName(QStringLiteral("CODIGO_PAIS")).asString().trimmed() == QLatin1String("55") ||
                          iva);

    // Assets.
    controle_patrimonial = int(cat("CONTROLE_PATRIMONIAL"));
    mostraPagina(PageControl1, TabSheet1, controle_patrimonial == 1);
    mostraPagina(pcPatrimonio, tsAgregado, controle_patrimonial == 1);
    mostraPagina(pcLocalizacao, tsObjetoCusto, controle_patrimonial == 1);
    // The category row surely exists here: without one, cat gives 0 and the first branch is not
    // taken.
    vOperacaoControlePatrimonial = controle_patrimonial == 1
                                       ? Q_Categoria->fieldByName(QStringLiteral("OPERACAO_CONTROLE_PATRIMONIAL")).asString().left(1)
                                       : QString();
    if (controle_patrimonial == 1)
        tagGerarCIAP = 1;
    if (paginaVisivel(pcLocalizacao, tsObjetoCusto))
        pcLocalizacao->setCurrentWidget(tsObjetoCusto);
    // Hidden pages count in the index, so 5 names the sixth page whether or not the ones before it
    // are shown.
    PageControl4->setCurrentIndex(iva ? 5 : 0);
    mostraPagina(PageControl1, TS_Importacao, cat("IMPORTACAO") == 1);
    // The cost distribution page is the preferred opening page when it is available. m_mostrando
    // keeps this selection from saving the item.
    if (paginaVisivel(PageControl1, TabSheet2))
        PageControl1->setCurrentWidget(TabSheet2);
    lblPrevProcessoPrincipal->setEnabled(sit != QLatin1String("F") && sit != QLatin1String("O"));
    lblPrevProcessoAdicional->setEnabled(lblPrevProcessoPrincipal->isEnabled());

    // Read-only invoice: closed or awaiting analysis, and likewise cancelled or denied.
    const bool somenteLeitura = congelada;
    // Placed after the steps that open single edits, which would otherwise undo the lock. The
    // later steps that could open them again test the situation themselves.
    if (somenteLeitura) {
        HabilitaControles(Panel1, false);
        HabilitaControles(PageControl1, false);
        HabilitaControles(pnlCodigo, false);
        HabilitaControles(pnlValores, false);
        DBLCBFormatoICMSST->setReadOnly(true);
    }
    MenuItem1->setEnabled(!somenteLeitura);
    MenuItem2->setEnabled(!somenteLeitura);
    for (QWidget* b : std::initializer_list<QWidget*>{B_Novo, B_Grava})
        b->setEnabled(!somenteLeitura);
    Novo1->setEnabled(!somenteLeitura);
    Grava1->setEnabled(!somenteLeitura);

    // The asset tab by the operation, before the parcel count is read again.
    arrumaPatrimonio();
    // The stored parcel count replaces whatever the row holds by now. A new item has no stored row
    // to read and keeps its own value.
    if (!inserindo()) {
        const QVariant parcelas = BuscaValor(QStringLiteral("KORVA_MAT.ITEM_ENTRADA"),
                                             QStringLiteral("NUMERO_PARCELA_CIAP_BEM"),
                                             QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), QString(), chave);
        campo("NUMERO_PARCELA_CIAP_BEM").setValue(parcelas);
        reabreItem(Q_SeriePlaca, "SEQUENCIAL_ITEM_ENTRADA", chave);
    }
    // Counts the visible lower pages to choose the height, so it has to follow the page choices
    // made above.
    AjustaForm();
    validaBaseCiap = true;
    if (rgViaTransporteIntermediador->itemIndex() == 0) {
        DBEValorAdicionalRenovacao->show();
        lblValorAdicionalRenovacao->show();
    }
    // True when the header's discount edit is closed or the header discount is 0. With that edit
    // open and a discount of 50 it is false, and the two item edits below are closed.
    const bool descontoNota = !m_detalhe.Itens->DBEdit8->isEnabled() ||
                              Nota().fieldByName(QStringLiteral("DESCONTOS")).asFloat() == 0;
    // Skipped for a frozen invoice or an item without quantities, since janela would reopen edits
    // that were closed above.
    if (!somenteLeitura && !semQuantidades)
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit12, DBEdit17})
            janela(w, descontoNota);
    // Replaces what tiraFotoValores stored: a new item starts from 0, so its full value later
    // counts as a change.
    old_total_item = new_total_item = inserindo() ? 0.0 : nulo0(campo("VALOR_MERCADORIA").value());
    btnDespesa->setEnabled(b_exc_obj_custo_empenho->isEnabled());
    arrumaDistribuicao();
    // Choices 1 and 2 need an intermediary. They are the same two for which the adapter's
    // tipoIntermediador returns a text.
    const int intermediador = rgTipoIntermediador->itemIndex();
    for (QWidget* w : std::initializer_list<QWidget*>{lbIntermediador, DBIntermediador, b_Intermediador, DBTxtIntermediador})
        w->setVisible(intermediador == 1 || intermediador == 2);

    // The stock quantity: a caption, or an edit where the user types it.
    if (!digitada) {
        // The same control serves as caption and as edit. Each branch sets position, frame,
        // palette and font in full, because the previous item may have left the control in the
        // other form.
        DBTxtQdtEstoque->setGeometry(DBTxtQdtEstoque->x(), DBTxtDescUnidadeEntrada->y(), DBTxtQdtEstoque->width(),
                                     DBTxtDescUnidadeEntrada->height());
        DBTxtQdtEstoque->setReadOnly(true);
        DBTxtQdtEstoque->setFocusPolicy(Qt::NoFocus);
        DBTxtQdtEstoque->setFrame(false);
        AplicaEstadoEdicao(DBTxtQdtEstoque, EstadoEdicao::Travado);
        QPalette p = DBTxtQdtEstoque->palette();
        p.setColor(QPalette::Text, QColor(0, 0, 128));
        DBTxtQdtEstoque->setPalette(p);
        QFont f = DBTxtQdtEstoque->font();
        f.setBold(true);
        DBTxtQdtEstoque->setFont(f);
        vCalculaQtdeEstoque = true;
    } else {
        // As an edit it starts 4 pixels higher and is 21 pixels tall, which makes room for the
        // frame beside the unit's text.
        DBTxtQdtEstoque->setGeometry(DBTxtQdtEstoque->x(), DBTxtDescUnidadeEntrada->y() - 4, DBTxtQdtEstoque->width(), 21);
        DBTxtQdtEstoque->setFocusPolicy(Qt::StrongFocus);
        DBTxtQdtEstoque->setFrame(true);
        AplicaEstadoEdicao(DBTxtQdtEstoque, EstadoEdicao::Editavel);
        // A default palette and font drop the blue and bold set by the caption form.
        DBTxtQdtEstoque->setPalette(QPalette());
        DBTxtQdtEstoque->setFont(QFont());
        Label23->hide();
        DBEdit19->hide();
        if (editando() || inserindo())
            campo("QUANTIDADE_CAIXA").clear();
        // Read after the clearing, so that the emptied box count does not look like a change made
        // by the user.
        qtde_caixas_Old = qtde_caixas_New = nulo0(campo("QUANTIDADE_CAIXA").value());
        vCalculaQtdeEstoque = false;
    }
    // The stored releases applied; a frozen invoice's item is only viewed, and
    // the release and situation steps would open its tax edits again.
    if (!congelada)
        for (ui::DBCheckBox* c : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoPIS,
                                  chkLiberadoCOFINS, chkLiberadoISS, chkLiberadaValorDesoneracao})
            chkLiberadoICMSClick(c);
    if (DBEdit1->isEnabled() && DBEdit1->isVisible())
        DBEdit1->setFocus();
    Previdencia->AjustaEdicoes();
    Previdencia->TotalizaPrevidencia();
    Previdencia->pgctrlPrevidRetencoes->setCurrentWidget(Previdencia->tbPrincipal);
    Previdencia->chkPossuiContribuicaoClick(chkPossuiContribuicao);
    chkLiberaRetencaoPrincipal->setEnabled((chkPossuiContribuicao->checkState() == Qt::Checked));
    chkLiberaRetencaoAdicional->setEnabled((chkPossuiContribuicao->checkState() == Qt::Checked));
    // A frozen item skips this handler and DBEdit51Exit, while DBEdit38Exit runs for every item.
    if (!congelada)
        DBEdit20Exit(nullptr);
    DBEdit38Exit(nullptr);
    if (!congelada)
        DBEdit51Exit(nullptr);
    ConfiguraAbaDifal();
    VerificaImpostoEntradaAutomatico();
    AtualizaICMSDestacado();
    HabilitaCamposDesoneracao(Edt_AliquotaDesoneracao, Edt_ValorDesoneracao, cat("POSSUI_REGIME_ESPECIAL"),
                              chkLiberadaValorDesoneracao);
    // Closed on every show before the two calls below refresh the rate difference.
    Edt_ValorDiferencialAliquota->setEnabled(false);
    AtualizaDiferencialAliquota();
    MarcaCreditoDiferencialAliquota();
    lblNomeMaterial->setText(campo("NOME_MATERIAL").asString());
    DBTxtDescUnidadeEntrada->setText(campo("UNIDADE_ESTOQUE").asString());
    Edit1->setText(campo("CODIGO_MATERIAL_FORNECEDOR").asString());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::TabSheet2Show(QObject*)
{
    // Works on a copy of the columns. The fuel and mileage columns are hidden in every case, the
    // two work order columns follow the header's flag, and the others are left as they are.
    QList<ui::DatasetModel::Column> colunas = grdObjetoCusto->columns();
    const bool os = cabecalho("EXIGE_OS_MNT_APLICACAO_DIRETA") == 1;
    for (ui::DatasetModel::Column& c : colunas) {
        if (c.fieldName == QLatin1String("QUANTIDADE_COMBUSTIVEL") || c.fieldName == QLatin1String("KM_ATUAL"))
            c.visible = false;
        if (c.fieldName == QLatin1String("NUM_OS_SERVICO") || c.fieldName == QLatin1String("QUANTIDADE_OS_MANUTENCAO"))
            c.visible = os;
    }
    grdObjetoCusto->setColumns(colunas);
}

// ---- Window size and position --------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::AjustaForm()
{
    bool algumaPagina = false;
    // One visible page is enough for the tall layout. With none, the tab widget is hidden and the
    // window shrinks from 742 to 515 pixels.
    for (QWidget* p : std::initializer_list<QWidget*>{TabSheet2, TabLoteValidade, TabSheet1, TS_Importacao})
        algumaPagina = algumaPagina || paginaVisivel(PageControl1, p);
    PageControl1->setVisible(algumaPagina);
    const int altura = algumaPagina ? kAlturaComPaginas : kAlturaSemPaginas;
    // Two pixels may go to the panel of a 768-pixel display: every control
    // ends above them.
    setMinimumSize(kLargura, algumaPagina ? kAlturaComPaginas - 2 : altura);
    setMaximumSize(kLargura, altura);
    resize(kLargura, altura);
    // Keeps 30 pixels free at the bottom when the window is sized; later moves by the user are
    // held to the screen edge with no margin.
    mantemNaTela(30);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::mantemNaTela(int margemInferior)
{
    // A window that has no screen yet falls back to the primary one; without either, the position
    // is left alone.
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return;
    const QRect area = tela->geometry();
    // The far edges first, so that on a screen smaller than the window its
    // title bar still stays on it.
    QPoint p = pos();
    // On a screen 1366 wide, a frame of 1018 placed at 500 is pulled back to 348.
    if (p.x() + frameGeometry().width() > area.width())
        p.setX(area.width() - frameGeometry().width());
    // With a height of 768, a frame of 770 and a margin of 30, y becomes -32 here, and the check
    // for negative values below then sets it to 0.
    if (p.y() + frameGeometry().height() > area.height() - margemInferior)
        p.setY(area.height() - frameGeometry().height() - margemInferior);
    if (p.x() < 0)
        p.setX(0);
    if (p.y() < 0)
        p.setY(0);
    // move() raises moveEvent, which calls this method again. The second pass finds the position
    // already within the limits, so the test ends the recursion.
    if (p != pos())
        move(p);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::moveEvent(QMoveEvent* event)
{
    TF_DetailGrid2::moveEvent(event);
    mantemNaTela(0);
}

// ---- Saving, new, leaving ------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::B_GravaClick(QObject* Sender)
{
    // Total and unit value are recalculated, and the cost total is read again, before anything is
    // checked or saved, so the base class saves current figures even if the last edit was not left
    // in the usual way.
    Valor_Total(Sender);
    Valor_Unitario(Sender);
    Q_Total_Custo->close();
    Q_Total_Custo->open();
    // Null and 0 both count as not filled in.
    auto vazio = [this](const char* c) { return nulo0(Item().fieldByName(QLatin1String(c)).value()) == 0; };
    if ((chkPossuiContribuicao->checkState() == Qt::Checked) && (vazio("CODIGO_TIPO_IMPOSTO") || vazio("CODIGO_TIPO_SERVICO"))) {
        ui::Dialogs::instance().warning(QStringLiteral("Atenção! Esta Nota exige que seja informado o Tipo Imposto e "
                                                       "Tipo Serviço do item da Nota de Entrada!"));
        // Ends the click here, so the base class's save below is not reached while the type of tax
        // or service is missing.
        ui::Abort();
    }
    TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_NovoClick(QObject* Sender)
{
    // Up only while the base class creates the new row, so code running inside that call can tell
    // a new item from an ordinary edit.
    Novo = true;
    tagGerarCIAP = 0;
    TF_DetailGrid2::B_NovoClick(Sender);
    Novo = false;
    // The item shown before may have had its warehouse and material locked, so they are opened for
    // the new row. FormShow also takes the state of b_fornecedor from this field's read-only flag.
    DBEdit11->setEnabled(true);
    b_almoxarifado->setEnabled(true);
    Item().fieldByName(QStringLiteral("CODIGO_MATERIAL")).setReadOnly(false);
    b_fornecedor->setEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_SairClick(QObject* Sender)
{
    // The disabled save button is the sign of a read-only invoice. Cancelling the open edit and
    // then the cached changes leaves nothing pending, so FormClose has no reason to ask about
    // saving.
    if (!B_Grava->isEnabled()) {
        // A read-only invoice: nothing typed here is kept.
        if (DetailSave::editing(MainTable))
            MainTable->cancel();
        MainTable->cancelUpdates();
    }
    TF_DetailGrid2::B_SairClick(Sender);
}

// ---- Closing ---------------------------------------------------------------

// Puts the item's assets, in order, at the location rows' cost objects: each
// row takes as many as its quantity, a row of 0 every one still left.
void TF_Nota_Entrada_Detalhe_Item_Novo::espalhaBens()
{
    const QVariant chave = Item().fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value();
    reabreItem(Q_Localizacao_Bem, "SEQUENCIAL_ITEM_ENTRADA", chave);
    reabreItem(Q_Bens, "SEQUENCIAL_ITEM_ENTRADA", chave);
    // Runs in the item's own session, so the updates belong to the same transaction as the item.
    db::Query poe(nullptr, Item().session());
    poe.setSql(QStringLiteral("UPDATE /*PRG #1757*/ KORVA_FIS.BEM SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO"
                              " WHERE ID_BEM = :ID_BEM"));
    // Rewound once, before the outer loop: each location row carries on where the one before it
    // stopped. Assets left after the last row keep the cost object they had.
    Q_Bens->first();
    for (Q_Localizacao_Bem->first(); !Q_Localizacao_Bem->eof(); Q_Localizacao_Bem->next()) {
        const double quantidade = Q_Localizacao_Bem->fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
        double contador = 0;
        // The count is raised before it is compared, so it is at least 1 and never equals 0. With
        // five assets and rows of 2 and 0, the first row takes two and the second the remaining
        // three.
        while (!Q_Bens->eof()) {
            poe.paramByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))
                .setValue(Q_Localizacao_Bem->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value());
            poe.paramByName(QStringLiteral("ID_BEM")).setValue(Q_Bens->fieldByName(QStringLiteral("ID_BEM")).value());
            poe.execSQL();
            contador += 1;
            Q_Bens->next();
            if (contador == quantidade)
                break;
        }
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::FormClose(QObject*, TCloseAction& Action)
{
    // Without a table no item was loaded, so there is nothing to check and the window may close.
    if (!MainTable)
        return;
    db::Query& item = Item();
    auto campo = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    ui::Dialogs& dlg = ui::Dialogs::instance();

    if (!validaSomaParcelaCIAPBem()) {
        Action = TCloseAction::caNone;
        return;
    }
    if (paginaVisivel(pcLocalizacao, tsObjetoCusto) && controle_patrimonial == 1) {
        double soma = 0;
        // Reads by row index, which leaves the query's current row, and with it the grid's
        // selection, where it was.
        for (int r = 0; r < Q_Localizacao_Bem->recordCount(); ++r)
            soma += nulo0(Q_Localizacao_Bem->fieldByName(QStringLiteral("QUANTIDADE")).valueAt(r));
        qtde_objeto = soma;
        // A null purchase quantity skips the question. Answering No keeps the window open; Yes
        // accepts the difference and the assets are still spread.
        if (!campo("QUANTIDADE_CONVERSAO").isNull() && soma != campo("QUANTIDADE_CONVERSAO").asFloat() &&
            dlg.message(QStringLiteral("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo "
                                       "deverá ser igual a quantidade Compra do Item da Nota! Deseja continuar?"),
                        ui::MsgType::Confirmation, ui::Yes | ui::No) == ui::No) {
            Action = TCloseAction::caNone;
            return;
        }
        espalhaBens();
    }

    const QString sit = situacao();
    // Only where the batch page was shown: an invoice awaiting analysis hides
    // it, and its item could never be left.
    if (campo("UTILIZA_LOTE_VALIDADE").asString() == QLatin1String("S") && cabecalho("TRANSFERENCIA") == 0 &&
        sit != QLatin1String("C") && sit != QLatin1String("R") && sit != QLatin1String("O")) {
        // Read afresh, so that the comparison uses the batches as stored and not the total from
        // when the item was shown.
        reabreItem(Q_TotalLote, "SEQUENCIAL_ITEM_ENTRADA", campo("SEQUENCIAL_ITEM_ENTRADA").value());
        if (Q_TotalLote->fieldByName(QStringLiteral("QUANTIDADE")).asFloat() != campo("QUANTIDADE_UND").asFloat()) {
            dlg.error(QStringLiteral("Quantidade da Nota divergente da Quantidade do Lote!"));
            // The window stays open on a row that can be edited, so the user can correct the
            // quantity at once.
            if (!DetailSave::editing(MainTable))
                Altera();
            Action = TCloseAction::caNone;
            return;
        }
        // An edit still open in the batch grid is posted before empty batches are deleted, so a
        // quantity just set to 0 is covered too. Rows of 0 add nothing to the total checked above,
        // and removing them keeps it equal.
        if (Q_LoteValidade->active() && (Q_LoteValidade->state() == db::DatasetState::Edit ||
                                         Q_LoteValidade->state() == db::DatasetState::Insert))
            Q_LoteValidade->post();
        db::Query vazios(nullptr, item.session());
        vazios.setSql(QStringLiteral("DELETE /*PRG #1757*/ FROM KORVA_MAT.LOTE_VALIDADE"
                                     " WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA AND QUANTIDADE = 0"));
        vazios.paramByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).setValue(campo("SEQUENCIAL_ITEM_ENTRADA").value());
        vazios.execSQL();
    }

    // Asks when cached changes or an open edit exist, unless NO_Update is set. Cancel keeps the
    // window open, Yes saves, and No discards after the check below.
    if (!NO_Update && (item.updatesPending() || DetailSave::editing(MainTable))) {
        const int resposta = dlg.message(QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                         ui::MsgType::Confirmation, ui::Yes | ui::No | ui::Cancel);
        if (resposta == ui::Cancel) {
            Action = TCloseAction::caNone;
            return;
        }
        if (resposta == ui::Yes) {
            Grava();
        } else {
            if (item.updatesPending() || editando()) {
                if (categoria("OBJETO_CUSTO_ITEM_NOTA_ENTRADA") == 1 || campo("APLICACAO_DIRETA").asInteger() == 1) {
                    // Discarding does not excuse an existing item from a valid cost share: if the
                    // check fails, the row goes back to edit and the window stays open.
                    if (!m_detalhe.Itens->Verifica_RateioItem()) {
                        if (!DetailSave::editing(MainTable))
                            Altera();
                        Action = TCloseAction::caNone;
                        return;
                    }
                }
            } else if (inserindo()) {
                campo("CODIGO_MATERIAL").clear();
            }
            if (DetailSave::editing(MainTable))
                MainTable->cancel();
            Cancela();
        }
    }
    // The refusals above return earlier, so the tag survives a refused close and is cleared only
    // when the window really goes.
    tagGerarCIAP = 0;
}

// ---- The lower pages -------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::PageControl1Change(QObject*)
{
    // A new item is saved on the first page change because the lower pages find their rows by its
    // key. It is then put back in edit so that the user can go on.
    if (inserindo()) {
        Grava();
        if (!DetailSave::editing(MainTable))
            Altera();
        tagLoteValidade = 1;
    }
    db::Query& item = Item();
    const QString sit = situacao();
    if (PageControl1->currentWidget() != TabLoteValidade ||
        item.fieldByName(QStringLiteral("UTILIZA_LOTE_VALIDADE")).asString() != QLatin1String("S") ||
        cabecalho("TRANSFERENCIA") != 0 || sit == QLatin1String("C") || sit == QLatin1String("R"))
        return;
    DBGrid2->setEnabled(true);
    // For origin R the buttons keep the state FormShow gave them, since batches of such an invoice
    // are not to be added or removed here.
    if (Nota().fieldByName(QStringLiteral("ORIGEM")).asString() != QLatin1String("R"))
        for (QWidget* b : std::initializer_list<QWidget*>{b_AdicionaLote, b_ExcluiLote, b_ModificaLote})
            b->setEnabled(true);
    const QVariant chave = item.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value();
    reabreItem(Q_LoteValidade, "SEQUENCIAL_ITEM_ENTRADA", chave);
    // Existing batches are left alone; the procedure below runs only for an item that has none.
    if (!Q_LoteValidade->isEmpty())
        return;
    // The first batch; it commits by itself unless a transaction is open.
    db::Session* sessao = item.session() ? item.session() : db::Session::defaultSession();
    // Uses the item's session where there is one, so the procedure sees the row that was just
    // saved, even before a commit.
    sessao->call(QStringLiteral("korva_mat.pkg_lote_validade__gera_lote_validade"),
                         {chave, item.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value()});
    reabreItem(Q_LoteValidade, "SEQUENCIAL_ITEM_ENTRADA", chave);
    reabreItem(Q_TotalLote, "SEQUENCIAL_ITEM_ENTRADA", chave);
    // The procedure may have produced no batch, in which case there is no row to select and the
    // focus stays where it is.
    if (!Q_LoteValidade->isEmpty()) {
        DBGrid2->setFocus();
        DBGrid2->setSelectedIndex(0);
    }
}

// ---- The checks of the detail's item post ----------------------------------

bool TF_Nota_Entrada_Detalhe_Item_Novo::ValidaCFOPEntrada()
{
    // The qualifier is needed: the member hides the free function of the same name, and the bare
    // name would find only this method, which takes no argument.
    return korva::ValidaCFOPEntrada(Item().fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).asFloat());
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::validaCodigosFiscais()
{
    db::Query& item = Item();
    auto campo = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    const double cfop = campo("CODIGO_NATUREZA_OPERACAO").asFloat();
    // The chain stops at the first check that fails, so the later ones do not run and their order
    // decides which problem the user meets first.
    return ValidaBaseCreditoCFOP(item.findField(QStringLiteral("DESCRICAO_BASE_CREDITO")), cfop,
                                 campo("CODIGO_BASE_CREDITO").asFloat()) &&
           ValidaTipoCreditoCFOP(item.findField(QStringLiteral("DESCRICAO_TIPO_CREDITO")), cfop,
                                 campo("CODIGO_TIPO_CREDITO").asFloat()) &&
           ValidaSituacaoTributariaICMS(campo("CODIGO_SITUACAO_TRIBUTARIA").asString(), true, DBEdit4,
                                        m_detalhe.NFE_transferenciaICMS, DBEdit44, nullptr,
                                        Nota().fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).asString(), 0) &&
           ValidaSituacaoTributariaIPI(campo("SITUACAO_TRIBUTARIA_IPI").asString(), true, DBEdit5, DBEdit48, nullptr) &&
           ValidaSituacaoTributariaPisCofins(campo("SITUACAO_TRIBUTARIA_PIS").asString(), true, DBEdit53, DBEdit56,
                                             DBEdit54, DBEdit57, nullptr, nullptr) &&
           ValidaPisCofinsPessoaFisica(campo("SITUACAO_TRIBUTARIA_PIS").asString(),
                                       Nota().fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::foca(const QString&, const QString& controle)
{
    // Tries the widget's object name first and then the bound column, ignoring case, so a caller
    // may pass either one. With several edits on one column the first one found is taken.
    QWidget* alvo = findChild<QWidget*>(controle);
    if (!alvo)
        for (QWidget* w : findChildren<QWidget*>())
            if (auto* db = dynamic_cast<ui::DBControl*>(w); db && db->dataField().compare(controle, Qt::CaseInsensitive) == 0) {
                alvo = w;
                break;
            }
    // Does nothing while the window is hidden or when no control matches.
    if (alvo && isVisible())
        FocaControle(alvo);
}

// ---- The detail's view of the screen ----------------------------------------

namespace {

// The screen as the detail reaches it: made at the first need, once the
// detail's items exist, and freed with the detail.
class ItemNotaEntradaTela : public ItemNotaEntrada {
public:
    explicit ItemNotaEntradaTela(TF_Nota_Entrada_Detalhe_Novo* detalhe) : m_detalhe(detalhe) {}

    void abre(TF_DetailGrid2&, db::Query& itens, bool novo) override
    {
        // The window is built on the first call and used again for later items, so only the first
        // opening pays for its construction.
        TF_Nota_Entrada_Detalhe_Item_Novo& t = tela();
        if (novo)
            t.NovoRegistro(itens);
        else
            t.AlteraRegistro(itens);
    }
    // This and the next three answers do not build the window: before it exists they give a
    // neutral value of false, 0 or empty.
    bool ClickAdiciona() const override { return m_tela && m_tela->ClickAdiciona; }
    int controle_patrimonial() const override { return m_tela ? m_tela->controle_patrimonial : 0; }
    QString vOperacaoControlePatrimonial() const override
    {
        return m_tela ? m_tela->vOperacaoControlePatrimonial : QString();
    }
    QString tipoIntermediador() const override
    {
        if (!m_tela)
            return {};
        // Any other index, including -1 for no choice, gives an empty text.
        const int i = m_tela->rgTipoIntermediador->itemIndex();
        return i == 1   ? QStringLiteral("Importação por conta e ordem")
               : i == 2 ? QStringLiteral("Importação por encomenda")
                        : QString();
    }
    // The checks need a window to read from, so they build it if the detail posts an item before
    // one was ever opened.
    bool ValidaCFOPEntrada() override { return comTela().ValidaCFOPEntrada(); }
    bool validaCodigosFiscais() override { return comTela().validaCodigosFiscais(); }
    bool validaSomaParcelaCIAPBem() override { return comTela().validaSomaParcelaCIAPBem(); }
    void GerarBem() override { comTela().GerarBem(); }
    void atualizaDadosBemPatrimonio() override { comTela().atualizaDadosBemPatrimonio(); }
    // The unit cost's recomputation ends with the depreciation base.
    void Valor_Unitario() override { comTela().Valor_Unitario(nullptr); }
    // The detail's item post: every flag off.
    void verifica_situacao() override
    {
        TF_Nota_Entrada_Detalhe_Item_Novo& t = comTela();
        db::Query& i = *t.MainTable;
        t.verifica_situacao(i.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).asString(),
                            i.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).asString(),
                            i.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).asString(), false, false, false,
                            false, false, false, false, false, false, false, false);
    }
    void excluirCiapItem(double sequencialItemEntrada) override { comTela().excluirCiapItem(sequencialItemEntrada); }
    // After an item's post or delete: the discounts of the items still there.
    void configurarCampoDesconto(const QString& gravar) override { comTela().configurarCampoDesconto(0, 0, gravar); }
    void foca(const QString& aba, const QString& controle) override
    {
        // With no window built there is no control to focus, and none is created for it.
        if (m_tela)
            m_tela->foca(aba, controle);
    }
    double BuscaAliquotaPisCofins(int Imposto) override
    {
        TF_Nota_Entrada_Detalhe_Item_Novo& t = comTela();
        return t.BuscaAliquotaPisCofins(*t.MainTable, Imposto);
    }

private:
    TF_Nota_Entrada_Detalhe_Item_Novo& tela()
    {
        // The detail is dereferenced here, so the adapter must have been given a real one. By
        // waiting until now, the window's constructor can already use the detail's items.
        if (!m_tela)
            m_tela = std::make_unique<TF_Nota_Entrada_Detalhe_Item_Novo>(*m_detalhe);
        return *m_tela;
    }
    // The checks read the row through the screen's edits, on the detail's items.
    TF_Nota_Entrada_Detalhe_Item_Novo& comTela()
    {
        TF_Nota_Entrada_Detalhe_Item_Novo& t = tela();
        // Set only when the window has no table yet; one already assigned is kept.
        if (!t.MainTable)
            t.MainTable = m_detalhe->Q_Item_Entrada;
        return t;
    }

    // Not owned: the detail must outlive the adapter.
    TF_Nota_Entrada_Detalhe_Novo* m_detalhe;
    // Owned here, so the window is destroyed together with the adapter.
    std::unique_ptr<TF_Nota_Entrada_Detalhe_Item_Novo> m_tela;
};

// The constant exists only so that its initialiser registers the factory when the program loads.
// The comma expression makes it true whatever the registration returns.
[[maybe_unused]] const bool s_registrada = (registraFabricaItemNotaEntrada([](QWidget* pai) -> std::unique_ptr<ItemNotaEntrada> {
                                                // The parent is expected to be the invoice detail;
                                                // the cast gives null for any other widget.
                                                auto* detalhe = qobject_cast<TF_Nota_Entrada_Detalhe_Novo*>(pai);
                                                return std::make_unique<ItemNotaEntradaTela>(detalhe);
                                            }),
                                            true);

} // namespace

} // namespace korva
