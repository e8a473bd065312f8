#pragma once

#include "framework/C_Form5.h"

#include <QHash>
#include <QVariant>

#include <functional>

class QCheckBox;
class QCloseEvent;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DataSource;
class DBGrid;
class SpeedButton;
} // namespace ui
class TF_eDoc;

// The data of one cancellation run of the centre: the justification and, for
// a load list's invoices with reader-shipped items, the reason and what
// becomes of the goods (a closed reception, or a transfer of the shipped
// boxes to a destination order). Works on the centre's selected-invoice list.
class TF_eDocCancelamento : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_eDocCancelamento(TF_eDoc* centro);
    ~TF_eDocCancelamento() override;

    QPlainTextEdit* MemoJustificativaCancelamento;
    QFrame* pnlMotivoCancelamento;
    QRadioButton* rdbDesistenciaVenda;
    QRadioButton* rdbNovoFaturamento;
    QFrame* pnlRecepcaoFisica;
    QLineEdit* edtRecepcaoFisica;
    ui::SpeedButton* spBtnPesquisaRecepFisica;
    QFrame* pnlPedidoDestino;
    QLineEdit* edtPedidoDestino;
    ui::SpeedButton* spBtnPesquisaPedidoDestino;
    QPushButton* btnTranferenciaExpedicao;
    QFrame* pnlRealizouTransferencia;
    QCheckBox* ckbRealizaTransferencia;
    QFrame* pnlDocumentosItensLeitor;
    ui::DBGrid* grdDocumentosItensLeitor;
    // The grid's button columns, for the current row.
    QPushButton* btnGradeRecepcao;
    QPushButton* btnGradePedidoDestino;
    QPushButton* btnGradeTransferencia;
    ui::SpeedButton* B_OK;

    QString vMotivoCancelamento;
    int vRecepcaoFisica = 0;
    int vPedidoDestino = 0;
    int vQtdNfeSelecComLeitor = 0;
    bool vExistePedidoItensLeitor = false;
    bool vConfirma = false;
    double oldPedido = 0;
    double newPedido = 0;
    bool vExigeRecepcaoFisicaDesistencia = false;
    bool vNotaFaturamento = false;
    bool vRecepcaoAutomatica = false;
    bool vVariosDocumentosComLeitor = false;
    int imprime = 0;

    void validaJustificativa(const QString& Justificativa);
    void ValidarRecepcaoFisica();
    void ValidaPedidoDestino();
    bool ValidaPedido(double Antigo, double Novo, double Origem);
    // Called by the centre before the dialog shows; nothing to check.
    void validaReimpressao(int Tipo);

    // Handlers.
    void FormShow(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    void B_OKClick(QObject* Sender);
    void rdbDesistenciaVendaClick(QObject* Sender);
    void rdbNovoFaturamentoClick(QObject* Sender);
    void edtRecepcaoFisicaExit(QObject* Sender);
    void edtPedidoDestinoExit(QObject* Sender);
    void spBtnPesquisaRecepFisicaClick(QObject* Sender);
    void spBtnPesquisaPedidoDestinoClick(QObject* Sender);
    void btnTranferenciaExpedicaoClick(QObject* Sender);
    void btnGradeRecepcaoClick(QObject* Sender);
    void btnGradePedidoDestinoClick(QObject* Sender);
    void btnGradeTransferenciaClick(QObject* Sender);
    // Enter in the grid: checks the reason's column and goes to the next row.
    void grdDocumentosEnter();
    // A change of the list's data or row under "Desistência da Venda".
    void DataSourceDataChange();

    // The searches answer the value picked (null when none); tests replace them.
    std::function<QVariant(const QString& sql, int campoPadrao)> pesquisa;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    db::Query& lista() const;
    bool listaAberta() const;
    void VerificaItensLeitor();
    void ContaDocumentosComLeitor();
    void ConfiguraPaineis();
    void AjustaCamposMotivo();
    void AjustaTransferencia();
    void ColetaDadosCancelamento();
    bool ValidaTransferenciaConcluida();
    bool DesfazTransferencias();
    bool DesfazTransferenciaPedido(double Origem, double Destino);
    QString SQLPesquisaRecepcao() const;
    QString SQLPesquisaPedidoDestino() const;
    void mostraGrade(bool mostra);
    // The list shows only the invoices with reader-shipped items.
    void filtraLista(bool filtra);
    bool linhaComLeitor() const;
    void limpaDestino();
    // Runs the transfer screen from the invoice's order to the destination.
    bool transfere(int destino);
    double pedidoOrigem() const;
    QVariant abrePesquisa(const QString& sql, int campoPadrao);

    TF_eDoc* m_centro;
    ui::DataSource* m_fonte;
    bool m_filtrada = false;
    bool m_percorrendo = false;
    // Each row's destination as the last Enter in the grid left it, by invoice.
    QHash<double, int> m_destinoAnterior;
};

extern TF_eDocCancelamento* F_eDocCancelamento;

} // namespace korva
