/*
 * Prints and previews the documents picked in the centre, sending MDF-e and CT-e to their own
 * routines and handling NF-e and NFS-e here. The selection is walked row by row: printable
 * documents come from the manager, as PDFs joined into one file or as a direct print request,
 * while others may go to a locally drawn checking report. The two halves meet in clause list 5,
 * which must be emptied before the walk and filled during it, since the report's query is reopened
 * to read it. The printer choice is kept in the user's preference row, edited by the widget
 * handlers and written by gravarPreferenciasImpressao.
 */
#include "edoc/U_eDoc.h"

#include "core/Configuracao.h"
#include "core/Excecao.h"
#include "core/RelogioLocal.h"
#include "core/Shell.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_NFe_Danfe.h"
#include "edoc/nfe/U_eDoc_NFe.h"
#include "framework/U_Preview.h"
#include "edoc/actions/U_eDoc_RetornoAcoes.h"
#include "print/PageReport.h"
#include "print/ReportPrinter.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStringList>
#include <QTabWidget>

#include <memory>

namespace korva {

namespace {

const QString kNenhumSelecionado = QStringLiteral("Nenhum Documento Selecionado para ser Impresso!");

const QString kSqlEntidadeUsuario = QStringLiteral(
    "SELECT /*PRG# 8134*/ F.ID_ENTIDADE FROM KORVA_RH.FUNCIONARIO F WHERE UPPER(F.USERNAME) = upper(session_user)");

// Tests the row the cursor is on. Either condition is enough: a row with SITUACAO P and
// FORMA_EMISSAO 5 is printable, one with P and 1 is not. Callers ask this before cancelada(), so a
// C row reaches the cancelled handling when its FORMA_EMISSAO is 1.
bool imprimivel(db::Query& selecao)
{
    return selecao.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("A") ||
           selecao.fieldByName(QStringLiteral("FORMA_EMISSAO")).asInteger() != 1;
}

bool cancelada(db::Query& selecao)
{
    return selecao.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("C");
}

// The closing message of a print: what went, what was left out.
void mensagemFinal(int impressos, const QStringList& ignorados)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    const QString naoImpressos = QStringLiteral("Os Documentos ") + ignorados.join(QStringLiteral(", ")) +
                                 QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou "
                                                "Denegados!");
    // With 3 printed and 2 left out, one warning names the 2 and adds that the others went; with 3
    // printed and none left out, plain information is enough.
    if (impressos > 0 && !ignorados.isEmpty())
        d.warning(naoImpressos + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!"));
    else if (impressos > 0)
        d.information(QStringLiteral("Documentos impressos na impressora padrão!"));
    else
        d.warning(naoImpressos);
}

// The stamp goes down to the second, and hh without an AM/PM mark runs from 00 to 23, so a morning
// and an evening file cannot share a name.
QString nomeArquivoJuncao()
{
    return QStringLiteral("Danfe") + RelogioLocal::Agora().toString(QStringLiteral("ddMMyyyyhhmmss")) +
           QStringLiteral(".pdf");
}

} // namespace

// Built on the first call and kept in m_relatorio, so later calls get the same report with its
// hooks in place. The rows are not fixed at that point: they depend on what list 5 holds when the
// query is next opened.
print::PageReport& TF_eDoc::relatorioConferencia()
{
    // Going past this point a second time would create the queries again and replace the report
    // that earlier callers hold by reference.
    if (m_relatorio)
        return *m_relatorio;
    // The form is passed as parent, so the three queries share its lifetime and the report's hooks
    // can keep plain pointers to them.
    const auto query = [this](const char* nome, const QString& sql) {
        auto* q = new db::Query(this);
        q->setObjectName(QLatin1String(nome));
        q->setSql(sql);
        return q;
    };
    // The 5 must match the key given to LimpaClausulaIn and InsereClausulaIn by the print and
    // preview methods; with another key the report would not see the rows they collect.
    Q_DanfeConferencia = query("Q_DanfeConferencia", SqlDanfeNotas(5));
    Q_DanfeConferenciaFatura = query("Q_DanfeConferenciaFatura", kSqlDanfeFaturas);
    Q_DanfeConferenciaItem = query("Q_DanfeConferenciaItem", kSqlDanfeItens);
    m_relatorio = std::make_shared<print::PageReport>();
    print::PageReport& r = *m_relatorio;
    MontaDanfeConferencia(r, *Q_DanfeConferencia, *Q_DanfeConferenciaFatura, *Q_DanfeConferenciaItem,
                          QStringLiteral("Documento"), QStringLiteral("para"), QStringLiteral("Conferência"));
    // Each copy's stripe says what that document is: a cancelled one is never
    // shown as a copy for checking, nor one in typing as cancelled.
    print::ReportElement* tarja2 = r.detail.find(QStringLiteral("ppLabel2"));
    print::ReportElement* tarja3 = r.detail.find(QStringLiteral("ppLabel3"));
    // The selector set up by the report's builder is copied before being replaced: the new one
    // still needs it to choose the band, and only adds the stripe's text.
    const auto porNota = r.bandOfRow;
    db::Query* notas = Q_DanfeConferencia;
    // The inner selector runs first and the situation is read after it. Both labels are written in
    // both cases because the rows share the same two elements: a text left from a cancelled
    // invoice would otherwise show on the next one. The captured elements belong to the report
    // itself, so they last as long as this hook.
    r.bandOfRow = [porNota, notas, tarja2, tarja3](int row) {
        const print::ReportBand* banda = porNota(row);
        const bool c = notas->fieldByName(QStringLiteral("situacao")).asString() == QLatin1String("C");
        tarja2->text = c ? QStringLiteral(" ") : QStringLiteral("para");
        tarja3->text = c ? QStringLiteral("Cancelado") : QStringLiteral("Conferência");
        return banda;
    };
    print::ReportElement* logo = r.detail.find(QStringLiteral("ppImageLogo"));
    // The report outlives a single print, so its query is closed and opened again to pick up the
    // present content of list 5; the logo is loaded after that, with the new rows in place.
    r.beforePrint = [this, notas, logo] {
        notas->close();
        notas->open();
        carregaLogotipoConferencia(logo);
    };
    return r;
}

// With the manager's box unchecked the answer is empty, whatever the combo still holds.
// imprimeFacade sends the answer as the Impressora value of its print requests.
QString TF_eDoc::impressoraEscolhida() const
{
    if (chkUtilizarGerenciador->isChecked() && cbImpressoras->currentIndex() > 0)
        return cbImpressoras->currentText();
    return {};
}

// Takes a list parted by semicolons and selects the entry equal to atual, case included. For "A;
// ;B" with atual "B" the combo gets A at 0 and B at 1, and 1 is selected. A name not found leaves
// the first entry selected; if a name is listed twice, the later one wins.
void TF_eDoc::carregarImpressoras(const QString& lista, const QString& atual)
{
    cbImpressoras->clear();
    int escolhida = 0;
    for (const QString& peca : lista.split(QLatin1Char(';'))) {
        const QString nome = peca.trimmed();
        if (nome.isEmpty())
            continue;
        // Counted as listed: an empty piece never shifts the choice.
        if (nome == atual)
            escolhida = cbImpressoras->count();
        cbImpressoras->addItem(nome);
    }
    // An empty list has no entry 0 to select, hence -1, which is Qt's value for no current item.
    cbImpressoras->setCurrentIndex(cbImpressoras->count() > 0 ? escolhida : -1);
}

// Shows or hides the printer list and notes the switch in the preference row. The row is left in
// edit, not posted: writing it is the work of gravarPreferenciasImpressao.
void TF_eDoc::CheckUtilizaImpressaoEdocClick(QObject*)
{
    const bool utiliza = chkUtilizarGerenciador->isChecked();
    db::Query& pref = *Q_UsuarioPreferencias;
    // Without an open query holding a row there is nothing to edit; the widgets still follow the
    // box, and the row is created when the preferences are saved.
    const bool linha = pref.active() && !pref.isEmpty();
    // A row already being edited or inserted is left in that state, so the values changed earlier
    // stay pending.
    if (linha && pref.state() == db::DatasetState::Browse)
        pref.edit();
    if (utiliza) {
        cbImpressoras->setVisible(true);
        if (linha)
            pref.fieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).setAsInteger(1);
        const QString lista =
            Q_Parametros->active() ? Q_Parametros->fieldByName(QStringLiteral("IMPRESSORAS_EDOC")).asString() : QString();
        carregarImpressoras(lista, linha ? pref.fieldByName(QStringLiteral("IMPRESSORA")).asString() : QString());
    } else {
        // Clearing the combo does not touch the IMPRESSORA field, so checking the box again before
        // saving finds the former printer and selects it.
        cbImpressoras->clear();
        cbImpressoras->setVisible(false);
        if (linha)
            pref.fieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).setAsInteger(0);
    }
}

// Holds the picked printer as a pending change of the row. With no row yet the pick stays in the
// combo, from where gravarPreferenciasImpressao reads it.
void TF_eDoc::ComboBoxImpressorasCloseUp(QObject*)
{
    db::Query& pref = *Q_UsuarioPreferencias;
    if (!pref.active() || pref.isEmpty())
        return;
    if (pref.state() == db::DatasetState::Browse)
        pref.edit();
    pref.fieldByName(QStringLiteral("IMPRESSORA")).setAsString(cbImpressoras->currentText());
}

// Saves the switch and the printer for the employee behind the database session. The values are
// taken from the widgets again, so a row inserted here is complete even though the handlers had no
// row to write to.
void TF_eDoc::gravarPreferenciasImpressao()
{
    db::Query& pref = *Q_UsuarioPreferencias;
    if (!pref.active())
        return;
    db::Query entidade;
    entidade.setSql(kSqlEntidadeUsuario);
    entidade.open();
    // A user who is no employee has no preference to keep.
    if (entidade.isEmpty() || entidade.fieldByName(QStringLiteral("ID_ENTIDADE")).isNull()) {
        // Drops what the click handlers left pending, so the query is not kept in edit with
        // changes that will not be saved.
        if (pref.state() != db::DatasetState::Browse)
            pref.cancel();
        return;
    }
    // The first save of a user inserts the row and takes its key from the sequence; later saves
    // edit the existing row and keep its key.
    if (pref.isEmpty()) {
        pref.insert();
        pref.fieldByName(QStringLiteral("ID_USUARIO_PREFERENCIAS"))
            .setAsFloat(db::Session::defaultSession()->nextval(QStringLiteral("KORVA.SQ_USUARIO_PREFERENCIAS")));
    } else if (pref.state() == db::DatasetState::Browse) {
        pref.edit();
    }
    if (chkUtilizarGerenciador->isChecked()) {
        pref.fieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).setAsInteger(1);
        // An empty combo text leaves the stored printer as it was; the printer is cleared only
        // when the box is unchecked.
        if (!cbImpressoras->currentText().isEmpty())
            pref.fieldByName(QStringLiteral("IMPRESSORA")).setAsString(cbImpressoras->currentText());
    } else {
        pref.fieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).setAsInteger(0);
        pref.fieldByName(QStringLiteral("IMPRESSORA")).setAsString(QString());
    }
    pref.fieldByName(QStringLiteral("ID_ENTIDADE")).setValue(entidade.fieldByName(QStringLiteral("ID_ENTIDADE")).value());
    // The order matters: the row's edit must be posted before the pending updates can be applied,
    // and they are marked as committed last.
    pref.post();
    pref.applyUpdates();
    pref.commitUpdates();
}

void TF_eDoc::btnImprimeClick(QObject*)
{
    imprimeFacade();
}

void TF_eDoc::btnPreviewClick(QObject*)
{
    previewFacade();
}

namespace {

// The PDF of one NF-e from the manager: the manager answers its address,
// which is fetched over http or https only, within the manager's time-outs,
// into the temporary folder under the access key. Answers the file.
QString baixaPdfNFe(ManagerEDoc& manager, const QString& pasta, const QString& chave)
{
    return TF_eDoc::baixaPdfDocumento(manager, pasta, chave, QStringLiteral("/ManagerAPIWeb/nfe/imprime"),
                                      {{QStringLiteral("ChaveNota"), chave},
                                       {QStringLiteral("url"), QStringLiteral("1")},
                                       {QStringLiteral("ModoImpressao"), QStringLiteral("PDF")}});
}

} // namespace

// Asks the route for the document's address, fetches the PDF from there and writes it under the
// access key. Failures leave as exceptions, so a returned name means the file was written whole.
// The callers catch them per document to let the rest of the selection go on.
QString TF_eDoc::baixaPdfDocumento(ManagerEDoc& manager, const QString& pasta, const QString& chave,
                                   const QString& rota, const QList<QPair<QString, QString>>& consulta)
{
    const QString arquivo = arquivoDaChave(pasta, chave, QStringLiteral("pdf"));
    const QString endereco = manager.get(rota, consulta).trimmed();
    // The answer is checked before it is used as an address, since the manager may reply with an
    // error text instead.
    manager.validaException(endereco);
    const QByteArray pdf = manager.baixaDocumento(endereco, QStringLiteral("PDF do documento"));
    // A PDF begins with this signature. An error page delivered in its place is refused here,
    // before it can be saved with a pdf name and joined to the others.
    if (!pdf.startsWith("%PDF"))
        throw Exception(QStringLiteral("O gerenciador não devolveu um PDF."));
    // QSaveFile writes to a temporary file and puts it in place at commit, so a short write or a
    // full disk leaves an earlier file of the same name as it was.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size() || !f.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo);
    return arquivo;
}

// Member access to mensagemFinal, which sits in an unnamed namespace and cannot be called from
// other source files.
void TF_eDoc::mensagemFinalImpressao(int impressos, const QStringList& ignorados)
{
    mensagemFinal(impressos, ignorados);
}

// Prints the selection in one of two ways, by the company's option: PDFs downloaded, joined and
// sent as one file, or one print request per document to the manager. Cancelled invoices that ask
// for a stripe follow from the local report. A failed document is logged and the rest go on.
void TF_eDoc::imprimeFacade()
{
    if (abaMDFeAtiva()) {
        imprimirMDFe();
        return;
    }
    if (abaCTeAtiva()) {
        imprimeCTe();
        return;
    }
    const bool nfse = PageControl1->isTabVisible(PageControl1->indexOf(tsNFSe));
    // Rows left from an earlier print or preview would otherwise come out in this run's checking
    // report.
    LimpaClausulaIn(5);
    habilitarBotoes(false, false);
    // Turns the buttons on again however the method is left: by the empty selection's return, at
    // the normal end or by a rethrown abort.
    const auto religa = qScopeGuard([this] { habilitarBotoes(true, false); });
    try {
        db::Query& selecao = *selecionarNFe();
        if (selecao.isEmpty()) {
            ui::Dialogs::instance().warning(kNenhumSelecionado);
            return;
        }
        configurarUnidadeTributada(*m_manager);
        const QString numero = QStringLiteral("NUMERO");
        QStringList ignorados;
        int impressos = 0;
        int conferencia = 0;
        // The company's options, as every row of the selection carries them.
        const int tarjaCancelada = selecao.fieldByName(QStringLiteral("NFE_TARJA_CANCELADA")).asInteger();
        const int imprimeDocumentoPdf = selecao.fieldByName(QStringLiteral("IMPRIME_DOCUMENTO_PDF")).asInteger();
        // Only a cancelled invoice of a company that asks for its stripe is
        // printed by the centre's own report; others not printable are named.
        const auto deixaDeFora = [&] {
            // With the option at 1 and FORMA_EMISSAO 1 throughout, take invoices 10 (A), 11 (C)
            // and 12 (P): 10 goes to the manager, 11 enters list 5 for the local report and 12 is
            // named in the closing message. With the option at 0, 11 is named as well.
            if (cancelada(selecao) && tarjaCancelada == 1) {
                InsereClausulaIn(5, selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
                ++conferencia;
            } else {
                ignorados << selecao.fieldByName(numero).asString();
            }
        };
        if (imprimeDocumentoPdf != 0) {
            QStringList arquivos;
            for (selecao.first(); !selecao.eof(); selecao.next()) {
                if (!imprimivel(selecao)) {
                    deixaDeFora();
                    continue;
                }
                // The try is inside the loop so that one failed download costs one document. The
                // abort is caught first and passed on, because the general handler would log it
                // and carry on.
                try {
                    arquivos << (nfse ? baixarPdfNFSe(selecao)
                                      : baixaPdfNFe(*m_manager, GetNomeDiretorioTemp(),
                                                    selecao.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString()));
                } catch (const ui::SilentAbort&) {
                    throw;
                } catch (...) {
                    exibirLog((nfse ? QStringLiteral("Falha no download da NFS-e ") : QStringLiteral("Falha no download da NF-e ")) +
                                  selecao.fieldByName(numero).asString() +
                                  QStringLiteral(": ") + ui::exceptionText(std::current_exception()),
                              Qt::red);
                }
            }
            if (!arquivos.isEmpty()) {
                // The joined file counts for the documents in it: of 5 selected with 1 failed
                // download, 4 are added if the file is sent, and none if it is not.
                if (ImprimeArquivo(JuntaPDFs(arquivos, nomeArquivoJuncao())))
                    impressos += int(arquivos.size());
                else
                    exibirLog(QStringLiteral("Não foi possível enviar o arquivo para a impressora."), Qt::red);
            }
        } else {
            const QString impressora = impressoraEscolhida();
            for (selecao.first(); !selecao.eof(); selecao.next()) {
                if (!imprimivel(selecao)) {
                    deixaDeFora();
                    continue;
                }
                try {
                    // These pairs do not depend on the row; they are appended to the ones that
                    // identify the document. The mode Impressora makes this a print request, where
                    // baixaPdfNFe uses the same route with the mode PDF.
                    const QList<QPair<QString, QString>> naImpressora = {
                        {QStringLiteral("Impressora"), impressora},
                        {QStringLiteral("ModoImpressao"), QStringLiteral("Impressora")},
                        {QStringLiteral("quantidade"), QStringLiteral("1")},
                        {QStringLiteral("Url"), QStringLiteral("0")}};
                    if (nfse)
                        m_manager->validaException(m_manager->get(QStringLiteral("/ManagerAPIWeb/nfse/imprime"),
                                                                  consultaImpressaoNFSe(selecao) + naImpressora));
                    else
                        m_manager->validaException(m_manager->get(
                            QStringLiteral("/ManagerAPIWeb/nfe/imprime"),
                            QList<QPair<QString, QString>>{{QStringLiteral("ChaveNota"),
                                                            selecao.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString()}} +
                                naImpressora));
                    // Reached only when validaException has accepted the manager's answer, so a
                    // refused document is logged and not counted.
                    ++impressos;
                } catch (const ui::SilentAbort&) {
                    throw;
                } catch (...) {
                    exibirLog(QStringLiteral("Falha ao imprimir a NF-e ") + selecao.fieldByName(numero).asString() +
                                  QStringLiteral(": ") + ui::exceptionText(std::current_exception()),
                              Qt::red);
                }
            }
        }
        // The cancelled copies go straight to the printer, before the count
        // is told.
        if (conferencia > 0) {
            print::PageReport& r = relatorioConferencia();
            const QList<print::ReportPage> paginas = r.generate();
            // The cancelled copies enter the count only if the report gave pages, so the closing
            // message does not claim copies that were not sent.
            if (!paginas.isEmpty()) {
                print::ReportPrinter::instance().print(paginas, r.title, 1);
                impressos += conferencia;
            }
        }
        mensagemFinal(impressos, ignorados);
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        // Failures outside the loops, such as in the selection or in joining the files, end here
        // in the log, and the closing message is then not shown.
        exibirLog(ui::exceptionText(std::current_exception()), Qt::red);
    }
}

// The tab decides which preview runs. Errors of the preview methods are logged here, so those
// methods need no outer handler of their own.
void TF_eDoc::previewFacade()
{
    try {
        if (!abaCTeAtiva() && abaMDFeAtiva()) {
            previewMDFe();
            return;
        }
        if (abaCTeAtiva()) {
            previewCTe();
            return;
        }
        if (abaNFSeAtiva()) {
            previewNFSe();
            return;
        }
        previewNFe();
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const ui::Notice&) {
        // A notice is passed on like an abort, not turned into a red line of the log.
        throw;
    } catch (...) {
        exibirLog(ui::exceptionText(std::current_exception()), Qt::red);
    }
}

// Works in two stages. First the printable invoices are downloaded, joined and opened in the
// system's PDF program; then the remaining ones, gathered in list 5, are shown in the checking
// report. A selection with both kinds opens both.
void TF_eDoc::previewNFe()
{
    LimpaClausulaIn(5);
    // Declared outside the inner block because the second stage still reads the company's option
    // from the selection.
    db::Query* selecao = nullptr;
    bool algumaCancelada = false;
    {
        habilitarBotoes(false, false);
        // This guard ends with the inner block, so the buttons are already on again when the
        // report stage begins; that stage turns them off once more for the preview window.
        const auto religa = qScopeGuard([this] { habilitarBotoes(true, false); });
        selecao = selecionarNFe();
        if (selecao->isEmpty()) {
            ui::Dialogs::instance().warning(kNenhumSelecionado);
            return;
        }
        configurarUnidadeTributada(*m_manager);
        QStringList arquivos;
        exibirLog(QStringLiteral("Buscando documentos eletrônicos..."), Qt::black);
        for (selecao->first(); !selecao->eof(); selecao->next()) {
            const QString numero = selecao->fieldByName(QStringLiteral("NUMERO")).asString();
            if (!imprimivel(*selecao)) {
                // Unlike printing, the preview takes every non-printable invoice, not just
                // cancelled ones; the flag remembers whether a cancelled one is among them.
                InsereClausulaIn(5, selecao->fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
                algumaCancelada = algumaCancelada || cancelada(*selecao);
                continue;
            }
            exibirLog(QStringLiteral("Realizando download da NF-e ") + numero + QStringLiteral(" ..."), Qt::black);
            try {
                arquivos << baixaPdfNFe(*m_manager, GetNomeDiretorioTemp(),
                                        selecao->fieldByName(QStringLiteral("CHAVE_ACESSO")).asString());
            } catch (const ui::SilentAbort&) {
                throw;
            } catch (...) {
                exibirLog(QStringLiteral("Falha no download da NF-e ") + numero + QStringLiteral(": ") +
                              ui::exceptionText(std::current_exception()),
                          Qt::red);
            }
            // Lets the window repaint and show the log between downloads. User input is held back,
            // so no click can change the selection or start another action in the middle of the
            // loop.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        if (!arquivos.isEmpty()) {
            exibirLog(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."), Qt::black);
            const QString pdf = JuntaPDFs(arquivos, nomeArquivoJuncao());
            if (!QFileInfo(pdf).isFile())
                exibirLog(QStringLiteral("Não foi possível abrir o arquivo."), Qt::red);
            else if (!Shell::instance().open(pdf))
                // No program opens PDFs here: the user still gets the document.
                exibirLog(QStringLiteral("Não foi possível abrir o arquivo; o PDF está em ") + pdf, Qt::red);
        }
    }
    print::PageReport& r = relatorioConferencia();
    // Opened afresh to see the rows just put in list 5. No rows means the manager's PDFs covered
    // the selection and there is nothing left to show.
    Q_DanfeConferencia->close();
    Q_DanfeConferencia->open();
    if (Q_DanfeConferencia->isEmpty())
        return;
    // The loop left the cursor past the last row; the option must be read from a real one, and the
    // first will do as the rows carry the same company options.
    selecao->first();
    // One cancelled invoice is enough to refuse the whole report when the option is 0, even if
    // others in it are still in typing. PDFs opened in the first stage stay open.
    if (algumaCancelada &&
        selecao->fieldByName(QStringLiteral("NFE_TARJA_CANCELADA")).asInteger() == 0) {
        ui::Dialogs::instance().warning(
            QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!"));
        ui::Abort();
    }
    habilitarBotoes(false, false);
    const auto religa = qScopeGuard([this] { habilitarBotoes(true, false); });
    F_Preview = new TF_Preview(this);
    std::unique_ptr<TF_Preview> libera(F_Preview);
    // Locals are destroyed in reverse order: this guard clears the global pointer first and libera
    // deletes the window after, so F_Preview does not point to a deleted window.
    const auto esquece = qScopeGuard([] { F_Preview = nullptr; });
    F_Preview->Execute(r);
}

// The pairs that identify one NFS-e: city, RPS number and series, and key. They are read from the
// selection's current row; imprimeFacade appends the printer's pairs to them.
QList<QPair<QString, QString>> TF_eDoc::consultaImpressaoNFSe(db::Query& selecao) const
{
    return {{QStringLiteral("NomeCidade"), cidadeNFSe()},
            {QStringLiteral("NumRPS"), selecao.fieldByName(QStringLiteral("NUMERO")).asString()},
            {QStringLiteral("SerieRPS"), selecao.fieldByName(QStringLiteral("SERIE")).asString()},
            {QStringLiteral("ChaveNota"), selecao.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString()}};
}

// The NFS-e counterpart of previewNFe, with the same two stages but its own report and query. A
// single guard covers the method, so the buttons stay off until the preview window is closed.
void TF_eDoc::previewNFSe()
{
    LimpaClausulaIn(5);
    habilitarBotoes(false, false);
    const auto religa = qScopeGuard([this] { habilitarBotoes(true, false); });
    db::Query& selecao = *selecionarNFe();
    if (selecao.isEmpty()) {
        ui::Dialogs::instance().warning(kNenhumSelecionado);
        return;
    }
    QStringList arquivos;
    int conferencia = 0;
    for (selecao.first(); !selecao.eof(); selecao.next()) {
        if (!imprimivel(selecao)) {
            InsereClausulaIn(5, selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
            ++conferencia;
            continue;
        }
        try {
            arquivos << baixarPdfNFSe(selecao);
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (...) {
            exibirLog(QStringLiteral("Falha no download da NFS-e ") +
                          selecao.fieldByName(QStringLiteral("NUMERO")).asString() + QStringLiteral(": ") +
                          ui::exceptionText(std::current_exception()),
                      Qt::red);
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (!arquivos.isEmpty()) {
        const QString pdf = JuntaPDFs(arquivos, nomeArquivoJuncao());
        if (!QFileInfo(pdf).isFile())
            exibirLog(QStringLiteral("Não foi possível abrir o arquivo."), Qt::red);
        else if (!Shell::instance().open(pdf))
            exibirLog(QStringLiteral("Não foi possível abrir o arquivo; o PDF está em ") + pdf, Qt::red);
    }
    // No row went to list 5, so the report need not even be built.
    if (conferencia == 0)
        return;
    print::PageReport& r = relatorioNFSe();
    // The query may still be open from an earlier preview; reopening it reads the list as filled
    // by this run.
    Q_DanfeConferenciaNFSe->close();
    Q_DanfeConferenciaNFSe->open();
    if (Q_DanfeConferenciaNFSe->isEmpty())
        return;
    // A cancelled first copy is shown only by a company that asks for the stripe.
    if (selecao.fieldByName(QStringLiteral("NFE_TARJA_CANCELADA")).asInteger() == 0 &&
        Q_DanfeConferenciaNFSe->fieldByName(QStringLiteral("situacao")).asString() == QLatin1String("C")) {
        ui::Dialogs::instance().warning(
            QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!"));
        ui::Abort();
    }
    F_Preview = new TF_Preview(this);
    std::unique_ptr<TF_Preview> libera(F_Preview);
    const auto esquece = qScopeGuard([] { F_Preview = nullptr; });
    F_Preview->Execute(r);
}

} // namespace korva
