// The document manager of the demo: the tests' fake, listening where the
// demo's company 3 looks for it (port 18090 unless given) and its SAT
// service on the next port, until stopped.
#include "support/FakeSat.h"
#include "support/GerenciadorDemo.h"

#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <pthread.h>

int main(int argc, char** argv)
{
    // The PDFs it serves are drawn with fonts: a GUI application, on no screen
    // unless the caller names a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int porta = argc > 1 ? std::atoi(argv[1]) : 18090;
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGINT);
    sigaddset(&sinais, SIGTERM);
    // The server's threads inherit the mask: only the wait below takes them.
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);

    korva::test::FakeDocumentManager manager(korva::test::credenciaisGerenciadorDemo());
    manager.setPort(porta);
    korva::test::preparaGerenciadorDemo(manager);
    // The third till's SAT service answers on the next port.
    korva::test::FakeSat sat(korva::test::credenciaisSATDemo());
    sat.setPort(argc > 2 ? std::atoi(argv[2]) : porta + 1);
    try {
        manager.start();
        sat.start();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korva_gerenciador_demo: %s (porta %d)\n", e.what(), porta);
        return 1;
    }
    std::printf("korva_gerenciador_demo: gerenciador e-Doc de demonstração em http://127.0.0.1:%d, SAT em %d\n",
                manager.port(), sat.port());
    std::fflush(stdout);
    int sinal = 0;
    sigwait(&sinais, &sinal);
    return 0;
}
