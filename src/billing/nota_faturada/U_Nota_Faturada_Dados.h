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
QString itemNotaTeboRuvi();
QString itemNotaGeral();
QString itemNotaTolvereda();
QString itemPedido();
QString notaFarinha();
QString obsPaqui();
QString fatura();
QString tituloNota();
QString tituloObservacao();
QString resumo();
QString pesquisaEmpresa();
QString verificaPauta();
QString verificaReducao();
QString impressaoDuplicata();
QString impressaoDuplicataMetodoC();
QString impressaoDuplicataPaquimbeira();
QString duplicataSemTitulo();
QString duplicataMarchant();
QString atualizaNotaC();
QString atualizaTitulo();

} // namespace korva::nota_faturada_sql
