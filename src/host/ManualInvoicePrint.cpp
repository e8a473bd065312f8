/*
 * Decides which export names may be used for printing invoices and prints a selection of invoices
 * through one of them. printManualInvoices looks up the module's functions, then lets callModule
 * attach, fills the selection rows, sets the print context and runs the layout on a printer that
 * the module itself creates and releases. It does not check the export name, so a caller must pass
 * it through manualInvoiceExport first.
 */
#include "host/ManualInvoicePrint.h"

#include "entry/Faturamento.h"
#include "entry/ImpressoraHost.h"
#include "host/ModuleCall.h"

#include <QObject>
#include <QRegularExpression>

namespace korva::host {

bool manualInvoiceExport(const QString& name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^ex_(impressao_nota_avulsa_[a-z0-9_]+|ImpressaoNotaAvulsa[A-Za-z0-9]+|"
                       "impressao_nota_saida_avulsa_servico_[A-Za-z0-9]+|"
                       // The return invoices, printed the same way for the host's return screen.
                       "impressao_nota_devolucao_[a-z0-9_]+|ImpressaoNotaDevolucao[A-Za-z0-9]+)$"));
    return pattern.match(name).hasMatch();
}

bool returnInvoiceExport(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^ex_(impressao_nota_devolucao_|ImpressaoNotaDevolucao)"));
    // Both patterns must match: the bare prefix ex_impressao_nota_devolucao_ fits the second but
    // lacks the tail the first one asks for.
    return manualInvoiceExport(name) && pattern.match(name).hasMatch();
}

int printManualInvoices(ModuleLibrary& module, const PgConnection& connection, const QString& exportName,
                        const QStringList& keys, const std::function<void(const char*)>& reportFailure,
                        const PrintContext& context)
{
    // Looked up before the attach, so a missing export throws to the caller while ZAVede has not
    // run yet.
    const auto setContext = module.symbol<korva::define_contexto_impressaoFn>("define_contexto_impressao");
    PrintContext given = context;
    // With the keys 12 and 15, a return export and no devolucao given, the selected return becomes
    // 12.
    if (!given.devolucao && returnInvoiceExport(exportName) && !keys.isEmpty())
        given.devolucao = keys.first().toDouble();
    const auto create = module.symbol<korva::cria_impressora_textoFn>("cria_impressora_texto");
    const auto release = module.symbol<korva::libera_impressora_textoFn>("libera_impressora_texto");
    const auto layout = module.symbol<korva::ExportacaoNotaAvulsaFn>(exportName.toLatin1().constData());
    return callModule(
        module, connection,
        [&] {
            // After the attach, which clears the session's earlier selection rows.
            connection.exec(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = 0"));
            for (const QString& key : keys)
                connection.exec(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (0, $1)"), {key});
            setContext(given.propriedade ? &*given.propriedade : nullptr, given.devolucao ? &*given.devolucao : nullptr);
            QObject owner;
            korva::TRDprint* printer = create();
            try {
                layout(&owner, printer);
            } catch (...) {
                // The printer is a raw pointer, so this path must release it too before callModule
                // reports the exception.
                release(printer);
                throw;
            }
            release(printer);
        },
        reportFailure);
}

} // namespace korva::host
