// The item's financial distribution ("Distribuição Financeira"): its lines,
// what is left to distribute, the lines' buttons, the trip expenses and the
// apportionment table.
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/DetailSave.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_DistribuicaoSql.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "print/PrintFormat.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"
#include "core/Utf8.h"

#include <QAbstractItemView>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>

#include <cmath>

namespace korva {

namespace {

// Database nulls count as zero in the sums and comparisons below, so an unfilled amount neither
// stops a total nor needs its own test.
double nulo0(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// To the cent, halves to the even neighbour.
double centavos(double v)
{
    // nearbyint follows the current rounding mode, by default half to even: 0.125 gives 12.5, then
    // 12, so 0.12, while 0.375 gives 37.5, then 38, so 0.38. A decimal that binary cannot hold
    // exactly is no tie: 1.005 times 100 falls just under 100.5 and gives 1.00.
    return std::nearbyint(v * 100) / 100;
}

// Joins a transaction that is already open and leaves its commit or rollback to whoever opened it;
// with none open, the work gets a transaction of its own.
void naTransacao(db::Session* s, const std::function<void()>& work)
{
    if (s->inTransaction()) {
        work();
        return;
    }
    s->transact(work);
}


// A line never changes its item nor its key.
const char* const kInsereLinha = R"sql(INSERT /*PRG #1757*/ INTO KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
  (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_EMPENHO,
   CODIGO_OBJETO_CUSTO, VALOR, ID_BEM, QUANTIDADE_COMBUSTIVEL, KM_ATUAL, NUM_OS_MANUTENCAO_INDUSTRIAL,
   QUANTIDADE_OS_MANUTENCAO, NUM_OS_FROTAS)
VALUES (:ID_OBJETO_CUSTO_ITEM_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :CODIGO_EMPENHO,
        :CODIGO_OBJETO_CUSTO, :VALOR, :ID_BEM, :QUANTIDADE_COMBUSTIVEL, :KM_ATUAL, :NUM_OS_MANUTENCAO_INDUSTRIAL,
        :QUANTIDADE_OS_MANUTENCAO, :NUM_OS_FROTAS))sql";

// The SET list leaves out the key, the invoice, the material and the warehouse, so a value changed
// in one of those fields of the dataset does not reach the table. The row is found by the key in
// the OLD_ parameter.
const char* const kModificaLinha = R"sql(UPDATE /*PRG #1757*/ KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
   SET CODIGO_EMPENHO = :CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, VALOR = :VALOR, ID_BEM = :ID_BEM,
       QUANTIDADE_COMBUSTIVEL = :QUANTIDADE_COMBUSTIVEL, KM_ATUAL = :KM_ATUAL,
       NUM_OS_MANUTENCAO_INDUSTRIAL = :NUM_OS_MANUTENCAO_INDUSTRIAL, QUANTIDADE_OS_MANUTENCAO = :QUANTIDADE_OS_MANUTENCAO,
       NUM_OS_FROTAS = :NUM_OS_FROTAS
 WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA)sql";

// The key alone picks the row. The trip expenses that point to it are released by a separate
// statement, in liberaDespesaNaTransacao.
const char* const kExcluiLinha = R"sql(DELETE /*PRG #1757*/ FROM KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
 WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA)sql";


// The service orders of the purchase requests behind the purchase orders the
// invoice delivers (0: all).
const char* const kSqlOrdemServicoIndustrial = R"sql(SELECT DISTINCT /*PRG #1757*/ SC.SEQUENCIAL_ORDEM_SERVICO
  FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE OCE
  JOIN KORVA_MAT.ORDEM_COMPRA OC
    ON OC.ANO_ORDEM_COMPRA = OCE.ANO_ORDEM_COMPRA AND OC.NUMERO_ORDEM_COMPRA = OCE.NUMERO_ORDEM_COMPRA
  JOIN KORVA_MAT.PROCESSO_COMPRA PC ON PC.ANO_PROCESSO = OC.ANO_PROCESSO AND PC.NUMERO_PROCESSO = OC.NUMERO_PROCESSO
  JOIN KORVA_MAT.SOLICITACAO_COMPRA SC ON SC.ANO_PROCESSO = PC.ANO_PROCESSO AND SC.NUMERO_PROCESSO = PC.NUMERO_PROCESSO
 WHERE OCE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND SC.SEQUENCIAL_ORDEM_SERVICO IS NOT NULL
   AND (CAST(:ORDEM_SERVICO AS numeric) = 0 OR SC.SEQUENCIAL_ORDEM_SERVICO = CAST(:ORDEM_SERVICO AS numeric))
 ORDER BY SC.SEQUENCIAL_ORDEM_SERVICO)sql";

} // namespace

// Gives the line and total queries their SQL and events, then builds the page and connects its
// controls. The delete button, btnDespesa, the grid, PopupMenu2 and the queries used here without
// being created must already exist when this runs.
void TF_Nota_Entrada_Detalhe_Item_Novo::montaDistribuicao()
{
    Q_Objeto_Custo_Empenho->setSql(distribuicao_item::SqlObjetoCustoEmpenho());
    Q_Objeto_Custo_Empenho->updateSql().insertSQL = QStringList{S(kInsereLinha)};
    Q_Objeto_Custo_Empenho->updateSql().modifySQL = QStringList{S(kModificaLinha)};
    Q_Objeto_Custo_Empenho->updateSql().deleteSQL = QStringList{S(kExcluiLinha)};
    // The parameters are bound from the current item at every opening, so closing and opening the
    // query is enough to follow another item or its new values. Without a MainTable there is no
    // item to read and the parameters stay as they are.
    Q_Objeto_Custo_Empenho->beforeOpen = [this](db::Dataset&) {
        if (!MainTable)
            return;
        // The SQL's parameter names differ from the item's columns for two of the three: MATERIAL
        // takes CODIGO_MATERIAL and ALMOXARIFADO takes CODIGO_ALMOXARIFADO.
        for (auto [parametro, c] : {std::pair{"MATERIAL", "CODIGO_MATERIAL"}, std::pair{"ALMOXARIFADO", "CODIGO_ALMOXARIFADO"},
                                    std::pair{"SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA"}})
            Q_Objeto_Custo_Empenho->paramByName(QLatin1String(parametro))
                .setValue(Item().fieldByName(QLatin1String(c)).value());
    };
    Q_Objeto_Custo_Empenho->afterOpen = [](db::Dataset& d) {
        d.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral(",0.00"));
        d.fieldByName(QStringLiteral("QUANTIDADE_COMBUSTIVEL")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
        d.fieldByName(QStringLiteral("KM_ATUAL")).setDisplayFormat(QStringLiteral("##,###,##0"));
        d.fieldByName(QStringLiteral("QUANTIDADE_OS_MANUTENCAO")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
    };
    Q_Objeto_Custo_Empenho->afterInsert = [this](db::Dataset& d) { Q_Objeto_Custo_EmpenhoAfterInsert(d); };
    Q_Objeto_Custo_Empenho->beforePost = [this](db::Dataset& d) { Q_Objeto_Custo_EmpenhoBeforePost(d); };
    // The key is kept before the row goes, because afterwards the dataset can no longer give it;
    // liberaDespesaNaTransacao uses it to detach the line's trip expenses.
    Q_Objeto_Custo_Empenho->beforeDelete = [this](db::Dataset& d) {
        m_linhaExcluida = d.fieldByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA")).value();
    };
    // The trip expenses of the current line; the footer's sum.
    Q_Objeto_Custo_Empenho->afterScroll = [this](db::Dataset& d) {
        // A scroll event can come while the dataset is not active, when there is no current line
        // to read a key from.
        if (!d.active())
            return;
        // The query is closed before its parameter changes and opened again after, so the expenses
        // shown belong to the line just reached.
        Q_Viagem_Despesa->close();
        // An empty dataset has no key, and a line still being inserted is not stored yet, so no
        // expense can point to it; both bind null instead of a key.
        Q_Viagem_Despesa->paramByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA"))
            .setValue(d.isEmpty() || d.state() == db::DatasetState::Insert
                          ? QVariant()
                          : d.fieldByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA")).value());
        Q_Viagem_Despesa->open();
    };
    Q_Total_Custo->setSql(distribuicao_item::SqlTotalCusto());
    // Like the lines' query, the total takes its parameters from the item at each opening, the
    // item's discount among them. Values changed in the item therefore show in the total after
    // reabreTotalCusto, not by themselves.
    Q_Total_Custo->beforeOpen = [this](db::Dataset&) {
        if (!MainTable)
            return;
        Q_Total_Custo->paramByName(QStringLiteral("valor_desconto")).setValue(Item().fieldByName(QStringLiteral("VALOR_DESCONTO_ITEM")).value());
        Q_Total_Custo->paramByName(QStringLiteral("MATERIAL")).setValue(Item().fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
        Q_Total_Custo->paramByName(QStringLiteral("NOTA_ENTRADA"))
            .setValue(Item().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    };
    Q_Total_Custo->afterOpen = [](db::Dataset& d) {
        d.fieldByName(QStringLiteral("VALOR_DISTRIBUIDO")).setDisplayFormat(QStringLiteral(",0.00"));
        d.fieldByName(QStringLiteral("A_DISTRIBUIR")).setDisplayFormat(QStringLiteral(",0.00"));
    };
    DS_Total_Custo = new ui::DataSource(Q_Total_Custo, this);
    Q_VerificaOrdemServicoIndustrial = new db::Query(this);
    Q_VerificaOrdemServicoIndustrial->setObjectName(QStringLiteral("Q_VerificaOrdemServicoIndustrial"));
    Q_VerificaOrdemServicoIndustrial->setSql(S(kSqlOrdemServicoIndustrial));

    // The page's buttons, table panel, grid and footer.
    auto botao = [this](const char* nome, const QString& texto, const QString& dica, int x, int w) {
        // Every button shares the same top and height, so the callers give just left edge and
        // width. With a width of 70 and a gap of 4 the row starts at 4, 78, 152 and 226.
        auto* b = new ui::SpeedButton(texto, TabSheet2);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(dica);
        b->setGeometry(x, 4, w, 24);
        return b;
    };
    b_add_obj_custo_empenho = botao("b_add_obj_custo_empenho", QStringLiteral("Adiciona"),
                                    QStringLiteral("Adiciona um novo registro"), 4, 70);
    b_modify_obj_custo_empenho = botao("b_modify_obj_custo_empenho", QStringLiteral("Modifica"),
                                       QStringLiteral("Edita o registro corrente"), 78, 70);
    // This button and btnDespesa are not created here; they are merely given their text, hint or
    // place so that they line up with the two new ones.
    b_exc_obj_custo_empenho->setText(QStringLiteral("Exclui   "));
    b_exc_obj_custo_empenho->setToolTip(QStringLiteral("Exclui o registro corrente"));
    b_exc_obj_custo_empenho->setGeometry(152, 4, 70, 24);
    btnDespesa->setToolTip(QStringLiteral("Incluir despesas de viagem"));
    btnDespesa->setGeometry(226, 4, 70, 24);
    // The panel holds the table's code, search button, description and apply button together, so
    // arrumaDistribuicao can show or hide the lot with one call.
    pnlTabela = new QWidget(TabSheet2);
    pnlTabela->setObjectName(QStringLiteral("pnlTabela"));
    pnlTabela->setGeometry(320, 2, 520, 28);
    auto* rotulo = new QLabel(QStringLiteral("Tabela"), pnlTabela);
    rotulo->setGeometry(0, 4, 40, 21);
    Edit2 = new QLineEdit(pnlTabela);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(44, 3, 70, 22);
    SpeedButton1 = new ui::SpeedButton(QStringLiteral("..."), pnlTabela);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(116, 3, 23, 22);
    lblTabela = new QLabel(pnlTabela);
    lblTabela->setObjectName(QStringLiteral("lblTabela"));
    lblTabela->setGeometry(144, 4, 280, 21);
    SpeedButton2 = new ui::SpeedButton(QStringLiteral("Aplicar"), pnlTabela);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setToolTip(S("Inclui a Distribuição Financeira com base na Tabela"));
    SpeedButton2->setGeometry(430, 3, 80, 22);
    grdObjetoCusto->setColumns({{QStringLiteral("CODIGO_OBJETO_CUSTO"), QStringLiteral("Objeto Custo")},
                                {QStringLiteral("DESCRICAO_OBJETO_CUSTO"), S("Descrição")},
                                {QStringLiteral("CODIGO_EMPENHO"), QStringLiteral("Empenho")},
                                {QStringLiteral("DESCRICAO_EMPENHO"), S("Descrição")},
                                {QStringLiteral("CODIGO_BEM"), QStringLiteral("Bem")},
                                {QStringLiteral("VALOR"), QStringLiteral("Valor")},
                                {QStringLiteral("QUANTIDADE_COMBUSTIVEL"), QStringLiteral("Qtde. Comb")},
                                {QStringLiteral("KM_ATUAL"), QStringLiteral("Km Atual")},
                                {QStringLiteral("NUM_OS_SERVICO"), QStringLiteral("OS")},
                                {QStringLiteral("QUANTIDADE_OS_MANUTENCAO"), QStringLiteral("Qtde. OS")}});
    // The list above gives field and title alone. Alignment and visibility are set on a copy of
    // the columns, which has to be handed back with setColumns to take effect.
    QList<ui::DatasetModel::Column> colunas = grdObjetoCusto->columns();
    for (ui::DatasetModel::Column& c : colunas) {
        c.titleAlignment = Qt::AlignCenter;
        // The fuel quantity, the odometer, the service order and its quantity start hidden; they
        // stay in the column list, so they can be made visible without being defined again.
        c.visible = c.fieldName != QLatin1String("QUANTIDADE_COMBUSTIVEL") && c.fieldName != QLatin1String("KM_ATUAL")
                    && c.fieldName != QLatin1String("NUM_OS_SERVICO")
                    && c.fieldName != QLatin1String("QUANTIDADE_OS_MANUTENCAO");
    }
    grdObjetoCusto->setColumns(colunas);
    grdObjetoCusto->setGeometry(4, 32, 996, 136);
    // Qt emits customContextMenuRequested under this policy alone; without it the connection below
    // that opens the menu would not fire.
    grdObjetoCusto->setContextMenuPolicy(Qt::CustomContextMenu);
    lblTotalDistribuicao = new QLabel(TabSheet2);
    lblTotalDistribuicao->setObjectName(QStringLiteral("lblTotalDistribuicao"));
    lblTotalDistribuicao->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotalDistribuicao->setGeometry(700, 170, 296, 20);
    auto rodape = [this] {
        // The footer is added up from the rows held by the query, not from the database. Rows are
        // read by index, without moving the current record, as a move would run afterScroll and
        // reopen the expenses query.
        double soma = 0;
        db::Query& q = *Q_Objeto_Custo_Empenho;
        // While the query is closed or has no VALOR field, the sum stays at zero and the footer
        // shows that instead of the last item's total.
        if (q.active() && q.findField(QStringLiteral("VALOR"))) {
            const int valor = q.fieldByName(QStringLiteral("VALOR")).index();
            for (int i = 0; i < q.recordCount(); ++i)
                soma += nulo0(q.valueAt(i, valor));
        }
        lblTotalDistribuicao->setText(FormatFloat(QStringLiteral(",0.00"), soma));
    };
    // The footer listens to state changes as well as data changes, so that it is also worked out
    // again when the dataset opens, closes or leaves editing.
    ui::on(DS_Objeto_Custo_Empenho, &ui::DataSource::datasetChanged, this, rodape);
    ui::on(DS_Objeto_Custo_Empenho, &ui::DataSource::stateChange, this, rodape);

    // Menu, double click and the buttons.
    auto* menu = PopupMenu2;
    Despesa1 = menu->addAction(QStringLiteral("Despesa"));
    Despesa1->setObjectName(QStringLiteral("Despesa1"));
    ui::on(grdObjetoCusto, &QWidget::customContextMenuRequested, this,
           [this, menu](const QPoint& p) { menu->popup(grdObjetoCusto->viewport()->mapToGlobal(p)); });
    // Menu entries and the double click act through the button, so the button's enabled state
    // governs them too and the rule is kept in one place.
    auto clica = [](ui::SpeedButton* b) {
        if (b->isEnabled())
            b->click();
    };
    // These three actions are not created here and can be triggered with another page in front,
    // hence the test that the distribution page is the current one. Despesa1, added above for this
    // page, goes without it.
    ui::on(Adiciona1, &QAction::triggered, this, [this, clica] { if (PageControl1->currentWidget() == TabSheet2) clica(b_add_obj_custo_empenho); });
    ui::on(Modifica1, &QAction::triggered, this, [this, clica] { if (PageControl1->currentWidget() == TabSheet2) clica(b_modify_obj_custo_empenho); });
    ui::on(Exclui1, &QAction::triggered, this, [this, clica] { if (PageControl1->currentWidget() == TabSheet2) clica(b_exc_obj_custo_empenho); });
    ui::on(Despesa1, &QAction::triggered, this, [this, clica] { clica(btnDespesa); });
    ui::on(grdObjetoCusto, &QAbstractItemView::doubleClicked, this,
           [this, clica](const QModelIndex&) { clica(b_modify_obj_custo_empenho); });
    ui::on(b_add_obj_custo_empenho, &QAbstractButton::clicked, this, [this] { b_add_obj_custo_empenhoClick(); });
    ui::on(b_modify_obj_custo_empenho, &QAbstractButton::clicked, this, [this] { b_modify_obj_custo_empenhoClick(); });
    ui::on(b_exc_obj_custo_empenho, &QAbstractButton::clicked, this, [this] { b_exc_obj_custo_empenhoClick(); });
    ui::on(btnDespesa, &QAbstractButton::clicked, this, [this] { btnDespesaClick(); });
    ui::on(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(); });
    ui::on(SpeedButton2, &QAbstractButton::clicked, this, [this] { SpeedButton2Click(); });
    // editingFinished comes both on Enter and when the field loses focus, so the description may
    // be looked up more than once for the same code; the lookup just writes the label again.
    ui::on(Edit2, &QLineEdit::editingFinished, this, [this] { Edit2Exit(); });
    ui::ligaTeclaBusca(Edit2, SpeedButton1);
    montaObjetoCustoLocalizacao();
}

// ---- The asset locations' cost objects ------------------------------------

namespace {

// A null code returns null without a query. The ATIVO = 1 condition makes an inactive cost object
// look the same as one that is not registered.
QVariant descricaoObjetoAtivo(const QVariant& codigo)
{
    return codigo.isNull() ? QVariant()
                           : BuscaValor(QStringLiteral("KORVA_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                                        QStringLiteral("CODIGO_OBJETO_CUSTO"), QStringLiteral("ATIVO = 1"), codigo);
}

} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::montaObjetoCustoLocalizacao()
{
    // A typed code not registered or inactive stays, with no description.
    Q_Localizacao_Bem->beforePost = [](db::Dataset& d) {
        // The description is derived again from the code on every post, so a code typed by hand
        // cannot be left beside the description of the previous one.
        d.fieldByName(QStringLiteral("DESCRICAO")).setValue(descricaoObjetoAtivo(d.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value()));
    };
    // Once after each change of the rows, which are saved whatever the sum.
    for (std::function<void(db::Dataset&)>* evento : {&Q_Localizacao_Bem->afterPost, &Q_Localizacao_Bem->afterDelete}) {
        // A handler already set on the event is kept and run first, then the quantity check. It is
        // captured by value because the loop's variables are gone by the time the event fires.
        auto antes = std::move(*evento);
        *evento = [this, antes](db::Dataset& d) {
            // Calling an empty std::function throws bad_function_call, so an event that had no
            // handler is skipped.
            if (antes)
                antes(d);
            confereQuantidadeLocalizacao();
        };
    }
    // The shortcut is tied to the grid and its children, so F3 also works while a cell's editor,
    // which is a child widget, holds the focus.
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), grdLocalizacao);
    f3->setContext(Qt::WidgetWithChildrenShortcut);
    ui::on(f3, &QShortcut::activated, this, [this] {
        const int coluna = grdLocalizacao->currentIndex().column();
        const QList<ui::DatasetModel::Column> colunas = grdLocalizacao->columns();
        // With no current cell the column is -1, and the range test must come before the list is
        // indexed. The field name is compared, not a fixed position, so reordering the column list
        // does not break the search.
        if (coluna >= 0 && coluna < colunas.size() && colunas[coluna].fieldName == QLatin1String("CODIGO_OBJETO_CUSTO"))
            buscaObjetoCustoLocalizacao();
    });
}

void TF_Nota_Entrada_Detalhe_Item_Novo::buscaObjetoCustoLocalizacao()
{
    // The chosen code goes into the current row, so without an open query holding a row there is
    // nowhere to put it and the search is not even shown.
    if (!Q_Localizacao_Bem->active() || Q_Localizacao_Bem->isEmpty())
        return;
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    const QVariant v = F_PesquisaGlobal2->Open(S("SELECT /*PRG #1757*/ DESCRICAO \"Objeto Custo\", CODIGO_OBJETO_CUSTO \"Código\""
                                                 " FROM KORVA_GER.OBJETO_CUSTO WHERE ATIVO = 1"),
                                               2, 1, 1, pgWordSearch);
    // A null result means nothing was chosen; returning here leaves the row untouched and out of
    // edit mode.
    if (v.isNull())
        return;
    db::Query& l = *Q_Localizacao_Bem;
    // A row already being edited or inserted keeps its other pending values; edit is called just
    // when the dataset is in neither state.
    if (!DetailSave::editing(&l))
        l.edit();
    l.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(v);
    // Filled at once so the user sees the description next to the code; the row is not posted
    // here, and beforePost will derive the same field again.
    l.fieldByName(QStringLiteral("DESCRICAO")).setValue(descricaoObjetoAtivo(v));
}

// Runs after a post or delete, so it reports the excess and does not undo the row. With rows of 3
// and 4 against a converted quantity of 6, the sum of 7 brings the message; with 7 or more it is
// silent.
void TF_Nota_Entrada_Detalhe_Item_Novo::confereQuantidadeLocalizacao()
{
    double soma = 0;
    db::Query& l = *Q_Localizacao_Bem;
    for (int r = 0; r < l.recordCount(); ++r)
        soma += nulo0(l.fieldByName(QStringLiteral("QUANTIDADE")).valueAt(r));
    // The sum is stored before the comparison, so qtde_objeto also holds a total that exceeds the
    // item's quantity.
    qtde_objeto = soma;
    // A sum of zero passes even if the item has no converted quantity. A null quantity counts as
    // zero, so any positive sum then brings the message.
    if (soma > 0 && soma > nulo0(Item().fieldByName(QStringLiteral("QUANTIDADE_CONVERSAO")).value())) {
        ui::Dialogs::instance().error(S("A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! "));
        grdLocalizacao->setFocus();
    }
}

// The show's part: the table panel only in the unified chart; the buttons
// follow the delete button's state.
void TF_Nota_Entrada_Detalhe_Item_Novo::arrumaDistribuicao()
{
    // The configuration is read each time this runs, so a changed setting takes effect at the next
    // call without the panel being built again.
    pnlTabela->setVisible(BuscaConfig(QStringLiteral("plano_contas_unificado")).toInt() == 1);
    // The delete button is the reference for the other two, so its state must be settled before
    // this runs; a later change to it does not carry over by itself.
    b_add_obj_custo_empenho->setEnabled(b_exc_obj_custo_empenho->isEnabled());
    b_modify_obj_custo_empenho->setEnabled(b_exc_obj_custo_empenho->isEnabled());
}

// The cast is not checked at run time: m_objetoCusto must already point to an object of exactly
// this form or of a class derived from it.
TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo& TF_Nota_Entrada_Detalhe_Item_Novo::ObjetoCusto() const
{
    return static_cast<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo&>(*m_objetoCusto);
}

// Opening runs beforeOpen, which binds the item's present values. Callers that changed the item or
// its lines need this before they read A_DISTRIBUIR or VALOR_DISTRIBUIDO.
void TF_Nota_Entrada_Detalhe_Item_Novo::reabreTotalCusto()
{
    Q_Total_Custo->close();
    Q_Total_Custo->open();
}

// Reads lines and total again as a pair, so the grid and the balance reflect the same stored
// lines. Reopening loses the current row; a caller that needs it has to locate it by key.
void TF_Nota_Entrada_Detalhe_Item_Novo::reabreObjetoCusto()
{
    Q_Objeto_Custo_Empenho->close();
    Q_Objeto_Custo_Empenho->open();
    reabreTotalCusto();
}

// Saves the item before its lines are touched, since the totals and the database functions work
// from stored data. On leaving, the item is in edit mode again, so the user can go on changing it.
void TF_Nota_Entrada_Detalhe_Item_Novo::GravaItemAntesDasLinhas()
{
    db::Query& item = Item();
    if (!DetailSave::editing(&item))
        item.edit();
    // The item's own event is parked in eventoBefore while Grava runs. A moved-from std::function
    // has an unspecified state, hence the explicit null.
    eventoBefore = std::move(item.beforePost);
    item.beforePost = nullptr;
    // The event goes back and the item returns to editing in a destructor, so this also happens
    // when the check or the save throws; otherwise the item would be left without its beforePost.
    struct Devolve {
        TF_Nota_Entrada_Detalhe_Item_Novo& tela;
        db::Query& item;
        ~Devolve()
        {
            item.beforePost = std::move(tela.eventoBefore);
            tela.eventoBefore = nullptr;
            if (!DetailSave::editing(&item))
                item.edit();
        }
    } devolve{*this, item};
    // Called directly because the item's beforePost is empty at this point. If it throws, Grava is
    // not reached and nothing is saved by this method.
    m_detalhe.Itens->BeforePostItemEntrada();
    Grava();
}

// ---- Lines -----------------------------------------------------------------

namespace {

// After a line is added or deleted: the lines read again, the material free
// exactly when none is left.
struct LiberaMaterial {
    // The work is done on destruction, so it also covers a cancelled or failing insert or delete.
    // The form must outlive this object, as it holds a reference.
    TF_Nota_Entrada_Detalhe_Item_Novo& t;
    ~LiberaMaterial()
    {
        // The lines must be read again before isEmpty is asked; otherwise the fields would be
        // enabled or locked by the rows from before the change.
        t.reabreObjetoCusto();
        const bool semLinhas = t.Q_Objeto_Custo_Empenho->isEmpty();
        t.DBEdit1->setEnabled(semLinhas);
        t.b_fornecedor->setEnabled(semLinhas);
    }
};

} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::b_add_obj_custo_empenhoClick()
{
    if (!b_add_obj_custo_empenho->isEnabled())
        return;
    // A missing warehouse counts as zero and skips the validation below, which applies just to a
    // code above zero.
    const double almoxarifado = nulo0(Item().fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value());
    if (almoxarifado > 0
        && m_detalhe.Itens
               ->ValidaAlmoxarifado(almoxarifado, cabecalho("CODIGO_EMPRESA"), nulo0(Item().fieldByName(QStringLiteral("CODIGO_MATERIAL")).value()))
               .isEmpty()) {
        if (DBEdit1->isVisible() && DBEdit1->isEnabled())
            DBEdit1->setFocus();
        // click is used rather than setting the state because it both unticks the box and emits
        // clicked, so handlers connected to that signal run as if the user had done it.
        if (cbTipoAplicacao->checkState() == Qt::Checked)
            cbTipoAplicacao->click();
        return;
    }
    // The order matters: the item is stored first, then the total is reopened with the item's new
    // values, and just then is the balance tested.
    GravaItemAntesDasLinhas();
    reabreTotalCusto();
    // Both conditions are needed. An item of 100.00 with 100.00 distributed stops here, while an
    // item with nothing to distribute and nothing distributed, 0 and 0, still goes on to the new
    // line.
    if (nulo0(Q_Total_Custo->fieldByName(QStringLiteral("A_DISTRIBUIR")).value()) == 0
        && nulo0(Q_Total_Custo->fieldByName(QStringLiteral("VALOR_DISTRIBUIDO")).value()) > 0) {
        ui::Dialogs::instance().warning(S("Não há mais Saldo a ser Distribuído!!!"));
        return;
    }
    ValidaNotaAlmoxarifado();
    // Declared after the checks, so an early return above neither reopens the lines nor touches
    // the material fields.
    LiberaMaterial depois{*this};
    ObjetoCusto().NovoRegistro(*Q_Objeto_Custo_Empenho);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_modify_obj_custo_empenhoClick()
{
    if (!b_modify_obj_custo_empenho->isEnabled() || !Q_Objeto_Custo_Empenho->active() || Q_Objeto_Custo_Empenho->isEmpty())
        return;
    GravaItemAntesDasLinhas();
    // Saving the item can change the state of the buttons, so it is tested a second time before
    // the line is opened.
    if (!b_modify_obj_custo_empenho->isEnabled())
        return;
    // The key is taken before the line's form opens, because reopening the query afterwards loses
    // the position; the destructor uses it to return to the same line, even if the change fails.
    const QVariant chave = Q_Objeto_Custo_Empenho->fieldByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA")).value();
    struct Depois {
        TF_Nota_Entrada_Detalhe_Item_Novo& t;
        QVariant chave;
        ~Depois()
        {
            t.reabreObjetoCusto();
            t.Q_Objeto_Custo_Empenho->locate(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA"), chave);
        }
    } depois{*this, chave};
    ObjetoCusto().AlteraRegistro(*Q_Objeto_Custo_Empenho);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_exc_obj_custo_empenhoClick()
{
    if (!b_exc_obj_custo_empenho->isEnabled() || !Q_Objeto_Custo_Empenho->active() || Q_Objeto_Custo_Empenho->isEmpty())
        return;
    // When the last line goes, this unlocks the material again. The item is not saved first here,
    // unlike when adding or modifying.
    LiberaMaterial depois{*this};
    ObjetoCusto().ExcluiRegistro(*Q_Objeto_Custo_Empenho);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoAfterInsert(db::Dataset& d)
{
    // The key comes from the sequence as soon as the line is created, so it is known before the
    // post; a cancelled line leaves a gap in the numbering.
    d.fieldByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA"))
        .setAsFloat(ProximoSequencial(QStringLiteral("korva_mat.sq_objeto_custo_item_entrada")));
    // The new line proposes the whole remaining balance: with 100.00 to distribute and 60.00
    // already in lines, 40.00. The total must therefore be fresh when the insert starts; if it is
    // closed or empty, zero is proposed.
    d.fieldByName(QStringLiteral("VALOR"))
        .setValue(Q_Total_Custo->active() && !Q_Total_Custo->isEmpty()
                      ? Q_Total_Custo->fieldByName(QStringLiteral("A_DISTRIBUIR")).value()
                      : QVariant(0.0));
    // These three fields tie the line to its item. They are copied here once, and the update
    // statement does not write them again.
    for (const char* c : {"CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO", "SEQUENCIAL_NOTA_ENTRADA"})
        d.fieldByName(QLatin1String(c)).setValue(Item().fieldByName(QLatin1String(c)).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Q_Objeto_Custo_EmpenhoBeforePost(db::Dataset& d)
{
    // Sums the item's other stored lines. The line being posted is left out by its key, or a
    // changed line would count twice, with its old value and its new one. NVL gives zero for the
    // first line.
    const db::Result r = db::Session::defaultSession()->exec(
        S("SELECT /*PRG #1757*/ NVL(SUM(VALOR), 0) FROM KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
          " WHERE CODIGO_MATERIAL = :MATERIAL AND CODIGO_ALMOXARIFADO = :ALMOXARIFADO"
          " AND SEQUENCIAL_NOTA_ENTRADA = :NOTA AND ID_OBJETO_CUSTO_ITEM_ENTRADA <> :CHAVE"),
        [&] {
            db::Params p;
            p.add(QStringLiteral("MATERIAL")).setValue(d.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
            p.add(QStringLiteral("ALMOXARIFADO")).setValue(d.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value());
            p.add(QStringLiteral("NOTA")).setValue(d.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
            p.add(QStringLiteral("CHAVE")).setValue(d.fieldByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA")).value());
            return p;
        }());
    const double outras = r.text(0, 0).toDouble();
    auto v = [this](const char* c) { return nulo0(Item().fieldByName(QLatin1String(c)).value()); };
    // The item's merchandise, additional expenses, IPI, freight and ICMS ST, less the other lines.
    // With 100, 0, 10, 5 and 5 against 70 in other lines, 50.00 is left: a line of 50.00 passes
    // and one of 50.01 is refused.
    const double saldo = centavos(v("VALOR_MERCADORIA") + v("DESPESAS_ACESSORIAS") + v("VALOR_IPI") + v("VALOR_FRETE") - outras
                                  + v("VALOR_ICMS_ST"));
    // Both sides are rounded to the cent before comparing, so binary residue from adding the
    // amounts cannot refuse a line that fits exactly.
    if (saldo < centavos(nulo0(d.fieldByName(QStringLiteral("VALOR")).value()))) {
        ui::Dialogs::instance().warning(S("Valor maior que saldo a ser Distribuído!!!"));
        ui::Abort();
    }
    ObjetoCusto().ConfereLinha();
}

// Opens no transaction of its own, so it must be called inside the one that changed the lines to
// see those changes. The function's result is not read; a refusal can reach the caller just as a
// database error.
void TF_Nota_Entrada_Detalhe_Item_Novo::confereSaldoNaTransacao()
{
    db::Params p;
    p.add(QStringLiteral("NOTA")).setValue(Item().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    p.add(QStringLiteral("MATERIAL")).setValue(Item().fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
    p.add(QStringLiteral("ALMOXARIFADO")).setValue(Item().fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value());
    db::Session::defaultSession()->exec(S("SELECT /*PRG #1757*/ KORVA_MAT.PKG_ITEM_ENTRADA__CONFERE_DISTRIBUICAO("
                                          "CAST(:NOTA AS numeric), CAST(:MATERIAL AS numeric), CAST(:ALMOXARIFADO AS numeric))"),
                                        p);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::liberaDespesaNaTransacao()
{
    // Null means no deletion is waiting, so the call is harmless after an insert or a change.
    if (m_linhaExcluida.isNull())
        return;
    db::Params p;
    p.add(QStringLiteral("LINHA")).setValue(m_linhaExcluida);
    // Takes the deleted line's key off the expenses so that they no longer count as used by it.
    // The statement runs in whatever transaction the caller has open.
    db::Session::defaultSession()->exec(S("UPDATE /*PRG #1757*/ KORVA_FIS.CTE_VIAGEM_DESPESA SET ID_OBJETO_CUSTO_ITEM_ENTRADA = NULL"
                                          " WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :LINHA"),
                                        p);
    // Cleared after the update succeeds, so a later call does not repeat it; if the update throws,
    // the key is still held.
    m_linhaExcluida.clear();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizarDistribuicaoFinanceira()
{
    // The database function receives just the item's key and works from stored data, so pending
    // changes on the screen have to be saved first.
    GravaItemAntesDasLinhas();
    db::Session* s = db::Session::defaultSession();
    naTransacao(s, [&] {
        db::Params p;
        p.add(QStringLiteral("ITEM")).setValue(Item().fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
        s->exec(S("SELECT /*PRG #1757*/ KORVA_MAT.PKG_ITEM_ENTRADA__ATUALIZAR_DISTRIBUICAO_FINANC(CAST(:ITEM AS numeric),"
                  " 0, 0, 0, 0)"),
                p);
    });
    // The function may have changed the lines in the database, which the open queries do not
    // notice until they are read again.
    reabreObjetoCusto();
}

// ---- Trip expenses ----------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::btnDespesaClick()
{
    if (!btnDespesa->isEnabled())
        return;
    GravaItemAntesDasLinhas();
    // Runs when the method ends, by return or by exception. The global pointer is reset after the
    // delete so that nobody finds a destroyed form in it, and the lines are reopened to show those
    // the expenses form added.
    struct Depois {
        TF_Nota_Entrada_Detalhe_Item_Novo& t;
        ~Depois()
        {
            delete F_Nota_Entrada_Detalhe_Item_Despesa_Novo;
            F_Nota_Entrada_Detalhe_Item_Despesa_Novo = nullptr;
            t.reabreObjetoCusto();
        }
    } depois{*this};
    F_Nota_Entrada_Detalhe_Item_Despesa_Novo = new TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(*this);
    TF_Nota_Entrada_Detalhe_Item_Despesa_Novo& tela = *F_Nota_Entrada_Detalhe_Item_Despesa_Novo;
    // Closed, bound and opened in that order, so the list holds the expenses for this invoice's
    // company and supplier, both read from the header and not from the item.
    tela.Q_ViagemDespesa->close();
    tela.Q_ViagemDespesa->paramByName(QStringLiteral("codigo_empresa"))
        .setValue(Nota().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    tela.Q_ViagemDespesa->paramByName(QStringLiteral("codigo_fornecedor"))
        .setValue(Nota().fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
    tela.Q_ViagemDespesa->open();
    // Control returns here when the form is closed; the cleanup declared above then follows.
    ui::Dialogs::instance().showModal(&tela);
}

// ---- The apportionment table -------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton1Click()
{
    // The search form is created at first use and kept in a global, shared with the cost object
    // search of the locations.
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    const QVariant v = F_PesquisaGlobal2->Open(
        S("SELECT /*PRG #1757*/ t.id_tabela_rateio \"Tabela\", t.descricao \"Descrição\" FROM KORVA_GER.TABELA_RATEIO t"), 1, 2,
        1, pgWordSearch);
    if (v.isNull())
        return;
    // Written with no decimals and no exponent: the default format would turn 1234567 into
    // 1.23457e+06, which would no longer be the table's code.
    Edit2->setText(QString::number(v.toDouble(), 'f', 0));
    // setText does not emit editingFinished, so the description has to be looked up by a direct
    // call.
    Edit2Exit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edit2Exit()
{
    const QString texto = Edit2->text().trimmed();
    if (texto.isEmpty())
        return;
    bool numero = false;
    const double id = texto.toDouble(&numero);
    // Text that is not a number clears the description without a query and without a message; the
    // refusal comes when the table is applied.
    lblTabela->setText(numero ? BuscaValor(QStringLiteral("KORVA_GER.TABELA_RATEIO"), QStringLiteral("DESCRICAO"),
                                           QStringLiteral("ID_TABELA_RATEIO"), QString(), id)
                                    .toString()
                              : QString());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton2Click()
{
    // The item is saved before the field and the question are looked at, so it stays saved even
    // when the user answers no.
    GravaItemAntesDasLinhas();
    const QString texto = Edit2->text().trimmed();
    if (texto.isEmpty())
        return;
    if (!ui::Dialogs::instance().question(S("Deseja incluir a Distribuição Financeira com base na Tabela ") + lblTabela->text()
                                          + u'?'))
        return;
    bool numero = false;
    const double tabela = texto.toDouble(&numero);
    if (!numero)
        throw Exception(S("'%1' não é um número válido.").arg(texto));
    db::Session* s = db::Session::defaultSession();
    // The apportionment is created by the database function as one unit: if it fails in a
    // transaction started here, none of its lines remain.
    naTransacao(s, [&] {
        db::Params p;
        p.add(QStringLiteral("TABELA")).setValue(tabela);
        p.add(QStringLiteral("ALMOXARIFADO")).setValue(Item().fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value());
        p.add(QStringLiteral("MATERIAL")).setValue(Item().fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
        p.add(QStringLiteral("NOTA")).setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
        s->exec(S("SELECT /*PRG #1757*/ KORVA_GER.PKG_TABELA_RATEIO_ITEM__INCLUIR_DISTRIBUICAO_ENTRADA(CAST(:TABELA AS numeric),"
                  " CAST(:ALMOXARIFADO AS numeric), CAST(:MATERIAL AS numeric), CAST(:NOTA AS numeric))"),
                p);
    });
    // Reached just when the function succeeded; brings its new lines and the reduced balance to
    // the screen.
    reabreObjetoCusto();
}

} // namespace korva
