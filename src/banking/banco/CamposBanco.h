#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBCheckBox;
class DBEdit;
class DBGrid;
class DBRadioGroup;
class DataSource;
}

// The pieces the bank's detail dialogs build alike.
namespace banco {

// An edit on campo of ds; largura 0 leaves its width to the layout.
ui::DBEdit* CampoBanco(QWidget* pai, ui::DataSource* ds, const char* nome, const char* campo, int largura = 0);

// A read-only grid on ds.
ui::DBGrid* GradeBanco(QWidget* pai, const char* nome, ui::DataSource* ds);

// A box on campo of ds, "1" ticked and "0" not.
ui::DBCheckBox* MarcaBanco(QWidget* pai, ui::DataSource* ds, const char* nome, const QString& texto, const char* campo);

// Two options side by side on campo of ds, worth "0" and "1".
ui::DBRadioGroup* OpcoesBanco(QWidget* pai, ui::DataSource* ds, const char* nome, const QString& titulo,
                              const QStringList& itens, const char* campo);

// The global search on sql: the chosen value goes to campo of q, put in edit.
// False when the user chose nothing.
bool EscolheNaPesquisa(const QString& sql, int resultField, bool wordSearch, db::Query& q, const char* campo);

} // namespace banco
} // namespace korva
