#pragma once

#include "support/FakeDocumentManager.h"

#include <QMap>

#include <deque>
#include <mutex>

namespace korva::test {

// The SAT service beside a point of sale as a local fake: the manager's API
// (its cookie checked) on the point of sale's own address. nfce/envia takes
// the whole body as one encoded text and refuses a sale without its frame or
// with a bad issuer CNPJ; an accepted sale gets a key of model 59 and is then
// known to nfce/consultaoffline, nfce/cancela and nfce/imprime. Replies
// scripted for a path come first.
class FakeSat {
public:
    explicit FakeSat(FakeDocumentManager::Credentials expected);

    void start() { m_http.start(); }
    void setPort(int port) { m_http.setPort(port); }
    int port() const { return m_http.port(); }
    FakeDocumentManager& http() { return m_http; }

    void script(const QString& path, FakeDocumentManager::Reply reply);
    // The decoded sale texts posted to nfce/envia, in order.
    QList<QStringList> sales() const;
    // The key the service gave to the coupon (IdIntegracao); empty when none.
    QString keyOf(const QString& idIntegracao) const;
    QStringList problems() const { return m_http.problems(); }

private:
    FakeDocumentManager::Reply answer(const FakeDocumentManager::ManagerRequest& r);

    struct Sale {
        QString key;
        QString number;
        QString stat;
    };
    FakeDocumentManager m_http;
    mutable std::mutex m_lock;
    QMap<QString, std::deque<FakeDocumentManager::Reply>> m_scripts;
    QMap<QString, Sale> m_sales; // by IdIntegracao
    QList<QStringList> m_texts;
    int m_next = 1;
};

} // namespace korva::test
