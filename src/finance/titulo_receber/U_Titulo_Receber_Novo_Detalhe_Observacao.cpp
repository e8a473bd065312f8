// "Observações" of the receivable title detail: free rows of day, invoice,
// series and value, kept in the cache and written with the title's save.
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Aba.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Estilo.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

using namespace titulo_receber;

namespace {

// The aliases carry the meaning of the four generic columns: OBSERVACAO1 is read as DIA,
// OBSERVACAO4 as VALOR. The write statements, the event handlers and the grid columns use these
// aliases, so renaming one here means renaming it there too.
const char* const kSqlObservacao = R"sql(SELECT /*PRG #4050*/ ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER,
       OBSERVACAO1 DIA, OBSERVACAO2 N_NOTA, OBSERVACAO3 SERIE, OBSERVACAO4 VALOR
  FROM KORVA_FIN.TITULO_RECEBER_OBSERVACAO
 WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL
 ORDER BY ID_TITULO_RECEBER_OBSERVACAO)sql";

} // namespace

// Creates the query, its three write statements, its handlers and the buttons and grid of
// TabSheet3. It has to run before AbreObservacao and the button handlers, which use these objects
// unchecked.
void TF_Titulo_Receber_Novo_Detalhe::montaObservacao()
{
    Q_Observacao = new db::Query(this);
    Q_Observacao->setObjectName(QStringLiteral("Q_Observacao"));
    Q_Observacao->setSql(QString::fromUtf8(kSqlObservacao));
    // With cached updates a post only changes the cache; the statements below run when
    // applyUpdates is called.
    Q_Observacao->setCachedUpdates(true);
    db::UpdateSql& u = Q_Observacao->updateSql();
    u.insertSQL = QStringList{QStringLiteral(
        "INSERT /*PRG #4050*/ INTO KORVA_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO,"
        " SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1, OBSERVACAO2, OBSERVACAO3, OBSERVACAO4)"
        " VALUES (:ID_TITULO_RECEBER_OBSERVACAO, :SEQUENCIAL_TITULO_RECEBER, :DIA, :N_NOTA, :SERIE, :VALOR)")};
    // The row is found by the OLD_ value of its key, the one it was read with, while the SET part
    // writes the current values.
    u.modifySQL = QStringList{QStringLiteral(
        "UPDATE /*PRG #4050*/ KORVA_FIN.TITULO_RECEBER_OBSERVACAO SET ID_TITULO_RECEBER_OBSERVACAO = :ID_TITULO_RECEBER_OBSERVACAO,"
        " SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1 = :DIA, OBSERVACAO2 = :N_NOTA,"
        " OBSERVACAO3 = :SERIE, OBSERVACAO4 = :VALOR WHERE ID_TITULO_RECEBER_OBSERVACAO = :OLD_ID_TITULO_RECEBER_OBSERVACAO")};
    u.deleteSQL = QStringList{QStringLiteral("DELETE /*PRG #4050*/ FROM KORVA_FIN.TITULO_RECEBER_OBSERVACAO"
                                             " WHERE ID_TITULO_RECEBER_OBSERVACAO = :OLD_ID_TITULO_RECEBER_OBSERVACAO")};
    Q_Observacao->afterOpen = [](db::Dataset& q) {
        q.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    // A new row gets its own key from the sequence and the title's CHAVE as its parent, so the
    // title must already hold its key when a row is inserted.
    Q_Observacao->afterInsert = [this](db::Dataset& q) {
        q.fieldByName(QStringLiteral("ID_TITULO_RECEBER_OBSERVACAO"))
            .setAsFloat(ProximoSequencial(QStringLiteral("korva_fin.sq_titulo_receber_observacao")));
        q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setValue(titulo().fieldByName(QStringLiteral("CHAVE")).value());
    };
    // A row without its day or value is dropped: a new one simply goes, a
    // stored one is deleted when the cache is applied.
    Q_Observacao->afterPost = [](db::Dataset& q) {
        // N_NOTA and SERIE may stay blank: a row with day and value but no invoice is kept, one
        // with invoice and series but no value is dropped.
        if (q.fieldByName(QStringLiteral("DIA")).isNull() || q.fieldByName(QStringLiteral("VALOR")).isNull())
            q.remove();
    };
    DS_Observacao = new ui::DataSource(Q_Observacao, this);

    AbaGrade aba(TabSheet3);
    b_add_pagar = aba.botao("b_add_pagar", "Adiciona");
    b_modifica_pagar = aba.botao("b_modifica_pagar", "Modifica");
    b_exclui_pagar = aba.botao("b_exclui_pagar", "Exclui");
    DBGrid3 = aba.grade("DBGrid3", DS_Observacao,
                        {ui::Coluna("DIA", "Dia"), ui::Coluna("N_NOTA", "Nota Nº"), ui::Coluna("SERIE", "Série"),
                         ui::Coluna("VALOR", "Valor")},
                        false);
    ui::on(b_add_pagar, &QAbstractButton::clicked, this, [this] { b_add_pagarClick(b_add_pagar); });
    ui::on(b_modifica_pagar, &QAbstractButton::clicked, this, [this] { b_modifica_pagarClick(b_modifica_pagar); });
    ui::on(b_exclui_pagar, &QAbstractButton::clicked, this, [this] { b_exclui_pagarClick(b_exclui_pagar); });
}

void TF_Titulo_Receber_Novo_Detalhe::AbreObservacao()
{
    // The query is closed first so that opening it again reads the rows of the title now current.
    Q_Observacao->close();
    Q_Observacao->paramByName(QStringLiteral("SEQUENCIAL")).setValue(titulo().fieldByName(QStringLiteral("CHAVE")).value());
    Q_Observacao->open();
    // The rows are read in any case; only the tab's visibility depends on codigo_cooperativa being
    // above zero.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet3), BuscaConfig(QStringLiteral("codigo_cooperativa")).toDouble() > 0);
}

void TF_Titulo_Receber_Novo_Detalhe::b_add_pagarClick(QObject*)
{
    // A title still being inserted is saved first, so the observation hangs on a stored title, and
    // then put back into edit. A return title (TituloDevolucao) skips this and keeps its rows in
    // the cache.
    if (inserindo() && !m_lista->TituloDevolucao) {
        Grava();
        titulo().edit();
    }
    Q_Observacao->insert();
    DBGrid3->setFocus();
}

void TF_Titulo_Receber_Novo_Detalhe::b_modifica_pagarClick(QObject*)
{
    Q_Observacao->edit();
    DBGrid3->setFocus();
}

void TF_Titulo_Receber_Novo_Detalhe::b_exclui_pagarClick(QObject*)
{
    if (!Q_Observacao->active() || Q_Observacao->isEmpty())
        return;
    // Unlike an added or changed row, a deletion is applied at once instead of waiting for the
    // title's save. applyUpdates works on the whole cache, so other posted rows still waiting
    // there go along with it.
    Q_Observacao->remove();
    Q_Observacao->applyUpdates();
    if (!m_lista->TituloDevolucao)
        Q_Observacao->commitUpdates();
}

// The save's observation step: the pending row posted (an empty one
// dropped) and the rows written before the title's own save.
void TF_Titulo_Receber_Novo_Detalhe::GravaObservacao()
{
    db::Query& q = *Q_Observacao;
    if (!q.active())
        return;
    // Posting comes before applyUpdates because it fires afterPost, which drops an incomplete row
    // before anything is written.
    if (q.state() == db::DatasetState::Edit || q.state() == db::DatasetState::Insert)
        q.post();
    q.applyUpdates();
    // For a return title the updates are applied but the cache is left uncommitted here.
    if (!m_lista->TituloDevolucao)
        q.commitUpdates();
}

} // namespace korva
