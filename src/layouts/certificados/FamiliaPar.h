#pragma once

#include "layouts/certificados/FamiliaCertificado.h"

#include <array>

namespace korva::familia_certificado {

// ---- The certificate and guide pairs ----

// The closing block of a pair's page: each line's row counted from R (the
// row below the item area) and its columns.
struct RodapePar {
    int totais;
    std::array<int, 5> colunasTotais; // notes, series, weight, quantity, degrees
    int embarque;
    std::array<int, 2> colunasEmbarque; // loading point, sender
    int marca;
    std::array<int, 2> colunasMarca; // mark, consignee
    int origem;
    std::array<int, 2> colunasOrigem; // origin, shipper
    int transporte;
    std::array<int, 2> colunasTransporte; // transport, destination
    int lacre;
    std::array<int, 2> colunasLacre; // seal time, seal number
    int vias;
    int colunaVias;
    int data;
    std::array<int, 4> colunasData; // city (guides only; 0 none), day, month, year
    // Certificates leave the current row at R + avanco, where "CONTINUA..."
    // of an observation page goes.
    int avanco = 0;
};

struct MembroPar {
    bool guia;
    // The product check's comment; nullptr: the member runs none.
    const char* prg;
    int primeiraLinha;
    int linhasPorPagina;
    LinhaItem item;
    int larguraObservacao;
    RodapePar rodape;
    // The mark line's text for a blank MARCA: an installation setting.
    const char* marcaEmBranco = nullptr;
    int corteConsignatario = 0;
};

// Items, observation after "OBS: " padded with "*", cancel lines to the end
// of the item area, the member's block on every page. Certificates sum their
// own pages; guides print what the item lines left in the screen's totals.
void ImprimePar(Tela& f, const MembroPar& m);

} // namespace korva::familia_certificado
