// The transport page of the closing screen: toll vouchers and the freight
// payment with its components and installments, each checked and written
// through its dialog.
#include "DetalheRomaneioFixture.h"

#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_RomaneioValePedagio.h"

#include <QTabWidget>

using namespace korva;
using namespace korva::test;

namespace {

// The helpers write carrier, payment, component and installment rows straight to the tables, so a
// test can start from data the dialogs would refuse. comTransporte comes first in each test,
// because pagamento uses the responsible entity it stores.
class DetalheRomaneioPagamentoTest : public DetalheRomaneioFixture {
protected:
    // A load list whose carrier issues the manifest (the transport page shows).
    CenarioFechamento comTransporte(double empresa)
    {
        // One entity id serves twice: as the carrier's entity and, through responsavel, as the
        // party responsible for the payment.
        const double entidade = dados->novoId();
        insereLinha(session(), QStringLiteral("korva_ven.entidade"),
                    {{"id_entidade", entidade}, {"ativa", 1}, {"fantasia", "Frete Bom"}});
        responsavel = entidade;
        const double t = dados->transportadora({{"id_entidade", entidade}, {"mdfe_gerar", 1}, {"gera_mdfe_automatico", 1}});
        // Both the seeded payments and the account cases use bank 341. ON CONFLICT DO NOTHING lets
        // several tests ask for the row without failing on a bank that already exists.
        exec(QStringLiteral("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (341, 'Banco Itaú') ON CONFLICT DO NOTHING"));
        return monta(empresa, {}, {{"sequencial_transportadora", t}});
    }

    // Reads the stored payments back as text, in id order, joined by semicolons. concat_ws leaves
    // out null columns, so a payment without bank and branch shrinks to
    // "11222333000181/pix/1000.00"; an empty string stored instead of null would show as an extra
    // slash.
    QString pagamentos(double romaneio)
    {
        return scalar(QStringLiteral("SELECT string_agg(concat_ws('/', codigo_banco, agencia, cnpj_epef, chave_pix, "
                                     "valor_contrato), ';' ORDER BY id_romaneio_pagamento_frete) FROM "
                                     "korva_fis.romaneio_pagamento_frete WHERE sequencial_romaneio = %1")
                          .arg(romaneio, 0, 'f', 0));
    }

    // Inserts a payment with none of the dialog's checks and answers its id. The contract value
    // also fills the freight total. With tipo 1 the payment is on term and the installment checks
    // apply to it; tipo 0 needs no installments.
    double pagamento(double romaneio, double contrato, double tipo = 0, double adiantamento = 0)
    {
        const double id = dados->novoId();
        insereLinha(session(), QStringLiteral("korva_fis.romaneio_pagamento_frete"),
                    {{"id_romaneio_pagamento_frete", id}, {"sequencial_romaneio", romaneio},
                     {"id_responsavel_pagamento", responsavel}, {"tipo_pagamento", tipo}, {"valor_total_frete", contrato},
                     {"codigo_banco", 341}, {"agencia", "1234"}, {"valor_contrato", contrato},
                     {"valor_adiantamento", adiantamento}});
        return id;
    }
    // Adds one component to the payment. Calling it again for the same payment raises the sum that
    // is compared with the contract.
    void componente(double pagamento, double valor)
    {
        insereLinha(session(), QStringLiteral("korva_fis.rom_componentes_pag_frete"),
                    {{"id_rom_componentes_pag_frete", dados->novoId()}, {"id_romaneio_pagamento_frete", pagamento},
                     {"tipo_componente", "04"}, {"valor_componente", valor}});
    }
    // Answers the installment's id, which VencimentoValido needs to tell the row being edited from
    // the others.
    double parcela(double pagamento, const QDate& vencimento, double valor)
    {
        const double id = dados->novoId();
        insereLinha(session(), QStringLiteral("korva_fis.romaneio_pagamento_prazo"),
                    {{"id_romaneio_pagamento_prazo", id}, {"id_romaneio_pagamento_frete", pagamento},
                     {"data_vencimento", QDateTime(vencimento, QTime())}, {"valor_parcela", valor}});
        return id;
    }
    // Counts components, installments and the payment row itself, in that order: "1/1/1" is a
    // payment left whole and "0/0/0" one wholly gone. The single arg call fills all three %1
    // marks, and format 'f' with no decimals keeps a large id out of exponent notation.
    QString detalhes(double pagamento)
    {
        return scalar(QStringLiteral("SELECT concat_ws('/', (SELECT count(*) FROM korva_fis.rom_componentes_pag_frete WHERE "
                                     "id_romaneio_pagamento_frete = %1), (SELECT count(*) FROM "
                                     "korva_fis.romaneio_pagamento_prazo WHERE id_romaneio_pagamento_frete = %1), "
                                     "(SELECT count(*) FROM korva_fis.romaneio_pagamento_frete WHERE "
                                     "id_romaneio_pagamento_frete = %1))")
                          .arg(pagamento, 0, 'f', 0));
    }

    // Zero until comTransporte has run; pagamento inserts whatever it holds at that moment.
    double responsavel = 0;
};

// Each case opens a new payment dialog, fills the row and presses B_Grava once. Nine cases must be
// refused with their own message and leave no row; the last two must be written even though the
// dialog then complains about the missing components.
TEST_F(DetalheRomaneioPagamentoTest, PaymentAccountChecksRefuseInOrderAndAPassingRowIsWrittenAtOnce)
{
    CenarioFechamento c = comTransporte(501);
    // A case lists just the fields that differ from base.
    struct Caso {
        const char* caso;
        Campos campos;
        QString mensagem; // empty: written
    };
    // A row that passes the checks on responsible, type and contract, so a case fails for its own
    // reason. The responsible of 0 is a placeholder, replaced by the real id when the fields are
    // set.
    const Campos base = {{"ID_RESPONSAVEL_PAGAMENTO", 0}, {"TIPO_PAGAMENTO", 0}, {"VALOR_TOTAL_FRETE", 1000},
                         {"VALOR_CONTRATO", 1000}};
    // The valid CNPJ ends in 81; the wrong one ends in 82, so its check digits fail while its
    // length is right. The contract of 0 comes with bank and branch filled, otherwise an account
    // message would come up before the one on the contract.
    const Caso casos[] = {
        {"no responsible", {{"ID_RESPONSAVEL_PAGAMENTO", QVariant()}},
         QStringLiteral("É necessário informar o Responsável Pagamento. Por favor, verifique!")},
        {"no type", {{"TIPO_PAGAMENTO", QVariant()}}, QStringLiteral("É necessário informar o Tipo do Pagamento. Por favor, verifique!")},
        {"PIX alone still needs the institution", {{"CHAVE_PIX", "pix@frete.com"}},
         QStringLiteral("É necessário informar o CNPJ da IPEF. Por favor, verifique!")},
        {"account and institution", {{"CODIGO_BANCO", 341}, {"AGENCIA", "1234"}, {"CNPJ_EPEF", "11222333000181"}},
         QStringLiteral("Atenção! O Campo \"CNPJ da IPEF\" só deverá ser informado quando os campo \"Banco\" e \"Agencia\" "
                        "não forem informados. ")},
        {"branch without bank", {{"AGENCIA", "1234"}}, QStringLiteral("É obrigatório informar o Código do Banco. Por favor, verifique!")},
        {"bank without branch", {{"CODIGO_BANCO", 341}}, QStringLiteral("É obrigatório informar a Agência. Por favor, verifique!")},
        {"institution without PIX", {{"CNPJ_EPEF", "11222333000181"}},
         QStringLiteral("Atenção! Quando o campo \"CNPJ da IPEF\" for informado é necessário informar o campo \"Chave PIX\".")},
        {"institution's CNPJ wrong", {{"CNPJ_EPEF", "11222333000182"}, {"CHAVE_PIX", "pix"}},
         QStringLiteral("CNPJ Inválido. Por favor, verifique!")},
        {"contract 0", {{"CODIGO_BANCO", 341}, {"AGENCIA", "1234"}, {"VALOR_CONTRATO", 0}},
         QStringLiteral("É necessário que o Valor Contrato seja Maior que Zero. Por favor, verifique!")},
        {"bank, branch and PIX pass", {{"CODIGO_BANCO", 341}, {"AGENCIA", "1234"}, {"CHAVE_PIX", "pix@frete.com"}}, {}},
        {"institution and PIX pass", {{"CNPJ_EPEF", "11222333000181"}, {"CHAVE_PIX", "pix"}}, {}},
    };
    // Its size is the number of payments that should exist so far: 0 through the nine refusals,
    // then 1 and 2.
    QStringList gravados;
    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        // The payment buttons sit on this tab, so the test stops here if the carrier set up by
        // comTransporte did not make it visible.
        ASSERT_TRUE(t.PageControl1->isTabVisible(t.PageControl1->indexOf(t.tbsTransporte)));
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.caso);
            // The expectation has to be registered before the click that opens the dialog, since
            // that click does not return until the modal has ended.
            dialogs.expectModal([&](QWidget* w) {
                auto* f = qobject_cast<TF_Faturamento_Detalhe_RomaneioPagamentoFrete*>(w);
                db::Query& q = *t.Q_PagamentoFrete;
                // Later entries win because the fields are set in list order: first base, then the
                // real responsible, then the case. That is how "no responsible" can blank an id
                // set just before it.
                for (const auto& [campo, valor] : base + Campos{{"ID_RESPONSAVEL_PAGAMENTO", responsavel}} + k.campos)
                    q.fieldByName(campo).setValue(valor);
                // A written payment still needs its components before the dialog closes.
                dialogs.expectMessage(k.mensagem.isEmpty()
                                          ? QStringLiteral("O Valor Total dos Componentes deve ser igual ao Valor do "
                                                           "Contrato. Por favor, verifique!")
                                          : k.mensagem,
                                      ui::Ok, ui::MsgType::Warning);
                // clica answers the text of an error that escaped the handler. An empty string
                // here means the refusal came as a message and not as an exception.
                EXPECT_EQ(clica(f->B_Grava), QString());
                return int(ui::Ok);
            });
            EXPECT_EQ(clica(t.B_AddPagFrete), QString());
            // Verifying inside the loop ties a message that never appeared to the case named by
            // the trace.
            dialogs.verify();
            if (k.mensagem.isEmpty())
                gravados << QStringLiteral("x");
            // Checked after refusals too: a row begun by B_AddPagFrete and then refused must not
            // stay in the dataset.
            EXPECT_EQ(t.Q_PagamentoFrete->recordCount(), gravados.size());
        }
    });
    dialogs.verify();
    // Reads the table and not the dataset, which shows that both passing payments reached the
    // database although their dialogs ended with a warning about components.
    EXPECT_EQ(pagamentos(c.romaneio), QStringLiteral("341/1234/pix@frete.com/1000.00;11222333000181/pix/1000.00"));
}

// Calls the checks directly on a dialog that is never shown. They take the amounts and the payment
// id as arguments and find the stored components and installments by that id.
TEST_F(DetalheRomaneioPagamentoTest, ClosingChecksCompareCentsExactlyAndTermInstallments)
{
    CenarioFechamento c = comTransporte(502);
    struct Caso {
        const char* caso;
        double contrato, componentes;
        bool confere;
    };
    // 9487.75 - 9487.74 is 0.0100000000002 in binary floating point.
    const Caso casos[] = {{"one cent below", 9487.75, 9487.74, true},
                          {"two cents below", 9487.75, 9487.73, false},
                          {"1000 against 999.99", 1000, 999.99, true},
                          {"1000 against 999.98", 1000, 999.98, false},
                          {"one cent above", 1000, 1000.01, true}};
    // No closing screen is opened in this test, so the checks must work without a current row in
    // its datasets.
    TF_Faturamento_Detalhe_RomaneioPagamentoFrete f;
    // A difference of one cent passes in either direction and two cents do not. Comparing the raw
    // difference with 0.01 would split equal cases: 1000 - 999.99 comes out slightly below 0.01,
    // while 9487.75 - 9487.74 comes out slightly above.
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        // A new payment per case keeps the components of earlier cases out of the sum.
        const double p = pagamento(c.romaneio, k.contrato);
        componente(p, k.componentes);
        EXPECT_EQ(f.ComponentesConferem(k.contrato, p), k.confere);
    }
    // Term: 200 of advance and 300 + 500 in installments make 1000.
    const double prazo = pagamento(c.romaneio, 1000, 1, 200);
    // Type 1 without a stored installment fails, while type 0 passes on the same payment because
    // it needs none.
    EXPECT_FALSE(f.PossuiParcelas(1, prazo));
    EXPECT_TRUE(f.PossuiParcelas(0, prazo));
    const double primeira = parcela(prazo, QDate(2026, 4, 10), 300);
    EXPECT_TRUE(f.PossuiParcelas(1, prazo));
    // The advance counts towards the contract: 200 + 300 is 500, short of 1000.
    EXPECT_FALSE(f.ParcelasConferem(200, 1000, 1, prazo));
    parcela(prazo, QDate(2026, 5, 10), 500);
    // Now 200 + 300 + 500 makes 1000.
    EXPECT_TRUE(f.ParcelasConferem(200, 1000, 1, prazo));
    // An advance of 100 leaves 900 against 1000, which fails on term; the next line passes the
    // same amounts because type 0 skips the sum.
    EXPECT_FALSE(f.ParcelasConferem(100, 1000, 1, prazo));
    EXPECT_TRUE(f.ParcelasConferem(100, 1000, 0, prazo));
    // A due date equal to the latest other one passes; one day earlier not.
    EXPECT_TRUE(f.VencimentoValido(QDateTime(QDate(2026, 5, 10), QTime()), 0, prazo));
    // Id 0 stands for an installment not yet stored, so both stored rows count as others and the
    // latest date is 10 May.
    EXPECT_FALSE(f.VencimentoValido(QDateTime(QDate(2026, 5, 9), QTime()), 0, prazo));
    // The first installment moved to its own day is still before the second.
    EXPECT_FALSE(f.VencimentoValido(QDateTime(QDate(2026, 4, 10), QTime()), primeira, prazo));
}

// The dialog is closed twice: with components of 900 against a contract of 1000 it must stay open,
// and after another 100 it must close.
TEST_F(DetalheRomaneioPagamentoTest, DialogRefusesToCloseWhileComponentsDoNotMakeTheContract)
{
    CenarioFechamento c = comTransporte(503);
    // Seeded before the screen opens, so that B_ModPagFrete has a payment to edit.
    const double p = pagamento(c.romaneio, 1000);
    componente(p, 900);
    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        dialogs.expectModal([&](QWidget* w) {
            auto* f = qobject_cast<TF_Faturamento_Detalhe_RomaneioPagamentoFrete*>(w);
            dialogs.expectMessage(QStringLiteral("O Valor Total dos Componentes deve ser igual ao Valor do Contrato. Por "
                                                 "favor, verifique!"),
                                  ui::Ok, ui::MsgType::Warning);
            // close() runs the dialog's check before it returns, so visibility can be tested on
            // the next line.
            f->close();
            EXPECT_TRUE(f->isVisible());
            // The missing 100 goes straight to the table, unknown to the dialog. The second close
            // passes only if the sum is read again from the database: 900 + 100 = 1000.
            componente(p, 100);
            f->close();
            EXPECT_FALSE(f->isVisible());
            return int(ui::Cancel);
        });
        EXPECT_EQ(clica(t.B_ModPagFrete), QString());
    });
    dialogs.verify();
}

// A trigger makes the database refuse one payment while the other can go. It returns OLD for the
// rest because in PostgreSQL a BEFORE DELETE row trigger that returns null silently skips the row.
// Since the trigger guards the payment table alone, the details survive only if all three
// deletions stand or fall together.
TEST_F(DetalheRomaneioPagamentoTest, DeletingAPaymentTakesItsComponentsAndInstallmentsOrNothing)
{
    CenarioFechamento c = comTransporte(504);
    // The payment of 666 cannot be deleted: its components and installments stay.
    ownerExec(QStringLiteral(R"sql(CREATE FUNCTION korva_fis.recusa_666() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF OLD.valor_contrato = 666 THEN RAISE EXCEPTION 'pagamento protegido'; END IF;
  RETURN OLD;
END $$;
CREATE TRIGGER recusa_666 BEFORE DELETE ON korva_fis.romaneio_pagamento_frete
  FOR EACH ROW EXECUTE FUNCTION korva_fis.recusa_666())sql"));
    // The contract value of 666 is what the trigger looks for; its component and installment are
    // complete, so the refusal comes from the trigger.
    const double protegido = pagamento(c.romaneio, 666, 1);
    componente(protegido, 666);
    parcela(protegido, QDate(2026, 4, 10), 666);
    const double livre = pagamento(c.romaneio, 1000, 1);
    componente(livre, 1000);
    parcela(livre, QDate(2026, 4, 10), 1000);
    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        // The refused payment goes first, so the second pass also shows that the screen can still
        // delete after a failed attempt.
        for (double p : {protegido, livre}) {
            // The delete button acts on the current row. Should locate fail, the assertion leaves
            // the lambda before anything is deleted.
            ASSERT_TRUE(t.Q_PagamentoFrete->locate(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE"), p));
            dialogs.expectMessage(QStringLiteral("Deseja excluir registro?"), ui::Yes);
            const QString erro = clica(t.B_ExcluiPagFrete);
            // Compares two booleans: the trigger's text must appear for the protected payment and
            // must be absent for the other. The received error is printed on a mismatch.
            EXPECT_EQ(erro.contains(QStringLiteral("pagamento protegido")), p == protegido) << erro.toStdString();
        }
    });
    dialogs.verify();
    // Nothing was lost with the refused payment, neither its component nor its installment.
    EXPECT_EQ(detalhes(protegido), QStringLiteral("1/1/1"));
    EXPECT_EQ(detalhes(livre), QStringLiteral("0/0/0"));
}

// The same three fields are filled in both passes; VALOR is the one left out of the first.
TEST_F(DetalheRomaneioPagamentoTest, TollVoucherNeedsItsFourFieldsAndIsWrittenAtOnce)
{
    CenarioFechamento c = comTransporte(505);
    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        // The incomplete pass runs first, so a row it left behind would show up in the final
        // query.
        for (bool completo : {false, true}) {
            SCOPED_TRACE(completo);
            dialogs.expectModal([&](QWidget* w) {
                auto* f = qobject_cast<TF_Faturamento_Detalhe_RomaneioValePedagio*>(w);
                db::Query& q = *t.Q_CteValePedagio;
                q.fieldByName(QStringLiteral("FORNECEDOR_CNPJ")).setValue(QStringLiteral("11222333000181"));
                q.fieldByName(QStringLiteral("NUM_COMPROVANTE")).setValue(QStringLiteral("778"));
                q.fieldByName(QStringLiteral("RESPONSAVEL_CNPJ")).setValue(QStringLiteral("11222333000181"));
                // The warning is expected just in the incomplete pass; in the complete one a
                // message would be unexpected.
                if (completo)
                    q.fieldByName(QStringLiteral("VALOR")).setValue(42.5);
                else
                    dialogs.expectMessage(QStringLiteral("Todos os campos são de preenchimento obrigatório"), ui::Ok,
                                          ui::MsgType::Warning);
                EXPECT_EQ(clica(f->B_Grava), QString());
                return int(ui::Ok);
            });
            EXPECT_EQ(clica(t.btnInserirValePedagio), QString());
            dialogs.verify();
        }
    });
    dialogs.verify();
    // One voucher must remain. A leftover from the refused pass would have a null value, which
    // concat_ws skips, and would add a bare "778" to the text.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat_ws('/', num_comprovante, valor), ';') FROM "
                                    "korva_fis.romaneio_vale_pedagio WHERE sequencial_romaneio = %1")
                         .arg(c.romaneio, 0, 'f', 0)),
              QStringLiteral("778/42.50"));
}

} // namespace
