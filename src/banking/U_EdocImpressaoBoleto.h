#pragma once

#include "banking/engine/TgbTitulo.h"
#include "framework/C_Filter.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <QStringList>

#include <array>
#include <memory>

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
};
// The boleto generated and kept in the database.
extern const RegrasPreenchimento RegrasBoletoGerado;
// The direct print on the page printer, which stores nothing.
extern const RegrasPreenchimento RegrasImpressaoLaser;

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
