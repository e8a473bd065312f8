/*
 * Checks a manual invoice printed into a fixed area: the full page, the limit on its lines, single
 * fields that depend on freight, client and carrier, and what the print writes back. Each test
 * makes invoice 800 with notaDa(), changes its rows by SQL, selects it and starts the routine with
 * roda(), whose result tells whether the print was refused. Texts are then compared by page, row
 * and column, and estadoDa() gives the situation, number, titles and counter. The SQL changes have
 * to come between notaDa() and roda().
 */
#include "layouts/AreaFixa.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

using namespace korva;
using namespace korva::test;

namespace {

const QString kAvulsaCuxamBresto = QStringLiteral("ex_ImpressaoNotaAvulsaCuxamBresto");
// Ends in the freight of 7,25, so a case that changes the freight cannot expect this text.
const QString kCifCuxamBresto =
    QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 7,25");

// The rural property 70 (postal code 14800-000 of ARAQUARI, SP).
class AvulsaCuxamBrestoTest : public AreaFixaTest {
protected:
    // The property names its postal code, and that names the city, so city and state are reached
    // over two steps. An invoice has nothing to do with the property until its
    // id_propriedade_rural is set to 70, as the golden test does.
    void SetUp() override
    {
        AreaFixaTest::SetUp();
        linha("korva_fin.cidade", {{"codigo_cidade", 3503208}, {"descricao", "ARAQUARI"}, {"uf", "SP"}});
        linha("korva_fin.cep", {{"cep", "14800-000"}, {"codigo_cidade", 3503208}});
        linha("korva_pec.propriedade_rural", {{"id_propriedade_rural", 70},
                                              {"descricao", "FAZENDA BOA VISTA"},
                                              {"endereco", "ESTRADA MUNICIPAL KM 12"},
                                              {"numero", "S/N"},
                                              {"bairro", "ZONA RURAL"},
                                              {"cep", "14800-000"},
                                              {"inscricao_produtor", "PR-556677"}});
    }
};

class AvulsaCuxamBrestoGoldenTest : public AvulsaCuxamBrestoTest {};

// A rural property's address, postal code, city, state and producer
// registration with an empty district; eleven titles four a row along rows
// 18 to 20; a body text of one piece and the CIF line after an empty row.
TEST_F(AvulsaCuxamBrestoGoldenTest, RuralPropertyAndElevenTitles)
{
    observacoes({QStringLiteral("ICMS DIFERIDO CONFORME RICMS")});
    notaDa(800, 1, 3);
    titulos(800, 11);
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET id_propriedade_rural = 70, "
                        "observacoes_corpo = 'ENTREGA NA CAMARA FRIA 2' WHERE sequencial_nota_saida = 800"));
    // Item 80001 is the first of invoice 800; rpad brings its description to exactly 70
    // characters, so the stored page shows how a long one is printed.
    exec(QStringLiteral("UPDATE korva_mat.item_nota_servico SET descricao = rpad(descricao || ' ', 70, '-') "
                        "WHERE sequencial_item_nota_servico = 80001"));
    seleciona({800});
    EXPECT_FALSE(roda(kAvulsaCuxamBresto));
    ASSERT_EQ(paginas(), 1);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_cuxambresto.txt"), transcricao().toUtf8());
    // The print has set the situation to 'I' and the counter reads the invoice's own number, 123.
    EXPECT_EQ(estadoDa(800, 1), "I/123/123-2,123-3,123-4,123-5,123-6,123-7,123-8,123-9,123-10,123-11,123-12/123");
}

class AvulsaCuxamBrestoCasosTest : public AvulsaCuxamBrestoTest {};

TEST_F(AvulsaCuxamBrestoCasosTest, LimitEmptyRowFreightClientCarrierAndTitles)
{
    struct Caso {
        const char* caso;
        int itens;
        const char* sql;
        int titulos;
        bool recusa;
        Textos textos;
    } casos[] = {
        // Items from row 22, the body text below them.
        {"11 items, 13 lines: no empty row", 11, "", 1, false,
         {{1, 33, 9, QStringLiteral("ENTREGA NA CAMARA FRIA 2")}, {1, 34, 11, kCifCuxamBresto}}},
        {"12 items, 14 lines: refused", 12, "", 1, true, {{1, 35, 11, kCifCuxamBresto}, {1, 41, 19, QString()}}},
        {"10 items, a count of 11: an empty row", 10, "", 1, false,
         {{1, 33, 11, QString()}, {1, 34, 11, kCifCuxamBresto}}},
        {"CIF with freight 0: no line, the freight field 0,00", 1, "UPDATE korva_mat.nota_saida SET frete = 0", 1, false,
         {{1, 25, 11, QString()}, {1, 43, 19, QStringLiteral("0,00")}}},
        {"CIF with freight: 0,00 in the field", 1, "", 1, false,
         {{1, 25, 11, kCifCuxamBresto}, {1, 43, 19, QStringLiteral("0,00")}, {1, 46, 73, "1"}}},
        {"TIPO_FRETE 2", 1, "UPDATE korva_mat.nota_saida SET tipo_frete = 'F'", 1, false,
         {{1, 25, 11, QString()}, {1, 43, 19, QStringLiteral("7,25")}, {1, 46, 73, "2"}}},
        {"a short tax number", 1, "UPDATE korva_fin.cliente SET cgc = '1234'", 1, false,
         {{1, 12, 96, QStringLiteral("12.34./-")}}},
        {"no carrier", 1, "UPDATE korva_mat.nota_saida SET sequencial_transportadora = NULL", 1, false,
         {{1, 46, 2, QStringLiteral("O PROPRIO")}, {1, 46, 105, QString()}}},
        // Four a row: the seventeenth title on row 22, under the first item's
        // code, which is printed after it.
        {"titles reaching row 22", 1, "", 17, false,
         {{1, 21, 1, QStringLiteral("123-14  10/04/2027  1.013,00")}, {1, 22, 1, QStringLiteral("  101")},
          {1, 22, 39, QString()}}},
        // Last: the client stays foreign.
        {"a foreign client", 1,
         "UPDATE korva_fin.cliente SET tipo_pessoa = 'E', uf = 'EX'; "
         "UPDATE korva_ven.entidade SET uf = 'EX' WHERE id_entidade = 10",
         1, false,
         {{1, 12, 96, QStringLiteral("00.000.000/0000-00")}, {1, 16, 96, QStringLiteral("ISENTO")},
          {1, 14, 111, QString()}, {1, 16, 68, QString()}, {1, 16, 89, QString()}}},
    };
    // Each case makes invoice 800 anew after limpa(), so changes to the invoice itself do not
    // reach the next case.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        limpa();
        observacoes({QStringLiteral("ICMS DIFERIDO CONFORME RICMS")});
        notaDa(800, 1, c.itens);
        titulos(800, c.titulos);
        // The observation is not counted apart: without it the body text is the one piece.
        exec(QStringLiteral("DELETE FROM korva_ven.item_grupo_icms"));
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = 'ENTREGA NA CAMARA FRIA 2'"));
        // Runs after the common rows are in place, so that a case can override them; an empty text
        // changes nothing.
        if (*c.sql)
            exec(QString::fromLatin1(c.sql));
        seleciona({800});
        // roda() has to report a refusal exactly where the case expects one. The page is there
        // even then, which is why one page is required in all cases.
        EXPECT_EQ(roda(kAvulsaCuxamBresto, c.recusa), c.recusa);
        ASSERT_EQ(paginas(), 1);
        confere(c.textos);
        // A refused invoice stays 'G', so it counts as not yet printed.
        EXPECT_EQ(estadoDa(800, 1).left(1), c.recusa ? "G" : "I");
        // Seventeen titles at four a row make four full rows, 18 to 21, and one title in row 22.
        // Item code and title share row 22, column 1, where the table expects the code; the
        // transcript is searched to show that the title was printed too.
        if (c.titulos == 17) {
            EXPECT_TRUE(transcricao().contains(QStringLiteral("r22 c1 left {} \"123-18  10/08/2027  1.017,00\"")));
        }
    }
}

class AvulsaCuxamBrestoGravacaoTest : public AvulsaCuxamBrestoTest {};

TEST_F(AvulsaCuxamBrestoGravacaoTest, AFirstPrintMarksAReprintAndAnEmptySelectionWriteNothing)
{
    notaDa(800, 1, 1);
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET nota_saida = 4567"));
    exec(QStringLiteral("UPDATE korva.config_korva SET controla_formulario = 1"));
    seleciona({800});
    EXPECT_FALSE(roda(kAvulsaCuxamBresto));
    // The UPDATE changed the number in the invoice row alone, yet the title now reads 4567-2 and
    // the counter 4567: both were written by the print.
    EXPECT_EQ(estadoDa(800, 1), "I/4567/4567-2/4567") << "its own number whatever controla_formulario says";
    // The counter is set back so that a second write would show. The invoice is already 'I', and
    // its reprint leaves 4566 standing.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 4566"));
    EXPECT_FALSE(roda(kAvulsaCuxamBresto));
    EXPECT_EQ(paginas(), 1);
    EXPECT_EQ(estadoDa(800, 1), "I/4567/4567-2/4566");
    // Only invoices of origin 'M' print.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET origem = 'A', situacao = 'G'"));
    // The situation is 'G' again, so the origin is what keeps the invoice out. An empty selection
    // is no refusal: roda() gives false and no job is made.
    EXPECT_FALSE(roda(kAvulsaCuxamBresto));
    EXPECT_TRUE(sink.jobs.isEmpty());
    EXPECT_EQ(estadoDa(800, 1), "G/4567/4567-2/4566");
    EXPECT_FALSE(session().inTransaction());
}

} // namespace
