/*
 * Lists the invoices behind one counter of the invoicing screen's panel and hands their load lists
 * back to that screen. The constructor gives the query its text without opening it: the caller
 * picks the criteria, sets the parameters and opens the query before showing the window. The click
 * then passes the rows' load list numbers to list 99 and drives the invoicing screen through its
 * global pointer.
 */
#include "billing/faturamento/U_DocumentosInconsistentes.h"

#include "billing/faturamento/FaturamentoSql.h"
#include "billing/faturamento/U_Faturamento.h"
#include "core/U_KORVA.h"
#include "db/Query.h"
#include "framework/ToolBarBand.h"
#include "ui/Coluna.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace korva {

// ExibeNotasPainel switches all of these off and then turns on the few that a counter needs. A
// block used there but absent here would not be switched off first.
const QStringList TF_DocumentosInconsistentes::Blocos = {
    QStringLiteral("CRITERIO-DATA-SAIDA"),          QStringLiteral("CRITERIO-EMISSAO-NORMAL"),
    QStringLiteral("CRITERIO-FATURADO"),            QStringLiteral("CRITERIO-AUTORIZADO"),
    QStringLiteral("CRITERIO-DIGITACAO"),           QStringLiteral("CRITERIO-PROCESSAMENTO"),
    QStringLiteral("CRITERIO-CONTINGENCIA"),        QStringLiteral("CRITERIO-EMISSAO-CONTINGENCIA"),
    QStringLiteral("CRITERIO-CONTINGENCIA-ANTERIORES"), QStringLiteral("CRITERIO-DENEGADO"),
    QStringLiteral("CRITERIO-CANCELADA"),           QStringLiteral("CRITERIO-FATURADO-02"),
};

TF_DocumentosInconsistentes::TF_DocumentosInconsistentes(QWidget* parent) : TF_Consult_Form5(parent)
{
    setObjectName(QStringLiteral("F_DocumentosInconsistentes"));
    setWindowTitle(QStringLiteral("Documentos Inconsistentes"));
    B_Localiza->setText(QStringLiteral("Exibir Notas"));
    B_Localiza->setToolTip(QStringLiteral("Exibir as notas inconsistentes na tela principal"));
    ToolBarBand::setButtonVisible(b_detalhe, false);
    ToolBarBand::setButtonVisible(b_imprime, false);

    Q_DocumentosInconsistentes = new db::Query(this);
    Q_DocumentosInconsistentes->setObjectName(QStringLiteral("Q_DocumentosInconsistentes"));
    Q_DocumentosInconsistentes->setSql(faturamento_sql::documentosInconsistentes());
    DS_DocumentosInconsistentes = new ui::DataSource(Q_DocumentosInconsistentes, this);

    cxGrid_Documentos = new ui::DBGrid(this);
    cxGrid_Documentos->setObjectName(QStringLiteral("cxGrid_Documentos"));
    cxGrid_Documentos->setDataSource(DS_DocumentosInconsistentes);
    cxGrid_Documentos->setReadOnly(true);
    const auto& col = ui::Coluna;
    cxGrid_Documentos->setColumns({col("MODELO", "Mod"), col("ESPECIE", "Esp"), col("SERIE", "Série"),
                                   col("NUMERO_DOCUMENTO", "Documento"), col("SEQUENCIAL_ROMANEIO", "Romaneio"),
                                   col("SITUACAO_NOTA", "Situação"), col("MODO", "Modo"),
                                   col("REENTREGA", "Reentrega"), col("CODIGO_ENTIDADE_DEST", "Destinatário"),
                                   col("NOME_DEST", "Razão Social"), col("DATA_EMISSAO", "Emissão")});
    mainLayout()->addWidget(cxGrid_Documentos, 1);
    resize(900, 500);
}

void TF_DocumentosInconsistentes::B_LocalizaClick(QObject* Sender)
{
    TF_Consult_Form5::B_LocalizaClick(Sender);
    db::Query& q = *Q_DocumentosInconsistentes;
    // Emptied first so that numbers from an earlier listing do not stay. A load list with several
    // invoices is passed once for each of its rows.
    LimpaClausulaIn(99);
    q.disableControls();
    q.first();
    while (!q.eof()) {
        InsereClausulaIn(99, q.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).value());
        q.next();
    }
    // Back on the first row, because MENOR_DATA and MAIOR_DATA are read from the current row
    // further down.
    q.first();
    q.enableControls();

    // Null when the invoicing screen is gone; then the list is filled and the window just closes.
    TF_Faturamento* f = F_Faturamento;
    if (f) {
        // Each box whose state changes runs the screen's search.
        f->cbPendentes->setChecked(true);
        f->cbAptosFaturar->setChecked(true);
        f->cbFaturados->setChecked(true);
        f->cbAutorizados->setChecked(true);
        f->setExibindoNotasPaineis(1);
        f->B_LocalizaClick(f->B_Localiza);
        f->setExibindoNotasPaineis(1);
        // Written after the search, since a search with a fixed period puts that period's own days
        // into both fields.
        f->DataInicial->setDate(q.fieldByName(QStringLiteral("MENOR_DATA")).asDate());
        f->DataFinal->setDate(q.fieldByName(QStringLiteral("MAIOR_DATA")).asDate());
    }
    close();
}

} // namespace korva
