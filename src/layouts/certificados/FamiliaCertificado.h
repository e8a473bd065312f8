#pragma once

#include "print/RDprintTypes.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace korva {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;
class TRDprint;
namespace db {
class Query;
}

// What the certificate and guide layouts share: the formats, the plants'
// numbers, the observation chunks, the town rule, the boxes block, and the
// three page frames (the compact item area with its foot block, the item area
// with a boxes block, the observation block). A layout unit holds its table
// row and its own steps.
namespace familia_certificado {

using Tela = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

inline constexpr TFontes kComp17{TFonte::comp17};
inline constexpr TFontes kNormal{TFonte::normal};
inline constexpr TFontes kPadrao{};

// ---- Values ----

// Today, on the module's clock.
QDateTime Hoje();
// A client plant's four-digit inspection number: an installation setting
// (certificados/sif_<planta>), empty when not set.
QString NumeroInspecao(const char* planta);
// ",0.000" right-aligned in 15.
QString Peso(double valor, int largura = 15);
// ",0.00" right-aligned in largura.
QString Quantidade(double valor, int largura);
// edGrau1, a blank, edGrau2.
QString Graus(Tela& f);
QString Campo(Tela& f, const char* nome);
// The memo's lines as the control counts them (none when empty).
int LinhasMemo(Tela& f);
QString MemoAparado(Tela& f);
bool HoraInformada(Tela& f);
QString HoraLacre(Tela& f);
QString Vias(Tela& f);

// The observation cut into at most three chunks of largura from the untrimmed
// text, as far as its trimmed length reaches: chunk k when that length passes
// k * largura. Each chunk trimmed and without line breaks.
QStringList PedacosObservacao(const QString& texto, int largura);

// Sender and shipper: a company registered as "MIRQUELHO" ships in the name
// of company 3 and of the LumoVask firm.
struct RegraCidade {
    QString remetente;
    QString embarcador;
};
RegraCidade AplicaRegraCidade(Tela& f);

// ---- The boxes block ----

// What one run of a boxes block reads besides the report's current row.
struct Caixas {
    Tela& f;
    double peso = 0;
    double quantidade = 0;
    QString consignatario; // of the first row
    RegraCidade cidade;
    std::optional<QString> notas; // replaces NOTAS when set
};

struct Caixa {
    int linha;
    int coluna;
    TFontes fontes;
    // nullopt: not printed this time.
    std::function<std::optional<QString>(const Caixas&)> texto;
};
using TabelaCaixas = std::vector<Caixa>;
void ImprimeCaixas(const Caixas& c, const TabelaCaixas& tabela);

// The boxes every form of this kind fills, by what they print.
namespace caixa {
std::optional<QString> Notas(const Caixas& c);
std::optional<QString> Serie(const Caixas& c);
std::optional<QString> PesoPagina(const Caixas& c);
std::optional<QString> QuantidadePagina(const Caixas& c);
std::optional<QString> Graus(const Caixas& c);
std::optional<QString> Remetente(const Caixas& c);   // town rule
std::optional<QString> Embarcador(const Caixas& c);  // town rule
std::optional<QString> Consignatario(const Caixas& c);
std::optional<QString> Transporte(const Caixas& c);  // means " - " plate
std::optional<QString> HoraLacre(const Caixas& c);
std::optional<QString> NumeroLacre(const Caixas& c);
std::optional<QString> Vias(const Caixas& c);
std::optional<QString> Dia(const Caixas& c);
std::optional<QString> Mes(const Caixas& c);
std::optional<QString> AnoCurto(const Caixas& c);
std::optional<QString> Ano(const Caixas& c);
// A column of the report's current row.
std::function<std::optional<QString>(const Caixas&)> Coluna(const char* nome);
std::function<std::optional<QString>(const Caixas&)> Texto(const QString& texto);
} // namespace caixa

// ---- The item line ----

struct LinhaItem {
    int descricao;
    int corteDescricao = 0; // only the first characters when set
    int peso;
    int larguraPeso = 15;
    int quantidade;
    int larguraQuantidade = 10;
    int natureza;
    TFontes fontesDescricao = kComp17;
    TFontes fontes = kComp17;
};
void ImprimeItem(Tela& f, int linha, const LinhaItem& item);

// ---- Item area with a boxes block ----

struct MembroAreaItens {
    int primeiraLinha;
    int linhasPorPagina;
    LinhaItem item;
    // "CONTINUA..." at the last item row plus this.
    int linhaContinua = 0;
    int colunaContinua = 124;
    TFontes fontesContinua = kComp17;
    int separador;
    int colunaSeparador;
    TFontes fontesSeparador = kNormal;
    int larguraObservacao = 126;
    int colunaObservacao;
    TFontes fontesObservacao = kComp17;
    bool regraCidade = false;
    TabelaCaixas caixas;
    // The member's own page, set before its first line.
    std::function<void(TRDprint&)> pagina;
};
void ImprimeAreaItens(Tela& f, const MembroAreaItens& m);

// ---- The observation block ----

struct MembroBlocoObservacao {
    int primeiraLinha;
    int linhasPorPagina;
    int coluna;
    LinhaItem item;
    TabelaCaixas caixas;
    bool continua = false;     // "CONTINUA..." at the row after the last line
    bool trocaNotas = false;   // a new page for a new invoice number
    bool visualiza = false;    // always the preview
    bool porProduto = false;   // the report in product-code order
};
void ImprimeBlocoObservacao(Tela& f, const MembroBlocoObservacao& m);
// 126 "*", "Obs:" and the memo trimmed.
QString TextoObservacao(Tela& f);
// Wraps the report once in an order by product code; its parameters stay.
void OrdenaPorProduto(db::Query& q);

// ---- Compact item area with a foot block ----

struct EstadoCompacto {
    Tela& f;
    int linha = 0;
    int ultimaLinhaItem = 0;
    double quantidade = 0;
    double peso = 0;
    QString consignatario;
    QString destino;
    int comestivel = 0;
};

struct MembroCompacto {
    int primeiraLinha;
    int linhasPorPagina;
    LinhaItem item;
    int colunaContinua;
    enum class AposItens { Nada, QuebraSeMemoCheia, Separador } aposItens = AposItens::Nada;
    int colunaSeparador = 0; // larguraSeparador "*" in the normal font
    int larguraSeparador = 70;
    // "CONTINUA..." of a page closed after the last item and before the
    // observation's first and later pieces (0: colunaContinua).
    int colunaContinuaAposItens = 0;
    int colunaContinuaPedaco1 = 0;
    int colunaContinuaPedacos = 0;
    // Joined: the memo in one line after "OBS: ", in lines of largura padded
    // with "*"; otherwise up to three chunks of largura.
    bool observacaoUnida = true;
    int larguraObservacao;
    int colunaObservacao;
    bool continuaNaObservacao = false; // at the current row, after the foot block
    bool preenche = true;
    // Each foot block gets its page's sums; off, it reads what the last item
    // line left in the screen's totals.
    bool somaDaPagina = true;
    std::function<void(EstadoCompacto&)> rodape;
    // The foot block at a page break among the observation lines.
    std::function<void(EstadoCompacto&)> rodapeObservacao;
};
void ImprimeCompacto(EstadoCompacto& e, const MembroCompacto& m);

// The CavuroPerumbaleta guide's own closing block.
void ImprimeRodapeCavuroPerumbaleta(Tela& f);

// The foot lines the KedVulo forms share.
QString LinhaMarca(Tela& f);
QString LinhaOrigem(Tela& f);
QString LinhaTransporte(Tela& f);

} // namespace familia_certificado

} // namespace korva
