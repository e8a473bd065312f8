// Saving, new and closing the inbound-invoice detail, the header total as the
// amounts are typed, the items' selection and the suggested first due date.
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"

#include "core/U_KORVA.h"
#include "edoc/U_eDoc_Modos.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "inbound/detail/impostos/U_Nota_Entrada_Impostos.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "ui/ComboBox.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QTabWidget>

#include <utility>

namespace korva {

namespace {

// Falls back to the default session when the query has none of its own, so the helper queries in
// this file run on the same session as the invoice dataset. The result is dereferenced at once:
// with no session on the query, a default one must exist.
db::Session& sessaoDe(db::Query& q)
{
    return *(q.session() ? q.session() : db::Session::defaultSession());
}

// Callers that may hold a browsing row test this before calling edit(), so a row already being
// edited or inserted is left in its state.
bool editando(const db::Query& q)
{
    return q.state() == db::DatasetState::Edit || q.state() == db::DatasetState::Insert;
}

// Tests by exclusion: an empty status, as on a row that has none yet, counts as open, and so does
// D, the status that the close and new steps ask about.
bool aberta(const QString& situacao)
{
    return situacao != QLatin1String("F") && situacao != QLatin1String("C") && situacao != QLatin1String("R");
}

} // namespace

// The order matters: the divergence check, the requester check, the audit text, the conference and
// last the inherited save. An invoice that is no longer open skips the middle steps but still
// reaches the inherited save.
void TF_Nota_Entrada_Detalhe_Novo::B_GravaClick(QObject* Sender)
{
    db::Query& n = Nota();
    Verifica_Divergencia();
    if (aberta(n.fieldByName(QStringLiteral("SITUACAO")).asString())) {
        // isHidden() reads the widget's own flag, so the rule also holds while another tab is in
        // front, where isVisible() would be false. The database lookup comes after the two cheap
        // tests and runs only if both pass.
        if (!GroupBox1->isHidden() && !panel_Solicitante->isHidden() && !possuiOrdemCompraEntregue()
            && n.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).isNull()) {
            // The page is brought forward first, because a widget on a page that is not showing
            // cannot take the focus yet.
            PageControl1->setCurrentIndex(0);
            if (DBEdit11)
                DBEdit11->setFocus();
            ui::Dialogs::instance().error(QStringLiteral("Informe o solicitante da ordem de compra!"));
            // There is no return here: stopping the save rests on Abort leaving the method.
            ui::Abort();
        }
        if (DBEdit1->isEnabled() && DBEdit1->isVisible())
            DBEdit1->setFocus();
        // A zero numero_antigo means there is no earlier number to compare, and a row being
        // inserted has none either, so neither produces an audit text.
        if (n.state() != db::DatasetState::Insert && numero_antigo != 0
            && n.fieldByName(QStringLiteral("NOTA_ENTRADA")).asFloat() != numero_antigo) {
            Usuario = UsuarioBanco();
            // The 'f', 0 format writes the whole number: 1234567 stays 1234567, where the default
            // format would give 1.23457e+06.
            Log_Korva = QStringLiteral("(Alteração) Numero Antigo da Nota: ") + QString::number(numero_antigo, 'f', 0)
                        + QStringLiteral(" - Numero Novo da Nota: ") + n.fieldByName(QStringLiteral("NOTA_ENTRADA")).asString()
                        + QStringLiteral(" - Usuário: ") + Usuario + QStringLiteral(" - Data: ")
                        + DataServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
            // Written by the commit hook of the save that stores the number:
            // a refused save logs nothing.
            auditoriaPendente = Log_Korva;
        }
        // Runs only while no divergence settlement date is stored and the conference button is
        // enabled.
        if (n.fieldByName(QStringLiteral("DATA_BAIXA_DIVERGENCIA")).isNull() && b_conferir_nota->isEnabled()) {
            try {
                b_conferir_notaClick(b_conferir_nota);
            } catch (...) {
                // The text belongs to this attempt only. Left in place after a failure, it would
                // be logged by the next save that succeeds, even if the number had been put back.
                auditoriaPendente.clear();
                throw;
            }
            semNovaGravacao();
        }
    }
    try {
        TF_DetailGrid2::B_GravaClick(Sender);
    } catch (...) {
        auditoriaPendente.clear();
        throw;
    }
}

// The close just stored the row: an unchanged row is not posted again, so its
// checks and questions do not run a third time.
void TF_Nota_Entrada_Detalhe_Novo::semNovaGravacao()
{
    db::Query& n = Nota();
    // Only an Edit row with nothing changed is cancelled. An Insert row is kept, since cancelling
    // it would lose the new invoice, and so is a row with pending updates.
    if (n.state() == db::DatasetState::Edit && !n.updatesPending() && !RegistroAlterado(&n))
        n.cancel();
}

// Runs in the save's transaction after the row is stored.
void TF_Nota_Entrada_Detalhe_Novo::gravaAuditoriaPendente()
{
    if (auditoriaPendente.isEmpty())
        return;
    // The exchange empties the field before the log call, so the text is written at most once,
    // even if that call throws.
    GravaLogAuditoria(std::exchange(auditoriaPendente, QString()), QStringLiteral("update"),
                      QStringLiteral("F_Nota_Entrada_Detalhe"));
}

// Only existence matters, hence the constant column and LIMIT 1. An invoice whose key is still
// null matches no row, because SQL equality with null is never true, and the answer is false.
bool TF_Nota_Entrada_Detalhe_Novo::possuiOrdemCompraEntregue()
{
    db::Query& n = Nota();
    db::Query q(nullptr, &sessaoDe(n));
    q.setSql(QStringLiteral("SELECT /*PRG #1754*/ 1 FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE"
                            " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA LIMIT 1"));
    q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    q.open();
    return !q.isEmpty();
}

// An open invoice is conferred before it is left. If the conference leaves it in status D, the
// user stays on it and no new row is started.
void TF_Nota_Entrada_Detalhe_Novo::B_NovoClick(QObject* Sender)
{
    db::Query& n = Nota();
    if (aberta(n.fieldByName(QStringLiteral("SITUACAO")).asString())) {
        DBEdit1->setEnabled(true);
        DBEdtCNPJPessoa->setEnabled(true);
        DBEdtCNPJPessoa->setFocus();
        if (Impostos && Impostos->Edit1)
            Impostos->Edit1->setCurrentIndex(-1);
        if (n.fieldByName(QStringLiteral("DATA_BAIXA_DIVERGENCIA")).isNull() && b_conferir_nota->isEnabled()) {
            b_conferir_notaClick(b_conferir_nota);
            // The status is read again because the conference may have changed it since the test
            // at the top.
            if (n.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("D")) {
                if (!editando(n))
                    n.edit();
                return;
            }
            semNovaGravacao();
        }
    }
    ativaDesativaTela(true);
    TF_DetailGrid2::B_NovoClick(Sender);
    // An empty palette drops colours set on the field earlier and lets it inherit them again.
    DBEdit5->setPalette(QPalette());
}

void TF_Nota_Entrada_Detalhe_Novo::FormClose(QObject* Sender, TCloseAction& Action)
{
    db::Query& n = Nota();
    ui::Dialogs& dlg = ui::Dialogs::instance();
    if (n.active()) {
        if (PageControl1->isTabVisible(PageControl1->indexOf(TabInvoice))
            && valor_total_invoice.toDouble() != n.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat()
            && !dlg.question(QStringLiteral(
                "A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?"))) {
            Action = TCloseAction::caNone;
            ui::Abort();
        }
        // When v_AprovacaoTituloPagar is set the question is skipped. On refusal the row goes back
        // into edit mode and the method returns before the inherited close.
        if (!Lista->v_AprovacaoTituloPagar && n.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("D")
            && !dlg.question(QStringLiteral("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"))) {
            Action = TCloseAction::caNone;
            if (!editando(n))
                n.edit();
            return;
        }
    }
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Q_Item_Entrada)
        Q_Item_Entrada->close();
    // A row still being edited is left alone, since closing the dataset would drop what was typed.
    // The key is taken before close() because reopening loses the position.
    if (Action != TCloseAction::caNone && n.active() && !editando(n)) {
        // The list shows what was stored, on the same invoice.
        const QVariant chave = n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
        n.close();
        n.open();
        if (!chave.isNull())
            n.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave);
    }
    // Both refusals above leave before this line, so they do not stop the timer.
    TimerSefaz->stop();
}

// Total = products - discount + freight + expenses + IPI + ICMS ST + services, with null amounts
// counted as zero. For example 1000 - 50 + 30 + 0 + 100 + 20 + 0 gives 1100. The row is put into
// edit mode if needed, so a call can turn a browsed row into an edited one.
void TF_Nota_Entrada_Detalhe_Novo::Valor_Total(QObject*)
{
    if (v_nf_importacao_cat108)
        return;
    db::Query& n = Nota();
    try {
        if (!editando(n))
            n.edit();
        long double total = 0;
        auto soma = [&n, &total](const char* c, int sinal) {
            const db::Field& f = n.fieldByName(QLatin1String(c));
            if (!f.isNull())
                total += sinal * static_cast<long double>(f.asFloat());
        };
        soma("TOTAL_PRODUTOS", 1);
        soma("DESCONTOS", -1);
        for (const char* c : {"FRETE", "DESPESAS_ACESSORIAS", "VALOR_IPI", "SUBSTITUICAO_ICMS", "VALOR_SERVICO"})
            soma(c, 1);
        n.fieldByName(QStringLiteral("VALOR_TOTAL")).setAsFloat(static_cast<double>(total));
    } catch (...) {
        // A failure while summing sets the total to zero instead of reaching the field's event.
        // The inner catch covers a row that cannot be written at all.
        try {
            n.fieldByName(QStringLiteral("VALOR_TOTAL")).setAsFloat(0);
        } catch (...) {
        }
    }
}

// The footer's amounts: each exit recomputes the total as its field asks;
// the products, discount and expenses keep the items' spreading after it.
void TF_Nota_Entrada_Detalhe_Novo::montaTotaisFechamento()
{
    // The cast gives null if the footer has no horizontal layout; the edits are then still created
    // and wired, but not placed.
    auto* rodape = qobject_cast<QHBoxLayout*>(pnBottom->layout());
    auto edicao = [this](const char* nome, const char* campo) {
        auto* e = new ui::DBEdit(pnBottom);
        e->setObjectName(QLatin1String(nome));
        e->setDataSource(Lista->DS_Nota_Entrada);
        e->setDataField(QLatin1String(campo));
        e->setFixedWidth(90);
        return e;
    };
    DBEdit6 = edicao("DBEdit6", "FRETE");
    DBEdit26 = edicao("DBEdit26", "SUBSTITUICAO_ICMS");
    DBEdit29 = edicao("DBEdit29", "VALOR_SERVICO");
    if (rodape) {
        // Starts one place before the total's edit and moves on with each insertion. With the
        // total at index 5, the six widgets take 4 to 9 and the total ends at 11.
        int antes = rodape->indexOf(DBEditValorTotal) - 1;
        for (auto [rotulo, e] : {std::pair{"Frete", DBEdit6}, std::pair{"ICMS ST", DBEdit26},
                                 std::pair{"Valor Serviço", DBEdit29}}) {
            rodape->insertWidget(antes++, new QLabel(QString::fromUtf8(rotulo), pnBottom));
            rodape->insertWidget(antes++, e);
        }
    }
    // Wraps the exit handler already on the field: the total is recomputed first, then the earlier
    // handler runs and sees the new value. Handlers must therefore be assigned before this, as a
    // later assignment would drop the recalculation. With semProdutos false, the total is
    // recomputed only if the products total is above zero.
    auto comTotal = [this](ui::DBEdit* e, bool semProdutos) {
        auto anterior = std::move(e->onExit);
        e->onExit = [this, anterior, semProdutos](QObject* s) {
            db::Query& n = Nota();
            // Tested here because Valor_Total would open the row for editing: just tabbing through
            // a field must not do that.
            if (editando(n) && (semProdutos || n.fieldByName(QStringLiteral("TOTAL_PRODUTOS")).asFloat() > 0))
                Valor_Total(s);
            if (anterior)
                anterior(s);
        };
    };
    comTotal(DBEdit7, false);
    if (Itens) {
        comTotal(Itens->DBEdit8, false);
        comTotal(Itens->DBEdit9, false);
    }
    for (ui::DBEdit* e : {DBEdit6, DBEdit27, DBEdit26, DBEdit29})
        comTotal(e, true);
    DBEditValorTotal->onEnter = [this](QObject* s) { Valor_Total(s); };
}

void TF_Nota_Entrada_Detalhe_Novo::MarcaTodosItens(int Marca)
{
    db::Query& q = *Q_Item_Entrada;
    if (!q.active())
        return;
    q.disableControls();
    const int atual = q.recNo();
    // The destructor restores the state on a normal end and on an exception alike. The position
    // comes back before the controls are enabled, so they refresh on the row the user was on.
    struct Volta {
        TF_Nota_Entrada_Detalhe_Novo& d;
        db::Query& q;
        int atual;
        ~Volta()
        {
            if (atual > 0 && atual <= q.recordCount())
                q.setRecNo(atual);
            q.enableControls();
            d.vSelecao = false;
        }
    } volta{*this, q, atual};
    for (q.first(); !q.eof(); q.next()) {
        q.edit();
        q.fieldByName(QStringLiteral("SELECIONADO")).setAsFloat(Marca);
        // Raised ahead of each post, so it is set whenever a row is stored here; Volta lowers it
        // at the end.
        vSelecao = true;
        q.post();
    }
}

// Origem 1 looks through the purchase orders delivered for the invoice and 0 through sales orders.
// Any other value, or no match, leaves Vencimento empty.
void TF_Nota_Entrada_Detalhe_Novo::VencimentoSugerido(int Origem, QString& Vencimento)
{
    Vencimento.clear();
    db::Query& n = Nota();
    db::Session& s = sessaoDe(n);
    const QDateTime d = n.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime();
    db::Query q(nullptr, &s);
    if (Origem == 1) {
        // Each payment row gives issue date plus DIAS: the 10th of a 31-day month plus 30 days is
        // the 9th of the next. Dates before the issue, or null ones, are dropped. The process's
        // own due date ranks first, so a row due earlier there with 45 days wins over a later one
        // with 30.
        q.setSql(QStringLiteral(
            "SELECT /*PRG #1754*/ X.DATA_VENCIMENTO FROM ("
            "SELECT CAST(:DATA_EMISSAO AS timestamp) + CAST(FP.DIAS AS integer) * INTERVAL '1 day' DATA_VENCIMENTO,"
            "       PC.DATA_VENCIMENTO VENCIMENTO_PROCESSO"
            "  FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE O"
            "  JOIN KORVA_MAT.ORDEM_COMPRA OC ON OC.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA"
            "   AND OC.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA"
            "  JOIN KORVA_MAT.PAGAMENTO_COMPRA PC ON PC.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR"
            "   AND PC.ANO_PROCESSO = OC.ANO_PROCESSO AND PC.NUMERO_PROCESSO = OC.NUMERO_PROCESSO"
            "  JOIN KORVA_MAT.FORMA_PAGAMENTO FP ON FP.CODIGO_FORMA_PAGAMENTO = PC.CODIGO_FORMA_PAGAMENTO"
            " WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) X"
            " WHERE X.DATA_VENCIMENTO >= CAST(:DATA_EMISSAO AS timestamp)"
            " ORDER BY X.VENCIMENTO_PROCESSO, X.DATA_VENCIMENTO LIMIT 1"));
        q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
            .setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
        q.paramByName(QStringLiteral("DATA_EMISSAO")).setValue(d);
        q.open();
        if (!q.isEmpty()) {
            Vencimento = q.field(0).asDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
            return;
        }
        db::Query p(nullptr, &s);
        p.setSql(QStringLiteral("SELECT /*PRG #1754*/ NVL(DIAS_MINIMO_VENCIMENTO, 0) DIAS FROM KORVA_FIN.PARAMETROS"
                                " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
        p.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(n.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
        p.open();
        // Reached when no payment row qualified. A missing parameter row and a null value both
        // count as 0 days, and then no date is suggested.
        const int dias = p.isEmpty() ? 0 : p.field(0).asInteger();
        if (dias > 0)
            Vencimento = d.date().addDays(dias).toString(QStringLiteral("dd/MM/yyyy"));
        return;
    }
    if (Origem == 0) {
        // The order numbers are read from KORVA.CLAUSULA_IN under key 70, so they must be there
        // before the call. The shortest term among all those orders wins: terms of 28 and 56 days
        // beside 14 and 42 give issue date plus 14.
        q.setSql(QStringLiteral(
            "SELECT /*PRG #1754*/ CAST(:DATA_EMISSAO AS timestamp) + CAST(PC.QUANTIDADE_DIAS AS integer)"
            "       * INTERVAL '1 day' DATA_VENCIMENTO"
            "  FROM KORVA_VEN.PEDIDO P"
            "  JOIN KORVA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO"
            "  JOIN KORVA_VEN.PARCELA_CONDICAO PC ON PC.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO"
            " WHERE P.SEQUENCIAL_PEDIDO IN (SELECT C.NUMERO FROM KORVA.CLAUSULA_IN C WHERE C.CHAVE = 70)"
            " ORDER BY PC.QUANTIDADE_DIAS LIMIT 1"));
        q.paramByName(QStringLiteral("DATA_EMISSAO")).setValue(d);
        q.open();
        if (!q.isEmpty())
            Vencimento = q.field(0).asDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    }
}

} // namespace korva
