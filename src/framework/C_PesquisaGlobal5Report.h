#pragma once

#include "db/Params.h"
#include "framework/Form.h"
#include "framework/SearchCondition.h"
#include "framework/TParametrosPesquisa.h"
#include "framework/ToolBarBand.h"

#include <QHash>
#include <QStringList>
#include <QVector>

#include <functional>

#include <memory>

class QAction;
class QFrame;
class QMenu;
class QRadioButton;
class QTableView;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class CheckBox;
class ComboBox;
class DataSource;
class Edit;
class SpeedButton;
} // namespace ui

class SelectionGridModel;

// The search of the "5" family driven by a parameter record: one value, or
// with multiple selection the values of every ticked row, as texts; it can
// filter on an active/inactive flag of the rows. The ticks live in the
// query's cache during one display and are never written.
class TF_PesquisaGlobal5Report : public Form {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5Report() override;

    // Set by the caller before each call (at least Sql).
    TParametrosPesquisa parametrosPesquisa;

    // On OK a new list, the caller's, with the chosen value or values; on
    // Cancel or any error nullptr. The parameters are reset in every case.
    std::unique_ptr<QStringList> Open();

    // Columns of the grid: the tick column, nine data columns, the flag column.
    static constexpr int grdColunSelecionado = 0;
    static constexpr int grdAtivo = 10;

    ToolBarBand Band;
    QFrame* const Panel_ToolBar;
    QToolBar* const ToolBar1;
    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;
    ui::SpeedButton* B_Localiza;
    ui::SpeedButton* B_Tabela;
    QFrame* Panel1;
    ui::ComboBox* ComboBox1;
    ui::ComboBox* ComboBox2;
    ui::Edit* Word_Search;
    QMenu* PopupMenu2;
    QAction* Localizar1;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    QFrame* pnlAtivo;
    ui::CheckBox* chkAtivos;
    ui::CheckBox* chkInativos;
    QFrame* pnlMultiplasSelecao;
    ui::SpeedButton* b_SelecionarTodos;
    ui::SpeedButton* b_DesmarcarTodos;
    ui::SpeedButton* b_InverterSelecao;
    QTableView* cxGrid1;
    SelectionGridModel* cxGrid1DBTableView1;
    ui::DataSource* DataSource1;
    db::Query* Query;
    QMenu* PopupMenu1;
    QAction* Pesquisar1;
    QAction* OK1;
    QAction* Cancela1;
    // 1 with the search panel (the original's form tag).
    int Tag = 0;

    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    // After the modal show: anything but OK resets the parameters.
    void FormCloseQuery(int ModalResult);
    void B_OKClick(QObject* Sender);
    void B_CancelaClick(QObject* Sender);
    void B_LocalizaClick(QObject* Sender);
    void chkAtivosClick(QObject* Sender);
    void chkInativosClick(QObject* Sender);
    void Pesquisar1Click(QObject* Sender);
    void OK1Click(QObject* Sender);
    void Cancela1Click(QObject* Sender);
    void Localizar1Click(QObject* Sender);
    void Word_SearchChange(QObject* Sender);
    void b_SelecionarTodosClick(QObject* Sender);
    void b_DesmarcarTodosClick(QObject* Sender);
    void b_InverterSelecaoClick(QObject* Sender);
    void cxGrid1DBTableView1DblClick(QObject* Sender);

    void LimpaParametros();
    // Puts the caller's SQL between "SELECT T.*  FROM (" and ") T " with the
    // two markers after it.
    void MontaConsulta();

private:
    void buildForm();
    QStringList consultaBase() const;
    // Steps of Open up to the show: the query, the field list and the grid.
    void prepare();
    // Runs work under a savepoint when the session has a transaction open.
    void emSavepoint(const std::function<void()>& trabalho);
    std::unique_ptr<QStringList> chosenValues();
    SearchCondition::CaseOption caseOption() const;
    void showColumns();
    // Sets SEL of every row by rule (walk in order, back to the row it was on).
    void markRows(double (*rule)(double sel));
    bool activePanelShown() const;
    // The grid's current row follows the query's and the other way round.
    void followQuery();
    void rowChosen(int row);

    // Server's spelling and type of the result's columns, by entry of ComboBox1.
    QHash<QString, db::DataType> m_types;
    // The flag column as the server spells it (empty: none).
    QString m_campoAtivo;
    QVector<bool> m_columnHidden;
    bool m_following = false;
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

} // namespace korva
