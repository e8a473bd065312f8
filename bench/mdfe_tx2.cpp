// Writing the tx2 text of an MDF-e that unloads in one town and of one that
// unloads in five (each town with its CT-e and NF-e, some with the paper
// kinds too). The documents of every town come from one set of statements:
// prints the time and the statements of each side by side; non-zero when the
// five towns send more statements than the one.
#include "db/Session.h"
#include "edoc/U_eDoc.h"
#include "support/NFe.h"
#include "support/TestDatabase.h"

#include "BestOf.h"
#include "Plano.h"

#include <QApplication>
#include <QDate>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace korva;

namespace {

// Compares two manifests by the statements their text takes, and prints the times without judging
// them. Base seeds both in one database, and BM_MDFeTx2 makes its session the default before
// creating the TF_eDoc that escreve drives. Each call to escreve leaves its counts in g_escritas,
// which main reads after correIntercalado returns to settle the exit status. These two constants
// are both the manifest ids and the indexes into g_escritas.
constexpr int kUmaCidade = 1, kCincoCidades = 2;

// The manifest id's row, loaded in São Paulo, with its towns' documents:
// (model kind, town) pairs, keys valid for their kind.
QString manifesto(int id, const QList<std::pair<int, int>>& documentos)
{
    // The last digit of an access key is its check digit, so the separate digit column is cut from
    // the key itself and cannot disagree with it.
    const QString chave = test::chaveAcesso(35, QDate(2026, 12, 17), QStringLiteral("33444555000181"), 58, 1, id, 1, id);
    QString sql = QStringLiteral(R"sql(
        INSERT INTO korva_fis.mdfe (id_mdfe, codigo_empresa, situacao_mdfe, situacao_fechamento, numero_mdfe, serie,
                                    modelo_codigo_documento, forma_emissao, data_emissao, usuario_criacao, chave_acesso,
                                    chave_acesso_digito, tipo_ambiente, tipo_emitente, processo_emissao_versao,
                                    uf_carregamento_inicial, uf_descarregamento_final, emitente_cnpj, emitente_ie,
                                    emitente_razao_social, emitente_logradouro, emitente_numero, emitente_bairro,
                                    emitente_municipio_codigo, emitente_municipio, emitente_cep, emitente_uf,
                                    emitente_uf_codigo_ibge, total_nfe, total_valor_mercadoria_transp,
                                    total_peso_bruto_carga, tipo_carga, produto_predominante, ncm, rntrc,
                                    veiculo1_codigo, veiculo1_placa, veiculo1_tara, veiculo1_capacidade_kg,
                                    veiculo1_tipo_rodado, veiculo1_tipo_carroceria, veiculo1_uf)
        VALUES (%1, 1, 'D', 'F', %1, '1', '58', 1, TIMESTAMP '2026-12-17 08:00:00', 'EXPEDICAO', '%2', '%3', 2, 2,
                '3.00', 'SP', 'MG', '33444555000181', '110042490114', 'TRES FRIGORIFICO LTDA', 'RUA DO PORTO', '10',
                'CENTRO', 3550308, 'SAO PAULO', '01001-000', 'SP', 35, %4, 85000, 12500.5, '3', 'CARNE BOVINA',
                '0202.30.00', '1234567', 'CAV1', 'ABC1D23', 8000, 25000, '03', '02', 'SP');
        INSERT INTO korva_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, municipio_codigo,
                                                       municipio_descricao)
        VALUES (%1, %1, 3550308, 'SAO PAULO');
        INSERT INTO korva_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf)
        VALUES (%1, %1, 'JOAO MOTORISTA', '52998224725');
    )sql")
                      .arg(id)
                      .arg(chave, chave.right(1))
                      .arg(documentos.size());
    // Numbers the documents within the manifest. id * 100 + n serves as row id, document number
    // and key input: 101 to 103 for manifest 1, 201 to 215 for manifest 2. A 101st document in
    // manifest 1 would collide with the first of manifest 2.
    int n = 0;
    for (const auto& [modelo, cidade] : documentos) {
        ++n;
        // CT-e and NF-e by key; the paper kinds by number and series.
        const int modeloChave = modelo == 1 ? 57 : 55;
        // Kinds 2 and 4 get no key, which the insert below writes as an unquoted NULL; a real key
        // gets its quotes there.
        const QString doc = modelo == 1 || modelo == 3
                                ? test::chaveAcesso(35, QDate(2026, 12, 17), QStringLiteral("33444555000181"),
                                                    modeloChave, 1, id * 100 + n, 1, id * 100 + n)
                                : QString();
        sql += QStringLiteral("INSERT INTO korva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, "
                              "municipio_descarregamento_id, chave_acesso, numero, serie, data_emissao, "
                              "valor_total_carga, emitente_cnpj) VALUES (%1, %2, %3, %4, %5, %6, '1', "
                              "TIMESTAMP '2026-12-16 10:00:00', 85000, '33444555000181');\n")
                   .arg(id * 100 + n)
                   .arg(id)
                   .arg(modelo)
                   .arg(cidade)
                   .arg(doc.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + doc + QLatin1Char('\''))
                   .arg(id * 100 + n);
    }
    return sql;
}

struct Base {
    // Members are destroyed in reverse order: the session goes before its connection, and the
    // connection before the database.
    std::unique_ptr<test::TestDatabase> database = std::make_unique<test::TestDatabase>();
    test::ConnPtr conn;
    db::Session session;

    Base()
    {
        // Three documents in each of five towns, 15 in all: odd towns get kinds 1, 3 and 2, even
        // towns 1, 3 and 4.
        QList<std::pair<int, int>> cinco;
        for (int cidade = 1; cidade <= 5; ++cidade)
            for (int modelo : {1, 3, cidade % 2 ? 2 : 4})
                cinco.append({modelo, cidade});
        // The company and towns go in ahead of the manifests, whose rows refer to them by code.
        // ANALYZE comes last so that the planner's statistics cover the filled tables.
        bench::executa(database->connectOwner().get(),
                       QStringLiteral(R"sql(
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf, codigo_uf, codigo_municipio)
            VALUES (1, 'Frigorífico', '33.444.555/0001-81', 'SP', 35, 3550308);
            INSERT INTO korva_nfe.parametros (codigo_empresa, versao_xml, identificacao_ambiente_nfe)
            VALUES (1, '4.00', 2);
            INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge) VALUES
              (1, 'BELO HORIZONTE', 'MG', '3106200'), (2, 'CURITIBA', 'PR', '4106902'),
              (3, 'GOIANIA', 'GO', '5208707'), (4, 'CUIABA', 'MT', '5103403'), (5, 'LONDRINA', 'PR', '4113700');
        )sql") + manifesto(kUmaCidade, {{1, 1}, {3, 1}, {2, 1}})
                           + manifesto(kCincoCidades, cinco) + QStringLiteral("ANALYZE;"));
        conn = database->connect();
        session.attach(conn.get());
    }

    // Built on the first call and then shared, so both benchmarks read one seeding.
    static Base& get()
    {
        static Base b;
        return b;
    }
};

struct Escrita {
    quint64 comandos = 0;
    qsizetype linhas = 0;
};

// The statement count is the rise of b.session's counter across montarMDFe, so only work sent
// through that session shows; BM_MDFeTx2 makes it the default beforehand. A new TMDFe for each
// call keeps the line count to one manifest.
Escrita escreve(TF_eDoc& centro, int id)
{
    Base& b = Base::get();
    const quint64 antes = b.session.statementsSent();
    TMDFe m;
    m.id_mdfe = id;
    centro.montarMDFe(m, 77);
    return {b.session.statementsSent() - antes, m.MDFe.size()};
}

// Ids start at 1, so slot 0 stays unused. Each iteration overwrites its manifest's slot, leaving
// the counts of the last one.
Escrita g_escritas[3];

void BM_MDFeTx2(benchmark::State& state, int id)
{
    db::Session::setDefaultSession(&Base::get().session);
    {
        // The inner block ends the life of centro while the default session is still set.
        TF_eDoc centro;
        // Company 1 owns both manifests. Its parameters are opened ahead of the loop, so this
        // query is neither timed nor counted by escreve.
        centro.Q_Parametros->close();
        centro.Q_Parametros->paramByName(QStringLiteral("codigo_empresa")).setAsInteger(1);
        centro.Q_Parametros->open();
        for (auto _ : state)
            g_escritas[id] = escreve(centro, id);
    }
    db::Session::setDefaultSession(nullptr);
}

void BM_MDFeTx2_1Cidade(benchmark::State& state) { BM_MDFeTx2(state, kUmaCidade); }
void BM_MDFeTx2_5Cidades(benchmark::State& state) { BM_MDFeTx2(state, kCincoCidades); }

// Wall time includes the wait for the database server, which this process's CPU time would miss.
// main repeats these function names as strings for melhor, and the 5 repetitions in its "best of
// 5" label, so they must change together.
BENCHMARK(BM_MDFeTx2_1Cidade)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->Apply(bench::conforme);
BENCHMARK(BM_MDFeTx2_5Cidades)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->Apply(bench::conforme);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform while QApplication is constructed, so the variable has to be set
    // first; a value already given is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::BestOf c;
    if (!bench::correIntercalado(argc, argv, c, [] { Base::get(); }))
        return 1;
    const Escrita& um = g_escritas[kUmaCidade];
    const Escrita& cinco = g_escritas[kCincoCidades];
    std::printf("\n%-24s %14s %14s\n", "MDF-e tx2", "1 town", "5 towns");
    std::printf("%-24s %14.2f %14.2f\n", "best of 5 (ms)", c.melhor("BM_MDFeTx2_1Cidade"),
                c.melhor("BM_MDFeTx2_5Cidades"));
    std::printf("%-24s %14llu %14llu\n", "statements", static_cast<unsigned long long>(um.comandos),
                static_cast<unsigned long long>(cinco.comandos));
    std::printf("%-24s %14lld %14lld\n", "tx2 lines", static_cast<long long>(um.linhas),
                static_cast<long long>(cinco.linhas));
    // The first test rejects a run that recorded no statements, where 0 == 0 would pass; the last
    // shows that the larger manifest really produced more text. The counts must be equal, so fewer
    // statements for five towns also counts as missed.
    const bool met = um.comandos > 0 && um.comandos == cinco.comandos && cinco.linhas > um.linhas;
    std::printf("statements the same at 1 and 5 unloading towns: %s\n", met ? "ok" : "MISSED");
    return bench::situacao(met ? 0 : 1);
}
