/*
 * Runs a callback at intervals measured on RelogioLocal's clock: a one-second QTimer wakes
 * verifica, which compares milliseconds since m_inicio with m_intervalo. It also turns three
 * hyphenated NF-e mode names into single words.
 */
#include "core/RelogioLocal.h"
#include "edoc/U_eDoc_Modos.h"

#include <QTimer>

namespace korva {

QString PalavraModoNFe(const QString& nome)
{
    if (nome == QLatin1String("FS-DA"))
        return QStringLiteral("FSDA");
    if (nome == QLatin1String("SVC-AN"))
        return QStringLiteral("SVCAN");
    if (nome == QLatin1String("SVC-RS"))
        return QStringLiteral("SVCRS");
    return nome;
}

TemporizadorRelogio::TemporizadorRelogio(QObject* parent) : QObject(parent), m_batida(new QTimer(this))
{
    m_batida->setInterval(1000);
    connect(m_batida, &QTimer::timeout, this, &TemporizadorRelogio::verifica);
}

void TemporizadorRelogio::start()
{
    m_ativo = true;
    m_inicio = RelogioLocal::Agora().toMSecsSinceEpoch();
    m_batida->start();
}

void TemporizadorRelogio::stop()
{
    m_ativo = false;
    m_batida->stop();
}

void TemporizadorRelogio::verifica()
{
    if (!m_ativo)
        return;
    const qint64 agora = RelogioLocal::Agora().toMSecsSinceEpoch();
    if (agora - m_inicio < m_intervalo)
        return;
    // The next wait counts from this tick, not from the due time: with 5000, a check at 5300 makes
    // 10300 the next.
    m_inicio = agora;
    if (onTimer)
        onTimer();
}

} // namespace korva
