/*
 * Answers, from fixed tables, what a paying bank's sub-tab shows or enables for a payment code:
 * tax panels, payee-account fields and radio-group options. PaineisDoTributo and ContaDoCodigo
 * look up a bank, layout and code and return a small result by value, falling back to its defaults
 * when no row fits. OpcoesUnibanco and GruposPorCodigo hand out whole tables instead, and
 * OpcaoHabilitada reads the code lists written in their options. Nothing here touches a widget or
 * a dataset, so applying the answers is up to the caller. The tables are built once and shared by
 * all calls.
 */
#include "finance/titulo_pagar/modalidade/CamposAba.h"

#include <vector>

namespace korva::modalidade {

namespace {

// One row covers the codes of a bank that share caption, length and panels. A leiaute of -1
// accepts any layout, so bank 237 has tax rules only with layout 1.
struct RegraTributo {
    int banco;
    int leiaute; // 237: 1 CNAB 240; -1 the other banks
    const char* codigos;
    const char* exercicio;
    // Zero leaves the length free. Rows that set it agree with the mask in their caption: 8 for
    // DDMMAAAA, 6 for MMAAAA.
    int tamanho;
    // Keys from ChavesPaineisTributo, separated by spaces. They are plain text, so a misspelt key
    // is not caught when compiling.
    const char* paineis;
    int referencia;
};

// The same rule serves Bradesco CNAB 240 and Itaú.
#define KORVA_TRIBUTO_240(banco, leiaute)                                                                              \
    {banco, leiaute, "16", "Exercício (DDMMAAAA)", 0, "exercicio outras pagamento referencia servico", -1},           \
        {banco, leiaute, "17", "Exercício (MMAAAA)", 0, "exercicio outras servico", -1},                              \
        {banco, leiaute, "18", "Exercício (DDMMAAAA)", 0, "exercicio receita outras servico", -1},                    \
        {banco, leiaute, "22", "Exercício (MMAAAA)", 0, "exercicio parcela inscricao divida honorario servico", -1}

// The first matching row wins. No bank repeats a code across its rows, so their order does not
// matter as long as that holds. For bank 409 and code 07 the result is the AAAAMM caption, six
// panels and the reference number enabled.
const RegraTributo kTributos[] = {
    {1, -1, "16", "Exercício (DDMMAAAA)", 0, "exercicio outras", -1},
    {1, -1, "17", "Exercício (MMAAAA)", 0, "exercicio outras", -1},
    {1, -1, "18", "Exercício (MMAAAA)", 0, "exercicio receita outras", -1},
    {1, -1, "21", "Exercício (MMAAAA) / N° Parcela", 0, "exercicio inscricao", -1},
    {1, -1, "22 23 24", "Exercício (MMAAAA)", 0, "exercicio parcela outras inscricao divida", -1},
    {356, -1, "16", "Exercício (\"DDMMAAAA\")", 0, "exercicio outras referencia servico", 1},
    {356, -1, "17", "Exercício (\"MMAAAA\")", 0, "exercicio outras referencia servico", 0},
    {356, -1, "18", "Exercício (\"DDMMAAAA\")", 0, "exercicio receita outras referencia servico", -1},
    {356, -1, "19", "", 0, "referencia servico", -1},
    {356, -1, "22 23 24", "Exercício (\"MMAAAA\")", 0, "exercicio parcela inscricao divida referencia servico", -1},
    {33, -1, "16", "Exercício (\"DDMMAAAA\")", 0, "exercicio outras referencia servico", 1},
    {33, -1, "17", "Exercício (\"MMAAAA\")", 0, "exercicio outras referencia servico", 0},
    {33, -1, "18", "Exercício (\"DDMMAAAA\")", 0, "exercicio receita outras referencia servico", -1},
    {33, -1, "22 23 24", "Exercício (\"MMAAAA\")", 0, "exercicio parcela inscricao divida referencia servico", -1},
    KORVA_TRIBUTO_240(237, 1),
    KORVA_TRIBUTO_240(341, -1),
    {409, -1, "05", "Exercício (AAAAMMDD)", 0, "exercicio receita outras referencia servico", 0},
    {409, -1, "06", "Exercício (AAAAMMDD)", 0, "exercicio outras referencia servico", 1},
    {409, -1, "07", "Exercício (AAAAMM)", 0, "exercicio outras tipoDocumento pagamento referencia servico", 1},
    {41, -1, "16", "Exercício (DDMMAAAA)", 8, "exercicio referencia pagamento", -1},
    {41, -1, "18", "Exercício (DDMMAAAA)", 8, "exercicio", -1},
    {41, -1, "17", "Exercício (MMAAAA)", 6, "exercicio", -1},
    {637, -1, "16", "Exercício (DDMMAAAA)", 8, "exercicio referencia pagamento", -1},
    {637, -1, "18", "Exercício (DDMMAAAA)", 8, "exercicio", -1},
    {637, -1, "17 19 20 21 22 23 24 25 26 27", "Exercício (MMAAAA)", 6, "exercicio", -1},
    {756, -1, "16", "Exercício (DDMMAAAA)", 8, "exercicio referencia pagamento", -1},
    {756, -1, "18", "Exercício (DDMMAAAA)", 8, "exercicio", -1},
    {756, -1, "17", "Exercício (MMAAAA)", 6, "exercicio", -1},
};
#undef KORVA_TRIBUTO_240

// The lists name the codes that take a field away, so an empty list leaves that field enabled for
// every code.
struct RegraConta {
    int banco;
    int leiaute;
    const char* semBanco;
    const char* semAgencia;
    const char* semConta;
};

// For bank 1, code 10 is in all three lists and disables bank, branch and account, while 02
// disables only branch and account. For bank 33, code 01 disables the bank alone.
const RegraConta kContas[] = {
    {1, -1, "10", "02 10", "02 10"},
    {356, -1, "01", "", "02 10"},
    {33, -1, "01", "", ""},
    {237, 1, "", "02 10", "02 10"},
    {341, -1, "", "02 10", "02 10"},
};

// Needs no test for an empty code: SkipEmptyParts leaves no empty entry in the list for it to
// equal.
bool em(const char* lista, const QString& codigo)
{
    return QString::fromLatin1(lista).split(u' ', Qt::SkipEmptyParts).contains(codigo);
}

} // namespace

// The full set of keys, from which a caller can work out the panels to hide: those absent from
// PaineisTributo::paineis. No row of kTributos uses fgts.
const QStringList& ChavesPaineisTributo()
{
    static const QStringList c = {"exercicio", "outras",     "receita",    "inscricao", "parcela",       "divida",
                                  "honorario", "pagamento", "referencia", "servico",   "tipoDocumento", "fgts"};
    return c;
}

// When no row fits, trata stays false and the other members keep their defaults. Callers need
// trata to tell that case from a code that has a rule, since an empty caption alone does not: code
// 19 of bank 356 has one too.
PaineisTributo PaineisDoTributo(int Banco, int Leiaute, const QString& Codigo)
{
    PaineisTributo p;
    for (const RegraTributo& r : kTributos) {
        // The layout is compared only when the row names one, so for most banks Leiaute has no
        // effect.
        if (r.banco != Banco || (r.leiaute >= 0 && r.leiaute != Leiaute) || !em(r.codigos, Codigo))
            continue;
        p.trata = true;
        // The captions hold accented letters and are read as UTF-8; codes and panel keys are plain
        // ASCII.
        p.exercicio = QString::fromUtf8(r.exercicio);
        p.tamanhoExercicio = r.tamanho;
        p.paineis = QString::fromLatin1(r.paineis).split(u' ', Qt::SkipEmptyParts);
        p.referencia = r.referencia;
        break;
    }
    return p;
}

// A bank without a row, or 237 with a layout other than 1, gets all three fields enabled.
ContaHabilitada ContaDoCodigo(int Banco, int Leiaute, const QString& Codigo)
{
    ContaHabilitada c;
    for (const RegraConta& r : kContas)
        if (r.banco == Banco && (r.leiaute < 0 || r.leiaute == Leiaute)) {
            // Each list is negated because it names the codes that disable. The loop does not stop
            // at a match, so if a bank ever had two fitting rows, the last would decide.
            c.banco = !em(r.semBanco, Codigo);
            c.agencia = !em(r.semAgencia, Codigo);
            c.conta = !em(r.semConta, Codigo);
        }
    return c;
}

// One row per option, tied to its radio group by name and value. The service types 1 to 4 go with
// codes 01 and 02, while 7 and 8 go with 04 or with no code.
const std::vector<OpcaoPorCodigo>& OpcoesUnibanco()
{
    // The "-" is an ordinary entry of the list: an empty code passed to OpcaoHabilitada does not
    // match it.
    static const std::vector<OpcaoPorCodigo> o = {
        {"rgTipoServicoUnb", "1", "01 02"},         {"rgTipoServicoUnb", "2", "01 02"},
        {"rgTipoServicoUnb", "3", "01 02"},         {"rgTipoServicoUnb", "4", "01 02"},
        {"rgTipoServicoUnb", "7", "04 -"},          {"rgTipoServicoUnb", "8", "04 -"},
        {"rgCamaraCompensacaoUnb", "8", "01"},
    };
    return o;
}

// The option lists used by several groups are declared first and copied into the groups. Only
// pointers to string literals are copied, and these stay valid for the whole run.
const std::vector<GrupoPorCodigo>& GruposPorCodigo()
{
    // Two equals signs split each entry, so a caption must not contain one. Nothing after the
    // second sign means the option is never switched by the code.
    static const std::vector<const char*> kRealCredito = {
        "03=Bloqueto Eletrônico=",
        "10=Pagamento Dividendos=",
        "14=Consulta de Tributos a pagar=",
        "20=Pagamento Fornecedor=",
        "22=Pagamento de Contas, Tributos e Impostos=",
        "29=Alegação do Sacado=",
        "30=Pagamento Salários=",
        "50=Pagamento Sinistros Segurados=",
        "60=Pagamento Despesas Viajante em Trânsito=",
        "70=Pagamento Autorizado=",
        "75=Pagamento Credenciados=",
        "80=Pagamento Representantes/Vendedores Autorizados=",
        "90=Pagamento Benefícios=",
        "98=Pagamentos Diversos="};
    static const std::vector<const char*> kTitulo = {"14=Consulta de Tributos a pagar=", "22=Pagamento de Contas, Tributos e Impostos=",
                                                     "90=Pagamento Benefícios=", "98=Pagamentos Diversos="};
    static const std::vector<const char*> kCamara = {"700=DOC=", "018=TED="};
    // Serves both Safra pages, whose groups are bound to the same field, TIPO_DOCUMENTO. OUT is
    // the value BancosBanco.cpp writes as default, so it has to remain in this list.
    static const std::vector<const char*> kSafraDocumento = {"DUP=Duplicata=", "NF=Nota Fiscal=", "REC=Recibo=", "NFF=NFF=",
                                                             "BLQ=Bloqueto=", "OUT=Outros=", "NP=Nota Promissória="};
    // Bound to INDICATIVO_FORMA_PAGAMENTO, which BancosBanco.cpp sets to 01 on a new Safra row,
    // shown here as Inclusão.
    static const std::vector<const char*> kSafraOcorrencia = {"01=Inclusão=", "02=Alteração=", "03=Exclusão=",
                                                              "04=Autorização=", "05=Bloqueio=", "06=Desbloqueio="};
    static std::vector<const char*> santander;
    // Santander's list is the one of bank 356 without value 30: 13 of the 14 options. It must be
    // filled before the table below is built, because the table takes a copy; later calls find it
    // filled and skip the loop.
    if (santander.empty())
        for (const char* o : kRealCredito)
            if (QLatin1String(o).left(3) != QLatin1String("30="))
                santander.push_back(o);
    // The last two strings of a group are easy to confuse: the first lists codes that disable it,
    // the second codes that hide it. Bank 1's credit service types are hidden for 04, its title
    // ones disabled for 30 and 31. Within the credit group, "20=Pagamento Fornecedor=!05" enables
    // value 20 for every code but 05.
    static const std::vector<GrupoPorCodigo> g = {
        {1, -1, "TabCreditoCCBB", "rgTipoServicoTabCreditoCCBB", "Tipo do Serviço / Tipo do Pagamento", "FINALIDADE_DOC",
         {"20=Pagamento Fornecedor=!05", "30=Pagamento Salários=", "50=Pagamento Sinistros Segurados=",
          "60=Pagamento Despesas Viajante em Trânsito=", "70=Pagamento Autorizado=", "75=Pagamento Credenciados=",
          "80=Pagto Representantes/Vendedores Autorizados=", "90=Pagamento Benefícios=", "98=Pagamento Diversos=",
          "22=Pagamento de Contas, Tributos e Impostos="},
         "", "04"},
        {1, -1, "TabCreditoCCBB", "rgCamaraCompensacaoTabCreditoCCBB", "Câmara de Compensação", "CODIGO_COMPENSACAO", kCamara,
         "", ""},
        {1, -1, "TabDupBancariaBB", "rgTipoServicoTabDupBancariaBB", "Tipo do Serviço / Tipo do Pagamento", "FINALIDADE_DOC",
         kTitulo, "30 31", ""},
        {356, -1, "TabCreditoCCReal", "rgTipoServicoTabCreditoCCReal", "Tipo do Serviço / Tipo do Pagamento", "FINALIDADE_DOC",
         kRealCredito, "", ""},
        {356, -1, "TabCreditoCCReal", "rgCamaraCompensacaoTabCreditoCCReal", "Câmara de Compensação", "CODIGO_COMPENSACAO",
         kCamara, "", ""},
        {356, -1, "TabDupBancariaReal", "rgTipoServicoTabDupBancariaReal", "Tipo do Serviço / Tipo do Pagamento",
         "FINALIDADE_DOC", kTitulo, "30 31", ""},
        {33, -1, "TabCreditoCCSantander", "rgTipoServicoTabCreditoCCSantander", "Tipo do Serviço / Tipo do Pagamento",
         "FINALIDADE_DOC", santander, "", ""},
        {33, -1, "TabCreditoCCSantander", "rgCamaraCompensacaoTabCreditoCCSantander", "Câmara de Compensação",
         "CODIGO_COMPENSACAO", {"018=TED CIP=", "810=TED STR=", "700=DOC=", "888=TED CIP ou STR="}, "", "01 05 10 20 35"},
        {33, -1, "TabCreditoCCSantander", "rgTipoContaTabCreditoCCSantander", "Tipo de Conta", "TIPO_CONTA",
         {"1=Conta Corrente=", "2=Conta Poupança="}, "", "01 05 10 20 35"},
        {237, 1, "TabDupBancariaBradesco", "rgTipoServicoTabDupBancariaBradesco", "Tipo do Serviço / Tipo do Pagamento",
         "FINALIDADE_DOC", {"20=Pagamento Fornecedores=30 31", "98=Pagamentos Diversos=13 30 31", "22=Tributos=19 28"}, "", ""},
        {341, -1, "TabDupBancariaItau", "rgTipoServicoTabDupBancariaItau", "Tipo do Serviço / Tipo do Pagamento",
         "FINALIDADE_DOC", {"20=Pagamento Fornecedores=13 30 31", "98=Pagamentos Diversos=13 30 31", "22=Tributos=19 28"}, "",
         ""},
        // Safra's document type and occurrence, on its credit and its title pages.
        {422, -1, "tabSafraContaCorrente", "rgSafraTipoDocumento", "Tipo Documento", "TIPO_DOCUMENTO", kSafraDocumento, "", ""},
        {422, -1, "tabSafraContaCorrente", "rgSafraOcorrencia", "Ocorrência", "INDICATIVO_FORMA_PAGAMENTO", kSafraOcorrencia, "",
         ""},
        {422, -1, "tabSafraTitulo", "rgSafraTipoDocumentoTitulo", "Tipo Documento", "TIPO_DOCUMENTO", kSafraDocumento, "", ""},
        {422, -1, "tabSafraTitulo", "rgSafraOcorrenciaTitulo", "Ocorrência", "INDICATIVO_FORMA_PAGAMENTO", kSafraOcorrencia, "",
         ""},
    };
    return g;
}

// An empty list gives false for every code, yet in the table it means never switched, so a caller
// has to test for it before using the answer.
bool OpcaoHabilitada(const QString& Codigos, const QString& Codigo)
{
    // "!05" gives false for 05 and true for anything else, an empty code included.
    if (Codigos.startsWith(u'!'))
        return !Codigos.mid(1).split(u' ', Qt::SkipEmptyParts).contains(Codigo);
    // With "13 30 31", code 13 gives true and 19 gives false; an empty code gives false.
    return Codigos.split(u' ', Qt::SkipEmptyParts).contains(Codigo);
}

} // namespace korva::modalidade
