// Opening one payable title's payment instructions (Q_Titulo_Modalidade) in a
// database of 10,000 instruction rows and in one of 100,000 (three per title,
// with bank answers and payments through some of them). The cost must follow
// the title's rows, not the table: prints the ratio against its goal
// (<= 1.5x) and the plan; non-zero when missed.
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_pagar/modalidade/Modalidade.h"
#include "support/TestDatabase.h"

#include "Escala.h"

using namespace korva;

namespace {

// Loads payable titles with three payment instructions each, binds the instructions query to one
// title and has main compare its cost at two table sizes. The chosen title must exist at both: the
// smaller database holds titles 1 to 3,333. Being odd, 777 has a bank answer of R and no payment;
// its instructions are rows 2331 to 2333.
constexpr int kTitulo = 777;

struct Base : bench::BaseDeTeste {
    explicit Base(int linhas) : BaseDeTeste(carga(linhas)) {}

    static QString carga(int linhas)
    {
        // Three instructions go to a title, and the division drops the remainder: 10,000 rows
        // asked for make 3,333 titles and 9,999 instructions, 100,000 make 33,333 and 99,999.
        const int titulos = linhas / 3;
        // Instruction ids are 3 * g + k with k from 0 to 2, so title 1 has 3, 4 and 5, title 2 has
        // 6, 7 and 8, and none collide. The bank item of every title, and the payment of the even
        // ones, point at 3 * g, the title's first instruction. The bank movements use the same
        // even numbers as the payments that refer to them, so the two filters must stay alike. The
        // three values of 1000 add up to the title's 3000.
        return QStringLiteral(R"sql(
            INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$');
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa 1');
            INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DUP', 'Duplicata');
            INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico)
            VALUES (237, 'BRADESCO', 'CNAB 240', 1), (341, 'ITAÚ', 'CNAB 240', 1);
            INSERT INTO korva_ven.entidade (id_entidade, ativa) SELECT g, 1 FROM generate_series(1, 50) g;
            INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade)
            SELECT g, 'Fornecedor ' || g, g FROM generate_series(1, 50) g;
            INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta) VALUES (1, '1001');
            INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
                                                sequencial_especie_titulo, numero_titulo, data_emissao, data_vencimento,
                                                valor, codigo_indice, origem)
            SELECT g, 1, 1, 1 + g % 50, 1, 'T-' || g, TIMESTAMP '2026-11-01', TIMESTAMP '2026-12-20', 3000, 1, 'D'
              FROM generate_series(1, %1) g;
            INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
                                                           codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade)
            SELECT 3 * g + k, g, 1000, 237, '01', 'Crédito em Conta Corrente'
              FROM generate_series(1, %1) g CROSS JOIN generate_series(0, 2) k;
            INSERT INTO korva_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar,
                                                             data_envio, retorno, id_titulo_pagar_modalidade)
            SELECT g, g, TIMESTAMP '2026-12-01', CASE WHEN g % 2 = 0 THEN 'O' ELSE 'R' END, 3 * g
              FROM generate_series(1, %1) g;
            INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,
                                                      codigo_especie_movimento, documento, data, valor)
            SELECT g, 1, 'DEB', 'D-' || g, TIMESTAMP '2026-12-01', -1000 FROM generate_series(1, %1) g WHERE g % 2 = 0;
            INSERT INTO korva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
                                                    data, valor_bruto, valor_liquido, id_titulo_pagar_modalidade)
            SELECT g, g, g, TIMESTAMP '2026-12-01', 1000, 1000, 3 * g FROM generate_series(1, %1) g WHERE g % 2 = 0;
            ANALYZE;
        )sql")
            .arg(titulos);
    }

    // Ties the query to this database's session, so the same statement and title can be run at
    // either size. The SQL is set before its parameter is looked up by name.
    void bind(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(modalidade::SqlTituloModalidade());
        q.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsFloat(kTitulo);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // The 3 is the number of rows expected for the title and comes from generate_series(0, 2) in
    // carga. Changing the instructions per title means changing that series, the factor in 3 * g,
    // the division by 3 and this argument together.
    return bench::comparaListas<Base, 10000, 100000>(
        argc, argv,
        {.pequena = {"BM_Modalidades10k", "Plan with 10,000 instruction rows:"},
         .grande = {"BM_Modalidades100k", "Plan with 100,000 instruction rows:"},
         .oQue = "one title's instructions, 100,000 against 10,000 rows",
         .unidade = benchmark::kMicrosecond},
        3, "the title's three instructions were not all read");
}
