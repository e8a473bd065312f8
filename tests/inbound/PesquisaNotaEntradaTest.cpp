// The search line's predicate, without a database: the fixed column and
// operator of each field, the value always bound.
#include "inbound/list/PesquisaNotaEntrada.h"

#include <gtest/gtest.h>

namespace korva {
namespace {

using namespace Qt::StringLiterals;

TEST(PesquisaNotaEntradaTest, EachFieldGivesItsColumnAndOperatorWithTheValueBound)
{
    struct Caso {
        int aba, campo, operador;
        const char* texto;
        const char* condicao;
        QVariant valor;
    };
    // Operators 0, 1 and 2 are LIKE and differ just in where the bound value gets its %: both
    // ends, the end, the start. The rest compare directly, and a number field then binds a double:
    // "123" with operator 3 becomes 123.0, while "12" with operator 0 is matched as text, %12%.
    // Key and CNPJ fields lose their punctuation first, so "35.26-12/" with operator 1 binds
    // 352612%.
    const Caso casos[] = {
        {0, 0, 3, "123", " AND N.NOTA_ENTRADA = CAST(:VALOR_PESQUISA AS numeric) ", 123.0},
        {0, 0, 0, "12", " AND CAST(N.NOTA_ENTRADA AS varchar) LIKE CAST(:VALOR_PESQUISA AS varchar) ", u"%12%"_s},
        {0, 1, 1, "35.26-12/", " AND N.CHAVE_ACESSO_NFE LIKE CAST(:VALOR_PESQUISA AS varchar) ", u"352612%"_s},
        {0, 2, 6, "3001",
         " AND DECODE(F.CGC, NULL, N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR) > CAST(:VALOR_PESQUISA AS numeric) ", 3001.0},
        {0, 3, 8, "11.222.333/0001-81", " AND NVL(F.CGC,C.CGC) <> CAST(:VALOR_PESQUISA AS varchar) ",
         u"11222333000181"_s},
        {0, 4, 2, "O'REILLY", " AND DECODE(F.CGC, NULL, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) LIKE CAST(:VALOR_PESQUISA AS varchar) ",
         u"%O'REILLY"_s},
        // A typed wildcard stays one.
        {0, 4, 0, "A_B%", " AND DECODE(F.CGC, NULL, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) LIKE CAST(:VALOR_PESQUISA AS varchar) ",
         u"%A_B%%"_s},
        {1, 1, 3, "3526", " AND MDE.CHAVE = CAST(:VALOR_PESQUISA AS varchar) ", u"3526"_s},
        {2, 1, 3, "3526", " AND I.CTE_CHAVE_ACESSO = CAST(:VALOR_PESQUISA AS varchar) ", u"3526"_s},
        {2, 3, 5, "1", " AND C.CGC <= CAST(:VALOR_PESQUISA AS varchar) ", u"1"_s},
    };
    // The first argument picks the column too: field 1 is N.CHAVE_ACESSO_NFE for 0, MDE.CHAVE for
    // 1 and I.CTE_CHAVE_ACESSO for 2.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const PredicadoNotaEntrada p = MontaPredicadoNotaEntrada(c.aba, c.campo, c.operador, QString::fromUtf8(c.texto));
        EXPECT_TRUE(p.valido);
        EXPECT_EQ(p.condicao, QString::fromUtf8(c.condicao));
        EXPECT_EQ(p.valor, c.valor);
    }
}

TEST(PesquisaNotaEntradaTest, NumberFieldsRefuseOtherTextAndEmptyTextGivesNone)
{
    // Operator 0 is a LIKE on text, yet it refuses "12a" as the equality does: the check follows
    // the field, not the operator.
    for (int operador : {0, 3, 8}) {
        EXPECT_FALSE(MontaPredicadoNotaEntrada(0, 0, operador, u"12a"_s).valido);
        EXPECT_FALSE(MontaPredicadoNotaEntrada(0, 2, operador, u"1;DROP"_s).valido);
    }
    // Blank text is no error: it yields a valid predicate with no condition, unlike the refused
    // text above.
    const PredicadoNotaEntrada vazio = MontaPredicadoNotaEntrada(0, 0, 3, u"   "_s);
    EXPECT_TRUE(vazio.valido);
    EXPECT_TRUE(vazio.condicao.isEmpty());
    // Out of the tables: nothing at all.
    EXPECT_TRUE(MontaPredicadoNotaEntrada(3, 0, 3, u"1"_s).condicao.isEmpty());
    // Field 5 and operator 9 lie one past the highest indexes of the cases above, 4 and 8.
    EXPECT_TRUE(MontaPredicadoNotaEntrada(0, 5, 3, u"1"_s).condicao.isEmpty());
    EXPECT_TRUE(MontaPredicadoNotaEntrada(0, 0, 9, u"1"_s).condicao.isEmpty());
    EXPECT_EQ(CampoPesquisaNotaEntrada(0), u"Documento"_s);
    EXPECT_EQ(CampoPesquisaNotaEntrada(2), u"Código Emitente"_s);
}

} // namespace
} // namespace korva
