/*
 * Turns the search combos' positions and the typed text into a piece of SQL, its marker and the
 * value to bind. The positions index two constant tables, so their rows must stay in the order of
 * the combo items. A position outside the tables yields no condition.
 */
#include "sales/orders/PesquisaPedido.h"

#include "db/Format.h"

#include <iterator>

namespace korva {

namespace {

// The column and the marker of each search field.
struct CampoPesquisa {
    const char* coluna;
    const char* marcador;
    // When true, the comparison operators bind the typed value as text instead of converting it to
    // a number.
    bool comoTexto;
};
const CampoPesquisa kCampos[] = {
    {"PEDIDO.NUMERO_PEDIDO", "/*FILTRO_PEDIDO*/", true},
    {"U.SEQUENCIAL_CATEGORIA_PEDIDO", "/*FILTRO*/", false},
    {"PEDIDO.SEQUENCIAL_ROMANEIO", "/*FILTRO_ROMANEIO*/", false},
    {"U.CODIGO_CLIENTE", "/*FILTRO*/", false},
    {"U.CGC_CLIENTE", "/*FILTRO*/", true},
    {"U.CODIGO_EQUIPE_VENDA", "/*FILTRO*/", false},
    {"U.SEQUENCIAL_REGIAO_VENDA", "/*FILTRO*/", false},
};
// The first three differ only in where the % goes: after, before or around the text.
const char* const kOperadores[] = {"LIKE", "LIKE", "LIKE", "=", "<", "<=", ">", ">=", "<>"};

QString digitos(const QString& t)
{
    QString r;
    for (QChar c : t)
        if (c >= u'0' && c <= u'9')
            r.append(c);
    return r;
}

} // namespace

// Region "00" also means every region. "abc" converts to 0 too, but is not made up of zeros, so it
// goes on and is rejected as a number under a comparison operator.
CondicaoPesquisa MontaCondicaoPesquisa(int campo, int operador, const QString& texto)
{
    CondicaoPesquisa r;
    const QString t0 = texto.trimmed();
    if (t0.isEmpty() || campo < 0 || campo >= int(std::size(kCampos)) || operador < 0
        || operador >= int(std::size(kOperadores)))
        return r;
    // A team is typed as its code: its digits alone count.
    const QString T = campo == 5 ? digitos(t0) : t0;
    // Region 0 is the picker's "< Todas >": every region.
    if (campo == 6 && T.toInt() == 0 && T.count(u'0') == T.size())
        return r;
    const CampoPesquisa& c = kCampos[campo];
    const bool like = operador <= 2;
    const QString coluna = QLatin1String(c.coluna);
    // A number column compared as text is compared by its digits as shown.
    const QString comoTexto = c.comoTexto && campo == 4 ? coluna : QStringLiteral("CAST(%1 AS varchar)").arg(coluna);
    r.marcador = QLatin1String(c.marcador);
    if (like) {
        r.condicao = QStringLiteral(" AND %1 LIKE CAST(:VALOR_PESQUISA AS varchar) ").arg(comoTexto);
        // For 123, operators 0, 1 and 2 give 123%, %123 and %123%.
        r.valor = operador == 0 ? T + u'%' : operador == 1 ? u'%' + T : u'%' + T + u'%';
    } else if (c.comoTexto) {
        r.condicao = QStringLiteral(" AND %1 %2 CAST(:VALOR_PESQUISA AS varchar) ")
                         .arg(comoTexto, QLatin1String(kOperadores[operador]));
        r.valor = T;
    } else {
        bool ok = false;
        const double numero = db::strToFloat(T, &ok);
        // Marker and condition are filled even when the number is invalid, so the caller has to
        // test valido before using them.
        r.valido = ok;
        r.condicao = QStringLiteral(" AND %1 %2 CAST(:VALOR_PESQUISA AS numeric) ")
                         .arg(coluna, QLatin1String(kOperadores[operador]));
        r.valor = ok ? QVariant(numero) : QVariant(T);
    }
    return r;
}

} // namespace korva
