#pragma once

#include "framework/C_Form5.h"

class QGroupBox;
class QLabel;

namespace korva {

class VerificaPesagem;

namespace db {
class Dataset;
class Query;
} // namespace db
namespace ui {
class SpeedButton;
}

// The weighing dialog: the weighing, the load list and the load lists of the
// same weighing, the difference, and the release of a divergence.
class TF_VerificaPeso : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_VerificaPeso(VerificaPesagem& pesagem, QWidget* parent = nullptr);
    ~TF_VerificaPeso() override;

    QGroupBox* gbDiferenca;
    QGroupBox* gbDiferencaLocalEmbarque;
    QLabel* lbl_dif_peso_bruto;
    ui::SpeedButton* btnLiberarDivergencia;
    db::Query* Q_Funcionario;

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender);
    void btnLiberarDivergenciaClick(QObject* Sender);

    // The difference computed when the dialog was shown.
    double diferencaPeso() const { return m_diferenca; }
    // The text a bound label shows.
    QString texto(const QString& campo) const;

    void done(int r) override;

private:
    void setupUi();
    // Fills the bound labels from the datasets' current rows.
    void MostraValores();
    QLabel* campo(QWidget* grupo, const QString& legenda, db::Dataset* ds, const QString& nomeCampo, bool negrito = false,
                  const QString& sufixo = {});

    VerificaPesagem& m_pesagem;
    double m_diferenca = 0;
    struct Ligacao {
        QLabel* label;
        db::Dataset* ds;
        QString campo;
        QString sufixo;
    };
    std::vector<Ligacao> m_ligacoes;
};

extern TF_VerificaPeso* F_VerificaPeso;

} // namespace korva
