// The inbound invoices a payable title pays and, for an advance, what
// compensated it; and the advances that paid this title. Read only.
#include "db/Field.h"
#include "db/Format.h"
#include "db/Query.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QAbstractButton>
#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace korva {

namespace {

// 1: the invoice the title carries, unless due-date rows or a livestock
// settlement link it; 2: the invoices its due-date rows name; 3: the invoices
// of the settlements it pays.
const char* const kSqlNotaEntrada = R"sql(SELECT /*PRG #4044*/ N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE,
       N.DATA_ENTRADA, N.DATA_EMISSAO, C.SEQUENCIAL_CATEGORIA || ' - ' || C.DESCRICAO DESC_CATEGORIA, N.VALOR_TOTAL,
       N.VALOR_TOTAL VALOR_PAGO,
       CASE WHEN T.ORIGEM = 'A' AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.VENCIMENTOS_NOTA V
                                                 WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
            THEN T.VALOR ELSE 0 END ADIANTAMENTO,
       SUBSTR(KORVA_MAT.PKG_ORDEM_COMPRA_ENTREGUE__CONCATENA_ORDEM_COMPRA(N.SEQUENCIAL_NOTA_ENTRADA), 1, 250) ORDEM_COMPRA
  FROM KORVA_FIN.TITULO_PAGAR T
  JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA = N.SEQUENCIAL_CATEGORIA
 WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)
   AND NOT EXISTS (SELECT 1 FROM KORVA_PEC.ACERTO_FORMA_PAGAMENTO F WHERE F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
UNION ALL
SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO,
       C.SEQUENCIAL_CATEGORIA || ' - ' || C.DESCRICAO, N.VALOR_TOTAL, V.VALOR_PAGO,
       (SELECT COALESCE(SUM(VA.VALOR_PAGO), 0) FROM KORVA_MAT.VENCIMENTOS_NOTA VA
          JOIN KORVA_FIN.TITULO_PAGAR TA ON TA.SEQUENCIAL_TITULO_PAGAR = VA.SEQUENCIAL_TITULO_PAGAR AND TA.ORIGEM = 'A'
         WHERE VA.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA),
       SUBSTR(KORVA_MAT.PKG_ORDEM_COMPRA_ENTREGUE__CONCATENA_ORDEM_COMPRA(N.SEQUENCIAL_NOTA_ENTRADA), 1, 250)
  FROM KORVA_MAT.VENCIMENTOS_NOTA V
  JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = V.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA = N.SEQUENCIAL_CATEGORIA
 WHERE V.SEQUENCIAL_TITULO_PAGAR = :CHAVE
   AND NOT EXISTS (SELECT 1 FROM KORVA_PEC.ACERTO_FORMA_PAGAMENTO F WHERE F.SEQUENCIAL_TITULO_PAGAR = :CHAVE)
UNION ALL
SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO,
       C.SEQUENCIAL_CATEGORIA || ' - ' || C.DESCRICAO, N.VALOR_TOTAL, N.VALOR_TOTAL, X.ADIANTAMENTO,
       X.ORDEM_COMPRA
  FROM (SELECT AN.SEQUENCIAL_NOTA_ENTRADA, SUM(COALESCE(A.VALOR_ADIANTAMENTO, 0)) ADIANTAMENTO,
               MIN(A.ID_ORDEM_COMPRA_GADO || ' - ' || TO_CHAR(A.DATA_ACERTO, 'DD/MM/YYYY')) ORDEM_COMPRA
          FROM (SELECT DISTINCT F.ID_ACERTO FROM KORVA_PEC.ACERTO_FORMA_PAGAMENTO F
                 WHERE F.SEQUENCIAL_TITULO_PAGAR = :CHAVE) P
          JOIN KORVA_PEC.ACERTO A ON A.ID_ACERTO = P.ID_ACERTO
          JOIN (SELECT DISTINCT ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA FROM KORVA_PEC.ACERTO_NOTA_FISCAL) AN
            ON AN.ID_ACERTO = A.ID_ACERTO
         GROUP BY AN.SEQUENCIAL_NOTA_ENTRADA) X
  JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = X.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA = N.SEQUENCIAL_CATEGORIA
 ORDER BY 5, 2)sql";

// What compensated an advance, one row per advance value: refunds by
// receivable titles, invoices of its due-date rows, compensation occurrences,
// the one invoice it carries, payments of other titles, or nothing yet.
const char* const kSqlTotal = R"sql(WITH ADI AS (
  SELECT T.SEQUENCIAL_TITULO_PAGAR, T.VALOR, T.CODIGO_EMPRESA, T.SEQUENCIAL_NOTA_ENTRADA
    FROM KORVA_FIN.TITULO_PAGAR T
   WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND T.ORIGEM = 'A' AND COALESCE(T.SITUACAO_APROVACAO, 'N') <> 'R'
     AND EXISTS (SELECT 1 FROM KORVA_FIN.CUSTO_TITULO_PAGAR C
                   JOIN KORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO
                  WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
     AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.ADIANTAMENTO_VIAGEM AV
                      WHERE AV.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)),
PARTES AS (
  SELECT AF.VALOR_ADIANTAMENTO, NULL::numeric COMPENSADO,
         TR.VALOR - KORVA_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER, KORVA.SYSDATE()) RESARCIDO
    FROM ADI
    JOIN KORVA_FIN.ADIANTAMENTO_FORNECEDOR AF ON AF.SEQUENCIAL_TITULO_PAGAR = ADI.SEQUENCIAL_TITULO_PAGAR
    JOIN KORVA_FIN.ADIANTAMENTO_RESARCIMENTO AR ON AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR
    JOIN KORVA_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER
  UNION ALL
  SELECT ADI.VALOR, V.VALOR_PAGO, NULL
    FROM ADI JOIN KORVA_MAT.VENCIMENTOS_NOTA V ON V.SEQUENCIAL_TITULO_PAGAR = ADI.SEQUENCIAL_TITULO_PAGAR
  UNION ALL
  SELECT ADI.VALOR, ADI.VALOR - (SELECT COALESCE(SUM(V.VALOR_PAGO), 0) FROM KORVA_MAT.VENCIMENTOS_NOTA V
                                  WHERE V.SEQUENCIAL_TITULO_PAGAR = ADI.SEQUENCIAL_TITULO_PAGAR), NULL
    FROM ADI
    JOIN KORVA_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = ADI.CODIGO_EMPRESA
    JOIN KORVA_FIN.HISTORICO_OCORRENCIA H ON H.SEQUENCIAL_TITULO_PAGAR = ADI.SEQUENCIAL_TITULO_PAGAR
                                          AND H.ID_OCORRENCIA_PAGAR = P.OCORRENCIA_ADIANTAMENTO
  UNION ALL
  SELECT ADI.VALOR, LEAST(N.VALOR_TOTAL, ADI.VALOR), NULL
    FROM ADI JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = ADI.SEQUENCIAL_NOTA_ENTRADA
   WHERE NOT EXISTS (SELECT 1 FROM KORVA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = ADI.SEQUENCIAL_TITULO_PAGAR)
  UNION ALL
  SELECT T.VALOR, P.VALOR_PAGO, NULL
    FROM KORVA_FIN.TITULO_PAGAR T
    JOIN KORVA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P ON P.SEQUENCIAL_TITULO_ADIANTAMENTO = T.SEQUENCIAL_TITULO_PAGAR
   WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE
  UNION ALL
  SELECT ADI.VALOR, NULL, NULL
    FROM ADI
   WHERE ADI.SEQUENCIAL_NOTA_ENTRADA IS NULL
     AND NOT EXISTS (SELECT 1 FROM KORVA_FIN.ADIANTAMENTO_FORNECEDOR AF
                       JOIN KORVA_FIN.ADIANTAMENTO_RESARCIMENTO AR ON AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR
                      WHERE AF.SEQUENCIAL_TITULO_PAGAR = ADI.SEQUENCIAL_TITULO_PAGAR))
SELECT /*PRG #4044*/ VALOR_ADIANTAMENTO, COALESCE(SUM(COMPENSADO), 0) T_COMPENSADO, COALESCE(SUM(RESARCIDO), 0) T_RESARCIDO,
       VALOR_ADIANTAMENTO - COALESCE(SUM(COMPENSADO), 0) - COALESCE(SUM(RESARCIDO), 0) SALDO
  FROM PARTES
 GROUP BY VALOR_ADIANTAMENTO
 ORDER BY VALOR_ADIANTAMENTO)sql";

// Titles that were paid with this advance: :CHAVE is matched against the advance side of the
// payment table and the paying title is listed. The supplier comes from the payment row, and the
// left join keeps a payment whose supplier is not found.
const char* const kSqlTipoBaixa = R"sql(SELECT /*PRG #4044*/ P.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, F.RAZAO_SOCIAL, T.DATA_BAIXA,
       P.VALOR_PAGO
  FROM KORVA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P
  JOIN KORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = P.CODIGO_FORNECEDOR
 WHERE P.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE
 ORDER BY P.ID_PAGAMENTO_TIT_COM_ADIANTAMENTO)sql";

// The payment table read the other way round: :CHAVE is the title being paid and the rows are the
// advances used for it. SUM OVER () repeats the grand total on each row, so payments of 100.00 and
// 50.00 both carry TOTAL_PAGO 150.00. With no payments there is no row and so no total.
const char* const kSqlTitulosAdiantamento = R"sql(SELECT /*PRG #4044*/ A.SEQUENCIAL_TITULO_PAGAR, A.NUMERO_TITULO, A.VALOR,
       A.DATA_BAIXA, A.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, P.VALOR_PAGO, SUM(P.VALOR_PAGO) OVER () TOTAL_PAGO
  FROM KORVA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P
  JOIN KORVA_FIN.TITULO_PAGAR A ON A.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_ADIANTAMENTO
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR
 WHERE P.SEQUENCIAL_TITULO_PAGAR = :CHAVE
 ORDER BY P.ID_PAGAMENTO_TIT_COM_ADIANTAMENTO)sql";

// The query belongs to dono and comes back unopened; AbreNotaEntrada binds :CHAVE and opens it.
db::Query* novaQuery(QObject* dono, const char* nome, const char* sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSql(QString::fromUtf8(sql));
    return q;
}

// Called from the afterOpen handlers, so the formats are set on each open, before the footers read
// displayText. Each name in campos has to be a column of the query.
void formata(db::Dataset& q, std::initializer_list<const char*> campos, const char* formato)
{
    for (const char* c : campos)
        q.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QString::fromLatin1(formato));
}

// Adds up by row index instead of moving through the dataset, so the current row stays put and
// Q_NotaEntrada's afterScroll does not run for each row. No rows give 0; rows of 200.00, 50.00 and
// 25.50 give 275.50.
double soma(db::Dataset& q, const char* campo)
{
    double s = 0;
    const db::Field& f = q.fieldByName(QString::fromLatin1(campo));
    for (int i = 0; i < q.recordCount(); ++i)
        s += f.valueAt(i).toDouble();
    return s;
}

// Two owners are involved: the grid belongs to the page or group box pai, the data source to dono,
// which is the form in the calls here. The grid is read only, so these tabs cannot be used to edit
// an invoice or a payment.
ui::DBGrid* novaGrade(QWidget* pai, const char* nome, db::Query* q, QObject* dono,
                      const QList<ui::DatasetModel::Column>& colunas)
{
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setDataSource(new ui::DataSource(q, dono));
    g->setReadOnly(true);
    g->setColumns(colunas);
    return g;
}

// The value label starts empty, and its minimum width keeps its place in the row until
// AbreNotaEntrada fills it in.
QLabel* rotulo(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setMinimumWidth(90);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

// Builds the invoice tab and the advances tab with their four queries, and leaves them empty and
// hidden. AbreNotaEntrada uses the members assigned here without testing them, so this has to run
// before the first show.
void TF_Titulo_Pagar_Detalhe::montaNotaEntrada()
{
    using ui::Coluna;
    Q_NotaEntrada = novaQuery(this, "Q_NotaEntrada", kSqlNotaEntrada);
    // Attached before the first open, so that even that one gets its formats.
    Q_NotaEntrada->afterOpen = [](db::Dataset& q) {
        formata(q, {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"}, ",0.00");
    };
    Q_NotaEntrada->afterScroll = [this](db::Dataset&) { Q_NotaEntradaAfterScroll(); };
    Q_Total = novaQuery(this, "Q_Total", kSqlTotal);
    Q_Total->afterOpen = [](db::Dataset& q) {
        formata(q, {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"}, "##,###,##0.00");
    };
    Q_TipoBaixa = novaQuery(this, "Q_TipoBaixa", kSqlTipoBaixa);
    Q_TipoBaixa->afterOpen = [](db::Dataset& q) { formata(q, {"VALOR_PAGO"}, ",0.00"); };
    Q_TitulosAdiantamento = novaQuery(this, "Q_TitulosAdiantamento", kSqlTitulosAdiantamento);
    Q_TitulosAdiantamento->afterOpen = [](db::Dataset& q) {
        formata(q, {"VALOR", "VALOR_PAGO", "TOTAL_PAGO"}, ",0.00;-,0.00");
    };

    TabSheet6 = new QWidget(PageControl1);
    TabSheet6->setObjectName(QStringLiteral("TabSheet6"));
    auto* v = new QVBoxLayout(TabSheet6);
    v->setContentsMargins(2, 2, 2, 2);
    auto* nota = new QGroupBox(QStringLiteral("Nota Entrada"), TabSheet6);
    gbNotaEntrada = nota;
    gbNotaEntrada->setObjectName(QStringLiteral("gbNotaEntrada"));
    auto* n = new QVBoxLayout(gbNotaEntrada);
    auto* botoes = new QHBoxLayout;
    SpeedButton6 = new ui::SpeedButton(QStringLiteral("&Vencimentos"), gbNotaEntrada);
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    B_AnexosNotaEntrada = new ui::SpeedButton(QStringLiteral(" &Anexos"), gbNotaEntrada);
    B_AnexosNotaEntrada->setObjectName(QStringLiteral("B_AnexosNotaEntrada"));
    botoes->addWidget(SpeedButton6);
    botoes->addWidget(B_AnexosNotaEntrada);
    botoes->addStretch(1);
    n->addLayout(botoes);
    DBGrid5 = novaGrade(gbNotaEntrada, "DBGrid5", Q_NotaEntrada, this,
                        {Coluna("NOTA_ENTRADA", "Nota Entrada"), Coluna("ESPECIE", "Espécie"), Coluna("SERIE", "Série"),
                         Coluna("DATA_ENTRADA", "Data Entrada"), Coluna("DATA_EMISSAO", "Data Emissão"),
                         Coluna("DESC_CATEGORIA", "Categoria"), Coluna("VALOR_TOTAL", "Valor Total"),
                         Coluna("VALOR_PAGO", "Valor Pago"), Coluna("ADIANTAMENTO", "Valor Adiantamento"),
                         Coluna("ORDEM_COMPRA", "Ordem Compra")});
    n->addWidget(DBGrid5, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    lblTotalValorPago = rotulo(gbNotaEntrada, "lblTotalValorPago");
    rodape->addWidget(lblTotalValorPago);
    n->addLayout(rodape);
    // Stretch 1 here and on gbTipoBaixa, none on the figures between them: the boxes share the
    // spare height, and the invoice box takes it all when AbreNotaEntrada hides the other two
    // parts.
    v->addWidget(gbNotaEntrada, 1);

    p_Total = new QWidget(TabSheet6);
    p_Total->setObjectName(QStringLiteral("p_Total"));
    auto* t = new QHBoxLayout(p_Total);
    t->setContentsMargins(0, 0, 0, 0);
    // Adds a caption and its value label to the figures row and returns the value label, the part
    // that changes later. Captions are read as UTF-8 because of the accent in Valor Título.
    const auto par = [this, t](const char* texto, const char* nome) {
        t->addWidget(new QLabel(QString::fromUtf8(texto), p_Total));
        QLabel* l = rotulo(p_Total, nome);
        t->addWidget(l);
        t->addSpacing(16);
        return l;
    };
    lblValorAdiantamento = par("Valor Título", "lblValorAdiantamento");
    lblCompensado = par("Compensado", "lblCompensado");
    lblRessarcido = par("Ressarcido", "lblRessarcido");
    lblSaldo = par("Saldo", "lblSaldo");
    t->addStretch(1);
    v->addWidget(p_Total);

    gbTipoBaixa = new QGroupBox(QStringLiteral("Tipo Baixa"), TabSheet6);
    gbTipoBaixa->setObjectName(QStringLiteral("gbTipoBaixa"));
    auto* b = new QVBoxLayout(gbTipoBaixa);
    DBGrid6 = novaGrade(gbTipoBaixa, "DBGrid6", Q_TipoBaixa, this,
                        {Coluna("SEQUENCIAL_TITULO_PAGAR", "Chave"), Coluna("NUMERO_TITULO", "Número"),
                         Coluna("RAZAO_SOCIAL", "Fornecedor"), Coluna("DATA_BAIXA", "Data Baixa"),
                         Coluna("VALOR_PAGO", "Valor Pago")});
    b->addWidget(DBGrid6, 1);
    auto* rb = new QHBoxLayout;
    rb->addStretch(1);
    lblTotalTipoBaixa = rotulo(gbTipoBaixa, "lblTotalTipoBaixa");
    rb->addWidget(lblTotalTipoBaixa);
    b->addLayout(rb);
    v->addWidget(gbTipoBaixa, 1);
    PageControl1->addTab(TabSheet6, QStringLiteral("Nota Entrada"));

    tabTitulosAdiantamento = new QWidget(PageControl1);
    tabTitulosAdiantamento->setObjectName(QStringLiteral("tabTitulosAdiantamento"));
    auto* a = new QVBoxLayout(tabTitulosAdiantamento);
    a->setContentsMargins(2, 2, 2, 2);
    DBGrid7 = novaGrade(tabTitulosAdiantamento, "DBGrid7", Q_TitulosAdiantamento, this,
                        {Coluna("SEQUENCIAL_TITULO_PAGAR", "Chave"), Coluna("NUMERO_TITULO", "Número Título"),
                         Coluna("VALOR", "Valor Título"), Coluna("DATA_BAIXA", "Data Baixa"),
                         Coluna("RAZAO_SOCIAL", "Fornecedor"), Coluna("VALOR_PAGO", "Valor Pago")});
    a->addWidget(DBGrid7, 1);
    auto* ra = new QHBoxLayout;
    ra->addStretch(1);
    ra->addWidget(new QLabel(QStringLiteral("Total Pago"), tabTitulosAdiantamento));
    lblTotalPago = rotulo(tabTitulosAdiantamento, "lblTotalPago");
    ra->addWidget(lblTotalPago);
    a->addLayout(ra);
    PageControl1->addTab(tabTitulosAdiantamento, QStringLiteral("Títulos de Adiantamento"));
    // AbreNotaEntrada shows the advances tab again when its query has rows; for the invoice tab it
    // sets just the text and leaves the visibility alone. The index is looked up by page because
    // it depends on the tabs added before these, and it exists only after addTab.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), false);
    PageControl1->setTabVisible(PageControl1->indexOf(tabTitulosAdiantamento), false);

    Vencimentos1 = new QAction(QStringLiteral("&Vencimentos"), this);
    Vencimentos1->setObjectName(QStringLiteral("Vencimentos1"));
    Vencimentos1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_V));
    // With this policy Qt builds the right-click menu from the grid's own actions. Adding the
    // action to the grid is also what makes its shortcut work in the window.
    DBGrid5->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGrid5->addAction(Vencimentos1);
    ui::on(SpeedButton6, &QAbstractButton::clicked, this, [this] { SpeedButton6Click(); });
    // Goes through the button instead of calling SpeedButton6Click, so menu and shortcut do
    // nothing while the button is disabled.
    ui::on(Vencimentos1, &QAction::triggered, this, [this] {
        if (SpeedButton6->isEnabled())
            SpeedButton6->click();
    });
    ui::on(B_AnexosNotaEntrada, &QAbstractButton::clicked, this, [this] { B_AnexosNotaEntradaClick(); });
}

// Refreshes both tabs for the current title on each show. The four queries take the same key, and
// the compensation query runs just for an advance, ORIGEM A. Each query is opened before its total
// or label is read.
void TF_Titulo_Pagar_Detalhe::AbreNotaEntrada()
{
    db::Query& t = titulo();
    const double chave = t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    const bool adiantamento = t.fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("A");
    // Closing first makes the query run again with the new key instead of keeping the rows of the
    // title shown before.
    const auto abre = [chave](db::Query* q) {
        q->close();
        q->paramByName(QStringLiteral("CHAVE")).setAsFloat(chave);
        q->open();
    };
    // Layout by origin: an advance shows its compensation under its invoices.
    Q_Total->close();
    if (adiantamento)
        abre(Q_Total);
    p_Total->setVisible(adiantamento);
    gbTipoBaixa->setVisible(adiantamento);
    // An advance caps the invoice box at 132 pixels to leave room for the payments below it.
    // QWIDGETSIZE_MAX is Qt's value for no limit and has to be put back for a title that is not an
    // advance.
    gbNotaEntrada->setMaximumHeight(adiantamento ? 132 : QWIDGETSIZE_MAX);
    PageControl1->setTabText(PageControl1->indexOf(TabSheet6),
                             adiantamento ? QStringLiteral("Compensação") : QStringLiteral("Nota Entrada"));
    // Reads the row Q_Total is on after opening. The query computes SALDO as advance less
    // compensated less refunded, so 1,000.00 with 600.00 compensated and 100.00 refunded shows
    // 300.00. When the query is closed or empty the labels are blank, not zero.
    const auto valor = [this](const char* campo) {
        return Q_Total->active() && !Q_Total->isEmpty() ? Q_Total->fieldByName(QString::fromLatin1(campo)).displayText()
                                                         : QString();
    };
    lblValorAdiantamento->setText(valor("VALOR_ADIANTAMENTO"));
    lblCompensado->setText(valor("T_COMPENSADO"));
    lblRessarcido->setText(valor("T_RESARCIDO"));
    lblSaldo->setText(valor("SALDO"));
    abre(Q_NotaEntrada);
    // Called outright, so the attachments button is right for this title without relying on the
    // open to trigger a scroll.
    Q_NotaEntradaAfterScroll();
    // Sums VALOR_PAGO, not VALOR_TOTAL. For an invoice reached through due-date rows that is the
    // part paid by this title; for the other two kinds the query puts the invoice's full value
    // there.
    lblTotalValorPago->setText(db::formatFloat(QStringLiteral(",0.00;,0.00;,0.00"), soma(*Q_NotaEntrada, "VALOR_PAGO")));
    abre(Q_TipoBaixa);
    // Without payments the sum is 0 and is still shown, while the advances total below is left
    // blank.
    lblTotalTipoBaixa->setText(db::formatFloat(QStringLiteral(",0.00"), soma(*Q_TipoBaixa, "VALOR_PAGO")));
    abre(Q_TitulosAdiantamento);
    // The current row is enough, as the query repeats the total on each row.
    lblTotalPago->setText(Q_TitulosAdiantamento->isEmpty()
                              ? QString()
                              : Q_TitulosAdiantamento->fieldByName(QStringLiteral("TOTAL_PAGO")).displayText());
    PageControl1->setTabVisible(PageControl1->indexOf(tabTitulosAdiantamento), !Q_TitulosAdiantamento->isEmpty());
}

// The active test covers a call made while the query is closed, the other one a title without
// invoices; both leave the button disabled.
void TF_Titulo_Pagar_Detalhe::Q_NotaEntradaAfterScroll()
{
    B_AnexosNotaEntrada->setEnabled(Q_NotaEntrada->active() && !Q_NotaEntrada->isEmpty());
}

// Opens the due-date window for the current invoice and waits until it closes. A missing row, a
// null key or a key below 1 ends the click without a message.
void TF_Titulo_Pagar_Detalhe::SpeedButton6Click()
{
    if (!Q_NotaEntrada->active() || Q_NotaEntrada->isEmpty())
        return;
    const db::Field& nota = Q_NotaEntrada->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    if (nota.isNull() || nota.asFloat() < 1)
        return;
    // The form is the parent, but the unique_ptr destroys the window at the end of this method. A
    // destroyed QObject leaves its parent's list, so the form does not delete it a second time.
    auto janela = std::make_unique<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(this);
    // The global pointer is set while the window is up and cleared before janela goes out of
    // scope, so after a normal close it does not point to a destroyed window.
    F_Titulo_Pagar_Vencimentos_Notas_Entrada = janela.get();
    // Has to be set before showModal, which returns only after the window is closed. The key is
    // narrowed from a floating value to int, so it must fit an int.
    janela->pb_Sequencial_Nota_Entrada = int(nota.asFloat());
    ui::Dialogs::instance().showModal(janela.get());
    F_Titulo_Pagar_Vencimentos_Notas_Entrada = nullptr;
}

} // namespace korva
