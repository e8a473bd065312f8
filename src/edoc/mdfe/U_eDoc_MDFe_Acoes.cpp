// The MDF-e tab's further driver, XML export, DAMDFE print and preview, and
// the observations of an MDF-e in typing.
#include "edoc/U_eDoc.h"

#include "core/Excecao.h"
#include "core/RelogioLocal.h"
#include "core/Shell.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/actions/U_eDoc_RetornoAcoes.h"
#include "framework/C_PesquisaGlobal5.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"
#include "ui/Connect.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>

namespace korva {

namespace {

// The inner join to ENTIDADE supplies the CPF, so an employee with no entity row gives an empty
// result, and inserirCondutorMDFe reports the code as not found.
const QString kSqlDadosCondutor = QStringLiteral(R"sql(SELECT /*PRG# 8450*/ E.ID_ENTIDADE, E.CPF_CNPJ, F.NOME
  FROM KORVA_RH.FUNCIONARIO F
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE F.CODIGO_FUNCIONARIO = :CODIGO)sql");

// Only employees in the function the configuration names as driver are listed. With that setting
// null the comparison matches no row and the search is empty.
const QString kSqlPesquisaCondutor = QStringLiteral(R"sql(SELECT /*PRG# 8451*/ F.CODIGO_FUNCIONARIO "Código",
       E.CPF_CNPJ "CPF", F.NOME "Nome"
  FROM KORVA_RH.FUNCIONARIO F
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE F.CODIGO_FUNCAO = (SELECT C.CODIGO_FUNCAO_MOTORISTA FROM KORVA.CONFIG_KORVA C)
 ORDER BY F.CODIGO_FUNCIONARIO)sql");

// The server's clock in the event's form, with the connection's UTC offset.
const QString kSqlAgoraEvento = QStringLiteral(
    "SELECT /*PRG# 8452*/ concat(replace(to_char(korva.sysdate(), 'YYYY-MM-DD HH24:MI:SS'), ' ', 'T'), "
    "to_char(current_timestamp, 'TZH:TZM')) DATA_HORA_EVENTO");

const QString kNenhumSelecionado = QStringLiteral("Nenhum Documento Selecionado para ser Impresso!");

// A DAMDFE prints once authorised, cancelled or closed, or when it went in
// contingency.
bool imprimivelMDFe(db::Query& selecao)
{
    // Reads the row the selection stands on, so the caller positions it first. State D with
    // FORMA_EMISSAO 2 prints; state D with FORMA_EMISSAO 1 does not.
    const QString s = selecao.fieldByName(QStringLiteral("SITUACAO_MDFE")).asString();
    return s == QLatin1String("A") || s == QLatin1String("C") || s == QLatin1String("E") ||
           selecao.fieldByName(QStringLiteral("FORMA_EMISSAO")).asInteger() != 1;
}

// The sentence has no form for an empty list, so callers test ignorados before asking for it.
// Numbers 12 and 15 read as "Os Documentos 12, 15 não serão...".
QString naoImpressos(const QStringList& ignorados)
{
    return QStringLiteral("Os Documentos ") + ignorados.join(QStringLiteral(", ")) +
           QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
}

// Appended to naoImpressos only when something else went through; the leading carriage return puts
// it on its own line of the same dialog.
const QString kOutrosImpressos = QStringLiteral("\rOS outros Documentos Selecionados foram impressos!");

} // namespace

void TF_eDoc::setupAcoesMDFe()
{
    btnObservacaoMDFe = new QPushButton(QStringLiteral("Observações"), tsMDFe);
    btnObservacaoMDFe->setObjectName(QStringLiteral("btnObservacaoMDFe"));
    // Taking the driver button's index puts the new button just before it. If that button is not
    // in the layout, indexOf gives -1 and insertWidget then appends at the end.
    if (auto* lay = qobject_cast<QBoxLayout*>(tsMDFe->layout()))
        lay->insertWidget(lay->indexOf(btnInserirCondutor), btnObservacaoMDFe);
    ui::on(btnObservacaoMDFe, &QAbstractButton::clicked, this, [this] { btnObservacaoMDFeClick(btnObservacaoMDFe); });
    ui::on(btnInserirCondutor, &QAbstractButton::clicked, this,
           [this] { btnInserirCondutorClick(btnInserirCondutor); });
}

// ---- driver ----

void TF_eDoc::btnInserirCondutorClick(QObject*)
{
    // The returned query is not needed here: inserirCondutorMDFe works on Q_MDFeSelecionado and
    // reopens it itself.
    selecionarMDFe();
    inserirCondutorMDFe();
}

QVariant TF_eDoc::pesquisarCondutor()
{
    // The search form is created on first use and kept in the global for the next searches, which
    // is why its query is closed before a new one is opened.
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
    p.Query->close();
    return p.Open(kSqlPesquisaCondutor, 1, 2, 3, pgWordSearch);
}

void TF_eDoc::inserirCondutorMDFe()
{
    const QVariant codigo = pesquisarCondutor();
    // A null or blank code means no driver was picked; the action ends without a message and
    // before any query or event.
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty())
        return;
    db::Query condutor;
    condutor.setSql(kSqlDadosCondutor);
    condutor.paramByName(QStringLiteral("CODIGO")).setValue(codigo);
    condutor.open();
    exibirLog(QStringLiteral("Configurando a Inserção do Condutor..."), Qt::black);
    if (condutor.isEmpty()) {
        exibirLog(QStringLiteral("Condutor ") + codigo.toString() + QStringLiteral("não localizado..."), Qt::red);
        return;
    }
    db::Query& selecao = *Q_MDFeSelecionado;
    // Reopened so that the states tested in the loop are read again after the search form was on
    // screen, not taken from the earlier read.
    selecao.close();
    selecao.open();
    db::Query agora;
    agora.setSql(kSqlAgoraEvento);
    db::Session* s = db::Session::defaultSession();
    for (selecao.first(); !selecao.eof(); selecao.next()) {
        // The first row outside state A ends the whole run, not just its own turn. With states A,
        // A, D, A the first two get the driver and the fourth is never reached.
        if (selecao.fieldByName(QStringLiteral("SITUACAO_MDFE")).asString() != QLatin1String("A")) {
            ui::Dialogs::instance().warning(QStringLiteral(
                "Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação \"Autorizada\"!"));
            limparLog();
            break;
        }
        exibirLog(QStringLiteral("Configurando a Inserção do Condutor..."), Qt::black);
        // A transaction is started, committed and rolled back here only when none was open; one
        // opened by a caller stays the caller's to finish.
        const bool propria = !s->inTransaction();
        if (propria)
            s->startTransaction();
        // The driver row stays only when the manager took the event.
        const auto desfaz = qScopeGuard([s, propria] {
            // After the commit no transaction is open and this does nothing. When the post, the
            // reply check or the insert throws, it undoes the row before the exception leaves the
            // loop body.
            if (propria && s->inTransaction())
                s->rollback();
        });
        // Closed and opened again for each document, so that DATA_HORA_EVENTO is read for this
        // event and not reused from the previous one.
        agora.close();
        agora.open();
        exibirLog(QStringLiteral("Carregando dados Condutor..."), Qt::black);
        exibirLog(QStringLiteral("Recebendo Retorno..."), Qt::black);
        const QString retorno = m_manager->post(
            QStringLiteral("/ManagerAPIWeb/mdfe/inccond"),
            {{QStringLiteral("ChaveNota"), selecao.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString()},
             {QStringLiteral("DHEvento"), agora.fieldByName(QStringLiteral("DATA_HORA_EVENTO")).asString()},
             {QStringLiteral("NumProtocolo"), selecao.fieldByName(QStringLiteral("NUMERO_PROTOCOLO")).asString()},
             {QStringLiteral("SequenciaEvento"), QStringLiteral("1")},
             {QStringLiteral("Documento"), QStringLiteral("ICO")},
             {QStringLiteral("NomeCondutor"), condutor.fieldByName(QStringLiteral("NOME")).asString()},
             {QStringLiteral("CPFCondutor"), condutor.fieldByName(QStringLiteral("CPF_CNPJ")).asString()}});
        // Must stay ahead of the insert: an exception here skips gravarCondutorMDFe, so no driver
        // is recorded for an event that was not accepted.
        m_manager->validaException(retorno);
        gravarCondutorMDFe(condutor, selecao.fieldByName(QStringLiteral("ID_MDFE")).asFloat());
        if (propria)
            s->commit();
    }
}

void TF_eDoc::gravarCondutorMDFe(db::Query& condutor, double id_mdfe)
{
    // Without a driver row there is nothing to copy, and the method returns quietly. Otherwise it
    // reads the row the query stands on, which the caller opened once for all documents.
    if (condutor.isEmpty())
        return;
    db::Params p;
    p.add(QStringLiteral("ID_MDFE")).setAsFloat(id_mdfe);
    p.add(QStringLiteral("ID_ENTIDADE")).setValue(condutor.fieldByName(QStringLiteral("ID_ENTIDADE")).value());
    p.add(QStringLiteral("NOME")).setAsString(condutor.fieldByName(QStringLiteral("NOME")).asString());
    p.add(QStringLiteral("CPF")).setAsString(condutor.fieldByName(QStringLiteral("CPF_CNPJ")).asString());
    // Nothing is committed here; the row belongs to the transaction of inserirCondutorMDFe. The
    // key comes from the sequence, whose numbers are not given back on a rollback, so gaps in
    // ID_MDFE_MOTORISTA are normal.
    db::Session::defaultSession()->exec(
        QStringLiteral("INSERT /*PRG# 8453*/ INTO KORVA_FIS.MDFE_MOTORISTA (ID_MDFE_MOTORISTA, ID_MDFE, ID_ENTIDADE, "
                       "NOME, CPF) VALUES (nextval('korva_fis.sq_mdfe_motorista'), :ID_MDFE, :ID_ENTIDADE, :NOME, :CPF)"),
        p);
}

// ---- XML export ----

void TF_eDoc::exportarXmlMDFeFacade()
{
    ui::Dialogs& d = ui::Dialogs::instance();
    // The check shows its own warning for an empty selection or a wrong state, so a refusal needs
    // no further message here.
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
        // exportarXmlMDFe rethrows its failure, so the first one ends the loop: files already
        // written stay in the folder, later documents are not fetched and the success line is not
        // shown.
        for (selecao.first(); !selecao.eof(); selecao.next())
            exportarXmlMDFe(selecao.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString(), pasta);
        exibirLog(QString(), Qt::darkGreen);
        exibirLog(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta, Qt::darkGreen);
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        exibirLog(QStringLiteral(" "), Qt::red);
        // The user has already seen this text in the dialog of exportarXmlMDFe; here it becomes
        // the red line and the exception goes no further.
        exibirLog(ui::exceptionText(std::current_exception()), Qt::red);
    }
}

void TF_eDoc::exportarXmlMDFe(const QString& chave, const QString& caminho)
{
    try {
        exibirLog(QStringLiteral("Recuperando XML"), Qt::black);
        // Only a 44-digit key names a file, so it stays inside the folder.
        const QString arquivo = arquivoDaChave(caminho, chave, QStringLiteral("xml"));
        // Requested only after the file name was built, so a key that cannot name a file fails
        // before the manager is called.
        const QString retorno =
            m_manager->get(QStringLiteral("/ManagerAPIWeb/mdfe/xml"), {{QStringLiteral("ChaveNota"), chave}});
        m_manager->validaException(retorno);
        QString texto;
        // The pair CR LF comes first in the pattern so that it counts as one break. Empty lines
        // are dropped and each remaining line ends in CR LF: "a", LF, LF, "b" is written as "a",
        // CR LF, "b", CR LF.
        for (const QString& l : retorno.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts))
            texto += l + QStringLiteral("\r\n");
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // write leaves an earlier export of the same key as it was.
        QSaveFile f(arquivo);
        // The steps stop at the first that fails, so errorString below describes that step.
        if (!f.open(QIODevice::WriteOnly) || f.write(texto.toUtf8()) < 0 || !f.commit())
            throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo + QStringLiteral(": ") +
                            f.errorString());
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        // Masked once and then used for both the dialog and the new exception, so the caller's log
        // line shows the masked text too.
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
    // Set before the empty-selection test, so the buttons come back on every way out, an abort or
    // a rethrown exception included.
    const auto religa = qScopeGuard([this] { habilitarBotoes(true, false); });
    db::Query& selecao = *selecionarMDFe();
    ui::Dialogs& d = ui::Dialogs::instance();
    if (selecao.isEmpty()) {
        d.warning(kNenhumSelecionado);
        ui::Abort();
    }
    // Asked for once, before the loop, so the whole selection goes to the same printer.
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
            // Reached only when the reply passed validaException; a failed document counts neither
            // as printed nor as ignored.
            ++impressos;
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (...) {
            exibirLog(QStringLiteral("Falha ao imprimir o MDFe ") + numero + QStringLiteral(": ") +
                          m_manager->mascara(ui::exceptionText(std::current_exception())),
                      Qt::red);
        }
    }
    // Two printed and number 7 still in typing give one warning that names 7 and adds that the
    // others were printed. When every attempt failed and none was left out, no dialog appears and
    // the red lines are the only report.
    if (impressos > 0 && !ignorados.isEmpty())
        d.warning(naoImpressos(ignorados) + kOutrosImpressos);
    else if (impressos > 0)
        d.information(QStringLiteral("Documentos impressos na impressora padrão!"));
    else if (!ignorados.isEmpty())
        d.warning(naoImpressos(ignorados));
}

QString TF_eDoc::baixarPdfMDFe(const QString& chave)
{
    // Same address as the printing request, but with Url 1 and no printer; the result is the path
    // that previewMDFe adds to its list for joining.
    return baixaPdfDocumento(*m_manager, GetNomeDiretorioTemp(), chave, QStringLiteral("/ManagerAPIWeb/mdfe/imprime"),
                             {{QStringLiteral("ChaveNota"), chave}, {QStringLiteral("Url"), QStringLiteral("1")}});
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
            // The path is added only when the download returns; on a failure the list stays as it
            // was and the loop goes on to the next document.
            arquivos << baixarPdfMDFe(selecao.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString());
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (...) {
            exibirLog(QStringLiteral("Falha no download do MDFe ") + numero + QStringLiteral(": ") +
                          m_manager->mascara(ui::exceptionText(std::current_exception())),
                      Qt::red);
        }
        // Lets the log repaint between downloads. User input is held back, so a click cannot start
        // another action while the loop is still walking the selection.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // With no file there is nothing to join. Failed downloads already have their red lines, so
    // only the documents left out by state still need a warning.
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
    // The joined file is checked on disk before the shell is asked to open it, so a failed join
    // and a failed opening get different messages; only the second can tell where the PDF is.
    if (!QFileInfo(pdf).isFile())
        exibirLog(QStringLiteral("Não foi possível abrir o arquivo."), Qt::red);
    else if (!Shell::instance().open(pdf))
        exibirLog(QStringLiteral("Não foi possível abrir o arquivo; o PDF está em ") + pdf, Qt::red);
}

// ---- observations ----

void TF_eDoc::btnObservacaoMDFeClick(QObject*)
{
    db::Query& selecao = *selecionarMDFe();
    // Does not return normally for an empty selection or one with a document outside typing. Its
    // walk leaves the cursor at the end, hence the first() after it.
    verificarSelecaoObservacaoMDFe(selecao);
    selecao.first();
    // Only the first selected MDF-e is opened, even when several are marked. The two other
    // identifiers go as null, leaving ID_MDFE as the one that says whose observations these are.
    mostraObservacoes(QVariant(), QVariant(), selecao.fieldByName(QStringLiteral("ID_MDFE")).value());
}

void TF_eDoc::verificarSelecaoObservacaoMDFe(db::Query& selecao)
{
    int total = 0, naoDigitacao = 0;
    for (selecao.first(); !selecao.eof(); selecao.next()) {
        ++total;
        // The comparison adds 0 or 1, and an empty state counts as not in typing. States D, D, A
        // give total 3 and naoDigitacao 1, which refuses the whole selection.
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
