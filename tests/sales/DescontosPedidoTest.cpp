/*
 * Drives the order list and the header it opens, and checks how agent rights, customer conditions
 * and Suframa settle an order's discounts. The fixture builds a fresh company and a 7 percent
 * Suframa rule; the tests then write their rows straight to the database before opening the
 * screens. Expectations on dialogs are queued on ScriptedDialogs ahead of the click that raises
 * them, because the click blocks until the modal closes. The checks on the header therefore run
 * inside the queued callback, and verify() follows once the click has returned.
 */
#include "Pedidos.h"

#include "ui/DBEdit.h"

#include <QLabel>
#include <QTabWidget>

using namespace korva;
using test::Campos;
using test::insereLinha;
using test::operator+;
using namespace Qt::StringLiterals;

namespace {

// The discounts tab of an order's header, from "&Altera".
class DescontosPedidoTest : public test::PedidosFixture {
protected:
    void SetUp() override
    {
        PedidosFixture::SetUp();
        // Static, so it outlives a single test: the first one gets company 980, the next 981, and
        // their rows don't collide.
        static int empresa = 980;
        mundo(empresa++);
        // The region must equal the destino of the rule inserted below. The upsert forces it even
        // when SP already exists with another region.
        exec(u"INSERT INTO korva_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('SP', 'São Paulo', 'SE') "
             "ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = 'SE'"_s);
        insereLinha(session(), u"korva_ven.item_grupo_icms"_s,
                    {{"id_item_grupo_icms", id()}, {"sequencial_categoria_pedido", categoria}, {"destino", "SE"},
                     {"desconto_suframa", 7}});
    }

};

// Each case: the agent's rights, the customer's Suframa, a condition; the tab,
// the three edits (- hidden, e enabled, d disabled) and the stored discounts
// after the header opened.
TEST_F(DescontosPedidoTest, TheRightsTheConditionAndSuframaDecideTheDiscounts)
{
    struct Caso {
        const char* caso;
        Campos agente;
        Campos cliente;
        Campos condicao; // empty: none
        Campos pedido;
        bool aba;
        const char* edits;    // promotional, special, financial
        // An empty place means NULL, which differs from a stored 0: "3//" is promotional 3 with
        // the other two NULL, "3/0/0" has real zeros.
        const char* gravados; // promotional/special/financial in the row
        bool suframa;
    };
    // The expected results need the date that validity is compared with to fall after vencida and
    // no later than validade.
    const QDateTime validade(QDate(2026, 12, 31), QTime(0, 0));
    const QDateTime vencida(QDate(2026, 1, 31), QTime(0, 0));
    // Two precedences are pinned here. With Suframa in force (7) and a condition of 5, the row
    // gets 5. An invoiced order (situacao F) keeps its financial 1 although a condition offers 2,
    // and its NULLs stay NULL.
    const Caso casos[] = {
        {"no rights", {}, {}, {}, {{"desconto_promocional", 3}}, false, "---", "3//", false},
        {"promotional typeable", {{"desconto_promocional", 1}}, {}, {}, {{"desconto_promocional", 3}}, true, "e--",
         "3/0/0", false},
        {"condition over Suframa", {}, {{"suframa", "200400500"}, {"data_validade_suframa", validade}},
         {{"desconto_promocional", 5}, {"desconto_promocional_ate", 6}}, {}, true, "d--", "5/0/0", true},
        {"Suframa in force", {}, {{"suframa", "200400500"}, {"data_validade_suframa", validade}}, {}, {}, true, "d--",
         "7/0/0", true},
        {"Suframa expired", {}, {{"suframa", "200400500"}, {"data_validade_suframa", vencida}}, {}, {}, false, "---",
         "//", false},
        {"invoiced keeps its own", {{"desconto_concedido", 1}}, {}, {{"desconto_financeiro", 2}},
         {{"situacao", "F"}, {"desconto_duplicata", 1}}, true, "--d", "//1", false},
        {"special and financial by condition", {{"desconto_especial", 1}, {"desconto_concedido", 1}},
         {{"permitir_desconto_especial", 1}}, {{"desconto_especial", 4}, {"desconto_financeiro", 2}}, {}, true, "-dd",
         "0/4/2", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The cases share one agent and one customer, so conditions, rights and Suframa data go
        // back to nothing first; otherwise a case would inherit the previous one's setup.
        exec(u"DELETE FROM korva_ven.condicao_desconto"_s);
        // The 'f', 0 format writes the double key as plain digits. The default format keeps six
        // significant digits, so 1234567 would become 1.23457e+06 and match no row.
        exec(u"UPDATE korva_fin.representante SET desconto_promocional = 0, desconto_concedido = 0, desconto_especial = 0 "
             "WHERE codigo_representante = %1"_s.arg(agente, 0, 'f', 0));
        exec(u"UPDATE korva_fin.cliente SET suframa = NULL, data_validade_suframa = NULL, permitir_desconto_especial = 0 "
             "WHERE codigo_cliente = %1"_s.arg(cliente, 0, 'f', 0));
        for (const auto& [k, v] : c.agente)
            exec(u"UPDATE korva_fin.representante SET %1 = %2 WHERE codigo_representante = %3"_s.arg(k).arg(v.toString())
                     .arg(agente, 0, 'f', 0));
        // The value is quoted so that one statement serves text, dates and flags; dates are cut to
        // yyyy-MM-dd.
        for (const auto& [k, v] : c.cliente)
            exec(u"UPDATE korva_fin.cliente SET %1 = '%2' WHERE codigo_cliente = %3"_s.arg(k)
                     .arg(v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString(u"yyyy-MM-dd"_s) : v.toString())
                     .arg(cliente, 0, 'f', 0));
        if (!c.condicao.empty())
            insereLinha(session(), u"korva_ven.condicao_desconto"_s,
                        Campos{{"id_condicao_desconto", id()}, {"codigo_cliente", cliente}} + c.condicao);
        const double p = pedido(Campos{{"fechado", 0}} + c.pedido);
        test::ScriptedDialogs dialogs;
        // The old list goes before a new one is opened, so nothing read for the previous case
        // carries over.
        tela.reset();
        abre();
        localiza();
        ASSERT_TRUE(tela->MainTable.locate(u"SEQUENCIAL_PEDIDO"_s, p));
        dialogs.expectModal([&](QWidget* w) {
            auto& h = *static_cast<TF_DigitacaoPedidoDetalhe*>(w);
            EXPECT_EQ(h.PageControl1->isTabVisible(h.PageControl1->indexOf(h.TabSheet1)), c.aba);
            // With the tab hidden, the edits and the Suframa label are not examined; the "---" of
            // those cases just fills the column.
            if (c.aba) {
                QString e;
                // The order of the edits gives the order of the letters. Hidden is tested first,
                // so a hidden edit yields '-' whether enabled or not. Visibility is asked relative
                // to the tab, which works even when another tab is in front.
                for (ui::DBEdit* d : {h.DBEdit2, h.DBEdit7, h.DBEdit8})
                    e += !d->isVisibleTo(h.TabSheet1) ? u'-' : d->isEnabled() ? u'e' : u'd';
                EXPECT_EQ(e, QString::fromLatin1(c.edits));
                // The label follows the customer's valid Suframa, not the discount that won: it is
                // expected even where the condition's 5 replaces the 7.
                EXPECT_EQ(h.Label34->isVisibleTo(h.TabSheet1), c.suframa);
            }
            const auto v = [&](const char* f) {
                const db::Field& d = h.MainTable->fieldByName(QLatin1String(f));
                return d.isNull() ? QString() : QString::number(d.asFloat());
            };
            // The financial discount is desconto_financeiro in a condition but DESCONTO_DUPLICATA
            // on the order.
            EXPECT_EQ(v("DESCONTO_PROMOCIONAL") + u'/' + v("DESCONTO_ESPECIAL") + u'/' + v("DESCONTO_DUPLICATA"),
                      QString::fromLatin1(c.gravados));
            // Opening the header may already have changed the record, and leaving then asks. The
            // answer has to be queued before the click on B_Sair.
            if (h.MainTable->modified())
                dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
            h.B_Sair->click();
            return int(ui::Cancel);
        });
        tela->B_Altera->click();
        dialogs.verify();
    }
}

// "&Adiciona" recomputes the discounts before the header is saved for the
// new line: a condition that came meanwhile is written. The header's
// discount conditions follow the order's section.
TEST_F(DescontosPedidoTest, AddingALineTakesTheDiscountsOfNow)
{
    const double secao = id(), outra = id();
    for (double s : {secao, outra})
        insereLinha(session(), u"korva_ven.secao_comercial"_s, {{"id_secao_comercial", s}, {"descricao", "Seção"}});
    exec(u"DELETE FROM korva_ven.condicao_desconto"_s);
    const double p = pedido({{"fechado", 0}, {"desconto_promocional", 0}, {"id_secao_comercial", secao}});
    test::ScriptedDialogs dialogs;
    tela.reset();
    abre();
    localiza();
    ASSERT_TRUE(tela->MainTable.locate(u"SEQUENCIAL_PEDIDO"_s, p));
    dialogs.expectModal([&](QWidget* w) {
        auto& h = *static_cast<TF_DigitacaoPedidoDetalhe*>(w);
        EXPECT_FALSE(h.PageControl1->isTabVisible(h.PageControl1->indexOf(h.TabSheet1)));
        const double daSecao = id(), daOutra = id();
        insereLinha(session(), u"korva_ven.condicao_desconto"_s,
                    {{"id_condicao_desconto", daSecao}, {"codigo_cliente", cliente}, {"id_secao_comercial", secao},
                     {"desconto_promocional", 5}});
        // Same customer, other section: the section alone tells this condition from the first one.
        insereLinha(session(), u"korva_ven.condicao_desconto"_s,
                    {{"id_condicao_desconto", daOutra}, {"codigo_cliente", cliente}, {"id_secao_comercial", outra}});
        // An open query doesn't see rows inserted later, so it is run again before counting.
        h.Q_CondicaoDesconto.close();
        h.Q_CondicaoDesconto.open();
        EXPECT_EQ(h.Q_CondicaoDesconto.recordCount(), 1);
        EXPECT_EQ(h.Q_CondicaoDesconto.fieldByName(u"ID_CONDICAO_DESCONTO"_s).asFloat(), daSecao);
        // The line's screen opens after the header was saved; no line is typed.
        dialogs.expectModal([](QWidget*) { return int(ui::Cancel); });
        EXPECT_TRUE(h.B_Adiciona->isVisible() && h.B_Adiciona->isEnabled());
        // Returns after the nested line screen was cancelled, so the checks below see the header
        // as the save left it.
        h.B_Adiciona->click();
        EXPECT_TRUE(h.PageControl1->isTabVisible(h.PageControl1->indexOf(h.TabSheet1)));
        // The discount came from the condition, so it is shown but can't be typed over, like the
        // "d--" cases above.
        EXPECT_FALSE(h.DBEdit2->isEnabled());
        if (h.MainTable->modified())
            dialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::No);
        h.B_Sair->click();
        return int(ui::Cancel);
    });
    tela->B_Altera->click();
    dialogs.verify();
    // Read from the table, not the dataset. Leaving was answered with No, so 5.00 can only come
    // from the save made by B_Adiciona.
    EXPECT_EQ(scalar(u"SELECT desconto_promocional FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(p, 0, 'f', 0)),
              u"5.00"_s);
}

} // namespace
