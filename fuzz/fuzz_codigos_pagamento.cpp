// Bar codes and digitable lines are typed or scanned: any text must be split
// or refused with a reason, never crash.
#include "banking/CodigosPagamento.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace korva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QString texto = QString::fromLatin1(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QDateTime emissao(QDate(2026, 12, 17), QTime(10, 0));
    switch (data[0] % 4) {
    case 0: {
        TCodBarFEBRABAN dados;
        const QString recusa = DecompoeCodBarFEBRABAN(texto, dados, emissao);
        if (recusa.isEmpty() && dados.codigoBarra.isEmpty() && !texto.trimmed().isEmpty())
            std::abort(); // a pass fills the code
        (void)VencimentoNoCodBarras(texto, emissao);
        (void)ModuloArrecadacao(texto);
        break;
    }
    case 1:
        (void)LinhaDigitavelParaCodBarras(texto);
        (void)ConfereBlocoArrecadacao(texto.left(12), texto.mid(12, 12));
        (void)CodBarrasDosBlocos(texto.left(12), texto.mid(12, 12), texto.mid(24, 12), texto.mid(36));
        break;
    default: {
        // The layout of a boleto code: bank, currency, value in cents, free field.
        const std::vector<CampoCodBarra> campos = {{1, 3, QStringLiteral("CODIGO_BANCO"), 1},
                                                   {4, 1, QStringLiteral("MOEDA"), 1},
                                                   {10, 10, QStringLiteral("VALOR_DOCUMENTO"), 1},
                                                   {20, 25, QStringLiteral("CAMPO_LIVRE"), 1},
                                                   {6, 4, QStringLiteral("CAMPO_LIVRE"), 2}};
        QVariantMap registro;
        const QString recusa = SetarCodBarraBoleto(texto, campos, {QStringLiteral("CODIGO_BANCO")}, registro);
        if (!recusa.isEmpty() && !registro.isEmpty())
            std::abort(); // a refusal changes nothing
        break;
    }
    }
    return 0;
}
