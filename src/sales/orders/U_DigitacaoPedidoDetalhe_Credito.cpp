// The order customer's credit: the "Situação do Cliente " panel and the
// credit, per-order and per-day limits.
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "sales/orders/PedidoSql.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace korva {

namespace {

// Shows the customer's credit figures in a read-only panel and decides whether a pending amount
// takes the order over a limit. setupCredito comes first, since it prepares the queries and
// widgets the rest uses. AbreCreditoCliente binds the order's values and opens Q_Credito_Cliente,
// whose after-open handler formats and colours the panel. LimiteCreditoUltrapassado runs the
// credit check and then the per-day or per-order one, and both read that same query, so reopening
// it changes the panel and the checks together.
const char* const kValores[] = {"VALOR_LIMITE_PEDIDO_REDE", "VALOR_LIMITE_PEDIDO", "VALOR_DEBITO_TOTAL",
                                "VALOR_CREDITO_TOTAL", "VALOR_DISPONIVEL", "VALOR_DISPONIVEL_EXIBICAO",
                                "VALOR_DEBITO_FINANCEIRO", "VALOR_TOLERANCIA_CTG", "VALOR_DEBITO_PEDIDOS_PENDENTES",
                                "VALOR_DEBITO_PED_EXIBICAO"};

// Changes just the Text role in a copy of the widget's palette, so its other colours stay as they
// were.
void corTexto(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, cor);
    w->setPalette(p);
}

} // namespace

// Both SQL texts are kept in members because AbreCreditoCliente swaps them on the one dataset. The
// group box gbSituacaoCliente must already exist, as the whole layout is built inside it.
void TF_DigitacaoPedidoDetalhe::setupCredito()
{
    Q_CreditoCliente = pedido_sql::CreditoCliente();
    Q_CreditoClienteRPL = pedido_sql::CreditoClienteRPL();
    Q_Credito_Cliente.setParent(this);
    Q_Credito_Cliente.setObjectName(QStringLiteral("Q_Credito_Cliente"));
    Q_Credito_Cliente.setSql(Q_CreditoCliente);
    // Hooked to the dataset rather than called by hand, so that every way of opening the query
    // also refreshes the colours and the logo.
    Q_Credito_Cliente.afterOpen = [this](db::Dataset& d) { Q_Credito_ClienteAfterOpen(d); };
    DsQ_Credito_Cliente.setParent(this);
    DsQ_Credito_Cliente.setDataset(&Q_Credito_Cliente);
    Q_Pedidos_Dia.setParent(this);
    Q_Pedidos_Dia.setObjectName(QStringLiteral("Q_Pedidos_Dia"));
    Q_Pedidos_Dia.setSql(pedido_sql::PedidosDia());
    Q_LogoAnaliseCredito.setParent(this);
    Q_LogoAnaliseCredito.setObjectName(QStringLiteral("Q_LogoAnaliseCredito"));
    // The second condition lets a row through just for FORMA 2: with 1 the comparison 1 = 2 fails
    // and the result is empty.
    Q_LogoAnaliseCredito.setSql(QStringLiteral("SELECT /*PRG#270*/ SUPPLIER_LOGOTIPO FROM KORVA_FIN.TIPO_ANALISE_CREDITO "
                                               "WHERE ID_TIPO_ANALISE_CREDITO = CAST(:FORMA AS numeric) AND "
                                               "CAST(:FORMA AS numeric) = 2"));

    QGroupBox* gb = gbSituacaoCliente;
    auto* v = new QVBoxLayout(gb);
    v->setContentsMargins(6, 2, 6, 2);
    v->setSpacing(2);
    pnlSituacao = new QFrame(gb);
    pnlSituacao->setObjectName(QStringLiteral("pnlSituacao"));
    auto* g = new QGridLayout(pnlSituacao);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(1);
    // Builds one read-only edit on the credit query and puts it in the given grid cell. The edit
    // is returned so that the caller can keep it in a member or change its width and alignment.
    const auto valor = [&](const char* nome, const char* campo, int linha, int coluna) {
        auto* e = new ui::DBEdit(pnlSituacao);
        e->setObjectName(QLatin1String(nome));
        e->setDataSource(&DsQ_Credito_Cliente);
        e->setDataField(QLatin1String(campo));
        e->setReadOnly(true);
        e->setFixedWidth(110);
        e->setAlignment(Qt::AlignRight);
        g->addWidget(e, linha, coluna);
        return e;
    };
    // Kept in a member, unlike the other headings, because ExibeLimitesMatriz changes its text
    // when the limit counts per day.
    Label20 = new QLabel(S("Limite p/ Pedido"), pnlSituacao);
    Label20->setObjectName(QStringLiteral("Label20"));
    const char* titulos[] = {"Limite Crédito", "Tolerância Categ.", "Débito", "Saldo", "Pedidos Pendentes"};
    g->addWidget(Label20, 0, 1);
    // Column 0 holds the row names and column 1 Label20, so the titles start at column 2: i = 0
    // goes to column 2 and i = 4 to column 6.
    for (int i = 0; i < 5; ++i)
        g->addWidget(new QLabel(S(titulos[i]), pnlSituacao), 0, i + 2);
    g->addWidget(new QLabel(S("Cliente"), pnlSituacao), 1, 0);
    g->addWidget(new QLabel(S("Rede"), pnlSituacao), 2, 0);
    // Apart from the order limit, the "Cliente" and "Rede" rows are bound to the same fields of
    // the same record. ExibeLimitesMatriz chooses which row is seen, so a field changed in one row
    // needs the same change in the other.
    dbLimitePedidoC = valor("dbLimitePedidoC", "VALOR_LIMITE_PEDIDO", 1, 1);
    dbLimiteCreditoC = valor("dbLimiteCreditoC", "VALOR_CREDITO_TOTAL", 1, 2);
    dbTolLimiteCreditoC = valor("dbTolLimiteCreditoC", "VALOR_TOLERANCIA_CTG", 1, 3);
    dbDebitoC = valor("dbDebitoC", "VALOR_DEBITO_FINANCEIRO", 1, 4);
    dbSaldoC = valor("dbSaldoC", "VALOR_DISPONIVEL_EXIBICAO", 1, 5);
    dbPedPendenteC = valor("dbPedPendenteC", "VALOR_DEBITO_PED_EXIBICAO", 1, 6);
    dbLimitePedidoR = valor("dbLimitePedidoR", "VALOR_LIMITE_PEDIDO_REDE", 2, 1);
    dbLimiteCreditoR = valor("dbLimiteCreditoR", "VALOR_CREDITO_TOTAL", 2, 2);
    dbTolLimiteCreditoR = valor("dbTolLimiteCreditoR", "VALOR_TOLERANCIA_CTG", 2, 3);
    dbDebitoR = valor("dbDebitoR", "VALOR_DEBITO_FINANCEIRO", 2, 4);
    dbSaldoR = valor("dbSaldoR", "VALOR_DISPONIVEL_EXIBICAO", 2, 5);
    dbPedPendenteR = valor("dbPedPendenteR", "VALOR_DEBITO_PED_EXIBICAO", 2, 6);
    g->addWidget(new QLabel(S("Situação Cliente"), pnlSituacao), 0, 7);
    auto* situacao = valor("dbSituacaoCliente", "DESCRICAO_SITUACAO", 1, 7);
    situacao->setAlignment(Qt::AlignLeft);
    situacao->setFixedWidth(160);
    g->addWidget(new QLabel(S("Mínimo Parcela"), pnlSituacao), 0, 8);
    auto* minimo = new ui::DBEdit(pnlSituacao);
    minimo->setObjectName(QStringLiteral("dbMinimoParcela"));
    // This edit shows a column of the orders table, not of the credit query, and stays without a
    // source when there is no F_DigitacaoPedido at setup.
    minimo->setDataSource(F_DigitacaoPedido ? &F_DigitacaoPedido->DS_MainTable : nullptr);
    minimo->setDataField(QStringLiteral("DESCR_VALOR_MIN_PARCELA"));
    minimo->setReadOnly(true);
    minimo->setFixedWidth(110);
    g->addWidget(minimo, 1, 8);
    dbObsAtualizacaoLimiteCredito = valor("dbObsAtualizacaoLimiteCredito", "OBSERVACAO_ATUALIZACAO", 2, 7);
    dbObsAtualizacaoLimiteCredito->setAlignment(Qt::AlignLeft);
    dbObsAtualizacaoLimiteCredito->setFixedWidth(160);
    btnAtualizaLimiteCredito = new ui::SpeedButton(S("Atualizar"), pnlSituacao);
    btnAtualizaLimiteCredito->setObjectName(QStringLiteral("btnAtualizaLimiteCredito"));
    btnAtualizaLimiteCredito->setToolTip(S("Atualiza a Situação do Cliente de acordo com a Matriz"));
    g->addWidget(btnAtualizaLimiteCredito, 2, 8);
    pnlLogoAnaliseCredito = new QFrame(pnlSituacao);
    pnlLogoAnaliseCredito->setObjectName(QStringLiteral("pnlLogoAnaliseCredito"));
    auto* hl = new QHBoxLayout(pnlLogoAnaliseCredito);
    hl->setContentsMargins(0, 0, 0, 0);
    imgLogoAnaliseCredito = new QLabel(pnlLogoAnaliseCredito);
    imgLogoAnaliseCredito->setObjectName(QStringLiteral("imgLogoAnaliseCredito"));
    imgLogoAnaliseCredito->setFixedSize(150, 40);
    imgLogoAnaliseCredito->setAlignment(Qt::AlignCenter);
    hl->addWidget(imgLogoAnaliseCredito);
    // Hidden until the credit query opens with analysis form 2.
    pnlLogoAnaliseCredito->setVisible(false);
    g->addWidget(pnlLogoAnaliseCredito, 0, 9, 3, 1);
    // Column 10 holds no widget and takes the spare width, which keeps the fields together on the
    // left.
    g->setColumnStretch(10, 1);
    v->addWidget(pnlSituacao);
    pnlVencimentos = new QFrame(gb);
    pnlVencimentos->setObjectName(QStringLiteral("pnlVencimentos"));
    auto* hv = new QHBoxLayout(pnlVencimentos);
    hv->setContentsMargins(0, 0, 0, 0);
    hv->addWidget(new QLabel(S("Vencimentos"), pnlVencimentos));
    auto* vencimentos = new ui::DBEdit(pnlVencimentos);
    vencimentos->setObjectName(QStringLiteral("dbVencimentos"));
    vencimentos->setDataSource(&DsQ_Credito_Cliente);
    vencimentos->setDataField(QStringLiteral("VENCIMENTOS"));
    vencimentos->setReadOnly(true);
    hv->addWidget(vencimentos, 1);
    v->addWidget(pnlVencimentos);
    // The update runs before the reopening, so the panel reads the figures as the update left
    // them.
    ui::on(btnAtualizaLimiteCredito, &QAbstractButton::clicked, this, [this] {
        btnAtualizaLimiteCreditoClick();
        AbreCreditoCliente();
    });
}

// Reads the order's current values at the time of the call, so a later change of customer,
// category or payment condition shows up only after another opening. The group box is made visible
// even when the query brings no row.
void TF_DigitacaoPedidoDetalhe::AbreCreditoCliente()
{
    Q_Credito_Cliente.close();
    const bool rpl = vUtilizaLimiteCreditoRpl.toInt() == 1;
    Q_Credito_Cliente.setSql(rpl ? Q_CreditoClienteRPL : Q_CreditoCliente);
    // A parameter that the chosen SQL does not declare is skipped, which lets one list of values
    // serve both texts.
    const auto p = [this](const char* nome, const QVariant& valor) {
        if (db::Param* x = Q_Credito_Cliente.params().findParam(QLatin1String(nome)))
            x->setValue(valor);
    };
    p("data_entrega", campo("DATA_ENTREGA").value());
    p("sequencial_condicao_pagamento", campo("SEQUENCIAL_CONDICAO_PAGAMENTO").value());
    p("codigo_empresa", campo("CODIGO_EMPRESA").value());
    p("sequencial_categoria_pedido", campo("SEQUENCIAL_CATEGORIA_PEDIDO").value());
    p("CODIGO_CLIENTE", campo("CODIGO_CLIENTE").value());
    p("sequencial_pedido", campo("SEQUENCIAL_PEDIDO").value());
    Q_Credito_Cliente.open();
    gbSituacaoCliente->setVisible(true);
}

// Runs after each opening of the credit query, with or without a row. It ends in one of two
// layouts: the logo for analysis form 2, or the update note and button for the others.
void TF_DigitacaoPedidoDetalhe::Q_Credito_ClienteAfterOpen(db::Dataset& d)
{
    // The format gives grouping and two decimals, so 0 shows as 0.00. The record change is
    // signalled after the loop so that listeners read the values with the format already in place.
    for (const char* c : kValores)
        d.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral("#,###,###,##0.00"));
    Q_EMIT d.recordChanged();
    const bool vazio = d.isEmpty();
    // Red needs a row whose SITUACAO_ATUALIZACAO is 0; an empty result stays black.
    corTexto(dbObsAtualizacaoLimiteCredito,
             !vazio && d.fieldByName(QStringLiteral("SITUACAO_ATUALIZACAO")).asInteger() == 0 ? QColor(Qt::red)
                                                                                              : QColor(Qt::black));
    // The colour follows VALOR_DISPONIVEL while the two edits show VALOR_DISPONIVEL_EXIBICAO. A
    // value of exactly 0, or no row, counts as no balance and gives red; 0.01 already gives navy.
    const bool semSaldo = vazio || d.fieldByName(QStringLiteral("VALOR_DISPONIVEL")).asFloat() <= 0;
    for (QWidget* w : {static_cast<QWidget*>(dbSaldoC), static_cast<QWidget*>(dbSaldoR)})
        corTexto(w, semSaldo ? QColor(Qt::red) : QColor(0, 0, 128));
    const int forma = vazio ? 0 : int(d.fieldByName(QStringLiteral("FORMA_ANALISE_CREDITO")).asInteger());
    if (forma == 2) {
        Q_LogoAnaliseCredito.close();
        Q_LogoAnaliseCredito.paramByName(QStringLiteral("FORMA")).setValue(forma);
        Q_LogoAnaliseCredito.open();
        QPixmap logo;
        // With no row, or bytes that are not a readable image, the pixmap stays null and the label
        // is cleared instead of keeping the previous logo.
        if (!Q_LogoAnaliseCredito.isEmpty())
            logo.loadFromData(Q_LogoAnaliseCredito.fieldByName(QStringLiteral("SUPPLIER_LOGOTIPO")).value().toByteArray());
        // The proportions are kept inside the 150 x 40 label: a 300 x 40 image comes out as 150 x
        // 20.
        imgLogoAnaliseCredito->setPixmap(
            logo.isNull() ? QPixmap() : logo.scaled(imgLogoAnaliseCredito->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        pnlLogoAnaliseCredito->setVisible(true);
        // With form 2 the update note, its button and the credit request button all go. The return
        // keeps the code below from showing the first two again.
        for (QWidget* w : {static_cast<QWidget*>(dbObsAtualizacaoLimiteCredito),
                           static_cast<QWidget*>(btnAtualizaLimiteCredito)})
            w->setVisible(false);
        ToolBarBand::setButtonVisible(B_SolicitaCredito, false);
        return;
    }
    pnlLogoAnaliseCredito->setVisible(false);
    Q_LogoAnaliseCredito.close();
    const bool rpl = vUtilizaLimiteCreditoRpl.toInt() == 1;
    // The note and the button make sense just with the RPL query, the same setting by which
    // AbreCreditoCliente picks its SQL.
    dbObsAtualizacaoLimiteCredito->setVisible(rpl);
    btnAtualizaLimiteCredito->setVisible(rpl);
}

// Shows either the "Rede" cells or the "Cliente" cells, from the customer row open in Q_Cliente.
void TF_DigitacaoPedidoDetalhe::ExibeLimitesMatriz()
{
    // The head office counts when the customer has a CGC_MATRIZ and is not flagged to ignore that
    // limit. A closed or empty Q_Cliente gives false and so shows the customer's own cells.
    const bool rede = Q_Cliente.active() && !Q_Cliente.isEmpty()
                      && !Q_Cliente.fieldByName(QStringLiteral("CGC_MATRIZ")).isNull()
                      && Q_Cliente.fieldByName(QStringLiteral("IGNORAR_LIMITE_CREDITO_MATRIZ")).asInteger() != 1;
    for (QWidget* w : {dbLimitePedidoR, dbLimiteCreditoR, dbTolLimiteCreditoR, dbDebitoR, dbSaldoR, dbPedPendenteR})
        w->setVisible(rede);
    for (QWidget* w : {dbLimiteCreditoC, dbTolLimiteCreditoC, dbSaldoC, dbLimitePedidoC, dbPedPendenteC})
        w->setVisible(!rede);
    // The customer's debt is left out of both lists because it stays visible in either mode.
    dbDebitoC->setVisible(true);
    if (rede) {
        // An order that has an origin order cannot change this box. Without a head office it is
        // also unchecked, so no earlier tick remains.
        ckbDistribuicaoRede->setEnabled(campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull());
    } else {
        ckbDistribuicaoRede->setChecked(false);
        ckbDistribuicaoRede->setEnabled(false);
    }
    // Only "D" means a daily limit, the same test that LimiteCreditoUltrapassado uses to choose
    // its check. Without a customer row the label keeps its last text.
    if (Q_Cliente.active() && !Q_Cliente.isEmpty())
        Label20->setText(Q_Cliente.fieldByName(QStringLiteral("TIPO_LIMITE_PEDIDO")).asString() == QLatin1String("D")
                             ? S("Limite p/ Dia")
                             : S("Limite p/ Pedido"));
}

// Fixes the inner heights first, since the group box's height is summed from them. It has to run
// again when one of the panels or the request button is shown or hidden.
void TF_DigitacaoPedidoDetalhe::AjustaPainelSituacaoCliente()
{
    const int botao = B_SolicitaCredito->sizeHint().height();
    // Without the button the panel shrinks by the button's height, but never below 24: a height of
    // 10 leaves 25, while 25 would leave 10 and gives 24.
    pnlVencimentos->setFixedHeight(B_SolicitaCredito->isVisibleTo(this) ? 35 : std::max(35 - botao, 24));
    // Keeps the height between 70 and 116: a hint of 50 becomes 70, 90 stays, and 130 becomes 116.
    pnlSituacao->setFixedHeight(std::min(116, std::max(pnlSituacao->sizeHint().height(), 70)));
    int altura = pnlSituacao->height() + 8;
    if (pnlSituacaoPagamento->isVisibleTo(this))
        altura += pnlSituacaoPagamento->sizeHint().height();
    if (pnlVencimentos->isVisibleTo(gbSituacaoCliente))
        altura += pnlVencimentos->height();
    // With 90 for the figures, 35 for the due dates and no payment panel, the box gets 90 + 8 + 35
    // + 14 = 147.
    gbSituacaoCliente->setFixedHeight(altura + 14);
}

// Returns the message of the first limit exceeded, or an empty string when none is. The total
// credit comes before the day or order limit.
QString TF_DigitacaoPedidoDetalhe::LimiteCreditoUltrapassado(bool atualizaItem, double valorPendente)
{
    // Closed so that the checks below find it inactive and call AtualizaDadosCreditoCliente before
    // reading, rather than judge by figures from an earlier opening.
    Q_Credito_Cliente.close();
    Q_Cliente.close();
    Q_Cliente.paramByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(campo("CODIGO_ENTIDADE_CLIENTE").value());
    Q_Cliente.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
    Q_Cliente.open();
    if (UltrapassouLimiteCredito(atualizaItem, valorPendente))
        return S("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
    // An empty customer result falls to the per-order limit.
    const bool porDia = !Q_Cliente.isEmpty()
                        && Q_Cliente.fieldByName(QStringLiteral("TIPO_LIMITE_PEDIDO")).asString() == QLatin1String("D");
    if (porDia ? UltrapassouLimiteDia(valorPendente) : UltrapassouLimitePedido(valorPendente))
        return porDia ? S("Valor do Pedido Ultrapassou o limite por Dia do Cliente !")
                      : S("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
    return {};
}

// Card orders are exempt and return before anything is refreshed or written. For the others the
// method also has a side effect: with atualizaItem it stores the available credit in the current
// item.
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteCredito(bool atualizaItem, double valorPendente)
{
    if (campo("TIPO_ESPECIE_COBRANCA").asString() == QLatin1String("CT"))
        return false;
    // With the RPL setting at 0 the figures are refreshed on every call; otherwise an open result
    // is reused.
    if (!Q_Credito_Cliente.active() || vUtilizaLimiteCreditoRpl.toInt() == 0)
        AtualizaDadosCreditoCliente();
    const bool vazio = !Q_Credito_Cliente.active() || Q_Credito_Cliente.isEmpty();
    const double disponivel = vazio ? 0 : Q_Credito_Cliente.fieldByName(QStringLiteral("VALOR_DISPONIVEL")).asFloat();
    // The item is put in edit state if needed and is not posted here. This happens whether or not
    // the category blocks by limit.
    if (atualizaItem && Q_Item_Pedido.active() && !Q_Item_Pedido.isEmpty()) {
        if (Q_Item_Pedido.state() != db::DatasetState::Edit && Q_Item_Pedido.state() != db::DatasetState::Insert)
            Q_Item_Pedido.edit();
        Q_Item_Pedido.fieldByName(QStringLiteral("LIMITE_CREDITO_CLIENTE")).setAsFloat(disponivel);
    }
    Q_Categoria.close();
    Q_Categoria.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
        .setValue(campo("SEQUENCIAL_CATEGORIA_PEDIDO").value());
    Q_Categoria.open();
    // Blocking needs the category's flag, the customer's flag and a credit row. The comparison is
    // strict: with 500 available, 500 pending passes and 500.01 does not.
    return !Q_Categoria.isEmpty() && Q_Categoria.fieldByName(QStringLiteral("BLOQUEIO_POR_LIMITE")).asInteger() == 1
           && !vazio && Q_Credito_Cliente.fieldByName(QStringLiteral("BLOQUEIO_LIMITE_CLIENTE")).asInteger() == 1
           && valorPendente > disponivel;
}

// The per-order (or per-day) limit: the customer's own above 0, else its
// head office's; a negative one, or any failure, is no limit.
double TF_DigitacaoPedidoDetalhe::limitePedido()
{
    // An own limit of 0 means none was set: with 5000 for the head office the result is 5000. With
    // an own limit of -1 the result is 0, whatever the head office has, and callers read 0 as
    // unlimited.
    try {
        if (!Q_Credito_Cliente.active())
            AtualizaDadosCreditoCliente();
        if (!Q_Credito_Cliente.active() || Q_Credito_Cliente.isEmpty())
            return 0;
        const double proprio = Q_Credito_Cliente.fieldByName(QStringLiteral("VALOR_LIMITE_PEDIDO")).asFloat();
        if (proprio > 0)
            return proprio;
        if (proprio < 0)
            return 0;
        return std::max(0.0, Q_Credito_Cliente.fieldByName(QStringLiteral("VALOR_LIMITE_PEDIDO_REDE")).asFloat());
    } catch (const std::exception&) {
        return 0;
    }
}

// Compares the limit with the order's total plus the pending value, so the caller must pass just
// what the total does not yet hold. With a limit of 1000 and a total of 800, 200 more passes and
// 201 does not.
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimitePedido(double valorPendente)
{
    if (campo("TIPO_ESPECIE_COBRANCA").asString() == QLatin1String("CT"))
        return false;
    const double limite = limitePedido();
    if (limite <= 0)
        return false;
    return limite < campo("VALOR_TOTAL").asFloat() + valorPendente;
}

bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteDia(double valorPendente)
{
    // The credit row has to be read first, because the day query takes its LIMITE_REDE from it.
    if (!Q_Credito_Cliente.active())
        AtualizaDadosCreditoCliente();
    Q_Pedidos_Dia.close();
    Q_Pedidos_Dia.paramByName(QStringLiteral("P_CODIGO_CLIENTE"))
        .setValue(Q_Cliente.active() && !Q_Cliente.isEmpty() ? Q_Cliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value()
                                                             : campo("CODIGO_CLIENTE").value());
    Q_Pedidos_Dia.paramByName(QStringLiteral("P_SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO").value());
    // The time is cut off so that the parameter carries the issue day at midnight.
    Q_Pedidos_Dia.paramByName(QStringLiteral("P_DATA_EMISSAO")).setValue(QDateTime(campo("DATA_EMISSAO").asDateTime().date(), QTime(0, 0)));
    Q_Pedidos_Dia.paramByName(QStringLiteral("LIMITE_REDE"))
        .setValue(!Q_Credito_Cliente.active() || Q_Credito_Cliente.isEmpty() ? QVariant(0)
                                              : Q_Credito_Cliente.fieldByName(QStringLiteral("VALOR_LIMITE_PEDIDO_REDE")).value());
    Q_Pedidos_Dia.open();
    const double limite = limitePedido();
    if (limite <= 0)
        return false;
    // With a limit of 1000 and 700 from the day query, 300 remain: a total of 250 plus 50 pending
    // passes, plus 60 does not.
    const double restante = limite - Q_Pedidos_Dia.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat();
    // A day whose other orders already use the limit up refuses any more.
    if (restante <= 0)
        return true;
    return restante < campo("VALOR_TOTAL").asFloat() + valorPendente;
}

} // namespace korva
