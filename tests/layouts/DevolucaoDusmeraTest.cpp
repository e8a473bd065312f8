#include "DevolucaoNumerada.h"
#include "core/Excecao.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "layouts/ContextoImpressao.h"
#include "print/PreviewWindow.h"
#include "print/RecordingSink.h"
#include "print/TRDprint.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"

#include <QDialog>
#include <QObject>
#include <QPushButton>
#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::test;

namespace {

const QString kDevDusmera = QStringLiteral("ex_impressao_nota_devolucao_dusmera");
const QString kDevLumoVaskNorte = QStringLiteral("ex_impressao_nota_devolucao_lumovasknorte");

// Returns of customer 500 (entity 7500, its CNPJ written with points) over
// invoice 900, each item weighed; the counter of company 1 at 700. The return
// screen's property, when a test chooses one, is property 40.
class DevolucaoDusmeraTest : public DevolucaoNumeradaTest {
protected:
    void SetUp() override
    {
        DevolucaoNumeradaTest::SetUp();
        linha("korva_ven.entidade", {{"id_entidade", 7500},
                                     {"codigo_entidade", 500},
                                     {"nome", "FRIGORIFICO BOA CARNE"},
                                     {"cpf_cnpj", "11.222.333/0001-81"},
                                     {"uf", "SP"}});
        exec(QStringLiteral("UPDATE korva_fin.cliente SET id_entidade = 7500 WHERE codigo_cliente = 500"));
        linha("korva_coop.propriedade_rural", {{"id_propriedade_rural", 40},
                                               {"inscricao_produtor", "110042491114"},
                                               {"endereco", "ESTRADA DO BARREIRO KM 4"},
                                               {"cidade", "PIRAQUARA"},
                                               {"cep", "13560970"},
                                               {"uf", "SP"}});
        layouts::Contexto() = {};
    }
    void TearDown() override
    {
        layouts::Contexto() = {};
        DevolucaoNumeradaTest::TearDown();
    }

    // A return of simples items, each 2,5 units of 12,340 kg at 10,00; its
    // inbound invoice's tax lines of type 1 and taxation 3 on natures.
    double devolucao(int simples, const char* situacao = "P", const char* entrada = "N",
                     std::initializer_list<int> naturezas = {1202})
    {
        const double id = cadastro.devolucao({simples, 0, situacao, entrada, 1});
        exec(QStringLiteral("UPDATE korva_ven.devolucao_cliente_item SET peso = 12.34 WHERE id_devolucao_cliente_nota = %1")
                 .arg(id));
        int k = 0;
        for (int n : naturezas)
            linha("korva_mat.tributacao_entrada", {{"id_tributacao_entrada", 90000 + id * 10 + ++k},
                                                   {"sequencial_nota_entrada", 300 + id},
                                                   {"codigo_tipo_imposto", 1},
                                                   {"codigo_tipo_tributacao", 3},
                                                   {"codigo_natureza_operacao", n},
                                                   {"base_calculo", 100 * k},
                                                   {"aliquota", 12},
                                                   {"imposto_creditado", 12 * k},
                                                   {"observacoes", QStringLiteral("CREDITO DA NATUREZA %1 CONFORME RICMS").arg(n)}});
        return id;
    }

    // The export as the host's return screen calls it: its print dialog
    // answered, then Dusmera's preview, whose print button sends the form.
    // sonda runs while the preview shows.
    void imprime(const QString& exportacao, bool confirma = true, const std::function<void()>& sonda = {})
    {
        ScriptedDialogs dialogs;
        dialogs.expectPrintSetup(confirma);
        if (confirma && exportacao == kDevDusmera)
            dialogs.expectModal([&](QWidget* w) {
                auto* p = qobject_cast<print::PreviewWindow*>(w);
                EXPECT_NE(p, nullptr) << "expected the preview";
                if (sonda)
                    sonda();
                if (p)
                    p->printButton()->click();
                return int(QDialog::Accepted);
            });
        QObject dono;
        TRDprint rd;
        const auto fim = qScopeGuard([&] { dialogs.verify(); });
        TabelaExportacoes::Procura<RotinaDonoImpressora>(exportacao)(&dono, &rd);
    }
};

class DevDusmeraMapaTest : public DevolucaoDusmeraTest {};
class DevDusmeraNumeroTest : public DevolucaoDusmeraTest {};
class DevDusmeraBordaTest : public DevolucaoDusmeraTest {};
class DevDusmeraFalhaTest : public DevolucaoDusmeraTest {};
class DevDusmeraPreviewTest : public DevolucaoDusmeraTest {};
class DevDusmeraClientesTest : public DevolucaoDusmeraTest {};

// Dusmera: five items (two sold by the kilo, valued by weight), the screen's
// property without district, three natures. LumoVaskNorte: 15 items, the 15th
// on the observation's row, an inbound invoice cancelled.
TEST_F(DevDusmeraMapaTest, TheFormsPrintAsTheirFieldMapsPlaceThem)
{
    struct Caso {
        const char* golden;
        QString exportacao;
        int itens;
        const char* entrada;
        std::initializer_list<int> naturezas;
        bool propriedade;
    } casos[] = {
        {"devolucao_dusmera.txt", kDevDusmera, 5, "N", {1202, 2202, 1411}, true},
        {"devolucao_lumovasknorte_15_itens.txt", kDevLumoVaskNorte, 15, "C", {1202}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        limpa();
        const double id = devolucao(c.itens, "P", c.entrada, c.naturezas);
        exec(QStringLiteral("UPDATE korva_ven.produto SET codigo_unidade_medida = CASE WHEN sequencial_produto %% 3 = 0 "
                            "THEN 'KG' ELSE 'CX' END").replace(QStringLiteral("%%"), QStringLiteral("%")));
        layouts::Contexto().propriedadeRural = c.propriedade ? QVariant(40.0) : QVariant();
        seleciona({id});
        imprime(c.exportacao);
        ASSERT_EQ(sink.jobs.size(), 1);
        expectGoldenIn(goldenDir(QStringLiteral("layouts")), QString::fromLatin1(c.golden), sink.transcript().toUtf8());
    }
}

// The form number and what the run writes, the database read after each.
TEST_F(DevDusmeraNumeroTest, TheConfigurationDecidesWhoseNumberPrints)
{
    struct Caso {
        const char* nome;
        QString exportacao;
        const char* controla; // controla_formulario, SQL
        double contador;
        const char* entrada; // of the inbound invoice
        QString impresso, depois, sequenciaDepois;
    } casos[] = {
        {"counter, whole", kDevDusmera, "0", 999999, "N", "1000000", "I/1000000", "1000000"},
        {"inbound number, written back", kDevDusmera, "1", 700, "N", "5001", "I/5001", "5001"},
        {"inbound number, counter kept", kDevDusmera, "1", 9000, "N", "5001", "I/5001", "9000"},
        {"no value: the inbound number", kDevDusmera, "NULL", 700, "N", "5001", "I/5001", "5001"},
        {"inbound printed", kDevDusmera, "0", 700, "I", "5001", "P/", "700"},
        {"inbound cancelled, written", kDevDusmera, "1", 700, "C", "5001", "I/5001", "5001"},
        {"LumoVaskNorte, inbound cancelled", kDevLumoVaskNorte, "0", 700, "C", "5001", "P/", "700"},
        {"LumoVaskNorte, counter", kDevLumoVaskNorte, "0", 700, "N", "701", "I/701", "701"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        exec(QStringLiteral("UPDATE korva.config_korva SET controla_formulario = %1").arg(QLatin1String(c.controla)));
        exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = %1").arg(c.contador));
        const double id = devolucao(1, "P", c.entrada);
        seleciona({id});
        imprime(c.exportacao);
        ASSERT_EQ(sink.jobs.size(), 1);
        const bool dusmera = c.exportacao == kDevDusmera;
        EXPECT_EQ(celula(dusmera ? 7 : 2, dusmera ? 144 : 145), c.impresso);
        EXPECT_EQ(celula(dusmera ? 68 : 61, dusmera ? 107 : 142), c.impresso);
        EXPECT_EQ(estado(id), c.depois);
        EXPECT_EQ(sequencia(), c.sequenciaDepois);
        EXPECT_TRUE(travaLivre());
    }
}

// Two returns drawn in one run: the lock is taken once and let go before the
// preview shows, so no other workstation waits on the user.
TEST_F(DevDusmeraPreviewTest, NoLockIsHeldWhileThePreviewShows)
{
    const double a = devolucao(1), b = devolucao(1);
    seleciona({a, b});
    bool livre = false;
    imprime(kDevDusmera, true, [&] { livre = travaLivre(); });
    EXPECT_TRUE(livre);
    // In the database's order: the query has none.
    QStringList numeros{estado(a), estado(b)};
    numeros.sort();
    EXPECT_EQ(numeros.join(u' '), "I/701 I/702");
    ASSERT_EQ(sink.jobs.size(), 1);
    EXPECT_EQ(sink.jobs[0].job.pages.size(), 2);
}

// What the transcript shows of the observation, the customer's number and
// the customers kept.
TEST_F(DevDusmeraBordaTest, ObservationsMasksAndCustomers)
{
    const QString kObs = QStringLiteral("ABCDEFGHIJ").repeated(20);
    struct Caso {
        const char* nome;
        int observacao;          // characters, 0: the fixture's
        const char* pessoa;      // TIPO_PESSOA
        const char* cgc;         // CLIENTE.CGC
        const char* calculo;     // CALCULO_FATURAMENTO
        QString linha41, linha42, documento;
    } casos[] = {
        {"120 on one row", 120, "J", "12345678000195", "METODO_A", kObs.left(120), "<none>", "12.345.678/0001-95"},
        {"121: 150 on 41", 121, "J", "12345678000195", "METODO_A", kObs.left(121), "", "12.345.678/0001-95"},
        {"150", 150, "J", "12345678000195", "METODO_A", kObs.left(150), "", "12.345.678/0001-95"},
        {"200: 150 and 50", 200, "J", "12345678000195", "METODO_A", kObs.left(150), kObs.mid(150, 50), "12.345.678/0001-95"},
        {"a person's CPF", 0, "F", "52998224725", "METODO_A", "MERCADORIA AVARIADA NO TRANSPORTE", "<none>", "529.982.247-25"},
        {"the entity's number by METODO_C", 0, "J", "12345678000195", "METODO_C", "MERCADORIA AVARIADA NO TRANSPORTE", "<none>",
         "11.222.333/0001-81"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        exec(QStringLiteral("UPDATE korva.config_korva SET calculo_faturamento = '%1'").arg(QLatin1String(c.calculo)));
        exec(QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = '%1', cgc = '%2' WHERE codigo_cliente = 500")
                 .arg(QLatin1String(c.pessoa), QLatin1String(c.cgc)));
        const double id = devolucao(1);
        if (c.observacao > 0)
            exec(QStringLiteral("UPDATE korva_ven.devolucao_cliente SET observacao = '%1' WHERE id_devolucao_cliente = %2")
                     .arg(kObs.left(c.observacao))
                     .arg(id));
        seleciona({id});
        imprime(kDevDusmera);
        ASSERT_EQ(sink.jobs.size(), 1);
        EXPECT_EQ(celula(41, 9), c.linha41);
        EXPECT_EQ(celula(42, 9), c.linha42);
        EXPECT_EQ(celula(17, 115), c.documento);
    }
}

// A customer without its entity row drops its return; the property chosen on
// the screen stands for every customer of the run.
TEST_F(DevDusmeraClientesTest, ACustomerWithoutEntityIsDroppedAndThePropertyServesAll)
{
    linha("korva_fin.cliente", {{"codigo_cliente", 501},
                                {"razao_social", "ACOUGUE SEM ENTIDADE"},
                                {"endereco", "RUA B"},
                                {"uf", "SP"},
                                {"cgc", "11444777000161"},
                                {"tipo_pessoa", "J"}});
    linha("korva_fin.cliente", {{"codigo_cliente", 502},
                                {"razao_social", "CASA DE CARNES DOIS"},
                                {"endereco", "RUA C"},
                                {"bairro", "VILA NOVA"},
                                {"uf", "SP"},
                                {"cgc", "11444777000161"},
                                {"tipo_pessoa", "J"},
                                {"id_entidade", 7500}});
    const double a = devolucao(1), b = devolucao(1), c = devolucao(1);
    exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET codigo_cliente = 501 WHERE sequencial_nota_entrada = %1").arg(300 + b));
    exec(QStringLiteral("UPDATE korva_mat.nota_entrada SET codigo_cliente = 502 WHERE sequencial_nota_entrada = %1").arg(300 + c));
    layouts::Contexto().propriedadeRural = 40.0;
    seleciona({a, b, c});
    imprime(kDevDusmera);
    ASSERT_EQ(sink.jobs.size(), 1);
    ASSERT_EQ(sink.jobs[0].job.pages.size(), 2);
    for (int p : {1, 2}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(celula(19, 9, p), "ESTRADA DO BARREIRO KM 4");
        EXPECT_EQ(celula(19, 89, p), "0");
        EXPECT_EQ(celula(21, 120, p), "110042491114");
    }
    EXPECT_EQ(estado(b), "P/");
    EXPECT_EQ(estado(a).left(2), "I/");
    EXPECT_EQ(estado(c).left(2), "I/");
}

// Refused confirmation: nothing opened, numbered or written. The second
// return's items failing: the run undone, nothing on paper, nothing marked.
TEST_F(DevDusmeraFalhaTest, ARefusalOrAFailedItemQueryLeavesNothing)
{
    const double a = devolucao(2), b = devolucao(1);
    seleciona({a, b});
    for (const QString& e : {kDevDusmera, kDevLumoVaskNorte}) {
        SCOPED_TRACE(e.toStdString());
        imprime(e, false);
        EXPECT_TRUE(sink.jobs.isEmpty());
        EXPECT_EQ(estado(a), "P/");
        EXPECT_EQ(sequencia(), "700");
    }
    // The items of a return read once another return of the run is marked.
    const auto fim = itensFalhamQuando(QStringLiteral("SELECT 1 FROM korva_ven.devolucao_cliente WHERE situacao = 'I'"));
    for (const QString& e : {kDevDusmera, kDevLumoVaskNorte}) {
        SCOPED_TRACE(e.toStdString());
        ScriptedDialogs dialogs;
        dialogs.expectPrintSetup(true);
        QObject dono;
        TRDprint rd;
        EXPECT_THROW(TabelaExportacoes::Procura<RotinaDonoImpressora>(e)(&dono, &rd), std::exception);
        EXPECT_TRUE(sink.jobs.isEmpty());
        EXPECT_EQ(estado(a), "P/");
        EXPECT_EQ(estado(b), "P/");
        EXPECT_EQ(sequencia(), "700");
        EXPECT_TRUE(travaLivre());
    }
}

// Two processes print returns 1 and 2, and 3 and 4, of company 1 at once:
// the second waits for the first's lock and no number is drawn twice.
class DevDusmeraProcessosTest : public DevolucaoDusmeraTest {};

TEST_F(DevDusmeraProcessosTest, TwoProcessesNeverShareANumber)
{
    for (int k = 0; k < 4; ++k)
        devolucao(1);
    EXPECT_TRUE(duasCorridas("SegundaDusmeraTest.*", "KORVA_SEGUNDA_DUSMERA", [&] {
        seleciona({1, 2});
        imprime(kDevDusmera);
    }));
    QStringList numeros;
    for (double k : {1, 2, 3, 4})
        numeros << estado(k);
    numeros.sort();
    EXPECT_EQ(numeros.join(u' '), QStringLiteral("I/701 I/702 I/703 I/704"));
    EXPECT_EQ(sequencia(), QStringLiteral("704"));
}

// Both print return 1: the one that waited finds it printed, prints its
// number and writes nothing.
class DevDusmeraMesmaTest : public DevolucaoDusmeraTest {};

TEST_F(DevDusmeraMesmaTest, AReturnPrintedMeanwhileKeepsItsNumber)
{
    devolucao(1);
    EXPECT_TRUE(duasCorridas("SegundaDusmeraTest.*", "KORVA_SEGUNDA_DUSMERA_MESMA", [&] {
        seleciona({1});
        imprime(kDevDusmera);
    }));
    EXPECT_EQ(celula(7, 144), "701");
    EXPECT_EQ(estado(1), "I/701");
    EXPECT_EQ(sequencia(), QStringLiteral("701"));
}

// The second process of the tests above; skipped unless one starts it.
class SegundaDusmeraTest : public ::testing::Test {
protected:
    // The returns, from this process's session, on Dusmera's form after its
    // dialog and preview.
    static void imprime(print::RecordingSink& sink, std::initializer_list<double> chaves)
    {
        LimpaClausulaIn(0);
        for (double c : chaves)
            InsereClausulaIn(0, c);
        ScriptedDialogs dialogs;
        dialogs.expectPrintSetup(true);
        dialogs.expectModal([](QWidget* w) {
            if (auto* p = qobject_cast<print::PreviewWindow*>(w))
                p->printButton()->click();
            return int(QDialog::Accepted);
        });
        QObject dono;
        TRDprint rd;
        TabelaExportacoes::Procura<RotinaDonoImpressora>(kDevDusmera)(&dono, &rd);
        dialogs.verify();
        ASSERT_EQ(sink.jobs.size(), 1);
    }
};

TEST_F(SegundaDusmeraTest, PrintsTheOtherReturns)
{
    const bool filho = SegundaCorrida("KORVA_SEGUNDA_DUSMERA", [](print::RecordingSink& sink) {
        imprime(sink, {3, 4});
        EXPECT_EQ(sink.jobs[0].job.pages.size(), 2);
    });
    if (!filho)
        GTEST_SKIP() << "run by DevDusmeraProcessosTest";
}

TEST_F(SegundaDusmeraTest, PrintsTheSameReturn)
{
    const bool filho = SegundaCorrida("KORVA_SEGUNDA_DUSMERA_MESMA", [](print::RecordingSink& sink) {
        imprime(sink, {1});
        const auto textos = TextosDaPagina(sink.jobs[0].job);
        const auto numero = textos.find({7, 144});
        ASSERT_NE(numero, textos.end());
        EXPECT_EQ(numero->second, "701");
    });
    if (!filho)
        GTEST_SKIP() << "run by DevDusmeraProcessosTest";
}

} // namespace
