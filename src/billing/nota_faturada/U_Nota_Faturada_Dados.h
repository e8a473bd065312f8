#pragma once

#include "core/DuplicataSql.h"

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
using duplicata_sql::verificaMarchant;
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
using duplicata_sql::impressaoDuplicata;
using duplicata_sql::impressaoDuplicataMetodoC;
using duplicata_sql::impressaoDuplicataPaquimbeira;
using duplicata_sql::duplicataSemTitulo;
using duplicata_sql::duplicataMarchant;
QString atualizaNotaC();
QString atualizaTitulo();

} // namespace korva::nota_faturada_sql
