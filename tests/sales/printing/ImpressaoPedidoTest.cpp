/*
 * Drives the order list's print dialog by clicking its real buttons, then checks the pages, the
 * text jobs and the printed marks that result. A test creates orders with pedido and item, calls
 * lista to search them, ticks rows, and hands its presses to roda. roda scripts the modal dialog
 * before pressing the list's button, because that press runs the whole dialog. Preview pages come
 * back from roda, while printed output goes to the two recording objects. The item columns are
 * read straight from the dialog's query, without showing the dialog.
 */
#include "sales/Pedidos.h"

#include "banking/ModeloPagina.h"
#include "framework/U_Preview.h"
#include "print/RecordingSink.h"
#include "print/ReportPrinter.h"
#include "print/ReportViewer.h"
#include "sales/orders/U_DigitacaoPedidoParametroRelatorio.h"
#include "support/Golden.h"
#include "ui/RadioGroup.h"

#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace korva::test {
namespace {

// Page reports sent to the printer, kept.
class ImpressoraPaginas : public print::ReportPrinter {
public:
    // Construction installs the object as the global printer and destruction clears it, so it must
    // live across the roda calls whose jobs it should keep.
    ImpressoraPaginas() { setInstance(this); }
    ~ImpressoraPaginas() override { setInstance(nullptr); }
    void print(const QList<print::ReportPage>& pages, const QString&, int) override { trabalhos.append(pages); }
    // One entry per print call, holding that job's pages; an empty list means the page printer was
    // not reached.
    QList<QList<print::ReportPage>> trabalhos;
};

// What the user chooses in the print dialog before a button.
struct Escolha {
    int layout = 0;  // "Venda", "Venda (Matricial)", "Distribuição"
    int formato = 0; // "Contínuo", "Um por Página", "Dois por Página"
    bool naoImpressos = false;
};

// The order print from the list, on orders of one company whose customer has
// a full address.
class ImpressaoPedidoTest : public PedidosFixture {
protected:
    // The base fixture goes first because the statements below need its session. The number given
    // to mundo grows with each test in the process, 7101 for the first, and stays clear of the
    // fixed 7171 to 7174 and 7190 used below as long as fewer than 70 tests run.
    void SetUp() override
    {
        PedidosFixture::SetUp();
        print::JobSink::setInstance(&sink);
        mundo(7100 + (++s_empresa));
        enderecos();
    }

    // Writes to the rows whose keys the fixture holds at the moment of the call, so it has to
    // follow mundo and be repeated after another mundo.
    void enderecos()
    {
        exec(u"UPDATE korva_ven.entidade SET endereco = 'RUA DAS AÇUCENAS', numero = '120', cidade = 'SÃO JOSÉ', "
             "uf = 'SC', cep = '88101-000', fone = '(48) 3333-4444' WHERE id_entidade = %1"_s.arg(n(cliente)));
        // Both values go through one arg call: %2, though it stands first in the text, takes
        // regiao and %1 in the WHERE clause takes cliente.
        exec(u"UPDATE korva_fin.cliente SET endereco = 'RUA DAS AÇUCENAS', numero = '120', bairro = 'KOBRASOL', "
             "uf = 'SC', sequencial_regiao_venda = %2 WHERE codigo_cliente = %1"_s.arg(n(cliente), n(regiao)));
        exec(u"UPDATE korva_fis.empresa SET cgc = '11222333000181' WHERE codigo_empresa = %1"_s.arg(n(m_empresa)));
        exec(u"UPDATE korva_ven.produto SET codigo_unidade_peso = 'KG' WHERE sequencial_produto = %1"_s.arg(n(produto)));
    }

    // The sink is a member of the fixture, so the global pointer is cleared before the object
    // dies.
    void TearDown() override
    {
        print::JobSink::setInstance(nullptr);
        PedidosFixture::TearDown();
    }

    // Keys are doubles; fixed notation without decimals keeps a large one usable in SQL, 1234567
    // rather than the default 1.23457e+06.
    static QString n(double v) { return QString::number(v, 'f', 0); }

    // The list searched on today's orders.
    void lista()
    {
        abre();
        localiza();
    }

    // Ticks an order by walking the list's records, which count from 1. The loop does not stop at
    // a match, so the current record is no longer the one it was before; a test that needs a given
    // current row sets it afterwards. An order that isn't in the list changes nothing.
    void marca(double pedido)
    {
        db::Query& q = tela->MainTable;
        for (int r = 1; r <= q.recordCount(); ++r) {
            q.setRecNo(r);
            if (q.fieldByName(u"SEQUENCIAL_PEDIDO"_s).asFloat() == pedido) {
                q.edit();
                q.fieldByName(u"SELECIONA"_s).setAsInteger(1);
                q.post();
            }
        }
    }

    // The layout is chosen first because it decides the rest: picking layout 1 moves the format by
    // itself, and the filter box is enabled for layout 2 alone. Disabled controls are skipped
    // silently, so under model B the requested layout and format have no effect.
    static void escolhe(TF_DigitacaoPedidoParametroRelatorio& f, const Escolha& e)
    {
        // Clicks the button instead of setting the index, so that the dialog's own reactions run.
        // It relies on findChildren giving the radio buttons in item order.
        auto clica = [](ui::RadioGroup* g, int i) {
            const auto botoes = g->findChildren<QRadioButton*>();
            if (g->isEnabled() && i < botoes.size() && g->itemIndex() != i)
                botoes[i]->click();
        };
        clica(f.RadioGroup1, e.layout);
        clica(f.RadioGroup2, e.formato);
        // A click toggles the box, hence the comparison first; a box already in the wanted state
        // is left alone.
        if (f.CheckBox2->isEnabled() && f.CheckBox2->isChecked() != e.naoImpressos)
            f.CheckBox2->click();
        // A fixed date and time keeps the page texts the same from run to run, which the golden
        // comparison needs.
        for (print::PageReport* r : {&f.Report1, &f.Report2, &f.RepModeloB})
            r->printDateTime = QDateTime(QDate(2026, 3, 11), QTime(10, 0));
    }

    // One press of the dialog: the choices, the button, and the dialogs the
    // press is to show (scripted just before it).
    struct Execucao {
        Escolha escolha;
        bool visualiza = true;
        // Runs after the choices are made and right before the button is pressed; empty means the
        // press needs no further dialog.
        std::function<void()> antes = {};
    };

    // One run of the dialog: each press in turn (a preview's pages are
    // kept); the dialog is left with "Sair".
    QList<QList<print::ReportPage>> roda(ScriptedDialogs& dialogs, const QList<Execucao>& execucoes)
    {
        // Filled from inside the modal callbacks, which run during the click on B_Print below, so
        // the references they capture are still alive. Prints add nothing here, and neither does a
        // preview of layout 1: an index counts previews of the page layouts, not presses.
        QList<QList<print::ReportPage>> previas;
        dialogs.expectModalDriven([&](QWidget* w) {
            auto* f = qobject_cast<TF_DigitacaoPedidoParametroRelatorio*>(w);
            ASSERT_TRUE(f);
            EXPECT_LE(f->width(), 1366);
            for (const Execucao& x : execucoes) {
                const Escolha& escolha = x.escolha;
                const bool visualiza = x.visualiza;
                escolhe(*f, escolha);
                if (x.antes)
                    x.antes();
                ui::SpeedButton* b = visualiza ? f->B_Visualiza : f->B_Imprime;
                ASSERT_TRUE(b->isVisible() && b->isEnabled());
                // The preview window is modal too, so its handler must be queued before the click
                // that opens it. Layout 1 is the text layout and opens no TF_Preview, so a handler
                // queued for it would stay unused.
                if (visualiza && escolha.layout != 1)
                    dialogs.expectModal([&](QWidget* p) {
                        previas.append(qobject_cast<TF_Preview*>(p)->ppViewer1->pages());
                        return int(QDialog::Accepted);
                    });
                b->click();
            }
            // Pressing a print or preview button leaves the dialog open, which is what lets
            // several presses share one opening; this click ends the modal run.
            f->B_Sair->click();
        });
        EXPECT_TRUE(tela->B_Print->isVisible() && tela->B_Print->isEnabled());
        tela->B_Print->click();
        return previas;
    }

    // With no printed order string_agg yields NULL, which reads as an empty text and matches the
    // "" of the cases. The test compares these order numbers with the values pedido() returned, so
    // it counts on both being equal.
    QString impressos()
    {
        return scalar(u"SELECT string_agg(numero_pedido::text, ',' ORDER BY numero_pedido) FROM korva_ven.pedido "
                      "WHERE codigo_empresa = %1 AND impresso = 1"_s.arg(n(m_empresa)));
    }

    static void golden(const char* nome, const QString& texto)
    {
        expectGoldenIn(goldenDir(u"sales"_s), QString::fromLatin1(nome), texto.toUtf8());
    }

    // Static because gtest builds a new fixture object for each test; a plain member would give
    // every test the same company number.
    static inline int s_empresa = 0;
    print::RecordingSink sink;
};

// Marking: only a print marks, and only key 2's orders; a preview, a
// cancelled printer dialog and a destination the text printer refuses mark
// nothing; nothing ticked prints the current order.
TEST_F(ImpressaoPedidoTest, APrintMarksKeyTwosOrdersAndNothingElseDoes)
{
    // b stays unticked on purpose: had the print marked the whole list, its number would show up
    // between those of a and c.
    const double a = pedido(), b = pedido(), c = pedido();
    for (double p : {a, b, c})
        item(p);
    lista();
    marca(a);
    marca(c);
    ImpressoraPaginas impressora;
    // Marks stay in the database from one case to the next, so the case that does mark has to come
    // last. No value in dialogo means that no printer dialog is expected, false that it is
    // cancelled, true that it is accepted.
    struct Caso {
        const char* caso;
        Escolha escolha;
        bool visualiza;
        std::optional<bool> dialogo; // the printer dialog's answer
        bool recusa;                 // the text printer refuses its destination
        const char* impressos;
    } casos[] = {
        {"preview", {}, true, std::nullopt, false, ""},
        {"printer dialog cancelled", {}, false, false, false, ""},
        {"text printer refuses", {1, 2}, false, true, true, ""},
        {"print", {}, false, true, false, "a,c"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        ScriptedDialogs dialogs;
        sink.refusal = k.recusa ? std::optional<QString>(u"Impressora LPT1 indisponível"_s) : std::nullopt;
        roda(dialogs, {{k.escolha, k.visualiza, [&] {
                            if (k.dialogo)
                                dialogs.expectPrintSetup(*k.dialogo);
                        }}});
        dialogs.verify();
        QString esperado = QString::fromLatin1(k.impressos);
        // Turns the letters into order numbers: with keys 501 and 503, "a,c" becomes "501,503".
        // The first replacement inserts digits only, so the second cannot hit it.
        esperado.replace(u"a"_s, n(a)).replace(u"c"_s, n(c));
        EXPECT_EQ(impressos(), esperado);
    }
    // Four cases, yet one page job: the preview, the cancelled dialog and the text layout do not
    // reach this printer. The refused text job leaves nothing in the sink either.
    EXPECT_EQ(impressora.trabalhos.size(), 1);
    EXPECT_TRUE(sink.jobs.isEmpty());
    // Nothing ticked: the current order alone.
    tela->MarcaSelecao(0);
    tela->MainTable.setRecNo(1);
    const double atual = tela->MainTable.fieldByName(u"SEQUENCIAL_PEDIDO"_s).asFloat();
    ScriptedDialogs dialogs;
    const auto previas = roda(dialogs, {{Escolha{}, true}});
    dialogs.verify();
    ASSERT_EQ(previas.size(), 1);
    const QString textos = previas[0][0].textsOf(u"detail"_s).join(u'|');
    EXPECT_TRUE(textos.contains(n(atual))) << textos.toStdString();
    EXPECT_EQ(previas[0].size(), 1);
}

// "Somente Pedidos não Impressos", checked once, keeps filtering the
// dialog's later runs after it is unchecked.
TEST_F(ImpressaoPedidoTest, TheNotPrintedFilterStaysForLaterRuns)
{
    const double a = pedido({{"impresso", 1}}), b = pedido();
    item(a);
    item(b);
    lista();
    tela->MarcaSelecao(1);
    ScriptedDialogs dialogs;
    // All three presses happen in one opening of the dialog. Layout 2 is used because the box can
    // be clicked only there.
    const auto previas = roda(dialogs, {{Escolha{2, 0, false}}, {Escolha{2, 0, true}}, {Escolha{2, 0, false}}});
    dialogs.verify();
    ASSERT_EQ(previas.size(), 3);
    // Counts orders by the element db1 of the detail band, which appears once per order.
    auto pedidos = [](const QList<print::ReportPage>& paginas) {
        int k = 0;
        for (const auto& p : paginas)
            for (const auto& i : p.items)
                k += i.band == u"detail"_s && i.name == u"db1"_s;
        return k;
    };
    EXPECT_EQ(pedidos(previas[0]), 2);
    EXPECT_EQ(pedidos(previas[1]), 1);
    EXPECT_EQ(pedidos(previas[2]), 1);
}

// The option rules: "Distribuição" alone enables the filter box, the
// dot-matrix layout takes "Dois por Página" and refuses "Contínuo"; a
// company on model B gets its layout locked.
TEST_F(ImpressaoPedidoTest, OptionRulesAndModelB)
{
    item(pedido());
    lista();
    ScriptedDialogs dialogs;
    dialogs.expectModalDriven([&](QWidget* w) {
        auto* f = qobject_cast<TF_DigitacaoPedidoParametroRelatorio*>(w);
        EXPECT_EQ(f->Label2->text(), tela->ComboEmpresa->currentText());
        EXPECT_FALSE(f->CheckBox2->isEnabled());
        f->RadioGroup1->findChildren<QRadioButton*>()[2]->click();
        EXPECT_TRUE(f->CheckBox2->isEnabled());
        f->RadioGroup1->findChildren<QRadioButton*>()[1]->click();
        EXPECT_FALSE(f->CheckBox2->isEnabled());
        // Choosing layout 1 has moved the format to index 2 without a click on it.
        EXPECT_EQ(f->RadioGroup2->itemIndex(), 2);
        // The message opens within the click, so it is scripted first. The refused choice must
        // then fall back to index 2.
        dialogs.expectMessage(u"Opção não permitida para \"Venda (Matricial)\""_s, ui::Ok, ui::MsgType::Information);
        f->RadioGroup2->findChildren<QRadioButton*>()[0]->click();
        EXPECT_EQ(f->RadioGroup2->itemIndex(), 2);
        f->B_Sair->click();
    });
    tela->B_Print->click();
    dialogs.verify();
    exec(u"UPDATE korva_ven.parametros SET modelo_impressao_pedido = 'B' WHERE codigo_empresa = %1"_s.arg(n(m_empresa)));
    localiza();
    dialogs.expectModalDriven([&](QWidget* w) {
        auto* f = qobject_cast<TF_DigitacaoPedidoParametroRelatorio*>(w);
        EXPECT_FALSE(f->RadioGroup1->isEnabled());
        EXPECT_FALSE(f->RadioGroup2->isEnabled());
        EXPECT_EQ(f->RadioGroup2->itemIndex(), 1);
        f->B_Sair->click();
    });
    tela->B_Print->click();
    dialogs.verify();
}

// The item columns of the print: an order with every kind of item (shipped
// or not, unit or weight, KG product or not), freight on the customer ('C'),
// IPI on and off, one product without its ICMS group; and the decimals.
TEST_F(ImpressaoPedidoTest, TheItemColumns)
{

    // A product with neither ICMS group nor fiscal classification: its rows show rates of 0 and
    // the '*'.
    const double un = id();
    insereLinha(session(), u"korva_ven.produto"_s,
                {{"sequencial_produto", un}, {"codigo_produto", "P2"}, {"descricao", "Linguiça"},
                 {"codigo_unidade_medida", "UN"}, {"peso_liquido", 2}, {"tipo_classificacao", "CCO"}});
    // The suite shares one database, so the row may already be there; the insert then leaves it as
    // it is.
    ownerExec(u"INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, aliquota_ipi) VALUES (7, 5) "
              "ON CONFLICT DO NOTHING"_s);
    exec(u"UPDATE korva_ven.produto SET codigo_unidade_peso = 'KG', peso_liquido = 1.5, sequencial_grupo_icms = 7, "
         "id_classificacao_fiscal = 7 WHERE sequencial_produto = %1"_s.arg(n(produto)));
    ownerExec(u"INSERT INTO korva_mat.estado (uf, nome) VALUES ('SC', 'Santa Catarina') ON CONFLICT DO NOTHING"_s);
    // The region of the state must equal the destino of the group item below: customer in SC,
    // region SUL, rate 12.
    ownerExec(u"UPDATE korva_mat.estado SET codigo_regiao_uf = 'SUL' WHERE uf = 'SC'"_s);
    // Makes sure the table has a row, since the updates of recupera_ipi further down would
    // otherwise change nothing.
    ownerExec(u"INSERT INTO korva.config_korva (ativa_log_auditoria) SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM korva.config_korva)"_s);
    insereLinha(session(), u"korva_ven.item_grupo_icms"_s,
                {{"id_item_grupo_icms", id()}, {"sequencial_grupo_icms", 7}, {"sequencial_categoria_pedido", categoria},
                 {"destino", "SUL"}, {"aliquota_icms", 12}});
    exec(u"UPDATE korva_fis.empresa SET incide_ipi = 1 WHERE codigo_empresa = %1"_s.arg(n(m_empresa)));
    const double p = pedido({{"tipo_frete", "C"}, {"valor_frete", 10}});
    // Not shipped: the base takes the average stock weight, 4 x 1.2 x 10.125 = 48.6, while the
    // total takes the net weight and the price rounded to cents, 4 x 1.5 x 10.13 = 60.78.
    item(p, {{"tipo_unidade_medida", "U"}, {"quantidade", 4}, {"peso_medio_estoque", 1.2}, {"valor_unitario", 10.125}});
    // Shipped with a weight: base and total are both 5.5 x 10.125 = 55.6875, shown as 55.69; the
    // net weight column stays 4 x 1.5 = 6.
    item(p, {{"tipo_unidade_medida", "U"}, {"quantidade", 4}, {"quantidade_peso", 5.5}, {"expedido", 1},
             {"valor_unitario", 10.125}});
    // Shipped by unit: the value counts the 3 shipped, 3 x 2 = 6, but the net weight counts the 5
    // ordered, 5 x 2 = 10.
    item(p, {{"sequencial_produto", un}, {"tipo_unidade_medida", "U"}, {"quantidade", 5}, {"quantidade_expedido", 3},
             {"expedido", 1}, {"valor_unitario", 2}});
    item(p, {{"tipo_unidade_medida", "P"}, {"quantidade", 7.25}, {"valor_unitario", 3}});
    const double q = pedido();
    item(q, {{"valor_unitario", 2.5}});
    item(q, {{"valor_unitario", 3.25}});
    lista();
    TF_DigitacaoPedidoParametroRelatorio f(tela.get());
    const char* const campos[] = {"VALOR_BASE", "PESO_LIQUIDO", "VALOR_TOTAL", "TOTAL_ITEM_GERAL", "RATEIO_FRETE",
                                  "ALIQ_ICMS", "ALIQ_IPI", "VALOR_IPI", "TOTAL_ITEM", "PROBLEMA_CADASTRAL",
                                  "TIPO_UNIDADE_MEDIDA_PRODUTO", "TIPO_UNIDADE", "QTDE_DECIMAL"};
    // Reopens the query on each call, so a change of the configuration between cases is seen. NULL
    // becomes "-", and ten significant digits show 2.9945 in full.
    const auto linhas = [&](double pedido) {
        f.Q_ItemPedido.close();
        f.Q_ItemPedido.paramByName(u"SEQUENCIAL_PEDIDO"_s).setAsFloat(pedido);
        f.Q_ItemPedido.open();
        QStringList r;
        for (int i = 0; i < f.Q_ItemPedido.recordCount(); ++i) {
            QStringList c;
            for (const char* campo : campos) {
                const QVariant v = f.Q_ItemPedido.fieldByName(QString::fromLatin1(campo)).valueAt(i);
                bool numero = false;
                const double d = v.toDouble(&numero);
                c << (v.isNull() ? u"-"_s : v.typeId() == QMetaType::QString ? v.toString() : QString::number(d, 'g', 10));
                Q_UNUSED(numero);
            }
            r << c.join(u' ');
        }
        return r;
    };
    // Freight share is total over the order's base sum: 60.78 / 132.04 x 10 = 4.6. IPI is taken on
    // base plus the share rounded to one decimal: (55.69 + 4.2) x 5% = 2.9945. The item total adds
    // the two-decimal share: 55.69 + 4.22 + 2.9945 = 62.9045.
    struct Caso {
        const char* caso;
        int recupera;
        double pedido;
        QStringList esperado;
    } casos[] = {
        // base, net weight, total, order's base sum, freight share, ICMS, IPI, IPI value, item total, '*', unit, kind, decimals
        {"IPI on", 1, p,
         {u"48.6 6 60.78 132.04 4.6 12 5 2.66 55.86 - CX Und 3"_s, u"55.69 6 55.69 132.04 4.22 12 5 2.9945 62.9045 - CX Und 3"_s,
          u"6 10 6 132.04 0.45 0 0 0 6.45 * PC Und 3"_s, u"21.75 7.25 21.75 132.04 1.65 12 5 1.1675 24.5675 - KG Peso 3"_s}},
        {"IPI off", 0, p,
         {u"48.6 6 60.78 132.04 4.6 12 0 0 53.2 - CX Und 3"_s, u"55.69 6 55.69 132.04 4.22 12 0 0 59.91 - CX Und 3"_s,
          u"6 10 6 132.04 0.45 0 0 0 6.45 * PC Und 3"_s, u"21.75 7.25 21.75 132.04 1.65 12 0 0 23.4 - KG Peso 3"_s}},
        {"two decimals, no freight", 0, q,
         {u"25 10 25 57.5 0 12 0 0 25 - KG Peso 2"_s, u"32.5 10 32.5 57.5 0 12 0 0 32.5 - KG Peso 2"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        ownerExec(u"UPDATE korva.config_korva SET recupera_ipi = %1"_s.arg(c.recupera));
        EXPECT_EQ(linhas(c.pedido), c.esperado) << linhas(c.pedido).join(u'\n').toStdString();
    }
    // The configuration row is shared by the suite, so it is put back to 0 for the tests that
    // follow.
    ownerExec(u"UPDATE korva.config_korva SET recupera_ipi = 0"_s);
}

// The page models of three orders "Dois por Página" (orders 1-2, then 3):
// "Venda", "Distribuição" and model B, each against its reviewed golden.
TEST_F(ImpressaoPedidoTest, PageModelsOfThreeOrdersTwoPerPage)
{
    // A fixed number, whereas the one from SetUp depends on how many tests ran before; the goldens
    // are compared as text.
    mundo(7190);
    enderecos();
    const double a = pedido({{"observacao_pedido", "Entregar pela manhã"}, {"observacao_nota", "Pedido de teste"}});
    const double b = pedido({{"ordem_carregamento", 3}});
    const double c = pedido();
    item(a, {{"valor_unitario", 21.5}});
    item(a, {{"quantidade", 2.5}, {"valor_unitario", 18.125}});
    item(b, {{"quantidade", 12}});
    item(c, {{"quantidade", 1}, {"valor_unitario", 40}});
    lista();
    tela->MarcaSelecao(1);
    ScriptedDialogs dialogs;
    const auto previas = roda(dialogs, {{Escolha{0, 2}}, {Escolha{2, 2}}});
    dialogs.verify();
    ASSERT_EQ(previas.size(), 2);
    EXPECT_EQ(previas[0].size(), 2);
    golden("pedido_venda_dois.txt", modeloPaginas(previas[0]));
    golden("pedido_distribuicao_dois.txt", modeloPaginas(previas[1]));
    exec(u"UPDATE korva_ven.parametros SET modelo_impressao_pedido = 'B' WHERE codigo_empresa = %1"_s.arg(n(m_empresa)));
    localiza();
    tela->MarcaSelecao(1);
    // Both option groups are locked under model B, so the {0, 2} asked for here is passed over by
    // escolhe.
    const auto b2 = roda(dialogs, {{Escolha{0, 2}}});
    dialogs.verify();
    ASSERT_EQ(b2.size(), 1);
    golden("pedido_modelo_b.txt", modeloPaginas(b2[0]));
}

// The dot-matrix layout, printed, against reviewed transcripts.
TEST_F(ImpressaoPedidoTest, DotMatrixTranscripts)
{
    struct Caso {
        const char* golden;
        int formato;
        std::vector<int> itens; // items per order
    } casos[] = {
        {"matricial_3_itens.txt", 2, {3}},
        {"matricial_dois_por_pagina.txt", 2, {2, 3}},
        {"matricial_25_itens.txt", 2, {25}},
        {"matricial_um_por_pagina.txt", 1, {2, 1}},
    };
    int k = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        // Each case gets a company of its own, 7171 to 7174, so orders of the case before stay out
        // of its print.
        mundo(7170 + (++k));
        enderecos();
        for (int quantos : c.itens) {
            const double p = pedido();
            // Quantities rise by one and every fifth item costs 9.875: i = 3 gives 4 at 15.5, i =
            // 4 gives 5 at 9.875. The 25-item order thus mixes prices of one and three decimals.
            for (int i = 0; i < quantos; ++i)
                item(p, {{"quantidade", 1 + i}, {"valor_unitario", i % 5 == 4 ? 9.875 : 12.5 + i}});
        }
        lista();
        tela->MarcaSelecao(1);
        // The sink lives for the whole test; without clearing, the count of one job would fail
        // from the second case on.
        sink.jobs.clear();
        ScriptedDialogs dialogs;
        roda(dialogs, {{Escolha{1, c.formato}, false, [&] { dialogs.expectPrintSetup(true); }}});
        dialogs.verify();
        ASSERT_EQ(sink.jobs.size(), 1);
        golden(c.golden, sink.transcript());
    }
}

} // namespace
} // namespace korva::test
