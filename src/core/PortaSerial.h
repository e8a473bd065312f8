#pragma once

#include "core/QuadroSerial.h"

#include <QObject>
#include <QSerialPort>
#include <QString>

namespace korva {

// The settings of a serial port.
struct ConfiguracaoSerial {
    QString porta = QStringLiteral("COM2");
    qint32 velocidade = 2400;
    QSerialPort::DataBits dados = QSerialPort::Data7;
    QSerialPort::Parity paridade = QSerialPort::NoParity;
    QSerialPort::StopBits parada = QSerialPort::OneStop;
    QSerialPort::FlowControl fluxo = QSerialPort::NoFlowControl;
};

// A serial port that delivers framed packets on the thread that owns it (the
// user-interface thread): the packets are cut by QuadroSerial.
class PortaSerial : public QObject {
    Q_OBJECT
public:
    explicit PortaSerial(QObject* parent = nullptr);
    ~PortaSerial() override;

    ConfiguracaoSerial configuracao;
    void setMarcas(const QByteArray& Inicio, const QByteArray& Fim) { m_quadro.setMarcas(Inicio, Fim); }
    // Opens with the settings; throws with the port's error text on failure.
    void abre();
    void fecha();
    bool aberta() const;

signals:
    void pacote(const QString& Texto);
    void abriu();
    void fechou();

private:
    QSerialPort m_porta;
    QuadroSerial m_quadro;
};

} // namespace korva
