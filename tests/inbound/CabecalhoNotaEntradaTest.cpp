// The inbound-invoice header as a user types it: the category's switches,
// the supplier or customer, the company and the codes beside them.
#include "inbound/Detalhe.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "support/ScriptedDialogs.h"
#include "support/UiDriver.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/SpeedButton.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace korva::detalhe_entrada {
namespace {

// Drives the invoice dialog the way a user would and checks the fields, widgets and rows that
// result. A test opens a new invoice with novo or a stored one with alteraLocalizada, types codes
// with digita, plants raw field values with poe and reads them back with campo. Message boxes and
// searches are answered by a ScriptedDialogs object whose answers are queued before the action
// that raises them, and verify() closes each script. The tests share one set of seeded rows, so a
// change to a row here can move the expectations of several of them.
class CabecalhoNotaEntradaTest : public DetalheTest {
protected:
    // The base set-up comes first because the seed updates and refers to rows it does not insert
    // itself, such as supplier 3001 and company 301. The flag is set after the seed returns, so a
    // seed that throws is not taken as done.
    void SetUp() override
    {
        DetalheTest::SetUp();
        if (!s_cabecalho) {
            semeiaCabecalho();
            s_cabecalho = true;
        }
    }

    // Runs as one batch whose order matters where a later statement needs an earlier row: the
    // closing 12904 is tied to invoice 12902 at the very end, once both exist. In the category
    // rows the flags follow the column list by position; 12903, for example, has frete,
    // livro_fiscal, utiliza_invoice, relacionar_documentos and solicita_numero_recepcao at 1 and
    // model 57. Codes repeat across tables with no relation between them, so category 12901,
    // supplier 12901 and carrier 12901 are three separate things.
    void semeiaCabecalho()
    {
        exec(QStringLiteral(
            "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, ativa,"
            " utiliza_permissao_usuario, devolucao, imprime_nota, imprime_nota_devolucao, nota_complemento, frete,"
            " livro_fiscal, conta_debito, credito_icms_ativo_permanente, solicitar_boletim_ocorrencia,"
            " exige_ordem_compra_animais, informar_equipamento_item, utiliza_invoice, relacionar_documentos,"
            " solicita_numero_recepcao, id_modelo_documento_efd) VALUES"
            " (12901, 'Compra de insumos', 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 55),"
            " (12902, 'Crédito de ativo', 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1),"
            " (12903, 'Frete de compra', 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 57),"
            " (12904, 'Boletim de gado', 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1),"
            " (12905, 'Restrita a outro', 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),"
            " (12906, 'Devolução numerada', 1, 0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1),"
            " (12907, 'Complemento de compra', 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1),"
            " (12908, 'Devolução de cliente', 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1),"
            " (12911, 'Frete avulso', 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);"
            "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, ativa,"
            " utiliza_permissao_usuario, imprime_nota, obrigatorio_ordem_compra, contrato_despesa,"
            " id_modelo_documento_efd) VALUES (12912, 'Compra sem ordem', 1, 0, 0, 0, 0, 1);"
            "UPDATE korva_mat.categoria_nota_entrada SET valida_comissao = 1 WHERE sequencial_categoria = 12907;"
            // Closings of supplier 3001's representative: 12901 free, 12903 not calculated, 12904
            // another invoice's; 12902 is another supplier's.
            "UPDATE korva.config_korva SET inicio_fechamento_comissao = DATE '2026-01-01';"
            "INSERT INTO korva_fin.representante (codigo_representante, id_entidade, nome_fantasia) VALUES"
            " (12901, 3001, 'Agente Boa Vista'), (12902, 12901, 'Agente do Produtor');"
            "INSERT INTO korva_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_representante, data_criacao,"
            " valor, id_historico_calculo_comissao) VALUES (12901, 12901, DATE '2026-06-01', 100, 1),"
            " (12902, 12902, DATE '2026-06-01', 50, 1), (12903, 12901, DATE '2026-06-01', 70, NULL),"
            " (12904, 12901, DATE '2026-06-02', 80, 1);"
            "INSERT INTO korva_mat.categoria_entrada_usuario (sequencial_categoria, usuario) VALUES (12905, 'OUTRO');"
            // 302 numbers its own returns without NF-e; 301 issues NF-e.
            "INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, controla_numeracao_nota,"
            " especie_materia_prima, serie_materia_prima) VALUES (302, 0, 1, 'NFD', '7')"
            " ON CONFLICT (codigo_empresa) DO UPDATE SET utiliza_nfe = 0, controla_numeracao_nota = 1,"
            " especie_materia_prima = 'NFD', serie_materia_prima = '7';"
            "UPDATE korva_ven.parametros SET especie_devolucao_saida = 'NFE', serie_devolucao_saida = '1'"
            " WHERE codigo_empresa = 301;"
            "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie)"
            " VALUES (12901, 302, 500, 'NFD', '7'), (12902, 302, 900, 'NFD', '8');"
            "INSERT INTO korva_ven.entidade (id_entidade, nome, tipo_entidade, ativa, codigo_entidade, id_pais) VALUES"
            " (12901, 'Produtor com terras', 'F', 1, 12901, 1), (12902, 'Transportadora do CT-e', 'J', 1, 12902, 1);"
            "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao) VALUES"
            " (12901, 12901, 'JOÃO PRODUTOR', '11144477735', 'GO', 'A'),"
            " (12902, 12902, 'TRANSPORTES DO CTE', '11222333000181', 'SP', 'A');"
            "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf) VALUES"
            " (12901, 12901, 'JOÃO PRODUTOR', '11144477735', 'GO');"
            "INSERT INTO korva_ven.v_propriedade_rural (id_propriedade_rural, descricao, codigo_cidade, id_entidade)"
            " VALUES (12901, 'Sítio Alegre', 3001, 12901), (12902, 'Fazenda Nova', 3001, 12901);"
            "INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, placa_veiculo,"
            " uf_placa) VALUES (12901, 'TRANSPORTES DO CTE', 12902, 'ABC1D23', 'SP'),"
            " (12902, 'OUTRA TRANSPORTADORA', 3004, NULL, NULL);"
            "UPDATE korva_ven.transportadora SET placa_veiculo = 'XYZ9A99', uf_placa = 'MG'"
            " WHERE sequencial_transportadora = 3001;"
            "INSERT INTO korva_mat.modalidade_transporte (codigo_modalidade_transporte, descricao, utiliza_placa)"
            " VALUES (12901, 'Rodoviário', 1) ON CONFLICT DO NOTHING;"
            "INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, numero_nota,"
            " serie, id_entidade) VALUES (12901, 301, DATE '2026-12-10', 88801, '1', 3001),"
            " (12902, 301, DATE '2026-12-11', 88802, '1', 3001), (12903, 301, DATE '2026-12-11', 88803, '1', 3001);"
            // 12902 is another invoice's; 12903's number and series are an invoice's.
            "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, codigo_empresa,"
            " situacao, origem, sequencial_categoria, codigo_indice, codigo_fornecedor, id_recepcao_produto,"
            " data_entrada, id_modelo_documento_efd, sequencial_transportadora) VALUES"
            " (12901, 77701, '1', 301, 'A', 'M', 12903, 1, 3001, 12902, DATE '2026-12-15', 57, 12902),"
            " (12902, 88803, '1', 302, 'A', 'M', 12901, 1, 3001, NULL, DATE '2026-12-15', 1, NULL);"
            "UPDATE korva_mat.nota_entrada SET id_conta_corrente_agente = 12904 WHERE sequencial_nota_entrada = 12902;"));
    }

    // isVisibleTo asks whether the widget would show if the dialog did, so it does not depend on
    // the window being on screen. A tab page that is not current still counts as hidden, which is
    // why checks on such pages pass the page or a panel inside it as the ancestor instead of the
    // dialog.
    static bool visivel(TF_Nota_Entrada_Detalhe_Novo& d, QWidget* w) { return w->isVisibleTo(&d); }
    // A page that is not in the tab widget gives index -1, for which isTabVisible answers false,
    // so a removed tab and a hidden one read the same.
    static bool aba(QTabWidget* t, QWidget* w) { return t->isTabVisible(t->indexOf(w)); }
    // A tab of the page control clicked as a user does.
    static void clicaAba(QTabWidget* t, QWidget* w)
    {
        QTabBar* barra = t->tabBar();
        // A hidden tab has an empty rectangle and cannot be hit, so the tab has to be showing
        // before this is called.
        test::UiDriver::clickAt(barra, barra->tabRect(t->indexOf(w)).center());
        // A failed ASSERT leaves this helper alone, not the test that called it; the caller goes
        // on with the wrong page current, and its later failures follow from this one.
        ASSERT_EQ(t->currentWidget(), w);
    }

    // Static because GoogleTest builds a new fixture object for each test; an ordinary member
    // would be false again every time and the seed would run twice.
    static inline bool s_cabecalho = false;
};

// Each category turns the screen's tabs and groups and writes a new invoice's
// defaults; the search offers only what the user may pick.
TEST_F(CabecalhoNotaEntradaTest, EachCategorySwitchesTheTabsGroupsAndDefaults)
{
    // One row holds what the screen must look like after its category is typed, and the values are
    // matched by position. For 12903 the first six flags read taxes, transport, no equipment,
    // invoice, documents and reception; the next four leave just the purchases group showing; then
    // come free totals and model 57. A new flag must be added at the same place in each row, or
    // the values after it shift silently.
    struct Caso {
        const char* categoria;
        const char* nome;         // NOME_CATEGORIA written
        const char* rotulo;       // Label1
        bool impostos, transporte, equipamento, invoice, documentos, recepcao;
        bool boletim, animais, compras, origem;
        bool totaisLivres;
        const char* modelo;       // CODIGO_MODELO_DOCUMENTO written on insert
    } casos[] = {
        {"12901", "Compra de insumos", "Fornecedor", true, false, false, false, false, false, false, false, true, false,
         true, "55"},
        {"12902", "Crédito de ativo", "Fornecedor", false, false, true, false, false, false, false, false, true, false,
         false, "1"},
        {"12903", "Frete de compra", "Fornecedor", true, true, false, true, true, true, false, false, true, false, true,
         "57"},
        // A bulletin category that also asks for cattle orders ends with neither
        // the bulletin group nor its flag.
        {"12904", "Boletim de gado", "Fornecedor", true, false, false, false, false, false, false, true, false, false,
         true, "1"},
        {"12905", "", "Fornecedor", false, false, false, false, false, false, false, false, true, false, true, "1"},
        {"12907", "Complemento de compra", "Fornecedor", true, false, false, false, false, false, false, false, true,
         true, true, "1"},
        {"12908", "Devolução de cliente", "Cliente", true, false, false, false, false, false, false, false, true, false,
         true, "1"},
    };
    for (const Caso& c : casos) {
        // Each case has its own dialog and script, and the trace puts the category code into any
        // failure message, since the same expectations run for all of them.
        SCOPED_TRACE(c.categoria);
        test::ScriptedDialogs dialogs;
        novo(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // These values go in before the category so that its switches have something to wipe.
            // With 50 in the totals, GO as state and 4455 as origin, category 12902 must end with
            // 0, an empty state and no origin, while 12907 keeps the 50 and the 4455 and loses
            // just the state.
            poe(d, "TOTAL_PRODUTOS", 50.0);
            poe(d, "VALOR_TOTAL", 50.0);
            poe(d, "UF_DESTINO", u"GO"_s);
            poe(d, "NOTA_COMPLEMENTO", 4455);
            digita(d.DBEdit28, QLatin1String(c.categoria));
            // Names are decoded as UTF-8 because some have accents ("Crédito de ativo"), whereas
            // the codes and labels are plain ASCII and can go through QLatin1String. Category
            // 12905 expects an empty name: it requires a user permission, and its one permission
            // row belongs to OUTRO.
            EXPECT_EQ(campo(d, "NOME_CATEGORIA"), QString::fromUtf8(c.nome));
            EXPECT_EQ(d.Label1->text(), QLatin1String(c.rotulo));
            // Category 12904 expects the tax tab although its livro_fiscal is 0; its conta_debito
            // is 1. Category 12902 has both at 0 and expects no tax tab.
            EXPECT_EQ(aba(d.PageControl1, d.TabSheetImpostos), c.impostos);
            EXPECT_EQ(aba(d.PageControl2, d.tbsTransporte), c.transporte);
            EXPECT_EQ(aba(d.PageControl1, d.TabSheetEquipamento), c.equipamento);
            EXPECT_EQ(aba(d.PageControl1, d.TabInvoice), c.invoice);
            EXPECT_EQ(aba(d.PageControl1, d.tsDocumentosRelacionados), c.documentos);
            EXPECT_EQ(visivel(d, d.PnRecepcao), c.recepcao);
            EXPECT_EQ(visivel(d, d.GroupBox6), c.boletim);
            EXPECT_EQ(d.solicita_boletim_ocorrencia, c.boletim ? 1 : 0);
            EXPECT_EQ(visivel(d, d.groupOrdemCompraAnimais), c.animais);
            EXPECT_EQ(visivel(d, d.GroupBox1), c.compras);
            EXPECT_EQ(visivel(d, d.dbNFOrigem), c.origem);
            EXPECT_EQ(campo(d, "NOTA_COMPLEMENTO"), c.origem ? u"4455"_s : QString());
            // 12902, the fixed-asset credit, is the one case that locks the edit, and the 50
            // planted above must then read 0. In the other cases the edit stays open and the 50
            // survives.
            EXPECT_EQ(d.DBEdit7->isEnabled(), c.totaisLivres);
            EXPECT_EQ(campo(d, "TOTAL_PRODUTOS"), c.totaisLivres ? u"50"_s : u"0"_s);
            EXPECT_EQ(campo(d, "CODIGO_MODELO_DOCUMENTO"), QLatin1String(c.modelo));
            // Only a freight category keeps the destination state.
            EXPECT_EQ(campo(d, "UF_DESTINO"), QLatin1String(c.transporte ? "GO" : ""));
            if (QLatin1String(c.modelo) == QLatin1String("55")) {
                EXPECT_EQ(campo(d, "ESPECIE"), u"NFe"_s);
            }
        });
        dialogs.verify();
    }

    // Back from the fixed-asset credit the totals open again, still 0.
    test::ScriptedDialogs dialogs;
    // Switching the category twice in one dialog shows that the lock is undone but the value is
    // not: 50 becomes 0 at 12902, and 12901 reopens the edit without bringing the 50 back.
    novo(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        poe(d, "TOTAL_PRODUTOS", 50.0);
        digita(d.DBEdit28, u"12902"_s);
        digita(d.DBEdit28, u"12901"_s);
        EXPECT_TRUE(d.DBEdit7->isEnabled());
        EXPECT_EQ(campo(d, "TOTAL_PRODUTOS"), u"0"_s);

        // The search lists active categories the user may pick.
        dialogs.expectModal([&](QWidget* w) {
            auto* busca = qobject_cast<TF_PesquisaGlobal*>(w);
            // EXPECT followed by a return stands in for ASSERT here, because ASSERT returns
            // nothing and this lambda must return a dialog result. Rejecting on a wrong dialog
            // type also avoids using a null pointer.
            EXPECT_TRUE(busca);
            if (!busca)
                return int(QDialog::Rejected);
            QStringList oferecidas;
            for (int r = 0; r < busca->Query->recordCount(); ++r)
                oferecidas << busca->Query->fieldByName(u"Descrição"_s).valueAt(r).toString();
            EXPECT_TRUE(oferecidas.contains(u"Frete de compra"_s));
            EXPECT_TRUE(oferecidas.contains(u"Restrita do usuário"_s));
            // This is category 12905, active but reserved: being active is not enough when the
            // category asks for a permission that the user lacks.
            EXPECT_FALSE(oferecidas.contains(u"Restrita a outro"_s));
            EXPECT_FALSE(oferecidas.contains(u"Restrita sem usuário"_s));
            EXPECT_FALSE(oferecidas.contains(u"Inativa"_s));
            // The row the query stands on at acceptance is the one the header receives, so this
            // locate must be the last move of the cursor before the dialog is accepted.
            EXPECT_TRUE(busca->Query->locate(u"Código"_s, 12903));
            return int(QDialog::Accepted);
        });
        // The search opens while the button press is still running, so its answer has to be queued
        // before this line.
        ASSERT_TRUE(test::UiDriver::pressButton(d.b_categoria));
        EXPECT_EQ(campo(d, "SEQUENCIAL_CATEGORIA"), u"12903"_s);
        // Checks that a category chosen in the search goes through the same switches as one that
        // is typed: the transport tab appears for 12903 here too.
        EXPECT_TRUE(aba(d.PageControl2, d.tbsTransporte));
    });
    dialogs.verify();
}

// A new return the firm numbers: its own next number without NF-e, the
// NF-e's "DS" number with NF-e and its number edits locked; a number another
// workstation took meanwhile is replaced at the save, and the user told.
// The transport tab's volumes are typed only for an imported or reversal
// category; a freight document's tab shows none.
TEST_F(CabecalhoNotaEntradaTest, TheVolumesAreTypedForAnImportOrAReversal)
{
    // Both categories have frete 0 and model 55, so their transport tab comes from importacao
    // (12909) or nfe_estorno (12910), one flag each. They are added here and not in the shared
    // seed, and the conflict clause lets the statement meet rows that already exist.
    exec(u"INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, ativa,"
         " utiliza_permissao_usuario, devolucao, frete, livro_fiscal, importacao, nfe_estorno,"
         " id_modelo_documento_efd) VALUES (12909, 'Importação direta', 1, 0, 0, 0, 1, 1, 0, 55),"
         " (12910, 'Estorno de NF-e', 1, 0, 0, 0, 1, 0, 1, 55) ON CONFLICT (sequencial_categoria) DO NOTHING"_s);
    const struct {
        const char* categoria;
        bool transporte, volumes;
    } casos[] = {{"12901", false, false}, {"12903", true, false}, {"12909", true, true}, {"12910", true, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.categoria);
        test::ScriptedDialogs dialogs;
        novo(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            digita(d.DBEdit28, QLatin1String(c.categoria));
            EXPECT_EQ(aba(d.PageControl2, d.tbsTransporte), c.transporte);
            // The panel is asked relative to PnlTransporte, not the dialog, because the transport
            // page is not the current one yet and would make every answer false.
            EXPECT_EQ(d.PnlQuantVol->isVisibleTo(d.PnlTransporte), c.volumes);
            // Returns from the lambda alone; verify() below still runs for the cases without
            // volumes.
            if (!c.volumes)
                return;
            QTabBar* barra = d.PageControl2->tabBar();
            test::UiDriver::clickAt(barra, barra->tabRect(d.PageControl2->indexOf(d.tbsTransporte)).center());
            // Typing needs an edit that is really on screen, so the tab is clicked first and plain
            // isVisible is used this time. A failure stops this case before it types into an edit
            // that cannot take the focus.
            ASSERT_TRUE(d.DBEdit12->isVisible() && d.DBEdit12->isEnabled());
            digita(d.DBEdit12, u"12"_s);
            digita(d.DBEdit18, u"CAIXAS"_s);
            EXPECT_EQ(campo(d, "QUANTIDADE_VOLUMES"), u"12"_s);
            EXPECT_EQ(campo(d, "ESPECIE_VOLUMES"), u"CAIXAS"_s);
        });
        dialogs.verify();
    }
}

// The freight's cities: typed or chosen, named beside their edits; a code
// that is no city leaves the name empty without a message; a stored
// invoice shows the names it has.
TEST_F(CabecalhoNotaEntradaTest, TheFreightCitiesAreNamedBesideTheirCodes)
{
    // Prepares both halves of the test: two cities with fixed names, and stored invoice 12901 with
    // an origin but a null destination. The conflict clause rewrites the description, so the names
    // compared below hold even if the cities were already there.
    exec(u"INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf) VALUES (12901, 'Rio Verde', 'GO'),"
         " (12902, 'Jataí', 'GO') ON CONFLICT (codigo_cidade) DO UPDATE SET descricao = EXCLUDED.descricao;"
         "UPDATE korva_mat.nota_entrada SET origem_frete = 12902, destino_frete = NULL"
         " WHERE sequencial_nota_entrada = 12901"_s);
    test::ScriptedDialogs dialogs;
    novo(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // A freight category is needed first, since it is what shows the transport tab holding the
        // city edits.
        digita(d.DBEdit28, u"12903"_s);
        QTabBar* barra = d.PageControl2->tabBar();
        test::UiDriver::clickAt(barra, barra->tabRect(d.PageControl2->indexOf(d.tbsTransporte)).center());
        ASSERT_TRUE(d.DBEdit19->isVisible() && d.DBEdit19->isEnabled());
        digita(d.DBEdit19, u"12901"_s);
        EXPECT_EQ(campo(d, "CID_ORIG_DESC"), u"Rio Verde"_s);
        EXPECT_EQ(d.DBText3->text(), u"Rio Verde"_s);
        // The code typed stays in ORIGEM_FRETE even though no city has it; the name alone is
        // emptied. "Rio Verde" was there just before, so the check proves that an old name does
        // not linger beside a new code.
        digita(d.DBEdit19, u"999"_s);
        EXPECT_EQ(campo(d, "ORIGEM_FRETE"), u"999"_s);
        EXPECT_EQ(campo(d, "CID_ORIG_DESC"), QString());
        EXPECT_EQ(d.DBText3->text(), QString());
        dialogs.expectModal([&](QWidget* w) {
            auto* busca = qobject_cast<TF_PesquisaGlobal5*>(w);
            EXPECT_TRUE(busca);
            if (!busca)
                return int(QDialog::Rejected);
            EXPECT_TRUE(busca->Query->locate(u"Código"_s, 12902));
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(test::UiDriver::pressButton(d.btnCidadeDestino));
        EXPECT_EQ(campo(d, "DESTINO_FRETE"), u"12902"_s);
        EXPECT_EQ(d.DBText20->text(), u"Jataí"_s);
    });
    dialogs.verify();

    test::ScriptedDialogs altera;
    // The invoice is found by its number, 77701, not by its key, 12901. Nothing is typed, so the
    // names must come with the stored row: origin 12902 gives "Jataí" and the null destination
    // gives an empty text.
    alteraLocalizada(altera, 77701, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_EQ(d.DBText3->text(), u"Jataí"_s);
        EXPECT_EQ(d.DBText20->text(), QString());
    });
    altera.verify();
}

// Runs the same race twice, for company 302 without NF-e and for the default company with it.
// Typing the category proposes a number, another invoice then takes that number directly in the
// database, and the save must store the following one and say so. The two lambdas below hold the
// steps both halves share.
TEST_F(CabecalhoNotaEntradaTest, AReturnTakesTheFirmsNextNumberAndASecondSaveIsTold)
{
    // Sets the highest number to continue from. Row 12903 has 520 with origin D, so 521 is
    // expected next; 990 in the same series has origin M and must not push the number to 991. The
    // outbound 900 of the seed is in series 8 and does not count either, and the outbound 500 in
    // series 7 is below 520.
    exec(u"INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa,"
         u" situacao, origem, sequencial_categoria, codigo_indice, codigo_cliente) VALUES"
         u" (12903, 520, '7', 'NFD', 302, 'A', 'D', 12906, 1, 3001),"
         u" (12904, 990, '7', 'NFD', 302, 'A', 'M', 12906, 1, 3001)"_s);
    // Shared by both lambdas: gravaTomado stores the key of the invoice being saved and gravado
    // puts it into its query. gravado must therefore run after gravaTomado, otherwise its SQL
    // would end at the equals sign.
    QString seq;
    // The return saved once another workstation took its number: the next is
    // stored and told.
    auto gravaTomado = [&](TF_Nota_Entrada_Detalhe_Novo& d, test::ScriptedDialogs& caixas, const QString& proximo) {
        for (const char* c : {"CODIGO_EMPENHO", "ID_CONTRATO", "VENCIMENTO_PARCELA", "SEQUENCIAL_TRANSPORTADORA",
                              "CODIGO_FUNCIONARIO", "NOTA_COMPLEMENTO"})
            d.Lista->Q_Nota_Entrada->fieldByName(QLatin1String(c)).clear();
        // The emission is one day before the entry and both are counted from kHoje, so their order
        // holds whatever day that is.
        poe(d, "DATA_EMISSAO", QDateTime(kHoje.addDays(-1), QTime()));
        poe(d, "DATA_ENTRADA", QDateTime(kHoje, QTime()));
        poe(d, "VALOR_TOTAL", 10.0);
        poe(d, "SITUACAO", u"A"_s);
        seq = campo(d, "SEQUENCIAL_NOTA_ENTRADA");
        // The expected number is part of the text, so this checks what the user is told; gravado
        // then checks what was stored.
        caixas.expectMessage(u"Número alterado para "_s + proximo);
        EXPECT_TRUE(test::UiDriver::pressButton(d.B_Grava));
    };
    auto gravado = [&] {
        return scalar(u"SELECT concat(nota_entrada, ' ', origem) FROM korva_mat.nota_entrada"
                      u" WHERE sequencial_nota_entrada = "_s
                      + seq);
    };
    test::ScriptedDialogs dialogs;
    novo(
        dialogs,
        [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            digita(d.DBEdit28, u"12906"_s);
            EXPECT_EQ(campo(d, "ESPECIE"), u"NFD"_s);
            EXPECT_EQ(campo(d, "SERIE"), u"7"_s);
            EXPECT_EQ(campo(d, "NOTA_ENTRADA"), u"521"_s);
            // Without NF-e the header still shows origin M and leaves DBEdit4 open while the
            // return is being typed; the stored row is expected to end with origin D. The NF-e
            // half below shows D and locked edits from the start.
            EXPECT_EQ(campo(d, "ORIGEM"), u"M"_s);
            EXPECT_TRUE(d.DBEdit4->isEnabled());
            digita(d.DBEdit1, u"3001"_s);
            EXPECT_EQ(campo(d, "RAZAO_SOCIAL_CLIENTE"), u"AÇOUGUE CENTRAL"_s);
            // Another workstation saves 521 first.
            exec(u"INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie,"
                 u" codigo_empresa, situacao, origem, sequencial_categoria, codigo_indice, codigo_cliente) VALUES"
                 u" (12905, 521, '7', 'NFD', 302, 'A', 'D', 12906, 1, 3001)"_s);
            // 521 was free when proposed and now belongs to row 12905 with origin D, so the save
            // has to move on to 522.
            gravaTomado(d, dialogs, u"522"_s);
        },
        302);
    dialogs.verify();
    // An empty key means that the lambda stopped before the save, and the query in gravado would
    // then be incomplete.
    ASSERT_FALSE(seq.isEmpty());
    EXPECT_EQ(gravado(), u"522 D"_s);

    // With NF-e: the "DS" number, origin D, the number locked; another
    // workstation's NF-e of that number makes the save take the next.
    const QString ds = scalar(u"SELECT korva_mat.gerar_numero_nfe(301, 'DS')"_s);
    test::ScriptedDialogs nfe;
    novo(nfe, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        digita(d.DBEdit28, u"12906"_s);
        // The same number is expected although it was already asked for once before the dialog
        // opened, so asking for it must not use it up.
        EXPECT_EQ(campo(d, "NOTA_ENTRADA"), ds);
        EXPECT_EQ(campo(d, "ORIGEM"), u"D"_s);
        EXPECT_EQ(campo(d, "SERIE"), u"1"_s);
        for (QWidget* w : std::initializer_list<QWidget*>{d.DBEdit2, d.DBEdit3, d.DBEdit4})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        digita(d.DBEdit1, u"3001"_s);
        // This time the rival is an outbound invoice, not an inbound one: with NF-e the number
        // must also be free among those. Its series is read from the company's parameters, with
        // '1' as fallback, so that it collides with the number just proposed.
        exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie)"
             u" SELECT 12903, 301, "_s
             + ds + u", 'NFE', coalesce(p.serie, '1') FROM korva_ven.parametros p WHERE p.codigo_empresa = 301"_s);
        gravaTomado(d, nfe, QString::number(ds.toInt() + 1));
    });
    nfe.verify();
    EXPECT_EQ(gravado(), QString::number(ds.toInt() + 1) + u" D"_s);
}

// The codes of the header: each refused with its text, the focus back in its edit.
TEST_F(CabecalhoNotaEntradaTest, EachCodeIsDescribedOrRefusedWithItsText)
{
    test::ScriptedDialogs dialogs;
    novo(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Category 12903 is used because it shows both the transport tab and the reception panel
        // that the codes below belong to.
        digita(d.DBEdit28, u"12903"_s);
        digita(d.DBEdit1, u"3001"_s);
        // The carrier and modality edits sit on this page; they could not hold the focus that the
        // checks look for while another page was current.
        d.PageControl2->setCurrentWidget(d.tbsTransporte);

        // Carrier 0 clears the name, asks nothing.
        poe(d, "RAZAO_SOCIAL", u"VELHA"_s);
        digita(d.DBEdit13, u"0"_s);
        EXPECT_EQ(campo(d, "RAZAO_SOCIAL"), QString());
        dialogs.expectMessage(u"Tranportadora não encontrada ou não cadastrada!"_s);
        // An unknown code is told and the focus returns to the edit, so the user cannot move on
        // past it. The 0 typed just before takes the other path: it means no carrier and raises no
        // message.
        digita(d.DBEdit13, u"999"_s);
        EXPECT_TRUE(d.DBEdit13->hasFocus());
        // An inactive carrier: its plate already copied, then refused.
        dialogs.expectMessage(u"Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de "
                              u"Entidades! "_s);
        digita(d.DBEdit13, u"3001"_s);
        EXPECT_EQ(campo(d, "PLACA_VEICULO"), u"XYZ9A99"_s);
        EXPECT_TRUE(d.DBEdit13->hasFocus());
        // Carrier 12901 ends the run of refusals with an accepted code, showing that the edit
        // still works after them.
        digita(d.DBEdit13, u"12901"_s);
        EXPECT_EQ(campo(d, "RAZAO_SOCIAL"), u"TRANSPORTES DO CTE"_s);

        // The modality: unknown refused; emptied resets the plate flag, not the plate's visibility.
        dialogs.expectMessage(u"Modalidade de Transporte não encontrada!"_s);
        digita(d.DBEdit17, u"77"_s);
        EXPECT_TRUE(d.DBEdit17->hasFocus());
        digita(d.DBEdit17, u"12901"_s);
        EXPECT_EQ(campo(d, "DESCRICAO_MODALIDADE_TRANSP"), u"Rodoviário"_s);
        EXPECT_TRUE(visivel(d, d.DBEdit14));
        d.DBEdit17->setFocus();
        d.DBEdit17->selectAll();
        // The edit is emptied by hand, and the Tab matters as much as the Backspace: leaving the
        // edit is what makes the header react to the empty code.
        test::UiDriver::press(Qt::Key_Backspace, d.DBEdit17);
        test::UiDriver::tab();
        EXPECT_EQ(campo(d, "UTILIZA_PLACA"), u"0"_s);
        EXPECT_EQ(campo(d, "DESCRICAO_MODALIDADE_TRANSP"), QString());
        EXPECT_TRUE(visivel(d, d.DBEdit14));

        // Receptions: one no invoice refers to passes; another invoice's, or
        // one whose number and series an invoice has, is refused and cleared.
        digita(d.DBEdit16, u"12901"_s);
        EXPECT_EQ(campo(d, "ID_RECEPCAO_PRODUTO"), u"12901"_s);
        // The two are refused for different reasons. Reception 12902 is referred to by invoice
        // 12901. Reception 12903 is referred to by none, but its number 88803 and series 1 are
        // those of invoice 12902, and that is enough even though the invoice is of company 302 and
        // the reception of 301.
        for (const char* r : {"12902", "12903"}) {
            dialogs.expectMessage(u"Recepção do Produto não informada no Sistema!"_s);
            digita(d.DBEdit16, QLatin1String(r));
            EXPECT_EQ(campo(d, "ID_RECEPCAO_PRODUTO"), QString()) << r;
            EXPECT_TRUE(d.DBEdit16->hasFocus());
        }
        // The search offers only the free one.
        dialogs.expectModal([&](QWidget* w) {
            auto* busca = qobject_cast<TF_PesquisaGlobal5*>(w);
            EXPECT_TRUE(busca);
            if (!busca)
                return int(QDialog::Rejected);
            // The two locates that must fail come before the one that must succeed, so the query
            // stands on 12901 when the dialog is accepted.
            EXPECT_FALSE(busca->Query->locate(u"Código Recepção"_s, 12902));
            EXPECT_FALSE(busca->Query->locate(u"Código Recepção"_s, 12903));
            EXPECT_TRUE(busca->Query->locate(u"Código Recepção"_s, 12901));
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(test::UiDriver::pressButton(d.SpeedButton7));
        EXPECT_EQ(campo(d, "ID_RECEPCAO_PRODUTO"), u"12901"_s);

        // A currency that does not exist is taken with an empty description.
        digita(d.DBEdit31, u"77"_s);
        EXPECT_EQ(campo(d, "DESCRICAO_INDICE"), QString());
        digita(d.DBEdit31, u"1"_s);
        EXPECT_EQ(campo(d, "DESCRICAO_INDICE"), u"Real"_s);

        // A company the user may not work with.
        dialogs.expectMessage(u"Empresa não permitida ou não cadastrada!"_s);
        digita(d.DBEdit5, u"303"_s);
        // The refused company is removed from the field, not left for correction, and the search
        // that follows fills it again with 302.
        EXPECT_EQ(campo(d, "CODIGO_EMPRESA"), QString());
        EXPECT_TRUE(d.DBEdit5->hasFocus());
        dialogs.expectModal([&](QWidget* w) {
            auto* busca = qobject_cast<TF_PesquisaGlobal*>(w);
            EXPECT_TRUE(busca);
            if (!busca)
                return int(QDialog::Rejected);
            EXPECT_FALSE(busca->Query->locate(u"Código Empresa"_s, 303));
            EXPECT_TRUE(busca->Query->locate(u"Código Empresa"_s, 302));
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(test::UiDriver::pressButton(d.b_empresa));
        EXPECT_EQ(campo(d, "RAZAO_SOCIAL_EMPRESA"), u"Frigorífico Oeste"_s);
    });
    dialogs.verify();

    // An existing invoice keeps the reception it already refers to.
    test::ScriptedDialogs altera;
    alteraLocalizada(altera, 77701, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // The same reception 12902 was refused on the new invoice above. Here the invoice that
        // refers to it is the one being edited, so it must not count as taken.
        digita(d.DBEdit16, u"12902"_s);
        EXPECT_EQ(campo(d, "ID_RECEPCAO_PRODUTO"), u"12902"_s);
    });
    altera.verify();
}

// The sales-commission closing of the supplier's representative: another's
// or one not closed is said and cleared; the search offers the free ones.
TEST_F(CabecalhoNotaEntradaTest, TheCommissionClosingIsTheSuppliersOwnAndFree)
{
    test::ScriptedDialogs dialogs;
    novo(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // 12907 is the seeded category with valida_comissao at 1, which is what brings up the
        // closing's panel.
        digita(d.DBEdit28, u"12907"_s);
        ASSERT_TRUE(visivel(d, d.PnlContaCorrente));
        dialogs.expectMessage(u"Informe o Fornecedor!"_s);
        // With no supplier typed, the button answers with a message and no search opens; that is
        // why no modal is queued for this press.
        ASSERT_TRUE(test::UiDriver::pressButton(d.SbtContaCorrente));
        digita(d.DBEdit1, u"3001"_s);
        // Each refusal has its own cause in the seed. Closing 12902 belongs to a representative of
        // entity 12901 while supplier 3001 is entity 3001; 12903 has no
        // id_historico_calculo_comissao; 12904 is already on invoice 12902. The last two share one
        // text, so the code in the trace tells them apart.
        const struct {
            const char* fechamento;
            const char* texto;
        } recusas[] = {
            {"12902", "Fornecedor informado na nota diferente do representante informado no fechamento da comissão!"},
            {"12903", "Comissão de Fechamento inválida ou não foi fechada a comissão!"},
            {"12904", "Comissão de Fechamento inválida ou não foi fechada a comissão!"},
        };
        for (const auto& r : recusas) {
            SCOPED_TRACE(r.fechamento);
            dialogs.expectMessage(QString::fromUtf8(r.texto));
            digita(d.DBContaCorrente, QLatin1String(r.fechamento));
            EXPECT_EQ(campo(d, "ID_CONTA_CORRENTE_AGENTE"), QString());
        }
        dialogs.expectModal([&](QWidget* w) {
            auto* busca = qobject_cast<TF_PesquisaGlobal5*>(w);
            EXPECT_TRUE(busca);
            if (!busca)
                return int(QDialog::Rejected);
            // Of the four seeded closings the search must leave just 12901: the three refused when
            // typed must not be offered either.
            EXPECT_EQ(busca->Query->recordCount(), 1);
            EXPECT_TRUE(busca->Query->locate(u"Código Fechamento Comissão"_s, 12901));
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(test::UiDriver::pressButton(d.SbtContaCorrente));
        EXPECT_EQ(campo(d, "ID_CONTA_CORRENTE_AGENTE"), u"12901"_s);
        // Another supplier typed takes the closing away.
        digita(d.DBEdit1, u"12901"_s);
        EXPECT_EQ(campo(d, "ID_CONTA_CORRENTE_AGENTE"), QString());
    });
    dialogs.verify();
}

// The supplier or customer by code or tax number, the choice among suppliers
// sharing one, the inactive refused, the property following the party.
TEST_F(CabecalhoNotaEntradaTest, TheIdentityIsResolvedByCodeOrTaxNumber)
{
    test::ScriptedDialogs dialogs;
    novo(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        digita(d.DBEdit28, u"12901"_s);
        // Cancelling the choice among suppliers sharing the tax number leaves
        // code, name and state empty, the tax number kept.
        dialogs.expectModal([](QWidget*) { return int(QDialog::Rejected); });
        digita(d.DBEdtCNPJPessoa, u"11444777000161"_s);
        // Rejecting the choice must not leave the first match behind: three suppliers share this
        // tax number, and none of them may be filled in without being picked.
        EXPECT_EQ(campo(d, "CODIGO_FORNECEDOR"), QString());
        EXPECT_EQ(campo(d, "RAZAO_SOCIAL_FORNECEDOR"), QString());
        EXPECT_EQ(campo(d, "UF_CLIENTE_FORNECEDOR"), QString());
        EXPECT_EQ(campo(d, "CGC_FORNECEDOR"), u"11444777000161"_s);

        // The choice takes the inactive one too.
        dialogs.expectModal([&](QWidget* w) {
            auto* busca = qobject_cast<TF_PesquisaGlobal5*>(w);
            EXPECT_TRUE(busca);
            if (!busca)
                return int(QDialog::Rejected);
            EXPECT_EQ(busca->Query->recordCount(), 3);
            // The row picked is the inactive supplier 3003 on purpose. The choice by tax number
            // accepts it, while typing the same code into DBEdit1 further down is refused.
            EXPECT_TRUE(busca->Query->locate(u"Código"_s, 3003));
            return int(QDialog::Accepted);
        });
        digita(d.DBEdtCNPJPessoa, u"11444777000161"_s);
        EXPECT_EQ(campo(d, "CODIGO_FORNECEDOR"), u"3003"_s);
        EXPECT_EQ(campo(d, "RAZAO_SOCIAL_FORNECEDOR"), u"FORNECEDOR INATIVO"_s);
        EXPECT_EQ(campo(d, "UF_CLIENTE_FORNECEDOR"), u"SP"_s);
        EXPECT_EQ(d.lblRazaoSocial->text(), u"FORNECEDOR INATIVO"_s);

        // By code: an inactive supplier refused, the identity left cleared.
        digita(d.DBEdit1, u"3004"_s);
        // A valid supplier goes in first so that the refusal after it has something to clear;
        // otherwise the empty code and name would prove nothing.
        EXPECT_EQ(campo(d, "RAZAO_SOCIAL_FORNECEDOR"), u"FORNECEDOR SUSPENSO"_s);
        dialogs.expectMessage(u"Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
                              u"Entidades! "_s);
        digita(d.DBEdit1, u"3003"_s);
        EXPECT_TRUE(d.DBEdit1->hasFocus());
        EXPECT_EQ(campo(d, "CODIGO_FORNECEDOR"), QString());
        EXPECT_EQ(campo(d, "RAZAO_SOCIAL_FORNECEDOR"), QString());

        // A producer with properties shows the panel; a supplier without clears it.
        digita(d.DBEdit1, u"12901"_s);
        EXPECT_EQ(campo(d, "RAZAO_SOCIAL_FORNECEDOR"), u"JOÃO PRODUTOR"_s);
        EXPECT_TRUE(visivel(d, d.panel_propriedade));
        // Property 12902 belongs to entity 12901, the entity of the supplier just typed. Moving on
        // to supplier 3001 must then both hide the panel and drop this property, or the invoice
        // would keep one that is not its supplier's.
        digita(d.DBEdit32, u"12902"_s);
        EXPECT_EQ(campo(d, "DESC_PROPRIEDADE_RURAL"), u"Fazenda Nova"_s);
        EXPECT_EQ(campo(d, "UF_CLIENTE_FORNECEDOR"), u"GO"_s);
        digita(d.DBEdit1, u"3001"_s);
        EXPECT_FALSE(visivel(d, d.panel_propriedade));
        EXPECT_EQ(campo(d, "ID_PROPRIEDADE_RURAL"), QString());
        EXPECT_EQ(campo(d, "CGC_FORNECEDOR"), u"11222333000181"_s);

        // The tax number emptied empties the identity.
        d.DBEdtCNPJPessoa->setFocus();
        d.DBEdtCNPJPessoa->selectAll();
        test::UiDriver::press(Qt::Key_Backspace, d.DBEdtCNPJPessoa);
        test::UiDriver::tab();
        // Emptying the tax number is treated as removing the party, unlike the cancelled choice at
        // the start of the test, where the number typed stayed.
        EXPECT_EQ(campo(d, "CODIGO_FORNECEDOR"), QString());
        EXPECT_EQ(campo(d, "NOME_CLIENTE_FORNECEDOR"), QString());
    });
    dialogs.verify();

    // A return's customer: the inactive refused; the property search lists the customer's.
    test::ScriptedDialogs devolucao;
    novo(devolucao, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        digita(d.DBEdit28, u"12908"_s);
        // One edit serves both kinds of party. The return category binds it to CODIGO_CLIENTE, so
        // the same keystrokes now fill the customer's fields.
        EXPECT_EQ(d.DBEdit1->dataField(), u"CODIGO_CLIENTE"_s);
        devolucao.expectMessage(u"Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de "
                                u"Entidades! "_s);
        digita(d.DBEdit1, u"3002"_s);
        EXPECT_TRUE(d.DBEdit1->hasFocus());
        EXPECT_EQ(campo(d, "NOME_CLIENTE_FORNECEDOR"), QString());
        // The code stays typed: the user types another.
        EXPECT_EQ(campo(d, "CODIGO_CLIENTE"), u"3002"_s);
        // Customer 12901 and supplier 12901 share entity 12901, and properties hang on the entity.
        // The panel therefore appears for the customer too, and its search lists the same two
        // properties.
        digita(d.DBEdit1, u"12901"_s);
        EXPECT_EQ(campo(d, "CGC_CLIENTE"), u"11144477735"_s);
        EXPECT_EQ(campo(d, "RAZAO_SOCIAL_CLIENTE"), u"JOÃO PRODUTOR"_s);
        ASSERT_TRUE(visivel(d, d.panel_propriedade));
        devolucao.expectModal([&](QWidget* w) {
            auto* busca = qobject_cast<TF_PesquisaGlobal5*>(w);
            EXPECT_TRUE(busca);
            if (!busca)
                return int(QDialog::Rejected);
            EXPECT_EQ(busca->Query->recordCount(), 2);
            EXPECT_TRUE(busca->Query->locate(u"Código"_s, 12901));
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(test::UiDriver::pressButton(d.b_propriedade));
        EXPECT_EQ(campo(d, "DESC_PROPRIEDADE_RURAL"), u"Sítio Alegre"_s);
    });
    devolucao.verify();
}

// A CT-e's issuer brings its carrier: asked on an existing invoice, silent on
// a new one, cleared when it has none; another model keeps its carrier.
TEST_F(CabecalhoNotaEntradaTest, ACteIssuerBringsItsCarrier)
{
    test::ScriptedDialogs dialogs;
    novo(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        digita(d.DBEdit28, u"12903"_s);
        // A different carrier is planted first so that the change can be seen. The codes cross
        // over: supplier 12902 is entity 12902, whose carrier is 12901, while carrier 12902
        // belongs to entity 3004. Typing issuer 12902 must therefore turn carrier 12902 into
        // 12901.
        poe(d, "SEQUENCIAL_TRANSPORTADORA", 12902);
        digita(d.DBEdit1, u"12902"_s);
        EXPECT_EQ(campo(d, "SEQUENCIAL_TRANSPORTADORA"), u"12901"_s);
        EXPECT_EQ(campo(d, "RAZAO_SOCIAL"), u"TRANSPORTES DO CTE"_s);
        EXPECT_EQ(campo(d, "PLACA_VEICULO"), u"ABC1D23"_s);
        digita(d.DBEdit1, u"3001"_s);
        EXPECT_EQ(campo(d, "SEQUENCIAL_TRANSPORTADORA"), QString());
    });
    dialogs.verify();

    // An existing CT-e asks: No keeps its carrier, Yes takes the issuer's.
    for (const auto resposta : {ui::No, ui::Yes}) {
        test::ScriptedDialogs altera;
        // Both passes start from the stored carrier 12902, and no save is pressed in between, so
        // the answer No in the first pass does not affect the second.
        alteraLocalizada(altera, 77701, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            altera.expectMessage(u"Deseja alterar a Transportadora da aba de Transporte ?"_s, resposta);
            digita(d.DBEdit1, u"12902"_s);
            EXPECT_EQ(campo(d, "SEQUENCIAL_TRANSPORTADORA"), resposta == ui::Yes ? u"12901"_s : u"12902"_s);
            if (resposta == ui::Yes) {
                EXPECT_EQ(campo(d, "RAZAO_SOCIAL"), u"TRANSPORTES DO CTE"_s);
            }
        });
        altera.verify();
    }

    test::ScriptedDialogs outro;
    novo(outro, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Category 12901 has model 55 instead of 57, so the issuer that brought its carrier above
        // must leave the planted one alone, and no question is expected.
        digita(d.DBEdit28, u"12901"_s);
        poe(d, "SEQUENCIAL_TRANSPORTADORA", 12902);
        digita(d.DBEdit1, u"12902"_s);
        EXPECT_EQ(campo(d, "SEQUENCIAL_TRANSPORTADORA"), u"12902"_s);
    });
    outro.verify();
}

// The supplier search of an invoice naming its origin: another supplier
// clears the origin, the same keeps it.
TEST_F(CabecalhoNotaEntradaTest, AnotherSupplierChosenClearsTheInvoiceOfOrigin)
{
    test::ScriptedDialogs dialogs;
    auto escolhe = [&](int codigo) {
        // The code is captured by value because the inner lambda runs when the search opens, after
        // escolhe has returned and its parameter is gone. Calling escolhe only queues the answer;
        // each call must come before the button press it is meant for.
        dialogs.expectModal([codigo](QWidget* w) {
            auto* busca = qobject_cast<TF_PesquisaGlobal5*>(w);
            EXPECT_TRUE(busca);
            if (!busca)
                return int(QDialog::Rejected);
            EXPECT_TRUE(busca->Query->locate(u"Código"_s, codigo));
            return int(QDialog::Accepted);
        });
    };
    novo(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        digita(d.DBEdit28, u"12907"_s);
        digita(d.DBEdit1, u"3001"_s);
        // The origin is planted after the supplier is typed, so it counts as belonging to 3001.
        // Choosing 3001 again must keep it without a message, and choosing 12901 must ask and then
        // clear both the number and the series.
        poe(d, "NOTA_COMPLEMENTO", 4455);
        poe(d, "SERIE_COMPLEMENTO", u"1"_s);
        escolhe(3001);
        ASSERT_TRUE(test::UiDriver::pressButton(d.b_fornecedor));
        EXPECT_EQ(campo(d, "NOTA_COMPLEMENTO"), u"4455"_s);
        escolhe(12901);
        dialogs.expectMessage(u"A Nota Fiscal de origem informada não pertence a esse fornecedor!"_s, ui::Yes);
        ASSERT_TRUE(test::UiDriver::pressButton(d.b_fornecedor));
        EXPECT_EQ(campo(d, "CODIGO_FORNECEDOR"), u"12901"_s);
        EXPECT_EQ(campo(d, "NOTA_COMPLEMENTO"), QString());
        EXPECT_EQ(campo(d, "SERIE_COMPLEMENTO"), QString());
    });
    dialogs.verify();
}

// A freight category names the state its goods go to, atop "Fin&anceiro",
// which saves the header on its first visit: chosen there and stored with
// the header. A category that is no freight has no such field, nor does a
// stored invoice opened again (the chart of accounts' step hides the panel).
TEST_F(CabecalhoNotaEntradaTest, AFreightCategoryNamesTheDestinationState)
{
    // Changes a setting that other tests also read, so the last line of this test puts it back to
    // NULL. A failed ASSERT inside the dialog lambdas leaves only the lambda, and the reset still
    // runs.
    exec(u"UPDATE korva.config_korva SET data_sistema_custo_ne = DATE '2026-01-01'"_s);
    test::ScriptedDialogs dialogs;
    novo(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        valida(d, 12951);
        ui::DBLookupComboBox* uf = d.DBLookupComboBox1;
        digita(d.DBEdit28, u"12911"_s);
        // Asked relative to its own page, because the financial tab is not current yet; asked of
        // the dialog, the field would count as hidden whatever the category.
        EXPECT_TRUE(uf->isVisibleTo(d.TabSheetCusto));
        digita(d.DBEdit28, u"3001"_s);
        EXPECT_FALSE(uf->isVisibleTo(d.TabSheetCusto));
        EXPECT_FALSE(d.Label63->isVisibleTo(d.TabSheetCusto));
        digita(d.DBEdit28, u"12911"_s);
        EXPECT_TRUE(aba(d.PageControl1, d.TabSheetFrete));
        // This click is the step that stores the header, with no save button pressed. The count of
        // 1 below proves that the row exists before the state is chosen.
        clicaAba(d.PageControl1, d.TabSheetCusto);
        const QString seq = campo(d, "SEQUENCIAL_NOTA_ENTRADA");
        ASSERT_EQ(scalar(u"SELECT count(*) FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = "_s + seq),
                  u"1"_s);
        ASSERT_TRUE(d.Label63->isVisible());
        ASSERT_TRUE(uf->isVisible() && uf->isEnabled());
        // The list starts with a blank entry, so the state can also be left empty.
        EXPECT_EQ(uf->itemText(0), QString());
        uf->setFocus();
        test::UiDriver::type(u"MG"_s, uf);
        EXPECT_EQ(campo(d, "UF_DESTINO"), u"MG"_s);
        // Leaving the tab and returning is what the test relies on to store the state. MG is then
        // read from the database, because the field on screen held it already.
        clicaAba(d.PageControl1, d.TabSheetItens);
        clicaAba(d.PageControl1, d.TabSheetCusto);
        EXPECT_EQ(scalar(u"SELECT uf_destino FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = "_s + seq),
                  u"MG"_s);
    });
    dialogs.verify();

    test::ScriptedDialogs altera;
    alteraLocalizada(altera, 77701, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        EXPECT_TRUE(d.pnDistribuicaoFinanceiraTopo->isHidden());
    });
    altera.verify();
    exec(u"UPDATE korva.config_korva SET data_sistema_custo_ne = NULL"_s);
}

// A freight category whose invoice has no transport tab takes no carrier or
// modality: a freight model typed after it shows the tab without them; a
// freight model of its own, or a category that is no freight, keeps them.
TEST_F(CabecalhoNotaEntradaTest, AFreightCategoryWithoutTransportTabTypesNoCarrier)
{
    // The rows separate the category's own model from one typed after it. 12911 is freight with
    // model 1 of its own and gets 57 typed; 12903 is freight with 57 of its own, so nothing is
    // typed; 3001 is no freight and gets 57 typed. Only the first must lose the carrier and
    // modality.
    const struct {
        const char* categoria;
        const char* modelo; // typed after the category, when not empty
        bool transportadora;
    } casos[] = {{"12911", "57", false}, {"12903", "", true}, {"3001", "57", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.categoria);
        test::ScriptedDialogs dialogs;
        novo(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            digita(d.DBEdit28, QLatin1String(c.categoria));
            if (*c.modelo) {
                // The tab must be hidden before the model is typed, otherwise its appearance
                // afterwards could not be credited to the model.
                EXPECT_FALSE(aba(d.PageControl2, d.tbsTransporte));
                digita(d.DBEdtModeloDocumento, QLatin1String(c.modelo));
            }
            ASSERT_TRUE(aba(d.PageControl2, d.tbsTransporte));
            clicaAba(d.PageControl2, d.tbsTransporte);
            // Visible in all three cases, which shows that the page itself is open; a carrier edit
            // missing below is then hidden on its own account and not along with its page.
            EXPECT_TRUE(d.DBLookupComboBox2->isVisible());
            for (QWidget* w : std::initializer_list<QWidget*>{d.DBEdit13, d.b_transportadora, d.DBEdit17,
                                                              d.b_modalidade, d.DBEdit14})
                EXPECT_EQ(w->isVisible(), c.transportadora) << w->objectName().toStdString();
        });
        dialogs.verify();
    }
}

// The requester of the purchase-order workflow: an inactive one is said and
// kept in its edit; the category search clears the one typed.
TEST_F(CabecalhoNotaEntradaTest, AnInactiveRequesterIsRefused)
{
    // Creates an active workflow group and an employee tied to entity 3004 to act as the accepted
    // requester. The group is removed at the end of the test so that later tests do not run with
    // it; the employee stays.
    exec(u"INSERT INTO korva_ger.grupo_workflow (id_grupo_workflow, id_tabela_base, ativo) VALUES (12901, 1, 1)"
         u" ON CONFLICT (id_grupo_workflow) DO UPDATE SET ativo = 1;"
         u"INSERT INTO korva_rh.funcionario (username, codigo_funcionario, nome, id_entidade) VALUES"
         u" ('SOLICITANTE_ATIVO', 12901, 'SOLICITANTE ATIVO', 3004) ON CONFLICT DO NOTHING"_s);
    test::ScriptedDialogs dialogs;
    novo(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        digita(d.DBEdit28, u"12912"_s);
        ASSERT_TRUE(d.DBEdit11->isVisible() && d.DBEdit11->isEnabled());
        dialogs.expectMessage(u"Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de "
                              u"Entidades! "_s);
        digita(d.DBEdit11, u"3001"_s);
        EXPECT_TRUE(d.DBEdit11->hasFocus());
        // The name is filled in although the requester is refused: the message and the returned
        // focus stop the user, and the next code replaces the name.
        EXPECT_EQ(campo(d, "NOME"), u"SOLICITANTE INATIVO"_s);
        digita(d.DBEdit11, u"12901"_s);
        EXPECT_EQ(campo(d, "NOME"), u"SOLICITANTE ATIVO"_s);
        EXPECT_EQ(d.DBText_Solicitante->text(), u"SOLICITANTE ATIVO"_s);
        // The search is cancelled on purpose. The requester must be gone even so, which shows that
        // pressing the button clears it and not the choice of another category.
        dialogs.expectModal([](QWidget*) { return int(QDialog::Rejected); });
        ASSERT_TRUE(test::UiDriver::pressButton(d.b_categoria));
        EXPECT_EQ(campo(d, "CODIGO_FUNCIONARIO"), QString());
        EXPECT_EQ(campo(d, "NOME"), QString());
    });
    dialogs.verify();
    exec(u"DELETE FROM korva_ger.grupo_workflow WHERE id_grupo_workflow = 12901"_s);
}

} // namespace
} // namespace korva::detalhe_entrada
