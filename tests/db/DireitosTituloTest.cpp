/*
 * Runs SQL as a plain user against a test database and checks which changes to receivable titles
 * are refused, with which message, and what the rows hold afterwards. The suite setup loads
 * companies, banks, species and titles as the owner. Each test then sets the user's staff record,
 * opens its own connections and walks a table of cases through confereTitulo. The cases of a table
 * share rows and run in order, so an accepted step is the starting state of the next one.
 */
#include "support/SqlDoUsuario.h"
#include "support/TestDatabase.h"

#include <QString>

#include <gtest/gtest.h>

#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace korva::test {

namespace {

// The expected strings below depend on these numbers. 2026-03-14 is a Saturday and Monday the 16th
// is a holiday of company 99250, so the next business day after the 14th is Tuesday the 17th.
// Species 99260 belongs to bank 99261 with a daily interest of 2 and a fine of 3; title 99257 is
// on that same bank, title 99256 on 99262.
const char* const kFixtureTitulos = R"sql(
UPDATE korva.config_korva SET calculo_mora = 'METODO_A', calculo_multa = 'METODO_A';
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (99250, 'Empresa 99250');
INSERT INTO korva_fin.feriado_empresa (codigo_empresa, data, descricao) VALUES (99250, '2026-03-16', 'Feriado');
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (99261, 'Banco 99261'), (99262, 'Banco 99262');
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, percentual_mora_diaria, multa)
  VALUES (99260, 'Cobrança 99261', 'CO', 99261, 2, 3), (99259, 'Carteira', 'CA', 99261, 2, 3);
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao)
  VALUES (99263, 'Troca de espécie', 'I'), (99264, 'Prorrogação', 'V');
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
                                      origem, valor, mora_diaria, multa, data_emissao, data_vencimento_original,
                                      data_vencimento, codigo_banco)
  VALUES (99251, 99250, 99250, 'TR-99251', 'D', 100, NULL, 0, '2026-03-10 15:30', '2026-03-14', '2026-03-14', NULL),
         (99252, 99250, 99250, 'TR-99252', 'P', 100, 0, 0, '2026-03-10', '2026-03-14', '2026-03-14', NULL),
         (99253, 99250, 99250, 'TR-99253', 'F', 100, 0, 0, '2026-03-10', '2026-03-14', '2026-03-14', NULL),
         (99256, 99250, 99250, 'TR-99256', 'D', 1000, 0, 0, '2026-03-10', '2026-03-20', '2026-03-20', 99262),
         (99257, 99250, 99250, 'TR-99257', 'D', 1000, 0, 0, '2026-03-10', '2026-03-20', '2026-03-20', 99261),
         (99255, 99250, 99250, 'TR-99255', 'D', 1000, 0, 0, '2026-03-10', '2026-03-20', '2026-03-20', 99261);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (99290, 'Empresa 99290');
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (99286, 99290);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, nota_saida)
  VALUES (99280, 99250, 99281, 555), (99282, 99290, 99283, 556);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, origem, valor)
  VALUES (99258, 99250, 'ADT-1', 'A', 50), (99265, 99290, 'ADT-2', 'A', 50);
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_pedido, sequencial_nota_saida)
  VALUES (99284, 99258, 99281, NULL), (99285, 99265, 99283, NULL), (99287, 99253, NULL, 99280);
)sql";

// Each test has titles of its own: 99251 to 99253 for the header, 99254 inserted by the connection
// test, 99256 and 99257 for the species change, 99258 and 99265 for the invoicing, 99255 for the
// last one. Nothing here puts a title back after a test, and 99255 ends up deleted, so a new test
// should bring its own rows.
class DireitosTituloTest : public DbTest {
protected:
    // GoogleTest calls this once for the suite and not before each test, so the fixture's fixed
    // keys are inserted a single time.
    static void SetUpTestSuite()
    {
        // This static method hides the one of the base class, which therefore runs only because it
        // is called here. It comes first so that the base setup is done when ownerExec is used.
        DbTest::SetUpTestSuite();
        ownerExec(QString::fromUtf8(kFixtureTitulos));
        // The user works in 99250, not in 99290.
        ownerExec(u"INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES ('%1', 99250)"_s.arg(
            testUser3().toUpper()));
    }
    // The user's staff record with ALTERAR_TITULO as given, or none.
    static void direitoAlterarTitulo(const char* valor)
    {
        // Deleting first lets a test call this again and again for the same user. It also drops
        // the other rights of the record, such as the alterar_nota_saida that the header test
        // inserts.
        ownerExec(u"DELETE FROM korva_rh.funcionario WHERE username = '%1'"_s.arg(testUser3().toUpper()));
        // No record and a record holding 0 are two different states. The header cases use both and
        // expect a refusal from both.
        if (valor)
            ownerExec(u"INSERT INTO korva_rh.funcionario (username, alterar_titulo) VALUES ('%1', '%2')"_s.arg(
                testUser3().toUpper(), QLatin1String(valor)));
    }
    // One step: refused with erro (42501, nothing written) or through when erro is empty.
    void confereTitulo(PGconn* c, const QString& sql, const QString& erro, const QString& estado, const QString& depois)
    {
        const RespostaSqlUsuario r = executaNaConexaoDoUsuario(c, sql);
        // An empty erro means that the statement has to succeed. The database's message is
        // attached, so an unexpected refusal shows its reason.
        EXPECT_EQ(r.ok, erro.isEmpty()) << r.erro.toStdString();
        EXPECT_EQ(r.erro, erro);
        // 42501 is PostgreSQL's insufficient_privilege. Each expected refusal passes through here,
        // also the ones about an unprinted invoice or a wrong instruction, so the owner's routines
        // have to raise this code too and not a general error.
        if (!r.ok) {
            EXPECT_EQ(r.sqlstate, u"42501"_s);
        }
        // The state is compared after a refusal as well as after a success, so a statement that
        // fails with the right message but leaves a change behind is caught. A mismatch does not
        // stop the test, and the cases after it may then fail just because they start from another
        // state.
        EXPECT_EQ(scalar(estado), depois);
    }
};

// %1 takes the number stored before the statement: the case that sets numero_titulo to 'TR-X'
// still expects TR-99251 in the message.
const QString kSemDireito = u"Usuário sem permissão para alterar o título a receber %1."_s;

// A title's header as the screen shows it, by title.
QString cabecalho(const char* titulo)
{
    // concat_ws skips nulls, so without the coalesce to '-' an empty column would vanish and the
    // ones after it would move one place. trim_scale makes 150.00 read as 150. The emission is
    // shown down to the minute because one case changes its time and not its day.
    return uR"sql(SELECT concat_ws('|', numero_titulo, coalesce(codigo_cliente::text, '-'),
  coalesce(codigo_representante::text, '-'), coalesce(codigo_objeto_custo::text, '-'), coalesce(codigo_indice::text, '-'),
  trim_scale(valor), coalesce(trim_scale(mora_diaria)::text, '-'), coalesce(id_especie_cobranca::text, '-'),
  to_char(data_emissao, 'YYYY-MM-DD HH24:MI'), to_char(data_vencimento_original, 'MM-DD'),
  to_char(data_vencimento, 'MM-DD'), origem, coalesce(trim_scale(desconto)::text, '-'))
  FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = %1)sql"_s.arg(QLatin1String(titulo));
}

} // namespace

// The header of a manual title on a plain user's own connection: what the
// screen locks without ALTERAR_TITULO is refused, what it leaves open or
// writes back unchanged goes through, the right opens it all.
TEST_F(DireitosTituloTest, AManualTitlesHeaderIsChangedOnlyWithTheRight)
{
    const ConnPtr c = database().connect3();
    const QString muda = u"UPDATE korva_fin.titulo_receber SET %1 WHERE sequencial_titulo_receber = 99251"_s;
    // As loaded: four empty codes, value 100, and no daily interest, species or discount. The
    // refused cases all expect this string, so they have to stand before the first accepted one.
    const QString inicial = u"TR-99251|-|-|-|-|100|-|-|2026-03-10 15:30|03-14|03-14|D|-"_s;
    const QString refused = kSemDireito.arg(u"TR-99251"_s);
    struct Caso {
        const char* caso;
        const char* direito; // ALTERAR_TITULO of the user's record; null: no record
        const char* sets;
        bool recusa;
        QString depois;
    };
    // The save turns a null interest into 0, moves the emission from 15:30 to 00:00 of the same
    // day and sets a discount of 5, and none of this needs the right. The due date may then go
    // from 03-14 to 03-17, past the weekend and the holiday, while the 18th was refused. The last
    // case changes the number itself, so a refusal added after it would have to name TR-99251-A
    // and not refused.
    const Caso casos[] = {
        {"the value", nullptr, "valor = 150", true, inicial},
        {"the number", nullptr, "numero_titulo = 'TR-X'", true, inicial},
        {"the customer", nullptr, "codigo_cliente = 99258", true, inicial},
        {"the agent", nullptr, "codigo_representante = 7", true, inicial},
        {"the cost object", nullptr, "codigo_objeto_custo = 7", true, inicial},
        {"the index", nullptr, "codigo_indice = 7", true, inicial},
        {"the daily interest", "0", "mora_diaria = 1.5", true, inicial},
        {"the collection species", nullptr, "id_especie_cobranca = 99260", true, inicial},
        {"the emission day", nullptr, "data_emissao = '2026-03-09'", true, inicial},
        {"the original due date", nullptr, "data_vencimento_original = '2026-03-13'", true, inicial},
        {"the due date to another day", nullptr, "data_vencimento = '2026-03-18'", true, inicial},
        {"the origin, to a forecast's open header", nullptr, "origem = 'P'", true, inicial},
        {"the screen's save writing the header back", nullptr,
         "mora_diaria = 0, data_emissao = date_trunc('day', data_emissao), desconto = 5", false,
         u"TR-99251|-|-|-|-|100|0|-|2026-03-10 00:00|03-14|03-14|D|5"_s},
        {"the due date to the company's next business day", nullptr, "data_vencimento = '2026-03-17'", false,
         u"TR-99251|-|-|-|-|100|0|-|2026-03-10 00:00|03-14|03-17|D|5"_s},
        {"with the right", "1", "valor = 150, numero_titulo = 'TR-99251-A', codigo_cliente = 99258", false,
         u"TR-99251-A|99258|-|-|-|150|0|-|2026-03-10 00:00|03-14|03-17|D|5"_s},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        // The owner rewrites the record while c stays open, so a right given or taken has to count
        // from the next statement on, without a new connection.
        direitoAlterarTitulo(k.direito);
        confereTitulo(c.get(), muda.arg(QLatin1String(k.sets)), k.recusa ? refused : QString(), cabecalho("99251"),
                      k.depois);
    }
    // A forecast's and an invoice's title's headers follow other rules than the
    // right (an invoice's title's value is the invoice's right's).
    for (const char* titulo : {"99252", "99253"}) {
        SCOPED_TRACE(titulo);
        // With no staff record at all, the title of origin 'P' still has to accept the new value.
        direitoAlterarTitulo(nullptr);
        // Comparing two const char* with == would compare addresses, hence the string_view. The
        // record inserted for 99253 names alterar_nota_saida and not alterar_titulo, and it does
        // not meet an older one because the call above has just deleted it.
        if (std::string_view(titulo) == "99253")
            ownerExec(u"INSERT INTO korva_rh.funcionario (username, alterar_nota_saida) VALUES ('%1', 1)"_s.arg(
                testUser3().toUpper()));
        confereTitulo(c.get(),
                      u"UPDATE korva_fin.titulo_receber SET valor = 150 WHERE sequencial_titulo_receber = %1"_s.arg(
                          QLatin1String(titulo)),
                      {}, u"SELECT trim_scale(valor) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = %1"_s.arg(
                              QLatin1String(titulo)),
                      u"150"_s);
    }
}

// A title stored by a connection keeps the new title's profile on that
// connection only, and no statement takes another connection's.
TEST_F(DireitosTituloTest, ATitleStoredByAConnectionIsChangedByItAlone)
{
    // The staff record outlives the test that wrote it; the header test, for one, ends with a
    // record in place. Starting from none keeps this test independent of the order of the tests.
    direitoAlterarTitulo(nullptr);
    const ConnPtr c = database().connect3();
    // Both connections belong to the same user, so a difference in what they may do comes from the
    // connection and not from the account.
    const ConnPtr outra = database().connect3();
    const QString estado = u"SELECT trim_scale(valor) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 99254"_s;
    // The insert sends a made-up connection name, 'outra'. ASSERT ends the test here if the row
    // was not stored, since the cases below all change it or read it.
    ASSERT_TRUE(executaNaConexaoDoUsuario(c.get(), u"INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, "
                                       "numero_titulo, origem, valor, conexao_inclusao, data_vencimento) "
                                       "VALUES (99254, 99250, 'TR-99254', 'D', 100, 'outra', '2026-03-20')"_s)
                    .ok);
    // The name sent by the client must not be the one that is stored; otherwise a client could
    // choose which connection the title belongs to.
    EXPECT_NE(scalar(u"SELECT conexao_inclusao FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 99254"_s),
              u"outra"_s);
    const QString refused = kSemDireito.arg(u"TR-99254"_s);
    struct Caso {
        const char* caso;
        // Borrowed from c or outra, which live until the end of the test.
        PGconn* conexao;
        const char* sql;
        bool recusa;
        const char* depois;
    };
    // The value goes from 100 to 120, stays there through two attempts at 130, and ends at 140. In
    // the third case the connection writes its own name and the value in one statement, and that
    // must not help it. In the last one, clearing the name does not cost the storing connection
    // its access.
    const Caso casos[] = {
        {"changed by the connection that stored it", c.get(),
         "UPDATE korva_fin.titulo_receber SET valor = 120 WHERE sequencial_titulo_receber = 99254", false, "120"},
        {"changed by another connection of the same user", outra.get(),
         "UPDATE korva_fin.titulo_receber SET valor = 130 WHERE sequencial_titulo_receber = 99254", true, "120"},
        {"another connection naming itself the one that stored it", outra.get(),
         "UPDATE korva_fin.titulo_receber SET conexao_inclusao = korva_fin.titulo_receber__conexao(), valor = 130 "
         "WHERE sequencial_titulo_receber = 99254",
         true, "120"},
        {"the storing connection taking the name away first", c.get(),
         "UPDATE korva_fin.titulo_receber SET conexao_inclusao = NULL WHERE sequencial_titulo_receber = 99254; "
         "UPDATE korva_fin.titulo_receber SET valor = 140 WHERE sequencial_titulo_receber = 99254",
         false, "140"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        confereTitulo(k.conexao, QString::fromUtf8(k.sql), k.recusa ? refused : QString(), estado,
                      QString::fromUtf8(k.depois));
    }
}

// A collection-species change recorded by the user's own operation gives a
// manual title of another bank the species' fine and daily interest through
// the owner's routine, for a user without the right; nothing else does.
TEST_F(DireitosTituloTest, ASpeciesChangeInstructionSetsTheFineAndInterestWithoutTheRight)
{
    direitoAlterarTitulo(nullptr);
    const ConnPtr c = database().connect3();
    // Both titles are read in key order, so each case also shows that the other title was left
    // alone. With fixed decimals a fine of 3 reads 3.00 and an interest of 20 reads 20.0000.
    const QString estado = u"SELECT string_agg(concat(sequencial_titulo_receber, ':', to_char(multa, 'FM990.00'), '/', "
                           "to_char(mora_diaria, 'FM990.0000')), ',' ORDER BY sequencial_titulo_receber) "
                           "FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber IN (99256, 99257)"_s;
    // The text ends in a semicolon so that the routine's call can follow in the same string. The
    // instruction is then recorded and applied in one operation, which the routine insists on.
    const QString instrucao = u"INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, "
                              "sequencial_titulo_receber, codigo_instrucao_cobranca, complemento) "
                              "VALUES (%1, %2, %3, '99260'); "_s;
    const QString rotina = u"SELECT korva_fin.pkg_instrucao_titulo__mora_multa_especie(%1, %2)"_s;
    const QString semTroca = u"A instrução %1 não é uma troca de espécie de cobrança desta operação."_s;
    struct Caso {
        const char* caso;
        QString sql;
        QString erro;
        const char* depois;
    };
    // For title 99256 the species gives a fine of 3 and an interest of 1000 * 2 / 100 = 20. The
    // two cases before it succeed and change nothing: species 99259 has type 'CA', and title 99257
    // is already on the species' bank. The last case needs the fourth to have run, because it
    // calls the routine for instruction 99273, which that one recorded.
    const Caso casos[] = {
        {"the user's own write of the interest", u"UPDATE korva_fin.titulo_receber SET mora_diaria = 20 "
                                                 "WHERE sequencial_titulo_receber = 99256"_s,
         kSemDireito.arg(u"TR-99256"_s), "99256:0.00/0.0000,99257:0.00/0.0000"},
        {"another kind of instruction", instrucao.arg(u"99271"_s, u"99256"_s, u"99264"_s) + rotina.arg(99271).arg(99260),
         semTroca.arg(99271), "99256:0.00/0.0000,99257:0.00/0.0000"},
        {"a species of another type", instrucao.arg(u"99272"_s, u"99256"_s, u"99263"_s) + rotina.arg(99272).arg(99259),
         {}, "99256:0.00/0.0000,99257:0.00/0.0000"},
        {"a title of the species' own bank", instrucao.arg(u"99273"_s, u"99257"_s, u"99263"_s) + rotina.arg(99273).arg(99260),
         {}, "99256:0.00/0.0000,99257:0.00/0.0000"},
        {"a species change of this operation", instrucao.arg(u"99270"_s, u"99256"_s, u"99263"_s) + rotina.arg(99270).arg(99260),
         {}, "99256:3.00/20.0000,99257:0.00/0.0000"},
        {"an instruction of an earlier operation", rotina.arg(99273).arg(99260), semTroca.arg(99273),
         "99256:3.00/20.0000,99257:0.00/0.0000"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        confereTitulo(c.get(), k.sql, k.erro, estado, QString::fromUtf8(k.depois));
    }
}

// Invoicing renumbers an order's titles (an advance's too) for a user
// without the right, through the owner's routines, only for an invoice of a
// company the user works in; by hand the same number is refused.
TEST_F(DireitosTituloTest, TheInvoicingRenumbersAnOrdersTitlesWithoutTheRight)
{
    direitoAlterarTitulo(nullptr);
    const ConnPtr c = database().connect3();
    // ADT-1 is a title of company 99250 and ADT-2 one of 99290. Reading both shows whether a
    // routine touched more than the order it was given.
    const QString estado = u"SELECT string_agg(numero_titulo, ',' ORDER BY sequencial_titulo_receber) FROM korva_fin.titulo_receber"
                           " WHERE sequencial_titulo_receber IN (99258, 99265)"_s;
    struct Caso {
        const char* caso;
        const char* sql;
        QString erro;
        const char* depois;
    };
    // The printing passes the invoice number, the order and the invoice's key. 777 with order
    // 99281 reaches title 99258 through its relation row and turns ADT-1 into 777-1. The case by
    // hand comes first because its message names the old number. Invoice 99282 and load list 99286
    // belong to company 99290; the last case uses 99282 as well, yet expects the answer about
    // printing and not the one about the company.
    const Caso casos[] = {
        {"by hand", "UPDATE korva_fin.titulo_receber SET numero_titulo = '777-1' WHERE sequencial_titulo_receber = 99258",
         kSemDireito.arg(u"ADT-1"_s), "ADT-1,ADT-2"},
        {"the printing's renumbering", "SELECT korva_mat.pkg_nota_saida__atualiza_titulo(777, 99281, 99280)", {},
         "777-1,ADT-2"},
        {"an invoice of another company", "SELECT korva_mat.pkg_nota_saida__atualiza_titulo(888, 99283, 99282)",
         u"Usuário sem permissão na empresa da nota fiscal 99282."_s, "777-1,ADT-2"},
        {"a load list of another company", "SELECT korva_mat.pkg_nota_saida__renumera_titulos_romaneio(99286)",
         u"Usuário sem permissão na empresa do romaneio 99286."_s, "777-1,ADT-2"},
        {"a manual invoice not printed", "SELECT korva_mat.pkg_nota_saida__renumera_titulos_nota(999, 99282)",
         u"A nota fiscal 99282 não está impressa."_s, "777-1,ADT-2"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        confereTitulo(c.get(), QString::fromUtf8(k.sql), k.erro, estado, QString::fromUtf8(k.depois));
    }
}

// The other writers of a manual title for every user change none of the
// header's columns, so a user without the right still makes them.
TEST_F(DireitosTituloTest, TheTitlesOtherRoadsStillWriteWithoutTheRight)
{
    direitoAlterarTitulo(nullptr);
    const ConnPtr c = database().connect3();
    // valor closes the string and stays at 1000 as long as the row exists, whatever the other
    // columns do. The fixture does not set situacao_duplicata, so the G in the first expected
    // state comes from the database.
    const QString estado = u"SELECT concat_ws('|', coalesce(numero_titulo_banco, '-'), coalesce(situacao, '-'), "
                           "situacao_duplicata, coalesce(situacao_aprovacao, '-'), coalesce(id_integracao_plugboleto, '-'), "
                           "trim_scale(valor_recebido), trim_scale(valor)) "
                           "FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 99255"_s;
    struct Caso {
        const char* caso;
        const char* sql;
        const char* depois;
    };
    // The steps add up on title 99255, and each string repeats what the earlier ones wrote. The
    // delete has to stay last: the query then finds no row, and scalar is expected to give an
    // empty text.
    const Caso casos[] = {
        {"the boleto printed with its number",
         "UPDATE korva_fin.titulo_receber SET numero_titulo_banco = '00000000123', situacao = 'I' "
         "WHERE sequencial_titulo_receber = 99255",
         "00000000123|I|G|-|-|0|1000"},
        {"the duplicate printed", "UPDATE korva_fin.titulo_receber SET situacao_duplicata = 'I' WHERE sequencial_titulo_receber = 99255",
         "00000000123|I|I|-|-|0|1000"},
        {"sent to approval", "UPDATE korva_fin.titulo_receber SET situacao_aprovacao = 'N' WHERE sequencial_titulo_receber = 99255",
         "00000000123|I|I|N|-|0|1000"},
        {"registered at the boleto service",
         "UPDATE korva_fin.titulo_receber SET id_integracao_plugboleto = 'PB-1', tipo_remessa = 'A' "
         "WHERE sequencial_titulo_receber = 99255",
         "00000000123|I|I|N|PB-1|0|1000"},
        {"settled by hand", "UPDATE korva_fin.titulo_receber SET valor_recebido = 1000, data_baixa = '2026-03-20' "
                            "WHERE sequencial_titulo_receber = 99255",
         "00000000123|I|I|N|PB-1|1000|1000"},
        {"deleted with its cancellation", "DELETE FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 99255", ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        // The empty erro makes each of these a step that has to go through.
        confereTitulo(c.get(), QString::fromUtf8(k.sql), {}, estado, QString::fromUtf8(k.depois));
    }
}

} // namespace korva::test
