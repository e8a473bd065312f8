#pragma once

#include "framework/DetailSave.h"
#include "framework/Form.h"
#include "framework/SavedObjects.h"
#include "framework/ToolBarBand.h"

#include <functional>
#include <vector>

class QAction;
class QCloseEvent;
class QMenu;
class QShowEvent;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBGrid;
class SpeedButton;
}

// Base of the newer record-editing screens: as TF_DetailGrid2, with its
// questions in the active language, an optional delete question, the exit
// handler run before saving by the buttons and the close, and the title-click
// sort. Novo and Grava are ordinary methods.
class TF_DetailGrid5 : public Form {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);
    ~TF_DetailGrid5() override;

protected:
    ToolBarBand Band;

public:
    ui::SpeedButton* B_Novo;
    ui::SpeedButton* B_Grava;
    ui::SpeedButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Grava1;
    QAction* N1;
    QAction* Sair1;
    // For the sub-grids of derived screens; no handlers here.
    QMenu* PopupMenu2;
    QAction* Adiciona1;
    QAction* Modifica1;
    QAction* Exclui1;

    db::Query* MainTable = nullptr;
    QWidget* FirstTabField = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Runs inside the save transaction, after the cached updates are applied
    // and before the commit: false after an insert or update, true after a
    // delete.
    std::function<void(bool)> OnCommit;
    bool SaveObjectsNow = false;
    // Entry 0 holds the form's show handler; the list grows as needed.
    std::vector<TSavedObject> SavedObjects;
    int SavedObjectsCount() const { return int(SavedObjects.size()); }

    void NovoRegistro(db::Query& MTable);
    void AlteraRegistro(db::Query& MTable);
    void ConsultaRegistro(db::Query& MTable);
    // Pergunta false takes Retorno (a ui::Button) as the answer.
    void ExcluiRegistro(db::Query& MTable, bool Pergunta, int Retorno);

    void Novo();
    void Altera();
    void Cancela();
    void Grava();
    void ExecutaOnExit();

    // Sorts the query of Grid ascending by its column Column.
    void CliqueTitulo(ui::DBGrid* Grid, int Column);

    virtual void B_NovoClick(QObject* Sender);
    virtual void B_GravaClick(QObject* Sender);
    virtual void B_SairClick(QObject* Sender);
    virtual void Novo1Click(QObject* Sender);
    virtual void Grava1Click(QObject* Sender);
    virtual void Sair1Click(QObject* Sender);
    virtual void FormShow(QObject* Sender);
    virtual void FormClose(QObject* Sender, TCloseAction& Action);
    virtual void FormActivate(QObject* Sender);

    // Whether the form's show handler is set (read-only mode takes it away).
    bool OnShowAssigned() const { return m_onShow; }

protected:
    void FormCreate(QObject* Sender);
    void FormKeyPress(QObject* Sender, QChar& Key) override;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void readRights();
    void restoreSaved();
    int showScreen();

    bool m_onShow = true;
};

} // namespace korva
