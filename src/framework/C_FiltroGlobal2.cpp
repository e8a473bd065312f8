/*
 * Edits a selection criterion as rows of an in-memory table and writes it into a query's SQL with
 * bound parameters. Filtro shows the dialog, cuts the old criterion out at its markers, lets
 * criterionLines turn the rows into WHERE lines, has TestaCriterio try them on the database, and
 * then changes and opens the caller's query. The edit controls and the grid share Q_Criterio
 * through DS_Criterio, and followOperator locks the value fields to suit the current operator.
 * Until the trial passes, the caller's SQL stays as it was; OK tells whether the new one was
 * opened.
 */
#include "framework/C_FiltroGlobal2.h"

#include "db/DbError.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/SqlNames.h"
#include "framework/SqlSort.h"
#include "ui/Connect.h"
#include "ui/DBComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace korva {

namespace {

const QString ErroCriterio = QStringLiteral("Erro no Critério de Seleção!");
const QString DataInvalida = QStringLiteral("Data Inválida!\nFormato válido : DD/MM/AAAA");

struct Operator {
    // The name is what the user picks and the row stores; sql goes into the statement. The three
    // LIKE entries differ in the pattern that criterionLines builds by name.
    const char* name;
    const char* sql;
};
// The criterion operators and their SQL.
const Operator operators[] = {
    {"IGUAL", "="},        {"DIFERENTE", "<>"},  {"MAIOR", ">"},      {"MAIOR IGUAL", ">="},
    {"MENOR", "<"},        {"MENOR IGUAL", "<="}, {"INICIADO", "LIKE"}, {"FINALIZADO", "LIKE"},
    {"CONTENDO", "LIKE"},  {"ENTRE", "BETWEEN"}, {"DENTRO", "IN"},    {"NULO", "IS NULL"},
};

// Blanks around the name are ignored, but case counts. The pointer leads into the static table
// above; null means an unknown operator, which makes criterionLines fail.
const Operator* operatorOf(const QString& name)
{
    for (const Operator& o : operators)
        if (name.trimmed() == QLatin1String(o.name))
            return &o;
    return nullptr;
}

QString field(db::Dataset& d, const char* name)
{
    return d.fieldByName(QLatin1String(name)).asString();
}

} // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent) : Form(parent), Band(this), DS_Criterio(&Q_Criterio)
{
    setUp();
}

TF_FiltroGlobal2::~TF_FiltroGlobal2()
{
    // The grid is a child widget, deleted by the base class after this class's members are gone,
    // so it lets go of DS_Criterio first.
    DBCtrlGrid1->setDataSource(nullptr);
    // This callback holds this and reads CampoDefault, so it is dropped before the members go.
    Q_Criterio.onNewRecord = nullptr;
    if (db::Field* f = Q_Criterio.findField(QStringLiteral("OPERADOR")))
        f->onChange = nullptr;
}

// The names are lower case here and upper case in the rest of the code, which relies on a lookup
// that ignores case. The longest operator name, MAIOR IGUAL, has 11 characters and fits the 15 of
// its column.
void TF_FiltroGlobal2::DefineCriterios(db::MemTable& table)
{
    table.addFieldDef(QStringLiteral("conector"), db::DataType::String, 2);
    table.addFieldDef(QStringLiteral("campo"), db::DataType::String, 30);
    table.addFieldDef(QStringLiteral("operador"), db::DataType::String, 15);
    table.addFieldDef(QStringLiteral("valor1"), db::DataType::String, 40);
    table.addFieldDef(QStringLiteral("valor2"), db::DataType::String, 40);
}

void TF_FiltroGlobal2::setUp()
{
    setWindowTitle(QStringLiteral("Filtro"));
    resize(620, 360);
    B_OK = Band.addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = Band.addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));

    Q_Criterio.setObjectName(QStringLiteral("Q_Criterio"));
    DefineCriterios(Q_Criterio);
    Q_Criterio.open();
    Q_Criterio.onNewRecord = [this](db::Dataset& d) {
        d.fieldByName(QStringLiteral("CONECTOR")).setAsString(QStringLiteral("E"));
        d.fieldByName(QStringLiteral("OPERADOR")).setAsString(QStringLiteral("IGUAL"));
        // A field that is already set is kept; otherwise the row gets the query's first field,
        // which Filtro puts in CampoDefault.
        if (d.fieldByName(QStringLiteral("CAMPO")).isNull())
            d.fieldByName(QStringLiteral("CAMPO")).setAsString(CampoDefault);
    };
    // Only "ENTRE" keeps a second value, and "NULO" none.
    Q_Criterio.fieldByName(QStringLiteral("OPERADOR")).onChange = [](db::Field& f) {
        db::Dataset& d = *f.dataset();
        const QString op = f.asString().trimmed();
        // NULO passes the next test as well, so it clears both values.
        if (op == QLatin1String("NULO"))
            d.fieldByName(QStringLiteral("VALOR1")).clear();
        if (op != QLatin1String("ENTRE"))
            d.fieldByName(QStringLiteral("VALOR2")).clear();
    };

    auto* header = new QGridLayout;
    header->addWidget(new QLabel(QStringLiteral("Critério de Seleção"), this), 0, 0, 1, 5);
    header->addWidget(new QLabel(QStringLiteral("Campo"), this), 1, 1);
    header->addWidget(new QLabel(QStringLiteral("Operador"), this), 1, 2);
    header->addWidget(new QLabel(QStringLiteral("Valor"), this), 1, 3, 1, 2);
    DBComboBox3 = new ui::DBComboBox(this);
    DBComboBox3->setObjectName(QStringLiteral("DBComboBox3"));
    // Picking from the list keeps out connectors, fields and operators that criterionLines would
    // not know; the same goes for the two boxes below.
    DBComboBox3->setEditable(false);
    DBComboBox3->addItems({QStringLiteral("E"), QStringLiteral("OU")});
    DBComboBox1 = new ui::DBComboBox(this);
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    DBComboBox1->setEditable(false);
    DBComboBox2 = new ui::DBComboBox(this);
    DBComboBox2->setObjectName(QStringLiteral("DBComboBox2"));
    DBComboBox2->setEditable(false);
    QStringList names;
    for (const Operator& o : operators)
        names << QLatin1String(o.name);
    // Sorted for display. The operators table can keep its own order, since rows are matched by
    // name and not by position.
    names.sort();
    DBComboBox2->addItems(names);
    DBEdit1 = new ui::DBEdit(this);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit2 = new ui::DBEdit(this);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    const struct {
        ui::DBControl* control;
        const char* field;
    } bound[] = {{DBComboBox3, "CONECTOR"}, {DBComboBox1, "CAMPO"}, {DBComboBox2, "OPERADOR"},
                 {DBEdit1, "VALOR1"},       {DBEdit2, "VALOR2"}};
    for (const auto& b : bound) {
        b.control->setDataSource(&DS_Criterio);
        b.control->setDataField(QLatin1String(b.field));
    }
    header->addWidget(DBComboBox3, 2, 0);
    header->addWidget(DBComboBox1, 2, 1);
    header->addWidget(DBComboBox2, 2, 2);
    header->addWidget(DBEdit1, 2, 3);
    header->addWidget(DBEdit2, 2, 4);
    mainLayout()->addLayout(header);

    auto* navigator = new QHBoxLayout;
    DBNavigator1Insert = new ui::SpeedButton(QStringLiteral("+"), this);
    DBNavigator1Insert->setObjectName(QStringLiteral("DBNavigator1Insert"));
    DBNavigator1Delete = new ui::SpeedButton(QStringLiteral("-"), this);
    DBNavigator1Delete->setObjectName(QStringLiteral("DBNavigator1Delete"));
    navigator->addWidget(DBNavigator1Insert);
    navigator->addWidget(DBNavigator1Delete);
    navigator->addStretch();
    mainLayout()->addLayout(navigator);

    QryTeste = new db::Query(this);
    QryTeste->setObjectName(QStringLiteral("QryTeste"));

    DBCtrlGrid1 = new ui::DBGrid(this);
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    DBCtrlGrid1->setReadOnly(true);
    DBCtrlGrid1->setDataSource(&DS_Criterio);
    mainLayout()->addWidget(DBCtrlGrid1, 1);

    ui::on(B_OK, &QAbstractButton::clicked, this, [this] { B_OKClick(B_OK); });
    ui::on(B_Cancela, &QAbstractButton::clicked, this, [this] { B_CancelaClick(B_Cancela); });
    ui::on(DBNavigator1Insert, &QAbstractButton::clicked, this, [this] { Q_Criterio.insert(); });
    ui::on(DBNavigator1Delete, &QAbstractButton::clicked, this, [this] {
        if (!Q_Criterio.isEmpty())
            Q_Criterio.remove();
    });
    ui::on(&DS_Criterio, &ui::DataSource::dataChange, this, [this] { followOperator(); });
    // Sets the value fields for the start, without waiting for a first data change.
    followOperator();
}

// VALOR1 takes no value for "NULO", VALOR2 one only for "ENTRE".
void TF_FiltroGlobal2::followOperator()
{
    const db::DatasetState state = Q_Criterio.state();
    // A row being edited or inserted counts through its state alone; when browsing, the table must
    // hold one. Without a row the operator is taken as empty, which leaves the first value open
    // and the second locked.
    const bool row = state == db::DatasetState::Edit || state == db::DatasetState::Insert ||
                     (state == db::DatasetState::Browse && !Q_Criterio.isEmpty());
    const QString op = row ? field(Q_Criterio, "OPERADOR").trimmed() : QString();
    const bool nulo = op == QLatin1String("NULO");
    const bool entre = op == QLatin1String("ENTRE");
    DBEdit1->setReadOnly(nulo);
    DBEdit1->setCursor(nulo ? Qt::ForbiddenCursor : Qt::IBeamCursor);
    DBEdit2->setReadOnly(!entre);
    DBEdit2->setCursor(entre ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

void TF_FiltroGlobal2::B_OKClick(QObject*)
{
    // Taking the focus away makes the focused control hand in its text. If that fails the dialog
    // stays open, and Filtro does not see a half-entered row.
    if (ui::setActiveControl(this, nullptr))
        setModalResult(QDialog::Accepted);
}

void TF_FiltroGlobal2::B_CancelaClick(QObject*)
{
    setModalResult(QDialog::Rejected);
}

void TF_FiltroGlobal2::Filtro(db::Query& MTable)
{
    const FilterFields fields = FilterValues::fieldsOf(MTable);
    DBComboBox1->clear();
    for (const FilterField& f : fields)
        DBComboBox1->addItem(f.name.toUpper());
    DBComboBox1->refreshItems();
    CampoDefault = fields.isEmpty() ? QString() : fields.first().name.toUpper();
    ParametersValues = MTable.params();
    // Set before the first way out, so a cancel, a refusal or an exception leaves it false.
    OK = false;

    QStringList linhas = MTable.sql();
    Q_Criterio.first();
    setResult(QDialog::Rejected);
    if (ui::Dialogs::instance().showModal(this) != QDialog::Accepted)
        return;
    // A row still being edited is posted, so that the walk over the rows finds it complete.
    if (Q_Criterio.state() != db::DatasetState::Browse)
        Q_Criterio.post();

    QStringList ordem;
    const int order = SqlSort::lastMarkerLine(linhas, SqlSort::OrderMarker);
    if (order >= 0) {
        ordem = linhas.mid(order);
        linhas = linhas.mid(0, order);
    }
    const int where = SqlSort::lastMarkerLine(linhas, SqlSort::WhereMarker);
    if (where >= 0)
        linhas = linhas.mid(0, where);

    // Names the rest of the SQL does not use (the old criterion's may go).
    db::Query names;
    names.setSql(linhas + ordem);
    const QStringList taken = names.params().names();
    db::Params criterio;
    const Built built = criterionLines(fields, FilterValues::parameterPrefix(taken), linhas, criterio);
    // The message for a bad date has been shown already, so this way out is silent.
    if (built == Built::Abandoned)
        return;
    if (built == Built::Failed || !TestaCriterio(MTable, linhas, Q_Criterio.isEmpty(), criterio)) {
        ui::Dialogs::instance().error(ErroCriterio);
        return;
    }

    // With no rows this puts the SQL back without the old criterion. The values are assigned after
    // setSql, to the parameters of the new text: first the ones kept from before the dialog, then
    // the criterion's.
    MTable.setSql(linhas + ordem);
    MTable.params().assignValues(ParametersValues);
    MTable.params().assignValues(criterio);
    MTable.open();
    OK = true;
}

// Appends the marker, WHERE and one line for each row to lines, and the bound values to params.
// The caller discards lines unless the result is Ok, so a failure may leave them half written.
TF_FiltroGlobal2::Built TF_FiltroGlobal2::criterionLines(const FilterFields& fields, const QString& prefix,
                                                         QStringList& lines, db::Params& params)
{
    auto bind = [&](const QVariant& v, db::DataType type) {
        // Numbered by the count so far, so params must come in empty: with a prefix X the values
        // become :X1, :X2 and so on. The values stay out of the SQL text.
        const QString name = prefix + QString::number(params.count() + 1);
        db::Param& p = params.add(name, type);
        p.setValue(v);
        p.setDataType(type);
        return u':' + name;
    };
    // One value for the field's class; empty when it cannot be one.
    enum class Value { Ok, BadDate, BadNumber };
    // A type that is neither text nor date is read as a number and bound as Float. On a failure
    // nothing is bound and out stays untouched.
    auto value = [&](const QString& text, const FilterField& f, QString& out) {
        const QString t = text.trimmed();
        if (FilterValues::isText(f.type)) {
            out = bind(t, db::DataType::String);
        } else if (FilterValues::isDate(f.type)) {
            const std::optional<QDate> d = FilterValues::dateOf(t);
            if (!d)
                return Value::BadDate;
            out = bind(*d, db::DataType::Date);
        } else {
            double n = 0;
            if (!FilterValues::isNumber(t, &n))
                return Value::BadNumber;
            out = bind(n, db::DataType::Float);
        }
        return Value::Ok;
    };

    // Remembers the current row, since the loop moves the table's cursor. The failures below break
    // out instead of returning, so that the row is restored for them too.
    const db::Bookmark at = Q_Criterio.bookmark();
    Built result = Built::Ok;
    bool first = true;
    for (Q_Criterio.first(); !Q_Criterio.eof() && result == Built::Ok; Q_Criterio.next()) {
        if (first) {
            lines << SqlSort::WhereMarker << QStringLiteral("WHERE ");
        }
        QString connector;
        // The first row's connector is ignored, as it follows WHERE. No parentheses are written,
        // so SQL's own precedence holds: A, OU B, E C means A OR (B AND C).
        if (!first) {
            const QString c = field(Q_Criterio, "CONECTOR").trimmed();
            if (c == QLatin1String("E"))
                connector = QStringLiteral("AND");
            else if (c == QLatin1String("OU"))
                connector = QStringLiteral("OR");
            else {
                result = Built::Failed;
                break;
            }
        }
        first = false;
        const FilterField* f = FilterValues::find(fields, field(Q_Criterio, "CAMPO").trimmed());
        const Operator* op = operatorOf(field(Q_Criterio, "OPERADOR"));
        if (!f || !op) {
            result = Built::Failed;
            break;
        }
        const QString opName = QLatin1String(op->name);
        const QString v1 = field(Q_Criterio, "VALOR1").trimmed();
        QString column = SqlNames::quoted(f->name);
        QString part;
        Value ok = Value::Ok;
        if (op->sql == QLatin1String("LIKE")) {
            // A number cannot hold "%": the column is read as text.
            column = FilterValues::likeOperand(column, f->type);
            // For the value AN the pattern is AN%, %AN or %AN%. The percent sign is part of the
            // bound value, so the SQL just holds the parameter.
            const QString pattern = opName == QLatin1String("INICIADO")     ? v1 + u'%'
                                    : opName == QLatin1String("FINALIZADO") ? u'%' + v1
                                                                            : u'%' + v1 + u'%';
            part = bind(pattern, db::DataType::String);
        } else if (opName == QLatin1String("ENTRE")) {
            QString a, b;
            ok = value(v1, *f, a);
            // The second value is read after the first proved good, so the first error is the one
            // reported.
            if (ok == Value::Ok)
                ok = value(field(Q_Criterio, "VALOR2"), *f, b);
            part = a + QStringLiteral(" AND ") + b;
        } else if (opName == QLatin1String("DENTRO")) {
            QStringList items;
            // Each element gets its own parameter: 10, 20,30 on a numeric field becomes (:X1, :X2,
            // :X3), the blanks being trimmed by value. One bad element refuses the whole row.
            for (const QString& element : v1.split(u',')) {
                QString p;
                ok = value(element, *f, p);
                if (ok != Value::Ok)
                    break;
                items << p;
            }
            part = u'(' + items.join(QStringLiteral(", ")) + u')';
        } else if (opName != QLatin1String("NULO")) {
            ok = value(v1, *f, part);
        }
        // A bad date has its own message and ends as Abandoned; a bad number ends as Failed, for
        // which Filtro shows the general message.
        if (ok == Value::BadDate) {
            ui::Dialogs::instance().error(DataInvalida);
            result = Built::Abandoned;
            break;
        }
        if (ok == Value::BadNumber) {
            result = Built::Failed;
            break;
        }
        QString line = connector + QStringLiteral("  ") + column + u' ' + QLatin1String(op->sql);
        // Empty for NULO, whose line ends with IS NULL. A second row with OU, IGUAL and 5 gives
        // OR, the column, = and :X2.
        if (!part.isEmpty())
            line += u' ' + part;
        lines << line;
    }
    if (Q_Criterio.bookmarkValid(at))
        Q_Criterio.gotoBookmark(at);
    return result;
}

// Tries the lines without the sort. It takes the kept values from ParametersValues, so Filtro must
// have filled that before.
bool TF_FiltroGlobal2::TestaCriterio(db::Query& MTable, const QStringList& linhas, bool semCriterio,
                                     const db::Params& criterio)
{
    QryTeste->close();
    QryTeste->setSession(MTable.session());
    // Without rows criterionLines wrote no WHERE, so the added condition has to bring its own;
    // with rows it continues the one there.
    QryTeste->setSql(linhas + QStringList{semCriterio ? QStringLiteral("WHERE 1 = 0") : QStringLiteral("AND 1 = 0")});
    QryTeste->params().assignValues(ParametersValues);
    QryTeste->params().assignValues(criterio);
    // A refused test must leave an open transaction usable.
    try {
        db::Session* session = MTable.session() ? MTable.session() : db::Session::defaultSession();
        session->savepointCall([&] {
            QryTeste->open();
            QryTeste->close();
        });
    } catch (const db::DbError&) {
        // The database's text is dropped here, and Filtro reports the refusal with its general
        // message. Exceptions of other types pass through.
        QryTeste->close();
        return false;
    }
    return true;
}

} // namespace korva
