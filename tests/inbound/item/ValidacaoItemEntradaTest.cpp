// The shared checks of an inbound item's tax codes on the real server, with
// edits bound to a row as the item screen binds them; the ICMS relief; the
// DIFAL form an item takes and its base and value.
#include "db/MemTable.h"
#include "db/Session.h"
#include "inbound/item/rules/U_ValidacaoItemEntrada.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <memory>

namespace korva::validacao_item_teste {

using namespace Qt::StringLiterals;

// Fixture that puts one in-memory row behind four edits and two check boxes. A check under test
// acts on the widgets, and the tests read the result back from the row's fields, so both the look
// of an edit and the stored number can be asserted.
class ValidacaoItemEntradaTest : public test::DbTest {
protected:
    void SetUp() override
    {
        test::DbTest::SetUp();
        // Only the ICMS situations overwrite a row already present, because their cases depend on
        // the exact type and deferral flag; the other tables keep what they hold. Entities come
        // before the suppliers that name them, and credit types and bases before their CFOP links.
        // Supplier 3701 leads to a natural person ('F') and 3702 to a company ('J').
        exec(u"INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, ressarcimento_st) VALUES"
             " (3701, 'Compra', 0), (3702, 'Ressarcimento ST', 1) ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao, diferimento)"
             " VALUES ('000', 1, 0), ('051', 1, 1), ('040', 2, 0), ('090', 3, 0) ON CONFLICT (codigo_situacao_tributaria)"
             " DO UPDATE SET codigo_tipo_tributacao = EXCLUDED.codigo_tipo_tributacao, diferimento = EXCLUDED.diferimento;"
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, codigo_tipo_tributacao,"
             " tributado_aliquota_zero) VALUES ('50', 'E', 1, 0), ('51', 'E', 1, 1), ('52', 'E', 2, 0), ('01', 'S', 1, 0)"
             " ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, operacao,"
             " codigo_tipo_tributacao, tributado_aliquota_zero, permite_pessoa_fisica) VALUES"
             " ('50', 'E', 1, 0, NULL), ('70', 'E', 2, 0, 1), ('73', 'E', 1, 1, 1), ('98', 'E', 3, 0, 1),"
             " ('01', 'S', 1, 0, 1) ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, operacao) VALUES"
             " (1102, 'DE', 'E'), (5102, 'DE', 'S') ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES"
             " (1, 'Alíquota Básica') ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_fis.tipo_credito_cfop VALUES (1102, 1) ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES"
             " (1, 'Aquisição de bens para revenda') ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_fis.base_credito_cfop VALUES (1102, 1) ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_ven.entidade (id_entidade, nome, tipo_entidade) VALUES (3701, 'João da Silva', 'F'),"
             " (3702, 'Frigorífico Norte', 'J') ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES"
             " (3701, 3701, 'JOÃO DA SILVA'), (3702, 3702, 'FRIGORÍFICO NORTE') ON CONFLICT DO NOTHING"_s);

        m_linha = std::make_unique<db::MemTable>();
        // The release flags are numeric fields too, so a checked box shows up as 1 and an
        // unchecked one as 0 when a test reads the field.
        for (const char* c : {"ALIQ", "VALOR", "ALIQ2", "VALOR2", "LIB", "LIB2"})
            m_linha->addFieldDef(QLatin1String(c), db::DataType::Float);
        m_linha->addFieldDef(u"DESCRICAO"_s, db::DataType::String, 200);
        m_linha->createDataset();
        m_fonte = std::make_unique<ui::DataSource>(m_linha.get());
        m_janela = std::make_unique<QWidget>();
        // Every edit is created with the window as its parent, which owns and deletes it; the
        // members filled from this lambda are plain pointers that must not be deleted.
        auto edit = [this](const char* campo) {
            auto* e = new ui::DBEdit(m_janela.get());
            e->setDataSource(m_fonte.get());
            e->setDataField(QLatin1String(campo));
            return e;
        };
        aliq = edit("ALIQ");
        valor = edit("VALOR");
        aliq2 = edit("ALIQ2");
        valor2 = edit("VALOR2");
        // The pairs carry the addresses of the member pointers, so assigning through *c sets lib
        // and lib2 themselves. The checked and unchecked texts match the 1 and 0 that linha()
        // stores.
        for (auto [c, campo] : {std::pair{&lib, "LIB"}, std::pair{&lib2, "LIB2"}}) {
            *c = new ui::DBCheckBox(u"Liberar"_s, m_janela.get());
            (*c)->setDataSource(m_fonte.get());
            (*c)->setDataField(QLatin1String(campo));
            (*c)->setValueChecked(u"1"_s);
            (*c)->setValueUnchecked(u"0"_s);
        }
    }

    // The row the edits show, in edit as the item screen keeps it.
    void linha(double a, double v, double a2 = 0, double v2 = 0, double l = 0)
    {
        // A call leaves the row in edit, so the next call in the same test usually finds an open
        // edit and has to drop it before the table is emptied.
        if (m_linha->state() != db::DatasetState::Browse)
            m_linha->cancel();
        m_linha->emptyTable();
        m_linha->append();
        campo("ALIQ").setAsFloat(a);
        campo("VALOR").setAsFloat(v);
        campo("ALIQ2").setAsFloat(a2);
        campo("VALOR2").setAsFloat(v2);
        campo("LIB").setAsFloat(l);
        // Both boxes take the same flag; no test here needs them to differ.
        campo("LIB2").setAsFloat(l);
        // Posting first makes the values the stored row; the edit reopened after it lets a check
        // write to the fields straight away.
        m_linha->post();
        m_linha->edit();
    }
    // Reads the current row, so it shows what a check wrote through a bound edit. Its address is
    // also handed to the credit checks as the field that receives the description.
    db::Field& campo(const char* c) { return m_linha->fieldByName(QLatin1String(c)); }

    // Members are destroyed in reverse order: the window with its bound widgets goes first, then
    // the data source, then the table they read. Keep this order when adding members.
    std::unique_ptr<db::MemTable> m_linha;
    std::unique_ptr<ui::DataSource> m_fonte;
    std::unique_ptr<QWidget> m_janela;
    ui::DBEdit* aliq = nullptr;
    ui::DBEdit* valor = nullptr;
    ui::DBEdit* aliq2 = nullptr;
    ui::DBEdit* valor2 = nullptr;
    ui::DBCheckBox* lib = nullptr;
    ui::DBCheckBox* lib2 = nullptr;
};

// The four looks: their colours, and what may be typed.
TEST_F(ValidacaoItemEntradaTest, TheFourStatesOfAnEdit)
{
    linha(1, 1);
    struct Caso {
        EstadoEdicao estado;
        QColor fundo;
        bool habilitado;
        bool somenteLeitura;
        QColor texto; // invalid: unchanged
    };
    // The disabled and locked backgrounds are taken from the running application's palette, so
    // these cases hold under any desktop theme; the other colours are fixed.
    const Caso casos[] = {
        {EstadoEdicao::Editavel, Qt::white, true, false, QColor()},
        {EstadoEdicao::Desabilitado, QApplication::palette("QMenu").color(QPalette::Window), false, false, QColor()},
        {EstadoEdicao::Liberado, QColor(255, 255, 174), true, false, Qt::black},
        {EstadoEdicao::Travado, QApplication::palette().color(QPalette::Button), true, true, QColor(128, 128, 128)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.estado));
        // Each case starts from an enabled, writable edit, so the flags seen afterwards come from
        // the state applied and not from the case before.
        valor->setReadOnly(false);
        valor->setEnabled(true);
        AplicaEstadoEdicao(valor, c.estado);
        EXPECT_EQ(valor->palette().color(QPalette::Base), c.fundo);
        EXPECT_EQ(valor->isEnabled(), c.habilitado);
        EXPECT_EQ(valor->readOnly(), c.somenteLeitura);
        if (c.texto.isValid()) {
            EXPECT_EQ(valor->palette().color(QPalette::Text), c.texto);
        }
    }
    // A released box over a base and a rate: unchecked and switched off without either.
    linha(0, 10, 0, 0, 1);
    // Here aliq2 plays the base and aliq the rate. With both at 0 and the flag at 1, the box must
    // be disabled, the flag written back to the row as 0, and the value edit locked even though it
    // holds 10.
    HabilitaValorImpostoLiberado(aliq2, aliq, valor, lib);
    EXPECT_FALSE(lib->isEnabled());
    EXPECT_EQ(campo("LIB").asFloat(), 0);
    EXPECT_EQ(valor->palette().color(QPalette::Base), CorFundo(EstadoEdicao::Travado));
    linha(5, 10, 100, 0, 1);
    // With base 100, rate 5 and the flag at 1 the box stays usable, and the value edit takes the
    // released look, which allows typing.
    HabilitaValorImpostoLiberado(aliq2, aliq, valor, lib);
    EXPECT_TRUE(lib->isEnabled());
    EXPECT_EQ(valor->palette().color(QPalette::Base), CorFundo(EstadoEdicao::Liberado));
}

// For ICMS a missing rate or value is reported but the check still returns true; only an unknown
// situation returns false. The IPI and PIS/Cofins checks return false for the same kind of gap.
TEST_F(ValidacaoItemEntradaTest, TheICMSSituationCheck)
{
    struct Caso {
        const char* oQue;
        const char* cst;
        // True stands for a check while saving, which may show messages; false for a refresh of
        // the screen, which stays silent.
        bool pergunta;
        double aliquota, valor, transferencia;
        // Kept as text because the check takes text, which lets one case pass a category that is
        // not a number.
        const char* categoria;
        bool resultado;
        const char* mensagem;
        bool editavel; // the rate edit afterwards
        bool zerado;
        bool caixa; // the release box enabled
    };
    // SetUp makes 000 and 051 type 1 (051 deferred), 040 type 2 and 090 type 3. The three 040 rows
    // belong together: the rate and value are cleared on a screen refresh or for a transfer, but a
    // plain save leaves 12 and 5 as they are and only keeps the box off.
    const Caso casos[] = {
        {"taxed at rate 0: told, still true", "000", true, 0, 0, 0, "3701", true,
         "A alíquota de ICMS deve ser maior que zero. Por favor verifique!", true, false, true},
        {"taxed without value", "000", true, 18, 0, 0, "3701", true,
         "O valor de ICMS deve ser maior que zero. Por favor verifique!", true, false, true},
        {"deferred: silent", "051", true, 18, 0, 0, "3701", true, "", true, false, true},
        {"a category refunding ST: silent", "000", true, 0, 0, 0, "3702", true, "", true, false, true},
        {"a refresh asks nothing", "000", false, 0, 0, 0, "3701", true, "", true, false, true},
        {"transfer with 090 stays editable", "090", false, 12, 5, 1, "3701", true, "", true, false, true},
        {"transfer with another untaxed: zeroed, also saving", "040", true, 12, 5, 1, "3701", true, "", false, true,
         false},
        {"untaxed on the screen: zeroed", "040", false, 12, 5, 0, "3701", true, "", false, true, false},
        {"untaxed while saving: left", "040", true, 12, 5, 0, "3701", true, "", true, false, false},
        {"a category that is not a number reads as none", "000", true, 0, 0, 0, "abc", true,
         "A alíquota de ICMS deve ser maior que zero. Por favor verifique!", true, false, true},
        {"unknown", "999", true, 12, 5, 0, "3701", false,
         "Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!", true, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        linha(c.aliquota, c.valor, 0, 0, 1);
        AplicaEstadoEdicao(aliq, EstadoEdicao::Editavel);
        // The box starts disabled and the rate edit editable, the opposite of what the check has
        // to produce, so an enabled box or a disabled edit can only come from the check.
        lib->setEnabled(false);
        test::ScriptedDialogs dialogs;
        // An empty message means no dialog is scripted for the case. The script has to be in place
        // before the check runs, and verify() comes after it.
        if (*c.mensagem)
            dialogs.expectMessage(QString::fromUtf8(c.mensagem), ui::Ok, ui::MsgType::Error);
        EXPECT_EQ(ValidaSituacaoTributariaICMS(QLatin1String(c.cst), c.pergunta, aliq, c.transferencia, valor, lib,
                                               QLatin1String(c.categoria), 0),
                  c.resultado);
        dialogs.verify();
        EXPECT_EQ(aliq->isEnabled(), c.editavel);
        // Cases that start at rate 0 also start at value 0, so they read as zeroed without the
        // check writing anything; the second half of the condition allows for that. With rate 18
        // and value 0 the rate is still there, so the row does not count as zeroed.
        EXPECT_EQ(campo("ALIQ").asFloat() == 0 && campo("VALOR").asFloat() == 0, c.zerado || c.aliquota == 0);
        EXPECT_EQ(lib->isEnabled(), c.caixa);
    }
}

// The IPI check runs without a release box, which is passed as null. A taxed situation lacking its
// rate or value shows the message and returns false.
TEST_F(ValidacaoItemEntradaTest, TheIPISituationCheck)
{
    struct Caso {
        const char* oQue;
        const char* cst;
        bool pergunta;
        double aliquota, valor;
        bool resultado;
        const char* mensagem;
        bool editavel;
        bool zerado;
    };
    // Situation 51 is taxed at rate zero: on the screen 5 and 2 are cleared and the edit disabled,
    // while saving leaves the edit alone. That saving case expects zeroed only because its row
    // starts at 0 and 0. Situation 01 has a rate and a value, yet is refused because its row is
    // for outbound operations.
    const Caso casos[] = {
        {"rate zero on the screen: disabled and zeroed", "51", false, 5, 2, true, "", false, true},
        {"rate zero while saving: asked nothing, left", "51", true, 0, 0, true, "", true, true},
        {"taxed without rate", "50", true, 0, 2, false, "A alíquota de IPI deve ser maior que zero. Por favor verifique!",
         true, false},
        {"taxed without value", "50", true, 5, 0, false, "O valor de IPI deve ser maior que zero. Por favor verifique!",
         true, false},
        {"untaxed while saving stays editable", "52", true, 5, 2, true, "", true, false},
        {"an outbound situation",
         "01", true, 5, 2, false,
         "Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!", true, false},
        {"unknown", "X9", true, 5, 2, false, "Código Situação Tributária de IPI não cadastrado. Por Favor verifique!",
         true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        linha(c.aliquota, c.valor);
        AplicaEstadoEdicao(aliq, EstadoEdicao::Editavel);
        test::ScriptedDialogs dialogs;
        if (*c.mensagem)
            dialogs.expectMessage(QString::fromUtf8(c.mensagem), ui::Ok, ui::MsgType::Error);
        EXPECT_EQ(ValidaSituacaoTributariaIPI(QLatin1String(c.cst), c.pergunta, aliq, valor, nullptr), c.resultado);
        dialogs.verify();
        EXPECT_EQ(aliq->isEnabled(), c.editavel);
        EXPECT_EQ(campo("ALIQ").asFloat() == 0 && campo("VALOR").asFloat() == 0, c.zerado);
    }
}

// All cases run as a save. Unlike ICMS and IPI, an untaxed or rate-zero PIS/Cofins situation
// clears its fields even then.
TEST_F(ValidacaoItemEntradaTest, ThePisCofinsSituationCheck)
{
    struct Caso {
        const char* oQue;
        const char* cst;
        // One amount serves as both the PIS and the Cofins value; only the rates differ.
        double pis, cofins, valores;
        bool resultado;
        const char* mensagem;
        bool zerado; // the four edits disabled and zeroed
        bool caixas;
    };
    // Both rates are needed: PIS 1.65 with Cofins 0 is stopped. The boxes are switched off for
    // type 2 and left off for an unknown code, but they come on for the rate-zero situation 73 and
    // even for the refused outbound 01, so the boxes do not follow the result.
    const Caso casos[] = {
        {"type 2 zeroes the four", "70", 1.65, 7.6, 10, true, "", true, false},
        {"taxed at rate zero likewise", "73", 1.65, 7.6, 10, true, "", true, true},
        {"the PIS rate alone stops", "50", 1.65, 0, 10, false,
         "A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!", false, true},
        {"rates without values stop", "50", 1.65, 7.6, 0, false,
         "O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!", false, true},
        {"type 3 is typed", "98", 0, 0, 0, true, "", false, true},
        {"an outbound situation", "01", 1.65, 7.6, 10, false,
         "Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!",
         false, true},
        {"unknown", "ZZ", 1.65, 7.6, 10, false,
         "Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        // ALIQ and VALOR carry PIS, ALIQ2 and VALOR2 carry Cofins, in the same order in which the
        // edits are passed to the check.
        linha(c.pis, c.valores, c.cofins, c.valores);
        for (ui::DBEdit* e : {aliq, valor, aliq2, valor2})
            AplicaEstadoEdicao(e, EstadoEdicao::Editavel);
        lib->setEnabled(false);
        lib2->setEnabled(false);
        test::ScriptedDialogs dialogs;
        if (*c.mensagem)
            dialogs.expectMessage(QString::fromUtf8(c.mensagem), ui::Ok, ui::MsgType::Error);
        EXPECT_EQ(ValidaSituacaoTributariaPisCofins(QLatin1String(c.cst), true, aliq, valor, aliq2, valor2, lib, lib2),
                  c.resultado);
        dialogs.verify();
        for (ui::DBEdit* e : {aliq, valor, aliq2, valor2})
            EXPECT_EQ(e->isEnabled(), !c.zerado);
        // The fields are compared only where the check must clear them; in the other cases just
        // the enabled state of the four edits is asserted.
        if (c.zerado) {
            for (const char* f : {"ALIQ", "VALOR", "ALIQ2", "VALOR2"})
                EXPECT_EQ(campo(f).asFloat(), 0) << f;
        }
        EXPECT_EQ(lib->isEnabled(), c.caixas);
        EXPECT_EQ(lib2->isEnabled(), c.caixas);
    }
}

TEST_F(ValidacaoItemEntradaTest, TheCFOPTheCreditsAndTheNaturalPerson)
{
    struct Caso {
        const char* oQue;
        // Held as a callable so that it runs only after the row has been rebuilt and the dialog
        // scripted. The lambdas that use the description field look it up at that moment, not when
        // the table of cases is built.
        std::function<bool()> verifica;
        bool resultado;
        const char* mensagem;
        // An empty text is an expectation of its own: a refused credit type or base must blank the
        // description.
        const char* descricao; // written into the row's description (nullptr: not asked)
    };
    // The links in SetUp allow credit type 1 and base 1 for CFOP 1102 only, so base 1 on 5102 is
    // refused. For the natural person, situation 50 has a null permission and counts as not
    // permitted, while a code without any row passes. The company passes with the same situation
    // 50.
    const Caso casos[] = {
        {"an inbound CFOP", [] { return ValidaCFOPEntrada(1102); }, true, "", nullptr},
        {"an outbound CFOP", [] { return ValidaCFOPEntrada(5102); }, false,
         "O CFOP informado não é de Entrada! Por favor, verifique! ", nullptr},
        {"an unknown CFOP", [] { return ValidaCFOPEntrada(9999); }, false,
         "É necessário informar um CFOP válido! Por favor verifique!", nullptr},
        {"an allowed credit type", [this] { return ValidaTipoCreditoCFOP(&campo("DESCRICAO"), 1102, 1); }, true, "",
         "Alíquota Básica"},
        {"an empty credit type on 1102", [this] { return ValidaTipoCreditoCFOP(&campo("DESCRICAO"), 1102, 0); }, false,
         "Tipo de Crédito não permitido para o CFOP 1102! ", ""},
        {"an allowed credit base", [this] { return ValidaBaseCreditoCFOP(&campo("DESCRICAO"), 1102, 1); }, true, "",
         "Aquisição de bens para revenda"},
        {"a credit base of another CFOP", [this] { return ValidaBaseCreditoCFOP(&campo("DESCRICAO"), 5102, 1); },
         false, "Base de Crédito não permitido para o CFOP 5102! ", ""},
        {"a natural person with a situation that does not say", [] { return ValidaPisCofinsPessoaFisica(u"50"_s, 3701); },
         false,
         "Situação Tributária 50 de Pis/Cofins não permitida para pessoa física!\rVerifique o parâmetro \"Permite "
         "Lançamento para Pessoa Fisica\" no cadastro de Situação Tributária de Pis/Cofins.",
         nullptr},
        {"a natural person with a permitted one", [] { return ValidaPisCofinsPessoaFisica(u"70"_s, 3701); }, true, "",
         nullptr},
        {"a natural person with a situation without a row", [] { return ValidaPisCofinsPessoaFisica(u"ZZ"_s, 3701); },
         true, "", nullptr},
        {"a company", [] { return ValidaPisCofinsPessoaFisica(u"50"_s, 3702); }, true, "", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        linha(0, 0);
        // A known old text, so that an empty description afterwards proves it was cleared and not
        // merely never filled.
        campo("DESCRICAO").setAsString(u"antes"_s);
        test::ScriptedDialogs dialogs;
        // The natural-person refusal is recognised by the first word of its message, and this
        // picks the warning type and the caption check. A new error case whose message starts with
        // the same word would be expected as a warning.
        const bool pessoaFisica = QString::fromUtf8(c.mensagem).startsWith(u"Situação"_s);
        if (*c.mensagem)
            dialogs.expectMessage(QString::fromUtf8(c.mensagem), ui::Ok,
                                  pessoaFisica ? ui::MsgType::Warning : ui::MsgType::Error);
        EXPECT_EQ(c.verifica(), c.resultado);
        dialogs.verify();
        if (pessoaFisica) {
            EXPECT_EQ(dialogs.records().value(0).caption, u"..:: Atenção ::.."_s);
        }
        if (c.descricao) {
            EXPECT_EQ(campo("DESCRICAO").asString(), QString::fromUtf8(c.descricao));
        }
    }
}

TEST_F(ValidacaoItemEntradaTest, TheICMSReliefSplitsToTheEvenCent)
{
    struct Caso {
        double base, aliquota, desoneracao, icms, desonerado;
    };
    // First row: 18% of 1000 is 180, of which 10% is relieved, giving 18.00 relieved and 162.00
    // due. In the second row rounding halves up would give 0.13, so 0.12 is what proves the
    // even-cent rule; the third gives 0.14 either way.
    const Caso casos[] = {
        {1000, 18, 10, 162.00, 18.00},
        {1.25, 10, 0, 0.12, 0.00},  // 0,125 due: the even cent
        {1.35, 10, 0, 0.14, 0.00},  // 0,135: the even cent above
        {100, 12, 100, 0.00, 12.00},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.base);
        // Starting at -1 shows that an expected 0.00 was really written by the calculation.
        double icms = -1, desonerado = -1;
        CalculaDesoneracaoICMS(icms, desonerado, c.base, c.aliquota, c.desoneracao);
        EXPECT_DOUBLE_EQ(icms, c.icms);
        EXPECT_DOUBLE_EQ(desonerado, c.desonerado);
    }
}

// Each rule's specificity wins over the next; a classification's exception
// over the supplier; "U" without any.
TEST_F(ValidacaoItemEntradaTest, TheDifalFormOfAnItem)
{
    // The start date lies before the entry day used below, which lets the rules take part. Form X
    // belongs to the classification, with its exception flag on, and Y to supplier 3702; old rules
    // are removed so that only those inserted here can match.
    exec(u"UPDATE korva.config_korva SET inicio_imposto_entrada_auto = DATE '2026-01-01', ativa_nota_entrada_unificada = 1;"
         "INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, forma_calculo_difal,"
         " possui_excecao_regra_difal) VALUES (3701, '02013000', 'X', 1) ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.material (codigo_material, nome, id_classificacao_fiscal) VALUES (3701, 'CARNE', 3701)"
         " ON CONFLICT DO NOTHING;"
         "UPDATE korva_mat.fornecedor SET forma_calculo_difal = 'Y' WHERE codigo_fornecedor = 3702;"
         "DELETE FROM korva_fis.parametro_imp_ent_icms"_s);
    // With an empty configuration table the update above changes nothing, so a row is inserted
    // instead.
    if (scalar(u"SELECT count(*) FROM korva.config_korva"_s) == u"0"_s)
        exec(u"INSERT INTO korva.config_korva (inicio_imposto_entrada_auto, ativa_nota_entrada_unificada)"
             " VALUES (DATE '2026-01-01', 1)"_s);
    // (id, nature, regime, classification, form): the "ordem" of each is its id.
    const char* regras[] = {"0, 1, 2, 3701, 'A'", "1, 1, 2, NULL, 'B'", "2, 1, NULL, 3701, 'C'", "3, NULL, 2, 3701, 'D'",
                            "4, 1, 0, 0, 'E'",     "5, 0, 0, 3701, 'F'",  "6, 0, 2, NULL, 'G'",    "7, NULL, NULL, NULL, 'H'"};
    // All eight rules match the item asked about, since 0 or NULL in a column means any. They rank
    // as nature with regime and classification, nature with regime, nature with classification,
    // regime with classification, then nature, classification or regime alone, and last the rule
    // naming none. The text is placed after a leading 1, so the ids run from 10 to 17.
    for (const char* r : regras)
        exec(QStringLiteral("INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms,"
                            " natureza_estabelecimento, enquadramento_estabelecimento, id_classificacao_fiscal,"
                            " difal_forma_calculo, sequencial_categoria_entrada, uf_origem, uf_destino) VALUES (1%1, 3701,"
                            " 'SP', 'PR')")
                 .arg(QLatin1String(r)));
    const QDateTime entrada(QDate(2026, 3, 10), QTime(15, 30));
    // Asks for nature 1, regime 2 and classification 3701; only the supplier and the entry time
    // vary between calls. The result starts as "?", so a search that sets nothing cannot pass for
    // one of the expected forms.
    auto forma = [&](double fornecedor = 3702, const QDateTime& data = QDateTime(QDate(2026, 3, 10), QTime(15, 30))) {
        QString f = u"?"_s;
        BuscaFormaCalculoDifal(u"000"_s, u"SP"_s, u"PR"_s, fornecedor, 3701, 3701, 1, 2, 3701, 1102, data, f);
        return f;
    };
    // Each winner is checked and then deleted, so every form is shown to beat all those after it
    // in the list. The order of the letters is therefore the precedence itself.
    for (const char* esperado : {"A", "B", "C", "D", "E", "F", "G", "H"}) {
        SCOPED_TRACE(esperado);
        EXPECT_EQ(forma(), QLatin1String(esperado));
        exec(QStringLiteral("DELETE FROM korva_fis.parametro_imp_ent_icms WHERE difal_forma_calculo = '%1'")
                 .arg(QLatin1String(esperado)));
    }
    // With no rule left the classification's X is used, ahead of the supplier's Y.
    EXPECT_EQ(forma(), u"X"_s);
    // A rule that names another nature or CFOP does not match; an empty bound is open, the entry day on a bound counts.
    exec(u"INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, natureza_estabelecimento,"
         " difal_forma_calculo, sequencial_categoria_entrada, uf_origem, uf_destino, codigo_natureza_operacao,"
         " data_inicial, data_final) VALUES"
         " (21, 2, 'N', 3701, 'SP', 'PR', NULL, NULL, NULL), (22, NULL, 'O', 3701, 'SP', 'PR', 2102, NULL, NULL),"
         " (23, NULL, 'P', 3701, 'SP', 'PR', NULL, DATE '2026-03-11', NULL)"_s);
    // None of the three applies: 21 wants nature 2, 22 wants CFOP 2102, and 23 starts on 11 March,
    // one day after the entry.
    EXPECT_EQ(forma(), u"X"_s);
    exec(u"UPDATE korva_fis.parametro_imp_ent_icms SET data_inicial = NULL, data_final = DATE '2026-03-10'"
         " WHERE id_parametro_imp_ent_icms = 23"_s);
    // The entry is at 15:30 on the rule's last day and still matches, so the bound covers the
    // whole day and not just its midnight.
    EXPECT_EQ(forma(), u"P"_s);
    // Midnight of the following day is already outside the rule.
    EXPECT_EQ(forma(3702, QDateTime(QDate(2026, 3, 11), QTime(0, 0))), u"X"_s);
    exec(u"UPDATE korva_fis.parametro_imp_ent_icms SET data_inicial = DATE '2026-03-10', data_final = NULL"
         " WHERE id_parametro_imp_ent_icms = 23"_s);
    EXPECT_EQ(forma(), u"P"_s);
    // One minute before the first day is outside as well, which fixes the lower bound to the day
    // too.
    EXPECT_EQ(forma(3702, QDateTime(QDate(2026, 3, 9), QTime(23, 59))), u"X"_s);
    // Without a start date the rules are not read.
    exec(u"UPDATE korva.config_korva SET inicio_imposto_entrada_auto = NULL"_s);
    // Rule 23 still covers the entry day at this point, so getting X shows that the rules were
    // skipped and not that none matched.
    EXPECT_EQ(forma(), u"X"_s);
    exec(u"UPDATE korva_fis.classificacao_fiscal SET possui_excecao_regra_difal = 0 WHERE id_classificacao_fiscal = 3701"_s);
    // The classification still holds X, but without its exception flag the supplier's form is
    // used.
    EXPECT_EQ(forma(), u"Y"_s);
    // An unknown supplier offers no form, which leaves the default.
    EXPECT_EQ(forma(999999), u"U"_s);
}

TEST_F(ValidacaoItemEntradaTest, TheDifalBaseAndValueComeFromTheDatabase)
{
    struct Caso {
        const char* forma;
        double mercadoria, diferencial, origem, interno, libera, informada;
        double base, valor;
    };
    // Form U takes the rate difference on the base: 6% of 1000 is 60, or 6% of the typed base 500
    // is 30 once it is released. Form D first takes out the origin tax, 1000 - 120 = 880, and
    // grosses up by the internal rate, 880 / 0.82 = 1073.17; 18% of that is 193.17, less 120 gives
    // 73.17.
    const Caso casos[] = {
        {"U", 1000, 6, 12, 18, 0, 0, 1000, 60},
        {"U", 1000, 6, 12, 18, 1, 500, 500, 30},
        {"D", 1000, 6, 12, 18, 0, 0, 1073.17, 73.17},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.forma) + " " + std::to_string(c.libera));
        double valorDif = -1, baseDif = -1;
        // The value comes before the base in the argument list, the reverse of the case table;
        // both are doubles, so swapping them would still compile.
        CalculaBaseValorDifal(QLatin1String(c.forma), valorDif, baseDif, c.mercadoria, c.diferencial, c.origem,
                              c.interno, c.libera, c.informada);
        EXPECT_DOUBLE_EQ(baseDif, c.base);
        EXPECT_DOUBLE_EQ(valorDif, c.valor);
    }
    // Origin rate first, internal rate second: 18 - 12 = 6, the difference used in the cases
    // above.
    EXPECT_DOUBLE_EQ(CalculaDiferencialAliquota(12, 18), 6);
}

} // namespace korva::validacao_item_teste
