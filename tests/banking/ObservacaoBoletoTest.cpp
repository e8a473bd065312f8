/*
 * Runs the placeholder replacements of a boleto's message text against two seeded titles and
 * checks both the resulting text and the flags left on the form. A table drives most of the work:
 * a case holds a template, a function that chains one or more replacements, and the expected
 * outcome. Number and date replacements take their values as arguments, while those for invoice,
 * order, client and agent look them up by title id. A separate test withdraws a table permission
 * to see how the chain goes on after a failed lookup.
 */
#include "BoletoDadosTitulo.h"

#include "banking/U_EdocImpressaoBoleto.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using namespace korva;
using namespace Qt::StringLiterals;

namespace {

// Title 1 is linked to invoice 5501 of order 9001 and has representative 77;
// title 2 has no links.
class ObservacaoBoletoTest : public test::SuiteBoleto<ObservacaoBoletoTest> {
public:
    static QString dados()
    {
        // Both titles come from the same helper, which also creates the links; deleting those of
        // title 2 afterwards gives the lookups a title that exists but leads to no invoice or
        // order.
        return test::tituloBoleto(1, 341, u"codigo_representante"_s, u"77"_s)
             + test::tituloBoleto(2, 341) + u"DELETE FROM korva_fin.relacionamento_titulo_receber WHERE "
                                            "sequencial_titulo_receber = 2;"_s;
    }

protected:
};

} // namespace

// The template's rows one at a time, with the flags each leaves.
TEST_F(ObservacaoBoletoTest, CasosDoModelo)
{
    using F = TF_eDocImpressaoBoleto;
    // The function receives the form as well as the text, so a case can chain calls on the same
    // object and the flags can be read from it afterwards. Cases that leave out the last two
    // numbers expect both flags to be 0.
    struct Caso {
        const char* nome;
        QString modelo;
        std::function<QString(F&, const QString&)> troca;
        QString esperado;
        int abatimento = 0, protesto = 0;
    };
    const Caso casos[] = {
        {"two fine placeholders, one value", u"<valor_multa>|<valor multa>"_s,
         [](F& f, const QString& s) { return f.SubstituirMulta(f.SubstituirValorMulta(s, 12.5), 2, 12.5); },
         u"12,50|12,50"_s},
        {"fine rate twice", u"<multa>/<percentual multa>"_s,
         [](F& f, const QString& s) { return f.SubstituirMulta(s, 2.5, 1234.5); }, u"2,50/2,50"_s},
        {"interest and discount", u"<valor mora diaria> <percentual mora diaria> <valor desconto> <percentual desconto>"_s,
         [](F& f, const QString& s) { return f.SubstituirDesconto(f.SubstituirMoraDiaria(s, 1, 0.1), 10, 1234.5); },
         u"0,10 1,00 1234,50 10,00"_s},
        {"no placeholder", u"Pagar até o vencimento."_s,
         [](F& f, const QString& s) {
             // Both switches are on and both amounts are 5, yet text and flags stay as they were:
             // it is the placeholder that triggers the sentence and the flag, not the values. By
             // contrast, a placeholder replaced by nothing still sets its flag.
             return f.SubstituirDiasProtesto(f.SubstituirValorAbatimento(s, 1, 0, 5), 1, 5);
         },
         u"Pagar até o vencimento."_s},
        {"abatement sentence with its leading blank", u"Atenção:<valor abatimento>."_s,
         [](F& f, const QString& s) { return f.SubstituirValorAbatimento(s, 1, 0, 1234.5); },
         u"Atenção: Conceder Abatimento de R$1.234,50 sobre o Valor do Título."_s, 1},
        {"abatement suppressed by the value option", u"A<valor abatimento>B"_s,
         [](F& f, const QString& s) { return f.SubstituirValorAbatimento(s, 1, 2, 1234.5); }, u"AB"_s, 1},
        {"abatement of nothing", u"A<valor abatimento>B"_s,
         [](F& f, const QString& s) { return f.SubstituirValorAbatimento(s, 1, 0, 0); }, u"AB"_s, 1},
        {"abatement as a number", u"R$ <valor abatimento>"_s,
         [](F& f, const QString& s) { return f.SubstituirValorAbatimento(s, 0, 1, 1234.5); }, u"R$ 1.234,50"_s, 1},
        {"protest days 0 under the sentence switch", u"A<dias protesto>B"_s,
         [](F& f, const QString& s) { return f.SubstituirDiasProtesto(s, 1, 0); }, u"AB"_s, 0, 1},
        {"protest days 5 without the switch", u"Protesto em <dias protesto> dias"_s,
         [](F& f, const QString& s) { return f.SubstituirDiasProtesto(s, 0, 5); }, u"Protesto em 5 dias"_s, 0, 1},
        {"protest days 5 under the switch", u"<dias protesto>."_s,
         [](F& f, const QString& s) { return f.SubstituirDiasProtesto(s, 1, 5); },
         u"Sujeito a Protesto após 5 dias do Vencimento."_s, 0, 1},
        {"invoice, order, client and agent", u"NF <numero nota>, pedido <numero pedido>, <codigo cliente>/<codigo agente>"_s,
         [](F& f, const QString& s) {
             // The innermost call runs first: invoice, then order, then client and agent, each
             // working on the text the previous one returned.
             return f.SubstituirCodigoClienteAgente(f.SubstituirNumeroPedido(f.SubstituirNumeroNota(s, 1), 1), 1);
         },
         u"NF 5501, pedido 9001, 10/77"_s},
        {"a title without links", u"[<numero nota>][<numero pedido>][<codigo agente>]"_s,
         [](F& f, const QString& s) {
             // A missing link gives an empty text and the brackets close up, so the placeholder
             // does not remain as it does after a failed lookup.
             return f.SubstituirCodigoClienteAgente(f.SubstituirNumeroPedido(f.SubstituirNumeroNota(s, 2), 2), 2);
         },
         u"[][][]"_s},
        {"another letter case stays", u"<Numero Nota> <VALOR_MULTA>"_s,
         [](F& f, const QString& s) { return f.SubstituirValorMulta(f.SubstituirNumeroNota(s, 1), 1); },
         u"<Numero Nota> <VALOR_MULTA>"_s},
        {"dates", u"<data desconto> <data protesto>"_s,
         [](F& f, const QString& s) {
             // The discount date arrives with a time of day, and just the date part is printed.
             return f.SubstituirDataProtesto(f.SubstituirDataDesconto(s, u"05/03/2024 00:00:00"_s), u"15/03/2024"_s);
         },
         u"05/03/2024 15/03/2024"_s},
        {"an empty date", u"[<data desconto>]"_s,
         [](F& f, const QString& s) { return f.SubstituirDataDesconto(s, QString()); }, u"[]"_s},
        {"a text that is no date leaves the input", u"[<data protesto>]"_s,
         [](F& f, const QString& s) { return f.SubstituirDataProtesto(s, u"31/02/2024"_s); },
         u"[<data protesto>]"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new form for each case, because the flags live on the object and one set by an earlier
        // case would still be there.
        F f;
        // The replacement has to run before the flags are compared, since it is what sets them.
        EXPECT_EQ(c.troca(f, c.modelo), c.esperado);
        EXPECT_EQ(f.ObservacaoValorAbatimento, c.abatimento);
        EXPECT_EQ(f.ObservacaoDiasProtesto, c.protesto);
    }
}

// A lookup that fails returns the text with the replacements made before it;
// the next lookups still run in the open transaction.
TEST_F(ObservacaoBoletoTest, UmaBuscaQueFalhaDeixaOTexto)
{
    // The owner's connection withdraws the permission, so the lookup fails in the database itself
    // with a real error.
    ownerExec(u"REVOKE SELECT ON korva_mat.nota_saida FROM korva_user"_s);
    TF_eDocImpressaoBoleto f;
    // PostgreSQL refuses further statements in a transaction after an error until it is rolled
    // back, at least to a savepoint. Running both lookups inside one transaction shows that the
    // first failure does not block the second.
    session().startTransaction();
    QString s = f.SubstituirNumeroNota(u"<numero nota>/<numero pedido>"_s, 1);
    s = f.SubstituirNumeroPedido(s, 1);
    session().rollback();
    // Granted again because the suite's other tests read the invoice from the same database.
    ownerExec(u"GRANT SELECT ON korva_mat.nota_saida TO korva_user"_s);
    EXPECT_EQ(s, u"<numero nota>/9001"_s);
}
