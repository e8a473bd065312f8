#pragma once

#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

namespace korva::host {

// The demo's outside services (the list tests/support/demo/services.txt),
// started for as long as this object lives, each on a free port the system
// gives it, so that two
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

    // The programs the list in folder names, in its order.
    static QStringList listed(const QString& folder);

    // Starts every service the list in folder (demo_services.txt, copied
    // there by the build) names and waits until each says its port or ends;
    // answers whether all started. What did not start is in failures(), each
    // naming its program, what it said and the roads it leaves without an
    // answer.
    bool start(const QString& folder);
    // start in two halves, so the caller works while the services come up:
    // launch starts them all side by side, finish waits for them.
    void launch(const QString& folder);
    bool finish();
    // The programs that started and still run.
    QStringList running() const;
    // The port of an endpoint ("gerenciador", "sat", "cep", "averbacao",
    // "pathfind", "tms", "ravex"); 0
    // when it did not start.
    int port(const QString& endpoint) const { return m_ports.value(endpoint); }
    QStringList failures() const { return m_failures; }
    // Says the failures in the program's window, not only on its error
    // output: a message box over the first window that shows (the invoicing
    // screen), which the user closes and works on. Nothing for none.
    static void showInWindow(const QStringList& failures);
    // Runs then once the program's first window (of that class, when given)
    // shows, polled from the event loop the module's screen runs.
    static void whenWindowShows(std::function<void(QWidget*)> then, const char* className = nullptr);

    // Points the settings' postal-code and endorsement addresses at these
    // services where they hold the demo's loopback address; a site's own
    // address, and the rest of the file, stay as they are.
    void writeSettings(const QString& path) const;
    // The statements, as the schema's owner, that point the demo's parameter
    // rows at the manager, the SAT service and Pathfind, with their values.
    QList<std::pair<QString, QStringList>> rowUpdates() const;

private:
    struct Pending {
        std::unique_ptr<QProcess> process;
        QString program;
        QStringList endpoints;
        QString roads;
    };
    std::vector<Pending> m_pending;
    std::vector<std::unique_ptr<QProcess>> m_processes;
    QMap<QString, QProcess*> m_running;
    QMap<QString, int> m_ports;
    QStringList m_failures;
};

} // namespace korva::host
