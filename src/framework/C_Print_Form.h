#pragma once

#include "framework/Form.h"
#include "framework/ToolBarBand.h"

#include <functional>

class QAction;
class QMenu;
class QShowEvent;

namespace korva {

namespace ui {
class SpeedButton;
}

// Base of the older report screens: preview and print buttons guarded
// against a second click while the first runs. Derived screens override
// B_VisualizaClick and B_ImprimeClick.
class TF_Print_Form : public Form {
    Q_OBJECT
public:
    explicit TF_Print_Form(QWidget* parent = nullptr);

protected:
    ToolBarBand Band;

public:
    ui::SpeedButton* B_Visualiza;
    ui::SpeedButton* B_Imprime;
    ui::SpeedButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Visualiza1;
    QAction* Imprime1;
    QAction* Sair1;

    // The derived screen's handlers the guard calls.
    std::function<void(QObject*)> EventoVisualizaFilho;
    std::function<void(QObject*)> EventoImprimeFilho;
    // A preview or print is running.
    bool BotaoClicado = false;

    virtual void B_VisualizaClick(QObject* Sender);
    virtual void B_ImprimeClick(QObject* Sender);
    // The buttons follow the print permission of the form.
    virtual void FormShow(QObject* Sender);
    // The print dialog, for screens that add a configure button.
    void B_ConfiguraClick(QObject* Sender);
    virtual void B_SairClick(QObject* Sender);

protected:
    void FormCreate(QObject* Sender);
    void FormKeyPress(QObject* Sender, QChar& Key) override;
    void showEvent(QShowEvent* event) override;
};

} // namespace korva
