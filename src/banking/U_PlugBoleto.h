#pragma once

#include "banking/UDeDadosParaJSON.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

class QTextEdit;

namespace korva {

namespace db {
class Dataset;
}

// The outside boleto web service: JSON over HTTP. Accounts whose
// TIPO_REMESSA is "PM" or "PA" register their boletos there.

// One downloaded boleto, on its way to the title's stored boletos.
struct TDadosBoleto {
    double sequencialTitulo = 0;
    double valorBoleto = 0;
    QString nomeArquivo;
    QString origem;
    QString justificativa;
    QByteArray arquivoBoleto;
};

// Registers one boleto per row of Titulos (the mapping's columns and
// SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO_BANCO, SEQ_CONTA_CORRENTE_DEFAULT);
// Observacao gives OBSERVACAO_BOLETO of the current title when it opens.
void EnviarBoletosPlugBoleto(db::Dataset& Titulos, db::Dataset& Observacao, QTextEdit* Log = nullptr);
// For each row with an integration id: has its PDF rendered, downloads it
// and stores it by the caller kind ("E-DOC": only a title without a stored
// boleto; "TITULOS_RECEBER": always).
void GravarPDFBoletosPlugBoleto(db::Dataset& Titulos, const QString& Origem, const QString& Chamador,
                                const QString& Justificativa);
// One print lot of every row with an integration id, opened ("Open") or
// printed ("Print"); the file goes to Pasta (ending with a separator) or to
// the private boleto folder.
void ImprimirLoteBoletosPlugBoleto(db::Dataset& Titulos, const QString& Acao, QTextEdit* Log = nullptr,
                                   const QString& Pasta = {});

// The payloads.
QString MontarJSONBoletosPlugBoleto(db::Dataset* Titulos, const ListaMapeamento& Lista, db::Dataset* Observacao);
QString MontarJSONImpressaoPlugBoleto(db::Dataset& Titulos, const ListaMapeamento& Lista, const QStringList& Ids);
// Up to eight message lines cut from the observation: each sentence up to
// its ".", trimmed, 70 characters, without accents.
std::vector<QString> LinhasMensagemPlugBoleto(const QString& Observacao);

// The observation's placeholders.
QString SubstituirNumeroNota(const QString& Texto, double SequencialTitulo);
QString SubstituirNumeroPedido(const QString& Texto, double SequencialTitulo);
QString SubstituirCodigoClienteAgente(const QString& Texto, double SequencialTitulo);
QString SubstituirValorAbatimento(const QString& Texto, double Valor, bool Suprimir);
QString SubstituirValorMulta(const QString& Texto, double Valor);
QString SubstituirDiasProtesto(const QString& Texto, double Dias);
QString ExcluirTrecho(const QString& Texto, int Posicao, int Quantidade);
QString RemoveAcento(const QString& Texto);

// Helpers.
void GravarIntegracaoTitulo(const QString& IdIntegracao, qint64 SequencialTitulo, const QString& TipoRemessa);
QString BuscarTipoRemessaConta(double SequencialContaCorrente);
bool TituloSemBoletoGravado(double SequencialTitulo);
void GravarBoletoTitulo(const TDadosBoleto& Dados, const QString& Origem, const QString& Justificativa);
void AdicionarLogPlugBoleto(QTextEdit* Log, const QString& Texto, const QColor& Cor);

// The reply readers (outside input: any bytes). A reply that is not JSON
// raises; a missing member reads as empty.
QString LerResultadoEnvioPlugBoleto(const QByteArray& Resposta); // "SUCESSO" or "ERRO"
QString LerIdIntegracaoPlugBoleto(const QByteArray& Resposta);
QString LerErroEnvioPlugBoleto(const QByteArray& Resposta);
QString LerProtocoloPlugBoleto(const QByteArray& Resposta);
struct SituacaoBoletoPlugBoleto {
    QString idintegracao;
    QString situacao;
    QString motivo;
};
// The _dados array of a state query (empty for "[]" or no array).
std::vector<SituacaoBoletoPlugBoleto> LerBoletosPlugBoleto(const QByteArray& Resposta);
bool SituacaoPermiteImpressao(const QString& Situacao);

} // namespace korva
