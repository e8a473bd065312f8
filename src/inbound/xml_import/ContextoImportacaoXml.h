#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace korva {

namespace net {
class HttpClient;
}
struct TConfiguracaoManager;

// What the inbound list lends the import dialog and the mapping screens, so
// that the import reaches the list and its detail without knowing them:
// refreshing the list, closing a new invoice in import mode, opening an
// invoice in the detail, the document manager's client and the title number
// the detail copies into an imported invoice. A member left empty is a
// caller (an unattended driver) that does without it.
struct ContextoListaEntrada {
    std::function<void()> atualizaLista;
    // Closes the invoice (its number) as the detail's "&Fechar Nota" does in
    // import mode; raises its refusal.
    std::function<void(double sequencial)> fechaNotaImportada;
    std::function<void(double sequencial)> abreNota;
    // The list holding the new invoice (its number) alone, left open.
    std::function<void(double sequencial)> preparaNotaImportada;
    net::HttpClient* clienteManager = nullptr;
    QString* v_numero_titulo = nullptr;
    // The document manager's connection of a company (the DANFE's); raises
    // the first setting missing.
    std::function<TConfiguracaoManager(double empresa)> conexaoManager;
};

// What the import dialog hands each mapping screen: the document it names,
// for the older screens to read and an unattended driver to fill.
struct ContextoDialogoXml {
    // "NFE" or "CTE".
    QString tipoDocumento;
    QVariant codigoEmpresa;
    QString chaveAcesso;
    net::HttpClient* clienteManager = nullptr;
    // The recipient CNPJ (or CPF) the screen read, handed back.
    std::function<void(const QString&)> defineCNPJDestinatario;
    std::function<void()> limpaChave;
    // Moves the file of a folder import into its backup folder.
    std::function<void()> moverXML;
};

} // namespace korva
