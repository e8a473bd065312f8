#pragma once

#include "framework/Form.h"
#include "integrations/console/LogIntegracao.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace korva {

namespace db {
class Query;
}

// "Integração Monitoramento de Viagens": sends one load list as a trip to the
// company's monitoring provider (layout "P" Pathfind, "T" Trafegus, "X"
// Ravex) and follows the trip's state in KORVA_VEN.ROMANEIO.STATUS_MONITORAMENTO.
// Each provider's operations are methods of the screen, in units of their own.
class TF_IntegracaoMonitoramentoViagens : public Form {
    Q_OBJECT
public:
    explicit TF_IntegracaoMonitoramentoViagens(QWidget* parent = nullptr);
    ~TF_IntegracaoMonitoramentoViagens() override;

    // Set by the callers.
    int vCodigoEmpresa = 0;
    double vSequencialRomaneio = 0;
    QString vForm;
    // Working fields of the providers' operations.
    int vIdApi = 0;
    int vStatusCode = 0;
    double vCodigoCliente = 0, vSequencialTipoCliente = 0, vSequencialPedido = 0, vSequencialProduto = 0,
           vSequencialItemPedido = 0, vidRetornoRoteirizador = 0, vSequencialNota = 0, vSequencialItemNota = 0;
    QString accessToken;
    QString actionButton;
    QString vRecurso;
    QString vJsonEnvio;
    QString vJsonRetorno;
    QString vIdentificador;
    QString vIntegracao;
    QString vIdRota;
    bool vExisteTransportadora = false;
    bool vErro = false;
    bool vViagemFaturada = false;

    QLabel* lbl_Romaneio;
    QLabel* lbl_Placa;
    QLabel* lbl_Transportador;
    QGroupBox* GroupBox1;
    QTextEdit* RichEdit1;
    QGroupBox* gbOperacoes;
    QPushButton* btn_Envia;
    QPushButton* btn_Resolve;
    QPushButton* btn_Cancela;
    QPushButton* btn_EnviaCarga;
    QPushButton* btn_EnviaPedidos;
    QPushButton* btn_ProcessaRetorno;
    QPushButton* btn_CancelarRotas;
    QPushButton* btn_Oculto;

    db::Query* Q_Parametros;
    db::Query* Q_ParametrosIntegracao;
    db::Query* Q_ValidaToken;
    db::Query* Q_Romaneio;
    db::Query* Q_ValidaStatusRomaneio;
    db::Query* Q_ValidaRotaIdRomaneio;
    db::Query* Q_ValidaRotaMonitoramentoPOI;
    db::Query* Q_BuscaAjudanteRomaneio;
    // Trafegus: the trip document's data.
    db::Query* Q_InserirViagemTrafegus;
    db::Query* Q_VeiculoTrafegus;
    db::Query* Q_MotoristaTrafegus;
    db::Query* Q_OrigemEmpresaTrafegus;
    db::Query* Q_LocalEntregaTrafegus;
    db::Query* Q_ConhecimentosTrafegus;
    db::Query* Q_NFeConhecimentosTrafegus;
    db::Query* Q_ClienteUltimaEntregaTrafegus;
    db::Query* Q_ConhecimentoUltimaEntregaTrafegus;

    // The e-document centre's log, where the lines go while it is visible.
    void setLogCentro(LinhaLog linha) { m_logCentro = std::move(linha); }

    void FormShow(QObject* Sender);
    void btn_EnviaClick(QObject* Sender);
    void btn_ResolveClick(QObject* Sender);
    void btn_CancelaClick(QObject* Sender);

    bool ValidaParametrizacao(int AIdAPI, const QString& AIntegracao);
    bool Autenticacao(int AIdAPI, const QString& ARecurso);
    void exibirLog(const QString& texto, const QColor& cor);
    static QString getCamposJsonString(const QString& json, const QString& value);
    double Sequence(const QString& ANome_Sequence);
    void GravaLogIntegracao(const QString& ARecurso, int ATipoOperacao, const QString& APrefixo,
                            const QString& ARetorno, const QString& AEnvio, const QString& AChave, int AStatusCode,
                            int AIdAPI);

    void OperacaoEnvia(const QString& AIntegracao, int AIdAPI);
    void OperacaoResolve(const QString& AIntegracao, int AIdAPI);
    void OperacaoCancela(const QString& AIntegracao, int AIdAPI);

    // Pathfind.
    bool ConfirmarCarregamento(const QString& ARecurso, int AIdAPI);
    bool LiberarViagem(const QString& ARecurso, int AIdAPI);
    bool ConsultarLiberacaoViagem(const QString& ARecurso, int AIdAPI);
    bool ReverterLiberacaoViagem(const QString& ARecurso, int AIdAPI);

    // Ravex: the invoiced trip, its deliveries, invoices and their items.
    db::Query* Q_ViagemFaturada;
    db::Query* Q_Entregas;
    db::Query* Q_NotasFiscais;
    db::Query* Q_ItensNotasFiscais;
    bool localizarViagemFaturadaIdentificador(const QString& ARecurso, int AIdAPI);
    bool enviarViagemFaturada(const QString& ARecurso, int AIdAPI);
    bool localizarEntrega(const QString& ARecurso, int AIdAPI);
    bool enviarEntrega(const QString& ARecurso, int AIdAPI);
    bool enviarNotasFiscais(const QString& ARecurso, int AIdAPI);
    bool enviarItensNotasFiscais(const QString& ARecurso, int AIdAPI);
    bool cancelarViagemFaturada(const QString& ARecurso, int AIdAPI);
    void openQuerys(const QString& vProcesso);

    // Ravex route planning, run by the route planner through the hidden
    // buttons: its current order and vehicle, its company's default freight,
    // the order's customer type and the route to cancel, set before a run.
    struct EntradaRoteirizacao {
        double sequencial_pedido = 0;
        double CODIGO = 0;
        QString FRETE_PADRAO;
        QString DESCRICAO_TIPO_CLIENTE;
        double vidRetornoRoteirizador = 0;
    };
    EntradaRoteirizacao vEntradaRoteirizacao;
    db::Query* Q_Pedido;
    db::Query* Q_ValidaClienteRavex;
    db::Query* Q_ItemPedido;
    db::Query* Q_Peso;
    db::Query* Q_TipoVeiculo;
    db::Query* Q_Veiculo;
    bool ObterEstado(const QString& ARecurso, int AIdAPI);
    bool ObterCidade(const QString& ARecurso, int AIdAPI);
    bool enviarGrupoReferencia(const QString& ARecurso, int AIdAPI);
    bool enviarPontoReferencia(const QString& ARecurso, int AIdAPI);
    bool alterarPontoReferencia(const QString& ARecurso, int AIdAPI);
    bool enviarProdutos(const QString& ARecurso, int AIdAPI);
    bool enviarPedido(const QString& ARecurso, int AIdAPI);
    bool enviarItensPedido(const QString& ARecurso, int AIdAPI);
    bool enviarTipoVeiculo(const QString& ARecurso, int AIdAPI);
    bool localizarTransportadora(const QString& ARecurso, int AIdAPI);
    bool enviarVeiculoRavex(const QString& ARecurso, int AIdAPI);
    bool alterarVeiculoRavex(const QString& ARecurso, int AIdAPI);
    bool obterRotas(const QString& ARecurso, int AIdAPI);
    bool obterItensRota(const QString& ARecurso, int AIdAPI, const QString& APlaca, double idRetornoRoterizador);
    bool cancelarRota(const QString& ARecurso, int AIdAPI);
    bool cancelarPedido(const QString& ARecurso, int AIdAPI);
    void OperacaoEnviaPedido(const QString& AIntegracao, int AIdAPI);
    void OperacaoEnviaCarga(const QString& AIntegracao, int AIdAPI);
    void OperacaoRoteirizadorRetorno(const QString& AIntegracao, int AIdAPI);
    void OperacaoRoteirizadorCancelaRotas(const QString& AIntegracao, int AIdAPI);
    void OperacaoRoteirizadorCancelaPedidos(const QString& AIntegracao, int AIdAPI);
    void btn_EnviaPedidosClick(QObject* Sender);
    void btn_EnviaCargaClick(QObject* Sender);
    void btn_ProcessaRetornoClick(QObject* Sender);
    void btn_CancelarRotasClick(QObject* Sender);

    // How a Ravex operation fails: the abort ends the driver (the button's
    // record logs it), the report answers False, the flag sets vErro.
    enum class EstiloRavex { Aborta, Relata, Sinaliza };
    struct OperacaoRavex {
        QString recurso;
        EstiloRavex estilo = EstiloRavex::Aborta;
        QString inicio;
        QByteArray metodo = "POST";
        // The address from the console's: appended id or placeholders.
        std::function<QString(const QString&)> endereco;
        QString corpo = QStringLiteral("{}");
        QString chaveId = QStringLiteral("data");
        // The id Ravex gave written on its row; what Ravex then holds, named
        // when that write fails.
        std::function<void(const QString&)> grava;
        QString objeto;
        QString sucesso;
        QString identificador;
        QString chaveLog;
        QString pendente;
        QString falha;
        QString sufixo = QStringLiteral(", verique no console de integração");
        // An unaccepted reply, when the operation has its own answer to it.
        std::function<bool(const QString&)> naoAceito;
        // After the accepted call was logged.
        std::function<bool()> depois;
        // The resource a configuration failure names, when not the one called.
        QString recursoFalha;
        // The start line after the console's checks.
        bool inicioAposChecagem = false;
        // A failed call left to the driver and the button's record.
        bool propagaExcecao = false;
        // Logged under the operation word INCLUSÃO; the key when it is the reply's id.
        std::function<QString(const QString&)> chaveDoId;
        std::function<QString(const QString&)> identificadorDoId;
        bool registra = true;
    };
    bool chamaRavex(const OperacaoRavex& op, int AIdAPI);
    // What the vehicle's send and update share: the body, its id written back
    // on the equipment, the log's key and the success line.
    OperacaoRavex operacaoVeiculoRavex(db::Query& v, const QString& ARecurso, const QString& corpo);
    // A value of the body: a column's text as the dataset gives it, with
    // every comma a point where the service reads a decimal.
    static QString valorRavex(db::Query& q, const char* campo, bool ponto = false);
    // "2024-02-23T08:05:09.000Z": local time as it is, marked Z.
    static QString dataRavex(const QDateTime& d);
    // The id Ravex gave written on its row: the id as text (empty: NULL, the
    // row still to be sent), the row by its number.
    static void gravaIdRavex(const QString& sql, const QString& id, double chave);
    // The write-back of "tabela.coluna" on the row whose "chave" is valor.
    static std::function<void(const QString&)> gravaIdEm(const char* tabela, const char* chave, double valor,
                                                         const char* coluna = "ID_INTEGRACAO_RAVEX");
    // Trafegus: master data searched and registered, the trip.
    bool BuscarVeiculoTrafegus(const QString& ARecurso, int AIdAPI);
    bool EnviarVeiculoTrafegus(const QString& ARecurso, int AIdAPI);
    bool BuscarMotorista(const QString& ARecurso, int AIdAPI);
    bool EnviarMotorista(const QString& ARecurso, int AIdAPI);
    bool BuscarAjudante(const QString& ARecurso, int AIdAPI);
    bool EnviarAjudante(const QString& ARecurso, int AIdAPI);
    bool BuscarTransportador(const QString& ARecurso, int AIdAPI);
    bool EnviarTransportador(const QString& ARecurso, int AIdAPI);
    bool AtualizarVeiculo(const QString& ARecurso, int AIdAPI);
    bool AtualizarMotorista(const QString& ARecurso, int AIdAPI);
    bool AtualizarAjudante(const QString& ARecurso, int AIdAPI);
    bool InserirViagem(const QString& ARecurso, int AIdAPI);
    bool AtualizarViagem(const QString& ARecurso, int AIdAPI);
    bool CancelarViagem(const QString& ARecurso, int AIdAPI);
    // The trip document InserirViagem sends, from its datasets re-opened.
    QString DocumentoViagemTrafegus();
    // "X-App-Trafegus": the installation setting "trafegus/codigo_aplicacao"
    // (three digits; anything else is no code).
    static QString CodigoAplicacaoTrafegus();

    // The whole exchange of one call, in ms: the installation setting
    // "monitoramento/tempo_limite_ms" (default 30000).
    static int TempoLimiteMs();
    // The texts as logged and shown: the login's "uuid", "token" and
    // "access_token" members in asterisks, and every credential read.
    QString mascarado(const QString& texto) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Resposta {
        int status = 0;
        QString corpo;
    };
    // One call with the request defaults and the login's authentication:
    // a status of 500 or more raises, as the reply is not read.
    Resposta chama(const QByteArray& metodo, const QString& endereco, const QByteArray& corpo,
                   const QByteArray& tipo = "application/json",
                   const QList<QPair<QByteArray, QByteArray>>& cabecalhos = {});
    // A failed call as the screen's log shows it: the service (the API's
    // name) and the cause in Portuguese; libcurl's text goes to the call log
    // (m_falhaTecnica, kept by chama until the next action).
    QString falhaDaChamada(const std::exception& e) const;
    QString m_falhaTecnica;
    // A Pathfind operation's start: its text, its resource's checks (999, a
    // red line and the abort), the call; chamou false when the call failed
    // (status 0 and no reply, or 999 and the refusal of a secret over http).
    struct Chamada {
        bool chamou = false;
        int status = 0;
        QString resposta;
        QString endereco;
    };
    Chamada chamaPathfind(const QString& inicio, const QString& ARecurso, int AIdAPI, const QString& operacao,
                          const QByteArray& metodo, const QByteArray& corpo, bool comRota);
    // The reply's "status" of a query or revert; without one, the failure's
    // fields set and its red line (falha + the reply) shown.
    std::optional<QString> situacaoLida(const Chamada& c, const QString& identificador, const QString& falha);
    // Reads Q_ParametrosIntegracao for the pair; its refusals as the Part's
    // operations give them (999, red line).
    bool recursoParametrizado(int AIdAPI, const QString& ARecurso, const QString& ANomeOperacao);
    QString layout() const;
    // Runs a button's driver once at a time, with the abort record.
    void executa(const QString& botao, const std::function<void()>& driver);
    void atualizaStatus(int status);
    QString chave() const;
    QString enderecoComRota(const QString& endereco) const;
    void criaConsultasRavex();
    void criaConsultasRoteirizacao();
    void gravaIdPonto(const char* coluna, const QString& id);
    bool importaRotas(const QString& resposta, int AIdAPI);
    QString chaveVeiculoRota() const;
    // The accepted reply of the call at hand, for the write-backs that walk it.
    QString m_respostaRavex;
    // Refused orders of the import at hand: their log key and the reply.
    QList<std::pair<QString, QString>> m_pendentesRota;
    void enviaRavex(int AIdAPI);
    void abreConsultaRavex(db::Query& q);
    void abreItensNotaRavex(double idNotaFiscal);
    // Items of the invoice at hand not yet at Ravex; false when one failed.
    bool enviaItensPendentesRavex(int AIdAPI, const QString& inicio);
    // The trip, delivery and invoice ids the items of the invoice at hand go under.
    struct NotaItensRavex {
        QString viagem, entrega, nota;
    };
    NotaItensRavex m_notaItensRavex;

    // Trafegus (its own unit): the call pattern every operation follows.
    struct OperacaoTrafegus;
    struct RespostaTrafegus {
        int status = 0;
        QString texto;
        QString endereco;
        QString corpo;
    };
    bool chamaTrafegus(const OperacaoTrafegus& op, const QString& ARecurso, int AIdAPI,
                       const std::function<bool(const RespostaTrafegus&)>& avalia);
    struct BuscaTrafegus;
    bool buscaTrafegus(const BuscaTrafegus& b, const QString& ARecurso, int AIdAPI);
    struct InclusaoTrafegus;
    bool incluiTrafegus(const InclusaoTrafegus& i, const QString& ARecurso, int AIdAPI);
    struct AtualizacaoTrafegus;
    bool atualizaTrafegus(const AtualizacaoTrafegus& a, const QString& ARecurso, int AIdAPI);
    bool statusViagemTrafegus(bool cancela, const QString& ARecurso, int AIdAPI);
    void criaConsultasTrafegus();
    void abreTrafegus(db::Query* q);

    LinhaLog m_logCentro;
    bool m_emExecucao = false;
    bool m_formShowFeito = false;
    // The login's authentication, kept for the operations' calls.
    QString m_usuarioBasico;
    QString m_senhaBasica;
    QString m_bearer;
    QStringList m_segredos;
};

extern TF_IntegracaoMonitoramentoViagens* F_IntegracaoMonitoramentoViagens;

// Installs the screen as the e-document centre's REST trip step.
void InstalaIntegracaoViagens();

} // namespace korva
