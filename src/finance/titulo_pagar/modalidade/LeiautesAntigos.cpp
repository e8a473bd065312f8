/*
 * Builds the radio groups, labels and edits of the Bradesco and HSBC payment pages, and shows,
 * hides or locks them by the row's payment code. The Monta functions create the widgets on
 * existing tab pages, bind them to dataset columns and attach the click and exit rules. The Arruma
 * functions run afterwards for the current row and find the widgets again by object name, so those
 * names are what ties the two steps together. The exit rules write defaults straight into the
 * query, which they hold by reference, so the query and the tabs must outlive the handlers.
 */
#include "finance/titulo_pagar/modalidade/LeiautesAntigos.h"

#include "db/Field.h"
#include "db/Query.h"
#include "ui/DBEdit.h"
#include "ui/DBRadioGroup.h"
#include "ui/FocusTracker.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>

namespace korva::modalidade {

namespace {

// Splits the option pairs, stored value first and caption second, into two parallel lists. The
// order of the pairs fixes the item index, and tipoDocTedClick relies on D being at index 1.
// Captions are decoded as UTF-8 because they carry accents, while names, columns and values are
// plain ASCII. Placing the group on a grid is left to the caller.
ui::DBRadioGroup* grupo(QWidget* pai, const char* nome, const char* titulo, const char* campo, ui::DataSource* ds,
                        std::initializer_list<std::pair<const char*, const char*>> opcoes, int colunas)
{
    auto* r = new ui::DBRadioGroup(QString::fromUtf8(titulo), pai);
    r->setObjectName(QString::fromLatin1(nome));
    QStringList itens, valores;
    for (const auto& [v, t] : opcoes) {
        valores << QString::fromLatin1(v);
        itens << QString::fromUtf8(t);
    }
    r->setItems(itens);
    r->setValues(valores);
    r->setColumns(colunas);
    r->setDataSource(ds);
    r->setDataField(QString::fromLatin1(campo));
    return r;
}

// The names are copied into QStrings, so a caller may pass the buffer of a temporary std::string,
// as hora and the DDA loop do.
ui::DBEdit* campo(QWidget* pai, const char* nome, const char* dado, ui::DataSource* ds, int largura)
{
    auto* e = new ui::DBEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setDataSource(ds);
    e->setDataField(QString::fromLatin1(dado));
    e->setFixedWidth(largura);
    return e;
}

// The cast is unchecked: page i must exist and must already have a QGridLayout. The Bradesco
// groups use pages 0, 1 and 4, so that tab widget needs at least five pages.
QGridLayout* grade(QTabWidget* p, int i) { return static_cast<QGridLayout*>(p->widget(i)->layout()); }

// Searches all descendants of the tab widget, so a name has to be unique across its pages. The
// result is null when no child has both the name and the type T, and callers that dereference it
// directly need the matching Monta function to have run.
template <class T = QWidget>
T* em(QTabWidget* p, const char* nome)
{
    return p->findChild<T*>(QString::fromLatin1(nome));
}

// The balance-check time of a page: its label and its edit.
void hora(QTabWidget* p, int pagina, const char* sufixo, ui::DataSource* ds, int linha)
{
    // The suffix keeps the two copies apart: CC on page 0 and Doc on page 1 give
    // edHoraConsultaSaldoCC and edHoraConsultaSaldoDoc, both bound to the same column. mostraHora
    // rebuilds these names, so a new prefix must be changed in both places.
    auto* rotulo = new QLabel(QStringLiteral("Hora Consulta Saldo"), p->widget(pagina));
    rotulo->setObjectName(QStringLiteral("lblHoraConsultaSaldo") + QString::fromLatin1(sufixo));
    grade(p, pagina)->addWidget(rotulo, linha, 0);
    grade(p, pagina)->addWidget(
        campo(p->widget(pagina), (std::string("edHoraConsultaSaldo") + sufixo).c_str(), "HORA_CONSULTA_SALDO", ds, 60), linha, 1);
}

// Label and edit switch together, and a name that is not found is skipped.
void mostraHora(QTabWidget* p, const char* sufixo, bool sim)
{
    for (const char* n : {"lblHoraConsultaSaldo", "edHoraConsultaSaldo"})
        if (QWidget* w = p->findChild<QWidget*>(QString::fromLatin1(n) + QString::fromLatin1(sufixo)))
            w->setVisible(sim);
}

bool vazio(db::Query& q, const char* c) { return q.fieldByName(QString::fromLatin1(c)).asString().isEmpty(); }

// "Tipo DOC/TED": same ownership ("D") narrows the purposes to 1 and 12.
void tipoDocTedClick(QTabWidget* p)
{
    auto* tipo = em<ui::DBRadioGroup>(p, "AdrockRadioGroup2");
    // Index 1 is the D option. With C, with no choice or with no group found, mesma is false and
    // the full list of purposes shows. Both lists are bound to FINALIDADE_DOC, which is why one is
    // hidden whenever the other is shown.
    const bool mesma = tipo && tipo->itemIndex() == 1;
    em(p, "AdrockRadioGroup3")->setVisible(!mesma);
    em(p, "AdrockRadioGroup4")->setVisible(mesma);
}

} // namespace

// Run this once per tab widget: a second run would add widgets with the same names, and lookups by
// name would find just one of each. Several controls share a column with different codes per page.
// In TIPO_CONTA, for example, a current account is 1 on pages 0 and 4 but 01 on page 1.
void MontaGruposBradesco(QWidget* Form, QTabWidget* p, db::Query& q, ui::DataSource* ds)
{
    // Page 0, the credit: its account and document types, the instruction and the balance-check time.
    grade(p, 0)->addWidget(grupo(p->widget(0), "rgTipoContaCC", "Tipo Conta", "TIPO_CONTA", ds,
                                 {{"1", "Conta Corrente"}, {"2", "Poupança"}}, 2),
                           1, 0, 1, 3);
    auto* rotulo = new QLabel(QStringLiteral("Tipo Documento"), p->widget(0));
    rotulo->setObjectName(QStringLiteral("lblTipoDocumento"));
    grade(p, 0)->addWidget(rotulo, 2, 0);
    // The group's own title is empty because the label to its left names it, so ArrumaBradesco
    // hides or shows the two together.
    grade(p, 0)->addWidget(grupo(p->widget(0), "AdrockRadioGroup5", "", "TIPO_DOCUMENTO", ds,
                                 {{"01", "01- Nota Fiscal / Fatura"}, {"02", "02 - Fatura"}, {"03", "03 - Nota Fiscal"},
                                  {"04", "04 - Duplicata"}, {"05", "05 - Outros"}},
                                 5),
                           2, 1, 1, 2);
    grade(p, 0)->addWidget(new QLabel(QStringLiteral("Instrução"), p->widget(0)), 3, 0);
    grade(p, 0)->addWidget(campo(p->widget(0), "Edit1", "INSTRUCAO", ds, 300), 3, 1, 1, 2);
    hora(p, 0, "CC", ds, 4);
    // Page 1, DOC and TED: the purposes stand for the page's plain service-type field.
    if (QWidget* simples = p->widget(1)->findChild<QWidget*>(QStringLiteral("pnlservicoTabSheet_doc")))
        simples->hide();
    auto* tipo = grupo(p->widget(1), "AdrockRadioGroup2", "Tipo DOC/TED", "CAMPO_LIVRE", ds,
                       {{"C", "C (Outra Titularidade)"}, {"D", "D (Mesma Titularidade)"}}, 2);
    auto* finalidade = grupo(p->widget(1), "AdrockRadioGroup3", "Finalidade", "FINALIDADE_DOC", ds,
                             {{"1", "Crédito em Conta Corrente"},
                              {"2", "Pagamento de Aluguel/Condomínios"},
                              {"3", "Pagamento de Duplicatas/Títulos"},
                              {"4", "Pagamento de Dividendos"},
                              {"5", "Pagamento de Mensalidades Escolares"},
                              {"6", "Pagamento de Salários"},
                              {"7", "Pagamento de Fornec/Honor."},
                              {"8", "Operações de Câmbio/Fundos/Bolsa Valores"},
                              {"9", "Repasse Arrec./Pagto Tributos"},
                              {"10", "Transferência Internac. em Reais"},
                              {"11", "DOC/TED para Poupança"},
                              {"12", "DOC/TED para Depósito Judicial"},
                              {"13", "Pensão Alimentícia"},
                              {"14", "Restituição de Imposto de Renda"},
                              {"99", "Outros"}},
                             3);
    // A subset of the purposes above with the same stored codes, so a row holding 1 or 12 has a
    // matching item in either list, while a code such as 7 has none here.
    auto* reduzida = grupo(p->widget(1), "AdrockRadioGroup4", "Finalidade", "FINALIDADE_DOC", ds,
                           {{"1", "Crédito em Conta Corrente"}, {"12", "DOC para Depósito Judicial"}}, 2);
    auto* conta = grupo(p->widget(1), "AdrockDBRadioGroup1", "Tipo Conta", "TIPO_CONTA", ds,
                        {{"01", "Conta Corrente Individual"},
                         {"02", "Conta Poupança Individual"},
                         {"03", "Cota Depósito judicial/Dep. consignação Individual"},
                         {"11", "Conta Corrente Conjunta"},
                         {"12", "Conta Poupança Conjunta"},
                         {"13", "Conta depósito judicial/Dep. consignação conjunta"}},
                        2);
    // Starts from the state that tipoDocTedClick gives for C or for no choice. The two lists sit
    // on separate grid rows, so swapping them needs no change to the layout.
    reduzida->hide();
    grade(p, 1)->addWidget(tipo, 1, 0, 1, 3);
    grade(p, 1)->addWidget(finalidade, 2, 0, 1, 3);
    grade(p, 1)->addWidget(reduzida, 3, 0, 1, 3);
    grade(p, 1)->addWidget(conta, 4, 0, 1, 3);
    hora(p, 1, "Doc", ds, 5);
    tipo->onClick = [p](QObject*) { tipoDocTedClick(p); };
    // On leaving the type, an empty purpose becomes 1, a code both lists contain, and the focus
    // moves to the list on screen. A purpose that is already filled leaves both the value and the
    // focus alone.
    tipo->onExit = [Form, p, &q](QObject*) {
        if (!vazio(q, "FINALIDADE_DOC"))
            return;
        q.fieldByName(QStringLiteral("FINALIDADE_DOC")).setAsString(QStringLiteral("1"));
        // isVisible is also false while a parent is hidden, and in that case the short list is the
        // one chosen.
        auto* visivel = em(p, "AdrockRadioGroup3")->isVisible() ? em(p, "AdrockRadioGroup3") : em(p, "AdrockRadioGroup4");
        ui::setActiveControl(Form, visivel);
    };
    // The account types of this page have two digits; the credit page's one-digit ones become "01".
    finalidade->onExit = [Form, p, &q](QObject*) {
        // An empty account type is replaced too, not just 1 and 2. A value such as 11 is kept, and
        // then the focus is not moved.
        const QString t = q.fieldByName(QStringLiteral("TIPO_CONTA")).asString();
        if (!t.isEmpty() && t != QLatin1String("1") && t != QLatin1String("2"))
            return;
        q.fieldByName(QStringLiteral("TIPO_CONTA")).setAsString(QStringLiteral("01"));
        ui::setActiveControl(Form, em(p, "AdrockDBRadioGroup1"));
    };
    // Page 4, DDA tracking: the bar code's details and its account and document types.
    QWidget* dda = new QWidget(p->widget(4));
    dda->setObjectName(QStringLiteral("pnlDDA"));
    auto* l = new QHBoxLayout(dda);
    l->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char*, const char*> kDda[] = {{"Moeda", "MOEDA"},
                                                        {"Campo Livre", "CAMPO_LIVRE"},
                                                        {"Dígito", "DIGITO_CODIGO_BARRA"},
                                                        {"Reconhecimento Dívida", "RECONHECIMENTO_DIVIDA"},
                                                        {"Motivo Alegação", "CODIGO_MOTIVO_ALEGACAO"}};
    // Each edit is named edDDA plus its column, as in edDDAMOEDA, and CAMPO_LIVRE gets 200 pixels
    // where the others get 40. All of them have the panel as parent, so ArrumaBradesco hides or
    // shows the whole set through pnlDDA.
    for (const auto& [t, c] : kDda) {
        l->addWidget(new QLabel(QString::fromUtf8(t), dda));
        l->addWidget(campo(dda, (std::string("edDDA") + c).c_str(), c, ds, QLatin1String(c) == QLatin1String("CAMPO_LIVRE") ? 200 : 40));
    }
    l->addStretch(1);
    grade(p, 4)->addWidget(dda, 1, 0, 1, 3);
    auto* contaDda = grupo(p->widget(4), "cxDBRadioGroup10", "Tipo Conta", "TIPO_CONTA", ds,
                           {{"1", "Conta Corrente"}, {"2", "Poupança"}}, 2);
    auto* docDda = grupo(p->widget(4), "cxDBRadioGroup18", "Tipo Documento", "TIPO_DOCUMENTO", ds,
                         {{"01", "01- Nota Fiscal / Fatura"}, {"02", "02 - Fatura"}, {"03", "03 - Nota Fiscal"},
                          {"04", "04 - Duplicata"}, {"05", "05 - Outros"}},
                         5);
    grade(p, 4)->addWidget(contaDda, 2, 0, 1, 3);
    grade(p, 4)->addWidget(docDda, 3, 0, 1, 3);
    // Nothing happens while the document group is hidden, so no default is stored for a choice the
    // user cannot see. Otherwise an empty document type becomes 01 and the focus goes to that
    // group.
    contaDda->onExit = [Form, docDda, &q](QObject*) {
        if (!docDda->isVisible() || !vazio(q, "TIPO_DOCUMENTO"))
            return;
        q.fieldByName(QStringLiteral("TIPO_DOCUMENTO")).setAsString(QStringLiteral("01"));
        ui::setActiveControl(Form, docDda);
    };
}

// MontaGruposBradesco must have run first, because most lookups here are dereferenced without a
// check. A code other than 01, 03, 05, 07, 08 and 30 changes nothing, and widgets that belong to
// another code keep their last state.
void ArrumaBradesco(QTabWidget* p, db::Query& q)
{
    const QString codigo = q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
    if (codigo == QLatin1String("01") || codigo == QLatin1String("05")) {
        // Code 05 shows the balance-check time in place of the document type, and 01 does the
        // reverse. Both sides are set each time, so going from a 05 row to a 01 row restores the
        // page.
        const bool realTime = codigo == QLatin1String("05");
        em(p, "lblTipoDocumento")->setVisible(!realTime);
        em(p, "AdrockRadioGroup5")->setVisible(!realTime);
        mostraHora(p, "CC", realTime);
    }
    if (QStringList{"03", "07", "08"}.contains(codigo)) {
        for (const char* n : {"AdrockRadioGroup2", "AdrockRadioGroup3", "AdrockRadioGroup4"})
            em(p, n)->setEnabled(true);
        // Runs the click rule directly, so the visible list of purposes follows the type's current
        // index without waiting for a click.
        tipoDocTedClick(p);
        mostraHora(p, "Doc", codigo != QLatin1String("03"));
    }
    if (codigo == QLatin1String("30")) {
        // A null or zero bank hides the panel, and so does 237. A supplier at bank 341, for
        // example, shows it.
        const db::Field& banco = q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
        em(p, "pnlDDA")->setVisible(!banco.isNull() && banco.asFloat() != 0 && int(banco.asFloat()) != 237);
    }
}

// All three groups go on page 0, whose layout must be a grid. The account and clearing-house
// groups share grid row 2, below the service types.
void MontaGruposHsbc(QWidget* Form, QTabWidget* p, db::Query& q, ui::DataSource* ds)
{
    Q_UNUSED(Form);
    // The service type group stands for the page's plain service-type field.
    if (QWidget* simples = p->widget(0)->findChild<QWidget*>(QStringLiteral("pnlservicoTabSheet1")))
        simples->hide();
    grade(p, 0)->addWidget(grupo(p->widget(0), "AdrockDBRadioGroup12", "Tipo de Serviço", "FINALIDADE_DOC", ds,
                                 {{"10", "Pagamento de Dividendos"},
                                  {"20", "Pagamento de Fornecedores"},
                                  {"22", "Paramento de Tributos de Impostos"},
                                  {"34", "Pagamento de Empréstimos"},
                                  {"36", "Pagamento de Comissões"},
                                  {"40", "Pagamento de Lojistas"},
                                  {"60", "Pagamento Despesas Viajante em Trânsito"},
                                  {"61", "Pag. Adiantamento/Acerto despesa de Viagens"},
                                  {"62", "Reembolso de Despesas"},
                                  {"70", "Reembolso Autorizado"},
                                  {"90", "Pagamento de Benefícios (Complementação Aposentaria/Pensão)"},
                                  {"91", "Pagamento Assistência Médica/Odontológica"},
                                  {"92", "Pagamento PIS/PASEP"},
                                  {"95", "Pagamento da Guia da Previdência Social"},
                                  {"30", "Pagamento Salário"},
                                  {"31", "Pagamento Adiantamento Salário"},
                                  {"32", "Pagamento Décimo Terceiro"},
                                  {"33", "Pagamento de Férias"},
                                  {"39", "Pagamento Aposentadoria/Outras"}},
                                 3),
                           1, 0, 1, 3);
    // The values are stored as text, so 018 keeps its leading zero.
    grade(p, 0)->addWidget(grupo(p->widget(0), "AdrockDBRadioGroup16", "Câmara de Compensação", "CODIGO_COMPENSACAO", ds,
                                 {{"700", "DOC"}, {"018", "TED"}}, 2),
                           2, 0);
    auto* conta = grupo(p->widget(0), "AdrockDBRadioGroup6", "Tipo Conta", "TIPO_CONTA", ds,
                        {{"1", "1 - Conta Corrente"}, {"2", "2 - Poupança"}}, 2);
    grade(p, 0)->addWidget(conta, 2, 1, 1, 2);
    // Leaving the account type gives an empty service type the value 20, the supplier payment item
    // of the group above. A service type already chosen is kept.
    conta->onExit = [&q](QObject*) {
        if (vazio(q, "FINALIDADE_DOC"))
            q.fieldByName(QStringLiteral("FINALIDADE_DOC")).setAsString(QStringLiteral("20"));
    };
}

void ArrumaHsbc(QTabWidget* p, db::Query& q)
{
    const QString codigo = q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
    // For a code outside this list the service type group keeps whatever read-only state the
    // previous row gave it. Inside the list the state is set both ways, so moving from 34 to 01
    // unlocks it again.
    if (!QStringList{"01", "02", "03", "05", "07", "34"}.contains(codigo))
        return;
    // Federal taxes go with the social-security service type only.
    if (auto* servico = em<ui::DBRadioGroup>(p, "AdrockDBRadioGroup12"))
        servico->setReadOnly(codigo == QLatin1String("34"));
}

} // namespace korva::modalidade
