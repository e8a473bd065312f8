/*
 * Turns a collection's titles into fixed-width remittance records of 400 or 240 positions, and
 * turns a bank's return lines back into titles. On the way out, the Gerar functions write headers
 * from the first title, Detalhes runs the per-title writers, on several threads when there are
 * enough titles, and trailers count the records. Each record is built in a Registro, which insists
 * that its fields follow one another without gaps. On the way in, tables of positions drive
 * LerRegistro, and TitulosLidos holds the titles until the whole file has been read. Data that
 * cannot be written or read raises runtime_error; a slip in a record layout raises logic_error.
 */
#include "banking/engine/gbRemessaRetorno.h"

#include "banking/engine/TgbArquivoRemessa.h"
#include "banking/engine/TgbClasseBanco.h"
#include "banking/engine/TgbCobranca.h"
#include "banking/engine/TgbTitulo.h"
#include "banking/engine/gbCobranca.h"

#include <QThread>
#include <QVarLengthArray>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace korva {

namespace {

using T = TgbTitulo;

// Refusals caused by the data go through here as runtime_error, with the text in UTF-8. Errors in
// the record layouts use logic_error instead, so a caller can tell the two apart.
[[noreturn]] void falha(const QString& texto) { throw std::runtime_error(texto.toStdString()); }

const TgbContaBancaria& conta(const T& t) { return t.Cedente.ContaBancaria; }

// Both numbers go into one arg call, which replaces the markers in a single pass, so a "%2" inside
// a title's own number is not taken for a marker.
QString identificacao(const T& t)
{
    return QStringLiteral("Nosso número: %1 / Seu número: %2").arg(t.NossoNumero, t.SeuNumero);
}

// An unset date is the framework's day 0, 30/12/1899.
QDateTime ouDiaZero(const QDateTime& d)
{
    // A local static is initialised once even when the threads of Detalhes arrive here together.
    static const QDateTime diaZero(QDate(1899, 12, 30), QTime(0, 0));
    return d.isNull() ? diaZero : d;
}

// Two characters wide because texto accepts nothing but the field's exact width. A type that is
// neither a person nor a company gives 03.
QString inscricao2(TTipoInscricao i) { return i == tiPessoaFisica ? u"01"_qs : i == tiPessoaJuridica ? u"02"_qs : u"03"_qs; }
// The one-position form for the CNAB 240 headers. Segment Q does not use it, since its code for
// the remaining types is 9, not 3.
QString inscricao1(TTipoInscricao i) { return i == tiPessoaFisica ? u"1"_qs : i == tiPessoaJuridica ? u"2"_qs : u"3"_qs; }
// The caller passes the two expected texts because the layouts differ in width: "01" and "02" in
// the 400 records, "1" and "2" in the 240 ones. Anything else, blanks included, reads as tiOutro
// without a refusal.
TTipoInscricao inscricaoLida(const QString& s, const QString& fisica, const QString& juridica)
{
    return s == fisica ? tiPessoaFisica : s == juridica ? tiPessoaJuridica : tiOutro;
}

// Street, number and complement as one field, joined on the stack.
class RuaNumeroComplemento {
public:
    explicit RuaNumeroComplemento(const TgbEndereco& e)
    {
        // Both separating blanks are written even when a part is empty, so "RUA A" with no number
        // or complement ends in two blanks. Texts over 128 characters in total move the array to
        // the heap instead of being cut here.
        m_t.append(reinterpret_cast<const char16_t*>(e.Rua.utf16()), e.Rua.size());
        m_t.append(u' ');
        m_t.append(reinterpret_cast<const char16_t*>(e.Numero.utf16()), e.Numero.size());
        m_t.append(u' ');
        m_t.append(reinterpret_cast<const char16_t*>(e.Complemento.utf16()), e.Complemento.size());
    }
    // The view points into this object. In calls such as r.Lb(275, 314, RuaNumeroComplemento(e))
    // the temporary lives until Lb returns; a view kept longer would dangle.
    operator QStringView() const { return QStringView(m_t.constData(), m_t.size()); }

private:
    QVarLengthArray<char16_t, 128> m_t;
};

// A record written in place, row by row: each row's first position must
// follow the last one's and a literal must be as wide as its positions, as
// MontarRegistro requires of its tables, so a layout typo cannot shift a file.
// The fields are formatted straight into the line: no text per field.
class Registro {
public:
    // The buffer is left uninitialised, so no position has a default: each one must be written
    // before grava, which checks that the last position was reached.
    explicit Registro(int Tamanho) : m_tamanho(Tamanho)
    {
        if (Tamanho > MaiorRegistro)
            throw std::logic_error("record longer than the writer's buffer");
    }

    // For text that already has the field's width: a shorter or longer one raises instead of being
    // padded or cut. Use X, Xb, Lb or L0 for text of varying length.
    void texto(int De, int Ate, QStringView s)
    {
        char16_t* d = posicoes(De, Ate);
        if (s.size() != Ate - De + 1)
            foraDePasso(De);
        std::copy(s.utf16(), s.utf16() + s.size(), d);
    }
    void caractere(int De, char16_t c) { texto(De, De, QStringView(&c, 1)); }
    // The four short names differ in two things, the side the text is aligned to and the filler. X
    // and Xb align right with zeros or blanks, Lb and L0 align left with blanks or zeros. So 1234
    // in six positions is 001234 with X and 123400 with L0.
    void X(int De, int Ate, QStringView s) { campo(De, Ate, s, false, u'0'); }
    void Xb(int De, int Ate, QStringView s) { campo(De, Ate, s, false, u' '); }
    void Lb(int De, int Ate, QStringView s) { campo(De, Ate, s, true, u' '); }
    void L0(int De, int Ate, QStringView s) { campo(De, Ate, s, true, u'0'); }
    void brancos(int De, int Ate) { enche(De, Ate, u' '); }
    void zeros(int De, int Ate) { enche(De, Ate, u'0'); }
    // The digits are produced in a local buffer and copied into the record before it goes out of
    // scope.
    void N(int De, int Ate, qint64 v)
    {
        char16_t numero[24];
        digitos(De, Ate, escreveNumero(v, numero));
    }
    // An amount in cents. A negative amount or one wider than its field would
    // reach the bank as another amount, so it is refused instead of cut.
    void centavos(int De, int Ate, qint64 valor, const T& t)
    {
        // This test comes first because the rounding below relies on a remainder that is not
        // negative.
        if (valor < 0)
            falha(QStringLiteral("Valor negativo em remessa - %1").arg(identificacao(t)));
        char16_t numero[24];
        // The value carries two digits below the cent, which are rounded half up: 123449 is
        // written as 1234 and 123450 as 1235, that is, 12,34 and 12,35. TrechoRetorno::Valor
        // applies the opposite scale when reading.
        const QStringView s = escreveNumero(valor / 100 + (valor % 100 >= 50 ? 1 : 0), numero);
        // Tested after rounding, since rounding can add a digit: 99950 becomes 1000. It must also
        // precede digitos, which hands a number that is too wide on to X.
        if (s.size() > Ate - De + 1)
            falha(QStringLiteral("Valor acima do que cabe no arquivo remessa - %1").arg(identificacao(t)));
        digitos(De, Ate, s);
    }
    // The format must be as long as the field, because data ends in texto: six positions for
    // ddMMyy and HHmmss, eight for ddMMyyyy.
    void ddmmyy(int De, int Ate, const QDateTime& d) { data(De, Ate, d, u"ddMMyy"); }
    void ddmmyyyy(int De, int Ate, const QDateTime& d) { data(De, Ate, d, u"ddMMyyyy"); }
    void hhmmss(int De, int Ate, const QDateTime& d) { data(De, Ate, d, u"HHmmss"); }

    void grava(TgbArquivoRemessa& a) const
    {
        // As posicoes lets no field skip ahead, the last position written tells whether the whole
        // record is filled. Without this test an incomplete record would carry uninitialised
        // characters into the file.
        if (m_escritas != m_tamanho)
            throw std::logic_error("record table does not reach the record's end");
        a.Linha(QStringView(m_b, m_tamanho));
    }

private:
    // The writers use records of 240 and 400 positions; a longer layout needs this raised, or the
    // constructor refuses it.
    static constexpr int MaiorRegistro = 400;

    [[noreturn]] static void foraDePasso(int De)
    {
        throw std::logic_error("record table out of step at position " + std::to_string(De));
    }
    char16_t* posicoes(int De, int Ate)
    {
        // De must be the position right after the last one written, which catches both gaps and
        // overlaps. Ate may be De - 1, an empty field, but may not pass the record's end.
        if (De != m_escritas + 1 || Ate < De - 1 || Ate > m_tamanho)
            foraDePasso(De);
        // The positions count as written before the caller fills them, so whoever receives the
        // pointer must fill the whole range. Positions start at 1 and the buffer at 0, hence the
        // De - 1 below.
        m_escritas = Ate;
        return m_b + De - 1;
    }
    void campo(int De, int Ate, QStringView s, bool esquerda, char16_t enchimento)
    {
        FormatarTextoEm(s, Ate - De + 1, esquerda, enchimento, posicoes(De, Ate));
    }
    // A number's own digits, zero-filled on the left, as X writes them but
    // without its character table; a wider or signed number goes through X.
    void digitos(int De, int Ate, QStringView s)
    {
        // Writing 12 at positions 395 to 400 gives a width of 6, four zeros and then the two
        // digits: 000012.
        const qsizetype largura = Ate - De + 1;
        if (s.size() > largura || s.isEmpty() || s.front() == u'-')
            return X(De, Ate, s);
        char16_t* d = posicoes(De, Ate);
        std::fill(d, d + (largura - s.size()), u'0');
        std::copy(s.utf16(), s.utf16() + s.size(), d + (largura - s.size()));
    }
    void enche(int De, int Ate, char16_t c)
    {
        char16_t* d = posicoes(De, Ate);
        std::fill(d, d + (Ate - De + 1), c);
    }
    static QStringView escreveNumero(qint64 v, char16_t (&d)[24])
    {
        // QString::number's digits, the sign first.
        const bool negativo = v < 0;
        // Negation is done in unsigned arithmetic because the smallest qint64 has no positive
        // counterpart. The digits are then written backwards from the end of the buffer; 24
        // characters are enough for the 19 digits and sign of the longest value.
        quint64 u = negativo ? quint64(0) - quint64(v) : quint64(v);
        int i = 24;
        // The test is at the end so that zero still yields one digit.
        do {
            d[--i] = char16_t(u'0' + u % 10);
            u /= 10;
        } while (u);
        if (negativo)
            d[--i] = u'-';
        // The view points into the caller's buffer, which must outlive it.
        return QStringView(d + i, 24 - i);
    }
    // An unset date is the framework's day 0, as ouDiaZero; the digits are
    // written by hand for the years of four digits, by QDateTime otherwise.
    void data(int De, int Ate, const QDateTime& valor, QStringView formato)
    {
        // An unset date is therefore not blank: in ddMMyy it is written 301299. Layouts that want
        // zeros for a missing date test isNull before calling.
        const QDateTime d = ouDiaZero(valor);
        const QDate dia = d.date();
        const QTime hora = d.time();
        static const qint64 primeiro = QDate(1000, 1, 1).toJulianDay();
        static const qint64 ultimo = QDate(9999, 12, 31).toJulianDay();
        // Within these bounds the year has exactly four digits, which the two-digit steps below
        // depend on. Outside them the text comes from QDateTime, and texto refuses it if its
        // length differs from the field's.
        if (!dia.isValid() || !hora.isValid() || dia.toJulianDay() < primeiro || dia.toJulianDay() > ultimo)
            return texto(De, Ate, d.toString(formato.toString()));
        char16_t s[8];
        int n = 0;
        // Takes values from 0 to 99; a larger one would yield a character that is not a digit.
        auto dois = [&](int v) {
            s[n++] = char16_t(u'0' + v / 10);
            s[n++] = char16_t(u'0' + v % 10);
        };
        if (formato == u"HHmmss") {
            dois(hora.hour());
            dois(hora.minute());
            dois(hora.second());
        } else {
            int ano = 0, mes = 0, diaDoMes = 0;
            gregoriano(dia.toJulianDay(), ano, mes, diaDoMes);
            dois(diaDoMes);
            dois(mes);
            // The length of the format, 6 or 8, decides whether the century is written: 2031 gives
            // 31 or 2031.
            if (formato.size() == 8)
                dois(ano / 100);
            dois(ano % 100);
        }
        texto(De, Ate, QStringView(s, n));
    }

    // Day, month and year of a Julian day of the years 1000 to 9999, by
    // arithmetic alone (QDate::getDate goes through the calendar's tables).
    static void gregoriano(qint64 juliano, int& ano, int& mes, int& dia)
    {
        // Counting years from March puts the leap day at the end of the year, so month lengths
        // follow one formula. For 30/12/1899 the Julian day is 2415019, z is 693899, era 4, doe
        // 109511, yoe 299, doy 304 and mp 9, which gives day 30, month 12 and year 299 + 1600 =
        // 1899.
        const qint64 z = juliano - 2440588 + 719468; // days from 1 March of year 0
        // An era is 400 years, or 146097 days, after which the Gregorian calendar repeats. Plain
        // division is enough because z is positive for the years data lets through.
        const qint64 era = z / 146097;
        const qint64 doe = z - era * 146097;
        const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        const qint64 mp = (5 * doy + 2) / 153;
        dia = int(doy - (153 * mp + 2) / 5 + 1);
        mes = int(mp < 10 ? mp + 3 : mp - 9);
        // January and February belong to the March-based year that began in the previous calendar
        // year, so they need one more.
        ano = int(yoe + era * 400 + (mes <= 2 ? 1 : 0));
    }

    char16_t m_b[MaiorRegistro];
    int m_tamanho;
    // The last position written, counted from 1; 0 means none yet. The next field must start right
    // after it.
    int m_escritas = 0;
};

// ---- code tables

struct CodigoOcorrencia {
    // One row ties an occurrence to the code a layout sends for it. The codes go into two-position
    // fields through texto, so each must have exactly two characters.
    TTipoOcorrencia Ocorrencia;
    const char16_t* Codigo;
};

// An occurrence without a row here cannot be sent in the 341 layout: comando refuses the title
// instead of choosing a code.
const CodigoOcorrencia Comandos341[] = {
    {toRemessaRegistrar, u"01"},        {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"}, {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"}, {toRemessaAlterarNumeroControle, u"08"},
    {toRemessaProtestar, u"09"},        {toRemessaCancelarInstrucaoProtesto, u"18"},
    {toRemessaDispensarJuros, u"47"},
};

// Two occurrences share code 31, so this table works from occurrence to code and could not be
// turned round to read one.
const CodigoOcorrencia Movimentos240[] = {
    {toRemessaRegistrar, u"01"},          {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"}, {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},  {toRemessaConcederDesconto, u"07"},
    {toRemessaCancelarDesconto, u"08"},   {toRemessaProtestar, u"09"},
    {toRemessaCancelarInstrucaoProtesto, u"10"}, {toRemessaDispensarJuros, u"31"},
    {toRemessaAlterarNomeEnderecoSacado, u"31"},
};

template <std::size_t K>
QStringView comando(const CodigoOcorrencia (&tabela)[K], const T& t)
{
    // The array's length is deduced from the argument, so a new row needs no count changed. The
    // first matching row wins.
    for (const auto& c : tabela)
        if (c.Ocorrencia == t.TipoOcorrencia)
            return c.Codigo;
    // There is no default here, because a wrong command would ask the bank for something else. The
    // title's two numbers are in the message so that it can be found.
    falha(QStringLiteral("Ocorrência inválida em remessa - Nosso número: %1 / Seu número: %2")
              .arg(t.NossoNumero, t.SeuNumero));
}

struct CodigoEspecie {
    // As with the commands, the code is a two-character literal that texto copies at its exact
    // width.
    TEspecieDocumento Especie;
    const char16_t* Codigo;
};

// Several kinds share a code, for instance 01 for both forms of edDuplicataMercantil, so the
// reader especieLida341 cannot give back the exact kind that was sent.
const CodigoEspecie Especies341[] = {
    {edDuplicataMercantil, u"01"}, {edDuplicataMercantialIndicacao, u"01"}, {edNotaPromissoria, u"02"},
    {edNotaPromissoriaRural, u"02"}, {edNotaSeguro, u"03"}, {edMensalidadeEscolar, u"04"}, {edRecibo, u"05"},
    {edContrato, u"06"}, {edCosseguros, u"07"}, {edDuplicataServico, u"08"}, {edDuplicataServicoIndicacao, u"08"},
    {edLetraCambio, u"09"}, {edNotaDebito, u"13"},
};

// The numbering differs from the table above: edNotaPromissoria is 02 there and 12 here, so each
// layout must use its own table.
const CodigoEspecie Especies240[] = {
    {edCheque, u"01"}, {edDuplicataMercantil, u"02"}, {edDuplicataMercantialIndicacao, u"03"},
    {edDuplicataServico, u"04"}, {edDuplicataServicoIndicacao, u"05"}, {edDuplicataRural, u"06"},
    {edLetraCambio, u"07"}, {edNotaCreditoComercial, u"08"}, {edNotaCreditoExportacao, u"09"},
    {edNotaCreditoIndustrial, u"10"}, {edNotaCreditoRural, u"11"}, {edNotaPromissoria, u"12"},
    {edNotaPromissoriaRural, u"13"}, {edTriplicataMercantil, u"14"}, {edTriplicataServico, u"15"},
    {edNotaSeguro, u"16"}, {edRecibo, u"17"}, {edFatura, u"18"}, {edNotaDebito, u"19"},
    {edApoliceSeguro, u"20"}, {edMensalidadeEscolar, u"21"}, {edParcelaConsorcio, u"22"},
};

template <std::size_t K>
QStringView especie(const CodigoEspecie (&tabela)[K], TEspecieDocumento e)
{
    for (const auto& c : tabela)
        if (c.Especie == e)
            return c.Codigo;
    // Unlike an occurrence, a kind without a row does not stop the file. edContrato, for example,
    // is 06 in the 341 layout and 99 in the 240 one.
    return u"99";
}

struct OcorrenciaLida {
    // Reading goes from code to occurrence, and several codes may lead to the same one: 6 and 8
    // both read as toRetornoLiquidado in the first table below.
    int Codigo;
    TTipoOcorrencia Ocorrencia;
};

const OcorrenciaLida Retornos341[] = {
    {2, toRetornoRegistroConfirmado}, {3, toRetornoRegistroRecusado}, {6, toRetornoLiquidado},
    {8, toRetornoLiquidado}, {9, toRetornoBaixado}, {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido}, {13, toRetornoAbatimentoCancelado}, {14, toRetornoVencimentoAlterado},
    {16, toRetornoComandoRecusado}, {17, toRetornoComandoRecusado},
    {19, toRetornoRecebimentoInstrucaoProtestar}, {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, toRetornoEncaminhadoACartorio}, {32, toRetornoProtestado}, {34, toRetornoDespesasProtesto},
    {45, toRetornoDespesasProtesto}, {35, toRetornoDespesasSustacaoProtesto},
    {46, toRetornoDespesasSustacaoProtesto},
    {26, toRetornoDebitoTarifas}, {27, toRetornoDebitoTarifas}, {28, toRetornoDebitoTarifas},
    {29, toRetornoDebitoTarifas}, {30, toRetornoDebitoTarifas}, {33, toRetornoDebitoTarifas},
    {36, toRetornoDebitoTarifas}, {37, toRetornoDebitoTarifas}, {38, toRetornoDebitoTarifas},
    {39, toRetornoDebitoTarifas}, {40, toRetornoDebitoTarifas}, {41, toRetornoDebitoTarifas},
    {42, toRetornoDebitoTarifas}, {43, toRetornoDebitoTarifas}, {44, toRetornoDebitoTarifas},
    {48, toRetornoDebitoTarifas}, {51, toRetornoDebitoTarifas}, {52, toRetornoDebitoTarifas},
    {53, toRetornoDebitoTarifas}, {54, toRetornoDebitoTarifas}, {55, toRetornoDebitoTarifas},
    {56, toRetornoDebitoTarifas},
};

// Codes are not shared between layouts: 2 is toRetornoBaixado here but toRetornoRegistroConfirmado
// in the 240 table. Reading with the wrong table would change a title's outcome without raising.
const OcorrenciaLida Retornos104_400[] = {
    {1, toRetornoRegistroConfirmado}, {2, toRetornoBaixado}, {23, toRetornoBaixado}, {24, toRetornoBaixado},
    {3, toRetornoAbatimentoConcedido}, {4, toRetornoAbatimentoCancelado}, {5, toRetornoVencimentoAlterado},
    {6, toRetornoDadosAlterados}, {7, toRetornoDadosAlterados}, {8, toRetornoDadosAlterados},
    {9, toRetornoDadosAlterados}, {10, toRetornoDadosAlterados}, {11, toRetornoDadosAlterados},
    {12, toRetornoDadosAlterados}, {30, toRetornoDadosAlterados}, {20, toRetornoTituloEmSer},
    {21, toRetornoLiquidado}, {22, toRetornoLiquidado}, {25, toRetornoProtestado},
    {26, toRetornoEncaminhadoACartorio}, {27, toRetornoProtestoSustado},
    {28, toRetornoProtestoOuSustacaoEstornado}, {29, toRetornoProtestoOuSustacaoEstornado},
    {31, toRetornoDebitoTarifas}, {32, toRetornoDebitoTarifas}, {33, toRetornoBaixaOuLiquidacaoEstornada},
    {99, toRetornoRegistroRecusado},
};

// Used for the code in positions 16 and 17 of segment T.
const OcorrenciaLida Retornos104_240[] = {
    {2, toRetornoRegistroConfirmado}, {3, toRetornoRegistroRecusado}, {30, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado}, {17, toRetornoLiquidado}, {9, toRetornoBaixado},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento}, {13, toRetornoRecebimentoInstrucaoCancelarAbatimento},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento}, {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto}, {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoRetiradoDeCartorio}, {25, toRetornoProtestado}, {26, toRetornoComandoRecusado},
    {27, toRetornoRecebimentoInstrucaoAlterarDados}, {28, toRetornoDebitoTarifas},
    {36, toRetornoRecebimentoInstrucaoConcederDesconto}, {37, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {43, toRetornoProtestoOuSustacaoEstornado}, {44, toRetornoBaixaOuLiquidacaoEstornada},
    {45, toRetornoDadosAlterados},
};

template <std::size_t K>
TTipoOcorrencia ocorrencia(const OcorrenciaLida (&tabela)[K], qint64 codigo)
{
    // Compared as numbers, so leading zeros in the file do not matter: "06" and "006" both find
    // row 6.
    for (const auto& o : tabela)
        if (o.Codigo == codigo)
            return o.Ocorrencia;
    // An unlisted code is kept as a title with a general occurrence instead of refusing the file;
    // text that is not a number has already been refused by Inteiro.
    return toRetornoOutrasOcorrencias;
}

TEspecieDocumento especieLida341(const TrechoRetorno& c)
{
    // Where several kinds are sent under one code, the reader settles on one: 8 comes back as
    // edDuplicataServico even if edDuplicataServicoIndicacao was sent.
    static const std::pair<int, TEspecieDocumento> tabela[] = {
        {1, edDuplicataMercantil}, {2, edNotaPromissoria}, {3, edNotaSeguro}, {4, edMensalidadeEscolar},
        {5, edRecibo}, {6, edContrato}, {7, edCosseguros}, {8, edDuplicataServico}, {9, edLetraCambio},
        {13, edNotaDebito},
    };
    // A blank field is tested first because Inteiro refuses empty text, and one title without a
    // kind would otherwise stop the whole file.
    if (c.Aparado().isEmpty())
        return edOutros;
    const qint64 codigo = c.Inteiro();
    for (const auto& [n, e] : tabela)
        if (n == codigo)
            return e;
    return edOutros;
}

// ---- shared steps of the writers

// Each title is an object of its own on the heap, and its texts more of them:
// a writer would wait on memory at every title, so the fields the records read
// are fetched ahead, a title's object some titles before its texts (whose
// addresses are in the object).
class Antecipacao {
public:
    // Keeps a reference to the list and its count at this moment, so the list must outlive this
    // object and keep its size while titles are being written.
    explicit Antecipacao(const TgbTituloList& Titulos) : m_titulos(Titulos), m_n(Titulos.Count()) {}

    // Called before writing title i. Inlined by force: a function that only
    // prefetches counts as one without effects, and its calls would be dropped.
    [[gnu::always_inline]] void Antes(int i) const
    {
        // At title 0 this fetches the object of title 16 and the texts of title 8. Eight titles
        // later the texts of title 16 are due, and by then its object should be in the cache. The
        // bounds only skip the fetch near the list's end.
        if (i + 2 * Distancia < m_n)
            objeto(m_titulos.Items(i + 2 * Distancia));
        if (i + Distancia < m_n)
            textos(m_titulos.Items(i + Distancia));
    }

private:
    // Measured in titles: the texts are fetched this far ahead and the objects twice as far. It
    // affects speed alone, not what is written.
    static constexpr int Distancia = 8;

    // Asks for the cache line of each address without reading it. Repeated or invalid addresses
    // cost a little time but do not fault.
    template <class... C>
    [[gnu::always_inline]] static void busca(const C*... campos)
    {
        (__builtin_prefetch(campos), ...);
    }
    // Takes addresses inside the title without reading its fields, so it does not wait for the
    // object it is fetching. A field added to a record can be listed here to be fetched too;
    // leaving it out changes nothing in the file.
    [[gnu::always_inline]] static void objeto(const T& t)
    {
        const auto& c = t.Cedente;
        const auto& e = t.Sacado.Endereco;
        busca(&t.TipoOcorrencia, &c.TipoInscricao, &c.NumeroCPFCGC, &c.Nome, &c.ContaBancaria.Banco,
              &c.ContaBancaria.CodigoAgencia, &c.ContaBancaria.DigitoAgencia, &c.ContaBancaria.NumeroConta,
              &c.ContaBancaria.DigitoConta, &t.Sacado.TipoInscricao, &t.Sacado.NumeroCPFCGC, &t.Sacado.Nome, &e.Rua,
              &e.Numero, &e.Complemento, &e.Bairro, &e.Cidade, &e.Estado, &e.CEP, &t.SeuNumero, &t.NossoNumero,
              &t.NumeroDocumento, &t.Carteira, &t.AceiteDocumento, &t.EspecieDocumento, &t.DataDocumento,
              &t.DataVencimento, &t.DataDesconto, &t.DataMoraJuros, &t.DataProtesto, &t.DataBaixa,
              &t.ValorDocumento, &t.ValorAbatimento, &t.ValorDesconto, &t.ValorMoraJuros, &t.ValorIOF,
              &t.EmissaoBoleto);
    }
    // To find the texts' addresses this does read the title, which is why objeto must have run for
    // it some titles earlier.
    [[gnu::always_inline]] static void textos(const T& t)
    {
        const auto& c = t.Cedente.ContaBancaria;
        const auto& e = t.Sacado.Endereco;
        busca(t.Cedente.NumeroCPFCGC.constData(), t.Cedente.Nome.constData(), c.Banco.Codigo().constData(),
              c.CodigoAgencia.constData(), c.NumeroConta.constData(), c.DigitoConta.constData(),
              t.Sacado.NumeroCPFCGC.constData(), t.Sacado.Nome.constData(), e.Rua.constData(), e.Numero.constData(),
              e.Complemento.constData(), e.Bairro.constData(), e.Cidade.constData(), e.Estado.texto().constData(),
              e.CEP.texto().constData(), t.SeuNumero.constData(), t.NossoNumero.constData(),
              t.NumeroDocumento.constData(), t.Carteira.constData());
    }

    const TgbTituloList& m_titulos;
    int m_n;
};

// The detail records of many titles are written slice by slice on the
// machine's cores, each slice into memory and the slices to the file in
// order, a wave of slices at a time so the file is never held whole. A slice
// stops once an earlier one has raised; the earliest raising slice raises,
// which is the refusal writing the titles one by one gives.
template <class Escreve>
void Detalhes(TgbArquivoRemessa& a, const TgbTituloList& titulos, Escreve escreve)
{
    // The callback receives the target file, the title and its index in the whole list, not in the
    // slice, because the records number themselves by it. It can run on several threads at once,
    // so it may write only to the target it is given.
    constexpr int Fatia = 2048;
    const int n = titulos.Count();
    const Antecipacao antecipa(titulos);
    // The number of slices is rounded up and caps the threads: 5000 titles make 3 slices, so 3
    // threads even on 8 cores. Up to 2048 titles make one slice at most and take the direct path
    // below.
    const int nucleos = std::min(QThread::idealThreadCount(), (n + Fatia - 1) / Fatia);
    if (nucleos < 2) {
        for (int i = 0; i < n; ++i) {
            antecipa.Antes(i);
            escreve(a, titulos.Items(i), i);
        }
        return;
    }
    // One memory file per thread, used again in each wave, so a part must be empty once its lines
    // have been appended. The last wave may leave some parts unused, and they are appended too.
    std::vector<std::unique_ptr<TgbArquivoRemessa>> partes;
    for (int k = 0; k < nucleos; ++k)
        partes.push_back(std::make_unique<TgbArquivoRemessa>());
    for (int inicio = 0; inicio < n; inicio += nucleos * Fatia) {
        // Each slice writes only its own slot, so the slots need no lock; they are read after the
        // threads have been joined.
        std::vector<std::exception_ptr> erros(static_cast<size_t>(nucleos));
        // The value nucleos stands for no error, as it is greater than any slice index.
        std::atomic<int> primeiroErro{nucleos};
        const auto fatia = [&](int k) {
            const int de = inicio + k * Fatia;
            const int ate = std::min(n, de + Fatia);
            try {
                // A slice carries on while no earlier slice has failed. A failure in slice 2 does
                // not stop slice 1, which may still find an earlier title to refuse. Relaxed order
                // is enough because a late view of the value costs only some extra work.
                for (int i = de; i < ate && primeiroErro.load(std::memory_order_relaxed) > k; ++i) {
                    antecipa.Antes(i);
                    escreve(*partes[size_t(k)], titulos.Items(i), i);
                }
            } catch (...) {
                // An exception leaving a std::thread would end the program, so it is stored here
                // and raised again on the calling thread.
                erros[size_t(k)] = std::current_exception();
                int antes = primeiroErro.load();
                // Lowers the value to k only if k is smaller; a failed exchange reloads antes and
                // tries again. Whether slice 1 or slice 3 fails first, the value ends as 1.
                while (k < antes && !primeiroErro.compare_exchange_weak(antes, k)) {
                }
            }
        };
        std::vector<std::thread> outras;
        // Slice 0 is left to the calling thread, and slices that would start past the last title
        // are not launched.
        for (int k = 1; k < nucleos && inicio + k * Fatia < n; ++k)
            outras.emplace_back(fatia, k);
        // Exceptions from slice 0 are stored as well, so a refused title there still lets the
        // threads below be joined.
        fatia(0);
        for (std::thread& t : outras)
            t.join();
        // Appending in slice order keeps the records in title order. At the first failed slice the
        // earlier ones are already in the file, its own partial records are not, and later slices
        // that stopped early are not reached.
        for (int k = 0; k < nucleos; ++k) {
            if (erros[size_t(k)])
                std::rethrow_exception(erros[size_t(k)]);
            a.Acrescenta(*partes[size_t(k)]);
        }
    }
}


// The title's bank code as codigo3 writes it, without a text of its own (once a title).
bool doBanco(const T& t, QStringView codigo)
{
    char16_t c[3];
    // Fills the code to three digits before comparing, so a bank held as "33" matches "033".
    FormatarTextoEm(conta(t).Banco.Codigo(), 3, false, u'0', c);
    return QStringView(c, 3) == codigo;
}

// The code is worked out once by the caller and passed in, since this runs for each title. The
// comparison is with three characters, so codigoBanco must have exactly three.
void confereBanco400(const TgbClasseBanco& banco, const QString& codigoBanco, const T& t)
{
    if (!doBanco(t, codigoBanco))
        falha(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(banco.Codigo(), banco.GetNomeBanco()));
}

void trailer400(TgbArquivoRemessa& a, int titulos)
{
    Registro r(400);
    r.texto(1, 1, u"9");
    r.brancos(2, 394);
    // The header is record 1 and the titles take 2 to n + 1, so the trailer is n + 2: with 3
    // titles it is 000005.
    r.N(395, 400, titulos + 2);
    r.grava(a);
}

// ---- 341 and 653

void header341(TgbArquivoRemessa& a, const TgbClasseBanco& banco, const TgbCobranca& cob, const T& t)
{
    // Agency, account and name in the header come from the one title passed in, which the caller
    // takes from the front of the list. The details each carry their own title's data.
    const auto& c = conta(t);
    const QString codigoBanco = banco.Codigo();
    Registro r(400);
    r.texto(1, 11, u"01REMESSA01");
    r.Lb(12, 26, u"COBRANCA");
    r.X(27, 30, c.CodigoAgencia);
    r.texto(31, 32, u"00");
    r.X(33, 37, c.NumeroConta);
    r.Lb(38, 38, c.DigitoConta);
    r.brancos(39, 46);
    r.Lb(47, 76, t.Cedente.Nome);
    // Comes from the bank object because this layout serves both 341 and 653. As texto takes no
    // other width, the code must have three characters.
    r.texto(77, 79, codigoBanco);
    r.Lb(80, 94, banco.GetNomeBanco());
    r.ddmmyy(95, 100, cob.DataArquivo);
    r.brancos(101, 394);
    r.texto(395, 400, u"000001");
    r.grava(a);
}

// The index starts at 0. The bank must have been checked by confereBanco400 before this is called,
// as nothing here compares it.
void detalhe341(TgbArquivoRemessa& a, const T& t, int posicao)
{
    const auto& c = conta(t);
    const auto& e = t.Sacado.Endereco;
    Registro r(400);
    r.texto(1, 1, u"1");
    r.texto(2, 3, inscricao2(t.Cedente.TipoInscricao));
    r.X(4, 17, t.Cedente.NumeroCPFCGC);
    r.X(18, 21, c.CodigoAgencia);
    r.texto(22, 23, u"00");
    r.X(24, 28, c.NumeroConta);
    r.Lb(29, 29, c.DigitoConta);
    r.brancos(30, 37);
    r.Lb(38, 62, t.SeuNumero);
    r.X(63, 70, t.NossoNumero);
    r.zeros(71, 83);
    r.X(84, 86, t.Carteira);
    r.brancos(87, 107);
    r.texto(108, 108, u"I");
    r.texto(109, 110, comando(Comandos341, t));
    r.Lb(111, 120, t.NumeroDocumento);
    // An unset due date is not left blank: it is written as 301299.
    r.ddmmyy(121, 126, t.DataVencimento);
    r.centavos(127, 139, t.ValorDocumento, t);
    r.X(140, 142, c.Banco.Codigo());
    r.zeros(143, 147);
    r.texto(148, 149, especie(Especies341, t.EspecieDocumento));
    // Any value other than adSim is written as N.
    r.texto(150, 150, t.AceiteDocumento == adSim ? u"A" : u"N");
    r.ddmmyy(151, 156, t.DataDocumento);
    r.brancos(157, 160);
    r.centavos(161, 173, t.ValorMoraJuros, t);
    // Zeros mark a title without a discount date; ddmmyy would otherwise write day 0 as if it were
    // a real limit.
    if (t.DataDesconto.isNull())
        r.zeros(174, 179);
    else
        r.ddmmyy(174, 179, t.DataDesconto);
    r.centavos(180, 192, t.ValorDesconto, t);
    r.centavos(193, 205, t.ValorIOF, t);
    r.centavos(206, 218, t.ValorAbatimento, t);
    r.texto(219, 220, inscricao2(t.Sacado.TipoInscricao));
    r.X(221, 234, t.Sacado.NumeroCPFCGC);
    r.Lb(235, 264, t.Sacado.Nome);
    r.brancos(265, 274);
    r.Lb(275, 314, RuaNumeroComplemento(e));
    r.Lb(315, 326, e.Bairro);
    // Aligned to the left with zeros after it, unlike the numeric fields: a five-digit 01310
    // becomes 01310000, where X would give 00001310.
    r.L0(327, 334, e.CEP.texto());
    r.Lb(335, 349, e.Cidade);
    r.Xb(350, 351, e.Estado.texto());
    r.brancos(352, 394);
    // Detail 0 follows the header, which is 000001, so it is numbered 000002.
    r.N(395, 400, posicao + 2);
    r.grava(a);
}

// ---- 104, CNAB 400

void header104_400(TgbArquivoRemessa& a, const TgbCobranca& cob, const T& t)
{
    // This layout gives the account 11 positions, where the 341 one gives it 5, so the fields
    // after it do not line up and the two headers cannot share code.
    const auto& c = conta(t);
    Registro r(400);
    r.texto(1, 11, u"01REMESSA01");
    r.Lb(12, 26, u"COBRANCA");
    r.X(27, 30, c.CodigoAgencia);
    r.X(31, 41, c.NumeroConta);
    r.Lb(42, 42, c.DigitoConta);
    r.brancos(43, 46);
    r.Lb(47, 76, t.Cedente.Nome);
    // Taken from the title rather than from the bank object; the per-title check that compares the
    // two runs after the header has been written.
    r.X(77, 79, c.Banco.Codigo());
    r.Lb(80, 94, u"C ECON FEDERAL");
    r.ddmmyy(95, 100, cob.DataArquivo);
    r.brancos(101, 389);
    r.N(390, 394, cob.NumeroArquivo);
    r.texto(395, 400, u"000001");
    r.grava(a);
}

// Numbered as in the 341 layout, from the index within the whole list, so the numbers run on
// across slices written by different threads.
void detalhe104_400(TgbArquivoRemessa& a, const T& t, int posicao)
{
    const auto& c = conta(t);
    const auto& e = t.Sacado.Endereco;
    Registro r(400);
    r.texto(1, 1, u"1");
    r.texto(2, 3, inscricao2(t.Cedente.TipoInscricao));
    r.X(4, 17, t.Cedente.NumeroCPFCGC);
    r.X(18, 21, c.CodigoAgencia);
    r.X(22, 32, c.NumeroConta);
    r.Lb(33, 33, c.DigitoConta);
    r.brancos(34, 35);
    r.texto(36, 37, u"00");
    r.Lb(38, 62, t.SeuNumero);
    r.X(63, 72, t.NossoNumero);
    // The check digit is calculated at this point from the title, not read from a stored field.
    r.Lb(73, 73, t.CalcularDigitoNossoNumero());
    r.brancos(74, 76);
    r.Lb(77, 106, t.Instrucoes.join(u"\r\n"_qs));
    r.X(107, 108, t.Carteira);
    r.texto(109, 110, u"01");
    r.Lb(111, 120, t.SeuNumero);
    r.ddmmyy(121, 126, t.DataVencimento);
    r.centavos(127, 139, t.ValorDocumento, t);
    r.X(140, 142, c.Banco.Codigo());
    r.zeros(143, 147);
    r.texto(148, 149, u"09");
    r.texto(150, 150, u"N");
    r.ddmmyy(151, 156, t.DataDocumento);
    r.brancos(157, 160);
    r.zeros(161, 173);
    r.zeros(174, 179);
    r.zeros(180, 192);
    r.zeros(193, 205);
    r.zeros(206, 218);
    r.texto(219, 220, inscricao2(t.Sacado.TipoInscricao));
    r.X(221, 234, t.Sacado.NumeroCPFCGC);
    r.Lb(235, 274, t.Sacado.Nome);
    r.Lb(275, 314, RuaNumeroComplemento(e));
    r.Lb(315, 326, e.Bairro);
    r.L0(327, 334, e.CEP.texto());
    r.Lb(335, 349, e.Cidade);
    r.Xb(350, 351, e.Estado.texto());
    r.zeros(352, 357);
    r.zeros(358, 367);
    r.brancos(368, 389);
    r.texto(390, 391, u"00");
    r.texto(392, 393, u"00");
    r.texto(394, 394, u"1");
    r.N(395, 400, posicao + 2);
    r.grava(a);
}

// ---- 104, CNAB 240

// The module-11 digit of agency (5) and account (12) formatted side by side,
// computed over a buffer; an account that is not all digits goes through the
// text routine, which raises as it always did.
char16_t digitoAgenciaConta240(const TgbContaBancaria& c)
{
    // Agency and account are filled to 5 and 12 digits first, as the weights depend on the
    // position counted from the right.
    char16_t n[17];
    FormatarTextoEm(c.CodigoAgencia, 5, false, u'0', n);
    FormatarTextoEm(c.NumeroConta, 12, false, u'0', n + 5);
    int soma = 0;
    int peso = 2;
    // From the right the weights run 2 to 9 and start again. Agency 1234 and account 568 become
    // 01234 and 000000000568: the account adds 16 + 18 + 20 = 54 and the agency 24 + 21 + 16 + 9 =
    // 70. The sum 124 leaves 3 over 11, so the digit is 8.
    for (int i = 16; i >= 0; --i) {
        if (n[i] < u'0' || n[i] > u'9')
            return CalcularModulo11Peso(QStringView(n, 17).toString(), 9, false).at(0).unicode();
        soma += (n[i] - u'0') * peso;
        peso = peso >= 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit in one position, so both become 0.
    return char16_t(u'0' + (resto <= 1 ? 0 : 11 - resto));
}

// Compares with the literal 104 instead of the bank object's code, matching the literal written at
// the start of the 240 records.
void confereBanco240(const TgbClasseBanco& banco, const T& t)
{
    if (!doBanco(t, u"104"))
        falha(QStringLiteral("O título (Nosso Número: %1) não pertence ao banco %2 (%3)")
                  .arg(t.NossoNumero, u"104"_qs, banco.GetNomeBanco()));
}

// Describes the company by the first title. The fields from 18 to 102, apart from 49 to 52 and the
// joint digit at 72, are the ones the HeaderArquivo240 table reads from a return, so a change of
// position here is worth comparing with it.
void headerArquivo240(TgbArquivoRemessa& a, const TgbCobranca& cob, const T& t)
{
    const auto& c = conta(t);
    Registro r(240);
    r.texto(1, 3, u"104");
    r.texto(4, 7, u"0000");
    r.texto(8, 8, u"0");
    r.brancos(9, 17);
    r.texto(18, 18, inscricao1(t.Cedente.TipoInscricao));
    r.X(19, 32, t.Cedente.NumeroCPFCGC);
    r.X(33, 48, t.Cedente.CodigoCedente);
    r.brancos(49, 52);
    r.X(53, 57, c.CodigoAgencia);
    r.X(58, 58, c.DigitoAgencia);
    r.X(59, 70, c.NumeroConta);
    r.X(71, 71, c.DigitoConta);
    // One digit for agency and account together, besides the separate digits of each at 58 and 71.
    r.caractere(72, digitoAgenciaConta240(c));
    r.Lb(73, 102, t.Cedente.Nome);
    r.Lb(103, 132, u"CAIXA ECONOMICA FEDERAL");
    r.brancos(133, 142);
    r.texto(143, 143, u"1");
    r.ddmmyyyy(144, 151, cob.DataArquivo);
    r.hhmmss(152, 157, cob.DataArquivo);
    r.N(158, 163, cob.NumeroArquivo);
    r.texto(164, 166, u"030");
    r.zeros(167, 171);
    r.brancos(172, 191);
    // The marker is written for tmRemessaTeste alone; with any other movement the positions must
    // still be filled, hence the blanks.
    if (cob.TipoMovimento == tmRemessaTeste)
        r.Lb(192, 211, u"REMESSA-TESTE");
    else
        r.brancos(192, 211);
    r.brancos(212, 240);
    r.grava(a);
}

// The company's registration number takes 15 positions here against 14 in the file header, which
// moves the fields after it by one. The single-digit fields of agency and account also use Lb, so
// an empty one becomes a blank here and a zero there.
void headerLote240(TgbArquivoRemessa& a, const TgbCobranca& cob, const T& t)
{
    const auto& c = conta(t);
    Registro r(240);
    r.texto(1, 3, u"104");
    r.texto(4, 7, u"0001");
    r.texto(8, 8, u"1");
    r.texto(9, 9, u"R");
    r.texto(10, 11, u"01");
    r.texto(12, 13, u"00");
    r.texto(14, 16, u"020");
    r.brancos(17, 17);
    r.texto(18, 18, inscricao1(t.Cedente.TipoInscricao));
    r.X(19, 33, t.Cedente.NumeroCPFCGC);
    r.X(34, 49, t.Cedente.CodigoCedente);
    r.brancos(50, 53);
    r.X(54, 58, c.CodigoAgencia);
    r.Lb(59, 59, c.DigitoAgencia);
    r.X(60, 71, c.NumeroConta);
    r.Lb(72, 72, c.DigitoConta);
    r.caractere(73, digitoAgenciaConta240(c));
    r.Lb(74, 103, t.Cedente.Nome);
    r.brancos(104, 143);
    r.brancos(144, 183);
    // The file number and, after it, the file date stand where LerRetornoCNAB240 looks for them in
    // a return's batch header.
    r.N(184, 191, cob.NumeroArquivo);
    r.ddmmyyyy(192, 199, cob.DataArquivo);
    r.brancos(200, 207);
    r.brancos(208, 240);
    r.grava(a);
}

QString emissao240(TEmissaoBoleto e)
{
    switch (e) {
    case ebBancoEmite:
        return u"11"_qs;
    case ebClienteEmite:
        return u"22"_qs;
    case ebBancoReemite:
        return u"41"_qs;
    case ebBancoNaoReemite:
        return u"52"_qs;
    }
    // Reached only by a value outside the four cases, which is sent with the same code as
    // ebClienteEmite.
    return u"22"_qs;
}

// Whole days from the due date; the field's width bounds them, and a longer
// term is refused rather than cut to its last digits.
void prazo(Registro& r, int De, int Ate, const T& t, const QDateTime& data, const QString& oQue)
{
    const int largura = Ate - De + 1;
    const QDateTime de = ouDiaZero(t.DataVencimento);
    const QDateTime ate = ouDiaZero(data);
    // A last day that is not complete does not count: from 10/03 at 14:00 to 13/03 at 09:00 there
    // are 3 calendar days but 2 whole ones.
    const qint64 dias = de.date().daysTo(ate.date()) - (ate.time() < de.time() ? 1 : 0);
    // Becomes 10 to the power of the width, so two positions take up to 99 days and three up to
    // 999.
    qint64 limite = 1;
    for (int i = 0; i < largura; ++i)
        limite *= 10;
    if (dias >= 0 && dias < limite)
        return r.N(De, Ate, dias); // zero-filled digits, no text
    const QString s = QString::number(dias);
    // A term of 120 days in two positions ends here, because cutting it to 20 would have the bank
    // act on another day.
    if (s.size() > largura)
        falha(QStringLiteral("Prazo de %1 de %2 dias não cabe no arquivo remessa - %3")
                  .arg(oQue, s, identificacao(t)));
    r.texto(De, Ate, s.rightJustified(largura, u'0'));
}

// Title i takes two records of the batch, P and then Q, so the numbers come in pairs: 1 and 2 for
// title 0, 3 and 4 for title 1. segmentoQ must be called right after this with the same index.
void segmentoP(TgbArquivoRemessa& a, const T& t, int posicao)
{
    const auto& c = conta(t);
    // These four flags are settled once so that each code and the date, amount or term beside it
    // agree. An amount of zero or less counts as no interest or no discount.
    const bool juros = t.ValorMoraJuros > 0;
    const bool desconto = t.ValorDesconto > 0;
    // An unset protest date counts as day 0 and so is not later than a real due date, which means
    // no protest. With the due date itself unset, a set protest date would be tens of thousands of
    // days away, and prazo refuses that.
    const bool protesto = ouDiaZero(t.DataVencimento) < ouDiaZero(t.DataProtesto);
    const bool baixa = ouDiaZero(t.DataVencimento) < ouDiaZero(t.DataBaixa);
    Registro r(240);
    r.texto(1, 3, u"104");
    r.texto(4, 7, u"0001");
    r.texto(8, 8, u"3");
    r.N(9, 13, 2 * posicao + 1);
    r.texto(14, 14, u"P");
    r.brancos(15, 15);
    r.texto(16, 17, comando(Movimentos240, t));
    r.X(18, 22, c.CodigoAgencia);
    r.Lb(23, 23, c.DigitoAgencia);
    r.X(24, 35, c.NumeroConta);
    r.Lb(36, 36, c.DigitoConta);
    r.caractere(37, digitoAgenciaConta240(c));
    r.brancos(38, 46);
    r.X(47, 57, t.NossoNumero);
    r.texto(58, 58, u"1");
    r.texto(59, 59, u"1");
    r.texto(60, 60, u"1");
    r.texto(61, 62, emissao240(t.EmissaoBoleto));
    r.X(63, 73, t.SeuNumero);
    r.brancos(74, 77);
    r.ddmmyyyy(78, 85, t.DataVencimento);
    r.centavos(86, 100, t.ValorDocumento, t);
    r.zeros(101, 105);
    r.brancos(106, 106);
    r.texto(107, 108, especie(Especies240, t.EspecieDocumento));
    r.texto(109, 109, t.AceiteDocumento == adSim ? u"A" : u"N");
    r.ddmmyyyy(110, 117, t.DataDocumento);
    r.texto(118, 118, juros ? u"1" : u"4");
    // Interest with no start date keeps code 1 and its amount, and the date goes as zeros instead
    // of day 0.
    if (juros && !t.DataMoraJuros.isNull())
        r.ddmmyyyy(119, 126, t.DataMoraJuros);
    else
        r.zeros(119, 126);
    // Without interest the field is written as zeros directly, so the record still has no gap.
    if (juros)
        r.centavos(127, 141, t.ValorMoraJuros, t);
    else
        r.zeros(127, 141);
    r.texto(142, 142, desconto ? u"1" : u"0");
    if (desconto && !t.DataDesconto.isNull())
        r.ddmmyyyy(143, 150, t.DataDesconto);
    else
        r.zeros(143, 150);
    if (desconto)
        r.centavos(151, 165, t.ValorDesconto, t);
    else
        r.zeros(151, 165);
    // IOF and abatement have no flag: zero is written as zeros, and a negative amount is refused
    // by centavos.
    r.centavos(166, 180, t.ValorIOF, t);
    r.centavos(181, 195, t.ValorAbatimento, t);
    r.Lb(196, 220, t.SeuNumero);
    r.texto(221, 221, protesto ? u"1" : u"3");
    // The strict comparison made for the flag means the term is not negative here, and two
    // positions limit it to 99 days.
    if (protesto)
        prazo(r, 222, 223, t, t.DataProtesto, u"protesto"_qs);
    else
        r.zeros(222, 223);
    r.texto(224, 224, baixa ? u"1" : u"2");
    // Three positions here, so up to 999 days, one more digit than the protest term.
    if (baixa)
        prazo(r, 225, 227, t, t.DataBaixa, u"baixa"_qs);
    else
        r.zeros(225, 227);
    r.texto(228, 229, u"09");
    r.brancos(230, 239);
    r.brancos(240, 240);
    r.grava(a);
}

void segmentoQ(TgbArquivoRemessa& a, const T& t, int posicao)
{
    const auto& e = t.Sacado.Endereco;
    const TTipoInscricao i = t.Sacado.TipoInscricao;
    Registro r(240);
    r.texto(1, 3, u"104");
    r.texto(4, 7, u"0001");
    r.texto(8, 8, u"3");
    // Follows the P record of the same title, numbered 2 * posicao + 1.
    r.N(9, 13, 2 * posicao + 2);
    r.texto(14, 14, u"Q");
    r.brancos(15, 15);
    // The same lookup as in segment P, so both records of a title carry the same movement code.
    r.texto(16, 17, comando(Movimentos240, t));
    // Kept apart from inscricao1 because the remaining types are 9 in this record, not 3.
    r.texto(18, 18, i == tiPessoaFisica ? u"1" : i == tiPessoaJuridica ? u"2" : u"9");
    r.X(19, 33, t.Sacado.NumeroCPFCGC);
    r.Lb(34, 73, t.Sacado.Nome);
    r.Lb(74, 113, RuaNumeroComplemento(e));
    r.Lb(114, 128, e.Bairro);
    r.L0(129, 136, e.CEP.texto());
    r.Lb(137, 151, e.Cidade);
    r.Xb(152, 153, e.Estado.texto());
    r.texto(154, 154, u"0");
    r.zeros(155, 169);
    r.brancos(170, 209);
    r.brancos(210, 212);
    r.brancos(213, 232);
    r.brancos(233, 240);
    r.grava(a);
}

void trailerLote240(TgbArquivoRemessa& a, int titulos)
{
    Registro r(240);
    r.texto(1, 3, u"104");
    r.texto(4, 7, u"0001");
    r.texto(8, 8, u"5");
    r.brancos(9, 17);
    // Each title has two records, and the batch's own header and trailer are counted: 3 titles
    // give 8.
    r.N(18, 23, 2 * titulos + 2);
    r.zeros(24, 29);
    r.zeros(30, 46);
    r.brancos(47, 69);
    r.zeros(70, 75);
    r.zeros(76, 92);
    r.brancos(93, 123);
    r.brancos(124, 240);
    r.grava(a);
}

void trailerArquivo240(TgbArquivoRemessa& a, int titulos)
{
    Registro r(240);
    r.texto(1, 3, u"104");
    r.texto(4, 7, u"9999");
    r.texto(8, 8, u"9");
    r.brancos(9, 17);
    r.texto(18, 23, u"000001");
    // Counts the whole file, so the file header and trailer come on top of the batch's records: 3
    // titles give 10.
    r.N(24, 29, 2 * titulos + 4);
    r.brancos(30, 35);
    r.brancos(36, 240);
    r.grava(a);
}

// ---- readers

const QString RetornoVazio = QStringLiteral("O retorno está vazio. Não há dados para processar");

// The titles read so far; handed to the container only when the whole file
// has been read, so a bad line leaves the container without titles.
class TitulosLidos {
public:
    void Adiciona(const T& t)
    {
        // A copy is needed because the 400 readers go on using the same working title for the next
        // line.
        auto copia = std::make_unique<T>();
        copia->Assign(t);
        m_titulos.push_back(std::move(copia));
    }
    void Entrega(TgbCobranca& cob)
    {
        // Old titles are cleared first, then each new one is inserted at the end, which keeps the
        // order of the file. The container takes ownership, leaving empty pointers that the clear
        // below discards.
        cob.Titulos.Clear();
        for (auto& t : m_titulos)
            cob.Titulos.Insert(cob.Titulos.Count(), std::move(t));
        m_titulos.clear();
    }

private:
    std::vector<std::unique_ptr<T>> m_titulos;
};

void confereHeader400(const TgbClasseBanco& banco, const TgbCobranca& cob, const QString& linha,
                      const QString& sufixo)
{
    // Covers positions 1 to 19 of the header. The suffix is the caller's because each layout words
    // the refusal in its own way.
    if (!linha.startsWith(u"02RETORNO01COBRANCA"))
        falha(cob.NomeArquivo + sufixo);
    // A header shorter than 79 characters is refused by TrechoRetorno itself, with the line and
    // positions, before any comparison.
    if (TrechoRetorno(linha, 1, 77, 79).Texto() != banco.Codigo())
        falha(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2")
                  .arg(banco.Codigo(), banco.GetNomeBanco()));
}

// Bank and company name come from the header, not the detail line, so this runs after LerRegistro
// on each title.
void cedenteDoArquivo(T& t, const TgbClasseBanco& banco, const QString& nome)
{
    t.Cedente.ContaBancaria.Banco.SetCodigo(banco.Codigo());
    t.Cedente.Nome = nome;
}

// Positions start at 1 and include both ends, and unlike the writers' records the table may leave
// gaps, which are not read. LerRegistro runs every row on every line, so one working title can be
// reused without values of the previous line staying in these fields.
const std::vector<CampoRetorno> Detalhe341 = {
    {2, 3, [](T& t, const TrechoRetorno& c) { t.Cedente.TipoInscricao = inscricaoLida(c.Texto(), u"01"_qs, u"02"_qs); }},
    {4, 17, [](T& t, const TrechoRetorno& c) { t.Cedente.NumeroCPFCGC = c.Texto(); }},
    {18, 21, [](T& t, const TrechoRetorno& c) { t.Cedente.ContaBancaria.CodigoAgencia = c.Texto(); }},
    {24, 28, [](T& t, const TrechoRetorno& c) {
         // The same positions fill both the account and the company's code; the next row does the
         // same with their digits.
         t.Cedente.ContaBancaria.NumeroConta = c.Texto();
         t.Cedente.CodigoCedente = c.Texto();
     }},
    {29, 29, [](T& t, const TrechoRetorno& c) {
         t.Cedente.ContaBancaria.DigitoConta = c.Texto();
         t.Cedente.DigitoCodigoCedente = c.Texto();
     }},
    {38, 62, [](T& t, const TrechoRetorno& c) { t.SeuNumero = c.Texto(); }},
    {63, 70, [](T& t, const TrechoRetorno& c) { t.NossoNumero = c.Texto(); }},
    {83, 85, [](T& t, const TrechoRetorno& c) { t.Carteira = c.Texto(); }},
    {109, 110, [](T& t, const TrechoRetorno& c) { t.TipoOcorrencia = ocorrencia(Retornos341, c.Inteiro()); }},
    {153, 165, [](T& t, const TrechoRetorno& c) { t.ValorDocumento = c.Valor(); }},
    {174, 175, [](T& t, const TrechoRetorno& c) { t.EspecieDocumento = especieLida341(c); }},
    {176, 188, [](T& t, const TrechoRetorno& c) { t.ValorDespesaCobranca = c.Valor(); }},
    {215, 227, [](T& t, const TrechoRetorno& c) { t.ValorIOF = c.Valor(); }},
    {228, 240, [](T& t, const TrechoRetorno& c) { t.ValorAbatimento = c.Valor(); }},
    {241, 253, [](T& t, const TrechoRetorno& c) { t.ValorDesconto = c.Valor(); }},
    {267, 279, [](T& t, const TrechoRetorno& c) { t.ValorMoraJuros = c.Valor(); }},
    {280, 292, [](T& t, const TrechoRetorno& c) { t.ValorOutrosCreditos = c.Valor(); }},
    {296, 301, [](T& t, const TrechoRetorno& c) { t.DataCredito = c.Data(); }},
    {325, 354, [](T& t, const TrechoRetorno& c) {
         t.Sacado.Nome = c.Texto();
         // The table reads no registration type for the payer, so it is set outright along with
         // the name.
         t.Sacado.TipoInscricao = tiOutro;
     }},
};

// Close to Detalhe341 but not interchangeable with it: the occurrence has three positions at 80,
// NossoNumero has ten, and the credit date starts at 294 instead of 296.
const std::vector<CampoRetorno> Detalhe104_400 = {
    {2, 3, [](T& t, const TrechoRetorno& c) { t.Cedente.TipoInscricao = inscricaoLida(c.Texto(), u"01"_qs, u"02"_qs); }},
    {4, 17, [](T& t, const TrechoRetorno& c) { t.Cedente.NumeroCPFCGC = c.Texto(); }},
    {18, 21, [](T& t, const TrechoRetorno& c) { t.Cedente.ContaBancaria.CodigoAgencia = c.Texto(); }},
    {22, 32, [](T& t, const TrechoRetorno& c) { t.Cedente.ContaBancaria.NumeroConta = c.Texto(); }},
    {33, 33, [](T& t, const TrechoRetorno& c) { t.Cedente.ContaBancaria.DigitoConta = c.Texto(); }},
    {38, 62, [](T& t, const TrechoRetorno& c) { t.SeuNumero = c.Texto(); }},
    {63, 72, [](T& t, const TrechoRetorno& c) { t.NossoNumero = c.Texto(); }},
    {80, 82, [](T& t, const TrechoRetorno& c) {
         // The same three characters are used twice, as a number to find the occurrence and as
         // text for the reason. The text keeps a code that the table maps to a general occurrence.
         t.TipoOcorrencia = ocorrencia(Retornos104_400, c.Inteiro());
         t.MotivoRejeicaoComando = c.Texto();
     }},
    {107, 108, [](T& t, const TrechoRetorno& c) { t.Carteira = c.Texto(); }},
    {153, 165, [](T& t, const TrechoRetorno& c) { t.ValorDocumento = c.Valor(); }},
    {176, 188, [](T& t, const TrechoRetorno& c) { t.ValorDespesaCobranca = c.Valor(); }},
    {215, 227, [](T& t, const TrechoRetorno& c) { t.ValorIOF = c.Valor(); }},
    {228, 240, [](T& t, const TrechoRetorno& c) { t.ValorAbatimento = c.Valor(); }},
    {241, 253, [](T& t, const TrechoRetorno& c) { t.ValorDesconto = c.Valor(); }},
    {267, 279, [](T& t, const TrechoRetorno& c) { t.ValorMoraJuros = c.Valor(); }},
    {280, 292, [](T& t, const TrechoRetorno& c) { t.ValorOutrosCreditos = c.Valor(); }},
    {294, 299, [](T& t, const TrechoRetorno& c) { t.DataCredito = c.Data(); }},
    {325, 354, [](T& t, const TrechoRetorno& c) { t.Sacado.Nome = c.Texto(); }},
};

// Applied once, to the title that serves as the base for all the others in a 240 return. Position
// 72, the joint digit of agency and account, is not read.
const std::vector<CampoRetorno> HeaderArquivo240 = {
    {18, 18, [](T& t, const TrechoRetorno& c) { t.Cedente.TipoInscricao = inscricaoLida(c.Texto(), u"1"_qs, u"2"_qs); }},
    {19, 32, [](T& t, const TrechoRetorno& c) { t.Cedente.NumeroCPFCGC = c.Texto(); }},
    {33, 48, [](T& t, const TrechoRetorno& c) { t.Cedente.CodigoCedente = c.Texto(); }},
    {53, 57, [](T& t, const TrechoRetorno& c) { t.Cedente.ContaBancaria.CodigoAgencia = c.Texto(); }},
    {58, 58, [](T& t, const TrechoRetorno& c) { t.Cedente.ContaBancaria.DigitoAgencia = c.Texto(); }},
    {59, 70, [](T& t, const TrechoRetorno& c) { t.Cedente.ContaBancaria.NumeroConta = c.Texto(); }},
    {71, 71, [](T& t, const TrechoRetorno& c) { t.Cedente.ContaBancaria.DigitoConta = c.Texto(); }},
    {73, 102, [](T& t, const TrechoRetorno& c) { t.Cedente.Nome = c.Aparado(); }},
};

// Segment T identifies the title and gives its occurrence, due date and face value. The amounts of
// the payment come from segment U, if the title has one.
const std::vector<CampoRetorno> SegmentoT = {
    {16, 17, [](T& t, const TrechoRetorno& c) { t.TipoOcorrencia = ocorrencia(Retornos104_240, c.Inteiro()); }},
    {47, 56, [](T& t, const TrechoRetorno& c) { t.NossoNumero = c.Texto(); }},
    {59, 69, [](T& t, const TrechoRetorno& c) { t.SeuNumero = c.Texto(); }},
    {74, 81, [](T& t, const TrechoRetorno& c) { t.DataVencimento = c.Data(); }},
    {82, 96, [](T& t, const TrechoRetorno& c) { t.ValorDocumento = c.Valor(); }},
    {133, 133, [](T& t, const TrechoRetorno& c) { t.Sacado.TipoInscricao = inscricaoLida(c.Texto(), u"1"_qs, u"2"_qs); }},
    {134, 148, [](T& t, const TrechoRetorno& c) { t.Sacado.NumeroCPFCGC = c.Texto(); }},
    {149, 188, [](T& t, const TrechoRetorno& c) { t.Sacado.Nome = c.Aparado(); }},
    {199, 213, [](T& t, const TrechoRetorno& c) { t.ValorDespesaCobranca = c.Valor(); }},
    {214, 223, [](T& t, const TrechoRetorno& c) { t.MotivoRejeicaoComando = c.Texto(); }},
};

// Applied on top of the title segment T has filled, and it touches none of the fields T sets.
// Without a U these fields keep what the base title had.
const std::vector<CampoRetorno> SegmentoU = {
    {18, 32, [](T& t, const TrechoRetorno& c) { t.ValorMoraJuros = c.Valor(); }},
    {33, 47, [](T& t, const TrechoRetorno& c) { t.ValorDesconto = c.Valor(); }},
    {48, 62, [](T& t, const TrechoRetorno& c) { t.ValorAbatimento = c.Valor(); }},
    {63, 77, [](T& t, const TrechoRetorno& c) { t.ValorIOF = c.Valor(); }},
    {108, 122, [](T& t, const TrechoRetorno& c) { t.ValorOutrasDespesas = c.Valor(); }},
    {123, 137, [](T& t, const TrechoRetorno& c) { t.ValorOutrosCreditos = c.Valor(); }},
    {146, 153, [](T& t, const TrechoRetorno& c) { t.DataCredito = c.Data(); }},
};

} // namespace

// ---- records

QString MontarRegistro(const std::vector<CampoRegistro>& Campos, int Tamanho)
{
    QString linha;
    linha.reserve(Tamanho);
    for (const auto& c : Campos) {
        // The same rule Registro keeps, here for a table of ready texts: each field starts one
        // position after the text so far and is exactly as wide as its range. The message names
        // the position where the table goes wrong.
        if (c.De != linha.size() + 1 || c.Texto.size() != c.Ate - c.De + 1)
            throw std::logic_error("record table out of step at position " + std::to_string(c.De));
        linha += c.Texto;
    }
    if (linha.size() != Tamanho)
        throw std::logic_error("record table does not reach the record's end");
    return linha;
}

TrechoRetorno::TrechoRetorno(const QString& Linha, int NumeroLinha, int De, int Ate)
    : m_numeroLinha(NumeroLinha), m_de(De), m_ate(Ate)
{
    // Without this test mid would return a shorter text, and a cut line would be read as smaller
    // amounts or other dates.
    if (Linha.size() < Ate)
        falha(QStringLiteral("Linha %1 do arquivo retorno tem %2 caracteres e não alcança as posições %3 a %4")
                  .arg(NumeroLinha)
                  .arg(Linha.size())
                  .arg(De)
                  .arg(Ate));
    m_texto = Linha.mid(De - 1, Ate - De + 1);
}

void TrechoRetorno::recusa(const QString& oQue) const
{
    // The text from the file goes in with the last arg call, together with oQue, so a "%5" inside
    // it is not replaced.
    falha(QStringLiteral("Linha %1 do arquivo retorno, posições %2 a %3: \"%4\" não é %5")
              .arg(m_numeroLinha)
              .arg(m_de)
              .arg(m_ate)
              .arg(m_texto, oQue));
}

qint64 TrechoRetorno::Inteiro() const
{
    const QString s = Aparado();
    // Eighteen digits fit in a qint64 whatever they are, so the conversion below cannot overflow.
    // Blank text is refused, not read as 0; a field that may be blank has to be tested first, as
    // especieLida341 does.
    if (s.isEmpty() || s.size() > 18)
        recusa(u"um número"_qs);
    // Accepts 0 to 9 alone: a sign, a separator, an inner blank or a digit of another script is
    // refused.
    for (const QChar ch : s)
        if (ch < u'0' || ch > u'9')
            recusa(u"um número"_qs);
    return s.toLongLong();
}

qint64 TrechoRetorno::Valor() const
{
    const QString s = Aparado();
    // Two more digits are added by the multiplication, so 16 is the longest that stays within the
    // 18 digits a qint64 is sure to hold.
    if (s.size() > 16)
        recusa(u"um número"_qs);
    // The file gives cents and the titles keep two digits more: 0000000012345, or 123,45, becomes
    // 1234500. Registro::centavos divides by the same 100.
    return Inteiro() * 100;
}

QDateTime TrechoRetorno::Data() const
{
    const QString s = Aparado();
    // Blanks and zeros both mean that the bank gave no date, and the result is a null QDateTime
    // rather than a refusal.
    if (s.isEmpty() || s == QString(s.size(), u'0'))
        return {};
    // From here on the full text is used, not the trimmed one, because day, month and year are
    // found by position. A date with a blank in it fails the digit test.
    if (m_texto.size() != 6 && m_texto.size() != 8)
        recusa(u"uma data"_qs);
    for (const QChar ch : m_texto)
        if (ch < u'0' || ch > u'9')
            recusa(u"uma data"_qs);
    const int dia = m_texto.left(2).toInt();
    const int mes = m_texto.mid(2, 2).toInt();
    int ano = m_texto.mid(4).toInt();
    // Two-digit years from 70 to 99 belong to the 1900s and 00 to 69 to the 2000s: 70 is 1970 and
    // 69 is 2069.
    if (m_texto.size() == 6)
        ano += ano > 69 ? 1900 : 2000;
    const QDate d(ano, mes, dia);
    // Catches digits that form no day of the calendar, such as 310224.
    if (!d.isValid())
        recusa(u"uma data"_qs);
    return QDateTime(d, QTime(0, 0));
}

void LerRegistro(TgbTitulo& ATitulo, const QString& Linha, int NumeroLinha, const std::vector<CampoRetorno>& Campos)
{
    // Rows run in table order, and a refusal in one leaves the title partly filled. The readers
    // drop that title, as the exception passes through before it is added to the list.
    for (const auto& c : Campos)
        c.Grava(ATitulo, TrechoRetorno(Linha, NumeroLinha, c.De, c.Ate));
}

// ---- banks 341 and 653

bool GerarRemessa341(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, TgbArquivoRemessa& ARemessa)
{
    const int n = ACobranca.Titulos.Count();
    // The header is built from title 0, so the list must not be empty. It is handed to ARemessa
    // before the titles are checked, so after a refusal the file already has at least this record.
    header341(ARemessa, Banco, ACobranca, ACobranca.Titulos.Items(0));
    const QString codigoBanco = Banco.Codigo();
    // May run on several threads at once, which is why it only reads what it captures and writes
    // to the file it is given.
    Detalhes(ARemessa, ACobranca.Titulos, [&](TgbArquivoRemessa& a, const T& t, int i) {
        confereBanco400(Banco, codigoBanco, t);
        detalhe341(a, t, i);
    });
    trailer400(ARemessa, n);
    return true;
}

bool LerRetorno341(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, const QStringList& ARetorno)
{
    // Clearing comes before any check, so a refused file leaves no titles, not even those of an
    // earlier read.
    ACobranca.Titulos.Clear();
    if (ARetorno.isEmpty())
        falha(RetornoVazio);
    const QString& header = ARetorno.first();
    confereHeader400(Banco, ACobranca, header, u" não é um arquivo de retorno de cobrança"_qs);
    const QString nome = TrechoRetorno(header, 1, 47, 76).Aparado();
    const QDateTime data = TrechoRetorno(header, 1, 95, 100).Data();
    const qint64 numero = TrechoRetorno(header, 1, 109, 113).Inteiro();

    TitulosLidos lidos;
    T trabalho;
    // The first and last lines are taken as header and trailer and are not read as titles. Line
    // numbers in messages start at 1, hence the i + 1 below.
    for (int i = 1; i < ARetorno.size() - 1; ++i) {
        // Records of any other type are passed over, not refused.
        if (!ARetorno.at(i).startsWith(u'1'))
            continue;
        LerRegistro(trabalho, ARetorno.at(i), i + 1, Detalhe341);
        cedenteDoArquivo(trabalho, Banco, nome);
        lidos.Adiciona(trabalho);
    }
    // Date, number and titles are stored after the last line has been read, so a refusal halfway
    // leaves the previous date and number in place. Five digits always fit in the qint32.
    ACobranca.DataArquivo = data;
    ACobranca.NumeroArquivo = qint32(numero);
    lidos.Entrega(ACobranca);
    return true;
}

// ---- bank 104

bool GerarRemessa104(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, TgbArquivoRemessa& ARemessa)
{
    // Both layouts belong to the same bank, so the collection's setting picks the writer. With
    // laOutro nothing is written and the answer is false, not an exception.
    switch (ACobranca.LayoutArquivo) {
    case laCNAB240:
        return GerarRemessaCNAB240(Banco, ACobranca, ARemessa);
    case laCNAB400:
        return GerarRemessaCNAB400(Banco, ACobranca, ARemessa);
    case laOutro:
        break;
    }
    return false;
}

bool GerarRemessaCNAB400(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, TgbArquivoRemessa& ARemessa)
{
    const int n = ACobranca.Titulos.Count();
    // As with the 341 layout, the list needs at least one title, since the header takes its
    // company data from the first.
    header104_400(ARemessa, ACobranca, ACobranca.Titulos.Items(0));
    const QString codigoBanco = Banco.Codigo();
    Detalhes(ARemessa, ACobranca.Titulos, [&](TgbArquivoRemessa& a, const T& t, int i) {
        confereBanco400(Banco, codigoBanco, t);
        detalhe104_400(a, t, i);
    });
    trailer400(ARemessa, n);
    return true;
}

bool GerarRemessaCNAB240(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, TgbArquivoRemessa& ARemessa)
{
    const int n = ACobranca.Titulos.Count();
    const T& primeiro = ACobranca.Titulos.Items(0);
    // The first title is checked before the headers that depend on it, so a title of another bank
    // at the front is refused with nothing written.
    confereBanco240(Banco, primeiro);
    headerArquivo240(ARemessa, ACobranca, primeiro);
    headerLote240(ARemessa, ACobranca, primeiro);
    Detalhes(ARemessa, ACobranca.Titulos, [&](TgbArquivoRemessa& a, const T& t, int i) {
        confereBanco240(Banco, t);
        // The two segments are written in one call for the title, so a division into slices cannot
        // separate them.
        segmentoP(a, t, i);
        segmentoQ(a, t, i);
    });
    trailerLote240(ARemessa, n);
    trailerArquivo240(ARemessa, n);
    return true;
}

bool LerRetorno104(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, const QStringList& ARetorno)
{
    ACobranca.Titulos.Clear();
    // The length of the first line alone decides the layout. An empty file counts as length 0 and
    // is refused below as an invalid size, so the readers' own test for an empty file serves those
    // who call them directly.
    const qsizetype tamanho = ARetorno.isEmpty() ? 0 : ARetorno.first().size();
    if (tamanho == 240) {
        ACobranca.LayoutArquivo = laCNAB240;
        return LerRetornoCNAB240(Banco, ACobranca, ARetorno);
    }
    if (tamanho == 400) {
        ACobranca.LayoutArquivo = laCNAB400;
        return LerRetornoCNAB400(Banco, ACobranca, ARetorno);
    }
    // Set before raising, so the collection does not keep the layout of an earlier file.
    ACobranca.LayoutArquivo = laOutro;
    falha(QStringLiteral("Tamanho de registro inválido: %1").arg(tamanho));
}

bool LerRetornoCNAB400(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, const QStringList& ARetorno)
{
    ACobranca.Titulos.Clear();
    if (ARetorno.isEmpty())
        falha(RetornoVazio);
    const QString& header = ARetorno.first();
    // Repeated here although LerRetorno104 has already looked at the length, because this reader
    // can also be called directly.
    if (header.size() != 400) {
        ACobranca.LayoutArquivo = laOutro;
        falha(QStringLiteral("Tamanho de registro diferente de 400 bytes. Tamanho = %1 bytes").arg(header.size()));
    }
    ACobranca.LayoutArquivo = laCNAB400;
    confereHeader400(Banco, ACobranca, header, u" não é um arquivo de retorno de cobrança com layout CNAB400"_qs);
    const QString nome = TrechoRetorno(header, 1, 47, 76).Aparado();
    const QDateTime data = TrechoRetorno(header, 1, 95, 100).Data();
    // Positions 390 to 394, where header104_400 writes the file number; the 341 return has it at
    // 109 to 113.
    const qint64 numero = TrechoRetorno(header, 1, 390, 394).Inteiro();

    TitulosLidos lidos;
    T trabalho;
    // As in LerRetorno341, the lines between the first and the last are read, and those not
    // starting with 1 are skipped. The working title can be shared because each line passes
    // through the whole table.
    for (int i = 1; i < ARetorno.size() - 1; ++i) {
        if (!ARetorno.at(i).startsWith(u'1'))
            continue;
        LerRegistro(trabalho, ARetorno.at(i), i + 1, Detalhe104_400);
        cedenteDoArquivo(trabalho, Banco, nome);
        lidos.Adiciona(trabalho);
    }
    ACobranca.DataArquivo = data;
    ACobranca.NumeroArquivo = qint32(numero);
    lidos.Entrega(ACobranca);
    return true;
}

bool LerRetornoCNAB240(const TgbClasseBanco& Banco, TgbCobranca& ACobranca, const QStringList& ARetorno)
{
    ACobranca.Titulos.Clear();
    if (ARetorno.isEmpty())
        falha(RetornoVazio);
    const QString& header = ARetorno.first();
    if (header.size() != 240) {
        ACobranca.LayoutArquivo = laOutro;
        falha(QStringLiteral("Tamanho de registro diferente de 240 bytes. Tamanho = %1 bytes").arg(header.size()));
    }
    ACobranca.LayoutArquivo = laCNAB240;
    // Index 142 is position 143, where headerArquivo240 writes 1; a return must have 2 there, so a
    // remittance file given by mistake is refused.
    if (header.at(142) != u'2')
        falha(ACobranca.NomeArquivo + u" não é um arquivo de retorno de cobrança com layout CNAB240"_qs);
    if (!header.startsWith(u"104"))
        falha(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(u"104"_qs, Banco.GetNomeBanco()));
    if (header.at(7) != u'0')
        falha(u"Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"_qs);

    // What the header gives every title; each segment T starts from it.
    T base;
    LerRegistro(base, header, 1, HeaderArquivo240);
    base.Cedente.ContaBancaria.Banco.SetCodigo(Banco.Codigo());

    // A file of a single line yields an empty text here, which TrechoRetorno then refuses with its
    // usual message instead of an index past the end.
    const QString lote = ARetorno.size() > 1 ? ARetorno.at(1) : QString();
    // A remittance batch has R01 in these positions, as headerLote240 writes it.
    if (TrechoRetorno(lote, 2, 9, 11).Texto() != u"T01")
        falha(u"Este não é um lote de retorno de cobrança"_qs);
    const QDateTime data = TrechoRetorno(lote, 2, 192, 199).Data();
    const qint64 numero = TrechoRetorno(lote, 2, 184, 191).Inteiro();

    auto segmento = [&](int i) { return TrechoRetorno(ARetorno.at(i), i + 1, 14, 14).Texto(); };
    TitulosLidos lidos;
    // In a file of 6 lines, 0 and 1 are headers and 4 and 5 trailers, so the last line with data
    // is 3. Being signed, the result turns negative for a file of 2 lines and the loop does not
    // start.
    const int ultimo = int(ARetorno.size()) - 3; // the batch and file trailers close the file
    for (int i = 2; i <= ultimo; ++i) {
        // Any other segment (or a U without its T) carries nothing of a title here.
        if (segmento(i) != u"T")
            continue;
        // A new title for each T, unlike the 400 readers: the U that fills the amounts may be
        // missing, and a reused title would keep those of the one before.
        T trabalho;
        trabalho.Assign(base);
        LerRegistro(trabalho, ARetorno.at(i), i + 1, SegmentoT);
        // Its U is the first one before the next T, past any other segment:
        // a title never takes the values of the one before it.
        for (int j = i + 1; j <= ultimo && segmento(j) != u"T"; ++j) {
            if (segmento(j) == u"U") {
                LerRegistro(trabalho, ARetorno.at(j), j + 1, SegmentoU);
                // Moves the outer loop to the U just used, so reading resumes after it: with T at
                // 2 and U at 4, the next line looked at is 5. Without a U the index stays, and the
                // outer loop skips the other segments itself.
                i = j;
                break;
            }
        }
        // Reached with or without a U, so a title that has only its T is delivered too.
        lidos.Adiciona(trabalho);
    }
    // The number has at most eight digits and fits in the qint32. As in the other readers, nothing
    // is stored until all the lines have been read.
    ACobranca.DataArquivo = data;
    ACobranca.NumeroArquivo = qint32(numero);
    lidos.Entrega(ACobranca);
    return true;
}

// ---- banks without files

bool RemessaNaoGerada(const TgbClasseBanco&, TgbCobranca&, TgbArquivoRemessa&) { return false; }
// Answers false and leaves the collection untouched, where RetornoIndisponivel raises; which of
// the two a bank uses decides whether its caller gets an answer or an exception.
bool RetornoNaoLido(const TgbClasseBanco&, TgbCobranca&, const QStringList&) { return false; }

namespace {
// Bank 275's unit names itself by Real's code in these refusals.
QString codigoNasRecusas(const TgbClasseBanco& b) { return b.Codigo() == u"275" ? u"356"_qs : b.Codigo(); }
} // namespace

// Has the parameters and result of a writer so that it can stand in the same place, but it raises
// on each call and returns no value.
bool RemessaIndisponivel(const TgbClasseBanco& Banco, TgbCobranca&, TgbArquivoRemessa&)
{
    falha(QStringLiteral("Geração de arquivo remessa não está disponível para o banco %1 - %2")
              .arg(codigoNasRecusas(Banco), Banco.GetNomeBanco()));
}

// The reading counterpart of RemessaIndisponivel; it raises before looking at the lines or the
// collection.
bool RetornoIndisponivel(const TgbClasseBanco& Banco, TgbCobranca&, const QStringList&)
{
    falha(QStringLiteral("Processamento de arquivo retorno não está disponível para o banco %1 - %2")
              .arg(codigoNasRecusas(Banco), Banco.GetNomeBanco()));
}

// Has a reader's parameters, and differs from RetornoIndisponivel in the message alone, which
// speaks of a remittance file.
bool RetornoIndisponivelRemessa(const TgbClasseBanco& Banco, TgbCobranca&, const QStringList&)
{
    falha(QStringLiteral("Processamento de arquivo remessa não está disponível para o banco %1 - %2")
              .arg(codigoNasRecusas(Banco), Banco.GetNomeBanco()));
}

} // namespace korva
