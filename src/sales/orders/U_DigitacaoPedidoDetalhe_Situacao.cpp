// The order header's situation and screen state, closing and reopening.
#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/DbError.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Session.h"
#include "sales/orders/PedidoSql.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "ui/Abort.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/DBTableView.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <functional>
#include <initializer_list>
#include <utility>

namespace korva {

namespace {

// Loads an order's derived situation, enables or locks the screen to match it, and closes or
// reopens the order in the database. The button's caption doubles as state: a click closes the
// order when it reads kFechar and otherwise reopens it. Either way the database work runs in one
// transaction, tomaSituacaoGravada then copies the stored columns into the current row, and
// atualizaSituacao recolours the text and applies the locks again. Locking shares m_travada and
// m_estadoAntesTrava, so exceptions to a lock have to be enabled after travaTela, not before.
const char kFechar[] = "&Fechar";
const char kReabrir[] = "&Reabrir";
const char kSemPermissao[] = "Atenção! Usuário sem permissão para Reabrir pedido. Verifique!";
const char kCartao[] = "Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui Pagamento por "
                       "meio de Cartão de Crédito, porque já foi enviado Requisição de Pré-Autorização para a Operadora "
                       "do Cartão!";
const char kFaturado[] = "Alteração não permitida! O Pedido já foi faturado!";
const char kSemCliente[] = "Atenção! É necessário informar o Cliente na aba Remessa por Conta e Ordem. Por favor verifique.";
const char kSemItens[] = "Atenção! É Necessário informar os itens do pedido.";
const char kPrevista[] = "Atenção! O Total de itens do Pedido não atingiu a quantidade Prevista! Ajuste a Quantidade "
                         "Prevista para realizar o Fechamento do Pedido!";
const char kPendente[] = "Atenção! Para gerar a Distribuição o pedido precisa primeiro ser Aprovado, sendo que no momento "
                         "da aprovação a distribuição será gerada automativamente!";
const char kCancelado[] = "Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será cancelado.";

QString transferencia(const QString& numero)
{
    return S("Operação não permitida! O Pedido ") + numero + S(" é proveniente de uma transferência e não pode ser "
                                                                "alterado nesta tela.");
}

QString lacrado(const QString& numero)
{
    return S("Operação não permitida! O Pedido ") + numero + S(" já teve seu romaneio encerrado ao receber o lacre.");
}

// The situation texts and their colours, in the order they are compared.
const std::pair<const char*, QColor> kCores[] = {
    {"Pendente", QColor(30, 144, 255)},   {"Incompleto", QColor(255, 0, 0)},   {"Em Expedição", QColor(60, 179, 113)},
    {"Expedido", QColor(0, 128, 0)},      {"Aprovado", QColor(0, 0, 255)},     {"Cancelado", QColor(140, 0, 140)},
    {"Faturado", QColor(128, 128, 128)}, {"Reprovado", QColor(255, 111, 40)},
};

// Returns false, leaving valor untouched, for a widget that has none of the read-only properties
// known here. DBControl is tried first, so a control that is also a Qt editor is read through its
// own interface.
bool somenteLeitura(QWidget* w, bool& valor)
{
    if (auto* c = dynamic_cast<ui::DBControl*>(w))
        valor = c->readOnly();
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        valor = e->isReadOnly();
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        valor = m->isReadOnly();
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        valor = t->isReadOnly();
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        valor = s->isReadOnly();
    else
        return false;
    return true;
}

// Keeps the same order of casts as somenteLeitura, so that a state read through one interface is
// restored through the same one. Other widgets are ignored.
void defineLeitura(QWidget* w, bool valor)
{
    if (auto* c = dynamic_cast<ui::DBControl*>(w))
        c->setReadOnly(valor);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(valor);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setReadOnly(valor);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->setReadOnly(valor);
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        s->setReadOnly(valor);
}

// Work committed together, rolled back on any exception (which goes on).
void transacao(const std::function<void(db::Session&)>& work)
{
    // Started outside the try, so a failure to start goes straight to the caller without a
    // rollback.
    db::Session& s = *db::Session::defaultSession();
    s.startTransaction();
    try {
        work(s);
        s.commit();
    } catch (...) {
        // A commit that fails may already have ended the transaction, hence the test before
        // rolling back.
        if (s.inTransaction())
            s.rollback();
        throw;
    }
}

} // namespace

// ---- the situation ----

void TF_DigitacaoPedidoDetalhe::atualizaSituacao()
{
    // Closed first so that the query runs again for the order now on screen.
    Q_BuscaSituacao.close();
    Q_BuscaSituacao.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO").value());
    Q_BuscaSituacao.open();
    if (editando() || inserindo()) {
        // Derived values: shown and tested, never written by the save.
        QHash<QString, QVariant> derivados;
        // An order the query does not find yields null for both names, which clears the old texts
        // instead of keeping them.
        for (const char* c : {"SITUACAO_PED", "CONDICAO_PEDIDO"})
            derivados.insert(QLatin1String(c), Q_BuscaSituacao.isEmpty()
                                                   ? QVariant()
                                                   : Q_BuscaSituacao.fieldByName(QLatin1String(c)).value());
        // A row being inserted has no stored version to refresh, so its fields are set directly. A
        // row being edited goes through refazLinha, which keeps changes already typed.
        if (inserindo())
            for (auto i = derivados.cbegin(); i != derivados.cend(); ++i)
                campo(i.key().toLatin1().constData()).setValue(i.value());
        else
            refazLinha(derivados);
    }
    // Both calls read the fields filled above, so they come last. They also run when the row is
    // only being browsed.
    atualizaCorSituacaoPedido();
    HabilitaTelaPorSituacao();
}

// Compares the whole text, case included, and stops at the first match. A text that is not in
// kCores leaves the colour as it was.
void TF_DigitacaoPedidoDetalhe::atualizaCorSituacaoPedido()
{
    const QString situacao = campo("SITUACAO_PED").asString();
    for (const auto& [texto, cor] : kCores)
        if (situacao == S(texto)) {
            QPalette p = txtSituacaoPedido->palette();
            p.setColor(QPalette::Text, cor);
            txtSituacaoPedido->setPalette(p);
            return;
        }
}

// Locks the whole form or puts back what each widget had before the lock. Only the first of
// several locks takes the snapshot; a second one would record every control as already disabled,
// and unlocking would then restore nothing.
void TF_DigitacaoPedidoDetalhe::travaTela(bool trava)
{
    if (trava) {
        if (!m_travada) {
            m_estadoAntesTrava.clear();
            for (QWidget* w : findChildren<QWidget*>()) {
                bool leitura = false;
                const bool temLeitura = somenteLeitura(w, leitura);
                // isEnabledTo the parent gives the widget's own flag. With isEnabled, a field
                // inside a disabled panel would be stored as disabled and would stay so after the
                // panel came back.
                m_estadoAntesTrava.push_back({w, w->isEnabledTo(w->parentWidget()), temLeitura ? leitura : false});
            }
            m_travada = true;
        }
        // Runs even when already locked, which takes back the exceptions that callers enabled
        // since the last lock.
        HabilitaControles(this, false);
        return;
    }
    // Back as the screen set itself up before the lock.
    if (!m_travada)
        return;
    for (const EstadoControle& e : m_estadoAntesTrava) {
        if (!e.w)
            continue;
        e.w->setEnabled(e.habilitado);
        bool leitura = false;
        // Called only to learn whether the widget has a read-only property; the value it reads is
        // dropped in favour of the stored one.
        if (somenteLeitura(e.w, leitura))
            defineLeitura(e.w, e.somenteLeitura);
    }
    m_travada = false;
}

// Decides from origem, FECHADO, CONDICAO_PEDIDO and the order's origin what may be used. The
// general lock or unlock comes first in each branch and the single controls after it, since
// travaTela would overwrite them.
void TF_DigitacaoPedidoDetalhe::HabilitaTelaPorSituacao()
{
    if (v_gerado_automatico_ordem_transferencia)
        return;
    TF_DigitacaoPedido* l = lista();
    const QString origem = l ? l->origem : QString();
    // Without a list form origem is empty, so the screen ends up locked here too, leaving only the
    // exit and the payment situation usable.
    if (origem != QLatin1String("CA") && origem != QLatin1String("BO")) {
        travaTela(true);
        B_Sair->setEnabled(true);
        Sair1->setEnabled(true);
        pnlSituacaoPagamento->setEnabled(true);
        btnSituacaoPagamento->setEnabled(true);
        return;
    }
    const bool fechado = campo("FECHADO").asInteger() == 1;
    const QString condicao = campo("CONDICAO_PEDIDO").asString();
    const bool derivado = !campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull();
    const bool distribuido = campo("DISTRIBUICAO_REDE").asInteger() == 1;
    // An order with PEDIDO_REFATURADO = 1 is editable only when origem is "BO". With FECHADO = 0
    // and origem "CA" it takes the else branch.
    if (!fechado && condicao != QLatin1String("FATURADO") && condicao != QLatin1String("CANCELADO")
        && (campo("PEDIDO_REFATURADO").asInteger() != 1 || origem == QLatin1String("BO"))) {
        B_FecharPedido->setText(S(kFechar));
        if (!derivado)
            travaTela(false);
        // A derived order cannot be distributed again. For others, an open Q_Cliente must hold a
        // row with CGC_MATRIZ filled; while that query is closed the box stays available.
        if (derivado)
            ckbDistribuicaoRede->setEnabled(false);
        else if (Q_Cliente.active())
            ckbDistribuicaoRede->setEnabled(!Q_Cliente.isEmpty()
                                            && !Q_Cliente.fieldByName(QStringLiteral("CGC_MATRIZ")).isNull());
        else
            ckbDistribuicaoRede->setEnabled(true);
        // The section is chosen once, on a new order.
        DBEdit9->setEnabled(inserindo());
        b_secao->setEnabled(inserindo());
        QPalette p = DBEdit9->palette();
        p.setColor(QPalette::Base, inserindo() ? QColor(Qt::white) : QColor(240, 240, 240));
        DBEdit9->setPalette(p);
    } else {
        // Only a closed order is locked as a whole. One that is invoiced or cancelled with FECHADO
        // = 0 skips this and just has its close button set below.
        if (fechado) {
            B_FecharPedido->setText(S(kReabrir));
            travaTela(true);
            cxGridItens->setEnabled(true);
            pnlSituacaoPagamento->setEnabled(true);
            btnSituacaoPagamento->setEnabled(true);
        }
        B_Sair->setEnabled(true);
        Sair1->setEnabled(true);
        // CANCELADO with DISTRIBUICAO_REDE = 1 keeps the button, because ReabrirPedido can undo
        // the cancellation of a distributed order. CANCELADO without it, and FATURADO in either
        // case, disable the button.
        B_FecharPedido->setEnabled(
            !((condicao == QLatin1String("CANCELADO") && !distribuido) || condicao == QLatin1String("FATURADO")));
        exibeMensagem = false;
        // An invoice in "D": its observation may still be typed and saved.
        const QVariant devolvida = db::firstValue(
            QStringLiteral("SELECT /*PRG#270*/ 1 FROM KORVA_MAT.NOTA_SAIDA N JOIN KORVA_NFE.NOTA_FISCAL NF ON "
                           "N.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA WHERE N.SEQUENCIAL_PEDIDO = :PEDIDO AND "
                           "NF.SITUACAO = 'D' LIMIT 1"),
            {{"PEDIDO", campo("SEQUENCIAL_PEDIDO").value()}});
        // Has to follow the lock above, which would otherwise disable the memo and the save button
        // again.
        if (!devolvida.isNull()) {
            DBMemo5->setEnabled(true);
            DBMemo5->setReadOnly(false);
            B_Grava->setEnabled(true);
            exibeMensagem = true;
        }
        if (Q_Item_Pedido.active())
            Q_Item_PedidoAfterScroll(Q_Item_Pedido);
    }
    // Applies after both branches and overrides them: a derived order is never closed or reopened
    // with this button, but its delivery date stays editable until it is invoiced.
    if (derivado) {
        B_FecharPedido->setEnabled(false);
        if (condicao != QLatin1String("FATURADO")) {
            // The box mirrors whether a date is stored. FecharPedido clears DATA_ENTREGA when the
            // box is unchecked, so it must agree with the row.
            CheckBox1->setChecked(!campo("DATA_ENTREGA").isNull());
            pnlDataEntrega->setEnabled(true);
            CheckBox1->setEnabled(true);
            dtDataEntrega->setEnabled(true);
            dtDataEntrega->setReadOnly(false);
        }
    }
}

// Sets the planned quantity group and the button caption from FECHADO. The group shows only for an
// order without an origin and when the list form has vExibirQtdeNegociadaMixProduto on.
void TF_DigitacaoPedidoDetalhe::AtualizaControlesFechamento()
{
    TF_DigitacaoPedido* l = lista();
    const bool mix = campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull() && l && l->vExibirQtdeNegociadaMixProduto;
    gbQtdeNegociadaMixProduto->setVisible(mix);
    const bool fechado = campo("FECHADO").asInteger() == 1;
    if (mix) {
        QuantidadePrevista_OK = campo("QUANTIDADE_PREVISTA").asFloat() > 0;
        // Calculating needs an open order with at least one item loaded.
        btnCalcular->setEnabled(!fechado && Q_Item_Pedido.active() && !Q_Item_Pedido.isEmpty());
        edtQuantidadePrevista->setReadOnly(fechado);
        QPalette p = edtQuantidadePrevista->palette();
        p.setColor(QPalette::Base, fechado ? QColor(240, 240, 240) : QColor(Qt::white));
        edtQuantidadePrevista->setPalette(p);
    } else {
        // With no planned quantity to fill in, the condition counts as met.
        QuantidadePrevista_OK = true;
    }
    // B_FecharPedidoClick chooses its action by this text, so it must follow FECHADO.
    B_FecharPedido->setText(!fechado ? S(kFechar) : S(kReabrir));
}

bool TF_DigitacaoPedidoDetalhe::PossuiPedidosDistribuidos()
{
    // Answered from the row alone where possible: a derived order, or one not marked for
    // distribution, costs no query.
    if (!campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull() || campo("DISTRIBUICAO_REDE").asInteger() != 1)
        return false;
    return !db::firstValue(QStringLiteral("SELECT /*PRG#270*/ 1 FROM KORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = "
                                         ":PEDIDO LIMIT 1"),
                          {{"PEDIDO", campo("SEQUENCIAL_PEDIDO").value()}})
                .isNull();
}

bool TF_DigitacaoPedidoDetalhe::PermiteAlterarPedidoCliente()
{
    // An order without an origin is refused outright. A derived one is allowed unless its note is
    // found with TIPO_DOCUMENTO '1' and SITUACAO 'A'; a null NOTA_SAIDA matches no row, so it is
    // allowed too.
    if (campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull())
        return false;
    return db::firstValue(QStringLiteral("SELECT /*PRG#270*/ 1 FROM KORVA_NFE.NOTA_FISCAL WHERE SEQUENCIAL_NOTA = :NOTA AND "
                                        "TIPO_DOCUMENTO = '1' AND SITUACAO = 'A' LIMIT 1"),
                         {{"NOTA", campo("NOTA_SAIDA").value()}})
        .isNull();
}

// ---- closing and reopening ----

void TF_DigitacaoPedidoDetalhe::refazLinha(const QHash<QString, QVariant>& novos)
{
    // Puts values read from the database into the current row. Keys in novos must be upper case,
    // because the lookup below is case-sensitive and uses the upper-case field name.
    const bool edicao = editando();
    // With typed changes pending, the row cannot be cancelled without losing them, so only the
    // given fields are set and the edit goes on.
    if (edicao && MainTable->modified()) {
        for (auto i = novos.cbegin(); i != novos.cend(); ++i)
            MainTable->fieldByName(i.key()).setValue(i.value());
        return;
    }
    // Nothing was modified at this point, so cancelling the edit loses no input.
    if (edicao)
        MainTable->cancel();
    std::vector<QVariant> valores;
    for (int i = 0; i < MainTable->fieldCount(); ++i) {
        db::Field* f = MainTable->fields().at(i);
        // Calculated fields get no entry, so valores holds the remaining ones in field order; a
        // change to this test shifts every later value.
        if (f->calculated())
            continue;
        const QString nome = f->fieldName().toUpper();
        // Tested with contains, so that a null in novos replaces the old value, as when a
        // cancellation date is removed.
        valores.push_back(novos.contains(nome) ? novos.value(nome) : MainTable->value(i));
    }
    MainTable->refreshCurrentRow(valores);
    // The edit state is restored because FecharPedido and ReabrirPedido do nothing outside edit or
    // insert.
    if (edicao && !editando())
        MainTable->edit();
}

// Brings the row in line with what the transaction stored. Columns read here replace entries of
// the same name in novos, while others, such as CONDICAO_PEDIDO passed on reopening, are kept.
void TF_DigitacaoPedidoDetalhe::tomaSituacaoGravada(QHash<QString, QVariant> novos)
{
    db::Query q;
    q.setSql(QStringLiteral("SELECT /*PRG#270*/ NVL(FECHADO, 0) FECHADO, SITUACAO, DATA_CANCELAMENTO, "
                            "SEQUENCIAL_MOTIVO_CANCELAMENTO FROM KORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"));
    q.paramByName(QStringLiteral("PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO").value());
    q.open();
    // If the order no longer exists the row stays as it is, and novos is not applied either.
    if (q.isEmpty())
        return;
    for (const db::Field* f : q.fields())
        novos.insert(f->fieldName().toUpper(), f->value());
    // Pending changes are saved before the row is rebuilt. FecharPedido counts on this for the
    // QUANTIDADE_PREVISTA it sets just before calling.
    if (editando() && MainTable->modified()) {
        gravaComAviso([this] { Grava(); });
        if (!editando())
            MainTable->edit();
    }
    refazLinha(novos);
}

// Closes or reopens by the caption, then refreshes the controls in a fixed order: caption first,
// then what depends on it, then the situation.
void TF_DigitacaoPedidoDetalhe::B_FecharPedidoClick()
{
    cxGridDistribuicaoRedeExit();
    if (B_FecharPedido->text() != S(kFechar)) {
        ReabrirPedido();
    } else {
        FechandoPedido = true;
        // These steps come before FecharPedido, so an exception from one of them leaves the order
        // open.
        ValidaPedidoCliente();
        ValidaPedidoMinimoEspecie();
        GeraSuperLinkCartao();
        FecharPedido();
        // The field was reloaded by tomaSituacaoGravada, so this tests the stored result. If the
        // order did not close, the window stays open.
        if (campo("FECHADO").asInteger() == 1) {
            if (campo("DISTRIBUICAO_REDE").asInteger() == 1) {
                // Asked of the database because SITUACAO_PED in the row still dates from before
                // the closing; atualizaSituacao renews it only further down.
                const QString situacao =
                    db::firstValue(QStringLiteral("SELECT SITUACAO_PED FROM (") + pedido_sql::BuscaSituacao()
                                      + QStringLiteral(") S"),
                                  {{"SEQUENCIAL_PEDIDO", campo("SEQUENCIAL_PEDIDO").value()}})
                        .toString();
                if (situacao == QLatin1String("Pendente"))
                    ui::Dialogs::instance().warning(S(kPendente));
                else if (situacao == QLatin1String("Cancelado"))
                    ui::Dialogs::instance().information(S(kCancelado));
            }
            if (gbAdicionaItensBO->isVisibleTo(this)) {
                db::Params p;
                p.add(QStringLiteral("sequencial_pedido")).setValue(campo("SEQUENCIAL_PEDIDO").value());
                // Separate from the transaction that closed the order, which is already committed,
                // so a failure here does not reopen it.
                transacao([&](db::Session& s) {
                    // Marks only the highest bulletin linked to the order, and only if some item
                    // has MODO_EMBARQUE 'B'. Otherwise MAX gives null, which equals no id, and
                    // nothing is updated.
                    s.exec(QStringLiteral(R"sql(UPDATE /*PRG#270*/ KORVA_VEN.BOLETIM_OCORRENCIA_DEV SET PENDENTE_REFATURAMENTO = 1
 WHERE ID_BOLETIM_OCORRENCIA_DEV = (SELECT MAX(B.ID_BOLETIM_OCORRENCIA_DEV) FROM KORVA_VEN.BOLETIM_PEDIDO_REFATURADO B
                                     WHERE B.SEQUENCIAL_PEDIDO = :sequencial_pedido
                                       AND EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_PEDIDO I
                                                    WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido
                                                      AND I.MODO_EMBARQUE = 'B')))sql"),
                           p);
                });
            }
            close();
        }
    }
    AtualizaControlesFechamento();
    if (Q_Item_Pedido.active())
        Q_Item_PedidoAfterScroll(Q_Item_Pedido);
    btnLiberarPrecoVenda->setEnabled(B_FecharPedido->text() == S(kFechar) && campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull());
    atualizaSituacao();
    // Comes after atualizaSituacao, since unlocking the screen there may enable this button again.
    if (FEdicaoDoRomaneio)
        B_Novo->setEnabled(false);
}

// Saves the header, checks the order, then closes it. Outside edit or insert only the last two
// lines run. Failed checks abort before FECHADO changes, but the header has been saved by then.
void TF_DigitacaoPedidoDetalhe::FecharPedido()
{
    if (editando() || inserindo()) {
        // Done before the save, so that an unchecked box stores an empty date.
        if (!CheckBox1->isChecked())
            campo("DATA_ENTREGA").clear();
        // The header is saved before any check.
        gravaComAviso([this] { Grava(); });
        // The save may end the edit, and fields are still assigned below.
        if (!editando())
            MainTable->edit();
        // The customer is required only while the tab is shown; a code of zero or less counts as
        // not given.
        if (PageControl1->isTabVisible(PageControl1->indexOf(tabRemessaContaOrdem))
            && campo("CODIGO_CLIENTE_REMESSA").asFloat() <= 0) {
            ui::Dialogs::instance().warning(S(kSemCliente));
            ui::Abort();
        }
        // An empty list is loaded again before refusing, in case it was simply out of date.
        if (!Q_Item_Pedido.active() || Q_Item_Pedido.isEmpty()) {
            AbreItensPedido();
            if (Q_Item_Pedido.isEmpty()) {
                ui::Dialogs::instance().warning(S(kSemItens));
                ui::Abort();
            }
        }
        TF_DigitacaoPedido* l = lista();
        if (l && l->vExibirQtdeNegociadaMixProduto)
            edtQuantidadePrevistaExit();
        // A plan of 100 with items totalling 96 is refused. A plan of 96 with 100 passes, and is
        // raised to 100 after the commit.
        if (l && l->vExibirQtdeNegociadaMixProduto
            && campo("QUANTIDADE_PREVISTA").asFloat()
                   > Q_Item_Pedido.fieldByName(QStringLiteral("TOTAL_QUANTIDADE_ITEM")).asFloat()) {
            ui::Dialogs::instance().error(S(kPrevista));
            ui::Abort();
        }
        // The validation, the flag and the distribution commit together.
        db::Params p;
        p.add(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO").value());
        transacao([&](db::Session& s) {
            // The database function returns the reason for refusal; null or empty text means the
            // order is valid.
            const QString motivo =
                db::firstValue(QStringLiteral("SELECT /*PRG#270*/ KORVA_VEN.PKG_PEDIDO__VALIDAR_PEDIDO(:SEQUENCIAL_PEDIDO)"),
                              {{"SEQUENCIAL_PEDIDO", campo("SEQUENCIAL_PEDIDO").value()}})
                    .toString();
            // Throwing is what rolls the transaction back. P0001 is the PostgreSQL code for an
            // error raised by a function, so callers get this refusal in the same form.
            if (!motivo.isEmpty())
                throw db::DbError(motivo.left(250), QStringLiteral("P0001"));
            s.exec(QStringLiteral("UPDATE /*PRG#270*/ KORVA_VEN.PEDIDO SET FECHADO = 1, REVALIDAR_PEDIDO = 0 "
                                  "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                   p);
            // Runs after the update, so the function sees the order as closed. It is called for
            // every order, whether or not DISTRIBUICAO_REDE is set.
            s.exec(QStringLiteral("SELECT /*PRG#270*/ KORVA_VEN.PKG_PEDIDO__GERA_PEDIDO_DISTRIBUICAO_REDE(:SEQUENCIAL_PEDIDO)"),
                   p);
        });
        if (l && l->vExibirQtdeNegociadaMixProduto)
            campo("QUANTIDADE_PREVISTA")
                .setAsFloat(std::nearbyint(Q_Item_Pedido.fieldByName(QStringLiteral("TOTAL_QUANTIDADE_ITEM")).asFloat()));
        // Only after the commit, so the row never shows a closing that was rolled back.
        tomaSituacaoGravada();
        btnCalcular->setEnabled(false);
        B_FecharPedido->setText(S(kReabrir));
    }
    AtualizaPrecoMinimoGrade();
    exibeMensagem = false;
}

// Refuses for permission, card payment, transfer or seal, in that order, then reopens under row
// locks. Outside edit or insert only the caption and exibeMensagem change.
void TF_DigitacaoPedidoDetalhe::ReabrirPedido()
{
    if (editando() || inserindo()) {
        ui::Dialogs& d = ui::Dialogs::instance();
        const QVariant pedido = campo("SEQUENCIAL_PEDIDO").value();
        const QString numero = campo("NUMERO_PEDIDO").asString();
        // A null result converts to 0, so a user with no permission value is refused as well.
        if (BuscaValor(QStringLiteral("KORVA_RH.FUNCIONARIO"), QStringLiteral("NVL(PERMITE_REABRIR_PEDIDO, 0)"),
                       QStringLiteral("USERNAME"), {}, UsuarioBanco())
                .toInt()
            != 1) {
            d.warning(S(kSemPermissao));
            ui::Abort();
        }
        const QString tipoEspecie =
            BuscaValor(QStringLiteral("KORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("TIPO"),
                       QStringLiteral("ID_ESPECIE_COBRANCA"), {}, campo("ID_ESPECIE_COBRANCA").value())
                .toString();
        // A card order can still be reopened while CARTAO_SITUACAO is null.
        if (tipoEspecie == QLatin1String("CT") && !campo("CARTAO_SITUACAO").isNull()) {
            d.error(S(kCartao));
            ui::Abort();
        }
        if (!BuscaValor(QStringLiteral("KORVA_PCP.ORDEM_TRANSFERENCIA"), QStringLiteral("ID_ORDEM_TRANSFERENCIA"),
                        QStringLiteral("TRANSF_SEQUENCIAL_PEDIDO"), {}, pedido)
                 .isNull()) {
            d.error(transferencia(numero));
            ui::Abort();
        }
        // isVisibleTo ignores whether the form itself is shown. When the group is visible, both
        // seal checks are skipped.
        const bool boletim = gbAdicionaItensBO->isVisibleTo(this);
        // Plate and seal must both be filled; a load list with only the plate does not block
        // reopening.
        const QString selo = QStringLiteral("SELECT /*PRG#270*/ 1 FROM KORVA_VEN.ROMANEIO R JOIN KORVA_VEN.PEDIDO P ON "
                                            "P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO WHERE P.SEQUENCIAL_PEDIDO = "
                                            ":PEDIDO AND R.PLACA_VEICULO IS NOT NULL AND R.NUMERO_LACRE IS NOT NULL");
        if (!boletim && !db::firstValue(selo, {{"PEDIDO", pedido}}).isNull()) {
            d.error(lacrado(numero));
            ui::Abort();
        }
        const bool distribuidos = PossuiPedidosDistribuidos();
        // As the invoicing run: the load list's row, then the order's; the
        // seal and the situation read again under the lock.
        db::Params p;
        p.add(QStringLiteral("PEDIDO")).setValue(pedido);
        try {
            transacao([&](db::Session& s) {
                // The result is unused: the query is there for its row lock. An order without a
                // load list locks nothing here.
                db::firstValue(QStringLiteral("SELECT /*PRG#270*/ R.SEQUENCIAL_ROMANEIO FROM KORVA_VEN.ROMANEIO R WHERE "
                                             "R.SEQUENCIAL_ROMANEIO = (SELECT SEQUENCIAL_ROMANEIO FROM KORVA_VEN.PEDIDO WHERE "
                                             "SEQUENCIAL_PEDIDO = :PEDIDO) FOR UPDATE"),
                              {{"PEDIDO", pedido}});
                const QString situacao =
                    db::firstValue(QStringLiteral("SELECT /*PRG#270*/ NVL(SITUACAO, ' ') FROM KORVA_VEN.PEDIDO WHERE "
                                                 "SEQUENCIAL_PEDIDO = :PEDIDO FOR UPDATE"),
                                  {{"PEDIDO", pedido}})
                        .toString();
                // Thrown rather than shown, so the transaction rolls back and frees the locks
                // before a message box waits for the user.
                if (!boletim && !db::firstValue(selo, {{"PEDIDO", pedido}}).isNull())
                    throw ui::Notice(lacrado(numero));
                if (situacao == QLatin1String("F"))
                    throw ui::Notice(S(kFaturado));
                // Closing a distributed order can leave it cancelled, so the cancellation columns
                // are cleared before the function undoes the distribution.
                if (distribuidos) {
                    s.exec(QStringLiteral("UPDATE /*PRG#270*/ KORVA_VEN.PEDIDO SET SITUACAO = 'A', DATA_CANCELAMENTO = NULL, "
                                          "SEQUENCIAL_MOTIVO_CANCELAMENTO = NULL, FECHADO = 0 WHERE SEQUENCIAL_PEDIDO = :PEDIDO"),
                           p);
                    s.exec(QStringLiteral("SELECT /*PRG#270*/ KORVA_VEN.PKG_PEDIDO__DESFAZ_PEDIDO_DISTRIB_REDE(:PEDIDO)"), p);
                } else {
                    s.exec(QStringLiteral("UPDATE /*PRG#270*/ KORVA_VEN.PEDIDO SET FECHADO = 0, REVALIDAR_PEDIDO = 1 WHERE "
                                          "SEQUENCIAL_PEDIDO = :PEDIDO"),
                           p);
                }
            });
        } catch (const ui::Notice& recusa) {
            // Only refusals are handled here; a database error passes on to the caller after the
            // rollback.
            d.error(recusa.text());
            ui::Abort();
        }
        // CONDICAO_PEDIDO is not among the columns read back, so it is worked out here: "ABERTO"
        // without a load list, "EXPEDIDO" with one.
        tomaSituacaoGravada({{QStringLiteral("CONDICAO_PEDIDO"), campo("SEQUENCIAL_ROMANEIO").isNull()
                                                                      ? QStringLiteral("ABERTO")
                                                                      : QStringLiteral("EXPEDIDO")}});
        // A derived order stays locked apart from its delivery date.
        if (campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull()) {
            travaTela(false);
            cxGridItens->setEnabled(true);
        } else {
            pnlDataEntrega->setEnabled(true);
        }
        btnCalcular->setEnabled(false);
    }
    B_FecharPedido->setText(S(kFechar));
    exibeMensagem = true;
}

// Closes without asking an order that is still open and already on a load list. The list is read
// from the database, not from the row on screen; null converts to 0 and stops it.
void TF_DigitacaoPedidoDetalhe::ValidaFecharAutomatico()
{
    if (gbAdicionaItensBO->isVisibleTo(this))
        return;
    const double romaneio =
        BuscaValor(QStringLiteral("KORVA_VEN.PEDIDO"), QStringLiteral("SEQUENCIAL_ROMANEIO"),
                   QStringLiteral("SEQUENCIAL_PEDIDO"), {}, campo("SEQUENCIAL_PEDIDO").value())
            .toDouble();
    if (B_FecharPedido->text() != S(kFechar) || romaneio <= 0)
        return;
    // FecharPedido skips its work outside edit or insert, so the edit must be started first.
    if (!editando() && !inserindo())
        MainTable->edit();
    B_FecharPedidoClick();
}

// The counterpart of ValidaFecharAutomatico, for orders not yet on a load list. It calls the steps
// directly, so the window is not closed afterwards.
void TF_DigitacaoPedidoDetalhe::perguntaFechar()
{
    if (!campo("SEQUENCIAL_ROMANEIO").isNull())
        return;
    if (!ui::Dialogs::instance().question(S("Fechar o pedido?")))
        return;
    GeraSuperLinkCartao();
    FecharPedido();
}

} // namespace korva
