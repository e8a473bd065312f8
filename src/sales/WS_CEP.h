#pragma once

#include "net/Soap.h"

#include <QList>
#include <QString>

#include <memory>

namespace korva {

// One address of the postal-code service.
struct CepStruct {
    QString cod_munic;
    QString cep;
    QString endereco;
    QString uf;
    QString nome_munic;
    QString bairro;
};
using CepStructArray = QList<CepStruct>;

// The postal-code service's operations (RPC over SOAP, "urn:U_QVR-IQVRCep").
// A fault, an error status, an unreadable reply or a transport failure
// raises.
class IQVRCep {
public:
    virtual ~IQVRCep() = default;
    virtual CepStructArray ConsultaCep(const QString& pHashAut, const QString& cep, const QString& pInfo) = 0;
    virtual CepStructArray ConsultaEndereco(const QString& pHashAut, const QString& endereco, const QString& bairro,
                                            const QString& nome_munic, const QString& uf, int limit,
                                            const QString& pInfo) = 0;
};

// The service's default path on its host.
extern const char* const kCaminhoPadraoIQVRCep;

// The installation's service address "cep/endereco": https when it names no
// scheme, the default path when it names no path. Raises when none is set.
QString EnderecoServicoCep();
// The installation's service at EnderecoServicoCep(), its time-out
// "cep/tempo_limite_ms". Raises when no address is set; nothing is sent then.
std::unique_ptr<IQVRCep> GetIQVRCep();

// The reply of either operation as the array of the service's class.
CepStructArray LeCepStructArray(const net::soap::Elemento& retorno);

} // namespace korva
