#pragma once

#include "layouts/devolucao/FormularioUmaPagina.h"
#include "print/RDprintTypes.h"

#include <QString>

class QObject;

namespace korva {

class TRDprint;

// A cell of the form: row, column and font set.
struct CelulaDevolucao {
    int linha = 0, coluna = 0;
    TFontes fonte{};
};

// The one-page return forms numbered by controla_formulario (Dusmera's
// routine): where each field stands, and how the member numbers and marks.
struct LayoutDevolucaoDusmera {
    int linhas = 72, colunas = 170;
    // Paper only through the preview's print button.
    bool preview = true;
    // The substitution boxes read from the inbound invoice, else "0,00".
    bool substituicao = true;
    // A cancelled inbound invoice is written back too.
    bool gravaCancelada = true;

    // The number on top; the header's other cells as the one-page frame's.
    CelulaDevolucao numeroTopo{7, 144, {TFonte::expandido}};
    devolucao_uma_pagina::Cabecalho cabecalho{.xx = {8, 119}, .natureza = {14, 8}, .cfop = {14, 52},
                                              .cliente = {17, 9}, .documento = {17, 115}, .emissao = {17, 150},
                                              .endereco = {19, 9}, .bairro = {19, 89}, .cep = {19, 128},
                                              .entrada = {19, 150}, .cidade = {21, 9}, .fone = {21, 70},
                                              .uf = {21, 98}, .inscricao = {21, 120}};

    // The item line: its first row and columns (codigo 0: not printed).
    int primeiroItem = 28;
    int codigo = 0, descricao = 18, peso = 70, situacao = 91, unidade = 97, quantidade = 100, unitario = 108,
        total = 135, aliquota = 156;
    QString mascaraAliquota = QStringLiteral("##0.00");

    // The observation's two rows at its column.
    int observacao = 41, colunaObservacao = 9;
    // Both totals rows over the same five columns.
    int totais = 45, totais2 = 47;
    int colunasTotais[5] = {26, 60, 90, 120, 148};
    // Carrier: name, freight, plate, tax number; address, city, state, registration.
    int transportadora = 50, transportadora2 = 52;
    int colunasTransportadora[4] = {9, 92, 103, 138};
    int colunasTransportadora2[4] = {9, 79, 122, 138};
    // Volumes: count, kind, gross and net weight.
    int volumes = 54;
    int colunasVolumes[4] = {20, 34, 130, 152};
    // The nature breakdown's heading; its lines from the next row on.
    CelulaDevolucao breakdown{57, 10};
    CelulaDevolucao numeroPe{68, 107, {TFonte::expandido}};
};

// Prints the returns selected under key 0, one page each, after the return
// screen's print dialog.
void ImprimeDevolucoesDusmera(QObject* Owner, TRDprint* RD, const LayoutDevolucaoDusmera& layout);

void impressao_nota_devolucao_dusmera(QObject* Owner, TRDprint* RD);

} // namespace korva
