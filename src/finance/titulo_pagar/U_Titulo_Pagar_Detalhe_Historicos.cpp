// Read-only satellites of the payable title detail: the conversion the title
// belongs to (its origin and destination titles), the cancelled settlements
// and the cancelled electronic payments.
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "ui/Coluna.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"

#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

namespace {

// The columns both conversion lists give; VALOR is the item's amount for an origin title.
const char* const kSqlConversaoOrigem = R"sql(SELECT /*PRG #4044*/ T.CODIGO_EMPRESA_LOCAL AS LOCAL, T.CODIGO_EMPRESA EMPRESA,
       T.SEQUENCIAL_TITULO_PAGAR CHAVE, E.CODIGO_ESPECIE ESP, T.NUMERO_TITULO NUMERO_TITULO,
       T.DATA_EMISSAO EMISSAO, T.DATA_VENCIMENTO VENCIMENTO, I.VALOR VALOR, F.RAZAO_SOCIAL FORNECEDOR,
       C.SEQUENCIAL_CONVERSAO CONVERSAO, C.DATA_CONVERSAO AS DATA
  FROM KORVA_FIN.CONVERSAO_TITULO_PAGAR C
  JOIN KORVA_FIN.ITEM_CONVERSAO_PAGAR I ON I.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO
  JOIN KORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_ORIGEM
                               AND T.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN KORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
 WHERE C.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO
 ORDER BY I.ID_ITEM_CONVERSAO_PAGAR)sql";

// The IN keeps a destination title to one row even when several items lead to it: items 1 and 2
// both converted into title 50 list title 50 once, where a join to the items would list it twice.
// VALOR is therefore the title's own amount and not an item's.
const char* const kSqlConversaoDestino = R"sql(SELECT /*PRG #4044*/ T.CODIGO_EMPRESA_LOCAL AS LOCAL, T.CODIGO_EMPRESA EMPRESA,
       T.SEQUENCIAL_TITULO_PAGAR CHAVE, E.CODIGO_ESPECIE ESP, T.NUMERO_TITULO NUMERO_TITULO,
       T.DATA_EMISSAO EMISSAO, T.DATA_VENCIMENTO VENCIMENTO, T.VALOR VALOR, F.RAZAO_SOCIAL FORNECEDOR,
       C.SEQUENCIAL_CONVERSAO CONVERSAO, C.DATA_CONVERSAO AS DATA
  FROM KORVA_FIN.CONVERSAO_TITULO_PAGAR C
  JOIN KORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR IN
       (SELECT I.SEQUENCIAL_TITULO_DESTINO FROM KORVA_FIN.ITEM_CONVERSAO_PAGAR I
         WHERE I.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO)
  LEFT JOIN KORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
 WHERE C.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO
 ORDER BY T.SEQUENCIAL_TITULO_PAGAR)sql";

// Newest first; the id settles the order of cancellations created at the same moment.
const char* const kSqlCancelamento = R"sql(SELECT /*PRG #4044*/ H.DATA_CRIACAO, H.DATA, H.USUARIO, H.VALOR
  FROM KORVA_FIN.HISTORICO_CANCELAMENTO_LIQUIDA H
 WHERE H.TIPO = 'P' AND H.ID_DOCUMENTO = :CHAVE
 ORDER BY H.DATA_CRIACAO DESC, H.ID_HISTORICO_CANCELAMENTO_LIQUIDA DESC)sql";

// The LEFT JOINs keep a cancellation in the list when its payment or its payment mode has no
// match. The CASE has no ELSE, so a code other than E, O, R or F shows as blank.
const char* const kSqlCancelamentoPagFor = R"sql(SELECT /*PRG #4044*/ H.SEQUENCIAL_TITULO_PAGAR, P.NUMERO_PAGAMENTO, P.DATA_PAGAMENTO,
       M.MODALIDADE_PAGAMENTO,
       CASE H.RETORNO WHEN 'E' THEN 'Enviado' WHEN 'O' THEN 'OK' WHEN 'R' THEN 'Rejeitado' WHEN 'F' THEN 'Finalizado' END RETORNO,
       H.DATA_BAIXA, H.USUARIO, H.DATA_CANCELAMENTO
  FROM KORVA_FIN.HISTORICO_CANCELAMENTO_PAGFOR H
  LEFT JOIN KORVA_FIN.PAGAMENTO_ELETRONICO P ON P.ID_PAGAMENTO_ELETRONICO = H.ID_PAGAMENTO_ELETRONICO
  LEFT JOIN KORVA_FIN.TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = H.ID_TITULO_PAGAR_MODALIDADE
 WHERE H.SEQUENCIAL_TITULO_PAGAR = :CHAVE
 ORDER BY H.DATA_CANCELAMENTO DESC, H.ID_HISTORICO_CANCELAMENTO_PAGFOR DESC)sql";

// Only prepares the query: it stays closed until AbreHistoricos gives it a key.
db::Query* novaQuery(QObject* dono, const char* nome, const char* sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSql(QString::fromUtf8(sql));
    return q;
}

// The grid belongs to the tab or group it sits in, while its data source is given to the form,
// like the query it reads.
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

// Both conversion grids share these columns, so both queries must give the same aliases. CONVERSAO
// and DATA are selected too but left out here, because MostraConversao shows them once above the
// grids.
QList<ui::DatasetModel::Column> colunasConversao()
{
    using ui::Coluna;
    return {Coluna("LOCAL", "Local"),         Coluna("EMPRESA", "Empresa"), Coluna("CHAVE", "Chave"),
            Coluna("ESP", "Esp"),             Coluna("NUMERO_TITULO", "Número Título"),
            Coluna("EMISSAO", "Emissão"),     Coluna("VENCIMENTO", "Vencimento"), Coluna("VALOR", "Valor")};
}

} // namespace

// Builds the queries first, then the three tabs around them, and opens nothing. PageControl1 must
// already hold tabTitulosAdiantamento, whose position decides where two of the tabs go.
void TF_Titulo_Pagar_Detalhe::montaHistoricos()
{
    using ui::Coluna;
    Q_ConversaoOrigem = novaQuery(this, "Q_ConversaoOrigem", kSqlConversaoOrigem);
    Q_ConversaoDestino = novaQuery(this, "Q_ConversaoDestino", kSqlConversaoDestino);
    // The format is set on opening, when the fields are there to receive it. Its second part keeps
    // the minus sign on negative amounts.
    for (db::Query* q : {Q_ConversaoOrigem, Q_ConversaoDestino})
        q->afterOpen = [](db::Dataset& d) {
            d.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral(",0.00;-,0.00"));
        };
    // Only the destination list drives the header labels. They are created further down, so this
    // query must not be opened before the method ends.
    Q_ConversaoDestino->afterScroll = [this](db::Dataset&) { MostraConversao(); };
    Q_HistoricoCancelamento = novaQuery(this, "Q_HistoricoCancelamento", kSqlCancelamento);
    Q_HistoricoCancelamento->afterOpen = [](db::Dataset& d) {
        d.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    Q_HistoricoCancelamentoPagFor = novaQuery(this, "Q_HistoricoCancelamentoPagFor", kSqlCancelamentoPagFor);

    // Taken once, before anything is inserted. If it is 3, the PagFor tab goes to 3, the
    // conversion tab to 4, and tabTitulosAdiantamento moves on to 5.
    const int antes = PageControl1->indexOf(tabTitulosAdiantamento);
    TabSheet7 = new QWidget(PageControl1);
    TabSheet7->setObjectName(QStringLiteral("TabSheet7"));
    auto* p = new QVBoxLayout(TabSheet7);
    p->setContentsMargins(2, 2, 2, 2);
    DBGridPagFor = novaGrade(TabSheet7, "DBGridPagFor", Q_HistoricoCancelamentoPagFor, this,
                             {Coluna("SEQUENCIAL_TITULO_PAGAR", "Chave"), Coluna("NUMERO_PAGAMENTO", "Número Pagamento"),
                              Coluna("DATA_PAGAMENTO", "Data Pagamento"), Coluna("MODALIDADE_PAGAMENTO", "Modalidade"),
                              Coluna("RETORNO", "Retorno"), Coluna("DATA_BAIXA", "Data Baixa"),
                              Coluna("USUARIO", "Usuário"), Coluna("DATA_CANCELAMENTO", "Data")});
    p->addWidget(DBGridPagFor);
    PageControl1->insertTab(antes, TabSheet7, QStringLiteral("Histórico Cancelamento PagFor"));

    tbs_Conversao = new QWidget(PageControl1);
    tbs_Conversao->setObjectName(QStringLiteral("tbs_Conversao"));
    auto* c = new QVBoxLayout(tbs_Conversao);
    c->setContentsMargins(2, 2, 2, 2);
    auto* cabecalho = new QHBoxLayout;
    // Adds a fixed caption and an empty value label, and returns only the value, since that is the
    // part rewritten later. The minimum width stops the header from collapsing while it is empty.
    const auto rotulo = [this, cabecalho](const char* texto, const char* nome) {
        cabecalho->addWidget(new QLabel(QString::fromUtf8(texto), tbs_Conversao));
        auto* l = new QLabel(tbs_Conversao);
        l->setObjectName(QString::fromLatin1(nome));
        l->setMinimumWidth(90);
        cabecalho->addWidget(l);
        cabecalho->addSpacing(16);
        return l;
    };
    lblConversao = rotulo("Conversão", "lblConversao");
    lblDataConversao = rotulo("Data", "lblDataConversao");
    lblValorConversao = rotulo("Valor", "lblValorConversao");
    cabecalho->addStretch(1);
    c->addLayout(cabecalho);
    // Origin and destination differ only in title, name and query, so one builder serves both and
    // the two lists look and behave alike.
    const auto grupo = [this, c](const char* titulo, const char* nome, db::Query* q) {
        auto* g = new QGroupBox(QString::fromUtf8(titulo), tbs_Conversao);
        auto* l = new QVBoxLayout(g);
        ui::DBGrid* grade = novaGrade(g, nome, q, this, colunasConversao());
        grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        // The grid and the query are captured by value as pointers because the function outlives
        // this call: it runs whenever a cell is painted.
        grade->datasetModel()->cellStyle = [this, grade, q](int row, int, int role) {
            return estiloConversao(grade, *q, row, role);
        };
        l->addWidget(grade);
        // An equal stretch gives both groups the same share of the height.
        c->addWidget(g, 1);
        return grade;
    };
    DBGridOrigem = grupo("Origem", "DBGridOrigem", Q_ConversaoOrigem);
    DBGridDestino = grupo("Destino", "DBGridDestino", Q_ConversaoDestino);
    PageControl1->insertTab(antes + 1, tbs_Conversao, QStringLiteral("Conversão"));

    tbHistoricoCancelamentoBaixa = new QWidget(PageControl1);
    tbHistoricoCancelamentoBaixa->setObjectName(QStringLiteral("tbHistoricoCancelamentoBaixa"));
    auto* h = new QVBoxLayout(tbHistoricoCancelamentoBaixa);
    h->setContentsMargins(2, 2, 2, 2);
    DBGridCancelamento = novaGrade(tbHistoricoCancelamentoBaixa, "DBGridCancelamento", Q_HistoricoCancelamento, this,
                                   {Coluna("DATA_CRIACAO", "Cancelamento"), Coluna("USUARIO", "Usuário"),
                                    Coluna("DATA", "Baixa"), Coluna("VALOR", "Valor")});
    h->addWidget(DBGridCancelamento);
    // Goes last and stays visible even without rows, unlike the other two.
    PageControl1->addTab(tbHistoricoCancelamentoBaixa, QStringLiteral("Hist. Cancelamento Baixa"));
    // Hidden until AbreHistoricos finds rows for them. The positions are asked for again by
    // widget, because the insertions have moved the tabs.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet7), false);
    PageControl1->setTabVisible(PageControl1->indexOf(tbs_Conversao), false);
}

// Marks the title being viewed inside its own conversion with bold navy text, and leaves the other
// titles black. An empty result means the grid's default, which is why unrelated roles leave at
// once.
QVariant TF_Titulo_Pagar_Detalhe::estiloConversao(QWidget* Grade, db::Query& q, int row, int role) const
{
    if (role != Qt::ForegroundRole && role != Qt::FontRole)
        return {};
    // The selected row of the focused grid keeps the selection's own colours.
    if (Grade->hasFocus() && q.recNo() == row + 1)
        return role == Qt::ForegroundRole ? QVariant(QColor(Qt::white)) : QVariant();
    // recNo() above counts from 1 and row from 0, so painted row 2 is record 3. Here valueAt(row)
    // takes the key of the painted row, whichever record is current.
    const bool proprio = q.fieldByName(QStringLiteral("CHAVE")).valueAt(row).toDouble() ==
                         titulo().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    if (role == Qt::ForegroundRole)
        return QColor(proprio ? QColor(0, 0, 128) : QColor(Qt::black));
    QFont f;
    f.setBold(proprio);
    return f;
}

// Fills the header from the current destination row. The query is limited to one conversion, so
// number and date are the same on every row and only the amount follows the cursor. A closed or
// empty list blanks all three labels.
void TF_Titulo_Pagar_Detalhe::MostraConversao()
{
    // active() is tested first so that a query not yet opened is never asked for its rows.
    const bool ha = Q_ConversaoDestino->active() && !Q_ConversaoDestino->isEmpty();
    lblConversao->setText(ha ? Q_ConversaoDestino->fieldByName(QStringLiteral("CONVERSAO")).displayText() : QString());
    lblDataConversao->setText(ha ? Q_ConversaoDestino->fieldByName(QStringLiteral("DATA")).displayText() : QString());
    lblValorConversao->setText(ha ? Q_ConversaoDestino->fieldByName(QStringLiteral("VALOR")).displayText() : QString());
}

// Reads all the satellites again for the current title and shows or hides their tabs. The
// conversion takes two steps: find its number from the title, then list its origins and
// destinations.
void TF_Titulo_Pagar_Detalhe::AbreHistoricos()
{
    const double chave = titulo().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    // Both queries take the title's key under the same parameter name, which lets one loop serve
    // them.
    for (db::Query* q : {Q_HistoricoCancelamento, Q_HistoricoCancelamentoPagFor}) {
        q->close();
        q->paramByName(QStringLiteral("CHAVE")).setAsFloat(chave);
        q->open();
    }
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet7), !Q_HistoricoCancelamentoPagFor->isEmpty());
    db::Params p;
    p.add(QStringLiteral("CHAVE"), db::DataType::Float).setValue(chave);
    // The title may be on either side of the conversion, hence the OR. If it appears in several
    // items, the one with the lowest id decides which conversion is shown.
    const db::Result r = db::Session::defaultSession()->exec(
        QStringLiteral("SELECT /*PRG #4044*/ SEQUENCIAL_CONVERSAO FROM KORVA_FIN.ITEM_CONVERSAO_PAGAR"
                       " WHERE SEQUENCIAL_TITULO_ORIGEM = :CHAVE OR SEQUENCIAL_TITULO_DESTINO = :CHAVE"
                       " ORDER BY ID_ITEM_CONVERSAO_PAGAR LIMIT 1"),
        p);
    // The row count is tested before the cell is read. A title outside any conversion gives 0, and
    // hiding the tab relies on no conversion having that number.
    const double conversao = r.rows() > 0 && !r.isNull(0, 0) ? r.text(0, 0).toDouble() : 0;
    for (db::Query* q : {Q_ConversaoOrigem, Q_ConversaoDestino}) {
        q->close();
        q->paramByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).setAsFloat(conversao);
        q->open();
    }
    // Called directly so that the labels of the previous title are cleared even if opening an
    // empty list causes no scroll.
    MostraConversao();
    // The destination list alone decides, since it also feeds the header.
    PageControl1->setTabVisible(PageControl1->indexOf(tbs_Conversao), !Q_ConversaoDestino->isEmpty());
}

} // namespace korva
