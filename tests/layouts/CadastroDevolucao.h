/*
 * Builds the database rows of customer returns, from the inbound invoice down to the single items,
 * for tests that need returns in a chosen state. A test calls base once for the rows that every
 * return points to, then devolucao for each return, which derives its keys and amounts from a
 * running counter. Two counters are the only state of the object, one for returns and one for
 * products, and they run independently. All rows go through linha to the default session, which
 * has to exist before the first call.
 */
#pragma once

#include "db/Session.h"
#include "support/Faturamento.h"

#include <QString>
#include <QVariant>

namespace korva::test {

// Returns of customer 500 over outbound invoice 900 for the return forms'
// tests: each its inbound invoice (one item of nature 1202, its own ICMS
// line), the return (state, remark), its returned invoice and its items on
// the invoice's item of the same product (ICMS group 70 without remark, 71
// with one; IPI 5%). The customer, the groups and the invoice are the
// test's own. Rows go to the test's (default) session.
class CadastroDevolucao {
public:
    // What varies between returns; the defaults give a pending-style "P" return of company 1 with
    // one item without remark. Setting both item counts to 0 gives a return without items.
    struct Devolucao {
        int simples = 1, comObservacao = 0;
        const char* situacao = "P"; // of the return
        const char* entrada = "N";  // of its inbound invoice
        double empresa = 1;
    };

    // Customer 500 (SP, a company), the nature 1202, the ICMS groups 70 and
    // 71 (12%) and outbound invoice 900; the state SP (region SE) unless the
    // test has it already.
    void base(bool estado = true)
    {
        // Pass false when the test has already inserted SP, so that the state is not inserted
        // twice.
        if (estado)
            linha("korva_mat.estado", {{"uf", "SP"}, {"codigo_regiao_uf", "SE"}});
        linha("korva_fin.cliente", {{"codigo_cliente", 500},
                                    {"razao_social", "FRIGORIFICO BOA CARNE LTDA"},
                                    {"endereco", "RUA DAS FLORES"},
                                    {"numero", "120"},
                                    {"bairro", "CENTRO"},
                                    {"cidade", "MIRQUELHO"},
                                    {"uf", "SP"},
                                    {"cep", "13500000"},
                                    {"fone", "(19) 3333-4444"},
                                    {"cgc", "12345678000195"},
                                    {"inscricao_estadual", "123456789012"},
                                    {"tipo_pessoa", "J"}});
        linha("korva_mat.natureza_operacao", {{"codigo_natureza_operacao", 1202}, {"nome", "DEVOLUCAO DE VENDA DE PRODUCAO"}});
        // Each group gets one rule, and the group's number serves as the key of both.
        for (int g : {70, 71}) {
            linha("korva_ven.grupo_icms", {{"sequencial_grupo_icms", g}, {"codigo_grupo_icms", QString::number(g)}});
            // Category 3 is that of invoice 900 and destination SE the region of the customer's
            // state SP, so the rule fits this invoice. Change them together.
            Campos regra{{"id_item_grupo_icms", g},
                         {"sequencial_grupo_icms", g},
                         {"sequencial_categoria_pedido", 3},
                         {"destino", "SE"},
                         {"codigo_situacao_tributaria", "000"},
                         {"aliquota_icms", 12}};
            // Group 71 differs from 70 by this remark alone. It holds a line break, so a form that
            // prints it has to cope with two lines.
            if (g == 71)
                regra.push_back({"observacao", "ICMS CONFORME\r\nDECRETO 45.490/00"});
            linha("korva_ven.item_grupo_icms", regra);
        }
        // The one outbound invoice that all the returns refer to; devolucao adds its items to it
        // as it goes.
        linha("korva_mat.nota_saida", {{"sequencial_nota_saida", 900}, {"nota_saida", 4100}, {"codigo_empresa", 1},
                                       {"codigo_cliente", 500}, {"sequencial_categoria_pedido", 3}, {"situacao", "I"}});
    }

    // The keys start again (after the test emptied the returns).
    void reinicia() { m_devolucoes = 0; }

    // A return of empresa with comObservacao items with a remark, then
    // simples items without; answers its key.
    double devolucao(const Devolucao& d)
    {
        // Expects the rows of base to be in place, as the customer, nature, groups and invoice are
        // used by their fixed keys.
        const int simples = d.simples, comObservacao = d.comObservacao;
        const char* situacao = d.situacao;
        const char* entrada = d.entrada;
        const double empresa = d.empresa;
        // Counts from 1 and sets the keys and amounts: the second return has inbound invoice key
        // 302, number 5002, total 200 and ICMS 24, which is 12% of 200. Different totals let a
        // test tell the returns apart.
        const double id = ++m_devolucoes;
        const double entradaChave = 300 + id;
        // The totals follow the return's counter and not its items, so asking for more items does
        // not change them.
        linha("korva_mat.nota_entrada", {{"sequencial_nota_entrada", entradaChave},
                                         {"nota_entrada", 5000 + id},
                                         {"codigo_empresa", empresa},
                                         {"codigo_cliente", 500},
                                         {"situacao", entrada},
                                         {"data_entrada", "2026-12-16 14:20:00"},
                                         {"data_emissao", "2026-12-15"},
                                         {"total_produtos", 100 * id},
                                         {"valor_total", 100 * id},
                                         {"frete", 0},
                                         {"especie_volumes", "CAIXAS"},
                                         {"peso_bruto", 52.5},
                                         {"peso_liquido", 50},
                                         {"tipo_frete", "C"}});
        linha("korva_mat.item_entrada", {{"sequencial_item_entrada", entradaChave},
                                         {"sequencial_nota_entrada", entradaChave},
                                         {"valor_total", 100 * id},
                                         {"codigo_natureza_operacao", 1202}});
        linha("korva_mat.tributacao_entrada", {{"id_tributacao_entrada", entradaChave},
                                               {"sequencial_nota_entrada", entradaChave},
                                               {"codigo_tipo_imposto", 1},
                                               {"codigo_tipo_tributacao", 1},
                                               {"base_calculo", 100 * id},
                                               {"aliquota", 12},
                                               {"imposto_creditado", 12 * id}});
        // The inbound number is filled in for state "I" and null for any other. The comparison
        // with QLatin1String is by content; comparing two plain char pointers would compare
        // addresses.
        linha("korva_ven.devolucao_cliente", {{"id_devolucao_cliente", id},
                                              {"sequencial_nota_entrada", entradaChave},
                                              {"situacao", situacao},
                                              {"numero_nota_entrada", situacao == QLatin1String("I") ? QVariant(5000 + id) : QVariant()},
                                              {"observacao", "MERCADORIA AVARIADA NO TRANSPORTE"}});
        // Shares the return's key, which is why the items below can use id as the key of their
        // returned invoice.
        linha("korva_ven.devolucao_cliente_nota",
              {{"id_devolucao_cliente_nota", id}, {"id_devolucao_cliente", id}, {"sequencial_nota_saida", 900}});
        // Items with a remark come first. With one of each, k = 0 gets group 71 and k = 1 group
        // 70.
        for (int k = 0; k < simples + comObservacao; ++k) {
            // One new product for each item, its number also being the key of the outbound item
            // and of the return item. Product 3 has code 103 and the description "CORTE BOVINO 3".
            const double produto = ++m_produtos;
            linha("korva_ven.produto", {{"sequencial_produto", produto},
                                        {"codigo_produto", QString::number(100 + produto)},
                                        {"descricao_faturamento", QStringLiteral("CORTE BOVINO %1").arg(produto)},
                                        {"sequencial_grupo_icms", k < comObservacao ? 71 : 70}});
            // The outbound item is added to invoice 900 for the same product, so that the returned
            // item has a counterpart there to take its IPI from.
            linha("korva_mat.item_saida_produto", {{"sequencial_item_saida_produto", produto},
                                                   {"sequencial_nota_saida", 900},
                                                   {"sequencial_produto", produto},
                                                   {"aliquota_ipi", 5},
                                                   {"valor_ipi", 1.5}});
            linha("korva_ven.devolucao_cliente_item", {{"id_devolucao_cliente_item", produto},
                                                       {"id_devolucao_cliente_nota", id},
                                                       {"sequencial_produto", produto},
                                                       {"quantidade", 2.5},
                                                       {"valor_unitario", 10}});
        }
        // The key of the return itself; its inbound invoice is found at 300 plus this value.
        return id;
    }

private:
    // On the test's session.
    static void linha(const char* tabela, const Campos& campos)
    {
        // The session is looked up at each call and not kept, so the rows go to whichever session
        // is the default at that moment.
        insereLinha(*db::Session::defaultSession(), QString::fromLatin1(tabela), campos);
    }

    // Number of returns made, and the last key given. reinicia sets it back to 0, so the test must
    // have deleted the earlier returns and their inbound invoices, or the keys would repeat.
    int m_devolucoes = 0;
    // Not set back by reinicia: products and the items of invoice 900 may outlast the emptied
    // returns, so their keys must go on rising.
    int m_produtos = 0;
};

} // namespace korva::test
