// The centre's follow-up operations on a coupon already sent: consult,
// cancel, void, discard, its XML, print, preview and e-mail.
#include "edoc/U_eDoc.h"

#include "core/Excecao.h"
#include "core/Shell.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/actions/U_eDoc_RetornoAcoes.h"
#include "edoc/nfce/U_eDoc_NFCe_Banco.h"
#include "edoc/nfce/U_eDoc_NFCe_Retorno.h"
#include "edoc/U_eDoc_Tx2.h"
#include "framework/SelectionGridModel.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QSaveFile>
#include <QTextEdit>

namespace korva {

namespace {

using nfce::dbe;
using nfce::executa;
using nfce::setarSituacaoNFCeCancelada;

const QString kSeparador = QString(40, QLatin1Char('-'));

// Read outside the transaction, so the state it shows can be stale by the time of the update. The
// update therefore repeats the check on SITUACAO. Only SITUACAO and CHAVE_ACESSO are used from the
// row.
const QString kCancelamento = QStringLiteral(R"sql(SELECT /*PRG# 8661*/ CANCELAMENTO_DATA, SITUACAO, CANCELAMENTO_MOTIVO,
       NUMERO_CUPOM, DATA_EMISSAO, CHAVE_ACESSO, ID_CUPOM
  FROM KORVA_PDV.CUPOM
 WHERE ID_CUPOM = :P_ID_CUPOM)sql");

// Counts the cash closings of the coupon's point of sale made at or after the coupon's creation. A
// coupon created at 10:00 is blocked by a closing at 18:00 but not by one at 09:00. A count
// without grouping returns one row even when nothing matches, so QTDE can be read straight after
// the open.
const QString kFechamentoCaixa = QStringLiteral(R"sql(SELECT /*PRG# 8662*/ count(*) QTDE
  FROM KORVA_PDV.FECHAMENTO F
  JOIN KORVA_PDV.CUPOM C ON C.SEQUENCIAL_PDV = F.SEQUENCIAL_PDV
 WHERE C.ID_CUPOM = :P_ID_CUPOM
   AND F.DATA_FECHAMENTO >= C.CRIACAO_DATA)sql");

QString texto(std::exception_ptr e)
{
    return ui::exceptionText(e);
}

// Any type other than teNFCE reads as NFe; caminho and visao make the same two-way choice, so a
// new type would have to be added to all three.
QString palavraDoTipo(TTipoEnvioNFCe tipo)
{
    return tipo == teNFCE ? QStringLiteral("NFCe") : QStringLiteral("NFe");
}

// Builds the manager's route for an operation: teNFCE with "cancela" gives
// "/ManagerAPIWeb/nfce/cancela", any other type gives "/ManagerAPIWeb/nfe/cancela".
QString caminho(TTipoEnvioNFCe tipo, const QString& operacao)
{
    return QStringLiteral("/ManagerAPIWeb/") + (tipo == teNFCE ? QStringLiteral("nfce/") : QStringLiteral("nfe/")) +
           operacao;
}

QString visao(TTipoEnvioNFCe tipo)
{
    return tipo == teNFCE ? QStringLiteral("TspdNFCe") : QStringLiteral("TspdNFe");
}

// Fixed notation with no decimals keeps a large id readable: the default format would turn 1234567
// into "1.23457e+06".
QString textoId(double id)
{
    return QString::number(id, 'f', 0);
}

} // namespace

namespace nfce {

namespace {

// Only a coupon still in the state read moves: a second cancellation of it
// waits for the first one's row and then finds nothing to change.
const QString kSituacaoCancelada = QStringLiteral(R"sql(UPDATE /*PRG# 8663*/ KORVA_PDV.CUPOM
   SET SITUACAO = 'C',
       CANCELAMENTO_DATA = TO_DATE(:data, 'DD/MM/YYYY HH24:MI:ss'),
       CANCELAMENTO_MOTIVO = :motivo,
       CANCELAMENTO_USER = :usuario,
       SITUACAO_WS_OFFLINE = 'P'
 WHERE ID_CUPOM = :id
   AND SITUACAO = :de)sql");

// Only the receipts paid with the (active) form of SEFAZ code 05 go back to
// the off-line side.
const QString kRecebimentoNaoEnviado = QStringLiteral(R"sql(UPDATE /*PRG# 8664*/ KORVA_PDV.CUPOM_RECEBIMENTO CR
   SET RECEBIMENTO_ENVIADO = 0
 WHERE CR.ID_CUPOM = :id
   AND EXISTS (SELECT 1 FROM KORVA_PDV.FORMA_PAGAMENTO FP
                WHERE FP.ID_FORMA_PAGAMENTO = CR.ID_FORMA_PAGAMENTO
                  AND FP.CODIGO_FORMA_PGTO_SEFAZ = '05'
                  AND FP.ATIVO = 1))sql");

} // namespace

// The two updates belong together but nothing here opens a transaction or commits. The caller must
// hold one on the same connection, as cancelarCupom does, or a failure in the second update could
// leave the first one standing.
bool setarSituacaoNFCeCancelada(double id, const QString& data, const QString& motivo, const QString& usuario,
                                const QString& de)
{
    // Zero rows changed means the coupon has left the state de, so its receipts are not touched
    // either.
    if (executa(kSituacaoCancelada, {{QStringLiteral("data"), data},
                                     {QStringLiteral("motivo"), motivo},
                                     {QStringLiteral("usuario"), usuario},
                                     {QStringLiteral("id"), QVariant(id)},
                                     {QStringLiteral("de"), de}}) == 0)
        return false;
    // The row count is ignored on purpose of the result: a coupon with no receipt in form 05
    // changes nothing here and is still cancelled.
    executa(kRecebimentoNaoEnviado, {{QStringLiteral("id"), QVariant(id)}});
    return true;
}

} // namespace nfce


QString nfce::baixaPdfCupom(const ManagerEDoc& manager, const QString& endereco, const QString& arquivo)
{
    // The address is a text reply from a service, so surrounding blanks and line ends are trimmed
    // before it is used.
    const QByteArray pdf = manager.baixaDocumento(endereco.trimmed(), QStringLiteral("PDF do cupom"));
    // An error page or message can arrive in place of the document; checking the "%PDF" signature
    // keeps it from being stored under a .pdf name and opened or printed.
    if (!pdf.startsWith("%PDF"))
        throw Exception(QStringLiteral("O gerenciador não devolveu um PDF."));
    // QSaveFile writes to a temporary file and replaces arquivo only on commit, so a failure
    // midway leaves an earlier file of that name as it was.
    QSaveFile f(arquivo);
    // The order matters: open, then a complete write, then commit. The first step to fail stops
    // the rest, and without the commit nothing appears at arquivo.
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size() || !f.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo);
    return arquivo;
}

// Cancellation dates and the year of a void request come from here, so they follow the database
// server's clock and not the workstation's.
QDateTime TF_eDoc::fDataServidor()
{
    return nfce::dataServidor();
}

// ---- consult ----

TRetornoManager TF_eDoc::ConsultarNFCe(double id_Cupom, const QString& chave_Acesso, QTextEdit* mmFita,
                                       TTipoEnvioNFCe TipoEnvio)
{
    corFitaNFCe(mmFita, Qt::black);
    RegistrarLogNFCe(kSeparador, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Consultando NFCe..."), mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("   Aguardando retorno da SEFAZ..."), mmFita, 0);
    // The same consultation by key is used by CancelarNFCe to learn the state after a
    // cancellation. An exception from it goes straight to the caller, and the closing lines below
    // are then not logged.
    const TRetornoManager r = consultarNFCePorChave(chave_Acesso, TipoEnvio, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("   ") + r.descricaoRetorno, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Término da Consulta."), mmFita, 0);
    RegistrarLogNFCe(kSeparador, mmFita, 0);
    return r;
}

// ---- cancel ----

void TF_eDoc::cancelarCupom(double id_Cupom, const QString& palavra, const QString& avisoSituacao, QTextEdit* mmFita,
                            const QString& Justificativa, const QString& UserName, bool gravaProtocolo,
                            const std::function<TRetornoManager(const QString& chave)>& cancelamento)
{
    // The sequence is: read the state, mark the row 'C' inside a transaction, ask the manager
    // through the cancelamento callback, and commit only if the answer is 'C'. Refusals and errors
    // roll the mark back when the transaction was opened here. A transaction that was already open
    // is left for the caller to undo.
    corFitaNFCe(mmFita, Qt::black);
    RegistrarLogNFCe(kSeparador, mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("Cancelando ") + palavra + QStringLiteral("..."), mmFita, id_Cupom);

    db::Query Q_Cancelamento_NFCe(nullptr, &dbe());
    Q_Cancelamento_NFCe.setSql(kCancelamento);
    Q_Cancelamento_NFCe.paramByName(QStringLiteral("P_ID_CUPOM")).setAsFloat(id_Cupom);
    Q_Cancelamento_NFCe.open();
    // Only an authorised coupon ('A') goes on. For any other state the user is warned and neither
    // the database nor the manager is asked to change anything.
    if (Q_Cancelamento_NFCe.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("A")) {
        ui::Dialogs::instance().warning(avisoSituacao);
    } else {
        // The key handed to the callback is the one stored with the coupon, not one supplied by
        // the screen.
        const QString chave = Q_Cancelamento_NFCe.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString();
        // Must be read before startTransaction, since afterwards inTransaction would be true in
        // both cases and ownership would be lost.
        const bool propria = !dbe().inTransaction();
        if (propria)
            dbe().startTransaction();
        // Rolls back only a transaction opened here. The second test covers the case where it has
        // already ended by the time this runs.
        const auto desfaz = [propria] {
            if (propria && dbe().inTransaction())
                dbe().rollback();
        };
        try {
            db::Query fechamento(nullptr, &dbe());
            fechamento.setSql(kFechamentoCaixa);
            fechamento.paramByName(QStringLiteral("P_ID_CUPOM")).setAsFloat(id_Cupom);
            fechamento.open();
            // Checked before the row is marked and before the manager is called, so a closed cash
            // period stops the cancellation with no request sent. The exception is shown and
            // logged by the catch below like any other failure.
            if (fechamento.fieldByName(QStringLiteral("QTDE")).asInteger() > 0)
                throw Exception(QStringLiteral("Fechamento de caixa já realizado."));

            // The text has to match the mask 'DD/MM/YYYY HH24:MI:ss' in kSituacaoCancelada. "HH"
            // without an AM/PM marker is the 24-hour form, so three in the afternoon goes out as
            // 15.
            const QString data = fDataServidor().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
            // The row is marked before the manager is asked. The update holds the row during the
            // request, and a coupon that can't be marked produces no cancellation request.
            if (!setarSituacaoNFCeCancelada(id_Cupom, data, Justificativa, UserName, QStringLiteral("A"))) {
                // Cancelled by another connection since it was read.
                desfaz();
                ui::Dialogs::instance().warning(avisoSituacao);
                // This early return skips the common ending of the method, so the colour reset and
                // the closing separator are written here as well.
                corFitaNFCe(mmFita, Qt::black);
                RegistrarLogNFCe(kSeparador, mmFita, id_Cupom);
                return;
            }

            // Runs while the transaction is still open. Whatever it throws lands in the outer
            // catch, which undoes the mark.
            const TRetornoManager r = cancelamento(chave);
            // A refusal by the manager is an ordinary result, not an exception: its description is
            // logged in red, the mark is undone and the method returns normally.
            if (r.situacao != QLatin1String("C")) {
                corFitaNFCe(mmFita, Qt::red);
                RegistrarLogNFCe(QStringLiteral("   ") + r.descricaoRetorno, mmFita, id_Cupom);
                desfaz();
            } else {
                // The protocol number is written in the same transaction as the state, so both are
                // committed together.
                if (gravaProtocolo) {
                    try {
                        executa(QStringLiteral("UPDATE /*PRG# 8665*/ KORVA_PDV.CUPOM SET CANCELAMENTO_PROTOCOLO = "
                                               ":protocolo WHERE ID_CUPOM = :id"),
                                {{QStringLiteral("protocolo"), r.protocoloCancelamento},
                                 {QStringLiteral("id"), QVariant(id_Cupom)}});
                    } catch (...) {
                        // Adds which step failed to the database's message; the outer catch then
                        // receives this exception and does the rollback and the logging.
                        throw Exception(QStringLiteral("Ocorreu o seguinte erro ao atualizar no banco de dados o XML "
                                                       "de cancelamento: ") +
                                        texto(std::current_exception()));
                    }
                }
                corFitaNFCe(mmFita, Qt::darkGreen);
                RegistrarLogNFCe(QStringLiteral("   Evento Registrado e Vinculado a ") + palavra + QStringLiteral("!"),
                                 mmFita, id_Cupom);
                // The test is on the connection, not on propria: a transaction that the caller had
                // already opened is committed here too, with everything else it holds.
                if (dbe().inTransaction())
                    dbe().commit();
            }
        } catch (...) {
            // The text passes through the manager's mascara once, and both the dialog and the log
            // use that masked result instead of the raw exception text.
            const QString erro = m_manager->mascara(texto(std::current_exception()));
            ui::Dialogs::instance().error(QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! ") + erro);
            desfaz();
            corFitaNFCe(mmFita, Qt::red);
            RegistrarLogNFCe(QStringLiteral("   ") + erro, mmFita, id_Cupom);
            // The user has already seen the error, so SilentAbort replaces the original exception;
            // callers are still interrupted but don't receive the message again.
            throw ui::SilentAbort();
        }
    }
    // Reached after a wrong state, a refusal and a success alike. It puts the colour back to black
    // so that later log lines don't inherit red or green.
    corFitaNFCe(mmFita, Qt::black);
    RegistrarLogNFCe(kSeparador, mmFita, id_Cupom);
}

// Supplies the manager's half of cancelarCupom: the callback sends the request, reads the reply
// and then consults the coupon to learn its resulting state. Capturing by reference is sound
// because cancelarCupom calls the callback before it returns and doesn't store it.
void TF_eDoc::CancelarNFCe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa,
                           QTextEdit* mmFita, const QString& UserName, TTipoEnvioNFCe TipoEnvio)
{
    cancelarCupom(
        id_Cupom, palavraDoTipo(TipoEnvio),
        QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação "
                       "\"Autorizada\"!"),
        mmFita, Justificativa, UserName, true, [&](const QString& chave) {
            // Each value its own encoded field: a reason with "&" or "=" reaches the manager whole.
            const QString resposta =
                m_manager->post(caminho(TipoEnvio, QStringLiteral("cancela")),
                                {{QStringLiteral("ChaveNota"), chave},
                                 {QStringLiteral("Justificativa"), Justificativa},
                                 {QStringLiteral("CNPJ"), Q_Parametros_NFCe_DBE->fieldByName(QStringLiteral("CNPJ")).asString()},
                                 {QStringLiteral("Grupo"),
                                  Q_Parametros_NFCe_DBE->fieldByName(QStringLiteral("EDOC_GRUPO")).asString()}});
            // An error reply has to be raised before the fields are read, otherwise its text would
            // be split up as protocol, code and description.
            m_manager->validaException(resposta);
            TRetornoManager r;
            // This reply fills only the protocol, the code and the description. It carries no
            // situation, which is what cancelarCupom decides on.
            lerRetornoCancelamentoNFCe(resposta, m_manager->delimitador, r);
            // The consultation below replaces the whole of r, so the cancellation's own
            // description is set aside first.
            const QString descricao = r.descricaoRetorno;
            // Gives r its situation; without it cancelarCupom would not find 'C' and would roll
            // back. The cancellation protocol that gets stored is therefore also the one returned
            // by the consultation.
            if (TipoEnvio == teNFCE || TipoEnvio == TeNFE)
                r = consultarNFCePorChave(chave_Acesso, TipoEnvio, id_Cupom);
            // The log should show the answer to the cancellation, not the text of the later
            // consultation.
            r.descricaoRetorno = descricao;
            return r;
        });
}

// ---- void ----

TRetornoManager TF_eDoc::InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin,
                                        const QString& motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio)
{
    // The year goes as two digits taken from the server's date, so 2031 is sent as "31". Series
    // and number limits are passed on exactly as received; no range check is made here.
    const QString resposta = m_manager->post(
        caminho(TipoEnvio, QStringLiteral("inutiliza")),
        {{QStringLiteral("Ano"), fDataServidor().toString(QStringLiteral("yy"))},
         {QStringLiteral("Serie"), Serie},
         {QStringLiteral("NFIni"), NotaIni},
         {QStringLiteral("NFFin"), NotaFin},
         {QStringLiteral("CNPJ"), Q_Parametros_NFCe_DBE->fieldByName(QStringLiteral("CNPJ")).asString()},
         {QStringLiteral("Justificativa"), motivo}});
    TRetornoManager r;
    lerRetornoInutilizacaoNFCe(resposta, m_manager->delimitador, r);
    // With MostrarExcecao a reply that isn't an acceptance raises its message. Without it the
    // caller gets r back in both cases and has to inspect the code and description itself.
    if (MostrarExcecao)
        validaRetornoInutilizacaoNFCe(resposta, m_manager->delimitador);
    return r;
}

// ---- discard ----

void TF_eDoc::DescartarNFCe(double id_cupom, const QString& chave_Acesso, QTextEdit* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    corFitaNFCe(mmFita, Qt::black);
    RegistrarLogNFCe(kSeparador, mmFita, id_cupom);
    RegistrarLogNFCe(QStringLiteral("   Descartando ") + palavraDoTipo(TipoEnvio) + QStringLiteral("..."), mmFita,
                     id_cupom);
    // Declared outside the try because the manager's reply is logged after it.
    QString resposta;
    // Sending and checking share one try, so a failed request and an error reply reach the caller
    // with the same prefix and with the detail masked. Nothing here updates the coupon's row; only
    // the manager is told.
    try {
        resposta = m_manager->post(caminho(TipoEnvio, QStringLiteral("descarta")),
                                   {{QStringLiteral("chaveNota"), chave_Acesso}});
        m_manager->validaException(resposta);
    } catch (...) {
        throw Exception(QStringLiteral("Problemas ao descartar no Manager e-Doc! ") +
                        m_manager->mascara(texto(std::current_exception())));
    }
    RegistrarLogNFCe(QStringLiteral("   ") + resposta, mmFita, id_cupom);
    RegistrarLogNFCe(kSeparador, mmFita, id_cupom);
}

// ---- XML ----

void TF_eDoc::RecuperarXMLNFCe(const QString& chave_acesso, QTextEdit* mmFita, double id_Cupom,
                               TTipoEnvioNFCe TipoEnvio)
{
    // Without a key the filter below would not identify a coupon, so nothing is requested or
    // logged.
    if (chave_acesso.isEmpty())
        return;
    corFitaNFCe(mmFita, Qt::black);
    RegistrarLogNFCe(kSeparador, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Recuperando o xml..."), mmFita, 0);
    // The filter accepts only documents the manager holds as AUTORIZADA, so a coupon in another
    // state ends in the "could not recover" line. Results are requested with the highest handle
    // first.
    const QString resposta = m_manager->get(
        caminho(TipoEnvio, QStringLiteral("consulta")),
        {{QStringLiteral("Campos"), QStringLiteral("xmldestinatario")},
         {QStringLiteral("Visao"), visao(TipoEnvio)},
         {QStringLiteral("Filtro"), QStringLiteral("chave=") + chave_acesso + QStringLiteral(" and situacao=AUTORIZADA")},
         {QStringLiteral("Limite"), QStringLiteral("100")},
         {QStringLiteral("Inicio"), QStringLiteral("0")},
         {QStringLiteral("Ordem"), QStringLiteral("handle desc")}});
    m_manager->validaException(resposta);
    // The document may come wrapped in CDATA markers, which would make the saved file unusable as
    // XML; they are stripped before the emptiness test.
    const QString xml = limparXMLRetorno(resposta);
    if (!xml.trimmed().isEmpty()) {
        // Named only from the access key: nothing lands outside the folder.
        const QString arquivo = arquivoDaChave(GetNomeDiretorioTemp(), chave_acesso, QStringLiteral("xml"));
        QSaveFile f(arquivo);
        // The write is compared with the size of the UTF-8 bytes, not of the QString: "ã" is one
        // character there but two bytes in the file.
        const QByteArray bytes = xml.toUtf8();
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
            throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo);
        RegistrarLogNFCe(QStringLiteral("   Arquivo xml gerado em: ") + arquivo, mmFita, 0);
        if (ui::Dialogs::instance().question(QStringLiteral("Deseja visualizar o arquivo XML referente ao cupom nº ") +
                                             textoId(id_Cupom) + QStringLiteral("?")))
            Shell::instance().open(arquivo);
    } else {
        RegistrarLogNFCe(QStringLiteral("  Não foi possível recuperar o xml."), mmFita, 0);
    }
    RegistrarLogNFCe(kSeparador, mmFita, 0);
}

// ---- print and preview ----

QString TF_eDoc::ImprimirNFe_NFCeManagerEdoc(const QString&, const QString& chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                             const QString& TipoImpressao)
{
    // The returned text is the manager's reply where the manager does the printing itself, and
    // empty on the other paths. An empty key ends the method before any request.
    if (chave_acesso.isEmpty())
        return {};
    // Asks the manager for the PDF's address, downloads it and returns the local path. The file is
    // named after the access key, so printing the same coupon again replaces the previous copy.
    const auto baixa = [&](const QList<QPair<QString, QString>>& consulta) {
        const QString endereco = m_manager->get(caminho(TipoEnvio, QStringLiteral("imprime")), consulta).trimmed();
        // Must come before the download, or an error message would be used as an address.
        m_manager->validaException(endereco);
        return nfce::baixaPdfCupom(*m_manager, endereco, arquivoDaChave(GetNomeDiretorioTemp(), chave_acesso, QStringLiteral("pdf")));
    };
    // This path opens the PDF on screen whatever the values of FORMA_IMPRESSAO and TipoImpressao;
    // both matter only for teNFCE.
    if (TipoEnvio != teNFCE) {
        Shell::instance().open(baixa({{QStringLiteral("chavenota"), chave_acesso},
                                      {QStringLiteral("url"), QStringLiteral("1")},
                                      {QStringLiteral("ModoImpressao"), QStringLiteral("PDF")}}));
        return {};
    }
    // Only "R" counts as a reprint; any other value is handled as a first print.
    const bool reimpressao = TipoImpressao == QLatin1String("R");
    const QString forma = Q_Parametros_NFCe_DBE->fieldByName(QStringLiteral("FORMA_IMPRESSAO")).asString();
    // With "E" the manager sends the coupon to a printer itself: no PDF is fetched and its reply
    // is returned to the caller.
    if (forma == QLatin1String("E")) {
        // A first print was asked for by the document text itself.
        if (!reimpressao)
            return {};
        QList<QPair<QString, QString>> consulta{{QStringLiteral("ChaveNota"), chave_acesso},
                                                {QStringLiteral("Url"), QStringLiteral("0")},
                                                {QStringLiteral("ModoImpressao"), QStringLiteral("impressora")}};
        // The printer is optional: when the parameter is blank the field is left out of the
        // request instead of being sent empty.
        const QString impressora = Q_Parametros_NFCe_DBE->fieldByName(QStringLiteral("NFCE_IMPRESSORA")).asString();
        if (!impressora.isEmpty())
            consulta.append({QStringLiteral("Impressora"), impressora});
        consulta.append({QStringLiteral("quantidade"), QStringLiteral("1")});
        consulta.append({QStringLiteral("TextoLivre"), QStringLiteral("SEGUNDA VIA")});
        return m_manager->get(caminho(TipoEnvio, QStringLiteral("imprime")), consulta);
    }
    // With "L" the PDF is fetched and printed from this machine, for first prints and reprints
    // alike; only a reprint carries the "SEGUNDA VIA" text.
    if (forma == QLatin1String("L")) {
        QList<QPair<QString, QString>> consulta{{QStringLiteral("chavenota"), chave_acesso},
                                                {QStringLiteral("url"), QStringLiteral("1")}};
        if (reimpressao)
            consulta.append({QStringLiteral("TextoLivre"), QStringLiteral("SEGUNDA VIA")});
        Shell::instance().print(baixa(consulta));
        return {};
    }
    // With "P" only a reprint is sent to the print manager; a first print falls through to the
    // empty return below.
    if (forma == QLatin1String("P") && reimpressao)
        return m_manager->post(
            QStringLiteral("/ManagerAPIWeb/printmanager"),
            {{QStringLiteral("chave"), chave_acesso},
             {QStringLiteral("Visao"), QStringLiteral("TspdNFCe")},
             {QStringLiteral("sincronizadopm"), QStringLiteral("0")},
             {QStringLiteral("cnpj"), Q_Parametros_NFCe_DBE->fieldByName(QStringLiteral("CNPJ")).asString()},
             {QStringLiteral("grupo"), Q_Parametros_NFCe_DBE->fieldByName(QStringLiteral("EDOC_GRUPO")).asString()}});
    // Also the result for a FORMA_IMPRESSAO other than "E", "L" or "P": nothing is printed and no
    // error is raised.
    return {};
}

void TF_eDoc::ImprimirNFCe(const QString& chave_acesso, QTextEdit*)
{
    // Passing "R" makes this a reprint, so forms "E" and "L" add "SEGUNDA VIA" to the paper. The
    // first argument isn't used by the callee, hence the empty string.
    ImprimirNFe_NFCeManagerEdoc(QString(), chave_acesso, teNFCE, QStringLiteral("R"));
}

void TF_eDoc::PreviewNFCe(const QString& chave_acesso, QTextEdit* mmFita)
{
    // The preview goes through the TeNFE branch, which uses the nfe/ route and opens the PDF
    // without consulting the configured print form; the "I" has no effect there.
    corFitaNFCe(mmFita, Qt::black);
    RegistrarLogNFCe(kSeparador, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("  Gerando PDF..."), mmFita, 0);
    // The NF-e print path opens the PDF it leaves: opened once, not twice.
    m_manager->validaException(ImprimirNFe_NFCeManagerEdoc(QString(), chave_acesso, TeNFE, QStringLiteral("I")));
    RegistrarLogNFCe(kSeparador, mmFita, 0);
}

// ---- e-mail ----

void TF_eDoc::EnviarEmailNFCe(double, const QString& Emails, const QString& Chave_Acesso, QTextEdit* mmFita,
                              TTipoEnvioNFCe TipoEnvio)
{
    if (Emails.isEmpty())
        return;
    // Refused before anything is sent or logged.
    const QString comando = LinhaTx2(QStringLiteral("EmailDestinatario"), Emails) + QStringLiteral("\r\n")
                            + LinhaTx2(QStringLiteral("ChaveNota"), Chave_Acesso);
    corFitaNFCe(mmFita, Qt::black);
    RegistrarLogNFCe(kSeparador, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("Enviando e-mail..."), mmFita, 0);
    QString resposta;
    // Keeps the failure so that the log can be finished before it is raised again.
    std::exception_ptr falha;
    try {
        resposta = m_manager->postTexto(caminho(TipoEnvio, QStringLiteral("email")), comando);
        m_manager->validaException(resposta);
    } catch (...) {
        falha = std::current_exception();
    }
    // When validaException rejected the reply, resposta still holds it and the log shows what the
    // manager said; when the request itself failed it is empty.
    RegistrarLogNFCe(QStringLiteral("   ") + resposta, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("   E-mail enviado para: ") + Emails, mmFita, 0);
    RegistrarLogNFCe(kSeparador, mmFita, 0);
    // Raises the original exception with its type intact, after the closing separator has been
    // logged.
    if (falha)
        std::rethrow_exception(falha);
}

// ---- the load-list tab's spreadsheet ----

void TF_eDoc::btnExportaRomaneioExcelClick(QObject*)
{
    // An unopened or empty load list exports nothing; active() is tested first so that a closed
    // query isn't asked for its count.
    if (Q_Romaneio->active() && Q_Romaneio->recordCount() > 0)
        ExportaGrid(modeloRomaneio);
}

} // namespace korva
