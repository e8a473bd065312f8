/*
 * Checks price releases from the plain band decision up to whole screens: AvaliaFaixas and
 * ConsultaPrecoTabela called directly, the list's dataset posted without a screen, the detail
 * screen and the release sheet driven by typing, and the price function called in SQL. The fixture
 * gives every test one customer, agent, table and product with a table price of 10, from which the
 * percentages are counted. mostraLista() has to come before work on the list's dataset, since it
 * creates the list and sets the global F_LiberacaoPreco. Dialogs are queued before the action that
 * raises them, and results are read back with SQL.
 */
#include "Pedidos.h"

#include "sales/pricing/LiberacaoPreco.h"
#include "sales/pricing/U_LiberacaoPreco.h"
#include "sales/pricing/U_LiberacaoPrecoDetalhe.h"
#include "sales/pricing/U_LiberacaoPrecoProduto.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "ui/Edit.h"
#include <QCheckBox>
#include <QKeyEvent>
#include <thread>
#include "support/UiDriver.h"
#include "ui/DBEdit.h"
#include "framework/U_Preview.h"
#include "print/ReportViewer.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"

#include <QDir>
#include <QHeaderView>

using namespace korva;
using test::Campos;
using test::insereLinha;
using test::operator+;
using namespace Qt::StringLiterals;

namespace {

// The refusal without a figure, expected when the user has no band at all; with bands that don't
// cover the discount the text names a percentage or a price instead.
const QString kSemPermissao = u"Usuário não tem permissão para liberação de preço."_s;

// The band walk of a release 10,00 -> 9,50 (5 %, R$ 0,50 off) unless the
// case says otherwise.
TEST(FaixaLiberacaoTest, TheBandsDecideByKindAndBounds)
{
    using F = FaixaLiberacao;
    // permiteFora is the user's right to go beyond the bands. cancela refuses the release, fora
    // marks it as outside the bands, and registra tells whether the user is to be recorded on it.
    struct Caso {
        const char* caso;
        QList<F> faixas;
        bool permiteFora;
        double tabela, liberado;
        ModoFaixa modo;
        bool cancela, fora, registra;
        QString mensagem;
    };
    const QString pct = u"Usuário não tem permissão de liberação de preço de 5%"_s;
    // The value text names the released price of 9,5000 and not the R$ 0,50 taken off, while the
    // percentage text names the discount itself.
    const QString valor = u"Usuário não tem permissão de liberação de preço de R$ 9,5000"_s;
    // From 10 to 9.5 is 5 % or 0.50. Both bounds belong to a band: 5 % fits 0 to 5 as well as 5 to
    // 8. A price of 9.4996 is 5.004 % off, which counts as 5 % after rounding and is covered. At
    // or above the table price the bands aren't looked at, so even a user without bands passes.
    const Caso casos[] = {
        {"released at the table price: no band", {}, false, 10, 10, ModoFaixa::Liberacao, false, false, false, {}},
        {"released above the table price: no band", {}, false, 10, 11, ModoFaixa::Liberacao, false, false, false, {}},
        {"percentage on the upper bound", {{0, 5, "P"}}, false, 10, 9.5, ModoFaixa::Liberacao, false, false, true, {}},
        {"percentage on the lower bound", {{5, 8, "P"}}, false, 10, 9.5, ModoFaixa::Liberacao, false, false, true, {}},
        {"5.004 % is 5 % once rounded", {{0, 5, "P"}}, false, 10, 9.4996, ModoFaixa::Liberacao, false, false, true, {}},
        {"value on its bound", {{0, 0.5, "V"}}, false, 10, 9.5, ModoFaixa::Liberacao, false, false, true, {}},
        {"percentage outside: its text", {{0, 4, "P"}}, false, 10, 9.5, ModoFaixa::Liberacao, true, false, false, pct},
        {"value outside: the released price", {{0, 0.4, "V"}}, false, 10, 9.5, ModoFaixa::Liberacao, true, false, false,
         valor},
        {"either kind covering accepts", {{0, 1, "P"}, {0, 1, "V"}}, false, 10, 9.5, ModoFaixa::Liberacao, false, false,
         true, {}},
        {"outside with the right: marked", {{0, 4, "P"}}, true, 10, 9.5, ModoFaixa::Liberacao, false, true, true, {}},
        {"no bands, no right", {}, false, 10, 9.5, ModoFaixa::Liberacao, true, false, false, kSemPermissao},
        {"no bands, the right: marked", {}, true, 10, 9.5, ModoFaixa::Liberacao, false, true, true, {}},
        {"warning: tells, cancels nothing", {{0, 4, "P"}}, false, 10, 9.5, ModoFaixa::Aviso, false, false, false, pct},
        {"warning: covered is silent", {{0, 5, "P"}}, false, 10, 9.5, ModoFaixa::Aviso, false, false, false, {}},
        {"warning: no bands", {}, false, 10, 9.5, ModoFaixa::Aviso, false, false, false, kSemPermissao},
        {"per kind: the highest minimum decides", {{0, 10, "P"}, {1, 2, "V"}}, false, 10, 9.5, ModoFaixa::PorTipo, true,
         false, false, valor},
        {"per kind: the last covers", {{0, 0.1, "V"}, {1, 10, "P"}}, false, 10, 9.5, ModoFaixa::PorTipo, false, false,
         false, {}},
        {"per kind: the right marks, no user", {{0, 1, "P"}}, true, 10, 9.5, ModoFaixa::PorTipo, false, true, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // In Liberacao one covering band of either kind is enough: 0.50 fits the value band 0 to 1
        // although 5 % misses the percentage band 0 to 1. Aviso gives the same text but never
        // cancels. PorTipo lets the kind with the highest minimum decide alone: with P 0 to 10 and
        // V 1 to 2 the value kind decides, and 0.50 is refused although 5 % would fit.
        const ResultadoFaixa r = AvaliaFaixas(c.faixas, c.permiteFora, c.tabela, c.liberado, c.modo);
        EXPECT_EQ(r.cancela, c.cancela);
        EXPECT_EQ(r.foraAlcada, c.fora);
        // Set in Liberacao mode when a discounted price is accepted, inside a band or by right;
        // the warning and per-kind modes leave it false.
        EXPECT_EQ(r.registraUsuario, c.registra);
        EXPECT_EQ(r.mensagem, c.mensagem);
    }
}

// Common ground for the list, the detail screen and, by inheritance, the release sheet. It owns
// the list for the length of a test, because the global pointer the screens use refers to it.
class LiberacaoPrecoTest : public test::PedidosFixture {
protected:
    void SetUp() override
    {
        PedidosFixture::SetUp();
        // The sheet tests come through this SetUp too and share the counter. The fifteen tests of
        // one pass use 940 to 954 and so stay below the 960 where the order tests begin.
        static int empresa = 940;
        mundo(empresa++);
        // One upper-case spelling serves for the band links, the employee row and the user name
        // expected in saved releases.
        usuario = test::testUser().toUpper();
        exec(u"UPDATE korva_fin.cliente SET sequencial_situacao_cliente = id_situacao_cliente WHERE codigo_cliente = %1"_s
                 .arg(n(cliente)));
        // A "UN" table asks for no payment condition, and it belongs to the test's company; the
        // save tests show a refusal for a table that breaks either point.
        exec(u"UPDATE korva_ven.tabela_preco SET tipo_preco = 'UN', codigo_empresa = %1 WHERE sequencial_tabela_preco = %2"_s
                 .arg(n(m_empresa), n(tabela)));
        // Base of the figures used below: against 10, a release at 9.5 is 5 % off, at 9 it is 10 %
        // and at 8 it is 20 %.
        insereLinha(session(), u"korva_ven.item_preco"_s,
                    {{"sequencial_tabela_preco", tabela}, {"sequencial_produto", produto}, {"preco", 10}}
                        );
    }
    void TearDown() override
    {
        // The list goes first, while the database its dataset works on is still set up.
        lista.reset();
        // One of the tests sets this value on the shared configuration row; left there it would
        // make new releases of later tests start as copies.
        ownerExec(u"UPDATE korva.config_korva SET calculo_faturamento = NULL"_s);
        // A case's bands would decide the next case's rights.
        exec(u"DELETE FROM korva_ven.faixa_liberacao_preco_user WHERE usuario = '%1'"_s.arg(usuario));
        PedidosFixture::TearDown();
    }

    // Keys as plain digits for SQL text, without decimals or exponent.
    static QString n(double v) { return QString::number(v, 'f', 0); }

    // Adds a band and links it to the test's user. tipo is "P" for bounds in percent and "V" for
    // bounds in currency. The link is what gives the user the band, so TearDown takes the right
    // away by deleting only that row.
    void faixa(double minimo, double maximo, const char* tipo)
    {
        const double f = id();
        insereLinha(session(), u"korva_ven.faixa_liberacao_preco"_s,
                    {{"id_faixa_liberacao_preco", f}, {"percentual_minimo", minimo}, {"percentual_maximo", maximo},
                     {"tipo_faixa", tipo}});
        insereLinha(session(), u"korva_ven.faixa_liberacao_preco_user"_s,
                    {{"id_faixa_liberacao_preco", f}, {"usuario", usuario}});
    }

    // Writes a release straight into the table, past every check of the screens, and returns its
    // key. Unless campos says otherwise it goes from 10 to 9, starts on 11 March 2026 without a
    // final date and belongs to the user OUTRO, which lets a test see whether a save replaced the
    // user.
    double liberacao(const Campos& campos = {})
    {
        const double l = id();
        insereLinha(session(), u"korva_ven.liberacao_preco"_s,
                    Campos{{"id_liberacao_preco", l}, {"codigo_empresa", m_empresa}, {"codigo_cliente", cliente},
                           {"codigo_representante", agente}, {"sequencial_tabela_preco", tabela},
                           {"sequencial_produto", produto}, {"preco_anterior", 10}, {"preco_liberado", 9},
                           {"data_vencimento", QDateTime(QDate(2026, 3, 11), QTime(0, 0))}, {"usuario", "OUTRO"}}
                        + campos);
        return l;
    }

    // The company's release list as the host opens it; with escolhe the
    // user closes the combo on the company, which reads its parameters.
    TF_LiberacaoPreco& mostraLista(bool escolhe = true)
    {
        lista = std::make_unique<TF_LiberacaoPreco>();
        // Set after the assignment above, which has just destroyed the list of an earlier call;
        // the global would otherwise go on pointing at that one.
        F_LiberacaoPreco = lista.get();
        lista->show();
        QCoreApplication::processEvents();
        if (escolhe) {
            ui::DBLookupComboBox* c = lista->DBLookupComboBox1;
            // The entry is matched by its ending, so text in front of the company's name doesn't
            // matter.
            const int i = c->findText(u"Empresa %1"_s.arg(n(m_empresa)), Qt::MatchEndsWith);
            // Not an ASSERT, because those return without a value and this function returns a
            // reference.
            EXPECT_GE(i, 0);
            c->setCurrentIndex(i);
            // Qt sends activated only when a user picks an entry, so the signal is sent by hand
            // after setCurrentIndex.
            emit c->activated(i);
        }
        return *lista;
    }

    // A new release of the fixture's parties, as the detail screen fills it.
    void preenche(db::Dataset& m, const Campos& campos = {})
    {
        // A release that passes the checks once a band covers 5 %. Table and customer are given
        // both as key and as the number or entity code beside it, because the save looks at those
        // fields as well. An entry with an empty QVariant in campos clears its field.
        const Campos base{{"CODIGO_CLIENTE", cliente}, {"CODIGO_ENTIDADE_CLIENTE", cliente},
                          {"CODIGO_REPRESENTANTE", agente}, {"SEQUENCIAL_TABELA_PRECO", tabela},
                          {"Número Tabela", tabela}, {"SEQUENCIAL_PRODUTO", produto}, {"Preço Liberado", 9.5},
                          {"Preço Anterior", 10}, {"PESO_MINIMO_LIBERACAO", 0}};
        for (const auto& [campo, valor] : base + campos)
            m.fieldByName(campo).setValue(valor);
    }

    // Post and apply as the detail screen's save does; false when refused.
    bool grava(db::Dataset& m)
    {
        // Only SilentAbort counts as a refusal, raised after the user has been told; any other
        // exception goes on to the test and fails it. A refused record stays open in the dataset,
        // so the caller has to cancel it.
        try {
            m.post();
            m.applyUpdates();
            m.commitUpdates();
            return true;
        } catch (const ui::SilentAbort&) {
            return false;
        }
    }

    QString usuario;
    std::unique_ptr<TF_LiberacaoPreco> lista;
};

// The list: the session's company in the combo, its releases newest first,
// the title click sorting and the buttons of the detail screen not yet.
TEST_F(LiberacaoPrecoTest, TheListShowsTheCompanysReleases)
{
    // Inserted first and dated two days before the other, so a list in order of insertion or of
    // age would show 8 on top instead of 9.
    liberacao({{"data_vencimento", QDateTime(QDate(2026, 3, 9), QTime(0, 0))}, {"preco_liberado", 8}});
    liberacao({{"preco_liberado", 9}});
    test::ScriptedDialogs dialogs;
    // Without the choice in the combo, so the company shown can only come from the session.
    TF_LiberacaoPreco& l = mostraLista(false);
    EXPECT_EQ(l.DBLookupComboBox1->keyValue().toDouble(), m_empresa);
    EXPECT_TRUE(l.DBLookupComboBox1->text().contains(u"Empresa %1"_s.arg(n(m_empresa)))) << l.DBLookupComboBox1->text().toStdString();
    ASSERT_EQ(l.MainTable.recordCount(), 2);
    EXPECT_EQ(l.MainTable.fieldByName(u"Preço Liberado"_s).asFloat(), 9);
    EXPECT_EQ(l.MainTable.fieldByName(u"Preço Liberado"_s).displayText(), u"9,0000"_s);
    EXPECT_EQ(l.DBGrid1->model()->headerData(3, Qt::Horizontal).toString(), u"Anterior"_s);
    // The window has to fit a screen of 1366 by 768.
    EXPECT_LE(l.width(), 1366);
    EXPECT_LE(l.height(), 768);
    // A picture of the list is left beside the test program. mkpath also succeeds when the folder
    // exists already.
    const QDir saida(QCoreApplication::applicationDirPath() + u"/output"_s);
    EXPECT_TRUE(saida.mkpath(u"."_s));
    EXPECT_TRUE(l.grab().save(saida.filePath(u"liberacao_preco.png"_s), "PNG"));
    // "Liberado" ascending.
    l.DBGrid1->onTitleClick(4);
    // By date the 9 came first; with the price ascending the 8 has to be on top.
    EXPECT_EQ(l.MainTable.fieldByName(u"Preço Liberado"_s).asFloat(), 8);
    // The listing of the grid, in the preview.
    QStringList titulos;
    dialogs.expectModal([&](QWidget* w) {
        // If some other dialog comes up, the cast yields null and titulos stays empty, so the
        // check further down fails with a readable message instead of a crash.
        if (auto* preview = qobject_cast<TF_Preview*>(w))
            titulos = preview->ppViewer1->pages().at(0).textsOf(u"ColumnHeaderBand1"_s);
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(l.B_Print->isVisible() && l.B_Print->isEnabled());
    l.B_Print->click();
    dialogs.verify();
    EXPECT_TRUE(titulos.contains(u"Liberado"_s)) << titulos.join(u'|').toStdString();
    EXPECT_TRUE(l.B_Novo->isEnabled());
    QString titulo;
    // The new-release button opens the detail screen. After Cancel the dataset has to be back in
    // Browse, so the record begun for it is gone.
    dialogs.expectModal([&](QWidget* w) {
        titulo = w->windowTitle();
        return int(ui::Cancel);
    });
    l.B_Novo->click();
    dialogs.verify();
    EXPECT_EQ(titulo, u"Detalhes da Liberação de Preço"_s);
    EXPECT_EQ(l.MainTable.state(), db::DatasetState::Browse);
}

// Every save of a release: the checks in their order, each refusal leaving
// the record as typed.
TEST_F(LiberacaoPrecoTest, TheSaveRulesOfARelease)
{
    const double inativa = id();
    insereLinha(session(), u"korva_ven.entidade"_s, {{"id_entidade", inativa}, {"codigo_entidade", inativa},
                                                     {"nome", "Inativo"}, {"ativa", 0}});
    // Owned by a company number that is 1000 higher, so the table exists but is not one the chosen
    // company may use.
    const double outraEmpresa = id();
    insereLinha(session(), u"korva_ven.tabela_preco"_s,
                {{"sequencial_tabela_preco", outraEmpresa}, {"numero_tabela", 77}, {"tipo_preco", "UN"},
                 {"codigo_empresa", m_empresa + 1000}});
    const double ca = id();
    insereLinha(session(), u"korva_ven.tabela_preco"_s,
                {{"sequencial_tabela_preco", ca}, {"numero_tabela", 78}, {"tipo_preco", "CA"},
                 {"codigo_empresa", m_empresa}});
    // A table that varies by sold unit can't be priced without a quantity, and preenche() leaves
    // the quantity at 0.
    const double variavel = id();
    insereLinha(session(), u"korva_ven.tabela_preco"_s,
                {{"sequencial_tabela_preco", variavel}, {"numero_tabela", 79}, {"tipo_preco", "UN"},
                 {"variacao_unidade_vendida", 1}, {"codigo_empresa", m_empresa}});
    // Has to be set before the list is shown, as the company's parameters are read when it is
    // chosen in the combo.
    exec(u"UPDATE korva_ven.parametros SET tabela_preco_descentralizada = 1 WHERE codigo_empresa = %1"_s.arg(n(m_empresa)));
    // Covers the standard release of 9.5 exactly at its upper bound, while the case priced at 9 is
    // 10 % off and falls outside.
    faixa(0, 5, "P");
    struct Caso {
        const char* caso;
        Campos campos;
        QString mensagem; // empty: saved
        ui::MsgType tipo = ui::MsgType::Error;
    };
    // Each case spoils one point of an otherwise good release, so the message shows which check
    // spoke. An entity code that doesn't exist gives the same text as an inactive customer. The
    // last case passes a payment condition on purpose: the table is "UN", and the stored row must
    // come out without it.
    const Caso casos[] = {
        {"inactive customer", {{"CODIGO_ENTIDADE_CLIENTE", inativa}},
         u"Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s},
        {"customer of no entity", {{"CODIGO_ENTIDADE_CLIENTE", 999999}},
         u"Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s},
        {"inactive agent", {{"CODIGO_ENTIDADE_REPRESENTANTE", inativa}},
         u"Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s},
        {"no product", {{"SEQUENCIAL_PRODUTO", QVariant()}}, u"Não foi informado o produto. Por favor, verifique!"_s},
        {"no price", {{"Preço Liberado", QVariant()}}, u"Não foi informado o Preço Liberado. Por favor, verifique!"_s},
        {"outside the band", {{"Preço Liberado", 9}},
         u"Usuário não tem permissão de liberação de preço de 10%"_s, ui::MsgType::Warning},
        {"another company's table", {{"Número Tabela", 77}, {"SEQUENCIAL_TABELA_PRECO", outraEmpresa}},
         u"Tabela de Preço não existente ou não permitida para a empresa selecionada! "_s},
        {"CA without the condition", {{"Número Tabela", 78}, {"SEQUENCIAL_TABELA_PRECO", ca}},
         u"Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"_s, ui::MsgType::Warning},
        {"quantity required", {{"Número Tabela", 79}, {"SEQUENCIAL_TABELA_PRECO", variavel}, {"VARIACAO_UNIDADE_VENDIDA", 1}},
         u"A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por favor verifique."_s},
        {"within the band", {{"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao}}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        test::ScriptedDialogs dialogs;
        TF_LiberacaoPreco& l = mostraLista();
        db::Dataset& m = l.MainTable;
        m.append();
        preenche(m, c.campos);
        if (!c.mensagem.isEmpty())
            dialogs.expectMessage(c.mensagem, ui::Ok, c.tipo);
        // The key is drawn when the record is appended. It is read now because a refused record is
        // cancelled below, and the key is needed afterwards to prove that no row was written.
        const double chave = m.fieldByName(u"ID_LIBERACAO_PRECO"_s).asFloat();
        EXPECT_EQ(grava(m), c.mensagem.isEmpty());
        dialogs.verify();
        if (!c.mensagem.isEmpty()) {
            // Still in Insert: the refusal keeps the typed record, so the user could correct it
            // and save again.
            EXPECT_EQ(m.state(), db::DatasetState::Insert);
            // The open record is dropped before the next case replaces the list.
            m.cancel();
            EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.liberacao_preco WHERE id_liberacao_preco = %1"_s.arg(n(chave))),
                      u"0"_s);
            continue;
        }
        // Saved: the user, the table price afresh, no mark, the "UN"
        // table without a condition.
        EXPECT_EQ(scalar(u"SELECT concat(usuario, ':', preco_anterior, ':', preco_liberado, ':', "
                         "liberado_preco_fora_alcada, ':', coalesce(sequencial_condicao_pagamento, 0), ':', "
                         "to_char(data_vencimento, 'YYYY-MM-DD')) FROM korva_ven.liberacao_preco "
                         "WHERE id_liberacao_preco = %1"_s.arg(n(chave))),
                  usuario + u":10.0000:9.5000:0:0:2026-03-11"_s);
    }
}

// Out of the band with the right: saved, marked; at the table price: no
// band asked, no mark.
TEST_F(LiberacaoPrecoTest, OutOfTheBandWithTheRightIsMarked)
{
    // The right to go beyond the bands comes from the employee row found by user name. No band is
    // given in this test, so the right alone decides.
    exec(u"UPDATE korva_rh.funcionario SET permite_prec_fora_fx_liberacao = 1 WHERE username = '%1'"_s.arg(usuario));
    // 7 is 30 % under the table price and is saved with the mark 1. 10 equals the table price, so
    // the right isn't needed and the mark stays 0.
    for (const auto& [liberado, marca] : {std::pair{7.0, "1"}, std::pair{10.0, "0"}}) {
        SCOPED_TRACE(liberado);
        test::ScriptedDialogs dialogs;
        TF_LiberacaoPreco& l = mostraLista();
        db::Dataset& m = l.MainTable;
        m.append();
        preenche(m, {{"Preço Liberado", liberado}});
        const double chave = m.fieldByName(u"ID_LIBERACAO_PRECO"_s).asFloat();
        ASSERT_TRUE(grava(m));
        EXPECT_EQ(scalar(u"SELECT liberado_preco_fora_alcada FROM korva_ven.liberacao_preco WHERE id_liberacao_preco = %1"_s
                             .arg(n(chave))),
                  QLatin1String(marca));
    }
}

// "METODO_C": a new release repeats the newest one's parties and table;
// otherwise they start empty.
TEST_F(LiberacaoPrecoTest, UnderMetodoCANewReleaseRepeatsTheNewest)
{
    // Ten days older than the release below, which makes the next one the newest.
    liberacao({{"data_vencimento", QDateTime(QDate(2026, 3, 1), QTime(0, 0))}});
    const double nova = liberacao({{"codigo_representante", agente}});
    Q_UNUSED(nova);
    for (const auto& [metodo, copia] : {std::pair{"METODO_C", true}, std::pair{"METODO_O", false}}) {
        SCOPED_TRACE(metodo);
        // The UPDATE needs a row to work on, so one is inserted when the table is empty.
        ownerExec(u"INSERT INTO korva.config_korva (ativa_log_auditoria) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM "
                  "korva.config_korva)"_s);
        ownerExec(u"UPDATE korva.config_korva SET calculo_faturamento = '%1'"_s.arg(QLatin1String(metodo)));
        TF_LiberacaoPreco& l = mostraLista();
        l.MainTable.append();
        // A field that was left empty reads as 0 through asFloat(), hence the 0 for the method
        // that copies nothing.
        EXPECT_EQ(l.MainTable.fieldByName(u"CODIGO_CLIENTE"_s).asFloat(), copia ? cliente : 0);
        EXPECT_EQ(l.MainTable.fieldByName(u"Número Tabela"_s).asFloat(), copia ? tabela : 0);
        // The stored releases belong to OUTRO, so finding the session's user shows that the name
        // is set afresh and not copied along with the parties.
        EXPECT_EQ(l.MainTable.fieldByName(u"Usuário Liberação"_s).asString(), usuario);
        EXPECT_EQ(l.MainTable.fieldByName(u"CODIGO_EMPRESA"_s).asFloat(), m_empresa);
        l.MainTable.cancel();
    }
}

// An altered release keeps its product and table price as stored even when
// the record's product was changed.
TEST_F(LiberacaoPrecoTest, AnAlteredReleaseKeepsItsProductAndTablePrice)
{
    const double outro = id();
    insereLinha(session(), u"korva_ven.produto"_s, {{"sequencial_produto", outro}, {"codigo_produto", "P2"},
                                                    {"descricao", "Alcatra"}});
    // A table price of 20 against the first product's 10, so it shows which of the two a save has
    // used.
    insereLinha(session(), u"korva_ven.item_preco"_s,
                {{"sequencial_tabela_preco", tabela}, {"sequencial_produto", outro}, {"preco", 20}});
    const double l0 = liberacao({{"preco_liberado", 10}});
    TF_LiberacaoPreco& l = mostraLista();
    ASSERT_TRUE(l.MainTable.locate(u"ID_LIBERACAO_PRECO"_s, l0));
    l.MainTable.edit();
    l.MainTable.fieldByName(u"SEQUENCIAL_PRODUTO"_s).setValue(outro);
    // Above both table prices, so no band is asked for and the save can't be refused on that
    // ground.
    l.MainTable.fieldByName(u"Preço Liberado"_s).setValue(21);
    ASSERT_TRUE(grava(l.MainTable));
    // The record in memory has taken the price of the changed product, 20, while the row in the
    // table keeps product and price as they were. The two are checked apart because they differ
    // after this save.
    EXPECT_EQ(l.MainTable.fieldByName(u"Preço Anterior"_s).asFloat(), 20);
    // Only the released price has changed. The user is still OUTRO, since a release that isn't
    // below the table price doesn't record the user.
    EXPECT_EQ(scalar(u"SELECT concat(sequencial_produto, ':', preco_anterior, ':', preco_liberado, ':', usuario) FROM "
                     "korva_ven.liberacao_preco WHERE id_liberacao_preco = %1"_s.arg(n(l0))),
              u"%1:10.0000:21.0000:OUTRO"_s.arg(n(produto)));
}

// The table price of a release: the quantity's range over the discounted
// price when the table varies by sold unit, else the plain price; the
// condition's surcharge and limit rounded to its places.
TEST_F(LiberacaoPrecoTest, TheTablePriceOfARelease)
{
    const double t = id();
    insereLinha(session(), u"korva_ven.tabela_preco"_s,
                {{"sequencial_tabela_preco", t}, {"numero_tabela", 30}, {"tipo_preco", "CA"},
                 {"variacao_unidade_vendida", 1}});
    // The 10 % discount brings 100 down to 90, and the amount of the range is then added: 91 in
    // the first range up to 96 in the sixth. The six amounts all differ, so the price tells which
    // range was taken.
    insereLinha(session(), u"korva_ven.item_preco"_s,
                {{"sequencial_tabela_preco", t}, {"sequencial_produto", produto}, {"preco", 100},
                 {"permite_desconto", 1}, {"desconto", 10}, {"preco_custo", 60}, {"faixa1", 10}, {"faixa2", 20},
                 {"faixa3", 30}, {"faixa4", 40}, {"faixa5", 50}, {"faixa6", 60}, {"vlr_desconto_faixa", 1},
                 {"vlr_desconto_faixa2", 2}, {"vlr_desconto_faixa3", 3}, {"vlr_desconto_faixa4", 4},
                 {"vlr_desconto_faixa5", 5}, {"vlr_desconto_faixa6", 6}, {"venda_liberada", 0}});
    const double c = id();
    insereLinha(session(), u"korva_ven.condicao_pagamento"_s,
                {{"sequencial_condicao_pagamento", c}, {"codigo_condicao_pagamento", 60}, {"descricao", "60"}});
    // On the 96 of the sixth range the surcharge is 3.19968 and the limit 1.06656. Each is rounded
    // to one place before it is used, so the price is 96 + 3.2 - 1.1 = 98.1 and not 98.13312.
    insereLinha(session(), u"korva_ven.tabela_preco_condicao"_s,
                {{"sequencial_tabela_preco", t}, {"sequencial_condicao_pagamento", c}, {"acrescimo", 3.333},
                 {"precisao", 1}, {"limite_desconto", 1.111}});
    struct Caso {
        const char* caso;
        double tabela, condicao, quantidade, preco;
        bool achou = true;
    };
    // A quantity on a bound still belongs to the lower range: 20 gives 92, where the third range
    // would give 93. A quantity of 99 lies past the last bound of 60 and stays in the sixth range.
    // On the table without variation the same 99 has no effect. A table that has no price for the
    // product gives achou false and a price of 0.
    const Caso casos[] = {
        {"range 1", t, 0, 5, 91},     {"range 2, on its bound", t, 0, 20, 92}, {"range 3", t, 0, 25, 93},
        {"range 4", t, 0, 40, 94},    {"range 5", t, 0, 45, 95},               {"range 6", t, 0, 99, 96},
        // 96 + round(3.19968, 1) - round(1.06656, 1)
        {"surcharge and limit rounded", t, c, 99, 96 + 3.2 - 1.1},
        {"no variation: the plain price", tabela, 0, 99, 10},
        {"not on the table", tabela + 999999, 0, 1, 0, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        const PrecoTabela p = ConsultaPrecoTabela(k.tabela, produto, k.condicao, k.quantidade);
        EXPECT_EQ(p.achou, k.achou);
        // Compared with a tolerance, since sums such as 96 + 3.2 - 1.1 aren't exact in binary.
        EXPECT_NEAR(p.preco, k.preco, 1e-9);
        // Only the rows on this table have a known cost and sale flag to compare with.
        if (k.tabela == t) {
            EXPECT_EQ(p.precoCusto, 60);
            EXPECT_EQ(p.vendaLiberada, 0);
        }
    }
}

// The price function's released price: a release covering the order's date,
// the line's own before one of no line; one without a final date covers its
// day alone; a release forcing the sale opens a product the table blocks.
TEST_F(LiberacaoPrecoTest, ThePriceFunctionReadsTheReleaseOfTheDay)
{
    const QDateTime dia(QDate(2026, 3, 11), QTime(0, 0));
    const double outroItem = id();
    // Three releases with different reach: 9.1 covers 9 to 13 March, 9.2 has no final date and
    // covers 10 March only, and 9.3 covers 11 March for one order line. Each has its own price, so
    // the result names the release that was picked.
    liberacao({{"preco_liberado", 9.1}, {"data_vencimento", dia.addDays(-2)}, {"data_vencimento_final", dia.addDays(2)}});
    liberacao({{"preco_liberado", 9.2}, {"data_vencimento", dia.addDays(-1)}});
    liberacao({{"preco_liberado", 9.3}, {"sequencial_item_pedido", outroItem}});
    // Returns the released price and the sale flag as one text. item is the key of the order line,
    // with 0 for none.
    const auto preco = [&](const QDateTime& data, double item) {
        return scalar(u"SELECT concat(preco_liberado, ':', venda_liberada) FROM "
                      "korva_ven.pkg_tabela_preco__ppl_tabela_preco(%1, %2, %3, %4, %5, '%6', 1, %7, %8, %9, NULL, 0, "
                      "0, %10, 0)"_s
                          .arg(n(tabela), n(produto), n(m_empresa), n(cliente), n(condicao),
                               data.toString(u"yyyy-MM-dd hh:mm"_s), n(regiao), n(agente), n(especie), n(item)));
    };
    EXPECT_EQ(preco(dia.addSecs(3600 * 9), 0), u"9.1000:1"_s) << "the window; the other covers only yesterday";
    EXPECT_EQ(preco(dia, outroItem), u"9.3000:1"_s) << "the line's own first";
    // On 10 March both the window of 9.1 and the single day of 9.2 apply, and the one that starts
    // later wins.
    EXPECT_EQ(preco(dia.addDays(-1), 0), u"9.2000:1"_s) << "the newest of the day";
    // On 16 March no release applies: the price is 0, while the product itself may still be sold.
    EXPECT_EQ(preco(dia.addDays(5), 0), u"0:1"_s);
    // Blocks the product on the table, so the flag turns to 0 with no release to open it; the
    // release added next for that day turns it back to 1.
    exec(u"UPDATE korva_ven.item_preco SET venda_liberada = 0 WHERE sequencial_tabela_preco = %1"_s.arg(n(tabela)));
    EXPECT_EQ(preco(dia.addDays(5), 0), u"0:0"_s);
    liberacao({{"preco_liberado", 9.4}, {"data_vencimento", dia.addDays(5)}, {"venda_liberada", 1}});
    EXPECT_EQ(preco(dia.addDays(5), 0), u"9.4000:1"_s);
}

// Types into a field of the detail screen and leaves it with Tab.
void digitaDetalhe(QWidget* campo, const QString& texto)
{
    // The lookups of the screen hang on entering and leaving a field. Focus is set for real and
    // the events are processed before typing, and again after Tab, so the leave handlers have run
    // when this returns.
    campo->setFocus();
    QCoreApplication::processEvents();
    // In an edit field the old text is selected, so typing replaces it instead of adding to it.
    if (auto* e = qobject_cast<QLineEdit*>(campo))
        e->selectAll();
    test::UiDriver::type(texto, campo);
    test::UiDriver::tab();
    QCoreApplication::processEvents();
}

// A new release on the detail screen: representative 0 looks nothing up,
// customer 0 is not registered; the customer suggests its default table and
// the one valid condition; a "UN" table clears and locks the condition; the
// band warning tells and lets the user go on.
TEST_F(LiberacaoPrecoTest, TheDetailLooksUpAndSuggests)
{
    // The representative's field on the screen takes the code of the entity behind it and not the
    // representative's own code, so that code is fetched here.
    const QString agenteEntidade = scalar(u"SELECT e.codigo_entidade FROM korva_fin.representante r JOIN "
                                          "korva_ven.entidade e ON e.id_entidade = r.id_entidade WHERE "
                                          "r.codigo_representante = %1"_s.arg(n(agente)));
    const double outra = id(), padrao = id();
    insereLinha(session(), u"korva_ven.tabela_preco"_s,
                {{"sequencial_tabela_preco", outra}, {"numero_tabela", 81}, {"descricao", "Outra"}, {"tipo_preco", "UN"},
                 {"codigo_empresa", m_empresa}});
    insereLinha(session(), u"korva_ven.tabela_preco"_s,
                {{"sequencial_tabela_preco", padrao}, {"numero_tabela", 82}, {"descricao", "Padrão"},
                 {"tipo_preco", "CA"}, {"codigo_empresa", m_empresa}});
    // The table that isn't the default is linked first, so a lookup that just took the first link
    // would suggest 81 instead of 82.
    insereLinha(session(), u"korva_fin.cliente_tabela_preco"_s,
                {{"codigo_cliente", cliente}, {"sequencial_tabela_preco", outra}, {"padrao", 0}});
    insereLinha(session(), u"korva_fin.cliente_tabela_preco"_s,
                {{"codigo_cliente", cliente}, {"sequencial_tabela_preco", padrao}, {"padrao", 1}});
    // The only condition on the default table, which is why the screen can fill it in without
    // asking.
    insereLinha(session(), u"korva_ven.tabela_preco_condicao"_s,
                {{"sequencial_tabela_preco", padrao}, {"sequencial_condicao_pagamento", condicao}});
    faixa(0, 5, "P");
    // Product codes are unique in a real registry: one per test here.
    const QString codigo = u"L%1"_s.arg(n(produto));
    exec(u"UPDATE korva_ven.produto SET codigo_produto = '%1' WHERE sequencial_produto = %2"_s.arg(codigo, n(produto)));
    test::ScriptedDialogs dialogs;
    TF_LiberacaoPreco& l = mostraLista();
    // The whole callback runs inside the click on B_Novo further down, with the record already
    // appended in the list's dataset.
    dialogs.expectModal([&](QWidget* w) {
        auto& d = *static_cast<TF_LiberacaoPrecoDetalhe*>(w);
        db::Dataset& r = l.MainTable;
        // The field names hold accented letters, so the char literals are turned into QString as
        // UTF-8.
        const auto f = [&r](const char* c) { return r.fieldByName(QString::fromUtf8(c)).asString(); };
        const auto v = [&r](const char* c) { return r.fieldByName(QString::fromUtf8(c)).asFloat(); };
        // Leaving the field with 0 has to empty it without a message; none is queued at this
        // point.
        digitaDetalhe(d.DBEdit3, u"0"_s);
        EXPECT_TRUE(r.fieldByName(u"CODIGO_REPRESENTANTE"_s).isNull());
        dialogs.expectMessage(u"Cliente não cadastrado!"_s, ui::Ok, ui::MsgType::Warning);
        digitaDetalhe(d.DBEdit1, u"0"_s);
        // Verified right here, so the warning is tied to the customer 0 and can't come from a
        // later step.
        dialogs.verify();
        // The user stays on the customer.
        digitaDetalhe(d.DBEdit1, n(cliente));
        // Table and condition are checked only after both parties are in; the values 82 and the
        // one condition come from the customer's default table.
        digitaDetalhe(d.DBEdit3, agenteEntidade);
        EXPECT_EQ(v("CODIGO_REPRESENTANTE"), agente);
        EXPECT_EQ(v("Número Tabela"), 82);
        EXPECT_EQ(v("CODIGO_CONDICAO_PAGAMENTO"), condicao);
        EXPECT_EQ(f("Condição Pagamento"), u"28 dias"_s);
        // The fixture's table is "UN": no condition.
        digitaDetalhe(d.DBEdit5, n(tabela));
        // The condition suggested before must go when the table changes to a "UN" one, and both
        // its field and its search button are locked.
        EXPECT_TRUE(r.fieldByName(u"SEQUENCIAL_CONDICAO_PAGAMENTO"_s).isNull());
        EXPECT_TRUE(d.DBEdit6->readOnly());
        EXPECT_FALSE(d.SpeedButton4->isEnabled());
        digitaDetalhe(d.DBEdit2, codigo);
        EXPECT_EQ(v("Preço Anterior"), 10);
        // 8 against 10 is 20 % off and the band ends at 5 %. On leaving the field this is only a
        // warning; the refusal belongs to the save.
        dialogs.expectMessage(u"Usuário não tem permissão de liberação de preço de 20%"_s, ui::Ok, ui::MsgType::Warning);
        digitaDetalhe(d.DBEdit4, u"8"_s);
        dialogs.verify();
        EXPECT_EQ(r.state(), db::DatasetState::Insert);
        // Leaving with typed data asks whether to save. No drops the record, and the count after
        // the dialog shows that nothing was written.
        dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
        d.B_Sair->click();
        return int(ui::Cancel);
    });
    l.B_Novo->click();
    dialogs.verify();
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.liberacao_preco WHERE codigo_empresa = %1"_s.arg(n(m_empresa))),
              u"0"_s);
}

// The detail's product search offers the record's table only, also after a
// word search in the dialog; with no table it offers nothing.
TEST_F(LiberacaoPrecoTest, TheProductSearchKeepsTheRecordsTableThroughAWordSearch)
{
    const QString agenteEntidade = scalar(u"SELECT e.codigo_entidade FROM korva_fin.representante r JOIN "
                                          "korva_ven.entidade e ON e.id_entidade = r.id_entidade WHERE "
                                          "r.codigo_representante = %1"_s.arg(n(agente)));
    const QString codigo = u"L%1"_s.arg(n(produto));
    exec(u"UPDATE korva_ven.produto SET codigo_produto = '%1', descricao = 'Picanha' WHERE sequencial_produto = %2"_s
             .arg(codigo, n(produto)));
    // Its description also begins with "Pica", so the word search would find it. Only the filter
    // on the record's table, where it has no price, keeps it out.
    const double fora = id();
    insereLinha(session(), u"korva_ven.produto"_s,
                {{"sequencial_produto", fora}, {"codigo_produto", u"M%1"_s.arg(n(fora))}, {"descricao", "Picanha fora"},
                 {"peso_liquido", 1}});
    test::ScriptedDialogs dialogs;
    TF_LiberacaoPreco& l = mostraLista();
    dialogs.expectModal([&](QWidget* w) {
        auto& d = *static_cast<TF_LiberacaoPrecoDetalhe*>(w);
        // Reads the codes by row number, so the query's current row isn't moved.
        const auto oferecidos = [] {
            QStringList c;
            db::Query& q = *F_PesquisaGlobal5->Query;
            for (int r = 0; r < q.recordCount(); ++r)
                c << q.fieldByName(u"Código"_s).valueAt(r).toString();
            return c;
        };
        digitaDetalhe(d.DBEdit1, n(cliente));
        digitaDetalhe(d.DBEdit3, agenteEntidade);
        digitaDetalhe(d.DBEdit5, n(tabela));
        // The product search is a modal inside the detail's modal. It is checked as it opens and
        // again after the word search, which must not lose the table's filter, and then closed
        // without a choice.
        dialogs.expectModal([&](QWidget*) {
            EXPECT_EQ(oferecidos(), QStringList{codigo});
            F_PesquisaGlobal5->Word_Search->setText(u"Pica"_s);
            test::UiDriver::click(F_PesquisaGlobal5->B_Localiza);
            EXPECT_EQ(oferecidos(), QStringList{codigo});
            return int(QDialog::Rejected);
        });
        EXPECT_TRUE(d.SpeedButton1->isVisible() && d.SpeedButton1->isEnabled());
        test::UiDriver::click(d.SpeedButton1);
        dialogs.verify();
        dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
        d.B_Sair->click();
        return int(ui::Cancel);
    });
    l.B_Novo->click();
    dialogs.verify();
}

// Altering keeps the stored table price on leaving the quantity; a release
// made for an order line, opened from the shown list, is only viewed.
TEST_F(LiberacaoPrecoTest, AnAlteredReleaseKeepsItsTablePriceAndALinesIsOnlyViewed)
{
    // Stored with a table price of 12 while the table says 10, so a fresh lookup would show at
    // once.
    const double guardada = liberacao({{"preco_anterior", 12}, {"peso_minimo_liberacao", 5}});
    // Any key of an order line makes it a release of a line; the line itself needn't exist for
    // this check.
    const double daLinha = liberacao({{"sequencial_item_pedido", id()}, {"preco_liberado", 8}});
    test::ScriptedDialogs dialogs;
    TF_LiberacaoPreco& l = mostraLista();
    for (const double chave : {guardada, daLinha}) {
        SCOPED_TRACE(chave == guardada ? "stored" : "of a line");
        ASSERT_TRUE(l.MainTable.locate(u"ID_LIBERACAO_PRECO"_s, chave));
        dialogs.expectModal([&](QWidget* w) {
            auto& d = *static_cast<TF_LiberacaoPrecoDetalhe*>(w);
            // Both panels are switched off for a line's release, which leaves it readable but not
            // changeable.
            EXPECT_EQ(d.Panel1->isEnabled(), chave == guardada);
            EXPECT_EQ(d.Panel3->isEnabled(), chave == guardada);
            if (chave == guardada) {
                EXPECT_TRUE(d.DBEdit1->readOnly());
                // Leaving the quantity of a stored release must keep both values: the price stays
                // at 12 and the quantity at 5, although 7 was typed.
                digitaDetalhe(d.DBEdit9, u"7"_s);
                EXPECT_EQ(l.MainTable.fieldByName(u"Preço Anterior"_s).asFloat(), 12);
                EXPECT_EQ(l.MainTable.fieldByName(u"PESO_MINIMO_LIBERACAO"_s).asFloat(), 5);
            }
            return int(ui::Cancel);
        });
        l.B_Altera->click();
        dialogs.verify();
    }
}

// The release sheet of the list's "Planilha de Liberação", on the fixture's
// customer (its agent and table proposed) and the standard product.
class PlanilhaLiberacaoTest : public LiberacaoPrecoTest {
protected:
    void SetUp() override
    {
        LiberacaoPrecoTest::SetUp();
        // Being in this table makes the product a standard one, shown on the sheet even when it
        // has no release.
        exec(u"INSERT INTO korva_ven.liberacao_preco_produto (id_liberacao_preco_produto, sequencial_produto) "
             "VALUES (%1, %2)"_s.arg(n(id()), n(produto)));
    }
    void TearDown() override
    {
        // Emptied without a filter, since the sheet of the next test would show any product left
        // here.
        exec(u"DELETE FROM korva_ven.liberacao_preco_produto"_s);
        LiberacaoPrecoTest::TearDown();
    }

    // Opens the sheet from the list, types the customer and loads the rows, then hands over to
    // work. The customer's agent and table are proposed by the sheet itself. Cancel at the end
    // means that rows found afterwards were written by posting them and not by closing the sheet.
    void planilha(test::ScriptedDialogs& dialogs, const std::function<void(TF_LiberacaoPrecoProduto&)>& work)
    {
        TF_LiberacaoPreco& l = mostraLista();
        dialogs.expectModal([&](QWidget* w) {
            auto& p = *static_cast<TF_LiberacaoPrecoProduto*>(w);
            digitaDetalhe(p.NumEdit2, n(cliente));
            p.b_execute->click();
            work(p);
            return int(ui::Cancel);
        });
        ASSERT_TRUE(l.SpeedButton1->isVisible() && l.SpeedButton1->isEnabled());
        l.SpeedButton1->click();
        dialogs.verify();
    }

    // A cell typed over, as the grid's editor writes it.
    static void celula(TF_LiberacaoPrecoProduto& p, double prod, int coluna, const QString& texto)
    {
        ASSERT_TRUE(p.Q_Produtos.locate(u"SEQUENCIAL_PRODUTO"_s, prod));
        // recNo() counts from 1 and the rows of the model from 0.
        const QModelIndex i = p.DTVProduto->model()->index(p.Q_Produtos.recNo() - 1, coluna);
        // The cell is made current before it is written, as it would be under the grid's editor.
        p.DTVProduto->setCurrentIndex(i);
        p.DTVProduto->model()->setData(i, texto);
    }

    // All releases of a product as one text, oldest key first. A missing quantity prints as "null"
    // to tell it from 0.000. concat skips nulls, so a release without a final date ends in a bare
    // dash, as in "12-". Without any release the text is empty.
    QString liberacoes(double prod)
    {
        return scalar(u"SELECT string_agg(concat(preco_anterior, ':', preco_liberado, ':', coalesce(peso_minimo_liberacao::text, "
                      "'null'), ':', to_char(data_vencimento, 'DD'), '-', to_char(data_vencimento_final, 'DD')), ' ' "
                      "ORDER BY id_liberacao_preco) FROM korva_ven.liberacao_preco WHERE sequencial_produto = %1"_s
                          .arg(n(prod)));
    }
};

// Each posted row, the database after it: the standard product at 0 writes
// nothing (a key is still drawn), at its minimum it is released; a higher
// price moves every release whose window holds the new one; "Rede" writes
// no quantity.
TEST_F(PlanilhaLiberacaoTest, EachPostedRowWritesItsRelease)
{
    // Lets every discount through, so the bands play no part in this test.
    faixa(0, 100, "P");
    test::ScriptedDialogs dialogs;
    planilha(dialogs, [&](TF_LiberacaoPrecoProduto& p) {
        EXPECT_EQ(p.v_codigo_representante, agente);
        EXPECT_EQ(p.v_sequencial_tabela_preco, tabela);
        ASSERT_TRUE(p.Q_Produtos.locate(u"SEQUENCIAL_PRODUTO"_s, produto));
        EXPECT_EQ(p.Q_Produtos.fieldByName(u"PRECO_ANTERIOR"_s).asFloat(), 10);
        EXPECT_EQ(p.Q_Produtos.fieldByName(u"PADRAO"_s).asInteger(), 1);
        EXPECT_TRUE(p.B_Adiciona->isEnabled());
        EXPECT_FALSE(p.B_Exclui->isEnabled());
        // nextval() uses up a number itself, so the post has to draw the one after it. currval()
        // only repeats the last number drawn in the same session and doesn't disturb the sequence.
        const double antes = scalar(u"SELECT nextval('korva_ven.sq_liberacao_preco')"_s).toDouble();
        // Typing a commission changes the row while its price stays at 0, so there is something to
        // post but nothing to release.
        celula(p, produto, 7, u"1"_s);
        p.b_execute->click();
        EXPECT_EQ(scalar(u"SELECT currval('korva_ven.sq_liberacao_preco')"_s).toDouble(), antes + 1);
        EXPECT_EQ(liberacoes(produto), QString());
        celula(p, produto, 4, u"10"_s);
        p.b_execute->click();
        EXPECT_EQ(liberacoes(produto), u"10.0000:10.0000:0.000:11-11"_s);
        // Its window of 6 to 16 March encloses the sheet's single day, and it has no quantity.
        // Both show below that it is taken over by the next post.
        liberacao({{"data_vencimento", QDateTime(QDate(2026, 3, 6), QTime(0, 0))},
                   {"data_vencimento_final", QDateTime(QDate(2026, 3, 16), QTime(0, 0))}, {"preco_liberado", 9}});
        celula(p, produto, 4, u"11"_s);
        p.b_execute->click();
        // The older release got the new price, the quantity 0 and also the sheet's window: 6 to 16
        // March has become 11 to 11.
        EXPECT_EQ(liberacoes(produto), u"10.0000:11.0000:0.000:11-11 10.0000:11.0000:0.000:11-11"_s);
        p.CheckBox1->click();
        celula(p, produto, 4, u"12"_s);
        p.b_execute->click();
        // With the box ticked the quantity goes back to null on both rows instead of staying at 0.
        EXPECT_EQ(liberacoes(produto), u"10.0000:12.0000:null:11-11 10.0000:12.0000:null:11-11"_s);
    });
}

// Delete removes the key's releases whose window encloses the sheet's;
// "<Todas>" shows only the standard products and edits nothing; a condition
// the table does not take leaves the table's key at 0.
TEST_F(PlanilhaLiberacaoTest, DeleteOtherCompaniesAndAnInvalidCondition)
{
    const double outro = id();
    insereLinha(session(), u"korva_ven.produto"_s, {{"sequencial_produto", outro}, {"codigo_produto", n(outro)},
                                                    {"descricao", "Cupim"}});
    // Runs from 1 to 20 March and so encloses the sheet's 11 March; deleting the row removes it.
    // The next one starts on the 12th, doesn't enclose that day and has to stay.
    liberacao({{"sequencial_produto", outro}, {"data_vencimento", QDateTime(QDate(2026, 3, 1), QTime(0, 0))},
               {"data_vencimento_final", QDateTime(QDate(2026, 3, 20), QTime(0, 0))}});
    liberacao({{"sequencial_produto", outro}, {"data_vencimento", QDateTime(QDate(2026, 3, 12), QTime(0, 0))}});
    const double ca = id();
    insereLinha(session(), u"korva_ven.tabela_preco"_s,
                {{"sequencial_tabela_preco", ca}, {"numero_tabela", 83}, {"descricao", "Prazo"}, {"tipo_preco", "CA"},
                 {"codigo_empresa", m_empresa}});
    test::ScriptedDialogs dialogs;
    planilha(dialogs, [&](TF_LiberacaoPrecoProduto& p) {
        // The standard product and the one shown because of its release.
        ASSERT_EQ(p.Q_Produtos.recordCount(), 2);
        ASSERT_TRUE(p.Q_Produtos.locate(u"SEQUENCIAL_PRODUTO"_s, outro));
        ASSERT_TRUE(p.B_Exclui->isEnabled());
        dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
        p.B_Exclui->click();
        EXPECT_EQ(liberacoes(outro), u"10.0000:9.0000:null:12-"_s);
        // The deleted product leaves the sheet although its release of the 12th is still stored,
        // as that one lies outside the sheet's day.
        EXPECT_EQ(p.Q_Produtos.recordCount(), 1);
        const int todas = p.dblEmpresa->findText(u"<Todas>"_s);
        ASSERT_GE(todas, 0);
        p.dblEmpresa->setCurrentIndex(todas);
        // setCurrentIndex alone doesn't tell the sheet of a choice by the user, so the signal is
        // sent by hand.
        emit p.dblEmpresa->activated(todas);
        ASSERT_EQ(p.Q_Produtos.recordCount(), 1);
        EXPECT_EQ(p.Q_Produtos.fieldByName(u"PADRAO"_s).asInteger(), 1);
        EXPECT_FALSE(p.B_Adiciona->isEnabled());
        EXPECT_TRUE(p.DTVProduto->readOnly());
        dialogs.expectMessage(u"Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"_s,
                              ui::Ok, ui::MsgType::Warning);
        const int propria = p.dblEmpresa->findText(u"Empresa %1"_s.arg(n(m_empresa)), Qt::MatchEndsWith);
        p.dblEmpresa->setCurrentIndex(propria);
        emit p.dblEmpresa->activated(propria);
        // The table is linked to the agent first, so the missing condition is the reason left for
        // refusing it.
        exec(u"INSERT INTO korva_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) "
             "VALUES (%1, %2)"_s.arg(n(ca), n(agente)));
        digitaDetalhe(p.NumEdit3, u"83"_s);
        EXPECT_EQ(p.v_sequencial_tabela_preco, 0);
    });
}

// Bands of both kinds: the kind whose aggregated minimum is highest decides,
// refusing with its own text; nothing is written.
TEST_F(PlanilhaLiberacaoTest, TheKindWithTheHighestMinimumDecides)
{
    // The lowest bounds are 0 for the percentage and 1 for the value, so the value kind decides.
    // 0.50 off is below 1 and is refused with the price in the text.
    faixa(0, 3, "P");
    faixa(1, 2, "V");
    test::ScriptedDialogs dialogs;
    planilha(dialogs, [&](TF_LiberacaoPrecoProduto& p) {
        dialogs.expectMessage(u"Usuário não tem permissão de liberação de preço de R$ 9,5000"_s, ui::Ok,
                              ui::MsgType::Warning);
        celula(p, produto, 4, u"9,5"_s);
        p.b_execute->click();
        dialogs.verify();
        // The links are deleted so that only the two new bands count. The percentage now has the
        // higher minimum, 2 against 0, and 5 % lies above its limit of 4. The value band would
        // have covered the 0.50.
        exec(u"DELETE FROM korva_ven.faixa_liberacao_preco_user WHERE usuario = '%1'"_s.arg(usuario));
        faixa(0, 1, "V");
        faixa(2, 4, "P");
        dialogs.expectMessage(u"Usuário não tem permissão de liberação de preço de 5%"_s, ui::Ok, ui::MsgType::Warning);
        // Posted again without typing, which works because the refused row is still being edited.
        p.b_execute->click();
        dialogs.verify();
        EXPECT_EQ(p.Q_Produtos.state(), db::DatasetState::Edit);
    });
    EXPECT_EQ(liberacoes(produto), QString());
}

// Two sheets posting one product and key at once: the second waits for the
// first's lock and then updates its release; one release is left.
TEST_F(PlanilhaLiberacaoTest, TwoSheetsPostingOneKeyLeaveOneRelease)
{
    faixa(0, 100, "P");
    TF_LiberacaoPrecoProduto::Liberacao l;
    l.empresa = m_empresa;
    l.cliente = cliente;
    l.representante = agente;
    l.tabela = tabela;
    l.produto = produto;
    l.precoAnterior = 10;
    l.precoLiberado = 10;
    l.quantidade = 0.0;
    l.inicio = l.fim = QDate(2026, 3, 11);
    // The lock has to be held by another connection, as one session would not wait for itself.
    test::ConnPtr outra = database().connect();
    db::Session segunda;
    segunda.attach(outra.get());
    segunda.startTransaction();
    // Taken in this thread before the other one starts, so the lock is held for certain when
    // Q_Atualiza() asks for it. The open transaction keeps it until the commit.
    TF_LiberacaoPrecoProduto::TravaChave(segunda, l);
    std::thread outraPlanilha([&] {
        // Leaves time for the call below to reach the lock and wait. The row is inserted only
        // then, so it didn't exist when the second sheet began.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        segunda.exec(u"INSERT INTO korva_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, "
                     "codigo_representante, sequencial_tabela_preco, sequencial_produto, preco_anterior, preco_liberado, "
                     "data_vencimento, data_vencimento_final) VALUES (%1, %2, %3, %4, %5, %6, 10, 9.9, "
                     "'2026-03-11', '2026-03-11')"_s
                         .arg(n(id()), n(m_empresa), n(cliente), n(agente), n(tabela), n(produto)));
        segunda.commit();
    });
    l.id = id();
    // Waits until the other transaction commits, then finds the release at 9.9 and updates it.
    // Without the wait it would see no release and insert a second one.
    TF_LiberacaoPrecoProduto::Q_Atualiza(l);
    // The thread works on segunda, so it has to end before the connection is detached.
    outraPlanilha.join();
    segunda.detach();
    // A count of 1 shows that the key wasn't inserted twice, and 10.0000 that the later sheet's
    // price replaced 9.9.
    EXPECT_EQ(scalar(u"SELECT concat(count(*), ':', max(preco_liberado)) FROM korva_ven.liberacao_preco WHERE "
                     "sequencial_produto = %1"_s.arg(n(produto))),
              u"1:10.0000"_s);
}

// A new row: the product typed in "Código" brings its description and
// minimum price; Tab let go on "Comissão" writes it and begins the next row.
TEST_F(PlanilhaLiberacaoTest, ANewRowIsWrittenFromItsCommission)
{
    faixa(0, 100, "P");
    const double outro = id();
    insereLinha(session(), u"korva_ven.produto"_s, {{"sequencial_produto", outro}, {"codigo_produto", n(outro)},
                                                    {"descricao", "Fraldinha"}});
    insereLinha(session(), u"korva_ven.item_preco"_s,
                {{"sequencial_tabela_preco", tabela}, {"sequencial_produto", outro}, {"preco", 20}});
    test::ScriptedDialogs dialogs;
    planilha(dialogs, [&](TF_LiberacaoPrecoProduto& p) {
        ASSERT_TRUE(p.B_Adiciona->isEnabled());
        p.B_Adiciona->click();
        // Kept for the cells that follow, because the new row has no product key yet by which
        // celula() could locate it.
        const int linhaNova = p.Q_Produtos.recNo() - 1;
        const auto digita = [&](int coluna, const QString& texto) {
            const QModelIndex i = p.DTVProduto->model()->index(linhaNova, coluna);
            p.DTVProduto->setCurrentIndex(i);
            p.DTVProduto->model()->setData(i, texto);
        };
        digita(0, n(outro));
        EXPECT_EQ(p.Q_Produtos.fieldByName(u"DESCRICAO"_s).asString(), u"Fraldinha"_s);
        EXPECT_EQ(p.Q_Produtos.fieldByName(u"PRECO_ANTERIOR"_s).asFloat(), 20);
        digita(4, u"20"_s);
        // The sheet reads numbers with a decimal comma.
        digita(7, u"1,5"_s);
        QKeyEvent solta(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
        // The sheet acts when the key is let go, so the release is sent to the grid alone, without
        // a press before it.
        QCoreApplication::sendEvent(p.DTVProduto, &solta);
        // In Insert again with the first column current: the row just written is done and an empty
        // one has begun.
        EXPECT_EQ(p.Q_Produtos.state(), db::DatasetState::Insert);
        EXPECT_EQ(p.DTVProduto->currentIndex().column(), 0);
    });
    // Read after the sheet was closed with Cancel: the posted row stays, and the empty one begun
    // after it hasn't added a release to this product.
    EXPECT_EQ(liberacoes(outro), u"20.0000:20.0000:0.000:11-11"_s);
}

} // namespace
