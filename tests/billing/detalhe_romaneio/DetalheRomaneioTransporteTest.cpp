// The header lookups of the closing screen: F3 opens the search of the edit's
// own button, the exits fill the names and refuse inactive entities, and the
// carrier decides the CT-e order and the transport page.
#include "DetalheRomaneioFixture.h"

#include "framework/C_PesquisaGlobal.h"
#include "support/UiDriver.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/Edit.h"
#include "ui/FocusTracker.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

using namespace korva;
using namespace korva::test;

namespace {

// Checks the header of the closing screen by running its lookups against rows each test inserts
// for its own scenario. A test builds that scenario with monta, opens the screen through naTela
// and works inside the callback, where poe puts values into Q_Romaneio and the edit's exit handler
// is then called directly. Messages are queued on ScriptedDialogs before the action that raises
// them and settled by verify after it, so a reordered pair would fail. Many checks are tables of
// cases run in one open screen, so state left by one case can reach the next.
class DetalheRomaneioTransporteTest : public DetalheRomaneioFixture {
protected:
    void SetUp() override
    {
        // The search form is created after the base set-up and deleted before the base tear-down,
        // so it exists only while the fixture is in place.
        DetalheRomaneioFixture::SetUp();
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    }
    void TearDown() override
    {
        // The pointer is a global that outlives the test, so it is nulled after the delete and
        // does not dangle into the next test.
        delete F_PesquisaGlobal;
        F_PesquisaGlobal = nullptr;
        DetalheRomaneioFixture::TearDown();
    }

    // Inserts an entity and an employee joined by id_entidade. The active flag sits on the entity,
    // not on the employee, so an inactive person here is an employee whose entity has ativa 0. The
    // username derives from the code (7011 gives P7011), so codes must differ within a test. The
    // code passed in is returned unchanged.
    double pessoa(double codigo, const char* nome, int ativa)
    {
        const double entidade = dados->novoId();
        insereLinha(session(), QStringLiteral("korva_ven.entidade"), {{"id_entidade", entidade}, {"ativa", ativa}});
        insereLinha(session(), QStringLiteral("korva_rh.funcionario"),
                    {{"username", QStringLiteral("P%1").arg(codigo)}, {"codigo_funcionario", codigo}, {"nome", nome},
                     {"id_entidade", entidade}});
        return codigo;
    }
};

TEST_F(DetalheRomaneioTransporteTest, F3InTheSecondDelivererOpensItsSearchAndTheExitsNameOrRefuse)
{
    CenarioFechamento c = monta(701);
    // Only this name contains the word searched for below; the inactive person's name does not, so
    // the first row of the search can only be 7011.
    pessoa(7011, "Zé Entregador", 1);
    pessoa(7012, "Inativo da Silva", 0);
    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        // The search lists people by name; Enter chooses the first.
        dialogs.expectModalDriven([&](QWidget*) {
            // The name option is chosen before the text is entered. The first Return goes to the
            // search box and the second names no widget, so it goes wherever the search has left
            // the focus. The typed word is lower case while the stored name has a capital, so the
            // match has to ignore case.
            F_PesquisaGlobal->RadioButton1->setChecked(true);
            F_PesquisaGlobal->Word_Search->setFocus();
            F_PesquisaGlobal->Word_Search->setText(QStringLiteral("entregador"));
            UiDriver::press(Qt::Key_Return, F_PesquisaGlobal->Word_Search);
            UiDriver::press(Qt::Key_Return);
        });
        t.DBE_Entregador2->setFocus();
        // The search runs as a modal dialog inside this key press, which is why its script had to
        // be registered beforehand. When the press returns, the choice is already in the dataset
        // and can be checked.
        UiDriver::press(Qt::Key_F3, t.DBE_Entregador2);
        dialogs.verify();
        EXPECT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("CODIGO_ENTREGADOR2")).asFloat(), 7011);
        EXPECT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("ENTREGADOR_NOME2")).asString(), QStringLiteral("Zé Entregador"));
        // The first deliverer staying null proves that F3 followed the focused edit and did not
        // open the search belonging to the other deliverer.
        EXPECT_TRUE(tela->Q_Romaneio->fieldByName(QStringLiteral("CODIGO_ENTREGADOR")).isNull());

        // The edit is kept as a pointer to member, so a row can name a control without holding an
        // object; it is resolved against the open screen in the loop. An empty mensagem means that
        // no dialog is expected.
        struct Caso {
            const char* caso;
            ui::DBEdit* TF_Faturamento_Detalhe_Romaneio::*edit;
            const char *codigo, *nome;
            double valor;
            QString mensagem, esperado;
        };
        // An unknown code gives an empty name and no message. An inactive person raises an error,
        // yet the name is still filled in, so the refusal shows in the message and not in the name
        // field. The same person, 7012, is tried in two edits because the message names the role.
        const Caso casos[] = {
            {"driver", &TF_Faturamento_Detalhe_Romaneio::DBEdit8, "CODIGO_MOTORISTA", "MOTORISTA_NOME", 7011, {},
             QStringLiteral("Zé Entregador")},
            {"unknown deliverer", &TF_Faturamento_Detalhe_Romaneio::DBEdit9, "CODIGO_ENTREGADOR", "ENTREGADOR_NOME", 99, {},
             QString()},
            {"inactive deliverer 1", &TF_Faturamento_Detalhe_Romaneio::DBEdit9, "CODIGO_ENTREGADOR", "ENTREGADOR_NOME", 7012,
             QStringLiteral("Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "),
             QStringLiteral("Inativo da Silva")},
            {"inactive driver", &TF_Faturamento_Detalhe_Romaneio::DBEdit8, "CODIGO_MOTORISTA", "MOTORISTA_NOME", 7012,
             QStringLiteral("Atenção! Esse Motorista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "),
             QStringLiteral("Inativo da Silva")},
        };
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.caso);
            poe(k.codigo, k.valor);
            if (!k.mensagem.isEmpty())
                dialogs.expectMessage(k.mensagem, ui::Ok, ui::MsgType::Error);
            // The handler is reached through the edit's own onExit, so the case also fails if the
            // edit is wired to the wrong handler.
            ui::DBEdit* e = t.*k.edit;
            EXPECT_EQ(clica([&] { e->onExit(e); }), QString());
            // Verifying within the loop ties a missing or unexpected message to the case named by
            // SCOPED_TRACE, instead of to the test as a whole.
            dialogs.verify();
            EXPECT_EQ(tela->Q_Romaneio->fieldByName(QString::fromLatin1(k.nome)).asString(), k.esperado);
        }
    });
    dialogs.verify();
}

TEST_F(DetalheRomaneioTransporteTest, TheCarrierShowsItsCteOrderAndTheTransportPageByItsManifestFlags)
{
    const double e = dados->novoId();
    insereLinha(session(), QStringLiteral("korva_ven.entidade"), {{"id_entidade", e}, {"ativa", 1}});
    // Both carriers share one active entity, so the flags are what tells them apart: this one
    // issues CT-e, the next one has both manifest flags set.
    const double cte = dados->transportadora({{"id_entidade", e}, {"gerar_conhecimento_transporte", 1}});
    const double mdfe = dados->transportadora({{"id_entidade", e}, {"mdfe_gerar", 1}, {"gera_mdfe_automatico", 1}});
    CenarioFechamento c = monta(702);
    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        const auto transporte = [&] { return t.PageControl1->isTabVisible(t.PageControl1->indexOf(t.tbsTransporte)); };
        struct Caso {
            const char* caso;
            QVariant transportadora;
            bool pedidoCTe, paginaTransporte;
        };
        const Caso casos[] = {{"CT-e carrier", cte, true, false},
                              {"manifest carrier", mdfe, false, true},
                              {"no carrier", QVariant(), false, false}};
        // Set once, ahead of the loop, so that the null check after the last case starts from a
        // field that really held a value. The case without a carrier must therefore stay last.
        poe("ID_CTE_PEDIDO", 5);
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.caso);
            poe("SEQUENCIAL_TRANSPORTADORA", k.transportadora);
            EXPECT_EQ(clica([&] { t.DBEdit2Exit(t.DBEdit2); }), QString());
            // isHidden reports whether the edit itself was hidden, whereas isVisible would also be
            // false when a parent or the page around it is not shown.
            EXPECT_EQ(!t.edtPedidoCTe->isHidden(), k.pedidoCTe);
            EXPECT_EQ(transporte(), k.paginaTransporte);
        }
        // Clearing the carrier clears the CT-e order; changing it kept it.
        EXPECT_TRUE(tela->Q_Romaneio->fieldByName(QStringLiteral("ID_CTE_PEDIDO")).isNull());
    });
    dialogs.verify();
}

TEST_F(DetalheRomaneioTransporteTest, TheCteOrderIsRefusedInTheOrderOfItsChecks)
{
    const double e = dados->novoId(), outra = dados->novoId();
    insereLinha(session(), QStringLiteral("korva_ven.entidade"), {{"id_entidade", e}, {"ativa", 1}});
    insereLinha(session(), QStringLiteral("korva_ven.entidade"), {{"id_entidade", outra}, {"ativa", 1}});
    const double carrier = dados->transportadora({{"id_entidade", e}, {"gerar_conhecimento_transporte", 1}});
    // The second entity is a carrier too, so the issuer case fails because it is a different
    // carrier, not because the issuer is no carrier at all.
    dados->transportadora({{"id_entidade", outra}});
    // Inserts one CT-e order for company 703, the company of the scenario, and returns its id. The
    // case table calls this while it is being built, so the rows exist before the screen opens. No
    // other row here touches the amount, so a valor of 0 is an order with no balance.
    const auto cte = [&](double emitente, const char* situacao, double valor) {
        const double id = dados->novoId();
        insereLinha(session(), QStringLiteral("korva_fis.cte_pedido"),
                    {{"id_cte_pedido", id}, {"id_entidade_emitente", emitente}, {"situacao", situacao},
                     {"valor_pedido", valor}, {"codigo_empresa", 703}});
        return id;
    };
    // The carrier comes with the scenario instead of being typed, so the issuer comparison has its
    // other side from the first case on.
    CenarioFechamento c = monta(703, {}, {{"sequencial_transportadora", carrier}});
    struct Caso {
        const char* caso;
        double pedido;
        QString mensagem;
        ui::MsgType tipo;
    };
    // Two rows break two rules at once to pin the order of the checks. The closed order of another
    // issuer must report the issuer, and the cancelled order with amount 0 must report the
    // cancellation, not the balance. The row with situation A and amount 0 passes the earlier
    // checks and reaches the balance one; situation P with amount 5 passes them all.
    const Caso casos[] = {
        {"unknown", 999999, QStringLiteral("Atenção! Pedido CT-e não cadastrado."), ui::MsgType::Information},
        // The issuer is checked before the situation.
        {"other issuer, closed", cte(outra, "F", 10),
         QStringLiteral("Atenção! O emitente do Pedido CT-e é diferente da transportadora informada."), ui::MsgType::Warning},
        {"closed", cte(e, "F", 10), QStringLiteral("Atenção! O Pedido CT-e informado já está Fechado."), ui::MsgType::Warning},
        {"cancelled, no balance", cte(e, "C", 0), QStringLiteral("Atenção! O Pedido CT-e informado foi Cancelado."),
         ui::MsgType::Warning},
        {"no balance", cte(e, "A", 0), QStringLiteral("Atenção! O Saldo do Pedido CT-e deve ser maior que zero."),
         ui::MsgType::Information},
        {"open with balance", cte(e, "P", 5), {}, ui::MsgType::Information},
    };
    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.caso);
            poe("ID_CTE_PEDIDO", k.pedido);
            if (!k.mensagem.isEmpty())
                dialogs.expectMessage(k.mensagem, ui::Ok, k.tipo);
            EXPECT_EQ(clica([&] { t.edtPedidoCTeExit(t.edtPedidoCTe); }), QString());
            dialogs.verify();
            // A refused order number stays in the field, so the check is the same for refused and
            // accepted cases.
            EXPECT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("ID_CTE_PEDIDO")).asFloat(), k.pedido);
        }
    });
    dialogs.verify();
}

TEST_F(DetalheRomaneioTransporteTest, TheVehicleBringsItsCrewOnlyIntoAnEmptyCrew)
{
    pessoa(7041, "Motorista Um", 1);
    pessoa(7042, "Entregador Um", 1);
    pessoa(7043, "Ajudante Velho", 1);
    // Inserts a vehicle and, only when a driver is given, its crew row. A null driver therefore
    // means no crew row at all, which differs from a row whose deliverer is 0. Only 7051 gets a
    // trailer plate; the others have just their own plate, such as VEI7052.
    const auto veiculo = [&](double codigo, const QVariant& motorista, const QVariant& entregador, const char* ativo) {
        insereLinha(session(), QStringLiteral("korva_fro.equipamento"),
                    {{"codigo_equipamento", codigo}, {"descricao_equipamento", QStringLiteral("Caminhão %1").arg(codigo)},
                     {"capacidade_carga", 12000}, {"ativo_inativo", ativo}, {"numero_placa", QStringLiteral("VEI%1").arg(codigo)},
                     {"placa_carreta", codigo == 7051 ? QVariant(QStringLiteral("CAR7051")) : QVariant()}});
        if (!motorista.isNull())
            insereLinha(session(), QStringLiteral("korva_ven.parametro_equipamento"),
                        {{"codigo_equipamento", codigo}, {"codigo_motorista", motorista}, {"codigo_entregador", entregador}});
    };
    veiculo(7051, 7041, 7042, "A");
    // A deliverer of 0 is a crew row with a driver but nobody as deliverer, and the name is
    // expected to come out empty.
    veiculo(7052, 7041, 0, "A");
    veiculo(7053, {}, {}, "A");
    veiculo(7054, {}, {}, "I");
    CenarioFechamento c = monta(704);
    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        const auto campo = [&](const char* f) { return tela->Q_Romaneio->fieldByName(QString::fromLatin1(f)).asString(); };
        struct Caso {
            const char* caso;
            double veiculo;
            QVariant motoristaAntes, entregadorAntes;
            QString mensagem, motorista, entregador, placa, descricao;
        };
        // The order of the rows matters. The loop empties crew and plate before each case but not
        // VEICULO_DESCRICAO, so the two refused vehicles still show Caminhão 7053 from the case
        // before them. In the first row the trailer plate CAR7051 wins over the vehicle's VEI7051.
        // With deliverer 7043 already typed, 7051 still brings its description, but neither its
        // driver nor its plate.
        const Caso casos[] = {
            {"driver and deliverer, trailer plate", 7051, {}, {}, {}, "Motorista Um", "Entregador Um", "CAR7051",
             "Caminhão 7051"},
            {"driver only clears the deliverer", 7052, {}, {}, {}, "Motorista Um", "", "VEI7052", "Caminhão 7052"},
            {"a typed deliverer keeps the vehicle's crew out", 7051, {}, 7043, {}, "", "", "", "Caminhão 7051"},
            {"no crew clears both", 7053, {}, {}, {}, "", "", "VEI7053", "Caminhão 7053"},
            {"inactive vehicle", 7054, {}, {}, QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!"),
             "", "", "", "Caminhão 7053"},
            {"unknown vehicle", 7099, {}, {}, QStringLiteral("Atenção! Veículo não localizado. Verifique!"), "", "", "",
             "Caminhão 7053"},
        };
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.caso);
            // A driver or deliverer typed before: the crew of the vehicle is not taken.
            for (const char* f : {"CODIGO_MOTORISTA", "CODIGO_ENTREGADOR", "MOTORISTA_NOME", "ENTREGADOR_NOME", "PLACA_VEICULO"})
                poe(f, {});
            poe("CODIGO_MOTORISTA", k.motoristaAntes);
            poe("CODIGO_ENTREGADOR", k.entregadorAntes);
            poe("CODIGO_VEICULO", k.veiculo);
            if (!k.mensagem.isEmpty())
                dialogs.expectMessage(k.mensagem, ui::Ok, ui::MsgType::Warning);
            EXPECT_EQ(clica([&] { t.DBEdit7Exit(t.DBEdit7); }), QString());
            dialogs.verify();
            EXPECT_EQ(campo("VEICULO_DESCRICAO"), k.descricao);
            // A refused vehicle is judged by its message and by the description left over from the
            // previous case; the crew and plate columns of those rows are not compared.
            if (!k.mensagem.isEmpty())
                continue;
            EXPECT_EQ(campo("MOTORISTA_NOME"), k.motorista);
            EXPECT_EQ(campo("ENTREGADOR_NOME"), k.entregador);
            EXPECT_EQ(campo("PLACA_VEICULO"), k.placa);
        }
        // The same code again is not read again, but an emptied crew is completed.
        poe("CODIGO_VEICULO", 7051);
        // Makes 7051 the last vehicle read, since the previous case left the unknown 7099 in the
        // field. The second exit below depends on finding the same code again.
        t.DBEdit7Exit(t.DBEdit7);
        for (const char* f : {"CODIGO_MOTORISTA", "CODIGO_ENTREGADOR", "MOTORISTA_NOME", "ENTREGADOR_NOME"})
            poe(f, {});
        // Renaming the vehicle in the database makes a second read visible: if the exit read it
        // again, the description would become Outro instead of staying Caminhão 7051.
        exec(QStringLiteral("UPDATE korva_fro.equipamento SET descricao_equipamento = 'Outro' WHERE codigo_equipamento = 7051"));
        t.DBEdit7Exit(t.DBEdit7);
        EXPECT_EQ(campo("VEICULO_DESCRICAO"), QStringLiteral("Caminhão 7051"));
        EXPECT_EQ(campo("MOTORISTA_NOME"), QStringLiteral("Motorista Um"));
        EXPECT_EQ(campo("ENTREGADOR_NOME"), QStringLiteral("Entregador Um"));
    });
    dialogs.verify();
}

TEST_F(DetalheRomaneioTransporteTest, ARefusedWeighingLeavesThePlateAndAGoodOneFillsIt)
{
    CenarioFechamento c = monta(705);
    const double categoria = dados->novoId();
    insereLinha(session(), QStringLiteral("korva_pec.categoria_pesagem"),
                {{"id_categoria_pesagem", categoria}, {"confere_faturamento", 1}});
    // Every weighing carries the same plate, PES1A23, which differs from the one typed on the
    // screen. Any weighing that got through would therefore show in PLACA_VEICULO.
    const auto pesagem = [&](const QDateTime& criada, int cancelado, double tara) {
        const double id = dados->novoId();
        insereLinha(session(), QStringLiteral("korva_pec.pesagem"),
                    {{"id_pesagem", id}, {"codigo_empresa", 705}, {"id_categoria_pesagem", categoria}, {"tara", tara},
                     {"cancelado", cancelado}, {"data_criacao", criada}, {"placa", "PES1A23"}, {"uf_placa", "PR"}});
        return id;
    };
    // Ages are counted back from this fixed midnight. Four days back is refused as older than 3
    // days, while exactly three days back passes the age check.
    const QDateTime hojeZero(QDate(2026, 3, 11), QTime(0, 0));
    struct Caso {
        const char* caso;
        double pesagem;
        QString mensagem;
    };
    // Each stored weighing breaks a single rule. The one without tare is also exactly three days
    // old, so getting the tare message instead of the age message covers the limit from its
    // accepted side.
    const Caso casos[] = {
        {"unknown", 999999, QStringLiteral("A Pesagem informada não está cadastrada!\r\n")},
        {"four days old", pesagem(hojeZero.addDays(-4), 0, 100),
         QStringLiteral("A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! Efetue uma nova pesagem!\r\n")},
        {"cancelled", pesagem(hojeZero, 1, 100), QStringLiteral("Esta Pesagem está cancelada!\r\n")},
        {"without tare", pesagem(hojeZero.addDays(-3), 0, 0), QStringLiteral("Esta Pesagem não possui a tara informada!\r\n")},
    };
    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        const auto campo = [&](const char* f) { return tela->Q_Romaneio->fieldByName(QString::fromLatin1(f)).asString(); };
        poe("PLACA_VEICULO", "ABC1D23");
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.caso);
            poe("ID_PESAGEM", k.pesagem);
            dialogs.expectMessage(k.mensagem, ui::Ok, ui::MsgType::Warning);
            EXPECT_EQ(clica([&] { t.DBEdit13Exit(t.DBEdit13); }), QString());
            dialogs.verify();
            EXPECT_EQ(campo("PLACA_VEICULO"), QStringLiteral("ABC1D23"));
            // The id is converted through qint64 because QString::number on a double keeps six
            // significant digits and would write 1234567 as 1.23457e+06.
            EXPECT_EQ(campo("ID_PESAGEM"), QString::number(qint64(k.pesagem))) << "the weighing stays typed";
        }
        // Same age as the case without tare, but with a tare of 100, so the tare alone turns the
        // refusal into an accepted weighing.
        poe("ID_PESAGEM", pesagem(hojeZero.addDays(-3), 0, 100));
        EXPECT_EQ(clica([&] { t.DBEdit13Exit(t.DBEdit13); }), QString());
        EXPECT_EQ(campo("PLACA_VEICULO"), QStringLiteral("PES1A23"));
        EXPECT_EQ(campo("UF_PLACA"), QStringLiteral("PR"));
        // A plate taken from a weighing is locked against typing, together with its state.
        // Emptying the weighing and leaving the edit must unlock the plate again, which the last
        // check covers.
        EXPECT_FALSE(t.DBEditPlaca->isEnabled());
        EXPECT_FALSE(t.cmbUF->isEnabled());
        poe("ID_PESAGEM", {});
        t.DBEdit13Exit(t.DBEdit13);
        EXPECT_TRUE(t.DBEditPlaca->isEnabled());
    });
    dialogs.verify();
}

TEST_F(DetalheRomaneioTransporteTest, TheBarCodeComesFromTheMaterialThenAHomologatedRangeThenTheMaterialEan)
{
    CenarioFechamento c = monta(706);
    // Creates a material and a product that points to it. A null barras leaves the material
    // without a bar code, which sends the lookup on to the EAN rows.
    const auto produto = [&](const char* codigo, const QVariant& barras) {
        const double material = dados->novoId();
        insereLinha(session(), QStringLiteral("korva_mat.material"),
                    {{"codigo_material", material}, {"tipo_material", "M"}, {"codigo_barra", barras}});
        insereLinha(session(), QStringLiteral("korva_ven.produto"),
                    {{"sequencial_produto", dados->novoId()}, {"codigo_produto", codigo}, {"codigo_material", material}});
    };
    // Rows of nature P are keyed by the part of the product code after the hyphen (2 for P-2),
    // while rows of nature M carry the whole code. The company defaults to the one the lookup is
    // asked for.
    const auto ean = [&](const char* natureza, const char* codigo, const char* valor, double empresa = 706) {
        insereLinha(session(), QStringLiteral("korva_ven.produto_ean"),
                    {{"id_produto_ean", dados->novoId()}, {"codigo_empresa", empresa}, {"natureza", natureza},
                     {"codigo_produto", codigo}, {"codigo_ean", valor}});
    };
    // Range 789100 + 000100..000200, codes of 12 digits.
    insereLinha(session(), QStringLiteral("korva_mat.ean_homologado"),
                {{"id_ean_homologado", dados->novoId()}, {"codigo_empresa", 706}, {"prefixo_contrato", "789100"},
                 {"faixa_inicial", 100}, {"faixa_final", 200}, {"padrao", 12}});
    // This product also has an EAN inside the range, so the expected 7890000000011 shows that the
    // material's own bar code comes first.
    produto("M-1", "7890000000011");
    ean("P", "1", "789100000150");
    // Only one of the rows that follow may win. 789100000201 lies past the end, 789100000150 is in
    // range but belongs to company 707, and the nature M row comes later in the order. The
    // remaining 789100000200 is stored with spaces around it and must come back trimmed.
    produto("P-2", {});
    ean("P", "2", "789100000201"); // one above the range
    ean("P", "2", " 789100000200 "); // the range's last number
    ean("P", "2", "789100000150", 707); // another company's
    ean("M", "P-2", "7777777777777");
    // The sole nature P code is out of range, so the nature M rows decide. Of the two, the smaller
    // 4444444444444 is expected although it is inserted last.
    produto("M-3", {});
    ean("P", "3", "789100000201");
    ean("M", "M-3", "5555555555555");
    ean("M", "M-3", "4444444444444");
    // One below the start of the range and with no nature M row to fall back on, so the result is
    // empty, the same as for the product code NADA that has no row.
    produto("X-4", {});
    ean("P", "4", "789100000099");

    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        struct Caso {
            const char* codigo;
            const char* esperado;
        };
        const Caso casos[] = {{"M-1", "7890000000011"},
                              {"P-2", "789100000200"},
                              {"M-3", "4444444444444"},
                              {"X-4", ""},
                              {"NADA", ""}};
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.codigo);
            EXPECT_EQ(t.CodigoBarrasProduto(QString::fromLatin1(k.codigo), 706), QString::fromLatin1(k.esperado));
        }
    });
    dialogs.verify();
}

TEST_F(DetalheRomaneioTransporteTest, TheTransportPageDefaultsAndChecksProductAndPostalCodes)
{
    const double e = dados->novoId();
    insereLinha(session(), QStringLiteral("korva_ven.entidade"), {{"id_entidade", e}, {"ativa", 1}});
    const double mdfe = dados->transportadora({{"id_entidade", e}, {"mdfe_gerar", 1}, {"gera_mdfe_automatico", 1}});
    const double ncm = dados->novoId();
    insereLinha(session(), QStringLiteral("korva_fis.classificacao_fiscal"), {{"id_classificacao_fiscal", ncm}, {"codigo_ncm", "02013000"}});
    const double predominante = dados->novoId();
    insereLinha(session(), QStringLiteral("korva_ven.produto"),
                {{"sequencial_produto", predominante}, {"codigo_produto", "BOI-9"}, {"descricao", "Carne Bovina"},
                 {"id_classificacao_fiscal", ncm}});
    // These are the postal codes the test registers; 12345678, typed further down, is left out so
    // that it is refused as nonexistent.
    for (const char* cep : {"80000000", "01001000"})
        insereLinha(session(), QStringLiteral("korva_fin.cep"), {{"cep", cep}});
    CenarioFechamento c = monta(708, {{"tipo_carga", "03"}, {"seq_produto_predominante", predominante},
                                      {"preencher_cep_automaticamente", 1}});
    // The customer of the first order by loading order gives the final postal code.
    const double primeiro = dados->cliente({{"cep", "01001000"}});
    // The customer of the scenario gets a postal code that must not appear. The loading order is
    // then set against the order of the pair, with the first order at 2 and the second at 1.
    // Taking the first order instead of the lowest ordem_carregamento would give 99999999 rather
    // than 01001000.
    exec(QStringLiteral("UPDATE korva_fin.cliente SET cep = '99999999' WHERE codigo_cliente = %1").arg(c.cliente));
    exec(QStringLiteral("UPDATE korva_ven.pedido SET ordem_carregamento = 2 WHERE sequencial_pedido = %1").arg(c.pedido1));
    exec(QStringLiteral("UPDATE korva_ven.pedido SET ordem_carregamento = 1, codigo_cliente = %1 WHERE sequencial_pedido = %2")
             .arg(primeiro)
             .arg(c.pedido2));
    exec(QStringLiteral("UPDATE korva_fis.empresa SET cep = '80000000' WHERE codigo_empresa = 708"));
    // The carrier is stored before the screen opens, so the page and its defaults must appear on
    // opening, without any exit of the carrier edit being called by the test.
    exec(QStringLiteral("UPDATE korva_ven.romaneio SET sequencial_transportadora = %1 WHERE sequencial_romaneio = %2")
             .arg(mdfe)
             .arg(c.romaneio));
    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        const auto campo = [&](const char* f) { return tela->Q_Romaneio->fieldByName(QString::fromLatin1(f)).asString(); };
        EXPECT_TRUE(t.PageControl1->isTabVisible(t.PageControl1->indexOf(t.tbsTransporte)));
        EXPECT_EQ(campo("TIPO_CARGA"), QStringLiteral("03"));
        EXPECT_EQ(campo("CODIGO_PRODUTO_PREDOMINANTE"), QStringLiteral("BOI-9"));
        EXPECT_EQ(campo("DESCRICAO_PRODUTO_PREDOMINANTE"), QStringLiteral("Carne Bovina"));
        EXPECT_EQ(t.LBL_NCM->text(), QStringLiteral("02013000"));
        EXPECT_EQ(campo("CEP_INICIAL"), QStringLiteral("80000000"));
        EXPECT_EQ(campo("CEP_FINAL"), QStringLiteral("01001000"));

        // Typed in its own edit: the carrier's exit (and its defaults) ran when the focus left it.
        ui::setActiveControl(&t, t.DBE_CEPFinal);
        poe("CEP_FINAL", "12345678");
        dialogs.expectMessage(QStringLiteral("CEP Inexistente. Por Favor, verifique!"), ui::Ok, ui::MsgType::Error);
        EXPECT_EQ(clica([&] { t.DBE_CEPFinalExit(t.DBE_CEPFinal); }), QString());
        dialogs.verify();
        // A refused postal code is emptied, unlike a refused CT-e order or weighing, which stays
        // in its field.
        EXPECT_EQ(campo("CEP_FINAL"), QString());

        ui::setActiveControl(&t, t.DBEProdPredominante);
        poe("CODIGO_PRODUTO_PREDOMINANTE", "NAO-HA");
        dialogs.expectMessage(QStringLiteral("Produto não encontrado. Por favor, verifique!"), ui::Ok, ui::MsgType::Error);
        // The handler is called with a null sender, so it has to work from the dataset and not
        // from the argument.
        EXPECT_EQ(clica([&] { t.DBEProdPredominanteExit(nullptr); }), QString());
        dialogs.verify();
        EXPECT_EQ(campo("CODIGO_PRODUTO_PREDOMINANTE"), QString());
        EXPECT_EQ(campo("DESCRICAO_PRODUTO_PREDOMINANTE"), QString());
        // After a refused product the NCM label goes back to a dash while the GTIN label becomes
        // empty; the two reset differently.
        EXPECT_EQ(t.LBL_NCM->text(), QStringLiteral("-"));
        EXPECT_EQ(t.LBL_GTIN->text(), QString());
    });
    dialogs.verify();
}

// A load list whose carrier makes manifests and whose predominant product is
// stored: on opening the transport page is the active one, on its first
// sub-page, with the product's NCM and GTIN; entering the page again goes
// back to that sub-page.
TEST_F(DetalheRomaneioTransporteTest, AStoredPredominantProductShowsItsCodesOnTheTransportPagesFirstSubPage)
{
    const double e = dados->novoId();
    insereLinha(session(), QStringLiteral("korva_ven.entidade"), {{"id_entidade", e}, {"ativa", 1}});
    const double mdfe = dados->transportadora({{"id_entidade", e}, {"mdfe_gerar", 1}, {"gera_mdfe_automatico", 1}});
    const double ncm = dados->novoId(), material = dados->novoId(), predominante = dados->novoId();
    insereLinha(session(), QStringLiteral("korva_fis.classificacao_fiscal"), {{"id_classificacao_fiscal", ncm}, {"codigo_ncm", "02023000"}});
    insereLinha(session(), QStringLiteral("korva_mat.material"),
                {{"codigo_material", material}, {"tipo_material", "M"}, {"codigo_barra", "7890000000028"}});
    // The product leads to both labels: id_classificacao_fiscal to the NCM 02023000 and
    // codigo_material to the bar code shown as GTIN.
    insereLinha(session(), QStringLiteral("korva_ven.produto"),
                {{"sequencial_produto", predominante}, {"codigo_produto", "BOI-7"}, {"descricao", "Dianteiro Bovino"},
                 {"id_classificacao_fiscal", ncm}, {"codigo_material", material}});
    struct Caso {
        const char* caso;
        double empresa;
        const char* modoEmbarque;
        bool transporteAtiva;
    };
    const Caso casos[] = {
        {"only the transport page", 709, "L", true},
        {"with the items page, which is made active after it", 710, "B", false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        // The second case needs a fresh screen. The timer is stopped and the global pointer
        // cleared before the screen is destroyed, so nothing can fire on it or reach it through
        // F_Faturamento afterwards.
        if (tela) {
            tela->Timer1->stop();
            F_Faturamento = nullptr;
            tela.reset();
        }
        CenarioFechamento c = monta(k.empresa, {}, {{"sequencial_transportadora", mdfe}, {"sq_produto_predominante", predominante}},
                                    {{"modo_embarque", k.modoEmbarque}});
        ScriptedDialogs dialogs;
        naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
            // A failing ASSERT returns from this lambda only, so verify still runs and the loop
            // goes on to the next case.
            ASSERT_TRUE(t.PageControl1->isTabVisible(t.PageControl1->indexOf(t.tbsTransporte)));
            EXPECT_EQ(t.PageControl1->currentWidget() == t.tbsTransporte, k.transporteAtiva);
            QStringList subPaginas;
            for (int i = 0; i < t.pgcTransporte->count(); ++i)
                subPaginas << t.pgcTransporte->tabText(i);
            EXPECT_EQ(subPaginas, (QStringList{QStringLiteral("Produto Predominante"), QStringLiteral("Vale Pedágio"),
                                               QStringLiteral("Pagamento Frete")}));
            EXPECT_TRUE(t.pgcTransporte->widget(0)->isAncestorOf(t.DBEProdPredominante));
            EXPECT_EQ(t.LBL_NCM->text(), QStringLiteral("02023000"));
            EXPECT_EQ(t.LBL_GTIN->text(), QStringLiteral("7890000000028"));
            // The re-entry steps need another page to start from, so they run only in the case
            // that opens on the items page.
            if (k.transporteAtiva)
                return;
            t.PageControl1->setCurrentWidget(t.tbsTransporte);
            EXPECT_EQ(t.pgcTransporte->currentIndex(), 0);
            // The last sub-page is selected and the tab left, so index 0 after coming back can
            // only result from entering the page.
            t.pgcTransporte->setCurrentIndex(2);
            t.PageControl1->setCurrentWidget(t.TabPedidoSemLeitor);
            // Closing the query by hand makes the final check meaningful: it can be active again
            // only if entering the transport page reopens it.
            t.Q_TipoCarga->close();
            t.PageControl1->setCurrentWidget(t.tbsTransporte);
            EXPECT_EQ(t.pgcTransporte->currentIndex(), 0);
            EXPECT_TRUE(t.Q_TipoCarga->active());
        });
        dialogs.verify();
    }
}

} // namespace
