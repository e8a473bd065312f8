// The receivable titles list with "Abertos" for one company: the same 1,000
// open titles of the company in a database of 20,000 titles and in one of
// 200,000 (the others settled or of other companies). The cost must follow
// the titles listed, not the size of the table: prints the ratio against its
// goal (<= 1.5x), the larger's search against 200 ms and the plans; non-zero
// when missed.
#include "db/Query.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Sql.h"
#include "support/TestDatabase.h"

#include "Escala.h"
#include "TitulosAbertos.h"

using namespace korva;

namespace {

struct Base : bench::BaseDeTeste {
    explicit Base(int titulos) : BaseDeTeste(carga(titulos)) {}

    static QString carga(int titulos)
    {
        return bench::empresasDoUsuario()
             + QStringLiteral(R"sql(
            INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DM', 'Duplicata');
            INSERT INTO korva_ger.empenho (codigo_empenho, descricao) VALUES (1, 'Vendas');
            INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) SELECT g, 'Cliente ' || g FROM generate_series(1, 50) g;
        )sql")
             + bench::titulosAbertos(titulos, {.nome = "titulo_receber",
                                               .parte = "codigo_cliente",
                                               .pago = "valor_recebido",
                                               .proprias = "codigo_empenho",
                                               .valores = "1"})
             + QStringLiteral("ANALYZE;");
    }

    void bind(db::Query& q)
    {
        bench::abertosDaEmpresa(q, session, titulo_receber::SqlTituloReceber(),
                                {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B"), QStringLiteral("CRITERIO-E")});
    }
};

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaListas<Base, 20000, 200000>(
        argc, argv,
        {.pequena = {"BM_Titulos20k", "Plan with 20,000 titles:"},
         .grande = {"BM_Titulos200k", "Plan with 200,000 titles:"},
         .oQue = "the company's open titles, 200,000 against 20,000 titles",
         .limiteGrande = 200},
        bench::kAbertos, "the company's open titles were not all listed");
}
