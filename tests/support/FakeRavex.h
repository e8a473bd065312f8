#pragma once

#include "support/FakeHttpServer.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

namespace korva::test {

// Ravex's invoiced-trip service as a local fake. The login is a password
// grant (form fields "username", "password", "grant_type") answering an
// "access_token"; every other call needs it as a bearer. It keeps the trips
// with their deliveries, invoices and items, and refuses what the service
// refuses: a wrong login (400), no token (401), a body that is no JSON
// object or lacks a key (400), a trip, delivery or invoice it does not hold
// or that is not of the trip in the address (404), a second active trip of
// one identifier, a second delivery of one sequence on a trip, a second
// invoice of one number and series on a trip, a second item of one sequence
// on an invoice (409), and the cancellation of a cancelled trip (200 with
// "success" false). Accepted calls answer {"success":true,"data":id}.
class FakeRavex : public FakeHttpServer {
public:
    // The service's paths, as the integration console names them (the
    // trip look-up takes the identifier appended).
    static constexpr const char* kLogin = "/api/token";
    static constexpr const char* kLocalizarViagem = "/api/viagens-faturadas/identificador/";
    static constexpr const char* kViagem = "/api/viagens-faturadas";
    static constexpr const char* kLocalizarEntrega =
        "/api/viagens-faturadas/:id_viagem_monitoramento/entregas/ponto/:id_integracao_ravex_pedido";
    static constexpr const char* kEntrega = "/api/viagens-faturadas/:id_viagem_monitoramento/entregas";
    static constexpr const char* kNota =
        "/api/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas-fiscais";
    static constexpr const char* kItem = "/api/viagens-faturadas/:id_viagem_monitoramento/entregas/"
                                         ":id_entrega_monitoramento/notas-fiscais/:id_integracao_monitoramento_nota/itens";
    static constexpr const char* kCancelar = "/api/viagens-faturadas/:id_viagem_monitoramento/cancelar";
    // The route planner's: reference data, orders, fleet and planned routes
    // (the route list takes its window appended after the "?").
    static constexpr const char* kGrupoReferencia = "/api/grupos-referencia";
    static constexpr const char* kEstado = "/api/estados/:sigla/:pais";
    static constexpr const char* kCidade = "/api/estados/:estadoId/cidades/:nome";
    static constexpr const char* kPontoReferencia = "/api/pontos-referencia";
    static constexpr const char* kAlterarPontoReferencia = "/api/pontos-referencia/";
    static constexpr const char* kProduto = "/api/produtos";
    static constexpr const char* kPedido = "/api/pedidos";
    static constexpr const char* kItemPedido = "/api/pedidos/:id_pedido/itens";
    static constexpr const char* kTipoVeiculo = "/api/tipos-veiculo";
    static constexpr const char* kTransportadora = "/api/transportadoras/documento/";
    static constexpr const char* kVeiculo = "/api/veiculos";
    static constexpr const char* kAlterarVeiculo = "/api/veiculos/";
    static constexpr const char* kRotas = "/api/roteirizacoes?";
    static constexpr const char* kItensRota = "/api/roteirizacoes/:id_rota/pedidos";
    static constexpr const char* kCancelarRota = "/api/roteirizacoes/:roteiro_integracao_ravex/cancelar";
    static constexpr const char* kCancelarPedido = "/api/roteirizacoes/:roteiro_integracao_ravex/pedidos/cancelar";

    struct Chamada {
        QString metodo;
        QString operacao; // login, localizarViagem, viagem, localizarEntrega, entrega, nota, item, cancelar
        QString caminho;  // as sent, escapes kept
        QString consulta; // after the "?"
        QMap<QString, QString> ids; // the address's ids, decoded
        QByteArray corpo;
        QString autorizacao;
        QString tipo;
        int status = 0;
    };
    struct Viagem {
        QString identificador;
        bool cancelada = false;
        QByteArray corpo;
    };
    struct Entrega {
        int viagem = 0;
        QString ponto;
        QString sequencia;
        QByteArray corpo;
    };
    struct Nota {
        int viagem = 0, entrega = 0;
        QString numero, serie;
        QByteArray corpo;
    };
    struct Item {
        int nota = 0;
        QString sequencia;
        QByteArray corpo;
    };

    FakeRavex(QString usuario, QString senha);
    ~FakeRavex() override { stop(); }

    // The next call of the operation gets this answer, the service's state untouched.
    void roteiro(const QString& operacao, int status, const QByteArray& corpo);
    // A trip the service already holds (another run's), with a delivery at a point.
    int adicionaViagem(const QString& identificador);
    int adicionaEntrega(int viagem, const QString& ponto, const QString& sequencia);

    // A route Ravex planned: its plate as Ravex writes it, the adjusted
    // distance in metres and its orders (number, loading order or none).
    struct PedidoRota {
        QString numero;
        std::optional<int> ordem;
    };
    int planejaRota(const QString& placa, const nlohmann::ordered_json& metros, const QList<PedidoRota>& pedidos);
    // A carrier Ravex knows by its document.
    int adicionaTransportadora(const QString& documento);
    // Sent objects of the route planner, by kind ("grupo", "ponto", "produto",
    // "pedido", "itemPedido", "tipoVeiculo", "veiculo"): id and body.
    QMap<int, QByteArray> objetos(const QString& tipo) const;

    QList<Chamada> chamadas() const;
    QList<Chamada> chamadas(const QString& operacao) const;
    QMap<int, Viagem> viagens() const;
    QMap<int, Entrega> entregas() const;
    QMap<int, Nota> notas() const;
    QMap<int, Item> itens() const;
    QStringList tokens() const;

private:
    struct Resposta {
        int status;
        QByteArray corpo;
    };
    Resposta responde(Chamada& c);

    QString m_usuario, m_senha;
    mutable std::mutex m_lock;
    QList<Chamada> m_chamadas;
    QMap<QString, QList<Resposta>> m_roteiro;
    QMap<int, Viagem> m_viagens;
    QMap<int, Entrega> m_entregas;
    QMap<int, Nota> m_notas;
    QMap<int, Item> m_itens;
    struct Rota {
        QString placa;
        nlohmann::ordered_json metros;
        QList<PedidoRota> pedidos;
    };
    QMap<int, Rota> m_rotas;
    QMap<QString, int> m_transportadoras;
    QMap<QString, QMap<int, QByteArray>> m_objetos;
    Resposta respondeRoteirizacao(Chamada& c);
    QStringList m_tokens;
    int m_proximo = 7000;
};

} // namespace korva::test
