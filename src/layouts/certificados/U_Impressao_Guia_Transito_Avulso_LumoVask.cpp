/*
 * Prints the LumoVask transit guide through ImprimeBlocoObservacao, driven by one table of item
 * columns and foot boxes. Most texts come from shared box functions; the few special to this guide
 * are written here.
 */
#include "layouts/certificados/U_Impressao_Guia_Transito_Avulso_LumoVask.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaCertificado.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "ui/Edit.h"

#include <QString>

namespace korva {

using namespace familia_certificado;

namespace {

// Falls back on the SIF number when the company has no establishment text: with an empty field and
// SIF 123 the box reads "S.I.F 123".
std::optional<QString> Origem(const Caixas& c)
{
    const QString origem = Campo(c.f, "ESTABELECIMENTO_ORIGEM");
    return origem.isEmpty() ? QStringLiteral("S.I.F ") + Campo(c.f, "SIF") : origem;
}

// Item rows run from 12 to 26, so the boxes can start at row 27. Page weight and quantity sit at
// the items' own columns, 76 and 96, and the quantity keeps the width of 9 in both places; change
// them together or the totals leave their columns.
const MembroBlocoObservacao kGuiaLumoVask{
    .primeiraLinha = 12, .linhasPorPagina = 15, .coluna = 5,
    .item = {.descricao = 5, .peso = 76, .quantidade = 96, .larguraQuantidade = 9, .natureza = 115},
    .caixas = {
        {27, 18, kComp17, caixa::Notas},
        {27, 58, kComp17, caixa::Serie},
        {27, 76, kComp17, caixa::PesoPagina},
        {27, 96, kComp17, [](const Caixas& c) -> std::optional<QString> { return Quantidade(c.quantidade, 9); }},
        {27, 122, kComp17, caixa::Graus},
        {29, 28, kComp17, caixa::Coluna("PONTO_EMBARQUE")},
        {29, 84, kComp17, caixa::Remetente},
        {31, 28, kComp17, caixa::Texto(QStringLiteral("CARIMBO OFICIAL"))},
        {31, 84, kComp17, caixa::Consignatario},
        {32, 35, kComp17, Origem},
        {32, 86, kComp17, caixa::Embarcador},
        {34, 33, kComp17, [](const Caixas& c) -> std::optional<QString> { return c.f.edMeioTransporte->text(); }},
        {34, 84, kComp17, caixa::Coluna("DESTINO")},
        {35, 35, kComp17, caixa::HoraLacre},
        {35, 84, kComp17, [](const Caixas& c) -> std::optional<QString> {
             // The SIF is added even when no seal number was typed.
             return c.f.edNumeroLacre->text() + QStringLiteral(" / S.I.F ") + Campo(c.f, "SIF"); }},
        {37, 74, kComp17, caixa::Vias},
        {39, 72, kComp17, caixa::Coluna("CIDADE")},
        {39, 98, kNormal, caixa::Dia},
        {39, 110, kNormal, caixa::Mes},
        {39, 128, kNormal, caixa::Ano},
    },
    .porProduto = true,
};

} // namespace

void impressao_guia_transito_lumovask(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form)
{
    ImprimeBlocoObservacao(**Form, kGuiaLumoVask);
}

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_guia_transito_lumovask);
