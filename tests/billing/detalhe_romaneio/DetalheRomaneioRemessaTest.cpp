// The lot-formation remittances of a load list: the page that lists and
// deletes them, the dialog that ties an export order's items to a remittance
// invoice, its balance under two users, and the warehouse's lot view.
#include "DetalheRomaneioFixture.h"

#include "billing/detalhe_romaneio/U_FaturamentoRemessaFormacaoLote.h"
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "ui/DBGrid.h"
#include "ui/Edit.h"

#include <QLabel>
#include <QTabWidget>

#include <atomic>
#include <chrono>
#include <thread>

using namespace korva;
using namespace korva::test;

namespace {

using Dialogo = TF_FaturamentoRemessaFormacaoLote;

// Each test starts with a load list holding one export order and a remittance invoice, number
// 4501, with 25 of the order's material. item2 belongs to an order of another load list and plays
// the competing user of the same invoice. Allocations tie an order item to the invoice's outbound
// row.
class DetalheRomaneioRemessaTest : public DetalheRomaneioFixture {
protected:
    // The order of the steps matters: monta supplies the ids that the updates change, and remessa
    // needs empresa and material already set.
    void SetUp() override
    {
        DetalheRomaneioFixture::SetUp();
        busca = std::make_unique<TF_PesquisaGlobal5>();
        // The search form is reached through this global pointer, so it must point to a living
        // form before a dialog opens a search.
        F_PesquisaGlobal5 = busca.get();
        // Static, so it counts on across the tests of one run: 731, then 732 and so on. A company
        // of its own keeps each test's rows apart.
        static double proxima = 731;
        empresa = proxima++;
        c = monta(empresa);
        // This flag on the order's category makes the remittance page visible; without it the
        // tests could not reach the page's buttons.
        exec(QStringLiteral("UPDATE korva_ven.categoria_pedido SET venda_exportacao_lote = 1 "
                            "WHERE sequencial_categoria_pedido = %1")
                 .arg(c.categoria));
        exec(QStringLiteral("UPDATE korva_fin.cliente SET nome_fantazia = 'Exportadora' WHERE codigo_cliente = %1")
                 .arg(c.cliente));
        // The second order of the scenario is of another load list: one export order here.
        outroRomaneio = dados->romaneio(empresa, hoje(), {{"situacao", "A"}});
        exec(QStringLiteral("UPDATE korva_ven.pedido SET sequencial_romaneio = %1 WHERE sequencial_pedido = %2")
                 .arg(outroRomaneio)
                 .arg(c.pedido2));
        // The product and the invoice item share this material, which is what the order's item and
        // the invoice have in common.
        material = dados->novoId();
        insereLinha(session(), QStringLiteral("korva_mat.material"), {{"codigo_material", material}});
        exec(QStringLiteral("UPDATE korva_ven.produto SET codigo_material = %1 WHERE sequencial_produto = %2")
                 .arg(material)
                 .arg(c.produto));
        // remessa writes its items with cfop 7501, so that operation must be flagged as a
        // lot-formation remittance. The row is shared by the tests, hence the insert that
        // tolerates an existing one.
        exec(QStringLiteral("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, remessa_formacao_lote) "
                            "VALUES (7501, 1) ON CONFLICT DO NOTHING"));
        nota = remessa(4501, 25);
    }

    // Undoes SetUp in reverse. The global pointer is cleared before the form is destroyed, so it
    // never points to a dead object.
    void TearDown() override
    {
        F_PesquisaGlobal5 = nullptr;
        busca.reset();
        DetalheRomaneioFixture::TearDown();
    }

    // An authorised remittance NF-e of quantidade of the material; answers its outbound row.
    double remessa(double numero, double quantidade)
    {
        // Two keys come out of this method: nf identifies the fiscal document with its items, and
        // ns the outbound row that allocations refer to. The document number is written to both
        // tables.
        const double nf = dados->novoId();
        insereLinha(session(), QStringLiteral("korva_nfe.nota_fiscal"),
                    {{"id_nota_fiscal", nf}, {"situacao", "A"}, {"numero", numero}, {"razao_social", "Armazém Porto"},
                     {"data_emissao", hoje()}});
        insereLinha(session(), QStringLiteral("korva_nfe.item_nota"),
                    {{"id_item_nota", dados->novoId()}, {"id_nota_fiscal", nf}, {"codigo_material", material},
                     {"cfop", 7501}, {"quantidade", quantidade}, {"unidade_medida", "KG"}});
        const double ns = dados->novoId();
        insereLinha(session(), QStringLiteral("korva_mat.nota_saida"),
                    {{"sequencial_nota_saida", ns}, {"id_nota_fiscal", nf}, {"codigo_empresa", empresa},
                     {"nota_saida", numero}, {"serie", "1"}});
        // Kept for escolheNota, which gets the outbound row but must find the invoice by its own
        // id in the search.
        idNota[ns] = nf;
        return ns;
    }

    // Inserts an allocation without a balance check. The number RE-0 marks rows seeded here, so
    // the tests can tell them from those the dialog writes.
    void aloca(double item, double notaSaida, double quantidade)
    {
        insereLinha(session(), QStringLiteral("korva_ven.item_pedido_exportacao"),
                    {{"id_item_pedido_exportacao", dados->novoId()}, {"sequencial_item_pedido", item},
                     {"codigo_material", material}, {"quantidade_exportada", quantidade}, {"numero_re", "RE-0"},
                     {"sequencial_nota_saida", notaSaida}});
    }

    // item/quantity/RE of the allocations on the remittance, by item.
    QString alocacoes(double notaSaida)
    {
        // The cast to float8 drops trailing zeros, so a stored quantity reads as "5" whatever the
        // column's scale. With no allocation string_agg gives null, which the tests compare with
        // an empty QString.
        return scalar(QStringLiteral("SELECT string_agg(concat_ws('/', sequencial_item_pedido, quantidade_exportada::float8, "
                                     "numero_re), ';' ORDER BY sequencial_item_pedido, id_item_pedido_exportacao) "
                                     "FROM korva_ven.item_pedido_exportacao WHERE sequencial_nota_saida = %1")
                          .arg(notaSaida, 0, 'f', 0));
    }

    // Opens the closing screen and, inside it, the remittance dialog.
    void noDialogo(ScriptedDialogs& dialogs, const std::function<void(Dialogo&)>& passos)
    {
        // The steps run inside the modal dialog, itself inside the closing screen, so references
        // captured by the caller stay valid throughout. Both dialogs are gone when this returns.
        naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
            dialogs.expectModal([&](QWidget* w) {
                passos(*qobject_cast<Dialogo*>(w));
                return int(ui::Cancel);
            });
            EXPECT_EQ(clica(t.btnInserirRemessaFormacaoLote), QString());
        });
    }

    // The search of "NFe Lote" choosing the invoice's key.
    void escolheNota(ScriptedDialogs& dialogs, Dialogo& d, double notaSaida)
    {
        // Registered before the click, since the search is modal. The callback returns nothing,
        // which lets it use ASSERT_TRUE; accept() then ends the search with the located row as the
        // choice.
        dialogs.expectModalDriven([=, this](QWidget*) {
            ASSERT_TRUE(busca->Query->locate(QStringLiteral("Chave"), idNota[notaSaida]));
            busca->accept();
        });
        EXPECT_EQ(clica(d.btnNFeLote), QString());
    }

    // setText does not move the focus, so the exit handler is called by hand to make the dialog
    // take the number as if the user had left the edit.
    static void re(Dialogo& d, const QString& texto)
    {
        d.edtNumeroRE->setText(texto);
        d.edtNumeroREExit(d.edtNumeroRE);
    }

    // Owns the form behind F_PesquisaGlobal5.
    std::unique_ptr<TF_PesquisaGlobal5> busca;
    double empresa = 0, outroRomaneio = 0, material = 0, nota = 0;
    // From outbound row to fiscal document id, filled by remessa.
    std::map<double, double> idNota;
    CenarioFechamento c;
};

// Flips the category's flag and opens the screen anew in each pass, first with lots and then
// without.
TEST_F(DetalheRomaneioRemessaTest, ThePageShowsOnlyForLotFormationCategories)
{
    struct Caso {
        const char* caso;
        int lote;
        bool visivel;
    };
    for (const Caso k : {Caso{"lot formation", 1, true}, Caso{"no lots", 0, false}}) {
        SCOPED_TRACE(k.caso);
        exec(QStringLiteral("UPDATE korva_ven.categoria_pedido SET venda_exportacao_lote = %1 "
                            "WHERE sequencial_categoria_pedido = %2")
                 .arg(k.lote)
                 .arg(c.categoria));
        ScriptedDialogs dialogs;
        naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
            EXPECT_EQ(t.PageControl1->isTabVisible(t.PageControl1->indexOf(t.tabRemessaFormacaoLote)), k.visivel);
        });
        dialogs.verify();
    }
}

// Confirms the same item twice, with 11 and then 12. The second confirmation must replace the
// first row instead of adding one, and the other order's 5 must stay untouched both times.
TEST_F(DetalheRomaneioRemessaTest, ConfirmingTwiceReplacesTheItemsAllocationAndKeepsTheOthers)
{
    // Another order's item took 5 of the same invoice and material.
    aloca(c.item2, nota, 5);
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        ScriptedDialogs dialogs;
        noDialogo(dialogs, [&](Dialogo& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Remessa Formação Lote"));
            // The load list's single export order comes chosen.
            EXPECT_EQ(d.edtPedido->Value(), c.pedido1);
            EXPECT_EQ(d.lblCliente->text(), QStringLiteral("Exportadora"));
            // The RE number cannot be typed until an invoice is chosen; it is enabled further
            // down, once the item is listed.
            EXPECT_FALSE(d.edtNumeroRE->isEnabled());
            escolheNota(dialogs, d, nota);
            ASSERT_EQ(d.Q_Itens->recordCount(), 1);
            EXPECT_EQ(d.lblDestinatario->text(), QStringLiteral("Armazém Porto"));
            EXPECT_EQ(d.edtNFeLote->Value(), 4501) << "the edit shows the document number";
            // The balance is 25 less the other item's 5. It is 20 in the second pass too, because
            // the item's own 11 from the first is not held against it; counting that would give 9.
            EXPECT_EQ(d.Q_Itens->fieldByName(QStringLiteral("SALDO_REMESSA")).asFloat(), 20);
            EXPECT_EQ(d.Q_Itens->fieldByName(QStringLiteral("QTDE_EXPORTADA")).asFloat(), 20);
            EXPECT_TRUE(d.edtNumeroRE->isEnabled());
            // A different RE number in each pass shows which confirmation wrote the stored row.
            re(d, QStringLiteral("RE-%1").arg(vez));
            d.Q_Itens->edit();
            // Gives 11 and then 12, both below the balance of 20, so a row kept from the first
            // pass would be noticed.
            d.Q_Itens->fieldByName(QStringLiteral("QTDE_EXPORTADA")).setAsFloat(10 + vez);
            d.Q_Itens->post();
            EXPECT_EQ(clica(d.B_Confirmar), QString());
        });
        dialogs.verify();
        EXPECT_EQ(alocacoes(nota), QStringLiteral("%1/%2/RE-%3;%4/5/RE-0").arg(c.item1).arg(10 + vez).arg(vez).arg(c.item2));
    }
    // Confirming must end the transaction it used, or its locks would outlive the dialog.
    EXPECT_FALSE(session().inTransaction());
}

// Walks one dialog through its refusals in the order a user could meet them. No confirmation
// succeeds, so the invoice must end without allocations.
TEST_F(DetalheRomaneioRemessaTest, RowPostsChecksAndRefusalsOfTheDialog)
{
    // All 8 of this second invoice go to the other order's item, which leaves a balance of 0.
    const double esgotada = remessa(4502, 8);
    aloca(c.item2, esgotada, 8);
    ScriptedDialogs dialogs;
    noDialogo(dialogs, [&](Dialogo& d) {
        // Typing 0 with no invoice clears the recipient.
        d.lblDestinatario->setText(QStringLiteral("x"));
        // Enter, change, exit is the order in which typing reaches the edit. The handlers are
        // called by hand because the focus never really moves.
        d.edtNFeLoteEnter(d.edtNFeLote);
        d.edtNFeLote->SetValue(0);
        d.edtNFeLoteExit(d.edtNFeLote);
        EXPECT_EQ(d.lblDestinatario->text(), QString());

        dialogs.expectMessage(QStringLiteral("É obrigatório informar a NFe Lote."), ui::Ok, ui::MsgType::Warning);
        EXPECT_EQ(clica(d.B_Confirmar), QString());

        // An invoice fully exported by another order has nothing left.
        dialogs.expectMessage(QStringLiteral("Atenção! NFe Lote não localizada ou não possuem Qtde a Serem Exportada. "
                                             "Por favor verifique! "),
                              ui::Ok, ui::MsgType::Warning);
        d.edtNFeLoteEnter(d.edtNFeLote);
        d.edtNFeLote->SetValue(4502);
        // The handler runs through clica, so an error escaping it comes back as text and fails the
        // comparison.
        EXPECT_EQ(clica([&] { d.edtNFeLoteExit(d.edtNFeLote); }), QString());
        dialogs.verify();

        // By number: the balance counts every allocation; the order item's quantity is offered.
        d.edtNFeLoteEnter(d.edtNFeLote);
        d.edtNFeLote->SetValue(4501);
        EXPECT_EQ(clica([&] { d.edtNFeLoteExit(d.edtNFeLote); }), QString());
        ASSERT_EQ(d.Q_Itens->recordCount(), 1);
        // Nobody has allocated from 4501 in this test, so the whole 25 is free.
        EXPECT_EQ(d.Q_Itens->fieldByName(QStringLiteral("SALDO_REMESSA")).asFloat(), 25);
        // Typing the number offers the order item's 10, while choosing the invoice through the
        // search offers the balance, as the 20 and the 25 in the neighbouring tests show.
        EXPECT_EQ(d.Q_Itens->fieldByName(QStringLiteral("QTDE_EXPORTADA")).asFloat(), 10);

        struct Caso {
            const char* caso;
            double quantidade;
            QString re, mensagem;
        };
        // The cases sit on the limit: 25.001 exceeds the lot by a thousandth and is refused,
        // exactly 25 passes. An RE of two spaces counts as missing.
        const Caso casos[] = {
            {"above the lot", 25.001, QStringLiteral("RE-1"),
             QStringLiteral("Atenção! A Qtde Exportada deve ser menor ou igual a Qtde Lote. Por favor verifique! ")},
            {"blank RE", 25, QStringLiteral("  "),
             QStringLiteral("Atenção! É obrigatório informar o Número RE. Por favor verifique! ")},
            {"the whole lot", 25, QStringLiteral("RE-1"), {}},
        };
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.caso);
            if (!k.mensagem.isEmpty())
                dialogs.expectMessage(k.mensagem, ui::Ok, ui::MsgType::Warning);
            // The whole edit is wrapped in clica because the checks answer when the row is posted.
            EXPECT_EQ(clica([&] {
                          d.Q_Itens->edit();
                          d.Q_Itens->fieldByName(QStringLiteral("QTDE_EXPORTADA")).setAsFloat(k.quantidade);
                          d.Q_Itens->fieldByName(QStringLiteral("NUMERO_RE")).setAsString(k.re);
                          d.Q_Itens->post();
                      }),
                      QString());
            dialogs.verify();
            // A refused post must not leave the row in edit state, so the next case starts from a
            // browsing dataset.
            EXPECT_EQ(d.Q_Itens->state(), db::DatasetState::Browse);
        }
        // Confirming is still refused although the last case posted RE-1 in the row: this test
        // never fills edtNumeroRE.
        dialogs.expectMessage(QStringLiteral("É obrigatório informar o Número RE."), ui::Ok, ui::MsgType::Warning);
        EXPECT_EQ(clica(d.B_Confirmar), QString());
        dialogs.verify();

        // Changing the order resets the invoice and empties the selection.
        dialogs.expectMessage(QStringLiteral("Atenção! Pedido não localizado. Por favor verifique! "), ui::Ok,
                              ui::MsgType::Warning);
        // SetUp moved pedido2 to another load list, so the dialog must not find it here.
        d.edtPedido->SetValue(c.pedido2);
        EXPECT_EQ(clica([&] { d.edtPedidoExit(d.edtPedido); }), QString());
        EXPECT_EQ(d.edtNFeLote->Value(), 0);
        // The items are closed and not merely emptied, so none of the former order's rows can be
        // confirmed.
        EXPECT_FALSE(d.Q_Itens->active());
    });
    dialogs.verify();
    // The row posts changed the dialog's dataset but nothing was stored.
    EXPECT_EQ(alocacoes(nota), QString());
}

// The dialog offers 25 while another session takes the same 25 and has not committed yet.
// PostgreSQL hides uncommitted rows from other sessions, so this confirmation can refuse only if
// it waits for that transaction to end and then checks the balance again.
TEST_F(DetalheRomaneioRemessaTest, TwoUsersConfirmingTheLastBalanceOnlyOneSucceeds)
{
    // A second connection is required, as two transactions cannot overlap on one. It is declared
    // before the session that uses it and so is destroyed after it.
    auto conexao = database().connect2();
    db::Session outra;
    outra.attach(conexao.get());
    // Set by the other thread and polled by this one, hence atomic.
    std::atomic<bool> travou{false};
    // Declared outside the dialog's steps so that it can be joined after they end, however they
    // end.
    std::thread outroUsuario;
    ScriptedDialogs dialogs;
    noDialogo(dialogs, [&](Dialogo& d) {
        escolheNota(dialogs, d, nota);
        re(d, QStringLiteral("RE-A"));
        ASSERT_EQ(d.Q_Itens->fieldByName(QStringLiteral("QTDE_EXPORTADA")).asFloat(), 25);
        // The other user confirms all 25 for another order item and is still
        // inside his transaction when this one confirms.
        outroUsuario = std::thread([&] {
            // The order inside the thread carries the test: write first, then raise the flag, then
            // hold the transaction open before the commit.
            outra.startTransaction();
            Dialogo::GravaAlocacoes(outra, {{c.item2, material, 25, nota, QStringLiteral("RE-B")}});
            travou = true;
            // The 700 milliseconds leave ample time for the click, since the waiting loop looks at
            // the flag every 10.
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            outra.commit();
        });
        // Without this wait the dialog could confirm first and win, and the expected message would
        // not come.
        while (!travou)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        dialogs.expectMessage(
            QStringLiteral("Atenção! A Qtde Exportada deve ser menor ou igual a Qtde Lote. Por favor verifique! "), ui::Ok,
            ui::MsgType::Warning);
        EXPECT_EQ(clica(d.B_Confirmar), QString());
        dialogs.verify();
        EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
    });
    // The thread may never have started if an assertion left the steps early. Once started it must
    // be joined, because destroying a joinable std::thread ends the program.
    if (outroUsuario.joinable())
        outroUsuario.join();
    dialogs.verify();
    // The other user's 25 are the sole allocation; RE-A left no trace.
    EXPECT_EQ(alocacoes(nota), QStringLiteral("%1/25/RE-B").arg(c.item2));
    // The refused confirmation must also close its transaction.
    EXPECT_FALSE(session().inTransaction());
    // Releases the connection from the session before either object is destroyed.
    outra.detach();
}

// The answer No comes first, because the allocation has to survive it for Yes to have something to
// delete.
TEST_F(DetalheRomaneioRemessaTest, ThePageDeletesAnAllocationOnlyAfterYes)
{
    aloca(c.item1, nota, 7);
    for (const int resposta : {int(ui::No), int(ui::Yes)}) {
        SCOPED_TRACE(resposta);
        ScriptedDialogs dialogs;
        naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
            ASSERT_EQ(t.Q_ItemPedidoExportacao->recordCount(), 1);
            // Shows the 25 sent on the invoice and not the 7 allocated to the item.
            EXPECT_EQ(t.Q_ItemPedidoExportacao->fieldByName(QStringLiteral("QUANTIDADE_ENVIADA")).asFloat(), 25);
            // The labels for emission and customer stay in the caption with nothing after them;
            // remessa puts the date and the name on nota_fiscal and leaves them out of nota_saida.
            EXPECT_EQ(t.Q_ItemPedidoExportacao->fieldByName(QStringLiteral("GRUPO_2_NOTA")).asString(),
                      QStringLiteral("Formação Lote  - 4501 - Série: 1 - Emissão:  -  Cliente:"));
            dialogs.expectMessage(QStringLiteral("Deseja excluir o registro?"), resposta, ui::MsgType::Confirmation);
            EXPECT_EQ(clica(t.btnExcluirRemessaFormacaoLote), QString());
        });
        dialogs.verify();
        // After No the row still reads 7 with RE-0, and after Yes the text is empty.
        EXPECT_EQ(alocacoes(nota), resposta == ui::Yes ? QString() : QStringLiteral("%1/7/RE-0").arg(c.item1));
    }
}

TEST_F(DetalheRomaneioRemessaTest, TheWarehouseDetailsShowTheLoadListsLots)
{
    // The warehouse's file imported without inconsistencies: its details open.
    exec(QStringLiteral("UPDATE korva_ven.romaneio SET local_expedicao = 'A', arquivo_importado = 'x'::bytea "
                        "WHERE sequencial_romaneio = %1")
             .arg(c.romaneio));
    // Both weights share lot L1 and box 3, yet must be listed as two rows.
    for (const double peso : {10.5, 12.25})
        insereLinha(session(), QStringLiteral("korva_ven.item_pedido_lote"),
                    {{"id_item_pedido_lote", dados->novoId()}, {"sequencial_item_pedido", c.item1}, {"peso", peso},
                     {"id_lote", "L1"}, {"numero_caixa", 3}});
    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        dialogs.expectModal([&](QWidget* w) {
            auto& d = *qobject_cast<TF_Faturamento_Detalhe_Romaneio_Remessa*>(w);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Detalhes Pedidos Remessa Armazenagem"));
            EXPECT_EQ(d.Q_Item_Pedido_Lote->recordCount(), 2);
            // The average is (10.5 + 12.25) / 2 = 11.375, displayed with three decimals and a
            // decimal comma.
            EXPECT_EQ(d.Q_Item_Pedido_Lote->fieldByName(QStringLiteral("MEDIA_PESO_UNIDADE")).displayText(),
                      QStringLiteral("11,375"));
            // Counts the rows of the lot, while the weight label below adds them up: 10.5 + 12.25
            // = 22.750.
            EXPECT_EQ(d.lblTotalQuantidade->text(), QStringLiteral("2"));
            EXPECT_EQ(d.lblTotalPeso->text(), QStringLiteral("22,750"));
            return int(ui::Cancel);
        });
        EXPECT_EQ(clica(t.B_Detalhes), QString());
    });
    dialogs.verify();
}

} // namespace
