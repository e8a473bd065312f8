#include "inbound/xml_import/VersaoXml.h"

#include "inbound/xml_import/FiscalXmlDocument.h"

namespace korva::xml_import {

VersaoLida VersaoXml(const QByteArray& xml, const QString& especie)
{
    VersaoLida lida;
    FiscalXmlDocument documento;
    if (!documento.carrega(xml)) {
        lida.erro = documento.erro();
        return lida;
    }
    const bool nfe = especie == QLatin1String("NFE");
    if (documento.especie() != (nfe ? EspecieXml::NFe : EspecieXml::CTe)) {
        lida.erro = MensagemRaizInvalida();
        return lida;
    }
    if (!nfe) {
        lida.versao = documento.raiz().atributo("versao");
        return lida;
    }
    // The text search keeps the older screens' order: 2.00 wins outright, and
    // a text holding 3.10 and 4.00 both is read as 4.00.
    if (xml.contains(R"(versao="2.00")"))
        lida.versao = QStringLiteral("2.00");
    else if (xml.contains(R"(versao="4.00")"))
        lida.versao = QStringLiteral("4.00");
    else if (xml.contains(R"(versao="3.10")"))
        lida.versao = QStringLiteral("3.10");
    return lida;
}

} // namespace korva::xml_import
