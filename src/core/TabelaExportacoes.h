#pragma once

#include "core/ErroCarregandoDll.h"
#include "core/Exportacao.h"
#include "ui/Dialogs.h"

#include <QString>
#include <type_traits>
#include <utility>
#include <variant>

class QObject;

namespace korva {

class TRepasseImpressao;
struct TRepasseCtrc;
class TF_Rel_Nota_Avulsa_Certificado_Inspecao;
class TRDprint;
namespace db {
class Query;
}

// The kinds of arguments of the print exports.
// A: the address of the variable that holds the calling screen.
using RotinaNotaFaturada = void (*)(TRepasseImpressao**);
using RotinaCertificadoInspecao = void (*)(TF_Rel_Nota_Avulsa_Certificado_Inspecao**);
// A_Ctrc: the address of the freight-bill list's hand-over record.
using RotinaCtrc = void (*)(TRepasseCtrc**);
// B: the caller's boleto query and text printer, both by reference.
using RotinaBoleto = void (*)(db::Query**, TRDprint**);
// C: an owner and a text printer, by value; only hosts call these.
using RotinaDonoImpressora = void (*)(QObject*, TRDprint*);

using RotinaExportada =
    std::variant<RotinaNotaFaturada, RotinaCertificadoInspecao, RotinaBoleto, RotinaDonoImpressora, RotinaCtrc>;

// What a caller shows when the stored name does not resolve.
struct FalhaImpressao {
    const char16_t* Texto;
    ui::MsgType Tipo = ui::MsgType::Error;
    const char16_t* Titulo = u"";
};

// The callers' messages, by the source of the name.
namespace FalhasImpressao {
inline constexpr FalhaImpressao NotaSaida{u"Não foi possível executar a impressão da(s) nota(s)!"};
inline constexpr FalhaImpressao Duplicata{u"Não foi possível executar a impressão da(s) duplicata(s)!"};
inline constexpr FalhaImpressao CertificadoInspecao{
    u"Não foi possível executar a impressão do(s) certificado(s) sanitário!"};
inline constexpr FalhaImpressao GuiaTransito{u"Não foi possível executar a impressão da(s) guia(s) de transito!"};
inline constexpr FalhaImpressao BoletoBanco{u"Não foi possível executar a impressão de boletos do banco",
                                            ui::MsgType::Warning, u"Erro na impressão"};
inline constexpr FalhaImpressao Ctrc{
    u"Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes Rodoviário de Cargas!"};
inline constexpr FalhaImpressao NotaEntrada{u"Não foi possível executar a impressão da nota!"};
inline constexpr FalhaImpressao ExportacaoPedido{u"Não foi possível gerar os arquivos de Exportação de Pedido!"};
} // namespace FalhasImpressao

// The module's print exports by name: the only routines a name stored in the
// database can reach. Each row is added by the declaration of its export
// (KORVA_EXPORTACAO, beside the layout it forwards to).
class TabelaExportacoes {
public:
    static void Registra(const char* Nome, RotinaExportada Rotina);

    // The routine of exactly this name, blanks trimmed, and of this kind.
    // A name that is empty, missing or of another kind raises ErroCarregandoDll.
    template <typename Rotina>
    static Rotina Procura(const QString& Nome);

    // Prints through the stored name for every caller: a name that does not
    // resolve (or a layout that raises ErroCarregandoDll) shows the caller's
    // message; any other failure goes on to the error form.
    template <typename Rotina, typename... Argumentos>
    static void Imprime(const QString& Nome, const FalhaImpressao& Falha, Argumentos&&... Valores);

private:
    static const RotinaExportada* Linha(const QString& Nome);

    template <typename T, typename V>
    struct EhTipo;
    template <typename T, typename... Ts>
    struct EhTipo<T, std::variant<Ts...>> : std::disjunction<std::is_same<T, Ts>...> {};
};

template <typename Rotina>
Rotina TabelaExportacoes::Procura(const QString& Nome)
{
    // A caller passing something no kind takes (another screen) never resolves.
    if constexpr (EhTipo<Rotina, RotinaExportada>::value) {
        if (const RotinaExportada* linha = Linha(Nome))
            if (const Rotina* rotina = std::get_if<Rotina>(linha))
                return *rotina;
    }
    throw ErroCarregandoDll();
}

template <typename Rotina, typename... Argumentos>
void TabelaExportacoes::Imprime(const QString& Nome, const FalhaImpressao& Falha, Argumentos&&... Valores)
{
    try {
        Procura<Rotina>(Nome)(std::forward<Argumentos>(Valores)...);
    } catch (const ErroCarregandoDll&) {
        ui::Dialogs::instance().message(QString::fromUtf16(Falha.Texto), Falha.Tipo, ui::Ok,
                                        QString::fromUtf16(Falha.Titulo));
    }
}

} // namespace korva

// Parameters of each kind, as the forwarders declare them.
#define KORVA_PARAMETROS_A_NotaFaturada ::korva::TRepasseImpressao** Form
#define KORVA_ARGUMENTOS_A_NotaFaturada Form
#define KORVA_PARAMETROS_A_CertificadoInspecao ::korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form
#define KORVA_ARGUMENTOS_A_CertificadoInspecao Form
#define KORVA_PARAMETROS_A_Ctrc ::korva::TRepasseCtrc** Form
#define KORVA_ARGUMENTOS_A_Ctrc Form
#define KORVA_PARAMETROS_B ::korva::db::Query** Query, ::korva::TRDprint** RDprint
#define KORVA_ARGUMENTOS_B Query, RDprint
#define KORVA_PARAMETROS_C ::QObject* Owner, ::korva::TRDprint* RDprint
#define KORVA_ARGUMENTOS_C Owner, RDprint

// One declaration gives a print export and its row: the extern "C" forwarder
// Exportacao, which passes its arguments unchanged to korva::Rotina, and the
// row (its name, its kind, the forwarder). Kinds: A_NotaFaturada,
// A_CertificadoInspecao, A_Ctrc, B, C. At namespace scope, once per export.
#define KORVA_EXPORTACAO_PARA(Tipo, Exportacao, Rotina)                                                        \
    extern "C" KORVA_EXPORTA void Exportacao(KORVA_PARAMETROS_##Tipo)                                          \
    {                                                                                                          \
        ::korva::CarregaModulo();                                                                              \
        ::korva::Rotina(KORVA_ARGUMENTOS_##Tipo);                                                              \
    }                                                                                                          \
    [[maybe_unused]] static const bool korva_linha_##Exportacao =                                              \
        (::korva::TabelaExportacoes::Registra(#Exportacao, &Exportacao), true)

// The usual form: the export is the routine's name with the prefix ex_.
#define KORVA_EXPORTACAO(Tipo, Rotina) KORVA_EXPORTACAO_PARA(Tipo, ex_##Rotina, Rotina)
