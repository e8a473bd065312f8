#include "support/Golden.h"
#include "support/TestDatabase.h"

#include <QProcess>
#include <QHash>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace korva::test {

namespace {

// The dump of database as the owner: the module's schemas only (the tests'
// own schema and the extensions' are not the plan's).
QByteArray dump(const QString& database, const QStringList& options)
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(u"PGPASSWORD"_s, env("KORVA_TEST_OWNER_PASSWORD"));
    p.setProcessEnvironment(e);
    const QString bin = qEnvironmentVariable("PGBIN", u"/usr/lib/postgresql/15/bin"_s);
    p.start(bin + u"/pg_dump"_s,
            QStringList{u"-h"_s, testHost(), u"-p"_s, env("KORVA_PGPORT"), u"-U"_s, env("KORVA_TEST_OWNER"),
                        u"-d"_s, database, u"-n"_s, u"korva*"_s, u"-n"_s, u"master_korva*"_s}
                + options);
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "pg_dump failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

// The dump's entries (pg_dump's "-- Name: ..." blocks) sorted, and within an
// entry of rights or of rows its lines sorted: the load order of the files
// decides the order of statements, of grants in an ACL and of rows in a
// table, never what the database holds.
// Columns the demo fills from the real clock, the session, the transaction's
// id or a random number: masked, the rest of their rows compared.
const QHash<QString, QStringList>& variaveis()
{
    static const QHash<QString, QStringList> v{
        {u"korva_pdv.cupom"_s, {u"criacao_data"_s}},
        {u"korva_pec.frete_ctrc"_s, {u"data_inclusao"_s}},
        {u"korva_fis.mdfe"_s, {u"chave_acesso"_s, u"chave_acesso_digito"_s}},
        {u"korva_mat.nota_entrada"_s, {u"data_criacao"_s}},
        {u"korva_nfe.nota_fiscal"_s, {u"chave_acesso"_s, u"senha_chave_acesso"_s}},
        {u"korva_ven.pedido"_s, {u"sessao_fechamento"_s, u"sessao_embarque_manual"_s}},
        {u"korva_ven.romaneio"_s, {u"conexao_inclusao"_s}},
        {u"korva_fin.titulo_pagar"_s, {u"data_criacao"_s}},
        {u"korva_fin.titulo_receber"_s, {u"conexao_inclusao"_s}},
        {u"korva_fin.instrucao_titulo"_s, {u"transacao_inclusao"_s}},
    };
    return v;
}

// The rows of a COPY block with the varying columns masked.
void mascara(const QString& copy, QStringList& linhas)
{
    static const QRegularExpression forma(u"^COPY (\\S+) \\((.*)\\) FROM stdin;$"_s);
    const QRegularExpressionMatch m = forma.match(copy);
    if (!m.hasMatch() || !variaveis().contains(m.captured(1)))
        return;
    const QStringList colunas = m.captured(2).split(u", "_s);
    QList<qsizetype> indices;
    for (const QString& c : variaveis().value(m.captured(1)))
        indices << colunas.indexOf(c);
    for (QString& l : linhas) {
        QStringList campos = l.split(u'\t');
        for (qsizetype i : indices)
            if (i >= 0 && i < campos.size() && campos[i] != u"\\N"_s)
                campos[i] = u"<varia>"_s;
        l = campos.join(u'\t');
    }
}

QByteArray ordena(const QByteArray& saida)
{
    const QStringList linhas = QString::fromUtf8(saida).split(u'\n');
    QStringList entradas;
    QStringList atual;
    const auto fecha = [&] {
        if (atual.isEmpty())
            return;
        const bool linhasSoltas = atual.first().contains(u"; Type: ACL;"_s)
            || atual.first().contains(u"; Type: TABLE DATA;"_s);
        if (linhasSoltas) {
            // The header stays first; a COPY block keeps its COPY line first and its end mark last.
            QStringList cabeca = atual.mid(0, 1);
            QStringList corpo = atual.mid(1);
            QStringList copia, fim;
            const auto copy =
                std::find_if(corpo.cbegin(), corpo.cend(), [](const QString& l) { return l.startsWith(u"COPY "_s); });
            if (copy != corpo.cend()) {
                const qsizetype i = copy - corpo.cbegin();
                copia = corpo.mid(0, i + 1);
                corpo = corpo.mid(i + 1);
                const qsizetype f = corpo.indexOf(u"\\."_s);
                if (f >= 0) {
                    fim = corpo.mid(f);
                    corpo = corpo.mid(0, f);
                }
                mascara(copia.last(), corpo);
                copia.removeAll(QString());
                fim.removeAll(QString());
            } else {
                corpo.removeAll(QString());
            }
            std::sort(corpo.begin(), corpo.end());
            atual = cabeca + copia + corpo + fim;
        }
        entradas << atual.join(u'\n');
        atual.clear();
    };
    for (const QString& l : linhas) {
        // A random key per dump and the server's version are no part of the schema.
        if (l.startsWith(u"\\restrict "_s) || l.startsWith(u"\\unrestrict "_s) || l.startsWith(u"-- Dumped "_s))
            continue;
        // pg_dump's three-line header: "--", "-- Name: ...", "--".
        if (l.startsWith(u"-- Name: "_s) || l.startsWith(u"-- Data for Name: "_s)) {
            if (!atual.isEmpty() && atual.last() == u"--"_s)
                atual.removeLast();
            fecha();
            atual << l;
            continue;
        }
        if (l == u"--"_s && atual.size() == 1)
            continue;
        atual << l;
    }
    fecha();
    std::sort(entradas.begin(), entradas.end());
    return entradas.join(u"\n\n"_s).toUtf8() + '\n';
}

class CargaGoldenTest : public DbTest {};

// The plan loads the same schema as the files it was made from did: the
// golden is that schema, sorted.
TEST_F(CargaGoldenTest, EsquemaIgualAoDaOrdemAnterior)
{
    expectGoldenIn(goldenDir(u"db"_s), u"esquema.sql"_s,
                   ordena(dump(database().name(), {u"--schema-only"_s})));
}

// The same for the demo's rows, at a fixed clock.
TEST_F(CargaGoldenTest, DemoIgualADaOrdemAnterior)
{
    reopenOnDemo(u"2026-12-17 10:00:00"_s);
    // pg_dump reads every row only where the owner is not held to the policies.
    ownerExec(uR"(DO $$
DECLARE t regclass;
BEGIN
  FOR t IN SELECT oid FROM pg_class WHERE relforcerowsecurity LOOP
    EXECUTE format('ALTER TABLE %s NO FORCE ROW LEVEL SECURITY', t);
  END LOOP;
END $$)"_s);
    expectGoldenIn(goldenDir(u"db"_s), u"demo_dados.sql"_s,
                   // The connections' keys are the loading connections', not the demo's rows.
                   ordena(dump(database().name(), {u"--data-only"_s, u"--exclude-table-data=korva.sessao_conexao"_s})));
}

} // namespace

} // namespace korva::test
