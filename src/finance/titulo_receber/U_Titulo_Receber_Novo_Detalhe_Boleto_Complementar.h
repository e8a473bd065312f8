/*
 * Declares two forms around a generated title: one gathers its account, collection species, bank,
 * current account, due date and value choice, the other displays a result. The first is built from
 * a detail form and an origin code, and pairs Exit and Click handlers for its lookup edits. The
 * second receives a ui::DataSource, the type under which the first exposes its generated title.
 */
#pragma once

#include "framework/C_Consult_Form5.h"
#include "framework/C_Form5.h"

#include <QString>
#include <QVariant>

// Only pointers to these types appear below, so forward declarations are enough; code that touches
// their members has to include the real headers.
class QDateEdit;
class QLabel;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DataSource;
class Edit;
class RadioGroup;
class SpeedButton;
}

class TF_Titulo_Receber_Novo_Detalhe;

// A new title made from the detail's title (the model) to carry a
// complementary ("C") or substitute ("S") boleto; undone while its boleto is
// not stored.
class TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar : public TF_Consult_Form5 {
    Q_OBJECT
public:
    TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(TF_Titulo_Receber_Novo_Detalhe* Detalhe, const QString& Origem,
                                                       QWidget* parent = nullptr);
    ~TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar() override;

    QString v_origem_processo;
    QString v_numero_titulo;
    // A double holds whole numbers exactly up to 2^53, so keys below that can be compared with ==.
    double v_sequencial_conta_corrente = 0;
    // Both bank codes start at 0 and so compare equal until one of them is assigned.
    double OldCodBanco = 0;
    double NewCodBanco = 0;

    db::Query* Q_TituloReceberGerado;
    ui::DataSource* DS_TituloReceberGerado;

    ui::SpeedButton* B_Gravar;
    ui::Edit* edtTitulo;
    ui::Edit* edtContaContabil;
    ui::SpeedButton* btnContaContabil;
    QLabel* lblContaContabil;
    ui::Edit* edtEspecieCobranca;
    ui::SpeedButton* btnEspecieCobranca;
    QLabel* lblEspecieCobranca;
    ui::Edit* edtBanco;
    ui::SpeedButton* btnBanco;
    QLabel* lblBanco;
    ui::Edit* edtContaCorrente;
    ui::SpeedButton* btnContaCorrente;
    QLabel* lblContaCorrente;
    QDateEdit* edtDataVencimento;
    ui::RadioGroup* cxRadioGroupValor;
    QLabel* txtCliente;
    QLabel* txtValor;

    void FormShow(QObject* Sender) override;
    QString GeraNumeroTituloComplementar(double Chave);
    // The handlers stand outside a slots section, so string-based SLOT() connections do not find
    // them; connect through member pointers or lambdas.
    void edtContaContabilExit(QObject* Sender);
    void btnContaContabilClick(QObject* Sender);
    void edtEspecieCobrancaExit(QObject* Sender);
    void btnEspecieCobrancaClick(QObject* Sender);
    void edtBancoEnter(QObject* Sender);
    void edtBancoExit(QObject* Sender);
    void btnBancoClick(QObject* Sender);
    void edtContaCorrenteExit(QObject* Sender);
    void btnContaCorrenteClick(QObject* Sender);
    void cxRadioGroupValorClick();
    void B_GravarClick(QObject* Sender);
    void b_detalheClick(QObject* Sender);
    void b_imprimeClick(QObject* Sender);

    QString TipoParametrizacao(double ATituloReceber);
    void LimpaContaCorrente();
    QVariant pesquisaContaCorrente(int colunaRetorno);

private:
    QVariant modelo(const char* Campo) const;
    double empresaConta() const;
    QString filtroEmpresaConta(const QString& Coluna) const;
    void abreGerados();
    void estadoGerado(bool Gerado);

    TF_Titulo_Receber_Novo_Detalhe* m_detalhe;
};
extern TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar* F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar;

// The generated title, read-only.
class TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(ui::DataSource* Gerado, QWidget* parent = nullptr);
};

} // namespace korva
