/*
 * Holds the constant table of the mapping screens' generations and the ways to reach a row: by a
 * fixed accessor or by a document's layout version. Both hand out the table's own rows, which live
 * as long as the program, so callers may keep the reference or pointer. The query for the titles'
 * local company is here too.
 */
#include "inbound/xml_import/GeracaoMapeamento.h"

#include <iterator>

namespace korva::xml_import {

namespace {

// One row per screen: what it does besides the defaults (false), so that
// the rows show where the generations part ways.
const GeracaoMapeamento kGeracoes[] = {
    {.objeto = "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo",
     .titulo = "Importação de XML CTe 3.00 e NFe 4.00",
     .versaoNFe = "4.00",
     .versoesCTe = {"3.00", "4.00"},
     .reducaoBase = true,
     .icmsStRetido = true,
     .quantidadeCaixa = true,
     .retornoRemessa = true,
     .exigenciasCategoria = true,
     .titulosAdiantamento = true,
     .componenteNaFaturaSemValor = true,
     .padraoPisCofins = true,
     .ipiUltimoLancamento = true,
     .ipiNoLiquido = true,
     .cfopLivreRO = true,
     .alturaGradeCTe = 210},
    {.objeto = "F_Nota_Entrada_DE_PARA_Produtos_V2_Novo",
     .titulo = "Importação de XML CTe 2.00 e NFe 3.10",
     .versaoNFe = "3.10",
     .versoesCTe = {"2.00", ""},
     .recusaEmCaixa = true,
     .regrasSoNaAbertura = true,
     .categoriaFixaNaPrimeira = true,
     .ordemCompraDoItem = true,
     .cfopCTePorDigito = true,
     .alturaGradeCTe = 135,
     .notaFicaAberta = true,
     .somasEmUnidades = true,
     .cfopMinimoQuatro = true,
     .quantidadeNaDevolucao = true,
     .conversaoDoItem = true,
     .quantidadePorRetornaQtd = true,
     .servicoPelaEspecie = true,
     .localCobrancaDosParametros = true,
     .rateioSemIpiNemSt = true,
     .unidadeComoGuardada = true,
     .tituloNovoPostado = true},
    {.objeto = "F_Nota_Entrada_DE_PARA_Produtos",
     .titulo = "Importação de XML",
     .versaoNFe = "2.00",
     .versoesCTe = {"1.04", ""},
     .recusaEmCaixa = true,
     .regrasSoNaAbertura = true,
     .categoriaFixaNaPrimeira = true,
     .alturaGradeCTe = 135,
     .notaFicaAberta = true,
     .quantidadeNaDevolucao = true,
     .servicoPelaEspecie = true,
     .localCobrancaDosParametros = true,
     .rateioSemIpiNemSt = true,
     .semRegrasAutomaticas = true,
     .semDistribuicao = true,
     .semAgrupar = true,
     .emissaoDEmi = true,
     .emitenteSoCnpj = true,
     .documentosNoRemetente = true,
     .componenteHerdaParametro = true,
     .cfopPelosEstados = true,
     .unidadeSemFator = true,
     .materialSoLinhaAtual = true,
     .caixaSemDocumento = true,
     .pesquisasAteSete = true,
     .tituloNovoPostado = true,
     .titulosContraItens = true,
     .semModoAutomatico = true,
     .quantidadeVaziaRecusada = true,
     .codigosDaPrimeiraLinha = true,
     .impostosSemRecalculo = true,
     .basesComoNFe = true,
     .ipiSoSemCredito = true,
     .basesZeroPeloLiquido = true,
     .itemComoEscritoAntigo = true,
     .cabecalhoSemFrete = true,
     .conversaoComPadrao = true,
     .unidadeGravadaComoEscrita = true},
};

} // namespace

// The accessors rely on the position of the rows in kGeracoes: reordering the table, or inserting
// a row before the last, would silently give a screen another generation's behaviour.
const GeracaoMapeamento& GeracaoAtual() { return kGeracoes[0]; }
const GeracaoMapeamento& GeracaoNFe310CTe200() { return kGeracoes[1]; }
const GeracaoMapeamento& GeracaoNFe200CTe104() { return kGeracoes[2]; }

// ORDEM ranks the two sources and LIMIT 1 keeps the best: with a user row for company 10 and a
// parameter row for company 20, the result is 10; without the user row it is 20. Only the
// parameter half filters nulls, so a user row with a null company would still win. With neither
// source the query returns no row, which the caller has to expect.
QString SqlLocalCobrancaComParametros()
{
    return QStringLiteral("SELECT /*PRG 1766*/ CODIGO_EMPRESA_LOCAL FROM ("
                          "SELECT L.CODIGO_EMPRESA_LOCAL, 0 ORDEM FROM KORVA_FIN.PARAMETRO_LOCAL_COBRANCA L"
                          " WHERE L.USUARIO = :USUARIO AND L.CODIGO_EMPRESA = :EMPRESA"
                          " UNION ALL SELECT P.CODIGO_EMPRESA_LOCAL_TIT_PAGAR, 1 FROM KORVA_FIN.PARAMETROS P"
                          " WHERE P.CODIGO_EMPRESA = :EMPRESA AND P.CODIGO_EMPRESA_LOCAL_TIT_PAGAR IS NOT NULL) X"
                          " ORDER BY ORDEM LIMIT 1");
}

// The kind of document matters as much as the version: "2.00" is the oldest row for an NF-e but
// the middle one for a CT-e. Versions are compared as exact text, so "4.0" does not find "4.00"
// and gives nullptr.
const GeracaoMapeamento* GeracaoDoLayout(bool nfe, const QString& versao)
{
    for (const GeracaoMapeamento& g : kGeracoes) {
        // The second CT-e slot is "" in rows that map a single version. It is tested for content
        // first, because a CT-e whose version is empty would otherwise match that slot and be
        // given the middle row.
        if (nfe ? versao == QLatin1String(g.versaoNFe)
                : (versao == QLatin1String(g.versoesCTe[0]) || (*g.versoesCTe[1] && versao == QLatin1String(g.versoesCTe[1]))))
            return &g;
    }
    return nullptr;
}

} // namespace korva::xml_import
