#include "TravaNumeracao.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/Excecao.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "db/Dataset.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/CadastroNota.h"
#include "print/PreviewWindow.h"
#include "print/RecordingSink.h"
#include "print/SetupDialog.h"
#include "print/TRDprint.h"
#include "print/Transcript.h"
#include "support/Faturamento.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <map>
#include <memory>
#include <thread>
#include <tuple>

using namespace korva;
using namespace korva::test;
using print::RecordingSink;

namespace {

const QString kCaxeru = QStringLiteral("ex_impressao_nota_saida_quenvar_caxeru");
const QString kSuvedo = QStringLiteral("ex_impressao_nota_saida_quenvar_suvedo");
const QString kQuenvar = QStringLiteral("ex_impressao_nota_saida_quenvar");

// Answers the text printer's set-up dialog, with the preview on or off.
std::function<int(QWidget*)> RespondeSetup(bool preview = false)
{
    return [preview](QWidget* w) {
        auto* d = qobject_cast<print::SetupDialog*>(w);
        if (!d) {
            ADD_FAILURE() << "expected the setup dialog";
            return int(QDialog::Rejected);
        }
        d->findChild<QCheckBox*>(QStringLiteral("preview"))->setChecked(preview);
        return int(QDialog::Accepted);
    };
}

// Tries the numbering lock from another connection without waiting.
using korva::test::TravaLivre;

// Companies 4 (Caxeru), 5 (Suvedo) and 7 (other Quenvar plants), each with
// its sequence row at 699; one load list 100 whose invoices the tests make:
// a customer in SP, products 101 to 118 of one ICMS group at 10,00 a kilo,
// each with a reference price of 12,00 in table 5, the first nine of them in
// a fiscal classification of their own.
class QuenvarBase : public LayoutNotaSaidaTest {
protected:
    void SetUp() override
    {
        LayoutNotaSaidaTest::SetUp();
        exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(%1)").arg(empresa));
        exec(QStringLiteral("DELETE FROM korva.config_korva"));
        exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria, controla_formulario, tabela_pauta) "
                            "VALUES (1, 0, 5)"));
        cria();
        criaLista(empresa, romaneio);
    }

    void cria()
    {
        linha("korva_fis.pais", {{"id_pais", 1}, {"codigo_pais", "1058"}, {"nome", "Brasil"}});
        test::asData(session(), [&] {
            session().exec(QStringLiteral("INSERT INTO korva_rh.funcionario (username, codigo_funcionario, nome) "
                                          "VALUES (upper(session_user), 1, 'FATURISTA'), "
                                          "('MOTORISTA', 900, 'JOAO DAS NEVES MOTORISTA')"));
        });
        const struct {
            int codigo;
            const char* razao;
        } empresas[] = {{4, "QUENVAR CAXERU LTDA"}, {5, "QUENVAR SUVEDO LTDA"}, {7, "QUENVAR ALIMENTOS LTDA"}};
        for (const auto& e : empresas) {
            linha("korva_fis.empresa", {{"codigo_empresa", e.codigo},
                                        {"razao_social", e.razao},
                                        {"ramo_atividade", "FRIG"},
                                        {"sif", "1234"},
                                        {"id_pais", 1}});
            linha("korva_ven.parametros",
                  {{"codigo_empresa", e.codigo}, {"imprime_frete_nota", 1}, {"percentual_base", 0}});
            linha("korva_mat.nota_saida_sequencia", {{"codigo_empresa", e.codigo}, {"sequencia_nota", 699}});
        }
        CadastraProdutosELista(session(), empresa, romaneio, 9, 18);
    }

    // Invoice chave of company emp: number numero, order chave - 300, the
    // given number of items (products 101 on, 2 pieces of 25 kg each) and
    // titles ("<order>-k", 100,00 each due a month apart).
    void nota(double chave, int numero, int itens, int titulos, int emp = 0, const QVariant& valor = 500)
    {
        NotaLayout n;
        n.chave = chave;
        n.numero = numero;
        n.itens = itens;
        n.titulos = titulos;
        n.empresa = emp ? emp : empresa;
        n.romaneio = romaneio;
        n.valor = valor;
        n.marca = QStringLiteral("QV");
        CadastraNotaLayout(session(), n);
    }

    void seleciona(std::initializer_list<double> notas, double atual = 0)
    {
        LimpaClausulaIn(0);
        for (double n : notas)
            InsereClausulaIn(0, n);
        // The list stands on the invoice the user was on.
        db::Query& q = *lista->Q_Nota_Fiscal;
        abre(q, "romaneio", romaneio);
        if (atual > 0)
            q.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), atual);
    }

    QString estado(double chave)
    {
        return scalar(QStringLiteral("SELECT concat(situacao, '/', especie, '/', serie, '/', nota_saida) "
                                     "FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1")
                          .arg(chave));
    }

    QString titulos(double chave)
    {
        return scalar(QStringLiteral("SELECT string_agg(t.numero_titulo, ',' ORDER BY t.sequencial_titulo_receber) "
                                     "FROM korva_fin.titulo_receber t JOIN korva_fin.relacionamento_titulo_receber r "
                                     "ON r.sequencial_titulo_receber = t.sequencial_titulo_receber "
                                     "WHERE r.sequencial_nota_saida = %1")
                          .arg(chave));
    }

    QString sequencia(int emp = 0)
    {
        return scalar(QStringLiteral("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = %1")
                          .arg(emp ? emp : empresa));
    }

    // Texts of job j's page by row and column.
    std::map<std::pair<int, int>, QString> pagina(int j = 0) const
    {
        return j < sink.jobs.size() ? TextosDaPagina(sink.jobs[j].job) : std::map<std::pair<int, int>, QString>{};
    }

    int empresa = 4;
    const double romaneio = 100;
};


// ---- Golden pages ----

class CaxeruGoldenTest : public QuenvarBase {};

TEST_F(CaxeruGoldenTest, SixTitlesNineNcmCodesThirteenReferencePricesAndTheStub)
{
    nota(500, 7, 13, 6);
    ScriptedDialogs dialogs;
    dialogs.expectModal(RespondeSetup());
    seleciona({500}, 500);
    imprime(kCaxeru);
    dialogs.verify();
    ASSERT_EQ(sink.jobs.size(), 1);
    expectGoldenIn(test::goldenDir(QStringLiteral("layouts")), QStringLiteral("quenvar_caxeru.txt"),
                   sink.transcript().toUtf8());
    EXPECT_EQ(estado(500), "I/NFF/U/700");
    EXPECT_EQ(titulos(500), "700-1,700-2,700-3,700-4,700-5,700-6");
    EXPECT_EQ(sequencia(), "700");
    EXPECT_FALSE(session().inTransaction());
}

class SuvedoGoldenTest : public QuenvarBase {
protected:
    void SetUp() override
    {
        empresa = 5;
        QuenvarBase::SetUp();
    }
};

TEST_F(SuvedoGoldenTest, FourOfFiveTitlesAndADiscountTotalBelowTheProducts)
{
    nota(500, 7, 3, 5);
    linha("korva_mat.nota_saida_desconto", {{"id_nota_saida_desconto", 1}, {"sequencial_nota_saida", 500},
                                            {"tipo", "PR"}, {"percentual", 2.5}, {"valor", 37.5}});
    ScriptedDialogs dialogs;
    dialogs.expectModal(RespondeSetup());
    seleciona({500}, 500);
    imprime(kSuvedo);
    dialogs.verify();
    ASSERT_EQ(sink.jobs.size(), 1);
    expectGoldenIn(test::goldenDir(QStringLiteral("layouts")), QStringLiteral("quenvar_suvedo.txt"),
                   sink.transcript().toUtf8());
    const auto t = pagina();
    EXPECT_EQ(t.at({21, 118}), "    250,00");
    EXPECT_EQ(t.at({24, 122}), "     37,50");
    EXPECT_EQ(estado(500), "I/NFF/U/700");
}

class QuenvarGoldenTest : public QuenvarBase {
protected:
    void SetUp() override
    {
        empresa = 7;
        QuenvarBase::SetUp();
    }
};

TEST_F(QuenvarGoldenTest, AmountInWordsMovesTheTitlesDown)
{
    // Words of 80 or less, of more than 80, of more than 160 characters.
    nota(500, 7, 2, 6, 0, 500);
    nota(501, 8, 2, 2, 0, 1234567.89);
    nota(502, 9, 2, 2, 0, 987654321987.65);
    ScriptedDialogs dialogs;
    dialogs.expectModal(RespondeSetup()).expectModal(RespondeSetup()).expectModal(RespondeSetup());
    seleciona({500, 501, 502}, 500);
    imprime(kQuenvar);
    dialogs.verify();
    ASSERT_EQ(sink.jobs.size(), 3);
    expectGoldenIn(test::goldenDir(QStringLiteral("layouts")), QStringLiteral("quenvar.txt"),
                   sink.transcript().toUtf8());
    struct Caso {
        int job, primeiraLinha;
    } casos[] = {{0, 25}, {1, 26}, {2, 27}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.job);
        const auto t = pagina(c.job);
        EXPECT_EQ(t.count({c.primeiraLinha, 101}), 1u);
        EXPECT_EQ(t.count({c.primeiraLinha - 1, 101}), 0u);
    }
    // Five of six titles, one a row.
    EXPECT_EQ(pagina(0).count({29, 101}), 1u);
    EXPECT_EQ(pagina(0).count({30, 101}), 0u);
    EXPECT_EQ(lista->extenso.left(20), "NOVECENTOS E OITENTA");
    EXPECT_EQ(estado(502), "I/NFF/U/702");
}

// ---- The line limit, on the three forms ----

// Says while the limit's message is up whether another connection takes the lock at once.
using korva::test::DialogosComSonda;

class LimiteLinhasTest : public QuenvarBase {};

TEST_F(LimiteLinhasTest, TwentyLinesPrintTwentyOneStopTheRunAfterTheEarlierInvoice)
{
    const QString duzentos = QString(200, u'x');
    const QString trezentos = QString(300, u'y');
    struct Caso {
        const char* caso;
        const QString& exportacao;
        int empresa;
        int itens;
        QString observacaoRegra, corpo;
        bool imprime;
    } casos[] = {
        {"Caxeru, 18 items and 2 slices", kCaxeru, 4, 18, duzentos, {}, true},
        {"Caxeru, 18 items and 3 slices", kCaxeru, 4, 18, trezentos, {}, false},
        {"Caxeru, 18 products and a three-line body", kCaxeru, 4, 18, {}, "UM\r\nDOIS\r\nTRES", false},
        {"Suvedo, 18 items and 2 slices", kSuvedo, 5, 18, duzentos, {}, true},
        {"Suvedo, 18 items and 3 slices", kSuvedo, 5, 18, trezentos, {}, false},
        {"Suvedo, 18 products and a three-line body", kSuvedo, 5, 18, {}, "UM\r\nDOIS\r\nTRES", false},
        {"Quenvar, 18 items and 2 slices", kQuenvar, 7, 18, duzentos, {}, true},
        {"Quenvar, 18 items and 3 slices", kQuenvar, 7, 18, trezentos, {}, false},
        {"Quenvar, 18 products and a three-line body", kQuenvar, 7, 18, {}, "UM\r\nDOIS\r\nTRES", false},
    };
    auto outra = database().connect2();
    double chave = 500;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const double anterior = chave++, longa = chave++;
        nota(anterior, int(anterior), 1, 1, c.empresa);
        nota(longa, int(longa), c.itens, 2, c.empresa);
        db::Params p;
        p.add(QStringLiteral("o")).setAsString(c.observacaoRegra);
        p.add(QStringLiteral("c")).setAsString(c.corpo);
        p.add(QStringLiteral("n")).setAsFloat(longa);
        test::asData(session(), [&] {
            session().exec(QStringLiteral("UPDATE korva_ven.item_grupo_icms SET observacao = NULLIF(:o, '')"), p);
            session().exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = NULLIF(:c, '') "
                                          "WHERE sequencial_nota_saida = :n"),
                           p);
        });
        const QString titulosAntes = titulos(longa);
        const QString sequenciaAntes = sequencia(c.empresa);
        sink.jobs.clear();
        DialogosComSonda dialogs;
        bool livre = false;
        dialogs.sonda = [&] { livre = TravaLivre(outra.get()); };
        dialogs.expectModal(RespondeSetup()).expectModal(RespondeSetup());
        if (!c.imprime)
            dialogs.expectMessage(QStringLiteral("A nota possui mais itens que o permitido!"), ui::Ok,
                                  ui::MsgType::Information);
        seleciona({anterior, longa}, anterior);
        bool cancelado = false;
        try {
            imprime(c.exportacao);
        } catch (const ui::SilentAbort&) {
            cancelado = true;
        }
        dialogs.verify();
        // Quenvar on its own company prints here; the silent cancel is the limit's.
        EXPECT_EQ(cancelado, !c.imprime);
        EXPECT_EQ(sink.jobs.size(), 2);
        EXPECT_EQ(estado(anterior).left(1), "I");
        if (c.imprime) {
            EXPECT_EQ(estado(longa).left(1), "I");
        } else {
            EXPECT_TRUE(livre);
            EXPECT_EQ(estado(longa), QStringLiteral("G/NF/2/%1").arg(longa));
            EXPECT_EQ(titulos(longa), titulosAntes);
            EXPECT_EQ(sequencia(c.empresa), QString::number(sequenciaAntes.toInt() + 1));
        }
        EXPECT_FALSE(session().inTransaction());
    }
}


// ---- Numbering, preview and reprint ----

class NumeracaoTest : public QuenvarBase {
protected:
    void SetUp() override
    {
        QuenvarBase::SetUp();
        nota(500, 7, 1, 2);
        nota(501, 8, 1, 2);
        nota(502, 9, 1, 2);
        // The numbers on the titles while each invoice's fatura block is placed.
        lista->Q_Fatura->afterOpen = [this](db::Dataset& q) {
            QStringList v;
            for (q.first(); !q.eof(); q.next())
                v << q.fieldByName(QStringLiteral("numero_titulo")).asString();
            q.first();
            naFatura << v.join(u',');
        };
    }
    QStringList naFatura;
};

TEST_F(NumeracaoTest, SequenceFormNumbersPreviewAndReprint)
{
    struct Caso {
        const char* caso;
        std::function<void()> prepara;
        bool preview;
        QStringList estados;
        QString sequencia;
        QStringList fatura;
        double proximo; // numero_nota_inicial after the run
    } casos[] = {
        {"database numbering from 700", [] {}, false, {"I/NFF/U/700", "I/NFF/U/701", "I/NFF/U/702"}, "702",
         {"700-1,700-2", "701-1,701-2", "702-1,702-2"}, 702},
        {"form numbering from 500",
         [this] {
             lista->controla_formulario = 1;
             lista->numero_nota_inicial = 500;
         },
         false, {"I/NFF/U/500", "I/NFF/U/501", "I/NFF/U/502"}, "502", {"500-1,500-2", "501-1,501-2", "502-1,502-2"}, 503},
        {"preview: one number, nothing kept", [] {}, true, {"G/NF/2/7", "G/NF/2/8", "G/NF/2/9"}, "699",
         {"700-1,700-2", "700-1,700-2", "700-1,700-2"}, 700},
        {"a reprint between two new invoices",
         [this] {
             exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 501"));
         },
         false, {"I/NFF/U/700", "I/NF/2/8", "I/NFF/U/701"}, "701", {"700-1,700-2", "201-1,201-2", "701-1,701-2"},
         701},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        c.prepara();
        sink.jobs.clear();
        naFatura.clear();
        ScriptedDialogs dialogs;
        QList<bool> botaoAtivo;
        for (int k = 0; k < 3; ++k) {
            dialogs.expectModal(RespondeSetup(c.preview));
            if (c.preview)
                dialogs.expectModal([&](QWidget* w) {
                    auto* p = qobject_cast<print::PreviewWindow*>(w);
                    botaoAtivo << (p && p->printButton()->isEnabled());
                    return int(QDialog::Accepted);
                });
        }
        seleciona({500, 501, 502}, 500);
        imprime(kCaxeru);
        dialogs.verify();
        EXPECT_EQ((QStringList{estado(500), estado(501), estado(502)}), c.estados);
        EXPECT_EQ(sequencia(), c.sequencia);
        EXPECT_EQ(naFatura, c.fatura);
        EXPECT_EQ(lista->numero_nota_inicial, c.proximo);
        EXPECT_EQ(botaoAtivo, c.preview ? (QList<bool>{false, false, false}) : QList<bool>{});
        EXPECT_EQ(sink.jobs.size(), c.preview ? 0 : 3);
        if (c.preview)
            EXPECT_EQ((QStringList{titulos(500), titulos(501), titulos(502)}),
                      (QStringList{"200-1,200-2", "201-1,201-2", "202-1,202-2"}));
        EXPECT_FALSE(session().inTransaction());
        // Back to three new invoices, numbered by the sequence from 700.
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'G', especie = 'NF', serie = '2', "
                            "nota_saida = sequencial_nota_saida - 493"));
        exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET numero_titulo = concat("
                            "trunc(sequencial_titulo_receber / 10) - 300, '-', mod(sequencial_titulo_receber, 10))"));
        exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 699"));
        lista->controla_formulario = 0;
    }

    // A company without a sequence row: the message, nothing marked.
    exec(QStringLiteral("DELETE FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 4"));
    ScriptedDialogs dialogs;
    dialogs.expectModal(RespondeSetup());
    seleciona({500}, 500);
    try {
        imprime(kCaxeru);
        ADD_FAILURE() << "printed without a sequence";
    } catch (const korva::Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("A empresa 4 não tem sequência de notas fiscais")));
    }
    dialogs.verify();
    EXPECT_EQ(estado(500), "G/NF/2/7");
    EXPECT_EQ(titulos(500), "200-1,200-2");
    EXPECT_FALSE(session().inTransaction());
}

// A refused set-up sends nothing: that invoice is neither numbered nor
// marked, and the next one takes the number.
class SetupRecusadoTest : public QuenvarBase {};

TEST_F(SetupRecusadoTest, ARefusedSetupSkipsItsInvoice)
{
    nota(500, 7, 1, 2);
    nota(501, 8, 1, 2);
    ScriptedDialogs dialogs;
    dialogs.expectModal([](QWidget*) { return int(QDialog::Rejected); }).expectModal(RespondeSetup());
    seleciona({500, 501}, 500);
    imprime(kCaxeru);
    dialogs.verify();
    EXPECT_EQ(sink.jobs.size(), 1);
    EXPECT_EQ(estado(500), "G/NF/2/7");
    EXPECT_EQ(titulos(500), "200-1,200-2");
    EXPECT_EQ(estado(501), "I/NFF/U/700");
    EXPECT_EQ(sequencia(), "700");
}

// ---- Two workstations ----

class ConcorrenciaTest : public QuenvarBase {};

TEST_F(ConcorrenciaTest, TwoConnectionsNeverPrintOneNumberAndTheLockHoldsThroughTheFaturaBlock)
{
    nota(500, 7, 1, 2);
    nota(501, 8, 1, 2);
    auto sonda = database().connect2();
    auto outra = database().connect2();
    std::vector<bool> livreNaFatura;
    QString numeroOutra;
    std::thread estacao;
    lista->Q_Fatura->afterOpen = [&](db::Dataset&) {
        livreNaFatura.push_back(TravaLivre(sonda.get()));
        if (estacao.joinable())
            return;
        // The other workstation numbers one invoice of the company meanwhile: it waits for the lock.
        estacao = std::thread([&] {
            PGresult* r = PQexec(outra.get(),
                                 "BEGIN; LOCK TABLE korva_mat.nota_saida_sequencia IN EXCLUSIVE MODE; "
                                 "UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = sequencia_nota + 1 "
                                 "WHERE codigo_empresa = 4 RETURNING sequencia_nota");
            if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1)
                numeroOutra = QString::fromLatin1(PQgetvalue(r, 0, 0));
            PQclear(r);
            PQclear(PQexec(outra.get(), "COMMIT"));
        });
    };
    ScriptedDialogs dialogs;
    dialogs.expectModal(RespondeSetup()).expectModal(RespondeSetup());
    seleciona({500, 501}, 500);
    EXPECT_NO_THROW(imprime(kCaxeru));
    if (estacao.joinable())
        estacao.join();
    dialogs.verify();
    EXPECT_EQ(livreNaFatura, (std::vector<bool>{false, false}));
    const QStringList numeros = {estado(500).section(u'/', 3), estado(501).section(u'/', 3), numeroOutra};
    EXPECT_EQ(QSet<QString>(numeros.begin(), numeros.end()).size(), 3) << numeros.join(u' ').toStdString();
    EXPECT_EQ(sequencia(), "702");
}

// ---- Hand-over by the list's current invoice ----

class RepasseTest : public QuenvarBase {};

TEST_F(RepasseTest, CompaniesFourAndFiveGoToTheirPlantsOthersPrintHere)
{
    nota(500, 7, 1, 1, 4);
    nota(501, 8, 1, 1, 5);
    nota(502, 9, 1, 1, 7);
    struct Caso {
        const char* caso;
        double atual;
        bool listaAberta;
        int linhas; // of the form printed
        bool cancelado;
    } casos[] = {
        {"company 4: Caxeru", 500, true, 96, true},
        {"company 5: Suvedo", 501, true, 96, true},
        {"company 7: its own form", 502, true, 86, false},
        {"no current invoice: its own form", 0, false, 86, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'G'"));
        sink.jobs.clear();
        ScriptedDialogs dialogs;
        dialogs.expectModal(RespondeSetup()).expectModal(RespondeSetup()).expectModal(RespondeSetup());
        seleciona({500, 501, 502}, c.atual);
        if (!c.listaAberta)
            lista->Q_Nota_Fiscal->close();
        bool cancelado = false;
        try {
            imprime(kQuenvar);
        } catch (const ui::SilentAbort&) {
            cancelado = true;
        }
        dialogs.verify();
        EXPECT_EQ(cancelado, c.cancelado);
        ASSERT_EQ(sink.jobs.size(), 3);
        for (const auto& j : sink.jobs)
            EXPECT_EQ(j.job.pages.first().geometry().linhas, c.linhas);
        // Caxeru prints its stub, Suvedo its foot on row 64.
        if (c.atual == 500)
            EXPECT_EQ(pagina(2).count({70, 11}), 1u);
        if (c.atual == 501)
            EXPECT_EQ(pagina(2).count({64, 36}), 1u);
        EXPECT_EQ(estado(502).left(1), "I");
    }
}


// ---- Edge cases on the page ----

class RamosTest : public QuenvarBase {};

TEST_F(RamosTest, SuframaPersonKindsStateParameterStatementAndBillingUnit)
{
    nota(500, 7, 2, 1, 4);
    nota(501, 8, 2, 1, 7);
    const auto sql = [this](const QString& s) { return [this, s] { exec(s); }; };
    const auto validade = [&](const char* data) {
        return sql(QStringLiteral("UPDATE korva_fin.cliente SET data_validade_suframa = '%1'").arg(QLatin1String(data)));
    };
    const QString semSif = QStringLiteral("UPDATE korva_fis.empresa SET sif = NULL");
    const QString comSif = QStringLiteral("UPDATE korva_fis.empresa SET sif = '1234'");
    const auto juntos = [&](std::initializer_list<QString> l) {
        const QStringList todos(l);
        return [this, todos] {
            for (const QString& t : todos)
                exec(t);
        };
    };
    const QString vencida = QStringLiteral("UPDATE korva_fin.cliente SET data_validade_suframa = '2026-03-10'");
    struct Caso {
        const char* caso;
        double nota;
        std::function<void()> aplica, desfaz;
        std::vector<std::tuple<int, int, QString>> esperado; // an empty text: nothing there
    };
    const QString sufLinha = QStringLiteral("CADASTRO SUFRAMA Nº SF998877");
    const std::vector<Caso> casos = {
        {"SUFRAMA expired the day before", 500, [] {}, [] {},
         {{22, 134, "12,0"}, {57, 5, "Produto   Valor Pauta"}, {55, 54, "   5101"}, {56, 5, "Pauta Fiscal:"}, {58, 5, "    101"},
          {58, 14, "       12,00"}, {59, 5, "    102"}, {55, 5, "MERCADORIA PRODUZIDA POR QUENVAR CAXERU LTDA SIF"},
          {56, 5, "Pauta Fiscal:"}}},
        {"SUFRAMA valid", 500, juntos({semSif, QStringLiteral("UPDATE korva_fin.cliente SET data_validade_suframa = '2026-03-12'")}),
         juntos({comSif, vencida}), {{22, 134, ""}, {55, 5, sufLinha}, {55, 54, ""}, {56, 5, ""}}},
        {"SUFRAMA valid on the issue date", 500, juntos({semSif, QStringLiteral("UPDATE korva_fin.cliente SET data_validade_suframa = '2026-03-11'")}),
         juntos({comSif, vencida}), {{22, 134, ""}, {55, 5, sufLinha}}},
        {"the producer statement with the SUFRAMA line", 500, validade("2026-03-11"), sql(vencida),
         {{55, 5, "MERCADORIA PRODUZIDA POR QUENVAR CAXERU LTDA SIF"}, {56, 5, " 1234"}, {57, 5, sufLinha}}},
        {"a foreign customer", 500, sql(QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = 'E'")),
         sql(QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = 'J'")),
         {{11, 92, "00.000.000/0000-00"}, {15, 92, "ISENTO"}}},
        {"a company", 500, [] {}, [] {}, {{11, 92, "12.345.678/0001-95"}, {15, 92, "123456789012"}}},
        {"a person", 500, sql(QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = 'F', cgc = '12345678901'")),
         sql(QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = 'J', cgc = '12345678000195'")),
         {{11, 92, "123.456.789-01"}, {15, 92, "123456789012"}}},
        {"a customer abroad: no summary, no reference prices", 500,
         sql(QStringLiteral("UPDATE korva_fin.cliente SET uf = 'EX'")),
         sql(QStringLiteral("UPDATE korva_fin.cliente SET uf = 'SP'")),
         {{55, 54, ""}, {56, 5, " 1234"}, {57, 5, ""}, {58, 5, ""}}},
        {"a base percentage: no summary", 500,
         [this] {
             exec(QStringLiteral("UPDATE korva_ven.parametros SET percentual_base = 10"));
         },
         sql(QStringLiteral("UPDATE korva_ven.parametros SET percentual_base = 0")),
         {{55, 54, ""}, {56, 5, "Pauta Fiscal:"}}},
        {"a billing unit: the quantity in the weight column", 500,
         sql(QStringLiteral("UPDATE korva_mat.item_saida_produto SET codigo_unidade_medida = 'CX'")),
         sql(QStringLiteral("UPDATE korva_mat.item_saida_produto SET codigo_unidade_medida = NULL")),
         {{22, 68, "    002"}, {22, 91, "    002"}}},
        {"a billing unit on the Quenvar form", 501,
         sql(QStringLiteral("UPDATE korva_mat.item_saida_produto SET codigo_unidade_medida = 'CX'")),
         sql(QStringLiteral("UPDATE korva_mat.item_saida_produto SET codigo_unidade_medida = NULL")),
         {{33, 60, "    002"}, {33, 97, "    002"}, {33, 69, "A"}}},
        {"the weight without a billing unit", 501, [] {}, [] {}, {{33, 60, "    002"}, {33, 97, "  25,00"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        c.aplica();
        sink.jobs.clear();
        ScriptedDialogs dialogs;
        dialogs.expectModal(RespondeSetup());
        seleciona({c.nota}, c.nota);
        imprime(c.nota == 500 ? kCaxeru : kQuenvar);
        dialogs.verify();
        ASSERT_EQ(sink.jobs.size(), 1);
        ConfereTextos(pagina(), c.esperado);
        c.desfaz();
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'G'"));
    }
}

} // namespace
