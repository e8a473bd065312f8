// One price release: its parties, table, condition and product looked up on
// leaving each field, the table price it departs from, and the fill the
// order header hands over.
#include "sales/pricing/U_LiberacaoPrecoDetalhe.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "framework/C_PesquisaGlobal5.h"
#include "sales/pricing/LiberacaoPreco.h"
#include "sales/pricing/U_LiberacaoPreco.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"
#include "core/Utf8.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace korva {

// Edits one price release directly in the list's MainTable, through the list's data source.
// Leaving a code field turns the typed code into the stored key and its description; the parties
// lead to a suggested table and condition, and product, date and quantity lead to the table price.
// When an order has left data in vLiberacaoTelaPedido, showing the screen writes each value and
// calls the same exit handlers in the same order a user would follow. A refused value ends in
// ui::Abort, which leaves the handler at once. The rules for storing the release are those of the
// list's before-post event.
TF_LiberacaoPrecoDetalhe* F_LiberacaoPrecoDetalhe = nullptr;

namespace {

// Background of a field open to typing, and below it that of a locked or display-only one.
const QColor kJanela(Qt::white);
const QColor kMenu(240, 240, 240);
// Search operators handed to the search dialog: the product search uses the first, the other
// searches the second.
constexpr int kIniciado = 1;
constexpr int kContendo = 3;

const char kCondicaoInvalida[] = "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !";

// Only the Base role, the background of an edit, is changed. The palette is copied, altered and
// set back because palette() gives read-only access.
void pinta(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

// The search dialog takes a whole text: only the record's stored numbers go
// into it; an empty value restricts to nothing.
// The record's keys a search is restricted by, bound as numbers; an empty
// one is NULL and restricts to no row.
db::Params valores(std::initializer_list<std::pair<const char*, const db::Field*>> campos)
{
    db::Params p;
    for (const auto& [nome, f] : campos) {
        db::Param& v = p.add(QLatin1String(nome));
        if (f->isNull() || f->asString().trimmed().isEmpty())
            v.clear();
        else
            v.setAsFloat(f->asFloat());
    }
    return p;
}

// Null and blank text both count as empty, but "0" does not; callers for which a zero code means
// none test it themselves.
bool vazio(const db::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }

} // namespace

// The list is both the Qt parent and the owner of the record, the company parameters and the
// permission query used here.
TF_LiberacaoPrecoDetalhe::TF_LiberacaoPrecoDetalhe(TF_LiberacaoPreco* lista)
    : TF_DetailGrid5(lista), m_lista(lista)
{
    // A widget with a parent would be embedded in it; this flag makes the screen a window of its
    // own.
    setWindowFlag(Qt::Window);
    setObjectName(QStringLiteral("F_LiberacaoPrecoDetalhe"));
    setWindowTitle(S("Detalhes da Liberação de Preço"));
    Q_Entidade.setParent(this);
    Q_Entidade.setObjectName(QStringLiteral("Q_Entidade"));
    Q_Entidade.setSql(QStringLiteral(
        "SELECT /*PRG#295*/ ID_ENTIDADE FROM KORVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = CAST(:CODIGO_ENTIDADE AS numeric)"));
    // One data source for all the bound controls, so they show and change the current record of
    // the list's MainTable. This screen keeps no copy of it.
    ui::DataSource* ds = &lista->DS_MainTable;

    // A display-only field is read-only, takes no focus so that Tab passes over it, and is painted
    // grey.
    const auto edita = [ds](QWidget* pai, const char* nome, const char* campo, int largura, bool leitura = false) {
        auto* e = new ui::DBEdit(pai);
        e->setObjectName(QLatin1String(nome));
        e->setDataSource(ds);
        e->setDataField(QString::fromUtf8(campo));
        e->setFixedWidth(largura);
        if (leitura) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
            pinta(e, kMenu);
        }
        return e;
    };
    // The box stores "1" or "0", which fits the numeric flag columns and the zeros a new release
    // starts with.
    const auto marca = [ds](QWidget* pai, const char* nome, const char* texto, const char* campo) {
        auto* c = new ui::DBCheckBox(QString::fromUtf8(texto), pai);
        c->setObjectName(QLatin1String(nome));
        c->setDataSource(ds);
        c->setDataField(QLatin1String(campo));
        c->setValueChecked(QStringLiteral("1"));
        c->setValueUnchecked(QStringLiteral("0"));
        return c;
    };
    const auto busca = [](QWidget* pai, const char* nome, const char* dica) {
        auto* b = new ui::SpeedButton(QStringLiteral("..."), pai);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(QString::fromUtf8(dica));
        return b;
    };

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* g1 = new QGridLayout(Panel1);
    // The search button and the description may be null, in which case their columns stay empty.
    const auto linha = [&](int r, const char* rotulo, ui::DBEdit* e, ui::SpeedButton* b, ui::DBEdit* t) {
        g1->addWidget(new QLabel(QString::fromUtf8(rotulo), Panel1), r, 0);
        g1->addWidget(e, r, 1);
        if (b)
            g1->addWidget(b, r, 2);
        if (t)
            g1->addWidget(t, r, 3);
    };
    // In each row the user types a code into the first field, while the second shows the
    // description that the exit handler fills.
    DBEdit3 = edita(Panel1, "DBEdit3", "CODIGO_ENTIDADE_REPRESENTANTE", 90);
    SpeedButton2 = busca(Panel1, "SpeedButton2", "Pesquisa Representantes");
    DBText3 = edita(Panel1, "DBText3", "Representante", 380, true);
    linha(0, "Representante", DBEdit3, SpeedButton2, DBText3);
    DBEdit1 = edita(Panel1, "DBEdit1", "CODIGO_ENTIDADE_CLIENTE", 90);
    SpeedButton8 = busca(Panel1, "SpeedButton8", "Pesquisa Clientes");
    DBText1 = edita(Panel1, "DBText1", "Cliente", 380, true);
    linha(1, "Cliente", DBEdit1, SpeedButton8, DBText1);
    DBEdit5 = edita(Panel1, "DBEdit5", "Número Tabela", 90);
    SpeedButton3 = busca(Panel1, "SpeedButton3", "Pesquisa Tabela de Preços");
    DBText5 = edita(Panel1, "DBText5", "Tabela Preço", 380, true);
    linha(2, "Tabela de Preço", DBEdit5, SpeedButton3, DBText5);
    DBEdit6 = edita(Panel1, "DBEdit6", "CODIGO_CONDICAO_PAGAMENTO", 90);
    SpeedButton4 = busca(Panel1, "SpeedButton4", "Pesquisa Condições de Pagamento");
    DBText6 = edita(Panel1, "DBText6", "Condição Pagamento", 380, true);
    linha(3, "Condição", DBEdit6, SpeedButton4, DBText6);
    DBEdit2 = edita(Panel1, "DBEdit2", "CODIGO_PRODUTO", 90);
    SpeedButton1 = busca(Panel1, "SpeedButton1", "Pesquisa Produtos");
    DBText2 = edita(Panel1, "DBText2", "Produto", 380, true);
    linha(4, "Produto", DBEdit2, SpeedButton1, DBText2);
    AdrockDBDateTimeEdit1 = new ui::DBDateEdit(Panel1);
    AdrockDBDateTimeEdit1->setObjectName(QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->setDataSource(ds);
    AdrockDBDateTimeEdit1->setDataField(QStringLiteral("Data"));
    AdrockDBDateTimeEdit1->setFixedWidth(100);
    g1->addWidget(new QLabel(S("Data"), Panel1), 5, 0);
    g1->addWidget(AdrockDBDateTimeEdit1, 5, 1, 1, 2);
    ckhLiberarRede = marca(Panel1, "ckhLiberarRede", "Liberar Rede", "REDE");
    g1->addWidget(ckhLiberarRede, 5, 3);
    g1->setColumnStretch(4, 1);

    // Holds the expected quantity. It is a different panel from the list's Panel2, which this
    // screen uses as a flag.
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* g2 = new QGridLayout(Panel2);
    DBEdit9 = edita(Panel2, "DBEdit9", "PESO_MINIMO_LIBERACAO", 110);
    g2->addWidget(new QLabel(S("Quantidade Prevista"), Panel2), 0, 0);
    g2->addWidget(DBEdit9, 0, 1);
    g2->setColumnStretch(2, 1);

    Panel3 = new QFrame(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* g3 = new QGridLayout(Panel3);
    DBText4 = edita(Panel3, "DBText4", "Preço Anterior", 110, true);
    g3->addWidget(new QLabel(S("Preço Anterior"), Panel3), 0, 0);
    g3->addWidget(DBText4, 0, 1);
    Label6 = new QLabel(S("Preço Liberado"), Panel3);
    Label6->setObjectName(QStringLiteral("Label6"));
    DBEdit4 = edita(Panel3, "DBEdit4", "Preço Liberado", 110);
    g3->addWidget(Label6, 0, 2);
    g3->addWidget(DBEdit4, 0, 3);
    DBEdit7 = edita(Panel3, "DBEdit7", "COMISSAO", 110);
    AdrockDBCheckBox1 = marca(Panel3, "AdrockDBCheckBox1", "Altera Comissão", "ALTERA_COMISSAO");
    g3->addWidget(new QLabel(S("Comissão"), Panel3), 1, 0);
    g3->addWidget(DBEdit7, 1, 1);
    g3->addWidget(AdrockDBCheckBox1, 1, 2, 1, 2);
    DBText7 = edita(Panel3, "DBText7", "Usuário Liberação", 200, true);
    g3->addWidget(new QLabel(S("Usuário Liberação"), Panel3), 1, 4);
    g3->addWidget(DBText7, 1, 5);
    DBText8 = edita(Panel3, "DBText8", "PRECO_CUSTO_ANTERIOR", 110, true);
    DBEdit8 = edita(Panel3, "DBEdit8", "PRECO_CUSTO_LIBERADO", 110);
    cxDBCheckBox1 = marca(Panel3, "cxDBCheckBox1", "Altera Preço Custo", "ALTERA_PRECO_CUSTO");
    g3->addWidget(new QLabel(S("Preço Custo Anterior"), Panel3), 2, 0);
    g3->addWidget(DBText8, 2, 1);
    g3->addWidget(new QLabel(S("Preço Custo Liberado"), Panel3), 2, 2);
    g3->addWidget(DBEdit8, 2, 3);
    g3->addWidget(cxDBCheckBox1, 2, 4, 1, 2);
    DBChk_VendaLiberada = marca(Panel3, "DBChk_VendaLiberada", "Forçar Venda Liberada", "VENDA_LIBERADA");
    DBChk_VendaLiberada->setToolTip(
        S("A venda para o produto ficará liberada, independentemente de estar bloqueada na tabela de preços"));
    g3->addWidget(DBChk_VendaLiberada, 3, 0, 1, 3);
    g3->setColumnStretch(6, 1);

    mainLayout()->addWidget(Panel1);
    mainLayout()->addWidget(Panel2);
    mainLayout()->addWidget(Panel3);
    mainLayout()->addStretch(1);
    resize(760, 470);
    FirstTabField = DBEdit3;

    // The exit handlers carry the work of this screen. They are plain methods, so that the
    // searches and the order's fill can call them as if the user had left the field.
    DBEdit3->onExit = [this](QObject*) { DBEdit3Exit(); };
    DBEdit1->onExit = [this](QObject*) { DBEdit1Exit(); };
    DBEdit5->onExit = [this](QObject*) { DBEdit5Exit(); };
    DBEdit6->onExit = [this](QObject*) { DBEdit6Exit(); };
    DBEdit2->onExit = [this](QObject*) { DBEdit2Exit(); };
    AdrockDBDateTimeEdit1->onExit = [this](QObject*) { AdrockDBDateTimeEdit1Exit(); };
    DBEdit9->onExit = [this](QObject*) { DBEdit9Exit(); };
    DBEdit4->onExit = [this](QObject*) { DBEdit4Exit(); };
    ui::on(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(); });
    ui::on(SpeedButton2, &QAbstractButton::clicked, this, [this] { SpeedButton2Click(); });
    ui::on(SpeedButton3, &QAbstractButton::clicked, this, [this] { SpeedButton3Click(); });
    ui::on(SpeedButton4, &QAbstractButton::clicked, this, [this] { SpeedButton4Click(); });
    ui::on(SpeedButton8, &QAbstractButton::clicked, this, [this] { SpeedButton8Click(); });
    ui::on(AdrockDBCheckBox1, &QAbstractButton::clicked, this, [this] { AdrockDBCheckBox1Click(); });
    ui::on(cxDBCheckBox1, &QAbstractButton::clicked, this, [this] { cxDBCheckBox1Click(); });
    ui::ligaTeclaBusca(DBEdit1, SpeedButton8);
    ui::ligaTeclaBusca(DBEdit2, SpeedButton1);
    ui::ligaTeclaBusca(DBEdit3, SpeedButton2);
    ui::ligaTeclaBusca(DBEdit5, SpeedButton3);
    ui::ligaTeclaBusca(DBEdit6, SpeedButton4);
}

TF_LiberacaoPrecoDetalhe::~TF_LiberacaoPrecoDetalhe()
{
    // Another instance may have taken the global meanwhile, so it is cleared only when it points
    // here.
    if (F_LiberacaoPrecoDetalhe == this)
        F_LiberacaoPrecoDetalhe = nullptr;
}

db::Dataset& TF_LiberacaoPrecoDetalhe::registro() const { return m_lista->MainTable; }

// The name is read as UTF-8 because many columns are captions with accents, such as "Preço
// Liberado".
db::Field& TF_LiberacaoPrecoDetalhe::campo(const char* nome) const
{
    return registro().fieldByName(QString::fromUtf8(nome));
}

// True only while a stored release is being changed; a record merely browsed is neither this nor
// inserindo.
bool TF_LiberacaoPrecoDetalhe::editando() const { return registro().state() == db::DatasetState::Edit; }

bool TF_LiberacaoPrecoDetalhe::inserindo() const { return registro().state() == db::DatasetState::Insert; }

bool TF_LiberacaoPrecoDetalhe::descentralizada() const
{
    db::Query& p = m_lista->Q_Parametros;
    // Closed or empty parameters count as not decentralised, and tables are then looked up without
    // regard to the company.
    return p.active() && !p.isEmpty() && p.fieldByName(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")).asInteger() == 1;
}

// Does not return: callers go on after it as if the value were good. The focus goes back to the
// field so the user can correct it, except during the order's fill, when FormShow deals with the
// refusal. The edit may be null.
void TF_LiberacaoPrecoDetalhe::recusa(ui::DBEdit* e, const QString& texto, bool erro)
{
    if (erro)
        ui::Dialogs::instance().error(texto);
    else
        ui::Dialogs::instance().warning(texto);
    if (e && !m_carregando && e->isVisible() && e->isEnabled())
        ui::setActiveControl(this, e);
    ui::Abort();
}

// Keeps a value and its "alters" box in step: checked, the field opens and takes the focus;
// unchecked, it is locked and its value set to 0, so that no amount is stored behind an unchecked
// box.
void TF_LiberacaoPrecoDetalhe::ajustaEdicao(ui::DBCheckBox* marca, ui::DBEdit* e, const char* campoValor)
{
    const bool altera = marca->isChecked();
    e->setEnabled(altera);
    pinta(e, altera ? kJanela : kMenu);
    if (altera) {
        if (e->isVisible())
            ui::setActiveControl(this, e);
    } else if (editando() || inserindo()) {
        campo(campoValor).setAsFloat(0);
    }
}

void TF_LiberacaoPrecoDetalhe::FormShow(QObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    // The parties, table, condition, product and date of a stored release are not in the list's
    // UPDATE statement, so these fields are locked when altering; a change typed there would not
    // be saved.
    const bool altera = editando();
    // An order's fill left them disabled and grey.
    for (ui::DBLineEdit* e : std::initializer_list<ui::DBLineEdit*>{DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9,
                                                                    AdrockDBDateTimeEdit1}) {
        e->setReadOnly(altera);
        e->setEnabled(true);
        pinta(e, kJanela);
    }
    for (ui::SpeedButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton8})
        b->setEnabled(!altera);
    // From here on the two check boxes answer to clicks; until then their handlers return at once.
    Ativo = true;
    ajustaEdicao(AdrockDBCheckBox1, DBEdit7, "COMISSAO");
    ajustaEdicao(cxDBCheckBox1, DBEdit8, "PRECO_CUSTO_LIBERADO");
    // The flag comes from the record. In a new release it is not yet set, so the quantity starts
    // cleared until a table that varies by sold unit is entered.
    AjustaVariacaoUnidade(campo("VARIACAO_UNIDADE_VENDIDA").asFloat() == 1);
    if (!vLiberacaoTelaPedido.isEmpty()) {
        // A value the order hands over that an exit refuses: its message,
        // the new release given up and the screen closed, nothing written.
        m_carregando = true;
        // The guard turns an abort into false instead of letting it leave this method, so
        // m_carregando is reset on both outcomes.
        const bool carregou = ui::guard([this] { CarregaLiberacaoTelaPedido(); });
        m_carregando = false;
        if (!carregou) {
            registro().cancel();
            // The close is queued so that it runs from the event loop once this handler has ended,
            // and not in the middle of showing the screen.
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
            return;
        }
    }
    // A release made for an order line is only viewed from the list.
    const bool soVe = m_lista->isVisible() && !vazio(campo("SEQUENCIAL_ITEM_PEDIDO"));
    // Disabling a panel disables everything inside it; enabling it again leaves alone the fields
    // that were disabled one by one.
    for (QFrame* p : {Panel1, Panel2, Panel3})
        p->setEnabled(!soVe);
    // On a screen that is only viewed the field counts as disabled through its panel, so the focus
    // is not moved there.
    if (DBEdit3->isVisible() && DBEdit3->isEnabled() && !DBEdit3->effectiveReadOnly())
        ui::setActiveControl(this, DBEdit3);
}

void TF_LiberacaoPrecoDetalhe::FormClose(QObject* Sender, TCloseAction& Action)
{
    TF_DetailGrid5::FormClose(Sender, Action);
    // caNone means the close was refused: the screen stays in use and its state must not be
    // touched.
    if (Action == TCloseAction::caNone)
        return;
    Ativo = false;
    // The list's panel is this screen's flag while it shows; the list keeps
    // its sheet button.
    m_lista->Panel2->setVisible(true);
}

void TF_LiberacaoPrecoDetalhe::AdrockDBCheckBox1Click()
{
    // Ignores the box until FormShow has set the screen up and again after it has closed.
    if (Ativo)
        ajustaEdicao(AdrockDBCheckBox1, DBEdit7, "COMISSAO");
}

void TF_LiberacaoPrecoDetalhe::cxDBCheckBox1Click()
{
    if (Ativo)
        ajustaEdicao(cxDBCheckBox1, DBEdit8, "PRECO_CUSTO_LIBERADO");
}

// Common exit of the two parties. The typed code leads to the entity's ID, and the ID to the
// party's key in the table given; an entity without a row there is refused as not registered, so a
// customer's code is not accepted as a representative. zeroProcura decides whether code 0 is
// looked up or counts as none.
void TF_LiberacaoPrecoDetalhe::saiParte(ui::DBEdit* e, const char* campoEntidade, const char* tabela,
                                        const char* chave, const char* nome, const char* naoCadastrado,
                                        const char* inativo, bool zeroProcura)
{
    db::Field& codigo = campo(campoEntidade);
    const bool temCodigo = !vazio(codigo) && (zeroProcura || codigo.asFloat() != 0);
    // Without changes in the record the lookups are skipped, so just tabbing through the field
    // costs no query for the party.
    if (temCodigo && RegistroAlterado(&registro())) {
        Q_Entidade.close();
        Q_Entidade.paramByName(QStringLiteral("CODIGO_ENTIDADE")).setAsString(codigo.asString());
        Q_Entidade.open();
        const QVariant id = Q_Entidade.isEmpty() ? QVariant() : Q_Entidade.fieldByName(QStringLiteral("ID_ENTIDADE")).value();
        // An unknown code gives a null ID and goes straight to the refusal below.
        const QVariant parte = id.isNull() ? QVariant()
                                           : BuscaValor(QLatin1String(tabela), QLatin1String(chave),
                                                        QStringLiteral("ID_ENTIDADE"), {}, id);
        if (parte.isNull() || parte.toString().isEmpty())
            recusa(e, S(naoCadastrado));
        campo(chave).setValue(parte);
        campo(nome).setValue(BuscaValor(QStringLiteral("KORVA_VEN.V_ENTIDADE"), QStringLiteral("FANTASIA"),
                                        QStringLiteral("ID_ENTIDADE"), {}, id));
        // By now the key and name are already in the record. An inactive party that stays there is
        // refused again when the release is posted. Code 0 is not tested.
        if (codigo.asFloat() != 0 && EntidadeAtiva(id.toDouble()) == 0)
            recusa(e, S(inativo), true);
    }
    // Reached on each exit that was not refused, even when the code was not looked up.
    SugereTabelaCondicao();
}

void TF_LiberacaoPrecoDetalhe::DBEdit3Exit()
{
    // The closing false makes a representative code of 0 count as none.
    saiParte(DBEdit3, "CODIGO_ENTIDADE_REPRESENTANTE", "KORVA_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE",
             "Representante", "Representante não cadastrado!",
             "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", false);
}

void TF_LiberacaoPrecoDetalhe::DBEdit1Exit()
{
    // The closing true has customer code 0 looked up like any other code.
    saiParte(DBEdit1, "CODIGO_ENTIDADE_CLIENTE", "KORVA_FIN.CLIENTE", "CODIGO_CLIENTE", "Cliente",
             "Cliente não cadastrado!",
             "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", true);
}

// Needs both codes. The table comes first because the conditions offered depend on it.
void TF_LiberacaoPrecoDetalhe::SugereTabelaCondicao()
{
    if (vazio(campo("CODIGO_ENTIDADE_REPRESENTANTE")) || vazio(campo("CODIGO_ENTIDADE_CLIENTE")))
        return;
    SugereTabelaPreco();
    SugereCondicaoPagamento();
}

// The customer's own tables come first: the one marked as default, otherwise the lowest number.
// With tables 5 and 9 and 9 as default, 9 is taken; without a default, 5. Only if the record still
// has no table number is the representative's table tried, and then only if there is exactly one,
// since nothing would decide between two. Cancelled tables are left out.
void TF_LiberacaoPrecoDetalhe::SugereTabelaPreco()
{
    const bool porEmpresa = descentralizada();
    const QString empresa = porEmpresa ? QStringLiteral(" AND T.CODIGO_EMPRESA = :EMPRESA") : QString();
    // Key, number and description are set together so that they keep naming the same table.
    const auto toma = [this](db::Query& q) {
        campo("SEQUENCIAL_TABELA_PRECO").setValue(q.fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).value());
        campo("Número Tabela").setValue(q.fieldByName(QStringLiteral("NUMERO_TABELA")).value());
        campo("Tabela Preço").setValue(q.fieldByName(QStringLiteral("DESCRICAO")).value());
    };
    db::Query q;
    q.setSql(QStringLiteral("SELECT /*PRG#295*/ T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO "
                            "FROM KORVA_FIN.CLIENTE_TABELA_PRECO CT JOIN KORVA_VEN.TABELA_PRECO T "
                            "ON T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO "
                            "WHERE CT.CODIGO_CLIENTE = :CLIENTE AND NVL(T.CANCELADO, 0) <> 1")
             + empresa + QStringLiteral(" ORDER BY NVL(CT.PADRAO, 0) DESC, T.NUMERO_TABELA LIMIT 1"));
    q.paramByName(QStringLiteral("CLIENTE")).setValue(campo("CODIGO_CLIENTE").value());
    if (porEmpresa)
        q.paramByName(QStringLiteral("EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
    q.open();
    // The customer's table replaces whatever number the record had; without one, a number already
    // there stays.
    if (!q.isEmpty())
        toma(q);
    if (!vazio(campo("Número Tabela")) || vazio(campo("CODIGO_REPRESENTANTE")))
        return;
    db::Query r;
    r.setSql(QStringLiteral("SELECT /*PRG#295*/ T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO, "
                            "COUNT(*) OVER () QUANTIDADE FROM KORVA_VEN.TABELA_PRECO_REPRESENTANTE TR "
                            "JOIN KORVA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO "
                            "WHERE TR.CODIGO_REPRESENTANTE = :REPRESENTANTE AND NVL(T.CANCELADO, 0) <> 1")
             + empresa);
    r.paramByName(QStringLiteral("REPRESENTANTE")).setValue(campo("CODIGO_REPRESENTANTE").value());
    if (porEmpresa)
        r.paramByName(QStringLiteral("EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
    r.open();
    // With two or more tables the field is left for the user to fill.
    if (r.recordCount() == 1)
        toma(r);
}

// Takes the only valid condition or, among several, the one marked as main. With three valid ones
// and none marked, nothing is suggested and the record keeps what it had.
void TF_LiberacaoPrecoDetalhe::SugereCondicaoPagamento()
{
    db::Query q;
    q.setSql(SqlCondicoesValidas(QStringLiteral(":CLIENTE"), QStringLiteral(":TABELA"), false));
    q.paramByName(QStringLiteral("CLIENTE")).setValue(campo("CODIGO_CLIENTE").value());
    q.paramByName(QStringLiteral("TABELA")).setValue(campo("SEQUENCIAL_TABELA_PRECO").value());
    q.open();
    if (q.isEmpty())
        return;
    // A successful locate leaves the query on the main condition's row; with a single row the
    // query already stands on it and no locate is needed.
    if (q.recordCount() != 1 && !q.locate(QStringLiteral("PRINCIPAL"), 1))
        return;
    const QVariant codigo = q.fieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).value();
    campo("CODIGO_CONDICAO_PAGAMENTO").setValue(codigo);
    campo("Condição Pagamento").setValue(q.fieldByName(QStringLiteral("DESCRICAO")).value());
    // The query of valid conditions is read here by code, so the key that is stored is looked up
    // from that code.
    campo("SEQUENCIAL_CONDICAO_PAGAMENTO")
        .setValue(BuscaValor(QStringLiteral("KORVA_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                             QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), {}, codigo));
}

void TF_LiberacaoPrecoDetalhe::DBEdit5Exit()
{
    const QString texto = campo("Número Tabela").asString().trimmed();
    // Empty, zero or an unchanged record means there is nothing to look up.
    if (texto.isEmpty() || texto == QLatin1String("0") || !RegistroAlterado(&registro()))
        return;
    const bool porEmpresa = descentralizada();
    db::Query q;
    // When a number occurs more than once, the row with the lowest key is taken, so the answer
    // does not vary between calls. The number is bound as text and cast in the database.
    q.setSql(QStringLiteral("SELECT /*PRG#295*/ SEQUENCIAL_TABELA_PRECO, DESCRICAO, TIPO_PRECO, "
                            "NVL(VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA FROM KORVA_VEN.TABELA_PRECO "
                            "WHERE NUMERO_TABELA = CAST(:NUMERO AS numeric)")
             + (porEmpresa ? QStringLiteral(" AND CODIGO_EMPRESA = :EMPRESA") : QString())
             + QStringLiteral(" ORDER BY SEQUENCIAL_TABELA_PRECO LIMIT 1"));
    q.paramByName(QStringLiteral("NUMERO")).setAsString(texto);
    if (porEmpresa)
        q.paramByName(QStringLiteral("EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
    q.open();
    if (q.isEmpty())
        recusa(DBEdit5, S("Tabela de preço não cadastrada!"));
    campo("SEQUENCIAL_TABELA_PRECO").setValue(q.fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).value());
    campo("Tabela Preço").setValue(q.fieldByName(QStringLiteral("DESCRICAO")).value());
    // A table of type "UN" takes any condition, so the release carries none and the field is
    // locked.
    AtivaCondicao(q.fieldByName(QStringLiteral("TIPO_PRECO")).asString() != QLatin1String("UN"));
    AjustaVariacaoUnidade(q.fieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).asFloat() == 1);
}

// The read-only state set here is also read by CarregaLiberacaoTelaPedido, as the sign that the
// table takes no condition.
void TF_LiberacaoPrecoDetalhe::AtivaCondicao(bool Ativa)
{
    DBEdit6->setReadOnly(!Ativa);
    SpeedButton4->setEnabled(Ativa);
    pinta(DBEdit6, Ativa ? kJanela : kMenu);
    if (Ativa)
        return;
    // The clears below write to the record, so one that is only being browsed is first put into
    // edit.
    if (!editando() && !inserindo())
        registro().edit();
    // All three columns go together; a key left behind an empty field would still be part of the
    // release.
    for (const char* c : {"CODIGO_CONDICAO_PAGAMENTO", "Condição Pagamento", "SEQUENCIAL_CONDICAO_PAGAMENTO"})
        campo(c).clear();
}

void TF_LiberacaoPrecoDetalhe::AjustaVariacaoUnidade(bool Varia)
{
    // The list's panel serves as the flag that the price lookup reads to know whether the quantity
    // counts.
    m_lista->Panel2->setVisible(Varia);
    // A stored release keeps its quantity: the order header finds it by it.
    if (!Varia && inserindo())
        campo("PESO_MINIMO_LIBERACAO").clear();
    // The before-post event reads this column to pick the price by quantity and to demand one, so
    // it must follow the table just chosen.
    if (editando() || inserindo())
        campo("VARIACAO_UNIDADE_VENDIDA").setAsFloat(Varia ? 1 : 0);
}

void TF_LiberacaoPrecoDetalhe::DBEdit6Exit()
{
    db::Field& codigo = campo("CODIGO_CONDICAO_PAGAMENTO");
    // Blank text becomes a real null, and an emptied field is left without a check or a message.
    if (vazio(codigo)) {
        if (!codigo.isNull())
            codigo.clear();
        return;
    }
    // Code 0 or an unchanged record skips the lookup, but the check below still runs on the keys
    // the record holds, since the customer or table may have changed in the meantime.
    if (codigo.asString().trimmed() != QLatin1String("0") && RegistroAlterado(&registro())) {
        campo("SEQUENCIAL_CONDICAO_PAGAMENTO")
            .setValue(BuscaValor(QStringLiteral("KORVA_VEN.CONDICAO_PAGAMENTO"),
                                 QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                 QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), {}, codigo.value()));
        campo("Condição Pagamento")
            .setValue(BuscaValor(QStringLiteral("KORVA_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), {}, codigo.value()));
    }
    // An unknown code has left the key null, which is not valid either, so it gets this same
    // message.
    if (!CondicaoValida(campo("CODIGO_CLIENTE").value(), campo("SEQUENCIAL_TABELA_PRECO").value(),
                        campo("SEQUENCIAL_CONDICAO_PAGAMENTO").value())) {
        ui::Dialogs::instance().warning(S(kCondicaoInvalida));
        // The rejected condition is removed before the abort, so that it cannot stay in the
        // release.
        for (const char* c : {"SEQUENCIAL_CONDICAO_PAGAMENTO", "Condição Pagamento", "CODIGO_CONDICAO_PAGAMENTO"})
            campo(c).clear();
        ui::Abort();
    }
}

// The code is looked up on each exit, whether or not the record changed. It is passed as text, and
// the key found is what the description and the price are then read by.
void TF_LiberacaoPrecoDetalhe::DBEdit2Exit()
{
    db::Field& codigo = campo("CODIGO_PRODUTO");
    if (!vazio(codigo)) {
        const QVariant produto = BuscaValor(QStringLiteral("KORVA_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                                            QStringLiteral("CODIGO_PRODUTO"), {}, codigo.asString());
        if (produto.isNull())
            recusa(DBEdit2, S("Produto não cadastrado!"));
        campo("SEQUENCIAL_PRODUTO").setValue(produto);
        campo("Produto").setValue(BuscaValor(QStringLiteral("KORVA_VEN.PRODUTO"), QStringLiteral("DESCRICAO"),
                                             QStringLiteral("SEQUENCIAL_PRODUTO"), {}, produto));
    }
    // The table price depends on the product, so it is fetched again here, also when the code is
    // empty.
    AdrockDBDateTimeEdit1Exit();
}

// Fetches the table price for the exits of date, product and quantity. Only a new release takes
// it; a stored one keeps the price it was made from.
void TF_LiberacaoPrecoDetalhe::AdrockDBDateTimeEdit1Exit()
{
    if (!inserindo())
        return;
    // isHidden tells whether the panel was hidden on purpose. isVisible would also be false when
    // the list itself is not on screen, as when an order opens this one.
    const bool varia = !m_lista->Panel2->isHidden();
    const PrecoTabela p = ConsultaPrecoTabela(campo("SEQUENCIAL_TABELA_PRECO").asFloat(),
                                              campo("SEQUENCIAL_PRODUTO").asFloat(),
                                              campo("SEQUENCIAL_CONDICAO_PAGAMENTO").asFloat(),
                                              varia ? campo("PESO_MINIMO_LIBERACAO").asFloat() : 0);
    // Without a price on the table, the values already in the record stay.
    if (!p.achou)
        return;
    campo("Preço Anterior").setAsFloat(p.preco);
    campo("PRECO_CUSTO_ANTERIOR").setAsFloat(p.precoCusto);
    campo("VENDA_LIBERADA").setAsFloat(p.vendaLiberada);
}

// Another quantity may fall into another price range of the table.
void TF_LiberacaoPrecoDetalhe::DBEdit9Exit() { AdrockDBDateTimeEdit1Exit(); }

void TF_LiberacaoPrecoDetalhe::DBEdit4Exit()
{
    const double anterior = campo("Preço Anterior").asFloat();
    const double liberado = campo("Preço Liberado").asFloat();
    // A price equal to or above the table's needs no check: 20 to 18 is checked, 20 to 22 is not.
    // No fields are passed, because this is only a notice; the user and the mark are recorded when
    // the release is posted.
    if (anterior > liberado)
        VerificaFaixaLiberacao(anterior, liberado, ModoFaixa::Aviso, nullptr, nullptr,
                               &m_lista->Q_PermissaoUsuario);
}

// Shared by the search buttons. The value chosen is written as if typed, and then the exit handler
// of that field is called, because setting a field by code does not run it. resultado counts the
// columns of the select from 1.
void TF_LiberacaoPrecoDetalhe::pesquisa(ui::DBEdit* e, const QString& sql, int resultado, int coluna, int operador,
                                        const char* campoDestino, void (TF_LiberacaoPrecoDetalhe::*saida)(),
                                        const db::Params& valores)
{
    ui::setActiveControl(this, e);
    // The dialog is created at the first search and kept for the following ones.
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    const QVariant v = F_PesquisaGlobal5->Open(sql, resultado, coluna, operador, pgWordSearch, {}, valores);
    // A null answer means nothing was chosen, and the record stays untouched.
    if (v.isNull())
        return;
    campo(campoDestino).setValue(v);
    (this->*saida)();
}

void TF_LiberacaoPrecoDetalhe::SpeedButton2Click()
{
    pesquisa(DBEdit3,
             QStringLiteral("SELECT /*PRG#295*/ E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Nome Fantasia\" "
                            "FROM KORVA_VEN.V_ENTIDADE E JOIN KORVA_FIN.REPRESENTANTE R ON R.ID_ENTIDADE = E.ID_ENTIDADE"),
             1, 2, kContendo, "CODIGO_ENTIDADE_REPRESENTANTE", &TF_LiberacaoPrecoDetalhe::DBEdit3Exit);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton8Click()
{
    // Only customers linked to the chosen representative are offered; without a representative the
    // parameter is null and the list is empty.
    pesquisa(DBEdit1,
             QStringLiteral("SELECT /*PRG#295*/ DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", "
                            "E.NOME \"Razão Social\", E.CPF_CNPJ \"CNPJ\" FROM KORVA_VEN.V_ENTIDADE E "
                            "JOIN KORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE "
                            "JOIN KORVA_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE "
                            "WHERE CR.CODIGO_REPRESENTANTE = :REPRESENTANTE ORDER BY 2"),
             1, 2, kContendo, "CODIGO_ENTIDADE_CLIENTE", &TF_LiberacaoPrecoDetalhe::DBEdit1Exit,
             valores({{"REPRESENTANTE", &campo("CODIGO_REPRESENTANTE")}}));
}

void TF_LiberacaoPrecoDetalhe::SpeedButton3Click()
{
    QString sql = QStringLiteral("SELECT /*PRG#295*/ T.NUMERO_TABELA \"Número Tabela\", T.DESCRICAO \"Descrição\" "
                                 "FROM KORVA_VEN.TABELA_PRECO T JOIN KORVA_VEN.TABELA_PRECO_REPRESENTANTE TR "
                                 "ON TR.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO "
                                 "WHERE TR.CODIGO_REPRESENTANTE = :REPRESENTANTE AND NVL(T.CANCELADO, 0) <> 1");
    // The company here is the one chosen in the list's combo, and it restricts the search only
    // when tables are decentralised.
    db::Params p = valores({{"REPRESENTANTE", &campo("CODIGO_REPRESENTANTE")},
                            {"EMPRESA", &m_lista->Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA"))}});
    if (descentralizada())
        sql += QStringLiteral(" AND T.CODIGO_EMPRESA = :EMPRESA");
    pesquisa(DBEdit5, sql, 1, 1, kContendo, "Número Tabela", &TF_LiberacaoPrecoDetalhe::DBEdit5Exit, p);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton1Click()
{
    // Only products with a price item on the chosen table are offered. DISTINCT keeps a product
    // with several items from appearing more than once.
    pesquisa(DBEdit2,
             QStringLiteral("SELECT /*PRG#295*/ DISTINCT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\" "
                            "FROM KORVA_VEN.PRODUTO P JOIN KORVA_VEN.ITEM_PRECO I ON I.SEQUENCIAL_PRODUTO = "
                            "P.SEQUENCIAL_PRODUTO WHERE I.SEQUENCIAL_TABELA_PRECO = :TABELA"),
             1, 2, kIniciado, "CODIGO_PRODUTO", &TF_LiberacaoPrecoDetalhe::DBEdit2Exit,
             valores({{"TABELA", &campo("SEQUENCIAL_TABELA_PRECO")}}));
}

void TF_LiberacaoPrecoDetalhe::SpeedButton4Click()
{
    // In this select the description is the first column and the code the second, hence 2 as the
    // result column.
    pesquisa(DBEdit6,
             SqlCondicoesValidas(QStringLiteral(":CLIENTE"), QStringLiteral(":TABELA"), true), 2, 1, kContendo,
             "CODIGO_CONDICAO_PAGAMENTO", &TF_LiberacaoPrecoDetalhe::DBEdit6Exit,
             valores({{"CLIENTE", &campo("CODIGO_CLIENTE")}, {"TABELA", &campo("SEQUENCIAL_TABELA_PRECO")}}));
}

// Expects at least one entry, which FormShow has checked, and uses the first. For a stored release
// only the released price is taken over. For a new one each code is followed by its exit handler,
// whose results the next steps need; a refusal in any of them ends the whole fill.
void TF_LiberacaoPrecoDetalhe::CarregaLiberacaoTelaPedido()
{
    const TLiberacaoTelaPedido& r = vLiberacaoTelaPedido.at(0);
    if (editando()) {
        campo("Preço Liberado").setAsFloat(r.PRECO_LIBERADO);
    } else if (inserindo()) {
        // The company goes first because the search for a decentralised table filters by it.
        campo("CODIGO_EMPRESA").setAsFloat(r.CODIGO_EMPRESA);
        campo("CODIGO_ENTIDADE_REPRESENTANTE").setAsFloat(r.CODIGO_REPRESENTANTE);
        DBEdit3Exit();
        campo("CODIGO_ENTIDADE_CLIENTE").setAsFloat(r.CODIGO_CLIENTE);
        DBEdit1Exit();
        // The parties' exits may have suggested another table; the order's number replaces it
        // before the table is looked up.
        campo("Número Tabela").setAsFloat(r.NUMERO_TABELA);
        DBEdit5Exit();
        // The product code is looked up as text, so the number is converted first.
        campo("CODIGO_PRODUTO").setValue(db::floatToStr(r.CODIGO_PRODUTO));
        DBEdit2Exit();
        campo("Preço Anterior").setAsFloat(r.PRECO_ANTERIOR);
        campo("Preço Liberado").setAsFloat(r.PRECO_LIBERADO);
        campo("Data").setValue(QDateTime(r.DATA.date(), QTime(0, 0)));
        const std::pair<const char*, double> copia[] = {
            {"COMISSAO", r.COMISSAO},
            {"ALTERA_COMISSAO", r.ALTERA_COMISSAO},
            {"PRECO_CUSTO_ANTERIOR", r.PRECO_CUSTO_ANTERIOR},
            {"PRECO_CUSTO_LIBERADO", r.PRECO_CUSTO_LIBERADO},
            {"ALTERA_PRECO_CUSTO", r.ALTERA_PRECO_CUSTO},
            {"VENDA_LIBERADA", r.VENDA_LIBERADA},
            {"LIBERADO_PRECO_FORA_ALCADA", r.LIBERADO_PRECO_FORA_ALCADA},
            {"SEQUENCIAL_ITEM_PEDIDO", r.SEQUENCIAL_ITEM_PEDIDO},
        };
        for (const auto& [nome, valor] : copia)
            campo(nome).setAsFloat(valor);
        // The exit of the table number has made this field read-only if the table takes no
        // condition; the order's condition is then left out.
        if (!DBEdit6->readOnly()) {
            campo("SEQUENCIAL_CONDICAO_PAGAMENTO").setAsFloat(r.SEQUENCIAL_CONDICAO_PAGAMENTO);
            campo("CODIGO_CONDICAO_PAGAMENTO").setValue(r.CODIGO_CONDICAO_PAGAMENTO);
            DBEdit6Exit();
        }
        // With the condition in place the table price is read again, and where one is found it
        // replaces the earlier price copied from the order.
        AdrockDBDateTimeEdit1Exit();
        // The quantity must come after the table number, whose exit clears it when the table does
        // not vary by sold unit. The exit called next prices the release for this quantity.
        campo("PESO_MINIMO_LIBERACAO").setAsFloat(r.PESO_MINIMO_LIBERACAO);
        DBEdit9Exit();
        DBEdit4Exit();
        // The order asked for one release, so no further one can be started from here.
        B_Novo->setEnabled(false);
    }
    // What came from the order is locked against changes. FormShow opens these fields again the
    // next time the screen is shown.
    for (ui::DBEdit* e : {DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9}) {
        e->setEnabled(false);
        pinta(e, kMenu);
    }
    AdrockDBDateTimeEdit1->setEnabled(false);
    pinta(AdrockDBDateTimeEdit1, kMenu);
    for (ui::SpeedButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton8})
        b->setEnabled(false);
    // The released price and the forced-sale box stay open, as they are what the user decides
    // here.
    DBEdit4->setEnabled(true);
    Label6->setEnabled(true);
    DBChk_VendaLiberada->setEnabled(true);
}

} // namespace korva
