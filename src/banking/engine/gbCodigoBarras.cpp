#include "banking/engine/gbCodigoBarras.h"

#include "banking/engine/TgbTitulo.h"
#include "banking/engine/gbCobranca.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace korva {

namespace {

using T = TgbTitulo;

int valorDigito(char16_t c) { return c >= u'0' && c <= u'9' ? c - u'0' : -1; }

// Whether the four characters of a word are all digits; zero when they are.
// A character is a digit when it is below 0x80, adding 0x46 leaves its bit 7
// clear (not above '9') and adding 0x50 sets it (not below '0'). A carry out
// of a character at 0x80 or above only adds to what is already found.
std::uint64_t foraDosDigitos(std::uint64_t w)
{
    return (w & 0xFF80FF80FF80FF80u) | ((w + 0x0046004600460046u) & 0x0080008000800080u)
           | (~(w + 0x0050005000500050u) & 0x0080008000800080u);
}

bool somenteDigitos(QStringView s)
{
    // Four characters a word: the compiler does not group this loop by itself.
    const char16_t* c = s.utf16();
    const qsizetype n = s.size();
    qsizetype i = 0;
    std::uint64_t fora = 0;
    for (; i + 4 <= n; i += 4) {
        std::uint64_t w;
        std::memcpy(&w, c + i, sizeof w);
        fora |= foraDosDigitos(w);
    }
    bool todos = fora == 0;
    for (; i < n; ++i)
        todos &= char16_t(c[i] - u'0') <= 9;
    return todos;
}

// A number built in place, at most N characters. A field that does not fit
// or a check digit over anything but digits marks it failed: the title then
// goes to the general path, which answers or raises as the rules always did.
template <int N>
class Numero {
public:
    Numero& X(QStringView s, int n) { return campo(s, n, false); }
    Numero& L0(QStringView s, int n) { return campo(s, n, true); }
    // Characters taken as they are (the rules' raw concatenations).
    Numero& cru(QStringView s)
    {
        if (m_n + s.size() > N)
            return falhou();
        bool digitos = true;
        for (const QChar c : s) {
            digitos &= char16_t(c.unicode() - u'0') <= 9;
            m_b[m_n++] = c.unicode();
        }
        m_digitos = m_digitos && digitos;
        return *this;
    }
    Numero& cru(const Numero<N>& o, int de, int quantos) { return copia(o, o.texto().mid(de, quantos)); }
    template <int M>
    Numero& cru(const Numero<M>& o)
    {
        return copia(o, o.texto());
    }
    // A check digit; negative when its number held something else.
    Numero& digito(int d)
    {
        if (d < 0 || m_n >= N)
            return falhou();
        if (d > 9) // no digit of the rules' table: nothing written, as before
            return *this;
        m_b[m_n++] = char16_t(u'0' + d);
        return *this;
    }
    // A place for a check digit computed once the digits after it are written.
    Numero& lugar() { return digito(0); }
    Numero& digitoEm(int i, int d)
    {
        if (d < 0)
            return falhou();
        m_b[i] = char16_t(u'0' + d);
        return *this;
    }
    const char16_t* digitos() const { return m_b; }

    QStringView texto() const { return QStringView(m_b, m_n); }
    bool ok() const { return m_ok; }
    // Whether everything written is a digit: the check sums then look at
    // nothing again.
    bool soDigitos() const { return m_digitos; }

private:
    template <int M>
    Numero& copia(const Numero<M>& o, QStringView parte)
    {
        m_ok = m_ok && o.ok();
        if (!o.soDigitos())
            return cru(parte);
        if (m_n + parte.size() > N)
            return falhou();
        // A loop, not a call: a part is a few characters.
        for (const QChar c : parte)
            m_b[m_n++] = c.unicode();
        return *this;
    }
    Numero& campo(QStringView s, int n, bool esquerda)
    {
        if (m_n + n > N)
            return falhou();
        char16_t* d = m_b + m_n;
        m_n += n;
        // Digits that fit, the usual field, are what FormatarTextoEm writes of
        // them: nothing to trim or look up. Checked and copied in one pass; a
        // text that is not all digits is written over whole.
        const qsizetype k = s.size();
        if (k > n) {
            // Digits longer than the field are cut as FormatarTextoEm cuts
            // them: the left-aligned keep their first, the others their last.
            const char16_t* c = s.utf16();
            bool digitos = true;
            for (qsizetype i = 0; i < k; ++i)
                digitos &= char16_t(c[i] - u'0') <= 9;
            if (digitos) {
                for (qsizetype i = 0, de = esquerda ? 0 : k - n; i < n; ++i)
                    d[i] = c[de + i];
                return *this;
            }
        } else if (k > 0) {
            char16_t* texto = esquerda ? d : d + (n - k);
            const char16_t* c = s.utf16();
            qsizetype i = 0;
            // Four characters a word while they are digits, then one by one.
            for (; i + 4 <= k; i += 4) {
                std::uint64_t w;
                std::memcpy(&w, c + i, sizeof w);
                if (foraDosDigitos(w))
                    break;
                std::memcpy(texto + i, &w, sizeof w);
            }
            for (; i < k && char16_t(c[i] - u'0') <= 9; ++i)
                texto[i] = c[i];
            if (i == k) {
                for (char16_t* z = esquerda ? d + k : d; z < (esquerda ? d + n : d + (n - k)); ++z)
                    *z = u'0';
                return *this;
            }
        }
        FormatarTextoEm(s, n, esquerda, u'0', d);
        for (int i = 0; i < n; ++i)
            m_digitos = m_digitos && char16_t(d[i] - u'0') <= 9;
        return *this;
    }
    Numero& falhou()
    {
        m_ok = false;
        return *this;
    }

    char16_t m_b[N];
    int m_n = 0;
    bool m_ok = true;
    bool m_digitos = true;
};

using Livre = Numero<TamanhoCampoLivre>;
using Conta = Numero<32>;


// The check digits of gbCobranca over a number; -1 for anything but digits.
// Module 11 goes a word at a time over numbers of up to this many digits.
constexpr int MaiorPonderado = 64;

// Module 10's sum over n digits, the last one doubled or not: from the right
// a pair at a time, the doubled digit's two digits summed, looked up (no
// vector form: it would cost more to set up than a few dozen digits take).
constexpr int dobroM10[10] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
int somaM10Digitos(const char16_t* c, int n, bool dobraUltimo)
{
    int soma = 0;
    int i = n - 1;
    if (!dobraUltimo && i >= 0)
        soma += c[i--] - u'0';
    for (; i >= 1; i -= 2)
        soma += dobroM10[c[i] - u'0'] + (c[i - 1] - u'0');
    if (i == 0)
        soma += dobroM10[c[0] - u'0'];
    return soma;
}

// Module 10's sum over n characters, the last one doubled or not; -1 for
// anything but digits.
int somaM10(const char16_t* c, int n, bool dobraUltimo, bool digitos = false)
{
    return digitos || somenteDigitos(QStringView(c, n)) ? somaM10Digitos(c, n, dobraUltimo) : -1;
}
int digitoM10(int soma)
{
    const int r = 10 - soma % 10;
    return r == 10 ? 0 : r;
}
// Module 11: weights 2 up to the greatest from the right, over and over.
// Four digits a word: one multiplication by the word of their weights, its
// lanes in reverse order, leaves the sum of the four products in the top lane
// (a product is at most 81, so no lane carries into the next).
struct Pesos11 {
    // palavra[k]: the weights of the four places whose last stands k places
    // from the right of the number.
    std::uint64_t palavra[MaiorPonderado] = {};
    constexpr explicit Pesos11(int maximo)
    {
        for (int k = 0; k < MaiorPonderado; ++k)
            for (int m = 0; m < 4; ++m)
                palavra[k] |= std::uint64_t(2 + (k + m) % (maximo - 1)) << (16 * m);
    }
};

int soma11(QStringView s, int pesoMaximo, bool digitos = false)
{
    static constexpr Pesos11 pesos9(9), pesos7(7);
    const int n = int(s.size());
    if (n >= 4 && n <= MaiorPonderado && (pesoMaximo == 9 || pesoMaximo == 7)) {
        if (!digitos && !somenteDigitos(s))
            return -1;
        const Pesos11& p = pesoMaximo == 9 ? pesos9 : pesos7;
        const char16_t* c = s.utf16();
        int soma = 0;
        const auto palavra = [&](int i, std::uint64_t mascara) {
            std::uint64_t w;
            std::memcpy(&w, c + i, sizeof w);
            soma += int((((w - 0x0030003000300030u) & mascara) * p.palavra[n - 4 - i]) >> 48);
        };
        int i = 0;
        for (; i + 4 <= n; i += 4)
            palavra(i, ~std::uint64_t(0));
        if (i < n) // the last word ends at n, its places already summed left out
            palavra(n - 4, ~std::uint64_t(0) << (16 * (i - (n - 4))));
        return soma;
    }
    int soma = 0;
    int peso = 2;
    for (qsizetype i = s.size() - 1; i >= 0; --i) {
        const int d = valorDigito(s.at(i).unicode());
        if (d < 0)
            return -1;
        soma += d * peso;
        peso = peso >= pesoMaximo ? 2 : peso + 1;
    }
    return soma;
}
int m11(QStringView s, int pesoMaximo = 9, bool digitos = false)
{
    const int soma = soma11(s, pesoMaximo, digitos);
    if (soma < 0)
        return -1;
    const int r = soma % 11;
    return r <= 1 ? 0 : 11 - r;
}
int m11Resto(QStringView s, bool digitos = false)
{
    const int soma = soma11(s, 9, digitos);
    if (soma < 0)
        return -1;
    const int r = soma % 11;
    return r == 0 ? 1 : r == 1 ? 0 : 11 - r;
}
int m10Pesos(QStringView s)
{
    static constexpr char16_t pesos[] = u"019731973197319731973";
    if (s.size() > 21)
        return -1;
    int soma = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const int d = valorDigito(s.at(i).unicode());
        if (d < 0)
            return -1;
        soma += d * (pesos[i] - u'0');
    }
    return soma % 10;
}
int m10(QStringView s, bool digitos = false)
{
    const int soma = somaM10(s.utf16(), int(s.size()), true, digitos);
    return soma < 0 ? -1 : digitoM10(soma);
}
template <int N>
int m10(const Numero<N>& n) { return n.ok() ? m10(n.texto(), n.soDigitos()) : -1; }
template <int N>
int m11(const Numero<N>& n, int pesoMaximo = 9) { return n.ok() ? m11(n.texto(), pesoMaximo, n.soDigitos()) : -1; }
template <int N>
int m11Resto(const Numero<N>& n) { return n.ok() ? m11Resto(n.texto(), n.soDigitos()) : -1; }

// The fields of the rules, named as in gbBancos.
const TgbContaBancaria& conta(const T& t) { return t.Cedente.ContaBancaria; }
QStringView Ag(const T& t) { return conta(t).CodigoAgencia; }
QStringView DigAg(const T& t) { return conta(t).DigitoAgencia; }
QStringView Posto(const T& t) { return conta(t).PostoAgencia; }
QStringView Cc(const T& t) { return conta(t).NumeroConta; }
QStringView DigConta(const T& t) { return conta(t).DigitoConta; }
QStringView Corr(const T& t) { return conta(t).BancoCorrespondente; }
QStringView CodCed(const T& t) { return t.Cedente.CodigoCedente; }
QStringView DigCed(const T& t) { return t.Cedente.DigitoCodigoCedente; }
QStringView Conv(const T& t) { return t.Cedente.CodigoConvenio; }
QStringView NN(const T& t) { return t.NossoNumero; }
QStringView Cart(const T& t) { return t.Carteira; }
QStringView inicio(QStringView s, qsizetype n) { return n > 0 ? s.left(n) : QStringView(); }

// Two digits of a number from 0 to 99.
void doisDigitos(char16_t* d, int v)
{
    d[0] = char16_t(u'0' + v / 10);
    d[1] = char16_t(u'0' + v % 10);
}
bool anoYY(char16_t (&yy)[2])
{
    const int ano = gbAgora().date().year();
    if (ano < 0)
        return false;
    doisDigitos(yy, ano % 100);
    return true;
}

// ---- the free fields, bank by bank, as the rules of gbBancos write them
// Module 10 over two runs of a number as if one followed the other: the
// second's last digit doubled, the first's when the second is of even size.
template <int N>
int m10DeDuas(const Numero<N>& l, int de1, int n1, int de2, int n2)
{
    if (!l.ok())
        return -1;
    const char16_t* d = l.digitos();
    const int a = somaM10(d + de1, n1, n2 % 2 == 0, l.soDigitos()), b = somaM10(d + de2, n2, true, l.soDigitos());
    return a < 0 || b < 0 ? -1 : digitoM10(a + b);
}

// The digit over agency, carteira and nosso número, the fields already written.
void agCartConvNN10(const T& t, Livre& l)
{
    l.X(Ag(t), 4).X(Cart(t), 3).X(Conv(t), 7).X(NN(t), 10);
    l.digito(m10DeDuas(l, 0, 7, 14, 10));
}
void agCart2NN11Conta7(const T& t, Livre& l) { l.X(Ag(t), 4).X(Cart(t), 2).X(NN(t), 11).X(Cc(t), 7).cru(u"0"); }

void l001(const T& t, Livre& l)
{
    if (Conv(t).size() == 7)
        l.cru(u"000000").X(NN(t), 17).X(Cart(t), 2);
    else
        l.X(NN(t), 11).X(Ag(t), 4).X(CodCed(t), 8).X(Cart(t), 2);
}
void l004(const T& t, Livre& l)
{
    Conta nn;
    nn.X(NN(t), 7);
    l.X(Ag(t), 4).X(Cc(t), 7).X(DigConta(t), 1).cru(nn).digito(m11(nn)).X(Cart(t), 2).cru(u"000");
}
void l021(const T& t, Livre& l)
{
    Conta contaDigito;
    contaDigito.cru(inicio(Cc(t), 11)).cru(DigConta(t));
    Conta chave;
    chave.X(NN(t), 8).X(contaDigito.texto(), 11).cru(u"4021");
    if (!contaDigito.ok() || !chave.ok())
        return void(l.digito(-1));
    int d1 = m10(chave);
    if (d1 < 0)
        return void(l.digito(-1));
    // Each raise adds 2 to the sum, so the rest 1 comes back at most once.
    int d2 = 0;
    for (;;) {
        Conta comD1;
        comD1.cru(chave).digito(d1);
        const int r = soma11(comD1.texto(), 7, comD1.soDigitos()) % 11;
        if (r == 1) {
            d1 = (d1 + 1) % 10;
            continue;
        }
        d2 = r == 0 ? 0 : 11 - r;
        break;
    }
    l.cru(chave).digito(d1).digito(d2);
}
void l033(const T& t, Livre& l)
{
    const bool longo = NN(t).size() > 7;
    Conta nn;
    nn.X(NN(t), longo ? 12 : 7);
    l.cru(u"9").X(CodCed(t), 7);
    if (!longo)
        l.cru(u"00000");
    l.cru(nn).digito(m11(nn)).cru(u"0").X(Cart(t), 3);
}
void l104(const T& t, Livre& l)
{
    Conta s;
    if (t.Cedente.Cedente7posicoes)
        s.X(CodCed(t), 7);
    else
        s.X(CodCed(t), 6).X(DigCed(t), 1);
    Conta n;
    n.X(NN(t), 17);
    s.cru(n, 2, 3).cru(n, 0, 1).cru(n, 5, 3).cru(n, 1, 1).cru(n, 8, 9);
    l.cru(s).digito(m11(s));
}
void l237(const T& t, Livre& l)
{
    if (Corr(t) == u"229" || Corr(t) == u"707")
        return void(l.X(Ag(t), 4).X(Cart(t), 2).X(NN(t), 11).X(CodCed(t), 7).cru(u"0"));
    if (Corr(t) == u"422") {
        char16_t yy[2];
        if (!anoYY(yy))
            return void(l.digito(-1));
        Conta nn;
        nn.X(NN(t), 8);
        const int r = m11Resto(nn);
        return void(l.X(Ag(t), 4).X(Cart(t), 2).cru(QStringView(yy, 2)).cru(nn).digito(r).X(Cc(t), 7).cru(u"0"));
    }
    agCart2NN11Conta7(t, l);
}
void l275(const T& t, Livre& l) { l.X(Ag(t), 4).X(Cc(t), 7).X(DigConta(t), 1).X(NN(t), 13); }
void l341(const T& t, Livre& l)
{
    // Each field formatted once, in its place: carteira and nosso número, the
    // digit of agency, account, carteira and nosso número, agency and
    // account, their own digit. Module 10 of the four is the sum over the
    // carteira's part (its last digit doubled) and the account's part (its
    // last digit not, eleven digits stand after it).
    l.X(Cart(t), 3).X(NN(t), 8).lugar().X(Ag(t), 4).X(Cc(t), 5).lugar().cru(u"000");
    if (!l.ok())
        return;
    const char16_t* d = l.digitos();
    const bool digitos = l.soDigitos();
    const int carteira = somaM10(d, 11, true, digitos), conta = somaM10(d + 12, 9, false, digitos),
              so = somaM10(d + 12, 9, true, digitos);
    l.digitoEm(11, carteira < 0 || conta < 0 ? -1 : digitoM10(carteira + conta)).digitoEm(21, so < 0 ? -1 : digitoM10(so));
}
// The digit over nosso número, agency and the account or code, the fields
// already written around its place.
void agContaDacNN13(QStringView contaOuCodigo, const T& t, Livre& l)
{
    l.X(Ag(t), 4).X(contaOuCodigo, 7).lugar().X(NN(t), 13);
    const int dac = m10DeDuas(l, 12, 13, 0, 11);
    if (dac >= 0)
        l.digitoEm(11, dac);
    else
        l.digito(-1);
}
void l347(const T& t, Livre& l) { agContaDacNN13(CodCed(t), t, l); }
void l356(const T& t, Livre& l) { agContaDacNN13(Cc(t), t, l); }
void l399(const T& t, Livre& l)
{
    if (t.CobrancaRegistrada == 0)
        return void(l.X(CodCed(t), 7).X(inicio(NN(t), NN(t).size() - 3), 13).X(t.DataJuliana, 4).cru(u"2"));
    Conta nn;
    nn.X(NN(t), 10);
    l.cru(nn).digito(m11(nn, 7)).X(Ag(t), 4);
    if (Corr(t) != u"637")
        l.X(Cc(t), 5).X(DigConta(t), 2);
    else if (DigConta(t).size() == 1)
        l.X(Cc(t), 6).cru(DigConta(t));
    else
        l.X(Cc(t), 5).cru(DigConta(t));
    l.cru(u"001");
}
void l409(const T& t, Livre& l)
{
    // The date's parts worked out once, not once a part.
    int ano = 0, mes = 0, dia = 0;
    t.DataVencimento.date().getDate(&ano, &mes, &dia);
    char16_t data[6];
    doisDigitos(data, ano % 100);
    doisDigitos(data + 2, mes);
    doisDigitos(data + 4, dia);
    Conta nn;
    nn.X(NN(t), 10);
    const int dv = m11(nn);
    Conta final;
    final.cru(u"1").cru(nn).digito(dv);
    l.cru(u"04").cru(QStringView(data, 6)).X(Ag(t), 4).X(DigAg(t), 1).cru(nn).digito(dv).digito(m11(final));
}
void l422(const T& t, Livre& l)
{
    Conta nn;
    nn.X(NN(t), 8);
    const int dv = m11Resto(nn);
    l.cru(u"7").X(Ag(t), 5).X(Cc(t), 8).X(DigCed(t), 1).cru(nn).digito(dv).cru(u"2");
}
void l453(const T& t, Livre& l)
{
    const auto& c = conta(t);
    Conta contrato;
    contrato.X(c.TipoContrato, 2).X(c.NumeroContrato, 7).X(c.DigitoContrato, 1);
    Conta s;
    s.X(Ag(t), 4).cru(contrato).X(NN(t), 7);
    const int r = s.ok() ? m10Pesos(s.texto()) : -1;
    l.cru(u"0").X(Ag(t), 3).cru(contrato).X(NN(t), 7).digito(r < 0 ? -1 : r == 0 ? 0 : 10 - r).cru(u"000");
}
void l479(const T& t, Livre& l)
{
    Conta nn;
    nn.X(NN(t), 8);
    l.X(CodCed(t), 9).X(NN(t), 14).digito(m11(nn)).cru(u"8");
}
void l653(const T& t, Livre& l) { l.cru(u"30000").X(NN(t), 8).X(t.Cedente.CodigoEmpresaBanco, 8).cru(u"0000"); }
void l745(const T& t, Livre& l)
{
    Conta nn;
    nn.X(NN(t), 11);
    l.cru(u"3").X(Cart(t), 3).X(Conv(t).trimmed(), 9).cru(nn).digito(m11(nn));
}
void l748(const T& t, Livre& l)
{
    Conta k;
    k.X(CodCed(t), 5);
    if (k.texto() == u"00000") {
        k = Conta();
        k.X(Cc(t), 5);
    }
    Conta dv;
    dv.X(Ag(t), 4).X(Posto(t), 2).cru(k).X(NN(t), 8);
    Numero<64> nnDigito;
    nnDigito.cru(NN(t)).digito(m11(dv));
    // Written in the free field itself, its digit over what is there.
    l.cru(t.CobrancaRegistrada == 1 ? u"1" : u"3").X(Cart(t), 1);
    if (!nnDigito.ok())
        l.digito(-1);
    l.X(nnDigito.texto(), 9).X(Ag(t), 4).X(Posto(t), 2).cru(k).cru(u"10");
    l.digito(m11(l));
}
void l756(const T& t, Livre& l)
{
    // RemoverZerosEsquerda: from the first "-" or digit 1-9 on.
    QStringView codigo = CodCed(t);
    qsizetype i = 0;
    while (i < codigo.size() && codigo.at(i) != u'-' && (codigo.at(i) < u'1' || codigo.at(i) > u'9'))
        ++i;
    codigo = codigo.mid(i);
    Conta s;
    s.X(Ag(t), 4).X(CodCed(t), 9).X(DigCed(t), 1).X(NN(t), 7);
    int dv = -1;
    if (s.ok() && somenteDigitos(s.texto())) {
        static constexpr int pesos[4] = {3, 1, 9, 7};
        int soma = 0;
        for (qsizetype k = 0; k < s.texto().size(); ++k)
            soma += (s.texto().at(k).unicode() - u'0') * pesos[k % 4];
        const int r = soma % 11;
        dv = r > 1 ? 11 - r : 0;
    }
    l.X(Cart(t), 1).X(Ag(t), 4).X(Cart(t), 2).X(codigo, 6).X(DigCed(t), 1).X(NN(t), 7).digito(dv).L0(t.Parcela, 3);
}

struct RegraLivre {
    int Banco;
    void (*Escreve)(const T&, Livre&);
};

// The same family as gbBancos' rows, by bank number.
constexpr RegraLivre Regras[] = {
    {1, l001},   {4, l004},   {21, l021},  {33, l033},  {104, l104}, {212, agCartConvNN10}, {224, agCartConvNN10},
    {237, l237}, {246, agCartConvNN10},    {275, l275}, {329, agCart2NN11Conta7},          {341, l341},
    {347, l347}, {356, l356}, {399, l399}, {409, l409}, {422, l422}, {453, l453}, {457, agCart2NN11Conta7},
    {479, l479}, {604, agCartConvNN10},    {643, agCartConvNN10},    {653, l653}, {707, agCartConvNN10},
    {745, l745}, {748, l748}, {756, l756},
};

// The row of Regras by bank number, -1 where none.
struct IndiceRegras {
    signed char linha[1000];
    constexpr IndiceRegras() : linha()
    {
        for (signed char& l : linha)
            l = -1;
        for (int i = 0; i < int(std::size(Regras)); ++i)
            linha[Regras[i].Banco] = static_cast<signed char>(i);
    }
};

int numeroDoBanco(QStringView codigo)
{
    if (codigo.size() != 3)
        return -1;
    int n = 0;
    for (const QChar c : codigo) {
        const int d = valorDigito(c.unicode());
        if (d < 0)
            return -1;
        n = n * 10 + d;
    }
    return n;
}

} // namespace

bool CampoLivreEm(const TgbTitulo& ATitulo, char16_t (&Destino)[TamanhoCampoLivre])
{
    static constexpr IndiceRegras indice;
    const int banco = numeroDoBanco(conta(ATitulo).Banco.Codigo());
    const int linha = banco < 0 ? -1 : indice.linha[banco];
    if (linha < 0)
        return false;
    Livre l;
    Regras[linha].Escreve(ATitulo, l);
    const QStringView s = l.texto();
    if (!l.ok() || s.size() != TamanhoCampoLivre || !l.soDigitos())
        return false;
    std::copy_n(s.utf16(), TamanhoCampoLivre, Destino);
    return true;
}

namespace {

int m10Digitos(const char16_t* d, int n) { return digitoM10(somaM10Digitos(d, n, true)); }

// n characters copied; a size known here is a few moves, not a call.
template <int n>
char16_t* poe(char16_t* d, const char16_t* de)
{
    std::memcpy(d, de, n * sizeof(char16_t));
    return d + n;
}

void escreveLinha(const char16_t* c, char16_t* d)
{
    char16_t campo1[9];
    poe<4>(campo1, c);
    poe<5>(campo1 + 4, c + 19);
    d = poe<5>(d, campo1);
    *d++ = u'.';
    d = poe<4>(d, campo1 + 5);
    *d++ = char16_t(u'0' + m10Digitos(campo1, 9));
    *d++ = u' ';
    d = poe<5>(d, c + 24);
    *d++ = u'.';
    d = poe<5>(d, c + 29);
    *d++ = char16_t(u'0' + m10Digitos(c + 24, 10));
    *d++ = u' ';
    d = poe<5>(d, c + 34);
    *d++ = u'.';
    d = poe<5>(d, c + 39);
    *d++ = char16_t(u'0' + m10Digitos(c + 34, 10));
    *d++ = u' ';
    *d++ = c[4];
    *d++ = u' ';
    poe<14>(d, c + 5);
}

// Weights 2 to 9 from the right over the 43 positions around the digit's
// (its own weighs 0), and their sum.
struct PesosCodigo {
    std::int16_t p[TamanhoCodigoBarras] = {};
    int soma = 0;
    constexpr PesosCodigo()
    {
        int peso = 2;
        for (int i = TamanhoCodigoBarras - 1; i >= 0; --i) {
            if (i == 4)
                continue;
            p[i] = std::int16_t(peso);
            soma += peso;
            peso = peso >= 9 ? 2 : peso + 1;
        }
    }
};

} // namespace

bool LinhaDigitavelEm(QStringView Codigo, char16_t (&Destino)[TamanhoLinhaDigitavel])
{
    if (Codigo.size() != TamanhoCodigoBarras || !somenteDigitos(Codigo))
        return false;
    escreveLinha(Codigo.utf16(), Destino);
    return true;
}

void LinhaDigitavelDeDigitosEm(const char16_t (&Codigo)[TamanhoCodigoBarras],
                               char16_t (&Destino)[TamanhoLinhaDigitavel])
{
    escreveLinha(Codigo, Destino);
}

void DigitoCodigoBarrasEm(char16_t (&Codigo)[TamanhoCodigoBarras])
{
    static constexpr PesosCodigo pesos;
    int soma = 0;
    for (int i = 0; i < TamanhoCodigoBarras; ++i)
        soma += std::int16_t(Codigo[i]) * pesos.p[i];
    soma -= u'0' * pesos.soma;
    // Position 5 holds a digit already; its weight is 0.
    const int r = soma % 11;
    Codigo[4] = r <= 1 ? u'1' : char16_t(u'0' + 11 - r);
}

} // namespace korva
