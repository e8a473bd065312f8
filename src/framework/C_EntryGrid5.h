#pragma once

#include "db/MemTable.h"
#include "db/Query.h"
#include "framework/Form.h"
#include "framework/ToolBarBand.h"
#include "ui/DataSource.h"

class QAction;
class QCloseEvent;
class QFrame;
class QMenu;
class QShowEvent;

namespace korva {

class TF_FiltroGlobal2;

namespace ui {
class DBBandedTableView;
class DBGrid;
class DBTableView;
class SpeedButton;
}

// Base of the newer browse screens: MainTable is the base's own query
// (cached updates, statements in UPD_MainTable given by the derived screen)
// and the buttons follow the rights and whether there is a row.
class TF_EntryGrid5 : public Form {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    QFrame* Template_Panel1;

protected:
    ToolBarBand Band;

public:
    ui::SpeedButton* B_Novo;
    ui::SpeedButton* B_Altera;
    ui::SpeedButton* B_Exclui;
    ui::SpeedButton* B_Localiza;
    ui::SpeedButton* B_Pesquisa_Principal;
    ui::SpeedButton* B_Filtro;
    ui::SpeedButton* B_Print;
    ui::SpeedButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Altera1;
    QAction* Exclui1;
    QAction* Filtro1;
    QAction* Imprime1;
    QAction* Sair1;

    db::Query MainTable;
    db::UpdateSql& UPD_MainTable;
    ui::DataSource DS_MainTable;
    // The remembered filter criteria (conector, campo, operador, valor1,
    // valor2); nothing of it is ever written.
    db::MemTable Q_Criterio_Filtro2;

    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    ui::DBGrid* Grid = nullptr;
    ui::DBTableView* cxGridTV = nullptr;
    ui::DBBandedTableView* cxGridBandTV = nullptr;
    QString Log_Korva;
    // The filter dialog while it is open.
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;

    // Buttons and menu items from the rights and whether there is a row.
    void Ativa_Desativa_Botoes();

    virtual void FormShow(QObject* Sender);
    virtual void FormClose(QObject* Sender);
    virtual void B_FiltroClick(QObject* Sender);
    virtual void B_PrintClick(QObject* Sender);
    // The focused control posts and runs its exit handler; a derived screen
    // then searches.
    virtual void B_LocalizaClick(QObject* Sender);
    virtual void B_SairClick(QObject* Sender);
    virtual void B_NovoClick(QObject* Sender);
    virtual void B_AlteraClick(QObject* Sender);
    virtual void B_ExcluiClick(QObject* Sender);
    virtual void Novo1Click(QObject* Sender);
    virtual void Altera1Click(QObject* Sender);
    virtual void Exclui1Click(QObject* Sender);
    virtual void Filtro1Click(QObject* Sender);
    virtual void Imprime1Click(QObject* Sender);
    virtual void Sair1Click(QObject* Sender);
    void MainTableAfterOpen(db::Dataset& DataSet);
    void MainTableAfterPost(db::Dataset& DataSet);
    void MainTableAfterDelete(db::Dataset& DataSet);

    // Sorts the query of Grid ascending by its column Column.
    void CliqueTitulo(ui::DBGrid* Grid, int Column);

    // Empties Destino (closed and opened again) and appends a copy of every
    // row of Origem, field by field by position: the criteria going to and
    // coming back from the filter dialog.
    static void CopiaRegistros(db::Dataset& Origem, db::Dataset& Destino);

protected:
    void FormCreate(QObject* Sender);
    void FormDestroy(QObject* Sender);
    void FormKeyPress(QObject* Sender, QChar& Key) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace korva
