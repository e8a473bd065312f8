#pragma once

#include "framework/Form.h"

#include <QString>

#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace korva {

class TF_CEP;

namespace net {
class HttpClient;
}

// The taxpayer-registry reply as the checks read it.
struct TXMLCadastro {
    QString XML;
    QString SituacaoRetorno;
    QString MotivoRetorno;
    QString SituacaoCadastro;
    QString Nome;
    QString Fantasia;
    QString CNPJ;
    QString IE;
    QString Endereco;
    QString Numero;
    QString Bairro;
    QString Cidade;
    QString CEP;
    QString UF;
    QString RegimeApuracao;
    QString CNAE;
};

enum TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };

// The taxpayer-registration query through the document manager, with its
// one-day cache. Callers keep a hidden instance and call ConsultaCNPJ.
class TF_SEFAZ : public Form {
    Q_OBJECT
public:
    explicit TF_SEFAZ(QWidget* parent = nullptr);
    ~TF_SEFAZ() override;

    QComboBox* cmbUF;
    QLabel* LTipoDocumento;
    QLineEdit* edDocumento;
    QLabel* LProgresso;
    QPushButton* btnProsseguir;
    QFrame* pnlInferior;
    QLabel* L_nome;
    QRadioButton* R_endereco1;
    QRadioButton* R_endereco2;
    QLabel* L_cep;
    QPushButton* btnConfirmar;

    TXMLCadastro XMLCadastro;

    // 0 enabled, 1 not enabled, -1 no single usable registration, 9 not
    // consulted (the manager could not be reached).
    int ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF);
    // The interactive query; answers _Resultado.
    int ConsultaNovoCNPJ(double CodigoEmpresa, const QString& CNPJ);
    // The request with its cache, and the reply's parsing.
    void ConsultaCadastro(const QString& CNPJ, const QString& UF, TXMLCadastro& Cadastro);
    void Inicializa(double CodigoEmpresa);
    // The text between the first "<sTag>" and the first "</sTag>"; empty
    // unless both occur.
    static QString GetValueTag(const QString& sTag, const QString& sXML);
    static bool FindString(const QString& sSubString, const QString& sString);
    QString NomeDocumento() const;

    void FormShow(QObject* Sender);
    void btnProsseguirClick(QObject* Sender);
    void btnConfirmarClick(QObject* Sender);

    // The bound of one registry request (setting "sefaz/tempo_limite_ms").
    static int TempoLimite();
    // HTML character references decoded (named and numeric).
    static QString DecodificaHTML(const QString& texto);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void setupUi();
    void FormCreate(QObject* Sender);
    void FormDestroy(QObject* Sender);
    void Progresso(const QString& texto);
    // Fills the fields of one registration (infCad) into Cadastro.
    void PreencheCadastro(const QString& infCad, TXMLCadastro& Cadastro, bool cepDoRetorno);
    void AtualizaRotulos();
    void GravaCache(const QString& CNPJ, const QString& UF, const QString& XML);

    double _CodigoEmpresa = 0;
    TTipoDocumentoConsulta _TipoDocumento = tdCNPJ;
    QString _Documento;
    int _Resultado = -1;
    std::unique_ptr<TF_CEP> _F_CEP;
    int v_Height = 0;
    // The last request failed at the transport (connection, time-out, TLS,
    // HTTP error status).
    bool _FalhaConexao = false;
    std::unique_ptr<net::HttpClient> IdHTTP1;
};

extern TF_SEFAZ* F_SEFAZ;

} // namespace korva
