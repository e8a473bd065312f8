// The payable titles list on the real database: its status boxes and the
// PagFor rule, the user's and the species' restrictions, the typed search,
// the alteration rule, the list print and the cheque request.
#include "banking/ModeloPagina.h"
#include "core/RelogioLocal.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Valores.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "ui/DBEdit.h"
#include "ui/DBRadioGroup.h"
#include <QLabel>
#include <QTabWidget>
#include "db/Session.h"
#include "framework/U_Preview.h"
#include "print/ReportPrinter.h"
#include "print/ReportViewer.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/ComboBox.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace korva;

namespace titulos_pagar_teste {

// Formats keys for splicing into SQL. The fixed 'f' format with no decimals matters: Qt's default
// for a double is six significant digits, which would turn 8001003 into 8.001e+06 and lose the
// title's offset.
QString n(double v) { return QString::number(v, 'f', 0); }

// Company k with two species (the user is linked to the first only), a
// supplier, and the titles, on 16/12/2026: A open and due later, V overdue,
// L settled, P open and sent to the bank without return, X of the species
// the user lacks, O created by another user.
class TitulosPagarTest : public test::DbTest {
protected:
    // Runs before each test and builds the data from scratch under new keys. The order follows the
    // references: configuration and currencies, then company, species and supplier, then the
    // titles, then the bank items that point at titles.
    void SetUp() override
    {
        DbTest::SetUp();
        // The counter lives as long as the process, so each test gets its own company and its own
        // block of 1000 keys: the first test has company 801 and base 8001000, the second 802 and
        // 8002000. Rows of one test can't collide with or show up in the list of another.
        static int k = 0;
        ++k;
        empresa = 800 + k;
        base = 8000000.0 + k * 1000;
        usuario = UsuarioBanco().trimmed();
        // The third argument false makes the setting last for the session, not just for one
        // transaction. The expectations about overdue titles and days of interest are worked out
        // for this date: V, due on 30/11, is 16 days late.
        exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-12-16 10:00:00', false)"));
        // The configuration is one row shared by the tests. It is created when the table is empty,
        // because the UPDATE that follows would otherwise touch no row and set no national
        // currency.
        if (scalar(QStringLiteral("SELECT count(*) FROM korva.config_korva")) == QLatin1String("0"))
            exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"));
        // Currencies are shared between tests, hence ON CONFLICT DO NOTHING. The employee row
        // belongs to the database user and not to the test's company, so it is deleted here to let
        // each test start from a user without one.
        exec(QStringLiteral("UPDATE korva.config_korva SET moeda_nacional = 1;"
                            "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$'),"
                            " (2, 'Dólar', 'US$') ON CONFLICT DO NOTHING;"
                            "DELETE FROM korva_rh.funcionario WHERE username = upper(session_user);"));
        const QString e = n(empresa), b = n(base);
        // In this text %1 is the company, %2 the base key and %3 the user; sums such as %2 + 1 are
        // left to the database. The first species has key base and the second base + 1, and just
        // the first is linked to the user. The supplier is base + 1 and serves every title.
        exec(QStringLiteral(
                 "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (%1, 'Empresa %1', 1);"
                 "INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), %1)"
                 " ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)"
                 " VALUES (%2, 'DUP', 'Duplicata'), (%2 + 1, 'REC', 'Recibo');"
                 "INSERT INTO korva_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario) VALUES (%2, '%3');"
                 "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, tipo_pessoa)"
                 " VALUES (%2 + 1, 'FRIGORÍFICO SERRA AZUL LTDA', 'Serra Azul', '11222333000181', 'J');")
                 .arg(e, b, usuario));
        // The first argument is the offset from base and becomes the title's key, so A is base + 1
        // and O is base + 6. Later tests address titles by these offsets, for example base + 2 for
        // V, so renumbering here would break them.
        titulo(1, "A", "2027-01-20", 100, {});
        titulo(2, "V", "2026-11-30", 200, {});
        titulo(3, "L", "2026-12-01", 300, QStringLiteral("2026-12-05"));
        titulo(4, "P", "2026-12-10", 400, {});
        titulo(5, "X", "2027-01-20", 500, {}, 1);
        titulo(6, "O", "2027-01-20", 600, {}, 0, QStringLiteral("OUTRO"));
        // Both P and A were sent to the bank, but A then receives a return code. That makes A the
        // counterexample for the PagFor rule: it is open and was sent, yet must not count as
        // awaiting the bank.
        exec(QStringLiteral("INSERT INTO korva_fin.item_pagamento_eletronico (id_item_pagamento_eletronico,"
                            " sequencial_titulo_pagar, data_envio) VALUES (%1 + 4, %1 + 4, '2026-12-09'),"
                            " (%1 + 1, %1 + 1, '2026-12-09');"
                            "UPDATE korva_fin.item_pagamento_eletronico SET retorno = 'BD' WHERE id_item_pagamento_eletronico = %1 + 1")
                 .arg(b));
        exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(%1)").arg(e));
    }

    // Inserts one title of this test's company. The argument especie is an offset from base, so 0
    // is the species the user has and 1 the one they lack. An empty baixa leaves the title
    // unsettled with nothing paid; a date settles it for its full value. An empty criador means
    // the current user.
    void titulo(int i, const char* numero, const char* vencimento, double valor, const QString& baixa, int especie = 0,
                const QString& criador = {})
    {
        // The placeholders are filled in stages, lowest number first: the six strings take %1 to
        // %6, then valor takes %7, the paid value %8, and the last pair %9 and %10. Adding a
        // placeholder means keeping that order. %9 has no quotes in the SQL because it may be
        // NULL; a date brings its own quotes. The original and the current due date start equal.
        exec(QStringLiteral("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa,"
                            " codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, numero_titulo,"
                            " data_emissao, data_vencimento_original, data_vencimento, valor, valor_pago, codigo_indice,"
                            " origem, data_baixa, usuario_criacao, situacao_aprovacao)"
                            " VALUES (%1, %2, %2, %3 + 1, %3 + %4, '%5', '2026-11-01', '%6', '%6', %7, %8, 1, 'D', %9, '%10', 'N')")
                 .arg(n(base + i), n(empresa), n(base), QString::number(especie), QString::fromLatin1(numero),
                      QString::fromLatin1(vencimento))
                 .arg(valor)
                 .arg(baixa.isEmpty() ? 0 : valor)
                 .arg(baixa.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(baixa),
                      criador.isEmpty() ? usuario : criador));
    }

    // The list as the menu shows it, on this test's company.
    std::unique_ptr<TF_Titulo_Pagar> abreLista()
    {
        // The global pointer is set before show(), so code that reaches the list through
        // F_Titulo_Pagar finds this instance. The caller owns the form, and the pointer does not
        // keep it alive. The close-up handler is called by hand after the key is set, standing in
        // for the user closing the drop-down.
        auto lista = std::make_unique<TF_Titulo_Pagar>();
        F_Titulo_Pagar = lista.get();
        lista->show();
        lista->Combo_Empresa->setKeyValue(empresa);
        lista->Combo_EmpresaCloseUp(lista->Combo_Empresa);
        return lista;
    }

    // Joins the title numbers of the result into one string, such as "A L P V", and gives an empty
    // string for an empty result. Sorting makes the comparison independent of the order in which
    // the query returns its rows.
    static QString numeros(TF_Titulo_Pagar& l)
    {
        QStringList r;
        db::Query& q = *l.Q_TituloPagar;
        for (int i = 0; i < q.recordCount(); ++i)
            r << q.fieldByName(QStringLiteral("NUMERO_TITULO")).valueAt(i).toString();
        r.sort();
        return r.join(u' ');
    }

    // Brings the three status boxes to the wanted state by clicking those that differ. A click
    // runs the handlers a user would trigger, which setChecked would not do for clicked. One
    // effect to know: clicking the settled box also releases PagFor.
    static void marca(TF_Titulo_Pagar& l, bool aberto, bool liquidado, bool vencido)
    {
        for (auto [box, m] : {std::pair{l.CheckBox1, aberto}, std::pair{l.CheckBox2, liquidado},
                              std::pair{l.CheckBox3, vencido}})
            if (box->isChecked() != m)
                box->click();
    }

    // The form is a local of the test body and is already destroyed when this runs, so the global
    // pointer is reset here rather than left pointing at it. The employee row goes too, since it
    // would change what the same user sees in later tests.
    void TearDown() override
    {
        exec(QStringLiteral("DELETE FROM korva_rh.funcionario WHERE username = upper(session_user)"));
        F_Titulo_Pagar = nullptr;
        DbTest::TearDown();
    }

    // Keys are doubles because the query parameters take them through setAsFloat. Whole numbers of
    // this size are held exactly, so base + 3 compares without rounding.
    double empresa = 0, base = 0;
    QString usuario;
};

TEST_F(TitulosPagarTest, TheStatusBoxesPagForAndTheUsersRestrictionsChooseTheTitles)
{
    // X and O are absent from the first results for different reasons: the user has no link to X's
    // species, and O was created by someone else. The employee flag further down lifts the second
    // restriction but not the first.
    auto lista = abreLista();
    ASSERT_EQ(lista->windowTitle(), QStringLiteral("Título a Pagar"));
    // The user has no employee row: only their own titles, of their species.
    struct Caso {
        // Here "open" means unsettled and not yet due, so the first box alone gives A while P and
        // V need the overdue box. L fell due on 01/12 but is settled, so open plus overdue gives
        // "A P V" without it. With no box ticked the list does not come out empty: it equals all
        // three ticked.
        bool aberto, liquidado, vencido;
        const char* esperado;
    } casos[] = {
        {true, false, false, "A"},          {true, true, false, "A L"},   {true, false, true, "A P V"},
        {false, true, false, "L"},          {false, true, true, "L P V"}, {false, false, true, "P V"},
        {true, true, true, "A L P V"},      {false, false, false, "A L P V"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        marca(*lista, c.aberto, c.liquidado, c.vencido);
        // Clicking a disabled button does nothing in Qt. Without this check the search could be
        // skipped silently and the previous case's rows compared instead.
        ASSERT_TRUE(lista->B_Pesquisa->isVisible() && lista->B_Pesquisa->isEnabled());
        lista->B_Pesquisa->click();
        EXPECT_EQ(numeros(*lista), QString::fromLatin1(c.esperado));
    }

    // PagFor forces open and overdue, clears settled, keeps the titles awaiting the bank.
    marca(*lista, false, true, false);
    // The boxes start with settled alone ticked, the exact opposite of what PagFor demands, so
    // this one click has to flip all three.
    lista->CheckBox4->click();
    EXPECT_TRUE(lista->CheckBox1->isChecked() && lista->CheckBox3->isChecked() && !lista->CheckBox2->isChecked());
    EXPECT_TRUE(lista->CheckBox4->isChecked());
    // Of the unsettled titles A, P and V, the search leaves P: A already has a return code and V
    // was never sent.
    lista->B_Pesquisa->click();
    EXPECT_EQ(numeros(*lista), QStringLiteral("P"));
    // RETORNO reads 1 for P, whose item was sent and still has no return code, so the value marks
    // a title awaiting the bank.
    const int retorno = lista->Q_TituloPagar->fieldByName(QStringLiteral("RETORNO")).index();
    EXPECT_EQ(lista->Q_TituloPagar->valueAt(0, retorno).toInt(), 1);
    // Settled and PagFor exclude each other, and the last click wins: ticking settled switches
    // PagFor off.
    lista->CheckBox2->click();
    EXPECT_FALSE(lista->CheckBox4->isChecked());

    // An employee who sees every title: also the other user's; never the species the user lacks.
    exec(QStringLiteral("INSERT INTO korva_rh.funcionario (username, visualizar_titulo_pagar) VALUES (upper(session_user), 1)"));
    // The employee row was inserted while the form was open, and the next search already shows O.
    // The permission is therefore taken at search time, not when the form is created.
    marca(*lista, true, true, true);
    lista->B_Pesquisa->click();
    EXPECT_EQ(numeros(*lista), QStringLiteral("A L O P V"));
    // A row with the flag at 0 must give the same list as having no row: O disappears again.
    exec(QStringLiteral("UPDATE korva_rh.funcionario SET visualizar_titulo_pagar = 0 WHERE username = upper(session_user)"));
    lista->B_Pesquisa->click();
    EXPECT_EQ(numeros(*lista), QStringLiteral("A L P V"));

    // A key shows its title alone whatever the boxes, still under the restrictions.
    db::Query& q = *lista->Q_TituloPagar;
    // The parameters are set on the query directly, past the form's boxes. They ask for open
    // titles only, yet key base + 3 must still return L, which is settled. X at base + 5 and O at
    // base + 6 stay hidden because a key does not lift the species or the creator restriction, and
    // the employee flag is 0 at this point.
    for (const auto& [chave, esperado] : {std::pair{base + 3, "L"}, std::pair{base + 5, ""}, std::pair{base + 6, ""}}) {
        SCOPED_TRACE(esperado);
        // The query is closed before its parameters change and opened afterwards, so each pass
        // runs it again with the new key.
        q.close();
        q.paramByName(QStringLiteral("CHAVE")).setAsFloat(chave);
        q.paramByName(QStringLiteral("ABERTO")).setAsString(QStringLiteral("S"));
        q.paramByName(QStringLiteral("LIQUIDADO")).setAsString(QStringLiteral("N"));
        q.paramByName(QStringLiteral("VENCIDO")).setAsString(QStringLiteral("N"));
        q.open();
        EXPECT_EQ(numeros(*lista), QString::fromLatin1(esperado));
    }
}

TEST_F(TitulosPagarTest, TheTypedSearchBindsItsValueWithTheChosenOperator)
{
    auto lista = abreLista();
    // With every box ticked the starting set is A, L, P and V, so whatever is absent from a result
    // was left out by the typed condition. X (500) and O (600) would satisfy "Valor >= 300" but
    // stay out through the user's restrictions.
    marca(*lista, true, true, true);
    struct Caso {
        // campo and operador must match the entries of the two combo boxes letter for letter.
        // maiuscula picks the radio button that ignores case: "v" finds V with it and nothing
        // without it. Dates are typed day first, so "01/12/2026" takes in L, due that day, and V,
        // due the day before. The supplier's code ends in 001 and is shared by the four titles, so
        // "Finalizado" returns them all.
        const char* campo;
        const char* operador;
        QString texto;
        bool maiuscula;
        const char* esperado;
    } casos[] = {
        {"Valor", ">=", QStringLiteral("300"), true, "L P"},
        {"Valor", "<", QStringLiteral("300"), true, "A V"},
        {"Numero_Titulo", "Contendo", QStringLiteral("v"), true, "V"},
        {"Numero_Titulo", "Contendo", QStringLiteral("v"), false, ""},
        {"Favorecido", "Iniciado", QStringLiteral("frigorífico serra"), true, "A L P V"},
        {"Favorecido", "=", QStringLiteral("frigorífico serra azul ltda"), false, ""},
        {"Sequencial_Titulo_Pagar", "=", n(base + 2), true, "V"},
        {"Data_Vencimento", "<=", QStringLiteral("01/12/2026"), true, "L V"},
        {"Código Fornecedor", "Finalizado", n(base + 1).right(3), true, "A L P V"},
        // A text where a value is typed with a quote stays a bound value.
        {"Numero_Titulo", "=", QStringLiteral("A' OR '1'='1"), true, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(c.campo), QString::fromLatin1(c.operador), c.texto).toStdString());
        // findText gives -1 for an unknown entry, which leaves the box without a selection; the
        // assertion after it stops the test there instead of searching by no field.
        lista->ComboBox1->setCurrentIndex(lista->ComboBox1->findText(QString::fromUtf8(c.campo)));
        ASSERT_GE(lista->ComboBox1->currentIndex(), 0);
        // The change handler is called by hand, and before the operator is chosen. Whatever it
        // does to the operator box is then done by the time the operator is looked up and
        // selected.
        lista->ComboBox1Change(lista->ComboBox1);
        lista->ComboBox2->setCurrentIndex(lista->ComboBox2->findText(QString::fromLatin1(c.operador)));
        ASSERT_GE(lista->ComboBox2->currentIndex(), 0);
        (c.maiuscula ? lista->RadioMaiuscula : lista->RadioIdentico)->setChecked(true);
        lista->Word_Search->setText(c.texto);
        lista->B_Pesquisa->click();
        EXPECT_EQ(numeros(*lista), QString::fromLatin1(c.esperado));
    }
}

// A visa or an approval locks the title unless the company's parameter lets it change.
TEST_F(TitulosPagarTest, AVisaedOrApprovedTitleChangesOnlyWhereTheCompanyAllowsIt)
{
    // V receives a visa (tipo 'V') and P an approval (tipo 'A'), while A has neither and serves as
    // the unlocked title. The users and times are read back from the list's columns at the end of
    // the test.
    exec(QStringLiteral("INSERT INTO korva_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar,"
                        " tipo, usuario, data) VALUES (%1 + 2, %1 + 2, 'V', 'VISTADOR', '2026-12-15 09:00'),"
                        " (%1 + 4, %1 + 4, 'A', 'APROVADOR', '2026-12-15 11:00')").arg(n(base)));
    auto lista = abreLista();
    marca(*lista, true, true, true);
    lista->B_Pesquisa->click();
    db::Query& q = *lista->Q_TituloPagar;
    // Moves the query to the title, because AlteracaoPermitida and TextoLogAlteracao work on the
    // current row. An ASSERT inside a lambda leaves just the lambda, so the test goes on after a
    // failed locate, with the failure recorded.
    const auto vai = [&](const char* numero) {
        ASSERT_TRUE(q.locate(QStringLiteral("NUMERO_TITULO"), QString::fromLatin1(numero))) << numero;
    };
    struct Caso {
        // A company without a parameter row behaves like one with "0": V is locked in both. "1"
        // unlocks the visaed V and the approved P alike, and A needs no permission.
        const char* parametro; // nullptr: no parameter row
        const char* numero;
        bool edita;
    } casos[] = {
        {nullptr, "A", true}, {nullptr, "V", false}, {"0", "V", false},
        {"0", "P", false},    {"1", "V", true},      {"1", "P", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.parametro ? c.parametro : "-"), QLatin1String(c.numero)).toStdString());
        // Each case starts from no row and inserts one only if it has a parameter, so a value
        // can't linger from the case before. The form stays open throughout, which means the
        // answer must follow the table and not a value read when the list opened.
        exec(QStringLiteral("DELETE FROM korva_fin.parametros WHERE codigo_empresa = %1").arg(n(empresa)));
        if (c.parametro)
            exec(QStringLiteral("INSERT INTO korva_fin.parametros (codigo_empresa, altera_titulo_pagar) VALUES (%1, %2)")
                     .arg(n(empresa), QLatin1String(c.parametro)));
        vai(c.numero);
        EXPECT_EQ(lista->AlteracaoPermitida(), c.edita);
    }
    vai("V");
    EXPECT_EQ(q.fieldByName(QStringLiteral("USUARIO_VISTO")).asString(), QStringLiteral("VISTADOR"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("DATA_VISTO")).asString(), QStringLiteral("15/12/2026 09:00:00"));
    vai("P");
    EXPECT_EQ(q.fieldByName(QStringLiteral("USUARIO_APROVACAO")).asString(), QStringLiteral("APROVADOR"));
    // The text describes the current row, P, with the day first in dates and a decimal comma in
    // the value. Only its beginning is compared, so fields that follow the value can change
    // without breaking the test.
    EXPECT_TRUE(lista->TextoLogAlteracao().startsWith(QStringLiteral("Chave: %1; Emissao: 01/11/2026; Vencimento: 10/12/2026; Valor: 400,00;").arg(n(base + 4))))
        << lista->TextoLogAlteracao().toStdString();
}

// A printer that refuses, as a printer out of paper does.
class ImpressoraRecusa : public print::ReportPrinter {
public:
    // The object installs itself as the program's printer for as long as it lives and removes
    // itself on destruction. Where it is declared in a test decides from which point printing
    // reaches it.
    ImpressoraRecusa() { setInstance(this); }
    ~ImpressoraRecusa() override { setInstance(nullptr); }
    // The job is counted before the refusal, so trabalhos counts attempts, refused ones included.
    // The pages are kept just for an accepted job.
    void print(const QList<print::ReportPage>& pages, const QString&, int) override
    {
        ++trabalhos;
        if (recusa)
            throw std::runtime_error("Impressora indisponível");
        paginas = pages;
    }
    // Starts out refusing; the test clears it to let later jobs through.
    bool recusa = true;
    int trabalhos = 0;
    QList<print::ReportPage> paginas;
};

TEST_F(TitulosPagarTest, TheListPrintsItsBoxesAndTheChequeRequestMarksOnlyPrintedTitles)
{
    auto lista = abreLista();
    marca(*lista, true, true, true);
    // PagFor clears the settled box and narrows the list to P. The later click on the settled box
    // ticks it and releases PagFor, while open and overdue stay ticked, so the printed list holds
    // all four titles and shows the boxes in a state reached by clicks.
    lista->CheckBox4->click();
    lista->B_Pesquisa->click();
    ASSERT_EQ(numeros(*lista), QStringLiteral("P"));
    lista->CheckBox2->click();
    lista->B_Pesquisa->click();
    ASSERT_EQ(numeros(*lista), QStringLiteral("A L P V"));
    // The print time appears on the report, so it is fixed to keep the text equal to the stored
    // one on any day.
    lista->ppRelatorio->printDateTime = QDateTime(QDate(2026, 12, 16), QTime(10, 30));
    QString modelo;
    test::ScriptedDialogs dialogs;
    // Registered before the click, because a modal preview holds the click until it is closed; the
    // pages are captured while it is open. The lambda returns an int, so an ASSERT, which returns
    // nothing, would not compile in it. That is why the pointer is checked with EXPECT and then
    // guarded by an if.
    dialogs.expectModal([&](QWidget* w) {
        auto* p = qobject_cast<TF_Preview*>(w);
        EXPECT_TRUE(p);
        if (p)
            modelo = test::modeloPaginas(p->ppViewer1->pages());
        return 0;
    });
    ASSERT_TRUE(lista->B_Print->isVisible() && lista->B_Print->isEnabled());
    lista->B_Print->click();
    dialogs.verify();
    // The user, the keys and the company vary with the database and the number of tests already
    // run, so they become fixed marks. Only the first five digits of the base are replaced: with
    // base 8003000, key 8003002 becomes "<base>02", and the offset that identifies the title stays
    // comparable.
    modelo.replace(usuario, QStringLiteral("<usuario>"));
    modelo.replace(n(base).left(5), QStringLiteral("<base>"));
    modelo.replace(n(empresa), QStringLiteral("<empresa>"));
    test::expectGoldenIn(test::goldenDir(QStringLiteral("finance")), QStringLiteral("listagem_titulos_pagar.txt"),
                         modelo.toUtf8());

    // The request is a hidden button; with rows chosen, a refused print marks nothing.
    EXPECT_FALSE(lista->b_solicitacao->isVisible());
    lista->DBGrid1->setFocus();
    db::Query& q = *lista->Q_TituloPagar;
    // Selection follows the query's current row, so the test moves the query and selects twice.
    // The first two rows are V and L, those with the earliest due dates, as the last check of the
    // test confirms.
    q.first();
    lista->DBGrid1->setCurrentRowSelected(true);
    q.next();
    lista->DBGrid1->setCurrentRowSelected(true);
    ASSERT_EQ(lista->DBGrid1->selectedCount(), 2);
    // Declared after the preview, so from here on jobs go to this printer.
    ImpressoraRecusa impressora;
    dialogs.expectPrintSetup(true);
    // The setup dialog is accepted and the printer then throws. The error has to leave the
    // handler, and pedido_cheque must still be unset on both titles: marking comes after a
    // successful print, or is undone.
    EXPECT_ANY_THROW(lista->b_solicitacaoClick(lista->b_solicitacao));
    // Collects the marked titles of this company in a fixed order. string_agg over no rows yields
    // NULL, which is what the comparison with an empty QString expects.
    const QString marcados = QStringLiteral("SELECT string_agg(numero_titulo, ' ' ORDER BY numero_titulo) FROM korva_fin.titulo_pagar"
                                            " WHERE codigo_empresa = %1 AND pedido_cheque = 1").arg(n(empresa));
    EXPECT_EQ(scalar(marcados), QString());
    impressora.recusa = false;
    // Now the printer would accept, but the setup dialog is cancelled. The count stays at 1, which
    // shows that cancelling sends no job at all.
    dialogs.expectPrintSetup(false);
    lista->b_solicitacaoClick(lista->b_solicitacao);
    EXPECT_EQ(impressora.trabalhos, 1);
    // The rows are not selected again: the selection has to survive the refusal and the
    // cancellation, because this run still marks the same two titles.
    dialogs.expectPrintSetup(true);
    lista->b_solicitacaoClick(lista->b_solicitacao);
    dialogs.verify();
    EXPECT_EQ(impressora.trabalhos, 2);
    EXPECT_EQ(impressora.paginas.size(), 1);
    EXPECT_EQ(scalar(marcados), QStringLiteral("L V"));
}

// The amounts of the package: open, updated past the due date with fine and
// interest, before it less the discount, settled nothing, foreign converted.
TEST_F(TitulosPagarTest, TheAmountsOfTheListComeFromTheTitlesPaymentsAndRates)
{
    const QString b = n(base);
    // Each title gets one situation. A has a discount valid until 20/12, V a fine, daily interest
    // and a payment of 50, and P a foreign currency whose rate on the test's day is 100. The rate
    // belongs to no company, so it may already exist when this runs.
    exec(QStringLiteral(
             "UPDATE korva_fin.titulo_pagar SET multa = 10, mora_diaria = 2 WHERE sequencial_titulo_pagar = %1 + 2;"
             "UPDATE korva_fin.titulo_pagar SET desconto = 5, tipo_desconto = 'P', data_desconto = '2026-12-20'"
             " WHERE sequencial_titulo_pagar = %1 + 1;"
             "UPDATE korva_fin.titulo_pagar SET codigo_indice = 2, valor = 5 WHERE sequencial_titulo_pagar = %1 + 4;"
             "INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (2, '2026-12-16', 100)"
             " ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data, valor_bruto,"
             " valor_liquido) VALUES (%1 + 2, %1 + 2, '2026-12-01', 50, 50);")
             .arg(b));
    auto lista = abreLista();
    marca(*lista, true, true, true);
    lista->B_Pesquisa->click();
    db::Query& q = *lista->Q_TituloPagar;
    struct Caso {
        // aberto stays in the title's own currency while the other two are in the national one: P
        // is 5 open, and 5 x 100 = 500 in both remaining columns. A is 100 less its discount of 5,
        // so 95. L keeps its title value of 300 though nothing is open.
        const char* numero;
        double aberto, atualizado, titulo;
    } casos[] = {
        {"A", 100, 95, 100},
        // 200 - 50 paid, 16 days late: 150 + 10 + 32.
        {"V", 150, 192, 200},
        {"L", 0, 0, 300},
        {"P", 5, 500, 500},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        // Without this flag a title absent from the list would run no comparison and the case
        // would pass.
        bool achou = false;
        for (int i = 0; i < q.recordCount(); ++i)
            if (q.fieldByName(QStringLiteral("NUMERO_TITULO")).valueAt(i).toString() == QLatin1String(c.numero)) {
                achou = true;
                EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("VALOR_ABERTO")).valueAt(i).toDouble(), c.aberto);
                EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).valueAt(i).toDouble(), c.atualizado);
                EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("VALOR_TITULO")).valueAt(i).toDouble(), c.titulo);
            }
        EXPECT_TRUE(achou);
    }
}


// The net amount due today, as the detail computes it, unrounded.
TEST(TitulosPagarValoresTest, TheNetAmountOfTodayFollowsDueDateDiscountsAndRebate)
{
    const QDate hoje(2026, 12, 16); // a Wednesday
    const QDate segunda(2026, 12, 14);
    // The base of the late cases: 1000 + 20 fine + 10 days at 1 + 2.50 fee = 1032.50. The variants
    // below are copies, so a change here shifts every expected value derived from it.
    titulo_pagar::Valores atrasado;
    atrasado.valor = 1000;
    atrasado.multa = 20;
    atrasado.moraDiaria = 1;
    atrasado.taxaBoleto = 2.5;
    atrasado.dataVencimentoOriginal = hoje.addDays(-10);
    // A due date on a weekend moves to Monday: paid then, it owes no fine or interest, just 1000 +
    // 2.50. Paid on Tuesday the grace is gone entirely, and interest counts from Saturday itself,
    // three days and not one.
    titulo_pagar::Valores sabado = atrasado;
    sabado.dataVencimentoOriginal = QDate(2026, 12, 12);
    titulo_pagar::Valores domingo = atrasado;
    domingo.dataVencimentoOriginal = QDate(2026, 12, 13);
    // The base of the early cases: 10% of 500 is 50, and the daily discount gives 1 for each of
    // the 5 days still to go, so 500 - 50 - 5 = 445.
    titulo_pagar::Valores descontos;
    descontos.valor = 500;
    descontos.desconto = 10;
    descontos.descTipoDesconto = QStringLiteral("%");
    // The discount date is today, and the discount still applies, so that date is its last valid
    // day.
    descontos.dataDesconto = hoje;
    descontos.descontoDiario = 1;
    descontos.dataVencimentoOriginal = hoje.addDays(5);
    // A rebate replaces the daily discount but not the main one: 500 - 50 - 20 = 430.
    titulo_pagar::Valores abatimento = descontos;
    abatimento.abatimento = 20;
    // One day past its date the percentage is lost, while the daily discount continues: 500 - 5 =
    // 495.
    titulo_pagar::Valores descontoVencido = descontos;
    descontoVencido.dataDesconto = hoje.addDays(-1);
    // With "$" the 10 is an amount and not a rate: 500 - 10 - 5 = 485.
    titulo_pagar::Valores emValor = descontos;
    emValor.descTipoDesconto = QStringLiteral("$");
    titulo_pagar::Valores liquidado = atrasado;
    liquidado.liquidado = true;
    // A default QDate is null. No lateness can be measured from it, so the fee is the sole
    // addition.
    titulo_pagar::Valores semVencimento = atrasado;
    semVencimento.dataVencimentoOriginal = QDate();
    struct Caso {
        const char* nome;
        titulo_pagar::Valores valores;
        QDate dia;
        double esperado;
    } casos[] = {
        {"fine, ten days of interest and the fee", atrasado, hoje, 1032.50},
        {"a Monday after a Saturday due date", sabado, segunda, 1002.50},
        {"a Monday after a Sunday due date", domingo, segunda, 1002.50},
        {"a Saturday due date read on a Tuesday", sabado, segunda.addDays(1), 1000 + 20 + 3 + 2.5},
        {"percent discount and daily discount", descontos, hoje, 445.00},
        {"with a rebate the daily discount is ignored", abatimento, hoje, 430.00},
        {"a discount past its date", descontoVencido, hoje, 495.00},
        {"a discount as a value", emValor, hoje, 485.00},
        {"settled", liquidado, hoje, 0},
        {"no due date: no fine, no interest", semVencimento, hoje, 1002.50},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_DOUBLE_EQ(titulo_pagar::CalculaValorAtualizado(c.valores, c.dia), c.esperado);
    }
}

// The history: a payment, one tied to a modality, an invoice payment, one
// awaiting approval, and a reversed payment listed as it was and as its reversal.
TEST_F(TitulosPagarTest, TheHistoryListsAReversalTwiceAndTheSumWithoutModalityNetsIt)
{
    const QString b = n(base);
    // Everything hangs on V, key base + 2. The reversed payment of 40 has no row in
    // pagamento_titulo: it exists through estorno_pagamento, which joins the reversed movement
    // TED-2 to the one generated to undo it, so the history must build both lines from there.
    // Movement TED-1 has situacao 'C', which the list shows as an asterisk.
    exec(QStringLiteral(
             "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta) VALUES (%1, '4455');"
             "INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,"
             " codigo_especie_movimento, documento, data, valor, situacao) VALUES"
             " (%1 + 1, %1, 'DEB', 'TED-1', '2026-12-01', -30, 'C'), (%1 + 2, %1, 'DEB', 'TED-2', '2026-12-02', -40, NULL),"
             " (%1 + 3, %1, 'EST', 'TED-2', '2026-12-03', 40, NULL), (%1 + 4, %1, 'DEB', 'TED-3', '2026-12-04', -25, NULL);"
             "INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
             " modalidade_pagamento, descricao_modalidade, valor) VALUES (%1 + 1, %1 + 2, '01', 'CRÉDITO EM CONTA', 25);"
             "INSERT INTO korva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar,"
             " sequencial_movimento_bancario, data, data_criacao, valor_bruto, valor_liquido, id_titulo_pagar_modalidade)"
             " VALUES (%1 + 1, %1 + 2, %1 + 1, '2026-12-01', '2026-12-01 08:00', 30, 30, NULL),"
             " (%1 + 2, %1 + 2, %1 + 4, '2026-12-04', '2026-12-04 08:00', 25, 25, %1 + 1);"
             "INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, data_criacao,"
             " valor_bruto, valor_liquido) VALUES (%1 + 1, %1 + 2, '2026-12-05', '2026-12-05 08:00', 15, 15);"
             "INSERT INTO korva_ger.pagamento_fatura_wf (id_pagamento_fatura_wf, sequencial_titulo_pagar, situacao, data,"
             " data_criacao, valor_bruto, valor_liquido) VALUES (%1 + 1, %1 + 2, 'P', '2026-12-06', '2026-12-06 08:00', 9, 9);"
             "INSERT INTO korva_fin.estorno_pagamento (id_estorno_pagamento, data, usuario, data_criacao,"
             " id_movimento_estornado, id_movimento_gerado) VALUES (%1 + 1, '2026-12-03', 'ESTORNADOR', '2026-12-03 09:00', %1 + 2, %1 + 3);"
             "INSERT INTO korva_fin.estorno_pagamento_titulo (id_estorno_pagamento_titulo, id_estorno_pagamento,"
             " sequencial_titulo_pagar, valor_bruto, valor_liquido) VALUES (%1 + 1, %1 + 1, %1 + 2, 40, 40);")
             .arg(b));
    db::Query q;
    // The detail's SQL is run on its own here, without the form, so the title and the day have to
    // be supplied as parameters.
    q.setSql(titulo_pagar::SqlBaixa());
    q.paramByName(QStringLiteral("sequencial")).setAsFloat(base + 2);
    q.paramByName(QStringLiteral("HOJE")).setAsDateTime(QDateTime(QDate(2026, 12, 16), QTime()));
    q.open();
    QStringList linhas;
    // Each row is flattened to reversal flag, gross value, document, reconciled mark and status.
    // An empty mark leaves two spaces in a row, which the expected texts contain on purpose.
    for (int i = 0; i < q.recordCount(); ++i)
        linhas << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(q.fieldByName(QStringLiteral("ESTORNO")).valueAt(i).toInt())
                      .arg(q.fieldByName(QStringLiteral("VALOR_BRUTO")).valueAt(i).toDouble())
                      .arg(q.fieldByName(QStringLiteral("DOCUMENTO")).valueAt(i).toString(),
                           q.fieldByName(QStringLiteral("CONCILIADO")).valueAt(i).toString(),
                           q.fieldByName(QStringLiteral("SITUACAO")).valueAt(i).toString());
    // The rows come in date order, from 01/12 to 06/12. Bank payments show the movement's species
    // and document, while invoice payments show the title's own, (DUP) V. Only the second line of
    // the reversal carries the flag 1, and its value stays positive.
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("0 30 (DEB) TED-1 * Aprovado"), QStringLiteral("0 40 (DEB) TED-2  Aprovado"),
                                   QStringLiteral("1 40 (EST) TED-2  Aprovado"), QStringLiteral("0 25 (DEB) TED-3  Aprovado"),
                                   QStringLiteral("0 15 (DUP) V  Aprovado"),
                                   QStringLiteral("0 9 (DUP) V  Aguardando Aprovação")}))
        << linhas.join(u'\n').toStdString();
    // Settled: 30 + 25 by bank and 15 by invoice; 200 - 70 open.
    EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("VALOR_ABERTO")).asFloat(), 130);
    // This total adds gross lines, so the reversed 40 counts twice, and the 9 awaiting approval
    // stays out. SomaBaixasSemModalidade differs on both points: it subtracts the reversal and
    // includes the 9.
    EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("VALOR_LIQUIDADO")).asFloat(), 30 + 40 + 40 + 25 + 15);
    // Without the modality's payment: 30 + 40 - 40 + 15 + 9.
    EXPECT_DOUBLE_EQ(titulo_pagar::SomaBaixasSemModalidade(*db::Session::defaultSession(), base + 2, QDate(2026, 12, 16)),
                     54);
}

// "Altera" on a title shows it in the detail: its header, its amounts with
// the net amount of today, its history; a visaed title of a company that
// keeps them locked is a consultation.
TEST_F(TitulosPagarTest, TheDetailShowsTheTitleItsNetAmountAndItsHistory)
{
    // The visa locks V, because this test's company is new and has no parameter row allowing
    // changes. The payment of 50 is there for the history and does not lower the net amount
    // checked below.
    exec(QStringLiteral("UPDATE korva_fin.titulo_pagar SET multa = 20, mora_diaria = 1, taxa_boleto = 2.5, origem = 'M'"
                        " WHERE sequencial_titulo_pagar = %1 + 2;"
                        "INSERT INTO korva_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar,"
                        " tipo, usuario, data) VALUES (%1 + 2, %1 + 2, 'V', 'VISTADOR', '2026-12-15 09:00');"
                        "INSERT INTO korva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data,"
                        " data_criacao, valor_bruto, valor_liquido) VALUES (%1 + 2, %1 + 2, '2026-12-10', '2026-12-10 08:00', 50, 50)")
             .arg(n(base)));
    auto lista = abreLista();
    marca(*lista, true, true, true);
    lista->B_Pesquisa->click();
    // "Altera" opens the title on the query's current row, so the position must be set before the
    // click.
    ASSERT_TRUE(lista->Q_TituloPagar->locate(QStringLiteral("NUMERO_TITULO"), QStringLiteral("V")));
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([&](QWidget* w) {
        auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
        EXPECT_TRUE(d);
        // EXPECT does not stop the lambda, so a dialog of another type has to be turned away here
        // before the pointer is used.
        if (!d)
            return 0;
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Título Pagar Detalhe"));
        // The signs of a consultation: the form is not in edit mode and saving is disabled.
        EXPECT_FALSE(d->AtivaOuDesativa);
        EXPECT_FALSE(d->B_Grava->isEnabled());
        EXPECT_EQ(d->findChild<ui::DBEdit*>(QStringLiteral("DBText4"))->text(), QStringLiteral("FRIGORÍFICO SERRA AZUL LTDA"));
        EXPECT_EQ(d->findChild<ui::DBEdit*>(QStringLiteral("DBEdit7"))->text(), QStringLiteral("200,00"));
        EXPECT_EQ(d->RG_Origem->itemIndex(), 0);
        // The form reckons with the local clock and not with the session's fixed date, so the
        // expected value is built from the same clock. On 16/12/2026 it would be 200 + 20 + 16 +
        // 2.50 = 238.50; on or before the due date just the fee is added. 30/11/2026 is a Monday,
        // so the weekend rule plays no part.
        const double esperado = RelogioLocal::Agora().date() > QDate(2026, 11, 30)
                                    ? 200 + 20 + double(QDate(2026, 11, 30).daysTo(RelogioLocal::Agora().date())) + 2.5
                                    : 202.5;
        EXPECT_DOUBLE_EQ(d->CalculaValorAtualizado(), esperado);
        // The history follows the cost allocation, the payee and the payment modalities among the tabs.
        EXPECT_EQ(d->PageControl1->tabText(2), QStringLiteral("Favorecido"));
        EXPECT_EQ(d->PageControl1->tabText(3), QStringLiteral("Modalidade Pagamento"));
        EXPECT_EQ(d->PageControl1->tabText(4), QStringLiteral("Histórico Pagamento"));
        d->PageControl1->setCurrentIndex(4);
        EXPECT_EQ(d->Q_Baixa->recordCount(), 1);
        // The open amount does take the payment into account, 200 - 50, unlike the net amount
        // above.
        EXPECT_DOUBLE_EQ(d->Q_Baixa->fieldByName(QStringLiteral("VALOR_ABERTO")).asFloat(), 150);
        d->close();
        return 0;
    });
    ASSERT_TRUE(lista->B_Altera->isVisible() && lista->B_Altera->isEnabled());
    lista->B_Altera->click();
    dialogs.verify();
    // A title that was only consulted must leave no entry in the list's log.
    EXPECT_TRUE(lista->Log_Korva.isEmpty());
}

// "Exclui": titles of the origins that own their screens are refused from the
// list, approvals refuse when the configuration asks; the rest is deleted.
TEST_F(TitulosPagarTest, TheDeleteRefusesByOriginAndApprovalAndDeletesTheRest)
{
    const QString b = n(base);
    // A gets origin 'M' and no approval row. V has a visa, L a rejection, and P both an approval
    // and a visa, to show which message wins when two apply.
    exec(QStringLiteral("UPDATE korva_fin.titulo_pagar SET origem = 'M' WHERE sequencial_titulo_pagar = %1 + 1;"
                        "INSERT INTO korva_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar,"
                        " tipo) VALUES (%1 + 2, %1 + 2, 'V'), (%1 + 3, %1 + 3, 'R'), (%1 + 4, %1 + 4, 'A'), (%1 + 5, %1 + 4, 'V');")
             .arg(b));
    const QString origem = QStringLiteral("Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, "
                                          "Adiantamentos e Conversão por suas respectivas Telas!");
    struct Caso {
        const char* numero;
        // Set on the list itself before the delete. A keeps its own origin 'M' in both of its
        // cases: with "T" the list refuses it, with "O" it lets it go.
        const char* v_origem;
        // Value for aprovacao_pagamento. With 1 the approval rows block the delete; with 0 they
        // are ignored, so P is refused first and deleted later. The order of the cases matters: a
        // title's refusals must come before its deletion.
        int aprovacao;
        QString recusa; // empty: deleted
    } casos[] = {
        {"A", "T", 0, origem},
        {"A", "O", 1, {}},
        {"V", "T", 1, QStringLiteral("Atenção! Não é permitido excluir um título já vistado!")},
        {"L", "T", 1, QStringLiteral("Atenção! Não é permitido excluir um título reprovado!")},
        {"P", "T", 1, QStringLiteral("Atenção! Não é permitido excluir um título já aprovado!")},
        {"P", "T", 0, {}},
    };
    // The setting sits in the configuration row shared with other tests, so it is kept here and
    // written back at the end, an empty value as NULL.
    const QString antes = scalar(QStringLiteral("SELECT aprovacao_pagamento FROM korva.config_korva"));
    auto lista = abreLista();
    marca(*lista, true, true, true);
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.numero), QLatin1String(c.v_origem)).arg(c.aprovacao).toStdString());
        exec(QStringLiteral("UPDATE korva.config_korva SET aprovacao_pagamento = %1").arg(c.aprovacao));
        // Searched again in each pass, since an earlier case may have deleted a title and the row
        // must be located in a current result.
        lista->B_Pesquisa->click();
        lista->v_origem = QString::fromLatin1(c.v_origem);
        ASSERT_TRUE(lista->Q_TituloPagar->locate(QStringLiteral("NUMERO_TITULO"), QString::fromLatin1(c.numero)));
        // Read before the delete, because afterwards the row can no longer supply its key.
        const QString chave = lista->Q_TituloPagar->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asString();
        test::ScriptedDialogs dialogs;
        // The confirmation is expected in refused cases too: the user is asked first, and the
        // rules are checked after a yes.
        dialogs.expectMessage(QStringLiteral("Deseja excluir registro?"), ui::Yes);
        if (!c.recusa.isEmpty())
            dialogs.expectMessage(c.recusa, ui::Ok, ui::MsgType::Information);
        ASSERT_TRUE(lista->B_Exclui->isVisible() && lista->B_Exclui->isEnabled());
        lista->B_Exclui->click();
        dialogs.verify();
        // Counted in the table and not in the list, so it proves what really happened to the row.
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1").arg(chave)),
                  c.recusa.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    }
    // Two titles were deleted, A and then P. The log begins with P, the latest deletion.
    EXPECT_TRUE(lista->Log_Korva.startsWith(QStringLiteral("Número: P; Emissao: 01/11/2026;"))) << lista->Log_Korva.toStdString();
    exec(QStringLiteral("UPDATE korva.config_korva SET aprovacao_pagamento = %1").arg(antes.isEmpty() ? QStringLiteral("NULL") : antes));
}

} // namespace titulos_pagar_teste
