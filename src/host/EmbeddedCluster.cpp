/*
 * Makes, starts, fills and stops a private PostgreSQL cluster, through scripts of the source tree
 * and through SQL over its Unix socket. prepare() has to come first: it takes the shared lock and
 * leaves the server running, which the methods that connect rely on. Two marker files in the
 * cluster's folder carry state from one program to the next: one says that creation reached its
 * end, the other that the server was started from here. The destructor uses the lock and the
 * second marker to decide whether to stop the server.
 */
#include "host/EmbeddedCluster.h"
#include "host/BuildPaths.h"
#include "host/LoadPlan.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korva::host {

namespace {

// The socket's name; the folder keeps it private, so any port would do.
constexpr const char* kPort = "5433";
constexpr const char* kReadyMarker = "ready";

QString sourcePath(const QString& relative)
{
    return QDir(buildSourceDir()).filePath(relative);
}

QByteArray generatePassword()
{
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray out;
    // sizeof counts the closing zero byte: 63 - 1 = 62 characters, so the index runs from 0 to 61.
    for (int i = 0; i < 24; ++i)
        out.append(alphabet[QRandomGenerator::system()->bounded(int(sizeof alphabet - 1))]);
    return out;
}

// A field of a password file line: ':' and '\' escaped.
QByteArray passFileField(const QByteArray& value)
{
    // a:b becomes a\:b; left bare, the colon would end the field.
    QByteArray out;
    for (char c : value) {
        if (c == ':' || c == '\\')
            out.append('\\');
        out.append(c);
    }
    return out;
}

// As root: a folder of root's own that the server's user can pass through
// but not read, refusing one someone else made first.
void makeRootParent(const QString& path)
{
    const QByteArray p = QFile::encodeName(path);
    // A folder that is already there is no error yet; the test below decides on it. The umask may
    // take bits from 0711, which the chmod at the end puts back.
    if (::mkdir(p.constData(), 0711) != 0 && errno != EEXIST)
        throw std::runtime_error("cannot create " + p.toStdString() + ": " + std::strerror(errno));
    // lstat looks at a symbolic link itself, so a link fails the folder test even when it leads to
    // a folder of root's. The mask 022 refuses a folder that group or others can write to.
    struct stat st {};
    if (::lstat(p.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != 0 || (st.st_mode & 022) != 0)
        throw std::runtime_error("refusing the folder " + p.toStdString() + ": not root's own");
    ::chmod(p.constData(), 0711);
}

// The folder that holds the cluster's folder, its password and its lock.
void makeParentOf(const QString& folder)
{
    const QString parent = QFileInfo(folder).absolutePath();
    // Only root's parent folder lies in the shared temporary folder, so only that one needs the
    // ownership test.
    if (::geteuid() == 0)
        makeRootParent(parent);
    else if (!QDir().mkpath(parent))
        throw std::runtime_error("cannot create " + parent.toStdString());
}

} // namespace

QString EmbeddedCluster::dataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("korva"));
}

QString EmbeddedCluster::demoFolder() { return sourcePath(QStringLiteral("db/demo")); }

QString EmbeddedCluster::folderFor(const QString& dataFolder)
{
    if (::geteuid() != 0)
        return QDir(dataFolder).filePath(QStringLiteral("pg"));
    // The server's user cannot reach root's home: one folder per data folder
    // under the temporary folder.
    const QByteArray key =
        QCryptographicHash::hash(QFile::encodeName(QDir::cleanPath(dataFolder)), QCryptographicHash::Sha256)
            .toHex()
            .left(12);
    // The path is cleaned before hashing, so /a/b and /a/b/ lead to the same cluster. The pg level
    // below leaves the lock and the superuser's password file, which lie beside it, inside root's
    // own folder.
    return QDir(QDir::tempPath()).filePath(QStringLiteral("korva-root-%1/pg").arg(QString::fromLatin1(key)));
}

EmbeddedCluster::EmbeddedCluster(QString folder) : m_folder(std::move(folder)) {}

// LOCK_NB gives up at once when another program still holds the lock. Without prepare() m_lock is
// -1 and nothing is stopped.
EmbeddedCluster::~EmbeddedCluster()
{
    // The last program on a server one of them started stops it: alone on
    // the lock, which it keeps while the server stops, so that a program
    // starting meanwhile finds it stopped and starts it again.
    if (m_lock >= 0 && ::flock(m_lock, LOCK_EX | LOCK_NB) == 0 && QFileInfo::exists(startedMarker())) {
        runScript(QStringLiteral("pg"), {QStringLiteral("stop"), m_folder});
        QFile::remove(startedMarker());
    }
    if (m_lock >= 0)
        ::close(m_lock);
}

QString EmbeddedCluster::startedMarker() const
{
    return QDir(m_folder).filePath(QStringLiteral("started"));
}

// Called only after a start from here succeeded. A server that prepare() finds running gets no
// marker, so without an earlier one it is left running.
void EmbeddedCluster::markStarted() const
{
    QFile marker(startedMarker());
    if (!marker.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + marker.fileName().toStdString());
}

// Beside the cluster's folder, not in it: create() removes that whole folder while the lock is
// held.
QString EmbeddedCluster::lockFile() const
{
    return m_folder + QStringLiteral(".lock");
}

void EmbeddedCluster::holdShared()
{
    if (m_lock >= 0)
        return;
    makeParentOf(m_folder);
    // O_CLOEXEC keeps the descriptor from the scripts and the server they start, which would
    // otherwise hold the lock after this program ends.
    m_lock = ::open(QFile::encodeName(lockFile()).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // Waits while another program holds the lock alone, that is, while it stops the server.
    if (m_lock < 0 || ::flock(m_lock, LOCK_SH) != 0)
        throw std::runtime_error("cannot lock " + lockFile().toStdString() + ": " + std::strerror(errno));
}

QString EmbeddedCluster::socketFolder() const
{
    return QDir(m_folder).filePath(QStringLiteral("socket"));
}

QString EmbeddedCluster::passwordFile() const
{
    return QDir(m_folder).filePath(QStringLiteral("demo.pgpass"));
}

void EmbeddedCluster::prepare()
{
    // Before any look at the server, so that one just being stopped is not taken for running.
    holdShared();
    if (!QFileInfo::exists(QDir(m_folder).filePath(QLatin1StringView(kReadyMarker)))) {
        create();
        return;
    }
    if (!running()) {
        runScriptOrThrow(QStringLiteral("pg"), {QStringLiteral("start"), m_folder});
        markStarted();
    }
}

void EmbeddedCluster::create()
{
    // A cluster left half made holds nothing of the user's: made again.
    if (QFileInfo::exists(m_folder)) {
        // Its server may still be up and is stopped before its files go. The result is not
        // checked, as there may be none to stop.
        runScript(QStringLiteral("pg"), {QStringLiteral("stop"), m_folder});
        QDir(m_folder).removeRecursively();
        // The superuser's password file lies beside the folder, so removing the folder does not
        // take it along.
        QFile::remove(m_folder + QStringLiteral(".pw"));
    }
    makeParentOf(m_folder);

    QProcessEnvironment zone;
    zone.insert(QStringLiteral("KORVA_PG_TIMEZONE"), QString()); // the machine's own, as the local clock
    runScriptOrThrow(QStringLiteral("pg"), {QStringLiteral("create"), m_folder}, zone);
    runScriptOrThrow(QStringLiteral("pg"), {QStringLiteral("start"), m_folder});
    markStarted();

    // The owner's password is needed only while the schema is made.
    QProcessEnvironment owner;
    owner.insert(QStringLiteral("KORVA_OWNER_PASSWORD"), QString::fromLatin1(generatePassword()));
    runScriptOrThrow(QStringLiteral("dbload"), {m_folder, QLatin1StringView(kDatabase)}, owner);

    const QByteArray password = generatePassword();
    // The new role joins korva_user, so that role has to exist by now.
    createRole(connectSuperuser(), kDemoUser, password);
    writePasswordFile(password);

    // Written last: a throw at any step above leaves the folder without it, and the next prepare()
    // makes the cluster anew.
    QFile ready(QDir(m_folder).filePath(QLatin1StringView(kReadyMarker)));
    if (!ready.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + ready.fileName().toStdString());
}

bool EmbeddedCluster::running() const
{
    // A script that could not run gives -1 and so also counts as not running.
    return runScript(QStringLiteral("pg"), {QStringLiteral("status"), m_folder}) == 0;
}

void EmbeddedCluster::createRole(const PgConnection& superuser, const char* role, const QByteArray& password) const
{
    // Quoted into the text because PostgreSQL takes no $1 parameters in role statements. The
    // role's name goes in unquoted, so it must be a plain lower-case identifier, as the class's
    // constants are.
    const QByteArray verifier = superuser.literal(superuser.encryptedPassword(role, password));
    // An existing role keeps its memberships and only gets the new password.
    const bool exists = !superuser.scalar(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = $1"),
                                          {QString::fromLatin1(role)})
                             .isEmpty();
    // An ordinary login, neither superuser nor owner, so row-level security applies.
    const QByteArray sql = exists ? "ALTER ROLE " + QByteArray(role) + " PASSWORD " + verifier
                                  : "CREATE ROLE " + QByteArray(role) + " LOGIN IN ROLE korva_user PASSWORD " + verifier;
    superuser.exec(QString::fromLatin1(sql));
}

void EmbeddedCluster::writePasswordFile(const QByteArray& password) const
{
    QFile file(passwordFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
    // Readable by its owner only, before anything is in it; libpq ignores it otherwise.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The order is host, port, database, user, password. libpq matches the first four against the
    // connection, so connectDemoUser() has to pass the same socket folder, 5433, korva and demo.
    file.write(passFileField(QFile::encodeName(socketFolder())) + ':' + kPort + ':' + kDatabase + ':' + kDemoUser +
               ':' + passFileField(password) + '\n');
    // QFile buffers what is written, so a full disk may show only here.
    if (!file.flush())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

PgConnection EmbeddedCluster::connectDemoUser() const
{
    // Only the cluster's password file proves the demo user.
    qunsetenv("PGPASSWORD");
    // libpq takes a host that begins with a slash as a socket's folder. A PGPASSWORD left set
    // would win over the password file.
    return PgConnection::open({{"host", QFile::encodeName(socketFolder())},
                               {"port", kPort},
                               {"dbname", kDatabase},
                               {"user", kDemoUser},
                               {"passfile", QFile::encodeName(passwordFile())},
                               {"connect_timeout", "10"}});
}

PgConnection EmbeddedCluster::connectSuperuser() const
{
    QFile file(m_folder + QStringLiteral(".pw"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + file.fileName().toStdString());
    // A line end in the file is not part of the password.
    const QByteArray password = file.readAll().trimmed();
    return PgConnection::open({{"host", QFile::encodeName(socketFolder())},
                               {"port", kPort},
                               {"dbname", kDatabase},
                               {"user", "postgres"},
                               {"password", password},
                               {"passfile", "/dev/null"},
                               {"connect_timeout", "10"}});
}

QString EmbeddedCluster::fillDemo()
{
    const PgConnection superuser = connectSuperuser();
    // The count comes back as text, so an empty table answers "0".
    if (superuser.scalar(QStringLiteral("SELECT count(*) FROM korva_fis.empresa")) != QLatin1StringView("0")) {
        // A demo of an earlier day moves its dates to today.
        if (superuser.scalar(QStringLiteral("SELECT to_regproc('korva.demo_avanca') IS NOT NULL")) == QLatin1StringView("t")) {
            // to_regproc answers null, not an error, for a missing function, so a database without
            // demo_avanca stays as it is. SET LOCAL needs this transaction and ends with it.
            superuser.exec(QStringLiteral("BEGIN"));
            try {
                superuser.exec(QStringLiteral("SET LOCAL ROLE korva_owner"));
                superuser.exec(QStringLiteral("SELECT korva.demo_avanca()"));
                superuser.exec(QStringLiteral("COMMIT"));
            } catch (...) {
                superuser.exec(QStringLiteral("ROLLBACK"));
                throw;
            }
        }
        // Empty tells the caller that no password was set; the second user's earlier one still
        // holds.
        return {};
    }
    const QStringList files = loadPlanFiles(sourcePath(QStringLiteral("db")), u"demo");
    const QByteArray password = generatePassword();
    superuser.exec(QStringLiteral("BEGIN"));
    try {
        // The schema's owner writes the rows, as it made the tables.
        superuser.exec(QStringLiteral("SET LOCAL ROLE korva_owner"));
        for (const QString& name : files) {
            QFile file(name);
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error("cannot read " + file.fileName().toStdString());
            superuser.exec(QString::fromUtf8(file.readAll()));
        }
        // Back to the superuser inside the same transaction, for the role statement that follows.
        superuser.exec(QStringLiteral("RESET ROLE"));
        createRole(superuser, kSecondUser, password);
        // PostgreSQL makes roles within transactions too, so rows and role arrive together. After
        // a failure the table is still empty and the next call fills it again.
        superuser.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        superuser.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
    // The caller's one chance to learn it: nothing here writes it to a file.
    return QString::fromLatin1(password);
}

void EmbeddedCluster::execAsOwner(const QString& sql, const QStringList& values) const
{
    // Naming the list type picks the other overload.
    execAsOwner(QList<std::pair<QString, QStringList>>{{sql, values}});
}

void EmbeddedCluster::execAsOwner(const QList<std::pair<QString, QStringList>>& statements) const
{
    if (statements.isEmpty())
        return;
    // One connection for all: each proves its password, which costs.
    const PgConnection superuser = connectSuperuser();
    superuser.exec(QStringLiteral("BEGIN"));
    try {
        superuser.exec(QStringLiteral("SET LOCAL ROLE korva_owner"));
        // A statement that fails takes back those before it.
        for (const auto& [sql, values] : statements)
            superuser.exec(sql, values);
        superuser.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        superuser.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

int EmbeddedCluster::runScript(const QString& script, const QStringList& arguments,
                               const QProcessEnvironment& extra) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The embedded cluster's own settings, whatever the caller's are.
    environment.insert(QStringLiteral("KORVA_PGPORT"), QLatin1StringView(kPort));
    environment.remove(QStringLiteral("KORVA_PG_FSYNC"));
    // Inserted last, so a caller's values win over the inherited ones and those set above, as the
    // empty KORVA_PG_TIMEZONE from create() does.
    environment.insert(extra);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(sourcePath(QStringLiteral("scripts/") + script), arguments);
    // -1 means no time limit. It is also the answer for a script that did not start or crashed,
    // apart from the exit codes, which are not negative.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

void EmbeddedCluster::runScriptOrThrow(const QString& script, const QStringList& arguments,
                                       const QProcessEnvironment& extra) const
{
    // The first argument names the step for pg, as in "scripts/pg start failed for" and the
    // folder.
    if (runScript(script, arguments, extra) != 0)
        throw std::runtime_error("scripts/" + script.toStdString() + " " + arguments.value(0).toStdString() +
                                 " failed for " + m_folder.toStdString());
}

} // namespace korva::host
