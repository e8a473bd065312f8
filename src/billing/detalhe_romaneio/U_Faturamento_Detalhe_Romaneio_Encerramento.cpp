// Closing ("&Fechar Romaneio") and reopening ("&Reabrir Romaneio") a load
// list. Each runs in one transaction that first takes the load list's row
// as the invoicing run does, so that neither meets a run half way, and a
// refusal anywhere leaves the database and the screen's rows as they were.
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_Romaneio.h"

#include "billing/detalhe_romaneio/DetalheRomaneioComum.h"
#include "billing/faturamento/U_Faturamento.h"
#include "core/U_KORVA.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Session.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <cmath>
#include <vector>

namespace korva {

using namespace detalhe_romaneio;

namespace {

// Closing and reopening share emUmaTransacao, which locks the load list's row, tells the caller
// whether any of its orders is invoiced, runs the caller's writes and commits. Encerra makes its
// own checks first, then has each item checked inside the transaction and stamps the release date
// and user; Reabre clears these together with the seal and resets the items. A refusal travels as
// the exception of ui::Abort, so it passes through the rollback on its way out.
// travaRomaneioComoLido and gravaItensSobTrava give item writes the same row lock, with a check
// that the row is still as read.
db::Session& sessao() { return *db::Session::defaultSession(); }

// Callers need no return after it: the abort leaves by exception, and inside emUmaTransacao that
// is what sets off the rollback.
[[noreturn]] void erro(const QString& texto)
{
    ui::Dialogs::instance().error(texto);
    ui::Abort();
}

// The load list's row as the action found it (edit state and every value),
// to put back after a refusal.
struct RetratoRomaneio {
    db::DatasetState estado;
    std::vector<QVariant> valores;

    RetratoRomaneio()
    {
        db::Query& r = romaneio();
        estado = r.state();
        for (int i = 0; i < r.fieldCount(); ++i)
            valores.push_back(r.field(i).value());
    }

    void restaura() const
    {
        db::Query& r = romaneio();
        // The order matters: an edit not yet posted is cancelled first, then a posted change still
        // waiting in the cache, and only then are the values typed by the user put back over the
        // row as read.
        if (r.state() == db::DatasetState::Edit)
            r.cancel();
        if (r.updatesPending())
            r.cancelUpdates();
        // Typed values exist only if the row was in edit when the snapshot was taken; in another
        // state the cancelled row is already what is wanted.
        if (estado == db::DatasetState::Edit) {
            r.edit();
            for (int i = 0; i < r.fieldCount() && i < int(valores.size()); ++i)
                if (r.field(i).value() != valores[i])
                    r.field(i).setValue(valores[i]);
        }
    }
};

// Half-even rounding to whole units or hundredths, written as the system
// writes numbers in messages.
QString arredondado(double v, int casas)
{
    // With 0 places the factor is 1, so 2.5 gives 2 and 3.5 gives 4; with 2 places 10.126 becomes
    // 1012.6, then 1013, then 10.13.
    const double f = std::pow(10.0, casas);
    return numeroTexto(std::nearbyint(v * f) / f);
}

} // namespace

void TF_Faturamento_Detalhe_Romaneio::btnEncerrarClick(QObject*)
{
    TF_Faturamento& fat = *F_Faturamento;
    fat.grava_romaneio = true;
    // The caption holds the state: with any text other than the closing one, the click reopens.
    // Changing the caption elsewhere means changing this comparison too, ampersand included.
    if (btnEncerrar->text() != QLatin1String("&Fechar Romaneio")) {
        if (ui::Dialogs::instance().question(QStringLiteral("Deseja reabrir o romaneio? ")))
            Reabre();
    } else {
        if (ui::Dialogs::instance().question(QStringLiteral("Deseja fechar o Romaneio? ")))
            Encerra();
    }
    // Reached after success and after a "no" alike, but not after a refusal, whose exception
    // leaves the method before this point.
    BloqueiaPorLacre(campoRomaneio("NUMERO_LACRE").asString());
    AplicaEdicaoItens();
}

namespace detalhe_romaneio {

// Must run inside a transaction, since the row lock lasts only until that transaction ends. It
// returns with the row held, or aborts if the row changed since it was read or one of its orders
// is already invoiced.
void travaRomaneioComoLido()
{
    db::Session& s = sessao();
    db::Params p;
    p.add(QStringLiteral("romaneio")).setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
    s.exec(QStringLiteral("SELECT /*PRG#4407*/ 1 FROM KORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :romaneio "
                          "FOR UPDATE"),
           p);
    // Old values are compared, not current ones: a seal the user has just typed must not look like
    // a change made by someone else.
    p.add(QStringLiteral("lacre"), db::DataType::String).setValue(campoRomaneio("NUMERO_LACRE").oldValue());
    p.add(QStringLiteral("liberacao"), db::DataType::DateTime)
        .setValue(campoRomaneio("DATA_LIBERACAO_FATURAMENTO").oldValue());
    p.add(QStringLiteral("frete"), db::DataType::DateTime).setValue(campoRomaneio("DATA_FECHAMENTO_FRETE").oldValue());
    // The comparison is a second statement, made once the lock is held, so that it can see what
    // the previous holder committed. IS NOT DISTINCT FROM lets null match null: a list read
    // without a seal still counts 1 if it has none, and 0 if one was set meanwhile.
    const db::Result r = s.exec(QStringLiteral(R"sql(SELECT /*PRG#4407*/ COUNT(*) FROM KORVA_VEN.ROMANEIO R
 WHERE R.SEQUENCIAL_ROMANEIO = :romaneio
   AND R.NUMERO_LACRE IS NOT DISTINCT FROM :lacre::varchar
   AND R.DATA_LIBERACAO_FATURAMENTO IS NOT DISTINCT FROM :liberacao::timestamp
   AND R.DATA_FECHAMENTO_FRETE IS NOT DISTINCT FROM :frete::timestamp
   AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.PEDIDO P
                    WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND P.DATA_FATURAMENTO IS NOT NULL))sql"),
                                p);
    if (r.text(0, 0).toInt() == 0)
        erro(alteradoPorOutroUsuario());
}

void gravaItensSobTrava(const std::function<void()>& grava)
{
    db::Session& s = sessao();
    // Only the call that opened the transaction commits it or rolls it back. When one is already
    // open the writes join it, and the exception passed on leaves the rollback to whoever started
    // it.
    const bool minha = !s.inTransaction();
    if (minha)
        s.startTransaction();
    try {
        travaRomaneioComoLido();
        grava();
        if (minha)
            s.commit();
    } catch (...) {
        if (minha && s.inTransaction())
            s.rollback();
        throw;
    }
}

} // namespace detalhe_romaneio

// Runs the writes of a closing or reopening in one transaction holding the
// load list's row; any refusal or error rolls it all back and puts the
// screen's rows back as read.
static void emUmaTransacao(db::Query& itens,
                           const std::function<void(bool faturado)>& trabalho)
{
    db::Session& s = sessao();
    // Taken before anything is written, because the work changes the load list's fields and moves
    // through the items; the snapshot and the item's key are what bring the screen back to where
    // the user was.
    const RetratoRomaneio retrato;
    const QVariant itemAtual = itens.active() && !itens.isEmpty()
                                   ? itens.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).value()
                                   : QVariant();
    // An open transaction is joined, but unlike in gravaItensSobTrava it is also committed or
    // rolled back here.
    if (!s.inTransaction())
        s.startTransaction();
    try {
        db::Params p;
        p.add(QStringLiteral("romaneio")).setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
        // The row lock of the invoicing run, waiting for a run that holds it.
        s.exec(QStringLiteral("SELECT /*PRG#4407*/ 1 FROM KORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :romaneio "
                              "FOR UPDATE"),
               p);
        // Counted after the lock is obtained, so an invoicing run that was waited for is already
        // reflected in the result.
        const db::Result r = s.exec(QStringLiteral("SELECT /*PRG#4407*/ COUNT(*) FROM KORVA_VEN.PEDIDO "
                                                   "WHERE SEQUENCIAL_ROMANEIO = :romaneio AND DATA_FATURAMENTO IS NOT NULL"),
                                    p);
        trabalho(r.text(0, 0).toInt() > 0);
        s.commit();
        // The cached change is let go only after the database commit; until then it is kept so
        // that a failure can still cancel it.
        romaneio().commitUpdates();
        editaRomaneio();
    } catch (...) {
        // The error may also come after the commit, when no transaction is left to roll back.
        if (s.inTransaction())
            s.rollback();
        // An item left in edit is cancelled before the cache is dropped and the rows are read
        // again. The refresh comes after the rollback, so it shows the stored values, and the
        // locate returns to the item the user was on.
        if (itens.active() && itens.state() == db::DatasetState::Edit)
            itens.cancel();
        if (itens.active()) {
            itens.cancelUpdates();
            itens.refresh();
            if (itemAtual.isValid())
                itens.locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), itemAtual);
        }
        retrato.restaura();
        throw;
    }
}

void TF_Faturamento_Detalhe_Romaneio::Reabre()
{
    db::Query& itens = *Q_Item_Pedido;
    try {
        emUmaTransacao(itens, [&](bool faturado) {
            // Tested inside the transaction, with the row locked, so an invoicing run cannot slip
            // in between this answer and the writes below.
            if (faturado)
                erro(QStringLiteral("Atenção romaneio já faturado! Não é permitido desfazer o encerramento!"));
            editaRomaneio();
            campoRomaneio("DATA_LIBERACAO_FATURAMENTO").clear();
            campoRomaneio("USUARIO_LIBERACAO_FATURAMENTO").clear();
            campoRomaneio("NUMERO_LACRE").clear();
            // An item the user was still editing is posted before the loop moves off it.
            if (itens.state() == db::DatasetState::Edit)
                itens.post();
            for (itens.first(); !itens.eof(); itens.next()) {
                itens.edit();
                // Closing set a cancelled item's quantity to 0 and its label to CANCELADO. For
                // shipping mode B both are undone here: an item ordered as 10 goes from 0 back to
                // 10. Other items keep their label and quantity and only lose the shipped mark.
                if (campo(itens, "CANCELADO").asFloat() == 1 && campo(itens, "MODO_EMBARQUE").asString() == QLatin1String("B")) {
                    campo(itens, "ROTULO").clear();
                    campo(itens, "QUANTIDADE").setValue(campo(itens, "QUANTIDADE_ORIGINAL").value());
                }
                campo(itens, "EXPEDIDO").setAsFloat(0);
                itens.post();
            }
            romaneio().post();
            romaneio().applyUpdates();
        });
    } catch (const db::RowConflict&) {
        // By now emUmaTransacao has rolled back and restored the screen, so only the message is
        // left to give.
        erro(alteradoPorOutroUsuario());
    }
}

// One item's weight and quantity before the closing (the first failing item
// stops it).
void TF_Faturamento_Detalhe_Romaneio::ConfereItemEncerramento()
{
    // Works on the item the dataset stands on; Encerra's loop does the moving. Its writes are part
    // of that transaction, so cancelled items marked earlier are undone if a later item is
    // refused.
    db::Query& itens = *Q_Item_Pedido;
    const bool cancelado = campo(itens, "CANCELADO").asFloat() == 1;
    const QString produto = campo(itens, "CODIGO_PRODUTO").asString() + QStringLiteral(" - ")
                            + campo(itens, "DESCRICAO").asString();
    const double peso = campo(itens, "QUANTIDADE_PESO").asFloat();
    const double quantidade = campo(itens, "QUANTIDADE_EXPEDIDO").asFloat();
    if (peso == 0 && !cancelado)
        erro(QStringLiteral("Atenção! Informe o Peso para o Produto ") + produto);
    if (quantidade == 0 && !cancelado)
        erro(QStringLiteral("Atenção! Informe a Quantidade para o Produto ") + produto);
    if (F_Faturamento->Q_Parametros->fieldByName(QStringLiteral("CONSISTE_EXPED_PESO_LIQUIDO")).asFloat() == 1) {
        const double liquido = campo(itens, "PESO_LIQUIDO").asFloat();
        if (liquido == 0)
            erro(QStringLiteral("Atenção! Informe o Peso Líquido para o Produto ") + produto);
        // The expected count is the weight divided by the net weight of one unit, and a difference
        // of up to 1 is accepted. A weight of 100 at 8 each gives 12.5, so 12 and 13 pass and 14
        // is refused.
        const double prevista = peso / liquido;
        if (std::fabs(quantidade - prevista) > 1)
            erro(QStringLiteral("Atenção! Quantidade x Peso divergente. Pedido: ") + campo(itens, "NUMERO_PEDIDO").asString()
                 + QStringLiteral(", Produto ") + produto + QStringLiteral(". Quantidade Prevista ")
                 + arredondado(prevista + 0.4999, 0) + QStringLiteral(" quantidade informada ")
                 + arredondado(quantidade, 2));
    }
    // A cancelled item may have no weight or quantity; it is labelled and marked as shipped with
    // quantity 0, which Reabre later resets.
    if (cancelado) {
        itens.edit();
        campo(itens, "ROTULO").setAsString(QStringLiteral("CANCELADO"));
        campo(itens, "EXPEDIDO").setAsFloat(1);
        campo(itens, "QUANTIDADE").setAsFloat(0);
        itens.post();
    }
}

void TF_Faturamento_Detalhe_Romaneio::Encerra()
{
    TF_Faturamento& fat = *F_Faturamento;
    // The typed seal reaches the field when the seal edit loses the focus.
    if (ui::activeControl(this) == DBEdit6)
        ui::setActiveControl(this, cxDBTimeEdit1);
    // Also when the focus could not move (the window is not in front).
    romaneio().updateRecord();
    // This and the checks down to the freight one come before the transaction, so a refusal here
    // has no database work to undo. A seal made only of blanks counts as missing.
    if (campoRomaneio("NUMERO_LACRE").asString().trimmed().isEmpty())
        erro(QStringLiteral("Atenção! É necessário informar o número do lacre!"));
    // The carrier and driver are required only when the integration layout is T and the load list
    // has a route; without a route the closing goes on without them.
    if (Q_Parametros->fieldByName(QStringLiteral("LAYOUT_INTEGRACAO")).asString() == QLatin1String("T")
        && !campoRomaneio("POLYLINE_ROTEIRIZADOR").asString().isEmpty()) {
        const auto aviso = [](const QString& t) {
            ui::Dialogs::instance().warning(t);
            ui::Abort();
        };
        if (DBEdit2->text().trimmed().isEmpty())
            aviso(QStringLiteral("Atenção! É Necessário selecionar a Transportadora para a utilização do Monitoramento "
                                 "de Viagens Trafegus!"));
        if (DBEdit8->text().trimmed().isEmpty())
            aviso(QStringLiteral("Atenção! É Necessário selecionar o Motorista para a utilização do Monitoramento de "
                                 "Viagens Trafegus!"));
    }
    vCodigoModalidadeFrete = int(campoRomaneio("CODIGO_MODALIDADE_FRETE").asFloat());
    // The flag starts false on every closing, so an answer from an earlier load list does not
    // linger. With the parameter on, mode 0 sets it, mode 3 leaves it to cobrarFreteCliente, and
    // other modes keep it false.
    fat.frete = false;
    if (fat.Q_Parametros->active()
        && fat.Q_Parametros->fieldByName(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO")).asFloat() == 1) {
        if (vCodigoModalidadeFrete == 0)
            fat.frete = true;
        else if (vCodigoModalidadeFrete == 3)
            fat.frete = fat.cobrarFreteCliente(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
    }
    // Called once the mode and the flag are set, and before the check below, so it also runs when
    // the closing is then refused for want of a freight closing.
    HabilitaBotoesFrete();
    if (fat.grava_romaneio && fat.frete && campoRomaneio("DATA_FECHAMENTO_FRETE").isNull()) {
        ui::Dialogs::instance().warning(
            QStringLiteral("Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!"));
        ui::Abort();
    }
    db::Query& itens = *Q_Item_Pedido;
    try {
        emUmaTransacao(itens, [&](bool) {
            // A pending item edit is posted first so that the checks below read what the user
            // typed.
            if (itens.state() == db::DatasetState::Edit)
                itens.post();
            for (itens.first(); !itens.eof(); itens.next())
                ConfereItemEncerramento();
            // The load list is stamped only after every item has passed, with the server's clock
            // rather than the workstation's. Posting puts the row in the cache and applyUpdates
            // sends it while the lock is still held; a row conflict there rolls the item changes
            // back as well.
            editaRomaneio();
            campoRomaneio("DATA_LIBERACAO_FATURAMENTO").setAsDateTime(DataServidor());
            campoRomaneio("USUARIO_LIBERACAO_FATURAMENTO").setAsString(UsuarioBanco());
            romaneio().post();
            romaneio().applyUpdates();
        });
    } catch (const db::RowConflict&) {
        erro(alteradoPorOutroUsuario());
    }
}

} // namespace korva
