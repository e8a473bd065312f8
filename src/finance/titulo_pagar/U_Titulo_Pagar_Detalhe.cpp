/*
 * Builds and runs the editing form of one payable title, working directly on the list's dataset
 * and data source, so what is typed here lands in the list's current row. The constructor puts
 * together the header and the tabs, and controls are later found again by object name to be
 * enabled, locked or coloured. Saving goes through the save button or through the question asked
 * on closing, and closing also checks the apportionment and the minimum term before it lets the
 * window go. Amounts are worked out twice: locally from the fields as typed, and by a database
 * function from the stored title.
 */
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"

#include "core/RelogioLocal.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Query.h"
#include "finance/titulo_pagar/U_GerarParcelasContasPagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe_Custo.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Sql.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Valores.h"
#include "finance/titulo_pagar/modalidade/AbaModalidade.h"
#include "ui/Connect.h"
#include "ui/ComboBox.h"
#include "ui/DBComboBox.h"
#include "ui/DBLookupComboBox.h"
#include "ui/Edit.h"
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

#include <QAbstractButton>
#include <QAction>
#include <QColor>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

// The destructor sets this back to null, but only when it still points to the form being
// destroyed.
TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe = nullptr;

namespace {

// The origins in the group's order, with their codes.
// The fields a user types into; the rest show names and derived amounts.
const char* const kOrigens[][2] = {{"Notas de Entradas", "M"}, {"Contratos", "T"},   {"Adiantamento", "A"},
                                   {"Outras Despesas", "D"},   {"Previsões", "P"},   {"Acadêmico", "C"},
                                   {"Conversão", "O"},         {"Folha Pagamento", "L"}};

} // namespace

// The order of the steps matters. Panel1 and PageControl1 must exist before montaCabecalho and
// montaDocumento, which use them as parents, and the tabs appear in the order in which they are
// added, so the document tab comes before the payment history.
TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar* lista) : TF_DetailGrid2(lista), m_lista(lista)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe"));
    setWindowTitle(QStringLiteral("Título Pagar Detalhe"));
    b_parcela = Band.addButton(QStringLiteral("b_parcela"), QStringLiteral("G&erar Parcelas"));
    ui::on(b_parcela, &QAbstractButton::clicked, this, [this] { b_parcelaClick(); });
    ui::DataSource* ds = lista->DS_TituloPagar;
    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(4, 4, 4, 4);
    Panel1 = new QWidget(corpo);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    v->addWidget(Panel1);
    PageControl1 = new QTabWidget(corpo);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    v->addWidget(PageControl1, 1);
    montaCabecalho(ds);
    montaDocumento(ds);
    montaCusto();

    TabSheet3 = new QWidget(PageControl1);
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    auto* h = new QVBoxLayout(TabSheet3);
    Q_Baixa = new db::Query(this);
    Q_Baixa->setObjectName(QStringLiteral("Q_Baixa"));
    Q_Baixa->setSql(titulo_pagar::SqlBaixa());
    // Set before the query is opened, so Q_BaixaAfterOpen follows every opening of the
    // settlements, whoever asks for it.
    Q_Baixa->afterOpen = [this](db::Dataset&) { Q_BaixaAfterOpen(); };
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
    DBGrid1->datasetModel()->cellStyle = [this](int row, int column, int role) { return estiloBaixa(row, column, role); };
    h->addWidget(DBGrid1);
    montaRodape(TabSheet3, ds);
    PageControl1->addTab(TabSheet3, QStringLiteral("Histórico Pagamento"));
    Modalidade = new AbaModalidade(this, lista);
    montaOcorrencia();
    montaImpressaoHistorico();
    montaFavorecido(ds);
    montaNotaEntrada();
    montaAnexos();
    montaHistoricos();
    // Connected only after the tabs are built: QTabWidget emits currentChanged when its first page
    // is added, and PageControl1Change reads tabs and buttons that would not exist yet at that
    // moment.
    ui::on(PageControl1, &QTabWidget::currentChanged, this, [this](int) { PageControl1Change(); });
    mainLayout()->addWidget(corpo, 1);
    resize(1000, 620);
    ligaSaidas();
}

namespace {

// Runs a query that has exactly one named parameter. Text is bound as String and anything else as
// Float, which is why callers pass numeric keys as doubles. The result can come back with no rows
// or with a null, so callers test rows() and isNull() before reading a value.
db::Result leUm(const QString& sql, const char* nome, const QVariant& v)
{
    db::Params p;
    p.add(QString::fromLatin1(nome), v.userType() == QMetaType::QString ? db::DataType::String : db::DataType::Float)
        .setValue(v);
    return db::Session::defaultSession()->exec(sql, p);
}

// The colour comes from the palette, so it follows the desktop theme. Setting an empty style
// sheet, as cor does, takes it away again.
const QString kCinza = QStringLiteral("background-color: palette(button);");

// An edit on a field of the title; a shown-only one takes no focus and is grey.
ui::DBEdit* novoEdit(QWidget* pai, ui::DataSource* ds, const char* nome, const char* campo, int largura, bool leitura)
{
    auto* e = new ui::DBEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setDataSource(ds);
    e->setDataField(QString::fromLatin1(campo));
    if (leitura) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setStyleSheet(kCinza);
    }
    // A width of 0 means "take the room left". Without a fixed width the maximum stays at Qt's
    // very large default, and the linha helpers give stretch 1 to whatever has a maximum of 1000
    // or more. In the company row, the 50-pixel code keeps its size and the name beside it,
    // created with 0, grows with the window.
    if (largura > 0)
        e->setFixedWidth(largura);
    return e;
}

} // namespace

// This is the list's own dataset and not a copy: an edit, post or cancel made through it acts on
// the row the list is showing.
db::Query& TF_Titulo_Pagar_Detalhe::titulo() const
{
    return *m_lista->Q_TituloPagar;
}

// Insert counts as editing too, so callers that test this before calling edit() leave a title
// still being inserted in its own state.
bool TF_Titulo_Pagar_Detalhe::editando() const
{
    const db::Query& q = titulo();
    return q.state() == db::DatasetState::Edit || q.state() == db::DatasetState::Insert;
}

// Decided by whether the invoice form exists, not by the title's ORIGEM. While it exists, closing
// skips the apportionment check and RecarregaTituloFim leaves the fields unlocked.
bool TF_Titulo_Pagar_Detalhe::deNotaEntrada() const
{
    return F_Nota_Entrada_Detalhe_Novo != nullptr;
}

// The object names given while building are the keys here. A name that matches nothing gives null,
// and ativa, cor and escrita then do nothing without complaint, so renaming a control means
// changing every list of names that mentions it.
QWidget* TF_Titulo_Pagar_Detalhe::controle(const char* Nome) const
{
    return findChild<QWidget*>(QString::fromLatin1(Nome));
}

void TF_Titulo_Pagar_Detalhe::ativa(std::initializer_list<const char*> Nomes, bool Ativo)
{
    for (const char* n : Nomes)
        if (QWidget* w = controle(n))
            w->setEnabled(Ativo);
}

// Window colour when enabled, button face when not.
void TF_Titulo_Pagar_Detalhe::cor(const char* Nome)
{
    if (QWidget* w = controle(Nome))
        w->setStyleSheet(w->isEnabled() ? QString() : kCinza);
}

// The cast goes from the widget to the data-control interface it may also implement. A null
// pointer or a widget without that interface gives null and is left as it is, so mixed lists of
// edits and buttons can be passed through here.
void TF_Titulo_Pagar_Detalhe::escrita(QWidget* Controle, bool Gravavel)
{
    if (auto* c = dynamic_cast<ui::DBControl*>(Controle))
        c->setReadOnly(!Gravavel);
}

void TF_Titulo_Pagar_Detalhe::mostraNotaEntrada(bool Mostra)
{
    // The invoices of the title, in their own tab.
    m_notaEntradaVisivel = Mostra;
    Label32->setVisible(Mostra);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), Mostra);
}

// Searches by code because positions move: without the academic module "C" is left out, and "O"
// goes from index 6 to 5. A code that is not in the group gives null, which the caller has to
// expect, for "C" above all.
QAbstractButton* TF_Titulo_Pagar_Detalhe::itemOrigem(const char* Valor) const
{
    const int i = RG_Origem->values().indexOf(QString::fromLatin1(Valor));
    return i < 0 ? nullptr : RG_Origem->button(i);
}

void TF_Titulo_Pagar_Detalhe::montaCabecalho(ui::DataSource* ds)
{
    auto* g = new QGridLayout(Panel1);
    g->setContentsMargins(0, 0, 0, 0);
    const auto edit = [ds, this](const char* nome, const char* campo, int largura, bool leitura) {
        return novoEdit(Panel1, ds, nome, campo, largura, leitura);
    };
    const auto botao = [this](const char* nome) {
        auto* b = new ui::SpeedButton(QString(), Panel1);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QStringLiteral("..."));
        b->setFixedWidth(24);
        return b;
    };
    // Each entry takes two grid columns, the label in c and its controls in c + 1, so entries on
    // the same line start at columns 0 and 2. The first control of the list becomes the label's
    // buddy, so the list must not be empty.
    const auto linha = [&](int r, int c, QLabel* rotulo, std::initializer_list<QWidget*> ws) {
        g->addWidget(rotulo, r, c);
        rotulo->setBuddy(*ws.begin());
        auto* h = new QHBoxLayout;
        h->setSpacing(3);
        for (QWidget* w : ws)
            h->addWidget(w, w->maximumWidth() < 1000 ? 0 : 1);
        g->addLayout(h, r, c + 1);
    };
    const auto rotulo = [this](const char* texto) { return new QLabel(QString::fromUtf8(texto), Panel1); };
    b_Empresa = botao("b_Empresa");
    B_Especie = botao("B_Especie");
    b_Fornecedor = botao("b_Fornecedor");
    B_Local = botao("B_Local");
    B_Contrato = botao("B_Contrato");
    b_Matricula = botao("b_Matricula");
    linha(0, 0, rotulo("Chave"), {edit("DBText1", "SEQUENCIAL_TITULO_PAGAR", 80, true)});
    linha(0, 2, rotulo("Empresa"),
          {edit("DBEdit20", "CODIGO_EMPRESA", 50, false), b_Empresa, edit("DBText2", "RAZAO_SOCIAL_EMPRESA", 0, true)});
    linha(1, 0, rotulo("Espécie"),
          {edit("DBEdit15", "CODIGO_ESPECIE", 50, false), B_Especie, edit("DBText3", "DESCRICAO_ESPECIE_TITULO", 0, true)});
    linha(1, 2, rotulo("Número"), {edit("DBEdit1", "NUMERO_TITULO", 160, false)});
    linha(2, 0, rotulo("Fornecedor"),
          {edit("DBEdit2", "CODIGO_FORNECEDOR", 60, false), b_Fornecedor, edit("DBText4", "RAZAO_SOCIAL_FORNECEDOR", 0, true),
           edit("DBText25", "CGC_FORNECEDOR", 120, true)});
    linha(2, 2, rotulo("Local Cobrança"),
          {edit("DBEdit13", "CODIGO_EMPRESA_LOCAL", 50, false), B_Local, edit("DBText16", "RAZAO_SOCIAL_LOCAL", 0, true)});
    Label40 = rotulo("Contrato");
    Label40->setObjectName(QStringLiteral("Label40"));
    linha(3, 0, Label40, {edit("DBEdit18", "ID_CONTRATO", 80, false), B_Contrato});
    lblDocumento = rotulo("Documento");
    lblDocumento->setObjectName(QStringLiteral("lblDocumento"));
    linha(3, 2, lblDocumento, {edit("dbdtDocumento", "DOCUMENTO", 160, false), b_Matricula});
    Label32 = rotulo("Título de Nota de Entrada");
    Label32->setObjectName(QStringLiteral("Label32"));
    g->addWidget(Label32, 4, 3);
    RG_Origem = new ui::DBRadioGroup(QStringLiteral("Origem"), Panel1);
    RG_Origem->setObjectName(QStringLiteral("RG_Origem"));
    // Seven items without the academic module, eight with it.
    const bool academico = BuscaConfig(QStringLiteral("utiliza_academico")).toInt() == 1;
    QStringList itens, valores;
    for (const auto& o : kOrigens) {
        // Skipping the whole pair keeps itens and valores the same length and in step; the group
        // matches caption and code by position.
        if (!academico && qstrcmp(o[1], "C") == 0)
            continue;
        itens << QString::fromUtf8(o[0]);
        valores << QString::fromLatin1(o[1]);
    }
    RG_Origem->setItems(itens);
    RG_Origem->setValues(valores);
    RG_Origem->setColumns(4);
    RG_Origem->setDataSource(ds);
    RG_Origem->setDataField(QStringLiteral("ORIGEM"));
    // Index 2 is "Adiantamento" with or without the academic module, since the optional item comes
    // after it. Putting another origin before it in kOrigens would make this line switch the wrong
    // button. The items must be set first, or the button does not exist yet.
    RG_Origem->button(2)->setEnabled(AdiantamentoFornecedorDetalhe);
    g->addWidget(RG_Origem, 4, 0, 1, 3);
}

void TF_Titulo_Pagar_Detalhe::montaDocumento(ui::DataSource* ds)
{
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* d = new QGridLayout(TabSheet1);
    const auto edit = [ds, this](const char* nome, const char* campo, int largura, bool leitura) {
        return novoEdit(TabSheet1, ds, nome, campo, largura, leitura);
    };
    const auto linha = [&](int r, int c, const char* texto, std::initializer_list<QWidget*> ws) {
        auto* l = new QLabel(QString::fromUtf8(texto), TabSheet1);
        l->setBuddy(*ws.begin());
        d->addWidget(l, r, c);
        auto* h = new QHBoxLayout;
        h->setSpacing(3);
        for (QWidget* w : ws)
            h->addWidget(w, w->maximumWidth() < 1000 ? 0 : 1);
        d->addLayout(h, r, c + 1);
        return l;
    };
    // The two buttons are created ahead of the rows because the rows below place them between a
    // code and its description.
    b_indice = new ui::SpeedButton(QString(), TabSheet1);
    b_indice->setObjectName(QStringLiteral("b_indice"));
    b_indice->setText(QStringLiteral("..."));
    b_Banco = new ui::SpeedButton(QString(), TabSheet1);
    b_Banco->setObjectName(QStringLiteral("b_Banco"));
    b_Banco->setText(QStringLiteral("..."));
    QLabel* l6 = linha(0, 0, "Emissão", {edit("DBDateEdit1", "DATA_EMISSAO", 90, false)});
    l6->setObjectName(QStringLiteral("Label6"));
    linha(0, 2, "Vencimento Original", {edit("DBDateEdit2", "DATA_VENCIMENTO_ORIGINAL", 90, false)});
    linha(0, 4, "Vencimento", {edit("DBDateEdit3", "DATA_VENCIMENTO", 90, false)});
    linha(1, 0, "Valor", {edit("DBEdit7", "VALOR", 110, false)});
    linha(1, 2, "Moeda", {edit("DBEdit4", "CODIGO_INDICE", 40, false), b_indice, edit("DBText5", "DESCRICAO_INDICE", 0, true)});
    linha(1, 4, "Despesas", {edit("DBEdit14", "DESPESAS", 90, false)});
    linha(2, 0, "Multa", {edit("DBEdit8", "MULTA", 90, false), edit("dbMultaPerc", "JUROS_MULTA", 60, false)});
    linha(2, 2, "Mora Diária", {edit("DBEdit9", "MORA_DIARIA", 90, false), edit("dbMoraPerc", "JUROS_MORA", 60, false)});
    linha(2, 4, "Juros", {edit("DBEdit12", "VALOR_JUROS", 90, false)});
    auto* tipo = new ui::DBComboBox(TabSheet1);
    tipo->setObjectName(QStringLiteral("DBComboBox1"));
    tipo->addItems({QStringLiteral("%"), QStringLiteral("$")});
    // With typing off, the user can only pick "%" or "$". The same field is handed to the amount
    // calculation as the kind of discount, so a new item here needs a matching rule there.
    tipo->setEditable(false);
    tipo->setDataSource(ds);
    tipo->setDataField(QStringLiteral("DESC_TIPO_DESCONTO"));
    tipo->setFixedWidth(45);
    linha(3, 0, "Desconto", {edit("AdrockDBCalcEdit4", "DESCONTO", 90, false), tipo});
    linha(3, 2, "Data Desconto", {edit("DBDateEdit4", "DATA_DESCONTO", 90, false)});
    linha(3, 4, "Desconto Diário", {edit("DBEdit16", "DESCONTO_DIARIO", 90, false)});
    linha(4, 0, "Taxa Boleto", {edit("dbEdtTaxaBoleto", "TAXA_BOLETO", 90, false)});
    linha(4, 2, "Abatimento", {edit("DBText26", "ABATIMENTO", 90, true)});
    linha(4, 4, "Valor Atualizado", {edit("DBText7", "VALOR_ATUALIZADO", 110, true)});
    linha(5, 0, "Banco", {edit("DBEdit10", "CODIGO_BANCO", 50, false), b_Banco, edit("DBText6", "NOME_BANCO", 0, true)});
    linha(5, 2, "Nº no Banco", {edit("DBEdit11", "NUMERO_TITULO_BANCO", 140, false)});
    Label45 = linha(5, 4, "Cotação Dia", {edit("DBText28", "COTACAO_DIA", 150, true)});
    Label45->setObjectName(QStringLiteral("Label45"));
    d->addWidget(new QLabel(QStringLiteral("Valor Líquido"), TabSheet1), 6, 0);
    // A plain label with no data source: it changes only when Calcula_Valor_Liquido writes to it,
    // so code that changes an amount must call that method for the figure to follow.
    lblValorLiquido = new QLabel(TabSheet1);
    lblValorLiquido->setObjectName(QStringLiteral("lblValorLiquido"));
    d->addWidget(lblValorLiquido, 6, 1);
    // Date and rate of the exchange closing share one container, so AtualizaPainelFechamentoCambio
    // can show or hide both with their caption in a single call.
    pnlFechamentoCambio = new QWidget(TabSheet1);
    pnlFechamentoCambio->setObjectName(QStringLiteral("pnlFechamentoCambio"));
    auto* fc = new QHBoxLayout(pnlFechamentoCambio);
    fc->setContentsMargins(0, 0, 0, 0);
    fc->addWidget(new QLabel(QStringLiteral("Fechamento Câmbio"), pnlFechamentoCambio));
    fc->addWidget(novoEdit(pnlFechamentoCambio, ds, "cxDBDateEdit1", "DATA_FECHAMENTO_CAMBIO", 100, false));
    fc->addWidget(novoEdit(pnlFechamentoCambio, ds, "DBEdit3", "VALOR_FECHAMENTO_CAMBIO", 100, false));
    fc->addStretch(1);
    d->addWidget(pnlFechamentoCambio, 6, 2, 1, 4);
    auto* pgcObservacao = new QTabWidget(TabSheet1);
    pgcObservacao->setObjectName(QStringLiteral("pgcObservacao"));
    edmObservacao = new ui::DBMemo(pgcObservacao);
    edmObservacao->setObjectName(QStringLiteral("edmObservacao"));
    edmObservacao->setDataSource(ds);
    edmObservacao->setDataField(QStringLiteral("OBSERVACAO"));
    edmObservacao->setMaxLength(1024);
    pgcObservacao->addTab(edmObservacao, QStringLiteral("Observação"));
    edmObservacaoPagEletronico = new ui::DBMemo(pgcObservacao);
    edmObservacaoPagEletronico->setObjectName(QStringLiteral("edmObservacaoPagEletronico"));
    edmObservacaoPagEletronico->setDataSource(ds);
    edmObservacaoPagEletronico->setDataField(QStringLiteral("OBSERVACAO_PAGFOR"));
    // The electronic payment's remittance sends 40 characters of it.
    edmObservacaoPagEletronico->setMaxLength(40);
    pgcObservacao->addTab(edmObservacaoPagEletronico, QStringLiteral("Observação Pagamento Eletrônico"));
    pgcObservacao->setMaximumHeight(110);
    d->addWidget(pgcObservacao, 7, 0, 1, 6);
    d->setRowStretch(8, 1);
    PageControl1->addTab(TabSheet1, QStringLiteral("Documento"));
}

// Disable first, colour second: cor looks at the enabled state to choose between grey and the
// normal background.
void TF_Titulo_Pagar_Detalhe::desligaDataEmissao()
{
    ativa({"DBDateEdit1"}, false);
    cor("DBDateEdit1");
}

// The company edit is made read-only but stays enabled, so cor would take it for a free field and
// remove the grey. That is why the style is set directly here. B_NovoClick undoes the lock.
void TF_Titulo_Pagar_Detalhe::travaEmpresa()
{
    escrita(controle("DBEdit20"), false);
    ativa({"b_Empresa"}, false);
    if (QWidget* w = controle("DBEdit20"))
        w->setStyleSheet(kCinza);
}

void TF_Titulo_Pagar_Detalhe::focaCampo(const char* Nome)
{
    if (auto* w = controle(Nome); w && w->isVisible() && w->isEnabled())
        w->setFocus();
}

// A blank number or species ends the save with a message and leaves the form open, with what was
// typed still in the row. Spaces alone count as blank because both values are trimmed.
void TF_Titulo_Pagar_Detalhe::B_GravaClick(QObject*)
{
    ExecutaOnExit();
    db::Query& q = titulo();
    if (q.fieldByName(QStringLiteral("NUMERO_TITULO")).asString().trimmed().isEmpty()) {
        ui::Dialogs::instance().error(QStringLiteral("Numero do Titulo Precisa Ser Preenchido !"));
        return;
    }
    if (q.fieldByName(QStringLiteral("CODIGO_ESPECIE")).asString().trimmed().isEmpty()) {
        ui::Dialogs::instance().error(QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"));
        return;
    }
    if (!editando())
        q.edit();
    // In the returns flow the title is written by Gravar, directly on the dataset; otherwise Grava
    // does the saving. If either throws, close() is not reached and the form stays open.
    if (m_lista->utiliza_devolucao == 1) {
        Gravar(q);
        close();
        return;
    }
    Grava();
    close();
}

// Leaves the dataset in edit whether it succeeds or fails, so the user can go on typing. If post
// itself fails, the row is still being edited and nothing needs reopening; if a later step fails,
// post has already put the dataset in browse and edit() is called again. The error is passed on in
// both cases.
void TF_Titulo_Pagar_Detalhe::Gravar(db::Query& Tabela)
{
    try {
        Tabela.post();
        Tabela.applyUpdates();
        Tabela.commitUpdates();
        Tabela.edit();
    } catch (...) {
        if (Tabela.state() == db::DatasetState::Browse)
            Tabela.edit();
        throw;
    }
}

void TF_Titulo_Pagar_Detalhe::B_NovoClick(QObject* Sender)
{
    // The current title's costs are generated and checked before the new one starts.
    // Verifica_Rateio can stop with a SilentAbort, and since it is not caught here, the method
    // ends with the current title still in place.
    GeraCustoTituloPagar();
    Verifica_Rateio();
    db::Query& q = titulo();
    if (!editando())
        q.edit();
    TF_DetailGrid2::B_NovoClick(Sender);
    b_parcela->setEnabled(true);
    if (B_Novo->isEnabled())
        RG_Origem->setFocus();
    // Gives back what the previous title may have had locked, such as the company closed by
    // travaEmpresa. cor comes after the enabling because it reads that state.
    ativa({"DBEdit20", "b_Empresa", "AdrockDBCalcEdit4", "DBDateEdit4"}, true);
    escrita(controle("DBEdit20"), true);
    cor("DBEdit20");
    escrita(edmObservacao, true);
    escrita(edmObservacaoPagEletronico, true);
}

// Works in stages: ask about unsaved changes, check apportionment and term, give the controls back
// their enabled state, and finally leave edit mode. Any stage that refuses sets caNone and returns
// at once, so the later ones do not run and the controls stay as they were for the user to
// continue.
void TF_Titulo_Pagar_Detalhe::FormClose(QObject*, TCloseAction& Action)
{
    db::Query& q = titulo();
    // Changes count as pending when they wait in the update cache or when the current row differs
    // but has not been posted. Without cached updates neither is looked at. gravou_ao_fechar keeps
    // the answer true after a save made by an earlier closing attempt that was then refused.
    const bool alterado = gravou_ao_fechar || (q.cachedUpdates() && (q.updatesPending() || RegistroAlterado(&q)));
    if (m_lista->utiliza_devolucao == 1) {
        if (alterado && ui::Dialogs::instance().message(QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                                        ui::MsgType::Confirmation, ui::Yes | ui::No) == ui::Yes) {
            // Written in the wizard's transaction and kept as written: a
            // second "Sim" after the term's refusal writes over this save
            // (the new title is not inserted twice).
            q.post();
            q.applyUpdates();
            q.commitUpdates();
            gravou_ao_fechar = true;
        }
    } else if (alterado && !NO_Update) {
        const int resposta = ui::Dialogs::instance().message(QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                                             ui::MsgType::Confirmation, ui::Yes | ui::No | ui::Cancel);
        // Cancel abandons the closing and not the changes: the row stays in edit exactly as it
        // was. "No" goes through Cancela and is remembered in nao_gravou.
        if (resposta == ui::Cancel) {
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
    if (AtivaOuDesativa) {
        if (!deNotaEntrada()) {
            try {
                Verifica_Rateio();
            } catch (const ui::SilentAbort&) {
                // The abort is turned into a refused close here, so it does not leave the closing
                // handler as an exception and the form remains open on the title.
                Action = TCloseAction::caNone;
                return;
            }
        }
        // After instalments were generated, the list's filters go back to their neutral values
        // before the search runs again, so that an old filter does not hide the new titles.
        if (gerou_parcela == 1) {
            m_lista->Q_TituloPagar->close();
            m_lista->Combo_Empresa->setKeyValue(0);
            m_lista->CheckBox1->setChecked(true);
            m_lista->CheckBox2->setChecked(false);
            m_lista->CheckBox3->setChecked(false);
            m_lista->ComboBox1->setCurrentIndex(0);
            m_lista->ComboBox2->setCurrentIndex(0);
            m_lista->Word_Search->clear();
            m_lista->B_PesquisaClick(m_lista->B_Pesquisa);
        }
        // Minimum term between issue and due date, by the collection place's company.
        const db::Result p = leUm(QStringLiteral("SELECT /*PRG #4044*/ COALESCE(DIAS_MINIMO_VENCIMENTO, 0)"
                                                 " FROM KORVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :LOCAL"),
                                  "LOCAL", q.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).asFloat());
        const auto dia = [&q](const char* c) {
            const db::Field& f = q.fieldByName(QString::fromLatin1(c));
            return f.isNull() ? QDate() : f.asDateTime().date();
        };
        // No parameter row, or a null in it, gives 0, which means no minimum term for the company.
        int minimo = p.rows() > 0 ? p.text(0, 0).toDouble() : 0;
        const QDate emissao = dia("DATA_EMISSAO"), vencimento = dia("DATA_VENCIMENTO");
        // Whole days from issue to due date when there is a parameter row and both dates are
        // filled, otherwise 0. Issued on 1 March and due on 6 March gives 5, which a minimum of 10
        // refuses and a minimum of 5 accepts.
        const qint64 dias = p.rows() > 0 && emissao.isValid() && vencimento.isValid() ? emissao.daysTo(vencimento) : 0;
        // Worked out again because the save or cancel above may have emptied the cache. In the
        // returns flow gravou_ao_fechar holds it true after the save, so a title just written
        // still has its term checked.
        const bool alterado = gravou_ao_fechar || (q.cachedUpdates() && (q.updatesPending() || RegistroAlterado(&q)));
        if (alterado) {
            // The cost rows' commitments may ask a term of their own.
            db::Params pe;
            pe.add(QStringLiteral("EMPRESA"), db::DataType::Float).setValue(q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
            pe.add(QStringLiteral("CHAVE"), db::DataType::Float)
                .setValue(q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
            const db::Result r = db::Session::defaultSession()->exec(
                QStringLiteral("SELECT /*PRG #4044*/ MIN(PE.DIAS_MINIMO_VENCIMENTO) FROM KORVA_FIN.PARAMETROS_EMPENHO PE"
                               " JOIN KORVA_FIN.PARAMETROS P ON P.ID_PARAMETRO = PE.ID_PARAMETRO"
                               " JOIN KORVA_FIN.CUSTO_TITULO_PAGAR C ON C.CODIGO_EMPENHO = PE.CODIGO_EMPENHO"
                               " WHERE P.CODIGO_EMPRESA = :EMPRESA AND C.SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
                pe);
            // MIN over no rows still returns one row holding null, hence the second test. A term
            // found here replaces the company's, even when it is shorter: with 10 for the company
            // and commitments asking 5 and 7, the minimum becomes 5.
            if (r.rows() > 0 && !r.isNull(0, 0))
                minimo = int(r.text(0, 0).toDouble());
        }
        // A change the user chose not to save (the returns flow's "No") is dropped on closing: no term to check.
        if (alterado && minimo > 0 && dias < minimo && !RegistroAlterado(&q) &&
            leUm(QStringLiteral("SELECT /*PRG #4044*/ 1 FROM KORVA_FIN.ITEM_CONVERSAO_PAGAR"
                                " WHERE SEQUENCIAL_TITULO_DESTINO = :CHAVE LIMIT 1"),
                 "CHAVE", q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat())
                    .rows() == 0) {
            // A title that a conversion produced does not get this far: its key is found in
            // ITEM_CONVERSAO_PAGAR. That query comes last in the condition, so it runs only when
            // the term is really too short.
            ui::Dialogs::instance().information(QStringLiteral("O prazo de vencimento deve ser maior que %1 dias!").arg(minimo));
            // The tab has to be switched first, because focaCampo ignores a control that is not
            // visible, and the date is hidden while another tab is in front.
            PageControl1->setCurrentWidget(TabSheet1);
            focaCampo("DBDateEdit2");
            Action = TCloseAction::caNone;
            return;
        }
    }
    for (const char* n : {"DBEdit1", "DBEdit2", "DBEdit13", "DBEdit15", "DBEdit18", "DBEdit20", "DBEdit4", "DBEdit7",
                          "dbMultaPerc", "dbMoraPerc", "DBEdit12", "DBEdit8", "DBEdit9", "DBEdit14", "DBEdit11", "DBEdit16",
                          "DBEdit10", "dbEdtTaxaBoleto", "dbdtDocumento", "B_Local", "b_Empresa", "B_Especie",
                          "b_Fornecedor", "B_Contrato", "b_Matricula", "b_indice", "b_Banco", "DBDateEdit2", "DBDateEdit3",
                          "DBDateEdit4", "edmObservacao", "edmObservacaoPagEletronico", "DBComboBox1", "AdrockDBCalcEdit4",
                          "RG_Origem"}) {
        // Enabled again with their design-time flags: every one of them is typed into.
        ativa({n}, true);
        escrita(controle(n), true);
    }
    DBGrid1->setEnabled(true);
    LegendasSimples();
    // A save by Gravar leaves the row in edit, and changes the user declined may still be there.
    // Cancelling hands the dataset back to the list in browse.
    if (editando())
        q.cancel();
}

// The secondary windows are held in global pointers, so each is deleted and set to null here; a
// stale address would otherwise look like an open window to code that tests it. Deleting a null
// pointer does nothing, so windows never opened need no test.
TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe()
{
    delete F_GerarParcelasContasPagar;
    F_GerarParcelasContasPagar = nullptr;
    delete F_Titulo_Pagar_Detalhe_Custo;
    F_Titulo_Pagar_Detalhe_Custo = nullptr;
    delete F_Titulo_Pagar_Detalhe_Ocorrencia;
    F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
    delete F_Titulo_Pagar_Detalhe_Anexos;
    F_Titulo_Pagar_Detalhe_Anexos = nullptr;
    if (F_Titulo_Pagar_Detalhe == this)
        F_Titulo_Pagar_Detalhe = nullptr;
}

// The column is ignored, so a reversed settlement is red across its whole row. valueAt reads the
// row being painted and leaves the query's current record alone. Roles other than the text colour
// get an empty variant, which keeps the grid's default look.
QVariant TF_Titulo_Pagar_Detalhe::estiloBaixa(int row, int, int role) const
{
    if (role != Qt::ForegroundRole)
        return {};
    const db::Field* e = Q_Baixa->findField(QStringLiteral("ESTORNO"));
    return e && e->valueAt(row).toInt() == 1 ? QColor(Qt::red) : QColor(Qt::black);
}

// Only gathers the inputs; the arithmetic belongs to the function of the same name in
// titulo_pagar. The values come from the dataset, so changes not yet saved are included. Null
// dates go in as invalid dates, and a filled DATA_BAIXA marks the title as settled.
double TF_Titulo_Pagar_Detalhe::CalculaValorAtualizado() const
{
    db::Query& q = titulo();
    const auto num = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asFloat(); };
    const auto dia = [&q](const char* c) {
        const db::Field& f = q.fieldByName(QString::fromLatin1(c));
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
    v.liquidado = !q.fieldByName(QStringLiteral("DATA_BAIXA")).isNull();
    // The workstation's day, as the amount was always computed.
    return titulo_pagar::CalculaValorAtualizado(v, RelogioLocal::Agora().date());
}

// The label is refreshed in any state, but fields are written only while editing, so merely
// looking at a title does not mark it as changed. VALOR_LIQUIDO takes the local figure, unsaved
// changes included, while VALOR_ATUALIZADO comes from the database by key and reflects what is
// stored there. The two can therefore differ until the title is saved.
void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido()
{
    db::Query& q = titulo();
    const double liquido = CalculaValorAtualizado();
    lblValorLiquido->setText(db::formatFloat(QStringLiteral(",0.00"), liquido));
    if (!editando())
        return;
    const db::Result r = leUm(QStringLiteral("SELECT /*PRG #4044*/ KORVA_FIN.PKG_TITULO_PAGAR__VALOR_ATUALIZADO(:CHAVE,"
                                             " DATE_TRUNC('day', KORVA.SYSDATE()))"),
                              "CHAVE", q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    // With no row or a null result, the field keeps the value it had.
    if (r.rows() > 0 && !r.isNull(0, 0))
        q.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).setAsFloat(r.text(0, 0).toDouble());
    q.fieldByName(QStringLiteral("VALOR_LIQUIDO")).setAsFloat(liquido);
}

double TF_Titulo_Pagar_Detalhe::ValorIndiceHoje(double CodigoIndice)
{
    const db::Result r = leUm(QStringLiteral("SELECT /*PRG #4044*/ KORVA_FIN.VALOR_INDICE(:INDICE, DATE_TRUNC('day', KORVA.SYSDATE()))"),
                              "INDICE", CodigoIndice);
    // Without a quotation for the server's current day the answer is 1, which leaves an amount
    // unchanged as a factor: 250.00 times 1 is still 250.00.
    return r.rows() == 0 || r.isNull(0, 0) ? 1 : r.text(0, 0).toDouble();
}

// The closing applies only to titles in a foreign currency. If MOEDA_NACIONAL is 1, a title with
// index 2 shows the panel and keeps its values, while one with index 1 hides it and has any stored
// closing removed.
void TF_Titulo_Pagar_Detalhe::AtualizaPainelFechamentoCambio()
{
    db::Query& q = titulo();
    bool mostra = false;
    try {
        const db::Result r = db::Session::defaultSession()->exec(
            QStringLiteral("SELECT /*PRG #4044*/ MOEDA_NACIONAL FROM KORVA.CONFIG_KORVA LIMIT 1"));
        mostra = r.rows() > 0 && q.fieldByName(QStringLiteral("CODIGO_INDICE")).asFloat() != r.text(0, 0).toDouble();
    } catch (const std::exception&) {
        mostra = false;
    }
    pnlFechamentoCambio->setVisible(mostra);
    if (mostra)
        return;
    // Only a closing that is there to undo puts the title in edit: an empty one is no change.
    db::Field& data = q.fieldByName(QStringLiteral("DATA_FECHAMENTO_CAMBIO"));
    db::Field& taxa = q.fieldByName(QStringLiteral("VALOR_FECHAMENTO_CAMBIO"));
    if (data.isNull() && (taxa.isNull() || taxa.asFloat() == 0))
        return;
    if (!editando())
        q.edit();
    // Null and 0 are just what the test above accepts as empty, so calling this again for the same
    // title changes nothing and does not open it for editing.
    data.clear();
    taxa.setAsFloat(0);
}

void TF_Titulo_Pagar_Detalhe::RecarregaTitulo()
{
    db::Query& q = titulo();
    const double chave = q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    try {
        // Only columns the list's dataset really has are asked for, so the select follows whatever
        // the list has loaded. A new column in ColunasTitulo is reloaded here as soon as the
        // dataset has that field.
        QStringList colunas{QStringLiteral("T.OBSERVACAO")};
        for (const QString& c : titulo_pagar::ColunasTitulo())
            if (c != QLatin1String("ID_CONTA_CORRENTE_ENTIDADE") && c != QLatin1String("ID_CONTRATO_CAMBIO") &&
                q.findField(c))
                colunas << QStringLiteral("T.") + c;
        db::Query r;
        // Both amounts come from the same function with the same day, so VALOR_LIQUIDO and
        // VALOR_ATUALIZADO are equal right after a reload, and the locally computed figure is
        // replaced.
        r.setSql(QStringLiteral("SELECT /*PRG #4044*/ %1, E.CODIGO_ESPECIE,"
                                " KORVA_FIN.PKG_TITULO_PAGAR__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR,"
                                " DATE_TRUNC('day', KORVA.SYSDATE())) VALOR_LIQUIDO,"
                                " KORVA_FIN.PKG_TITULO_PAGAR__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR,"
                                " DATE_TRUNC('day', KORVA.SYSDATE())) VALOR_ATUALIZADO"
                                " FROM KORVA_FIN.TITULO_PAGAR T LEFT JOIN KORVA_FIN.ESPECIE_TITULO E"
                                " ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"
                                " WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE")
                     .arg(colunas.join(QStringLiteral(", "))));
        r.paramByName(QStringLiteral("CHAVE")).setAsFloat(chave);
        r.open();
        // A title still being inserted is skipped so that its typed values are not replaced, and a
        // key that no longer returns a row leaves the list's row alone.
        if (!r.isEmpty() && q.state() != db::DatasetState::Insert) {
            // What the occurrences stored replaces the row as read; nothing goes back to the title.
            if (q.state() == db::DatasetState::Edit)
                q.cancel();
            // refreshCurrentRow takes one value per field in the dataset's own order, so the
            // vector is filled by walking q and not the query just read. A field the select does
            // not return keeps its present value, taken after the cancel and so free of discarded
            // typing.
            std::vector<QVariant> valores;
            valores.reserve(q.fieldCount());
            for (int i = 0; i < q.fieldCount(); ++i) {
                const db::Field* lido = r.findField(q.field(i).fieldName());
                valores.push_back(lido ? lido->value() : q.field(i).value());
            }
            q.refreshCurrentRow(valores);
        }
    } catch (...) {
        // The costs are reopened and the fields locked even when the reload fails, and the error
        // then goes on to the caller.
        RecarregaTituloFim();
        throw;
    }
    RecarregaTituloFim();
}

// Once reloaded, the identifying fields, due dates, currency and amount can no longer be changed;
// FormClose enables them again for the next title. The costs are reopened first, so that happens
// for titles coming from the invoice form as well.
void TF_Titulo_Pagar_Detalhe::RecarregaTituloFim()
{
    AbreCusto();
    if (deNotaEntrada())
        return;
    ativa({"RG_Origem", "DBEdit20", "b_Empresa", "DBEdit15", "B_Especie", "DBEdit1", "DBDateEdit2", "DBDateEdit3",
           "DBEdit4", "b_indice", "DBEdit7", "DBEdit2", "b_Fornecedor"},
          false);
    const QString origem = titulo().fieldByName(QStringLiteral("ORIGEM")).asString();
    // Origins "M", "T" and "A" show the invoice tab, and any other, such as "D", hides it.
    mostraNotaEntrada(origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A"));
}

// Tabs do their work when they are brought to the front, so costs are generated and the payment
// method opened only if the user goes there. desabilita_origem_avulso stands before the early
// return because it must run on every change of tab; what follows it belongs to the payment
// history alone.
void TF_Titulo_Pagar_Detalhe::PageControl1Change()
{
    if (PageControl1->currentWidget() == TabSheet2)
        GeraCustoTituloPagar();
    if (Modalidade && PageControl1->currentWidget() == Modalidade->TabSheet4)
        Modalidade->Abre();
    if (PageControl1->currentWidget() == tabAnexos) {
        B_AdicionaAnexos->setEnabled(true);
        BotoesAnexos();
    }
    desabilita_origem_avulso();
    if (PageControl1->currentWidget() != TabSheet3)
        return;
    PaineisMoeda();
    // The findField tests come before each use because the list's query may lack either column.
    // When nothing is left open on the title, today's quotation is set to 0.
    db::Query& q = titulo();
    // In browse the quotation stays as read.
    if (editando() && q.findField(QStringLiteral("VALOR_ABERTO")) && q.fieldByName(QStringLiteral("VALOR_ABERTO")).asFloat() == 0 &&
        q.findField(QStringLiteral("COTACAO_HOJE")))
        q.fieldByName(QStringLiteral("COTACAO_HOJE")).setAsFloat(0);
}

} // namespace korva
