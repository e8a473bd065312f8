#pragma once

#include "db/MemTable.h"
#include "db/Params.h"
#include "framework/FilterValues.h"
#include "framework/Form.h"
#include "framework/ToolBarBand.h"
#include "ui/DataSource.h"

#include <QString>
#include <QStringList>

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBComboBox;
class DBEdit;
class DBGrid;
class SpeedButton;
} // namespace ui

// The filter dialog of the newer browse screens: the criterion is a table
// of rows (connector, field, operator, one or two values). OK rewrites the
// query at its WHERE marker, every value bound as a parameter, tries it on
// the database and opens it.
class TF_FiltroGlobal2 : public Form {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr);
    ~TF_FiltroGlobal2() override;

protected:
    ToolBarBand Band;

public:
    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;
    // The rows' list; the controls below edit its current row.
    ui::DBGrid* DBCtrlGrid1;
    ui::DBComboBox* DBComboBox3; // CONECTOR
    ui::DBComboBox* DBComboBox1; // CAMPO
    ui::DBComboBox* DBComboBox2; // OPERADOR
    ui::DBEdit* DBEdit1;         // VALOR1
    ui::DBEdit* DBEdit2;         // VALOR2
    // The navigator's two buttons; deleting asks nothing.
    ui::SpeedButton* DBNavigator1Insert;
    ui::SpeedButton* DBNavigator1Delete;
    // The criteria rows; nothing of it is ever written.
    db::MemTable Q_Criterio;
    ui::DataSource DS_Criterio;
    db::Query* QryTeste;

    bool OK = false;
    QString CampoDefault;
    // The query's own parameters as they were.
    db::Params ParametersValues;

    // Shows the dialog over the rows already in Q_Criterio; on OK rewrites
    // and opens MTable and sets OK. Cancel changes nothing.
    void Filtro(db::Query& MTable);

    // Tries the new lines with their parameters ("AND 1 = 0"); false when
    // the database refuses them.
    bool TestaCriterio(db::Query& MTable, const QStringList& linhas, bool semCriterio, const db::Params& criterio);

    // The fields of a criteria table: conector 2, campo 30, operador 15,
    // valor1 and valor2 40 characters.
    static void DefineCriterios(db::MemTable& table);

    virtual void B_OKClick(QObject* Sender);
    virtual void B_CancelaClick(QObject* Sender);

private:
    void setUp();
    void followOperator();
    // The WHERE lines of the rows and their parameters; false after a
    // message (an invalid date) or when a row cannot be written.
    enum class Built { Ok, Abandoned, Failed };
    Built criterionLines(const FilterFields& fields, const QString& prefix, QStringList& lines,
                         db::Params& params);
};

} // namespace korva
