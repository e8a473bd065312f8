// The walk's screen: a virtual X display of 1366x768, the smallest a user of
// the module has, with a window manager, so that windows are framed, placed,
// maximised and focused as a user's desktop does it.
#include "walk/Walker.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

pid_t launch(const char* const argv[], int keepFd = -1)
{
    const pid_t pid = fork();
    if (pid == 0) {
        // The display and its manager end with the walk, however it ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (keepFd < 0)
            std::freopen("/dev/null", "w", stdout);
        execvp(argv[0], const_cast<char* const*>(argv));
        _exit(127);
    }
    return pid;
}

void stop(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// Xvfb picks a free display and writes its number to the pipe once it takes
// clients.
int startDisplay(pid_t& server)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const std::string fd = std::to_string(fds[1]);
    const char* const argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1366x768x24",
                                "-nolisten", "tcp", "-noreset", nullptr};
    server = launch(argv, fds[1]);
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    return number.empty() ? -1 : std::stoi(number);
}

// The window manager runs its start-up command once it manages the screen.
pid_t startWindowManager(const QString& ready)
{
    const QByteArray command = "touch " + QFile::encodeName(ready);
    const char* const argv[] = {"openbox", "--sm-disable", "--startup", command.constData(), nullptr};
    const pid_t pid = launch(argv);
    for (int i = 0; i < 600 && !QFile::exists(ready); ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return -1;
        usleep(100 * 1000);
    }
    return QFile::exists(ready) ? pid : -1;
}

} // namespace

// Qt's xcb platform asks the session bus through the system's D-Bus library,
// which keeps a buffer for the process's life.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

int main(int argc, char** argv)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return 2;
    pid_t server = 0;
    const int display = startDisplay(server);
    if (display < 0) {
        std::fprintf(stderr, "walk: Xvfb não iniciou (scripts/setup instala xvfb e openbox)\n");
        stop(server);
        return 2;
    }
    qputenv("DISPLAY", ":" + QByteArray::number(display));
    const pid_t manager = startWindowManager(folder.filePath(QStringLiteral("gerenciador-pronto")));
    if (manager < 0) {
        std::fprintf(stderr, "walk: o gerenciador de janelas (openbox) não iniciou em :%d\n", display);
        stop(server);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    int rc = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        rc = RUN_ALL_TESTS();
        std::fputs(korva::walk::Walker::frameReport().toUtf8().constData(), stdout);
    }
    stop(manager);
    stop(server);
    return rc;
}
