#pragma once

#include "db/Params.h"
#include "framework/FilterValues.h"
#include "framework/Form.h"
#include "framework/ToolBarBand.h"

#include <QString>

class QCheckBox;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class Memo;
class SpeedButton;
} // namespace ui

// The filter dialog of the older browse screens: a criterion memo written by
// operator buttons (and by hand), and a list of sort fields. OK gives a new
// SQL that wraps the screen's base SQL; the memo is parsed (MemoCriterion),
// never pasted, and the result is tried on the database before it is given.
class TF_FiltroGlobal : public Form {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal(QWidget* parent = nullptr);
    ~TF_FiltroGlobal() override;

protected:
    ToolBarBand Band;

public:
    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;
    QTabWidget* PageControl1;
    QListWidget* ListFieldWhere;
    QPushButton* B_Igual;
    QPushButton* B_Diferente;
    QPushButton* B_Menor;
    QPushButton* B_MenorIgual;
    QPushButton* B_Maior;
    QPushButton* B_MaiorIgual;
    QPushButton* B_AbreParenteses;
    QPushButton* B_FechaParenteses;
    QPushButton* B_E;
    QPushButton* B_OU;
    QPushButton* B_Iniciado;
    QPushButton* B_Finalizado;
    QPushButton* B_Contendo;
    QPushButton* B_Periodo;
    QPushButton* B_Limpar;
    QPushButton* B_Restaurar;
    ui::Memo* MemoWhere;
    QListWidget* ListFieldOrder;
    QPushButton* B_adiciona;
    QPushButton* B_Remove;
    QCheckBox* ckDesc;
    QListWidget* ListFieldOrderSelect;
    db::Query* Query1;

    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;
    // The extra condition's own parameters (code binds its values).
    db::Params PARAMETROS_EXTRA;
    db::Query* MTable = nullptr;
    QString StrWhere;
    QString ResultCommand;
    // The query's own parameters as they were, the extra condition's and,
    // after OK, the criterion's: what the caller restores by name.
    int ParametersCount = 0;
    db::Params ParametersValues;

    // The new SQL on OK (at once when Oculto), the query's current SQL on
    // Cancel. A refused criterion in hidden mode ends in the silent abort
    // after its message.
    QString Filtro(db::Query& MainTable, bool Oculto);

    // One comparison of the selected field with a value asked for; empty
    // when nothing is to be appended.
    QString Expressao(const QString& titulo, const QString& operador);
    // A like of the selected field: 1 begins, 2 contains, 3 ends with.
    QString ExpressaoLike(int opcao);
    // valor as a literal for the selected field's class.
    QString FormataValor(const QString& valor);

    // The sort entries as comma text, and back.
    QString OrderCommaText() const;
    void SetOrderCommaText(const QString& text);

    virtual void B_OKClick(QObject* Sender);
    virtual void B_CancelaClick(QObject* Sender);
    void B_adicionaClick(QObject* Sender);
    void B_RemoveClick(QObject* Sender);

private:
    void setUp();
    void append(const QString& text);
    const FilterField* selectedField() const;
    void fillFieldLists();
    // Builds and tries the result; false (after the message) when refused.
    bool confirma(bool hidden);
    void refuse(const QString& why, bool hidden);

    FilterFields m_fields;
};

} // namespace korva
