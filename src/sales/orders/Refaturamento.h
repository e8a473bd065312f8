#pragma once

#include <QVariant>

namespace korva {

struct TContextoRefaturamento;

// The load list of the report's first re-invoicing order still open (not
// invoiced, no cancelled invoice); 0 when none.
double RomaneioRefaturamentoAberto(double IdBoletimOcorrencia);
// The order closed on the report's open load list, or on a new one with the
// context's vehicle; load list, link and order in one transaction, which
// locks the report first.
void RelacionaPedidoRomaneioRefaturamento(TContextoRefaturamento& Contexto, double SequencialPedido,
                                          double IdBoletimOcorrencia);
// The link order - report - load list written once (updated when it exists).
void GravaBoletimPedidoRefaturado(double SequencialRomaneio, double SequencialPedido, double IdBoletimOcorrencia);
// The order, its lines and links deleted (the report off the queue when the
// context's option is False), then the report's record refreshed.
void DesfazPedidoRefaturamento(TContextoRefaturamento& Contexto, double SequencialPedido);
// The report's PENDENTE_REFATURAMENTO and DESC_RAFATURAMENTO into its record
// while it is being edited.
void AtualizaSituacaoRefaturamento(TContextoRefaturamento& Contexto);

// What the report still owes of a product for a customer.
struct QuantidadeRefaturar {
    double quantidade = 0;
    double peso = 0;
    double pesoBruto = 0;
};
QuantidadeRefaturar spQuantidadeRefaturar(double IdBoletimOcorrencia, double SequencialProduto,
                                          double SequencialPedidoRefatura, const QVariant& ClienteDestino);

// korva --tela refaturamento: the order list in re-invoicing on a new order,
// for the session company's latest report waiting to be re-invoiced.
void AbreRefaturamento();

} // namespace korva
