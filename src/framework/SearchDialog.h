#pragma once

#include "framework/Form.h"
#include "framework/ToolBarBand.h"

class QAction;
class QFrame;
class QMenu;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBGrid;
class DataSource;
class SpeedButton;
} // namespace ui

// What the search dialogs share: the tool bar with OK and Cancel, the search
// panel, the read-only grid over Query and the two pop-up menus. In the
// search text Enter searches and moves to the list; in the list Enter
// confirms, Esc cancels and F3 searches. The dialogs never write.
class SearchDialog : public Form {
    Q_OBJECT
public:
    explicit SearchDialog(QWidget* parent = nullptr);
    ~SearchDialog() override;

    virtual void B_OKClick(QObject* Sender);
    virtual void B_CancelaClick(QObject* Sender);
    void DBGrid1DblClick(QObject* Sender);
    void OK1Click(QObject* Sender);
    void Cancela1Click(QObject* Sender);
    void Pesquisar1Click(QObject* Sender);
    // Runs the search, then moves the focus to the list.
    void Pesquisar2Click(QObject* Sender);

protected:
    // The handler of the dialog's search button.
    virtual void SearchButtonClick() = 0;
    // The value of field ResultField (1-based) of the current row.
    QVariant fieldValue(int ResultField);

    ToolBarBand Band;

public:
    QFrame* const Panel_ToolBar;
    QFrame* const Panel_TopToolBar;
    QToolBar* const ToolBar1;
    QFrame* const Bevel_Panel;
    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;
    ui::SpeedButton* B_Tabela;
    QFrame* Panel1;
    ui::DBGrid* DBGrid1;
    ui::DataSource* DataSource1;
    db::Query* Query;
    QMenu* PopupMenu1;
    QAction* Pesquisar1;
    QAction* OK1;
    QAction* Cancela1;
    QMenu* PopupMenu2;
    QAction* Pesquisar2;
};

} // namespace korva
