// The demo's Ravex service: the fake of the tests on loopback, on the port
// given, else a free one the system gives, with the demo's login; the line
// it prints once listening is what the host's start-up of the demo services
// reads (host/DemoServices).
#include "support/FakeRavex.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int porta = argc > 1 ? std::atoi(argv[1]) : 0;
    // The demo company's console row holds the same values (db/demo).
    korva::test::FakeRavex servico(QStringLiteral("korva.demo"), QStringLiteral("demo-senha-1158"));
    // The route Ravex planned for the demo's two open orders on truck ABC 1234.
    servico.planejaRota(QStringLiteral("ABC-1234"), 152340,
                        {{QStringLiteral("115811"), 1}, {QStringLiteral("115812"), 2}});
    servico.setPort(porta);
    try {
        servico.start();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korva_ravex_demo: não abriu a porta %d: %s\n", porta, e.what());
        return 1;
    }
    std::printf("korva_ravex_demo: ravex em http://127.0.0.1:%d\n", servico.port());
    std::fflush(stdout);
    for (;;)
        pause();
}
