/*
 * Builds, as plain SQL text, the set-up of an order database whose size the caller chooses while
 * the searched day keeps the same orders. The functions only return text; running it is left to
 * the caller. The parties come first, then the orders that name them by fixed keys, then the
 * items, and ANALYZE ends the script.
 */
#pragma once

#include "support/TestDatabase.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace korva::bench {

// The day the order benchmarks search; its orders are keys 1 to kPedidosHoje.
constexpr int kPedidosHoje = 100;
// A fixed date, not the clock's, so each run loads the same data; the emission dates are all
// reckoned from it.
inline const QDate kHoje(2026, 3, 11);

// One company with every party an order joins, the user seeing every region.
inline QString partesDoPedido()
{
    // The orders carry these keys as literals: customer 2, and 1 for the other parties. A key
    // changed here must change in cargaDoDia too.
    return QStringLiteral(R"sql(
        INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (1, 'Frigorífico', 'FRIG');
        INSERT INTO korva_ven.parametros (codigo_empresa) VALUES (1);
        INSERT INTO korva_rh.funcionario (username, visualizar_pedidos, visualiza_pedidos_usuario)
        VALUES (upper('%1'), 1, 0);
        INSERT INTO korva_fin.regiao_venda (sequencial_regiao_venda, descricao, nome) VALUES (1, 'Capital', 'Capital');
        INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj)
        VALUES (1, 1, 'Agente', NULL), (2, 2, 'Cliente', '11222333000181');
        INSERT INTO korva_fin.representante (codigo_representante, id_entidade, nome_fantasia) VALUES (1, 1, 'Agente');
        INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, descricao, numero_tabela, variacao_unidade_vendida)
        VALUES (1, 'Tabela', 1, 0);
        INSERT INTO korva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)
        VALUES (1, 28, '28 dias');
        INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'Venda');
        INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (1, 'Boleto', 'CO');
        INSERT INTO korva_fin.situacao_cliente (id_situacao_cliente, descricao) VALUES (1, 'Normal');
        INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, id_situacao_cliente)
        VALUES (2, 2, 'Cliente Ltda', 'Cliente', 1);
        INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, peso_liquido)
        VALUES (1, 'P1', 'Picanha', 'KG', 1.5);
    )sql")
        .arg(test::testUser());
}

// Order g's emission: the day's orders hours apart, the others spread over
// five earlier years.
inline QString emissaoDoPedido()
{
    // Order 7 falls at 07:00 on the day and order 10 at midnight, so ten orders share each hour
    // from 00:00 to 09:00. Order 101 falls 102 days earlier; the leading 1 keeps older orders off
    // the day itself.
    return QStringLiteral("CASE WHEN g <= %1 THEN TIMESTAMP '%2' + (g % 10) * INTERVAL '1 hour' "
                          "ELSE TIMESTAMP '%2' - (1 + g % 1825) * INTERVAL '1 day' END")
        .arg(kPedidosHoje)
        .arg(QDateTime(kHoje, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

// One item for each of the orders, then the statistics.
inline QString itensDoPedido(int pedidos)
{
    // Item g belongs to order g, so both series must have the same length. ANALYZE comes after the
    // last insert so that the planner's estimates reflect the loaded rows.
    return QStringLiteral(R"sql(
        INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                           valor_unitario, tipo_unidade_medida, expedido)
        SELECT g, g, 1, 10, 2, 'P', 0 FROM generate_series(1, %1) g;
        ANALYZE;
    )sql")
        .arg(pedidos);
}

// The day's orders and the older ones, every fifth closed, on the parties
// above; one item each.
inline QString cargaDoDia(int pedidos)
{
    // The day holds its full 100 orders only when `pedidos` is at least kPedidosHoje; 20 of them
    // get 'F', while fechado is 1 on every order. Both arg calls fill the middle text alone, the
    // emission expression going in last.
    return partesDoPedido()
         + QStringLiteral(R"sql(
        INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, fechado,
                                      id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente,
                                      codigo_representante, sequencial_tabela_preco, sequencial_condicao_pagamento,
                                      sequencial_regiao_venda, data_emissao)
        SELECT g, 1, g, CASE WHEN g % 5 = 0 THEN 'F' ELSE 'A' END, 1, 1, 1, 2, 1, 1, 1, 1, %2
          FROM generate_series(1, %1) g;
    )sql")
               .arg(pedidos)
               .arg(emissaoDoPedido())
         + itensDoPedido(pedidos);
}

} // namespace korva::bench
