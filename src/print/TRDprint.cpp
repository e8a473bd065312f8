/*
 * Collects the texts a layout places on numbered lines and columns into a job, then previews or
 * sends it. Abrir() starts a job with its first page, the Imp methods fill the last page,
 * Novapagina() adds one, and Fechar() takes the job out and delivers it. Placing and paging calls
 * do nothing while no job is open. A cancel is only noted when it happens and takes effect at the
 * next page or at the close.
 */
#include "print/TRDprint.h"

#include "print/CurrentPrinter.h"
#include "print/JobSink.h"
#include "print/PreviewWindow.h"
#include "print/PrintJob.h"
#include "print/ProgressWindow.h"
#include "print/SetupDialog.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <algorithm>

namespace korva {

// The design has a single margin, which fills all four sides here; they can differ afterwards.
TRDprint::TRDprint(const TRDprintDesign& d)
    : TamanhoQteLinhas(d.TamanhoQteLinhas), TamanhoQteColunas(d.TamanhoQteColunas), TamanhoQteLPP(d.TamanhoQteLPP),
      FonteTamanhoPadrao(d.FonteTamanhoPadrao), UsaGerenciadorImpr(d.UsaGerenciadorImpr),
      PortaComunicacao(d.PortaComunicacao), Impressora(d.Impressora), Acentuacao(d.Acentuacao),
      NumerodeCopias(d.NumerodeCopias), OpcoesPreview{d.Preview, d.BotaoImprimir, d.CaptionPreview}, Titulo(d.Titulo),
      CaptionSetup(d.CaptionSetup), MargemEsquerda(d.Margem), MargemDireita(d.Margem), MargemSuperior(d.Margem),
      MargemInferior(d.Margem), MostrarProgresso(d.MostrarProgresso)
{
}

TRDprint::~TRDprint() = default;

QWidget* TRDprint::progressWindow() const { return m_progress.get(); }

void TRDprint::Abrir()
{
    // A job still open from before is dropped without output.
    endJob();
    m_job = std::make_unique<print::PrintJob>();
    beginPage();
    // Widgets only where there is a GUI: layouts also run in plain test programs.
    if (MostrarProgresso && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // The callback just sets a flag, so OnCancel runs later from the layout's own calls and
        // not from inside the window's event. This object owns the window, so the captured pointer
        // stays valid.
        m_progress = std::make_unique<print::ProgressWindow>(Titulo, [this] { m_cancelPending = true; });
        m_progress->show();
    }
}

bool TRDprint::Setup()
{
    print::SetupDialog dialog(CaptionSetup, print::CurrentPrinter::name(), NumerodeCopias, OpcoesPreview.Preview);
    const int answer = ui::Dialogs::instance().showModal(&dialog);
    // The dialog's result may arrive as either code, depending on how it was answered.
    const bool confirmed = answer == QDialog::Accepted || answer == ui::Ok;
    if (confirmed) {
        // A blank name leaves the current printer as it is.
        if (!dialog.printer().isEmpty())
            print::CurrentPrinter::set(dialog.printer());
        NumerodeCopias = dialog.copies();
        OpcoesPreview.Preview = dialog.preview();
    }
    // Our choice: a refused setup leaves the open job to end without output.
    if (m_job) {
        m_setupRefused = !confirmed;
        m_setupConfirmed = confirmed;
    }
    return confirmed;
}

void TRDprint::Imp(int linha, int coluna, const QString& texto, TColor) { place(linha, coluna, texto, {}, false); }

void TRDprint::ImpF(int linha, int coluna, const QString& texto, TFontes fontes, TColor)
{
    place(linha, coluna, texto, fontes, false);
}

void TRDprint::ImpD(int linha, int coluna, const QString& texto, TFontes fontes, TColor)
{
    place(linha, coluna, texto, fontes, true);
}

void TRDprint::EspacamentoLinhas(int de, int ate, TTamanhoQteLPP lpp)
{
    if (!m_job)
        return;
    // The layout may have changed the size properties since the page was begun, so the page takes
    // them over before its spacing is set.
    retakeGeometry();
    m_job->pages.last().setSpacing(de, ate, lpp);
}

void TRDprint::Novapagina()
{
    if (!m_job)
        return;
    runPendingCancel();
    beginPage();
    if (m_progress)
        m_progress->setPage(int(m_job->pages.size()));
}

void TRDprint::Fechar()
{
    if (!m_job)
        return;
    runPendingCancel();
    // Read before takeJob(), which resets the flag.
    const bool refused = m_setupRefused;
    // Taking the job first closes the progress window and leaves this object ready for a new job,
    // even if the delivery throws.
    std::unique_ptr<print::PrintJob> job = takeJob();
    if (refused || !job->hasContent())
        return;
    if (OpcoesPreview.Preview)
        showPreview(*job);
    else
        print::JobSink::instance().send(*job, print::Destination{UsaGerenciadorImpr, PortaComunicacao});
}

void TRDprint::Descartar() { endJob(); }

void TRDprint::VerificaDestino() const
{
    // With the preview on, nothing is checked here, because Fechar() opens the window instead of
    // sending.
    if (!OpcoesPreview.Preview)
        print::JobSink::instance().check(print::Destination{UsaGerenciadorImpr, PortaComunicacao});
}

void TRDprint::beginPage()
{
    const print::PageGeometry g{TamanhoQteLinhas, TamanhoQteColunas, TamanhoQteLPP, FonteTamanhoPadrao};
    // Pages are numbered from 1, so the number is the count before adding plus one.
    m_job->pages.append(print::PrintPage(int(m_job->pages.size()) + 1, g));
}

void TRDprint::retakeGeometry()
{
    m_job->pages.last().retakeGeometry(
        print::PageGeometry{TamanhoQteLinhas, TamanhoQteColunas, TamanhoQteLPP, FonteTamanhoPadrao});
}

void TRDprint::place(int linha, int coluna, const QString& texto, TFontes fontes, bool right)
{
    if (!m_job)
        return;
    retakeGeometry();
    // The sequence runs on across the pages of a job and also advances for a text that is refused
    // with an error.
    const QString error = m_job->pages.last().place(++m_sequence, linha, coluna, texto, fontes,
                                                    right ? print::Alignment::Right : print::Alignment::Left,
                                                    AceitaTextoLargo);
    if (!error.isEmpty() && OnErro)
        OnErro(error);
}

void TRDprint::runPendingCancel()
{
    if (!m_cancelPending)
        return;
    // Cleared before the handler runs, so one cancel calls it once. A handler that returns
    // normally lets the job go on; one that throws ends it.
    m_cancelPending = false;
    if (!OnCancel)
        return;
    try {
        OnCancel();
    } catch (...) {
        // The user cancelled: nothing of this job goes out.
        endJob();
        throw;
    }
}

std::unique_ptr<print::PrintJob> TRDprint::takeJob()
{
    // Moving the job out first keeps it alive through endJob() below. Copies, title and margins
    // are read only now, so changes made while the layout was printing still count; a copy count
    // below 1 becomes 1.
    std::unique_ptr<print::PrintJob> job = std::move(m_job);
    job->copias = std::max(1, NumerodeCopias);
    job->acentuacao = Acentuacao;
    job->titulo = Titulo;
    job->destinoConfirmado = m_setupConfirmed;
    job->origem = m_numero;
    job->margemEsquerda = MargemEsquerda;
    job->margemDireita = MargemDireita;
    job->margemSuperior = MargemSuperior;
    job->margemInferior = MargemInferior;
    endJob();
    return job;
}

// Clears what belongs to one job; the public settings stay for the next.
void TRDprint::endJob()
{
    m_job.reset();
    m_progress.reset();
    m_sequence = 0;
    m_setupRefused = false;
    m_setupConfirmed = false;
    m_cancelPending = false;
}

void TRDprint::showPreview(const print::PrintJob& job)
{
    // Fechar() holds the job until this modal call returns, so the reference outlasts the window.
    print::PreviewWindow window(job, OpcoesPreview.CaptionPreview, OpcoesPreview.BotaoImprimir);
    ui::Dialogs::instance().showModal(&window);
}

} // namespace korva
