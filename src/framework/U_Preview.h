#pragma once

#include "framework/Form.h"
#include "framework/ToolBarBand.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QShowEvent;

namespace korva {

namespace print {
class PageReport;
class ReportViewer;
}
namespace ui {
class SpeedButton;
}
class TNumEdit;

// The report preview: page by page, with zoom, page navigation and printing
// through the print dialog. The report is generated when the page box first
// takes the focus.
class TF_Preview : public Form {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);
    ~TF_Preview() override;

protected:
    ToolBarBand Band;

public:
    print::ReportViewer* ppViewer1;
    QFrame* Panel1;
    QLabel* L_Status;
    ui::SpeedButton* B_Sair;
    ui::SpeedButton* B_Imprime;
    ui::SpeedButton* SpeedButton3; // first page
    ui::SpeedButton* SpeedButton4; // prior page
    ui::SpeedButton* SpeedButton5; // next page
    ui::SpeedButton* SpeedButton6; // last page
    TNumEdit* NumEdit1;
    QComboBox* AdrockComboBox1;
    QMenu* PopupMenu1;
    QAction* Imprime1;
    QAction* Irparapgina1;
    QAction* Zoom1;
    QAction* Sair1;
    // The report was generated into the viewer during this display.
    bool Executed = false;

    // Shows the report modally; returns when the user closes it. The report
    // stays the caller's.
    void Execute(print::PageReport& Report);

    void FormShow(QObject* Sender);
    void NumEdit1Enter(QObject* Sender);
    void NumEdit1Exit(QObject* Sender);
    // Keys of the page box; true when the key was taken.
    bool NumEdit1KeyDown(int Key, Qt::KeyboardModifiers Shift);
    void ppViewer1PageChange(QObject* Sender);
    void ppViewer1StatusChange(QObject* Sender);
    void AdrockComboBox1Change(QObject* Sender);
    void B_ImprimeClick(QObject* Sender);
    void B_SairClick(QObject* Sender);
    void Irparapgina1Click(QObject* Sender);
    void Zoom1Click(QObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    print::PageReport* m_report = nullptr;
};

extern TF_Preview* F_Preview;

} // namespace korva
