/*
 * Tests how a bank number for a title is drawn from the counter of a bank or of an account, from
 * the form down to the database routine. Each test first sets the counters and titles it needs,
 * then acts through the form, the routine or plain SQL, and reads the stored rows back. The
 * counter holds the last number used, so the expected number is one higher. Later tests look at
 * commits, concurrent connections and refused writes, where the state left in the database matters
 * as much as the result.
 */
#include "BoletoDadosTitulo.h"

#include "banking/FaixaNossoNumero.h"
#include "banking/U_EdocImpressaoBoleto.h"
#include "banking/U_MensagemNossoNumero.h"
#include "billing/faturamento/U_Faturamento.h"
#include "db/Query.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <thread>

using namespace korva;
using namespace Qt::StringLiterals;

namespace {

// Passes itself to SuiteBoleto as the template argument, which lets the base reach the static
// dados() without a virtual call.
class NossoNumeroTest : public test::SuiteBoleto<NossoNumeroTest> {
public:
    // Adds no rows for the suite as a whole. The tests insert their titles and update banks and
    // accounts that must already exist, such as 341 and 3410.
    static QString dados()
    {
        return {};
    }

protected:
};

} // namespace

// The range of account 3410 (bank 341 numbers per account) and of bank 237
// (one sequence for the bank); the whole text is compared.
TEST_F(NossoNumeroTest, FaixaAcabandoOuAcabada)
{
    struct Caso {
        const char* nome;
        const char* tipo; // the bank's TIPO_NUMERACAO_BOLETO
        // In fim a negative value stands for NULL, a range without an end. The fields resta and
        // flag go to the account's quantidade_resta_msg and flag_mensagem.
        double numero, fim, resta, flag;
        int banco, conta;
        bool acabou;
        QString mensagem; // empty: none shown
    };
    const QString contato = u"\rEntre em contato com o Banco BANCO 341, para obter uma nova faixa."_s;
    // The message shows the next number, while the result tells whether that number is past the
    // end. At 99 of 100 the next is 100, still usable, so the message appears but the result is
    // false; at 100 it is 101 and the result is true. The early warning needs the flag and a small
    // enough rest: 100 - 90 = 10 warns with a limit of 10, 100 - 89 = 11 does not.
    const Caso casos[] = {
        {"99 of 100", "C", 99, 100, 0, 0, 341, 3410, false,
         u"A faixa de nosso-número da conta corrente 67890-1(CONTA 341) acabou!\rNosso-Número:  Atual  -> 100 "
         "Limite -> 100"_s + contato},
        {"100 of 100", "C", 100, 100, 0, 0, 341, 3410, true,
         u"A faixa de nosso-número da conta corrente 67890-1(CONTA 341) acabou!\rNosso-Número:  Atual  -> 101 "
         "Limite -> 100"_s + contato},
        {"90 with 10 to warn", "C", 90, 100, 10, 1, 341, 3410, false,
         u"A faixa de nosso-número atual da conta corrente 67890-1(CONTA 341) está acabando!!\rNosso-Número:  "
         "Atual  -> 91 Limite -> 100"_s + contato},
        {"90 with 10, no warning asked", "C", 90, 100, 10, 0, 341, 3410, false, {}},
        {"89 with 10 to warn", "C", 89, 100, 10, 1, 341, 3410, false, {}},
        {"the bank's sequence names no account", "B", 99, 100, 0, 0, 341, 3410, false,
         u"A faixa de nosso-número acabou!\rNosso-Número:  Atual  -> 100 Limite -> 100"_s + contato},
        {"empty type counts as the bank's", "", 100, 100, 0, 0, 341, 3410, true,
         u"A faixa de nosso-número acabou!\rNosso-Número:  Atual  -> 101 Limite -> 100"_s + contato},
        {"no end of range", "C", 100, -1, 0, 1, 341, 3410, false, {}},
        {"no such account", "C", 100, 100, 0, 1, 341, 999, false, {}},
        {"account of another bank", "C", 100, 100, 0, 1, 237, 3410, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each arg call fills the lowest marker left, so the calls must follow the order of the
        // numbers. The marker %2 occurs twice and sets both counters alike. An empty type is
        // written as NULL.
        exec(u"UPDATE korva_fin.banco SET tipo_numeracao_boleto = %1, numero_boleto = %2 WHERE codigo_banco = 341;"
             "UPDATE korva_fin.conta_corrente SET numero_boleto = %2, nosso_numero_fim = %3, quantidade_resta_msg = %4,"
             " flag_mensagem = %5 WHERE sequencial_conta_corrente = 3410"_s
                 .arg(*c.tipo ? u"'%1'"_s.arg(QString::fromLatin1(c.tipo)) : u"NULL"_s)
                 .arg(c.numero)
                 .arg(c.fim < 0 ? u"NULL"_s : QString::number(c.fim))
                 .arg(c.resta)
                 .arg(c.flag));
        test::ScriptedDialogs dialogs;
        QString visto;
        QVariant conta;
        // The handler is registered before the call because the window is modal and lives inside
        // it. What the checks need is copied out while the window is open.
        if (!c.mensagem.isEmpty())
            dialogs.expectModal([&](QWidget* w) {
                auto* m = qobject_cast<TF_MensagemNossoNumero*>(w);
                EXPECT_TRUE(m);
                // EXPECT_TRUE doesn't stop the handler, so a window of another class must be kept
                // from being dereferenced here.
                if (m) {
                    visto = m->lblMensagem->text();
                    conta = m->SeqNumeroConta;
                    EXPECT_EQ(m->windowTitle(), u"Limite da Faixa de Nosso Número atingido ..."_s);
                }
                return 0;
            });
        EXPECT_EQ(TF_Faturamento::AcabouFaixaNN(c.banco, c.conta), c.acabou);
        dialogs.verify();
        // Where no message is expected, visto was never set; a null QString compares equal to an
        // empty one.
        EXPECT_EQ(visto, c.mensagem);
        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(conta.toInt(), c.conta);
        }
    }
}

// The routine keeps a number the title has, else takes the next one of the
// bank's or the account's counter, zero-padded to 11 digits.
TEST_F(NossoNumeroTest, NumeroGeradoPeloContadorDoBancoOuDaConta)
{
    // Bank 237 has no numbering type and counts for the whole bank, from 41. Title 102 draws on
    // account 3410, from 7, and title 103 already has its number.
    exec(u"UPDATE korva_fin.banco SET numero_boleto = 41, tipo_numeracao_boleto = NULL WHERE codigo_banco = 237;"
         "UPDATE korva_fin.conta_corrente SET numero_boleto = 7 WHERE sequencial_conta_corrente = 3410;"_s
         + test::tituloBoleto(101, 237, {}, {}, 1, u"NULL"_s) + test::tituloBoleto(102, 341, {}, {}, 1, u"NULL"_s)
         + test::tituloBoleto(103, 341, {}, {}, 1, u"'00000000099'"_s));
    struct Caso {
        int titulo;
        QString numero;
    };
    const Caso casos[] = {{101, u"00000000042"_s}, {102, u"00000000008"_s}, {103, u"00000000099"_s}};
    TF_eDocImpressaoBoleto f;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        // Key 10 holds the selection of titles. The one from the round before is deleted so that
        // the current title is the only one selected.
        exec(u"DELETE FROM korva.clausula_in WHERE chave = 10;"
             "INSERT INTO korva.clausula_in (chave, numero) VALUES (10, %1)"_s.arg(c.titulo));
        f.AbreTitulos(false, u"M"_s, 0, QDate(2024, 3, 10));
        EXPECT_EQ(f.GerarNossoNumero(), c.numero);
    }
    // Each counter moved by one, 41 to 42 and 7 to 8. Title 103 kept its 99 and took nothing from
    // the account.
    EXPECT_EQ(scalar(u"SELECT numero_boleto FROM korva_fin.banco WHERE codigo_banco = 237"_s), u"42"_s);
    EXPECT_EQ(scalar(u"SELECT numero_boleto FROM korva_fin.conta_corrente WHERE sequencial_conta_corrente = 3410"_s),
              u"8"_s);
}

// An account of the outside component, with no component installed on the
// workstation: its error ends the filling, and the title keeps the number it
// got, committed before the error.
TEST_F(NossoNumeroTest, ONumeroFicaDepoisDeUmaRecusa)
{
    exec(u"UPDATE korva_fin.conta_corrente SET utiliza_cobrebemx = 1, numero_boleto = 500 "
         "WHERE sequencial_conta_corrente = 3990;"_s
         + test::tituloBoleto(201, 399, {}, {}, 1, u"NULL"_s)
         + u"INSERT INTO korva.clausula_in (chave, numero) VALUES (10, 201);"_s);
    TF_eDocImpressaoBoleto f;
    f.AbreTitulos(false, u"M"_s, 0, QDate(2024, 3, 10));
    f.AbreParametros();
    // Opened here so that the check after the error can show that PreencherBoleto has ended it.
    session().startTransaction();
    // The exception is caught by hand, not with EXPECT_THROW, because its text is compared too.
    // ADD_FAILURE covers the case that nothing is thrown.
    try {
        f.PreencherBoleto(0);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  u"O componente de boleto \"CobreBemX.ContaCorrente\" não está instalado nesta estação."_s);
    }
    EXPECT_FALSE(session().inTransaction());
    // A second connection sees committed rows alone, so finding 501 there proves the commit. Read
    // through the session's own connection, an uncommitted number would look the same.
    auto outra = database().connect();
    PGresult* r = PQexec(outra.get(), "SELECT numero_titulo_banco FROM korva_fin.titulo_receber "
                                      "WHERE sequencial_titulo_receber = 201");
    EXPECT_EQ(QString::fromUtf8(PQgetvalue(r, 0, 0)), u"00000000501"_s);
    PQclear(r);
}

// Two connections numbering 100 titles each of one account at the same time
// get 200 different numbers: the counter's row lock orders them.
TEST_F(NossoNumeroTest, DuasConexoesNuncaRepetemUmNumero)
{
    QString titulos;
    for (int i = 0; i < 200; ++i)
        titulos += test::tituloBoleto(1000 + i, 756, {}, {}, 1, u"NULL"_s);
    // Type C makes the titles draw on the account's counter, the row both connections compete for.
    exec(titulos + u"UPDATE korva_fin.banco SET tipo_numeracao_boleto = 'C' WHERE codigo_banco = 756;"_s);
    // Steps by two, so the start decides the share: from 0 it numbers titles 1000 to 1198, from 1
    // titles 1001 to 1199, 100 each and none in common.
    auto numera = [](PGconn* c, int primeiro) {
        for (int i = primeiro; i < primeiro + 200; i += 2) {
            const QByteArray sql =
                "SELECT korva_fin.pkg_titulo_receber__geranossonumero(" + QByteArray::number(1000 + i) + ")";
            PGresult* r = PQexec(c, sql.constData());
            EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
            PQclear(r);
        }
    };
    // One connection for each thread, as libpq doesn't allow two threads to use the same one at
    // once. Both are joined before the results are read.
    auto a = database().connect();
    auto b = database().connect();
    std::thread t1(numera, a.get(), 0);
    std::thread t2(numera, b.get(), 1);
    t1.join();
    t2.join();
    // COUNT DISTINCT ignores NULL, so 200 also means that no title was left without a number.
    EXPECT_EQ(scalar(u"SELECT count(DISTINCT numero_titulo_banco) FROM korva_fin.titulo_receber "
                     "WHERE sequencial_titulo_receber BETWEEN 1000 AND 1199"_s),
              u"200"_s);
    // With 200 different numbers, a maximum of 200 shows that none was skipped. The column is
    // text, and the zero padding makes its order the numeric one.
    EXPECT_EQ(scalar(u"SELECT max(numero_titulo_banco) FROM korva_fin.titulo_receber "
                     "WHERE sequencial_titulo_receber BETWEEN 1000 AND 1199"_s),
              u"00000000200"_s);
}

// The counters move only through their routine: a plain user's direct write
// of one is refused. A number another title of the bank and account holds is
// refused, by the routine (which then moves nothing) and by a direct write;
// another account may hold it.
TEST_F(NossoNumeroTest, OsContadoresSoAvancamPelaRotinaENenhumNumeroSeRepeteNaConta)
{
    // The account stands at 20 and title 301 already holds 21, so the next number for title 302
    // collides. Title 303 is in another account of the same bank.
    exec(u"UPDATE korva_fin.banco SET tipo_numeracao_boleto = 'C' WHERE codigo_banco = 341;"
         "UPDATE korva_fin.conta_corrente SET numero_boleto = 20 WHERE sequencial_conta_corrente = 3410;"_s
         + test::contaBoleto(3419, 341, u"54321"_s)
         + test::tituloBoleto(301, 341, u"sequencial_conta_corrente"_s, u"3410"_s, 1, u"'00000000021'"_s)
         + test::tituloBoleto(302, 341, u"sequencial_conta_corrente"_s, u"3410"_s, 1, u"NULL"_s)
         + test::tituloBoleto(303, 341, u"sequencial_conta_corrente"_s, u"3419"_s, 1, u"NULL"_s));
    // SQLSTATE and message of a statement on the plain user's connection.
    auto tenta = [&](const QString& sql) {
        PGresult* r = PQexec(conn(), sql.toUtf8().constData());
        // A SELECT that succeeds reports PGRES_TUPLES_OK and an UPDATE PGRES_COMMAND_OK, so both
        // count as done.
        const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK;
        // The error texts belong to the result and are copied before PQclear frees it.
        const QString estado = ok ? QString() : QString::fromUtf8(PQresultErrorField(r, PG_DIAG_SQLSTATE));
        const QString erro = ok ? QString() : QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY));
        PQclear(r);
        return std::pair{estado, erro};
    };
    auto contador = [&] {
        return scalar(u"SELECT numero_boleto FROM korva_fin.conta_corrente WHERE sequencial_conta_corrente = 3410"_s);
    };
    auto numero = [&](int titulo) {
        return scalar(u"SELECT numero_titulo_banco FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = %1"_s
                          .arg(titulo));
    };

    struct Caso {
        const char* nome;
        QString sql;
        const char* estado; // SQLSTATE; empty: done
    };
    // PostgreSQL reports 42501 for a missing privilege and 23505 for a broken unique rule. The
    // last row succeeds and changes title 303 alone, so the checks after each row hold for it too.
    const Caso casos[] = {
        {"the bank's counter set back", u"UPDATE korva_fin.banco SET numero_boleto = 0 WHERE codigo_banco = 341"_s,
         "42501"},
        {"the account's counter set back",
         u"UPDATE korva_fin.conta_corrente SET numero_boleto = 0 WHERE sequencial_conta_corrente = 3410"_s, "42501"},
        {"the routine reaching a number held in the account",
         u"SELECT korva_fin.pkg_titulo_receber__geranossonumero(302)"_s, "23505"},
        {"a number held in the account written directly",
         u"UPDATE korva_fin.titulo_receber SET numero_titulo_banco = '00000000021' "
         "WHERE sequencial_titulo_receber = 302"_s,
         "23505"},
        {"the same number in another account",
         u"UPDATE korva_fin.titulo_receber SET numero_titulo_banco = '00000000021' "
         "WHERE sequencial_titulo_receber = 303"_s,
         ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(tenta(c.sql).first, QLatin1String(c.estado));
        // Checked after each row: a refused call of the routine must not leave the counter at 21
        // without a numbered title.
        EXPECT_EQ(contador(), u"20"_s);
        EXPECT_EQ(numero(302), QString());
    }
    EXPECT_EQ(tenta(u"SELECT korva_fin.pkg_titulo_receber__geranossonumero(302)"_s).second,
              u"O nosso número 00000000021 já é de outro título do banco 341 nesta conta."_s);
    EXPECT_EQ(numero(303), u"00000000021"_s);

    // Past the held number the routine numbers the title, but only for a
    // user who may work in the title's company.
    exec(u"UPDATE korva_fin.conta_corrente SET numero_boleto = 21 WHERE sequencial_conta_corrente = 3410"_s);
    // Leaves the user with company 2 alone. The routine then refuses title 302, and the counter
    // has to stay at 21.
    ownerExec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (2, 'OUTRA') ON CONFLICT DO NOTHING; "
              "DELETE FROM korva.usuario_empresa WHERE usuario = '%1'; "
              "INSERT INTO korva.usuario_empresa VALUES ('%1', 2)"_s.arg(scalar(u"SELECT upper(session_user)"_s)));
    EXPECT_EQ(tenta(u"SELECT korva_fin.pkg_titulo_receber__geranossonumero(302)"_s).first, u"42501"_s);
    EXPECT_EQ(contador(), u"21"_s);
    // Adding company 1 is the one change before the same call succeeds, so the company was the
    // reason for the refusal. The title gets 22 and the counter follows.
    ownerExec(u"INSERT INTO korva.usuario_empresa VALUES ('%1', 1)"_s.arg(scalar(u"SELECT upper(session_user)"_s)));
    EXPECT_EQ(tenta(u"SELECT korva_fin.pkg_titulo_receber__geranossonumero(302)"_s).first, QString());
    EXPECT_EQ(numero(302), u"00000000022"_s);
    EXPECT_EQ(contador(), u"22"_s);
}
