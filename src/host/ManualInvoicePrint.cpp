#include "host/ManualInvoicePrint.h"

#include "entry/Faturamento.h"
#include "entry/ImpressoraHost.h"

#include <QObject>
#include <QRegularExpression>
#include <exception>
#include <string_view>

namespace korva::host {

bool manualInvoiceExport(const QString& name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^ex_(impressao_nota_avulsa_[a-z0-9_]+|ImpressaoNotaAvulsa[A-Za-z0-9]+|"
                       "impressao_nota_saida_avulsa_servico_[A-Za-z0-9]+)$"));
    return pattern.match(name).hasMatch();
}

int printManualInvoices(ModuleLibrary& module, const PgConnection& connection, const QString& exportName,
                        const QStringList& keys, const std::function<void(const char*)>& reportFailure)
{
    const auto zaVede = module.symbol<korva::ZAVedeFn>("ZAVede");
    const auto libExit = module.symbol<korva::LibExitFn>("LibExit");
    const auto create = module.symbol<korva::cria_impressora_textoFn>("cria_impressora_texto");
    const auto release = module.symbol<korva::libera_impressora_textoFn>("libera_impressora_texto");
    const auto layout = module.symbol<korva::ExportacaoNotaAvulsaFn>(exportName.toLatin1().constData());
    int status = 0;
    try {
        zaVede(nullptr, connection.get(), nullptr);
        // After the attach, which clears the session's earlier selection rows.
        connection.exec(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 0"));
        for (const QString& key : keys)
            connection.exec(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (0, $1)"), {key});
        QObject owner;
        korva::TRDprint* printer = create();
        try {
            layout(&owner, printer);
        } catch (...) {
            release(printer);
            throw;
        }
        release(printer);
    } catch (const std::exception& e) {
        // The module's silent abort ends a run without a message.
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
