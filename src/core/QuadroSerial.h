#pragma once

#include <QByteArray>
#include <QStringList>

namespace korva {

// Cuts a serial stream into packets: the bytes between a start string and a
// stop string, without them. Bytes before a start are dropped; a packet that
// grows past the limit without its stop is dropped too.
class QuadroSerial {
public:
    void setMarcas(const QByteArray& Inicio, const QByteArray& Fim);
    // The packets completed by these bytes, in order (Latin-1 text).
    QStringList recebe(const QByteArray& Bytes);
    void limpa() { m_buffer.clear(); }

    static constexpr qsizetype kLimite = 4096;

private:
    QByteArray m_inicio;
    QByteArray m_fim;
    QByteArray m_buffer;
};

} // namespace korva
