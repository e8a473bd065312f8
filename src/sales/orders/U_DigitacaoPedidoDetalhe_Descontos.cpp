// The order header's discounts: the promotional, special and financial
// percentages, typed where the rights allow, imposed by a discount condition
// or by the customer's Suframa rate.
#include "db/Field.h"
#include "db/Query.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "ui/DBEdit.h"
#include "core/Utf8.h"

#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>

namespace korva {

namespace {

} // namespace

// Builds the discount tab and decides, for each of its three percentages, whether it is hidden,
// typeable or imposed. setupDescontos wraps the exit handlers of three header edits, so those
// edits must exist and have their own handlers by then. Leaving one of them with the table open
// runs Visualiza_Descontos, which reads rights, condition values and the Suframa rate in one
// query. It then writes the imposed percentages into the order and sets the edits to match.
void TF_DigitacaoPedidoDetalhe::setupDescontos()
{
    ui::DataSource* ds = F_DigitacaoPedido ? &F_DigitacaoPedido->DS_MainTable : nullptr;
    auto* g = new QGridLayout(TabSheet1);
    // The label and edit pointers come in by reference because the helper fills the form's
    // members, which Visualiza_Descontos later shows, hides and locks.
    const auto linha = [&](int l, QLabel*& rotulo, const char* nomeRotulo, const char* texto, ui::DBEdit*& e,
                           const char* nome, const char* campoDesconto, QLabel*& pct, const char* nomePct) {
        rotulo = new QLabel(S(texto), TabSheet1);
        rotulo->setObjectName(QLatin1String(nomeRotulo));
        e = new ui::DBEdit(TabSheet1);
        e->setObjectName(QLatin1String(nome));
        e->setDataSource(ds);
        e->setDataField(QLatin1String(campoDesconto));
        e->setFixedWidth(80);
        pct = new QLabel(QStringLiteral("%"), TabSheet1);
        pct->setObjectName(QLatin1String(nomePct));
        g->addWidget(rotulo, l, 0);
        g->addWidget(e, l, 1);
        g->addWidget(pct, l, 2);
    };
    linha(0, Label14, "Label14", "Desconto Promocional", DBEdit2, "DBEdit2", "DESCONTO_PROMOCIONAL", Label19, "Label19");
    linha(1, Label15, "Label15", "Desconto Especial", DBEdit7, "DBEdit7", "DESCONTO_ESPECIAL", Label21, "Label21");
    linha(2, Label16, "Label16", "Desconto Financeiro", DBEdit8, "DBEdit8", "DESCONTO_DUPLICATA", Label22, "Label22");
    Label34 = new QLabel(S("* Desconto referênte ao Suframa"), TabSheet1);
    Label34->setObjectName(QStringLiteral("Label34"));
    // Stays hidden until a valid Suframa registration sets the promotional discount.
    Label34->setVisible(false);
    g->addWidget(Label34, 3, 0, 1, 3);
    g->setColumnStretch(3, 1);
    g->setRowStretch(4, 1);
    // The customer's, the agent's and the payment condition's exits end by
    // recomputing the discounts.
    for (ui::DBEdit* e : {DBEdit4, DBEdit1, edtCondicaoPagamento}) {
        // The earlier handler is copied and called first, so the recomputation sees the values it
        // has set. A handler assigned after this point would replace the wrapper and stop the
        // recomputation.
        auto anterior = e->onExit;
        e->onExit = [this, anterior](QObject* sender) {
            if (anterior)
                anterior(sender);
            if (MainTable && MainTable->active())
                Visualiza_Descontos();
        };
    }
}

// Steps that come later win: a right or the Suframa rate is applied first, and a positive
// condition value then overrides it. The call may put the order in edit state, and it does not
// save.
void TF_DigitacaoPedidoDetalhe::Visualiza_Descontos()
{
    db::Query q;
    // The inner joins mean that an unknown agent, customer or state gives no row at all. MAX keeps
    // the Suframa subquery to a single value when several groups match the category and the
    // region.
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG#270*/ NVL(R.DESCONTO_PROMOCIONAL, 0) DESCONTO_PROMOCIONAL,
       NVL(R.DESCONTO_CONCEDIDO, 0) DESCONTO_CONCEDIDO, NVL(R.DESCONTO_ESPECIAL, 0) DESCONTO_ESPECIAL,
       NVL(C.PERMITIR_DESCONTO_ESPECIAL, 0) CLIENTE_PERMITE_ESPECIAL,
       KORVA_VEN.PKG_CONDICAO_DESCONTO__DESCONTO_PROMOCIONAL(:E, R.CODIGO_REPRESENTANTE, C.CODIGO_CLIENTE, :S, :P) VALOR_DESCONTO_PROMOCIONAL,
       KORVA_VEN.PKG_CONDICAO_DESCONTO__DESCONTO_PROMOCIONAL_ATE(:E, R.CODIGO_REPRESENTANTE, C.CODIGO_CLIENTE, :S, :P) DESCONTO_PROMOCIONAL_ATE,
       KORVA_VEN.PKG_CONDICAO_DESCONTO__DESCONTO_ESPECIAL(:E, R.CODIGO_REPRESENTANTE, C.CODIGO_CLIENTE, :S, :P) VALOR_DESCONTO_ESPECIAL,
       KORVA_VEN.PKG_CONDICAO_DESCONTO__DESCONTO_ESPECIAL_ATE(:E, R.CODIGO_REPRESENTANTE, C.CODIGO_CLIENTE, :S, :P) DESCONTO_ESPECIAL_ATE,
       KORVA_VEN.PKG_CONDICAO_DESCONTO__DESCONTO_FINANCEIRO(:E, R.CODIGO_REPRESENTANTE, C.CODIGO_CLIENTE, :S, :P) DESCONTO_FINANCEIRO,
       KORVA_VEN.PKG_CONDICAO_DESCONTO__DESCONTO_FINANCEIRO_ATE(:E, R.CODIGO_REPRESENTANTE, C.CODIGO_CLIENTE, :S, :P) DESCONTO_FINANCEIRO_ATE,
       C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA,
       (SELECT MAX(IG.DESCONTO_SUFRAMA) FROM KORVA_VEN.ITEM_GRUPO_ICMS IG
         WHERE IG.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA AND IG.DESTINO = UF.CODIGO_REGIAO_UF) ALIQUOTA_SUFRAMA
  FROM KORVA_FIN.REPRESENTANTE R
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = :CLIENTE
  JOIN KORVA_MAT.ESTADO UF ON UF.UF = C.UF
 WHERE R.CODIGO_REPRESENTANTE = :REPRESENTANTE)sql"));
    q.paramByName(QStringLiteral("E")).setValue(campo("CODIGO_EMPRESA").value());
    q.paramByName(QStringLiteral("S")).setValue(campo("ID_ESPECIE_COBRANCA").value());
    q.paramByName(QStringLiteral("P")).setValue(campo("SEQUENCIAL_CONDICAO_PAGAMENTO").value());
    q.paramByName(QStringLiteral("CATEGORIA")).setValue(campo("SEQUENCIAL_CATEGORIA_PEDIDO").value());
    q.paramByName(QStringLiteral("CLIENTE")).setValue(campo("CODIGO_CLIENTE").value());
    q.paramByName(QStringLiteral("REPRESENTANTE")).setValue(campo("CODIGO_REPRESENTANTE").value());
    q.open();
    // No row reads as all empty.
    const auto n = [&q](const char* c) { return q.isEmpty() ? 0.0 : q.fieldByName(QLatin1String(c)).asFloat(); };
    // The three upper limits are members and are set before the early return below, so they are
    // renewed even when the tab is hidden.
    promocional_ate = n("DESCONTO_PROMOCIONAL_ATE");
    especial_ate = n("DESCONTO_ESPECIAL_ATE");
    financeiro_ate = n("DESCONTO_FINANCEIRO_ATE");
    // Needs a registration, an expiry date and an issue date not later than it; an issue date
    // equal to the expiry still counts.
    const bool suframa = !q.isEmpty() && !q.fieldByName(QStringLiteral("SUFRAMA")).isNull()
                         && !q.fieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA")).isNull()
                         && campo("DATA_EMISSAO").asDateTime() <= q.fieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA")).asDateTime();
    const bool promocional = n("DESCONTO_PROMOCIONAL") == 1, concedido = n("DESCONTO_CONCEDIDO") == 1;
    // The special discount takes two permissions, the customer's and the agent's; one alone is not
    // enough.
    const bool especial = n("CLIENTE_PERMITE_ESPECIAL") == 1 && n("DESCONTO_ESPECIAL") == 1;
    const double condPromocional = n("VALOR_DESCONTO_PROMOCIONAL"), condEspecial = n("VALOR_DESCONTO_ESPECIAL"),
                 condFinanceiro = n("DESCONTO_FINANCEIRO");
    const int aba = PageControl1->indexOf(TabSheet1);
    // With nothing to offer or impose, the tab goes and the method ends before any write, so the
    // percentages in the order stay as they are.
    if (!promocional && condPromocional <= 0 && !concedido && condFinanceiro <= 0 && !suframa && !especial) {
        PageControl1->setTabVisible(aba, false);
        return;
    }
    PageControl1->setTabVisible(aba, true);
    // An invoiced order keeps what it holds.
    const auto escreve = [this](const char* c, double v) {
        if (campo("SITUACAO").asString() == QLatin1String("F"))
            return;
        // A field can be set only in edit or insert state, so a browsed order is opened for
        // editing first.
        if (!editando() && !inserindo())
            MainTable->edit();
        // A null field is written even when the value is 0, while an equal value is left alone so
        // that it does not count as a change.
        if (campo(c).isNull() || campo(c).asFloat() != v)
            campo(c).setAsFloat(v);
    };
    const auto mostra = [](std::initializer_list<QWidget*> ws, bool v) {
        for (QWidget* w : ws)
            w->setVisible(v);
    };
    // The Suframa rate takes the place of the promotional discount whether or not the agent has
    // that right, and the edit is locked so that it cannot be typed over.
    if (suframa) {
        mostra({Label14, DBEdit2, Label19}, true);
        DBEdit2->setEnabled(false);
        Label34->setVisible(true);
        escreve("DESCONTO_PROMOCIONAL", n("ALIQUOTA_SUFRAMA"));
    } else if (!promocional) {
        // Without the right the percentage is zeroed as well as hidden, so that no unseen discount
        // stays in the order.
        mostra({Label14, DBEdit2, Label19}, false);
        escreve("DESCONTO_PROMOCIONAL", 0);
    } else {
        mostra({Label14, DBEdit2, Label19}, true);
        DBEdit2->setEnabled(true);
    }
    // Runs after the branches above and so prevails over them: with a Suframa rate of 7 and a
    // condition of 5, the field ends at 5.
    if (condPromocional > 0) {
        escreve("DESCONTO_PROMOCIONAL", condPromocional);
        mostra({Label14, DBEdit2, Label19}, true);
        DBEdit2->setEnabled(false);
    }
    // A right without a condition value makes the edit typeable again.
    const auto regra = [&](bool direito, double condicao, const char* c, QLabel* r, ui::DBEdit* e, QLabel* p) {
        // With no right and a condition of 3, the field is first set to 0 and hidden, then set to
        // 3, shown and locked. With the right and no condition, the value already in the order is
        // kept and can be typed.
        if (!direito) {
            mostra({r, e, p}, false);
            escreve(c, 0);
        } else {
            mostra({r, e, p}, true);
            if (condicao <= 0)
                e->setEnabled(true);
        }
        if (condicao > 0) {
            escreve(c, condicao);
            mostra({r, e, p}, true);
            e->setEnabled(false);
        }
    };
    // The financial discount depends on the agent's right alone, the special one on the combined
    // permission. Each call handles its own label, edit and percent sign, so the two do not affect
    // each other.
    regra(concedido, condFinanceiro, "DESCONTO_DUPLICATA", Label16, DBEdit8, Label22);
    regra(especial, condEspecial, "DESCONTO_ESPECIAL", Label15, DBEdit7, Label21);
}

} // namespace korva
