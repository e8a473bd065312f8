#pragma once

#include <QString>

namespace korva::xml_import {

// What one generation of the mapping screens does differently from another.
// The loading, the mapping, the tax codes and the save are one engine (the
// current screen's units); each screen hands it its row of this table, and
// the engine reads the row where the generations part ways.
struct GeracaoMapeamento {
    const char* objeto; // the screen's object name
    const char* titulo; // its caption
    // The layouts it maps: NF-e and CT-e versions ("" when none).
    const char* versaoNFe;
    const char* versoesCTe[2];
    // A refusal is a message box and then the silent cancel (else an
    // exception with the text, which an unattended import reports).
    bool recusaEmCaixa = false;
    // The automatic tax rules' switch is decided once, at the show; neither
    // the entry date nor the category runs it again.
    bool regrasSoNaAbertura = false;
    // The first registered category fixes the mapping and SeqCategoriaEntrada;
    // later exits change the label and a CT-e's titles only.
    bool categoriaFixaNaPrimeira = false;
    // ICMS base reductions (pRedBC, pRedBCST) read from the document.
    bool reducaoBase = false;
    bool icmsStRetido = false;
    bool quantidadeCaixa = false;
    bool retornoRemessa = false;
    bool exigenciasCategoria = false;
    bool titulosAdiantamento = false;
    // A CT-e "fat" without vOrig takes the first component's value.
    bool componenteNaFaturaSemValor = false;
    // The DE-PARA's default PIS/COFINS rates, and the rates a typed code gives.
    bool padraoPisCofins = false;
    // Without an IPI group, the IPI code of the supplier's latest item.
    bool ipiUltimoLancamento = false;
    // The item's IPI added to its net value and to the PIS base.
    bool ipiNoLiquido = false;
    // Each NF-e item's xPed into RxMemoryOrdemCompra.
    bool ordemCompraDoItem = false;
    // A CT-e's CFOP rules by the document's first digit, as an NF-e's (else
    // by the issuer's and the company's states).
    bool cfopCTePorDigito = false;
    // A supplier of "RO" is offered every entry CFOP.
    bool cfopLivreRO = false;
    // The item grid's height for a CT-e (an NF-e's is 262).
    int alturaGradeCTe;

    // ---- the save ----
    // The new invoice is left open and opened in the detail through the list
    // (else closed in import mode); no category requirement is demanded, no
    // Multi CT-e or freight cost row added; a failure is reported as
    // "Importação não realizada!".
    bool notaFicaAberta = false;
    // The distribution and the titles compared with the items in whole units.
    bool somasEmUnidades = false;
    // A CFOP PARA of fewer than 4 characters refused.
    bool cfopMinimoQuatro = false;
    // The quantity check applies to return categories too.
    bool quantidadeNaDevolucao = false;
    // A unit new to the material gets its conversion row with the item's
    // factor (else the register's row must exist).
    bool conversaoDoItem = false;
    // QUANTIDADE_UND by retornaQtd, the quantities also for no converted
    // quantity, VALOR_TOTAL without the IPI.
    bool quantidadePorRetornaQtd = false;
    // The header's service and product values by the kind of document (else
    // by the category's services flag).
    bool servicoPelaEspecie = false;
    // Without the user's collection place, the company's place for payables
    // in the financial parameters.
    bool localCobrancaDosParametros = false;
    // The cost rows of purchase orders without the item's IPI and retained ST.
    bool rateioSemIpiNemSt = false;
    // Units looked up as the document or the user wrote them (else upper-cased).
    bool unidadeComoGuardada = false;

    // ---- the oldest generation (NF-e 2.00, CT-e 1.04); false is the later screens' way ----
    // No automatic inbound tax rules: never looked up, their button hidden.
    bool semRegrasAutomaticas = false;
    // No cost-distribution box for a direct-application item.
    bool semDistribuicao = false;
    // No "Agrupar Qtde*" column.
    bool semAgrupar = false;
    // An NF-e's emission date from ide/dEmi, the element its layout carries
    // (ide/dhEmi when it has none).
    bool emissaoDEmi = false;
    // An NF-e's issuer by emit/CNPJ alone (no CPF).
    bool emitenteSoCnpj = false;
    // A CT-e's carried documents under rem (infNF under infCTeNorm when rem has none).
    bool documentosNoRemetente = false;
    // A CT-e component without a parameter row takes the last parameter
    // row's material, unit, name, PIS/COFINS code and PIS rate, IPI "053".
    bool componenteHerdaParametro = false;
    // The CFOP checked by the supplier's and the company's states alone
    // ("CFOP inválido."); the nature's CST_PADRAO_IPI becomes the IPI code.
    bool cfopPelosEstados = false;
    // The unit button sets the unit alone (no factor looked up).
    bool unidadeSemFator = false;
    // A material re-derives the current row only (else every mapped row).
    bool materialSoLinhaAtual = false;
    // Its boxes name no document in front (no nNF and " - ").
    bool caixaSemDocumento = false;
    // The column searches of kinds 0 to 7 only, each with default field 2;
    // the material search without orders lists "Código" and "Descrição".
    bool pesquisasAteSete = false;
    // "Inclui Titulo" posts the new title and leaves the focus where it is.
    bool tituloNovoPostado = false;
    // The titles compared with the items' values to the cent (else with the document total).
    bool titulosContraItens = false;

    // ---- the oldest generation's save ----
    // Never raises for want of a user: a stock location not allowed is its box and false.
    bool semModoAutomatico = false;
    // A merged item whose converted quantity is empty refused in every category.
    bool quantidadeVaziaRecusada = false;
    // A merged item's codes, units and stock location from its first row (the freight from its last).
    bool codigosDaPrimeiraLinha = false;
    // The IPI, PIS and COFINS values as the document gave them, never from base and rate.
    bool impostosSemRecalculo = false;
    // A CT-e item's zero bases recomputed as an NF-e's, never the document total.
    bool basesComoNFe = false;
    // A credited IPI written with VALOR_IPI 0 (its value in VALOR_IPI_NFE).
    bool ipiSoSemCredito = false;
    // The bases still 0 after the taxes take value less discount.
    bool basesZeroPeloLiquido = false;
    // The item's statement without box quantity, rule ids and retained ST;
    // VALOR_TOTAL without the IPI, UNIDADE_ENTRADA the material's unit and
    // SITUACAO_TRIBUTARIA_ICMS the ICMS code.
    bool itemComoEscritoAntigo = false;
    // The header without freight origin and destination, transport mode and contract.
    bool cabecalhoSemFrete = false;
    // A unit new to the material gets its conversion row (unit as stored, the
    // item's factor, not the default unit).
    bool conversaoComPadrao = false;
    // The save's unit check as the unit was written (not upper-cased).
    bool unidadeGravadaComoEscrita = false;
};

// The titles' local company: the user's collection place (order 0), else the
// company's in KORVA_FIN.PARAMETROS (order 1); :USUARIO and :EMPRESA.
QString SqlLocalCobrancaComParametros();

// The current screen (NF-e 4.00, CT-e 3.00 and 4.00).
const GeracaoMapeamento& GeracaoAtual();
// NF-e 3.10 and CT-e 2.00.
const GeracaoMapeamento& GeracaoNFe310CTe200();
// NF-e 2.00 and CT-e 1.04.
const GeracaoMapeamento& GeracaoNFe200CTe104();
// The row of a document's layout; nullptr when no screen of this version maps it.
const GeracaoMapeamento* GeracaoDoLayout(bool nfe, const QString& versao);

} // namespace korva::xml_import
