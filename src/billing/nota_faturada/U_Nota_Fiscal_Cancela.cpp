/*
 * Asks for a reason and cancels the invoice on the list's current row. Showing the window runs
 * FormShow, which decides whether a reprint may be asked for; OK asks for confirmation and hands
 * over to cancela, which does all the database work in one transaction. Closing the window runs
 * the list's query again. The invoice, order and company are read from the list's query when
 * needed, so F_Nota_Faturada must exist while the window is in use.
 */
#include "billing/nota_faturada/U_Nota_Fiscal_Cancela.h"

#include "billing/faturamento/U_Faturamento.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>

namespace korva {

TF_Nota_Fiscal_Cancela* F_Nota_Fiscal_Cancela = nullptr;

namespace {

const QString kConfirma = QStringLiteral("Confirma o cancelamento da Nota de Saida!");
const QString kConcluido = QStringLiteral("Cancelamento Concluído!");

// Returns the list's own query, not a copy, so closing or opening it acts on the list.
// F_Nota_Faturada is dereferenced without a test, so callers need it to be set.
db::Query& lista()
{
    return *F_Nota_Faturada->Q_Nota_Fiscal;
}

QString campo(const char* nome)
{
    return lista().fieldByName(QString::fromLatin1(nome)).asString();
}

} // namespace

TF_Nota_Fiscal_Cancela::TF_Nota_Fiscal_Cancela(QWidget* parent) : TFilter(parent)
{
    setObjectName(QStringLiteral("F_Nota_Fiscal_Cancela"));
    setWindowTitle(QStringLiteral("Cancelamento de Nota Fiscal de Saída"));
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Motivo do Cancelamento"), this));
    Edit1 = new ui::Edit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(40);
    linha->addWidget(Edit1, 1);
    mainLayout()->addLayout(linha);
    CheckBox1 = new QCheckBox(QStringLiteral("Gerar uma nova nota para re-impressão"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    mainLayout()->addWidget(CheckBox1);
    Q_Nota = new db::Query(this);
    Q_Nota->setObjectName(QStringLiteral("Q_Nota"));
    // Finds the order's invoices that are not cancelled; cancela only asks whether there are any.
    // In SQL a null situacao fails the <> test too, so such a row is not returned.
    Q_Nota->setSql(QStringList{QStringLiteral("SELECT /*PRG# 4497*/ * FROM korva_mat.nota_saida"),
                               QStringLiteral("WHERE sequencial_pedido = :sequencial_pedido"),
                               QStringLiteral("  AND situacao <> 'C'")});
    Q_Distribuicao = new db::Query(this);
    Q_Distribuicao->setObjectName(QStringLiteral("Q_Distribuicao"));
}

TF_Nota_Fiscal_Cancela::~TF_Nota_Fiscal_Cancela()
{
    if (F_Nota_Fiscal_Cancela == this)
        F_Nota_Fiscal_Cancela = nullptr;
}

void TF_Nota_Fiscal_Cancela::showEvent(QShowEvent* event)
{
    TFilter::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; skipping them keeps FormShow to the shows the program itself asks for.
    if (!event->spontaneous())
        ui::guard([this] { FormShow(this); });
}

void TF_Nota_Fiscal_Cancela::FormShow(QObject*)
{
    const QString metodo = BuscaConfig(QStringLiteral("calculo_faturamento")).toString();
    CheckBox1->setEnabled(campo("SITUACAO") == QLatin1String("I") && metodo != QLatin1String("METODO_B") &&
                          metodo != QLatin1String("METODO_H"));
}

void TF_Nota_Fiscal_Cancela::closeEvent(QCloseEvent* event)
{
    TFilter::closeEvent(event);
    // Runs on every close, also after a refused confirmation. The query has to be closed first,
    // since reopening is what fetches the changed rows.
    if (F_Nota_Faturada)
        ui::guard([] {
            db::Query& q = lista();
            q.close();
            q.open();
        });
}

void TF_Nota_Fiscal_Cancela::B_OKClick(QObject* Sender)
{
    TFilter::B_OKClick(Sender);
    if (ui::Dialogs::instance().message(kConfirma, ui::MsgType::Information, ui::Yes | ui::No) != ui::Yes)
        return;
    cancela();
    // Reached only when cancela returns normally: it passes errors on after the rollback, so a
    // failed cancellation never reports completion.
    ui::Dialogs::instance().information(kConcluido);
}

void TF_Nota_Fiscal_Cancela::cancela()
{
    db::Session& s = *db::Session::defaultSession();
    const double nota = lista().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat();
    const double pedido = lista().fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat();
    const QString ramo = RamoAtividade(lista().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    const bool metodoB = BuscaConfig(QStringLiteral("calculo_faturamento")).toString() == QLatin1String("METODO_B");
    // These three business lines, or METODO_B with any business line, cancel through the stored
    // procedure.
    const bool pelaBase = ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP") ||
                          ramo == QLatin1String("AGRI") || metodoB;
    bool marchant = false;
    // The billing window may be absent, or its query closed or empty; marchant then stays false.
    // The two columns are looked up with findField and tested because the query may lack them.
    if (F_Faturamento && F_Faturamento->Q_Romaneio->active() && !F_Faturamento->Q_Romaneio->isEmpty()) {
        db::Query& r = *F_Faturamento->Q_Romaneio;
        const db::Field* m = r.findField(QStringLiteral("MARCHANT"));
        const db::Field* d = r.findField(QStringLiteral("DISTRIBUIR"));
        marchant = (m && m->asFloat() > 0) || (d && d->asString() == QLatin1String("C"));
    }
    const int reimprimir = CheckBox1->isChecked() ? 1 : 0;
    // A transaction that is already open is joined, and the commit or rollback at the end then
    // covers its earlier work too.
    if (!s.inTransaction())
        s.startTransaction();
    try {
        db::Params motivo;
        motivo.add(QStringLiteral("mensagem")).setAsString(Edit1->text());
        motivo.add(QStringLiteral("sequencial")).setAsFloat(nota);
        s.exec(QStringLiteral("Update /*PRG# 4497*/ korva_mat.nota_saida "
                              "   set Observacoes_Livros_Fiscais = :mensagem "
                              " where sequencial_nota_saida = :sequencial "),
               motivo);
        if (pelaBase) {
            s.call(QStringLiteral("korva_ven.pkg_pedido__cancelar_nota_saida"), {pedido, nota, reimprimir});
            // Without a reprint, the batches tied to this invoice's items lose their distributed
            // mark and their link to the item. With a reprint they stay as they are.
            if (reimprimir == 0 && marchant) {
                db::Params p;
                p.add(QStringLiteral("sequencial_nota_saida")).setAsFloat(nota);
                s.exec(QStringLiteral("UPDATE /*PRG# 4497*/ KORVA_VEN.ITEM_PEDIDO_LOTE L"
                                      "   SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL"
                                      " WHERE L.DISTRIBUIDO = 1"
                                      "   AND L.ID_ITEM_SAIDA_PRODUTO IN (SELECT I.ID_ITEM_SAIDA_PRODUTO"
                                      "                                     FROM KORVA_VEN.ITEM_SAIDA_PRODUTO I"
                                      "                                    WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida)"),
                       p);
            }
        }
        // With neither flag set, the order is cancelled directly. Otherwise it is cancelled only
        // if no live invoice remains: an order with two invoices, one of them still 'I', returns a
        // row from Q_Nota and stays open. The check must follow the procedure call, whose result
        // it depends on.
        bool cancelaPedido = !marchant && !pelaBase;
        if (!cancelaPedido) {
            Q_Nota->close();
            Q_Nota->paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(pedido);
            Q_Nota->open();
            cancelaPedido = Q_Nota->isEmpty();
            Q_Nota->close();
        }
        if (cancelaPedido) {
            db::Params p;
            p.add(QStringLiteral("parametro")).setAsFloat(reimprimir);
            p.add(QStringLiteral("sequencial")).setAsFloat(pedido);
            s.exec(QStringLiteral("Update /*PRG# 4497*/ korva_ven.pedido "
                                  "   set situacao = 'C', "
                                  "       reimprimir_nota = :parametro "
                                  " where sequencial_pedido = :sequencial "),
                   p);
        }
        if (s.inTransaction())
            s.commit();
    } catch (...) {
        // Tested again so that no rollback is asked for once the transaction has ended.
        if (s.inTransaction())
            s.rollback();
        throw;
    }
}

} // namespace korva
