/*
 * Prints the Zelmur sanitary certificate by passing ImprimeAreaItens a table of fixed positions.
 * Each box of the foot holds a row, a column, a font and a function that gets its text when the
 * page is printed.
 */
#include "layouts/certificados/U_Impressao_Certificado_Avulso_Zelmur.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaCertificado.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "ui/Edit.h"

#include <QString>

namespace korva {

using namespace familia_certificado;

namespace {

// The comma belongs to the place and date line: row 34 holds the city with its comma at column 55,
// then day, month and short year at 88, 102 and 129.
std::optional<QString> Lugar(const Caixas& c) { return Campo(c.f, "CIDADE") + QStringLiteral(","); }

// Ten item rows from row 14 end at row 23, just above the first boxes on row 24.
const MembroAreaItens kZelmur{
    .primeiraLinha = 14, .linhasPorPagina = 10,
    .item = {.descricao = 6, .peso = 70, .quantidade = 83, .natureza = 102},
    .separador = 73, .colunaSeparador = 6,
    .colunaObservacao = 6,
    .caixas = {
        {24, 22, kComp17, caixa::Notas},
        {24, 52, kComp17, caixa::Serie},
        {24, 110, kComp17, caixa::Graus},
        {26, 90, kComp17, caixa::Coluna("REMETENTE")},
        {27, 35, kComp17, caixa::Coluna("MARCA")},
        {27, 90, kComp17, caixa::Consignatario},
        {28, 90, kComp17, caixa::Coluna("EMBARCADOR")},
        {29, 50, kComp17, [](const Caixas& c) -> std::optional<QString> { return c.f.edPlaca->text(); }},
        {29, 90, kComp17, caixa::Coluna("DESTINO")},
        {30, 35, kComp17, caixa::HoraLacre},
        {30, 90, kComp17, caixa::NumeroLacre},
        {34, 55, kNormal, Lugar},
        {34, 88, kNormal, caixa::Dia},
        {34, 102, kNormal, caixa::Mes},
        {34, 129, kNormal, caixa::AnoCurto},
    },
};

} // namespace

void impressao_certificado_sanitario_zelmur(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form)
{
    ImprimeAreaItens(**Form, kZelmur);
}

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_certificado_sanitario_zelmur);
