#pragma once

#include "layouts/devolucao/FormularioUmaPagina.h"
#include "layouts/outbound/PaginasProprias.h"

#include <QStringList>

class QObject;

namespace korva {

class TRDprint;
namespace db {
class Dataset;
} // namespace db
namespace familia_nota_devolucao {
struct DevolucaoEmCurso;
} // namespace familia_nota_devolucao

// The returns on TeboRuvi's and VunoTreb's outbound forms: the products with
// their order item's billing description and the reverse nature, the
// returned invoices' discounts and the SUFRAMA line over pages of a fixed
// count with the total carried, under the inbound invoice's number.
namespace devolucao_teboruvi {

struct MembroTeboRuvi {
    // The outbound form's table: header, items, void marks, page mark, stub,
    // totals, carrier and volumes, the return's cells overridden.
    paginas_proprias::PaginaTeboRuvi pagina;
    // The return screen's print dialog first (TeboRuvi); the preview on
    // (VunoTreb); the items "ORDER BY 11, 1".
    bool confirma = true, preview = false, ordena = true;
    // The row before the first item line (every page) and the lines a page.
    int antes = 24, limite = 11;
    // The returned invoices' block and the ICMS remarks after it (TeboRuvi).
    devolucao_uma_pagina::NotasDevolvidas notas;
    bool observacoes = true;
};

// The item lines (:ID_DEVOLUCAO_CLIENTE).
QStringList SqlItens(bool ordena);

// The carrier's tax number: "." as stored; one without digits (no carrier)
// as stored; else punctuated as a company's.
QString DocumentoTransportadora(const QString& cgc);

// The pages of one return under d.numero; notas holds its returned invoices,
// observacoes the ICMS remarks of its first line's invoice (null: none).
void ImprimeDevolucao(familia_nota_devolucao::DevolucaoEmCurso& d, const MembroTeboRuvi& m, db::Dataset& notas,
                      db::Dataset* observacoes);

// Prints the returns selected under key 0 in one run: the print dialog
// first where the form asks it (refused: nothing printed or written), RD's
// set-up after Abrir (refused: the job discarded, nothing written).
void ImprimeTeboRuvi(QObject* owner, TRDprint* rd, const MembroTeboRuvi& m);

} // namespace devolucao_teboruvi
} // namespace korva
