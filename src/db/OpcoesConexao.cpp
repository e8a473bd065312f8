#include "db/OpcoesConexao.h"

#include <libpq-fe.h>

#include <vector>

namespace korva::db {

OpcoesConexao OpcoesConexao::de(PGconn* conn, std::initializer_list<const char*> fora)
{
    OpcoesConexao o;
    if (!conn)
        return o;
    PQconninfoOption* info = PQconninfo(conn);
    if (!info)
        return o;
    for (PQconninfoOption* op = info; op->keyword; ++op) {
        if (!op->val || !*op->val || qstrcmp(op->keyword, "password") == 0)
            continue;
        bool deixa = false;
        for (const char* f : fora)
            deixa = deixa || qstrcmp(op->keyword, f) == 0;
        if (!deixa)
            o.define(op->keyword, op->val);
    }
    PQconninfoFree(info);
    return o;
}

void OpcoesConexao::define(const QByteArray& chave, const QByteArray& valor)
{
    const qsizetype i = m_chaves.indexOf(chave);
    if (i >= 0) {
        m_valores[i] = valor;
        return;
    }
    m_chaves.append(chave);
    m_valores.append(valor);
}

bool OpcoesConexao::tem(const QByteArray& chave) const { return m_chaves.contains(chave); }

QByteArray OpcoesConexao::valor(const QByteArray& chave) const
{
    const qsizetype i = m_chaves.indexOf(chave);
    return i >= 0 ? m_valores[i] : QByteArray();
}

PGconn* OpcoesConexao::conecta() const
{
    std::vector<const char*> k, v;
    for (qsizetype i = 0; i < m_chaves.size(); ++i) {
        k.push_back(m_chaves[i].constData());
        v.push_back(m_valores[i].constData());
    }
    k.push_back(nullptr);
    v.push_back(nullptr);
    return PQconnectdbParams(k.data(), v.data(), 0);
}

} // namespace korva::db
