#include "db/Params.h"
#include "db/Session.h"
#include "support/EmpresaFaturamentoTest.h"
#include "support/FaturamentoRun.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace korva;

namespace {

// The routines the invoiced-documents list and its layouts call, on the
// invoices of a real run.
class NotaFaturadaRotinasTest : public test::EmpresaFaturamentoTest {
protected:
    void fatura(double romaneio) { c().fatura(romaneio, QDate(2026, 12, 16)); }

    QString conta(const QString& sql, double chave)
    {
        return scalar(QString(sql).replace(QStringLiteral(":k"), QString::number(chave, 'f', 0)));
    }

    // Rows the invoicing left for an order: invoices, items, lots, NF-e rows, titles, relations.
    QString rastro(double pedido)
    {
        return conta(QStringLiteral(
                         "SELECT concat_ws('/',"
                         " (SELECT count(*) FROM korva_mat.nota_saida WHERE sequencial_pedido = :k),"
                         " (SELECT count(*) FROM korva_mat.item_saida_produto i JOIN korva_mat.nota_saida n"
                         "    USING (sequencial_nota_saida) WHERE n.sequencial_pedido = :k),"
                         " (SELECT count(*) FROM korva_mat.item_saida_produto_lote l"
                         "    JOIN korva_mat.item_saida_produto i USING (sequencial_item_saida_produto)"
                         "    JOIN korva_mat.nota_saida n USING (sequencial_nota_saida) WHERE n.sequencial_pedido = :k),"
                         " (SELECT count(*) FROM korva_nfe.nota_fiscal f JOIN korva_mat.nota_saida n"
                         "    USING (id_nota_fiscal) WHERE n.sequencial_pedido = :k),"
                         " (SELECT count(*) FROM korva_fin.relacionamento_titulo_receber WHERE sequencial_pedido = :k),"
                         " (SELECT situacao FROM korva_ven.pedido WHERE sequencial_pedido = :k))"),
                     pedido);
    }
};

TEST_F(NotaFaturadaRotinasTest, UndoRemovesTheOrdersUnprintedInvoicesAndReapprovesIt)
{
    const double cat = c().categoria();
    const double r = c().romaneio(m_empresa);
    const double p1 = c().pedido(m_empresa, r, cat, c().condicao({30, 30}));
    c().lote(c().item(p1, 3, 10, 30), QStringLiteral("L1"), 3, 30);
    const double p2 = c().pedido(m_empresa, r, cat, {});
    c().item(p2, 1, 5, 10);
    const double p3 = c().pedido(m_empresa, r, cat, {});
    c().item(p3, 1, 5, 10);
    fatura(r);
    ASSERT_EQ(rastro(p1), "1/1/1/1/2/F");
    const double titulos = conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber"), 0).toDouble();
    // A printed invoice is never undone.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'I' WHERE sequencial_pedido = %1").arg(p3, 0, 'f', 0));

    session().exec(QStringLiteral("SELECT korva_ven.pkg_nota_saida__desfazer_faturamento(%1, %2)")
                       .arg(r, 0, 'f', 0)
                       .arg(p1, 0, 'f', 0));
    EXPECT_EQ(rastro(p1), "0/0/0/0/0/A");
    EXPECT_EQ(rastro(p2), "1/1/0/1/1/F");
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber"), 0).toDouble(), titulos - 2);

    // The load list's form: every order, printed invoices kept.
    session().exec(QStringLiteral("SELECT korva_ven.pkg_nota_saida__desfazer_faturamento(%1)").arg(r, 0, 'f', 0));
    EXPECT_EQ(rastro(p2), "0/0/0/0/0/A");
    EXPECT_EQ(rastro(p3), "1/1/0/1/1/F");
}

TEST_F(NotaFaturadaRotinasTest, SuggestedNumberTakesNoNumber)
{
    const double cat = c().categoria(QStringLiteral("NFE"), QStringLiteral("1"));
    const double r = c().romaneio(m_empresa);
    c().item(c().pedido(m_empresa, r, cat, {}), 1, 5, 10);
    fatura(r);
    const QString sugestao = QStringLiteral("SELECT korva_mat.gerar_numero_nfe(:k, 'NS')");
    EXPECT_EQ(conta(sugestao, m_empresa), "2");
    EXPECT_EQ(conta(sugestao, m_empresa), "2");
}

TEST_F(NotaFaturadaRotinasTest, TextAndIndexFunctions)
{
    struct Caso {
        const char* sql;
        const char* esperado;
    } casos[] = {
        {"SELECT korva.formata_rg_inscricao('123456789012', 'J', 'SP')", "123.456.789.012"},
        {"SELECT korva.formata_rg_inscricao('ISENTO', 'J', 'SP')", "ISENTO"},
        {"SELECT korva.formata_rg_inscricao('12.345.678-9', 'F', 'SP')", "12.345.678-9"},
        {"SELECT korva_fin.valor_indice(NULL, korva.sysdate())", "1"},
        {"SELECT korva_fis.base_icms(-1)", "0"},
        {"SELECT korva_ven.codigo_natureza(-1)", ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.sql);
        EXPECT_EQ(scalar(QString::fromLatin1(k.sql)), QString::fromLatin1(k.esperado));
    }
}

} // namespace
