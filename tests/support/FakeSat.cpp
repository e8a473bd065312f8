#include "support/FakeSat.h"

#include <QDateTime>

namespace korva::test {

FakeSat::FakeSat(FakeDocumentManager::Credentials expected) : m_http(std::move(expected))
{
    m_http.setOnRequest([this](const FakeDocumentManager::ManagerRequest& r) { m_http.script(r.path, answer(r)); });
}

void FakeSat::script(const QString& path, FakeDocumentManager::Reply reply)
{
    std::lock_guard lock(m_lock);
    m_scripts[path].push_back(std::move(reply));
}

QList<QStringList> FakeSat::sales() const
{
    std::lock_guard lock(m_lock);
    return m_texts;
}

QString FakeSat::keyOf(const QString& idIntegracao) const
{
    std::lock_guard lock(m_lock);
    return m_sales.value(idIntegracao).key;
}

FakeDocumentManager::Reply FakeSat::answer(const FakeDocumentManager::ManagerRequest& r)
{
    std::lock_guard lock(m_lock);
    auto s = m_scripts.find(r.path);
    if (s != m_scripts.end() && !s->empty()) {
        FakeDocumentManager::Reply reply = s->front();
        s->pop_front();
        // A scripted sale is still read, so that its text can be checked.
        if (r.path == QLatin1String("nfce/envia"))
            m_texts.append(r.text);
        return reply;
    }
    const auto texto = [](const QString& t) { return FakeDocumentManager::Reply{200, t.toUtf8(), 0}; };
    if (r.path == QLatin1String("nfce/envia")) {
        m_texts.append(r.text);
        QString id, cnpj;
        for (const QString& l : r.text) {
            if (l.startsWith(QStringLiteral("IdIntegracao=")))
                id = l.mid(13);
            else if (l.startsWith(QStringLiteral("CNPJ_C02=")))
                cnpj = l.mid(9);
        }
        if (r.text.value(0) != QLatin1String("Formato=tx2") || id.isEmpty() || !r.text.contains(QStringLiteral("INCLUIR")) ||
            !r.text.contains(QStringLiteral("SALVAR")))
            return texto(QStringLiteral("0|0|06098|Arquivo de venda mal formado"));
        if (cnpj != QString(14, QLatin1Char('1')) && !FakeDocumentManager::validCnpj(cnpj))
            return texto(QStringLiteral("0|0|06010|Erro de validação do conteúdo: CNPJ do emitente inválido"));
        if (!m_sales.contains(id)) {
            const QString numero = QStringLiteral("%1").arg(m_next++, 6, 10, QLatin1Char('0'));
            const QString k43 = QStringLiteral("35") + QDate::currentDate().toString(QStringLiteral("yyMM")) + cnpj +
                                QStringLiteral("59") + QStringLiteral("900001234") + numero +
                                QStringLiteral("%1").arg(id.right(6), 6, QLatin1Char('0'));
            m_sales.insert(id, Sale{k43 + FakeDocumentManager::keyDigit(k43), numero, QStringLiteral("06000")});
        }
        const Sale& v = m_sales[id];
        return texto(QStringLiteral("123456|") + v.key + QStringLiteral("|06000|0000|Emitido com sucesso + conteudo notas."));
    }
    if (r.path == QLatin1String("nfce/consultaoffline")) {
        const QString id = r.query.value(QStringLiteral("filtro")).section(QLatin1Char('='), 1);
        if (!m_sales.contains(id))
            return texto(QStringLiteral("Nenhum registro foi encontrado"));
        const Sale& v = m_sales[id];
        return texto(v.key + QStringLiteral("|sat|") + v.stat + QStringLiteral("|0000|") +
                     QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("|10:15:30|") +
                     v.number + QStringLiteral("|900001234|1|") +
                     (v.stat == QLatin1String("07000") ? QStringLiteral("Cupom cancelado") : QStringLiteral("Emitido com sucesso")));
    }
    if (r.path == QLatin1String("nfce/cancela")) {
        const QString key = r.text.value(0).startsWith(QStringLiteral("chavenota=")) ? r.text.value(0).mid(10) : QString();
        for (Sale& v : m_sales)
            if (v.key == key && v.stat == QLatin1String("06000")) {
                v.stat = QStringLiteral("07000");
                return texto(QStringLiteral("654321|07000|Cupom cancelado com sucesso"));
            }
        return texto(QStringLiteral("0|07007|Cupom não encontrado ou já cancelado"));
    }
    if (r.path == QLatin1String("nfce/imprime")) {
        const QString key = r.query.value(QStringLiteral("chavenota"));
        if (r.query.value(QStringLiteral("url")) == QLatin1String("0"))
            return texto(QStringLiteral("OK"));
        m_http.serveFile(key + QStringLiteral(".pdf"), FakeDocumentManager::pdf(QStringLiteral("Extrato do CF-e ") + key));
        return texto(m_http.baseUrl() + QStringLiteral("/arquivos/") + key + QStringLiteral(".pdf"));
    }
    return texto(QStringLiteral("Erro|EspdManSATException|Operação desconhecida"));
}

} // namespace korva::test
