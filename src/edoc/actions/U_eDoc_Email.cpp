// The centre's "Reenvia Email": the NF-e e-mail sent again through the
// document manager, one request per recipient address.
#include "edoc/U_eDoc.h"

#include "db/Field.h"
#include "db/Query.h"
#include "edoc/U_eDoc_Etapas.h"
#include "edoc/U_eDoc_Tx2.h"
#include "edoc/actions/U_eDoc_RetornoAcoes.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

namespace korva {

namespace {

// Grouping drops repeated addresses and MIN keeps the order of first registration: ids 1 (a), 2
// (b) and 3 (a) give a, then b.
const QString kSqlEmail = QStringLiteral(R"sql(SELECT /*PRG# 8265*/ E.EMAIL
  FROM KORVA_VEN.ENTIDADE_EMAIL E
 WHERE E.ID_ENTIDADE = :id_entidade
   AND E.TIPO_MAIL = 'FA'
 GROUP BY E.EMAIL
 ORDER BY MIN(E.ID_ENTIDADE_EMAIL))sql");

} // namespace

// The second step does not depend on the first: with the load-list tab visible, expedicao runs
// even after a refused question or a rejected selection.
void TF_eDoc::btnReenviaClick(QObject*)
{
    reenviarEmailFacade();
    if (PageControl1->isTabVisible(PageControl1->indexOf(tsRomaneio))) {
        selecionarNFe();
        m_etapas->expedicao(*this);
    }
}

// One branch per document kind, with the NF-e as what remains when the CT-e, MDF-e and NFS-e tabs
// are ruled out. Where a selection check stands here it comes before the question, so the user is
// not asked about documents that would be refused.
void TF_eDoc::reenviarEmailFacade()
{
    // Turns the buttons back on at each way out, early returns and exceptions included, so the
    // branches below only have to disable them.
    const auto religa = qScopeGuard([this] { habilitarBotoes(true, false); });
    ui::Dialogs& d = ui::Dialogs::instance();
    if (!abaMDFeAtiva() && abaCTeAtiva()) {
        db::Query& ctes = *selecionarCTe();
        if (!verificaSelecaoReenviarEmailCTe(ctes) || !d.question(QStringLiteral("Deseja reenviar o email da CTe?")))
            return;
        limparLog();
        habilitarBotoes(false, false);
        gerenciaReenvioEmailsCte(ctes);
        return;
    }
    if (abaMDFeAtiva()) {
        if (!verificaSelecaoReenviarEmailMDFe(*selecionarMDFe()) ||
            !d.question(QStringLiteral("Deseja reenviar o email da MDFe?")))
            return;
        limparLog();
        habilitarBotoes(false, false);
        gerenciaReenvioEmailsMDFe(*selecionarMDFe());
        return;
    }
    if (PageControl1->currentWidget() == tsNFSe) {
        gerenciaReenvioemailsNFSe(*selecionarNFSe());
        return;
    }
    db::Query& selecao = *selecionarNFe();
    if (!verificaSelecaoReenviarEmail(selecao))
        return;
    if (d.question(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"))) {
        limparLog();
        habilitarBotoes(false, false);
        gerenciaReenvioemails(selecao);
    }
    // Independent of the question above: answering no to the invoice e-mail still leads here. The
    // parameter row is tested for existence before its field is read.
    if (Q_Parametros->active() && !Q_Parametros->isEmpty() &&
        Q_Parametros->fieldByName(QStringLiteral("ENVIAR_EMAIL_BOLETO")).asInteger() == 1 &&
        d.question(QStringLiteral("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"))) {
        limparLog();
        habilitarBotoes(false, false);
        // The e-mail loop leaves its cursor at the end, and the selection is taken afresh here.
        m_etapas->reenviarBoletos(*this, *selecionarNFe());
    }
}

bool TF_eDoc::verificaSelecaoReenviarEmail(db::Query& selecao)
{
    return verificaAutorizadasOuCanceladas(
        selecao, QStringLiteral("Para a(s) nota(s) "),
        QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de "
                       "notas fiscais Autorizadas ou Canceladas! "));
}

// Looks at the first letter of SITUACAO and collects the numbers that are neither A nor C. Rows
// 101 (A), 102 (R) and 103 (D) give a warning with "102,103" and false, so one bad row refuses the
// whole selection.
bool TF_eDoc::verificaAutorizadasOuCanceladas(db::Query& selecao, const QString& inicio, const QString& fim,
                                               const QString& semSelecao)
{
    QStringList numeros;
    int n = 0;
    // The walk starts at the present row, so the selection must arrive on its first row; it is put
    // back there afterwards for the caller.
    for (; !selecao.eof(); selecao.next()) {
        const QString s = selecao.fieldByName(QStringLiteral("SITUACAO")).asString();
        if (!s.startsWith(QLatin1Char('A')) && !s.startsWith(QLatin1Char('C')))
            numeros.append(selecao.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString());
        ++n;
    }
    selecao.first();
    ui::Dialogs& d = ui::Dialogs::instance();
    if (!numeros.isEmpty()) {
        d.warning(inicio + numeros.join(QLatin1Char(',')) + fim);
        return false;
    }
    // Without the row count an empty selection would pass, since it has no refused numbers either.
    if (n == 0) {
        d.warning(semSelecao);
        return false;
    }
    return true;
}

void TF_eDoc::gerenciaReenvioemails(db::Query& selecao)
{
    // A failed invoice is logged inside the send and the loop goes on with the next; only a
    // SilentAbort gets through and ends it.
    for (selecao.first(); !selecao.eof(); selecao.next())
        enviarEmailNFe(selecao.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString(),
                       selecao.fieldByName(QStringLiteral("NOME_DEST")).asString(),
                       selecao.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString(),
                       selecao.fieldByName(QStringLiteral("ID_ENTIDADE_DEST")).asFloat());
}

void TF_eDoc::enviarEmailNFe(const QString& chave, const QString& nome, const QString& numero, double id_entidade)
{
    enviarEmailDocumento(QStringLiteral("/ManagerAPIWeb/nfe/email"), chave, nome, numero, id_entidade,
                         QStringLiteral("NOTA FISCAL ELETRÔNICA : ") + numero,
                         QStringLiteral("Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica"),
                         QStringLiteral("Não  existe email cadastrado para destinatário: ") + nome +
                             QStringLiteral(", nota :") + numero,
                         QStringLiteral("! Nota: "));
}

void TF_eDoc::enviarEmailDocumento(const QString& caminho, const QString& chave, const QString& nome,
                                   const QString& numero, double id_entidade, const QString& assunto,
                                   const QString& texto, const QString& semEmail, const QString& rotulo)
{
    // The copies are never sent from here: an empty field stays out.
    enviarEmailDocumento(caminho, nome, numero, id_entidade, semEmail, rotulo, [&](const QString& email) {
        // The lambda captures by reference, which holds because the other overload calls it before
        // returning. The pairs are written in this order.
        return QList<QPair<QString, QString>>{{QStringLiteral("EmailDestinatario"), email},
                                              {QStringLiteral("ChaveNota"), chave},
                                              {QStringLiteral("EmailCCo"), QString()},
                                              {QStringLiteral("EmailCC"), QString()},
                                              {QStringLiteral("Assunto"), assunto},
                                              {QStringLiteral("Texto"), texto},
                                              {QStringLiteral("AnexaPDF"), QStringLiteral("1")}};
    });
}

// The shared send for the document kinds: campos supplies the fields for one address, and caminho
// the manager's endpoint. It reads the addresses, writes a command for each, then posts them one
// by one.
void TF_eDoc::enviarEmailDocumento(const QString& caminho, const QString& nome, const QString& numero,
                                   double id_entidade, const QString& semEmail, const QString& rotulo,
                                   const std::function<QList<QPair<QString, QString>>(const QString&)>& campos)
{
    try {
        exibirLog(QStringLiteral("Configurando envio de email..."), Qt::black);
        exibirLog(QStringLiteral("Carregando parâmetros..."), Qt::black);
        db::Query Q_email;
        Q_email.setSql(kSqlEmail);
        Q_email.paramByName(QStringLiteral("id_entidade")).setAsFloat(id_entidade);
        Q_email.open();
        if (Q_email.isEmpty()) {
            exibirLog(semEmail, Qt::red);
            return;
        }
        // Every command written before the first is sent: an address the
        // writer refuses sends none.
        QStringList comandos;
        for (; !Q_email.eof(); Q_email.next()) {
            QString lista;
            // Empty values produce no line: of the seven NF-e fields the two copy fields drop out,
            // which leaves five lines when the others are filled.
            for (const auto& [campo, valor] : campos(Q_email.fieldByName(QStringLiteral("EMAIL")).asString()))
                if (!valor.isEmpty())
                    lista += LinhaTx2(campo, valor) + QStringLiteral("\r\n");
            comandos.append(lista);
        }
        for (const QString& lista : std::as_const(comandos)) {
            exibirLog(QStringLiteral("Enviando email..."), Qt::black);
            const QString retorno = m_manager->postTexto(caminho, lista);
            exibirLog(QStringLiteral("Recuperando retorno..."), Qt::black);
            // Must come before the success line, so that an exception raised for the reply skips
            // it. If the second of three addresses fails, the first has already been posted and
            // the third is not tried.
            m_manager->validaException(retorno);
            exibirLog(textoRetornoEmail(retorno) + rotulo + numero + QStringLiteral(" ! Destinatário :") + nome,
                      Qt::darkGreen);
        }
    } catch (const ui::SilentAbort&) {
        // Passed on so that it also stops the caller's loop over the documents.
        throw;
    } catch (...) {
        // Other errors end here as a red log line, which is what lets the caller continue with the
        // next document.
        habilitarBotoes(true, false);
        exibirLog(ui::exceptionText(std::current_exception()), Qt::red);
    }
}

} // namespace korva
