// The order list's actions on its orders: load lists, cancelling, moving.
#include "sales/orders/U_DigitacaoPedido.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Session.h"
#include "forms/ClienteInadimplente.h"
#include "framework/NotAvailable.h"
#include "sales/orders/U_DigitacaoPedidoCancelamento.h"
#include "sales/orders/U_DigitacaoPedidoMover.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <exception>
#include <memory>

namespace korva {

namespace {

// Overdue receivables and returned cheques of the customer, for a company
// that checks them before a load list.
const char kInadimplente[] = R"sql(SELECT /*PRG# 0263*/ X.* FROM (
SELECT T.CODIGO_CLIENTE, C.RAZAO_SOCIAL, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR
  FROM KORVA_FIN.TITULO_RECEBER T
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE
  JOIN KORVA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
  JOIN KORVA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL
 WHERE T.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND T.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA
   AND T.DATA_BAIXA IS NULL
   AND T.DATA_VENCIMENTO < TRUNC(korva.sysdate())
   AND E.TIPO IN ('CO', 'CA')
   AND PA.VALIDA_CLIENTE_DEV_ROMANEIO = 1
UNION
SELECT CH.CODIGO_CLIENTE, C.RAZAO_SOCIAL, CAST(CH.NUMERO_CHEQUE AS varchar), CH.VENCIMENTO, CH.VALOR
  FROM KORVA_FIN.CHEQUE_PRE CH
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CH.CODIGO_CLIENTE
  JOIN KORVA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = CH.CODIGO_EMPRESA
 WHERE CH.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CH.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND CH.DATA_BAIXA IS NULL
   AND PA.VALIDA_CLIENTE_DEV_ROMANEIO = 1
   AND EXISTS (SELECT 1 FROM KORVA_FIN.MOVIMENTO_CHEQUE_PRE M
                WHERE M.SEQUENCIAL_CHEQUE_PRE = CH.SEQUENCIAL_CHEQUE_PRE
                  AND M.TIPO = 2
                  AND EXISTS (SELECT 1 FROM KORVA_FIN.MOTIVO_DEVOLUCAO MD
                               WHERE MD.CODIGO_MOTIVO_DEVOLUCAO = M.CODIGO_MOTIVO_DEVOLUCAO))
) X ORDER BY X.DATA_VENCIMENTO)sql";

// Runs one statement of the list's public deletions and commits it.
void executa(const QString& sql, const db::Params& p)
{
    db::Session& s = *db::Session::defaultSession();
    s.transact([&] { s.exec(sql, p); });
}

// Binds CODIGO_EMPRESA plus one key whose name the caller picks. The name has to match the
// placeholder in the SQL: chaves(1, "SEQUENCIAL_PEDIDO", 50) serves a statement that uses
// :CODIGO_EMPRESA and :SEQUENCIAL_PEDIDO.
db::Params chaves(int codigoEmpresa, const char* nome, int valor)
{
    db::Params p;
    p.add(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigoEmpresa);
    p.add(QLatin1String(nome)).setAsFloat(valor);
    return p;
}

// The holder is a function-local static, so it is built on first use and can be set even while
// other static objects are still being initialised.
AbreMontagemRomaneio& abreMontagem()
{
    static AbreMontagemRomaneio abre;
    return abre;
}

} // namespace

// Replaces the opener that B_CarregamentoClick runs. While none is set, that button reports
// NotAvailableYet instead.
void setAbreMontagemRomaneio(AbreMontagemRomaneio abre) { abreMontagem() = std::move(abre); }

// ---- load lists ----

void TF_DigitacaoPedido::B_CarregamentoClick()
{
    // The handler can also be called from code, where a disabled button would not stop it.
    if (!B_Carregamento->isEnabled())
        return;
    // NVL makes a NULL permission count as 0, so only an explicit 1 lets the user go on. The
    // refusal comes before clause list 2 is touched.
    if (BuscaValor(QStringLiteral("KORVA_RH.FUNCIONARIO"), QStringLiteral("NVL(PERMITE_GERAR_ROM_TELA_PEDIDO, 0)"),
                   QStringLiteral("USERNAME"), {}, UsuarioBanco())
            .toInt()
        != 1) {
        ui::Dialogs::instance().warning(S("Atenção! Usuário sem permissão para gerar romaneio! Verifique!"));
        ui::Abort();
    }
    // Clause list 2 is shared with B_PrintClick. Clearing it first keeps orders from an earlier
    // print out of this load list, also when nothing is selected below.
    LimpaClausulaIn(2);
    bool entregou = false;
    if (MainTable.active() && !MainTable.isEmpty()) {
        // The grid selects one row: the focused order is the selection.
        MainTable.disableControls();
        // Runs when the enclosing block ends, also on an exception: the list goes to its first row
        // and its controls come back before the builder opens. The selected order's key must
        // therefore be read inside the block.
        struct Volta {
            db::Query& q;
            ~Volta()
            {
                q.first();
                q.enableControls();
            }
        } volta{MainTable};
        // The key is tested as text first, so an empty one is not added as a number. entregou then
        // tells the builder whether list 2 holds an order.
        const QString pedido = MainTable.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asString();
        if (!pedido.isEmpty()) {
            InsereClausulaIn(2, MainTable.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat());
            entregou = true;
        }
    }
    // The builder's refusals and errors are its own; the list is refreshed all the same.
    if (abreMontagem())
        ui::guard([&] {
            // The parameter is read inside the guard too, so a failure there is handled like one
            // of the builder's own and the refresh below still runs.
            abreMontagem()(*this, Q_Parametros.fieldByName(QStringLiteral("UTILIZA_ORDEM_CARREGAMENTO")).asInteger() != 0,
                           entregou);
        });
    else
        ui::handleException(std::make_exception_ptr(NotAvailableYet(B_Carregamento->text())));
    // The flag is up only while this search runs. The catch lowers it before rethrowing; otherwise
    // a failed refresh would leave it set for the user's next search.
    ChamadaTelaDetalhe = true;
    try {
        B_LocalizaClick(B_Localiza);
    } catch (...) {
        ChamadaTelaDetalhe = false;
        throw;
    }
    ChamadaTelaDetalhe = false;
}

// True when the company does not ask for the check, or when the load list has no orders or a
// single freight modality. It counts orders already stored with this SEQUENCIAL_ROMANEIO, so one
// not yet written to the load list is not considered.
bool TF_DigitacaoPedido::ValidaTipoFretePedidoRomaneio(double pSequencialRomaneio)
{
    if (Q_Parametros.fieldByName(QStringLiteral("VALIDAR_TIPO_FRETE_ROMANEIO")).asInteger() == 0)
        return true;
    // The window count runs after GROUP BY, so REGISTROS is the number of groups and the first row
    // is enough. Modalities 1, 1, 2 give two rows with REGISTROS 2 and are refused; 1, 1, 1 gives
    // one row with 1 and passes.
    db::Query q;
    // Orders without modality are a group of their own.
    q.setSql(S("SELECT /*PRG# 0263*/ CODIGO_MODALIDADE_FRETE, COUNT(*) OVER () REGISTROS FROM KORVA_VEN.PEDIDO "
               "WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO GROUP BY CODIGO_MODALIDADE_FRETE"));
    q.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(pSequencialRomaneio);
    q.open();
    if (q.isEmpty() || q.fieldByName(QStringLiteral("REGISTROS")).asInteger() == 1)
        return true;
    ui::Dialogs::instance().warning(S("Atenção!\r\nNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades "
                                      "de Frete diferentes. Verifique!"),
                                    S("Atenção"));
    return false;
}

// Both halves of the query require VALIDA_CLIENTE_DEV_ROMANEIO = 1, so for a company without that
// setting it finds no debts. The lambda labels the customer as code, dash and name.
bool TF_DigitacaoPedido::validaClienteInadimplenteRomaneio(double codigoEmpresa, double codigoCliente)
{
    const ConsultaInadimplencia consulta{S(kInadimplente), QStringLiteral("DATA_VENCIMENTO"), [](db::Query& q) {
                                             return q.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asString() + S(" - ")
                                                    + q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString();
                                         }};
    InclusaoRomaneio inclusao{usuarioInclusaoRomaneio, dataInclusaoRomaneio};
    // A refusal returns before the two assignments below, so the user and date of inclusion are
    // stored only for an accepted customer.
    if (!ValidaClienteInadimplente(consulta, codigoEmpresa, codigoCliente, inclusao))
        return false;
    usuarioInclusaoRomaneio = inclusao.usuario;
    dataInclusaoRomaneio = inclusao.data;
    return true;
}

// ---- cancelling ----

void TF_DigitacaoPedido::B_CancelaClick()
{
    // The question stands last in the condition, so it is asked only when there is a row to
    // cancel.
    ui::Dialogs& d = ui::Dialogs::instance();
    if (!MainTable.active() || MainTable.isEmpty() || !d.question(S("Deseja cancelar o pedido selecionado ?")))
        return;
    const double pedido = MainTable.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat();
    // This query object is reused for each click. It is closed and reopened with the new key so
    // that the result belongs to the order now selected.
    Q_VerificaBoletimOcorrencia.close();
    Q_VerificaBoletimOcorrencia.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(pedido);
    Q_VerificaBoletimOcorrencia.open();
    // One linked incident report is enough to stop the cancelling, whatever the order's condition.
    if (!Q_VerificaBoletimOcorrencia.isEmpty()) {
        d.warning(S("Não é possivel Cancelar o Pedido ") + db::floatToStr(pedido)
                  + S(", ele esta vinculado ao Boletim de Ocorrencia ")
                  + Q_VerificaBoletimOcorrencia.fieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).asString());
        ui::Abort();
    }
    // Only an invoiced order goes through this block: a count above 0 in Q_Nota_Saida stops it,
    // and a count of 0 leads to a second confirmation. Orders in other conditions go straight to
    // Cancela_Pedido.
    if (MainTable.fieldByName(QStringLiteral("CONDICAO_PEDIDO")).asString() == QLatin1String("FATURADO")) {
        Q_Nota_Saida.close();
        Q_Nota_Saida.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(pedido);
        Q_Nota_Saida.open();
        if (Q_Nota_Saida.fieldByName(QStringLiteral("QUANTIDADE")).asInteger() > 0) {
            d.warning(S("É necessário cancelar a(s) nota(s) referente(s) a este pedido! "));
            return;
        }
        if (!d.question(S("Confirma o cancelamento do pedido?")))
            return;
    }
    // Cancela_Pedido returns no result, so the list is reopened whether or not the dialog
    // cancelled the order.
    Cancela_Pedido(pedido);
    ReabreListaPedidos();
}

// The routing check takes company and key from the list's current row, while the dialog gets the
// argument. The list must therefore stand on the order that is passed in.
void TF_DigitacaoPedido::Cancela_Pedido(double pedido)
{
    TRetornoPedido retorno;
    verificaPedidoTemRoteirizador(MainTable.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger(),
                                  MainTable.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger(), retorno);
    // An id of 0 means that no routing link was found, and then no question is asked. Answering no
    // aborts before the dialog is created.
    if (retorno.idRoteirizador > 0
        && !ui::Dialogs::instance().question(S("O pedido que está tentando cancelar está vinculado ao roteirizador ")
                                             + QString::number(retorno.idRoteirizador)
                                             + S(", deseja realmente cancelar o pedido?")))
        ui::Abort();
    auto dialogo = std::make_unique<TF_DigitacaoPedidoCancelamento>();
    F_DigitacaoPedidoCancelamento = dialogo.get();
    dialogo->pedido = pedido;
    ui::Dialogs::instance().showModal(dialogo.get());
}

// Looks up the order's routing link. With several links the lowest ID_RETORNO_ROTEIRIZADOR_PEDIDO
// wins: of 7 and 9, 7 is returned.
void TF_DigitacaoPedido::verificaPedidoTemRoteirizador(int codigoEmpresa, int pedido, TRetornoPedido& retorno)
{
    db::Query q;
    q.setSql(S("SELECT /*PRG# 0263*/ ID_RETORNO_ROTEIRIZADOR, ID_RETORNO_ROTEIRIZADOR_PEDIDO "
               "FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "
               "AND CODIGO_EMPRESA = :CODIGO_EMPRESA ORDER BY ID_RETORNO_ROTEIRIZADOR_PEDIDO"));
    q.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(pedido);
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigoEmpresa);
    q.open();
    // Cleared before the empty test, so values left in the caller's struct from an earlier lookup
    // cannot pass for a link of this order.
    retorno = {};
    if (q.isEmpty())
        return;
    retorno.idRoteirizador = q.fieldByName(QStringLiteral("ID_RETORNO_ROTEIRIZADOR")).asInteger();
    retorno.idRoteirizadorPedido = q.fieldByName(QStringLiteral("ID_RETORNO_ROTEIRIZADOR_PEDIDO")).asInteger();
}

// Expects the id of the link row, which verificaPedidoTemRoteirizador returns in
// idRoteirizadorPedido, not the idRoteirizador shown to the user.
void TF_DigitacaoPedido::excluiPedidoRoteirizador(int codigoEmpresa, int idRoteirizadorPedido)
{
    executa(S("DELETE /*PRG# 0263*/ FROM KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "
              "AND ID_RETORNO_ROTEIRIZADOR_PEDIDO = :ID_RETORNO_ROTEIRIZADOR_PEDIDO"),
            chaves(codigoEmpresa, "ID_RETORNO_ROTEIRIZADOR_PEDIDO", idRoteirizadorPedido));
}

// The order of the statements matters. The line deletion checks company ownership through the
// PEDIDO row, so the header has to go last; deleted first, the EXISTS would match nothing and the
// lines would stay behind.
void TF_DigitacaoPedido::excluiPedido(int codigoEmpresa, int sequencialPedido)
{
    // The three deletions go together: an order never loses its lines alone.
    const db::Params p = chaves(codigoEmpresa, "SEQUENCIAL_PEDIDO", sequencialPedido);
    // The integration statement names only the order key, so it gets its own set with that single
    // bind.
    db::Params soPedido;
    soPedido.add(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(sequencialPedido);
    db::Session& s = *db::Session::defaultSession();
    s.transact([&] {
        s.exec(S("DELETE /*PRG# 0263*/ FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND "
                 "EXISTS (SELECT 1 FROM KORVA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND "
                 "P.CODIGO_EMPRESA = :CODIGO_EMPRESA)"),
               p);
        s.exec(S("DELETE /*PRG# 0263*/ FROM KORVA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
               soPedido);
        s.exec(S("DELETE /*PRG# 0263*/ FROM KORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND "
                 "CODIGO_EMPRESA = :CODIGO_EMPRESA"),
               p);
    });
}

// Deletes by the order key alone and in a transaction of its own. excluiPedido runs the same
// statement inside its transaction, so it needs no call to this method.
void TF_DigitacaoPedido::excluiIntegracao(int, int sequencialPedido)
{
    db::Params p;
    p.add(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(sequencialPedido);
    executa(S("DELETE /*PRG# 0263*/ FROM KORVA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"), p);
}

// ---- moving ----

void TF_DigitacaoPedido::B_MoverPedidoClick()
{
    // An order can be moved when it is on no load list, not cancelled and closed. The checks run
    // in that order and the first that fails gives the only message.
    if (!MainTable.active() || MainTable.isEmpty())
        return;
    ui::Dialogs& d = ui::Dialogs::instance();
    const db::Field& romaneio = MainTable.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"));
    if (romaneio.asFloat() > 0) {
        d.warning(S("Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no Romaneio ")
                  + romaneio.asString() + S("! Por favor verifique."));
        return;
    }
    if (MainTable.fieldByName(QStringLiteral("CONDICAO_PEDIDO")).asString() == QLatin1String("CANCELADO")) {
        d.warning(S("Atenção! Não é possível mover este pedido pois o mesmo encontra-se cancelado! Por favor verifique."));
        return;
    }
    // MainTableAfterInsert starts each order with FECHADO at 0, so a newly typed order is refused
    // here until it has been closed.
    if (MainTable.fieldByName(QStringLiteral("FECHADO")).asInteger() == 0) {
        d.warning(S("Atenção! Não é possível mover este pedido pois o mesmo encontra-se aberto! Por favor verifique."));
        return;
    }
    // The dialog is owned here and destroyed when the handler returns, so nothing may keep the
    // global pointer for use after the modal call.
    auto dialogo = std::make_unique<TF_DigitacaoPedidoMover>(this);
    F_DigitacaoPedidoMover = dialogo.get();
    d.showModal(dialogo.get());
}

} // namespace korva
