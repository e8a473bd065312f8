/*
 * Merges the load lists ticked on the invoicing screen into the one with the lowest number.
 * b_AgruparClick checks the ticked rows and writes each accepted one to two places: key 14 of
 * CLAUSULA_IN, which drives the SQL, and Q_AgruparRomaneios, which fills the grid of the dialog.
 * The dialog asks again, and AgrupaRomaneios then works from key 14 alone, in one transaction. The
 * two lists therefore have to be filled together, and before the dialog opens.
 */
#include "billing/faturamento/U_Faturamento_Agrupar_Romaneios.h"

#include "billing/faturamento/U_Faturamento.h"
#include "core/U_KORVA.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/ToolBarBand.h"
#include "ui/Coluna.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QVBoxLayout>

#include <memory>

namespace korva {

// Points to the open dialog: set by b_AgruparClick and put back to null by the destructor.
TF_Faturamento_Agrupar_Romaneios* F_Faturamento_Agrupar_Romaneios = nullptr;

namespace {

// Asked twice: before the checks in b_AgruparClick and again in the dialog, once the user has seen
// the list.
const QString kPergunta = QStringLiteral("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito.");

// The target's row is locked first: a second merge into it waits here, so
// two merges never give two orders one loading order.
const QString kSqlTravaAlvo = QStringLiteral(
    "SELECT /*PRG# 4405*/ SEQUENCIAL_ROMANEIO FROM KORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :ALVO FOR UPDATE");

// The sort fixes the order in which loading numbers are handed out. With lists 10, 12 and 15
// merged into 10, the orders of 12 come first in their own loading sequence, then those of 15.
// Orders already on the target are left out and are not moved.
const QString kSqlPedidosMover = QStringLiteral(R"sql(SELECT /*PRG# 4405*/ P.SEQUENCIAL_PEDIDO
  FROM KORVA_VEN.PEDIDO P
 WHERE P.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 14)
   AND P.SEQUENCIAL_ROMANEIO <> :ALVO
 ORDER BY P.SEQUENCIAL_ROMANEIO, P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO)sql");

// One order at a time: each takes the next number after the previous one,
// among the target's orders of its own situation and company (the owner's
// routine, as on a load list the route planner holds).
const QString kSqlMovePedido = QStringLiteral(
    "SELECT /*PRG# 4405*/ KORVA_VEN.PKG_ROMANEIO__AGRUPA_PEDIDO(CAST(:ALVO AS numeric), "
    "CAST(:SEQUENCIAL_PEDIDO AS numeric))");

// The target's own number is under key 14 too; its invoices are rewritten with the value they
// already have.
const QString kSqlMoveNotas = QStringLiteral(R"sql(UPDATE /*PRG# 4405*/ KORVA_MAT.NOTA_SAIDA
   SET SEQUENCIAL_ROMANEIO = :ALVO
 WHERE SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 14))sql");

} // namespace

TF_Faturamento_Agrupar_Romaneios::TF_Faturamento_Agrupar_Romaneios(TF_Faturamento& faturamento, QWidget* parent)
    : TF_DetailGrid5(parent), m_faturamento(faturamento)
{
    setObjectName(QStringLiteral("F_Faturamento_Agrupar_Romaneios"));
    setWindowTitle(QStringLiteral("Agrupar Romaneios"));
    ToolBarBand::setButtonVisible(B_Novo, false);
    // The inherited save button becomes the merge button, so its click arrives in B_GravaClick.
    B_Grava->setText(QStringLiteral("&Agrupar"));
    B_Sair->setText(QStringLiteral("&Cancelar"));

    cxGrid1 = new ui::DBGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    // The rows belong to the invoicing screen, which fills them before this dialog is shown; the
    // grid only displays them.
    cxGrid1->setDataSource(faturamento.DS_AgruparRomaneios);
    cxGrid1->setReadOnly(true);
    // Wraps ui::Coluna to set visibility as well; the company column is present but hidden.
    const auto col = [](const char* campo, const char* titulo, bool visivel = true) {
        auto c = ui::Coluna(campo, titulo);
        c.visible = visivel;
        return c;
    };
    cxGrid1->setColumns({col("SEQUENCIAL_ROMANEIO", "Romaneio"), col("DATA_ROMANEIO", "Data"),
                         col("PEDIDOS", "Pedidos"), col("NOTAS_FISCAIS", "Notas Fiscais"),
                         col("PLACA_VEICULO", "Placa"), col("SEQUENCIAL_TRANSPORTADORA", "Transportadora"),
                         col("RAZAO_SOCIAL", "Razão Social"), col("CODIGO_EMPRESA", "Empresa", false)});
    mainLayout()->addWidget(cxGrid1, 1);
    resize(760, 360);
}

TF_Faturamento_Agrupar_Romaneios::~TF_Faturamento_Agrupar_Romaneios()
{
    // Clears the pointer only if it still refers to this dialog, so that destroying one instance
    // does not erase the pointer to another.
    if (F_Faturamento_Agrupar_Romaneios == this)
        F_Faturamento_Agrupar_Romaneios = nullptr;
}

void TF_Faturamento_Agrupar_Romaneios::B_GravaClick(QObject*)
{
    db::MemTable& lista = *m_faturamento.Q_AgruparRomaneios;
    // With no rows listed the click does nothing, not even ask.
    if (!lista.active() || lista.isEmpty())
        return;
    if (!ui::Dialogs::instance().question(kPergunta))
        return;
    // An exception from the merge skips close(), so the dialog does not close as though the merge
    // had succeeded.
    AgrupaRomaneios();
    close();
}

void TF_Faturamento_Agrupar_Romaneios::AgrupaRomaneios()
{
    db::Session& s = *db::Session::defaultSession();
    // MIN over no rows still returns one row, holding NULL, so the null test covers an empty key
    // 14. With 120, 118 and 131 selected the target is 118.
    const db::Result alvo = s.exec(QStringLiteral(" SELECT MIN(NUMERO) RM FROM KORVA.CLAUSULA_IN WHERE CHAVE = 14 "));
    if (alvo.isNull(0, 0))
        return;
    db::Params p;
    p.add(QStringLiteral("ALVO")).setAsFloat(alvo.text(0, 0).toDouble());
    // Locking, moving the orders and moving the invoices share one transaction, so orders and
    // invoices do not end up on different load lists when a step fails. The list of orders is read
    // after the lock is held.
    s.transact([&] {
        s.exec(kSqlTravaAlvo, p);
        const db::Result pedidos = s.exec(kSqlPedidosMover, p);
        for (int r = 0; r < pedidos.rows(); ++r) {
            // A fresh copy of p for each order keeps ALVO and gives the statement exactly one
            // SEQUENCIAL_PEDIDO.
            db::Params m = p;
            m.add(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(pedidos.text(r, 0).toDouble());
            s.exec(kSqlMovePedido, m);
        }
        s.exec(kSqlMoveNotas, p);
    });
}

void TF_Faturamento::b_AgruparClick(QObject*)
{
    if (ContaRomaneiosSelecionados() == 0) {
        ui::Dialogs::instance().warning(S("Selecione um romaneio para continuar."));
        return;
    }
    if (!ui::Dialogs::instance().question(kPergunta))
        return;
    // Both lists start over here. A check that fails further down returns after some rows may have
    // been added, and those leftovers must not enter the next merge.
    LimpaClausulaIn(14);
    Q_AgruparRomaneios->close();
    Q_AgruparRomaneios->open();

    db::Query& q = *Q_Romaneio;
    const db::Field& marca = q.fieldByName(QStringLiteral("SELECAO_EDOC"));
    QVariantList marcados;
    // The ticked numbers are gathered by row index before any locate, since the loop below moves
    // the current row.
    for (int r = 0; r < q.recordCount(); ++r)
        if (marca.valueAt(r).toInt() == 1)
            marcados << q.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).valueAt(r);
    // Reads from the current row of Q_Romaneio and turns null into an empty string. Two lists
    // without a vehicle therefore count as equal, while one with and one without do not.
    const auto texto = [&q](const char* campo) {
        const db::Field& f = q.fieldByName(QString::fromLatin1(campo));
        return f.isNull() ? QString() : f.asString();
    };
    struct Igual {
        const char* campo;
        const char* mensagem;
    };
    // Fields that must match across the selection. Their order decides which message appears when
    // several differ: a different date is reported before a different plate.
    static const Igual iguais[] = {
        {"DATA_ROMANEIO", "Para continuar todos os romaneios selecionados devem ser da mesma \"Data\"."},
        {"DATA_FATURAMENTO", "Para continuar todos os romaneios selecionados devem ser da mesma \"Data Faturamento\"."},
        {"PLACA_VEICULO", "Para continuar todos os romaneios selecionados devem ter a mesma \"Placa\"."},
        {"CODIGO_VEICULO", "Para continuar todos os romaneios selecionados devem ter o mesmo \"Veículo\"."},
        {"SEQUENCIAL_TRANSPORTADORA",
         "Para continuar todos os romaneios selecionados devem ser a mesma \"Transportadora\"."},
        {"CODIGO_MOTORISTA", "Para continuar todos os romaneios selecionados devem o mesmo \"Motorista\"."},
    };
    QStringList referencia;
    for (const QVariant& romaneio : marcados) {
        // locate makes the row current, which texto depends on; a number no longer found is
        // skipped.
        if (!q.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio))
            continue;
        // The first row found supplies the reference values, in the order of iguais, so index i
        // means the same field in both.
        if (referencia.isEmpty())
            for (const Igual& i : iguais)
                referencia << texto(i.campo);
        // The first mismatch ends the whole operation before the dialog opens; nothing has been
        // merged by then.
        for (int i = 0; i < int(std::size(iguais)); ++i)
            if (texto(iguais[i].campo) != referencia[i])
                return ui::Dialogs::instance().warning(S(iguais[i].mensagem));
        if (texto("TIPO_ROMANEIO") != QLatin1String("I"))
            return ui::Dialogs::instance().warning(
                S("Para continuar todos os romaneios selecionados devem estar \"Faturados\" e \"Autorizados\"."));
        if (!texto("ID_MDFE").trimmed().isEmpty())
            return ui::Dialogs::instance().warning(
                S("Para continuar nenhum romaneio selecionado pode ter MDF-e relacionado."));
        if (!texto("SEQUENCIAL_ROMANEIO_MESTRE").trimmed().isEmpty())
            return ui::Dialogs::instance().warning(
                S("Para continuar nenhum romaneio selecionado pode ter \"Romaneio Mestre\"."));
        if (texto("RM") == QLatin1String("1"))
            return ui::Dialogs::instance().warning(
                S("Para continuar nenhum romaneio selecionado pode ser um \"Romaneio Mestre\"."));
        // Done only after the row passed every check, and side by side with the grid row below, so
        // the merge covers the lists the user sees.
        InsereClausulaIn(14, romaneio);
        Q_AgruparRomaneios->append();
        // Copied by field name; a field that Q_Romaneio does not have is left as append() created
        // it.
        for (db::Field* f : Q_AgruparRomaneios->fields())
            if (db::Field* o = q.findField(f->fieldName()))
                f->setValue(o->value());
        Q_AgruparRomaneios->post();
    }
    {
        // The inner block destroys the dialog, and so clears the global pointer, before the load
        // lists are reopened. The reopening happens whether the user merged or cancelled.
        auto tela = std::make_unique<TF_Faturamento_Agrupar_Romaneios>(*this);
        F_Faturamento_Agrupar_Romaneios = tela.get();
        ui::Dialogs::instance().showModal(tela.get());
    }
    ReabreRomaneios(0);
}

} // namespace korva
