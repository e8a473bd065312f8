/*
 * Links purchase orders to an inbound invoice and has the database turn them into invoice items.
 * The user types or searches a document number, DBEdit1Exit resolves it to the order's year and
 * number on the link row in MainTable, and saving or starting a new link calls gera with those
 * keys. The items are then reopened, and atualizaDados adds up the linked orders into the invoice
 * row owned by the list window. The order of steps matters: the keys must be resolved before the
 * link is saved, and the link saved before items are generated.
 */
#include "inbound/orders/U_Nota_Entrada_Detalhe_Ordem_Novo.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DetailSave.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "inbound/detail/ordens/U_Nota_Entrada_Ordens.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"
#include "core/Utf8.h"

#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>

namespace korva {

// Set by the constructor to the newest window and reset by that window's destructor.
TF_Nota_Entrada_Detalhe_Ordem_Novo* F_Nota_Entrada_Detalhe_Ordem_Novo = nullptr;

namespace {

// An order still to deliver: sent, approved, not closed by hand, with an
// approved item not wholly received.
const char* const kOrdemAberta =
    "O.ENVIADA = 1 AND O.DATA_BAIXA IS NULL AND O.APROVADO = 'S'"
    " AND EXISTS (SELECT 1 FROM KORVA_MAT.ITEM_COMPRA IC WHERE IC.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA"
    " AND IC.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA AND IC.APROVADO = 1"
    " AND NVL(IC.QUANTIDADE_RECEBIDA, 0) < NVL(IC.QUANTIDADE, 0))";

// The index factor at the invoice's emission: 1 for a missing or zero value.
const char* const kFatorIndice =
    "COALESCE(NULLIF(KORVA_FIN.VALOR_INDICE(O.CODIGO_INDICE, CAST(:DATA_EMISSAO AS timestamp)), 0), 1)";

} // namespace

// Keeps references to the detail window and its orders page, so both must outlive this one. The
// detail window is also its Qt parent.
TF_Nota_Entrada_Detalhe_Ordem_Novo::TF_Nota_Entrada_Detalhe_Ordem_Novo(TF_Nota_Entrada_Detalhe_Novo& detalhe,
                                                                       TF_Nota_Entrada_Ordens& ordens)
    : TF_DetailGrid2(&detalhe), m_detalhe(detalhe), m_ordens(ordens)
{
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Ordem_Novo"));
    setWindowTitle(QStringLiteral("Detalhes Ordem Compra"));
    setWindowFlag(Qt::Window);
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    g->addWidget(new QLabel(QStringLiteral("Ordem Compra"), corpo), 0, 0);
    DBEdit1 = new ui::DBEdit(corpo);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    // Bound to the orders page's data source, so what is typed goes into the link row of that
    // page, not into a copy.
    DBEdit1->setDataSource(ordens.DS_Ordem_Compra_Entregue);
    DBEdit1->setDataField(QStringLiteral("NUMERO_ORDEM"));
    g->addWidget(DBEdit1, 0, 1);
    b_pesquisa = new ui::SpeedButton(QStringLiteral("..."), corpo);
    b_pesquisa->setObjectName(QStringLiteral("b_pesquisa"));
    g->addWidget(b_pesquisa, 0, 2);
    // The value label spans two grid columns, since the first row uses the second for the edit and
    // the third for the search button.
    auto rotulo = [&](const char* legenda, const char* nome, int linha) {
        g->addWidget(new QLabel(S(legenda), corpo), linha, 0);
        auto* l = new QLabel(corpo);
        l->setObjectName(QLatin1String(nome));
        g->addWidget(l, linha, 1, 1, 2);
        return l;
    };
    Edit1 = rotulo("Data", "Edit1", 1);
    Edit2 = rotulo("Processo Compra", "Edit2", 2);
    Edit4 = rotulo("Valor", "Edit4", 3);
    g->setColumnStretch(1, 1);
    mainLayout()->addWidget(corpo, 1);
    resize(420, 180);
    // Leaving the field starts the order lookup; the search button ends in the same routine.
    DBEdit1->onExit = [this](QObject* s) { DBEdit1Exit(s); };
    ui::on(b_pesquisa, &QAbstractButton::clicked, this, [this] { b_pesquisaClick(b_pesquisa); });
    ui::ligaTeclaBusca(DBEdit1, b_pesquisa);
    F_Nota_Entrada_Detalhe_Ordem_Novo = this;
}

TF_Nota_Entrada_Detalhe_Ordem_Novo::~TF_Nota_Entrada_Detalhe_Ordem_Novo()
{
    if (F_Nota_Entrada_Detalhe_Ordem_Novo == this)
        F_Nota_Entrada_Detalhe_Ordem_Novo = nullptr;
}

// The invoice row lives in the list window's query, so edits made through this reference are edits
// of the list's current invoice. Both pointers are followed without a test and must be set before
// any method here is used.
db::Query& TF_Nota_Entrada_Detalhe_Ordem_Novo::Nota() const
{
    return *m_detalhe.Lista->Q_Nota_Entrada;
}

// Gives the identifier that stands for the supplier's group: the head office's CGC from the
// supplier register, or the invoice's own CGC_FORNECEDOR when the register has none. Both order
// queries use it, so the search and the typed lookup agree on the supplier.
QString TF_Nota_Entrada_Detalhe_Ordem_Novo::fornecedor() const
{
    const QString matriz = BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("CGC_MATRIZ"),
                                      QStringLiteral("CODIGO_FORNECEDOR"), QString(),
                                      Nota().fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value())
                               .toString();
    return matriz.isEmpty() ? Nota().fieldByName(QStringLiteral("CGC_FORNECEDOR")).asString() : matriz;
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::limpaRotulos()
{
    for (QLabel* l : {Edit1, Edit2, Edit4})
        l->clear();
}

// FirstTabField is set ahead of the base call so that the base already finds it. The labels are
// cleared because the window may be shown again after another order.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    limpaRotulos();
}

// The open orders of the supplier's group and company not delivered by an
// invoice still open; the chosen document number is checked as if typed.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::b_pesquisaClick(QObject*)
{
    DBEdit1->setFocus();
    // The chosen number is written to the link row, so the search is refused unless that row is
    // being inserted or edited.
    if (!MainTable || !DetailSave::editing(MainTable))
        return;
    // The search window is global, created at first use and then reused. Its query, session,
    // result column and options may carry over from another search, hence they are all set again
    // below.
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    db::Query& q = *F_PesquisaGlobal->Query;
    q.close();
    q.setSession(Nota().session());
    // "Valor" and "Vr.Pendente" are multiplied by the index factor, while "Valor Índice" stays
    // unconverted: an order of 100 at factor 2.5 shows 250 and 100. The pending value is the open
    // quantity times the unit price, so 10 ordered and 4 received at 5 leave 30 before the factor.
    // Lateness counts whole days and is 0 before the due date or without one. NOT EXISTS hides
    // orders linked to an invoice whose status is not 'F'; NVL makes a null status count as such.
    q.setSql(S("SELECT /*PRG #1754*/ SUBSTR(CONCAT(O.ANO_ORDEM_COMPRA, '/', O.NUMERO_ORDEM_COMPRA), 1, 12) \"Ordem Compra\","
               " O.NUMERO_ORDEM \"Documento\", TO_CHAR(O.DATA_EMISSAO, 'DD/MM/YYYY') \"Data\","
               " O.ID_INTEGRACAO \"Cód. NIMBI\","
               " CASE WHEN O.ANO_PROCESSO IS NULL THEN '' ELSE SUBSTR(CONCAT(O.ANO_PROCESSO, '/', O.NUMERO_PROCESSO), 1, 12)"
               " END \"Processo Compra\", TO_CHAR(O.DATA_PREVISAO_ENTREGA, 'DD/MM/YYYY') \"Previsão Entrega\","
               " GREATEST(0, COALESCE(TRUNC(CAST(KORVA.SYSDATE() AS date) - CAST(O.DATA_PREVISAO_ENTREGA AS date)), 0))"
               " \"Atraso\","
               " TO_CHAR(NVL(O.VALOR_TOTAL, 0) * %3, '999G999G999G999D99') \"Valor\","
               " TO_CHAR((SELECT SUM((NVL(IC.QUANTIDADE, 0) - NVL(IC.QUANTIDADE_RECEBIDA, 0)) * NVL(IC.VALOR_UNITARIO, 0))"
               " FROM KORVA_MAT.ITEM_COMPRA IC WHERE IC.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA"
               " AND IC.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA) * %3, '999G999G999G999D99') \"Vr.Pendente\","
               " I.DESCRICAO \"Índice\", TO_CHAR(NVL(O.VALOR_TOTAL, 0), '999G999G999G999D99') \"Valor Índice\","
               " %4 \"Prazo Pagamento\""
               " FROM KORVA_MAT.ORDEM_COMPRA O LEFT JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = O.CODIGO_INDICE"
               " WHERE O.CODIGO_EMPRESA = :CODIGO_EMPRESA AND %1 AND %2"
               " AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE E JOIN KORVA_MAT.NOTA_ENTRADA N"
               " ON N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA WHERE E.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA"
               " AND E.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA AND NVL(N.SITUACAO, ' ') <> 'F')"
               " ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA")
                 .arg(ordens_entrada::CondicaoGrupoFornecedor(), QLatin1String(kOrdemAberta),
                      QLatin1String(kFatorIndice), ordens_entrada::PrazoPagamento()));
    // This parameter has no place in the visible SQL text; it comes in with the
    // CondicaoGrupoFornecedor fragment.
    q.paramByName(QStringLiteral("FORNECEDOR")).setAsString(fornecedor());
    q.paramByName(QStringLiteral("DATA_EMISSAO")).setValue(Nota().fieldByName(QStringLiteral("DATA_EMISSAO")).value());
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(Nota().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    // Picks the second column, "Documento", as the result, because it is stored in NUMERO_ORDEM
    // below. Moving columns in the SELECT would need a new index here.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    F_PesquisaGlobal->resize(750, F_PesquisaGlobal->height());
    const QVariant escolhida = F_PesquisaGlobal->Open();
    // A null result means nothing was chosen, and the link row stays as it was.
    if (escolhida.isNull())
        return;
    MainTable->fieldByName(QStringLiteral("NUMERO_ORDEM")).setValue(escolhida);
    // Runs the same check as for a typed number, which also fills in the year and number of the
    // order.
    DBEdit1Exit(b_pesquisa);
}

// Resolves the document number to one order and copies its key to the link row. It does nothing
// when the row is not being edited or the number is blank; B_GravaClick deals with the blank case.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::DBEdit1Exit(QObject*)
{
    if (!MainTable || !DetailSave::editing(MainTable))
        return;
    db::Field& numero = MainTable->fieldByName(QStringLiteral("NUMERO_ORDEM"));
    // The text on screen is stored first, so the lookup uses what the user sees. An empty edit
    // leaves the field's value as it is.
    if (!DBEdit1->text().isEmpty())
        numero.setAsString(DBEdit1->text());
    if (numero.isNull() || numero.asString().trimmed().isEmpty())
        return;
    db::Query o(nullptr, Nota().session());
    // Spaces around the number are ignored on both sides. Several orders can share a document
    // number; the sort puts the latest year and then the highest number first, and just that first
    // row is used. With 2023/80 and 2024/15 both open, 2024/15 is taken.
    o.setSql(S("SELECT /*PRG #1754*/ TO_CHAR(O.DATA_EMISSAO, 'DD/MM/YYYY') DATA, O.ANO_ORDEM_COMPRA,"
               " O.NUMERO_ORDEM_COMPRA, '' PROCESSO_COMPRA,"
               " TO_CHAR(NVL(O.VALOR_TOTAL, 0) * %3, 'FM999G999G999G990D00') VALOR"
               " FROM KORVA_MAT.ORDEM_COMPRA O WHERE RTRIM(LTRIM(O.NUMERO_ORDEM)) = RTRIM(LTRIM(:NUMERO_ORDEM))"
               " AND %1 AND %2 ORDER BY O.ANO_ORDEM_COMPRA DESC, O.NUMERO_ORDEM_COMPRA DESC")
                 .arg(ordens_entrada::CondicaoGrupoFornecedor(), QLatin1String(kOrdemAberta),
                      QLatin1String(kFatorIndice)));
    o.paramByName(QStringLiteral("NUMERO_ORDEM")).setAsString(numero.asString());
    o.paramByName(QStringLiteral("FORNECEDOR")).setAsString(fornecedor());
    o.paramByName(QStringLiteral("DATA_EMISSAO")).setValue(Nota().fieldByName(QStringLiteral("DATA_EMISSAO")).value());
    o.open();
    if (o.isEmpty()) {
        ui::Dialogs::instance().warning(S("Ordem de Compra não cadastrada ou já baixada!"));
        // Clearing the number makes B_GravaClick refuse the row until a valid order is given.
        numero.clear();
        return;
    }
    Edit1->setText(o.fieldByName(QStringLiteral("DATA")).asString());
    Edit2->setText(o.fieldByName(QStringLiteral("PROCESSO_COMPRA")).asString());
    Edit4->setText(o.fieldByName(QStringLiteral("VALOR")).asString());
    // Year and number form the key that gera and atualizaDados work with; the document number
    // serves just to find it.
    MainTable->fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).setValue(o.fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).value());
    MainTable->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA"))
        .setValue(o.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).value());
}

// Checks that an order number is present, generates its items and closes the window. With a blank
// number it warns and stays open, and nothing is generated.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::B_GravaClick(QObject*)
{
    // Comes before the test below, so that a number still in the edit has been handled by its exit
    // routine when the field is examined.
    ExecutaOnExit();
    limpaRotulos();
    if (MainTable->fieldByName(QStringLiteral("NUMERO_ORDEM")).isNull()
        || MainTable->fieldByName(QStringLiteral("NUMERO_ORDEM")).asString().trimmed().isEmpty()) {
        ui::Dialogs::instance().information(S("Ordem de Compra inválida!"));
        return;
    }
    GeraItemEntrada();
    close();
}

// Calls the database function that creates the invoice's items from one order. It takes the keys
// as arguments instead of reading MainTable, because B_NovoClick calls it after MainTable has
// moved to a new row. An invoice query without a session falls back to the default one.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::gera(const QVariant& nota, const QVariant& ano, const QVariant& ordem)
{
    db::Session* s = Nota().session() ? Nota().session() : db::Session::defaultSession();
    db::Params p;
    p.add(QStringLiteral("SEQUENCIAL_NOTA"), db::DataType::Float).setValue(nota);
    p.add(QStringLiteral("ANO"), db::DataType::Float).setValue(ano);
    p.add(QStringLiteral("ORDEM"), db::DataType::Float).setValue(ordem);
    // The call runs inside the session's transact, so it forms a transaction of its own instead of
    // joining later edits of the invoice.
    s->transact([&] {
        s->exec(S("SELECT /*PRG #1754*/ KORVA_MAT.PKG_ITEM_ENTRADA__GERA_ITEM_ENTRADA(:SEQUENCIAL_NOTA, :ANO, :ORDEM)"), p);
    });
}

// Saves the link, generates the items and refreshes what the user sees. It needs both
// GERAR_ITEM_ENTRADA equal to 1 and a visible items tab; otherwise it returns before any of these
// steps.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::GeraItemEntrada()
{
    if (m_detalhe.GERAR_ITEM_ENTRADA != 1
        || !m_detalhe.PageControl1->isTabVisible(m_detalhe.PageControl1->indexOf(m_detalhe.TabSheetItens)))
        return;
    // A link the database refuses generates nothing.
    if (DetailSave::editing(MainTable))
        Grava();
    // The keys are read after Grava, so they are those of the saved row.
    gera(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value(),
         MainTable->fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).value(),
         MainTable->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).value());
    // The items were created inside the database, so the open item query has to be read again to
    // show them. The totals follow.
    m_detalhe.Itens->abre();
    atualizaDados();
}

// Starts a new link and generates the items of the one just left.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::B_NovoClick(QObject* Sender)
{
    limpaRotulos();
    // The keys are copied before the base handler runs, since it moves MainTable to a new row
    // where they would be blank.
    const QVariant nota = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
    const QVariant ano = MainTable->fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).value();
    const QVariant ordem = MainTable->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).value();
    TF_DetailGrid2::B_NovoClick(Sender);
    // Generation goes ahead when the base handler has left a fresh row, still without a document
    // number, and the previous row had an order. If the base handler stays on the old row, or that
    // row had no order, nothing is generated.
    if (DetailSave::editing(MainTable) && MainTable->fieldByName(QStringLiteral("NUMERO_ORDEM")).isNull()
        && !ordem.isNull()) {
        gera(nota, ano, ordem);
        // Reopening the links and walking them in atualizaDados leaves the new row behind, so the
        // insert below puts the user back on a blank one.
        m_ordens.abre();
        m_detalhe.Itens->abre();
        atualizaDados();
        MainTable->insert();
    }
}

// Recomputes the invoice's totals from every linked order instead of adding to the old values, so
// running it twice gives the same result. Two orders with products of 100 and 50 and services of
// 30 on one of them give TOTAL_PRODUTOS 150 and VALOR_SERVICO 30.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::atualizaDados()
{
    db::Query& oc = *m_ordens.Q_Ordem_Compra_Entregue;
    double produtos = 0, servico = 0, ipi = 0, desconto = 0, acrescimo = 0;
    db::Query t(nullptr, Nota().session());
    // The discount counts when the company's CONSIDERA_DESC_OC_NE is 1; without a parameter row
    // the left join yields null and the CASE gives 0. Items split by material type: 'S' goes to
    // services and everything else, a null type included, to products. NVL turns missing amounts
    // into 0, so the sums stay numeric.
    t.setSql(S("SELECT /*PRG #1754*/ CASE WHEN P.CONSIDERA_DESC_OC_NE = 1 THEN NVL(N.VALOR_DESCONTOS, 0) ELSE 0 END"
               " DESCONTO, NVL(N.IPI, 0) VALOR_IPI, NVL(N.VALOR_ACRESCIMOS, 0) ACRESCIMO,"
               " NVL((SELECT SUM(I.VALOR_TOTAL) FROM KORVA_MAT.ITEM_COMPRA I JOIN KORVA_MAT.MATERIAL M"
               " ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL WHERE I.ANO_ORDEM_COMPRA = N.ANO_ORDEM_COMPRA"
               " AND I.NUMERO_ORDEM_COMPRA = N.NUMERO_ORDEM_COMPRA AND NVL(M.TIPO_MATERIAL, ' ') <> 'S'), 0) VALOR_TOTAL,"
               " NVL((SELECT SUM(I.VALOR_TOTAL) FROM KORVA_MAT.ITEM_COMPRA I JOIN KORVA_MAT.MATERIAL M"
               " ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL WHERE I.ANO_ORDEM_COMPRA = N.ANO_ORDEM_COMPRA"
               " AND I.NUMERO_ORDEM_COMPRA = N.NUMERO_ORDEM_COMPRA AND M.TIPO_MATERIAL = 'S'), 0) VALOR_SERVICO"
               " FROM KORVA_MAT.ORDEM_COMPRA N LEFT JOIN KORVA_MAT.PARAMETRO_MATERIAIS P"
               " ON P.CODIGO_EMPRESA = N.CODIGO_EMPRESA WHERE N.NUMERO_ORDEM_COMPRA = :ORDEM AND N.ANO_ORDEM_COMPRA = :ANO"));
    // Walks the orders page's own query, so its cursor ends past the last link; callers that need
    // a particular row must position it again.
    for (oc.first(); !oc.eof(); oc.next()) {
        t.close();
        t.paramByName(QStringLiteral("ORDEM")).setValue(oc.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).value());
        t.paramByName(QStringLiteral("ANO")).setValue(oc.fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).value());
        t.open();
        // An order that is no longer found adds nothing; continue still moves to the next link
        // through the loop's own step.
        if (t.isEmpty())
            continue;
        auto v = [&t](const char* c) { return t.fieldByName(QLatin1String(c)).asFloat(); };
        desconto += v("DESCONTO");
        ipi += v("VALOR_IPI");
        acrescimo += v("ACRESCIMO");
        produtos += v("VALOR_TOTAL");
        servico += v("VALOR_SERVICO");
    }
    db::Query& n = Nota();
    // A row already being edited keeps its pending changes. The row is left in edit mode, as
    // nothing here posts it.
    if (n.state() != db::DatasetState::Edit && n.state() != db::DatasetState::Insert)
        n.edit();
    n.fieldByName(QStringLiteral("TOTAL_PRODUTOS")).setAsFloat(produtos);
    n.fieldByName(QStringLiteral("VALOR_SERVICO")).setAsFloat(servico);
    n.fieldByName(QStringLiteral("VALOR_IPI")).setAsFloat(ipi);
    // The discount is written when it is positive and there are products, or whenever there are
    // services. A discount of 10 with neither leaves the field alone, while services of 30 with no
    // discount write 0 over the old value.
    if ((desconto > 0 && produtos > 0) || servico > 0) {
        n.fieldByName(QStringLiteral("DESCONTOS")).setAsFloat(desconto);
        // Setting the field from code does not count as leaving the edit, so its exit handler is
        // called by hand to run the follow-up a user's change would. The handler may be unset,
        // hence the test.
        if (m_detalhe.Itens->DBEdit8->onExit)
            m_detalhe.Itens->DBEdit8->onExit(m_detalhe.Itens->DBEdit8);
    }
    // The surcharge follows the same rule as the discount, with DBEdit9's exit handler run after
    // DESPESAS_ACESSORIAS is written.
    if ((acrescimo > 0 && produtos > 0) || servico > 0) {
        n.fieldByName(QStringLiteral("DESPESAS_ACESSORIAS")).setAsFloat(acrescimo);
        if (m_detalhe.Itens->DBEdit9->onExit)
            m_detalhe.Itens->DBEdit9->onExit(m_detalhe.Itens->DBEdit9);
    }
}

} // namespace korva
