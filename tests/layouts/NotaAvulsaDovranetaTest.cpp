#include "layouts/NotaAvulsa.h"
#include "print/PrintError.h"
#include "support/Golden.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace korva;
using namespace korva::test;

namespace {

const QString kAvulsaDovraneta = QStringLiteral("ex_impressao_nota_avulsa_dovraneta");

// The bytes line by line, control and non-ASCII bytes as <XX>.
QByteArray Legivel(const QByteArray& bytes)
{
    QByteArray out;
    int n = 1;
    for (const QByteArray& l : bytes.split('\n')) {
        if (n > 1 && l.isEmpty())
            break;
        out += QByteArray::number(n++).rightJustified(3) + '|';
        for (char c : l) {
            const auto b = static_cast<unsigned char>(c);
            out += b < 0x20 || b >= 0x7F ? '<' + QByteArray::number(b, 16).rightJustified(2, '0').toUpper() + '>'
                                         : QByteArray(1, c);
        }
        out += '\n';
    }
    return out;
}

// Client 310 a company in Mirquelho (SP).
class AvulsaDovranetaTest : public NotaAvulsaTest {
protected:
    void SetUp() override
    {
        NotaAvulsaTest::SetUp();
        exec(QStringLiteral("UPDATE korva_fin.cliente SET razao_social = 'ACOUGUE BOI GORDO LTDA', "
                            "endereco = 'RUA DAS PALMEIRAS', numero = '120', bairro = 'CENTRO', cep = '13500-000', "
                            "cidade = 'MIRQUELHO', uf = 'SP', cgc = '12345678000195', "
                            "inscricao_estadual = '123456789012', tipo_pessoa = 'J' WHERE codigo_cliente = 310"));
    }

    // Invoice chave of n items and no title.
    void notaDovraneta(double chave, int n)
    {
        nota(chave, n);
        exec(QStringLiteral("DELETE FROM korva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = %1; "
                            "DELETE FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = %2")
                 .arg(chave)
                 .arg(chave * 10 + 1));
    }

    // A title of the invoice.
    void tituloDe(double chave, int id, const char* vencimento, double valor)
    {
        linha("korva_fin.titulo_receber", {{"sequencial_titulo_receber", id},
                                           {"numero_titulo", QStringLiteral("T%1").arg(id)},
                                           {"valor", valor},
                                           {"data_vencimento", vencimento ? QVariant(QDateTime(QDate::fromString(
                                                                                QLatin1String(vencimento), Qt::ISODate),
                                                                                QTime()))
                                                                          : QVariant()}});
        linha("korva_fin.relacionamento_titulo_receber", {{"id_relacionamento_titulo_receber", id},
                                                          {"sequencial_titulo_receber", id},
                                                          {"sequencial_nota_saida", chave}});
    }

    void controle(int valor) { exec(QStringLiteral("UPDATE korva.config_korva SET controla_formulario = %1").arg(valor)); }

    QString estados()
    {
        return scalar(QStringLiteral("SELECT concat(string_agg(concat(sequencial_nota_saida, ':', situacao, serie, '/', "
                                     "nota_saida), ' ' ORDER BY sequencial_nota_saida), ' #', "
                                     "(SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 1)) "
                                     "FROM korva_mat.nota_saida"));
    }

    QByteArray roda()
    {
        sink.raw.clear();
        imprime(kAvulsaDovraneta);
        EXPECT_EQ(sink.raw.size(), 1);
        EXPECT_TRUE(sink.checked.contains(print::Destination{.spooler = false, .porta = QStringLiteral("PRN")}));
        return sink.raw.isEmpty() ? QByteArray() : sink.raw[0].bytes;
    }
};

// ---- The forms' bytes ----

// Invoice 800: 13 items, a promotional discount and one of another type,
// two titles of one date and value, one without a date, an observation of
// 170 characters over two lines; invoice 801 with no rows.
class AvulsaDovranetaGoldenTest : public AvulsaDovranetaTest {};

TEST_F(AvulsaDovranetaGoldenTest, TwoFormsOfAnInvoiceAndOneWithNoRows)
{
    notaDovraneta(800, 13);
    exec(QStringLiteral("UPDATE korva_mat.item_nota_servico SET descricao = 'CONTRAFILE BOVINO RESFRIADO EMBALADO A VACUO' "
                        "WHERE sequencial_item_nota_servico = 80001"));
    linha("korva_mat.nota_saida_desconto",
          {{"id_nota_saida_desconto", 1}, {"sequencial_nota_saida", 800}, {"tipo", "PR"}, {"percentual", 5}, {"valor", 6.83}});
    linha("korva_mat.nota_saida_desconto",
          {{"id_nota_saida_desconto", 2}, {"sequencial_nota_saida", 800}, {"tipo", "XY"}, {"percentual", 1.5}, {"valor", 2.05}});
    tituloDe(800, 9001, "2026-04-10", 70.5);
    tituloDe(800, 9002, "2026-04-10", 70.5);
    tituloDe(800, 9003, nullptr, 20);
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = rpad('ENTREGA NA CAMARA 2.', 100, 'a') || "
                        "chr(10) || rpad('', 70, 'b') WHERE sequencial_nota_saida = 800"));
    notaDovraneta(801, 0);
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET nota_saida = 124, observacoes_corpo = NULL, "
                        "valor_total = 1234567.5 WHERE sequencial_nota_saida = 801"));
    seleciona({800, 801});
    const QByteArray bytes = roda();
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_dovraneta.txt"), Legivel(bytes));
    const QList<QByteArray> linhas = bytes.split('\n');
    // Three forms of 36 lines, each ended by CR LF; no form feed.
    ASSERT_EQ(linhas.size(), 3 * 36 + 1);
    for (int k = 0; k < 3 * 36; ++k)
        EXPECT_TRUE(linhas[k].endsWith('\r')) << k;
    EXPECT_FALSE(bytes.contains('\f'));
    EXPECT_EQ(linhas[36 + 10].indexOf("13500-000"), 8 + 44 + 13);
    EXPECT_EQ(estados(), "800:I1/123 801:I1/124 #4566");
}

// The client's tax number: a company's mask, any other kind a person's.
class AvulsaDovranetaDocumentoTest : public AvulsaDovranetaTest {};

TEST_F(AvulsaDovranetaDocumentoTest, ByKindOfPerson)
{
    notaDovraneta(800, 1);
    seleciona({800});
    const struct {
        const char* tipo;
        const char* cgc;
        const char* impresso;
    } casos[] = {{"J", "12345678000195", "12.345.678/0001-95"},
                 {"F", "12345678909", "123.456.789-09"},
                 {"E", "12345678909", "123.456.789-09"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        exec(QStringLiteral("UPDATE korva_fin.cliente SET tipo_pessoa = '%1', cgc = '%2'")
                 .arg(QLatin1String(c.tipo), QLatin1String(c.cgc)));
        const QList<QByteArray> linhas = roda().split('\n');
        ASSERT_GE(linhas.size(), 14);
        EXPECT_EQ(linhas[13], QByteArray(8, ' ') + QByteArray(c.impresso).leftJustified(23, ' ') + QByteArray(24, ' ') +
                                  "123456789012    \r");
    }
}

// ---- What a run writes ----

class AvulsaDovranetaEscritaTest : public AvulsaDovranetaTest {};

TEST_F(AvulsaDovranetaEscritaTest, MarksEveryInvoiceNumbersUnderControlAndWritesNothingOnFailure)
{
    for (double k : {800, 801, 802}) {
        notaDovraneta(k, 1);
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET nota_saida = %1 WHERE sequencial_nota_saida = %1").arg(k));
    }
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 801"));
    seleciona({800, 801, 802});

    // Control 0: every invoice 'I' with its own number, the reprint too.
    controle(0);
    roda();
    EXPECT_EQ(estados(), "800:I1/800 801:I1/801 802:I1/802 #4566");

    // Control on: the counter on from 4566, series 'U', the counter at the
    // last; a second run goes on from there.
    controle(1);
    QByteArray bytes = roda();
    EXPECT_EQ(estados(), "800:IU/4567 801:IU/4568 802:IU/4569 #4569");
    EXPECT_TRUE(bytes.contains(QByteArray(69, ' ') + "    4568\r\n"));
    EXPECT_TRUE(tabelaLivre());
    seleciona({802});
    roda();
    EXPECT_EQ(estados(), "800:IU/4567 801:IU/4568 802:IU/4570 #4570");

    // The port refused before anything is read or written.
    sink.refusal = QStringLiteral("A impressora PRN não está configurada.");
    sink.raw.clear();
    EXPECT_THROW(imprime(kAvulsaDovraneta), print::PrintError);
    EXPECT_TRUE(sink.raw.isEmpty());
    EXPECT_EQ(estados(), "800:IU/4567 801:IU/4568 802:IU/4570 #4570");
    sink.refusal.reset();

    // The third number is already printed (803): the run's marks roll back
    // and nothing reaches the port.
    notaDovraneta(803, 1);
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET nota_saida = 4573, situacao = 'I', serie = 'U' "
                        "WHERE sequencial_nota_saida = 803"));
    seleciona({800, 801, 802});
    exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 4570"));
    sink.raw.clear();
    EXPECT_ANY_THROW(imprime(kAvulsaDovraneta));
    EXPECT_TRUE(sink.raw.isEmpty());
    EXPECT_EQ(estados(), "800:IU/4567 801:IU/4568 802:IU/4570 803:IU/4573 #4570");
    EXPECT_FALSE(session().inTransaction());
    EXPECT_TRUE(tabelaLivre());

    // Twelve rows fill the first form: no carry and no second form.
    controle(0);
    notaDovraneta(804, 12);
    seleciona({804});
    bytes = roda();
    EXPECT_EQ(bytes.count("\r\n"), 36);
    EXPECT_FALSE(bytes.contains("TRANSPORT"));

    // No invoice: an empty job all the same.
    seleciona({});
    EXPECT_TRUE(roda().isEmpty());
}

// Another workstation holds the lock between its read and its marking: this
// run waits and numbers after it.
class AvulsaDovranetaConcorrenciaTest : public AvulsaDovranetaTest {};

TEST_F(AvulsaDovranetaConcorrenciaTest, AnotherWorkstationsNumbersAreNeverShared)
{
    notaDovraneta(800, 1);
    notaDovraneta(801, 1);
    controle(1);
    seleciona({800, 801});
    auto outra = database().connect2();
    auto sql = [&](const char* s) {
        PGresult* r = PQexec(outra.get(), s);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        PQclear(r);
        return ok;
    };
    ASSERT_TRUE(sql("BEGIN; LOCK TABLE korva_mat.nota_saida_sequencia IN EXCLUSIVE MODE"));
    std::thread marca([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        sql("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 4570 WHERE codigo_empresa = 1; COMMIT");
    });
    roda();
    marca.join();
    EXPECT_EQ(estados(), "800:IU/4571 801:IU/4572 #4572");
    EXPECT_TRUE(tabelaLivre());
}

} // namespace
