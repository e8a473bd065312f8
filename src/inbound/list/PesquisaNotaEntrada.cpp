/*
 * Builds the SQL condition and the single parameter value behind the search line of the
 * inbound-invoice list. The tab and field indices pick a column expression and the operator index
 * picks an SQL operator, both from fixed tables, so the typed text only ever travels in the
 * parameter. The text is trimmed, reduced to digits for keys and tax numbers, and then bound as a
 * LIKE pattern, a number or plain text.
 */
#include "inbound/list/PesquisaNotaEntrada.h"

#include "db/Format.h"

#include <iterator>

namespace korva {

namespace {

const char* const kCampos[] = {"Documento", "Chave de Acesso", "Código Emitente", "CPF/CNPJ Emitente", "Nome Emitente"};

// Column of each field, by tab.
const char* const kColunas[3][5] = {
    {"N.NOTA_ENTRADA", "N.CHAVE_ACESSO_NFE", "DECODE(F.CGC, NULL, N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR)",
     "NVL(F.CGC,C.CGC)", "DECODE(F.CGC, NULL, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL)"},
    {"MDE.NNF", "MDE.CHAVE", "NVL(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE)", "MDE.CNPJ_EMITENTE", "MDE.NOME_EMITENTE"},
    {"N.NUMERO_DOCUMENTO", "I.CTE_CHAVE_ACESSO", "DECODE(F.CGC, NULL, N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR)", "C.CGC",
     "DECODE(F.CGC, NULL, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL)"},
};

// The three LIKE entries differ only in where MontaPredicadoNotaEntrada puts the percent signs.
// Its branches test operador <= 2, so these entries must stay first.
const char* const kOperadores[] = {"LIKE", "LIKE", "LIKE", "=", "<", "<=", ">", ">=", "<>"};

bool numerico(int campo) { return campo == 0 || campo == 2; }

QString digitos(const QString& t)
{
    QString r;
    for (QChar c : t)
        if (c >= u'0' && c <= u'9')
            r.append(c);
    return r;
}

} // namespace

QString CampoPesquisaNotaEntrada(int campo)
{
    return campo >= 0 && campo < int(std::size(kCampos)) ? QString::fromUtf8(kCampos[campo]) : QString();
}

PredicadoNotaEntrada MontaPredicadoNotaEntrada(int aba, int campo, int operador, const QString& texto)
{
    PredicadoNotaEntrada r;
    const QString t0 = texto.trimmed();
    // An index outside the tables answers like an empty text: no condition, and valido stays true.
    if (t0.isEmpty() || aba < 0 || aba >= int(std::size(kColunas)) || campo < 0 || campo >= int(std::size(kCampos))
        || operador < 0 || operador >= int(std::size(kOperadores)))
        return r;
    // Keys and tax numbers are typed with dots, dashes and slashes: their digits count.
    const QString T = campo == 1 || campo == 3 ? digitos(t0) : t0;
    const QString coluna = QLatin1String(kColunas[aba][campo]);
    if (numerico(campo)) {
        bool ok = false;
        // Parsed for the LIKE operators too, so a text that is not a number is refused under every
        // operator.
        const double numero = db::strToFloat(T, &ok);
        if (!ok) {
            r.valido = false;
            return r;
        }
        if (operador <= 2) {
            // A number matched by its digits as written.
            r.condicao = QStringLiteral(" AND CAST(%1 AS varchar) LIKE CAST(:VALOR_PESQUISA AS varchar) ").arg(coluna);
        } else {
            // Binding the parsed number makes 9 sort below 10, which a comparison of texts would
            // not.
            r.condicao = QStringLiteral(" AND %1 %2 CAST(:VALOR_PESQUISA AS numeric) ")
                             .arg(coluna, QLatin1String(kOperadores[operador]));
            r.valor = numero;
            return r;
        }
    } else if (operador <= 2) {
        r.condicao = QStringLiteral(" AND %1 LIKE CAST(:VALOR_PESQUISA AS varchar) ").arg(coluna);
    } else {
        r.condicao = QStringLiteral(" AND %1 %2 CAST(:VALOR_PESQUISA AS varchar) ")
                         .arg(coluna, QLatin1String(kOperadores[operador]));
        r.valor = T;
        return r;
    }
    // Only the LIKE branches get here, since the others have returned. A typed 123 becomes %123%,
    // 123% or %123 for operators 0, 1 and 2.
    r.valor = operador == 0 ? u'%' + T + u'%' : operador == 1 ? T + u'%' : u'%' + T;
    return r;
}

} // namespace korva
