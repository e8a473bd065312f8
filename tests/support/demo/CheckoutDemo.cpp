// The demo's card checkout: the fake of the tests on loopback, on the port
// given, else a free one the system gives, with the demo's store user and
// password and the link the demo's card order 25941 was given; the line it
// prints once listening is what the host's start-up of the demo services
// reads (host/DemoServices).
#include "support/FakeCheckout.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int porta = argc > 1 ? std::atoi(argv[1]) : 0;
    korva::test::FakeCheckout servico(QStringLiteral("demo-loja"), QStringLiteral("demo-checkout"));
    servico.conhece(QStringLiteral("b5d8a2c4-0f3e-4d7a-9b61-25941"), 30250);
    servico.setPort(porta);
    try {
        servico.start();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korva_checkout_demo: não abriu a porta %d: %s\n", porta, e.what());
        return 1;
    }
    std::printf("korva_checkout_demo: checkout em http://127.0.0.1:%d\n", servico.port());
    std::fflush(stdout);
    // Runs until the program that started it ends it.
    for (;;)
        pause();
}
