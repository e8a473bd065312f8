/*
 * Holds the fixed tables that describe the payment screen of each bank, with lookups over them. A
 * bank number and a layout name lead through BancoDe to one entry of Bancos, and a payment code
 * then leads through ItemDe to one item of that entry. The service types and the branch list are
 * separate tables, tied to the banks by number or by use alone. The tables are built on first use
 * and not changed afterwards, so the references and pointers handed out stay valid while the
 * program runs. A lookup that finds nothing answers with nullptr, -1 or an empty list, never with
 * an exception.
 */
#include "finance/modalidade/Bancos.h"

namespace korva::modalidade {

namespace {

// Shared by the entries of bank 1 that need just this one pair. Its DARF Simples item spells the
// same pair out because two more follow it after semicolons, so a change here has to be repeated
// there. Bank 356 also writes this pair literally, and does not follow this constant.
const char* const kBB = "FINALIDADE_DOC=98";
// Shared by most tax items of bank 356. Its items 11, 18 and 27 write the same pair literally, two
// of them with further pairs behind it, so they must be edited by hand when this value changes.
const char* const kRealTributo = "FINALIDADE_DOC=22";

} // namespace

// Returns the table by reference, so callers share one copy. BancoDe and ItemDe hand out pointers
// into it, which is why it has to stay constant: adding or removing an entry at run time could
// move the elements and leave those pointers dangling. Bank 237 is the one number that appears
// twice, once for each layout, so a search by number alone is not enough for it.
const std::vector<Banco>& Bancos()
{
    // The second value is the layout: -1 fits any, while 0 and 1 separate the two entries of bank
    // 237. In an item, the third value is the position of its tab in the bank's tab list, counted
    // from 0. For bank 33, code 11 has 4, which is the fifth tab, the one for bar codes. Moving a
    // tab therefore means renumbering the items, and -1 points to no tab. The settings are
    // NAME=value pairs parted by semicolons, and a value may be empty, as in "INSTRUCAO=".
    static const std::vector<Banco> b = {
        {1, -1, "TabBrasil", "Banco do Brasil", "dbFormaLancamento",
         {{"TabCreditoCCBB", "Crédito em Conta Corrente"}, {"TabDupBancariaBB", "Liquidação de Títulos em Carteira de Cobrança"},
          {"TabTributoBB", "Tributo"}},
         "pnlFavorecidoBB", "pnlDadosFavorecidoBB", "TIPO_PESSOA_FAVORECIDO=F;FINALIDADE_DOC=20", "pagamento",
         {{"Crédito em Conta Corrente", "01", 0, "", "CODIGO_BANCO_FORNECEDOR=1", "contribuinte"},
          {"Crédito Administrativo", "02", 0, "", "", "CONTA_CORRENTE_FORNECEDOR;DIGITO_CONTA_FORNECEDOR;contribuinte"},
          {"DOC/TED - Documento de Crédito", "03", 0, "", "", "contribuinte"},
          {"Cartão Salário", "04", 0, "", "FINALIDADE_DOC=30", "contribuinte"},
          {"Crédito em Conta Poupança", "05", 0, "FINALIDADE_DOC=20", "", ""},
          {"OP à disposição", "10", 0, "", "", "banco;conta"},
          {"Liquidação de Títulos do próprio Banco", "30", 1, kBB, "", ""},
          {"Pagamento de Títulos de outros Bancos", "31", 1, kBB, "", ""},
          {"Pagamento de Contas e Tributos com Código de Barras", "11", 1, kBB, "", ""},
          {"Tributo - DARF Normal", "16", 2, kBB, "", ""},
          {"Tributo - GPS (Guia da Previdência Social)", "17", 2, kBB, "", ""},
          {"Tributo - DARF Simples", "18", 2, "FINALIDADE_DOC=98;CODIGO_RECEITA_TRIBUTO=6106;VALOR_RECEITA_BRUTA_ACUMULADA=0", "", ""},
          {"Tributo - DARJ", "21", 2, kBB, "", ""},
          {"Tributo - GARE-SP ICMS", "22", 2, kBB, "", ""},
          {"Tributo - GARE-SP DR", "23", 2, kBB, "", ""},
          {"Tributo - GARE-SP ITCMD", "24", 2, kBB, "", ""}}},
        {33, -1, "TabSantander", "Santander", "dbFormaLancamentoSantander",
         {{"TabCreditoCCSantander", "Crédito em Conta Corrente"},
          {"TabDupBancariaSantander", "Liquidação de Títulos em Carteira de Cobrança"},
          {"TabTributoSantander", "Tributo"}, {"TabIpvaSantander", "Ipva"},
          {"TabContasTributosComCodigoBarrasSantander", "Contas e Tributos com Código de Barras"}},
         "pnlFavorecidoSantander", "pnlDadosFavorecidoSantander", "FINALIDADE_DOC=20", "pagamento",
         {{"Crédito em Conta Corrente", "01", 0, "", "CODIGO_COMPENSACAO=000", ""},
          {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03", 0, "", "CODIGO_COMPENSACAO=700", ""},
          {"Crédito em Conta Poupança", "05", 0, "", "", ""},
          {"Ordem de Pagamento/Recibo", "10", 0, "", "", "conta"},
          {"Pagamento de Contas e Tributos com Código de Barras", "11", 4, "", "", ""},
          {"Tributo - DARF Normal", "16", 2, "", "", ""},
          {"Tributo - GPS (Guia da Previdência Social)", "17", 2, "", "", ""},
          {"Tributo - DARF Simples", "18", 2, "", "", ""},
          {"Caixa \"Autenticação\"", "20", 0, "", "", ""},
          {"Tributo - GARE SP ICMS", "22", 2, "", "", ""},
          {"Tributo - GARE SP DR", "23", 2, "", "", ""},
          {"Tributo - GARE SP ITCMD", "24", 2, "", "", ""},
          {"Tributo - IPVA SP, RS e MG", "25", 3, "", "", ""},
          {"Tributo - LICENCIAMENTO SP, RS e MG", "26", 3, "", "", ""},
          {"Tributo - DPVAT SP, RS e MG", "27", 3, "", "", ""},
          {"Liquidação de Títulos do Próprio Banco", "30", 1, "", "", ""},
          {"Liquidação de Títulos outros Bancos", "31", 1, "", "", ""},
          {"Ordem de Crédito por Teleprocessamento - OCT", "35", 0, "", "", ""}}},
        {41, -1, "tabBanrisul", "Banrisul", "cmbBanrisulModalidade",
         {{"tabBanrisulContaCorrente", "Crédito em Conta Corrente"},
          {"tabBanrisulTT", "Liquidação de Títulos em Carteira de Cobrança"},
          {"tabBanrisulContasTributosComCodigoBarras", "Contas e Tributos com Código de Barras"},
          {"tabBanrisulTributo", "Tributo"}},
         "PnlBanrisulFavorecido", "PnlBanrisulFavorecido", "", "", {}},
        {237, 0, "TabBradesco", "Bradesco", "DBComboBox1",
         {{"TabSheet_cc", "Crédito em Conta Corrente"}, {"TabSheet_doc", "DOC - Documento de Ordem de Crédito"},
          {"TabSheet_terceiro", "Título de Terceiro"}, {"TabSheet_ChequeOp", "Cheque OP"},
          {"TabDDA", "Rastreamento de Títulos (DDA)"}},
         "TabBradesco", "TabBradesco", "", "",
         {{"Crédito Conta Corrente", "01", 0, "TIPO_DOCUMENTO=05", "INSTRUCAO=", ""},
          {"Cheque OP - Ordem Pagamento", "02", 3, "", "", ""},
          {"DOC - Documento Ordem de Crédito", "03", 1, "", "", ""},
          {"Crédito Conta Corrente Real Time", "05", 0, "", "", ""},
          {"TED CIP", "07", 1, "CAMPO_LIVRE=C", "", ""},
          {"TED STR", "08", 1, "", "", ""},
          {"Título de Terceiro (Boleto Bancário)", "31", 2, "", "", ""},
          {"Rastreamento de Titulo (DDA)", "30", 4, "", "", ""}}},
        {237, 1, "TabBradescoCNAB240", "Bradesco", "DBCBFormaLancamentoBradesco",
         {{"TabCreditoCCBradesco", "Crédito em Conta Corrente"},
          {"TabDupBancariaBradesco", "Liquidação de Títulos em Carteira de Cobrança"},
          {"TabTributoBradesco", "Tributo"}, {"TabIpvaBradeco", "Ipva"},
          {"TabContasTributosComCodigoBarras", "Contas e Tributos com Código de Barras"}, {"TabPix", "Pix"}},
         "pnlDadosFavorecidoBradesco", "pnlDadosFavorecidoBradesco", "TIPO_PESSOA_FAVORECIDO=F;TIPO_CONTRIBUINTE=2;FINALIDADE_DOC=01",
         "",
         {{"Cadastro de favorecidos \t", "99", -1, "", "", ""},
          {"Cartão Salário\t", "04", 0, "", "", ""},
          {"Cheque Pagamento / Administrativo\t", "02", 0, "", "", "conta"},
          {"Crédito em Conta Corrente\t", "01", 0, "", "", ""},
          {"Crédito em Conta Poupança\t", "05", 0, "", "", ""},
          {"Débito em Conta Corrente\t", "50", -1, "", "", ""},
          {"Depósito Judicial em Conta Corrente\t", "71", -1, "", "", ""},
          {"Depósito Judicial em Poupança\t", "72", -1, "", "", ""},
          {"DOC/TED\t", "03", 0, "", "", ""},
          {"Extrato de Conta Corrente\t", "40", -1, "", "", ""},
          {"Extrato de Conta Investimento\t", "73", -1, "", "", ""},
          {"Extrato para Gestão de Caixa\t", "70", -1, "", "", ""},
          {"Liquidação de Títulos do Próprio Banco", "30", 1, "", "", ""},
          {"OP à Disposição\t", "10", 0, "", "", ""},
          {"Pagamento com Autenticação\t", "20", -1, "", "", ""},
          {"Pagamento de Contas e Tributos com Código de Barras\t", "11", 4, "", "", ""},
          {"Pagamento de Títulos de Outros Bancos", "31", 1, "", "", ""},
          {"Pix QR-CODE", "47", 5, "", "", "banco;conta;TIPO_CHAVE;CHAVE_PIX"},
          {"Pix Transferência", "45", 5, "", "", "banco;conta;PIX_QRCODE"},
          {"TED - Mesma Titularidade \t", "43", 0, "", "", ""},
          {"TED - Outra Titularidade \t", "41", 0, "", "", ""},
          {"TED para Transferência de Conta Investimento\t", "44", -1, "", "", ""},
          {"Tributo - DARF Normal\t", "16", 2, "", "", ""},
          {"Tributo - DARF Simples\t", "18", 2, "", "", ""},
          {"Tributo - DARJ\t", "21", -1, "", "", ""},
          {"Tributo - DPVAT\t", "27", 3, "", "", ""},
          {"Tributo - GARE-SP DR\t", "23", -1, "", "", ""},
          {"Tributo - GARE-SP ICMS\t", "22", 2, "", "", ""},
          {"Tributo - GARE-SP ITCMD\t", "24", -1, "", "", ""},
          {"Tributo - GPS (Guia da Previdência Social)\t", "17", 2, "", "", ""},
          {"Tributo - IPTU - Prefeituras\t", "19", 1, "", "", ""},
          {"Tributo - IPVA\t", "25", 3, "", "", ""},
          {"Tributo - Licenciamento\t", "26", -1, "", "", ""}}},
        {341, -1, "TabItau", "Itaú", "dbFormaLancamentoItau",
         {{"TabCreditoCCItau", "Crédito em Conta Corrente"},
          {"TabDupBancariaItau", "Liquidação de Títulos em Carteira de Cobrança"}, {"TabTributoItau", "Tributo"},
          {"TabIpvaItau", "Ipva"}, {"tbPIX", "Pix"}},
         "pnlFavorecidoItau", "pnlDadosFavorecidoItau", "TIPO_PESSOA_FAVORECIDO=F;TIPO_CONTRIBUINTE=2;FINALIDADE_DOC=20", "",
         {{"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01", 0, "", "", ""},
          {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02", 0, "", "", "conta"},
          {"DOC \"C\"", "03", 0, "", "", ""},
          {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05", 0, "", "", ""},
          {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06", 0, "", "", ""},
          {"DOC \"D\"", "07", 0, "", "", ""},
          {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10", 0, "", "", "conta"},
          {"PAGAMENTO DE CONCESSIONÁRIAS", "13", 1, "", "", ""},
          {"DARF NORMAL", "16", 2, "", "", ""},
          {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17", 2, "", "", ""},
          {"DARF SIMPLES", "18", 2, "", "", ""},
          {"IPTU", "19", 1, "", "", ""},
          {"GARE - SP ICMS", "22", 2, "", "", ""},
          {"IPVA", "25", 3, "", "", ""},
          {"DPVAT", "27", 3, "", "", ""},
          {"GR-PR - COM CÓDIGO DE BARRAS", "28", 1, "", "", ""},
          {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30", 1, "", "", ""},
          {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31", 1, "", "", ""},
          {"TED - OUTRO TITULAR", "41", 0, "", "", ""},
          {"TED - MESMO TITULAR", "43", 0, "", "", ""},
          {"CARTÃO SALÁRIO", "60", 0, "", "", ""},
          {"PIX TRANSFERÊNCIA", "45", 4, "", "FINALIDADE_DOC=20", "banco;conta;PIX_QRCODE"},
          {"PIX QR-CODE", "47", 4, "", "FINALIDADE_DOC=20", "banco;conta;TIPO_CHAVE;CHAVE_PIX"}}},
        {356, -1, "TabReal", "Banco Real", "dbFormaLancamentoReal",
         {{"TabCreditoCCReal", "Crédito em Conta Corrente"},
          {"TabDupBancariaReal", "Liquidação de Títulos em Carteira de Cobrança"}, {"TabTributoReal", "Tributo"},
          {"TabIpvaReal", "Ipva"}},
         "pnlFavorecidoReal", "pnlDadosFavorecidoReal", "TIPO_PESSOA_FAVORECIDO=F;TIPO_CONTRIBUINTE=2;FINALIDADE_DOC=20",
         "pagamento",
         {{"Crédito em Conta Corrente", "01", 0, "", "CODIGO_BANCO_FORNECEDOR=356", "contribuinte"},
          {"Cheque Pagamento / Administrativo", "02", 0, "", "", "CONTA_CORRENTE_FORNECEDOR;DIGITO_CONTA_FORNECEDOR;contribuinte"},
          {"DOC / TED", "03", 0, "", "", "contribuinte"},
          {"Recibo (OP à Disposição)", "10", 0, "", "CODIGO_BANCO_FORNECEDOR=356",
           "CONTA_CORRENTE_FORNECEDOR;DIGITO_CONTA_FORNECEDOR;contribuinte"},
          {"Pagamento de Contas e Tributos com Código de Barras", "11", 1, "FINALIDADE_DOC=22", "", ""},
          {"Tributo - DARF Normal", "16", 2, kRealTributo, "", "favorecido"},
          {"Tributo - GPS (Guia da Previdência Social)", "17", 2, kRealTributo, "", "favorecido"},
          {"Tributo - DARF Simples", "18", 2, "FINALIDADE_DOC=22;CODIGO_RECEITA_TRIBUTO=6106;VALOR_RECEITA_BRUTA_ACUMULADA=0", "", "favorecido"},
          {"Pagamento com Autenticação", "20", 0, "", "", "favorecido"},
          {"Tributo - GARE SP ICMS", "22", 2, kRealTributo, "", "favorecido"},
          {"Tributo - GARE SP DR", "23", 2, kRealTributo, "", "favorecido"},
          {"Tributo - GARE SP ITCMD", "24", 2, kRealTributo, "", "favorecido"},
          {"Tributo - IPVA SP", "25", 3, kRealTributo, "", "favorecido"},
          {"Tributo - Licenciamento SP", "26", 3, "", kRealTributo, "favorecido"},
          {"Tributo - DPVAT SP", "27", 3, "", "FINALIDADE_DOC=22;NUMERO_PARCELA_NOTIFICACAO=5", "favorecido"},
          {"Liquidação de Títulos do Próprio Banco", "30", 1, "", "FINALIDADE_DOC=98", ""},
          {"Pagamento de Títulos de Outros Bancos", "31", 1, "", "FINALIDADE_DOC=98", "contribuinte"},
          {"TED - Outra Titularidade", "41", 0, "", "", "contribuinte"},
          {"TED - Mesma Titularidade", "43", 0, "", "", "contribuinte"}}},
        {399, -1, "TabHSBC", "HSBC", "DBComboBox2",
         {{"TabSheet1", "Crédito em Conta Corrente"}, {"TabSheet2", "Liquidação de Títulos em Carteira de Cobrança no HSBC"}},
         "TabHSBC", "TabHSBC", "", "",
         {{"Crédito Conta Corrente", "01", 0, "TIPO_CONTA=1", "", "pagamento"},
          {"Crédito Administrativo", "02", 0, "", "", "pagamento"},
          {"DOC - Documento de Crédito", "03", 0, "", "", "pagamento"},
          {"Crédito em Conta Poupança", "05", 0, "", "TIPO_CONTA=2", "pagamento"},
          {"Emissão de Cheque Salário", "07", 0, "", "", "pagamento"},
          {"Arrecadação de Tributos Federais", "34", 0, "", "FINALIDADE_DOC=95", ""},
          {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30", 1, "", "TIPO_CONTA=1;FINALIDADE_DOC=1", ""},
          {"Liquidação de Títulos em Carteira em outros Bancos", "31", 1, "", "TIPO_CONTA=1;FINALIDADE_DOC=1", ""},
          {" ", "", -1, "", "", ""}}},
        {409, -1, "TabUnibanco", "Unibanco", "dbFormaLancamentoUnb",
         {{"TabCreditoCCUnb", "Crédito em Conta Corrente"},
          {"TabDupBancariaUnb", "Liquidação de Títulos em Carteira de Cobrança"}, {"TabTributoUnb", "Tributo"}},
         "pnlFavorecidoUnb", "pnlDadosFavorecidoUnb", "TIPO_PESSOA_FAVORECIDO=F;CODIGO_COMPENSACAO=5", "pagamento",
         {{"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01", 0, "FINALIDADE_DOC=2", "", "contribuinte"},
          {"Crédito em Conta Corrente do Unibanco", "02", 0, "FINALIDADE_DOC=2;CODIGO_COMPENSACAO=5",
           "CODIGO_BANCO_FORNECEDOR=409", "contribuinte"},
          {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03", 0, "", "CODIGO_BANCO_FORNECEDOR=409",
           "FINALIDADE_DOC;contribuinte"},
          {"Ordem Pagamento/Cheque Administrativo", "04", 0, "FINALIDADE_DOC=7", "CODIGO_BANCO_FORNECEDOR=409", "contribuinte"},
          {"Liquidação de Títulos do Próprio Banco", "30", 1, "", "", "contribuinte"},
          {"Pagamento de Títulos de Outros Bancos", "31", 1, "", "FINALIDADE_DOC=9", "contribuinte"},
          {"Tributo - DARF Simples", "05", 2, "CODIGO_RECEITA_TRIBUTO=6106", "TIPO_CONTRIBUINTE=1;FINALIDADE_DOC=6", ""},
          {"Tributo - DARF Normal", "06", 2, "", "TIPO_CONTRIBUINTE=1;FINALIDADE_DOC=6", ""},
          {"Tributo - GPS (Guia da Previdência Social)", "07", 2, "", "TIPO_CONTRIBUINTE=1;FINALIDADE_DOC=6", ""}}},
        {422, -1, "tabSafra", "Safra", "cmbSafraModalidade",
         {{"tabSafraContaCorrente", "Crédito em Conta Corrente"},
          {"tabSafraTitulo", "Liquidação de Títulos em Carteira de Cobrança"}},
         "PnlSafraFavorecido", "PnlSafraFavorecido", "", "", {}},
        {637, -1, "tabSofisa", "Sofisa", "cmbSofisaModalidade",
         {{"tabSofisaContaCorrente", "Crédito em Conta Corrente"},
          {"tabSofisaTT", "Liquidação de Títulos em Carteira de Cobrança"},
          {"tabSofisaContasTributosComCodigoBarras", "Contas e Tributos com Código de Barras"},
          {"tabSofisaTributo", "Tributo"}, {"tabSofisaPIX", "PIX"}},
         "pnlSofisaFavorecido", "pnlSofisaFavorecido", "", "", {}},
        {745, -1, "TabCitibank", "CitiBank", "dbFormaLancamentoCtb",
         {{"TabCreditoCCCtb", "Crédito em Conta Corrente"},
          {"TabDupBancariaCtb", "Liquidação de Títulos em Carteira de Cobrança"}},
         "pnlFavorecidoCtb", "pnlDadosFavorecidoCtb", "TIPO_PESSOA_FAVORECIDO=F", "pagamento;FINALIDADE_DOC;CODIGO_COMPENSACAO",
         {{"DOC COMPE", "071", 0, "", "", "CODIGO_FILIAL"},
          {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072", 0, "", "", "CODIGO_FILIAL"},
          {"Cheque administrativo", "073", 0, "", "", ""},
          {"Pagamento de título bancário (Ficha de Compensação)", "081", 1, "", "", "CODIGO_FILIAL"},
          {"TED (novo)", "083", 0, "", "", "CODIGO_FILIAL"}}},
        {756, -1, "TbSSicoob", "SICOOB", "DBLkC_ModalidadeSicoob",
         {{"TbSCreditoCCSicoob", "Crédito em Conta Corrente"},
          {"TbSDupBancariaSicoob", "Liquidação de Títulos em Carteira de Cobrança"},
          {"TbSContasTributosComCodigoBarrasSicoob", "Contas e Tributos com Código de Barras"},
          {"TbSTributoSicoob", "Tributo"}},
         "PnlFavorecidoCPF_CNPJSicoob", "PnlFavorecidoCPF_CNPJSicoob", "", "", {}},
    };
    // Banks 41, 422, 637 and 756 have tabs but no items, so ItemDe finds nothing for them. In the
    // second entry of bank 237 many captions end in a tab character, which matters to code that
    // compares or measures captions; the codes have none.
    return b;
}

// Gives the service types of a bank, each with a code, a caption and a list of payment codes
// parted by blanks. The layout is not asked for, so both entries of bank 237 share one list. The
// same service code can mean different things: "10" is an international transfer for bank 237 and
// dividends for bank 341. A stored code is therefore meaningful only together with its bank.
const std::vector<TipoServico>& TiposServico(int Banco)
{
    // The third value may be nullptr, as it is from "10" onwards, so it has to be tested before a
    // string is made from it. The lists also name codes that one of the two layouts lacks: "41"
    // has an item under CNAB 240 but none in the other entry, and ItemDe returns nullptr there.
    static const std::vector<TipoServico> bradesco = {
        {"01", "Crédito em Conta", "01 02 03 05 10 41"},
        {"02", "Pagamento de Aluguel/Condomínio", "01 02 03 10 41"},
        {"03", "Pagamento de Duplicata/Títulos", "01 02 03 05 10 30 31 41 43"},
        {"04", "Pagamento de Dividendos", "16 17 18 19 21 22 25 27"},
        {"05", "Pagamento de Mensalidade Escolar", "01 02 03 04 10 41"},
        {"06", "Pagamento de Salários", "01 02 03 05 10 41"},
        {"07", "Pagamento a Fornecedores", "01 02 03 10 41"},
        {"08", "Operações de Câmbios/Fundos/Bolsa de Valores", "01 02 03 10 41"},
        {"09", "Repasse de Arrecadação/Pagamento de Tributos", "01 02 03 05 06 10 30 31 41 43"},
        {"10", "Transferência Internacional em Real", nullptr},
        {"11", "DOC para Poupança", nullptr},
        {"12", "DOC para Depósito Judicial", nullptr},
        {"13", "Outros", nullptr},
        {"16", "Pagamento de bolsa auxílio", nullptr},
        {"17", "Remuneração à cooperado", nullptr},
        {"18", "Pagamento de honorários", nullptr},
        {"19", "Pagamento de prebenda (Remuneração a padres e sacerdotes)", nullptr}};
    // For "10" the list "01 02 03 05 10 41" splits into six codes, all of which have an item under
    // bank 341. That does not hold for each row: "22" also names 21 and 29, for which that bank
    // has no item. The last two rows have nullptr in place of a list.
    static const std::vector<TipoServico> itau = {
        {"10", "Dividendos", "01 02 03 05 10 41"},
        {"15", "Debêntures", "01 02 03 10 41"},
        {"20", "Fornecedores", "01 02 03 05 06 07 10 13 30 31 41 43"},
        {"22", "Tributos", "16 17 18 19 21 22 25 27 28 29"},
        {"30", "Salários", "01 02 03 10 41 60"},
        {"40", "Fundos De Investimentos", "01 02 03 05 10 41"},
        {"50", "Sinistros De Seguros", "01 02 03 10 41"},
        {"60", "Despesas Viajante Em Trânsito", "01 02 03 10 41"},
        {"80", "Representantes Autorizados", "01 02 03 05 06 07 10 13 30 31 41 43"},
        {"90", "Benefícios", nullptr},
        {"98", "Diversos", nullptr}};
    // One shared empty list for the remaining banks. It is static because the function returns a
    // reference, which would dangle if it pointed at a local or temporary vector.
    static const std::vector<TipoServico> nenhum;
    // 237 and 341 have lists of their own, and any other number, 0 or an unknown bank included,
    // gets the empty one. Callers can loop over the result without testing the bank first. A bank
    // that gains service types needs both a table above and a branch here.
    return Banco == 237 ? bradesco : Banco == 341 ? itau : nenhum;
}

// Pairs a branch code with its city. The codes are text of three digits and have gaps, as from
// "001" to "003", so a position in the list cannot stand in for a code, and turning one into a
// number would lose its leading zeros.
const std::vector<std::pair<const char*, const char*>>& FiliaisCitibank()
{
    static const std::vector<std::pair<const char*, const char*>> f = {
        {"001", "SÃO PAULO"}, {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"},      {"006", "RECIFE"},
        {"007", "SALVADOR"},  {"008", "BRASILIA"},       {"009", "BELO HORIZONTE"}, {"010", "CURITUBA"},
        {"011", "PORTO ALEGRE"}, {"016", "RIBEIRÃO PRETO"}, {"021", "CAMPO GRANDE"}};
    // The pairs hold pointers to string literals, which last as long as the program, so copying a
    // pair is cheap and keeps its texts valid.
    return f;
}

// Finds the entry for a bank number, using the layout name just where the table has more than one
// entry. The caller must test the result, since a number missing from the table gives nullptr. The
// pointer belongs to the static table and must not be deleted.
const Banco* BancoDe(int Codigo, const QString& Leiaute)
{
    // An entry with a negative layout matches on the number alone, so 341 is found whatever the
    // text. For 237 the text must be exactly "CNAB 240" to select layout 1: the first entry
    // compares false with true and is passed over, the second true with true. Any other text, an
    // empty one or "cnab 240" in small letters included, selects layout 0. At most one entry fits
    // a given pair, so the order of the table does not affect the result.
    for (const Banco& b : Bancos())
        if (b.codigo == Codigo && (b.leiaute < 0 || (b.leiaute == 1) == (Leiaute == QLatin1String("CNAB 240"))))
            return &b;
    return nullptr;
}

// Finds a payment item inside one bank entry. The bank has to be known first because codes are
// reused: "07" is TED CIP in the first entry of 237, DOC "D" in 341 and GPS in 409. The result
// points into b, so b must outlive it; an entry obtained from BancoDe does.
const Item* ItemDe(const Banco& b, const QString& Codigo)
{
    // Bank 399 has a blank item with an empty code, and the first test skips it, so an empty
    // Codigo finds nothing instead of that row. The test reads the first character, so an item
    // without a code must hold "" and not nullptr. The comparison is on exact text: "1" or "01 "
    // does not find "01".
    for (const Item& i : b.itens)
        if (*i.codigo && Codigo == QLatin1String(i.codigo))
            return &i;
    // Reached for an unknown or empty code, and for each code of a bank whose item list is empty.
    return nullptr;
}

// Turns a kind's two-letter code into a tab position from 0 to 4. The order is that of the tab
// lists of banks 41, 422, 637 and 756, which have no items to give a position. Not all of them
// have five tabs: 422 stops after two and 41 and 756 after four, so "PX" gives 4, which is past
// their end. The caller has to compare the result with the number of tabs.
int SubAbaDoTipo(const QString& Tipo)
{
    // The kinds the code table gives its codes: account credit, titles, bills with bar code, taxes, PIX.
    static const char* const kTipos[] = {"CC", "TT", "CB", "TR", "PX"};
    // Blanks around the code and its letter case do not matter: " tt " is trimmed and raised to
    // "TT" and gives 1. The bound 5 is the length of kTipos, so a kind added to the array is not
    // found until the bound grows with it. New kinds belong at the end, as inserting one would
    // shift the positions after it.
    for (int i = 0; i < 5; ++i)
        if (Tipo.trimmed().toUpper() == QLatin1String(kTipos[i]))
            return i;
    // An empty or unknown kind ends here. The value is no valid index, so it must be tested before
    // it is used to pick a tab.
    return -1;
}

} // namespace korva::modalidade
