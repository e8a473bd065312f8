#pragma once

#include <QString>

namespace korva {

// The manager's service status as the centre's non-screen callers read it.
struct TStatusNFCe {
    QString Ambiente;
    QString SitScan;
    QString SitSefaz;
    // 0 Normal, 1 FS-DA, 2 DPEC, 3 SCAN, 4 SVC-AN or EPEC, 5 SVC-RS.
    int Modo = 0;
};

// Parses a status reply ("... AMBIENTE=... MODOATUAL=... SCAN=... NORMAL=...
// [Estatística]") into the record; a mode word it does not know leaves Modo
// as it was. No network, no screen.
void ValidarStatusNFeParametros(const QString& retorno, TStatusNFCe& result);

} // namespace korva
