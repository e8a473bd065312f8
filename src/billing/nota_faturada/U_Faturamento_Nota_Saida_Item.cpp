/*
 * Edits one item of an outbound invoice together with the weighed batches recorded under it. The
 * item row belongs to the invoice form's query and the invoice row belongs to the list form, so
 * both of those globals must be set before this form is shown. Posting a batch first moves its
 * weight into the invoice's net weight and then writes the batch at once. When a new item is asked
 * for, and on closing except under METODO_C, the pending batch is posted and the stored batches
 * are then compared with the item's quantity, in that order because the comparison reads the
 * database.
 */
#include "billing/nota_faturada/U_Faturamento_Nota_Saida_Item.h"

#include "billing/nota_faturada/NotaSaidaComum.h"
#include "billing/nota_faturada/U_Faturamento_Nota_Saida.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal.h"
#include "print/PrintFormat.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/EditRotulado.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include <cmath>

namespace korva {

using namespace nota_saida;

TF_Faturamento_Nota_Saida_Item* F_Faturamento_Nota_Saida_Item = nullptr;

namespace {

const QString kExcluir = QStringLiteral("Deseja excluir registro?");

// The line of business of the company on the list's current invoice. It is looked up on each call,
// so it follows the row the list stands on; F_Nota_Faturada must be set.
QString ramo()
{
    return RamoAtividade(F_Nota_Faturada->Q_Nota_Fiscal->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
}

// Puts a labelled editor on row linha, starting at column 0. A caller that passes lbl gets the
// label back, which is how the discount's label can be hidden later along with its editor.
ui::DBEdit* editor(QWidget* pai, QGridLayout* g, int linha, const char* nome, const char* rotulo, const char* campo,
                   ui::DataSource* ds, QLabel** lbl = nullptr)
{
    return ui::EditRotulado(pai, g, linha, 0, nome, rotulo, campo, ds, lbl);
}

} // namespace

TF_Faturamento_Nota_Saida_Item::TF_Faturamento_Nota_Saida_Item(QWidget* parent) : TF_DetailGrid2(parent)
{
    setObjectName(QStringLiteral("F_Faturamento_Nota_Saida_Item"));
    setWindowTitle(QStringLiteral("Detalhes Item"));
    // A parent that is an invoice form wins over the global, so the editors bind to the form that
    // owns this one. Item() goes through the global all the same, so the two must be the same form
    // for the editors and the code to work on one row.
    ui::DataSource* ds = F_Faturamento_Nota_Saida ? F_Faturamento_Nota_Saida->DS_Item_Saida : nullptr;
    if (auto* nota = qobject_cast<TF_Faturamento_Nota_Saida*>(parent))
        ds = nota->DS_Item_Saida;

    Q_Item_Lote = new db::Query(this);
    Q_Item_Lote->setObjectName(QStringLiteral("Q_Item_Lote"));
    Q_Item_Lote->setSql(QStringList{QStringLiteral("SELECT i.*"), QStringLiteral("  FROM KORVA_VEN.Item_Saida_Produto_Lote i"),
                                    QStringLiteral(" WHERE i.id_item_saida_produto = :id_item_saida_produto")});
    // Posts stay in memory until applyUpdates sends them through the three statements below.
    // Q_Item_LoteAfterPost and B_ExcluiClick do that straight away, so changes do not pile up.
    Q_Item_Lote->setCachedUpdates(true);
    db::UpdateSql& u = Q_Item_Lote->updateSql();
    // The row is found by the old value of its key, because the set clause writes the key column
    // too.
    u.modifySQL = QStringList{
        QStringLiteral("update KORVA_VEN.Item_Saida_Produto_Lote"),
        QStringLiteral("set ID_ITEM_SAIDA_PRODUTO_LOTE = :ID_ITEM_SAIDA_PRODUTO_LOTE, ID_ITEM_SAIDA_PRODUTO = :ID_ITEM_SAIDA_PRODUTO,"),
        QStringLiteral("    ID_LOTE = :ID_LOTE, PESO = :PESO, NUMERO_CAIXA = :NUMERO_CAIXA, DATA_PRODUCAO = :DATA_PRODUCAO::timestamp"),
        QStringLiteral("where ID_ITEM_SAIDA_PRODUTO_LOTE = :OLD_ID_ITEM_SAIDA_PRODUTO_LOTE")};
    u.insertSQL = QStringList{
        QStringLiteral("insert into KORVA_VEN.Item_Saida_Produto_Lote"),
        QStringLiteral("  (ID_ITEM_SAIDA_PRODUTO_LOTE, ID_ITEM_SAIDA_PRODUTO, ID_LOTE, PESO, NUMERO_CAIXA, DATA_PRODUCAO)"),
        QStringLiteral("values (:ID_ITEM_SAIDA_PRODUTO_LOTE, :ID_ITEM_SAIDA_PRODUTO, :ID_LOTE, :PESO, :NUMERO_CAIXA, :DATA_PRODUCAO::timestamp)")};
    u.deleteSQL = QStringList{QStringLiteral("delete from KORVA_VEN.Item_Saida_Produto_Lote"),
                              QStringLiteral("where ID_ITEM_SAIDA_PRODUTO_LOTE = :OLD_ID_ITEM_SAIDA_PRODUTO_LOTE")};
    DS_Item_Lote = new ui::DataSource(Q_Item_Lote, this);
    // Typing in the grid does not put a batch into edit; a change has to start from the buttons or
    // the menu.
    DS_Item_Lote->setAutoEdit(false);

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    auto* g = new QGridLayout;
    DBEdit1 = editor(corpo, g, 0, "DBEdit1", "Produto", "CODIGO_PRODUTO", ds);
    b_produto = new ui::SpeedButton(QStringLiteral("..."), corpo);
    b_produto->setObjectName(QStringLiteral("b_produto"));
    g->addWidget(b_produto, 0, 2);
    DBText2 = new ui::DBEdit(corpo);
    DBText2->setObjectName(QStringLiteral("DBText2"));
    DBText2->setDataSource(ds);
    DBText2->setDataField(QStringLiteral("DESCRICAO_PRODUTO"));
    DBText2->setReadOnly(true);
    DBText2->setFocusPolicy(Qt::NoFocus);
    g->addWidget(DBText2, 0, 3);
    DBEdit3 = editor(corpo, g, 1, "DBEdit3", "Quantidade", "QUANTIDADE", ds);
    DBEdit2 = editor(corpo, g, 2, "DBEdit2", "Peso", "PESO", ds);
    AdrockDBRadioGroup1 = new ui::DBRadioGroup({}, corpo);
    AdrockDBRadioGroup1->setObjectName(QStringLiteral("AdrockDBRadioGroup1"));
    // The order of the entries matters: Valor_Total takes index 0 as weight and Verifica_Pesagens
    // takes index 1 as unit. Items and values must be reordered together, and those two methods
    // with them.
    AdrockDBRadioGroup1->setItems({QStringLiteral("Peso"), QStringLiteral("Unidade")});
    AdrockDBRadioGroup1->setValues({QStringLiteral("P"), QStringLiteral("U")});
    AdrockDBRadioGroup1->setDataSource(ds);
    AdrockDBRadioGroup1->setDataField(QStringLiteral("TIPO_UNIDADE_MEDIDA"));
    g->addWidget(AdrockDBRadioGroup1, 1, 2, 2, 2);
    DBEdit4 = editor(corpo, g, 3, "DBEdit4", "Valor Unitário", "VALOR_UNITARIO", ds);
    DBEdit5 = editor(corpo, g, 4, "DBEdit5", "Desconto", "DESCONTO", ds, &lblDesconto);
    lblPercentual = new QLabel(QStringLiteral("%"), corpo);
    g->addWidget(lblPercentual, 4, 2);
    DBText3 = editor(corpo, g, 5, "DBText3", "Valor Unit. Pauta", "VALOR_UNITARIO_PAUTA", ds);
    DBText1 = editor(corpo, g, 6, "DBText1", "Valor Total", "VALOR_TOTAL", ds);
    // These two only display what the row holds: VALOR_TOTAL is computed by Valor_Total, so typing
    // over it or tabbing into it is ruled out.
    for (ui::DBEdit* e : {DBText3, DBText1}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    v->addLayout(g);

    GroupBox1 = new QGroupBox(QStringLiteral("Pesagens"), corpo);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* h = new QHBoxLayout(GroupBox1);
    DBGrid1 = new ui::DBGrid(GroupBox1);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Item_Lote);
    ui::DatasetModel::Column lote;
    lote.fieldName = QStringLiteral("ID_LOTE");
    lote.title = QStringLiteral("Lote");
    ui::DatasetModel::Column peso;
    peso.fieldName = QStringLiteral("PESO");
    peso.title = QStringLiteral("Peso");
    DBGrid1->setColumns({lote, peso});
    h->addWidget(DBGrid1, 1);
    auto* botoes = new QVBoxLayout;
    B_Adiciona = new ui::SpeedButton(QStringLiteral("Adiciona"), GroupBox1);
    B_Adiciona->setObjectName(QStringLiteral("B_Adiciona"));
    B_Modifica = new ui::SpeedButton(QStringLiteral("Modifica"), GroupBox1);
    B_Modifica->setObjectName(QStringLiteral("B_Modifica"));
    B_Exclui = new ui::SpeedButton(QStringLiteral("Exclui"), GroupBox1);
    B_Exclui->setObjectName(QStringLiteral("B_Exclui"));
    for (ui::SpeedButton* b : {B_Adiciona, B_Modifica, B_Exclui})
        botoes->addWidget(b);
    botoes->addStretch(1);
    h->addLayout(botoes);
    v->addWidget(GroupBox1, 1);
    mainLayout()->addWidget(corpo, 1);
    resize(520, 420);

    auto* menu = new QMenu(DBGrid1);
    // Menu entries press the button rather than call the handler, so a disabled button also stops
    // its menu entry. The action is returned for callers that need to adjust it.
    const auto item = [this, menu](const char* texto, const QKeySequence& k, ui::SpeedButton* b) {
        QAction* a = menu->addAction(QString::fromUtf8(texto));
        a->setShortcut(k);
        ui::on(a, &QAction::triggered, this, [b] {
            if (b->isEnabled())
                b->click();
        });
        return a;
    };
    item("Adiciona", QKeySequence(Qt::Key_Insert), B_Adiciona);
    item("Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    QAction* modifica = item("Modifica", QKeySequence(), B_Modifica);
    // The change entry exists in the menu but is neither shown nor usable; changing a batch goes
    // through the button.
    modifica->setEnabled(false);
    modifica->setVisible(false);

    ui::on(b_produto, &QAbstractButton::clicked, this, [this] { b_produtoClick(b_produto); });
    ui::on(B_Adiciona, &QAbstractButton::clicked, this, [this] { B_AdicionaClick(B_Adiciona); });
    ui::on(B_Modifica, &QAbstractButton::clicked, this, [this] { B_ModificaClick(B_Modifica); });
    ui::on(B_Exclui, &QAbstractButton::clicked, this, [this] { B_ExcluiClick(B_Exclui); });
    DBEdit1->onExit = [this](QObject* s) { DBEdit1Exit(s); };
    for (ui::DBEdit* e : {DBEdit3, DBEdit4, DBEdit5})
        e->onExit = [this](QObject*) { Valor_Total(); };
    AdrockDBRadioGroup1->onClick = [this](QObject*) { Valor_Total(); };
    DBEdit1->installEventFilter(this);

    // The format is set again after every open, and a result without a PESO column is simply left
    // alone.
    Q_Item_Lote->afterOpen = [](db::Dataset& q) {
        if (db::Field* f = q.findField(QStringLiteral("PESO")))
            f->setDisplayFormat(QStringLiteral(",0.000"));
    };
    // These three hooks run in this order for a new batch: its keys are filled in, its weight is
    // added to the invoice, and the row is written. The last undoes the second if the write fails.
    Q_Item_Lote->afterInsert = [this](db::Dataset&) { Q_Item_LoteAfterInsert(); };
    Q_Item_Lote->beforePost = [this](db::Dataset&) { Q_Item_LoteBeforePost(); };
    Q_Item_Lote->afterPost = [this](db::Dataset&) { Q_Item_LoteAfterPost(); };
}

TF_Faturamento_Nota_Saida_Item::~TF_Faturamento_Nota_Saida_Item()
{
    // The global is cleared only if it points at this instance, so destroying another one does not
    // disturb it.
    if (F_Faturamento_Nota_Saida_Item == this)
        F_Faturamento_Nota_Saida_Item = nullptr;
}

db::Query& TF_Faturamento_Nota_Saida_Item::Item() const
{
    return *F_Faturamento_Nota_Saida->Q_Item_Saida;
}

bool TF_Faturamento_Nota_Saida_Item::eventFilter(QObject* watched, QEvent* event)
{
    // F3 in the product code opens the same search as the button. Returning true consumes the key,
    // so the editor does not see it, and the guard is there because exceptions must not escape
    // into Qt's event dispatch.
    if (watched == DBEdit1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        ui::guard([this] { b_produtoClick(DBEdit1); });
        return true;
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

void TF_Faturamento_Nota_Saida_Item::FormShow(QObject* Sender)
{
    // Companies of the FRIG line type the weight directly and get a lower window without the
    // batches; the others see the batches and have the weight editor disabled.
    const bool frig = ramo() == QLatin1String("FRIG");
    if (frig)
        resize(width(), 218);
    GroupBox1->setVisible(!frig);
    DBEdit2->setEnabled(frig);
    DBEdit2->setStyleSheet(frig ? QStringLiteral("background: white") : QStringLiteral("background: silver"));
    // The item must already be in edit or insert when the form is shown, as its state decides here
    // whether the product can be chosen. On an existing item the product is locked and the focus
    // field becomes the quantity.
    const bool alteracao = Item().state() == db::DatasetState::Edit;
    DBEdit1->setEnabled(!alteracao);
    DBEdit1->setStyleSheet(alteracao ? QStringLiteral("background: palette(window)") : QStringLiteral("background: white"));
    b_produto->setEnabled(!alteracao);
    FirstTabField = alteracao ? static_cast<QWidget*>(DBEdit3) : static_cast<QWidget*>(DBEdit1);
    TF_DetailGrid2::FormShow(Sender);
    // The query is closed before its parameter changes and then reopened, so the grid holds the
    // batches of the item now shown and not those of the previous showing.
    Q_Item_Lote->close();
    Q_Item_Lote->paramByName(QStringLiteral("id_item_saida_produto"))
        .setAsFloat(Item().fieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).asFloat());
    Q_Item_Lote->open();
    // The discount is hidden for every company, yet a DESCONTO already stored in the row still
    // counts in Valor_Total.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit5, lblDesconto, lblPercentual})
        w->setVisible(false);
}

void TF_Faturamento_Nota_Saida_Item::b_produtoClick(QObject*)
{
    DBEdit1->setFocus();
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->close();
    QStringList sql{QStringLiteral("SELECT descricao \"Descrição\", Codigo_Produto \"Código\""),
                    QStringLiteral("FROM KORVA_VEN.Produto"), QStringLiteral("WHERE descricao like :wordsearch")};
    db::Field& pedido = F_Nota_Faturada->Q_Nota_Fiscal->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"));
    // An invoice that came from an order offers only the products of that order. Under METODO_C,
    // or with no order on the invoice, the whole product table is searched.
    const bool doPedido = F_Faturamento_Nota_Saida->CalculoFaturamento() != QLatin1String("METODO_C") && !pedido.isNull();
    if (doPedido)
        sql << QStringLiteral(" AND EXISTS (select 1 from korva_ven.item_pedido i ")
            << QStringLiteral("              where i.sequencial_produto = produto.sequencial_produto ")
            << QStringLiteral("                and i.sequencial_pedido = :sequencial_pedido )");
    p.Query->setSql(sql);
    // The parameter is set after setSql and under the same condition, since only the extended text
    // contains it.
    if (doPedido)
        p.Query->paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(pedido.asFloat());
    // Counted from 1, this is the product code: the description is the first column of the select,
    // the code the second. Reordering the select means changing this number.
    p.ResultField = 2;
    p.WordSearch = true;
    const QVariant r = p.Open();
    // A null result means nothing was chosen, and the item keeps its product.
    if (r.isNull())
        return;
    Item().fieldByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(r.toString());
    // The code was set by the program, not typed, so the description is fetched here instead of
    // waiting for the user to leave the editor.
    DBEdit1Exit(DBEdit1);
}

void TF_Faturamento_Nota_Saida_Item::DBEdit1Exit(QObject*)
{
    // Passing through the editor of an item that is not being edited must not write to the row.
    if (!editando(&Item()))
        return;
    Item().fieldByName(QStringLiteral("DESCRICAO_PRODUTO"))
        .setValue(BuscaValor(QStringLiteral("KORVA_VEN.Produto"), QStringLiteral("Descricao"), QStringLiteral("Codigo_Produto"),
                             {}, Item().fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString()));
}

void TF_Faturamento_Nota_Saida_Item::Valor_Total()
{
    db::Query& i = Item();
    if (!editando(&i))
        return;
    const auto f = [&i](const char* c) { return i.fieldByName(QString::fromLatin1(c)).asFloat(); };
    const double q = f("QUANTIDADE"), w = f("PESO"), p = f("VALOR_UNITARIO"), d = f("DESCONTO");
    // DESCONTO is a percentage. A quantity of 10 at 2.50 with a discount of 4 gives 25 - 1 = 24.
    double valor = q * p - q * p * d / 100;
    // For the FRIG line the price applies to the weight as soon as either the field says P or the
    // radio stands on its first entry; only when both say otherwise does the quantity count. A
    // weight of 12.345 at 3.10 gives 38.2695, stored as 38.27.
    if (ramo() == QLatin1String("FRIG") &&
        !(i.fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).asString() != QLatin1String("P") &&
          AdrockDBRadioGroup1->itemIndex() != 0))
        valor = w * p - w * p * d / 100;
    // Rounded to the cent, halves to the even cent.
    i.fieldByName(QStringLiteral("VALOR_TOTAL")).setAsFloat(std::nearbyint(valor * 100) / 100);
}

// ---- batches ----

void TF_Faturamento_Nota_Saida_Item::somaPesoNota(double delta)
{
    // Adds delta, which may be negative, to the net weight in the list's invoice row. The row is
    // put into edit if needed and left there: the new weight is not posted here.
    db::Query& n = *F_Nota_Faturada->Q_Nota_Fiscal;
    if (!editando(&n))
        n.edit();
    db::Field& peso = n.fieldByName(QStringLiteral("PESO_LIQUIDO"));
    peso.setAsFloat(peso.asFloat() + delta);
}

void TF_Faturamento_Nota_Saida_Item::B_AdicionaClick(QObject*)
{
    DBGrid1->setFocus();
    // A batch points at its item and is written as soon as it is posted, so the item is saved
    // before a batch is added. It then goes back into edit so the user can keep changing it.
    if (editando(&Item())) {
        Grava();
        Item().edit();
    }
    Q_Item_Lote->append();
}

void TF_Faturamento_Nota_Saida_Item::Q_Item_LoteAfterInsert()
{
    // The key is taken from the sequence when the row is created, so the batch has its identity
    // and its item before it is posted.
    Q_Item_Lote->fieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO_LOTE"))
        .setAsFloat(ProximoSequencial(QStringLiteral("korva_mat.sq_item_saida_produto_lote")));
    Q_Item_Lote->fieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"))
        .setAsFloat(Item().fieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).asFloat());
}

void TF_Faturamento_Nota_Saida_Item::B_ModificaClick(QObject*)
{
    DBGrid1->setFocus();
    Q_Item_Lote->edit();
}

// A change adds its difference, not the batch's whole weight again.
void TF_Faturamento_Nota_Saida_Item::Q_Item_LoteBeforePost()
{
    const int i = Q_Item_Lote->fieldByName(QStringLiteral("PESO")).index();
    const double novo = Q_Item_Lote->value(i).toDouble();
    // A new batch has no earlier weight and counts in full: 10 adds 10. Changing a stored 10 to
    // 12.5 adds 2.5, and changing it to 8 takes 2 away.
    const double antigo = Q_Item_Lote->state() == db::DatasetState::Insert ? 0 : Q_Item_Lote->oldValue(i).toDouble();
    // The difference is remembered so that Q_Item_LoteAfterPost can take back exactly what was
    // added here.
    m_pesoSomado = novo - antigo;
    somaPesoNota(m_pesoSomado);
}

void TF_Faturamento_Nota_Saida_Item::Q_Item_LoteAfterPost()
{
    // The remembered difference is copied and cleared before the write, so nothing is left over
    // for a later post, whether or not this one succeeds.
    const double somado = m_pesoSomado;
    m_pesoSomado = 0;
    try {
        // The savepoint confines a failed statement, so work already done in the surrounding
        // transaction survives. The cached changes are marked as done only after the write has
        // succeeded.
        db::Session::defaultSession()->savepointCall([this] { Q_Item_Lote->applyUpdates(); });
        Q_Item_Lote->commitUpdates();
    } catch (...) {
        // The batch is not written: its weight leaves the invoice again, and the user is told why.
        Q_Item_Lote->cancelUpdates();
        somaPesoNota(-somado);
        throw;
    }
}

void TF_Faturamento_Nota_Saida_Item::B_ExcluiClick(QObject*)
{
    if (!ui::Dialogs::instance().question(kExcluir) || Q_Item_Lote->isEmpty())
        return;
    // The weight is read now because the row is gone after the removal.
    const double peso = Q_Item_Lote->fieldByName(QStringLiteral("PESO")).asFloat();
    try {
        db::Session::defaultSession()->savepointCall([this] {
            Q_Item_Lote->remove();
            Q_Item_Lote->applyUpdates();
        });
        Q_Item_Lote->commitUpdates();
        // The weight leaves the invoice only once the batch is deleted in the database; a failed
        // delete skips this line and the row is restored from the cache.
        somaPesoNota(-peso);
    } catch (...) {
        Q_Item_Lote->cancelUpdates();
        throw;
    }
}

void TF_Faturamento_Nota_Saida_Item::postaLote()
{
    // Posts a batch still being typed, which through the hooks also writes it. With nothing
    // pending it does nothing, so it can be called at any time.
    if (editando(Q_Item_Lote))
        Q_Item_Lote->post();
}

void TF_Faturamento_Nota_Saida_Item::Verifica_Pesagens()
{
    if (DBEdit1->isEnabled())
        DBEdit1->setFocus();
    // An item without batches has nothing to compare and passes.
    if (!Q_Item_Lote->active() || Q_Item_Lote->isEmpty())
        return;
    db::Query& i = Item();
    const QVariant id = i.fieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).value();
    const QString tabela = QStringLiteral("KORVA_VEN.Item_Saida_Produto_Lote");
    const QString chave = QStringLiteral("id_item_saida_produto");
    const double quantidade = i.fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
    QString mensagem;
    // Items sold by unit compare the number of batches with the whole part of the quantity: three
    // batches agree with 3 and also with 3.7. Any other choice on the radio compares the sum of
    // the weights.
    if (AdrockDBRadioGroup1->itemIndex() == 1) {
        const double n = BuscaValor(tabela, QStringLiteral("COUNT(1)"), chave, {}, id).toDouble();
        if (FormatFloat(QStringLiteral(",0"), n) != FormatFloat(QStringLiteral(",0"), std::trunc(quantidade)))
            mensagem = QStringLiteral("O total de pesagens ( ") + QString::number(n, 'f', 0) +
                       QStringLiteral(" ), não confere com a quantidade do item ( ") +
                       i.fieldByName(QStringLiteral("QUANTIDADE")).asString() + QStringLiteral(" ) !");
    } else {
        const double s = BuscaValor(tabela, QStringLiteral("SUM(Peso)"), chave, {}, id).toDouble();
        // Both figures are compared as text with three decimals, so differences below that do not
        // count: a sum of 12.3004 agrees with a quantity of 12.3.
        const QString ts = FormatFloat(QStringLiteral(",0.000"), s);
        const QString tq = FormatFloat(QStringLiteral(",0.000"), quantidade);
        if (ts != tq)
            mensagem = QStringLiteral("O total de pesagens ( ") + ts +
                       QStringLiteral(" ), não confere com a quantidade do item ( ") + tq + QStringLiteral(" ) !");
    }
    if (mensagem.isEmpty())
        return;
    ui::Dialogs::instance().error(mensagem);
    // The item is put back into edit so the user can correct it. The abort then leaves by
    // exception, which stops whatever the caller was about to do.
    if (!editando(&i))
        i.edit();
    ui::Abort();
}

void TF_Faturamento_Nota_Saida_Item::B_NovoClick(QObject* Sender)
{
    // The pending batch has to be in the database before the check counts or sums it. If the check
    // aborts, the base class is not reached and no new item is started.
    postaLote();
    Verifica_Pesagens();
    TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Faturamento_Nota_Saida_Item::FormClose(QObject* Sender, TCloseAction& Action)
{
    TF_DetailGrid2::FormClose(Sender, Action);
    // The base class may refuse to close; then the form stays open, and the batch and the items
    // are left as they are.
    if (Action == TCloseAction::caNone)
        return;
    postaLote();
    if (F_Faturamento_Nota_Saida->CalculoFaturamento() != QLatin1String("METODO_C")) {
        try {
            // A mismatch turns into a refused close, the message having been shown already. Only
            // the silent abort is caught: other errors, including a batch that cannot be written
            // in postaLote above, go on to the caller.
            Verifica_Pesagens();
        } catch (const ui::SilentAbort&) {
            Action = TCloseAction::caNone;
            return;
        }
    }
    // Reached only when the form really closes: the invoice form's items are read again from the
    // database.
    db::Query& q = Item();
    q.close();
    q.open();
}

} // namespace korva
