// Payment instructions of a payable title on the real database, reached as a
// user does: the list's "&Altera", the detail's "Modalidade Pagamento" tab,
// "Ad&iciona" / "&Modifica" / "Excl&ui" and the modality form.
#include "core/RelogioLocal.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "finance/U_Titulo_Pagar.h"
#include "finance/U_Titulo_Pagar_Detalhe.h"
#include "finance/modalidade/AbaModalidade.h"
#include "finance/modalidade/Modalidade.h"
#include "finance/modalidade/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QComboBox>
#include <QTabWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace korva;

namespace modalidade_teste {

// Writes a key as plain digits for SQL. The default format of QString::number keeps six
// significant digits, so 8701101 would come out as 8.7011e+06.
QString n(double v) { return QString::number(v, 'f', 0); }

// The published check digits; punctuation is dropped before the check.
TEST(DocumentoFavorecido, CpfAndCnpjCheckDigits)
{
    // The refused documents cover a wrong last digit, a missing digit, empty text and a run of
    // equal digits. 11111111111 needs a rule of its own, since its check digits do compute: the
    // weighted sums 54 and 65 both lead to 1.
    struct Caso {
        const char* documento;
        bool cpf, cnpj;
    } casos[] = {
        {"52998224725", true, false},        {"529.982.247-25", true, false}, {"52998224724", false, false},
        {"11111111111", false, false},       {"11222333000181", false, true}, {"11.222.333/0001-81", false, true},
        {"11222333000182", false, false},    {"", false, false},              {"5299822472", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        EXPECT_EQ(modalidade::CPFValido(QString::fromLatin1(c.documento)), c.cpf);
        EXPECT_EQ(modalidade::CNPJValido(QString::fromLatin1(c.documento)), c.cnpj);
    }
    // Halves go to the even cent, on the binary value.
    EXPECT_DOUBLE_EQ(modalidade::ArredondaValor(2, 1000.0), 1000.0);
    // 0.125 is exact in binary, so 12.5 cents is a true tie and goes to 12, where rounding half up
    // would give 13.
    EXPECT_DOUBLE_EQ(modalidade::ArredondaValor(2, 0.125), 0.12);
}

// Company k with a supplier (savings account, Bradesco), a title of 1,000.00
// and the paying banks: 237 on CNAB 240, 399, 409, 33, 756, 104 without remittance.
class ModalidadeTest : public test::DbTest {
protected:
    // Builds the data in dependent steps: keys and clocks first, then the configuration, the
    // company with its supplier and title, and at last the banks.
    void SetUp() override
    {
        DbTest::SetUp();
        // Counts the tests run in this process, so that each gets its own company and a key range
        // of 1000. The first has company 871, base 8701000 and title 8701101.
        static int k = 0;
        ++k;
        empresa = 870 + k;
        base = 8700000.0 + k * 1000;
        // Upper case, to match the upper(session_user) that the SQL below stores for the same
        // user.
        usuario = UsuarioBanco().trimmed().toUpper();
        // The local clock and the server's date are both pinned to the same day, so results do not
        // depend on when the test runs. The title, due on 2027-01-15, is therefore never overdue
        // here.
        RelogioLocal::Define([] { return QDateTime(QDate(2026, 12, 16), QTime(9, 0)); });
        exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-12-16 10:00:00', false)"));
        // The update that follows changes nothing in an empty table, so a row has to exist first.
        if (scalar(QStringLiteral("SELECT count(*) FROM korva.config_korva")) == QLatin1String("0"))
            exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"));
        ownerExec(QStringLiteral("UPDATE korva.config_korva SET validar_cnpj_cpf = 0"));
        const QString e = n(empresa), b = n(base);
        // All keys derive from %2: the especie_titulo row takes it as it is, the supplier and its
        // entity take %2 + 1, the title %2 + 101. The supplier's tipo_conta '2' and the title's
        // valor 1000 are the values that the modality form is expected to propose. The
        // three-argument arg() fills all places in one pass, so a percent sign inside a value is
        // not expanded again.
        exec(QStringLiteral(
                 "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING;"
                 "DELETE FROM korva_rh.funcionario WHERE username = upper(session_user);"
                 "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (%1, 'Empresa %1', 1);"
                 "INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), %1)"
                 " ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)"
                 " VALUES (%2, 'DUP', 'Duplicata') ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario) VALUES (%2, '%3')"
                 " ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_ven.entidade (id_entidade, ativa) VALUES (%2 + 1, 1);"
                 "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, situacao, id_entidade,"
                 " codigo_banco, codigo_agencia, digito_agencia, conta_corrente, digito_conta_corrente, tipo_conta)"
                 " VALUES (%2 + 1, 'FRIGORÍFICO SERRA AZUL LTDA', '11222333000181', 'J', 'A', %2 + 1, 237, '1234', '5',"
                 " '98765', '0', '2');"
                 "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
                 " codigo_fornecedor, sequencial_especie_titulo, numero_titulo, data_emissao, data_vencimento_original,"
                 " data_vencimento, valor, codigo_indice, origem, usuario_criacao, situacao_aprovacao, abatimento)"
                 " VALUES (%2 + 101, %1, %1, %2 + 1, %2, 'M1', '2026-12-01', '2027-01-15', '2027-01-15', 1000, 1, 'D',"
                 " '%3', 'N', 0);")
                 .arg(e, b, usuario));
        // The inserts skip banks that already exist, so the updates are what brings both columns
        // to a known state for new and old rows alike.
        ownerExec(QStringLiteral(
            "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (237, 'BRADESCO'), (399, 'HSBC'), (409, 'UNIBANCO'),"
            " (33, 'SANTANDER'), (756, 'SICOOB'), (104, 'CAIXA') ON CONFLICT DO NOTHING;"
            "UPDATE korva_fin.banco SET leiaute_pagfor = 'CNAB 240', remessa_pagamento_eletronico = 1"
            " WHERE codigo_banco IN (237, 399, 409, 33, 756);"
            "UPDATE korva_fin.banco SET leiaute_pagfor = NULL, remessa_pagamento_eletronico = NULL WHERE codigo_banco = 104"));
        titulo = n(base + 101);
        exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(%1)").arg(e));
    }

    // Undoes the process-wide state that a test leaves: the exception handler, the pinned clock
    // and the global list pointer, which would otherwise still point at a list the test has
    // already destroyed.
    void TearDown() override
    {
        ui::setExceptionHandler(nullptr);
        RelogioLocal::Define({});
        F_Titulo_Pagar = nullptr;
        DbTest::TearDown();
    }

    // The caller owns the list, and F_Titulo_Pagar only borrows it. The close-up handler is called
    // directly, standing in for a user who closes the company combo, and the search comes after
    // it. The cursor ends on M1, the row that "&Altera" opens.
    std::unique_ptr<TF_Titulo_Pagar> abreLista()
    {
        auto lista = std::make_unique<TF_Titulo_Pagar>();
        F_Titulo_Pagar = lista.get();
        lista->show();
        lista->Combo_Empresa->setKeyValue(empresa);
        lista->Combo_EmpresaCloseUp(lista->Combo_Empresa);
        lista->B_Pesquisa->click();
        EXPECT_TRUE(lista->Q_TituloPagar->locate(QStringLiteral("NUMERO_TITULO"), QStringLiteral("M1")));
        return lista;
    }

    // Types into a field as a user would, replacing its content. A failed ASSERT returns from this
    // helper only, so the calling test goes on.
    static void digita(QWidget* d, ui::DBEdit* e, const QString& texto)
    {
        ASSERT_TRUE(e && e->isVisible() && e->isEnabled() && !e->readOnly());
        // A refused focus change is accepted when the field already has the focus; otherwise the
        // second attempt must succeed.
        if (!ui::setActiveControl(d, e) && ui::activeControl(d) != e)
            ASSERT_TRUE(ui::setActiveControl(d, e));
        e->selectAll();
        test::UiDriver::type(texto, e);
        // Leaving the field completes the entry, as tabbing out does. Callers look at the effects
        // right afterwards, such as the bank tab that 237 brings up.
        ui::setActiveControl(d, nullptr);
    }

    // The detail of M1 on its "Modalidade Pagamento" tab; Passo runs there, then the detail closes unsaved.
    void naAba(TF_Titulo_Pagar& lista, test::ScriptedDialogs& dialogs, const std::function<void(TF_Titulo_Pagar_Detalhe*)>& Passo)
    {
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            d->PageControl1->setCurrentWidget(d->Modalidade->TabSheet4);
            Passo(d);
            d->close();
            return 0;
        });
    }

    // Gives one bank|modality|value|account type group per instruction, joined by semicolons in id
    // order, such as 237|01|600.00|2. concat_ws leaves out nulls, so a missing column shortens the
    // group. Without rows the aggregate is null, which the test compares as an empty string.
    QString modalidades()
    {
        return scalar(QStringLiteral("SELECT string_agg(concat_ws('|', codigo_banco_modalidade, modalidade_pagamento, valor,"
                                     " tipo_conta), ';' ORDER BY id_titulo_pagar_modalidade)"
                                     " FROM korva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = %1")
                          .arg(titulo));
    }

    double empresa = 0, base = 0;
    QString usuario, titulo;
};

// Adding, changing and deleting an instruction: the proposals, the stored row and the title's portfolio value.
TEST_F(ModalidadeTest, AnInstructionIsAddedChangedAndDeletedFromTheDetail)
{
    auto lista = abreLista();
    // Expectations are queued in the order the dialogs open: the detail, the form for adding, the
    // form for changing, the delete question. Nothing opens until the click on B_Altera near the
    // end.
    test::ScriptedDialogs dialogs;
    naAba(*lista, dialogs, [&](TF_Titulo_Pagar_Detalhe* d) {
        AbaModalidade& aba = *d->Modalidade;
        EXPECT_DOUBLE_EQ(lista->Q_TituloPagar->fieldByName(QStringLiteral("VALOR_CARTEIRA")).asFloat(), 1000);
        ASSERT_TRUE(aba.SpeedButton1->isVisible() && aba.SpeedButton1->isEnabled());
        aba.SpeedButton1->click();
        EXPECT_EQ(modalidades(), QStringLiteral("237|01|600.00|2"));
        // 600 of the 1000 now have an instruction, which leaves 400 in the portfolio. The table is
        // read while the detail is still open, so the modality form's own save must have written
        // it.
        EXPECT_EQ(scalar(QStringLiteral("SELECT valor_carteira FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                             .arg(titulo)),
                  QStringLiteral("400.00"));
        ASSERT_TRUE(aba.SpeedButton2->isEnabled());
        aba.SpeedButton2->click();
        // Still a single group: the change rewrites the row instead of adding a second one.
        EXPECT_EQ(modalidades(), QStringLiteral("237|03|700.00|2"));
        aba.SpeedButton3->click();
        EXPECT_EQ(modalidades(), QString());
        // Deleting the only instruction gives the full amount back.
        EXPECT_EQ(scalar(QStringLiteral("SELECT valor_carteira FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                             .arg(titulo)),
                  QStringLiteral("1000.00"));
    });
    dialogs.expectModal([&](QWidget* w) {
        auto* m = qobject_cast<TF_Titulo_Pagar_Detalhe_Modalidade*>(w);
        EXPECT_TRUE(m);
        if (!m)
            return 0;
        db::Query& q = *m->MainTable;
        EXPECT_EQ(q.state(), db::DatasetState::Insert);
        // The proposal is the title's whole amount, as no instruction has taken a part of it yet.
        EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("VALOR")).asFloat(), 1000);
        EXPECT_EQ(q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString(), QStringLiteral("01"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO_MODALIDADE")).asString(), QStringLiteral("Crédito Conta Corrente"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("TIPO_CONTA")).asString(), QStringLiteral("2"));
        // No paying bank yet: no tab.
        EXPECT_EQ(m->abaAtual(), nullptr);
        digita(m, m->DBEdit2, QStringLiteral("237"));
        QWidget* aba = m->abaAtual();
        if (!aba) {
            // FAIL and ASSERT return without a value, which a lambda returning int cannot do,
            // hence ADD_FAILURE with an explicit return.
            ADD_FAILURE() << "no bank tab";
            return 0;
        }
        // The tab depends on the bank and its layout; 237 was set to CNAB 240 in SetUp.
        EXPECT_EQ(aba->objectName(), QStringLiteral("TabBradescoCNAB240"));
        EXPECT_EQ(m->comboModalidade()->currentText(), QStringLiteral("Crédito em Conta Corrente"));
        // T1/T3 propose the supplier as payee.
        EXPECT_EQ(q.fieldByName(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).asString(), QStringLiteral("FRIGORÍFICO SERRA AZUL LTDA"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).asString(), QStringLiteral("11222333000181"));
        // The comma is the decimal separator, so this is stored as 600.00. The cast is unchecked
        // and relies on the value field of the current tab being a ui::DBEdit.
        digita(m, static_cast<ui::DBEdit*>(m->campoValor()), QStringLiteral("600,00"));
        m->B_Grava->click();
        // A successful save closes the form by itself, so the step does not close it.
        EXPECT_FALSE(m->isVisible());
        return 0;
    });
    dialogs.expectModal([&](QWidget* w) {
        auto* m = qobject_cast<TF_Titulo_Pagar_Detalhe_Modalidade*>(w);
        EXPECT_TRUE(m);
        if (!m)
            return 0;
        QComboBox* c = m->comboModalidade();
        if (!c || !c->isVisible() || !c->isEnabled()) {
            ADD_FAILURE() << "no modality combo";
            return 0;
        }
        c->setCurrentIndex(c->findText(QStringLiteral("DOC/TED")));
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is
        // sent by hand to let the form react.
        emit c->activated(c->currentIndex());
        EXPECT_EQ(m->MainTable->fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString(), QStringLiteral("03"));
        digita(m, static_cast<ui::DBEdit*>(m->campoValor()), QStringLiteral("700,00"));
        m->B_Grava->click();
        return 0;
    });
    // Answers the question raised by SpeedButton3.
    dialogs.expectMessage(QStringLiteral("Deseja excluir registro?"), ui::Yes);
    ASSERT_TRUE(lista->B_Altera->isEnabled());
    lista->B_Altera->click();
    dialogs.verify();
}

} // namespace modalidade_teste
