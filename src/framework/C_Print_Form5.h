#pragma once

#include "framework/Form.h"
#include "framework/ToolBarBand.h"

#include <functional>

class QAction;
class QMenu;
class QShowEvent;

namespace korva {

namespace db {
class Dataset;
}
namespace print {
class PageReport;
}
namespace ui {
class SpeedButton;
}

// Base of the newer report screens: the guarded preview and print buttons,
// the preview of a page report and the exports (XLSX and PDF).
class TF_Print_Form5 : public Form {
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget* parent = nullptr);

protected:
    ToolBarBand Band;

public:
    ui::SpeedButton* B_Visualiza;
    ui::SpeedButton* B_Imprime;
    ui::SpeedButton* B_Exportar;
    ui::SpeedButton* B_Envia;
    ui::SpeedButton* B_Sair;

    std::function<void(QObject*)> EventoVisualizaFilho;
    std::function<void(QObject*)> EventoImprimeFilho;
    bool BotaoClicado = false;

    virtual void B_VisualizaClick(QObject* Sender);
    virtual void B_ImprimeClick(QObject* Sender);
    virtual void FormShow(QObject* Sender);
    void B_ConfiguraClick(QObject* Sender);
    virtual void B_SairClick(QObject* Sender);

    // The report in the preview (F_Preview while it is shown).
    void Preview(QObject* Sender, print::PageReport& Report);
    // The first NumeroTotalColunas fields (0: all) to an XLSX file, each
    // cell typed by its text.
    void exportar_excel(db::Dataset& Q_Registro, const QString& caminho, int NumeroTotalColunas);
    // Every field to the sheet "Relatório" of an XLSX file, typed by the
    // field's type; offers to open it.
    void exportar_excel2(db::Dataset& Q_Registro, const QString& caminho);
    void exportar_pdf(print::PageReport& ppRelatorio, const QString& caminho);
    // The export dialog for the query and the report.
    void exportar_relatorio(db::Dataset* Q_Registro, print::PageReport* ppRelatorio, int NumeroTotalColunas);
    // Opens the file with the desktop's program for it.
    void AbrePlanilha(const QString& arquivo);

protected:
    void FormCreate(QObject* Sender);
    void FormKeyPress(QObject* Sender, QChar& Key) override;
    void showEvent(QShowEvent* event) override;

private:
    // False (after the message) for a format other than XLSX, or, when
    // asked, for a file that exists and is not to be overwritten.
    bool podeGravar(const QString& caminho, bool planilha, bool pergunta);
};

extern TF_Print_Form5* F_Print_Form5;

} // namespace korva
