/*
 * Reads a webhook reply in three steps that RequestJson runs in order: Normaliza renames the
 * message key, NoPadrao tests the form, and Status gives the verdict or raises.
 */
#include "integrations/api/RespostaWebhook.h"

#include "net/LeituraJson.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace korva::RespostaWebhook {

QString Normaliza(QString resposta)
{
    const qsizetype i = resposta.indexOf(QLatin1String("\"mensagem\""));
    // The 10 characters replaced are "mensagem" with its two quotes; without the key the index is
    // -1 and the text stays as it is.
    if (i >= 0)
        resposta.replace(i, 10, QStringLiteral("\"message\""));
    return resposta;
}

bool NoPadrao(const QString& resposta)
{
    // A plain text search: the words count wherever they stand, even inside a value.
    return resposta.contains(QLatin1String("status")) && resposta.contains(QLatin1String("message"));
}

QString Status(const QString& resposta)
{
    // Bounded depth: a reply nested past it is refused before its message is written out.
    const nlohmann::json j = net::leJson(resposta);
    if (j.is_discarded())
        throw std::runtime_error(net::jsonProfundoDemais(resposta) ? net::mensagemJsonProfundo().toStdString()
                                                                   : std::string("Resposta inválida do serviço."));
    if (!j.is_object() || !j.contains("status"))
        return resposta;
    const nlohmann::json& status = j["status"];
    // A status that is not text, such as the number 200, is a failure too.
    if (!(status.is_string() && status.get<std::string>() == "OK")) {
        const auto m = j.find("message");
        std::string texto;
        if (m != j.end())
            texto = m->is_string() ? m->get<std::string>() : m->dump();
        throw std::runtime_error(texto);
    }
    return QStringLiteral("OK");
}

} // namespace korva::RespostaWebhook
