/*
 * Runs a body between the module's ZAVede and LibExit and turns their exceptions into a status.
 * LibExit is called even when ZAVede or the body threw, so one run can report two failures.
 */
#include "host/ModuleCall.h"

#include "entry/Faturamento.h"

#include <exception>
#include <string_view>

namespace korva::host {

int callModule(ModuleLibrary& module, const PgConnection& connection, const std::function<void()>& body,
               const std::function<void(const char*)>& reportFailure)
{
    // Resolved outside the try: a missing export throws to the caller before either function has
    // run.
    const auto zaVede = module.symbol<korva::ZAVedeFn>("ZAVede");
    const auto libExit = module.symbol<korva::LibExitFn>("LibExit");
    int status = 0;
    try {
        zaVede(nullptr, connection.get(), nullptr);
        body();
    } catch (const std::exception& e) {
        // The module's silent abort (ui::SilentAbort) is no failure.
        if (std::string_view(e.what()) != "Operação interrompida.") {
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
