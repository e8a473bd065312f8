/*
 * Collects bytes in a buffer across calls and cuts out each packet as its stop string arrives.
 * With start "AB" and stop "C", "xABhiCA" yields "hi" and keeps "A", which may begin the next
 * start.
 */
#include "core/QuadroSerial.h"

namespace korva {

void QuadroSerial::setMarcas(const QByteArray& Inicio, const QByteArray& Fim)
{
    m_inicio = Inicio;
    m_fim = Fim;
    m_buffer.clear();
}

QStringList QuadroSerial::recebe(const QByteArray& Bytes)
{
    QStringList pacotes;
    m_buffer += Bytes;
    for (;;) {
        const qsizetype i = m_inicio.isEmpty() ? 0 : m_buffer.indexOf(m_inicio);
        if (i < 0) {
            // Keep only what may still begin a start string.
            m_buffer = m_buffer.right(qMax<qsizetype>(0, m_inicio.size() - 1));
            break;
        }
        m_buffer.remove(0, i);
        const qsizetype corpo = m_inicio.size();
        const qsizetype f = m_fim.isEmpty() ? -1 : m_buffer.indexOf(m_fim, corpo);
        if (f < 0) {
            // Dropping the start string makes the search resume at a later one; removing at least
            // one byte keeps the loop advancing when there is no start string.
            if (m_buffer.size() > kLimite)
                m_buffer.remove(0, qMax<qsizetype>(1, corpo));
            else
                break;
            continue;
        }
        pacotes << QString::fromLatin1(m_buffer.mid(corpo, f - corpo));
        m_buffer.remove(0, f + m_fim.size());
    }
    return pacotes;
}

} // namespace korva
