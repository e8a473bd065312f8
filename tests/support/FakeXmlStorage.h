#pragma once

#include "support/FakeHttpServer.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <mutex>

namespace korva::test {

// The XML-storage web service (RPC/encoded SOAP, "urn:U_QVR-IQVR", types in
// "urn:U_QVR") as a local fake: ConsultaNotasDestinadas and XmlArmazenado on
// its endpoint. It refuses, as the service does, a wrong SOAP action or
// namespace, an envelope it cannot read, dates that are not "dd/mm/yyyy" or
// out of order, a limit that is not a positive number and any customwhere
// but " chave like '<digits>'" (a fault each); it answers the documents it
// holds by group, recipient CNPJ, emission date and limit, or, when told, a
// fault, an HTTP 500 page, a late answer or a dropped connection. Documents
// held back appear when the document manager synchronises.
class FakeXmlStorage : public FakeHttpServer {
public:
    struct Documento {
        QString grupo;
        QString cnpj; // the recipient's
        QString chave;
        QString situacao; // "AUTORIZADA", "CANCELADA"
        QDate emissao;
        QString serie = QStringLiteral("1");
        int nnf = 0;
        QString nomedestinatario;
    };
    // One ConsultaNotasDestinadas as it came.
    struct Consulta {
        QString grupo;
        QString cnpj;
        QString datainicial;
        QString datafinal;
        QString limit;
        QString customwhere;
    };
    enum class Modo { Normal, Fault, Http500, Atraso, Queda };

    static constexpr const char* kCaminho = "/XmlDbWS.dll/soap/IQVR";

    FakeXmlStorage();
    ~FakeXmlStorage() override { stop(); }

    void adiciona(const Documento& d);
    // Held back until sincroniza() (the manager's DF-e synchronisation).
    void adicionaPendente(const Documento& d);
    // The pending documents of the CNPJ become known.
    void sincroniza(const QString& cnpj);
    void setModo(Modo modo, int atrasoMs = 0);
    // The address to put in armazenamento_xml/endereco.
    QString endereco() const;
    QList<Consulta> consultas() const;

    struct Resposta {
        int status = 200;
        QByteArray corpo;
    };
    Resposta responde(const QString& acao, const QByteArray& corpo);

private:
    Resposta consultaNotas(const QMap<QString, QString>& p);
    QByteArray resposta(const QList<Documento>& itens) const;

    mutable std::mutex m_lock;
    QList<Documento> m_documentos;
    QList<Documento> m_pendentes;
    QList<Consulta> m_consultas;
    Modo m_modo = Modo::Normal;
    int m_atrasoMs = 0;
};

} // namespace korva::test
