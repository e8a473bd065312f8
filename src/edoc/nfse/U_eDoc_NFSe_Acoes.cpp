// The NFS-e's XML export and its PDF, both fetched from addresses the
// manager answers.
#include "edoc/U_eDoc.h"

#include "core/Excecao.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/U_eDoc_Manager.h"
#include "edoc/U_eDoc_Tx2.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QDir>
#include <QSaveFile>

namespace korva {

namespace {

const QString kSqlDocumento = QStringLiteral(R"sql(SELECT /*PRG# 8697*/ NF.NUMERO NUMERO_DOCUMENTO, NF.SERIE,
       TO_CHAR(NF.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO, NF.CHAVE_ACESSO
  FROM KORVA_NFE.NOTA_FISCAL NF
 WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal)sql");

void grava(const QString& arquivo, const QByteArray& conteudo)
{
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size() || !f.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo);
}

} // namespace

void TF_eDoc::exportarXmlNFSe(const QString& caminho, double id_nota_fiscal)
{
    try {
        exibirLog(QStringLiteral("Recuperando XML"), Qt::black);
        db::Query doc;
        doc.setSql(kSqlDocumento);
        doc.paramByName(QStringLiteral("id_nota_fiscal")).setAsFloat(id_nota_fiscal);
        doc.open();
        const QString numero = doc.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString();
        const QString emissao = doc.fieldByName(QStringLiteral("DATA_EMISSAO")).asString();
        // The range of the one document and the company's city select it.
        const QList<QPair<QString, QString>> campos = {
            {QStringLiteral("DtInicial"), emissao},       {QStringLiteral("DtFinal"), emissao},
            {QStringLiteral("NInicial"), numero},         {QStringLiteral("NFinal"), numero},
            {QStringLiteral("Tipo"), QStringLiteral("EMISSAO")}, {QStringLiteral("NomeCidade"), cidadeNFSe()},
            {QStringLiteral("URL"), QStringLiteral("1")}, {QStringLiteral("CNPJ"), cnpjNFSe()}};
        QString lista;
        for (const auto& [campo, valor] : campos)
            lista += LinhaTx2(campo, valor) + QStringLiteral("\r\n");
        const QString endereco = m_manager->postTexto(QStringLiteral("/ManagerAPIWeb/nfse/exportaxml"), lista).trimmed();
        m_manager->validaException(endereco);
        const QString xml = QString::fromUtf8(m_manager->baixaDocumento(endereco, QStringLiteral("XML da NFS-e")));
        grava(QDir(caminho).filePath(QDir(numero).dirName() + QStringLiteral(".xml")), xml.toUtf8());
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        const QString erro = m_manager->mascara(ui::exceptionText(std::current_exception()));
        ui::Dialogs::instance().error(QStringLiteral("Problemas ao exportar XML!\r") + erro);
        habilitarBotoes(true, false);
        throw Exception(erro);
    }
}

QString TF_eDoc::baixarPdfNFSe(db::Query& selecao)
{
    // Saved under the document's number: an NFS-e may have no access key.
    const QString numero = selecao.fieldByName(QStringLiteral("NUMERO")).asString().trimmed();
    if (numero.isEmpty() || !std::all_of(numero.cbegin(), numero.cend(), [](QChar c) { return c.isDigit(); }))
        throw Exception(QStringLiteral("Número de NFS-e inválido para o arquivo PDF: \"") + numero + u'"');
    const QString endereco = m_manager
                                 ->get(QStringLiteral("/ManagerAPIWeb/nfse/imprime"),
                                       consultaImpressaoNFSe(selecao) +
                                           QList<QPair<QString, QString>>{{QStringLiteral("url"), QStringLiteral("1")}})
                                 .trimmed();
    m_manager->validaException(endereco);
    const QByteArray pdf = m_manager->baixaDocumento(endereco, QStringLiteral("PDF da NFS-e"));
    if (!pdf.startsWith("%PDF"))
        throw Exception(QStringLiteral("O gerenciador não devolveu um PDF."));
    const QString arquivo = QDir(GetNomeDiretorioTemp()).filePath(numero + QStringLiteral(".pdf"));
    grava(arquivo, pdf);
    return arquivo;
}

} // namespace korva
