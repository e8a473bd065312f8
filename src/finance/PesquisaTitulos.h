#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <span>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QRadioButton;
class QWidget;

namespace korva {

namespace db {
class Param;
class Query;
}
namespace print {
class PageReport;
struct ReportElement;
struct ReportFont;
}
namespace ui {
class ComboBox;
class DBLookupComboBox;
class DataSource;
class Edit;
class SpeedButton;
}

// What the payable and the receivable titles lists share: the search box,
// the status boxes and the blocks of the list's SQL they switch on, and
// the listing report's header and columns.
namespace titulos {

// How the typed text of a search field converts (NumeroOuZero: 0 when it
// is no number).
enum class Conversao { Texto, Numero, Data, NumeroOuZero };
struct CampoPesquisa {
    const char* item;
    const char* parametro;
    Conversao conversao;
};

// The block of search field campo ("CRITERIO-07"), and every block of a
// list of campos fields and of the lettered ones.
QString Bloco(int campo);
QStringList TodosOsBlocos(int campos, std::initializer_list<const char*> letras);
// The lettered blocks of the statuses ("S"/"N" of open, settled, overdue).
QStringList BlocosSituacao(const QString& chaveStatus);

// The search box: field, operator, text and button, and the case options.
struct Pesquisa {
    QGroupBox* grupo;
    ui::ComboBox* campo;
    ui::ComboBox* operador;
    ui::Edit* texto;
    ui::SpeedButton* botao;
    QRadioButton* maiusculas;
    QRadioButton* minusculas;
    QRadioButton* identico;
};
Pesquisa MontaPesquisa(QWidget* pai, std::span<const CampoPesquisa> campos, const QString& minusculas,
                       const QString& identico);
// The same, its widgets kept in the list's members of the old names.
template <class Lista>
QGroupBox* MontaPesquisa(Lista& t, QWidget* pai, std::span<const CampoPesquisa> campos, const QString& minusculas,
                         const QString& identico)
{
    const Pesquisa p = MontaPesquisa(pai, campos, minusculas, identico);
    t.ComboBox1 = p.campo;
    t.ComboBox2 = p.operador;
    t.Word_Search = p.texto;
    t.B_Pesquisa = p.botao;
    t.RadioMaiuscula = p.maiusculas;
    t.RadioMinuscula = p.minusculas;
    t.RadioIdentico = p.identico;
    return p.grupo;
}
// The operators the field offers: a number's or a date's, or a text's.
void TrocaOperadores(ui::ComboBox* operador, bool comparacao);
// The typed text as the operator wants it (the LIKE pattern), in the case chosen.
QString ValorPesquisa(const QString& texto, bool maiusculas, bool minusculas, const QString& Operador);
// The operator of the lines holding marca ("==" in the text; LIKE for a text pattern).
void AplicaOperador(db::Query& q, const QString& marca, const QString& Operador);
void LigaPesquisa(db::Param& p, Conversao conversao, const QString& Valor);
// The search fields' parameters but the key's, cleared before a new search.
void LimpaPesquisa(db::Query& q, std::span<const CampoPesquisa> campos);

// "Abertos", "Liquidados" and "Vencidos" in row 0 of s; the first ticked.
struct Situacao {
    QCheckBox* abertos;
    QCheckBox* liquidados;
    QCheckBox* vencidos;
};
Situacao MontaSituacao(QWidget* pai, QGridLayout* s);
// The companies' list on ds, in row 1 of s under "Empresa".
ui::DBLookupComboBox* MontaEmpresa(QWidget* pai, QGridLayout* s, const char* nome, ui::DataSource* ds, int colunas);
QString SimNao(const QCheckBox* c);

// The money fields of the list, two and four decimals.
void FormataMoedas(db::Query& q, std::span<const char* const> duas, std::span<const char* const> quatro);

// The listing's page header: logo, title, the status marks (each kept in
// *elemento) and the company; the report prints the rows of dataset.
struct Marca {
    const char* nome;
    double x, largura;
    print::ReportElement** elemento;
};
void MontaCabecalhoListagem(print::PageReport& r, const QString& titulo, db::Query* dataset,
                            std::initializer_list<Marca> marcas, print::ReportElement*& empresa);
// The bold font of the listing's captions.
print::ReportFont Negrito();
// The listing's columns: caption, field, left, width, right-aligned; their
// elements named prefixo + "Cab_" and prefixo + "DB_" and the field.
struct ColunaListagem {
    const char* titulo;
    const char* campo;
    double x, largura;
    bool direita;
};
void MontaColunasListagem(print::PageReport& r, std::span<const ColunaListagem> colunas, const char* prefixo = "pp");
// The listing's preview, with the controls on q held while it runs.
void MostraListagem(db::Query& q, print::PageReport& r);
// A status box as the listing prints it: "[X] Abertos".
QString MarcaImpressa(const QCheckBox* c);
// The sum of a field over the open rows of q.
double SomaCampo(db::Query& q, const char* campo);

} // namespace titulos
} // namespace korva
