// The instruction screen's typed title search: any column, operator and text
// give no condition or one whose text depends only on the column and the
// operator; the typed text goes in the parameter, the column in quotes.
#include "finance/titulo_receber/instrucao/U_Instrucao_Titulo_Pesquisa.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace korva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const QStringList operadores = OperadoresPesquisaTitulo();
    // First byte: an operator of the list, or (past it) one typed.
    const int escolha = data[0] % (operadores.size() + 1);
    // Second byte: how much of the rest names the column.
    const qsizetype corte = data[1] % 40;
    const QString resto = QString::fromUtf8(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    const QString coluna = resto.left(corte);
    const QString texto = resto.mid(corte);
    const QString operador = escolha < operadores.size() ? operadores.at(escolha) : texto;
    const CondicaoTitulo c = CondicaoPesquisaTitulo(coluna, operador, texto);
    if (!operadores.contains(operador)) {
        if (!c.condicao.isEmpty())
            std::abort();
        return 0;
    }
    if (!c.condicao.endsWith(QLatin1String(" :valor_pesquisa")) || !c.valor.contains(texto))
        std::abort();
    // The typed value never changes the text.
    if (CondicaoPesquisaTitulo(coluna, operador, QStringLiteral("1")).condicao != c.condicao)
        std::abort();
    // The column is one quoted name: its own quotes doubled, nothing after it
    // but the operator.
    const QString nome = ColunaTitulo(coluna);
    if (!c.condicao.contains(nome) || nome.size() != coluna.size() + coluna.count(u'"') + 2)
        std::abort();
    QString fora = c.condicao;
    fora.replace(nome, QStringLiteral("C"));
    if (fora != QStringLiteral("CAST(C AS VARCHAR) LIKE :valor_pesquisa")
        && fora != QStringLiteral("C ") + operador + QStringLiteral(" :valor_pesquisa"))
        std::abort();
    return 0;
}
