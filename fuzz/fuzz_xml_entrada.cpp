// The inbound NF-e and CT-e readers over any bytes: the manager's reply and
// the file's text, the version of both kinds, then every reader of the
// document when it binds.
#include "inbound/xml_import/LeitorDocumentoFiscal.h"
#include "inbound/xml_import/RetornoManagerXml.h"
#include "inbound/xml_import/VersaoXml.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace korva::xml_import;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    RecusaBytesXml(bytes);
    RecusaChaveAcesso(QString::fromLatin1(bytes.left(60)));
    const QString texto = TextoArquivoXml(bytes);
    TrataRetornoServidor(texto, QStringLiteral(";"));
    TrataRetornoServidor(texto, QStringLiteral("|"));
    RetiraCaracteres(texto);
    const QByteArray xml = bytes.startsWith("<?") ? XmlEmUtf8(texto) : bytes;
    VersaoXml(xml, QStringLiteral("NFE"));
    VersaoXml(xml, QStringLiteral("CTE"));
    FiscalXmlDocument documento;
    if (!documento.carrega(xml))
        return 0;
    LeVinculo(documento);
    LeCabecalho(documento);
    DataEmissaoDEmi(documento);
    LeTransporte(documento);
    LeItensNFe(documento);
    LePrestacaoCTe(documento);
    LeDuplicatasNFe(documento);
    LeFaturasCTe(documento);
    LeDocumentosRelacionados(documento);
    LeDocumentosRelacionados(documento, LocalDocumentos::Remetente);
    return 0;
}
