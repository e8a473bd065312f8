#pragma once

#include <QString>

namespace korva::nota_faturada_sql {

// The SQL texts of the invoiced-documents list's print data sets, the ones
// the outbound layouts read and the write-back blocks they run.
QString imprimeNota(); // ends inside the WHERE clause
QString itemNota();
QString itemNotaMetodoC();
QString itemNotaFrig();
QString observacao();
QString observacaoMetodoC();
QString observacaoMarchant();
QString parametros();
QString verificaMarchant();
QString verificaDistribuicao();
QString frete();
QString pesoNota();
QString atualizaNota();

} // namespace korva::nota_faturada_sql
