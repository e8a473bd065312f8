#include "core/TabelaExportacoes.h"

#include <QLatin1StringView>
#include <vector>

namespace korva {

namespace {

struct Linha {
    const char* nome;
    RotinaExportada rotina;
};

std::vector<Linha>& linhas()
{
    static std::vector<Linha> tabela;
    return tabela;
}

// As the stored names were always trimmed: every character up to the blank.
QString Apara(const QString& texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio).unicode() <= u' ')
        ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= u' ')
        --fim;
    return texto.mid(inicio, fim - inicio);
}

} // namespace

void TabelaExportacoes::Registra(const char* Nome, RotinaExportada Rotina)
{
    linhas().push_back({Nome, Rotina});
}

const RotinaExportada* TabelaExportacoes::Linha(const QString& Nome)
{
    const QString nome = Apara(Nome);
    if (nome.isEmpty())
        return nullptr;
    // Export names are exact, case and all.
    for (const auto& linha : linhas())
        if (QLatin1StringView(linha.nome) == nome)
            return &linha.rotina;
    return nullptr;
}

} // namespace korva
