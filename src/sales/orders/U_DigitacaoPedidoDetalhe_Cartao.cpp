// The order header's card payment: the checkout's link on closing, its
// deletion and the payment's history.
#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "integrations/clientes/ClientesIntegracao.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/U_HistoricoTransacaoPagamento.h"
#include "ui/Dialogs.h"
#include "ui/Abort.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <exception>
#include <memory>
#include <stdexcept>

namespace korva {

namespace {

// A checkout call; its refusal or failure comes back with the checkout's prefix.
void chamaCielo(const std::function<QString(CheckoutCartao&, QString&)>& operacao)
{
    try {
        const std::unique_ptr<CheckoutCartao> checkout = criaCheckoutCartao();
        QString resposta;
        const QString r = operacao(*checkout, resposta);
        if (r != QLatin1String("OK"))
            throw Exception(r);
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception&) {
        throw Exception(S("Erro ao comunicar com a Cielo ") + u'\r' + ui::exceptionText(std::current_exception()));
    }
}

} // namespace

void TF_DigitacaoPedidoDetalhe::abreEspecieCobranca()
{
    Q_EspecieCobranca.close();
    Q_EspecieCobranca.paramByName(QStringLiteral("ID_ESPECIE_COBRANCA")).setAsFloat(campo("ID_ESPECIE_COBRANCA").asFloat());
    Q_EspecieCobranca.open();
}

void TF_DigitacaoPedidoDetalhe::GeraSuperLinkCartao()
{
    // The checkout reads the saved order.
    if (editando() || inserindo()) {
        gravaComAviso([this] { Grava(); });
        if (!editando())
            MainTable->edit();
    }
    abreEspecieCobranca();
    if (Q_EspecieCobranca.fieldByName(QStringLiteral("TIPO")).asString() != QLatin1String("CT")
        || Q_EspecieCobranca.fieldByName(QStringLiteral("TIPO_INTEGRACAO_API")).asInteger() != 1)
        return;
    const QString pedido = db::floatToStr(campo("SEQUENCIAL_PEDIDO").asFloat());
    chamaCielo([&](CheckoutCartao& c, QString& resposta) { return c.CriarLinkPagamento(pedido, resposta); });
    // The checkout stored the situation: the row takes it as read, so that
    // the closing's save finds the order as it is; the card state shown
    // stays until the order is read again.
    tomaSituacaoGravada();
}

bool TF_DigitacaoPedidoDetalhe::ExcluiSuperLinkCartao()
{
    abreEspecieCobranca();
    if (Q_EspecieCobranca.fieldByName(QStringLiteral("TIPO")).asString() != QLatin1String("CT"))
        return false;
    if (!BuscaValor(QStringLiteral("KORVA_VEN.PEDIDO"), QStringLiteral("ORDER_NUMBER_LINK"),
                    QStringLiteral("SEQUENCIAL_PEDIDO"), {}, campo("SEQUENCIAL_PEDIDO").value())
             .toString()
             .isEmpty())
        throw Exception(S("Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui Pagamento "
                          "por meio de Cartão de Crédito, porque já foi enviado Requisição de Pré-Autorização para a "
                          "Operadora do Cartão!"));
    if (Q_EspecieCobranca.fieldByName(QStringLiteral("TIPO_INTEGRACAO_API")).asInteger() != 1)
        return false;
    const QString pedido = db::floatToStr(campo("SEQUENCIAL_PEDIDO").asFloat());
    chamaCielo([&](CheckoutCartao& c, QString& resposta) { return c.ExcluirLinkPagamento(pedido, resposta); });
    return false;
}

void TF_DigitacaoPedidoDetalhe::btnSituacaoPagamentoClick()
{
    auto tela = std::make_unique<TF_HistoricoTransacaoPagamento>(this);
    F_HistoricoTransacaoPagamento = tela.get();
    tela->SetSequencialPedido(campo("SEQUENCIAL_PEDIDO").asFloat());
    ui::Dialogs::instance().showModal(tela.get());
}

} // namespace korva
