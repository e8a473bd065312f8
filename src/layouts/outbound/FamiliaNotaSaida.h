#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace korva {

class TF_Nota_Faturada;
class TRDprint;
namespace db {
class Query;
class Session;
} // namespace db

// What the outbound invoice layouts share: the numbering from the sequence
// table, the printed form number, the tax-number masks, the body-text wrap
// and the error guard of a print run.
namespace familia_nota_saida {

// Takes the exclusive lock on the sequence table. The server takes a table
// lock only inside a transaction, so this opens one; the write-back's commit
// ends it and releases the lock. programa is the layout's program comment
// ("/*PRG#7926*/"), empty for none.
void TravaSequencia(db::Session& sessao, const QString& programa = QString());
// The sequence table's highest number for the company plus one. A company
// without a row there is refused with a message naming it: numbering it from
// 0 would print every invoice of the run with one number.
double ProximaNota(double empresa, const QString& programa = QString());
// Form numbers never end in six zeros: such a number moves on by one.
double PulaSeisZeros(double numero);
// The number as the form prints it: its last six digits, or six digits with
// leading zeros.
QString NumeroImpresso(double numero);
// A company's tax number in 99.999.999/9999-99 (taken by position).
QString MascaraCNPJ(const QString& texto);
// A person's tax number in 999.999.999-99 (taken by position).
QString MascaraCPF(const QString& texto);
// Lines of at most largura characters, broken at blanks and tabs (the run
// at a break goes; those inside a line stay as written); a word longer than
// a line stays whole on its own line.
QStringList QuebraTexto(const QString& texto, int largura);

// The print run's printer can take the job, asked before any invoice is
// numbered or marked: a job that can reach no printer would otherwise leave
// invoices printed that never reached paper. A refusal discards the open job
// and passes the error on.
void VerificaImpressora(TRDprint& rd);
// Runs a print run's work; on any error rolls back the open transaction
// (releasing the sequence lock), closes the job so the pages composed so far
// go out, and passes the error on.
void ComGuarda(db::Session& sessao, TRDprint& rd, const std::function<void()>& trabalho);

// The form's invoice query on its designed text, narrowed to the invoices
// under selection key 0 and ordered by number; not yet opened.
db::Query& NotasSelecionadas(TF_Nota_Faturada& f);

} // namespace familia_nota_saida
} // namespace korva
