// A cheque reader sends its CMC-7 line between its start and stop strings:
// any bytes must be cut or refused, never crash.
#include "banking/CodigosPagamento.h"
#include "core/QuadroSerial.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

using namespace korva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString quadro = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString conteudo = ConteudoQuadroCheque(quadro);
    // The serial stream, split where its first byte says, cut into packets.
    QuadroSerial q;
    q.setMarcas(QByteArray("\x02<"), QByteArray(":\x03"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype corte = size ? qsizetype(data[0]) % (bytes.size() + 1) : 0;
    QStringList pacotes = q.recebe(bytes.left(corte));
    pacotes += q.recebe(bytes.mid(corte));
    for (const QString& p : pacotes)
        (void)CortaLeituraCheque(p);
    for (const QString& linha : {quadro, conteudo}) {
        const LeituraCheque l = CortaLeituraCheque(linha);
        (void)ConfereCodigoBarraCheque(l.CodigoBarra, true);
        (void)ConfereCodigoBarraCheque(linha, false);
    }
    return 0;
}
