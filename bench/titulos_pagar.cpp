// The payable titles list with "Abertos" for one company: the same 1,000
// open titles of the company in a database of 20,000 titles and in one of
// 200,000 (the others settled or of other companies), every title with a
// visa, an approval, a payment and a payment modality. The cost must follow
// the titles listed, not the size of the tables: prints the ratio against
// its goal (<= 1.5x) and the plan; non-zero when missed.
#include "db/Query.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Sql.h"
#include "support/TestDatabase.h"

#include "Escala.h"
#include "TitulosAbertos.h"

using namespace korva;

namespace {

// Every title with a visa and an approval, a payment and a modality.
struct Base : bench::BaseDeTeste {
    explicit Base(int titulos) : BaseDeTeste(carga(titulos)) {}

    static QString carga(int titulos)
    {
        return bench::empresasDoUsuario()
             + QStringLiteral(R"sql(
            INSERT INTO korva_rh.funcionario (username, visualizar_titulo_pagar) VALUES (upper('%1'), 1)
            ON CONFLICT (username) DO UPDATE SET visualizar_titulo_pagar = 1;
            INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DUP', 'Duplicata');
            INSERT INTO korva_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario) VALUES (1, upper('%1'));
            INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social) SELECT g, 'Fornecedor ' || g FROM generate_series(1, 50) g;
            INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta) VALUES (1, '1001');
        )sql")
                   .arg(test::testUser())
             + bench::titulosAbertos(titulos, {.nome = "titulo_pagar",
                                               .parte = "codigo_fornecedor",
                                               .pago = "valor_pago",
                                               .proprias = "situacao_aprovacao",
                                               .valores = "'A'"})
             + QStringLiteral(R"sql(
            INSERT INTO korva_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data)
            SELECT 2 * g + t, g, CASE t WHEN 0 THEN 'V' ELSE 'A' END, 'APROVADOR', TIMESTAMP '2026-11-02'
              FROM generate_series(1, %1) g CROSS JOIN generate_series(0, 1) t;
            INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,
                                                      codigo_especie_movimento, documento, data, valor)
            SELECT g, 1, 'DEB', 'D-' || g, TIMESTAMP '2026-12-01', -10 FROM generate_series(1, %1) g;
            INSERT INTO korva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
                                                    data, valor_bruto, valor_liquido)
            SELECT g, g, g, TIMESTAMP '2026-12-01', 10, 10 FROM generate_series(1, %1) g;
            INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,
                                                           modalidade_pagamento, descricao_modalidade, valor)
            SELECT g, g, '01', 'CRÉDITO EM CONTA', 90 FROM generate_series(1, %1) g;
            ANALYZE;
        )sql")
                   .arg(titulos);
    }

    // "Abertos" of the user's own titles.
    void bind(db::Query& q)
    {
        bench::abertosDaEmpresa(q, session, titulo_pagar::SqlTituloPagar(),
                                {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B"), QStringLiteral("CRITERIO-E"),
                                 QStringLiteral("CRITERIO-U2")});
        q.paramByName(QStringLiteral("USUARIO")).setAsString(test::testUser().toUpper());
    }
};

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaListas<Base, 20000, 200000>(
        argc, argv,
        {.pequena = {"BM_TitulosPagar20k", "Plan with 20,000 titles:"},
         .grande = {"BM_TitulosPagar200k", "Plan with 200,000 titles:"},
         .oQue = "the company's open titles, 200,000 against 20,000 titles"},
        bench::kAbertos, "the company's open titles were not all listed");
}
