// The demo's transport-management system: the fake of the tests on loopback,
// on the port given, else a free one the system gives, with the demo's token;
// the line it prints once listening is what the host's start-up of the demo
// services reads (host/DemoServices).
#include "support/FakeTms.h"
#include "support/NFe.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int porta = argc > 1 ? std::atoi(argv[1]) : 0;
    // The demo company's console row holds the same token (db/demo).
    korva::test::FakeTms servico(QStringLiteral("demo-token-1156"));
    // Once its files are tied, a load gets its CT-e (one for each two orders,
    // from the demo carrier) and its MDF-e.
    servico.emiteAoIntegrar(korva::test::cnpjDe(QStringLiteral("445556660056")));
    // The demo company's branch and fleet (db/demo), registered at the service.
    servico.conheceFilial(QStringLiteral("1"));
    for (const char* placa : {"MCT1A56", "MCT2B56", "MCT3C56"})
        servico.conheceVeiculo(QString::fromLatin1(placa));
    servico.setPort(porta);
    try {
        servico.start();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korva_tms_demo: não abriu a porta %d: %s\n", porta, e.what());
        return 1;
    }
    std::printf("korva_tms_demo: tms em http://127.0.0.1:%d\n", servico.port());
    std::fflush(stdout);
    for (;;)
        pause();
}
