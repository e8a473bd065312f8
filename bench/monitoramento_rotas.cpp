// The route-monitoring trip of one load list (10 invoices of 20 lines, one
// delivery) among 100,000 invoice lines and among 1,000,000. The cost must
// follow the trip's own invoices, not the tables: prints the ratio against
// its goal (<= 1.5x) and the plans of the invoice and item queries; non-zero
// when missed.
#include "db/Query.h"
#include "integrations/monitoramento/U_IntegracaoMonitoramento.h"
#include "integrations/monitoramento/WSIntegracaoRavex.h"
#include "net/soap/Contrato.h"

#include "Escala.h"

#include <benchmark/benchmark.h>

using namespace korva;

namespace {

// Times the building of one trip object and checks its shape on every iteration. Base seeds a
// fixed trip among a growing number of other invoices, and viagem builds it through
// MontaViagemMonitoramento on the default session. The binders notas and itens take no part in the
// timing; they give planosDe the statements to explain. These two constants shape the seed and are
// also what viagem expects to find, so a change carries to both.
constexpr int kLinhas = 20;
constexpr int kNotas = 10;

struct Base : bench::BaseDeTeste {
    explicit Base(int linhas) : BaseDeTeste(carga(linhas)) {}

    // Load list 1 holds the trip's 10 invoices (orders 1 to 10 of customer
    // 1); the others, two invoices each, hold the rest of the lines.
    static QString carga(int linhas)
    {
        // 100,000 lines give 5,000 invoices, each with an order of the same number. Beyond the
        // trip's 10, invoice g goes to load list 2 + g / 2: 12 and 13 share list 8, and 5,000
        // lands on 2,502, within the 5,000 / 2 + 3 = 2,503 seeded. Their customers are 2 + g %
        // 900, at most 901 of 1,000, so customer 1 has no invoice outside the trip.
        const int notas = linhas / kLinhas;
        // The markers stand for the invoice count, kNotas, kLinhas and the line count, in that
        // order. A modulo must keep the space after its %, as in g % 900, or QString::arg would
        // read a place marker.
        return QStringLiteral(R"sql(
            INSERT INTO korva_fin.cidade (codigo_cidade, descricao, codigo_municipio_ibge) VALUES (1, 'CAMPO GRANDE', '5002704');
            INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('79002000', 1);
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, cep)
            VALUES (1, 'Frigorífico', '11222333000181', '79002000');
            INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao)
            VALUES (1, 1, 'R');
            INSERT INTO korva_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (1, 'CENTRO-OESTE');
            INSERT INTO korva_fin.representante (codigo_representante, razao_social) VALUES (1, 'Vendedor');
            INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc)
            SELECT g, 'Cliente ' || g, lpad(g::text, 14, '0') FROM generate_series(1, 1000) g;
            INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_regiao_venda)
            SELECT g, 1, 1 FROM generate_series(1, %1 / 2 + 3) g;
            INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, '101', 'Traseiro');
            INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, codigo_cliente,
                                          codigo_representante, ordem_carregamento)
            SELECT g, 1, CASE WHEN g <= %2 THEN 1 ELSE 2 + g / 2 END, CASE WHEN g <= %2 THEN 1 ELSE 2 + g % 900 END, 1, 1
              FROM generate_series(1, %1) g;
            INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
                                               quantidade_faturar, quantidade_peso)
            SELECT g, 1 + (g - 1) / %3, 1, 10, 10 FROM generate_series(1, %4) g;
            INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido,
                                              sequencial_romaneio, nota_saida, serie, situacao, codigo_cliente,
                                              valor_total, peso_bruto, data_saida)
            SELECT g, 1, g, CASE WHEN g <= %2 THEN 1 ELSE 2 + g / 2 END, g, '1', 'I',
                   CASE WHEN g <= %2 THEN 1 ELSE 2 + g % 900 END, 100.25, 10.5, TIMESTAMP '2026-12-17 06:00'
              FROM generate_series(1, %1) g;
            INSERT INTO korva_mat.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida,
                                                      sequencial_item_pedido, sequencial_produto, quantidade,
                                                      peso_liquido, valor_unitario)
            SELECT g, 1 + (g - 1) / %3, g, 1, 10, 10, 5.0125 FROM generate_series(1, %4) g;
            ANALYZE;
        )sql")
            .arg(notas)
            .arg(kNotas)
            .arg(kLinhas)
            .arg(linhas);
    }

    void notas(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(SqlNotasMonitoramento());
        q.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(1);
        q.paramByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).setAsFloat(0);
        q.paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(1);
    }
    void itens(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(SqlItensMonitoramento());
        // Invoices 1 to 10 all belong to the trip and have 20 lines each, so 5 stands for any of
        // them.
        q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setAsFloat(5);
    }
};

// The trip as the send builds it, on the benchmark's session.
void viagem(benchmark::State& state, Base& base)
{
    // MontaViagemMonitoramento is given no session, so the seeded one becomes the default for the
    // run. It is cleared at the end so that no pointer to this base's session stays behind.
    db::Session::setDefaultSession(&base.session);
    // Built once, outside the timing, and declared before the loop so that it outlives each v made
    // from it.
    const DescritoresRavex d(QStringLiteral("http://rotas.exemplo/ws"));
    for (auto _ : state) {
        // A new object each time starts without the last iteration's deliveries; its release at
        // the end of the iteration is timed too.
        std::unique_ptr<net::soap::Objeto> v = novoObjetoRavex(d.Viagem);
        MontaViagemMonitoramento(*v, d, 1);
        // One delivery is expected, as the ten invoices share customer 1. Any other count leaves
        // notas null, which the next test reports as an error.
        const net::soap::Lista* entregas = v->valor(QStringLiteral("Entregas")).lista();
        const net::soap::Lista* notas =
            entregas && entregas->size() == 1
                ? entregas->front().objeto()->valor(QStringLiteral("NotasFiscais")).lista()
                : nullptr;
        // The order of the tests matters: front() is reached only once notas is known to hold ten
        // invoices. Lines are counted on the first invoice alone.
        if (!notas || notas->size() != kNotas
            || notas->front().objeto()->valor(QStringLiteral("Itens")).lista()->size() != kLinhas)
            state.SkipWithError("the trip lacks its delivery, invoices or lines");
        benchmark::DoNotOptimize(v);
    }
    db::Session::setDefaultSession(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    // Plans follow the order of the member pointers, invoices then items, which the first label
    // names.
    return bench::comparaEscalas<Base, 100000, 1000000>(
        argc, argv,
        {.pequena = {"BM_ViagemMonitoramento100k", "Plans with 100,000 invoice lines (invoices, items):"},
         .grande = {"BM_ViagemMonitoramento1M", "Plans with 1,000,000 invoice lines:"},
         .oQue = "one load list's route-monitoring trip, 1,000,000 against 100,000 invoice lines"},
        viagem, bench::planosDe<Base, &Base::notas, &Base::itens>);
}
