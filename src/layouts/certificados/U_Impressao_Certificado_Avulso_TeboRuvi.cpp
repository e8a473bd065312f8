#include "layouts/certificados/U_Impressao_Certificado_Avulso_TeboRuvi.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaCertificado.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "ui/Edit.h"

#include "framework/NumEdit.h"
#include "print/TRDprint.h"

#include <QString>

namespace korva {

using namespace familia_certificado;

namespace {

std::optional<QString> Diversos(const Caixas& c, const char* coluna)
{
    return c.f.ImprimeDiversos ? QStringLiteral("DIVERSOS") : Campo(c.f, coluna);
}

const MembroAreaItens kTeboRuvi{
    .primeiraLinha = 12, .linhasPorPagina = 10,
    .item = {.descricao = 4, .corteDescricao = 50, .peso = 55, .larguraPeso = 10, .quantidade = 66,
             .larguraQuantidade = 7, .natureza = 78, .fontes = kPadrao},
    .linhaContinua = 1, .colunaContinua = 4, .fontesContinua = kPadrao,
    .separador = 90, .colunaSeparador = 3, .fontesSeparador = kPadrao,
    .larguraObservacao = 86, .colunaObservacao = 4, .fontesObservacao = kPadrao,
    .caixas = {
        {24, 12, kPadrao, caixa::Notas},
        {24, 45, kPadrao, caixa::Serie},
        {24, 75, kPadrao, caixa::Graus},
        {26, 18, kPadrao, caixa::Coluna("REMETENTE")},
        {26, 56, kPadrao, [](const Caixas& c) { return Diversos(c, "CONSIGNATARIO"); }},
        {27, 17, kPadrao, [](const Caixas& c) -> std::optional<QString> {
             return QStringLiteral("TEBO RUVI - SIF ") + Campo(c.f, "SIF"); }},
        {28, 23, kPadrao, caixa::Texto(QStringLiteral("TEBO RUVI"))},
        {28, 56, kPadrao, caixa::Coluna("REMETENTE")},
        {29, 18, kPadrao, [](const Caixas& c) -> std::optional<QString> { return c.f.edPlaca->text(); }},
        {29, 53, kPadrao, [](const Caixas& c) { return Diversos(c, "DESTINO"); }},
        {30, 24, kPadrao, [](const Caixas& c) -> std::optional<QString> {
             if (!HoraInformada(c.f))
                 return std::nullopt;
             return HoraLacre(c.f); }},
        {31, 13, kPadrao, caixa::NumeroLacre},
        {32, 55, kPadrao, [](const Caixas& c) -> std::optional<QString> { return c.f.edVias->paintedText(); }},
        {34, 47, kComp17, [](const Caixas& c) -> std::optional<QString> {
             return Campo(c.f, "PONTO_EMBARQUE").left(21); }},
        {34, 66, kPadrao, caixa::Dia},
        {34, 71, kPadrao, caixa::Mes},
        {34, 89, kPadrao, caixa::AnoCurto},
    },
    // Its own page: the text printer takes it for the page still empty.
    .pagina = [](TRDprint& rd) {
        rd.TamanhoQteLinhas = 44;
        rd.TamanhoQteColunas = 94;
        rd.FonteTamanhoPadrao = S10cpp;
    },
};

} // namespace

void impressao_certificado_sanitario_teboruvi(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form)
{
    ImprimeAreaItens(**Form, kTeboRuvi);
}

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_certificado_sanitario_teboruvi);
