#pragma once

#include "db/Query.h"
#include "framework/C_Form5.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace korva {

class TImportacaoCTeEntrada;

namespace net::soap {
class ClienteContrato;
}
namespace tms {
struct ServicoTms;
}
namespace ui {
class DataSource;
class DBGrid;
class SpeedButton;
} // namespace ui

// "Multi CTe": one load list handed over to the transport-management system,
// its invoices sent as the orders of one load; the load's state as the
// service reports it.
class TF_ReduvIZo : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ReduvIZo(QWidget* owner = nullptr);
    ~TF_ReduvIZo() override;

    double SequencialRomaneio() const { return FSequencialRomaneio; }
    void setSequencialRomaneio(double v) { FSequencialRomaneio = v; }

    // The last request and reply exchanged with the service.
    QByteArray FXMLRequest;
    QByteArray FXMLResponse;
    double id_categoria_ReduvIZo = 0;

    QLabel* lblRomaneio;
    QLabel* lblTransportador;
    QLabel* lblPlaca;
    QLabel* lblSituacaoCarga;
    QGroupBox* gbMDFe;
    QLabel* lblMDFeNumero;
    QLabel* lblMDFeSituacao;
    ui::DBGrid* cxGridNotas;
    QPushButton* btnSelecionarTodos;
    QPushButton* btnDesmarcarTodos;
    QPushButton* btnInverterSelecao;
    QGroupBox* gbOperacoes;
    QPushButton* btnEnviarNFe;
    QPushButton* btnResolve;
    QPushButton* btnCancela;
    QGroupBox* gbCTe;
    QPushButton* btnVisualizarCTe;
    QPushButton* btnImprimirCTe;
    QGroupBox* gbMDFeBotoes;
    QPushButton* btnVisualizarMDFe;
    QPushButton* btnImprimirMDFe;
    ui::SpeedButton* B_Localiza;
    QGroupBox* gbProgresso;
    QTextEdit* RichEdit1;

    db::Query Q_Romaneio;
    db::Query Q_NotasFiscais;
    db::Query Q_ItensNotaFiscal;
    db::Query Q_DadosAPI;
    db::Query Q_Remetente;
    db::Query Q_Transportadora;
    db::Query Q_Veiculo;
    db::Query Q_ItemReduvIZo;
    db::Query Q_RomaneioReduvIZo;
    ui::DataSource* DS_NotasFiscais;

    void FormShow(QObject* Sender) override;
    void B_LocalizaClick(QObject* Sender);
    void MarcaTodos(int Valor);
    void InverteSelecao();
    int QuantidadeSelecionados();
    void btnEnviarNFeClick(QObject* Sender);
    void btnResolveClick(QObject* Sender);
    void btnCancelaClick(QObject* Sender);
    void exibirLog(const QString& texto, const QColor& cor);
    void AtualizaSituacaoCarga(double ProtocoloCarga);

    // A client object for one call: SOAP 1.2, the Token header, the hooks
    // that keep the exchange copies.
    std::shared_ptr<net::soap::ClienteContrato> CriaHTTPRIO();
    // The API's URL, "/" and the service's file.
    QString URLServico(const tms::ServicoTms& servico);

    // The invoices' query (one parameter, SEQUENCIAL_ROMANEIO).
    static QString SqlNotasFiscais();
    // The letters stored for the service's CT-e and MDF-e situations; a name
    // the tables lack raises naming the document.
    static QString LetraSituacaoCTe(const QString& situacao, const QString& documento);
    static QString LetraSituacaoMDFe(const QString& status, const QString& documento);
    // An emission or cancellation date of a reply: "dd/MM/yyyy HH:mm:ss",
    // "dd/MM/yyyy" or an XML Schema date and time (its zone dropped); any
    // other text raises "Data inválida no retorno: " + text.
    static QDateTime LeDataRetorno(const QString& texto);

    // The label of a stored load state.
    static QString DescricaoSituacaoCarga(const QString& situacao);

    // The CT-e and MDF-e PDFs, merged and opened or printed.
    enum class AcaoPDF { Imprimir, Abrir };
    enum class DocumentoPDF { CTe, MDFe };
    void btnVisualizarCTeClick(QObject* Sender);
    void btnImprimirCTeClick(QObject* Sender);
    void btnVisualizarMDFeClick(QObject* Sender);
    void btnImprimirMDFeClick(QObject* Sender);
    void ExibePDF(AcaoPDF Acao, DocumentoPDF Documento);
    // One document's file in the private folder; Caminho stays empty when
    // the document has no row.
    void GravaArquivoPDF(qint64 IdDocumento, DocumentoPDF Documento, QString& Caminho);

    // "Resolve"'s second phase: the authorised CT-e made inbound invoices
    // (U_ReduvIZo_ImportacaoCTe.cpp).
    db::Query Q_ParametroReduvIzo;
    void ImportaCTesEntrada(TImportacaoCTeEntrada& Importacao);
    void ImportaXmlReduvIZO(TImportacaoCTeEntrada& Importacao, const QVariant& CodigoEmpresa,
                            const QString& ChaveAcesso, const QString& nNF);

private:
    // The invoice's stored XML handed over: the file's token.
    QString EnviaXMLNFe(double pedido, double idNotaFiscal, const QString& numero);
    void IntegraNotaFiscal(int protocoloCarga, int protocoloPedido, const QString& token, double pedido);
    void BuscaCTesCarga();
    // A fetch's answer: a refusal logged pending and raised, a success logged
    // with a blank reply and written.
    void confereBusca(const QString& recurso, const QString& documentos, qint32 protocolo, qint32 codigo,
                      const QString& mensagem);
    void BuscaMDFesCarga();
    void SolicitaCancelamentoCarga(int ProtocoloCarga, const QString& Motivo, const QString& Usuario);
    void ConsultaCancelamentoCarga(int ProtocoloCarga);
    void ValidaConfiguracaoAPI();
    void ValidaSituacaoNotas();
    void enviaNota(bool reenvio, bool fechaCarga);
    void GravaLogIntegracao(const QString& Recurso, const QString& Chave, bool Pendente, const QString& Mensagem,
                            const QString& Codigo, const QString& Identificador);
    // The token, through the owner's routine: no column of it is read.
    QString token();
    // The row edited when the query has one, else a new one.
    static void editaOuInsere(db::Query& q);
    void abreCom(db::Query& q, const char* parametro, double valor);
    QStringList segredos();
    // The load list's lock for a whole operation, against another
    // workstation's; false when another holds it.
    bool travaRomaneio();
    void destravaRomaneio();
    // The item row of this load list and order in Q_ItemReduvIZo.
    void abreItem(double pedido);

    double FSequencialRomaneio = 0;
    bool m_enviando = false;
    QString m_token;
    bool m_tokenLido = false;
};

extern TF_ReduvIZo* F_ReduvIZo;

} // namespace korva
