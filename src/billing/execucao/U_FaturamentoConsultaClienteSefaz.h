#pragma once

#include "framework/C_Form5.h"

#include <QColor>
#include <QFont>

class QFrame;
class QLabel;
class QProgressBar;
class QTextEdit;

namespace korva {

class TF_SEFAZ;

// The customers' tax status at the registry before a load list is invoiced:
// one line per order, the answer recorded in the customer's history and on
// the order, inactive customers blocked.
class TF_FaturamentoConsultaClienteSefaz : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_FaturamentoConsultaClienteSefaz(QWidget* parent = nullptr);
    ~TF_FaturamentoConsultaClienteSefaz() override;

    double romaneioConsulta = 0;
    bool bloqueado = false;
    QString sMsg;
    double qtdeNaoConsultado = 0;

    QFrame* pnlTop;
    QLabel* lblConsultandoRomaneio;
    QProgressBar* barraProgressoConsulta;
    QFrame* pnlCenter;
    QTextEdit* redtResultado;

    void gerenciaConsultaClienteSefaz(double romaneio);
    bool validarPedidosSemConsulta();
    void executaConsultaSefaz();

    void FormShow(QObject* Sender) override;

    // The result table's lines with their colours, for whoever reads them.
    struct Linha {
        QString texto;
        QColor cor;
    };
    QList<Linha> linhasResultado() const;

    bool RomaneioExigeConsulta(double romaneio);

protected:
    // What the shipping check words and writes otherwise; the rest is shared.
    struct Variante {
        QString nome;               // object name and global of the screen
        QString sqlPedidos;         // the orders to check, :SEQUENCIAL_ROMANEIO
        QString sqlSituacaoPedido;  // the order's outcome, :SITUACAO and :PEDIDO
        QString linhaPessoa;        // tail of a natural person's line
        QString linhaOutraResposta; // tail of an answer the registry query does not know
        QString fonte;
        bool publicaSefaz = false;  // the registry object is the shared F_SEFAZ
    };
    TF_FaturamentoConsultaClienteSefaz(QWidget* parent, Variante variante);
    // The check's select of orders with its own condition on the load list.
    static QString SqlPedidos(const QString& whereRomaneio);

private:
    static Variante varianteFaturamento();
    void setupUi();
    void ConsultaClientesRomaneio(double romaneio);
    void LimpaResultado();
    void AdicionaLinhaResultado(const QString& Texto, const QColor& Cor, QFont::Weight Estilo = QFont::Normal);
    QString UltimoBloqueioCliente(double cliente);
    void GravaOcorrenciaCliente(const QString& CGC, const QString& Historico, const QString& TipoConsulta,
                                const QString& Resposta, double Cliente);
    void GravaBloqueioCliente(double Cliente);
    void AtualizaSituacaoPedido(const QString& Situacao, double Pedido);

    Variante m_variante;
    TF_SEFAZ* m_sefaz = nullptr;
    // The check runs once per showing, after the window has painted.
    bool m_consultaPendente = false;
};

extern TF_FaturamentoConsultaClienteSefaz* F_FaturamentoConsultaClienteSefaz;

} // namespace korva
