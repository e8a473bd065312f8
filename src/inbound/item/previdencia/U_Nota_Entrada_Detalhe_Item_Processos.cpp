/*
 * Shows and edits the suspension processes tied to one inbound item, and hands their total back to
 * the caller. The constructor wires the query's events and builds the grid; FormShow then binds
 * the item, company and kind and opens the query, so the parameters come from the values given at
 * construction. Adding a row appends it, opens the process picker and copies the chosen
 * suspension's data into the row, leaving the amount to the user. Posting checks that amount and
 * writes the row straight away, as does deleting. After the modal run the caller reads
 * valorTotalDosProcessos, which depends on the query still being open.
 */
#include "inbound/item/previdencia/U_Nota_Entrada_Detalhe_Item_Processos.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal5.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBBandedTableView.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QShortcut>
#include <QVBoxLayout>

namespace korva {

namespace {

// The item's rows of one kind, among the processes of the invoice's company
// set: its head office, and the company itself unless it is a branch not
// associated with another company.
const char* const kSqlItemProcesso = R"sql(SELECT /*PRG #1757*/ R.NUMERO_PROCESSO, R.CODIGO_TIPO_PROCESSO,
       T.DESCRICAO DESCRICAO_TIPO_PROCESSO, A.CODIGO_SUSPENSAO, A.CODIGO_INDICATIVO_SUSPENSAO, A.DATA_DECISAO,
       S.DESCRICAO DESCRICAO_INDICATIVO_SUSPENSAO, P.VALOR, P.ID_ITEM_ENTRADA_PROCESSO, P.ID_REINF_PROCESSO_SUSPENSAO,
       P.TIPO, P.SEQUENCIAL_ITEM_ENTRADA
  FROM KORVA_MAT.ITEM_ENTRADA_PROCESSO P
  JOIN KORVA_FIS.REINF_PROCESSO_SUSPENSAO A ON P.ID_REINF_PROCESSO_SUSPENSAO = A.ID_REINF_PROCESSO_SUSPENSAO
  JOIN KORVA_FIS.REINF_PROCESSO R ON R.ID_REINF_PROCESSO = A.ID_REINF_PROCESSO
  LEFT JOIN KORVA_FIS.V_REINF_TIPO_PROCESSO T ON R.CODIGO_TIPO_PROCESSO = T.CODIGO
  JOIN KORVA_FIS.V_REINF_INDICATIVO_SUSPENSAO S ON A.CODIGO_INDICATIVO_SUSPENSAO = S.CODIGO
 WHERE P.SEQUENCIAL_ITEM_ENTRADA = :sequencial_item_entrada
   AND P.TIPO = :tipo
   AND R.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA
                              FROM KORVA_FIS.FILIAL F
                             WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa
                               AND F.COLIGADA = 0
                            UNION
                            SELECT E.CODIGO_EMPRESA
                              FROM KORVA_FIS.EMPRESA E
                             WHERE E.CODIGO_EMPRESA = :codigo_empresa
                               AND NOT EXISTS (SELECT 1
                                                 FROM KORVA_FIS.FILIAL F
                                                WHERE F.CODIGO_EMPRESA_FILIAL = E.CODIGO_EMPRESA
                                                  AND F.COLIGADA = 0
                                                  AND F.CODIGO_EMPRESA <> F.CODIGO_EMPRESA_FILIAL)))sql";

// The picker's list, with one row per suspension rather than per process: a process with two
// suspensions appears twice, under two ids. The ID column matters most, because the value the
// picker returns is stored in the row as ID_REINF_PROCESSO_SUSPENSAO. A process type other than 1
// or 2 shows a blank type.
const char* const kSqlProcessos = R"sql(SELECT /*PRG #1757*/ A.ID_REINF_PROCESSO_SUSPENSAO "ID",
       R.NUMERO_PROCESSO "Numero Processo", A.CODIGO_SUSPENSAO "Indicativo Suspensão",
       CASE R.CODIGO_TIPO_PROCESSO WHEN 1 THEN 'Administrativo' WHEN 2 THEN 'Judicial' END "Tipo Processo",
       R.DATA_INICIO_VALIDADE "Inicio Validade", R.DATA_FIM_VALIDADE "Fim Validade"
  FROM KORVA_FIS.REINF_PROCESSO R
  JOIN KORVA_FIS.REINF_PROCESSO_SUSPENSAO A ON A.ID_REINF_PROCESSO = R.ID_REINF_PROCESSO)sql";

// Reads back the display columns of one chosen suspension. The aliases repeat the names used by
// the grid's query, because the picker handler copies the values across by field name; renaming
// one here means renaming it there too.
const char* const kSqlSuspensao = R"sql(SELECT /*PRG #1757*/ R.NUMERO_PROCESSO,
       CASE R.CODIGO_TIPO_PROCESSO WHEN 1 THEN 'Administrativo' WHEN 2 THEN 'Judicial' END DESCRICAO_TIPO_PROCESSO,
       A.CODIGO_SUSPENSAO, S.DESCRICAO DESCRICAO_INDICATIVO_SUSPENSAO, A.DATA_DECISAO
  FROM KORVA_FIS.REINF_PROCESSO_SUSPENSAO A
  JOIN KORVA_FIS.REINF_PROCESSO R ON R.ID_REINF_PROCESSO = A.ID_REINF_PROCESSO
  JOIN KORVA_FIS.V_REINF_INDICATIVO_SUSPENSAO S ON S.CODIGO = A.CODIGO_INDICATIVO_SUSPENSAO
 WHERE A.ID_REINF_PROCESSO_SUSPENSAO = :id_reinf_processo_suspensao)sql";

constexpr int kIniciado = 1;

// A court process number as it is written: 7, 2, 4, 1, 2 and 4 digits
// between dots; stored without them.
QString comPontos(const QString& numero)
{
    // The slices are taken left to right, so 12345678920208260100 becomes
    // 1234567.89.2020.8.26.0100.
    static const int grupos[] = {7, 2, 4, 1, 2, 4};
    QString s;
    int i = 0;
    for (int g : grupos) {
        // A shorter number stops where its digits end, without trailing dots: 123456789 gives
        // 1234567.89. An empty one gives an empty string.
        if (i >= numero.size())
            break;
        if (!s.isEmpty())
            s += QLatin1Char('.');
        s += numero.mid(i, g);
        i += g;
    }
    return s;
}

} // namespace

TF_Nota_Entrada_Detalhe_Item_Processos::TF_Nota_Entrada_Detalhe_Item_Processos(QWidget* AOwner,
                                                                               double pSequencialItemEntrada,
                                                                               const QString& pTipo,
                                                                               double pCodigoEmpresa)
    : TF_Single_Form5(AOwner), FSequencialItemEntrada(pSequencialItemEntrada), FCodigoEmpresa(pCodigoEmpresa),
      FTipo(pTipo)
{
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Processos"));
    setWindowTitle(QStringLiteral("Valores não retidos por Processos Administrativos/Judiciais"));

    qryItemProcesso = new db::Query(this);
    qryItemProcesso->setObjectName(QStringLiteral("qryItemProcesso"));
    qryItemProcesso->setSql(QString::fromUtf8(kSqlItemProcesso));
    // The SELECT joins five tables or views, so the writes are spelled out below for
    // ITEM_ENTRADA_PROCESSO alone. The process number, descriptions and decision date can
    // therefore be set on a row for display without ever being sent to the database.
    qryItemProcesso->setCachedUpdates(true);
    db::UpdateSql& u = qryItemProcesso->updateSql();
    u.insertSQL = QStringList{QStringLiteral(
        "INSERT /*PRG #1757*/ INTO KORVA_MAT.ITEM_ENTRADA_PROCESSO (VALOR, ID_ITEM_ENTRADA_PROCESSO,"
        " ID_REINF_PROCESSO_SUSPENSAO, TIPO, SEQUENCIAL_ITEM_ENTRADA) VALUES (:VALOR, :ID_ITEM_ENTRADA_PROCESSO,"
        " :ID_REINF_PROCESSO_SUSPENSAO, :TIPO, :SEQUENCIAL_ITEM_ENTRADA)")};
    // The row is found by the OLD_ value of its key, and the key itself is not among the columns
    // set. Choosing another process for an existing row thus updates that row instead of making a
    // new one.
    u.modifySQL = QStringList{QStringLiteral(
        "UPDATE /*PRG #1757*/ KORVA_MAT.ITEM_ENTRADA_PROCESSO SET VALOR = :VALOR,"
        " ID_REINF_PROCESSO_SUSPENSAO = :ID_REINF_PROCESSO_SUSPENSAO, TIPO = :TIPO,"
        " SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA"
        " WHERE ID_ITEM_ENTRADA_PROCESSO = :OLD_ID_ITEM_ENTRADA_PROCESSO")};
    u.deleteSQL = QStringList{QStringLiteral("DELETE /*PRG #1757*/ FROM KORVA_MAT.ITEM_ENTRADA_PROCESSO"
                                             " WHERE ID_ITEM_ENTRADA_PROCESSO = :OLD_ID_ITEM_ENTRADA_PROCESSO")};
    qryItemProcesso->afterOpen = [this](db::Dataset& d) { qryItemProcessoAfterOpen(d); };
    qryItemProcesso->afterInsert = [this](db::Dataset& d) { qryItemProcessoAfterInsert(d); };
    qryItemProcesso->beforePost = [this](db::Dataset& d) { qryItemProcessoBeforePost(d); };
    qryItemProcesso->afterPost = [this](db::Dataset& d) { qryItemProcessoAfterPost(d); };
    // Deletes share the post handler, since both have to push the cached change to the database.
    qryItemProcesso->afterDelete = [this](db::Dataset& d) { qryItemProcessoAfterPost(d); };
    dsItemProcesso = new ui::DataSource(qryItemProcesso, this);

    auto* corpo = new QWidget(this);
    corpo->setObjectName(QStringLiteral("grdProcessosItemEntrada"));
    auto* h = new QHBoxLayout(corpo);
    h->setContentsMargins(4, 4, 4, 4);
    auto* grade = new QVBoxLayout;
    grdProcessosItemEntradaDBTableView1 = new ui::DBBandedTableView(corpo);
    auto* g = grdProcessosItemEntradaDBTableView1;
    g->setObjectName(QStringLiteral("grdProcessosItemEntradaDBTableView1"));
    g->setDataSource(dsItemProcesso);
    auto col = [](const char* campo, const char* titulo, int largura, bool somenteLeitura) {
        ui::DatasetModel::Column c;
        c.fieldName = QLatin1String(campo);
        c.title = QString::fromUtf8(titulo);
        c.width = largura;
        c.readOnly = somenteLeitura;
        return c;
    };
    // The order of these columns is relied on by number further down: 0 is the process cell that
    // opens the picker and 5 is the amount. Only the amount accepts typing; the rest is filled
    // from the chosen suspension.
    g->setColumns({col("NUMERO_PROCESSO", "Processo", 170, true), col("DESCRICAO_TIPO_PROCESSO", "Tipo", 100, true),
                   col("CODIGO_SUSPENSAO", "Código Indicativo", 110, true),
                   col("DESCRICAO_INDICATIVO_SUSPENSAO", "Indicativo de Suspensão", 260, true),
                   col("DATA_DECISAO", "Data Decisão", 90, true), col("VALOR", "Valor Retido", 110, false)});
    g->datasetModel()->cellStyle = [](int, int column, int role) -> QVariant {
        // Column 5 is VALOR, tinted to mark it as the cell to fill in. Other columns and roles
        // return an invalid QVariant, which leaves their look to the defaults.
        if (column == 5 && role == Qt::BackgroundRole)
            return QColor(255, 255, 225);
        return {};
    };
    g->setFooterSummaries({{QStringLiteral("VALOR"), QStringLiteral("R$ ,0.00")}});
    grade->addWidget(g, 1);
    grade->addWidget(g->footerBar());
    h->addLayout(grade, 1);
    auto* botoes = new QVBoxLayout;
    b_add_obj_custo_empenho = new ui::SpeedButton(QStringLiteral("Adiciona"), corpo);
    b_add_obj_custo_empenho->setObjectName(QStringLiteral("b_add_obj_custo_empenho"));
    b_add_obj_custo_empenho->setToolTip(QStringLiteral("Adiciona um novo registro"));
    b_exc_obj_custo_empenho = new ui::SpeedButton(QStringLiteral("Exclui   "), corpo);
    b_exc_obj_custo_empenho->setObjectName(QStringLiteral("b_exc_obj_custo_empenho"));
    b_exc_obj_custo_empenho->setToolTip(QStringLiteral("Exclui o registro corrente"));
    for (ui::SpeedButton* b : {b_add_obj_custo_empenho, b_exc_obj_custo_empenho}) {
        b->setMinimumWidth(80);
        botoes->addWidget(b);
    }
    botoes->addStretch(1);
    h->addLayout(botoes);
    mainLayout()->addWidget(corpo, 1);
    resize(980, 320);

    ui::on(b_add_obj_custo_empenho, &QAbstractButton::clicked, this,
           [this] { ui::guard([this] { b_add_obj_custo_empenhoClick(b_add_obj_custo_empenho); }); });
    ui::on(b_exc_obj_custo_empenho, &QAbstractButton::clicked, this,
           [this] { ui::guard([this] { b_exc_obj_custo_empenhoClick(b_exc_obj_custo_empenho); }); });
    // The "Processo" cell's button: a double click on it, or F3 there.
    auto botaoProcesso = [this] {
        // Tests the current cell, not the sender, so that the same lambda serves both the mouse
        // and the key. On another column nothing happens, which leaves a double click on the
        // amount free for editing.
        if (grdProcessosItemEntradaDBTableView1->currentIndex().column() == 0)
            ui::guard([this] { grdProcessosItemEntradaDBTableView1Column1PropertiesButtonClick(this); });
    };
    ui::on(g, &QAbstractItemView::doubleClicked, this, botaoProcesso);
    // With this context F3 also works while a child of the grid, such as an open cell editor, has
    // the focus, but not from the buttons beside it.
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), g, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    ui::on(f3, &QShortcut::activated, this, botaoProcesso);
    // Called last, when the query and the widgets already exist.
    FormCreate(this);
}

TF_Nota_Entrada_Detalhe_Item_Processos::~TF_Nota_Entrada_Detalhe_Item_Processos() = default;

bool TF_Nota_Entrada_Detalhe_Item_Processos::editando() const
{
    return qryItemProcesso->state() == db::DatasetState::Edit || qryItemProcesso->state() == db::DatasetState::Insert;
}

void TF_Nota_Entrada_Detalhe_Item_Processos::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    // Closing first makes a repeated show read the rows again with the current parameters, which
    // have to be set before the open.
    qryItemProcesso->close();
    qryItemProcesso->paramByName(QStringLiteral("sequencial_item_entrada")).setAsFloat(FSequencialItemEntrada);
    qryItemProcesso->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(FCodigoEmpresa);
    qryItemProcesso->paramByName(QStringLiteral("tipo")).setAsString(FTipo);
    qryItemProcesso->open();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoAfterOpen(db::Dataset& d)
{
    // Changes just the text shown: the field keeps the number without dots, as the database stores
    // it. A null number shows as blank.
    d.fieldByName(QStringLiteral("numero_processo")).onGetText = [](const db::Field&, const QVariant& v, int) {
        return v.isNull() ? QString() : comPontos(v.toString());
    };
    d.fieldByName(QStringLiteral("valor")).setDisplayFormat(QStringLiteral("R$ ,0.00"));
}

void TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoAfterInsert(db::Dataset& d)
{
    // The key, the item and the kind are not in the grid, so they are filled in as soon as a row
    // is created. Without the item and kind the saved row would not match the WHERE of the grid's
    // query on the next open.
    d.fieldByName(QStringLiteral("id_item_entrada_processo"))
        .setAsFloat(ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_ITEM_ENTRADA_PROCESSO")));
    d.fieldByName(QStringLiteral("sequencial_item_entrada")).setAsFloat(FSequencialItemEntrada);
    d.fieldByName(QStringLiteral("tipo")).setAsString(FTipo);
}

void TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoBeforePost(db::Dataset& d)
{
    // A row that has a process needs an amount above zero; null counts as missing if it reads as
    // 0, and a negative one is refused as well. A row with no process number is not held to this
    // check.
    if (d.fieldByName(QStringLiteral("valor")).asFloat() <= 0 && !d.fieldByName(QStringLiteral("numero_processo")).isNull()) {
        ui::Dialogs::instance().error(QStringLiteral("O valor retido não foi informado"));
        ui::Abort();
    }
}

void TF_Nota_Entrada_Detalhe_Item_Processos::qryItemProcessoAfterPost(db::Dataset& d)
{
    // With nothing pending there is nothing to send. Otherwise the changes are applied first and
    // then confirmed in the cache, in that order, so that a failed write is not marked as done.
    if (!d.updatesPending())
        return;
    d.applyUpdates();
    d.commitUpdates();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::b_add_obj_custo_empenhoClick(QObject*)
{
    // A row still being edited is posted before the new one starts. If its amount is refused, the
    // abort ends this method too, and no second row is appended.
    if (editando())
        qryItemProcesso->post();
    qryItemProcesso->append();
    // The picker opens at once on the new row, so the user does not have to find the process cell.
    // Giving up there also discards the row.
    grdProcessosItemEntradaDBTableView1Column1PropertiesButtonClick(b_add_obj_custo_empenho);
}

void TF_Nota_Entrada_Detalhe_Item_Processos::grdProcessosItemEntradaDBTableView1Column1PropertiesButtonClick(QObject*)
{
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    const QVariant escolhido =
        F_PesquisaGlobal5->Open(QString::fromUtf8(kSqlProcessos), 1, 2, kIniciado, pgWordSearch, QString());
    db::Query& q = *qryItemProcesso;
    // Nothing was chosen. Cancelling removes a row that was just appended, and on an existing row
    // drops the edit under way; in browse state there is nothing to undo.
    if (escolhido.isNull() || !escolhido.isValid()) {
        if (editando())
            q.cancel();
        return;
    }
    // From the add button the row is already in insert state, but from F3 or a double click it may
    // be in browse state, where its fields cannot be changed.
    if (!editando())
        q.edit();
    q.fieldByName(QStringLiteral("id_reinf_processo_suspensao")).setValue(escolhido);
    // A local query on the same session reads the details, leaving the grid's query and its cursor
    // alone.
    db::Query suspensao(nullptr, q.session());
    suspensao.setSql(QString::fromUtf8(kSqlSuspensao));
    suspensao.paramByName(QStringLiteral("id_reinf_processo_suspensao")).setValue(escolhido);
    suspensao.open();
    // If the suspension is not found, these fields are set to null, so that the previous process's
    // number and descriptions do not stay beside the new id. The amount is not touched.
    for (const char* c : {"numero_processo", "descricao_tipo_processo", "codigo_suspensao",
                          "descricao_indicativo_suspensao", "data_decisao"})
        q.fieldByName(QLatin1String(c))
            .setValue(suspensao.isEmpty() ? QVariant() : suspensao.fieldByName(QLatin1String(c)).value());
}

void TF_Nota_Entrada_Detalhe_Item_Processos::b_exc_obj_custo_empenhoClick(QObject*)
{
    // Without an open query or a current row there is nothing to delete. The removal itself
    // reaches the database through the afterDelete handler.
    if (!qryItemProcesso->active() || qryItemProcesso->isEmpty())
        return;
    qryItemProcesso->remove();
    grdProcessosItemEntradaDBTableView1->setFocus();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::B_SairClick(QObject* Sender)
{
    if (editando()) {
        // Hands over what is still in the cell editor before modified() is asked, so a just-typed
        // amount counts. An unchanged row is not posted. If the post is refused, the abort skips
        // the base call below and the form stays open.
        qryItemProcesso->updateRecord();
        if (qryItemProcesso->modified())
            qryItemProcesso->post();
    }
    TF_Single_Form5::B_SairClick(Sender);
}

double TF_Nota_Entrada_Detalhe_Item_Processos::valorTotalDosProcessos()
{
    // A query that is not open gives 0, as does one without rows. Amounts of 100.00 and 50.50 give
    // 150.50.
    double total = 0;
    if (!qryItemProcesso->active())
        return total;
    // Moves the query's own cursor and leaves it at the end, so the current row is lost; the
    // caller uses this after the dialog has been dismissed.
    for (qryItemProcesso->first(); !qryItemProcesso->eof(); qryItemProcesso->next())
        total += qryItemProcesso->fieldByName(QStringLiteral("valor")).asFloat();
    return total;
}

} // namespace korva
