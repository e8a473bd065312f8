// The reading of a 990-item NF-e by the module's reader (FiscalXmlDocument
// and LeItensNFe) against its floor: a bare pugixml parse of the same bytes
// and a walk to the same fields, their texts made QStrings and their values
// numbers as the reader makes them.
// Prints both medians in milliseconds and their ratio against its goal
// (<= 4x); non-zero when missed.
#include "BestOf.h"

#include "inbound/xml_import/FiscalXmlDocument.h"
#include "inbound/xml_import/LeitorDocumentoFiscal.h"
#include "support/DocumentoFiscalXml.h"

#include <pugixml.hpp>

#include <QString>

using namespace korva;

namespace {

// Sets how many items documento() writes and how many the module's reader must return.
const int kItens = 990;

// Builds the document in memory, with amounts that agree: 1 unit at 10.00 gives 10.00, on which
// ICMS at 12% is 1.20, PIS at 1.65% is 0.165, written 0.17, and COFINS at 7.60% is 0.76.
QByteArray documento()
{
    test::DocumentoFiscalXml d = test::DocumentoFiscalXml::NFe();
    d.com(QStringLiteral("ide/nNF"), QStringLiteral("990")).com(QStringLiteral("emit/CNPJ"), QStringLiteral("11222333000181"));
    for (int n = 1; n <= kItens; ++n) {
        test::DocumentoFiscalXml::Grupo i = d.item();
        i.com(QStringLiteral("prod/cProd"), QStringLiteral("P-%1").arg(n))
            .com(QStringLiteral("prod/xProd"), QStringLiteral("Produto %1").arg(n))
            .com(QStringLiteral("prod/CFOP"), QStringLiteral("5102"))
            .com(QStringLiteral("prod/uCom"), QStringLiteral("KG"))
            .com(QStringLiteral("prod/qCom"), QStringLiteral("1.0000"))
            .com(QStringLiteral("prod/vUnCom"), QStringLiteral("10.00"))
            .com(QStringLiteral("prod/vProd"), QStringLiteral("10.00"));
        i.com(QStringLiteral("imposto/ICMS/ICMS00/orig"), QStringLiteral("0"))
            .com(QStringLiteral("imposto/ICMS/ICMS00/CST"), QStringLiteral("00"))
            .com(QStringLiteral("imposto/ICMS/ICMS00/vBC"), QStringLiteral("10.00"))
            .com(QStringLiteral("imposto/ICMS/ICMS00/pICMS"), QStringLiteral("12.00"))
            .com(QStringLiteral("imposto/ICMS/ICMS00/vICMS"), QStringLiteral("1.20"));
        i.com(QStringLiteral("imposto/PIS/PISAliq/CST"), QStringLiteral("01"))
            .com(QStringLiteral("imposto/PIS/PISAliq/vBC"), QStringLiteral("10.00"))
            .com(QStringLiteral("imposto/PIS/PISAliq/pPIS"), QStringLiteral("1.65"))
            .com(QStringLiteral("imposto/PIS/PISAliq/vPIS"), QStringLiteral("0.17"));
        i.com(QStringLiteral("imposto/COFINS/COFINSAliq/CST"), QStringLiteral("01"))
            .com(QStringLiteral("imposto/COFINS/COFINSAliq/vBC"), QStringLiteral("10.00"))
            .com(QStringLiteral("imposto/COFINS/COFINSAliq/pCOFINS"), QStringLiteral("7.60"))
            .com(QStringLiteral("imposto/COFINS/COFINSAliq/vCOFINS"), QStringLiteral("0.76"));
    }
    return d.xml();
}

const QByteArray& xml()
{
    // Built on the first call and kept, so both benchmarks read the same bytes and later calls
    // cost nothing.
    static const QByteArray x = documento();
    return x;
}

// A child that is absent gives a null node in pugixml, whose text is an empty string. The result
// is then an empty QString, and numero() turns that into 0, so optional fields need no test.
QString texto(pugi::xml_node n, const char* nome) { return QString::fromUtf8(n.child(nome).text().get()); }
double numero(pugi::xml_node n, const char* nome) { return texto(n, nome).toDouble(); }

// The floor: every field the reader takes of an item, by name from its parent.
void BM_PugixmlEPercurso(benchmark::State& state)
{
    for (auto _ : state) {
        // A new document for each pass, so that parsing and freeing the tree are part of the
        // floor.
        pugi::xml_document doc;
        // load_buffer() parses a private copy. The in-place variant would write into the bytes
        // that the other passes share.
        doc.load_buffer(xml().constData(), size_t(xml().size()));
        double soma = 0;
        qsizetype letras = 0;
        // A missing level yields a null node, not an error, and the loop over the items then
        // simply has no passes.
        pugi::xml_node inf = doc.child("nfeProc").child("NFe").child("infNFe");
        for (pugi::xml_node det = inf.child("det"); det; det = det.next_sibling("det")) {
            pugi::xml_node prod = det.child("prod");
            letras += texto(prod, "cProd").size() + texto(prod, "xProd").size() + texto(prod, "uCom").size()
                      + texto(prod, "CFOP").size() + texto(prod, "xPed").size();
            soma += det.attribute("nItem").as_int() + numero(prod, "qCom") + numero(prod, "vUnCom")
                    + numero(prod, "vProd") + numero(prod, "vFrete") + numero(prod, "vDesc") + numero(prod, "vOutro");
            pugi::xml_node imposto = det.child("imposto");
            for (const char* grupo : {"ICMS", "IPI", "PIS", "COFINS"}) {
                // The first child is the variant, such as ICMS00 or PISAliq, so its fields are
                // read without knowing its name. For ICMS, the five texts documento() sets add 1 +
                // 2 + 5 + 5 + 4 = 17 characters. A group the item lacks adds nothing.
                pugi::xml_node g = imposto.child(grupo).first_child();
                for (pugi::xml_node c = g.first_child(); c; c = c.next_sibling())
                    letras += QString::fromUtf8(c.text().get()).size();
            }
        }
        // Without these two uses of the sums the compiler could drop the conversions that the
        // floor has to include.
        benchmark::DoNotOptimize(soma);
        benchmark::DoNotOptimize(letras);
    }
}

void BM_LeitorDoModulo(benchmark::State& state)
{
    for (auto _ : state) {
        xml_import::FiscalXmlDocument doc;
        // On failure the benchmark is marked with the reader's own message and left at once, since
        // there is nothing to read items from.
        if (!doc.carrega(xml())) {
            state.SkipWithError(doc.erro().toStdString().c_str());
            return;
        }
        const std::vector<xml_import::ItemNFe> itens = xml_import::LeItensNFe(doc);
        // Reading fewer items would look like a faster reader, so a short list counts as an error
        // and not as a time.
        if (int(itens.size()) != kItens) {
            state.SkipWithError("the reader did not read every item");
            return;
        }
        benchmark::DoNotOptimize(itens.data());
    }
}

// Each benchmark is registered under its function's name, and main() looks the medians up by those
// names: renaming a function means changing the string there too.
BENCHMARK(BM_PugixmlEPercurso)->Unit(benchmark::kMillisecond)->Repetitions(9)->Apply(bench::conforme);
BENCHMARK(BM_LeitorDoModulo)->Unit(benchmark::kMillisecond)->Repetitions(9)->Apply(bench::conforme);

} // namespace

int main(int argc, char** argv)
{
    bench::BestOf collector;
    if (!bench::correIntercalado(argc, argv, collector))
        return 1;
    const double piso = collector.median("BM_PugixmlEPercurso"), leitor = collector.median("BM_LeitorDoModulo");
    // Catches a median that is zero or was not measured before it is used as a divisor.
    if (piso <= 0 || leitor <= 0)
        return 1;
    // With a floor of 5 ms, a reader at 15 ms gives 3.0x and passes, while one at 25 ms gives 5.0x
    // and misses.
    const double ratio = leitor / piso;
    const bool met = ratio <= 4.0;
    std::printf("\nReading a %d-item NF-e, medians in ms: reader %.2f ms / pugixml parse and walk %.2f ms = %.2fx "
                "(goal <= 4.0x) %s\n",
                kItens, leitor, piso, ratio, met ? "ok" : "MISSED");
    return bench::situacao(met ? 0 : 1);
}
