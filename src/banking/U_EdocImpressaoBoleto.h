#pragma once

#include "banking/engine/TgbTitulo.h"
#include "framework/C_Filter.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace korva {

namespace db {
class Query;
}
namespace ui {
class SpeedButton;
}

// How one filling of the engine's title differs from the others that fill it
// from the same title query (the boleto kept in the database, the direct
// page-printer print, the invoicing screen's prints): each is one row.
struct RegrasPreenchimento {
    bool NomeBeneficiario604;    // bank 604 names the beneficiary NOME_BENEFICIARIO
    bool CodigoCedentePorBanco;  // the beneficiary code by the bank's row; else the general row for all
    bool Cedente7posicoes;       // bank 104's seven-position code
    bool EntradasHomologacao;    // fills the approval check's inputs
    bool ValoresPorOpcao;        // discount, abatement and interest only when the value is not the updated one
    bool LinhasMensagem;         // the digitable line, the payment place and the message lines for storing
    bool LinhasImpressaoDireta;  // the direct print's fixed lines and each title's delivery receipt
    // Where the invoicing prints (the load-list range, the invoiced documents) differ:
    bool ConvenioPagamento = true;        // banks 246 and 643 take CODIGO_CONVENIO_PAGAMENTO as agreement
    bool AbatimentoMetodoC = true;        // METODO_C gives the discount as an abatement
    bool ConvenioBanco1 = false;          // bank 1's agreement from the nosso número (7 of 17 characters, else 6)
    bool ObservacaoDaFaixa = false;       // the range account's template (the correspondent bank only when 320), five placeholders
    bool MetodoBSemObservacao = false;    // METODO_B drops the observation before its lines
    bool ProtestoMetodoB = false;         // METODO_B keeps its protest line beside the direct print's other lines
    bool DocumentoPessoa15 = false;       // a person payer's document zero-padded to 15 as well
    bool AbatimentoComObservacao = false; // DescontoAbatimento also when the template held the abatement
    bool AvalistaEmpresa = false;         // the guarantor's document is the company's CNPJ
    bool NumeroDocumentoArquivo = true;   // the document number cleaned as a file name
    // An account of the outside component: the component prints the title and
    // the whole call ends, or the caller goes on with the next title, or the
    // boleto object prints it like any other.
    enum class Componente { EncerraChamada, ProximoTitulo, NaoUsa };
    Componente CobreBemX = Componente::EncerraChamada;
};
// The boleto generated and kept in the database.
extern const RegrasPreenchimento RegrasBoletoGerado;
// The direct print on the page printer, which stores nothing.
extern const RegrasPreenchimento RegrasImpressaoLaser;
// The invoicing screen's boletos of a range of load lists.
extern const RegrasPreenchimento RegrasBoletoFaturamento;
// The boletos of the invoiced documents of a load list.
extern const RegrasPreenchimento RegrasBoletoNotaFaturada;

class ObjetoCobreBemX;

// The operation billing and the e-document centre pass to the service.
enum TOperacaoBoleto { opEnviar, opReenviar, opVisualizar };

// Cleared whenever a boleto form is created; set once the notification's
// missing-address lines went to the e-document centre's log.
extern bool AvisoNotificacaoExibido;

// The boleto service: a form its callers never show. They create it, set
// its public fields, call one operation and release it. It holds the title
// query, the auxiliary queries and the engine's title gbBoleto, refilled for
// every title.
class TF_eDocImpressaoBoleto : public TFilter {
    Q_OBJECT
public:
    explicit TF_eDocImpressaoBoleto(QWidget* parent = nullptr);
    ~TF_eDocImpressaoBoleto() override;

    // Set by callers.
    int EnviaBoletoApenasSeNaoExistir = 0;
    int Faturamento = 0;
    int Imprimir = 1;
    double Empresa = 0;
    double ID_SERASA_PEFIN_ITEM = 0;

    // Read once at creation.
    QString Metodo_Faturamento;
    QString Calculo_Mora;
    QString Calculo_Multa;
    QString sql_boleto_laser;
    QString sql_boleto_avulso;

    // Of the title being filled.
    QString NumeroBoletoTitulo;
    double Codigo_Banco = 0;
    QVariant Banco_Correspondente;
    double banco_NN = 0;
    double sequencial_conta = 0;
    int ObservacaoValorAbatimento = 0;
    int ObservacaoDiasProtesto = 0;
    // Set by a caller whose own screen's company decides whether the boleto
    // carries the abatement; unset, the title's company's parameter does.
    std::optional<bool> DescontoAbatimentoDaTela;
    // Inputs of the approval check.
    QString V_DadosAgenciaBoleto;
    QString V_PostoAgencia;
    QString V_ObservacaoBoleto;
    bool VDivergenciaHomologacao = false;

    TgbTitulo gbBoleto;

    db::Query* Q_Impressao_Boleto_Laser;
    db::Query* Q_AgenciaBoleto;
    db::Query* Q_DadosCedente;
    db::Query* Q_Parametros;
    db::Query* Q_ParametrosFinanceiro;
    db::Query* Q_Observacao_Banco;

    // Opens the title query on one of its two texts: Origem "A" the titles of
    // the invoices of selection key 9, any other the titles of key 10.
    void AbreTitulos(bool Avulso, const QString& Origem, int OpcaoValor, const QDate& DataBase);
    // Opens the three parameter queries from the title query's current row;
    // they serve every title of the call.
    void AbreParametros();

    // What a filling hands over for the boleto to be stored.
    struct BoletoPreenchido {
        QString LinhaDigitavel;
        QString LocalPagamento;
        std::array<QString, 8> LinhasMensagem;
        // The outside component printed the title (Componente::ProximoTitulo).
        bool ImpressoPeloComponente = false;
    };
    // Fills gbBoleto for the title query's current row.
    BoletoPreenchido PreencherBoleto(int OpcaoValor, const RegrasPreenchimento& Regras = RegrasBoletoGerado);

    // The title's nosso número, committed before anything else of the boleto.
    QString GerarNossoNumero();
    static QString FormatarInscricaoAvalista(const QString& Texto);

    // The observation template: each replaces its placeholders in Texto.
    QString SubstituirNumeroNota(const QString& Texto, double SequencialTitulo);
    QString SubstituirNumeroPedido(const QString& Texto, double SequencialTitulo);
    QString SubstituirCodigoClienteAgente(const QString& Texto, double SequencialTitulo);
    QString SubstituirValorAbatimento(const QString& Texto, int GerarObsPadrao, int Supressao, double Valor);
    QString SubstituirValorMulta(const QString& Texto, double Valor);
    QString SubstituirDiasProtesto(const QString& Texto, int GerarObsPadrao, double Dias);
    QString SubstituirMulta(const QString& Texto, double Percentual, double Valor);
    QString SubstituirMoraDiaria(const QString& Texto, double Percentual, double Valor);
    QString SubstituirDesconto(const QString& Texto, double Percentual, double Valor);
    QString SubstituirDataDesconto(const QString& Texto, const QString& Data);
    QString SubstituirDataProtesto(const QString& Texto, const QString& Data);
    // The eleven in their order, with the title query's current row.
    QString SubstituirObservacao(const QString& Texto, int GerarObsPadrao, int Supressao);
    // The invoicing prints' five: invoice, order, customer and agent, the
    // abatement sentence and the fine as plain decimal text.
    QString SubstituirObservacaoFaturamento(const QString& Texto);

    // Generation of a set of titles (selection key 9 for Origem "A", else 10).
    bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel);
    bool GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor, const QDate& DataBase,
                     const QString& Justificativa, bool regerar, bool Enviar, bool SomenteLinhaDigitavel);
    // A temporary file of the title's newest stored boleto; empty when none.
    QString carregarBoleto(double SequencialTitulo);
    bool ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar);
    bool ImprimeBoletosGerados(const QStringList& Boletos);
    bool BoletoGravadoExiste(double SequencialTitulo);
    bool GravarBoletoGerado(const QString& Arquivo, const QString& Origem, double SequencialTitulo, double Valor,
                            const QString& Justificativa, const QString& LinhaDigitavel,
                            const std::array<QString, 8>& Linhas, const QString& LocalPagamento,
                            const QStringList& MensagemCompleta);
    QString NomeArquivoBoletoTemporario(double SequencialTitulo) const;

    // The boleto e-mail of a title, queued through the notification service.
    bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString& Caminho, bool Enviar);
    bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar);
    QString EmailsFinanceirosEntidade(double IdEntidade);

    // The direct print of the invoices of key 9 (its hidden button).
    ui::SpeedButton* b_Sair;
    ui::SpeedButton* B_ImpressaoLaser;
    void B_ImpressaoLaserClick(QObject* Sender);
    void FormShow();

    // The outside boleto component's path.
    std::unique_ptr<ObjetoCobreBemX> CobreBemX;
    QString CaminhoExe;
    void ImprimirBoletoCobreBemX();
    void ConfigurarContaCobreBemX();
    void PreencherDocumentoCobreBemX();
    QString BuscarHTMLBoletoCobreBemX();

    db::Query* qryDadosEmail;
    db::Query* qryEntidade;

private:
    QVariant campo(const char* Nome) const;
    QString texto(const char* Nome) const;
    double numero(const char* Nome) const;
};

extern TF_eDocImpressaoBoleto* F_eDocImpressaoBoleto;

} // namespace korva
