#include "core/U_KORVA_Texto.h"

#include "core/EConvertError.h"
#include "core/Utilitarios.h"

#include <cmath>
#include <stdexcept>

namespace korva {

namespace {

// Delphi's Trim: blanks and control characters at both ends.
QString aparado(const QString& texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio).unicode() <= 32)
        ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= 32)
        --fim;
    return texto.mid(inicio, fim - inicio);
}

// The lines of a text as a string list reads them: CR, LF or CR LF end a line,
// and a final line break opens no empty line.
QStringList linhas(const QString& texto)
{
    QStringList r;
    qsizetype i = 0;
    while (i < texto.size()) {
        const qsizetype inicio = i;
        while (i < texto.size() && texto.at(i) != u'\r' && texto.at(i) != u'\n')
            ++i;
        r.append(texto.mid(inicio, i - inicio));
        if (i < texto.size() && texto.at(i) == u'\r')
            ++i;
        if (i < texto.size() && texto.at(i) == u'\n')
            ++i;
    }
    return r;
}

// The digits of a text as a whole number of at least `largura` digits.
QString numeroComZeros(const QString& texto, int largura)
{
    QString digitos = SomenteNumeros(texto);
    if (digitos.isEmpty())
        throw EConvertError::invalidInteger(QString());
    qsizetype zeros = 0;
    while (zeros < digitos.size() - 1 && digitos.at(zeros) == u'0')
        ++zeros;
    digitos.remove(0, zeros);
    return digitos.rightJustified(largura, u'0');
}

} // namespace

QString SubstituiTexto(const QString& Texto, const QString& Antigo, const QString& Novo)
{
    if (Antigo.isEmpty())
        return Texto;
    QString r = Texto;
    r.replace(Antigo, Novo, Qt::CaseSensitive);
    return r;
}

QString UmaLinha(const QString& Texto)
{
    QStringList partes;
    for (const QString& l : linhas(Texto))
        partes.append(aparado(l));
    return aparado(partes.join(u' '));
}

QStringList SeparaTexto(const QString& Texto, const QString& Separador)
{
    QString t = Texto;
    t.remove(u'\r');
    t.remove(u'\n');
    QStringList r;
    if (t.isEmpty())
        return r;
    QString peca;
    for (QChar c : t) {
        if (Separador.contains(c)) {
            r.append(peca);
            peca.clear();
        } else {
            peca.append(c);
        }
    }
    r.append(peca);
    return r;
}

QString LimpaLeituraCheque(const QString& Texto)
{
    QString r;
    for (QChar c : Texto)
        if (!QStringView(u"!:<>?Çç").contains(c))
            r.append(c);
    return r;
}

QString NomeArquivoValido(const QString& Texto)
{
    QString r = Texto;
    for (QChar& c : r)
        if (QStringView(u"\"*/:<>?\\|").contains(c))
            c = u'-';
    return r;
}

QString FormataCNPJ(QString& CNPJ)
{
    const QString n = numeroComZeros(CNPJ, 14);
    const qsizetype a = n.size() - 12; // extra leading digits stay in the first group
    CNPJ = n.left(a) + u'.' + n.mid(a, 3) + u'.' + n.mid(a + 3, 3) + u'/' + n.mid(a + 6, 4) + u'-'
           + n.mid(a + 10, 2);
    return CNPJ;
}

QString FormataCPF(QString& CPF)
{
    const QString n = numeroComZeros(CPF, 11);
    const qsizetype a = n.size() - 8;
    CPF = n.left(a) + u'.' + n.mid(a, 3) + u'.' + n.mid(a + 3, 3) + u'-' + n.mid(a + 6, 2);
    return CPF;
}

qint64 ArredondaInteiro(double Valor)
{
    // The argument is a currency: ten-thousandths, as the original's type held it.
    const qint64 fixo = qint64(std::nearbyint(Valor * 10000.0));
    const qint64 inteiro = fixo / 10000;
    if (fixo < 0)
        return inteiro;
    return fixo % 10000 >= 5000 ? inteiro + 1 : inteiro;
}

QString NomeMes(int Mes)
{
    static const char16_t* const meses[12] = {u"Janeiro", u"Fevereiro", u"Março",    u"Abril",
                                              u"Maio",    u"Junho",     u"Julho",    u"Agosto",
                                              u"Setembro", u"Outubro",  u"Novembro", u"Dezembro"};
    return Mes >= 1 && Mes <= 12 ? QString::fromUtf16(meses[Mes - 1]) : QString();
}

QVariant IIf(const QVariant& Condicao, const QVariant& SeVerdadeiro, const QVariant& SeFalso)
{
    bool verdade = false;
    switch (Condicao.typeId()) {
    case QMetaType::Bool:
        verdade = Condicao.toBool();
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
        verdade = Condicao.toDouble() != 0.0;
        break;
    case QMetaType::QString: {
        const QString t = Condicao.toString().trimmed();
        if (t.compare(u"true", Qt::CaseInsensitive) == 0) {
            verdade = true;
        } else if (t.compare(u"false", Qt::CaseInsensitive) == 0) {
            verdade = false;
        } else {
            // A number in the module's settings ("," decimals, no thousands).
            const double v = t.contains(u'.') ? std::nan("") : TextoParaValor(t, std::nan(""));
            if (std::isnan(v))
                throw std::runtime_error(
                    QStringLiteral("Could not convert variant of type (String) into type (Boolean)").toStdString());
            verdade = v != 0.0;
        }
        break;
    }
    default:
        throw std::runtime_error(QStringLiteral("Could not convert variant of type (%1) into type (Boolean)")
                                     .arg(QString::fromLatin1(Condicao.isNull() ? "Null" : Condicao.typeName()))
                                     .toStdString());
    }
    return verdade ? SeVerdadeiro : SeFalso;
}

} // namespace korva
