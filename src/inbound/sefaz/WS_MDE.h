#pragma once

#include "net/Soap.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>

namespace korva {

namespace net {
class HttpClient;
}

// One document the XML-storage service keeps, its members in the service's
// order.
struct NFeStruct {
    QString chave;
    QString situacao; // "AUTORIZADA" when authorised
    QString serie;
    QString dtautorizacao;
    QString dtemissao;
    QString dtcancelamento;
    QString docdestinatario;
    QString nomedestinatario;
    QString cnpj;
    int nnf = 0;
    int codnf = 0;
    QString xmldestinatario;
    int eventos = 0;
    QString email;
};
using NFeStructArray = QList<NFeStruct>;

// The XML-storage service's operations (RPC over SOAP, "urn:U_QVR-IQVR",
// types in "urn:U_QVR"). A fault, an error status, an unreadable reply or a
// transport failure raises. The service's generic data-provider operations
// take SQL text from the client and are not declared.
class IQVR {
public:
    virtual ~IQVR() = default;
    // Whether the key's document is stored for the group.
    virtual quint8 XmlArmazenado(const QString& grupo, const QString& chave) = 0;
    // At most limit documents addressed to the CNPJ in the group, dates as
    // "dd/mm/yyyy".
    virtual NFeStructArray ConsultaNotasDestinadas(const QString& grupo, const QString& cnpj, const QString& datainicial,
                                                   const QString& datafinal, int limit, const QString& customwhere) = 0;
};

extern const char* const kCaminhoWsdlIQVR; // "/XmlDbWS.dll/wsdl/IQVR"
extern const char* const kCaminhoSoapIQVR; // "/XmlDbWS.dll/soap/IQVR"
extern const char* const kServicoIQVR; // "IQVRservice"
extern const char* const kPortaIQVR; // "IQVRPort"

// The service's message table in the SOAP catalogue (interface, operations,
// types); GetIQVR registers it on first use.
void RegistraWS_MDE();

// The installation's storage host "armazenamento_xml/endereco": https when
// it names no scheme, the given path (the WSDL's or the endpoint's) when it
// names none. Raises naming the setting when none is set.
QString EnderecoArmazenamentoXml(bool wsdl = false);

// The service at addr (empty: the installation's endpoint), over http or a
// client of its own, its time-out "armazenamento_xml/tempo_limite_ms". Only
// the endpoint form is served: UseWSDL raises, nothing sent.
std::unique_ptr<IQVR> GetIQVR(bool UseWSDL = false, const QString& Addr = {}, net::HttpClient* HTTPRIO = nullptr);

// ConsultaNotasDestinadas' reply as the array of the service's class.
NFeStructArray LeNFeStructArray(const net::soap::Elemento& retorno);
// XmlArmazenado's reply (a byte).
quint8 LeByte(const net::soap::Elemento& retorno);

// The condition restricting the look to one key: " chave like '<key>'",
// built only for a key of digits alone; empty for any other.
QString FiltroChave(const QString& chave);

// The documents of one key addressed to the company, between the emission
// and the entry dates (entry - 15 days to entry when either is missing),
// at most 50. A key not of digits alone is not asked: empty, nothing sent.
NFeStructArray ConsultaChaveDestinada(IQVR& servico, const QString& grupo, const QString& cnpj, const QString& chave,
                                      const QDate& emissao, const QDate& entrada);

// What one look at the key leaves on the detail: the key's cached state
// (ErroChaveAcessoSefaz), the result label and the message shown.
struct ResultadoChaveSefaz {
    enum class Acao {
        Nenhuma, // records, none of the key: nothing changes
        Autorizada, // success icon, state "N"
        Recusada, // any other situation: error icon, state := the situation
        NaoLocalizada, // still missing after a synchronisation: state "NÃO LOCALIZADA"
        Sincroniza, // missing before any synchronisation: synchronise and look again
    };
    Acao acao = Acao::Nenhuma;
    QString erroChave;
    QString rotulo;
    QString mensagem;
};
// The answer of the look for the trimmed key; sincronizado when the manager
// was already asked to synchronise for it.
ResultadoChaveSefaz AvaliaChaveSefaz(const NFeStructArray& resposta, const QString& chave, bool sincronizado);

} // namespace korva
