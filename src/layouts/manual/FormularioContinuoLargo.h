#pragma once

#include "layouts/BlocosNota.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"

#include <QString>
#include <QStringList>
#include <array>

namespace korva {

class TRDprint;
namespace db {
class Dataset;
} // namespace db

// The blocks Zelmur's and Parovinque's 166-column manual forms place alike:
// the totals' two rows, the carrier and volumes, the tax rows, the legend.
namespace continuo_largo {

using blocos_nota::Posicao;

// "5.101": the trimmed code's first character, ".", its characters 2-16.
QString Cfop(const QString& codigo);
// The customer's tax number by TIPO_PESSOA ("E": the foreign mask).
QString DocumentoCliente(db::Dataset& nota);
// A column of every row of a query of :sequencial_nota_saida.
QStringList Linhas(const QStringList& sql, double chave, const char* campo);

// The totals at columns 12, 44, 80, 110, 138 of linha and linha + 2.
void Totais(TRDprint& rd, db::Dataset& nota, int linha);
// The carrier and volumes at the places given: name, freight, plate (comp12),
// tax number, address, city, state, registration, volumes, species, weights.
void Transporte(TRDprint& rd, db::Dataset& nota, const std::array<Posicao, 12>& p, const QString& cgc,
                const QString& mascaraPeso);
// The star fill of the totals and of the carrier's places.
familia_nota_avulsa::Asteriscos Asteriscos(int linhaTotais, const std::array<Posicao, 12>& transporte);
// The heading at titulo and a row below it for each tax line. Answers the rows.
int Tributos(TRDprint& rd, double chave, Posicao titulo, const QString& programa);
// Legend entries 1-4 on linha and 5-8 on the next, at the columns given.
void Legenda(TRDprint& rd, double chave, int linha, const std::array<int, 4>& colunas, const QString& programa);

} // namespace continuo_largo
} // namespace korva
