/*
 * Shows and edits one payable title, working directly on the current row of the list's
 * Q_TituloPagar. The constructor builds every field read-only; FormShow then loads the payment
 * history, computes the net amount, and settles which origins and fields are open. While the row
 * is being edited, leaving the supplier or kind field looks up its description. Saving checks two
 * required fields before handing over to the base class, and closing asks about changes not yet
 * saved. The dataset belongs to the list, so the list must outlive this form.
 */
#include "finance/U_Titulo_Pagar_Detalhe.h"

#include "core/RelogioLocal.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Query.h"
#include "finance/U_Titulo_Pagar.h"
#include "finance/U_Titulo_Pagar_Valores.h"
#include "framework/NotAvailable.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBMemo.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"
#include "ui/Dialogs.h"
#include "ui/Abort.h"
#include "db/Params.h"
#include "db/Session.h"
#include "framework/WaitCursor.h"

#include <QColor>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

// The destructor resets this when it points to the form being destroyed, so it does not dangle.
TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe = nullptr;

namespace {

// The origins in the group's order, with their codes.
// The fields a user types into; the rest show names and derived amounts.
const char* const kEditaveis[] = {"DBEdit20", "DBEdit15", "DBEdit1", "DBEdit2", "DBEdit13", "DBEdit18",
                                  "dbdtDocumento", "DBDateEdit1", "DBDateEdit2", "DBDateEdit3", "DBEdit7",
                                  "DBEdit4", "DBEdit14", "DBEdit8", "dbMultaPerc", "DBEdit9", "dbMoraPerc",
                                  "DBEdit12", "AdrockDBCalcEdit4", "DBComboBox1", "DBDateEdit4", "DBEdit16",
                                  "dbEdtTaxaBoleto"};
// Locked on a title altered from the list: who it is owed to, its kind, dates, amount and discount.
const char* const kCabecalho[] = {"DBEdit20", "DBEdit15",   "DBEdit1", "DBEdit2", "DBDateEdit2",      "DBDateEdit3",
                                  "DBEdit4",  "DBEdit7", "AdrockDBCalcEdit4", "DBDateEdit4"};

// A pair's position is also its button's index in RG_Origem, and EscolhasOrigem and
// desabilita_origem_avulso address buttons by number. Moving a pair changes which origins they
// enable: index 2 is "Adiantamentos" and index 3 "Outras Despesas".
const char* const kOrigens[][2] = {{"Notas de Entradas", "M"}, {"Contratos", "T"},   {"Adiantamentos", "A"},
                                   {"Outras Despesas", "D"},   {"Previsões", "P"},   {"Acadêmico", "C"},
                                   {"Conversão", "O"},         {"Folha de Pagamento", "L"}};

} // namespace

// The list's DS_TituloPagar must already exist, since the title's controls are bound to it here.
// Object names matter: the locking, focus and exit code finds the fields by name through
// findChild, so a renamed field silently drops out of those rules.
TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar* lista) : TF_DetailGrid2(lista), m_lista(lista)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe"));
    setWindowTitle(QStringLiteral("Título Pagar Detalhe"));
    b_parcela = Band.addButton(QStringLiteral("b_parcela"), QStringLiteral("G&erar Parcelas"));
    ui::on(b_parcela, &QAbstractButton::clicked, this, [] { throw NotAvailableYet(QStringLiteral("Gerar Parcelas")); });
    ui::DataSource* ds = lista->DS_TituloPagar;

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(4, 4, 4, 4);
    // Each field starts locked and grey; AtivaDesativaControle later opens the ones allowed.
    // Fields absent from kEditaveis, such as the looked-up names, stay this way.
    const auto edit = [ds](QWidget* pai, const char* nome, const char* campo, int largura) {
        auto* e = new ui::DBEdit(pai);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(ds);
        e->setDataField(QString::fromLatin1(campo));
        e->setReadOnly(true);
        e->setStyleSheet(QStringLiteral("background-color: palette(button);"));
        if (largura > 0)
            e->setFixedWidth(largura);
        return e;
    };
    // Takes two grid columns, the label at c and the fields at c + 1, which is why callers pass 0,
    // 2 or 4. For "Empresa" at column 2, the code box is 50 wide in column 3 and the name fills
    // the rest of it.
    const auto linha = [&](QGridLayout* g, int r, int c, const char* rotulo, QWidget* pai,
                           std::initializer_list<std::tuple<const char*, const char*, int>> campos) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), pai), r, c);
        auto* h = new QHBoxLayout;
        h->setSpacing(3);
        // A width of 0 means no fixed width: the field gets stretch 1 and takes the space left by
        // its neighbours.
        for (const auto& [nome, campo, largura] : campos)
            h->addWidget(edit(pai, nome, campo, largura), largura > 0 ? 0 : 1);
        g->addLayout(h, r, c + 1);
    };

    Panel1 = new QWidget(corpo);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* g = new QGridLayout(Panel1);
    g->setContentsMargins(0, 0, 0, 0);
    linha(g, 0, 0, "Chave", Panel1, {{"DBText1", "SEQUENCIAL_TITULO_PAGAR", 80}});
    linha(g, 0, 2, "Empresa", Panel1, {{"DBEdit20", "CODIGO_EMPRESA", 50}, {"DBText2", "RAZAO_SOCIAL_EMPRESA", 0}});
    linha(g, 1, 0, "Espécie", Panel1, {{"DBEdit15", "CODIGO_ESPECIE", 50}, {"DBText3", "DESCRICAO_ESPECIE_TITULO", 0}});
    linha(g, 1, 2, "Número", Panel1, {{"DBEdit1", "NUMERO_TITULO", 160}});
    linha(g, 2, 0, "Fornecedor", Panel1,
          {{"DBEdit2", "CODIGO_FORNECEDOR", 60}, {"DBText4", "RAZAO_SOCIAL_FORNECEDOR", 0}, {"DBText25", "CGC_FORNECEDOR", 120}});
    linha(g, 2, 2, "Local Cobrança", Panel1, {{"DBEdit13", "CODIGO_EMPRESA_LOCAL", 50}, {"DBText16", "RAZAO_SOCIAL_LOCAL", 0}});
    linha(g, 3, 0, "Contrato", Panel1, {{"DBEdit18", "ID_CONTRATO", 80}});
    linha(g, 3, 2, "Documento", Panel1, {{"dbdtDocumento", "DOCUMENTO", 160}});
    RG_Origem = new ui::DBRadioGroup(QStringLiteral("Origem"), Panel1);
    RG_Origem->setObjectName(QStringLiteral("RG_Origem"));
    QStringList itens, valores;
    // Captions and codes are filled in the same pass so that item i always stands for code i.
    for (const auto& o : kOrigens) {
        itens << QString::fromUtf8(o[0]);
        valores << QString::fromLatin1(o[1]);
    }
    RG_Origem->setItems(itens);
    RG_Origem->setValues(valores);
    RG_Origem->setColumns(4);
    RG_Origem->setDataSource(ds);
    RG_Origem->setDataField(QStringLiteral("ORIGEM"));
    RG_Origem->setReadOnly(true);
    g->addWidget(RG_Origem, 4, 0, 1, 4);
    v->addWidget(Panel1);

    PageControl1 = new QTabWidget(corpo);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* d = new QGridLayout(TabSheet1);
    linha(d, 0, 0, "Emissão", TabSheet1, {{"DBDateEdit1", "DATA_EMISSAO", 90}});
    linha(d, 0, 2, "Vencimento Original", TabSheet1, {{"DBDateEdit2", "DATA_VENCIMENTO_ORIGINAL", 90}});
    linha(d, 0, 4, "Vencimento", TabSheet1, {{"DBDateEdit3", "DATA_VENCIMENTO", 90}});
    linha(d, 1, 0, "Valor", TabSheet1, {{"DBEdit7", "VALOR", 110}});
    linha(d, 1, 2, "Moeda", TabSheet1, {{"DBEdit4", "CODIGO_INDICE", 40}, {"DBText5", "DESCRICAO_INDICE", 0}});
    linha(d, 1, 4, "Despesas", TabSheet1, {{"DBEdit14", "DESPESAS", 90}});
    linha(d, 2, 0, "Multa", TabSheet1, {{"DBEdit8", "MULTA", 90}, {"dbMultaPerc", "JUROS_MULTA", 60}});
    linha(d, 2, 2, "Mora Diária", TabSheet1, {{"DBEdit9", "MORA_DIARIA", 90}, {"dbMoraPerc", "JUROS_MORA", 60}});
    linha(d, 2, 4, "Juros", TabSheet1, {{"DBEdit12", "VALOR_JUROS", 90}});
    linha(d, 3, 0, "Desconto", TabSheet1,
          {{"AdrockDBCalcEdit4", "DESCONTO", 90}, {"DBComboBox1", "DESC_TIPO_DESCONTO", 30}});
    linha(d, 3, 2, "Data Desconto", TabSheet1, {{"DBDateEdit4", "DATA_DESCONTO", 90}});
    linha(d, 3, 4, "Desconto Diário", TabSheet1, {{"DBEdit16", "DESCONTO_DIARIO", 90}});
    linha(d, 4, 0, "Taxa Boleto", TabSheet1, {{"dbEdtTaxaBoleto", "TAXA_BOLETO", 90}});
    linha(d, 4, 2, "Abatimento", TabSheet1, {{"DBText26", "ABATIMENTO", 90}});
    linha(d, 4, 4, "Valor Atualizado", TabSheet1, {{"DBText7", "VALOR_ATUALIZADO", 110}});
    d->addWidget(new QLabel(QStringLiteral("Valor Líquido"), TabSheet1), 5, 0);
    lblValorLiquido = new QLabel(TabSheet1);
    lblValorLiquido->setObjectName(QStringLiteral("lblValorLiquido"));
    d->addWidget(lblValorLiquido, 5, 1);
    d->addWidget(new QLabel(QStringLiteral("Observação"), TabSheet1), 6, 0);
    edmObservacao = new ui::DBMemo(TabSheet1);
    edmObservacao->setObjectName(QStringLiteral("edmObservacao"));
    edmObservacao->setDataSource(ds);
    edmObservacao->setDataField(QStringLiteral("OBSERVACAO"));
    edmObservacao->setReadOnly(true);
    edmObservacao->setMaximumHeight(70);
    d->addWidget(edmObservacao, 6, 1, 1, 5);
    d->setRowStretch(7, 1);
    PageControl1->addTab(TabSheet1, QStringLiteral("Documento"));

    TabSheet3 = new QWidget(PageControl1);
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    auto* h = new QVBoxLayout(TabSheet3);
    // Holds the payments of the title. It is only prepared here; FormShow gives it the title's key
    // and opens it.
    Q_Baixa = new db::Query(this);
    Q_Baixa->setObjectName(QStringLiteral("Q_Baixa"));
    Q_Baixa->setSql(titulo_pagar::SqlBaixa());
    // Runs at each opening, so the formats are applied again when the form is shown for another
    // title. A column missing from the result is skipped.
    Q_Baixa->afterOpen = [this](db::Dataset&) {
        for (const char* c : {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO",
                              "VALOR_ABERTO", "VALOR_COTACAO", "VALOR_LIQUIDADO"})
            if (db::Field* f = Q_Baixa->findField(QString::fromLatin1(c)))
                f->setDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    DSQ_Baixa = new ui::DataSource(Q_Baixa, this);
    DBGrid1 = new ui::DBGrid(TabSheet3);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DSQ_Baixa);
    DBGrid1->setReadOnly(true);
    const auto coluna = [](const char* campo, const char* titulo, int largura) {
        ui::DatasetModel::Column c;
        c.fieldName = QString::fromLatin1(campo);
        c.title = QString::fromUtf8(titulo);
        c.width = largura;
        return c;
    };
    DBGrid1->setColumns({coluna("CONCILIADO", "Conc.", 35), coluna("DATA", "Data", 75),
                         coluna("CODIGO_TIPO_BAIXA", "Tipo", 40), coluna("CIFRA", "Moeda", 45),
                         coluna("VALOR_BRUTO", "Bruto", 80), coluna("ACRESCIMOS", "Acréscimos", 75),
                         coluna("DESCONTOS", "Descontos", 75), coluna("VALOR_LIQUIDO", "Líquido", 80),
                         coluna("VALOR_COTACAO", "Cotação", 60), coluna("CODIGO_BANCO", "Banco", 45),
                         coluna("CODIGO_AGENCIA", "Agência", 55), coluna("NUMERO_CONTA", "Conta", 70),
                         coluna("SITUACAO", "Situação", 120), coluna("DOCUMENTO", "Documento", 120),
                         coluna("OBSERVACAO", "Observações", 120), coluna("USUARIO", "Usuário", 80),
                         coluna("DATA_CRIACAO", "Data Criação", 110)});
    // The grid asks this for every cell and role; estiloBaixa answers just for the text colour.
    DBGrid1->datasetModel()->cellStyle = [this](int row, int column, int role) { return estiloBaixa(row, column, role); };
    h->addWidget(DBGrid1);
    PageControl1->addTab(TabSheet3, QStringLiteral("Histórico Pagamento"));
    v->addWidget(PageControl1, 1);
    mainLayout()->addWidget(corpo, 1);
    resize(1000, 600);
    // Runs when the focus leaves the supplier code, so the name is looked up once per visit to the
    // field and not at each keystroke.
    if (auto* f = findChild<ui::DBEdit*>(QStringLiteral("DBEdit2")))
        f->onExit = [this](QObject*) { FornecedorExit(); };
    if (auto* f = findChild<ui::DBEdit*>(QStringLiteral("DBEdit15")))
        f->onExit = [this](QObject*) { EspecieExit(); };
    // Choosing an origin can turn the title into a manual one, so the permitted buttons are worked
    // out again after each click.
    RG_Origem->onClick = [this](QObject*) { desabilita_origem_avulso(); };
}

namespace {

// Runs a query with a single parameter whose type follows the value: a QString is bound as String,
// anything else as Float. The result may have no rows, so callers test rows() before reading it.
db::Result leUm(const QString& sql, const char* nome, const QVariant& v)
{
    db::Params p;
    p.add(QString::fromLatin1(nome), v.userType() == QMetaType::QString ? db::DataType::String : db::DataType::Float)
        .setValue(v);
    return db::Session::defaultSession()->exec(sql, p);
}

// Both states count, because a field can be written in either. It guards every lookup or default
// that changes the row, and decides whether fields may be unlocked.
bool editando(const db::Query& q)
{
    return q.state() == db::DatasetState::Edit || q.state() == db::DatasetState::Insert;
}

} // namespace

// Outside editing it does nothing, since just tabbing through a title being viewed must not write
// to its row. An unknown code is not refused here; it only blanks the two descriptive fields.
void TF_Titulo_Pagar_Detalhe::FornecedorExit()
{
    db::Query& q = *m_lista->Q_TituloPagar;
    if (!editando(q))
        return;
    const db::Result r = leUm(QStringLiteral("SELECT /*PRG #4044*/ RAZAO_SOCIAL, CGC FROM KORVA_MAT.FORNECEDOR"
                                             " WHERE CODIGO_FORNECEDOR = :FORNECEDOR"),
                              "FORNECEDOR", q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat());
    // Column 0 is the name and 1 the CGC, as the SELECT lists them. Blanking on no rows keeps the
    // previous supplier's name from standing beside a new code.
    q.fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).setAsString(r.rows() > 0 ? r.text(0, 0) : QString());
    q.fieldByName(QStringLiteral("CGC_FORNECEDOR")).setAsString(r.rows() > 0 ? r.text(0, 1) : QString());
}

// Works as FornecedorExit does, for the title's kind; the code is read as text, so leUm binds it
// as a String.
void TF_Titulo_Pagar_Detalhe::EspecieExit()
{
    db::Query& q = *m_lista->Q_TituloPagar;
    if (!editando(q))
        return;
    const db::Result r = leUm(QStringLiteral("SELECT /*PRG #4044*/ DESCRICAO FROM KORVA_FIN.ESPECIE_TITULO"
                                             " WHERE CODIGO_ESPECIE = :CODIGO"),
                              "CODIGO", q.fieldByName(QStringLiteral("CODIGO_ESPECIE")).asString());
    q.fieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO")).setAsString(r.rows() > 0 ? r.text(0, 0) : QString());
}

// Combines the AtivaOuDesativa flag with the dataset's state, so both must be set before the call.
// It recomputes every listed field from scratch and can be called again whenever either changes.
void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle()
{
    db::Query& q = *m_lista->Q_TituloPagar;
    const bool ativo = AtivaOuDesativa && editando(q);
    const bool novo = q.state() == db::DatasetState::Insert;
    for (const char* nome : kEditaveis)
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(nome)); auto* e = dynamic_cast<ui::DBControl*>(w)) {
            bool liga = ativo;
            // In Edit the amount field DBEdit7 stays locked while the fine in DBEdit8 opens; in
            // Insert both open.
            for (const char* c : kCabecalho)
                if (!novo && qstrcmp(c, nome) == 0)
                    liga = false;
            // The issue date has its own rule, which replaces the result above: in Edit it opens
            // with the other fields, in Insert it opens only if habilitarDataEmissao agrees.
            if (qstrcmp(nome, "DBDateEdit1") == 0)
                liga = ativo && (TF_Titulo_Pagar::habilitarDataEmissao(q) || !novo);
            e->setReadOnly(!liga);
            // An empty style sheet removes the grey set while the field was locked and brings back
            // the normal background.
            w->setStyleSheet(liga ? QString() : QStringLiteral("background-color: palette(button);"));
        }
    edmObservacao->setReadOnly(!ativo);
    // The origin can be chosen only while the title is being inserted; afterwards it is fixed.
    RG_Origem->setReadOnly(!(ativo && novo));
}

// Starts from all buttons enabled and then takes choices away, reading the current row's ORIGEM.
// It must therefore run after FormShow has filled in the default origin.
void TF_Titulo_Pagar_Detalhe::EscolhasOrigem()
{
    db::Query& q = *m_lista->Q_TituloPagar;
    // Only the value 1 turns this on; an empty or non-numeric setting converts to 0 and counts as
    // off.
    const bool academico = BuscaConfig(QStringLiteral("utiliza_academico")).toInt() == 1;
    const QString origem = q.fieldByName(QStringLiteral("ORIGEM")).asString();
    // Undoes what an earlier title left disabled, as the form can be shown more than once.
    for (int i = 0; i < int(std::size(kOrigens)); ++i)
        RG_Origem->button(i)->setEnabled(true);
    if (origem != QLatin1String("O"))
        RG_Origem->button(academico ? 6 : 5)->setEnabled(false);
    else
        RG_Origem->setEnabled(false);
    RG_Origem->button(academico ? 7 : 6)->setEnabled(false);
    // Button 2, "Adiantamentos", is open only when AdiantamentoFornecedorDetalhe is set.
    RG_Origem->button(2)->setEnabled(AdiantamentoFornecedorDetalhe);
    // Comes last because, for a manual title, it overrides the states just given to buttons 0 to
    // 6.
    desabilita_origem_avulso();
}

// Acts only when the list is visible and the origin is "D" or "P"; in any other case the buttons
// stay as EscolhasOrigem left them.
void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso()
{
    // A manual title may only be "Outras Despesas"; the other origins have screens of their own.
    const QString origem = m_lista->Q_TituloPagar->fieldByName(QStringLiteral("ORIGEM")).asString();
    if (!m_lista->isVisible() || (origem != QLatin1String("D") && origem != QLatin1String("P")))
        return;
    // Of buttons 0 to 6, just number 3 stays enabled. Button 7 is outside the loop and keeps its
    // state.
    for (int i = 0; i <= 6; ++i)
        RG_Origem->button(i)->setEnabled(i == 3);
}

// Must come after AtivaDesativaControle, which works out this field's lock again and could reopen
// it.
void TF_Titulo_Pagar_Detalhe::desligaDataEmissao()
{
    auto* w = findChild<QWidget*>(QStringLiteral("DBDateEdit1"));
    if (auto* e = dynamic_cast<ui::DBControl*>(w)) {
        e->setReadOnly(true);
        w->setStyleSheet(QStringLiteral("background-color: palette(button);"));
    }
}

// Locks the company code whatever the dataset's state. As with the issue date, a later
// AtivaDesativaControle during an insert can open it again.
void TF_Titulo_Pagar_Detalhe::travaEmpresa()
{
    if (auto* e = findChild<ui::DBEdit*>(QStringLiteral("DBEdit20"))) {
        e->setReadOnly(true);
        e->setStyleSheet(QStringLiteral("background-color: palette(button);"));
    }
}

// A field that is absent, hidden or disabled is ignored, leaving the focus where it was. A field
// on a tab that is not showing counts as hidden.
void TF_Titulo_Pagar_Detalhe::focaCampo(const char* Nome)
{
    if (auto* w = findChild<QWidget*>(QString::fromLatin1(Nome)); w && w->isVisible() && w->isEnabled())
        w->setFocus();
}

// A failed check returns before the base class is called, so nothing is saved and the form stays
// open on the field to correct. A row not being edited skips the checks.
void TF_Titulo_Pagar_Detalhe::B_GravaClick(QObject* Sender)
{
    // Comes before the checks so that they read the row after any exit handling has changed it.
    ExecutaOnExit();
    db::Query& q = *m_lista->Q_TituloPagar;
    if (editando(q)) {
        // Trimmed first, so a number made only of spaces is refused as well. The field sits in the
        // top panel, outside the tabs, so it can take the focus whichever tab is open.
        if (q.fieldByName(QStringLiteral("NUMERO_TITULO")).asString().trimmed().isEmpty()) {
            ui::Dialogs::instance().error(QStringLiteral("Numero do Titulo Precisa Ser Preenchido !"));
            focaCampo("DBEdit1");
            return;
        }
        if (q.fieldByName(QStringLiteral("CODIGO_ESPECIE")).asString().trimmed().isEmpty()) {
            ui::Dialogs::instance().error(QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"));
            focaCampo("DBEdit15");
            return;
        }
    }
    TF_DetailGrid2::B_GravaClick(Sender);
}

// The question appears only with cached updates on, NO_Update off, and a change either pending or
// found by RegistroAlterado. Yes saves, No discards and sets nao_gravou, and Cancel keeps the form
// open.
void TF_Titulo_Pagar_Detalhe::FormClose(QObject*, TCloseAction& Action)
{
    db::Query& q = *m_lista->Q_TituloPagar;
    if (!NO_Update && q.cachedUpdates() && (q.updatesPending() || RegistroAlterado(&q))) {
        const int resposta = ui::Dialogs::instance().message(QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                                             ui::MsgType::Confirmation, ui::Yes | ui::No | ui::Cancel);
        if (resposta == ui::Cancel) {
            // Returning here leaves the row in its editing state, so the user goes on with the
            // typed values intact.
            Action = TCloseAction::caNone;
            return;
        }
        if (resposta == ui::Yes) {
            Grava();
        } else {
            Cancela();
            nao_gravou = true;
        }
    }
    // A row put in edit but left unchanged brings no question; this releases it, so the dataset
    // shared with the list does not stay in Edit after the form closes.
    if (editando(q))
        q.cancel();
}

TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe()
{
    // The comparison keeps the destruction of one form from clearing a pointer that already refers
    // to another.
    if (F_Titulo_Pagar_Detalhe == this)
        F_Titulo_Pagar_Detalhe = nullptr;
}

// The column is ignored, so a whole row shares one colour. Other roles get an empty value, which
// leaves them to the grid's defaults.
QVariant TF_Titulo_Pagar_Detalhe::estiloBaixa(int row, int, int role) const
{
    if (role != Qt::ForegroundRole)
        return {};
    // A row with ESTORNO equal to 1 is shown in red. If the query has no such field, the test
    // stops at the null pointer and the text is black.
    const db::Field* e = Q_Baixa->findField(QStringLiteral("ESTORNO"));
    return e && e->valueAt(row).toInt() == 1 ? QColor(Qt::red) : QColor(Qt::black);
}

// Copies the current row, including edits not yet saved, into a plain Valores and leaves the
// arithmetic to titulo_pagar, which therefore needs no dataset.
double TF_Titulo_Pagar_Detalhe::CalculaValorAtualizado() const
{
    db::Query& q = *m_lista->Q_TituloPagar;
    const auto num = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asFloat(); };
    const auto dia = [&q](const char* c) {
        const db::Field& f = q.fieldByName(QString::fromLatin1(c));
        // A null date becomes an invalid QDate, so the calculation can tell a missing due or
        // discount date from a real one.
        return f.isNull() ? QDate() : f.asDateTime().date();
    };
    titulo_pagar::Valores v;
    v.valor = num("VALOR");
    v.abatimento = num("ABATIMENTO");
    v.dataVencimentoOriginal = dia("DATA_VENCIMENTO_ORIGINAL");
    v.multa = num("MULTA");
    v.moraDiaria = num("MORA_DIARIA");
    v.valorJuros = num("VALOR_JUROS");
    v.desconto = num("DESCONTO");
    v.descTipoDesconto = q.fieldByName(QStringLiteral("DESC_TIPO_DESCONTO")).asString();
    v.dataDesconto = dia("DATA_DESCONTO");
    v.descontoDiario = num("DESCONTO_DIARIO");
    v.taxaBoleto = num("TAXA_BOLETO");
    // Being settled is not stored as a flag: a title counts as settled once DATA_BAIXA has a
    // value.
    v.liquidado = !q.fieldByName(QStringLiteral("DATA_BAIXA")).isNull();
    // The workstation's day, as the amount was always computed.
    return titulo_pagar::CalculaValorAtualizado(v, RelogioLocal::Agora().date());
}

// Order matters here: the base class goes first, the default origin is set before EscolhasOrigem
// reads it, and the fields are unlocked last, from the dataset's final state.
void TF_Titulo_Pagar_Detalhe::FormShow(QObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    PageControl1->setCurrentIndex(0);
    db::Query& q = *m_lista->Q_TituloPagar;
    // The history may still be open from the previous title; it is closed so that the new key
    // takes effect when it opens again.
    Q_Baixa->close();
    Q_Baixa->paramByName(QStringLiteral("sequencial")).setAsFloat(q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    // Passes the server's day at midnight, because an empty QTime with a valid date means 00:00.
    // The net amount below uses the workstation's day instead, so the two can differ around
    // midnight.
    Q_Baixa->paramByName(QStringLiteral("HOJE")).setAsDateTime(QDateTime(DataServidor().date(), QTime()));
    Q_Baixa->open();
    // This label is not bound to a field, so the amount has to be computed and formatted by hand.
    lblValorLiquido->setText(db::formatFloat(QStringLiteral(",0.00"), CalculaValorAtualizado()));
    // A title with no origin starts as "M", "Notas de Entradas". The default is written only while
    // editing, so viewing an old title without an origin does not alter it.
    if (editando(q) && q.fieldByName(QStringLiteral("ORIGEM")).asString().isEmpty())
        q.fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("M"));
    EscolhasOrigem();
    AtivaDesativaControle();
}

} // namespace korva
