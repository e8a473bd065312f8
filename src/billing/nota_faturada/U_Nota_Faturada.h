#pragma once

#include "framework/C_EntryGrid2.h"
#include "print/TExtenso.h"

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

// The list of the invoiced documents of the current load list and the data
// container of the outbound layouts: they read its queries and public fields
// and print through its text printers.
class TF_Nota_Faturada : public TF_EntryGrid2 {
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
    QString sql_impressao;
    QString clausula_in;
    QString extenso, texto1, texto2, texto3;
    QString sql_impressao_duplicata;
    double numero_nota_inicial = 0;
    double controla_formulario = 0;
    double v_numero_aux = 0;
    QString v_aux;
    QString forma_faturamento;
    double numero_nota = 0;
    bool VerificouCondEspeciais = false;
    QString CondEspeciais;

    // ---- the list ----
    db::Query* Q_Nota_Fiscal;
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

    // ---- print data sets ----
    db::Query* Q_Imprime_Nota;
    db::Query* Q_Item_Nota;
    db::Query* Q_Item_Nota_MetodoC;
    db::Query* Q_Item_Nota_Frig;
    db::Query* Q_Observacao;
    db::Query* Q_Observacao_MetodoC;
    db::Query* Q_ObservacaoMarchant;
    db::Query* Q_Parametros;
    db::Query* Q_VerificaMarchant;
    db::Query* Q_VerificaDistribuicao;
    db::Query* Q_Frete;
    db::Query* Q_PesoNota;
    db::Query* Q_Atualiza_Nota;
    db::Query* Q_Item_Nota_TeboRuvi;
    db::Query* Q_Item_Nota_Geral;
    db::Query* Q_Item_Nota_Tolvereda;
    db::Query* Q_Item_Pedido;
    db::Query* Q_Nota_Farinha;
    db::Query* Q_Obs_Paqui;
    db::Query* Q_Fatura;
    db::Query* Q_TituloNota;
    db::Query* Q_Titulo_Observacao;
    db::Query* Q_Resumo;
    db::Query* Q_PesquisaEmpresa;
    db::Query* Q_VerificaPauta;
    db::Query* Q_VerificaReducao;
    db::Query* Q_Impressao_Duplicata;
    db::Query* Q_Impressao_Duplicata_MetodoC;
    db::Query* Q_Impressao_Duplicata_Paquimbeira;
    db::Query* Q_DuplicataSemTitulo;
    db::Query* Q_Duplicata_Marchant;
    db::Query* Q_Atualiza_NotaC;
    db::Query* Q_Atualiza_Titulo;

    // ---- text printers, as designed ----
    std::unique_ptr<TRDprint> RDprint, RDprint1, RDprint2, RDprint3, RDprint4, RDPrintDup;
    // The prescriptions: the chosen issues (key 0) and their printer.
    db::Query* Q_Receituario;
    std::unique_ptr<TRDprint> RDReceituario;
    // Prints the prescriptions under key 0 of the selection table.
    void Imprime_Receituario();
    // The delivery order of the load list's invoices.
    TOrdemCarregamento* OrdemCarregamento;
    // Amounts in words for the layouts ("real", "reais", "centavo", "centavos").
    TExtenso Extenso1;

    // Rec right-aligned in quant characters; a longer text whole.
    static QString RetRec(const QString& Rec, int quant);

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
