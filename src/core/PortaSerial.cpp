/*
 * Runs a serial port and turns its bytes into packet signals: each readyRead passes what has
 * arrived to the framer, which may complete none, one or several packets. Settings and marks
 * should be in place before abre, which applies the settings only then.
 */
#include "core/PortaSerial.h"

#include <stdexcept>

namespace korva {

PortaSerial::PortaSerial(QObject* parent) : QObject(parent)
{
    connect(&m_porta, &QSerialPort::readyRead, this, [this] {
        for (const QString& p : m_quadro.recebe(m_porta.readAll()))
            emit pacote(p);
    });
}

// Closes without emitting fechou, unlike fecha.
PortaSerial::~PortaSerial()
{
    if (m_porta.isOpen())
        m_porta.close();
}

void PortaSerial::abre()
{
    if (m_porta.isOpen())
        fecha();
    m_porta.setPortName(configuracao.porta);
    // Half a packet left from an earlier opening must not join the new bytes.
    m_quadro.limpa();
    if (!m_porta.open(QIODevice::ReadWrite))
        throw std::runtime_error(m_porta.errorString().toStdString());
    const bool ok = m_porta.setBaudRate(configuracao.velocidade) && m_porta.setDataBits(configuracao.dados) &&
                    m_porta.setParity(configuracao.paridade) && m_porta.setStopBits(configuracao.parada) &&
                    m_porta.setFlowControl(configuracao.fluxo);
    if (!ok) {
        // The text is taken before close, which may clear it.
        const std::string erro = m_porta.errorString().toStdString();
        m_porta.close();
        throw std::runtime_error(erro);
    }
    // No DTR or RTS: the reader powers itself.
    if (configuracao.fluxo != QSerialPort::HardwareControl) {
        // Under hardware flow control RTS belongs to the driver, so the lines are left alone.
        m_porta.setDataTerminalReady(false);
        m_porta.setRequestToSend(false);
    }
    emit abriu();
}

void PortaSerial::fecha()
{
    if (!m_porta.isOpen())
        return;
    m_porta.close();
    emit fechou();
}

bool PortaSerial::aberta() const { return m_porta.isOpen(); }

} // namespace korva
