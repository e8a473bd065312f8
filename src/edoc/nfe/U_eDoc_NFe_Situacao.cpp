/*
 * Moves an NF-e between states in korva_nfe.nota_fiscal and stores the protocol, dates and XML
 * that go with them. The functions that commit by themselves hand a lambda to comCommit, which
 * runs it on the default session, commits, and turns a failure into a rollback and an exception
 * with the caller's message. gravarNFeCancelada, validarRegraTransportadora and gravarArquivoNFe
 * bypass it and work in whatever transaction the caller holds. The SQL texts here bind the
 * document as :id_nota, the name idNota gives its parameter.
 */
#include "edoc/nfe/U_eDoc_NFe_Situacao.h"

#include "core/Excecao.h"
#include "db/Params.h"
#include "db/Session.h"
#include "edoc/U_eDoc_Manager.h"

#include <functional>

namespace korva {

namespace {

// Has no test on the present state, so unlike kReserva it moves the document to 'P' from wherever
// it stands.
const QString kProcessamento = QStringLiteral(
    "UPDATE /*PRG# 8170*/ korva_nfe.nota_fiscal SET situacao = 'P', usuario_transmissao = upper(session_user) "
    "WHERE id_nota_fiscal = :id_nota");
// Under the row's lock a second sender waits here and then finds the
// document no longer in typing.
const QString kReserva = QStringLiteral(
    "UPDATE /*PRG# 8171*/ korva_nfe.nota_fiscal SET situacao = 'P', usuario_transmissao = upper(session_user) "
    "WHERE id_nota_fiscal = :id_nota AND situacao = 'D'");
// The date arrives as day-first text, for example '05/03/2024 14:07:09' for 5 March.
const QString kAutorizada = QStringLiteral(
    "UPDATE /*PRG# 8172*/ korva_nfe.nota_fiscal SET situacao = 'A', "
    "data_autorizacao = TO_DATE(:data_autorizacao, 'dd/MM/YYYY HH24:MI:ss'), protocolo = :numero_protocolo "
    "WHERE id_nota_fiscal = :id_nota");
// The authorised NF-e's invoice counts as printed: its load list's
// "Notas Autorizadas" and the state "Autorizados" read it.
const QString kNotaSaidaImpressa = QStringLiteral(
    "UPDATE /*PRG# 8172*/ korva_mat.nota_saida SET situacao = 'I' "
    "WHERE id_nota_fiscal = :id_nota AND (situacao IS NULL OR situacao = 'G')");
// A consultation without a date keeps the one the database's cancellation wrote.
const QString kCancelada = QStringLiteral(
    "UPDATE /*PRG# 8173*/ korva_nfe.nota_fiscal SET situacao = 'C', protocolo_cancelamento = :protocolo, "
    "xml_cancelamento = :xml, data_cancelamento = COALESCE(TO_DATE(NULLIF(:data_cancelamento, ''), "
    "'dd/MM/YYYY HH24:MI:ss'), data_cancelamento) "
    "WHERE id_nota_fiscal = :id_nota AND chave_acesso = :chave");
// Only the state changes; protocol and authorisation date keep their values.
const QString kImpressa =
    QStringLiteral("UPDATE /*PRG# 8183*/ korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = :id_nota");
const QString kArquivo =
    QStringLiteral("UPDATE /*PRG# 8174*/ korva_nfe.nota_fiscal SET arquivo_nfe = :xml WHERE id_nota_fiscal = :id_nota");

db::Params idNota(double id)
{
    db::Params p;
    p.add(QStringLiteral("id_nota")).setAsFloat(id);
    return p;
}

// Runs the statement and commits it by itself; the failure's text follows
// the setter's message.
db::Result comCommit(const QString& mensagem, const std::function<db::Result(db::Session&)>& trabalho)
{
    db::Session* s = db::Session::defaultSession();
    try {
        db::Result r = trabalho(*s);
        // The commit covers everything pending on the default session, so work the caller left
        // open before the setter is made permanent too.
        if (s->inTransaction())
            s->commit();
        return r;
    } catch (const std::exception& e) {
        // Rolled back before the throw, so the caller gets a session free of the failed
        // transaction; its own earlier uncommitted work goes with it.
        if (s->inTransaction())
            s->rollback();
        throw Exception(mensagem + QString::fromUtf8(e.what()));
    }
}

} // namespace

void setarSituacaoNFeProcessamento(double id)
{
    comCommit(QStringLiteral("Problemas ao setar a NFe em processamento\r"),
              [&](db::Session& s) { return s.exec(kProcessamento, idNota(id)); });
}

bool reservarNFeProcessamento(double id)
{
    const db::Result r = comCommit(QStringLiteral("Problemas ao setar a NFe em processamento\r"),
                                   [&](db::Session& s) { return s.exec(kReserva, idNota(id)); });
    // The update's row count is the answer: 1 when this call moved 'D' to 'P', 0 when the state
    // test matched nothing, which an unknown id gives as well.
    return r.affected() > 0;
}

void setarSituacaoNotaImpressa(double id)
{
    comCommit(QStringLiteral("Problemas ao setar a situação da Nota para Impressa! \r"),
              [&](db::Session& s) { return s.exec(kImpressa, idNota(id)); });
}

void setarSituacaoNFeAutorizada(const TRetornoManager& retorno)
{
    if (retorno.situacao != QLatin1String("A"))
        return;
    comCommit(QStringLiteral("Problemas ao setar a NFe para Autorizada\r"), [&](db::Session& s) {
        db::Params p = idNota(retorno.id_documento);
        p.add(QStringLiteral("data_autorizacao")).setAsString(retorno.dataAutorizacao.trimmed());
        p.add(QStringLiteral("numero_protocolo")).setAsString(retorno.protocolo.trimmed());
        db::Result r = s.exec(kAutorizada, p);
        // Runs before comCommit's commit, so the authorisation and the invoice state are kept
        // together or not at all. Finding no invoice in null or 'G' is no error, and the returned
        // count is that of the first update.
        s.exec(kNotaSaidaImpressa, idNota(retorno.id_documento));
        return r;
    });
}

void setarSituacaoNFeDenegada(double id)
{
    comCommit(QStringLiteral("Problemas ao setar a situação da NFe para Denegada!\r"), [&](db::Session& s) {
        s.call(QStringLiteral("korva_nfe.pkg_nota_fiscal__denegar_nfe_facade"), {id});
        // The procedure has no rows to hand back; the empty result only satisfies the type
        // comCommit expects.
        return db::Result();
    });
}

void gravarNFeCancelada(const QString& chave, const QString& protocolo, const QString& data, double id,
                        const QString& xml)
{
    db::Session& s = *db::Session::defaultSession();
    db::Params p = idNota(id);
    p.add(QStringLiteral("chave")).setAsString(chave);
    p.add(QStringLiteral("protocolo")).setAsString(protocolo.trimmed());
    p.add(QStringLiteral("data_cancelamento")).setAsString(data.trimmed());
    p.add(QStringLiteral("xml")).setAsString(xml);
    // Stands outside the try: when switching on fails, there is nothing to switch off.
    s.call(QStringLiteral("korva.pkg_rpl__enable_replication_mode"));
    try {
        s.exec(kCancelada, p);
    } catch (...) {
        // Off again before the failure goes on; an aborted transaction
        // takes the setting back with its rollback.
        if (!s.transactionAborted())
            s.call(QStringLiteral("korva.pkg_rpl__disable_replication_mode"));
        // Rethrown unchanged, so the caller sees the database's own error and decides on the
        // rollback.
        throw;
    }
    s.call(QStringLiteral("korva.pkg_rpl__disable_replication_mode"));
}

void validarRegraTransportadora(double id)
{
    try {
        db::Session::defaultSession()->call(QStringLiteral("korva_nfe.pkg_nota_fiscal__validaregratransportadora"), {id});
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Problemas na Validação\r") + QString::fromUtf8(e.what()));
    }
}

void setarFormaEmissaoNFe(int id_nota, int forma_emissao, const QString& justificativa)
{
    comCommit(QStringLiteral("Problemas ao setar a forma de Emissão para Contingência! "), [&](db::Session& s) {
        // An empty justification is passed as SQL null instead of an empty text.
        s.call(QStringLiteral("korva_nfe.pkg_nota_fiscal__setarformaemissao"),
               {id_nota, forma_emissao, justificativa.isEmpty() ? QVariant() : QVariant(justificativa)});
        return db::Result();
    });
}

void gravarArquivoNFe(double id, const QString& xml)
{
    db::Params p = idNota(id);
    p.add(QStringLiteral("xml")).setAsString(xml);
    db::Session::defaultSession()->exec(kArquivo, p);
}

} // namespace korva
