/*
 * Prints the foot block of a certificate or guide from one placement table. Each entry point names
 * a block and passes it to ImprimeBloco, which goes through the items in order, takes the block's
 * cell from kTabela and picks its M or O place by the calculo_faturamento setting. An item without
 * a place is skipped; the others get their text from the screen, the report's current row, the
 * settings or a fixed word. Two states of the screen, company data and DIVERSOS, choose between
 * items made for the same field of the form.
 */
#include "layouts/certificados/FamiliaCertificado.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/NumEdit.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"
#include "ui/Edit.h"

#include <QTimeEdit>

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

// The six foot blocks of the screen: one routine over one placement table.
namespace korva {

namespace {

using familia_certificado::NumeroInspecao;

// R: the CavuroPerumbaleta guide's own block.
enum Bloco { C, G, P, V, F, R, kBlocos };

// What a block can print. A new value needs a row in kTabela and a case in ImprimeBloco, and also
// an entry in kOrdemV if V is to print it. Items ending in Dados print with company data on, those
// ending in Diversos with ImprimeDiversos on.
enum class Item {
    Notas,
    Serie,
    Peso,
    Quantidade,
    Graus,
    PontoEmbarque,
    Remetente,
    Embarcador,
    Origem,
    CidadeEmpresa,
    NomeEmpresa,
    Cavuro,
    LinhaMurtazela,
    ConsignatarioDiversos,
    Consignatario,
    Inspecao,
    NomeEmpresaDados,
    TransporteDados,
    Transporte,
    DestinoDiversos,
    Destino,
    HoraLacre,
    NumeroLacre,
    Vias,
    Lugar,
    Dia,
    Mes,
    Ano,
};

// A row and column on the page. Row 0 marks a place that is not there, so a default Lugar means
// the item is not printed.
struct Lugar {
    int linha = 0;
    int coluna = 0;
    bool existe() const { return linha != 0; }
};

// Where a block prints an item: M with 'METODO_C', O otherwise.
struct Celula {
    // The table fills some cells by position, such as {{34, 117}, {34, 120}, 0, true}, where the
    // last value is anoCurtoM. A field added or moved in between would shift those values without
    // an error.
    Lugar m;
    Lugar o;
    int corte = 0;             // only the first characters
    bool anoCurtoM = false;    // "YY" under M
    // Drops the item while company data are printed. The switch looks at it for Origem alone,
    // where V gives the place to the company's own lines.
    bool semDadosEmpresa = false;
    bool anoCurto = false; // "YY" always
    bool placa = false;    // company-data transport with the plate
};

// The same place in both modes.
constexpr Celula S(int l, int c) { return {{l, c}, {l, c}}; }
// One place per mode: MO(23, 24, 23, 32) prints at column 24 under 'METODO_C' and at column 32
// otherwise.
constexpr Celula MO(int lm, int cm, int lo, int co) { return {{lm, cm}, {lo, co}}; }
// Leaves the O place at row 0, so the item disappears outside 'METODO_C'.
constexpr Celula SoM(int l, int c) { return {{l, c}, {}}; }
// No place in either mode: the block never prints the item.
constexpr Celula N{};
// Works on a copy, so it can wrap another cell inside the table: Corte(S(28, 84), 35) keeps the
// place and limits the text to 35 characters. AnoCurto and Placa work the same way.
constexpr Celula Corte(Celula c, int n)
{
    c.corte = n;
    return c;
}
constexpr Celula AnoCurto(Celula c)
{
    c.anoCurto = true;
    return c;
}
constexpr Celula Placa(Celula c)
{
    c.placa = true;
    return c;
}

// The cells are found by the number of the Bloco, so their order has to follow that enum. Cells
// left off the end of a row would be empty, like N.
struct LinhaTabela {
    Item item;
    std::array<Celula, kBlocos> blocos; // C, G, P, V, F, R
};

// clang-format off
const std::vector<LinhaTabela> kTabela{
    {Item::Notas,          {MO(23, 24, 23, 32), MO(23, 25, 23, 32), S(24, 25), S(38, 25), S(24, 25), S(24, 20)}},
    {Item::Serie,          {MO(23, 44, 23, 60), MO(23, 55, 23, 60), MO(24, 55, 24, 28), S(38, 83), S(24, 55), S(24, 50)}},
    {Item::Peso,           {MO(23, 66, 23, 76), MO(23, 71, 23, 76), MO(24, 71, 24, 92), N, S(24, 71), S(24, 68)}},
    {Item::Quantidade,     {MO(23, 87, 23, 97), MO(23, 92, 23, 97), S(24, 92), N, S(24, 89), S(24, 91)}},
    {Item::Graus,          {MO(23, 103, 23, 113), MO(23, 107, 23, 113), S(24, 107), S(38, 135), S(24, 107), S(24, 107)}},
    {Item::PontoEmbarque,  {SoM(26, 31), SoM(24, 31), SoM(26, 26), S(41, 34), S(27, 28), S(26, 21)}},
    {Item::Remetente,      {SoM(26, 95), SoM(24, 95), SoM(26, 87), S(41, 101), S(27, 88), S(26, 84)}},
    {Item::Embarcador,     {SoM(28, 97), SoM(26, 97), Corte(SoM(28, 87), 35), S(43, 100), S(29, 90), Corte(S(28, 84), 35)}},
    {Item::Origem,         {N, SoM(26, 41), SoM(28, 27), {{43, 41}, {43, 41}, 0, false, true}, S(29, 36), S(28, 22)}},
    {Item::CidadeEmpresa,  {S(26, 37), S(26, 37), S(28, 37), N, S(29, 37), S(28, 32)}},
    {Item::NomeEmpresa,    {S(26, 103), S(26, 103), N, N, S(29, 103), N}},
    {Item::Cavuro,         {MO(27, 25, 27, 33), MO(25, 28, 27, 33), S(27, 26), N, N, S(27, 20)}},
    {Item::LinhaMurtazela, {N, N, N, N, S(28, 26), N}},
    {Item::ConsignatarioDiversos, {MO(27, 89, 27, 103), MO(25, 98, 27, 103), S(27, 90), S(42, 103), S(28, 90), S(27, 85)}},
    {Item::Consignatario,  {MO(27, 99, 26, 95), MO(25, 98, 27, 103), S(27, 87), S(42, 103), S(28, 90), S(27, 85)}},
    {Item::Inspecao,       {S(28, 47), S(28, 47), N, S(43, 41), S(29, 47), N}},
    {Item::NomeEmpresaDados, {S(28, 103), S(28, 103), Corte(S(28, 103), 35), S(43, 41), S(29, 103), Corte(S(28, 22), 35)}},
    {Item::TransporteDados, {S(29, 39), S(29, 39), S(29, 26), S(44, 33), S(30, 39), Placa(S(29, 21))}},
    {Item::Transporte,     {MO(29, 28, 29, 35), MO(27, 30, 28, 35), S(29, 26), S(44, 33), S(30, 27), S(29, 21)}},
    {Item::DestinoDiversos, {S(29, 96), S(27, 92), S(29, 87), S(44, 98), S(30, 87), S(29, 82)}},
    {Item::Destino,        {MO(29, 92, 29, 96), MO(27, 92, 29, 96), S(29, 87), S(44, 98), S(30, 87), S(29, 82)}},
    {Item::HoraLacre,      {MO(30, 38, 30, 47), MO(28, 40, 30, 47), MO(30, 30, 30, 50), S(45, 48), S(31, 38), S(30, 31)}},
    {Item::NumeroLacre,    {MO(30, 89, 30, 100), MO(28, 96, 30, 100), S(30, 87), S(46, 30), S(31, 89), S(30, 82)}},
    {Item::Vias,           {MO(31, 79, 31, 87), MO(29, 80, 31, 87), MO(31, 56, 31, 60), S(47, 99), S(32, 78), S(31, 55)}},
    {Item::Lugar,          {N, SoM(32, 25), SoM(34, 23), S(51, 68), S(35, 28), S(34, 20)}},
    {Item::Dia,            {MO(34, 87, 34, 94), MO(32, 77, 34, 94), MO(34, 70, 34, 75), S(51, 114), S(35, 73), S(34, 70)}},
    {Item::Mes,            {MO(34, 97, 34, 106), MO(32, 95, 34, 106), MO(34, 93, 34, 95), S(51, 125), S(35, 96), S(34, 90)}},
    {Item::Ano,            {MO(34, 122, 34, 135), MO(32, 126, 34, 135), {{34, 117}, {34, 120}, 0, true}, S(51, 151),
                            S(35, 121), AnoCurto(S(34, 115))}},
};
// clang-format on

// V's own order: the inspection data in place of the origin in company-data mode.
const std::vector<Item> kOrdemV{Item::Notas,
                                Item::Serie,
                                Item::Graus,
                                Item::PontoEmbarque,
                                Item::Remetente,
                                Item::ConsignatarioDiversos,
                                Item::Consignatario,
                                Item::Inspecao,
                                Item::NomeEmpresaDados,
                                Item::Origem,
                                Item::Embarcador,
                                Item::TransporteDados,
                                Item::Transporte,
                                Item::DestinoDiversos,
                                Item::Destino,
                                Item::HoraLacre,
                                Item::NumeroLacre,
                                Item::Vias,
                                Item::Lugar,
                                Item::Dia,
                                Item::Mes,
                                Item::Ano};

// Searches by item, so the order of the rows matters for printing but not for finding a cell. An
// item without a row would get that of Notas and print in its place, so each Item needs its own.
const LinhaTabela& Linha(Item item)
{
    for (const LinhaTabela& l : kTabela)
        if (l.item == item)
            return l;
    return kTabela.front();
}

// The plant whose inspection number a block prints.
const char* Planta(Bloco b)
{
    // Asked for the Inspecao item, which has a place in C, G, V and F; the default therefore
    // serves C and G.
    switch (b) {
    case V:
        return "virquaso";
    case F:
        return "murtazela";
    default:
        return "cavuro";
    }
}

void ImprimeBloco(TF_Rel_Nota_Avulsa_Certificado_Inspecao& f, Bloco b)
{
    TRDprint& rd = *f.RDprint1;
    db::Query& q = *f.Q_Relatorio;
    // Any other value of the setting, or none, selects the O places.
    const bool metodoC = BuscaConfig(u"calculo_faturamento"_s).toString() == QLatin1String("METODO_C");
    const bool dados = f.ImprimeDadosEmpresa();
    // F is dated by the invoice's issue, the other blocks by today. Day, month and year all come
    // from this one value, so they cannot disagree around midnight.
    const QDateTime data = b == F ? q.fieldByName(u"DATA_EMISSAO"_s).asDateTime() : familia_certificado::Hoje();
    PartesDataHora partes;
    DecodificaDataHora(partes, data);
    auto campo = [&](const char* nome) { return q.fieldByName(QString::fromLatin1(nome)).asString(); };

    std::vector<Item> ordem;
    // V follows its own list. For the other blocks the row order of kTabela is the print order, so
    // moving a row there changes it.
    if (b == V) {
        ordem = kOrdemV;
    } else {
        for (const LinhaTabela& l : kTabela)
            ordem.push_back(l.item);
    }

    for (Item item : ordem) {
        // For PontoEmbarque in G the cell is SoM(24, 31): row 24, column 31 under 'METODO_C', and
        // no place otherwise, so the item is passed over.
        const Celula& c = Linha(item).blocos[b];
        const Lugar lugar = metodoC ? c.m : c.o;
        if (!lugar.existe())
            continue;
        // Set anew for each item; the town and the date switch to the normal font below.
        TFontes fontes{TFonte::comp17};
        QString texto;
        switch (item) {
        case Item::Notas:
            texto = campo("NOTAS");
            break;
        case Item::Serie:
            texto = f.edSerie->text();
            break;
        case Item::Peso:
            // Reads the screen's running totals and does not clear them; keeping them right for
            // the page is up to the caller.
            texto = familia_certificado::Peso(f.Total_Peso);
            break;
        case Item::Quantidade:
            texto = familia_certificado::Quantidade(f.Total_Quantidade, 10);
            break;
        case Item::Graus:
            texto = familia_certificado::Graus(f);
            break;
        case Item::PontoEmbarque:
            texto = campo("PONTO_EMBARQUE");
            break;
        case Item::Remetente:
            texto = campo("REMETENTE");
            break;
        case Item::Embarcador:
            texto = campo("EMBARCADOR");
            break;
        case Item::Origem:
            // A continue inside the switch goes on with the next item of the loop, so nothing is
            // printed for this one. The cases below use it the same way.
            if (c.semDadosEmpresa && dados)
                continue;
            texto = campo("ESTABELECIMENTO_ORIGEM") + u"- S.I.F "_s + f.EdtSif->text();
            // In F an origin typed on the screen replaces the whole text, the S.I.F. part
            // included.
            if (b == F && !f.edtEstabelecimentoOrigem->text().isEmpty())
                texto = f.edtEstabelecimentoOrigem->text();
            break;
        case Item::CidadeEmpresa:
            if (!dados)
                continue;
            texto = f.Documento().Cidade;
            break;
        case Item::NomeEmpresa:
        case Item::NomeEmpresaDados:
            if (!dados)
                continue;
            texto = f.Documento().NomeEmpresa;
            break;
        case Item::Cavuro:
            texto = u"CAVURO"_s;
            break;
        case Item::LinhaMurtazela:
            texto = u"MURTAZELA - S.I.F.: "_s + NumeroInspecao("murtazela");
            break;
        case Item::ConsignatarioDiversos:
            // The opposite test to the one in Consignatario, so just one of the two fills the
            // consignee's field. DestinoDiversos and Destino share the destination in the same
            // way.
            if (!f.ImprimeDiversos)
                continue;
            texto = u"DIVERSOS"_s;
            break;
        case Item::Consignatario:
            if (f.ImprimeDiversos)
                continue;
            texto = f.Consignatario_Ini;
            break;
        case Item::Inspecao:
            if (!dados)
                continue;
            texto = u"S.I.F. "_s + NumeroInspecao(Planta(b));
            break;
        case Item::TransporteDados:
            if (!dados)
                continue;
            // R is the one block whose cell has placa set; the others show the means of transport
            // after the dash.
            texto = u"Rodoviário - "_s + (c.placa ? f.edPlaca->text() : f.edMeioTransporte->text());
            break;
        case Item::Transporte:
            // Opposite test to TransporteDados: the two can share a place, such as row 29, column
            // 26 in P, and must not both print.
            if (dados)
                continue;
            texto = f.edMeioTransporte->text();
            break;
        case Item::DestinoDiversos:
            if (!f.ImprimeDiversos)
                continue;
            texto = u"DIVERSOS"_s;
            break;
        case Item::Destino:
            if (f.ImprimeDiversos)
                continue;
            texto = campo("DESTINO");
            break;
        case Item::HoraLacre:
            texto = TimeToStr(f.AdrockDateTimeEdit3->time());
            break;
        case Item::NumeroLacre:
            texto = f.edNumeroLacre->text();
            break;
        case Item::Vias:
            texto = FormatFloat(u"00"_s, f.edVias->Value());
            break;
        case Item::Lugar:
            fontes = {TFonte::normal};
            texto = PreencheEsquerda(campo("CIDADE"), 24) + u","_s;
            break;
        case Item::Dia:
            fontes = {TFonte::normal};
            texto = FormatDateTime(u"DD"_s, data);
            break;
        case Item::Mes:
            fontes = {TFonte::normal};
            texto = NomeMes(partes.Mes);
            break;
        case Item::Ano:
            fontes = {TFonte::normal};
            // Two digits come from either flag. P prints "YY" at column 117 under 'METODO_C' and
            // "YYYY" at column 120 otherwise; R prints "YY" in both modes.
            texto = FormatDateTime((c.anoCurtoM && metodoC) || c.anoCurto ? u"YY"_s : u"YYYY"_s, data);
            break;
        }
        // Cuts the finished text, fixed words included. 0 stands for no limit.
        if (c.corte > 0)
            texto = texto.left(c.corte);
        // Rows are absolute on the page, not counted from the last item line, so the item area
        // must end above the block's first row.
        rd.ImpF(lugar.linha, lugar.coluna, texto, fontes);
    }
}

} // namespace

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitario() { ImprimeBloco(*this, C); }
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoCavuro() { ImprimeBloco(*this, G); }
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoCavuroPerumbaleta() { ImprimeBloco(*this, P); }
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitarioVirQuaso() { ImprimeBloco(*this, V); }
// The guide and the certificate share block V, so a change to a V cell or to kOrdemV moves both.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoVirQuaso() { ImprimeBloco(*this, V); }
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoMurtazela() { ImprimeBloco(*this, F); }

// R differs from P, the other CavuroPerumbaleta block, in its places, its two-digit year and the
// plate in the transport line.
void familia_certificado::ImprimeRodapeCavuroPerumbaleta(Tela& f) { ImprimeBloco(f, R); }

} // namespace korva
