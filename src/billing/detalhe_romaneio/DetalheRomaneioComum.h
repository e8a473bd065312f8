#pragma once

// Small helpers shared by the units of the load-list closing screen.
#include "billing/faturamento/U_Faturamento.h"
#include "db/Field.h"
#include "db/Query.h"

#include <QString>
#include <functional>

class QGridLayout;
class QWidget;

namespace korva {
class TF_DetailGrid5;
}
namespace korva::ui {
class DBEdit;
class DataSource;
} // namespace korva::ui

namespace korva::detalhe_romaneio {

// The invoicing screen's current load list, the closing screen's main table.
inline db::Query& romaneio() { return *F_Faturamento->Q_Romaneio; }
inline db::Field& campoRomaneio(const char* nome) { return romaneio().fieldByName(QString::fromLatin1(nome)); }
inline db::Field& campo(db::Dataset& ds, const char* nome) { return ds.fieldByName(QString::fromLatin1(nome)); }

// A number as the system writes it in messages: the shortest text, decimal comma.
QString numeroTexto(double v);

// The refusal of a write that finds the load list changed by someone else.
QString alteradoPorOutroUsuario();

// The dataset's row is being edited or inserted.
inline bool editando(const db::Dataset& ds)
{
    return ds.active() && (ds.state() == db::DatasetState::Edit || ds.state() == db::DatasetState::Insert);
}

// A labelled edit bound to campo of ds, in row linha of g: the label
// ("lbl_" + nome) at coluna, the edit beside it.
ui::DBEdit* editor(QWidget* pai, QGridLayout* g, int linha, int coluna, const char* nome, const char* rotulo,
                   const char* campo, ui::DataSource* ds);

// The body of a small edit dialog, under its toolbar barra: a grid on a
// widget of its own, taking stretch of the dialog's height.
QGridLayout* corpoDialogo(QWidget& tela, QWidget* barra, int stretch = 1);

// The add (operacao 0), alter (1) or delete (2) of a detail row through its
// edit dialog over q; reabre reads the rows again after it, whatever happened.
void operaDetalhe(TF_DetailGrid5& tela, db::Query& q, int operacao, const std::function<void()>& reabre);

// Puts the main table in edit unless it is already.
void editaRomaneio();

// Takes the load list's row lock in the open transaction (waiting for an
// invoicing run that holds it) and refuses with alteradoPorOutroUsuario()
// when another workstation has since closed, reopened or invoiced the list:
// its seal, release or freight closing are no longer what this screen read,
// or one of its orders is invoiced. The item writes check this, as the header
// save does, so that a screen left open writes no item of such a list.
void travaRomaneioComoLido();
// Runs an item write after travaRomaneioComoLido(), in the open transaction
// or in one of its own, committed here (rolled back on any failure).
void gravaItensSobTrava(const std::function<void()>& grava);

} // namespace korva::detalhe_romaneio
