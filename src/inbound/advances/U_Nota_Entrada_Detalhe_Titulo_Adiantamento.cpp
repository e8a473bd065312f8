/*
 * Lists the open advance and contract titles of an invoice's supplier group and attaches the
 * chosen ones to its due dates. AdicionaAdiantamentos builds the screen, has abre load the list
 * and shows it modally when there are rows. SpeedButton1Click writes each selected title in its
 * own transaction, then reopens both this list and the payable titles of the detail screen.
 * Supplier, company and invoice key come from the row the header query Q_Nota_Entrada stands on,
 * so that row must not change while the screen is up.
 */
#include "inbound/advances/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_EntryGrid2.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/ordens/U_Nota_Entrada_Ordens.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QScopeGuard>
#include <QVBoxLayout>

#include <memory>

namespace korva {

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento* F_Nota_Entrada_Detalhe_Titulo_Adiantamento = nullptr;

namespace {

// The advance and contract titles of the supplier group and the company's
// branches, at what is still open of them.
const char* const kSqlAdiantamentos = R"sql(SELECT /*PRG #1754*/ X.* FROM (
SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_EMPRESA, T.DATA_EMISSAO, T.NUMERO_TITULO, T.ORIGEM,
       CASE T.ORIGEM WHEN 'M' THEN 'Materiais' WHEN 'T' THEN 'Contratos' WHEN 'A' THEN 'Adiantamento'
                     WHEN 'D' THEN 'Diversos' WHEN 'P' THEN 'Previsões' END DESCRICAO_ORIGEM,
       T.DATA_VENCIMENTO, T.VALOR, T.DATA_BAIXA, T.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL,
       T.VALOR - (NVL((SELECT SUM(V.VALOR_PAGO) FROM KORVA_MAT.VENCIMENTOS_NOTA V
                        WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)
                  + KORVA_FIN.PKG_TITULO_PAGAR__VALORCOMPENSACAOADIANTAMENTO(T.SEQUENCIAL_TITULO_PAGAR)
                  + NVL(KORVA_FIN.PKG_ADIANTAMENTO_FORNECEDOR__VALOR_RESSARCIMENTO(A.ID_ADIANTAMENTO_FORNECEDOR), 0))
         VALOR_ABERTO,
       NVL((SELECT SUM(KORVA_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER, NULL))
              FROM KORVA_FIN.ADIANTAMENTO_RESARCIMENTO R
             WHERE R.ID_ADIANTAMENTO_FORNECEDOR = A.ID_ADIANTAMENTO_FORNECEDOR), 0) RESSARCIMENTO_ABERTO
  FROM KORVA_FIN.TITULO_PAGAR T
  JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  LEFT JOIN KORVA_FIN.ADIANTAMENTO_FORNECEDOR A ON A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
 WHERE T.ORIGEM IN ('A', 'T')
   AND (F.CGC = :CGC_FORNECEDOR OR F.CGC_MATRIZ = :CGC_FORNECEDOR
        OR F.CGC IN (SELECT H.CGC_MATRIZ FROM KORVA_MAT.FORNECEDOR H WHERE H.CGC = :CGC_FORNECEDOR)
        OR F.CGC_MATRIZ IN (SELECT H.CGC_MATRIZ FROM KORVA_MAT.FORNECEDOR H WHERE H.CGC = :CGC_FORNECEDOR))
   AND (T.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR T.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA_FILIAL FROM KORVA_FIS.FILIAL FI
                                 WHERE FI.CODIGO_EMPRESA = :CODIGO_EMPRESA
                                    OR FI.CODIGO_EMPRESA IN (SELECT M.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL M
                                                              WHERE M.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)))) X
 WHERE X.VALOR_ABERTO > 0
 ORDER BY X.DATA_EMISSAO, X.SEQUENCIAL_TITULO_PAGAR)sql";

} // namespace

ui::DBGrid* GradeAdiantamentos(QWidget* pai, ui::DataSource* ds, const char* razaoSocial)
{
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QStringLiteral("DBGrid1"));
    g->setDataSource(ds);
    g->setReadOnly(true);
    // Selection goes by this key, so the dataset behind ds must supply SEQUENCIAL_TITULO_PAGAR
    // although no column below shows it.
    g->setMultiSelect(true, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    QList<ui::DatasetModel::Column> cs;
    for (const auto& [campo, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
             {"CODIGO_EMPRESA", "Empresa"},
             {"DATA_EMISSAO", "Data Emissão"},
             {"NUMERO_TITULO", "Número Título"},
             {"DESCRICAO_ORIGEM", "Origem"},
             {"DATA_VENCIMENTO", "Vencimento"},
             {"VALOR", "Valor Título"},
             {"VALOR_ABERTO", "Valor Aberto"},
             {"RESSARCIMENTO_ABERTO", "Ressarcimento em Aberto"},
             {"DATA_BAIXA", "Data Liquidação"},
             {"CODIGO_FORNECEDOR", "Fornecedor"},
             {razaoSocial, "Razão Social"}}) {
        ui::DatasetModel::Column c;
        c.fieldName = QLatin1String(campo);
        c.title = S(titulo);
        cs << c;
    }
    g->setColumns(cs);
    // The handler is stored in the grid it captures, so the raw pointer cannot outlive its target.
    g->onTitleClick = [g](int c) { TF_EntryGrid2::OrdenaGridColuna(g, c); };
    return g;
}

// The detail screen is the Qt parent while AdicionaAdiantamentos holds the form in a unique_ptr.
// Deleting the form there removes it from its parent, so it isn't deleted twice. The reference
// m_detalhe requires the detail screen to outlive this one.
TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(
    TF_Nota_Entrada_Detalhe_Novo& detalhe)
    : TF_Single_Form(&detalhe), m_detalhe(detalhe)
{
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Titulo_Adiantamento"));
    setWindowTitle(QStringLiteral("Titulo Adiantamento"));
    // With a parent, the widget would be embedded in the detail screen; this flag makes it a
    // window of its own.
    setWindowFlag(Qt::Window);
    // The list shares the header query's session, the one SpeedButton1Click writes through when it
    // is set.
    Q_Titulo_Adiantamento = new db::Query(this, detalhe.Lista->Q_Nota_Entrada->session());
    Q_Titulo_Adiantamento->setObjectName(QStringLiteral("Q_Titulo_Adiantamento"));
    // VALOR_ABERTO is the title's value less what VENCIMENTOS_NOTA already holds for it, its
    // compensated amount and its reimbursement. A title of 1000 with 300 in VENCIMENTOS_NOTA and
    // 200 compensated shows 500. Attaching it inserts those 500, so with the other terms unchanged
    // it drops to 0 and leaves the list at the next reopening.
    Q_Titulo_Adiantamento->setSql(QString::fromUtf8(kSqlAdiantamentos));
    // Formats are set once the query is open, when its fields can be looked up by name.
    Q_Titulo_Adiantamento->afterOpen = [](db::Dataset& d) {
        for (const char* c : {"VALOR", "VALOR_ABERTO", "RESSARCIMENTO_ABERTO"})
            d.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral(",0.00"));
    };
    DS_Titulo_Adiantamento = new ui::DataSource(Q_Titulo_Adiantamento, this);
    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    SpeedButton1 = new ui::SpeedButton(QStringLiteral("Adiciona no Vencimento"), corpo);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    v->addWidget(SpeedButton1, 0, Qt::AlignLeft);
    DBGrid1 = GradeAdiantamentos(corpo, DS_Titulo_Adiantamento, "RAZAO_SOCIAL");
    v->addWidget(DBGrid1, 1);
    mainLayout()->addWidget(corpo, 1);
    resize(900, 320);
    ui::on(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    F_Nota_Entrada_Detalhe_Titulo_Adiantamento = this;
}

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento()
{
    // Clears the global only while it still points here, so destroying an older screen leaves a
    // newer one's pointer alone.
    if (F_Nota_Entrada_Detalhe_Titulo_Adiantamento == this)
        F_Nota_Entrada_Detalhe_Titulo_Adiantamento = nullptr;
}

// Closes the query before binding, so that the new values take effect on open. It runs before the
// screen is shown and again after each attempt to attach.
void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::abre()
{
    db::Query& n = *m_detalhe.Lista->Q_Nota_Entrada;
    Q_Titulo_Adiantamento->close();
    // One value fills all uses of the parameter in the SQL: the supplier itself, those that have
    // it as CGC_MATRIZ, its own CGC_MATRIZ, and the others sharing that CGC_MATRIZ.
    Q_Titulo_Adiantamento->paramByName(QStringLiteral("CGC_FORNECEDOR"))
        .setAsString(n.fieldByName(QStringLiteral("CGC_FORNECEDOR")).asString());
    // Matches titles of this company, of its branches and, when it is itself a branch, of the
    // other branches of the same company.
    Q_Titulo_Adiantamento->paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setValue(n.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    Q_Titulo_Adiantamento->open();
}

// Each chosen title is attached at its open amount, by itself: those before
// an unsettled one stay attached.
void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::SpeedButton1Click(QObject*)
{
    // Checked before the guard below exists, so an empty selection reloads nothing and the list
    // stays as it was.
    if (DBGrid1->selectedCount() == 0) {
        ui::Dialogs::instance().information(S("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"));
        DBGrid1->setFocus();
        return;
    }
    db::Query& n = *m_detalhe.Lista->Q_Nota_Entrada;
    db::Session* s = n.session() ? n.session() : db::Session::defaultSession();
    // Runs on every way out from here on, including the early return for an unsettled title, so
    // both lists show what was attached before the stop. It must not run inside the loop: abre
    // reopens the query whose rows are being walked by index.
    const auto reabre = qScopeGuard([this] {
        abre();
        m_detalhe.abreTitulosPagar();
    });
    db::Query& q = *Q_Titulo_Adiantamento;
    // Walks the rows in list order, not in the order they were selected. With rows 0, 2 and 5
    // selected and row 2 unsettled, row 0 is attached, row 2 gives the message and row 5 is never
    // reached.
    for (int i = 0; i < q.recordCount(); ++i) {
        if (!DBGrid1->rowSelected(i))
            continue;
        auto v = [&q, i](const char* c) { return q.fieldByName(QLatin1String(c)).valueAt(i); };
        // A null DATA_BAIXA means the title is not settled. The query doesn't filter these out, so
        // they appear in the list and are refused only here.
        if (v("DATA_BAIXA").isNull()) {
            ui::Dialogs::instance().information(
                S("O adiantamento não está liquidado! Efetue a liquidação deste título (") + v("NUMERO_TITULO").toString()
                + S(") para poder inclui-lo nos Vencimentos desta Nota!"));
            return;
        }
        // One parameter set serves both statements below; the names must match their placeholders.
        db::Params p;
        p.add(QStringLiteral("NOTA")).setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
        p.add(QStringLiteral("TITULO")).setValue(v("SEQUENCIAL_TITULO_PAGAR"));
        // The supplier code is the invoice's, not the title's. The two can differ, since the list
        // covers the whole supplier group.
        p.add(QStringLiteral("FORNECEDOR")).setValue(n.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
        // The amount is the one read when the list was last opened; it isn't recalculated before
        // the insert.
        p.add(QStringLiteral("VALOR")).setValue(v("VALOR_ABERTO"));
        // The title's link to the invoice and its due-date row belong together, so both go in one
        // transaction per title. A failure on one title doesn't undo those committed before it.
        s->transact([&] {
            s->exec(S("UPDATE /*PRG #1754*/ KORVA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                      " WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO"),
                    p);
            s->exec(S("INSERT /*PRG #1754*/ INTO KORVA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR,"
                      " SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO) VALUES (:NOTA, :FORNECEDOR, :TITULO, :VALOR)"),
                    p);
        });
    }
}

// The advance screen lives for one add-due-date action.
void TF_Nota_Entrada_Detalhe_Novo::AdicionaAdiantamentos()
{
    auto tela = std::make_unique<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>(*this);
    // Declared after tela, so it runs first: the global is already null when the form is
    // destroyed.
    const auto solta = qScopeGuard([] { F_Nota_Entrada_Detalhe_Titulo_Adiantamento = nullptr; });
    tela->abre();
    // The list has to be opened before this test. With no open title the screen is never shown and
    // the action ends without a message.
    if (!tela->Q_Titulo_Adiantamento->isEmpty())
        ui::Dialogs::instance().showModal(tela.get());
}

} // namespace korva
