#include "host/ScreenByName.h"

#include "entry/Telas.h"

#include <exception>
#include <string_view>

namespace korva::host {

namespace {

// Each screen's row; its key is the one the screen's own caller fills.
const ScreenName kScreens[] = {
    // Receivable titles: the list opens with its own search, no keys.
    {"titulos-receber", std::nullopt},
    {nullptr, std::nullopt},
};

} // namespace

const ScreenName* findScreen(const QString& name)
{
    for (const ScreenName& s : kScreens)
        if (s.name && name == QLatin1String(s.name))
            return &s;
    return nullptr;
}

QStringList screenNames()
{
    QStringList names;
    for (const ScreenName& s : kScreens)
        if (s.name)
            names << QString::fromLatin1(s.name);
    return names;
}

int openScreen(ModuleLibrary& module, const PgConnection& connection, const ScreenName& screen,
               const QStringList& keys, const std::function<void(const char*)>& reportFailure)
{
    const auto zaVede = module.symbol<korva::ZAVedeFn>("ZAVede");
    const auto libExit = module.symbol<korva::LibExitFn>("LibExit");
    const auto abreTela = module.symbol<korva::abre_telaFn>("abre_tela");
    int status = 0;
    try {
        zaVede(nullptr, connection.get(), nullptr);
        // After the attach, which clears the session's earlier selection rows.
        if (screen.selectionKey) {
            const QString key = QString::number(*screen.selectionKey);
            connection.exec(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = $1"), {key});
            for (const QString& k : keys)
                connection.exec(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES ($1, $2)"),
                                {key, k});
        }
        if (!abreTela(nullptr, screen.name)) {
            reportFailure("the module has no screen of that name");
            status = 1;
        }
    } catch (const std::exception& e) {
        if (std::string_view(e.what()) != "Operation aborted") {
            reportFailure(e.what());
            status = 1;
        }
    } catch (...) {
        reportFailure("unknown exception");
        status = 1;
    }
    try {
        libExit();
    } catch (const std::exception& e) {
        reportFailure(e.what());
        status = 1;
    }
    return status;
}

} // namespace korva::host
