#include "layouts/certificados/U_Impressao_Certificado_Avulso_LumoVaskNorte.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaCertificado.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include <QString>

namespace korva {

using namespace familia_certificado;

namespace {

const MembroAreaItens kLumoVaskNorte{
    .primeiraLinha = 11, .linhasPorPagina = 12,
    .item = {.descricao = 9, .peso = 76, .quantidade = 97, .natureza = 110},
    .separador = 73, .colunaSeparador = 9,
    .colunaObservacao = 9,
    .caixas = {
        {24, 22, kComp17, caixa::Notas},
        {24, 52, kComp17, caixa::Serie},
        {24, 116, kComp17, caixa::Graus},
        {26, 86, kComp17, caixa::Texto(QStringLiteral("LERNO DUNVALQUISA DISTRIBUIDORA LTDA"))},
        {27, 86, kComp17, caixa::Consignatario},
        {28, 86, kComp17, caixa::Coluna("EMBARCADOR")},
        {29, 29, kComp17, caixa::Transporte},
        {29, 86, kComp17, caixa::Coluna("DESTINO")},
        {30, 30, kComp17, caixa::HoraLacre},
        {30, 86, kComp17, caixa::NumeroLacre},
        {31, 61, kComp17, caixa::Vias},
        {34, 76, kNormal, caixa::Dia},
        {34, 86, kNormal, caixa::Mes},
        {34, 126, kNormal, caixa::AnoCurto},
    },
};

} // namespace

void impressao_certificado_sanitario_lumovasknorte(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form)
{
    ImprimeAreaItens(**Form, kLumoVaskNorte);
}

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_certificado_sanitario_lumovasknorte);
