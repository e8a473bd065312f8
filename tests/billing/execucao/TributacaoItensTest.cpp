#include "support/EmpresaFaturamentoTest.h"
#include "support/FaturamentoRun.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace korva {
namespace tributacao_itens {

const QDate kDia(2026, 12, 16);

QString t(double v) { return QString::number(v, 'f', 0); }

// One rule of the ICMS group a product belongs to, for the test's category
// and the São Paulo customers' region.
struct Regra {
    QString cst;
    double aliquota = 0, reducao = 0, margem = 0, reducaoSt = 0, interno = 0;
};

// A product sold on the load list: its quantity and price, its group's rule
// (none: no rule) and whether its PIS/COFINS is paid in advance.
struct Produto {
    double quantidade, preco;
    std::optional<Regra> regra;
    bool pisAntecipado = false;
};

// Each test is a company of its own (regime 3 unless told), one category and
// one customer in São Paulo; the run invoices the load list the test builds.
class TributacaoItensTest : public test::EmpresaFaturamentoTest {
protected:
    void SetUp() override
    {
        EmpresaFaturamentoTest::SetUp();
        m_categoria = c().categoria();
        exec(u"INSERT INTO korva_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('SP', 'SAO PAULO', 'SE') "
             "ON CONFLICT (uf) DO NOTHING"_s);
        exec(u"INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, substituicao_tributaria) "
             "VALUES ('000', 0), ('020', 0), ('010', 1), ('090', 0) ON CONFLICT DO NOTHING"_s);
    }

    // The run on a load list of one order (two instalments) of the products;
    // answers the order.
    double fatura(const std::vector<Produto>& produtos)
    {
        const double r = c().romaneio(m_empresa);
        const double pedido = c().pedido(m_empresa, r, m_categoria, c().condicao({30, 60}));
        exec(u"UPDATE korva_fin.cliente SET uf = 'SP' WHERE codigo_cliente = "
             "(SELECT codigo_cliente FROM korva_ven.pedido WHERE sequencial_pedido = %1)"_s.arg(t(pedido)));
        for (const Produto& p : produtos) {
            const double item = c().item(pedido, p.quantidade, p.preco);
            QString grupo = u"NULL"_s;
            if (p.regra) {
                const Regra& g = *p.regra;
                grupo = t(item);
                exec(u"INSERT INTO korva_ven.item_grupo_icms (id_item_grupo_icms, sequencial_grupo_icms, "
                     "sequencial_categoria_pedido, destino, codigo_situacao_tributaria, aliquota_icms, reducao, "
                     "margem_lucro, reducao_substituicao, anulacao_proporcional, icms_interno, codigo_natureza_operacao) "
                     "VALUES (%1, %1, %2, 'SE', '%3', %4, %5, %6, %7, 0, %8, 6101)"_s.arg(grupo, t(m_categoria), g.cst)
                         .arg(g.aliquota)
                         .arg(g.reducao)
                         .arg(g.margem)
                         .arg(g.reducaoSt)
                         .arg(g.interno));
            }
            exec(u"INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_grupo_icms, "
                 "substituicao_pis_cofins) VALUES (%1, 'P%1', 'PRODUTO %1', %2, %3)"_s.arg(t(item), grupo)
                     .arg(p.pisAntecipado ? 1 : 0));
        }
        c().fatura(r, kDia);
        return pedido;
    }

    QString nota(double pedido)
    {
        return scalar(u"SELECT sequencial_nota_saida FROM korva_mat.nota_saida WHERE sequencial_pedido = %1"_s.arg(t(pedido)));
    }

    // One text per item of the order's invoice, in the items' order.
    QStringList itens(double pedido, const QString& colunas)
    {
        return scalar(u"SELECT string_agg(concat_ws('|', %1), ';' ORDER BY sequencial_item_saida_produto) "
                      "FROM korva_mat.item_saida_produto WHERE sequencial_nota_saida = %2"_s.arg(colunas, nota(pedido)))
            .split(u';');
    }
    QStringList itensNFe(double pedido, const QString& colunas)
    {
        return scalar(u"SELECT string_agg(concat_ws('|', %1), ';' ORDER BY i.sequencia) FROM korva_nfe.item_nota_fiscal i "
                      "JOIN korva_mat.nota_saida n ON n.id_nota_fiscal = i.id_nota_fiscal "
                      "WHERE n.sequencial_nota_saida = %2"_s.arg(colunas, nota(pedido)))
            .split(u';');
    }

    double m_categoria = 0;
};

// The run writes on each item the taxes of its rules, and its NF-e states
// them: a taxed rule, a reduced base, a substituting rule with its margin, and
// a product of no rule whose PIS/COFINS was paid in advance. The invoice, its
// tax lines, the NF-e and the titles carry the products plus the ST.
TEST_F(TributacaoItensTest, EachItemIsTaxedByItsRulesAndTheTotalsAddTheSt)
{
    const double pedido = fatura({
        {10, 15.55, Regra{u"000"_s, 12}},
        {7, 33.33, Regra{u"020"_s, 18, 33.33}},
        {3, 99.99, Regra{u"010"_s, 12, 0, 40, 10, 18}},
        {2, 50, std::nullopt, true},
    });
    // 155.50 at 12%; 233.31 reduced by 33.33% to 155.55 at 18%; 299.97 at 12% (36.00) with an ST base of
    // 299.97 x 1.4 x 0.9 = 377.96 at 18% (68.03) less the own 36.00; 100.00 untaxed.
    EXPECT_EQ(itens(pedido, u"situacao_tributaria_icms, modalidade_bc, base_icms, aliquota_icms_nfe, valor_icms_nfe"_s),
              (QStringList{u"000|3|155.50|12.00|18.66"_s, u"020|3|155.55|18.00|28.00"_s, u"010|3|299.97|12.00|36.00"_s,
                           u"040"_s}));
    EXPECT_EQ(itens(pedido, u"coalesce(modalidade_bc_st::text, '-'), coalesce(reducao_bc_st::text, '-'), base_icms_st, "
                            "aliquota_icms_st, valor_icms_st"_s),
              (QStringList{u"-|-|0.00|0.0000|0.00"_s, u"-|-|0.00|0.0000|0.00"_s, u"4|10.0000|377.96|18.0000|32.03"_s,
                           u"-|-|0.00|0.0000|0.00"_s}));
    EXPECT_EQ(itens(pedido, u"situacao_tributaria_pis, valor_pis_nfe, situacao_tributaria_cofins, valor_cofins_nfe"_s),
              (QStringList{u"007|0.00|007|0.00"_s, u"007|0.00|007|0.00"_s, u"007|0.00|007|0.00"_s,
                           u"004|0.00|004|0.00"_s}));
    EXPECT_EQ(itensNFe(pedido, u"i.cst_icms, coalesce(i.csosn, '-'), i.base_icms, i.valor_icms, i.aliquota_fcp, "
                               "coalesce(i.margem_st::text, '-'), i.base_icms_st, i.valor_icms_st, i.cst_pis, i.cst_cofins"_s),
              (QStringList{u"00|-|155.50|18.66|0.0000|-|0.00|0.00|07|07"_s, u"20|-|155.55|28.00|0.0000|-|0.00|0.00|07|07"_s,
                           u"10|-|299.97|36.00|0.0000|40.0000|377.96|32.03|07|07"_s,
                           u"40|-|0.0000|-|0.00|0.00|04|04"_s}));
    const QString n = nota(pedido);
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', n.total_produtos, n.valor_total, f.base_icms, f.valor_icms, f.base_icms_st, "
                     "f.valor_icms_st, f.valor_total) FROM korva_mat.nota_saida n "
                     "JOIN korva_nfe.nota_fiscal f ON f.id_nota_fiscal = n.id_nota_fiscal WHERE n.sequencial_nota_saida = %1"_s
                         .arg(n)),
              u"788.78|820.81|611.02|82.66|377.96|32.03|820.81"_s);
    // Its tax lines: the own ICMS by rate and reduction, the substitution of kind 5, which the
    // invoice's printed totals read.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat_ws('|', codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, "
                     "base_calculo, aliquota, imposto_debitado, coalesce(observacoes, '-')), '; ' "
                     "ORDER BY codigo_tipo_tributacao, aliquota) FROM korva_fis.tributacao_saida "
                     "WHERE sequencial_nota_saida = %1"_s.arg(n)),
              u"1|1|6101|455.47|12.00|54.66|-; 1|1|6101|155.55|18.00|28.00|Base de cálculo do ICMS reduzida em 33,33%; "
              "1|5|6101|377.96|18.00|32.03|-"_s);
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', korva_fis.base_icms(%1), korva_fis.valor_icms(%1), "
                     "korva_fis.base_icms_substituicao(%1), korva_fis.valor_icms_substituicao(%1))"_s.arg(n)),
              u"611.02|82.66|377.96|32.03"_s);
    EXPECT_EQ(scalar(u"SELECT string_agg(t.valor::text, ',' ORDER BY t.data_vencimento) "
                     "FROM korva_fin.relacionamento_titulo_receber r JOIN korva_fin.titulo_receber t "
                     "ON t.sequencial_titulo_receber = r.sequencial_titulo_receber WHERE r.sequencial_nota_saida = %1"_s.arg(n)),
              u"410.40,410.41"_s);
    EXPECT_EQ(scalar(u"SELECT string_agg(valor::text, ',' ORDER BY data_vencimento) FROM korva_nfe.nota_fiscal_duplicata "
                     "WHERE id_nota_fiscal = (SELECT id_nota_fiscal FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1)"_s
                         .arg(n)),
              u"410.40,410.41"_s);
}

// A Simples Nacional issuer states the CSOSN its rule's situation stands for
// and charges its own ICMS only under 900; its ST is computed as any other.
TEST_F(TributacaoItensTest, ASimplesNacionalIssuerStatesTheCsosnOfEachSituation)
{
    exec(u"UPDATE korva_nfe.parametros SET regime_tributario = 1 WHERE codigo_empresa = %1"_s.arg(t(m_empresa)));
    const double pedido = fatura({
        {10, 15.55, Regra{u"000"_s, 12}},
        {3, 99.99, Regra{u"010"_s, 12, 0, 40, 10, 18}},
        {4, 25, Regra{u"090"_s, 12}},
        {2, 50, std::nullopt},
    });
    EXPECT_EQ(itensNFe(pedido, u"i.csosn, coalesce(i.base_icms::text, '-'), coalesce(i.valor_icms::text, '-'), "
                               "i.base_icms_st, i.valor_icms_st"_s),
              (QStringList{u"102|-|-|0.00|0.00"_s, u"202|-|-|377.96|32.03"_s, u"900|100.00|12.00|0.00|0.00"_s,
                           u"400|-|-|0.00|0.00"_s}));
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', v.tag_icms, v.cst_icms) FROM korva_nfe.vw_item_nfe2 v "
                     "JOIN korva_mat.nota_saida n ON n.id_nota_fiscal = v.id_nota_fiscal "
                     "WHERE n.sequencial_nota_saida = %1 ORDER BY v.sequencia LIMIT 1"_s.arg(nota(pedido))),
              u"102|00"_s);
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', f.valor_icms, f.valor_icms_st, f.valor_total, n.valor_total) "
                     "FROM korva_mat.nota_saida n JOIN korva_nfe.nota_fiscal f ON f.id_nota_fiscal = n.id_nota_fiscal "
                     "WHERE n.sequencial_nota_saida = %1"_s.arg(nota(pedido))),
              u"12.00|32.03|687.50|687.50"_s);
}

// Taxing the invoice again (its tax lines' "Gerar") takes the rule as it now
// stands and writes the NF-e in typing again with it.
TEST_F(TributacaoItensTest, TaxingARunsInvoiceAgainFollowsTheRuleAndItsNFe)
{
    const double pedido = fatura({{10, 15.55, Regra{u"000"_s, 12}}});
    exec(u"UPDATE korva_ven.item_grupo_icms SET aliquota_icms = 7 WHERE sequencial_categoria_pedido = %1"_s.arg(t(m_categoria)));
    exec(u"SELECT korva_ven.pkg_nota_saida__tributacao(%1)"_s.arg(nota(pedido)));
    EXPECT_EQ(itens(pedido, u"base_icms, aliquota_icms_nfe, valor_icms_nfe"_s), QStringList{u"155.50|7.00|10.89"_s});
    EXPECT_EQ(itensNFe(pedido, u"i.aliquota_icms, i.valor_icms"_s), QStringList{u"7.0000|10.89"_s});
}

} // namespace tributacao_itens
} // namespace korva
