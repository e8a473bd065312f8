#pragma once

#include <QString>

namespace korva {

// Hands one document to the traceability service and answers the service's
// text; raises with the library's messages when the call cannot be made.
class EnvioSafeTrace {
public:
    virtual ~EnvioSafeTrace() = default;
    virtual QString ChamaEnvioXML(const QString& url, const QString& xml, const QString& usuario,
                                  const QString& senha) = 0;
};

// The outside library (setting safetrace/biblioteca, default
// libDLLSafeTrace.so beside the host program), loaded for each call and
// freed after it; its routine envioXML takes four Windows-1252 texts and
// answers one.
class BibliotecaSafeTrace : public EnvioSafeTrace {
public:
    QString ChamaEnvioXML(const QString& url, const QString& xml, const QString& usuario,
                          const QString& senha) override;
    static QString arquivoBiblioteca();
};

} // namespace korva
