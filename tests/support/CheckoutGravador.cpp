#include "support/CheckoutGravador.h"

#include "db/Params.h"
#include "db/Session.h"

#include <stdexcept>

namespace korva::test {

namespace {

class Gravado final : public CheckoutCartao {
public:
    explicit Gravado(CheckoutGravador& g) : m_g(g) {}

    QString ConsultarPagamentoCheckoutOrderNumber(double p) override { return chama(u"ConsultarPagamentoCheckoutOrderNumber", QString::number(p, 'f', 0)); }
    QString CapturarTransacao(double p) override { return chama(u"CapturarTransacao", QString::number(p, 'f', 0)); }

    QString CriarLinkPagamento(const QString& pedido, QString& resposta) override
    {
        const QString r = chama(u"CriarLinkPagamento", pedido);
        if (r == QLatin1String("OK")) {
            resposta = QStringLiteral("{\"id\":\"lnk-%1\",\"shortUrl\":\"https://cielo.example/lnk-%1\"}").arg(pedido);
            grava(pedido, QStringLiteral("UPDATE korva_ven.pedido SET id_link = 'lnk-' || :p, url_link = "
                                         "'https://cielo.example/lnk-' || :p, situacao = 'E', cartao_situacao = 'P' "
                                         "WHERE sequencial_pedido = :p::numeric"),
                  QStringLiteral("A"), 1);
            db::Params ps;
            ps.add(QStringLiteral("p"), db::DataType::String).setAsString(pedido);
            db::Session::defaultSession()->exec(
                QStringLiteral("SELECT korva_ven.pkg_pedido__inserir_notificacao_link_pgto(:p::numeric)"), ps);
        }
        return r;
    }
    QString ExcluirLinkPagamento(const QString& pedido, QString& resposta) override
    {
        const QString r = chama(u"ExcluirLinkPagamento", pedido);
        if (r == QLatin1String("OK"))
            grava(pedido, QStringLiteral("UPDATE korva_ven.pedido SET cartao_situacao = 'C' WHERE sequencial_pedido = :p::numeric"),
                  QStringLiteral("C"), 5);
        resposta.clear();
        return r;
    }
    QString ConsultarPagamentoIDLink(const QString& pedido, QString& resposta) override
    {
        const QString r = chama(u"ConsultarPagamentoIDLink", pedido);
        resposta = m_g.pagamentos;
        const QString numero = getCamposJsonString(resposta, QStringLiteral("orderNumber"));
        if (r == QLatin1String("OK") && !numero.isEmpty()) {
            db::Params ps;
            ps.add(QStringLiteral("p"), db::DataType::String).setAsString(pedido);
            ps.add(QStringLiteral("n"), db::DataType::String).setAsString(numero);
            db::Session::defaultSession()->exec(
                QStringLiteral("UPDATE korva_ven.pedido SET order_number_link = :n WHERE sequencial_pedido = :p::numeric"), ps);
        }
        return r;
    }
    QString CancelarTransacao(const QString& pedido, QString& resposta) override
    {
        const QString r = chama(u"CancelarTransacao", pedido);
        if (r == QLatin1String("OK"))
            grava(pedido, QStringLiteral("UPDATE korva_ven.pedido SET cartao_situacao = 'C' WHERE sequencial_pedido = :p::numeric"),
                  QStringLiteral("C"), 5);
        resposta.clear();
        return r;
    }

private:
    QString chama(QStringView operacao, const QString& pedido)
    {
        const QString nome = operacao.toString();
        m_g.chamadas << nome + u' ' + pedido;
        const QString r = m_g.respostas.value(nome, QStringLiteral("OK"));
        if (r.startsWith(u'!'))
            throw std::runtime_error(r.mid(1).toStdString());
        return r;
    }

    void grava(const QString& pedido, const QString& update, const QString& operacao, int status)
    {
        db::Session& s = *db::Session::defaultSession();
        db::Params ps;
        ps.add(QStringLiteral("p"), db::DataType::String).setAsString(pedido);
        s.exec(update, ps);
        ps.add(QStringLiteral("o"), db::DataType::String).setAsString(operacao);
        ps.add(QStringLiteral("s")).setAsFloat(status);
        s.exec(QStringLiteral("SELECT korva_ven.pkg_pedido__grava_historico_cartao(:p::numeric, :o, NULL, NULL, NULL, "
                              ":s, NULL, NULL, NULL)"),
               ps);
    }

    CheckoutGravador& m_g;
};

} // namespace

CheckoutGravador::CheckoutGravador()
{
    clientesIntegracao().checkout = [this] { return std::make_unique<Gravado>(*this); };
}

CheckoutGravador::~CheckoutGravador() { clientesIntegracao().checkout = nullptr; }

} // namespace korva::test
