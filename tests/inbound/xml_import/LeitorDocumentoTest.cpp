// The header, transport, items, titles and carried documents of authorised
// NF-e and CT-e, read without a database.
#include "inbound/xml_import/LeitorDocumentoFiscal.h"
#include "support/DocumentoFiscalXml.h"
#include "support/FakeDocumentManager.h"
#include "support/NFe.h"

#include <gtest/gtest.h>

namespace korva::leitor_documento_teste {

using namespace Qt::StringLiterals;
using namespace xml_import;
using test::DocumentoFiscalXml;

void carrega(FiscalXmlDocument& d, const DocumentoFiscalXml& xml)
{
    ASSERT_TRUE(d.carrega(xml.xml())) << d.erro().toStdString();
}

void icms(DocumentoFiscalXml::Grupo item, const QString& grupo, const QString& cst, const QString& base = {},
          const QString& aliquota = {}, const QString& valor = {})
{
    const QString g = u"imposto/ICMS/"_s + grupo + u'/';
    item.com(g + u"orig"_s, u"0"_s).com(g + u"CST"_s, cst);
    if (!base.isEmpty())
        item.com(g + u"vBC"_s, base).com(g + u"pICMS"_s, aliquota).com(g + u"vICMS"_s, valor);
}

DocumentoFiscalXml::Grupo produto(DocumentoFiscalXml& d, const QString& codigo, const QString& qtde,
                                  const QString& unitario, const QString& valor)
{
    DocumentoFiscalXml::Grupo i = d.item();
    i.com(u"prod/cProd"_s, codigo)
        .com(u"prod/xProd"_s, u"PRODUTO "_s + codigo)
        .com(u"prod/CFOP"_s, u"5102"_s)
        .com(u"prod/uCom"_s, u"UN"_s)
        .com(u"prod/qCom"_s, qtde)
        .com(u"prod/vUnCom"_s, unitario)
        .com(u"prod/vProd"_s, valor);
    return i;
}

TEST(LeitorDocumento, NFeDeRegimeNormal)
{
    DocumentoFiscalXml x = DocumentoFiscalXml::NFe();
    x.com(u"ide/nNF"_s, u"4711"_s).com(u"ide/dhEmi"_s, u"2026-03-09T23:59:00-03:00"_s);
    x.com(u"total/ICMSTot/vProd"_s, u"1500.25"_s).com(u"total/ICMSTot/vNF"_s, u"1500.25"_s)
        .com(u"total/ICMSTot/vDesc"_s, u"10.00"_s).com(u"total/ICMSTot/vIPI"_s, u"50.00"_s)
        .com(u"total/ICMSTot/vST"_s, u"12.50"_s).com(u"total/ICMSTot/vFrete"_s, u"7.00"_s)
        .com(u"total/ICMSTot/vOutro"_s, u"3.00"_s);
    auto a = produto(x, u"A1"_s, u"2.5000"_s, u"100.00"_s, u"250.00"_s);
    a.com(u"prod/vDesc"_s, u"10.00"_s).com(u"prod/vFrete"_s, u"7.00"_s).com(u"prod/vOutro"_s, u"3.00"_s);
    icms(a, u"ICMS00"_s, u"00"_s, u"250.00"_s, u"18.00"_s, u"45.00"_s);
    a.com(u"imposto/IPI/cEnq"_s, u"999"_s).com(u"imposto/IPI/IPITrib/CST"_s, u"50"_s)
        .com(u"imposto/IPI/IPITrib/vBC"_s, u"250.00"_s).com(u"imposto/IPI/IPITrib/pIPI"_s, u"20.00"_s)
        .com(u"imposto/IPI/IPITrib/vIPI"_s, u"50.00"_s);
    a.com(u"imposto/PIS/PISAliq/CST"_s, u"01"_s).com(u"imposto/PIS/PISAliq/vBC"_s, u"250.00"_s)
        .com(u"imposto/PIS/PISAliq/pPIS"_s, u"1.65"_s).com(u"imposto/PIS/PISAliq/vPIS"_s, u"4.13"_s);
    a.com(u"imposto/COFINS/COFINSAliq/CST"_s, u"01"_s).com(u"imposto/COFINS/COFINSAliq/vBC"_s, u"250.00"_s)
        .com(u"imposto/COFINS/COFINSAliq/pCOFINS"_s, u"7.60"_s)
        .com(u"imposto/COFINS/COFINSAliq/vCOFINS"_s, u"19.00"_s);
    icms(produto(x, u"B2"_s, u"1"_s, u"100.00"_s, u"100.00"_s), u"ICMS10"_s, u"10"_s, u"100.00"_s, u"18.00"_s,
         u"18.00"_s);
    icms(produto(x, u"C3"_s, u"1"_s, u"100.00"_s, u"100.00"_s), u"ICMS20"_s, u"20"_s, u"66.67"_s, u"18.00"_s,
         u"12.00"_s);
    icms(produto(x, u"D4"_s, u"1"_s, u"100.00"_s, u"100.00"_s), u"ICMS70"_s, u"70"_s, u"66.67"_s, u"18.00"_s,
         u"12.00"_s);
    x.com(u"transp/modFrete"_s, u"0"_s).com(u"transp/transporta/UF"_s, u"PR"_s)
        .com(u"transp/veicTransp/placa"_s, u"ABC1D23"_s);
    x.novo(u"transp/vol"_s).com(u"esp"_s, u"CAIXA"_s).com(u"pesoL"_s, u"10.000"_s).com(u"pesoB"_s, u"11.000"_s);
    x.novo(u"transp/vol"_s).com(u"esp"_s, u"PALLET"_s).com(u"pesoL"_s, u"90.000"_s).com(u"pesoB"_s, u"95.500"_s);
    x.com(u"cobr/fat/nFat"_s, u"4711"_s).com(u"cobr/fat/vOrig"_s, u"1500.25"_s);
    for (int p = 1; p <= 3; ++p)
        x.novo(u"cobr/dup"_s).com(u"nDup"_s, u"00"_s + QString::number(p))
            .com(u"dVenc"_s, u"2026-0"_s + QString::number(3 + p) + u"-10"_s)
            .com(u"vDup"_s, p == 3 ? u"500.27"_s : u"499.99"_s);
    FiscalXmlDocument d;
    carrega(d, x);

    const VinculoDocumento v = LeVinculo(d);
    EXPECT_EQ(v.CNPJEmitente, test::cnpjDe(u"112223330001"_s));
    EXPECT_EQ(v.CNPJDestinatario, test::cnpjDe(u"123456780001"_s));

    const CabecalhoDocumento c = LeCabecalho(d);
    EXPECT_EQ(c.ChaveAcessoNFe, u"NFe"_s + x.chave());
    // The builder's key and tax numbers are valid as the authority checks them.
    using Autoridade = test::FakeDocumentManager;
    EXPECT_EQ(x.chave().size(), 44);
    EXPECT_EQ(x.chave().right(1).at(0), Autoridade::keyDigit(x.chave().left(43)));
    EXPECT_EQ(x.chave().mid(6, 14), v.CNPJEmitente);
    EXPECT_TRUE(Autoridade::validCnpj(v.CNPJEmitente));
    EXPECT_TRUE(Autoridade::validCnpj(v.CNPJDestinatario));
    EXPECT_EQ(c.DataEmissao, u"09/03/2026"_s);
    EXPECT_EQ(c.NumeroNota, u"4711"_s);
    EXPECT_EQ(c.Serie, u"1"_s);
    EXPECT_EQ(c.Especie, u"55"_s);
    EXPECT_EQ(c.ValorTotal, u"1500.25"_s);
    EXPECT_EQ(c.TotalProdutos, u"1500.25"_s);
    EXPECT_EQ(c.Descontos, u"10.00"_s);
    EXPECT_EQ(c.ValorIPINota, u"50.00"_s);
    EXPECT_EQ(c.SubstituicaoICMS, u"12.50"_s);
    EXPECT_EQ(c.ValorFrete, u"7.00"_s);
    EXPECT_EQ(c.DespesasAcessorias, u"3.00"_s);
    EXPECT_FALSE(c.valorServico.has_value());
    EXPECT_FALSE(c.ValorIPI.has_value());
    EXPECT_FALSE(c.UFIni.has_value());
    EXPECT_EQ(c.nValotTotalNF, 1500.25);

    const TransporteDocumento t = LeTransporte(d);
    EXPECT_EQ(t.PesoBruto, u"95.500"_s);
    EXPECT_EQ(t.PesoLiquido, u"90.000"_s);
    EXPECT_EQ(t.EspVol, u"PALLET"_s);
    EXPECT_EQ(t.PlacaTransporte, u"ABC1D23"_s);
    EXPECT_EQ(t.UFTransportadora, u"PR"_s);

    const std::vector<ItemNFe> itens = LeItensNFe(d);
    ASSERT_EQ(itens.size(), 4u);
    const ItemNFe& i = itens[0];
    EXPECT_EQ(i.ProdutoDe, u"A1"_s);
    EXPECT_EQ(i.ProdutoDescricao, u"PRODUTO A1"_s);
    EXPECT_EQ(i.id_item, 1);
    EXPECT_EQ(i.ProdutoQtde, 2.5);
    EXPECT_EQ(i.UnidadeMedida, u"UN"_s);
    EXPECT_EQ(i.ProdutoUnitario, 100.0);
    EXPECT_EQ(i.ProdutoValor, 250.0);
    EXPECT_EQ(i.DescontoItem, 10.0);
    EXPECT_EQ(i.ValorFrete, 7.0);
    EXPECT_EQ(i.DespesasAcessorias, 3.0);
    EXPECT_EQ(i.CfopDe, u"5102"_s);
    EXPECT_EQ(i.icms.CST, u"000"_s);
    EXPECT_EQ(i.icms.Valor, u"45.00"_s);
    EXPECT_EQ(i.ipi.CST, u"50"_s);
    EXPECT_EQ(i.ipi.Aliquota, u"20.00"_s);
    EXPECT_EQ(i.pis.Valor, u"4.13"_s);
    EXPECT_EQ(i.cofins.Aliquota, u"7.60"_s);
    EXPECT_FALSE(itens[1].DescontoItem.has_value());
    EXPECT_EQ(itens[1].icms.CST, u"010"_s);
    EXPECT_EQ(itens[2].icms.CST, u"020"_s);
    EXPECT_EQ(itens[3].icms.CST, u"070"_s);
    EXPECT_EQ(itens[3].id_item, 4);
    EXPECT_TRUE(itens[1].ipi.CST.isEmpty());

    const std::vector<DuplicataNFe> dups = LeDuplicatasNFe(d);
    ASSERT_EQ(dups.size(), 3u);
    EXPECT_EQ(dups[0].nDup, u"001"_s);
    EXPECT_EQ(dups[0].dVenc, u"10/04/2026"_s);
    EXPECT_EQ(dups[0].vDup, 499.99);
    EXPECT_EQ(dups[2].dVenc, u"10/06/2026"_s);
    EXPECT_EQ(dups[2].vDup, 500.27);
    EXPECT_TRUE(LeFaturasCTe(d).empty());
    EXPECT_TRUE(LeDocumentosRelacionados(d).empty());
}

TEST(LeitorDocumento, NFeDoSimplesPorCpf)
{
    const QString cpf = test::cpfDe(u"123456789"_s);
    ASSERT_EQ(cpf, u"12345678909"_s);
    DocumentoFiscalXml x = DocumentoFiscalXml::NFe();
    x.emitentePorCpf(cpf).com(u"emit/CRT"_s, u"1"_s).sem(u"dest/CNPJ"_s)
        .com(u"dest/CPF"_s, test::cpfDe(u"987654321"_s));
    x.com(u"total/ICMSTot/vNF"_s, u"1500"_s);
    const char* grupos[][2] = {{"ICMSSN101", "101"}, {"ICMSSN102", "102"}, {"ICMSSN500", "500"}, {"ICMSSN900", "900"}};
    for (const auto& g : grupos) {
        auto i = produto(x, QString::fromLatin1(g[1]), u"1"_s, u"10.00"_s, u"10.00"_s);
        const QString base = u"imposto/ICMS/"_s + QString::fromLatin1(g[0]) + u'/';
        i.com(base + u"orig"_s, u"0"_s).com(base + u"CSOSN"_s, QString::fromLatin1(g[1]));
        if (g[1] == std::string("101"))
            i.com(base + u"pCredSN"_s, u"2.50"_s).com(base + u"vCredICMSSN"_s, u"0.25"_s);
        if (g[1] == std::string("500"))
            i.com(base + u"vBCSTRet"_s, u"8.00"_s).com(base + u"vICMSSTRet"_s, u"1.44"_s);
    }
    FiscalXmlDocument d;
    carrega(d, x);
    const VinculoDocumento v = LeVinculo(d);
    EXPECT_EQ(v.CNPJEmitente, cpf);
    EXPECT_TRUE(test::FakeDocumentManager::validCpf(cpf));
    EXPECT_TRUE(test::FakeDocumentManager::validCpf(v.CNPJDestinatario));
    EXPECT_EQ(v.CNPJDestinatario, test::cpfDe(u"987654321"_s));
    EXPECT_EQ(LeCabecalho(d).ChaveAcessoNFe.mid(9, 14), cpf.rightJustified(14, u'0'));
    EXPECT_EQ(LeCabecalho(d).nValotTotalNF, 1500.0);
    const std::vector<ItemNFe> itens = LeItensNFe(d);
    ASSERT_EQ(itens.size(), 4u);
    EXPECT_EQ(itens[0].icms.CST, u"101"_s);
    EXPECT_EQ(itens[0].icms.Aliquota, u"2.50"_s);
    EXPECT_EQ(itens[0].icms.Valor, u"0.25"_s);
    EXPECT_EQ(itens[1].icms.CST, u"102"_s);
    EXPECT_EQ(itens[2].icms.Base, u"8.00"_s);
    EXPECT_EQ(itens[2].icms.BaseST, u"1.44"_s);
    EXPECT_EQ(itens[3].icms.CST, u"900"_s);
    // No volume: the weights stay empty; no cobr: no titles.
    const TransporteDocumento t = LeTransporte(d);
    EXPECT_TRUE(t.PesoBruto.isEmpty());
    EXPECT_TRUE(LeDuplicatasNFe(d).empty());
}

TEST(LeitorDocumento, NFe310ComPedidoDoItem)
{
    DocumentoFiscalXml x = DocumentoFiscalXml::NFe(u"3.10"_s);
    produto(x, u"P1"_s, u"1"_s, u"5.00"_s, u"5.00"_s).com(u"prod/xPed"_s, u"OC-77"_s)
        .com(u"prod/nItemPed"_s, u"1"_s);
    // Codes beyond ASCII come out as the document has them.
    produto(x, u"AÇÚCAR-1"_s, u"1"_s, u"5.00"_s, u"5.00"_s).com(u"prod/uCom"_s, u"FARDO²"_s);
    FiscalXmlDocument d;
    carrega(d, x);
    const std::vector<ItemNFe> itens = LeItensNFe(d);
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0].xPed, u"OC-77"_s);
    EXPECT_TRUE(itens[1].xPed.isEmpty());
    EXPECT_EQ(itens[1].ProdutoDe, u"AÇÚCAR-1"_s);
    EXPECT_EQ(itens[1].UnidadeMedida, u"FARDO²"_s);
    EXPECT_EQ(LeCabecalho(d).DataEmissao, u"10/03/2026"_s);
}

DocumentoFiscalXml cteComDocumentos(const QString& versao)
{
    DocumentoFiscalXml x = DocumentoFiscalXml::CTe(versao);
    x.com(u"ide/CFOP"_s, u"5353"_s).com(u"ide/nCT"_s, u"900"_s).com(u"ide/cMunIni"_s, u"4106902"_s)
        .com(u"ide/UFIni"_s, u"PR"_s).com(u"ide/cMunFim"_s, u"3550308"_s).com(u"ide/UFFim"_s, u"SP"_s);
    const char* comps[][2] = {{"FRETE PESO", "100.00"}, {"PEDAGIO", "50.00"}, {"GRIS", "10.00"}};
    for (const auto& c : comps)
        x.novo(u"vPrest/Comp"_s).com(u"xNome"_s, QString::fromLatin1(c[0])).com(u"vComp"_s, QString::fromLatin1(c[1]));
    x.com(u"infCTeNorm/infCarga/vCarga"_s, u"10000.00"_s);
    x.com(u"infCTeNorm/cobr/fat/nFat"_s, u"900"_s).com(u"infCTeNorm/cobr/fat/vOrig"_s, u"160.00"_s);
    x.novo(u"infCTeNorm/cobr/dup"_s).com(u"nDup"_s, u"001"_s).com(u"vDup"_s, u"80.00"_s);
    x.novo(u"infCTeNorm/cobr/dup"_s).com(u"nDup"_s, u"002"_s).com(u"vDup"_s, u"80.00"_s);
    return x;
}

TEST(LeitorDocumento, CTeComComponentesDocumentosEFatura)
{
    struct Caso {
        QString versao;
        const char* grupo;
        QString cst;
        QString aliquota;
        bool notaFiscal; // infNF rows, else infNFe
    } casos[] = {
        {u"4.00"_s, "ICMS00", u"00"_s, u"12.00"_s, false},
        {u"3.00"_s, "ICMS45", u"40"_s, u"0"_s, true},
        {u"4.00"_s, "ICMS90", u"90"_s, u"12.00"_s, true},
    };
    const QString chaveNFe = test::chaveAcesso(35, QDate(2026, 3, 1), test::cnpjDe(u"123456780001"_s), 55, 1, 77, 1,
                                               10000077);
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.versao.toStdString() + " " + k.grupo);
        DocumentoFiscalXml x = cteComDocumentos(k.versao);
        const QString g = u"imp/ICMS/"_s + QString::fromLatin1(k.grupo) + u'/';
        x.com(g + u"CST"_s, k.cst);
        if (k.aliquota != u"0"_s)
            x.com(g + u"vBC"_s, u"160.00"_s).com(g + u"pICMS"_s, k.aliquota).com(g + u"vICMS"_s, u"19.20"_s);
        if (k.notaFiscal) {
            x.novo(u"infCTeNorm/infDoc/infNF"_s).com(u"serie"_s, u"1"_s).com(u"nDoc"_s, u"10"_s)
                .com(u"dEmi"_s, u"2026-03-01"_s).com(u"vNF"_s, u"5000.00"_s).com(u"mod"_s, u"01"_s);
            x.novo(u"infCTeNorm/infDoc/infNF"_s).com(u"serie"_s, u"2"_s).com(u"nDoc"_s, u"11"_s)
                .com(u"dEmi"_s, u"2026-03-02"_s).com(u"vNF"_s, u"5000.00"_s).com(u"mod"_s, u"04"_s);
        } else {
            x.novo(u"infCTeNorm/infDoc/infNFe"_s).com(u"chave"_s, chaveNFe);
        }
        FiscalXmlDocument d;
        carrega(d, x);
        const CabecalhoDocumento c = LeCabecalho(d);
        EXPECT_EQ(c.ChaveAcessoNFe, x.chave());
        EXPECT_EQ(c.Especie, u"57"_s);
        EXPECT_EQ(c.NumeroNota, u"900"_s);
        EXPECT_EQ(c.ValorTotal, u"160.00"_s);
        EXPECT_EQ(c.valorServico, u"160.00"_s);
        EXPECT_EQ(c.ValorIPI, u"0"_s);
        EXPECT_EQ(c.TotalProdutos, u"0"_s);
        EXPECT_EQ(c.UFIni, u"PR"_s);
        EXPECT_EQ(c.UFFim, u"SP"_s);
        EXPECT_EQ(c.cMunicipioOrigem, u"4106902"_s);
        EXPECT_EQ(LeVinculo(d).CNPJEmitente, test::cnpjDe(u"112223330001"_s));
        const TransporteDocumento t = LeTransporte(d);
        EXPECT_EQ(t.PesoBruto, u"0"_s);
        EXPECT_TRUE(t.PlacaTransporte.isEmpty());

        const PrestacaoCTe p = LePrestacaoCTe(d);
        ASSERT_EQ(p.componentes.size(), 3u);
        EXPECT_EQ(p.componentes[1].xNome, u"PEDAGIO"_s);
        EXPECT_EQ(p.componentes[2].vComp, 10.0);
        EXPECT_EQ(p.vTPrest, 160.0);
        EXPECT_EQ(p.CFOP, u"5353"_s);
        EXPECT_EQ(p.icms.CST, k.cst);
        EXPECT_EQ(p.icms.Aliquota, k.aliquota);

        // The fat and the dup that follow it.
        const std::vector<FaturaCTe> f = LeFaturasCTe(d);
        ASSERT_EQ(f.size(), 3u);
        EXPECT_EQ(f[0].elemento, u"fat"_s);
        EXPECT_EQ(f[0].vOrig, 160.0);
        EXPECT_EQ(f[1].elemento, u"dup"_s);
        EXPECT_FALSE(f[1].vOrig.has_value());
        EXPECT_EQ(f[2].vDup, 80.0);

        const std::vector<DocumentoRelacionado> r = LeDocumentosRelacionados(d);
        if (k.notaFiscal) {
            ASSERT_EQ(r.size(), 2u);
            EXPECT_TRUE(r[0].chaveacesso.isEmpty());
            EXPECT_EQ(r[0].DataEmissao, u"01/03/2026"_s);
            EXPECT_EQ(r[0].Nota, u"10"_s);
            EXPECT_EQ(r[0].especie, u"NF"_s);
            EXPECT_EQ(r[0].Valor, 5000.0);
            EXPECT_EQ(r[1].especie, u"NFP"_s);
            EXPECT_EQ(r[1].serie, u"2"_s);
        } else {
            ASSERT_EQ(r.size(), 1u);
            EXPECT_EQ(r[0].chaveacesso, chaveNFe);
            EXPECT_EQ(r[0].especie, u"NFe"_s);
            EXPECT_EQ(r[0].Mod, u"NFe"_s);
            EXPECT_TRUE(r[0].Nota.isEmpty());
        }
    }
}

TEST(LeitorDocumento, CTeSemComponenteSemEmissaoEDeLayout104)
{
    DocumentoFiscalXml x = DocumentoFiscalXml::CTe(u"1.04"_s);
    x.sem(u"ide/dhEmi"_s).com(u"@Id"_s, u"CTe123"_s);
    x.novo(u"rem/infNF"_s).com(u"nDoc"_s, u"5"_s).com(u"mod"_s, u"1"_s);
    FiscalXmlDocument d;
    carrega(d, x);
    const CabecalhoDocumento c = LeCabecalho(d);
    EXPECT_EQ(c.DataEmissao, u"//"_s);
    EXPECT_EQ(c.ChaveAcessoNFe, u"CTe123"_s); // not 47 long: whole
    EXPECT_TRUE(LePrestacaoCTe(d).componentes.empty());
    EXPECT_EQ(LePrestacaoCTe(d).vTPrest, 160.0);
    EXPECT_TRUE(LeFaturasCTe(d).empty());
    EXPECT_TRUE(LeDocumentosRelacionados(d).empty());
    const std::vector<DocumentoRelacionado> r = LeDocumentosRelacionados(d, LocalDocumentos::Remetente);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Nota, u"5"_s);
    EXPECT_EQ(r[0].especie, u"NF"_s);
    EXPECT_EQ(r[0].DataEmissao, u"//"_s);
}

TEST(LeitorDocumento, NumerosDoXmlComPontoEDatas)
{
    struct Caso {
        QString texto;
        std::optional<double> numero;
    } casos[] = {
        {u"1500"_s, 1500.0}, {u"1500.25"_s, 1500.25}, {u"-3.5"_s, -3.5}, {QString(), std::nullopt},
        {u"1.500,25"_s, std::nullopt}, {u"1500,25"_s, std::nullopt}, {u"1e3"_s, std::nullopt},
        {u"inf"_s, std::nullopt}, {u"nan"_s, std::nullopt}, {u"12."_s, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(NumeroXml(c.texto), c.numero);
    }
    EXPECT_EQ(DataXml(u"2026-12-28"_s), u"28/12/2026"_s);
    EXPECT_EQ(DataXml(QString()), u"//"_s);
}

} // namespace korva::leitor_documento_teste
