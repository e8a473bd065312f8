// The document manager of the demo: the tests' fake, with its SAT service on
// a second port and the XML storage it fills on a third, until stopped. Each port is the one given, else a free one
// the system gives; the line each prints once listening is what the host's
// start-up of the demo services reads (host/DemoServices).
#include "support/FakeSat.h"
#include "support/GerenciadorDemo.h"

#include <QDate>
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
    const int porta = argc > 1 ? std::atoi(argv[1]) : 0;
    const int portaSat = argc > 2 ? std::atoi(argv[2]) : 0;
    const int portaArmazenamento = argc > 3 ? std::atoi(argv[3]) : 0;
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGINT);
    sigaddset(&sinais, SIGTERM);
    // The server's threads inherit the mask: only the wait below takes them.
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);

    // The demo's day: the embedded cluster keeps the machine's own clock and
    // zone; a caller may name another (KORVA_DEMO_DIA, yyyy-MM-dd).
    QDate dia = QDate::fromString(qEnvironmentVariable("KORVA_DEMO_DIA"), Qt::ISODate);
    if (!dia.isValid())
        dia = QDate::currentDate();
    korva::test::FakeDocumentManager manager(korva::test::credenciaisGerenciadorDemo());
    manager.setPort(porta);
    korva::test::preparaGerenciadorDemo(manager, dia);
    korva::test::FakeSat sat(korva::test::credenciaisSATDemo());
    sat.setPort(portaSat);
    korva::test::FakeXmlStorage armazenamento;
    armazenamento.setPort(portaArmazenamento);
    korva::test::preparaArmazenamentoDemo(armazenamento, manager, dia);
    // Each failure names the port that failed, not its neighbour's.
    try {
        manager.start();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korva_gerenciador_demo: o gerenciador não abriu a porta %d: %s\n", porta, e.what());
        return 1;
    }
    try {
        sat.start();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korva_gerenciador_demo: o SAT não abriu a porta %d: %s\n", portaSat, e.what());
        return 1;
    }
    try {
        armazenamento.start();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korva_gerenciador_demo: o armazenamento de XML não abriu a porta %d: %s\n",
                     portaArmazenamento, e.what());
        return 1;
    }
    std::printf("korva_gerenciador_demo: gerenciador em http://127.0.0.1:%d\n"
                "korva_gerenciador_demo: sat em http://127.0.0.1:%d\n"
                "korva_gerenciador_demo: armazenamento em http://127.0.0.1:%d\n",
                manager.port(), sat.port(), armazenamento.port());
    std::fflush(stdout);
    int sinal = 0;
    sigwait(&sinais, &sinal);
    // The manager first: it hands documents to the storage.
    manager.stop();
    return 0;
}
