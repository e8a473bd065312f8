#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class QGridLayout;
class QLabel;
class QWidget;

namespace korva {

namespace db {
class Query;
class Result;
class Session;
}
namespace ui {
class DBDateEdit;
class DBEdit;
class DataSource;
class SpeedButton;
}
class TF_Recebimento_Titulo;

namespace recebimento {

// The rows of a settlement's detail dialog in a grid: caption, field, its
// search button, its description. Read-only fields are grey.
class GradeDetalhe {
public:
    GradeDetalhe(QWidget* dono, ui::DataSource* ds);

    QGridLayout* grade() const { return m_grade; }
    // The next row's index.
    int linhaAtual() const { return m_linha; }

    ui::DBEdit* edit(const char* nome, const char* campo, int largura, bool somenteLeitura = false);
    ui::DBDateEdit* data(const char* nome, const char* campo);
    // "..." searching for e (its search key too; none without e).
    ui::SpeedButton* botao(const char* nome, ui::DBEdit* e);
    void linha(QWidget* rotulo, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr);
    QLabel* rotulo(const char* texto);
    // An empty label named n, for a text set later.
    QLabel* nome(const char* n);

private:
    QWidget* m_dono;
    ui::DataSource* m_ds;
    QGridLayout* m_grade;
    int m_linha = 0;
};

// The current accounts a settlement may move: active, allowed to its
// settlement type and, when the configuration keeps to the local company,
// of that company or its branches. selecao is the query up to its WHERE.
//
// The number of the account chosen in the global search by name.
QVariant EscolheConta(const TF_Recebimento_Titulo& tela, const QString& selecao);
// The account of number conta; no row when it is none of them.
db::Result LeConta(const TF_Recebimento_Titulo& tela, const QString& conta, const QString& selecao);

// Runs trabalho under a savepoint; propria opens the transaction first and
// commits it after, or rolls it back on failure (which is rethrown).
void EmTransacao(db::Session& s, bool propria, const std::function<void()>& trabalho);

// Deletes every row of q (cached updates) in one go: propria drops what the
// session holds open first and gives the deletion a transaction of its own.
// On failure q keeps every row.
void ExcluiTodas(db::Session& s, db::Query& q, bool propria);

// Outside returns mode a transaction the dialog left open is undone; the
// wizard's is its own.
void DesfazAberta(const TF_Recebimento_Titulo& tela);

} // namespace recebimento
} // namespace korva
