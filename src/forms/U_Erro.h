#pragma once

#include "framework/Form.h"

#include <QString>
#include <exception>

class QAction;
class QLabel;
class QMenu;

namespace korva {

namespace ui {
class Memo;
class SpeedButton;
} // namespace ui

// The module's exception handler: turns the technical text of an exception
// into the user's message through the database and keeps the technical text
// for support. Accounting inconsistencies ("CTB_ONLINE") are listed instead.
class TF_Erro : public Form {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);
    ~TF_Erro() override;

    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    ui::Memo* Memo1 = nullptr;
    ui::SpeedButton* SpeedButton1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Copiarinformaestcnicas1 = nullptr;
    QAction* Fechar1 = nullptr;

    // The technical message of the last exception shown.
    QString sMensagemTecnica;

    // The application's exception handler.
    void Translate(QObject* Sender, std::exception_ptr E);

    void SpeedButton1Click(QObject* Sender);
    void Copiarinformaestcnicas1Click(QObject* Sender);

private:
    void setupUi();
    void MostraMensagem(const QString& texto);
    void ProcessaInconsistencias();
};

// The module-lifetime instance (null until the module start creates it).
extern TF_Erro* F_Erro;

} // namespace korva
