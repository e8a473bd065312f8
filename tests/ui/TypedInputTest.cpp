/*
 * Enters values through a grid, an edit and a memo bound to a real table, and checks which are
 * refused, with what message, and what the table ends up holding. The fixture opens a query with
 * cached updates over two known rows and collects exception texts through the program-wide
 * handler. One list of typed values serves both the grid and the edit, so both are held to the
 * same wording. Changes stay in the query until they are posted and applied, and the tests cancel
 * or apply them to control what reaches the table.
 */
#include "db/Field.h"
#include "db/Query.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBMemo.h"
#include "ui/DataSource.h"
#include "ui/Edit.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using korva::test::UiDriver;
namespace ui = korva::ui;
namespace db = korva::db;

namespace {

// What a user types into a grid cell or an edit, against a table's declared
// columns: refused at once with a message naming the field, nothing written.
class TypedInput : public korva::test::DbTest {
protected:
    // The table is created once for the suite; SetUp renews its rows before each test.
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        ownerExec(QString::fromUtf8(R"sql(
            CREATE TABLE korva.ui_pesagem (id numeric PRIMARY KEY, lacre varchar(6), peso numeric(7,3),
                                          quantidade numeric(5), pesado_em timestamp(0), obs varchar(10));
        )sql"));
    }

    void SetUp() override
    {
        DbTest::SetUp();
        exec(u"DELETE FROM korva.ui_pesagem; INSERT INTO korva.ui_pesagem VALUES "
             "(1, 'A1', 10.5, 3, '2026-03-01', NULL), (2, 'B2', 20, 4, '2026-03-02', NULL)"_s);
        m_saved = ui::exceptionHandler();
        ui::setExceptionHandler([this](std::exception_ptr e) { handled.append(ui::exceptionText(e)); });
        query.setSql(u"SELECT ID, LACRE, PESO, QUANTIDADE, PESADO_EM, OBS FROM korva.ui_pesagem ORDER BY ID"_s);
        // A post now stays in the query's memory until applyUpdates sends it with the statement
        // below, so a test can edit freely without touching the table.
        query.setCachedUpdates(true);
        query.updateSql().modifySQL =
            QStringList{u"UPDATE korva.ui_pesagem SET LACRE = :LACRE, PESO = :PESO, QUANTIDADE = :QUANTIDADE, "
                        "PESADO_EM = :PESADO_EM, OBS = :OBS WHERE ID = :OLD_ID"_s};
        query.open();
        // The columns declare no lower bound, so these minimums are what refuses the -1 and -2
        // typed in the cases.
        query.fieldByName(u"PESO"_s).setMinValue(0);
        query.fieldByName(u"QUANTIDADE"_s).setMinValue(0);
    }

    void TearDown() override
    {
        // The installed lambda refers to this fixture, so it must not stay in place once the test
        // is over.
        ui::setExceptionHandler(m_saved);
        DbTest::TearDown();
    }

    // Asks the table with a statement of its own, so the result is what was written there and not
    // what the query holds in memory.
    double pesoGravado(int id)
    {
        return scalar(u"SELECT peso FROM korva.ui_pesagem WHERE id = %1"_s.arg(id)).toDouble();
    }

    db::Query query;
    ui::DataSource source{&query};
    QStringList handled;

private:
    ui::ExceptionHandler m_saved;
};

struct Digitacao {
    const char* caso;
    const char* campo;
    QString digitado;
    QString mensagem; // empty: taken
};

// A numeric(7,3) column leaves 7 - 3 = 4 digits before the comma, so 9999,999 fits and 12345 does
// not. 9999,9996 has four such digits as typed, but rounding to three decimals makes it 10000,000,
// which has five.
const Digitacao kDigitacoes[] = {
    {"letters in a number", "PESO", u"abc"_s, u"'abc' não é um valor numérico válido."_s},
    {"past the declared digits", "PESO", u"12345"_s, u"O valor 12345 não cabe no campo PESO (até 4 dígitos antes da vírgula)."_s},
    {"rounding past the digits", "PESO", u"9999,9996"_s, u"O valor 9999,9996 não cabe no campo PESO (até 4 dígitos antes da vírgula)."_s},
    {"the largest that fits", "PESO", u"9999,999"_s, {}},
    {"a whole number past its digits", "QUANTIDADE", u"100000"_s, u"O valor 100000 não cabe no campo QUANTIDADE (até 5 dígitos antes da vírgula)."_s},
    {"a negative weight", "PESO", u"-1"_s, u"O campo PESO não aceita valor negativo."_s},
    {"a negative quantity", "QUANTIDADE", u"-2"_s, u"O campo QUANTIDADE não aceita valor negativo."_s},
    {"too long a text", "LACRE", u"ABC1234"_s, u"O campo LACRE aceita no máximo 6 caracteres."_s},
    {"a text that fits", "LACRE", u"ABC123"_s, {}},
    {"a day that does not exist", "PESADO_EM", u"31/02/2026"_s, u"'31/02/2026' não é uma data e hora válida."_s},
};

TEST_F(TypedInput, AGridCellRefusesWhatTheColumnCannotHoldAndKeepsTheOtherRows)
{
    ui::DBGrid grid;
    grid.setDataSource(&source);
    grid.resize(700, 200);
    UiDriver::activate(&grid);
    QAbstractItemModel* model = grid.model();
    // Finds a column by its header text. The -1 for a missing one makes an invalid index, on which
    // the edit fails.
    const auto coluna = [&](const char* nome) {
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal).toString() == QLatin1String(nome))
                return c;
        return -1;
    };
    // The first row keeps what was typed in it whatever the second refuses.
    ASSERT_TRUE(model->setData(model->index(0, coluna("PESO")), u"11,25"_s));
    for (const Digitacao& d : kDigitacoes) {
        SCOPED_TRACE(d.caso);
        handled.clear();
        const QModelIndex celula = model->index(1, coluna(d.campo));
        const QString antes = celula.data(Qt::EditRole).toString();
        const bool aceito = model->setData(celula, d.digitado);
        if (d.mensagem.isEmpty()) {
            EXPECT_TRUE(aceito);
            EXPECT_TRUE(handled.isEmpty()) << handled.join(u'\n').toStdString();
            // Discards the accepted value so that the next case starts from the row's original
            // contents and nothing of it is applied at the end.
            query.cancel();
        } else {
            EXPECT_FALSE(aceito);
            EXPECT_EQ(handled, QStringList{d.mensagem});
            EXPECT_EQ(model->index(1, coluna(d.campo)).data(Qt::EditRole).toString(), antes);
        }
    }
    // The cancels above ran on the second row, and must not have undone the 11,25 waiting in the
    // first.
    query.first();
    EXPECT_DOUBLE_EQ(query.fieldByName(u"PESO"_s).asFloat(), 11.25);
    query.post();
    query.applyUpdates();
    EXPECT_DOUBLE_EQ(pesoGravado(1), 11.25);
    // Still the starting weight, although 9999,999 was accepted in this row before being
    // cancelled.
    EXPECT_DOUBLE_EQ(pesoGravado(2), 20);
}

TEST_F(TypedInput, AnEditRefusesWhatTheColumnCannotHold)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* edit = new ui::DBEdit(&form);
    // A second control for the focus to move to: leaving the DBEdit is what hands its text to the
    // field.
    auto* outro = new ui::Edit(&form);
    edit->setDataSource(&source);
    layout->addWidget(edit);
    layout->addWidget(outro);
    UiDriver::activate(&form);
    for (const Digitacao& d : kDigitacoes) {
        SCOPED_TRACE(d.caso);
        handled.clear();
        query.first();
        edit->setDataField(QString::fromLatin1(d.campo));
        const QString antes = query.fieldByName(QString::fromLatin1(d.campo)).asString();
        edit->setFocus();
        // With the old text selected, the first key replaces it; otherwise the typed characters
        // would join what was there.
        edit->selectAll();
        QTest::keyClicks(edit, d.digitado);
        outro->setFocus();
        QApplication::processEvents();
        if (d.mensagem.isEmpty() || QLatin1String(d.campo) == QLatin1String("LACRE")) {
            // An edit takes at most the column's length as it is typed.
            EXPECT_TRUE(handled.isEmpty()) << handled.join(u'\n').toStdString();
            if (QLatin1String(d.campo) == QLatin1String("LACRE")) {
                // Key by key, "ABC1234" loses its seventh character and leaves "ABC123" with no
                // message. The grid test hands over the whole text at once, so there the same
                // value is refused.
                EXPECT_EQ(query.fieldByName(u"LACRE"_s).asString(), d.digitado.left(6));
            }
        } else {
            EXPECT_EQ(handled, QStringList{d.mensagem});
            EXPECT_EQ(query.fieldByName(QString::fromLatin1(d.campo)).asString(), antes);
        }
        query.cancel();
    }
    // Each case was cancelled and nothing applied, so the table keeps its first weight.
    EXPECT_DOUBLE_EQ(pesoGravado(1), 10.5);
}

// The column (10) caps the memo; a limit of the memo's own below it caps it sooner, one above it does not lift it.
TEST_F(TypedInput, AMemoTakesAtMostTheColumnsLengthAsItIsTyped)
{
    // A limit of 0 means the memo has none of its own, which leaves the column's 10; with 4 the
    // smaller number wins, and with 40 the column's does.
    const struct {
        int limite;
        QString gravado;
    } casos[] = {{0, u"0123456789"_s}, {4, u"0123"_s}, {40, u"0123456789"_s}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.limite);
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        auto* memo = new ui::DBMemo(&form);
        memo->setDataSource(&source);
        memo->setDataField(u"OBS"_s);
        memo->setMaxLength(c.limite);
        layout->addWidget(memo);
        UiDriver::activate(&form);
        memo->setFocus();
        // From the second turn on the memo opens with the text posted in the turn before, so it is
        // selected for the typing to replace it.
        memo->selectAll();
        QTest::keyClicks(memo, u"0123456789ABCDE"_s);
        EXPECT_EQ(memo->toPlainText(), c.gravado);
        // The memo still has the focus here, so the typed text must reach the field without the
        // user leaving the control.
        query.post();
        EXPECT_EQ(query.fieldByName(u"OBS"_s).asString(), c.gravado);
        EXPECT_TRUE(handled.isEmpty()) << handled.join(u'\n').toStdString();
    }
}

TEST_F(TypedInput, OneClickOnAnEditableCellStartsEditingIt)
{
    ui::DBGrid grid;
    grid.setDataSource(&source);
    grid.resize(700, 200);
    UiDriver::activate(&grid);
    const QModelIndex celula = grid.model()->index(1, 1);
    // Item views take mouse events on their viewport, and visualRect gives the cell in the
    // viewport's coordinates.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(celula).center());
    EXPECT_EQ(query.recNo(), 2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // A parent of the grid's viewport shows that the focused line edit is the cell's own editor.
    EXPECT_EQ(editor->parentWidget(), grid.viewport());
}

} // namespace
