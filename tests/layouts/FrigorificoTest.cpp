#include "TravaNumeracao.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "db/Dataset.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/CadastroNota.h"
#include "layouts/RespostaSetup.h"
#include "print/PreviewWindow.h"
#include "print/RecordingSink.h"
#include "print/TRDprint.h"
#include "support/Faturamento.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"

#include <QPushButton>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <map>
#include <thread>
#include <tuple>

using namespace korva;
using namespace korva::test;

namespace {

const QString kDelvoSunta = QStringLiteral("ex_impressao_nota_saida_delvosunta");
const QString kVurta = QStringLiteral("ex_ImpressaoNotaSaidaVurta");
const QString kPervuna = QStringLiteral("ex_impressao_nota_saida_pervuna");
const QString kCuxamBresto = QStringLiteral("ex_ImpressaoNotaSaidaCuxamBresto");

// Tries the numbering lock from another connection without waiting.
using korva::test::TravaLivre;

// Company 3 (a meatpacking plant) with its sequence row at 699; load list 100
// driven by employee 900, whose entity is a company; a customer in SP;
// products 101 to 118 of one ICMS group at 10,00 a kilo, each with a
// reference price of 12,00 in table 5, the first nine with a fiscal
// classification of their own.
class FrigorificoBase : public LayoutSequenciaTest {
protected:
    FrigorificoBase() : LayoutSequenciaTest(3) {}

    void SetUp() override
    {
        LayoutSequenciaTest::SetUp();
        empresaNumerada(empresa, "FRIGORIFICO DO VALE LTDA");
        linha("korva_ven.entidade", {{"id_entidade", 12},
                                     {"codigo_entidade", 900},
                                     {"nome", "TRANSPORTES NEVES LTDA"},
                                     {"tipo_entidade", "J"},
                                     {"cpf_cnpj", "11222333000181"}});
        faturistaEMotorista(12);
        CadastraProdutosELista(session(), empresa, romaneio, 9, 18);
        criaLista(empresa, romaneio);
    }

    // Invoice chave: number numero, order chave - 300, the given number of
    // items (products 101 on, 2 pieces of 25 kg each) and titles ("<chave>"
    // + sufixo + k, valor each, due a month apart): renamed by the order's
    // key they would read "<chave - 300>...".
    void nota(double chave, int numero, int itens, int titulos, double frete = 0, const QString& sufixo = "-",
              double valor = 100)
    {
        NotaLayout n;
        n.chave = chave;
        n.numero = numero;
        n.itens = itens;
        n.titulos = titulos;
        n.empresa = empresa;
        n.romaneio = romaneio;
        n.frete = frete;
        n.marca = QStringLiteral("FV");
        n.valorTitulo = valor;
        n.numeroTitulo = [&](int k) { return QStringLiteral("%1%2%3").arg(chave).arg(sufixo).arg(k); };
        CadastraNotaLayout(session(), n);
    }

    void golden(const char* nome)
    {
        expectGoldenIn(test::goldenDir(QStringLiteral("layouts")), QString::fromLatin1(nome), sink.transcript().toUtf8());
    }
};

// ---- Golden pages ----

using Esperado = std::vector<std::tuple<int, int, QString>>;

class FrigorificoGoldenTest : public FrigorificoBase {
protected:
    void quatroTitulosOitoClassificacoesDozePautas(const QString& exportacao, const char* nome, const Esperado& pauta);
};
// A database for each suite: one test each.
class DelvoSuntaGoldenTest : public FrigorificoGoldenTest {};
class VurtaGoldenTest : public FrigorificoGoldenTest {};
class PervunaGoldenTest : public FrigorificoGoldenTest {};
class CuxamBrestoGoldenTest : public FrigorificoGoldenTest {};

// Five titles (four print), nine classifications (eight print), thirteen
// products above their pauta (twelve print, by column pairs).
void FrigorificoGoldenTest::quatroTitulosOitoClassificacoesDozePautas(const QString& exportacao, const char* nome,
                                                                      const Esperado& pauta)
{
    nota(500, 7, 13, 5);
    ScriptedDialogs dialogs;
    dialogs.expectModal(respostaSetup(true));
    seleciona({500});
    imprime(exportacao);
    dialogs.verify();
    ASSERT_EQ(sink.jobs.size(), 1);
    golden(nome);
    ConfereTextos(pagina(), pauta);
    EXPECT_EQ(estado(500), "I/NFF/U/700");
    EXPECT_EQ(titulos(500), "700-1,700-2,700-3,700-4,700-5");
    EXPECT_FALSE(session().inTransaction());
}

TEST_F(DelvoSuntaGoldenTest, DelvoSuntaFiveEntriesAPairInThreePairs)
{
    quatroTitulosOitoClassificacoesDozePautas(
        kDelvoSunta, "delvosunta.txt",
        {{78, 12, "Pauta Fiscal:"}, {79, 12, "Produto   Valor Pauta"}, {79, 36, "Produto   Valor Pauta"},
         {79, 60, "Produto   Valor Pauta"}, {80, 12, "    101"}, {84, 12, "    105"}, {80, 36, "    106"},
         {84, 36, "    110"}, {80, 60, "    111"}, {81, 60, "    112"}, {81, 69, "       12,00"}, {82, 60, ""},
         {78, 36, ""}, {85, 145, "D-0201.30.13"}, {86, 145, "H-0201.30.17"}, {87, 97, ""}});
}

TEST_F(VurtaGoldenTest, VurtaSixEntriesAPairInTwoPairs)
{
    quatroTitulosOitoClassificacoesDozePautas(
        kVurta, "vurta.txt",
        {{75, 12, "Pauta Fiscal:"}, {76, 12, "Produto   Valor Pauta"}, {76, 36, "Produto   Valor Pauta"},
         {77, 12, "    101"}, {82, 12, "    106"}, {77, 36, "    107"}, {82, 36, "    112"}, {82, 45, "       12,00"},
         {76, 60, ""}, {77, 60, ""}, {82, 145, "D-0201.30.13"}, {83, 145, "H-0201.30.17"}, {84, 97, ""}});
}

TEST_F(PervunaGoldenTest, PervunaWithACompanyDriverAndFiveTitles)
{
    nota(500, 7, 13, 5);
    ScriptedDialogs dialogs;
    dialogs.expectModal(respostaSetup(true));
    seleciona({500});
    imprime(kPervuna);
    dialogs.verify();
    ASSERT_EQ(sink.jobs.size(), 1);
    golden("pervuna.txt");
    ConfereTextos(pagina(), {{67, 12, "JOAO DAS NEVES MOTORISTA"},
                             {67, 133, "11.222.333/0001-81"},
                             {28, 139, "              100,00"},
                             {25, 139, "               700-4"}});
    EXPECT_EQ(estado(500), "I/NFF/U/700");
    EXPECT_EQ(titulos(500), "700-1,700-2,700-3,700-4,700-5");
}

TEST_F(CuxamBrestoGoldenTest, CuxamBrestoInstalmentsOnTwoRowsAndTheFreightStatement)
{
    // "700-PARCELA-00000k  dd/mm/yyyy  1.000,00": 40 characters each.
    nota(500, 7, 3, 4, 35.5, QStringLiteral("-PARCELA-00000"), 1000);
    ScriptedDialogs dialogs;
    dialogs.expectModal(respostaSetup(true));
    seleciona({500});
    imprime(kCuxamBresto);
    dialogs.verify();
    ASSERT_EQ(sink.jobs.size(), 1);
    golden("cuxambresto.txt");
    const auto t = pagina();
    ConfereTextos(t, {{18, 1, "700-PARCELA-000001  11/04/2026  1.000,00"},
                      {18, 51, "700-PARCELA-000002  11/05/2026  1.000,00"},
                      {18, 101, "700-PARCELA-000003  11/06/2026  1.000,00"},
                      {19, 1, "700-PARCELA-000004  11/07/2026  1.000,00"}});
    EXPECT_EQ(t.at({18, 1}).size(), 40);
    EXPECT_EQ(estado(500), "I/NFF/U/700");
}

// ---- The line limit ----

class LimiteFrigorificoTest : public FrigorificoBase {};

TEST_F(LimiteFrigorificoTest, EachFormItsLimitItsBoxAndItsJob)
{
    const QString duas = QString(200, u'x');  // two slices of 133
    const QString tres = QString(300, u'y');  // three slices of 133
    const QString corpo = QStringLiteral("UM\r\nDOIS");
    enum Fim { Imprimem, ParaEnviando, ParaDescartando };
    struct Caso {
        const char* caso;
        const QString& exportacao;
        int itens;
        QString regra, corpo;
        bool lacre;
        double frete;
        Fim fim;
    } casos[] = {
        {"DelvoSunta, 18 rows and 2 slices", kDelvoSunta, 18, duas, {}, false, 0, Imprimem},
        {"DelvoSunta, 18 rows and 3 slices", kDelvoSunta, 18, tres, {}, false, 0, ParaEnviando},
        {"DelvoSunta, two invoices of 12 lines", kDelvoSunta, 12, {}, {}, false, 0, Imprimem},
        {"Vurta, 18 rows and 2 slices", kVurta, 18, duas, {}, false, 0, Imprimem},
        {"Vurta, 18 rows and 3 slices", kVurta, 18, tres, {}, false, 0, ParaEnviando},
        {"Pervuna, 18 rows and 2 slices", kPervuna, 18, duas, {}, false, 0, Imprimem},
        {"Pervuna, 18 rows and 3 slices", kPervuna, 18, tres, {}, false, 0, ParaDescartando},
        {"Pervuna, 18 products, a seal and a two-line body", kPervuna, 18, {}, corpo, true, 0, ParaDescartando},
        {"Pervuna, two invoices of 12 lines", kPervuna, 12, {}, {}, false, 0, Imprimem},
        {"CuxamBresto, 12 products and the freight: 13", kCuxamBresto, 12, {}, {}, false, 35, Imprimem},
        {"CuxamBresto, 13 products and the freight: 14", kCuxamBresto, 13, {}, {}, false, 35, ParaEnviando},
        {"CuxamBresto, 10 products and a two-line body: 13", kCuxamBresto, 10, {}, corpo, false, 0, Imprimem},
        {"CuxamBresto, the same with the freight: 14", kCuxamBresto, 10, {}, corpo, false, 35, ParaEnviando},
    };
    double chave = 500;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const double anterior = chave++, longa = chave++;
        // The earlier invoice has the same lines when both should print.
        nota(anterior, int(anterior), c.fim == Imprimem ? c.itens : 1, 1, c.frete);
        nota(longa, int(longa), c.itens, 2, c.frete);
        textos(c.regra, c.corpo, longa);
        if (c.fim == Imprimem && !c.corpo.isEmpty())
            textos(c.regra, c.corpo, anterior);
        exec(QStringLiteral("UPDATE korva_ven.romaneio SET numero_lacre = %1")
                 .arg(QLatin1String(c.lacre ? "'L-4471'" : "NULL")));
        confereLimite(c.exportacao, anterior, longa, c.fim != Imprimem,
                      c.exportacao == kPervuna ? ui::MsgType::Warning : ui::MsgType::Information);
        // The stopped invoice's composed page goes out, but Pervuna's.
        EXPECT_EQ(sink.jobs.size(), c.fim == ParaDescartando ? 1 : 2);
        if (c.fim == ParaEnviando) {
            // The page went out without its totals.
            const std::pair<int, int> base = c.exportacao == kCuxamBresto ? std::pair{41, 19}
                                             : c.exportacao == kVurta     ? std::pair{58, 23}
                                                                          : std::pair{61, 23};
            EXPECT_EQ(TextosDaPagina(sink.jobs[1].job).count(base), 0u);
        }
    }
}

// ---- Numbering, preview and reprint ----

class NumeracaoFrigorificoTest : public FrigorificoBase {
protected:
    void SetUp() override
    {
        FrigorificoBase::SetUp();
        nota(500, 7, 1, 2);
        nota(501, 8, 1, 2);
        nota(502, 9, 1, 2);
        anotaFatura();
    }
};

TEST_F(NumeracaoFrigorificoTest, SequenceFormNumbersPreviewAndReprintOnTheFourForms)
{
    struct Caso {
        const char* caso;
        std::function<void()> prepara;
        bool preview;
        QStringList estados;
        QString sequencia;
        QStringList fatura;
        QStringList titulosDepois;
        double proximo; // numero_nota_inicial after the run
    } casos[] = {
        {"database numbering from 700", [] {}, false, {"I/NFF/U/700", "I/NFF/U/701", "I/NFF/U/702"}, "702",
         {"700-1,700-2", "701-1,701-2", "702-1,702-2"}, {"700-1,700-2", "701-1,701-2", "702-1,702-2"}, 702},
        {"form numbering from 500",
         [this] {
             lista->controla_formulario = 1;
             lista->numero_nota_inicial = 500;
         },
         false, {"I/NFF/U/500", "I/NFF/U/501", "I/NFF/U/502"}, "502", {"500-1,500-2", "501-1,501-2", "502-1,502-2"},
         {"500-1,500-2", "501-1,501-2", "502-1,502-2"}, 503},
        {"preview: one number, nothing kept", [] {}, true, {"G/NF/2/7", "G/NF/2/8", "G/NF/2/9"}, "699",
         {"700-1,700-2", "700-1,700-2", "700-1,700-2"}, {"500-1,500-2", "501-1,501-2", "502-1,502-2"}, 700},
        {"a reprint between two new invoices: its number, its titles as they were",
         [this] {
             exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 501"));
         },
         false, {"I/NFF/U/700", "I/NF/2/8", "I/NFF/U/701"}, "701", {"700-1,700-2", "501-1,501-2", "701-1,701-2"},
         {"700-1,700-2", "501-1,501-2", "701-1,701-2"}, 701},
    };
    for (const QString* exportacao : {&kDelvoSunta, &kVurta, &kPervuna, &kCuxamBresto}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(exportacao->toStdString() + ": " + c.caso);
            c.prepara();
            confereNumeracao(*exportacao, 0, c.preview, c.estados, c.sequencia, c.fatura, c.proximo);
            EXPECT_EQ((QStringList{titulos(500), titulos(501), titulos(502)}), c.titulosDepois);
            ASSERT_EQ(sink.jobs.size(), c.preview ? 0 : 3);
            for (int j = 0; j < sink.jobs.size(); ++j) {
                const int n = c.estados[j].section(u'/', 3).toInt();
                const QString numero = QStringLiteral("%1").arg(n, 6, 10, QChar(u'0'));
                EXPECT_TRUE(sink.transcript().contains(QStringLiteral("\"%1\"").arg(numero))) << numero.toStdString();
            }
            EXPECT_FALSE(session().inTransaction());
            // Back to three new invoices, numbered by the sequence from 700.
            reiniciaNumeracao(10, 0);
        }
    }
}

// ---- Two workstations ----

class ConcorrenciaFrigorificoTest : public FrigorificoBase {};

TEST_F(ConcorrenciaFrigorificoTest, TwoConnectionsNeverPrintOneNumberOnDelvoSuntaAndPervuna)
{
    nota(500, 7, 1, 2);
    nota(501, 8, 1, 2);
    nota(502, 9, 1, 2);
    nota(503, 10, 1, 2);
    struct Caso {
        const QString& exportacao;
        double a, b;
    } casos[] = {{kDelvoSunta, 500, 501}, {kPervuna, 502, 503}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.exportacao.toStdString());
        auto sonda = database().connect2();
        auto outra = database().connect2();
        std::vector<bool> livreNaFatura;
        QString numeroOutra;
        std::thread estacao;
        // Q_Fatura opens right after the title renumbering.
        lista->Q_Fatura->afterOpen = [&](db::Dataset&) {
            livreNaFatura.push_back(TravaLivre(sonda.get()));
            if (estacao.joinable())
                return;
            // The other workstation numbers one invoice of the company meanwhile: it waits for the lock.
            estacao = std::thread([&] { numeroOutra = NumeraOutraNota(outra.get(), empresa); });
        };
        const int antes = sequencia().toInt();
        ScriptedDialogs dialogs;
        dialogs.expectModal(respostaSetup(true)).expectModal(respostaSetup(true));
        seleciona({c.a, c.b});
        EXPECT_NO_THROW(imprime(c.exportacao));
        if (estacao.joinable())
            estacao.join();
        dialogs.verify();
        lista->Q_Fatura->afterOpen = nullptr;
        EXPECT_EQ(livreNaFatura, (std::vector<bool>{false, false}));
        const QStringList numeros = {estado(c.a).section(u'/', 3), estado(c.b).section(u'/', 3), numeroOutra};
        EXPECT_EQ(QSet<QString>(numeros.begin(), numeros.end()).size(), 3) << numeros.join(u' ').toStdString();
        EXPECT_EQ(sequencia().toInt(), antes + 3);
    }
}

// An invoice another print numbered after this one read the selection (here
// while the set-up dialog of its job was open): its job is discarded, it
// takes no number, the next invoice takes the next one, and the run names it.
class JaImpressaFrigorificoTest : public FrigorificoBase {};

TEST_F(JaImpressaFrigorificoTest, AnInvoiceNumberedElsewhereMeanwhileIsSkippedOnDelvoSuntaAndPervuna)
{
    nota(500, 7, 1, 2);
    nota(501, 8, 1, 2);
    nota(502, 9, 1, 2);
    nota(503, 10, 1, 2);
    struct Caso {
        const QString& exportacao;
        double a, b;
    } casos[] = {{kDelvoSunta, 500, 501}, {kPervuna, 502, 503}};
    auto outra = database().connect2();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.exportacao.toStdString());
        sink.jobs.clear();
        const int antes = sequencia().toInt();
        const QString numeroOutra = QString::number(antes + 1);
        ScriptedDialogs dialogs;
        dialogs
            .expectModal([&](QWidget* w) {
                // The other print's write-back, with what it read.
                PGresult* r = PQexec(outra.get(), QStringLiteral(
                                                      "SELECT korva_mat.pkg_nota_saida__atualiza_notac(n.serie, "
                                                      "n.especie, %1, n.sequencial_nota_saida, n.sequencial_pedido, "
                                                      "n.codigo_empresa, n.situacao, n.nota_saida) "
                                                      "FROM korva_mat.nota_saida n WHERE n.sequencial_nota_saida = %2")
                                                      .arg(numeroOutra)
                                                      .arg(c.a)
                                                      .toUtf8()
                                                      .constData());
                EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
                PQclear(r);
                return respostaSetup(true)(w);
            })
            .expectModal(respostaSetup(true))
            .expectMessage(QStringLiteral("A nota fiscal %1 foi impressa ou alterada em outra estação depois que esta "
                                          "impressão a leu; não foi numerada nem impressa de novo.")
                               .arg(numeroOutra));
        seleciona({c.a, c.b});
        EXPECT_NO_THROW(imprime(c.exportacao));
        dialogs.verify();
        EXPECT_EQ(estado(c.a).section(u'/', 3), numeroOutra);
        EXPECT_EQ(estado(c.b), QStringLiteral("I/NFF/U/%1").arg(antes + 2));
        EXPECT_EQ(sequencia().toInt(), antes + 2);
        EXPECT_EQ(sink.jobs.size(), 1);
        EXPECT_FALSE(session().inTransaction());
    }
}

// ---- Edge cases on the page ----

// Where each form prints what the edge cases look at (row 0: not on it).
struct Forma {
    const QString& exportacao;
    int itemRow, colAliquota;
    std::pair<int, int> suframa, resumo, pautaTitulo, documento, inscricao, cfop;
    int colTexto;
};

class BordasFrigorificoTest : public FrigorificoBase {};

TEST_F(BordasFrigorificoTest, SuframaExportBodyTextDriverPersonKindAndOperationCode)
{
    const Forma formas[] = {
        {kDelvoSunta, 35, 157, {79, 12}, {78, 97}, {78, 12}, {18, 110}, {23, 104}, {14, 58}, 20},
        {kVurta, 32, 157, {76, 12}, {75, 97}, {75, 12}, {15, 110}, {20, 104}, {11, 58}, 20},
        {kPervuna, 34, 156, {78, 12}, {0, 0}, {78, 12}, {17, 110}, {22, 104}, {13, 58}, 20},
        {kCuxamBresto, 22, 145, {0, 0}, {0, 0}, {0, 0}, {12, 96}, {16, 96}, {9, 52}, 11},
    };
    const QString sufLinha = QStringLiteral("CADASTRO SUFRAMA Nº SF998877");
    const auto sql = [this](const QString& s) { return [this, s] { exec(s); }; };
    const auto validade = [&](const char* d) {
        return sql(QStringLiteral("UPDATE korva_fin.cliente SET data_validade_suframa = '%1'").arg(QLatin1String(d)));
    };
    struct Caso {
        const char* caso;
        std::function<void()> aplica, desfaz;
        std::function<Esperado(const Forma&)> esperado;
    };
    const auto noLugar = [](std::pair<int, int> lugar, const QString& texto, Esperado& e) {
        if (lugar.first > 0)
            e.emplace_back(lugar.first, lugar.second, texto);
    };
    const auto emVigor = [&](const Forma& f) {
        Esperado e{{f.itemRow, f.colAliquota, ""}};
        noLugar(f.suframa, sufLinha, e);
        noLugar(f.resumo, "", e);
        if (f.exportacao != kPervuna)
            noLugar(f.pautaTitulo, "", e);
        else
            e.emplace_back(76, 10, "Pedido No. - 9000");
        return e;
    };
    const std::vector<Caso> casos = {
        {"SUFRAMA in force", validade("2026-03-12"), validade("2026-03-10"), emVigor},
        {"SUFRAMA up to the issue date", validade("2026-03-11"), validade("2026-03-10"), emVigor},
        {"SUFRAMA expired the day before", [] {}, [] {},
         [&](const Forma& f) {
             Esperado e{{f.itemRow, f.colAliquota, "12,0"}};
             noLugar(f.resumo, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota", e);
             noLugar(f.pautaTitulo, "Pauta Fiscal:", e);
             return e;
         }},
        {"an export customer: no bottom block", sql("UPDATE korva_fin.cliente SET uf = 'EX'"),
         sql("UPDATE korva_fin.cliente SET uf = 'SP'"),
         [&](const Forma& f) {
             Esperado e;
             noLugar(f.resumo, "", e);
             noLugar(f.pautaTitulo, "", e);
             noLugar(f.suframa, "", e);
             return e;
         }},
        {"a body text split by CR LF",
         [this] { textos(QStringLiteral("OBS DA REGRA"), QStringLiteral("UM\r\nDOIS"), 500); },
         [this] { textos({}, {}, 500); },
         [&](const Forma& f) {
             const int r = f.itemRow + 2; // after the two products
             if (f.exportacao == kCuxamBresto) // every piece moves a row: a blank one follows
                 return Esperado{{r, 11, "UM"}, {r + 1, 11, "DOIS"}, {r + 2, 11, ""}, {r + 3, 11, "OBS DA REGRA"}};
             return Esperado{{r, 20, "UM"}, {r + 1, 20, "DOIS"}, {r + 2, 20, "OBS DA REGRA"}};
         }},
        {"a person kind E", sql("UPDATE korva_fin.cliente SET tipo_pessoa = 'E'"),
         sql("UPDATE korva_fin.cliente SET tipo_pessoa = 'J'"),
         [&](const Forma& f) {
             return Esperado{{f.documento.first, f.documento.second, "00.000.000/0000-00"},
                             {f.inscricao.first, f.inscricao.second, "ISENTO"}};
         }},
        {"a company and the operation code", [] {}, [] {},
         [&](const Forma& f) {
             return Esperado{{f.documento.first, f.documento.second, "12.345.678/0001-95"},
                             {f.inscricao.first, f.inscricao.second, "123456789012"},
                             {f.cfop.first, f.cfop.second, "5.101"}};
         }},
        {"Pervuna without a driver", sql("UPDATE korva_ven.romaneio SET codigo_motorista = NULL"),
         sql("UPDATE korva_ven.romaneio SET codigo_motorista = 900"),
         [&](const Forma& f) {
             if (f.exportacao != kPervuna)
                 return Esperado{};
             return Esperado{{67, 12, ""}, {67, 133, ""}, {67, 99, "1"}, {67, 104, "ABC1234"}};
         }},
    };
    nota(500, 7, 2, 1);
    for (const Forma& f : formas) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(f.exportacao.toStdString() + ": " + c.caso);
            const Esperado esperado = c.esperado(f);
            if (esperado.empty())
                continue;
            c.aplica();
            sink.jobs.clear();
            ScriptedDialogs dialogs;
            dialogs.expectModal(respostaSetup(true));
            seleciona({500});
            imprime(f.exportacao);
            dialogs.verify();
            ASSERT_EQ(sink.jobs.size(), 1);
            ConfereTextos(pagina(), esperado);
            c.desfaz();
            exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'G'"));
        }
    }
}

} // namespace
