#pragma once

#include "framework/C_DetailGrid5.h"

#include <QColor>

class QLabel;
class QPushButton;
class QTextEdit;

namespace korva {

namespace ui {
class DataSource;
}
class TF_eDoc;

// The NF-e issued in EPEC that still wait for the authority: the user ticks
// them and transmits (resolves) or regenerates and resolves them in one run,
// through the centre that opened the screen.
class TF_eDocContingenciaEPEC : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_eDocContingenciaEPEC(TF_eDoc* centro, QWidget* parent = nullptr);
    ~TF_eDocContingenciaEPEC() override;

    db::Query* Q_Nota;
    ui::DataSource* DS_Nota;
    ui::DBGrid* cxGridNFe;
    QLabel* lblTransmQTD;
    QLabel* lblAutorizadosQTD;
    QLabel* lblErrosQTD;
    QTextEdit* RichProgresso;
    QPushButton* btnGrava;
    ui::SpeedButton* b_Resolver;
    ui::SpeedButton* b_localiza;
    QPushButton* b_SelecionarTodos;
    QPushButton* b_DesmarcarTodos;
    QPushButton* b_InverterSelecao;
    QPushButton* btnExportaRomaneioExcel;

    void FormShow(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    void b_ResolverClick(QObject* Sender);
    void b_localizaClick(QObject* Sender);
    void b_SelecionarTodosClick(QObject* Sender);
    void b_DesmarcarTodosClick(QObject* Sender);
    void b_InverterSelecaoClick(QObject* Sender);
    void btnExportaRomaneioExcelClick(QObject* Sender);

    // 0 clears, 1 ticks, 2 inverts every row the grid shows.
    void marcarSelecao(int modo);
    void processarSelecionadas(bool regerar);
    void reabreMantendoMarcas();
    // Rebuilds the NF-e from its source document, replication mode on only
    // for the rebuild.
    static void regerarNFe(int id_nota_fiscal);
    void habilitarControles(bool ativo);
    void exibirLogEPEC(const QString& texto, const QColor& cor);
    void copiarLogGerenciador();

    bool vEnviandoSefaz = false;
    int qtdEnvio = 0;

private:
    void FormCreate(QObject* Sender);
    void contadores();

    TF_eDoc* m_centro;
};

} // namespace korva
