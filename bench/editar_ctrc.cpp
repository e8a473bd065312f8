// "Editar CTRC" of one load list: its 20 invoices' bills (the first gives
// the company and the period, the list then opens on the load list's bills
// of every state from that day to the end of the year) in a database of
// 10,000 bills and in one of 100,000, each bill of an invoice of a load list
// of 20, company 1's bills spread over the year. The cost must follow the
// load list, not the size of the table: prints the ratio against its goal
// (<= 1.5x) and the plan; non-zero when missed.
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "shipping/fretes/U_Fretes_CTRC_Sql.h"
#include "support/TestDatabase.h"

#include "Escala.h"

using namespace korva;

namespace {

constexpr int kPorRomaneio = 20;
// A load list of January: its period takes in nearly the whole year.
constexpr int kRomaneio = 7;

struct Base : bench::BaseDeTeste {
    explicit Base(int fretes) : BaseDeTeste(carga(fretes)) {}

    static QString carga(int fretes)
    {
        return QStringLiteral(R"sql(
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) SELECT g, 'Empresa ' || g FROM generate_series(1, 3) g;
            INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf)
            VALUES (5003702, 'DOURADOS', 'MS'), (3550308, 'SAO PAULO', 'SP');
            INSERT INTO korva_ven.entidade (id_entidade, nome, cidade, uf, cpf_cnpj)
            SELECT g, 'Entidade ' || g, 'DOURADOS', 'MS', '11222333000181' FROM generate_series(1, 200) g;
            INSERT INTO korva_pec.natureza_carga (id_natureza_carga, descricao) VALUES (1, 'CARNE BOVINA RESFRIADA');
            INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade) VALUES (1, 'TRANSPORTES', 1);
            INSERT INTO korva_fro.equipamento (codigo_equipamento, descricao_equipamento) VALUES (1, 'CAMINHAO');
            INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, nota_saida,
                                              situacao, data_emissao)
            SELECT g, 1, 1 + (g - 1) / %1, g, 'I', TIMESTAMP '2026-01-01' + ((g - 1) * 365 / %2) * INTERVAL '1 day'
              FROM generate_series(1, %2) g;
            INSERT INTO korva_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, situacao,
              liberado, quempaga, id_entidade_remetente, id_entidade_destinatario, id_cidade_coleta, id_cidade_entrega,
              id_natureza_carga, transportadora, codigo_veiculo, placa, peso_frete, valor_subtotal, base_calculo,
              valor_total, codigo_natureza_operacao, unidade_medida, sequencial_nota_saida)
            SELECT g, 1, g, 'U', TIMESTAMP '2026-01-01' + ((g - 1) * 365 / %2) * INTERVAL '1 day',
                   (ARRAY['P', 'I', 'C'])[1 + g % 3], 0, 1, 1 + g % 200, 1 + (g + 7) % 200, 5003702, 3550308,
                   1, 1, 1, 'RVA2E47', 1000 + g % 500, 100, 142.5, 142.5, 6353, 1, g
              FROM generate_series(1, %2) g;
            ANALYZE;
        )sql")
            .arg(kPorRomaneio)
            .arg(fretes);
    }

    // The load list's first bill, as the options screen reads it.
    db::Result primeiro()
    {
        db::Params p;
        p.add(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(kRomaneio);
        return session.exec(fretes_ctrc::SqlFretesDoRomaneio(), p);
    }

    void bind(db::Query& q, const QString& desde)
    {
        q.setSession(&session);
        q.setSql(fretes_ctrc::SqlFretes() + fretes_ctrc::FiltroRomaneio());
        q.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(kRomaneio);
        q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(1);
        q.paramByName(QStringLiteral("Pendentes")).setAsString(QStringLiteral("P"));
        q.paramByName(QStringLiteral("Impressos")).setAsString(QStringLiteral("I"));
        q.paramByName(QStringLiteral("Cancelados")).setAsString(QStringLiteral("C"));
        q.paramByName(QStringLiteral("DATA_INICIAL"))
            .setAsDateTime(QDateTime(QDate::fromString(desde, Qt::ISODate), QTime()));
        q.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(QDateTime(QDate(2026, 12, 31), QTime()));
    }
};

void abre(benchmark::State& state, Base& base)
{
    db::Query q;
    for (auto _ : state) {
        const db::Result r = base.primeiro();
        if (r.rows() != kPorRomaneio) {
            state.SkipWithError("the load list's bills were not all found");
            break;
        }
        base.bind(q, r.text(0, 1));
        q.open();
        if (q.recordCount() != kPorRomaneio)
            state.SkipWithError("the load list's bills were not all listed");
        q.close();
    }
}

// The plan of the list as the load list's first bill opens it.
void plano(Base& base)
{
    db::Query q;
    base.bind(q, base.primeiro().text(0, 1));
    bench::imprimePlano(base.session, q);
}

} // namespace

int main(int argc, char** argv)
{
    return bench::comparaEscalas<Base, 10000, 100000>(
        argc, argv,
        {.pequena = {"BM_EditarCtrc10k", "Plan with 10,000 bills:"},
         .grande = {"BM_EditarCtrc100k", "Plan with 100,000 bills:"},
         .oQue = "one load list's bills, 100,000 against 10,000 bills"},
        abre, plano);
}
