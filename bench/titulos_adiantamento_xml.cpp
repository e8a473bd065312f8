// The advance titles the XML mapping offers at loading, with 500,000 payable
// titles against 50,000: the issuer's own titles (its 3 open advances and a
// spent one) are the same at either size, so the cost must follow them.
// Prints the ratio against its goal (<= 1.5x) and the plans; non-zero when missed.
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "Escala.h"

using namespace korva;

namespace {

const QString kCnpj = QStringLiteral("11222333000181");

// 2,000 suppliers of companies 1 and 2; supplier 1 (the issuer) has three
// settled advances and one spent in an invoice; the others' titles are of
// every origin, a tenth of them in invoices.
struct BaseAdiantamentos : bench::BaseDeTeste {
    explicit BaseAdiantamentos(int titulos) : BaseDeTeste(carga(titulos)) {}

    static QString carga(int titulos)
    {
        return QStringLiteral(R"sql(
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Um'), (2, 'Dois');
            INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc)
            SELECT g, concat('Fornecedor ', g), CASE WHEN g = 1 THEN '%2' ELSE lpad(g::text, 14, '9') END
              FROM generate_series(1, 2000) g;
            INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,
              data_emissao, data_vencimento, valor, origem, data_baixa)
            SELECT g, 1 + g % 2, 2 + g % 1999, concat('T-', g), TIMESTAMP '2026-01-01' + g * interval '1 minute',
                   TIMESTAMP '2026-02-01' + g * interval '1 minute', 100 + g % 900,
                   (ARRAY['M', 'T', 'A', 'D', 'P'])[1 + g % 5], CASE WHEN g % 3 = 0 THEN DATE '2026-03-01' END
              FROM generate_series(5, %1) g;
            INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,
              data_emissao, data_vencimento, valor, origem, data_baixa)
            SELECT g, 1, 1, concat('ADT-', g), DATE '2026-11-01', DATE '2026-11-05', 100 * g, 'A', DATE '2026-11-05'
              FROM generate_series(1, 4) g;
            INSERT INTO korva_mat.vencimentos_nota (id_vencimento_nota, sequencial_titulo_pagar, valor_pago)
            SELECT g, g, 100 + g % 900 FROM generate_series(5, %1, 10) g;
            INSERT INTO korva_mat.vencimentos_nota (id_vencimento_nota, sequencial_titulo_pagar, valor_pago) VALUES (4, 4, 400);
            ANALYZE;
        )sql")
            .arg(titulos)
            .arg(kCnpj);
    }

    void bind(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(xml_import::SqlTituloAdiantamento());
        q.paramByName(QStringLiteral("CGC_FORNECEDOR")).setDataType(db::DataType::String);
        q.paramByName(QStringLiteral("CGC_FORNECEDOR")).setAsString(kCnpj);
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(1);
    }
};

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaListas<BaseAdiantamentos, 50000, 500000>(
        argc, argv,
        {.pequena = {"BM_TitulosAdiantamento50k", "Plan with 50,000 payable titles:"},
         .grande = {"BM_TitulosAdiantamento500k", "Plan with 500,000 payable titles:"},
         .oQue = "the issuer's open advance titles at loading, 10x the payable titles",
         .unidade = benchmark::kMicrosecond},
        3, "the issuer's three open advances were not found");
}
