/*
 * Holds the rules for the payment rows of a payable title: the SQL that reads, writes and totals
 * them, the CPF and CNPJ check-digit tests, and the checks run before a row is saved. The SELECT,
 * INSERT and UPDATE are built from one column list, and on reading some columns fall back to the
 * supplier's values. VerificaAntesGravar walks a fixed sequence of steps chosen by paying bank and
 * modality. A failed check shows a message and leaves through ui::Abort. Some steps also rewrite
 * fields, and those changes are already in the row when a later step refuses it.
 */
#include "finance/titulo_pagar/modalidade/Modalidade.h"

#include "core/Utilitarios.h"
#include "db/Field.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <cmath>

namespace korva::modalidade {

namespace {

// The eight columns shown with the supplier's values when the row has none.
const char* const kComFallback[] = {"CODIGO_BANCO_FORNECEDOR",   "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                    "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",   "TIPO_PESSOA_FAVORECIDO",
                                    "TIPO_CHAVE",                "CHAVE_PIX"};

// SqlTituloModalidade uses this to leave out of its plain column list the names it already selects
// through COALESCE.
bool comFallback(const QString& c)
{
    for (const char* f : kComFallback)
        if (c == QLatin1String(f))
            return true;
    return false;
}

// Returns the field itself, not a copy, so setAsString or clear on the result changes the query's
// current row.
db::Field& f(db::Query& q, const char* nome)
{
    return q.fieldByName(QString::fromLatin1(nome));
}

QString s(db::Query& q, const char* nome)
{
    return f(q, nome).asString();
}

// Callers write no return after it and count on the code below not running. That holds because
// ui::Abort does not come back, which the noreturn mark requires.
[[noreturn]] void recusa(ui::MsgType tipo, const QString& texto)
{
    ui::Dialogs::instance().message(texto, tipo, ui::Ok);
    ui::Abort();
}

// Compares as numbers, so "05" and " 5 " both match 5. Empty or non-numeric text matches nothing,
// which the callers that negate the result read as "not exempt".
bool umDe(const QString& v, std::initializer_list<int> codigos)
{
    bool ok = false;
    const int n = v.trimmed().toInt(&ok);
    if (!ok)
        return false;
    for (int c : codigos)
        if (c == n)
            return true;
    return false;
}

// Drops mask characters before a document is checked: "123.456.789-09" becomes "12345678909".
QString digitos(const QString& t)
{
    QString d;
    for (QChar c : t)
        if (c.isDigit())
            d += c;
    return d;
}

// Repeated digits need their own test because they can satisfy the check-digit sums. For
// 11111111111 the first sum is 54 and the second 65, both with remainder 10, so both computed
// digits are 1 and the arithmetic alone would accept it.
bool todosIguais(const QString& d)
{
    return !d.isEmpty() && d.count(d.front()) == d.size();
}

// Multiplies each digit by the weight at the same position, so pesos needs at least as many
// entries as base has digits. Remainders 0 and 1 give 0, since 11 minus them would not fit in one
// digit. For 123456789 with weights 10 down to 2 the sum is 210, the remainder 1 and the digit 0.
int digitoMod11(const QString& base, const QList<int>& pesos)
{
    int soma = 0;
    for (int i = 0; i < base.size(); ++i)
        soma += base.at(i).digitValue() * pesos.at(i);
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

// K1 to K5 of a PIX-key row in the bank's order.
void chequesChavePix(db::Query& q, int banco)
{
    // K1 gives a precise message when a type is set without a key. A row with no type passes here
    // and is caught by K5.
    const auto k1 = [&] {
        if (!s(q, "TIPO_CHAVE").isEmpty() && s(q, "CHAVE_PIX").isEmpty())
            recusa(ui::MsgType::Warning, QStringLiteral("O tipo de chave está marcado, necessário informar a chave pix."));
    };
    const auto k2 = [&] {
        if (s(q, "TIPO_CHAVE") == QLatin1String("02") && !s(q, "CHAVE_PIX").contains(u'@'))
            recusa(ui::MsgType::Error, QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."));
    };
    // Counts the characters of the trimmed key, not just its digits, and applies to key type 03
    // alone.
    const auto k3 = [&] {
        const int n = s(q, "CHAVE_PIX").trimmed().size();
        if (s(q, "TIPO_CHAVE") == QLatin1String("03") && n != 11 && n != 14)
            recusa(ui::MsgType::Error,
                   QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."));
    };
    // Pads the one-digit account types to two digits, 1 to 01 and 2 to 02. Other values, including
    // an empty one, stay as they are, so K5 can still see that the field is empty.
    const auto k4 = [&] {
        const QString t = s(q, "TIPO_CONTA");
        if (t == QLatin1String("1") || t == QLatin1String("2"))
            f(q, "TIPO_CONTA").setAsString(QStringLiteral("0") + t);
    };
    // The account type is required for bank 237 only, and the message lists the fields to match.
    const auto k5 = [&] {
        const bool comConta = banco == 237;
        if (s(q, "TIPO_CHAVE").isEmpty() || s(q, "CHAVE_PIX").isEmpty() || s(q, "FINALIDADE_DOC").isEmpty() ||
            (comConta && s(q, "TIPO_CONTA").isEmpty()))
            recusa(ui::MsgType::Warning,
                   comConta ? QStringLiteral("Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são "
                                             "obrigatórios para a modalidade 45.\r\nFavor Verificar!")
                            : QStringLiteral("Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para "
                                             "a modalidade 45.\r\nFavor Verificar!"));
    };
    // The order decides which message comes first and whether the padding is kept on refusal. For
    // 237, a row refused by K2 or K3 still holds account type 1, while for the other bank K4 has
    // already made it 01.
    if (banco == 237) {
        k1(); k2(); k3(); k4(); k5();
    } else {
        k1(); k4(); k2(); k3(); k5();
    }
}

// Q1 and Q2 of a QR-code row.
void chequesQrCode(db::Query& q, int banco)
{
    // The same padding as K4, done before the required fields are tested. It never fills an empty
    // account type, so the test below is not affected.
    const QString t = s(q, "TIPO_CONTA");
    if (t == QLatin1String("1") || t == QLatin1String("2"))
        f(q, "TIPO_CONTA").setAsString(QStringLiteral("0") + t);
    const bool comConta = banco == 237;
    if (s(q, "PIX_QRCODE").isEmpty() || s(q, "FINALIDADE_DOC").isEmpty() || (comConta && s(q, "TIPO_CONTA").isEmpty()))
        recusa(ui::MsgType::Warning,
               comConta ? QStringLiteral("Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a "
                                         "modalidade 47.\r\nFavor Verificar!")
                        : QStringLiteral("Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade "
                                         "47.\r\nFavor Verificar!"));
}

bool dataVazia(db::Query& q, const char* nome)
{
    const db::Field& d = f(q, nome);
    // Besides null and invalid values, 30 December 1899 counts as empty, because it is day zero of
    // the Delphi and OLE date format and is what a stored zero date turns into.
    return d.isNull() || !d.asDateTime().isValid() || d.asDateTime().date() == QDate(1899, 12, 30);
}

// B1 to B3 of a bar-coded bill.
void chequesBoleto(db::Query& q)
{
    // The bar code is tested first, then the due date, then the payment date, and the user sees
    // only the first one that fails.
    if (s(q, "CODIGO_BARRA_BOLETO").trimmed().isEmpty())
        recusa(ui::MsgType::Error,
               QStringLiteral("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."));
    if (dataVazia(q, "DATA_VENCIMENTO_BOLETO"))
        recusa(ui::MsgType::Error,
               QStringLiteral("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."));
    if (dataVazia(q, "DATA_PAGAMENTO_BOLETO"))
        recusa(ui::MsgType::Error,
               QStringLiteral("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."));
}

} // namespace

// The single source for the column names of the SELECT, INSERT and UPDATE. A name added here is
// read and written at once, so it must exist in TITULO_PAGAR_MODALIDADE.
const QStringList& Colunas()
{
    // Built on the first call and shared afterwards. The pieces are joined and then split on
    // single spaces, so each line but the last must end with one: without it two names merge, and
    // a double space would produce an empty name.
    static const QStringList c = QStringLiteral(
        "ID_TITULO_PAGAR_MODALIDADE SEQUENCIAL_TITULO_PAGAR VALOR CODIGO_INDICE MOEDA CODIGO_BANCO_MODALIDADE "
        "MODALIDADE_PAGAMENTO DESCRICAO_MODALIDADE CODIGO_COMPENSACAO FINALIDADE_DOC FINALIDADE_TED COMP_TIPO_SERVICO "
        "INDICATIVO_FORMA_PAGAMENTO TIPO_DOCUMENTO CAMPO_LIVRE INSTRUCAO HORA_CONSULTA_SALDO CODIGO_EMPRESA_LOCAL "
        "CODIGO_FILIAL RAZAO_SOCIAL_FAVORECIDO TIPO_PESSOA_FAVORECIDO CNPJ_CPF_FAVORECIDO CODIGO_BANCO_FORNECEDOR "
        "CODIGO_AGENCIA_FORNECEDOR DIGITO_AGENCIA_FORNECEDOR CONTA_CORRENTE_FORNECEDOR DIGITO_CONTA_FORNECEDOR "
        "TIPO_CONTA TIPO_CHAVE CHAVE_PIX PIX_QRCODE CODIGO_BARRA_BOLETO LINHA_DIGITAVEL_BOLETO DIGITO_CODIGO_BARRA "
        "FATOR_VENCIMENTO VALOR_DOCUMENTO NOSSO_NUMERO CARTEIRA CODIGO_BANCO ID_TIPO_CODBAR DATA_VENCIMENTO_BOLETO "
        "DATA_PAGAMENTO_BOLETO RAZAO_SOCIAL_PAGADOR TIPO_PESSOA_PAGADOR CNPJ_CPF_PAGADOR RAZAO_SOCIAL_SACADOR "
        "TIPO_PESSOA_SACADOR CNPJ_CPF_SACADOR CODIGO_RASTREAMENTO RECONHECIMENTO_DIVIDA CODIGO_MOTIVO_ALEGACAO "
        "ID_PARAMETRO_PAGAMENTO_INSS TIPO_CONTRIBUINTE ID_CONTRIBUINTE NOME_CONTRIBUINTE CODIGO_RECEITA_TRIBUTO "
        "NUMERO_REFERENCIA_TRIBUTO CODIGO_DIVIDA_ATIVA INSCRICAO_ESTADUAL NUMERO_PARCELA_NOTIFICACAO EXERCICIO RENAVAM "
        "NOVO_RENAVAM UNIDADE_FEDERATIVA CODIGO_MUNICIPIO PLACA VALOR_RECEITA_BRUTA_ACUMULADA VALOR_HONORARIO "
        "VALOR_OUTRAS_ENTIDADES PAGAMENTO_FGTS ID_FGTS NUMERO_LACRE_CONECT_SOCIAL DIGITO_LACRE_CONECT_SOCIAL")
                                      .split(u' ');
    return c;
}

// COALESCE works column by column: the row's value, then the supplier's, then, for bank and
// account data, the entity's active account with the lowest id. The TOT subquery is an aggregate,
// so it yields exactly one row and the cross join repeats the title's totals without adding or
// dropping rows. EXISTS counts a payment once even if it has several electronic items. The
// digitable line is cut into four blocks of 12, starting at 1, 13, 25 and 37.
QString SqlTituloModalidade()
{
    QStringList demais;
    // Leaves out the fallback columns, since selecting them again would give two result columns
    // with the same name.
    for (const QString& c : Colunas())
        if (!comFallback(c))
            demais << QStringLiteral("M.") + c;
    // Agency and account are texts on both sides; the entity's first active account is the last resort.
    return QStringLiteral(R"sql(SELECT /*PRG #4044*/
       COALESCE(M.CODIGO_BANCO_FORNECEDOR, F.CODIGO_BANCO, CCE.CODIGO_BANCO) CODIGO_BANCO_FORNECEDOR,
       COALESCE(M.CODIGO_AGENCIA_FORNECEDOR, F.CODIGO_AGENCIA, CCE.AGENCIA) CODIGO_AGENCIA_FORNECEDOR,
       COALESCE(M.DIGITO_AGENCIA_FORNECEDOR, F.DIGITO_AGENCIA, CCE.DIGITO_AGENCIA) DIGITO_AGENCIA_FORNECEDOR,
       COALESCE(M.CONTA_CORRENTE_FORNECEDOR, F.CONTA_CORRENTE, CCE.CONTA) CONTA_CORRENTE_FORNECEDOR,
       COALESCE(M.DIGITO_CONTA_FORNECEDOR, F.DIGITO_CONTA_CORRENTE, CCE.DIGITO_CONTA) DIGITO_CONTA_FORNECEDOR,
       COALESCE(M.TIPO_PESSOA_FAVORECIDO, F.TIPO_PESSOA) TIPO_PESSOA_FAVORECIDO,
       COALESCE(M.TIPO_CHAVE, F.TIPO_CHAVE) TIPO_CHAVE,
       COALESCE(M.CHAVE_PIX, F.CHAVE_PIX) CHAVE_PIX,
       %1,
       BC.NOME BANCO_CREDITO, BM.NOME BANCO_MODALIDADE, BM.LEIAUTE_PAGFOR,
       PI.CODIGO CODIGO_PARAMETRO_PAG_INSS, SUBSTR(PI.DESCRICAO, 1, 250) DESCRICAO_PARAMETRO_PAG_INSS,
       TOT.VALOR_TOTAL_LIQUIDADO, TOT.VALOR_TOTAL_REJEITADO, TOT.VALOR_TOTAL_LANCADO,
       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 1, 12) LINHA_DIGITAVEL_BLOCO1,
       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 13, 12) LINHA_DIGITAVEL_BLOCO2,
       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 25, 12) LINHA_DIGITAVEL_BLOCO3,
       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 37, 12) LINHA_DIGITAVEL_BLOCO4
  FROM KORVA_FIN.TITULO_PAGAR_MODALIDADE M
  JOIN KORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  LEFT JOIN LATERAL (SELECT X.CODIGO_BANCO, X.AGENCIA, X.DIGITO_AGENCIA, X.CONTA, X.DIGITO_CONTA
                       FROM KORVA_FIN.CONTA_CORRENTE_ENTIDADE X
                      WHERE X.ID_ENTIDADE = F.ID_ENTIDADE AND X.ATIVO = 1
                      ORDER BY X.ID_CONTA_CORRENTE_ENTIDADE LIMIT 1) CCE ON TRUE
  LEFT JOIN KORVA_FIN.BANCO BC ON BC.CODIGO_BANCO = COALESCE(M.CODIGO_BANCO_FORNECEDOR, F.CODIGO_BANCO, CCE.CODIGO_BANCO)
  LEFT JOIN KORVA_FIN.BANCO BM ON BM.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE
  LEFT JOIN KORVA_RH.PARAMETRO_PAGAMENTO_INSS PI ON PI.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS
  CROSS JOIN (SELECT COALESCE(SUM(Y.VALOR) FILTER (WHERE EXISTS (SELECT 1 FROM KORVA_FIN.ITEM_PAGAMENTO_ELETRONICO I
                       WHERE I.ID_TITULO_PAGAR_MODALIDADE = Y.ID_TITULO_PAGAR_MODALIDADE AND I.RETORNO = 'O')), 0) VALOR_TOTAL_LIQUIDADO,
                     COALESCE(SUM(Y.VALOR) FILTER (WHERE EXISTS (SELECT 1 FROM KORVA_FIN.ITEM_PAGAMENTO_ELETRONICO I
                       WHERE I.ID_TITULO_PAGAR_MODALIDADE = Y.ID_TITULO_PAGAR_MODALIDADE AND I.RETORNO = 'R')), 0) VALOR_TOTAL_REJEITADO,
                     COALESCE(SUM(Y.VALOR), 0) VALOR_TOTAL_LANCADO
                FROM KORVA_FIN.TITULO_PAGAR_MODALIDADE Y
               WHERE Y.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR) TOT
 WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
 ORDER BY M.ID_TITULO_PAGAR_MODALIDADE)sql")
        .arg(demais.join(QStringLiteral(", ")));
}

// Builds the three statements with parameters named after the columns. Fields the SELECT takes
// from joined tables, such as BANCO_CREDITO, are not in Colunas and so are never written.
db::UpdateSql UpdateTituloModalidade()
{
    QStringList nomes, valores, atribuicoes;
    // The key goes into the INSERT but not into the SET list, so an update cannot change a row's
    // id. A single arg call fills both places of %1, giving for example VALOR = :VALOR.
    for (const QString& c : Colunas()) {
        nomes << c;
        valores << QStringLiteral(":") + c;
        if (c != QLatin1String("ID_TITULO_PAGAR_MODALIDADE"))
            atribuicoes << QStringLiteral("%1 = :%1").arg(c);
    }
    db::UpdateSql u;
    u.insertSQL = {QStringLiteral("INSERT /*PRG #4044*/ INTO KORVA_FIN.TITULO_PAGAR_MODALIDADE (%1) VALUES (%2)")
                       .arg(nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")))};
    // The row is located by the OLD_ parameter, the key as it was before editing.
    u.modifySQL = {QStringLiteral("UPDATE /*PRG #4044*/ KORVA_FIN.TITULO_PAGAR_MODALIDADE SET %1"
                                  " WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE")
                       .arg(atribuicoes.join(QStringLiteral(", ")))};
    u.deleteSQL = {QStringLiteral("DELETE /*PRG #4044*/ FROM KORVA_FIN.TITULO_PAGAR_MODALIDADE"
                                  " WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE")};
    return u;
}

// VALOR_TOTAL leaves out rejected payments, unlike VALOR_TOTAL_LANCADO in SqlTituloModalidade.
// With payments of 100 and 50 and the second one rejected, it is 100 here and 150 there. The outer
// COALESCE calls turn the null sum of a title without rows into 0.
QString SqlTotalModalidade()
{
    return QStringLiteral(R"sql(SELECT /*PRG #4044*/
       COALESCE(SUM(M.VALOR), 0) - COALESCE(SUM(M.VALOR) FILTER (WHERE EXISTS (SELECT 1
         FROM KORVA_FIN.ITEM_PAGAMENTO_ELETRONICO I
        WHERE I.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE AND I.RETORNO = 'R')), 0) VALOR_TOTAL,
       COALESCE(SUM(M.VALOR) FILTER (WHERE EXISTS (SELECT 1 FROM KORVA_FIN.PAGAMENTO_TITULO P
        WHERE P.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE)), 0) VALOR_MODALIDADE_BAIXADA
  FROM KORVA_FIN.TITULO_PAGAR_MODALIDADE M
 WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR)sql");
}

// Accepts masked or plain text, since only the digits are used. Empty text fails on the length.
bool CPFValido(const QString& Documento)
{
    const QString d = digitos(Documento);
    if (d.size() != 11 || todosIguais(d))
        return false;
    const int d1 = digitoMod11(d.left(9), {10, 9, 8, 7, 6, 5, 4, 3, 2});
    // The second digit is computed over the first ten digits, the first check digit included. For
    // 1234567890 the sum is 255, the remainder 2 and the digit 9, so 123.456.789-09 passes.
    const int d2 = digitoMod11(d.left(10), {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
    return d.at(9).digitValue() == d1 && d.at(10).digitValue() == d2;
}

// Works like CPFValido with 14 digits and weights that run down to 2 and start again at 9. For
// 11.222.333/0001-81 the sums are 102 and 120, with remainders 3 and 10, which give 8 and 1.
bool CNPJValido(const QString& Documento)
{
    const QString d = digitos(Documento);
    if (d.size() != 14 || todosIguais(d))
        return false;
    const int d1 = digitoMod11(d.left(12), {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    const int d2 = digitoMod11(d.left(13), {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    return d.at(12).digitValue() == d1 && d.at(13).digitValue() == d2;
}

double ArredondaValor(int Casas, double Valor)
{
    // nearbyint follows the current rounding mode, which by default takes exact halves to the even
    // neighbour. With Casas 2, 0.125 becomes 12.5, then 12, and the result is 0.12.
    return std::nearbyint(Valor * std::pow(10.0, Casas)) / 100.0;
}

void ValidaDocumentoFavorecido(db::Query& q, bool Validar)
{
    if (!Validar)
        return;
    const QString documento = s(q, "CNPJ_CPF_FAVORECIDO");
    // A row with neither name nor document has no payee to check and passes. A name without a
    // document goes on and is refused below.
    if (s(q, "RAZAO_SOCIAL_FAVORECIDO").trimmed().isEmpty() && documento.trimmed().isEmpty())
        return;
    // Any type other than J, an empty one included, is checked as a CPF.
    if (s(q, "TIPO_PESSOA_FAVORECIDO") == QLatin1String("J")) {
        if (!CNPJValido(documento))
            recusa(ui::MsgType::Error, QStringLiteral("CNPJ do Favorecido inválido !"));
    } else if (!CPFValido(documento)) {
        recusa(ui::MsgType::Error, QStringLiteral("CPF do Favorecido inválido !"));
    }
}

// The order of the steps matters. The boleto grid is copied into the row in step 3, before the
// steps that read the amounts, supplier bank and boleto fields, so moving it down would make them
// check older values. The callbacks in Contexto are optional and are tested before each call.
void VerificaAntesGravar(db::Query& q, const Contexto& c)
{
    const int banco = int(f(q, "CODIGO_BANCO_MODALIDADE").asFloat());
    const QString modalidade = s(q, "MODALIDADE_PAGAMENTO");
    // 1 and 2: the PIX checks and the payee document, by paying bank.
    if (banco == 237) {
        if (modalidade == QLatin1String("45"))
            chequesChavePix(q, 237);
        else if (modalidade == QLatin1String("47"))
            chequesQrCode(q, 237);
        // For this bank the PIX checks come before the payee document. In the other branch the
        // document comes first, so the user may see a different first message.
        ValidaDocumentoFavorecido(q, c.validarDocumento);
    } else {
        bool valida = false;
        // Each case lists what is exempt from the document check: bank 399 by its service type,
        // the others by modality. With bank 341, modality 16 skips the check and modality 45 gets
        // it. Banks without a case are not checked here.
        switch (banco) {
        case 399: valida = !umDe(s(q, "FINALIDADE_DOC"), {22}); break;
        case 1: valida = !umDe(modalidade, {11, 16, 17, 18, 21, 22, 23, 24}); break;
        case 275: valida = !umDe(modalidade, {16, 17, 18, 22, 23, 24, 25, 26, 27}); break;
        case 409: valida = !umDe(modalidade, {5, 6, 7}); break;
        case 341: valida = !umDe(modalidade, {16, 17, 18, 19, 22, 25, 27, 28}); break;
        default: break;
        }
        if (valida)
            ValidaDocumentoFavorecido(q, c.validarDocumento);
        if (banco == 341 && modalidade == QLatin1String("45"))
            chequesChavePix(q, 341);
        else if (banco == 341 && modalidade == QLatin1String("47"))
            chequesQrCode(q, 341);
    }
    // 3: the boleto grid into the row.
    if (c.copiaGradeBoleto)
        c.copiaGradeBoleto();
    // 4: never more than the title's net value.
    const double valor = f(q, "VALOR").asFloat();
    // When a row is edited, comprometido still includes its old value, so that is taken out before
    // the new one is added. With 500 committed, an old value of 200 and a new one of 250, the
    // total is 550. An inserted row is simply added.
    const double total = q.state() == db::DatasetState::Edit ? c.comprometido - f(q, "VALOR").oldValue().toDouble() + valor
                                                              : c.comprometido + valor;
    // Both sides are rounded to cents first, so the noise of floating-point sums does not refuse
    // an exact match: 0.1 + 0.2 would otherwise exceed 0.3.
    if (ArredondaValor(2, c.valorLiquido) < ArredondaValor(2, total)) {
        ui::Dialogs::instance().warning(QStringLiteral("O valor a pagar não pode ser maior que o valor do título!"));
        if (c.focaValor)
            c.focaValor();
        ui::Abort();
    }
    // 5: a boleto's own value against the title's.
    const double documento = ArredondaValor(2, f(q, "VALOR_DOCUMENTO").asFloat());
    // The document value may match any one of the title's value, open value or updated value. The
    // test is skipped when the document carries no value, and also for a supplier at bank 33.
    if (int(f(q, "CODIGO_BANCO_FORNECEDOR").asFloat()) != 33 && documento > 0 &&
        documento != ArredondaValor(2, c.valor) && documento != ArredondaValor(2, c.valorAberto) &&
        documento != ArredondaValor(2, c.valorAtualizado)) {
        ui::Dialogs::instance().warning(QStringLiteral("Atenção! O valor aberto do título é diferente do valor contido na "
                                                       "linha digitável do Boleto. Verifique!"));
        // The focus has to move before the abort, because nothing after ui::Abort runs.
        if (c.focaModalidade)
            c.focaModalidade();
        ui::Abort();
    }
    // 6: a Bradesco boleto of a third party takes the digits computed from the numbers.
    const int bancoFornecedor = int(f(q, "CODIGO_BANCO_FORNECEDOR").asFloat());
    if (bancoFornecedor == 237 && modalidade == QLatin1String("31")) {
        const QString conta = s(q, "CONTA_CORRENTE_FORNECEDOR");
        // A dot or hyphen in the account stops the row before any digit is computed from that
        // text.
        if (conta.contains(u'.') || conta.contains(u'-'))
            recusa(ui::MsgType::Warning, QStringLiteral("Atenção! A Conta Corrente informada(") + conta +
                                             QStringLiteral(") possui caracteres especiais. Verifique o cadastro de Entidades!"));
        // Both digits are overwritten, whether they came from the row or from the supplier
        // fallback.
        f(q, "DIGITO_AGENCIA_FORNECEDOR").setAsString(DigitoAgenciaConta(s(q, "CODIGO_AGENCIA_FORNECEDOR")));
        f(q, "DIGITO_CONTA_FORNECEDOR").setAsString(DigitoAgenciaConta(conta));
    }
    // 7
    if (f(q, "CODIGO_BANCO_MODALIDADE").isNull())
        recusa(ui::MsgType::Error, QStringLiteral("É necessário informar o Banco! "));
    // 8: same-bank and other-bank modalities.
    if (banco == 399) {
        // For this bank the first list requires the supplier's account to be at the same bank and
        // the second requires a different one. A modality in neither list is not restricted.
        if (QStringList{"01", "02", "05", "07", "34", "30"}.contains(modalidade) && bancoFornecedor != banco)
            recusa(ui::MsgType::Warning,
                   QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"));
        if (QStringList{"03", "31"}.contains(modalidade) && bancoFornecedor == banco)
            recusa(ui::MsgType::Warning,
                   QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"));
    } else if (banco == 409 && QStringList{"02", "03", "04"}.contains(modalidade) && bancoFornecedor != 409) {
        recusa(ui::MsgType::Warning,
               QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!."));
    }
    // 9
    if (banco == 33 && !QStringList{"11", "30", "31"}.contains(modalidade))
        f(q, "CODIGO_BARRA_BOLETO").clear();
    // 10
    if (banco == 237 && c.leiaute == QLatin1String("CNAB 240")) {
        // Filled only when null, so a bank code already in the row is kept.
        if (f(q, "CODIGO_BANCO").isNull())
            f(q, "CODIGO_BANCO").setAsFloat(banco);
        if (modalidade == QLatin1String("11"))
            chequesBoleto(q);
    }
    // 11
    if (banco == 756) {
        // Bank 756 has no case in the switch of step 2, so its payee document is checked here,
        // whatever the modality.
        ValidaDocumentoFavorecido(q, c.validarDocumento);
        if (f(q, "CODIGO_BANCO").isNull())
            f(q, "CODIGO_BANCO").setAsFloat(banco);
        if (modalidade == QLatin1String("11"))
            chequesBoleto(q);
        // Social-security data is kept for modality 16 only. Of these fields, the code and
        // description come from a join and are cleared just for display, while the reference
        // number and the parameter id are saved with the row.
        if (modalidade != QLatin1String("16"))
            for (const char* n : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS",
                                  "ID_PARAMETRO_PAGAMENTO_INSS"})
                f(q, n).clear();
    }
}

} // namespace korva::modalidade
