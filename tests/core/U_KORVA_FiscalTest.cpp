/*
 * Checks the fiscal routines: access keys, tax numbers, boleto release, order categories,
 * weighings, the CTe permission, operation codes, due-date releases and title numbers. The access
 * key tests are plain calls fed from tables of inputs. The rest run on a fixture that empties the
 * PostgreSQL tables before each test, and the weighing tests add a fixed server date and default
 * parameters on top of it. A test inserts the rows a routine will query, scripts the dialog it
 * expects, if there is one, then compares the result. Message texts are compared whole, so spaces
 * and line ends count.
 */
#include "core/EConvertError.h"
#include "core/U_KORVA_Fiscal.h"
#include "core/Versao.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"

#include <gtest/gtest.h>

using namespace korva;
using korva::test::DbTest;
using korva::test::ScriptedDialogs;

namespace {

// Keys in the published layout: state 35, March 2024, issuer 11222333000181,
// model 55, series 001, number 12345, emission 1, code 23456789, digit.
const QString Chave = QStringLiteral("35240311222333000181550010000123451234567899");
// Same as Chave but for the last character. Weights 2 to 9, repeated from the right, give the
// first 43 digits a sum of 563; 563 mod 11 is 2 and 11 - 2 is 9, so a final 0 is refused.
const QString ChaveDigitoErrado = QStringLiteral("35240311222333000181550010000123451234567890");
// Carries series 895 in characters 23 to 25, which moves the check digit to 0. The issuer is still
// 11222333000181, so a case can pass another CNPJ and show that this series skips the issuer
// comparison.
const QString ChaveSerie895 = QStringLiteral("35240311222333000181558950000123451234567890");
// The 14 issuer positions hold the 11 digit CPF 12345678909 with three zeros in front.
const QString ChaveCpf = QStringLiteral("35240300012345678909550010000123451234567892");

// Heads field divergences only; the length and check digit messages come back without heading or
// footer.
const QString Cabecalho = QStringLiteral("Divergencia entre Chave de Acesso e Informação Digitada na Nota: \r\n");
const QString Rodape = QStringLiteral("Por Favor Corrija a Informação e Tente Novamente!");

// Nothing is inserted between the parts, so each entry in linhas must bring its own three leading
// spaces and closing line break.
QString divergencias(const QString& linhas) { return Cabecalho + linhas + Rodape; }

// Filled by position, so the field order matters. A {} in a row is an empty value and not the
// default written here: for cnpj it passes an empty string, for emissao an invalid date. The
// defaults apply to trailing fields that a row leaves out.
struct ChaveCaso {
    const char* descricao;
    QString chave;
    int uf = 35;
    QString cnpj = QStringLiteral("11222333000181");
    QDate emissao = QDate(2024, 3, 15);
    int modelo = 55;
    int serie = 1;
    int numero = 12345;
    // A second issuer number the key may carry. When it is empty the issuer is not compared at
    // all, not even with cnpj.
    QString alternativo;
    // Empty when the key is accepted.
    QString esperado;
};

} // namespace

// Length is checked first, then the check digit, and either failure ends the validation with its
// one message. The fields are compared only if a CNPJ is given, and their divergences are
// collected in a fixed order, month before year.
TEST(ValidaChaveAcesso, TabelaDeChaves)
{
    // Equals the issuer of none of the keys. Passing it switches the issuer comparison on, which
    // needs a filled alternative, without making that comparison succeed.
    const QString outro = QStringLiteral("99999999000191");
    // The wrong digit case also differs in state, date, model, series and number, so its single
    // message proves that checking stops at the digit. In the CPF case 12345678909 must be padded
    // to 00012345678909 before it can equal the characters in the key.
    const std::vector<ChaveCaso> casos = {
        {"right", Chave, 35, QStringLiteral("11222333000181"), QDate(2024, 3, 15), 55, 1, 12345, {}, {}},
        {"43 digits", Chave.left(43), 35, {}, {}, 55, 1, 12345, {},
         QStringLiteral("Chave de Acesso deve possuir 44 dígitos\r\n")},
        {"45 digits", Chave + u'1', 35, {}, {}, 55, 1, 12345, {},
         QStringLiteral("Chave de Acesso deve possuir 44 dígitos\r\n")},
        {"wrong digit with a CNPJ, other divergences unchecked", ChaveDigitoErrado, 41, QStringLiteral("11222333000181"),
         QDate(2020, 1, 1), 57, 9, 1, outro, QStringLiteral("Chave de Acesso Inválida!\r\n")},
        {"empty CNPJ: length and digit only", Chave, 41, {}, QDate(2020, 1, 1), 57, 9, 1, outro, {}},
        {"empty CNPJ, wrong digit", ChaveDigitoErrado, 35, {}, {}, 55, 1, 12345, {},
         QStringLiteral("Chave de Acesso Inválida!\r\n")},
        {"state", Chave, 41, QStringLiteral("11222333000181"), QDate(2024, 3, 15), 55, 1, 12345, {},
         divergencias(QStringLiteral("   Estado inválido\r\n"))},
        {"month", Chave, 35, QStringLiteral("11222333000181"), QDate(2024, 4, 15), 55, 1, 12345, {},
         divergencias(QStringLiteral("   Mês Inválido\r\n"))},
        {"year", Chave, 35, QStringLiteral("11222333000181"), QDate(2023, 3, 15), 55, 1, 12345, {},
         divergencias(QStringLiteral("   Ano Inválido\r\n"))},
        {"model", Chave, 35, QStringLiteral("11222333000181"), QDate(2024, 3, 15), 57, 1, 12345, {},
         divergencias(QStringLiteral("   Modelo inválido\r\n"))},
        {"series", Chave, 35, QStringLiteral("11222333000181"), QDate(2024, 3, 15), 55, 2, 12345, {},
         divergencias(QStringLiteral("   Série inválida\r\n"))},
        {"number", Chave, 35, QStringLiteral("11222333000181"), QDate(2024, 3, 15), 55, 1, 12346, {},
         divergencias(QStringLiteral("   Número inválido\r\n"))},
        {"every divergence, in order", Chave, 41, QStringLiteral("00000012345678"), QDate(2023, 4, 1), 57, 2, 1, outro,
         divergencias(QStringLiteral("   Estado inválido\r\n   Mês Inválido\r\n   Ano Inválido\r\n"
                                     "   CNPJ/CPF inválido\r\n   Modelo inválido\r\n   Série inválida\r\n"
                                     "   Número inválido\r\n"))},
        {"issuer differs from CNPJ and alternative", Chave, 35, QStringLiteral("00000012345678"), QDate(2024, 3, 15), 55,
         1, 12345, outro, divergencias(QStringLiteral("   CNPJ/CPF inválido\r\n"))},
        {"issuer equals the alternative", Chave, 35, QStringLiteral("00000012345678"), QDate(2024, 3, 15), 55, 1, 12345,
         QStringLiteral("11222333000181"), {}},
        {"issuer equals the CNPJ, alternative differs", Chave, 35, QStringLiteral("11222333000181"), QDate(2024, 3, 15),
         55, 1, 12345, outro, {}},
        {"issuer not compared without alternative", Chave, 35, QStringLiteral("00000012345678"), QDate(2024, 3, 15), 55,
         1, 12345, {}, {}},
        {"series 895 of the tax authority", ChaveSerie895, 35, QStringLiteral("00000012345678"), QDate(2024, 3, 15), 55,
         895, 12345, outro, {}},
        {"CPF padded to 14", ChaveCpf, 35, QStringLiteral("12345678909"), QDate(2024, 3, 15), 55, 1, 12345, outro, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        EXPECT_EQ(ValidaChaveAcesso(c.chave, c.uf, c.cnpj, c.emissao, c.modelo, c.serie, c.numero, c.alternativo),
                  c.esperado);
    }
}

// The key keeps its 44 characters, so the length check passes and the letter reaches a numeric
// conversion. The routine lets EConvertError out instead of returning a text, and a caller has to
// expect both.
TEST(ValidaChaveAcesso, LetraNaChaveFalhaNaConversao)
{
    QString chave = Chave;
    // Index 20 is the first digit of the model, right after the 14 issuer characters.
    chave[20] = u'X';
    EXPECT_THROW(ValidaChaveAcesso(chave, 35, QStringLiteral("11222333000181"), QDate(2024, 3, 15), 55, 1, 12345, {}),
                 EConvertError);
    // Starts again from the valid key, so the A in the state is the sole letter. The CNPJ is empty
    // in this call, so the exception does not depend on the field comparison.
    chave = Chave;
    chave[0] = u'A';
    EXPECT_THROW(ValidaChaveAcesso(chave, 35, {}, QDate(2024, 3, 15), 55, 1, 12345, {}), EConvertError);
}

namespace {

// Many inserts in these tests give no column list and so rely on the column order of the schema; a
// column added or moved there means going through them.
class FiscalTest : public DbTest {
protected:
    // The suite shares one database: each test starts from empty tables.
    void SetUp() override
    {
        DbTest::SetUp();
        limpa();
    }

    // Also called inside a test, where several cases reuse the same keys.
    void limpa()
    {
        // Referring rows go before the rows they point to, for example titles before banks and
        // load lists before weighings, so that foreign keys do not stop the deletes. Put a new
        // table in the matching place.
        exec("DELETE FROM korva_fin.relacionamento_titulo_receber; DELETE FROM korva_fin.titulo_receber;"
             "DELETE FROM korva_fin.homologacao_boleto; DELETE FROM korva_fin.banco;"
             "DELETE FROM korva_fin.conta_corrente; DELETE FROM korva_mat.nota_saida;"
             "DELETE FROM korva_nfe.nota_fiscal; DELETE FROM korva_ven.categoria_pedido;"
             "DELETE FROM korva_ven.romaneio; DELETE FROM korva_pec.pesagem; DELETE FROM korva_pec.categoria_pesagem;"
             "DELETE FROM korva_ven.parametros; DELETE FROM korva_fin.parametros; DELETE FROM korva_fis.empresa;"
             "DELETE FROM korva_rh.funcionario; DELETE FROM korva_mat.natureza_operacao;"
             "DELETE FROM korva_fin.liberacao_vencimento_pagar; DELETE FROM korva.config_korva");
    }

    // Account 10 ("1234-5") of bank 1; title 100 of species 3 on it, of invoice 500.
    void tituloComNota(const char* situacao, int formaEmissao)
    {
        // The title names no account, so the account of bank 1 is used. Species 3 and account 10
        // are the pair looked up in homologacao_boleto; no approval row is added here, that is
        // left to the test.
        exec("INSERT INTO korva_fin.conta_corrente VALUES (10, '1234', '5');"
             "INSERT INTO korva_fin.banco VALUES (1, 'Banco', 10);"
             "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_banco, id_especie_cobranca)"
             " VALUES (100, 1, 3);");
        // Status and emission form sit on fiscal invoice 900, two steps from the title: the
        // relation row leads to outgoing invoice 500, and that one to 900.
        exec(QStringLiteral("INSERT INTO korva_nfe.nota_fiscal VALUES (900, '%1', %2);"
                            "INSERT INTO korva_mat.nota_saida VALUES (500, 900);"
                            "INSERT INTO korva_fin.relacionamento_titulo_receber VALUES (1, 100, NULL, 500)")
                 .arg(QLatin1String(situacao))
                 .arg(formaEmissao));
    }
};

// Checked apart from the text, because expectMessage takes no caption.
const QString Aviso = QStringLiteral(".:: Advertência ::.");

// The species must arrive already padded to five digits, 3 as 00003, and the account with its
// digit, as 1234-5.
QString naoHomologada(const QString& conta, const QString& especie)
{
    // The version is asked for at run time, so the expected text follows the version in use. The
    // double spaces are part of the message.
    return QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta ") + conta +
           QStringLiteral(", espécie de cobrança ") + especie + QStringLiteral("  e versão do sistema  ") +
           VersaoSistema() +
           QStringLiteral(" e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!");
}

} // namespace

// The punctuated and the bare form of one number get the same answer. For 11.222.333/0001 the
// right digits are 81, so 82 is refused; an empty number is not valid either.
TEST_F(FiscalTest, CNPJValidoPeloBancoEPlaceholder)
{
    struct Caso {
        QString cnpj;
        bool valido;
    };
    const std::vector<Caso> casos = {
        {QStringLiteral("11.222.333/0001-81"), true},
        {QStringLiteral("11222333000181"), true},
        {QStringLiteral("11.222.333/0001-82"), false},
        {QStringLiteral("99.999.999/9999-99"), false},
        {QString(), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cnpj.toStdString());
        EXPECT_EQ(CNPJValido(c.cnpj), c.valido);
    }
}

// CNPJValido has two grounds for refusal, its own comparison and the answer of the database
// function. Replacing the function by one that accepts leaves the first alone to be seen.
TEST_F(FiscalTest, CNPJPlaceholderRecusadoMesmoAceitoPeloBanco)
{
    // A database function that accepts everything: the placeholder is still refused.
    const QString original = scalar("SELECT pg_get_functiondef('korva_mat.cnpj(varchar)'::regprocedure)");
    // pg_get_functiondef returned a complete CREATE OR REPLACE statement, so running that text
    // later puts the former body back. 'S' is the answer that CNPJValido takes as valid.
    ownerExec("CREATE OR REPLACE FUNCTION korva_mat.cnpj(p_cnpj varchar) RETURNS varchar"
              " LANGUAGE sql AS $$ SELECT 'S'::varchar $$");
    // Both answers are taken while the replacement is in place and asserted after the restore.
    const bool placeholder = CNPJValido(QStringLiteral("99.999.999/9999-99"));
    const bool semPontuacao = CNPJValido(QStringLiteral("99999999999999"));
    ownerExec(original);
    EXPECT_FALSE(placeholder);
    EXPECT_TRUE(semPontuacao); // only the placeholder as written is refused
    // The real function refuses this number, which also shows that it is back in place.
    EXPECT_FALSE(CNPJValido(QStringLiteral("99999999999999")));
}

// Approval is the mere existence of a row for the species and the account. The remaining columns
// hold '2.1', 0 and 'X' here but NULL, 1 and NULL in later tests, with the same result.
TEST_F(FiscalTest, BoletoHomologadoPelaExistenciaDaLinha)
{
    exec("INSERT INTO korva_fin.conta_corrente VALUES (10, '1234', '5');"
         "INSERT INTO korva_fin.homologacao_boleto VALUES (3, 10, '2.1', 0, 'X')");
    {
        // Nothing is scripted, as approval gives no message. The braces end this script before the
        // next one starts.
        ScriptedDialogs dialogs;
        EXPECT_TRUE(BoletoHomologado(QStringLiteral("1234-5"), 10, 3)); // HOMOLOGADO 0 is not looked at
    }
    ScriptedDialogs dialogs;
    // The first argument of the call supplies the account text of the warning, and species 4 shows
    // up as 00004.
    dialogs.expectMessage(naoHomologada(QStringLiteral("1234-5"), QStringLiteral("00004")), ui::Ok,
                          ui::MsgType::Warning);
    EXPECT_FALSE(BoletoHomologado(QStringLiteral("1234-5"), 10, 4));
    // An ASSERT, because the next line reads record 0 and must not run on an empty list.
    ASSERT_EQ(dialogs.records().size(), 1);
    EXPECT_EQ(dialogs.records()[0].caption, Aviso);
}

// Two conditions have to hold: the invoice has status 'A' or emission form 9, and the species and
// account have an approval row. Status 'P' is thus released with form 9 and refused with form 1.
TEST_F(FiscalTest, TituloBoletoLiberado)
{
    struct Caso {
        const char* descricao;
        const char* situacao;
        int formaEmissao;
        bool homologado;
        bool liberado;
        // Empty when no dialog is expected.
        QString mensagem;
    };
    const QString transmissao = QStringLiteral("ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !");
    const std::vector<Caso> casos = {
        {"authorised invoice", "A", 1, true, true, {}},
        {"contingency emission", "P", 9, true, true, {}},
        {"normal emission not yet sent", "P", 1, true, false, transmissao},
        {"account not approved", "A", 1, false, false, naoHomologada(QStringLiteral("1234-5"), QStringLiteral("00003"))},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        // SetUp clears once for the whole test, while tituloComNota inserts the same keys again
        // for each case.
        limpa();
        tituloComNota(c.situacao, c.formaEmissao);
        // The row is for species 3 and account 10, the pair that tituloComNota creates.
        if (c.homologado)
            exec("INSERT INTO korva_fin.homologacao_boleto VALUES (3, 10, NULL, 1, NULL)");
        ScriptedDialogs dialogs;
        if (!c.mensagem.isEmpty())
            dialogs.expectMessage(c.mensagem, ui::Ok, ui::MsgType::Warning);
        EXPECT_EQ(TituloBoletoLiberado(100), c.liberado);
        dialogs.verify();
    }
}

// The account is the first one filled among the correspondent account, the title's own and the
// bank's. Title 102 has both 30 and 20 and uses 30, title 101 uses 20, and title 100 has neither
// and falls back to account 10 of the bank.
TEST_F(FiscalTest, TituloBoletoContaCorrespondenteDepoisDoTituloDepoisDoBanco)
{
    // No pair is approved, so these titles are refused and the account in the warning tells which
    // one was chosen. They have no invoice, which keeps the transmission rule out of the result.
    exec("INSERT INTO korva_fin.conta_corrente VALUES (10, '1000', '1'), (20, '2000', '2'), (30, '3000', '3');"
         "INSERT INTO korva_fin.banco VALUES (1, 'Banco', 10);"
         "INSERT INTO korva_fin.titulo_receber VALUES"
         " (100, 1, 3, NULL, NULL), (101, 1, 3, 20, NULL), (102, 1, 3, 20, 30)");
    struct Caso {
        double titulo;
        QString conta;
    };
    for (const Caso& c : {Caso{100, QStringLiteral("1000-1")}, Caso{101, QStringLiteral("2000-2")},
                          Caso{102, QStringLiteral("3000-3")}}) {
        SCOPED_TRACE(c.titulo);
        ScriptedDialogs dialogs;
        dialogs.expectMessage(naoHomologada(c.conta, QStringLiteral("00003")), ui::Ok, ui::MsgType::Warning);
        EXPECT_FALSE(TituloBoletoLiberado(c.titulo));
    }
    ScriptedDialogs dialogs;
    EXPECT_FALSE(TituloBoletoLiberado(999)); // no title: false without a message
}

// The answer is for the whole invoice: one unapproved pair of species and account makes it false.
// Titles 100 and 101 share a pair, so they are judged once.
TEST_F(FiscalTest, BoletosNotaLiberadosPorGrupo)
{
    // Invoice 500: titles 100, 101 (species 3 on account 10) and 102 (species 4
    // on account 10). Only species 3 is approved: one warning, for species 4.
    exec("INSERT INTO korva_fin.conta_corrente VALUES (10, '1234', '5');"
         "INSERT INTO korva_fin.banco VALUES (1, 'Banco', 10);"
         "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_banco, id_especie_cobranca)"
         " VALUES (100, 1, 3), (101, 1, 3), (102, 1, 4);"
         "INSERT INTO korva_nfe.nota_fiscal VALUES (900, 'A', 1);"
         "INSERT INTO korva_mat.nota_saida VALUES (500, 900), (501, NULL);"
         "INSERT INTO korva_fin.relacionamento_titulo_receber VALUES (1, 100, NULL, 500), (2, 101, NULL, 500),"
         " (3, 102, NULL, 500);"
         "INSERT INTO korva_fin.homologacao_boleto VALUES (3, 10, NULL, 1, NULL)");
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(naoHomologada(QStringLiteral("1234-5"), QStringLiteral("00004")), ui::Ok,
                              ui::MsgType::Warning);
        EXPECT_FALSE(BoletosNotaLiberados(500));
    }
    // Now both pairs are approved, and the same invoice is released without a dialog.
    exec("INSERT INTO korva_fin.homologacao_boleto VALUES (4, 10, NULL, 1, NULL)");
    ScriptedDialogs dialogs;
    EXPECT_TRUE(BoletosNotaLiberados(500));
    EXPECT_TRUE(BoletosNotaLiberados(501)); // an invoice without titles
}

// Only a stored 0 disables a category; NULL counts as active. A disabled and a missing category
// both return false, but differ in text and in dialog type.
TEST_F(FiscalTest, CategoriaPedidoAtiva)
{
    exec("INSERT INTO korva_ven.categoria_pedido VALUES (1, 1), (2, 0), (3, NULL)");
    struct Caso {
        double categoria;
        bool ativa;
        QString mensagem;
        // Has no effect in the rows with an empty mensagem.
        ui::MsgType tipo;
    };
    const std::vector<Caso> casos = {
        {1, true, {}, ui::MsgType::Warning},
        {3, true, {}, ui::MsgType::Warning},
        {2, false, QStringLiteral("Atenção! Esta categoria está desativada!"), ui::MsgType::Error},
        {9, false, QStringLiteral("Categoria não cadastrada!"), ui::MsgType::Warning},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.categoria);
        ScriptedDialogs dialogs;
        if (!c.mensagem.isEmpty())
            dialogs.expectMessage(c.mensagem, ui::Ok, c.tipo);
        EXPECT_EQ(CategoriaPedidoAtiva(c.categoria), c.ativa);
        dialogs.verify();
        // Both refusals carry the same caption, whatever the dialog type.
        if (!c.mensagem.isEmpty()) {
            ASSERT_EQ(dialogs.records().size(), 1);
            EXPECT_EQ(dialogs.records()[0].caption, QStringLiteral("Atenção"));
        }
    }
}

TEST_F(FiscalTest, CategoriaZeroSemConsulta)
{
    // Without the table, any query would fail: 0 answers before asking.
    ownerExec("ALTER TABLE korva_ven.categoria_pedido RENAME TO categoria_pedido_fora");
    // Starts as false, so the true checked at the end can only come from the call.
    bool ativa = false;
    EXPECT_NO_THROW(ativa = CategoriaPedidoAtiva(0));
    // Proves that the rename took effect: an id other than 0 does reach the table.
    EXPECT_ANY_THROW(CategoriaPedidoAtiva(1));
    // The name is restored for the tests that share this database, ahead of the last check.
    ownerExec("ALTER TABLE korva_ven.categoria_pedido_fora RENAME TO categoria_pedido");
    EXPECT_TRUE(ativa);
}

namespace {

// The answer of ValidaPesagem depends on the date and on company parameters, so both are fixed:
// today is 15 March 2024, the category check is on, and a weighing may serve just one load list.
class PesagemTest : public FiscalTest {
protected:
    void SetUp() override
    {
        FiscalTest::SetUp();
        // The false makes the setting last for the session and not just the transaction, so later
        // exec calls see it; TearDown then has to undo it.
        exec("SELECT set_config('korva.data_servidor', '2024-03-15 10:30:00', false)");
        // Must follow FiscalTest::SetUp, which empties these tables. Weighing category 1 is
        // available and category 2 is not.
        exec("INSERT INTO korva_fis.empresa (codigo_empresa) VALUES (1);"
             "INSERT INTO korva_ven.parametros (codigo_empresa, desabilitar_pesagem_balancao,"
             " permite_pesagem_mult_romaneio) VALUES (1, 0, 0);"
             "INSERT INTO korva_pec.categoria_pesagem VALUES (1, 1), (2, 0)");
    }
    void TearDown() override
    {
        // Runs before the base class tears down and keeps the fixed date out of later tests on the
        // same session.
        exec("SELECT set_config('korva.data_servidor', '', false)");
        FiscalTest::TearDown();
    }
    // The parameters are not in column order, since categoria fills the second marker and tara the
    // third. tara is text placed without quotes, so a test can pass NULL as well as a number.
    void pesagem(int id, const char* criacao, const char* tara = "500", int cancelado = 0, int categoria = 1)
    {
        exec(QStringLiteral("INSERT INTO korva_pec.pesagem VALUES (%1, 1, %2, %3, 20000, %4, '%5')")
                 .arg(id)
                 .arg(categoria)
                 .arg(QLatin1String(tara))
                 .arg(cancelado)
                 .arg(QLatin1String(criacao)));
    }
};

const QString Antiga = QStringLiteral(
    "A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! Efetue uma nova pesagem!\r\n");

} // namespace

// The lower limit is counted from midnight and not from the clock: 12 March 00:00:00 lies 3 days
// and 10.5 hours before the fixed 10:30 and still passes.
TEST_F(PesagemTest, JanelaDeTresDias)
{
    struct Caso {
        const char* criacao;
        QString esperado;
    };
    const std::vector<Caso> casos = {
        {"2024-03-12 00:00:00", {}},   // midnight three days ago, inclusive
        {"2024-03-14 18:00:00", {}},
        {"2024-03-15 00:00:00", {}},   // midnight today, inclusive
        {"2024-03-11 23:59:59", Antiga}, // four days old
        {"2024-03-15 00:00:01", Antiga}, // today after midnight
    };
    // Each case takes a new id, as the weighings of earlier cases stay in the table.
    int id = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.criacao);
        pesagem(id, c.criacao);
        EXPECT_EQ(ValidaPesagem(id, 1), c.esperado);
        ++id;
    }
    EXPECT_EQ(ValidaPesagem(99, 1), QStringLiteral("A Pesagem informada não está cadastrada!\r\n"));
}

// Problems are collected in a fixed order: cancelled, tare, category. The category text has no
// line break after it, unlike the other two.
TEST_F(PesagemTest, ProblemasDaPesagem)
{
    const QString categoria = QStringLiteral("A categoria desta Pesagem não está configurada para estar disponível no "
                                             "Fechamento de Expedição! Verifique!");
    // Three problems at once: tare 0, cancelled and category 2. The date lies inside the window,
    // so the age message stays out.
    pesagem(1, "2024-03-14 08:00:00", "0", 1, 2);
    EXPECT_EQ(ValidaPesagem(1, 1), QStringLiteral("Esta Pesagem está cancelada!\r\n"
                                                  "Esta Pesagem não possui a tara informada!\r\n") +
                                       categoria);
    // A NULL tare is reported just like 0.
    pesagem(2, "2024-03-14 08:00:00", "NULL");
    EXPECT_EQ(ValidaPesagem(2, 1), QStringLiteral("Esta Pesagem não possui a tara informada!\r\n"));
    // A null DESABILITAR_PESAGEM_BALANCAO does not count as 0.
    exec("UPDATE korva_ven.parametros SET desabilitar_pesagem_balancao = NULL");
    // Category 2 was reported above while the parameter was 0. With NULL, and then with 1, the
    // same category passes.
    pesagem(3, "2024-03-14 08:00:00", "500", 0, 2);
    EXPECT_EQ(ValidaPesagem(3, 1), QString());
    exec("UPDATE korva_ven.parametros SET desabilitar_pesagem_balancao = 1");
    EXPECT_EQ(ValidaPesagem(3, 1), QString());
}

// The weighing may be held by the load list itself, its master or its child. A sibling under the
// same master counts as another load list.
TEST_F(PesagemTest, PesagemDeOutroRomaneio)
{
    // 10 is a master with child 11; 20 is another load list; 30 another child of 10.
    exec("INSERT INTO korva_ven.romaneio VALUES (10, NULL, NULL), (11, 10, NULL), (20, NULL, NULL), (30, 10, NULL)");
    // Cancelled and without tare: the first message is added before the load list check and the
    // second after it, so the text returned shows whether checking went on.
    pesagem(1, "2024-03-14 08:00:00", "0", 1);
    const QString jaRelacionada = QStringLiteral("Esta Pesagem está cancelada!\r\n"
                                                 "A Pesagem informada já está relacionada ao Romaneio: 20. Verifique!\r\n");
    struct Caso {
        const char* descricao;
        // Placed as SQL text inside IN (...).
        const char* romaneiosComPesagem;
        double romaneio;
        QString esperado;
    };
    const QString demais = QStringLiteral("Esta Pesagem está cancelada!\r\nEsta Pesagem não possui a tara informada!\r\n");
    const std::vector<Caso> casos = {
        {"held by another load list: the later checks are skipped", "20", 10, jaRelacionada},
        {"held by its child", "11", 10, demais},
        {"held by its master", "10", 11, demais},
        {"held by itself", "10", 10, demais},
        {"held by a sibling", "30", 11,
         QStringLiteral("Esta Pesagem está cancelada!\r\n"
                        "A Pesagem informada já está relacionada ao Romaneio: 30. Verifique!\r\n")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        // Releases the weighing from the holder of the previous case, which would otherwise count
        // in this one too.
        exec("UPDATE korva_ven.romaneio SET id_pesagem = NULL");
        exec(QStringLiteral("UPDATE korva_ven.romaneio SET id_pesagem = 1 WHERE sequencial_romaneio IN (%1)")
                 .arg(QLatin1String(c.romaneiosComPesagem)));
        EXPECT_EQ(ValidaPesagem(1, c.romaneio), c.esperado);
    }
    // A company that allows one weighing on many load lists.
    exec("UPDATE korva_ven.romaneio SET id_pesagem = 1 WHERE sequencial_romaneio = 20");
    // Load list 20 still holds the weighing, yet with 1 here it is no obstacle for load list 10,
    // and checking goes on to the tare.
    exec("UPDATE korva_ven.parametros SET permite_pesagem_mult_romaneio = 1");
    EXPECT_EQ(ValidaPesagem(1, 10), demais);
}

// NULL in cte_permitir_faturar allows, while a missing employee row refuses. A query that turns a
// missing row into NULL would wrongly merge the two.
TEST_F(FiscalTest, VerificaPermissaoCTe)
{
    const QString semPermissao = QStringLiteral(
        "O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba \"Permissões\" sub-aba "
        "\"CTe\". Por Favor Verifique!");
    // The employee row is stored under the upper case user name, so that is the form the lookup
    // has to match.
    const QString usuario = korva::test::testUser().toUpper();
    struct Caso {
        const char* descricao;
        QString linha; // the user's employee row, none when empty
        bool permitido;
    };
    const std::vector<Caso> casos = {
        {"allowed", QStringLiteral("1"), true},
        {"null counts as allowed", QStringLiteral("NULL"), true},
        {"refused", QStringLiteral("0"), false},
        {"no employee row", QString(), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        exec("DELETE FROM korva_rh.funcionario");
        if (!c.linha.isEmpty())
            exec(QStringLiteral("INSERT INTO korva_rh.funcionario (username, cte_permitir_faturar) VALUES ('%1', %2)")
                     .arg(usuario, c.linha));
        ScriptedDialogs dialogs;
        if (c.permitido) {
            EXPECT_NO_THROW(VerificaPermissaoCTe());
        } else {
            dialogs.expectMessage(semPermissao, ui::Ok, ui::MsgType::Warning);
            // A refusal is a warning followed by SilentAbort, which takes control away from the
            // caller; permission is simply a normal return.
            EXPECT_THROW(VerificaPermissaoCTe(), ui::SilentAbort);
        }
        dialogs.verify();
    }
}

// The tax value picks the column: 10.5 gives 11 and 0 gives 12. The types are passed as a ready
// SQL list with its own quotes. A type outside the list or an unknown operation gives null, so
// test for null before converting, as toInt would turn it into 0.
TEST_F(FiscalTest, OperacaoSTDiefPeloValorDoImposto)
{
    exec("INSERT INTO korva_mat.natureza_operacao VALUES (5101, 'DE', 11, 12), (5102, 'XX', 21, 22)");
    EXPECT_EQ(OperacaoSTDief(QStringLiteral("'DE','FE'"), 5101, 10.5).toInt(), 11);
    EXPECT_EQ(OperacaoSTDief(QStringLiteral("'DE','FE'"), 5101, 0).toInt(), 12);
    EXPECT_TRUE(OperacaoSTDief(QStringLiteral("'DE','FE'"), 5102, 10).isNull()); // other type
    EXPECT_TRUE(OperacaoSTDief(QStringLiteral("'DE','FE'"), 9999, 10).isNull());
}

// The time of day is left out of the match: 15:20 finds the release stored at midnight. Each later
// call changes one argument, the user, the day or the second code, and gets 0.
TEST_F(FiscalTest, VerificaLiberacaoVencimento)
{
    exec("INSERT INTO korva_fin.liberacao_vencimento_pagar VALUES (1, 7, 'NF-10', 'MARIA', '2024-05-10 00:00:00')");
    const QDateTime dia(QDate(2024, 5, 10), QTime(15, 20));
    EXPECT_NE(VerificaLiberacaoVencimento(1, 7, QStringLiteral("NF-10"), QStringLiteral("MARIA"), dia), 0);
    EXPECT_EQ(VerificaLiberacaoVencimento(1, 7, QStringLiteral("NF-10"), QStringLiteral("JOSE"), dia), 0);
    EXPECT_EQ(VerificaLiberacaoVencimento(1, 7, QStringLiteral("NF-10"), QStringLiteral("MARIA"), dia.addDays(1)), 0);
    EXPECT_EQ(VerificaLiberacaoVencimento(1, 8, QStringLiteral("NF-10"), QStringLiteral("MARIA"), dia), 0);
}

// An empty separator or format falls back to the company's own, each by itself: '-' without a
// format gives 123-002, joining the caller's separator to the company's FM000. The formats are
// to_char patterns, where FM drops the padding and 00 asks for at least two digits, so parcel 2
// becomes 02.
TEST_F(FiscalTest, FormataNumeroTitulo)
{
    EXPECT_EQ(FormataNumeroTitulo(1, QStringLiteral("123"), 2, QStringLiteral("-"), QStringLiteral("FM00")), QString())
        << "no configuration row: empty";
    // The configuration row only has to exist, as its field is NULL. Company 2 gets no row in
    // korva_fin.parametros.
    exec("INSERT INTO korva.config_korva (calculo_faturamento) VALUES (NULL);"
         "INSERT INTO korva_fis.empresa (codigo_empresa) VALUES (1), (2);"
         "INSERT INTO korva_fin.parametros VALUES (1, '/', 'FM000')");
    struct Caso {
        double empresa;
        QString separador;
        QString formato;
        QString esperado;
    };
    const std::vector<Caso> casos = {
        {1, QStringLiteral("-"), QStringLiteral("FM00"), QStringLiteral("123-02")},
        {1, {}, {}, QStringLiteral("123/002")}, // the company's own
        {1, QStringLiteral("-"), {}, QStringLiteral("123-002")},
        {2, QStringLiteral("-"), {}, QStringLiteral("123-2")}, // no parameters: the plain parcel
    };
    for (const auto& c : casos) {
        SCOPED_TRACE((c.separador + u'|' + c.formato).toStdString());
        EXPECT_EQ(FormataNumeroTitulo(c.empresa, QStringLiteral("123"), 2, c.separador, c.formato), c.esperado);
    }
}
