#include "Comum.h"
#include "Titulos.h"

#include "banking/engine/TgbCobCodBar.h"
#include "banking/engine/gbBancos.h"
#include "banking/engine/gbCobranca.h"
#include "banking/engine/gbCodigoBarras.h"

#include <gtest/gtest.h>

#include <random>

using namespace korva;

namespace {

// The code and line as the bank rules of gbBancos and the check-digit routines
// give them, text by text: the oracle of the core that writes them in place.
QString codigoPelasRegras(const TgbTitulo& t)
{
    const QString banco = FormatarTexto(t.Cedente.ContaBancaria.Banco.Codigo(), 3, false, u'0');
    const QString fator = FormatarTexto(CalcularFatorVencimento(t.DataVencimento), 4, false, u'0');
    const qint64 resto = t.ValorDocumento % 100;
    const qint64 valor = t.ValorDocumento / 100 + (resto >= 50 ? 1 : 0);
    const QString semDigito = banco + u'9' + fator + QString::number(valor).rightJustified(10, u'0')
                              + ResolverCampoLivre(t);
    QString digito = CalcularModulo11Peso(semDigito, 9, false);
    if (digito == u"0")
        digito = u"1"_qs;
    return semDigito.left(4) + digito + semDigito.mid(4);
}

QString linhaPelasRegras(const QString& c)
{
    const QString g1 = c.mid(0, 4) + c.mid(19, 5), g2 = c.mid(24, 10), g3 = c.mid(34, 10);
    const QString c1 = g1 + CalcularModulo10(g1), c2 = g2 + CalcularModulo10(g2), c3 = g3 + CalcularModulo10(g3);
    return c1.left(5) + u'.' + c1.mid(5) + u' ' + c2.left(5) + u'.' + c2.mid(5) + u' ' + c3.left(5) + u'.'
           + c3.mid(5) + u' ' + c.mid(4, 1) + u' ' + c.mid(5, 14);
}

// What a computation answers: its text, or the words it raised with.
template <typename F>
QString resultadoDe(F f)
{
    try {
        return f();
    } catch (const std::exception& e) {
        return u"raises: "_qs + QString::fromUtf8(e.what());
    }
}

// Field values of every kind the rules meet: digits of many widths, blanks
// around them, lower-case letters and accents (which the general path
// refuses or maps), and the branches' own values.
class Sorteio {
public:
    explicit Sorteio(unsigned semente) : m_g(semente) {}
    int ate(int n) { return int(m_g() % unsigned(n)); }
    QString digitos(int n)
    {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(u'0' + ate(10));
        return s;
    }
    QString campo(int maximo)
    {
        QString s = digitos(ate(maximo + 1));
        switch (ate(24)) {
        case 0: return u" "_qs + s + u"  "_qs;
        case 1: return s + u"a"_qs;
        case 2: return u"É"_qs + s;
        case 3: return s.isEmpty() ? s : s.left(1) + u' ' + s.mid(1);
        case 4: return u"\t"_qs + s;
        case 5: return u"00"_qs + s;
        default: return s;
        }
    }
    template <std::size_t K>
    QString umDe(const char16_t* const (&opcoes)[K])
    {
        return QString::fromUtf16(opcoes[ate(int(K))]);
    }

private:
    std::mt19937 m_g;
};

void sorteiaTitulo(Sorteio& s, TgbTitulo& t, const QString& banco)
{
    static const char16_t* const correspondentes[] = {u"", u"", u"", u"229", u"707", u"422", u"320", u"637"};
    auto& c = t.Cedente.ContaBancaria;
    c.Banco.SetCodigo(banco);
    c.CodigoAgencia = s.campo(6);
    c.DigitoAgencia = s.campo(2);
    c.PostoAgencia = s.campo(3);
    c.NumeroConta = s.campo(13);
    c.DigitoConta = s.ate(8) == 0 ? s.digitos(2) : s.campo(1);
    c.BancoCorrespondente = s.umDe(correspondentes);
    c.CodigoAgenciaCorrespondente = s.campo(3);
    c.TipoContrato = s.campo(3);
    c.NumeroContrato = s.campo(8);
    c.DigitoContrato = s.campo(1);
    t.Cedente.CodigoCedente = s.ate(10) == 0 ? u"00000"_qs : s.campo(10);
    t.Cedente.DigitoCodigoCedente = s.campo(1);
    t.Cedente.CodigoConvenio = s.ate(2) == 0 ? s.digitos(7) : s.campo(10);
    t.Cedente.CodigoEmpresaBanco = s.campo(9);
    t.Cedente.Cedente7posicoes = s.ate(2) == 0;
    t.NossoNumero = s.campo(19);
    t.Carteira = s.campo(4);
    t.Parcela = s.campo(4);
    t.DataJuliana = s.campo(5);
    t.CobrancaRegistrada = s.ate(3);
    t.DataVencimento = QDateTime(QDate(1997, 10, 7).addDays(s.ate(12000)), QTime(0, 0));
    t.ValorDocumento = qint64(s.ate(1'000'000)) * 997 + s.ate(100);
}

struct BancoSorteado {
    const char* ramo;
    int ano; // the engine's clock (the year in bank 237's correspondent 422)
    unsigned semente;
};

} // namespace

// For every bank, many titles: the code written in place, the QString API and
// the buffer variant give what the rules give, or raise with the same words.
TEST(CodigoELinha, OCodigoEmBufferEhODasRegras)
{
    const BancoSorteado casos[] = {
        {"clock in 2024", 2024, 54},
        {"clock in 2009", 2009, 7},
    };
    for (const auto& caso : casos) {
        test::RelogioFixo relogio(QDate(caso.ano, 6, 1));
        Sorteio s(caso.semente);
        for (const QString& banco : CodigosBancos()) {
            int noNucleo = 0;
            constexpr int titulos = 400;
            for (int i = 0; i < titulos; ++i) {
                TgbTitulo t;
                sorteiaTitulo(s, t, banco);
                SCOPED_TRACE(QStringLiteral("%1, bank %2, title %3: ag '%4' cc '%5'-'%6' ced '%7'-'%8' conv '%9' nn "
                                            "'%10' cart '%11' corr '%12' reg %13")
                                 .arg(QString::fromLatin1(caso.ramo), banco)
                                 .arg(i)
                                 .arg(t.Cedente.ContaBancaria.CodigoAgencia, t.Cedente.ContaBancaria.NumeroConta,
                                      t.Cedente.ContaBancaria.DigitoConta, t.Cedente.CodigoCedente,
                                      t.Cedente.DigitoCodigoCedente, t.Cedente.CodigoConvenio, t.NossoNumero,
                                      t.Carteira, t.Cedente.ContaBancaria.BancoCorrespondente)
                                 .arg(t.CobrancaRegistrada)
                                 .toStdString());
                char16_t livre[TamanhoCampoLivre];
                if (CampoLivreEm(t, livre)) {
                    ++noNucleo;
                    EXPECT_EQ(QStringView(livre, TamanhoCampoLivre).toString(), ResolverCampoLivre(t));
                }
                const QString esperado = resultadoDe([&] { return codigoPelasRegras(t); });
                const QString codigo = resultadoDe([&] { return t.CodigoBarra()->Codigo; });
                EXPECT_EQ(codigo, esperado);
                if (codigo != esperado)
                    continue;
                EXPECT_EQ(t.ChaveASBACE, banco == u"021" && !codigo.startsWith(u"raises") ? codigo.mid(19) : QString());
                TgbCodigoELinha buffer;
                const QString doBuffer = resultadoDe([&] {
                    return t.CodigoELinha(buffer) ? buffer.CodigoTexto().toString() : u"(not 44 digits)"_qs;
                });
                if (codigo.startsWith(u"raises")) {
                    EXPECT_EQ(doBuffer, codigo);
                    continue;
                }
                const QString linha = resultadoDe([&] { return linhaPelasRegras(codigo); });
                EXPECT_EQ(TgbCobCodBar{codigo}.LinhaDigitavel(), linha);
                if (codigo.size() == TamanhoCodigoBarras) {
                    EXPECT_EQ(doBuffer, codigo);
                    EXPECT_EQ(buffer.LinhaTexto().toString(), linha);
                } else {
                    EXPECT_EQ(doBuffer, u"(not 44 digits)"_qs);
                }
            }
            // The draws reach the core for most titles, not only the general path.
            EXPECT_GT(noNucleo, titulos / 4) << banco.toStdString();
        }
    }
}

// A code handed in from outside (a read bar code, a typed one) takes the
// line's fixed positions even when it is not 44 digits, as it always did.
TEST(CodigoELinha, LinhaDeCodigosQueNaoSaoDe44Digitos)
{
    struct Caso {
        const char* descricao;
        QString codigo;
    };
    // A bank 341 code whose check digit holds; the others are cut from it.
    const QString valido = u"34196964300000150001091234567800057123457000"_qs;
    const Caso casos[] = {
        {"44 digits", valido},
        {"43 digits", valido.left(43)},
        {"45 digits", valido + u'1'},
        {"a letter among the digits", valido.left(43) + u'A'},
        {"empty", QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        EXPECT_EQ(resultadoDe([&] { return TgbCobCodBar{c.codigo}.LinhaDigitavel(); }),
                  resultadoDe([&] { return linhaPelasRegras(c.codigo); }));
    }
}
