#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace korva {

class TgbArquivoRemessa;
class TgbTitulo;
class TgbCobranca;
class TgbClasseBanco;

enum class TgbOperacaoBanco {
    GetNomeBanco,
    CalcularDigitoNossoNumero,
    GetCampoLivreCodigoBarra,
    FormatarBoleto,
    GerarRemessa,
    LerRetorno,
};

// One bank of the family: its rules as a row. A null entry is an operation the
// bank lacks.
struct TgbLinhaBanco {
    using Regra = QString (*)(const TgbTitulo&);
    // Writes one display text; a null entry leaves the caller's text unchanged.
    using Exibe = void (*)(const TgbTitulo&, QString&);
    // The remittance writer hands its lines to the file; the return reader fills the
    // container's titles. Both answer whether the bank did anything.
    using Remessa = bool (*)(const TgbClasseBanco&, TgbCobranca&, TgbArquivoRemessa&);
    using Retorno = bool (*)(const TgbClasseBanco&, TgbCobranca&, const QStringList&);
    struct Exibicao {
        Exibe AgenciaCodigoCedente;
        Exibe NossoNumero;
        Exibe Carteira;
        Exibe EspecieDocumento;
        Exibe UsoBanco;
    };

    const char16_t* Codigo;
    const char16_t* Nome;
    Regra DigitoNossoNumero;
    Regra CampoLivre;
    std::optional<Exibicao> FormatarBoleto;
    Remessa GerarRemessa = nullptr;
    Retorno LerRetorno = nullptr;
};

// A bank class: holds no state, made for one operation and freed after it.
class TgbClasseBanco {
public:
    explicit TgbClasseBanco(const TgbLinhaBanco& Linha) : m_linha(Linha) {}

    QString Codigo() const { return QString::fromUtf16(m_linha.Codigo); }
    bool Oferece(TgbOperacaoBanco Operacao) const;

    QString GetNomeBanco() const;
    QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const;
    // The 25 characters of the bar code's free field.
    QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const;
    // Overwrites only the texts the bank sets.
    void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                        QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const;
    bool GerarRemessa(TgbCobranca& ACobranca, TgbArquivoRemessa& ARemessa) const;
    bool LerRetorno(TgbCobranca& ACobranca, const QStringList& ARetorno) const;

private:
    const TgbLinhaBanco& m_linha;
};

} // namespace korva
