/*
 * Drives the invoicing panel through its own buttons, boxes and grids over a test database, then
 * checks three things: the dialogs it raises, the state the screen is left in and the rows it
 * stores. A typical test inserts companies, load lists, orders and invoices first and opens the
 * screen after them, because the searches only show what is already stored. It then ticks rows in
 * a grid, queues the expected dialogs and presses a button. Queuing has to come before the click,
 * since the boxes appear while the click is being handled. The second fixture builds on the first
 * and adds helpers for actions that open further screens, whose modal callbacks inspect the open
 * window and give its result.
 */
#include "billing/Fixture.h"
#include "billing/faturamento/Aperta.h"

#include "billing/gera_nota_saida/U_DistribuicaoMarchant.h"
#include "billing/gera_nota_saida/U_Gera_Nota_Saida.h"

#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_Romaneio.h"
#include "billing/faturamento/U_Faturamento_Detalhe.h"
#include "edoc/U_eDoc.h"
#include "integrations/monitoramento/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/reduvizo/U_ReduvIZo.h"
#include "ui/Abort.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <QTableView>

#include <functional>
#include <map>
#include <set>

using namespace korva;
using test::Campos;
using test::operator+;

namespace {

using test::aperta;
using test::kTransporte;

class PainelAcoesTest : public test::FaturamentoFixture {
protected:
    // The ticked load lists of a dataset.
    static std::set<double> marcados(db::Query& q, const QString& marca)
    {
        // The rows are addressed by index, so the helper needs no particular current record. The
        // answer is a set of load list numbers, which lets a test compare selections without
        // knowing the order the search returned them in.
        std::set<double> s;
        for (int r = 0; r < q.recordCount(); ++r)
            if (q.fieldByName(marca).valueAt(r).toInt() == 1)
                s.insert(q.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).valueAt(r).toDouble());
        return s;
    }

    // A load list ticked in its grid as a user does.
    static void marca(QTableView* grade, db::Query& q, double romaneio)
    {
        // The row index is looked up at each call because a search can change the order of the
        // rows. Comparing doubles with == works here because load list numbers are whole numbers.
        for (int r = 0; r < q.recordCount(); ++r)
            if (q.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).valueAt(r).toDouble() == romaneio) {
                test::marcaLinha(grade, r);
                return;
            }
        // ADD_FAILURE does not stop the test, so the later checks still run and the message names
        // the load list that caused their failures.
        ADD_FAILURE() << "load list " << romaneio << " not listed";
    }

    // Reads the stored situation past the screen, so a test can tell a wrong label from a wrong
    // row. The tables below write "" for a day that has no row.
    QString situacaoDoDia(double empresa, const QDate& dia)
    {
        return scalar(QStringLiteral("SELECT situacao FROM korva_fis.controle_data_faturamento "
                                     "WHERE codigo_empresa = %1 AND data_faturamento = '%2'")
                          .arg(empresa)
                          .arg(dia.toString(Qt::ISODate)));
    }
};

TEST_F(PainelAcoesTest, TheDayOpensAndClosesFromItsButtonsAskingAboutUntransmittedContingencyInvoices)
{
    constexpr double kEmpresa = 41;
    const QDate dia(2026, 3, 11), outro(2026, 3, 12);
    // This setting is what makes the day's panel show, which the assertion after opening relies
    // on.
    dados->empresa(kEmpresa, QStringLiteral("FRIG"), {{"ativar_controle_dt_faturamento", 1}});
    const double romaneio = dados->romaneio(kEmpresa, hoje(), {{"situacao", "A"}});
    // Each call adds a new order to the same load list with one invoice of its own. Only the exit
    // date, the invoice's status and its form of emission vary, as these decide whether closing a
    // day raises the contingency question.
    const auto nota = [&](const QDate& saida, const QString& situacaoNf, int forma) {
        const double p = dados->pedido(kEmpresa, romaneio, {{"situacao", "A"}});
        dados->notaSaida(p, situacaoNf, forma, {{"data_saida", QDateTime(saida, QTime(0, 0))}});
    };
    // Two contingency invoices not transmitted on the day; on the other day
    // only ones that do not count: in processing, transmitted, of an earlier day.
    nota(dia, QStringLiteral("P"), 2);
    nota(dia, QStringLiteral("P"), 3);
    // Each of these two fails one half of the condition: the first has status P but form 1, the
    // second has form 2 but status A. The last step of the table therefore closes this day with a
    // single question.
    nota(outro, QStringLiteral("P"), 1);
    nota(outro, QStringLiteral("A"), 2);

    // The day's control is the session company's setting the show reads.
    empresaDaSessao(kEmpresa);
    abre(kEmpresa);
    test::mostra(*tela);
    ASSERT_TRUE(tela->pnl_DataFaturamento->isVisible());

    const QString abrir = QStringLiteral("Deseja Abrir o Faturamento do dia %1?");
    const QString fechar = QStringLiteral("Deseja Fechar o Faturamento do dia %1?");
    const QString contingencia =
        QStringLiteral("Encontramos notas em contingência que não foram transmitidas ainda. Deseja continuar?");
    using Botao = QPushButton* TF_Faturamento::*;
    // Pointers to members let the table name a button without holding a widget; the loop resolves
    // them against the open screen with ->*.
    const Botao bAbrir = &TF_Faturamento::btn_abrir, bFechar = &TF_Faturamento::btn_Fechar;
    // One step of a single running story, not an independent case: each step starts from the day's
    // row and the label that the steps before it left. Reordering or removing one changes what the
    // next should find.
    struct Passo {
        const char* caso;
        QDate data;
        Botao botao;
        // What another session makes of the day after the screen read it
        // (the screen's buttons follow what it read): empty for nothing,
        // a situation, or "-" for the day's row removed.
        const char* outraSessao;
        // Text and answer of each box, in the order in which they are expected. A refusal ends the
        // chain, so nothing follows an answer of No.
        std::vector<std::pair<QString, int>> dialogos;
        // The stored situation after the click, "" when the day should have no row.
        const char* situacao;
        // The label's text after the click, "" when the label should be hidden.
        const char* etiqueta;
    };
    // The questions show the date as 11/03/2026, while the SQL below uses the ISO form 2026-03-11,
    // so the two are formatted separately.
    const QString d = dia.toString(QStringLiteral("dd/MM/yyyy")), o = outro.toString(QStringLiteral("dd/MM/yyyy"));
    const QString aberta = QStringLiteral("Erro: A Data de Faturamento %1 já está aberta!");
    const QString naoAberta = QStringLiteral("Erro: A Data de Faturamento %1 não está aberta!");
    // Traced for the first day: No leaves no row, Yes stores A, a refused close or a No to the
    // contingency question keeps A, and two Yes answers store F. The screen then offers opening
    // while the row is turned back to A behind it, which is how the "already open" error is
    // reached. The opposite trick, F behind an open day, reaches "not open".
    const Passo passos[] = {
        {"open, answered No", dia, bAbrir, "", {{abrir.arg(d), ui::No}}, "", ""},
        {"open", dia, bAbrir, "", {{abrir.arg(d), ui::Yes}}, "A", "ABERTO"},
        {"close, answered No", dia, bFechar, "", {{fechar.arg(d), ui::No}}, "A", "ABERTO"},
        {"close, stopped at the contingency question",
         dia,
         bFechar,
         "",
         {{fechar.arg(d), ui::Yes}, {contingencia, ui::No}},
         "A",
         "ABERTO"},
        {"close past the contingency question",
         dia,
         bFechar,
         "",
         {{fechar.arg(d), ui::Yes}, {contingencia, ui::Yes}},
         "F",
         "FECHADO"},
        {"open an open day", dia, bAbrir, "A", {{abrir.arg(d), ui::Yes}, {aberta.arg(d), ui::Ok}}, "A", "ABERTO"},
        {"close a closed day",
         dia,
         bFechar,
         "F",
         {{fechar.arg(d), ui::Yes}, {contingencia, ui::Yes}, {naoAberta.arg(d), ui::Ok}},
         "F",
         "FECHADO"},
        {"reopen a closed day", dia, bAbrir, "", {{abrir.arg(d), ui::Yes}}, "A", "ABERTO"},
        {"open the other day", outro, bAbrir, "", {{abrir.arg(o), ui::Yes}}, "A", "ABERTO"},
        {"close a day never opened", outro, bFechar, "-", {{fechar.arg(o), ui::Yes}, {naoAberta.arg(o), ui::Ok}}, "", ""},
        {"open the other day again", outro, bAbrir, "", {{abrir.arg(o), ui::Yes}}, "A", "ABERTO"},
        {"close the other day: nothing there asks", outro, bFechar, "", {{fechar.arg(o), ui::Yes}}, "F", "FECHADO"},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.caso);
        // The user picks the day: the screen reads its situation.
        tela->AdrockDateTimeEdit3_new->setDate(p.data);
        // The change by the other session has to come after the date is set, since the point is a
        // screen whose knowledge of the day is out of date when the button is pressed.
        const QString onde = QStringLiteral(" WHERE codigo_empresa = %1 AND data_faturamento = '%2'")
                                 .arg(kEmpresa)
                                 .arg(p.data.toString(Qt::ISODate));
        // An empty text has '\0' as its first character, so it takes neither branch and the row
        // stays as the previous step left it.
        if (*p.outraSessao == '-')
            exec(QStringLiteral("DELETE FROM korva_fis.controle_data_faturamento") + onde);
        else if (*p.outraSessao)
            exec(QStringLiteral("UPDATE korva_fis.controle_data_faturamento SET situacao = '%1'")
                     .arg(QLatin1String(p.outraSessao)) +
                 onde);
        // A new script for each step keeps the boxes of one step from being matched against those
        // of another.
        test::ScriptedDialogs dialogs;
        for (const auto& [texto, resposta] : p.dialogos)
            dialogs.expectMessage(texto, resposta);
        aperta(tela.get()->*p.botao);
        dialogs.verify();
        // Checked for the refusals too: after an error or a No the row must still hold what it
        // held before the click.
        EXPECT_EQ(situacaoDoDia(kEmpresa, p.data), QString::fromLatin1(p.situacao));
        // The label follows the database at once.
        EXPECT_EQ(!tela->pnl_EtiquetaSituacaoFat->isHidden(), *p.etiqueta != '\0');
        // The text is compared only when a label is due; a hidden label may keep any old text.
        if (*p.etiqueta) {
            EXPECT_EQ(tela->pnl_EtiquetaSituacaoFat->text(), QString::fromLatin1(p.etiqueta));
        }
    }
    // The other company's day is untouched by any of it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_fis.controle_data_faturamento "
                                    "WHERE codigo_empresa <> 41")),
              QStringLiteral("0"));
}

// The day's label follows the company picked in the box: every company's
// invoicing date is the same day, so the date box alone never re-reads it.
TEST_F(PainelAcoesTest, TheDaysLabelFollowsTheCompanyPickedInTheBox)
{
    const QDate dia(2026, 3, 11);
    dados->empresa(61, QStringLiteral("FRIG"), {{"ativar_controle_dt_faturamento", 1}});
    // Only the session's company has the day control switched on. Companies 62 and 63 are there to
    // show that the label goes by the stored day of the company picked in the box.
    dados->empresa(62, QStringLiteral("FRIG"));
    // This company gets no row for the day, which is the case where the label has to disappear.
    dados->empresa(63, QStringLiteral("FRIG"));
    dados->controleData(61, dia, QStringLiteral("A"));
    dados->controleData(62, dia, QStringLiteral("F"));
    empresaDaSessao(61);
    abre(61);
    test::mostra(*tela);
    ASSERT_TRUE(tela->pnl_DataFaturamento->isVisible());
    struct Caso {
        double empresa;
        const char* etiqueta;
    };
    // Ending on 61 again checks that a label hidden for 63 comes back, as well as that it goes
    // away.
    const Caso casos[] = {{61, "ABERTO"}, {62, "FECHADO"}, {63, ""}, {61, "ABERTO"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.empresa);
        ASSERT_TRUE(tela->Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), c.empresa));
        // Record numbers start at 1 and box entries at 0, so the first record is entry 0. This
        // takes the box to list the companies in the order of the dataset.
        test::escolheNaCaixa(tela->combo_empresas, tela->Q_Empresa->recNo() - 1);
        // The date stays the same through all the picks, so a label that changes can only have
        // been read again because of the company.
        EXPECT_EQ(tela->AdrockDateTimeEdit3_new->date(), dia);
        // isHidden tells whether the label itself was hidden, whatever the state of the widgets
        // around it; isVisible would also depend on its parents.
        EXPECT_EQ(!tela->pnl_EtiquetaSituacaoFat->isHidden(), *c.etiqueta != '\0');
        if (*c.etiqueta) {
            EXPECT_EQ(tela->pnl_EtiquetaSituacaoFat->text(), QString::fromLatin1(c.etiqueta));
        }
        // Opening is barred only while the day is open. A closed day and a day without a row both
        // leave the button enabled, since both can be opened.
        EXPECT_EQ(tela->btn_abrir->isEnabled(), QLatin1String(c.etiqueta) != QLatin1String("ABERTO"));
    }
}

TEST_F(PainelAcoesTest, TheSelectionButtonsTickUntickAndInvertThePanel)
{
    constexpr double kEmpresa = 42;
    dados->empresa(kEmpresa, QStringLiteral("FRIG"));
    // A set keeps the numbers in ascending order, so its first element is the lowest load list
    // number, not necessarily the first row of the grid.
    std::set<double> todos;
    for (int i = 0; i < 3; ++i)
        todos.insert(dados->romaneio(kEmpresa, hoje(), {{"situacao", "A"}}));
    for (double r : todos)
        dados->pedidoContado(kEmpresa, r);
    abre(kEmpresa);
    test::mostra(*tela);
    test::marcaCaixa(tela->cbAptosFaturar); // searches
    // The selection checks below assume exactly these three rows, so the test stops here if the
    // search returned something else.
    ASSERT_EQ(tela->Q_Romaneio->recordCount(), 3);
    const QString selecao = QStringLiteral("SELECAO_EDOC");
    const double primeiro = *todos.begin();

    // Starting from one ticked row gives the inversion something to do in both directions: one
    // tick is removed and two are added.
    marca(tela->cxGrid1, *tela->Q_Romaneio, primeiro);
    aperta(tela->b_InverterSelecao);
    std::set<double> outros = todos;
    outros.erase(primeiro);
    EXPECT_EQ(marcados(*tela->Q_Romaneio, selecao), outros);
    // The screen's own count is checked beside the dataset's marks: three rows less the one that
    // was unticked makes 2.
    EXPECT_EQ(tela->ContaRomaneiosSelecionados(), 2);

    aperta(tela->b_SelecionarTodos);
    EXPECT_EQ(marcados(*tela->Q_Romaneio, selecao), todos);
    // Inverting a full selection is the boundary case and has to leave nothing ticked.
    aperta(tela->b_InverterSelecao);
    EXPECT_TRUE(marcados(*tela->Q_Romaneio, selecao).empty());

    // A row is ticked again first, because unticking a panel that is already empty would prove
    // nothing.
    marca(tela->cxGrid1, *tela->Q_Romaneio, primeiro);
    aperta(tela->b_DesmarcarTodos);
    EXPECT_TRUE(marcados(*tela->Q_Romaneio, selecao).empty());
    // Unticking changes the marks only; the three rows found by the search stay listed.
    EXPECT_EQ(tela->Q_Romaneio->recordCount(), 3);
}

TEST_F(PainelAcoesTest, EachRowTakesTheColourOfItsTypesFilterBox)
{
    constexpr double kEmpresa = 44;
    dados->empresa(kEmpresa, QStringLiteral("FRIG"));
    // Without the transport fields the load list is listed as type P; the two that follow have
    // them and are listed as type A. That gives three rows of two types.
    dados->pedidoContado(kEmpresa, dados->romaneio(kEmpresa, hoje(), {{"situacao", "A"}}));
    dados->pedidoContado(kEmpresa, dados->romaneio(kEmpresa, hoje(), Campos{{"situacao", "A"}} + kTransporte));
    dados->pedidoContado(kEmpresa, dados->romaneio(kEmpresa, hoje(), Campos{{"situacao", "A"}} + kTransporte));
    abre(kEmpresa);
    // Colours chosen for this test, so a row can match only if the grid reads the box's palette
    // instead of a colour of its own. The key is the type code found in TIPO_ROMANEIO.
    const std::map<QString, std::pair<QCheckBox*, QColor>> caixas = {
        {QStringLiteral("P"), {tela->cbPendentes, QColor(200, 0, 0)}},
        {QStringLiteral("A"), {tela->cbAptosFaturar, QColor(0, 0, 200)}},
        {QStringLiteral("F"), {tela->cbFaturados, QColor(0, 150, 0)}},
        {QStringLiteral("I"), {tela->cbAutorizados, QColor(120, 60, 0)}},
    };
    for (const auto& [tipo, caixa] : caixas) {
        // palette() gives a constant reference, so the palette is copied, changed in its text
        // colour alone and set back whole.
        QPalette p = caixa.first->palette();
        p.setColor(QPalette::WindowText, caixa.second);
        caixa.first->setPalette(p);
    }
    test::mostra(*tela);
    test::marcaCaixa(tela->cbAptosFaturar); // searches
    db::Query& q = *tela->Q_Romaneio;
    ASSERT_EQ(q.recordCount(), 3);
    std::set<QString> vistos;
    // The colours are asked of the model by role, so the check needs no painting or pixel reading.
    const QAbstractItemModel& m = *tela->cxGrid1->model();
    for (int r = 0; r < q.recordCount(); ++r) {
        // Row r is judged while another row is current. For r = 0 the current index is 1, for r =
        // 1 and r = 2 it is 0, so the two never coincide.
        const int atual = r == 0 ? 1 : 0; // the current row is painted apart
        // setRecNo counts from 1 while the model's rows count from 0, hence the added 1.
        q.setRecNo(atual + 1);
        const QString tipo = q.fieldByName(QStringLiteral("TIPO_ROMANEIO")).valueAt(r).toString();
        SCOPED_TRACE(tipo.toStdString());
        vistos.insert(tipo);
        // Stops the test with a clear failure on an unknown type; at() on the next line would
        // throw instead.
        ASSERT_TRUE(caixas.count(tipo));
        EXPECT_EQ(m.data(m.index(r, 1), Qt::ForegroundRole).value<QColor>(), caixas.at(tipo).second);
        // The current row is white on dark blue whatever its type, so it must not show its box's
        // colour. It is checked again for each r, with rows 1 and 0 in turn as the current one.
        EXPECT_EQ(m.data(m.index(atual, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
        EXPECT_EQ(m.data(m.index(atual, 1), Qt::BackgroundRole).value<QColor>(), QColor(10, 36, 106));
    }
    // Three rows but two distinct types. Without this count the loop would also pass if the search
    // had returned rows of one type only.
    EXPECT_EQ(vistos.size(), 2u) << "a pending and an apt row";
}

TEST_F(PainelAcoesTest, TheObservationBoxShowsOnlyForALoadListWithObservations)
{
    constexpr double kEmpresa = 45;
    dados->empresa(kEmpresa, QStringLiteral("FRIG"));
    const double com = dados->romaneio(kEmpresa, hoje(), {{"situacao", "A"}});
    const double sem = dados->romaneio(kEmpresa, hoje(), {{"situacao", "A"}});
    // The observation is stored on the order, not on the load list, so the screen has to find it
    // through the orders of the focused load list.
    dados->pedidoContado(kEmpresa, com, {{"observacao_nota", "Entregar pela manhã"}});
    dados->pedidoContado(kEmpresa, sem);
    abre(kEmpresa);
    // Found by its object name, so the test depends on that name being kept. The assertion after
    // it guards the pointer before it is used.
    auto* caixa = tela->findChild<QGroupBox*>(QStringLiteral("gbObservacaoFaturamento"));
    ASSERT_NE(caixa, nullptr);
    EXPECT_EQ(caixa->title(), QStringLiteral("Observações p/ faturamento"));
    test::mostra(*tela);
    test::marcaCaixa(tela->cbAptosFaturar); // searches
    ASSERT_EQ(tela->Q_Romaneio->recordCount(), 2);
    // Going from with to without and back checks that the box is both hidden and shown again as
    // the focus moves.
    for (double r : {com, sem, com}) {
        SCOPED_TRACE(r == com ? "with" : "without");
        ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), r));
        EXPECT_EQ(caixa->isHidden(), r == sem);
        // The query behind the box has to follow the focus as well: one row for the order with an
        // observation, none for the other.
        EXPECT_EQ(tela->Q_ObservacaoFaturamento->recordCount(), r == com ? 1 : 0);
    }
}

TEST_F(PainelAcoesTest, GeneratingAManifestTakesOneLoadListWithoutOneAndACarrierItCanIssueFor)
{
    constexpr double kEmpresa = 43;
    const QString cnpj = QStringLiteral("11222333000181");
    dados->empresa(kEmpresa, QStringLiteral("FRIG"), {}, {{"cgc", cnpj}});
    // One carrier issues its own transport documents. The next one does not, so a manifest for it
    // goes out in the company's name, and its CNPJ differs from the company's on purpose.
    const double comCte = dados->transportadora({{"gerar_conhecimento_transporte", 1}});
    const double daEmpresa = dados->transportadora({{"gerar_conhecimento_transporte", 0}, {"cnpj", "99888777000100"}});
    // Makes a load list whose order is invoiced and whose invoice is authorised, so that the
    // carrier is the only thing that differs between the load lists compared below.
    const auto autorizado = [&](double transportadora) {
        const double r = dados->romaneio(kEmpresa, hoje(),
                                         Campos{{"situacao", "A"}, {"sequencial_transportadora", transportadora}} +
                                             kTransporte);
        dados->notaSaida(dados->pedidoContado(kEmpresa, r, {{"situacao", "F"}}), "A", 1, {{"situacao", "I"}});
        return r;
    };
    // rCte and rCom share the carrier that can issue, so the refusal for rCom can come only from
    // the manifest inserted next.
    const double rCte = autorizado(comCte), rEmpresa = autorizado(daEmpresa), rCom = autorizado(comCte);
    test::insereLinha(session(), QStringLiteral("korva_fis.mdfe"),
                      {{"id_mdfe", dados->novoId()}, {"sequencial_romaneio", rCom}, {"codigo_empresa", kEmpresa},
                       {"situacao_mdfe", "A"}, {"numero_mdfe", 5}, {"forma_emissao", 1}});
    abre(kEmpresa);
    test::mostra(*tela);
    test::abreAba(tela->pgcPrincipal, tela->tbsMDFe); // searches
    for (QCheckBox* c : {tela->cbMDFeAbertos, tela->cbMDFeEmitidos})
        test::marcaCaixa(c); // searches
    // One row already has a manifest and two have none, so all three must be listed before any of
    // them can be ticked.
    ASSERT_EQ(tela->Q_MDFe->recordCount(), 3);

    // Counts in the database, so a message of success without a stored manifest, or a refusal that
    // stored one all the same, is caught.
    const auto manifestos = [&](double r) {
        return scalar(QStringLiteral("SELECT count(*) FROM korva_fis.mdfe WHERE sequencial_romaneio = %1").arg(r))
            .toInt();
    };
    // %1 stands twice in the text and a single arg fills both places: carrier 12 reads "12 -
    // Transportes 12".
    const QString recusaTransportadora =
        QStringLiteral("Não é possível gerar o MDFe porque a transportadora \"%1 - Transportes %1\" está configurada "
                       "para gerar o MDFe em nome da Empresa do Romaneio e não foi encontrada uma transportadora com "
                       "o mesmo CNPJ cadastrado.")
            .arg(daEmpresa);
    struct Caso {
        const char* caso;
        std::vector<double> marcados;
        QString mensagem;
        int manifestosCte; // of rCte after the click
    };
    // The order matters at the end: the fifth case creates the manifest of rCte, and the sixth
    // needs it to exist to be refused. The expected count for rCte therefore goes from 0 to 1 and
    // stays there.
    const Caso casos[] = {
        {"none ticked", {}, QStringLiteral("Não foi selecionado um Romaneio para gerar o MDFe."), 0},
        {"two ticked", {rCte, rEmpresa}, QStringLiteral("É permitido selecionar apenas 1 romaneio para gerar o MDFe."),
         0},
        {"already has one", {rCom}, QStringLiteral("Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\"."),
         0},
        {"in the company's name, no carrier with its CNPJ", {rEmpresa}, recusaTransportadora, 0},
        {"carrier issuing its own CT-e", {rCte}, QStringLiteral("Operação concluída."), 1},
        {"the one just made", {rCte}, QStringLiteral("Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\"."),
         1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Clears the ticks left by the case before, otherwise "one ticked" could turn into two.
        aperta(tela->SpeedButton10);
        for (double r : c.marcados)
            marca(tela->grdMDFe, *tela->Q_MDFe, r);
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(c.mensagem);
        aperta(tela->btnGerarMDFe);
        dialogs.verify();
        // All three load lists are counted after each click, so a manifest made for a row that was
        // not ticked shows up as well.
        EXPECT_EQ(manifestos(rCte), c.manifestosCte);
        EXPECT_EQ(manifestos(rEmpresa), 0);
        EXPECT_EQ(manifestos(rCom), 1);
    }
    // The tab was searched again: the new manifest shows on its row.
    ASSERT_TRUE(tela->Q_MDFe->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), rCte));
    // The row had no manifest when the tab was opened, so an identifier here shows that the list
    // was read again after generating.
    EXPECT_FALSE(tela->Q_MDFe->fieldByName(QStringLiteral("ID_MDFE")).isNull());
    EXPECT_EQ(tela->Q_MDFe->fieldByName(QStringLiteral("SITUACAO_DESCRICAO")).asString(), QStringLiteral("Aberto"));

    // A carrier whose CNPJ column only matches the company's cgc is not it;
    // one registered with the company's cgc lets the other go.
    struct Registro {
        const char* caso;
        Campos transportadora;
        QString mensagem;
        int manifestos;
    };
    // The carriers added here stay in the database, so the refused one has to come first. With the
    // matching cgc already registered, the refusal could no longer be seen.
    const Registro registros[] = {
        {"the company's number in the carrier's CNPJ only", {{"cnpj", cnpj}, {"cgc", "99888777000100"}},
         recusaTransportadora, 0},
        {"a carrier with the company's cgc", {{"cgc", cnpj}, {"cnpj", "55444333000100"}},
         QStringLiteral("Operação concluída."), 1},
    };
    for (const Registro& r : registros) {
        SCOPED_TRACE(r.caso);
        // Registered while the screen is open, so the check has to look carriers up at the click.
        dados->transportadora(r.transportadora);
        aperta(tela->SpeedButton10);
        // The load list still belongs to the carrier refused before; only the set of registered
        // carriers has changed. The refusal text is the same for that reason.
        marca(tela->grdMDFe, *tela->Q_MDFe, rEmpresa);
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(r.mensagem);
        aperta(tela->btnGerarMDFe);
        dialogs.verify();
        EXPECT_EQ(manifestos(rEmpresa), r.manifestos);
    }
}

TEST_F(PainelAcoesTest, TheFourStateBoxesHaveColoursOfTheirOwnSoAptAndPendingRowsDiffer)
{
    constexpr double kEmpresa = 58;
    dados->empresa(kEmpresa, QStringLiteral("FRIG"));
    // The two load lists differ only in the transport fields, which is what separates a pending
    // row from an apt one.
    const double pendente = dados->romaneio(kEmpresa, hoje(), {{"situacao", "A"}});
    const double apto = dados->romaneio(kEmpresa, hoje(), Campos{{"situacao", "A"}} + kTransporte);
    dados->pedidoContado(kEmpresa, pendente);
    dados->pedidoContado(kEmpresa, apto);
    abre(kEmpresa);
    // Colours are kept as QRgb because it is a plain number that a set can order; QColor has no
    // ordering.
    std::set<QRgb> cores;
    for (QCheckBox* c : {tela->cbPendentes, tela->cbAptosFaturar, tela->cbFaturados, tela->cbAutorizados}) {
        SCOPED_TRACE(c->objectName().toStdString());
        const QColor cor = c->palette().color(QPalette::WindowText);
        // White is also the text colour of the current row, so a box using it would make its rows
        // look like the focused one.
        EXPECT_NE(cor, QColor(Qt::black));
        EXPECT_NE(cor, QColor(Qt::white));
        cores.insert(cor.rgb());
    }
    // Duplicates collapse in the set, so a size of 4 means that no two boxes share a colour.
    EXPECT_EQ(cores.size(), 4u);

    test::mostra(*tela);
    test::marcaCaixa(tela->cbAptosFaturar); // searches
    db::Query& q = *tela->Q_Romaneio;
    ASSERT_EQ(q.recordCount(), 2);
    const QAbstractItemModel& m = *tela->cxGrid1->model();
    std::map<QString, QColor> porTipo;
    for (int r = 0; r < q.recordCount(); ++r) {
        // With two rows, the other one is made current: record 2 while row 0 is read, record 1
        // while row 1 is read. Otherwise the current row's own colours would be stored as those of
        // its type.
        q.setRecNo(r == 0 ? 2 : 1); // the current row is painted apart
        porTipo[q.fieldByName(QStringLiteral("TIPO_ROMANEIO")).valueAt(r).toString()] =
            m.data(m.index(r, 1), Qt::ForegroundRole).value<QColor>();
    }
    // Has to come before the lookups below, because operator[] would add a default colour for a
    // missing type.
    ASSERT_EQ(porTipo.size(), 2u);
    // Compared with the palettes as the screen set them, so the colours may be changed without
    // touching this test.
    EXPECT_EQ(porTipo[QStringLiteral("P")], tela->cbPendentes->palette().color(QPalette::WindowText));
    EXPECT_EQ(porTipo[QStringLiteral("A")], tela->cbAptosFaturar->palette().color(QPalette::WindowText));
    EXPECT_NE(porTipo[QStringLiteral("P")], porTipo[QStringLiteral("A")]);
}

// The actions whose screens come later: each runs its own checks, then only
// the opening says, in an information box, that the function is not available yet.
class AcoesPosterioresTest : public PainelAcoesTest {
protected:
    // The handler set by clica stays installed after that call and refers to the call's own text,
    // so it is removed before the rest of the fixture is taken down.
    void TearDown() override
    {
        ui::setExceptionHandler(nullptr);
        PainelAcoesTest::TearDown();
    }

    // Runs an action as its button does; answers the error text, if any.
    QString clica(const std::function<void()>& acao)
    {
        // Stays null unless the handler runs. A null QString equals the QString() that the tests
        // expect, so one comparison both asserts "no error" and prints the error's text when there
        // is one.
        QString erro;
        ui::setExceptionHandler([&](std::exception_ptr e) { erro = ui::exceptionText(e); });
        ui::guard(acao);
        return erro;
    }

    // The stand-in's box of a function named by its button's caption.
    static QString naoDisponivel(const char* funcao)
    {
        return QStringLiteral("A função \"%1\" ainda não está disponível nesta versão.").arg(QString::fromUtf8(funcao));
    }

    // Leaves exactly these load lists ticked, whatever was ticked before; an empty list means
    // nothing ticked. It promises nothing about the current row, so a test that depends on the
    // focus locates its row afterwards.
    void marcaSo(const std::vector<double>& romaneios)
    {
        aperta(tela->b_DesmarcarTodos);
        for (double r : romaneios)
            marca(tela->cxGrid1, *tela->Q_Romaneio, r);
    }

    // Joins the numbers held under a key in numeric order, so 12 and 7 give "7,12". With no rows
    // string_agg yields null, which the tests compare as an empty text.
    QString chaves(int chave)
    {
        return scalar(QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM korva.clausula_in "
                                     "WHERE chave = %1")
                          .arg(chave));
    }

    // A load list authorised (I) or invoiced and not yet authorised (F).
    double faturado(double empresa, const QString& tipo, const Campos& campos = {})
    {
        // The caller's fields are added last, on top of the open state and the transport fields
        // that both kinds need.
        const double r = dados->romaneio(empresa, hoje(), Campos{{"situacao", "A"}} + kTransporte + campos);
        const double p = dados->pedidoContado(empresa, r, {{"situacao", "F"}});
        if (tipo == QLatin1String("I"))
            dados->notaSaida(p, QStringLiteral("A"), 1, {{"situacao", "I"}});
        else
            dados->notaSaida(p, QStringLiteral("D"), 1);
        return r;
    }

    // Lists every state, because the tests that use this tick apt, invoiced and authorised load
    // lists side by side.
    void abreTudo(double empresa)
    {
        abre(empresa);
        test::listaTodosOsEstados(*tela);
    }
};

TEST_F(AcoesPosterioresTest, EachActionChecksItsSelectionThenOpensItsScreen)
{
    constexpr double kEmpresa = 46;
    // Multi CT-e and trip monitoring on, so their buttons show.
    dados->empresa(kEmpresa, QStringLiteral("FRIG"),
                   {{"fechamento_frete_faturamento", 1}, {"ativar_integracao_multi_cte", 1},
                    {"utiliza_monitoramento_viagem", 1}, {"layout_integracao", "P"}});
    // Freight modality 0 together with the freight closing setting above makes the closing button
    // open its screen for the freight, which the modal check below expects.
    const double apto = dados->romaneio(kEmpresa, hoje(), Campos{{"situacao", "A"}, {"codigo_modalidade_frete", 0}} +
                                                              kTransporte);
    dados->pedidoContado(kEmpresa, apto);
    // A second authorised load list is made next, as the "two ticked" cases need a pair where the
    // number alone is at fault, or where both rows are acceptable.
    const double fat = faturado(kEmpresa, QStringLiteral("F")), aut = faturado(kEmpresa, QStringLiteral("I"));
    const double aut2 = faturado(kEmpresa, QStringLiteral("I"));
    // Closed by a slaughter transfer order.
    const double transferido = dados->romaneio(kEmpresa, hoje(), Campos{{"situacao", "A"}} + kTransporte);
    dados->pedidoContado(kEmpresa, transferido);
    test::insereLinha(session(), QStringLiteral("korva_pcp.ordem_transferencia"),
                      {{"id_ordem_transferencia", dados->novoId()}, {"transf_romaneio", transferido}});
    // Shipped by reader, an item not concluded.
    const double leitor = dados->romaneio(kEmpresa, hoje(), Campos{{"situacao", "A"}, {"local_expedicao", "L"}} +
                                                                kTransporte);
    // Changes the items of the order just made, so that reader loading is still unfinished when
    // the closing is asked for.
    exec(QStringLiteral("UPDATE korva_ven.item_pedido SET expedido = 0, modo_embarque = 'L' WHERE sequencial_pedido = %1")
             .arg(dados->pedidoContado(kEmpresa, leitor)));
    // Pending and to be distributed: with it focused the distribution shows.
    const double distribui = dados->romaneio(kEmpresa, hoje(), {{"situacao", "A"}, {"distribuir", "C"}});
    dados->pedidoContado(kEmpresa, distribui);
    configura(QStringLiteral("R"));
    abreTudo(kEmpresa);

    using Botao = ui::SpeedButton* TF_Faturamento::*;
    // The freight button shows on no load list: its handler has no control to press.
    const auto pressiona = [&](Botao b) {
        // The handler is called directly with its own button as the sender, since a press needs a
        // button that shows. All the others go through a real press.
        if (b == &TF_Faturamento::b_frete)
            tela->b_freteClick(tela->b_frete);
        else
            aperta(tela.get()->*b);
    };
    const QString autorizado = QStringLiteral("Para continuar todas as NFes devem estar na situação \"Autorizado\".");
    struct Caso {
        const char* caso;
        Botao botao;
        std::vector<double> marcados;
        QString mensagem;    // the warning shown, if any
        const char* funcao;  // the caption the not-available box names, when the later screen is reached
        bool paraTimer;      // the timer is off afterwards
    };
    // For each button the refusals come before the accepted case. A refusal leaves the timer
    // running. Closing, freight and orders stop it once they go ahead, while Multi CT-e and
    // monitoring leave it on. The spaces before a full stop or at the end of a message are part of
    // the expected text.
    const Caso casos[] = {
        {"closing, none", &TF_Faturamento::b_fechamento, {},
         QStringLiteral("Não foi selecionado um romaneio para realizar o Fechamento."), nullptr, false},
        {"closing, two", &TF_Faturamento::b_fechamento, {apto, fat},
         QStringLiteral("É permitido selecionar apenas 1 romaneio para realizar o Fechamento ."), nullptr, false},
        {"closing, by a transfer order", &TF_Faturamento::b_fechamento, {transferido},
         QStringLiteral("Operação Não Permitida, Romaneio Fechado Automaticamente através do processo Ordem de "
                        "Transferência Abate"),
         nullptr, false},
        {"closing, reader items open", &TF_Faturamento::b_fechamento, {leitor},
         QStringLiteral("Existem itens com leitor que ainda não foram encerrados na expedição. Por favor, verifique! "),
         nullptr, false},
        {"closing", &TF_Faturamento::b_fechamento, {apto}, {}, nullptr, true},
        {"freight", &TF_Faturamento::b_frete, {}, {}, nullptr, true},
        {"orders, none", &TF_Faturamento::b_Pedidos, {},
         QStringLiteral("Não foi selecionado um romaneio para exibir os pedidos."), nullptr, false},
        {"orders, two", &TF_Faturamento::b_Pedidos, {apto, aut},
         QStringLiteral("É permitido selecionar apenas 1 romaneio para exibir os pedidos ."), nullptr, false},
        {"orders", &TF_Faturamento::b_Pedidos, {apto}, {}, nullptr, true},
        {"Multi CT-e, none", &TF_Faturamento::b_ReduvIZo, {},
         QStringLiteral("Não foi selecionado um romaneio para realizar a integração Multi CTe."), nullptr, false},
        {"Multi CT-e, two", &TF_Faturamento::b_ReduvIZo, {aut, aut2},
         QStringLiteral("É permitido selecionar apenas 1 romaneio para realizar a integração Multi CTe."), nullptr,
         false},
        {"Multi CT-e, invoiced only", &TF_Faturamento::b_ReduvIZo, {fat}, autorizado, nullptr, false},
        {"Multi CT-e", &TF_Faturamento::b_ReduvIZo, {aut}, {}, nullptr, false},
        {"monitoring, none", &TF_Faturamento::b_Monitoramento, {},
         QStringLiteral("Não foi selecionado um romaneio para realizar o monitoramento."), nullptr, false},
        {"monitoring, one invoiced only", &TF_Faturamento::b_Monitoramento, {aut, fat}, autorizado, nullptr,
         false},
        {"monitoring, two authorised", &TF_Faturamento::b_Monitoramento, {aut, aut2}, {}, nullptr, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        marcaSo(c.marcados);
        // The focus is put on a row that is often not the ticked one. That separates the actions
        // that work on the tick, such as closing apt, from those that work on the focused row,
        // such as freight.
        ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), aut));
        // These three are set to the opposite of what an accepted action should leave, so a change
        // made by the handler can be told from a value that was there before.
        tela->frete = false;
        tela->grava_romaneio = true;
        tela->Timer1->start();
        test::ScriptedDialogs dialogs;
        if (!c.mensagem.isEmpty())
            dialogs.expectMessage(c.mensagem);
        // An accepted closing needs checks both while its screen is open and after it returns, so
        // the condition is worked out once.
        const bool abreFechamento = c.botao == &TF_Faturamento::b_fechamento && c.mensagem.isEmpty();
        if (abreFechamento)
            // Modality 0 under freight closing: the closing screen is opened for the freight.
            dialogs.expectModal([&](QWidget* w) {
                EXPECT_EQ(w, F_Faturamento_Detalhe_Romaneio);
                // The focus was on aut before the click, so finding apt here shows that the
                // closing moved the panel to the ticked load list.
                EXPECT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat(), apto);
                // The load list must already be in edit when the closing screen appears; the
                // checks after the click expect it to be back in browse after the Cancel.
                EXPECT_EQ(tela->Q_Romaneio->state(), db::DatasetState::Edit);
                EXPECT_TRUE(tela->frete);
                EXPECT_FALSE(tela->grava_romaneio);
                return int(ui::Cancel);
            });
        if (c.botao == &TF_Faturamento::b_Pedidos && c.mensagem.isEmpty())
            // The orders of the ticked load list.
            dialogs.expectModal([&](QWidget* w) {
                EXPECT_EQ(w, F_Faturamento_Detalhe);
                // The parameter is compared with the ticked load list, as the focused one is aut
                // and would show a query bound to the wrong row.
                EXPECT_EQ(F_Faturamento_Detalhe->Q_Pedido->paramByName(QStringLiteral("sequencial_romaneio")).asFloat(),
                          apto);
                return int(ui::Ok);
            });
        if (c.botao == &TF_Faturamento::b_frete)
            // The focused load list, opened for its freight.
            dialogs.expectModal([&](QWidget* w) {
                EXPECT_EQ(w, F_Faturamento_Detalhe_Romaneio);
                // Nothing is ticked in this case, so the freight can only have taken the load list
                // from the focus.
                EXPECT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat(), aut);
                EXPECT_TRUE(tela->frete);
                EXPECT_FALSE(tela->grava_romaneio);
                return int(ui::Cancel);
            });
        if (c.botao == &TF_Faturamento::b_Monitoramento && c.mensagem.isEmpty())
            // The trip-monitoring screen, for the load list under the cursor.
            dialogs.expectModal([&](QWidget* w) {
                auto* m = qobject_cast<TF_IntegracaoMonitoramentoViagens*>(w);
                // ASSERT cannot be used in a callback that returns a value, so the null check is
                // an EXPECT followed by an if that protects the lines using the pointer.
                EXPECT_NE(m, nullptr);
                if (m) {
                    EXPECT_EQ(m->windowTitle(), QStringLiteral("Integração Monitoramento de Viagens"));
                    EXPECT_EQ(m->vCodigoEmpresa, int(kEmpresa));
                    // In the accepted case both aut and aut2 are ticked, yet the screen receives
                    // one load list: the one under the cursor.
                    EXPECT_EQ(m->vSequencialRomaneio, aut);
                    EXPECT_TRUE(m->btn_Resolve->isVisible());
                }
                return int(ui::Cancel);
            });
        if (c.botao == &TF_Faturamento::b_ReduvIZo && c.mensagem.isEmpty())
            // The Multi CT-e screen of the ticked load list.
            dialogs.expectModal([&](QWidget* w) {
                auto* m = qobject_cast<TF_ReduvIZo*>(w);
                EXPECT_NE(m, nullptr);
                if (m) {
                    EXPECT_EQ(m->windowTitle(), QStringLiteral("Multi CTe"));
                    EXPECT_EQ(m->SequencialRomaneio(), aut);
                }
                return int(ui::Cancel);
            });
        if (c.funcao)
            dialogs.expectMessage(naoDisponivel(c.funcao), ui::Ok, ui::MsgType::Information);
        // The press runs inside clica so that an error raised by the handler is reported as text
        // under this case's name.
        EXPECT_EQ(clica([&] { pressiona(c.botao); }), QString());
        dialogs.verify();
        // Together with the start before the click, this shows whether the handler stopped the
        // timer: true means it was left running.
        EXPECT_EQ(tela->Timer1->isActive(), !c.paraTimer);
        if (abreFechamento) {
            // Released when it returns, the panel back on the same load list with nothing left in edit.
            EXPECT_EQ(F_Faturamento_Detalhe_Romaneio, nullptr);
            EXPECT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat(), apto);
            EXPECT_EQ(tela->Q_Romaneio->state(), db::DatasetState::Browse);
        }
        if (c.botao == &TF_Faturamento::b_frete) {
            EXPECT_EQ(F_Faturamento_Detalhe_Romaneio, nullptr);
            // The flag was true while the freight screen was open, so it has to be cleared on
            // return or a later closing would start out as a freight one.
            EXPECT_FALSE(tela->frete);
            EXPECT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat(), aut);
        }
    }
    // The last case leaves the timer running; stopping it keeps its ticks out of the steps that
    // follow.
    tela->Timer1->stop();

    // A disabled button lets monitoring end silently once the selection passed.
    tela->b_Monitoramento->setEnabled(false);
    // The load list is authorised, so the selection checks pass and only the disabled button is
    // left to end the action. The handler is called directly because a disabled button takes no
    // clicks.
    marcaSo({aut});
    EXPECT_EQ(clica([&] { tela->b_MonitoramentoClick(tela->b_Monitoramento); }), QString());

    // Distribution: 'A' by quantity, 'M' by weight, any other way of
    // distributing opens the manual invoices of the load list.
    {   // The user clicks the load list to distribute in the grid.
        db::Query& q = *tela->Q_Romaneio;
        // The loop reports nothing when the row is missing; the assertion after it fails in that
        // case, before the distribution is pressed on another load list.
        for (int r = 0; r < q.recordCount(); ++r)
            if (q.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).valueAt(r).toDouble() == distribui)
                test::clicaLinha(tela->cxGrid1, r);
        ASSERT_EQ(q.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat(), distribui);
    }
    for (const char* modo : {"A", "M", "N"}) {
        SCOPED_TRACE(modo);
        // Changed in the database while the screen is open, which is why the search below has to
        // run before the button is pressed.
        exec(QStringLiteral("UPDATE korva_ven.parametros SET distribuicao_marchant = '%1' WHERE codigo_empresa = %2")
                 .arg(QLatin1String(modo))
                 .arg(kEmpresa));
        aperta(tela->B_Localiza); // the search reads the company's settings again
        test::ScriptedDialogs dialogs;
        if (QLatin1String(modo) == QLatin1String("N"))
            dialogs.expectModal([](QWidget* w) {
                EXPECT_NE(qobject_cast<TF_Gera_Nota_Saida*>(w), nullptr);
                return 0;
            });
        else
            dialogs.expectModal([modo](QWidget* w) {
                const bool peso = QLatin1String(modo) == QLatin1String("M");
                // This cast is expected to succeed for both ways, since the weight screen is also
                // a TF_DistribuicaoMarchant. The cast to the weight type is what tells them apart:
                // null for 'A', not null for 'M'.
                EXPECT_NE(qobject_cast<TF_DistribuicaoMarchant*>(w), nullptr);
                EXPECT_EQ(qobject_cast<TF_DistribuicaoMarchantPeso*>(w) != nullptr, peso);
                // Each of the two screens has its own global pointer, so the open window is
                // compared with the one that belongs to the way in use.
                EXPECT_EQ(peso ? static_cast<QWidget*>(F_DistribuicaoMarchantPeso) : F_DistribuicaoMarchant, w);
                return 0;
            });
        EXPECT_EQ(clica([&] { aperta(tela->b_distribuir); }), QString());
        dialogs.verify();
        // All three globals must be null after each round, including the screens that were not
        // opened; a pointer left over would mislead the next round.
        EXPECT_EQ(F_Gera_Nota_Saida, nullptr);
        EXPECT_EQ(F_DistribuicaoMarchant, nullptr);
        EXPECT_EQ(F_DistribuicaoMarchantPeso, nullptr);
    }
}

TEST_F(AcoesPosterioresTest, TheManifestCentreTakesTheTickedManifestsAndTheSelectionButtonsTickThem)
{
    constexpr double kEmpresa = 47;
    dados->empresa(kEmpresa, QStringLiteral("FRIG"));
    const Campos transportadora = {{"sequencial_transportadora", dados->transportadora()}};
    // The two load lists are alike except for the manifest inserted for the second, so the
    // refusals below depend on nothing else.
    const double sem = faturado(kEmpresa, QStringLiteral("I"), transportadora);
    const double com = faturado(kEmpresa, QStringLiteral("I"), transportadora);
    // Kept in a variable because the same number is looked for under key 16 at the end.
    const double id = dados->novoId();
    test::insereLinha(session(), QStringLiteral("korva_fis.mdfe"),
                      {{"id_mdfe", id}, {"sequencial_romaneio", com}, {"codigo_empresa", kEmpresa},
                       {"situacao_mdfe", "A"}, {"numero_mdfe", 7}, {"forma_emissao", 1}});
    abre(kEmpresa);
    test::mostra(*tela);
    test::abreAba(tela->pgcPrincipal, tela->tbsMDFe); // searches
    for (QCheckBox* c : {tela->cbMDFeEmitidos, tela->cbSemMDFe})
        test::marcaCaixa(c); // searches
    ASSERT_EQ(tela->Q_MDFe->recordCount(), 2);
    const QString selecao = QStringLiteral("SELECAO");

    aperta(tela->SpeedButton11);
    // One of the two rows has no manifest and is ticked all the same: the button selects by what
    // is listed, not by what the centre accepts.
    EXPECT_EQ(marcados(*tela->Q_MDFe, selecao), (std::set<double>{sem, com}));
    aperta(tela->SpeedButton10);
    EXPECT_TRUE(marcados(*tela->Q_MDFe, selecao).empty());

    {
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(QStringLiteral("Selecione um romaneio para continuar!"));
        EXPECT_EQ(clica([&] { aperta(tela->b_eDocMDFe); }), QString());
    }
    {
        // Both rows are ticked, and the one without a manifest is enough to refuse the whole
        // selection.
        aperta(tela->SpeedButton11);
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(QStringLiteral("Para continuar todos os romaneios selecionados devem estar com situação "
                                             "diferente de \"Sem MDFe\"."));
        EXPECT_EQ(clica([&] { aperta(tela->b_eDocMDFe); }), QString());
    }
    aperta(tela->SpeedButton10);
    marca(tela->grdMDFe, *tela->Q_MDFe, com);
    tela->setExibindoNotasPaineis(1);
    {
        test::ScriptedDialogs dialogs;
        // A manifest not complete ('F') is not listed: no centre.
        dialogs.expectMessage(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), ui::Ok,
                              ui::MsgType::Warning);
        EXPECT_EQ(clica([&] { aperta(tela->b_eDocMDFe); }), QString());
    }
    // The key holds the manifest's identifier, not the load list number. It is still there because
    // the centre was not opened.
    EXPECT_EQ(chaves(16), QString::number(id));
    EXPECT_EQ(F_eDoc, nullptr);
}

TEST_F(AcoesPosterioresTest, TheEDocumentCentreTakesInvoicedLoadListsWithTheirChildrenAndClearsTheirKey)
{
    constexpr double kEmpresa = 48;
    dados->empresa(kEmpresa, QStringLiteral("FRIG"), {{"ativar_controle_dt_faturamento", 1}});
    const double mestre = faturado(kEmpresa, QStringLiteral("F"));
    // The child points to its master, and it is left unticked later so that its presence in the
    // key has to come from this link.
    const double filho = faturado(kEmpresa, QStringLiteral("F"), {{"sequencial_romaneio_mestre", mestre}});
    const double aut = faturado(kEmpresa, QStringLiteral("I"));
    const double apto = dados->romaneio(kEmpresa, hoje(), Campos{{"situacao", "A"}} + kTransporte);
    dados->pedidoContado(kEmpresa, apto);
    // The day's control is the session company's setting the show reads.
    empresaDaSessao(kEmpresa);
    abreTudo(kEmpresa);
    // Confirms that the screen read the session company's setting; otherwise the rest would run
    // without the day control it is meant to run under.
    ASSERT_EQ(tela->FparametroControleDataFaturamento, 1);

    const QString situacao = QStringLiteral("Para continuar todos os romaneios selecionados devem estar na situação "
                                            "\"Faturado\" ou \"Autorizado\".");
    struct Caso {
        const char* caso;
        std::vector<double> marcados;
        QString mensagem;
    };
    // In the second case aut alone would be accepted, so the refusal shows that each ticked load
    // list is checked and not just the first.
    const Caso casos[] = {
        {"none", {}, QStringLiteral("Selecione um romaneio para continuar.")},
        {"one apt among them", {aut, apto}, situacao},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        marcaSo(c.marcados);
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(c.mensagem);
        EXPECT_EQ(clica([&] { aperta(tela->b_eDoc); }), QString());
    }

    marcaSo({mestre, aut});
    // Set to 1 beforehand so that the 0 checked at the end must come from the action itself.
    tela->setExibindoNotasPaineis(1);
    {
        // The centre lists the invoices of the load lists of key 14.
        test::ScriptedDialogs dialogs;
        dialogs.expectModal([&](QWidget* centro) {
            EXPECT_EQ(centro, F_eDoc);
            // Two load lists were ticked but three numbers are expected, the child having joined
            // through its master. The expected text follows the order of creation while chaves
            // sorts by number, so it relies on numbers that rise as load lists are made.
            EXPECT_EQ(chaves(14), QStringLiteral("%1,%2,%3").arg(mestre).arg(filho).arg(aut));
            EXPECT_EQ(F_eDoc->Q_Romaneio->recordCount(), 3);
            return 0;
        });
        EXPECT_EQ(clica([&] { aperta(tela->b_eDoc); }), QString());
    }
    // The key can be seen only while the centre is open, which is why it is read inside the
    // callback above and must be empty here.
    EXPECT_EQ(chaves(14), QString());
    EXPECT_EQ(F_eDoc, nullptr);
    EXPECT_EQ(tela->exibindoNotasPaineis(), 0);
}

TEST_F(AcoesPosterioresTest, ATickOfTheUserClearsTheSaveFlagAndTheFocusedRowSetsTheButtons)
{
    constexpr double kEmpresa = 49;
    dados->empresa(kEmpresa, QStringLiteral("FRIG"));
    const double distribui = dados->romaneio(kEmpresa, hoje(), {{"situacao", "A"}, {"distribuir", "C"}});
    const double outro = dados->romaneio(kEmpresa, hoje(), {{"situacao", "A"}});
    const double terceiro = dados->romaneio(kEmpresa, hoje(), {{"situacao", "A"}});
    for (double r : {distribui, outro, terceiro})
        dados->pedidoContado(kEmpresa, r);
    abre(kEmpresa);
    test::mostra(*tela);
    aperta(tela->B_Localiza);
    ASSERT_EQ(tela->Q_Romaneio->recordCount(), 3);
    QAbstractItemModel& m = *tela->cxGrid1->model();
    // Gives the row's index in the grid, or -1 when the load list is not listed. It is worked out
    // anew for each use, as the pop-up item's search may reorder the rows.
    const auto linha = [&](double r) {
        for (int i = 0; i < tela->Q_Romaneio->recordCount(); ++i)
            if (tela->Q_Romaneio->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).valueAt(i).toDouble() == r)
                return i;
        return -1;
    };

    // Focusing each row in the grid with a click.
    for (double r : {distribui, outro, distribui}) {
        SCOPED_TRACE(r == distribui ? "to distribute" : "other");
        test::clicaLinha(tela->cxGrid1, linha(r));
        EXPECT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat(), r);
        // The item is enabled only while the focused load list has DISTRIBUIR set to C. Returning
        // to the first row checks that it is enabled again after having been disabled.
        EXPECT_EQ(tela->Distribuir1->isEnabled(), r == distribui);
    }

    // The user's tick clears the flag; a selection button's does not.
    tela->grava_romaneio = true;
    test::marcaLinha(tela->cxGrid1, linha(outro));
    // Column 0 carries the tick, so this confirms that the click reached the box before the flag
    // is judged.
    EXPECT_EQ(m.data(m.index(linha(outro), 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_FALSE(tela->grava_romaneio);
    // Raised again because the tick has just cleared it; without this the next check could not
    // tell "left alone" from "cleared".
    tela->grava_romaneio = true;
    aperta(tela->b_SelecionarTodos);
    EXPECT_TRUE(tela->grava_romaneio);
    EXPECT_EQ(tela->ContaRomaneiosSelecionados(), 3);

    // The pop-up item marks the focused load list for distribution and searches again.
    test::clicaLinha(tela->cxGrid1, linha(outro));
    test::ScriptedDialogs dialogs;
    // The focused load list is not marked for distribution, so the item is disabled at this point,
    // and a disabled action ignores trigger().
    tela->Distribuir1->setEnabled(true);
    tela->Distribuir1->trigger();
    EXPECT_EQ(scalar(QStringLiteral("SELECT distribuir FROM korva_ven.romaneio WHERE sequencial_romaneio = %1").arg(outro)),
              QStringLiteral("C"));
    // The third load list was ticked too by the select-all button, so its untouched value shows
    // that the item acts on the focused row alone. NVL turns the null into '-', which cannot be
    // confused with an empty answer.
    EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(distribuir, '-') FROM korva_ven.romaneio WHERE sequencial_romaneio = %1")
                         .arg(terceiro)),
              QStringLiteral("-"));
    // The search has read the rows again, so the load list is located anew before its value on the
    // screen is compared.
    ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), outro));
    EXPECT_EQ(tela->Q_Romaneio->fieldByName(QStringLiteral("DISTRIBUIR")).asString(), QStringLiteral("C"));
}

// "Monitoramento" by the company's provider: Ravex shows no Resolve and
// Cancela in its place; Trafegus starts again from a trip left pending ('P').
TEST_F(AcoesPosterioresTest, MonitoringOpensTheTripScreenAsTheProviderAsks)
{
    constexpr double kEmpresa = 159;
    dados->empresa(kEmpresa, QStringLiteral("FRIG"), {{"utiliza_monitoramento_viagem", 1}, {"layout_integracao", "X"}});
    // The trip starts out pending, so that a provider that begins again has something to reset.
    const double aut = faturado(kEmpresa, QStringLiteral("I"), {{"status_monitoramento", "P"}});
    configura(QStringLiteral("R"));
    // "X" has to come first. The status is never set back between rounds, so the expected values
    // are P for "X", then 0 for "T" and 0 for "P", which already finds the 0 left by the round
    // before.
    for (const char* layout : {"X", "T", "P"}) {
        SCOPED_TRACE(layout);
        exec(QStringLiteral("UPDATE korva_ven.parametros SET layout_integracao = '%1' WHERE codigo_empresa = %2")
                 .arg(QLatin1String(layout))
                 .arg(kEmpresa));
        // The screen is opened again in each round so that it works with the provider just stored.
        abreTudo(kEmpresa);
        marcaSo({aut});
        ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), aut));
        test::ScriptedDialogs dialogs;
        // Filled while the trip screen is open and compared after the click. If no window of the
        // right type opens it stays null and the comparison fails.
        QString estadoAoAbrir;
        dialogs.expectModal([&](QWidget* w) {
            auto* m = qobject_cast<TF_IntegracaoMonitoramentoViagens*>(w);
            EXPECT_NE(m, nullptr);
            if (!m)
                return int(ui::Cancel);
            // Read inside the callback to show that the status was already reset when the screen
            // opened, and not by something done on closing it.
            estadoAoAbrir = scalar(QStringLiteral("SELECT status_monitoramento FROM korva_ven.romaneio "
                                                  "WHERE sequencial_romaneio = %1")
                                       .arg(aut));
            const bool ravex = QLatin1String(layout) == QLatin1String("X");
            EXPECT_EQ(m->vForm, ravex ? QStringLiteral("Faturamento") : QString());
            EXPECT_EQ(m->btn_Resolve->isVisible(), !ravex);
            EXPECT_TRUE(m->btn_Cancela->isVisible());
            // At 81 the button stands where Resolve would be; at 154 it has moved along to leave
            // room for it.
            EXPECT_EQ(m->btn_Cancela->x(), ravex ? 81 : 154);
            return int(ui::Cancel);
        });
        EXPECT_EQ(clica([&] { aperta(tela->b_Monitoramento); }), QString());
        dialogs.verify();
        EXPECT_EQ(estadoAoAbrir, QLatin1String(layout) == QLatin1String("X") ? QStringLiteral("P") : QStringLiteral("0"));
        // Must be null before the next round, which opens the same screen again under another
        // provider.
        EXPECT_EQ(F_IntegracaoMonitoramentoViagens, nullptr);
    }
}

} // namespace
