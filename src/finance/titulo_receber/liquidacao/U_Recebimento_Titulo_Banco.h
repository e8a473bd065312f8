#pragma once

#include "framework/C_DetailGrid2.h"
#include "framework/C_Filter.h"

#include <QString>

class QDateEdit;
class QLabel;
class QRadioButton;

namespace korva {

namespace ui {
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBMemo;
class Edit;
class SpeedButton;
}

class TF_Recebimento_Titulo;

// Edits the current work row of the settlement screen: gross or net, two
// additions and two discounts with their accounts, the date and a remark.
// Tag tells the caller how it was left: 1 saved, 0 not.
class TF_Recebimento_Titulo_Banco_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Recebimento_Titulo_Banco_Detalhe(TF_Recebimento_Titulo* Tela, QWidget* parent = nullptr);
    ~TF_Recebimento_Titulo_Banco_Detalhe() override;

    int Tag = 0;
    QRadioButton* RadioBruto;
    QRadioButton* RadioLiquido;
    ui::DBEdit* DBEdit1;  // VALOR_BRUTO
    ui::DBEdit* DBEdit6;  // VALOR_LIQUIDO
    ui::DBEdit* DBEdit7;  // ACRESCIMO1
    ui::DBEdit* DBEdit8;  // ACRESCIMO2
    ui::DBEdit* DBEdit9;  // DESCONTO1
    ui::DBEdit* DBEdit10; // DESCONTO2
    ui::DBEdit* DBEdit11; // CONTA_CA1
    ui::DBEdit* DBEdit12; // CONTA_CA2
    ui::DBEdit* DBEdit13; // CONTA_CD1
    ui::DBEdit* DBEdit14; // CONTA_CD2
    ui::SpeedButton* b_ca1;
    ui::SpeedButton* b_ca2;
    ui::SpeedButton* b_cd1;
    ui::SpeedButton* b_cd2;
    QLabel* Label_Conta[4];
    ui::DBDateEdit* AdrockDBDateTimeEdit1;
    ui::DBMemo* DBMemo1;

    void FormShow(QObject* Sender) override;
    void Atualiza_Valor();
    void Verifica_Opcao();
    void DescricaoConta(int Membro);
    void b_contaClick(int Membro);
    void B_GravaClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    void FormClose(QObject* Sender, TCloseAction& Action) override;

private:
    TF_Recebimento_Titulo* m_tela;
};
extern TF_Recebimento_Titulo_Banco_Detalhe* F_Recebimento_Titulo_Banco_Detalhe;

// The bank receipt of the work rows: one movement for their net total in the
// chosen account and one receipt per title, in one transaction.
class TF_Recebimento_Titulo_Banco : public TFilter {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Banco(TF_Recebimento_Titulo* Tela, QWidget* parent = nullptr);
    ~TF_Recebimento_Titulo_Banco() override;

    QString operacao;
    ui::DBGrid* DBGrid1;
    ui::SpeedButton* b_modifica;
    ui::SpeedButton* b_exclui;
    ui::Edit* Edit3; // "Conta"
    ui::SpeedButton* b_conta;
    QLabel* Label_Conta;
    QLabel* Label_Banco;
    QLabel* Label_Agencia;
    ui::Edit* Edit5; // "Histórico"
    ui::SpeedButton* b_historico;
    QLabel* Label_Historico;
    ui::Edit* Edit6; // "Espécie"
    ui::SpeedButton* b_especie;
    ui::Edit* Edit7; // "Documento"
    QDateEdit* DateEdit1;
    QLabel* Label9;  // the total
    QLabel* Label14; // the currency

    void FormShow(QObject* Sender);
    void Edit3Exit(QObject* Sender);
    void Edit5Exit(QObject* Sender, bool Mensagem = true);
    void Edit7Exit(QObject* Sender);
    void b_contaClick(QObject* Sender);
    void b_historicoClick(QObject* Sender);
    void b_especieClick(QObject* Sender);
    void b_modificaClick(QObject* Sender);
    void b_excluiClick(QObject* Sender);
    void B_OKClick(QObject* Sender) override;
    void B_CancelaClick(QObject* Sender) override;
    void RecalculaTotal();
    // Statements the last confirmation sent (bench).
    quint64 comandosUltimaConfirmacao = 0;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TF_Recebimento_Titulo* m_tela;
    double seq_conta = 0;
    double seq_movimento_bancario = 0;
    bool m_geraDocumento = false;
    void confirma();
};
extern TF_Recebimento_Titulo_Banco* F_Recebimento_Titulo_Banco;

} // namespace korva
