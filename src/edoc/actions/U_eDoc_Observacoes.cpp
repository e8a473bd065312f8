/*
 * Opens the dialog with the observations of a selected invoice, or of a CT-e or MDF-e when
 * mostraObservacoes() is given that id. Both buttons take the same path: the selection is read,
 * its situations are checked, and the first invoice is loaded into Q_Observacoes before the dialog
 * appears. That query and its data source belong to the form and are reused from one opening to
 * the next.
 */
#include "edoc/U_eDoc.h"

#include "db/Field.h"
#include "db/Query.h"
#include "edoc/actions/U_eDocObservacao.h"
#include "ui/Abort.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"

#include <memory>

namespace korva {

namespace {

// One query serves four tables, and TIPO tells which one a row came from. An id left null matches
// nothing, so its branch adds no row. The invoice id is looked up among both outgoing and incoming
// invoices.
const QString kSqlObservacoes = QStringLiteral(R"sql(SELECT /*PRG# 8161*/ 'ns' TIPO, NS.ID_NOTA_FISCAL ID, NS.OBSERVACOES_CORPO OBSERVACOES
  FROM KORVA_MAT.NOTA_SAIDA NS WHERE NS.ID_NOTA_FISCAL = :id_nota_fiscal
UNION ALL
SELECT 'ne', NE.ID_NOTA_FISCAL, NE.OBSERVACOES_ADICIONAIS
  FROM KORVA_MAT.NOTA_ENTRADA NE WHERE NE.ID_NOTA_FISCAL = :id_nota_fiscal
UNION ALL
SELECT 'ct', C.ID_CTE, C.OBSERVACOES_GERAIS FROM KORVA_FIS.CTE C WHERE C.ID_CTE = :id_cte
UNION ALL
SELECT 'mdf', M.ID_MDFE, M.INFORMACAO_COMPLEMENTAR FROM KORVA_FIS.MDFE M WHERE M.ID_MDFE = :id_mdfe)sql");

} // namespace

void TF_eDoc::btnObservacoesRomaneioClick(QObject*)
{
    observacoes();
}

void TF_eDoc::btnObservacoesCompraGadoClick(QObject*)
{
    observacoes();
}

void TF_eDoc::verificaSelecaoObservacoes(db::Query& Lista)
{
    // A cancelled invoice counts in both naoDigitacao and canceladas, because 'C' also differs
    // from 'D'.
    int total = 0, naoDigitacao = 0, canceladas = 0;
    for (Lista.first(); !Lista.eof(); Lista.next()) {
        const QString situacao = Lista.fieldByName(QStringLiteral("SITUACAO")).asString();
        ++total;
        naoDigitacao += situacao != QLatin1String("D");
        canceladas += situacao == QLatin1String("C");
    }
    ui::Dialogs& d = ui::Dialogs::instance();
    if (total == 0) {
        d.warning(QStringLiteral("Selecione uma nota para prosseguir!"));
        // The abort has to end observacoes() as well, since this method returns nothing that its
        // caller could test.
        ui::Abort();
    }
    if (naoDigitacao > 0 && canceladas == 0) {
        d.warning(QStringLiteral("Somente é permitido alterar observações de notas fiscais em digitaçao!"));
        ui::Abort();
    }
}

void TF_eDoc::gerenciaObservacoes(db::Query&) {}

void TF_eDoc::observacoes()
{
    db::Query& lista = *selecionarNFe();
    verificaSelecaoObservacoes(lista);
    gerenciaObservacoes(lista);
    // The check left the cursor at the end of the list, so it must go back before the id is read.
    lista.first();
    mostraObservacoes(lista.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).value(), QVariant());
}

void TF_eDoc::mostraObservacoes(const QVariant& id_nota_fiscal, const QVariant& id_cte, const QVariant& id_mdfe)
{
    // Created on the first call only; later calls just change the parameters and reopen.
    if (!Q_Observacoes) {
        Q_Observacoes = new db::Query(this);
        Q_Observacoes->setObjectName(QStringLiteral("Q_Observacoes"));
        Q_Observacoes->setSql(kSqlObservacoes);
        Q_Observacoes->setCachedUpdates(true);
        DS_Observacoes = new ui::DataSource(Q_Observacoes, this);
    }
    Q_Observacoes->close();
    Q_Observacoes->paramByName(QStringLiteral("id_nota_fiscal")).setValue(id_nota_fiscal);
    Q_Observacoes->paramByName(QStringLiteral("id_cte")).setValue(id_cte);
    Q_Observacoes->paramByName(QStringLiteral("id_mdfe")).setValue(id_mdfe);
    Q_Observacoes->open();
    // The dialog is built after the query is open and is destroyed when this method returns.
    auto dialogo = std::make_unique<TF_eDocObservacao>(this, this);
    ui::Dialogs::instance().showModal(dialogo.get());
}

} // namespace korva
