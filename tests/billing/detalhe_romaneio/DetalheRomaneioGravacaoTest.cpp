// The closing screen's opening and save: the checks of a posted load list in
// their order, each refusal leaving the row in edit and nothing written.
#include "DetalheRomaneioFixture.h"

#include "core/U_KORVA.h"
#include "support/UiDriver.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <tuple>

using namespace korva;
using namespace korva::test;

namespace {

class DetalheRomaneioGravacaoTest : public DetalheRomaneioFixture {};

// All refusals run against one load list, each changing a few fields of it, and the accepted saves
// that follow reuse the same list. A case that wrote something would therefore also disturb the
// ones after it.
TEST_F(DetalheRomaneioGravacaoTest, SaveChecksRefuseInOrderLeavingTheRowInEditAndNothingWritten)
{
    CenarioFechamento c = monta(301, {{"solicita_placa_expedicao", 0}});
    // Boned meat: 8 units shipped without lots.
    const double osso = produto(QStringLiteral("KG"), 1, {{"tipo_classificacao", "CCO"}});
    // These 8 units are the ceiling for the hooks: 10 and -10 are refused against them below, and
    // 8 is accepted.
    itemB(c.pedido1, osso, {{"quantidade_expedido", 8}});
    const double entidade = dados->novoId(), outraEntidade = dados->novoId(), inativa = dados->novoId();
    // Two active entities and one inactive, each behind a carrier of its own, so a carrier's
    // standing is set through its entity and not on the carrier row.
    for (auto [id, ativa] : {std::pair{entidade, 1}, std::pair{outraEntidade, 1}, std::pair{inativa, 0}})
        insereLinha(session(), QStringLiteral("korva_ven.entidade"), {{"id_entidade", id}, {"ativa", ativa}});
    const double transportadora = dados->transportadora({{"id_entidade", entidade}});
    dados->transportadora({{"id_entidade", outraEntidade}});
    const double transportadoraInativa = dados->transportadora({{"id_entidade", inativa}});
    // Inserts a CT-e order and returns its id. Each of the four orders made with it departs from
    // an acceptable one (issuer equal to the typed carrier's entity, status A, value above zero)
    // in a single point, so only one check can refuse it.
    const auto cte = [&](double emitente, const char* situacao, double valor) {
        const double id = dados->novoId();
        insereLinha(session(), QStringLiteral("korva_fis.cte_pedido"),
                    {{"id_cte_pedido", id}, {"id_entidade_emitente", emitente}, {"situacao", situacao}, {"valor_pedido", valor}});
        return id;
    };
    const double cteOutro = cte(outraEntidade, "A", 100), cteFechado = cte(entidade, "F", 100),
                 cteCancelado = cte(entidade, "C", 100), cteSemSaldo = cte(entidade, "A", 0);
    const double veiculoInativo = dados->novoId();
    insereLinha(session(), QStringLiteral("korva_fro.equipamento"),
                {{"codigo_equipamento", veiculoInativo}, {"ativo_inativo", "I"}});
    // Snapshot of the stored row before any attempt. Every refused save is compared with it, so
    // the scenario must be complete by this point.
    const QString antes = linhaRomaneio(c.romaneio);

    // Freight data that passes the carrier check. Modality 0 without a carrier is refused first,
    // so the hook and CT-e cases add this to reach their own check.
    const Campos comTransporte = {{"CODIGO_MODALIDADE_FRETE", 0}, {"SEQUENCIAL_TRANSPORTADORA", transportadora},
                                  {"RAZAO_SOCIAL", "Transportes"}};
    // One refused save: the fields put on the screen, the message it must raise and the two
    // conditions that do not come from a field.
    struct Caso {
        const char* caso;
        Campos campos;
        QString mensagem;
        bool freteAlterado = false; // the freight-value dialog is open
        // Puts the second order back to not shipped (expedido 0), which is what makes a seal
        // number unacceptable.
        bool pedidoEmExpedicao = false;
    };
    // The hook case with -10 expects the same message as 10: its absolute value, 10, is above 8.
    // The cases without transport data leave the modality as the scenario stored it.
    const Caso casos[] = {
        {"carrier missing", {{"CODIGO_MODALIDADE_FRETE", 0}}, QStringLiteral("É necessário selecionar a Transportadora !")},
        {"hooks 10 against 8", Campos{{"QUANTIDADE_GANCHO", 10}} + comTransporte,
         QStringLiteral("Operação não permitida! Quantidade de ganchos maior que o carregamento de carne c/ osso (8)!")},
        {"hooks -10 by their absolute value", Campos{{"QUANTIDADE_GANCHO", -10}} + comTransporte,
         QStringLiteral("Operação não permitida! Quantidade de ganchos maior que o carregamento de carne c/ osso (8)!")},
        {"justification of 14", {{"JUSTIFICATIVA_ALTERACAO_FRETE", "12345678901234"}},
         QStringLiteral("É Necessário informar uma Justificativa maior que 15 caracteres"), true},
        {"seal while an order is shipping", {{"NUMERO_LACRE", "L-9"}},
         QStringLiteral("Não é permitido gravar o número do lacre no romaneio, pois existem pedidos que não foram "
                        "encerrados na Expedição. Por favor, verifique!"),
         false, true},
        {"CT-e order unknown", Campos{{"ID_CTE_PEDIDO", 999999999}} + comTransporte,
         QStringLiteral("Atenção! Pedido CT-e não cadastrado.")},
        {"CT-e order of another carrier", Campos{{"ID_CTE_PEDIDO", cteOutro}} + comTransporte,
         QStringLiteral("Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.")},
        {"CT-e order closed", Campos{{"ID_CTE_PEDIDO", cteFechado}} + comTransporte,
         QStringLiteral("Atenção! O Pedido CT-e informado já está Fechado.")},
        {"CT-e order cancelled", Campos{{"ID_CTE_PEDIDO", cteCancelado}} + comTransporte,
         QStringLiteral("Atenção! O Pedido CT-e informado foi Cancelado.")},
        {"CT-e order without balance", Campos{{"ID_CTE_PEDIDO", cteSemSaldo}} + comTransporte,
         QStringLiteral("Atenção! O Saldo do Pedido CT-e deve ser maior que zero.")},
        {"carrier inactive",
         {{"CODIGO_MODALIDADE_FRETE", 0}, {"SEQUENCIAL_TRANSPORTADORA", transportadoraInativa}, {"RAZAO_SOCIAL", "X"}},
         QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ")},
        {"vehicle inactive", {{"CODIGO_VEICULO", veiculoInativo}},
         QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!")},
        {"vehicle unknown", {{"CODIGO_VEICULO", 999999999}}, QStringLiteral("Atenção! Veículo não localizado. Verifique!")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Written on every pass, with 0 or 1, so the seal case does not leave its order open for
        // the cases after it.
        exec(QStringLiteral("UPDATE korva_ven.pedido SET expedido = %1 WHERE sequencial_pedido = %2")
                 .arg(caso.pedidoEmExpedicao ? 0 : 1)
                 .arg(c.pedido2, 0, 'f', 0));
        // A fresh script for each case, so a message left unshown is reported by this case's
        // verify and cannot be used up by a later one.
        ScriptedDialogs dialogs;
        naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
            // The message comes up during the click on save, so it has to be expected before that
            // click.
            dialogs.expectMessage(caso.mensagem);
            for (const auto& [campo, valor] : caso.campos)
                poe(campo.toLatin1().constData(), valor);
            // The flag is set by hand in place of opening the freight dialog. Only the
            // justification case turns it on, and it is lowered again before the screen is left.
            tela->GravandoFreteRomaneio = caso.freteAlterado;
            // A refusal is not reported through the return value of clica, which stays empty here
            // as it does for an accepted save. It shows in the expected message, the Edit state
            // and the window staying open.
            EXPECT_EQ(clica(t.B_Grava), QString());
            EXPECT_EQ(tela->Q_Romaneio->state(), db::DatasetState::Edit);
            EXPECT_TRUE(t.isVisible());
            tela->GravandoFreteRomaneio = false;
        });
        dialogs.verify();
        // Checked after the screen has been left, so a write made on leaving it would be caught
        // too.
        EXPECT_EQ(linhaRomaneio(c.romaneio), antes);
    }
    // Makes the second order shipped whatever the last case of the table left, so the accepted
    // saves do not depend on the table's order.
    exec(QStringLiteral("UPDATE korva_ven.pedido SET expedido = 1 WHERE sequencial_pedido = %1").arg(c.pedido2, 0, 'f', 0));

    // Hooks within the loading, a justification of exactly 15 and modality 9
    // without carrier data pass; the delivery sector's id follows its code.
    const double setor = dados->novoId();
    // Only the code S1 is typed later on; the last check of this test expects this id in the load
    // list.
    insereLinha(session(), QStringLiteral("korva_ven.setor_entrega"),
                {{"id_setor_entrega", setor}, {"codigo_setor_entrega", "S1"}});
    // The alteration saved under a second user's confirmation, written on that user's connection.
    exec(QStringLiteral("DELETE FROM korva_rh.funcionario WHERE username = upper('%1')").arg(testUser2()));
    // The old row is deleted first, so the right tested is the one given here. The name is stored
    // in upper case, the form the DELETE looks for.
    insereLinha(session(), QStringLiteral("korva_rh.funcionario"),
                {{"username", testUser2().toUpper()}, {"permite_fechamento_frete_venda", 1}});
    {
        const ConnPtr confirmador = database().connect2();
        // The function is called through a SELECT, so success is PGRES_TUPLES_OK and not
        // PGRES_COMMAND_OK. The expectation does not leave the test when it fails, so PQclear
        // still runs, and it must come after the error text has been read from the result.
        PGresult* r = PQexec(confirmador.get(), QStringLiteral("SELECT korva_ven.pkg_romaneio__autoriza_alteracao_frete(%1, 1)")
                                                     .arg(c.romaneio, 0, 'f', 0).toUtf8().constData());
        EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
        PQclear(r);
    }
    // The hooks are the right-holder's to type (the server refuses them to anyone else).
    exec(QStringLiteral("DELETE FROM korva_rh.funcionario WHERE username = upper('%1')").arg(testUser()));
    insereLinha(session(), QStringLiteral("korva_rh.funcionario"),
                {{"username", testUser().toUpper()}, {"permite_inf_qtde_ganchos_roman", 1}});
    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        EXPECT_TRUE(t.DBEditGancho->isEnabled());
        // Values on the accepted edge: 8 hooks against 8 units, and 15 characters where 14 were
        // refused. The inactive vehicle is put in only to be taken out again.
        for (const auto& [campo, valor] : Campos{{"QUANTIDADE_GANCHO", 8}, {"JUSTIFICATIVA_ALTERACAO_FRETE", "123456789012345"},
                                                 {"CODIGO_MODALIDADE_FRETE", 9}, {"CODIGO_VEICULO", veiculoInativo}})
            poe(campo.toLatin1().constData(), valor);
        // With the vehicle emptied the save must pass, although the same vehicle left in the field
        // is refused in the table above.
        poe("CODIGO_VEICULO", QVariant());
        // Raised as in the refused justification case, so the 15 characters pass under the same
        // condition that stopped 14.
        tela->GravandoFreteRomaneio = true;
        EXPECT_EQ(clica(t.B_Grava), QString());
        tela->GravandoFreteRomaneio = false;
    });
    dialogs.verify();
    // concat_ws skips nulls, so a column left empty shortens the text and fails the comparison.
    // The cast to int keeps decimals out of the hooks' 8.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', quantidade_gancho::int, justificativa_alteracao_frete, "
                                    "codigo_modalidade_frete) FROM korva_ven.romaneio WHERE sequencial_romaneio = %1")
                         .arg(c.romaneio, 0, 'f', 0)),
              QStringLiteral("8|123456789012345|9"));
    EXPECT_TRUE(tela->grava_romaneio);

    // Modality 0 with the sector: its id is written with the save.
    ScriptedDialogs d2;
    // Opens the load list just saved, which still holds 8 hooks and modality 9. The carrier data
    // now replaces that modality with 0.
    naTela(c, d2, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        for (const auto& [campo, valor] : comTransporte)
            poe(campo.toLatin1().constData(), valor);
        poe("CODIGO_SETOR_ENTREGA", "S1");
        EXPECT_EQ(clica(t.B_Grava), QString());
    });
    d2.verify();
    // The sector's id was not typed anywhere, so finding it here shows that it was derived from
    // the code S1.
    EXPECT_EQ(scalar(QStringLiteral("SELECT id_setor_entrega FROM korva_ven.romaneio WHERE sequencial_romaneio = %1")
                         .arg(c.romaneio, 0, 'f', 0))
                  .toDouble(),
              setor);
}

// "Qtde. Ganchos" and "Qtde. Pallet" take typing only from the holders of
// their rights: for anyone else they come up disabled, whatever the load
// list's invoices, and a key typed into them reaches nothing.
TEST_F(DetalheRomaneioGravacaoTest, TheHooksAndPalletsAreTypedOnlyWithTheirRights)
{
    CenarioFechamento c = monta(303, {{"solicita_placa_expedicao", 0}});
    const double osso = produto(QStringLiteral("KG"), 1, {{"tipo_classificacao", "CCO"}});
    // With 8 units of boned meat the 4 hooks typed below stay within the loading, so the quantity
    // check does not interfere with the rights.
    itemB(c.pedido1, osso, {{"quantidade_expedido", 8}});
    struct Caso {
        const char* caso;
        int ganchos, pallets; // the user's rights
        QString gravado;      // hooks/pallets after typing 4 and 5 and saving
    };
    // All four combinations of the two rights. A dash stands for a column still null: with the
    // hooks' right alone, 4 is stored and the typed 5 is lost, giving 4/-.
    const Caso casos[] = {
        {"neither right", 0, 0, QStringLiteral("-/-")},
        {"the hooks' right", 1, 0, QStringLiteral("4/-")},
        {"the pallets' right", 0, 1, QStringLiteral("-/5")},
        {"both rights", 1, 1, QStringLiteral("4/5")},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        // Clears what the previous case saved, otherwise its 4 or 5 could pass for this case's
        // result. Modality 9 lets the save through without a carrier.
        ownerExec(QStringLiteral("UPDATE korva_ven.romaneio SET quantidade_gancho = NULL, quantidade_pallet = NULL,"
                                 " codigo_modalidade_frete = 9 WHERE sequencial_romaneio = %1")
                      .arg(c.romaneio, 0, 'f', 0));
        exec(QStringLiteral("DELETE FROM korva_rh.funcionario WHERE username = upper('%1')").arg(testUser()));
        // The rights must be stored before the screen opens, because the fields are checked as
        // soon as it is up.
        insereLinha(session(), QStringLiteral("korva_rh.funcionario"),
                    {{"username", testUser().toUpper()},
                     {"permite_inf_qtde_ganchos_roman", k.ganchos},
                     {"permite_inf_qtde_pallet_roman", k.pallets}});
        ScriptedDialogs dialogs;
        naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
            // Both fields get the same clicks and keys in every case, the disabled ones included,
            // since the point is that typing there has no effect.
            for (auto [edit, permite, texto] : {std::tuple{t.DBEditGancho, k.ganchos, "4"},
                                                std::tuple{t.DBEditPallet, k.pallets, "5"}}) {
                // Without the right the field is still shown; it is only disabled.
                EXPECT_FALSE(edit->isHidden());
                EXPECT_EQ(edit->isEnabled(), permite == 1) << edit->objectName().toStdString();
                UiDriver::click(edit);
                edit->selectAll();
                UiDriver::type(QString::fromLatin1(texto), edit);
                UiDriver::press(Qt::Key_Tab, edit);
            }
            // The save is accepted in all four cases: a missing right drops the typing and raises
            // no message.
            EXPECT_EQ(clica(t.B_Grava), QString());
        });
        dialogs.verify();
        EXPECT_EQ(scalar(QStringLiteral("SELECT concat(coalesce(quantidade_gancho::int::text, '-'), '/',"
                                        " coalesce(quantidade_pallet::int::text, '-')) FROM korva_ven.romaneio"
                                        " WHERE sequencial_romaneio = %1")
                             .arg(c.romaneio, 0, 'f', 0)),
                  k.gravado);
    }
}

// The row is given modality 0 and a carrier whose entity is inactive, which the save button
// refuses in the first test. Ticking and unticking posts the same row directly and must raise no
// message.
TEST_F(DetalheRomaneioGravacaoTest, ATickOnThePanelRunsNoCheckOfTheTransportData)
{
    CenarioFechamento c = monta(302);
    const double inativa = dados->novoId();
    insereLinha(session(), QStringLiteral("korva_ven.entidade"), {{"id_entidade", inativa}, {"ativa", 0}});
    exec(QStringLiteral("UPDATE korva_ven.romaneio SET codigo_modalidade_frete = 0, sequencial_transportadora = %1 "
                        "WHERE sequencial_romaneio = %2")
             .arg(dados->transportadora({{"id_entidade", inativa}}))
             .arg(c.romaneio, 0, 'f', 0));
    painel(c);
    ScriptedDialogs dialogs;
    // Ticks and then unticks. Each pass needs its own edit, because a successful post returns the
    // dataset to Browse.
    for (int marca : {1, 0}) {
        tela->Q_Romaneio->edit();
        tela->Q_Romaneio->fieldByName(QStringLiteral("SELECAO_EDOC")).setAsInteger(marca);
        EXPECT_EQ(clica([&] { tela->Q_Romaneio->post(); }), QString());
        EXPECT_EQ(tela->Q_Romaneio->state(), db::DatasetState::Browse);
    }
    dialogs.verify();
}

TEST_F(DetalheRomaneioGravacaoTest, OpeningFollowsTheLoadListAndItsCompany)
{
    struct Caso {
        const char* caso;
        double empresa;
        Campos parametros, romaneio;
        const char* ramo;      // the company's branch, when not FRIG
        bool clienteExterior;  // a foreign customer
        bool semItensB;        // no item shipped without reader
        bool faturado;         // the load list has an invoice and an invoicing date
        QString mascara;       // of the plate
        const char* pagina;    // the items page shown
    };
    // The plate's mask has a space for SP and none when the state is missing or outside the list.
    // A foreign customer leaves it empty even with SP. A null page means that neither of the two
    // item pages is shown.
    const Caso casos[] = {
        {"plate of SP", 311, {}, {{"uf_placa", "SP"}}, nullptr, false, false, false, QStringLiteral("lll 9a99"),
         "TabPedidoSemLeitor"},
        {"no state", 312, {}, {}, nullptr, false, false, false, QStringLiteral("lll9a99"), "TabPedidoSemLeitor"},
        {"state outside the list", 313, {}, {{"uf_placa", "EX"}}, nullptr, false, false, false, QStringLiteral("lll9a99"),
         "TabPedidoSemLeitor"},
        {"foreign customer", 314, {}, {{"uf_placa", "SP"}}, nullptr, true, false, false, QString(), "TabPedidoSemLeitor"},
        {"OUTR", 315, {}, {}, "OUTR", false, false, false, QStringLiteral("lll9a99"), "TabPedidoSemLeitorTolvereda"},
        {"nothing without reader", 316, {}, {}, nullptr, false, true, false, QStringLiteral("lll9a99"), nullptr},
        {"invoiced", 317, {}, {}, nullptr, false, false, true, QStringLiteral("lll9a99"), "TabPedidoSemLeitor"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Lets go of the previous case's screen before the next company's scenario is built.
        tela.reset();
        CenarioFechamento c = monta(caso.empresa, caso.parametros, caso.romaneio);
        // Done after monta, as are the other adjustments below: an UPDATE that finds no row
        // changes nothing and gives no error, so the rows have to exist already.
        if (caso.ramo)
            exec(QStringLiteral("UPDATE korva_fis.empresa SET ramo_atividade = '%1' WHERE codigo_empresa = %2")
                     .arg(QLatin1String(caso.ramo))
                     .arg(caso.empresa));
        if (caso.clienteExterior) {
            const double e = dados->novoId();
            // The customer is made foreign through its entity: a new one of type E is inserted and
            // the customer is pointed at it.
            insereLinha(session(), QStringLiteral("korva_ven.entidade"), {{"id_entidade", e}, {"tipo_entidade", "E"}});
            exec(QStringLiteral("UPDATE korva_fin.cliente SET id_entidade = %1 WHERE codigo_cliente = %2")
                     .arg(e)
                     .arg(c.cliente, 0, 'f', 0));
        }
        // Both orders are changed, since an item left in either of them would keep a page in view.
        if (caso.semItensB)
            exec(QStringLiteral("UPDATE korva_ven.item_pedido SET modo_embarque = 'L' WHERE sequencial_pedido IN (%1, %2)")
                     .arg(c.pedido1, 0, 'f', 0)
                     .arg(c.pedido2, 0, 'f', 0));
        if (caso.faturado)
            dados->notaSaida(c.pedido1, QStringLiteral("A"));
        ScriptedDialogs dialogs;
        naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
            EXPECT_EQ(t.windowTitle(), QStringLiteral("Detalhes Romaneio"));
            EXPECT_EQ(t.MascarasCampos.value(QStringLiteral("PLACA_VEICULO")), caso.mascara);
            EXPECT_EQ(t.v_pedido_exportacao, caso.clienteExterior);
            // A null page is tested before its name is compared, so that case expects both tabs
            // hidden. In the others exactly the named one is visible.
            for (QWidget* p : {t.TabPedidoSemLeitor, t.TabPedidoSemLeitorTolvereda})
                EXPECT_EQ(t.PageControl1->isTabVisible(t.PageControl1->indexOf(p)),
                          caso.pagina && p->objectName() == QLatin1String(caso.pagina))
                    << p->objectName().toStdString();
            EXPECT_EQ(t.GroupBox4->isVisibleTo(&t), true);
            // An invoice closes the transport data in two ways: the edit turns read-only, while
            // the carrier button is disabled.
            EXPECT_EQ(t.DBEdit2->isReadOnly(), caso.faturado);
            EXPECT_EQ(t.b_transportadora->isEnabled(), !caso.faturado);
            EXPECT_EQ(t.btnEncerrar->text(), QStringLiteral("&Fechar Romaneio"));
        });
        dialogs.verify();
    }
}

TEST_F(DetalheRomaneioGravacaoTest, SaveRefusalsOfTripMonitoringAndIssuerFreight)
{
    struct Caso {
        const char* caso;
        double empresa;
        Campos parametros, romaneio;
        QString mensagem; // empty: saved
    };
    const QString motorista = QStringLiteral(
        "Atenção! É Necessário selecionar o Motorista para a utilização do Monitoramento de Viagens Trafegus!");
    // The first two cases share the parameter T and differ in the stored route, so the driver is
    // demanded only when there is one. The third has modality 3 and a driver but no vehicle or
    // carrier, and its message includes the carriage returns.
    const Caso casos[] = {
        {"route drawn, no driver", 321, {{"layout_integracao", "T"}},
         {{"polyline_roteirizador", "abc"}}, motorista},
        {"no route drawn", 322, {{"layout_integracao", "T"}}, {}, {}},
        {"issuer freight without vehicle", 323, {{"validar_tipo_frete_romaneio", 1}},
         {{"codigo_modalidade_frete", 3}, {"codigo_motorista", 5}},
         QStringLiteral("Atenção!\rO Frete deste Romaneio está configurado como \"Emitente \"\rNeste caso, os campos, "
                        "Motorista, Veículo e Transportadora são Obrigatórios. Verifique!")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        tela.reset();
        CenarioFechamento c = monta(caso.empresa, caso.parametros, caso.romaneio);
        ScriptedDialogs dialogs;
        naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
            // The accepted case registers nothing, so its script stays empty.
            if (!caso.mensagem.isEmpty())
                dialogs.expectMessage(caso.mensagem);
            t.DBEdit2->setText(QStringLiteral("1"));
            EXPECT_EQ(clica(t.B_Grava), QString());
            // A refused save keeps the screen open and an accepted one closes it, so visibility
            // must match whether a message was expected.
            EXPECT_EQ(t.isVisible(), !caso.mensagem.isEmpty());
        });
        dialogs.verify();
    }
}

} // namespace
