/*
 * Computes, for each bank in a constant table, the check digit of a title's number, the free field
 * of its barcode and the texts printed on the boleto. A table row joins small functions that read
 * the title through short accessors, widen its parts to fixed sizes and concatenate them; several
 * rows share the same functions. A caller enters through a Resolver function or
 * FormatarBoletoSeDisponivel, which pads the bank code to three places, asks the factory for the
 * class built on the matching row, and checks that it offers the operation before calling it. The
 * digit routines for banks 756 and 021 work on plain strings and need no title.
 */
#include "banking/engine/gbBancos.h"

#include "banking/engine/TgbTitulo.h"
#include "banking/engine/gbCobranca.h"
#include "banking/engine/gbRemessaRetorno.h"
#include "core/EConvertError.h"

#include <algorithm>
#include <stdexcept>

namespace korva {

namespace {

using T = TgbTitulo;

// The fields of the rules, named as the bank manuals name them.
const TgbContaBancaria& conta(const T& t) { return t.Cedente.ContaBancaria; }
// The accessors return references into the title, so nothing is copied and the title must outlive
// their use.
const QString& Ag(const T& t) { return conta(t).CodigoAgencia; }
const QString& DigAg(const T& t) { return conta(t).DigitoAgencia; }
const QString& Posto(const T& t) { return conta(t).PostoAgencia; }
const QString& Conta(const T& t) { return conta(t).NumeroConta; }
const QString& DigConta(const T& t) { return conta(t).DigitoConta; }
const QString& AgCorr(const T& t) { return conta(t).CodigoAgenciaCorrespondente; }
const QString& Corr(const T& t) { return conta(t).BancoCorrespondente; }
const QString& Uso(const T& t) { return conta(t).UsoBanco; }
const QString& CodCed(const T& t) { return t.Cedente.CodigoCedente; }
const QString& DigCed(const T& t) { return t.Cedente.DigitoCodigoCedente; }
const QString& Conv(const T& t) { return t.Cedente.CodigoConvenio; }
const QString& NN(const T& t) { return t.NossoNumero; }
const QString& Cart(const T& t) { return t.Carteira; }

// X(n): zero-filled on the left; Xb(n) blank-filled; Lb(n) and L0(n) left-aligned.
QString X(const QString& s, int n) { return FormatarTexto(s, n, false, u'0'); }
QString Xb(const QString& s, int n) { return FormatarTexto(s, n, false, u' '); }
QString Lb(const QString& s, int n) { return FormatarTexto(s, n, true, u' '); }
QString L0(const QString& s, int n) { return FormatarTexto(s, n, true, u'0'); }
QString M10(const QString& s) { return CalcularModulo10(s); }
// The 9 is the highest weight. The last argument chooses the result: false gives the finished
// check digit, while true, as in regraB, gives the bare rest for callers with their own mapping.
QString M11(const QString& s) { return CalcularModulo11Peso(s, 9, false); }
QString aparado(const QString& s) { return s.trimmed(); }
// The year comes from the clock, not from the title, and keeps its leading zero: 2007 gives 07.
// Without the fill the keys built from it would lose a position.
QString YY() { return QString::number(gbAgora().date().year() % 100).rightJustified(2, u'0'); }
// A field's first n characters (none when n exceeds nothing: Delphi's Copy).
QString inicio(const QString& s, qsizetype n) { return n > 0 ? s.left(n) : QString(); }

// Rule B (237, 329, 457): "P" for rest 1.
QString regraB(const QString& s)
{
    // The rest is requested instead of the digit because rests 0 and 1 need their own results.
    // Rest 4 gives 7, rest 2 gives 9 and rest 10 gives 1; rest 1 would give the two-character 10,
    // which is why it becomes a letter.
    const int r = CalcularModulo11Peso(s, 7, true).toInt();
    return r == 1 ? QStringLiteral("P") : r == 0 ? QStringLiteral("0") : QString::number(11 - r);
}

// Width of the beneficiary code shown by 237, 329 and 457.
int larguraCodCed(const T& t) { return std::max<int>(7, int(CodCed(t).size())); }

// ---- shared display texts
void cartX1(const T& t, QString& s) { s = X(Cart(t), 1); }
void cartX2(const T& t, QString& s) { s = X(Cart(t), 2); }
void cartX3(const T& t, QString& s) { s = X(Cart(t), 3); }
void cartLb2(const T& t, QString& s) { s = Lb(Cart(t), 2); }
void cartLb3(const T& t, QString& s) { s = Lb(Cart(t), 3); }
void especieDM(const T&, QString& s) { s = QStringLiteral("DM"); }
// Empties the caller's text. A null entry in the table differs: it leaves that text as it was.
void especieVazia(const T&, QString& s) { s.clear(); }
void usoAparado(const T& t, QString& s) { s = aparado(Uso(t)); }
void usoCru(const T& t, QString& s) { s = Uso(t); }
// A blank bank's-use text leaves the caller's value untouched rather than printing seven zeros.
void usoX7SePreenchido(const T& t, QString& s)
{
    if (!aparado(Uso(t)).isEmpty())
        s = X(Uso(t), 7);
}

// ---- shared digits and free fields
QString dvM10AgCartNN10(const T& t) { return M10(X(Ag(t), 4) + X(Cart(t), 3) + X(NN(t), 10)); }
// The free field of a boleto barcode has 25 positions, and the widths in each cl function add up
// to that. Here they are 4 + 3 + 7 + 10 plus the digit. A change to one width must be balanced by
// another, or every later position shifts.
QString clAgCartConvNN10(const T& t)
{
    return X(Ag(t), 4) + X(Cart(t), 3) + X(Conv(t), 7) + X(NN(t), 10) + dvM10AgCartNN10(t);
}
// The digit can be the letter P, so it must stay text. The free field used with it,
// clAgCart2NN11Conta7, leaves it out and remains numeric.
QString dvRegraBCart2NN11(const T& t) { return regraB(X(Cart(t), 2) + X(NN(t), 11)); }
QString clAgCart2NN11Conta7(const T& t) { return X(Ag(t), 4) + X(Cart(t), 2) + X(NN(t), 11) + X(Conta(t), 7) + "0"; }
QString dvM10NN15AgConta7(const T& t) { return M10(X(NN(t), 15) + X(Ag(t), 4) + X(Conta(t), 7)); }

// ---- 001
bool conv7(const T& t) { return Conv(t).size() == 7; }
// The width follows the convention's length as stored, blanks and leading zeros included. A
// seven-character convention puts the number at 17 places, any other length at 11; cl001 and the
// printed number make the same choice through conv7, so the three agree.
QString dv001(const T& t) { return M11(X(NN(t), conv7(t) ? 17 : 11)); }
QString cl001(const T& t)
{
    // Both forms fill 25 positions: 6 + 17 + 2 here, 11 + 4 + 8 + 2 below. The long number leaves
    // no room for agency and beneficiary code.
    if (conv7(t))
        return "000000" + X(NN(t), 17) + X(Cart(t), 2);
    return X(NN(t), 11) + X(Ag(t), 4) + X(CodCed(t), 8) + X(Cart(t), 2);
}

// ---- 004
QString dv004(const T& t) { return M11(X(NN(t), 7)); }
QString cl004(const T& t)
{
    return X(Ag(t), 4) + X(Conta(t), 7) + X(DigConta(t), 1) + X(NN(t), 7) + X(dv004(t), 1) + X(Cart(t), 2) + "000";
}

// ---- 021
QString dv021(const T& t)
{
    // The first digit must exist before the second, which is calculated over the eight-place
    // number with the first digit appended and with weights up to 10 instead of 9.
    const QString d1 = M11(X(NN(t), 8));
    return d1 + CalcularModulo11Peso(X(NN(t), 8) + d1, 10, false);
}
QString cl021(const T& t)
{
    // The key has 8 + 11 + 1 + 3 = 23 digits. The two ASBACE digits are calculated over exactly
    // this text and complete the 25 positions, so the key must be finished before they are asked
    // for.
    const QString chave = X(NN(t), 8) + X(inicio(Conta(t), 11) + DigConta(t), 11) + "4" + "021";
    return chave + CalcularDigitosASBACE(chave);
}

// ---- 033
bool nn033Longo(const T& t) { return NN(t).size() > 7; }
QString dv033(const T& t) { return M11(X(NN(t), nn033Longo(t) ? 12 : 7)); }
QString cl033(const T& t)
{
    // The five zeros of the short form below take the place of the five extra digits of the long
    // one (12 against 5 + 7), so the digit and the wallet land on the same positions in both.
    if (nn033Longo(t))
        return "9" + X(CodCed(t), 7) + X(NN(t), 12) + dv033(t) + "0" + X(Cart(t), 3);
    return "9" + X(CodCed(t), 7) + "00000" + X(NN(t), 7) + dv033(t) + "0" + X(Cart(t), 3);
}

// ---- 104
QString dv104(const T& t) { return M11(X(NN(t), 17)); }
QString cl104(const T& t)
{
    // Either way the beneficiary part is seven positions: a seven-place code stands alone, a
    // six-place code brings its check digit.
    const QString c = t.Cedente.Cedente7posicoes ? X(CodCed(t), 7) : X(CodCed(t), 6) + X(DigCed(t), 1);
    const QString n = X(NN(t), 17);
    // The number is cut up and reordered, its first two digits being moved between the later
    // groups. 12345678901234567 becomes 345, 1, 678, 2, 901234567. With the seven beneficiary
    // positions this makes 24, and the closing digit covers all of them.
    const QString s = c + n.mid(2, 3) + n.mid(0, 1) + n.mid(5, 3) + n.mid(1, 1) + n.mid(8, 9);
    return s + M11(s);
}
void especie104(const T& t, QString& s)
{
    // A kind without a case clears the text, so the caller's earlier value does not survive here.
    switch (t.EspecieDocumento) {
    case edApoliceSeguro: s = QStringLiteral("AP"); break;
    case edCheque: s = QStringLiteral("CH"); break;
    case edDuplicataMercantil: s = QStringLiteral("DM"); break;
    case edDuplicataMercantialIndicacao: s = QStringLiteral("DMI"); break;
    case edDuplicataRural: s = QStringLiteral("DR"); break;
    case edDuplicataServico: s = QStringLiteral("DS"); break;
    case edDuplicataServicoIndicacao: s = QStringLiteral("DSI"); break;
    case edFatura: s = QStringLiteral("FAT"); break;
    case edLetraCambio: s = QStringLiteral("LC"); break;
    case edMensalidadeEscolar: s = QStringLiteral("ME"); break;
    case edNotaCreditoComercial: s = QStringLiteral("NCC"); break;
    case edNotaCreditoExportacao: s = QStringLiteral("NCE"); break;
    case edNotaCreditoIndustrial: s = QStringLiteral("NCI"); break;
    case edNotaCreditoRural: s = QStringLiteral("NCR"); break;
    case edNotaDebito: s = QStringLiteral("ND"); break;
    case edNotaPromissoria: s = QStringLiteral("NP"); break;
    case edNotaPromissoriaRural: s = QStringLiteral("NPR"); break;
    case edNotaSeguro: s = QStringLiteral("NS"); break;
    case edParcelaConsorcio: s = QStringLiteral("PC"); break;
    case edRecibo: s = QStringLiteral("RC"); break;
    case edTriplicataMercantil: s = QStringLiteral("TM"); break;
    case edTriplicataServico: s = QStringLiteral("TS"); break;
    default: s.clear(); break;
    }
}

// ---- 237
QString r237(const T& t) { return CalcularModulo11Resto(X(NN(t), 8), 9, false); }
QString dv237(const T& t)
{
    // The correspondent bank selects what goes into rule B, but each branch feeds it 13
    // characters: 2 + 2 + 9 for 320, 2 + 2 + 8 + 1 for 422 and 2 + 11 otherwise. The free field
    // and the printed number test 422 as well, so a change to that branch concerns all three.
    if (Corr(t) == u"320")
        return regraB(X(Cart(t), 2) + X(AgCorr(t), 2) + X(NN(t), 9));
    if (Corr(t) == u"422")
        return regraB(X(Cart(t), 2) + YY() + X(NN(t), 8) + r237(t));
    return regraB(X(Cart(t), 2) + X(NN(t), 11));
}
QString cl237(const T& t)
{
    if (Corr(t) == u"229" || Corr(t) == u"707")
        return X(Ag(t), 4) + X(Cart(t), 2) + X(NN(t), 11) + X(CodCed(t), 7) + "0";
    // Year, eight-digit number and its rest fill the 11 positions that the other branches give to
    // the number alone: 2 + 8 + 1.
    if (Corr(t) == u"422")
        return X(Ag(t), 4) + X(Cart(t), 2) + YY() + X(NN(t), 8) + r237(t) + X(Conta(t), 7) + "0";
    return clAgCart2NN11Conta7(t);
}
// Requires an empty correspondent, so it cannot hold together with any of the correspondent
// branches. It affects only the printed texts; the digit and the free field do not consult it.
bool regraPadrao237(const T& t) { return Corr(t).isEmpty() && conta(t).NossoNumeroRegraPadrao == 1; }

// ---- 341
QString dv341(const T& t) { return M10(X(Ag(t), 4) + X(Conta(t), 5) + X(Cart(t), 3) + X(NN(t), 8)); }
QString cl341(const T& t)
{
    // Two modulo 10 digits are embedded: dv341 covers agency, account, wallet and number, the
    // second covers agency and account alone. The three closing zeros bring the length to 25.
    return X(Cart(t), 3) + X(NN(t), 8) + dv341(t) + X(Ag(t), 4) + X(Conta(t), 5) + M10(X(Ag(t), 4) + X(Conta(t), 5))
           + "000";
}

// ---- 347
QString dv347(const T& t) { return M11(X(Cart(t), 2) + X(NN(t), 6)); }
// This digit is separate from dv347. It covers number, agency and code, and appears both in the
// free field and at the end of the printed agency text, so both must go on using this one
// function.
QString dac347(const T& t) { return M10(X(NN(t), 13) + X(Ag(t), 4) + X(CodCed(t), 7)); }
QString cl347(const T& t) { return X(Ag(t), 4) + X(CodCed(t), 7) + dac347(t) + X(NN(t), 13); }
void especie347(const T& t, QString& s)
{
    switch (t.EspecieDocumento) {
    case edDuplicataMercantil:
    case edDuplicataMercantialIndicacao: s = QStringLiteral("01"); break;
    case edDuplicataServico:
    case edDuplicataServicoIndicacao: s = QStringLiteral("08"); break;
    case edNotaSeguro: s = QStringLiteral("03"); break;
    case edRecibo: s = QStringLiteral("05"); break;
    default: s.clear(); break;
    }
}

// ---- 275, 356
QString cl275(const T& t) { return X(Ag(t), 4) + X(Conta(t), 7) + X(DigConta(t), 1) + X(NN(t), 13); }
QString cl356(const T& t)
{
    return X(Ag(t), 4) + X(Conta(t), 7) + M10(X(NN(t), 13) + X(Ag(t), 4) + X(Conta(t), 7)) + X(NN(t), 13);
}

// ---- 399
bool registrada399(const T& t) { return t.CobrancaRegistrada != 0; }
QString dv399(const T& t)
{
    // A registered title uses a ten-place number and weights up to 7; an unregistered one takes
    // the number at its stored length with weights up to 9.
    return registrada399(t) ? CalcularModulo11Peso(X(NN(t), 10), 7, false) : M11(NN(t));
}
QString cl399(const T& t)
{
    // The last three characters of the number are dropped before it is widened to 13: 12345678
    // enters as 12345 with eight zeros in front. A number of three characters or fewer leaves
    // nothing, which inicio turns into an empty text instead of passing a negative length to left.
    if (!registrada399(t))
        return X(CodCed(t), 7) + X(inicio(NN(t), NN(t).size() - 3), 13) + X(t.DataJuliana, 4) + "2";
    QString a;
    // Account and digit together must fill seven positions. For correspondent 637 a one-character
    // digit gives the account six places and a two-character digit gives it five; otherwise the
    // split is 5 + 2 with the digit zero-filled.
    if (Corr(t) != u"637")
        a = X(Conta(t), 5) + X(DigConta(t), 2);
    else if (DigConta(t).size() == 1)
        a = X(Conta(t), 6) + DigConta(t);
    else
        a = X(Conta(t), 5) + DigConta(t);
    return X(NN(t), 10) + dv399(t) + X(Ag(t), 4) + a + "001";
}

// ---- 409
QString dv409(const T& t) { return M11(X(NN(t), 10)); }
// Builds on dv409: the closing digit covers a leading 1, the number and the number's own digit, so
// a change to dv409 changes this one too.
QString final409(const T& t) { return M11("1" + X(NN(t), 10) + dv409(t)); }
QString cl409(const T& t)
{
    // The due date goes in as year, month, day: 2 March 2025 gives 250302. It adds six positions,
    // and the whole is 2 + 6 + 4 + 1 + 10 + 1 + 1 = 25.
    return "04" + t.DataVencimento.date().toString(u"yyMMdd") + X(Ag(t), 4) + X(DigAg(t), 1) + X(NN(t), 10) + dv409(t)
           + final409(t);
}

// ---- 422
QString dv422(const T& t) { return CalcularModulo11Resto(X(NN(t), 8), 9, false); }
QString cl422(const T& t)
{
    return "7" + X(Ag(t), 5) + X(Conta(t), 8) + X(DigCed(t), 1) + X(NN(t), 8) + X(dv422(t), 1) + "2";
}

// ---- 453
QString contrato453(const T& t)
{
    return X(conta(t).TipoContrato, 2) + X(conta(t).NumeroContrato, 7) + X(conta(t).DigitoContrato, 1);
}
QString dv453(const T& t)
{
    // The weighted routine returns a rest, so the digit is formed here: rest 3 gives 7. Rest 0 is
    // kept apart because 10 - 0 would be two characters.
    const int r = CalcularModulo10Pesos(X(Ag(t), 4) + contrato453(t) + X(NN(t), 7)).toInt();
    return QString::number(r == 0 ? 0 : 10 - r);
}
// The agency has three places here but four in the digit's input, so the two texts cannot share
// one prefix.
QString cl453(const T& t) { return "0" + X(Ag(t), 3) + contrato453(t) + X(NN(t), 7) + X(dv453(t), 1) + "000"; }

// ---- 479
QString dv479(const T& t) { return M11(X(NN(t), 8)); }
QString cl479(const T& t) { return X(CodCed(t), 9) + X(NN(t), 14) + dv479(t) + "8"; }

// ---- 653
QString dv653(const T& t) { return M10(X(NN(t), 8)); }
QString cl653(const T& t) { return "30000" + X(NN(t), 8) + X(t.Cedente.CodigoEmpresaBanco, 8) + "0000"; }

// ---- 745
QString dv745(const T& t) { return M11(X(NN(t), 11)); }
QString cl745(const T& t) { return "3" + X(Cart(t), 3) + X(aparado(Conv(t)), 9) + X(NN(t), 11) + dv745(t); }

// ---- 748
QString k748(const T& t)
{
    // A beneficiary code that is missing or all zeros is replaced by the account. The digit and
    // the free field both come through here and therefore use the same five places.
    const QString k = X(CodCed(t), 5);
    return k == u"00000" ? X(Conta(t), 5) : k;
}
QString dv748(const T& t) { return M11(X(Ag(t), 4) + X(Posto(t), 2) + k748(t) + X(NN(t), 8)); }
QString cl748(const T& t)
{
    // Number and digit are joined before the widening to nine, so a short number gets its zeros in
    // front and the digit stays last.
    const QString s = QString(t.CobrancaRegistrada == 1 ? "1" : "3") + X(Cart(t), 1) + X(NN(t) + dv748(t), 9)
                      + X(Ag(t), 4) + X(Posto(t), 2) + k748(t) + "10";
    // The closing digit is calculated over the 24 positions already assembled, so it has to come
    // last.
    return s + M11(s);
}

// ---- 756
QString dv756(const T& t) { return CalcularDigitoSicoob(Ag(t), X(CodCed(t), 9) + X(DigCed(t), 1), X(NN(t), 7)); }
QString cl756(const T& t)
{
    // Leading zeros are removed before the code is set to six places, because the stored code may
    // be wider through zeros alone. The instalment is filled on the right, so its stored length
    // matters: 001 stays 001, while 1 becomes 100.
    return X(Cart(t), 1) + X(Ag(t), 4) + X(Cart(t), 2) + X(RemoverZerosEsquerda(CodCed(t)), 6) + X(DigCed(t), 1)
           + X(NN(t), 7) + X(dv756(t), 1) + L0(t.Parcela, 3);
}

using E = TgbLinhaBanco::Exibicao;

// The family. Each row reads as the bank's row of the rules: name, digit, free
// field, then the five display texts (agency/code, nosso número, wallet,
// document kind, bank's use); a null display text is left as the caller set it.
const TgbLinhaBanco Bancos[] = {
    {u"001", u"Banco do Brasil SA", dv001, cl001,
     E{[](const T& t, QString& s) { s = X(Ag(t), 4) + "-" + DigAg(t) + "/" + X(CodCed(t), 8) + "-" + DigCed(t); },
       [](const T& t, QString& s) {
           // The account's setting governs only whether the digit is printed after the number; the
           // free field is the same either way.
           s = X(NN(t), conv7(t) ? 17 : 11);
           if (conta(t).ImprimirDigitoBoleto == 1)
               s += "-" + dv001(t);
       },
       cartX2, especieDM, usoAparado},
     RemessaIndisponivel, RetornoIndisponivel},
    {u"004", u"BANCO DO NORDESTE", dv004, cl004,
     E{[](const T& t, QString& s) { s = X(Ag(t), 4) + "-" + DigAg(t) + "/" + X(CodCed(t), 7) + "-" + DigCed(t); },
       [](const T& t, QString& s) { s = X(NN(t), 7) + "-" + dv004(t); }, cartX2, especieDM, usoAparado},
     RemessaIndisponivel, RetornoIndisponivel},
    {u"021", u"BANESTES", dv021, cl021,
     E{[](const T& t, QString& s) { s = X(Ag(t), 4) + "/" + X(CodCed(t), 11) + "-" + DigCed(t); },
       [](const T& t, QString& s) { s = X(NN(t), 8) + "-" + dv021(t); }, cartX2, especieDM, usoAparado},
     RemessaIndisponivel, RetornoIndisponivel},
    {u"033", u"Santander", dv033, cl033,
     E{[](const T& t, QString& s) { s = X(Ag(t), 4) + "/" + X(CodCed(t), CodCed(t).size() > 7 ? 9 : 7); },
       [](const T& t, QString& s) { s = X(NN(t), nn033Longo(t) ? 12 : 7) + "-" + dv033(t); }, cartX3, especieDM,
       usoAparado},
     RemessaIndisponivel, RetornoIndisponivel},
    {u"104", u"Caixa Econ. Federal", dv104, cl104,
     E{[](const T& t, QString& s) {
           s = X(Ag(t), 4) + "/" + X(CodCed(t), t.Cedente.Cedente7posicoes ? 7 : 6) + "-" + DigCed(t);
       },
       [](const T& t, QString& s) { s = X(NN(t), 17) + "-" + dv104(t); }, cartLb2, especie104, usoAparado},
     GerarRemessa104, LerRetorno104},
    {u"212", u" Banco Original S/A", dvM10AgCartNN10, clAgCartConvNN10,
     E{[](const T& t, QString& s) { s = X(Ag(t), 5) + "/" + X(CodCed(t), 8) + DigCed(t); },
       [](const T& t, QString& s) {
           s = X(Ag(t), 4) + X(DigAg(t), 1) + "/" + X(Cart(t), 3) + "/" + X(NN(t), 10) + "-" + dvM10AgCartNN10(t);
       },
       cartX3, especieDM, usoAparado},
     RemessaIndisponivel, RetornoIndisponivel},
    {u"224", u"BANCO FIBRA", dvM10AgCartNN10, clAgCartConvNN10,
     E{[](const T& t, QString& s) { s = X(Ag(t), 4) + "/" + X(CodCed(t), 9) + DigCed(t); },
       [](const T& t, QString& s) {
           s = X(Ag(t), 4) + "/" + X(Cart(t), 3) + "/" + X(NN(t), 10) + "-" + dvM10AgCartNN10(t);
       },
       cartX3, especieDM, usoCru},
     RemessaNaoGerada, RetornoNaoLido},
    {u"237", u"BRADESCO S.A.", dv237, cl237,
     E{[](const T& t, QString& s) {
           // The code keeps its full length when it is longer than seven characters, and is
           // zero-filled to seven when shorter.
           s = X(Ag(t), 4) + "-" + DigAg(t) + "/" + X(CodCed(t), larguraCodCed(t)) + "-" + DigCed(t);
       },
       [](const T& t, QString& s) {
           if (regraPadrao237(t))
               s = X(Cart(t), 3) + "/" + X(inicio(NN(t), 4), 4) + "/" + X(NN(t), 7) + "-" + dv237(t);
           else if (Corr(t) == u"422")
               s = X(Cart(t), 2) + "/" + YY() + X(NN(t), 8) + CalcularModulo11Resto(NN(t), 9, false) + "-" + dv237(t);
           else
               s = X(Cart(t), 2) + "/" + X(NN(t), 11) + "-" + dv237(t);
       },
       [](const T& t, QString& s) { s = X(Cart(t), regraPadrao237(t) ? 3 : 2); }, especieDM,
       [](const T& t, QString& s) {
           // The three cases exclude one another. Under the standard rule a blank text keeps the
           // caller's value, for 422 a blank text gets a fixed default, and otherwise the text is
           // passed on untrimmed.
           if (regraPadrao237(t))
               usoX7SePreenchido(t, s);
           else if (Corr(t) == u"422")
               s = aparado(Uso(t)).isEmpty() ? QStringLiteral("CIP130") : aparado(Uso(t));
           else
               s = Uso(t);
       }},
     RemessaNaoGerada, RetornoNaoLido},
    {u"246", u"ABC do Brasil", dvM10AgCartNN10, clAgCartConvNN10,
     E{[](const T& t, QString& s) { s = X(Ag(t), 5) + "/" + X(CodCed(t), 8) + DigCed(t); },
       [](const T& t, QString& s) {
           s = X(Ag(t), 4) + X(DigAg(t), 1) + "/" + X(Cart(t), 3) + "/" + X(NN(t), 10) + "-" + dvM10AgCartNN10(t);
       },
       cartX3, especieDM, usoAparado},
     RemessaIndisponivel, RetornoIndisponivel},
    {u"275", u"Banco Real S.A.", dvM10NN15AgConta7, cl275,
     E{[](const T& t, QString& s) { s = X(Ag(t), 4) + "/" + X(Conta(t), 7) + "-" + DigConta(t); },
       [](const T& t, QString& s) { s = X(NN(t), 15) + "-" + dvM10NN15AgConta7(t); }, cartX1, especieVazia,
       usoAparado},
     RemessaIndisponivel, RetornoIndisponivel},
    {u"329", u"QI SCD", dvRegraBCart2NN11, clAgCart2NN11Conta7,
     E{[](const T& t, QString& s) { s = X(Ag(t), 4) + "/" + X(CodCed(t), larguraCodCed(t)) + "-" + DigCed(t); },
       [](const T& t, QString& s) { s = X(inicio(NN(t), 11), 11) + "-" + dvRegraBCart2NN11(t); }, cartX3, especieDM,
       usoX7SePreenchido},
     RemessaNaoGerada, RetornoNaoLido},
    {u"341", u"Banco Itaú S.A.", dv341, cl341,
     E{[](const T& t, QString& s) { s = X(Ag(t), 4) + "/" + X(CodCed(t), 5) + "-" + DigCed(t); },
       [](const T& t, QString& s) { s = X(Cart(t), 3) + "/" + X(NN(t), 8) + "-" + dv341(t); }, cartX3, especieDM,
       usoAparado},
     GerarRemessa341, LerRetorno341},
    {u"347", u"SUDAMERIS", dv347, cl347,
     E{[](const T& t, QString& s) { s = X(Ag(t), 4) + "." + X(CodCed(t), 7) + "." + dac347(t); },
       [](const T& t, QString& s) { s = X(NN(t), 13); }, cartLb2, especie347, usoAparado},
     RemessaIndisponivel, RetornoIndisponivelRemessa},
    {u"356", u"Banco Real ABN AMRO", dvM10NN15AgConta7, cl356,
     E{[](const T& t, QString& s) {
           s = X(Ag(t), 4) + "/" + X(Conta(t), 7) + "-" + M10(X(NN(t), 7) + X(Ag(t), 4) + X(Conta(t), 7));
       },
       [](const T& t, QString& s) { s = X(NN(t), 7); }, cartX2, especieDM, usoAparado},
     RemessaIndisponivel, RetornoIndisponivel},
    {u"399", u"HSBC", dv399, cl399,
     E{[](const T& t, QString& s) {
           // Leaving early keeps the caller's text, so for a title that is not registered the
           // value supplied beforehand is what gets printed.
           if (t.CobrancaRegistrada != 1)
               return;
           if (Corr(t) == u"637" && DigConta(t).size() == 1)
               s = X(Ag(t), 4) + "/" + X(Conta(t), 6) + "-" + DigConta(t);
           else
               s = X(Ag(t), 4) + "/" + X(Conta(t), 5) + "-" + X(DigConta(t), 2);
       },
       [](const T& t, QString& s) {
           if (t.CobrancaRegistrada == 1)
               s = X(NN(t), 10) + "-" + dv399(t);
       },
       nullptr, especieVazia,
       [](const T& t, QString& s) {
           if (t.CobrancaRegistrada == 1)
               s = aparado(Uso(t));
       }},
     RemessaIndisponivel, RetornoIndisponivel},
    {u"409", u"UNIBANCO", dv409, cl409,
     E{[](const T& t, QString& s) {
           s = Xb(Ag(t), 4) + "-" + X(DigAg(t), 1) + "/" + X(CodCed(t), 6) + "-" + X(DigCed(t), 1);
       },
       [](const T& t, QString& s) { s = "1/" + X(NN(t), 10) + dv409(t) + "/" + final409(t); }, cartLb3, especieDM,
       usoAparado},
     RemessaIndisponivel, RetornoIndisponivel},
    {u"422", u"Banco Safra", dv422, cl422,
     E{[](const T& t, QString& s) { s = X(Ag(t), 5) + "/" + X(CodCed(t), 8) + "-" + X(DigCed(t), 1); },
       [](const T& t, QString& s) { s = X(NN(t), 8) + "-" + dv422(t); }, cartX2, especieDM, usoAparado},
     RemessaIndisponivel, RetornoIndisponivel},
    {u"453", u"BANCO RURAL", dv453, cl453,
     E{[](const T& t, QString& s) {
           s = X(Ag(t), 4) + " " + X(conta(t).TipoConta, 2) + "." + X(Conta(t), 7) + "-" + DigConta(t);
       },
       [](const T& t, QString& s) { s = X(NN(t), 7) + "-" + dv453(t); },
       [](const T&, QString& s) { s = QStringLiteral("CV"); }, especieDM,
       [](const T& t, QString& s) { s = X(Uso(t), 10); }},
     RemessaIndisponivel, RetornoIndisponivel},
    {u"457", u"UY3", dvRegraBCart2NN11, clAgCart2NN11Conta7,
     E{[](const T& t, QString& s) {
           s = X(Ag(t), 4) + "-" + DigAg(t) + "/" + X(CodCed(t), larguraCodCed(t)) + "-" + DigCed(t);
       },
       [](const T& t, QString& s) { s = X(Cart(t), 2) + "/" + X(NN(t), 11) + "-" + dvRegraBCart2NN11(t); }, cartX2,
       especieDM, usoCru},
     RemessaNaoGerada, RetornoNaoLido},
    {u"479", u"Bank Boston", dv479, cl479,
     E{[](const T& t, QString& s) { s = Ag(t) + "/" + CodCed(t); },
       [](const T& t, QString& s) { s = Xb(NN(t), 14) + "-" + dv479(t); }, cartLb3, especieDM, usoAparado},
     RemessaIndisponivel, RetornoIndisponivel},
    {u"604", u"BANCO INDUSTRIAL DO BRASIL", dvM10AgCartNN10, clAgCartConvNN10,
     E{[](const T& t, QString& s) { s = X(Ag(t), 4) + X(DigAg(t), 1) + "/" + X(CodCed(t), 8) + X(DigCed(t), 1); },
       [](const T& t, QString& s) {
           s = X(Ag(t), 4) + X(DigAg(t), 1) + "/" + X(Cart(t), 3) + "/" + X(NN(t), 10) + "-" + dvM10AgCartNN10(t);
       },
       cartX3, especieDM, usoAparado},
     RemessaIndisponivel, RetornoIndisponivelRemessa},
    {u"643", u"Banco Pine S/A", dvM10AgCartNN10, clAgCartConvNN10,
     E{[](const T& t, QString& s) { s = X(Ag(t), 4) + "/" + X(CodCed(t), 7); },
       [](const T& t, QString& s) {
           s = X(Ag(t), 4) + "/" + X(Cart(t), 3) + "/" + X(NN(t), 10) + dvM10AgCartNN10(t);
       },
       cartX3, especieDM, usoCru},
     RemessaIndisponivel, RetornoIndisponivel},
    {u"653", u"Banco Indusval S. A. - Voiter", dv653, cl653,
     E{[](const T& t, QString& s) { s = X(Ag(t), 4) + "/" + X(CodCed(t), 9) + "-" + DigCed(t); },
       [](const T& t, QString& s) { s = X(NN(t), 8); }, cartX3, especieDM, usoAparado},
     GerarRemessa341, LerRetorno341},
    {u"707", u"DAYCOVAL", dvM10AgCartNN10, clAgCartConvNN10,
     E{[](const T& t, QString& s) { s = X(Ag(t), 4) + "-" + DigAg(t) + "/" + X(CodCed(t), 7) + "-" + DigCed(t); },
       [](const T& t, QString& s) {
           s = X(Ag(t), 4) + DigAg(t) + "/" + X(Cart(t), 3) + "/" + X(NN(t), 10) + "-" + dvM10AgCartNN10(t);
       },
       cartX3, especieDM, usoCru},
     RemessaNaoGerada, RetornoNaoLido},
    {u"745", u"CITIBANK", dv745, cl745,
     E{[](const T& t, QString& s) { s = X(Ag(t), 4) + "/" + X(aparado(Conv(t)), 9); },
       [](const T& t, QString& s) { s = X(NN(t), 10) + "-" + dv745(t); }, nullptr,
       [](const T& t, QString& s) {
           // Only these two kinds write a text; for any other the caller's value stands, unlike
           // especie104, which clears it.
           if (t.EspecieDocumento == edDuplicataMercantil)
               s = QStringLiteral("DM");
           else if (t.EspecieDocumento == edDuplicataMercantialIndicacao)
               s = QStringLiteral("DMI");
       },
       usoAparado},
     RemessaIndisponivel, RetornoIndisponivel},
    {u"748", u"SICREDI", dv748, cl748,
     E{[](const T& t, QString& s) { s = X(Ag(t), 4) + "." + Posto(t) + "." + X(CodCed(t), 5); },
       [](const T& t, QString& s) {
           s = X(inicio(NN(t), 2), 2) + "/" + X(NN(t).mid(2, 6), 6) + "-" + dv748(t);
       },
       cartX3, especieDM, usoX7SePreenchido},
     RemessaNaoGerada, RetornoNaoLido},
    {u"756", u"SICOOB", dv756, cl756,
     E{[](const T& t, QString& s) { s = X(Ag(t), 4) + "/" + X(RemoverZerosEsquerda(CodCed(t)), 6) + DigCed(t); },
       [](const T& t, QString& s) {
           s = X(NN(t), 7);
           if (conta(t).ImprimirDigitoBoleto == 1)
               s += "-" + dv756(t);
       },
       cartX1, especieDM, usoAparado},
     RemessaNaoGerada, RetornoNaoLido},
};

QString codigo3(const QString& codigo) { return FormatarTexto(codigo, 3, false, u'0'); }
// Padding happens before the lookup because the factory compares codes exactly: a title holding 1
// must ask for 001.
QString codigoDoTitulo(const TgbTitulo& t) { return codigo3(conta(t).Banco.Codigo()); }
// Titles of bank 229 are named as 237 in the messages.
QString codigoNaMensagem(const QString& c) { return c == u"229" ? QStringLiteral("237") : c; }

[[noreturn]] void falha(const QString& texto, const QString& codigo)
{
    // The text must contain the %1 placeholder, which receives the bank code. The function never
    // returns, so the Resolver functions can use the class right after their checks.
    throw std::runtime_error(texto.arg(codigo).toStdString());
}

} // namespace

QStringList CodigosBancos()
{
    QStringList r;
    for (const auto& b : Bancos)
        r.append(QString::fromUtf16(b.Codigo));
    return r;
}

// Returns a new object owned by the caller on each call. The code must already have three digits,
// since 1 does not match 001.
std::unique_ptr<TgbClasseBanco> CriarClasseBanco(const QString& Codigo)
{
    for (const auto& b : Bancos)
        if (Codigo == QStringView(b.Codigo))
            return std::make_unique<TgbClasseBanco>(b);
    return nullptr;
}

QString ResolverNomeBanco(const QString& Codigo, TgbFabricaBanco Fabrica)
{
    // The padded code serves both the lookup and the message. Here 229 is reported as itself,
    // unlike in the two title functions.
    const QString c = codigo3(Codigo);
    const auto classe = Fabrica(c);
    if (!classe)
        falha(QStringLiteral("O banco %1 não está disponível"), c);
    if (!classe->Oferece(TgbOperacaoBanco::GetNomeBanco))
        falha(QStringLiteral("O nome do banco %1 não está disponível"), c);
    return classe->GetNomeBanco();
}

QString ResolverDigitoNossoNumero(const TgbTitulo& ATitulo, TgbFabricaBanco Fabrica)
{
    // The lookup uses the title's real code; codigoNaMensagem replaces it only in the error text.
    const QString c = codigoDoTitulo(ATitulo);
    const auto classe = Fabrica(c);
    if (!classe)
        falha(QStringLiteral("Os boletos para o banco %1 não estão disponíveis"), codigoNaMensagem(c));
    if (!classe->Oferece(TgbOperacaoBanco::CalcularDigitoNossoNumero))
        falha(QStringLiteral("O cálculo do dígito do nosso número para o banco %1 não está disponível"),
              codigoNaMensagem(c));
    return classe->CalcularDigitoNossoNumero(ATitulo);
}

QString ResolverCampoLivre(const TgbTitulo& ATitulo, TgbFabricaBanco Fabrica)
{
    const QString c = codigoDoTitulo(ATitulo);
    const auto classe = Fabrica(c);
    if (!classe)
        falha(QStringLiteral("Os boletos para o banco %1 não estão disponíveis"), codigoNaMensagem(c));
    if (!classe->Oferece(TgbOperacaoBanco::GetCampoLivreCodigoBarra))
        falha(QStringLiteral("A geração de código de barras para títulos do banco %1 não está disponível"),
              codigoNaMensagem(c));
    return classe->GetCampoLivreCodigoBarra(ATitulo);
}

bool FormatarBoletoSeDisponivel(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco,
                                TgbFabricaBanco Fabrica)
{
    // The null test must stand before Oferece. Both failures return before any of the five texts
    // is passed on, which keeps them unchanged.
    const auto classe = Fabrica(codigoDoTitulo(ATitulo));
    if (!classe || !classe->Oferece(TgbOperacaoBanco::FormatarBoleto))
        return false;
    classe->FormatarBoleto(ATitulo, AAgenciaCodigoCedente, ANossoNumero, ACarteira, AEspecieDocumento, AUsoBanco);
    return true;
}

QString CalcularDigitoSicoob(const QString& Agencia, const QString& Cliente, const QString& NossoNumero)
{
    static constexpr int pesos[4] = {3, 1, 9, 7};
    // The fixed widths 4 + 10 + 7 tie each digit to its weight; a missing zero in front would
    // shift every weight after it.
    const QString s = X(Agencia, 4) + X(Cliente, 10) + X(NossoNumero, 7);
    int soma = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // Letters and blanks raise instead of being counted, so an agency or check digit that is
        // not numeric stops the calculation here.
        if (c < u'0' || c > u'9')
            throw EConvertError::invalidInteger(QString(c));
        // With agency 0002, client 0000000035 and number 0000041 the products are 2x7, 3x3, 5x1,
        // 4x7 and 1x3, which sum to 59. The rest by 11 is 4 and the digit 7.
        soma += (c.unicode() - u'0') * pesos[i % 4];
    }
    // Rests 0 and 1 both give 0, since 11 - r would have two characters for them.
    const int r = soma % 11;
    return QString::number(r > 1 ? 11 - r : 0);
}

int CalcularDigito1ASBACE(const QString& ChaveASBACE)
{
    // Weights 2 and 1 alternate from the right, and a product above 9 loses 9, which equals adding
    // its two digits. For 157: 7x2 = 14 becomes 5, then 5 and 2, sum 12, rest 2, digit 8. An empty
    // key gives 0.
    int soma = 0;
    int peso = 2;
    for (qsizetype i = ChaveASBACE.size() - 1; i >= 0; --i) {
        const QChar c = ChaveASBACE.at(i);
        if (c < u'0' || c > u'9')
            throw EConvertError::invalidInteger(QString(c));
        int p = (c.unicode() - u'0') * peso;
        if (p > 9)
            p -= 9;
        soma += p;
        peso = 3 - peso;
    }
    const int r = soma % 10;
    return r == 0 ? 0 : 10 - r;
}

int CalcularDigito2ASBACE(const QString& ChaveASBACE, int& Digito1)
{
    // Each raise adds 2 to the sum, so the rest 1 comes back at most once.
    for (;;) {
        // The first digit is part of the input, so each new value of it needs a fresh rest.
        const int r = CalcularModulo11Peso(ChaveASBACE + QString::number(Digito1), 7, true).toInt();
        if (r == 1) {
            // Rest 1 would need the two-character digit 10, so the first digit is raised and the
            // key tried again. From 9 it wraps to 0 to stay a single digit. The caller sees the
            // new value through the reference.
            Digito1 = (Digito1 + 1) % 10;
            continue;
        }
        return r == 0 ? 0 : 11 - r;
    }
}

QString CalcularDigitosASBACE(const QString& ChaveASBACE)
{
    int d1 = CalcularDigito1ASBACE(ChaveASBACE);
    // This call may change d1, so the text must be put together afterwards; joining the digits
    // earlier could pair the second digit with an outdated first one.
    const int d2 = CalcularDigito2ASBACE(ChaveASBACE, d1);
    return QString::number(d1) + QString::number(d2);
}

int DataJuliano(const QDate& DT)
{
    // 1 February 2025 is day 32 and gives 325. The number carries no leading zeros: 5 January 2026
    // gives 56, so a four-place field needs filling by the caller. An invalid date gives 0.
    return DT.dayOfYear() * 10 + DT.year() % 10;
}

} // namespace korva
