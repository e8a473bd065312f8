#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <vector>

// The rules for a code typed or scanned on the payment side: collection
// (arrecadação) bar codes and their four-block line, the boleto line turned
// back into its bar code, the split of a boleto code into record columns by
// its layout rows, PIX keys and the cheque's CMC-7 line. Pure: the screens
// show the refusals these routines answer.
namespace korva {

// A collection bar code and what it carries.
struct TCodBarFEBRABAN {
    QString codigoBarra;
    QString linhaDigitavelBloco1;
    QString linhaDigitavelBloco2;
    QString linhaDigitavelBloco3;
    QString linhaDigitavelBloco4;
    QDateTime DataVencimento; // null when the code carries none
    double Valor = 0;
};

// Modulus 10 for value identifiers "6" and "7" (third character), else 11.
int ModuloArrecadacao(const QString& Codigo);
// The due date carried in a 44-character code (segment "6" at 24, others at
// 20, as yyyymmdd); null when there is none or it is before the issue date.
QDateTime DataNoCodBarras(const QString& CodBarras, const QDateTime& DataEmissao);
bool VencimentoNoCodBarras(const QString& CodBarras, const QDateTime& DataEmissao);
// Checks and splits a collection code. Answers the refusal text, empty when
// the code passes; Dados is emptied first and filled only on a pass.
QString DecompoeCodBarFEBRABAN(const QString& CodBarras, TCodBarFEBRABAN& Dados, const QDateTime& DataEmissao);
// A boleto's 47-digit line as its 44-digit bar code; nothing is checked.
QString LinhaDigitavelParaCodBarras(const QString& Linha);

// A typed block of a collection line (11 digits and its check digit): the
// refusal text, empty when it passes or is empty.
QString ConfereBlocoArrecadacao(const QString& Bloco, const QString& Bloco1);
// The 44-digit code from four blocks of 12, empty until they hold 48 characters.
QString CodBarrasDosBlocos(const QString& Bloco1, const QString& Bloco2, const QString& Bloco3,
                           const QString& Bloco4);

// One layout row of a boleto code: a piece of the code and its column.
struct CampoCodBarra {
    int Posicao; // first character, from 1
    int Tamanho;
    QString NomeCampo;
    int Ordem;
};
// Splits the code into the record's columns by the rows, pieces of one column
// joined in Ordem; VALOR_DOCUMENTO is read in cents. Columns in Numericas hold
// numbers. Answers the refusal text (nothing changed), empty when split or
// when there is nothing to split.
QString SetarCodBarraBoleto(const QString& Texto, std::vector<CampoCodBarra> Campos, const QSet<QString>& Numericas,
                            QVariantMap& Registro);

// PIX key types by their index in the type group.
struct TipoChavePix {
    const char16_t* Legenda;
    const char16_t* Codigo; // TIPO_CHAVE
    int Tamanho;            // longest key typed
};
extern const TipoChavePix TiposChavePix[5];
int TamanhoChavePix(int Indice);
// The key after one key press at its end ('\b' is Backspace).
QString TeclaChavePix(int Indice, const QString& Chave, QChar Tecla);
// Leaving the key: the refusal text, or empty and the key in upper case.
QString SaidaChavePix(int Indice, QString& Chave);

// A cheque's CMC-7 line cut into its fields.
struct LeituraCheque {
    QString CodigoBanco;
    QString CodigoAgencia;
    QString NumeroCheque;
    QString NumeroConta;
    QString CodigoBarra;
};
// The text between the reader's start (STX "<") and stop (":" ETX) strings.
QString ConteudoQuadroCheque(const QString& Quadro);
LeituraCheque CortaLeituraCheque(const QString& Texto);
// The bar code of a cheque being inserted: the refusal text, empty when it passes.
QString ConfereCodigoBarraCheque(const QString& CodigoBarra, bool Inserindo);

} // namespace korva
