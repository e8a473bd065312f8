#pragma once

#include "forms/ConexaoLogin.h"

#include "framework/C_Form5.h"

#include <QDateTime>
#include <QStringList>

class QFrame;
class QLabel;
class QPlainTextEdit;

namespace korva {

namespace ui {
class Memo;
class SpeedButton;
} // namespace ui

// What the caller hands the justification dialog.
struct TDadosJustificativa {
    double codigoEmpresa = 0;
    QChar tipo;
    double idPesagem = 0;
    double pesagem1 = 0;
    double pesagem2 = 0;
    double diferenca = 0;
    double limiteMenor = 0;
    double limiteMaior = 0;
    QString romaneio;
    QDateTime ultimaPesagem;
    QString placa;
    QString strMensagem;
    QString usuario;
    QString strJustificativa;
};

// The justification of a weight divergence: records the release on every
// load list of the weighing and mails a notice to the user's superiors.
class TF_PesagemJustificativaDivergenciaCarregamento : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_PesagemJustificativaDivergenciaCarregamento(QWidget* parent = nullptr);
    ~TF_PesagemJustificativaDivergenciaCarregamento() override;

    TDadosJustificativa dadosJustificativa;
    // The releasing user's own connection, opened to prove the password: the
    // release is that user's write.
    ConexaoLogin* confirmador = nullptr;

    QLabel* pnlMensagemSuperior;
    QFrame* pnlColunas;
    QFrame* pnlLinhas;
    QLabel* pnlCol[5];
    QLabel* pnlLin[5];
    QLabel* lblMensagemJustificativa;
    ui::Memo* memoJustificativa;
    QPlainTextEdit* mmNotificacaoPeso;
    ui::SpeedButton* btnGravar;

    void FormShow(QObject* Sender) override;
    void FormResize(QObject* Sender);
    void FormClose(QObject* Sender);
    void btnGravarClick(QObject* Sender);

    // The recipients text: every address followed by ";", kept within 255
    // characters; an address that would be cut there is left out whole.
    static QString TextoDestinatarios(const QStringList& enderecos);

    void done(int r) override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void setupUi();
    void EnviaNotificacao();
};

extern TF_PesagemJustificativaDivergenciaCarregamento* F_PesagemJustificativaDivergenciaCarregamento;

} // namespace korva
