#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QPair>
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
        // The path as it came, escapes kept, and the values of the route's
        // ":name" segments (decoded), when the router answered.
        QString rawPath;
        QMap<QString, QString> params;
    };

    // One scripted answer of the router.
    struct Reply {
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QByteArray contentType = "application/json";
        // Waited before answering (cut short when the server stops).
        std::chrono::milliseconds delay{0};
        // The connection closes after the head, the body never sent.
        bool drop = false;
    };

    FakeHttpServer();
    virtual ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    httplib::Server& server() { return m_server; }
    // Before start: a request of the method whose path matches the pattern
    // ("/cargas/:id/ctes": a ":name" segment takes any one segment) gets the
    // next reply of the queue, the last one again once the queue is spent.
    // The first matching route answers; a request no route takes gets 404.
    // Handlers of server() registered before the first route come first.
    void route(const QByteArray& method, const QString& pattern, QList<Reply> replies);
    // The requests one route answered, in order.
    QList<Request> journal(const QByteArray& method, const QString& pattern) const;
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
    // A scripted reply as the router gives it: its delay, its head, then its
    // body or, for a drop, the connection closed mid-reply. Called without
    // the fake's own lock held, so that a delay holds up no other call.
    void answer(const Reply& reply, httplib::Response& res);

private:
    struct Route;
    void dispatch(const httplib::Request& req, httplib::Response& res);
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
    std::vector<std::shared_ptr<Route>> m_routes;
};

} // namespace korva::test
