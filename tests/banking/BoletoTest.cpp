/*
 * Follows a filled title through what can be made of it: pages, PDF, print job, preview window and
 * picture. preencheTitulo fills a TgbTitulo, a case changes it, and then either BoletoPreenchido
 * returns the form the bank prints on or PrepararBoleto fills a plain TBoleto; generate() turns
 * both into pages. The tests read those pages by element name or as one text against stored files,
 * while the PDF is read back with the poppler tools and zbarimg. The fixture supplies the logo
 * folder and a fixed date, which the name of the PDF contains.
 */
#include "Titulos.h"

#include "banking/engine/TBoleto.h"
#include "banking/engine/TgbCobCodBar.h"
#include "print/ReportPainter.h"
#include "print/ReportPrinter.h"
#include "framework/U_Preview.h"
#include "print/ReportViewer.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace korva;
using print::ReportElement;

namespace {

// Logos from the repository's stand-ins, through the installation settings.
class BoletoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        QFile ini(pasta.filePath(u"korva.ini"_qs));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[boleto]\npasta_logos=" + test::sourceDir() + "/data/logos\n").toUtf8());
        // Closed before the variable is set, so that whoever reads the file finds the text written
        // out and not still in the buffer.
        ini.close();
        // Kept before it is overwritten; TearDown puts it back, so the next test starts with the
        // environment it would have had.
        configAnterior = qgetenv("KORVA_CONFIG");
        qputenv("KORVA_CONFIG", ini.fileName().toLocal8Bit());
    }
    void TearDown() override
    {
        // qgetenv returns a null array for a variable that was not set, which differs from one set
        // to an empty value: the first is unset again, the second restored as empty.
        if (configAnterior.isNull())
            qunsetenv("KORVA_CONFIG");
        else
            qputenv("KORVA_CONFIG", configAnterior);
    }

    QTemporaryDir pasta;
    QByteArray configAnterior;
    // A member, so the date is fixed from the construction of the fixture, before SetUp and the
    // body. It supplies the 01062024120000 in the PDF names expected below.
    test::RelogioFixo relogio{QDate(2024, 6, 1)};
};

// A full title of a bank, as the generation fills one.
void preencheTitulo(TgbTitulo& t, const QString& banco)
{
    test::preencheBase(t, banco);
    t.NumeroDocumento = u"000123-1"_qs;
    t.DataDocumento = QDateTime(QDate(2024, 2, 20), QTime(0, 0));
    t.LocalPagamento = u"Pagável em qualquer banco até o vencimento"_qs;
    // The accent here and its absence in RazaoSocial tell in the expected texts which of the two
    // was printed: the beneficiary line shows this name in capitals, the lines for correspondent
    // 320 show the other.
    t.Cedente.Nome = u"Frigorífico Korva Ltda"_qs;
    t.Cedente.RazaoSocial = u"FRIGORIFICO KORVA LTDA"_qs;
    // Digits without a mask: the beneficiary line formats them as 11.222.333/0001-81, and the
    // lines for correspondent 320 print them as they stand.
    t.Cedente.NumeroCPFCGC = u"11222333000181"_qs;
    t.Cedente.Endereco.Rua = u"Rua das Palmeiras"_qs;
    t.Cedente.Endereco.Numero = u"100"_qs;
    t.Cedente.Endereco.CEP = u"14000000"_qs;
    t.Cedente.Endereco.Bairro = u"Centro"_qs;
    t.Cedente.Endereco.Cidade = u"Ribeirão Preto"_qs;
    t.Cedente.Endereco.Estado = u"SP"_qs;
    t.Sacado.Nome = u"Açougue São José"_qs;
    t.Sacado.TipoInscricao = tiPessoaJuridica;
    t.Sacado.NumeroCPFCGC = u"44555666000181"_qs;
    t.Sacado.Endereco.Rua = u"Av. Brasil"_qs;
    t.Sacado.Endereco.Numero = u"2000"_qs;
    t.Sacado.Endereco.Complemento = u"sala 3"_qs;
    t.Sacado.Endereco.CEP = u"01310100"_qs;
    t.Sacado.Endereco.Bairro = u"Jardins"_qs;
    t.Sacado.Endereco.Cidade = u"São Paulo"_qs;
    t.Sacado.Endereco.Estado = u"SP"_qs;
    t.Instrucoes = {u"Não receber após 30 dias do vencimento"_qs};
    // Turns on the lines worked out from interest, discount and rebate; the cases that set it to 0
    // do not get them.
    t.GeraObsevacaoPadraoVariaveis = 1;
    // Amounts are integers in ten-thousandths, so 1'5000 prints as R$ 1,50.
    t.ValorMoraJuros = 1'5000;
    t.DataMoraJuros = QDateTime(QDate(2024, 3, 11), QTime(0, 0));
}

// One bank with a variation, shared by the golden pages and the PDF test. nome is more than a
// label: it names the stored file and goes into the document number, so it must be unique and fit
// a file name.
struct CasoBanco {
    const char* nome;
    const char* banco;
    std::function<void(TgbTitulo&)> ajuste;
};

const std::vector<CasoBanco>& casosBancos()
{
    static const std::vector<CasoBanco> casos = {
        {"341", "341", {}},
        {"033_101", "033", [](TgbTitulo& t) { t.Carteira = u"101"_qs; }},
        {"237_229", "237", [](TgbTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = u"229"_qs; }},
        {"237_707", "237", [](TgbTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = u"707"_qs; }},
        {"399", "399", {}},
        {"399_sem_registro", "399", [](TgbTitulo& t) { t.CobrancaRegistrada = 0; }},
        {"104", "104", {}},
        {"021", "021", [](TgbTitulo& t) { t.Cedente.EnderecoCedente = u"Rua das Palmeiras, 100"_qs; }},
        {"409", "409", {}},
        {"457", "457", {}},
    };
    return casos;
}

// The bank code whose logo the picture is.
QString logoDe(const QImage& imagem)
{
    // Loads the logo of each picture file through LogoBanco and compares the images; the first
    // three letters of a file name are the bank code. The null test is needed because two null
    // images compare equal, so a missing picture would pass for a missing logo.
    for (const QString& f : QDir(test::sourceDir() + u"/data/logos"_qs).entryList({u"*.png"_qs}))
        if (!imagem.isNull() && LogoBanco(f.left(3)) == imagem)
            return f.left(3);
    return u"(unknown picture)"_qs;
}

// The page model as text: every named text with its box and font, the
// logos by code; the rules and the bars counted.
QString modelo(const QList<print::ReportPage>& paginas, const QString& titulo)
{
    QString r = u"title: "_qs + titulo + u'\n';
    for (const auto& p : paginas) {
        r += u"page %1 %2x%3\n"_qs.arg(p.number).arg(p.size.width()).arg(p.size.height());
        // Rules and bars have no text to show, so a page gives just their number: one more or one
        // less is noticed, a shifted one is not.
        int linhas = 0;
        int barras = 0;
        for (const auto& i : p.items) {
            if (i.kind == ReportElement::Kind::Line) {
                ++linhas;
                continue;
            }
            if (i.kind == ReportElement::Kind::Box) {
                ++barras;
                continue;
            }
            // One decimal keeps the text from changing with the last places of a floating-point
            // position.
            const QString caixa = u"%1,%2 %3x%4"_qs.arg(i.rect.x(), 0, 'f', 1)
                                      .arg(i.rect.y(), 0, 'f', 1)
                                      .arg(i.rect.width(), 0, 'f', 1)
                                      .arg(i.rect.height(), 0, 'f', 1);
            if (i.kind == ReportElement::Kind::Image) {
                r += u"  %1 %2 image %3 logo=%4\n"_qs.arg(i.band, i.name, caixa, logoDe(i.image));
                continue;
            }
            // An item with an empty text is left out like one that does not exist; textoDe below
            // tells the two apart.
            if (i.text.isEmpty())
                continue;
            // Line breaks become a visible \n to keep an item on one line. The text goes in last,
            // so a percent sign and digit inside it are not taken for a placeholder.
            r += u"  %1 %2 %3 %4pt%5 \"%6\"\n"_qs.arg(i.band, i.name, caixa)
                     .arg(i.font.pointSize)
                     .arg(i.font.bold ? u" bold"_qs : QString())
                     .arg(QString(i.text).replace(u'\n', u"\\n"_qs));
        }
        r += u"  rules %1, bars %2\n"_qs.arg(linhas).arg(barras);
    }
    return r;
}

const print::PlacedItem* item(const QList<print::ReportPage>& paginas, const QString& nome)
{
    // Pages are searched in order and the first hit wins, so a name printed on two pages gives the
    // item of the earlier one. The result is null when no page has it, and is meant for use while
    // the page list lives.
    for (const auto& p : paginas)
        if (const auto* i = p.find(nome))
            return i;
    return nullptr;
}

QString textoDe(const QList<print::ReportPage>& paginas, const QString& nome)
{
    // Three outcomes the cases rely on: (absent) when no item has the name, an empty text when it
    // is there but cleared, and the bank code when it is a logo.
    const auto* i = item(paginas, nome);
    if (!i)
        return u"(absent)"_qs;
    if (i->kind == ReportElement::Kind::Image)
        return logoDe(i->image);
    return i->text;
}

QString roda(const QString& programa, const QStringList& args, int* saida = nullptr)
{
    QProcess p;
    p.start(programa, args);
    // Also false when the program is not installed or cannot start; saida then keeps the caller's
    // value.
    if (!p.waitForFinished(60000))
        return u"(did not finish)"_qs;
    if (saida)
        *saida = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Takes the place of the printer for as long as it lives: the constructor installs it and the
// destructor removes it, so a test creates it before the first call that prints. It keeps the
// number of jobs and, of the last one, page count and title. The destructor sets the instance to
// null and not back to an earlier one, so two of them must not overlap.
class ImpressoraGravada : public print::ReportPrinter {
public:
    ImpressoraGravada() { setInstance(this); }
    ~ImpressoraGravada() override { setInstance(nullptr); }
    void print(const QList<print::ReportPage>& pages, const QString& title, int) override
    {
        ++trabalhos;
        paginas = int(pages.size());
        titulo = title;
    }
    int trabalhos = 0;
    int paginas = 0;
    QString titulo;
};

} // namespace

// Compares the complete text of each bank's page with its stored file, which catches a moved or
// renamed item that the named checks in RegrasDosLayouts pass over.
TEST_F(BoletoTest, ModelosDasPaginasPorBanco)
{
    for (const auto& c : casosBancos()) {
        SCOPED_TRACE(c.nome);
        TgbTitulo t;
        preencheTitulo(t, QString::fromLatin1(c.banco));
        if (c.ajuste)
            c.ajuste(t);
        auto b = BoletoPreenchido(t);
        const auto paginas = b->generate();
        ASSERT_EQ(paginas.size(), 1);
        korva::test::expectGoldenIn(korva::test::goldenDir(u"banking"_qs), u"boleto_%1.txt"_qs.arg(QLatin1String(c.nome)),
                                    modelo(paginas, b->title).toUtf8());
    }
}

// The layouts' rules, each read on the page model.
TEST_F(BoletoTest, RegrasDosLayouts)
{
    // One element of one layout per case. esperado is compared literally except for two markers,
    // (digitable) and (asbace), which the loop replaces by values worked out from the title;
    // (absent) is what textoDe returns for a missing element.
    struct Caso {
        const char* nome;
        // A bank code, or 399u, which the loop turns into bank 399 with an unregistered title.
        const char* banco;
        std::function<void(TgbTitulo&)> ajuste;
        const char* elemento;
        QString esperado;
    };
    // The beneficiary's name in capitals, six spaces, then the number with its mask: the text
    // expected where a full region prints the two together.
    const QString cnpj = u"FRIGORÍFICO KORVA LTDA      CNPJ: 11.222.333/0001-81"_qs;
    const std::vector<Caso> casos = {
        {"033 logo, general heading", "033", {}, "imgNomeBanco3", u"033"_qs},
        {"033 name cleared", "033", {}, "lblNomeBanco3", u"(absent)"_qs},
        {"033 heading", "033", {}, "lblLocalPagamento3",
         u"Local de Pagamento (Pagável preferencialmente em qualquer Agência Santander)"_qs},
        {"457 only its logo", "457", {}, "imgNomeBanco", u"457"_qs},
        {"341 heading", "341", {}, "lblLocalPagamento3",
         u"Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)"_qs},
        {"341 unregistered carteira", "341", [](TgbTitulo& t) { t.CobrancaRegistrada = 0; }, "txtCarteira3", u""_qs},
        {"341 unregistered caption", "341", [](TgbTitulo& t) { t.CobrancaRegistrada = 0; }, "lblOutrosAcrescimos3", u""_qs},
        {"341 unregistered value", "341",
         [](TgbTitulo& t) {
             t.CobrancaRegistrada = 0;
             // This is 10,00 and not zero: zero amounts print empty anyway, so the empty text here
             // comes from the missing registration.
             t.ValorCobrado = 10'0000;
         },
         "txtValorCobrado3", u""_qs},
        {"409 keeps case", "409", {}, "txtLocalPagamento3", u"Pagável em qualquer banco até o vencimento"_qs},
        {"341 upper-cases", "341", {}, "txtLocalPagamento3", u"PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"_qs},
        {"237/229 code box", "237", [](TgbTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = u"229"_qs; },
         "txtCodigoBanco3", u"237-2"_qs},
        {"237/707 code box", "237", [](TgbTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = u"707"_qs; },
         "txtCodigoBanco3", u"237-4"_qs},
        {"237/707 heading", "237", [](TgbTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = u"707"_qs; },
         "lblLocalPagamento3", u"Local de Pagamento"_qs},
        // The bank's own formatting rewrites the beneficiary code of a registered title.
        {"399 agency text", "399", {}, "txtAgenciaCodigoCedente3", u"1234/67890-01"_qs},
        {"399 species PD", "399", {}, "txtEspecieDocumento3", u"PD"_qs},
        {"399 currency", "399", {}, "txtEspecieMoeda3", u"REAL"_qs},
        {"033/101 RCR", "033", [](TgbTitulo& t) { t.Carteira = u"101"_qs; }, "txtCarteira3", u"RCR"_qs},
        {"no computed lines", "341", [](TgbTitulo& t) { t.GeraObsevacaoPadraoVariaveis = 0; }, "txtInstrucoes3",
         u"Não receber após 30 dias do vencimento"_qs},
        {"discount without date", "341",
         [](TgbTitulo& t) {
             // No interest and no own instructions, so that the discount line stands alone.
             // DataDesconto is not set here, and the line ends without a date.
             t.ValorMoraJuros = 0;
             t.ValorDesconto = 5'0000;
             t.Instrucoes.clear();
         },
         "txtInstrucoes3", u"Conceder desconto de R$ 5,00"_qs},
        {"rebate on due date", "341",
         [](TgbTitulo& t) {
             t.ValorMoraJuros = 0;
             // A negative amount prints with the sign in front, -R$ 2,00. No date is given with
             // it: the line takes the due date.
             t.ValorAbatimento = -2'0000;
             t.Instrucoes.clear();
         },
         "txtInstrucoes3", u"Conceder abatimento de -R$ 2,00 para pagamento até 10/03/2024"_qs},
        {"329 own lines first", "329", {}, "txtInstrucoes3",
         u"Não receber após 30 dias do vencimento\nCobrar juros de R$ 1,50 por dia de atraso para pagamento a partir de 11/03/2024"_qs},
        {"others own lines after", "341", {}, "txtInstrucoes3",
         u"Cobrar juros de R$ 1,50 por dia de atraso para pagamento a partir de 11/03/2024\nNão receber após 30 dias do vencimento"_qs},
        {"320 three lines", "341",
         [](TgbTitulo& t) {
             // This correspondent adds lines of its own. Computed lines off and instructions
             // cleared leave just those three to compare.
             t.Cedente.ContaBancaria.BancoCorrespondente = u"320"_qs;
             t.GeraObsevacaoPadraoVariaveis = 0;
             t.Instrucoes.clear();
         },
         "txtInstrucoes3",
         u"Titulo cedido fiduciariamente, não pagar diretamente a FRIGORIFICO KORVA LTDA\nFRIGORIFICO KORVA LTDA CNPJ: 11222333000181\nRua das Palmeiras, 100 - 14000000 Centro Ribeirão Preto SP"_qs},
        {"zero amounts empty", "341", [](TgbTitulo& t) { t.DescontoAbatimento = -1'0000; }, "txtValorDescontoAbatimento3",
         u""_qs},
        {"address absent: name left", "341", {}, "txtEnderecoCedente3", u"(absent)"_qs},
        {"address present", "341", [](TgbTitulo& t) { t.Cedente.EnderecoCedente = u"Rua X, 1"_qs; },
         "txtEnderecoCedente3", u"Rua X, 1"_qs},
        {"receipt with line", "341", [](TgbTitulo& t) { t.Cedente.LinhaDigitavelRecibPagador = u"1"_qs; },
         "lblReciboPagador", u"Recibo Pagador"_qs},
        {"receipt without line", "341", {}, "lblReciboSacado", u"Recibo do Pagador"_qs},
        {"avalista empty", "341", {}, "lblSacadoAvalista3", u""_qs},
        {"avalista CNPJ mask", "341",
         [](TgbTitulo& t) {
             t.SacadoAvalista.Nome = u"Fiador"_qs;
             t.SacadoAvalista.NumeroCPFCGC = u"11222333000181"_qs;
         },
         "txtSacadoAvalistaCPFCGC3", u"CNPJ: 11.222.333/0001-81"_qs},
        {"payer tiOutro as stored", "341",
         [](TgbTitulo& t) {
             t.Sacado.TipoInscricao = tiOutro;
             // For this kind of registration the number is printed as stored; X-1 would show a
             // prefix or a mask put on it.
             t.Sacado.NumeroCPFCGC = u"X-1"_qs;
         },
         "txtSacadoCPFCGC3", u"X-1"_qs},
        {"104 logo, no name", "104", {}, "lblNomeBanco3", u"(absent)"_qs},
        {"104 registration stub logo", "104", [](TgbTitulo& t) { t.ImprimeFichaRegistro = tSim; }, "imgNomeBanco2",
         u"104"_qs},
        {"104 heading", "104", {}, "lblLocalPagamento", u"Local de Pagamento"_qs},
        {"104 receipt line", "104", [](TgbTitulo& t) { t.Cedente.LinhaDigitavelRecibPagador = u"0"_qs; },
         "txtLinhaDigitavel4", u"(digitable)"_qs},
        {"104 service lines", "104", {}, "QRMemo1",
         u"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)\nPara pessoas com deficiência auditiva ou de fala: 0800 726 2492\nOuvidoria: 0800 725 7474 www.caixa.gov.br"_qs},
        {"104 with 320", "104",
         [](TgbTitulo& t) {
             t.Cedente.ContaBancaria.BancoCorrespondente = u"320"_qs;
             t.GeraObsevacaoPadraoVariaveis = 0;
             t.Instrucoes.clear();
         },
         "txtInstrucoes3",
         u"Titulo cedido fiduciariamente, não pagar diretamente a FRIGORIFICO KORVA LTDA\nFRIGORIFICO KORVA LTDA CNPJ: 11222333000181\nRua das Palmeiras, 100 - 14000000 Centro Ribeirão Preto SP"_qs},
        {"104 caption", "104", {}, "lblInstrucoes3", u"Instruções (Texto de Responsabilidade do Beneficiário)"_qs},
        {"021 ASBACE", "021", {}, "txtChaveASBACE", u"(asbace)"_qs},
        {"021 ASBACE stub", "021", {}, "txtChaveASBACE3", u"(asbace)"_qs},
        {"021 address in receipt", "021", [](TgbTitulo& t) { t.Cedente.EnderecoCedente = u"Rua X, 1"_qs; },
         "txtEnderecoCedente", u"Rua X, 1"_qs},
        {"021 no address in stub", "021", [](TgbTitulo& t) { t.Cedente.EnderecoCedente = u"Rua X, 1"_qs; },
         "txtEnderecoCedente3", u"(absent)"_qs},
        {"021 707 in registration stub", "021",
         [](TgbTitulo& t) {
             // The correspondent's name follows the beneficiary's in the registration stub; the
             // next case shows that the compensation stub does not have it.
             t.Cedente.ContaBancaria.BancoCorrespondente = u"707"_qs;
             t.ImprimeFichaRegistro = tSim;
         },
         "txtNomeCedente2", u"FRIGORÍFICO KORVA LTDA / BANCO DAYCOVAL S.A"_qs},
        {"021 707 not in stub", "021", [](TgbTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = u"707"_qs; },
         "txtNomeCedente3", u"FRIGORÍFICO KORVA LTDA"_qs},
        {"021 with 320", "021",
         [](TgbTitulo& t) {
             // The layout of bank 021 prints no lines for this correspondent, so with the others
             // turned off the field is there but empty.
             t.Cedente.ContaBancaria.BancoCorrespondente = u"320"_qs;
             t.GeraObsevacaoPadraoVariaveis = 0;
             t.Instrucoes.clear();
         },
         "txtInstrucoes3", u""_qs},
        {"021 currency", "021", {}, "txtEspecieMoeda3", u"R$"_qs},
        {"unregistered nosso número", "399u", {}, "txtNossoNumero3", u"12345678"_qs},
        {"unregistered agency", "399u", {}, "txtAgenciaCodigoCedente3", u"7654321"_qs},
        {"unregistered species", "399u", {}, "txtEspecieDocumento3", u""_qs},
        {"unregistered acceptance", "399u", {}, "txtAceite3", u""_qs},
        {"unregistered processing", "399u", {}, "txtDataProcessamento3", u""_qs},
        {"unregistered currency", "399u", {}, "txtEspecieMoeda3", u"REAL"_qs},
        {"unregistered baixa", "399u", {}, "txtCodigoBaixa3", u""_qs},
        {"unregistered CNR", "399u", {}, "lblCNR", u"CNR - COBRANÇA NÃO REGISTRADA"_qs},
        {"unregistered receipt", "399u", {}, "lblReciboSacado", u"Recibo do Sacado"_qs},
        {"unregistered no receipt line", "399u", {}, "txtLinhaDigitavel", u"(absent)"_qs},
        {"unregistered CNPJ name", "399u", {}, "txtNomeCedente3", cnpj},
        // A boleto names its beneficiary's tax number in every full region, whatever the bank.
        {"341 CNPJ in the compensation stub", "341", {}, "txtNomeCedente3", cnpj},
        {"341 CNPJ in the payer's receipt", "341", {}, "txtNomeCedente", cnpj},
        {"341 CNPJ kept in 15 digits", "341", [](TgbTitulo& t) { t.Cedente.NumeroCPFCGC = u"011222333000181"_qs; },
         "txtNomeCedente3", cnpj},
        {"341 a CPF beneficiary", "341", [](TgbTitulo& t) { t.Cedente.NumeroCPFCGC = u"52998224725"_qs; },
         "txtNomeCedente3", u"FRIGORÍFICO KORVA LTDA      CPF: 529.982.247-25"_qs},
        {"341 no tax number, the name alone", "341", [](TgbTitulo& t) { t.Cedente.NumeroCPFCGC.clear(); },
         "txtNomeCedente3", u"FRIGORÍFICO KORVA LTDA"_qs},
        {"unregistered CNPJ receipt", "399u", {}, "txtNomeCedente", cnpj},
        {"unregistered delivery no CNPJ", "399u", [](TgbTitulo& t) { t.ImprimeComprovanteEntrega = aSim; },
         "txtNomeCedenteEntrega", u"FRIGORÍFICO KORVA LTDA"_qs},
        {"unregistered discount", "399u",
         [](TgbTitulo& t) {
             t.ValorMoraJuros = 0;
             t.Instrucoes.clear();
             t.ValorDesconto = 5'0000;
             t.DataDesconto = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
         },
         "txtInstrucoes3", u"Conceder desconto de R$ 5,00 para pagamento até 01/03/2024"_qs},
        {"unregistered 320 two lines", "399u",
         [](TgbTitulo& t) {
             t.Cedente.ContaBancaria.BancoCorrespondente = u"320"_qs;
             t.GeraObsevacaoPadraoVariaveis = 0;
             t.Instrucoes.clear();
         },
         "txtInstrucoes3",
         u"FRIGORIFICO KORVA LTDA CNPJ: 11222333000181\nRua das Palmeiras, 100 - 14000000 Centro Ribeirão Preto SP"_qs},
        {"unregistered parcela", "399u", {}, "txtParcela3", u"1"_qs},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TgbTitulo t;
        QString banco = QString::fromLatin1(c.banco);
        const bool semRegistro = banco == u"399u";
        preencheTitulo(t, semRegistro ? u"399"_qs : banco);
        if (semRegistro)
            t.CobrancaRegistrada = 0;
        if (c.ajuste)
            c.ajuste(t);
        auto b = BoletoPreenchido(t);
        const auto paginas = b->generate();
        QString esperado = c.esperado;
        if (esperado == u"(digitable)")
            esperado = t.CodigoBarra()->LinhaDigitavel();
        if (esperado == u"(asbace)") {
            // Called for its effect: working out the bar code writes ChaveASBACE. An empty key
            // must stop the test, or the caption alone would count as the expected text.
            t.CodigoBarra();
            ASSERT_FALSE(t.ChaveASBACE.isEmpty());
            esperado = u"CHAVE ASBACE: "_qs + t.ChaveASBACE;
        }
        EXPECT_EQ(textoDe(paginas, QString::fromLatin1(c.elemento)).toStdString(), esperado.toStdString());
    }
}

// Both optional regions together push the compensation stub to a second page; either one alone
// still fits on the first.
TEST_F(BoletoTest, RegioesEPaginas)
{
    struct Caso {
        TImprimeComprovanteEntrega entrega;
        TImprimeFichaRegistro ficha;
        int paginas;
        int paginaCompensacao;
    };
    for (const Caso& c : {Caso{aNao, tNao, 1, 1}, Caso{aSim, tNao, 1, 1}, Caso{aNao, tSim, 1, 1}, Caso{aSim, tSim, 2, 2}}) {
        SCOPED_TRACE(c.paginas * 10 + int(c.entrega) * 2 + int(c.ficha));
        TgbTitulo t;
        preencheTitulo(t, u"341"_qs);
        t.ImprimeComprovanteEntrega = c.entrega;
        t.ImprimeFichaRegistro = c.ficha;
        TBoleto b;
        t.PrepararBoleto(b);
        const auto paginas = b.generate();
        ASSERT_EQ(paginas.size(), c.paginas);
        EXPECT_NE(paginas.at(c.paginaCompensacao - 1).find(u"txtLinhaDigitavel3"_qs), nullptr);
        EXPECT_EQ(paginas.first().find(u"txtNomeCedenteEntrega"_qs) != nullptr, c.entrega == aSim);
        EXPECT_EQ(paginas.first().find(u"txtNomeCedente2"_qs) != nullptr, c.ficha == tSim);
    }
}

TEST_F(BoletoTest, FalhasDoPreenchimento)
{
    struct Caso {
        const char* nome;
        const char* banco;
        const char* nossoNumero;
        const char* mensagem;
    };
    // Bank 229 has no class of its own, though it is accepted as a correspondent of 237 in
    // casosBancos. The number appears in the message as typed, so an empty one leaves empty
    // parentheses.
    const Caso casos[] = {
        {"zero", "341", "0", "Nosso Número em branco ou Inválido (0)!"},
        {"empty", "341", "", "Nosso Número em branco ou Inválido ()!"},
        {"bank 229", "229", "12345678", "O banco 229 não está disponível"},
    };
    QDir pastaBoletos(PastaBoletos());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TgbTitulo t;
        preencheTitulo(t, QString::fromLatin1(c.banco));
        t.NossoNumero = QString::fromLatin1(c.nossoNumero);
        t.NumeroDocumento = u"falha-%1"_qs.arg(QLatin1String(c.nome).size());
        // Listed before and after: equal lists show that no PDF was left. Something else writing
        // to the folder meanwhile would upset this.
        const QStringList antes = pastaBoletos.entryList(QDir::Files);
        QStringList instrucoes{u"antes"_qs};
        try {
            t.GerarPDF(u"X"_qs, u"A"_qs, instrucoes);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.mensagem));
        }
        EXPECT_EQ(pastaBoletos.entryList(QDir::Files), antes);
    }
    // Not a number: the conversion error.
    TgbTitulo t;
    preencheTitulo(t, u"341"_qs);
    t.NossoNumero = u"12A"_qs;
    TBoleto b;
    EXPECT_THROW(t.PrepararBoleto(b), std::exception);
}

// Reads each PDF back with outside programs, once on one page and once on two: page count and
// size, the digitable line as text that can be extracted, a text of the right layout, and the bars
// as a decoder sees them.
TEST_F(BoletoTest, PdfTextoEBarras)
{
    for (const char* programa : {"pdftotext", "pdftoppm", "pdfinfo", "zbarimg"})
        ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(programa)).isEmpty())
            << programa << ": scripts/setup installs poppler-utils and zbar-tools";
    QTemporaryDir saida;
    ASSERT_TRUE(saida.isValid());
    for (const auto& c : casosBancos()) {
        for (bool duas : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (duas ? " two pages" : " one page"));
            TgbTitulo t;
            preencheTitulo(t, QString::fromLatin1(c.banco));
            if (c.ajuste)
                c.ajuste(t);
            // The clock stands still, so the document number is what gives each PDF its own name.
            t.NumeroDocumento = QString::fromLatin1(c.nome) + (duas ? u"-2"_qs : u"-1"_qs);
            if (duas) {
                t.ImprimeComprovanteEntrega = aSim;
                t.ImprimeFichaRegistro = tSim;
            }
            // An old entry that must be gone afterwards: GerarPDF replaces the list with its own
            // instructions and does not add to it.
            QStringList instrucoes{u"antes"_qs};
            const QString pdf = t.GerarPDF(u"X"_qs, u"X"_qs, instrucoes);
            ASSERT_TRUE(QFileInfo::exists(pdf));
            EXPECT_EQ(QFileInfo(pdf).absolutePath() + u'/', PastaBoletos());
            EXPECT_FALSE(instrucoes.contains(u"antes"_qs));
            EXPECT_TRUE(instrucoes.contains(u"Não receber após 30 dias do vencimento"_qs));

            const QString info = roda(u"pdfinfo"_qs, {pdf});
            EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+%1\\n"_qs.arg(duas ? 2 : 1)))) << info.toStdString();
            EXPECT_TRUE(info.contains(u"595.276 x 841.89 pts (A4)"_qs) || info.contains(u"(A4)"_qs)) << info.toStdString();

            const auto codigo = t.CodigoBarra();
            const QString texto = roda(u"pdftotext"_qs, {u"-layout"_qs, pdf, u"-"_qs});
            EXPECT_TRUE(texto.contains(codigo->LinhaDigitavel())) << texto.toStdString();
            // The unregistered form comes first, as its bank 399 would otherwise fall under the
            // last text, which the remaining layouts print.
            const QString proprio = t.CobrancaRegistrada == 0 ? u"CNR - COBRANÇA NÃO REGISTRADA"_qs
                                    : QLatin1String(c.banco) == u"104"_qs
                                        ? u"SAC CAIXA: 0800 726 0101"_qs
                                        : u"Autenticação mecânica - Ficha de Compensação"_qs;
            EXPECT_TRUE(texto.contains(proprio)) << texto.toStdString();

            // The bar code is in the compensation stub, which moves to page 2 when both regions
            // are printed.
            const int pagina = duas ? 2 : 1;
            // The page as plain grey pixels (PGM): the same raster as a PNG
            // without compressing and inflating it again for zbarimg.
            const QString imagem = saida.filePath(u"%1_%2"_qs.arg(QLatin1String(c.nome)).arg(pagina));
            // -singlefile leaves the page number out of the file name, so the picture is found
            // below as imagem plus .pgm; 300 dpi keeps the thin bars distinct.
            roda(u"pdftoppm"_qs, {u"-r"_qs, u"300"_qs, u"-gray"_qs, u"-singlefile"_qs, u"-f"_qs,
                                  QString::number(pagina), u"-l"_qs, QString::number(pagina), pdf, imagem});
            int rc = -1;
            // All symbologies are switched off and Interleaved 2 of 5 on again, so that nothing
            // else on the page is read as a code.
            const QString lido = roda(u"zbarimg"_qs, {u"--raw"_qs, u"-q"_qs, u"-Sdisable"_qs, u"-Si25.enable"_qs,
                                                      imagem + u".pgm"_qs},
                                      &rc)
                                     .trimmed();
            EXPECT_EQ(lido, codigo->Codigo);
            // The PDFs go to the module's own folder, not to saida, and have to be removed one by
            // one.
            QFile::remove(pdf);
        }
    }
}

TEST_F(BoletoTest, OperacoesDoPdf)
{
    ImpressoraGravada impressora;
    TgbTitulo t;
    preencheTitulo(t, u"341"_qs);
    QStringList instrucoes;
    const QString x = t.GerarPDF(u"X"_qs, u"A"_qs, instrucoes);
    EXPECT_TRUE(QFileInfo::exists(x));
    EXPECT_EQ(impressora.trabalhos, 0);
    const QString i = t.GerarPDF(u"I"_qs, u"A"_qs, instrucoes);
    EXPECT_TRUE(QFileInfo::exists(i));
    EXPECT_EQ(impressora.trabalhos, 1);
    EXPECT_EQ(impressora.paginas, 1);
    EXPECT_EQ(impressora.titulo.toStdString(), u" Cobrança - 000123-1  Banco Itaú S.A. - Sacado: Açougue São José"_qs.toStdString());
    // Same second, same numbers: the same name, the second overwrites.
    EXPECT_EQ(i, x);
    // Tit, the number 12345678, the document 000123-1, then day and time of the fixed clock,
    // 01062024 and 120000.
    EXPECT_EQ(QFileInfo(x).fileName(), u"Tit12345678000123-101062024120000.pdf"_qs);

    // A "/" of the document number stays inside the module's folder.
    t.NumeroDocumento = u"12/3"_qs;
    const QString barra = t.GerarPDF(u"X"_qs, u"A"_qs, instrucoes);
    EXPECT_EQ(QFileInfo(barra).absolutePath() + u'/', PastaBoletos());
    EXPECT_EQ(QFileInfo(barra).fileName(), u"Tit1234567812-301062024120000.pdf"_qs);
    EXPECT_TRUE(QFileInfo::exists(barra));
    EXPECT_EQ(QFileInfo(PastaBoletos()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());

    t.NumeroDocumento = u"000123-1"_qs;
    t.Cedente.ContaBancaria.Banco.SetCodigo(u"104"_qs);
    t.Imprimir();
    EXPECT_EQ(impressora.trabalhos, 2);
    EXPECT_TRUE(impressora.titulo.contains(u"Caixa"_qs, Qt::CaseInsensitive)) << impressora.titulo.toStdString();
    // i has the same path as x, so two removals are enough.
    for (const QString& f : {x, barra})
        QFile::remove(f);
}

TEST_F(BoletoTest, Imagens)
{
    TgbTitulo t;
    preencheTitulo(t, u"104"_qs);
    const QImage boleto = t.ImagemBoleto();
    // An A4 page at 96 dpi: 210 mm are 793.7 pixels and 297 mm are 1122.5, rounded to whole
    // pixels.
    EXPECT_EQ(boleto.size(), QSize(794, 1123));
    EXPECT_EQ(boleto.format(), QImage::Format_Mono);
    const QImage ficha = t.ImagemFichaCompensacao();
    // The slip is the part below the first 719 rows, 404 pixels high at the full width.
    EXPECT_EQ(ficha.size(), QSize(794, 1123 - 719));
}

// The preview shows the pages of the layout the bank chooses, as the PDF
// would have them.
TEST_F(BoletoTest, VisualizarMostraOLayoutDoBanco)
{
    struct Caso {
        const char* banco;
        QString proprio; // a text only that layout prints
    };
    for (const Caso& c : {Caso{"104", u"SAC CAIXA: 0800 726 0101"_qs}, Caso{"021", u"CHAVE ASBACE: "_qs},
                          Caso{"341", u"Autenticação mecânica - Ficha de Compensação"_qs}}) {
        SCOPED_TRACE(c.banco);
        TgbTitulo t;
        preencheTitulo(t, QString::fromLatin1(c.banco));
        auto esperado = BoletoPreenchido(t);
        const auto paginasEsperadas = esperado->generate();

        test::ScriptedDialogs dialogs;
        QList<print::ReportPage> mostradas;
        // Registered beforehand, because Visualizar opens a modal window and comes back after it
        // is closed. The pages are taken out while the window still exists.
        dialogs.expectModal([&](QWidget* w) {
            auto* p = qobject_cast<TF_Preview*>(w);
            // EXPECT and the if below, not ASSERT: a fatal assertion returns without a value,
            // which a lambda returning int cannot do.
            EXPECT_TRUE(p);
            if (p) {
                EXPECT_TRUE(p->Executed);
                mostradas = p->ppViewer1->pages();
            }
            return 0;
        });
        t.Visualizar();
        dialogs.verify();
        ASSERT_EQ(mostradas.size(), 1);
        EXPECT_EQ(modelo(mostradas, esperado->title), modelo(paginasEsperadas, esperado->title));
        bool achou = false;
        // A prefix is compared since the ASBACE text goes on with the key, which differs from
        // title to title.
        for (const auto& i : mostradas[0].items)
            achou = achou || i.text.startsWith(c.proprio);
        EXPECT_TRUE(achou) << c.proprio.toStdString();
    }
}

// The picture is always the default form, whatever layout the bank prints on.
TEST_F(BoletoTest, ImagemBoletoEDoFormularioPadraoEmQualquerBanco)
{
    for (const char* banco : {"104", "021"}) {
        SCOPED_TRACE(banco);
        TgbTitulo t;
        preencheTitulo(t, QString::fromLatin1(banco));
        TBoleto padrao;
        t.PrepararBoleto(padrao);
        // Drawn at 96 dpi and one bit per pixel like the picture under test, since images of
        // different size or format are unequal.
        const QImage esperada =
            print::ReportPainter::image(padrao.generate().first(), 96).convertToFormat(QImage::Format_Mono);
        // Counter-check: if both forms gave the same picture, the equality with the default form
        // would prove nothing.
        const QImage proprio =
            print::ReportPainter::image(BoletoPreenchido(t)->generate().first(), 96).convertToFormat(QImage::Format_Mono);
        const QImage imagem = t.ImagemBoleto();
        EXPECT_EQ(imagem.size(), QSize(794, 1123));
        EXPECT_EQ(imagem.format(), QImage::Format_Mono);
        EXPECT_TRUE(imagem == esperada);
        EXPECT_FALSE(imagem == proprio) << "the bank's own layout differs on the page";
        // The slip is the foot of that picture.
        const QImage ficha = t.ImagemFichaCompensacao();
        EXPECT_EQ(ficha.size(), QSize(794, 1123 - 719));
    }
}

// With the flag the nosso número gets "-" and its digit before the bank's
// formatting: a bank that leaves the text alone prints it so, one that
// rewrites it prints its own text; the unregistered form never shows it.
TEST_F(BoletoTest, ImprimirDigitoBoleto)
{
    struct Caso {
        const char* nome;
        const char* banco;
        int registrada;
        int digito;
        // True takes the form BoletoPreenchido chooses for the bank, false fills a default TBoleto
        // whatever the bank; for 399 unregistered with the flag the two differ in the digit.
        bool formularioProprio;
        QString esperado; // "NN" and "DV" stand for the title's number and digit
    };
    const Caso casos[] = {
        {"399 unregistered, default form, flag 1", "399", 0, 1, false, u"NN-DV"_qs},
        {"399 unregistered, default form, flag 0", "399", 0, 0, false, u"NN"_qs},
        {"399 unregistered, own form, flag 1", "399", 0, 1, true, u"NN"_qs},
        {"341 rewrites it, flag 1", "341", 1, 1, false, u"109/12345678-7"_qs},
        {"341 rewrites it, flag 0", "341", 1, 0, false, u"109/12345678-7"_qs},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TgbTitulo t;
        preencheTitulo(t, QString::fromLatin1(c.banco));
        t.CobrancaRegistrada = c.registrada;
        t.Cedente.ContaBancaria.ImprimirDigitoBoleto = c.digito;
        std::unique_ptr<TBoleto> b;
        if (c.formularioProprio)
            b = BoletoPreenchido(t);
        else {
            b = std::make_unique<TBoleto>();
            t.PrepararBoleto(*b);
        }
        const auto paginas = b->generate();
        ASSERT_FALSE(paginas.isEmpty());
        const auto* nn = paginas.last().find(u"txtNossoNumero3"_qs);
        ASSERT_NE(nn, nullptr);
        QString esperado = c.esperado;
        // Turns NN-DV into the title's number, a hyphen and its digit; the texts of bank 341 hold
        // neither marker and stay as written.
        esperado.replace(u"DV"_qs, t.CalcularDigitoNossoNumero()).replace(u"NN"_qs, t.NossoNumero);
        EXPECT_EQ(nn->text, esperado);
    }
}
