// The MDF-e tab's e-mail, XML export, DAMDFE print and preview, and the
// observations of an MDF-e in typing.
#include "edoc/U_eDoc.h"

#include "core/Excecao.h"
#include "core/RelogioLocal.h"
#include "core/Shell.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/actions/U_eDoc_RetornoAcoes.h"
#include "net/HttpClient.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>

namespace korva {

namespace {

// The fiscal addresses of the recipients of the carried CT-e and NF-e, of
// the other carried documents and of the issuer.
const QString kSqlMDFeEmail = QStringLiteral(R"sql(SELECT /*PRG# 8450*/ E.EMAIL
  FROM KORVA_VEN.ENTIDADE_EMAIL E
 WHERE E.TIPO_MAIL = 'FA'
   AND E.ID_ENTIDADE IN (SELECT C.DESTINATARIO_ID_ENTIDADE
                           FROM KORVA_FIS.MDFE_DOCUMENTO D JOIN KORVA_FIS.CTE C ON C.ID_CTE = D.ID_CTE
                          WHERE D.ID_MDFE = :ID_MDFE
                         UNION
                         SELECT N.ID_ENTIDADE_DEST
                           FROM KORVA_FIS.MDFE_DOCUMENTO D JOIN KORVA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = D.ID_NFE
                          WHERE D.ID_MDFE = :ID_MDFE
                         UNION
                         SELECT D.DESTINATARIO_ID_ENTIDADE
                           FROM KORVA_FIS.MDFE_DOCUMENTO D
                          WHERE D.ID_MDFE = :ID_MDFE AND D.ID_CTE IS NULL AND D.ID_NFE IS NULL
                         UNION
                         SELECT M.EMITENTE_ID_ENTIDADE FROM KORVA_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE)
 GROUP BY E.EMAIL
 ORDER BY MIN(E.ID_ENTIDADE_EMAIL))sql");

const QString kSelecioneMDFe = QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! ");
const QString kNenhumSelecionado = QStringLiteral("Nenhum Documento Selecionado para ser Impresso!");

// Walks the selection from its current row: the numbers of the MDF-e whose
// state begins with none of the letters; false (warned) when any, or none selected.
bool verificaSituacoesMDFe(db::Query& selecao, const QString& letras, const QString& inicio, const QString& fim)
{
    QStringList numeros;
    int n = 0;
    for (; !selecao.eof(); selecao.next()) {
        const QString s = selecao.fieldByName(QStringLiteral("SITUACAO_MDFE")).asString();
        if (s.isEmpty() || !letras.contains(s.at(0)))
            numeros << selecao.fieldByName(QStringLiteral("NUMERO_MDFE")).asString();
        ++n;
    }
    selecao.first();
    ui::Dialogs& d = ui::Dialogs::instance();
    if (!numeros.isEmpty()) {
        d.warning(inicio + numeros.join(QLatin1Char(',')) + fim);
        return false;
    }
    if (n == 0) {
        d.warning(kSelecioneMDFe);
        return false;
    }
    return true;
}

// A DAMDFE prints once authorised, cancelled or closed, or when it went in
// contingency.
bool imprimivelMDFe(db::Query& selecao)
{
    const QString s = selecao.fieldByName(QStringLiteral("SITUACAO_MDFE")).asString();
    return s == QLatin1String("A") || s == QLatin1String("C") || s == QLatin1String("E") ||
           selecao.fieldByName(QStringLiteral("FORMA_EMISSAO")).asInteger() != 1;
}

QString naoImpressos(const QStringList& ignorados)
{
    return QStringLiteral("Os Documentos ") + ignorados.join(QStringLiteral(", ")) +
           QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
}

const QString kOutrosImpressos = QStringLiteral("\rOS outros Documentos Selecionados foram impressos!");

} // namespace

// ---- e-mail ----

void TF_eDoc::reenviarEmailMDFe()
{
    if (!verificaSelecaoReenviarEmailMDFe(*selecionarMDFe()) ||
        !ui::Dialogs::instance().question(QStringLiteral("Deseja reenviar o email da MDFe?")))
        return;
    limparLog();
    habilitarBotoes(false, false);
    gerenciaReenvioEmailsMDFe(*selecionarMDFe());
}

bool TF_eDoc::verificaSelecaoReenviarEmailMDFe(db::Query& selecao)
{
    return verificaSituacoesMDFe(
        selecao, QStringLiteral("AC"), QStringLiteral("Para a(s) mdfe(s) "),
        QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de MDFes "
                       "Autorizadas ou Canceladas! "));
}

void TF_eDoc::gerenciaReenvioEmailsMDFe(db::Query& selecao)
{
    for (selecao.first(); !selecao.eof(); selecao.next())
        enviarEmailMDFe(selecao.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString(),
                        selecao.fieldByName(QStringLiteral("ID_MDFE")).asInteger(),
                        selecao.fieldByName(QStringLiteral("NUMERO_MDFE")).asString());
}

void TF_eDoc::enviarEmailMDFe(const QString& chave, int id_mdfe, const QString& numero)
{
    try {
        exibirLog(QStringLiteral("Configurando envio de email..."), Qt::black);
        exibirLog(QStringLiteral("Carregando parâmetros..."), Qt::black);
        db::Query emails;
        emails.setSql(kSqlMDFeEmail);
        emails.paramByName(QStringLiteral("ID_MDFE")).setAsInteger(id_mdfe);
        emails.open();
        for (; !emails.eof(); emails.next()) {
            const QString endereco = emails.fieldByName(QStringLiteral("EMAIL")).asString();
            // The copies stay empty, so they are not sent; each request only its own fields.
            const QString lista =
                QStringLiteral("EmailDestinatario=") + endereco + QStringLiteral("\r\nChaveNota=") + chave +
                QStringLiteral("\r\nAssunto=Envio de Manifesto Eletrônico de Documentos Fiscais\r\n"
                               "Texto=Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais\r\n"
                               "AnexaPDF=1\r\n");
            exibirLog(QStringLiteral("Enviando email..."), Qt::black);
            const QString retorno = m_manager->postTexto(QStringLiteral("/ManagerAPIWeb/mdfe/email"), lista);
            exibirLog(QStringLiteral("Recuperando retorno..."), Qt::black);
            m_manager->validaException(retorno);
            exibirLog(textoRetornoEmail(retorno) + QStringLiteral("! MDFe: ") + numero +
                          QStringLiteral(" ! Destinatário :") + endereco,
                      Qt::darkGreen);
        }
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        habilitarBotoes(true, false);
        exibirLog(m_manager->mascara(ui::exceptionText(std::current_exception())), Qt::red);
    }
}

// ---- XML export ----

bool TF_eDoc::verificaSelecaoExportaXMLMDFe(db::Query& selecao)
{
    return verificaSituacoesMDFe(
        selecao, QStringLiteral("AC"), QStringLiteral("O(s) MDFe(s) "),
        QStringLiteral(" selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes "
                       "Autorizados ou Cancelados! "));
}

void TF_eDoc::exportarXmlMDFeFacade()
{
    ui::Dialogs& d = ui::Dialogs::instance();
    if (!verificaSelecaoExportaXMLMDFe(*selecionarMDFe()))
        return;
    if (!d.question(QStringLiteral("Deseja realmente Exportar o XML?")))
        return;
    habilitarBotoes(false, false);
    const QString pasta = d.directory(QStringLiteral("Selecione a pasta"));
    if (pasta.isEmpty())
        return;
    limparLog();
    try {
        db::Query& selecao = *selecionarMDFe();
        for (selecao.first(); !selecao.eof(); selecao.next())
            exportarXmlMDFe(selecao.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString(), pasta);
        exibirLog(QString(), Qt::darkGreen);
        exibirLog(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta, Qt::darkGreen);
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        exibirLog(QStringLiteral(" "), Qt::red);
        exibirLog(ui::exceptionText(std::current_exception()), Qt::red);
    }
}

void TF_eDoc::exportarXmlMDFe(const QString& chave, const QString& caminho)
{
    try {
        exibirLog(QStringLiteral("Recuperando XML"), Qt::black);
        // Only a 44-digit key names a file, so it stays inside the folder.
        const QString arquivo = arquivoDaChave(caminho, chave, QStringLiteral("xml"));
        const QString retorno =
            m_manager->get(QStringLiteral("/ManagerAPIWeb/mdfe/xml"), {{QStringLiteral("ChaveNota"), chave}});
        m_manager->validaException(retorno);
        QString texto;
        for (const QString& l : retorno.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts))
            texto += l + QStringLiteral("\r\n");
        QSaveFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly) || f.write(texto.toUtf8()) < 0 || !f.commit())
            throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo + QStringLiteral(": ") +
                            f.errorString());
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        const QString erro = m_manager->mascara(ui::exceptionText(std::current_exception()));
        ui::Dialogs::instance().error(QStringLiteral("Problemas ao exportar XML!\r") + erro);
        habilitarBotoes(true, false);
        throw Exception(erro);
    }
}

// ---- print and preview ----

void TF_eDoc::imprimirMDFe()
{
    habilitarBotoes(false, false);
    const auto religa = qScopeGuard([this] { habilitarBotoes(true, false); });
    db::Query& selecao = *selecionarMDFe();
    ui::Dialogs& d = ui::Dialogs::instance();
    if (selecao.isEmpty()) {
        d.warning(kNenhumSelecionado);
        ui::Abort();
    }
    const QString impressora = impressoraEscolhida();
    QStringList ignorados;
    int impressos = 0;
    for (selecao.first(); !selecao.eof(); selecao.next()) {
        const QString numero = selecao.fieldByName(QStringLiteral("NUMERO_MDFE")).asString();
        if (!imprimivelMDFe(selecao)) {
            ignorados << numero;
            continue;
        }
        // One document's failure is its red line; the others still print.
        try {
            m_manager->validaException(m_manager->get(
                QStringLiteral("/ManagerAPIWeb/mdfe/imprime"),
                {{QStringLiteral("ChaveNota"), selecao.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString()},
                 {QStringLiteral("Impressora"), impressora},
                 {QStringLiteral("ModoImpressao"), QStringLiteral("Impressora")},
                 {QStringLiteral("quantidade"), QStringLiteral("1")},
                 {QStringLiteral("Url"), QStringLiteral("0")}}));
            ++impressos;
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (...) {
            exibirLog(QStringLiteral("Falha ao imprimir o MDFe ") + numero + QStringLiteral(": ") +
                          m_manager->mascara(ui::exceptionText(std::current_exception())),
                      Qt::red);
        }
    }
    if (impressos > 0 && !ignorados.isEmpty())
        d.warning(naoImpressos(ignorados) + kOutrosImpressos);
    else if (impressos > 0)
        d.information(QStringLiteral("Documentos impressos na impressora padrão!"));
    else if (!ignorados.isEmpty())
        d.warning(naoImpressos(ignorados));
}

QString TF_eDoc::baixarPdfMDFe(const QString& chave)
{
    const QString arquivo = arquivoDaChave(GetNomeDiretorioTemp(), chave, QStringLiteral("pdf"));
    const QString endereco = m_manager
                                 ->get(QStringLiteral("/ManagerAPIWeb/mdfe/imprime"),
                                       {{QStringLiteral("ChaveNota"), chave}, {QStringLiteral("Url"), QStringLiteral("1")}})
                                 .trimmed();
    m_manager->validaException(endereco);
    // The address is fetched over http or https only, within the manager's time-outs.
    net::HttpRequest pedido;
    pedido.url = endereco;
    pedido.connectTimeoutMs = ManagerEDoc::TempoConexao();
    pedido.timeoutMs = ManagerEDoc::TempoLimite();
    net::HttpClient http;
    const QByteArray pdf = http.get(pedido).body;
    if (!pdf.startsWith("%PDF"))
        throw Exception(QStringLiteral("O gerenciador não devolveu um PDF."));
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size() || !f.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo);
    return arquivo;
}

void TF_eDoc::previewMDFe()
{
    habilitarBotoes(false, false);
    const auto religa = qScopeGuard([this] { habilitarBotoes(true, false); });
    db::Query& selecao = *selecionarMDFe();
    ui::Dialogs& d = ui::Dialogs::instance();
    if (selecao.isEmpty()) {
        d.warning(kNenhumSelecionado);
        ui::Abort();
    }
    QStringList ignorados;
    QStringList arquivos;
    for (selecao.first(); !selecao.eof(); selecao.next()) {
        const QString numero = selecao.fieldByName(QStringLiteral("NUMERO_MDFE")).asString();
        if (!imprimivelMDFe(selecao)) {
            ignorados << numero;
            continue;
        }
        try {
            arquivos << baixarPdfMDFe(selecao.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString());
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (...) {
            exibirLog(QStringLiteral("Falha no download do MDFe ") + numero + QStringLiteral(": ") +
                          m_manager->mascara(ui::exceptionText(std::current_exception())),
                      Qt::red);
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (arquivos.isEmpty()) {
        if (!ignorados.isEmpty())
            d.warning(naoImpressos(ignorados));
        return;
    }
    if (!ignorados.isEmpty())
        d.warning(naoImpressos(ignorados) + kOutrosImpressos);
    // The documents that came are shown even beside the ones left out.
    const QString pdf = JuntaPDFs(arquivos, QStringLiteral("MDFe") +
                                                RelogioLocal::Agora().toString(QStringLiteral("ddMMyyyyhhmmss")) +
                                                QStringLiteral(".pdf"));
    if (!QFileInfo(pdf).isFile())
        exibirLog(QStringLiteral("Não foi possível abrir o arquivo."), Qt::red);
    else if (!Shell::instance().open(pdf))
        exibirLog(QStringLiteral("Não foi possível abrir o arquivo; o PDF está em ") + pdf, Qt::red);
}

// ---- observations ----

void TF_eDoc::btnObservacaoMDFeClick(QObject*)
{
    db::Query& selecao = *selecionarMDFe();
    verificarSelecaoObservacaoMDFe(selecao);
    selecao.first();
    mostraObservacoes(QVariant(), QVariant(), selecao.fieldByName(QStringLiteral("ID_MDFE")).value());
}

void TF_eDoc::verificarSelecaoObservacaoMDFe(db::Query& selecao)
{
    int total = 0, naoDigitacao = 0;
    for (selecao.first(); !selecao.eof(); selecao.next()) {
        ++total;
        naoDigitacao += selecao.fieldByName(QStringLiteral("SITUACAO_MDFE")).asString() != QLatin1String("D");
    }
    ui::Dialogs& d = ui::Dialogs::instance();
    if (total == 0) {
        d.warning(QStringLiteral("Selecione um mdfe para prosseguir!"));
        ui::Abort();
    }
    if (naoDigitacao > 0) {
        d.warning(QStringLiteral("Somente é permitido alterar observações de MDFe em digitaçao!"));
        ui::Abort();
    }
}

} // namespace korva
