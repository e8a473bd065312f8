// The document manager's text replies over any bytes: the error reply, the
// consultation lines (with the proc XML in CDATA and the lot line's key) and
// the send and resolve acknowledgements, as each document type's list reads
// them; the service status replies of NF-e, CT-e and MDF-e, the expired
// certificate, the configuration and mode-change replies.
#include "edoc/U_eDoc_Manager.h"
#include "edoc/U_eDoc_Status.h"

#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace korva;
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    LeitorManagerEDoc leitor;
    leitor.delimitador = QStringLiteral("|");
    for (TTipoDocumentoManager tipo : {TTipoDocumentoManager::NFe, TTipoDocumentoManager::CTe,
                                       TTipoDocumentoManager::MDFe, TTipoDocumentoManager::NFSe}) {
        leitor.tipo = tipo;
        try {
            leitor.validaException(texto);
        } catch (const std::exception&) {
        }
        leitor.extrairXMLProc(texto);
        for (const QString& linha : texto.split(QStringLiteral("\r\n"))) {
            leitor.chaveDaLinha(linha);
            TRetornoManager r;
            leitor.lerRetornoManager(linha, r, 1);
            for (const char* modo : {"Normal", "FS-DA", "CONTINGENCIA", "DPEC", "EPEC"}) {
                TRetornoManager i;
                leitor.interpretarRetorno(1, r.chaveAcesso, i, false, QLatin1String(modo), linha);
            }
        }
    }
    TStatusNFCe status;
    ValidarStatusNFeParametros(texto, status);
    IndiceModoNFe(LeStatusNFe(texto).modo);
    IndiceModoCTe(LeStatusCTe(texto).modo);
    LeStatusMDFe(texto);
    TextoCertificadoVencido(texto);
    ValorConfiguracao(texto, QStringLiteral("NumeroAutomatico"));
    for (const char* d : {"|", "~", "##"})
        TextoRetornoModo(texto, QLatin1String(d));
    QString ambiente;
    ModoConfiguracaoCTe(texto, &ambiente);
    return 0;
}
