// The document manager's NFS-e routes: consultations of the TspdNFSe view by
// handle, integration id, or CNPJ, RPS and series; the resolve of a handle;
// the discard, which forgets the NFS-e.
#include "support/FakeDocumentManager.h"

namespace korva::test {

namespace {

QString erro(const QString& delimitador, const QString& mensagem)
{
    return QStringLiteral("Erro") + delimitador + QStringLiteral("EspdManNFSeException") + delimitador + mensagem;
}

// "a=1 and b=2" as its pairs; empty when any part is not name=value.
QMap<QString, QString> filtro(const QString& texto)
{
    QMap<QString, QString> m;
    for (const QString& parte : texto.split(QStringLiteral(" and "))) {
        const qsizetype igual = parte.indexOf(u'=');
        if (igual <= 0)
            return {};
        m.insert(parte.left(igual).trimmed().toLower(), parte.mid(igual + 1).trimmed());
    }
    return m;
}

} // namespace

void FakeDocumentManager::storeNfse(const Nfse& nfse)
{
    std::lock_guard lock(m_lock);
    m_nfse.append(nfse);
}

bool FakeDocumentManager::knowsNfse(const QString& handle) const
{
    std::lock_guard lock(m_lock);
    return std::any_of(m_nfse.cbegin(), m_nfse.cend(), [&](const Nfse& n) { return n.handle == handle; });
}

std::optional<QByteArray> FakeDocumentManager::nfseReply(const ManagerRequest& r)
{
    const QString& p = r.path;
    if (p == QLatin1String("nfse/consulta")) {
        if (r.query.value(QStringLiteral("visao")) != QLatin1String("TspdNFSe"))
            return erro(m_delimiter, QStringLiteral("Visão inválida")).toUtf8();
        const QMap<QString, QString> f = filtro(r.query.value(QStringLiteral("filtro")));
        static const QStringList nomes{QStringLiteral("handle"), QStringLiteral("idintegracao"), QStringLiteral("cnpj"),
                                       QStringLiteral("nrps"), QStringLiteral("serie")};
        if (f.isEmpty() || std::any_of(f.keyBegin(), f.keyEnd(), [](const QString& k) { return !nomes.contains(k); }))
            return erro(m_delimiter, QStringLiteral("Filtro inválido")).toUtf8();
        const QStringList campos = r.query.value(QStringLiteral("campos")).split(u',', Qt::SkipEmptyParts);
        QStringList linhas;
        for (const Nfse& n : m_nfse) {
            const QMap<QString, QString> valores{{QStringLiteral("handle"), n.handle},
                                                 {QStringLiteral("idintegracao"), n.idIntegracao},
                                                 {QStringLiteral("cnpj"), n.cnpj},
                                                 {QStringLiteral("nrps"), n.nrps},
                                                 {QStringLiteral("serie"), n.serie}};
            bool passa = true;
            for (auto it = f.cbegin(); it != f.cend(); ++it)
                passa = passa && valores.value(it.key()) == it.value();
            if (!passa)
                continue;
            QStringList linha;
            for (const QString& c : campos) {
                const QString nome = c.trimmed().toLower();
                linha.append(valores.contains(nome) ? valores.value(nome) : n.campos.value(nome));
            }
            linhas.append(linha.join(m_delimiter));
        }
        if (linhas.isEmpty())
            return QByteArray("Nenhum registro encontrado");
        const int limite = r.query.value(QStringLiteral("limite")).toInt();
        if (limite > 0)
            linhas = linhas.mid(0, limite);
        return linhas.join(QStringLiteral("\r\n")).toUtf8();
    }
    const QString handle = r.form.value(QStringLiteral("handle"), r.form.value(QStringLiteral("Handle")));
    const auto conhecida = [&] {
        return std::any_of(m_nfse.cbegin(), m_nfse.cend(), [&](const Nfse& n) { return n.handle == handle; });
    };
    if (p == QLatin1String("nfse/resolve"))
        return conhecida() ? QByteArray("OK") : erro(m_delimiter, QStringLiteral("Handle não encontrado")).toUtf8();
    if (p == QLatin1String("nfse/descarta")) {
        if (!conhecida())
            return erro(m_delimiter, QStringLiteral("Handle não encontrado")).toUtf8();
        m_nfse.erase(std::remove_if(m_nfse.begin(), m_nfse.end(), [&](const Nfse& n) { return n.handle == handle; }),
                     m_nfse.end());
        return QByteArray("Descartada");
    }
    return std::nullopt;
}

} // namespace korva::test
