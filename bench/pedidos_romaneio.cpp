// The load-list builder's available orders of one team on the day: a
// database of 20,000 orders and one of 200,000, most of them on load lists
// or invoiced in five earlier years. The cost must follow the day's free
// orders, not the size of the table: prints the ratio against its goal
// (<= 1.5x) and the plans; non-zero when missed.
#include "db/Query.h"
#include "db/Session.h"
#include "shipping/romaneio/MontagemRomaneioSql.h"
#include "support/TestDatabase.h"

#include "Escala.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace korva;

namespace {

constexpr int kPedidosHoje = 100;
const QDate kHoje(2026, 3, 11);

// One company and team with every party an order joins; the day's orders are
// free, the older ones on a load list (even keys) or invoiced; one item each.
struct Base : bench::BaseDeTeste {
    explicit Base(int pedidos) : BaseDeTeste(carga(pedidos)) {}

    static QString carga(int pedidos)
    {
        return QStringLiteral(R"sql(
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (1, 'Frigorífico', 'FRIG');
            INSERT INTO korva_ven.parametros (codigo_empresa) VALUES (1);
            INSERT INTO korva_rh.funcionario (username, visualizar_pedidos, visualiza_pedidos_usuario)
            VALUES (upper('%4'), 1, 0);
            INSERT INTO korva_fin.regiao_venda (sequencial_regiao_venda, descricao, nome) VALUES (1, 'Capital', 'Capital');
            INSERT INTO korva_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (1, 10, 'Atacado');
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
            INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, expedido) VALUES (1, 1, 1);
            INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, fechado,
                                          id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente,
                                          codigo_representante, sequencial_tabela_preco, sequencial_condicao_pagamento,
                                          sequencial_regiao_venda, id_equipe_venda, data_emissao, sequencial_romaneio)
            SELECT g, 1, g, CASE WHEN g > %2 AND g % 2 = 1 THEN 'F' ELSE 'A' END, 1, 1, 1, 2, 1, 1, 1, 1, 1,
                   CASE WHEN g <= %2 THEN TIMESTAMP '%3' + (g % 10) * INTERVAL '1 hour'
                        ELSE TIMESTAMP '%3' - (1 + g % 1825) * INTERVAL '1 day' END,
                   CASE WHEN g > %2 AND g % 2 = 0 THEN 1 END
              FROM generate_series(1, %1) g;
            INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                               valor_unitario, tipo_unidade_medida, expedido)
            SELECT g, g, 1, 10, 2, 'P', 0 FROM generate_series(1, %1) g;
            ANALYZE;
        )sql")
            .arg(pedidos)
            .arg(kPedidosHoje)
            .arg(QDateTime(kHoje, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                 test::testUser());
    }

    // The team's available orders of the day, as the builder opens them.
    void bind(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(montagem_romaneio_sql::pedidos(montagem_romaneio_sql::kRomaneio, false, false));
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(1);
        q.paramByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).setAsString(QStringLiteral("10"));
        q.paramByName(QStringLiteral("DATA")).setAsDateTime(QDateTime(kHoje, QTime(0, 0)));
        q.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(QDateTime(kHoje, QTime(0, 0)));
        q.paramByName(QStringLiteral("FILTRAR_DATA")).setAsInteger(1);
        q.paramByName(QStringLiteral("VISUALIZA_PEDIDOS_USUARIO")).setAsInteger(0);
    }

    void explain()
    {
        db::Query q;
        bind(q);
        bench::imprimePlano(session, q);
    }
};

void abre(benchmark::State& state, Base& base)
{
    db::Query q;
    base.bind(q);
    for (auto _ : state) {
        q.open();
        if (q.recordCount() != kPedidosHoje)
            state.SkipWithError("the day's free orders were not all listed");
        q.close();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaEscalas<Base, 20000, 200000>(
        argc, argv,
        {.pequena = {"BM_PedidosRomaneio20k", "Plan with 20,000 orders:"},
         .grande = {"BM_PedidosRomaneio200k", "Plan with 200,000 orders:"},
         .oQue = "the load-list builder's available orders, 200,000 against 20,000 orders"},
        abre, [](Base& b) { b.explain(); });
}
