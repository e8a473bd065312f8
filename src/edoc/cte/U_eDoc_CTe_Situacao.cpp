/*
 * Stores a CT-e's situation and the data that goes with it: P processing, A authorised, G denied,
 * D typing, C cancelled. The setters hand their SQL to bloco, which commits it or rolls it back
 * and throws an Exception that starts with the setter's message. Denial and the cancellation with
 * XML also switch replication mode on around their update. They all work on the default session,
 * so an open transaction there is shared.
 */
#include "edoc/cte/U_eDoc_CTe_Situacao.h"

#include "core/Excecao.h"
#include "db/Params.h"
#include "db/Session.h"
#include "edoc/U_eDoc_Manager.h"

#include <functional>

namespace korva {

namespace {

// Sets 'P' whatever the current situation is, unlike kReserva, which demands 'D'.
const QString kProcessamento = QStringLiteral(
    "UPDATE /*PRG# 8320*/ korva_fis.cte SET situacao = 'P', usuario_transmissao = trim(upper(session_user)) "
    "WHERE id_cte = :id_cte");
// Under the row's lock a second sender waits here and then finds the CT-e no
// longer in typing.
const QString kReserva = QStringLiteral(
    "UPDATE /*PRG# 8321*/ korva_fis.cte SET situacao = 'P', usuario_transmissao = trim(upper(session_user)) "
    "WHERE id_cte = :id_cte AND situacao = 'D'");
const QString kAutorizado = QStringLiteral(
    "UPDATE /*PRG# 8322*/ korva_fis.cte SET situacao = 'A', "
    "data_autorizacao = TO_DATE(:data_autorizacao, 'dd/MM/YYYY HH24:MI:ss'), numero_protocolo = :numero_protocolo "
    "WHERE id_cte = :id_cte");
const QString kDenegado =
    QStringLiteral("UPDATE /*PRG# 8323*/ korva_fis.cte SET situacao = 'G' WHERE id_cte = :id_cte");
// The emission form returns to 1 in the same statement, so a contingency form does not outlive the
// failed sending.
const QString kDigitacao = QStringLiteral(
    "UPDATE /*PRG# 8324*/ korva_fis.cte SET situacao = 'D', forma_emissao = 1 WHERE id_cte = :id_cte");
// A consultation without the date keeps the one the cancellation stored.
const QString kCancelado = QStringLiteral(
    "UPDATE /*PRG# 8325*/ korva_fis.cte SET situacao = 'C', xml_cancelamento = :xml, "
    "data_cancelamento = coalesce(TO_DATE(NULLIF(:data_cancelamento, ''), 'dd/MM/YYYY HH24:MI:ss'), data_cancelamento) "
    "WHERE id_cte = :id_cte");
// The key takes the form in its emission digit, or the authority refuses it (502).
const QString kFormaEmissao = QStringLiteral(
    "SELECT /*PRG# 8326*/ korva_fis.pkg_cte__setar_forma_emissao(:id_cte, :forma::integer, :justificativa::varchar)");
const QString kArquivo =
    QStringLiteral("UPDATE /*PRG# 8327*/ korva_fis.cte SET arquivo_cte = :xml WHERE id_cte = :id_cte");
// Complements kCancelado: this one stores protocol, reason and user, the other the XML and date.
// Either leaves the CT-e in 'C'.
const QString kRetornoCancelamento = QStringLiteral(
    "UPDATE /*PRG# 8328*/ korva_fis.cte SET numero_protocolo_cancelamento = :protocolo, "
    "justificativa_cancelamento = :justificativa, usuario_cancelamento = trim(upper(session_user)), situacao = 'C' "
    "WHERE id_cte = :id_cte");

db::Params idCte(double id)
{
    db::Params p;
    p.add(QStringLiteral("id_cte")).setAsFloat(id);
    return p;
}

// The work in one transaction of its own, committed; the failure's text
// follows the setter's message.
db::Result bloco(const QString& mensagem, const std::function<db::Result(db::Session&)>& trabalho)
{
    db::Session* s = db::Session::defaultSession();
    try {
        // A transaction already open is joined instead of started again. The commit or rollback
        // below then ends it, including what the caller did in it earlier.
        const bool proprio = !s->inTransaction();
        if (proprio)
            s->startTransaction();
        db::Result r = trabalho(*s);
        s->commit();
        return r;
    } catch (const std::exception& e) {
        // comReplicacao may already have rolled back before passing the exception on, hence the
        // test.
        if (s->inTransaction())
            s->rollback();
        throw Exception(mensagem + QString::fromUtf8(e.what()));
    }
}

// Replication mode on for the work and off again on every path.
void comReplicacao(db::Session& s, const std::function<void()>& trabalho)
{
    s.call(QStringLiteral("korva.pkg_rpl__enable_replication_mode"));
    try {
        trabalho();
    } catch (...) {
        // After a failed statement PostgreSQL refuses further ones until the rollback, so without
        // it the call that switches replication mode off would fail too.
        if (s.inTransaction())
            s.rollback();
        s.call(QStringLiteral("korva.pkg_rpl__disable_replication_mode"));
        throw;
    }
    s.call(QStringLiteral("korva.pkg_rpl__disable_replication_mode"));
}

// The database's cancellation of a denied or cancelled CT-e, dated by the server.
void cancelarNoBanco(db::Session& s, double id, const QString& situacao)
{
    db::Params p = idCte(id);
    p.add(QStringLiteral("situacao")).setAsString(situacao);
    s.exec(QStringLiteral("SELECT /*PRG# 8329*/ korva_fis.pkg_cte__cancelar_cte(:id_cte, korva.sysdate(), "
                          ":situacao::varchar)"),
           p);
}

} // namespace

void setarSituacaoCTeProcessamento(double id)
{
    bloco(QStringLiteral("Problemas ao setar a CTe em processamento\r"),
          [&](db::Session& s) { return s.exec(kProcessamento, idCte(id)); });
}

// Claims the CT-e for one sender. Of two simultaneous calls the first changes one row and gets
// true; the second finds 'P', changes none and gets false. A database failure throws, so false
// means only that the CT-e was not in typing.
bool reservarCTeProcessamento(double id)
{
    const db::Result r = bloco(QStringLiteral("Problemas ao setar a CTe em processamento\r"),
                               [&](db::Session& s) { return s.exec(kReserva, idCte(id)); });
    return r.affected() > 0;
}

void setarSituacaoCTeAutorizado(const TRetornoManager& retorno)
{
    // Replies with another situation are ignored without an error, so the caller may pass any
    // reply.
    if (retorno.situacao != QLatin1String("A"))
        return;
    bloco(QStringLiteral("Problemas ao setar a CTe para Autorizada\r"), [&](db::Session& s) {
        db::Params p = idCte(retorno.id_documento);
        p.add(QStringLiteral("data_autorizacao")).setAsString(retorno.dataAutorizacao.trimmed());
        p.add(QStringLiteral("numero_protocolo")).setAsString(retorno.protocolo.trimmed());
        return s.exec(kAutorizado, p);
    });
}

void setarSituacaoCTeDenegado(double id)
{
    bloco(QStringLiteral("Problemas ao setar a CTe Denegado\r"), [&](db::Session& s) {
        // The update and the cancellation procedure share one transaction, so neither remains
        // without the other. Replication mode is already off again when the procedure runs.
        comReplicacao(s, [&] { s.exec(kDenegado, idCte(id)); });
        cancelarNoBanco(s, id, QStringLiteral("G"));
        return db::Result();
    });
}

void setarSituacaoCTeDigitacao(double id)
{
    bloco(QStringLiteral("Problemas ao setar a CTe em digitação\r"),
          [&](db::Session& s) { return s.exec(kDigitacao, idCte(id)); });
}

// Stores the cancellation XML and, when data is not blank, its date. executarPacote decides
// whether the database's own cancellation also runs, after the update and in the same transaction.
void gravarCTeCancelado(double id, const QString& xml, const QString& data, bool executarPacote)
{
    bloco(QStringLiteral("Problemas ao setar a CTe Cancelado\r"), [&](db::Session& s) {
        db::Params p = idCte(id);
        p.add(QStringLiteral("xml")).setAsString(xml);
        // Trimming turns a date of blanks into an empty text, which the SQL's NULLIF needs in
        // order to keep the stored date.
        p.add(QStringLiteral("data_cancelamento")).setAsString(data.trimmed());
        comReplicacao(s, [&] { s.exec(kCancelado, p); });
        if (executarPacote)
            cancelarNoBanco(s, id, QStringLiteral("C"));
        return db::Result();
    });
}

void gravarFormaEmissaoCTe(double id, int forma, const QString& justificativa)
{
    bloco(QStringLiteral("Problemas ao setar a forma de Emissão do CTe! "), [&](db::Session& s) {
        db::Params p = idCte(id);
        p.add(QStringLiteral("forma")).setAsInteger(forma);
        p.add(QStringLiteral("justificativa")).setAsString(justificativa);
        return s.exec(kFormaEmissao, p);
    });
}

void gravarXmlArquivoCTe(double id, const QString& xml)
{
    bloco(QStringLiteral("Problemas ao setar o XML no CTe!\r"), [&](db::Session& s) {
        db::Params p = idCte(id);
        p.add(QStringLiteral("xml")).setAsString(xml);
        return s.exec(kArquivo, p);
    });
}

// Records the reply to a cancellation request; the date and XML are left as they are.
void gravarRetornoCancelamentoCTe(double id, const QString& protocolo, const QString& justificativa)
{
    bloco(QStringLiteral("Problemas ao setar a CTe Cancelado\r"), [&](db::Session& s) {
        db::Params p = idCte(id);
        p.add(QStringLiteral("protocolo")).setAsString(protocolo.trimmed());
        p.add(QStringLiteral("justificativa")).setAsString(justificativa);
        return s.exec(kRetornoCancelamento, p);
    });
}

} // namespace korva
