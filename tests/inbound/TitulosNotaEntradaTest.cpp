// "Fin&anceiro"'s payable titles: the carrier's plan makes them at once in
// one transaction (shares rounded, the last taking the rest, the withheld
// taxes deducted once, attached advances first), else the payable-title
// screens open pre-filled; their deletion and unlinking, and the buttons.
#include "inbound/Detalhe.h"

#include "db/Field.h"
#include "db/Query.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "inbound/advances/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "ui/DBGrid.h"
#include "inbound/detail/titulos/U_Nota_Entrada_Titulos.h"
#include "support/UiDriver.h"
#include "ui/DBEdit.h"
#include "ui/DBRadioGroup.h"
#include "ui/DBTableView.h"
#include "ui/SpeedButton.h"

#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace korva::detalhe_entrada {
namespace {

// Drives the invoice detail form against a real database and reads back which payable titles,
// links and cost rows it leaves. A case clears the supplier's data, writes one invoice with its
// taxes, advances or orders straight in SQL, queues the dialogs it expects, and presses a button
// on the financial tab. The checks then compare the form's dataset, the stored rows and the
// collected error messages. Key 13201 is used for the invoice and also for the test's rows in many
// other tables, so the SQL repeats it as a literal. Dialogs must be queued before the press that
// raises them, because the press returns only after they have closed.
constexpr int kNota = 13201;

// GoogleTest builds a new fixture object for each test, while the rows it works on stay in the
// database between tests. The lookup rows are therefore seeded once, and the invoice, its titles
// and its links are rebuilt from nothing for each case.
class TitulosNotaEntradaTest : public DetalheTest {
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        // The seed runs once per process. Several of its inserts have no ON CONFLICT clause, so a
        // second run would add their rows again or fail on their keys.
        if (!s_titulos) {
            // The four plans cover different roundings and failures: 30/70 at 0 and 30 days,
            // 33.33/66.67 at 15 and 45 days, all at once, and a 50/50 whose second term of
            // 1000000000 days gives no valid date. Among the taxes, 13201 has gera_titulo_pagar at
            // 0, so it only reduces the value, while 13202 and 13203 have it at 1 and need a
            // set-up for the company.
            exec(QStringLiteral(
                "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES"
                " (13201, 'DM', 'Duplicata mercantil') ON CONFLICT DO NOTHING;"
                "INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES (13201, 'Fretes sobre compras');"
                "INSERT INTO korva_mat.parametro_materiais (codigo_empresa, sequencial_especie_default) VALUES (301, 13201)"
                " ON CONFLICT (codigo_empresa) DO UPDATE SET sequencial_especie_default = 13201;"
                "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
                " imprime_nota, frete, id_modelo_documento_efd, sequencial_especie_titulo) VALUES"
                " (13201, 'Frete com plano', 0, 0, 1, 1, 13201);"
                "INSERT INTO korva_ven.transp_parametros_regras (id_transp_parametros_regras, descricao) VALUES"
                " (13201, '30/70'), (13202, 'Terços'), (13203, 'À vista'), (13204, 'Segunda impossível');"
                "INSERT INTO korva_ven.transp_parametros_parcelas (id_transp_parametros_parcelas,"
                " id_transp_parametros_regras, numero, percentual, dias_vencimento) VALUES"
                " (132011, 13201, 1, 30, 0), (132012, 13201, 2, 70, 30), (132021, 13202, 1, 33.33, 15),"
                " (132022, 13202, 2, 66.67, 45), (132031, 13203, 1, 100, 0), (132041, 13204, 1, 50, 0),"
                " (132042, 13204, 2, 50, 1000000000);"
                "INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade,"
                " id_transp_parametros_regras) VALUES (13201, 'PECUÁRIA BOA VISTA FRETES', 3001, 13201);"
                "UPDATE korva.config_korva SET utiliza_fechamento_fin_frete = 1;"
                "INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, retencao_fonte,"
                " gera_titulo_pagar, considera_valor_financeiro) VALUES (13201, 'INSS RETIDO', 1, 1, 0, 0),"
                " (13202, 'IRRF', 1, 1, 1, 1), (13203, 'CSLL RETIDA', 1, 1, 1, 1) ON CONFLICT DO NOTHING;"));
            // Set only after the inserts have returned, so a seed stopped by an exception is not
            // taken as done.
            s_titulos = true;
        }
        // Runs for the first test too, so the species permission, which the seed does not write,
        // is in place from the start.
        limpa();
    }

    // Each case starts from the invoice's absence, the plan 30/70 and the species allowed.
    void limpa()
    {
        // Rows that refer to a title or to the invoice go first: links and cost rows, then titles,
        // then taxes, then the invoice. Titles are deleted by supplier and not by invoice, because
        // an unattached advance has no invoice number. Category flags, the company's finance
        // parameters, the installation's settings and the purchase orders are not reset here, so a
        // test that changes one of them has to set or restore it itself.
        exec(u"DELETE FROM korva_mat.vencimentos_nota WHERE sequencial_nota_entrada = 13201;"
             "DELETE FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar IN (SELECT sequencial_titulo_pagar"
             " FROM korva_fin.titulo_pagar WHERE codigo_fornecedor = 3001);"
             "DELETE FROM korva_fin.titulo_pagar WHERE codigo_fornecedor = 3001;"
             "DELETE FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 13201;"
             "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 13201;"
             "DELETE FROM korva_fin.especie_titulo_usuario WHERE sequencial_especie_titulo = 13201;"
             "INSERT INTO korva_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario)"
             " VALUES (13201, upper(session_user));"
             "UPDATE korva_ven.transportadora SET id_transp_parametros_regras = 13201 WHERE sequencial_transportadora = 13201"_s);
    }

    // Invoice 13201 of company 301 from the supplier, entered on 15/12/2026.
    void nota(double total, int categoria = 13201)
    {
        // The entry date, 15 December, is the one the expected due dates count from: 30 days later
        // is 14 January 2027. The issue date, 6 December, is kept different so that a mix-up of
        // the two shows in the results. The first arg() call fills both places marked %1, so the
        // total and the product total are equal.
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,"
                            " codigo_fornecedor, valor_total, total_produtos, especie, serie)"
                            " VALUES (13201, 13201, 301, 'A', 'M', DATE '2026-12-15', DATE '2026-12-06', %2, 1, 3001,"
                            " %1, %1, 'NFE', '1')")
                 .arg(total)
                 .arg(categoria));
        // Its cost distribution, which the titles' costs follow.
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada,"
                            " codigo_empenho, valor) VALUES (13201, 13201, 13201, %1)")
                 .arg(total > 0 ? total : 1));
    }

    // Adds one withheld tax to invoice 13201, which must already have been written. The amount
    // goes into imposto_creditado; the base of 1000 stays the same whatever the amount or the
    // invoice total.
    void retido(int tipo, double valor)
    {
        exec(QStringLiteral("INSERT INTO korva_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada,"
                            " codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, imposto_creditado, origem)"
                            " VALUES (nextval('korva_mat.sq_tributacao_entrada'), 13201, %1, 1, 1000, %2, 'M')")
                 .arg(tipo)
                 .arg(valor));
    }

    // A title of the supplier written straight, attached or own.
    void titulo(int chave, const char* origem, double valor, bool liquidado, double vinculado = -1)
    {
        // The invoice number is filled in for a linked title and for an own one (origin 'M'); an
        // advance with no link keeps NULL and so is still free to be offered. A settled title gets
        // a payment date and is paid in full, an open one gets NULL and 0.
        exec(QStringLiteral("INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa,"
                            " codigo_empresa_local, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento,"
                            " valor, origem, sequencial_especie_titulo, codigo_indice, sequencial_nota_entrada, data_baixa,"
                            " valor_pago, usuario_criacao) VALUES (%1, 301, 301, 3001, 'T-%1', DATE '2026-12-01',"
                            " DATE '2026-12-20', %2, '%3', 13201, 1, %4, %5, %6, upper(session_user))")
                 .arg(chave)
                 .arg(valor)
                 .arg(QLatin1String(origem))
                 .arg(vinculado >= 0 || QLatin1String(origem) == u"M"_s ? u"13201"_s : u"NULL"_s)
                 .arg(liquidado ? u"DATE '2026-12-02'"_s : u"NULL"_s)
                 .arg(liquidado ? valor : 0));
        // The default of -1 means no link, so a link of 0 would still write a row. An own title is
        // tied to the invoice only by its invoice number and has no row in vencimentos_nota.
        if (vinculado >= 0)
            exec(QStringLiteral("INSERT INTO korva_mat.vencimentos_nota (sequencial_nota_entrada, codigo_fornecedor,"
                                " sequencial_titulo_pagar, valor_pago) VALUES (13201, 3001, %1, %2)")
                     .arg(chave)
                     .arg(vinculado));
    }

    void abre(test::ScriptedDialogs& dialogs, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& drive)
    {
        // The whole scenario runs inside this callback, while the detail form is open on the
        // invoice. A failed ASSERT in it leaves only the lambda: drive is skipped, but the calling
        // test goes on to its checks after abre.
        alteraLocalizada(dialogs, kNota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            QTabBar* abas = d.PageControl1->tabBar();
            const int i = d.PageControl1->indexOf(d.TabSheetCusto);
            ASSERT_TRUE(d.PageControl1->isTabVisible(i));
            EXPECT_EQ(d.PageControl1->tabText(i), u"Fin&anceiro"_s);
            // The tab is changed by a mouse click, as a user would do it, and the next line makes
            // sure the page really came up before any of its buttons is pressed.
            test::UiDriver::clickAt(abas, abas->tabRect(i).center());
            ASSERT_EQ(d.PageControl1->currentWidget(), d.TabSheetCusto);
            drive(d);
        });
    }

    // The invoice's own titles as value@due date, in due-date order.
    QString titulos()
    {
        // Filtering on origin 'M' leaves attached advances out, so the text holds only titles made
        // for the invoice itself. With no rows string_agg gives NULL, which the tests compare as
        // an empty string; Qt treats a null and an empty QString as equal.
        return scalar(u"SELECT string_agg(concat(valor, '@', to_char(data_vencimento, 'YYYY-MM-DD')), ' '"
                      " ORDER BY data_vencimento, sequencial_titulo_pagar) FROM korva_fin.titulo_pagar"
                      " WHERE sequencial_nota_entrada = 13201 AND origem = 'M'"_s);
    }

    // The payable-title detail the add opens, driven while it shows.
    static void naTelaTitulo(test::ScriptedDialogs& dialogs, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& drive)
    {
        // Only queues the handler, so it must be called before the press that opens the title
        // screen. The drive function is captured by value because the handler runs after this
        // method has returned; whatever drive itself refers to must still be alive then.
        dialogs.expectModal([drive](QWidget* w) {
            auto* t = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            // The handler returns an int, and ASSERT macros need a void function, so the cast is
            // checked with EXPECT and a separate test for null.
            EXPECT_TRUE(t);
            if (t)
                drive(*t);
            return 0;
        });
    }

    // Static, because a plain member would be false again in the next test's fixture object and
    // the seed would be repeated.
    static inline bool s_titulos = false;
};

// The plan's titles as the add button makes them, read back.
TEST_F(TitulosNotaEntradaTest, TheCarriersPlanMakesTheTitlesAtOnce)
{
    const QString zero = u"Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"_s;
    const QString acima =
        u"Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"_s;
    const QString especie = u"Espécie de Título não permitida para o usuário! Por favor, verifique!"_s;
    // One row of the table is one complete press of the add button. An adiantamento of -1 means no
    // advance, an empty mensagem means that no dialog is expected, and an empty titulos means that
    // no title may be left in the database.
    struct Caso {
        const char* nome;
        double total;
        int regra;
        double retido;       // INSS withheld
        double adiantamento; // a settled advance already attached
        bool especiePermitida;
        QString mensagem;
        const char* titulos;
        // Worked rows: 30% of 1234.55 is 370.365, stored as 370.37, and the last title takes the
        // rest, 864.18, so the sum still matches. With 50 withheld the shares are taken from 950:
        // 285 and 665. An advance of 200 leaves 800: 240 and 560. When the tax equals the total
        // nothing is made and no message appears. In the final row the first installment is valid
        // by itself, so an empty result proves it was rolled back with the second.
        QString erro; // the database's refusal, through the error form
    } casos[] = {
        {"30/70", 1000, 13201, 0, -1, true, {}, "300.00@2026-12-15 700.00@2027-01-14", {}},
        {"thirds of 100", 100, 13202, 0, -1, true, {}, "33.33@2026-12-30 66.67@2027-01-29", {}},
        {"30/70 of 1.234,55: the half cent goes up", 1234.55, 13201, 0, -1, true, {},
         "370.37@2026-12-15 864.18@2027-01-14", {}},
        {"one row, 50 withheld", 1000, 13203, 50, -1, true, {}, "950.00@2026-12-15", {}},
        {"30/70, 50 withheld once", 1000, 13201, 50, -1, true, {}, "285.00@2026-12-15 665.00@2027-01-14", {}},
        {"an advance of 200 attached", 1000, 13201, 0, 200, true, {}, "240.00@2026-12-15 560.00@2027-01-14", {}},
        {"advances above the total", 1000, 13201, 0, 1200, true, acima, "", {}},
        {"a zero total", 0, 13201, 0, -1, true, zero, "", {}},
        {"withheld as much as the total", 100, 13203, 100, -1, true, {}, "", {}},
        {"a species not allowed", 1000, 13201, 0, -1, false, especie, "", {}},
        {"the second installment refused", 1000, 13204, 0, -1, true, {}, "", u"timestamp out of range"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Clearing comes first because it also restores plan 13201 and the species permission; the
        // changes a row asks for would be lost if they were made before it.
        limpa();
        exec(QStringLiteral("UPDATE korva_ven.transportadora SET id_transp_parametros_regras = %1"
                            " WHERE sequencial_transportadora = 13201")
                 .arg(c.regra));
        if (!c.especiePermitida)
            exec(u"DELETE FROM korva_fin.especie_titulo_usuario WHERE sequencial_especie_titulo = 13201"_s);
        // The invoice is written before its tax and its advance, since both rows carry its number.
        nota(c.total);
        if (c.retido > 0)
            retido(13201, c.retido);
        // The advance is settled and linked for its full value, so the press finds it already
        // attached and the plan has only the remainder to share out.
        if (c.adiantamento >= 0)
            titulo(13290, "A", c.adiantamento, true, c.adiantamento);
        test::ScriptedDialogs dialogs;
        abre(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            if (!c.mensagem.isEmpty())
                dialogs.expectMessage(c.mensagem);
            ASSERT_TRUE(test::UiDriver::pressButton(d.Titulos->b_add_vencimento));
            // Titles are separated by one space, so their number is the spaces plus one:
            // "300.00@2026-12-15 700.00@2027-01-14" has one space and two titles. The empty text
            // needs its own branch, or it would count as one.
            const int linhas = QString::fromUtf8(c.titulos).isEmpty() ? 0 : QString::fromUtf8(c.titulos).count(u' ') + 1;
            // The form's list shows attached advances together with own titles, so the row with an
            // advance of 200 expects 2 + 1 = 3 records. For a refused press it must still show the
            // advance alone, or nothing.
            EXPECT_EQ(d.Q_Titulo_Pagar->recordCount(), linhas + (c.adiantamento >= 0 ? 1 : 0));
        });
        dialogs.verify();
        EXPECT_EQ(titulos(), QString::fromUtf8(c.titulos));
        if (c.erro.isEmpty()) {
            EXPECT_TRUE(m_erros.isEmpty()) << m_erros.join(u'\n').toStdString();
        } else {
            // The database's refusal arrives in the error list and not as a scripted message.
            // Exactly one entry is expected, and only part of its text is compared.
            ASSERT_EQ(m_erros.size(), 1);
            EXPECT_TRUE(m_erros.first().contains(c.erro)) << m_erros.first().toStdString();
        }
        // The list belongs to the fixture and lives through the whole loop, so an error left in it
        // would be counted against the next row.
        m_erros.clear();
    }
}

// Each withheld tax that makes titles without a set-up for the company is
// named on a line of its own, and nothing is made.
TEST_F(TitulosNotaEntradaTest, UnconfiguredWithheldTaxesAreListedAndStopTheTitles)
{
    nota(1000);
    // Both taxes are flagged to make titles of their own, unlike 13201, which the plan cases use,
    // and no set-up for company 301 is written for them. Two are needed to show that the message
    // gathers them all before it stops.
    retido(13202, 15);
    retido(13203, 10);
    test::ScriptedDialogs dialogs;
    abre(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        dialogs.expectMessage(u"Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo"
                              " Imposto!\r\nTipo Imposto: \r\n13202-IRRF\r\n13203-CSLL RETIDA"_s);
        ASSERT_TRUE(test::UiDriver::pressButton(d.Titulos->b_add_vencimento));
    });
    dialogs.verify();
    EXPECT_EQ(titulos(), QString());
}

// Deleting: an advance asks before it is unlinked, a contract title is
// unlinked at once, an own title is deleted after the question, the plan
// removes all its titles unless one of them is settled.
TEST_F(TitulosNotaEntradaTest, EachTitleIsDeletedOrUnlinkedByItsKind)
{
    // Title 13280 is the one each row varies; 13281 is always an open own title of 900. The two
    // lists of keys tell unlinking from deletion: an unlinked title leaves restam but stays in
    // existem, a deleted one leaves both. A settled advance does not hold back the plan's
    // deletion, as the fourth row shows, while a settled own title stops it and both titles stay.
    struct Caso {
        const char* nome;
        int regra; // 0: no carrier plan
        const char* origem;
        bool liquidado;
        QStringList mensagens;
        const char* restam;  // the invoice's titles left, by key
        const char* existem; // the supplier's titles left, by key
        QString erro;
    } casos[] = {
        {"an advance, asked", 0, "A", true, {u"Deseja DESVINCULAR o título de adiantamento da Nota?"_s}, "13281", "13280 13281", {}},
        {"a contract title", 0, "T", false, {}, "13281", "13280 13281", {}},
        {"an own title, asked", 0, "M", false, {u"Deseja excluir registro?"_s}, "13281", "13281", {}},
        {"the plan's titles", 13201, "A", true, {}, "", "13280", {}},
        {"the plan with a settled title", 13201, "M", true, {}, "13280 13281", "13280 13281",
         u"Existem títulos pagos desta nota!"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        // Only the rows without a plan need an update, since clearing has just put plan 13201
        // back.
        if (c.regra == 0)
            exec(u"UPDATE korva_ven.transportadora SET id_transp_parametros_regras = NULL"_s);
        nota(1000);
        // Own titles pass -1 and get no link row; advances and contract titles are linked for
        // their full 100.
        titulo(13280, c.origem, 100, c.liquidado, QLatin1String(c.origem) == u"M"_s ? -1 : 100);
        titulo(13281, "M", 900, false);
        // Both titles are written as due on 20 December. Moving 13280 to the first of the month
        // gives the due-date order one possible result, with 13280 on top.
        exec(u"UPDATE korva_fin.titulo_pagar SET data_vencimento = DATE '2026-12-01' WHERE sequencial_titulo_pagar = 13280"_s);
        test::ScriptedDialogs dialogs;
        abre(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            ASSERT_EQ(d.Q_Titulo_Pagar->recordCount(), 2);
            // The delete button works on the current record when there is no plan, so the cursor
            // is put on 13280 and its key checked before the press.
            d.Q_Titulo_Pagar->first();
            EXPECT_EQ(d.Q_Titulo_Pagar->fieldByName(u"SEQUENCIAL_TITULO_PAGAR"_s).asInteger(), 13280);
            // Only advances and own titles without a plan raise a question. For the other rows the
            // loop queues nothing, so they run with no dialog expected.
            for (const QString& m : c.mensagens)
                dialogs.expectMessage(m, ui::Yes);
            ASSERT_TRUE(test::UiDriver::pressButton(d.Titulos->b_exclui_vencimento));
            // One title left keeps the button; none leaves it off.
            EXPECT_EQ(d.Titulos->b_exclui_vencimento->isEnabled(), !d.Q_Titulo_Pagar->isEmpty());
        });
        dialogs.verify();
        // A title counts as the invoice's if either its own invoice number or a link row says so.
        // Unlinking therefore has to clear both, or the key would still be listed here.
        EXPECT_EQ(scalar(u"SELECT string_agg(t.sequencial_titulo_pagar::text, ' ' ORDER BY t.sequencial_titulo_pagar)"
                         " FROM korva_fin.titulo_pagar t WHERE t.sequencial_nota_entrada = 13201 OR EXISTS (SELECT 1"
                         " FROM korva_mat.vencimentos_nota v WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar"
                         " AND v.sequencial_nota_entrada = 13201)"_s),
                  QString::fromUtf8(c.restam));
        EXPECT_EQ(scalar(u"SELECT string_agg(sequencial_titulo_pagar::text, ' ' ORDER BY sequencial_titulo_pagar)"
                         " FROM korva_fin.titulo_pagar WHERE codigo_fornecedor = 3001"_s),
                  QString::fromUtf8(c.existem));
        if (c.erro.isEmpty()) {
            EXPECT_TRUE(m_erros.isEmpty()) << m_erros.join(u'\n').toStdString();
        } else {
            ASSERT_EQ(m_erros.size(), 1);
            EXPECT_TRUE(m_erros.first().contains(c.erro)) << m_erros.first().toStdString();
        }
        m_erros.clear();
    }
}

// Without a carrier plan "Título a Pagar" opens on a new title of the
// invoice: its number, value and due date (the company's minimum term);
// closed without saving, it leaves nothing.
TEST_F(TitulosNotaEntradaTest, WithoutAPlanTheTitleScreenOpensPreFilled)
{
    // The plan is removed from every carrier, which sends the add button to the title screen. The
    // minimum term of 10 days moves the due date from the entry on 15 December to 25 December.
    exec(u"UPDATE korva_ven.transportadora SET id_transp_parametros_regras = NULL;"
         "INSERT INTO korva_fin.parametros (codigo_empresa, dias_minimo_vencimento) VALUES (301, 10)"
         " ON CONFLICT (codigo_empresa) DO UPDATE SET dias_minimo_vencimento = 10"_s);
    nota(1000);
    retido(13201, 50);
    test::ScriptedDialogs dialogs;
    abre(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        naTelaTitulo(dialogs, [&](TF_Titulo_Pagar_Detalhe& t) {
            // The values are read from the dataset of the global F_Titulo_Pagar form, which holds
            // the row that the detail screen is showing.
            db::Query& q = *F_Titulo_Pagar->Q_TituloPagar;
            EXPECT_EQ(q.fieldByName(u"NUMERO_TITULO"_s).asString(), u"13201"_s);
            // The withheld 50 is taken off here as it is under a plan: 1000 - 50 = 950.
            EXPECT_DOUBLE_EQ(q.fieldByName(u"VALOR"_s).asFloat(), 950);
            EXPECT_EQ(q.fieldByName(u"DATA_VENCIMENTO"_s).asDateTime().date(), QDate(2026, 12, 25));
            EXPECT_EQ(q.fieldByName(u"CODIGO_FORNECEDOR"_s).asInteger(), 3001);
            EXPECT_FALSE(t.B_Novo->isVisible());
            EXPECT_FALSE(t.RG_Origem->isEnabled());
            // Queued inside the handler, just before the exit button that raises it. The
            // pre-filled row counts as changed although nothing was typed, and answering No
            // discards it.
            dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
            EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
        });
        ASSERT_TRUE(test::UiDriver::pressButton(d.Titulos->b_add_vencimento));
        EXPECT_EQ(d.flag, u"Adiciona"_s);
        EXPECT_TRUE(d.Q_Titulo_Pagar->isEmpty());
    });
    dialogs.verify();
    EXPECT_EQ(titulos(), QString());
}

// An invoice whose category asks no titles never offers them; an expense
// contract's titles are only changed.
TEST_F(TitulosNotaEntradaTest, TheCategoryDecidesWhichTitleButtonsWork)
{
    // The colunas text is an SQL assignment placed straight into the UPDATE, so a row can switch
    // either category flag. The three booleans are the expected states of the add, change and
    // delete buttons.
    struct Caso {
        const char* nome;
        const char* colunas;
        bool adiciona, modifica, exclui;
    } casos[] = {
        {"titles not asked", "obrigatorio_titulo_pagar = 2", false, false, false},
        {"an expense contract", "contrato_despesa = 1", false, true, false},
        {"a plain category", "obrigatorio_titulo_pagar = 0", true, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        // The first statement resets the flags of all categories, because clearing does not touch
        // them and the previous row's setting would remain. The second then changes only the
        // category this invoice uses.
        exec(QStringLiteral("UPDATE korva_mat.categoria_nota_entrada SET obrigatorio_titulo_pagar = 0, contrato_despesa = 0;"
                            "UPDATE korva_mat.categoria_nota_entrada SET %1 WHERE sequencial_categoria = 13201")
                 .arg(QLatin1String(c.colunas)));
        nota(1000);
        // The open title gives the change and delete buttons something to act on. With an empty
        // list delete would be off whatever the category, and the plain row could not pass.
        titulo(13281, "M", 900, false);
        test::ScriptedDialogs dialogs;
        abre(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            EXPECT_EQ(d.Titulos->b_add_vencimento->isEnabled(), c.adiciona);
            EXPECT_EQ(d.Titulos->b_modifica_vencimento->isEnabled(), c.modifica);
            EXPECT_EQ(d.Titulos->b_exclui_vencimento->isEnabled(), c.exclui);
        });
        dialogs.verify();
    }
    // The categories outlive the test, so the last row's flags are put back for whatever runs
    // next.
    exec(u"UPDATE korva_mat.categoria_nota_entrada SET obrigatorio_titulo_pagar = 0, contrato_despesa = 0"_s);
}

// The supplier's advances are offered first: chosen together, the settled
// one is attached at its open amount, the unsettled one stops with its
// message; the title screen then opens on what is left.
TEST_F(TitulosNotaEntradaTest, SettledAdvancesAreAttachedOneByOneBeforeTheTitle)
{
    exec(u"UPDATE korva_ven.transportadora SET id_transp_parametros_regras = NULL"_s);
    nota(1000);
    // Neither advance is given a link amount, so both carry no invoice number and can be offered.
    // They differ in being settled or not, which decides whether they can be attached.
    titulo(13291, "A", 200, true);
    titulo(13292, "A", 150, false);
    exec(u"UPDATE korva_fin.titulo_pagar SET data_emissao = DATE '2026-11-30' WHERE sequencial_titulo_pagar = 13291"_s);
    test::ScriptedDialogs dialogs;
    abre(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // All four dialogs are queued before the add button is pressed: the advances' screen, the
        // message about the unsettled one, the title screen, and its question on leaving. The
        // message comes up while the first screen is still open, during the press on SpeedButton1.
        dialogs.expectModal([&](QWidget* w) {
            auto* a = qobject_cast<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento*>(w);
            EXPECT_TRUE(a);
            if (!a)
                return 0;
            EXPECT_EQ(a->windowTitle(), u"Titulo Adiantamento"_s);
            db::Query& q = *a->Q_Titulo_Adiantamento;
            EXPECT_EQ(q.recordCount(), 2);
            ui::DBGrid* g = a->DBGrid1;
            for (int i = 0; i < q.recordCount(); ++i) {
                const QModelIndex c = g->model()->index(i, 2);
                // Holding Ctrl adds each row to the selection; a plain click would leave only the
                // last one chosen.
                test::UiDriver::clickAt(g->viewport(), g->visualRect(c).center(), Qt::ControlModifier);
            }
            EXPECT_EQ(g->selectedCount(), 2);
            EXPECT_TRUE(test::UiDriver::pressButton(a->SpeedButton1));
            // The settled advance leaves the list once it is attached and the unsettled one stays,
            // which shows that the refusal did not undo the attachment made in the same press.
            EXPECT_EQ(q.recordCount(), 1);
            EXPECT_TRUE(test::UiDriver::pressButton(a->B_Sair));
            return 0;
        });
        dialogs.expectMessage(u"O adiantamento não está liquidado! Efetue a liquidação deste título (T-13292) para"
                              " poder inclui-lo nos Vencimentos desta Nota!"_s);
        dialogs.expectModal([&](QWidget* w) {
            auto* t = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            EXPECT_TRUE(t);
            if (!t)
                return 0;
            // What remains after the attached advance: 1000 - 200 = 800.
            EXPECT_DOUBLE_EQ(F_Titulo_Pagar->Q_TituloPagar->fieldByName(u"VALOR"_s).asFloat(), 800);
            EXPECT_TRUE(test::UiDriver::pressButton(t->B_Sair));
            return 0;
        });
        dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
        ASSERT_TRUE(test::UiDriver::pressButton(d.Titulos->b_add_vencimento));
        // Only the advance is listed. Declining to save the title drops the new row but keeps the
        // attachment made before it.
        EXPECT_EQ(d.Q_Titulo_Pagar->recordCount(), 1);
    });
    dialogs.verify();
    // Joins the link row to its title, so one text shows the key, the amount used and the invoice
    // number now written on the title itself.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat(v.sequencial_titulo_pagar, ':', v.valor_pago, ':', t.sequencial_nota_entrada),"
                     " ' ') FROM korva_mat.vencimentos_nota v JOIN korva_fin.titulo_pagar t"
                     " ON t.sequencial_titulo_pagar = v.sequencial_titulo_pagar WHERE v.sequencial_nota_entrada = 13201"_s),
              u"13291:200.00:13201"_s);
    // The unsettled advance must still have no invoice number, which nvl turns into 0 for the
    // comparison.
    EXPECT_EQ(scalar(u"SELECT nvl(sequencial_nota_entrada, 0) FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 13292"_s),
              u"0"_s);
}

// Where the installation asks it, the title is stored before its detail
// opens, which works on the stored row; its cost row takes the company's
// cost object and a linked order's account, the order's share (by its index
// at the emission) of the title's value. Declining changes keeps it.
TEST_F(TitulosNotaEntradaTest, ATitleStoredAsItIsMadeTakesItsCostRowFromTheOrder)
{
    // The minimum term is set to 0 so that the title falls due on the entry date, 15 December,
    // whatever value an earlier test left. Index 13201 is worth 2 on 6 December, the invoice's
    // issue date, and that is the rate the second case depends on.
    exec(u"INSERT INTO korva_fin.parametros (codigo_empresa, dias_minimo_vencimento) VALUES (301, 0)"
         " ON CONFLICT (codigo_empresa) DO UPDATE SET dias_minimo_vencimento = 0;"
         "INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (13201, 'Compras')"
         " ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES (13202, 'Insumos')"
         " ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (13201, 'Dólar') ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (13201, DATE '2026-12-06', 2)"
         " ON CONFLICT DO NOTHING"_s);
    // These settings are shared by the whole installation and are not reset by limpa, so they are
    // undone here even if a failed ASSERT leaves the test early. The guard needs its name: an
    // unnamed one would run its clean-up at once.
    const auto volta = qScopeGuard([this] {
        exec(u"UPDATE korva.config_korva SET insere_titulo_automatico_nf = 0, data_sistema_custo_ne = NULL;"
             "UPDATE korva_fis.empresa SET codigo_objeto_custo = NULL WHERE codigo_empresa = 301;"
             "DELETE FROM korva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = 13201;"
             "DELETE FROM korva_mat.ordem_compra WHERE ano_ordem_compra = 2026 AND numero_ordem_compra IN (13201, 13202)"_s);
    });
    // Each row after the second changes one condition of the first. A cost system starting on 15
    // December, the entry date itself, still produces the cost row, and one starting on the 16th
    // does not. The order of 800 gives 800.00 at index 1 and 800 x 2 = 1600.00 at index 13201.
    struct Caso {
        const char* nome;
        int insere;             // insere_titulo_automatico_nf
        const char* desde;      // the cost system's start
        const char* objeto;     // the company's cost object
        const char* indice;     // the account's order index
        const char* custo;      // object:account:value of the stored cost rows
    } casos[] = {
        {"the order's share at index 1", 1, "2026-12-01", "13201", "1", "13201:13202:800.00"},
        {"the order's index on the emission", 1, "2026-12-15", "13201", "13201", "13201:13202:1600.00"},
        {"a company without cost object", 1, "2026-12-01", "NULL", "1", ""},
        {"the cost system starting later", 1, "2026-12-16", "13201", "1", ""},
        {"not stored at once", 0, "2026-12-01", "13201", "1", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        // Deliveries are deleted before the orders they point to, and the orders before they are
        // inserted again below. The cost object is placed without quotes, so the text NULL becomes
        // a real SQL NULL.
        exec(QStringLiteral("DELETE FROM korva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = 13201;"
                            "DELETE FROM korva_mat.ordem_compra WHERE ano_ordem_compra = 2026"
                            " AND numero_ordem_compra IN (13201, 13202);"
                            "UPDATE korva_ven.transportadora SET id_transp_parametros_regras = NULL;"
                            "UPDATE korva.config_korva SET insere_titulo_automatico_nf = %1,"
                            " data_sistema_custo_ne = DATE '%2';"
                            "UPDATE korva_fis.empresa SET codigo_objeto_custo = %3 WHERE codigo_empresa = 301")
                 .arg(c.insere)
                 .arg(QLatin1String(c.desde), QLatin1String(c.objeto)));
        nota(1000);
        // Two linked orders; only the second has an account.
        exec(QStringLiteral("INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem,"
                            " codigo_empresa, codigo_fornecedor, codigo_empenho, codigo_indice, valor_total) VALUES"
                            " (2026, 13201, 'OC-13201', 301, 3001, NULL, 1, 200),"
                            " (2026, 13202, 'OC-13202', 301, 3001, 13202, %1, 800);"
                            "INSERT INTO korva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra,"
                            " numero_ordem_compra) VALUES (13201, 2026, 13201), (13201, 2026, 13202)")
                 .arg(QLatin1String(c.indice)));
        // Goes through the title's invoice number, since the key of a title made by the form is
        // not known beforehand. The inner join gives no text when no title is stored.
        const QString custos = u"SELECT string_agg(concat(c.codigo_objeto_custo, ':', c.codigo_empenho, ':',"
                               " round(c.valor, 2)), ' ' ORDER BY c.id_custo_titulo_pagar) FROM korva_fin.custo_titulo_pagar c"
                               " JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = c.sequencial_titulo_pagar"
                               " WHERE t.sequencial_nota_entrada = 13201"_s;
        test::ScriptedDialogs dialogs;
        abre(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            naTelaTitulo(dialogs, [&](TF_Titulo_Pagar_Detalhe& t) {
                db::Query& q = *F_Titulo_Pagar->Q_TituloPagar;
                // Stored, or a new row the detail is still to save.
                EXPECT_EQ(titulos(), c.insere == 1 ? u"1000.00@2026-12-15"_s : QString());
                // A title stored beforehand is opened for editing, and otherwise the detail holds
                // a row not yet inserted. The stored text read just above confirms it from the
                // database side.
                EXPECT_EQ(q.state(), c.insere == 1 ? db::DatasetState::Edit : db::DatasetState::Insert);
                EXPECT_EQ(q.recordCount(), 1);
                // Read while the detail is still open, so the cost row has to be written together
                // with the title and not when the screen closes.
                EXPECT_EQ(scalar(custos), QString::fromUtf8(c.custo));
                // Only the unsaved row raises the question. A stored title that nobody has changed
                // closes without one, so a message queued for it would never be used.
                if (c.insere != 1)
                    dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
                EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
            });
            ASSERT_TRUE(test::UiDriver::pressButton(d.Titulos->b_add_vencimento));
            EXPECT_EQ(d.Q_Titulo_Pagar->recordCount(), c.insere == 1 ? 1 : 0);
        });
        dialogs.verify();
        // Repeated after both screens have closed: leaving the detail must neither remove the
        // stored title and its cost row nor add a second one, and a declined new title must leave
        // no trace.
        EXPECT_EQ(titulos(), c.insere == 1 ? u"1000.00@2026-12-15"_s : QString());
        EXPECT_EQ(scalar(custos), QString::fromUtf8(c.custo));
        EXPECT_TRUE(m_erros.isEmpty()) << m_erros.join(u'\n').toStdString();
        m_erros.clear();
    }
}

} // namespace
} // namespace korva::detalhe_entrada
