#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QTimer;

namespace korva {

// The transmission mode chosen on the centre's list: codes 1 Normal, 2 MDF-e
// contingency, 4 EPEC, 5 FS-DA, 6 SVC-AN, 7 SVC-RS, 8 SVC-SP.
struct TFormaEmissao {
    qint16 codigo = 1;
    QString descricao = QStringLiteral("Normal");
    QString MotivoContingencia;
};

// The word the manager takes for an NF-e mode name ("FS-DA" → "FSDA",
// "SVC-AN" → "SVCAN", "SVC-RS" → "SVCRS"; others unchanged).
QString PalavraModoNFe(const QString& nome);

// A timer on the local clock (RelogioLocal): it fires once the clock has
// passed the interval since it was started, checked every second while it
// runs. Tests move the clock and call verifica().
class TemporizadorRelogio : public QObject {
    Q_OBJECT
public:
    explicit TemporizadorRelogio(QObject* parent = nullptr);

    void setInterval(int ms) { m_intervalo = ms; }
    int interval() const { return m_intervalo; }
    // Starts (or restarts) counting from now.
    void start();
    void stop();
    bool isActive() const { return m_ativo; }
    // Fires when due; the next count starts from that moment.
    void verifica();

    std::function<void()> onTimer;

private:
    int m_intervalo = 60000;
    bool m_ativo = false;
    qint64 m_inicio = 0;
    QTimer* m_batida;
};

} // namespace korva
