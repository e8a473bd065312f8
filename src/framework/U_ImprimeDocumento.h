#pragma once

#include "framework/C_Print_Form5.h"
#include "framework/ModeloDocumento.h"

#include <QString>
#include <QStringList>

class QGroupBox;
class QLabel;

namespace korva {

namespace db {
class Params;
class Query;
} // namespace db

namespace ui {
class Edit;
class SpeedButton;
} // namespace ui

// Printing of the document models of the user's groups: one input control
// per parameter of the chosen model, built at run time; preview and print.
class TF_ImprimeDocumento : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_ImprimeDocumento(QWidget* parent = nullptr);
    ~TF_ImprimeDocumento() override;

    ui::Edit* edtDocumento;
    ui::SpeedButton* btnDocumento;
    QLabel* lblDocumento;
    QGroupBox* gbParametros;
    db::Query* Q_Reports;
    db::Query* qryParametros;

    QString NovoDocumento;
    QString AntigoDocumento;
    QString DiretorioTemp;

    virtual void btnDocumentoClick(QObject* Sender);
    virtual void edtDocumentoEnter(QObject* Sender);
    virtual void edtDocumentoChange(QObject* Sender);
    virtual void edtDocumentoExit(QObject* Sender);
    // Both tool-bar buttons; the sender tells them apart.
    void B_VisualizaClick(QObject* Sender) override;
    void FormClose(QObject* Sender);

    // Print or preview model ID without showing the screen; Params' names
    // are parameter names.
    void ImprimeDocumentoSemTela(double ID, const db::Params& Params, QObject* Sender);
    void VisualizaDocumentoSemTela(double ID, const db::Params& Params, QObject* Sender);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void criarParametros();
    void destroiParametros();
    void atribuirParametros();
    void gravaListas();
    void pesquisaParametro(const QString& Nome);
    void descricaoParametro(const QString& Nome);
    QString sqlPesquisa(const QString& Nome);
    void bindControles(db::Query& Query);
    void executa(bool Imprimir);
    void executaRelatorio(bool Imprimir);
    // Creates the queries, binds the controls and fills the documents; false
    // after a message.
    bool preparaOffice(QStringList& Documentos);
    void visualizaOffice();
    void imprimeOffice();
    void semTela(double ID, const db::Params& Params, bool Imprimir);

    ModeloDocumento::Consultas m_consultas;
};

extern TF_ImprimeDocumento* F_ImprimeDocumento;

} // namespace korva
