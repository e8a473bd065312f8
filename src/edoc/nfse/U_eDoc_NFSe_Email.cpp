// The NFS-e e-mail on demand: the check of the ticked invoices, the
// question, and one request per address of the taker, by the NFS-e's handle.
#include "edoc/U_eDoc.h"

#include "db/Field.h"
#include "db/Query.h"
#include "ui/Dialogs.h"

#include <QScopeGuard>

namespace korva {

// The check walks the cursor to its end, and gerenciaEnvioemailsNFSe rewinds it with first()
// before sending, so the two calls can share one query. The question comes after the check, so a
// refused selection never reaches it.
void TF_eDoc::gerenciaReenvioemailsNFSe(db::Query& selecao)
{
    // The guard stands before the first return, so a refusal, a "no" to the question, an exception
    // and a normal end all run this call. It also follows the habilitarBotoes(false, false) below.
    const auto religa = qScopeGuard([this] { habilitarBotoes(true, false); });
    if (!verificaSelecaoReenviarEmailNFSe(selecao))
        return;
    if (!ui::Dialogs::instance().question(QStringLiteral("Deseja reenviar o email da NFS-e?")))
        return;
    limparLog();
    habilitarBotoes(false, false);
    gerenciaEnvioemailsNFSe(selecao);
}

void TF_eDoc::gerenciaEnvioemailsNFSe(db::Query& lista)
{
    for (lista.first(); !lista.eof(); lista.next())
        enviarEmailNFSe(lista.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asInteger(),
                        lista.fieldByName(QStringLiteral("NOME_DEST")).asString(),
                        lista.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString(),
                        lista.fieldByName(QStringLiteral("ID_ENTIDADE_DEST")).asFloat());
}

// The walk starts at the current row without rewinding, so the caller must hand over the query on
// its first record. A query that is not active counts as zero rows and ends in the "select one"
// warning.
bool TF_eDoc::verificaSelecaoReenviarEmailNFSe(db::Query& selecao)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    QStringList numeros;
    int linhas = 0;
    for (; selecao.active() && !selecao.eof(); selecao.next()) {
        ++linhas;
        const QString s = selecao.fieldByName(QStringLiteral("SITUACAO")).asString();
        // One row outside A and C refuses the whole selection: with documents 10 (A), 11 (D) and
        // 12 (C), the warning names 11 and nothing is sent.
        if (s != QLatin1String("A") && s != QLatin1String("C"))
            numeros.append(selecao.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString());
    }
    if (!numeros.isEmpty()) {
        d.warning(QStringLiteral("Para a(s) NFSe(s) ") + numeros.join(QLatin1Char(',')) +
                  QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail "
                                 "de NFSes Autorizadas ou Canceladas! "));
        return false;
    }
    if (linhas == 0) {
        d.warning(QStringLiteral("Atenção! Selecione uma NFS-e para prosseguir! "));
        return false;
    }
    return true;
}

void TF_eDoc::enviarEmailNFSe(int id_nota_fiscal, const QString& nome, const QString& numero, double id_entidade)
{
    const QString assunto = QStringLiteral("Envio de Nota de Serviço Eletronica - ") + numero;
    const QString texto =
        QStringLiteral("Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: ") + numero;
    // The last argument builds the request fields for one address. It captures the locals by
    // reference, so it must run before this method returns. The handle is looked up inside it, so
    // each run asks the manager again, and buscarHandleNFSe throws when the manager does not know
    // the invoice.
    enviarEmailDocumento(QStringLiteral("/ManagerAPIWeb/nfse/email"), nome, numero, id_entidade,
                         QStringLiteral("Não existe email cadastrado para destinatário: ") + nome +
                             QStringLiteral(", nota :") + numero,
                         QStringLiteral("! Nota: "), [&](const QString& email) {
                             return QList<QPair<QString, QString>>{
                                 {QStringLiteral("EmailTomador"), email},
                                 {QStringLiteral("Handle"), buscarHandleNFSe(id_nota_fiscal)},
                                 {QStringLiteral("CNPJ"), cnpjNFSe()},
                                 {QStringLiteral("NomeCidade"), cidadeNFSe()},
                                 {QStringLiteral("EmailCCo"), QString()},
                                 {QStringLiteral("EmailCC"), QString()},
                                 {QStringLiteral("Assunto"), assunto},
                                 {QStringLiteral("Texto"), texto}};
                         });
}

} // namespace korva
