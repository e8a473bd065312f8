#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace korva {

// Shared fiscal, document and title checks. Each answers its value, or shows
// its own message and answers false (or stops the caller silently).

// The problems between an access key and the document typed, one per line
// (CR LF); empty when none. An empty CNPJ checks only length and check digit.
QString ValidaChaveAcesso(const QString& Chave, int CodigoUF, const QString& CNPJ, const QDate& DataEmissao,
                          int Modelo, int Serie, int Numero, const QString& DocumentoAlternativo);
bool CNPJValido(const QString& CNPJ);
bool BoletoHomologado(const QString& Conta, double SequencialContaCorrente, double IdEspecieCobranca);
bool TituloBoletoLiberado(double SequencialTituloReceber);
bool BoletosNotaLiberados(double SequencialNotaSaida);
bool CategoriaPedidoAtiva(double SequencialCategoriaPedido);
// The problems of tying the weighing to the load list, one per line; empty
// when it may be used.
QString ValidaPesagem(double IdPesagem, double SequencialRomaneio);
// Returns when the user may invoice CT-e; otherwise warns and aborts silently.
void VerificaPermissaoCTe();
// TiposNatureza is a list of quoted types fixed by the calling code
// ("'DE','FE'"), pasted into the SQL; never input.
QVariant OperacaoSTDief(const QString& TiposNatureza, double CodigoNatureza, double ValorImposto);
int VerificaLiberacaoVencimento(double CodigoEmpresa, double CodigoFornecedor, const QString& NumeroTitulo,
                                const QString& UsuarioLiberado, const QDateTime& DataVencimento);
QString FormataNumeroTitulo(double CodigoEmpresa, const QString& NumeroTitulo, double Parcela,
                            const QString& Separador, const QString& Formato);

} // namespace korva
