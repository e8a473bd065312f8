// The demo's Trafegus service: the fake of the tests on loopback, on the port
// given, else a free one the system gives, with the demo's login, application
// code and carrier; the line it prints once listening is what the host's
// start-up of the demo services reads (host/DemoServices).
#include "support/FakeTrafegus.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int porta = argc > 1 ? std::atoi(argv[1]) : 0;
    // The demo company's console row and the demo settings hold the same values (db/demo).
    korva::test::FakeTrafegus servico(QStringLiteral("korva.demo"), QStringLiteral("demo-senha-1160"),
                                      QStringLiteral("160"));
    servico.carregaDemo();
    servico.setPort(porta);
    try {
        servico.start();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korva_trafegus_demo: não abriu a porta %d: %s\n", porta, e.what());
        return 1;
    }
    std::printf("korva_trafegus_demo: trafegus em http://127.0.0.1:%d\n", servico.port());
    std::fflush(stdout);
    for (;;)
        pause();
}
