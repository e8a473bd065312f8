#pragma once

#include "framework/C_EntryGrid2.h"
#include "inbound/xml_import/ContextoImportacaoXml.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class QAction;

class QCheckBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QTabWidget;
class QTextEdit;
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
class MemoDelegate;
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

    // "Importação XML": the documents addressed to the company, their
    // manifest events, the XML download and export, the inbound invoices
    // made from them (U_Nota_Entrada_Novo_ImportacaoXml.cpp).
    db::Query* Q_ImportaXML = nullptr;
    db::Query* Q_ResultadoDownload = nullptr;
    db::Query* Q_ResultadoCiencia = nullptr;
    db::Query* Q_ParametrosEDoc = nullptr;
    db::Query* Q_ConsultaNota = nullptr;
    ui::DataSource* DS_ImportaXML = nullptr;
    ui::DBGrid* grd_ImportacaoXml = nullptr;
    QTextEdit* redtResultado = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QDateEdit* cxDataInicial = nullptr;
    QDateEdit* cxDataFinal = nullptr;
    ui::SpeedButton* b_SelecionarTodos = nullptr;
    ui::SpeedButton* b_DesmarcarTodos = nullptr;
    ui::SpeedButton* b_InverterSelecao = nullptr;
    ui::SpeedButton* btnExportaExcel = nullptr;
    ui::SpeedButton* b_mde = nullptr;
    ui::SpeedButton* b_download = nullptr;
    ui::SpeedButton* SpeedButton3 = nullptr;
    ui::SpeedButton* b_Exporta_Xml = nullptr;
    ui::SpeedButton* b_importa_nota = nullptr;
    QLabel* lbLegendaPendente = nullptr;
    QLabel* lbLegendaManifestado = nullptr;
    QLabel* lbLegendaManifestadoConfirmado = nullptr;
    QLabel* lbLegendaManifestadoOperacaoNaoRealizada = nullptr;
    QLabel* lbLegendaXmlBaixado = nullptr;
    QString SQLOriginalImportaXML;
    // Q_ImportaXML's text as designed.
    static QString SqlImportaXML();
    // The manager's connection as ConectaManagerEDoc set it: the three
    // headers and the basic authentication (never logged).
    QList<QPair<QByteArray, QByteArray>> cabecalhosManager;
    QString usuarioManager, senhaManager;

    void RegistraResultado(const QString& texto, const QColor& cor, bool negrito = false);
    void view_ImportacaoXmlCheckPropertiesEditValueChanged();
    void b_SelecionarTodosClick(QObject* Sender);
    void b_DesmarcarTodosClick(QObject* Sender);
    void b_InverterSelecaoClick(QObject* Sender);
    void ConectaManagerEDoc();
    void b_mdeClick(QObject* Sender);
    void EnviaManifestacao(const QString& especie);
    void b_downloadClick(QObject* Sender);
    void btnExportaExcelClick(QObject* Sender);
    void b_Exporta_XmlClick(QObject* Sender);
    void b_importa_notaClick(QObject* Sender);
    // False when the key's generation stopped the run.
    bool ImportaXmlChave(const QVariant& empresa, const QString& chave, const QString& especie, const QString& documento);
    bool PreparaImportacaoCTe(const QByteArray& xml, const QString& especie);
    QString VersaoXml(const QByteArray& xml, const QString& especie);
    // Shows the mapping screen the generation filled; released on its close.
    void MostraMapeamento();

    // "Multi CTe": the integration's CT-e and their import
    // (U_Nota_Entrada_Novo_ReduvIZo.cpp).
    db::Query* Q_ReduvIZO = nullptr;
    db::Query* Q_ParametroReduvIzo = nullptr;
    ui::DataSource* DS_ReduvIZO = nullptr;
    ui::DBGrid* grd_ReduvIZO = nullptr;
    ui::MemoDelegate* MemoErro = nullptr; // the "Erro" column's button
    QDateEdit* cxDataInicialReduvIZO = nullptr;
    QDateEdit* cxDataFinalReduvIZO = nullptr;
    ui::SpeedButton* btnPosicinarInconcistencia = nullptr;
    ui::SpeedButton* btnImportarReduvIZO = nullptr;
    QLabel* pnlGerandoNota = nullptr;
    QString SQLOriginalReduvIZO;

    void btnImportarReduvIZOClick(QObject* Sender);
    void ImportaReduvIZo(const QVariant& empresa, const QString& chave, const QString& numero);
    void GravaLogErroReduvIZO(double protocolo, const QString& mensagem);
    void NotificarErroReduvIZO(QObject* Sender, const QString& mensagem);
    void btnPosicinarInconcistenciaClick(QObject* Sender);

    // The prints of the current invoice, from the popup
    // (U_Nota_Entrada_Novo_Impressoes.cpp): the invoice after its options,
    // the materials receipt after the receptor's login, the single-invoice
    // listing.
    QAction* Imprimir1 = nullptr;
    QAction* ReciboMateriais1 = nullptr;
    QAction* NotaEntrada1 = nullptr;
    void Imprimir1Click(QObject* Sender);
    void ReciboMateriais1Click(QObject* Sender);
    void NotaEntrada1Click(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FormKeyPress(QObject* Sender, QChar& Key) override;

    // "Resolve"'s CT-e import lends the save what the list lends its own
    // imports (src/inbound/xml_import/ImportacaoMultiCTe.cpp).
    friend class TImportacaoCTeEntradaNotas;

private:
    TF_Nota_Entrada_Detalhe_Novo* m_detalhe = nullptr;
    // What the list lends the import dialog and the mapping screen.
    ContextoListaEntrada contextoImportacao();
    // The manager's connection of a company, as the import's DANFE asks it.
    TConfiguracaoManager conexaoManagerImportacao(double empresa);
    void formCreate();
    void Q_Nota_EntradaBeforeOpen();
    void Q_Nota_EntradaAfterOpen();
    void setNotaSuprimento(int valor);
    void selecionaEmpresaAtual();
    bool recusaTodas();
    QVariant estiloCelula(int row, int column, int role) const;
    // The two import tabs, built into their pages.
    void criaAbaImportacaoXml();
    void criaAbaReduvIZo();
    void criaImpressoes();
    // The search of the active import tab (porControle: a user's action).
    void localizaAbaImportacao(bool porControle);
    void localizaImportacaoXml(bool porControle);
    void localizaReduvIZo();
    bool aplicaPredicado(db::Query& q, int aba);
    QVariant estiloImportacaoXml(int row, int column, int role) const;
    void marcaTodos(int modo);
    int selecionadosAutorizados() const;
    bool m_revertendoMarca = false;
};
extern TF_Nota_Entrada_Novo* F_Nota_Entrada_Novo;

} // namespace korva
