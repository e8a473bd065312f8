#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QWidget;

namespace korva {

namespace db {
class Dataset;
class Query;
class Session;
} // namespace db
namespace ui {
class ComboBox;
class DBTableView;
class DataSource;
class SpeedButton;
} // namespace ui

class TF_Nota_Entrada_Detalhe_Novo;
class TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;
class TF_Nota_Entrada_Detalhe_Tributacao_Novo;

// The detail's "Imp&ostos": the ICMS/IPI/PIS/COFINS/ISS lines of one CFOP
// over Q_Grid_Tributacao (cached updates), the CFOP combo and its checks
// against both states, "Processar", which replaces the generated lines, the
// manual lines typed on the tax-line screen, and the other taxes and
// withholdings of Q_Outra_Tributacao typed on their own screen.
class TF_Nota_Entrada_Impostos : public QObject {
    Q_OBJECT
public:
    TF_Nota_Entrada_Impostos(TF_Nota_Entrada_Detalhe_Novo& detalhe, QGroupBox* grupo);
    ~TF_Nota_Entrada_Impostos() override;

    db::Query* Q_Grid_Tributacao;
    ui::DataSource* ds_grid_tributacao;
    ui::DBTableView* view_Tributacao;
    ui::ComboBox* Edit1; // CFOP
    ui::SpeedButton* SpeedButton1;
    QLabel* Label32;
    ui::SpeedButton* b_gera_tributacao;
    QWidget* Panel13;
    ui::SpeedButton* b_adiciona_tributacao;
    ui::SpeedButton* b_exclui_tributacao;
    QMenu* PopupMenu5;
    QAction* MenuItem1;
    QAction* MenuItem3;
    QGroupBox* GrOutrosImpostos;
    db::Query* Q_Outra_Tributacao;
    ui::DataSource* DS_Outra_Tributacao;
    ui::DBTableView* view_OutrosImpostos;
    QWidget* Panel12;
    ui::SpeedButton* b_add_tributacao;
    ui::SpeedButton* b_modifica_tributacao;
    ui::SpeedButton* b_del_tributacao;
    QMenu* PopupMenu7;
    QAction* Adiciona5;
    QAction* Modifica5;
    QAction* Exclui5;
    // The two line screens, created with the detail.
    TF_Nota_Entrada_Detalhe_Tributacao_Novo* Tributacao;
    TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo* OutraTributacao;
    // A CFOP refused by the combo's checks.
    bool encontrouDivergencia = false;

    // The automatic lines of an invoice replaced in one transaction: a failing
    // generator keeps the previous ones.
    static void SubstituiTributacaoAutomatica(db::Session* sessao, const QVariant& nota);

    // The taxes tab made current: lines generated when the invoice has none,
    // the combo filled with its CFOPs, the grid reloaded.
    void abaAtivada();
    // The delete buttons by the current line (also when another tab is current).
    void ds_grid_tributacaoDataChange();
    void AtualizaGridsTributacao();
    void Edit1Exit(QObject* Sender);
    void b_gera_tributacaoClick();
    void b_adiciona_tributacaoClick();
    void b_exclui_tributacaoClick();
    void SpeedButton1Click();
    void b_add_tributacaoClick();
    void b_modifica_tributacaoClick();
    void b_del_tributacaoClick();
    // The tab's part of the screen state (an open invoice: Ativa).
    void ativaDesativaTela(bool Ativa);
    // Reopens the other taxes (the tab change's step for this tab).
    void reabreOutraTributacao();
    // True, after its message, when the invoice's items are booked in a closed
    // ICMS/IPI or PIS/COFINS assessment: the invoice may not be reopened.
    bool verificaApuracaoFechada(double SequencialNotaEntrada);

private:
    void view_TributacaoCellClick();
    void Q_Grid_TributacaoAfterOpen(db::Dataset& d);
    void Q_Grid_TributacaoAfterInsert(db::Dataset& d);
    void Q_Grid_TributacaoBeforePost(db::Dataset& d);
    void Q_Outra_TributacaoAfterOpen(db::Dataset& d);
    void Q_Outra_TributacaoAfterInsert(db::Dataset& d);
    void Q_Outra_TributacaoBeforePost(db::Dataset& d);
    void Q_Outra_TributacaoAfterPost(db::Dataset& d);
    void Q_Outra_TributacaoAfterScroll(db::Dataset& d);
    void montaOutrosImpostos(QGroupBox* grupo);
    void gravaCabecalho();
    void formataValores();
    bool podeFocar() const;
    QVariant nota() const;
    db::Query& Nota() const;

    TF_Nota_Entrada_Detalhe_Novo& m_detalhe;
};

} // namespace korva
