#include "framework/C_PesquisaGlobal.h"

#include "db/Query.h"
#include "db/Session.h"
#include "framework/FormKeyboard.h"
#include "framework/SqlNames.h"
#include "framework/SqlSort.h"
#include "framework/WaitCursor.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace korva {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

namespace {

// Closes the query when Open returns, also after an error.
class ClosesQuery {
public:
    explicit ClosesQuery(db::Query* query) : m_query(query) {}
    ~ClosesQuery() { m_query->close(); }
    ClosesQuery(const ClosesQuery&) = delete;
    ClosesQuery& operator=(const ClosesQuery&) = delete;

private:
    db::Query* m_query;
};

} // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : SearchDialog(parent)
{
    auto* row = new QHBoxLayout(Panel1);
    Label1 = new QLabel(QStringLiteral("Modo de Pesquisa:"), Panel1);
    RadioButton1 = new QRadioButton(QStringLiteral("Conteúdo"), Panel1);
    RadioButton1->setToolTip(QStringLiteral("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Iniciado por"), Panel1);
    RadioButton2->setToolTip(QStringLiteral("Considera o início do campo para executar a pesquisa"));
    RadioButton3 = new QRadioButton(QStringLiteral("Finalizado por"), Panel1);
    RadioButton3->setToolTip(QStringLiteral("Considera o final do campo para executar a pesquisa"));
    Word_Search = new ui::Edit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    B_Pesquisa = new ui::SpeedButton(QStringLiteral("&Pesquisar"), Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, RadioButton1, RadioButton2, RadioButton3})
        row->addWidget(w);
    row->addWidget(Word_Search, 1);
    row->addWidget(B_Pesquisa);

    FormKeyboard::setPopupMenu(Panel1, PopupMenu2);

    ui::on(B_Pesquisa, &QAbstractButton::clicked, this, [this] { B_PesquisaClick(B_Pesquisa); });
    DBGrid1->onTitleClick = [this](int column) { DBGrid1TitleClick(column); };
}

QVariant TF_PesquisaGlobal::Open()
{
    ClosesQuery closes(Query);
    FormShow(this);
    // A reused dialog starts without the last caller's answer.
    setResult(QDialog::Rejected);
    const int result = ui::Dialogs::instance().showModal(this);
    if (result != QDialog::Accepted)
        return {};
    QVariantList values;
    for (int i = 0; i < Query->fieldCount(); ++i)
        values.append(Query->field(i).value());
    const QVariant chosen = fieldValue(ResultField);
    Results = values;
    return chosen;
}

QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    return Results.at(index - 1);
}

void TF_PesquisaGlobal::FormShow(QObject*)
{
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    if (WordSearch) {
        Panel1->show();
        Word_Search->setFocus();
        bindWordSearch();
    } else {
        Panel1->hide();
    }
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::bindWordSearch()
{
    const QString x = Word_Search->text().toUpper().trimmed();
    QString value = u'%' + x + u'%';
    if (RadioButton2->isChecked())
        value = x + u'%';
    else if (RadioButton3->isChecked())
        value = u'%' + x;
    Query->paramByName(QStringLiteral("WordSearch")).setAsString(value);
}

void TF_PesquisaGlobal::SearchButtonClick()
{
    B_PesquisaClick(B_Pesquisa);
}

void TF_PesquisaGlobal::B_PesquisaClick(QObject*)
{
    bindWordSearch();
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(int Column)
{
    ui::DBGrid* grid = DBGrid1;
    AlternaOrdemGrid(grid, Column);
}

void AlternaOrdemGrid(ui::DBGrid*& Grid, int Column)
{
    WaitCursor wait;
    db::Query* query = SqlSort::queryOf(Grid);
    const QString name = SqlSort::fieldNameOf(Grid, Column);
    if (!query || name.isEmpty())
        return;

    const QStringList oldSql = query->sql();
    const db::Params kept = query->params();
    const QString t = oldSql.join(u'\n');
    const qsizetype w = t.indexOf(QStringLiteral("where"), 0, Qt::CaseInsensitive);
    const qsizetype o = t.indexOf(QStringLiteral("order by"), 0, Qt::CaseInsensitive);

    QString base = t;
    QString condition;
    QString oldOrder;
    if (w >= 0 && o < 0) {
        condition = t.mid(w + 6);
        base = t.left(w);
    } else if (o >= 0 && w < 0) {
        oldOrder = t.mid(o + 9);
        base = t.left(o);
    } else if (w >= 0 && o >= 0) {
        condition = t.mid(w + 6, std::max<qsizetype>(0, o - (w + 6)));
        oldOrder = t.mid(o + 9);
        base = t.left(w);
    }

    QString text = base;
    if (w >= 0)
        text += QStringLiteral(" where ") + condition.trimmed();
    const QString q = SqlNames::quoted(name);
    const QString direction = t.contains(QStringLiteral(" order by ") + q + QStringLiteral(" ASC /* ORDER ASC */"))
                                  ? QStringLiteral(" DESC /* ORDER DESC */")
                                  : QStringLiteral(" ASC /* ORDER ASC */");
    if (oldOrder != q)
        text += QStringLiteral(" order by ") + q + direction;

    query->setSql(text);
    query->params().assignValues(kept);
    db::Session* session = query->session() ? query->session() : db::Session::defaultSession();
    try {
        // Under a savepoint, so that a failure leaves an open transaction usable.
        session->savepointCall([query] {
            query->close();
            query->open();
        });
    } catch (...) {
        ui::Dialogs::instance().error(QStringLiteral("Erro no filtro!"));
        query->setSql(oldSql);
        query->params().assignValues(kept);
        query->close();
        query->open();
        ui::Abort();
    }
}

} // namespace korva
