/*
 * Builds the import tab of an invoice item and the small form that edits one addition of its
 * import declaration. The tab's edits are bound to the item query that the screen owns, while the
 * grid and the form share Q_Adicao, whose rows belong to the current item. Lookup buttons store a
 * code and then call the exit handler of the same edit, which finds the related name or entity and
 * refreshes plain labels. Adding an addition first saves an item that is being edited, then opens
 * the form, and Q_AdicaoBeforePost stops a post that lacks a number or a manufacturer.
 */
#include "inbound/item/importacao/U_Nota_Entrada_Item_Importacao.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/DetailSave.h"
#include "inbound/detail/AbaDetalhe.h"
#include "inbound/item/MontagemItem.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "ui/Abort.h"
#include "ui/CharCase.h"
#include "ui/Connect.h"
#include "ui/DBBandedTableView.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

TF_NotaEntradaDetalheItemAdicao_Novo* F_NotaEntradaDetalheItemAdicao_Novo = nullptr;

namespace {

// Feeds the manufacturer and exporter searches. Inactive suppliers are left out here and again in
// fornecedorAtivo, so a code picked from this list passes the lookup that follows. The two filters
// have to stay in step, or a picked supplier would come back with an empty name and entity.
const char* const kSqlFornecedoresAtivos = R"sql(SELECT /*PRG #1757*/ CODIGO_FORNECEDOR "Código", RAZAO_SOCIAL "Razão Social",
       CGC "CGC", NOME_FANTASIA "Fantasia"
  FROM KORVA_MAT.FORNECEDOR
 WHERE SITUACAO = 'A'
 ORDER BY RAZAO_SOCIAL)sql";

// The condition that leaves out 'EX' is repeated in DBEdit66Exit, so typing a state and picking
// one follow the same rule.
const char* const kSqlEstados = R"sql(SELECT /*PRG #1757*/ UF "UF", NOME "Descrição"
  FROM KORVA_MAT.ESTADO
 WHERE UF <> 'EX'
 ORDER BY UF)sql";

// Lists entities without a status filter, and DBIntermediadorExit likewise looks them up by id
// alone.
const char* const kSqlEntidades = R"sql(SELECT /*PRG #1757*/ ID_ENTIDADE, NOME
  FROM KORVA_VEN.ENTIDADE
 ORDER BY NOME)sql";

// The manufacturer by its entity; of several supplier codes, the lowest.
const char* const kSqlAdicao = R"sql(SELECT /*PRG #1757*/ A.ID_ITEM_ENTRADA_ADICAO, A.SEQUENCIAL_ITEM_ENTRADA,
       A.NUMERO_ADICAO, A.CODIGO_FABRICANTE, A.DESCONTO, F.RAZAO_SOCIAL RAZAO_SOCIAL_FABRICANTE, F.CODIGO_FORNECEDOR
  FROM KORVA_MAT.ITEM_ENTRADA_ADICAO A
  LEFT JOIN LATERAL (SELECT X.RAZAO_SOCIAL, X.CODIGO_FORNECEDOR
                       FROM KORVA_MAT.FORNECEDOR X
                      WHERE X.ID_ENTIDADE = A.CODIGO_FABRICANTE
                      ORDER BY X.CODIGO_FORNECEDOR
                      LIMIT 1) F ON TRUE
 WHERE A.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY A.ID_ITEM_ENTRADA_ADICAO)sql";

constexpr int kContendo = 1;

// A null query counts as not editing, so callers can use this as their one test before writing to
// a field. Browse state gives false too, which keeps the click and exit handlers from changing a
// record that is merely being viewed.
bool editandoQuery(const db::Query* q)
{
    return q && (q->state() == db::DatasetState::Edit || q->state() == db::DatasetState::Insert);
}

// The active supplier of a typed code: its name and entity, or nothing.
bool fornecedorAtivo(const QString& codigo, QVariant& razao, QVariant& entidade)
{
    // Both results are emptied before the first early return. The callers ignore the returned bool
    // and write these values straight to their fields, so a failed lookup has to leave null here
    // rather than an earlier name or entity.
    razao = QVariant();
    entidade = QVariant();
    bool numero = false;
    // Spaces around the code are dropped, so " 15 " is looked up as 15, while an empty text or
    // "15A" fails the conversion and returns without running a query.
    const double c = codigo.trimmed().toDouble(&numero);
    if (!numero)
        return false;
    db::Query q(nullptr);
    q.setSql(QStringLiteral("SELECT /*PRG #1757*/ CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE FROM KORVA_MAT.FORNECEDOR"
                            " WHERE CODIGO_FORNECEDOR = :codigo_fornecedor AND SITUACAO = 'A'"));
    q.paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(c);
    q.open();
    if (q.isEmpty())
        return false;
    razao = q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).value();
    entidade = q.fieldByName(QStringLiteral("ID_ENTIDADE")).value();
    return true;
}

// Runs a search in the one global window, created on first use and then kept. The value returned
// is what the callers write to their code field. They treat a null or invalid value as no choice
// and leave the record as it was.
QVariant pesquisa(const char* sql, int resultado, int padrao)
{
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    const QString texto = QString::fromUtf8(sql);
    db::Query& q = *F_PesquisaGlobal2->Query;
    // The window's query is shared by the supplier, state and entity searches, so it is closed
    // before its text is replaced; it may still hold the result of an earlier search.
    q.close();
    q.setSql(texto);
    return F_PesquisaGlobal2->Open(texto, resultado, padrao, kContendo, pgWordSearch);
}

using item_entrada::botao;
using item_entrada::campo;
using item_entrada::rotulo;

QLabel* nome(QWidget* pai, const char* objeto, int x, int y, int w)
{
    return item_entrada::nomeCampo(pai, objeto, x, y, w);
}

} // namespace

// ---- The addition form ----

TF_NotaEntradaDetalheItemAdicao_Novo::TF_NotaEntradaDetalheItemAdicao_Novo(ui::DataSource* DS_Adicao)
    : TF_DetailGrid5(nullptr)
{
    setObjectName(QStringLiteral("F_NotaEntradaDetalheItemAdicao_Novo"));
    setWindowTitle(QStringLiteral("Adição"));
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    // Puts a caption and its edit in one grid row, with the buddy link tying the label to the
    // edit. The zero positions given to campo below have no lasting effect, because the grid
    // layout places the widgets.
    auto linha = [&](int r, const char* texto, QWidget* w) {
        auto* l = new QLabel(QString::fromUtf8(texto), corpo);
        l->setBuddy(w);
        g->addWidget(l, r, 0);
        g->addWidget(w, r, 1);
    };
    DBEdtNumeroAdicao = campo<ui::DBEdit>(corpo, DS_Adicao, "DBEdtNumeroAdicao", "NUMERO_ADICAO", 0, 0, 60);
    DBEdtNumeroAdicao->setMaxLength(3);
    DBEdtNumeroAdicao->setFixedWidth(60);
    linha(0, "Número Adição", DBEdtNumeroAdicao);
    // This edit is bound to CODIGO_FORNECEDOR, a column that comes from the join and is absent
    // from the insert and update statements. What gets stored is CODIGO_FABRICANTE, an entity id
    // filled in by DBEdtCodFabricanteExit.
    DBEdtCodFabricante = campo<ui::DBEdit>(corpo, DS_Adicao, "DBEdtCodFabricante", "CODIGO_FORNECEDOR", 0, 0, 90);
    DBEdtCodFabricante->setFixedWidth(90);
    linha(1, "Código Fabricante", DBEdtCodFabricante);
    B_CodFabricante = new ui::SpeedButton(QStringLiteral("..."), corpo);
    B_CodFabricante->setObjectName(QStringLiteral("B_CodFabricante"));
    g->addWidget(B_CodFabricante, 1, 2);
    DBTxtFabricante = new QLabel(corpo);
    DBTxtFabricante->setObjectName(QStringLiteral("DBTxtFabricante"));
    DBTxtFabricante->setMinimumWidth(260);
    g->addWidget(DBTxtFabricante, 1, 3);
    DBEdtDesconto = campo<ui::DBEdit>(corpo, DS_Adicao, "DBEdtDesconto", "DESCONTO", 0, 0, 100);
    DBEdtDesconto->setFixedWidth(100);
    linha(2, "Desconto", DBEdtDesconto);
    g->setColumnStretch(3, 1);
    mainLayout()->addWidget(corpo, 1);
    resize(520, 170);
    FirstTabField = DBEdtNumeroAdicao;
    ui::on(B_CodFabricante, &QAbstractButton::clicked, this, [this] { B_CodFabricanteClick(B_CodFabricante); });
    ui::ligaTeclaBusca(DBEdtCodFabricante, B_CodFabricante);
    DBEdtCodFabricante->onExit = [this](QObject* s) { DBEdtCodFabricanteExit(s); };
    // The tab assigns MainTable after this constructor has returned, which is one reason why
    // mostraFabricante tests it for null before reading a field.
    connect(DS_Adicao, &ui::DataSource::dataChange, this, [this] { mostraFabricante(); });
    F_NotaEntradaDetalheItemAdicao_Novo = this;
}

TF_NotaEntradaDetalheItemAdicao_Novo::~TF_NotaEntradaDetalheItemAdicao_Novo()
{
    // The global points to the form built last. It is cleared just when it still points here, so
    // that destroying an older form does not take the pointer away from a newer one.
    if (F_NotaEntradaDetalheItemAdicao_Novo == this)
        F_NotaEntradaDetalheItemAdicao_Novo = nullptr;
}

void TF_NotaEntradaDetalheItemAdicao_Novo::mostraFabricante()
{
    // The label is not bound to the data, so its text is copied from the current row by hand. A
    // missing, closed or empty query gives blank text instead of leaving the previous
    // manufacturer's name on screen.
    DBTxtFabricante->setText(MainTable && MainTable->active() && !MainTable->isEmpty()
                                 ? MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL_FABRICANTE")).asString()
                                 : QString());
}

void TF_NotaEntradaDetalheItemAdicao_Novo::B_CodFabricanteClick(QObject*)
{
    if (!B_CodFabricante->isEnabled() || !editandoQuery(MainTable))
        return;
    const QVariant v = pesquisa(kSqlFornecedoresAtivos, 1, 1);
    if (v.isNull() || !v.isValid())
        return;
    // The picked code goes to the field first, and the exit handler then resolves it as if it had
    // been typed. That handler reads the edit's text and not the field, so it depends on the bound
    // edit already showing the new value.
    MainTable->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(v);
    DBEdtCodFabricanteExit(DBEdtCodFabricante);
}

// Turns the typed supplier code into the entity id that is stored. If code 15 belongs to entity
// 900, CODIGO_FABRICANTE becomes 900. When the addition is read back, kSqlAdicao takes the lowest
// supplier code of that entity, so if code 12 also belongs to 900, the form then shows 12.
void TF_NotaEntradaDetalheItemAdicao_Novo::DBEdtCodFabricanteExit(QObject*)
{
    if (!editandoQuery(MainTable))
        return;
    QVariant razao, entidade;
    fornecedorAtivo(DBEdtCodFabricante->text(), razao, entidade);
    // Nothing found empties both, and the save then refuses the addition.
    MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL_FABRICANTE")).setValue(razao);
    MainTable->fieldByName(QStringLiteral("CODIGO_FABRICANTE")).setValue(entidade);
    mostraFabricante();
}

// ---- The tab ----

TF_Nota_Entrada_Item_Importacao::TF_Nota_Entrada_Item_Importacao(TF_Nota_Entrada_Detalhe_Item_Novo& tela, QWidget* aba,
                                                                 ui::DataSource* itens)
    : QObject(&tela), m_tela(tela)
{
    // The query belongs to the screen and is borrowed here. This constructor gives it its
    // statements and its events, so it has to run before the query is opened for the additions.
    Q_Adicao = tela.Q_Adicao;
    Q_Adicao->setSql(QString::fromUtf8(kSqlAdicao));
    Q_Adicao->setCachedUpdates(true);
    // The read query has a join, so the writing statements are given separately and name
    // ITEM_ENTRADA_ADICAO alone. RAZAO_SOCIAL_FABRICANTE and CODIGO_FORNECEDOR are left out
    // because they come from the supplier table. A new column of the addition has to be added to
    // the select, the insert and the update.
    db::UpdateSql& u = Q_Adicao->updateSql();
    u.insertSQL = QStringList{QStringLiteral(
        "INSERT /*PRG #1757*/ INTO KORVA_MAT.ITEM_ENTRADA_ADICAO (ID_ITEM_ENTRADA_ADICAO, SEQUENCIAL_ITEM_ENTRADA,"
        " NUMERO_ADICAO, CODIGO_FABRICANTE, DESCONTO) VALUES (:ID_ITEM_ENTRADA_ADICAO, :SEQUENCIAL_ITEM_ENTRADA,"
        " :NUMERO_ADICAO, :CODIGO_FABRICANTE, :DESCONTO)")};
    // Update and delete locate the row through the OLD_ form of the key, while the plain
    // parameters carry the new values.
    u.modifySQL = QStringList{QStringLiteral(
        "UPDATE /*PRG #1757*/ KORVA_MAT.ITEM_ENTRADA_ADICAO SET SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA,"
        " NUMERO_ADICAO = :NUMERO_ADICAO, CODIGO_FABRICANTE = :CODIGO_FABRICANTE, DESCONTO = :DESCONTO"
        " WHERE ID_ITEM_ENTRADA_ADICAO = :OLD_ID_ITEM_ENTRADA_ADICAO")};
    u.deleteSQL = QStringList{QStringLiteral("DELETE /*PRG #1757*/ FROM KORVA_MAT.ITEM_ENTRADA_ADICAO"
                                             " WHERE ID_ITEM_ENTRADA_ADICAO = :OLD_ID_ITEM_ENTRADA_ADICAO")};
    Q_Adicao->afterOpen = [this](db::Dataset& d) { Q_AdicaoAfterOpen(d); };
    Q_Adicao->afterInsert = [this](db::Dataset& d) { Q_AdicaoAfterInsert(d); };
    Q_Adicao->beforePost = [this](db::Dataset& d) { Q_AdicaoBeforePost(d); };
    // The order of the next steps matters. The grid built in monta and the form both take
    // DS_Adicao, so it has to exist first, and monta creates the widgets that are connected below.
    // Connecting before monta would use pointers that are not set yet.
    DS_Adicao = new ui::DataSource(Q_Adicao, this);
    monta(aba, itens);
    // The form has no parent widget, so m_adicao is its owner. It shares DS_Adicao with the grid,
    // so both work on the current row of Q_Adicao.
    m_adicao = std::make_unique<TF_NotaEntradaDetalheItemAdicao_Novo>(DS_Adicao);
    m_adicao->MainTable = Q_Adicao;

    ui::on(B_UF_Desembaracao, &QAbstractButton::clicked, this, [this] { B_UF_DesembaracaoClick(B_UF_Desembaracao); });
    ui::on(B_exportador, &QAbstractButton::clicked, this, [this] { B_exportadorClick(B_exportador); });
    ui::on(b_Intermediador, &QAbstractButton::clicked, this, [this] { b_IntermediadorClick(b_Intermediador); });
    ui::ligaTeclaBusca(DBEdit66, B_UF_Desembaracao);
    ui::ligaTeclaBusca(DBEdtExportador, B_exportador);
    ui::ligaTeclaBusca(DBIntermediador, b_Intermediador);
    DBEdit66->onExit = [this](QObject* s) { DBEdit66Exit(s); };
    DBEdtExportador->onExit = [this](QObject* s) { DBEdtExportadorExit(s); };
    DBIntermediador->onExit = [this](QObject* s) { DBIntermediadorExit(s); };
    rgTipoIntermediador->onClick = [this](QObject* s) { rgTipoIntermediadorClick(s); };
    rgViaTransporteIntermediador->onClick = [this](QObject* s) { rgViaTransporteIntermediadorClick(s); };
    // From here on the handlers lead to saving, editing or deleting and run through ui::guard,
    // unlike the lookup buttons above, which are connected directly.
    ui::on(SpeedButton12, &QAbstractButton::clicked, this,
           [this] { ui::guard([this] { SpeedButton12Click(SpeedButton12); }); });
    ui::on(SpeedButton13, &QAbstractButton::clicked, this,
           [this] { ui::guard([this] { SpeedButton13Click(SpeedButton13); }); });
    ui::on(SpeedButton14, &QAbstractButton::clicked, this,
           [this] { ui::guard([this] { SpeedButton14Click(SpeedButton14); }); });
    ui::on(Adiciona4, &QAction::triggered, this, [this] { ui::guard([this] { Adiciona4Click(Adiciona4); }); });
    ui::on(Modifica4, &QAction::triggered, this, [this] { ui::guard([this] { Modifica4Click(Modifica4); }); });
    ui::on(Exclui4, &QAction::triggered, this, [this] { ui::guard([this] { Exclui4Click(Exclui4); }); });
    ui::on(cxGrid2DBTableView1, &QAbstractItemView::doubleClicked, this,
           [this] { ui::guard([this] { cxGrid2DBTableView1DblClick(cxGrid2DBTableView1); }); });
    // The name labels on this tab are not bound to fields, so a change in the item's data has to
    // refresh them through mostraNomes.
    connect(itens, &ui::DataSource::dataChange, this, [this] { mostraNomes(); });
}

// The members go before the QObject base, so the addition form is destroyed while DS_Adicao, to
// which its edits are bound, still exists. Code added here must not use m_tela: as a child of the
// screen, this object can be deleted when the screen's own part is already gone.
TF_Nota_Entrada_Item_Importacao::~TF_Nota_Entrada_Item_Importacao() = default;

// Creates the four pages and stores their widgets in the members, without connecting handlers. The
// first three pages use fixed coordinates, so a widget added there needs a free spot worked out by
// hand, while the additions page uses layouts.
void TF_Nota_Entrada_Item_Importacao::monta(QWidget* aba, ui::DataSource* ds)
{
    auto* v = new QVBoxLayout(aba);
    v->setContentsMargins(2, 2, 2, 2);
    pcImportacao = new QTabWidget(aba);
    pcImportacao->setObjectName(QStringLiteral("pcImportacao"));
    v->addWidget(pcImportacao);
    auto pagina = [this](const char* objeto, const char* texto) {
        auto* p = new QWidget(pcImportacao);
        p->setObjectName(QLatin1String(objeto));
        pcImportacao->addTab(p, QString::fromUtf8(texto));
        return p;
    };
    tsDeclaracao = pagina("tsDeclaracao", "Declaração de Importação");
    tsValores = pagina("tsValores", "Valores");
    tsIntermediador = pagina("tsIntermediador", "Intermediador");
    tsAdicao = pagina("tsAdicao", "Adição");

    QWidget* p = tsDeclaracao;
    cxDBRadioGroup2 = new ui::DBRadioGroup(QStringLiteral("Declaração de Importação"), p);
    cxDBRadioGroup2->setObjectName(QStringLiteral("cxDBRadioGroup2"));
    cxDBRadioGroup2->setItems({QStringLiteral("Declaração de Importação"), QStringLiteral("Declaração Simplificada de Importação")});
    // Items and values are paired by position, so choosing the second item stores "1" in TIPO_DI.
    cxDBRadioGroup2->setValues({QStringLiteral("0"), QStringLiteral("1")});
    cxDBRadioGroup2->setDataSource(ds);
    cxDBRadioGroup2->setDataField(QStringLiteral("TIPO_DI"));
    cxDBRadioGroup2->setGeometry(6, 0, 300, 72);
    rotulo(p, QStringLiteral("Número DI"), 320, 4);
    DBEdit62 = campo<ui::DBEdit>(p, ds, "DBEdit62", "NUMERO_DI", 320, 20, 150);
    rotulo(p, QStringLiteral("Ato Concessório Drawback"), 480, 4, 170);
    DBEdtDrawback = campo<ui::DBEdit>(p, ds, "DBEdtDrawback", "NUMERO_ACDRAW", 480, 20, 160);
    rotulo(p, QStringLiteral("Data Registro DI"), 650, 4);
    cxDBDateEdit1 = campo<ui::DBDateEdit>(p, ds, "cxDBDateEdit1", "DATA_REGISTRO_DI", 650, 20, 100);
    rotulo(p, QStringLiteral("UF Desembaraço"), 6, 74);
    DBEdit66 = campo<ui::DBEdit>(p, ds, "DBEdit66", "UF_DESEMBARACO", 6, 90, 40);
    // Upper case and a limit of two characters fit the typed text to the UF codes that
    // DBEdit66Exit looks up.
    DBEdit66->setCharCase(ui::CharCase::Upper);
    DBEdit66->setMaxLength(2);
    B_UF_Desembaracao = botao(p, "B_UF_Desembaracao", QStringLiteral("..."), 48, 90);
    DBTxtUFDesembaraco = nome(p, "DBTxtUFDesembaraco", 76, 93, 200);
    rotulo(p, QStringLiteral("Local Desembaraço"), 290, 74);
    DBEdit67 = campo<ui::DBEdit>(p, ds, "DBEdit67", "LOCAL_DESEMBARACO", 290, 90, 350);
    rotulo(p, QStringLiteral("Data Desembaraço"), 650, 74);
    cxDBDateEdit2 = campo<ui::DBDateEdit>(p, ds, "cxDBDateEdit2", "DATA_DESEMBARACO", 650, 90, 100);
    rotulo(p, QStringLiteral("Exportador"), 6, 116);
    DBEdtExportador = campo<ui::DBEdit>(p, ds, "DBEdtExportador", "CODIGO_FORNECEDOR_EXPORTADOR", 6, 132, 80);
    B_exportador = botao(p, "B_exportador", QStringLiteral("..."), 88, 132);
    DBTxtExportador = nome(p, "DBTxtExportador", 116, 135, 500);

    p = tsValores;
    rotulo(p, QStringLiteral("Base Cálculo Imposto"), 6, 4);
    DBEdit26 = campo<ui::DBEdit>(p, ds, "DBEdit26", "BASE_CALCULO_IMPORTACAO", 6, 20, 120);
    rotulo(p, QStringLiteral("Despesas Aduaneiras"), 140, 4);
    DBEdit36 = campo<ui::DBEdit>(p, ds, "DBEdit36", "DESPESAS_ADUANEIRAS", 140, 20, 120);
    rotulo(p, QStringLiteral("Valor Imposto Importação"), 274, 4);
    DBEdtImpostoImportacao =
        campo<ui::DBEdit>(p, ds, "DBEdtImpostoImportacao", "VALOR_IMPOSTO_IMPORTACAO", 274, 20, 120);
    rotulo(p, QStringLiteral("Valor IOF"), 408, 4);
    DBEdit64 = campo<ui::DBEdit>(p, ds, "DBEdit64", "IOF", 408, 20, 120);

    p = tsIntermediador;
    rgViaTransporteIntermediador = new ui::DBRadioGroup(QStringLiteral("Via Transporte Intermediador"), p);
    rgViaTransporteIntermediador->setObjectName(QStringLiteral("rgViaTransporteIntermediador"));
    rgViaTransporteIntermediador->setItems(
        {QStringLiteral("Marítima"), QStringLiteral("Fluvial"), QStringLiteral("Lacustre"), QStringLiteral("Aérea"),
         QStringLiteral("Postar"), QStringLiteral("Ferroviária"), QStringLiteral("Rodoviária"),
         QStringLiteral("Conduto / Rede Transmissão"), QStringLiteral("Meios Próprios"),
         QStringLiteral("Entrada / Saída Ficta"), QStringLiteral("Courier"), QStringLiteral("Em mãos"),
         QStringLiteral("Por reboque")});
    // The thirteen items above get the values "1" to "13" by position, so the stored value is the
    // item index plus one: "Aérea" has index 3 and is stored as "4". An item added to the list
    // needs a higher limit in this loop, and one inserted in the middle would change the meaning
    // of values already stored.
    QStringList valores;
    for (int i = 1; i <= 13; ++i)
        valores << QString::number(i);
    rgViaTransporteIntermediador->setValues(valores);
    rgViaTransporteIntermediador->setColumns(3);
    rgViaTransporteIntermediador->setDataSource(ds);
    rgViaTransporteIntermediador->setDataField(QStringLiteral("TPVIA_TRANSPORTE_INTERMEDIARIO"));
    rgViaTransporteIntermediador->setGeometry(6, 2, 540, 130);
    lblValorAdicionalRenovacao = rotulo(p, QStringLiteral("Valor Adicional Renovação M. Mercante"), 556, 4, 240);
    lblValorAdicionalRenovacao->setObjectName(QStringLiteral("lblValorAdicionalRenovacao"));
    DBEValorAdicionalRenovacao =
        campo<ui::DBEdit>(p, ds, "DBEValorAdicionalRenovacao", "IMPORT_VALOR_ADICIONAL_RENOV", 556, 20, 120);
    // The additional value and its caption start hidden. rgViaTransporteIntermediadorClick shows
    // them for the first item, "Marítima".
    lblValorAdicionalRenovacao->hide();
    DBEValorAdicionalRenovacao->hide();
    rgTipoIntermediador = new ui::DBRadioGroup(QStringLiteral("Tipo Intermediador"), p);
    rgTipoIntermediador->setObjectName(QStringLiteral("rgTipoIntermediador"));
    rgTipoIntermediador->setItems({QStringLiteral("Importação por conta própria"),
                                   QStringLiteral("Importação por conta e ordem"),
                                   QStringLiteral("Importação por encomenda")});
    // The stored values run from 1 to 3, but rgTipoIntermediadorClick tests the item index, which
    // runs from 0 to 2. Reordering the items therefore affects that handler as well as the stored
    // data.
    rgTipoIntermediador->setValues({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    rgTipoIntermediador->setDataSource(ds);
    rgTipoIntermediador->setDataField(QStringLiteral("IMPORT_TIPO_INTERMEDIADOR"));
    rgTipoIntermediador->setGeometry(556, 46, 230, 100);
    lbIntermediador = rotulo(p, QStringLiteral("Intermediador"), 796, 50);
    lbIntermediador->setObjectName(QStringLiteral("lbIntermediador"));
    DBIntermediador = campo<ui::DBEdit>(p, ds, "DBIntermediador", "IMPORT_ID_ENTIDADE_INTER", 796, 66, 90);
    b_Intermediador = botao(p, "b_Intermediador", QStringLiteral("..."), 888, 66);
    DBTxtIntermediador = nome(p, "DBTxtIntermediador", 796, 92, 190);

    p = tsAdicao;
    auto* h = new QHBoxLayout(p);
    h->setContentsMargins(2, 2, 2, 2);
    cxGrid2DBTableView1 = new ui::DBBandedTableView(p);
    cxGrid2DBTableView1->setObjectName(QStringLiteral("cxGrid2DBTableView1"));
    cxGrid2DBTableView1->setDataSource(DS_Adicao);
    // Additions are not edited in the cells. Changes go through the form, where leaving the
    // manufacturer's code resolves the entity that is saved.
    cxGrid2DBTableView1->setReadOnly(true);
    // Makes one read-only column. Titles are decoded as UTF-8 because they carry accents, while
    // the field names are plain ASCII.
    auto col = [](const char* c, const char* t, int w) {
        ui::DatasetModel::Column k;
        k.fieldName = QLatin1String(c);
        k.title = QString::fromUtf8(t);
        k.width = w;
        k.readOnly = true;
        return k;
    };
    cxGrid2DBTableView1->setColumns({col("NUMERO_ADICAO", "Número Adição", 110),
                                     col("CODIGO_FABRICANTE", "Código Fabricante", 130),
                                     col("DESCONTO", "Desconto", 120)});
    h->addWidget(cxGrid2DBTableView1, 1);
    auto* botoes = new QVBoxLayout;
    SpeedButton12 = new ui::SpeedButton(QStringLiteral("Adiciona"), p);
    SpeedButton12->setObjectName(QStringLiteral("SpeedButton12"));
    SpeedButton13 = new ui::SpeedButton(QStringLiteral("Modifica"), p);
    SpeedButton13->setObjectName(QStringLiteral("SpeedButton13"));
    SpeedButton14 = new ui::SpeedButton(QStringLiteral("Exclui"), p);
    SpeedButton14->setObjectName(QStringLiteral("SpeedButton14"));
    for (ui::SpeedButton* b : {SpeedButton12, SpeedButton13, SpeedButton14}) {
        b->setMinimumWidth(80);
        botoes->addWidget(b);
    }
    botoes->addStretch(1);
    h->addLayout(botoes);
    // The addresses at the end are given in the order of the entries, so that each action lands in
    // its own member. This has to happen before the constructor connects the three actions.
    PopupMenuAdicao = nota_entrada::MenuDaGrade(cxGrid2DBTableView1,
                                                {{"Adiciona4", "Adiciona", Qt::Key_Insert},
                                                 {"Modifica4", "Modifica", Qt::Key_Return},
                                                 {"Exclui4", "Exclui", Qt::CTRL | Qt::Key_Delete}},
                                                {&Adiciona4, &Modifica4, &Exclui4});
}

// The pointer is followed without a test. The lookup and radio handlers call editando() first,
// which is false for a null MainTable.
db::Query& TF_Nota_Entrada_Item_Importacao::Item() const
{
    return *m_tela.MainTable;
}

bool TF_Nota_Entrada_Item_Importacao::editando() const
{
    return editandoQuery(m_tela.MainTable);
}

// Copies the looked-up names of the current item to the labels. A closed or empty query blanks
// them, and a column that findField does not find gives blank text as well, so the labels do not
// keep names from another item.
void TF_Nota_Entrada_Item_Importacao::mostraNomes()
{
    db::Query* q = m_tela.MainTable;
    const bool aberto = q && q->active() && !q->isEmpty();
    auto texto = [q, aberto](const char* c) {
        db::Field* f = aberto ? q->findField(QLatin1String(c)) : nullptr;
        return f ? f->asString() : QString();
    };
    DBTxtUFDesembaraco->setText(texto("UF_DESEMBARACO_DESCRICAO"));
    DBTxtExportador->setText(texto("RAZAO_FORNECEDOR_EXPORTADOR"));
    DBTxtIntermediador->setText(texto("NOME_INTERMEDIADOR"));
}

// ---- Clearance state, exporter, intermediary ----

void TF_Nota_Entrada_Item_Importacao::B_UF_DesembaracaoClick(QObject*)
{
    // The enabled state is tested here because the method is public and can be called without a
    // click. Outside edit or insert state the search is not opened at all, as its result could not
    // be stored.
    if (!B_UF_Desembaracao->isEnabled() || !editando())
        return;
    const QVariant v = pesquisa(kSqlEstados, 1, 2);
    if (v.isNull() || !v.isValid())
        return;
    // Writing the code first lets DBEdit66Exit fetch the description from the field, the same path
    // that a typed state takes.
    Item().fieldByName(QStringLiteral("UF_DESEMBARACO")).setValue(v);
    DBEdit66Exit(DBEdit66);
}

void TF_Nota_Entrada_Item_Importacao::DBEdit66Exit(QObject*)
{
    if (!editando())
        return;
    db::Field& uf = Item().fieldByName(QStringLiteral("UF_DESEMBARACO"));
    db::Field& descricao = Item().fieldByName(QStringLiteral("UF_DESEMBARACO_DESCRICAO"));
    // An empty state empties the description without a lookup. Otherwise the name is searched by
    // the field's value, with 'EX' left out. The code itself is not changed here, whatever the
    // lookup returns.
    if (uf.asString().trimmed().isEmpty())
        descricao.setAsString(QString());
    else
        descricao.setValue(BuscaValor(QStringLiteral("KORVA_MAT.ESTADO"), QStringLiteral("NOME"), QStringLiteral("UF"),
                                      QStringLiteral("UF <> 'EX'"), uf.value()));
    mostraNomes();
}

void TF_Nota_Entrada_Item_Importacao::B_exportadorClick(QObject*)
{
    if (!B_exportador->isEnabled() || !editando())
        return;
    const QVariant v = pesquisa(kSqlFornecedoresAtivos, 1, 1);
    if (v.isNull() || !v.isValid())
        return;
    Item().fieldByName(QStringLiteral("CODIGO_FORNECEDOR_EXPORTADOR")).setValue(v);
    // The exit handler completes the choice with the name and the entity id. Without this call the
    // record would hold the new supplier code beside the name and entity of the previous exporter.
    DBEdtExportadorExit(DBEdtExportador);
}

void TF_Nota_Entrada_Item_Importacao::DBEdtExportadorExit(QObject*)
{
    if (!editando())
        return;
    QVariant razao, entidade;
    // An unknown, inactive or non-numeric code leaves both values null, so the name and the entity
    // are emptied together while the typed code stays in its own field.
    fornecedorAtivo(DBEdtExportador->text(), razao, entidade);
    Item().fieldByName(QStringLiteral("RAZAO_FORNECEDOR_EXPORTADOR")).setValue(razao);
    Item().fieldByName(QStringLiteral("ID_ENTIDADE_EXPORTADOR")).setValue(entidade);
    mostraNomes();
}

void TF_Nota_Entrada_Item_Importacao::b_IntermediadorClick(QObject*)
{
    if (!b_Intermediador->isEnabled() || !editando())
        return;
    const QVariant v = pesquisa(kSqlEntidades, 1, 1);
    if (v.isNull() || !v.isValid())
        return;
    Item().fieldByName(QStringLiteral("IMPORT_ID_ENTIDADE_INTER")).setValue(v);
    // The entity id is already in the field at this point. The handler looks it up again to fill
    // in the name, and it reads the id from the edit's text.
    DBIntermediadorExit(DBIntermediador);
}

void TF_Nota_Entrada_Item_Importacao::DBIntermediadorExit(QObject*)
{
    if (!editando())
        return;
    // Both values start as null and are filled when a row is found. Text such as "abc" skips the
    // query, and an id without a row leaves them null too.
    QVariant id, nomeEntidade;
    bool numero = false;
    const double codigo = DBIntermediador->text().trimmed().toDouble(&numero);
    if (numero) {
        // The lookup runs on the session of the item query.
        db::Query q(nullptr, Item().session());
        q.setSql(QStringLiteral("SELECT /*PRG #1757*/ ID_ENTIDADE, NOME FROM KORVA_VEN.ENTIDADE"
                                " WHERE ID_ENTIDADE = :id_entidade"));
        q.paramByName(QStringLiteral("id_entidade")).setAsFloat(codigo);
        q.open();
        if (!q.isEmpty()) {
            id = q.fieldByName(QStringLiteral("ID_ENTIDADE")).value();
            nomeEntidade = q.fieldByName(QStringLiteral("NOME")).value();
        }
    }
    Item().fieldByName(QStringLiteral("NOME_INTERMEDIADOR")).setValue(nomeEntidade);
    // The id is written back from the row that was found, so an unknown entry empties the field
    // itself. This differs from the exporter, whose typed code is kept when its lookup fails.
    Item().fieldByName(QStringLiteral("IMPORT_ID_ENTIDADE_INTER")).setValue(id);
    mostraNomes();
}

void TF_Nota_Entrada_Item_Importacao::rgTipoIntermediadorClick(QObject*)
{
    const int i = rgTipoIntermediador->itemIndex();
    // Index 1 is "por conta e ordem" and index 2 is "por encomenda", the types that show an
    // intermediary. Index 0, or no item chosen, hides its widgets.
    const bool com = i == 1 || i == 2;
    for (QWidget* w : std::initializer_list<QWidget*>{lbIntermediador, DBIntermediador, b_Intermediador, DBTxtIntermediador})
        w->setVisible(com);
    // Hiding the widgets is not enough, since the item could then be saved with an intermediary
    // that no longer shows. While the item is being edited the id and the name are cleared; when
    // it is just viewed, the visibility alone changes.
    if (!com && editando()) {
        Item().fieldByName(QStringLiteral("NOME_INTERMEDIADOR")).clear();
        Item().fieldByName(QStringLiteral("IMPORT_ID_ENTIDADE_INTER")).clear();
        mostraNomes();
    }
}

void TF_Nota_Entrada_Item_Importacao::rgViaTransporteIntermediadorClick(QObject*)
{
    // Index 0 is "Marítima", stored as "1". The additional value is offered for that transport
    // alone.
    const bool maritima = rgViaTransporteIntermediador->itemIndex() == 0;
    lblValorAdicionalRenovacao->setVisible(maritima);
    DBEValorAdicionalRenovacao->setVisible(maritima);
    // Another transport resets the hidden amount to 0, not to null, so an amount typed for
    // "Marítima" is not saved with it. Going back to "Marítima" does not restore the earlier
    // amount.
    if (!maritima && editando())
        Item().fieldByName(QStringLiteral("IMPORT_VALOR_ADICIONAL_RENOV")).setAsFloat(0);
}

// ---- Additions ----

void TF_Nota_Entrada_Item_Importacao::Q_AdicaoAfterOpen(db::Dataset& d)
{
    // Affects how the discount is displayed, with two decimals, so 1234.5 shows as a value ending
    // in 50. The number held by the field is not rounded.
    d.fieldByName(QStringLiteral("DESCONTO")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
}

void TF_Nota_Entrada_Item_Importacao::Q_AdicaoAfterInsert(db::Dataset& d)
{
    // The key is taken when the row is inserted, not when it is posted, so the row has it before
    // the form is filled in. If the addition is then cancelled, nothing here gives the number
    // back, and gaps between keys are to be expected.
    d.fieldByName(QStringLiteral("ID_ITEM_ENTRADA_ADICAO"))
        .setAsFloat(ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_ITEM_ENTRADA_ADICAO")));
    // Links the addition to the item that is current on the screen. The same column is the filter
    // of kSqlAdicao, so a row without it would not come back when the additions are read again.
    d.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))
        .setValue(Item().fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
}

// Checks a row before it is posted. The tests run in order and each one ends in ui::Abort, so when
// both values are missing the user is told about the number first and about the manufacturer on
// the next try.
void TF_Nota_Entrada_Item_Importacao::Q_AdicaoBeforePost(db::Dataset& d)
{
    ui::Dialogs& dlg = ui::Dialogs::instance();
    if (d.fieldByName(QStringLiteral("NUMERO_ADICAO")).asString().trimmed().isEmpty()) {
        dlg.warning(QStringLiteral("O campo número adição deve ser informado!"));
        m_adicao->setFocus();
        ui::Abort();
    }
    // The test is on the resolved entity, not on the typed code. A code that fornecedorAtivo did
    // not find is refused here even though the edit shows some text, and so is a supplier that has
    // no entity id.
    if (d.fieldByName(QStringLiteral("CODIGO_FABRICANTE")).isNull()) {
        dlg.warning(QStringLiteral("Código do Fabricante inválido ou não informado!"));
        m_adicao->setFocus();
        ui::Abort();
    }
}

// The item is saved first, so that its additions can refer to it.
void TF_Nota_Entrada_Item_Importacao::SpeedButton12Click(QObject*)
{
    if (editando()) {
        // The qualified name calls the TF_DetailGrid2 version directly and passes by an override
        // in the screen's class. If the item is no longer in edit or insert state after the save,
        // Altera is called before the addition form opens.
        m_tela.TF_DetailGrid2::Grava();
        if (!editando())
            m_tela.Altera();
    }
    // The button is tested after the save, so its state at this point decides whether the form
    // opens.
    if (SpeedButton12->isEnabled())
        m_adicao->NovoRegistro(*Q_Adicao);
}

void TF_Nota_Entrada_Item_Importacao::SpeedButton13Click(QObject*)
{
    // A closed or empty query has no current row to edit, and then the click does nothing. The
    // double click and the menu entry arrive here too and get the same tests.
    if (SpeedButton13->isEnabled() && Q_Adicao->active() && !Q_Adicao->isEmpty())
        m_adicao->AlteraRegistro(*Q_Adicao);
}

void TF_Nota_Entrada_Item_Importacao::SpeedButton14Click(QObject*)
{
    // Deleting has the same conditions as editing: an enabled button and a current row.
    if (SpeedButton14->isEnabled() && Q_Adicao->active() && !Q_Adicao->isEmpty())
        m_adicao->ExcluiRegistro(*Q_Adicao, true, 0);
}

// The double click and the menu entries below forward to the button handlers instead of calling
// the form. Disabling a button therefore also stops its other routes, and a new condition needs to
// be written once.
void TF_Nota_Entrada_Item_Importacao::cxGrid2DBTableView1DblClick(QObject* Sender)
{
    SpeedButton13Click(Sender);
}

void TF_Nota_Entrada_Item_Importacao::Adiciona4Click(QObject* Sender)
{
    SpeedButton12Click(Sender);
}

void TF_Nota_Entrada_Item_Importacao::Modifica4Click(QObject* Sender)
{
    SpeedButton13Click(Sender);
}

void TF_Nota_Entrada_Item_Importacao::Exclui4Click(QObject* Sender)
{
    SpeedButton14Click(Sender);
}

} // namespace korva
