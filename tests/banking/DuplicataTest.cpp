/*
 * Generates the duplicata report from rows in the test database and looks at the finished pages.
 * The rows are inserted once for the suite. Each test then names its invoices in korva.clausula_in
 * under key 8, the report's query is opened, and the pages are searched for items by name. Page
 * content is checked item by item, and the whole layout once against a golden text.
 */
#include "ModeloPagina.h"

#include "banking/U_Duplicata.h"
#include "db/Query.h"
#include "print/TExtenso.h"
#include "support/Golden.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace korva;
using namespace Qt::StringLiterals;

namespace {

// Two companies, the user may work for the first only; invoice 100 has three
// titles of its own, invoice 101 one title linked to its order only, invoice
// 102 belongs to the other company.
class DuplicataTest : public test::DbTest {
protected:
    void SetUp() override
    {
        // The base set-up runs for every test; the inserts below run for the first one alone.
        DbTest::SetUp();
        // The suite's database keeps the rows from the first test on.
        static bool feito = false;
        if (feito)
            return;
        // Set before the inserts, so that if they fail the later tests do not try them again.
        feito = true;
        // The titles of invoice 100 go in as 3, 1, 2, so that the order by due date cannot come
        // from the order of insertion. Title 1004 is worth 617.28 while its invoice totals
        // 1234.56, which shows which of the two is printed. The last two numbers of a link row are
        // the order and the invoice, and 1004 has no invoice there.
        exec(uR"sql(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, endereco, numero, bairro, cidade, uf, fone, cgc,
                               inscricao_estadual)
VALUES (1, 'FRIGORÍFICO KORVA LTDA', 'RODOVIA BR 163 KM', '12', 'DISTRITO INDUSTRIAL', 'DOURADOS', 'MS',
        '(67) 3411-0000', '11222333000181', '283445566'),
       (2, 'OUTRA EMPRESA LTDA', 'RUA B', '1', 'CENTRO', 'CAMPO GRANDE', 'MS', '(67) 3000-0000', '99888777000166', NULL);
DELETE FROM korva.usuario_empresa WHERE usuario = upper('%1') AND codigo_empresa <> 1;
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, endereco, numero, cidade, uf, cep, inscricao_estadual, cgc)
VALUES (10, 'Açougue São José', 'Rua das Flores', '45', 'Ponta Porã', 'MS', '79900-000', '280000001', '12345678000195');
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (1, 'CARTEIRA');
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, valor_total, sequencial_pedido,
                                  codigo_cliente)
VALUES (100, 1, 5501, 3000.00, 700, 10), (101, 1, 5502, 1234.56, 701, 10), (102, 2, 7701, 50.00, 702, 10);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, id_especie_cobranca, codigo_empresa, codigo_cliente,
                                      numero_titulo, valor, data_emissao, data_vencimento, desconto, data_desconto)
VALUES (1001, 1, 1, 10, '5501/3', 1000.00, '2024-02-20', '2024-05-20', NULL, NULL),
       (1002, 1, 1, 10, '5501/1', 1000.00, '2024-02-20', '2024-03-20', 15.00, '2024-03-15'),
       (1003, 1, 1, 10, '5501/2', 1000.00, '2024-02-20', '2024-04-20', NULL, NULL),
       (1004, 1, 1, 10, '5502/1', 617.28, '2024-02-21', '2024-03-21', 12.5, '2024-03-18'),
       (1005, 1, 2, 10, '7701/1', 50.00, '2024-02-22', '2024-03-22', NULL, NULL);
INSERT INTO korva_fin.relacionamento_titulo_receber
VALUES (1, 1001, 700, 100), (2, 1002, 700, 100), (3, 1003, 700, 100), (4, 1004, 701, NULL), (5, 1005, 702, 102);
)sql"_s.arg(test::testUser()));
    }

    QList<print::ReportPage> paginasDas(std::initializer_list<int> notas)
    {
        // Adds to the selection and clears nothing: a test that calls this twice must empty the
        // table in between.
        for (int n : notas)
            exec(u"INSERT INTO korva.clausula_in (chave, numero) VALUES (8, %1)"_s.arg(n));
        TDuplicataPadrao d;
        // The query must be open before the pages are generated. The tests read the pages after d
        // is gone, so a page may not depend on it.
        d.Q_Duplicata->open();
        return d.ppRpDuplicata.generate();
    }
};

QString textoDe(const print::ReportPage& p, const QString& nome)
{
    const auto* i = p.find(nome);
    return i ? i->text : u"<none>"_s;
}

} // namespace

TEST_F(DuplicataTest, TresTitulosTresPaginasDeDuasVias)
{
    const auto paginas = paginasDas({100});
    // Asserted, since the loop indexes three pages.
    ASSERT_EQ(paginas.size(), 3);
    const char* const ordem[] = {"5501/1", "5501/2", "5501/3"}; // by due date
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& p = paginas[i];
        EXPECT_EQ(p.size, QSizeF(210, 297));
        EXPECT_EQ(textoDe(p, u"ppLabelVia1"_s), u"1ª Via"_s);
        EXPECT_EQ(textoDe(p, u"ppLabelVia2"_s), u"2ª Via"_s);
        // The items of the two copies have the same names but for the last character, 1 or 2.
        for (const QString& v : {u"1"_s, u"2"_s}) {
            EXPECT_EQ(textoDe(p, u"DBnumero_duplicata"_s + v), QString::fromLatin1(ordem[i]));
            EXPECT_EQ(textoDe(p, u"DBvalor_duplicata"_s + v), u"1.000,00"_s);
            // The invoice's total, 3 * 1.000,00, on every page, beside the title's own value.
            EXPECT_EQ(textoDe(p, u"DBvalor_fatura"_s + v), u"3.000,00"_s);
            EXPECT_EQ(textoDe(p, u"DBvalor_extenso"_s + v), u"**mil reais**"_s);
        }
        // The second copy is the first moved down, the mark last on each.
        EXPECT_NEAR(p.find(u"DBsacado2"_s)->rect.y() - p.find(u"DBsacado1"_s)->rect.y(),
                    TDuplicataPadrao::kSegundaVia, 1e-9);
        // The mark of the second copy must end above 297 - 6.35 = 290.65 mm.
        EXPECT_LT(p.find(u"ppLabelVia2"_s)->rect.bottom(), 297 - 6.35);
    }
}

TEST_F(DuplicataTest, TituloDoPedidoValeOTotalDaNota)
{
    const auto paginas = paginasDas({101});
    ASSERT_EQ(paginas.size(), 1);
    // The expected words come from TExtenso, so this shows that the report uses the same wording.
    // The check for "cinquenta e seis centavos" below does not depend on that class.
    TExtenso e;
    e.Value = 1234.56;
    for (const QString& v : {u"1"_s, u"2"_s}) {
        EXPECT_EQ(textoDe(paginas[0], u"DBvalor_duplicata"_s + v), u"1.234,56"_s);
        EXPECT_EQ(textoDe(paginas[0], u"DBvalor_extenso"_s + v), u"**"_s + e.Text() + u"**"_s);
    }
    EXPECT_TRUE(textoDe(paginas[0], u"DBvalor_extenso1"_s).contains(u"reais e cinquenta e seis centavos"_s));
}

TEST_F(DuplicataTest, EmpresaNaoPermitidaNaoImprime)
{
    EXPECT_TRUE(paginasDas({102}).isEmpty());
    // Without this the second call would add to the selection of the first.
    exec(u"DELETE FROM korva.clausula_in"_s);
    const auto paginas = paginasDas({100, 102});
    // The three titles of invoice 100; the other company's title drops out without an error.
    ASSERT_EQ(paginas.size(), 3);
    for (const auto& p : paginas)
        EXPECT_EQ(textoDe(p, u"DBempresa1"_s), u"FRIGORÍFICO KORVA LTDA"_s);
}

TEST_F(DuplicataTest, ModeloDaPagina)
{
    const auto paginas = paginasDas({101});
    ASSERT_EQ(paginas.size(), 1);
    // Compares the whole page model, so a moved or renamed item shows up here even if no other
    // test names it.
    test::expectGoldenIn(test::goldenDir(u"banking"_s), u"duplicata.txt"_s, test::modeloPaginas(paginas).toUtf8());
}
