/*
 * Checks, splits and rebuilds the codes a payment is entered by: bar codes and their typed lines,
 * Pix keys and cheque readings. The functions keep no state between calls, and those that validate
 * answer a message for the user, where an empty one means accepted. For collection slips, typed
 * blocks are checked one by one, joined into the 44-position code and then decomposed into value,
 * due date and printed blocks. The check digits there share one modulus, chosen by the code's
 * third character.
 */
#include "banking/CodigosPagamento.h"

#include "core/EConvertError.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Format.h"

#include <algorithm>

namespace korva {

namespace {

QString digito(const QString& numero, int modulo) { return QString::number(DigitoModulo(numero, modulo)); }

} // namespace

// Only 6 or 7 in the third position selects modulus 10; anything else, including a text too short
// to have one, gives 11.
int ModuloArrecadacao(const QString& Codigo)
{
    const QString id = Codigo.mid(2, 1);
    return id == u"6" || id == u"7" ? 10 : 11;
}

// A null result means no usable date: the length is not 44, the eight characters are no calendar
// date, or the date precedes the issue date.
QDateTime DataNoCodBarras(const QString& CodBarras, const QDateTime& DataEmissao)
{
    if (CodBarras.size() != 44)
        return {};
    // The date starts four positions later when the second character is 6: offset 23 instead of
    // 19.
    const QString aaaammdd = CodBarras.mid(CodBarras.at(1) == u'6' ? 23 : 19, 8);
    const QDate d = QDate::fromString(aaaammdd, u"yyyyMMdd"_qs);
    if (!d.isValid())
        return {};
    const QDateTime data(d, QTime(0, 0));
    // Both sides are compared at midnight, so a slip due on its issue day is accepted whatever the
    // issue time. A null issue date skips the test.
    if (!DataEmissao.isNull() && data < QDateTime(DataEmissao.date(), QTime(0, 0)))
        return {};
    return data;
}

bool VencimentoNoCodBarras(const QString& CodBarras, const QDateTime& DataEmissao)
{
    return !DataNoCodBarras(CodBarras, DataEmissao).isNull();
}

// Dados is cleared first, so a refusal leaves it empty and not with the previous slip's values.
QString DecompoeCodBarFEBRABAN(const QString& CodBarras, TCodBarFEBRABAN& Dados, const QDateTime& DataEmissao)
{
    Dados = {};
    if (CodBarras.size() > 44)
        return u"Atenção! Quantidade de dígitos do Código de Barra Incorreta!"_qs;
    const int modulo = ModuloArrecadacao(CodBarras);
    // The fourth character is the overall check digit, so it is left out of the text it is
    // computed from.
    if (CodBarras.mid(3, 1) != digito(CodBarras.left(3) + CodBarras.mid(4), modulo))
        return u"Atenção! Dígito Verificador não confere!"_qs;
    Dados.codigoBarra = CodBarras;
    QString* blocos[] = {&Dados.linhaDigitavelBloco1, &Dados.linhaDigitavelBloco2, &Dados.linhaDigitavelBloco3,
                         &Dados.linhaDigitavelBloco4};
    // Each block is 11 characters of the code plus its own digit, which turns 44 positions into
    // the 48 that CodBarrasDosBlocos takes back.
    for (int i = 0; i < 4; ++i) {
        const QString b = CodBarras.mid(11 * i, 11);
        *blocos[i] = b + digito(b, modulo);
    }
    bool ok = false;
    // Eleven digits in hundredths: "00000012345" gives 123.45. Text that is no number gives 0
    // without a refusal.
    const qlonglong centavos = CodBarras.mid(4, 11).toLongLong(&ok);
    Dados.Valor = ok ? double(centavos) / 100.0 : 0;
    Dados.DataVencimento = DataNoCodBarras(CodBarras, DataEmissao);
    return {};
}

// Reorders the 47-digit line into 44 positions. Offsets 9, 20 and 31 are skipped because they hold
// the check digits of the line's fields, which the bar code lacks. The line must come without dots
// or spaces, since the offsets are fixed.
QString LinhaDigitavelParaCodBarras(const QString& Linha)
{
    return Linha.mid(0, 3) + Linha.mid(3, 1) + Linha.mid(32, 1) + Linha.mid(33, 14) + Linha.mid(4, 5)
           + Linha.mid(10, 10) + Linha.mid(21, 10);
}

QString ConfereBlocoArrecadacao(const QString& Bloco, const QString& Bloco1)
{
    if (Bloco.isEmpty())
        return {};
    if (Bloco.size() != 12)
        return u"Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."_qs;
    if (Bloco1.size() < 12)
        return u"Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique."_qs;
    // The modulus comes from block 1 even for the other blocks, because only block 1 contains the
    // code's third character.
    if (Bloco.mid(11, 1) != digito(Bloco.left(11), ModuloArrecadacao(Bloco1)))
        return u"Atenção! Dígito Verificardo não confere!"_qs;
    return {};
}

QString CodBarrasDosBlocos(const QString& Bloco1, const QString& Bloco2, const QString& Bloco3, const QString& Bloco4)
{
    if ((Bloco1 + Bloco2 + Bloco3 + Bloco4).size() != 48)
        return {};
    // Dropping each block's twelfth character, its check digit, leaves 4 x 11 = 44 positions.
    return Bloco1.left(11) + Bloco2.left(11) + Bloco3.left(11) + Bloco4.left(11);
}

// Cuts Texto into the configured columns. Entries that repeat a column name are joined in Ordem
// sequence, and columns not named in Campos keep their value in Registro.
QString SetarCodBarraBoleto(const QString& Texto, std::vector<CampoCodBarra> Campos, const QSet<QString>& Numericas,
                            QVariantMap& Registro)
{
    if (Texto.isEmpty() || Texto == u"!" || Campos.empty())
        return {};
    // Order decides how pieces of one column are joined; the stable sort keeps the given sequence
    // when Ordem ties.
    std::stable_sort(Campos.begin(), Campos.end(),
                     [](const CampoCodBarra& a, const CampoCodBarra& b) { return a.Ordem < b.Ordem; });
    int posicaoMaxima = 0;
    // Posicao counts from 1, so a field at 10 with length 5 ends at position 14.
    for (const auto& c : Campos)
        posicaoMaxima = std::max(posicaoMaxima, c.Posicao + c.Tamanho - 1);
    if (Texto.size() < posicaoMaxima)
        return u"Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\r"
               u"Existem campos parametrizados que vão até a posição %1 e o código de barras informado possui apenas "
               u"%2 posições."_qs.arg(posicaoMaxima)
            .arg(Texto.size());

    // Every piece is read before a column changes, so a piece that is no
    // number leaves the record as it was.
    QVariantMap novo;
    auto numero = [](const QString& s, double& v) {
        bool ok = false;
        v = db::strToFloat(s, &ok);
        return ok;
    };
    for (const auto& c : Campos) {
        const QString pedaco = Texto.mid(c.Posicao - 1, c.Tamanho);
        const bool numerica = Numericas.contains(c.NomeCampo);
        const auto atual = novo.constFind(c.NomeCampo);
        double v = 0;
        if (atual == novo.constEnd()) {
            if (!numerica) {
                novo.insert(c.NomeCampo, pedaco);
                continue;
            }
            if (!numero(pedaco, v))
                return EConvertError::invalidFloat(pedaco).message();
            // The document value is read in hundredths: "0000012345" is stored as 123.45.
            novo.insert(c.NomeCampo, c.NomeCampo == u"VALOR_DOCUMENTO" ? v / 100.0 : v);
        } else if (!numerica) {
            novo.insert(c.NomeCampo, atual->toString() + pedaco);
        } else {
            // Numeric pieces join as text, not by addition: "012" is held as 12, and a following
            // "34" makes 1234.
            const QString junto = db::formatFloat(u"0.##"_qs, atual->toDouble()) + pedaco;
            if (!numero(junto, v))
                return EConvertError::invalidFloat(junto).message();
            novo.insert(c.NomeCampo, v);
        }
    }
    for (auto it = novo.constBegin(); it != novo.constEnd(); ++it)
        Registro.insert(it.key(), it.value());
    return {};
}

// The index is the key type the functions below test by number (0 telephone, 1 e-mail, 2
// CPF/CNPJ), so reordering the rows would break them.
const TipoChavePix TiposChavePix[5] = {
    {u"Telefone", u"01", 14},
    {u"E-mail", u"02", 77},
    {u"CPF/CNPJ", u"03", 14},
    {u"Chave Aleatória", u"04", 36},
    {u"Dados Bancários", u"05", 36},
};

int TamanhoChavePix(int Indice) { return Indice >= 0 && Indice <= 3 ? TiposChavePix[Indice].Tamanho : 36; }

QString TeclaChavePix(int Indice, const QString& Chave, QChar Tecla)
{
    if (Indice != 0 && Indice != 2)
        return (Chave + Tecla).left(TamanhoChavePix(Indice));
    QString chave = Chave;
    // The country prefix goes in when a key follows the first digit: "1" and then "1" gives
    // "+5511". With it, eleven digits fill the limit of 14.
    if (Indice == 0 && chave.size() == 1 && chave.at(0).isDigit())
        chave = u"+55"_qs + chave;
    if (Tecla == u'\b')
        return chave.left(chave.size() - 1);
    if (Tecla < u'0' || Tecla > u'9' || chave.size() >= TamanhoChavePix(Indice))
        return chave;
    return chave + Tecla;
}

// Chave is upper-cased only once accepted; a refusal leaves it as typed. A blank key passes for
// every type.
QString SaidaChavePix(int Indice, QString& Chave)
{
    const QString aparada = Chave.trimmed();
    if (Indice == 1 && !aparada.isEmpty() && !aparada.contains(u'@'))
        return u"O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."_qs;
    if (Indice == 2 && !aparada.isEmpty() && aparada.size() != 11 && aparada.size() != 14)
        return u"Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."_qs;
    Chave = Chave.toUpper();
    return {};
}

QString ConteudoQuadroCheque(const QString& Quadro)
{
    QString s = Quadro;
    // The reader frames its text between STX "<" and ":" ETX; each end is removed independently,
    // so an unframed reading passes through unchanged.
    if (s.startsWith(u"\x02<"))
        s.remove(0, 2);
    if (s.endsWith(u":\x03"))
        s.chop(2);
    return s;
}

LeituraCheque CortaLeituraCheque(const QString& Texto)
{
    const QString linha = LimpaLeituraCheque(Texto);
    // The offsets count in the cleaned text, not in the raw reading; a short reading gives shorter
    // or empty pieces instead of failing.
    return {linha.mid(0, 3), linha.mid(3, 4), linha.mid(11, 6), linha.mid(23, 6), linha};
}

QString ConfereCodigoBarraCheque(const QString& CodigoBarra, bool Inserindo)
{
    // The 30-character length is demanded only while inserting, and an empty code is accepted even
    // then.
    if (Inserindo && !CodigoBarra.isEmpty() && CodigoBarra.size() != 30)
        return u"Quantidade de caracteres inválida para o código de barras !"_qs;
    return {};
}

} // namespace korva
