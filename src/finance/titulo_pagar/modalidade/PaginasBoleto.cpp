/*
 * Holds two constant tables that tell the screen which widgets make up a paying bank's bar-code
 * pages, one for boletos and one for bills with a collection code, and finds a bank's row in them.
 * Both lookups first turn the bank and its layout text into the small layout number that the rows
 * carry, then scan the table from the front. The rows hold object names, not widgets, so a name
 * must match the one a widget is created with. The tables are built once and handed out by
 * reference, so a row that was found stays valid while the program runs.
 */
#include "finance/titulo_pagar/modalidade/PaginasBoleto.h"

namespace korva::modalidade {

namespace {

// Only bank 237 has a page per layout. Its text becomes 1 when it is exactly "CNAB 240" and 0 for
// anything else, an empty text included. For the other banks the text is ignored: 341 with "CNAB
// 240" still gives -1, the number its row carries.
int leiauteDe(int Banco, const QString& Leiaute)
{
    return Banco == 237 ? (Leiaute == QLatin1String("CNAB 240") ? 1 : 0) : -1;
}

} // namespace

// The pair of bank and layout has to stay unique, because PaginaBoletoDe returns the first match
// and would not reach a second row with the same pair. Bank 237 is the one bank with two rows,
// told apart by 0 and 1.
const std::vector<PaginaBoleto>& PaginasBoleto()
{
    // Built on the first call and not changed afterwards, which is what lets callers keep pointers
    // to its rows. The values are positional: nearly all are plain strings, so two swapped ones
    // would still compile and only show up as a widget that is not found. The code lists come in
    // two forms, "30 31" and "30, 31".
    static const std::vector<PaginaBoleto> p = {
        {1, -1, "TabDupBancariaBB", "edtCodBarBB", "rgTipoLayoutBB", "lblCodBarBB", "30 31", false, "dbeCampoBoletoBB",
         "btnApagaCodBarBB", "lblCodBarBrasil", "dbtCodBancoFornBB", "psqBancoBB", "lblBancoForn", "dbtTipoCodBarBB",
         "psqTipoCodBarBB", "lblTipoCodBarBB"},
        {33, -1, "TabDupBancariaSantander", "edtCodBarSantander", "rgTipoLayoutSantander", "lblCodBarSantander", "11 30 31",
         false, "dbeCampoBoletoSantander", "SpeedButton23", "lblCodBarraSantander", "dbtCodBancoFornSantander",
         "psqBancoSantander", "lblBancoFornSantander", "dbtTipoCodBarSantander", "psqTipoCodBarSantander",
         "lblTipoCodBarSantander"},
        {41, -1, "tabBanrisulTT", "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", "lblBanrisulCodBarras", "30, 31", true,
         "edtBanrisulCampoCodBarraTT", "btnBanrisulCodBarraLimpa", "lblCodBarBanrisul", "edtBanrisulBancoFornecedorTT",
         "btnBanrisulBancoTT", "LblBancoFornBanrisul", "edtBanrisulTipoCodBarraTT", "btnBanrisulTipoCodigoBarra",
         "LblTipoCodigoBarraBanrisul"},
        {237, 0, "TabSheet_terceiro", "ed_Codigo_Barra", "rg_Linha_Barra", "lblCodigoBarra", "31", false, "dbeCampoBoletoBrd",
         "SpeedButton1", "lblCodBarBrd", "edBanco", "B_Banco_Pagfor", "lbbanco", "dbtTipoCodBar", "psqTipoCodBar",
         "lblTipoCodBar"},
        {237, 1, "TabDupBancariaBradesco", "edtCodBarBradesco", "rgTipoLayoutBradesco", "lblCodBarBradesco", "19 30 31", false,
         "DBEdit157", "SpeedButton26", "lblCodBarBradesco240", "dbtCodBancoFornBradesco", "psqBancoBradesco1",
         "lblBancoFornBradesco", "dbtTipoCodBarBradesco", "psqTipoCodBarbradesco", "lblTipoCodBarBradesco"},
        {341, -1, "TabDupBancariaItau", "edtCodBarItau", "rgTipoLayoutItau", "lblCodBarItau", "13 19 28 30 31", false,
         "dbeCampoBoletoItau", "SpeedButton22", "lblCodBarraItau", "dbtCodBancoFornItau", "psqBancoItau", "lblBancoFornItau",
         "dbtTipoCodBarItau", "psqTipoCodBarItau", "lblTipoCodBarItau"},
        {356, -1, "TabDupBancariaReal", "edtCodBarReal", "rgTipoLayoutReal", "lblCodBarReal", "30 31", false,
         "dbeCampoBoletoReal", "SpeedButton16", "lblCodBarraReal", "dbtCodBancoFornReal", "psqBancoReal", "lblBancoFornReal",
         "dbtTipoCodBarReal", "psqTipoCodBarReal", "lblTipoCodBarReal"},
        {399, -1, "TabSheet2", "edtCodBarHSBC", "rgTipoLayoutHSBC", "Label20", "31", false, "dbeCampoBoletoHSBC",
         "SpeedButton12", "lblCodBarHSBC", "DBEdit13", "SpeedButton10", "Label21", "dbtTipoCodBarHSBC", "psqTipoCodBarHSBC",
         "lblTipoCodBarHSBC"},
        {409, -1, "TabDupBancariaUnb", "edtCodBarUnb", "rgTipoLayoutUnb", "lblCodBarUnb", "30 31", false, "dbeCampoBoletoUnb",
         "SpeedButton18", "lblCodBarraUnb", "dbtCodBancoFornUnb", "psqBancoUnb", "lblBancoFornUnb", "dbtTipoCodBarUnb",
         "psqTipoCodBarUnb", "lblTipoCodBarUnb"},
        {422, -1, "tabSafraTitulo", "edtSafraCodBarraTT", "rgpSafraTipoLayout", "lblSafraCodBarras", "CAB, COB", true,
         "edtSafraCampoCodBarraTT", "btnSafraCodBarraLimpa", "lblCodBarSafra", "edtSafraBancoFornecedorTT", "btnSafraBancoTT",
         "LblBancoFornSafra", "edtSafraTipoCodBarraTT", "btnSafraTipoCodigoBarra", "LblTipoCodigoBarraSafra"},
        {637, -1, "tabSofisaTT", "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", "lblSofisaCodBarras", "30, 31", true,
         "edtSofisaCampoCodBarraTT", "btnSofisaCodBarraLimpa", "lblCodBarSofisa", "edtSofisaBancoFornecedorTT",
         "btnSofisaBancoTT", "LblBancoFornSofisa", "edtSofisaTipoCodBarraTT", "btnSofisaTipoCodigoBarra",
         "LblTipoCodigoBarraSofisa"},
        {745, -1, "TabDupBancariaCtb", "edtCodBarCtb", "rgTipoLayoutCtb", "lblCodBarCtb", "081", false, "dbeCampoBoletouCtb",
         "SpeedButton20", "lblCodBarraCtb", "dbtCodBancoFornCtb", "psqBancoCtb", "lblBancoFornCtb", "dbtTipoCodBarCtb",
         "psqTipoCodBarCtb", "lblTipoCodBarCtb"},
        {756, -1, "TbSDupBancariaSicoob", "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", "Label296", "30, 31", true, "DBEdit184",
         "SpBCodigoBarraSicoob", "LblCodBarSicoob", "DBEdtCodBancoFornSicoob", "SpBBancoFornSicoob", "LblBancoFornSicoob",
         "DBEdTipoCodBarSicoob", "SpBTipoCodigoBarraSicoob", "LblTipoCodigoBarraSicoob"},
    };
    return p;
}

// The result points into the static table, so the caller neither owns nor deletes it.
const PaginaBoleto* PaginaBoletoDe(int Banco, const QString& Leiaute)
{
    // For 237 with an empty layout this is 0, which leads to the row of TabSheet_terceiro; with
    // "CNAB 240" it is 1 and leads to TabDupBancariaBradesco.
    const int l = leiauteDe(Banco, Leiaute);
    for (const PaginaBoleto& p : PaginasBoleto())
        if (p.banco == Banco && p.leiaute == l)
            return &p;
    // A bank without a row is a normal case, so callers must test the pointer before they use it.
    return nullptr;
}

// Fewer banks have this page than the boleto one. Bank 237 is listed for layout 1 alone, so its
// other layouts get null from PaginaContaDe although they do have a boleto page.
const std::vector<PaginaConta>& PaginasConta()
{
    // The inner braces fill the four block names in the order in which the blocks are bound, block
    // 1 first. The trailing flag differs between banks, so copying a row for a new bank means
    // deciding it again.
    static const std::vector<PaginaConta> p = {
        {33, -1, "TabContasTributosComCodigoBarrasSantander", "edtCodBarraSantanderCtaTriComCodigoBarra",
         {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra",
          "edtLinDig3SantanderCtaTriComCodigoBarra", "edtLinDig4SantanderCtaTriComCodigoBarra"},
         "edtDataVencimentoSantanderCtaTriComCodigoBarra", "rgTipoLayoutSantanderCtaTriComCodigoBarra", "SpeedButton24",
         "SpeedButton28", true},
        {41, -1, "tabBanrisulContasTributosComCodigoBarras", "EdtCodBarraBanrisulCtaTriComCodigoBarra",
         {"EdtLinDig1BanrisulCtaTriComCodigoBarra", "edtLinDig2BanrisulCtaTriComCodigoBarra",
          "edtLinDig3BanrisulCtaTriComCodigoBarra", "edtLinDig4BanrisulCtaTriComCodigoBarra"},
         "edtDataVencimentoBanrisulCtaTriComCodigoBarra", "RdGTipoLayoutTributosBanrisul", "SpeedButton39",
         "btnBanrisulCodBrrasLimpaLinhaDigitavel", false},
        {237, 1, "TabContasTributosComCodigoBarras", "edtCodBarraBradescoCtaTriComCodigoBarra",
         {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra",
          "edtLinDig3BradescoCtaTriComCodigoBarra", "edtLinDig4BradescoCtaTriComCodigoBarra"},
         "edtDataVencimentoCtaTriComCodigoBarra", "rgTipoLayoutBradescoCtaTriComCodigoBarra", "SpeedButton27", "SpeedButton13",
         true},
        {637, -1, "tabSofisaContasTributosComCodigoBarras", "EdtCodBarraSofisaCtaTriComCodigoBarra",
         {"EdtLinDig1SofisaCtaTriComCodigoBarra", "EdtLinDig2SofisaCtaTriComCodigoBarra",
          "EdtLinDig3SofisaCtaTriComCodigoBarra", "EdtLinDig4SofisaCtaTriComCodigoBarra"},
         "EdtDataVencimentoSofisaCtaTriComCodigoBarra", "RdGTipoLayoutTributosSofisa", "btnCodBarraSofisaCtaTriComCodigoBarra",
         "btnSofisaCodBrrasLimpaLinhaDigitavel", false},
        {756, -1, "TbSContasTributosComCodigoBarrasSicoob", "EdtCodBarraSicoobCtaTriComCodigoBarra",
         {"EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra",
          "EdtLinDig3SicoobCtaTriComCodigoBarra", "EdtLinDig4SicoobCtaTriComCodigoBarra"},
         "EdtDataVencimentoSicoobCtaTriComCodigoBarra", "RdGTipoLayoutTributosSicoob", "SpeedButton30", "SpeedButton32", true},
    };
    return p;
}

// Works like PaginaBoletoDe, on the other table and with the same layout number: 33 is looked up
// as (33, -1) whatever its layout text says.
const PaginaConta* PaginaContaDe(int Banco, const QString& Leiaute)
{
    const int l = leiauteDe(Banco, Leiaute);
    for (const PaginaConta& p : PaginasConta())
        if (p.banco == Banco && p.leiaute == l)
            return &p;
    // Reached for banks without such a page, 341 for instance, and for 237 outside "CNAB 240".
    return nullptr;
}

} // namespace korva::modalidade
