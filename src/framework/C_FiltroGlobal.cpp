/*
 * Turns what the user picks and types on two pages into a SELECT that wraps a caller's base SQL.
 * Filtro reads the fields of the caller's query, fills the lists, and either confirms at once or
 * shows the dialog. The operator buttons append text to MemoWhere, and the order page moves names
 * between two lists. B_OKClick and the hidden mode both end in confirma, which parses the memo,
 * builds the sort, tries the statement through Query1 and then stores ResultCommand and
 * ParametersValues. SQL_MAINTABLE, and CONDICAO_EXTRA with PARAMETROS_EXTRA where used, must be
 * set before Filtro is called.
 */
#include "framework/C_FiltroGlobal.h"

#include "db/DbError.h"
#include "db/Query.h"
#include "framework/MemoCriterion.h"
#include "framework/SqlNames.h"
#include "framework/SqlSort.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/Memo.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace korva {

namespace {

// The leading blank belongs to the suffix: it parts the name from the word both in a list entry
// and in the SQL, and code that cuts the suffix off takes all five characters.
const QString Desc = QStringLiteral(" desc");

// The system's texts of this dialog.
const QString SemCampo = QStringLiteral("Selecione um campo disponível!");
// Thrown by ExpressaoLike as an exception's text, while Expressao and the period button show
// SemCampo in a message.
const QString NenhumCampo = QStringLiteral("Nenhum campo foi selecionado !");
const QString DataInvalida = QStringLiteral("Data Inválida!\nEstilo válido : DD/MM/AAAA");
const QString ErroFiltro = QStringLiteral("Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n");

// Comma text as the original's string lists read it: items split at commas
// and blanks, a quoted item ("" inside) taken whole.
QStringList commaItems(const QString& text)
{
    QStringList out;
    int i = 0;
    const int n = int(text.size());
    // Each round skips separators, then reads one item. So A,,B gives two items, and an empty item
    // comes through only as a pair of quotes.
    while (i < n) {
        while (i < n && (text[i].isSpace() || text[i] == u','))
            ++i;
        if (i >= n)
            break;
        QString item;
        if (text[i] == u'"') {
            ++i;
            while (i < n) {
                if (text[i] == u'"') {
                    // Two quotes in a row stand for one inside the item: "A""B" is read as A"B. A
                    // lone quote ends the item; without one the item runs to the end of the text.
                    if (i + 1 < n && text[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            while (i < n && !text[i].isSpace() && text[i] != u',')
                item += text[i++];
        }
        out << item;
    }
    return out;
}

// The reverse of commaItems. An item is quoted when it is empty or holds a blank, a comma or a
// quote, which the reader could otherwise drop, split or misread: NOME and IDADE desc become
// NOME,"IDADE desc".
QString commaText(const QStringList& items)
{
    QStringList out;
    for (const QString& item : items) {
        bool quote = item.isEmpty();
        for (QChar c : item)
            quote = quote || c.isSpace() || c == u',' || c == u'"';
        if (quote) {
            QString inner = item;
            inner.replace(u'"', QStringLiteral("\"\""));
            out << u'"' + inner + u'"';
        } else {
            out << item;
        }
    }
    return out.join(u',');
}

// An entry of the sort list: the field and whether it is descending.
struct SortEntry {
    // Null when the entry names no known field.
    const FilterField* field = nullptr;
    bool desc = false;
};

// The whole entry is looked up first, so a field whose own name ends in " desc" is not taken for a
// descending one. Otherwise NOME desc loses its last five characters and NOME is looked up; desc
// is then true even if no field is found.
SortEntry sortEntryOf(const FilterFields& fields, const QString& entry)
{
    if (const FilterField* f = FilterValues::find(fields, entry))
        return {f, false};
    if (entry.endsWith(Desc, Qt::CaseInsensitive))
        return {FilterValues::find(fields, entry.chopped(Desc.size())), true};
    return {};
}

QPushButton* operatorButton(QWidget* parent, const char* name, const QString& caption, const QString& hint = {})
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    // Qt lets an auto-default button in a dialog answer Enter; this is switched off so that Enter
    // does not press one of these.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TF_FiltroGlobal::TF_FiltroGlobal(QWidget* parent) : Form(parent), Band(this)
{
    setUp();
}

TF_FiltroGlobal::~TF_FiltroGlobal() = default;

void TF_FiltroGlobal::setUp()
{
    setWindowTitle(QStringLiteral("Filtro"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(560, 400);

    B_OK = Band.addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = Band.addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    mainLayout()->addWidget(PageControl1, 1);

    auto* where = new QWidget(PageControl1);
    where->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(where, QStringLiteral("Critério de Seleção"));
    auto* whereLayout = new QGridLayout(where);
    auto* fieldsBox = new QVBoxLayout;
    fieldsBox->addWidget(new QLabel(QStringLiteral("Campos disponíveis"), where));
    ListFieldWhere = new QListWidget(where);
    ListFieldWhere->setObjectName(QStringLiteral("ListFieldWhere"));
    ListFieldWhere->setSortingEnabled(true);
    fieldsBox->addWidget(ListFieldWhere);
    whereLayout->addLayout(fieldsBox, 0, 0);

    auto* operators = new QGroupBox(QStringLiteral("Operadores"), where);
    auto* ops = new QGridLayout(operators);
    B_Igual = operatorButton(operators, "B_Igual", QStringLiteral("="), QStringLiteral("Igual"));
    B_Diferente = operatorButton(operators, "B_Diferente", QStringLiteral("<>"), QStringLiteral("Diferente"));
    B_Menor = operatorButton(operators, "B_Menor", QStringLiteral("<"), QStringLiteral("Menor"));
    B_MenorIgual = operatorButton(operators, "B_MenorIgual", QStringLiteral("<="), QStringLiteral("Menor ou Igual"));
    B_Maior = operatorButton(operators, "B_Maior", QStringLiteral(">"), QStringLiteral("Maior"));
    B_MaiorIgual = operatorButton(operators, "B_MaiorIgual", QStringLiteral(">="), QStringLiteral("Maior ou Igual"));
    B_AbreParenteses =
        operatorButton(operators, "B_AbreParenteses", QStringLiteral("("), QStringLiteral("Abre Parênteses"));
    B_FechaParenteses =
        operatorButton(operators, "B_FechaParenteses", QStringLiteral(")"), QStringLiteral("Fecha Parênteses"));
    B_E = operatorButton(operators, "B_E", QStringLiteral("E"));
    B_OU = operatorButton(operators, "B_OU", QStringLiteral("OU"));
    B_Iniciado = operatorButton(operators, "B_Iniciado", QStringLiteral("Iniciado por"));
    B_Finalizado = operatorButton(operators, "B_Finalizado", QStringLiteral("Finalizado por"));
    B_Contendo = operatorButton(operators, "B_Contendo", QStringLiteral("Contendo"));
    B_Periodo = operatorButton(operators, "B_Periodo", QStringLiteral("Período"));
    const QList<QPushButton*> grid{B_Igual,     B_Diferente,      B_Menor,           B_MenorIgual, B_Maior,
                                   B_MaiorIgual, B_AbreParenteses, B_FechaParenteses, B_E,          B_OU};
    // Two buttons to a row: B_E, at index 8, lands in row 4, column 0. The ten buttons fill rows 0
    // to 4, so the wide ones below start at row 5; an eleventh entry here would need them moved
    // down.
    for (int i = 0; i < grid.size(); ++i)
        ops->addWidget(grid[i], i / 2, i % 2);
    ops->addWidget(B_Iniciado, 5, 0, 1, 2);
    ops->addWidget(B_Finalizado, 6, 0, 1, 2);
    ops->addWidget(B_Contendo, 7, 0, 1, 2);
    ops->addWidget(B_Periodo, 8, 0, 1, 2);
    whereLayout->addWidget(operators, 0, 1);

    auto* criterion = new QHBoxLayout;
    criterion->addWidget(new QLabel(QStringLiteral("Critério"), where));
    criterion->addStretch();
    B_Limpar = operatorButton(where, "B_Limpar", QStringLiteral("&Limpar"));
    B_Restaurar = operatorButton(where, "B_Restaurar", QStringLiteral("&Restaurar"));
    criterion->addWidget(B_Limpar);
    criterion->addWidget(B_Restaurar);
    whereLayout->addLayout(criterion, 1, 0, 1, 2);
    MemoWhere = new ui::Memo(where);
    MemoWhere->setObjectName(QStringLiteral("MemoWhere"));
    whereLayout->addWidget(MemoWhere, 2, 0, 1, 2);

    auto* order = new QWidget(PageControl1);
    order->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(order, QStringLiteral("Classificação"));
    auto* orderLayout = new QGridLayout(order);
    orderLayout->addWidget(new QLabel(QStringLiteral("Campos disponíveis"), order), 0, 0);
    orderLayout->addWidget(new QLabel(QStringLiteral("Classificar por"), order), 0, 2);
    ListFieldOrder = new QListWidget(order);
    ListFieldOrder->setObjectName(QStringLiteral("ListFieldOrder"));
    ListFieldOrder->setSortingEnabled(true);
    orderLayout->addWidget(ListFieldOrder, 1, 0);
    auto* moves = new QVBoxLayout;
    B_adiciona = operatorButton(order, "B_adiciona", QStringLiteral("&Adiciona >>"));
    B_Remove = operatorButton(order, "B_Remove", QStringLiteral("<< &Remove"));
    ckDesc = new QCheckBox(QStringLiteral("Decrescente"), order);
    ckDesc->setObjectName(QStringLiteral("ckDesc"));
    moves->addStretch();
    moves->addWidget(B_adiciona);
    moves->addWidget(B_Remove);
    moves->addWidget(ckDesc);
    moves->addStretch();
    orderLayout->addLayout(moves, 1, 1);
    // Left unsorted, unlike the two lists of available fields: the order of its entries is the
    // order of the sort keys in the SQL.
    ListFieldOrderSelect = new QListWidget(order);
    ListFieldOrderSelect->setObjectName(QStringLiteral("ListFieldOrderSelect"));
    orderLayout->addWidget(ListFieldOrderSelect, 1, 2);

    Query1 = new db::Query(this);
    Query1->setObjectName(QStringLiteral("Query1"));

    ui::on(B_OK, &QAbstractButton::clicked, this, [this] { B_OKClick(B_OK); });
    ui::on(B_Cancela, &QAbstractButton::clicked, this, [this] { B_CancelaClick(B_Cancela); });
    struct Comparison {
        QPushButton* button;
        const char16_t* title;
        const char* op;
    };
    const Comparison comparisons[] = {
        {B_Igual, u"Valor igual a", "="},        {B_Diferente, u"Diferente de", "<>"},
        {B_Menor, u"Menor que", "<"},            {B_Maior, u"Maior que", ">"},
        {B_MenorIgual, u"Menor ou igual a", "<="}, {B_MaiorIgual, u"Maior ou igual a", ">="},
    };
    // The title and the operator are captured by value, because the clicks come after setUp has
    // returned and its local table is gone.
    for (const Comparison& c : comparisons)
        ui::on(c.button, &QAbstractButton::clicked, this,
               [this, title = QString::fromUtf16(c.title), op = QString::fromLatin1(c.op)] {
                   append(Expressao(title, op));
               });
    ui::on(B_Iniciado, &QAbstractButton::clicked, this, [this] { append(ExpressaoLike(1)); });
    ui::on(B_Contendo, &QAbstractButton::clicked, this, [this] { append(ExpressaoLike(2)); });
    ui::on(B_Finalizado, &QAbstractButton::clicked, this, [this] { append(ExpressaoLike(3)); });
    ui::on(B_E, &QAbstractButton::clicked, this, [this] { append(QStringLiteral(" AND ")); });
    ui::on(B_OU, &QAbstractButton::clicked, this, [this] { append(QStringLiteral(" OR ")); });
    ui::on(B_AbreParenteses, &QAbstractButton::clicked, this, [this] { append(QStringLiteral(" ( ")); });
    ui::on(B_FechaParenteses, &QAbstractButton::clicked, this, [this] { append(QStringLiteral(" ) ")); });
    ui::on(B_Periodo, &QAbstractButton::clicked, this, [this] {
        const FilterField* f = selectedField();
        if (!f) {
            ui::Dialogs::instance().error(SemCampo);
            return;
        }
        QString inicial, final;
        if (!ui::Dialogs::instance().inputQuery(QStringLiteral("Valor Inicial"), QStringLiteral("Valor Inicial"),
                                                inicial))
            return;
        if (!ui::Dialogs::instance().inputQuery(QStringLiteral("Valor Final"), QStringLiteral("Valor Final"), final))
            return;
        // Both values are formatted before append runs, so a date refused by FormataValor leaves
        // the memo as it was.
        append(u' ' + SqlNames::quoted(f->name) + QStringLiteral(" BETWEEN ") + FormataValor(inicial) +
               QStringLiteral(" AND ") + FormataValor(final));
    });
    ui::on(B_Limpar, &QAbstractButton::clicked, this, [this] { MemoWhere->clear(); });
    // Brings back the memo's text as it stood when Filtro last started, dropping later edits.
    ui::on(B_Restaurar, &QAbstractButton::clicked, this, [this] { MemoWhere->setText(StrWhere); });
    ui::on(B_adiciona, &QAbstractButton::clicked, this, [this] { B_adicionaClick(B_adiciona); });
    ui::on(B_Remove, &QAbstractButton::clicked, this, [this] { B_RemoveClick(B_Remove); });
    ui::on(ListFieldOrder, &QListWidget::itemDoubleClicked, this, [this] { B_adicionaClick(ListFieldOrder); });
    ui::on(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this,
           [this] { B_RemoveClick(ListFieldOrderSelect); });
}

// Adds at the end of the memo, not at the cursor, and ignores the empty text with which Expressao
// and ExpressaoLike answer a cancelled prompt.
void TF_FiltroGlobal::append(const QString& text)
{
    if (!text.isEmpty())
        MemoWhere->setText(MemoWhere->text() + text);
}

// Needs an item that is both current and selected, since Qt can keep a current item that is not
// selected. The pointer leads into m_fields, so it holds until the next Filtro fills that list
// anew.
const FilterField* TF_FiltroGlobal::selectedField() const
{
    const QListWidgetItem* item = ListFieldWhere->currentItem();
    if (!item || !item->isSelected())
        return nullptr;
    return FilterValues::find(m_fields, item->text());
}

// Returns a piece of text for the memo, with a blank in front so that it can follow earlier text.
// For a numeric field, the operator >= and the value 5 it is the quoted name followed by >= 5. The
// field is checked before the value is asked for, so the user does not type in vain.
QString TF_FiltroGlobal::Expressao(const QString& titulo, const QString& operador)
{
    const FilterField* f = selectedField();
    if (!f) {
        ui::Dialogs::instance().error(SemCampo);
        return {};
    }
    QString valor;
    if (!ui::Dialogs::instance().inputQuery(titulo, titulo, valor) || valor.isEmpty())
        return {};
    return u' ' + SqlNames::quoted(f->name) + u' ' + operador + u' ' + FormataValor(valor);
}

QString TF_FiltroGlobal::ExpressaoLike(int opcao)
{
    const FilterField* f = selectedField();
    if (!f)
        throw std::runtime_error(NenhumCampo.toStdString());
    const QString titulo = opcao == 1   ? QStringLiteral("Iniciado por")
                           : opcao == 2 ? QStringLiteral("Contendo")
                                        : QStringLiteral("Finalizado por");
    QString valor;
    if (!ui::Dialogs::instance().inputQuery(titulo, titulo, valor) || valor.isEmpty())
        return {};
    valor = valor.trimmed();
    // The place of the percent sign makes the option: for ANA, 1 gives ANA%, 2 gives %ANA%, and 3
    // gives %ANA. The trim comes first, so that no blank stands between the text and the sign.
    const QString pattern = opcao == 1 ? valor + u'%' : opcao == 2 ? u'%' + valor + u'%' : u'%' + valor;
    return u' ' + SqlNames::quoted(f->name) + QStringLiteral(" like ") + FilterValues::stringLiteral(pattern);
}

// The type of the selected field decides the form: text becomes a string literal, a date a TO_DATE
// call, and a number stays bare. With no field selected the value is treated as text.
QString TF_FiltroGlobal::FormataValor(const QString& valor)
{
    const FilterField* f = selectedField();
    const db::DataType type = f ? f->type : db::DataType::String;
    if (FilterValues::isText(type))
        return FilterValues::stringLiteral(valor);
    if (FilterValues::isDate(type)) {
        const std::optional<QDate> d = FilterValues::dateOf(valor);
        if (!d) {
            // The message comes before Abort, which ends the click without a further one, so the
            // callers do not reach append.
            ui::Dialogs::instance().error(DataInvalida);
            ui::Abort();
        }
        return QStringLiteral("TO_DATE('%1', 'DD-MM-YYYY')").arg(d->toString(u"dd/MM/yyyy"));
    }
    // A value that is not a number is still written, as a string literal; whether the criterion
    // can stand is decided later, in confirma.
    return FilterValues::isNumber(valor) ? valor : FilterValues::stringLiteral(valor);
}

// Moves the current field to the sort list. The direction is fixed at this moment from ckDesc;
// ticking the box later does not change an entry already there.
void TF_FiltroGlobal::B_adicionaClick(QObject*)
{
    QListWidgetItem* item = ListFieldOrder->currentItem();
    if (!item)
        return;
    ListFieldOrderSelect->addItem(ckDesc->isChecked() ? item->text() + Desc : item->text());
    // takeItem hands the item over to the caller, which must delete it. Its text has to be read
    // before this point.
    delete ListFieldOrder->takeItem(ListFieldOrder->row(item));
}

void TF_FiltroGlobal::B_RemoveClick(QObject*)
{
    QListWidgetItem* item = ListFieldOrderSelect->currentItem();
    if (!item)
        return;
    QString name = item->text();
    // The suffix is cut when the whole entry is not itself a field name, so a field really called
    // X desc goes back under its full name.
    if (!FilterValues::find(m_fields, name) && name.endsWith(Desc, Qt::CaseInsensitive))
        name.chop(Desc.size());
    ListFieldOrder->addItem(name);
    delete ListFieldOrderSelect->takeItem(ListFieldOrderSelect->row(item));
}

QString TF_FiltroGlobal::OrderCommaText() const
{
    QStringList items;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i)
        items << ListFieldOrderSelect->item(i)->text();
    return commaText(items);
}

// Replaces the entries without checking them against m_fields, so it can be called before Filtro.
// fillFieldLists then matches them to the query, and confirma refuses those it does not know.
void TF_FiltroGlobal::SetOrderCommaText(const QString& text)
{
    ListFieldOrderSelect->clear();
    ListFieldOrderSelect->addItems(commaItems(text));
}

// Rebuilds both lists of available fields but keeps the sort entries, be they from an earlier
// showing or from SetOrderCommaText. It works from m_fields, so Filtro has to fill that first.
void TF_FiltroGlobal::fillFieldLists()
{
    ListFieldWhere->clear();
    ListFieldOrder->clear();
    // The entries keep their order; known fields show in capitals.
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i) {
        QListWidgetItem* item = ListFieldOrderSelect->item(i);
        const SortEntry e = sortEntryOf(m_fields, item->text());
        if (e.field)
            item->setText(e.desc ? e.field->name.toUpper() + Desc : e.field->name.toUpper());
    }
    for (const FilterField& f : m_fields) {
        const QString name = f.name.toUpper();
        ListFieldWhere->addItem(name);
        bool chosen = false;
        // A field named by an entry, in either direction, is left out of the available list. The
        // comparison is by address, which works because both sides point into m_fields.
        for (int i = 0; i < ListFieldOrderSelect->count(); ++i)
            chosen = chosen || sortEntryOf(m_fields, ListFieldOrderSelect->item(i)->text()).field == &f;
        if (!chosen)
            ListFieldOrder->addItem(name);
    }
}

// MTable, m_fields and the lists must be ready before confirma runs, whether it is called here or
// by the OK button. The memo and the sort entries are not reset, so the next call starts from what
// the last one left.
QString TF_FiltroGlobal::Filtro(db::Query& MainTable, bool Oculto)
{
    MTable = &MainTable;
    ParametersValues = MainTable.params();
    ParametersCount = ParametersValues.count();
    m_fields = FilterValues::fieldsOf(MainTable);
    fillFieldLists();
    StrWhere = MemoWhere->text();
    if (Oculto) {
        // The result needs no check: in hidden mode a refusal leaves through Abort, so the next
        // line is reached after a success.
        confirma(true);
        return ResultCommand;
    }
    // Clears the result of an earlier showing, so that an old Accepted cannot be taken for this
    // one's answer.
    setResult(QDialog::Rejected);
    if (ui::Dialogs::instance().showModal(this) == QDialog::Accepted)
        return ResultCommand;
    return MTable->sqlText();
}

void TF_FiltroGlobal::B_OKClick(QObject*)
{
    // On a refusal the dialog stays open after the message, so the criterion can be corrected.
    if (confirma(false))
        setModalResult(QDialog::Accepted);
}

void TF_FiltroGlobal::B_CancelaClick(QObject*)
{
    setModalResult(QDialog::Rejected);
}

// With the dialog open it returns after the message and confirma goes on to return false. In
// hidden mode Abort leaves from here, so any cleanup has to be done before the call.
void TF_FiltroGlobal::refuse(const QString& why, bool hidden)
{
    ui::Dialogs::instance().error(ErroFiltro + why);
    if (hidden)
        ui::Abort();
}

// Works on local values and writes ResultCommand, ParametersValues and ParametersCount at the very
// end, so a refusal at any step leaves the earlier ones as they were.
bool TF_FiltroGlobal::confirma(bool hidden)
{
    if (!MTable)
        return false;
    // The criterion's parameters take names that none of the base SQL's,
    // the query's or the extra condition's start with.
    Query1->setSql(SQL_MAINTABLE + u'\n' + CONDICAO_EXTRA);
    // Query1 serves as a parser here: once it has the SQL, params() lists the parameter names in
    // it, and nothing is opened yet.
    const QStringList taken = Query1->params().names() + PARAMETROS_EXTRA.names();
    const MemoCriterion memo =
        MemoCriterion::parse(MemoWhere->text(), m_fields, FilterValues::parameterPrefix(taken));
    if (!memo.ok()) {
        refuse(memo.error(), hidden);
        return false;
    }

    const bool hasMemo = !memo.sql().isEmpty();
    const bool hasExtra = !CONDICAO_EXTRA.trimmed().isEmpty();
    // Each part gets its own parentheses, so that an OR in one cannot reach into the other: A = 1
    // OR B = 2 with the extra condition C = 3 gives (A = 1 OR B = 2) AND (C = 3).
    QString c;
    if (hasMemo && hasExtra)
        c = u'(' + memo.sql() + QStringLiteral(") AND (") + CONDICAO_EXTRA + u')';
    else if (hasMemo)
        c = u'(' + memo.sql() + u')';
    else if (hasExtra)
        c = u'(' + CONDICAO_EXTRA + u')';

    QStringList order;
    // The order of the entries gives the order of the keys. The name is taken from the matched
    // field, not from the list's text, so the entry NOME desc becomes the quoted field name
    // followed by desc. One unknown entry refuses the whole result.
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i) {
        const QString entry = ListFieldOrderSelect->item(i)->text();
        const SortEntry e = sortEntryOf(m_fields, entry);
        if (!e.field) {
            refuse(QStringLiteral("Campo desconhecido na classificação: %1").arg(entry), hidden);
            return false;
        }
        order << SqlNames::quoted(e.field->name) + (e.desc ? Desc : QString());
    }
    // The marker in front of the sort is the one that TF_FiltroGlobal2::Filtro searches for when
    // it splits a query's SQL.
    const QString sort = order.isEmpty() ? QString() : SqlSort::OrderMarker + QStringLiteral(" order by ") + order.join(u',');

    const QString base = QStringLiteral("SELECT * FROM ( ") + SQL_MAINTABLE + QStringLiteral(") X");
    const QString result = base + (c.isEmpty() ? QString() : QStringLiteral(" where ") + c.trimmed()) + sort;
    // The trial is the result plus a condition that no row meets, so the database has to accept
    // the statement but gives back no rows. The parentheses in c make the added AND apply to the
    // whole criterion, also when it holds an OR.
    const QString test = base +
                         (c.isEmpty() ? QStringLiteral(" where 1 = 0") : QStringLiteral(" where ") + c.trimmed() +
                                                                            QStringLiteral(" and 1 = 0")) +
                         sort;

    // Starts from the parameters the caller's query has now. put overwrites one of the same name,
    // value and all, and adds those not there yet; what is put later wins.
    db::Params table = MTable->params();
    auto put = [&table](const db::Params& from) {
        for (const db::Param& p : from) {
            db::Param* there = table.findParam(p.name());
            (there ? *there : table.add(p.name(), p.dataType())) = p;
        }
    };
    put(PARAMETROS_EXTRA);
    put(memo.params());

    // A refused test must leave an open transaction usable.
    Query1->close();
    Query1->setSql(test);
    Query1->params().assignValues(table);
    try {
        db::Session* session = MTable->session() ? MTable->session() : db::Session::defaultSession();
        session->savepointCall([this] {
            Query1->open();
            Query1->close();
        });
    } catch (const db::DbError& e) {
        // Closed before refuse, which does not come back in hidden mode.
        Query1->close();
        refuse(QString::fromUtf8(e.what()), hidden);
        return false;
    }
    ResultCommand = result;
    ParametersValues = table;
    ParametersCount = table.count();
    return true;
}

} // namespace korva
