/*
 * Asks for the data of the payable and receivable titles of a freight bill and then generates the
 * documents of the selected bills. EtapaTitulo resets the list's title fields, works out from the
 * focused bill which conditions hold and opens the dialog only if one does. The dialog fills
 * itself from company parameters and the cargo nature, checks each code as its field is left and,
 * on OK, copies its values into the list's fields. GerarNotaFrete later reads those same fields
 * and flags, so EtapaTitulo has to succeed first. Each bill is generated in a transaction of its
 * own.
 */
#include "shipping/fretes/U_Fretes_CTRC_Titulo.h"

#include "core/EConvertError.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal.h"
#include "shipping/fretes/U_Fretes_CTRC.h"
#include "shipping/fretes/U_Fretes_CTRC_Sql.h"
#include "shipping/fretes/TelaFretes.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/Memo.h"
#include "ui/SpeedButton.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QScopeGuard>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

namespace korva {

using fretes_ctrc::consulta;
using fretes::sessao;

// A plain pointer that owns nothing. EtapaTitulo points it at its dialog and sets it back to null
// when the dialog goes.
TF_Fretes_CTRC_Titulo* F_Fretes_CTRC_Titulo = nullptr;

namespace {

// Background of a field the user may edit. Taken from the palette, it follows the theme in use.
const QString kBranco = QStringLiteral("background-color: palette(base);");
// Background of a field whose value comes from the cargo nature and is locked.
const QString kMenu = QStringLiteral("background-color: palette(button);");
// Begins with a line break because it is appended to another message and has to show on a line of
// its own.
const QString kNaoImpresso = QStringLiteral("\rO frete não será impresso.");

QString texto(const db::Result& r, int coluna)
{
    return r.rows() > 0 && !r.isNull(0, coluna) ? r.text(0, coluna) : QString();
}

// The company (or the company it is a branch of) that owns an account.
const char* const kContaDaEmpresa =
    "(CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F"
    " WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

} // namespace

// Builds both groups and connects the fields, but loads no data; that waits for FormShow, which
// needs the list's current bill.
TF_Fretes_CTRC_Titulo::TF_Fretes_CTRC_Titulo(TF_Fretes_CTRC* lista) : TFilter(lista), Lista(lista)
{
    setObjectName(QStringLiteral("F_Fretes_CTRC_Titulo"));
    setWindowTitle(QStringLiteral("Informações para o Título"));
    // Creates a code field with its search button and description label. The field is returned,
    // the other two are handed back through the reference parameters, and their object names
    // follow from the field's: Edit5 gets b_edit5 and L_Edit5.
    const auto edit = [](QWidget* pai, const char* nome, ui::SpeedButton*& botao, QLabel*& rotulo) {
        auto* e = new ui::Edit(pai);
        e->setObjectName(QString::fromLatin1(nome));
        e->setFixedWidth(90);
        botao = new ui::SpeedButton({}, pai);
        botao->setObjectName(QStringLiteral("b_") + QString::fromLatin1(nome).toLower());
        botao->setText(QStringLiteral("..."));
        botao->setFixedWidth(24);
        // A click on the button leaves the focus where it is; the search methods then move it to
        // the code field themselves.
        botao->setFocusPolicy(Qt::NoFocus);
        rotulo = new QLabel(pai);
        rotulo->setObjectName(QStringLiteral("L_") + QString::fromLatin1(nome));
        rotulo->setMinimumWidth(220);
        return e;
    };
    // Button and description are optional, so dates and memos can use the same row layout. A
    // description, when given, takes the width left over.
    const auto linha = [](QGridLayout* g, int r, QLabel* rotulo, QWidget* e, QWidget* b, QLabel* d) {
        rotulo->setBuddy(e);
        g->addWidget(rotulo, r, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(e);
        if (b)
            h->addWidget(b);
        if (d)
            h->addWidget(d, 1);
        g->addLayout(h, r, 1);
    };
    // Tight rows, so that both groups fit the window's 399 and one its 242.
    const auto grade = [](QGroupBox* grupo) {
        auto* g = new QGridLayout(grupo);
        g->setContentsMargins(6, 2, 6, 2);
        g->setVerticalSpacing(2);
        return g;
    };
    const auto data = [](QWidget* pai, const char* nome) {
        auto* d = new QDateTimeEdit(pai);
        d->setObjectName(QString::fromLatin1(nome));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(4, 2, 4, 2);
    Panel1 = new QGroupBox(QStringLiteral("Título a Pagar"), corpo);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* g1 = grade(Panel1);
    Edit5 = edit(Panel1, "Edit5", b_edit5, L_Edit5);
    Edit1 = edit(Panel1, "Edit1", b_edit1, L_Edit1);
    Memo1 = new ui::Memo(Panel1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setMaximumHeight(50);
    Vencimento_Pagar = data(Panel1, "Vencimento_Pagar");
    Label_VencimentoPagar = new QLabel(QStringLiteral("Vencimento"), Panel1);
    linha(g1, 0, new QLabel(QStringLiteral("Conta Contábil"), Panel1), Edit5, b_edit5, L_Edit5);
    linha(g1, 1, new QLabel(QStringLiteral("Objeto de Custo"), Panel1), Edit1, b_edit1, L_Edit1);
    linha(g1, 2, new QLabel(QStringLiteral("Observação"), Panel1), Memo1, nullptr, nullptr);
    linha(g1, 3, Label_VencimentoPagar, Vencimento_Pagar, nullptr, nullptr);
    v->addWidget(Panel1);
    Panel2 = new QGroupBox(QStringLiteral("Título a Receber"), corpo);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* g2 = grade(Panel2);
    Edit4 = edit(Panel2, "Edit4", b_edit4, L_Edit4);
    Edit2 = edit(Panel2, "Edit2", b_edit2, L_Edit2);
    Edit3 = edit(Panel2, "Edit3", b_edit3, L_Edit3);
    Vencimento_Receber = data(Panel2, "Vencimento_Receber");
    Memo2 = new ui::Memo(Panel2);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setMaximumHeight(50);
    Label_Empenho = new QLabel(QStringLiteral("Empenho"), Panel2);
    Label_Empenho->setObjectName(QStringLiteral("Label_Empenho"));
    linha(g2, 0, Label_Empenho, Edit4, b_edit4, L_Edit4);
    linha(g2, 1, new QLabel(QStringLiteral("Objeto de Custo"), Panel2), Edit2, b_edit2, L_Edit2);
    linha(g2, 2, new QLabel(QStringLiteral("Espécie Cobrança"), Panel2), Edit3, b_edit3, L_Edit3);
    linha(g2, 3, new QLabel(QStringLiteral("Vencimento"), Panel2), Vencimento_Receber, nullptr, nullptr);
    linha(g2, 4, new QLabel(QStringLiteral("Observação"), Panel2), Memo2, nullptr, nullptr);
    v->addWidget(Panel2);
    v->addStretch(1);
    mainLayout()->addWidget(corpo, 1);
    resize(560, 399);

    Edit1->onExit = [this](QObject* s) { Edit1Exit(s); };
    Edit2->onExit = [this](QObject* s) { Edit2Exit(s); };
    Edit3->onExit = [this](QObject* s) { Edit3Exit(s); };
    Edit4->onExit = [this](QObject* s) { Edit4Exit(s); };
    Edit5->onExit = [this](QObject* s) { Edit5Exit(s); };
    ui::on(Vencimento_Pagar, &QDateTimeEdit::editingFinished, this, [this] { Vencimento_PagarExit(Vencimento_Pagar); });
    ui::on(Vencimento_Receber, &QDateTimeEdit::editingFinished, this,
           [this] { Vencimento_ReceberExit(Vencimento_Receber); });
    // The button is captured by value because the loop variable is gone when the click comes. It
    // is passed on as the sender, by which the shared search tells the payable side from the
    // receivable one.
    for (ui::SpeedButton* b : {b_edit1, b_edit2})
        ui::on(b, &QAbstractButton::clicked, this, [this, b] { PesquisaObjetoCusto(b); });
    ui::on(b_edit3, &QAbstractButton::clicked, this, [this] { PesquisaEspecie(b_edit3); });
    for (ui::SpeedButton* b : {b_edit4, b_edit5})
        ui::on(b, &QAbstractButton::clicked, this, [this, b] { PesquisaConta(b); });
}

// Loads the data at the first show only. The flag is set before FormShow runs, so another show
// event, even one arriving while FormShow waits on a message box, does not fill the fields again
// over what the user typed.
void TF_Fretes_CTRC_Titulo::showEvent(QShowEvent* e)
{
    TFilter::showEvent(e);
    if (m_mostrado)
        return;
    m_mostrado = true;
    ui::guard([this] { FormShow(this); });
}

// Fills the form in layers: company parameters first, then the values of the cargo nature, which
// take precedence and lock their fields, then the descriptions, and last the choice of visible
// groups. A company without parameters still gets its due dates.
void TF_Fretes_CTRC_Titulo::FormShow(QObject*)
{
    db::Query& f = *Lista->Q_Fretes;
    const double empresa = Lista->Empresa();
    plano_contas_unificado = BuscaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    Label_Empenho->setText(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    const db::Result par = consulta(QStringLiteral("SELECT /*PRG# 5113*/ OBJETO_CUSTO_RECEBER_FRETE, ESPECIE_COBRANCA_FRETE,"
                                                   " EMPENHO_RECEBER_DE_FRETE, EMPENHO_RECEBER_FE_FRETE, EMPENHO_FRETE"
                                                   " FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
                                    {{"EMPRESA", empresa}});
    Vencimento_Pagar->setDateTime(Lista->vencimento_pagar);
    if (par.rows() > 0) {
        Edit2->setText(texto(par, 0));
        Edit3->setText(texto(par, 1));
        Vencimento_Receber->setDateTime(Lista->vencimento_receber);
        Edit5->setText(texto(par, 4));
        const db::Result ufs = consulta(QStringLiteral(R"sql(SELECT /*PRG# 5113*/ ER.CODIGO_REGIAO_UF
  FROM KORVA_PEC.FRETE_CTRC F
  JOIN KORVA_VEN.ENTIDADE R ON R.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE
  JOIN KORVA_VEN.ENTIDADE D ON D.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO
  JOIN KORVA_MAT.ESTADO ER ON ER.UF = R.UF
  JOIN KORVA_MAT.ESTADO ED ON ED.UF = D.UF
 WHERE F.ID_FRETE_CTRC = :ID)sql"),
                                        {{"ID", f.fieldByName(QStringLiteral("ID_FRETE_CTRC")).asFloat()}});
        // The receivable account depends on the sender's region: 'DE' takes
        // EMPENHO_RECEBER_DE_FRETE and any other value takes EMPENHO_RECEBER_FE_FRETE. When the
        // query finds no row the field is left as it was.
        if (ufs.rows() > 0)
            Edit4->setText(texto(ufs, 0) == QLatin1String("DE") ? texto(par, 2) : texto(par, 3));
    } else {
        Vencimento_Receber->setDateTime(Lista->vencimento_receber);
    }
    const db::Result nat = consulta(QStringLiteral("SELECT /*PRG# 5113*/ INCLUI_TITULO_PAGAR, CODIGO_EMPENHO_PAGAR,"
                                                   " CODIGO_EMPENHO_RECEBER, OBJETO_CUSTO_PAGAR, OBJETO_CUSTO_RECEBER"
                                                   " FROM KORVA_PEC.NATUREZA_CARGA WHERE ID_NATUREZA_CARGA = :ID"),
                                    {{"ID", f.fieldByName(QStringLiteral("ID_NATUREZA_CARGA")).asFloat()}});
    // A missing nature or a null becomes 0, which counts as no payable title both below and in
    // EtapaTitulo.
    inclui_titulo_pagar = texto(nat, 0).toDouble();
    natureza_empenho_pagar = texto(nat, 1);
    natureza_empenho_receber = texto(nat, 2);
    natureza_objeto_pagar = texto(nat, 3);
    natureza_objeto_receber = texto(nat, 4);
    // A code given by the nature replaces the company's default and locks field and button; an
    // empty one keeps the default and leaves the field open. With a default of 10 and a nature
    // code of 25, the field shows 25 and cannot be changed.
    const auto fixa = [](ui::Edit* e, ui::SpeedButton* b, const QString& valor) {
        const bool fixo = !valor.isEmpty();
        if (fixo)
            e->setText(valor);
        e->setEnabled(!fixo);
        e->setStyleSheet(fixo ? kMenu : kBranco);
        b->setEnabled(!fixo);
    };
    fixa(Edit5, b_edit5, natureza_empenho_pagar);
    fixa(Edit1, b_edit1, natureza_objeto_pagar);
    fixa(Edit4, b_edit4, natureza_empenho_receber);
    fixa(Edit2, b_edit2, natureza_objeto_receber);
    // Setting the text does not bring up the descriptions, so the exit handlers are called by
    // hand, once the final codes are in place. The accounts come last because, under the unified
    // chart, checking an account may fill, clear or lock the cost object beside it.
    Edit1Exit(Edit1);
    Edit2Exit(Edit2);
    Edit3Exit(Edit3);
    Edit4Exit(Edit4);
    Edit5Exit(Edit5);

    // The heights belong to the groups left visible. With titles configured it is 399 when the
    // payable group shows and 242 when it does not; a linked company without configured titles
    // loses the receivable group and gets 242. The third-party case is tested last and overrides
    // both, leaving only the receivable group.
    int altura = 399;
    if (Lista->titulos_configurados || Lista->coligada) {
        const bool pagar = inclui_titulo_pagar == 1;
        Panel1->setVisible(pagar);
        altura = pagar ? 399 : 242;
        if (Lista->titulos_configurados) {
            Panel2->setVisible(true);
            Vencimento_Pagar->setVisible(true);
            Label_VencimentoPagar->setVisible(true);
            Vencimento_Pagar->setDateTime(Lista->vencimento_pagar);
            Panel1->setTitle(QStringLiteral("Título a Pagar"));
        } else {
            Panel2->setVisible(false);
            Vencimento_Pagar->setVisible(false);
            Label_VencimentoPagar->setVisible(false);
            Panel1->setTitle(QStringLiteral("Nota de Entrada"));
            altura = 242;
        }
    }
    if (Lista->terceiros) {
        Panel1->setVisible(false);
        Panel2->setVisible(true);
        altura = 239;
    }
    // The groups hidden or shown first, so that the window may shrink to them.
    if (layout())
        layout()->activate();
    // The requested height is a wish, raised if the visible contents need more: 239 with a minimum
    // hint of 260 gives 260.
    resize(width(), qMax(altura, minimumSizeHint().height()));
}

// Shows the description of a cost object code, for either side. An empty field only clears the
// label. A text that is not a number, such as '12a', never reaches the database and is treated
// like an unknown code: field and label are both emptied, so a code that remains has been found.
void TF_Fretes_CTRC_Titulo::objetoCustoExit(ui::Edit* Edit, QLabel* Rotulo)
{
    const QString codigo = Edit->text().trimmed();
    if (codigo.isEmpty()) {
        Rotulo->clear();
        return;
    }
    bool ok = false;
    const double n = codigo.toDouble(&ok);
    const db::Result r = ok ? consulta(QStringLiteral("SELECT /*PRG# 5113*/ DESCRICAO FROM KORVA_GER.OBJETO_CUSTO"
                                                      " WHERE CODIGO_OBJETO_CUSTO = :C"),
                                       {{"C", n}})
                            : db::Result();
    if (ok && r.rows() > 0) {
        Rotulo->setText(r.text(0, 0));
    } else {
        Edit->clear();
        Rotulo->clear();
    }
}

void TF_Fretes_CTRC_Titulo::Edit1Exit(QObject*)
{
    objetoCustoExit(Edit1, L_Edit1);
}

void TF_Fretes_CTRC_Titulo::Edit2Exit(QObject*)
{
    objetoCustoExit(Edit2, L_Edit2);
}

// Applies the rules of objetoCustoExit to the collection kinds: empty is accepted, a code that is
// not numeric or not found is erased.
void TF_Fretes_CTRC_Titulo::Edit3Exit(QObject*)
{
    const QString codigo = Edit3->text().trimmed();
    if (codigo.isEmpty()) {
        L_Edit3->clear();
        return;
    }
    bool ok = false;
    const double n = codigo.toDouble(&ok);
    const db::Result r = ok ? consulta(QStringLiteral("SELECT /*PRG# 5113*/ DESCRICAO FROM KORVA_FIN.ESPECIE_COBRANCA"
                                                      " WHERE ID_ESPECIE_COBRANCA = :C"),
                                       {{"C", n}})
                            : db::Result();
    if (ok && r.rows() > 0) {
        L_Edit3->setText(r.text(0, 0));
    } else {
        Edit3->clear();
        L_Edit3->clear();
    }
}

// Checks an account in three steps: it must exist, or it is erased; under the unified chart the
// cost object of the same side is then adjusted to it; and it must be active and enabled for
// financial use. Failing the last step gives a warning and moves the focus back but keeps the code
// typed. The tipo 'P' stands for the payable side and 'R' for the receivable one.
void TF_Fretes_CTRC_Titulo::contaExit(ui::Edit* Edit, QLabel* Rotulo, const QString& tipo)
{
    const QString codigo = Edit->text().trimmed();
    if (codigo.isEmpty())
        return;
    bool ok = false;
    const double n = codigo.toDouble(&ok);
    const db::Result d = ok ? consulta(QStringLiteral("SELECT /*PRG# 5113*/ DESCRICAO FROM KORVA_GER.EMPENHO"
                                                      " WHERE CODIGO_EMPENHO = :C"),
                                       {{"C", n}})
                            : db::Result();
    if (!ok || d.rows() == 0) {
        Edit->clear();
        Rotulo->clear();
        return;
    }
    Rotulo->setText(d.text(0, 0));
    const bool unificado = plano_contas_unificado == 1;
    if (unificado)
        verifica_conta_contabil(tipo, codigo);
    // Under the unified chart the account must also belong to the company, or to the one it is a
    // branch of, and have no child accounts. An account that misses either condition returns no
    // row and gets the same warning as an inactive one.
    const db::Result a =
        unificado ? consulta(QStringLiteral("SELECT /*PRG# 5113*/ E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO FROM KORVA_GER.EMPENHO E"
                                            " JOIN KORVA_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO"
                                            " WHERE E.CODIGO_EMPENHO = :C AND ") +
                                 QString::fromLatin1(kContaDaEmpresa) +
                                 QStringLiteral(" AND KORVA_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0"),
                             {{"C", n}, {"EMPRESA", Lista->Empresa()}})
                  : consulta(QStringLiteral("SELECT /*PRG# 5113*/ ATIVO, TIPO_EMPENHO_FINANCEIRO FROM KORVA_GER.EMPENHO"
                                            " WHERE CODIGO_EMPENHO = :C"),
                             {{"C", n}});
    // A field locked by the nature is disabled and one in a hidden group is not visible; the focus
    // is not sent to either.
    const auto volta = [Edit] {
        if (Edit->isEnabled() && Edit->isVisible())
            Edit->setFocus();
    };
    // A null ATIVO reads as 0 and so counts as inactive, in line with the NVL(E.ATIVO, 0) of the
    // account search.
    if (a.rows() == 0 || texto(a, 0).toDouble() != 1) {
        ui::Dialogs::instance().warning(unificado ? QStringLiteral("Conta Contábil Desativada!!")
                                                  : QStringLiteral("Empenho Desativado!!"));
        volta();
        return;
    }
    if (texto(a, 1).toDouble() != 1) {
        ui::Dialogs::instance().warning(unificado ? QStringLiteral("Conta Contábil não ativada para Financeiro!!")
                                                  : QStringLiteral("Empenho não ativado para Financeiro!!"));
        volta();
    }
}

void TF_Fretes_CTRC_Titulo::Edit4Exit(QObject*)
{
    contaExit(Edit4, L_Edit4, QStringLiteral("R"));
}

void TF_Fretes_CTRC_Titulo::Edit5Exit(QObject*)
{
    contaExit(Edit5, L_Edit5, QStringLiteral("P"));
}

// Adapts the cost object of one side to the chosen account: filled and locked, open, or emptied
// and locked. The shared company condition refers to the chart table as CC and to a parameter
// EMPRESA, so a statement that includes it has to provide both.
void TF_Fretes_CTRC_Titulo::verifica_conta_contabil(const QString& tipo, const QString& codigo_empenho)
{
    const bool pagar = tipo == QLatin1String("P");
    // A cost object dictated by the cargo nature outranks the account, so its value and lock are
    // left alone.
    if (!(pagar ? natureza_objeto_pagar : natureza_objeto_receber).isEmpty())
        return;
    ui::Edit* e = pagar ? Edit1 : Edit2;
    ui::SpeedButton* b = pagar ? b_edit1 : b_edit2;
    QLabel* l = pagar ? L_Edit1 : L_Edit2;
    // The third column yields the linked cost object only when there is exactly one, and null
    // otherwise. The account code travels as text and is cast in the SQL, because consulta binds a
    // QString as a string.
    const db::Result r = consulta(QStringLiteral("SELECT /*PRG# 5113*/ CC.POSSUI_CENTRO_CUSTO,"
                                                 " (SELECT COUNT(*) FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO Y"
                                                 "   WHERE Y.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL),"
                                                 " (SELECT CASE WHEN COUNT(*) = 1 THEN MAX(Y.CODIGO_OBJETO_CUSTO) END"
                                                 "    FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO Y"
                                                 "   WHERE Y.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL),"
                                                 " CC.CODIGO_CONTA_CONTABIL"
                                                 " FROM KORVA_FIS.CONTA_CONTABIL CC"
                                                 " WHERE CC.CONTA = CAST(:C AS numeric) AND ") +
                                      QString::fromLatin1(kContaDaEmpresa),
                                  {{"C", codigo_empenho}, {"EMPRESA", Lista->Empresa()}});
    const double centro = texto(r, 0).toDouble();
    const double objetos = texto(r, 1).toDouble();
    // An account that uses cost centres and has one linked object leaves no choice, so the object
    // is filled in. With the flag at 1 and 0 or 3 links the user chooses. A flag of 0, a null or
    // an account not found all read as 0 and take the last branch, where no cost object applies.
    if (centro == 1 && objetos == 1) {
        e->setText(texto(r, 2));
        objetoCustoExit(e, l);
        b->setEnabled(false);
        e->setReadOnly(true);
    } else if (centro != 0) {
        b->setEnabled(true);
        e->setReadOnly(false);
    } else {
        e->clear();
        l->clear();
        b->setEnabled(false);
        e->setReadOnly(true);
    }
}

// A due date earlier than DataServidor brings a message and the focus returns to the field. The
// date typed is not changed.
void TF_Fretes_CTRC_Titulo::Vencimento_PagarExit(QObject*)
{
    if (DataServidor() > Vencimento_Pagar->dateTime()) {
        ui::Dialogs::instance().information(QStringLiteral("Data Inválida para o Vencimento"));
        Vencimento_Pagar->setFocus();
    }
}

void TF_Fretes_CTRC_Titulo::Vencimento_ReceberExit(QObject*)
{
    if (DataServidor() > Vencimento_Receber->dateTime()) {
        ui::Dialogs::instance().information(QStringLiteral("Data Inválida para o Vencimento"));
        Vencimento_Receber->setFocus();
    }
}

namespace {

// Created at first use and then kept in the global pointer, so the same search window, with
// whatever its last use left in it, serves each later search.
TF_PesquisaGlobal& pesquisaGlobal()
{
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    return *F_PesquisaGlobal;
}

// Runs a search and returns the value chosen, or a null variant, which callers take as no choice.
// Since the window is shared, query text, result column and search mode are set anew each time.
// Columns count from 1: the account search passes 2 to get the code that stands second in its
// select.
QVariant pesquisa(const QString& sql, int resultado, std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    TF_PesquisaGlobal& p = pesquisaGlobal();
    p.Query->close();
    p.Query->setSql(sql);
    for (const auto& [nome, valor] : valores)
        p.Query->paramByName(QString::fromLatin1(nome)).setValue(valor);
    p.ResultField = resultado;
    p.WordSearch = false;
    return p.Open();
}

} // namespace

// Offers the active cost objects, a null ATIVO counting as active. Under the unified chart, with
// an account filled in, an account that has more than one linked object narrows the list to those.
void TF_Fretes_CTRC_Titulo::PesquisaObjetoCusto(QObject* Sender)
{
    const bool pagar = Sender == b_edit1;
    ui::Edit* e = pagar ? Edit1 : Edit2;
    ui::Edit* conta = pagar ? Edit5 : Edit4;
    e->setFocus();
    QString sql = QStringLiteral("SELECT /*PRG# 5113*/ O.CODIGO_OBJETO_CUSTO \"Código\", O.DESCRICAO \"Descrição\""
                                 " FROM KORVA_GER.OBJETO_CUSTO O WHERE NVL(O.ATIVO, 1) = 1");
    QVariant escolhido;
    bool vinculados = false;
    if (plano_contas_unificado == 1 && !conta->text().trimmed().isEmpty()) {
        // Runs before the search so that the field already reflects the account, even if that
        // account was never left through its exit handler.
        verifica_conta_contabil(pagar ? QStringLiteral("P") : QStringLiteral("R"), conta->text().trimmed());
        const db::Result n = consulta(QStringLiteral("SELECT /*PRG# 5113*/ COUNT(*) FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO Y"
                                                     " JOIN KORVA_FIS.CONTA_CONTABIL CC"
                                                     "   ON CC.CODIGO_CONTA_CONTABIL = Y.CODIGO_CONTA_CONTABIL"
                                                     " WHERE CC.CONTA = CAST(:C AS numeric) AND ") +
                                          QString::fromLatin1(kContaDaEmpresa),
                                      {{"C", conta->text().trimmed()}, {"EMPRESA", Lista->Empresa()}});
        vinculados = texto(n, 0).toDouble() > 1;
    }
    if (vinculados) {
        sql += QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT Y.CODIGO_OBJETO_CUSTO"
                              " FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO Y JOIN KORVA_FIS.CONTA_CONTABIL CC"
                              " ON CC.CODIGO_CONTA_CONTABIL = Y.CODIGO_CONTA_CONTABIL WHERE CC.CONTA = CAST(:C AS numeric) AND ") +
               QString::fromLatin1(kContaDaEmpresa) + QStringLiteral(") ORDER BY 1");
        // The query text contains :C and :EMPRESA only on this path, which is why the other one
        // passes no values.
        escolhido = pesquisa(sql, 1, {{"C", conta->text().trimmed()}, {"EMPRESA", Lista->Empresa()}});
    } else {
        escolhido = pesquisa(sql + QStringLiteral(" ORDER BY 1"), 1, {});
    }
    // Nothing was picked, so the field keeps the text it has at this point.
    if (escolhido.isNull())
        return;
    e->setText(escolhido.toString());
    // Called by hand because setting the text does not trigger the exit handler, and the label
    // would still describe the previous code.
    objetoCustoExit(e, pagar ? L_Edit1 : L_Edit2);
}

// Lists the collection kinds without any condition, and passes the choice through Edit3Exit to
// bring up its description.
void TF_Fretes_CTRC_Titulo::PesquisaEspecie(QObject*)
{
    Edit3->setFocus();
    const QVariant escolhido = pesquisa(QStringLiteral("SELECT /*PRG# 5113*/ E.ID_ESPECIE_COBRANCA \"Código\","
                                                       " E.DESCRICAO \"Descrição\" FROM KORVA_FIN.ESPECIE_COBRANCA E ORDER BY 1"),
                                        1, {});
    if (escolhido.isNull())
        return;
    Edit3->setText(escolhido.toString());
    Edit3Exit(Edit3);
}

// Searches accounts under the conditions contaExit tests: active, enabled for financial use and,
// with the unified chart, owned by the company and without child accounts. The two sets of
// conditions should change together, or the search would offer codes that bring a warning once
// picked.
void TF_Fretes_CTRC_Titulo::PesquisaConta(QObject* Sender)
{
    const bool pagar = Sender == b_edit5;
    ui::Edit* e = pagar ? Edit5 : Edit4;
    e->setFocus();
    QString sql = QStringLiteral("SELECT /*PRG# 5113*/ E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\""
                                 " FROM KORVA_GER.EMPENHO E JOIN KORVA_GER.GRUPO_EMPENHO G"
                                 "   ON G.SEQUENCIAL_GRUPO_EMPENHO = E.SEQUENCIAL_GRUPO_EMPENHO"
                                 " WHERE NVL(E.ATIVO, 0) = 1 AND NVL(E.TIPO_EMPENHO_FINANCEIRO, 0) = 1"
                                 "   AND G.TIPO IN ('R', 'I')");
    QVariant escolhido;
    if (plano_contas_unificado == 1) {
        // The condition is an EXISTS and not a join, so an account that matches several rows of
        // the chart is still listed once.
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM KORVA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = E.CODIGO_EMPENHO"
                              " AND ") +
               QString::fromLatin1(kContaDaEmpresa) +
               QStringLiteral(" AND KORVA_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)"
                              " ORDER BY 2");
        escolhido = pesquisa(sql, 2, {{"EMPRESA", Lista->Empresa()}});
    } else {
        escolhido = pesquisa(sql + QStringLiteral(" ORDER BY 2"), 2, {});
    }
    if (escolhido.isNull())
        return;
    e->setText(escolhido.toString());
    // The exit handler of the same side shows the description and, under the unified chart,
    // adjusts that side's cost object.
    if (pagar)
        Edit5Exit(e);
    else
        Edit4Exit(e);
}

// Copies the fields into the list, where EtapaTitulo checks them and GerarNotaFrete uses them.
// Values of a hidden group are copied too; GerarNotaFrete decides by its flags which side counts.
// Required fields are not tested here, so the dialog closes even when one is missing.
void TF_Fretes_CTRC_Titulo::B_OKClick(QObject* Sender)
{
    TF_Fretes_CTRC& l = *Lista;
    l.objeto_custo = Edit1->text().trimmed();
    // Longer notes are cut to the first 1024 characters without a message; the same holds for the
    // receivable one.
    l.observacao = Memo1->text().left(1024);
    l.observacao_receber = Memo2->text().left(1024);
    l.vencimento_pagar = Vencimento_Pagar->dateTime();
    l.objeto_custo_receber = Edit2->text().trimmed();
    l.especie_cobranca_receber = Edit3->text().trimmed();
    l.vencimento_receber = Vencimento_Receber->dateTime();
    l.empenho_receber = Edit4->text().trimmed();
    l.empenho_pagar = Edit5->text().trimmed();
    Confirmado = true;
    TFilter::B_OKClick(Sender);
}

// Leaves the list's fields untouched. EtapaTitulo sees Confirmado false and ends the step.
void TF_Fretes_CTRC_Titulo::B_CancelaClick(QObject* Sender)
{
    Confirmado = false;
    TFilter::B_CancelaClick(Sender);
}

// ---- The list's title step and note generation ----

void TF_Fretes_CTRC::limpaDadosTitulo()
{
    objeto_custo.clear();
    observacao.clear();
    observacao_receber.clear();
    objeto_custo_receber.clear();
    especie_cobranca_receber.clear();
    empenho_receber.clear();
    // Read once and used for both dates, so they start out identical; FormShow then displays them
    // as the defaults.
    vencimento_pagar = DataServidor();
    vencimento_receber = vencimento_pagar;
}

// Returns true when the process may go on, either because the bill needs no title data or because
// the data was entered in full. On false the user has already been told why, so a caller need not
// add a message.
bool TF_Fretes_CTRC::EtapaTitulo()
{
    ui::Dialogs& d = ui::Dialogs::instance();
    limpaDadosTitulo();
    const double id = Q_Fretes->fieldByName(QStringLiteral("ID_FRETE_CTRC")).asFloat();
    // Both queries are reopened for the focused bill, and only whether they return a row matters.
    for (db::Query* q : {Q_Verifica_Coligada, Q_Terceiros}) {
        q->close();
        q->paramByName(QStringLiteral("ID_FRETE_CTRC")).setAsFloat(id);
        q->open();
    }
    coligada = !Q_Verifica_Coligada->isEmpty();
    terceiros = !Q_Terceiros->isEmpty();
    titulos_configurados = BuscaConfig(QStringLiteral("gerar_titulo_frete_ctrc")).toInt() == 1;
    if (!coligada && !titulos_configurados && !terceiros)
        return true;
    auto dialogo = std::make_unique<TF_Fretes_CTRC_Titulo>(this);
    F_Fretes_CTRC_Titulo = dialogo.get();
    // Resets the global pointer on each way out of the method, exceptions included. Being declared
    // after the dialog it runs before the dialog is destroyed, so the pointer never refers to a
    // deleted window.
    const auto solta = qScopeGuard([] { F_Fretes_CTRC_Titulo = nullptr; });
    d.showModal(dialogo.get());
    if (!dialogo->Confirmado) {
        d.information(QStringLiteral("Processo Cancelado!") + kNaoImpresso);
        return false;
    }
    const double incluiPagar = dialogo->inclui_titulo_pagar;
    // The payable cost object is demanded only from a linked company whose cargo nature asks for a
    // payable title. The field tested is the list's own, filled by the dialog's OK.
    if (objeto_custo.isEmpty() && coligada && incluiPagar == 1) {
        d.error(QStringLiteral("Objeto de custo do Titulo a Pagar/Nota Entrada não informado!") + kNaoImpresso);
        return false;
    }
    // The collection kind may be missing in one case only: a linked company without configured
    // titles, for which the dialog hides the receivable group.
    if (especie_cobranca_receber.isEmpty() && (!coligada || titulos_configurados)) {
        d.error(QStringLiteral("Dados para o Titulo a Receber não informados!") + kNaoImpresso);
        return false;
    }
    return true;
}

// Generates the documents of each selected bill through a database function and then sets the
// bill's state. The flags decide which sides carry real data: a third-party bill only the
// receivable one, a linked company only the payable one, or both if titles are configured, and
// configured titles alone only the payable one.
void TF_Fretes_CTRC::GerarNotaFrete(int Modo)
{
    const bool pagar = (titulos_configurados || coligada) && !terceiros;
    const bool receber = (coligada && titulos_configurados) || terceiros;
    const QVariantList ids = selecionados();
    for (const QVariant& id : ids) {
        Q_Fretes->locate(QStringLiteral("ID_FRETE_CTRC"), id);
        AbreParametros();
        // Ends the whole run and not just this bill. Bills handled in earlier rounds are already
        // committed and stay generated.
        if (Q_Parametros->isEmpty() || Q_Parametros->fieldByName(QStringLiteral("FORNECEDOR_TITULO_FRETE")).isNull()) {
            ui::Dialogs::instance().message(QStringLiteral("Fornecedor Nota/Título não Configurado!\r"
                                                           "Configure em Parâmetros Venda -> Aba Frete -> Entrada - CTRC"),
                                            ui::MsgType::Warning, ui::Ok, QStringLiteral("Atenção"));
            return;
        }
        const QDateTime hoje = DataServidor();
        db::Params p;
        p.add(QStringLiteral("id_frete_ctrc")).setAsFloat(id.toDouble());
        const auto numero = [](const QString& t) {
            bool ok = false;
            const double n = t.trimmed().toDouble(&ok);
            if (!ok)
                throw EConvertError::invalidFloat(t);
            return n;
        };
        p.add(QStringLiteral("objeto_custo_pagar"));
        p.add(QStringLiteral("observacao"), db::DataType::String);
        p.add(QStringLiteral("vencimento_pagar"), db::DataType::DateTime);
        p.add(QStringLiteral("objeto_custo_receber"));
        p.add(QStringLiteral("especie_cobranca_receber"), db::DataType::String);
        p.add(QStringLiteral("vencimento_receber"), db::DataType::DateTime);
        p.add(QStringLiteral("observacao_receber"), db::DataType::String);
        p.add(QStringLiteral("empenho_receber"), db::DataType::String);
        p.add(QStringLiteral("empenho_pagar"));
        // References only once the list stops growing.
        db::Param& objetoPagar = p.paramByName(QStringLiteral("objeto_custo_pagar"));
        db::Param& obs = p.paramByName(QStringLiteral("observacao"));
        db::Param& vencPagar = p.paramByName(QStringLiteral("vencimento_pagar"));
        db::Param& objetoReceber = p.paramByName(QStringLiteral("objeto_custo_receber"));
        db::Param& especie = p.paramByName(QStringLiteral("especie_cobranca_receber"));
        db::Param& vencReceber = p.paramByName(QStringLiteral("vencimento_receber"));
        db::Param& obsReceber = p.paramByName(QStringLiteral("observacao_receber"));
        db::Param& empReceber = p.paramByName(QStringLiteral("empenho_receber"));
        db::Param& empPagar = p.paramByName(QStringLiteral("empenho_pagar"));
        if (pagar) {
            // An empty cost object is sent as null, distinct from the 0 sent when the payable side
            // does not apply.
            if (objeto_custo.isEmpty())
                objetoPagar.clear();
            else
                objetoPagar.setAsFloat(numero(objeto_custo));
            empPagar.setAsFloat(numero(empenho_pagar));
            // Without configured titles the dialog hides the payable due date, so the current date
            // is sent and not a value the user never saw.
            vencPagar.setAsDateTime(titulos_configurados ? vencimento_pagar : hoje);
            obs.setAsString(observacao);
        } else {
            // The function takes its ten arguments in either case, so a side that does not apply
            // is filled with zeros, the current date and an empty note.
            empPagar.setAsFloat(0);
            objetoPagar.setAsFloat(0);
            vencPagar.setAsDateTime(hoje);
            obs.setAsString(QString());
        }
        if (receber) {
            if (objeto_custo_receber.isEmpty())
                objetoReceber.clear();
            else
                objetoReceber.setAsFloat(numero(objeto_custo_receber));
            vencReceber.setAsDateTime(vencimento_receber);
            especie.setAsString(especie_cobranca_receber);
            obsReceber.setAsString(observacao_receber);
            // Passed as text, unlike the payable account, so no numeric conversion is made here.
            // For the same reason the neutral value below is the string "0" and not a number.
            empReceber.setAsString(empenho_receber);
        } else {
            objetoReceber.setAsFloat(0);
            vencReceber.setAsDateTime(hoje);
            especie.setAsString(QStringLiteral("0"));
            obsReceber.setAsString(QString());
            empReceber.setAsString(QStringLiteral("0"));
        }
        // The bill's documents and its new state commit together; a bill
        // another user handled meanwhile is left as it is.
        db::Session& s = sessao();
        s.startTransaction();
        try {
            const db::Result r = s.exec(
                QStringLiteral("SELECT /*PRG# 5113*/ KORVA_PEC.PKG_FRETE_CTRC__GERA_NOTA(:id_frete_ctrc,"
                               " :objeto_custo_pagar, :observacao, :vencimento_pagar, :objeto_custo_receber,"
                               " :especie_cobranca_receber, :vencimento_receber, :observacao_receber, :empenho_receber,"
                               " :empenho_pagar)"),
                p);
            // Only a result of 1 changes the bill's state. With any other value the state stays as
            // it was, yet the transaction is still committed and the loop moves on.
            if (r.text(0, 0).toDouble() == 1) {
                db::Params chave;
                chave.add(QStringLiteral("ID")).setAsFloat(id.toDouble());
                // Modo 0 puts the bill in state 'I', after which DeleteFretes, which demands 'P',
                // no longer removes it. Any other Modo releases the bill and sets SITUACAO_CTE to
                // 'D' without touching SITUACAO.
                s.exec(Modo == 0 ? QStringLiteral("UPDATE /*PRG# 5113*/ KORVA_PEC.FRETE_CTRC SET SITUACAO = 'I'"
                                                  " WHERE ID_FRETE_CTRC = :ID")
                                 : QStringLiteral("UPDATE /*PRG# 5113*/ KORVA_PEC.FRETE_CTRC SET LIBERADO = 1,"
                                                  " SITUACAO_CTE = 'D' WHERE ID_FRETE_CTRC = :ID"),
                       chave);
            }
            s.commit();
        } catch (...) {
            // The failure may come from the commit itself, with the transaction already closed,
            // hence the test before the rollback. The exception goes on to the caller, so the
            // remaining bills are not handled, while those committed before keep their documents.
            if (s.inTransaction())
                s.rollback();
            throw;
        }
    }
}

} // namespace korva
