/*
 * Drives the billing screen through its widgets and public methods, and checks what its queries,
 * grids and the database hold afterwards. Rows are inserted first under company codes used by one
 * test each, then the screen is opened on the company and searched, because its lists are read at
 * that point. The tests cover the automatic search, the company box, the manifests' tab, the
 * checks made when orders go into a load list, and the ticks of the grids. Ticks are a state of
 * the screen alone and must not become pending updates of the queries behind it.
 */
#include "billing/Fixture.h"
#include "billing/faturamento/Aperta.h"

#include "support/LoginConfirmacao.h"
#include "support/NFe.h"
#include "forms/U_Login_Confirmacao.h"
#include "framework/SelectionGridModel.h"
#include "ui/Edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QTableView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QScopeGuard>
#include <QTabWidget>

#include <algorithm>
#include <map>
#include <set>

using namespace korva;
using test::Campos;
using test::operator+;

namespace {

// Adds the steps for reaching the manifests' tab to the shared fixture, which supplies the data
// builder and the screen.
class TelaTest : public test::FaturamentoFixture {
protected:
    // The screen shown on its company, the manifests' tab chosen with these
    // boxes ticked (the tab and each tick search).
    void abaMDFe(std::initializer_list<QCheckBox*> caixas)
    {
        test::mostra(*tela);
        test::abreAba(tela->pgcPrincipal, tela->tbsMDFe);
        for (QCheckBox* c : caixas)
            test::marcaCaixa(c);
    }

    // Another company picked in the box: the screen goes back to the load
    // lists' tab, so the manifests' tab is chosen again.
    void outraEmpresa(double codigo)
    {
        // The locate gives the row of the company, and recNo() counts from 1 while the box counts
        // from 0, so row 1 is entry 0. This needs the box to list the companies in the query's
        // order. A failing ASSERT_TRUE leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(tela->Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), codigo));
        test::escolheNaCaixa(tela->combo_empresas, tela->Q_Empresa->recNo() - 1);
        EXPECT_EQ(tela->pgcPrincipal->currentWidget(), tela->tbsFaturamento);
        test::abreAba(tela->pgcPrincipal, tela->tbsMDFe);
        test::aperta(tela->B_Localiza);
    }
};

using test::aperta;
using test::kTransporte;

TEST_F(TelaTest, TheTimerSearchesOnlyForFrigAndSoapAndNotWhileInvoicesOfThePanelAreShown)
{
    // Both companies have the automatic search switched on and one load list to find, so the
    // difference between them is the FRIG or AGRI type.
    dados->empresa(31, QStringLiteral("AGRI"), {{"pesquisa_automatica_romaneio", 1}});
    dados->empresa(32, QStringLiteral("FRIG"), {{"pesquisa_automatica_romaneio", 1}});
    dados->pedidoContado(31, dados->romaneio(31, hoje(), {{"situacao", "A"}}));
    dados->pedidoContado(32, dados->romaneio(32, hoje(), {{"situacao", "A"}}));

    empresaDaSessao(31);
    abre(31);
    tela->show();
    EXPECT_EQ(tela->pnlTopoPrincipalFaturamento->height(), 68);
    EXPECT_TRUE(tela->pnl_dataFaturamentoOriginal->isVisible());
    EXPECT_TRUE(tela->Timer1->isActive());
    EXPECT_FALSE(tela->Q_Romaneio->active()) << "the first search waits for the user or a tick";
    // The timer's handler is called directly, so the test does not depend on the interval
    // elapsing.
    tela->Timer1Timer(tela->Timer1);
    EXPECT_FALSE(tela->Q_Romaneio->active()) << "no automatic search for AGRI";
    EXPECT_EQ(tela->AdrockDateTimeEdit3->date(), QDate(2026, 3, 11));
    // The manual search finds the row, which shows that the tick left it out by choice and not for
    // want of data.
    aperta(tela->B_Localiza);
    EXPECT_EQ(tela->Q_Romaneio->recordCount(), 1);
    tela->hide();

    escolhe(32);
    // Closed on purpose, so that a query found open further down can only have been opened by the
    // tick.
    tela->Q_Romaneio->close();
    // The same tick is run with the flag at 1 and then at 0, with nothing else changed in between.
    tela->setExibindoNotasPaineis(1);
    tela->Timer1Timer(tela->Timer1);
    EXPECT_FALSE(tela->Q_Romaneio->active()) << "no automatic search while the panel's invoices are shown";
    tela->setExibindoNotasPaineis(0);
    tela->Timer1Timer(tela->Timer1);
    ASSERT_TRUE(tela->Q_Romaneio->active());
    EXPECT_EQ(tela->Q_Romaneio->recordCount(), 1);
    EXPECT_EQ(tela->empresa, 32);
}

// The company box lists the user's companies: its rows of
// korva.usuario_empresa; without any, none (not even the session's).
TEST_F(TelaTest, TheCompanyBoxListsTheUsersCompaniesAndWithoutRowsNone)
{
    // Company 39 is the session's in both cases and never gets a row for the user, so it must
    // never appear in the box.
    for (double e : {38, 39, 40})
        dados->empresa(e, QStringLiteral("FRIG"));
    // Gives the user back a row for each company when the test ends, even if it ends early; other
    // tests need the companies to appear in the box. Rows that are still there are skipped by ON
    // CONFLICT.
    const auto repoe = qScopeGuard([this] {
        exec(QStringLiteral("INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) "
                            "SELECT upper(session_user), codigo_empresa FROM korva_fis.empresa ON CONFLICT DO NOTHING"));
    });
    struct Caso {
        const char* caso;
        std::vector<int> linhas;
        int sessao;
        std::vector<double> caixa; // "<Todas>" is 0
    };
    const Caso casos[] = {
        {"rows of two companies", {38, 40}, 39, {0, 38, 40}},
        {"no rows", {}, 39, {0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The rows are set before the screen is built, because the box is checked straight after
        // construction.
        exec(QStringLiteral("DELETE FROM korva.usuario_empresa WHERE usuario = upper(session_user)"));
        for (int e : c.linhas)
            exec(QStringLiteral("INSERT INTO korva.usuario_empresa VALUES (upper(session_user), %1)").arg(e));
        empresaDaSessao(c.sessao);
        // The assignment destroys the previous screen, so the global pointer has to be moved to
        // the new one at once.
        tela = std::make_unique<TF_Faturamento>();
        F_Faturamento = tela.get();
        std::vector<double> caixa;
        db::Query& q = *tela->Q_Empresa;
        for (int r = 0; r < q.recordCount(); ++r)
            caixa.push_back(q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).valueAt(r).toDouble());
        // Sorting takes the order of the box out of the comparison and puts "<Todas>", which is 0,
        // first.
        std::sort(caixa.begin(), caixa.end());
        EXPECT_EQ(caixa, c.caixa);
        EXPECT_EQ(tela->combo_empresas->count(), int(c.caixa.size()));
    }
}

// Two load lists differ only in having a manifest. With their own company chosen both are listed;
// with all companies, the one without a manifest drops out.
TEST_F(TelaTest, TheManifestTabWithAllCompaniesListsOnlyLoadListsWithAManifest)
{
    dados->empresa(33, QStringLiteral("FRIG"));
    const double t = dados->transportadora();
    // Builds a load list that meets the tab's conditions: a carrier, and one invoice, in state I.
    const auto autorizado = [&] {
        const double r = dados->romaneio(33, hoje(), Campos{{"situacao", "A"}, {"sequencial_transportadora", t}} + kTransporte);
        const double p = dados->pedidoContado(33, r, {{"situacao", "F"}});
        dados->notaSaida(p, "A", 1, {{"situacao", "I"}});
        return r;
    };
    const double semMdfe = autorizado();
    const double comMdfe = autorizado();
    test::insereLinha(session(), QStringLiteral("korva_fis.mdfe"),
                      {{"id_mdfe", dados->novoId()}, {"sequencial_romaneio", comMdfe}, {"codigo_empresa", 33},
                       {"situacao_mdfe", "A"}, {"numero_mdfe", 5}, {"forma_emissao", 1},
                       {"chave_acesso", test::chaveAcesso(50, QDate(2026, 3, 1), u"11222333000181"_s, 58, 1, 5, 1, 10000005)}});
    {   // Without a carrier no row.
        const double r = dados->romaneio(33, hoje(), Campos{{"situacao", "A"}} + kTransporte);
        dados->notaSaida(dados->pedidoContado(33, r, {{"situacao", "F"}}), "A", 1, {{"situacao", "I"}});
    }
    abre(33);
    abaMDFe({tela->cbMDFeEmitidos});
    // Sorted, so that the result can be compared with a literal list; this relies on the load list
    // created first having the lower number.
    const auto listados = [&] {
        std::vector<double> l;
        for (int r = 0; r < tela->Q_MDFe->recordCount(); ++r)
            l.push_back(tela->Q_MDFe->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).valueAt(r).toDouble());
        std::sort(l.begin(), l.end());
        return l;
    };
    ASSERT_TRUE(tela->Q_MDFe->active());
    EXPECT_EQ(listados(), (std::vector<double>{semMdfe, comMdfe}));
    // This locate also makes the load list with the manifest the current row, on which the colour
    // checks below depend.
    ASSERT_TRUE(tela->Q_MDFe->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), comMdfe));
    EXPECT_EQ(tela->Q_MDFe->fieldByName(QStringLiteral("SITUACAO_DESCRICAO")).asString(), QStringLiteral("Emitido"));
    EXPECT_EQ(tela->Q_MDFe->fieldByName(QStringLiteral("ESPECIE")).asString(), QStringLiteral("MDF"));
    // The rows' text colours are the legend of the boxes; the current row is white.
    {
        const QAbstractItemModel& m = *tela->grdMDFe->model();
        // With two rows the other index is 1 minus the current one: record 1 gives 0 and 1, record
        // 2 gives 1 and 0.
        const int atual = tela->Q_MDFe->recNo() - 1, outra = 1 - atual;
        EXPECT_EQ(m.data(m.index(atual, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
        EXPECT_EQ(m.data(m.index(outra, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        // White hides the legend colour of the current row, so the cursor has to move away before
        // the colour of the row with a manifest can be read. The row without one was red above.
        tela->Q_MDFe->setRecNo(outra + 1);
        EXPECT_EQ(m.data(m.index(atual, 1), Qt::ForegroundRole).value<QColor>(),
                  QApplication::palette().color(QPalette::Highlight));
    }

    // Code 0 is the "<Todas>" entry of the company box.
    outraEmpresa(0);
    EXPECT_EQ(listados(), (std::vector<double>{comMdfe}));
    // Only the ticks of the grid: two rows ticked, two counted; inverted, none.
    outraEmpresa(33);
    aperta(tela->SpeedButton11);
    EXPECT_EQ(tela->ContaMDFeSelecionados(), 2);
    aperta(tela->SpeedButton9);
    EXPECT_EQ(tela->ContaMDFeSelecionados(), 0);
    EXPECT_FALSE(tela->Q_MDFe->updatesPending());
}

// A complete load list is varied in one respect per case, and one search then lists them all. The
// cases that stay listed show which conditions of the load lists' tab do not apply here.
TEST_F(TelaTest, TheManifestTabListsEveryLoadListWithACarrierAndItsInvoicesAuthorised)
{
    dados->empresa(37, QStringLiteral("FRIG"));
    const double t = dados->transportadora();
    struct Caso {
        const char* caso;
        Campos romaneio;
        const char* situacaoPedido;
        bool devolucao;
        bool listado;
    };
    // The load lists' own state, transshipment, orders and returns are not
    // the tab's conditions: a carrier and every counted invoice authorised are.
    const Caso casos[] = {
        {"an authorised load list", {}, "F", false, true},
        {"cancelled", {{"situacao", "C"}}, "F", false, true},
        {"a transshipment", {{"transbordo_carga", 1}}, "F", false, true},
        {"its only order cancelled", {}, "C", false, true},
        {"an invoice with a return", {}, "F", true, true},
        {"without a carrier", {{"sequencial_transportadora", QVariant()}}, "F", false, false},
    };
    // Keeps a pointer to each case under its load list number; casos outlives the map, so the
    // pointers stay valid.
    std::map<double, const Caso*> romaneios;
    for (const Caso& c : casos) {
        // The case's own fields come last so that they replace the defaults: "C" takes the place
        // of "A", and the empty QVariant clears the carrier set just before.
        const double r = dados->romaneio(
            37, hoje(), Campos{{"situacao", "A"}, {"sequencial_transportadora", t}} + kTransporte + c.romaneio);
        // In the cancelled case the order gets state C while its invoice stays in state I, and the
        // load list is still expected.
        const double p = dados->pedidoContado(37, r, {{"situacao", c.situacaoPedido}});
        const double nota = dados->notaSaida(p, "A", 1, {{"situacao", "I"}});
        if (c.devolucao)
            test::insereLinha(session(), QStringLiteral("korva_mat.nota_devolucao"),
                              {{"sequencial_nota_devolucao", dados->novoId()}, {"sequencial_nota_saida", nota}});
        romaneios[r] = &c;
    }
    // The manifest's four vehicles with their names.
    const double comMdfe = romaneios.begin()->first;
    test::insereLinha(session(), QStringLiteral("korva_fis.mdfe"),
                      {{"id_mdfe", dados->novoId()}, {"sequencial_romaneio", comMdfe}, {"codigo_empresa", 37},
                       {"situacao_mdfe", "A"}, {"numero_mdfe", 7}, {"forma_emissao", 1},
                       {"veiculo1", "Cavalo"}, {"placa_veiculo1", "AAA1A11"}, {"renavam_veiculo1", "111"},
                       {"proprietario_veiculo1", "Dono 1"}, {"veiculo2", "Carreta"}, {"placa_veiculo2", "BBB2B22"},
                       {"renavam_veiculo2", "222"}, {"proprietario_veiculo2", "Dono 2"}, {"veiculo3", "Dolly"},
                       {"placa_veiculo3", "CCC3C33"}, {"renavam_veiculo3", "333"}, {"proprietario_veiculo3", "Dono 3"},
                       {"veiculo4", "Reboque"}, {"placa_veiculo4", "DDD4D44"}, {"renavam_veiculo4", "444"},
                       {"proprietario_veiculo4", "Dono 4"}});
    abre(37);
    abaMDFe({tela->cbMDFeEmitidos});
    ASSERT_TRUE(tela->Q_MDFe->active());
    std::set<double> listados;
    for (int r = 0; r < tela->Q_MDFe->recordCount(); ++r)
        listados.insert(tela->Q_MDFe->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).valueAt(r).toDouble());
    for (const auto& [r, c] : romaneios) {
        SCOPED_TRACE(c->caso);
        EXPECT_EQ(listados.count(r) == 1, c->listado);
    }
    ASSERT_TRUE(tela->Q_MDFe->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), comMdfe));
    QStringList veiculos;
    // The number replaces %1 in the field names, so vehicle 2 reads VEICULO2, PLACA_VEICULO2 and
    // so on. No value is repeated among the vehicles, so a column taken from the wrong vehicle or
    // swapped with another changes the joined text.
    for (int v = 1; v <= 4; ++v) {
        QStringList campos;
        for (const char* c : {"VEICULO%1", "PLACA_VEICULO%1", "RENAVAM_VEICULO%1", "PROPRIETARIO_VEICULO%1"})
            campos << tela->Q_MDFe->fieldByName(QString::fromLatin1(c).arg(v)).asString();
        veiculos << campos.join(QLatin1Char('|'));
    }
    EXPECT_EQ(veiculos, (QStringList{QStringLiteral("Cavalo|AAA1A11|111|Dono 1"),
                                     QStringLiteral("Carreta|BBB2B22|222|Dono 2"),
                                     QStringLiteral("Dolly|CCC3C33|333|Dono 3"),
                                     QStringLiteral("Reboque|DDD4D44|444|Dono 4")}));
}

// Goes through the routines in the order of building a load list: picking shipped orders, the
// plate mask, the freight and overdue checks, and the chooser of load lists. All the rows are
// prepared at the top, because the screen is opened once.
TEST_F(TelaTest, SelectionAndCheckRoutinesOfTheLoadListTab)
{
    // Company 34 has both checks enabled and 35 has neither set. The overdue check takes the
    // company as an argument, so both are tried on the same screen.
    dados->empresa(34, QStringLiteral("FRIG"), {{"validar_tipo_frete_romaneio", 1}, {"valida_cliente_dev_romaneio", 1}});
    dados->empresa(35, QStringLiteral("FRIG"));
    // Two marchant orders (the representative is the customer's own entity) and an ordinary one.
    const double entidade = dados->novoId();
    const double cliente = dados->cliente({{"id_entidade", entidade}, {"razao_social", "Açougue Boi Bom"}});
    const double tc = dados->novoId();
    test::insereLinha(session(), QStringLiteral("korva_fin.tipo_comissao"), {{"id_tipo_comissao", tc}, {"composicao", "R"}});
    const double rep = dados->novoId();
    test::insereLinha(session(), QStringLiteral("korva_fin.representante"),
                      {{"codigo_representante", rep}, {"id_entidade", entidade}, {"id_tipo_comissao", tc}});
    const Campos expedido = {{"situacao", "A"}, {"expedido", 1}, {"id_equipe_venda", 7}, {"data_emissao", hoje()}};
    // Makes an order that is available for picking: it has no load list yet, and its one item is
    // shipped.
    const auto pedidoExpedido = [&](const Campos& c) {
        const double p = dados->pedido(34, QVariant(), expedido + c);
        dados->item(p, {{"expedido", 1}, {"quantidade_faturar", 1}});
        return p;
    };
    const double m1 = pedidoExpedido({{"codigo_cliente", cliente}, {"codigo_representante", rep}});
    const double m2 = pedidoExpedido({{"codigo_cliente", cliente}, {"codigo_representante", rep}});
    pedidoExpedido({{"codigo_cliente", dados->cliente()}});
    {   // Not every item shipped: not available.
        // One of its two items is not shipped, so this fourth order must be missing and the query
        // is expected to return 3 rows.
        const double p = dados->pedido(34, QVariant(), expedido);
        dados->item(p, {{"expedido", 1}});
        dados->item(p, {{"expedido", 0}});
    }
    // Overdue title of the customer.
    test::insereLinha(session(), QStringLiteral("korva_fin.titulo_receber"),
                      {{"sequencial_titulo_receber", dados->novoId()}, {"codigo_empresa_local", 34},
                       {"codigo_cliente", cliente}, {"id_especie_cobranca", dados->especieCobranca("CO")},
                       {"numero_titulo", "T-1"}, {"data_vencimento", QDateTime(QDate(2026, 2, 27), QTime(0, 0))},
                       {"valor", 100}});
    // The right-holder logs in for real: the confirmation is written on that login's connection.
    test::insereLinha(session(), QStringLiteral("korva_rh.funcionario"),
                      {{"username", test::testUser2().toUpper()}, {"permite_cliente_dev_romaneio", 1}});
    // This employee exists with the right set to 0, so the refusal below comes from the right and
    // not from a missing employee.
    test::insereLinha(session(), QStringLiteral("korva_rh.funcionario"),
                      {{"username", "AUXILIAR"}, {"permite_cliente_dev_romaneio", 0}});
    // Load lists for the modality check and the chooser.
    const double vazio = dados->romaneio(34, hoje(), {{"situacao", "A"}});
    // Two orders with modalities 0 and 1 make the mixture that the check refuses; vazio has no
    // orders at all.
    const double misto = dados->romaneio(34, hoje(), {{"situacao", "A"}});
    dados->pedidoContado(34, misto, {{"codigo_modalidade_frete", 0}});
    dados->pedidoContado(34, misto, {{"codigo_modalidade_frete", 1}});
    // An invoiced load list with plate and UF but no seal, beside an invoiced one with the
    // complete transport data.
    const double semLacre = dados->romaneio(34, hoje(), {{"situacao", "A"}, {"placa_veiculo", "AAA1A11"}, {"uf_placa", "SP"}});
    dados->pedidoContado(34, semLacre, {{"situacao", "F"}});
    const double fechado = dados->romaneio(34, hoje(), Campos{{"situacao", "A"}} + kTransporte);
    dados->pedidoContado(34, fechado, {{"situacao", "F"}});

    abre(34);
    tela->Q_PedidosExpedidos->open();
    EXPECT_EQ(tela->Q_PedidosExpedidos->recordCount(), 3);
    // All 3 orders are ticked, but qtde_marchant takes in just the 2 whose representative shares
    // the customer's entity. Inverting then clears the ticks and must empty pedidoMarchant too.
    tela->MarcaPedidosExpedidos(1);
    EXPECT_EQ(tela->ContaPedidosSelecionados(), 3);
    EXPECT_EQ(tela->qtde_marchant, 2);
    EXPECT_EQ(tela->pedidoMarchant, QStringLiteral("%1, %2").arg(m2).arg(m1)); // grid order: newest first
    tela->InverteSelecaoPedidosExpedidos();
    EXPECT_EQ(tela->ContaPedidosSelecionados(), 0);
    EXPECT_EQ(tela->pedidoMarchant, QString());

    struct Placa {
        const char* uf;
        const char* mascara;
    };
    // "SP" gets a mask with a space after the letters, while "EX" and an empty UF share the one
    // without. The mask comes back through the second argument.
    for (const Placa& c : {Placa{"SP", "lll 9a99"}, Placa{"EX", "lll9a99"}, Placa{"", "lll9a99"}}) {
        QString m;
        tela->MascaraPlaca(QString::fromLatin1(c.uf), m);
        EXPECT_EQ(m, QString::fromLatin1(c.mascara)) << c.uf;
    }

    {
        test::ScriptedDialogs dialogs;
        // No dialog is expected yet, so an empty load list has to pass without a message. The
        // warning is announced only before the call with the mixed one.
        EXPECT_TRUE(tela->ValidaModalidadeFreteRomaneio(vazio));
        dialogs.expectMessage(QStringLiteral("Atenção!\r\nNão podem ser misturados em um mesmo Romaneio pedidos com "
                                             "Modalidades de Frete diferentes. Verifique!"),
                              ui::Ok, ui::MsgType::Warning);
        EXPECT_FALSE(tela->ValidaModalidadeFreteRomaneio(misto));
        dialogs.verify();
        EXPECT_EQ(dialogs.records().front().caption, QStringLiteral("Atenção"));
    }

    // The date in the question is the due date of the title inserted above, written as
    // day/month/year.
    const QString pergunta = QStringLiteral("O cliente \"%1 - Açougue Boi Bom\" possui título vencido desde 27/02/2026. "
                                            "Confirma a inclusão deste pedido no Romaneio?")
                                 .arg(cliente);
    // Fills in the login form without connecting: the fields that a real login would set are
    // assigned here, and Ok is returned as the form's result. The cast requires that the modal
    // shown is a TF_Login_Confirmacao.
    const auto login = [](const char* usuario) {
        return [usuario](QWidget* w) {
            auto* l = static_cast<TF_Login_Confirmacao*>(w);
            l->Usuario->setText(QString::fromLatin1(usuario));
            l->conectou = true;
            l->current_user = QString::fromLatin1(usuario);
            return int(ui::Ok);
        };
    };
    struct Inadimplente {
        const char* caso;
        double empresa;
        int resposta;       // 0: no question
        const char* login;  // nullptr: none shown
        bool erro;
        bool aceita;
    };
    // The four ways through the check: no question at all, a refusal by the user, and a login with
    // or without the right to include the customer.
    const Inadimplente casos[] = {
        {"company does not check", 35, 0, nullptr, false, true},
        {"user says no", 34, ui::No, nullptr, false, false},
        {"login with the right", 34, ui::Yes, "SEGUNDO", false, true},
        {"login without the right", 34, ui::Yes, "AUXILIAR", true, false},
    };
    for (const Inadimplente& c : casos) {
        SCOPED_TRACE(c.caso);
        test::ScriptedDialogs dialogs;
        // The expected dialogs are set up in the order in which they appear: question, login, then
        // the error. Each step is added only if the case gets that far, so a question answered
        // with No is followed by nothing.
        if (c.resposta)
            dialogs.expectMessage(pergunta, c.resposta, ui::MsgType::Confirmation);
        // "SEGUNDO" is a marker and not a user name: it selects the real login as the second test
        // user. The other name goes through the filled-in form.
        const bool segundo = c.login && qstrcmp(c.login, "SEGUNDO") == 0;
        if (segundo)
            dialogs.expectModalDriven(test::confirmaComoSegundoUsuario());
        else if (c.login)
            dialogs.expectModal(login(c.login));
        if (c.erro)
            dialogs.expectMessage(QStringLiteral("O usuário informado não possue permissão para incluir Cliente "
                                                 "Inadimplente na Montagem de Romaneio!"),
                                  ui::Ok, ui::MsgType::Error);
        // Cleared so that a name left by the previous case cannot satisfy the check below.
        tela->usuarioInclusaoRomaneio.clear();
        EXPECT_EQ(tela->ValidaClienteInadimplente(c.empresa, cliente), c.aceita);
        dialogs.verify();
        // An accepted customer leaves the name of whoever allowed it, in upper case: the second
        // user after the real login, and the session's user when company 35 asks nothing.
        if (c.aceita) {
            EXPECT_EQ(tela->usuarioInclusaoRomaneio,
                      segundo ? test::testUser2().toUpper() : test::testUser().toUpper());
        }
    }

    // The chooser's own rule: AND before OR makes an invoiced load list without seal pending.
    tela->Q_RomaneiosNaoFaturados->open();
    // The displayed texts are compared instead of the numbers, because the first row shows "Novo"
    // in the number column.
    std::map<QString, QString> escolhas;
    for (int r = 0; r < tela->Q_RomaneiosNaoFaturados->recordCount(); ++r)
        escolhas[tela->Q_RomaneiosNaoFaturados->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).displayTextAt(r)] =
            tela->Q_RomaneiosNaoFaturados->fieldByName(QStringLiteral("TIPO_ROMANEIO")).displayTextAt(r);
    EXPECT_EQ(tela->Q_RomaneiosNaoFaturados->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).displayTextAt(0),
              QStringLiteral("Novo"));
    // The load lists' tab gives F to a load list whose orders are all invoiced, even without
    // transport data; the chooser still offers this one as P for want of a seal. With the seal, as
    // in fechado, it is no longer offered.
    EXPECT_EQ(escolhas[QString::number(semLacre)], QStringLiteral("P"));
    EXPECT_EQ(escolhas.count(QString::number(fechado)), 0u);
    EXPECT_EQ(escolhas[QString::number(misto)], QStringLiteral("P"));
    EXPECT_EQ(tela->ComboRomaneio->count(), tela->Q_RomaneiosNaoFaturados->recordCount());
}

// Ticks two rows, lets another connection change one of them, then edits and saves the other. If
// ticks counted as changes, saving would also touch the ticked row that was not edited.
TEST_F(TelaTest, TicksStayOutOfTheDatabase)
{
    dados->empresa(36, QStringLiteral("FRIG"));
    const double r1 = dados->romaneio(36, hoje(), {{"situacao", "A"}, {"placa_veiculo", "AAA1111"}});
    const double r2 = dados->romaneio(36, hoje(), {{"situacao", "A"}, {"placa_veiculo", "BBB2222"}});
    dados->pedidoContado(36, r1);
    dados->pedidoContado(36, r2);
    abre(36);
    test::mostra(*tela);
    aperta(tela->B_Localiza);
    ASSERT_EQ(tela->Q_Romaneio->recordCount(), 2);
    // Ticked as the user does, in the grid.
    for (int row = 0; row < 2; ++row)
        test::marcaLinha(tela->cxGrid1, row);
    EXPECT_EQ(tela->ContaRomaneiosSelecionados(), 2);
    EXPECT_FALSE(tela->Q_Romaneio->updatesPending());
    EXPECT_FALSE(tela->grava_romaneio) << "a tick is no save of the load list";

    {
        // Changes the seal of r1 behind the screen's open query, which still holds the old value.
        // If the save wrote r1 back, this seal would be at risk.
        test::ConnPtr outra = database().connect2();
        const QByteArray sql = QStringLiteral("UPDATE korva_ven.romaneio SET numero_lacre = 'OUTRO' "
                                              "WHERE sequencial_romaneio = %1").arg(r1).toUtf8();
        PQclear(PQexec(outra.get(), sql.constData()));
    }
    // The closing screen edits the other row and applies.
    ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), r2));
    // A real edit for contrast: posting it sets grava_romaneio, which the ticks left false.
    tela->Q_Romaneio->edit();
    tela->Q_Romaneio->fieldByName(QStringLiteral("NUMERO_LACRE")).setAsString(QStringLiteral("L-2"));
    tela->Q_Romaneio->post();
    EXPECT_TRUE(tela->grava_romaneio);
    tela->Q_Romaneio->applyUpdates();
    tela->Q_Romaneio->commitUpdates();
    // r1 keeps the seal from the other connection and r2 gets the one edited here, in number
    // order. A null seal would make its concatenation null, and string_agg would drop that row
    // from the text.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(numero_lacre || '/' || placa_veiculo, ',' ORDER BY sequencial_romaneio) "
                                    "FROM korva_ven.romaneio WHERE codigo_empresa = 36")),
              QStringLiteral("OUTRO/AAA1111,L-2/BBB2222"));

    // The buttons must behave like ticks made by hand: 2 selected, none after inverting, and
    // nothing pending after either, now that the edit has been committed.
    aperta(tela->b_SelecionarTodos);
    EXPECT_EQ(tela->ContaRomaneiosSelecionados(), 2);
    EXPECT_FALSE(tela->Q_Romaneio->updatesPending());
    aperta(tela->b_InverterSelecao);
    EXPECT_EQ(tela->ContaRomaneiosSelecionados(), 0);
    EXPECT_FALSE(tela->Q_Romaneio->updatesPending());
}

} // namespace
