// The inbound header's supplier lookup (by code, by tax number) and its
// reception check with 20,000 suppliers, receptions and invoices against
// 200,000: each reads its few rows by index, so the cost must not follow the
// tables. Prints the ratio against its goal (<= 1.5x) and the plans; non-zero
// when missed.
#include "inbound/detail/cabecalho/U_Nota_Entrada_CabecalhoSql.h"

#include "Escala.h"

using namespace korva;

namespace {

// N suppliers , N receptions
// of their entities and N inbound invoices, half of them taking a reception.
struct BaseCabecalho : bench::BaseDeTeste {
    // The script goes to the base class constructor, so carga() runs before any part of this
    // object exists; it has to stay static.
    explicit BaseCabecalho(int n) : BaseDeTeste(carga(n)) {}

    // One number g ties the rows together: entity g, supplier g, reception g and invoice g all
    // belong to each other. A lookup for one g therefore has a single row to find, whatever n is.
    // Even invoices take the reception of their own number and odd ones get NULL, as the CASE has
    // no ELSE.
    static QString carga(int n)
    {
        // Rows that others refer to are inserted first: country before company, entity before
        // supplier and reception. The closing ANALYZE gives the planner statistics on the loaded
        // tables; without it the plans could rest on stale row counts.
        return QStringLiteral(R"sql(
            INSERT INTO korva_fis.pais (id_pais, codigo_pais, nome) VALUES (1, '1058', 'Brasil') ON CONFLICT DO NOTHING;
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, id_pais, uf) VALUES (1, 'Empresa', 1, 'SP')
              ON CONFLICT DO NOTHING;
            INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (1, 'Real') ON CONFLICT DO NOTHING;
            INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao) VALUES (1, 'Compra');
            INSERT INTO korva_ven.entidade (id_entidade, nome, tipo_entidade, ativa)
            SELECT g, 'Entidade ' || g, 'J', 1 FROM generate_series(1, %1) g;
            INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf)
            SELECT g, g, 'FORNECEDOR ' || g, lpad(CAST(g AS text), 14, '0'),
                   'SP'
              FROM generate_series(1, %1) g;
            INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, numero_nota,
                                                    serie, id_entidade)
            SELECT g, 1, DATE '2026-12-01', 500000 + g, '1', g FROM generate_series(1, %1) g;
            INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, codigo_empresa,
                                                situacao, origem, sequencial_categoria, codigo_indice,
                                                codigo_fornecedor, id_recepcao_produto)
            SELECT g, g, '1', 1, 'A', 'M', 1, 1, g, CASE WHEN g % 2 = 0 THEN g END FROM generate_series(1, %1) g;
            ANALYZE;
        )sql")
            .arg(n);
    }

    // Runs the same statement as porCnpj(), with the code carrying the search. Supplier 777 exists
    // at both scales, so both sides look for the same row.
    void porCodigo(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(nota_entrada::SqlFornecedorCabecalho());
        q.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsInteger(777);
        q.paramByName(QStringLiteral("CGC_FORNECEDOR")).setAsString(QString());
    }
    void porCnpj(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(nota_entrada::SqlFornecedorCabecalho());
        // Loaded supplier codes start at 1, so 0 names none of them and the row has to come from
        // the tax number.
        q.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsInteger(0);
        // Must match the padding in carga(): lpad turns 777 into 14 digits, 00000000000777.
        q.paramByName(QStringLiteral("CGC_FORNECEDOR")).setAsString(QStringLiteral("00000000000777"));
    }
    // Reception 777 is free: its supplier's invoice 777 takes none.
    void recepcao(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(nota_entrada::SqlRecepcaoCabecalho());
        q.paramByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).setAsInteger(777);
        // Supplier, entity and reception share the number 777 in the load, so this pair agrees;
        // another supplier number would not own this reception.
        q.paramByName(QStringLiteral("FORNECEDOR")).setAsInteger(777);
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(1);
        q.paramByName(QStringLiteral("MANTIDA")).setAsInteger(0);
    }
};

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaEscalas<BaseCabecalho, 20000, 200000>(
        argc, argv,
        {.pequena = {"BM_CabecalhoNotaEntrada20k", "Plans of the supplier and reception lookups at 20,000:"},
         .grande = {"BM_CabecalhoNotaEntrada200k", "Plans of the supplier and reception lookups at 200,000:"},
         .oQue = "the header's supplier (code, tax number) and reception lookups, 200,000 against 20,000 rows",
         .unidade = benchmark::kMicrosecond},
        [](benchmark::State& s, BaseCabecalho& b) {
            // The queries are prepared once per run, outside the timed loop, which then measures
            // opening, counting and closing only.
            db::Query codigo, cnpj, recepcao;
            b.porCodigo(codigo);
            b.porCnpj(cnpj);
            b.recepcao(recepcao);
            for (auto _ : s) {
                // One timed iteration runs all three lookups, so the reported time and the ratio
                // are for their sum.
                for (db::Query* q : {&codigo, &cnpj, &recepcao}) {
                    q->open();
                    // Exactly one row is required: an empty answer would make a lookup look fast,
                    // and several would mean the load no longer pairs rows by number.
                    if (q->recordCount() != 1)
                        s.SkipWithError("a lookup did not find its one row");
                    q->close();
                }
            }
        },
        bench::planosDe<BaseCabecalho, &BaseCabecalho::porCodigo, &BaseCabecalho::porCnpj, &BaseCabecalho::recepcao>);
}
