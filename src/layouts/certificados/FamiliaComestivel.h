#pragma once

#include "layouts/certificados/FamiliaCertificado.h"

#include <QString>
#include <functional>

namespace korva::familia_certificado {

// ---- The forms with edible and inedible variants ----

// What closes a page: a page break among the items, one among the
// observation lines that did not fit, or the end of the document.
enum class Fecho { Itens, Observacao, Final };

// One document being printed: the first line's consignee, destination and
// shipper, and the sums of the page.
struct EstadoVariante {
    Tela& f;
    bool comestivel = false;
    QString consignatario;
    QString destino;
    QString embarcador;
    double peso = 0;
    double quantidade = 0;
};

// The item area, the observation at its foot and the rows crossed out above
// it; each page closed by the member's block.
struct QuadroVariante {
    int primeiraLinha;
    int linhasPorPagina;
    int largura = 120; // of an observation line and of a crossed-out row
    int colunaRiscado;
    int colunaObservacao;
    // Without observation only one crossed-out row, under the last item of
    // a page with fewer than 12 rows used.
    bool umRiscadoSemObservacao = false;
    std::function<void(EstadoVariante&, int linha)> item;
    std::function<void(EstadoVariante&, Fecho)> bloco;
};

// The variant of the invoice's products within its company: true when the
// first kind is edible. A mixed invoice takes the inedible one. No product
// row: the message and the silent abort. prg goes right after SELECT.
bool VarianteComestivel(Tela& f, const char* prg = nullptr);

// The memo with a typed line break as CR LF, trimmed, cut at eight lines.
QString ObservacaoVariante(Tela& f, int largura);

void ImprimeQuadroVariante(EstadoVariante& e, const QuadroVariante& q);

// Texts past the form's lines and columns kept, for one layout's call.
class TextoLargo {
public:
    TextoLargo(TRDprint& rd, bool liga);
    ~TextoLargo();
    TextoLargo(const TextoLargo&) = delete;
    TextoLargo& operator=(const TextoLargo&) = delete;

private:
    TRDprint& m_rd;
    bool m_liga;
};

// ---- The data block of the Quenvar and Mirvossa forms ----

struct Lugar {
    int linha = 0;
    int coluna = 0;
};

// In the order of the data block's rows on the form.
struct LugaresBloco {
    Lugar notas, serie, peso, quantidade, graus;
    Lugar embarque, remetente;
    Lugar firma, consignatario;
    Lugar sif, embarcador;
    Lugar transporte, destino;
    Lugar hora, lacre;
    Lugar vias;
    Lugar local, dia, mes, ano;
};

struct ColunasItem {
    int descricao, peso, quantidade, natureza, observacao;
};

// Where one variant prints: the item area and the positions.
struct FormaVariante {
    int primeiraLinha;
    int linhasPorPagina;
    ColunasItem colunas;
    LugaresBloco lugares;
};

struct MembroVariantes {
    const char* prg = nullptr;
    int largura = 120;
    FormaVariante comestivel;
    FormaVariante naoComestivel;
    bool serieTres = false; // series "1" printed as "3"
    const char* firma = "QUENVAR";
    const char* semHora = nullptr; // printed for a seal time of zero
    const char* ano = "YYYY";
    // Mirvossa: eight lines per inch, 48 lines, its rows past them kept.
    bool pagina48 = false;
    // The block's places on a page of this kind in this variant.
    void (*ajusta)(LugaresBloco&, bool comestivel, Fecho) = nullptr;
};

void ImprimeMembroVariantes(Tela& f, const MembroVariantes& m);

// The certificates' block at a page the observation overflows: the inedible
// firm at column 49.
void AjusteCertificado(LugaresBloco& l, bool comestivel, Fecho fecho);

// The certificate positions two members share: set A (Quenvar edible and
// QuenvarRebuz) and set B (Quenvar and Quiraz inedible).
inline constexpr ColunasItem kColunasCertificadoA{8, 80, 103, 122, 8};
inline constexpr LugaresBloco kLugaresCertificadoA{
    {35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106}, {39, 37}, {39, 106}, {41, 49},
    {41, 106}, {43, 36}, {43, 106}, {45, 49}, {45, 106}, {47, 99}, {50, 64}, {50, 101}, {50, 115}, {50, 150}};
inline constexpr ColunasItem kColunasCertificadoB{8, 78, 100, 119, 8};
inline constexpr LugaresBloco kLugaresCertificadoB{
    {34, 30}, {34, 60}, {34, 78}, {34, 100}, {34, 120}, {36, 37}, {36, 106}, {38, 37}, {38, 106}, {40, 49},
    {40, 106}, {42, 36}, {42, 106}, {45, 49}, {45, 106}, {47, 95}, {49, 62}, {49, 101}, {49, 115}, {49, 150}};

// Values both data blocks print.
QString SerieVariante(Tela& f, bool serieTres);
QString TransporteVariante(Tela& f);
bool ImprimeGraus(Tela& f);

} // namespace korva::familia_certificado
