// The layout version of a received document, without a database.
#include "inbound/xml_import/FiscalXmlDocument.h"
#include "inbound/xml_import/VersaoXml.h"
#include "support/DocumentoFiscalXml.h"

#include <gtest/gtest.h>

namespace korva::versao_xml_teste {

using namespace Qt::StringLiterals;
using test::DocumentoFiscalXml;
using xml_import::VersaoXml;

// The document is taken by value, so a row can pass a temporary and the text goes into that copy
// alone.
QByteArray comTexto(DocumentoFiscalXml d, const QString& infAdic)
{
    return d.com(u"infAdic/infCpl"_s, infAdic).xml();
}

TEST(VersaoXml, TabelaDeVersoes)
{
    const QByteArray bom("\xEF\xBB\xBF");
    // Both bare documents carry the right namespace and version and are still refused, because the
    // process element around them is absent.
    const QByteArray nfeNua = R"(<NFe xmlns="http://www.portalfiscal.inf.br/nfe"><infNFe versao="4.00"/></NFe>)";
    const QByteArray cteNua = R"(<CTe xmlns="http://www.portalfiscal.inf.br/cte"><infCte versao="4.00"/></CTe>)";
    // The reverse case: the process element is there, but without xmlns the root is refused too.
    const QByteArray semNamespace = R"(<nfeProc versao="4.00"><NFe><infNFe versao="4.00"/></NFe></nfeProc>)";
    // A quoted attribute inside a text that only looks like one.
    const QByteArray aspasSimples = R"(<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao='4.00'>)"
                                    R"(<NFe><infNFe versao='4.00'/></NFe></nfeProc>)";
    // In the two rows with a version inside infCpl, the expected version is the one in the text,
    // not the one the document was built with. The single-quoted row expects an empty version and
    // no error, so an unread version is not a refusal.
    struct Caso {
        const char* nome;
        QByteArray xml;
        QString especie;
        QString versao;
        // Defaults to false, so a row names it only when the root message is expected.
        bool recusado = false;
    } casos[] = {
        {"NF-e 4.00", DocumentoFiscalXml::NFe().xml(), u"NFE"_s, u"4.00"_s},
        {"NF-e 3.10", DocumentoFiscalXml::NFe(u"3.10"_s).xml(), u"NFE"_s, u"3.10"_s},
        {"NF-e 2.00", DocumentoFiscalXml::NFe(u"2.00"_s).xml(), u"NFE"_s, u"2.00"_s},
        {"2.00 no meio de uma 4.00", comTexto(DocumentoFiscalXml::NFe(), uR"(ref versao="2.00")"_s), u"NFE"_s,
         u"2.00"_s},
        {"3.10 e 4.00 dão 4.00", comTexto(DocumentoFiscalXml::NFe(u"3.10"_s), uR"(versao="4.00")"_s), u"NFE"_s,
         u"4.00"_s},
        {"aspas simples", aspasSimples, u"NFE"_s, QString()},
        {"BOM UTF-8", bom + DocumentoFiscalXml::NFe().xml(), u"NFE"_s, u"4.00"_s},
        {"CT-e 1.04", DocumentoFiscalXml::CTe(u"1.04"_s).xml(), u"CTE"_s, u"1.04"_s},
        {"CT-e 2.00", DocumentoFiscalXml::CTe(u"2.00"_s).xml(), u"CTE"_s, u"2.00"_s},
        {"CT-e 3.00", DocumentoFiscalXml::CTe(u"3.00"_s).xml(), u"CTE"_s, u"3.00"_s},
        {"CT-e 4.00 com BOM", bom + DocumentoFiscalXml::CTe().xml(), u"CTE"_s, u"4.00"_s},
        {"NFe sem processo", nfeNua, u"NFE"_s, QString(), true},
        {"CTe sem processo", cteNua, u"CTE"_s, QString(), true},
        {"sem namespace", semNamespace, u"NFE"_s, QString(), true},
        {"CT-e lido como NF-e", DocumentoFiscalXml::CTe().xml(), u"NFE"_s, QString(), true},
        {"NF-e lida como CT-e", DocumentoFiscalXml::NFe().xml(), u"CTE"_s, QString(), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const xml_import::VersaoLida lida = VersaoXml(c.xml, c.especie);
        EXPECT_EQ(lida.versao, c.versao);
        // An accepted document must leave the error empty; a null and an empty QString compare
        // equal.
        EXPECT_EQ(lida.erro, c.recusado ? xml_import::MensagemRaizInvalida() : QString());
    }
}

TEST(VersaoXml, TextoMalFormadoDizOndeParou)
{
    // Two elements stay open. The root also lacks a namespace, yet the expected message is about
    // form, not about the root.
    const xml_import::VersaoLida lida = VersaoXml("<nfeProc><NFe>", u"NFE"_s);
    EXPECT_TRUE(lida.versao.isEmpty());
    // Only the beginning is compared, because the rest of the message depends on where the parser
    // stopped.
    EXPECT_TRUE(lida.erro.startsWith(u"XML inválido: o documento não é um XML bem formado"_s)) << lida.erro.toStdString();
}

} // namespace korva::versao_xml_teste
