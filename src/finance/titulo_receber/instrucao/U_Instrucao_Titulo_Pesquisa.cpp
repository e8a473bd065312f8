/*
 * Turns a column, an operator and a typed value into an SQL condition plus the value to bind. Text
 * operators become LIKE patterns, so "12" with Contendo binds "%12%"; the others compare the
 * column directly.
 */
#include "finance/titulo_receber/instrucao/U_Instrucao_Titulo_Pesquisa.h"

namespace korva {

QString ColunaTitulo(const QString& Coluna)
{
    QString c = Coluna;
    // Inner quotes are doubled, so a"b becomes "a""b" and stays one identifier.
    return u'"' + c.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QStringList OperadoresPesquisaTitulo()
{
    return {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
            QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
}

CondicaoTitulo CondicaoPesquisaTitulo(const QString& Coluna, const QString& Operador, const QString& Valor)
{
    // LIKE reads the column as text, whatever its type.
    const QString texto = QStringLiteral("CAST(%1 AS VARCHAR) LIKE :valor_pesquisa").arg(ColunaTitulo(Coluna));
    if (Operador == QLatin1String("Contendo"))
        return {texto, u'%' + Valor + u'%'};
    if (Operador == QLatin1String("Iniciado"))
        return {texto, Valor + u'%'};
    if (Operador == QLatin1String("Finalizado"))
        return {texto, u'%' + Valor};
    // The operator is pasted into the SQL text, so only listed ones may pass; others return an
    // empty condition.
    if (!OperadoresPesquisaTitulo().contains(Operador))
        return {};
    return {ColunaTitulo(Coluna) + u' ' + Operador + QStringLiteral(" :valor_pesquisa"), Valor};
}

} // namespace korva
