/*
 * Runs statements on receivable titles over real database connections and checks how the title
 * locks answer: a refusal with its text and SQLSTATE, or success, and then the value the row
 * holds. The suite set-up stores two blocks of titles as the owner and links the test user to
 * their companies. The tests then walk tables of cases through one shared check, from top to
 * bottom. Cases of a table share titles, and a step that goes through leaves its change for the
 * steps below it, so the order of the cases is part of the test.
 */
#include "support/SqlDoUsuario.h"
#include "support/TestDatabase.h"

#include <QScopeGuard>
#include <QString>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace korva::test {

namespace {

// 74100: a company with no collection species; 74110: one with. Titles: 74101 invoicing, 74102 invoicing of an
// invoice, 74103 invoicing integrated, 74104 monthly fee, 74105 forecast, 74106 manual sent to approval, 74107
// manual with no situation, 74108 of a load list, 74109 invoicing of the company with a species.
const char* const kFixtureTravas = R"sql(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (74100, 'Empresa 74100'), (74110, 'Empresa 74110');
INSERT INTO korva_fin.parametros (codigo_empresa, codigo_especie_cobranca) VALUES (74110, 1);
INSERT INTO korva_fin.feriado_empresa (codigo_empresa, data, descricao) VALUES (74100, '2026-05-20', 'Feriado');
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (74130, 'Banco 74130');
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, percentual_mora_diaria, multa)
  VALUES (74140, 'Cobrança 74140', 'CO', 74130, 2, 3);
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (74190, 74100);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, nota_saida)
  VALUES (74180, 74100, 74181, 741);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
                                      origem, manual, situacao_aprovacao, sequencial_romaneio, valor, mora_diaria,
                                      multa, data_emissao, data_vencimento_original, data_vencimento,
                                      data_integracao, numero_recno_dataflex)
  VALUES (74101, 74100, 74100, 'TR-74101', 'F', 0, NULL, NULL, 100, 0, 0, '2026-05-04 10:15', '2026-05-20', '2026-05-20', NULL, NULL),
         (74102, 74100, 74100, 'TR-74102', 'F', 0, NULL, NULL, 100, 0, 0, '2026-05-04', '2026-05-20', '2026-05-20', NULL, NULL),
         (74103, 74100, 74100, 'TR-74103', 'F', 0, NULL, NULL, 100, 0, 0, '2026-05-04', '2026-05-20', '2026-05-20', '2026-05-04', 17),
         (74104, 74100, 74100, 'TR-74104', 'M', 0, NULL, NULL, 100, 0, 0, '2026-05-04', '2026-05-20', '2026-05-20', NULL, NULL),
         (74105, 74100, 74100, 'TR-74105', 'P', 0, NULL, NULL, 100, 0, 0, '2026-05-04', '2026-05-20', '2026-05-20', NULL, NULL),
         (74106, 74100, 74100, 'TR-74106', 'D', 1, 'N', NULL, 100, 0, 0, '2026-05-04', '2026-05-20', '2026-05-20', NULL, NULL),
         (74107, 74100, 74100, 'TR-74107', 'D', 1, NULL, NULL, 100, 0, 0, '2026-05-04', '2026-05-20', '2026-05-20', NULL, NULL),
         (74108, 74100, 74100, 'TR-74108', 'D', 0, NULL, 74190, 100, 0, 0, '2026-05-04', '2026-05-20', '2026-05-20', NULL, NULL),
         (74109, 74110, 74110, 'TR-74109', 'F', 0, NULL, NULL, 100, 0, 0, '2026-05-04', '2026-05-20', '2026-05-20', NULL, NULL);
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_pedido, sequencial_nota_saida)
  VALUES (74182, 74102, 74181, 74180);
)sql";

// The locks of the screen on titles of any origin, all manual-less 'D' titles of 74200 stored by the owner:
// 74201 with a receipt, 74202 settled by its date, 74203 with an invoice settlement waiting for approval, 74204
// with one refused there, 74205 refunding a supplier's advance, 74206 and 74213 of a boleto species of bank 74230
// (an account there, 74231, names its correspondent 74232 at bank 74232), 74207 with instructions that change
// the local company and the discount, 74208 with another instruction, 74209 and 74212 (no company) for the
// replication.
const char* const kFixtureTravasTela = R"sql(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (74200, 'Empresa 74200'), (74210, 'Empresa 74210');
INSERT INTO korva_fin.banco (codigo_banco, nome, banco_correspondente)
  VALUES (74230, 'Banco 74230', 1), (74232, 'Banco 74232', 0), (74233, 'Banco 74233', 0);
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome)
  VALUES (74230, 74230, '0001', 'Agência 74230'), (74232, 74232, '0002', 'Agência 74232');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome, codigo_empresa)
  VALUES (74232, 74232, '74232', 'Conta 74232', 74200);
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome, codigo_empresa,
                                      seq_conta_correspondente)
  VALUES (74231, 74230, '74231', 'Conta 74231', 74200, 74232);
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco)
  VALUES (74240, 'Cobrança 74240', 'CO', 74230), (74241, 'Cobrança 74241', 'CO', 74233),
         (74242, 'Carteira 74242', 'CA', NULL);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
                                      origem, manual, codigo_indice, valor, valor_recebido, data_baixa, codigo_banco,
                                      id_especie_cobranca, desconto, data_desconto)
  VALUES (74201, 74200, 74200, 'TR-74201', 'D', 0, 1, 100, 0, NULL, NULL, NULL, NULL, NULL),
         (74202, 74200, 74200, 'TR-74202', 'D', 0, 1, 100, 100, '2026-05-10', NULL, NULL, NULL, NULL),
         (74203, 74200, 74200, 'TR-74203', 'D', 0, 1, 100, 0, NULL, NULL, NULL, NULL, NULL),
         (74204, 74200, 74200, 'TR-74204', 'D', 0, 1, 100, 0, NULL, NULL, NULL, NULL, NULL),
         (74205, 74200, 74200, 'TR-74205', 'D', 0, 1, 100, 0, NULL, NULL, NULL, NULL, NULL),
         (74206, 74200, 74200, 'TR-74206', 'D', 0, 1, 100, 0, NULL, 74230, 74240, NULL, NULL),
         (74207, 74200, 74200, 'TR-74207', 'D', 0, 1, 100, 0, NULL, NULL, NULL, NULL, '2026-05-15 08:30'),
         (74208, 74200, 74200, 'TR-74208', 'D', 0, 1, 100, 0, NULL, NULL, NULL, NULL, NULL),
         (74209, 74200, 74200, 'TR-74209', 'D', 0, 1, 100, 0, NULL, NULL, NULL, NULL, NULL),
         (74212, NULL, 74200, 'TR-74212', 'D', 0, 1, 100, 0, NULL, NULL, NULL, NULL, NULL),
         (74213, 74200, 74200, 'TR-74213', 'D', 0, 1, 100, 0, NULL, 74230, 74240, NULL, NULL);
INSERT INTO korva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, valor_liquido)
  VALUES (74251, 74201, 40);
INSERT INTO korva_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, valor_liquido,
                                             situacao)
  VALUES (74253, 74203, 40, 'P'), (74254, 74204, 40, 'R');
INSERT INTO korva_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, valor_adiantamento) VALUES (74255, 500);
INSERT INTO korva_fin.adiantamento_resarcimento (id_adiantamento_resarcimento, id_adiantamento_fornecedor,
                                                 sequencial_titulo_receber)
  VALUES (74256, 74255, 74205);
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao)
  VALUES (74261, 'Troca de local', 'L'), (74262, 'Concede desconto', 'T'), (74263, 'Protestar', 'P');
INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,
                                        codigo_instrucao_cobranca)
  VALUES (74271, 74207, 74261), (74272, 74207, 74262), (74273, 74208, 74263);
INSERT INTO korva.config_korva (ativa_log_auditoria) SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM korva.config_korva);
)sql";

// The helpers split the work: one sets the user's right, one runs and checks a single step, one
// walks a table of steps. A new case that writes successfully to a title already in use changes
// what the cases below it find, so either place it after them or give it a title of its own in the
// fixture.
class TravasTituloReceberTest : public DbTest {
protected:
    // gtest calls this once, before the first test of the suite, so the rows go in a single time
    // and the inserts can use fixed keys with no delete before them.
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        // The rows are stored by the owner, not over the connections the tests use. A connection
        // that stored a title may go on writing it, as the cases on 74111 and 74214 show, so
        // titles inserted by the user's own connection would not be refused there and the lock
        // cases would fail.
        ownerExec(QString::fromUtf8(kFixtureTravas));
        // This block has its own companies and titles, so the two do not touch each other's rows.
        // Its last statement adds a configuration row when the table is empty: the replication
        // test turns its flag on with an UPDATE, which would change nothing without a row.
        ownerExec(QString::fromUtf8(kFixtureTravasTela));
        // The link covers 74110 and 74210 too, the companies to which cases try to move a title.
        // The single arg call fills the four %1 markers, and the name is put in upper case here as
        // it is in the staff record.
        ownerExec(u"INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES ('%1', 74100), ('%1', 74110), "
                  "('%1', 74200), ('%1', 74210)"_s.arg(testUser3().toUpper()));
    }
    // The user's staff record with ALTERAR_TITULO as given, or none; a record
    // also holds ALTERAR_NOTA_SAIDA, which an invoice's title's value needs.
    static void direitoTravaTitulo(const char* valor)
    {
        // Deleting first leaves at most one staff record for the user however often a table calls
        // this, and gives the null case its meaning: no record at all, which is not the same as a
        // record holding '0'.
        ownerExec(u"DELETE FROM korva_rh.funcionario WHERE username = '%1'"_s.arg(testUser3().toUpper()));
        // The value's right is fixed at 1 beside the given one. That is why the case on 74102 with
        // ALTERAR_TITULO '0' can still change the value of an invoice's title from 100 to 150.
        if (valor)
            ownerExec(u"INSERT INTO korva_rh.funcionario (username, alterar_titulo, alterar_nota_saida) "
                      "VALUES ('%1', '%2', 1)"_s.arg(testUser3().toUpper(), QLatin1String(valor)));
    }
    // One step on a title: refused with 42501 and the lock's text, nothing written, or through; then the
    // column's value.
    void confereTravaTitulo(PGconn* c, const QString& sql, bool recusa, const char* titulo, const char* coluna,
                            const char* depois)
    {
        // The number is read before the step and afresh for each one, because the refusal names
        // the title as it stood then. On 74105 an earlier case stores TR-74105-A, and the next
        // refusal must carry that number; a refused change to 'X-1' must still name TR-74101. For
        // a title the step itself inserts there is no row yet, which does not matter as that step
        // is expected to go through.
        const QString numero = scalar(
            u"SELECT numero_titulo FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = %1"_s.arg(QLatin1String(titulo)));
        const RespostaSqlUsuario r = executaNaConexaoDoUsuario(c, sql);
        // EXPECT is used, not ASSERT, so after a mismatch the stored value is still compared and
        // the remaining cases of the table still run.
        EXPECT_EQ(r.ok, !recusa) << r.erro.toStdString();
        // The whole text is compared, so a refusal for some other reason, such as a missing grant
        // or a broken constraint, fails the case. On success the error has to be empty.
        EXPECT_EQ(r.erro, recusa ? u"Título a receber %1 não pode ser alterado."_s.arg(numero) : QString());
        // The code is looked at only after a failure, since a statement that went through has no
        // refusal to classify. 42501 is PostgreSQL's insufficient_privilege.
        if (!r.ok) {
            EXPECT_EQ(r.sqlstate, u"42501"_s);
        }
        // The value is read back even after a refusal, which is what proves that nothing was
        // written. The parentheses let coluna be a whole expression before the cast to text. NULL
        // reads as '-', while a row that is gone gives no value at all and compares equal to an
        // empty string, as the case of the deleted title expects.
        EXPECT_EQ(scalar(u"SELECT coalesce((%1)::text, '-') FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = %2"_s
                             .arg(QLatin1String(coluna), QLatin1String(titulo))),
                  QString::fromUtf8(depois));
    }
    // A road that writes a title: a statement on a connection, and what the title holds after it.
    struct Estrada {
        // Shown by SCOPED_TRACE when a check fails, so it should tell the case apart from the
        // others of its table.
        const char* caso;
        // Borrowed from a ConnPtr of the test, which has to live until the table has been walked.
        // Having it per case lets one table mix two connections of the same user, or the user and
        // the owner.
        PGconn* conexao;
        // Sent as it stands, with its own WHERE. It may hold several statements separated by
        // semicolons, as the cases do that insert a title and then update it.
        const char* sql;
        bool recusa;
        // The key of the title whose number and value are checked. It does not steer the
        // statement, so the two have to be kept in agreement by hand.
        const char* titulo;
        // An SQL expression over the title's row, not just a column name; '1' serves where the
        // row's absence is the point.
        const char* coluna;
        // The text expected after the step: the stored value after a refusal, the new one after
        // success, '-' for NULL and an empty string for no row.
        const char* depois;
    };
    // Taking the array by reference keeps its length in the type, so the loop covers the whole
    // table without a separate count.
    template <std::size_t N>
    void confereEstradas(const Estrada (&casos)[N])
    {
        // The steps run from top to bottom and build on one another: 74111 is inserted by one
        // case, refused to another connection by the next and deleted by the last.
        for (const Estrada& k : casos) {
            SCOPED_TRACE(k.caso);
            confereTravaTitulo(k.conexao, QString::fromUtf8(k.sql), k.recusa, k.titulo, k.coluna, k.depois);
        }
    }
};

} // namespace

// What the title screen locks whatever the right, on a plain user's own
// connection with ALTERAR_TITULO: refused with nothing written; what the
// screen leaves open, or writes back unchanged, goes through.
TEST_F(TravasTituloReceberTest, TheHeaderLocksThatDoNotDependOnTheRightHoldForTheUsersOwnStatements)
{
    // One connection serves the whole table. It stored none of these titles, so the locks apply to
    // it from the first case on.
    const ConnPtr c = database().connect3();
    struct Caso {
        const char* caso;
        const char* titulo;
        // Refused cases hold '1' to show that having the right does not lift the lock. Several of
        // those that go through hold null, to show that the change does not need the right.
        const char* direito; // ALTERAR_TITULO of the user's record; null: no record
        // The text placed after SET, to which the test adds the WHERE. The case that brings 74106
        // back to editing uses this to fit two statements in: its text closes the first UPDATE
        // with a WHERE of its own and ends in 'SET valor = 150', so the added WHERE completes the
        // second.
        const char* sets;
        bool recusa;
        // Numbers go through trim_scale so that the expected text does not depend on the column's
        // scale: 100.00 reads as 100. concat_ws joins several columns in one check and leaves
        // NULLs out.
        const char* coluna; // shown after the step
        const char* depois;
    };
    // Order matters within a title. The emission day case on 74101 expects 05-04 10:15 and has to
    // stand before the save that truncates it to 00:00. Together the two show that the day is what
    // counts: 05-03 is refused, 05-04 at another hour goes through. The due date works likewise in
    // pairs: 05-20 is a holiday of company 74100, so moving to 05-21 is accepted while 05-27 is
    // refused.
    const Caso casos[] = {
        {"invoicing: the value", "74101", "1", "valor = 150", true, "trim_scale(valor)", "100"},
        {"invoicing: the number", "74101", "1", "numero_titulo = 'X-1'", true, "numero_titulo", "TR-74101"},
        {"invoicing: the customer", "74101", "1", "codigo_cliente = 74120", true, "codigo_cliente", "-"},
        {"invoicing: the agent", "74101", "1", "codigo_representante = 7", true, "codigo_representante", "-"},
        {"invoicing: the commitment", "74101", "1", "codigo_empenho = 7", true, "codigo_empenho", "-"},
        {"invoicing: the index", "74101", "1", "codigo_indice = 7", true, "codigo_indice", "-"},
        {"invoicing: the emission day", "74101", "1", "data_emissao = '2026-05-03'", true,
         "to_char(data_emissao, 'MM-DD HH24:MI')", "05-04 10:15"},
        {"invoicing: the due date", "74101", "1", "data_vencimento = '2026-05-27'", true, "to_char(data_vencimento, 'MM-DD')",
         "05-20"},
        {"invoicing: the interest, the company having no species", "74101", "1", "mora_diaria = 1", true,
         "trim_scale(mora_diaria)", "0"},
        {"invoicing: the collection species, likewise", "74101", "1", "id_especie_cobranca = 74140", true,
         "id_especie_cobranca", "-"},
        {"invoicing: the origin, to a manual title's", "74101", "1", "origem = 'D'", true, "origem", "F"},
        {"invoicing: the screen's save writing the header back, with the bank, fine and discount", "74101", nullptr,
         "data_emissao = date_trunc('day', data_emissao), valor = 100, codigo_banco = 74130, multa = 2, desconto = 5",
         false, "concat_ws('|', to_char(data_emissao, 'HH24:MI'), codigo_banco, trim_scale(multa), trim_scale(desconto))",
         "00:00|74130|2|5"},
        {"invoicing: the due date moved off the holiday to the next business day", "74101", nullptr,
         "data_vencimento = '2026-05-21'", false, "to_char(data_vencimento, 'MM-DD')", "05-21"},
        {"an invoice's title: the value, as the invoice screen edits it", "74102", "0", "valor = 150", false,
         "trim_scale(valor)", "150"},
        {"an invoice's title: the customer", "74102", "1", "codigo_cliente = 74120", true, "codigo_cliente", "-"},
        {"integrated invoicing: customer, agent, interest and species", "74103", nullptr,
         "codigo_cliente = 74120, codigo_representante = 7, mora_diaria = 1, id_especie_cobranca = 74140", false,
         "concat_ws('|', codigo_cliente, codigo_representante, trim_scale(mora_diaria), id_especie_cobranca)",
         "74120|7|1|74140"},
        {"integrated invoicing: the number", "74103", "1", "numero_titulo = 'X-3'", true, "numero_titulo", "TR-74103"},
        {"integrated invoicing: no longer integrated", "74103", "1", "data_integracao = NULL", true,
         "to_char(data_integracao, 'MM-DD')", "05-04"},
        {"a company with a species: interest and species", "74109", nullptr, "mora_diaria = 1, id_especie_cobranca = 74140",
         false, "concat_ws('|', trim_scale(mora_diaria), id_especie_cobranca)", "1|74140"},
        {"a company with a species: the value", "74109", "1", "valor = 150", true, "trim_scale(valor)", "100"},
        {"monthly fee: the cost object", "74104", "1", "codigo_objeto_custo = 7", true, "codigo_objeto_custo", "-"},
        {"monthly fee: the original due date", "74104", "1", "data_vencimento_original = '2026-05-21'", true,
         "to_char(data_vencimento_original, 'MM-DD')", "05-20"},
        {"forecast: the customer", "74105", "1", "codigo_cliente = 74120", true, "codigo_cliente", "-"},
        {"forecast: the value and number", "74105", nullptr, "valor = 150, numero_titulo = 'TR-74105-A'", false,
         "concat_ws('|', numero_titulo, trim_scale(valor))", "TR-74105-A|150"},
        {"forecast: the origin, to a manual title's", "74105", "1", "origem = 'D'", true, "origem", "P"},
        {"sent to approval: the value", "74106", "1", "valor = 150", true, "trim_scale(valor)", "100"},
        {"sent to approval: no longer manual", "74106", "1", "manual = 0", true, "manual", "1"},
        {"sent to approval: brought back to editing, then the value", "74106", "1",
         "situacao_aprovacao = 'P' WHERE sequencial_titulo_receber = 74106; UPDATE korva_fin.titulo_receber SET valor = 150",
         false, "concat_ws('|', situacao_aprovacao, trim_scale(valor))", "P|150"},
        {"manual with no situation: the agent", "74107", "1", "codigo_representante = 7", true, "codigo_representante", "-"},
        {"load list: the customer", "74108", "1", "codigo_cliente = 74120", true, "codigo_cliente", "-"},
        {"load list: the local company", "74108", "1", "codigo_empresa_local = 74110", true, "codigo_empresa_local", "74100"},
        {"load list: the company", "74108", "1", "codigo_empresa = 74110", true, "codigo_empresa", "74100"},
        {"load list: out of it", "74108", "1", "sequencial_romaneio = 0", true, "sequencial_romaneio", "74190"},
        {"load list: the value, by the right", "74108", "1", "valor = 150", false, "trim_scale(valor)", "150"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        // The right is written anew before each step while the user's connection stays open, so no
        // case inherits the right of the one above it.
        direitoTravaTitulo(k.direito);
        // Both markers are filled in one pass, so a percent sign inside sets would not be taken
        // for a marker. The pieces are read as Latin-1, so the table's SQL should stay in plain
        // ASCII.
        confereTravaTitulo(c.get(),
                           u"UPDATE korva_fin.titulo_receber SET %1 WHERE sequencial_titulo_receber = %2"_s.arg(
                               QLatin1String(k.sets), QLatin1String(k.titulo)),
                           k.recusa, k.titulo, k.coluna, k.depois);
    }
}

// The other roads that write such titles for every user still write them:
// boleto, duplicate, approval, boleto service, settlement, invoicing's
// renumbering (owner routine), the connection that stored a title, deletion.
TEST_F(TravasTituloReceberTest, TheOtherRoadsStillWriteTheLockedTitles)
{
    // With no staff record, what goes through in this table does so without ALTERAR_TITULO.
    direitoTravaTitulo(nullptr);
    const ConnPtr c = database().connect3();
    // A second session of the same user. It tells the user apart from the connection: 74111 can be
    // changed over the session that stored it and is refused over this one.
    const ConnPtr outra = database().connect3();
    // The refused change by hand on 74102 comes before the renumbering routine because it expects
    // TR-74102 to be still there; the routine then leaves 741-74102. In the same way 74111 goes
    // from 100 to 120 over the first connection, stays at 120 when the second asks for 130, and is
    // then deleted by the second: deletion is open where the value is locked.
    const Estrada casos[] = {
        {"the boleto printed with its number", c.get(),
         "UPDATE korva_fin.titulo_receber SET numero_titulo_banco = '00000000741', situacao = 'I', "
         "linha_digitavel_boleto = '0019' WHERE sequencial_titulo_receber = 74104",
         false, "74104", "concat_ws('|', numero_titulo_banco, situacao, linha_digitavel_boleto)", "00000000741|I|0019"},
        {"the duplicate printed", c.get(),
         "UPDATE korva_fin.titulo_receber SET situacao_duplicata = 'I' WHERE sequencial_titulo_receber = 74108", false,
         "74108", "situacao_duplicata", "I"},
        {"a manual title sent to approval", c.get(),
         "UPDATE korva_fin.titulo_receber SET situacao_aprovacao = 'N' WHERE sequencial_titulo_receber = 74107", false,
         "74107", "situacao_aprovacao", "N"},
        {"registered at the boleto service", c.get(),
         "UPDATE korva_fin.titulo_receber SET id_integracao_plugboleto = 'PB-741', tipo_remessa = 'A' "
         "WHERE sequencial_titulo_receber = 74105",
         false, "74105", "id_integracao_plugboleto", "PB-741"},
        {"settled", c.get(),
         "UPDATE korva_fin.titulo_receber SET valor_recebido = 100, data_baixa = '2026-05-20' "
         "WHERE sequencial_titulo_receber = 74109",
         false, "74109", "trim_scale(valor_recebido)", "100"},
        {"by hand, the invoice's number", c.get(),
         "UPDATE korva_fin.titulo_receber SET numero_titulo = '741-1' WHERE sequencial_titulo_receber = 74102", true,
         "74102", "numero_titulo", "TR-74102"},
        {"the printing's renumbering", c.get(), "SELECT korva_mat.pkg_nota_saida__atualiza_titulo(741, 74181, 74180)", false,
         "74102", "numero_titulo", "741-74102"},
        {"a title stored by this connection", c.get(),
         "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, origem, valor, "
         "sequencial_romaneio) VALUES (74111, 74100, 'TR-74111', 'F', 100, 74190); "
         "UPDATE korva_fin.titulo_receber SET valor = 120, codigo_cliente = 74120 WHERE sequencial_titulo_receber = 74111",
         false, "74111", "concat_ws('|', trim_scale(valor), codigo_cliente)", "120|74120"},
        {"that title by another connection", outra.get(),
         "UPDATE korva_fin.titulo_receber SET valor = 130 WHERE sequencial_titulo_receber = 74111", true, "74111",
         "trim_scale(valor)", "120"},
        {"deleted", outra.get(), "DELETE FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 74111", false,
         "74111", "1", ""},
    };
    confereEstradas(casos);
}

// The locks the detail screen holds on a title of any origin, on a plain
// user's own connection with ALTERAR_TITULO: refused with nothing written;
// what the screen writes there (the value kept, a species' bank, the
// correspondent swap, a discount written back as 0) goes through.
TEST_F(TravasTituloReceberTest, TheScreensLocksOnTitlesOfAnyOriginHoldForTheUsersOwnStatements)
{
    // The right is given once for the whole table, so a refusal here cannot be put down to its
    // absence.
    direitoTravaTitulo("1");
    const ConnPtr c = database().connect3();
    // There is no field for the right, unlike the table of the header locks, as it does not vary
    // here.
    struct Caso {
        const char* caso;
        const char* titulo;
        // Placed after SET in a single UPDATE on the case's title. Columns that belong together,
        // such as the four of the correspondent swap, have to be in the same text, because the
        // lock judges them as one change.
        const char* sets;
        bool recusa;
        const char* coluna;
        // For the swap, account 74231 of bank 74230 names account 74232 of bank 74232. Writing
        // bank 74232, account 74232 and 74230 as the correspondent's bank goes through and reads
        // 74232|74232|74230. The same accounts with bank 74233 are refused, and 74230 stays.
        const char* depois;
    };
    // On 74213 the steps lean on each other: the species becomes 74241 with its bank 74233, then
    // 74242, which is of type CA, and from there a change of bank alone goes through, though the
    // same kind of change is refused on 74206. On 74207 the refusals come first, so that the
    // discount still reads as NULL and its day as 08:30. The save that follows then writes 0 over
    // NULL and 00:00 over 08:30 and is accepted, as neither counts as a change.
    const Caso casos[] = {
        {"a receipt: the index", "74201", "codigo_indice = 2", true, "codigo_indice", "1"},
        {"a receipt: the screen's save writing the index as it is, with the fine", "74201",
         "codigo_indice = 1, multa = 2", false, "trim_scale(multa)", "2"},
        {"settled by its date: the index", "74202", "codigo_indice = 2", true, "codigo_indice", "1"},
        {"an invoice settlement waiting for approval: the index", "74203", "codigo_indice = 2", true, "codigo_indice", "1"},
        {"an invoice settlement refused in the approval: the index", "74204", "codigo_indice = 2", false, "codigo_indice",
         "2"},
        {"refunding an advance: the customer", "74205", "codigo_cliente = 74220", true, "codigo_cliente", "-"},
        {"refunding an advance: the agent", "74205", "codigo_representante = 7", false, "codigo_representante", "7"},
        {"no advance: the customer", "74208", "codigo_cliente = 74220", false, "codigo_cliente", "74220"},
        {"boleto species: the bank", "74206", "codigo_banco = 74233", true, "codigo_banco", "74230"},
        {"boleto species: a swap to an account that is not the correspondent", "74206",
         "codigo_banco = 74233, sequencial_conta_corrente = 74232, seq_conta_correspondente = 74231, "
         "banco_correspondente = 74230",
         true, "codigo_banco", "74230"},
        {"boleto species: another boleto species with a bank not its own", "74206",
         "id_especie_cobranca = 74241, codigo_banco = 74232", true, "concat_ws('|', id_especie_cobranca, codigo_banco)",
         "74240|74230"},
        {"boleto species: the account typed swapped to its correspondent", "74206",
         "codigo_banco = 74232, sequencial_conta_corrente = 74232, seq_conta_correspondente = 74231, "
         "banco_correspondente = 74230",
         false, "concat_ws('|', codigo_banco, sequencial_conta_corrente, banco_correspondente)", "74232|74232|74230"},
        {"boleto species: another boleto species brings its bank", "74213", "id_especie_cobranca = 74241, codigo_banco = 74233",
         false, "concat_ws('|', id_especie_cobranca, codigo_banco)", "74241|74233"},
        {"boleto species: a species of no boleto, with another bank", "74213",
         "id_especie_cobranca = 74242, codigo_banco = 74232", false, "concat_ws('|', id_especie_cobranca, codigo_banco)",
         "74242|74232"},
        {"a species of no boleto: the bank", "74213", "codigo_banco = 74230", false, "codigo_banco", "74230"},
        {"an instruction changed it: the local company", "74207", "codigo_empresa_local = 74210", true,
         "codigo_empresa_local", "74200"},
        {"an instruction changed it: the discount", "74207", "desconto = 5", true, "coalesce(desconto, -1)", "-1"},
        {"an instruction changed it: the discount's day", "74207", "data_desconto = '2026-05-16'", true,
         "to_char(data_desconto, 'MM-DD HH24:MI')", "05-15 08:30"},
        {"an instruction changed them: the screen's save writing the discount as 0 and its day, with the fine", "74207",
         "desconto = 0, data_desconto = '2026-05-15', multa = 2", false,
         "concat_ws('|', trim_scale(desconto), to_char(data_desconto, 'MM-DD HH24:MI'), trim_scale(multa))",
         "0|05-15 00:00|2"},
        {"another instruction: the discount and the local company", "74208", "desconto = 5, codigo_empresa_local = 74210",
         false, "concat_ws('|', trim_scale(desconto), codigo_empresa_local)", "5|74210"},
        {"no replication: the company", "74208", "codigo_empresa = 74210", false, "codigo_empresa", "74210"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        // The same check as for the header locks, so a refusal here must carry the same text and
        // code whichever lock it comes from.
        confereTravaTitulo(c.get(),
                           u"UPDATE korva_fin.titulo_receber SET %1 WHERE sequencial_titulo_receber = %2"_s.arg(
                               QLatin1String(k.sets), QLatin1String(k.titulo)),
                           k.recusa, k.titulo, k.coluna, k.depois);
    }
}

// Under data replication a title keeps the company it has; it gets one when
// it has none, and the connection that stored a title, the owner and its
// routines write what the screen locks.
TEST_F(TravasTituloReceberTest, TheOtherRoadsStillWriteWhatTheScreensLock)
{
    // The user holds the right, so the refused change of company is due to replication alone.
    direitoTravaTitulo("1");
    // The UPDATE has no WHERE and switches the flag for the database as a whole, not just for this
    // connection. The case 'no replication: the company' of the test above needs it off.
    ownerExec(u"UPDATE korva.config_korva SET utiliza_replicacao_dados = 1"_s);
    // The guard turns the flag off when the test ends, also when it leaves early. It has to be a
    // named variable: a temporary would run its action at once, before the cases. It writes NULL
    // whatever the flag held before.
    const auto semReplicacao =
        qScopeGuard([] { ownerExec(u"UPDATE korva.config_korva SET utiliza_replicacao_dados = NULL"_s); });
    const ConnPtr c = database().connect3();
    // The owner's connection is not held by the locks, so one statement text can write at once
    // what the tables above see refused to the user.
    const ConnPtr dono = database().connectOwner();
    // For the user 74209 keeps company 74200, and the owner's case then moves it to 74210, so the
    // refusal has to come first. 74212 starts with no company, which is why it may receive 74200.
    // 74214 is inserted with 74200 and moved to 74210 over the same connection, which replication
    // does not prevent.
    const Estrada casos[] = {
        {"replication: the company", c.get(),
         "UPDATE korva_fin.titulo_receber SET codigo_empresa = 74210 WHERE sequencial_titulo_receber = 74209", true, "74209",
         "codigo_empresa", "74200"},
        {"replication: the local company", c.get(),
         "UPDATE korva_fin.titulo_receber SET codigo_empresa_local = 74210 WHERE sequencial_titulo_receber = 74209", false,
         "74209", "codigo_empresa_local", "74210"},
        {"replication: a title with no company gets one", c.get(),
         "UPDATE korva_fin.titulo_receber SET codigo_empresa = 74200 WHERE sequencial_titulo_receber = 74212", false, "74212",
         "codigo_empresa", "74200"},
        {"replication: a title stored by this connection", c.get(),
         "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, origem, valor) "
         "VALUES (74214, 74200, 'TR-74214', 'D', 100); "
         "UPDATE korva_fin.titulo_receber SET codigo_empresa = 74210 WHERE sequencial_titulo_receber = 74214",
         false, "74214", "codigo_empresa", "74210"},
        {"the owner: the company, the index of a settled title, an advance's customer, a boleto species' bank", dono.get(),
         "UPDATE korva_fin.titulo_receber SET codigo_empresa = 74210 WHERE sequencial_titulo_receber = 74209; "
         "UPDATE korva_fin.titulo_receber SET codigo_indice = 2 WHERE sequencial_titulo_receber = 74202; "
         "UPDATE korva_fin.titulo_receber SET codigo_cliente = 74220 WHERE sequencial_titulo_receber = 74205; "
         "UPDATE korva_fin.titulo_receber SET codigo_banco = 74233 WHERE sequencial_titulo_receber = 74206",
         false, "74209", "codigo_empresa", "74210"},
    };
    confereEstradas(casos);
    // The owner's case ran four updates, but a case reads back a single title, 74209. This reads
    // the other three in one string, sorted so that the result is stable. concat_ws drops NULLs:
    // 74202 has neither customer nor bank and reads 74202:2, while 74206 has no customer and reads
    // as index 1 followed by bank 74233.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat_ws(':', sequencial_titulo_receber, codigo_indice, codigo_cliente, codigo_banco), ' ' "
                     "ORDER BY sequencial_titulo_receber) FROM korva_fin.titulo_receber "
                     "WHERE sequencial_titulo_receber IN (74202, 74205, 74206)"_s),
              u"74202:2 74205:1:74220 74206:1:74233"_s);
}

} // namespace korva::test
