// The demo's insurer endorsement service (scripts/run starts it): the fake of
// the tests on a fixed loopback port, with the demo insurer's access.
#include "support/FakeAverbacaoService.h"

#include <QCoreApplication>

#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int porta = argc > 1 ? std::atoi(argv[1]) : 18092;
    korva::test::FakeAverbacaoService servico(korva::test::FakeAverbacaoService::acessoDemo());
    servico.setPort(porta);
    servico.start();
    // Runs until scripts/run ends it.
    for (;;)
        pause();
}
