// The demo's postal-code service (scripts/run starts it): the fake of the
// tests on a fixed loopback port, with the demo's access values and codes.
#include "support/FakeCepService.h"

#include <QCoreApplication>
#include <QString>

#include <csignal>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int porta = argc > 1 ? std::atoi(argv[1]) : 18091;
    korva::test::FakeCepService servico(QStringLiteral("demo-hash"), QStringLiteral("demo-info"));
    servico.carregaDemo();
    servico.setPort(porta);
    servico.start();
    // Runs until scripts/run ends it.
    for (;;)
        pause();
}
