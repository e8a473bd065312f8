#pragma once

#include "edoc/U_eDoc_Modos.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QPushButton;
class QTableWidget;
class QTextEdit;

namespace korva {

class TF_eDoc;

// The point of sale lives outside this module; this demonstration stands in
// for it: its coupons, one button per public NFC-e operation of the centre,
// and the tape the operations write on.
class TF_PDV_Demonstracao : public QDialog {
    Q_OBJECT
public:
    explicit TF_PDV_Demonstracao(TF_eDoc& centro, QWidget* parent = nullptr);

    void carregaCupons();

    QTableWidget* grdCupons;
    QComboBox* cbModo;
    QComboBox* cbMotivo;
    QPushButton* btnEnviarNFCe;
    QPushButton* btnEnviarNFe;
    QPushButton* btnReenviar;
    QPushButton* btnResolver;
    QPushButton* btnStatusNFCe;
    QPushButton* btnStatusNFe;
    QPushButton* btnManagerAtivo;
    QPushButton* btnConfiguracao;
    QPushButton* btnAlterarModo;
    QPushButton* btnTipoEmissao;
    QPushButton* btnGravarFita;
    QPushButton* btnFechar;
    // The follow-up operations and CF-e SAT.
    QPushButton* btnConsultar;
    QPushButton* btnCancelar;
    QPushButton* btnInutilizar;
    QPushButton* btnDescartar;
    QPushButton* btnXML;
    QPushButton* btnImprimir;
    QPushButton* btnPreview;
    QPushButton* btnEmail;
    QPushButton* btnEnviarCFe;
    QPushButton* btnReenviarCFe;
    QPushButton* btnCancelarCFe;
    QTextEdit* mmFita;

private:
    double cupomAtual(QString* chave = nullptr, QString* tipo = nullptr) const;
    TFormaEmissao formaEscolhida() const;
    // Runs one operation; its failure goes to the application's handler.
    void executa(const std::function<void()>& operacao);

    TF_eDoc& m_centro;
    double m_empresa = 0;
    double m_pdv = 0;
};

// Opens the stand-in on the first active point of sale (korva --tela nfce).
void AbrePDVDemonstracao();

} // namespace korva
