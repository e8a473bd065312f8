#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

namespace korva {

class TRepasseImpressao;
namespace db {
class Dataset;
}

// What the duplicate layouts share: the selection key each reads, the amount
// in words, the date in words, the tax-number masks, the duplicate's printed
// state and the raw-file routine of the three layouts that write printer
// bytes themselves.
namespace familia_duplicata {

// The selection key of KORVA.CLAUSULA_IN each layout reads: titles under 2
// (Tolvereda), invoices under 0 (the raw-file layouts) or 1 (Paquimbeira).
enum class Chave { Titulos = 2, NotasFrig = 0, Notas = 1 };
// " (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = n)"
QString Selecao(Chave chave);

// The amount in the form's words on three lines of 43, asterisks filling what
// the words leave; each line without accents and in capitals, as printed.
// Keeps the words and lines in the form's fields.
QStringList ExtensoFormulario(TRepasseImpressao& f, double valor);
// The amount in words unchanged on three lines of 90, ASCII letters in
// capitals (the raw-file forms).
QStringList ExtensoBruto(TRepasseImpressao& f, double valor);
// "11 DE MARCO DE 2026".
QString DataExtenso(const QDateTime& data);
// The customer's number punctuated as a CNPJ ("J") or a CPF; a number with no
// digit at all prints as stored.
QString Documento(const QString& cgc, const QString& tipoPessoa);
// Whether the list's load list has orders of marchant representatives: then
// invoices without titles print one duplicate per installment.
bool RomaneioMarchant(TRepasseImpressao& f);
// The due date, or "C/Apresen." for a title due on its issue date.
QString Vencimento(db::Dataset& q);
// Marks a generated ('G') duplicate printed; other states stay.
void MarcaImpressa(double titulo);

// ---- raw printer file ----
// One duplicate row: the query's current row and its words.
struct Duplicata {
    db::Dataset& q;
    QStringList extenso;

    QString texto(const char* campo) const;
    double valor(const char* campo) const;
};
using Texto = QString (*)(const Duplicata&);
// A run of spaces and the field that follows it.
struct Pedaco {
    int espacos;
    Texto texto;
};
// A line of the 36 of a duplicate; lines not listed are empty, line 1 is the
// condensed-printing code.
struct Linha {
    int numero;
    std::vector<Pedaco> pedacos;
};
// The fields of the line maps.
namespace campos {
QString DataEmissao(const Duplicata& d);
QString NotaSaida(const Duplicata& d);
QString Valor(const Duplicata& d);
QString NumeroTitulo(const Duplicata& d);
QString DataVencimento(const Duplicata& d);
QString RazaoSocial(const Duplicata& d);
QString Endereco(const Duplicata& d);
QString Descricao(const Duplicata& d);
QString DescricaoAparada(const Duplicata& d);
QString Uf(const Duplicata& d);
QString Cep(const Duplicata& d);
QString Cgc(const Duplicata& d);
QString InscricaoEstadual(const Duplicata& d);
QString CidadeUf(const Duplicata& d);
QString Extenso1(const Duplicata& d);
QString Extenso2(const Duplicata& d);
QString Extenso3(const Duplicata& d);
} // namespace campos
// The invoice, amount, duplicate number and due date after their runs of spaces.
std::vector<Pedaco> Valores(int nota, int valor, int numero, int vencimento);

struct LayoutBruto {
    // The whole text of the duplicate query; empty: the form's base text
    // narrowed to key 0, with its fall-back.
    QString (*consulta)() = nullptr;
    bool marcaImpressa = true;
    std::vector<Linha> linhas;
};
// Prints the duplicates of the invoices under key 0 as one raw job to the
// printer port "PRN". The printed states are written in one transaction that
// commits only after the port took the bytes.
void RotinaBruta(TRepasseImpressao** Form, const LayoutBruto& layout);

} // namespace familia_duplicata
} // namespace korva
