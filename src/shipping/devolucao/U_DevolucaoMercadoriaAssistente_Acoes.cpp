// The wizard's actions: the returned order registered and updated, the
// customer's open titles instructed or settled, a receivable or a payable title.
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/MemTable.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"
#include "finance/titulo_receber/instrucao/U_Instrucao_Titulo.h"
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo.h"
#include "framework/NumEdit.h"
#include "shipping/U_ExportacaoProdutosExpedidos.h"
#include "shipping/devolucao/U_DevolucaoMercadoriaAssistente.h"
#include "ui/Abort.h"
#include "ui/ComboBox.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QDateEdit>
#include <QLabel>
#include <QScopeGuard>

#include <memory>

namespace korva {

namespace {

db::Session& sessao()
{
    return *db::Session::defaultSession();
}

// Zero stands for "no order" in the wizard's numeric members, so it goes to the database as a null
// argument; 812 goes as 812.
QVariant numeroOuNulo(double v)
{
    return v != 0 ? QVariant(v) : QVariant();
}

// A screen's step in returns mode: the screen commits nothing, so the step
// opens the transaction before it, commits when it closes and rolls back
// when it raises.
template <class F>
void emTransacao(F&& Passo)
{
    db::Session& s = sessao();
    // A step started while a transaction is already open joins it: propria is false, so nothing is
    // committed or rolled back here and the exception travels on to whoever opened the
    // transaction.
    const bool propria = !s.inTransaction();
    if (propria)
        s.startTransaction();
    try {
        Passo();
    } catch (...) {
        // Asked again because the step may have ended the transaction itself before raising; there
        // is then nothing left to roll back.
        if (propria && s.inTransaction())
            s.rollback();
        throw;
    }
    if (propria)
        s.commit();
}

} // namespace

// The weight-loss flag is tested before the kind, so a Bonificacao with quebraPeso set gives "Q"
// and not "B". Kinds without a case of their own, such as Devolucao and Classificacao, give "D".
// Contexto must be set.
QString TF_DevolucaoMercadoriaAssistente::TipoDevolucao() const
{
    if (Contexto->quebraPeso)
        return QStringLiteral("Q");
    switch (Contexto->tipo) {
    case TContextoDevolucao::Bonificacao:
    case TContextoDevolucao::RetornoBonificacao:
        return QStringLiteral("B");
    case TContextoDevolucao::Refaturamento:
        return QStringLiteral("R");
    case TContextoDevolucao::DevolucaoAbatimentoOutraVenda:
        return QStringLiteral("O");
    default:
        return QStringLiteral("D");
    }
}

// Runs the query afresh on the context's order at each call. Both outputs come from the same row
// and are written only when the result is true, so callers give them a starting value and test the
// result first.
bool TF_DevolucaoMercadoriaAssistente::PedidoAgrupado(double& Pedido, double& NotaSaida)
{
    db::Query& q = *Q_PedidoAgrupado;
    q.close();
    q.paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(Contexto->sequencialPedido);
    q.open();
    if (q.isEmpty())
        return false;
    q.first();
    Pedido = q.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat();
    NotaSaida = q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat();
    return true;
}

// Reads the tipo_devolucao member, not the context's kind, so the member has to be filled before
// the call. With "O" and abatement order 812 the answer is 812 even when the order is grouped. A
// grouped order whose query finds no row falls back to the returned order.
double TF_DevolucaoMercadoriaAssistente::PedidoTitulos()
{
    if (tipo_devolucao == QLatin1String("O"))
        return sequencial_pedido_abatimento;
    double pedidoAgrupado = 0, nota = 0;
    if (Contexto->pedidoAgrupado == 1 && PedidoAgrupado(pedidoAgrupado, nota))
        return pedidoAgrupado;
    return Contexto->sequencialPedido;
}

// The return and every worked item in one transaction: a failure leaves
// nothing behind, so trying again registers the return once.
void TF_DevolucaoMercadoriaAssistente::B_GerarPedidoClick(QObject*)
{
    if (ui::Dialogs::instance().message(QStringLiteral("Confirma atualização do pedido? "), ui::MsgType::Confirmation,
                                        ui::Yes | ui::No) == ui::Yes) {
        try {
            // Kept in the member because PedidoTitulos and B_InstrucaoClick read it later. It is
            // set before the transaction and stays set if the save fails.
            tipo_devolucao = TipoDevolucao();
            sessao().transact([this] {
                // For a grouped order only the invoice is replaced by the grouped one; the order
                // sent to both procedures remains the context's own.
                double nota = Contexto->SequencialNotaSaida;
                double pedidoAgrupado = 0, notaAgrupada = 0;
                if (Contexto->pedidoAgrupado == 1 && PedidoAgrupado(pedidoAgrupado, notaAgrupada))
                    nota = notaAgrupada;
                const QVariant id = sessao().call(
                    QStringLiteral("korva_ven.pkg_devolucao_pedido__inclui_devolucao"),
                    {Contexto->sequencialPedido, nota, motivo(), tipo_devolucao,
                     numeroOuNulo(sequencial_pedido_abatimento)});
                // Stored inside the transaction because each item call below passes this id. If a
                // later item fails, the row it names is rolled back, which is why the handler sets
                // it to 0 again.
                Contexto->idDevolucaoPedido = id.toDouble();
                // Without a work dataset the return is registered with no item updates. The loop
                // moves the dataset's own cursor and leaves it at the end.
                if (db::MemTable* itens = Contexto->Q_WorkItemPedido) {
                    for (itens->first(); !itens->eof(); itens->next())
                        sessao().call(QStringLiteral("korva_ven.pkg_devolucao_pedido__atualiza_pedido"),
                                      {Contexto->idDevolucaoPedido, Contexto->sequencialPedido, motivo(),
                                       itens->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat(),
                                       tipo_devolucao, itens->fieldByName(QStringLiteral("DESCONTO")).asFloat(),
                                       itens->fieldByName(QStringLiteral("QUANTIDADE")).asFloat(),
                                       numeroOuNulo(sequencial_pedido_abatimento)});
                }
            });
            ui::Dialogs::instance().message(QStringLiteral("Processamento Concluído!"), ui::MsgType::Information,
                                            ui::Ok);
            // Reached only after transact has returned, so the flag never marks an update that was
            // undone. TituloPagar reads it to keep B_GerarPedido disabled.
            atualiza_item = true;
            SpeedButton1->setEnabled(false);
            SpeedButton2->setEnabled(true);
        } catch (...) {
            // The refusal is shown; the step stays to be repeated.
            ui::Dialogs::instance().message(ui::exceptionText(std::current_exception()), ui::MsgType::Error, ui::Ok);
            Contexto->idDevolucaoPedido = 0;
            atualiza_item = false;
            SpeedButton2->setEnabled(false);
            SpeedButton1->setEnabled(true);
        }
    }
    // Also runs when the user declines: atualiza_item is then unchanged, so a button that could be
    // pressed before stays enabled.
    B_GerarPedido->setEnabled(!atualiza_item);
}

namespace {

// A missing, closed or empty parameter dataset gives 0, which instrucaoProposta passes on as "no
// proposal" instead of failing.
double parametro(const TContextoDevolucao& c, const char* coluna)
{
    if (!c.Q_Parametros || !c.Q_Parametros->active() || c.Q_Parametros->isEmpty())
        return 0;
    return c.Q_Parametros->fieldByName(QString::fromLatin1(coluna)).asFloat();
}

// The instruction the kind of return proposes (first match); 0 leaves the
// screen's own.
double instrucaoProposta(const TContextoDevolucao& c, bool Completa)
{
    const bool devolucaoOuRefaturamento =
        c.tipo == TContextoDevolucao::Devolucao || c.tipo == TContextoDevolucao::Refaturamento;
    // Has to come before the partial and integral tests, which would also match a Devolucao. A
    // partial Devolucao with quebraPeso gives CLASSIFICACAO_SEM_ENVIO when Completa is true, but
    // CODIGO_INSTRUCAO_PARCIAL when it is false.
    if (Completa && ((c.tipo == TContextoDevolucao::Devolucao && c.quebraPeso) ||
                     c.tipo == TContextoDevolucao::Classificacao))
        return parametro(c, "CLASSIFICACAO_SEM_ENVIO");
    if (devolucaoOuRefaturamento && c.extensao == TContextoDevolucao::Parcial)
        return parametro(c, "CODIGO_INSTRUCAO_PARCIAL");
    if (devolucaoOuRefaturamento && c.extensao == TContextoDevolucao::Integral)
        return parametro(c, "CODIGO_INSTRUCAO_INTEGRAL");
    // The short form, used by SpeedButton6Click, knows only the partial and integral codes; the
    // kinds below are proposed to B_InstrucaoClick alone.
    if (!Completa)
        return 0;
    if (c.tipo == TContextoDevolucao::Bonificacao || c.tipo == TContextoDevolucao::RetornoBonificacao)
        return parametro(c, "CODIGO_BONIFICACAO");
    if (c.tipo == TContextoDevolucao::DevolucaoAbatimentoOutraVenda)
        return parametro(c, "DEVOLUCAO_OUTRA_VENDA_S_ENVIO");
    return 0;
}

// Shows the instruction screen in returns mode on one order's open titles.
void instrucao(QWidget* Dono, const TContextoDevolucao& Contexto, double Pedido, double Codigo, bool TravaFiltros)
{
    auto tela = std::make_unique<TF_Instrucao_Titulo>(Dono);
    F_Instrucao_Titulo = tela.get();
    // Declared after the screen and so destroyed before it: the global pointer is cleared while
    // the screen still exists, also when the step raises, and never points at a deleted form.
    const auto solta = qScopeGuard([] { F_Instrucao_Titulo = nullptr; });
    // A copy, because the order is replaced on the next line by the one whose titles are shown;
    // the wizard's own context must keep the returned order for its later steps.
    TContextoDevolucao c = Contexto;
    c.sequencialPedido = Pedido;
    c.codigoInstrucaoIntegral = parametro(Contexto, "CODIGO_INSTRUCAO_INTEGRAL");
    emTransacao([&] { tela->AbreDevolucao(c, Codigo, TravaFiltros); });
}

} // namespace

void TF_DevolucaoMercadoriaAssistente::B_InstrucaoClick(QObject*)
{
    SpeedButton37->setEnabled(false);
    // The guard runs however the method is left, so the buttons change even when the instruction
    // screen raises.
    const auto botoes = qScopeGuard([this] {
        SpeedButton35->setEnabled(false);
        SpeedButton5->setEnabled(false);
        SpeedButton34->setEnabled(true);
        SpeedButton3->setEnabled(true);
        SpeedButton8->setEnabled(true);
    });
    // Must precede PedidoTitulos: with an empty type an abatement on another sale would show the
    // returned order's titles instead of those of sequencial_pedido_abatimento. A type already set
    // by the order update is kept.
    if (tipo_devolucao.isEmpty())
        tipo_devolucao = TipoDevolucao();
    instrucao(this, *Contexto, PedidoTitulos(), instrucaoProposta(*Contexto, true), true);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton6Click(QObject*)
{
    const auto botoes = qScopeGuard([this] {
        SpeedButton9->setEnabled(false);
        SpeedButton7->setEnabled(true);
    });
    // Takes the returned order directly, without the grouped or abatement lookup of PedidoTitulos,
    // and leaves the screen's filters open to the user.
    instrucao(this, *Contexto, Contexto->sequencialPedido, instrucaoProposta(*Contexto, false), false);
}

void TF_DevolucaoMercadoriaAssistente::B_BaixaTituloClick(QObject*)
{
    const auto botoes = qScopeGuard([this] {
        SpeedButton12->setEnabled(false);
        SpeedButton10->setEnabled(true);
    });
    auto tela = std::make_unique<TF_Recebimento_Titulo>(this);
    F_Recebimento_Titulo = tela.get();
    const auto solta = qScopeGuard([] { F_Recebimento_Titulo = nullptr; });
    TF_Recebimento_Titulo& t = *tela;
    t.devolucao = true;
    // Only a Devolucao or Refaturamento can count as integral here; for the other kinds the flag
    // is false whatever integral() answers.
    t.devolucao_integral = (Contexto->tipo == TContextoDevolucao::Devolucao ||
                            Contexto->tipo == TContextoDevolucao::Refaturamento) &&
                           integral();
    // An empty text leaves the screen's own query in place.
    if (!Contexto->Q_Titulo_Aberto.isEmpty())
        t.sql_anterior_titulo = Contexto->Q_Titulo_Aberto;
    t.Q_Local->close();
    t.Q_Local->setSql(t.Q_Empresa->sqlText());
    t.Q_Local->open();
    t.DBLookupComboBox1->setKeyValue(0);
    t.DBLookupComboBox2->setKeyValue(0);
    t.DataBase->setDate(DataServidor().date());
    t.ComboBox1->setCurrentIndex(2);
    t.ComboBox1Change(t.ComboBox1);
    // The 'f' format with no decimals matters: the default format keeps six significant digits and
    // would turn client 1234567 into 1.23457e+06.
    t.Edit2->setText(QString::number(Contexto->CodigoCliente, 'f', 0));
    t.Label_Nome->setText(BuscaValor(QStringLiteral("KORVA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                     QStringLiteral("CODIGO_CLIENTE"), {}, Contexto->CodigoCliente)
                              .toString());
    // These fields were filled from the context above, so they are locked to keep the settlement
    // on the return's client and on the server's date.
    for (QWidget* w : std::initializer_list<QWidget*>{t.DBLookupComboBox1, t.DBLookupComboBox2, t.DataBase,
                                                      t.ComboBox1, t.Edit2, t.Edit_Mes, t.b_cliente})
        w->setEnabled(false);
    emTransacao([&] { ui::Dialogs::instance().showModal(&t); });
    t.devolucao = false;
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton20Click(QObject*)
{
    const auto botoes = qScopeGuard([this] { SpeedButton18->setEnabled(true); });
    // The list itself is never shown; it only hosts the query and the handler of its new-title
    // button, called at the end.
    auto lista = std::make_unique<TF_Titulo_Receber_Novo>(this);
    F_Titulo_Receber_Novo = lista.get();
    const auto solta = qScopeGuard([] { F_Titulo_Receber_Novo = nullptr; });
    TF_Titulo_Receber_Novo& l = *lista;
    if (!l.Q_Empresa->active())
        l.Q_Empresa->open();
    l.Q_Empresa->first();
    db::Query& q = *l.Q_Titulo_Receber;
    q.close();
    q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(l.Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    q.paramByName(QStringLiteral("CHAVE")).setAsFloat(0);
    for (const char* s : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.paramByName(QString::fromLatin1(s)).setAsString(QStringLiteral("S"));
    q.open();
    titulo_devolucao = true;
    // The list's screens leave committing to this step.
    l.TituloDevolucao = true;
    emTransacao([&] { l.B_NovoClick(l.B_Novo); });
}

void TF_DevolucaoMercadoriaAssistente::TituloPagar(int Pagina)
{
    auto lista = std::make_unique<TF_Titulo_Pagar>(this);
    F_Titulo_Pagar = lista.get();
    const auto solta = qScopeGuard([] { F_Titulo_Pagar = nullptr; });
    TF_Titulo_Pagar& l = *lista;
    if (!l.Q_Empresa->active())
        l.Q_Empresa->open();
    l.Q_Empresa->first();
    db::Query& q = *l.Q_TituloPagar;
    q.close();
    q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(l.Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    q.paramByName(QStringLiteral("CHAVE")).setAsFloat(0);
    q.open();
    l.utiliza_devolucao = 1;
    l.v_EmpresaDevolucao = Contexto->CodigoEmpresa;
    l.v_ClienteDevolucao = Contexto->ClienteDevolucao;
    l.v_ValorDevolucao = Contexto->ValorDevolucao;
    // The detail form is used through its global pointer, so it must exist by the time the list
    // has been built.
    TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
    d.AtivaOuDesativa = true;
    d.b_parcela->setEnabled(false);
    gerou_titulo = 0;
    // The new title and its link to the return are one piece of work.
    emTransacao([&] {
        q.insert();
        // The insert must already have given the row its key. It is read before the screen opens,
        // so the check below does not depend on where the dataset stands after it closes.
        const double chave = q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
        ui::Dialogs::instance().showModal(&d);
        // Saved only when the title reached the database.
        db::Params p;
        p.add(QStringLiteral("chave")).setAsFloat(chave);
        // The database decides, not the way the dialog was closed. The query runs in the same
        // session and transaction, so it sees a title that is saved but not yet committed.
        const db::Result r = sessao().exec(
            QStringLiteral("SELECT 1 FROM KORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :chave"), p);
        gerou_titulo = r.rows() > 0 ? chave : 0;
        if (gerou_titulo != 0) {
            db::Params v;
            v.add(QStringLiteral("id_devolucao_pedido")).setAsFloat(Contexto->idDevolucaoPedido);
            v.add(QStringLiteral("sequencial_titulo_pagar")).setAsFloat(gerou_titulo);
            sessao().exec(QStringLiteral("INSERT INTO KORVA_VEN.DEVOLUCAO_PEDIDO_PAGAR (id_devolucao_pedido_pagar,"
                                         " id_devolucao_pedido, sequencial_titulo_pagar)"
                                         " VALUES (nextval('korva_ven.sq_devolucao_pedido_pagar'),"
                                         " :id_devolucao_pedido, :sequencial_titulo_pagar)"),
                          v);
        }
    });
    const bool criado = gerou_titulo != 0;
    // With a title created, the forward button of pages 0 and 11 reads Concluir and the way back
    // is closed; without one it reads Avançar and the way back stays open. Other page numbers
    // leave the buttons alone.
    switch (Pagina) {
    case 0:
        SpeedButton2->setText(criado ? QStringLiteral("&Concluir") : QStringLiteral("&Avançar"));
        SpeedButton2->setEnabled(true);
        for (ui::SpeedButton* b : {SpeedButton1, SpeedButton25})
            b->setEnabled(!criado);
        B_GerarPedido->setEnabled(!criado && !atualiza_item);
        break;
    case 9:
        SpeedButton34->setEnabled(true);
        for (ui::SpeedButton* b : {SpeedButton35, SpeedButton25})
            b->setEnabled(!criado);
        // An updated order stays updated: the update runs once a show.
        B_GerarPedido->setEnabled(!criado && !atualiza_item);
        SpeedButton33->setEnabled(false);
        break;
    case 11:
        SpeedButton42->setText(criado ? QStringLiteral("&Concluir") : QStringLiteral("&Avançar"));
        SpeedButton42->setEnabled(true);
        SpeedButton43->setEnabled(!criado);
        SpeedButton44->setEnabled(true);
        break;
    default:
        break;
    }
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton22Click(QObject*)
{
    const double origem = Contexto ? Contexto->sequencialPedido : 0;
    auto tela = std::make_unique<expedicao::TF_ExportacaoProdutosExpedidos>(this);
    expedicao::TF_ExportacaoProdutosExpedidos& t = *tela;
    t.executandoDevolucao = true;
    t.nedtPedOrigem->SetValue(origem);
    t.nedtPedDestino->SetValue(pedido);
    // Only kind 1 with an integral return goes on to the automatic export; in the other cases the
    // user picks the boxes in the screen.
    if (tipo() != 1 || !integral()) {
        ui::Dialogs::instance().showModal(tela.get());
        return;
    }
    // The order numbers are cast to whole numbers because a double would be formatted with six
    // significant digits. Declining leaves without exporting.
    if (!ui::Dialogs::instance().question(QStringLiteral("Deseja exportar todas as caixas do pedido origem (%1) para o "
                                                         "pedido destino (%2) gerado?")
                                              .arg(qint64(origem))
                                              .arg(qint64(pedido))))
        return;
    // The exit handlers are called by hand, as if the user had left each field, since the values
    // were set from code.
    t.nedtPedOrigemExit(t.nedtPedOrigem);
    t.nedtPedDestinoExit(t.nedtPedDestino);
    // The lists load in the screen's own show; it is not left on screen.
    t.show();
    t.hide();
    t.Edt_ItemOrigem->SetValue(0);
    t.Edt_ItemOrigemExit(t.Edt_ItemOrigem);
    t.Edt_ItemDestino->SetValue(0);
    t.Edt_ItemDestinoExit(t.Edt_ItemDestino);
    // Both orders and both item fields have to be set and their handlers run before this, because
    // it moves all boxes between the sides they describe.
    t.btnOrigemDestinoTodosClick(t.btnOrigemDestinoTodos);
    t.Edt_ItemDestinoExit(t.Edt_ItemDestino);
}

} // namespace korva
