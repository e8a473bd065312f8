// The inbound-invoice list's prints of its current invoice, from its popup:
// the invoice print's options (client, property and carrier saved on the
// invoice), the materials receipt after the receptor's login, and the
// single-invoice listing for a destination company.
#include "inbound/Lista.h"

#include "banking/ModeloPagina.h"
#include "forms/U_Login_Confirmacao.h"
#include "framework/U_Preview.h"
#include "inbound/list/U_Nota_Entrada_Impressao.h"
#include "inbound/list/U_Rel_Nota_Entrada_Unica.h"
#include "print/ReportPrinter.h"
#include "print/ReportViewer.h"
#include "support/Golden.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QLabel>
#include <QRegularExpression>

namespace korva::lista_entrada {
namespace {

// Page reports sent to the printer, kept.
class Impressora : public print::ReportPrinter {
public:
    // The object registers itself as the printer for as long as it lives and unregisters on
    // destruction, so a test declares it before it triggers a print. Two alive at once would not
    // work: the later one takes the registration, and the first to be destroyed clears it.
    Impressora() { setInstance(this); }
    ~Impressora() override { setInstance(nullptr); }
    // Each call adds one entry to both lists, so trabalhos[i] and copias[i] describe the same job.
    // The string argument is not kept.
    void print(const QList<print::ReportPage>& pages, const QString&, int copies) override
    {
        trabalhos.append(pages);
        this->copias << copies;
    }
    QList<QList<print::ReportPage>> trabalhos;
    QList<int> copias;
};

// The page model with what changes from run to run named: the print's
// moment and the test cluster's user names.
QByteArray modelo(const QList<print::ReportPage>& paginas)
{
    QString m = test::modeloPaginas(paginas);
    // Only a date directly followed by a time is masked: "01/12/2026 10:20:30" becomes
    // "<emissão>", while a date on its own stays and is still compared with the golden file.
    m.replace(QRegularExpression(u"\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d"_s), u"<emissão>"_s);
    // The second user's name goes first: if it contained the first user's name, the opposite order
    // would replace part of it and leave a remainder. Upper-case and as-written names get
    // different marks, so the golden file still shows which form was printed.
    m.replace(test::testUser2().toUpper(), u"<USUARIO2>"_s);
    m.replace(test::testUser().toUpper(), u"<USUARIO>"_s);
    m.replace(test::testUser(), u"<usuario>"_s);
    return m.toUtf8();
}

// The rows are inserted once and shared by the tests below, so a test that changes one of them has
// to put it back or set it again before relying on it.
class ImpressoesNotaEntradaTest : public ListaTest {
protected:
    void SetUp() override
    {
        ListaTest::SetUp();
        if (s_impressoes)
            return;
        // The flag is raised before the inserts, so they are tried only once even if one fails.
        // Most of them have no ON CONFLICT clause, and a second run would repeat the same keys.
        s_impressoes = true;
        // 96801: 30 items (two receipt pages), two purchase orders, one of a
        // special authority and one of a normal one; 96802: no order.
        nota(96801, 301, "A", 3, 3001, u"total_produtos, codigo_cliente"_s, u"1234.5, 3001"_s);
        nota(96802, 301, "A", 4);
        // Item g has material 96800 + g and total g * 10.25, so item 1 is 96801 at 10.25. Item 2
        // alone gets warehouse 0. The deliveries are inserted with order 96812 before 96811, so
        // insertion order differs from the order the receipt must print. Special authority 96801
        // and normal authority 96802 belong to different tables, and OUTRA_ALCADA sits in the
        // normal table under the special one's number: a lookup that ignored tipo_alcada would
        // print it. COMPRADOR B buys on both orders, to show that a repeated name is printed once.
        exec(QStringLiteral(
                 "INSERT INTO korva_fis.modelo_documento_efd (codigo_modelo_documento, modelo, eletronico) VALUES"
                 " (1, '01', 0) ON CONFLICT DO NOTHING;"
                 "UPDATE korva_mat.nota_entrada SET valor_total = 1300.25, id_modelo_documento_efd = 1"
                 " WHERE sequencial_nota_entrada = 96801;"
                 "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, id_pais, uf) VALUES"
                 " (96801, 'Entreposto Norte', 1, 'MT');"
                 "INSERT INTO korva_mat.material (codigo_material, nome) SELECT 96800 + g,"
                 " concat('MATERIAL ', lpad(g::text, 2, '0')) FROM generate_series(1, 30) g;"
                 "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
                 " codigo_almoxarifado, quantidade_und, quantidade_conferida, unidade_entrada, valor_total)"
                 " SELECT 968000 + g, 96801, 96800 + g, CASE WHEN g = 2 THEN 0 ELSE 7 END, g * 1000.5, g * 1000,"
                 " 'UN', g * 10.25 FROM generate_series(1, 30) g;"
                 "INSERT INTO korva_mat.custo_medio_saldo (codigo_material, codigo_empresa, data_entrada, quantidade,"
                 " valor) VALUES (96801, 301, TIMESTAMP '2026-12-01 00:00:00', 10, 125)"
                 " ON CONFLICT (codigo_material, codigo_empresa, data_entrada) DO UPDATE SET quantidade = 10, valor = 125;"
                 "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_fornecedor,"
                 " tipo_alcada, sequencial_alcada) VALUES (2026, 96811, 3001, 'E', 96801),"
                 " (2026, 96812, 3001, 'N', 96802);"
                 "INSERT INTO korva_mat.ordem_compra_entregue (id_ordem_compra_entregue, sequencial_nota_entrada,"
                 " ano_ordem_compra, numero_ordem_compra) VALUES (96801, 96801, 2026, 96812),"
                 " (96802, 96801, 2026, 96811);"
                 "INSERT INTO korva_mat.usuario_alcada_especial (sequencial_alcada, usuario) VALUES"
                 " (96801, upper('%1')), (96801, 'SEM_LOGIN');"
                 "INSERT INTO korva_mat.usuario_alcada (sequencial_alcada, usuario) VALUES (96802, upper('%2')),"
                 " (96801, 'OUTRA_ALCADA');"
                 "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra,"
                 " codigo_material, usuario) VALUES (96811, 2026, 96811, 96801, 'COMPRADOR B'),"
                 " (96812, 2026, 96812, 96802, 'COMPRADOR A'), (96813, 2026, 96812, 96803, 'COMPRADOR B');"
                 "INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social) VALUES"
                 " (96801, 'TRANSPORTES DO NORTE');"
                 "INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao) VALUES"
                 " (96801, 'Fazenda Boa Esperança');"
                 "INSERT INTO korva_coop.propriedade_rural (id_propriedade_rural, endereco, id_entidade) VALUES"
                 " (96802, 'Estrada da Cooperativa, km 12', 3002);")
                 .arg(test::testUser(), test::testUser2()));
    }

    // Chooses a popup item on invoice n of the list, as the user does, once
    // espera has told the dialogs what comes.
    void naNota(int n, const std::function<QAction*(TF_Nota_Entrada_Novo&)>& item, test::ScriptedDialogs& dialogs,
                const std::function<void()>& espera)
    {
        abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
            ASSERT_TRUE(test::UiDriver::pressButton(l.btnLocaliza));
            clicaLinha(l, n);
            // The expectations are queued just before the trigger, after the list has been
            // searched and the row selected.
            espera();
            QAction* a = item(l);
            // trigger() does not look at visibility, so a hidden item would run although a user
            // could never reach it. A failed ASSERT here leaves only this callback; the calling
            // test goes on to its own checks.
            ASSERT_TRUE(a->isVisible() && a->isEnabled());
            a->trigger();
        });
    }

    // The receipt's login as the session's user: the name is locked.
    static std::function<int(QWidget*)> login(const QString& senha)
    {
        // The password is captured by value because the handler runs when the dialog opens, after
        // login() has returned.
        return [senha](QWidget* w) {
            auto* l = qobject_cast<TF_Login_Confirmacao*>(w);
            // EXPECT with an explicit return, since ASSERT returns void and cannot be used in a
            // lambda that returns int.
            EXPECT_TRUE(l);
            if (!l)
                return 0;
            EXPECT_FALSE(l->Usuario->isEnabled());
            l->Senha->setText(senha);
            test::UiDriver::pressButton(l->B_OK);
            // A refused password leaves conectou false and the dialog still open, so it is
            // cancelled to let the modal call end.
            if (!l->conectou)
                test::UiDriver::pressButton(l->B_Cancela);
            return 0;
        };
    }

    // Static because the test framework builds a new fixture object for each test; an ordinary
    // member would be false every time.
    static inline bool s_impressoes = false;
};

TEST_F(ImpressoesNotaEntradaTest, TheReceiptListsTheOrdersAuthorisersAndBuyersOnEveryPage)
{
    // Declared before the action is triggered, so that the job is captured here.
    Impressora impressora;
    test::ScriptedDialogs dialogs;
    naNota(96801, [](TF_Nota_Entrada_Novo& l) { return l.ReciboMateriais1; }, dialogs,
           [&] { dialogs.expectModal(login(test::testPassword())).expectPrintSetup(true, 2); });
    dialogs.verify();
    // ASSERT rather than EXPECT: first() below must not be called on an empty list.
    ASSERT_EQ(impressora.trabalhos.size(), 1);
    EXPECT_EQ(impressora.copias, QList<int>{2});
    const QList<print::ReportPage>& paginas = impressora.trabalhos.first();
    ASSERT_EQ(paginas.size(), 2);
    for (const print::ReportPage& p : paginas) {
        SCOPED_TRACE(p.number);
        // Orders come out by number, not in the order they were delivered, and each entry, the
        // last included, is followed by "; ".
        EXPECT_EQ(p.find(u"QRLabel9"_s)->text, u"96811/2026; 96812/2026; "_s);
        // The session's user authorises 96811 through the special authority and the second user
        // 96812 through the normal one. SEM_LOGIN and OUTRA_ALCADA must not appear.
        EXPECT_EQ(p.find(u"QRLabel20"_s)->text,
                  QStringList({test::testUser().toUpper(), test::testUser2().toUpper()}).join(u"; "_s) + u"; "_s);
        // Three purchase items give two names: COMPRADOR B, found on both orders, is listed once,
        // and the names are sorted.
        EXPECT_EQ(p.find(u"QRLabel21"_s)->text, u"COMPRADOR A; COMPRADOR B; "_s);
        // This label carries the user who logged in for the receipt; letter case is ignored in the
        // comparison.
        EXPECT_EQ(p.find(u"QRLabel22"_s)->text.toUpper(), test::testUser().toUpper());
    }
    test::expectGoldenIn(test::goldenDir(u"inbound"_s), u"recibo_materiais.txt"_s, modelo(paginas));
}

TEST_F(ImpressoesNotaEntradaTest, AnInvoiceWithoutOrdersPrintsEmptyOrderCaptions)
{
    // The shared rows give 96802 no items, so one is added here. Its key 968100 lies beyond the
    // 968001 to 968030 used by invoice 96801, and the conflict clause lets the insert be repeated.
    exec(u"INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
         " codigo_almoxarifado, quantidade_und, quantidade_conferida, unidade_entrada, valor_total)"
         " VALUES (968100, 96802, 96801, 7, 1, 1, 'UN', 1) ON CONFLICT DO NOTHING"_s);
    Impressora impressora;
    test::ScriptedDialogs dialogs;
    naNota(96802, [](TF_Nota_Entrada_Novo& l) { return l.ReciboMateriais1; }, dialogs,
           [&] { dialogs.expectModal(login(test::testPassword())).expectPrintSetup(true); });
    dialogs.verify();
    ASSERT_EQ(impressora.trabalhos.size(), 1);
    const print::ReportPage& p = impressora.trabalhos.first().first();
    // With no orders the captions must be wholly empty, without even a lone "; ". The labels
    // themselves still have to be on the page, as the result of find is dereferenced directly.
    for (const char* c : {"QRLabel9", "QRLabel20", "QRLabel21"})
        EXPECT_EQ(p.find(QLatin1String(c))->text, QString()) << c;
}

TEST_F(ImpressoesNotaEntradaTest, ARefusedLoginOrACancelledPrinterPrintsNothing)
{
    // The two rounds stop at different steps: false fails at the password, true passes the login
    // and then cancels the printer setup. The printer and the dialog script are new in each round,
    // so nothing carries over.
    for (bool senhaCerta : {false, true}) {
        SCOPED_TRACE(senhaCerta);
        Impressora impressora;
        test::ScriptedDialogs dialogs;
        naNota(96801, [](TF_Nota_Entrada_Novo& l) { return l.ReciboMateriais1; }, dialogs, [&] {
            // After a wrong password only the message is scripted; no printer setup is expected to
            // follow.
            if (senhaCerta)
                dialogs.expectModal(login(test::testPassword())).expectPrintSetup(false);
            else
                dialogs.expectModal(login(u"senha errada"_s)).expectMessage(u"Senha e usuário não combinam !"_s);
        });
        dialogs.verify();
        EXPECT_TRUE(impressora.trabalhos.isEmpty());
    }
}

TEST_F(ImpressoesNotaEntradaTest, TheListingNeedsAnExistingDestinationAndListsTheStockedItems)
{
    Impressora impressora;
    // Kept outside the handlers because the pages are examined after the preview and the parameter
    // window have closed.
    QList<print::ReportPage> previa[2];
    test::ScriptedDialogs dialogs;
    // Runs while the parameter window is open and queues further dialogs on the same script before
    // each button press that raises them.
    auto parametros = [&](QWidget* w) {
        auto& t = *qobject_cast<TF_Rel_Nota_Entrada_Unica*>(w);
        EXPECT_EQ(t.NotaEntradaID->text(), u"96801"_s);
        EXPECT_EQ(t.EmpresaOrigemID->text(), u"301"_s);
        EXPECT_EQ(t.EmpresaOrigemRazaoSocial->text(), u"Frigorífico Leste"_s);
        // Both refusals leave the window open, so the same window is used again for the next value
        // and then for the valid company.
        const struct {
            const char* destino;
            const char* mensagem;
        } recusas[] = {{"", "A empresa destino deve ser informada!"}, {"96899", "A empresa 96899 não existe."}};
        for (const auto& r : recusas) {
            SCOPED_TRACE(r.destino);
            t.EmpresaDestinoID->setFocus();
            t.EmpresaDestinoID->setText(QString::fromUtf8(r.destino));
            dialogs.expectMessage(QString::fromUtf8(r.mensagem));
            EXPECT_TRUE(test::UiDriver::pressButton(t.B_Visualiza));
        }
        t.EmpresaDestinoID->setFocus();
        t.EmpresaDestinoID->setText(u"96801"_s);
        // Tab leaves the field, and the company's name is checked only after that.
        test::UiDriver::tab();
        EXPECT_EQ(t.EmpresaDestinoRazaoSocial->text(), u"Entreposto Norte"_s);
        // Each preview reads the items again.
        for (int vez = 0; vez < 2; ++vez) {
            // Item 1 changes from 10.25 to 999 between the two previews. If the second reused the
            // items already read, it would still show the old total.
            if (vez == 1)
                exec(u"UPDATE korva_mat.item_entrada SET valor_total = 999 WHERE sequencial_item_entrada = 968001"_s);
            dialogs.expectModal([&, vez](QWidget* p) {
                auto* preview = qobject_cast<TF_Preview*>(p);
                EXPECT_TRUE(preview);
                if (preview)
                    previa[vez] = preview->ppViewer1->pages();
                return 0;
            });
            EXPECT_TRUE(test::UiDriver::pressButton(t.B_Visualiza));
        }
        // Printing from the same window is cancelled at the printer setup, which is why no job may
        // have reached the printer at the end.
        dialogs.expectPrintSetup(false);
        EXPECT_TRUE(test::UiDriver::pressButton(t.B_Imprime));
        return 0;
    };
    naNota(96801, [](TF_Nota_Entrada_Novo& l) { return l.NotaEntrada1; }, dialogs,
           [&] { dialogs.expectModal(parametros); });
    dialogs.verify();
    EXPECT_TRUE(impressora.trabalhos.isEmpty());
    // The shared item gets its total back, g * 10.25 with g = 1. This comes before the ASSERTs
    // below, so a failure there cannot leave 999 behind for other tests.
    exec(u"UPDATE korva_mat.item_entrada SET valor_total = 10.25 WHERE sequencial_item_entrada = 968001"_s);
    ASSERT_FALSE(previa[0].isEmpty());
    ASSERT_FALSE(previa[1].isEmpty());
    EXPECT_EQ(previa[1].first().find(u"QRDBText_VALOR_TOTAL"_s)->text, u"999,00"_s);
    // Item 2 has no warehouse and is left out.
    QStringList itens;
    // Material codes are gathered over all pages: 30 items less the one without a warehouse gives
    // 29.
    for (const print::ReportPage& p : previa[0])
        for (const print::PlacedItem& i : p.items)
            if (i.name == u"QRDBText_CODIGO_MATERIAL"_s)
                itens << i.text;
    EXPECT_EQ(itens.size(), 29);
    EXPECT_FALSE(itens.contains(u"96802"_s));
    // The first preview is compared, as it was taken before the total was changed.
    test::expectGoldenIn(test::goldenDir(u"inbound"_s), u"nota_entrada_unica.txt"_s, modelo(previa[0]));
}

// calculo_faturamento, the property typed, and what OK saves on the invoice.
TEST_F(ImpressoesNotaEntradaTest, ThePrintOptionsFollowTheCalculationMethod)
{
    // Property 96802 was inserted only in korva_coop and 96801 only in korva_pec, so METODO_A and
    // METODO_C each get a code from a different table. In gravado an empty part is a NULL column:
    // "3001::96801" is an invoice with client and carrier but no property. The refused case
    // expects "3001::", meaning that neither the client nor the carrier typed was saved.
    const struct {
        const char* metodo;
        const char* cliente; // typed over the invoice's; "" leaves it
        const char* propriedade;
        bool clienteVisivel, propriedadeVisivel;
        const char* recusa;   // the OK refusal, if any
        const char* gravado;  // codigo_cliente:id_propriedade_rural:sequencial_transportadora
        // What the list holds in vPropriedadeImpressao after the options close: the property's
        // code, or 0 if none was given or OK was refused.
        double propriedadeImpressao;
        const char* tipoCliente;
        // Defaults to 1, so only the last case, which sets 0, has to spell it out.
        int imprimeNota = 1; // the category's
    } casos[] = {
        {"METODO_A", "", "96802", true, true, nullptr, "3001:96802:96801", 96802, "I"},
        {"METODO_A", "96899", "", true, true, "Cliente não cadastrado !", "3001::", 0, "I"},
        {"METODO_C", "", "96801", false, true, nullptr, "3001:96801:96801", 96801, ""},
        {"METODO_C", "", "", false, true, nullptr, "3001::96801", 0, ""},
        {"METODO_B", "", "", true, false, nullptr, "3001::96801", 0, ""},
        {"METODO_B", "", "", true, false, nullptr, "3001::96801", 0, "", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.metodo) + " " + c.cliente + " " + c.propriedade);
        // Every case starts from the same invoice: client 3001, no property, no carrier. Otherwise
        // values saved by one case would show up in the next one's result.
        exec(QStringLiteral("UPDATE korva.config_korva SET calculo_faturamento = '%1', imprime_nota_entrada = NULL;"
                            "UPDATE korva_mat.nota_entrada SET codigo_cliente = 3001, id_propriedade_rural = NULL,"
                            " sequencial_transportadora = NULL WHERE sequencial_nota_entrada = 96801;"
                            "UPDATE korva_mat.categoria_nota_entrada SET imprime_nota_devolucao = %2 WHERE sequencial_categoria = 3001")
                 .arg(QLatin1String(c.metodo))
                 .arg(c.imprimeNota));
        test::ScriptedDialogs dialogs;
        auto opcoes = [&](QWidget* w) {
            auto& o = *qobject_cast<TF_Nota_Entrada_Impressao*>(w);
            EXPECT_EQ(o.DBEdit1->isVisible(), c.clienteVisivel);
            EXPECT_EQ(o.Edit_Propriedade->isVisible(), c.propriedadeVisivel);
            if (*c.cliente) {
                o.DBEdit1->setFocus();
                test::UiDriver::type(QString::fromUtf8(c.cliente));
            }
            // The field is filled only where the method shows it; for METODO_B the property column
            // in the table has no effect.
            if (c.propriedadeVisivel) {
                o.Edit_Propriedade->setFocus();
                o.Edit_Propriedade->setText(QString::fromUtf8(c.propriedade));
            }
            // The carrier is typed in every case, the refused one included, which is how that case
            // shows that a refusal saves nothing.
            o.DBEdit2->setFocus();
            test::UiDriver::type(u"96801"_s);
            test::UiDriver::tab();
            EXPECT_EQ(o.Lb_Transportadora->text(), u"TRANSPORTES DO NORTE"_s);
            // A refused OK must keep the window open, so Cancel is needed to end the modal call.
            if (c.recusa) {
                dialogs.expectMessage(QString::fromUtf8(c.recusa));
                test::UiDriver::pressButton(o.B_OK);
                EXPECT_TRUE(o.isVisible());
                test::UiDriver::pressButton(o.B_Cancela);
            } else {
                // With the category's option at 0 two messages appear, the one about the category
                // first and then the general one; with 1 only the general one does.
                if (c.imprimeNota == 0)
                    dialogs.expectMessage(u"Não foi possível gerar o arquivo NF-e!\rA opção Imprime notas do cadastro"
                                          " de Categoria de nota de entrada, codigo 3001, deve ser marcada."_s);
                // In homologation the configured routine runs too: none is exported.
                dialogs.expectMessage(u"Não foi possível executar a impressão da nota!"_s);
                test::UiDriver::pressButton(o.B_OK);
            }
            return 0;
        };
        // The list is opened here directly instead of through naNota, because its fields are read
        // after the options window closes and while the list still exists.
        abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
            ASSERT_TRUE(test::UiDriver::pressButton(l.btnLocaliza));
            clicaLinha(l, 96801);
            dialogs.expectModal(opcoes);
            l.Imprimir1->trigger();
            EXPECT_EQ(l.vPropriedadeImpressao, c.propriedadeImpressao);
            EXPECT_EQ(l.vTipoClienteImpressao, QString::fromUtf8(c.tipoCliente));
            l.vTipoClienteImpressao.clear();
        });
        dialogs.verify();
        // concat treats NULL as empty text, where the || operator would turn the whole result into
        // NULL.
        EXPECT_EQ(scalar(u"SELECT concat(codigo_cliente, ':', id_propriedade_rural, ':', sequencial_transportadora)"
                         " FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 96801"_s),
                  QString::fromUtf8(c.gravado));
    }
    // The configuration and the category are shared with other tests, so both values go back to
    // NULL.
    exec(u"UPDATE korva.config_korva SET calculo_faturamento = NULL;"
         "UPDATE korva_mat.categoria_nota_entrada SET imprime_nota_devolucao = NULL WHERE sequencial_categoria = 3001"_s);
}

} // namespace
} // namespace korva::lista_entrada
