#include "layouts/certificados/U_Impressao_Certificado_Avulso_LumoVask.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaCertificado.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace korva {

using namespace familia_certificado;

const familia_certificado::TabelaCaixas& CaixasCertificadoLumoVask()
{
    static const TabelaCaixas tabela = {
        {24, 22, kComp17, caixa::Notas},
        {24, 52, kComp17, caixa::Serie},
        {24, 76, kComp17, caixa::PesoPagina},
        {24, 97, kComp17, caixa::QuantidadePagina},
        {24, 116, kComp17, caixa::Graus},
        {26, 86, kComp17, caixa::Remetente},
        {27, 86, kComp17, caixa::Consignatario},
        {28, 86, kComp17, caixa::Embarcador},
        {29, 29, kComp17, caixa::Transporte},
        {29, 86, kComp17, caixa::Coluna("DESTINO")},
        {30, 30, kComp17, caixa::HoraLacre},
        {30, 86, kComp17, caixa::NumeroLacre},
        {31, 61, kComp17, caixa::Vias},
        {34, 76, kNormal, caixa::Dia},
        {34, 86, kNormal, caixa::Mes},
        {34, 126, kNormal, caixa::AnoCurto},
    };
    return tabela;
}

namespace {

const MembroAreaItens kLumoVask{
    .primeiraLinha = 11, .linhasPorPagina = 12,
    .item = {.descricao = 9, .peso = 76, .quantidade = 97, .natureza = 110},
    .separador = 73, .colunaSeparador = 9,
    .colunaObservacao = 9,
    .regraCidade = true,
    .caixas = CaixasCertificadoLumoVask(),
};

} // namespace

void impressao_certificado_sanitario_lumovask(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form)
{
    ImprimeAreaItens(**Form, kLumoVask);
}

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_certificado_sanitario_lumovask);
