#include "layouts/PaginadorTransporte.h"

#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "print/PrintFormat.h"

#include <QStringList>

namespace korva::paginador {

PaginadorTransporte::PaginadorTransporte(const RegraTransporte& regra, SaidaPaginada& saida)
    : m_regra(regra), m_saida(saida)
{
}

void PaginadorTransporte::Inicia()
{
    m_linha = m_regra.primeiraLinha - 1;
    m_linhasNaPagina = 0;
    m_transportado = 0;
}

int PaginadorTransporte::ProximaLinha()
{
    ++m_linha;
    ++m_linhasNaPagina;
    QuebraPaginaTransporte();
    return m_linha;
}

int PaginadorTransporte::LinhaComValor(double total)
{
    ProximaLinha();
    m_transportado += total;
    return m_linha;
}

int PaginadorTransporte::LinhaDeTexto(const QString& texto, int coluna)
{
    ProximaLinha();
    LinhasTexto(texto, coluna);
    return m_linha;
}

void PaginadorTransporte::QuebraPaginaTransporte()
{
    if (m_linhasNaPagina <= m_regra.limite)
        return;
    const QString valor = FormatFloat(m_regra.mascara, m_transportado);
    const int linhaCarga = m_regra.linhaATransportar > 0 ? m_regra.linhaATransportar : m_linha;
    const QString carga = m_regra.aTransportar + valor;
    m_saida.Imp(linhaCarga, m_regra.colunaTransporte, carga);
    AnulaTotais(linhaCarga, m_regra.colunaTransporte + int(carga.size()) - 1);
    m_saida.Novapagina();
    ++m_paginas;
    m_saida.Cabecalho();
    m_linha = m_regra.primeiraLinha - 1;
    m_linhasNaPagina = 0;
    ++m_linha;
    m_saida.Imp(m_linha, m_regra.colunaTransporte, m_regra.deTransporte + valor);
    m_linhasNaPagina = m_regra.linhasDepoisDaQuebra;
    ++m_linha;
}

void PaginadorTransporte::AnulaTotais(int linhaTransporte, int fimTransporte)
{
    for (const Marca& m : m_regra.anulacao) {
        const int fim = m.coluna + int(m.texto.size()) - 1;
        if (m.linha == linhaTransporte && m.coluna <= fimTransporte && fim >= m_regra.colunaTransporte)
            continue;
        m_saida.Imp(m.linha, m.coluna, m.texto);
    }
}

void PaginadorTransporte::Imp(int coluna, const QString& texto) { m_saida.Imp(m_linha, coluna, texto); }

void PaginadorTransporte::Fatias(const QString& texto, int largura, int coluna)
{
    QString resto = texto;
    while (!resto.trimmed().isEmpty()) {
        ProximaLinha();
        Imp(coluna, resto.left(largura));
        resto.remove(0, largura);
    }
}

void PaginadorTransporte::LinhasTexto(const QString& texto, int coluna)
{
    const QString limpo = RemoveCaracteresEspeciais(texto);
    if (!limpo.contains(u'\r')) {
        Imp(coluna, limpo);
        return;
    }
    QStringList pedacos = SubstituiTexto(limpo, QStringLiteral("\n"), QString()).split(u'\r');
    // Text after the last carriage return is a piece only when there is some.
    if (pedacos.last().isEmpty())
        pedacos.removeLast();
    for (qsizetype k = 0; k < pedacos.size(); ++k) {
        if (k > 0)
            ProximaLinha();
        Imp(coluna, pedacos[k]);
    }
}

} // namespace korva::paginador
