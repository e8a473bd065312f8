/*
 * Fills the fake document manager and the fake XML storage with the documents, rejections, PDFs
 * and registry answers that the demo asks for. Documents are filed under access keys, and the key
 * functions recompute those keys from the same inputs, so a test can name a document without
 * reading it back. Keys of the transmitted documents take their month from the dia passed in, so
 * the preparing call and the key call must agree on it; the import and inbound keys use fixed
 * dates. preparaGerenciadorDemo loads the import documents too, while the storage is prepared by
 * its own call.
 */
#include "support/GerenciadorDemo.h"

#include "support/DocumentoFiscalXml.h"
#include "support/NFe.h"

#include <QDate>

#include <tuple>

using namespace Qt::StringLiterals;

namespace korva::test {

// The second value is the CNPJ that also stands as issuer in chaveDemo and as recipient in the
// import documents, so a change of account has to reach those literals too.
FakeDocumentManager::Credentials credenciaisGerenciadorDemo()
{
    return {u"demo"_s, u"33222111000100"_s, u"demo"_s, u"demo"_s};
}

// Only the year and month of dia enter the key, so two days of one month give the same one. For n
// = 8502 the number field is 000008502 and the code 10008502. tp must be a digit character: it is
// turned into its value, and anything else would give -1 and make the key one character too long.
QString chaveDemo(int n, const QDate& dia, QChar tp)
{
    // As the demo loader's korva.demo_chave: MS, the demo's day, code 10000000 + n.
    return chaveAcesso(50, dia, u"33222111000100"_s, 55, 1, n, tp.digitValue(), 10000000 + n);
}

// Takes no day, so the keys stay the same whatever dia the storage is prepared with. For n = 1 the
// number is 4101 and the code 40004101.
QString chaveEntradaSefazDemo(int n)
{
    // Issued in December 2026 by supplier 9301 (MS) of company 3, numbers 4101 to 4103.
    return chaveAcesso(50, QDate(2026, 12, 1), cnpjDe(u"445566770001"_s), 55, 1, 4100 + n, 1, 40004100 + n);
}

// Documents 1 and 2 are added straight to the storage and 3 goes in as pending, so the three keys
// cover authorised, cancelled and not yet handed over.
void preparaArmazenamentoDemo(FakeXmlStorage& armazenamento, FakeDocumentManager& manager, const QDate& dia)
{
    // Indexed by n - 1, so the order follows the key numbers: 4102 is the cancelled one.
    const char* const situacoes[] = {"AUTORIZADA", "CANCELADA", "AUTORIZADA"};
    for (int n = 1; n <= 3; ++n) {
        FakeXmlStorage::Documento d;
        d.grupo = u"demo"_s;
        d.cnpj = u"33222111000100"_s;
        d.chave = chaveEntradaSefazDemo(n);
        d.situacao = QLatin1String(situacoes[n - 1]);
        // Within the 15 days before an entry of today.
        d.emissao = dia.addDays(-2);
        // Has to match the number inside the key, which chaveEntradaSefazDemo also builds as 4100
        // + n: 4103 for the pending document.
        d.nnf = 4100 + n;
        d.nomedestinatario = u"Frigorífico Demonstração Norte Ltda"_s;
        if (n == 3)
            armazenamento.adicionaPendente(d);
        else
            armazenamento.adiciona(d);
    }
    // The callback keeps a reference to the storage, not a copy, so the storage must live as long
    // as the manager can still call it.
    manager.setOnDfe([&armazenamento](const QString& cnpj) { armazenamento.sincroniza(cnpj); });
}

// dia must be the day the demo was loaded with: the keys composed below take their year and month
// from it, and a day of another month would file the documents under keys nobody asks for.
void preparaGerenciadorDemo(FakeDocumentManager& manager, const QDate& dia)
{
    // "Preview" of any NF-e it authorised shows a DANFE.
    manager.setDrawDanfe(true);
    // These documents carry fixed dates, so the call takes no dia.
    preparaImportacaoXmlDemo(manager);
    // The expiry is text, day first, up to the last second of its day: a dia of 01/12/2026 gives
    // 19/06/2027 23:59:59.
    manager.setCertificateExpiry(dia.addDays(200).toString(u"dd/MM/yyyy"_s) + u" 23:59:59"_s);
    // 8502 is a duplicity, authorised by "Resolve"; 8503 is rejected and
    // authorised when sent again.
    manager.scriptOutcome(chaveDemo(8502, dia), FakeDocumentManager::Outcome::rejeitada(u"539"_s, u"Rejeição: Duplicidade de NF-e"_s));
    // Second script for the key of 8502, with a default outcome. The two calls must keep this
    // order, so that the rejection comes first and the authorisation after it.
    manager.scriptOutcome(chaveDemo(8502, dia), {});
    manager.scriptOutcome(chaveDemo(8503, dia), FakeDocumentManager::Outcome::rejeitada(u"225"_s, u"Rejeição: Falha no Schema XML da NF-e"_s));
    for (int n : {8511, 8512}) {
        // Emission digit 4 makes these keys differ from the ones chaveDemo gives by default, so a
        // lookup has to pass the same digit.
        const QString k = chaveDemo(n, dia, u'4');
        manager.storeDocument(k, {{u"chave"_s, k}, {u"situacao"_s, u"Autorizada"_s}, {u"cstat"_s, u"100"_s},
                                  {u"motivo"_s, u"Autorizado o uso da NF-e"_s}, {u"numero"_s, QString::number(n)},
                                  {u"serie"_s, u"1"_s}, {u"nprotenvio"_s, u"150260000000%1"_s.arg(n)},
                                  {u"dtautorizacao"_s, dia.toString(u"dd/MM/yyyy"_s) + u" 09:00:00"_s},
                                  {u"xmldestinatario"_s, FakeDocumentManager::procXml(k)}});
    }
    // nfe/cancela: load list 1200's authorised NF-e (db/demo/edoc/cancelamento.sql) and company 18's of
    // load list 1880 with its transshipment child (db/demo/shipping/monitoramento_rotas.sql), cancelled when asked.
    for (int n : {1201, 1202, 8881, 8882, 8883}) {
        // The protocol is 11 fixed digits plus the four of n, so 1201 gives 150260000001201. These
        // entries hold no recipient XML, unlike those of 8511 and 8512.
        const QString k = chaveDemo(n, dia);
        manager.storeDocument(k, {{u"chave"_s, k}, {u"situacao"_s, u"Autorizada"_s}, {u"cstat"_s, u"100"_s},
                                  {u"motivo"_s, u"Autorizado o uso da NF-e"_s}, {u"numero"_s, QString::number(n)},
                                  {u"serie"_s, u"1"_s}, {u"nprotenvio"_s, u"15026000000%1"_s.arg(n)}});
    }
    // The point of sale's authorised coupon 3105 (db/demo/edoc/pdv_sat.sql).
    const QString cupom = chaveAcesso(50, dia, u"33222111000100"_s, 65, 1, 3105, 1, 30000005);
    // The key is composed directly because chaveDemo is tied to model 55 and to code 10000000 + n,
    // while the coupon has model 65 and a code unrelated to its number.
    manager.storeDocument(cupom, {{u"chave"_s, cupom}, {u"situacao"_s, u"Autorizada"_s}, {u"cstat"_s, u"100"_s},
                                  {u"xmotivo"_s, u"Autorizado o uso da NF-e"_s}, {u"numero"_s, u"3105"_s},
                                  {u"serie"_s, u"1"_s}, {u"nprotenvio"_s, u"150260000003105"_s},
                                  {u"xmldestinatario"_s, FakeDocumentManager::procXml(cupom)}});
    // cte/cancela: the lone authorised CT-e 9104 (db/demo/edoc/cte_acoes.sql), cancelled when asked.
    {
        // Model 57 and a code of 20000000 plus the number set CT-e keys apart from the NF-e ones,
        // so chaveDemo cannot supply them.
        const QString k =
            chaveAcesso(50, dia, u"33222111000100"_s, 57, 1, 9104, 1, 20009104);
        manager.storeDocument(k, {{u"chave"_s, k}, {u"situacao"_s, u"Autorizada"_s}, {u"cstat"_s, u"100"_s},
                                  {u"nprotenvio"_s, u"150260000009104"_s}});
    }
    // The DANFE of load list 1400's authorised NF-e.
    for (int n : {1401, 1402})
        manager.servePrintPdf(chaveDemo(n, dia), FakeDocumentManager::pdf(u"DANFE da NF-e %1"_s.arg(n)));
    // cte/imprime: the DACTE of trip 911's authorised CT-e 9105 (db/demo/edoc/cte_carta_frete.sql).
    {
        // One key serves both calls below: the stored status and the printed PDF have to be found
        // under the same document.
        const QString k = chaveAcesso(50, dia, u"33222111000100"_s, 57, 1, 9105, 1, 20009105);
        manager.storeDocument(k, {{u"chave"_s, k}, {u"situacao"_s, u"Autorizada"_s}, {u"cstat"_s, u"100"_s},
                                  {u"nprotenvio"_s, u"150260000009105"_s}});
        manager.servePrintPdf(k, FakeDocumentManager::pdf(u"DACTE do CT-e 9105"_s));
    }
    // The registry of company 3's new-order customers (db/demo/sales/registro_pedido.sql):
    // 86105 not enabled, 86106 not answered.
    {
        // The entry's CNPJ is also what the answer is filed under. cnpjDe completes 334445586105
        // to 33444558610533, and a query has to use that full form.
        FakeDocumentManager::Cadastro bloqueado;
        bloqueado.cnpj = cnpjDe(u"334445586105"_s);
        bloqueado.cSit = u"0"_s;
        bloqueado.xNome = u"FRIGOBAR SEM INSCRICAO LTDA"_s;
        manager.answerRegistry(bloqueado.cnpj,
                               {200, FakeDocumentManager::consCad(u"111"_s, u"Consulta cadastro com uma ocorrência"_s, {bloqueado}), 0});
        // Here the failure is the HTTP status itself, 503 with plain text, whereas the customer
        // above gets status 200 and a registry reply with one entry.
        manager.answerRegistry(cnpjDe(u"334445586106"_s), {503, "Serviço indisponível", 0});
    }
}

namespace {

// NF-e 7461 to 7463 of the XML import: the issuer's CNPJ of each.
QString emitenteImportacaoXml(int n)
{
    // Only 2 gets the other issuer; 1 and 3 share one, which the two older layouts also use by
    // passing 1.
    return cnpjDe(n == 2 ? u"445566770047"_s : u"445566770045"_s);
}

// Builds document n from fixed data on each call; the key functions rely on that giving the same
// chave() again. The number is 7460 + n. Goods, taxes and freight are common to the three, and
// only 1 carries duplicates: 300.00 + 300.00 + 380.00, which add up to the 980.00 of vNF.
DocumentoFiscalXml nfeImportacaoXmlDemo(int n)
{
    DocumentoFiscalXml d = DocumentoFiscalXml::NFe();
    d.com(u"ide/natOp"_s, u"VENDA DE MERCADORIA"_s).com(u"ide/serie"_s, u"1"_s)
        .com(u"ide/nNF"_s, QString::number(7460 + n)).com(u"ide/dhEmi"_s, u"2026-03-10T08:30:00-03:00"_s);
    d.com(u"emit/CNPJ"_s, emitenteImportacaoXml(n))
        .com(u"emit/xNome"_s, n == 2 ? u"QUEIJARIA SEM CADASTRO LTDA"_s : u"LATICINIOS VALE VERDE LTDA"_s);
    d.com(u"dest/CNPJ"_s, u"33222111000100"_s).com(u"dest/xNome"_s, u"FRIGORIFICO DEMONSTRACAO NORTE LTDA"_s);
    // Each valor is qtde times unitario: 40 x 18.50 = 740.00 and 20 x 12.00 = 240.00. Changing a
    // row also means changing the totals, the duplicates and the weights below, which are
    // literals.
    const struct {
        const char* codigo;
        const char* descricao;
        const char* qtde;
        const char* unitario;
        const char* valor;
    } itens[] = {{"QJ-01", "QUEIJO MUSSARELA PECA", "40.0000", "18.5000", "740.00"},
                 {"MT-02", "MANTEIGA 500G", "20.0000", "12.0000", "240.00"}};
    for (const auto& i : itens) {
        DocumentoFiscalXml::Grupo item = d.item();
        item.com(u"prod/cProd"_s, QLatin1String(i.codigo)).com(u"prod/xProd"_s, QLatin1String(i.descricao))
            .com(u"prod/CFOP"_s, u"6102"_s).com(u"prod/uCom"_s, u"KG"_s).com(u"prod/qCom"_s, QLatin1String(i.qtde))
            .com(u"prod/vUnCom"_s, QLatin1String(i.unitario)).com(u"prod/vProd"_s, QLatin1String(i.valor));
        // ICMS at 12% on the whole value: the invoice's close wants the credited value.
        const QString valor = QLatin1String(i.valor);
        // The base repeats the item's vProd and the tax is worked out to two decimals: 740.00
        // gives 88.80 and 240.00 gives 28.80.
        item.com(u"imposto/ICMS/ICMS00/orig"_s, u"0"_s).com(u"imposto/ICMS/ICMS00/CST"_s, u"00"_s)
            .com(u"imposto/ICMS/ICMS00/vBC"_s, valor).com(u"imposto/ICMS/ICMS00/pICMS"_s, u"12.00"_s)
            .com(u"imposto/ICMS/ICMS00/vICMS"_s, QString::number(valor.toDouble() * 12 / 100, 'f', 2));
    }
    // The sum of the two items, 740.00 + 240.00; nothing is added to it, so vNF equals vProd.
    d.com(u"total/ICMSTot/vProd"_s, u"980.00"_s).com(u"total/ICMSTot/vNF"_s, u"980.00"_s);
    d.com(u"transp/modFrete"_s, u"0"_s).com(u"transp/transporta/UF"_s, u"SP"_s)
        .com(u"transp/veicTransp/placa"_s, u"QAB1C23"_s);
    // The net weight equals the quantities sold in KG, 40 + 20.
    d.novo(u"transp/vol"_s).com(u"esp"_s, u"CAIXA"_s).com(u"pesoL"_s, u"60.000"_s).com(u"pesoB"_s, u"64.500"_s);
    // 7461 is paid in three duplicates.
    if (n == 1)
        for (const auto& [numero, vencimento, valor] :
             {std::tuple{"001", "2026-04-10", "300.00"}, {"002", "2026-05-10", "300.00"}, {"003", "2026-06-10", "380.00"}})
            d.novo(u"cobr/dup"_s).com(u"nDup"_s, QLatin1String(numero)).com(u"dVenc"_s, QLatin1String(vencimento))
                .com(u"vDup"_s, QLatin1String(valor));
    return d;
}

// The older layout's NF-e: one item, the supplier's order in its xPed, one duplicate.
DocumentoFiscalXml nfe310ImportacaoXmlDemo()
{
    DocumentoFiscalXml d = DocumentoFiscalXml::NFe(u"3.10"_s);
    d.com(u"ide/natOp"_s, u"VENDA DE MERCADORIA"_s).com(u"ide/serie"_s, u"1"_s).com(u"ide/nNF"_s, u"97201"_s)
        .com(u"ide/dhEmi"_s, u"2026-03-12T08:30:00-03:00"_s);
    d.com(u"emit/CNPJ"_s, emitenteImportacaoXml(1)).com(u"emit/xNome"_s, u"LATICINIOS VALE VERDE LTDA"_s);
    d.com(u"dest/CNPJ"_s, u"33222111000100"_s).com(u"dest/xNome"_s, u"FRIGORIFICO DEMONSTRACAO NORTE LTDA"_s);
    DocumentoFiscalXml::Grupo item = d.item();
    // 20 x 18.50 = 370.00, the amount that the tax bases, the totals and the single duplicate
    // repeat, so they change together.
    item.com(u"prod/cProd"_s, u"QJ-01"_s).com(u"prod/xProd"_s, u"QUEIJO MUSSARELA PECA"_s).com(u"prod/CFOP"_s, u"6102"_s)
        .com(u"prod/uCom"_s, u"KG"_s).com(u"prod/qCom"_s, u"20.0000"_s).com(u"prod/vUnCom"_s, u"18.5000"_s)
        .com(u"prod/vProd"_s, u"370.00"_s).com(u"prod/xPed"_s, u"2026/96501"_s);
    item.com(u"imposto/ICMS/ICMS00/orig"_s, u"0"_s).com(u"imposto/ICMS/ICMS00/CST"_s, u"00"_s)
        .com(u"imposto/ICMS/ICMS00/vBC"_s, u"370.00"_s).com(u"imposto/ICMS/ICMS00/pICMS"_s, u"12.00"_s)
        .com(u"imposto/ICMS/ICMS00/vICMS"_s, u"44.40"_s);
    // 1.65% of 370.00 is 6.105, rounded up to 6.11; the COFINS below is 7.60%, exactly 28.12.
    item.com(u"imposto/PIS/PISAliq/CST"_s, u"01"_s).com(u"imposto/PIS/PISAliq/vBC"_s, u"370.00"_s)
        .com(u"imposto/PIS/PISAliq/pPIS"_s, u"1.65"_s).com(u"imposto/PIS/PISAliq/vPIS"_s, u"6.11"_s);
    item.com(u"imposto/COFINS/COFINSAliq/CST"_s, u"01"_s).com(u"imposto/COFINS/COFINSAliq/vBC"_s, u"370.00"_s)
        .com(u"imposto/COFINS/COFINSAliq/pCOFINS"_s, u"7.60"_s).com(u"imposto/COFINS/COFINSAliq/vCOFINS"_s, u"28.12"_s);
    d.com(u"total/ICMSTot/vProd"_s, u"370.00"_s).com(u"total/ICMSTot/vNF"_s, u"370.00"_s);
    d.novo(u"cobr/dup"_s).com(u"nDup"_s, u"001"_s).com(u"dVenc"_s, u"2026-04-12"_s).com(u"vDup"_s, u"370.00"_s);
    return d;
}

// The oldest layout's NF-e: dated in dEmi, one item of the supplier's cheese.
DocumentoFiscalXml nfe200ImportacaoXmlDemo()
{
    // This layout gives the emission as a plain date, with no time or zone, where the other two
    // builders fill dhEmi.
    DocumentoFiscalXml d = DocumentoFiscalXml::NFe(u"2.00"_s);
    d.com(u"ide/natOp"_s, u"VENDA DE MERCADORIA"_s).com(u"ide/serie"_s, u"1"_s).com(u"ide/nNF"_s, u"98201"_s)
        .com(u"ide/dEmi"_s, u"2026-03-13"_s);
    d.com(u"emit/CNPJ"_s, emitenteImportacaoXml(1)).com(u"emit/xNome"_s, u"LATICINIOS VALE VERDE LTDA"_s);
    d.com(u"dest/CNPJ"_s, u"33222111000100"_s).com(u"dest/xNome"_s, u"FRIGORIFICO DEMONSTRACAO NORTE LTDA"_s);
    DocumentoFiscalXml::Grupo item = d.item();
    item.com(u"prod/cProd"_s, u"QJ-01"_s).com(u"prod/xProd"_s, u"QUEIJO MUSSARELA PECA"_s).com(u"prod/CFOP"_s, u"6102"_s)
        .com(u"prod/uCom"_s, u"KG"_s).com(u"prod/qCom"_s, u"12.0000"_s).com(u"prod/vUnCom"_s, u"18.5000"_s)
        .com(u"prod/vProd"_s, u"222.00"_s);
    item.com(u"imposto/ICMS/ICMS00/orig"_s, u"0"_s).com(u"imposto/ICMS/ICMS00/CST"_s, u"00"_s)
        .com(u"imposto/ICMS/ICMS00/vBC"_s, u"222.00"_s).com(u"imposto/ICMS/ICMS00/pICMS"_s, u"12.00"_s)
        .com(u"imposto/ICMS/ICMS00/vICMS"_s, u"26.64"_s);
    // 1.65% of 222.00 is 3.663 and 7.60% is 16.872, hence 3.66 here and 16.87 for the COFINS
    // below.
    item.com(u"imposto/PIS/PISAliq/CST"_s, u"01"_s).com(u"imposto/PIS/PISAliq/vBC"_s, u"222.00"_s)
        .com(u"imposto/PIS/PISAliq/pPIS"_s, u"1.65"_s).com(u"imposto/PIS/PISAliq/vPIS"_s, u"3.66"_s);
    item.com(u"imposto/COFINS/COFINSAliq/CST"_s, u"01"_s).com(u"imposto/COFINS/COFINSAliq/vBC"_s, u"222.00"_s)
        .com(u"imposto/COFINS/COFINSAliq/pCOFINS"_s, u"7.60"_s).com(u"imposto/COFINS/COFINSAliq/vCOFINS"_s, u"16.87"_s);
    d.com(u"total/ICMSTot/vProd"_s, u"222.00"_s).com(u"total/ICMSTot/vNF"_s, u"222.00"_s);
    d.novo(u"transp/vol"_s).com(u"esp"_s, u"CAIXA"_s).com(u"pesoL"_s, u"12.000"_s).com(u"pesoB"_s, u"13.000"_s);
    d.novo(u"cobr/dup"_s).com(u"nDup"_s, u"001"_s).com(u"dVenc"_s, u"2026-04-13"_s).com(u"vDup"_s, u"222.00"_s);
    return d;
}

} // namespace

// Rebuilds the document just to read its key, so the key follows a change in the builder and can
// be asked for before anything is stored.
QString chaveNFe200ImportacaoXmlDemo()
{
    return nfe200ImportacaoXmlDemo().chave();
}

QString chaveNFe310ImportacaoXmlDemo()
{
    return nfe310ImportacaoXmlDemo().chave();
}

// n runs from 1 to 3; another n still yields a key, but no document is stored under it.
QString chaveImportacaoXmlDemo(int n)
{
    return nfeImportacaoXmlDemo(n).chave();
}

// Stores each XML under the key its own document reports, the same one the three key functions
// return, and needs nothing prepared before it.
void preparaImportacaoXmlDemo(FakeDocumentManager& manager)
{
    for (int n = 1; n <= 3; ++n) {
        const DocumentoFiscalXml d = nfeImportacaoXmlDemo(n);
        manager.storeXml(d.chave(), d.xml());
    }
    const DocumentoFiscalXml v310 = nfe310ImportacaoXmlDemo();
    manager.storeXml(v310.chave(), v310.xml());
    const DocumentoFiscalXml v200 = nfe200ImportacaoXmlDemo();
    manager.storeXml(v200.chave(), v200.xml());
    // The DANFE of 7461, for the mapping screen's "&DANFE".
    const QString chave = chaveImportacaoXmlDemo(1);
    manager.servePrintPdf(chave, FakeDocumentManager::pdf(u"DANFE - NF-e 7461 - Chave "_s + chave));
}

// Holds the same four values as credenciaisGerenciadorDemo in a literal of its own, so a change to
// one does not reach the other.
FakeDocumentManager::Credentials credenciaisSATDemo()
{
    return {u"demo"_s, u"33222111000100"_s, u"demo"_s, u"demo"_s};
}

} // namespace korva::test
