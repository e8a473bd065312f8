#pragma once

#include "framework/C_Consult_Form5.h"

class QComboBox;
class QPushButton;

namespace korva {

namespace db {
class Dataset;
}
namespace print {
class PageReport;
}
namespace ui {
class Edit;
}
class TF_Print_Form5;

// Asks for the format ("Excel" or "PDF") and the file, and exports the
// caller's query or report.
class TF_RelatorioExportar : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_RelatorioExportar(QWidget* parent = nullptr);
    ~TF_RelatorioExportar() override;

    ui::Edit* caminho;
    QPushButton* b_arquivo;
    QComboBox* cxComboFormaExportar;

    // Set by the caller.
    db::Dataset* Q_Registro = nullptr;
    print::PageReport* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    void FormShow(QObject* Sender) override;
    void b_arquivoClick(QObject* Sender);
    void B_LocalizaClick(QObject* Sender) override;

private:
    void FormCreate(QObject* Sender);
    void FormDestroy(QObject* Sender);

    TF_Print_Form5* m_exportador = nullptr;
    TF_Print_Form5* m_anterior = nullptr;
};

} // namespace korva
