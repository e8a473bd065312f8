/*
 * Decides which sub-tab, clearing-house state and field defaults go with the payment code of a
 * row, for banks 41, 422, 637 and 756. Three of them share the rule table kRegras; 422 has its own
 * branches, its codes being words such as TED and COB. MostraTabBancoBD picks the page and may
 * write some fields while the row is in Edit or Insert. LimpaCamposBancoBD works on inserted rows
 * only, emptying what the code does not use and then writing defaults. Ultima carries the previous
 * code from one call to the next, so a change of code can be told from a first choice.
 */
#include "finance/titulo_pagar/modalidade/BancosBanco.h"

#include "core/U_KORVA.h"
#include "db/Field.h"

namespace korva::modalidade {

namespace {

// One bank's code lists: its sub-tabs, its clearing branches and its clearing houses.
struct RegraBanco {
    int banco;
    // Codes are separated by spaces and matched whole. An empty list matches nothing, which is how
    // a bank goes without a sub-tab.
    const char* credito;   // sub-tab 0
    const char* titulo;    // sub-tab 1
    const char* barras;    // sub-tab 2
    const char* tributo;   // sub-tab 3
    const char* pix;       // sub-tab 4
    // The five lists above drive MostraTabBancoBD and the limpa lists drive LimpaCamposBancoBD, so
    // a new code has to be considered in both sets.
    const char* limpaConta;     // account branch of the clearing routine
    const char* contasAnteriores; // a previous code among these keeps the bar-code type
    const char* limpaTitulo;
    const char* limpaTributo;
    const char* limpaPix;
    // For bank 41 this list only picks the value written on a new row; MostraTabBancoBD tests that
    // bank's codes directly to enable or disable the group.
    const char* camaraFixa;     // group disabled, "700" for "03", "018" for the others
    bool defaultsSeVazios;      // Banrisul writes its defaults only into empty fields
};

// Values follow the member order of RegraBanco. Nearly all columns are strings, so two swapped
// ones still compile and change the bank's behaviour.
const RegraBanco kRegras[] = {
    {41, "01 03 05 10 41 43 45", "20 30 31", "11", "16 17 18", "", "01 03 10 41 43 45", "01 10 03 41 43 45", "20 30 31",
     "16 17 18", "", "03 41 43 10", true},
    {637, "01 03 04 05 41 43 44 50 70", "30 31", "11", "16 17 18 19 20 21 22 23 24 25 26 27", "45 47",
     "01 03 05 41 43 44 50 70", "01 03 05 41 43 44", "30 31", "16 17 18 19 20 21 22 23 24 25 26 27", "45 47",
     "03 41 43 44", false},
    {756, "01 03 05 41 43", "30 31", "11", "16 17 18", "", "01 03 05 41 43", "01 03 05 41 43", "30 31", "16 17 18", "",
     "03 41 43", false},
};

// Null for a bank without a row, 422 included, which is why both public routines deal with 422
// before they look here.
const RegraBanco* regra(int banco)
{
    for (const RegraBanco& r : kRegras)
        if (r.banco == banco)
            return &r;
    return nullptr;
}

// Compares whole codes: "1" is not found in "01 03". An empty code belongs to no list, so a row
// without a code falls through every branch.
bool em(const char* lista, const QString& codigo)
{
    return !codigo.isEmpty() && QString::fromLatin1(lista).split(u' ', Qt::SkipEmptyParts).contains(codigo);
}

void limpa(db::Query& q, std::initializer_list<const char*> campos)
{
    for (const char* c : campos)
        q.fieldByName(QString::fromLatin1(c)).clear();
}

void boleto(db::Query& q)
{
    limpa(q, {"CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BOLETO", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
              "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"});
}
void fgts(db::Query& q) { limpa(q, {"ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL"}); }
void tributo(db::Query& q)
{
    limpa(q, {"CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO", "TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE",
              "EXERCICIO", "VALOR_OUTRAS_ENTIDADES"});
}
void pagamento(db::Query& q) { limpa(q, {"CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"}); }
void conta(db::Query& q)
{
    limpa(q, {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
              "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
}

void poe(db::Query& q, const char* campo, const char* valor)
{
    q.fieldByName(QString::fromLatin1(campo)).setAsString(QString::fromLatin1(valor));
}

} // namespace

// Holds the three banks of kRegras plus 422. A bank added to the table has to be added here as
// well.
bool BancoDoBanco(int Banco)
{
    return Banco == 41 || Banco == 422 || Banco == 637 || Banco == 756;
}

// The arrangement is worked out in any dataset state, but fields are written only in Edit or
// Insert, so a row that is merely browsed stays unchanged.
Arranjo MostraTabBancoBD(db::Query& q, int Banco)
{
    Arranjo a;
    const QString codigo = q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
    const bool editando = q.state() == db::DatasetState::Edit || q.state() == db::DatasetState::Insert;
    const bool inserindo = q.state() == db::DatasetState::Insert;
    if (Banco == 422) {
        // Must come before the code is examined: DOC, TED and CC then get 01, 02 and 03 below,
        // while CHQ on a new row ends with no clearing house. In Edit, CHQ keeps what the row had.
        if (inserindo)
            limpa(q, {"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
        if (em("CC DOC TED CHQ", codigo)) {
            a.subAba = 0;
            a.camaraHabilitada = false;
            if (editando && codigo != QLatin1String("CHQ"))
                poe(q, "CODIGO_COMPENSACAO", codigo == QLatin1String("DOC") ? "01" : codigo == QLatin1String("TED") ? "02" : "03");
            if (editando) {
                poe(q, "TIPO_DOCUMENTO", "OUT");
                poe(q, "INDICATIVO_FORMA_PAGAMENTO", "01");
            }
        } else if (em("CAB COB", codigo)) {
            a.subAba = 1;
            // Only an empty field is filled here, so a type already chosen for a title stays; the
            // credit branch above overwrites it each time.
            if (editando && q.fieldByName(QStringLiteral("TIPO_DOCUMENTO")).asString().isEmpty())
                poe(q, "TIPO_DOCUMENTO", "OUT");
            if (editando && q.fieldByName(QStringLiteral("INDICATIVO_FORMA_PAGAMENTO")).asString().isEmpty())
                poe(q, "INDICATIVO_FORMA_PAGAMENTO", "01");
        }
        return a;
    }
    const RegraBanco* r = regra(Banco);
    if (!r)
        return a;
    if (Banco == 41 && inserindo)
        limpa(q, {"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
    if (em(r->credito, codigo)) {
        a.subAba = 0;
        if (Banco == 41) {
            // Only 01 and 10 leave the choice of clearing house open. The others have it fixed:
            // 700 for 03 and 05, 018 for 41 and 43, 009 for 45.
            a.camaraHabilitada = codigo == QLatin1String("01") || codigo == QLatin1String("10");
            if (editando && (codigo == QLatin1String("03") || codigo == QLatin1String("05")))
                poe(q, "CODIGO_COMPENSACAO", "700");
            if (editando && (codigo == QLatin1String("41") || codigo == QLatin1String("43")))
                poe(q, "CODIGO_COMPENSACAO", "018");
            if (codigo == QLatin1String("45")) {
                a.pix = true;
                if (editando)
                    poe(q, "CODIGO_COMPENSACAO", "009");
            }
        } else if (em(r->camaraFixa, codigo)) {
            a.camaraHabilitada = false;
            // Insert is left out because LimpaCamposBancoBD writes the same value on a new row:
            // 700 for 03, 018 for the rest of the list.
            if (q.state() == db::DatasetState::Edit)
                poe(q, "CODIGO_COMPENSACAO", codigo == QLatin1String("03") ? "700" : "018");
        } else if (editando) {
            limpa(q, {"CODIGO_COMPENSACAO"});
        }
    } else if (em(r->titulo, codigo)) {
        a.subAba = 1;
    } else if (em(r->barras, codigo)) {
        a.subAba = 2;
    } else if (em(r->tributo, codigo)) {
        a.subAba = 3;
    } else if (em(r->pix, codigo)) {
        // Only bank 637 has codes in this list; bank 41 shows its PIX panel inside sub-tab 0
        // through a.pix.
        a.subAba = 4;
        if (editando)
            poe(q, "FINALIDADE_DOC", "01");
    }
    return a;
}

// The code picks one branch, tested in the order account, title, tax, PIX. Clearing goes before
// the defaults in each, since several defaults land in fields the same branch has just emptied.
void LimpaCamposBancoBD(db::Query& q, int Banco, QString& Ultima, const QVariant& Fornecedor)
{
    if (q.state() != db::DatasetState::Insert)
        return;
    const QString codigo = q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
    poe(q, "TIPO_PESSOA_FAVORECIDO", "F");
    // tributo() empties this field again, so the default remains only for codes whose branch does
    // not call it, such as the tax ones.
    poe(q, "TIPO_CONTRIBUINTE", "2");
    if (q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asFloat() == 0)
        limpa(q, {"CODIGO_BANCO_FORNECEDOR"});
    const auto vazio = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asString().trimmed().isEmpty(); };
    if (Banco == 422) {
        // Both values are options of Safra's groups in GruposPorCodigo, 01=Inclusão and
        // OUT=Outros, and neither branch below empties them.
        poe(q, "INDICATIVO_FORMA_PAGAMENTO", "01");
        poe(q, "TIPO_DOCUMENTO", "OUT");
        if (em("CC DOC TED CHQ", codigo)) {
            boleto(q); fgts(q); tributo(q); pagamento(q);
            limpa(q, {"VALOR_DOCUMENTO", "FINALIDADE_DOC"});
        } else if (em("CAB COB", codigo)) {
            limpa(q, {"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED", "FINALIDADE_DOC", "ID_TIPO_CODBAR"});
            fgts(q); tributo(q); pagamento(q); boleto(q);
        }
        Ultima = codigo;
        return;
    }
    const RegraBanco* r = regra(Banco);
    if (!r)
        return;
    if (em(r->limpaConta, codigo)) {
        boleto(q); fgts(q); tributo(q); pagamento(q);
        limpa(q, {"INDICATIVO_FORMA_PAGAMENTO", "VALOR_DOCUMENTO"});
        // Ultima still holds the previous code here and is replaced only at the end of the branch.
        // For bank 756, going from 30 to 01 empties the bar-code type, going from 03 to 01 keeps
        // it, and a first choice keeps it too.
        if (!Ultima.isEmpty() && !em(r->contasAnteriores, Ultima))
            limpa(q, {"ID_TIPO_CODBAR"});
        // Bank 41 keeps values already present in these three fields; the other banks have them
        // overwritten.
        for (const auto& [c, v] : {std::pair{"FINALIDADE_TED", "5"}, {"FINALIDADE_DOC", "20"}, {"COMP_TIPO_SERVICO", "01"}})
            if (!r->defaultsSeVazios || vazio(c))
                poe(q, c, v);
        if (vazio("INDICATIVO_FORMA_PAGAMENTO"))
            poe(q, "INDICATIVO_FORMA_PAGAMENTO", "01");
        // Bank 41 has 10 in this list, so that code starts at 018 although its group stays enabled
        // for another choice.
        if (em(r->camaraFixa, codigo))
            poe(q, "CODIGO_COMPENSACAO", codigo == QLatin1String("03") ? "700" : "018");
        else
            limpa(q, {"CODIGO_COMPENSACAO"});
        // Has to follow the step above, which empties the clearing house for 45. Key type 05 keeps
        // the payee's account and key; with any other type both are dropped.
        if (Banco == 41 && codigo == QLatin1String("45")) {
            poe(q, "CODIGO_COMPENSACAO", "009");
            if (q.fieldByName(QStringLiteral("TIPO_CHAVE")).asString() != QLatin1String("05")) {
                conta(q);
                limpa(q, {"TIPO_CHAVE", "CHAVE_PIX"});
            }
            limpa(q, {"PIX_QRCODE", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                      "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"});
            // If the key was dropped above, both fields are blank and both are read from the
            // supplier's record. With type 05 only a blank key is looked up.
            for (const char* c : {"CHAVE_PIX", "TIPO_CHAVE"})
                if (vazio(c))
                    q.fieldByName(QString::fromLatin1(c))
                        .setValue(BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QString::fromLatin1(c),
                                             QStringLiteral("CODIGO_FORNECEDOR"), QString(), Fornecedor));
        }
        Ultima = codigo;
    } else if (em(r->limpaTitulo, codigo)) {
        limpa(q, {"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED", "INDICATIVO_FORMA_PAGAMENTO"});
        fgts(q); tributo(q); pagamento(q); boleto(q);
        poe(q, "FINALIDADE_DOC", "3");
        Ultima = codigo;
    } else if (em(r->limpaTributo, codigo)) {
        limpa(q, {"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED", "INDICATIVO_FORMA_PAGAMENTO", "ID_TIPO_CODBAR",
                  "VALOR_DOCUMENTO"});
        boleto(q);
        // Code 16 keeps the reference number and the INSS parameter because its panels on the tax
        // sub-tab, set in PaineisDoTributo, include both.
        if (codigo != QLatin1String("16")) {
            limpa(q, {"NUMERO_REFERENCIA_TRIBUTO"});
            pagamento(q);
        }
        poe(q, "FINALIDADE_DOC", "3");
        Ultima = codigo;
    } else if (em(r->limpaPix, codigo)) {
        conta(q);
        limpa(q, {"TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                  "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"});
    }
}

} // namespace korva::modalidade
