/*
 * Writes one text into the body remarks of the invoices marked in the invoice list, either
 * replacing or extending what they hold. FormShow starts the memo from the list's current invoice,
 * and B_OKClick updates the marked ones in a single transaction. Both reach the list through
 * F_Nota_Faturada, which must exist before this window is shown.
 */
#include "shipping/fretes/U_AtualizaObservacaoNota.h"

#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/RowAsRead.h"
#include "db/Session.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Memo.h"
#include "ui/RadioGroup.h"

#include <QLabel>
#include <QVBoxLayout>

namespace korva {

TF_AtualizaObservacaoNota* F_AtualizaObservacaoNota = nullptr;

TF_AtualizaObservacaoNota::TF_AtualizaObservacaoNota(QWidget* parent) : TFilter(parent)
{
    setObjectName(QStringLiteral("F_AtualizaObservacaoNota"));
    setWindowTitle(QStringLiteral("Atualizar Observação das Notas "));
    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    v->addWidget(new QLabel(QStringLiteral("Observação Corpo"), corpo));
    Memo1 = new ui::Memo(corpo);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    v->addWidget(Memo1, 1);
    RadioGroup1 = new ui::RadioGroup(QStringLiteral("Opção"), corpo);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // The order matters: B_OKClick takes index 1 as append and any other as replace.
    RadioGroup1->setItems({QStringLiteral("Sobrepor"), QStringLiteral("Acrescentar")});
    RadioGroup1->setColumns(2);
    RadioGroup1->setItemIndex(0);
    v->addWidget(RadioGroup1);
    mainLayout()->addWidget(corpo, 1);
    resize(520, 300);
}

// Calls FormShow from Qt's show event, so the memo is filled when the window appears and not when
// it is built.
void TF_AtualizaObservacaoNota::showEvent(QShowEvent* event)
{
    TFilter::showEvent(event);
    FormShow(this);
}

// With no current invoice, or one without remarks, the memo keeps the text it already has.
void TF_AtualizaObservacaoNota::FormShow(QObject*)
{
    db::Query& q = *F_Nota_Faturada->Q_Nota_Fiscal;
    if (q.active() && !q.isEmpty()) {
        const QString obs = q.fieldByName(QStringLiteral("OBSERVACOES_CORPO")).asString();
        if (!obs.isEmpty())
            Memo1->setPlainText(obs);
    }
}

// The text is appended to what is stored, not to the list's copy, so that a
// second append or another user's change is kept; only generated invoices
// change, all of them or none.
void TF_AtualizaObservacaoNota::B_OKClick(QObject* Sender)
{
    const QString texto = Memo1->toPlainText();
    const bool acrescenta = RadioGroup1->itemIndex() == 1;
    // The cast gives the parameter a type, which CONCAT alone does not settle. CONCAT skips nulls:
    // a stored 'A' with 'B' becomes 'A B', and a null becomes ' B'. An invoice whose SITUACAO is
    // not 'G' matches no row in either statement.
    const QString sql =
        acrescenta ? QStringLiteral("UPDATE /*PRG# 5115*/ KORVA_MAT.NOTA_SAIDA"
                                    "   SET OBSERVACOES_CORPO = CONCAT(OBSERVACOES_CORPO, ' ', :texto::varchar)"
                                    " WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND SITUACAO = 'G'")
                   : QStringLiteral("UPDATE /*PRG# 5115*/ KORVA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :texto"
                                    " WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND SITUACAO = 'G'");
    // Replacing overwrites the text the memo started from only while it is
    // still what the list read: another user's change of it is kept.
    db::Query& lista = *F_Nota_Faturada->Q_Nota_Fiscal;
    // The key of the list's current invoice, the one FormShow reads; it stays an invalid QVariant
    // when there is none, and then no invoice gets the comparison below.
    const QVariant mostrada = lista.active() && !lista.isEmpty()
                                  ? lista.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value()
                                  : QVariant();
    db::Session& s = *db::Session::defaultSession();
    s.startTransaction();
    try {
        for (const QVariant& nota : F_Nota_Faturada->DBGrid1->selectedKeys()) {
            db::Params p;
            p.add(QStringLiteral("texto")).setAsString(texto);
            p.add(QStringLiteral("sequencial_nota_saida")).setAsFloat(nota.toDouble());
            // With 10, 11 and 12 marked and 11 current, a replace passes the remarks as read for
            // 11 only, since the memo never showed the other two. An append needs no such check,
            // because it builds on the stored text.
            if (!acrescenta && mostrada.isValid() && nota.toDouble() == mostrada.toDouble())
                s.exec(sql, p, db::RowAsRead(lista, {QStringLiteral("OBSERVACOES_CORPO")}));
            else
                s.exec(sql, p);
        }
        s.commit();
    } catch (...) {
        // The session may no longer be in a transaction when the error arrives, so this is asked
        // before rolling back.
        if (s.inTransaction())
            s.rollback();
        // Passing the error on also skips the base handler below, so the OK is completed only
        // after a commit.
        throw;
    }
    TFilter::B_OKClick(Sender);
}

} // namespace korva
