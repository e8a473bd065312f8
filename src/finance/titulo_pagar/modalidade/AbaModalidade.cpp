/*
 * Runs the tab where the amount of a payable title is split into payment instructions, one row per
 * modality. The buttons and the grid menu share three handlers, which pass their work to comando;
 * it reopens the rows afterwards, whether the step succeeded or threw. Reopening does more than
 * read: Q_Titulo_ModalidadeAfterOpen recomputes the part of the title not yet assigned, writes it
 * to VALOR_CARTEIRA and may save the title. The title itself lives in the list's Q_TituloPagar,
 * which this tab shares with the detail form, and utiliza_devolucao selects between two ways of
 * saving.
 */
#include "finance/titulo_pagar/modalidade/AbaModalidade.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Valores.h"
#include "finance/titulo_pagar/modalidade/Modalidade.h"
#include "finance/titulo_pagar/modalidade/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

// The detail form owns this object, while the list is held as a plain pointer and must outlive it.
// PageControl1, TabSheet3 and DS_TituloPagar are used here, so they must exist beforehand.
AbaModalidade::AbaModalidade(TF_Titulo_Pagar_Detalhe* d, TF_Titulo_Pagar* lista)
    : QObject(d), m_detalhe(d), m_lista(lista)
{
    setObjectName(QStringLiteral("AbaModalidade"));
    Q_Titulo_Modalidade = new db::Query(this);
    Q_Titulo_Modalidade->setObjectName(QStringLiteral("Q_Titulo_Modalidade"));
    Q_Titulo_Modalidade->setSql(modalidade::SqlTituloModalidade());
    Q_Titulo_Modalidade->updateSql() = modalidade::UpdateTituloModalidade();
    // With cached updates a change to the rows stays in memory until it is applied, which is why
    // SpeedButton3Click follows remove() with applyUpdates() and commitUpdates().
    Q_Titulo_Modalidade->setCachedUpdates(true);
    Q_Titulo_Modalidade->afterOpen = [this](db::Dataset&) { Q_Titulo_ModalidadeAfterOpen(); };
    Q_Titulo_Modalidade->afterInsert = [this](db::Dataset&) { Q_Titulo_ModalidadeAfterInsert(); };
    Q_Titulo_Modalidade->beforePost = [this](db::Dataset&) { Q_Titulo_ModalidadeBeforePost(); };
    Q_Total_Modalidade = new db::Query(this);
    Q_Total_Modalidade->setObjectName(QStringLiteral("Q_Total_Modalidade"));
    Q_Total_Modalidade->setSql(modalidade::SqlTotalModalidade());
    DS_Titulo_Modalidade = new ui::DataSource(Q_Titulo_Modalidade, this);

    TabSheet4 = new QWidget(d->PageControl1);
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    auto* v = new QVBoxLayout(TabSheet4);
    auto* botoes = new QHBoxLayout;
    const auto botao = [this](const char* nome, const char* texto) {
        auto* b = new ui::SpeedButton(QString::fromUtf8(texto), TabSheet4);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    SpeedButton1 = botao("SpeedButton1", "Ad&iciona");
    SpeedButton2 = botao("SpeedButton2", "&Modifica");
    SpeedButton3 = botao("SpeedButton3", "Excl&ui");
    ui::on(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(); });
    ui::on(SpeedButton2, &QAbstractButton::clicked, this, [this] { SpeedButton2Click(); });
    ui::on(SpeedButton3, &QAbstractButton::clicked, this, [this] { SpeedButton3Click(); });
    botoes->addWidget(SpeedButton1);
    botoes->addWidget(SpeedButton2);
    botoes->addWidget(SpeedButton3);
    botoes->addStretch(1);
    botoes->addWidget(new QLabel(QStringLiteral("Valor em Carteira"), TabSheet4));
    auto* carteira = new ui::DBEdit(TabSheet4);
    carteira->setObjectName(QStringLiteral("DBText_ValorCarteira"));
    // Bound to the title and not to the rows of this tab: it shows the VALOR_CARTEIRA that the
    // afterOpen handler writes.
    carteira->setDataSource(lista->DS_TituloPagar);
    carteira->setDataField(QStringLiteral("VALOR_CARTEIRA"));
    carteira->setReadOnly(true);
    carteira->setFocusPolicy(Qt::NoFocus);
    carteira->setFixedWidth(120);
    botoes->addWidget(carteira);
    v->addLayout(botoes);
    DBGrid2 = new ui::DBGrid(TabSheet4);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataSource(DS_Titulo_Modalidade);
    DBGrid2->setReadOnly(true);
    const auto coluna = [](const char* campo, const char* titulo, int largura) {
        ui::DatasetModel::Column c;
        c.fieldName = QString::fromLatin1(campo);
        c.title = QString::fromUtf8(titulo);
        c.width = largura;
        return c;
    };
    DBGrid2->setColumns({coluna("CODIGO_BANCO_MODALIDADE", "Banco", 50), coluna("BANCO_MODALIDADE", "Nome Banco", 140),
                         coluna("MODALIDADE_PAGAMENTO", "Cód.", 40), coluna("DESCRICAO_MODALIDADE", "Modalidade", 240),
                         coluna("VALOR", "Valor", 90), coluna("RAZAO_SOCIAL_FAVORECIDO", "Favorecido", 200),
                         coluna("CODIGO_BANCO_FORNECEDOR", "Bco. Fav.", 60),
                         coluna("CODIGO_AGENCIA_FORNECEDOR", "Agência", 60),
                         coluna("CONTA_CORRENTE_FORNECEDOR", "Conta", 90)});
    v->addWidget(DBGrid2, 1);
    // The grid's menu repeats the commands.
    const auto item = [this](const char* nome, const char* texto, const QKeySequence& tecla, void (AbaModalidade::*f)()) {
        auto* a = new QAction(QString::fromUtf8(texto), DBGrid2);
        a->setObjectName(QString::fromLatin1(nome));
        a->setShortcut(tecla);
        // The keys act only while the grid has focus, so Insert or Return pressed in another field
        // of the form does not start a command.
        a->setShortcutContext(Qt::WidgetShortcut);
        ui::on(a, &QAction::triggered, this, [this, f] { (this->*f)(); });
        DBGrid2->addAction(a);
    };
    item("MenuItem1", "Ad&iciona", QKeySequence(Qt::Key_Insert), &AbaModalidade::SpeedButton1Click);
    item("MenuItem2", "&Modifica", QKeySequence(Qt::Key_Return), &AbaModalidade::SpeedButton2Click);
    item("MenuItem3", "Excl&ui", QKeySequence(Qt::CTRL | Qt::Key_Delete), &AbaModalidade::SpeedButton3Click);
    // Qt builds the context menu from the actions added to the grid above.
    DBGrid2->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Places the tab just before TabSheet3. If that sheet were not in the control, indexOf would
    // give -1 and Qt would append the tab at the end.
    d->PageControl1->insertTab(d->PageControl1->indexOf(d->TabSheet3), TabSheet4, QStringLiteral("Modalidade Pagamento"));
}

// Key of the title current in the list's query; it changes as soon as that query moves to another
// record.
double AbaModalidade::chave() const
{
    return m_lista->Q_TituloPagar->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
}

// Creates the form on first use and keeps it, so m_form is null until a command has needed it. The
// closed-invoice flag is copied on each call because the kept form would otherwise hold the value
// of an earlier one.
TF_Titulo_Pagar_Detalhe_Modalidade* AbaModalidade::Formulario()
{
    if (!m_form) {
        m_form = new TF_Titulo_Pagar_Detalhe_Modalidade(m_detalhe, m_lista, Q_Titulo_Modalidade, DS_Titulo_Modalidade);
        F_Titulo_Pagar_Detalhe_Modalidade = m_form;
    }
    m_form->v_nota_entrada_fechado = m_detalhe->v_nota_entrada_fechado;
    return m_form;
}

// Opening fires Q_Titulo_ModalidadeAfterOpen, so a call here can put the title into edit and save
// it.
void AbaModalidade::Abre()
{
    Q_Titulo_Modalidade->close();
    Q_Titulo_Modalidade->paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsFloat(chave());
    Q_Titulo_Modalidade->open();
}

// Amount held by instructions that are not yet settled: a total of 500 with 200 settled gives 300.
// The query is reopened on each call, so the result reflects the rows stored at that moment.
double AbaModalidade::comprometido()
{
    Q_Total_Modalidade->close();
    Q_Total_Modalidade->paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsFloat(chave());
    Q_Total_Modalidade->open();
    return Q_Total_Modalidade->fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat() -
           Q_Total_Modalidade->fieldByName(QStringLiteral("VALOR_MODALIDADE_BAIXADA")).asFloat();
}

// Brings the title into line with its rows: enables the add button, updates VALOR_CARTEIRA and the
// net amount, saves where allowed, and locks the payee controls once rows exist.
void AbaModalidade::Q_Titulo_ModalidadeAfterOpen()
{
    db::Query& m = *Q_Titulo_Modalidade;
    for (const char* c : {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO", "VALOR_OUTRAS_ENTIDADES"})
        m.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    db::Query& t = *m_lista->Q_TituloPagar;
    // Payments tied to a modality are left out of the deduction because their rows already count
    // in lancado. Example: 1000 due today less 200 paid without a modality leaves 800 open.
    const double aberto = m_detalhe->CalculaValorAtualizado() -
                          titulo_pagar::SomaBaixasSemModalidade(*db::Session::defaultSession(), chave(), DataServidor().date());
    // Rejected instructions free their amount again: 500 entered with 100 rejected counts as 400.
    // The totals are columns of the rows, so an empty result has to be taken as 0.
    const double lancado = m.isEmpty() ? 0
                                       : m.fieldByName(QStringLiteral("VALOR_TOTAL_LANCADO")).asFloat() -
                                             m.fieldByName(QStringLiteral("VALOR_TOTAL_REJEITADO")).asFloat();
    // With 800 open and 400 entered, 400 can still be assigned and the button stays enabled; at 0
    // or below, or with the invoice closed, it is disabled.
    SpeedButton1->setEnabled(aberto - lancado > 0 && !m_detalhe->v_nota_entrada_fechado);
    // A settled title is left untouched. With rows present, it is also left alone when nothing
    // remains open.
    if (t.fieldByName(QStringLiteral("DATA_BAIXA")).isNull() && (m.isEmpty() || aberto > 0)) {
        // Noted before any save, since a title still being inserted receives the amounts but is
        // not stored from here.
        const bool insercao = t.state() == db::DatasetState::Insert;
        if (!DetailSave::editing(&t))
            t.edit();
        // Never negative: 800 open against 900 entered stores 0.
        t.fieldByName(QStringLiteral("VALOR_CARTEIRA")).setAsFloat(std::max(0.0, m.isEmpty() ? aberto : aberto - lancado));
        m_detalhe->Calcula_Valor_Liquido();
        if (!insercao) {
            const bool sinal = m.isEmpty();
            // The flag is raised only when no rows are left, and only for the duration of the
            // save. Both the error path and the normal path lower it, so that it does not reach a
            // later save.
            if (sinal)
                m_lista->v_atualiza_modalidade = true;
            try {
                if (m_lista->utiliza_devolucao == 1)
                    m_detalhe->Gravar(t);
                else
                    m_detalhe->Grava();
            } catch (...) {
                m_lista->v_atualiza_modalidade = false;
                throw;
            }
            m_lista->v_atualiza_modalidade = false;
            // Returns the title to edit if the save ended that state, so the user can go on
            // working in the detail form.
            if (!DetailSave::editing(&t))
                t.edit();
        }
    }
    // The payee of the title is chosen before its instructions.
    for (const char* n : {"edtFavorecido", "btnFavorecido"})
        if (QWidget* w = m_detalhe->controle(n))
            w->setEnabled(m.isEmpty());
}

// Fills a new row with defaults before the user sees it. The row key is drawn from the sequence
// here, before the row is stored.
void AbaModalidade::Q_Titulo_ModalidadeAfterInsert()
{
    db::Query& m = *Q_Titulo_Modalidade;
    db::Query& t = *m_lista->Q_TituloPagar;
    const auto poe = [&m](const char* c, const QVariant& v) { m.fieldByName(QString::fromLatin1(c)).setValue(v); };
    poe("ID_TITULO_PAGAR_MODALIDADE", ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_TITULO_PAGAR_MODALIDADE")));
    poe("SEQUENCIAL_TITULO_PAGAR", chave());
    poe("MODALIDADE_PAGAMENTO", QStringLiteral("01"));
    poe("DESCRICAO_MODALIDADE", QStringLiteral("Crédito Conta Corrente"));
    poe("VALOR_RECEITA_BRUTA_ACUMULADA", 0);
    poe("PAGAMENTO_FGTS", 0);
    poe("VALOR_OUTRAS_ENTIDADES", 0);
    poe("CODIGO_INDICE", 1);
    // Proposes what is still unassigned: 1000 due today with 300 committed gives 700.
    poe("VALOR", t.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).asFloat() - comprometido());
    db::Params p;
    p.add(QStringLiteral("FORNECEDOR")).setAsFloat(t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat());
    const db::Result r = db::Session::defaultSession()->exec(
        QStringLiteral("SELECT /*PRG #4044*/ TIPO_CONTA FROM KORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :FORNECEDOR"), p);
    // Only an account type of exactly "2" is carried over from the supplier; a supplier that is
    // not found or has another value gives "1".
    poe("TIPO_CONTA", r.rows() > 0 && r.text(0, 0) == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1"));
}

// Gathers the title's amounts, the committed total, the settings and the form callbacks into a
// Contexto and hands the row over to VerificaAntesGravar.
void AbaModalidade::Q_Titulo_ModalidadeBeforePost()
{
    db::Query& t = *m_lista->Q_TituloPagar;
    // A field the title's query does not have counts as 0 instead of stopping the post.
    const auto num = [&t](const char* c) {
        const db::Field* f = t.findField(QString::fromLatin1(c));
        return f ? f->asFloat() : 0.0;
    };
    // The row lock below lasts until the transaction ends, so it is taken only when one is open.
    db::Session& s = *db::Session::defaultSession();
    // Two workstations adding rows to one title: the second waits for the first and reads its rows.
    if (s.inTransaction()) {
        db::Params p;
        p.add(QStringLiteral("CHAVE")).setAsFloat(chave());
        s.exec(QStringLiteral("SELECT /*PRG #4044*/ 1 FROM KORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"
                              " FOR UPDATE"),
               p);
    }
    modalidade::Contexto c;
    c.valor = num("VALOR");
    c.valorAberto = num("VALOR_ABERTO");
    c.valorAtualizado = num("VALOR_ATUALIZADO");
    c.valorLiquido = num("VALOR_LIQUIDO");
    // Must stay after the lock: read earlier, the total could lack rows that another workstation
    // commits while this one waits.
    c.comprometido = comprometido();
    c.validarDocumento = BuscaConfig(QStringLiteral("validar_cnpj_cpf")).toInt() == 1;
    // The form may not have been created yet. The layout is then empty and the callbacks stay
    // unset.
    TF_Titulo_Pagar_Detalhe_Modalidade* f = m_form;
    c.leiaute = f ? f->leiaute_pagfor : QString();
    if (f) {
        c.copiaGradeBoleto = [f] { f->SetaValorCampoBoleto(true); };
        c.focaValor = [f] {
            if (QWidget* w = f->campoValor(); w && w->isVisible() && w->isEnabled())
                w->setFocus();
        };
        c.focaModalidade = [f] {
            if (QWidget* w = f->comboModalidade(); w && w->isVisible() && w->isEnabled())
                w->setFocus();
        };
    }
    modalidade::VerificaAntesGravar(*Q_Titulo_Modalidade, c);
}

// Common end of the commands. The title returns to edit unless the invoice is closed or no title
// is loaded, then the rows are reread, which recomputes VALOR_CARTEIRA, and the totals query is
// reopened.
void AbaModalidade::depois()
{
    db::Query& t = *m_lista->Q_TituloPagar;
    if (!m_detalhe->v_nota_entrada_fechado && !DetailSave::editing(&t) && t.active() && !t.isEmpty())
        t.edit();
    Abre();
    comprometido();
}

// The title as stored first: the rows refer to it.
void AbaModalidade::gravaTitulo(bool SoInserindo)
{
    // With SoInserindo true, only a title still being inserted is saved; with false, one in edit
    // is saved too. In the other cases the method returns without touching it.
    db::Query& t = *m_lista->Q_TituloPagar;
    if (SoInserindo ? t.state() != db::DatasetState::Insert : !DetailSave::editing(&t))
        return;
    if (m_lista->utiliza_devolucao == 1)
        m_detalhe->Gravar(t);
    else
        m_detalhe->Grava();
    // The save may end the edit state, and the commands that follow expect the title to be
    // editable.
    if (!DetailSave::editing(&t))
        t.edit();
}

// Runs Passo at once, so the callers' lambdas may capture by reference. After an exception the tab
// is refreshed first, then the error goes on to the caller.
void AbaModalidade::comando(const std::function<void()>& Passo)
{
    try {
        Passo();
    } catch (...) {
        depois();
        throw;
    }
    depois();
}

void AbaModalidade::SpeedButton1Click()
{
    // The menu action calls this method directly, so the state of the button has to be checked
    // here as well.
    if (!SpeedButton1->isEnabled() || !DetailSave::editing(m_lista->Q_TituloPagar))
        return;
    gravaTitulo(false);
    TF_Titulo_Pagar_Detalhe_Modalidade* f = Formulario();
    // The form is reused, so the layout left by an earlier row is cleared;
    // Q_Titulo_ModalidadeBeforePost reads this value.
    f->leiaute_pagfor.clear();
    if (!Q_Titulo_Modalidade->active())
        Abre();
    comando([&] {
        if (m_lista->utiliza_devolucao == 1) {
            // The returns flow posts the row itself (the form's save button).
            f->MainTable = Q_Titulo_Modalidade;
            // Inserting fires Q_Titulo_ModalidadeAfterInsert, so the dialog opens with the
            // defaults in place. A row still being edited once the dialog closes was not posted
            // and is cancelled.
            Q_Titulo_Modalidade->insert();
            ui::Dialogs::instance().showModal(f);
            if (DetailSave::editing(Q_Titulo_Modalidade))
                Q_Titulo_Modalidade->cancel();
        } else {
            f->NovoRegistro(*Q_Titulo_Modalidade);
        }
    });
}

// Unlike adding, this does not require the title to be in edit. The title is saved first only if
// it is new, as its rows need a stored title to refer to.
void AbaModalidade::SpeedButton2Click()
{
    if (!Q_Titulo_Modalidade->active() || Q_Titulo_Modalidade->isEmpty())
        return;
    gravaTitulo(true);
    TF_Titulo_Pagar_Detalhe_Modalidade* f = Formulario();
    comando([&] {
        if (m_lista->utiliza_devolucao == 1) {
            f->MainTable = Q_Titulo_Modalidade;
            Q_Titulo_Modalidade->edit();
            ui::Dialogs::instance().showModal(f);
            if (DetailSave::editing(Q_Titulo_Modalidade))
                Q_Titulo_Modalidade->cancel();
        } else {
            f->AlteraRegistro(*Q_Titulo_Modalidade);
        }
    });
}

void AbaModalidade::SpeedButton3Click()
{
    if (!SpeedButton3->isEnabled() || !Q_Titulo_Modalidade->active() || Q_Titulo_Modalidade->isEmpty())
        return;
    // Deleting does not save the title beforehand. The refresh after the step gives the amount of
    // the deleted row back to VALOR_CARTEIRA if the title is still open.
    comando([&] {
        if (m_lista->utiliza_devolucao == 1) {
            // Removing drops the row from the cached dataset, applyUpdates sends the deletion to
            // the database and commitUpdates then clears the pending change, so the order matters.
            Q_Titulo_Modalidade->remove();
            Q_Titulo_Modalidade->applyUpdates();
            Q_Titulo_Modalidade->commitUpdates();
        } else {
            Formulario()->ExcluiRegistro(*Q_Titulo_Modalidade);
        }
    });
}

} // namespace korva
