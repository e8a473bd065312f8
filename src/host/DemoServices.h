#pragma once

#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace korva::host {

// The demo's outside services (document manager with its SAT service,
// postal-code service, insurer's endorsement service, Pathfind), started for as long
// as this object lives, each on a free port the system gives it, so that two
// demos on one machine never meet. korva --demo and the walk start them
// through this one routine, and write the addresses each got where the module
// reads them: the settings file and the demo's parameter rows.
class DemoServices {
public:
    // The folder of the service programs of the build this program came from.
    static QString defaultFolder();

    DemoServices() = default;
    // Stops the services it started.
    ~DemoServices();
    DemoServices(const DemoServices&) = delete;
    DemoServices& operator=(const DemoServices&) = delete;

    // Starts every service found in folder and waits until each says its
    // port or ends; answers whether all started. What did not start is in
    // failures(), each naming its program, its port and the roads it leaves
    // without an answer.
    bool start(const QString& folder);
    // The port of an endpoint ("gerenciador", "sat", "cep", "averbacao",
    // "pathfind", "tms", "ravex"); 0
    // when it did not start.
    int port(const QString& endpoint) const { return m_ports.value(endpoint); }
    QStringList failures() const { return m_failures; }

    // Points the settings' postal-code and endorsement addresses at these
    // services where they hold the demo's loopback address; a site's own
    // address, and the rest of the file, stay as they are.
    void writeSettings(const QString& path) const;
    // The statements, as the schema's owner, that point the demo's parameter
    // rows at the manager, the SAT service and Pathfind, with their values.
    QList<std::pair<QString, QStringList>> rowUpdates() const;

private:
    std::vector<std::unique_ptr<QProcess>> m_processes;
    QMap<QString, int> m_ports;
    QStringList m_failures;
};

} // namespace korva::host
