#pragma once

#include "framework/C_DetailGrid2.h"
#include "framework/C_Filter.h"

#include <QString>

class QLabel;

namespace korva {
class PortaSerial;
}

namespace korva {

namespace db {
class Query;
class Session;
}
namespace ui {
class DBDateEdit;
class DBEdit;
class DBGrid;
class Edit;
class SpeedButton;
}

class TF_Recebimento_Titulo;

// The cheque list of the settlement screen (Q_Cheque_Pre over V_CHEQUE_PRE):
// the SQL, the writes to CHEQUE_PRE and the defaults of a new cheque.
void PreparaChequePre(TF_Recebimento_Titulo& Tela);

// One cheque of the settlement: drawee bank, agency, account, number, dates,
// value, bearer and species; saved and committed at once.
class TF_Recebimento_Titulo_Cheque_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Recebimento_Titulo_Cheque_Detalhe(TF_Recebimento_Titulo* Tela, QWidget* parent = nullptr);
    ~TF_Recebimento_Titulo_Cheque_Detalhe() override;

    bool mostra_valor = false;
    ui::DBEdit* DBEdit1;  // CODIGO_BANCO
    ui::DBEdit* DBEdit_Banco;
    ui::SpeedButton* b_banco;
    ui::DBEdit* DBEdit2;  // CODIGO_AGENCIA
    ui::DBEdit* DBEdit3;  // NUMERO_CONTA
    ui::DBEdit* DBEdit5;  // NUMERO_CHEQUE
    ui::DBEdit* DBEdit6;  // CODIGO_CLIENTE
    QLabel* Label_Cliente;
    QLabel* Label_Empenho;
    ui::DBEdit* DBEdit7;  // CODIGO_EMPENHO
    ui::DBEdit* DBEdit8;  // EMPENHO
    ui::DBDateEdit* DBDateEdit1; // VENCIMENTO_ORIGINAL
    ui::DBDateEdit* DBDateEdit2; // VENCIMENTO
    ui::DBEdit* DBEdit9;  // VALOR
    ui::DBEdit* DBEdit10; // PORTADOR
    ui::DBEdit* DBEdit12; // CODIGO_ESPECIE
    ui::DBEdit* DBEdit13; // DESCRICAO_ESPECIE
    ui::SpeedButton* B_Especie;
    ui::DBEdit* DBEdit4;  // CODIGO_BARRA
    ui::SpeedButton* B_CodigoBarra;
    // The cheque reader: "Configurar", the lamp and the port.
    QString Tipo_Leitor;
    ui::SpeedButton* B_Porta;
    QLabel* ComLed;
    PortaSerial* ComPort;

    void FormShow(QObject* Sender) override;
    void ConfiguraLeitor();
    void ComDataPacket1Packet(QObject* Sender, const QString& Str, bool SoAtiva = true);
    void B_PortaClick(QObject* Sender);
    void DBEdit1Exit(QObject* Sender);
    void DBEdit12Exit(QObject* Sender);
    void DBDateEdit1Exit(QObject* Sender);
    void DBDateEdit2Exit(QObject* Sender);
    void DBEdit4Exit(QObject* Sender);
    void B_CodigoBarraClick(QObject* Sender);
    void b_bancoClick(QObject* Sender);
    void B_EspecieClick(QObject* Sender);
    void B_GravaClick(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void FormClose(QObject* Sender, TCloseAction& Action) override;

private:
    TF_Recebimento_Titulo* m_tela;
    bool m_fechaJa = false;
    int utiliza_leitor_cheque = 0;
    void travaCampos();
};
extern TF_Recebimento_Titulo_Cheque_Detalhe* F_Recebimento_Titulo_Cheque_Detalhe;

// The receipt of the work rows by post-dated cheques: the cheques are entered
// one by one; on OK one receipt per title, each linked to every cheque.
class TF_Recebimento_Titulo_Cheque : public TFilter {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Cheque(TF_Recebimento_Titulo* Tela, QWidget* parent = nullptr);
    ~TF_Recebimento_Titulo_Cheque() override;

    QString operacao;
    QString operacao_cheque;
    ui::DBGrid* DBGrid1; // titles
    ui::SpeedButton* b_modifica;
    ui::SpeedButton* b_exclui;
    QLabel* Label_Total;
    ui::Edit* Edit3; // "Conta"
    ui::SpeedButton* b_conta;
    QLabel* Label_Conta;
    QLabel* Label_Banco;
    QLabel* Label_Agencia;
    ui::DBGrid* DBGrid2; // cheques
    ui::SpeedButton* SpeedButton1; // "Adiciona"
    ui::SpeedButton* SpeedButton2; // "Modifica"
    ui::SpeedButton* SpeedButton3; // "Exclui"
    QLabel* Label_Cheques;

    void FormShow(QObject* Sender);
    bool Edit3Exit(QObject* Sender, bool Mensagem = true);
    void b_contaClick(QObject* Sender);
    void b_modificaClick(QObject* Sender);
    void b_excluiClick(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);
    void SpeedButton3Click(QObject* Sender);
    void B_OKClick(QObject* Sender) override;
    void B_CancelaClick(QObject* Sender) override;
    void RegraCheques();
    void RecalculaCheques();
    void ReabreTotal();
    // The cheque list's total and the work rows', as the comparison reads them.
    double TotalCheques() const;
    double TotalTitulos() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TF_Recebimento_Titulo* m_tela;
    void abreTransacao();
    void excluiCheques();
    void exclui(db::Query& Tabela, TF_DetailGrid2& Detalhe);
};
extern TF_Recebimento_Titulo_Cheque* F_Recebimento_Titulo_Cheque;

// Writes one cheque receipt per work row of the session and links each to
// every cheque given, in one transaction (the caller's under a savepoint),
// after locking the titles.
void GravaRecebimentoCheque(db::Session& Sessao, const QList<double>& Cheques);

} // namespace korva
