// The header's tie to an expense contract's open parcel and to a purchase
// closing of the supplier's entity: what the searches offer, what leaving
// each field fills, clears or refuses, and what the save stores.
#include "inbound/Detalhe.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal5.h"
#include "inbound/detail/contrato/U_Nota_Entrada_Contrato.h"
#include "support/UiDriver.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/SpeedButton.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>

namespace korva::detalhe_entrada {
namespace {

// The fixture seeds contracts, parcels and closings once, then drives the invoice detail screen on
// top of them. A test writes an invoice with nota(), opens it through alteraLocalizada and works
// the screen inside the lambda. A search or message is scripted before the press or exit that
// raises it, because that call runs the modal. ligacao() then reads the result from the dataset,
// and a scalar query from the table once the invoice is saved. The seeded rows are shared by the
// tests, so a case that needs a changed one should add its own.
class ContratoNotaEntradaTest : public DetalheTest {
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        if (!s_contratos) {
            // Closing 13411 meets the conditions, and 13412 to 13419, 13416 apart, each fail one:
            // 13412 is held by invoice 13419, 13413 is of the title-making species, 13414 has a
            // title, 13415 is dated 30/11 against a start of 01/12 10:00, 13417 has origin 'H'
            // without a history, 13418 is 'FG' and 13419 belongs to entity 3004. Keep one defect
            // per row, or a case no longer shows which condition refused it.
            exec(QStringLiteral(
                "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
                " imprime_nota, contrato_despesa, valida_comissao_compra, valida_fechamento_frete_compra,"
                " id_modelo_documento_efd) VALUES (13411, 'Aluguel', 0, 0, 1, 0, 0, 1),"
                " (13412, 'Comissão de compra', 0, 0, 0, 1, 0, 1), (13413, 'Frete de compra', 0, 0, 0, 0, 1, 1);"
                "INSERT INTO korva_fin.tipo_contrato (id_tipo_contrato, descricao) VALUES (13411, 'Locação');"
                "INSERT INTO korva_fin.contrato (id_contrato, id_tipo_contrato, codigo_empresa, codigo_fornecedor,"
                " descricao) VALUES (13411, 13411, 301, 3001, ' aluguel do galpão '), (13412, 13411, 301, 3001,"
                " 'Manutenção'), (13413, 13411, 301, 3005, 'Outro fornecedor');"
                "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor,"
                " id_contrato, numero_titulo, data_vencimento, valor, data_baixa) VALUES"
                " (13411, 301, 3001, 13411, 'ALG-1', DATE '2026-12-10', 1000, DATE '2026-12-11'),"
                " (13412, 301, 3001, 13411, 'ALG-2', DATE '2027-01-10', 1100, NULL),"
                " (13413, 301, 3001, 13411, 'ALG-3', DATE '2027-02-10', 1200, NULL),"
                " (13414, 301, 3001, 13412, 'MAN-1', DATE '2027-01-05', 300, NULL),"
                " (13415, 301, 3005, 13413, 'OUT-1', DATE '2027-01-05', 300, NULL);"
                "UPDATE korva.config_korva SET ini_fechamento_comissao_compra = TIMESTAMP '2026-12-01 10:00';"
                "INSERT INTO korva_fin.especie_comissao (id_especie_comissao, nome, gerar_titulo) VALUES"
                " (13411, 'Fechamento', 0), (13412, 'Gera título', 1);"
                "INSERT INTO korva_ven.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade,"
                " sequencial_especie_comissao, sequencial_titulo_pagar, tipo, data_criacao, origem,"
                " id_historico_comissao_entidade, valor) VALUES"
                " (13411, 3001, 13411, NULL, 'CG', TIMESTAMP '2026-12-05 08:00', 'E', NULL, 500),"
                " (13412, 3001, 13411, NULL, 'CG', TIMESTAMP '2026-12-05 08:00', 'E', NULL, 510),"
                " (13413, 3001, 13412, NULL, 'CG', TIMESTAMP '2026-12-05 08:00', 'E', NULL, 520),"
                " (13414, 3001, 13411, 13411, 'CG', TIMESTAMP '2026-12-05 08:00', 'E', NULL, 530),"
                " (13415, 3001, 13411, NULL, 'CG', TIMESTAMP '2026-11-30 08:00', 'E', NULL, 540),"
                " (13416, 3001, 13411, NULL, 'CG', TIMESTAMP '2026-12-01 11:00', 'H', 7, 550),"
                " (13417, 3001, 13411, NULL, 'CG', TIMESTAMP '2026-12-05 08:00', 'H', NULL, 560),"
                " (13418, 3001, 13411, NULL, 'FG', TIMESTAMP '2026-12-05 08:00', 'E', NULL, 570),"
                " (13419, 3004, 13411, NULL, 'CG', TIMESTAMP '2026-12-05 08:00', 'E', NULL, 580);"));
            // Another invoice holds contract 13412's only parcel and closing 13412.
            nota(13419, 13411, "13412, 13414, 13412");
            // Set last, so an exec that throws does not leave the flag claiming rows that were
            // never inserted.
            s_contratos = true;
        }
    }

    // An open invoice of supplier 3001 entered on 15/12/2026; its contract,
    // parcel and closing as SQL values.
    void nota(int n, int categoria, const char* ligacoes = "NULL, NULL, NULL")
    {
        // The delete lets a test ask for the same number again. ligacoes is pasted in as SQL text
        // for the last three columns, so it must hold exactly three values in the order contract,
        // parcel, closing: "13412, 13414, 13412" ties contract 13412, parcel 13414 and closing
        // 13412.
        exec(QStringLiteral("DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = %1;"
                            "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,"
                            " codigo_fornecedor, valor_total, total_produtos, especie, serie, id_contrato,"
                            " sequencial_titulo_pagar, id_conta_corrente_entidade)"
                            " VALUES (%1, %1, 301, 'A', 'M', DATE '2026-12-15', DATE '2026-12-06', %2, 1, 3001,"
                            " 100, 100, 'NFE', '1', %3)")
                 .arg(n)
                 .arg(categoria)
                 .arg(QLatin1String(ligacoes)));
    }

    // The search's first column, row by row; choosing escolhe (none: cancel).
    static void pesquisa(test::ScriptedDialogs& dialogs, QStringList& oferecidas, const QString& escolhe)
    {
        // The handler runs later, when the button is pressed. It therefore keeps its own copy of
        // escolhe, which may be a temporary, but refers to oferecidas, which must outlive the
        // search.
        dialogs.expectModal([&oferecidas, escolhe](QWidget* w) {
            auto* p = qobject_cast<TF_PesquisaGlobal5*>(w);
            EXPECT_TRUE(p);
            if (!p)
                return int(QDialog::Rejected);
            // Emptied first, so one list can serve several searches in a test.
            oferecidas.clear();
            // Taking the name from the first field lets the same helper read the contract search
            // and the parcel search, whose keys are different columns.
            const QString coluna = p->Query->fields().at(0)->fieldName();
            for (p->Query->first(); !p->Query->eof(); p->Query->next())
                oferecidas << p->Query->fieldByName(coluna).asString();
            if (escolhe.isEmpty())
                return int(QDialog::Rejected);
            // The loop above leaves the query past its last row, so the chosen row has to be made
            // current again before the dialog is accepted.
            EXPECT_TRUE(p->Query->locate(coluna, escolhe));
            return int(QDialog::Accepted);
        });
    }

    static void data(ui::DBDateEdit* e, const QString& texto)
    {
        // Dates are typed as bare digits, 14122026 for 14/12/2026, over the selected old text. The
        // Tab at the end matters, since the check on the date runs when the edit is left.
        test::UiDriver::click(e);
        e->selectAll();
        test::UiDriver::type(texto, e);
        test::UiDriver::tab();
    }

    // Typed over what the edit holds (emptied when texto is), then left.
    static void escreve(ui::DBEdit* e, const QString& texto)
    {
        e->setFocus();
        e->selectAll();
        // Typing an empty string would send no key and leave the old text in place, so the
        // selection is deleted with a real key press.
        if (texto.isEmpty())
            test::UiDriver::press(Qt::Key_Delete, e);
        else
            test::UiDriver::type(texto, e);
        test::UiDriver::tab();
    }

    // Puts the six contract fields of the current invoice into one string, so a case can state the
    // whole outcome at once, including what must not change. It reads the dataset rather than the
    // edits. A null shows as "-", which keeps it apart from an empty string, and a date loses its
    // time: 13411|ALUGUEL DO GALPÃO|13412|ALG-2|1100|10/01/2027.
    static QString ligacao(TF_Nota_Entrada_Detalhe_Novo& d)
    {
        QStringList s;
        for (const char* c : {"ID_CONTRATO", "DESCRICAO_CONTRATO", "SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO",
                              "VALOR_TITULO", "VENCIMENTO_PARCELA"}) {
            const db::Field& f = d.Lista->Q_Nota_Entrada->fieldByName(QLatin1String(c));
            s << (f.isNull() ? u"-"_s
                             : f.dataType() == db::DataType::DateTime ? f.asDateTime().date().toString(u"dd/MM/yyyy"_s)
                                                                     : f.asString());
        }
        return s.join(u'|');
    }

    // Static because the test framework builds a new fixture object for each test, while the
    // seeded rows stay in the database between them.
    static inline bool s_contratos = false;
};

// The contract search offers the supplier's contracts with something to pay;
// the parcel search its open parcels, latest first; leaving each field fills,
// keeps or clears the parcel as the cases say; the save stores the parcel's key.
TEST_F(ContratoNotaEntradaTest, ContractAndParcelAreOfferedFilledAndStored)
{
    nota(13411, 13411);
    test::ScriptedDialogs dialogs;
    alteraLocalizada(dialogs, 13411, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Category 13411 has contrato_despesa set, which is what brings up the contract group.
        ASSERT_TRUE(d.grbContratoDespesas->isVisible());
        TF_Nota_Entrada_Contrato& c = *d.Contrato;
        QStringList oferecidas;

        // Without a supplier: refused and emptied.
        poe(d, "ID_CONTRATO", 13411);
        // The contract was filled just before, so the six dashes below prove that the refused
        // search empties the field, not that it was empty from the start.
        poe(d, "CODIGO_FORNECEDOR", QVariant());
        dialogs.expectMessage(u"É necessário informar o fornecedor!"_s, ui::Ok, ui::MsgType::Warning);
        ASSERT_TRUE(test::UiDriver::pressButton(c.btnContrato));
        EXPECT_EQ(ligacao(d), u"-|-|-|-|-|-"_s);
        // Both searches filter by supplier, so it has to be back before they are opened.
        poe(d, "CODIGO_FORNECEDOR", 3001);

        // 13412's only parcel is another invoice's, 13413 another supplier's.
        pesquisa(dialogs, oferecidas, u"13411"_s);
        ASSERT_TRUE(test::UiDriver::pressButton(c.btnContrato));
        EXPECT_EQ(oferecidas, QStringList{u"13411"_s});
        // The stored description is ' aluguel do galpão ', so this also checks that it arrives
        // trimmed and in capitals.
        EXPECT_EQ(c.txtContrato->text(), u"ALUGUEL DO GALPÃO"_s);

        // The written-off parcel is not offered.
        pesquisa(dialogs, oferecidas, u"13412"_s);
        ASSERT_TRUE(test::UiDriver::pressButton(c.btnParcela));
        // The list is compared unsorted, which makes the order part of the check: 13413 falls due
        // on 10/02/2027 and comes before 13412 of 10/01/2027.
        EXPECT_EQ(oferecidas, (QStringList{u"13413"_s, u"13412"_s}));
        EXPECT_EQ(ligacao(d), u"13411|ALUGUEL DO GALPÃO|13412|ALG-2|1100|10/01/2027"_s);
        EXPECT_FALSE(c.txtValor->text().isEmpty());

        struct Caso {
            const char* oQue;
            const char* digitado;
            const char* depois;
        };
        // The rows run in order on one open invoice, and each starts from what the one before
        // left. Parcel 13412 is tied at first; the empty number drops its key and value, so ALG-9
        // and ALG-1 are looked up and not found, and ALG-3 is found as 13413. With that key set,
        // typing ALG-2 is undone and the number goes back to ALG-3. Reordering the rows changes
        // the expected strings.
        const Caso casos[] = {
            {"the number emptied frees the parcel, the due date stays", "",
             "13411|ALUGUEL DO GALPÃO|-|-|-|10/01/2027"},
            {"a number of no open parcel leaves what was typed", "ALG-9",
             "13411|ALUGUEL DO GALPÃO|-|ALG-9|-|10/01/2027"},
            {"a written-off parcel's number is not open either", "ALG-1",
             "13411|ALUGUEL DO GALPÃO|-|ALG-1|-|10/01/2027"},
            {"an open parcel's number ties the invoice to it", "ALG-3",
             "13411|ALUGUEL DO GALPÃO|13413|ALG-3|1200|10/02/2027"},
            {"over a tied parcel the key wins", "ALG-2",
             "13411|ALUGUEL DO GALPÃO|13413|ALG-3|1200|10/02/2027"},
        };
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.oQue);
            escreve(c.edtParcela, QString::fromUtf8(k.digitado));
            EXPECT_EQ(ligacao(d), QString::fromUtf8(k.depois));
        }

        // A due date before the entry date is refused and keeps the focus;
        // the entry date itself passes.
        dialogs.expectMessage(u"Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela"
                              " do título do contrato!"_s,
                              ui::Ok, ui::MsgType::Error);
        // The invoice was entered on 15/12/2026, so the 14th is one day too early and the 15th is
        // the first date accepted.
        data(c.edtDataVencimento, u"14122026"_s);
        EXPECT_TRUE(c.edtDataVencimento->hasFocus());
        data(c.edtDataVencimento, u"15122026"_s);
        EXPECT_FALSE(c.edtDataVencimento->hasFocus());

        ASSERT_TRUE(test::UiDriver::pressButton(d.B_Grava));
    });
    dialogs.verify();
    // The due date stored is the one typed on the invoice, 15/12/2026, and not the 10/02/2027 of
    // title 13413. concat_ws leaves nulls out, so a missing key would shorten the string and fail
    // the comparison.
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', id_contrato, sequencial_titulo_pagar, to_char(vencimento_parcela, 'DD/MM/YYYY'))"
                     " FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 13411"_s),
              u"13411|13413|15/12/2026"_s);
    // Whatever the save's checks made of it, open again.
    exec(u"UPDATE korva_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 13411"_s);

    // Read back by the key; another invoice holding a parcel of the contract
    // keeps it on offer; emptying the contract clears the parcel.
    alteraLocalizada(
        dialogs, 13411,
        [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            TF_Nota_Entrada_Contrato& c = *d.Contrato;
            EXPECT_EQ(ligacao(d), u"13411|ALUGUEL DO GALPÃO|13413|ALG-3|1200|15/12/2026"_s);
            // Emptying the contract clears the due date as well, whereas emptying the parcel
            // number above left it standing.
            escreve(c.edtContrato, QString());
            EXPECT_EQ(ligacao(d), u"-|-|-|-|-|-"_s);
            // Drops the clearing just made, so the row keeps contract 13411 and parcel 13413 for
            // the search that follows.
            d.Lista->Q_Nota_Entrada->cancel();
        },
        [](TF_Nota_Entrada_Novo& l) {
            // Ticks the status boxes that are visible and still off, so the list is not narrowed
            // by status when the invoice is looked up. A click on a ticked box would switch it
            // off, hence the test.
            for (QCheckBox* c : {l.CkbAbertas, l.CkbCanceladas, l.CkbFechadas, l.CkbDenegadas})
                if (c->isVisible() && !c->isChecked())
                    test::UiDriver::click(c);
        });
    alteraLocalizada(dialogs, 13419, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        QStringList oferecidas;
        pesquisa(dialogs, oferecidas, {});
        ASSERT_TRUE(test::UiDriver::pressButton(d.Contrato->btnContrato));
        // Contract 13411 stays on offer through ALG-2, although ALG-3 now belongs to invoice
        // 13411. Contract 13412 appears here and not in the first search because its one parcel is
        // held by this very invoice, which does not count as taken.
        EXPECT_EQ(oferecidas, (QStringList{u"13411"_s, u"13412"_s}));
        d.Lista->Q_Nota_Entrada->cancel();
    });
    dialogs.verify();
}

// Only the supplier's closings of the category's kind, free, of a species
// that makes no title, without a title, since the configured day and from a
// history or typed by hand are offered; typed, the others are cleared with
// the five-line warning, another supplier's with its own.
TEST_F(ContratoNotaEntradaTest, ClosingsOfferedAndTypedByTheirConditions)
{
    // One template serves both kinds of closing: %1 takes the phrase for what was closed and %2
    // the name of the process in the settings. Both are filled by a single arg call with two
    // arguments.
    const QString naoLocalizado = u"Código de Fechamento não Localizado!\rVerifique se %1\rSe este fechamento já foi"
                                  " relacionado a um outra Nota Entrada ou \rSe está setado a Data de Início do Processo"
                                  " de Fechamento de %2 no Config do Sistema ou \rSe a Espécie de Comissão de Fechamento"
                                  " está configurada para gerar título a pagar!"_s;
    const QString outroFornecedor =
        u"Fornecedor informado na nota diferente da entidade informada no fechamento da comissão!"_s;
    // The number 13412 is the invoice and its category here. A contract, a title and a closing
    // carry it too, without being related through it.
    nota(13412, 13412);
    test::ScriptedDialogs dialogs;
    alteraLocalizada(dialogs, 13412, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_TRUE(d.Pnl_FechamentoComissaEntidade->isVisible());
        EXPECT_EQ(d.Lb_ComissaoEntidade->text(), u"Fechamento Comissão Compra"_s);
        TF_Nota_Entrada_Contrato& c = *d.Contrato;
        QStringList oferecidas;
        // A handler of its own instead of pesquisa(), because two columns are wanted: the entity
        // in field 0 and the closing's key in field 3, which is also the column the choice is
        // located by.
        dialogs.expectModal([&oferecidas](QWidget* w) {
            auto* p = qobject_cast<TF_PesquisaGlobal5*>(w);
            EXPECT_TRUE(p);
            if (!p)
                return int(QDialog::Rejected);
            for (p->Query->first(); !p->Query->eof(); p->Query->next())
                oferecidas << p->Query->fields().at(0)->asString() + u':' + p->Query->fields().at(3)->asString();
            EXPECT_TRUE(p->Query->locate(p->Query->fields().at(3)->fieldName(), 13411));
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(test::UiDriver::pressButton(c.b_comissaoentidade));
        // The order of the closings is not part of the check, so the list is sorted before it is
        // compared.
        oferecidas.sort();
        EXPECT_EQ(oferecidas, (QStringList{u"3001:13411"_s, u"3001:13416"_s}));
        EXPECT_EQ(campo(d, "ID_CONTA_CORRENTE_ENTIDADE"), u"13411"_s);

        struct Caso {
            const char* oQue;
            const char* digitado;
            int aviso; // 0 none, 1 not found, 2 another supplier's
        };
        // These codes are typed instead of chosen, so they reach the check made on leaving the
        // field. 13416 lies one hour after the configured start and has history 7, so it passes.
        // The free closing comes last to show that a valid code is still taken after a refusal.
        const Caso casos[] = {
            {"another invoice's", "13412", 1},      {"a species that makes a title", "13413", 1},
            {"one with a title", "13414", 1},       {"before the configured start", "13415", 1},
            {"from a history since the start", "13416", 0},
            {"neither from a history nor typed", "13417", 1},
            {"of the other kind", "13418", 1},      {"another supplier's", "13419", 2},
            {"a free one", "13411", 0},
        };
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.oQue);
            if (k.aviso == 1)
                dialogs.expectMessage(naoLocalizado.arg(u"a Comissão Compra foi fechada ou "_s, u"Comissão de Compra"_s),
                                      ui::Ok, ui::MsgType::Warning);
            else if (k.aviso == 2)
                dialogs.expectMessage(outroFornecedor, ui::Ok, ui::MsgType::Warning);
            digita(c.DBE_ComissaoEntidade, QString::fromUtf8(k.digitado));
            // A refused code must leave the field null, so no invalid key can be stored with the
            // invoice.
            EXPECT_EQ(campo(d, "ID_CONTA_CORRENTE_ENTIDADE"), k.aviso ? QString() : QString::fromUtf8(k.digitado));
        }
        d.Lista->Q_Nota_Entrada->cancel();
    });
    dialogs.verify();

    // A freight category looks for "FG" closings and says so.
    nota(13413, 13413);
    alteraLocalizada(dialogs, 13413, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_EQ(d.Lb_ComissaoEntidade->text(), u"Fechamento Frete Compra"_s);
        // Closing 13411 is free and valid but of kind 'CG', so its kind alone makes a freight
        // category refuse it. One warning is scripted for the two codes typed below, because 13418
        // is 'FG' and must pass without a message.
        dialogs.expectMessage(naoLocalizado.arg(u"o Frete Compra foi fechado ou "_s, u"Frete Compra"_s), ui::Ok,
                              ui::MsgType::Warning);
        digita(d.Contrato->DBE_ComissaoEntidade, u"13411"_s);
        digita(d.Contrato->DBE_ComissaoEntidade, u"13418"_s);
        EXPECT_EQ(campo(d, "ID_CONTA_CORRENTE_ENTIDADE"), u"13418"_s);
        d.Lista->Q_Nota_Entrada->cancel();
    });
    dialogs.verify();
}

} // namespace
} // namespace korva::detalhe_entrada
