#pragma once

#include "support/FakeHttpServer.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <mutex>

namespace korva::test {

// Trafegus's risk-management service as a local fake. Every call needs the
// basic login and the application header "X-App-Trafegus" (401 and 403
// otherwise). It keeps vehicles by plate, drivers and assistants by CPF,
// carriers by CNPJ and trips by code, and refuses as the service does, with an
// "error" array: a plate with blanks or already registered, an unknown
// vehicle type, an invalid or repeated CPF or CNPJ, a trip naming a vehicle,
// driver or carrier it does not know, a trip already sent, an empty trip, a
// status change of a trip it does not know or that is cancelled, or a
// confirmation of a confirmed trip. A search that finds nothing answers 404
// with an error page.
class FakeTrafegus : public FakeHttpServer {
public:
    // The resources, as the integration console names them: a search's and an
    // update's key is appended to the address.
    static constexpr const char* kVeiculo = "/api/veiculo";
    static constexpr const char* kMotorista = "/api/motorista";
    static constexpr const char* kAjudante = "/api/ajudante";
    static constexpr const char* kTransportador = "/api/transportador";
    static constexpr const char* kViagem = "/api/viagem";
    // ":id_viagem" is the trip's code.
    static constexpr const char* kStatusViagem = "/api/viagem/:id_viagem/status";

    struct Chamada {
        QString metodo;
        QString caminho; // as sent, escapes kept
        QString alvo;    // the path with its query
        QByteArray corpo;
        QString aplicacao;
        QString tipo;
        int status = 0;
    };
    // A scripted answer, taken before the state is looked at.
    struct Resposta {
        int status = 200;
        QByteArray corpo;
        QByteArray tipo = "application/json";
        // The head goes out and the connection closes: no reply is read.
        bool queda = false;
    };

    FakeTrafegus(QString usuario, QString senha, QString aplicacao);
    ~FakeTrafegus() override { stop(); }

    void adicionaVeiculo(const QString& placa, int codigo);
    void adicionaMotorista(const QString& cpf, int codigo);
    void adicionaAjudante(const QString& cpf, int codigo);
    void adicionaTransportador(const QString& cnpj, int codigo);
    // The next call of the method whose raw path begins with the prefix gets
    // the answer (one each, in order).
    void roteiro(const QString& metodo, const QString& prefixo, QList<Resposta> respostas);

    QList<Chamada> chamadas() const;
    // "METHOD path" of each call.
    QStringList resumo() const;
    // A trip's status at Trafegus: 0 scheduled, 1 confirmed, 2 cancelled; -1 unknown.
    int statusViagem(int codigo) const;
    // The trip documents accepted, by code.
    QByteArray documento(int codigo) const;

    // The demo's credentials and master data.
    void carregaDemo();

private:
    Resposta responde(const Chamada& c, const QString& usuario, const QString& senha);
    void adiciona(QMap<QString, int>& cadastro, const QString& chave, int codigo);

    QString m_usuario, m_senha, m_aplicacao;
    mutable std::mutex m_lock;
    QMap<QString, int> m_veiculos, m_motoristas, m_ajudantes, m_transportadores;
    QMap<QString, int> m_viagensPorExterno;
    QMap<int, int> m_status;
    QMap<int, QByteArray> m_documentos;
    QList<std::pair<QString, std::pair<QString, Resposta>>> m_roteiro;
    QList<Chamada> m_chamadas;
    int m_proximo = 9000;
    int m_proximaViagem = 5000;
};

} // namespace korva::test
