// The checkout's link operations before its client: the client's refusals,
// then nothing sent.
#include "integrations/clientes/ClientesIntegracao.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/NotAvailable.h"
#include "net/CamposJson.h"
#include "ui/Abort.h"

#include <exception>

namespace korva {

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

enum class Operacao { Criar, Excluir, ConsultarIDLink, Cancelar };

// The order as the checkout reads it: its link, card state, the amount sent
// and the invoiced one (the order's value before an invoice), its species.
const char kPedido[] = R"sql(SELECT P.ID_LINK, P.ORDER_NUMBER_LINK, P.CARTAO_SITUACAO, NVL(P.VALOR_ENVIADO, 0) VALOR_ENVIADO,
       NVL((SELECT SUM(N.VALOR_TOTAL) FROM KORVA_MAT.NOTA_SAIDA N
             WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND N.SITUACAO <> 'C'), NVL(P.VALOR_TOTAL, 0)) VALOR_TOTAL_NOTA,
       NVL(E.TIPO_INTEGRACAO_API, 0) TIPO_INTEGRACAO_API, E.ID_INTEGRACAO_API
  FROM KORVA_VEN.PEDIDO P
  LEFT JOIN KORVA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)sql";

const char kRecurso[] = R"sql(SELECT 1 FROM KORVA_MAT.INTEGRACAO_API IA
  JOIN KORVA_MAT.INTEGRACAO_RECURSO IR ON IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API
 WHERE IA.ID_INTEGRACAO_API = :ID_INTEGRACAO_API AND UPPER(IR.NOME_RECURSO) = UPPER(:RECURSO) AND IA.URL IS NOT NULL)sql";

QString semCliente(Operacao op, const QString& recurso, const QString& pedido, QString& resposta)
{
    resposta.clear();
    try {
        bool numero = false;
        const double chave = pedido.trimmed().toDouble(&numero);
        db::Query q;
        q.setSql(S(kPedido));
        q.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(numero ? chave : 0);
        q.open();
        if (q.isEmpty())
            return S("Pedido não foi encontrado, Verifique.");
        if (q.fieldByName(QStringLiteral("TIPO_INTEGRACAO_API")).asInteger() != 1)
            return S("Espécie de Cobrança não configurada para Checkout Cielo, Verifique.");
        if ((op == Operacao::Excluir || op == Operacao::ConsultarIDLink)
            && q.fieldByName(QStringLiteral("ID_LINK")).asString().trimmed().isEmpty())
            return S("ID Link Checkout Cielo não localizado, Verifique.");
        if (op == Operacao::Cancelar) {
            if (q.fieldByName(QStringLiteral("CARTAO_SITUACAO")).asString() == QLatin1String("C"))
                return S("A Transação já está cancelado no sistema Cielo, Verifique.");
            if (q.fieldByName(QStringLiteral("VALOR_ENVIADO")).asFloat()
                < q.fieldByName(QStringLiteral("VALOR_TOTAL_NOTA")).asFloat())
                return S("O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, "
                         "Verifique.");
        }
        db::Query r;
        r.setSql(S(kRecurso));
        r.paramByName(QStringLiteral("ID_INTEGRACAO_API")).setAsFloat(q.fieldByName(QStringLiteral("ID_INTEGRACAO_API")).asFloat());
        r.paramByName(QStringLiteral("RECURSO")).setAsString(recurso);
        r.open();
        if (r.isEmpty())
            return QStringLiteral("OK");
        return NotAvailableYet(QStringLiteral("Checkout")).text();
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception&) {
        return ui::exceptionText(std::current_exception());
    }
}

// The centre's steps without a client: as criaCheckoutCartao says.
class CheckoutSemCliente final : public CheckoutCartao {
public:
    QString ConsultarPagamentoCheckoutOrderNumber(double) override { throw NotAvailableYet(QStringLiteral("Vendas Cartão")); }
    QString CapturarTransacao(double) override { throw NotAvailableYet(QStringLiteral("Vendas Cartão")); }
};

} // namespace

QString CheckoutCartao::CriarLinkPagamento(const QString& pedido, QString& resposta)
{
    return semCliente(Operacao::Criar, QStringLiteral("CriarLinkPagamento"), pedido, resposta);
}

QString CheckoutCartao::ExcluirLinkPagamento(const QString& pedido, QString& resposta)
{
    return semCliente(Operacao::Excluir, QStringLiteral("ExcluirLinkPagamento"), pedido, resposta);
}

QString CheckoutCartao::ConsultarPagamentoIDLink(const QString& pedido, QString& resposta)
{
    return semCliente(Operacao::ConsultarIDLink, QStringLiteral("ConsultarPagamentoIDLink"), pedido, resposta);
}

QString CheckoutCartao::CancelarTransacao(const QString& pedido, QString& resposta)
{
    return semCliente(Operacao::Cancelar, QStringLiteral("CancelarTransacao"), pedido, resposta);
}

QString CheckoutCartao::getCamposJsonString(const QString& json, const QString& campo)
{
    return net::getCamposJsonString(json, campo);
}

std::unique_ptr<CheckoutCartao> criaCheckoutLinkPagamento()
{
    if (clientesIntegracao().checkout)
        return clientesIntegracao().checkout();
    return std::make_unique<CheckoutSemCliente>();
}

} // namespace korva
