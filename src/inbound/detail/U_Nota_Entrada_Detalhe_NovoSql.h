#pragma once

#include <QStringList>

namespace korva::nota_entrada {

// The update texts of the list's query, through which the detail's save writes
// the header.
QStringList SqlUpdNotaEntradaInsert();
QStringList SqlUpdNotaEntradaModify();
QStringList SqlUpdNotaEntradaDelete();

QString SqlParametros();
QString SqlCartaFrete();
QString SqlOrdCompAnimais();
QString SqlNumeroNFe();
QString SqlContaContabil();
QString SqlModeloDocumento();
QString SqlEspecieSerie();
QString SqlTituloPagarNota();
QString SqlFormataSerie();
QString SqlCategoriaFlags();
QString SqlObservacaoImposto();

} // namespace korva::nota_entrada
