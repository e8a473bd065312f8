/*
 * Builds the contract descriptions of a service reply and of a result page; both take their name
 * from the caller and their namespace from nsRud, so only the payload or the item list varies in
 * shape.
 */
#include "integrations/tms/EnvelopesTms.h"

namespace korva::tms {

using namespace net::soap;

QString nsRud() { return nsContrato(QStringLiteral("RUD.WebService")); }

DescricaoContrato Retorno(const QString& nome, DescricaoMembro objeto)
{
    // The name and nillable flag passed in are overwritten whatever they held: a Texto payload
    // becomes nillable, an Int one does not.
    objeto.nome = QStringLiteral("Objeto");
    objeto.nillable = objeto.especie != Especie::Booleano && objeto.especie != Especie::Int
                      && objeto.especie != Especie::Enumeracao;
    return DescricaoContrato{nome, nsRud(),
                             {membro(QStringLiteral("CodigoMensagem"), Especie::Int),
                              membro(QStringLiteral("DataRetorno"), Especie::Texto),
                              membro(QStringLiteral("Mensagem"), Especie::Texto), std::move(objeto),
                              membro(QStringLiteral("Status"), Especie::Booleano)}};
}

DescricaoContrato Paginacao(const QString& nome, const DescricaoLista& itens)
{
    return DescricaoContrato{nome, nsRud(),
                             {membro(QStringLiteral("Itens"), itens),
                              membro(QStringLiteral("NumeroTotalDeRegistro"), Especie::Int)}};
}

} // namespace korva::tms
