#pragma once

#include "edoc/U_eDoc_Manager.h"
#include "edoc/U_eDoc_Modos.h"
#include "edoc/nfce/U_eDoc_NFCe_Retorno.h"
#include "edoc/cte/U_eDoc_CTe.h"
#include "edoc/mdfe/U_eDoc_MDFe.h"
#include "edoc/nfe/U_eDoc_NFe.h"
#include "framework/C_Form5.h"
#include "framework/RelatorioModelo.h"

#include <QColor>
#include <QTextCharFormat>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QAbstractItemView;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;
class QTextEdit;
class QTimer;

namespace korva {

namespace db {
class Dataset;
class Query;
} // namespace db
namespace ui {
class DataSource;
class SpeedButton;
} // namespace ui
namespace print {
class PageReport;
struct ReportElement;
} // namespace print
class SelectionGridModel;
class EtapasEnvioNFe;
class TemporizadorRelogio;
struct TXMLAverbacao;

// The e-document centre: other screens create it, call one entry method and
// free it. It lists the documents, turns the user's selection into the
// documents an action works on and talks to the document manager.
class TF_eDoc : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_eDoc(QWidget* parent = nullptr);
    ~TF_eDoc() override;

    // Entry points.
    TNFe gerenciarNFe(int id_nota_fiscal);
    void gerenciarOrdemCompra(int id_ordem_compra);
    // The load lists of key 14 of the selection table (cleared at the end).
    void gerenciarRomaneio();
    // The manifests of key 16 of the selection table (edoc/mdfe).
    void gerenciarMDFe();
    // Prints (true) or previews the freight letters of the selected CT-e:
    // new ones with their print log, printed ones by the reprint rule.
    void imprimeCartaFrete(bool p_imprimir);
    // Prints (true) or previews the open fuelling orders of the selected
    // CT-e's trips.
    void previewAbastecimentoViagem(bool p_imprimir);

    // Services of the centre.
    void exibirLog(const QString& texto, const QColor& cor);
    db::Query* queryAtiva() const;
    QTableView* gridAtiva() const;
    bool abaCTeAtiva() const;
    bool abaMDFeAtiva() const;
    db::Query* selecionarNFe();
    void habilitarBotoes(bool habilitar, bool manterExtras);
    void carregarMotivosContingencia(const QString& texto);
    QString textoMotivoContingencia() const;
    void VerificaVencimentoCertificado(const QString& tipo);
    // Reads the settings of the company of the active list's current row and
    // configures the client; a failure is shown and keeps the previous ones.
    void configurarManager(const QVariant& CNPJ);
    // The first contact with the manager when the centre opens.
    void verificarComunicacaoManager();
    // Stops an action (silently, after its message) when the billing date
    // control refuses the list's documents.
    void validarDataFaturamento();
    QString GetNomeDiretorioTemp() const;
    // Writes one NF-e's tx2 text with the centre's environment, printer and log.
    void gerarTx2NFe(TNFe& nfe);
    // The printer of the user's preferences the manager prints on; null for none.
    QVariant impressoraEDoc() const;

    ManagerEDoc& manager() { return *m_manager; }

    // NF-e transmission and states.
    bool verificaSelecaoNFe(const QString& operacao);
    void enviarNFeFacade(db::Query& selecao);
    void enviarLoteNFe(db::Query& selecao, TRetornoManager& retorno);
    void enviarNFeIndividual(double id, const QString& chave, TRetornoManager& retorno);
    void consultarNFe(const QString& chave, TRetornoManager& retorno, double id);
    // Only the ticked rows of a list with a SEL column are resolved.
    void resolverNFeFacade(db::Query& Q_Notas);
    void resolverNFe(double id, const QString& chave, TRetornoManager& retorno);
    void descartarNFe(const QString& chave);
    void aplicarRetornoNFe(TRetornoManager& retorno, bool permitirReenvio);
    void gravarXMLNFe(const TRetornoManager& retorno);
    // The number, series and key the database now holds for the NF-e.
    void atualizarNumeracaoNFe(double id, QString& numero, QString& serie, QString& chave);
    void marcarSelecionados(db::Query& selecao);
    static bool documentoEmMDFeAtivo(double id_cte, double id_nfe);
    // The steps around a send (replaced by tests).
    void defineEtapas(std::unique_ptr<EtapasEnvioNFe> etapas);
    EtapasEnvioNFe& etapas() { return *m_etapas; }

    // Modes and contingency.
    void carregarModosNFe();
    void carregarModosCTe();
    void carregarModosMDFe();
    static bool permiteContingenciaFSDA(double codigoEmpresa);
    void desabilitarItemModo(QComboBox* lista, int item, bool desabilitar);
    void retornaFormaEmissaoNFe(TFormaEmissao& forma) const;
    void retornaFormaEmissaoCTe(TFormaEmissao& forma) const;
    void retornaFormaEmissaoMDFe(TFormaEmissao& forma) const;
    TFormaEmissao formaEmissaoNFe() const;
    void comboModoChange(QObject* Sender);
    void comboModoCloseUp(QObject* Sender);
    void alterarModoTransmissao();
    void alterarModoNFe(const QString& modo);
    void alterarModoCTe(const QString& modo);
    void alterarModoMDFe(const QString& modo);
    void validarModo(const QString& retorno);
    void AlterarModoNFeParametros(const QString& modo);
    void atualizarStatusServico();
    void atualizarStatusNFe();
    QString validarStatus(const QString& retorno);
    void validarStatusCTe(const QString& retorno);
    void validarStatusMDFe(const QString& retorno);
    void retornaModoCTe(QString& result);
    bool verificarCertificadoVencido(const QString& retorno);
    void ConsultaFormaEmissaoNFE(QString& result);
    void ConsultarStatusNFeParametros(QString& result);
    void consultarConfiguracaoManager(const QString& tipo, QString& result);
    void atribuirFormaEmissaoNFe(TNFe& nfe);
    void exibirRetornoDocumento(const TRetornoManager& retorno, const QString& prefixo);
    void TrataIndicadoresContingencia(const TFormaEmissao& forma);
    // False when the control is on without an interval (after its warning).
    bool HabilitarControleContingenciaEPEC(bool Habilitar);
    void TimerStandByTimer(QObject* Sender);
    void btnContingenciaClick(QObject* Sender);
    void btnAtualizaStatusClick(QObject* Sender);
    void limparLog();

    // Cancellation.
    void btnCancelaClick(QObject* Sender);
    void cancelarFacade();
    // False after its message when the selection may not be cancelled.
    bool verificaSelecaoCancelamento(db::Query& Lista);
    void gerenciaCancelamento(db::Query& Lista);
    void cancelaNFe(const QString& ChaveAcesso, double IdNotaFiscal);
    void cancelaNotaImpressa(double IdNotaFiscal);
    // The cancellation dialog's answer.
    void dadosCancelamento(const QString& Justificativa, const QString& Motivo, int Reimprime, int RecepcaoFisica,
                           int PedidoDestino, bool Confirmado);
    void validaRetornoCancelamento(const QString& Retorno, const QString& ChaveAcesso, TRetornoManager& Resultado,
                                   double IdNotaFiscal);
    // Stores the NF-e as cancelled with its XML. executarPacote: reached from
    // a consultation, so the database's cancellation has not run for it yet.
    void setarSituacaoNFeCancelada(const QString& ChaveAcesso, const QString& Protocolo,
                                   const QString& DataCancelamento, double IdNotaFiscal, bool executarPacote);
    void buscaXmlCancelamento(const QString& ChaveAcesso, QString& Xml);
    // The database's cancellation of one invoice, in the open transaction.
    void executaCancelamentoNFe(int IdNotaFiscal, const QDateTime& DataCancelamento);
    // The invoice's order has a return occurrence.
    static bool VerificaBO(int AID_NFe);
    // No open receivable title for the invoices of key 9 of the selection table.
    static bool titulosReceberBaixados();

    // Voiding, e-mail and XML export.
    void btnInutilizaClick(QObject* Sender);
    void btnReenviaClick(QObject* Sender);
    void btnExportaClick(QObject* Sender);
    void inutilizarFacade();
    void reenviarEmailFacade();
    bool verificaSelecaoReenviarEmail(db::Query& selecao);
    // True when every selected NF-e is authorised or cancelled and there is
    // one; otherwise warns (inicio + the other numbers + fim) and is false.
    static bool verificaAutorizadasOuCanceladas(db::Query& selecao, const QString& inicio, const QString& fim,
                                                const QString& semSelecao = QStringLiteral(
                                                    "Atenção! Selecione uma nota para prosseguir! "));
    void gerenciaReenvioemails(db::Query& selecao);
    void enviarEmailNFe(const QString& chave, const QString& nome, const QString& numero, double id_entidade);
    void exportarXmlFacade();
    bool verificaSelecaoExportaXml(db::Query& selecao);
    void gerenciaExportacao(db::Query& selecao, const QString& caminho);
    void exportarXmlNFe(const QString& chave, const QString& caminho, double id_nota_fiscal);
    bool verificaSelecaoExportaXMLCTe(db::Query& selecao);
    void exportarXmlCTe(const QString& chave, const QString& caminho);
    // One document's XML from the manager's route into folder/key.xml.
    void exportarXmlDocumento(const QString& chave, const QString& caminho, const QString& rota,
                              const QList<QPair<QString, QString>>& campos);

    // Printing, preview and observations.
    void btnImprimeClick(QObject* Sender);
    void btnPreviewClick(QObject* Sender);
    void btnObservacoesRomaneioClick(QObject* Sender);
    void btnObservacoesCompraGadoClick(QObject* Sender);
    void imprimeFacade();
    // Any failure is logged in red.
    void previewFacade();
    void previewNFe();
    // The printer the manager is asked to print on; empty for its default.
    QString impressoraEscolhida() const;
    void CheckUtilizaImpressaoEdocClick(QObject* Sender);
    // Fills the printer list from names separated by ";" and selects atual.
    void carregarImpressoras(const QString& lista, const QString& atual);
    void ComboBoxImpressorasCloseUp(QObject* Sender);
    // Writes the user's printer preference (when the centre closes).
    void gravarPreferenciasImpressao();
    // The conference DANFE of the invoices of selection key 5.
    print::PageReport& relatorioConferencia();
    void observacoes();
    void verificaSelecaoObservacoes(db::Query& Lista);
    void gerenciaObservacoes(db::Query& Lista);

    // Handlers.
    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender);
    void PageControl1Change(QObject* Sender);
    void btnEnviaClick(QObject* Sender);
    void btnResolveClick(QObject* Sender);
    void b_SelecionarTodosClick(QObject* Sender);
    void b_DesmarcarTodosClick(QObject* Sender);
    void b_InverterSelecaoClick(QObject* Sender);
    void CopiarChaveAcesso1Click(QObject* Sender);

    // Set by the billing screen when its date control is on.
    int vParametroDataFaturamento = 0;
    QString vDataFaturamento;
    double vCodigoEmpresa = 0;

    // The manager did not answer when the centre opened.
    bool FSemControle = false;
    bool vPermiteContigenciaFSDA = true;
    // The mode list's last accepted item.
    int comboModoTag = 0;
    bool utilizaSistemaMonitoramento = false;
    bool utilizaIntegracaoSafeTrace = false;
    bool V_ValidaSigSifApuracaoFechamentoAbate = false;
    bool V_ExistGuiaRecolhimento = false;
    int V_QtdeReentradaSelecionado = 0;

    // Lists.
    db::Query* Q_NFe;
    db::Query* Q_Romaneio;
    db::Query* Q_OrdemCompra;
    db::Query* Q_NFeSelecionada;
    db::Query* Q_Parametros;
    db::Query* Q_ParametrosVendas;
    db::Query* Q_UsuarioPreferencias;

    // Screen.
    QTabWidget* PageControl1;
    QWidget* tsNFe;
    QWidget* tsRomaneio;
    QWidget* tsOrdemCompra;
    QWidget* tsCTe;
    QWidget* tsViagem;
    QWidget* tsNFSe;
    QWidget* tsMDFe;
    QLabel* lblID;
    QLabel* lblTipo;
    QLabel* lblDocumento;
    QLabel* lblEntidade;
    QLabel* lblRazaoSocial;
    QLabel* lblDataEmissao;
    QLabel* lblValor;
    QLabel* lblChaveAcesso;
    QLabel* lblSituacao;
    QLabel* lblModo;
    QLabel* lblProtocolo;
    QLabel* lblFeitoPor;
    QGroupBox* grpCancelamento;
    QLabel* lblProtocoloCancelamento;
    QLabel* lblUsuarioCancelamento;
    QMenu* PopupChaveAcesso;
    QAction* CopiarChaveAcesso1;
    QTableView* grdRomaneio;
    QTableView* grdOrdemCompra;
    SelectionGridModel* modeloRomaneio;
    SelectionGridModel* modeloOrdemCompra;

    QFrame* Panel1;
    QLabel* lblImpressaoAuxiliar;
    QPushButton* btnEnvia;
    QPushButton* btnResolve;
    QPushButton* btnCancela;
    QPushButton* btnInutiliza;
    QPushButton* btnEncerra;
    QPushButton* btnImprime;
    QPushButton* btnPreview;
    QPushButton* btnReenviaEmail;
    QPushButton* btnExportaXML;
    QPushButton* btnDocumentos;
    QPushButton* btnCertificados;
    QPushButton* btnComprovantes;
    QPushButton* btnMonitoramento;
    QPushButton* btnTermoCompromisso;

    QGroupBox* grpGerenciador;
    QLabel* lblAmbiente;
    QLabel* lblModoAtual;
    QLabel* lblSefaz;
    QLabel* lblScan;
    QComboBox* comboModo;
    QPushButton* btnAtualizaStatus;
    QGroupBox* grpMotivoContingencia;
    QComboBox* cbMotivoContingencia;
    QGroupBox* grpImpressao;
    QCheckBox* chkUtilizarGerenciador;
    QComboBox* cbImpressoras;

    QTextEdit* RichProgresso;
    QFrame* pnlVerificaCertificado;
    QLabel* lblInfoCertificado;
    QLabel* lblInfoDataCertificado;
    QFrame* pnlAlerta;
    QFrame* pnlDocumentoContingencia;
    QLabel* lblTextoDocumentosPendentes;
    QPushButton* btnContingencia;
    QFrame* pnlFalhaComunicacao;
    QLabel* lblFalhaComunicacao;

    QFrame* Panel4;
    ui::SpeedButton* b_SelecionarTodos;
    ui::SpeedButton* b_DesmarcarTodos;
    ui::SpeedButton* b_InverterSelecao;
    QPushButton* btnExportaRomaneioExcel;

    QFrame* Pnl_Impressao;
    // "Imprime" and the cancellation's "Formulário" of the form panel.
    QPushButton* btnImprimeFormulario;
    QPushButton* btnCancelaImpressaoFormulario;

    QPushButton* btnObservacoesRomaneio;
    QPushButton* btnDesfazerFaturamento;
    QPushButton* btnObservacoesOrdemCompra;
    QPushButton* btnAverbarSeguro;
    QPushButton* btnDesfazerManifestacao;
    QPushButton* btnInserirCondutor;

    TemporizadorRelogio* TimerAtualizaStatus;
    TemporizadorRelogio* TimerStandBy;

    // Cancellation data: the dialog writes it, the cancellation steps read it.
    QString JustificativaCancelamento;
    QString MotivoCancelamento;
    int ReimprimeNotaCancelamento = 0;
    int RecepcaoFisicaCancelamento = 0;
    int PedidoDestinoCancelamento = 0;
    bool CancelamentoConfirmado = false;
    QString MensagemCancelamentoNFe;
    QString MensagemCancelamentoCTe;
    // The invoices of the run left out for a return occurrence.
    QList<double> NotasOcorrenciaDevolucao;
    db::Query* Q_cancelamento = nullptr;
    db::Query* Q_MDFeDocumentos = nullptr;
    // Printing, preview and observations.
    db::Query* Q_DanfeConferencia = nullptr;
    db::Query* Q_DanfeConferenciaItem = nullptr;
    db::Query* Q_DanfeConferenciaFatura = nullptr;
    // The observation rows of the documents the dialog edits (cached, no
    // update statements: the dialog's writers store the text).
    db::Query* Q_Observacoes = nullptr;
    ui::DataSource* DS_Observacoes = nullptr;

    // ---- NFC-e of the point of sale (edoc/nfce): public operations for the
    // point-of-sale side; the tape is the caller's or none.
    void setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                 TOrigemEnvio_Log Origem_Envio_log);
    bool EnviarNFCe(double idCupom, QTextEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                    TTipoEnvioNFCe TipoEnvio);
    bool ReenviarNFCe(double idCupom, QTextEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                      const QString& UserName, TTipoEnvioNFCe TipoEnvio, int docPendente);
    QString ResolverNFCe(double id_cupom, const QString& chave_Acesso, QTextEdit* mmFita, TTipoEnvioNFCe TipoEnvio);
    double GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio);
    void RegistrarLogNFCe(const QString& Ocorrencia, QTextEdit* mmFita, double idCupom);
    void GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ, double id_cupom);
    void TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom);
    TStatusNFCe ConsultarStatusNFCe(QTextEdit* mmFita);
    TStatusNFCe ConsultarStatusNFe(QTextEdit* mmFita);
    bool verificarManagerAtivoNFCe();
    QString ConsultaFormaEmissaoNFCE();
    void SetarModoManagerNFCe(const QString& modo);
    void AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                  const QString& Motivo_Contingencia, const QDateTime& Data_Contingencia);
    void InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                               const QString& Motivo, const QString& Usuario, const QString& ContingenciaForma,
                               TTipoConexao TipoConexao);
    void CarregarMotivosContingenciaNFCe(QComboBox* Combo);
    // The last send or resolve failed with the manager's stand-by error.
    bool exceptionStandBy = false;
    db::Query* Q_Parametros_NFCe_DBE = nullptr;

    // Internals of the NFC-e road.
    bool verificaSituacaoNFCe(db::Query& Q_NFCe, const QString& acao, const TFormaEmissao& forma);
    TRetornoManager enviarNFCeDocumento(QTextEdit* mmFita, const TFormaEmissao& forma, double idCupom);
    TRetornoManager enviarNFeDocumentoPDV(QTextEdit* mmFita, const TFormaEmissao& forma, double idCupom,
                                          TRetornoManager retorno);
    // The send of one coupon as either; failures and the typing refusal land in saida.
    void enviarDocumentoPDV(QTextEdit* mmFita, const TFormaEmissao& forma, double idCupom, TTipoEnvioNFCe tipo,
                            TRetornoManager& saida);
    TRetornoManager consultarNFCePorChave(const QString& chave, TTipoEnvioNFCe tipo, double idCupom);
    void aplicarRetornoNFCe(TRetornoManager& retorno, QTextEdit* mmFita, TTipoEnvioNFCe tipo);
    QString obterDescricaoSituacaoNFCe(const QString& situacao);
    void gerarConteudoNFCe(TNFCe& nfce, QTextEdit* mmFita);
    void gerarItensNFCe(QStringList& lista, QTextEdit* mmFita, double idCupom);
    void gerarPagamentosNFCe(QStringList& lista, double idCupom);
    void gerarEmailNFCe(QStringList& lista, QTextEdit* mmFita, TTipoEnvioNFCe tipo, double idCupom);
    QString ambienteNFCe();
    QDateTime dataVigenciaNotaTecnica(const QString& codTecnico, const QVariant& empresa, const QString& modelo,
                                      const QString& versao, const QString& ambiente);
    // Writes a line on the tape in the colour (green and red bold).
    void corFitaNFCe(QTextEdit* mmFita, const QColor& cor);
    // ---- CT-e: lists, trip tab, transmission, states and content (edoc/cte) ----
    // The CT-e of key 15, the trips of key 14 of the selection table.
    void gerenciarCTe();
    void gerenciarViagem();
    db::Query* selecionarCTe();
    void marcarSelecaoCTeAvulso();
    void marcarSelecaoCTeViagem();
    // A tick of the CT-e or trip grid: the buttons follow the selection's last row.
    void marcacaoCTeChange(bool viagem);
    void btnObservacoesViagemClick(QObject* Sender);
    void Q_RomaneioAfterScroll(db::Dataset& DataSet);
    void Q_VerificaControleBeforeOpen(db::Dataset& DataSet);
    // The load list's CT-e trip, when it has one: the "Viagem" tab.
    void mostraViagemRomaneio();
    void enviarCTe(db::Query& selecao);
    bool verificarSelecaoCTe(const QString& operacao);
    void enviarLoteCTe(db::Query& selecao, TRetornoManager& retorno);
    void remarcarSelecaoCTe(db::Query& selecao);
    void setarFormaEmissaoCTe(TCTe& cte);
    void resolverCTe(db::Query& selecao);
    void resolverUmCTe(double id, const QString& chave, TRetornoManager& retorno);
    void consultarCTe(const QString& chave, TRetornoManager& retorno, double id);
    // The consultation of the active tab's document: CT-e on its tabs, else NF-e.
    void consultarFacade(const QString& chave, TRetornoManager& retorno, double id);
    void atualizarSituacaoCTe(TRetornoManager& retorno, bool resolve);
    void exibirRetornoCTe(const TRetornoManager& retorno);
    void statusServicoCTe();
    void exibirFalhaComunicacao(bool exibir, const QString& texto);
    void descartarCTe(const QString& chave);
    void gravarXmlCTe(const TRetornoManager& retorno);
    void buscarXmlCancelamentoCTe(const QString& chave, QString& xml);
    bool verificarServicoParalisado(const QString& retorno);
    void setarSituacaoCTeCancelado(const QString& chave, const QString& tipo, double id);
    // The cancellation's reply: recorded with code 101 or 135, else raised.
    void validaRetornoCancelamentoCTe(const QString& retorno, QString& status, double id);
    bool verificaSelecaoReenviarEmailCTe(db::Query& selecao);
    void gerenciaReenvioEmailsCte(db::Query& selecao);
    void reenviarEmailCTe(const QString& chave, const QString& nome, const QString& numero, double id_entidade);
    double montarLoteCTe(QStringList& lote);
    void montarCTe(TCTe& cte);
    void gravarTx2CTe(const TCTe& cte);
    bool validarVeiculosCTe(const QString& numero, double id);
    static bool validarUF(const QString& uf);
    // ---- CT-e cargo-insurance endorsement (edoc/cte) ----
    void btnAverbarSeguroClick(QObject* Sender);
    void averbarSeguroCTe(db::Query& selecao);
    void averbarListaCTe(db::Query& lista);
    void gravarAverbacaoCTe(const TXMLAverbacao& resposta, bool cancelamento, double id_cte);
    db::Query* selecionarCTeAverbacaoPendente();
    // ---- CT-e cancellation and voiding (edoc/cte) ----
    void cancelarCTeFacade();
    bool verificaSelecaoCancelamentoCTe(db::Query& Lista);
    void gerenciaCancelamentoCTe(db::Query& Lista);
    void cancelaCTe(double IdCTe);
    void executaCancelamentoCTe(double IdCTe, const QDateTime& DataCancelamento);
    static bool possuiTituloRecebidoCTe(double IdCTe);
    static double documentoEmitidoForaSistema(double IdCTe);
    // The description of the MDF-e in a state other than typing or
    // cancelled that holds the invoice or the CT-e; null when none.
    QString situacaoMDFeDoDocumento(double IdNotaFiscal, double IdCTe);
    db::Query* Q_CancelamentoCTe = nullptr;
    // ---- Cattle purchase orders: the flags the cancellation reads (edoc) ----
    static bool existeApuracaoSigSifFechada(int id_ordem_compra_gado);
    // The order's ICMS collection guides, when the company informs them.
    static bool existeGuiaRecolhimento(int id_ordem_compra_gado);
    // The order whose settlement settles the inbound invoice; 0 when none.
    static int ordemCompraDaNotaEntrada(double sequencial_nota_entrada);
    // ---- Undo of invoicing: load lists (edoc/actions) and CT-e (edoc/cte) ----
    void btnDesfazerClick(QObject* Sender);
    // Refuses (message, silent abort) a selection that may not be undone.
    void verificaSelecaoFaturamento(db::Query& selecao);
    void recalcularControleICMSSTRetido(const QString& sequencial_nota_saida);
    void excluirControleICMSSTRetido(double sequencial_nota_saida);
    void btnDesfazerFaturamentoCTeClick(QObject* Sender);
    void desfazerFaturamentoCTe(int id_cte_viagem, int id_cte);
    // The observation dialog on one invoice or one CT-e.
    void mostraObservacoes(const QVariant& id_nota_fiscal, const QVariant& id_cte, const QVariant& id_mdfe = {});
    // One document's e-mail through the manager, one request per 'FA'
    // address of the entity; semEmail is logged in red when it has none.
    void enviarEmailDocumento(const QString& caminho, const QString& chave, const QString& nome, const QString& numero,
                              double id_entidade, const QString& assunto, const QString& texto,
                              const QString& semEmail, const QString& rotulo);
    // The same with the request's fields for each address (empty ones stay out).
    void enviarEmailDocumento(const QString& caminho, const QString& nome, const QString& numero, double id_entidade,
                              const QString& semEmail, const QString& rotulo,
                              const std::function<QList<QPair<QString, QString>>(const QString& email)>& campos);

    // ---- CT-e prints: freight letters and "Documentos" (edoc/cte) ----
    void btnDocumentosCTe();
    void geraNotaEntradaCartaFrete();
    print::PageReport& relatorioCartaFrete();
    // Before each letter (row of the report's data): its notices and header.
    void ppCartaFreteBeforePrint(int linha);
    void configurarCabecalhoCartaFrete(bool comCiot);
    db::Query* consultaCartaFrete(db::Query*& q, const char* nome, int chave);
    void emiteCartasFrete(db::Query& cartas, int chave, bool registrar, bool semValor, bool imprimir);
    // The letters of the last print: not printed before, and printed again.
    db::Query* Q_CartaFreteNova = nullptr;
    db::Query* Q_CartaFreteImpressa = nullptr;
    std::shared_ptr<print::PageReport> m_cartaFrete;
    print::PageReport& relatorioAbastecimento();
    db::Query* Q_Abastecimento = nullptr;
    std::shared_ptr<print::PageReport> m_abastecimento;
    // "Imprime" and "Preview" of CT-e; the conference DACTE (manual
    // categories: ppRCT).
    void imprimeCTe();
    void previewCTe();
    print::PageReport& relatorioDacte(bool manual);
    // A report in the preview, the buttons off while it shows, on again after it.
    void previewRelatorioCTe(print::PageReport& r);
    // The selected CT-e under the key; an unreadable selection leaves what was read.
    void chaveSelecaoCTe(int chave);
    db::Query* Q_DacteConferencia = nullptr;
    db::Query* Q_RCTConferencia = nullptr;
    std::shared_ptr<print::PageReport> m_dacte;
    std::shared_ptr<print::PageReport> m_rct;
    // The PDF whose address the manager answers on rota, under the key in pasta.
    static QString baixaPdfDocumento(ManagerEDoc& manager, const QString& pasta, const QString& chave,
                                     const QString& rota, const QList<QPair<QString, QString>>& consulta);
    // The closing message of a print: what went, what was left out.
    static void mensagemFinalImpressao(int impressos, const QStringList& ignorados);
    // ---- Delivery receipts and stubs of the selected NF-e (edoc/actions) ----
    void btnComprovanteClick(QObject* Sender);
    // Receipts in blocks of linhas items, previewed or printed.
    void imprimeComprovante(int linhas, bool Visualiza);
    void imprimirRelacaoCanhotos(bool Visualiza);
    // The invoice's order category makes documents without fiscal validity.
    static int geraDocSemValidadeFiscal(int id_nota_fiscal);
    print::PageReport& relatorioComprovante();
    db::Query* Q_Comprovante = nullptr;
    db::Query* Q_Canhotos = nullptr;
    std::shared_ptr<print::PageReport> m_comprovante;
    std::shared_ptr<print::PageReport> m_canhotos;

    db::Query* Q_Cte = nullptr;
    db::Query* Q_Viagem = nullptr;
    db::Query* Q_CTeSelecionado = nullptr;
    db::Query* Q_VerificaFat_NFe_CTe = nullptr;
    db::Query* Q_VerificaControle = nullptr;
    QTableView* grdCTe = nullptr;
    QTableView* grdViagem = nullptr;
    SelectionGridModel* modeloCTe = nullptr;
    SelectionGridModel* modeloViagem = nullptr;
    QPushButton* btnObservacoesViagem = nullptr;
    QPushButton* btnAverbarSeguroViagem = nullptr;
    double v_id_viagem_romaneio = 0;
    double v_sequencial_romaneio_viagem = 0;
    double v_sequencial_romaneio_selecionado = 0;

    // ---- NFC-e follow-up operations and CF-e SAT (edoc/nfce) ----
    TRetornoManager ConsultarNFCe(double id_Cupom, const QString& chave_Acesso, QTextEdit* mmFita,
                                  TTipoEnvioNFCe TipoEnvio);
    void CancelarNFCe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, QTextEdit* mmFita,
                      const QString& UserName, TTipoEnvioNFCe TipoEnvio);
    TRetornoManager InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin,
                                   const QString& motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio);
    void DescartarNFCe(double id_cupom, const QString& chave_Acesso, QTextEdit* mmFita, TTipoEnvioNFCe TipoEnvio);
    void RecuperarXMLNFCe(const QString& chave_acesso, QTextEdit* mmFita, double id_Cupom, TTipoEnvioNFCe TipoEnvio);
    void ImprimirNFCe(const QString& chave_acesso, QTextEdit* mmFita);
    void PreviewNFCe(const QString& chave_acesso, QTextEdit* mmFita);
    // TipoImpressao "I" first print, "R" reprint; the manager's reply where there is one.
    QString ImprimirNFe_NFCeManagerEdoc(const QString& ID_CUPOM, const QString& chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                        const QString& TipoImpressao);
    void EnviarEmailNFCe(double idCupom, const QString& Emails, const QString& Chave_Acesso, QTextEdit* mmFita,
                         TTipoEnvioNFCe TipoEnvio);
    TRetornoManager EnviarCFeSAT(double id_Cupom, QTextEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                 TTipoEnvioNFCe TipoEnvio);
    bool ReenviarCFe(double idCupom, QTextEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                     const QString& UserName, TTipoEnvioNFCe TipoEnvio);
    void CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, QTextEdit* mmFita,
                     const QString& UserName, TTipoEnvioNFCe TipoEnvio);
    QDateTime fDataServidor();
    void btnExportaRomaneioExcelClick(QObject* Sender);
    // The cancellation road of both: the warning text of a coupon not 'A', and
    // the outside step, which answers the state and the description.
    void cancelarCupom(double id_Cupom, const QString& palavra, const QString& avisoSituacao, QTextEdit* mmFita,
                       const QString& Justificativa, const QString& UserName, bool gravaProtocolo,
                       const std::function<TRetornoManager(const QString& chave)>& cancelamento);
    // ---- MDF-e: list, transmission, states and content (edoc/mdfe) ----
    db::Query* selecionarMDFe();
    void marcarTodosMDFe(int marcar);
    void inverterSelecaoMDFe();
    void remarcarSelecaoMDFe(db::Query& selecao);
    void enviarMDFe(db::Query& selecao);
    void resolverMDFe(db::Query& selecao);
    void atualizarStatusMDFe();
    bool verificarSelecaoMDFe(const QString& operacao);
    void enviarLoteMDFe(db::Query& selecao, TRetornoManager& retorno);
    double gerarNumeroLoteMDFe();
    void setarFormaEmissaoMDFe(TMDFe& registro);
    void consultarMDFe(const QString& chave, TRetornoManager& retorno, double id_mdfe);
    void aplicarRetornoMDFe(TRetornoManager& retorno, bool resolvendo);
    void gravarXMLMDFe(const TRetornoManager& retorno);
    void exibirRetornoMDFe(const TRetornoManager& retorno);
    void resolverDocumentoMDFe(int id_mdfe, const QString& chave, TRetornoManager& retorno);
    void descartarMDFe(const QString& chave);
    void buscarXMLCancelamentoMDFe(const QString& chave, QString& xml);
    void setarSituacaoMDFeProcessamento(double id_mdfe);
    // D to P only for a manifest still in typing; false when another took it.
    bool reservarMDFeProcessamento(double id_mdfe);
    void setarSituacaoMDFeAutorizado(const TRetornoManager& retorno);
    void setarSituacaoMDFeEncerrado(const TRetornoManager& retorno);
    void setarSituacaoMDFeDenegado(double id_mdfe);
    void setarSituacaoMDFeDigitacao(double id_mdfe);
    void setarSituacaoMDFeCancelado(double id_mdfe, const QString& chave_acesso);
    void montarMDFe(TMDFe& registro, double lote);
    void gravarTx2MDFe(const TMDFe& registro);
    bool lerModeloMDFe(double& empresa, QString& modelo, double id_mdfe);
    QDateTime dataVigenciaNotaTecnicaMDFe(const QString& codigo, const QString& versao, double id_mdfe);
    bool notaTecnicaVigente(const QString& codigo, const QString& versao, double id_mdfe);
    bool notaTecnica2021001Vigente(double id_mdfe);
    // The "MDFe" tab beside a load list (trip 0) or a trip (load list 0).
    void mostraMDFeRomaneioViagem(double romaneio, double viagem);
    // The "MDFe" branch of the tab change.
    void abaMDFeSelecionada();
    // Driver, export, prints and observations (edoc/mdfe/U_eDoc_MDFe_Acoes.cpp).
    // The tab's "Observações" and the driver's button.
    void setupAcoesMDFe();
    void btnInserirCondutorClick(QObject* Sender);
    void inserirCondutorMDFe();
    // The chosen employee code of a driver, or null.
    QVariant pesquisarCondutor();
    void gravarCondutorMDFe(db::Query& condutor, double id_mdfe);
    void exportarXmlMDFeFacade();
    void exportarXmlMDFe(const QString& chave, const QString& caminho);
    void imprimirMDFe();
    void previewMDFe();
    // The DAMDFE's PDF in the temporary folder under its key.
    QString baixarPdfMDFe(const QString& chave);
    void btnObservacaoMDFeClick(QObject* Sender);
    void verificarSelecaoObservacaoMDFe(db::Query& selecao);
    QPushButton* btnObservacaoMDFe = nullptr;
    // Cancellation, closing and e-mail of MDF-e (edoc/mdfe/U_eDoc_MDFe_Eventos).
    void cancelarFacadeMDFe();
    bool verificarSelecaoCancelamentoMDFe(db::Query& selecao);
    void cancelarMDFe(db::Query& selecao);
    void cancelarDocumentoMDFe(double id_mdfe);
    // A→P only for an MDF-e still authorised.
    bool reservarMDFeCancelamento(double id_mdfe);
    QString validaRetornoCancelamentoMDFe(const QString& retorno, double id_mdfe);
    void btnEncerraClick(QObject* Sender);
    void encerrarFacade();
    void encerrarMDFe(db::Query& selecao);
    void encerrarDocumentoMDFe(double id_mdfe);
    bool verificaSelecaoReenviarEmailMDFe(db::Query& selecao);
    void gerenciaReenvioEmailsMDFe(db::Query& selecao);
    void enviarEmailMDFe(const QString& chave, int id_mdfe, const QString& numero);
    bool verificaSelecaoExportaXMLMDFe(db::Query& selecao);
    db::Query* Q_CancelamentoMDFe = nullptr;
    db::Query* Q_EncerramentoMDFe = nullptr;
    db::Query* Q_MDFeEmail = nullptr;
    db::Query* Q_MDFe = nullptr;
    db::Query* Q_MDFeSelecionado = nullptr;
    double v_sequencial_viagem_selecionada = 0;
    QTableView* grdMDFe = nullptr;
    SelectionGridModel* modeloMDFe = nullptr;
    // ---- NFS-e: list, status, resolve and outcomes (edoc/nfse) ----
    // The NFS-e listed under this key of the selection table.
    void gerenciarNFSe(int chave);
    bool abaNFSeAtiva() const;
    void carregarModosNFSe();
    db::Query* selecionarNFSe();
    void atualizarStatusNFSe();
    void resolverNFSe(db::Query& selecao);
    void resolverLoteNFSe(db::Query& selecao);
    QString consultarNFSePorHandle(const QString& handle);
    QString consultarNFSePorIntegracao(double id_nota_fiscal);
    QString consultarNFSePorRPS(const QString& cnpj, const QString& numero, const QString& serie);
    static bool nfseEncontrada(const QString& retorno);
    QString tratarNFSeJaExistente(const QString& linha);
    QString buscarHandleNFSe(double id);
    void descartarNFSe(double id);
    void lerRetornoNFSe(const QString& linha, TRetornoManager& retorno);
    void aplicarRetornoNFSe(TRetornoManager& retorno);
    QString cnpjNFSe() const;
    bool empresaBirigui() const;
    QString cidadeDescarteNFSe() const;
    // ---- NFS-e: the send (edoc/nfse) ----
    void enviarNFSeFacade(db::Query& selecao);
    void transmitirLoteNFSe(db::Query& selecao);
    void gerarNFSe(TNFe& rNFe);
    void incluirImpressoraNFSe(TNFe& registro);
    void montarEmailsNFSe(TNFe& nfe);
    QString cidadeNFSe() const;
    QString cidadeResolveNFSe() const;
    // The NFS-e's XML from the address the manager answers, as number + ".xml".
    void exportarXmlNFSe(const QString& caminho, double id_nota_fiscal);
    // The NFS-e's print and PDF requests name the city, RPS and key.
    QList<QPair<QString, QString>> consultaImpressaoNFSe(db::Query& selecao) const;
    QString baixarPdfNFSe(db::Query& selecao);
    void previewNFSe();
    // The NFS-e conference copy of the invoices of key 5, built once.
    print::PageReport& relatorioNFSe();
    // Loads the logo into the element once (its tag marks it); a failure is ignored.
    void carregaLogotipoConferencia(print::ReportElement* logo);
    db::Query* Q_DanfeConferenciaNFSe = nullptr;
    // Reads the logo of the conference copies (NF-e and NFS-e), once per
    // report; none: the company's (tests count the reads).
    std::function<std::optional<QImage>()> LogotipoConferencia;
    // ---- NFS-e: e-mail (edoc/nfse) ----
    void gerenciaReenvioemailsNFSe(db::Query& selecao);
    bool verificaSelecaoReenviarEmailNFSe(db::Query& selecao);
    void gerenciaEnvioemailsNFSe(db::Query& lista);
    void enviarEmailNFSe(int id_nota_fiscal, const QString& nome, const QString& numero, double id_entidade);
    db::Query* Q_NFSe = nullptr;
    QTableView* grdNFSe = nullptr;
    SelectionGridModel* modeloNFSe = nullptr;
    // ---- Invoices printed on pre-printed forms (edoc/actions/U_eDoc_Formulario.cpp) ----
    // "Imprime" of the form panel: each selected invoice in typing through its
    // category's stored layout, then in 'A'.
    void btnImprimeNotaClick(QObject* Sender);
    // The paper form "Custom" (18 x 18 cm) on the printer.
    void AtribuiPropriedadesImpressora();
    // The layout report of the next invoice, empty.
    void CriaNovoReport();
    // Cancellation of printed invoices: pImprime 0 "Integral", 1 "Formulário".
    void cancelarImpressao(int pImprime);
    void BtnCancelaIntegralClick(QObject* Sender);
    void BtnCancelaFormularioClick(QObject* Sender);
    void habilitaControlesImpressao(bool habilitar, bool habilitarCasoException);
    QPushButton* BtnCancelaIntegral;
    QPushButton* btnComprovanteFormulario;
    QPushButton* btnDocumentosFormulario;
    db::Query* Q_NotaFiscal = nullptr;
    db::Query* Q_ItemNota = nullptr;
    db::Query* ppQ_Reports = nullptr;
    // The layout report of the invoice printing (rebuilt for every invoice).
    std::unique_ptr<RelatorioModelo> m_relatorioLayout;
    // The printer of the user's preference the layouts print on; empty: the current one.
    QString m_impressoraLayout;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupUi();
    // The CT-e and trip tabs' grids and buttons.
    void setupCTe();
    // The MDF-e tab's grid.
    void setupMDFe();
    // The NFS-e tab's grid.
    void setupNFSe();
    ui::DataSource* m_fonteNFSe = nullptr;
    ui::DataSource* m_fonteMDFe = nullptr;
    double m_romaneioMDFe = -1;
    double m_viagemMDFe = -1;
    ui::DataSource* m_fonteCTe = nullptr;
    ui::DataSource* m_fonteViagem = nullptr;
    // Select all posts row by row: no tick event for each.
    bool m_marcandoCTe = false;
    void FormCreate(QObject* Sender);
    void abreParametros(const QVariant& empresa);
    // The operations panel or the form-printing panel, by UTILIZA_NFE.
    void preparaOperacoes(int altura);
    void mostraNFe();
    void marcaTodos(int valor);
    void carregaPreferenciasImpressao();
    // Shows the centre modally and ends the caller's use of it.
    void exibe();
    // The guards of "Envia" and "Resolve": false when the action may not run.
    bool iniciaAcao(const QString& semControle);
    // The modes, status and EPEC control of an NF-e list when the centre opens.
    void preparaModosNFe(const QVariant& empresa);
    QString consultaLote(double lote);

    std::unique_ptr<ManagerEDoc> m_manager;
    std::unique_ptr<EtapasEnvioNFe> m_etapas;
    // The conference DANFE, made on first use.
    std::shared_ptr<print::PageReport> m_relatorio;
    std::shared_ptr<print::PageReport> m_relatorioNFSe;
    ui::DataSource* m_fonteRomaneio;
    ui::DataSource* m_fonteOrdemCompra;
    bool m_logEmMensagem = false;
    // NFC-e of the point of sale.
    TOrigemEnvio_Log fOrigemEnvioNota = oeGerenciadoreDOC;
    TTipoConexao FtipoConexao = tcDBE;
    QTextCharFormat m_formatoFitaNFCe;
};

// Exists while the centre is open.
extern TF_eDoc* F_eDoc;

} // namespace korva
