#pragma once

#include "framework/C_Form5.h"

#include <QString>

#include <stdexcept>
#include <vector>

class QEvent;
class QFrame;
class QLabel;

namespace korva {

namespace db {
class Dataset;
class Query;
class Session;
} // namespace db
namespace ui {
class DBGrid;
class DataSource;
class Edit;
class SpeedButton;
} // namespace ui
class TNumEdit;

// "Remessa Formação Lote": ties the items of one export order of the load
// list to a lot-formation remittance invoice, with the export registration
// number, as rows of KORVA_VEN.ITEM_PEDIDO_EXPORTACAO.
class TF_FaturamentoRemessaFormacaoLote : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_FaturamentoRemessaFormacaoLote(QWidget* parent = nullptr);
    ~TF_FaturamentoRemessaFormacaoLote() override;

    double FSequencialRomaneio = 0;
    double FSequencialPedido = 0, FSequencialPedidoOLD = 0;
    double FIDNotaFiscal = 0, FIDNotaFiscalOld = 0;
    double FNumeroNFe = 0, FNumeroNFeOld = 0;

    QLabel *lblRomaneio, *lblCliente, *lblDestinatario;
    TNumEdit *edtPedido, *edtNFeLote;
    ui::SpeedButton *btnPedido, *btnNFeLote, *B_Confirmar;
    ui::Edit* edtNumeroRE;
    ui::DBGrid* grdItens;
    QFrame* pnlAguarde;
    db::Query* Q_Itens;
    ui::DataSource* DS_Itens;

    void FormShow(QObject* Sender) override;
    void edtPedidoExit(QObject* Sender);
    void edtPedidoKeyDown(QObject* Sender, int Key);
    void btnPedidoClick(QObject* Sender);
    void edtNFeLoteEnter(QObject* Sender);
    void edtNFeLoteExit(QObject* Sender);
    void edtNFeLoteKeyDown(QObject* Sender, int Key);
    void btnNFeLoteClick(QObject* Sender);
    void edtNumeroREExit(QObject* Sender);
    void Q_ItensAfterOpen(db::Dataset& DataSet);
    void Q_ItensBeforePost(db::Dataset& DataSet);
    void B_ConfirmarClick(QObject* Sender);

    // One allocation of the confirmation.
    struct Alocacao {
        double itemPedido = 0, material = 0, quantidade = 0, notaSaida = 0;
        QString numeroRE;
    };
    // Writes the allocations on the session's open transaction: the
    // remittance invoice's outbound rows are locked first and each balance is
    // computed again under the lock, so two users cannot both take the same
    // balance; an excess is refused with the row's "Qtde Lote" message.
    struct SaldoExcedido : std::runtime_error {
        SaldoExcedido() : std::runtime_error("saldo excedido") {}
    };
    static void GravaAlocacoes(db::Session& Sessao, const std::vector<Alocacao>& Alocacoes);
    // The search of "NFe Lote" (parameter SEQUENCIAL_PEDIDO).
    static QString SqlPesquisaNFe();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupUi();
    void VerificaPedido();
    void VerificaNFe();
    void LimpaItens();
};

} // namespace korva
