/*
 * Builds and drives the detail window of one receivable title. Its header and tab fields are bound
 * to the dataset of the list window passed to the constructor, so an edit here changes the list's
 * current row. The constructor creates the queries and widgets once; FormShow then runs at each
 * display and decides, from configuration, the row and its related records, what is shown and what
 * can be changed. The order inside FormShow matters, because later rules override earlier ones.
 * Flags set while the window is open, such as gerou_parcela, tell FormClose how to refresh the
 * list.
 */
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Detalhe.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_receber/U_GerarParcelasContasReceber.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Estilo.h"
#include "framework/ToolBarBand.h"
#include "ui/Abort.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

// The constructor does not fill this pointer, so it stays null until the window's creator assigns
// it. RecarregaTituloReceber does nothing while it is null.
TF_Titulo_Receber_Novo_Detalhe* F_Titulo_Receber_Novo_Detalhe = nullptr;

using namespace titulo_receber;

// The list window must exist, with DS_Titulo_Receber already created, before this constructor
// runs: parent is dereferenced without a null test and its data source is handed to the bound
// fields.
TF_Titulo_Receber_Novo_Detalhe::TF_Titulo_Receber_Novo_Detalhe(TF_Titulo_Receber_Novo* parent)
    : TF_DetailGrid2(parent), m_lista(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes do Título a Receber"));

    b_parcela = Band.addButton(QStringLiteral("b_parcela"), QStringLiteral("G&erar Parcelas"));
    B_EnviarAprovacao = Band.addButton(QStringLiteral("B_EnviarAprovacao"), QStringLiteral("Enviar Aprovação"),
                                       QStringLiteral("Enviar Título para Aprovação"));
    // Stays hidden until ExibeAprovacao finds a title that has to go through approval.
    ToolBarBand::setButtonVisible(B_EnviarAprovacao, false);

    // Creates a named query owned by this window, so Qt destroys it together with the window. The
    // SQL is set here but not run; parameters are filled in and the query opened later, for the
    // title being shown.
    const auto consulta = [this](const char* nome, const QString& sql) {
        auto* q = new db::Query(this);
        q->setObjectName(QString::fromLatin1(nome));
        q->setSql(sql);
        return q;
    };
    Q_Documento = consulta("Q_Documento", QStringLiteral("SELECT /*PRG #4050*/ NUMERO_DOCUMENTO FROM KORVA_FIN.V_RELACIONAMENTO_TITULO_RECEB"
                                                         " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"));
    DS_Documento = new ui::DataSource(Q_Documento, this);
    // ExibeAprovacao and HabilitaCabecalho read this row. A company may have no row here, so both
    // test for an empty result before reading a field.
    Q_Parametros = consulta("Q_Parametros",
                            QStringLiteral("SELECT /*PRG #4050*/ CODIGO_ESPECIE_COBRANCA, JUROS_MORA, OBRIG_APROV_RECEBER_MANUAIS"
                                           "  FROM KORVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    Q_Parametro = consulta("Q_Parametro", QStringLiteral("SELECT /*PRG #4050*/ * FROM KORVA_FIN.PARAMETROS"
                                                         " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    // Describes the account behind a CODIGO_EMPENHO and its links to cost objects.
    // POSSUI_OBJETO_CUSTO is a count, while CODIGO_OBJETO_CUSTO is filled when exactly one link
    // exists: a single link to object 7 gives 1 and 7, links to 7 and 9 give 2 and null. The LEFT
    // JOIN keeps the row in the null case, with no description. An account qualifies if it belongs
    // to the given company or to one that lists that company as its branch.
    Q_ContaContabil = consulta("Q_ContaContabil", QStringLiteral(R"sql(SELECT /*PRG #4050*/ X.CODIGO_EMPENHO, X.POSSUI_CENTRO_CUSTO, X.POSSUI_OBJETO_CUSTO,
       X.CODIGO_OBJETO_CUSTO, X.CODIGO_CONTA_CONTABIL, X.CONTA, O.DESCRICAO
  FROM (SELECT E.CODIGO_EMPENHO, C.POSSUI_CENTRO_CUSTO, C.CODIGO_CONTA_CONTABIL, C.CONTA,
               (SELECT COUNT(*) FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO Y
                 WHERE Y.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,
               (SELECT CASE WHEN COUNT(*) = 1 THEN MAX(Y.CODIGO_OBJETO_CUSTO) END
                  FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO Y
                 WHERE Y.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) CODIGO_OBJETO_CUSTO
          FROM KORVA_GER.EMPENHO E
          JOIN KORVA_FIS.CONTA_CONTABIL C ON C.CONTA = E.CODIGO_EMPENHO
         WHERE E.CODIGO_EMPENHO = :codigo_empenho
           AND (C.CODIGO_EMPRESA = :codigo_empresa
                OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F
                                         WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))) X
  LEFT JOIN KORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO)sql"));
    // Opened by FormShow, and then just when the profit and loss tab is visible, so other
    // installations don't pay for the query.
    Q_IndiceLucroPerda = consulta("Q_IndiceLucroPerda", QStringLiteral("SELECT /*PRG #4050*/ CODIGO_INDICE, DESCRICAO"
                                                                       "  FROM KORVA_FIN.INDICE ORDER BY DESCRICAO"));
    DSQ_IndiceLucroPerda = new ui::DataSource(Q_IndiceLucroPerda, this);

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(4, 2, 4, 2);
    v->setSpacing(2);
    pnlSituacaoAprovacao = new QFrame(corpo);
    pnlSituacaoAprovacao->setObjectName(QStringLiteral("pnlSituacaoAprovacao"));
    auto* faixa = new QHBoxLayout(pnlSituacaoAprovacao);
    faixa->setContentsMargins(4, 1, 4, 1);
    Label36 = new QLabel(QStringLiteral("Aprovação"), pnlSituacaoAprovacao);
    Label36->setObjectName(QStringLiteral("Label36"));
    DBText_DESCRICAO_SITUACAO = new ui::DBEdit(pnlSituacaoAprovacao);
    DBText_DESCRICAO_SITUACAO->setObjectName(QStringLiteral("DBText_DESCRICAO_SITUACAO"));
    // The approval text comes from the list's dataset, so it follows the current title without any
    // code here copying it.
    DBText_DESCRICAO_SITUACAO->setDataSource(parent->DS_Titulo_Receber);
    DBText_DESCRICAO_SITUACAO->setDataField(QStringLiteral("DESCRICAO_SITUACAO_APROVACAO"));
    DBText_DESCRICAO_SITUACAO->setReadOnly(true);
    DBText_DESCRICAO_SITUACAO->setFrame(false);
    faixa->addWidget(Label36);
    faixa->addWidget(DBText_DESCRICAO_SITUACAO, 1);
    pnlSituacaoAprovacao->setVisible(false);
    v->addWidget(pnlSituacaoAprovacao);

    Panel2 = new QWidget(corpo);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    montaCabecalho(Panel2);
    v->addWidget(Panel2);

    PageControl1 = new QTabWidget(corpo);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Object names are plain ASCII and go through Latin-1, but the titles carry accents and must
    // be read as UTF-8, or "Instruções" would show broken characters.
    const auto aba = [this](const char* nome, const char* titulo) {
        auto* w = new QWidget(PageControl1);
        w->setObjectName(QString::fromLatin1(nome));
        PageControl1->addTab(w, QString::fromUtf8(titulo));
        return w;
    };
    TabSheet1 = aba("TabSheet1", "Documento");
    TabSheet5 = aba("TabSheet5", "Instruções");
    TabBoleto = aba("TabBoleto", "Boleto");
    TabSheet4 = aba("TabSheet4", "Negociação");
    TabSheet2 = aba("TabSheet2", "Histórico Recebimento");
    TabConversao = aba("TabConversao", "Conversão");
    TabSerasa = aba("TabSerasa", "Serasa/PEFIN");
    TabSheet7 = aba("TabSheet7", "Lucros e Perdas");
    TabSheet3 = aba("TabSheet3", "Observações");
    TabSheet6 = aba("TabSheet6", "Comentários");
    TabSheet8 = aba("TabSheet8", "Comissão");
    TabSheet9 = aba("TabSheet9", "Hist. Cancelamento Baixa");
    // The tab pages must already exist at this point: montaDocumento fills the page it is given
    // and also lays out TabSheet7.
    montaDocumento(TabSheet1);
    montaHistorico();
    montaObservacao();
    montaComentario();
    montaBoleto();
    montaInstrucao();
    v->addWidget(PageControl1, 1);
    mainLayout()->addWidget(corpo, 1);
    resize(1180, 690);

    // Created once as a child of this window and reused by b_parcelaClick, which prepares it again
    // before each showing.
    F_GerarParcelasContasReceber = new TF_GerarParcelasContasReceber(this);
    ui::on(b_parcela, &QAbstractButton::clicked, this, [this] { b_parcelaClick(b_parcela); });
    ui::on(B_EnviarAprovacao, &QAbstractButton::clicked, this, [this] { B_EnviarAprovacaoClick(B_EnviarAprovacao); });
    ui::on(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(PageControl1); });

    // The origin choices, the academic one only where the installation has it.
    QStringList itens{QStringLiteral("Diversos"), QStringLiteral("Previsões"), QStringLiteral("Faturamento"),
                      QStringLiteral("Contrato"), QStringLiteral("Adiantamento")};
    // Runs parallel to the captions: the value at position i is what the ORIGEM field stores for
    // caption i, so both lists must grow together. Diversos at 0 and Previsões at 1 have to keep
    // their places, because ativaOrigens({0, 1}) and the tests for itemIndex() == 0 count on them.
    QStringList valores{QStringLiteral("D"), QStringLiteral("P"), QStringLiteral("F"), QStringLiteral("T"),
                        QStringLiteral("A")};
    if (BuscaConfig(QStringLiteral("utiliza_academico")).toDouble() == 1) {
        itens << QStringLiteral("Mensalidades");
        valores << QStringLiteral("M");
    }
    // Added last, so its position varies: 6 when Mensalidades was added, 5 when it was not. Look
    // it up through origemIndice instead of using a fixed number.
    itens << QStringLiteral("Conversão");
    valores << QStringLiteral("O");
    AdrockDBRadioGroup1->setItems(itens);
    AdrockDBRadioGroup1->setValues(valores);
    // One column per choice, counted after the optional entry was added.
    AdrockDBRadioGroup1->setColumns(itens.size());
    // Null unless a returns screen has registered its maker; the call comes last so that the maker
    // receives a window whose widgets already exist.
    if (CriaAssistenteDevolucao)
        CriaAssistenteDevolucao(this);
}

TF_Titulo_Receber_Novo_Detalhe::~TF_Titulo_Receber_Novo_Detalhe()
{
    // Clears the global pointer just when it refers to this instance, so destroying a second
    // window does not disconnect the one in use.
    if (F_Titulo_Receber_Novo_Detalhe == this)
        F_Titulo_Receber_Novo_Detalhe = nullptr;
}

// Lays out the header as two column groups and then hooks up the handlers, once the widgets they
// refer to exist. DS_Documento must be created before this runs, since DBText26 is bound to it.
void TF_Titulo_Receber_Novo_Detalhe::montaCabecalho(QWidget* pai)
{
    ui::DataSource* ds = m_lista->DS_Titulo_Receber;
    auto* g = new QGridLayout(pai);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    const auto edit = [&](const char* nome, const char* campo, int largura) {
        auto* e = new ui::DBEdit(pai);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(ds);
        e->setDataField(QString::fromLatin1(campo));
        e->setFixedWidth(largura);
        return e;
    };
    // Shows a description next to a code. It refuses focus, so the Tab key passes over it and
    // FocaPrimeiroCampoLivre does not stop there.
    const auto texto = [&](const char* nome, const char* campo) {
        auto* e = new ui::DBEdit(pai);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(ds);
        e->setDataField(QString::fromLatin1(campo));
        e->setReadOnly(true);
        e->setFrame(false);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    // Needs the field to exist first, because ligaTeclaBusca receives the field and its search
    // button as a pair.
    const auto botao = [&](const char* nome, ui::DBEdit* e) {
        auto* b = new ui::SpeedButton(QStringLiteral("..."), pai);
        b->setObjectName(QString::fromLatin1(nome));
        ui::ligaTeclaBusca(e, b);
        return b;
    };
    const auto rotulo = [&](const char* t) { return new QLabel(QString::fromUtf8(t), pai); };
    // One coded field a line of a column: label, code, button, name.
    const auto linha = [&](int l, int c, QLabel* r, ui::DBEdit* e, ui::SpeedButton* b, QWidget* nome) {
        // Each column group takes four grid columns. With c = 1 the label goes to column 4, the
        // field to 5, the button to 6 and the name to 7; a null button or name leaves its cell
        // empty.
        g->addWidget(r, l, c * 4);
        g->addWidget(e, l, c * 4 + 1);
        if (b)
            g->addWidget(b, l, c * 4 + 2);
        if (nome)
            g->addWidget(nome, l, c * 4 + 3);
    };

    DBEdit11 = edit("DBEdit11", "CODIGO_EMPRESA_LOCAL", 50);
    b_Local = botao("b_Local", DBEdit11);
    linha(0, 0, rotulo("Local"), DBEdit11, b_Local, texto("DBText_RAZAO_SOCIAL_EMPRESA_ORIGEM", "RAZAO_SOCIAL_EMPRESA_ORIGEM"));
    DBEdit30 = edit("DBEdit30", "CODIGO_EMPRESA", 50);
    b_empresa = botao("b_empresa", DBEdit30);
    linha(1, 0, rotulo("Empresa"), DBEdit30, b_empresa, texto("DBText_RAZAO_SOCIAL_EMPRESA", "RAZAO_SOCIAL_EMPRESA"));
    DBEdit12 = edit("DBEdit12", "CODIGO_ESPECIE", 50);
    B_Especie = botao("B_Especie", DBEdit12);
    linha(2, 0, rotulo("Espécie"), DBEdit12, B_Especie, texto("DBText_DESCRICAO_ESPECIE_TITULO", "DESCRICAO_ESPECIE_TITULO"));
    DBEdit1 = edit("DBEdit1", "NUMERO_TITULO", 130);
    linha(3, 0, rotulo("Número"), DBEdit1, nullptr, nullptr);
    DBEdit2 = edit("DBEdit2", "CODIGO_CLIENTE", 70);
    b_cliente = botao("b_cliente", DBEdit2);
    linha(4, 0, rotulo("Cliente"), DBEdit2, b_cliente, texto("DBText_RAZAO_SOCIAL_CLIENTE", "RAZAO_SOCIAL_CLIENTE"));
    // Not bound to the dataset: FormShow fills it with the client's CGC and B_NovoClick clears it
    // by hand. It sits in the name column, right below the client's name.
    Label32 = new QLabel(pai);
    Label32->setObjectName(QStringLiteral("Label32"));
    g->addWidget(Label32, 5, 3);
    DBEdit14 = edit("DBEdit14", "CODIGO_CLIENTE_EMITENTE", 70);
    b_emitente = botao("b_emitente", DBEdit14);
    linha(6, 0, rotulo("Emitente"), DBEdit14, b_emitente, texto("DBText_EMITENTE", "EMITENTE"));
    DBEdit16 = edit("DBEdit16", "CODIGO_REPRESENTANTE", 70);
    b_representante = botao("b_representante", DBEdit16);
    linha(7, 0, rotulo("Agente"), DBEdit16, b_representante,
          texto("DBText_RAZAO_SOCIAL_REPRESENTANTE", "RAZAO_SOCIAL_REPRESENTANTE"));

    Label4 = rotulo("Empenho");
    Label4->setObjectName(QStringLiteral("Label4"));
    DBEdit3 = edit("DBEdit3", "CODIGO_EMPENHO", 70);
    b_empenho = botao("b_empenho", DBEdit3);
    linha(0, 1, Label4, DBEdit3, b_empenho, texto("DBText_DESCRICAO_EMPENHO", "DESCRICAO_EMPENHO"));
    Label48 = rotulo("Objeto Custo");
    Label48->setObjectName(QStringLiteral("Label48"));
    DBEdit15 = edit("DBEdit15", "CODIGO_OBJETO_CUSTO", 70);
    b_objeto_custo = botao("b_objeto_custo", DBEdit15);
    DBText25 = texto("DBText25", "DESCRICAO_OBJETO_CUSTO");
    linha(1, 1, Label48, DBEdit15, b_objeto_custo, DBText25);
    // The label, field, button and description of the cost object are hidden together, so no part
    // is left on its own in the grid.
    for (QWidget* w : std::initializer_list<QWidget*>{Label48, DBEdit15, b_objeto_custo, DBText25})
        w->setVisible(false);
    DBEdit8 = edit("DBEdit8", "ID_ESPECIE_COBRANCA", 50);
    b_Especie_Cobranca = botao("b_Especie_Cobranca", DBEdit8);
    linha(2, 1, rotulo("Esp. Cobrança"), DBEdit8, b_Especie_Cobranca,
          texto("DBText_DESCRICAO_ESPECIE_COBRANCA", "DESCRICAO_ESPECIE_COBRANCA"));
    DBEdit27 = edit("DBEdit27", "CODIGO_BANCO", 50);
    b_banco = botao("b_banco", DBEdit27);
    linha(3, 1, rotulo("Banco"), DBEdit27, b_banco, texto("DBText_NOME_BANCO", "NOME_BANCO"));
    lbContaCorrente = rotulo("Conta Corrente");
    lbContaCorrente->setObjectName(QStringLiteral("lbContaCorrente"));
    DBEdit17 = edit("DBEdit17", "NUMERO_CONTA", 90);
    b_conta_corrente = botao("b_conta_corrente", DBEdit17);
    DBText27 = texto("DBText27", "NOME_CONTA_CORRENTE");
    linha(4, 1, lbContaCorrente, DBEdit17, b_conta_corrente, DBText27);
    // These rows have no search button, so the text spans the field, button and name columns of
    // the second group.
    g->addWidget(rotulo("Criação"), 5, 4);
    g->addWidget(texto("DBText_USUARIO_CRIACAO", "USUARIO_CRIACAO"), 5, 5, 1, 3);
    g->addWidget(rotulo("Aprovação"), 6, 4);
    g->addWidget(texto("DBText_USUARIO_APROVA", "USUARIO_APROVA"), 6, 5, 1, 3);
    Label40 = rotulo("Documento Origem");
    Label40->setObjectName(QStringLiteral("Label40"));
    // Built by hand because it reads from DS_Documento, while the texto helper binds to the
    // title's own source.
    DBText26 = new ui::DBEdit(pai);
    DBText26->setObjectName(QStringLiteral("DBText26"));
    DBText26->setDataSource(DS_Documento);
    DBText26->setDataField(QStringLiteral("NUMERO_DOCUMENTO"));
    DBText26->setReadOnly(true);
    DBText26->setFrame(false);
    g->addWidget(Label40, 7, 4);
    g->addWidget(DBText26, 7, 5, 1, 3);
    Label40->setVisible(false);
    DBText26->setVisible(false);

    AdrockDBRadioGroup1 = new ui::DBRadioGroup(QStringLiteral("Origem"), pai);
    AdrockDBRadioGroup1->setObjectName(QStringLiteral("AdrockDBRadioGroup1"));
    AdrockDBRadioGroup1->setDataSource(ds);
    AdrockDBRadioGroup1->setDataField(QStringLiteral("ORIGEM"));
    g->addWidget(AdrockDBRadioGroup1, 8, 0, 1, 8);

    Panel8 = new QFrame(pai);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    Panel8->setFrameShape(QFrame::StyledPanel);
    auto* p8 = new QHBoxLayout(Panel8);
    p8->setContentsMargins(4, 1, 4, 1);
    // These fields are children of Panel8, so FormShow shows or hides the whole correspondent bank
    // strip by switching that one panel.
    const auto correspondente = [&](const char* nome, const char* campo) {
        auto* e = new ui::DBEdit(Panel8);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(ds);
        e->setDataField(QString::fromLatin1(campo));
        e->setReadOnly(true);
        return e;
    };
    DBEdit18 = correspondente("DBEdit18", "BANCO_CORRESPONDENTE");
    DBText36 = correspondente("DBText36", "NOME_BANCO_CORRESPONDENTE");
    DBEdit19 = correspondente("DBEdit19", "NUMERO_CONTA_CORRES");
    DBText37 = correspondente("DBText37", "NOME_CONTA_CORRES");
    p8->addWidget(new QLabel(QStringLiteral("Banco Correspondente"), Panel8));
    p8->addWidget(DBEdit18);
    p8->addWidget(DBText36, 1);
    p8->addWidget(new QLabel(QStringLiteral("Conta"), Panel8));
    p8->addWidget(DBEdit19);
    p8->addWidget(DBText37, 1);
    Panel8->setVisible(false);
    g->addWidget(Panel8, 9, 0, 1, 8);
    // Spare width goes to the two name columns, leaving the fixed-width code fields and their
    // buttons in place.
    g->setColumnStretch(3, 1);
    g->setColumnStretch(7, 1);

    // The exit handlers do the work of a field once the user leaves it. FormShow also calls some
    // of them directly, so they must cope with running before the user has touched anything.
    DBEdit11->onExit = [this](QObject* s) { DBEdit11Exit(s); };
    DBEdit30->onExit = [this](QObject* s) { DBEdit30Exit(s); };
    DBEdit12->onExit = [this](QObject* s) { DBEdit12Exit(s); };
    DBEdit2->onExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit14->onExit = [this](QObject* s) { DBEdit14Exit(s); };
    DBEdit16->onExit = [this](QObject* s) { DBEdit16Exit(s); };
    DBEdit3->onExit = [this](QObject* s) { DBEdit3Exit(s); };
    DBEdit15->onExit = [this](QObject* s) { DBEdit15Exit(s); };
    DBEdit8->onExit = [this](QObject* s) { DBEdit8Exit(s); };
    DBEdit27->onEnter = [this](QObject* s) { DBEdit27Enter(s); };
    DBEdit27->onExit = [this](QObject* s) { DBEdit27Exit(s); };
    DBEdit17->onExit = [this](QObject* s) { DBEdit17Exit(s); };
    // Qt emits textChanged for changes made by code as well as by typing, so this handler also
    // runs when another row's account number is loaded into the field.
    connect(DBEdit17, &QLineEdit::textChanged, this, [this] { DBEdit17Change(); });
    AdrockDBRadioGroup1->onClick = [this](QObject* s) { AdrockDBRadioGroup1Change(s); };

    ui::on(b_Local, &QAbstractButton::clicked, this, [this] { b_LocalClick(b_Local); });
    ui::on(b_empresa, &QAbstractButton::clicked, this, [this] { b_empresaClick(b_empresa); });
    ui::on(B_Especie, &QAbstractButton::clicked, this, [this] { B_EspecieClick(B_Especie); });
    ui::on(b_cliente, &QAbstractButton::clicked, this, [this] { b_clienteClick(b_cliente); });
    ui::on(b_emitente, &QAbstractButton::clicked, this, [this] { b_emitenteClick(b_emitente); });
    ui::on(b_representante, &QAbstractButton::clicked, this, [this] { b_representanteClick(b_representante); });
    ui::on(b_empenho, &QAbstractButton::clicked, this, [this] { b_empenhoClick(b_empenho); });
    ui::on(b_objeto_custo, &QAbstractButton::clicked, this, [this] { b_objeto_custoClick(b_objeto_custo); });
    ui::on(b_Especie_Cobranca, &QAbstractButton::clicked, this, [this] { b_Especie_CobrancaClick(b_Especie_Cobranca); });
    ui::on(b_banco, &QAbstractButton::clicked, this, [this] { b_bancoClick(b_banco); });
    ui::on(b_conta_corrente, &QAbstractButton::clicked, this, [this] { b_conta_correnteClick(b_conta_corrente); });
}

// Fills the main document tab and, at its end, the profit and loss tab, both on the title's data
// source. Widgets that FormShow later shows or hides are kept in members; the others are left to
// their parent.
void TF_Titulo_Receber_Novo_Detalhe::montaDocumento(QWidget* pai)
{
    ui::DataSource* ds = m_lista->DS_Titulo_Receber;
    auto* g = new QGridLayout(pai);
    g->setVerticalSpacing(2);
    const auto edit = [&](const char* nome, const char* campo) {
        auto* e = new ui::DBEdit(pai);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(ds);
        e->setDataField(QString::fromLatin1(campo));
        return e;
    };
    const auto data = [&](const char* nome, const char* campo) {
        auto* e = new ui::DBDateEdit(pai);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(ds);
        e->setDataField(QString::fromLatin1(campo));
        return e;
    };
    // Starts from edit and takes away editing, frame and focus, so the field shows data but is
    // skipped by the Tab key.
    const auto texto = [&](const char* nome, const char* campo) {
        auto* e = edit(nome, campo);
        e->setReadOnly(true);
        e->setFrame(false);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    // Places a label and a widget side by side, two grid columns per pair: c = 3 uses columns 6
    // and 7. The label is returned for callers that need to rename or hide it later.
    const auto par = [&](int l, int c, const char* r, QWidget* w) {
        auto* lb = new QLabel(QString::fromUtf8(r), pai);
        g->addWidget(lb, l, c * 2);
        g->addWidget(w, l, c * 2 + 1);
        return lb;
    };
    AdrockDBDateTimeEdit1 = data("AdrockDBDateTimeEdit1", "DATA_EMISSAO");
    Label5 = par(0, 0, "Emissão", AdrockDBDateTimeEdit1);
    Label5->setObjectName(QStringLiteral("Label5"));
    AdrockDBDateTimeEdit2 = data("AdrockDBDateTimeEdit2", "DATA_VENCIMENTO_ORIGINAL");
    par(1, 0, "Vencimento Original", AdrockDBDateTimeEdit2);
    AdrockDBDateTimeEdit3 = data("AdrockDBDateTimeEdit3", "DATA_VENCIMENTO");
    par(2, 0, "Vencimento", AdrockDBDateTimeEdit3);
    DBEdit13 = edit("DBEdit13", "CODIGO_INDICE");
    b_indice = new ui::SpeedButton(QStringLiteral("..."), pai);
    b_indice->setObjectName(QStringLiteral("b_indice"));
    ui::ligaTeclaBusca(DBEdit13, b_indice);
    // Code, search button and description share one container so that the three can go into a
    // single grid cell through par. Adding them to its layout also makes them its children.
    auto* indice = new QWidget(pai);
    auto* hi = new QHBoxLayout(indice);
    hi->setContentsMargins(0, 0, 0, 0);
    hi->addWidget(DBEdit13);
    hi->addWidget(b_indice);
    hi->addWidget(texto("DBText_DESCRICAO_INDICE", "DESCRICAO_INDICE"), 1);
    par(3, 0, "Moeda", indice);
    DBText28 = texto("DBText28", "COTACAO_DIA");
    Label45 = par(4, 0, "Cotação Dia", DBText28);
    Label45->setObjectName(QStringLiteral("Label45"));
    // Today's rate means something for a foreign currency title, so label and value stay hidden
    // until FormShow has compared the currencies.
    Label45->setVisible(false);
    DBText28->setVisible(false);
    DBEdit24 = texto("DBEdit24", "NUMERO_TITULO_BANCO");
    par(5, 0, "Nosso Número", DBEdit24);

    DBEdit4 = edit("DBEdit4", "VALOR");
    par(0, 1, "Valor", DBEdit4);
    DBTextMoeda1 = texto("DBTextMoeda1", "CIFRA_MOEDA_NACIONAL");
    DBTextMoeda2 = texto("DBTextMoeda2", "CIFRA_MOEDA_NACIONAL");
    // Column 4 is not used by the pairs above, which puts the currency sign right after the value
    // field in column 3.
    g->addWidget(DBTextMoeda1, 0, 4);
    DBEdit5 = edit("DBEdit5", "MULTA");
    par(1, 1, "Multa", DBEdit5);
    DBEdit6 = edit("DBEdit6", "MORA_DIARIA");
    par(2, 1, "Mora Diária", DBEdit6);
    DBEdit7 = edit("DBEdit7", "DESCONTO");
    par(3, 1, "Desconto", DBEdit7);
    DBDateEdit4 = data("DBDateEdit4", "DATA_DESCONTO");
    par(4, 1, "Desconto até", DBDateEdit4);
    DBEdit10 = texto("DBEdit10", "ABATIMENTO");
    par(5, 1, "Abatimento", DBEdit10);
    DBEdit9 = edit("DBEdit9", "DESPESAS");
    par(6, 1, "Despesas", DBEdit9);

    DBEdit21 = texto("DBEdit21", "NOTA_SAIDA");
    par(0, 3, "Nota Fiscal", DBEdit21);
    DBEdit22 = texto("DBEdit22", "ESPECIE_NOTA");
    par(1, 3, "Espécie", DBEdit22);
    DBEdit23 = texto("DBEdit23", "SERIE_NOTA");
    par(2, 3, "Série", DBEdit23);
    par(3, 3, "Baixa Perda", texto("DBText_DATA_BAIXA_PERDA", "DATA_BAIXA_PERDA"));
    par(4, 3, "Cotação Emissão", texto("DBText_COTACAO_EMISSAO", "COTACAO_EMISSAO"));
    g->addWidget(DBTextMoeda2, 4, 8);
    // The exchange closing value and date live in one panel and can be shown or hidden as a unit.
    pnlFechamentoCambio = new QFrame(pai);
    pnlFechamentoCambio->setObjectName(QStringLiteral("pnlFechamentoCambio"));
    auto* fc = new QHBoxLayout(pnlFechamentoCambio);
    fc->setContentsMargins(0, 0, 0, 0);
    DBEdit20 = edit("DBEdit20", "VALOR_FECHAMENTO_CAMBIO");
    fc->addWidget(new QLabel(QStringLiteral("Fechamento Câmbio"), pnlFechamentoCambio));
    fc->addWidget(DBEdit20);
    auto* dataCambio = data("DBDateEdit_DATA_FECHAMENTO_CAMBIO", "DATA_FECHAMENTO_CAMBIO");
    dataCambio->setParent(pnlFechamentoCambio);
    fc->addWidget(dataCambio);
    g->addWidget(pnlFechamentoCambio, 5, 6, 1, 3);
    DBMemo1 = new ui::DBMemo(pai);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setDataSource(ds);
    DBMemo1->setDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->setMaximumHeight(60);
    g->addWidget(new QLabel(QStringLiteral("Observação"), pai), 7, 0);
    g->addWidget(DBMemo1, 7, 1, 1, 8);
    g->setRowStretch(8, 1);
    g->setColumnStretch(7, 1);

    DBEdit13->onExit = [this](QObject* s) { DBEdit13Exit(s); };
    DBEdit4->onExit = [this](QObject* s) { DBEdit4Exit(s); };
    DBEdit7->onEnter = [this](QObject* s) { DBEdit7Enter(s); };
    DBEdit7->onExit = [this](QObject* s) { DBEdit7Exit(s); };
    // Shares the discount field's exit handler, so a change to DBEdit7Exit also affects leaving
    // the exchange value.
    DBEdit20->onExit = [this](QObject* s) { DBEdit7Exit(s); };
    AdrockDBDateTimeEdit2->onExit = [this](QObject* s) { AdrockDBDateTimeEdit2Exit(s); };
    ui::on(b_indice, &QAbstractButton::clicked, this, [this] { b_indiceClick(b_indice); });

    // "Lucros e Perdas".
    auto* lp = new QGridLayout(TabSheet7);
    auto* dataLp = new ui::DBDateEdit(TabSheet7);
    dataLp->setObjectName(QStringLiteral("DBDateEdit_DATA_LUCRO_PERDA"));
    dataLp->setDataSource(ds);
    dataLp->setDataField(QStringLiteral("DATA_LUCRO_PERDA"));
    // The list shows the descriptions from the index table but stores the chosen CODIGO_INDICE in
    // the title's CODIGO_INDICE_LUCRO_PERDA.
    DBLookupComboBox3 = new ui::DBLookupComboBox(TabSheet7);
    DBLookupComboBox3->setObjectName(QStringLiteral("DBLookupComboBox3"));
    DBLookupComboBox3->setListSource(DSQ_IndiceLucroPerda);
    DBLookupComboBox3->setKeyField(QStringLiteral("CODIGO_INDICE"));
    DBLookupComboBox3->setListField(QStringLiteral("DESCRICAO"));
    DBLookupComboBox3->setDataSource(ds);
    DBLookupComboBox3->setDataField(QStringLiteral("CODIGO_INDICE_LUCRO_PERDA"));
    auto* valorLp = new ui::DBEdit(TabSheet7);
    valorLp->setObjectName(QStringLiteral("DBEdit_VALOR_LUCRO_PERDA"));
    valorLp->setDataSource(ds);
    valorLp->setDataField(QStringLiteral("VALOR_LUCRO_PERDA"));
    lp->addWidget(new QLabel(QStringLiteral("Data"), TabSheet7), 0, 0);
    lp->addWidget(dataLp, 0, 1);
    lp->addWidget(new QLabel(QStringLiteral("Índice"), TabSheet7), 1, 0);
    lp->addWidget(DBLookupComboBox3, 1, 1);
    lp->addWidget(new QLabel(QStringLiteral("Valor"), TabSheet7), 2, 0);
    lp->addWidget(valorLp, 2, 1);
    lp->setRowStretch(3, 1);
    lp->setColumnStretch(2, 1);
    DBLookupComboBox3->onExit = [this](QObject* s) { DBLookupComboBox3Exit(s); };
}

// Returns the list window's own dataset, not a copy. Closing it, moving it or changing its
// parameters here therefore affects the list as well.
db::Query& TF_Titulo_Receber_Novo_Detalhe::titulo() const
{
    return *m_lista->Q_Titulo_Receber;
}

bool TF_Titulo_Receber_Novo_Detalhe::inserindo() const
{
    return titulo().state() == db::DatasetState::Insert;
}

// A new title counts as being edited too; code that must tell the two apart asks inserindo.
bool TF_Titulo_Receber_Novo_Detalhe::editando() const
{
    const db::DatasetState s = titulo().state();
    return s == db::DatasetState::Edit || s == db::DatasetState::Insert;
}

// Tells whether data replication is in use, in which case the company of an existing title cannot
// be changed. A missing setting converts to 0 and so does not block.
bool TF_Titulo_Receber_Novo_Detalhe::edicaoEmpresaBloqueada()
{
    return BuscaConfig(QStringLiteral("utiliza_replicacao_dados")).toDouble() == 1;
}

// Takes positions in the radio group, not origin codes. {0, 1} leaves Diversos and Previsões
// selectable, and an empty list disables every choice, which freezes the origin.
void TF_Titulo_Receber_Novo_Detalhe::ativaOrigens(const QList<int>& Ativas)
{
    for (int i = 0; i < AdrockDBRadioGroup1->items().size(); ++i)
        if (QAbstractButton* b = AdrockDBRadioGroup1->button(i))
            b->setEnabled(Ativas.contains(i));
}

// Tells whether the title has at least one instruction that changes the given field. It queries
// the database on each call, so it sees instructions added since the last one. A title whose key
// is still null matches nothing and gives false.
bool TF_Titulo_Receber_Novo_Detalhe::PossuiInstrucao(const QString& CampoModificacao)
{
    db::Params p;
    // The SQL compares the column as it is, so the argument is put in upper case to match codes
    // stored that way.
    p.add(QStringLiteral("campo")).setAsString(CampoModificacao.toUpper());
    p.add(QStringLiteral("chave")).setValue(titulo().fieldByName(QStringLiteral("CHAVE")).value());
    const db::Result r = db::Session::defaultSession()->exec(
        QStringLiteral("SELECT /*PRG #4050*/ COUNT(*) FROM KORVA_FIN.INSTRUCAO_TITULO IT"
                       "  JOIN KORVA_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA"
                       " WHERE IC.CAMPO_MODIFICACAO = :campo AND IT.SEQUENCIAL_TITULO_RECEBER = :chave"),
        p);
    return r.rows() > 0 && r.text(0, 0).toInt() > 0;
}

// Callers pass the negated result of PossuiInstrucao for "T": once such an instruction exists, the
// discount value and its date are locked together.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaDesconto(bool Habilita)
{
    ativa(DBEdit7, Habilita);
    ativa(DBDateEdit4, Habilita);
}

// Works like HabilitaDesconto, but for instruction code "L", and covers the search button too, so
// the code cannot be changed through the search either.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaLocal(bool Habilita)
{
    ativa(DBEdit11, Habilita);
    b_Local->setEnabled(Habilita);
}

// Tries the fields in the listed order and stops at the first that is visible, enabled, focusable
// and writable. If none qualifies, the focus stays where it was.
void TF_Titulo_Receber_Novo_Detalhe::FocaPrimeiroCampoLivre()
{
    for (ui::DBEdit* e : {DBEdit11, DBEdit30, DBEdit12, DBEdit1, DBEdit2, DBEdit14, DBEdit16, DBEdit3, DBEdit15, DBEdit8,
                          DBEdit27, DBEdit17, DBEdit18, DBEdit19, DBEdit21, DBEdit22, DBEdit23, DBEdit13, DBEdit4,
                          DBEdit5, DBEdit6})
        if (e->isVisibleTo(this) && e->isEnabled() && e->focusPolicy() != Qt::NoFocus && !e->effectiveReadOnly()) {
            e->setFocus();
            return;
        }
}

// The list window holds the rule on who may change the issue date. FormShow calls this after
// perfilEdicao, so the answer here replaces the one given by the general profile.
void TF_Titulo_Receber_Novo_Detalhe::AjustaDataEmissao()
{
    const bool habilita = m_lista->habilitarDataEmissao(titulo());
    AdrockDBDateTimeEdit1->setEnabled(habilita);
    estilo(AdrockDBDateTimeEdit1, habilita);
}

void TF_Titulo_Receber_Novo_Detalhe::PintaSituacaoAprovacao()
{
    // Reset first, because a rejected title shown earlier may have left "Reprovação" in the label.
    Label36->setText(QStringLiteral("Aprovação"));
    QString s = titulo().fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asString();
    // A title without a situation is painted as pending, which shares the default blue with any
    // code not handled below.
    if (s.isEmpty())
        s = QStringLiteral("P");
    QString fundo = QStringLiteral("rgb(43, 121, 228)");
    QString letra = QStringLiteral("white");
    if (s == QLatin1String("N")) {
        fundo = QStringLiteral("yellow");
        letra = QStringLiteral("black");
    } else if (s == QLatin1String("A")) {
        fundo = QStringLiteral("rgb(0, 158, 15)");
    } else if (s == QLatin1String("R")) {
        fundo = QStringLiteral("red");
        Label36->setText(QStringLiteral("Reprovação"));
    }
    // For situation R this gives white letters on red, and for N black letters on yellow, since
    // white would be hard to read there.
    DBText_DESCRICAO_SITUACAO->setStyleSheet(QStringLiteral("color: %1; background-color: %2;").arg(letra, fundo));
}

void TF_Titulo_Receber_Novo_Detalhe::ExibeAprovacao()
{
    // Set in FormShow and cleared in FormClose, so a handler that fires while the window is being
    // prepared or is already closed changes nothing.
    if (!m_mostrando)
        return;
    db::Query& t = titulo();
    // Approval concerns manually entered titles of origin Diversos, in companies whose parameters
    // demand it. The tests on Q_Parametros come first, so that its field is not read from a closed
    // or empty result.
    const bool exibe = Q_Parametros->active() && !Q_Parametros->isEmpty() &&
                       Q_Parametros->fieldByName(QStringLiteral("OBRIG_APROV_RECEBER_MANUAIS")).asFloat() == 1 &&
                       t.fieldByName(QStringLiteral("MANUAL")).asFloat() == 1 && AdrockDBRadioGroup1->itemIndex() == 0;
    ToolBarBand::setButtonVisible(B_EnviarAprovacao, exibe);
    pnlSituacaoAprovacao->setVisible(exibe);
    if (!exibe)
        return;
    PintaSituacaoAprovacao();
    const bool pendente = t.fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asString() == QLatin1String("P");
    // One button serves both directions: with situation P it offers to send the title for
    // approval, with N, A or R it offers to take it back to editing.
    B_EnviarAprovacao->setText(pendente ? QStringLiteral("Enviar Aprovação") : QStringLiteral("Retornar Edição"));
    B_EnviarAprovacao->setToolTip(pendente ? QStringLiteral("Enviar Título para Aprovação")
                                           : QStringLiteral("Retornar Enviar Título Edição"));
}

void TF_Titulo_Receber_Novo_Detalhe::TravaBoletosSupplier()
{
    // A Supplier Pay title's boleto is the authorised one: it is only seen and sent.
    if (titulo().fieldByName(QStringLiteral("SUPPLIER_CODIGO_AUTORIZACAO")).isNull())
        return;
    // Disables the whole group and then reopens the two permitted actions. For other titles the
    // method returns without touching the buttons, so it never enables again what an earlier title
    // had locked; that is left to the code that sets up the boleto tab.
    for (ui::SpeedButton* b : {btnVisualizaBoleto, btnEnvia, btnNovoBoleto, btnSubstituirBoleto, btnComplementar})
        b->setEnabled(false);
    btnVisualizaBoleto->setEnabled(true);
    btnEnvia->setEnabled(true);
}

// The two directions are not mirror images. True opens the general header fields, while false
// closes most of them and decides others by company parameters, replication and the title's own
// data. Local and issuer are in neither branch: HabilitaLocal and FormShow rule those.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaCabecalho(bool Habilita)
{
    if (Habilita) {
        for (ui::SpeedButton* b : {b_banco, b_Especie_Cobranca, b_empresa, B_Especie, b_representante, b_cliente, b_empenho,
                                   b_indice, b_objeto_custo})
            b->setEnabled(true);
        for (ui::DBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6, DBEdit7, DBEdit8, DBEdit9, DBEdit12,
                              DBEdit13, DBEdit15, DBEdit16, DBEdit27, DBEdit30}) {
            e->setEnabled(true);
            estilo(e, true);
        }
        for (ui::DBDateEdit* d : {AdrockDBDateTimeEdit1, AdrockDBDateTimeEdit2, AdrockDBDateTimeEdit3})
            estilo(d, true);
        return;
    }
    for (ui::DBEdit* e : {DBEdit1, DBEdit16, DBEdit2, DBEdit3, DBEdit15})
        estilo(e, false);
    ativa(DBEdit13, false);
    for (ui::DBDateEdit* d : {AdrockDBDateTimeEdit1, AdrockDBDateTimeEdit2, AdrockDBDateTimeEdit3})
        estilo(d, false);
    for (ui::SpeedButton* b : {b_representante, b_cliente, b_empenho, b_indice, b_objeto_custo})
        b->setEnabled(false);
    // The bank stays open even on a locked header.
    estilo(DBEdit27, true);
    const bool empresa = !edicaoEmpresaBloqueada();
    estilo(DBEdit30, empresa);
    b_empresa->setEnabled(empresa);
    // Billing's invoice screen keeps the value of its titles editable.
    estilo(DBEdit4, m_lista->NotaOrigem != nullptr);
    // True when the company has no parameter row or its CODIGO_ESPECIE_COBRANCA is 0. In that case
    // the daily interest and the collection type are closed as well.
    const bool semEspecie = !Q_Parametros->active() || Q_Parametros->isEmpty() ||
                            Q_Parametros->fieldByName(QStringLiteral("CODIGO_ESPECIE_COBRANCA")).asFloat() == 0;
    if (semEspecie) {
        estilo(DBEdit6, false);
        estilo(DBEdit8, false);
        b_Especie_Cobranca->setEnabled(false);
        db::Query& t = titulo();
        // An invoiced title that carries both an integration date and a NUMERO_RECNO_DATAFLEX gets
        // client, agent, collection type and interest back. This must stay after the lines that
        // closed them.
        if (t.fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("F") &&
            !t.fieldByName(QStringLiteral("DATA_INTEGRACAO")).isNull() &&
            !t.fieldByName(QStringLiteral("NUMERO_RECNO_DATAFLEX")).isNull()) {
            for (ui::DBEdit* e : {DBEdit2, DBEdit16, DBEdit8, DBEdit6})
                estilo(e, true);
            for (ui::SpeedButton* b : {b_cliente, b_representante, b_Especie_Cobranca})
                b->setEnabled(true);
        }
    }
}

// Which header fields an edit may change, by context (later rules win).
void TF_Titulo_Receber_Novo_Detalhe::perfilEdicao()
{
    // Works from the widest case to the narrowest: a new title is fully open, origins F and M use
    // the locked header, P is open except for the client, and for the remaining origins the user's
    // own right decides.
    db::Query& t = titulo();
    if (inserindo()) {
        HabilitaCabecalho(true);
        b_banco->setEnabled(true);
        return;
    }
    const QString origem = t.fieldByName(QStringLiteral("ORIGEM")).asString();
    if (origem == QLatin1String("F") || origem == QLatin1String("M")) {
        HabilitaCabecalho(false);
        return;
    }
    // These starting values are the result for origin P: fields open, client closed. The block
    // below replaces both for the other origins.
    bool cliente = false;
    bool livre = true;
    if (origem != QLatin1String("P")) {
        // The user's ALTERAR_TITULO right is looked up by login name. Exactly "1" opens the fields
        // and the client; any other answer, including none, closes both.
        const QVariant direito = BuscaValor(QStringLiteral("KORVA_RH.FUNCIONARIO"), QStringLiteral("ALTERAR_TITULO"),
                                            QStringLiteral("USERNAME"), {}, UsuarioBanco().trimmed());
        livre = direito.toString() == QLatin1String("1");
        cliente = livre;
    }
    for (ui::DBEdit* e : {DBEdit12, DBEdit1, DBEdit16, DBEdit3, DBEdit15, DBEdit13, DBEdit4, DBEdit6, DBEdit8})
        estilo(e, livre);
    // The currency code stays enabled whatever the right says, while its look and its search
    // button follow livre. FormShow may still disable it when the title already has receipts.
    DBEdit13->setEnabled(true);
    for (ui::DBDateEdit* d : {AdrockDBDateTimeEdit1, AdrockDBDateTimeEdit2, AdrockDBDateTimeEdit3})
        estilo(d, livre);
    for (ui::SpeedButton* b : {B_Especie, b_representante, b_empenho, b_objeto_custo, b_indice, b_Especie_Cobranca})
        b->setEnabled(livre);
    estilo(DBEdit2, cliente);
    b_cliente->setEnabled(cliente);
    const bool empresa = !edicaoEmpresaBloqueada();
    estilo(DBEdit30, empresa);
    b_empresa->setEnabled(empresa);
}

// Translates a stored origin code into its button position: "P" gives 1. A code that is not
// offered gives -1, as "M" does without the academic setting, so check before using the result as
// a position.
int TF_Titulo_Receber_Novo_Detalhe::origemIndice(const QString& Origem) const
{
    return AdrockDBRadioGroup1->values().indexOf(Origem);
}

// Prepares the window for the current title, in stages: reset state, load parameters, open the
// related data, set the general edit profile, then apply the exceptions. An exception moved above
// perfilEdicao could be undone by it.
void TF_Titulo_Receber_Novo_Detalhe::FormShow(QObject* Sender)
{
    db::Query& t = titulo();
    const auto f = [&t](const char* c) -> db::Field& { return t.fieldByName(QString::fromLatin1(c)); };
    // The same window object can serve one title after another, so what the previous one left
    // behind is cleared first.
    PesquisarConta = false;
    mora = 0;
    multa = 0;
    plano_contas_unificado = BuscaConfig(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    nUtilizaEmpresaLocal = BuscaConfig(QStringLiteral("UTILIZA_EMPRESA_LOCAL")).toInt();
    Label4->setText(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // Closed before the parameter changes, so that opening it runs the query again for this title
    // and does not keep the previous result.
    Q_Documento->close();
    Q_Documento->paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setValue(f("CHAVE").value());
    Q_Documento->open();
    Q_Parametros->close();
    Q_Parametros->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(f("CODIGO_EMPRESA").value());
    Q_Parametros->open();
    Label5->setText(Q_Parametros->isEmpty() || Q_Parametros->fieldByName(QStringLiteral("CODIGO_ESPECIE_COBRANCA")).asFloat() == 0
                        ? QStringLiteral("Movimento")
                        : QStringLiteral("Emissão"));
    // Set before the inherited FormShow runs, while MainTable and m_mostrando are set after it.
    FirstTabField = DBEdit11;
    TF_DetailGrid2::FormShow(Sender);
    MainTable = &t;
    m_mostrando = true;
    // A new title has no account to check yet.
    if (!inserindo() && plano_contas_unificado == 1)
        verifica_conta_contabil(f("CODIGO_EMPENHO").asFloat());
    Panel8->setVisible(!f("SEQ_CONTA_CORRESPONDENTE").isNull());
    AbreHistorico();
    // The negotiation tab is offered just for titles with at least one row in Q_Bordero.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet4), !Q_Bordero->isEmpty());
    AbreObservacao();
    AbreBoleto();
    AbreInstrucao();
    Label32->setText(BuscaValor(QStringLiteral("KORVA_FIN.CLIENTE"), QStringLiteral("CGC"), QStringLiteral("CODIGO_CLIENTE"),
                                {}, f("CODIGO_CLIENTE").value())
                         .toString());
    PageControl1->setCurrentWidget(TabSheet1);
    // The handlers are called as if the user had walked through the fields, so that what depends
    // on them is worked out for the loaded title. The bank gets its enter step before its exit, as
    // in a real visit.
    if (!f("CODIGO_EMPENHO").isNull())
        DBEdit3Exit(DBEdit3);
    DBEdit27Enter(DBEdit27);
    DBEdit27Exit(DBEdit27);
    DBEdit30Exit(DBEdit30);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet7),
                                BuscaConfig(QStringLiteral("controla_lucro_perda")).toDouble() == 1);
    // Uses the visibility decided just above, so the index list is loaded when its tab can be
    // reached.
    if (PageControl1->isTabVisible(PageControl1->indexOf(TabSheet7)))
        Q_IndiceLucroPerda->open();
    HabilitaDesconto(!PossuiInstrucao(QStringLiteral("T")));
    AjustaDataDesconto();
    perfilEdicao();
    if (f("ORIGEM").asString() == QLatin1String("D") && !f("ID_ESPECIE_COBRANCA").isNull()) {
        const QVariant tipo = BuscaValor(QStringLiteral("KORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("TIPO"),
                                         QStringLiteral("ID_ESPECIE_COBRANCA"), {}, f("ID_ESPECIE_COBRANCA").value());
        // For origin Diversos, a collection type whose TIPO is CO locks the bank while no
        // correspondent bank is filled in. It has to follow perfilEdicao, which may have opened
        // the bank button.
        const bool trava = tipo.toString() == QLatin1String("CO") && f("BANCO_CORRESPONDENTE").isNull();
        ativa(DBEdit27, !trava);
        b_banco->setEnabled(!trava);
    }
    // Both flags cover a single showing: handlers set them and FormClose reads them, so they must
    // start at zero.
    gerou_parcela = 0;
    gerou_abatimento_integral = 0;
    if (BuscaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C")) {
        const std::unique_ptr<db::Params> r = BuscaRegistro(
            QStringLiteral("KORVA_FIN.TITULO_RECEBER"), QStringLiteral("NUMERO_RECNO_DATAFLEX, DATA_INTEGRACAO, ORIGEM"),
            QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), {}, f("CHAVE").value());
        // The row may not be found, hence the pointer test. The title number opens if
        // NUMERO_RECNO_DATAFLEX is filled, or if the integration date is filled and the origin is
        // F. With just the date and origin D, the number stays as perfilEdicao left it.
        if (r && (!(*r)[0].value().toString().isEmpty() ||
                  (!(*r)[1].value().toString().isEmpty() && (*r)[2].value().toString() == QLatin1String("F")))) {
            DBEdit1->setEnabled(true);
            estilo(DBEdit1, true);
        }
    }
    if (AdrockDBRadioGroup1->itemIndex() == 0) {
        const bool emitente = BuscaConfig(QStringLiteral("UTILIZA_EMITENTE_TITULO")).toDouble() != 0;
        ativa(DBEdit14, emitente);
        b_emitente->setEnabled(emitente);
    }
    const bool conta = BuscaConfig(QStringLiteral("conta_corrente_titulo_receber")).toDouble() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit17, b_conta_corrente, DBText27, lbContaCorrente})
        w->setVisible(conta);
    const QVariant nacional = BuscaConfig(QStringLiteral("MOEDA_NACIONAL"));
    // A title without a currency code counts as national here, so it shows no rate for the day.
    const bool estrangeira = !f("CODIGO_INDICE").isNull() && f("CODIGO_INDICE").asFloat() != nacional.toDouble();
    Label45->setVisible(estrangeira);
    DBText28->setVisible(estrangeira);
    // Once money has been received the currency can no longer change. The outer test lets this
    // step narrow access without reopening what the profile closed.
    if (b_indice->isEnabled()) {
        const bool recebido = !Q_Baixa->isEmpty();
        ativa(DBEdit13, !recebido);
        b_indice->setEnabled(!recebido);
    }
    LegendasMoeda();
    DBEdit30Exit(DBEdit30);
    // A stored title linked to an advance or reimbursement record keeps its client. The lookup is
    // skipped for a new title, which has no key to search by.
    if (!inserindo() && !BuscaValor(QStringLiteral("KORVA_FIN.ADIANTAMENTO_RESARCIMENTO"),
                                    QStringLiteral("ID_ADIANTAMENTO_RESARCIMENTO"), QStringLiteral("SEQUENCIAL_TITULO_RECEBER"),
                                    {}, f("CHAVE").value())
                             .isNull()) {
        DBEdit2->setReadOnly(true);
        b_cliente->setEnabled(false);
    }
    // Taken after the exit handlers above have run, so these hold the bank and account as the user
    // first sees them.
    old_banco = f("CODIGO_BANCO").asFloat();
    old_conta = f("SEQUENCIAL_CONTA_CORRENTE").asFloat();
    // The origin can be chosen while a title is being created, and then just between the first two
    // options; on an existing title it is frozen.
    if (f("ORIGEM").asString() != QLatin1String("F") && inserindo())
        ativaOrigens({0, 1});
    else
        ativaOrigens({});
    HabilitaLocal(!PossuiInstrucao(QStringLiteral("L")));
    FocaPrimeiroCampoLivre();
    DBTextMoeda1->setVisible(f("CODIGO_INDICE").asFloat() != nacional.toDouble());
    // The window may not be on screen yet, and isVisible would then answer false; isVisibleTo
    // reads the state set on the line above.
    DBTextMoeda2->setVisible(DBTextMoeda1->isVisibleTo(this));
    // A title tied to a romaneio keeps its origin, client, local and company. It stands after
    // HabilitaLocal and perfilEdicao because both may have opened some of these.
    if (f("SEQUENCIAL_ROMANEIO").asFloat() != 0) {
        AdrockDBRadioGroup1->setEnabled(false);
        ativa(DBEdit2, false);
        b_cliente->setEnabled(false);
        DBEdit11->setEnabled(false);
        b_Local->setEnabled(false);
        DBEdit30->setEnabled(false);
        b_empresa->setEnabled(false);
    }
    AjustaDataEmissao();
    ExibeAprovacao();
    // A manual Diversos title that has left situation P, for instance with A, gets the locked
    // header whatever the rules above allowed. Running it last is what makes it win.
    if (f("MANUAL").asFloat() == 1 && f("ORIGEM").asString() == QLatin1String("D") &&
        f("SITUACAO_APROVACAO").asString() != QLatin1String("P"))
        HabilitaCabecalho(false);
    else
        TravaBoletosSupplier();
    Pnl_ComissaoConversao->setVisible(false);
}

// Closing can still be refused. The lists are refreshed and the captions reset after that is
// known, so a cancelled close leaves the window as it was.
void TF_Titulo_Receber_Novo_Detalhe::FormClose(QObject* Sender, TCloseAction& Action)
{
    // In returns mode the inherited close step is skipped and Action keeps the value the caller
    // passed in.
    if (!m_lista->TituloDevolucao)
        TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == TCloseAction::caNone)
        return;
    m_mostrando = false;
    if (gerou_abatimento_integral == 1)
        m_lista->B_PesquisaClick(m_lista->B_Pesquisa);
    // Instalments were generated, so the list's filters are put back to a neutral state before
    // searching again; an old filter could hide the new titles.
    if (gerou_parcela == 1) {
        m_lista->Q_Titulo_Receber->close();
        m_lista->Q_Titulo_Receber->paramByName(QStringLiteral("CHAVE")).setAsFloat(0);
        m_lista->DBLookupComboBox1->setKeyValue(0);
        m_lista->CheckBox1->setChecked(true);
        m_lista->CheckBox2->setChecked(false);
        m_lista->CheckBox3->setChecked(false);
        m_lista->ComboBox1->setCurrentIndex(0);
        m_lista->ComboBox1Change(m_lista->ComboBox1);
        m_lista->Word_Search->clear();
        m_lista->B_PesquisaClick(m_lista->B_Pesquisa);
    }
    // Neutral captions for the next showing, so that currency names from this title are not
    // carried over.
    LbNacional->setText(QStringLiteral("Liquidado"));
    LbEstrangeira1->setText(QStringLiteral("Liquidado"));
    LbEstrangeira2->setText(QStringLiteral("Liquidado"));
    lbMoedaNacional->setText(QStringLiteral("Moeda Nacional"));
    m_lista->id_adiantamento_fornecedor = 0;
}

void TF_Titulo_Receber_Novo_Detalhe::B_GravaClick(QObject* Sender)
{
    // Leaving the field and saving the observation come before the title is written, in both
    // branches below.
    ExecutaOnExit();
    GravaObservacao();
    // In returns mode the title is posted, applied and the window closed right here; otherwise the
    // inherited save does the work.
    if (m_lista->TituloDevolucao) {
        ExecutaOnExit();
        MainTable->post();
        MainTable->applyUpdates();
        close();
    } else {
        TF_DetailGrid2::B_GravaClick(Sender);
    }
    // Asked again after saving, since the answer comes from the database and may differ from the
    // one given when the window opened.
    HabilitaDesconto(!PossuiInstrucao(QStringLiteral("T")));
    HabilitaLocal(!PossuiInstrucao(QStringLiteral("L")));
}

void TF_Titulo_Receber_Novo_Detalhe::B_NovoClick(QObject* Sender)
{
    TF_DetailGrid2::B_NovoClick(Sender);
    // The inherited step starts the new title, but this label is not bound to the dataset and
    // would still show the previous client's CGC.
    Label32->clear();
    b_parcela->setEnabled(true);
    mora = 0;
    multa = 0;
    // On a new title the company is open even where replication locks it for existing ones.
    estilo(DBEdit30, true);
    b_empresa->setEnabled(true);
    m_lista->id_adiantamento_fornecedor = 0;
}

// Saves the title, lets the user generate instalments in a modal dialog and then reopens the
// list's dataset on a single title, left in edit mode. The dataset is closed on the way, so
// pending changes must be saved before that point.
void TF_Titulo_Receber_Novo_Detalhe::b_parcelaClick(QObject*)
{
    if (DBEdit4->text().trimmed().isEmpty())
        recusa(DBEdit4, QStringLiteral("Valor deve ser digitado !"), true);
    db::Query& t = titulo();
    if (editando())
        Grava();
    TF_GerarParcelasContasReceber& g = *F_GerarParcelasContasReceber;
    g.ValorContrato = ValorContrato;
    g.Prepara();
    g.Label3->setText(AdrockDBDateTimeEdit2->date().toString(QStringLiteral("dd/MM/yyyy")));
    ui::Dialogs::instance().showModal(&g);
    // Read before the dataset is closed, while CHAVE is still available. If the current key is 120
    // and the dialog reports 0, title 120 is reopened; if it reports 345, that one is opened
    // instead.
    const QVariant chave = g.v_new_sequencial != 0 ? QVariant(g.v_new_sequencial) : t.fieldByName(QStringLiteral("CHAVE")).value();
    t.close();
    t.paramByName(QStringLiteral("EMPRESA")).setAsFloat(0);
    t.paramByName(QStringLiteral("CHAVE")).setValue(chave);
    // The three state filters are switched on together, so the title is found whether it is open,
    // settled or overdue.
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        t.paramByName(QString::fromLatin1(p)).setAsString(QStringLiteral("S"));
    t.open();
    t.edit();
    PageControl1->setCurrentWidget(TabSheet1);
    AdrockDBDateTimeEdit2->setFocus();
    // Tells FormClose to reset the list's filters and search again.
    gerou_parcela = 1;
}

// Several tabs load their data when they are opened, not when the window is, which keeps FormShow
// shorter. The locks are then worked out again, since the instructions may have changed on another
// tab.
void TF_Titulo_Receber_Novo_Detalhe::PageControl1Change(QObject*)
{
    Pnl_ComissaoConversao->setVisible(false);
    QWidget* atual = PageControl1->currentWidget();
    if (atual == TabSheet6)
        AbreComentario();
    else if (atual == TabBoleto)
        HabilitaBotoesBoleto();
    else if (atual == TabConversao)
        AbreConversao();
    else if (atual == TabSerasa)
        AbreSerasa();
    else if (atual == TabSheet8)
        AbreComissaoTransferida();
    else if (atual == TabSheet4)
        AbreNegociacao();
    HabilitaDesconto(!PossuiInstrucao(QStringLiteral("T")));
    HabilitaLocal(!PossuiInstrucao(QStringLiteral("L")));
    // Has to follow HabilitaBotoesBoleto, which may have set the same buttons when the boleto tab
    // was opened.
    TravaBoletosSupplier();
    db::Query& t = titulo();
    if (t.fieldByName(QStringLiteral("VALOR_ABERTO")).asFloat() == 0 && Q_Resumo->active() && !Q_Resumo->isEmpty()) {
        const auto liquido = [this](const char* c) { return Q_Resumo->fieldByName(QString::fromLatin1(c)).asFloat(); };
        // With nothing left open and a settled amount in any of the three columns, today's rate no
        // longer applies and is zeroed: an open value of 0 with VALOR_LIQUIDO_N at 500 does it.
        // The write needs the dataset in edit or insert state.
        if ((liquido("VALOR_LIQUIDO_N") > 0 || liquido("VALOR_LIQUIDO_E2") > 0 || liquido("VALOR_LIQUIDO_E1") > 0) &&
            editando())
            t.fieldByName(QStringLiteral("COTACAO_HOJE")).setAsFloat(0);
    }
}

// Lets other code refresh the title without holding the window. The argument is ignored.
void RecarregaTituloReceber(bool)
{
    if (F_Titulo_Receber_Novo_Detalhe)
        F_Titulo_Receber_Novo_Detalhe->AtualizaTituloReceber();
}

void TF_Titulo_Receber_Novo_Detalhe::AtualizaTituloReceber()
{
    // The title's row read again (its joins and updated value), nothing
    // written or cached: in place of the original's statement swap.
    db::Query& t = titulo();
    db::Params p;
    p.add(QStringLiteral("chave")).setValue(t.fieldByName(QStringLiteral("CHAVE")).value());
    // A separate local query, so the list's dataset keeps its statement, its parameters and its
    // current position.
    db::Query releitura;
    releitura.setSql(QStringLiteral(R"sql(SELECT /*PRG #4050*/ T.*, B.NOME NOME_BANCO, CC.NUMERO_CONTA, CC.NOME NOME_CONTA_CORRENTE,
       BC.NOME NOME_BANCO_CORRESPONDENTE, CCR.NUMERO_CONTA NUMERO_CONTA_CORRES, CCR.NOME NOME_CONTA_CORRES,
       EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
       KORVA_FIN.PKG_TITULO_RECEBER__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER, KORVA.SYSDATE()) VALOR_ATUALIZADO
  FROM KORVA_FIN.TITULO_RECEBER T
  LEFT JOIN KORVA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO
  LEFT JOIN KORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN KORVA_FIN.BANCO BC ON BC.CODIGO_BANCO = T.BANCO_CORRESPONDENTE
  LEFT JOIN KORVA_FIN.CONTA_CORRENTE CCR ON CCR.SEQUENCIAL_CONTA_CORRENTE = T.SEQ_CONTA_CORRESPONDENTE
  LEFT JOIN KORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :chave)sql"));
    releitura.params().assignValues(p);
    releitura.open();
    // A title not yet stored finds no row here, and its values on screen are left alone.
    if (!releitura.isEmpty()) {
        std::vector<QVariant> valores;
        // The values are matched to fields by position, so each field must add exactly one entry,
        // in the order of t.fields(). A field the query does not return keeps its current value,
        // and so does CODIGO_ESPECIE, even though T.* brings it.
        for (db::Field* campo : t.fields()) {
            const db::Field* novo = releitura.findField(campo->fieldName());
            valores.push_back(novo && campo->fieldName().compare(QLatin1String("CODIGO_ESPECIE"), Qt::CaseInsensitive) != 0
                                  ? novo->value()
                                  : campo->value());
        }
        t.refreshCurrentRow(valores);
    }
    // Leaves the title in edit mode, but does not call edit again on a row already being edited or
    // inserted.
    if (!editando())
        t.edit();
}

// Returns mode: the wizard's maker, registered by the returns screens.
QWidget* (*CriaAssistenteDevolucao)(QWidget* Dono) = nullptr;

} // namespace korva
