// The inbound invoice a reference names by its number and its party's CNPJ
// ("Documentos Relacionados", "Nota Entrada") with 100,000 inbound invoices
// against 1,000,000: the cost must follow the invoices of that number, not
// the table's size. Prints the ratio against its goal (<= 1.5x) and the plans;
// non-zero when missed.
#include "inbound/detail/documentos/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

#include "Escala.h"
#include "TitulosAbertos.h"

using namespace korva;

namespace {

struct BaseReferencias : bench::BaseDeTeste {
    explicit BaseReferencias(int notas) : BaseDeTeste(carga(notas)) {}

    // Numbers repeat every 50,000 invoices over 50 suppliers; 7,000 of them
    // already refer to another.
    static QString carga(int notas)
    {
        return bench::empresasDoUsuario() + QStringLiteral(R"sql(
            INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao) VALUES (1, 'Compra');
            INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc)
            SELECT g, 'Fornecedor ' || g, lpad(g::text, 14, '0') FROM generate_series(1, 50) g;
            INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, situacao, origem,
                                                data_entrada, sequencial_categoria, codigo_indice, codigo_fornecedor,
                                                valor_total, serie, especie)
            SELECT g, 1 + g % 50000, 1 + (g - 1) % 9, (ARRAY['A', 'F', 'C'])[1 + g % 3], 'M',
                   DATE '2026-10-16' - g % 3650, 1, 1, 1 + g % 50, g, '1', 'NFE'
              FROM generate_series(1, %1) g;
            INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada,
                                                           nota_entrada_relacionada, tipo)
            SELECT g, g, g + 1, 'E' FROM generate_series(1, 7000) g;
            ANALYZE;
        )sql")
            .arg(notas);
    }

    // Number 12,346 of supplier 46 (whose invoices 12,345 + k * 50,000 are),
    // named from invoice 1.
    void bind(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::SqlNotaCandidata());
        q.paramByName(QStringLiteral("NUMERO")).setAsFloat(12346);
        q.paramByName(QStringLiteral("CGC")).setAsString(QStringLiteral("00000000000046"));
        q.paramByName(QStringLiteral("CHAVE")).setAsFloat(1);
    }
};

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaListas<BaseReferencias, 100000, 1000000>(
        argc, argv,
        {.pequena = {"BM_ReferenciaNumeroCnpj100k", "Plan of the reference lookup with 100,000 invoices:"},
         .grande = {"BM_ReferenciaNumeroCnpj1M", "Plan of the reference lookup with 1,000,000 invoices:"},
         .oQue = "a reference by number and CNPJ, 1,000,000 against 100,000 inbound invoices",
         .unidade = benchmark::kMicrosecond},
        1, "the invoice of that number and CNPJ was not found");
}
