// The demo's insurer endorsement service: the fake of the tests on loopback,
// on the port given, else a free one the system gives, with the demo insurer's
// access; the line it prints once listening is what the host's start-up of the
// demo services reads (host/DemoServices).
#include "support/FakeAverbacaoService.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int porta = argc > 1 ? std::atoi(argv[1]) : 0;
    korva::test::FakeAverbacaoService servico(korva::test::FakeAverbacaoService::acessoDemo());
    servico.setPort(porta);
    try {
        servico.start();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korva_averbacao_demo: não abriu a porta %d: %s\n", porta, e.what());
        return 1;
    }
    std::printf("korva_averbacao_demo: averbacao em http://127.0.0.1:%d\n", servico.port());
    std::fflush(stdout);
    // Runs until the program that started it ends it.
    for (;;)
        pause();
}
