// The price tables and payment conditions an order may use.
#include "sales/orders/TermosPreco.h"

#include "db/Format.h"
#include "db/Query.h"

namespace korva {

namespace {

// Sets the text, binds the values and opens the query, returning the same object so that calls can
// be chained.
db::Query& abre(db::Query& q, const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    q.setSql(sql);
    for (const auto& [nome, valor] : valores)
        if (q.params().findParam(QLatin1String(nome)))
            q.paramByName(QLatin1String(nome)).setValue(valor);
    q.open();
    return q;
}

// Only the presence of a row counts, which is why the statements passed in select a plain 1.
bool existe(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    db::Query q;
    return !abre(q, sql, valores).isEmpty();
}

// The customer has tables of its own: the representative's do not count.
const char* const kSemTabelaPropria =
    "NOT EXISTS (SELECT 1 FROM KORVA_FIN.CLIENTE_TABELA_PRECO C WHERE C.CODIGO_CLIENTE = :CLIENTE)";

} // namespace

// Tables linked to the customer take precedence: if there is at least one, the representative's
// are not offered. The choice is made here by running the first query, but what goes back is SQL
// text for the caller to open. pTipo changes only the representative's text: 'L' gives the two
// captioned columns, anything else the plain fields. The customer's text carries both sets and
// serves either use.
QString TabelasPrecoDoPedido(const QString& pTipo, const PartesPedido& p)
{
    // The number is written into the text because the returned string has no place for bound
    // values. A null customer reads as 0.
    const QString cliente = db::floatToStr(p.cliente.toDouble());
    const QString proprias =
        QStringLiteral("SELECT /*PRG#270*/ T.DESCRICAO \"Descrição\", T.NUMERO_TABELA \"Número\", T.DESCRICAO, "
                       "T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.VARIACAO_UNIDADE_VENDIDA, T.TIPO_QTDE_NEGOCIADA "
                       "FROM KORVA_FIN.CLIENTE_TABELA_PRECO C JOIN KORVA_VEN.TABELA_PRECO T "
                       "ON T.SEQUENCIAL_TABELA_PRECO = C.SEQUENCIAL_TABELA_PRECO WHERE C.CODIGO_CLIENTE = ")
        + cliente + QStringLiteral(" ORDER BY T.NUMERO_TABELA");
    db::Query q;
    if (!abre(q, proprias, {}).isEmpty())
        return proprias;
    QString sql = pTipo == QLatin1String("L")
                      ? QStringLiteral("SELECT /*PRG#270*/ T.DESCRICAO \"Descrição\", T.NUMERO_TABELA \"Número\" ")
                      : QStringLiteral("SELECT /*PRG#270*/ T.DESCRICAO, T.NUMERO_TABELA, T.SEQUENCIAL_TABELA_PRECO, "
                                       "T.VARIACAO_UNIDADE_VENDIDA, T.TIPO_QTDE_NEGOCIADA ");
    sql += QStringLiteral("FROM KORVA_VEN.TABELA_PRECO T JOIN KORVA_VEN.TABELA_PRECO_REPRESENTANTE R "
                          "ON R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO WHERE R.CODIGO_REPRESENTANTE = ")
           + db::floatToStr(p.representante.toDouble()) + QStringLiteral(" AND COALESCE(T.CANCELADO, 0) <> 1");
    // Numbers are matched within the order's company only when the order is decentralised.
    if (p.descentralizada)
        sql += QStringLiteral(" AND T.CODIGO_EMPRESA = ") + db::floatToStr(p.empresa.toDouble());
    return sql;
}

// The inner select settles on one table, the one with the lowest SEQUENCIAL_TABELA_PRECO among
// those with the number; the outer one takes that table's latest occurrence. :EMPRESA exists in
// the text only when descentralizada is true.
QString SqlTabelaBloqueada(bool descentralizada)
{
    return QStringLiteral("SELECT /*PRG#270*/ O.SITUACAO FROM KORVA_VEN.OCORRENCIA_TABELA_PRECO O WHERE "
                          "O.SEQUENCIAL_TABELA_PRECO = (SELECT T.SEQUENCIAL_TABELA_PRECO FROM KORVA_VEN.TABELA_PRECO T "
                          "WHERE T.NUMERO_TABELA = :NUMERO")
           + (descentralizada ? QStringLiteral(" AND T.CODIGO_EMPRESA = :EMPRESA") : QString())
           + QStringLiteral(" ORDER BY T.SEQUENCIAL_TABELA_PRECO LIMIT 1) ORDER BY O.DATA DESC LIMIT 1");
}

// Only the latest occurrence decides: a 'B' on day 1 followed by another code on day 5 means not
// blocked. A table without occurrences, or a null number, gives no row and so also counts as not
// blocked.
bool TabelaBloqueada(const QVariant& numero, const PartesPedido& p)
{
    db::Query q;
    abre(q, SqlTabelaBloqueada(p.descentralizada), {{"NUMERO", numero}, {"EMPRESA", p.empresa}});
    return !q.isEmpty() && q.fields().at(0)->asString() == QLatin1String("B");
}

// Looks for the number among the customer's tables (ORIGEM 0) and the representative's (ORIGEM 1).
// The second branch is open only to customers without any table of their own: one that has tables
// 10 and 20 gets nothing for 30, even if the representative has it. When several tables share the
// number, the lowest SEQUENCIAL_TABELA_PRECO wins.
TabelaAceita TabelaDoPedido(const QVariant& numero, const PartesPedido& p)
{
    // Appended to both branches of the union, so it has to use the alias T that each of them gives
    // to TABELA_PRECO.
    const QString empresa = p.descentralizada ? QStringLiteral(" AND T.CODIGO_EMPRESA = :EMPRESA") : QString();
    db::Query q;
    abre(q,
         QStringLiteral("SELECT /*PRG#270*/ T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.TIPO_PRECO, COALESCE(T.TIPO_QTDE_NEGOCIADA, 'I') "
                        "TIPO_QTDE_NEGOCIADA, COALESCE(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA "
                        "FROM (SELECT T.*, 0 ORIGEM FROM KORVA_VEN.TABELA_PRECO T JOIN KORVA_FIN.CLIENTE_TABELA_PRECO C "
                        "ON C.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO WHERE C.CODIGO_CLIENTE = :CLIENTE "
                        "AND T.NUMERO_TABELA = :NUMERO")
             + empresa
             + QStringLiteral(" UNION ALL SELECT T.*, 1 FROM KORVA_VEN.TABELA_PRECO T JOIN "
                              "KORVA_VEN.TABELA_PRECO_REPRESENTANTE R ON R.SEQUENCIAL_TABELA_PRECO = "
                              "T.SEQUENCIAL_TABELA_PRECO WHERE R.CODIGO_REPRESENTANTE = :REPRESENTANTE AND "
                              "T.NUMERO_TABELA = :NUMERO AND ")
             + QLatin1String(kSemTabelaPropria) + empresa
             + QStringLiteral(") T ORDER BY T.ORIGEM, T.SEQUENCIAL_TABELA_PRECO LIMIT 1"),
         {{"NUMERO", numero}, {"CLIENTE", p.cliente}, {"REPRESENTANTE", p.representante}, {"EMPRESA", p.empresa}});
    TabelaAceita t;
    // With no matching table the default-built result goes back untouched.
    if (q.isEmpty())
        return t;
    t.achou = true;
    t.sequencial = q.fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).value();
    t.tipoPreco = q.fieldByName(QStringLiteral("TIPO_PRECO")).asString();
    // The select has already replaced nulls, so a table without these settings reads as 'I' and 0.
    // TIPO_PRECO gets no such default.
    t.tipoQtdeNegociada = q.fieldByName(QStringLiteral("TIPO_QTDE_NEGOCIADA")).asString();
    t.variacaoUnidadeVendida = q.fieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).asInteger();
    return t;
}

// Permission hangs on the customer's situation, not on the customer itself. A row without a
// company is valid for all companies, and a condition without instalments is refused even when the
// situation allows it. CondicoesDoPedido repeats these tests in its own text, so a change here
// belongs there too.
bool CondicaoAutorizada(const QVariant& sequencialCondicao, const PartesPedido& p)
{
    return existe(QStringLiteral("SELECT /*PRG#270*/ 1 FROM KORVA_FIN.CONDICAO_SITUACAO CS JOIN KORVA_FIN.CLIENTE C "
                                 "ON C.SEQUENCIAL_SITUACAO_CLIENTE = CS.SEQUENCIAL_SITUACAO_CLIENTE WHERE "
                                 "C.CODIGO_CLIENTE = :CLIENTE AND CS.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO AND "
                                 "(CS.CODIGO_EMPRESA IS NULL OR CS.CODIGO_EMPRESA = :EMPRESA) AND EXISTS (SELECT 1 "
                                 "FROM KORVA_VEN.PARCELA_CONDICAO PC WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = "
                                 "CS.SEQUENCIAL_CONDICAO_PAGAMENTO)"),
                  {{"CLIENTE", p.cliente}, {"CONDICAO", sequencialCondicao}, {"EMPRESA", p.empresa}});
}

// A null condition equals no row in SQL, so the answer is false.
bool CondicaoTemParcelas(const QVariant& sequencialCondicao)
{
    return existe(QStringLiteral("SELECT /*PRG#270*/ 1 FROM KORVA_VEN.PARCELA_CONDICAO WHERE "
                                 "SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO"),
                  {{"CONDICAO", sequencialCondicao}});
}

namespace {

// One condition of the table with that number: any of the three kinds.
const char* const kCondicaoDaTabela =
    "(EXISTS (SELECT 1 FROM KORVA_VEN.TABELA_PRECO TP JOIN KORVA_VEN.TABELA_PRECO_CONDICAO TC "
    "ON TC.SEQUENCIAL_TABELA_PRECO = TP.SEQUENCIAL_TABELA_PRECO WHERE TP.TIPO_PRECO = 'CA' AND "
    "TP.NUMERO_TABELA = %2 AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = %1) "
    "OR EXISTS (SELECT 1 FROM KORVA_VEN.TABELA_PRECO TP JOIN KORVA_VEN.ITEM_PRECO IP "
    "ON IP.SEQUENCIAL_TABELA_PRECO = TP.SEQUENCIAL_TABELA_PRECO WHERE TP.TIPO_PRECO = 'CO' AND "
    "TP.NUMERO_TABELA = %2 AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = %1) "
    "OR EXISTS (SELECT 1 FROM KORVA_VEN.TABELA_PRECO TP WHERE TP.TIPO_PRECO = 'UN' AND TP.NUMERO_TABELA = %2))";

} // namespace

// The table's TIPO_PRECO decides where the condition must be found: for 'CA' in the table's own
// list of conditions, for 'CO' on at least one of its item prices, while 'UN' accepts any
// condition. Tables are matched by number alone, without customer or company. The select has no
// FROM, so it returns one row when the test holds and none otherwise.
bool CondicaoDaTabela(const QVariant& sequencialCondicao, const QVariant& numero)
{
    return existe(QStringLiteral("SELECT /*PRG#270*/ 1 WHERE ")
                      + QString::fromLatin1(kCondicaoDaTabela).arg(QStringLiteral(":CONDICAO"), QStringLiteral(":NUMERO")),
                  {{"CONDICAO", sequencialCondicao}, {"NUMERO", numero}});
}

// The list form of CondicaoAutorizada and CondicaoDaTabela together: it offers the conditions that
// would pass both. If the rules drift apart, the dialog offers conditions that the checks refuse,
// or hides ones they accept.
QString CondicoesDoPedido(const QVariant& numero, const PartesPedido& p)
{
    // The search dialog takes a whole text: the order's stored numbers.
    const auto n = [](const QVariant& v) { return db::floatToStr(v.toDouble()); };
    // DISTINCT is needed because a condition allowed both by a row without company and by one for
    // this company would be listed twice. The customer and company are filled in before the last
    // part is joined on, since that part has its own %1 and %2, which would otherwise receive the
    // wrong values.
    return QStringLiteral("SELECT /*PRG#270*/ DISTINCT CP.DESCRICAO \"Descrição\", CP.CODIGO_CONDICAO_PAGAMENTO "
                          "\"Código\" FROM KORVA_VEN.CONDICAO_PAGAMENTO CP JOIN KORVA_FIN.CONDICAO_SITUACAO CS ON "
                          "CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO JOIN KORVA_FIN.CLIENTE C "
                          "ON C.SEQUENCIAL_SITUACAO_CLIENTE = CS.SEQUENCIAL_SITUACAO_CLIENTE WHERE C.CODIGO_CLIENTE = "
                          "%1 AND (CS.CODIGO_EMPRESA IS NULL OR CS.CODIGO_EMPRESA = %2) AND EXISTS "
                          "(SELECT 1 FROM KORVA_VEN.PARCELA_CONDICAO PC WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = "
                          "CP.SEQUENCIAL_CONDICAO_PAGAMENTO) AND ")
               .arg(n(p.cliente), n(p.empresa))
           + QString::fromLatin1(kCondicaoDaTabela).arg(QStringLiteral("CP.SEQUENCIAL_CONDICAO_PAGAMENTO"), n(numero));
}

} // namespace korva
