#pragma once

#include "host/PgConnection.h"

#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <utility>

namespace korva::host {

// The host's private PostgreSQL cluster, used when no connection settings are
// given: made on first use through scripts/pg and scripts/dbload in the
// user's data folder, on a Unix socket in a folder closed to others, every
// login checked with scram-sha-256. The module connects as the demo user, an
// ordinary role whose generated password lives only in the cluster's password
// file. As root the server runs as scripts/pg's unprivileged user, so the
// cluster lives under the temporary folder instead.
class EmbeddedCluster {
public:
    static constexpr const char* kDatabase = "korva";
    static constexpr const char* kDemoUser = "demo";
    // The second user, who proves rights in the confirmation dialogs.
    static constexpr const char* kSecondUser = "supervisor";

    // The user's data folder for the host (…/share/korva).
    static QString dataFolder();
    // The cluster's folder for that data folder.
    static QString folderFor(const QString& dataFolder);
    // The demo's data and settings (db/demo of the source tree).
    static QString demoFolder();

    explicit EmbeddedCluster(QString folder);
    // The last program on the cluster stops the server when one of them
    // started it (one user's second program keeps it running meanwhile).
    ~EmbeddedCluster();
    EmbeddedCluster(const EmbeddedCluster&) = delete;
    EmbeddedCluster& operator=(const EmbeddedCluster&) = delete;

    QString folder() const { return m_folder; }
    QString socketFolder() const;
    QString passwordFile() const;

    // Makes the cluster when it is not there (or was left half made) and
    // starts it when it does not run.
    void prepare();
    PgConnection connectDemoUser() const;
    // Fills an empty database with the demo files of db/plan and gives the second user a new
    // password, which it answers; with data already there it moves a demo
    // of an earlier day to today and answers an empty text.
    QString fillDemo();
    // The configuration's outbound-invoice layout (korva --demo --nota-saida).
    void setOutboundLayout(const QString& exportName) const;
    // One statement as the schema's owner, in a transaction of its own.
    // Statements with their values, in one transaction on one connection.
    void execAsOwner(const QList<std::pair<QString, QStringList>>& statements) const;
    void execAsOwner(const QString& sql, const QStringList& values = {}) const;

private:
    void create();
    bool running() const;
    PgConnection connectSuperuser() const;
    void createRole(const PgConnection& superuser, const char* role, const QByteArray& password) const;
    void writePasswordFile(const QByteArray& password) const;
    int runScript(const QString& script, const QStringList& arguments, const QProcessEnvironment& extra = {}) const;
    void runScriptOrThrow(const QString& script, const QStringList& arguments,
                          const QProcessEnvironment& extra = {}) const;

    // Held shared by every program on the cluster from prepare() on; taken
    // alone only to stop the server.
    void holdShared();
    QString lockFile() const;
    // Left in the cluster's folder by the program that starts the server,
    // taken away by the one that stops it.
    QString startedMarker() const;
    void markStarted() const;

    QString m_folder;
    int m_lock = -1;
};

} // namespace korva::host
