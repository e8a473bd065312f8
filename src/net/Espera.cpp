#include "net/Espera.h"

#include <QCoreApplication>
#include <QThread>

#include <curl/curl.h>

namespace korva::net {

namespace {

FonteEspera s_fonte = nullptr;

struct MultiDeleter {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};

// How long libcurl may sleep between two turns of the windows' events: short
// enough that a repaint or "Cancelar" is not felt as a delay.
constexpr int kPassoMs = 20;

} // namespace

void setWaitSource(FonteEspera fonte) { s_fonte = fonte; }

int executa(CURL* curl, const QString& servico, bool& cancelado)
{
    cancelado = false;
    // Off the interface thread nothing may be shown: the plain blocking call.
    const QCoreApplication* app = QCoreApplication::instance();
    if (!s_fonte || !app || QThread::currentThread() != app->thread())
        return curl_easy_perform(curl);

    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), curl) != CURLM_OK)
        return curl_easy_perform(curl);
    std::unique_ptr<Espera> espera = s_fonte(servico);
    CURLcode resultado = CURLE_OK;
    for (;;) {
        int correndo = 0;
        if (curl_multi_perform(multi.get(), &correndo) != CURLM_OK) {
            resultado = CURLE_OUT_OF_MEMORY;
            break;
        }
        if (correndo == 0) {
            int restantes = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi.get(), &restantes))
                if (msg->msg == CURLMSG_DONE && msg->easy_handle == curl)
                    resultado = msg->data.result;
            break;
        }
        if (espera && espera->passo()) {
            cancelado = true;
            resultado = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        curl_multi_poll(multi.get(), nullptr, 0, kPassoMs, nullptr);
    }
    // Removing the handle closes its connection: a cancelled request ends here.
    curl_multi_remove_handle(multi.get(), curl);
    return resultado;
}

} // namespace korva::net
