// The item's value panel: quantities, unit, price, discounts, goods and IPI
// values, each exit recomputing the totals and, when the value changed, taking
// back the released tax values; "Aplicação Direta" and the products of the
// material's own unit.
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/item/rules/U_ValidacaoItemEntrada.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QTabWidget>

namespace korva {

namespace {

// A null field counts as zero here, so null and 0 compare as equal in the exit handlers: clearing
// a value that was 0 is not a change.
double nulo0(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// Every key released in the unit box.
class SoltaTecla : public QObject {
public:
    // The parent passed in owns the filter, so it lives as long as the box it watches and needs no
    // delete.
    SoltaTecla(QObject* pai, std::function<void(int)> acao) : QObject(pai), m_acao(std::move(acao)) {}

protected:
    // The action runs first and the event is then passed on, so the box still handles the key
    // itself. Auto-repeat releases are skipped; holding a key down gives one call, at the real
    // release, instead of one recalculation per repeat.
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(evento)->isAutoRepeat())
            ui::guard([&] { m_acao(static_cast<QKeyEvent*>(evento)->key()); });
        return QObject::eventFilter(objeto, evento);
    }

private:
    std::function<void(int)> m_acao;
};

const char* const kSqlFator =
    "SELECT /*PRG #1757*/ korva_mat.f_fator_conversao_compra(:cod_material,:unidade) FATOR_CONVERSAO FROM Dual";

// P acts as a filter: it needs a product in the material's own unit with a box quantity of 1. PR
// supplies what is counted, all products of the material. With three products of which one matches
// P the result is 3; with no match the join is empty and the result is 0.
const char* const kSqlProdutosUnidade = R"sql(SELECT /*PRG #1757*/ COUNT(PR.SEQUENCIAL_PRODUTO) "Produto"
  FROM KORVA_MAT.MATERIAL M, KORVA_VEN.PRODUTO PR, KORVA_VEN.PRODUTO P
 WHERE M.CODIGO_MATERIAL = :p_codigo_material
   AND PR.CODIGO_MATERIAL = M.CODIGO_MATERIAL
   AND P.CODIGO_MATERIAL = M.CODIGO_MATERIAL
   AND M.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA
   AND P.QUANTIDADE_CAIXA = 1)sql";

// The key is invoice, material and warehouse, without the item's sequence, so all rows sharing
// those three values go at once.
const char* const kSqlExcluiObjetosCusto = R"sql(DELETE /*PRG #1757*/ FROM KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO)sql";

} // namespace

// Connects the panel's controls to their handlers. Enter handlers store the value found and exit
// handlers compare against it, so a box whose exit detects a change depends on its stored old
// value being current.
void TF_Nota_Entrada_Detalhe_Item_Novo::montaValores()
{
    // DBEdit14Exit returns at once on a read-only box, so the goods value must be writable for a
    // typed total to be taken up.
    DBEdit14->setReadOnly(false);
    using T = TF_Nota_Entrada_Detalhe_Item_Novo;
    auto entrada = [this](ui::DBControl* e, void (T::*h)(QObject*)) {
        e->onEnter = [this, h](QObject* s) { (this->*h)(s); };
    };
    auto saida = [this](ui::DBControl* e, void (T::*h)(QObject*)) {
        e->onExit = [this, h](QObject* s) { (this->*h)(s); };
    };
    entrada(DBEdit3, &T::DBEdit3Enter);
    saida(DBEdit3, &T::DBEdit3Exit);
    entrada(DBEdit12, &T::DBEdit12Enter);
    saida(DBEdit12, &T::DBEdit12Exit);
    entrada(DBEdit13, &T::DBEdit13Enter);
    saida(DBEdit13, &T::DBEdit13Exit);
    // The unit box shares the quantity's exit handler because the stock quantity is the purchase
    // quantity times the factor of the chosen unit.
    saida(DBLookupComboBox1, &T::DBEdit13Exit);
    entrada(DBEdit14, &T::DBEdit14Enter);
    saida(DBEdit14, &T::DBEdit14Exit);
    entrada(DBEdit15, &T::DBEdit15Enter);
    saida(DBEdit15, &T::DBEdit15Exit);
    saida(DBEdit17, &T::DBEdit17Exit);
    // Qt emits activated for a choice made by the user, not for an index set by code, so loading a
    // record does not start a recalculation through this path.
    ui::on(DBLookupComboBox1, &QComboBox::activated, this, [this](int) { DBEdit13Exit(DBLookupComboBox1); });
    DBLookupComboBox1->installEventFilter(
        new SoltaTecla(DBLookupComboBox1, [this](int tecla) { DBLookupComboBox1KeyUp(DBLookupComboBox1, tecla); }));
    // Qt emits clicked on user action and not on setCheckState, so the handler can put the tick
    // back without calling itself again.
    ui::on(cbTipoAplicacao, &QAbstractButton::clicked, this, [this] { cbTipoAplicacaoClick(cbTipoAplicacao); });
}

// ---- Releases ----------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::revogaSeis()
{
    // The exemption release, chkLiberadaValorDesoneracao, is not among these six; DBEdit3Exit
    // revokes it separately.
    for (ui::DBCheckBox* c : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoCOFINS, chkLiberadoPIS,
                              chkLiberadoISS})
        RevogaLiberacao(c);
}

// The whole recalculation after a value of the panel, the boxes read after
// the revocations.
void TF_Nota_Entrada_Detalhe_Item_Novo::recalculaValores(bool mudou)
{
    db::Query& item = Item();
    // True while a tax value is not released. A partially checked box also counts as not released.
    auto livre = [](ui::DBCheckBox* c) { return c->checkState() != Qt::Checked; };
    // The flags are positional booleans, so a swapped pair would still compile. DBEdit15Exit makes
    // the same call with its own flags; a change of signature or order must be carried over there
    // too.
    verifica_situacao(item.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).asString(), false,
                      livre(chkLiberadaBaseICMS), livre(chkLiberadoICMS), mudou, livre(chkLiberadoIPI), mudou, mudou,
                      livre(chkLiberadoPIS), livre(chkLiberadoCOFINS), livre(chkLiberadoISS), false);
}

// ---- Entering the values -------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit3Enter(QObject*)
{
    valor_unitario_Old = nulo0(Item().fieldByName(QStringLiteral("VALOR_UNITARIO_ITEM")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit12Enter(QObject*)
{
    desconto_Old = nulo0(Item().fieldByName(QStringLiteral("PERCENTUAL_DESCONTO_ITEM")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Enter(QObject*)
{
    // An empty box counts as 0 whatever the field still holds. DBEdit13Exit applies the same rule
    // to qtd_compra_new.
    quantidade_Old = DBEdit13->text().trimmed().isEmpty()
                         ? 0
                         : nulo0(Item().fieldByName(QStringLiteral("QUANTIDADE_CONVERSAO")).value());
    qtd_compra_old = quantidade_Old;
    qtd_estoque_old = nulo0(Item().fieldByName(QStringLiteral("QUANTIDADE_UND")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit14Enter(QObject*)
{
    valor_total_Old = nulo0(Item().fieldByName(QStringLiteral("VALOR_MERCADORIA")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit15Enter(QObject*)
{
    valor_ipi_Old = nulo0(Item().fieldByName(QStringLiteral("VALOR_IPI")).value());
}

// ---- Leaving them ----------------------------------------------------------------

namespace {

// Exit handlers stop here for a disabled or read-only box, so tabbing through a locked item
// neither recalculates nor revokes anything.
bool editavel(ui::DBLineEdit* e)
{
    return e->isEnabled() && !e->readOnly();
}

} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit3Exit(QObject* Sender)
{
    if (!editavel(DBEdit3))
        return;
    valor_unitario_new = nulo0(Item().fieldByName(QStringLiteral("VALOR_UNITARIO_ITEM")).value());
    Valor_Total_Item(Sender);
    Valor_Total(Sender);
    Valor_Unitario(Sender);
    // Exact comparison of doubles works because both sides are read from the same field: 10.5 left
    // untouched equals 10.5, while 10.5 changed to 11 gives true.
    const bool mudou = valor_unitario_new != valor_unitario_Old;
    if (mudou) {
        revogaSeis();
        RevogaLiberacao(chkLiberadaValorDesoneracao);
    }
    // Runs even when nothing changed; mudou tells the calculation which case it is. It must follow
    // the revocations, since it reads the boxes' state.
    recalculaValores(mudou);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit12Exit(QObject* Sender)
{
    if (!editavel(DBEdit12))
        return;
    Valor_Total_Item(Sender);
    Valor_Total(Sender);
    Valor_Unitario(Sender);
    desconto_New = nulo0(Item().fieldByName(QStringLiteral("PERCENTUAL_DESCONTO_ITEM")).value());
    const bool mudou = desconto_New != desconto_Old;
    if (mudou)
        revogaSeis();
    recalculaValores(mudou);
}

// Here the total is what the user typed, so Valor_Total_Item is not called, unlike in the other
// exits. With Estoque equal to 1 the unit values are worked out again after the total.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit14Exit(QObject* Sender)
{
    if (!editavel(DBEdit14))
        return;
    Valor_Total(Sender);
    if (m_detalhe.Estoque == 1) {
        Valor_Unitario(Sender);
        Valor_Unitario_Item(Sender);
    }
    valor_total_New = nulo0(Item().fieldByName(QStringLiteral("VALOR_MERCADORIA")).value());
    const bool mudou = valor_total_New != valor_total_Old;
    if (mudou)
        revogaSeis();
    recalculaValores(mudou);
    // Taken last, so it holds the unit value left by the whole recalculation.
    ValorUnitarioAntigo = nulo0(Item().fieldByName(QStringLiteral("VALOR_UNITARIO")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit15Exit(QObject* Sender)
{
    if (!editavel(DBEdit15))
        return;
    Valor_Total(Sender);
    Valor_Unitario(Sender);
    valor_ipi_New = nulo0(Item().fieldByName(QStringLiteral("VALOR_IPI")).value());
    const bool mudou = valor_ipi_New != valor_ipi_Old;
    // IPI takes back just the ICMS base, ICMS and IPI releases. PIS, COFINS and ISS keep theirs,
    // and the call below passes false in their positions.
    if (mudou)
        for (ui::DBCheckBox* c : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI})
            RevogaLiberacao(c);
    db::Query& item = Item();
    verifica_situacao(item.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).asString(), false,
                      chkLiberadaBaseICMS->checkState() != Qt::Checked, chkLiberadoICMS->checkState() != Qt::Checked,
                      mudou, chkLiberadoIPI->checkState() != Qt::Checked, false, false, false, false, false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit17Exit(QObject* Sender)
{
    if (!editavel(DBEdit17))
        return;
    db::Query& item = Item();
    valorDescontoNew = nulo0(item.fieldByName(QStringLiteral("VALOR_DESCONTO_ITEM")).value());
    const bool mudou = valorDescontoNew != valorDescontoOld;
    // Unlike the other exits, the totals are recomputed only on a real change, and
    // configurarCampoDesconto runs before them with the new discount.
    if (mudou) {
        configurarCampoDesconto(item.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).asFloat(), valorDescontoNew,
                                QStringLiteral("S"));
        Valor_Total_Item(Sender);
        Valor_Total(Sender);
        Valor_Unitario(Sender);
        revogaSeis();
    }
    recalculaValores(mudou);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Exit(QObject* Sender)
{
    // The handler writes to the item's fields, so it also requires the item to be in edit or
    // insert state. This matters because the unit box can call it on any key release.
    if (!editavel(DBEdit13) || !MainTable || !(editando() || inserindo()))
        return;
    db::Query& item = Item();
    auto f = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    if (vCalculaQtdeEstoque) {
        db::Query q(nullptr, item.session());
        q.setSql(QString::fromUtf8(kSqlFator));
        q.paramByName(QStringLiteral("cod_material")).setAsInteger(qint64(f("CODIGO_MATERIAL").asFloat()));
        q.paramByName(QStringLiteral("unidade")).setAsString(f("CODIGO_UNIDADE_MEDIDA").asString());
        q.open();
        // Purchase quantity times the unit's factor: 5 bought at a factor of 12 gives 60 in stock.
        // A null quantity or factor gives 0.
        Qtde_Conv = nulo0(f("QUANTIDADE_CONVERSAO").value()) * nulo0(q.fieldByName(QStringLiteral("FATOR_CONVERSAO")).value());
        f("QUANTIDADE_UND").setAsFloat(Qtde_Conv);
    }
    Valor_Total_Item(Sender);
    Valor_Unitario(Sender);
    Valor_Total(Sender);
    // Read after the conversion above, so it is the converted quantity when vCalculaQtdeEstoque is
    // set and the field's existing one otherwise.
    qtd_estoque_new = nulo0(f("QUANTIDADE_UND").value());
    qtd_compra_new = DBEdit13->text().trimmed().isEmpty() ? 0 : nulo0(f("QUANTIDADE_CONVERSAO").value());
    quantidade_new = nulo0(f("QUANTIDADE_CONVERSAO").value());
    const bool mudou = quantidade_new != quantidade_Old;
    if (mudou)
        revogaSeis();
    recalculaValores(mudou);
    // The aggregate tab needs a quantity of exactly 1 and a category whose patrimonial operation
    // is "A". The isEmpty test comes first so that no field is read from an empty category set.
    const bool agregado = nulo0(f("QUANTIDADE_CONVERSAO").value()) == 1 &&
                          !Q_Categoria->isEmpty() &&
                          Q_Categoria->fieldByName(QStringLiteral("OPERACAO_CONTROLE_PATRIMONIAL")).asString() ==
                              QLatin1String("A");
    pcPatrimonio->setTabVisible(pcPatrimonio->indexOf(tsAgregado), agregado);
    // The unit box may call this handler many times without DBEdit13Enter in between. After 10
    // becomes 12, the first call revokes the releases; storing 12 makes the next call see no
    // change and leave later releases alone.
    quantidade_Old = quantidade_new;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBLookupComboBox1KeyUp(QObject*, int)
{
    DBEdit13Exit(this);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBLookupComboBox1Click(QObject*)
{
    reabreItem(Q_Unidade, "material", qint64(Item().fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat()));
}

// ---- "Aplicação Direta" ------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::cbTipoAplicacaoClick(QObject*)
{
    // The click has already toggled the box, so the tick is put back before the message. Items
    // with financial distributions cannot drop the option once the form is visible and the item is
    // not new.
    if (!Q_Objeto_Custo_Empenho->isEmpty() && isVisible() && !Novo) {
        cbTipoAplicacao->setCheckState(Qt::Checked);
        ui::Dialogs::instance().error(QStringLiteral("Não é possível desabilitar esta opção, pois existe uma ou mais "
                                                     "distribuições financeiras relacionadas !"));
        return;
    }
    if (!isVisible())
        return;
    auto mostra = [this](bool visivel) { PageControl1->setTabVisible(PageControl1->indexOf(TabSheet2), visivel); };
    // A nonzero category setting keeps the cost object tab visible whatever the box says, so
    // unticking deletes nothing in that case.
    if (categoria("OBJETO_CUSTO_ITEM_NOTA_ENTRADA") != 0) {
        mostra(true);
        TabSheet2Show(TabSheet2);
    } else if (cbTipoAplicacao->checkState() == Qt::Checked) {
        mostra(true);
        TabSheet2Show(TabSheet2);
        AplicaEstadoEdicao(DBMemo1, EstadoEdicao::Editavel);
    } else {
        mostra(false);
        AplicaEstadoEdicao(DBMemo1, EstadoEdicao::Desabilitado);
        db::Query& item = Item();
        // The delete must run on the item's own session to join its transaction; the default
        // session serves when the item has none.
        db::Session* sessao = item.session() ? item.session() : db::Session::defaultSession();
        // Commits only what it began: inside the item's save it is that save's.
        const bool propria = !sessao->inTransaction();
        if (propria)
            sessao->startTransaction();
        try {
            db::Query exclui(nullptr, sessao);
            exclui.setSql(QString::fromUtf8(kSqlExcluiObjetosCusto));
            for (const char* c : {"SEQUENCIAL_NOTA_ENTRADA", "CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO"})
                exclui.paramByName(QLatin1String(c)).setValue(item.fieldByName(QLatin1String(c)).value());
            exclui.execSQL();
            if (propria)
                sessao->commit();
        } catch (...) {
            // A transaction begun by the caller is left open for the caller to end. The rethrow
            // tells it of the failure and skips the reload below.
            if (propria)
                sessao->rollback();
            throw;
        }
        // Reloads the cost objects after the delete, so the screen does not keep rows that are
        // gone.
        abreObjetoCusto();
    }
    AjustaForm();
}

int TF_Nota_Entrada_Detalhe_Item_Novo::ContaProdutosUnidadeMaterial()
{
    db::Query q(nullptr, Item().session());
    q.setSql(QString::fromUtf8(kSqlProdutosUnidade));
    q.paramByName(QStringLiteral("p_codigo_material")).setValue(Item().fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
    q.open();
    // COUNT without GROUP BY returns one row even when nothing matches, so the field can be read
    // without an isEmpty test.
    return int(q.fieldByName(QStringLiteral("Produto")).asInteger());
}

} // namespace korva
