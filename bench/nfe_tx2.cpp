// Writing the tx2 text of one NF-e of 100 items (header, references,
// billing, items, payments, e-mail lines) in a database of 20,000 NF-e and in
// one of 200,000, each with two items and three instalments. The cost must
// follow the document, not the tables (<= 1.5x). One NF-e of 10 items is
// written with the session's prepared statements and without them, side by
// side (goal <= 0.4x), and the statements sent for one item and for 100 must
// be the same. Prints each figure against its goal; non-zero when one is missed.
#include "db/Session.h"
#include "edoc/nfe/U_eDoc_NFe.h"
#include "support/TestDatabase.h"

#include "Escala.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace korva;

namespace {

// Times the tx2 writer on one 100-item document in a small and a large database, and on a 10-item
// document with statement preparation on and off. Base loads either size from one script, whose
// special documents sit at fixed keys that the constants here must match. The writer is handed no
// session, so each routine installs its database's session as the default before writing and
// clears it afterwards. main turns the timings into two ratios, then makes two untimed runs
// through comandos to compare statement counts.
constexpr int kItens = 100;
// The script gives this key its 100 items at either size, so both databases write the same
// document.
constexpr int kNota = 1;
// In the smaller database: an NF-e of 10 items and one of a single item.
constexpr int kNota10 = 20001, kItens10 = 10;
// These two keys are the row count of pequena() plus 1 and plus 2. In the larger database the same
// keys are ordinary two-item documents, so they are of use only in the smaller one, and they must
// move if its size changes.
constexpr int kNota1 = 20002;

struct Base : bench::BaseDeTeste {
    explicit Base(int notas) : BaseDeTeste(carga(notas)) {}

    // Static because its result is an argument to the base class constructor, which runs before
    // any member of Base exists.
    static QString carga(int notas)
    {
        // %1 is the number of ordinary documents and %2 the items of document 1. The two-item
        // insert starts at 2 to leave document 1 to its own insert, and the VALUES list gives %1 +
        // 1 ten items and %1 + 2 one. Item keys are n * 1000 + i, so document 1 takes 1001 to 1100
        // and document 2 starts at 2001; a document must stay below 1,000 items to keep them
        // unique.
        return QStringLiteral(R"sql(
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf, codigo_uf, codigo_municipio)
            VALUES (1, 'Frigorífico', '11.222.333/0001-81', 'SP', 35, 3550308);
            INSERT INTO korva_ven.parametros (codigo_empresa) VALUES (1);
            INSERT INTO korva_nfe.parametros (codigo_empresa, versao_xml, identificacao_ambiente_nfe)
            VALUES (1, '4.00', 1);
            INSERT INTO korva_pdv.nota_tecnica_vigencia (id_nota_tecnica_vigencia, codigo_empresa, modelo, ambiente,
                                                         nota_tecnica, versao, data_vigencia)
            VALUES (1, 1, '55', 'P', '2020.006', '1.10', TIMESTAMP '2021-04-05 00:00:00');
            INSERT INTO korva_ven.entidade (id_entidade, nome)
            SELECT g, 'Cliente ' || g FROM generate_series(1, 1000) g;
            INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
            SELECT g, g, 'FA', 'cliente' || g || '@exemplo.com.br' FROM generate_series(1, 1000) g;
            INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento,
                                               origem, numero, serie, chave_acesso, data_emissao, id_entidade_dest,
                                               documento_dest, razao_social, uf_dest, ie_dest, indicador_ie_dest,
                                               valor_total, numero_fatura, valor_original_fatura)
            SELECT g, 1, 'A', 1, 'S', 'A', g, '1', lpad(g::text, 44, '3'),
                   TIMESTAMP '2021-01-01 08:00:00' + (g % 1800) * INTERVAL '1 day', 1 + g % 1000,
                   '44555666000177', 'Cliente', 'SP', '1', 1, 100, g::text, 100
              FROM generate_series(1, %1 + 2) g;
            INSERT INTO korva_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, sequencia, codigo_produto,
                                                    descricao, quantidade, valor_unitario, valor_total, origem,
                                                    cst_icms, cst_pis, cst_cofins)
            SELECT n * 1000 + i, n, i, 'P' || i, 'Produto ' || i, 1, 50, 50, 0, '00', '01', '01'
              FROM generate_series(2, %1) n
              JOIN LATERAL generate_series(1, 2) i ON TRUE;
            INSERT INTO korva_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, sequencia, codigo_produto,
                                                    descricao, quantidade, valor_unitario, valor_total, origem,
                                                    cst_icms, modalidade_bc, base_icms, aliquota_icms, valor_icms,
                                                    cst_pis, cst_cofins, cst_ipi)
            SELECT 1000 + i, 1, i, 'P' || i, 'Produto ' || i, 1, 1, 1, 0, '00', 3, 1, 12, 0.12, '01', '01', '53'
              FROM generate_series(1, %2) i;
            INSERT INTO korva_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, sequencia, codigo_produto,
                                                    descricao, quantidade, valor_unitario, valor_total, origem,
                                                    cst_icms, modalidade_bc, base_icms, aliquota_icms, valor_icms,
                                                    cst_pis, cst_cofins, cst_ipi)
            SELECT n * 1000 + i, n, i, 'P' || i, 'Produto ' || i, 1, 1, 1, 0, '00', 3, 1, 12, 0.12, '01', '01', '53'
              FROM (VALUES (%1 + 1, 10), (%1 + 2, 1)) v(n, itens)
              JOIN LATERAL generate_series(1, v.itens) i ON TRUE;
            INSERT INTO korva_nfe.nota_fiscal_duplicata (id_nota_fiscal_duplicata, id_nota_fiscal, numero,
                                                         data_vencimento, valor)
            SELECT n * 10 + d, n, n || '/' || d, TIMESTAMP '2021-02-01 00:00:00' + d * INTERVAL '30 days', 33.33
              FROM generate_series(1, %1 + 2) n
              JOIN LATERAL generate_series(1, 3) d ON TRUE;
            ANALYZE;
        )sql")
            .arg(notas)
            .arg(kItens);
    }
};

Base& pequena()
{
    return bench::base<Base, 20000>();
}

Base& grande()
{
    return bench::base<Base, 200000>();
}

// Statements of the latest timed pass, whichever database it ran on. Only printed; the verdict
// uses the counts from comandos.
quint64 g_comandos = 0;

void escreve(benchmark::State& state, Base& base)
{
    db::Session::setDefaultSession(&base.session);
    ContextoNFeTx2 c;
    c.ambiente = QStringLiteral("Produção");
    for (auto _ : state) {
        const quint64 antes = base.session.statementsSent();
        // A fresh document for each pass, so the item count checked below belongs to this pass
        // alone.
        TNFe nfe;
        nfe.id_nota = kNota;
        EscritorNFeTx2(c).gerarTx2NFe(nfe);
        g_comandos = base.session.statementsSent() - antes;
        // Guards the timing: a pass that wrote fewer items would look fast for the wrong reason.
        // The test is for equality, so items written twice fail too.
        if (nfe.NFe.count(QStringLiteral("INCLUIRITEM")) != kItens)
            state.SkipWithError("the document's items were not all written");
    }
    db::Session::setDefaultSession(nullptr);
}

void BM_NFeTx2_20k(benchmark::State& state) { escreve(state, pequena()); }
void BM_NFeTx2_200k(benchmark::State& state) { escreve(state, grande()); }

// The statements one NF-e's tx2 sends.
quint64 comandos(Base& base, int nota, int itens)
{
    db::Session::setDefaultSession(&base.session);
    ContextoNFeTx2 c;
    c.ambiente = QStringLiteral("Produção");
    // Read just before the document is written, so the difference returned covers this document
    // and nothing earlier in the session.
    const quint64 antes = base.session.statementsSent();
    TNFe nfe;
    nfe.id_nota = nota;
    EscritorNFeTx2(c).gerarTx2NFe(nfe);
    db::Session::setDefaultSession(nullptr);
    if (nfe.NFe.count(QStringLiteral("INCLUIRITEM")) != itens) {
        std::fprintf(stderr, "NF-e %d: the document's items were not all written\n", nota);
        // Ends the program, since a count taken from an incomplete document would make the
        // comparison meaningless. Status 2 differs from the 1 that main returns when a run yields
        // no figures.
        std::exit(2);
    }
    return base.session.statementsSent() - antes;
}

void escreve10(benchmark::State& state, bool preparando)
{
    Base& base = pequena();
    // Both variants use the same database, session and document, so this switch is the only thing
    // that differs between them.
    base.session.setPreparing(preparando);
    db::Session::setDefaultSession(&base.session);
    ContextoNFeTx2 c;
    c.ambiente = QStringLiteral("Produção");
    for (auto _ : state) {
        TNFe nfe;
        nfe.id_nota = kNota10;
        EscritorNFeTx2(c).gerarTx2NFe(nfe);
        if (nfe.NFe.count(QStringLiteral("INCLUIRITEM")) != kItens10)
            state.SkipWithError("the document's items were not all written");
    }
    db::Session::setDefaultSession(nullptr);
    // The session is shared with the 20k benchmark and with comandos, so preparation is turned
    // back on whichever variant ran.
    base.session.setPreparing(true);
}

void BM_NFeTx2_10_Preparado(benchmark::State& state) { escreve10(state, true); }
void BM_NFeTx2_10_SemPreparo(benchmark::State& state) { escreve10(state, false); }

// No iteration count is fixed, so the library chooses how many passes make up each of the five
// repetitions.
BENCHMARK(BM_NFeTx2_20k)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->Apply(bench::conforme);
BENCHMARK(BM_NFeTx2_200k)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->Apply(bench::conforme);
BENCHMARK(BM_NFeTx2_10_Preparado)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->Apply(bench::conforme);
BENCHMARK(BM_NFeTx2_10_SemPreparo)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->Apply(bench::conforme);

} // namespace

int main(int argc, char** argv)
{
    bench::BestOf collector;
    if (!bench::correIntercalado(argc, argv, collector, [] {
            pequena();
            grande();
        }, "200k"))
        return 1;
    // Has to come before the figures are read: without the larger database's time there is no
    // ratio to judge.
    if (bench::fumaca())
        return 0; // the larger database's figures are not made

    const double t200k = collector.melhor("BM_NFeTx2_200k"), t20k = collector.melhor("BM_NFeTx2_20k");
    const double preparado = collector.melhor("BM_NFeTx2_10_Preparado");
    const double semPreparo = collector.melhor("BM_NFeTx2_10_SemPreparo");
    // A negative figure stands for a benchmark without a result; dividing by it would give a ratio
    // that could pass by accident.
    if (t200k < 0 || t20k < 0 || preparado < 0 || semPreparo < 0)
        return 1;
    // 30 ms against 24 ms gives 1.25 and passes; exactly 1.5 still passes.
    const double ratio = t200k / t20k;
    const bool met = ratio <= 1.5;
    // Here smaller is better: 3 ms prepared against 10 ms unprepared gives 0.30 and passes, while
    // 5 ms gives 0.50 and misses.
    const double preparo = preparado / semPreparo;
    const bool preparoMet = preparo <= 0.4;
    // Both counts come from the smaller database, the only one with a single-item document, and
    // are taken after the timed runs so as not to disturb them.
    const quint64 um = comandos(pequena(), kNota1, 1), cem = comandos(pequena(), kNota, kItens);
    // One statement per item would show up as a difference of 99, so the counts must match
    // exactly, with no tolerance.
    const bool comandosMet = um == cem;
    std::printf("\nstatements sent per NF-e of %d items: %llu\n", kItens, static_cast<unsigned long long>(g_comandos));
    std::printf("writing one NF-e, 200,000 against 20,000 NF-e: %.2fx (goal <= 1.5x) %s\n", ratio,
                met ? "ok" : "MISSED");
    std::printf("one NF-e of %d items, prepared against not prepared: %.2f ms / %.2f ms = %.2fx (goal <= 0.4x) %s\n",
                kItens10, preparado, semPreparo, preparo, preparoMet ? "ok" : "MISSED");
    std::printf("statements sent per NF-e, 1 item: %llu, %d items: %llu (goal: the same) %s\n",
                static_cast<unsigned long long>(um), kItens, static_cast<unsigned long long>(cem),
                comandosMet ? "ok" : "MISSED");
    // All three goals must hold for 0 to be passed on; one miss is enough for 1.
    return bench::situacao(met && preparoMet && comandosMet ? 0 : 1);
}
