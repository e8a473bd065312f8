#pragma once

#include "framework/C_EntryGrid2.h"

#include <QColor>
#include <QString>
#include <QVariant>

class QCheckBox;
class QDateEdit;
class QLabel;
class QTabWidget;
class QWidget;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class ComboBox;
class DBGrid;
class DBLookupComboBox;
class DataSource;
class Edit;
class SpeedButton;
}

// The inbound invoices of the firm: by company, entry period and situation,
// one search line, rows coloured by situation, the e-document centre of an
// invoice's NF-e. While it lives its connection is marked as working in it.
class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Novo : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Novo(QWidget* parent = nullptr);
    ~TF_Nota_Entrada_Novo() override;

    db::Query* Q_Nota_Entrada;
    db::Query* Q_Empresa;
    db::Query* Q_NotaEntradaParametro;
    db::Query* Q_ConfigKorva;
    db::Query* qryFluxoEntrada;
    ui::DataSource* DS_Nota_Entrada;
    ui::DataSource* DSEmpresa;

    QTabWidget* pgPrincipal;
    QWidget* tsNotasEntrada;
    QWidget* tsImportacaoXML;
    QWidget* tsReduvIzo;
    ui::DBLookupComboBox* Combo_Empresa;
    ui::ComboBox* ComboCampo;
    ui::ComboBox* ComboOperador;
    ui::Edit* Word_Search;
    QLabel* lbEmitente;
    ui::SpeedButton* btnPesquisaEmitente;
    QCheckBox* CkbAbertas;
    QCheckBox* CkbDivergentes;
    QCheckBox* CkbAdvertencia;
    QCheckBox* CkbCanceladas;
    QCheckBox* CkbDenegadas;
    QCheckBox* ChkAgAnalise;
    QCheckBox* ChkAnalisado;
    QCheckBox* CkbFechadas;
    QLabel* lbSituacao;
    QLabel* lbPeriodoEntrada;
    QDateEdit* DataInicialEd;
    QDateEdit* DataFinalEd;
    ui::DBGrid* grd_NotasEntrada;
    ui::SpeedButton* btn_ExportaExcelNotaEntrada;
    ui::SpeedButton* btnLocaliza;
    ui::SpeedButton* BtneDoc;
    ui::SpeedButton* btnImportarXML;

    bool vAtivaCadNotaEntrada = false;
    bool telaChamadaNotaEntrada = false;
    QString vFluxoEntrada;
    int utiliza_nfe = 0, tipo_ambiente = 0, tipo_emissor = 0;
    QString vCalculoFaturamento;
    bool v_ExibeMensagem = false;
    bool v_AprovacaoTituloPagar = false;
    bool encontrouDivergencia = false, geraCustoMedio = false;
    double id_categoria_ReduvIZo = 0;
    QVariant codEmpresa;
    QString ServerURL, e_delimitador;
    QString CNPJDestinatario, Erro, MsgErro;
    QString SQLOriginalNotaEntrada;
    double vPropriedadeImpressao = 0;
    QString vTipoClienteImpressao;
    // The title number the import found for an expense contract's instalment.
    QString v_numero_titulo;

    void FormShow(QObject* Sender) override;
    void btnLocalizaClick(QObject* Sender);
    void B_NovoClick(QObject* Sender) override;
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void BtneDocClick(QObject* Sender);
    // The XML import dialog on the chosen company.
    void btnImportarXMLClick(QObject* Sender);
    void btn_ExportaExcelNotaEntradaClick(QObject* Sender);
    void ComboCampoCloseUp(QObject* Sender);
    void ComboOperadorCloseUp(QObject* Sender);
    void Word_SearchChange(QObject* Sender);
    void Word_SearchExit(QObject* Sender);
    void Word_SearchKeyDown(int Key);
    void btnPesquisaEmitenteClick(QObject* Sender);
    void Combo_EmpresaCloseUp(QObject* Sender);
    void pgPrincipalChange(QObject* Sender);
    // The "MDe" column's "Histórico de Manifesto" button of an imported or confirmed invoice.
    void view_NotasEntradaULTIMO_EVENTOGetProperties();
    void cxEditRepository1ButtonItem1PropertiesButtonClick(QObject* Sender);

    // The header rules: the events of Q_Nota_Entrada, whoever posts it.
    struct TRetornoNFOrigem {
        double codigo_empresa = 0;
        double sequencial_nota_entrada = 0;
        double cod_cli_for = 0;
        int devolucao = 0;
        double Nota_Entrada = 0;
        QString Serie;
        double Nota_Complemento = 0;
        QString Serie_Complemento;
    };
    void Q_Nota_EntradaAfterInsert();
    void Q_Nota_EntradaBeforePost();
    void Q_Nota_EntradaAfterPost();
    void Q_Nota_EntradaBeforeDelete();
    void Q_Nota_EntradaAfterScroll();
    TRetornoNFOrigem BuscaNFOrigem(const TRetornoNFOrigem& Origem);
    bool ModeloEletronico();

    // The colour of a name the situations' routine gives ("clRed"); an
    // unknown one is the window text colour.
    static QColor CorPorNome(const QString& nome);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FormKeyPress(QObject* Sender, QChar& Key) override;

private:
    TF_Nota_Entrada_Detalhe_Novo* m_detalhe = nullptr;
    void formCreate();
    void Q_Nota_EntradaBeforeOpen();
    void Q_Nota_EntradaAfterOpen();
    void setNotaSuprimento(int valor);
    void selecionaEmpresaAtual();
    bool recusaTodas();
    QVariant estiloCelula(int row, int column, int role) const;
};
extern TF_Nota_Entrada_Novo* F_Nota_Entrada_Novo;

} // namespace korva
