// The centre's "Desfazer Faturamento" of a load list: the database's undo of
// each ticked invoice, the webhook and the retained ICMS-ST control rows the
// invoice used, each invoice in one transaction.
#include "edoc/U_eDoc.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "integrations/api/WebhookFaturamento.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QScopeGuard>
#include <QTabWidget>

namespace korva {

namespace {

// Both arguments are bound as floats, so the casts give the function the numeric types it is
// called with. The undo itself runs inside the database; only its side effects on the control rows
// are handled here.
const QString kSqlDesfazer = QStringLiteral(
    "SELECT /*PRG# 8380*/ korva_ven.pkg_nota_saida__desfazer_faturamento(:seq_romaneio::numeric, "
    ":sequencial_pedido::numeric)");

// The join drops a control row whose inbound item no longer exists, so such a row takes no part in
// the recalculation. The order puts the lowest key first, and that is the row the entry test of
// the recalculation reads.
const QString kSqlControleNota = QStringLiteral(R"sql(SELECT /*PRG# 8381*/ C.ID_CONTROLE_ICMSST_RETIDO,
       C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_MATERIAL
  FROM KORVA_VEN.CONTROLE_ICMSST_RETIDO C
  JOIN KORVA_MAT.ITEM_ENTRADA I
    ON I.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA AND I.CODIGO_MATERIAL = C.CODIGO_MATERIAL
 WHERE C.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida::numeric
 ORDER BY C.ID_CONTROLE_ICMSST_RETIDO)sql");

// The other invoices' rows on the same inbound item, with what the item has
// left once their units are counted; the lowest key is the one kept current.
const QString kSqlOutras = QStringLiteral(R"sql(SELECT /*PRG# 8382*/ C.ID_CONTROLE_ICMSST_RETIDO, I.QUANTIDADE ITEM,
       I.QUANTIDADE - sum(C.UNIDADES_UTILIZADAS) OVER () QUANTIDADE
  FROM KORVA_VEN.CONTROLE_ICMSST_RETIDO C
  JOIN KORVA_MAT.ITEM_ENTRADA I
    ON I.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA AND I.CODIGO_MATERIAL = C.CODIGO_MATERIAL
 WHERE C.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada::numeric
   AND C.CODIGO_MATERIAL = :codigo_material::numeric
   AND C.SEQUENCIAL_NOTA_SAIDA <> :sequencial_nota_saida::numeric
 ORDER BY C.ID_CONTROLE_ICMSST_RETIDO)sql");

// The balance is overwritten, not added to, so running the same recalculation twice stores the
// same figure.
const QString kSqlAtualiza = QStringLiteral(
    "UPDATE /*PRG# 8383*/ KORVA_VEN.CONTROLE_ICMSST_RETIDO SET UNIDADES_DISPONIVEIS = :quantidade "
    "WHERE ID_CONTROLE_ICMSST_RETIDO = :id");

// Works by invoice rather than by control key, so it also takes the rows that the recalculation
// skipped.
const QString kSqlExclui = QStringLiteral(
    "DELETE /*PRG# 8384*/ FROM KORVA_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA");

} // namespace

// Nothing is returned: a refusal reaches the caller only through ui::Abort. One refused row
// refuses the whole selection, and an empty one is refused too. The walk ends with the cursor back
// on the first row.
void TF_eDoc::verificaSelecaoFaturamento(db::Query& selecao)
{
    // The two flags only choose the wording of the warnings; the tests on the rows are the same on
    // each tab.
    const bool mdfe = abaMDFeAtiva();
    const bool cte = !mdfe && abaCTeAtiva();
    int contadas = 0;
    bool recusa = false;
    for (selecao.first(); !selecao.eof(); selecao.next()) {
        ++contadas;
        // A selection may lack some of these columns. A missing one reads as a null value, which
        // becomes 0 or an empty text in the tests below, so its exemption simply does not apply.
        const auto campo = [&selecao](const char* nome) -> QVariant {
            const db::Field* f = selecao.findField(QLatin1String(nome));
            return f ? f->value() : QVariant();
        };
        bool faturado = false;
        const QVariant idNota = campo("ID_NOTA_FISCAL");
        if (!idNota.isNull())
            try {
                // A failed lookup counts as not invoiced, and the row must then pass by one of the
                // other three conditions.
                faturado = BuscaValor(QStringLiteral("KORVA_MAT.NOTA_SAIDA"), QStringLiteral("SEQUENCIAL_PEDIDO_FATURADO"),
                                      QStringLiteral("ID_NOTA_FISCAL"), QString(), idNota)
                               .toDouble() > 0;
            } catch (...) {
                faturado = false;
            }
        const bool terceiro = campo("CTE_IMPORTADO_TERCEIRO").toInt() == 1;
        const bool reentrega = campo("REENTREGA").toString() == QLatin1String("Sim");
        // A row with SITUACAO "A", no invoiced order, CTE_IMPORTADO_TERCEIRO 0 and REENTREGA "Não"
        // is refused. Any one of the four conditions is enough to let it through, such as an
        // invoiced order number above 0.
        if (campo("SITUACAO").toString() != QLatin1String("D") && !faturado && !terceiro && !reentrega)
            recusa = true;
    }
    selecao.first();
    ui::Dialogs& d = ui::Dialogs::instance();
    if (contadas == 0) {
        d.warning(mdfe ? QStringLiteral("Selecione um MDFe para processeguir!")
                       : cte ? QStringLiteral("Selecione um CTe para prosseguir!")
                             : QStringLiteral("Selecione uma nota para prosseguir!"));
        ui::Abort();
    }
    if (recusa) {
        d.warning(mdfe ? QStringLiteral("Somente é permitido Desfazer o faturamento de MDFe´s em digitaçao!")
                       : cte ? QStringLiteral("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!")
                             : QStringLiteral("Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!"));
        ui::Abort();
    }
}

void TF_eDoc::btnDesfazerClick(QObject*)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    verificaSelecaoFaturamento(*selecionarNFe());
    if (!d.question(QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?")))
        return;
    db::Query& lista = *Q_Romaneio;
    const int reentregas = lista.isEmpty() ? 0 : lista.fieldByName(QStringLiteral("QTDE_REENTREGA")).asInteger();
    // With 3 redeliveries in the list and 2 selected the question is asked; with 3 and 3, or with
    // none in the list, it is not.
    if (reentregas > 0 && reentregas != V_QtdeReentradaSelecionado &&
        !d.question(QStringLiteral("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. "
                                   "Deseja continuar?")))
        return;
    habilitarBotoes(false, false);
    // Runs on a normal end and on an exception alike, so a failed undo does not leave the buttons
    // disabled.
    const auto religa = qScopeGuard([this] {
        habilitarBotoes(true, false);
        marcarSelecionados(*selecionarNFe());
    });
    db::Session& s = *db::Session::defaultSession();
    // Each ticked row commits before the next begins. If the third fails, the first two stay
    // undone in the database and the rows after it are not tried.
    for (lista.first(); !lista.eof(); lista.next()) {
        if (lista.fieldByName(QStringLiteral("SEL")).asInteger() != 1)
            continue;
        try {
            if (!s.inTransaction())
                s.startTransaction();
            const QString romaneio = lista.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asString();
            EnviaWebhookFaturamento(romaneio, QStringLiteral("D"));
            db::Params p;
            p.add(QStringLiteral("seq_romaneio")).setAsFloat(lista.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat());
            p.add(QStringLiteral("sequencial_pedido")).setAsFloat(lista.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat());
            s.exec(kSqlDesfazer, p);
            if (lista.fieldByName(QStringLiteral("REENTREGA")).asString() == QStringLiteral("Não")) {
                // Reopened for each row, so the emptiness test does not rest on what an earlier
                // invoice left in the dataset.
                Q_VerificaControle->close();
                Q_VerificaControle->open();
                if (!Q_VerificaControle->isEmpty()) {
                    const QString nota = lista.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asString();
                    // The recalculation must come first: it finds the inbound items through the
                    // very control rows that the next call deletes.
                    recalcularControleICMSSTRetido(nota);
                    excluirControleICMSSTRetido(nota.toDouble());
                }
            }
            if (s.inTransaction())
                s.commit();
        } catch (...) {
            // The rethrow ends the loop and skips the closing message, after the current invoice
            // alone is rolled back.
            if (s.inTransaction())
                s.rollback();
            throw;
        }
    }
    d.information(QStringLiteral("Processamento Concluído!"));
}

// Gives the units of the leaving invoice back to the inbound item. With an item of 100, this
// invoice using 30 and two others using 20 and 10, the balance becomes 100 - 30 = 70 and goes to
// the lowest key of the other two.
void TF_eDoc::recalcularControleICMSSTRetido(const QString& sequencial_nota_saida)
{
    db::Query controle;
    controle.setSql(kSqlControleNota);
    controle.paramByName(QStringLiteral("sequencial_nota_saida")).setAsString(sequencial_nota_saida);
    controle.open();
    if (controle.isEmpty() || controle.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat() <= 0)
        return;
    db::Session& s = *db::Session::defaultSession();
    for (; !controle.eof(); controle.next()) {
        db::Query outras;
        outras.setSql(kSqlOutras);
        outras.paramByName(QStringLiteral("sequencial_nota_entrada"))
            .setAsString(controle.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asString());
        outras.paramByName(QStringLiteral("codigo_material"))
            .setAsString(controle.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asString());
        outras.paramByName(QStringLiteral("sequencial_nota_saida")).setAsString(sequencial_nota_saida);
        outras.open();
        // No other invoice uses the item, so there is no row left to carry a balance.
        if (outras.isEmpty())
            continue;
        // The window sum covers the whole result, so each row holds the same remainder and reading
        // the first is enough.
        const double restante = outras.fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
        if (restante <= 0)
            continue;
        // Inside the invoice's transaction: its undo commits or rolls back whole.
        db::Params p;
        p.add(QStringLiteral("quantidade")).setAsFloat(restante);
        p.add(QStringLiteral("id")).setAsFloat(outras.fieldByName(QStringLiteral("ID_CONTROLE_ICMSST_RETIDO")).asFloat());
        s.exec(kSqlAtualiza, p);
    }
}

// Opens no transaction of its own; the caller's covers it, together with the undo and the
// recalculation.
void TF_eDoc::excluirControleICMSSTRetido(double sequencial_nota_saida)
{
    db::Params p;
    p.add(QStringLiteral("P_NOTA_SAIDA")).setAsFloat(sequencial_nota_saida);
    db::Session::defaultSession()->exec(kSqlExclui, p);
}

} // namespace korva
