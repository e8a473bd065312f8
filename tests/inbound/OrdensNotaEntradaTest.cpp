// The header's "Ordem Compra" group: a purchase order of the supplier's
// group linked on the order screen, its emission against the invoice's,
// one order per invoice unless the parameters allow more, the invoice's
// items generated from the order in one transaction, and the header's
// totals brought from every linked order.
#include "inbound/Detalhe.h"

#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal.h"
#include "inbound/detail/ordens/U_Nota_Entrada_Ordens.h"
#include "inbound/orders/U_Nota_Entrada_Detalhe_OC_Novo.h"
#include "inbound/orders/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "support/UiDriver.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "ui/DBBandedTableView.h"
#include "ui/DBEdit.h"
#include "ui/DBTableView.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QDialog>
#include <QTableView>
#include <QTabWidget>
#include <QTabBar>
#include <QLabel>

#include <libpq-fe.h>

namespace korva::detalhe_entrada {
namespace {

using Ordem = TF_Nota_Entrada_Detalhe_Ordem_Novo;

// Fixture for purchase orders linked to an invoice. The orders are seeded once and stay as they
// are, while invoices 13101 and 13102 and the three settings that steer the linking are reset
// before each test. Tests go through abre() to open the header and adiciona() to work the order
// screen, then compare the tables as short strings from ligacoes(), itens() and totais().
class OrdensNotaEntradaTest : public DetalheTest {
protected:
    // Two stages: a seed that runs once, and a reset that runs before every test. A new setting
    // changed by a test belongs in the reset, or it would leak into the tests that follow.
    void SetUp() override
    {
        DetalheTest::SetUp();
        if (!s_ordens) {
            // OC-100 belongs to branch 13102 and holds a material of 10 x 12.5 = 125 and a service
            // of 1 x 40 = 40. OC-200 is issued one day after the invoices, OC-300 belongs to
            // supplier 3002, OC-400 holds just a service of 2 x 40 = 80, and the second item of
            // OC-500 has no material. The expected strings in the tests rest on these values.
            exec(QStringLiteral(
                // The supplier 3001 is the head office; 13102 its branch.
                "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, cgc_matriz, uf,"
                " situacao) VALUES (13102, 3001, 'PECUÁRIA BOA VISTA FILIAL', '11222333000262', '11222333000181', 'SP',"
                " 'A');"
                "INSERT INTO korva_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida) VALUES"
                " (13101, 'Arame liso', 'M', 'UN'), (13102, 'Montagem de cerca', 'S', 'UN');"
                "INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, ativo) VALUES"
                " (13101, 301, 'ALMOX COMPRAS', 1);"
                "INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo) VALUES"
                " (301, 13101, 13101, 1), (301, 13101, 13102, 1);"
                "INSERT INTO korva_mat.parametro_materiais (codigo_empresa, considera_desc_oc_ne) VALUES (301, 1)"
                " ON CONFLICT (codigo_empresa) DO UPDATE SET considera_desc_oc_ne = 1;"
                "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa,"
                " codigo_fornecedor, data_emissao, codigo_indice, valor_total, valor_descontos, ipi, valor_acrescimos,"
                " enviada, aprovado, forma_pagamento) VALUES"
                " (2026, 1, 'OC-100', 301, 13102, DATE '2026-12-06', 1, 165, 5, 3, 0, 1, 'S', '28 dias'),"
                " (2026, 2, 'OC-200', 301, 3001, DATE '2026-12-07', 1, 125, 0, 0, 0, 1, 'S', NULL),"
                " (2026, 3, 'OC-300', 301, 3002, DATE '2026-12-06', 1, 125, 0, 0, 0, 1, 'S', NULL),"
                " (2026, 4, 'OC-400', 301, 3001, DATE '2026-12-06', 1, 80, 0, 0, 0, 1, 'S', NULL),"
                " (2026, 5, 'OC-500', 301, 3001, DATE '2026-12-06', 1, 250, 0, 0, 0, 1, 'S', NULL);"
                "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,"
                " quantidade, quantidade_recebida, codigo_unidade_medida, valor_unitario, valor_total, aprovado) VALUES"
                " (131001, 2026, 1, 13101, 10, 0, 'UN', 12.5, 125, 1), (131002, 2026, 1, 13102, 1, 0, 'UN', 40, 40, 1),"
                " (131003, 2026, 2, 13101, 10, 0, 'UN', 12.5, 125, 1), (131004, 2026, 3, 13101, 10, 0, 'UN', 12.5, 125, 1),"
                " (131005, 2026, 4, 13102, 2, 0, 'UN', 40, 80, 1),"
                " (131006, 2026, 5, 13101, 10, 0, 'UN', 12.5, 125, 1), (131007, 2026, 5, NULL, 10, 0, 'UN', 12.5, 125, 1);"));
            s_ordens = true;
        }
        // Items and links go before the invoices they refer to. The settings return to no item
        // generation, one order per invoice and no emission check; a test that needs another value
        // sets it after this point.
        exec(u"DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada IN (13101, 13102);"
             "DELETE FROM korva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada IN (13101, 13102);"
             "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada IN (13101, 13102);"
             "UPDATE korva.config_korva SET gerar_item_entrada = 0;"
             "UPDATE korva_mat.nota_entrada_parametros SET permite_varias_ordens_compra = 0;"
             "UPDATE korva_mat.categoria_nota_entrada SET validar_emissao_ordem_compra = 0 WHERE sequencial_categoria = 3001"_s);
    }

    // Invoice n of company 301 from the supplier, issued on 06/12/2026.
    void nota(int n, int fornecedor)
    {
        // The totals start at 0, so any other value found later in the header was brought there by
        // the orders. The invoice number equals its key, which lets tests compare NOTA_ENTRADA
        // with n.
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,"
                            " codigo_fornecedor, valor_total, total_produtos, especie, serie)"
                            " VALUES (%1, %1, 301, 'A', 'M', DATE '2026-12-15', DATE '2026-12-06', 3001, 1, %2,"
                            " 0, 0, 'NFE', '1')")
                 .arg(n)
                 .arg(fornecedor));
    }

    void abre(test::ScriptedDialogs& dialogs, int n, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& drive)
    {
        alteraLocalizada(dialogs, n, drive);
    }

    // "Adiciona" of the group; the order screen takes the number typed and
    // then runs tela (by default "&Grava").
    static void adiciona(test::ScriptedDialogs& dialogs, TF_Nota_Entrada_Detalhe_Novo& d, const QString& numero,
                         const std::function<void(Ordem*)>& tela = {}, const QStringList& mensagens = {},
                         int resposta = ui::Yes)
    {
        // An ASSERT in this helper ends the helper alone and not the calling test, so the caller's
        // later checks still run.
        ASSERT_TRUE(d.GroupBox1->isVisible());
        // Capturing by reference works here because the modal opens and closes inside the
        // pressButton call at the end of this method, while the arguments are still alive.
        dialogs.expectModal([&](QWidget* w) {
            auto* f = qobject_cast<Ordem*>(w);
            EXPECT_TRUE(f);
            if (!f)
                return 0;
            EXPECT_EQ(f->windowTitle(), u"Detalhes Ordem Compra"_s);
            // The number is entered as a user would: focus, keystrokes, then Tab to leave the
            // field. Setting the text directly would skip the events of typing and of leaving it.
            f->DBEdit1->setFocus();
            test::UiDriver::type(numero, f->DBEdit1);
            test::UiDriver::tab();
            // An empty std::function tests false, so a caller that passes no tela gets a plain
            // save. A caller that passes one has to press the buttons itself.
            if (tela)
                tela(f);
            else
                EXPECT_TRUE(test::UiDriver::pressButton(f->B_Grava));
            return 0;
        });
        // The messages the screen shows, in order; the first question takes the answer.
        for (const QString& m : mensagens)
            dialogs.expectMessage(m, m.startsWith(u"Dados alterados"_s) ? resposta : ui::Ok);
        // Pressed last: the screen and its messages must already be queued, since the call returns
        // only after the modal has been answered.
        ASSERT_TRUE(test::UiDriver::pressButton(d.Ordens->b_add_ordem));
    }

    QString ligacoes(int n)
    {
        // Gives for example "2026/1", or several links parted by blanks in order number sequence.
        // Without links string_agg yields NULL, which the tests expect as an empty string.
        return scalar(QStringLiteral("SELECT string_agg(concat(ano_ordem_compra, '/', numero_ordem_compra), ' '"
                                     " ORDER BY numero_ordem_compra) FROM korva_mat.ordem_compra_entregue"
                                     " WHERE sequencial_nota_entrada = %1")
                          .arg(n));
    }

    QString itens(int n)
    {
        // One "material:quantity:total" group per item, such as "13101:10.000:125.00". The
        // decimals are those of the columns, so the expected strings must carry the same number of
        // them.
        return scalar(QStringLiteral("SELECT string_agg(concat(codigo_material, ':', quantidade, ':', valor_total), ' '"
                                     " ORDER BY codigo_material) FROM korva_mat.item_entrada"
                                     " WHERE sequencial_nota_entrada = %1")
                          .arg(n));
    }

    QString totais(int n)
    {
        // The order is products, services, IPI, discounts, total. PostgreSQL's concat skips NULL
        // arguments, so an empty column shows as a gap between blanks and does not blank the whole
        // string.
        return scalar(QStringLiteral("SELECT concat(total_produtos, ' ', valor_servico, ' ', valor_ipi, ' ', descontos, ' ', valor_total)"
                                     " FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = %1")
                          .arg(n));
    }

    // Shared by all tests of the fixture, which keeps the fixed keys of the seed from being
    // inserted twice.
    static inline bool s_ordens = false;
};

// Each case links one typed order to a fresh invoice and reads back the links.
TEST_F(OrdensNotaEntradaTest, ATypedOrderOfTheSuppliersGroupIsLinkedAndOthersAreRefused)
{
    // Used both as the expected text and, further down, to tell a number refused as unknown from
    // an order refused for its emission date.
    const QString naoCadastrada = u"Ordem de Compra não cadastrada ou já baixada!"_s;
    struct Caso {
        const char* nome;
        int fornecedor;
        const char* numero;
        bool validaEmissao;
        QString mensagem; // the refusal, empty when linked
        const char* ligacao;
    } casos[] = {
        {"blanks around the number", 3001, "  OC-100 ", false, {}, "2026/1"},
        {"the head office's invoice takes the branch's order", 3001, "OC-100", false, {}, "2026/1"},
        {"the branch's invoice takes the head office's order", 13102, "OC-200", false, {}, "2026/2"},
        {"another group's order", 3001, "OC-300", false, naoCadastrada, ""},
        {"an unknown number", 3001, "OC-999", false, naoCadastrada, ""},
        {"issued the day after", 3001, "OC-200", true,
         u"A emissão da ordem compra (07/12/2026) não pode ser maior que a emissão da nota (06/12/2026) !"_s, ""},
        {"issued the same day", 3001, "OC-100", true, {}, "2026/1"},
        {"issued the day after, the check off", 3001, "OC-200", false, {}, "2026/2"},
    };
    int n = 13101;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // SetUp runs once for the whole table of cases, so each case clears the links and invoices
        // left by the one before it.
        exec(u"DELETE FROM korva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada IN (13101, 13102);"
             "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada IN (13101, 13102)"_s);
        exec(QStringLiteral("UPDATE korva_mat.categoria_nota_entrada SET validar_emissao_ordem_compra = %1"
                            " WHERE sequencial_categoria = 3001")
                 .arg(c.validaEmissao ? 1 : 0));
        // Each of the two suppliers has its own invoice number, and n is kept for the check of the
        // links after the screen has closed.
        n = c.fornecedor == 3001 ? 13101 : 13102;
        nota(n, c.fornecedor);
        test::ScriptedDialogs dialogs;
        abre(dialogs, n, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            const QString alterados = u"Dados alterados. Deseja gravar o registro?"_s;
            // After a refused save the screen is still open and has to be left by its exit button.
            // After an accepted one it is gone, and pressing again would act on a closed screen.
            auto fecha = [](Ordem* f) {
                test::UiDriver::pressButton(f->B_Grava);
                if (f->isVisible())
                    test::UiDriver::pressButton(f->B_Sair);
            };
            // An order of another group and an unknown number give the same three messages in this
            // order. The last is the question about changed data, answered No so that nothing is
            // written.
            if (c.mensagem == naoCadastrada) {
                adiciona(dialogs, d, QString::fromUtf8(c.numero), fecha,
                         {c.mensagem, u"Ordem de Compra inválida!"_s, alterados}, ui::No);
            } else if (!c.mensagem.isEmpty()) {
                // The first question is answered Yes, which lets the save go as far as the
                // emission check. OC-200 of 07/12 against an invoice of 06/12 is refused there,
                // while OC-100 of the same day passes, so equal dates are allowed.
                adiciona(dialogs, d, QString::fromUtf8(c.numero), [&](Ordem* f) {
                    test::UiDriver::pressButton(f->B_Grava);
                    // Leaving asks the same question again. This answer is queued only after the
                    // save has used up the two messages passed to adiciona, so the two questions
                    // get Yes and No in the right order.
                    dialogs.expectMessage(alterados, ui::No);
                    if (f->isVisible())
                        test::UiDriver::pressButton(f->B_Sair);
                }, {alterados, c.mensagem});
            } else {
                // No tela means a plain save, with the single question answered Yes. The grid must
                // show the link while the header is still open, without reopening it.
                adiciona(dialogs, d, QString::fromUtf8(c.numero), {}, {alterados});
                EXPECT_EQ(d.Ordens->Q_Ordem_Compra_Entregue->recordCount(), 1);
            }
        });
        dialogs.verify();
        EXPECT_EQ(ligacoes(n), QString::fromUtf8(c.ligacao));
        // The list belongs to the fixture and outlives a case, so it is emptied before the next
        // one.
        m_erros.clear();
    }
}

// With one order per invoice the button refuses when the grid shows a link,
// and the post when another workstation linked one since the grid was read.
TEST_F(OrdensNotaEntradaTest, ASecondOrderIsRefusedByTheButtonAndByThePost)
{
    const QString varias = u"Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite"
                           " Várias Ordens de Compra para a mesma nota fiscal. Por favor verifique."_s;
    nota(13101, 3001);
    // Inserted before the header is opened, so the grid already shows the link when the button is
    // pressed.
    exec(u"INSERT INTO korva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)"
         " VALUES (13101, 2026, 4)"_s);
    test::ScriptedDialogs dialogs;
    abre(dialogs, 13101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_EQ(d.Ordens->Q_Ordem_Compra_Entregue->recordCount(), 1);
        // Only the message is queued and no modal: the button has to refuse before the order
        // screen opens.
        dialogs.expectMessage(varias);
        ASSERT_TRUE(test::UiDriver::pressButton(d.Ordens->b_add_ordem));
    });
    dialogs.verify();
    m_erros.clear();
    EXPECT_EQ(ligacoes(13101), u"2026/4"_s);

    exec(u"DELETE FROM korva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = 13101"_s);
    // A connection of its own plays the other workstation, separate from the one the screen works
    // with.
    test::ConnPtr outra = database().connect();
    test::ScriptedDialogs segunda;
    abre(segunda, 13101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(d.Ordens->Q_Ordem_Compra_Entregue->isEmpty());
        // The moment matters: the header has already read an empty grid, so the button lets the
        // user through and the refusal can come only from a check made while saving.
        naConexao(outra.get(), u"INSERT INTO korva_mat.ordem_compra_entregue (sequencial_nota_entrada,"
                               " ano_ordem_compra, numero_ordem_compra) VALUES (13101, 2026, 4)"_s);
        adiciona(segunda, d, u"OC-100"_s, [&](Ordem* f) {
            test::UiDriver::pressButton(f->B_Grava);
            // The save asks, is answered Yes and then refused with the one-order message. The exit
            // asks once more, and No drops the attempt.
            segunda.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
            if (f->isVisible())
                test::UiDriver::pressButton(f->B_Sair);
        }, {u"Dados alterados. Deseja gravar o registro?"_s, varias});
    });
    segunda.verify();
    m_erros.clear();
    // The other workstation's link to order 4 stays, and OC-100 has not been added beside it.
    EXPECT_EQ(ligacoes(13101), u"2026/4"_s);
}

// The order screen's save with generation on: the order's items, the
// header's totals from the orders; off: the link alone.
TEST_F(OrdensNotaEntradaTest, TheSaveGeneratesTheOrdersItemsAndTotalsWhenAsked)
{
    // For OC-100 the total is 125 of products + 40 of services + 3 of IPI - 5 of discounts = 163.
    // OC-400 has no product, so its 80 goes wholly to the services. With generation off the header
    // keeps the zeros it was created with.
    struct Caso {
        const char* nome;
        int gera;
        const char* numero;
        const char* itens;
        const char* totais;
    } casos[] = {
        {"generation on", 1, "OC-100", "13101:10.000:125.00 13102:1.000:40.00", "125.00 40.00 3.00 5.00 163.00"},
        {"generation off", 0, "OC-100", "", "0.00 0.00 0.00 0.00 0.00"},
        {"a service-only order", 1, "OC-400", "13102:2.000:80.00", "0.00 80.00 0.00 0.00 80.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(u"DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 13101;"
             "DELETE FROM korva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = 13101;"
             "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 13101"_s);
        exec(QStringLiteral("UPDATE korva.config_korva SET gerar_item_entrada = %1").arg(c.gera));
        nota(13101, 3001);
        test::ScriptedDialogs dialogs;
        abre(dialogs, 13101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // The question about changed data is expected only with generation off. With it on the
            // save is expected to run through without a message.
            adiciona(dialogs, d, QString::fromUtf8(c.numero), {},
                     c.gera == 0 ? QStringList{u"Dados alterados. Deseja gravar o registro?"_s} : QStringList{});
            // The count comes from the expected string: one blank parts two items, so blanks + 1
            // gives 2 for OC-100 and 1 for OC-400. An empty string would also give 1, hence the
            // separate 0 when nothing is generated.
            EXPECT_EQ(d.Q_Item_Entrada->recordCount(), c.gera == 1 ? (QString::fromUtf8(c.itens).count(u' ') + 1) : 0);
        });
        dialogs.verify();
        // The link is expected in all three cases, since generation adds items and totals but does
        // not decide whether the order is linked.
        EXPECT_EQ(ligacoes(13101), QString::fromUtf8(c.numero) == u"OC-400"_s ? u"2026/4"_s : u"2026/1"_s);
        EXPECT_EQ(itens(13101), QString::fromUtf8(c.itens));
        EXPECT_EQ(totais(13101), QString::fromUtf8(c.totais));
    }
}

// An order item without material stops the generation: no item of the
// order is left and no transaction stays open.
TEST_F(OrdensNotaEntradaTest, AFailingGenerationLeavesNoItemsAndNoOpenTransaction)
{
    exec(u"UPDATE korva.config_korva SET gerar_item_entrada = 1"_s);
    nota(13101, 3001);
    test::ScriptedDialogs dialogs;
    abre(dialogs, 13101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        adiciona(dialogs, d, u"OC-500"_s, [&](Ordem* f) {
            test::UiDriver::pressButton(f->B_Grava);
            // Checked while the order screen is still open, right after the failed save, so a
            // transaction closed only later on leaving would not pass. A query without a session
            // of its own is checked through the default one.
            EXPECT_FALSE(d.Lista->Q_Nota_Entrada->session()
                             ? d.Lista->Q_Nota_Entrada->session()->inTransaction()
                             : db::Session::defaultSession()->inTransaction());
            EXPECT_TRUE(d.Q_Item_Entrada->isEmpty());
            if (f->isVisible())
                test::UiDriver::pressButton(f->B_Sair);
        });
    });
    dialogs.verify();
    // Exactly one error is expected, so a failure reported twice or accompanied by another also
    // fails the test.
    ASSERT_EQ(m_erros.size(), 1);
    EXPECT_TRUE(m_erros.first().contains(u"não tem material"_s)) << m_erros.first().toStdString();
    m_erros.clear();
    // The first item of OC-500 is valid with material 13101, yet it must be gone too: the items of
    // an order are written together or not at all.
    EXPECT_EQ(itens(13101), QString());
    // Asks libpq itself: PQTRANS_IDLE means the connection is in no transaction block, neither an
    // active one nor a failed one waiting for its rollback.
    EXPECT_EQ(PQtransactionStatus(host()), PQTRANS_IDLE);
}

// "Histórico OC" shows for an item whose material a delivered order holds and
// lists the invoices that delivered that order, highest number first.
TEST_F(OrdensNotaEntradaTest, TheOrderHistoryListsTheInvoicesOfTheItemsOrder)
{
    exec(u"UPDATE korva.config_korva SET gerar_item_entrada = 1"_s);
    nota(13101, 3001);
    nota(13102, 13102);
    // A second invoice, of the branch, delivers the same order 2026/1, so the history has more
    // than the open invoice to list.
    exec(u"INSERT INTO korva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)"
         " VALUES (13102, 2026, 1)"_s);
    test::ScriptedDialogs dialogs;
    abre(dialogs, 13101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // The invoice has no items yet, so there is no order to show a history for. The button
        // must appear once the generated items are there.
        EXPECT_FALSE(d.Ordens->b_Historico_OC->isVisible());
        adiciona(dialogs, d, u"OC-100"_s);
        ASSERT_EQ(d.Q_Item_Entrada->recordCount(), 2);
        // The history follows the current item. This pins it to material 13101, whose name the
        // opened screen is then expected to show.
        ASSERT_EQ(d.Q_Item_Entrada->fieldByName(u"CODIGO_MATERIAL"_s).asInteger(), 13101);
        ASSERT_TRUE(d.Ordens->b_Historico_OC->isVisible());
        dialogs.expectModal([&](QWidget* w) {
            auto* h = qobject_cast<TF_Nota_Entrada_Detalhe_OC_Novo*>(w);
            EXPECT_TRUE(h);
            if (!h)
                return 0;
            EXPECT_EQ(h->windowTitle(), u"Notas de Entrada vinculadas ao Item da Ordem de Compra"_s);
            EXPECT_EQ(h->DBText3->text(), u"13101 - Arame liso"_s);
            QStringList notas;
            for (h->Q_Notas->first(); !h->Q_Notas->eof(); h->Q_Notas->next())
                notas << h->Q_Notas->fieldByName(u"NOTA_ENTRADA"_s).asString();
            // Both the open invoice and the branch's one appear, as each is linked to order
            // 2026/1.
            EXPECT_EQ(notas, (QStringList{u"13102"_s, u"13101"_s}));
            return 0;
        });
        ASSERT_TRUE(test::UiDriver::pressButton(d.Ordens->b_Historico_OC));
    });
    dialogs.verify();
}

// On the items tab "+" on an item opens the delivered orders' items of its
// material under it and "-" closes them, hiding "Histórico OC"; after the
// history the other items' levels still show their orders' items.
TEST_F(OrdensNotaEntradaTest, AnItemOpensItsMaterialsOrderItemsUnderIt)
{
    exec(u"UPDATE korva.config_korva SET gerar_item_entrada = 1"_s);
    nota(13101, 3001);
    test::ScriptedDialogs dialogs;
    abre(dialogs, 13101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        adiciona(dialogs, d, u"OC-100"_s);
        ASSERT_EQ(d.Q_Item_Entrada->recordCount(), 2);
        QTabBar* abas = d.PageControl1->tabBar();
        // The tab is clicked at its centre, found from the page's index, so the check does not
        // depend on the order of the tabs.
        test::UiDriver::clickAt(abas, abas->tabRect(d.PageControl1->indexOf(d.TabSheetItens)).center());
        ui::DBBandedTableView* g = d.Itens->grd_ItensEntrada;
        ASSERT_TRUE(g->isVisible());
        // The level's cells of a row: order and total.
        auto nivel = [g](int linha) {
            QStringList r;
            // A row that is not opened has no detail view, so an empty list stands for a closed
            // level.
            QTableView* v = g->detailView(linha);
            if (!v)
                return r;
            // Rows with an empty first cell are left out. The others give column 0, the order, and
            // column 10, the total as displayed, for example "2026/1 125,00".
            for (int i = 0; i < v->model()->rowCount(); ++i)
                if (!v->model()->index(i, 0).data().toString().isEmpty())
                    r << v->model()->index(i, 0).data().toString() + u' ' + v->model()->index(i, 10).data().toString();
            return r;
        };
        // Both items come from OC-100 but have different materials, so each level must show its
        // own line of the order: 125,00 for the wire and 40,00 for the service.
        struct Caso {
            int linha;
            const char* material;
            QStringList ordens;
        } casos[] = {{0, "13101", {u"2026/1 125,00"_s}}, {1, "13102", {u"2026/1 40,00"_s}}};
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.material);
            g->setFocus();
            // Moving the grid's current row also has to move the dataset behind it; the next check
            // confirms this, since the order data is looked up for the current item's material.
            g->setCurrentIndex(g->model()->index(c.linha, 1));
            ASSERT_EQ(d.Q_Item_Entrada->fieldByName(u"CODIGO_MATERIAL"_s).asString(), QString::fromLatin1(c.material));
            EXPECT_EQ(nivel(c.linha), QStringList());
            test::UiDriver::press(Qt::Key_Plus, g);
            EXPECT_EQ(nivel(c.linha), c.ordens);
            EXPECT_TRUE(d.Ordens->b_Historico_OC->isVisible());
            // The history reads one material's order items; the level keeps all.
            dialogs.expectModal([](QWidget*) { return 0; });
            ASSERT_TRUE(test::UiDriver::pressButton(d.Ordens->b_Historico_OC));
            dialogs.verify();
            // Comparing again after the history shows that its narrower reading did not empty or
            // refilter the level. The second turn of the loop repeats this for the other item,
            // which is opened after a history has already run.
            EXPECT_EQ(nivel(c.linha), c.ordens);
            test::UiDriver::press(Qt::Key_Minus, g);
            EXPECT_EQ(g->detailView(c.linha), nullptr);
            // Closing the level hides the button although the current item is still the same.
            EXPECT_FALSE(d.Ordens->b_Historico_OC->isVisible());
        }
    });
    dialogs.verify();
}

// The search lists the open orders of the supplier's group and company that
// no open invoice delivers (one a closed invoice delivered stays), and the
// order chosen is linked as if its number was typed.
TEST_F(OrdensNotaEntradaTest, TheSearchOffersTheGroupsOpenOrdersAndLinksTheOneChosen)
{
    nota(13101, 3001);
    nota(13102, 3001);
    // Closed invoice 13102 delivers order 5 and open invoice 13103 delivers order 4. OC-500 should
    // therefore still be offered, while OC-400 should not.
    exec(u"UPDATE korva_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 13102;"
         "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, situacao, origem,"
         " sequencial_categoria, codigo_fornecedor) VALUES (13103, 13103, 301, 'A', 'M', 3001, 3001);"
         "INSERT INTO korva_mat.ordem_compra_entregue (id_ordem_compra_entregue, sequencial_nota_entrada,"
         " numero_ordem_compra, ano_ordem_compra) VALUES (131901, 13102, 5, 2026), (131902, 13103, 4, 2026)"_s);
    // Declared outside the callbacks because they are filled while the search is open and compared
    // after all the screens have closed.
    QStringList oferecidos;
    QString pendente, prazo;
    test::ScriptedDialogs dialogs;
    abre(dialogs, 13101, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // An empty number is typed, so the order can come only from the search. The search is a
        // second modal, queued from within the first one's handler because it opens on top of it.
        adiciona(dialogs, d, QString(), [&](Ordem* f) {
            dialogs.expectModal([&](QWidget* w) {
                auto* p = qobject_cast<TF_PesquisaGlobal*>(w);
                EXPECT_TRUE(p);
                if (!p)
                    return int(QDialog::Rejected);
                for (p->Query->first(); !p->Query->eof(); p->Query->next()) {
                    oferecidos << p->Query->fieldByName(u"Documento"_s).asString();
                    // The pending value and payment term are kept for OC-100 alone, the seeded
                    // order that has a payment term and two items.
                    if (oferecidos.last() == u"OC-100"_s) {
                        pendente = p->Query->fieldByName(u"Vr.Pendente"_s).asString().trimmed();
                        prazo = p->Query->fieldByName(u"Prazo Pagamento"_s).asString();
                    }
                }
                // Reading the list left the cursor at its end, so it is moved to the row to be
                // chosen before the search is accepted.
                EXPECT_TRUE(p->Query->locate(u"Documento"_s, u"OC-200"_s));
                return int(QDialog::Accepted);
            });
            ASSERT_TRUE(test::UiDriver::pressButton(f->b_pesquisa));
            EXPECT_EQ(f->DBEdit1->text(), u"OC-200"_s);
            EXPECT_FALSE(f->Edit4->text().isEmpty()) << "the order checked as typed";
            dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::Yes);
            EXPECT_TRUE(test::UiDriver::pressButton(f->B_Grava));
        });
    });
    dialogs.verify();
    // OC-300 is missing because supplier 3002 is outside the group, and OC-400 because open
    // invoice 13103 delivers it. OC-100 appears although it belongs to the branch.
    EXPECT_EQ(oferecidos.join(u' '), u"OC-100 OC-200 OC-500"_s);
    // Both separators are removed, so "165,00" and "165.00" compare alike as 16500; the two
    // decimals still count.
    EXPECT_EQ(pendente.remove(u',').remove(u'.'), u"16500"_s) << "10 at 12,50 and 1 at 40,00 still to receive";
    EXPECT_EQ(prazo, u"28 dias"_s);
    EXPECT_EQ(ligacoes(13101), u"2026/2"_s);
    // SetUp does not clear invoice 13103. Left in place, its link would keep order 4 delivered by
    // an open invoice in later tests.
    exec(u"DELETE FROM korva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada IN (13102, 13103);"
         "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 13103"_s);
}

} // namespace
} // namespace korva::detalhe_entrada
