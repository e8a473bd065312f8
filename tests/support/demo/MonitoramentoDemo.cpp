// The demo's route-monitoring service: the fake of the tests on loopback, on
// the port given, else a free one the system gives, with the demo company's
// login; the line it prints once listening is what the host's start-up of
// the demo services reads (host/DemoServices).
#include "support/FakeMonitoramentoRotas.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int porta = argc > 1 ? std::atoi(argv[1]) : 0;
    // The namespace is the service's address, as the module reads it without the setting.
    korva::test::FakeMonitoramentoRotas servico(QString(), QStringLiteral("demo.rotas"), QStringLiteral("demo.rotas"));
    servico.setPort(porta);
    try {
        servico.start();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korva_monitoramento_demo: não abriu a porta %d: %s\n", porta, e.what());
        return 1;
    }
    std::printf("korva_monitoramento_demo: monitoramento em http://127.0.0.1:%d\n", servico.port());
    std::fflush(stdout);
    // Runs until the program that started it ends it.
    for (;;)
        pause();
}
