// The inbound list's "Importação XML" opened on company 1's 300 documents of
// today, with 50,000 received documents (and half as many manifest events)
// against 500,000: the cost must follow the rows listed, not the table.
// Prints the ratio against its goal (<= 1.5x) and the query's plans;
// non-zero when missed.
#include "Escala.h"

#include "db/Query.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"

using namespace korva;
using bench::BaseDeTeste;

namespace {

const int kHoje = 300;

struct BaseRecebidos : BaseDeTeste {
    explicit BaseRecebidos(int n) : BaseDeTeste(carga(n)) {}

    static QString carga(int n)
    {
        // Documents 1..300 are company 1's of today; the rest spread over
        // four companies and two years before.
        return QStringLiteral(R"sql(
            INSERT INTO korva_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, situacao_nfe,
                tipo_consulta, serie, nnf, cnpj_emitente, valor_total, dhemi, xml_download, xml_exportado)
            SELECT g, CASE WHEN g <= %2 THEN 1 ELSE 1 + g % 4 END, lpad(g::text, 44, '0'), 'AUTORIZADA', 'NFE', '1', g,
                   '11222333000181', g / 10.0,
                   CASE WHEN g <= %2 THEN TIMESTAMP '2026-12-16 08:00:00'
                        ELSE TIMESTAMP '2026-12-15 08:00:00' - (g % 700) * INTERVAL '1 day' END, 'S', 'S'
              FROM generate_series(1, %1) g;
            INSERT INTO korva_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento)
            SELECT g, lpad((g * 2)::text, 44, '0'), '2' FROM generate_series(1, %1 / 2) g;
            ANALYZE;
        )sql")
            .arg(n)
            .arg(kHoje);
    }

    void bind(db::Query& q)
    {
        q.setSql(TF_Nota_Entrada_Novo::SqlImportaXML());
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(1);
        q.paramByName(QStringLiteral("ELIMINAR_FILTRO_DATA")).setAsFloat(0);
        q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDateTime(QDateTime(QDate(2026, 12, 16), QTime()));
        q.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(QDateTime(QDate(2026, 12, 16), QTime()));
        db::Session::setDefaultSession(&session);
    }
};

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaListas<BaseRecebidos, 50000, 500000>(
        argc, argv,
        {.pequena = {"BM_ImportacaoXml50k", "Plan of \"Importação XML\" with 50,000 received documents:"},
         .grande = {"BM_ImportacaoXml500k", "Plan of \"Importação XML\" with 500,000 received documents:"},
         .oQue = "\"Importação XML\" of company 1's day, 500,000 against 50,000 received documents"},
        kHoje, "company 1 has not its 300 documents of today");
}
