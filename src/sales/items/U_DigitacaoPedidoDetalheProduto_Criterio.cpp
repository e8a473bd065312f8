// The "Critério Expedição" tab of the item screen: which production or
// validity dates, or which batch, may be loaded for the line, and how much
// of it each criterion covers. Each criterion is saved by its own dialog,
// after the line itself.
#include "sales/items/U_DigitacaoPedidoDetalheProduto.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "sales/items/CamposItem.h"
#include "sales/items/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace korva {

namespace {

// AUTOMATICO is read although it is never written, because the change and delete handlers refuse
// rows where it is 1.
const char* const kSqlCriterio = R"sql(SELECT /*PRG#270*/ ID_CRITERIO_EXPEDICAO, SEQUENCIAL_ITEM_PEDIDO, DATA_INICIAL, DATA_FINAL,
       QUANTIDADE, USUARIO_CRIACAO, AUTOMATICO, NUMERO_LOTE, CRITERIO
  FROM KORVA_VEN.CRITERIO_EXPEDICAO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO
 ORDER BY ID_CRITERIO_EXPEDICAO)sql";

// A refusal with the single Yes button these warnings carry.
[[noreturn]] void recusa(const char* texto)
{
    ui::Dialogs::instance().message(S(texto), ui::MsgType::Warning, ui::Yes);
    // The function is declared noreturn, so Abort has to leave by an exception; callers go on as
    // if the refused case could not get past this point.
    ui::Abort();
}

} // namespace

// Prepares the criteria query with its events and then builds the controls around it. The events
// do the work the dialog leaves out: key and line on insert, checks before the post, and a refresh
// of the radio buttons afterwards.
QWidget* TF_DigitacaoPedidoDetalheProduto::setupCriterio(QWidget* pagina)
{
    // AUTOMATICO is the loading's own: never written here.
    itens::PreparaDetalheItem(
        this, Q_CriterioExpedicao, DS_CriterioExpedicao, "Q_CriterioExpedicao", kSqlCriterio,
        QStringLiteral(
            "INSERT /*PRG#270*/ INTO KORVA_VEN.CRITERIO_EXPEDICAO (ID_CRITERIO_EXPEDICAO, SEQUENCIAL_ITEM_PEDIDO, DATA_INICIAL, "
            "DATA_FINAL, QUANTIDADE, USUARIO_CRIACAO, NUMERO_LOTE, CRITERIO) VALUES (:ID_CRITERIO_EXPEDICAO, "
            ":SEQUENCIAL_ITEM_PEDIDO, :DATA_INICIAL, :DATA_FINAL, :QUANTIDADE, :USUARIO_CRIACAO, :NUMERO_LOTE, :CRITERIO)"),
        QStringLiteral(
            "UPDATE /*PRG#270*/ KORVA_VEN.CRITERIO_EXPEDICAO SET ID_CRITERIO_EXPEDICAO = :ID_CRITERIO_EXPEDICAO, "
            "SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO, DATA_INICIAL = :DATA_INICIAL, DATA_FINAL = :DATA_FINAL, "
            "QUANTIDADE = :QUANTIDADE, USUARIO_CRIACAO = :USUARIO_CRIACAO, NUMERO_LOTE = :NUMERO_LOTE, CRITERIO = :CRITERIO "
            "WHERE ID_CRITERIO_EXPEDICAO = :OLD_ID_CRITERIO_EXPEDICAO"),
        QStringLiteral(
            "DELETE /*PRG#270*/ FROM KORVA_VEN.CRITERIO_EXPEDICAO WHERE ID_CRITERIO_EXPEDICAO = :OLD_ID_CRITERIO_EXPEDICAO"));
    Q_CriterioExpedicao.afterOpen = [](db::Dataset& q) {
        q.fieldByName(QStringLiteral("QUANTIDADE")).setDisplayFormat(QStringLiteral(",0"));
    };
    // The key is drawn from the sequence as soon as the row is inserted, so a cancelled dialog
    // leaves a gap in the numbers. The line's key is copied at the same moment, which is why the
    // line must be stored before.
    Q_CriterioExpedicao.afterInsert = [this](db::Dataset& q) {
        q.fieldByName(QStringLiteral("ID_CRITERIO_EXPEDICAO"))
            .setAsFloat(ProximoSequencial(QStringLiteral("KORVA_VEN.SQ_CRITERIO_EXPEDICAO")));
        q.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(item("SEQUENCIAL_ITEM_PEDIDO").value());
    };
    Q_CriterioExpedicao.beforePost = [this](db::Dataset& q) { criterioBeforePost(q); };
    // Saving or deleting can take the list from empty to filled or back, and that decides whether
    // the radio buttons are locked.
    Q_CriterioExpedicao.afterPost = [this](db::Dataset&) { AtualizaCriterioFIFO(); };
    Q_CriterioExpedicao.afterDelete = [this](db::Dataset&) { AtualizaCriterioFIFO(); };

    gbCriterioFIFO = new QGroupBox(S(" FIFO / FEFO "), pagina);
    gbCriterioFIFO->setObjectName(QStringLiteral("gbCriterioFIFO"));
    auto* v = new QVBoxLayout(gbCriterioFIFO);
    auto* escolha = new QHBoxLayout;
    rbDataProducao = new QRadioButton(S("Data de Produção"), gbCriterioFIFO);
    rbDataProducao->setObjectName(QStringLiteral("rbDataProducao"));
    // Makes production date the starting choice, so a line without criteria begins with dates and
    // not with a batch.
    rbDataProducao->setChecked(true);
    rbDataValidade = new QRadioButton(S("Data de Validade"), gbCriterioFIFO);
    rbDataValidade->setObjectName(QStringLiteral("rbDataValidade"));
    escolha->addWidget(rbDataProducao);
    escolha->addWidget(rbDataValidade);
    escolha->addStretch(1);
    v->addLayout(escolha);
    auto* h = new QHBoxLayout;
    gridCriterio = new ui::DBGrid(gbCriterioFIFO);
    gridCriterio->setObjectName(QStringLiteral("gridCriterio"));
    // Rows are changed only through the dialog, where the checks are.
    gridCriterio->setReadOnly(true);
    gridCriterio->setDataSource(&DS_CriterioExpedicao);
    // AjustaColunasCriterio addresses these columns as 0, 1 and 2; a column added or moved here
    // has to be followed there.
    gridCriterio->setColumns({ui::Coluna("DATA_INICIAL", "Data Inicial"), ui::Coluna("DATA_FINAL", "Data Final"),
                              ui::Coluna("QUANTIDADE", "Quantidade")});
    gridCriterio->setMinimumHeight(120);
    h->addWidget(gridCriterio, 1);
    auto* botoes = new QVBoxLayout;
    B_IncluiCriterio = itens::BotaoItem(gbCriterioFIFO, botoes, "B_IncluiCriterio", "Incluir");
    B_AlteraCriterio = itens::BotaoItem(gbCriterioFIFO, botoes, "B_AlteraCriterio", "Alterar");
    B_ExcluiCriterio = itens::BotaoItem(gbCriterioFIFO, botoes, "B_ExcluiCriterio", "Excluir");
    botoes->addStretch(1);
    h->addLayout(botoes);
    v->addLayout(h);
    // The clicked signal comes from the user and not from setChecked, so AtualizaCriterioFIFO has
    // to adjust the columns itself after it sets the buttons.
    ui::on(rbDataProducao, &QAbstractButton::clicked, this, [this] { AjustaColunasCriterio(); });
    ui::on(rbDataValidade, &QAbstractButton::clicked, this, [this] { AjustaColunasCriterio(); });
    ui::on(B_IncluiCriterio, &QAbstractButton::clicked, this, [this] { B_IncluiCriterioClick(); });
    ui::on(B_AlteraCriterio, &QAbstractButton::clicked, this, [this] { B_AlteraCriterioClick(); });
    ui::on(B_ExcluiCriterio, &QAbstractButton::clicked, this, [this] { B_ExcluiCriterioClick(); });
    ui::on(gridCriterio, &QAbstractItemView::doubleClicked, this, [this] { B_AlteraCriterioClick(); });
    // Brings the columns in line with the starting choice, as no click has happened yet.
    AjustaColunasCriterio();
    return gbCriterioFIFO;
}

void TF_DigitacaoPedidoDetalheProduto::AbreCriterioExpedicao()
{
    itens::AbrePorItem(Q_CriterioExpedicao, item("SEQUENCIAL_ITEM_PEDIDO").value());
}

// Reads the kind from the current criterion and shows it in the radio buttons. It runs after each
// post and delete of a criterion.
void TF_DigitacaoPedidoDetalheProduto::AtualizaCriterioFIFO()
{
    // With no criteria the buttons are only unlocked; their marks stay as they were, so the last
    // kind used remains the proposal.
    if (!Q_CriterioExpedicao.active() || Q_CriterioExpedicao.isEmpty()) {
        rbDataProducao->setEnabled(true);
        rbDataValidade->setEnabled(true);
    } else {
        rbDataProducao->setEnabled(false);
        rbDataValidade->setEnabled(false);
        const QString c = Q_CriterioExpedicao.fieldByName(QStringLiteral("CRITERIO")).asString();
        // A batch criterion leaves both unticked: exclusivity would keep one.
        rbDataProducao->setAutoExclusive(false);
        rbDataValidade->setAutoExclusive(false);
        rbDataProducao->setChecked(c == QLatin1String("P"));
        rbDataValidade->setChecked(c == QLatin1String("V"));
        // Exclusivity comes back only after both marks are set, so that a later click again
        // unticks the other button.
        rbDataProducao->setAutoExclusive(true);
        rbDataValidade->setAutoExclusive(true);
    }
    AjustaColunasCriterio();
}

void TF_DigitacaoPedidoDetalheProduto::AjustaColunasCriterio()
{
    const bool datas = rbDataProducao->isChecked() || rbDataValidade->isChecked();
    gridCriterio->setColumnHidden(0, !datas);
    gridCriterio->setColumnHidden(1, !datas);
    gridCriterio->setColumnHidden(2, datas);
}

// Stores the line if it is being inserted or edited, and does nothing otherwise. A refusal while
// saving leaves by exception, so the caller never gets to its dialog.
void TF_DigitacaoPedidoDetalheProduto::gravaItemAntesDoDetalhe()
{
    // A criterion hangs on a stored line: the line is saved first.
    if (inserindo() || editando()) {
        TF_DetailGrid5::Grava();
        // Saving ends the edit state, so the line is put back into it and the user can go on
        // changing the line after the dialog closes.
        cabecalho()->Q_Item_Pedido.edit();
    }
}

// Works out how many units the criteria may cover. For 10 units of a product made of 2 of one
// component and 3 of another, the query gives 0 + 20 + 30 = 50; without a composition it gives 10
// + 0 = 10.
double TF_DigitacaoPedidoDetalheProduto::quantidadeComposicao()
{
    // A line not measured in units counts as 0. That does no harm, as criterioBeforePost skips the
    // limit for such lines.
    const double unidades =
        item("TIPO_UNIDADE_MEDIDA").asString() == QLatin1String("U") ? item("QUANTIDADE").asFloat() : 0.0;
    db::Query q;
    q.setSql(QStringLiteral(
        "SELECT /*PRG#270*/ CASE WHEN EXISTS (SELECT 1 FROM KORVA_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = "
        "P.SEQUENCIAL_PRODUTO) THEN 0 ELSE CAST(:UNIDADES AS numeric) END + COALESCE((SELECT SUM(CAST(:UNIDADES AS numeric) "
        "* C.QUANTIDADE) FROM KORVA_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO), 0) QUANTIDADE "
        "FROM KORVA_VEN.PRODUTO P WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO"));
    q.paramByName(QStringLiteral("UNIDADES")).setAsFloat(unidades);
    q.paramByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(item("CODIGO_PRODUTO").asString());
    q.open();
    // If the product code is not found the query has no row, and the plain units of the line are
    // used.
    return q.isEmpty() ? unidades : q.fields().at(0)->asFloat();
}

// Runs on each post of a criterion, new or changed. It first makes the row consistent with the
// radio buttons and then checks the quantity, so an abort here keeps the row from being stored.
void TF_DigitacaoPedidoDetalheProduto::criterioBeforePost(db::Dataset& q)
{
    const auto f = [&q](const char* nome) -> db::Field& { return q.fieldByName(QLatin1String(nome)); };
    // Set on changes too, so the column holds the user of the last post.
    f("USUARIO_CRIACAO").setAsString(UsuarioBanco());
    const bool datas = rbDataProducao->isChecked() || rbDataValidade->isChecked();
    // Only the fields of the chosen kind may be stored. The dialog gives new rows today's dates
    // even for a batch, and without this they would be saved with it.
    if (datas) {
        f("NUMERO_LOTE").clear();
    } else {
        f("DATA_INICIAL").clear();
        f("DATA_FINAL").clear();
    }
    f("CRITERIO").setAsString(rbDataProducao->isChecked()   ? QStringLiteral("P")
                              : rbDataValidade->isChecked() ? QStringLiteral("V")
                                                            : QStringLiteral("L"));
    // Kilos are not counted against the line.
    if (item("TIPO_UNIDADE_MEDIDA").asString() != QLatin1String("U"))
        return;
    // The sum is read from the table and not from the open list, so it still contains the old
    // quantity of a row being changed.
    db::Query s;
    s.setSql(QStringLiteral("SELECT /*PRG#270*/ COALESCE(SUM(QUANTIDADE), 0) FROM KORVA_VEN.CRITERIO_EXPEDICAO "
                            "WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO"));
    s.paramByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(item("SEQUENCIAL_ITEM_PEDIDO").value());
    s.open();
    // A sum without GROUP BY returns one row even when the line has no criteria, and COALESCE
    // makes it 0, so the first field can be read without an empty check.
    const double gravado = s.fields().at(0)->asFloat();
    const double quantidade = f("QUANTIDADE").asFloat();
    // Suppose 80 is stored and the limit is 100. A new criterion of 20 gives 80 + 20 = 100 and
    // passes. Changing one of 30 to 50 gives 80 - 30 + 50 = 100 and passes too, whereas 51 would
    // give 101 and be refused.
    const double total = situacao_alteracao == 1 ? gravado - peso_anterior + quantidade : gravado + quantidade;
    if (total > quantidade_pedido) {
        ui::Dialogs::instance().warning(S("Quantidade do critério(") + db::floatToStr(total)
                                        + S(") deve ser menor ou igual a quantidade do Pedido(")
                                        + db::floatToStr(quantidade_pedido) + S(")!!\n\n")
                                        + S("Obs: Aqui é considerado a quantidade da composição do produto."));
        ui::Abort();
    }
}

// The order matters: the line is saved, then the counters for the post check are set, and only
// then does the dialog insert the row.
void TF_DigitacaoPedidoDetalheProduto::B_IncluiCriterioClick()
{
    // Refused before anything is saved, so the line stays as the user left it.
    if (item("ID_CAMPANHA_FIFO").asFloat() != 0)
        recusa("Para a campanha FIFO o critério de Expedição será incluido automaticamente!");
    // The dialog is also a child of this window, but Qt removes a deleted child from its parent,
    // so it is not deleted twice. The unique_ptr frees it on an abort as well.
    std::unique_ptr<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao> d(
        new TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(this, &DS_CriterioExpedicao));
    gravaItemAntesDoDetalhe();
    situacao_alteracao = 0;
    quantidade_pedido = quantidadeComposicao();
    if (!Q_CriterioExpedicao.active())
        AbreCriterioExpedicao();
    d->NovoRegistro(Q_CriterioExpedicao);
    // Reads the list again so that it matches the table and its order by key.
    AbreCriterioExpedicao();
}

void TF_DigitacaoPedidoDetalheProduto::B_AlteraCriterioClick()
{
    if (!Q_CriterioExpedicao.active() || Q_CriterioExpedicao.isEmpty())
        return;
    // Criteria created automatically cannot be changed by hand; the test comes before the line is
    // saved.
    if (Q_CriterioExpedicao.fieldByName(QStringLiteral("AUTOMATICO")).asInteger() == 1)
        recusa("Critério de Expedição incluido automaticamente, não será possível Alterar !");
    std::unique_ptr<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao> d(
        new TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(this, &DS_CriterioExpedicao));
    gravaItemAntesDoDetalhe();
    // Must be taken before the dialog opens, since the user then overwrites the field. The cast
    // drops decimals and does not round: 30.7 becomes 30.
    peso_anterior = double(qint64(Q_CriterioExpedicao.fieldByName(QStringLiteral("QUANTIDADE")).asFloat()));
    situacao_alteracao = 1;
    quantidade_pedido = quantidadeComposicao();
    d->AlteraRegistro(Q_CriterioExpedicao);
}

// Unlike adding and changing, this does not save the line first, because a criterion in the list
// already belongs to a stored line.
void TF_DigitacaoPedidoDetalheProduto::B_ExcluiCriterioClick()
{
    if (!Q_CriterioExpedicao.active() || Q_CriterioExpedicao.isEmpty())
        return;
    if (Q_CriterioExpedicao.fieldByName(QStringLiteral("AUTOMATICO")).asInteger() == 1)
        recusa("Critério de Expedição incluido automaticamente, não será possível Excluir !");
    std::unique_ptr<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao> d(
        new TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(this, &DS_CriterioExpedicao));
    // Its destructor reopens the list and marks the criteria as used however the deletion ends, a
    // refusal or error included. Being declared after the dialog, it runs while the dialog still
    // exists.
    struct Depois {
        TF_DigitacaoPedidoDetalheProduto* t;
        ~Depois()
        {
            // The reopening runs a query that may fail, and an exception leaving a destructor
            // would end the program, hence the guard.
            ui::guard([this] { t->AbreCriterioExpedicao(); });
            t->criterio = 1;
        }
    } depois{this};
    d->ExcluiRegistro(Q_CriterioExpedicao, true, 0);
}

} // namespace korva
