#include "inbound/xml_import/LeitorTributos.h"

#include <array>
#include <cstring>
#include <span>

namespace korva::xml_import {

namespace {

// One group of a tax: its element, its code element, whether the origin
// digit goes before the code, and the element of each output (CST aside);
// "=0" is the constant text 0.
struct Grupo {
    const char* grupo;
    const char* codigo;
    bool origem;
    const char* aliquota = nullptr;
    const char* base = nullptr;
    const char* valor = nullptr;
    const char* aliquotaST = nullptr;
    const char* baseST = nullptr;
    const char* valorST = nullptr;
    const char* reducaoBaseST = nullptr;
    const char* reducaoBase = nullptr;
};

// ICMS51 and ICMS90 carry pRedBC in the layout; the system never read it.
constexpr Grupo kICMSItem[] = {
    {"ICMS00", "CST", true, "pICMS", "vBC", "vICMS"},
    {"ICMS10", "CST", true, "pICMS", "vBC", "vICMS", "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
    {"ICMS20", "CST", true, "pICMS", "vBC", "vICMS", nullptr, nullptr, nullptr, nullptr, "pRedBC"},
    {"ICMS30", "CST", true, nullptr, nullptr, nullptr, "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
    {"ICMS40", "CST", true, nullptr, nullptr, "vICMSDeson"},
    {"ICMS51", "CST", true, "pICMS", "vBC", "vICMS"},
    {"ICMS60", "CST", true},
    {"ICMS70", "CST", true, "pICMS", "vBC", "vICMS", "pICMSST", "vBCST", "vICMSST", "pRedBCST", "pRedBC"},
    {"ICMS90", "CST", true, "pICMS", "vBC", "vICMS", "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
    {"ICMSSN101", "CSOSN", false, "pCredSN", nullptr, "vCredICMSSN"},
    {"ICMSSN102", "CSOSN", false},
    {"ICMSSN201", "CSOSN", false, "pCredSN", nullptr, "vCredICMSSN"},
    {"ICMSSN202", "CSOSN", false},
    {"ICMSSN500", "CSOSN", false, nullptr, "vBCSTRet", nullptr, nullptr, "vICMSSTRet"},
    {"ICMSSN900", "CSOSN", false, "pICMS", "vBC", "vICMS", "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
};

// ICMSOutraUF and ICMSSN are not read; ICMS90's reduction and credit go to
// the ST outputs, as the system always took them.
constexpr Grupo kICMSCTe[] = {
    {"ICMS00", "CST", false, "pICMS", "vBC", "vICMS"},
    {"ICMS20", "CST", false, "pICMS", "vBC", "vICMS"},
    {"ICMS45", "CST", false, "=0", "=0", "=0"},
    {"ICMS60", "CST", false},
    {"ICMS90", "CST", false, "pICMS", "vBC", "vICMS", "pRedBC", "vBC", "vCred"},
};

constexpr Grupo kIPI[] = {
    {"IPINT", "CST", false},
    {"IPITrib", "CST", false, "pIPI", "vBC", "vIPI"},
};

constexpr Grupo kCOFINS[] = {
    {"COFINSAliq", "CST", false, "pCOFINS", "vBC", "vCOFINS"},
    {"COFINSNT", "CST", false},
    {"COFINSOutr", "CST", false, "pCOFINS", "vBC", "vCOFINS"},
    {"COFINSQtde", "CST", false, nullptr, nullptr, "vCOFINS"},
};

constexpr Grupo kPIS[] = {
    {"PISAliq", "CST", false, "pPIS", "vBC", "vPIS"},
    {"PISNT", "CST", false},
    {"PISOutr", "CST", false, "pPIS", "vBC", "vPIS"},
    {"PISQtde", "CST", false, nullptr, nullptr, "vPIS"},
};

QString elemento(const NoXml& grupo, const char* nome)
{
    if (!nome)
        return {};
    if (std::strcmp(nome, "=0") == 0)
        return QStringLiteral("0");
    return grupo.texto(nome);
}

// lerUltimo: the last group is read even without a code, as the NF-e's ICMS
// and IPI readers always did.
// Returns the group read (none: nullptr).
const Grupo* le(const NoXml& tributo, std::span<const Grupo> grupos, bool lerUltimo, TributoLido& saida)
{
    saida = {};
    for (size_t i = 0; i < grupos.size(); ++i) {
        const Grupo& g = grupos[i];
        const NoXml no = tributo.no(g.grupo);
        const QString codigo = no.texto(g.codigo);
        if (codigo.isEmpty() && !(lerUltimo && i + 1 == grupos.size()))
            continue;
        saida.CST = g.origem ? no.texto("orig") + codigo : codigo;
        saida.Aliquota = elemento(no, g.aliquota);
        saida.Base = elemento(no, g.base);
        saida.Valor = elemento(no, g.valor);
        saida.AliquotaST = elemento(no, g.aliquotaST);
        saida.BaseST = elemento(no, g.baseST);
        saida.ValorST = elemento(no, g.valorST);
        saida.ReducaoBaseST = elemento(no, g.reducaoBaseST);
        saida.ReducaoBase = elemento(no, g.reducaoBase);
        return &g;
    }
    return nullptr;
}

} // namespace

void retornaICMSItem(const NoXml& icms, TributoLido& saida, bool leiaute200)
{
    const Grupo* g = le(icms, kICMSItem, true, saida);
    if (!leiaute200)
        return;
    // The 2.00 layout's names: ICMS40's value is vICMS (vICMSDeson came
    // later), and no base reduction is read.
    if (g && std::strcmp(g->grupo, "ICMS40") == 0)
        saida.Valor = icms.no("ICMS40").texto("vICMS");
    saida.ReducaoBase.clear();
    saida.ReducaoBaseST.clear();
}

void retornaICMSCTe(const NoXml& imp, TributoLido& saida)
{
    le(imp.no("ICMS"), kICMSCTe, false, saida);
}

void retornaIPIItem(const NoXml& ipi, TributoLido& saida)
{
    le(ipi, kIPI, true, saida);
}

void retornaCOFINSItem(const NoXml& cofins, TributoLido& saida)
{
    le(cofins, kCOFINS, false, saida);
}

void retornaPISItem(const NoXml& pis, TributoLido& saida)
{
    le(pis, kPIS, false, saida);
}

} // namespace korva::xml_import
