#pragma once

#include "db/Query.h"
#include "framework/C_DetailGrid5.h"
#include "ui/DataSource.h"
#include "ui/DatasetModel.h"

#include <QString>

class QLineEdit;

namespace korva {

namespace ui {
class DBGrid;
class Edit;
class SpeedButton;
}
class TF_DigitacaoPedidoDetalheProduto;

// The selection of stored stock of an order line's product, ticked row by
// row and reserved with "&Reservar": single boxes or whole pallets. Only
// stock still free is listed (produced past the product's incubation, in a
// selling room other than the picking one, on a pallet stored or in
// inventory without a picking occurrence, neither the box nor its pallet
// reserved).
class TF_DigitacaoPedidoDetalheReserva : public TF_DetailGrid5 {
    Q_OBJECT
public:
    db::Query Q_Selecao;
    ui::DataSource DS_Selecao;
    // The selection as designed; every search starts from it.
    QString SQL_Original;
    ui::DBGrid* Grid;
    ui::Edit* Word_Search;
    ui::SpeedButton* B_Pesquisa;
    ui::SpeedButton* b_SelecionarTodos;
    ui::SpeedButton* b_DesmarcarTodos;
    // The grid's filter: only the rows whose texts hold it are shown.
    QLineEdit* edtFiltroGrade;

    // Opens the selection for the product and shows the dialog modally.
    void Abre(double SequencialProduto);
    void Mostra();

    void B_PesquisaClick();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void filtraGrade(const QString& texto);

protected:
    TF_DigitacaoPedidoDetalheReserva(TF_DigitacaoPedidoDetalheProduto* item, const char* nome, const char* titulo,
                                     const QString& sql, const char* chave, const char* pesquisa, const char* campoPesquisa,
                                     const QList<ui::DatasetModel::Column>& colunas);
    // Enter stays where it is.
    void FormKeyPress(QObject* Sender, QChar& Key) override;
    void MarcaTodos(int Valor);
    // The ticked rows, in the dataset's order.
    QList<int> marcados();

    TF_DigitacaoPedidoDetalheProduto* m_item;
    double m_produto = 0;

private:
    QString m_chave;
    QString m_campoPesquisa;
};

class TF_DigitacaoPedidoDetalheReservaCaixa : public TF_DigitacaoPedidoDetalheReserva {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoDetalheReservaCaixa(TF_DigitacaoPedidoDetalheProduto* item);
    void B_GravaClick(QObject* Sender) override;
};

class TF_DigitacaoPedidoDetalheReservaPallet : public TF_DigitacaoPedidoDetalheReserva {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoDetalheReservaPallet(TF_DigitacaoPedidoDetalheProduto* item);
    void B_GravaClick(QObject* Sender) override;
};

extern TF_DigitacaoPedidoDetalheReservaCaixa* F_DigitacaoPedidoDetalheReservaCaixa;
extern TF_DigitacaoPedidoDetalheReservaPallet* F_DigitacaoPedidoDetalheReservaPallet;

} // namespace korva
