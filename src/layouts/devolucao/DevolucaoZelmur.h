#pragma once

#include "layouts/BlocosNota.h"
#include "layouts/PaginadorTransporte.h"
#include "layouts/devolucao/FormularioUmaPagina.h"

#include <QString>
#include <QStringList>
#include <vector>

class QObject;

namespace korva {

class TRDprint;
namespace db {
class Dataset;
} // namespace db
namespace familia_nota_devolucao {
struct DevolucaoEmCurso;
} // namespace familia_nota_devolucao

// The returns of the Zelmur client's forms (Zelmur, its company 6 and
// ZelmurCP) on their outbound forms: the products, the returned invoices'
// discounts and body observations over pages of 14 lines (13 after the
// brought-forward line) with the total carried, the returned invoices and
// the totals on the last page.
namespace devolucao_zelmur {

using blocos_nota::Posicao;

struct MembroZelmur {
    int colunas = 96;
    QString programa; // the queries' program comment ("": none)
    // The outbound item's IPI value and the product's rate (company 6).
    bool ipi = false;
    // ZelmurCP's own number above the company's series '6' numbers.
    bool numeroProprio = false;
    devolucao_uma_pagina::Cabecalho cabecalho;
    // The row before the first item line, and the row a continued page
    // restarts from.
    int antes = 19, continuada = 20;
    blocos_nota::ColunasProduto produto; // peso 0: no weight
    int colDesconto = 12, colValorDesconto = 120, colObservacao = 2;
    // A continued page: the authorisation, the void marks, the page mark.
    Posicao autorizada;
    std::vector<paginador::Marca> anulacao;
    Posicao folha, rodape;
    // The last page.
    blocos_nota::BlocoTotais totais;
    blocos_nota::BlocoTransporte transporte;
    Posicao marca; // "ZELMUR"
    devolucao_uma_pagina::NotasDevolvidas notas{.cabecalho = 53, .coluna = 23, .maximo = 4};
};

// The header's cells of an outbound form, the return's date of entry where
// the invoice's date of exit stands.
devolucao_uma_pagina::Cabecalho CabecalhoDe(const blocos_nota::BlocoCabecalho& b);

// An outbound form's carrier and volumes with the return's weights
// ("#,##0.000" in 9), without the brand and the order line.
blocos_nota::BlocoTransporte TransporteDe(const blocos_nota::BlocoTransporte& saida);

// The item rows (:ID_DEVOLUCAO_CLIENTE): products, discounts, then the body
// observations of the returned invoices in slices of 130.
QStringList SqlItens(const MembroZelmur& m);

// The pages of one return under d.numero; notas holds its returned invoices.
void ImprimeDevolucao(familia_nota_devolucao::DevolucaoEmCurso& d, const MembroZelmur& m, db::Dataset& notas);

// Prints the returns selected under key 0 once the return screen's print
// dialog is confirmed (refused: nothing printed or written), in one run.
void ImprimeZelmur(QObject* owner, TRDprint* rd, const MembroZelmur& m);

// ZelmurCP's number of a return: one past the company's series '6' inbound
// and outbound numbers and the numbers its returns stored, under the run's
// numbering lock.
double ProximoNumeroCP(double empresa);

} // namespace devolucao_zelmur
} // namespace korva
