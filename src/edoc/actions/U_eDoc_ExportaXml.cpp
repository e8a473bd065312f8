// The centre's "Exporta XML": the authorised XML of the ticked NF-e fetched
// from the document manager into a folder the user picks.
#include "edoc/U_eDoc.h"

#include "core/Excecao.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/actions/U_eDoc_RetornoAcoes.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTabWidget>

namespace korva {

// Runs the XML export of the active tab. The facade picks the MDF-e, CT-e or NF-e selection,
// checks it, asks for confirmation and a folder, and then walks the ticked rows one by one. Each
// row's access key goes to a route of the document manager, whose reply becomes one .xml file in
// the folder; the NFS-e tab branches off to its own export. A failure in any row is shown in a
// dialog where it happens and thrown again, which ends the loop and reaches the log through the
// facade.
void TF_eDoc::btnExportaClick(QObject*)
{
    exportarXmlFacade();
}

void TF_eDoc::exportarXmlFacade()
{
    // Runs on every way out, including a refused selection, a cancelled dialog and an exception,
    // so the buttons disabled further down can't stay disabled.
    const auto religa = qScopeGuard([this] { habilitarBotoes(true, false); });
    if (abaMDFeAtiva()) {
        exportarXmlMDFeFacade();
        return;
    }
    ui::Dialogs& d = ui::Dialogs::instance();
    const bool cte = abaCTeAtiva();
    // Only the check of the active tab runs, and it comes before any question, so a selection that
    // can't be exported costs the user no dialogs.
    if (cte ? !verificaSelecaoExportaXMLCTe(*selecionarCTe()) : !verificaSelecaoExportaXml(*selecionarNFe()))
        return;
    if (!d.question(QStringLiteral("Deseja realmente Exportar o XML?")))
        return;
    habilitarBotoes(false, false);
    const QString pasta = d.directory(QStringLiteral("Selecione a pasta"));
    // A cancelled folder dialog leaves the previous log as it was, since the log is cleared only
    // after this point.
    if (pasta.isEmpty())
        return;
    limparLog();
    try {
        gerenciaExportacao(cte ? *selecionarCTe() : *selecionarNFe(), pasta);
        // Reached only when every row went through. If row 3 of 5 fails, files 1 and 2 stay in the
        // folder and no success line is written.
        exibirLog(QString(), Qt::darkGreen);
        exibirLog(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta, Qt::darkGreen);
    } catch (const ui::SilentAbort&) {
        // A silent abort goes on to the caller without a line in the log; other exceptions end
        // here as red text.
        throw;
    } catch (...) {
        exibirLog(QStringLiteral(" "), Qt::red);
        exibirLog(ui::exceptionText(std::current_exception()), Qt::red);
    }
}

bool TF_eDoc::verificaSelecaoExportaXml(db::Query& selecao)
{
    return verificaAutorizadasOuCanceladas(
        selecao, QStringLiteral("A(s) nota(s) "),
        QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas "
                       "fiscais Autorizadas ou Canceladas! "));
}

bool TF_eDoc::verificaSelecaoExportaXMLCTe(db::Query& selecao)
{
    return verificaAutorizadasOuCanceladas(
        selecao, QStringLiteral("A(s) CTe(s) "),
        QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes "
                       "Autorizadas ou Canceladas! "),
        QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "));
}

void TF_eDoc::gerenciaExportacao(db::Query& selecao, const QString& caminho)
{
    const bool cte = abaCTeAtiva();
    for (selecao.first(); !selecao.eof(); selecao.next()) {
        const QString chave = selecao.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString();
        if (cte)
            exportarXmlCTe(chave, caminho);
        else
            exportarXmlNFe(chave, caminho, selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
    }
}

void TF_eDoc::exportarXmlNFe(const QString& chave, const QString& caminho, double id_nota_fiscal)
{
    // The NFS-e tab shares the NF-e selection but is exported by the invoice id instead of the
    // access key, which is why the id is passed down this far.
    if (PageControl1->currentWidget() == tsNFSe) {
        exportarXmlNFSe(caminho, id_nota_fiscal);
        return;
    }
    exportarXmlDocumento(chave, caminho, QStringLiteral("/ManagerAPIWeb/nfe/xml"), {{QStringLiteral("ChaveNota"), chave}});
}

void TF_eDoc::exportarXmlCTe(const QString& chave, const QString& caminho)
{
    // The group and the CNPJ go encoded, as every value the client sends.
    exportarXmlDocumento(chave, caminho, QStringLiteral("/ManagerAPIWeb/cte/xml"),
                         {{QStringLiteral("Grupo"), Q_Parametros->fieldByName(QStringLiteral("EDOC_GRUPO")).asString()},
                          {QStringLiteral("CNPJ"), Q_Parametros->fieldByName(QStringLiteral("CNPJ")).asString()},
                          {QStringLiteral("chavenota"), chave}});
}

// Common path of NF-e and CT-e: fetches the reply, evens out its line ends, lets the manager check
// it, and writes it as UTF-8 to the file named after the key.
void TF_eDoc::exportarXmlDocumento(const QString& chave, const QString& caminho, const QString& rota,
                                   const QList<QPair<QString, QString>>& campos)
{
    try {
        exibirLog(QStringLiteral("Recuperando XML"), Qt::black);
        const QString arquivo = arquivoDaChave(caminho, chave, QStringLiteral("xml"));
        const QString retorno = m_manager->get(rota, campos);
        QStringList linhas = retorno.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        // A reply ending in a line break yields an empty last piece, which would become an extra
        // blank line. Both "a\nb" and "a\r\nb\r\n" end up as "a\r\nb\r\n".
        if (!linhas.isEmpty() && linhas.last().isEmpty())
            linhas.removeLast();
        QString texto;
        for (const QString& l : linhas)
            texto += l + QStringLiteral("\r\n");
        // Checks the raw reply before the file is opened, so a reply that makes this throw creates
        // no file and leaves an existing one untouched.
        m_manager->validaException(retorno);
        // Written whole or not at all; a file of the same name is replaced.
        QSaveFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly) || f.write(texto.toUtf8()) < 0 || !f.commit())
            throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo + QStringLiteral(": ") +
                            f.errorString());
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        // The text is masked once and used for both the dialog and the new exception, so the log
        // shows the masked form too.
        const QString erro = m_manager->mascara(ui::exceptionText(std::current_exception()));
        ui::Dialogs::instance().error(QStringLiteral("Problemas ao exportar XML!\r") + erro);
        habilitarBotoes(true, false);
        throw Exception(erro);
    }
}

} // namespace korva
