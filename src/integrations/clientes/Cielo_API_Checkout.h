#pragma once

#include "integrations/clientes/ClientesIntegracao.h"

#include <QString>

namespace korva {

namespace db {
class Session;
}

// The card checkout: an order's payment link, its payments, the capture of
// the invoiced amount and its void, each recorded in the order and in its
// card history (KORVA_VEN.HISTORICO_TRANSACAO_CARTAO). Every operation takes
// the order's key as text, leaves the checkout's reply in AJsonRetorno and
// answers "OK" or the failure's text; none raises. Each opens and closes its
// own connection (TDrovelinCheckoutConn).
class TCieloCheckout final : public CheckoutCartao {
public:
    // sessao: whose connection the checkout's own copies (the default one when null).
    explicit TCieloCheckout(db::Session* sessao = nullptr);

    QString CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) override;
    QString AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) override;
    QString ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno) override;
    QString ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno);
    QString CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno);
    QString CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno) override;

    // The centre's steps.
    QString ConsultarPagamentoCheckoutOrderNumber(double sequencial_pedido) override;
    QString CapturarTransacao(double sequencial_pedido) override;

    // The status code of a payment's status text (letters a-z folded); 0 when none.
    static int StatusTransacao(const QString& status);

    enum class Operacao { Criar, Atualizar, ConsultarLink, Excluir, Pagamentos, OrderNumber, Capturar, Cancelar };

private:
    QString executa(Operacao op, const QString& AIdPedido, QString& AJsonRetorno);

    db::Session* m_sessao;
};

} // namespace korva
