#pragma once

#include "layouts/BlocosNota.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"

#include <QString>
#include <array>
#include <functional>

class QObject;

namespace korva {

class TRDprint;

// The 66 x 166 continuous form of Zelmur's three manual invoices (Zelmur,
// its company 6 and ZelmurCP): one routine over each member's row.
namespace desenho_zelmur {

using blocos_nota::Posicao;
using familia_nota_avulsa::NotaAvulsa;

struct Membro {
    QString programa;  // every statement's comment, empty for none
    bool setup = false;
    // Item pages: capacity, first row, the row a continued page restarts from.
    int limite = 12, primeiraLinha = 20, linhaContinuada = 20;
    // Items of quantity 0, of a TIPO other than 'P' or over 200 characters
    // print as text lines of textoLargura (no value), else all are products.
    bool linhasDeTexto = false;
    int textoLargura = 140;
    int maximoLinhas = 5;
    // Header (the mark and the upper number in comp12).
    Posicao xx, numero, natureza, cfop, cliente, documento, emissao, endereco, bairro, cep, saida, cidade, fone, uf,
        inscricao;
    // Item columns (0: not printed); the rates' masks; the IPI value's width (0: as formatted).
    int colCodigo, colDescricao, colPeso, colClassificacao, colSituacao, colUnidade, colQuantidade, colUnitario,
        colTotal, colIcms, colIpi, colIpiValor;
    QString mascaraIcms, mascaraIpi;
    int larguraIpiValor = 0;
    // The row of the ICMS observations, from the row after the last item.
    std::function<int(int linhaAtual)> linhaIcms;
    Posicao corpo;  // the body's first row; the second follows
    int linhaTotais = 39;  // the second row two below
    // The carrier and volumes: name, freight, plate, tax number, address,
    // city, state, registration, volumes, species, gross, net weight.
    std::array<Posicao, 12> transporte{};
    Posicao tributos;  // the heading's row and column
    int linhaAposTributos = 53;
    int colAdicionais = 2;
    int linhaLegenda = 57;
    std::array<int, 4> colLegenda{};
    Posicao stubCliente, stubValor, stubNumero;
    // Optional: the ICMS observation query's own filter, the due dates.
    QString filtroIcms;
    std::function<void(NotaAvulsa&)> vencimentos;
};

// The member's page break and star fill.
familia_nota_avulsa::RegraQuebra Regra(const Membro& m);
familia_nota_avulsa::Asteriscos Asteriscos(const Membro& m);

// The additional observations' pieces of 70 from linha: the fifth to the
// seventh only while the row is above 57. Answers (row, piece) pairs.
std::vector<std::pair<int, QString>> Adicionais(const QString& texto, int linha);

void Imprime(QObject* owner, TRDprint& rd, const Membro& m);

} // namespace desenho_zelmur
} // namespace korva
