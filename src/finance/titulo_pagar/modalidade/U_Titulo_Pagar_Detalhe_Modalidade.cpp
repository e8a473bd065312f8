/*
 * Edits one payment-modality row of a payable title: it builds a tab per paying bank from the
 * shared modality tables, shows the tab that fits the row's bank and layout, and writes the user's
 * choices into the row. The constructor creates the widgets once, most of them bound to the same
 * data source. MostraTabBanco then picks the tab, escolheItem carries a choice from the combo into
 * the row, and AjustaTelaModalidade derives from the row what is visible, enabled and proposed.
 * The row and the list window with the title are borrowed, while the Aba records belong to this
 * window. Widgets are found again by object names made of a prefix and a tab name, so the names
 * built here, in the tables and in the find calls must agree.
 */
#include "finance/titulo_pagar/modalidade/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "core/PortaSerial.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Query.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_receber/liquidacao/LeitorCheque.h"
#include "finance/titulo_pagar/modalidade/Bancos.h"
#include "finance/titulo_pagar/modalidade/BancosBanco.h"
#include "finance/titulo_pagar/modalidade/CamposAba.h"
#include "finance/titulo_pagar/modalidade/LeiautesAntigos.h"
#include "finance/titulo_pagar/modalidade/PaginasBoleto.h"
#include "framework/C_PesquisaGlobal.h"
#include "ui/Abort.h"
#include "ui/ComboBox.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/DBRadioGroup.h"
#include "ui/RadioGroup.h"
#include "ui/DataSource.h"
#include "ui/FocusTracker.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

// The constructor does not set this pointer, but the destructor resets it, so after the window is
// gone it reads null instead of pointing to freed memory.
TF_Titulo_Pagar_Detalhe_Modalidade* F_Titulo_Pagar_Detalhe_Modalidade = nullptr;

namespace {

// Marks fields that cannot be typed in. It names a palette role and not a fixed colour, so it
// follows the desktop theme.
const QString kCinza = QStringLiteral("background-color: palette(button);");
// The PIX sub-tabs of Bradesco CNAB 240, Itaú and Sofisa.
const QStringList kAbasPix = {"TabPix", "tbPIX", "tabSofisaPIX"};
// Santander's items that may carry the title's electronic-payment observation.
const QStringList kObservacaoSantander = {"01", "03", "05", "10", "20"};

// The Banco do Brasil combo follows the mouse only.
class SurdoAoTeclado : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Returning true tells Qt that the event is dealt with, so the combo does not see the key.
        // Without it an arrow key or a letter would change the item, and with it the payment code.
        return e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease;
    }
};

// A fixed list as a query over DUAL, its rows kept in the given order.
QString listaFixa(const QStringList& Colunas, const std::vector<QStringList>& Linhas, const QString& Ordem)
{
    // One SELECT per row is collected here and joined with UNION ALL further down. At least one
    // row is needed, since an empty list would leave the FROM clause without a subquery.
    QStringList selects;
    for (const QStringList& linha : Linhas) {
        // The cells become quoted literals with the column title as alias, and a quote inside a
        // cell is doubled: D'Oeste is written as 'D''Oeste'. A row needs at least as many cells as
        // there are columns.
        QStringList valores;
        for (int i = 0; i < Colunas.size(); ++i)
            valores << QStringLiteral("'%1' \"%2\"").arg(QString(linha.at(i)).replace(u'\'', QLatin1String("''")), Colunas.at(i));
        // The size is read before the new text is appended, so the rows are numbered 0, 1, 2 and
        // so on. ORDER BY needs this number because UNION ALL promises no order.
        selects << QStringLiteral("SELECT %1, %2 ORDEM FROM DUAL").arg(valores.join(QStringLiteral(", "))).arg(selects.size());
    }
    QStringList nomes;
    for (const QString& c : Colunas)
        nomes << QLatin1Char('"') + c + QLatin1Char('"');
    // The outer SELECT names the visible columns only. ORDEM can therefore sort the rows without
    // showing up as a column in the search window.
    return QStringLiteral("SELECT /*PRG #6018 */ %1 FROM (%2) F ORDER BY %3")
        .arg(nomes.join(QStringLiteral(", ")), selects.join(QStringLiteral(" UNION ALL ")), Ordem);
}

// The parent owns the panel. An empty name is allowed for panels whose composed name is set right
// afterwards.
QWidget* painel(QWidget* pai, const char* nome)
{
    auto* p = new QWidget(pai);
    p->setObjectName(QString::fromLatin1(nome));
    return p;
}

} // namespace

// What the window keeps per bank tab so that it need not search for these parts by name. The
// widgets belong to their Qt parents; the record itself is created in montaAba and deleted in the
// destructor.
struct TF_Titulo_Pagar_Detalhe_Modalidade::Aba {
    // Points at an element of the shared bank list. MostraTabBanco compares this address with the
    // one BancoDe returns, so both must come from the same list and the list must not be rebuilt.
    const modalidade::Banco* banco = nullptr;
    QWidget* aba = nullptr;
    QComboBox* combo = nullptr;
    ui::DBEdit* valor = nullptr;
    // The position of a page matters here: the items refer to sub-tabs by index, and several rules
    // use widget(0), widget(1) or widget(2) directly.
    QTabWidget* subAbas = nullptr;
    QStringList codigosBanco; // the database-driven list: codes by position
};

// The query and the data source come from the opener and have to outlive this window, because the
// bound widgets and the handlers keep using them.
TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(QWidget* parent, TF_Titulo_Pagar* lista,
                                                                       db::Query* Modalidades, ui::DataSource* ds)
    : TF_DetailGrid2(parent), m_lista(lista), m_linha(Modalidades)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade"));
    setWindowTitle(QStringLiteral("Modalidade de Pagamento"));
    B_AtualizaCadForn = Band.addButton(QStringLiteral("B_AtualizaCadForn"), QStringLiteral("&Atualizar Fornecedor"));
    ui::on(B_AtualizaCadForn, &QAbstractButton::clicked, this, [this] { B_AtualizaCadFornClick(); });
    B_Leitor = Band.addButton(QStringLiteral("B_Leitor"), QStringLiteral("&Leitor"));
    ui::on(B_Leitor, &QAbstractButton::clicked, this, [this] { B_LeitorClick(); });
    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    auto* cab = new QGroupBox(QStringLiteral("Banco"), corpo);
    auto* h = new QHBoxLayout(cab);
    DBEdit2 = new ui::DBEdit(cab);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->setDataSource(ds);
    DBEdit2->setDataField(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    DBEdit2->setFixedWidth(60);
    DBEdit2->onExit = [this](QObject*) { DBEdit2Exit(); };
    SpeedButton6 = new ui::SpeedButton(QStringLiteral("..."), cab);
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    ui::on(SpeedButton6, &QAbstractButton::clicked, this, [this] { SpeedButton6Click(); });
    ui::ligaTeclaBusca(DBEdit2, SpeedButton6);
    SpeedButton7 = new ui::SpeedButton(QStringLiteral("Cadastro"), cab);
    SpeedButton7->setObjectName(QStringLiteral("SpeedButton7"));
    SpeedButton7->setToolTip(QStringLiteral("Cadastrar Bancos"));
    ui::on(SpeedButton7, &QAbstractButton::clicked, this, [this] { cadBancoClick(); });
    auto* nome = new ui::DBEdit(cab);
    nome->setObjectName(QStringLiteral("DBText2"));
    nome->setDataSource(ds);
    nome->setDataField(QStringLiteral("BANCO_MODALIDADE"));
    // The name is looked up from the code and not typed, so it is read-only and left out of the
    // tab order.
    nome->setReadOnly(true);
    nome->setFocusPolicy(Qt::NoFocus);
    nome->setStyleSheet(kCinza);
    h->addWidget(DBEdit2);
    h->addWidget(SpeedButton6);
    h->addWidget(SpeedButton7);
    h->addWidget(nome, 1);
    v->addWidget(cab);
    PageControl1 = new QTabWidget(corpo);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The grid of the fields a bar code fills; rows come only from the bar code.
    Q_Grid = new db::Query(this);
    Q_Grid->setObjectName(QStringLiteral("Q_Grid"));
    // The grid rows are made from DUAL, so there is no table behind them. Cached updates keep what
    // the user types inside the query, and the empty handler below writes nothing for a changed
    // row.
    Q_Grid->setCachedUpdates(true);
    Q_Grid->onUpdateRecord = [](db::Dataset&, db::UpdateKind) {};
    // Refuses a row that the user tries to add from the grid, since a row without NOME_CAMPO would
    // have no target field.
    Q_Grid->beforeInsert = [](db::Dataset&) { ui::Abort(); };
    // Leaving a grid row copies its value into the modality row first. SetaValorCampoBoleto(false)
    // works on the current record, so after the move it would be too late for the row that was
    // left; the second hook covers the row just reached.
    Q_Grid->beforeScroll = [this](db::Dataset&) { SetaValorCampoBoleto(false); };
    Q_Grid->afterScroll = [this](db::Dataset&) { SetaValorCampoBoleto(false); };
    DS_Grid = new ui::DataSource(Q_Grid, this);
    // One grid row; its three values are bound where the placeholders stand.
    SQL_Boleto = QStringLiteral("SELECT /*PRG #6018 */ CAST(/*DESCRICAO_CAMPO*/ AS varchar(200)) DESCRICAO_CAMPO,"
                                " CAST(/*VALOR_CAMPO*/ AS varchar(200)) VALOR_CAMPO, CAST(/*NOME_CAMPO*/ AS varchar(60)) NOME_CAMPO"
                                " FROM DUAL");
    // Created once with the window but not opened here. ConectaLeitor opens it on show, when the
    // settings of the station are read.
    ComPortLeitor = new PortaSerial(this);
    ComPortLeitor->setObjectName(QStringLiteral("ComPortLeitor"));
    ui::on(ComPortLeitor, &PortaSerial::pacote, this, [this](const QString& t) { ComDataPacketLeitorPacket(t); });
    v->addWidget(PageControl1, 1);
    // The tabs must exist before the lookup lists below, which fetch their Aba from m_abas and add
    // combos to its first sub-tab.
    for (const modalidade::Banco& b : modalidade::Bancos())
        montaAba(b, ds);
    // Connected after the tabs are in place. QTabWidget reports a change of page when its first
    // tab is added, and the handler would then run on a half-built window.
    ui::on(PageControl1, &QTabWidget::currentChanged, this, [this](int) { AjustaTelaModalidade(); });
    mainLayout()->addWidget(corpo, 1);
    Q_ModalidadePagFor = new db::Query(this);
    Q_ModalidadePagFor->setObjectName(QStringLiteral("Q_ModalidadePagFor"));
    // Stays closed until AbreConsultasModalidade binds the bank. The order by description is the
    // order in which the combo is filled, and codigosBanco follows it position by position. The
    // column name eviar_observacao is spelled this way in the view.
    Q_ModalidadePagFor->setSql(QStringLiteral(
        "SELECT /*PRG #6018 */ modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao"
        " FROM KORVA_FIN.v_descricao_modalidade_pagto WHERE codigo_banco = :codigo_banco ORDER BY descricao_modalidade"));
    // The payment types, service complements and TED purposes of the database-driven banks.
    const auto consulta = [this](const char* nome, const char* coluna, const char* visao) {
        // The column name appears three times, as key, as part of the description column and as
        // sort key. For finalidade_doc the query reads finalidade_doc and descricao_finalidade_doc
        // from v_finalidade_doc_pagto, so a new list only works if its view follows that naming.
        auto* q = new db::Query(this);
        q->setObjectName(QString::fromLatin1(nome));
        q->setSql(QStringLiteral("SELECT /*PRG #6018 */ %1, descricao_%1, codigo_banco FROM KORVA_FIN.%2"
                                 " WHERE codigo_banco = :codigo_banco ORDER BY %1")
                      .arg(QLatin1String(coluna), QLatin1String(visao)));
        return q;
    };
    Q_FinalidadeDocPagto = consulta("Q_FinalidadeDocPagto", "finalidade_doc", "v_finalidade_doc_pagto");
    Q_CompTipoServicoPagto = consulta("Q_CompTipoServicoPagto", "comp_tipo_servico", "v_comp_tipo_servico_pagto");
    Q_FinalidadeTedPagto = consulta("Q_FinalidadeTedPagto", "finalidade_ted", "v_finalidade_ted_pagto");
    // Pairs a query with the row field that it fills. The lower-cased field name is also the key
    // column of the query, so FINALIDADE_TED is stored from finalidade_ted and shown through
    // descricao_finalidade_ted.
    const std::pair<db::Query*, const char*> listas[] = {
        {Q_FinalidadeDocPagto, "FINALIDADE_DOC"}, {Q_CompTipoServicoPagto, "COMP_TIPO_SERVICO"}, {Q_FinalidadeTedPagto, "FINALIDADE_TED"}};
    for (const modalidade::Banco& b : modalidade::Bancos()) {
        // A bank with a fixed item list has its own service controls. An empty list is the sign
        // that the bank's choices come from the database.
        if (!b.itens.empty())
            continue;
        // Relies on montaAba having given the first sub-tab a grid layout; the cast is not
        // checked, so a different layout there would break this loop.
        QWidget* credito = m_abas.at(QString::fromLatin1(b.aba))->subAbas->widget(0);
        auto* g = static_cast<QGridLayout*>(credito->layout());
        // The rows above hold the service and clearing-house controls placed by montaAba. The
        // three combos take rows 3, 4 and 5, above the stretching row 9.
        int linha = 3;
        for (const auto& [lista, campo] : listas) {
            auto* fonte = new ui::DataSource(lista, this);
            auto* c = new ui::DBLookupComboBox(credito);
            c->setObjectName(QStringLiteral("lkp") + QString::fromLatin1(campo) + QString::fromLatin1(b.aba));
            c->setListSource(fonte);
            c->setKeyField(QString::fromLatin1(campo).toLower());
            c->setListField(QStringLiteral("descricao_") + QString::fromLatin1(campo).toLower());
            c->setDataSource(ds);
            c->setDataField(QString::fromLatin1(campo));
            g->addWidget(new QLabel(QString::fromLatin1(campo) == QLatin1String("FINALIDADE_DOC") ? QStringLiteral("Tipo Pagamento")
                                    : QString::fromLatin1(campo) == QLatin1String("COMP_TIPO_SERVICO")
                                        ? QStringLiteral("Complemento Tipo Serviço")
                                        : QStringLiteral("Finalidade TED"),
                                    credito),
                         linha, 0);
            g->addWidget(c, linha++, 1, 1, 2);
        }
    }
    std::vector<QStringList> filiais;
    for (const auto& [codigo, filial] : modalidade::FiliaisCitibank())
        filiais.push_back({QString::fromLatin1(codigo), QString::fromUtf8(filial)});
    // Column 1 is the code, which is what the search button of CODIGO_FILIAL asks back. Changing
    // the column order means changing the number passed to escolheDaListaFixa.
    SQL_FilialCitiBank = listaFixa({QStringLiteral("Código"), QStringLiteral("Filial")}, filiais, QStringLiteral("ORDEM"));
    std::vector<QStringList> gps;
    for (const modalidade::CodigoGps& c : modalidade::CodigosGps())
        gps.push_back({QString::fromLatin1(c.codigo), QString::fromUtf8(c.descricao), QString::fromLatin1(c.tipoDocumento)});
    // Serves two search buttons: column 1 gives the payment code and column 3 the document type.
    // Rows are grouped by document type, and inside a group they keep the order of the source
    // list.
    SQL_TipoDocUnb = listaFixa({QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Tipo documento")}, gps,
                               QStringLiteral("\"Tipo documento\", ORDEM"));
    resize(900, 600);
}

TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade()
{
    // The map holds plain pointers, so the records have to be deleted by hand. The widgets they
    // point to are left to Qt, which deletes children with their parent.
    for (auto& [n, a] : m_abas)
        delete a;
    // The test matters when another instance has been put into the global in the meantime: that
    // one must stay reachable.
    if (F_Titulo_Pagar_Detalhe_Modalidade == this)
        F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
}

// Builds one bank's tab from top to bottom: combo and value, payee, account, sub-tabs, then the
// extras of single banks. The order is needed, because later parts look up earlier ones by name or
// by sub-tab position. Object names end in the tab name, so the same field can exist on several
// tabs: "edConta" on "tabBanrisul" becomes "edContatabBanrisul".
void TF_Titulo_Pagar_Detalhe_Modalidade::montaAba(const modalidade::Banco& b, ui::DataSource* ds)
{
    auto* a = new Aba;
    a->banco = &b;
    a->aba = painel(PageControl1, b.aba);
    // The tab name is the key by which the rest of the window finds the record, so two banks or
    // layouts must not share one; the later would replace the earlier.
    m_abas[QString::fromLatin1(b.aba)] = a;
    auto* v = new QVBoxLayout(a->aba);
    const QString sufixo = QString::fromLatin1(b.aba);
    // Creates an edit bound to a field of the modality row. A width of 0 leaves the size to the
    // layout, which is used for names that should take the remaining space.
    const auto edit = [&](QWidget* pai, const QString& nome, const char* campo, int largura) {
        auto* e = new ui::DBEdit(pai);
        e->setObjectName(nome);
        e->setDataSource(ds);
        e->setDataField(QString::fromLatin1(campo));
        if (largura)
            e->setFixedWidth(largura);
        return e;
    };
    // The top panel: the combo and the value.
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Forma de Lançamento"), a->aba));
    auto* combo = new ui::ComboBox(a->aba);
    combo->setObjectName(QString::fromLatin1(b.combo));
    combo->setMinimumWidth(360);
    // An entry is added for blank items too, as a single space. Combo positions must equal
    // positions in b.itens, because escolheItem uses the index directly; dropping one entry would
    // shift the codes of those after it.
    for (const modalidade::Item& i : b.itens)
        combo->addItem(QString::fromUtf8(i.texto).trimmed().isEmpty() ? QStringLiteral(" ")
                                                                       : QString::fromUtf8(i.texto).remove(u'\t'));
    a->combo = combo;
    if (b.codigo == 1)
        combo->installEventFilter(new SurdoAoTeclado(combo));
    // The activated signal is sent for a user's choice and not for setCurrentIndex, so showing a
    // stored code does not write its defaults into the row. It also comes when the same item is
    // chosen again.
    ui::on(combo, &QComboBox::activated, this, [this, a](int i) { escolheItem(*a, i); });
    topo->addWidget(combo, 1);
    topo->addWidget(new QLabel(QStringLiteral("Valor"), a->aba));
    a->valor = edit(a->aba, QStringLiteral("edValor") + sufixo, "VALOR", 110);
    topo->addWidget(a->valor);
    v->addLayout(topo);
    // The payee: name panel and document panel (one panel for some banks, the tab itself for others).
    auto* favorecido = new QHBoxLayout;
    // A panel name equal to the tab name means that the bank has no panel of its own for this part
    // and the fields sit directly on the tab.
    const QString nomePainel = QString::fromLatin1(b.painelNome), docPainel = QString::fromLatin1(b.painelDocumento);
    QWidget* pNome = nomePainel == sufixo ? nullptr : painel(a->aba, b.painelNome);
    // Three outcomes: the document shares the name panel when both names are equal or when it
    // names the tab itself, it gets its own panel when its name differs, and it is null when the
    // name part has no panel either. With null the fields go straight onto the tab.
    QWidget* pDoc = docPainel == sufixo || docPainel == nomePainel ? pNome : painel(a->aba, b.painelDocumento);
    QWidget* alvoNome = pNome ? pNome : a->aba;
    QWidget* alvoDoc = pDoc ? pDoc : a->aba;
    auto* ln = new QHBoxLayout;
    ln->setContentsMargins(0, 0, 0, 0);
    ln->addWidget(new QLabel(QStringLiteral("Favorecido"), alvoNome));
    ln->addWidget(edit(alvoNome, QStringLiteral("edFavorecido") + sufixo, "RAZAO_SOCIAL_FAVORECIDO", 0), 1);
    auto* tipo = new ui::DBRadioGroup(QStringLiteral("Tipo Pessoa"), alvoDoc);
    tipo->setObjectName(QStringLiteral("rgTipoPessoa") + sufixo);
    tipo->setItems({QStringLiteral("Física"), QStringLiteral("Jurídica")});
    tipo->setValues({QStringLiteral("F"), QStringLiteral("J")});
    tipo->setColumns(2);
    tipo->setDataSource(ds);
    tipo->setDataField(QStringLiteral("TIPO_PESSOA_FAVORECIDO"));
    auto* ld = new QHBoxLayout;
    ld->setContentsMargins(0, 0, 0, 0);
    ld->addWidget(tipo);
    ld->addWidget(new QLabel(QStringLiteral("CPF/CNPJ"), alvoDoc));
    ld->addWidget(edit(alvoDoc, QStringLiteral("edCnpjCpf") + sufixo, "CNPJ_CPF_FAVORECIDO", 140));
    // A widget can hold one layout only. A shared panel therefore gets an outer layout that takes
    // both rows, while separate panels receive their row as their own layout in the other branch.
    if (pNome && pNome == pDoc) {
        auto* l = new QHBoxLayout(pNome);
        l->addLayout(ln, 1);
        l->addLayout(ld);
        favorecido->addWidget(pNome, 1);
    } else {
        if (pNome) {
            pNome->setLayout(ln);
            favorecido->addWidget(pNome, 1);
        } else {
            favorecido->addLayout(ln, 1);
        }
        if (pDoc) {
            pDoc->setLayout(ld);
            favorecido->addWidget(pDoc);
        } else {
            favorecido->addLayout(ld);
        }
    }
    v->addLayout(favorecido);
    // The payee's bank account.
    auto* conta = new QHBoxLayout;
    conta->addWidget(new QLabel(QStringLiteral("Banco"), a->aba));
    conta->addWidget(edit(a->aba, QStringLiteral("edBancoFornecedor") + sufixo, "CODIGO_BANCO_FORNECEDOR", 50));
    auto* busca = new ui::SpeedButton(QStringLiteral("..."), a->aba);
    busca->setObjectName(QStringLiteral("psqBanco") + sufixo);
    // Position 1 is the edit added right after the label. Another widget put before it would make
    // this unchecked cast pick the wrong object.
    ui::DBEdit* bancoForn = static_cast<ui::DBEdit*>(conta->itemAt(1)->widget());
    ui::ligaTeclaBusca(bancoForn, busca);
    bancoForn->onExit = [this](QObject*) { BancoCreditoExit(); };
    // A choice in the search window does not pass through the field's exit, so the same follow-up
    // step is called by hand here.
    ui::on(busca, &QAbstractButton::clicked, this, [this, bancoForn] {
        PesquisaBanco(bancoForn, QStringLiteral("CODIGO_BANCO_FORNECEDOR"), false);
        BancoCreditoExit();
    });
    conta->addWidget(busca);
    // Each tab reaches the bank register too.
    auto* cadastro = new ui::SpeedButton(QStringLiteral("+"), a->aba);
    cadastro->setObjectName(QStringLiteral("cadBanco") + sufixo);
    cadastro->setToolTip(QStringLiteral("Cadastrar Bancos"));
    ui::on(cadastro, &QAbstractButton::clicked, this, [this] { cadBancoClick(); });
    conta->addWidget(cadastro);
    auto* nomeBanco = edit(a->aba, QStringLiteral("edBancoCredito") + sufixo, "BANCO_CREDITO", 0);
    nomeBanco->setReadOnly(true);
    nomeBanco->setFocusPolicy(Qt::NoFocus);
    conta->addWidget(nomeBanco, 1);
    conta->addWidget(new QLabel(QStringLiteral("Agência"), a->aba));
    conta->addWidget(edit(a->aba, QStringLiteral("edAgencia") + sufixo, "CODIGO_AGENCIA_FORNECEDOR", 60));
    conta->addWidget(edit(a->aba, QStringLiteral("edDigitoAgencia") + sufixo, "DIGITO_AGENCIA_FORNECEDOR", 30));
    conta->addWidget(new QLabel(QStringLiteral("Conta"), a->aba));
    conta->addWidget(edit(a->aba, QStringLiteral("edConta") + sufixo, "CONTA_CORRENTE_FORNECEDOR", 100));
    conta->addWidget(edit(a->aba, QStringLiteral("edDigitoConta") + sufixo, "DIGITO_CONTA_FORNECEDOR", 30));
    v->addLayout(conta);
    a->subAbas = new QTabWidget(a->aba);
    a->subAbas->setObjectName(QStringLiteral("pgc") + sufixo);
    // The list depends on the bank code alone, not on the layout, which is why the layout is
    // tested again where it is used.
    const auto& servicos = modalidade::TiposServico(b.codigo);
    for (const modalidade::SubAba& s : b.subAbas) {
        QWidget* p = painel(a->subAbas, s.nome);
        auto* g = new QGridLayout(p);
        // Chooses how FINALIDADE_DOC is entered. The first sub-tab gets a radio group if the bank
        // has service types and is not on layout 0, bank 409 gets two fixed groups, and what
        // remains gets a plain edit. The first sub-tab is recognised by its address in the list,
        // not by its name.
        if (&s == &b.subAbas.front() && !servicos.empty() && b.leiaute != 0) {
            // The credit sub-tab's service types, each enabled by the codes of its row.
            auto* r = new ui::DBRadioGroup(QStringLiteral("Tipo de Serviço"), p);
            r->setObjectName(QStringLiteral("rgTipoServico") + sufixo);
            QStringList itens, valores;
            for (const modalidade::TipoServico& t : servicos) {
                itens << QString::fromUtf8(t.texto);
                valores << QString::fromLatin1(t.valor);
            }
            // Captions and stored values are matched by position, so both lists have to be filled
            // in the same pass and the same order.
            r->setItems(itens);
            r->setValues(valores);
            r->setColumns(3);
            r->setDataSource(ds);
            r->setDataField(QStringLiteral("FINALIDADE_DOC"));
            g->addWidget(r, 0, 0, 1, 3);
        } else if (b.codigo == 409 && &s == &b.subAbas.front()) {
            // Unibanco's service types and clearing houses, some options only for some codes.
            auto* r = new ui::DBRadioGroup(QStringLiteral("Tipo de Serviço"), p);
            r->setObjectName(QStringLiteral("rgTipoServicoUnb"));
            r->setItems({QStringLiteral("Pagamento Salários"), QStringLiteral("Pagamento de Fornecedores"),
                         QStringLiteral("Pagamento de Terceiros"), QStringLiteral("Seviços"),
                         QStringLiteral("Ordem de Pagamento"), QStringLiteral("Cheque Administrativo")});
            r->setValues({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                          QStringLiteral("7"), QStringLiteral("8")});
            r->setColumns(3);
            r->setDataSource(ds);
            r->setDataField(QStringLiteral("FINALIDADE_DOC"));
            g->addWidget(r, 0, 0, 1, 3);
            auto* c = new ui::DBRadioGroup(QStringLiteral("Câmara de Compensação"), p);
            c->setObjectName(QStringLiteral("rgCamaraCompensacaoUnb"));
            c->setItems({QStringLiteral("DOC"), QStringLiteral("TED"), QStringLiteral("TED Especial")});
            c->setValues({QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("8")});
            c->setColumns(3);
            c->setDataSource(ds);
            c->setDataField(QStringLiteral("CODIGO_COMPENSACAO"));
            g->addWidget(c, 1, 0, 1, 3);
        } else {
            QWidget* servico = painel(p, "");
            // The name is composed from the sub-tab so that a group for the same field, added
            // further down, can find this panel and hide it.
            servico->setObjectName(QStringLiteral("pnlservico") + QString::fromLatin1(s.nome));
            auto* l = new QHBoxLayout(servico);
            l->setContentsMargins(0, 0, 0, 0);
            l->addWidget(new QLabel(QStringLiteral("Tipo de serviço"), servico));
            l->addWidget(edit(servico, QStringLiteral("edFinalidade") + QString::fromLatin1(s.nome), "FINALIDADE_DOC", 60));
            l->addStretch(1);
            g->addWidget(servico, 0, 0, 1, 3);
        }
        if (b.codigo == 422 && &s == &b.subAbas.front()) {
            // Safra's clearing house follows the code.
            auto* camara = painel(p, "pnlSafraCamaraCompensacao");
            auto* l = new QHBoxLayout(camara);
            l->setContentsMargins(0, 0, 0, 0);
            auto* r = new ui::DBRadioGroup(QStringLiteral("Câmara de Compensação"), camara);
            r->setObjectName(QStringLiteral("rgSafraCamaraCompensacao"));
            r->setItems({QStringLiteral("DOC"), QStringLiteral("TED"), QStringLiteral("CC")});
            r->setValues({QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")});
            r->setColumns(3);
            r->setDataSource(ds);
            r->setDataField(QStringLiteral("CODIGO_COMPENSACAO"));
            // The group shows the value stored in the row; the user cannot change it while it
            // stays disabled.
            r->setEnabled(false);
            l->addWidget(r);
            g->addWidget(camara, 1, 0, 1, 3);
        }
        const QString nomeSub = QString::fromLatin1(s.nome);
        // "TabTributoUnb" passes this test and gets the tax panels.
        // "TabContasTributosComCodigoBarras" also contains "Tributo" but is a bar-code page, so
        // the second condition keeps it out.
        if (nomeSub.contains(QLatin1String("Tributo")) && !nomeSub.contains(QLatin1String("CodigoBarra")))
            montaTributo(p, g, nomeSub, ds);
        if (kAbasPix.contains(nomeSub))
            montaPix(p, g, nomeSub, b.codigo == 237, ds);
        // Bank, layout and sub-tab name must agree before a page is built, so the two rows of bank
        // 237 end up on different tabs. A table row whose sub-tab name is not in the bank's list
        // is passed over silently.
        for (const modalidade::PaginaBoleto& pb : modalidade::PaginasBoleto())
            if (pb.banco == b.codigo && pb.leiaute == b.leiaute && nomeSub == QLatin1String(pb.subAba))
                montaPaginaBoleto(pb, p, ds);
        for (const modalidade::PaginaConta& pc : modalidade::PaginasConta())
            if (pc.banco == b.codigo && pc.leiaute == b.leiaute && nomeSub == QLatin1String(pc.subAba))
                montaPaginaConta(pc, p, ds);
        if (nomeSub.startsWith(QLatin1String("TabIpva")))
            montaIpva(p, g, nomeSub, ds);
        if (b.codigo == 745 && &s == &b.subAbas.front()) {
            auto* filial = painel(p, "pnlFilialCtb");
            auto* l = new QHBoxLayout(filial);
            l->setContentsMargins(0, 0, 0, 0);
            l->addWidget(new QLabel(QStringLiteral("Filial"), filial));
            auto* codigo = edit(filial, QStringLiteral("edFilialCtb"), "CODIGO_FILIAL", 50);
            l->addWidget(codigo);
            auto* nome = new QLabel(filial);
            nome->setObjectName(QStringLiteral("lblFilialCtb"));
            l->addWidget(nome, 1);
            codigo->onExit = [this](QObject*) { FilialCitibank(); };
            auto* busca = new ui::SpeedButton(QStringLiteral("..."), filial);
            busca->setObjectName(QStringLiteral("psqFilialCitiBank"));
            // The label is at 0, the code at 1 and the name at 2, so inserting at 2 puts the
            // button between the code and the name.
            l->insertWidget(2, busca);
            ui::ligaTeclaBusca(codigo, busca);
            // The name is refreshed only if a branch was really taken; after a cancelled search
            // the row and the label stay as they are.
            ui::on(busca, &QAbstractButton::clicked, this, [this, codigo] {
                if (escolheDaListaFixa(codigo, SQL_FilialCitiBank, 1, QStringLiteral("CODIGO_FILIAL")))
                    FilialCitibank();
            });
            g->addWidget(filial, 1, 0, 1, 3);
        }
        // The stretch goes to row 9 and column 2, so the controls above stay packed at the top
        // left and the spare room gathers below and to the right.
        g->setRowStretch(9, 1);
        g->setColumnStretch(2, 1);
        a->subAbas->addTab(p, QString::fromUtf8(s.titulo));
    }
    v->addWidget(a->subAbas, 1);
    // The service types, clearing houses and account types that some codes switch.
    for (const modalidade::GrupoPorCodigo& gr : modalidade::GruposPorCodigo()) {
        // A group with a negative layout applies to the bank whatever its layout; otherwise the
        // layout has to match as well.
        if (gr.banco != b.codigo || (gr.leiaute >= 0 && gr.leiaute != b.leiaute))
            continue;
        // The group's sub-tab must be one of those just added for this bank, since its layout is
        // used below without a test.
        QWidget* p = a->subAbas->findChild<QWidget*>(QString::fromLatin1(gr.subAba));
        auto* r = new ui::DBRadioGroup(QString::fromUtf8(gr.titulo), p);
        r->setObjectName(QString::fromLatin1(gr.nome));
        QStringList itens, valores;
        for (const char* o : gr.opcoes) {
            // An option is written as value, caption and, if wanted, codes, with "=" between them:
            // "01=DOC=03 07" stores 01 and shows DOC. The third part is left alone here and read
            // by camposPorCodigo, so neither value nor caption may contain "=".
            const QStringList partes = QString::fromUtf8(o).split(u'=');
            valores << partes.at(0);
            itens << partes.at(1);
        }
        r->setItems(itens);
        r->setValues(valores);
        // Short lists on one line, so that every tab fits the screen.
        r->setColumns(itens.size() > 7 ? 3 : itens.size());
        r->setDataSource(ds);
        r->setDataField(QString::fromLatin1(gr.campo));
        auto* g = static_cast<QGridLayout*>(p->layout());
        // A group for FINALIDADE_DOC takes the place of the plain edit in row 0. Both are bound to
        // the same field, so the edit is hidden and not left beside the group.
        if (QLatin1String(gr.campo) == QLatin1String("FINALIDADE_DOC")) {
            if (QWidget* simples = p->findChild<QWidget*>(QStringLiteral("pnlservico") + QString::fromLatin1(gr.subAba)))
                simples->hide();
            g->addWidget(r, 0, 0, 1, 3);
        } else {
            g->addWidget(r, g->rowCount() < 9 ? g->rowCount() : 8, 0, 1, 3);
        }
    }
    if (b.codigo == 1 || b.codigo == 356) {
        // A bill with bar code may be an FGTS payment: the tax sub-tab then shows its FGTS panel.
        auto* fgts = new ui::DBCheckBox(QStringLiteral("Pagamento FGTS"), a->subAbas->widget(1));
        fgts->setObjectName(QStringLiteral("ckbFGTS") + sufixo);
        // The field is stored as "1" or "0", and the rest of the window compares it with 1 as a
        // number.
        fgts->setValueChecked(QStringLiteral("1"));
        fgts->setValueUnchecked(QStringLiteral("0"));
        fgts->setDataSource(ds);
        fgts->setDataField(QStringLiteral("PAGAMENTO_FGTS"));
        fgts->onExit = [this](QObject*) {
            if (!DetailSave::editing(m_linha))
                return;
            // An FGTS payment being entered is the company's own contribution.
            if (inserindo() && m_linha->fieldByName(QStringLiteral("PAGAMENTO_FGTS")).asFloat() == 1)
                m_linha->fieldByName(QStringLiteral("TIPO_CONTRIBUINTE")).setAsString(QStringLiteral("2"));
            // The tax sub-tab depends on this box, so the screen is worked out again after the
            // field has its new value.
            AjustaTelaModalidade();
        };
        static_cast<QGridLayout*>(a->subAbas->widget(1)->layout())->addWidget(fgts, 1, 0, 1, 3);
    }
    if (b.codigo == 237 && b.leiaute == 0)
        modalidade::MontaGruposBradesco(this, a->subAbas, *m_linha, ds);
    if (b.codigo == 399)
        modalidade::MontaGruposHsbc(this, a->subAbas, *m_linha, ds);
    if (b.codigo == 341) {
        QWidget* titulo = a->subAbas->widget(1);
        auto* pagador = painel(titulo, "pnlPagadorItau");
        auto* l = new QHBoxLayout(pagador);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new QLabel(QStringLiteral("Pagador"), pagador));
        l->addWidget(edit(pagador, QStringLiteral("edPagadorItau"), "RAZAO_SOCIAL_PAGADOR", 0), 1);
        l->addWidget(edit(pagador, QStringLiteral("edCnpjPagadorItau"), "CNPJ_CPF_PAGADOR", 140));
        // Row 1 of the second sub-tab. The panel is hidden on show and comes back through
        // camposPorCodigo for codes 30 and 31.
        static_cast<QGridLayout*>(titulo->layout())->addWidget(pagador, 1, 0, 1, 3);
    }
    if (b.codigo == 399) {
        auto* inss = painel(a->aba, "pnlInssHSBC");
        auto* l = new QHBoxLayout(inss);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new QLabel(QStringLiteral("Código Pagamento INSS"), inss));
        l->addWidget(edit(inss, QStringLiteral("DBEdit11"), "CODIGO_PARAMETRO_PAG_INSS", 60));
        auto* descricao = edit(inss, QStringLiteral("DBText_InssHSBC"), "DESCRICAO_PARAMETRO_PAG_INSS", 0);
        // The description belongs to the code and is filled by the lookup, so it takes neither
        // text nor focus.
        descricao->setReadOnly(true);
        descricao->setFocusPolicy(Qt::NoFocus);
        l->addWidget(descricao, 1);
        auto* busca = new ui::SpeedButton(QStringLiteral("..."), inss);
        busca->setObjectName(QStringLiteral("psqInssHSBC"));
        auto* codigoInss = static_cast<ui::DBEdit*>(l->itemAt(1)->widget());
        ui::ligaTeclaBusca(codigoInss, busca);
        codigoInss->onExit = [this](QObject*) { ParametroInssExit(false); };
        ui::on(busca, &QAbstractButton::clicked, this, [this, codigoInss] { PesquisaParametroInss(codigoInss, false); });
        l->addWidget(busca);
        v->addWidget(inss);
    }
    if (b.codigo == 33) {
        auto* obs = new QGroupBox(QStringLiteral("Observação"), a->aba);
        obs->setObjectName(QStringLiteral("pnlObservacao"));
        auto* l = new QVBoxLayout(obs);
        auto* memo = new ui::DBMemo(obs);
        memo->setObjectName(QStringLiteral("edmObservacaoPagFor"));
        // Unlike the other fields this memo is bound to the title and not to the modality row, and
        // it is read-only because the text is maintained there.
        memo->setDataSource(m_lista->DS_TituloPagar);
        memo->setDataField(QStringLiteral("OBSERVACAO_PAGFOR"));
        memo->setReadOnly(true);
        memo->setMaximumHeight(50);
        l->addWidget(memo);
        v->addWidget(obs);
    }
    if (b.codigo == 41) {
        // Banrisul's clearing chamber and PIX key, read by its save.
        auto* camara = new ui::DBRadioGroup(QStringLiteral("Câmara de Compensação"), a->aba);
        camara->setObjectName(QStringLiteral("rgpBanrisulCamaraCompensacao"));
        camara->setItems({QStringLiteral("DOC"), QStringLiteral("TED"), QStringLiteral("PIX")});
        // The value "009" stands for PIX in this group, and Grava tests for that same text. The
        // position counts too: rgpBanrisulCamaraCompensacaoClick takes index 2 as PIX.
        camara->setValues({QStringLiteral("700"), QStringLiteral("018"), QStringLiteral("009")});
        camara->setColumns(3);
        camara->setDataSource(ds);
        camara->setDataField(QStringLiteral("CODIGO_COMPENSACAO"));
        // The handler can end in ui::Abort, so it runs inside ui::guard and not bare in the click.
        camara->onClick = [this](QObject*) { ui::guard([this] { rgpBanrisulCamaraCompensacaoClick(); }); };
        auto* chave = new ui::DBRadioGroup(QStringLiteral("Tipo PIX"), a->aba);
        chave->setObjectName(QStringLiteral("ckb_Banrisul_tipo_chave_pix"));
        chave->setItems({QStringLiteral("Telefone"), QStringLiteral("E-mail"), QStringLiteral("CPF/CNPJ"),
                         QStringLiteral("Aleatória"), QStringLiteral("Dados Bancários")});
        chave->setValues({QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
                          QStringLiteral("05")});
        chave->setColumns(5);
        chave->setDataSource(ds);
        chave->setDataField(QStringLiteral("TIPO_CHAVE"));
        auto* memo = new ui::DBMemo(a->aba);
        memo->setObjectName(QStringLiteral("edt_Banrisul_chave_pix"));
        memo->setDataSource(ds);
        memo->setDataField(QStringLiteral("CHAVE_PIX"));
        memo->setMaximumHeight(40);
        ligaChavePix(a->aba, chave, memo, false);
        // A key of its own leaves the supplier's account alone; "Dados Bancários" pays it.
        chave->onClick = [this, chave](QObject*) {
            // The account fields are open when the key group is disabled, when nothing is chosen
            // (index -1) and for the fifth choice, index 4. Indexes 0 to 3 are keys of their own
            // and lock the account. Adding a choice before the last one would shift this limit.
            const bool conta = !chave->isEnabled() || chave->itemIndex() < 0 || chave->itemIndex() > 3;
            for (const char* n : {"edBancoFornecedortabBanrisul", "edAgenciatabBanrisul", "edDigitoAgenciatabBanrisul",
                                  "edContatabBanrisul", "edDigitoContatabBanrisul"})
                if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(n)))
                    EstiloEdicaoControle(w, conta);
            if (QWidget* b = findChild<QWidget*>(QStringLiteral("psqBancotabBanrisul")))
                b->setEnabled(conta);
        };
        auto* conta = new ui::DBRadioGroup(QStringLiteral("Tipo Conta"), a->aba);
        conta->setObjectName(QStringLiteral("rgBanrisulTipoConta"));
        conta->setItems({QStringLiteral("Conta Corrente"), QStringLiteral("Conta Pagamento"), QStringLiteral("Conta Poupança")});
        conta->setValues({QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")});
        conta->setColumns(3);
        conta->setDataSource(ds);
        conta->setDataField(QStringLiteral("TIPO_CONTA"));
        v->addWidget(camara);
        auto* pix = new QHBoxLayout;
        pix->addWidget(chave, 1);
        pix->addWidget(conta);
        v->addLayout(pix);
        v->addWidget(memo);
    }
    if (b.codigo == 637 || b.codigo == 756) {
        // Sofisa's and Sicoob's clearing house, fixed by the transfer codes.
        auto* camara = new ui::DBRadioGroup(QStringLiteral("Câmara de Compensação"), a->subAbas->widget(0));
        // Two names for the same group, because AjustaTelaModalidade looks for them separately
        // when it enables or disables the clearing house.
        camara->setObjectName(b.codigo == 637 ? QStringLiteral("rgSofisaCamaraCompensacao") : QStringLiteral("rgSicoobCamaraCompensacao"));
        camara->setItems({QStringLiteral("DOC"), QStringLiteral("TED")});
        camara->setValues({QStringLiteral("700"), QStringLiteral("018")});
        camara->setColumns(2);
        camara->setDataSource(ds);
        camara->setDataField(QStringLiteral("CODIGO_COMPENSACAO"));
        static_cast<QGridLayout*>(a->subAbas->widget(0)->layout())->addWidget(camara, 1, 0, 1, 3);
    }
    // A favoured name makes the payee a person on the older Bradesco tab, HSBC, Banrisul, Safra and Sofisa.
    if ((b.codigo == 237 && b.leiaute == 0) || QList<int>{399, 41, 422, 637}.contains(b.codigo))
        if (auto* nomeFavorecido = a->aba->findChild<ui::DBEdit*>(QStringLiteral("edFavorecido") + sufixo))
            nomeFavorecido->onExit = [this](QObject*) {
                if (DetailSave::editing(m_linha) &&
                    !m_linha->fieldByName(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).asString().isEmpty())
                    m_linha->fieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).setAsString(QStringLiteral("F"));
            };
    // HSBC's payee document brings its purpose.
    if (b.codigo == 399)
        if (auto* documento = a->aba->findChild<ui::DBEdit*>(QStringLiteral("edCnpjCpf") + sufixo))
            documento->onExit = [this](QObject*) {
                // Written only where the field is null, so a purpose already chosen survives a
                // later visit to the document field.
                if (DetailSave::editing(m_linha) && m_linha->fieldByName(QStringLiteral("FINALIDADE_DOC")).isNull())
                    m_linha->fieldByName(QStringLiteral("FINALIDADE_DOC")).setAsFloat(20);
            };
    // The DOC page's balance-check time: "C" unless "C" or "D" is chosen, then the DOC/TED kind.
    if (b.codigo == 237 && b.leiaute == 0)
        if (auto* horaDoc = a->aba->findChild<ui::DBEdit*>(QStringLiteral("edHoraConsultaSaldoDoc")))
            horaDoc->onExit = [this, a](QObject*) {
                // Leaving the field while the row is just being viewed must not put it into edit,
                // so nothing happens then, not even the change of focus.
                if (!DetailSave::editing(m_linha))
                    return;
                db::Field& livre = m_linha->fieldByName(QStringLiteral("CAMPO_LIVRE"));
                if (livre.asString() != QLatin1String("C") && livre.asString() != QLatin1String("D"))
                    livre.setAsString(QStringLiteral("C"));
                if (QWidget* tipoDoc = a->aba->findChild<QWidget*>(QStringLiteral("AdrockRadioGroup2")))
                    ui::setActiveControl(this, tipoDoc);
            };
    PageControl1->addTab(a->aba, QString::fromUtf8(b.titulo));
}

// The tax sub-tab: the taxpayer and the revenue code, then one panel per tax field; each code shows its panels.
void TF_Titulo_Pagar_Detalhe_Modalidade::montaTributo(QWidget* p, QGridLayout* g, const QString& Nome, ui::DataSource* ds)
{
    // The sub-tab's name is appended to the object name, since the same tax field can appear on
    // the sub-tabs of several banks.
    const auto edit = [&](QWidget* pai, const QString& nome, const char* campo, int largura) {
        auto* e = new ui::DBEdit(pai);
        e->setObjectName(nome + Nome);
        e->setDataSource(ds);
        e->setDataField(QString::fromLatin1(campo));
        if (largura)
            e->setFixedWidth(largura);
        return e;
    };
    auto* contribuinte = new QHBoxLayout;
    contribuinte->addWidget(new QLabel(QStringLiteral("Tipo Contribuinte"), p));
    contribuinte->addWidget(edit(p, QStringLiteral("edTipoContribuinte"), "TIPO_CONTRIBUINTE", 30));
    contribuinte->addWidget(new QLabel(QStringLiteral("Identificação"), p));
    contribuinte->addWidget(edit(p, QStringLiteral("edIdContribuinte"), "ID_CONTRIBUINTE", 140));
    contribuinte->addWidget(new QLabel(QStringLiteral("Nome"), p));
    contribuinte->addWidget(edit(p, QStringLiteral("edNomeContribuinte"), "NOME_CONTRIBUINTE", 0), 1);
    contribuinte->addWidget(new QLabel(QStringLiteral("Código Receita"), p));
    auto* receita = edit(p, QStringLiteral("edCodigoReceita"), "CODIGO_RECEITA_TRIBUTO", 60);
    contribuinte->addWidget(receita);
    // This sub-tab alone gets a search for the revenue code. The button reads column 1 of the
    // fixed list and stores it in CODIGO_RECEITA_TRIBUTO.
    if (Nome == QLatin1String("TabTributoUnb")) {
        // Unibanco's GPS payment code from the whole list.
        auto* busca = new ui::SpeedButton(QStringLiteral("..."), p);
        busca->setObjectName(QStringLiteral("psqCodPagGPSUnb"));
        ui::ligaTeclaBusca(receita, busca, true);
        ui::on(busca, &QAbstractButton::clicked, this,
               [this, receita] { escolheDaListaFixa(receita, SQL_TipoDocUnb, 1, QStringLiteral("CODIGO_RECEITA_TRIBUTO")); });
        contribuinte->addWidget(busca);
    }
    g->addLayout(contribuinte, 2, 0, 1, 3);
    // The first text is the key under which camposPorCodigo shows or hides the panel, as "pnl" +
    // key + sub-tab name. It must therefore match a key of ChavesPaineisTributo; the label may
    // change freely.
    struct Campo {
        const char* chave;
        const char* rotulo;
        const char* campo;
    };
    static const Campo kCampos[] = {
        {"exercicio", "Exercício", "EXERCICIO"},
        {"outras", "Valor Outras Entidades", "VALOR_OUTRAS_ENTIDADES"},
        {"receita", "Receita Bruta Acumulada", "VALOR_RECEITA_BRUTA_ACUMULADA"},
        {"inscricao", "Inscrição Estadual", "INSCRICAO_ESTADUAL"},
        {"parcela", "Nº Parcela / Notificação", "NUMERO_PARCELA_NOTIFICACAO"},
        {"divida", "Dívida Ativa", "CODIGO_DIVIDA_ATIVA"},
        {"honorario", "Valor Honorário", "VALOR_HONORARIO"},
        {"pagamento", "Código Pagamento", "CODIGO_PARAMETRO_PAG_INSS"},
        {"referencia", "Nº Referência (Tributo)", "NUMERO_REFERENCIA_TRIBUTO"},
        {"tipoDocumento", "Tipo Documento", "TIPO_DOCUMENTO"},
        {"fgts", "Identificador FGTS", "ID_FGTS"},
    };
    // Counts the panels to place them from grid row 3 on. The parcel panel has i = 4, so it goes
    // to row 3 + 4 / 3 = 4 and column 4 % 3 = 1.
    int i = 0;
    for (const Campo& c : kCampos) {
        QWidget* pn = painel(p, "");
        pn->setObjectName(QStringLiteral("pnl") + QString::fromLatin1(c.chave) + Nome);
        auto* l = new QHBoxLayout(pn);
        l->setContentsMargins(0, 0, 0, 0);
        auto* rotulo = new QLabel(QString::fromUtf8(c.rotulo), pn);
        // Named because camposPorCodigo changes the label of the exercise panel by code.
        rotulo->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(c.chave) + Nome);
        l->addWidget(rotulo);
        l->addWidget(edit(pn, QStringLiteral("ed") + QString::fromLatin1(c.chave), c.campo, 120));
        if (QLatin1String(c.chave) == QLatin1String("pagamento")) {
            auto* descricao = edit(pn, QStringLiteral("edDescricaoPagamento"), "DESCRICAO_PARAMETRO_PAG_INSS", 0);
            descricao->setReadOnly(true);
            descricao->setFocusPolicy(Qt::NoFocus);
            l->addWidget(descricao, 1);
            auto* busca = new ui::SpeedButton(QStringLiteral("..."), pn);
            busca->setObjectName(QStringLiteral("psqPagamento") + Nome);
            // The edit is the second widget of the panel, after its label, so the label has to be
            // added first.
            auto* codigoPagamento = static_cast<ui::DBEdit*>(l->itemAt(1)->widget());
            ui::ligaTeclaBusca(codigoPagamento, busca);
            codigoPagamento->onExit = [this](QObject*) { ParametroInssExit(true); };
            ui::on(busca, &QAbstractButton::clicked, this,
                   [this, codigoPagamento] { PesquisaParametroInss(codigoPagamento, true); });
            l->addWidget(busca);
        }
        if (QLatin1String(c.chave) == QLatin1String("tipoDocumento") && Nome == QLatin1String("TabTributoUnb")) {
            // Unibanco's GPS: the document type the chosen code asks for.
            auto* busca = new ui::SpeedButton(QStringLiteral("..."), pn);
            busca->setObjectName(QStringLiteral("psqTipoDocUnb"));
            auto* tipo = static_cast<ui::DBEdit*>(l->itemAt(1)->widget());
            ui::ligaTeclaBusca(tipo, busca, true);
            ui::on(busca, &QAbstractButton::clicked, this,
                   [this, tipo] { escolheDaListaFixa(tipo, SQL_TipoDocUnb, 3, QStringLiteral("TIPO_DOCUMENTO")); });
            l->addWidget(busca);
        }
        // The identifier panel carries the seal number and its digit as well, so the three fields
        // appear and disappear together.
        if (QLatin1String(c.chave) == QLatin1String("fgts")) {
            l->addWidget(new QLabel(QStringLiteral("Lacre"), pn));
            l->addWidget(edit(pn, QStringLiteral("edLacre"), "NUMERO_LACRE_CONECT_SOCIAL", 100));
            l->addWidget(edit(pn, QStringLiteral("edDigitoLacre"), "DIGITO_LACRE_CONECT_SOCIAL", 30));
        }
        l->addStretch(1);
        // Three panels a line: the tallest tax code still fits the screen.
        g->addWidget(pn, 3 + i / 3, i % 3);
        ++i;
    }
}

// A vehicle tax: the vehicle, where it is registered, the period and the parcel.
void TF_Titulo_Pagar_Detalhe_Modalidade::montaIpva(QWidget* p, QGridLayout* g, const QString& Nome, ui::DataSource* ds)
{
    // Each line holds the label, the row field and the edit's name. The panel's name is made from
    // the third text, so renaming an edit renames its panel.
    static const char* const kCampos[][3] = {{"Renavam", "RENAVAM", "edRenavam"},
                                             {"Novo Renavam", "NOVO_RENAVAM", "edNovoRenavam"},
                                             {"Placa", "PLACA", "edPlaca"},
                                             {"UF", "UNIDADE_FEDERATIVA", "edUF"},
                                             {"Município", "CODIGO_MUNICIPIO", "edMunicipio"},
                                             {"Exercício", "EXERCICIO", "edExercicioIpva"},
                                             {"Parcela", "NUMERO_PARCELA_NOTIFICACAO", "edParcelaIpva"}};
    int i = 0;
    for (const auto& c : kCampos) {
        QWidget* pn = painel(p, "");
        // Cutting the first two letters turns "edParcelaIpva" into "ParcelaIpva", and on
        // "TabIpvaReal" the panel becomes "pnlParcelaIpvaTabIpvaReal". camposPorCodigo searches
        // for exactly that name to hide the parcel for code 27.
        pn->setObjectName(QStringLiteral("pnl") + QString::fromLatin1(c[2]).mid(2) + Nome);
        auto* l = new QHBoxLayout(pn);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new QLabel(QString::fromUtf8(c[0]), pn));
        auto* e = new ui::DBEdit(pn);
        e->setObjectName(QString::fromLatin1(c[2]) + Nome);
        e->setDataSource(ds);
        e->setDataField(QString::fromLatin1(c[1]));
        e->setFixedWidth(110);
        l->addWidget(e);
        l->addStretch(1);
        // Three panels a line from row 1 on, below the service panel: the parcel has i = 6 and
        // lands alone in row 3, column 0.
        g->addWidget(pn, 1 + i / 3, i % 3);
        ++i;
    }
}

// A PIX sub-tab: the key with its type, or the QR code; Bradesco asks the account type as well.
void TF_Titulo_Pagar_Detalhe_Modalidade::montaPix(QWidget* p, QGridLayout* g, const QString& Nome, bool Conta, ui::DataSource* ds)
{
    auto* tipo = new ui::DBRadioGroup(QStringLiteral("Tipo de Chave"), p);
    tipo->setObjectName(QStringLiteral("rgTipoChave") + Nome);
    tipo->setItems({QStringLiteral("Telefone"), QStringLiteral("E-mail"), QStringLiteral("CPF/CNPJ"),
                    QStringLiteral("Chave Aleatória"), QStringLiteral("Dados Bancários")});
    // Stored as two-digit text in the order of the captions. Grava depends on "05" being the
    // choice that pays to bank details and needs no key.
    tipo->setValues({QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05")});
    tipo->setColumns(5);
    tipo->setDataSource(ds);
    tipo->setDataField(QStringLiteral("TIPO_CHAVE"));
    g->addWidget(tipo, 1, 0, 1, 3);
    // Adds a label and a bound memo in one grid row. A memo wraps long text, which suits a QR code
    // better than a one-line edit.
    const auto memo = [&](const char* nome, const char* rotulo, const char* campo, int linha) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), p), linha, 0);
        auto* m = new ui::DBMemo(p);
        m->setObjectName(QString::fromLatin1(nome) + Nome);
        m->setDataSource(ds);
        m->setDataField(QString::fromLatin1(campo));
        m->setMaximumHeight(45);
        g->addWidget(m, linha, 1, 1, 2);
    };
    memo("edChavePix", "Chave Pix", "CHAVE_PIX", 2);
    memo("edQrCode", "Pix QR-CODE", "PIX_QRCODE", 3);
    // Must follow the two memo calls, because the key's memo is found by the name it was given
    // there.
    ligaChavePix(p, tipo, p->findChild<ui::DBMemo*>(QStringLiteral("edChavePix") + Nome), Nome == QLatin1String("tbPIX"));
    if (Conta) {
        auto* conta = new ui::DBRadioGroup(QStringLiteral("Tipo de Conta"), p);
        conta->setObjectName(QStringLiteral("rgTipoConta") + Nome);
        conta->setItems({QStringLiteral("Conta Corrente"), QStringLiteral("Conta Poupança")});
        conta->setValues({QStringLiteral("01"), QStringLiteral("02")});
        conta->setColumns(2);
        conta->setDataSource(ds);
        conta->setDataField(QStringLiteral("TIPO_CONTA"));
        g->addWidget(conta, 4, 0, 1, 3);
    }
}

// The tax panels of the code and the payee account it leaves open.
void TF_Titulo_Pagar_Detalhe_Modalidade::camposPorCodigo(Aba& a)
{
    // Works on the tab's current state and the row's code, and is called after the sub-tab has
    // been chosen. It changes widgets in any state of the row, but writes fields only while the
    // row is being edited.
    const modalidade::Banco& b = *a.banco;
    const QString codigo = m_linha->fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
    // Any negative layout is passed on as -1, the form in which the tables mark a bank without
    // separate layouts.
    const int leiaute = b.leiaute < 0 ? -1 : b.leiaute;
    for (int i = 0; i < a.subAbas->count(); ++i) {
        const QString nome = a.subAbas->widget(i)->objectName();
        // Same test as in montaAba: only the sub-tabs that received tax panels are visited.
        if (!nome.contains(QLatin1String("Tributo")) || nome.contains(QLatin1String("CodigoBarra")))
            continue;
        const modalidade::PaineisTributo t = modalidade::PaineisDoTributo(b.codigo, leiaute, codigo);
        // A code the table does not handle leaves the panels as they were, instead of hiding them.
        if (!t.trata)
            continue;
        QWidget* sub = a.subAbas->widget(i);
        // The full list of keys is walked, not just the wanted ones, so panels left visible by the
        // previous code are hidden.
        for (const QString& chave : modalidade::ChavesPaineisTributo())
            if (QWidget* pn = sub->findChild<QWidget*>(QStringLiteral("pnl") + chave + nome))
                pn->setVisible(t.paineis.contains(chave));
        if (auto* l = sub->findChild<QLabel*>(QStringLiteral("lblexercicio") + nome))
            l->setText(t.exercicio);
        // A length of 0 means that the code sets no limit of its own; the field then takes 8
        // characters, which also undoes a shorter limit from an earlier code.
        if (auto* e = sub->findChild<ui::DBEdit*>(QStringLiteral("edexercicio") + nome))
            e->setMaxLength(t.tamanhoExercicio ? t.tamanhoExercicio : 8);
        // Three states: negative leaves the field alone, 1 enables it and 0 disables it.
        if (t.referencia >= 0)
            if (QWidget* r = sub->findChild<QWidget*>(QStringLiteral("edreferencia") + nome))
                r->setEnabled(t.referencia == 1);
    }
    // Tells which of bank, agency and account the code lets the user fill in; the digits follow
    // their numbers.
    const modalidade::ContaHabilitada c = modalidade::ContaDoCodigo(b.codigo, leiaute, codigo);
    const QString sufixo = QString::fromLatin1(b.aba);
    const bool favorecidoProprio = m_lista->Q_TituloPagar->fieldByName(QStringLiteral("CODIGO_FAVORECIDO")).asFloat() > 0;
    // A payee of the title's own closes the bank search on any tab. The bank's edit is disabled
    // for that reason on bank 33 only; on the others FormShow makes it read-only.
    const std::pair<const char*, bool> kHabilita[] = {
        {"edBancoFornecedor", c.banco && !(b.codigo == 33 && favorecidoProprio)},
        {"psqBanco", c.banco && !favorecidoProprio},
        {"edAgencia", c.agencia},
        {"edDigitoAgencia", c.agencia},
        {"edConta", c.conta},
        {"edDigitoConta", c.conta}};
    for (const auto& [nome, sim] : kHabilita)
        if (QWidget* w = a.aba->findChild<QWidget*>(QString::fromLatin1(nome) + sufixo))
            w->setEnabled(sim);
    if (b.codigo == 409) {
        if (QWidget* gps = a.aba->findChild<QWidget*>(QStringLiteral("psqCodPagGPSUnb")))
            gps->setVisible(codigo == QLatin1String("07"));
        // An option is enabled when its list contains the row's code. An empty code is looked up
        // as "-", so the list can say what is open before an item is chosen.
        for (const modalidade::OpcaoPorCodigo& o : modalidade::OpcoesUnibanco())
            if (auto* r = a.aba->findChild<ui::DBRadioGroup*>(QString::fromLatin1(o.grupo)))
                if (QAbstractButton* botao = r->button(r->values().indexOf(QString::fromLatin1(o.valor))))
                    botao->setEnabled(
                        QString::fromLatin1(o.codigos).split(u' ').contains(codigo.isEmpty() ? QStringLiteral("-") : codigo));
    }
    if (b.codigo == 422) {
        // Safra: the cheque goes without a clearing house.
        const bool credito = QStringList{"CC", "DOC", "TED", "CHQ"}.contains(codigo);
        if (QWidget* camara = a.aba->findChild<QWidget*>(QStringLiteral("pnlSafraCamaraCompensacao")))
            camara->setVisible(codigo != QLatin1String("CHQ"));
        // The first sub-tab serves both cheque and transfers, so the caption has to be set back
        // when the code changes from CHQ to another.
        if (credito)
            a.subAbas->setTabText(0, codigo == QLatin1String("CHQ") ? QStringLiteral("Cheque Administrativo")
                                                                   : QStringLiteral("DOC / TED / Crédito em Conta"));
        if (QStringList{"CAB", "COB"}.contains(codigo))
            a.subAbas->setTabText(1, QStringLiteral("Liquidação de cobrança"));
    }
    if (b.codigo == 33 && modalidade::ItemDe(b, codigo)) {
        // Santander: the sub-tab shows the chosen item.
        const int atual = a.subAbas->currentIndex();
        // The combo may have no selection although the row has a code; the description stored in
        // the row is used then.
        const QString texto = a.combo->currentIndex() >= 0
                                  ? a.combo->currentText()
                                  : m_linha->fieldByName(QStringLiteral("DESCRICAO_MODALIDADE")).asString();
        // Sub-tabs 2 and 3 are the tax pages without bar code, so their caption gets that prefix
        // before the item's text.
        a.subAbas->setTabText(atual, atual == 2 || atual == 3 ? QStringLiteral("Tributos e Impostos SEM código de barras - ") + texto
                                                              : texto);
    }
    for (const modalidade::GrupoPorCodigo& gr : modalidade::GruposPorCodigo()) {
        if (gr.banco != b.codigo || (gr.leiaute >= 0 && gr.leiaute != leiaute))
            continue;
        auto* r = a.aba->findChild<ui::DBRadioGroup*>(QString::fromLatin1(gr.nome));
        if (!r)
            continue;
        for (int i = 0; i < int(gr.opcoes.size()); ++i) {
            // Takes what follows the second "=" of the option. For "01=DOC=03 07" that is "03 07",
            // and the option is open for those codes; an option without this part is not touched.
            const QString codigos = QString::fromUtf8(gr.opcoes[i]).section(u'=', 2);
            if (!codigos.isEmpty())
                r->button(i)->setEnabled(modalidade::OpcaoHabilitada(codigos, codigo));
        }
        // The code match is used the other way round here: a code found in desabilitaGrupo
        // disables the group, and one found in ocultaGrupo hides it.
        r->setEnabled(!modalidade::OpcaoHabilitada(QString::fromLatin1(gr.desabilitaGrupo), codigo));
        r->setVisible(!modalidade::OpcaoHabilitada(QString::fromLatin1(gr.ocultaGrupo), codigo));
    }
    for (int i = 0; i < a.subAbas->count(); ++i) {
        // The key for a PIX transfer, the QR code for a QR payment; Bradesco pays it as a credit in account.
        const QString nome = a.subAbas->widget(i)->objectName();
        // Only the two PIX codes change these fields. With another code the sub-tab's controls
        // keep their last state.
        if (!kAbasPix.contains(nome) || (codigo != QLatin1String("45") && codigo != QLatin1String("47")))
            continue;
        const bool chave = codigo == QLatin1String("45");
        // With 45 the key and its type can be edited and the QR code is read-only; with 47 it is
        // the reverse. Read-only still lets the user see and copy a stored value.
        for (const auto& [n, sim] : {std::pair{"rgTipoChave", chave}, {"edChavePix", chave}, {"edQrCode", !chave}})
            if (auto* c = dynamic_cast<ui::DBControl*>(a.subAbas->widget(i)->findChild<QWidget*>(QString::fromLatin1(n) + nome)))
                c->setReadOnly(!sim);
        if (b.codigo == 237 && DetailSave::editing(m_linha))
            m_linha->fieldByName(QStringLiteral("FINALIDADE_DOC")).setAsString(QStringLiteral("01"));
    }
    // Real's DPVAT is paid in one go: no parcel.
    if (b.codigo == 356)
        if (QWidget* parcela = a.aba->findChild<QWidget*>(QStringLiteral("pnlParcelaIpvaTabIpvaReal")))
            parcela->setVisible(codigo != QLatin1String("27"));
    if (b.codigo == 1 || b.codigo == 356) {
        if (QWidget* fgts = a.aba->findChild<QWidget*>(QStringLiteral("ckbFGTS") + sufixo))
            fgts->setVisible(codigo == QLatin1String("11"));
        if (codigo == QLatin1String("11")) {
            const bool fgts = m_linha->fieldByName(QStringLiteral("PAGAMENTO_FGTS")).asFloat() == 1;
            // The third sub-tab is shown next to the bar-code one. This has to come after
            // mostraSubAba, which leaves a single sub-tab visible and would hide it again.
            QWidget* tributo = a.subAbas->widget(2);
            a.subAbas->setTabVisible(2, fgts);
            // The tax code tables do not drive this case, so the panels are set here: the FGTS
            // panel alone, or none if the box is not ticked.
            for (const QString& chave : modalidade::ChavesPaineisTributo())
                if (QWidget* pn = tributo->findChild<QWidget*>(QStringLiteral("pnl") + chave + tributo->objectName()))
                    pn->setVisible(fgts && chave == QLatin1String("fgts"));
            // An ordinary bill gets service type 98. A FGTS payment keeps what it has, and a row
            // that is only viewed is not changed.
            if (!fgts && DetailSave::editing(m_linha))
                m_linha->fieldByName(QStringLiteral("FINALIDADE_DOC")).setAsString(QStringLiteral("98"));
        }
    }
    // Santander pays bills with a bar code as miscellaneous payments.
    if (b.codigo == 33 && codigo == QLatin1String("11") && DetailSave::editing(m_linha))
        m_linha->fieldByName(QStringLiteral("FINALIDADE_DOC")).setAsString(QStringLiteral("98"));
    if (b.codigo == 341)
        if (QWidget* pagador = findChild<QWidget*>(QStringLiteral("pnlPagadorItau")))
            pagador->setVisible(codigo == QLatin1String("30") || codigo == QLatin1String("31"));
}

// Santander's items other than the account credit pay the supplier's own bank: the stored
// row's, else the supplier's, else its entity's first active account's.
void TF_Titulo_Pagar_Detalhe_Modalidade::BancoFornecedorSantander()
{
    // Fills bank code and name together, so the name shown cannot belong to another bank.
    db::Query& q = *m_linha;
    if (!DetailSave::editing(&q))
        return;
    // Set by BancoPropostoFornecedor. Both the flag and the code are tested, since a bank of 0 is
    // no bank; in either case the row keeps what it has.
    bool achado = false;
    const double banco = BancoPropostoFornecedor(achado);
    if (!achado || banco == 0)
        return;
    q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).setAsFloat(banco);
    q.fieldByName(QStringLiteral("BANCO_CREDITO"))
        .setValue(BuscaValor(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), QString(),
                             banco));
}

// Most proposals depend on this: defaults go into a new row, while a stored row that is opened for
// editing keeps its values.
bool TF_Titulo_Pagar_Detalhe_Modalidade::inserindo() const
{
    return m_linha->state() == db::DatasetState::Insert;
}

// The layout matters for a bank with more than one tab: 237 has one for layout 0 and one for 1.
// The result is null when the row is not open or its bank is not in the table, and callers have to
// allow for both.
const modalidade::Banco* TF_Titulo_Pagar_Detalhe_Modalidade::bancoDaLinha() const
{
    if (!m_linha->active())
        return nullptr;
    return modalidade::BancoDe(int(m_linha->fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asFloat()),
                               leiaute_pagfor);
}

QWidget* TF_Titulo_Pagar_Detalhe_Modalidade::abaAtual() const
{
    const modalidade::Banco* b = bancoDaLinha();
    // A bank found in the table has its tab in the map, because the constructor builds one per
    // entry; that is why at() is used here without a test.
    return b ? m_abas.at(QString::fromLatin1(b->aba))->aba : nullptr;
}

// Null without a known bank, so a caller that wants to set the focus must test it first.
QWidget* TF_Titulo_Pagar_Detalhe_Modalidade::campoValor() const
{
    const modalidade::Banco* b = bancoDaLinha();
    return b ? m_abas.at(QString::fromLatin1(b->aba))->valor : nullptr;
}

QComboBox* TF_Titulo_Pagar_Detalhe_Modalidade::comboModalidade() const
{
    const modalidade::Banco* b = bancoDaLinha();
    return b ? m_abas.at(QString::fromLatin1(b->aba))->combo : nullptr;
}

namespace {

// "FIELD=VALUE;..." into the row.
void escreve(db::Query& q, const char* Atribuicoes)
{
    // Each part is cut at its first "=", so a value may itself contain one. An empty value clears
    // the field: "FINALIDADE_DOC=01;TIPO_CONTA=" stores 01 in the first and empties the second. A
    // part needs its "=", and the fields are written in the order given.
    for (const QString& par : QString::fromUtf8(Atribuicoes).split(u';', Qt::SkipEmptyParts)) {
        const int i = par.indexOf(u'=');
        db::Field& f = q.fieldByName(par.left(i));
        const QString v = par.mid(i + 1);
        if (v.isEmpty())
            f.clear();
        else
            f.setAsString(v);
    }
}

void limpa(db::Query& q, const char* Lista)
{
    // Short names for fields that are emptied together, so that a code never loses its number but
    // keeps the digit or the name that goes with it.
    static const std::pair<const char*, const char*> kGrupos[] = {
        {"conta", "CODIGO_AGENCIA_FORNECEDOR;DIGITO_AGENCIA_FORNECEDOR;CONTA_CORRENTE_FORNECEDOR;DIGITO_CONTA_FORNECEDOR"},
        {"contribuinte", "TIPO_CONTRIBUINTE;ID_CONTRIBUINTE"},
        {"banco", "CODIGO_BANCO_FORNECEDOR;BANCO_CREDITO"},
        {"pagamento", "CODIGO_PARAMETRO_PAG_INSS;ID_PARAMETRO_PAGAMENTO_INSS"},
        {"favorecido", "RAZAO_SOCIAL_FAVORECIDO;TIPO_PESSOA_FAVORECIDO"}};
    for (const QString& n : QString::fromUtf8(Lista).split(u';', Qt::SkipEmptyParts)) {
        // A name that is no group is taken as a field name. "conta;EXERCICIO" clears the four
        // account fields and then EXERCICIO.
        QString campos = n;
        for (const auto& [g, c] : kGrupos)
            if (n == QLatin1String(g))
                campos = QString::fromLatin1(c);
        for (const QString& c : campos.split(u';'))
            q.fieldByName(c).clear();
    }
}

} // namespace

// The order of the writes decides which value wins: the bank's clearing list, its defaults for a
// new row, the code, the item's defaults for a new row, what the item sets in any case, and last
// the item's own clearing list. A field named in two of them ends with the later one.
void TF_Titulo_Pagar_Detalhe_Modalidade::escolheItem(Aba& a, int Indice)
{
    db::Query& q = *m_linha;
    // Choosing an item is an edit, so a row that is only being viewed is opened for it first.
    if (q.state() == db::DatasetState::Browse)
        q.edit();
    const modalidade::Banco& b = *a.banco;
    // Banks driven by the database have no defaults in the tables. Their code comes from
    // codigosBanco at the combo's position, and what else must change is left to
    // AjustaTelaModalidade.
    if (b.itens.empty()) {
        if (Indice < 0 || Indice >= a.codigosBanco.size())
            return;
        q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).setAsString(a.codigosBanco.at(Indice));
        q.fieldByName(QStringLiteral("DESCRICAO_MODALIDADE")).setAsString(a.combo->itemText(Indice));
        AjustaTelaModalidade();
        return;
    }
    // Covers the -1 of an empty combo as well as a position past the list.
    if (Indice < 0 || Indice >= int(b.itens.size()))
        return;
    const modalidade::Item& i = b.itens.at(Indice);
    // The blank HSBC item writes nothing.
    if (!*i.codigo)
        return;
    // Done even when editing a stored row, because fields of the previous modality would otherwise
    // be kept under the new code.
    limpa(q, b.limpaPrimeiro);
    if (inserindo())
        escreve(q, b.primeiro);
    q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).setAsString(QString::fromLatin1(i.codigo));
    q.fieldByName(QStringLiteral("DESCRICAO_MODALIDADE")).setAsString(QString::fromUtf8(i.texto));
    // After the bank's own defaults, so an item can replace one of them.
    if (inserindo())
        escreve(q, i.naInsercao);
    escreve(q, i.sempre);
    limpa(q, i.limpa);
    const QString codigo = QString::fromLatin1(i.codigo);
    // A PIX transfer takes the supplier's registered key where the row has none.
    if (codigo == QLatin1String("45") && (b.codigo == 237 || b.codigo == 341)) {
        // The key is read from the supplier's register by the title's supplier code, as the row
        // itself does not hold that code.
        const QVariant fornecedor = m_lista->Q_TituloPagar->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value();
        for (const char* c : {"CHAVE_PIX", "TIPO_CHAVE"}) {
            db::Field& f = q.fieldByName(QString::fromLatin1(c));
            // Key and type are tested one by one; a value typed earlier stays even if the other
            // field is filled from the register.
            if (f.asString().isEmpty())
                f.setValue(BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QString::fromLatin1(c),
                                      QStringLiteral("CODIGO_FORNECEDOR"), QString(), fornecedor));
        }
    }
    if (b.codigo == 399) {
        // The HSBC items between accounts of the bank propose it; the one to other banks drops it.
        db::Field& banco = q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
        // Proposed only if no bank is stored yet, so a bank already in the row is kept.
        if (QStringList{"01", "02", "05", "07", "34", "30"}.contains(codigo) && banco.isNull())
            banco.setAsFloat(399);
        if (codigo == QLatin1String("31") && int(banco.asFloat()) == 399)
            banco.clear();
    }
    // Index 0 is the account credit, which is handled further down and needs bank 33 itself, so
    // the supplier's bank is not proposed for it.
    if (b.codigo == 33 && Indice != 0)
        BancoFornecedorSantander();
    // Only a DARF Normal keeps its tax payment code on the banks that list one.
    if ((b.codigo == 33 || b.codigo == 341 || (b.codigo == 237 && b.leiaute == 1)) && codigo != QLatin1String("16"))
        limpa(q, "pagamento");
    // A warning and nothing more: the item stays chosen and the row is not changed.
    if (b.codigo == 33 && !kObservacaoSantander.contains(codigo) &&
        !m_lista->Q_TituloPagar->fieldByName(QStringLiteral("OBSERVACAO_PAGFOR")).asString().isEmpty())
        ui::Dialogs::instance().warning(QStringLiteral("Atenção! O Título possui observação Pagamento Eletrônico e a "
                                                       "Modalidade selecionada não permite o envio.\r\nPor Favor verificar."));
    // Code 01 pays only within bank 33. After the message the row's bank is set to 33, whichever
    // bank or blank it held, so this has to come after the steps that may propose another one.
    if (b.codigo == 33 && QLatin1String(i.codigo) == QLatin1String("01") &&
        int(q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asFloat()) != 33) {
        ui::Dialogs::instance().information(
            QStringLiteral("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o "
                           "pagamento!!"),
            QStringLiteral(".:: Somente Transferência Bancária ::."));
        q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).setAsFloat(33);
    }
    // Last, because it reads the code and the fields written above to decide what to show and
    // propose.
    AjustaTelaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::mostraSubAba(Aba& a, int Indice)
{
    // A negative position means that the table names no sub-tab; the present one then stays on
    // show.
    if (Indice < 0)
        return;
    for (int i = 0; i < a.subAbas->count(); ++i)
        a.subAbas->setTabVisible(i, i == Indice);
    // Set after the visibility, since the page to be made current must be visible by then, and
    // hiding the old one can move the current page by itself.
    a.subAbas->setCurrentIndex(Indice);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreConsultasModalidade()
{
    const modalidade::Banco* b = bancoDaLinha();
    // Returns at once for a bank with a fixed list, whose combo was filled when the tab was built.
    if (!b || !b->itens.empty())
        return;
    Aba& a = *m_abas.at(QString::fromLatin1(b->aba));
    for (db::Query* q : {Q_ModalidadePagFor, Q_FinalidadeDocPagto, Q_CompTipoServicoPagto, Q_FinalidadeTedPagto}) {
        // Closed before the new bank is bound, because an open query would keep the rows of the
        // bank shown before.
        q->close();
        q->paramByName(QStringLiteral("codigo_banco")).setAsFloat(b->codigo);
        q->open();
    }
    // The lookup combos hold their entries from the last opening and must be told to read the new
    // ones.
    for (ui::DBLookupComboBox* c : a.aba->findChildren<ui::DBLookupComboBox*>())
        c->refreshList();
    enchePorBanco(a);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::enchePorBanco(Aba& a)
{
    // Clearing and refilling moves the combo's current index. The signals are held back so that no
    // listener takes this for a choice.
    const QSignalBlocker bloqueio(a.combo);
    a.combo->clear();
    a.codigosBanco.clear();
    for (Q_ModalidadePagFor->first(); !Q_ModalidadePagFor->eof(); Q_ModalidadePagFor->next()) {
        // Code and text are added in the same step, so position n of the list belongs to entry n
        // of the combo. escolheItem and AjustaTelaModalidade rely on that in both directions.
        a.codigosBanco << Q_ModalidadePagFor->fieldByName(QStringLiteral("modalidade_pagamento")).asString();
        a.combo->addItem(Q_ModalidadePagFor->fieldByName(QStringLiteral("descricao_modalidade")).asString());
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco()
{
    // Null for a bank without a tab. The comparison below then fails for each record and all the
    // bank tabs are hidden.
    const modalidade::Banco* atual = bancoDaLinha();
    for (auto& [nome, a] : m_abas)
        PageControl1->setTabVisible(PageControl1->indexOf(a->aba), atual == a->banco);
    if (atual)
        PageControl1->setCurrentWidget(m_abas.at(QString::fromLatin1(atual->aba))->aba);
    // Forgets the last modality, which LimpaCamposBancoBD receives as V_ModalidadePagamento, so
    // that the code of one bank is not compared with that of another.
    V_ModalidadePagamento.clear();
    // The lists come before the final adjustment, which looks up the row's code in codigosBanco
    // and would not find it in an empty list.
    if (atual && atual->itens.empty())
        AbreConsultasModalidade();
    // Called directly although a change of page triggers it too: the signal does not come when the
    // wanted page was current already.
    AjustaTelaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaModalidadeBB()
{
    // Its defaults come with the combo's choice; at show only the sub-tab follows the code.
}

// The values typed in the bar-code field grid into the row's fields that the grid names.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool Todos)
{
    db::Query& q = *m_linha;
    // Also called from the grid's scroll events, which can come while the row is only viewed or
    // the grid is empty or closed, so those cases end here.
    if (!DetailSave::editing(&q) || !Q_Grid->active() || Q_Grid->isEmpty())
        return;
    // The positions are looked up once and then used with valueAt, which reads a grid row without
    // moving the cursor. Moving it would call the scroll handlers and come back here.
    const int nome = Q_Grid->fieldByName(QStringLiteral("NOME_CAMPO")).index();
    const int valor = Q_Grid->fieldByName(QStringLiteral("VALOR_CAMPO")).index();
    const auto copia = [&](int linha) {
        const QString campo = Q_Grid->valueAt(linha, nome).toString();
        // A grid row without a field name has nowhere to go and is passed over.
        if (campo.isEmpty())
            return;
        // The blank that stands for an empty value goes back as no value.
        const QString v = Q_Grid->valueAt(linha, valor).toString();
        if (v.trimmed().isEmpty())
            q.fieldByName(campo).clear();
        else
            q.fieldByName(campo).setAsString(v);
    };
    if (!Todos) {
        // The record number starts at 1 and valueAt counts from 0, so record 3 is read as row 2.
        copia(Q_Grid->recNo() - 1);
        return;
    }
    for (int i = 0; i < Q_Grid->recordCount(); ++i)
        copia(i);
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::painelMostra(const QString& Nome) const
{
    QWidget* w = findChild<QWidget*>(Nome);
    if (!w)
        return false;
    // A QTabWidget keeps its pages inside an inner stack, so a page's grandparent is the tab
    // widget. This catches banks whose panel name is the bank's tab itself: for them the question
    // is whether that tab is visible.
    if (auto* t = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
        t == PageControl1)
        return PageControl1->isTabVisible(PageControl1->indexOf(w));
    // Asks for isHidden and not isVisible, because isVisible is false for every child until the
    // window is on screen, and this is also used while it is being prepared. The panel must lie on
    // the current bank's tab as well.
    return !w->isHidden() && abaAtual() && abaAtual()->isAncestorOf(w);
}

// Has two halves. The first arranges the screen and runs in any state of an open row; the second
// proposes and removes values and runs only while the row is edited. The second asks painelMostra,
// so it depends on the visibility set by the first. It can be called repeatedly: proposals mostly
// go into empty fields.
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaTelaModalidade()
{
    if (!m_linha->active())
        return;
    db::Query& q = *m_linha;
    const modalidade::Banco* b = bancoDaLinha();
    const auto txt = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asString(); };
    const auto poe = [&q](const char* c, const QVariant& v) { q.fieldByName(QString::fromLatin1(c)).setValue(v); };
    if (QWidget* obs = findChild<QWidget*>(QStringLiteral("pnlObservacao")))
        obs->setVisible(b && b->codigo == 33 && kObservacaoSantander.contains(txt("MODALIDADE_PAGAMENTO")));
    // Without a known bank there is no tab to arrange, and the steps below are left out one by
    // one.
    if (b) {
        Aba& a = *m_abas.at(QString::fromLatin1(b->aba));
        const QString codigo = txt("MODALIDADE_PAGAMENTO");
        // The combo is only brought in line with the row here; its signals are blocked so that
        // this is not taken for a new choice.
        const QSignalBlocker bloqueio(a.combo);
        if (b->itens.empty()) {
            // An unknown code gives -1, which leaves the combo without a selection.
            a.combo->setCurrentIndex(a.codigosBanco.indexOf(codigo));
            // For these banks the arrangement is worked out from the row: which sub-tab to show,
            // and whether the clearing house and the PIX fields are open.
            const modalidade::Arranjo arranjo = modalidade::MostraTabBancoBD(q, b->codigo);
            mostraSubAba(a, arranjo.subAba);
            if (b->codigo == 41) {
                if (QWidget* camara = findChild<QWidget*>(QStringLiteral("rgpBanrisulCamaraCompensacao")))
                    camara->setEnabled(arranjo.camaraHabilitada);
                for (const char* n : {"ckb_Banrisul_tipo_chave_pix", "edt_Banrisul_chave_pix", "rgBanrisulTipoConta"})
                    if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(n)))
                        w->setEnabled(arranjo.pix);
            }
            for (const char* n : {"rgSofisaCamaraCompensacao", "rgSicoobCamaraCompensacao"})
                if (QWidget* w = a.aba->findChild<QWidget*>(QString::fromLatin1(n)))
                    w->setEnabled(arranjo.camaraHabilitada);
            modalidade::LimpaCamposBancoBD(q, b->codigo, V_ModalidadePagamento,
                                           m_lista->Q_TituloPagar->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
        } else {
            // Items without a code are skipped, so a row with an empty code does not select the
            // blank entry. If a code is listed twice, the last position wins.
            int pos = -1;
            for (int i = 0; i < int(b->itens.size()); ++i)
                if (*b->itens[i].codigo && codigo == QLatin1String(b->itens[i].codigo))
                    pos = i;
            a.combo->setCurrentIndex(pos);
            // A code that is not in the list leaves the sub-tabs as they are.
            if (pos >= 0)
                mostraSubAba(a, b->itens[pos].subAba);
        }
    }
    // The three calls follow the choice of the sub-tab, because captions, payee panels and tax
    // panels depend on which one is current.
    if (b)
        regrasLeiauteAntigo(*m_abas.at(QString::fromLatin1(b->aba)));
    if (b)
        paineisFavorecido(*m_abas.at(QString::fromLatin1(b->aba)));
    if (b)
        camposPorCodigo(*m_abas.at(QString::fromLatin1(b->aba)));
    if (b && (b->codigo == 341 || (b->codigo == 237 && b->leiaute == 1))) {
        const QString codigo = txt("MODALIDADE_PAGAMENTO");
        if (auto* r = findChild<ui::DBRadioGroup*>(QStringLiteral("rgTipoServico") + QString::fromLatin1(b->aba))) {
            const auto& servicos = modalidade::TiposServico(b->codigo);
            // An option without a code list is left enabled. The list is split at blanks and
            // compared as whole codes, so "1" does not match inside "01".
            for (int i = 0; i < int(servicos.size()); ++i)
                if (servicos[i].codigos)
                    r->button(i)->setEnabled(QString::fromLatin1(servicos[i].codigos).split(u' ').contains(codigo));
        }
    }
    if (b && b->codigo == 745) {
        if (QWidget* filial = findChild<QWidget*>(QStringLiteral("pnlFilialCtb")))
            filial->setVisible(txt("MODALIDADE_PAGAMENTO") == QLatin1String("073"));
        FilialCitibank();
    }
    MostraCamposBoleto();
    // From here on fields are written, which a row in view mode does not allow.
    if (!DetailSave::editing(&q))
        return;
    const bool ins = inserindo();
    db::Query& t = *m_lista->Q_TituloPagar;
    const auto tit = [&t](const char* c) {
        // The title query need not have every column asked for; a missing one gives an empty value
        // instead of an error.
        const db::Field* f = t.findField(QString::fromLatin1(c));
        return f ? f->value() : QVariant();
    };
    const QString nomePainel = b ? QString::fromLatin1(b->painelNome) : QString();
    const QString docPainel = b ? QString::fromLatin1(b->painelDocumento) : QString();
    // T1 and T3: the supplier as payee on the tabs whose own payee panels name it; Itaú,
    // Banrisul, Safra and Sofisa take the payee elsewhere.
    const bool propoeFornecedor = b && !QList<int>{341, 41, 422, 637}.contains(b->codigo) && painelMostra(nomePainel);
    // Proposed in a new row only and never over a name that is already there. The panel must be on
    // show, otherwise the value would be sent without the user seeing it.
    if (ins && txt("RAZAO_SOCIAL_FAVORECIDO").isEmpty() && propoeFornecedor)
        poe("RAZAO_SOCIAL_FAVORECIDO", tit("RAZAO_SOCIAL_FORNECEDOR"));
    if (b && b->codigo == 341 && painelMostra(nomePainel)) {
        // T2 and T4: Itaú's drawer and payer.
        if (txt("RAZAO_SOCIAL_SACADOR").isEmpty())
            poe("RAZAO_SOCIAL_SACADOR", q.fieldByName(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).value());
        // The payer is the title's own company. It is read from the database only while the name
        // is empty, so repeated calls do not query again once it is filled.
        if (txt("RAZAO_SOCIAL_PAGADOR").isEmpty()) {
            db::Query e;
            e.setSql(QStringLiteral("SELECT /*PRG #6018 */ cgc, razao_social, tipo_pessoa FROM KORVA_FIS.empresa"
                                    " WHERE codigo_empresa = :codigo_empresa"));
            e.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(tit("CODIGO_EMPRESA_LOCAL").toDouble());
            e.open();
            // With no such company the payer fields stay empty and can be typed.
            if (!e.isEmpty()) {
                poe("RAZAO_SOCIAL_PAGADOR", e.fieldByName(QStringLiteral("razao_social")).value());
                poe("TIPO_PESSOA_PAGADOR", e.fieldByName(QStringLiteral("tipo_pessoa")).value());
                poe("CNPJ_CPF_PAGADOR", e.fieldByName(QStringLiteral("cgc")).value());
            }
        }
    }
    // Type and number go in as a pair, because the number is checked as CPF or CNPJ. Both the name
    // and the document panel have to be on show.
    if (ins && txt("CNPJ_CPF_FAVORECIDO").isEmpty() && propoeFornecedor && painelMostra(docPainel)) {
        poe("TIPO_PESSOA_FAVORECIDO", tit("TIPO_PESSOA_FORNECEDOR"));
        poe("CNPJ_CPF_FAVORECIDO", tit("CGC_FORNECEDOR"));
    }
    // The drawer's document is copied from the payee after the supplier's proposal. Once it is
    // filled, a later change of the payee no longer reaches it.
    if (b && b->codigo == 341 && painelMostra(nomePainel) && txt("CNPJ_CPF_SACADOR").isEmpty()) {
        poe("TIPO_PESSOA_SACADOR", q.fieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).value());
        poe("CNPJ_CPF_SACADOR", q.fieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).value());
    }
    // T5: a title with a payee of its own gives the row its payee.
    if (ins && tit("CODIGO_FAVORECIDO").toDouble() != 0) {
        // Written over whatever the supplier's proposal put in, which is why this block comes
        // after it. It covers name, document and the whole account, so no part of the supplier's
        // data is left mixed in.
        poe("TIPO_PESSOA_FAVORECIDO", tit("TIPO_PESSOA_FAVORECIDO_CCE"));
        poe("CNPJ_CPF_FAVORECIDO", tit("CGC_FAVORECIDO"));
        poe("CODIGO_BANCO_FORNECEDOR", tit("CODIGO_BANCO_FAVORECIDO_CCE"));
        poe("CODIGO_AGENCIA_FORNECEDOR", tit("AGENCIA_FAVORECIDO_CCE"));
        poe("CONTA_CORRENTE_FORNECEDOR", tit("CONTA_FAVORECIDO_CCE"));
        poe("DIGITO_AGENCIA_FORNECEDOR", tit("DIGITO_AGENCIA_CCE"));
        poe("DIGITO_CONTA_FORNECEDOR", tit("DIGITO_CONTA_FAVORECIDO_CCE"));
        poe("RAZAO_SOCIAL_FAVORECIDO", tit("RAZAO_FAVORECIDO"));
    }
    // T6 and T7: what the bank's panels do not show is not sent. A bank outside the table empties nothing.
    if (ins && b && !txt("RAZAO_SOCIAL_FAVORECIDO").isEmpty() && !painelMostra(nomePainel))
        q.fieldByName(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).clear();
    // The two removals come last, so they also drop what the title's own payee brought in. Type
    // and document leave together.
    if (ins && b && !txt("CNPJ_CPF_FAVORECIDO").isEmpty() && !painelMostra(docPainel)) {
        q.fieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).clear();
        q.fieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).clear();
    }
}

// Taxes and vehicle taxes have no payee on Banco do Brasil, Real and Santander, and no payee
// document on Bradesco CNAB 240 and Itaú; bills with bar code none on Banco do Brasil and Real.
void TF_Titulo_Pagar_Detalhe_Modalidade::paineisFavorecido(Aba& a)
{
    const modalidade::Banco& b = *a.banco;
    const QString codigo = m_linha->fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
    const modalidade::Item* item = modalidade::ItemDe(b, codigo);
    // No item means an unknown code or a bank driven by the database; -1 then counts as no tax.
    const int sub = item ? item->subAba : -1;
    const bool imposto = sub == 2 || sub == 3;
    // Both panels start as shown, so a bank that no branch names keeps them.
    bool nome = true, documento = true;
    if (b.codigo == 1 || b.codigo == 356 || b.codigo == 33) {
        nome = documento = !imposto;
        // Code 11 is the bill with bar code on banks 1 and 356: the name stays and the document
        // goes. Bank 33 keeps both for it.
        if (b.codigo != 33 && codigo == QLatin1String("11"))
            documento = false;
    } else if (b.codigo == 341 || (b.codigo == 237 && b.leiaute == 1)) {
        documento = !imposto;
    } else if (b.codigo == 41 || b.codigo == 637 || b.codigo == 756) {
        // Their tax sub-tab (the fourth) goes without a payee.
        nome = documento = !(a.subAbas->currentIndex() == 3 && a.subAbas->isTabVisible(3));
    }
    const QString aba = QString::fromLatin1(b.aba);
    // If the panel name is the tab's own name, hiding it would take the entire tab away, so that
    // case is left out.
    if (QString::fromLatin1(b.painelNome) != aba)
        if (QWidget* w = a.aba->findChild<QWidget*>(QString::fromLatin1(b.painelNome)))
            w->setVisible(nome);
    // A panel shared with the name was already set above. Setting it again from the document's
    // flag could undo that.
    if (QString::fromLatin1(b.painelDocumento) != aba && qstrcmp(b.painelDocumento, b.painelNome) != 0)
        if (QWidget* w = a.aba->findChild<QWidget*>(QString::fromLatin1(b.painelDocumento)))
            w->setVisible(documento);
}

// Banrisul's clearing house: PIX opens the key panel, and only for the PIX item.
void TF_Titulo_Pagar_Detalhe_Modalidade::rgpBanrisulCamaraCompensacaoClick()
{
    auto* camara = findChild<ui::DBRadioGroup*>(QStringLiteral("rgpBanrisulCamaraCompensacao"));
    // A disabled group means that the code fixes the clearing house, so a click event then has no
    // meaning.
    if (!camara || !camara->isEnabled())
        return;
    db::Query& q = *m_linha;
    // Index 2 is the third choice, PIX, in the order given in montaAba.
    const bool pix = camara->itemIndex() == 2;
    for (const char* n : {"ckb_Banrisul_tipo_chave_pix", "edt_Banrisul_chave_pix"})
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(n)))
            w->setEnabled(pix);
    const bool item45 = q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString() == QLatin1String("45");
    // Any code but 45 goes without a key, so what was typed is removed even when DOC or TED was
    // clicked.
    if (!item45 && DetailSave::editing(&q))
        for (const char* c : {"CHAVE_PIX", "TIPO_CHAVE"})
            q.fieldByName(QString::fromLatin1(c)).clear();
    if (pix && !item45) {
        ui::Dialogs::instance().information(
            QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""),
            QStringLiteral(".:: Opção Não Disponível ::."));
        // Ends the click after the message. The call in montaAba runs under ui::guard for this
        // reason.
        ui::Abort();
    }
}

// Lets the user pick from one of the fixed lists and stores the chosen column in Destino. Coluna
// counts from 1: with 1 the code comes back, with 3 the document type. Returns true only if a
// value was written.
bool TF_Titulo_Pagar_Detalhe_Modalidade::escolheDaListaFixa(QWidget* Campo, const QString& Sql, int Coluna,
                                                            const QString& Destino)
{
    ui::setActiveControl(this, Campo);
    // The search window is shared and kept after its first use, so query, column and search mode
    // are set anew on each call.
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    F_PesquisaGlobal->Query->close();
    F_PesquisaGlobal->Query->setSql(Sql);
    F_PesquisaGlobal->ResultField = Coluna;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    // Null means that nothing was chosen; the row is then not even put into edit.
    if (escolhido.isNull())
        return false;
    if (m_linha->state() == db::DatasetState::Browse)
        m_linha->edit();
    m_linha->fieldByName(Destino).setAsString(escolhido.toString());
    return true;
}

// The branch's name beside its code.
void TF_Titulo_Pagar_Detalhe_Modalidade::FilialCitibank()
{
    auto* nome = findChild<QLabel*>(QStringLiteral("lblFilialCtb"));
    if (!nome || !m_linha->active())
        return;
    const QString codigo = m_linha->fieldByName(QStringLiteral("CODIGO_FILIAL")).asString();
    // Emptied first, so an unknown or empty code does not keep the name of the branch shown
    // before.
    nome->clear();
    for (const auto& [c, f] : modalidade::FiliaisCitibank())
        if (codigo == QLatin1String(c))
            nome->setText(QString::fromUtf8(f));
}

// The first Bradesco tab and HSBC: the sub-tab's caption, the value and the payee account by code.
void TF_Titulo_Pagar_Detalhe_Modalidade::regrasLeiauteAntigo(Aba& a)
{
    const QString codigo = m_linha->fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
    const QString sufixo = QString::fromLatin1(a.banco->aba);
    // The account of a payee of the title's own stays as the title has it.
    const bool favorecidoProprio = m_lista->Q_TituloPagar->fieldByName(QStringLiteral("CODIGO_FAVORECIDO")).asFloat() > 0;
    // Switches an edit between writable and read-only together with its colour. With a payee of
    // the title's own, account fields are skipped and stay as FormShow locked them; the value is
    // still switched.
    const auto gravavel = [&](const QString& nome, bool sim, const QString& corLeitura) {
        if (nome != QLatin1String("edValor") && favorecidoProprio)
            return;
        if (auto* e = findChild<ui::DBEdit*>(nome + sufixo)) {
            e->setReadOnly(!sim);
            e->setStyleSheet(sim ? QString() : corLeitura);
        }
    };
    // An empty text leaves the caption unchanged.
    const auto titulo = [&](int i, const char* texto) {
        if (*texto)
            a.subAbas->setTabText(i, QString::fromUtf8(texto));
    };
    if (a.banco->codigo == 237 && a.banco->leiaute == 0) {
        // Code, sub-tab position and caption. Several codes share one sub-tab: with 07 the second
        // one reads "TED CIP", with 03 it is the DOC caption.
        static const char* const kTitulos[][3] = {{"01", "0", "Crédito em Conta Corrente"},
                                                  {"05", "0", "Crédito em Conta Corrente Real Time"},
                                                  {"03", "1", "DOC - Documento de Ordem de Crédito"},
                                                  {"07", "1", "TED CIP"},
                                                  {"08", "1", "TED STR"}};
        for (const auto& t : kTitulos)
            if (codigo == QLatin1String(t[0]))
                titulo(QString::fromLatin1(t[1]).toInt(), t[2]);
        // Only for codes of this tab's own list. Codes 02, 07 and 31 make the value read-only here
        // and others open it again.
        if (modalidade::ItemDe(*a.banco, codigo))
            gravavel(QStringLiteral("edValor"), !QStringList{"02", "07", "31"}.contains(codigo), kCinza);
    }
    if (a.banco->codigo == 399 && modalidade::ItemDe(*a.banco, codigo)) {
        // Code, agency open, account open, caption. For 05 the agency is locked and the account
        // can be typed; for 07 and 34 both are locked.
        static const char* const kHsbc[][4] = {{"01", "1", "1", "Crédito em Conta Corrente"},
                                               {"02", "1", "0", "Crédito Administrativo"},
                                               {"03", "1", "1", "DOC - Documento de Ordem de Crédito"},
                                               {"05", "0", "1", "Crédito em Conta Poupança"},
                                               {"07", "0", "0", "Emissão de Cheque Salário"},
                                               {"34", "0", "0", "Arrecadação de Tributos Federeais"}};
        const QString menu = QStringLiteral("background-color: palette(window);");
        for (const auto& h : kHsbc) {
            if (codigo != QLatin1String(h[0]))
                continue;
            titulo(0, h[3]);
            gravavel(QStringLiteral("edAgencia"), *h[1] == '1', menu);
            gravavel(QStringLiteral("edDigitoAgencia"), *h[1] == '1', menu);
            gravavel(QStringLiteral("edConta"), *h[2] == '1', menu);
            gravavel(QStringLiteral("edDigitoConta"), *h[2] == '1', menu);
        }
        // The INSS code is part of the tax collection item alone, so its panel is shown for 34 and
        // hidden for other listed codes.
        if (QWidget* inss = findChild<QWidget*>(QStringLiteral("pnlInssHSBC")))
            inss->setVisible(codigo == QLatin1String("34"));
    }
    // Called after the captions and locks above, so the bank's own arrangement has the last word
    // on the sub-tabs.
    if (a.banco->codigo == 237 && a.banco->leiaute == 0)
        modalidade::ArrumaBradesco(a.subAbas, *m_linha);
    if (a.banco->codigo == 399)
        modalidade::ArrumaHsbc(a.subAbas, *m_linha);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConectaLeitor()
{
    // The window can be shown more than once. The port is closed first so that it is opened with
    // the settings valid now.
    if (ComPortLeitor->aberta())
        ComPortLeitor->fecha();
    try {
        ParametroLeitor l;
        // A station without reader settings is normal and ends quietly, without a message.
        if (!LeParametroLeitor(EmpresaAtual().toDouble(), NomeEstacao().toUpper(), l))
            return;
        // The design settings stand where the row names none of the known values.
        ConfiguracaoSerial c;
        c.velocidade = 9600;
        c.dados = QSerialPort::Data8;
        // The stored parameters are laid over these defaults, so a setting that the row does not
        // name keeps 9600 baud or 8 data bits.
        ComPortLeitor->configuracao = AplicaParametroLeitor(c, l);
        // No start mark, and CR LF as the end mark: what the reader sends up to the line end is
        // handed on as one packet.
        ComPortLeitor->setMarcas(QByteArray(), QByteArrayLiteral("\r\n"));
        // The handler must be set up completely before this, as data may arrive as soon as the
        // port is open.
        ComPortLeitor->abre();
    } catch (const std::exception&) {
        ui::Dialogs::instance().error(
            QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro "
                           "de parâmetros ou no botão \"Leitor\" desta Tela!"));
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow(QObject* Sender)
{
    // The base class works on these two, so they are set before its FormShow is called.
    MainTable = m_linha;
    FirstTabField = DBEdit2;
    db::Query& q = *m_linha;
    B_Novo->setEnabled(m_lista->utiliza_devolucao == 0);
    // A stored row brings its layout with it. For a new row leiaute_pagfor stays as it was, and
    // MostraTabBanco needs the right one to pick the tab.
    if (q.state() == db::DatasetState::Edit)
        leiaute_pagfor = q.fieldByName(QStringLiteral("LEIAUTE_PAGFOR")).asString();
    if (QWidget* pagador = findChild<QWidget*>(QStringLiteral("pnlPagadorItau")))
        pagador->hide();
    MostraTabBanco();
    TF_DetailGrid2::FormShow(Sender);
    // Drops bar-code fields left from an earlier show; SetaValorCampoBoleto does nothing while the
    // grid is closed.
    Q_Grid->close();
    // The credit page's bank name follows its code from the start (the PIX modalities clear both below).
    if (const QString m = q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
        m != QLatin1String("45") && m != QLatin1String("47"))
        NomeBancoCredito();
    // Every show starts with empty bar codes read as codes.
    for (const modalidade::PaginaBoleto& p : modalidade::PaginasBoleto()) {
        // The bar-code edits are not bound to the row, so they would keep the text of the last row
        // if not cleared here.
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(p.codBarras)))
            e->clear();
        if (auto* g = findChild<ui::RadioGroup*>(QString::fromLatin1(p.grupo)))
            g->setItemIndex(0);
        if (auto* l = findChild<QLabel*>(QString::fromLatin1(p.legenda)))
            l->setText(QStringLiteral("Código de Barra"));
        // These labels hold names looked up for the previous row and are emptied with it.
        for (const char* n : {p.lblBanco, p.lblTipo})
            if (auto* l = findChild<QLabel*>(QString::fromLatin1(n)))
                l->clear();
    }
    for (const modalidade::PaginaConta& p : modalidade::PaginasConta())
        if (auto* g = findChild<ui::RadioGroup*>(QString::fromLatin1(p.grupo)))
            g->setItemIndex(0);
    SetaLayoutContaTributo(QStringLiteral("B"));
    SetaModalidadeBB();
    // Run again after the reset, because the resets above touch layout groups and captions that
    // depend on the row.
    AjustaTelaModalidade();
    db::Query& t = *m_lista->Q_TituloPagar;
    const QString modalidade = q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
    if (inserindo()) {
        // The supplier's account where the row has none.
        static const char* const kConta[][2] = {{"CODIGO_BANCO_FORNECEDOR", "codigo_banco"},
                                                {"CONTA_CORRENTE_FORNECEDOR", "conta_corrente"},
                                                {"DIGITO_CONTA_FORNECEDOR", "digito_conta_corrente"},
                                                {"CODIGO_AGENCIA_FORNECEDOR", "codigo_agencia"},
                                                {"DIGITO_AGENCIA_FORNECEDOR", "digito_agencia"}};
        for (const auto& [campo, coluna] : kConta) {
            db::Field& f = q.fieldByName(QString::fromLatin1(campo));
            if (!f.asString().isEmpty())
                continue;
            // One lookup per field: if it fails, that field stays empty and the next one is still
            // tried, and the window opens in any case.
            try {
                const QVariant v = BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QString::fromLatin1(coluna),
                                              QStringLiteral("CODIGO_FORNECEDOR"), QString(),
                                              t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat());
                if (!v.isNull() && !v.toString().isEmpty())
                    f.setValue(v);
            } catch (const std::exception&) {
            }
        }
    }
    // PIX by key drops the account in a new row and in a stored one; PIX by QR code does so only
    // when a stored row is edited. It follows the account proposal above, which would otherwise
    // fill the fields again.
    if (modalidade == QLatin1String("45") || (modalidade == QLatin1String("47") && q.state() == db::DatasetState::Edit)) {
        for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                              "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
            q.fieldByName(QString::fromLatin1(c)).clear();
        // The key and the QR code exclude each other: 45 empties the QR code, 47 the key and its
        // type.
        if (modalidade == QLatin1String("45"))
            q.fieldByName(QStringLiteral("PIX_QRCODE")).clear();
        else
            for (const char* c : {"TIPO_CHAVE", "CHAVE_PIX"})
                q.fieldByName(QString::fromLatin1(c)).clear();
    }
    const bool favorecidoProprio = t.fieldByName(QStringLiteral("CODIGO_FAVORECIDO")).asFloat() > 0;
    // Updating the supplier from this screen makes no sense when the account belongs to another
    // payee.
    B_AtualizaCadForn->setEnabled(!favorecidoProprio);
    ConectaLeitor();
    // With the entry note closed the row can only be looked at. This comes after
    // AjustaTelaModalidade, which would enable controls again.
    if (v_nota_entrada_fechado) {
        HabilitaControles(PageControl1, false);
        for (QWidget* w : {static_cast<QWidget*>(DBEdit2), static_cast<QWidget*>(SpeedButton6),
                           static_cast<QWidget*>(SpeedButton7), static_cast<QWidget*>(B_Novo), static_cast<QWidget*>(B_Grava),
                           static_cast<QWidget*>(B_AtualizaCadForn), static_cast<QWidget*>(B_Leitor)})
            w->setEnabled(false);
    }
    // The payee of the title is the only one: its fields are read-only.
    static const QStringList kFavorecido = {"CODIGO_BANCO_FORNECEDOR",   "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                            "DIGITO_CONTA_FORNECEDOR",   "RAZAO_SOCIAL_FAVORECIDO",   "CONTA_CORRENTE_FORNECEDOR",
                                            "CNPJ_CPF_FAVORECIDO"};
    for (ui::DBEdit* e : findChildren<ui::DBEdit*>()) {
        // The field is recognised by what it is bound to, not by its name, so the rule reaches the
        // edits of all the bank tabs at once.
        if (favorecidoProprio && kFavorecido.contains(e->dataField()))
            e->setReadOnly(true);
        // Colours every edit that is read-only at this point, whichever step made it so, which is
        // why it stands at the end of the show.
        if (e->readOnly())
            e->setStyleSheet(kCinza);
    }
    for (ui::DBRadioGroup* r : findChildren<ui::DBRadioGroup*>())
        if (favorecidoProprio && r->dataField() == QLatin1String("TIPO_PESSOA_FAVORECIDO"))
            r->setReadOnly(true);
    // The search buttons would write the bank in spite of the read-only edit, so they are disabled
    // along with it.
    for (ui::SpeedButton* s : findChildren<ui::SpeedButton*>())
        if (favorecidoProprio && s->objectName().startsWith(QLatin1String("psqBanco")))
            s->setEnabled(false);
    // Remembers the supplier bank the screen starts with, after the proposals and the PIX clearing
    // have settled it.
    NovoCodBanco = q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asFloat();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick(QObject* Sender)
{
    // In the return mode the row is posted and applied right here and the window closes; the base
    // class's save, with what it adds, is not used.
    if (m_lista->utiliza_devolucao == 1) {
        db::Query& q = *m_linha;
        try {
            // Post closes the edit, applyUpdates sends the cached change and commitUpdates clears
            // the cache. The last must wait for the second, or a failed change would be forgotten.
            q.post();
            q.applyUpdates();
            q.commitUpdates();
        } catch (...) {
            // If post went through and the database then refused, the row is back in view mode. It
            // is put into edit again so that the user can correct it, and the error goes on to the
            // caller, so the window stays open.
            if (q.state() == db::DatasetState::Browse)
                q.edit();
            throw;
        }
        close();
        return;
    }
    TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Grava()
{
    db::Query& q = *m_linha;
    // The extra checks concern bank 41 alone; other banks go straight to the base class.
    if (int(q.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asFloat()) == 41) {
        const QString modalidade = q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
        const QString tipo = q.fieldByName(QStringLiteral("TIPO_CHAVE")).asString();
        // Shows the message and aborts, so a refusal leaves Grava at once and nothing is saved.
        const auto recusa = [](const QString& t) {
            ui::Dialogs::instance().information(t, QStringLiteral(".:: Opção Não Disponível ::."));
            ui::Abort();
        };
        const QString pix = QStringLiteral("\"Transferências via PIX\"");
        // "009" is the value the clearing-house group stores for PIX. It is refused with a code
        // other than 45, also when the value did not come from a click in this session.
        if (q.fieldByName(QStringLiteral("CODIGO_COMPENSACAO")).asString() == QLatin1String("009") &&
            modalidade != QLatin1String("45"))
            recusa(QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = ") + pix);
        if (modalidade == QLatin1String("45") && tipo.isEmpty())
            recusa(QStringLiteral("Atenção: para Forma de Lançamento = ") + pix +
                   QStringLiteral(" é obrigatório o campo \"Tipo PIX\" prenchido! Por favor verifique"));
        // Type 05 pays to the bank details and needs no key. For the others a key of blanks counts
        // as empty.
        if (modalidade == QLatin1String("45") && tipo != QLatin1String("05") &&
            q.fieldByName(QStringLiteral("CHAVE_PIX")).asString().trimmed().isEmpty())
            recusa(QStringLiteral("Atenção: para Forma de Lançamento = ") + pix +
                   QStringLiteral(" é obrigatório o campo \"CHAVE PIX\" prenchido! Por favor verifique"));
    }
    // Reached only when no check has aborted, so the base class saves a row that passed the tests
    // above.
    TF_DetailGrid2::Grava();
}

} // namespace korva
