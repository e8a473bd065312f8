/*
 * Shows the observation text of the centre's selection in a memo and writes it back to the table
 * that fits the kind of document. FormShow first settles whether the text may be edited. On
 * saving, gravaObservacoes reads TIPO from the centre's Q_Observacoes and picks the writer; each
 * writer pairs one UPDATE with its list of keys and ends in grava. The form keeps only a pointer
 * to the centre and works on its queries, so the centre must outlive it.
 */
#include "edoc/actions/U_eDocObservacao.h"

#include "core/Excecao.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/RowAsRead.h"
#include "db/Session.h"
#include "edoc/U_eDoc.h"
#include "ui/Abort.h"
#include "ui/DBMemo.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QLabel>
#include <QTextCursor>
#include <QVBoxLayout>

namespace korva {

namespace {

// The four statements share the parameter names :observacoes and :id, so grava can bind any of
// them alike. It also cuts the column name out of the text, which needs a single " SET " followed
// directly by the column and a space.
const QString kSaida = QStringLiteral(
    "UPDATE /*PRG# 8162*/ KORVA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :observacoes WHERE ID_NOTA_FISCAL = :id");
const QString kEntrada = QStringLiteral(
    "UPDATE /*PRG# 8163*/ KORVA_MAT.NOTA_ENTRADA SET OBSERVACOES_ADICIONAIS = :observacoes WHERE ID_NOTA_FISCAL = :id");
const QString kCTe =
    QStringLiteral("UPDATE /*PRG# 8164*/ KORVA_FIS.CTE SET OBSERVACOES_GERAIS = :observacoes WHERE ID_CTE = :id");
const QString kMDFe = QStringLiteral(
    "UPDATE /*PRG# 8165*/ KORVA_FIS.MDFE SET INFORMACAO_COMPLEMENTAR = :observacoes WHERE ID_MDFE = :id");

const QString kPerguntaNFe = QStringLiteral(
    "Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas NFe´s selecionadas.\r"
    "Cofirma a operação?");
const QString kPerguntaCTe = QStringLiteral(
    "Atenção! Existe mais de uma CTe selecionada. Esta observação será aplicada em todas CTe´s selecionadas.\r"
    "Cofirma a operação?");

} // namespace

TF_eDocObservacao::TF_eDocObservacao(TF_eDoc* centro, QWidget* parent) : TF_DetailGrid5(parent), m_centro(centro)
{
    setObjectName(QStringLiteral("F_eDocObservacao"));
    setWindowTitle(QStringLiteral("Observações"));
    B_Novo->setVisible(false);
    Novo1->setVisible(false);
    Label1 = new QLabel(QStringLiteral("Observações"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    DBMemo1 = new ui::DBMemo(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setDataSource(centro->DS_Observacoes);
    DBMemo1->setDataField(QStringLiteral("OBSERVACOES"));
    mainLayout()->addWidget(Label1);
    mainLayout()->addWidget(DBMemo1, 1);
    FirstTabField = DBMemo1;
    resize(520, 300);
}

void TF_eDocObservacao::FormShow(QObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    // A selection holding a cancelled invoice is shown, never changed.
    bool somenteLeitura = false;
    db::Query& notas = *m_centro->Q_NFeSelecionada;
    db::Query* obs = m_centro->Q_Observacoes;
    // A CT-e's or an MDF-e's observation opens only for documents in typing.
    const QString tipo = obs && obs->active() && !obs->isEmpty() ? obs->fieldByName(QStringLiteral("TIPO")).asString()
                                                                  : QString();
    // The invoice list does not matter for these two kinds, so a cancelled row in Q_NFeSelecionada
    // must not lock their text.
    const bool cte = tipo == QLatin1String("ct") || tipo == QLatin1String("mdf");
    if (notas.active() && !cte)
        for (int r = 0; r < notas.recordCount(); ++r)
            somenteLeitura = somenteLeitura ||
                             notas.fieldByName(QStringLiteral("SITUACAO")).valueAt(r).toString() == QLatin1String("C");
    DBMemo1->setReadOnly(somenteLeitura);
    B_Grava->setEnabled(!somenteLeitura);
    Grava1->setEnabled(!somenteLeitura);
    // Puts the caret after the existing text, so typing adds to it rather than landing in front.
    QTextCursor c = DBMemo1->textCursor();
    c.movePosition(QTextCursor::End);
    DBMemo1->setTextCursor(c);
}

void TF_eDocObservacao::B_GravaClick(QObject*)
{
    // FormShow disables the button for a locked selection; the test keeps a direct call of the
    // handler from writing then.
    if (!B_Grava->isEnabled())
        return;
    gravaObservacoes();
    close();
}

void TF_eDocObservacao::gravaObservacoes()
{
    db::Query& obs = *m_centro->Q_Observacoes;
    const QString tipo =
        obs.active() && !obs.isEmpty() ? obs.fieldByName(QStringLiteral("TIPO")).asString() : QString();
    if (tipo == QLatin1String("ne"))
        gravarObservacaoEntrada(*m_centro->Q_NFeSelecionada);
    else if (tipo == QLatin1String("ct"))
        gravarObservacaoCTe(*m_centro->Q_CTeSelecionado);
    else if (tipo == QLatin1String("mdf"))
        gravarObservacaoMDFe(obs.fieldByName(QStringLiteral("ID")).value());
    else
        gravarObservacaoSaida(*m_centro->Q_NFeSelecionada);
}

// Collects the column named by id from all rows in list order, read by row index. An empty list
// gives no keys, and grava then neither asks nor updates anything.
QVariantList TF_eDocObservacao::chaves(db::Query& Q_Notas, const QString& id)
{
    QVariantList r;
    for (int i = 0; i < Q_Notas.recordCount(); ++i)
        r.append(Q_Notas.fieldByName(id).valueAt(i));
    return r;
}

void TF_eDocObservacao::grava(const QVariantList& documentos, const QString& sql, const QString& pergunta)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    // Only a second document brings up the question; a single key goes straight to writing. No is
    // the default button, and an answer other than Yes leaves before a statement runs.
    if (documentos.size() > 1 &&
        d.message(pergunta, ui::MsgType::Warning, ui::Yes | ui::No, QStringLiteral("Atenção"), ui::No) != ui::Yes)
        return;
    const QString texto = DBMemo1->text();
    // The document whose text the memo shows is written only while its text is
    // still what the centre read: another user's change of it is kept.
    db::Query& obs = *m_centro->Q_Observacoes;
    // Stays invalid without an open row, and the documents are then written without the
    // comparison. Keys are matched as text below, so one that the two queries deliver in different
    // numeric types still matches.
    const QVariant mostrado =
        obs.active() && !obs.isEmpty() ? obs.fieldByName(QStringLiteral("ID")).value() : QVariant();
    // From kSaida, the part after " SET " is "OBSERVACOES_CORPO = :observacoes WHERE ...", and its
    // first word gives OBSERVACOES_CORPO, the column checked against the OBSERVACOES that was
    // read.
    const QString coluna = sql.section(QStringLiteral(" SET "), 1).section(QLatin1Char(' '), 0, 0);
    try {
        db::Session* s = db::Session::defaultSession();
        s->transact([&] {
            for (const QVariant& documento : documentos) {
                db::Params p;
                p.add(QStringLiteral("observacoes")).setAsString(texto);
                p.add(QStringLiteral("id")).setValue(documento);
                if (mostrado.isValid() && documento.toString() == mostrado.toString())
                    s->exec(sql, p, db::RowAsRead().add(coluna, obs, QStringLiteral("OBSERVACOES")));
                else
                    s->exec(sql, p);
            }
        });
    } catch (const std::exception& e) {
        d.error(QStringLiteral("Problemas ao gravar Observações!\r") + QString::fromUtf8(e.what()));
    }
}

void TF_eDocObservacao::gravarObservacaoSaida(db::Query& Q_Notas)
{
    grava(chaves(Q_Notas, QStringLiteral("ID_NOTA_FISCAL")), kSaida, kPerguntaNFe);
}

void TF_eDocObservacao::gravarObservacaoEntrada(db::Query& Q_Notas)
{
    grava(chaves(Q_Notas, QStringLiteral("ID_NOTA_FISCAL")), kEntrada, kPerguntaNFe);
}

void TF_eDocObservacao::gravarObservacaoCTe(db::Query& Q_Notas)
{
    grava(chaves(Q_Notas, QStringLiteral("ID_CTE")), kCTe, kPerguntaCTe);
}

void TF_eDocObservacao::gravarObservacaoMDFe(const QVariant& id_mdfe)
{
    // A single key never reaches the question, so its text can be empty.
    grava({id_mdfe}, kMDFe, QString());
}

} // namespace korva
