#pragma once

#include "core/RepasseImpressao.h"
#include "framework/C_EntryGrid2.h"

#include <QString>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;

namespace korva {

class TRDprint;
class TF_Faturamento_Nota_Saida;
class TF_Nota_Faturada_Volumes;
class TOrdemCarregamento;
namespace db {
class Query;
struct UpdateSql;
}
namespace ui {
class DataSource;
class DBGrid;
class SpeedButton;
}
namespace print {
class PageReport;
}

// The list of the invoiced documents of the current load list. It hands the
// outbound layouts their print data, as their hand-over record.
class TF_Nota_Faturada : public TF_EntryGrid2, public TRepasseImpressao {
    Q_OBJECT
public:
    explicit TF_Nota_Faturada(QWidget* parent = nullptr);
    ~TF_Nota_Faturada() override;

    // ---- public fields ----
    bool Permite_Cancelar = false;
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    int tipo_emissor = 0;
    int novo_registro = 0;
    double v_numero_aux = 0;
    QString v_aux;
    QString forma_faturamento;
    double numero_nota = 0;

    // ---- the list (Q_Nota_Fiscal is the hand-over's) ----
    db::UpdateSql* Upd_Nota_Fiscal;
    ui::DataSource* DS_Nota_Fiscal;
    db::Query* Q_Total;
    db::Query* Q_Peso_Romaneio;
    ui::DataSource* DS_Peso_Romaneio;
    db::Query* Q_VerificaBExcluir;
    db::Query* Q_Distribuido;
    db::Query* Q_Romaneio;
    db::Query* Q_VerificaFreteCTRC;
    ui::DBGrid* DBGrid1;
    QLabel* lbl_quantidade;
    QLabel* lbl_peso_total;
    QLabel* lbl_valor_total;
    QFrame* pnl_legenda;

    ui::SpeedButton* b_imprime_nota;
    ui::SpeedButton* b_imprime_boleto;
    ui::SpeedButton* b_imprime_duplicata;
    ui::SpeedButton* b_Selecionar;
    ui::SpeedButton* b_volumes;
    ui::SpeedButton* b_Exportacao_Frete;
    ui::SpeedButton* SpeedButton2;
    ui::SpeedButton* SpeedButton1;
    ui::SpeedButton* b_ordem_entrega;
    ui::SpeedButton* B_Desfazer;
    ui::SpeedButton* b_Adiciona;
    ui::SpeedButton* b_modifica;
    ui::SpeedButton* b_excluir;
    ui::SpeedButton* b_Cancelar;
    ui::SpeedButton* b_receituario;

    // The grid's pop-up menu.
    QMenu* PopupMenu2;
    QAction* NotaFiscal1;
    QAction* Boleto1;
    QAction* Duplicata1;
    QAction* SelecionarTodos1;
    QAction* Adiciona1;
    QAction* Modifica1;
    QAction* Exclui2;
    QAction* Cancela1;
    QAction* Legenda1;


    // The prescriptions: the chosen issues (key 0) and their printer.
    db::Query* Q_Receituario;
    std::unique_ptr<TRDprint> RDReceituario;
    // Prints the prescriptions under key 0 of the selection table.
    void Imprime_Receituario();
    // The delivery order of the load list's invoices.
    TOrdemCarregamento* OrdemCarregamento;

    // Reopens the list on the load list, staying on the invoice it was on.
    void Ativa_Query(double Sequencial_Romaneio);
    void CalculaPeso();

    void FormShow(QObject* Sender) override;

    // ---- actions ----
    void b_imprime_notaClick();
    void b_imprime_boletoClick(QObject* Sender);
    void b_imprime_duplicataClick(QObject* Sender);
    void b_SelecionarClick(QObject* Sender);
    void b_volumesClick(QObject* Sender);
    void b_Exportacao_FreteClick(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    void b_ordem_entregaClick(QObject* Sender);
    void B_DesfazerClick(QObject* Sender);
    void b_AdicionaClick(QObject* Sender);
    void b_modificaClick(QObject* Sender);
    void b_excluirClick(QObject* Sender);
    void b_CancelarClick(QObject* Sender);
    void b_receituarioClick(QObject* Sender);

    // ---- printing from the list ----
    db::Query* Q_Doc = nullptr;
    db::Query* Q_Item = nullptr;
    db::Query* Q_Tit = nullptr;
    db::Query* Q_ConferePedido = nullptr;
    db::Query* Q_ConfereTitulo = nullptr;
    // The on-screen report of the documents without fiscal validity.
    print::PageReport* ppReport_Doc = nullptr;
    void ppReport_DocBeforePrint();
    // Marks the reported documents printed.
    void ppReport_DocAfterPrint();
    // Shows ppReport_Doc in the preview and marks what it generated.
    void MostraDocumentos();

private:
    void criaLista();
    void criaBotoes(QWidget* painel);
    void criaMenu();
    void ligaEventos();
    void Q_Nota_FiscalAfterScroll();
    void Q_Nota_FiscalAfterOpen();
    void Q_Nota_FiscalAfterInsert();
    void Q_Nota_FiscalBeforePost();
    void Q_Nota_FiscalAfterPost();
    void Q_Nota_FiscalBeforeDelete();
    void Q_Nota_FiscalAfterDelete();
    QVariant corDaCelula(int row, int column, int role) const;
    void mostraTotais();
    // The invoicing screen's current load list and company, and the company
    // line of the list's current invoice.
    double romaneio() const;
    QString ramo() const;
    bool frigorifico() const;
    bool romaneioMarchant() const;
    bool distribuidoFaturamento() const;
    int utilizaSeloFiscal() const;
    QString campo(const QString& nome) const;
    void mostraReceituario();
    void emiteReceituarios();
    // The freight bills' caption: "Gerar CTRC" while a valid invoice of the
    // load list has none.
    void legendaCTRC();
    // The print dialogs' queries and the document report.
    void criaImpressao();
    struct RelatorioDocumentos;
    std::shared_ptr<RelatorioDocumentos> m_relatorioDoc;
};
extern TF_Nota_Faturada* F_Nota_Faturada;

// Owned by the list; its screen comes with its action.
extern TF_Nota_Faturada_Volumes* F_Nota_Faturada_Volumes;

} // namespace korva
