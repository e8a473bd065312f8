// The document manager's XML replies of the taxpayer-registry and tax-status
// queries over any bytes: every value the screens take is read from them.
#include "edoc/actions/U_SEFAZ.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using korva::TF_SEFAZ;
    const QString xml = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    TF_SEFAZ::GetValueTag(QStringLiteral("cStat"), xml);
    TF_SEFAZ::GetValueTag(QStringLiteral("xMotivo"), xml);
    // The list of registrations, one infCad at a time, as the screen walks it.
    QString resto = xml;
    for (int n = 0; n < 1000; ++n) {
        const qsizetype inicio = resto.indexOf(QStringLiteral("<infCad>"));
        if (inicio < 0)
            break;
        const QString infCad = TF_SEFAZ::GetValueTag(QStringLiteral("infCad"), resto.mid(inicio));
        for (const char* tag : {"cSit", "xNome", "xFant", "CNPJ", "IE", "UF", "xRegApur", "CNAE", "xLgr", "xCpl",
                                "nro", "xBairro", "xMun", "cMun", "CEP"})
            TF_SEFAZ::DecodificaHTML(TF_SEFAZ::GetValueTag(QString::fromLatin1(tag), infCad));
        resto = resto.mid(inicio + 8);
    }
    return 0;
}
