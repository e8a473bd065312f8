#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

// The bank files of the boleto engine: CNAB 400 and CNAB 240 remittance
// records written from tables of (positions, content) rows, and return records
// read through tables of (positions, field) rows.
namespace korva {

class TgbArquivoRemessa;
class TgbClasseBanco;
class TgbCobranca;
class TgbTitulo;

// One field of a record: its first and last position (from 1) and its text,
// which must be exactly as wide as the positions.
struct CampoRegistro {
    int De;
    int Ate;
    QString Texto;
};
// The record from its fields, which must cover 1..Tamanho in order; a table
// that does not is a fault of the table and raises std::logic_error.
QString MontarRegistro(const std::vector<CampoRegistro>& Campos, int Tamanho);

// A field of a return line. Every reading raises the file error naming the
// line and positions when the line is too short or the text is not what the
// field holds.
class TrechoRetorno {
public:
    TrechoRetorno(const QString& Linha, int NumeroLinha, int De, int Ate);
    QString Texto() const { return m_texto; }
    QString Aparado() const { return m_texto.trimmed(); }
    qint64 Inteiro() const;
    // Cents, as ten-thousandths.
    qint64 Valor() const;
    // "ddmmyy" (years above 69 are 19xx) or "ddmmyyyy"; zeros or blanks are no date.
    QDateTime Data() const;

private:
    [[noreturn]] void recusa(const QString& oQue) const;

    QString m_texto;
    int m_numeroLinha;
    int m_de;
    int m_ate;
};

// The field rows of a return record: positions and where they go.
struct CampoRetorno {
    int De;
    int Ate;
    void (*Grava)(TgbTitulo&, const TrechoRetorno&);
};
// Fills the title from one line (numbered from 1).
void LerRegistro(TgbTitulo& ATitulo, const QString& Linha, int NumeroLinha, const std::vector<CampoRetorno>& Campos);

// The bank operations of the registry's rows.
bool GerarRemessa341(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, TgbArquivoRemessa& ARemessa);
bool LerRetorno341(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, const QStringList& ARetorno);
bool GerarRemessa104(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, TgbArquivoRemessa& ARemessa);
bool LerRetorno104(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, const QStringList& ARetorno);
bool GerarRemessaCNAB240(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, TgbArquivoRemessa& ARemessa);
bool GerarRemessaCNAB400(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, TgbArquivoRemessa& ARemessa);
bool LerRetornoCNAB240(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, const QStringList& ARetorno);
bool LerRetornoCNAB400(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, const QStringList& ARetorno);
// The banks without files: some answer false, the others refuse by name.
bool RemessaNaoGerada(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, TgbArquivoRemessa& ARemessa);
bool RetornoNaoLido(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, const QStringList& ARetorno);
bool RemessaIndisponivel(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, TgbArquivoRemessa& ARemessa);
bool RetornoIndisponivel(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, const QStringList& ARetorno);
bool RetornoIndisponivelRemessa(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, const QStringList& ARetorno);

} // namespace korva
