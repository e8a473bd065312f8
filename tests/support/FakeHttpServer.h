#pragma once

#include <QByteArray>
#include <QList>
#include <QMultiMap>
#include <QString>

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace korva::test {

// A local HTTP server for tests of outside services: 127.0.0.1 on an
// ephemeral port, routes registered on server() before start(), every request
// recorded. Stops (and wakes any handler that waits) when it ends.
class FakeHttpServer {
public:
    struct Request {
        QString method;
        QString path;
        QMultiMap<QString, QString> query; // decoded values
        QMultiMap<QString, QString> headers; // names in lower case
        QByteArray body;
        // From a basic "Authorization" header, when one came.
        QString user;
        QString password;
        // The request line and headers as they came on the wire (with the raw
        // front only): cpp-httplib decodes percent-escapes in header values.
        QByteArray rawHead;
    };

    FakeHttpServer();
    virtual ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    httplib::Server& server() { return m_server; }
    // Before start: requests pass a front of our own that keeps each one's
    // head as it came (Request::rawHead) before cpp-httplib reads it.
    void setRawFront(bool on) { m_rawFront = on; }
    // Before start: the port to listen on (0, the default: any free one).
    void setPort(int port) { m_wantedPort = port; }
    void start();
    void stop();
    int port() const { return m_port; }
    // "http://127.0.0.1:port"
    QString baseUrl() const;

    QList<Request> requests() const;
    int requestCount() const;

    // A port on which nothing listens (bound, then closed): a refused connection.
    static int closedPort();

protected:
    // Called by handlers: the request as recorded.
    Request record(const httplib::Request& req);
    // Waits up to d unless the server stops first.
    void pause(std::chrono::milliseconds d);

private:
    void front();
    void relay(int client);

    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    bool m_rawFront = false;
    int m_wantedPort = 0;
    int m_backPort = 0;
    int m_listen = -1;
    std::thread m_frontThread;
    std::vector<std::thread> m_relays;
    mutable std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stopping = false;
    QList<Request> m_requests;
};

} // namespace korva::test
