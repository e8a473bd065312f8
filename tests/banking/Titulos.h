#pragma once

// Builders of engine titles for the banking tests.
#include "banking/engine/TgbTitulo.h"
#include "banking/engine/gbCobranca.h"

#include <QDateTime>

namespace korva::test {

// The worked example: bank 341, agency 0057, account 12345, wallet 109,
// nosso número 12345678, due 10/03/2024, 150,00.
inline void preencheExemplo341(TgbTitulo& t)
{
    auto& c = t.Cedente.ContaBancaria;
    c.Banco.SetCodigo(u"341"_qs);
    c.CodigoAgencia = u"0057"_qs;
    c.NumeroConta = u"12345"_qs;
    t.Carteira = u"109"_qs;
    t.NossoNumero = u"12345678"_qs;
    t.DataVencimento = QDateTime(QDate(2024, 3, 10), QTime(0, 0));
    t.ValorDocumento = 150'0000;
}

// One set of values for every bank's fields (the bank tables' inputs).
inline void preencheBase(TgbTitulo& t, const QString& banco)
{
    auto& c = t.Cedente.ContaBancaria;
    c.Banco.SetCodigo(banco);
    c.CodigoAgencia = u"1234"_qs;
    c.DigitoAgencia = u"5"_qs;
    c.NumeroConta = u"67890"_qs;
    c.DigitoConta = u"1"_qs;
    c.PostoAgencia = u"02"_qs;
    c.UsoBanco = u" AB "_qs;
    c.TipoConta = u"03"_qs;
    c.TipoContrato = u"12"_qs;
    c.NumeroContrato = u"3456789"_qs;
    c.DigitoContrato = u"0"_qs;
    t.Cedente.CodigoCedente = u"7654321"_qs;
    t.Cedente.DigitoCodigoCedente = u"8"_qs;
    t.Cedente.CodigoConvenio = u"1234567"_qs;
    t.Cedente.CodigoEmpresaBanco = u"87654321"_qs;
    t.NossoNumero = u"12345678"_qs;
    t.Carteira = u"109"_qs;
    t.Parcela = u"1"_qs;
    t.DataJuliana = u"0704"_qs;
    t.DataVencimento = QDateTime(QDate(2024, 3, 10), QTime(0, 0));
    t.ValorDocumento = 150'0000;
}

// Fixes the engine's clock for one test.
class RelogioFixo {
public:
    explicit RelogioFixo(const QDate& data)
    {
        gbDefinirRelogio([data] { return QDateTime(data, QTime(12, 0)); });
    }
    ~RelogioFixo() { gbDefinirRelogio({}); }
    RelogioFixo(const RelogioFixo&) = delete;
    RelogioFixo& operator=(const RelogioFixo&) = delete;
};

} // namespace korva::test
