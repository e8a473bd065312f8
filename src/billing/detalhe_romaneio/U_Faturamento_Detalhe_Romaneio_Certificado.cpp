// The national sanitary certificates (CSN) of a load list: typed one per
// row and written as each row is posted, apart from the load list's save.
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_Romaneio.h"

#include "billing/detalhe_romaneio/DetalheRomaneioComum.h"
#include "core/U_KORVA.h"
#include "db/Query.h"
#include "db/Session.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace korva {

using namespace detalhe_romaneio;

namespace {

// Certificates are typed in a grid over Q_Certificado and reach the database row by row. An
// appended row gets its id and load list key in the after-insert event; leaving the grid or saving
// the screen posts it; the before-post event discards a row with no number; and the after-post
// event applies the cached change and commits. Deleting a stored row applies and commits in the
// same way, so undoing the load list's own edits does not bring a certificate back. The dataset
// must exist before the controls, and both before the events are wired.
bool semNumero(db::Dataset& ds)
{
    return ds.fieldByName(QStringLiteral("CERTIFICADO_SANITARIO_NACIONAL")).asString().trimmed().isEmpty();
}

} // namespace

void TF_Faturamento_Detalhe_Romaneio::criaDatasetsCertificado()
{
    Q_Certificado = consulta("Q_Certificado", QStringLiteral(R"sql(SELECT /*PRG#4407*/ ID_ROMANEIO_CERTIFICADO, SEQUENCIAL_ROMANEIO, CERTIFICADO_SANITARIO_NACIONAL
  FROM KORVA_VEN.ROMANEIO_CERTIFICADO
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY ID_ROMANEIO_CERTIFICADO)sql"));
    // With cached updates a post or a delete stays in memory until applyUpdates sends it through
    // the statements below, so each path that changes a row has to call it.
    Q_Certificado->setCachedUpdates(true);
    Q_Certificado->updateSql().insertSQL = QStringList{QStringLiteral(R"sql(INSERT /*PRG#4407*/ INTO KORVA_VEN.ROMANEIO_CERTIFICADO
       (ID_ROMANEIO_CERTIFICADO, SEQUENCIAL_ROMANEIO, CERTIFICADO_SANITARIO_NACIONAL)
VALUES (:ID_ROMANEIO_CERTIFICADO, :SEQUENCIAL_ROMANEIO, :CERTIFICADO_SANITARIO_NACIONAL))sql")};
    // The row is found by the OLD_ value of its key, as it was read, because the SET list also
    // writes the key columns.
    Q_Certificado->updateSql().modifySQL = QStringList{QStringLiteral(R"sql(UPDATE /*PRG#4407*/ KORVA_VEN.ROMANEIO_CERTIFICADO
   SET ID_ROMANEIO_CERTIFICADO = :ID_ROMANEIO_CERTIFICADO, SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO,
       CERTIFICADO_SANITARIO_NACIONAL = :CERTIFICADO_SANITARIO_NACIONAL
 WHERE ID_ROMANEIO_CERTIFICADO = :OLD_ID_ROMANEIO_CERTIFICADO)sql")};
    Q_Certificado->updateSql().deleteSQL = QStringList{QStringLiteral(R"sql(DELETE /*PRG#4407*/ FROM KORVA_VEN.ROMANEIO_CERTIFICADO
 WHERE ID_ROMANEIO_CERTIFICADO = :OLD_ID_ROMANEIO_CERTIFICADO AND SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO)sql")};
    DS_Certificado = new ui::DataSource(Q_Certificado, this);
}

void TF_Faturamento_Detalhe_Romaneio::criaControlesCertificado()
{
    auto* v = new QVBoxLayout(TabSheet3);
    auto* barra = new QHBoxLayout;
    btn_Adiciona = new ui::SpeedButton({}, TabSheet3);
    btn_Adiciona->setObjectName(QStringLiteral("btn_Adiciona"));
    btn_Adiciona->setText(QStringLiteral("Adiciona"));
    btn_excluir = new ui::SpeedButton({}, TabSheet3);
    btn_excluir->setObjectName(QStringLiteral("btn_excluir"));
    btn_excluir->setText(QStringLiteral("Exclui"));
    barra->addWidget(btn_Adiciona);
    barra->addWidget(btn_excluir);
    barra->addStretch(1);
    v->addLayout(barra);
    DBGrid2 = new ui::DBGrid(TabSheet3);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataSource(DS_Certificado);
    DBGrid2->setColumns({{QStringLiteral("CERTIFICADO_SANITARIO_NACIONAL"), QStringLiteral("CSN"), false}});
    v->addWidget(DBGrid2, 1);
}

void TF_Faturamento_Detalhe_Romaneio::ligaEventosCertificado()
{
    using ui::on;
    on(btn_Adiciona, &QAbstractButton::clicked, this, [this] { btn_AdicionaClick(btn_Adiciona); });
    on(btn_excluir, &QAbstractButton::clicked, this, [this] { btn_excluirClick(btn_excluir); });
    on(Adiciona1, &QAction::triggered, this, [this] { btn_AdicionaClick(Adiciona1); });
    on(Exclui1, &QAction::triggered, this, [this] { btn_excluirClick(Exclui1); });
    Modifica1->setEnabled(false);
    // Despite its name, the handler runs when the focus leaves the grid as a whole, not at each
    // change of column.
    DBGrid2->onExit = [this](QObject* s) { DBGrid2ColExit(s); };
    Q_Certificado->afterInsert = [this](db::Dataset& d) { Q_CertificadoAfterInsert(d); };
    Q_Certificado->beforePost = [this](db::Dataset& d) { Q_CertificadoBeforePost(d); };
    Q_Certificado->afterPost = [this](db::Dataset& d) { Q_CertificadoAfterPost(d); };
}

void TF_Faturamento_Detalhe_Romaneio::AbreCertificados()
{
    // The query is closed first so that opening it runs the SELECT again with the key of the load
    // list now on the screen.
    Q_Certificado->close();
    Q_Certificado->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
    Q_Certificado->open();
}

void TF_Faturamento_Detalhe_Romaneio::btn_AdicionaClick(QObject*)
{
    // The dataset may not have been opened yet for this load list; append needs it open.
    if (!Q_Certificado->active())
        AbreCertificados();
    Q_Certificado->append();
    DBGrid2->setFocus();
    DBGrid2->setSelectedIndex(0);
}

void TF_Faturamento_Detalhe_Romaneio::btn_excluirClick(QObject*)
{
    if (!Q_Certificado->active() || Q_Certificado->isEmpty()) {
        ui::Dialogs::instance().message(QStringLiteral("Não existe nenhum registro para ser excluído!"), ui::MsgType::Warning,
                                        ui::Ok, QStringLiteral(".:: Advertência ::."));
        return;
    }
    // A row still being inserted was never sent to the database, since posting is what writes it,
    // so cancelling is enough and no DELETE is needed.
    if (editando(*Q_Certificado) && Q_Certificado->state() == db::DatasetState::Insert) {
        Q_Certificado->cancel();
        return;
    }
    Q_Certificado->remove();
    Q_Certificado->applyUpdates();
    Q_Certificado->commitUpdates();
    db::Session& s = *db::Session::defaultSession();
    // This ends whatever transaction is open on the default session, not just the delete, so the
    // button's code must not be called in the middle of a wider unit of work.
    if (s.inTransaction())
        s.commit();
}

void TF_Faturamento_Detalhe_Romaneio::DBGrid2ColExit(QObject*)
{
    // A typed row is posted here, which also writes and commits it through the after-post event. A
    // row with no number is left alone, so merely passing through the grid writes nothing.
    if (editando(*Q_Certificado) && !semNumero(*Q_Certificado))
        Q_Certificado->post();
    // A fresh row is opened for the next number, so several can be typed one after another; a row
    // already being inserted is reused instead of adding a second one.
    if (Q_Certificado->active() && Q_Certificado->state() != db::DatasetState::Insert)
        Q_Certificado->append();
    DBGrid2->setSelectedIndex(0);
}

void TF_Faturamento_Detalhe_Romaneio::Q_CertificadoAfterInsert(db::Dataset& DataSet)
{
    // The key is drawn from the sequence as soon as the row is opened, so a row later discarded
    // leaves a gap in the numbers.
    DataSet.fieldByName(QStringLiteral("ID_ROMANEIO_CERTIFICADO"))
        .setAsFloat(ProximoSequencial(QStringLiteral("KORVA_VEN.SQ_ROMANEIO_CERTIFICADO")));
    DataSet.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
}

// A row without a number is discarded instead of posted.
void TF_Faturamento_Detalhe_Romaneio::Q_CertificadoBeforePost(db::Dataset& DataSet)
{
    if (!semNumero(DataSet))
        return;
    // The row is cancelled before the abort: the cancel drops it, and the exception then stops the
    // post that is under way, so the after-post event does not run for it.
    DataSet.cancel();
    ui::Abort();
}

void TF_Faturamento_Detalhe_Romaneio::Q_CertificadoAfterPost(db::Dataset&)
{
    Q_Certificado->applyUpdates();
    Q_Certificado->commitUpdates();
    db::Session& s = *db::Session::defaultSession();
    if (s.inTransaction())
        s.commit();
}

// On the screen's save: an empty current row goes, a typed one is written.
void TF_Faturamento_Detalhe_Romaneio::GravaCertificados()
{
    if (!Q_Certificado->active() || Q_Certificado->isEmpty())
        return;
    if (semNumero(*Q_Certificado)) {
        // A blank row that was never posted is just cancelled, while a stored one whose number was
        // wiped out is deleted from the database by the same code as the button.
        if (Q_Certificado->state() == db::DatasetState::Insert)
            Q_Certificado->cancel();
        else
            btn_excluirClick(btn_excluir);
    } else if (editando(*Q_Certificado)) {
        Q_Certificado->post();
    }
}

} // namespace korva
