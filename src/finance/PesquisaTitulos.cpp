/*
 * Builds the search box, status boxes and printed listing that the payable and receivable titles
 * lists have in common, and turns what the user picked into SQL. A search field maps to a numbered
 * block and a combination of statuses to lettered ones. For a search, the operator is written into
 * the SQL lines that hold a marker, while the typed text is shaped by ValorPesquisa and bound by
 * LigaPesquisa. The functions keep no state between calls: widgets and report elements go back to
 * the caller as pointers, and the query is changed in place.
 */
#include "finance/PesquisaTitulos.h"

#include "core/EConvertError.h"
#include "core/U_KORVA_Texto.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "framework/U_Preview.h"
#include "print/PageReport.h"
#include "ui/ComboBox.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

namespace korva::titulos {

namespace {

// The first three words are compared literally in ValorPesquisa and AplicaOperador, so renaming
// one here means renaming it there too. The other entries go into the SQL exactly as written.
const QStringList kOperadoresTexto = {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                      QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
                                      QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
// Has no pattern words, since a number or a date is compared by value; each entry is already a
// valid SQL operator.
const QStringList kOperadoresComparacao = {QStringLiteral("="), QStringLiteral("<"),  QStringLiteral("<="),
                                           QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};

} // namespace

// Pads to two digits so the names match the SQL's block names: 3 gives "CRITERIO-03" and 12 gives
// "CRITERIO-12".
QString Bloco(int campo)
{
    return QStringLiteral("CRITERIO-%1").arg(campo, 2, 10, QLatin1Char('0'));
}

// Numbering starts at 0, so 2 fields and the letter "A" give CRITERIO-00, CRITERIO-01 and
// CRITERIO-A. The last numbered block is campos - 1.
QStringList TodosOsBlocos(int campos, std::initializer_list<const char*> letras)
{
    QStringList b;
    for (int i = 0; i < campos; ++i)
        b << Bloco(i);
    for (const char* s : letras)
        b << QStringLiteral("CRITERIO-") + QLatin1String(s);
    return b;
}

// The key has one letter per box, in a fixed order: "SNN" is open titles alone, "NSS" settled and
// overdue ones. Six of the eight combinations name blocks.
QStringList BlocosSituacao(const QString& chaveStatus)
{
    if (chaveStatus == QLatin1String("SNN"))
        return {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B")};
    if (chaveStatus == QLatin1String("SSN"))
        return {QStringLiteral("CRITERIO-F")};
    if (chaveStatus == QLatin1String("SNS"))
        return {QStringLiteral("CRITERIO-A")};
    if (chaveStatus == QLatin1String("NSN"))
        return {QStringLiteral("CRITERIO-D")};
    if (chaveStatus == QLatin1String("NSS"))
        return {QStringLiteral("CRITERIO-C")};
    if (chaveStatus == QLatin1String("NNS"))
        return {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-C")};
    // Reached with "SSS" and "NNN", all boxes ticked or none: no status block is named, so neither
    // case narrows the list by status.
    return {};
}

// The widgets are children of the group box, and the group box of pai, so the returned struct owns
// nothing. The group box is not put in a layout here; the caller has to place it.
Pesquisa MontaPesquisa(QWidget* pai, std::span<const CampoPesquisa> campos, const QString& minusculas,
                       const QString& identico)
{
    Pesquisa p;
    p.grupo = new QGroupBox(QStringLiteral("Pesquisa"), pai);
    auto* g = new QGridLayout(p.grupo);
    p.campo = new ui::ComboBox(p.grupo);
    p.campo->setObjectName(QStringLiteral("ComboBox1"));
    // Items go in the table's order, so the index chosen in the combo is also the index in campos
    // and the number to give Bloco.
    for (const CampoPesquisa& c : campos)
        p.campo->addItem(QString::fromUtf8(c.item));
    p.operador = new ui::ComboBox(p.grupo);
    p.operador->setObjectName(QStringLiteral("ComboBox2"));
    // Starts with the text operators; a first field that is a number or a date needs
    // TrocaOperadores before the user searches.
    p.operador->addItems(kOperadoresTexto);
    p.texto = new ui::Edit(p.grupo);
    p.texto->setObjectName(QStringLiteral("Word_Search"));
    p.botao = new ui::SpeedButton({}, p.grupo);
    p.botao->setObjectName(QStringLiteral("B_Pesquisa"));
    p.botao->setText(QStringLiteral("Pesquisar"));
    p.maiusculas = new QRadioButton(QStringLiteral("&Maiúsculas"), p.grupo);
    p.maiusculas->setObjectName(QStringLiteral("RadioMaiuscula"));
    // The three radio buttons share a parent, so Qt keeps just one checked; this one is the
    // starting choice.
    p.maiusculas->setChecked(true);
    p.minusculas = new QRadioButton(minusculas, p.grupo);
    p.minusculas->setObjectName(QStringLiteral("RadioMinuscula"));
    p.identico = new QRadioButton(identico, p.grupo);
    p.identico->setObjectName(QStringLiteral("RadioIdentico"));
    g->addWidget(p.campo, 0, 0);
    g->addWidget(p.operador, 0, 1);
    g->addWidget(p.texto, 0, 2, 1, 2);
    g->addWidget(p.botao, 0, 4);
    g->addWidget(p.maiusculas, 1, 0);
    g->addWidget(p.minusculas, 1, 1);
    g->addWidget(p.identico, 1, 2);
    return p;
}

// An operator picked earlier is lost even when both lists contain it, because the list is refilled
// and the first entry selected: "Contendo" for text, "=" for comparisons.
void TrocaOperadores(ui::ComboBox* operador, bool comparacao)
{
    // Clearing and refilling change the current index several times; without the blocker, the
    // combo's listeners would run on half-filled lists. Signals resume when the function returns.
    const QSignalBlocker b(operador);
    operador->clear();
    operador->addItems(comparacao ? kOperadoresComparacao : kOperadoresTexto);
    operador->setCurrentIndex(0);
}

// With uppercase and "Contendo", " silva " becomes "%SILVA%"; with "Iniciado" it becomes "SILVA%".
// If neither case flag is set the letters stay as typed, and maiusculas wins if both are.
QString ValorPesquisa(const QString& texto, bool maiusculas, bool minusculas, const QString& Operador)
{
    QString v = texto;
    if (maiusculas)
        v = v.toUpper();
    else if (minusculas)
        v = v.toLower();
    // Trims before the wildcards are added, otherwise the typed spaces would become part of the
    // pattern. Blank text with "Contendo" leaves "%%", which matches any non-null text.
    v = v.trimmed();
    if (Operador == QLatin1String("Contendo"))
        return QStringLiteral("%") + v + QStringLiteral("%");
    if (Operador == QLatin1String("Iniciado"))
        return v + QStringLiteral("%");
    if (Operador == QLatin1String("Finalizado"))
        return QStringLiteral("%") + v;
    return v;
}

// A marked line such as "NOME == :NOME" becomes "NOME LIKE :NOME" for a pattern word, or "NOME >=
// :NOME" for ">=". Lines without marca keep their "==".
void AplicaOperador(db::Query& q, const QString& marca, const QString& Operador)
{
    const bool like = Operador == QLatin1String("Contendo") || Operador == QLatin1String("Iniciado") ||
                      Operador == QLatin1String("Finalizado");
    QStringList linhas = q.sql();
    for (QString& l : linhas)
        if (l.contains(marca))
            l = SubstituiTexto(l, QStringLiteral("=="), like ? QStringLiteral("LIKE") : Operador);
    // The result replaces the query's own SQL, so applying a different operator later needs the
    // lines with "==" put back first.
    q.setSql(linhas);
}

// Conversion comes before the parameter is set, so input that throws leaves the parameter as it
// was.
void LigaPesquisa(db::Param& p, Conversao conversao, const QString& Valor)
{
    switch (conversao) {
    case Conversao::Texto:
        p.setAsString(Valor);
        break;
    case Conversao::Numero: {
        bool ok = false;
        const double n = db::strToFloat(Valor, &ok);
        if (!ok)
            throw EConvertError::invalidFloat(Valor);
        p.setAsFloat(n);
        break;
    }
    // Never throws: "abc" is bound as 0, where Numero would stop the search with an error.
    case Conversao::NumeroOuZero: {
        bool ok = false;
        const double n = db::strToFloat(Valor, &ok);
        p.setAsFloat(ok ? n : 0);
        break;
    }
    case Conversao::Data: {
        const QDateTime d = db::strToDateTime(Valor);
        if (!d.isValid())
            throw EConvertError(QStringLiteral("'%1' não é uma data válida.").arg(Valor));
        p.setAsDateTime(d);
        break;
    }
    }
}

// Takes its parameter names from the same table that fills the search box, so a field added there
// is cleared here too. Two fields sharing a parameter just clear it twice.
void LimpaPesquisa(db::Query& q, std::span<const CampoPesquisa> campos)
{
    // A criterion's parameter exists only while its block is active.
    for (const CampoPesquisa& c : campos)
        if (QLatin1String(c.parametro) != QLatin1String("CHAVE"))
            if (db::Param* p = q.params().findParam(QString::fromLatin1(c.parametro)))
                p->clear();
}

// The starting ticks correspond to the key "SNN", so a list opened without touching the boxes asks
// for open titles. The boxes are owned by pai; s only lays them out.
Situacao MontaSituacao(QWidget* pai, QGridLayout* s)
{
    Situacao c;
    c.abertos = new QCheckBox(QStringLiteral("Abertos"), pai);
    c.abertos->setObjectName(QStringLiteral("CheckBox1"));
    c.abertos->setChecked(true);
    c.liquidados = new QCheckBox(QStringLiteral("Liquidados"), pai);
    c.liquidados->setObjectName(QStringLiteral("CheckBox2"));
    c.vencidos = new QCheckBox(QStringLiteral("Vencidos"), pai);
    c.vencidos->setObjectName(QStringLiteral("CheckBox3"));
    s->addWidget(c.abertos, 0, 0);
    s->addWidget(c.liquidados, 0, 1);
    s->addWidget(c.vencidos, 0, 2);
    return c;
}

// The dataset behind ds must supply both CODIGO_EMPRESA, the value chosen, and DESCRICAO, the text
// shown. colunas is how many grid columns the combo spans, counted from column 1.
ui::DBLookupComboBox* MontaEmpresa(QWidget* pai, QGridLayout* s, const char* nome, ui::DataSource* ds, int colunas)
{
    auto* e = new ui::DBLookupComboBox(pai);
    e->setObjectName(QLatin1String(nome));
    e->setListSource(ds);
    e->setKeyField(QStringLiteral("CODIGO_EMPRESA"));
    e->setListField(QStringLiteral("DESCRICAO"));
    e->setMinimumWidth(260);
    s->addWidget(new QLabel(QStringLiteral("Empresa"), pai), 1, 0);
    s->addWidget(e, 1, 1, 1, colunas);
    return e;
}

// Gives one letter of the key BlocosSituacao reads; the caller joins them in the order open,
// settled, overdue.
QString SimNao(const QCheckBox* c)
{
    return c->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
}

// Names the query does not have are skipped, so one table of names can serve queries with
// different columns. The leading comma in the format asks for thousands separators.
void FormataMoedas(db::Query& q, std::span<const char* const> duas, std::span<const char* const> quatro)
{
    for (const char* c : duas)
        if (db::Field* f = q.findField(QString::fromLatin1(c)))
            f->setDisplayFormat(QStringLiteral(",0.00"));
    for (const char* c : quatro)
        if (db::Field* f = q.findField(QString::fromLatin1(c)))
            f->setDisplayFormat(QStringLiteral(",0.0000"));
}

print::ReportFont Negrito()
{
    print::ReportFont negrito;
    negrito.bold = true;
    return negrito;
}

// The marks and the company are created with empty text; the caller fills them through the
// returned pointers before printing. Those pointers are for use while r exists.
void MontaCabecalhoListagem(print::PageReport& r, const QString& titulo, db::Query* dataset,
                            std::initializer_list<Marca> marcas, print::ReportElement*& empresa)
{
    r.title = titulo;
    r.margins = QMarginsF(8, 8, 8, 8);
    r.dataset = dataset;
    print::ReportFont grande;
    grande.pointSize = 12;
    grande.bold = true;
    r.pageHeader.height = 30;
    print::ReportElement logo;
    logo.kind = print::ReportElement::Kind::Image;
    logo.name = QStringLiteral("ppImage1");
    logo.rect = QRectF(0, 0, 40, 18);
    r.pageHeader.add(logo);
    r.pageHeader.text(QStringLiteral("ppTitulo"), QRectF(45, 0, 120, 8), r.title, grande);
    // All marks sit on one row at y = 10, between the title, which ends at 8, and the company at
    // 17; only x and width come from the caller.
    for (const Marca& m : marcas)
        *m.elemento = r.pageHeader.text(QString::fromLatin1(m.nome), QRectF(m.x, 10, m.largura, 5), {});
    r.pageHeader.text(QStringLiteral("ppLabelEmpresaRotulo"), QRectF(45, 17, 15, 5), QStringLiteral("Empresa:"), Negrito());
    empresa = r.pageHeader.text(QStringLiteral("ppLabelEmpresa"), QRectF(60, 17, 120, 5), {});
    // One unit above the bottom of the 30-high band, and as wide as the band after the margins set
    // above.
    r.pageHeader.line(QStringLiteral("ppLinhaCabecalho"), QRectF(0, 29, r.bandWidth(), 0));
}

// Caption and value take the same x, width and alignment from one table row, which keeps them
// lined up. With the prefix "pp", the field VALOR gives "ppCab_VALOR" and "ppDB_VALOR".
void MontaColunasListagem(print::PageReport& r, std::span<const ColunaListagem> colunas, const char* prefixo)
{
    const QString cabecalho = QLatin1String(prefixo) + QStringLiteral("Cab_");
    const QString detalhe = QLatin1String(prefixo) + QStringLiteral("DB_");
    r.columnHeader.height = 6;
    r.detail.height = 5;
    for (const ColunaListagem& c : colunas) {
        const Qt::Alignment a = (c.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        r.columnHeader.text(cabecalho + QLatin1String(c.campo), QRectF(c.x, 0, c.largura, 5),
                            QString::fromUtf8(c.titulo), Negrito(), a);
        print::ReportElement* e =
            r.detail.text(detalhe + QLatin1String(c.campo), QRectF(c.x, 0, c.largura, 5), {}, {}, a);
        // The detail text is created empty; this binding is what makes it print the field's value
        // for each row.
        e->field = QString::fromLatin1(c.campo);
    }
}

// The report walks the same query the grid shows, so controls are held to keep the screen from
// following it row by row.
void MostraListagem(db::Query& q, print::PageReport& r)
{
    q.disableControls();
    try {
        TF_Preview preview;
        preview.Execute(r);
    } catch (...) {
        // disableControls needs its matching enableControls on the failure path too, or the grid
        // would stay frozen after a preview error; the exception then goes on to the caller.
        q.enableControls();
        throw;
    }
    q.enableControls();
}

// Takes the caption from the box itself, so the paper and the screen use the same word.
QString MarcaImpressa(const QCheckBox* c)
{
    return (c->isChecked() ? QStringLiteral("[X] ") : QStringLiteral("[ ] ")) + c->text();
}

// A closed query gives 0 instead of an error. A null value counts as 0, so rows of 10, null and
// 5.5 sum to 15.5.
double SomaCampo(db::Query& q, const char* campo)
{
    double soma = 0;
    if (!q.active())
        return soma;
    // The field is looked up once, outside the loop, and rows are then read by number rather than
    // by moving the current record.
    const int c = q.fieldByName(QString::fromLatin1(campo)).index();
    for (int i = 0; i < q.recordCount(); ++i)
        soma += q.valueAt(i, c).toDouble();
    return soma;
}

} // namespace korva::titulos
