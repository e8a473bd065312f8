/*
 * Turns a parsed NF-e or CT-e into the plain structs that the import screens work with. Each
 * reader takes the same read-only document, asks ehNFe which kind it is and then picks the element
 * names of that kind; readers meant for one kind give back an empty result for the other. No state
 * is kept between calls, so they may run in any order. Tax groups are left to the retorna...
 * readers of LeitorTributos, which fill the TributoLido members in place.
 */
#include "inbound/xml_import/LeitorDocumentoFiscal.h"

namespace korva::xml_import {

namespace {

// Whatever is not an NF-e is read as a CT-e by the functions below, so a new kind of document
// needs its own test in each of them.
bool ehNFe(const FiscalXmlDocument& d)
{
    return d.especie() == EspecieXml::NFe;
}

// The result does not say which of the two it is; only the length tells them apart, 14 digits for
// a CNPJ and 11 for a CPF.
QString ouCpf(const NoXml& no)
{
    const QString cnpj = no.texto("CNPJ");
    return cnpj.isEmpty() ? no.texto("CPF") : cnpj;
}

} // namespace

VinculoDocumento LeVinculo(const FiscalXmlDocument& documento)
{
    const NoXml inf = documento.inf();
    VinculoDocumento v;
    v.CNPJDestinatario = ouCpf(inf.no("dest"));
    v.CNPJEmitente = ehNFe(documento) ? ouCpf(inf.no("emit")) : inf.texto("emit/CNPJ");
    return v;
}

CabecalhoDocumento LeCabecalho(const FiscalXmlDocument& documento)
{
    const NoXml inf = documento.inf();
    CabecalhoDocumento c;
    c.DataEmissao = DataXml(inf.texto("ide/dhEmi"));
    c.Serie = inf.texto("ide/serie");
    if (ehNFe(documento)) {
        const NoXml tot = inf.no("total/ICMSTot");
        // The Id stays whole here, its prefix included, while the CT-e branch cuts its own; code
        // that needs the bare 44 digits of an NF-e must strip it.
        c.ChaveAcessoNFe = inf.atributo("Id");
        c.NumeroNota = inf.texto("ide/nNF");
        c.Especie = inf.texto("ide/mod");
        c.DespesasAcessorias = tot.texto("vOutro");
        c.ValorTotal = tot.texto("vNF");
        c.Descontos = tot.texto("vDesc");
        c.TotalProdutos = tot.texto("vProd");
        c.ValorIPINota = tot.texto("vIPI");
        c.ValorFrete = tot.texto("vFrete");
        c.SubstituicaoICMS = tot.texto("vST");
    } else {
        const QString id = inf.atributo("Id");
        // "CTe" and the 44 digits; an Id of another length stays whole.
        c.ChaveAcessoNFe = id.size() == 47 ? id.mid(3) : id;
        c.NumeroNota = inf.texto("ide/nCT");
        // The NF-e branch takes this from ide/mod; here the text is fixed and the XML is not
        // consulted.
        c.Especie = QStringLiteral("57");
        const QString zero = QStringLiteral("0");
        c.DespesasAcessorias = c.Descontos = c.TotalProdutos = c.ValorIPINota = c.ValorFrete =
            c.SubstituicaoICMS = zero;
        // Once assigned, an optional field replaces what the screen holds, so this zero is a value
        // and not an absence. The NF-e branch leaves it unset.
        c.ValorIPI = zero;
        c.ValorTotal = inf.texto("vPrest/vTPrest");
        c.valorServico = c.ValorTotal;
        c.cMunicipioOrigem = inf.texto("ide/cMunIni");
        c.cMunicipioDestino = inf.texto("ide/cMunFim");
        c.UFIni = inf.texto("ide/UFIni");
        c.UFFim = inf.texto("ide/UFFim");
    }
    // Must stay after both branches, since each fills ValorTotal from a different element.
    c.nValotTotalNF = NumeroXml(c.ValorTotal);
    return c;
}

// LeCabecalho looks at ide/dhEmi alone, so a document that carries dEmi needs this function for
// its date.
QString DataEmissaoDEmi(const FiscalXmlDocument& documento)
{
    const NoXml ide = documento.inf().no("ide");
    const QString dEmi = ide.texto("dEmi");
    return DataXml(dEmi.isEmpty() ? ide.texto("dhEmi") : dEmi);
}

TransporteDocumento LeTransporte(const FiscalXmlDocument& documento)
{
    TransporteDocumento t;
    if (!ehNFe(documento)) {
        // Plate and carrier state stay empty for a CT-e; only these three get a text.
        t.PesoBruto = t.EspVol = t.PesoLiquido = QStringLiteral("0");
        return t;
    }
    const NoXml transp = documento.inf().no("transp");
    // Volumes are overwritten, not added up: pesoB of 10.000 and then 5.000 gives "5.000". Without
    // a vol the three fields stay empty, unlike the "0" of a CT-e.
    for (const NoXml& vol : transp.filhos("vol")) {
        t.PesoBruto = vol.texto("pesoB");
        t.EspVol = vol.texto("esp");
        t.PesoLiquido = vol.texto("pesoL");
    }
    t.PlacaTransporte = transp.texto("veicTransp/placa");
    t.UFTransportadora = transp.texto("transporta/UF");
    return t;
}

std::vector<ItemNFe> LeItensNFe(const FiscalXmlDocument& documento)
{
    std::vector<ItemNFe> itens;
    if (!ehNFe(documento))
        return itens;
    // Compared as exact text and only the ICMS reader needs it: 3.10 and 4.00 both give false and
    // use the current element names.
    const bool leiaute200 = documento.inf().atributo("versao") == QLatin1String("2.00");
    for (const NoXml& det : documento.inf().filhos("det")) {
        const NoXml prod = det.no("prod");
        const NoXml imposto = det.no("imposto");
        ItemNFe i;
        i.ProdutoDe = prod.texto("cProd");
        i.ProdutoDescricao = prod.texto("xProd");
        i.id_item = det.atributo("nItem").toInt();
        i.ProdutoQtde = NumeroXml(prod.texto("qCom"));
        i.UnidadeMedida = prod.texto("uCom");
        i.ProdutoUnitario = NumeroXml(prod.texto("vUnCom"));
        i.ProdutoValor = NumeroXml(prod.texto("vProd"));
        i.ValorFrete = NumeroXml(prod.texto("vFrete"));
        i.DescontoItem = NumeroXml(prod.texto("vDesc"));
        i.DespesasAcessorias = NumeroXml(prod.texto("vOutro"));
        i.CfopDe = prod.texto("CFOP");
        i.xPed = prod.texto("xPed");
        // The CST comes back joined to the origin digit, orig "0" and CST "10" giving "010", while
        // a CSOSN such as "102" stands alone.
        retornaICMSItem(imposto.no("ICMS"), i.icms, leiaute200);
        retornaIPIItem(imposto.no("IPI"), i.ipi);
        retornaCOFINSItem(imposto.no("COFINS"), i.cofins);
        retornaPISItem(imposto.no("PIS"), i.pis);
        itens.push_back(std::move(i));
    }
    return itens;
}

PrestacaoCTe LePrestacaoCTe(const FiscalXmlDocument& documento)
{
    PrestacaoCTe p;
    if (ehNFe(documento))
        return p;
    const NoXml inf = documento.inf();
    const NoXml vPrest = inf.no("vPrest");
    for (const NoXml& comp : vPrest.filhos("Comp"))
        p.componentes.push_back({comp.texto("xNome"), NumeroXml(comp.texto("vComp"))});
    // The total is taken as the document states it; it is not checked against the sum of the
    // components.
    p.vTPrest = NumeroXml(vPrest.texto("vTPrest"));
    p.CFOP = inf.texto("ide/CFOP");
    // This reader goes down to ICMS by itself, so it gets imp; the item reader above gets the ICMS
    // node directly.
    retornaICMSCTe(inf.no("imp"), p.icms);
    return p;
}

std::vector<DuplicataNFe> LeDuplicatasNFe(const FiscalXmlDocument& documento)
{
    std::vector<DuplicataNFe> dups;
    if (!ehNFe(documento))
        return dups;
    for (const NoXml& dup : documento.inf().no("cobr").primeiroEIrmaos("dup")) {
        const QString vencimento = dup.texto("dVenc");
        dups.push_back({dup.texto("nDup"), DataXml(vencimento), NumeroXml(dup.texto("vDup"))});
    }
    return dups;
}

std::vector<FaturaCTe> LeFaturasCTe(const FiscalXmlDocument& documento)
{
    std::vector<FaturaCTe> faturas;
    if (ehNFe(documento))
        return faturas;
    // The walk takes the siblings after fat whatever their name, so the element name is stored for
    // the caller to tell a fat from a dup.
    for (const NoXml& no : documento.inf().no("infCTeNorm/cobr").primeiroEIrmaos("fat"))
        faturas.push_back({no.nome(), NumeroXml(no.texto("vOrig")), NumeroXml(no.texto("vDup"))});
    return faturas;
}

std::vector<DocumentoRelacionado> LeDocumentosRelacionados(const FiscalXmlDocument& documento, LocalDocumentos local)
{
    std::vector<DocumentoRelacionado> docs;
    if (ehNFe(documento))
        return docs;
    const NoXml inf = documento.inf();
    // Two places are kept because under Remetente they can differ: infNF may come from infCTeNorm
    // while infNFe is still looked for under rem.
    NoXml lugarNF, lugarNFe;
    if (local == LocalDocumentos::InfDoc) {
        lugarNF = lugarNFe = inf.no("infCTeNorm/infDoc");
    } else {
        lugarNFe = inf.no("rem");
        lugarNF = lugarNFe.no("infNF").existe() ? lugarNFe : inf.no("infCTeNorm");
    }
    for (const NoXml& nf : lugarNF.primeiroEIrmaos("infNF")) {
        DocumentoRelacionado d;
        d.DataEmissao = DataXml(nf.texto("dEmi"));
        d.serie = nf.texto("serie");
        d.Nota = nf.texto("nDoc");
        d.Mod = nf.texto("mod");
        d.Valor = NumeroXml(nf.texto("vNF"));
        // Models are accepted with or without the leading zero: "01" and "1" give "NF", "04" and
        // "4" give "NFP". Any other leaves especie empty and keeps the text in Mod.
        if (d.Mod == QLatin1String("01") || d.Mod == QLatin1String("1"))
            d.especie = QStringLiteral("NF");
        else if (d.Mod == QLatin1String("04") || d.Mod == QLatin1String("4"))
            d.especie = QStringLiteral("NFP");
        docs.push_back(std::move(d));
    }
    for (const NoXml& nfe : lugarNFe.primeiroEIrmaos("infNFe")) {
        DocumentoRelacionado d;
        d.chaveacesso = nfe.texto("chave");
        // Mod holds the word "NFe" in these rows and not a model number, so code that compares Mod
        // must expect both forms.
        d.especie = d.Mod = QStringLiteral("NFe");
        docs.push_back(std::move(d));
    }
    return docs;
}

} // namespace korva::xml_import
