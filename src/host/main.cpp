// korva: the host program. It opens the database connection, leaves the
// session hand-over rows, loads the module and opens its invoicing screen.
#include "entry/Faturamento.h"
#include "host/DemoLayouts.h"
#include "host/DemoMenu.h"
#include "host/DemoServices.h"
#include "host/DemoSettings.h"
#include "host/EmbeddedCluster.h"
#include "host/HandOver.h"
#include "host/ManualInvoicePrint.h"
#include "host/ModuleCall.h"
#include "host/ModuleLibrary.h"
#include "host/OutboundLayout.h"
#include "host/PgConnection.h"
#include "host/ScreenByName.h"
#include "host/Screenshot.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <QObject>
#include <QRegularExpression>
#include <cstdio>
#include <exception>
#include <future>
#include <memory>
#include <optional>

using namespace korva::host;

namespace {

// Connection settings of libpq's own that, when any is set, name a server.
bool connectionSettingsInEnvironment()
{
    // A variable that is set but empty counts as unset. PGPASSWORD is not in the list, since it
    // names no server, so setting it alone still leaves the embedded database in use.
    for (const char* name : {"PGHOST", "PGHOSTADDR", "PGPORT", "PGDATABASE", "PGUSER", "PGSERVICE"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    return false;
}

int numberOption(const QCommandLineParser& parser, const QString& name)
{
    // toInt refuses trailing text and values beyond the range of int, so 12x throws. When the
    // option is absent, the parser's default of 1 is what gets converted. main turns the exception
    // into exit status 2.
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok)
        throw std::invalid_argument("--" + name.toStdString() + " takes a whole number");
    return value;
}

void reportFailure(const char* what)
{
    std::fprintf(stderr, "korva: %s\n", what);
}

// The module's part: ZAVede, executa_faturamento (and the event loop when
// modeless), LibExit.
int runModule(QApplication& app, ModuleLibrary& module, const PgConnection& connection, bool modal)
{
    const auto executaFaturamento = module.symbol<korva::executa_faturamentoFn>("executa_faturamento");
    return callModule(
        module, connection,
        [&] {
            // A modeless screen needs an event loop, and it runs inside the body so that LibExit
            // comes only after the loop has ended.
            executaFaturamento(nullptr, modal);
            if (!modal)
                app.exec();
        },
        reportFailure);
}

} // namespace

// Checks the options first, then gets a connection and loads the module, and at the end runs one
// of three jobs: printing, a screen by name or the invoicing screen. Wrong usage returns 2, a
// failure during the work returns 1 and success returns 0. Most usage errors are found before a
// server is started or contacted, so a mistyped option costs nothing.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("korva"));
    // The host speaks Portuguese, Qt's own texts of its help included.
    QTranslator qtPortugues;
    // Installed before addHelpOption and process, which produce Qt's own texts. When the file does
    // not load, those texts simply stay untranslated. installTranslator takes no ownership, so the
    // object has to live in main.
    if (qtPortugues.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtPortugues);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Abre a tela de faturamento do módulo Korva. Sem texto de conexão nem variáveis PG* usa o banco "
        "embutido na pasta de dados do usuário."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("demo"), QStringLiteral("Preenche o banco embutido vazio com os dados de demonstração e inicia os serviços "
                                                         "de demonstração.")},
        {QStringLiteral("screenshot"), QStringLiteral("Grava uma imagem da tela em ARQUIVO e a fecha."),
         QStringLiteral("ARQUIVO")},
        {QStringLiteral("modeless"), QStringLiteral("Abre a tela não modal e segue até a última janela fechar.")},
        {QStringLiteral("language"), QStringLiteral("Idioma da interface: 1 português, 2 espanhol, 3 inglês."),
         QStringLiteral("N"), QStringLiteral("1")},
        {QStringLiteral("company"), QStringLiteral("Código da empresa da sessão."), QStringLiteral("N"),
         QStringLiteral("1")},
        {QStringLiteral("print"),
         QStringLiteral("Imprime as notas avulsas cujas chaves seguem (no lugar do texto de conexão) pela "
                        "exportação EXPORTACAO de nota avulsa, como a tela de notas avulsas; com uma exportação de "
                        "nota de devolução (ex_impressao_nota_devolucao_...), as devoluções cujas chaves seguem, "
                        "como a tela de devolução."),
         QStringLiteral("EXPORTACAO")},
        {QStringLiteral("devolucao"),
         QStringLiteral("Com --print e uma exportação de devolução: a devolução selecionada na tela de "
                        "devolução (padrão: a primeira chave)."),
         QStringLiteral("N")},
        {QStringLiteral("propriedade"),
         QStringLiteral("Com --print: a propriedade rural escolhida na tela que chama."), QStringLiteral("N")},
        {QStringLiteral("nota-saida"),
         QStringLiteral("Com --demo: \"&Nota Fiscal\" imprime as notas da demonstração pelo layout de nota de "
                        "saída EXPORTACAO (o imprime_nota_saida da configuração)."),
         QStringLiteral("EXPORTACAO")},
        {QStringLiteral("tela"),
         QStringLiteral("Abre a tela NOME do módulo (no lugar da tela de faturamento) como quem a chama; as "
                        "chaves que seguem (no lugar do texto de conexão) são as que ela recebe. Com --demo o "
                        "menu \"Telas\" da tela de faturamento abre as mesmas telas."),
         QStringLiteral("NOME")},
        {QStringLiteral("certificado"),
         QStringLiteral("No banco embutido, imprime os certificados sanitários pela exportação EXPORTACAO."),
         QStringLiteral("EXPORTACAO")},
        {QStringLiteral("guia"),
         QStringLiteral("No banco embutido, imprime as guias de trânsito pela exportação EXPORTACAO."),
         QStringLiteral("EXPORTACAO")},
    });
    parser.addPositionalArgument(QStringLiteral("connection"),
                                 QStringLiteral("texto de conexão da libpq; com --print ou --tela, as chaves."),
                                 QStringLiteral("[conexão | CHAVE...]"));
    // Ends the program itself for --help, an unknown option or a missing value, so the code below
    // works on a command line that parsed.
    parser.process(app);

    int language = 1;
    int company = 1;
    try {
        language = numberOption(parser, QStringLiteral("language"));
        company = numberOption(parser, QStringLiteral("company"));
    } catch (const std::exception& e) {
        reportFailure(e.what());
        return 2;
    }
    const bool printing = parser.isSet(QStringLiteral("print"));
    const QString exportName = parser.value(QStringLiteral("print"));
    const bool opening = parser.isSet(QStringLiteral("tela"));
    // With --print or --tela the positional arguments are keys and never a connection string; the
    // connection then comes from the PG* variables or the embedded database.
    const bool keyed = printing || opening;
    const QStringList positional = keyed ? QStringList() : parser.positionalArguments();
    const QStringList keys = keyed ? parser.positionalArguments() : QStringList();
    // The limit of 15 digits lets a key pass through a double unchanged: 999999999999999 is below
    // 2 to the power of 53, about 9.007e15. Signs and decimals do not match.
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,15}$"));
    if (printing && opening) {
        reportFailure("--print and --tela go alone");
        return 2;
    }
    const ScreenName* screen = nullptr;
    if (opening) {
        screen = findScreen(parser.value(QStringLiteral("tela")));
        if (!screen) {
            const QByteArray message =
                "--tela takes one of the screens: " + screenNames().join(QStringLiteral(", ")).toUtf8();
            reportFailure(message.constData());
            return 2;
        }
        // The test is whether a selection key exists, not whether it is nonzero: certificado has
        // key 0 and takes keys, while pedidos has none and refuses them.
        if (!screen->selectionKey && !keys.isEmpty()) {
            reportFailure("that screen takes no keys");
            return 2;
        }
        // A screen without a keyCount accepts any number of keys, none included. certificado asks
        // for exactly one, so both an empty list and 12 13 are refused.
        if (screen->keyCount && keys.size() != *screen->keyCount) {
            reportFailure(*screen->keyCount == 1 ? "that screen takes one key" : "that screen takes more keys");
            return 2;
        }
        for (const QString& key : keys)
            if (!number.match(key).hasMatch()) {
                reportFailure("a key is a whole number");
                return 2;
            }
    }
    if (positional.size() > 1) {
        reportFailure("one connection string at most");
        return 2;
    }
    if (printing) {
        if (!manualInvoiceExport(exportName)) {
            reportFailure("--print takes a manual-invoice print export (ex_impressao_nota_avulsa_...) or a "
                          "return-invoice one (ex_impressao_nota_devolucao_...)");
            return 2;
        }
        if (keys.isEmpty()) {
            reportFailure("--print takes the keys of the invoices to print");
            return 2;
        }
        for (const QString& key : keys)
            if (!number.match(key).hasMatch()) {
                reportFailure("an invoice key is a whole number");
                return 2;
            }
    }
    PrintContext printContext;
    // Both options share one check, and the conditional expression at the end picks the field to
    // assign. An option left out keeps its field empty, which is not the same as a given 0.
    for (const char* option : {"devolucao", "propriedade"}) {
        if (!parser.isSet(QString::fromLatin1(option)))
            continue;
        const QString value = parser.value(QString::fromLatin1(option));
        if (!printing || !number.match(value).hasMatch()) {
            const QByteArray message = "--" + QByteArray(option) + " takes a whole number, with --print";
            reportFailure(message.constData());
            return 2;
        }
        (QByteArray(option) == "devolucao" ? printContext.devolucao : printContext.propriedade) = value.toDouble();
    }
    if (printContext.devolucao && !returnInvoiceExport(exportName)) {
        reportFailure("--devolucao goes with a return-invoice export");
        return 2;
    }
    // Embedded only when there is neither a connection string nor a PG* setting that names a
    // server; PGHOST alone is enough to rule it out.
    const bool embedded = positional.isEmpty() && !connectionSettingsInEnvironment();
    if (parser.isSet(QStringLiteral("demo")) && !embedded) {
        reportFailure("--demo fills the embedded database only (no connection settings)");
        return 2;
    }
    const DemoLayouts layouts{parser.value(QStringLiteral("certificado")), parser.value(QStringLiteral("guia"))};
    if (layouts.any()) {
        const QString wrong = checkDemoLayouts(layouts);
        if (!wrong.isEmpty()) {
            reportFailure(qPrintable(wrong));
            return 2;
        }
        if (!embedded) {
            reportFailure("--certificado and --guia set the embedded database's layouts only (no connection settings)");
            return 2;
        }
    }

    // --nota-saida: only the demo's own database takes another layout.
    const bool layout = parser.isSet(QStringLiteral("nota-saida"));
    if (layout && !parser.isSet(QStringLiteral("demo"))) {
        reportFailure("--nota-saida sets the layout of the embedded demo database only (with --demo)");
        return 2;
    }

    try {
        if (layout) {
            // A library object of its own, closed at the end of this block, so that a wrong name
            // is refused before the embedded server starts or any demo data is written.
            ModuleLibrary probe(ModuleLibrary::defaultPath());
            if (!outboundLayoutExport(probe, parser.value(QStringLiteral("nota-saida")))) {
                reportFailure("--nota-saida takes an outbound-invoice layout export of the module "
                              "(ex_impressao_nota_saida_...)");
                return 2;
            }
        }
        // The order of these declarations matters, because destruction runs backwards: the module
        // goes before the connection, and the connection before the services and the cluster. The
        // future also goes before the cluster, and one made by std::async waits for its task, so
        // prepare still has its cluster if loading the module throws.
        std::unique_ptr<EmbeddedCluster> cluster;
        std::optional<DemoServices> services;
        PgConnection connection;
        // The module loads while the embedded server starts: neither needs the other.
        std::future<void> preparing;
        if (embedded) {
            cluster = std::make_unique<EmbeddedCluster>(EmbeddedCluster::folderFor(EmbeddedCluster::dataFolder()));
            preparing = std::async(std::launch::async, [&cluster] { cluster->prepare(); });
        }
        ModuleLibrary module(ModuleLibrary::defaultPath());
        if (embedded) {
            // Waits for prepare and rethrows here whatever it threw, so that it reaches the catch
            // at the end of main. Until this returns, the other thread is using the cluster.
            preparing.get();
            if (parser.isSet(QStringLiteral("demo"))) {
                const QString settings = DemoSettings::path();
                if (DemoSettings::writeIfMissing(settings,
                                                 QDir(EmbeddedCluster::demoFolder()).filePath(QStringLiteral("korva.ini")),
                                                 EmbeddedCluster::dataFolder()))
                    std::printf("korva: demo settings written to %s; printing to a file goes to %s\n",
                                qPrintable(settings), qPrintable(DemoSettings::pdfFile(EmbeddedCluster::dataFolder())));
                const QString password = cluster->fillDemo();
                if (!password.isEmpty())
                    std::printf("korva: demo data loaded; the second user for confirmations is %s, password %s "
                                "(shown only now)\n",
                                EmbeddedCluster::kSecondUser, qPrintable(password));
                // Output to a pipe or a file is buffered in blocks; without the flush the password
                // could stay unseen until the program ends.
                std::fflush(stdout);
                // The demo's outside services, on ports of this run's own,
                // for as long as the program runs: started side by side once
                // the window shows, so they do not hold up the start (the
                // module reads their addresses when a road calls them).
                services.emplace();
                // The callback runs later, once the window shows. settings is copied because its
                // scope ends with this block, while services and cluster are locals that live
                // until the run is over.
                DemoServices::whenWindowShows([&services, &cluster, settings](QWidget*) {
                    services->start(DemoServices::defaultFolder());
                    QStringList failures = services->failures();
                    // An exception must not escape into Qt's event handling, so it joins the list
                    // of failures. If writeSettings throws, the row updates are skipped. The
                    // program goes on either way.
                    try {
                        services->writeSettings(settings);
                        cluster->execAsOwner(services->rowUpdates());
                    } catch (const std::exception& e) {
                        failures << QString::fromLocal8Bit(e.what());
                    }
                    for (const QString& failure : failures)
                        reportFailure(qPrintable(failure));
                    DemoServices::showInWindow(failures);
                });
            }
            // Comes after fillDemo, since it updates a configuration row that must already be
            // there.
            if (layout)
                cluster->setOutboundLayout(parser.value(QStringLiteral("nota-saida")));
            connection = cluster->connectDemoUser();
        } else {
            // value(0) gives an empty string when the list is empty, and libpq then takes its
            // settings from the PG* variables.
            connection = PgConnection::open(positional.value(0));
        }
        // Has to come before the jobs below, which attach the module to this same connection.
        HandOver::write(connection, language, company);

        std::optional<Screenshot> screenshot;
        if (parser.isSet(QStringLiteral("screenshot"))) {
            // Kept outside the block so that saved can be asked after the run. Without --tela the
            // class is null and the invoicing screen is awaited.
            screenshot.emplace(parser.value(QStringLiteral("screenshot")), screen ? screen->screenClass : nullptr);
            screenshot->start();
        }
        // Layouts were accepted only for the embedded database, so cluster is not null here. This
        // check needs the loaded module, which is why a usage error can still return 2 this late.
        if (layouts.any() && !setDemoLayouts(*cluster, module, layouts)) {
            reportFailure("--certificado and --guia take print exports of the module");
            return 2;
        }
        // The demo's menu of the screens the host's own menus open.
        if (parser.isSet(QStringLiteral("demo")) && !printing && !screen)
            DemoServices::whenWindowShows(
                [&module](QWidget* faturamento) { installScreenMenu(faturamento, module, reportFailure); },
                "korva::TF_Faturamento");
        // printing and screen are never both set, so the order of the tests does not matter. Each
        // job attaches and detaches through callModule and returns 0 or 1.
        int status = printing  ? printManualInvoices(module, connection, exportName, keys, reportFailure, printContext)
                     : screen ? openScreen(module, connection, *screen, keys, reportFailure)
                              : runModule(app, module, connection, !parser.isSet(QStringLiteral("modeless")));
        // Unloaded while the application object still exists.
        module.close();
        // A picture that was asked for but not saved fails the run even when the job returned 0,
        // for example when a message box appeared in place of the screen.
        if (screenshot && !screenshot->saved())
            status = 1;
        return status;
    } catch (const std::exception& e) {
        // Failures to prepare, connect or load end here, as does a missing export; what an export
        // throws inside callModule was already reported there, while the module was loaded.
        reportFailure(e.what());
        return 1;
    }
}
