#pragma once

#include "db/Query.h"

#include <QString>
#include <functional>

namespace korva::modalidade {

// The columns the modality rows are written with (insert and update name all of them).
const QStringList& Colunas();
// Q_Titulo_Modalidade: the rows of one title (:SEQUENCIAL_TITULO_PAGAR), the
// eight fallback columns in front and the computed ones after.
QString SqlTituloModalidade();
db::UpdateSql UpdateTituloModalidade();
// Q_Total_Modalidade: VALOR_TOTAL (all rows but the rejected) and
// VALOR_MODALIDADE_BAIXADA (rows a payment settled), from the database.
QString SqlTotalModalidade();

// Published modulo-11 check digits; punctuation is dropped first.
bool CPFValido(const QString& Documento);
bool CNPJValido(const QString& Documento);

// Valor times 10^Casas taken ties-to-even, divided by 100 (every caller passes 2).
double ArredondaValor(int Casas, double Valor);

// What the checks before post read besides the row.
struct Contexto {
    double valor = 0;            // the title's VALOR
    double valorAberto = 0;
    double valorAtualizado = 0;
    double valorLiquido = 0;
    double comprometido = 0;     // VALOR_TOTAL - VALOR_MODALIDADE_BAIXADA of the stored rows
    QString leiaute;             // the paying bank's LEIAUTE_PAGFOR
    bool validarDocumento = false; // validar_cnpj_cpf = 1
    std::function<void()> copiaGradeBoleto; // the boleto field grid into the row
    std::function<void()> focaValor;
    std::function<void()> focaModalidade;
};

// The checks before post in their order; a refusal shows its box and aborts silently.
void VerificaAntesGravar(db::Query& Linha, const Contexto& c);
// The payee document check alone.
void ValidaDocumentoFavorecido(db::Query& Linha, bool Validar);

} // namespace korva::modalidade
