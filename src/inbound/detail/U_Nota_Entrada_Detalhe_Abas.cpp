// What a tab change does for the items tab and the entry date; the other
// tabs' steps are their own units'.
#include "db/Query.h"
#include "db/Session.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/DBBandedTableView.h"
#include "ui/DBDateEdit.h"
#include "ui/DataSource.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace korva {

// The items of the invoice's purchase orders, committed at once; the routine
// leaves an invoice that already has items as it is.
void TF_Nota_Entrada_Detalhe_Novo::geraItensDasOrdens()
{
    if (GERAR_ITEM_ENTRADA != 1)
        return;
    db::Query& n = Nota();
    db::Session* s = n.session() ? n.session() : db::Session::defaultSession();
    s->transact([&] {
        s->call(QStringLiteral("KORVA_MAT.PKG_ITEM_ENTRADA__GERA_ITEM_ENTRADA"),
                {n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value()});
    });
}

void TF_Nota_Entrada_Detalhe_Novo::abaItensAtivada()
{
    db::Query& n = Nota();
    Itens->abre();
    if (Itens->Q_Item_Entrada->isEmpty() && GERAR_ITEM_ENTRADA == 1) {
        // A closed invoice is never saved here.
        if (n.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("F")) {
            if (n.state() != db::DatasetState::Edit && n.state() != db::DatasetState::Insert)
                n.edit();
            Grava();
            if (n.state() != db::DatasetState::Edit && n.state() != db::DatasetState::Insert)
                n.edit();
        }
        geraItensDasOrdens();
        Itens->abre();
    }
    if (cbCampoPesq && edtPesq) {
        cbCampoPesq->setCurrentIndex(0);
        edtPesq->clear();
        if (TabSheetItens->isEnabled() && edtPesq->isVisible() && edtPesq->isEnabled())
            edtPesq->setFocus();
    }
    if (Itens->grd_ItensEntrada) {
        QList<ui::DatasetModel::Column> colunas = Itens->grd_ItensEntrada->columns();
        for (ui::DatasetModel::Column& c : colunas)
            if (c.fieldName == QLatin1String("NOTA_REMESSA"))
                c.visible = vRealizaApontamentoRetornoNotaRemessa == 1;
        Itens->grd_ItensEntrada->setColumns(colunas);
    }
}

// A new invoice's entry date stays as its payable titles were made for.
void TF_Nota_Entrada_Detalhe_Novo::dataEntradaPelosTitulos()
{
    if (auxT != 0)
        return;
    const bool titulos = Q_Titulo_Pagar->active() && !Q_Titulo_Pagar->isEmpty();
    DBDateEdit1->setEnabled(!titulos);
    DBDateEdit1->setReadOnly(titulos);
}

} // namespace korva
