#pragma once

#include <QString>

class QObject;

namespace korva {

class TRDprint;

// Tolvereda's 68 x 80 manual form (its first and newer members): numbered
// and marked before its pages, the recipient from the host's rural
// property, items and ICMS observations in one area.
namespace desenho_tolvereda {

// The item columns after the name (0: not printed); the rates' width and
// the mask of a null rate.
struct Membro {
    int situacao = 89, unidade = 93, quantidade = 95, unitario = 105, total = 120, icms = 133;
    int larguraAliquota = 5;
    QString mascaraNula = QStringLiteral("###%");
    int ipi = 0, valorIpi = 0;
};

void Imprime(QObject* owner, TRDprint& rd, const Membro& m);

} // namespace desenho_tolvereda
} // namespace korva
