#pragma once

// The inbound-invoice list's database: N invoices, N / 2 manifest events.
// Each of the nine companies has the same 500 invoices in the last 60 days at
// any N, the others spread over the ten years before, so the default open
// lists company 1's 500 rows and a key search one, whatever the size.
#include "core/U_KORVA.h"
#include "db/Query.h"
#include "inbound/list/PesquisaNotaEntrada.h"
#include "inbound/list/U_Nota_Entrada_NovoSql.h"

#include "Escala.h"
#include "TitulosAbertos.h"

namespace korva::bench {

constexpr int kNotasRecentes = 500;

// The key of invoice n.
inline QString chaveNotaEntrada(int n)
{
    return QStringLiteral("3526121122233300018155001%1").arg(n, 19, 10, QLatin1Char('0'));
}

struct BaseNotasEntrada : BaseDeTeste {
    explicit BaseNotasEntrada(int notas) : BaseDeTeste(carga(notas)) {}

    static QString carga(int notas)
    {
        return empresasDoUsuario() + QStringLiteral(R"sql(
            UPDATE korva.config_korva SET ativa_nota_entrada_unificada = 1;
            INSERT INTO korva_fis.pais (id_pais, codigo_pais, nome) VALUES (1, '1058', 'Brasil');
            UPDATE korva_fis.empresa SET id_pais = 1;
            INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao) VALUES (1, 'Compra');
            INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc)
            SELECT g, 'Fornecedor ' || g, lpad(g::text, 14, '0') FROM generate_series(1, 50) g;
            INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, situacao, origem,
                                                data_entrada, sequencial_categoria, codigo_indice, codigo_fornecedor,
                                                chave_acesso_nfe, valor_total)
            SELECT g, g, 1 + (g - 1) % 9, (ARRAY['A', 'D', 'V', 'O', 'L'])[1 + g % 5], 'M',
                   CASE WHEN g <= 9 * %2 THEN DATE '2026-12-16' - g % 60 ELSE DATE '2026-10-16' - g % 3650 END,
                   1, 1, 1 + g % 50, '3526121122233300018155001' || lpad(g::text, 19, '0'), g
              FROM generate_series(1, %1) g;
            INSERT INTO korva_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento)
            SELECT g, '3526121122233300018155001' || lpad((2 * g)::text, 19, '0'), CASE WHEN g % 2 = 0 THEN 'CO' ELSE 'CC' END
              FROM generate_series(1, %1 / 2) g;
            ANALYZE;
        )sql")
                                          .arg(notas)
                                          .arg(kNotasRecentes);
    }

    // The list's default open, as its show leaves it: company 1, the last 60
    // days, the five situations ticked at start.
    void padrao(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(nota_entrada::SqlNotaEntrada());
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(1);
        for (const char* s : {"ABERTA", "DIVERGENTE", "ADVERTENCIA", "AG_ANALISE", "ANALISADO"})
            q.paramByName(QLatin1String(s)).setAsString(QStringLiteral("S"));
        for (const char* s : {"FECHADA", "CANCELADA", "DENEGADA"})
            q.paramByName(QLatin1String(s)).setAsString(QStringLiteral("N"));
        q.paramByName(QStringLiteral("CHAVE")).setAsFloat(0);
        q.paramByName(QStringLiteral("ELIMINAR_FILTRO_DATA")).setAsFloat(0);
        q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDateTime(QDateTime(QDate(2026, 10, 17), QTime()));
        q.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(QDateTime(QDate(2026, 12, 16), QTime()));
        q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).clear();
    }

    // A key search of company 1's invoice 253: every situation, any date.
    void chave(db::Query& q)
    {
        padrao(q);
        const PredicadoNotaEntrada p = MontaPredicadoNotaEntrada(0, 1, 3, chaveNotaEntrada(253));
        SubstituiSQL(q, QStringLiteral("/*FILTRO*/"), p.condicao);
        q.paramByName(QStringLiteral("VALOR_PESQUISA")).setValue(p.valor);
        q.paramByName(QStringLiteral("ELIMINAR_FILTRO_DATA")).setAsFloat(1);
        for (const char* s : {"FECHADA", "CANCELADA", "DENEGADA"})
            q.paramByName(QLatin1String(s)).setAsString(QStringLiteral("S"));
    }
};

// Each run opens the list and must find its rows.
inline void abreNotasEntrada(benchmark::State& state, BaseNotasEntrada& b,
                             void (BaseNotasEntrada::*binder)(db::Query&), int linhas)
{
    db::Query q;
    (b.*binder)(q);
    for (auto _ : state) {
        q.open();
        if (q.recordCount() != linhas)
            state.SkipWithError("the list did not find its rows");
        q.close();
    }
}

} // namespace korva::bench
