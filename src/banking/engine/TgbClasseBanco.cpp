/*
 * Runs a bank's operations through the function pointers of one TgbLinhaBanco row. Oferece tells
 * whether the row has an entry, and each calling method tests the same entry again and throws
 * std::logic_error when it is missing. The remittance and return functions also receive this
 * object, which gives them the bank's other rules. The row is held by reference, so it must
 * outlive the object.
 */
#include "banking/engine/TgbClasseBanco.h"

#include <stdexcept>

namespace korva {

namespace {

[[noreturn]] void semOperacao()
{
    throw std::logic_error("bank class without the operation (check Oferece first)");
}

} // namespace

bool TgbClasseBanco::Oferece(TgbOperacaoBanco Operacao) const
{
    switch (Operacao) {
    case TgbOperacaoBanco::GetNomeBanco:
        return m_linha.Nome != nullptr;
    case TgbOperacaoBanco::CalcularDigitoNossoNumero:
        return m_linha.DigitoNossoNumero != nullptr;
    case TgbOperacaoBanco::GetCampoLivreCodigoBarra:
        return m_linha.CampoLivre != nullptr;
    case TgbOperacaoBanco::FormatarBoleto:
        // A present optional is enough here, even though single entries inside it may be null.
        return m_linha.FormatarBoleto.has_value();
    case TgbOperacaoBanco::GerarRemessa:
        return m_linha.GerarRemessa != nullptr;
    case TgbOperacaoBanco::LerRetorno:
        return m_linha.LerRetorno != nullptr;
    }
    // Reached only by a value outside the enumeration, as the switch covers each enumerator.
    return false;
}

QString TgbClasseBanco::GetNomeBanco() const
{
    if (!m_linha.Nome)
        semOperacao();
    return QString::fromUtf16(m_linha.Nome);
}

QString TgbClasseBanco::CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const
{
    if (!m_linha.DigitoNossoNumero)
        semOperacao();
    return m_linha.DigitoNossoNumero(ATitulo);
}

QString TgbClasseBanco::GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const
{
    if (!m_linha.CampoLivre)
        semOperacao();
    return m_linha.CampoLivre(ATitulo);
}

void TgbClasseBanco::FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                    QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const
{
    if (!m_linha.FormatarBoleto)
        semOperacao();
    const auto& e = *m_linha.FormatarBoleto;
    // Pairs each writer with the caller's string it may change. A row with only NossoNumero set
    // rewrites ANossoNumero and leaves the other four texts as they were passed in.
    const std::pair<TgbLinhaBanco::Exibe, QString*> saidas[] = {
        {e.AgenciaCodigoCedente, &AAgenciaCodigoCedente},
        {e.NossoNumero, &ANossoNumero},
        {e.Carteira, &ACarteira},
        {e.EspecieDocumento, &AEspecieDocumento},
        {e.UsoBanco, &AUsoBanco},
    };
    for (const auto& [exibe, texto] : saidas)
        if (exibe)
            exibe(ATitulo, *texto);
}

bool TgbClasseBanco::GerarRemessa(TgbCobranca& ACobranca, TgbArquivoRemessa& ARemessa) const
{
    if (!m_linha.GerarRemessa)
        semOperacao();
    return m_linha.GerarRemessa(*this, ACobranca, ARemessa);
}

bool TgbClasseBanco::LerRetorno(TgbCobranca& ACobranca, const QStringList& ARetorno) const
{
    if (!m_linha.LerRetorno)
        semOperacao();
    return m_linha.LerRetorno(*this, ACobranca, ARetorno);
}

} // namespace korva
