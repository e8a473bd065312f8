#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace korva {

namespace net {
class HttpClient;
}

// The outcome of one document as the document manager reports it.
struct TRetornoManager {
    double id_documento = 0;
    QString protocolo;
    QString chaveAcesso;
    QString digitoChaveAcesso;
    QString formaEmissao;
    QString modeloDocumento;
    QString codigoRetorno;
    QString descricaoRetorno;
    QString situacao;
    QString descricaoSituacao;
    QString eMailEnviado;
    QString destinatariosEmail;
    QString descricaoFormaEmissao;
    QString dataCancelamento;
    QString dataAutorizacao;
    QString numero_documento;
    QString serie_documento;
    QString protocoloCancelamento;
    QString xmlDestinatario;
    QString dataEncerramento;
    QString protocoloEncerramento;
    QString retorno_completo;
    bool EPEC = false;
};

// The document type of the list the centre shows: it decides how a reply
// line ends (MDF-e closing fields, the CT-e proc tag) and whether states are
// described.
enum class TTipoDocumentoManager { NFe, CTe, MDFe, NFSe };

// The connection settings of one company as configurarManager checked them.
struct TConfiguracaoManager {
    QString host;
    QString porta;
    QString grupo;
    QString usuario;
    QString senha;
    QString delimitador;
    QString cnpj;
};

// The readers of the manager's text replies; no database, no network (the
// state description and the consultation by key are handed in).
class LeitorManagerEDoc {
public:
    // Error replies: any text holding "EXCEPTION" in any letter case.
    bool validaExceptionSemRetornarExcecao(const QString& retorno) const;
    // Raises "name message" of an error reply; silent otherwise.
    void validaException(const QString& retorno) const;
    void lerRetornoManager(const QString& linha, TRetornoManager& retorno, double id_documento) const;
    QString extrairXMLProc(const QString& texto) const;
    // The access key of a lot consultation line: its second field, by the
    // configured delimiter; empty when the line has no second field.
    QString chaveDaLinha(const QString& linha) const;
    void interpretarRetorno(int id_documento, const QString& chave, TRetornoManager& retorno, bool consultarPorChave,
                            const QString& modo, const QString& linha) const;
    // Any text with the password (as stored or encoded) masked.
    QString mascara(QString texto) const;

    // The text percent-encoded as UTF-8, as for form fields and query values.
    static QByteArray CodificaURL(const QString& Texto);

    QString delimitador;
    TTipoDocumentoManager tipo = TTipoDocumentoManager::NFe;
    // The state description of lerRetornoManager; none: the state itself.
    std::function<QString(const QString&)> descricaoSituacao;
    // The consultation of one document by its key, for interpretarRetorno.
    std::function<void(const QString& chave, TRetornoManager&)> consultaPorChave;

protected:
    QStringList m_segredos;
};

// The document manager's client: its connection (URL, cookie, time-outs)
// over the readers, with the database's state descriptions.
class ManagerEDoc : public LeitorManagerEDoc {
public:
    ManagerEDoc();
    ~ManagerEDoc();
    ManagerEDoc(const ManagerEDoc&) = delete;
    ManagerEDoc& operator=(const ManagerEDoc&) = delete;

    // "http://host:port"; a host that carries its scheme keeps it.
    static QString urlServidor(const QString& host, const QString& porta);
    // The cookie's value, each value percent-encoded.
    static QByteArray cookie(const TConfiguracaoManager& c);

    void configura(const TConfiguracaoManager& c);

    // GET of ServerURL + caminho (which may carry a fixed query, valueless
    // names included) with the query values encoded; the reply as text.
    QString get(const QString& caminho, const QList<QPair<QString, QString>>& consulta = {});
    // POST of form fields, each value encoded.
    QString post(const QString& caminho, const QList<QPair<QString, QString>>& campos);
    // POST of one encoded text as the whole body.
    QString postTexto(const QString& caminho, const QString& texto);

    // Whether an address lies on the server of base: its scheme, its host
    // (without regard to case) and its port (the scheme's when none is given).
    static bool mesmaOrigem(const QString& endereco, const QString& base);
    // The body of a document whose address the manager answered, fetched
    // within the manager's time-outs and only from ServerURL's own server: an
    // address elsewhere raises "O gerenciador indicou um endereço fora do
    // servidor configurado para o <documento>." and nothing is fetched.
    QByteArray baixaDocumento(const QString& endereco, const QString& documento) const;

    // The installation's bounds of one call (edoc/tempo_conexao_ms, default
    // 10 s; edoc/tempo_limite_ms, default 120 s).
    static int TempoConexao();
    static int TempoLimite();

    // The state's description from the database (first 100 characters).
    static QString obterDescricaoSituacao(const QString& situacao);

    QString ServerURL;

private:
    QString envia(const QByteArray& metodo, const QString& caminho, const QList<QPair<QString, QString>>& consulta,
                  const QByteArray& corpo);

    QByteArray m_cookie;
    std::unique_ptr<net::HttpClient> m_http;
};

} // namespace korva
