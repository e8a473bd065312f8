#include "framework/C_PesquisaGlobal2.h"

#include "db/Query.h"
#include "framework/FormKeyboard.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QGridLayout>

namespace korva {

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

namespace {

QStringList operators()
{
    return {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
            QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
}

} // namespace

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : FieldSearchDialog(operators(), parent)
{
    B_Pesquisa = new ui::SpeedButton(QStringLiteral("&Pesquisar"), Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    static_cast<QGridLayout*>(Panel1->layout())->addWidget(B_Pesquisa, 0, 3);

    FormKeyboard::setPopupMenu(this, PopupMenu1);
    FormKeyboard::setPopupMenu(Panel1, PopupMenu2);
    ui::on(B_Pesquisa, &QAbstractButton::clicked, this, [this] { B_PesquisaClick(B_Pesquisa); });
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const db::Params& Params)
{
    Query->close();
    Query->setSql(wrappedSql(SQL));
    Query->params().assignValues(Params);
    Query->open();
    const bool search = Style == pgWordSearch;
    B_Pesquisa->setEnabled(search);
    B_Pesquisa->setVisible(search);
    Panel1->setEnabled(search);
    Panel1->setVisible(search);
    Pesquisar1->setEnabled(search);
    Pesquisar1->setVisible(search);
    if (search)
        selectDefaults(DefaultField, DefaultOperator);
    FormShow(this);
    DBGrid1->datasetModel()->cellStyle = OnDrawColumnCell;
    struct Limpa {
        ui::DBGrid* g;
        ~Limpa() { g->datasetModel()->cellStyle = nullptr; }
    } limpa{DBGrid1};
    return showAndChoose(ResultField);
}

void TF_PesquisaGlobal2::FormShow(QObject*)
{
    if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled())
        Word_Search->setFocus();
}

void TF_PesquisaGlobal2::SearchButtonClick()
{
    B_PesquisaClick(B_Pesquisa);
}

void TF_PesquisaGlobal2::B_PesquisaClick(QObject*)
{
    searchQuery();
}

} // namespace korva
