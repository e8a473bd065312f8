// "Averbar Seguro" and the endorsement after each send, resolve and
// cancellation of CT-e: which CT-e go, how the answer is read, what is written.
#include "edoc/cte/U_eDoc_CTe_Averbacao.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QPushButton>

#include <stdexcept>

namespace korva {

namespace {

// The slot lives inside the function, so it is built on the first call, whatever the order in
// which other static objects start. It begins empty, and an empty std::function tests false, which
// is how EnviarAverbacaoCTe knows to use semServico.
TEnviarAverbacaoCTe& servico()
{
    static TEnviarAverbacaoCTe s;
    return s;
}

// Before the module's start has installed shipping's call (the centre's own
// tests): without a web-service insurer the answer says which case it is; a
// web-service insurer's CT-e is an error, never a silent skip.
void semServico(int, TXMLAverbacao& resposta, double idCte)
{
    db::Query q;
    q.setSql(QStringLiteral("SELECT /*PRG# 8395*/ count(sg.id_seguradora) N, "
                            "coalesce(max(sg.utiliza_web_service), 0) WS "
                            "FROM korva_fis.cte_seguro s JOIN korva_fis.seguradora sg "
                            "ON sg.id_seguradora = s.id_seguradora WHERE s.id_cte = :id_cte"));
    q.paramByName(QStringLiteral("id_cte")).setAsFloat(idCte);
    q.open();
    // The answer is reset first, and its default kind is trAverbado, so a path that sets no kind
    // would read as a success.
    resposta = TXMLAverbacao();
    // An aggregate without GROUP BY gives one row even for a CT-e with no insurance, so both
    // fields can be read untested. Two insurers with flags 0 and 1 give N = 2 and WS = 1, which
    // raises: one web-service insurer is enough.
    if (q.fieldByName(QStringLiteral("N")).asInteger() == 0)
        resposta.tipoRetorno = TTipoRetorno::trNaoPossuiSeguradora;
    else if (q.fieldByName(QStringLiteral("WS")).asInteger() != 1)
        resposta.tipoRetorno = TTipoRetorno::trNaoUtilizaWebService;
    else
        throw std::runtime_error("O serviço de averbação do seguro não foi instalado no início do módulo.");
}

// Cancelled CT-e whose endorsement is still 'P' and already has an answer stored. DISTINCT ON
// keeps one row per CT-e and needs ID_CTE first in the ORDER BY. The day limit is the insurer's
// own: with NUMERO_DIA_ENVIO = 2 a CT-e issued two days ago still goes, one issued three days ago
// does not, and a null limit leaves the row out.
const QString kSqlPendentes = QStringLiteral(R"sql(SELECT /*PRG# 8396*/ DISTINCT ON (S.ID_CTE) S.ID_CTE
  FROM KORVA_FIS.CTE C
  JOIN KORVA_FIS.CTE_SEGURO S ON S.ID_CTE = C.ID_CTE
  JOIN KORVA_FIS.SEGURADORA SG ON SG.ID_SEGURADORA = S.ID_SEGURADORA
 WHERE C.SITUACAO = 'C'
   AND S.RESPONSAVEL_SEGURO = 4
   AND S.SITUACAO_AVERBACAO = 'P'
   AND S.XML_RETORNO_AVERBACAO IS NOT NULL
   AND SG.BO_ENVIAR_AVERBACAO_PENDENTE = 1
   AND abs(C.DATA_EMISSAO::date - korva.sysdate()::date) <= SG.NUMERO_DIA_ENVIO
 ORDER BY S.ID_CTE, S.ID_CTE_SEGURO)sql");

} // namespace

void definirEnviarAverbacaoCTe(TEnviarAverbacaoCTe s)
{
    servico() = std::move(s);
}

void EnviarAverbacaoCTe(int operacao, TXMLAverbacao& resposta, double idCte)
{
    if (servico())
        servico()(operacao, resposta, idCte);
    else
        semServico(operacao, resposta, idCte);
}

void TF_eDoc::btnAverbarSeguroClick(QObject*)
{
    if (FSemControle) {
        ui::Dialogs::instance().warning(QStringLiteral(
            "Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle."));
        return;
    }
    limparLog();
    exibirLog(QStringLiteral("Iniciando processo de Averbação Seguro CTe..."), Qt::black);
    try {
        averbarSeguroCTe(*selecionarCTe());
    } catch (...) {
    }
}

// Sends the caller's selection first, then the pending cancellations. Errors inside the two lists
// end in the log and do not reach the caller, which may have just finished a cancellation.
void TF_eDoc::averbarSeguroCTe(db::Query& selecao)
{
    // The states the send or cancellation just left decide endorsement or cancellation.
    if (selecao.active()) {
        // Closing and opening runs the query again: a CT-e selected as 'A' and cancelled since
        // would otherwise go out as an endorsement.
        selecao.close();
        selecao.open();
    }
    QList<double> ids;
    if (selecao.active())
        for (int r = 0; r < selecao.recordCount(); ++r)
            ids.append(selecao.fieldByName(QStringLiteral("ID_CTE")).valueAt(r).toDouble());
    // The pending ones borrow the selection; the caller's rows come back.
    const auto devolve = [&] {
        // Runs on success and on error alike. Key 1 must be refilled before the query is reopened,
        // as the rows are chosen when it opens.
        LimpaClausulaIn(1);
        for (double id : ids)
            InsereClausulaIn(1, id);
        Q_CTeSelecionado->close();
        Q_CTeSelecionado->open();
        remarcarSelecaoCTe(*Q_CTeSelecionado);
    };
    try {
        // An empty selection skips the status check, yet the pending ones are still sent. If the
        // check raises, neither list goes.
        if (!ids.isEmpty())
            statusServicoCTe();
        // This list must be finished first: selecionarCTeAverbacaoPendente empties key 1 and
        // reopens Q_CTeSelecionado on other CT-e.
        averbarListaCTe(selecao);
        averbarListaCTe(*selecionarCTeAverbacaoPendente());
    } catch (...) {
        const QString erro = ui::exceptionText(std::current_exception());
        devolve();
        exibirLog(erro, Qt::red);
        return;
    }
    devolve();
}

// Each row makes one call, and its SITUACAO picks the operation: 'C' sends 1, anything else 0. An
// exception leaves the loop, so the rows after it are not sent in this run.
void TF_eDoc::averbarListaCTe(db::Query& lista)
{
    const QString prefixo = QStringLiteral("Averbação Seguro. CTe ");
    for (lista.first(); !lista.eof(); lista.next()) {
        const bool cancelamento = lista.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("C");
        const QString rotulo = cancelamento ? QStringLiteral("Cancelamento Averbação") : QStringLiteral("Averbado");
        const double id = lista.fieldByName(QStringLiteral("ID_CTE")).asFloat();
        // A new record per row keeps one CT-e's number or protocol out of the next one's message.
        TXMLAverbacao r;
        EnviarAverbacaoCTe(cancelamento ? 1 : 0, r, id);
        switch (r.tipoRetorno) {
        case TTipoRetorno::trAverbado:
            exibirLog(QString(), Qt::darkGreen);
            // Written before the success line, so a failed write never shows as a success.
            gravarAverbacaoCTe(r, cancelamento, id);
            exibirLog(prefixo + r.NumDoc + QStringLiteral(" ") + rotulo +
                          QStringLiteral(" com Sucesso! Protocolo Averbação: ") + r.ProtocoloAverbacao,
                      Qt::darkGreen);
            break;
        case TTipoRetorno::trErroAverbacao:
            exibirLog(QString(), Qt::red);
            // "001" leaves the database as it was.
            if (r.CodigoErro == QLatin1String("001")) {
                exibirLog(prefixo + r.NumDoc + QStringLiteral(". Erro: ") + r.CodigoErro + QStringLiteral(" | ") +
                              r.DescCompletaErro,
                          Qt::red);
            } else {
                // Stored as 'P' with the answer's XML, which is what lets kSqlPendentes pick up a
                // refused cancellation later.
                gravarAverbacaoCTe(r, cancelamento, id);
                exibirLog(prefixo + lista.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString() +
                              QStringLiteral(". Erro: ") + r.CodigoErro + QStringLiteral(" | ") + r.DescCompletaErro,
                          Qt::red);
            }
            break;
        case TTipoRetorno::trTeste:
            exibirLog(QString(), Qt::darkGreen);
            gravarAverbacaoCTe(r, cancelamento, id);
            exibirLog(prefixo + r.NumDoc + QStringLiteral(" Averbado com Sucesso! Protocolo Averbação: ") +
                          r.ProtocoloAverbacao,
                      Qt::darkGreen);
            break;
        case TTipoRetorno::trNaoUtilizaWebService:
        case TTipoRetorno::trNaoPossuiSeguradora:
            break;
        }
    }
}

void TF_eDoc::gravarAverbacaoCTe(const TXMLAverbacao& r, bool cancelamento, double id_cte)
{
    const bool aceito = r.tipoRetorno == TTipoRetorno::trAverbado || r.tipoRetorno == TTipoRetorno::trTeste;
    // A refusal gives 'P' for both operations; an accepted or test answer gives 'A' for an
    // endorsement and 'C' for a cancellation. Since 'P' does not tell which was refused, the
    // cancelamento flag is passed as well.
    const QString situacao = !aceito ? QStringLiteral("P") : cancelamento ? QStringLiteral("C") : QStringLiteral("A");
    // Only the date decides: when it is blank the server's clock supplies both parts and
    // HoraAverbacao is ignored. Either way the text must fit the 'DD/MM/YYYY HH24:MI:SS' mask of
    // the statement below.
    const QString data = r.DataAverbacao.trimmed().isEmpty()
                             ? DataServidor().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                             : r.DataAverbacao + QStringLiteral(" ") + r.HoraAverbacao;
    db::Params p;
    p.add(QStringLiteral("id_cte")).setAsFloat(id_cte);
    p.add(QStringLiteral("cancelamento")).setAsInteger(cancelamento ? 1 : 0);
    p.add(QStringLiteral("situacao")).setAsString(situacao);
    p.add(QStringLiteral("xml")).setAsString(r.XML);
    p.add(QStringLiteral("numero")).setAsString(r.ProtocoloAverbacao);
    p.add(QStringLiteral("data")).setAsString(data);
    db::Session& s = *db::Session::defaultSession();
    s.transact([&] {
        s.exec(QStringLiteral("SELECT /*PRG# 8397*/ korva_fis.pkg_cte__gravar_averbacao(:id_cte::numeric, "
                              ":cancelamento::integer, :situacao::varchar, :xml::text, :numero::varchar, "
                              "to_timestamp(:data::text, 'DD/MM/YYYY HH24:MI:SS')::timestamp)"),
               p);
    });
}

// Borrows key 1 and Q_CTeSelecionado, so the caller must have saved its ids and must put them
// back, as averbarSeguroCTe does.
db::Query* TF_eDoc::selecionarCTeAverbacaoPendente()
{
    LimpaClausulaIn(1);
    db::Query pendentes;
    pendentes.setSql(kSqlPendentes);
    pendentes.open();
    for (; !pendentes.eof(); pendentes.next())
        InsereClausulaIn(1, pendentes.fieldByName(QStringLiteral("ID_CTE")).asFloat());
    Q_CTeSelecionado->close();
    Q_CTeSelecionado->open();
    return Q_CTeSelecionado;
}

} // namespace korva
