/*
 * Edits one cargo manifest held in the list screen's own Q_ManifestoCarga, so the list and this
 * form share one record and its insert or edit state. The freight number typed goes through
 * leFrete, which stores the bill's key in the manifest, keeps its invoice numbers in notas and
 * opens Q_Pesquisa on those invoices. SpeedButton2Click then saves through Grava, writes the
 * invoices as items from the OnCommit hook and calls AbreItens to read the grid again. Fields are
 * written only in insert or edit, so the code tests for Browse and calls edit() before it writes.
 */
#include "shipping/fretes/U_ManifestoCargaDetalhe.h"

#include "core/RelogioLocal.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/FormKeyboard.h"
#include "shipping/fretes/TelaFretes.h"
#include "shipping/fretes/U_ManifestoCarga.h"
#include "ui/Connect.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBMemo.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace korva {

using fretes::coluna;
using fretes::sessao;

TF_ManifestoCargaDetalhe* F_ManifestoCargaDetalhe = nullptr;

namespace {

// Letters a to z typed in the observation become capitals.
class Maiusculas : public QObject {
public:
    using QObject::QObject;

protected:
    // Swaps a key press whose text is one letter from a to z for the same press with the capital,
    // keeping key, modifiers and repeat count. Other events go on untouched, so an accented letter
    // such as ç stays as typed, and so does pasted text.
    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        if (t.size() != 1 || t.at(0) < QLatin1Char('a') || t.at(0) > QLatin1Char('z'))
            return false;
        QKeyEvent maiuscula(QEvent::KeyPress, k->key(), k->modifiers(), t.toUpper(), k->isAutoRepeat(), k->count());
        // The filter steps aside while the new press is delivered, so it does not meet its own
        // event, then goes back on. Returning true drops the lowercase press; without that the
        // memo would get both letters.
        alvo->removeEventFilter(this);
        QCoreApplication::sendEvent(alvo, &maiuscula);
        alvo->installEventFilter(this);
        return true;
    }
};

const QString kSemNotas = QStringLiteral("Nenhuma Nota Fiscal Encontrada para o Frete Informado!");

} // namespace

TF_ManifestoCargaDetalhe::TF_ManifestoCargaDetalhe(TF_ManifestoCarga* lista) : TF_DetailGrid2(lista), Lista(lista)
{
    setObjectName(QStringLiteral("F_ManifestoCargaDetalhe"));
    setWindowTitle(QStringLiteral("Manifesto Carga Detalhe"));
    ui::DataSource* ds = lista->DS_ManifestoCarga;

    Q_ManifestoCargaItem = new db::Query(this);
    Q_ManifestoCargaItem->setObjectName(QStringLiteral("Q_ManifestoCargaItem"));
    // The client is an outer join, so an item whose invoice has no client row still shows, with an
    // empty name. The invoice is an inner join: an item without its invoice row is not listed.
    Q_ManifestoCargaItem->setSql(QStringLiteral(R"sql(SELECT /*PRG# 5124*/ I.ID_ITEM_MANIFESTO_CARGA, I.ID_MANIFESTO_CARGA,
       I.SEQUENCIAL_NOTA_SAIDA, I.VALOR_NOTA, N.NOTA_SAIDA, C.RAZAO_SOCIAL
  FROM KORVA_PEC.ITEM_MANIFESTO_CARGA I
  JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
 WHERE I.ID_MANIFESTO_CARGA = :ID_MANIFESTO_CARGA
 ORDER BY N.NOTA_SAIDA)sql"));
    Q_ManifestoCargaItem->paramByName(QStringLiteral("ID_MANIFESTO_CARGA")).setAsFloat(0);
    // Only a delete statement is given, because rows are never edited here: the grid is read-only
    // and new items come from the INSERT in SpeedButton2Click, followed by a fresh read.
    Q_ManifestoCargaItem->setCachedUpdates(true);
    Q_ManifestoCargaItem->updateSql().deleteSQL = {
        QStringLiteral("/*PRG# 5124*/ DELETE FROM KORVA_PEC.ITEM_MANIFESTO_CARGA"),
        QStringLiteral(" WHERE ID_ITEM_MANIFESTO_CARGA = :OLD_ID_ITEM_MANIFESTO_CARGA")};
    // Set on opening rather than once, since AbreItens closes and opens this query again and
    // again.
    Q_ManifestoCargaItem->afterOpen = [](db::Dataset& d) {
        if (db::Field* f = d.findField(QStringLiteral("VALOR_NOTA")))
            f->setDisplayFormat(QStringLiteral(",0.00"));
    };
    DS_ManifestoCargaItem = new ui::DataSource(Q_ManifestoCargaItem, this);
    Q_Pesquisa = new db::Query(this);
    Q_Pesquisa->setObjectName(QStringLiteral("Q_Pesquisa"));
    // NOTAS is one text in array form, such as {10,11}, cast to numeric[], so a single parameter
    // serves a list of any length. The company comes from the bill, because an invoice number
    // alone could match another company's invoice. With no such bill the subquery is null and no
    // row comes back.
    Q_Pesquisa->setSql(QStringLiteral(R"sql(SELECT /*PRG# 5124*/ N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.VALOR_TOTAL,
       C.RAZAO_SOCIAL
  FROM KORVA_MAT.NOTA_SAIDA N
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
 WHERE N.NOTA_SAIDA = ANY (CAST(:NOTAS AS numeric[]))
   AND N.CODIGO_EMPRESA = (SELECT F.CODIGO_EMPRESA FROM KORVA_PEC.FRETE_CTRC F WHERE F.ID_FRETE_CTRC = :ID_FRETE_CTRC)
 ORDER BY N.NOTA_SAIDA)sql"));

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    auto* g = new QGridLayout;
    DBEdit1 = fretes::edit(corpo, ds, "DBEdit1", "NUMERO_MANIFESTO", 100);
    DBDateEdit1 = new ui::DBDateEdit(corpo);
    DBDateEdit1->setObjectName(QStringLiteral("DBDateEdit1"));
    DBDateEdit1->setDataSource(ds);
    DBDateEdit1->setDataField(QStringLiteral("DATA_EMISSAO"));
    DBDateEdit1->setFixedWidth(100);
    DBMemo1 = new ui::DBMemo(corpo);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setDataSource(ds);
    DBMemo1->setDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->setMaximumHeight(70);
    // The memo is the filter's parent, so the filter lives as long as the memo does and needs no
    // other owner.
    DBMemo1->installEventFilter(new Maiusculas(DBMemo1));
    DBNumEdit2 = fretes::edit(corpo, ds, "DBNumEdit2", "NUMERO_CTRC", 100);
    SpeedButton1 = new ui::SpeedButton({}, corpo);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("..."));
    SpeedButton1->setToolTip(QStringLiteral("Pesquisa Frete (F3)"));
    ui::ligaTeclaBusca(DBNumEdit2, SpeedButton1);
    SpeedButton2 = new ui::SpeedButton({}, corpo);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("Adiciona (F8)"));
    SpeedButton2->setToolTip(QStringLiteral("Adiciona as notas do frete"));
    const auto rotulo = [corpo](const char* t) { return new QLabel(QString::fromUtf8(t), corpo); };
    g->addWidget(rotulo("Número Manifesto"), 0, 0);
    g->addWidget(DBEdit1, 0, 1);
    g->addWidget(rotulo("Data Emissão"), 0, 2);
    g->addWidget(DBDateEdit1, 0, 3);
    g->addWidget(rotulo("Observação"), 1, 0);
    g->addWidget(DBMemo1, 1, 1, 1, 4);
    g->addWidget(rotulo("Frete CTRC"), 2, 0);
    auto* h = new QHBoxLayout;
    h->addWidget(DBNumEdit2);
    h->addWidget(SpeedButton1);
    h->addWidget(SpeedButton2);
    h->addStretch(1);
    g->addLayout(h, 2, 1, 1, 4);
    g->setColumnStretch(4, 1);
    v->addLayout(g);
    DBGrid1 = new ui::DBGrid(corpo);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_ManifestoCargaItem);
    DBGrid1->setReadOnly(true);
    DBGrid1->setColumns({coluna("NOTA_SAIDA", "Nota Fiscal", 90), coluna("VALOR_NOTA", "Valor Total", 100),
                         coluna("RAZAO_SOCIAL", "Cliente", 360)});
    v->addWidget(DBGrid1, 1);
    b_Exclui = new ui::SpeedButton({}, corpo);
    b_Exclui->setObjectName(QStringLiteral("b_Exclui"));
    b_Exclui->setText(QStringLiteral("&Exclui"));
    b_Exclui->setToolTip(QStringLiteral("Exclui Registro"));
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(b_Exclui);
    baixo->addStretch(1);
    v->addLayout(baixo);
    mainLayout()->addWidget(corpo, 1);
    resize(640, 480);

    // Leaving the freight number reads the bill at once. Setting the field from code does not pass
    // here, which is why SpeedButton1Click calls the handler itself.
    DBNumEdit2->onExit = [this](QObject* s) { DBNumEdit2Exit(s); };
    ui::on(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    ui::on(SpeedButton2, &QAbstractButton::clicked, this, [this] { SpeedButton2Click(SpeedButton2); });
    // F8 and the button run the same handler, which ignores its sender.
    QAction* f8 = FormKeyboard::addFormKey(this, QStringLiteral("Adiciona Notas"), QKeySequence(Qt::Key_F8));
    ui::on(f8, &QAction::triggered, this, [this] { SpeedButton2Click(this); });
    ui::on(b_Exclui, &QAbstractButton::clicked, this, [this] { b_ExcluiClick(b_Exclui); });
}

void TF_ManifestoCargaDetalhe::FormShow(QObject* Sender)
{
    // Set ahead of the base FormShow, so it is in place while the base code runs.
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    db::Query& m = *Lista->Q_ManifestoCarga;
    if (m.state() == db::DatasetState::Insert) {
        // Proposes the highest number plus one, or 1 on an empty table. No lock is held while the
        // form is open, so the number is only a proposal until Grava checks it.
        const db::Result r = sessao().exec(QStringLiteral("SELECT /*PRG# 5124*/ NVL(MAX(NVL(NUMERO_MANIFESTO, 0)), 0) + 1"
                                                          " FROM KORVA_PEC.MANIFESTO_CARGA"));
        m.fieldByName(QStringLiteral("NUMERO_MANIFESTO")).setAsFloat(r.text(0, 0).toDouble());
    }
    AbreItens();
    // Covers an older manifest without a date as well as a new one, hence the step from Browse to
    // edit. The invalid QTime gives midnight, so the field holds the plain day.
    if (m.fieldByName(QStringLiteral("DATA_EMISSAO")).isNull()) {
        if (m.state() == db::DatasetState::Browse)
            m.edit();
        m.fieldByName(QStringLiteral("DATA_EMISSAO")).setValue(QDateTime(RelogioLocal::Agora().date(), QTime()));
    }
}

void TF_ManifestoCargaDetalhe::FormClose(QObject* Sender, TCloseAction& Action)
{
    TF_DetailGrid2::FormClose(Sender, Action);
    // The list is refreshed whether or not something was saved.
    Lista->Atualizar();
}

// Must run again whenever the manifest or its items change outside Q_ManifestoCargaItem, since the
// parameter is copied here and does not follow the manifest.
void TF_ManifestoCargaDetalhe::AbreItens()
{
    Q_ManifestoCargaItem->close();
    Q_ManifestoCargaItem->paramByName(QStringLiteral("ID_MANIFESTO_CARGA"))
        .setAsFloat(Lista->Q_ManifestoCarga->fieldByName(QStringLiteral("ID_MANIFESTO_CARGA")).asFloat());
    Q_ManifestoCargaItem->open();
}

// Two new manifests may have read one number: the save holds the
// numbering's lock and moves past a number taken.
void TF_ManifestoCargaDetalhe::Grava()
{
    db::Query& m = *Lista->Q_ManifestoCarga;
    // A manifest already stored keeps its number, so it needs neither the lock nor the check.
    if (m.state() != db::DatasetState::Insert) {
        TF_DetailGrid2::Grava();
        return;
    }
    // Comes before the number is read below, so what the exit handlers write to the manifest is
    // already in the record.
    ExecutaOnExit();
    db::Session& s = sessao();
    // Remembers who opened the transaction: only one started here may be rolled back here.
    const bool propria = !s.inTransaction();
    if (propria)
        s.startTransaction();
    try {
        // The lock lasts until the transaction ends, so it has to be taken inside one; outside, it
        // would be released as soon as the SELECT finished. A second insert waits here until the
        // first has committed or rolled back.
        s.exec(QStringLiteral("SELECT /*PRG# 5124*/ PG_ADVISORY_XACT_LOCK(5124, 0)"));
        db::Params p;
        p.add(QStringLiteral("NUMERO")).setAsFloat(m.fieldByName(QStringLiteral("NUMERO_MANIFESTO")).asFloat());
        // Must follow the lock, or another save could take the number between check and write.
        // Example: two forms both propose 42. The first saves 42; the second waits, finds 42
        // taken, reads the maximum 42 and stores 43. A free number is kept as it is, even if it is
        // not the next one.
        if (s.exec(QStringLiteral("SELECT /*PRG# 5124*/ 1 FROM KORVA_PEC.MANIFESTO_CARGA WHERE NUMERO_MANIFESTO = :NUMERO"),
                   p)
                .rows() > 0)
            m.fieldByName(QStringLiteral("NUMERO_MANIFESTO"))
                .setAsFloat(s.exec(QStringLiteral("SELECT /*PRG# 5124*/ NVL(MAX(NUMERO_MANIFESTO), 0) + 1"
                                                  " FROM KORVA_PEC.MANIFESTO_CARGA"))
                                .text(0, 0)
                                .toDouble());
        TF_DetailGrid2::Grava();
    } catch (...) {
        // The base save may already have ended the transaction, so its state is asked again. A
        // transaction opened by the caller is left to the caller, who learns of the failure from
        // the rethrow.
        if (propria && s.inTransaction())
            s.rollback();
        throw;
    }
}

void TF_ManifestoCargaDetalhe::SpeedButton1Click(QObject*)
{
    DBNumEdit2->setFocus();
    // The search screen is created on first use and kept for later searches.
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    const QVariant numero = F_PesquisaGlobal2->Open(
        QStringLiteral(R"sql(SELECT /*PRG# 5124*/ F.ID_FRETE_CTRC "Chave", F.NUMERO_CTRC "Número",
       F.DATA_EMISSAO "Data Emissão", R.NOME "Remetente", D.NOME "Destinatário", F.PESO_FRETE "Peso Frete",
       F.VALOR_TOTAL "Valor Total", CASE WHEN F.QUEMPAGA = 0 THEN 'Pago' ELSE 'A Pagar' END "Situção"
  FROM KORVA_PEC.FRETE_CTRC F
  LEFT JOIN KORVA_VEN.ENTIDADE R ON R.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE
  LEFT JOIN KORVA_VEN.ENTIDADE D ON D.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO
 ORDER BY F.DATA_EMISSAO DESC, F.NUMERO_CTRC DESC)sql"),
        2, 2, 1, pgWordSearch);
    // Nothing was chosen: the manifest keeps its bill and does not enter edit.
    if (numero.isNull())
        return;
    db::Query& m = *Lista->Q_ManifestoCarga;
    if (m.state() == db::DatasetState::Browse)
        m.edit();
    m.fieldByName(QStringLiteral("NUMERO_CTRC")).setValue(numero);
    DBNumEdit2Exit(DBNumEdit2);
}

// Resolves NUMERO_CTRC to one bill. If 150 exists in companies 1 and 2 and the list is on company
// 2, the bill of company 2 wins; among equals the highest ID_FRETE_CTRC does. Q_Pesquisa is left
// open on the result, and SpeedButton2Click relies on that.
void TF_ManifestoCargaDetalhe::leFrete()
{
    db::Query& m = *Lista->Q_ManifestoCarga;
    db::Params p;
    p.add(QStringLiteral("NUMERO")).setAsFloat(m.fieldByName(QStringLiteral("NUMERO_CTRC")).asFloat());
    p.add(QStringLiteral("EMPRESA")).setAsFloat(Lista->Empresa());
    // A number may be used by several companies: the list's company first.
    const db::Result r = sessao().exec(QStringLiteral("SELECT /*PRG# 5124*/ NOTAS_MANIFESTO, ID_FRETE_CTRC"
                                                      "  FROM KORVA_PEC.FRETE_CTRC WHERE NUMERO_CTRC = :NUMERO"
                                                      " ORDER BY CASE WHEN CODIGO_EMPRESA = :EMPRESA THEN 0 ELSE 1 END,"
                                                      "          ID_FRETE_CTRC DESC LIMIT 1"),
                                       p);
    // An unknown number empties notas and sets the bill's key to null below, so the manifest does
    // not keep the key of the bill read before.
    notas = r.rows() > 0 ? r.text(0, 0) : QString();
    if (m.state() == db::DatasetState::Browse)
        m.edit();
    m.fieldByName(QStringLiteral("ID_FRETE_CTRC")).setValue(r.rows() > 0 ? QVariant(r.text(0, 1).toDouble()) : QVariant());
    QStringList numeros;
    for (const QString& x : notas.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // Pieces that are not numbers are skipped, as the cast to numeric[] would fail on them.
        // Format 'f' with no decimals keeps long numbers whole: 12345678 would otherwise become
        // 1.23457e+07. So "10, 11,x" gives 10 and 11.
        const double v = x.trimmed().toDouble(&ok);
        if (ok)
            numeros << QString::number(v, 'f', 0);
    }
    Q_Pesquisa->close();
    // With no numbers the text is {}, an empty array that matches no invoice, so the query still
    // opens, with no rows.
    Q_Pesquisa->paramByName(QStringLiteral("NOTAS")).setAsString(QStringLiteral("{") + numeros.join(QLatin1Char(',')) +
                                                                 QStringLiteral("}"));
    Q_Pesquisa->paramByName(QStringLiteral("ID_FRETE_CTRC"))
        .setAsFloat(m.fieldByName(QStringLiteral("ID_FRETE_CTRC")).asFloat());
    Q_Pesquisa->open();
}

void TF_ManifestoCargaDetalhe::DBNumEdit2Exit(QObject*)
{
    leFrete();
}

// Saves the manifest and adds the bill's invoices it does not carry yet, in
// the save's one transaction.
void TF_ManifestoCargaDetalhe::SpeedButton2Click(QObject*)
{
    db::Query& m = *Lista->Q_ManifestoCarga;
    ExecutaOnExit();
    // Read again rather than trusting the last exit: F8 can be pressed while the cursor is still
    // in the number, and notas and Q_Pesquisa must belong to the number now in the record.
    leFrete();
    // Either the bill lists no invoices or none of them exists in its company. The manifest itself
    // is still saved and put back in edit before the message appears.
    if (notas.trimmed().isEmpty() || Q_Pesquisa->isEmpty()) {
        if (m.state() != db::DatasetState::Browse) {
            Grava();
            m.edit();
        }
        ui::Dialogs::instance().information(kSemNotas);
        return;
    }
    // Items are added only while the manifest's status is empty or G. With another status the save
    // goes ahead and the hook adds nothing.
    const bool gerado = m.fieldByName(QStringLiteral("SITUACAO")).isNull() ||
                        m.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("G");
    // Copied out before the save, so the hook does not depend on Q_Pesquisa, which each leFrete
    // closes and opens again.
    QList<std::pair<double, double>> itens;
    for (int k = 0; k < Q_Pesquisa->recordCount(); ++k)
        itens << std::pair{Q_Pesquisa->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).valueAt(k).toDouble(),
                           Q_Pesquisa->fieldByName(QStringLiteral("VALOR_TOTAL")).valueAt(k).toDouble()};
    // Read before the save, so a new manifest must already have its key at this point.
    const double id = m.fieldByName(QStringLiteral("ID_MANIFESTO_CARGA")).asFloat();
    const auto antes = OnCommit;
    // The hook below refers to local variables, so it must not outlive this call. The guard puts
    // the former hook back on return and on exception, and being declared after those variables it
    // runs before they are destroyed.
    const auto volta = qScopeGuard([this, antes] { OnCommit = antes; });
    OnCommit = [&, antes](bool excluido) {
        // The hook already in place still runs, and runs first.
        if (antes)
            antes(excluido);
        if (!gerado)
            return;
        for (const auto& [nota, valor] : itens) {
            db::Params p;
            p.add(QStringLiteral("MANIFESTO")).setAsFloat(id);
            p.add(QStringLiteral("NOTA")).setAsFloat(nota);
            p.add(QStringLiteral("VALOR")).setAsFloat(valor);
            // NOT EXISTS makes the button repeatable: if the manifest carries 10 and 11 and the
            // bill lists 10, 11 and 12, only 12 is inserted. The value is stored with the item, as
            // the invoice had it when the bill was read.
            sessao().exec(QStringLiteral("INSERT /*PRG# 5124*/ INTO KORVA_PEC.ITEM_MANIFESTO_CARGA (ID_ITEM_MANIFESTO_CARGA,"
                                         " SEQUENCIAL_NOTA_SAIDA, VALOR_NOTA, ID_MANIFESTO_CARGA)"
                                         " SELECT NEXTVAL('KORVA_PEC.SQ_ITEM_MANIFESTO_CARGA'), :NOTA, :VALOR, :MANIFESTO"
                                         "  WHERE NOT EXISTS (SELECT 1 FROM KORVA_PEC.ITEM_MANIFESTO_CARGA I"
                                         "                     WHERE I.ID_MANIFESTO_CARGA = :MANIFESTO"
                                         "                       AND I.SEQUENCIAL_NOTA_SAIDA = :NOTA)"),
                          p);
        }
    };
    if (m.state() == db::DatasetState::Browse)
        m.edit();
    // The hook set above does its inserts during this call; an exception from it skips the two
    // steps below.
    Grava();
    m.edit();
    // The items were inserted by plain SQL, so the open grid query does not know them until it is
    // read again.
    AbreItens();
}

void TF_ManifestoCargaDetalhe::b_ExcluiClick(QObject*)
{
    if (!Q_ManifestoCargaItem->active() || Q_ManifestoCargaItem->isEmpty())
        return;
    db::Query* manifesto = MainTable;
    // Puts MainTable back on the manifest after the deletion, also on exception, so that a later
    // save does not work on the items.
    const auto volta = qScopeGuard([this, manifesto] { MainTable = manifesto; });
    ExcluiRegistro(*Q_ManifestoCargaItem);
}

} // namespace korva
