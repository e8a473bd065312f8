/*
 * Computes due-date factors and check digits over decimal text, and lays text into fixed-width
 * fields and edit masks. The check-digit routines read each character through digitoDe, and both
 * module 11 variants share somaModulo11, differing just in how they turn the rest into a digit.
 * FormatarTexto allocates and hands over to FormatarTextoEm, which copies plain digits directly
 * and sends other text through a table built on first use. The clock behind gbAgora is
 * process-wide state that gbDefinirRelogio replaces.
 */
#include "banking/engine/gbCobranca.h"

#include "core/EConvertError.h"

#include <stdexcept>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace korva {

namespace {

int digitoDe(QChar c)
{
    // Tests the ASCII range rather than QChar::isDigit, which also accepts digits of other
    // scripts, whose code minus '0' is not 0 to 9.
    if (c < u'0' || c > u'9')
        throw EConvertError::invalidInteger(QString(c));
    return c.unicode() - u'0';
}

// Weights climb from 2 to pesoMaximo going left, then restart at 2. "123" with 9 gives 3*2 + 2*3 +
// 1*4 = 16; empty text gives 0.
int somaModulo11(const QString& numero, int pesoMaximo)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = numero.size() - 1; i >= 0; --i) {
        soma += digitoDe(numero.at(i)) * peso;
        peso = peso >= pesoMaximo ? 2 : peso + 1;
    }
    return soma;
}

QChar maiuscula(QChar c)
{
    // One character for one: the field keeps its width.
    return c.toUpper();
}

// The 94 characters a field may hold; the accented capitals map to their letter.
QChar permitido(QChar c)
{
    const char16_t u = c.unicode();
    if (u == u' ' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
        return c;
    if (QStringView(u"`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>").contains(c))
        return c;
    if (QStringView(u"ÀÁÂÃÄ").contains(c))
        return u'A';
    if (c == u'Ç')
        return u'C';
    if (QStringView(u"ÈÉÊË").contains(c))
        return u'E';
    if (QStringView(u"ÌÍÎÏ").contains(c))
        return u'I';
    if (c == u'Ñ')
        return u'N';
    if (QStringView(u"ÒÓÔÕÖ").contains(c))
        return u'O';
    if (QStringView(u"ÙÚÛÜ").contains(c))
        return u'U';
    return u' ';
}

// One character of a field, as FormatarTexto writes it.
char16_t caractereDeCampo(QChar c)
{
    // Upper-casing comes first because permitido lists accented letters as capitals only: 'ã'
    // becomes 'Ã', then 'A'.
    return maiuscula(permitido(maiuscula(c))).unicode();
}

// The same for the first 256 characters, looked up: most fields are plain
// ASCII, and the accented letters of names are Latin-1.
struct TabelaLatin1 {
    char16_t c[256];
    TabelaLatin1()
    {
        for (int i = 0; i < 256; ++i)
            c[i] = caractereDeCampo(QChar(char16_t(i)));
    }
};

const TabelaLatin1& tabelaLatin1()
{
    // Built on the first call; the language runs this initialisation once even when threads arrive
    // together.
    static const TabelaLatin1 tabela;
    return tabela;
}

inline char16_t campo(const TabelaLatin1& tabela, char16_t u)
{
    return u < 256 ? tabela.c[u] : caractereDeCampo(QChar(u));
}

// A run of characters as campo writes them. Digits, capitals, blanks and small
// letters (which only go up) are most of a field: eight at a time with SSE2
// when a block holds nothing else.
void campos(const TabelaLatin1& tabela, const char16_t* de, qsizetype n, char16_t* para)
{
    qsizetype i = 0;
#ifdef __SSE2__
    // The comparisons are strict, so each bound is widened by one. They are also signed:
    // characters from 0x8000 up count as negative, fall in no range and send their block to the
    // lookup.
    const auto entre = [](__m128i c, short a, short b) {
        return _mm_and_si128(_mm_cmpgt_epi16(c, _mm_set1_epi16(short(a - 1))),
                             _mm_cmplt_epi16(c, _mm_set1_epi16(short(b + 1))));
    };
    for (; i + 8 <= n; i += 8) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(de + i));
        const __m128i pequena = entre(c, 'a', 'z');
        const __m128i igual = _mm_or_si128(_mm_or_si128(entre(c, '0', '9'), entre(c, 'A', 'Z')),
                                           _mm_cmpeq_epi16(c, _mm_set1_epi16(' ')));
        // Both bytes of each lane must be set, so a single 'ç' sends its whole block through the
        // table.
        if (_mm_movemask_epi8(_mm_or_si128(pequena, igual)) != 0xFFFF) {
            for (qsizetype k = i; k < i + 8; ++k)
                para[k] = campo(tabela, de[k]);
            continue;
        }
        // 0x20 separates 'a' from 'A'; the mask turns it into 0 for digits, capitals and blanks,
        // which pass unchanged.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(para + i),
                         _mm_sub_epi16(c, _mm_and_si128(pequena, _mm_set1_epi16(0x20))));
    }
#endif
    // Handles the last characters, fewer than eight, or the whole run without SSE2.
    for (; i < n; ++i)
        para[i] = campo(tabela, de[i]);
}

const QDate DataBaseFator(1997, 10, 7);

std::function<QDateTime()>& relogio()
{
    static std::function<QDateTime()> r;
    return r;
}

} // namespace

// The text is not padded: 07/10/1997 yields "0", not four digits.
QString CalcularFatorVencimento(const QDateTime& Data)
{
    return QString::number(FatorVencimento(Data));
}

int FatorVencimento(const QDateTime& Data)
{
    const QDate d = Data.date();
    if (!Data.isValid() || d < DataBaseFator)
        throw std::runtime_error(QStringLiteral("A data de vencimento %1 é anterior à data base do fator de "
                                                "vencimento (07/10/1997)")
                                     .arg(d.toString(u"dd/MM/yyyy"))
                                     .toStdString());
    const qint64 dias = DataBaseFator.daysTo(d);
    // Day 9999 is kept as it is; day 10000 gives 9000 % 9000 + 1000 = 1000, and day 19000 comes
    // back to 1000 again.
    return int(dias < 10000 ? dias : (dias - 1000) % 9000 + 1000);
}

QString CalcularModulo10(const QString& Numero)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = Numero.size() - 1; i >= 0; --i) {
        const int p = digitoDe(Numero.at(i)) * peso;
        // A product is at most 18, so tens plus units is its full digit sum. For "18": 8*2 = 16
        // adds 7, 1*1 adds 1, and the sum 8 gives the digit 2.
        soma += p / 10 + p % 10;
        peso = 3 - peso;
    }
    // A sum that is a multiple of 10 leaves 10 here, which is not one digit, hence the 0.
    const int r = 10 - soma % 10;
    return QString::number(r == 10 ? 0 : r);
}

QString CalcularModulo11Peso(const QString& Numero, int PesoMaximo, bool SomenteResto)
{
    const int resto = somaModulo11(Numero, PesoMaximo) % 11;
    // The bare rest can be 10, so this branch may return two characters; the other one returns a
    // single digit.
    if (SomenteResto)
        return QString::number(resto);
    // "123" with weights up to 9 sums to 16, rest 5, digit 6.
    return QString::number(resto <= 1 ? 0 : 11 - resto);
}

QString CalcularModulo11(const QString& Numero)
{
    return CalcularModulo11Peso(Numero, 9, false);
}

QString CalcularModulo11Resto(const QString& Numero, int PesoMaximo, bool SomenteResto)
{
    const int resto = somaModulo11(Numero, PesoMaximo) % 11;
    if (SomenteResto)
        return QString::number(resto);
    // Empty text has rest 0 and so gives "1" here, where CalcularModulo11Peso gives "0".
    return QString::number(resto == 0 ? 1 : resto == 1 ? 0 : 11 - resto);
}

QString CalcularModulo10Pesos(const QString& Numero)
{
    static const QStringView pesos = u"019731973197319731973";
    // Checked before the loop because pesos is indexed by the position in Numero.
    if (Numero.size() > pesos.size())
        throw std::out_of_range(
            QStringLiteral("CalcularModulo10Pesos: mais de 21 dígitos em \"%1\"").arg(Numero).toStdString());
    int soma = 0;
    for (qsizetype i = 0; i < Numero.size(); ++i)
        soma += digitoDe(Numero.at(i)) * (pesos.at(i).unicode() - u'0');
    // "123" gives 1*0 + 2*1 + 3*9 = 29 and returns 9; a caller wanting the complement to 10
    // subtracts it itself.
    return QString::number(soma % 10);
}

QString FormatarTexto(const QString& Texto, int Tamanho, bool AlinharEsquerda, QChar Preenchimento)
{
    if (Tamanho <= 0)
        return {};
    // Left uninitialised because FormatarTextoEm writes all Tamanho positions on each of its
    // paths.
    QString r(Tamanho, Qt::Uninitialized);
    FormatarTextoEm(Texto, Tamanho, AlinharEsquerda, Preenchimento, reinterpret_cast<char16_t*>(r.data()));
    return r;
}

void FormatarTextoEm(QStringView Texto, int Tamanho, bool AlinharEsquerda, QChar Preenchimento, char16_t* Destino)
{
    if (Tamanho <= 0)
        return;
    const char16_t p = Preenchimento.unicode();
    const bool preenchimentoValido = (p >= u'0' && p <= u'9') || (p >= u'A' && p <= u'Z') || (p >= u'a' && p <= u'z');
    // The valid fills are ASCII letters and digits: upper-cased by hand.
    const char16_t fill = !preenchimentoValido ? u' ' : p >= u'a' ? char16_t(p - (u'a' - u'A')) : p;
    const TabelaLatin1& tabela = tabelaLatin1();

    const char16_t* s = Texto.utf16();
    // Digits that fit, the usual field, are written as they are: nothing to
    // trim or look up. Anything else is written over whole below.
    if (const qsizetype k = Texto.size(); k > 0 && k <= Tamanho) {
        // Right alignment leaves the fill in front: "7" in a width of 3 is written at offset 2,
        // giving "007" with fill '0'.
        char16_t* texto = AlinharEsquerda ? Destino : Destino + (Tamanho - k);
        qsizetype i = 0;
        for (; i < k && char16_t(s[i] - u'0') <= 9; ++i)
            texto[i] = s[i];
        if (i == k) {
            char16_t* enchimento = AlinharEsquerda ? Destino + k : Destino;
            for (qsizetype j = 0; j < Tamanho - k; ++j)
                enchimento[j] = fill;
            return;
        }
    }
    qsizetype inicio = 0;
    qsizetype fim = Texto.size();
    // Control characters up to code 32 are trimmed along with blanks, at the ends only; inner ones
    // reach campos.
    while (inicio < fim && s[inicio] <= 32)
        ++inicio;
    while (fim > inicio && s[fim - 1] <= 32)
        --fim;
    const qsizetype n = Tamanho;
    if (fim - inicio >= n) {
        // Cut: the left-aligned keep their first characters, the others their last.
        campos(tabela, s + (AlinharEsquerda ? inicio : fim - n), n, Destino);
        return;
    }
    // Text that was all blanks has length 0 here, so the whole field becomes fill.
    const qsizetype tamanhoTexto = fim - inicio;
    char16_t* texto = AlinharEsquerda ? Destino : Destino + (n - tamanhoTexto);
    char16_t* enchimento = AlinharEsquerda ? Destino + tamanhoTexto : Destino;
    campos(tabela, s + inicio, tamanhoTexto, texto);
    for (qsizetype i = 0; i < n - tamanhoTexto; ++i)
        enchimento[i] = fill;
}

QString FormatarMascara(const QString& Mascara, const QString& Texto)
{
    // mask;save-literals;blank
    QString mascara = Mascara;
    QChar branco = u'_';
    const qsizetype ultimo = mascara.lastIndexOf(u';');
    // At 0 the search below would start from -1, which Qt takes as the last character, and would
    // find the same ';' again.
    if (ultimo > 0) {
        const qsizetype penultimo = mascara.lastIndexOf(u';', ultimo - 1);
        if (penultimo >= 0) {
            if (ultimo + 1 < mascara.size())
                branco = mascara.at(ultimo + 1);
            // The save-literals part is dropped unread. A mask with a single ';' is not split and
            // keeps it as a literal.
            mascara.truncate(penultimo);
        }
    }
    bool daDireita = false;
    if (mascara.startsWith(u'!')) {
        daDireita = true;
        mascara.remove(0, 1);
    }
    struct Elemento {
        bool posicao;
        QChar literal;
    };
    QList<Elemento> elementos;
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        const QChar c = mascara.at(i);
        // The escaped character is taken literally even if it is a position letter; a backslash
        // ending the mask stands for itself.
        if (c == u'\\' && i + 1 < mascara.size())
            elementos.append(Elemento{false, mascara.at(++i)});
        else if (QStringView(u"09#LlAaCc").contains(c))
            elementos.append(Elemento{true, QChar()});
        else
            elementos.append(Elemento{false, c});
    }
    qsizetype posicoes = 0;
    for (const auto& e : elementos)
        posicoes += e.posicao ? 1 : 0;
    // With "!" the text takes the last positions, leading ones stay blank.
    const QString texto = daDireita ? Texto.right(posicoes) : Texto.left(posicoes);
    // Negative when the text is short: 9 characters for 11 positions start at -2, so two blanks
    // come out before the first character. "345678901" in "!000\.000\.000\-00;0; " gives "
    // 3.456.789-01".
    qsizetype proximo = daDireita ? texto.size() - posicoes : 0;
    QString r;
    for (const auto& e : elementos) {
        if (!e.posicao) {
            r.append(e.literal);
            continue;
        }
        // A position accepts whatever character the text has there; its mask letter is not checked
        // against it.
        r.append(proximo >= 0 && proximo < texto.size() ? texto.at(proximo) : branco);
        ++proximo;
    }
    return r;
}

QString RemoverZerosEsquerda(const QString& Texto)
{
    // Everything before the match is dropped, not just zeros: "AB05" gives "5" and "00-12" gives
    // "-12".
    for (qsizetype i = 0; i < Texto.size(); ++i) {
        const QChar c = Texto.at(i);
        if (c == u'-' || (c >= u'1' && c <= u'9'))
            return Texto.mid(i);
    }
    return {};
}

void gbDefinirRelogio(std::function<QDateTime()> Relogio)
{
    relogio() = std::move(Relogio);
}

QDateTime gbAgora()
{
    // The emptiness test must come first, since calling an empty std::function throws
    // std::bad_function_call.
    return relogio() ? relogio()() : QDateTime::currentDateTime();
}

} // namespace korva
