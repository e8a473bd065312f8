#pragma once

#include "framework/C_Filter.h"
#include "print/TExtenso.h"

#include <QString>

#include <map>
#include <memory>

namespace korva {

namespace db {
class Query;
}
namespace print {
class PageReport;
}
namespace ui {
class Edit;
}

namespace titulo_pagar {

// What sets one receipt layout apart from the model (layout B).
struct LayoutRecibo {
    const char* valor;     // IMPRIME_RECIBO_PAGAR; "" for the default one
    const char* relatorio; // the report's name
    bool data;             // the payment-date dialog first
    bool historico;        // the amount is what was paid on the date, with its payments (C, D)
    bool formas;           // a line per payment and the closing by settlement (F)
    bool vencimentos;      // "Vencimento(s):" (E)
    int vias;              // copies per page
    int descricoes;        // payment lines of the history shown; 0: all
};
// The layout of a configuration value; the default one for any other.
const LayoutRecibo& LayoutDoRecibo(const QString& Valor);
// Q_Recibo's text: one row per payee, date and settlement of the titles under
// selection key 0 (parameters DATA, LISTA_VALOR_LIQUIDADO, POR_DATA).
QString SqlRecibo();

} // namespace titulo_pagar

// "Informe a data": the payment date of the receipts tied to one date, and the
// datasets and reports of every payment receipt of the payable list.
class TF_Titulo_Pagar_DataPagamento : public TFilter {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_DataPagamento(QWidget* parent = nullptr);
    ~TF_Titulo_Pagar_DataPagamento() override;

    ui::Edit* data_pagamento;
    TExtenso Extenso1;
    QString v_lista_valor_liquidado = QStringLiteral("N");
    double v_valor_titulo = 0;

    db::Query *Q_Empresa_Report, *Q_Firma, *Q_Recibo, *Q_Pagamento, *Q_FormaPagamento, *Q_HistoricoPagamento,
        *Q_Recibo_layoutA;

    void B_OKClick(QObject* Sender) override;
    void B_CancelaClick(QObject* Sender) override;
    // The dialog's date when it is a sensible one (1970 to ten years ahead), else none.
    QDate DataInformada() const;
    void AbreRecibo();
    void AbrePagamento(const QVariant& Favorecido);
    void AbreFormaPagamento(const QVariant& Favorecido);
    void AbreHistoricoPagamento(const QVariant& Favorecido);
    // The report of a layout, built on first use.
    print::PageReport& Relatorio(const titulo_pagar::LayoutRecibo& Layout);
    // Amount in words, between parentheses.
    QString PorExtenso(double Valor);

private:
    std::unique_ptr<print::PageReport> montaRecibo(const titulo_pagar::LayoutRecibo& Layout);
    std::unique_ptr<print::PageReport> montaLayoutA();
    void preencheRecibo(print::PageReport& r, const titulo_pagar::LayoutRecibo& Layout, int Linha);
    std::map<QString, std::unique_ptr<print::PageReport>> m_relatorios;
};
extern TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento;

} // namespace korva
