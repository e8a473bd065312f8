/*
 * Lays out a printed bank payment slip from a TgbTitulo: up to four regions stacked on one page,
 * placed in millimetres. The TBoleto constructor sizes the four bands for the chosen layout and
 * feeds the report a four-row table, one row per region, which regiao() maps back to a band.
 * PreencherBoletoLayout() then derives the shared texts once into a Textos, checking the number
 * first, and draws the regions from them. Three regions share cabecalho() and grade(), while the
 * delivery receipt has a grid of its own. What differs between layouts sits mainly in the
 * RegrasLayout tables, with the remaining exceptions tested by layout or bank code where they
 * apply.
 */
#include "banking/engine/TBoleto.h"

#include "banking/engine/TgbCobCodBar.h"
#include "banking/engine/TgbTitulo.h"
#include "banking/engine/gbBancos.h"
#include "banking/engine/gbCobranca.h"
#include "core/Configuracao.h"
#include "core/EConvertError.h"
#include "db/MemTable.h"
#include "print/PrintFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include <stdexcept>

namespace korva {

using print::ReportBand;
using print::ReportElement;
using print::ReportFont;

namespace {

// What sets the four layouts apart; everything else is one fill.
struct RegrasLayout {
    // Millimetres, indexed like TBoleto::regiao(); the constructor copies them to the bands by
    // position, so the order here must stay the same as there.
    double alturas[4]; // delivery receipt, payer's receipt, registration stub, compensation stub
    const char16_t* cedente;
    const char16_t* agenciaCodigo;
    const char16_t* sacado;
    const char16_t* cpfSacado;
    const char16_t* dataDocumento;
    const char16_t* usoBanco;
    const char16_t* carteira;
    const char16_t* especieMoeda;
    const char16_t* quantidade;
    const char16_t* valor;
    const char16_t* valores[5]; // right column, rows 5 to 9
    // Splits a CIP box (25.4 to 33.1 mm) off the left of the Carteira cell in row 4.
    bool cip;
    // Ends the place-of-payment cell at 110 mm and uses the room up to 135.5 mm for the
    // instalment; the due date is then centred instead of right-aligned.
    bool parcela;
    // Shortens the instruction text from 28.0 to 25.1 mm so that it ends at 62.7, just above the
    // ASBACE key line at 62.9.
    bool asbace;
    // Adds the block of service telephone lines at the foot of the payer's receipt, which needs a
    // taller band.
    bool servicosCaixa;
    double fonteInstrucoes;
    // Position inside the compensation stub's band. barras() stretches the pattern over the whole
    // width, so a narrower box gives thinner bars.
    QRectF barras;
    // Also true for SemRegistro, where cabecalho() takes its own branch for logos, so there the
    // flag reaches only the 399 and 033 field rules of grade() and preencherEntrega().
    bool tabelaBancos;     // the per-bank rules of the default layout (logos, headings, 399/033/341/409)
    bool ordem329;         // bank 329's own lines before the computed ones
    // 3 adds the notice, the company line and the address line; 2 leaves out the notice; 0 adds
    // nothing.
    int linhasFiduciarias; // lines added for the "320" correspondent
    bool excecoesCodigo;   // "237-2", "237-4", "748-X", "329-8"
    // Applies from row 3 down and to the cheque lines below the grid, in the payer's receipt
    // alone; the other regions ignore it.
    double deslocamentoRecibo; // document rows of the payer's receipt moved down
};

// The tables are filled by position, so a field inserted in the middle of RegrasLayout needs its
// value at the same place in all four of them.
constexpr RegrasLayout kPadrao{
    {49.5, 97.1, 89.7, 100.0},
    u"Beneficiário", u"Agência/Código Beneficiário", u"Pagador", u"CPF/CNPJ do Pagador", u"Data do Documento",
    u"Uso do Banco", u"Carteira", u"Espécie", u"Quantidade", u"Valor",
    {u"(-) Desconto/Abatimento", u"(-) Outras Deduções", u"(+) Mora/Multa", u"(+) Outros Acréscimos",
     u"(=) Valor Cobrado"},
    true, false, false, false, 7, QRectF(0, 83.6, 109.8, 13.0), true, true, 3, true, 0};

// The payer's receipt is 103.2 mm high to hold the service lines, which end at 90.8 + 9.5 = 100.3,
// above the cut line at 102.6.
constexpr RegrasLayout kCaixa104{
    {49.5, 103.2, 89.7, 100.5},
    u"Beneficiário", u"Agência/Código Beneficiário", u"Pagador", u"CPF/CNPJ do Pagador", u"Data do Documento",
    u"Uso do Banco", u"Carteira", u"Espécie Moeda", u"Quantidade Moeda ", u"xValor",
    {u"(-) Desconto", u"(-) Outras Deduções/Abatimentos", u"(+) Mora/Multa/Juros", u"(+) Outros Acréscimos",
     u"(=) Valor Cobrado"},
    false, false, false, true, 6, QRectF(5.6, 83.6, 109.3, 13.2), false, false, 3, false, 0};

// Differs from kPadrao in its flags only: the ASBACE line is on, while the bank table, the 329
// order, the correspondent lines and the code exceptions are off.
constexpr RegrasLayout kBanestes021{
    {49.5, 97.1, 89.7, 100.0},
    u"Beneficiário", u"Agência/Código Beneficiário", u"Pagador", u"CPF/CNPJ do Pagador", u"Data do Documento",
    u"Uso do Banco", u"Carteira", u"Espécie", u"Quantidade", u"Valor",
    {u"(-) Desconto/Abatimento", u"(-) Outras Deduções", u"(+) Mora/Multa", u"(+) Outros Acréscimos",
     u"(=) Valor Cobrado"},
    true, false, true, false, 7, QRectF(0, 83.6, 109.8, 13.0), false, false, 0, false, 0};

// The 7.9 mm shift and the 102.7 mm receipt belong together: the last cheque line ends at 88.6 +
// 7.9 + 2.8 = 99.3, which would not fit the 97.1 mm of kPadrao.
constexpr RegrasLayout kSemRegistro{
    {49.5, 102.7, 89.7, 100.0},
    u"Cedente", u"Agência/Código Cedente", u"Sacado", u"CPF/CNPJ do Sacado", u"Data de Emissão",
    u"Uso do Banco", u"Carteira", u"Espécie", u"Quantidade", u"Valor",
    {u"(-) Desconto/Abatimento", u"(-) Outras Deduções", u"(+) Mora/Multa", u"(+) Outros Acréscimos",
     u"(=) Valor Cobrado"},
    false, true, false, false, 7, QRectF(0, 83.6, 102.9, 13.0), true, false, 2, true, 7.9};

// Returns a reference to one of the constant tables, so the result stays valid for the whole run.
// A value outside the enum's cases also gets kPadrao.
const RegrasLayout& regras(TLayoutBoleto l)
{
    switch (l) {
    case TLayoutBoleto::Caixa104: return kCaixa104;
    case TLayoutBoleto::Banestes021: return kBanestes021;
    case TLayoutBoleto::SemRegistro: return kSemRegistro;
    case TLayoutBoleto::Padrao: break;
    }
    return kPadrao;
}

// Logo and name of the bank box, by bank, in the default layout: whether
// the bank has a logo and whether the name text stays beside it.
struct LogoPadrao {
    const char16_t* codigo;
    bool mantemNome;
};
// A code without a row prints the bank's name as text. A new row needs an image named after the
// code in the logo folder, because with mantemNome false nothing else identifies the bank in that
// box. Codes must stay unique: the search does not stop at the first match, so a later duplicate
// would win.
constexpr LogoPadrao kLogosPadrao[] = {
    {u"033", false}, {u"246", false}, {u"212", false}, {u"399", true},  {u"356", true},
    {u"748", false}, {u"341", false}, {u"653", false}, {u"707", false}, {u"224", false},
    {u"756", false}, {u"643", false}, {u"329", false}, {u"604", false}, {u"457", false},
};

QString data(const QDateTime& d) { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), d); }
// Amounts are integers counted in ten-thousandths: 12345000 / 10000 is 1234.5, printed with
// grouping and two decimals. The same scale applies to reais().
QString valor(qint64 v) { return FormatFloat(QStringLiteral("#,##0.00"), double(v) / 10000.0); }
QString reais(qint64 v) { return FormatFloat(QStringLiteral("R$ #,##0.00"), double(v) / 10000.0); }
// Uses Brazilian Portuguese rules whatever the locale of the machine, so accented letters are
// raised too.
QString maiusculas(const QString& s) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toUpper(s); }

ReportFont fonte(double pt, bool bold = false)
{
    ReportFont f;
    f.pointSize = pt;
    f.bold = bold;
    return f;
}

// Places the elements of one region; names take the region's suffix.
struct Regiao {
    // Held by reference: the band belongs to the TBoleto and has to outlive this helper, which
    // lives only while one region is being filled.
    ReportBand& band;
    // Keeps element names apart between regions: "Entrega", empty, "2" and "3". The same name plus
    // suffix is what find() is later given, as in txtInstrucoes3.
    QString sufixo;

    // Coordinates count from the band's top left corner. The element is returned so that the
    // caller can go on adjusting it, as grade() does to turn on word wrap.
    ReportElement* texto(const QString& nome, double x, double y, double w, double h, const QString& t,
                         const ReportFont& f, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
    {
        return band.text(nome + sufixo, QRectF(x, y, w, h), t, f, a);
    }
    // The caption takes the top strip of a cell, inset by half a millimetre at each side: a cell
    // at x 0, 33.1 wide, gives a caption at 0.5, 32.1 wide. Callers pass the corner of the cell,
    // not of the text.
    ReportElement* rotulo(const QString& nome, double x, double y, double w, const QString& t)
    {
        return texto(nome, x + 0.5, y + 0.2, w - 1, 2.4, t, fonte(6));
    }
    // The value sits under the caption of the same cell, so both calls take the same corner and
    // width. For the row at 28.6 the caption starts at 28.8 and the value runs from 31.1 to 34.5,
    // clear of the rule at 34.9.
    ReportElement* valor(const QString& nome, double x, double y, double w, const QString& t, double pt = 8,
                         bool bold = false, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
    {
        return texto(nome, x + 0.5, y + 2.5, w - 1, 3.4, t, fonte(pt, bold), a);
    }
    // Rules get no name and so cannot be looked up afterwards. They are rectangles with no height,
    // or no width for linhaV().
    void linhaH(double x1, double x2, double y) { band.line(QString(), QRectF(x1, y, x2 - x1, 0)); }
    void linhaV(double x, double y1, double y2) { band.line(QString(), QRectF(x, y1, 0, y2 - y1)); }
};

// The filled boleto's derived texts.
struct Textos {
    QString agenciaCodigo;
    QString nossoNumero;
    QString carteira;
    // This text and usoBanco start empty and have no default; filling them is left to
    // FormatarBoletoSeDisponivel().
    QString especieDocumento;
    QString usoBanco;
    QString cip;
    QString codigo;      // bank code, three digits
    QString nomeBanco;
    QString codigoBox;   // "341-7"
    QString linhaDigitavel;
    // One character per bar or gap, in turn, with '1' for a wide one; see barras().
    QString padraoBarras;
    QString hoje;
    bool semRegistro = false; // bank 399 with unregistered collection
};

} // namespace

// Prepares the frame only: the bands stay without elements until PreencherBoletoLayout() fills
// them, which also replaces the title set here.
TBoleto::TBoleto(TLayoutBoleto Layout) : Layout(Layout), m_regioes(std::make_unique<db::MemTable>())
{
    title = QStringLiteral("Boleto");
    // 10 mm on each side leave 190 mm of a 210 mm sheet, the right edge that the drawing code uses
    // as W.
    margins = QMarginsF(10, 5, 10, 0);
    const RegrasLayout& r = regras(Layout);
    // Same order as regiao() and RegrasLayout::alturas; the loop below pairs them by index.
    ReportBand* bands[4] = {&QRBandComprovanteEntrega, &QRSubDetail1, &QRFichaRegistro, &bandDetalhe};
    for (int i = 0; i < 4; ++i)
        bands[i]->height = r.alturas[i];
    // The table exists to make the report advance four times. The order matters: define the
    // column, create the dataset, then append and post each row.
    m_regioes->addFieldDef(QStringLiteral("regiao"), db::DataType::Integer);
    m_regioes->createDataset();
    for (int i = 0; i < 4; ++i) {
        m_regioes->append();
        m_regioes->fieldByName(QStringLiteral("regiao")).setValue(i);
        m_regioes->post();
    }
    // A plain pointer to the table; m_regioes keeps ownership, so it has to live as long as the
    // report may read the dataset.
    dataset = m_regioes.get();
    pageHeader.enabled = false;
    columnHeader.enabled = false;
    pageFooter.enabled = false;
    // The lambda keeps this object's address, so a TBoleto must stay where it was built; a copied
    // or moved callback would still point at the first one.
    bandOfRow = [this](int row) -> const ReportBand* { return regiao(row); };
}

// Defined here, where db::MemTable is a complete type, as std::unique_ptr needs in order to delete
// it.
TBoleto::~TBoleto() = default;

// The numbers give the order down the page. A disabled band keeps its number, so the others do not
// shift; an index outside 0 to 3 gives nullptr.
ReportBand* TBoleto::regiao(int i)
{
    switch (i) {
    case 0: return &QRBandComprovanteEntrega;
    case 1: return &QRSubDetail1;
    case 2: return &QRFichaRegistro;
    case 3: return &bandDetalhe;
    }
    return nullptr;
}

// A configured folder wins and is returned as it stands. Otherwise the path starts from the
// program's own folder, not the current one, so the result does not depend on where the program
// was started.
QString PastaLogosBancos()
{
    const QString pasta = LeConfiguracao(QStringLiteral("boleto/pasta_logos")).toString();
    if (!pasta.isEmpty())
        return pasta;
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../share/korva/logos"));
}

// "341" loads 341.png from the logo folder. The file is read again on each call, and a missing or
// unreadable one gives a null image rather than an error.
QImage LogoBanco(const QString& Codigo)
{
    QImage imagem(QDir(PastaLogosBancos()).absoluteFilePath(Codigo + QStringLiteral(".png")));
    return imagem;
}

QString EnderecoWebCaixa()
{
    return LeConfiguracao(QStringLiteral("boleto/endereco_web_caixa"), QStringLiteral("www.caixa.gov.br")).toString();
}

// ---- the fill -------------------------------------------------------------

namespace {

// Draws the left part of a region's head: bank box from 0 to 35 mm, code box from 35 to 57. What
// stands to the right of 57 is up to the caller. With entrega set, the code is 16 points instead
// of 18.
void cabecalho(Regiao& g, const RegrasLayout& r, TLayoutBoleto layout, const Textos& x, bool entrega)
{
    // Bank box: the logo or the name.
    QString logo;
    // Starting point for a bank without special rules: no logo, name at 10 points. The branches
    // below change only what differs.
    bool mantemNome = true;
    double ptNome = 10;
    if (layout == TLayoutBoleto::Caixa104) {
        // Another bank printed with this layout keeps its name as text.
        if (x.codigo == u"104") {
            logo = QStringLiteral("104");
            mantemNome = false;
        }
    } else if (layout == TLayoutBoleto::Banestes021) {
        logo = QStringLiteral("021");
        mantemNome = false;
    } else if (layout == TLayoutBoleto::SemRegistro) {
        // mantemNome is left true here, so these two banks show the name as well as the logo.
        if (x.codigo == u"399" || x.codigo == u"356")
            logo = x.codigo;
        if (x.codigo == u"033")
            ptNome = 15;
        else if (x.codigo == u"004")
            ptNome = 8;
        else if (x.codigo == u"399" && entrega)
            ptNome = 9;
    } else if (r.tabelaBancos) {
        // Copies the row's mantemNome too: 399 and 356 keep the name, the other banks of the table
        // show the logo alone.
        for (const LogoPadrao& l : kLogosPadrao)
            if (x.codigo == QStringView(l.codigo)) {
                logo = x.codigo;
                mantemNome = l.mantemNome;
            }
        if (x.codigo == u"004")
            ptNome = 8;
    }
    if (!logo.isEmpty()) {
        ReportElement e;
        e.kind = ReportElement::Kind::Image;
        e.name = QStringLiteral("imgNomeBanco") + g.sufixo;
        e.rect = QRectF(0, 0.5, 35, 8.5);
        e.text = logo; // the page model names the logo by its code
        e.image = LogoBanco(logo);
        g.band.add(std::move(e));
    }
    if (mantemNome && layout != TLayoutBoleto::Banestes021)
        g.texto(QStringLiteral("lblNomeBanco"), 0, 0.5, 35, 8.5, x.nomeBanco, fonte(ptNome, true), Qt::AlignCenter);
    g.texto(QStringLiteral("txtCodigoBanco"), 35, 1, 22, 8, x.codigoBox, fonte(entrega ? 16 : 18, true),
            Qt::AlignCenter);
    g.linhaV(35, 1, 9.5);
    g.linhaV(57, 1, 9.5);
}

// Picks the caption of the place-of-payment cell: first by layout, then by bank code, and last a
// general sentence that ends in the bank's name. It needs x.codigo and x.nomeBanco already set.
// The entrega flag matters only to Banestes021, whose delivery receipt has a narrower cell and
// takes the short caption.
QString cabecalhoLocal(TLayoutBoleto layout, const TgbTitulo& t, const Textos& x, bool entrega)
{
    if (layout == TLayoutBoleto::Caixa104)
        return QStringLiteral("Local de Pagamento");
    if (layout == TLayoutBoleto::Banestes021)
        return entrega ? QStringLiteral("Local de Pagamento")
                       : QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)");
    // Only Padrao and SemRegistro get this far, so the bank rules below do not touch the other two
    // layouts.
    const QString& c = x.codigo;
    const QString correspondente = t.Cedente.ContaBancaria.BancoCorrespondente;
    if (c == u"341")
        return QStringLiteral("Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)");
    if (c == u"399")
        return QStringLiteral("Local de Pagamento (Pagar preferencialmente em agência do HSBC)");
    if (c == u"409")
        return QStringLiteral("Local de Pagamento:   Até o vencimento pagável em qualquer Banco.");
    // 237 gets the bare caption only together with correspondent 229 or 707; with another
    // correspondent, or none, it falls through to the sentence with the bank's name.
    if (c == u"001" || c == u"329" || (c == u"237" && (correspondente == u"229" || correspondente == u"707")))
        return QStringLiteral("Local de Pagamento");
    return QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer Agência ") + x.nomeBanco
           + QStringLiteral(")");
}

// Bank 409 keeps the text's own case in Padrao and SemRegistro; in the other two layouts even 409
// is upper-cased.
QString textoLocal(TLayoutBoleto layout, const TgbTitulo& t, const Textos& x)
{
    if ((layout == TLayoutBoleto::Padrao || layout == TLayoutBoleto::SemRegistro) && x.codigo == u"409")
        return t.LocalPagamento;
    return maiusculas(t.LocalPagamento);
}

// The beneficiary's tax number as a boleto shows it: a CNPJ (also one kept in
// the 15 digits of the bank files) or a CPF with its mask, anything else as
// stored.
QString documentoCedente(const QString& doc)
{
    // Only the digits decide the kind of number, so it may be stored with or without punctuation.
    QString d;
    for (QChar c : doc)
        if (c.isDigit())
            d += c;
    // The extra digit is dropped only when it is a leading zero: 012345678000100 becomes
    // 12345678000100 and prints as 12.345.678/0001-00. Fifteen digits with another start go to the
    // last return.
    if (d.size() == 15 && d.startsWith(QLatin1Char('0')))
        d.remove(0, 1);
    if (d.size() == 14)
        return QStringLiteral("CNPJ: ") + FormatarMascara(QStringLiteral("!00\\.000\\.000\\/0000\\-00;0; "), d);
    if (d.size() == 11)
        return QStringLiteral("CPF: ") + FormatarMascara(QStringLiteral("!000\\.000\\.000\\-00;0; "), d);
    // Uses the text as received, not the extracted digits, so nothing of an unexpected number is
    // lost.
    return QStringLiteral("CNPJ: ") + doc;
}

// The beneficiary name of a region ("707" and the tax number). A boleto
// names its beneficiary's tax number: every full region shows it after the
// name, whatever the correspondent bank.
QString nomeCedente(TLayoutBoleto layout, const TgbTitulo& t, int regiao)
{
    const QString nome = maiusculas(t.Cedente.Nome);
    const QString corr = t.Cedente.ContaBancaria.BancoCorrespondente;
    const QString doc = t.Cedente.NumeroCPFCGC;
    // Stands before the correspondent test, so this layout shows the plain name there even with a
    // correspondent bank.
    if (layout == TLayoutBoleto::Banestes021 && regiao != 2)
        return nome;
    if (corr == u"707")
        return nome + QStringLiteral(" / BANCO DAYCOVAL S.A");
    // Region 0 is the delivery receipt, whose cell is only 80 mm wide. A blank number has to stop
    // here too, since documentoCedente() would turn it into a "CNPJ: " with nothing behind it.
    if (regiao == 0 || doc.trimmed().isEmpty())
        return nome;
    return nome + QStringLiteral("      ") + documentoCedente(doc.trimmed());
}

// Goes by the registered kind of person, not by counting digits as documentoCedente() does. With
// tiOutro the number prints as stored, without prefix or mask.
QString documentoSacado(const TgbPessoa& p)
{
    switch (p.TipoInscricao) {
    case tiPessoaFisica:
        return QStringLiteral("CPF: ") + FormatarMascara(QStringLiteral("!000\\.000\\.000\\-00;0; "), p.NumeroCPFCGC);
    case tiPessoaJuridica:
        return QStringLiteral("CNPJ: ") + FormatarMascara(QStringLiteral("!00\\.000\\.000\\/0000\\-00;0; "), p.NumeroCPFCGC);
    case tiOutro: break;
    }
    return p.NumeroCPFCGC;
}

// Joins the parts without testing them, so an empty part leaves its separators in the line. The
// postal code goes in unmasked, unlike the payer's in grade().
QString enderecoCedenteLinha(const TgbTitulo& t)
{
    const TgbEndereco& e = t.Cedente.Endereco;
    return e.Rua + QStringLiteral(", ") + e.Numero + QStringLiteral(" - ") + QString(e.CEP) + u' ' + e.Bairro + u' '
           + e.Cidade + u' ' + QString(e.Estado);
}

// Collects the lines in print order and may return an empty list. The order depends on the bank:
// 329 has the title's own lines before the computed ones, the others after them. The lines for
// correspondent 320 come last.
QStringList instrucoes(TLayoutBoleto layout, const RegrasLayout& r, const TgbTitulo& t, const Textos& x)
{
    QStringList l;
    const bool banco329 = r.ordem329 && x.codigo == u"329";
    if (banco329)
        l += t.Instrucoes;
    // With another value than 1 the four computed lines are left out altogether; otherwise each
    // one still needs its own date or a non-zero amount.
    if (t.GeraObsevacaoPadraoVariaveis == 1) {
        if (t.DataProtesto.isValid())
            l << QStringLiteral("Protestar em ") + data(t.DataProtesto);
        // The rebate line names a deadline in either case, falling back to the due date when it
        // has no date of its own. The discount and interest lines drop the phrase instead.
        if (t.ValorAbatimento != 0)
            l << QStringLiteral("Conceder abatimento de ") + reais(t.ValorAbatimento)
                     + QStringLiteral(" para pagamento até ")
                     + data(t.DataAbatimento.isValid() ? t.DataAbatimento : t.DataVencimento);
        if (t.ValorDesconto != 0)
            l << QStringLiteral("Conceder desconto de ") + reais(t.ValorDesconto)
                     + (t.DataDesconto.isValid() ? QStringLiteral(" para pagamento até ") + data(t.DataDesconto) : QString());
        if (t.ValorMoraJuros != 0)
            l << QStringLiteral("Cobrar juros de ") + reais(t.ValorMoraJuros) + QStringLiteral(" por dia de atraso")
                     + (t.DataMoraJuros.isValid() ? QStringLiteral(" para pagamento a partir de ") + data(t.DataMoraJuros)
                                                  : QString());
    }
    // Counterpart of the test at the top: exactly one of the two runs, so the title's own lines
    // appear once.
    if (!banco329)
        l += t.Instrucoes;
    if (t.Cedente.ContaBancaria.BancoCorrespondente == u"320") {
        if (r.linhasFiduciarias == 3)
            l << QStringLiteral("Titulo cedido fiduciariamente, não pagar diretamente a ") + t.Cedente.RazaoSocial;
        if (r.linhasFiduciarias >= 2) {
            l << t.Cedente.RazaoSocial + QStringLiteral(" CNPJ: ") + t.Cedente.NumeroCPFCGC;
            l << enderecoCedenteLinha(t);
        }
    }
    (void)layout;
    return l;
}

// Rows 1 to 11 of a full region (1 payer's receipt, 2 registration stub, 3 compensation stub).
void grade(Regiao& g, const RegrasLayout& r, TLayoutBoleto layout, const TgbTitulo& t, const Textos& x, int regiao)
{
    const double d = regiao == 2 ? -1.3 : 0; // the registration stub sits a little higher
    // Left edge of the right-hand column, which holds the due date, the numbers and the amounts;
    // it is 190 - 135.5 = 54.5 mm wide.
    const double R = 135.5;
    const double W = 190;
    // For rows 1 and 2, which move only with the registration stub: 15.6 becomes 14.3 there.
    auto y = [d](double mm) { return mm + d; };
    // Document rows of the older payer's receipt start lower (its address lines).
    const double dd = regiao == 1 ? r.deslocamentoRecibo : 0;
    // For row 3 and below, which also take the receipt's shift. In the SemRegistro payer's receipt
    // 22.2 becomes 30.1, and that opens the gap for the two address lines. Rules and texts of a
    // row must use the same helper or they drift apart.
    auto yd = [&](double mm) { return mm + d + dd; };

    // rules
    g.linhaH(0, W, y(9.5));
    g.linhaH(0, W, y(15.6));
    for (double h : {22.2, 28.6, 34.9, 66.7, 81.8})
        g.linhaH(0, W, yd(h));
    // The value column is cut into five cells, while the instructions to its left stay one open
    // area.
    for (double h : {41.3, 47.6, 54.0, 60.3})
        g.linhaH(R, W, yd(h));
    g.linhaV(R, y(9.5), yd(66.7));
    // These run through rows 3 and 4. The one at 33.1 closes the document date in row 3 and, where
    // the layout has a CIP box, parts it from Carteira in row 4.
    for (double v : {33.1, 60.6, 100.8})
        g.linhaV(v, yd(22.2), yd(34.9));
    // Between document kind and acceptance, in row 3 only; the next rule, at 25.4, belongs to row
    // 4 only.
    g.linhaV(81.8, yd(22.2), yd(28.6));
    g.linhaV(25.4, yd(28.6), yd(34.9));
    if (r.cip || layout == TLayoutBoleto::Caixa104)
        g.linhaV(47.6, yd(28.6), yd(34.9));
    g.linhaV(0, y(9.8), yd(82.0));
    g.linhaV(W, y(9.8), yd(82.0));

    const bool entregaRegras = r.tabelaBancos; // per-bank rules of the document row
    // row 1
    const double largLocal = r.parcela ? 110 : R;
    g.rotulo(QStringLiteral("lblLocalPagamento"), 0, y(9.5), largLocal, cabecalhoLocal(layout, t, x, false));
    const double ptLocal = layout == TLayoutBoleto::Padrao && x.codigo == u"001" ? 7 : 8;
    g.valor(QStringLiteral("txtLocalPagamento"), 0, y(9.5), largLocal, textoLocal(layout, t, x), ptLocal);
    if (r.parcela) {
        g.linhaV(110, y(9.5), y(15.6));
        g.rotulo(QStringLiteral("lblParcela"), 110, y(9.5), R - 110, QStringLiteral("Parcela"));
        g.valor(QStringLiteral("txtParcela"), 110, y(9.5), R - 110, t.Parcela, 9, true, Qt::AlignCenter);
    }
    g.rotulo(QStringLiteral("lblDataVencimento"), R, y(9.5), W - R, QStringLiteral("Vencimento"));
    g.valor(QStringLiteral("txtDataVencimento"), R, y(9.5), W - R, data(t.DataVencimento), 9, true,
            r.parcela ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);

    // row 2: beneficiary and its address
    const QString enderecoCedente = t.Cedente.EnderecoCedente;
    // SemRegistro has address lines of its own further down, and Banestes021 leaves the address
    // out of the compensation stub.
    const bool comEndereco = layout != TLayoutBoleto::SemRegistro && !enderecoCedente.isEmpty()
                             && !(layout == TLayoutBoleto::Banestes021 && regiao == 3);
    // Heights of caption, name and address, then the left edge of the name.
    struct Pos { double cap, nome, end, esquerda; };
    // Indexed by region, with slot 0 empty because the delivery receipt does not come through
    // grade(). With an address, the name moves up beside its caption to make room: in region 1 the
    // name runs from 16.1 to 19.1 and the address from 19.6 to 21.8, above the rule at 22.2. The
    // values are final and do not pass through y().
    static const Pos presente[4] = {{}, {16.7, 16.1, 19.6, 12.7}, {16.1, 15.6, 19.1, 12.7}, {17.2, 16.7, 20.1, 12.7}};
    // Without an address the name goes below the caption and starts further left, at 2.1 mm; the
    // address height is not used.
    static const Pos ausente[4] = {{}, {16.1, 18.8, 0, 2.1}, {15.6, 18.0, 0, 2.1}, {16.1, 19.1, 0, 2.1}};
    const Pos p = comEndereco ? presente[regiao] : ausente[regiao];
    g.texto(QStringLiteral("lblNomeCedente"), 0.5, p.cap, 12, 2.4, QString::fromUtf16(r.cedente), fonte(6));
    g.texto(QStringLiteral("txtNomeCedente"), p.esquerda, p.nome, R - p.esquerda - 0.5, 3.0,
            nomeCedente(layout, t, regiao), fonte(8));
    if (comEndereco)
        g.texto(QStringLiteral("txtEnderecoCedente"), 0.5, p.end, R - 1, 2.2, enderecoCedente, fonte(5));
    g.rotulo(QStringLiteral("lblAgenciaCodigoCedente"), R, y(15.6), W - R, QString::fromUtf16(r.agenciaCodigo));
    g.valor(QStringLiteral("txtAgenciaCodigoCedente"), R, y(15.6), W - R, x.agenciaCodigo, 8, false,
            Qt::AlignRight | Qt::AlignVCenter);
    // Fills the gap that deslocamentoRecibo opens between row 2 and the shifted row 3: the address
    // lines on the left, a box for the bank on the right.
    if (layout == TLayoutBoleto::SemRegistro && regiao == 1) {
        g.texto(QStringLiteral("txtCedenteRuaNumeroComplementoBairro"), 2.1, y(22.0) - 1.6, R - 3, 3.2,
                t.Cedente.Endereco.Rua, fonte(8));
        g.texto(QStringLiteral("txtCedenteCEPEstado"), 2.1, y(25.4) - 1.6, R - 3, 3.2, t.Cedente.Endereco.Complemento,
                fonte(8));
        g.rotulo(QStringLiteral("lblParaUsoDoBanco"), R, y(22.2), W - R, QStringLiteral("Para Uso do Banco"));
        g.linhaH(R, W, y(22.2));
    }

    // row 3
    const bool limpaDoc = x.semRegistro && layout == TLayoutBoleto::SemRegistro;
    const QString especieDoc = entregaRegras && x.codigo == u"399" && !limpaDoc ? QStringLiteral("PD") : x.especieDocumento;
    g.rotulo(QStringLiteral("lblDataDocumento"), 0, yd(22.2), 33.1, QString::fromUtf16(r.dataDocumento));
    g.valor(QStringLiteral("txtDataDocumento"), 0, yd(22.2), 33.1, data(t.DataDocumento));
    g.rotulo(QStringLiteral("lblNumeroDocumento"), 33.1, yd(22.2), 27.5, QStringLiteral("Número do Documento"));
    g.valor(QStringLiteral("txtNumeroDocumento"), 33.1, yd(22.2), 27.5, t.NumeroDocumento);
    g.rotulo(QStringLiteral("lblEspecieDocumento"), 60.6, yd(22.2), 21.2, QStringLiteral("Espécie Doc."));
    g.valor(QStringLiteral("txtEspecieDocumento"), 60.6, yd(22.2), 21.2, limpaDoc ? QString() : especieDoc);
    g.rotulo(QStringLiteral("lblAceite"), 81.8, yd(22.2), 19, QStringLiteral("Aceite"));
    g.valor(QStringLiteral("txtAceite"), 81.8, yd(22.2), 19,
            limpaDoc ? QString() : (t.AceiteDocumento == adSim ? QStringLiteral("S") : QStringLiteral("N")));
    g.rotulo(QStringLiteral("lblDataProcessamento"), 100.8, yd(22.2), R - 100.8, QStringLiteral("Data do Processamento"));
    g.valor(QStringLiteral("txtDataProcessamento"), 100.8, yd(22.2), R - 100.8, limpaDoc ? QString() : x.hoje);
    g.rotulo(QStringLiteral("lblNossoNumero"), R, yd(22.2), W - R, QStringLiteral("Nosso Número"));
    g.valor(QStringLiteral("txtNossoNumero"), R, yd(22.2), W - R, x.nossoNumero, 8, false, Qt::AlignRight | Qt::AlignVCenter);

    // row 4
    const bool cobranca341 = layout == TLayoutBoleto::Padrao && x.codigo == u"341" && t.CobrancaRegistrada == 0;
    QString carteira = x.carteira;
    // Changes a local copy, after FormatarBoletoSeDisponivel() has had its turn, so the comparison
    // sees the text that would otherwise be printed.
    if (entregaRegras && x.codigo == u"033" && carteira == u"101")
        carteira = QStringLiteral("RCR");
    if (cobranca341)
        carteira.clear();
    const QString moeda = entregaRegras && x.codigo == u"399" ? QStringLiteral("REAL") : QStringLiteral("R$");
    g.rotulo(QStringLiteral("lblUsoBanco"), 0, yd(28.6), 25.4, QString::fromUtf16(r.usoBanco));
    g.valor(QStringLiteral("txtUsoBanco"), 0, yd(28.6), 25.4, x.usoBanco);
    // Left edge of the Carteira cell, whose right edge is fixed at 47.6: 22.2 mm wide on its own,
    // 14.5 mm when the CIP box comes first.
    double xc = 25.4;
    if (r.cip) {
        g.rotulo(QStringLiteral("lblCIP"), 25.4, yd(28.6), 7.7, QStringLiteral("CIP"));
        g.valor(QStringLiteral("txtCIP"), 25.4, yd(28.6), 7.7, x.cip);
        xc = 33.1;
    }
    g.rotulo(QStringLiteral("lblCarteira"), xc, yd(28.6), 47.6 - xc, QString::fromUtf16(r.carteira));
    g.valor(QStringLiteral("txtCarteira"), xc, yd(28.6), 47.6 - xc, carteira);
    g.rotulo(QStringLiteral("lblEspecieMoeda"), 47.6, yd(28.6), 13, QString::fromUtf16(r.especieMoeda));
    g.valor(QStringLiteral("txtEspecieMoeda"), 47.6, yd(28.6), 13, moeda);
    g.rotulo(QStringLiteral("lblQuantidadeMoeda"), 60.6, yd(28.6), 40.2, QString::fromUtf16(r.quantidade));
    g.valor(QStringLiteral("txtQuantidadeMoeda"), 60.6, yd(28.6), 40.2, QString());
    g.rotulo(QStringLiteral("lblValorMoeda"), 100.8, yd(28.6), R - 100.8, QString::fromUtf16(r.valor));
    g.valor(QStringLiteral("txtValorMoeda"), 100.8, yd(28.6), R - 100.8, QString());
    g.rotulo(QStringLiteral("lblValorDocumento"), R, yd(28.6), W - R, QStringLiteral("(=) Valor do Documento"));
    g.valor(QStringLiteral("txtValorDocumento"), R, yd(28.6), W - R, valor(t.ValorDocumento), 9, true,
            Qt::AlignRight | Qt::AlignVCenter);

    // rows 5 to 9: instructions and the value column
    QString caption;
    // Only "S" puts the responsibility on the Sacador/Avalista; another value, an empty one
    // included, names the beneficiary.
    if (layout == TLayoutBoleto::Caixa104)
        caption = t.Cedente.ContaBancaria.BoletoResponsabilidade == u"S"
                      ? (regiao == 2 ? QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista.)")
                                     : QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista)"))
                      : QStringLiteral("Instruções (Texto de Responsabilidade do Beneficiário)");
    else
        caption = t.Cedente.ContaBancaria.BoletoResponsabilidade == u"S"
                      ? QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do Sacador/Avalista.)")
                      : QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)");
    g.rotulo(QStringLiteral("lblInstrucoes"), 0, yd(34.9), R, caption);
    // Placed without text. PreencherBoletoLayout() finds it by name plus suffix and puts the
    // instructions in, so this name must stay the same in both places.
    ReportElement* memo = g.texto(QStringLiteral("txtInstrucoes"), 1, yd(37.6), 133, r.asbace ? 25.1 : 28.0,
                                  QString(), fonte(r.fonteInstrucoes), Qt::AlignLeft | Qt::AlignTop);
    memo->wordWrap = true;
    if (r.asbace)
        g.texto(QStringLiteral("txtChaveASBACE"), 1, yd(62.9), 133, 3.4,
                QStringLiteral("CHAVE ASBACE: ") + t.ChaveASBACE, fonte(6, true));
    // Entry i of the captions, element names, amounts and heights describes the same cell. The two
    // fixed zeros have no source in the title and leave their cells blank for filling in by hand.
    const qint64 montantes[5] = {t.DescontoAbatimento, 0, 0, t.ValorOutrosCreditos, t.ValorCobrado};
    const char16_t* nomesLbl[5] = {u"lblValorDescontoAbatimento", u"lblOutrasDeducoes", u"lblValorMoraMulta",
                                   u"lblOutrosAcrescimos", u"lblValorCobrado"};
    const char16_t* nomesTxt[5] = {u"txtValorDescontoAbatimento", u"txtValorDescontoAbatimentoB", u"txtValorMoraMulta",
                                   u"txtValorMoraMultaB", u"txtValorCobrado"};
    // The same heights as the rules drawn above; moving one means moving the other.
    const double topos[5] = {34.9, 41.3, 47.6, 54.0, 60.3};
    for (int i = 0; i < 5; ++i) {
        QString lbl = QString::fromUtf16(r.valores[i]);
        if (cobranca341 && (i == 1 || i == 3))
            lbl.clear();
        g.rotulo(QString::fromUtf16(nomesLbl[i]), R, yd(topos[i]), W - R, lbl);
        // Zero and negative amounts print nothing: ValorOutrosCreditos 25000 shows as 2.50 in the
        // fourth cell, while 0 leaves it blank.
        const QString v = !cobranca341 && montantes[i] > 0 ? valor(montantes[i]) : QString();
        g.valor(QString::fromUtf16(nomesTxt[i]), R, yd(topos[i]), W - R, v, 8, false, Qt::AlignRight | Qt::AlignVCenter);
    }

    // row 10: payer
    const TgbEndereco& e = t.Sacado.Endereco;
    g.rotulo(QStringLiteral("lblSacado"), 0, yd(66.7), 20, QString::fromUtf16(r.sacado));
    g.texto(QStringLiteral("txtSacadoNome"), 12, yd(66.9), 120, 3.0, maiusculas(t.Sacado.Nome), fonte(8));
    g.texto(QStringLiteral("txtSacadoRuaNumeroComplemento"), 12, yd(69.9), 120, 3.0,
            maiusculas(e.Rua + QStringLiteral(", ") + e.Numero + QStringLiteral("   ") + e.Complemento), fonte(8));
    // The mask turns 12345678 into 12345-678. Blank parts leave only their spacing.
    g.texto(QStringLiteral("txtSacadoCEPBairroCidadeEstado"), 12, yd(72.9), 120, 3.0,
            maiusculas(FormatarMascara(QStringLiteral("00000-000;0; "), e.CEP) + QStringLiteral("    ") + e.Bairro
                       + QStringLiteral("    ") + e.Cidade + QStringLiteral("    ") + QString(e.Estado)),
            fonte(8));
    g.rotulo(QStringLiteral("lblSacadoCPFCGC"), R, yd(66.7), W - R, QString::fromUtf16(r.cpfSacado));
    g.valor(QStringLiteral("txtSacadoCPFCGC"), R, yd(66.7), W - R, documentoSacado(t.Sacado));
    // The cell normally repeats the Nosso Número; for unregistered collection of bank 399 it stays
    // empty in these two layouts.
    const bool baixaVazia = (layout == TLayoutBoleto::Padrao || layout == TLayoutBoleto::SemRegistro) && x.semRegistro;
    g.rotulo(QStringLiteral("lblCodigoBaixa"), R, yd(72.6), W - R, QStringLiteral("Código de Baixa"));
    g.valor(QStringLiteral("txtCodigoBaixa"), R, yd(72.6), W - R, baixaVazia ? QString() : x.nossoNumero);

    // row 11: sacador/avalista (not in the registration stub)
    if (regiao != 2) {
        // Without a name the three elements are still placed, with empty text, so they can be
        // found by name either way.
        const bool aval = !t.SacadoAvalista.Nome.isEmpty();
        g.texto(QStringLiteral("lblSacadoAvalista"), 0.5, yd(78.6), 20, 2.6,
                aval ? QStringLiteral("Sacador / Avalista ") : QString(), fonte(6));
        g.texto(QStringLiteral("txtSacadoAvalistaNome"), 21, yd(78.6), 90, 2.6,
                aval ? maiusculas(t.SacadoAvalista.Nome) : QString(), fonte(6, true));
        g.texto(QStringLiteral("txtSacadoAvalistaCPFCGC"), R, yd(78.6), W - R, 2.6,
                aval ? QStringLiteral("CNPJ: ")
                           + FormatarMascara(QStringLiteral("!00\\.000\\.000\\/0000\\-00;0; "), t.SacadoAvalista.NumeroCPFCGC)
                     : QString(),
                fonte(6, true));
    }
}

// Draws the delivery receipt, with a denser grid than grade(): six rows within 46 mm, values at 7
// points, and no instructions, amounts column or bars.
void preencherEntrega(Regiao& g, const RegrasLayout& r, TLayoutBoleto layout, const TgbTitulo& t, const Textos& x)
{
    cabecalho(g, r, layout, x, true);
    g.texto(QStringLiteral("lblTitulo"), 63, 0.5, 127, 8.5, QStringLiteral("Comprovante de Entrega"), fonte(11),
            Qt::AlignRight | Qt::AlignBottom);
    const double W = 190;
    for (double h : {9.5, 16.5, 27.0, 33.0, 39.0, 46.0})
        g.linhaH(0, W, h);
    g.linhaV(0, 9.5, 46.0);
    g.linhaV(W, 9.5, 46.0);
    g.linhaV(80, 9.5, 33.0);
    g.linhaV(115, 9.5, 46.0);
    // Like Regiao::valor() but lower, to suit rows of 6 mm: in the row at 27.0 the value runs from
    // 29.5 to 32.7, above the rule at 33.0.
    auto v7 = [&](const QString& n, double x0, double y0, double w, const QString& s) {
        return g.texto(n, x0 + 0.5, y0 + 2.5, w - 1, 3.2, s, fonte(7));
    };
    g.rotulo(QStringLiteral("lblNomeCedente"), 0, 9.5, 80, QString::fromUtf16(r.cedente));
    v7(QStringLiteral("txtNomeCedente"), 0, 9.5, 80, nomeCedente(layout, t, 0));
    g.rotulo(QStringLiteral("lblAgenciaCodigoCedente"), 80, 9.5, 35, QString::fromUtf16(r.agenciaCodigo));
    v7(QStringLiteral("txtAgenciaCodigoCedente"), 80, 9.5, 35, x.agenciaCodigo);
    g.rotulo(QStringLiteral("lblMotivos"), 115, 9.5, 75, QStringLiteral("Motivos de não entrega(para uso da empresa entregadora)"));
    g.rotulo(QStringLiteral("lblSacado"), 0, 16.5, 80, QString::fromUtf16(r.sacado));
    v7(QStringLiteral("txtSacadoNome"), 0, 16.5, 80, maiusculas(t.Sacado.Nome));
    g.rotulo(QStringLiteral("lblNossoNumero"), 80, 16.5, 35, QStringLiteral("Nosso Número"));
    v7(QStringLiteral("txtNossoNumero"), 80, 16.5, 35, x.nossoNumero);
    // Listed column by column, three to a column.
    static const char16_t* marcas[9] = {u"(  ) Mudou-se", u"(  ) Ausente", u"(  ) Não existe n. indicado",
                                        u"(  ) Recusado", u"(  ) Não Procurado", u"(  ) Falecido",
                                        u"(  ) Desconhecido", u"(  ) Endereço insuficiente",
                                        u"(  ) Outros(anotar no verso)"};
    for (int i = 0; i < 9; ++i)
        g.texto(QStringLiteral("lblMotivo%1").arg(i + 1), 115.5 + (i / 3) * 25, 17 + (i % 3) * 3.2, 25, 2.8,
                QString::fromUtf16(marcas[i]), fonte(6));
    const bool moedaReal = r.tabelaBancos && x.codigo == u"399";
    g.linhaV(30, 27.0, 33.0);
    g.linhaV(55, 27.0, 33.0);
    g.rotulo(QStringLiteral("lblDataVencimento"), 0, 27.0, 30, QStringLiteral("Vencimento"));
    v7(QStringLiteral("txtDataVencimento"), 0, 27.0, 30, data(t.DataVencimento));
    g.rotulo(QStringLiteral("lblNumeroDocumento"), 30, 27.0, 25, QStringLiteral("N. do Documento"));
    v7(QStringLiteral("txtNumeroDocumento"), 30, 27.0, 25, t.NumeroDocumento);
    g.rotulo(QStringLiteral("lblEspecieMoeda"), 55, 27.0, 25, QStringLiteral("Espécie Moeda"));
    v7(QStringLiteral("txtEspecieMoeda"), 55, 27.0, 25, moedaReal ? QStringLiteral("REAL") : QStringLiteral("R$"));
    g.rotulo(QStringLiteral("lblValorDocumento"), 80, 27.0, 35, QStringLiteral("Valor do Documento"));
    v7(QStringLiteral("txtValorDocumento"), 80, 27.0, 35, valor(t.ValorDocumento));
    const char16_t* recebi[5] = {u"Recebi(emos) o bloqueto", u"Data", u"Assinatura", u"Data", u"Entregador"};
    // Six edges for five cells: cell i reaches from xs[i] to xs[i + 1].
    const double xs[6] = {0, 40, 60, 115, 135, 190};
    for (int i = 0; i < 5; ++i) {
        // Edge 0 is the frame and edge 3, at 115 mm, is already covered by the long rule drawn
        // further up.
        if (i > 0 && i != 3)
            g.linhaV(xs[i], 33.0, 39.0);
        g.rotulo(QStringLiteral("lblRecebi%1").arg(i + 1), xs[i], 33.0, xs[i + 1] - xs[i], QString::fromUtf16(recebi[i]));
    }
    g.linhaV(135, 33.0, 39.0);
    g.rotulo(QStringLiteral("lblLocalPagamento"), 0, 39.0, 115, cabecalhoLocal(layout, t, x, true));
    v7(QStringLiteral("txtLocalPagamento"), 0, 39.0, 115, textoLocal(layout, t, x));
    g.rotulo(QStringLiteral("lblDataProcessamento"), 115, 39.0, 75, QStringLiteral("Data Processamento"));
    v7(QStringLiteral("txtDataProcessamento"), 115, 39.0, 75, x.hoje);
    g.band.line(QStringLiteral("corte") + g.sufixo, QRectF(0, 48.5, W, 0), 0.1);
}

// The bars: one filled box per bar of the bar pattern, over the box.
void barras(ReportBand& band, const QString& padrao, const QRectF& caixa)
{
    // Without a usable pattern the area stays blank and the rest of the slip still prints.
    if (padrao.isEmpty() || padrao == u"Erro")
        return;
    // Counts the pattern in narrow widths, a wide one being three of them, so that it fills the
    // box exactly. "0011" is 1 + 1 + 3 + 3 = 8 units; in a box 109.8 mm wide one unit is 13.725
    // mm.
    int unidades = 0;
    for (QChar c : padrao)
        unidades += c == u'1' ? 3 : 1;
    const double u = caixa.width() / unidades;
    double xx = caixa.left();
    // The pattern opens with a bar, then gaps and bars take turns. In "0011" the bars are the
    // first and third characters, at 0 and 27.45 mm from the left, 13.725 and 41.175 mm wide.
    bool barra = true;
    int n = 0;
    for (QChar c : padrao) {
        const double w = (c == u'1' ? 3 : 1) * u;
        if (barra) {
            ReportElement e;
            e.kind = ReportElement::Kind::Box;
            e.name = QStringLiteral("imgCodigoBarras3.%1").arg(++n);
            e.rect = QRectF(xx, caixa.top(), w, caixa.height());
            e.penWidth = 0;
            e.fill = Qt::black;
            band.add(std::move(e));
        }
        // Moves on for gaps as well as bars; a gap is just the space left between two boxes.
        xx += w;
        barra = !barra;
    }
}

} // namespace

// Fills a freshly built TBoleto from the title. The number checks come before b is changed, and
// the steps that can fail on the bank or the number come before the first element is drawn.
// Elements are added to the bands, not replaced, so each TBoleto is meant for one fill. The title
// is not const because building the bar code changes it.
void PreencherBoletoLayout(TgbTitulo& t, TBoleto& b)
{
    const TLayoutBoleto layout = b.Layout;
    const RegrasLayout& r = regras(layout);
    Textos x;
    x.codigo = t.Cedente.ContaBancaria.Banco.Codigo();
    // Set for bank 399 in whatever layout; semRegistroProprio below also asks for the SemRegistro
    // layout.
    x.semRegistro = x.codigo == u"399" && t.CobrancaRegistrada == 0;
    const bool semRegistroProprio = layout == TLayoutBoleto::SemRegistro && x.semRegistro;

    // 1. derived texts
    if (layout == TLayoutBoleto::Caixa104 || layout == TLayoutBoleto::Banestes021)
        x.agenciaCodigo = t.Cedente.ContaBancaria.CodigoAgencia + u'/' + t.Cedente.CodigoCedente;
    else if (x.codigo == u"399")
        x.agenciaCodigo = t.Cedente.CodigoCedente;
    else
        x.agenciaCodigo = t.Cedente.ContaBancaria.CodigoAgencia + u'/' + t.Cedente.CodigoCedente;
    // Accepts only a whole number other than zero. Empty text or "000" raises the runtime_error
    // with the message; "12A", blanks alone or more digits than a qlonglong holds fail the
    // conversion and raise EConvertError. The parsed value serves the test only: what prints is
    // the original text, leading zeros included.
    bool numero = false;
    const qlonglong nn = t.NossoNumero.trimmed().toLongLong(&numero);
    if (t.NossoNumero.isEmpty() || (numero && nn == 0))
        throw std::runtime_error(
            (QStringLiteral("Nosso Número em branco ou Inválido (") + t.NossoNumero + QStringLiteral(")!")).toStdString());
    if (!numero)
        throw EConvertError::invalidInteger(t.NossoNumero);
    // With the option on, 12345 and a check digit of 6 print as 12345-6. Unregistered collection
    // of 399 in its own layout shows the number without the digit.
    if (!semRegistroProprio && t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1)
        x.nossoNumero = t.NossoNumero + u'-' + t.CalcularDigitoNossoNumero();
    else
        x.nossoNumero = t.NossoNumero;
    x.carteira = t.Carteira;
    x.cip = t.Cedente.ContaBancaria.CIP;
    // Comes after the defaults above, because it receives them and may put the bank's own format
    // in their place.
    FormatarBoletoSeDisponivel(t, x.agenciaCodigo, x.nossoNumero, x.carteira, x.especieDocumento, x.usoBanco);
    // Set again because the call above may have changed it; this case shows the beneficiary code
    // alone, without the branch.
    if (semRegistroProprio)
        x.agenciaCodigo = t.Cedente.CodigoCedente;

    // 2. instructions
    b.txtInstrucoes = instrucoes(layout, r, t, x);

    // 3. report title (the bank's name raises for a code without class)
    x.nomeBanco = t.Cedente.ContaBancaria.Banco.Nome();
    if (layout == TLayoutBoleto::SemRegistro)
        b.title = QStringLiteral("Cobrança - ") + t.NumeroDocumento + QStringLiteral(" - ") + x.nomeBanco
                  + QStringLiteral(" - Sacado: ") + t.Sacado.Nome;
    else
        b.title = QStringLiteral(" Cobrança - ") + t.NumeroDocumento + QStringLiteral("  ") + x.nomeBanco
                  + QStringLiteral(" - Sacado: ") + t.Sacado.Nome;

    // 4. bank-code box
    const QString corr = t.Cedente.ContaBancaria.BancoCorrespondente;
    x.codigoBox = x.codigo + u'-' + t.Cedente.ContaBancaria.Banco.Digito();
    // Overrides the usual code and digit. 237 changes only for these two correspondents; with
    // another one it keeps the digit from Banco.
    if (r.excecoesCodigo) {
        if (x.codigo == u"237" && corr == u"229")
            x.codigoBox = QStringLiteral("237-2");
        else if (x.codigo == u"237" && corr == u"707")
            x.codigoBox = QStringLiteral("237-4");
        else if (x.codigo == u"748")
            x.codigoBox = QStringLiteral("748-X");
        else if (x.codigo == u"329")
            x.codigoBox = QStringLiteral("329-8");
    }
    // Read once, so the regions of one slip cannot show different dates around midnight.
    x.hoje = data(gbAgora());

    // The bar code also sets the ASBACE key the 021 layout prints.
    const auto codigo = t.CodigoBarra();
    x.linhaDigitavel = codigo->LinhaDigitavel();
    x.padraoBarras = codigo->GetPadraoBarras();

    // Only the delivery receipt and the registration stub are optional; the payer's receipt and
    // the compensation stub are filled in any case.
    b.QRBandComprovanteEntrega.enabled = t.ImprimeComprovanteEntrega == aSim;
    b.QRFichaRegistro.enabled = t.ImprimeFichaRegistro == tSim;
    const QString memo = b.txtInstrucoes.join(u'\n');

    if (b.QRBandComprovanteEntrega.enabled) {
        Regiao g{b.QRBandComprovanteEntrega, QStringLiteral("Entrega")};
        preencherEntrega(g, r, layout, t, x);
    }

    // payer's receipt
    {
        Regiao g{b.QRSubDetail1, QString()};
        cabecalho(g, r, layout, x, false);
        grade(g, r, layout, t, x, 1);
        // find() is used without a test, so grade() must have placed the element first, under this
        // region's suffix.
        g.band.find(QStringLiteral("txtInstrucoes"))->text = memo;
        // The space right of the code box depends on the layout. SemRegistro shows two headings
        // and no typeable line, Caixa104 shows the line in any case, and the other two show it
        // only when LinhaDigitavelRecibPagador is "1".
        if (layout == TLayoutBoleto::SemRegistro) {
            g.texto(QStringLiteral("lblCNR"), 63, 0, 127, 4.5, QStringLiteral("CNR - COBRANÇA NÃO REGISTRADA"), fonte(12),
                    Qt::AlignRight | Qt::AlignVCenter);
            g.texto(QStringLiteral("lblReciboSacado"), 63, 4.5, 127, 4.5, QStringLiteral("Recibo do Sacado"), fonte(12),
                    Qt::AlignRight | Qt::AlignVCenter);
        } else if (layout == TLayoutBoleto::Caixa104) {
            g.texto(QStringLiteral("lblReciboPagador"), 63, 0, 127, 3.8, QStringLiteral("Recibo do Pagador"), fonte(9),
                    Qt::AlignRight | Qt::AlignVCenter);
            g.texto(QStringLiteral("txtLinhaDigitavel4"), 57, 3.8, 133, 5.2, x.linhaDigitavel, fonte(12),
                    Qt::AlignCenter);
        } else if (t.Cedente.LinhaDigitavelRecibPagador == u"1") {
            g.texto(QStringLiteral("lblReciboPagador"), 63, 0, 127, 4.0, QStringLiteral("Recibo Pagador"), fonte(10),
                    Qt::AlignRight | Qt::AlignVCenter);
            g.texto(QStringLiteral("txtLinhaDigitavel"), 57, 4.0, 133, 5.0, x.linhaDigitavel, fonte(11),
                    Qt::AlignRight | Qt::AlignVCenter);
        } else {
            g.texto(QStringLiteral("lblReciboSacado"), 57, 0.5, 133, 8.5, QStringLiteral("Recibo do Pagador"), fonte(11),
                    Qt::AlignCenter);
        }
        // The lines below the grid move down with it: 83.0 becomes 90.9 in the SemRegistro
        // receipt.
        const double dd = r.deslocamentoRecibo;
        g.texto(QStringLiteral("lblCheque1"), 0.5, 83.0 + dd, 120, 2.8,
                QStringLiteral("Recebimento através do cheque núm.                             do banco"), fonte(6));
        g.texto(QStringLiteral("lblCheque2"), 0.5, 85.8 + dd, 120, 2.8,
                QStringLiteral("Esta quitação só terá validade após o pagamento do cheque pelo"), fonte(6));
        g.texto(QStringLiteral("lblCheque3"), 0.5, 88.6 + dd, 120, 2.8,
                layout == TLayoutBoleto::SemRegistro ? QStringLiteral("banco sacado.") : QStringLiteral("banco pagador."),
                fonte(6));
        g.texto(QStringLiteral("lblAutenticacao"), 135.5, 82.2 + dd, 54.5, 2.8, QStringLiteral("Autenticação mecânica"),
                fonte(6), Qt::AlignRight | Qt::AlignVCenter);
        if (r.servicosCaixa) {
            ReportElement* e = g.texto(
                QStringLiteral("QRMemo1"), 11.4, 90.8, 167.5, 9.5,
                QStringLiteral("SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)\n"
                               "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492\n"
                               "Ouvidoria: 0800 725 7474 ")
                    + EnderecoWebCaixa(),
                fonte(7), Qt::AlignHCenter | Qt::AlignTop);
            e->wordWrap = true;
        }
        // Measured from the bottom of the band, so it follows the layout's height: 96.5 in a band
        // of 97.1.
        g.band.line(QStringLiteral("corte"), QRectF(0, g.band.height - 0.6, 190, 0), 0.1);
    }

    if (b.QRFichaRegistro.enabled) {
        Regiao g{b.QRFichaRegistro, QStringLiteral("2")};
        cabecalho(g, r, layout, x, false);
        g.texto(QStringLiteral("lblTitulo"), 63, 0.5, 127, 8.5, QStringLiteral("Ficha de Registro"), fonte(12),
                Qt::AlignRight | Qt::AlignVCenter);
        // Region 2 raises the grid by 1.3 mm and leaves out the Sacador/Avalista row, which is why
        // the authentication line below also sits higher than in the receipt.
        grade(g, r, layout, t, x, 2);
        g.band.find(QStringLiteral("txtInstrucoes2"))->text = memo;
        g.texto(QStringLiteral("lblAutenticacao"), 135.5, 81.0, 54.5, 2.8, QStringLiteral("Autenticação mecânica"),
                fonte(6), Qt::AlignRight | Qt::AlignVCenter);
        g.band.line(QStringLiteral("corte2"), QRectF(0, g.band.height - 0.6, 190, 0), 0.1);
    }

    // compensation stub
    {
        // Last region of the page, so it has no cut line below it.
        Regiao g{b.bandDetalhe, QStringLiteral("3")};
        cabecalho(g, r, layout, x, false);
        g.texto(QStringLiteral("txtLinhaDigitavel"), 57, 0.5, 133, 8.5, x.linhaDigitavel, fonte(12), Qt::AlignCenter);
        grade(g, r, layout, t, x, 3);
        g.band.find(QStringLiteral("txtInstrucoes3"))->text = memo;
        g.texto(QStringLiteral("lblAutenticacao"), 110, 82.0, 80, 2.8,
                QStringLiteral("Autenticação mecânica - Ficha de Compensação"), fonte(6), Qt::AlignRight | Qt::AlignVCenter);
        // The bars go under the grid, in the box the layout gives: from 83.6 to 96.6 in the
        // default one, within a band of 100 mm.
        barras(g.band, x.padraoBarras, r.barras);
    }
}

} // namespace korva
