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

// A status reply as the centre's labels show it: each value between its
// markers, the mode word after "MODOATUAL=".
struct TStatusServico {
    QString ambiente;
    QString modo;
    QString scan;
    QString sefaz;
};

// NF-e: the four characters after "SCAN=" and after "NORMAL=" are the
// manager's captions and never reach the labels.
TStatusServico LeStatusNFe(const QString& retorno);
// CT-e: the mode is the first 6, 4 or 5 characters after "MODOATUAL=" by the
// word they hold (NORMAL, FSDA, SVCRS or SVCSP).
TStatusServico LeStatusCTe(const QString& retorno);
// MDF-e: the first 6 characters after "MODOATUAL=" when they hold NORMAL,
// else 12; no SCAN value.
TStatusServico LeStatusMDFe(const QString& retorno);
// The NF-e mode list's item of a status mode word; -1 leaves the list as it is.
int IndiceModoNFe(const QString& modo);
int IndiceModoCTe(const QString& modo);
// "Atenção! " and the 43 characters from "CERTIFICADO VENCIDO EM" (in any
// letter case) on; empty when the reply has no such words.
QString TextoCertificadoVencido(const QString& retorno);
// The value of one "name=value" line of a configuration reply (the name in
// any letter case); empty when absent.
QString ValorConfiguracao(const QString& retorno, const QString& nome);
// The text of a mode-change reply after its first delimiter, trimmed.
QString TextoRetornoModo(const QString& retorno, const QString& delimitador);
// The CT-e configuration: "CONTINGENCIA" when it holds MODOOPERACAO=FSDA,
// else "NORMAL"; ambiente the first character after "AMBIENTE=".
QString ModoConfiguracaoCTe(const QString& retorno, QString* ambiente = nullptr);

} // namespace korva
