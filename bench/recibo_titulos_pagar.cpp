// The payment receipt of 50 selected payable titles (layout B's rows, one per
// payee and settlement) in a database of 20,000 payments and in one of
// 200,000 (two per title, the other titles of other suppliers and
// companies). The cost must follow the titles selected, not the size of the
// payment tables: prints the ratio against its goal (<= 1.5x) and the plan;
// non-zero when missed.
#include "core/U_KORVA.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_DataPagamento.h"
#include "support/TestDatabase.h"

#include "Escala.h"

using namespace korva;

namespace {

constexpr int kSelecionados = 50;
// Ten suppliers, each with a settled and an open receipt.
constexpr int kLinhas = 20;

// Titles 1 to 50 of company 1, five for each supplier 1 to 10, are selected, the odd
// ones settled; every title has two payments.
struct Base : bench::BaseDeTeste {
    explicit Base(int pagamentos) : BaseDeTeste(carga(pagamentos / 2))
    {
        db::Session* antes = db::Session::defaultSession();
        db::Session::setDefaultSession(&session);
        LimpaClausulaIn(0);
        for (int i = 1; i <= kSelecionados; ++i)
            InsereClausulaIn(0, i);
        db::Session::setDefaultSession(antes);
    }

    static QString carga(int titulos)
    {
        return QStringLiteral(R"sql(
            INSERT INTO korva.config_korva (ativa_log_auditoria, moeda_nacional, imprime_recibo_pagar) VALUES (0, 1, 'LAYOUT_B');
            INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$');
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cidade) SELECT g, 'Empresa ' || g, 'DOURADOS'
              FROM generate_series(1, 9) g;
            INSERT INTO korva.usuario_empresa (usuario, codigo_empresa)
            SELECT upper('%3'), g FROM generate_series(1, 9) g ON CONFLICT DO NOTHING;
            INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DUP', 'Duplicata');
            INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa)
            SELECT g, 'Fornecedor ' || g, '11222333000181', 'J' FROM generate_series(1, 500) g;
            INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta) VALUES (1, '1001');
            INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar) VALUES (1, 'Cheque', 'B', 1);
            INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
                                                sequencial_especie_titulo, numero_titulo, data_emissao,
                                                data_vencimento_original, data_vencimento, valor, valor_pago,
                                                codigo_indice, origem, data_baixa, usuario_criacao, situacao_aprovacao)
            SELECT g, CASE WHEN g <= %1 THEN 1 ELSE 1 + g % 9 END, 1,
                   CASE WHEN g <= %1 THEN 1 + (g - 1) / 5 ELSE 1 + g % 500 END,
                   1, 'T-' || g, TIMESTAMP '2026-11-01', TIMESTAMP '2026-12-10', TIMESTAMP '2026-12-10', 100 + g % 900,
                   0, 1, 'D', CASE WHEN g % 2 = 1 THEN TIMESTAMP '2026-12-05' END, upper('%3'), 'A'
              FROM generate_series(1, %2) g;
            INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,
                                                      codigo_especie_movimento, documento, data, valor)
            SELECT g, 1, 'CHQ', 'C-' || g, TIMESTAMP '2026-12-05', -10 FROM generate_series(1, 2 * %2) g;
            INSERT INTO korva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
                                                    data, codigo_tipo_baixa, moeda_pagamento, valor_bruto, valor_liquido)
            SELECT g, 1 + (g - 1) / 2, g, TIMESTAMP '2026-12-05', '1', 1, 50, 50 FROM generate_series(1, 2 * %2) g;
            ANALYZE;
        )sql")
            .arg(kSelecionados)
            .arg(titulos)
            .arg(test::testUser());
    }

    void bind(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(titulo_pagar::SqlRecibo());
        q.paramByName(QStringLiteral("DATA")).clear();
        q.paramByName(QStringLiteral("LISTA_VALOR_LIQUIDADO")).setAsString(QStringLiteral("N"));
        q.paramByName(QStringLiteral("POR_DATA")).setAsFloat(0);
    }
};

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaListas<Base, 20000, 200000>(
        argc, argv,
        {.pequena = {"BM_Recibo20k", "Plan with 20,000 payments:"},
         .grande = {"BM_Recibo200k", "Plan with 200,000 payments:"},
         .oQue = "the receipt of 50 selected titles, 200,000 against 20,000 payments"},
        kLinhas, "the receipt did not give two rows per supplier");
}
