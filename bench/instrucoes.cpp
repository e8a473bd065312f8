// The instruction screen's closed-folders list: company 1's 200 bank-collection
// titles of orders in closed load lists, in a database of 10,000 titles and
// 2,000 load lists and in one of 100,000 and 20,000 (the cost must follow the
// titles listed: goal <= 1.5x, plans printed). Non-zero when the goal is missed.
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_receber/instrucao/U_Instrucao_Titulo.h"
#include "support/TestDatabase.h"

#include "Escala.h"

using namespace korva;

namespace {

constexpr int kDaEmpresa = 200;

// Every title of an order of its own, five orders to a closed load list;
// company 1 holds the first kDaEmpresa titles, nine others the rest; one
// title in ten already has an instruction sent to the bank.
struct Base : bench::BaseDeTeste {
    explicit Base(int titulos) : BaseDeTeste(carga(titulos)) {}

    static QString carga(int titulos)
    {
        const int romaneios = titulos / 5;
        return QStringLiteral(R"sql(
            INSERT INTO korva.config_korva (ativa_log_auditoria, moeda_nacional) VALUES (0, 1);
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) SELECT g, 'Empresa ' || g FROM generate_series(1, 10) g;
            INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, remessa_bancaria)
            VALUES (1, 'BL', 'Boleto', 1);
            INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (237, 'Banco');
            INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco)
            VALUES (1, 'Boleto', 'CO', 237);
            INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, gera_remessa)
            VALUES (1, 'Remessa', 1);
            INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) SELECT g, 'Cliente ' || g FROM generate_series(1, 100) g;
            INSERT INTO korva_ven.romaneio (sequencial_romaneio, data_baixa)
            SELECT g, TIMESTAMP '2026-12-01' FROM generate_series(1, %2) g;
            INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa)
            SELECT g, CASE WHEN g <= %3 THEN 1 ELSE 2 + g % 9 END FROM generate_series(1, %1) g;
            INSERT INTO korva_ven.item_romaneio (id_item_romaneio, sequencial_romaneio, sequencial_pedido)
            SELECT g, 1 + g % %2, g FROM generate_series(1, %1) g;
            INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
                                                  sequencial_especie_titulo, codigo_especie, numero_titulo, data_emissao,
                                                  data_vencimento, valor, valor_recebido, codigo_indice, id_especie_cobranca,
                                                  codigo_banco, origem)
            SELECT g, CASE WHEN g <= %3 THEN 1 ELSE 2 + g % 9 END, CASE WHEN g <= %3 THEN 1 ELSE 2 + g % 9 END,
                   1 + g % 100, 1, 'BL', 'T-' || g, TIMESTAMP '2026-11-01',
                   TIMESTAMP '2026-12-01' + (g % 60) * INTERVAL '1 day', 100 + g % 900, 0, 1, 1, 237, 'D'
              FROM generate_series(1, %1) g;
            INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                                 sequencial_pedido)
            SELECT g, g, g FROM generate_series(1, %1) g;
            INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,
                                                    codigo_instrucao_cobranca)
            SELECT g, g, 1 FROM generate_series(%3 + 1, %1) g WHERE g % 10 = 0;
            ANALYZE;
        )sql")
            .arg(titulos)
            .arg(romaneios)
            .arg(kDaEmpresa);
    }

    void bind(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(SqlPastasFechadas());
        q.paramByName(QStringLiteral("empresa")).setAsFloat(1);
        q.paramByName(QStringLiteral("codigo_empresa_local")).setAsFloat(0);
    }
};

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaListas<Base, 10000, 100000>(
        argc, argv,
        {.pequena = {"BM_PastasFechadas10k", "Plan with 10,000 titles and 2,000 load lists:"},
         .grande = {"BM_PastasFechadas100k", "Plan with 100,000 titles and 20,000 load lists:"},
         .oQue = "closed-folders titles, 100,000 titles and 20,000 load lists against 10,000 and 2,000"},
        kDaEmpresa, "the company's titles of closed folders were not all listed");
}
