#pragma once

#include "print/RDprintTypes.h"
#include "print/TRDprintDesign.h"

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace korva {

namespace print {
class PrintJob;
class ProgressWindow;
} // namespace print

struct TOpcoesPreview {
    // Fechar shows the job in the preview window instead of printing it.
    bool Preview = false;
    TBotaoImprimir BotaoImprimir = Ativo;
    QString CaptionPreview;
};

// The text printer of continuous forms: a job of pages, each a grid of rows
// and columns in the default pitch, sent at Fechar to the printer or the
// preview. The properties keep what the layouts set between calls.
class TRDprint {
public:
    explicit TRDprint(const TRDprintDesign& design = {});
    ~TRDprint();
    TRDprint(const TRDprint&) = delete;
    TRDprint& operator=(const TRDprint&) = delete;

    // Page; set after Abrir, they apply from the next page, or to the page
    // begun when nothing is on it yet.
    int TamanhoQteLinhas;
    int TamanhoQteColunas;
    TTamanhoQteLPP TamanhoQteLPP;
    TFonteTamanhoPadrao FonteTamanhoPadrao;
    // Output.
    bool UsaGerenciadorImpr;
    QString PortaComunicacao;
    TImpressora Impressora;
    TAcentuacao Acentuacao;
    int NumerodeCopias;
    TOpcoesPreview OpcoesPreview;
    // Other.
    int Tag = 0;
    QString Titulo;
    QString CaptionSetup;
    double MargemEsquerda, MargemDireita, MargemSuperior, MargemInferior;
    bool MostrarProgresso;
    // Keeps texts whose start column lies past TamanhoQteColunas, or whose
    // row lies past TamanhoQteLinhas, for forms that pass the declared size.
    bool AceitaTextoLargo = false;
    // Receives the text of a skipped placement.
    std::function<void(const QString&)> OnErro;
    // Runs at the next Novapagina or Fechar after the progress window's
    // cancel button was pressed.
    std::function<void()> OnCancel;

    // Opens a job (discarding one still open); page 1 begins.
    void Abrir();
    // Printer, copies and preview through the dialogs service; false when
    // refused, which leaves the open job to end without output.
    bool Setup();
    void Imp(int linha, int coluna, const QString& texto, TColor cor = clNone);
    void ImpF(int linha, int coluna, const QString& texto, TFontes fontes, TColor cor = clNone);
    // Right-aligned: the text ends at the right edge of coluna.
    void ImpD(int linha, int coluna, const QString& texto, TFontes fontes = {}, TColor cor = clNone);
    // Rows de..ate of the current page advance at another line spacing.
    void EspacamentoLinhas(int de, int ate, TTamanhoQteLPP lpp);
    void Novapagina();
    // Sends what was composed: the preview when OpcoesPreview.Preview is on,
    // the printer otherwise.
    void Fechar();
    // Ends the open job and sends nothing.
    void Descartar();
    // Asks the printer the job goes to whether it can take it now (nothing for
    // a preview); raises PrintError naming it when not.
    void VerificaDestino() const;

    bool aberto() const { return m_job != nullptr; }
    // The open job (nullptr when none), for tests.
    const print::PrintJob* job() const { return m_job.get(); }
    QWidget* progressWindow() const;

private:
    void beginPage();
    void retakeGeometry();
    void place(int linha, int coluna, const QString& texto, TFontes fontes, bool right);
    void runPendingCancel();
    std::unique_ptr<print::PrintJob> takeJob();
    void endJob();
    void showPreview(const print::PrintJob& job);

    std::unique_ptr<print::PrintJob> m_job;
    std::unique_ptr<print::ProgressWindow> m_progress;
    int m_sequence = 0;
    bool m_setupRefused = false;
    bool m_setupConfirmed = false;
    // This printer among the program's, for the jobs it composes.
    const quint64 m_numero = proximoNumero();
    static quint64 proximoNumero()
    {
        static quint64 n = 0;
        return ++n;
    }
    bool m_cancelPending = false;
};

} // namespace korva
