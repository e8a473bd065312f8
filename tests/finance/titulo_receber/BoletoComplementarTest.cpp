// Complementary and substitute boleto titles on the real database, reached
// from the receivable title's boleto tab: the proposed number, due date,
// bank and account, the new title and its conversion, the undo refused once
// its boleto is stored, also when another session stores it meanwhile.
#include "banking/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "core/Shell.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/titulo_receber/ListaReceber.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "support/ConfiguracaoTeste.h"
#include "support/FakeHttpServer.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBLookupComboBox.h"
#include "ui/Edit.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QThread>
#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <functional>
#include <memory>

using namespace korva;
using namespace Qt::StringLiterals;

namespace complementar_teste {

// Keys are kept as doubles but go into SQL as plain digits. Without 'f' and 0 decimals,
// QString::number keeps six significant digits, so 7601001 would come out as 7.601e+06.
QString n(double v) { return QString::number(v, 'f', 0); }

// Company E with separator "-", the withdrawal instruction, banks 1 and 2
// (both with an account "11111"; bank 2's default account "33333"), the
// species "CO" of bank 2 and the model "123/1" (due 30/11/2026, 500.00, a
// stored boleto and the withdrawal instruction) beside its customer's
// "123-2", on 16/12/2026.
class BoletoComplementarTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The counter lives for the whole process, so each test gets its own company and a block
        // of 1000 keys: the first has company 761 and base 7601000, the second 762 and 7602000.
        // Fixture rows sit just above base and titles made by the screens from base + 501, so the
        // two do not meet.
        static int k = 0;
        ++k;
        empresa = 760 + k;
        base = 7600000.0 + k * 1000;
        // The third argument false keeps the setting for the whole session rather than the current
        // transaction. Expectations such as the due date 16/12/2026 and the six days of late
        // charges depend on this fixed day, not on the clock.
        exec(u"SELECT set_config('korva.data_servidor', '2026-12-16 10:00:00', false)"_s);
        // The update that follows has no WHERE and would change nothing on an empty table, so a
        // row is made first.
        if (scalar(u"SELECT count(*) FROM korva.config_korva"_s) == "0"_L1)
            exec(u"INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"_s);
        exec(u"UPDATE korva.config_korva SET moeda_nacional = 1, conta_corrente_titulo_receber = 1, calculo_faturamento = 'METODO_A',"
             " plano_contas_unificado = 0;"
             "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING"_s);
        const QString e = n(empresa), b = n(base);
        // %1 is the company and %2 the base key. Parents are inserted before the rows that use
        // their keys. Bank, branch and account refer to each other in a circle, so the banks go in
        // without a default account and get it by UPDATE at the end: bank base + 1 takes account
        // base + 1, and bank base + 2 takes base + 3, although base + 2 is also its account.
        exec(QStringLiteral(
                 "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (%1, 'Empresa %1', 1);"
                 "INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), %1)"
                 " ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_fin.parametros (codigo_empresa, separador_sufixo_parcela) VALUES (%1, '-');"
                 "INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao,"
                 " tipo_complemento) VALUES (%2, 'Pedido de baixa', 'B', 'V');"
                 "INSERT INTO korva_ven.parametros (codigo_empresa, codigo_instrucao_cancelamento) VALUES (%1, %2)"
                 " ON CONFLICT (codigo_empresa) DO UPDATE SET codigo_instrucao_cancelamento = %2;"
                 "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)"
                 " VALUES (%2, 'B%1', 'Boleto');"
                 "INSERT INTO korva_ger.grupo_empenho (sequencial_grupo_empenho, descricao, tipo) VALUES (%2, 'Receitas', 'R');"
                 "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho, ativo,"
                 " tipo_empenho_financeiro) VALUES (%2, 'Vendas', %2, 1, 1);"
                 "INSERT INTO korva_ven.entidade (id_entidade, ativa) VALUES (%2 + 1, 1);"
                 "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, id_entidade, cgc)"
                 " VALUES (%2 + 1, 'Cliente Boleto', %2 + 1, '11222333000181');"
                 "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (%2 + 1, 'Banco Um'), (%2 + 2, 'Banco Dois');"
                 "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome)"
                 " VALUES (%2 + 1, %2 + 1, '0001', 'Centro'), (%2 + 2, %2 + 2, '0002', 'Sul');"
                 "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, nome,"
                 " codigo_empresa) VALUES (%2 + 1, %2 + 1, '11111', 'Um Cobrança', %1),"
                 " (%2 + 2, %2 + 2, '11111', 'Dois Cobrança', %1), (%2 + 3, %2 + 2, '33333', 'Dois Padrão', %1);"
                 "UPDATE korva_fin.banco SET sequencial_conta_corrente = codigo_banco WHERE codigo_banco = %2 + 1;"
                 "UPDATE korva_fin.banco SET sequencial_conta_corrente = %2 + 3 WHERE codigo_banco = %2 + 2;"
                 "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco) VALUES"
                 " (%2 + 1, 'Boleto Dois', 'CO', %2 + 2), (%2 + 2, 'Carteira', 'CA', NULL);")
                 .arg(e, b));
        // Only the first title is past due on the fixed day. The second exists to occupy the
        // number that would otherwise follow the model's.
        titulo(1, "123/1", "2026-11-30");
        titulo(2, "123-2", "2027-01-30");
        // The "%PDF" text survives arg() because only a percent sign followed by a digit is a
        // place marker. The model's key, base + 1, also serves as the key of its boleto and of its
        // instruction.
        exec(QStringLiteral("INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber,"
                            " nome_arquivo, boleto_impresso, data_criacao, origem, valor_boleto)"
                            " VALUES (%1, %1, 'boleto.pdf', '%PDF-1.4', '2026-12-01 10:00:00', 'M', 500);"
                            "INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,"
                            " codigo_instrucao_cobranca) VALUES (%1, %1, %2)")
                 .arg(n(base + 1), n(base)));
        exec(u"SELECT korva.pkg_korva__set_empresa(%1)"_s.arg(e));
    }

    void titulo(int i, const char* numero, const char* vencimento)
    {
        // i is the offset from base that becomes the title's key. Each title starts with nothing
        // received out of 500, at bank and account base + 1 and with species base + 2, which has
        // no bank of its own. The texts are pasted into the SQL unescaped, so they must not
        // contain a quote.
        exec(QStringLiteral("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa,"
                            " codigo_empresa_local, codigo_cliente, sequencial_especie_titulo, codigo_empenho, numero_titulo,"
                            " data_emissao, data_vencimento_original, data_vencimento, valor, valor_recebido, codigo_indice,"
                            " origem, id_especie_cobranca, codigo_banco, sequencial_conta_corrente)"
                            " VALUES (%1, %2, %2, %3 + 1, %3, %3, '%4', '2026-11-01', '%5', '%5', 500, 0, 1, 'D', %3 + 2,"
                            " %3 + 1, %3 + 1)")
                 .arg(n(base + i), n(empresa), n(base), QString::fromLatin1(numero), QString::fromLatin1(vencimento)));
    }

    void TearDown() override
    {
        // The form pointer is global and outlives a test, so it is cleared to keep the next test
        // from finding this one's form.
        F_Titulo_Receber_Novo = nullptr;
        DbTest::TearDown();
    }

    // The model's detail on its boleto tab, "Substituir" pressed, drive run
    // on the screen it opens.
    void substitui(test::ScriptedDialogs& d,
                   const std::function<void(TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar&)>& drive,
                   ui::SpeedButton* TF_Titulo_Receber_Novo_Detalhe::*botao =
                       &TF_Titulo_Receber_Novo_Detalhe::btnSubstituirBoleto)
    {
        // Everything below runs inside the last click: the list opens the detail, the detail opens
        // the boleto screen, and each dialog must be closed before the one under it can go on. The
        // handlers are therefore queued before the click that needs them.
        auto lista = test::abreListaReceber(empresa);
        for (QCheckBox* c : {lista->CheckBox1, lista->CheckBox2, lista->CheckBox3})
            c->setChecked(true);
        lista->B_Pesquisa->click();
        // The model has to be the current row, since the detail opens on whatever row the list
        // stands on. A failed ASSERT here leaves only this helper, not the test that called it.
        ASSERT_TRUE(lista->Q_Titulo_Receber->locate(u"CHAVE"_s, base + 1));
        // This handler returns an int, and ASSERT_TRUE expands to a plain return that would not
        // compile here. Hence the EXPECT followed by an explicit check for null.
        d.expectModal([&](QWidget* w) {
            auto* detalhe = qobject_cast<TF_Titulo_Receber_Novo_Detalhe*>(w);
            EXPECT_TRUE(detalhe);
            if (!detalhe)
                return 0;
            // A widget on a tab page that is not current counts as hidden, so the tab is selected
            // before the button's visibility is checked.
            detalhe->PageControl1->setCurrentWidget(detalhe->TabBoleto);
            // Queued inside the outer handler because the boleto screen appears only once the
            // detail is up. The drives in these tests end by closing the screen, which lets the
            // button's click return.
            d.expectModalDriven([&](QWidget* t) {
                auto* tela = qobject_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar*>(t);
                ASSERT_TRUE(tela);
                drive(*tela);
            });
            // The pointer to member picks the button on this detail: the substitute one by
            // default, the complementary one when the caller passes it.
            ui::SpeedButton* b = detalhe->*botao;
            EXPECT_TRUE(b->isVisible() && b->isEnabled());
            b->click();
            // Any edit still pending on the list's query is dropped before the detail closes.
            lista->Q_Titulo_Receber->cancel();
            detalhe->close();
            return 0;
        });
        lista->B_Altera->click();
    }

    // The key the next title will take, inside this company's range.
    QString proximaChave(int depois = 0)
    {
        // After setval the next nextval returns the value plus one, so with base 7601000 and
        // depois 0 the sequence is set to 7601500 and the next title gets 7601501. Call it right
        // before saving. A test that keeps several new titles must raise depois each time, or the
        // sequence would offer a key that is already in use.
        ownerExec(u"SELECT setval('korva_fin.sq_titulo_receber', %1)"_s.arg(n(base + 500 + depois)));
        return n(base + 501 + depois);
    }

    double empresa = 0, base = 0;
};

// "Substituir": the next free number, today for a past due date, the "CO"
// species locking its bank and proposing its default account, an account
// number of two banks resolved at the chosen one; the new title and its
// conversion; the undo refused while its boleto is stored, done after.
TEST_F(BoletoComplementarTest, TheSubstituteTitleIsMadeFromTheModelAndUndoneWhileItHasNoBoleto)
{
    const QString b = n(base);
    test::ScriptedDialogs d;
    // Declared outside the handler because the key is still needed for the checks after the screen
    // has closed.
    QString chave;
    substitui(d, [&](TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar& t) {
        EXPECT_EQ(t.windowTitle(), u"Título a Receber Detalhe - Boleto Substituto"_s);
        // The model is 123/1 and the company's separator is "-", so the first candidate is 123-2.
        // The customer already has it, which moves the proposal on to 123-3.
        EXPECT_EQ(t.edtTitulo->text(), u"123-3"_s) << "123-2 is taken";
        // The model fell due on 30/11/2026, before the fixed day, so today takes its place.
        EXPECT_EQ(t.edtDataVencimento->date(), QDate(2026, 12, 16));
        EXPECT_EQ(t.edtBanco->text(), n(base + 1));
        EXPECT_EQ(t.edtContaCorrente->text(), u"11111"_s);
        EXPECT_EQ(t.txtValor->text(), u"500,00"_s);
        EXPECT_FALSE(t.b_imprime->isEnabled());

        // Setting the text from code does not move the focus, so the exit handler that looks up
        // the species is called by hand. The same is done for the other fields.
        t.edtEspecieCobranca->setText(n(base + 1));
        t.edtEspecieCobrancaExit(t.edtEspecieCobranca);
        EXPECT_EQ(t.edtBanco->text(), n(base + 2));
        EXPECT_FALSE(t.edtBanco->isEnabled()) << "the species' bank is locked";
        EXPECT_EQ(t.edtContaCorrente->text(), u"33333"_s) << "the bank's default account";
        // The key is compared as an offset from base, so 3 is the account "33333" whatever range
        // this test was given.
        EXPECT_EQ(n(t.v_sequencial_conta_corrente - base), u"3"_s);
        // "11111" exists at both banks, as base + 1 and base + 2. The number alone is ambiguous,
        // and the locked bank base + 2 decides for the second.
        t.edtContaCorrente->setText(u"11111"_s);
        t.edtContaCorrenteExit(t.edtContaCorrente);
        EXPECT_EQ(n(t.v_sequencial_conta_corrente - base), u"2"_s) << "the account of the chosen bank";

        // The message quotes the new key, so the sequence is fixed and the dialog is queued before
        // the click that shows it.
        chave = proximaChave();
        d.expectMessage(u"Conversão realizada com sucesso! Gerado a Chave "_s + chave, ui::Ok, ui::MsgType::Information);
        ASSERT_TRUE(t.B_Gravar->isEnabled());
        t.B_Gravar->click();
        // The same button now undoes the conversion, so the later clicks on B_Gravar are undo
        // requests.
        EXPECT_EQ(t.B_Gravar->text(), u"&Desfazer"_s);
        EXPECT_TRUE(t.b_imprime->isEnabled() && t.b_detalhe->isEnabled());
        // Keys are read as offsets: bank 2, account 2, species 1, previous title 1 (the model).
        // The tail lists the conversion's items in order: "1>0B" takes the model out with no
        // destination, and "0>" plus the new key brings the new title in with no origin. concat_ws
        // skips nulls, so an empty column would shift the text and fail the comparison.
        EXPECT_EQ(scalar(QStringLiteral(
                      "SELECT concat_ws('|', numero_titulo, codigo_banco - %1, sequencial_conta_corrente - %1,"
                      " id_especie_cobranca - %1, to_char(data_vencimento, 'DD/MM/YYYY'), valor, sequencial_titulo_anterior - %1,"
                      " (SELECT string_agg(concat(coalesce(o.sequencial_titulo_origem - %1, 0), '>',"
                      "   coalesce(o.sequencial_titulo_destino, 0), o.origem), ',' ORDER BY o.id_item_conversao_receber)"
                      "    FROM korva_fin.item_conversao_receber o WHERE o.sequencial_conversao IN (SELECT x.sequencial_conversao"
                      "      FROM korva_fin.item_conversao_receber x WHERE x.sequencial_titulo_destino = t.sequencial_titulo_receber)))"
                      "  FROM korva_fin.titulo_receber t WHERE sequencial_titulo_receber = %2")
                      .arg(b, chave)),
                  u"123-3|2|2|1|16/12/2026|500.00|1|1>0B,0>%1B"_s.arg(chave));

        // Stored after the screen's generation: the undo is refused.
        exec(QStringLiteral("INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber,"
                            " nome_arquivo, boleto_impresso, data_criacao, origem, valor_boleto)"
                            " VALUES (%1, %1, 'novo.pdf', '%PDF-1.4', '2026-12-16 10:00:00', 'M', 500)")
                 .arg(chave));
        // The refusal comes only after the question is answered with Yes, so two dialogs are
        // expected, in this order.
        d.expectMessage(u"Deseja realmente desfazer a Conversão do Título?"_s, ui::Yes);
        d.expectMessage(u"Operação não permitida o boleto já foi impresso!"_s, ui::Ok, ui::MsgType::Error);
        t.B_Gravar->click();
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = %1"_s.arg(chave)),
                  u"1"_s);

        // With the stored boleto gone, the same undo on the same open screen goes through, which
        // shows that the check reads the table at each attempt.
        exec(u"DELETE FROM korva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = %1"_s.arg(chave));
        d.expectMessage(u"Deseja realmente desfazer a Conversão do Título?"_s, ui::Yes);
        d.expectMessage(u"Conversão desfeita com sucesso!"_s);
        t.B_Gravar->click();
        EXPECT_EQ(t.B_Gravar->text(), u"&Gravar"_s);
        EXPECT_FALSE(t.b_imprime->isEnabled());
        t.close();
    });
    d.verify();
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = %1"_s.arg(chave)),
              u"0"_s);
    // Looked up by the model as origin: the undo must also remove the item that took the model
    // out, not just the new title.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.item_conversao_receber WHERE sequencial_titulo_origem = %1"_s.arg(
                  n(base + 1))),
              u"0"_s);
}

// The proposed number by the model's number, the company's separator and
// the numbers its customer already has.
TEST_F(BoletoComplementarTest, TheNumberTakesTheNextFreeParcel)
{
    // Tracing the rows: 123/1 with "-" drops the model's own slash and gives 123-2; with 123-2 and
    // 123-3 taken it gives 123-4; 77-4 gives 77-5; and 900/2 in a company that uses "/" keeps the
    // slash and gives 900/3.
    struct Caso {
        const char* modelo;
        const char* separador;
        const char* outros; // numbers the customer has besides the model
        const char* proposta;
    } casos[] = {
        {"123/1", "-", "", "123-2"},
        {"123/1", "-", "123-2,123-3", "123-4"},
        {"77-4", "-", "", "77-5"},
        {"900/2", "/", "", "900/3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.proposta);
        // Resets what the previous case left. %4 is base + 1, so the DELETE removes keys base + 3
        // to base + 100, where the extra titles are put. The fixture's second title, base + 2,
        // stays but is renamed to "X", otherwise its 123-2 would count as taken in every case.
        exec(QStringLiteral("UPDATE korva_fin.parametros SET separador_sufixo_parcela = '%1' WHERE codigo_empresa = %2;"
                            "UPDATE korva_fin.titulo_receber SET numero_titulo = '%3' WHERE sequencial_titulo_receber = %4;"
                            "DELETE FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber > %4 + 1"
                            " AND sequencial_titulo_receber < %4 + 100;"
                            "UPDATE korva_fin.titulo_receber SET numero_titulo = 'X' WHERE sequencial_titulo_receber = %4 + 1")
                 .arg(QString::fromLatin1(c.separador), n(empresa), QString::fromLatin1(c.modelo), n(base + 1)));
        int i = 10;
        // Splitting an empty text gives one empty part, which would create a title without a
        // number; SkipEmptyParts leaves the loop with nothing to do. The temporary Latin-1 buffer
        // lives until the call to titulo ends.
        for (const QString& outro : QString::fromLatin1(c.outros).split(u',', Qt::SkipEmptyParts))
            titulo(i++, outro.toLatin1().constData(), "2027-01-30");
        test::ScriptedDialogs d;
        substitui(d, [&](TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar& t) {
            EXPECT_EQ(t.edtTitulo->text(), QString::fromLatin1(c.proposta));
            // Closed without saving, so no case leaves a title that could change the next
            // proposal.
            t.close();
        });
        d.verify();
    }
}

// A boleto stored by another session while the undo waits for the new
// title's lock is seen, and the title stays.
TEST_F(BoletoComplementarTest, TheUndoWaitsForAnotherSessionsBoletoAndRefuses)
{
    // Made by calling the database function directly, since this test needs no screen. The result
    // is the new title's key.
    const QString novo = scalar(
        u"SELECT korva_fin.pkg_titulo_receber__gera_titulo_complementar(%1, '123-9', %2, %2 + 1, %2 + 2, %2 + 2,"
        " '2026-12-20', 'S', 'VA')"_s.arg(n(base + 1), n(base)));
    ASSERT_FALSE(novo.isEmpty());
    // A second connection is needed because a session never waits for its own locks.
    test::ConnPtr outra = database().connect();
    test::runAsData(outra.get(), u"BEGIN"_s);
    // The row is left uncommitted: this session cannot see it yet, but its reference to the title
    // keeps a lock on that title until the COMMIT.
    test::runAsData(outra.get(),
                    QStringLiteral("INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto,"
                                   " sequencial_titulo_receber, nome_arquivo, boleto_impresso, data_criacao, origem, valor_boleto)"
                                   " VALUES (%1, %1, 'novo.pdf', '%PDF-1.4', '2026-12-16 10:00:00', 'M', 500)")
                        .arg(novo));
    // Sent without waiting for the answer. A blocking call would hang the test, since the COMMIT
    // that frees the undo is sent further down by this same thread. The argument is the model's
    // key, not the new title's.
    ASSERT_TRUE(PQsendQuery(conn(), QStringLiteral("SELECT korva_fin.pkg_titulo_receber__exclui_titulo_complementar(%1)")
                                        .arg(n(base + 1))
                                        .toUtf8()
                                        .constData()));
    // The undo waits on the title the other session's boleto refers to.
    QThread::msleep(300);
    // PQisBusy judges only by input already read, so anything that has arrived is taken in first.
    // Without this, an undo that had finished would still look busy and the check would prove
    // nothing.
    PQconsumeInput(conn());
    EXPECT_TRUE(PQisBusy(conn()));
    // The commit does two things at once: it releases the title and makes the boleto visible to
    // the undo that was waiting.
    test::runAsData(outra.get(), u"COMMIT"_s);
    QString erro;
    // Results must be read until null before the connection accepts another command, and each must
    // be cleared. Only the primary message is kept, so the comparison is free of severity and
    // context text.
    while (PGresult* r = PQgetResult(conn())) {
        if (PQresultStatus(r) == PGRES_FATAL_ERROR)
            erro = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY));
        PQclear(r);
    }
    EXPECT_EQ(erro, u"Operação não permitida o boleto já foi impresso!"_s);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = %1"_s.arg(novo)),
              u"1"_s);
}

// The accounting account of the new title must be active and for finance.
TEST_F(BoletoComplementarTest, TheAccountingAccountMustBeActiveAndForFinance)
{
    // The two new accounts each fail one condition: base + 1 is for finance but inactive, base + 2
    // is active but not for finance. The fixture's own account at base meets both.
    exec(u"INSERT INTO korva_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho, ativo,"
         " tipo_empenho_financeiro) VALUES (%1 + 1, 'Inativa', %1, 0, 1), (%1 + 2, 'Só contábil', %1, 1, 0)"_s.arg(n(base)));
    // conta is an offset from base, and a null aviso means the account is accepted. Offset 9 does
    // not exist and gets the same warning as an inactive account.
    struct Caso {
        int conta;
        const char* aviso;
    } casos[] = {{0, nullptr}, {1, "Empenho Desativado!!"}, {2, "Empenho não ativado para Financeiro!!"},
                 {9, "Empenho Desativado!!"}};
    test::ScriptedDialogs d;
    substitui(d, [&](TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar& t) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.conta);
            t.edtContaContabil->setText(n(base + c.conta));
            if (c.aviso) {
                d.expectMessage(QString::fromUtf8(c.aviso), ui::Ok, ui::MsgType::Warning);
                // The handler shows its warning and then throws to stop the caller. Called
                // directly like this, the exception reaches the test, so it is expected here.
                EXPECT_THROW(t.edtContaContabilExit(t.edtContaContabil), ui::SilentAbort);
            } else {
                t.edtContaContabilExit(t.edtContaContabil);
                EXPECT_EQ(t.lblContaContabil->text(), u"Vendas"_s);
            }
        }
        t.close();
    });
    d.verify();
}

// "Complementar" of a title received in part (100 of 500, late and without
// additions): the new title is worth its value updated to today (open 400,
// the 2% fine of 10 on what was open at the due date, and 0,10 a day on the
// 400 of 500 still open for the 6 days since that receipt) or, with
// "Aberto", what is open.
TEST_F(BoletoComplementarTest, TheComplementaryTitleIsWorthTheUpdatedOrTheOpenValue)
{
    // The daily charge shrinks with what is still open: 0.10 x 400 / 500 = 0.08 a day, times 6
    // days from 10/12 to 16/12 = 0.48. With 400 open and the fine of 10, that gives 410.48.
    exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET multa = 2, mora_diaria = 0.10 WHERE sequencial_titulo_receber = %1;"
                        "INSERT INTO korva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber,"
                        " valor_liquido, valor_bruto, data, usuario, data_criacao, acrescimo1, desconto1)"
                        " VALUES (%1, %1, 100, 100, '2026-12-10', 'TESTE', '2026-12-10', 0, 0)")
             .arg(n(base + 1)));
    // The cases build on each other. The first one's title stays in the database, so the second is
    // offered 123-4 instead of 123-3 and needs the next key. The model's open value is still 400
    // after the first complement.
    const struct {
        const char* opcao;
        const char* mostrado;
        const char* numero;
        const char* gravado;
        int chave;
    } casos[] = {
        {"Atualizado", "410,48", "123-3", "410.48", 0},
        {"Aberto", "400,00", "123-4", "400.00", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.opcao);
        test::ScriptedDialogs d;
        QString chave;
        substitui(
            d,
            [&](TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar& t) {
                EXPECT_EQ(t.windowTitle(), u"Título a Receber Detalhe - Boleto Complementar"_s);
                EXPECT_EQ(t.edtTitulo->text(), QString::fromLatin1(c.numero));
                // The option is found by its caption among the group's radio buttons. It stays
                // null when no caption matches, and the ASSERT then stops before the click.
                QRadioButton* opcao = nullptr;
                for (QRadioButton* r : t.cxRadioGroupValor->findChildren<QRadioButton*>())
                    if (r->text() == QString::fromLatin1(c.opcao))
                        opcao = r;
                ASSERT_TRUE(opcao && opcao->isVisible() && opcao->isEnabled());
                // click() also emits clicked, which setChecked() would not, so the screen reacts
                // as it does to a user.
                opcao->click();
                EXPECT_EQ(t.txtValor->text(), QString::fromLatin1(c.mostrado));
                chave = proximaChave(c.chave);
                d.expectMessage(u"Conversão realizada com sucesso! Gerado a Chave "_s + chave);
                t.B_Gravar->click();
                t.close();
            },
            &TF_Titulo_Receber_Novo_Detalhe::btnComplementar);
        d.verify();
        // Joining with || gives null as soon as one part is null, so a title without a note would
        // fail here. The note names the model by its own number, 123/1.
        EXPECT_EQ(scalar(u"SELECT numero_titulo || '|' || valor || '|' || observacao FROM korva_fin.titulo_receber"
                         " WHERE sequencial_titulo_receber = %1"_s.arg(chave)),
                  QString::fromLatin1(c.numero) + u'|' + QString::fromLatin1(c.gravado)
                      + u"|Boleto complementar do título 123/1"_s);
    }
}

// Shell calls kept instead of opening files.
class ShellAnotado : public Shell {
public:
    // The object installs itself as the shell for as long as it lives and leaves none behind on
    // destruction. Two must not overlap, as the first to go would also unhook the other.
    ShellAnotado() { Shell::setInstance(this); }
    ~ShellAnotado() override { Shell::setInstance(nullptr); }
    bool open(const QString& file) override
    {
        // Only the verb and the file suffix are kept, so a comparison does not depend on the path
        // or name of the file. Returning true tells the caller that it worked.
        chamadas << u"open "_s + QFileInfo(file).suffix();
        return true;
    }
    bool print(const QString& file) override
    {
        chamadas << u"print "_s + QFileInfo(file).suffix();
        return true;
    }
    QStringList chamadas;
};

// Printing the new title: without a stored boleto, the boleto dialog of one
// title once its account and species are approved; with one, the stored file.
TEST_F(BoletoComplementarTest, PrintingOpensTheBoletoDialogFirstAndTheStoredBoletoAfter)
{
    ShellAnotado shell;
    test::ScriptedDialogs d;
    substitui(d, [&](TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar& t) {
        const QString chave = proximaChave();
        d.expectMessage(u"Conversão realizada com sucesso! Gerado a Chave "_s + chave);
        t.B_Gravar->click();
        // The approval is for species base + 2 and account base + 1, the pair the new title
        // inherits from the model because nothing was changed on the screen.
        exec(u"INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado,"
             " versao_chave_boleto) VALUES (%1 + 2, %1 + 1, 1, 1)"_s.arg(n(base)));
        // Rejecting the dialog generates no boleto, so nothing may have reached the shell by the
        // next check.
        d.expectModal([](QWidget* w) {
            EXPECT_TRUE(qobject_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto*>(w));
            return int(QDialog::Rejected);
        });
        ASSERT_TRUE(t.b_imprime->isEnabled());
        t.b_imprime->click();
        EXPECT_TRUE(shell.chamadas.isEmpty());
        exec(QStringLiteral("INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber,"
                            " nome_arquivo, boleto_impresso, data_criacao, origem, valor_boleto)"
                            " VALUES (%1, %1, 'novo.pdf', '%PDF-1.4', '2026-12-16 10:00:00', 'M', 500)")
                 .arg(chave));
        // The same button on the same screen now finds the stored row and opens it, with no dialog
        // queued. The comparison also proves that it was opened exactly once.
        t.b_imprime->click();
        EXPECT_EQ(shell.chamadas, QStringList{u"open pdf"_s});
        t.close();
    });
    d.verify();
}

// The boleto web service: one reply per route; a request without the
// installation's token is refused as the service refuses it.
class ServicoBoletos : public test::FakeHttpServer {
public:
    static constexpr const char* Token = "0123456789abcdef0123456789abcdef";
    ServicoBoletos()
    {
        // Builds one handler per route from a fixed body and content type. The request is recorded
        // before the token is checked, so a refused call also shows up in the list of requests.
        // Only the pointers are captured, so the bodies must be string literals.
        const auto rota = [this](const char* corpo, const char* tipo) {
            return [this, corpo, tipo](const httplib::Request& req, httplib::Response& res) {
                record(req);
                if (req.get_header_value("token-sh") != Token) {
                    res.status = 401;
                    res.set_content(R"({"_status":"erro","_mensagem":"Token inválido"})", "application/json");
                    return;
                }
                res.set_content(corpo, tipo);
            };
        };
        // The replies lead from one to the next: the batch returns the id PB-77, the query reports
        // it as registered, the print request returns protocol L77, and the last route accepts any
        // protocol at the end of its path and answers with the PDF.
        server().Post("/api/v1/boletos/lote",
                      rota(R"({"_status":"sucesso","_dados":{"_sucesso":[{"idintegracao":"PB-77"}],"_falha":[]}})",
                           "application/json"));
        server().Get("/api/v1/boletos",
                     rota(R"({"_dados":[{"idintegracao":"PB-77","situacao":"REGISTRADO"}]})", "application/json"));
        server().Post("/api/v1/boletos/impressao/lote",
                      rota(R"({"_dados":{"protocolo":"L77"}})", "application/json"));
        server().Get(R"(/api/v1/boletos/impressao/lote/(.+))", rota("%PDF-lote", "application/pdf"));
        // The server starts only after its routes are in place.
        start();
    }
};

// A stored boleto by the account's remittance: "PM" and "PA" register it at
// the web service and print its lot, none opens the stored file.
TEST_F(BoletoComplementarTest, AStoredBoletoPrintsByItsAccountsRoute)
{
    // Compared as an ordered list, so the calls must come in this sequence with none missing or
    // repeated. The L77 at the end shows that the protocol from the third reply was used.
    const QStringList rotasServico = {u"POST /api/v1/boletos/lote"_s, u"GET /api/v1/boletos"_s,
                                  u"POST /api/v1/boletos/impressao/lote"_s,
                                  u"GET /api/v1/boletos/impressao/lote/L77"_s};
    // A null remessa stands for an account without a remittance type. Titles saved by earlier
    // cases remain, so the number and the key offset go up by one each time.
    const struct {
        const char* remessa;
        const char* numero;
        int chave;
        const char* chamada;
        QStringList rotas;
        const char* integracao;
    } casos[] = {
        {"PM", "123-3", 0, "print pdf", rotasServico, "PB-77|PM"},
        {"PA", "123-4", 1, "print pdf", rotasServico, "PB-77|PA"},
        {nullptr, "123-5", 2, "open pdf", {}, "-|-"},
    };
    for (const auto& c : casos) {
        // The quotes are added here and not in the SQL, so that the missing value goes in as a
        // bare NULL and not as the text 'NULL'.
        const QString remessa = c.remessa ? u'\'' + QString::fromLatin1(c.remessa) + u'\'' : u"NULL"_s;
        SCOPED_TRACE(remessa.toStdString());
        // Shell and server are new in each case, so the recorded calls and requests start empty.
        ShellAnotado shell;
        ServicoBoletos servico;
        // Both addresses point to the fake server, so it must be running before this text is
        // built. The 1 ms waits keep the polling short, and the token is the one the server
        // checks.
        test::ConfiguracaoTeste config("[plugboleto]\nurl_base=" + servico.baseUrl().toUtf8() + "\nurl_download="
                                       + servico.baseUrl().toUtf8() + "\ncnpj_software_house=11222333000181\n"
                                       + "token_software_house=" + ServicoBoletos::Token
                                       + "\nespera_pdf_ms=1\nespera_lote_ms=1\ntempo_limite_ms=1500\n");
        // base + 3 is the default account of bank base + 2, which the species entered below brings
        // in. The model's own account is left alone.
        exec(u"UPDATE korva_fin.conta_corrente SET tipo_remessa = %2 WHERE sequencial_conta_corrente = %1 + 3"_s.arg(
            n(base), remessa));
        test::ScriptedDialogs d;
        QString chave;
        substitui(d, [&](TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar& t) {
            EXPECT_EQ(t.edtTitulo->text(), QString::fromLatin1(c.numero));
            t.edtEspecieCobranca->setText(n(base + 1));
            t.edtEspecieCobrancaExit(t.edtEspecieCobranca);
            EXPECT_EQ(t.edtContaCorrente->text(), u"33333"_s);
            chave = proximaChave(c.chave);
            d.expectMessage(u"Conversão realizada com sucesso! Gerado a Chave "_s + chave);
            t.B_Gravar->click();
            // Stored before printing, so every case starts from a title that already has its
            // boleto and only the remittance type decides the route.
            exec(QStringLiteral("INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto,"
                                " sequencial_titulo_receber, nome_arquivo, boleto_impresso, data_criacao, origem, valor_boleto)"
                                " VALUES (%1, %1, 'novo.pdf', '%PDF-1.4', '2026-12-16 10:00:00', 'M', 500)")
                     .arg(chave));
            ASSERT_TRUE(t.b_imprime->isEnabled());
            t.b_imprime->click();
            t.close();
        });
        d.verify();
        EXPECT_EQ(shell.chamadas, QStringList{QString::fromLatin1(c.chamada)});
        QStringList rotas;
        for (const auto& r : servico.requests())
            rotas << r.method + u' ' + r.path;
        EXPECT_EQ(rotas, c.rotas);
        // The last case expects no requests, so there is no first one to look at. In the others
        // the first request is the registration, and its body must carry the new title's number.
        if (!c.rotas.isEmpty()) {
            EXPECT_TRUE(servico.requests().first().body.contains(c.numero)) << servico.requests().first().body.toStdString();
        }
        // The coalesce turns nulls into dashes, as || would otherwise make the whole result null.
        // "-|-" therefore means that the title was never marked as registered.
        EXPECT_EQ(scalar(u"SELECT coalesce(id_integracao_plugboleto, '-') || '|' || coalesce(tipo_remessa, '-')"
                         " FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = %1"_s.arg(chave)),
                  QString::fromLatin1(c.integracao));
    }
}

} // namespace complementar_teste
