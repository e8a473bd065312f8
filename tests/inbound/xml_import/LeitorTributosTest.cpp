// The five readers of the tax groups, one row per group of their tables.
#include "inbound/xml_import/LeitorDocumentoFiscal.h"
#include "inbound/xml_import/LeitorTributos.h"
#include "support/DocumentoFiscalXml.h"

#include <QHash>

#include <gtest/gtest.h>

namespace korva::leitor_tributos_teste {

using namespace Qt::StringLiterals;
using namespace xml_import;
using test::DocumentoFiscalXml;

// Each element of a group carries its own value, so an output shows which
// element it came from.
const QHash<QString, QString> kValor = {
    {u"pICMS"_s, u"18.00"_s},     {u"vBC"_s, u"100.00"_s},        {u"vICMS"_s, u"18.01"_s},
    {u"pICMSST"_s, u"12.00"_s},   {u"vBCST"_s, u"140.00"_s},      {u"vICMSST"_s, u"4.80"_s},
    {u"pRedBCST"_s, u"10.00"_s},  {u"pRedBC"_s, u"33.33"_s},      {u"vICMSDeson"_s, u"5.55"_s},
    {u"pCredSN"_s, u"2.50"_s},    {u"vCredICMSSN"_s, u"0.25"_s},  {u"vBCSTRet"_s, u"8.00"_s},
    {u"vICMSSTRet"_s, u"1.44"_s}, {u"vCred"_s, u"3.33"_s},        {u"pIPI"_s, u"5.00"_s},
    {u"vIPI"_s, u"5.01"_s},       {u"pPIS"_s, u"1.65"_s},         {u"vPIS"_s, u"1.66"_s},
    {u"pCOFINS"_s, u"7.60"_s},    {u"vCOFINS"_s, u"7.61"_s},      {u"qBCProd"_s, u"10.0000"_s},
    {u"vAliqProd"_s, u"0.1000"_s}, {u"modBC"_s, u"3"_s},          {u"modBCST"_s, u"4"_s},
};

QString v(const char* elemento)
{
    return elemento ? kValor.value(QString::fromLatin1(elemento)) : QString();
}

enum Leitor { ICMSItem, ICMSCTe, IPI, COFINS, PIS };

struct Caso {
    Leitor leitor;
    const char* grupo;
    const char* codigo; // code element's name=value
    const char* elementos; // the group's other elements
    QString cst;
    const char* aliquota = nullptr;
    const char* base = nullptr;
    const char* valor = nullptr;
    const char* aliquotaST = nullptr;
    const char* baseST = nullptr;
    const char* valorST = nullptr;
    const char* reducaoBaseST = nullptr;
    const char* reducaoBase = nullptr;
};

const Caso kCasos[] = {
    {ICMSItem, "ICMS00", "CST=00", "modBC vBC pICMS vICMS", u"000"_s, "pICMS", "vBC", "vICMS"},
    {ICMSItem, "ICMS10", "CST=10", "modBC vBC pICMS vICMS modBCST pRedBCST vBCST pICMSST vICMSST", u"010"_s, "pICMS",
     "vBC", "vICMS", "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
    {ICMSItem, "ICMS20", "CST=20", "modBC pRedBC vBC pICMS vICMS", u"020"_s, "pICMS", "vBC", "vICMS", nullptr, nullptr,
     nullptr, nullptr, "pRedBC"},
    {ICMSItem, "ICMS30", "CST=30", "modBCST pRedBCST vBCST pICMSST vICMSST", u"030"_s, nullptr, nullptr, nullptr,
     "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
    {ICMSItem, "ICMS40", "CST=40", "vICMSDeson", u"040"_s, nullptr, nullptr, "vICMSDeson"},
    // pRedBC is in the layout of ICMS51 and ICMS90 and is not read.
    {ICMSItem, "ICMS51", "CST=51", "modBC pRedBC vBC pICMS vICMS", u"051"_s, "pICMS", "vBC", "vICMS"},
    {ICMSItem, "ICMS60", "CST=60", "vBCSTRet vICMSSTRet", u"060"_s},
    {ICMSItem, "ICMS70", "CST=70", "modBC pRedBC vBC pICMS vICMS modBCST pRedBCST vBCST pICMSST vICMSST", u"070"_s,
     "pICMS", "vBC", "vICMS", "pICMSST", "vBCST", "vICMSST", "pRedBCST", "pRedBC"},
    {ICMSItem, "ICMS90", "CST=90", "modBC vBC pRedBC pICMS vICMS modBCST pRedBCST vBCST pICMSST vICMSST", u"090"_s,
     "pICMS", "vBC", "vICMS", "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
    {ICMSItem, "ICMSSN101", "CSOSN=101", "pCredSN vCredICMSSN", u"101"_s, "pCredSN", nullptr, "vCredICMSSN"},
    {ICMSItem, "ICMSSN102", "CSOSN=102", "", u"102"_s},
    {ICMSItem, "ICMSSN201", "CSOSN=201", "modBCST vBCST pICMSST vICMSST pCredSN vCredICMSSN", u"201"_s, "pCredSN",
     nullptr, "vCredICMSSN"},
    {ICMSItem, "ICMSSN202", "CSOSN=202", "modBCST vBCST pICMSST vICMSST", u"202"_s},
    {ICMSItem, "ICMSSN500", "CSOSN=500", "vBCSTRet vICMSSTRet", u"500"_s, nullptr, "vBCSTRet", nullptr, nullptr,
     "vICMSSTRet"},
    {ICMSItem, "ICMSSN900", "CSOSN=900", "modBC vBC pICMS vICMS modBCST pRedBCST vBCST pICMSST vICMSST", u"900"_s,
     "pICMS", "vBC", "vICMS", "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
    // A group outside the table: the reader finds no code.
    {ICMSItem, "ICMSPart", "CST=10", "modBC vBC pICMS vICMS", QString()},
    {ICMSCTe, "ICMS00", "CST=00", "vBC pICMS vICMS", u"00"_s, "pICMS", "vBC", "vICMS"},
    {ICMSCTe, "ICMS20", "CST=20", "pRedBC vBC pICMS vICMS", u"20"_s, "pICMS", "vBC", "vICMS"},
    {ICMSCTe, "ICMS45", "CST=41", "", u"41"_s, "=0", "=0", "=0"},
    {ICMSCTe, "ICMS60", "CST=60", "vBCSTRet vICMSSTRet", u"60"_s},
    // CT-e ICMS90: the reduction and the credit go to the ST outputs.
    {ICMSCTe, "ICMS90", "CST=90", "pRedBC vBC pICMS vICMS vCred", u"90"_s, "pICMS", "vBC", "vICMS", "pRedBC", "vBC",
     "vCred"},
    {ICMSCTe, "ICMSOutraUF", "CST=90", "vBC pICMS vICMS", QString()},
    {IPI, "IPINT", "CST=53", "", u"53"_s},
    {IPI, "IPITrib", "CST=50", "vBC pIPI vIPI", u"50"_s, "pIPI", "vBC", "vIPI"},
    {COFINS, "COFINSAliq", "CST=01", "vBC pCOFINS vCOFINS", u"01"_s, "pCOFINS", "vBC", "vCOFINS"},
    {COFINS, "COFINSNT", "CST=06", "", u"06"_s},
    {COFINS, "COFINSOutr", "CST=99", "vBC pCOFINS vCOFINS", u"99"_s, "pCOFINS", "vBC", "vCOFINS"},
    {COFINS, "COFINSQtde", "CST=03", "qBCProd vAliqProd vCOFINS", u"03"_s, nullptr, nullptr, "vCOFINS"},
    {PIS, "PISAliq", "CST=01", "vBC pPIS vPIS", u"01"_s, "pPIS", "vBC", "vPIS"},
    {PIS, "PISNT", "CST=07", "", u"07"_s},
    {PIS, "PISOutr", "CST=49", "vBC pPIS vPIS", u"49"_s, "pPIS", "vBC", "vPIS"},
    {PIS, "PISQtde", "CST=03", "qBCProd vAliqProd vPIS", u"03"_s, nullptr, nullptr, "vPIS"},
};

const char* kTributo[] = {"imposto/ICMS/", "imp/ICMS/", "imposto/IPI/", "imposto/COFINS/", "imposto/PIS/"};

QString esperado(const char* elemento)
{
    if (elemento && std::string(elemento) == "=0")
        return u"0"_s;
    return v(elemento);
}

// The group of a case under the path, with its elements in the case's order.
template <typename G>
void escreve(G&& g, const Caso& c)
{
    const QString base = QString::fromLatin1(kTributo[c.leitor]) + QString::fromLatin1(c.grupo) + u'/';
    const QStringList codigo = QString::fromLatin1(c.codigo).split(u'=');
    if (c.leitor == ICMSItem)
        g.com(base + u"orig"_s, u"0"_s);
    g.com(base + codigo[0], codigo[1]);
    for (const QString& e : QString::fromLatin1(c.elementos).split(u' ', Qt::SkipEmptyParts))
        g.com(base + e, kValor.value(e));
}

void le(const Caso& c, const NoXml& raiz, TributoLido& saida)
{
    switch (c.leitor) {
    case ICMSItem: retornaICMSItem(raiz.no("imposto/ICMS"), saida); break;
    case ICMSCTe: retornaICMSCTe(raiz.no("imp"), saida); break;
    case IPI: retornaIPIItem(raiz.no("imposto/IPI"), saida); break;
    case COFINS: retornaCOFINSItem(raiz.no("imposto/COFINS"), saida); break;
    case PIS: retornaPISItem(raiz.no("imposto/PIS"), saida); break;
    }
}

TEST(LeitorTributos, TabelaDosGrupos)
{
    // Every NF-e group is an item of one document, read in turn into the same
    // outputs after a fully taxed item: whatever a group does not name must
    // have been cleared.
    DocumentoFiscalXml nfe = DocumentoFiscalXml::NFe();
    // ICMS70, IPITrib, COFINSAliq and PISAliq: every output of each reader.
    const Caso* cheio[] = {&kCasos[7], &kCasos[23], &kCasos[24], &kCasos[28]};
    for (const Caso& c : kCasos) {
        if (c.leitor == ICMSCTe)
            continue;
        DocumentoFiscalXml::Grupo taxado = nfe.item();
        for (const Caso* t : cheio)
            escreve(taxado, *t);
        escreve(nfe.item(), c);
    }
    FiscalXmlDocument documento;
    ASSERT_TRUE(documento.carrega(nfe.xml())) << documento.erro().toStdString();
    const std::vector<NoXml> dets = documento.inf().filhos("det");
    TributoLido saida;
    size_t item = 0;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(kTributo[c.leitor]) + c.grupo);
        NoXml raiz;
        FiscalXmlDocument taxado, documentoCTe;
        if (c.leitor == ICMSCTe) {
            DocumentoFiscalXml x = DocumentoFiscalXml::CTe(), t = DocumentoFiscalXml::CTe();
            escreve(x, c);
            escreve(t, kCasos[20]); // ICMS90 of a CT-e, every output
            ASSERT_TRUE(documentoCTe.carrega(x.xml())) << documentoCTe.erro().toStdString();
            ASSERT_TRUE(taxado.carrega(t.xml()));
            le(c, taxado.inf(), saida);
            raiz = documentoCTe.inf();
        } else {
            le(c, dets[item++], saida); // the fully taxed item before it
            raiz = dets[item++];
        }
        le(c, raiz, saida);
        EXPECT_EQ(saida.CST, c.cst);
        EXPECT_EQ(saida.Aliquota, esperado(c.aliquota));
        EXPECT_EQ(saida.Base, esperado(c.base));
        EXPECT_EQ(saida.Valor, esperado(c.valor));
        EXPECT_EQ(saida.AliquotaST, esperado(c.aliquotaST));
        EXPECT_EQ(saida.BaseST, esperado(c.baseST));
        EXPECT_EQ(saida.ValorST, esperado(c.valorST));
        EXPECT_EQ(saida.ReducaoBaseST, esperado(c.reducaoBaseST));
        EXPECT_EQ(saida.ReducaoBase, esperado(c.reducaoBase));
    }
}

TEST(LeitorTributos, SemGrupoNenhumTudoVazio)
{
    FiscalXmlDocument d;
    DocumentoFiscalXml x = DocumentoFiscalXml::NFe();
    x.item().com(u"prod/cProd"_s, u"1"_s);
    ASSERT_TRUE(d.carrega(x.xml()));
    TributoLido saida{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s};
    const NoXml det = d.inf().no("det");
    retornaICMSItem(det.no("imposto/ICMS"), saida);
    EXPECT_EQ(saida.CST, QString());
    EXPECT_EQ(saida.ReducaoBase, QString());
    saida.Valor = u"x"_s;
    retornaPISItem(det.no("imposto/PIS"), saida);
    EXPECT_EQ(saida.Valor, QString());
}

// An NF-e 2.00 item: ICMS40's value under its own name, no base reduction.
TEST(LeitorTributos, OsNomesDoLeiaute200)
{
    const struct {
        const char* versao;
        const char* grupo;
        const char* elementos;
        QString valor, reducao, reducaoST;
    } casos[] = {
        {"2.00", "ICMS40", "vICMS vICMSDeson", u"18.01"_s, {}, {}},
        {"4.00", "ICMS40", "vICMS vICMSDeson", u"5.55"_s, {}, {}},
        {"2.00", "ICMS70", "modBC pRedBC vBC pICMS vICMS modBCST pRedBCST vBCST pICMSST vICMSST", u"18.01"_s, {}, {}},
        {"4.00", "ICMS70", "modBC pRedBC vBC pICMS vICMS modBCST pRedBCST vBCST pICMSST vICMSST", u"18.01"_s,
         u"33.33"_s, u"10.00"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.versao) + c.grupo);
        DocumentoFiscalXml nfe = DocumentoFiscalXml::NFe(QString::fromLatin1(c.versao));
        const QString base = u"imposto/ICMS/"_s + QString::fromLatin1(c.grupo) + u'/';
        DocumentoFiscalXml::Grupo item = nfe.item();
        item.com(u"prod/cProd"_s, u"1"_s).com(base + u"orig"_s, u"0"_s).com(base + u"CST"_s,
                                                                           QString::fromLatin1(c.grupo).mid(4));
        for (const QString& e : QString::fromLatin1(c.elementos).split(u' '))
            item.com(base + e, kValor.value(e));
        FiscalXmlDocument d;
        ASSERT_TRUE(d.carrega(nfe.xml())) << d.erro().toStdString();
        const std::vector<ItemNFe> itens = LeItensNFe(d);
        ASSERT_EQ(itens.size(), 1u);
        const TributoLido& saida = itens[0].icms;
        EXPECT_EQ(saida.Valor, c.valor);
        EXPECT_EQ(saida.ReducaoBase, c.reducao);
        EXPECT_EQ(saida.ReducaoBaseST, c.reducaoST);
    }
}

} // namespace korva::leitor_tributos_teste
