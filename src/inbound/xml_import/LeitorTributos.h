#pragma once

#include "inbound/xml_import/FiscalXmlDocument.h"

#include <QString>

namespace korva::xml_import {

// The outputs of the tax-group readers, as texts of the document; an output
// that the group read does not name stays empty.
struct TributoLido {
    QString CST;
    QString Aliquota;
    QString Base;
    QString Valor;
    QString AliquotaST;
    QString BaseST;
    QString ValorST;
    QString ReducaoBaseST;
    QString ReducaoBase;
};

// Each reader clears every output first, then reads the first group of its
// table whose code is not empty.
// imposto/ICMS of an NF-e item (the orig digit before CST; CSOSN alone);
// leiaute200: under the NF-e 2.00 names.
void retornaICMSItem(const NoXml& icms, TributoLido& saida, bool leiaute200 = false);
// imp of a CT-e (its ICMS group; CST alone).
void retornaICMSCTe(const NoXml& imp, TributoLido& saida);
// imposto/IPI, imposto/COFINS and imposto/PIS of an NF-e item.
void retornaIPIItem(const NoXml& ipi, TributoLido& saida);
void retornaCOFINSItem(const NoXml& cofins, TributoLido& saida);
void retornaPISItem(const NoXml& pis, TributoLido& saida);

} // namespace korva::xml_import
