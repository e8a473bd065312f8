// The point of sale's NFC-e replies and tape over any bytes: the status
// reply, the consultation line read and interpreted by mode, the CDATA
// cleaning, the follow-ups' replies and the tape's RTF read back.
#include "edoc/nfce/U_eDoc_NFCe_Retorno.h"
#include "ui/FitaRtf.h"

#include <QTextDocument>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace korva;
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    ValidarStatusNFCe(texto);
    limparXMLRetorno(texto);
    const auto descricao = [](const QString& s) { return s; };
    for (const char* d : {"|", "~", ""}) {
        TRetornoManager r;
        lerRetornoManagerNFCe(texto, QLatin1String(d), r, 1, descricao);
    }
    for (const char* modo : {"FS-DA", "DPEC", "OFFLINE", "FSDA", "Normal"}) {
        TRetornoManager r;
        interpretarRetornoNFCe(texto, QStringLiteral("|"), QLatin1String(modo), teNFCE, 1, r, descricao);
    }
    for (const char* d : {"|", ""}) {
        TRetornoManager r;
        lerRetornoCancelamentoNFCe(texto, QLatin1String(d), r);
        lerRetornoInutilizacaoNFCe(texto, QLatin1String(d), r);
        try {
            validaRetornoInutilizacaoNFCe(texto, QLatin1String(d));
        } catch (const std::exception&) {
        }
    }
    QTextDocument d;
    ui::RtfParaFita(texto, d);
    ui::RtfParaFita(QStringLiteral("{\\rtf1") + texto, d);
    return 0;
}
