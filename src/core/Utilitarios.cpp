#include "core/Utilitarios.h"

#include "core/Configuracao.h"
#include "core/EConvertError.h"
#include "db/Format.h"
#include "print/Acentos.h"

#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korva {

namespace {

const QChar Espaco = u' ';

int digitoDe(QChar c)
{
    if (c < u'0' || c > u'9')
        throw EConvertError::invalidInteger(QString(c));
    return c.unicode() - u'0';
}

// The installation's key part of the cipher; never built in, never logged.
// A secret: read only from a settings file no other user may read.
QString parteChaveInstalacao() { return LeSegredoConfiguracaoObrigatorio(QStringLiteral("cipher/chave")); }

int valorHexa(const QString& par)
{
    auto nibble = [&](QChar c) {
        if (c >= u'0' && c <= u'9')
            return c.unicode() - u'0';
        if (c >= u'A' && c <= u'F')
            return c.unicode() - u'A' + 10;
        if (c >= u'a' && c <= u'f')
            return c.unicode() - u'a' + 10;
        throw EConvertError::invalidInteger(u'$' + par);
    };
    return nibble(par.at(0)) * 16 + nibble(par.at(1));
}

} // namespace

QString SomenteNumeros(const QString& Texto)
{
    QString r;
    for (QChar c : Texto)
        if (c >= u'0' && c <= u'9')
            r.append(c);
    return r;
}

QString SomenteDigitos(const QString& Texto)
{
    return SomenteNumeros(Texto);
}

QString TiraEspacosEsquerda(const QString& Texto)
{
    qsizetype i = 0;
    while (i < Texto.size() && Texto.at(i) == Espaco)
        ++i;
    return Texto.mid(i);
}

QString TiraEspacosDireita(const QString& Texto)
{
    qsizetype n = Texto.size();
    while (n > 0 && Texto.at(n - 1) == Espaco)
        --n;
    return Texto.left(n);
}

QString TiraEspacos(const QString& Texto)
{
    return TiraEspacosDireita(TiraEspacosEsquerda(Texto));
}

QString PreencheEsquerda(const QString& Texto, int Tamanho)
{
    const QString t = TiraEspacos(Texto);
    return Espacos(Tamanho - int(t.size())) + t;
}

QString PreencheDireita(const QString& Texto, int Tamanho)
{
    const QString t = TiraEspacos(Texto);
    return t + Espacos(Tamanho - int(t.size()));
}

QString PreencheZeros(const QString& Texto, int Tamanho)
{
    const QString t = TiraEspacos(Texto);
    return ReplicaCaractere(u'0', Tamanho - int(t.size())) + t;
}

QString ReplicaCaractere(QChar Caractere, int Quantidade)
{
    return Quantidade > 0 ? QString(Quantidade, Caractere) : QString();
}

QString ReplicaTexto(const QString& Texto, int Quantidade)
{
    return Quantidade > 0 ? Texto.repeated(Quantidade) : QString();
}

QString Espacos(int Quantidade)
{
    return ReplicaCaractere(Espaco, Quantidade);
}

QString ApagaTexto(const QString& Texto, int Posicao, int Quantidade)
{
    if (Posicao < 1 || Posicao > Texto.size() || Quantidade <= 0)
        return Texto;
    QString r = Texto;
    r.remove(Posicao - 1, Quantidade);
    return r;
}

QString SubstituiCaractere(const QString& Texto, QChar De, QChar Para)
{
    QString r = Texto;
    r.replace(De, Para);
    return r;
}

QString RemoveCaracteresEspeciais(const QString& Texto)
{
    static const QHash<char16_t, char16_t> tabela = TabelaTransliteracao({
        {u"\"'£¤©¬±¶¼½¾¿Þ÷þ\u201D\u2020\u2021", u' '},
        {u"ÀÁÂÃÄÅÆ", u'A'}, {u"àáâãäåæ¦ª", u'a'}, {u"Ç", u'C'}, {u"ç¢", u'c'},
        {u"ÈÉÊË", u'E'}, {u"èéêë", u'e'}, {u"ÌÍÎÏ¡", u'I'}, {u"ìíîï", u'i'},
        {u"Ð", u'D'}, {u"Ñ", u'N'}, {u"ñ", u'n'}, {u"ÒÓÔÕÖØ", u'O'}, {u"òóôõöø§°º", u'o'},
        {u"ÙÚÛ", u'U'}, {u"ùúûµ", u'u'}, {u"ÝŸ", u'Y'}, {u"ýÿ¥", u'y'}, {u"ß", u'b'},
        {u"²", u'2'}, {u"³", u'3'}, {u"Œ", u'R'}, {u"œŠ", u'S'}, {u"Ž", u'Z'}, {u"ž", u'z'},
        {u"ƒ", u'f'},
    });
    return Translitera(Texto, tabela);
}

QString Numero15Digitos(const QString& Texto)
{
    QString digitos = SomenteNumeros(Texto);
    qsizetype zeros = 0;
    while (zeros < digitos.size() && digitos.at(zeros) == u'0')
        ++zeros;
    digitos.remove(0, zeros);
    return ReplicaCaractere(u'0', 15 - int(digitos.size())) + digitos;
}

double TextoParaValor(const QString& Texto, double Padrao)
{
    static const QRegularExpression numero(QStringLiteral(R"(^\s*[+-]?(\d+(,\d*)?|,\d+)([eE][+-]?\d+)?\s*$)"));
    QString t = Texto;
    t.remove(u'.');
    if (!numero.match(t).hasMatch())
        return Padrao;
    bool ok = false;
    const double v = t.trimmed().replace(u',', u'.').toDouble(&ok);
    return ok ? v : Padrao;
}

double Arredonda(double Valor, int Casas)
{
    const double escala = std::pow(10.0, Casas);
    return std::nearbyint(Valor * escala) / escala;
}

double ArredondaDecimal(double Valor, int Casas)
{
    if (!std::isfinite(Valor) || Casas < 0 || Casas > 15)
        return Valor;
    // The shortest fixed writing that reads back as the same double, rounded
    // on its digits as PostgreSQL's round does on a numeric.
    char texto[400];
    const auto escrito = std::to_chars(texto, texto + sizeof texto, std::fabs(Valor), std::chars_format::fixed);
    if (escrito.ec != std::errc())
        return Valor;
    std::string v(texto, escrito.ptr);
    const std::size_t ponto = v.find('.');
    std::string inteiro = v.substr(0, ponto);
    std::string decimais = ponto == std::string::npos ? std::string() : v.substr(ponto + 1);
    const bool sobe = decimais.size() > std::size_t(Casas) && decimais[std::size_t(Casas)] >= '5';
    decimais.resize(std::size_t(Casas), '0');
    std::string digitos = inteiro + decimais;
    if (sobe) {
        std::size_t i = digitos.size();
        while (i > 0 && digitos[i - 1] == '9')
            digitos[--i] = '0';
        if (i == 0)
            digitos.insert(digitos.begin(), '1');
        else
            ++digitos[i - 1];
    }
    std::string resultado = digitos.substr(0, digitos.size() - std::size_t(Casas));
    if (Casas > 0)
        resultado += '.' + digitos.substr(digitos.size() - std::size_t(Casas));
    double r = 0;
    std::from_chars(resultado.data(), resultado.data() + resultado.size(), r);
    return Valor < 0 ? -r : r;
}

qint64 EmCentavos(double Valor)
{
    if (!std::isfinite(Valor))
        return 0;
    return qint64(std::llround(ArredondaDecimal(Valor, 2) * 100.0));
}

double Centavos(double Valor)
{
    return ArredondaDecimal(Valor, 2);
}

QString MesExtenso(int Mes)
{
    static const char16_t* const meses[12] = {u"Janeiro", u"Fevereiro", u"Março",    u"Abril",
                                              u"Maio",    u"Junho",     u"Julho",    u"Agosto",
                                              u"Setembro", u"Outubro",  u"Novembro", u"Dezembro"};
    // A month outside 1..12 has no name (the table is never read past its end).
    return Mes >= 1 && Mes <= 12 ? QString::fromUtf16(meses[Mes - 1]) : QString();
}

void DecodificaDataHora(PartesDataHora& Partes, const QDateTime& DataHora)
{
    const QDate d = DataHora.date();
    const QTime t = DataHora.time();
    Partes.Ano = std::uint16_t(d.isValid() ? d.year() : 0);
    Partes.Mes = std::uint16_t(d.isValid() ? d.month() : 0);
    Partes.Dia = std::uint16_t(d.isValid() ? d.day() : 0);
    Partes.Hora = std::uint16_t(t.isValid() ? t.hour() : 0);
    Partes.Minuto = std::uint16_t(t.isValid() ? t.minute() : 0);
    Partes.Segundo = std::uint16_t(t.isValid() ? t.second() : 0);
    Partes.Milissegundo = std::uint16_t(t.isValid() ? t.msec() : 0);
}

QDateTime PrimeiroDiaMes(const QDateTime& Data)
{
    if (!Data.isValid())
        return {};
    const QDate d = Data.date();
    return QDateTime(QDate(d.year(), d.month(), 1), QTime(0, 0));
}

QVariant Nvl(const QVariant& Valor, const QVariant& Padrao)
{
    return Valor.isNull() ? Padrao : Valor;
}

bool ValidaCodigoBarras(const QString& Codigo)
{
    if (Codigo.size() != 44)
        return false;
    int soma = 0;
    int peso = 2;
    for (int i = 43; i >= 0; --i) {
        if (i == 4)
            continue;
        soma += digitoDe(Codigo.at(i)) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    const int esperado = resto <= 1 ? 1 : 11 - resto;
    return digitoDe(Codigo.at(4)) == esperado;
}

bool ValidaLinhaDigitavel(const QString& Linha)
{
    if (Linha.size() != 47)
        return false;
    // (first position, length) of each field; its check digit follows it.
    static constexpr int campos[3][2] = {{0, 9}, {10, 10}, {21, 10}};
    for (const auto& campo : campos) {
        int soma = 0;
        int peso = 2;
        for (int i = campo[0] + campo[1] - 1; i >= campo[0]; --i) {
            const int p = digitoDe(Linha.at(i)) * peso;
            soma += p / 10 + p % 10;
            peso = 3 - peso;
        }
        const int esperado = soma % 10 == 0 ? 0 : 10 - soma % 10;
        if (digitoDe(Linha.at(campo[0] + campo[1])) != esperado)
            return false;
    }
    return true;
}

QString DigitoAgenciaConta(const QString& Numero)
{
    static constexpr int pesos[7] = {2, 7, 6, 5, 4, 3, 2};
    const QString n = PreencheZeros(Numero, 7);
    int soma = 0;
    for (int i = 0; i < 7; ++i)
        soma += digitoDe(n.at(i)) * pesos[i];
    const int resto = soma % 11;
    return QString::number(resto <= 1 ? 0 : 11 - resto);
}

QString Modulo11(const QString& Numero, int PesoMaximo, bool SomenteResto)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = Numero.size() - 1; i >= 0; --i) {
        soma += digitoDe(Numero.at(i)) * peso;
        peso = peso >= PesoMaximo ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    if (SomenteResto)
        return QString::number(resto);
    return QString::number(resto <= 1 ? 0 : 11 - resto);
}

int DigitoModulo(const QString& Numero, int Modulo)
{
    if (Modulo != 10 && Modulo != 11)
        return 0;
    int soma = 0;
    int peso = 2;
    for (qsizetype i = Numero.size() - 1; i >= 0; --i) {
        const QChar c = Numero.at(i);
        if (c < u'0' || c > u'9')
            continue;
        const int p = (c.unicode() - u'0') * peso;
        if (Modulo == 10) {
            soma += p / 10 + p % 10;
            peso = 3 - peso;
        } else {
            soma += p;
            peso = peso == 9 ? 2 : peso + 1;
        }
    }
    if (Modulo == 10)
        return soma % 10 == 0 ? 0 : 10 - soma % 10;
    const int resto = soma % 11;
    return resto <= 1 ? 0 : 11 - resto;
}

void SHA1Inicia(SHA1Contexto& Contexto)
{
    Contexto = SHA1Contexto{};
    Contexto.Estado = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u, 0xC3D2E1F0u};
}

void SHA1Bloco(SHA1Contexto& Contexto)
{
    auto rotl = [](std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); };
    std::uint32_t w[80];
    for (int t = 0; t < 16; ++t) {
        const std::uint8_t* b = &Contexto.Bloco[std::size_t(t) * 4];
        w[t] = std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3];
    }
    for (int t = 16; t < 80; ++t)
        w[t] = rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
    auto [a, b, c, d, e] = Contexto.Estado;
    for (int t = 0; t < 80; ++t) {
        std::uint32_t f, k;
        if (t < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999u;
        } else if (t < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1u;
        } else if (t < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDCu;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6u;
        }
        const std::uint32_t temp = rotl(a, 5) + f + e + k + w[t];
        e = d;
        d = c;
        c = rotl(b, 30);
        b = a;
        a = temp;
    }
    Contexto.Estado[0] += a;
    Contexto.Estado[1] += b;
    Contexto.Estado[2] += c;
    Contexto.Estado[3] += d;
    Contexto.Estado[4] += e;
    Contexto.Indice = 0;
}

void SHA1Atualiza(SHA1Contexto& Contexto, const void* Dados, std::uint32_t Tamanho)
{
    const auto* p = static_cast<const std::uint8_t*>(Dados);
    const std::uint64_t bits = (std::uint64_t(Contexto.TamanhoAlto) << 32 | Contexto.TamanhoBaixo)
                               + std::uint64_t(Tamanho) * 8;
    Contexto.TamanhoBaixo = std::uint32_t(bits);
    Contexto.TamanhoAlto = std::uint32_t(bits >> 32);
    while (Tamanho > 0) {
        const std::uint32_t n = std::min<std::uint32_t>(Tamanho, 64 - Contexto.Indice);
        std::memcpy(&Contexto.Bloco[Contexto.Indice], p, n);
        Contexto.Indice += n;
        p += n;
        Tamanho -= n;
        if (Contexto.Indice == 64)
            SHA1Bloco(Contexto);
    }
}

void SHA1Finaliza(SHA1Contexto& Contexto, SHA1Resumo& Resumo)
{
    const std::uint32_t alto = Contexto.TamanhoAlto;
    const std::uint32_t baixo = Contexto.TamanhoBaixo;
    Contexto.Bloco[Contexto.Indice++] = 0x80;
    if (Contexto.Indice > 56) {
        std::memset(&Contexto.Bloco[Contexto.Indice], 0, 64 - Contexto.Indice);
        SHA1Bloco(Contexto);
    }
    std::memset(&Contexto.Bloco[Contexto.Indice], 0, 56 - Contexto.Indice);
    for (int i = 0; i < 4; ++i) {
        Contexto.Bloco[56 + i] = std::uint8_t(alto >> (24 - 8 * i));
        Contexto.Bloco[60 + i] = std::uint8_t(baixo >> (24 - 8 * i));
    }
    SHA1Bloco(Contexto);
    for (int i = 0; i < 20; ++i)
        Resumo[std::size_t(i)] = std::uint8_t(Contexto.Estado[std::size_t(i / 4)] >> (24 - 8 * (i % 4)));
    Contexto = SHA1Contexto{};
}

void SHA1Texto(const QString& Texto, SHA1Resumo& Resumo)
{
    const QByteArray bytes = db::toWindows1252(Texto);
    SHA1Contexto contexto;
    SHA1Inicia(contexto);
    SHA1Atualiza(contexto, bytes.constData(), std::uint32_t(bytes.size()));
    SHA1Finaliza(contexto, Resumo);
}

QString SHA1Hexa(const SHA1Resumo& Resumo)
{
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(Resumo.data()), qsizetype(Resumo.size())).toHex());
}

QString CodificaRadix64(const QString& Texto)
{
    static const char alfabeto[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";
    const QByteArray bytes = db::toWindows1252(Texto);
    QString r;
    r.reserve(bytes.size() * 4 / 3 + 2);
    std::uint32_t pendentes = 0;
    int bits = 0;
    for (char byte : bytes) {
        pendentes = (pendentes << 8) | std::uint8_t(byte);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            r.append(QLatin1Char(alfabeto[(pendentes >> bits) & 0x3F]));
        }
        pendentes &= (1u << bits) - 1;
    }
    if (bits > 0)
        r.append(QLatin1Char(alfabeto[(pendentes << (6 - bits)) & 0x3F]));
    return r;
}

QString CriptografaTexto(const QString& Modo, const QString& Texto, const QString& Chave,
                         const std::function<int()>& Aleatorio)
{
    if (Modo != u"E" && Modo != u"D")
        return {};
    const QString chave = Chave + parteChaveInstalacao();
    qsizetype p = 0;
    auto proximaDaChave = [&] {
        const int c = chave.at(p).unicode();
        p = (p + 1) % chave.size();
        return c;
    };
    QString r;
    if (Modo == u"E") {
        int b = (Aleatorio ? Aleatorio() : int(QRandomGenerator::global()->bounded(256))) & 0xFF;
        r = QString::number(b, 16).toUpper().rightJustified(2, u'0');
        for (QChar c : Texto) {
            b = ((b + c.unicode()) % 255) ^ proximaDaChave();
            r += QString::number(b, 16).toUpper().rightJustified(2, u'0');
        }
        return r;
    }
    if (Texto.size() % 2 != 0 || Texto.size() < 4)
        throw EConvertError::invalidInteger(u'$' + Texto);
    int b = valorHexa(Texto.mid(0, 2));
    for (qsizetype i = 2; i < Texto.size(); i += 2) {
        const int v = valorHexa(Texto.mid(i, 2));
        const int d = v ^ proximaDaChave();
        r.append(QChar(char16_t(b < d ? d - b : d - b + 255)));
        b = v;
    }
    return r;
}

} // namespace korva
