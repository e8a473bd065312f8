/*
 * Reads one company's manager connection from the e-document parameters for the import's DANFE. It
 * shares Q_ParametrosEDoc with ConectaManagerEDoc and ImportaXmlChave, so it closes the query
 * before and after its read, and a row either of them left open is gone afterwards.
 */
#include "core/Excecao.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/U_eDoc_Manager.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"

namespace korva {

TConfiguracaoManager TF_Nota_Entrada_Novo::conexaoManagerImportacao(double empresa)
{
    db::Query& p = *Q_ParametrosEDoc;
    p.close();
    p.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    p.open();
    const auto valor = [&p](const char* campo) {
        return p.isEmpty() ? QString() : p.fieldByName(QLatin1String(campo)).asString().trimmed();
    };
    TConfiguracaoManager c;
    c.host = valor("XML_HOST");
    c.porta = valor("XML_PORTA");
    c.grupo = valor("XML_GRUPO");
    c.usuario = valor("XML_USUARIO");
    // Kept untrimmed, unlike the other values: a blank at either end may belong to the password.
    c.senha = p.isEmpty() ? QString() : p.fieldByName(QStringLiteral("XML_SENHA")).asString();
    c.delimitador = valor("EDOC_DELIMITADOR");
    c.cnpj = valor("CNPJ");
    p.close();
    const std::pair<const QString*, const char*> ajustes[] = {
        {&c.host, "Atenção! Host não configurado!"},   {&c.porta, "Atenção! Porta não configurada!"},
        {&c.grupo, "Atenção! Grupo não configurado!"}, {&c.usuario, "Atenção! Usuario não configurado!"},
        {&c.senha, "Atenção! Senha não configurada!"}};
    // The first empty setting ends the check; delimitador and cnpj are not checked and may come
    // back empty.
    for (const auto& [v, mensagem] : ajustes)
        if (v->isEmpty())
            throw Exception(QString::fromUtf8(mensagem));
    return c;
}

} // namespace korva
