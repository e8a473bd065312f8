// The NFS-e send: the lot of RPS texts (standard or Birigui), the reply
// lines, the key the operator types for each accepted RPS, and the resolve
// and consultation that follow.
#include "edoc/U_eDoc.h"

#include "core/Excecao.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/U_eDoc_Etapas.h"
#include "edoc/U_eDoc_Tx2.h"
#include "edoc/nfe/U_eDoc_NFe.h"
#include "edoc/nfe/U_eDoc_NFe_Situacao.h"
#include "edoc/nfse/U_eDocSetaChaveNFSe.h"
#include "edoc/nfse/U_eDoc_NFSe_Sql.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QLineEdit>

namespace korva {

namespace {

QString texto(std::exception_ptr e)
{
    return ui::exceptionText(e);
}

// Keeps the text before the first CRLF, so "a\r\nb" gives "a"; a reply without CRLF comes back
// whole.
QString primeiraLinha(const QString& resposta)
{
    return resposta.section(QStringLiteral("\r\n"), 0, 0);
}

} // namespace

// Failures of single reply lines are caught inside transmitirLoteNFSe, so the boleto step still
// follows them. An exception that leaves it, such as one from building an RPS or from the post,
// goes to the red log line below and skips both the boletos and the re-marking.
void TF_eDoc::enviarNFSeFacade(db::Query& selecao)
{
    try {
        if (!verificaSelecaoNFe(QStringLiteral("E")))
            return;
        if (!selecao.isEmpty())
            atualizarStatusNFSe();
        limparLog();
        transmitirLoteNFSe(selecao);
        exibirLog(QString(), Qt::black);
        m_etapas->iniciarGeracaoBoletos(*this, selecao);
        marcarSelecionados(selecao);
    } catch (const ui::SilentAbort&) {
        // This handler must stay above the general one, which would otherwise write the silent
        // abort to the log and end it here.
        throw;
    } catch (...) {
        exibirLog(texto(std::current_exception()), Qt::red);
    }
}

QString TF_eDoc::cidadeNFSe() const
{
    return Q_Parametros->fieldByName(QStringLiteral("CIDADE")).asString();
}

// The resolve request takes "BiriguiSP", while the discard takes "Birigui" (cidadeDescarteNFSe)
// and the lot header takes the parameter's own text. The three spellings belong to different
// requests and must not be merged.
QString TF_eDoc::cidadeResolveNFSe() const
{
    return empresaBirigui() ? QStringLiteral("BiriguiSP") : cidadeNFSe();
}

// Works in two phases: the walk over the selection gathers the reserved invoices into one lot,
// then a single request sends it and the reply is handled line by line. Nothing goes to the
// manager until the walk has ended.
void TF_eDoc::transmitirLoteNFSe(db::Query& selecao)
{
    exibirLog(QStringLiteral("Montando lote de envio NFSe..."), Qt::black);
    // The header lines come before any RPS. Birigui gets no "padrao" line, which matches the
    // separate layout gerarNFSe writes for it.
    QStringList lote{QStringLiteral("formato=tx2")};
    if (!empresaBirigui())
        lote.append(QStringLiteral("padrao=TecnoNFSe"));
    lote.append(QStringLiteral("nomecidade=") + cidadeNFSe());
    QString ultimoNumero;
    int enviadas = 0;
    for (selecao.first(); !selecao.eof(); selecao.next()) {
        const double id = selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
        QString numero = selecao.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString();
        ultimoNumero = numero;
        // Another user may have sent it since the check: it stays theirs.
        if (!reservarNFeProcessamento(id)) {
            exibirLog(QStringLiteral("NFSe ") + numero + QStringLiteral(": já enviada por outro usuário."), Qt::red);
            continue;
        }
        TNFe nfse;
        nfse.id_nota = int(id);
        nfse.id_nota_fiscal = id;
        QString serie, chave;
        atualizarNumeracaoNFe(id, numero, serie, chave);
        gerarNFSe(nfse);
        lote.append(nfse.NFe);
        ++enviadas;
        exibirLog(QStringLiteral("NFSe ") + numero + QStringLiteral(" adicionada ao lote."), Qt::black);
    }
    // With no invoice reserved, the lot holds just its header, so no request is made.
    if (enviadas == 0)
        return;

    exibirLog(QStringLiteral("Enviando Lote...aguardando retorno..."), Qt::black);
    const QString resposta = enviarLoteTx2(*m_manager, QStringLiteral("/ManagerAPIWeb/nfse/envia"), lote);
    // The line is taken by value because both branches below replace it with the consultation's
    // line.
    for (QString linha : resposta.split(QStringLiteral("\r\n"))) {
        try {
            // The manager already has this RPS, so there is no new handle to resolve: the line is
            // exchanged for the consultation of the RPS it names.
            if (linha.contains(QStringLiteral("EspdManNFSeJaExiste"), Qt::CaseInsensitive)) {
                linha = primeiraLinha(tratarNFSeJaExistente(linha));
            } else {
                const QString handle = linha.section(m_manager->delimitador, 0, 0).trimmed();
                // An empty first field ends the whole reply. A reply "x\r\n" splits into "x" and
                // "", and the second piece stops the loop here.
                if (handle.isEmpty())
                    break;
                // An exception from this check goes to this line's own handler, so neither the
                // dialog nor the resolve is reached for it.
                m_manager->validaException(linha);
                {
                    TF_eDocSetaChaveNFSe dialogo(this);
                    dialogo.edNFSe->setText(ultimoNumero);
                    ui::Dialogs::instance().showModal(&dialogo);
                }
                // The resolve must precede the consultation, whose line supplies the state that is
                // applied to the invoice.
                m_manager->post(QStringLiteral("/ManagerAPIWeb/nfse/resolve"),
                                {{QStringLiteral("NomeCidade"), cidadeResolveNFSe()}, {QStringLiteral("Handle"), handle}});
                linha = primeiraLinha(consultarNFSePorHandle(handle));
            }
            // Both branches meet here with a consultation line in the order of kCamposNFSe, which
            // lerRetornoNFSe relies on.
            m_manager->validaException(linha);
            TRetornoManager retorno;
            lerRetornoNFSe(linha, retorno);
            aplicarRetornoNFSe(retorno);
            exibirRetornoDocumento(retorno, QStringLiteral("NFS-e"));
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (...) {
            // Caught inside the loop, so one failed line is logged and the next one is still
            // handled.
            exibirLog(texto(std::current_exception()), Qt::red);
            marcarSelecionados(selecao);
        }
    }
}

// Both layouts open with INCLUIRRPS but close differently. The standard one puts printer and
// e-mail lines before SALVARRPS; Birigui closes the RPS first, then adds instalment blocks,
// service blocks and, last, the e-mail lines. Keep these orders when adding a line.
void TF_eDoc::gerarNFSe(TNFe& rNFe)
{
    rNFe.NFe = QStringList{QStringLiteral("INCLUIRRPS")};
    db::Query dados;
    dados.setSql(sqlnfse::kDadosImpressao);
    dados.paramByName(QStringLiteral("id_nota_fiscal")).setAsInteger(rNFe.id_nota);
    dados.open();
    const db::Field& impressao = dados.fieldByName(QStringLiteral("DADOS_IMPRESSAO"));
    if (!empresaBirigui()) {
        db::Query tags;
        tags.setSql(sqlnfse::kTagsNFSe);
        tags.paramByName(QStringLiteral("id_nota_fiscal")).setAsInteger(rNFe.id_nota);
        // The standard query joins this text to "|Observacao=", so an invoice without titles
        // yields " |Observacao=..." with a leading space. The Birigui branch passes an empty
        // string instead, which its query turns into NULL.
        tags.paramByName(QStringLiteral("dados_impressao"))
            .setAsString(impressao.isNull() ? QStringLiteral(" ") : impressao.asString());
        tags.open();
        adicionarCamposTx2(rNFe.NFe, tags);
        incluirImpressoraNFSe(rNFe);
        montarEmailsNFSe(rNFe);
        rNFe.NFe.append(QStringLiteral("SALVARRPS"));
    } else {
        db::Query tags;
        tags.setSql(sqlnfse::kTagsNFSeBirigui);
        tags.paramByName(QStringLiteral("id_nota_fiscal")).setAsInteger(rNFe.id_nota);
        tags.paramByName(QStringLiteral("DADOS_IMPRESSAO")).setAsString(impressao.isNull() ? QString() : impressao.asString());
        tags.open();
        adicionarCamposTx2(rNFe.NFe, tags);
        incluirImpressoraNFSe(rNFe);
        rNFe.NFe.append(QStringLiteral("SALVARRPS"));
        db::Query fatura;
        fatura.setSql(sqlnfse::kFaturaNFSe);
        fatura.paramByName(QStringLiteral("id_nota_fiscal")).setAsInteger(rNFe.id_nota);
        fatura.open();
        // CONT repeats the total on each row, so the first row is enough for the test. Three
        // titles give three INCLUIRFATURA blocks; a single title gives none.
        if (!fatura.isEmpty() && fatura.fieldByName(QStringLiteral("CONT")).asInteger() > 1) {
            for (fatura.first(); !fatura.eof(); fatura.next()) {
                rNFe.NFe.append(QStringLiteral("INCLUIRFATURA"));
                rNFe.NFe.append(QStringLiteral("NumFatura=") + fatura.fieldByName(QStringLiteral("NUMERO_TITULO")).asString());
                rNFe.NFe.append(QStringLiteral("VencimentoFatura=") +
                                fatura.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asString());
                rNFe.NFe.append(QStringLiteral("ValorFatura=") + fatura.fieldByName(QStringLiteral("VALOR")).asString());
                rNFe.NFe.append(QStringLiteral("SALVARFATURA"));
            }
        }
        db::Query itens;
        itens.setSql(sqlnfse::kItensNFSeBirigui);
        itens.paramByName(QStringLiteral("id_nota_fiscal")).setAsInteger(rNFe.id_nota);
        itens.open();
        for (itens.first(); !itens.eof(); itens.next()) {
            rNFe.NFe.append(QStringLiteral("INCLUIRSERVICO"));
            adicionarCamposTx2(rNFe.NFe, itens);
            rNFe.NFe.append(QStringLiteral("SALVARSERVICO"));
        }
        montarEmailsNFSe(rNFe);
    }
    EscritorNFeTx2(ContextoNFeTx2{}).gravarTx2NFe(rNFe);
}

// An invalid or blank setting adds no line. The trim serves the test alone: the value is written
// as it was configured.
void TF_eDoc::incluirImpressoraNFSe(TNFe& registro)
{
    const QVariant impressora = impressoraEDoc();
    if (impressora.isValid() && !impressora.toString().trimmed().isEmpty())
        registro.NFe.append(QStringLiteral("IMPRESSORA=") + impressora.toString());
}

void TF_eDoc::montarEmailsNFSe(TNFe& nfe)
{
    QString destinatarios, numero, transportadora;
    EscritorNFeTx2(ContextoNFeTx2{}).buscarEmailsNFe(nfe.id_nota, destinatarios, numero, transportadora);
    // The NFS-e module separates addresses by semicolons.
    destinatarios.replace(QLatin1Char(','), QLatin1Char(';'));
    transportadora.replace(QLatin1Char(','), QLatin1Char(';'));
    // With no address at all, the subject and text lines are left out too.
    if (destinatarios.isEmpty() && transportadora.isEmpty())
        return;
    // The carrier goes to EmailCCo just when the taker has an address as well. With taker "a,b"
    // and carrier "c" the lines carry "a;b" and "c"; with the carrier alone, "c" becomes
    // EmailDestinatario.
    if (!destinatarios.isEmpty() && !transportadora.isEmpty()) {
        nfe.NFe.append(LinhaTx2(QStringLiteral("EmailDestinatario"), destinatarios));
        nfe.NFe.append(LinhaTx2(QStringLiteral("EmailCCo"), transportadora));
    } else {
        nfe.NFe.append(LinhaTx2(QStringLiteral("EmailDestinatario"), destinatarios.isEmpty() ? transportadora : destinatarios));
    }
    nfe.NFe.append(QStringLiteral("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : ") + numero);
    nfe.NFe.append(QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica "));
}

} // namespace korva
