/*
 * Guards a settlement against other sessions in three steps that build on each other. The titles
 * are first locked together; on refusal they are tried singly to name the one that is held. Under
 * the lock, one query checks that all of them still exist and are open, and another compares their
 * open value with the one kept in work_recebimento. The work rows must therefore be written before
 * the call. Each refusal shows a message and throws ui::SilentAbort.
 */
#include "finance/titulo_receber/liquidacao/TravaTitulos.h"

#include "db/DbError.h"
#include "db/Params.h"
#include "db/Session.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QStringList>

#include <algorithm>

namespace korva {

namespace {

const QString kEmUso = QStringLiteral("O título %1 está sendo liquidado por outro usuário.");
const QString kLiquidado = QStringLiteral("Título receber inexistente nesta empresa ou já liquidado !");
const QString kAlterado =
    QStringLiteral("O título %1 foi alterado por outro usuário depois de listado. Atualize a lista.");
// PostgreSQL's SQLSTATE for a lock that NOWAIT could not get. Other errors are passed on
// unchanged.
const QString kLockNotAvailable = QStringLiteral("55P03");

// Builds a PostgreSQL array literal, such as {12,845}. The 'f' format with no decimals keeps large
// keys whole: by default 1234567 would come out as 1.23457e+06.
QString lista(const QList<double>& titulos)
{
    QStringList l;
    for (double t : titulos)
        l << QString::number(t, 'f', 0);
    return u'{' + l.join(u',') + u'}';
}

// Locks the rows in key order and fails at once if one is held. A key without a row raises no
// error here; the count in TravaTitulosLiquidacao catches it.
void trava(db::Session& s, const QList<double>& titulos)
{
    db::Params p;
    p.add(QStringLiteral("titulos")).setAsString(lista(titulos));
    s.exec(QStringLiteral("SELECT t.sequencial_titulo_receber FROM korva_fin.titulo_receber t"
                          " WHERE t.sequencial_titulo_receber = ANY (:titulos::numeric[])"
                          " ORDER BY t.sequencial_titulo_receber FOR UPDATE NOWAIT"),
           p);
}

// A plain read is not blocked by another session's row lock, so the number can be fetched for a
// held title. Without a row the key itself is shown.
QString numero(db::Session& s, double titulo)
{
    db::Params p;
    p.add(QStringLiteral("titulo")).setAsFloat(titulo);
    db::Result r = s.exec(QStringLiteral("SELECT numero_titulo FROM korva_fin.titulo_receber"
                                         " WHERE sequencial_titulo_receber = :titulo"),
                          p);
    return r.rows() ? r.text(0, 0) : QString::number(titulo, 'f', 0);
}

} // namespace

void TravaTitulosLiquidacao(db::Session& s, QList<double> titulos)
{
    std::sort(titulos.begin(), titulos.end());
    // std::unique drops only neighbouring duplicates, hence the sort first: 30, 12, 30 becomes 12,
    // 30. The count below relies on distinct keys, as a repeated one would make quantos larger
    // than the rows found.
    titulos.erase(std::unique(titulos.begin(), titulos.end()), titulos.end());
    if (titulos.isEmpty())
        return;
    try {
        // A failed statement blocks a PostgreSQL transaction until it is rolled back to a
        // savepoint; without one the queries in the handler would fail as well.
        s.savepointCall([&] { trava(s, titulos); });
    } catch (const db::DbError& e) {
        if (e.sqlState() != kLockNotAvailable)
            throw;
        // Only on refusal: which title is held, one at a time.
        QString preso = numero(s, titulos.first());
        // The other session may let go between the two attempts, so this loop can end without a
        // refusal. The first title, already in preso, is then the one named, and the settlement is
        // still refused.
        for (double t : titulos) {
            try {
                s.savepointCall([&] { trava(s, {t}); });
            } catch (const db::DbError& e2) {
                if (e2.sqlState() != kLockNotAvailable)
                    throw;
                preso = numero(s, t);
                break;
            }
        }
        ui::Dialogs::instance().error(kEmUso.arg(preso));
        throw ui::SilentAbort();
    }
    // Runs after the locks are held, so the state read here can't be changed by another session's
    // update of those rows before the caller writes.
    db::Params p;
    p.add(QStringLiteral("titulos")).setAsString(lista(titulos));
    p.add(QStringLiteral("quantos")).setAsInteger(int(titulos.size()));
    db::Result r = s.exec(
        QStringLiteral("SELECT count(*) FILTER (WHERE t.data_baixa IS NULL"
                       "   AND korva_fin.pkg_titulo_receber__valor_aberto(t.sequencial_titulo_receber,"
                       "         '9999-12-31'::timestamp) > 0) = :quantos::int"
                       "  FROM korva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = ANY (:titulos::numeric[])"),
        p);
    // PostgreSQL returns a boolean as the text t or f. A title that is missing, has a data_baixa
    // or has nothing open lowers the count and gives f.
    if (r.text(0, 0) != QLatin1String("t")) {
        ui::Dialogs::instance().error(kLiquidado);
        throw ui::SilentAbort();
    }
    // The work rows carry the open value the list showed; another session's
    // receipt since then would be settled over again.
    db::Result alterado = s.exec(
        QStringLiteral("SELECT t.numero_titulo FROM korva_fin.titulo_receber t"
                       " WHERE t.sequencial_titulo_receber = ANY (:titulos::numeric[])"
                       "   AND EXISTS (SELECT 1 FROM work_recebimento w"
                       "                WHERE w.sequencial_titulo_receber = t.sequencial_titulo_receber"
                       "                  AND w.valor_aberto IS DISTINCT FROM korva_fin.pkg_titulo_receber__valor_aberto("
                       "                        t.sequencial_titulo_receber, '9999-12-31'::timestamp))"
                       " ORDER BY t.sequencial_titulo_receber LIMIT 1"),
        p);
    // Catches what the count lets through: listed with 100.00 open, 40.00 received elsewhere
    // since, 60.00 left is still above zero but differs from the work row. IS DISTINCT FROM also
    // counts a null on one side as a difference. A title without a work row is not compared.
    if (alterado.rows()) {
        ui::Dialogs::instance().error(kAlterado.arg(alterado.text(0, 0)));
        throw ui::SilentAbort();
    }
}

} // namespace korva
