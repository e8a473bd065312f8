// The README's demo road, walked through the windows: each scenario clicks
// what a user clicks and reads what the screen and the database show.
#include "walk/WalkFixture.h"

#include "host/HandOver.h"
#include "host/ManualInvoicePrint.h"
#include "host/ModuleLibrary.h"
#include "host/ScreenByName.h"
#include "print/CurrentPrinter.h"
#include "support/FakeAverbacaoService.h"
#include "support/Pdf.h"
#include "support/UiDriver.h"
#include "walk/Caminhos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QLocale>
#include <QTableView>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <utility>

using namespace korva::walk;

namespace {

// "Dis&tribuir" on a marchant's pending load list, chosen in the grid of
// every state; body runs on the distribution window.
void distribute(QWidget* screen, const QString& loadList, const std::function<void(QWidget*)>& body)
{
    ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Pendentes"), QStringLiteral("Aptos a Faturar"),
                                            QStringLiteral("Faturados"), QStringLiteral("Autorizados")}));
    QTableView* grid = loadLists(screen);
    ASSERT_TRUE(Walker::row(grid, QStringLiteral("Romaneio"), loadList))
        << Walker::columnTexts(grid, QStringLiteral("Romaneio")).join(u' ').toStdString();
    Walker::onNextWindow(QStringLiteral("distribuição de ") + loadList, [body](QWidget* distribution) {
        EXPECT_EQ(distribution->windowTitle(), QStringLiteral("Distribuição"));
        body(distribution);
    });
    Walker::click(screen, QStringLiteral("Dis&tribuir"));
    EXPECT_TRUE(Walker::settled());
}

// Ticks the selection box (the grid's first column) of the row whose
// column shows text.
void tickRow(QTableView* grid, const QString& column, const QString& text)
{
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(Walker::row(grid, column, text))
        << text.toStdString() << " não listado: " << Walker::columnTexts(grid, column).join(u' ').toStdString();
    const QModelIndex mark = grid->model()->index(grid->currentIndex().row(), 0);
    grid->setCurrentIndex(mark);
    const QVariant before = mark.data(Qt::CheckStateRole);
    korva::test::UiDriver::press(Qt::Key_Space, grid);
    QApplication::processEvents();
    EXPECT_NE(mark.data(Qt::CheckStateRole), before) << "a marca de " << text.toStdString() << " não mudou";
}

// Ticks the selection box of a load list's row.
void tick(QWidget* screen, const QString& loadList)
{
    tickRow(loadLists(screen), QStringLiteral("Romaneio"), loadList);
}

// "Faturar" on the ticked load list, confirmed, up to the run's end.
void invoice(QWidget* screen, const QString& loadList)
{
    ASSERT_NO_FATAL_FAILURE(tick(screen, loadList));
    Walker::answer(QStringLiteral("Confirma a geração do Faturamento ?"), QStringLiteral("Sim"));
    Walker::answer(QStringLiteral("Processamento Concluído!"), QStringLiteral("OK"));
    Walker::click(screen, QStringLiteral("&Faturar"));
    EXPECT_TRUE(Walker::settled());
}

// A dialog answered with its accept button (whatever the language calls it).
void accept(QWidget* w, const QString& what)
{
    auto* box = w->findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr) << "sem botões: " << Walker::texts(w).toStdString();
    for (QAbstractButton* b : box->buttons())
        if (box->buttonRole(b) == QDialogButtonBox::AcceptRole && b->isEnabled()) {
            Walker::click(b, what);
            return;
        }
    ADD_FAILURE() << "sem botão de aceitar em " << what.toStdString();
    static_cast<QDialog*>(w)->reject();
}

// The print dialog answered with its accept button, on the file it offers.
void acceptPrint(const QString& what)
{
    Walker::onNextWindow(what, [what](QWidget* w) { accept(w, what); });
}

// The print preview of an invoice's forms: the page it shows, closed
// unprinted.
void awaitPreview(const QString& page)
{
    Walker::onNextWindow(QStringLiteral("visualização da nota"), [page](QWidget* w) {
        EXPECT_STREQ(w->metaObject()->className(), "korva::print::PreviewWindow");
        EXPECT_TRUE(Walker::texts(w).contains(page)) << Walker::texts(w).toStdString();
        static_cast<QDialog*>(w)->reject();
    });
}

// The printer set-up with "Visualizar antes de imprimir" ticked by the user
// and accepted, and the preview it opens.
void previewOnSetup(const QString& page)
{
    Walker::onNextWindow(QStringLiteral("configuração da impressora"), [page](QWidget* setup) {
        auto* preview = setup->findChild<QCheckBox*>(QStringLiteral("preview"));
        ASSERT_NE(preview, nullptr);
        Walker::click(preview, QStringLiteral("Visualizar antes de imprimir"));
        awaitPreview(page);
        accept(setup, QStringLiteral("configuração da impressora"));
    });
}

// The e-document centre opened by "&eDoc" on the ticked load list; body
// walks it and the centre is closed after it.
void centre(QWidget* screen, const QString& loadList, const std::function<void(QWidget*)>& body)
{
    ASSERT_NO_FATAL_FAILURE(tick(screen, loadList));
    Walker::onNextWindow(QStringLiteral("Gerenciador e-Doc de ") + loadList, [body](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Gerenciador e-Doc")) << Walker::texts(w).toStdString();
        body(w);
        EXPECT_TRUE(Walker::settled());
        w->close();
    });
    Walker::click(screen, QStringLiteral("&eDoc"));
    EXPECT_TRUE(Walker::settled());
}

// The centre's NF-e of the load lists.
QTableView* invoices(QWidget* centre) { return Walker::grid(centre, QStringLiteral("Reentrega")); }

// The documents whose selection box is ticked, in the grid's order.
QString ticked(QTableView* grid)
{
    QStringList out;
    const int c = Walker::column(grid, QStringLiteral("Documento"));
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        if (grid->model()->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            out << grid->model()->index(r, c).data().toString().trimmed();
    return out.join(u' ');
}

// Ticks exactly the documents given, as a user does: "Desmarcar Todos",
// then a tick on each.
void choose(QWidget* centre, const QStringList& documents)
{
    Walker::click(centre, QStringLiteral("Desmarcar Todos"));
    for (const QString& d : documents)
        ASSERT_NO_FATAL_FAILURE(tickRow(invoices(centre), QStringLiteral("Documento"), d));
}

// What the centre's "Progresso" shows.
QString progress(QWidget* centre)
{
    auto* log = centre->findChild<QTextEdit*>(QStringLiteral("RichProgresso"));
    return log ? log->toPlainText() : QStringLiteral("(sem o Progresso)");
}

// The PDF that "Preview" wrote, as the centre's "Progresso" names it.
void previewedPdf(QWidget* centre, QString& pdf)
{
    const QString where = QStringLiteral("o PDF está em ");
    const QString log = progress(centre);
    ASSERT_TRUE(log.contains(where)) << log.toStdString();
    pdf = log.mid(log.indexOf(where) + where.size()).section(u'\n', 0, 0).trimmed();
}

// The panel's "MDFe" tab with its open manifests, the load lists' rows
// ticked, and the tab's own "e&Doc" (beside the load lists' "&eDoc"): body
// walks the centre on their MDF-e, closed after it.
void manifests(QWidget* screen, const QStringList& loadLists, const std::function<void(QWidget*)>& body)
{
    ASSERT_TRUE(Walker::tab(screen, QStringLiteral("MDFe"))) << Walker::texts(screen).toStdString();
    auto* open = qobject_cast<QCheckBox*>(Walker::button(screen, QStringLiteral("Abertos")));
    ASSERT_NE(open, nullptr);
    if (!open->isChecked())
        Walker::click(open, QStringLiteral("Abertos"));
    EXPECT_TRUE(Walker::settled());
    QTableView* list = Walker::grid(screen, QStringLiteral("Situação MDFe"));
    for (const QString& loadList : loadLists)
        ASSERT_NO_FATAL_FAILURE(tickRow(list, QStringLiteral("Romaneio"), loadList));
    Walker::onNextWindow(QStringLiteral("Gerenciador e-Doc das MDF-e"), [body](QWidget* w) {
        body(w);
        w->close();
    });
    auto* edoc = screen->findChild<QAbstractButton*>(QStringLiteral("b_eDocMDFe"));
    ASSERT_NE(edoc, nullptr);
    ASSERT_TRUE(edoc->isVisible() && edoc->isEnabled());
    Walker::click(edoc, QStringLiteral("e&Doc"));
    EXPECT_TRUE(Walker::settled());
}

// The shipping plant's " Expedição ": the order typed and Enter, which shows
// its items.
void toShip(QWidget* screen, const QString& order)
{
    QWidget* field = Walker::field(screen, QStringLiteral("&Pedido"));
    ASSERT_NE(field, nullptr) << Walker::texts(screen).toStdString();
    Walker::type(field, order);
    korva::test::UiDriver::press(Qt::Key_Return, field);
    QApplication::processEvents();
}

// On the certificate and guide screen: "Certificado Sanitário" with the
// plate typed, then "Guia Trânsito", each by "&Visualiza" into its preview,
// which shows its page and is closed; then "&Sair".
void previewCertificateAndGuide(QWidget* screen, const QString& plate, const QString& certificatePage,
                                const QString& guidePage)
{
    const auto preview = [screen](const QString& what, const QString& page) {
        Walker::onNextWindow(what, [page](QWidget* w) {
            EXPECT_TRUE(Walker::texts(w).contains(page)) << Walker::texts(w).toStdString();
            Walker::click(w, QStringLiteral("Fechar"));
        });
        Walker::click(screen, QStringLiteral("&Visualiza"));
        EXPECT_TRUE(Walker::settled());
    };
    Walker::click(screen, QStringLiteral("Certificado Sanitário"));
    Walker::type(Walker::field(screen, QStringLiteral("Placa")), plate);
    preview(QStringLiteral("visualização do certificado"), certificatePage);
    Walker::click(screen, QStringLiteral("Guia Trânsito"));
    preview(QStringLiteral("visualização da guia"), guidePage);
    Walker::click(screen, QStringLiteral("&Sair"));
}

// A form filled as a user fills it: each field beside its label (or of that
// name) typed and left by Tab.
void fill(QWidget* window, std::initializer_list<std::pair<const char*, const char*>> fields)
{
    for (const auto& [label, text] : fields) {
        QWidget* field = Walker::field(window, QString::fromUtf8(label));
        ASSERT_NE(field, nullptr) << label << ": " << Walker::texts(window).toStdString();
        Walker::type(field, QString::fromUtf8(text));
        korva::test::UiDriver::press(Qt::Key_Tab, field);
    }
}

// What printing marked on an invoice: its state and number.
QString invoiceMark(const char* invoice)
{
    return QStringLiteral("SELECT concat(situacao, '/', nota_saida) FROM korva_mat.nota_saida "
                          "WHERE sequencial_nota_saida = %1")
        .arg(QLatin1String(invoice));
}

// What printing marked on a return: its state and inbound invoice number.
QString returnMark(const char* key)
{
    return QStringLiteral("SELECT concat(situacao, '/', numero_nota_entrada) FROM korva_ven.devolucao_cliente "
                          "WHERE id_devolucao_cliente = %1")
        .arg(QLatin1String(key));
}

// "A&ssistente de Devolução" on the returns screen: body walks the wizard.
void returnWizard(QWidget* screen, const std::function<void(QWidget*)>& body)
{
    Walker::onNextWindow(QStringLiteral("assistente de devolução"), body);
    ASSERT_TRUE(Walker::click(screen, QStringLiteral("A&ssistente de Devolução")));
    EXPECT_TRUE(Walker::settled());
}

// A switch of the host written into the configuration, as the owner writes
// it (korva --demo --nota-saida LAYOUT and the like).
void configure(korva::test::TestDatabase& db, const char* column, const char* value)
{
    korva::test::ConnPtr owner = db.connectOwner();
    const QByteArray sql = QByteArray("UPDATE korva.config_korva SET ") + column + " = $1";
    const char* values[] = {value};
    PGresult* r = PQexecParams(owner.get(), sql.constData(), 1, nullptr, values, nullptr, nullptr, 0);
    const ExecStatusType status = PQresultStatus(r);
    const std::string error = PQresultErrorMessage(r);
    PQclear(r);
    ASSERT_EQ(status, PGRES_COMMAND_OK) << error;
}

} // namespace

TEST_F(WalkTest, TheMainWindowOpensMaximisedOnTheScreen)
{
    open(1, [](QWidget* screen) {
        const QRect available = screen->screen()->availableGeometry();
        EXPECT_TRUE(screen->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(screen->frameGeometry(), available);
    });
    expectFits();
}

TEST_F(WalkTest, LoadLists1005And1050InvoiceAndPrintToThePdf)
{
    open(1, [this](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Aptos a Faturar")}));
        ASSERT_NO_FATAL_FAILURE(invoice(screen, QStringLiteral("1050")));
        ASSERT_NO_FATAL_FAILURE(invoice(screen, QStringLiteral("1005")));
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio IN "
                                        "(1005, 1020, 1050)")),
                  QStringLiteral("5"));
        // "&Detalhes" of the pop-up lists 1050's invoices; all chosen, printed.
        ASSERT_NO_FATAL_FAILURE(invoicesOf(screen, kFaturados, QStringLiteral("1050"), [](QWidget* list) {
            printAll(list, [] { acceptPrint(QStringLiteral("impressão das notas")); });
        }));
        // The invoicing screen says where the print went.
        EXPECT_TRUE(Walker::texts(screen).contains(QStringLiteral("Impressão gravada em %1").arg(pdfFile())))
            << Walker::texts(screen).toStdString();
    });
    EXPECT_TRUE(QFileInfo(pdfFile()).size() > 0) << pdfFile().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1050 "
                                    "AND situacao = 'I'")),
              QStringLiteral("2"));
    expectFits();
}

// A reprint of 1050's printed invoices keeps their numbers; after the next
// run no printed number repeats, and the run's numbers are none that 1050's
// invoices carry (printed onto their forms, they keep the run's too).
TEST_F(WalkTest, AReprintOf1050KeepsItsNumbersAndTheNextRunTakesNewOnes)
{
    const QString numbers = QStringLiteral("SELECT string_agg(concat(nota_saida, '/', numero_nota), ' ' ORDER BY "
                                           "sequencial_nota_saida) FROM korva_mat.nota_saida WHERE "
                                           "sequencial_romaneio = 1050");
    QString printed;
    open(1, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Aptos a Faturar")}));
        ASSERT_NO_FATAL_FAILURE(invoice(screen, QStringLiteral("1050")));
        // Printed, then all chosen again in the same list and printed again.
        ASSERT_NO_FATAL_FAILURE(invoicesOf(screen, kFaturados, QStringLiteral("1050"), [&](QWidget* list) {
            acceptPrint(QStringLiteral("impressão das notas"));
            Walker::click(list, QStringLiteral("Selecionar &Todos"));
            Walker::click(list, QStringLiteral("&Nota Fiscal"));
            EXPECT_TRUE(Walker::settled());
            printed = scalar(numbers);
            printAll(list, [] {
                acceptPrint(QStringLiteral("reimpressão das notas"));
                Walker::answer(QStringLiteral("já existe"), QStringLiteral("&Sim"));
            });
        }));
        EXPECT_EQ(scalar(numbers), printed);
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Aptos a Faturar")}));
        ASSERT_NO_FATAL_FAILURE(invoice(screen, QStringLiteral("1005")));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1050 AND "
                                    "situacao = 'I'")),
              QStringLiteral("2"));
    // No printed number repeats.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(codigo_empresa, especie, serie, '/', nota_saida), ' ') "
                                    "FROM (SELECT codigo_empresa, especie, serie, nota_saida FROM korva_mat.nota_saida "
                                    "WHERE situacao = 'I' AND nota_saida IS NOT NULL GROUP BY 1, 2, 3, 4 HAVING count(*) > 1) d")),
              QString());
    EXPECT_EQ(scalar(QStringLiteral(
                  "SELECT string_agg(concat(n.sequencial_nota_saida, ':', n.nota_saida, '/', n.numero_nota), ' ') "
                  "FROM korva_mat.nota_saida n JOIN korva_mat.nota_saida v ON v.codigo_empresa = n.codigo_empresa "
                  "AND v.especie = n.especie AND v.serie = n.serie AND v.sequencial_romaneio = 1050 "
                  "WHERE n.sequencial_romaneio = 1005 "
                  "AND (n.numero_nota IN (v.nota_saida, v.numero_nota) OR n.nota_saida IN (v.nota_saida, v.numero_nota))")),
              QString());
    EXPECT_NE(scalar(QStringLiteral("SELECT count(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1005")),
              QStringLiteral("0"));
    expectFits();
}

// "Pe&didos" on the ticked load list 1060 lists its orders in loading order;
// sending one back to shipping is offered only where the installation
// invoices by order (`forma_faturamento` 'P'), which the demo does not.
TEST_F(WalkTest, TheOrdersOfLoadList1060AreListedFromTheInvoicingScreen)
{
    const QString orders = scalar(QStringLiteral(
        "SELECT string_agg(numero_pedido::text, ' ' ORDER BY ordem_carregamento, sequencial_pedido) "
        "FROM korva_ven.pedido WHERE sequencial_romaneio = 1060"));
    ASSERT_FALSE(orders.isEmpty());
    open(1, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Pendentes")}));
        ASSERT_NO_FATAL_FAILURE(tick(screen, QStringLiteral("1060")));
        Walker::onNextWindow(QStringLiteral("pedidos de 1060"), [&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Detalhe do Romaneio"));
            QTableView* grid = Walker::grid(w, QStringLiteral("Número Pedido"));
            ASSERT_NE(grid, nullptr) << Walker::texts(w).toStdString();
            EXPECT_EQ(Walker::columnTexts(grid, QStringLiteral("Número Pedido")).join(u' '), orders);
            EXPECT_EQ(Walker::button(w, QStringLiteral("&Voltar para Expedição")), nullptr);
            w->close();
        });
        ASSERT_TRUE(Walker::click(screen, QStringLiteral("Pe&didos")));
        EXPECT_TRUE(Walker::settled());
    });
    expectMessages();
    expectFits();
}

TEST_F(WalkTest, TheClosingScreenOf1060FitsTheScreen)
{
    open(1, [](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Pendentes")}));
        ASSERT_NO_FATAL_FAILURE(tick(screen, QStringLiteral("1060")));
        Walker::onNextWindow(QStringLiteral("fechamento de 1060"), [](QWidget* closing) {
            Walker::tab(closing, QStringLiteral("Pedidos Sem Leitor"));
            EXPECT_NE(Walker::grid(closing, QStringLiteral("Quantidade")), nullptr);
            const QStringList over = Walker::takeOversized();
            EXPECT_TRUE(over.isEmpty()) << over.join(u'\n').toStdString();
            closing->close();
        });
        Walker::click(screen, QStringLiteral("F&echamento"));
        EXPECT_TRUE(Walker::settled());
    });
    expectFits();
}

// "Em Falta" (a one-digit column) refuses 10 at the cell; the load list stays
// open and no item takes the refused shortage.
TEST_F(WalkTest, TheClosingGridOf1060RefusesAShortageItsColumnCannotHold)
{
    // As the grid shows them (an empty shortage is none).
    const QString items = QStringLiteral("SELECT string_agg(coalesce(i.cancelado, 0)::text, ' ' ORDER BY "
                                         "i.sequencial_item_pedido) FROM korva_ven.item_pedido i JOIN korva_ven.pedido p "
                                         "USING (sequencial_pedido) WHERE p.sequencial_romaneio = 1060");
    const QString before = scalar(items);
    open(1, [](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Pendentes")}));
        ASSERT_NO_FATAL_FAILURE(tick(screen, QStringLiteral("1060")));
        Walker::onNextWindow(QStringLiteral("fechamento de 1060"), [](QWidget* closing) {
            Walker::tab(closing, QStringLiteral("Pedidos Sem Leitor"));
            QTableView* grid = Walker::grid(closing, QStringLiteral("Em Falta"));
            ASSERT_NE(grid, nullptr) << Walker::texts(closing).toStdString();
            const QString shown = Walker::columnTexts(grid, QStringLiteral("Em Falta")).join(u' ');
            Walker::onNextWindow(QStringLiteral("recusa de Em Falta"), [](QWidget* refusal) {
                EXPECT_TRUE(Walker::texts(refusal).contains(QStringLiteral("não cabe no campo")))
                    << Walker::texts(refusal).toStdString();
                Walker::click(refusal, Walker::button(refusal, QStringLiteral("&OK")) ? QStringLiteral("&OK")
                                                                                     : QStringLiteral("OK"));
            });
            Walker::editCell(grid, 2, QStringLiteral("Em Falta"), QStringLiteral("10"));
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(Walker::columnTexts(grid, QStringLiteral("Em Falta")).join(u' '), shown);
            closing->close();
        });
        Walker::click(screen, QStringLiteral("F&echamento"));
        EXPECT_TRUE(Walker::settled());
    });
    EXPECT_EQ(scalar(items), before);
    EXPECT_EQ(scalar(QStringLiteral("SELECT situacao FROM korva_ven.romaneio WHERE sequencial_romaneio = 1060")),
              QStringLiteral("A"));
}

TEST_F(WalkTest, LoadList1060ClosesOnTheClosingScreenAndInvoices)
{
    open(1, [this](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Pendentes")}));
        ASSERT_NO_FATAL_FAILURE(tick(screen, QStringLiteral("1060")));
        Walker::onNextWindow(QStringLiteral("fechamento de 1060"), [](QWidget* closing) {
            Walker::tab(closing, QStringLiteral("Pedidos Sem Leitor"));
            QTableView* items = Walker::grid(closing, QStringLiteral("Quantidade"));
            ASSERT_NE(items, nullptr) << Walker::texts(closing).toStdString();
            ASSERT_EQ(items->model()->rowCount(), 4);
            // Shipped as ordered, 1.25 and 1.5 kg a unit.
            const QStringList quantities{QStringLiteral("40"), QStringLiteral("20"), QStringLiteral("24"),
                                         QStringLiteral("16")};
            const QStringList weights{QStringLiteral("50"), QStringLiteral("30"), QStringLiteral("30"),
                                      QStringLiteral("24")};
            // Typed ahead of the screen: each value reaches its own row.
            QList<Walker::Typed> cells;
            for (int r = 0; r < 4; ++r)
                cells << Walker::Typed{r, QStringLiteral("Quantidade"), quantities[r]}
                      << Walker::Typed{r, QStringLiteral("Peso"), weights[r]};
            ASSERT_TRUE(Walker::typeAhead(items, cells));
            EXPECT_EQ(Walker::columnTexts(items, QStringLiteral("Quantidade")).join(u' ') + u'/' +
                          Walker::columnTexts(items, QStringLiteral("Peso")).join(u' '),
                      QStringLiteral("40,00 20,00 24,00 16,00/50,000 30,000 30,000 24,000"));
            Walker::type(Walker::field(closing, QStringLiteral("Lacre")), QStringLiteral("L-6001"));
            Walker::answer(QStringLiteral("Deseja fechar o Romaneio?"), QStringLiteral("Sim"));
            Walker::click(closing, QStringLiteral("&Fechar Romaneio"));
            EXPECT_TRUE(Walker::settled());
            EXPECT_NE(Walker::button(closing, QStringLiteral("&Reabrir Romaneio")), nullptr)
                << Walker::takeMessages().join(u'\n').toStdString();
            closing->close();
        });
        Walker::click(screen, QStringLiteral("F&echamento"));
        EXPECT_TRUE(Walker::settled());
        EXPECT_EQ(scalar(QStringLiteral("SELECT numero_lacre FROM korva_ven.romaneio WHERE sequencial_romaneio = 1060")),
                  QStringLiteral("L-6001"));
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Aptos a Faturar")}));
        ASSERT_NO_FATAL_FAILURE(invoice(screen, QStringLiteral("1060")));
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1060")),
                  QStringLiteral("2"))
            << Walker::takeMessages().join(u'\n').toStdString();
    });
    expectFits();
}

// The boleto print screen of 1030's company, on the dot-matrix layout: the
// printer setup's preview shows one boleto a title and numbers none; the
// duplicates go to the printer port whole.
TEST_F(WalkTest, LoadList1030ShowsItsDotMatrixBoletosAndPrintsItsDuplicates)
{
    const QString numbered = QStringLiteral(
        "SELECT count(numero_titulo_banco) FROM korva_fin.titulo_receber t JOIN korva_fin.relacionamento_titulo_receber r "
        "USING (sequencial_titulo_receber) JOIN korva_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida "
        "WHERE n.sequencial_romaneio = 1030");
    open(1, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(invoicesOf(screen, kFaturadosAutorizados, QStringLiteral("1030"), [](QWidget* list) {
            Walker::onNextWindow(QStringLiteral("impressão de boletos"), [](QWidget* boletos) {
                EXPECT_EQ(Walker::button(boletos, QStringLiteral("Impressão a &Laser")), nullptr);
                QTableView* titles = Walker::grid(boletos, QStringLiteral("Nota Fiscal"));
                ASSERT_NE(titles, nullptr);
                EXPECT_EQ(Walker::columnTexts(titles, QStringLiteral("Banco")).join(u' '), QStringLiteral("237 237"));
                Walker::type(Walker::field(boletos, QStringLiteral("Nro. 1º Boleto")), QStringLiteral("7001"));
                Walker::type(Walker::field(boletos, QStringLiteral("Confirme Nro. 1º Boleto")), QStringLiteral("7001"));
                Walker::onNextWindow(QStringLiteral("configuração da impressora"), [](QWidget* setup) {
                    Walker::click(setup, QStringLiteral("Visualizar antes de imprimir"));
                    Walker::click(setup, QStringLiteral("OK"));
                });
                Walker::onNextWindow(QStringLiteral("visualização dos boletos"), [](QWidget* preview) {
                    EXPECT_TRUE(Walker::texts(preview).contains(QStringLiteral("de 2"))) << Walker::texts(preview).toStdString();
                    Walker::click(preview, QStringLiteral("Fechar"));
                });
                Walker::click(boletos, QStringLiteral("&Imprimir"));
                EXPECT_TRUE(Walker::settled());
                Walker::click(boletos, QStringLiteral("&Sair"));
            });
            Walker::click(list, QStringLiteral("&Boleto"));
            EXPECT_TRUE(Walker::settled());
            Walker::click(list, QStringLiteral("Selecionar &Todos"));
            Walker::click(list, QStringLiteral("&Duplicata"));
            EXPECT_TRUE(Walker::settled());
            list->close();
        }));
        EXPECT_TRUE(Walker::texts(screen).contains(
            QStringLiteral("Impressão gravada em %1").arg(m_folder.filePath(QStringLiteral("matricial_prn.prn")))))
            << Walker::texts(screen).toStdString();
    });
    EXPECT_EQ(scalar(numbered), QStringLiteral("0")) << "a preview numbers nothing";
    QFile port(m_folder.filePath(QStringLiteral("matricial_prn.prn")));
    ASSERT_TRUE(port.open(QIODevice::ReadOnly)) << port.fileName().toStdString();
    const QByteArray printed = port.readAll();
    // One duplicate a title, its value in words.
    EXPECT_TRUE(printed.startsWith("\x1B\x0F")) << printed.left(80).toStdString();
    EXPECT_EQ(printed.count("DOIS MIL E CEM REAIS"), 2) << printed.toStdString();
    EXPECT_TRUE(printed.contains("1005-1") && printed.contains("1006-1")) << printed.toStdString();
    EXPECT_TRUE(Walker::takeMessages().isEmpty());
    expectFits();
}

// 1050's invoices printed to the print dialog's PDF, then 1030's dot-matrix
// boletos with the set-up confirmed and its printer box empty: the print
// dialog asks where they go, and they go to the file chosen there, the
// invoices' PDF kept.
TEST_F(WalkTest, LoadList1030sBoletosAskBeforeTheyGoOverTheInvoicesPdf)
{
    const QString boletosPdf = m_folder.filePath(QStringLiteral("boletos_1030.pdf"));
    QByteArray notas;
    open(1, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Aptos a Faturar")}));
        ASSERT_NO_FATAL_FAILURE(invoice(screen, QStringLiteral("1050")));
        ASSERT_NO_FATAL_FAILURE(invoicesOf(screen, kFaturados, QStringLiteral("1050"), [](QWidget* list) {
            printAll(list, [] { acceptPrint(QStringLiteral("impressão das notas")); });
        }));
        QFile pdf(pdfFile());
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << pdfFile().toStdString();
        notas = pdf.readAll();
        ASSERT_TRUE(notas.startsWith("%PDF"));
        ASSERT_NO_FATAL_FAILURE(invoicesOf(screen, kFaturadosAutorizados, QStringLiteral("1030"), [&](QWidget* list) {
            Walker::onNextWindow(QStringLiteral("impressão de boletos"), [&](QWidget* boletos) {
                Walker::type(Walker::field(boletos, QStringLiteral("Nro. 1º Boleto")), QStringLiteral("7001"));
                Walker::type(Walker::field(boletos, QStringLiteral("Confirme Nro. 1º Boleto")), QStringLiteral("7001"));
                Walker::onNextWindow(QStringLiteral("configuração da impressora"), [](QWidget* setup) {
                    Walker::click(setup, QStringLiteral("OK"));
                });
                Walker::onNextWindow(QStringLiteral("impressão dos boletos"), [&](QWidget* dialog) {
                    auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
                    ASSERT_NE(file, nullptr) << Walker::texts(dialog).toStdString();
                    EXPECT_EQ(file->text(), pdfFile()) << "the dialog starts on the invoices' file";
                    Walker::type(file, boletosPdf);
                    accept(dialog, QStringLiteral("impressão dos boletos"));
                });
                Walker::click(boletos, QStringLiteral("&Imprimir"));
                EXPECT_TRUE(Walker::settled());
                Walker::click(boletos, QStringLiteral("&Sair"));
            });
            Walker::click(list, QStringLiteral("&Boleto"));
            EXPECT_TRUE(Walker::settled());
            list->close();
        }));
    });
    QFile pdf(pdfFile());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.readAll(), notas) << "the invoices' PDF is kept";
    QFile boletos(boletosPdf);
    ASSERT_TRUE(boletos.open(QIODevice::ReadOnly)) << boletosPdf.toStdString();
    EXPECT_TRUE(boletos.readAll().startsWith("%PDF"));
    Walker::takeMessages();
    expectFits();
}

// The agribusiness company prints on the page printer: its print screen
// offers only "Impressão a Laser", which writes both of 1075's boletos to
// the print dialog's file in one job and numbers their titles.
TEST_F(WalkTest, LoadList1075PrintsItsBoletosOnThePagePrinter)
{
    open(2, [](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(invoicesOf(screen, kFaturadosAutorizados, QStringLiteral("1075"), [](QWidget* list) {
            Walker::onNextWindow(QStringLiteral("impressão de boletos"), [](QWidget* boletos) {
                QAbstractButton* dotMatrix = Walker::button(boletos, QStringLiteral("&Imprimir"));
                ASSERT_NE(dotMatrix, nullptr);
                EXPECT_FALSE(dotMatrix->isEnabled());
                QTableView* titles = Walker::grid(boletos, QStringLiteral("Nota Fiscal"));
                ASSERT_NE(titles, nullptr);
                EXPECT_EQ(Walker::columnTexts(titles, QStringLiteral("Nota Fiscal")).join(u' '),
                          QStringLiteral("3301 3302"));
                acceptPrint(QStringLiteral("impressão dos boletos"));
                Walker::click(boletos, QStringLiteral("Impressão a &Laser"));
                EXPECT_TRUE(Walker::settled());
                Walker::click(boletos, QStringLiteral("&Sair"));
            });
            Walker::click(list, QStringLiteral("&Boleto"));
            EXPECT_TRUE(Walker::settled());
            list->close();
        }));
    });
    EXPECT_TRUE(Walker::takeMessages().isEmpty());
    EXPECT_TRUE(QFileInfo(pdfFile()).size() > 0) << pdfFile().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(numero_titulo_banco) FROM korva_fin.titulo_receber WHERE "
                                    "sequencial_titulo_receber IN (97000 + 7501, 97000 + 7502)")),
              QStringLiteral("2"));
    expectFits();
}

// The freight of 1065 (freight by the sender) is reached through the closing
// screen, the invoicing screen showing no "Fre&te": the typed rate shares
// the carrier's freight by weight, the São Paulo order gets its retained
// ICMS, "Total Frete" shows the freight computed, changing tabs says
// nothing, and "Fechar Frete" closes it.
TEST_F(WalkTest, LoadList1065ClosesItsFreightOnTheClosingScreen)
{
    open(1, [](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Pendentes")}));
        EXPECT_EQ(Walker::button(screen, QStringLiteral("Fre&te")), nullptr);
        ASSERT_NO_FATAL_FAILURE(tick(screen, QStringLiteral("1065")));
        Walker::onNextWindow(QStringLiteral("fechamento de 1065"), [](QWidget* closing) {
            ASSERT_TRUE(Walker::tab(closing, QStringLiteral("Frete")));
            QWidget* rate = Walker::field(closing, QStringLiteral("Valor Frete (Kg)"));
            ASSERT_NE(rate, nullptr) << Walker::texts(closing).toStdString();
            Walker::type(rate, QStringLiteral("0,18"));
            korva::test::UiDriver::press(Qt::Key_Tab, rate);
            QApplication::processEvents();
            // "Total Frete" shows the freight the screen computed and will save,
            // not the one stored before.
            auto* total = closing->findChild<QLabel*>(QStringLiteral("lblTotalFrete"));
            ASSERT_NE(total, nullptr);
            EXPECT_EQ(total->text(), QStringLiteral("198,0000"));
            for (const QString& page : {QStringLiteral("Dados Gerais"), QStringLiteral("Frete"),
                                        QStringLiteral("Dados Gerais")})
                ASSERT_TRUE(Walker::tab(closing, page));
            ASSERT_TRUE(Walker::tab(closing, QStringLiteral("Fretes por Pedido")));
            EXPECT_EQ(Walker::takeMessages(), QStringList());
            QTableView* orders = Walker::grid(closing, QStringLiteral("Frete à Pagar Transp."));
            ASSERT_NE(orders, nullptr);
            EXPECT_EQ(Walker::columnTexts(orders, QStringLiteral("Pedido")).join(u' '), QStringLiteral("25651 25652"));
            EXPECT_EQ(Walker::columnTexts(orders, QStringLiteral("Frete à Pagar Transp.")).join(u' '),
                      QStringLiteral("90,0000 108,0000"));
            EXPECT_EQ(Walker::columnTexts(orders, QStringLiteral("Valor ICMS Retido")).join(u'/'),
                      QStringLiteral("/344,29"));
            Walker::answer(QStringLiteral("Deseja fechar o cálculo do frete ?"), QStringLiteral("Sim"));
            Walker::click(closing, QStringLiteral("Fechar Frete"));
            EXPECT_TRUE(Walker::settled());
            EXPECT_NE(Walker::button(closing, QStringLiteral("Reabrir Frete")), nullptr)
                << Walker::takeMessages().join(u'\n').toStdString();
            closing->close();
        });
        Walker::click(screen, QStringLiteral("F&echamento"));
        EXPECT_TRUE(Walker::settled());
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(data_fechamento_frete IS NOT NULL, ' ', valor_frete) FROM "
                                    "korva_ven.romaneio WHERE sequencial_romaneio = 1065")),
              QStringLiteral("t 198.0000"));
    expectFits();
}

// The shipping plant (company 4, simplified manual shipping) opens on
// " Expedição ": Enter on the typed order shows its items, the shipped
// quantities and weights are typed and the shipping concluded; on
// " Romaneio " two shipped orders go onto a new load list, released for
// invoicing, which " Faturamento " then lists and invoices.
TEST_F(WalkTest, TheShippingPlantShipsAnOrderBuildsALoadListAndInvoicesIt)
{
    open(4, [this](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(toShip(screen, QStringLiteral("5704")));
        QTableView* items = Walker::grid(screen, QStringLiteral("Expedido - Quantidade"));
        ASSERT_NE(items, nullptr);
        ASSERT_EQ(Walker::columnTexts(items, QStringLiteral("Produto")).join(u' '), QStringLiteral("601 602"))
            << Walker::takeMessages().join(u'\n').toStdString();
        EXPECT_TRUE(Walker::texts(screen).contains(QStringLiteral("3 - Rede Carne Nobre S.A.")));
        const QStringList quantities{QStringLiteral("20"), QStringLiteral("16")};
        const QStringList weights{QStringLiteral("25"), QStringLiteral("24")};
        // Typed ahead of the screen, each next cell clicked at once: every
        // value reaches its own row.
        QList<Walker::Typed> cells;
        for (int r = 0; r < 2; ++r)
            cells << Walker::Typed{r, QStringLiteral("Expedido - Quantidade"), quantities[r]}
                  << Walker::Typed{r, QStringLiteral("Expedido - Peso"), weights[r]};
        ASSERT_TRUE(Walker::typeAhead(items, cells));
        EXPECT_EQ(Walker::columnTexts(items, QStringLiteral("Expedido - Quantidade")).join(u' ') + u'/' +
                      Walker::columnTexts(items, QStringLiteral("Expedido - Peso")).join(u' '),
                  QStringLiteral("20,00 16,00/25,000 24,000"));
        Walker::answer(QStringLiteral("Deseja concluir a expedição do pedido?"), QStringLiteral("Sim"));
        Walker::click(screen, QStringLiteral("&Concluir Expedição"));
        EXPECT_TRUE(Walker::settled());
        EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(quantidade_expedido, '/', quantidade_peso, '/', expedido), "
                                        "' ' ORDER BY sequencial_item_pedido) FROM korva_ven.item_pedido WHERE "
                                        "sequencial_pedido = 5704")),
                  QStringLiteral("20.000/25.000/1 16.000/24.000/1"));

        ASSERT_TRUE(Walker::tab(screen, QStringLiteral(" Romaneio ")));
        QTableView* shipped = nullptr;
        for (QTableView* g : screen->findChildren<QTableView*>(QStringLiteral("viewPedidosExpedidos")))
            if (g->isVisible())
                shipped = g;
        ASSERT_NE(shipped, nullptr);
        EXPECT_EQ(Walker::columnTexts(shipped, QStringLiteral("Pedido")).join(u' '),
                  QStringLiteral("25704 25703 25702 25701"));
        ASSERT_NO_FATAL_FAILURE(tickRow(shipped, QStringLiteral("Pedido"), QStringLiteral("25701")));
        ASSERT_NO_FATAL_FAILURE(tickRow(shipped, QStringLiteral("Pedido"), QStringLiteral("25704")));
        Walker::click(screen, QStringLiteral(">>"));
        EXPECT_EQ(Walker::columnTexts(shipped, QStringLiteral("Pedido")).join(u' '), QStringLiteral("25703 25702"));
        // The seal and the plate make it ready to invoice.
        Walker::type(Walker::field(screen, QStringLiteral("Lacre")), QStringLiteral("L-4410"));
        ASSERT_TRUE(Walker::tab(screen, QStringLiteral(" Transporte ")));
        Walker::type(Walker::field(screen, QStringLiteral("Placa Veículo / UF")), QStringLiteral("QAZ4E10"));
        Walker::type(Walker::field(screen, QStringLiteral("edtUfPlaca")), QStringLiteral("MS"));
        Walker::answer(QStringLiteral("Deseja liberar o Romaneio para o Faturamento?"), QStringLiteral("Sim"));
        Walker::click(screen, QStringLiteral("&Grava"));
        EXPECT_TRUE(Walker::settled());
        EXPECT_EQ(Walker::takeMessages(), (QStringList{QStringLiteral("Deseja concluir a expedição do pedido?"),
                                                       QStringLiteral("Deseja liberar o Romaneio para o Faturamento?")}));

        // The new load list is on " Faturamento " among those ready, and invoices.
        const QString built =
            scalar(QStringLiteral("SELECT sequencial_romaneio FROM korva_ven.pedido WHERE sequencial_pedido = 5704"));
        ASSERT_FALSE(built.isEmpty());
        ASSERT_TRUE(Walker::tab(screen, QStringLiteral("Faturamento")));
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Pendentes")}));
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Aptos a Faturar")}));
        ASSERT_NO_FATAL_FAILURE(invoice(screen, built)) << Walker::takeMessages().join(u'\n').toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(p.numero_pedido, ':', p.situacao, ':', n.situacao), ' ' "
                                        "ORDER BY p.numero_pedido) FROM korva_ven.pedido p JOIN korva_mat.nota_saida n "
                                        "ON n.sequencial_pedido = p.sequencial_pedido WHERE p.sequencial_romaneio = %1")
                             .arg(built)),
                  QStringLiteral("25701:F:G 25704:F:G"));
    });
    const QString loadList = scalar(QStringLiteral("SELECT sequencial_romaneio FROM korva_ven.pedido WHERE sequencial_pedido = 5704"));
    ASSERT_FALSE(loadList.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(r.codigo_empresa, ' ', string_agg(p.numero_pedido::text, ' ' ORDER BY "
                                    "p.numero_pedido)) FROM korva_ven.romaneio r JOIN korva_ven.pedido p USING "
                                    "(sequencial_romaneio) WHERE r.sequencial_romaneio = %1 GROUP BY r.codigo_empresa")
                      .arg(loadList)),
              QStringLiteral("4 25701 25704"));
    expectFits();
}

// "Dis&tribuir" on the marchant's load list 1087 (company 5, by quantity)
// opens its distribution with what is left to distribute: four more of the
// hindquarter go to a second butcher ("&Adiciona", its detail screen), two
// are left, and leaving with items undistributed asks first.
TEST_F(WalkTest, TheMarchantsLoadList1087DistributesToAButcher)
{
    open(5, [](QWidget* screen) {
        distribute(screen, QStringLiteral("1087"), [](QWidget* distribution) {
            EXPECT_TRUE(Walker::texts(distribution).startsWith(QStringLiteral("25851 | 30 - Marcos | 30 dias")))
                << Walker::texts(distribution).toStdString();
            QTableView* left = Walker::grid(distribution, QStringLiteral("Peso Médio"));
            ASSERT_NE(left, nullptr) << Walker::texts(distribution).toStdString();
            EXPECT_EQ(Walker::columnTexts(left, QStringLiteral("Código")).join(u' ') + u'/' +
                          Walker::columnTexts(left, QStringLiteral("Quantidade")).join(u' '),
                      QStringLiteral("101 205/6,000 6,000"));
            ASSERT_NO_FATAL_FAILURE(fill(distribution, {{"Edit_Cliente", "2"}}));
            QApplication::processEvents();
            EXPECT_TRUE(Walker::texts(distribution).contains(QStringLiteral("Boi Gordo")));
            Walker::onNextWindow(QStringLiteral("detalhe da distribuição"), [](QWidget* detail) {
                EXPECT_EQ(detail->windowTitle(), QStringLiteral("Detalhes Distribuição"));
                Walker::type(Walker::field(detail, QStringLiteral("Produto")), QStringLiteral("101"));
                korva::test::UiDriver::press(Qt::Key_Tab, QApplication::focusWidget());
                Walker::type(Walker::field(detail, QStringLiteral("Quantidade")), QStringLiteral("4"));
                korva::test::UiDriver::press(Qt::Key_Tab, QApplication::focusWidget());
                Walker::click(detail, QStringLiteral("&Grava"));
                EXPECT_TRUE(Walker::waitFor([detail] { return !detail->isVisible(); }, 30));
            });
            Walker::click(distribution, QStringLiteral("&Adiciona"));
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(Walker::columnTexts(left, QStringLiteral("Quantidade")).join(u' '), QStringLiteral("2,000 6,000"));
            QTableView* given = Walker::grid(distribution, QStringLiteral("Vlr Unit."));
            ASSERT_NE(given, nullptr);
            EXPECT_EQ(Walker::columnTexts(given, QStringLiteral("Código")).join(u' ') + u'/' +
                          Walker::columnTexts(given, QStringLiteral("Quantidade")).join(u' '),
                      QStringLiteral("101/4,000"));
            Walker::answer(QStringLiteral("Não foram distribuídos todos os itens deste Pedido. Deseja sair?"),
                           QStringLiteral("Sim"));
            Walker::click(distribution, QStringLiteral("&Sair"));
            EXPECT_TRUE(Walker::settled());
        });
    });
    EXPECT_EQ(Walker::takeMessages().size(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(d.codigo_cliente, ':', p.codigo_produto, '=', i.quantidade), ' ' "
                                    "ORDER BY d.codigo_cliente) "
                                    "FROM korva_ven.distribuicao_marchant d JOIN korva_ven.distribuicao_marchant_item i "
                                    "USING (id_distribuicao_marchant) JOIN korva_ven.produto p USING (sequencial_produto) "
                                    "WHERE d.sequencial_pedido = 5851")),
              QStringLiteral("1:101=4.000 2:101=4.000"));
    expectFits();
}

// On company 6 the marchant's load list 1088 is distributed by weight: the
// detail screen asks the weight too, and the price may be typed.
TEST_F(WalkTest, TheMarchantsLoadList1088DistributesByWeight)
{
    open(6, [](QWidget* screen) {
        distribute(screen, QStringLiteral("1088"), [](QWidget* distribution) {
            QTableView* left = Walker::grid(distribution, QStringLiteral("Peso a Distribuir"));
            ASSERT_NE(left, nullptr) << Walker::texts(distribution).toStdString();
            EXPECT_EQ(Walker::columnTexts(left, QStringLiteral("Código")).join(u' ') + u'/' +
                          Walker::columnTexts(left, QStringLiteral("Quantidade")).join(u' ') + u'/' +
                          Walker::columnTexts(left, QStringLiteral("Peso a Distribuir")).join(u' '),
                      QStringLiteral("101 205/10 6/262,00 132,00"));
            ASSERT_NO_FATAL_FAILURE(fill(distribution, {{"Edit_Cliente", "2"}}));
            QApplication::processEvents();
            Walker::onNextWindow(QStringLiteral("detalhe da distribuição por peso"), [](QWidget* detail) {
                EXPECT_EQ(detail->windowTitle(), QStringLiteral("Detalhes Distribuição"));
                Walker::type(Walker::field(detail, QStringLiteral("Produto")), QStringLiteral("101"));
                korva::test::UiDriver::press(Qt::Key_Tab, QApplication::focusWidget());
                Walker::type(Walker::field(detail, QStringLiteral("Quantidade")), QStringLiteral("3"));
                korva::test::UiDriver::press(Qt::Key_Tab, QApplication::focusWidget());
                Walker::type(Walker::field(detail, QStringLiteral("Peso")), QStringLiteral("78,5"));
                korva::test::UiDriver::press(Qt::Key_Tab, QApplication::focusWidget());
                Walker::type(Walker::field(detail, QStringLiteral("Valor Unitário")), QStringLiteral("19"));
                Walker::click(detail, QStringLiteral("&Grava"));
                EXPECT_TRUE(Walker::waitFor([detail] { return !detail->isVisible(); }, 30));
            });
            Walker::click(distribution, QStringLiteral("&Adiciona"));
            EXPECT_TRUE(Walker::settled());
            Walker::answer(QStringLiteral("Não foram distribuídos todos os itens deste Pedido. Deseja sair?"),
                           QStringLiteral("Sim"));
            Walker::click(distribution, QStringLiteral("&Sair"));
            EXPECT_TRUE(Walker::settled());
        });
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(d.codigo_cliente, ':', p.codigo_produto, '=', i.quantidade, "
                                    "'/', i.peso_marchant, '@', i.valor_unitario), ' ' ORDER BY d.codigo_cliente) "
                                    "FROM korva_ven.distribuicao_marchant d JOIN korva_ven.distribuicao_marchant_item i "
                                    "USING (id_distribuicao_marchant) JOIN korva_ven.produto p USING (sequencial_produto) "
                                    "WHERE d.sequencial_pedido = 5861")),
              QStringLiteral("2:101=3.000/78.500@19.0000"));
    expectFits();
}

// "&Agrupar" on two invoiced and authorised load lists of one truck, date and
// driver: its screen lists both and merges them into the lower number,
// orders and invoices alike.
TEST_F(WalkTest, LoadLists1095And1096MergeOnTheMergeScreen)
{
    open(1, [](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Autorizados")}));
        ASSERT_NO_FATAL_FAILURE(tick(screen, QStringLiteral("1095")));
        ASSERT_NO_FATAL_FAILURE(tick(screen, QStringLiteral("1096")));
        Walker::answer(QStringLiteral("Deseja agrupar os romaneios?"), QStringLiteral("Sim"));
        Walker::onNextWindow(QStringLiteral("agrupar romaneios"), [](QWidget* merge) {
            EXPECT_EQ(merge->windowTitle(), QStringLiteral("Agrupar Romaneios"));
            QTableView* pair = Walker::grid(merge, QStringLiteral("Notas Fiscais"));
            ASSERT_NE(pair, nullptr);
            EXPECT_EQ(Walker::columnTexts(pair, QStringLiteral("Romaneio")).join(u' ') + u'/' +
                          Walker::columnTexts(pair, QStringLiteral("Placa")).join(u' '),
                      QStringLiteral("1096 1095/XYZ9K87 XYZ9K87"));
            Walker::answer(QStringLiteral("Deseja agrupar os romaneios?"), QStringLiteral("Sim"));
            Walker::click(merge, QStringLiteral("&Agrupar"));
            EXPECT_TRUE(Walker::settled());
        });
        Walker::click(screen, QStringLiteral("&Agrupar"));
        EXPECT_TRUE(Walker::settled());
        EXPECT_TRUE(Walker::row(loadLists(screen), QStringLiteral("Romaneio"), QStringLiteral("1095")));
        EXPECT_FALSE(Walker::row(loadLists(screen), QStringLiteral("Romaneio"), QStringLiteral("1096")));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(sequencial_pedido, ':', sequencial_romaneio, '/', "
                                    "sequencial_romaneio_anterior, '/', ordem_carregamento), ' ' ORDER BY "
                                    "sequencial_pedido) FROM korva_ven.pedido WHERE sequencial_pedido IN (5951, 5952)")),
              QStringLiteral("5951:1095//1 5952:1095/1096/2"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(DISTINCT sequencial_romaneio::text, ' ') FROM korva_mat.nota_saida "
                                    "WHERE sequencial_nota_saida IN (9951, 9952)")),
              QStringLiteral("1095"));
    expectFits();
}

// The host's manual-invoice print (korva --print): the LumoVask export asks
// the print dialog, writes both of the demo's manual invoices to its file
// and numbers and marks them printed.
TEST_F(WalkTest, TheManualInvoicesPrintThroughTheHostsExport)
{
    acceptPrint(QStringLiteral("impressão das notas avulsas"));
    printManualInvoices(QStringLiteral("ex_impressao_nota_avulsa_lumovask"),
                        {QStringLiteral("99001"), QStringLiteral("99002")});
    EXPECT_TRUE(Walker::settled());
    // The second invoice's sixteen items run onto a second form.
    EXPECT_EQ(korva::test::paginasPdf(pdfFile()), 3) << pdfFile().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(situacao, '/', nota_saida), ' ' ORDER BY "
                                    "sequencial_nota_saida) FROM korva_mat.nota_saida WHERE sequencial_nota_saida IN "
                                    "(99001, 99002)")),
              QStringLiteral("I/1 I/2"));
    EXPECT_TRUE(Walker::takeMessages().isEmpty());
    expectFits();
}

// korva --demo --nota-saida ex_impressao_nota_saida_lernodunvalquisa: the
// configuration names that layout (the owner writes it, as the host does) and
// "&Nota Fiscal" prints load list 1050's invoices through it.
TEST_F(WalkTest, LoadList1050PrintsThroughTheOutboundLayoutTheHostNamed)
{
    ASSERT_NO_FATAL_FAILURE(configure(*m_db, "imprime_nota_saida", "ex_impressao_nota_saida_lernodunvalquisa"));
    open(1, [](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Aptos a Faturar")}));
        ASSERT_NO_FATAL_FAILURE(invoice(screen, QStringLiteral("1050")));
        ASSERT_NO_FATAL_FAILURE(invoicesOf(screen, kFaturados, QStringLiteral("1050"), [](QWidget* list) {
            printAll(list, [] { acceptPrint(QStringLiteral("impressão das notas")); });
        }));
    });
    EXPECT_EQ(korva::test::paginasPdf(pdfFile()), 2) << pdfFile().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1050 "
                                    "AND situacao = 'I'")),
              QStringLiteral("2"));
    expectFits();
}

// korva --demo --nota-saida ex_impressao_nota_saida_zelmur: "&Nota Fiscal"
// on load list 1072 prints its two invoices under their stored numbers, each
// to its billing type's port (the demo's printer file of LPT1), and marks
// them printed with company 1's series.
TEST_F(WalkTest, LoadList1072PrintsUnderTheStoredNumbersThroughZelmur)
{
    ASSERT_NO_FATAL_FAILURE(configure(*m_db, "imprime_nota_saida", "ex_impressao_nota_saida_zelmur"));
    open(1, [](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(invoicesOf(screen, kFaturados, QStringLiteral("1072"), [](QWidget* list) {
            printAll(list);
        }));
    });
    QFile porta(m_folder.filePath(QStringLiteral("zelmur_lpt1.prn")));
    ASSERT_TRUE(porta.open(QIODevice::ReadOnly)) << porta.fileName().toStdString();
    // Each invoice is a job of its own: the file holds the last, the export
    // invoice's one form with its contract.
    const QByteArray bytes = porta.readAll();
    EXPECT_EQ(bytes.count('\f'), 1);
    EXPECT_TRUE(bytes.contains("CT-2026/015"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(situacao, '/', serie, '/', nota_saida), ' ' ORDER BY "
                                    "sequencial_nota_saida) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1072")),
              QStringLiteral("I/1/701 I/1/702"));
    EXPECT_TRUE(Walker::takeMessages().isEmpty());
    expectFits();
}

// The same layout on load list 1076 of company 6 hands the selection to the
// company-6 form: its print dialog, the two pages of its 16 products through
// the spooler (the PDF) and the invoice marked with company 6's series.
TEST_F(WalkTest, LoadList1076OfCompanySixPrintsOnTheCompanySixForm)
{
    ASSERT_NO_FATAL_FAILURE(configure(*m_db, "imprime_nota_saida", "ex_impressao_nota_saida_zelmur"));
    open(6, [](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(invoicesOf(screen, kFaturados, QStringLiteral("1076"), [](QWidget* list) {
            printAll(list, [] { acceptPrint(QStringLiteral("impressão das notas")); });
        }));
    });
    EXPECT_EQ(korva::test::paginasPdf(pdfFile()), 2) << pdfFile().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(situacao, '/', serie, '/', nota_saida), ' ') "
                                    "FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1076")),
              QStringLiteral("I/6/601"));
    EXPECT_TRUE(Walker::takeMessages().isEmpty());
    expectFits();
}

// The stored-number forms with pages of their own on their demo load lists:
// Parovinque after its print dialog, TeboRuvi and VunoTreb after each
// invoice's set-up, in its preview (printed from it, or closed: marked all
// the same), each invoice marked under its number with company 1's series.
TEST_F(WalkTest, LoadLists1731To1733PrintOnTheFormsWithPagesOfTheirOwn)
{
    struct Caso {
        const char* exportacao;
        const char* romaneio;
        int previas;       // 0: the print dialog
        bool imprimePrevia; // the preview's print button, else closed
        const char* estado;
    } casos[] = {
        {"ex_impressao_nota_saida_parovinque", "1731", 0, false, "I/1/731 I/1/732"},
        {"ex_impressao_nota_saida_teboruvi", "1732", 1, true, "I/1/741"},
        {"ex_impressao_nota_saida_vunotreb", "1733", 1, false, "I/1/751"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.exportacao);
        // Each form's run reads its own PDF: a confirmed set-up over the file
        // an earlier form wrote would ask first.
        QFile::remove(pdfFile());
        ASSERT_NO_FATAL_FAILURE(configure(*m_db, "imprime_nota_saida", c.exportacao));
        const QString romaneio = QString::fromLatin1(c.romaneio);
        open(1, [&c, romaneio](QWidget* screen) {
            ASSERT_NO_FATAL_FAILURE(invoicesOf(screen, kFaturados, romaneio, [&c](QWidget* list) {
                printAll(list, [&c] {
                    if (c.previas == 0)
                        acceptPrint(QStringLiteral("impressão das notas"));
                    for (int k = 0; k < c.previas; ++k)
                        Walker::onNextWindow(QStringLiteral("configuração da impressora"), [&c](QWidget* setup) {
                            Walker::onNextWindow(QStringLiteral("visualização da nota"), [&c](QWidget* w) {
                                EXPECT_STREQ(w->metaObject()->className(), "korva::print::PreviewWindow");
                                EXPECT_TRUE(Walker::texts(w).contains(QStringLiteral("de 2")))
                                    << Walker::texts(w).toStdString();
                                if (c.imprimePrevia)
                                    Walker::click(w, QStringLiteral("Imprimir"));
                                Walker::click(w, QStringLiteral("Fechar"));
                            });
                            accept(setup, QStringLiteral("configuração da impressora"));
                        });
                });
            }));
        });
        EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(situacao, '/', serie, '/', nota_saida), ' ' ORDER BY "
                                        "sequencial_nota_saida) FROM korva_mat.nota_saida WHERE sequencial_romaneio = %1")
                             .arg(romaneio)),
                  QString::fromLatin1(c.estado));
        EXPECT_TRUE(Walker::takeMessages().isEmpty());
    }
    expectFits();
}

// korva --print of the Mirvossas service invoice: with no printer installed
// its set-up shows the form in the preview, and its electronic document is
// set to 'A'.
TEST_F(WalkTest, TheServiceInvoicePrintsThroughTheHostsExport)
{
    Walker::onNextWindow(QStringLiteral("configuração da impressora"), [](QWidget* setup) {
        Walker::click(setup, QStringLiteral("Visualizar antes de imprimir"));
        Walker::click(setup, QStringLiteral("OK"));
    });
    Walker::onNextWindow(QStringLiteral("visualização da nota de serviço"), [](QWidget* preview) {
        EXPECT_TRUE(Walker::texts(preview).contains(QStringLiteral("de 1"))) << Walker::texts(preview).toStdString();
        Walker::click(preview, QStringLiteral("Fechar"));
    });
    printManualInvoices(QStringLiteral("ex_impressao_nota_saida_avulsa_servico_Mirvossas"), {QStringLiteral("99101")});
    EXPECT_TRUE(Walker::settled());
    EXPECT_EQ(scalar(QStringLiteral("SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 99101")),
              QStringLiteral("A"));
    EXPECT_TRUE(Walker::takeMessages().isEmpty());
    expectFits();
}

// The Quenvar export hands company 4's invoice 99011 to the Caxeru form;
// the Suvedo form prints 99012 to a foreign client, the Quenvar form 99013
// with its total in words, the CuxamBresto form 99014 with eleven titles; the
// continuous and the Mirvossas forms print 99015's thirty-four items on two
// pages: with no printer queue on the machine, the printer set-up's preview
// shows them (print button off), and a preview marks nothing.
TEST_F(WalkTest, TheQuenvarAndMirvossasFormsShowTheirPagesInThePreview)
{
    const struct {
        const char* exportacao;
        const char* nota;
        const char* pagina;
        const char* estado;
    } casos[] = {
        {"ex_impressao_nota_avulsa_quenvar", "99011", "Página 1 de 1", "G/301"}, // company 4: the Caxeru form
        {"ex_impressao_nota_avulsa_quenvar_suvedo", "99012", "Página 1 de 1", "G/401"},
        {"ex_impressao_nota_avulsa_quenvar", "99013", "Página 1 de 1", "G/501"},
        {"ex_ImpressaoNotaAvulsaCuxamBresto", "99014", "Página 1 de 1", "G/502"},
        {"ex_impressao_nota_avulsa_quenvar_continuo", "99015", "Página 1 de 2", "G/503"},
        {"ex_ImpressaoNotaAvulsaMirvossasQuelidorenga", "99015", "Página 1 de 2", "G/503"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nota);
        previewOnSetup(QString::fromUtf8(c.pagina));
        printManualInvoices(QString::fromLatin1(c.exportacao), {QString::fromLatin1(c.nota)});
        EXPECT_TRUE(Walker::settled());
        EXPECT_EQ(scalar(invoiceMark(c.nota)), QString::fromLatin1(c.estado));
        EXPECT_TRUE(Walker::takeMessages().isEmpty());
    }
    expectFits();
}

// Dovraneta's export writes 99016's three forms and 99017's two, the
// discount among its lines, to the demo's printer port whole, and marks both.
TEST_F(WalkTest, TheDovranetaFormsReachThePrinterPort)
{
    printManualInvoices(QStringLiteral("ex_impressao_nota_avulsa_dovraneta"),
                        {QStringLiteral("99016"), QStringLiteral("99017")});
    EXPECT_TRUE(Walker::settled());
    QFile port(m_folder.filePath(QStringLiteral("matricial_prn.prn")));
    ASSERT_TRUE(port.open(QIODevice::ReadOnly)) << port.fileName().toStdString();
    const QByteArray printed = port.readAll();
    EXPECT_EQ(printed.count("\r\n"), 5 * 36) << printed.toStdString();
    EXPECT_EQ(printed.count("DE TRANSPORTE"), 3);
    EXPECT_TRUE(printed.contains("DESCONTO PROMOCIONAL (  5,00% )")) << printed.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(situacao, '' ORDER BY sequencial_nota_saida) "
                                    "FROM korva_mat.nota_saida WHERE sequencial_nota_saida IN (99016, 99017)")),
              QStringLiteral("II"));
    EXPECT_TRUE(Walker::takeMessages().isEmpty());
    expectFits();
}

// Company 3 reports to the traceability service: "Envia" on load list 1165
// authorises its two NF-e and then hands both orders' documents to the demo's
// library (the fake built beside the host program, named here in the
// settings), which takes them; the load list is marked sent.
TEST_F(WalkTest, LoadList1165IsAuthorisedAndItsOrdersReportedForTraceability)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    QTemporaryDir chamadas;
    ASSERT_TRUE(chamadas.isValid());
    QSettings ajustes(qEnvironmentVariable("KORVA_CONFIG"), QSettings::IniFormat);
    ajustes.setValue(QStringLiteral("safetrace/biblioteca"), qEnvironmentVariable("KORVA_SAFETRACE_LIB"));
    ajustes.sync();
    qputenv("KORVA_SAFETRACE_FAKE", QFile::encodeName(chamadas.path()));
    open(3, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Autorizados")}));
        centre(screen, QStringLiteral("1165"), [&](QWidget* w) {
            QTableView* grid = invoices(w);
            ASSERT_NE(grid, nullptr) << Walker::texts(w).toStdString();
            EXPECT_EQ(ticked(grid), QStringLiteral("8961 8962"));
            Walker::click(w, QStringLiteral("Envia"));
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(situacao, ' ' ORDER BY id_nota_fiscal) FROM "
                                            "korva_nfe.nota_fiscal WHERE id_nota_fiscal IN (8961, 8962)")),
                      QStringLiteral("A A"))
                << progress(w).toStdString();
            EXPECT_TRUE(progress(w).contains(QStringLiteral("Iniciando o envio do XML da Safe Trace... Romaneio: 1165\n"
                                                            "Envio do XML Concluído!")))
                << progress(w).toStdString();
        });
    });
    qunsetenv("KORVA_SAFETRACE_FAKE");
    QFile registro(QDir(chamadas.path()).filePath(QStringLiteral("chamadas")));
    ASSERT_TRUE(registro.open(QIODevice::ReadOnly));
    EXPECT_EQ(registro.readAll().count('\n'), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT situacao FROM korva_ven.safetrace WHERE sequencial_romaneio = 1165")),
              QStringLiteral("E"));
    expectMessages();
    expectFits();
}

// Company 18 sends its transmitted load list 1880 to the demo's
// route-monitoring service: its NF-e ticked, "Monitoramento" in the centre,
// confirmed, sends it as a trip with its transshipment child's NF-e; the service gives it
// number 77, which the load list keeps with the state "A". "Cancela" on the
// same three NF-e, the justification typed, cancels them at the demo manager
// and then the trip at the service: no printed invoice is left on 1880.
TEST_F(WalkTest, LoadList1880IsSentAsATripAndCancelledWithItsNFe)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    open(18, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Autorizados")}));
        centre(screen, QStringLiteral("1880"), [&](QWidget* w) {
            QTableView* grid = invoices(w);
            ASSERT_NE(grid, nullptr) << Walker::texts(w).toStdString();
            // The authorised NF-e come unticked: the user ticks them.
            ASSERT_NO_FATAL_FAILURE(choose(w, {QStringLiteral("8881"), QStringLiteral("8882"), QStringLiteral("8883")}));
            EXPECT_EQ(ticked(grid), QStringLiteral("8881 8882 8883"));
            Walker::answer(QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?"), QStringLiteral("Sim"));
            ASSERT_TRUE(Walker::click(w, QStringLiteral("Monitoramento")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(progress(w).contains(QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: 1880\n"
                                                            "Envio do XML Concluído!\n"
                                                            "77 - Viagem importada com sucesso.")))
                << progress(w).toStdString();
            EXPECT_EQ(scalar(QStringLiteral("SELECT concat(status_monitoramento, ' ', protocolo_envio_moni) FROM "
                                            "korva_ven.romaneio WHERE sequencial_romaneio = 1880")),
                      QStringLiteral("A 77"));
            EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_ven.romaneio WHERE sequencial_romaneio = 1880 "
                                            "AND xml_envio_monitoramento LIKE '%<Numero>8883</Numero>%'")),
                      QStringLiteral("1"));
            ASSERT_NO_FATAL_FAILURE(choose(w, {QStringLiteral("8881"), QStringLiteral("8882"), QStringLiteral("8883")}));
            Walker::answer(QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), QStringLiteral("Sim"));
            Walker::onNextWindow(QStringLiteral("Cancelamento"), [](QWidget* d) {
                Walker::type(Walker::field(d, QStringLiteral("Justificativa")),
                             QStringLiteral("Carga devolvida antes da saída do caminhão"));
                Walker::click(d, QStringLiteral("&OK"));
            });
            Walker::click(w, QStringLiteral("Cancela"));
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(progress(w).count(QStringLiteral("Cancelamento de NF-e homologado")), 3) << progress(w).toStdString();
            EXPECT_TRUE(progress(w).contains(QStringLiteral("Iniciando o cancelamento da Integração da Viagem...\n"
                                                            "Integração Viagem Cancelada! ")))
                << progress(w).toStdString();
        });
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(id_nota_fiscal, situacao), ' ' ORDER BY id_nota_fiscal) "
                                    "FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal IN (8881, 8882, 8883)")),
              QStringLiteral("8881C 8882C 8883C"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(status_monitoramento, ' ', protocolo_envio_moni, ' ', "
                                    "data_cancelamento_moni IS NOT NULL) FROM korva_ven.romaneio "
                                    "WHERE sequencial_romaneio = 1880")),
              QStringLiteral("C 77 t"));
    expectMessages({QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?"),
                    QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?")});
    expectFits();
}

// Company 59's load list 1159 at the demo's Pathfind: "Monitoramento" opens
// the trip screen; Envia confirms the loading and asks for the liberation
// (state 2), Resolve finds it done (3), Cancela, confirmed, reverts it (0).
TEST_F(WalkTest, LoadList1159GoesThroughItsTripAtPathfind)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    const QString estado =
        QStringLiteral("SELECT status_monitoramento FROM korva_ven.romaneio WHERE sequencial_romaneio = 1159");
    open(59, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Autorizados")}));
        ASSERT_NO_FATAL_FAILURE(tick(screen, QStringLiteral("1159")));
        Walker::onNextWindow(QStringLiteral("monitoramento de 1159"), [&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Integração Monitoramento de Viagens"));
            const auto log = [w] {
                auto* t = w->findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
                return t ? t->toPlainText() : QStringLiteral("(sem o Progresso)");
            };
            EXPECT_TRUE(Walker::texts(w).contains(QStringLiteral("Romaneio: 1159"))) << Walker::texts(w).toStdString();
            Walker::click(w, QStringLiteral("Envia"));
            EXPECT_EQ(scalar(estado), QStringLiteral("2")) << log().toStdString();
            Walker::click(w, QStringLiteral("Resolve"));
            EXPECT_EQ(scalar(estado), QStringLiteral("3")) << log().toStdString();
            Walker::answer(QStringLiteral("Atenção! Confirma o cancelamento?!"), QStringLiteral("Sim"));
            Walker::click(w, QStringLiteral("Cancela"));
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(scalar(estado), QStringLiteral("0")) << log().toStdString();
            EXPECT_TRUE(log().contains(QStringLiteral("Liberação de Viagem Cancelada"))) << log().toStdString();
            w->close();
        });
        Walker::click(screen, QStringLiteral("Monitoramento"));
        EXPECT_TRUE(Walker::settled());
    });
    // Five calls logged (login, confirmation, liberation, query, revert), the password in none.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_mat.integracao_log l JOIN korva_mat.integracao_recurso r "
                                    "ON r.id_integracao_recurso = l.id_integracao_recurso WHERE r.id_integracao_api = 1159 "
                                    "AND l.situacao = 'Integração Concluida'")),
              QStringLiteral("5"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_mat.integracao_log WHERE concat(json_envio, json_retorno) "
                                    "LIKE '%demo-uuid-1159%'")),
              QStringLiteral("0"));
    expectMessages({QStringLiteral("Atenção! Confirma o cancelamento?!")});
    expectFits();
}

// Company 58's load list 1158 at the demo's Ravex: "Monitoramento" shows
// Envia and Cancela; Envia sends the trip with its two deliveries, their
// invoices and lines, storing each id; Cancela, confirmed, clears them all.
TEST_F(WalkTest, LoadList1158IsSentToRavexAndCancelled)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    const QString ids = QStringLiteral(
        "SELECT concat((SELECT count(id_viagem_monitoramento) FROM korva_ven.romaneio WHERE sequencial_romaneio = 1158), "
        "(SELECT count(id_entrega_monitoramento) FROM korva_ven.pedido WHERE sequencial_romaneio = 1158), "
        "(SELECT count(id_integracao_monitoramento) FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal IN (115801, 115802)), "
        "(SELECT count(id_integracao_monitoramento) FROM korva_nfe.item_nota_fiscal "
        "WHERE id_nota_fiscal IN (115801, 115802)))");
    open(58, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Autorizados")}));
        ASSERT_NO_FATAL_FAILURE(tick(screen, QStringLiteral("1158")));
        Walker::onNextWindow(QStringLiteral("monitoramento de 1158"), [&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Integração Monitoramento de Viagens"));
            const auto log = [w] {
                auto* t = w->findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
                return t ? t->toPlainText() : QStringLiteral("(sem o Progresso)");
            };
            EXPECT_FALSE(Walker::texts(w).contains(QStringLiteral("Resolve"))) << Walker::texts(w).toStdString();
            Walker::click(w, QStringLiteral("Envia"));
            EXPECT_EQ(scalar(ids), QStringLiteral("1223")) << log().toStdString();
            EXPECT_TRUE(log().contains(QStringLiteral("Notas Fiscal Concluída"))) << log().toStdString();
            Walker::answer(QStringLiteral("Atenção! Confirma o cancelamento?!"), QStringLiteral("Sim"));
            Walker::click(w, QStringLiteral("Cancela"));
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(scalar(ids), QStringLiteral("0000")) << log().toStdString();
            EXPECT_TRUE(log().contains(QStringLiteral("Viagem Faturada cancelada com sucesso"))) << log().toStdString();
            w->close();
        });
        Walker::click(screen, QStringLiteral("Monitoramento"));
        EXPECT_TRUE(Walker::settled());
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_mat.integracao_log WHERE concat(json_envio, json_retorno) "
                                    "LIKE '%demo-senha-1158%'")),
              QStringLiteral("0"));
    expectMessages({QStringLiteral("Atenção! Confirma o cancelamento?!")});
    expectFits();
}

// Company 60's load list 1160 at the demo's Trafegus: "Monitoramento" opens
// the trip screen; Envia registers the truck, its driver and the assistant,
// finds the carrier, sends the trip and confirms it (state 2); Cancela,
// confirmed, cancels it (3).
TEST_F(WalkTest, LoadList1160GoesThroughItsTripAtTrafegus)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    const QString estado =
        QStringLiteral("SELECT status_monitoramento FROM korva_ven.romaneio WHERE sequencial_romaneio = 1160");
    open(60, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Autorizados")}));
        ASSERT_NO_FATAL_FAILURE(tick(screen, QStringLiteral("1160")));
        Walker::onNextWindow(QStringLiteral("monitoramento de 1160"), [&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Integração Monitoramento de Viagens"));
            const auto log = [w] {
                auto* t = w->findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
                return t ? t->toPlainText() : QStringLiteral("(sem o Progresso)");
            };
            EXPECT_TRUE(Walker::texts(w).contains(QStringLiteral("Romaneio: 1160"))) << Walker::texts(w).toStdString();
            Walker::click(w, QStringLiteral("Envia"));
            EXPECT_EQ(scalar(estado), QStringLiteral("2")) << log().toStdString();
            EXPECT_TRUE(log().contains(QStringLiteral("Viagem Efetivada com sucesso!"))) << log().toStdString();
            Walker::answer(QStringLiteral("Atenção! Confirma o cancelamento?!"), QStringLiteral("Sim"));
            Walker::click(w, QStringLiteral("Cancela"));
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(scalar(estado), QStringLiteral("3")) << log().toStdString();
            EXPECT_TRUE(log().contains(QStringLiteral("Viagem Cancelada com sucesso!"))) << log().toStdString();
            w->close();
        });
        Walker::click(screen, QStringLiteral("Monitoramento"));
        EXPECT_TRUE(Walker::settled());
    });
    // The codes kept, the trip's; every call logged, the password in none.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(e.id_integracao_trafegus, '/', m.id_motorista_trafegus, '/', "
                                    "a.id_motorista_trafegus, '/', r.id_viagem_trafegus) FROM korva_fro.equipamento e, "
                                    "korva_rh.funcionario m, korva_rh.funcionario a, korva_ven.romaneio r "
                                    "WHERE e.codigo_equipamento = 1160 AND m.codigo_funcionario = 1160 "
                                    "AND a.codigo_funcionario = 1161 AND r.sequencial_romaneio = 1160")),
              QStringLiteral("9001/9002/9003/5001"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_mat.integracao_log l JOIN korva_mat.integracao_recurso r "
                                    "ON r.id_integracao_recurso = l.id_integracao_recurso WHERE r.id_integracao_api = 1160")),
              QStringLiteral("10"))
        << scalar(QStringLiteral("SELECT string_agg(concat(identificador, ' ', situacao), '; ' ORDER BY id_integracao_log) "
                                 "FROM korva_mat.integracao_log")).toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_mat.integracao_log WHERE concat(json_envio, json_retorno) "
                                    "LIKE '%demo-senha-1160%'")),
              QStringLiteral("0"));
    expectMessages({QStringLiteral("Atenção! Confirma o cancelamento?!")});
    expectFits();
}

// Company 56's load list 1156 at the demo's transport-management system:
// "Multi CTe" lists its three authorised invoices, "Envia" sends them as the
// orders of one load (the last closing it), the load's state comes back and
// the button becomes "Reenvia"; "Resolve" hands the files over, stores
// the load's two CT-e and its MDF-e and hands the CT-e to the inbound import.
TEST_F(WalkTest, LoadList1156IsSentAndResolvedAtTheTransportManagementSystem)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    // A temporary folder of this walk's own: the session's private folder is made in it.
    QTemporaryDir temporaria;
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporaria.path().toLocal8Bit());
    const auto volta = qScopeGuard([&] { qputenv("TMPDIR", tmpdir); });
    const auto mergePdf = [&] {
        const QStringList pastas = QDir(temporaria.path()).entryList({QStringLiteral("korva-*")}, QDir::Dirs);
        return pastas.size() == 1 ? temporaria.filePath(pastas.first() + QStringLiteral("/Merge.pdf")) : QString();
    };
    open(56, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Autorizados")}));
        ASSERT_NO_FATAL_FAILURE(tick(screen, QStringLiteral("1156")));
        Walker::onNextWindow(QStringLiteral("Multi CTe de 1156"), [&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Multi CTe"));
            const auto log = [w] {
                auto* t = w->findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
                return t ? t->toPlainText() : QStringLiteral("(sem o Progresso)");
            };
            const QString antes = Walker::texts(w);
            EXPECT_TRUE(antes.contains(QStringLiteral("Aguardando Envio"))) << antes.toStdString();
            EXPECT_TRUE(antes.contains(QStringLiteral("1156 - Transportes Multi Ltda"))) << antes.toStdString();
            ASSERT_TRUE(Walker::click(w, QStringLiteral("Envia")));
            EXPECT_TRUE(Walker::settled());
            for (const char* nota : {"5601", "5602", "5603"})
                EXPECT_TRUE(log().contains(QStringLiteral("NFe: %1 adicionada a carga com sucesso!").arg(QLatin1String(nota))))
                    << log().toStdString();
            const QString depois = Walker::texts(w);
            EXPECT_TRUE(depois.contains(QStringLiteral("Aguardando NFe"))) << depois.toStdString();
            EXPECT_TRUE(depois.contains(QStringLiteral("Reenvia"))) << depois.toStdString();
            // Resolve: the files handed over, the load's CT-e and MDF-e brought back.
            // 802 (layout 2.00) goes through the older layouts' screen, which says so in its box.
            Walker::answer(QStringLiteral("Documento 802 - Dados Importados com sucesso."), QStringLiteral("OK"));
            ASSERT_TRUE(Walker::click(w, QStringLiteral("Resolve")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(log().contains(QStringLiteral("Busca de MDFes por Carga realizada com sucesso!"))) << log().toStdString();
            // Then each authorised CT-e goes to the inbound XML import.
            EXPECT_EQ(log().count(QStringLiteral("Iniciando importação da Nota Fiscal de Entrada.")), 2) << log().toStdString();
            EXPECT_EQ(log().count(QStringLiteral("Nota Fiscal de Entrada importada com sucesso.")), 2) << log().toStdString();
            expectMessages({QStringLiteral("Documento 802 - Dados Importados com sucesso.")});
            const QString resolvida = Walker::texts(w);
            EXPECT_TRUE(resolvida.contains(QStringLiteral("901 - 1"))) << resolvida.toStdString();
            EXPECT_TRUE(resolvida.contains(QStringLiteral("Autorizada"))) << resolvida.toStdString();
            // Every invoice ticked: the two CT-e's PDFs merged in the private folder and opened; the MDF-e's alone.
            // The box of that title holding the buttons (the MDF-e has a box of its number too).
            const auto grupo = [w](const QString& titulo) -> QWidget* {
                for (QGroupBox* g : w->findChildren<QGroupBox*>())
                    if (g->isVisible() && g->title() == titulo && Walker::button(g, QStringLiteral("Visualizar")))
                        return g;
                return w;
            };
            ASSERT_TRUE(Walker::click(w, QStringLiteral("Todos")));
            EXPECT_TRUE(Walker::settled());
            ASSERT_TRUE(Walker::click(grupo(QStringLiteral("CTe")), QStringLiteral("Visualizar")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_FALSE(log().contains(QStringLiteral("Erro ao Visualizar"))) << log().toStdString();
            EXPECT_EQ(korva::test::paginasPdf(mergePdf()), 2) << log().toStdString();
            ASSERT_TRUE(Walker::click(grupo(QStringLiteral("MDFe")), QStringLiteral("Visualizar")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_FALSE(log().contains(QStringLiteral("Erro ao Visualizar"))) << log().toStdString();
            EXPECT_EQ(korva::test::paginasPdf(mergePdf()), 1) << log().toStdString();
            w->close();
        });
        ASSERT_TRUE(Walker::click(screen, QStringLiteral("Multi CTe")));
        EXPECT_TRUE(Walker::settled());
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(sequencial_pedido, ':', protocolo_integracao_carga, ':', "
                                    "integrado, ':', cte_numero, ':', cte_situacao), ' ' ORDER BY sequencial_pedido) "
                                    "FROM korva_ven.item_reduvizo WHERE sequencial_romaneio = 1156")),
              QStringLiteral("115601:7001:1:801:A 115602:7001:1:: 115603:7001:1:802:A"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(protocolo_integracao, ' ', situacao_carga_reduvizo) FROM "
                                    "korva_ven.romaneio_reduvizo WHERE sequencial_romaneio = 1156")),
              QStringLiteral("7001 AgImpressaoDocumentos"));
    // Both CT-e registered among the received documents and imported: 801
    // closed with the Multi CT-e account, 802 left open; the orders clean.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_fis.mde_consultaretorno m JOIN korva_ven.item_reduvizo i "
                                    "ON i.cte_chave_acesso = m.chave WHERE i.sequencial_romaneio = 1156 "
                                    "AND m.webservice_retorno = 'Inserção Multi Cte'")),
              QStringLiteral("2"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(cte_numero, ':', coalesce(cte_log_erros, '')), ' ' "
                                    "ORDER BY cte_numero) FROM korva_ven.item_reduvizo WHERE sequencial_romaneio = 1156 "
                                    "AND cte_numero IS NOT NULL")),
              QStringLiteral("801: 802:"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(i.cte_numero, ':', n.situacao, ':', n.codigo_fornecedor, ':', "
                                    "n.valor_total, ':', (SELECT string_agg(concat(o.codigo_empenho, '/', "
                                    "o.codigo_objeto_custo, '/', o.valor), ',') FROM korva_mat.objeto_custo_item_entrada o "
                                    "WHERE o.sequencial_nota_entrada = n.sequencial_nota_entrada)), ' ' ORDER BY i.cte_numero) "
                                    "FROM korva_ven.item_reduvizo i JOIN korva_mat.nota_entrada n "
                                    "ON n.chave_acesso_nfe = i.cte_chave_acesso WHERE i.sequencial_romaneio = 1156")),
              QStringLiteral("801:F:97101:160.00:97101/97101/160.00 802:A:97101:160.00:"));
    // Both are the carrier's inbound invoices of company 56: 802 among the
    // open ones, 801 once the closed ones are asked for.
    openByName(QStringLiteral("notas-entrada"), 56, QStringLiteral("Notas Entrada"), [](QWidget* list) {
        QTableView* notas = Walker::grid(list, QStringLiteral("Documento"));
        ASSERT_NE(notas, nullptr) << Walker::texts(list).toStdString();
        EXPECT_TRUE(Walker::columnTexts(notas, QStringLiteral("Documento")).contains(QStringLiteral("802")));
        EXPECT_FALSE(Walker::columnTexts(notas, QStringLiteral("Documento")).contains(QStringLiteral("801")));
        ASSERT_TRUE(Walker::click(list, QStringLiteral("* Fechadas")));
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Localiza")));
        EXPECT_TRUE(Walker::columnTexts(notas, QStringLiteral("Documento")).contains(QStringLiteral("801")))
            << Walker::columnTexts(notas, QStringLiteral("Documento")).join(u' ').toStdString();
    });
    expectMessages();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_mat.integracao_log WHERE concat(json_envio, json_retorno) "
                                    "LIKE '%demo-token-1156%'")),
              QStringLiteral("0"));
    expectFits();
}

// Load list 1157's second NF-e has no stored file: "Resolve" hands the first
// over and stops naming the second.
TEST_F(WalkTest, LoadList1157sResolveStopsAtTheInvoiceWithoutItsFile)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    open(56, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Autorizados")}));
        ASSERT_NO_FATAL_FAILURE(tick(screen, QStringLiteral("1157")));
        Walker::onNextWindow(QStringLiteral("Multi CTe de 1157"), [&](QWidget* w) {
            const auto log = [w] {
                auto* t = w->findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
                return t ? t->toPlainText() : QStringLiteral("(sem o Progresso)");
            };
            ASSERT_TRUE(Walker::click(w, QStringLiteral("Envia")));
            EXPECT_TRUE(Walker::settled());
            ASSERT_TRUE(Walker::click(w, QStringLiteral("Resolve")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(log().contains(QStringLiteral("Envio do XML da NFe: 5611 realizado com sucesso!"))) << log().toStdString();
            EXPECT_TRUE(log().contains(QStringLiteral("Erro ao resolver a Carga. (\nNão encontrado o Arquivo XML para a NFe: 5612")))
                << log().toStdString();
            w->close();
        });
        ASSERT_TRUE(Walker::click(screen, QStringLiteral("Multi CTe")));
        EXPECT_TRUE(Walker::settled());
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(sequencial_pedido, ':', integrado), ' ' ORDER BY "
                                    "sequencial_pedido) FROM korva_ven.item_reduvizo WHERE sequencial_romaneio = 1157")),
              QStringLiteral("115611:1 115612:0"));
    expectFits();
}

// Company 3's centre on load list 1085 through the demo manager: "Envia"
// authorises 8501, leaves 8502 processing and puts 8503 back to typing;
// "Resolve" authorises 8502, a second "Envia" 8503. After each the list is
// read again: what waits (typing, processing) is ticked, and so is what the
// operation took. Back on the invoicing screen 1085 is among "Autorizados"
// with its three NF-e counted.
TEST_F(WalkTest, LoadList1085IsSentResolvedAndSentAgainInTheCentre)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    const QString states1085 = QStringLiteral(
        "SELECT string_agg(id_nota_fiscal || situacao, ' ' ORDER BY id_nota_fiscal) FROM korva_nfe.nota_fiscal "
        "WHERE id_nota_fiscal BETWEEN 8501 AND 8503");
    open(3, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Faturados")}));
        centre(screen, QStringLiteral("1085"), [&](QWidget* w) {
            QTableView* grid = invoices(w);
            ASSERT_NE(grid, nullptr) << Walker::texts(w).toStdString();
            EXPECT_EQ(ticked(grid), QStringLiteral("8501 8502 8503"));
            Walker::click(w, QStringLiteral("Envia"));
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(scalar(states1085), QStringLiteral("8501A 8502P 8503D")) << progress(w).toStdString();
            EXPECT_EQ(ticked(invoices(w)), QStringLiteral("8501 8502 8503"));
            for (const char* line : {"NFe 8501 adicionado ao lote.", "NFe: 8501 : Autorizado o uso da NF-e"})
                EXPECT_TRUE(progress(w).contains(QString::fromUtf8(line))) << line << "\n" << progress(w).toStdString();
            ASSERT_NO_FATAL_FAILURE(choose(w, {QStringLiteral("8502")}));
            Walker::click(w, QStringLiteral("Resolve"));
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(scalar(states1085), QStringLiteral("8501A 8502A 8503D")) << progress(w).toStdString();
            EXPECT_EQ(ticked(invoices(w)), QStringLiteral("8502 8503"));
            EXPECT_TRUE(progress(w).contains(QStringLiteral("8502"))) << progress(w).toStdString();
            ASSERT_NO_FATAL_FAILURE(choose(w, {QStringLiteral("8503")}));
            Walker::click(w, QStringLiteral("Envia"));
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(scalar(states1085), QStringLiteral("8501A 8502A 8503A")) << progress(w).toStdString();
            EXPECT_EQ(ticked(invoices(w)), QStringLiteral("8503"));
            EXPECT_TRUE(progress(w).contains(QStringLiteral("NFe: 8503 : Autorizado o uso da NF-e")))
                << progress(w).toStdString();
        });
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Autorizados")}));
        QTableView* grid = loadLists(screen);
        ASSERT_TRUE(Walker::row(grid, QStringLiteral("Romaneio"), QStringLiteral("1085")))
            << Walker::columnTexts(grid, QStringLiteral("Romaneio")).join(u' ').toStdString();
        EXPECT_EQ(grid->model()->index(grid->currentIndex().row(), Walker::column(grid, QStringLiteral("Notas Autorizadas")))
                      .data()
                      .toString()
                      .trimmed(),
                  QStringLiteral("3"));
    });
    expectMessages();
    expectFits();
}

// Company 3 names no document model of commitment: the centre's "Termo
// Compromisso" on load list 1085 says where it is configured, prints nothing.
TEST_F(WalkTest, TheCentresTermoCompromissoAsksForItsDocumentModel)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    open(3, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Faturados")}));
        centre(screen, QStringLiteral("1085"), [&](QWidget* w) {
            Walker::answer(QStringLiteral("É necessário parametrizar o documento referente ao Termo de Compromisso"),
                           QStringLiteral("OK"));
            ASSERT_TRUE(Walker::click(w, QStringLiteral("Termo Compromisso")));
            EXPECT_TRUE(Walker::settled());
        });
    });
    expectMessages({QStringLiteral("É necessário parametrizar o documento referente ao Termo de Compromisso nos "
                                   "Parâmetros Comerciais aba Faturamento. Verifique!")});
    expectFits();
}

// Company 3's centre voids a range of its NF-e series: "Inutiliza" opens
// "Inutilização" with the two ranges voided earlier (one of the NFS-e
// series); the new range typed, "&Inutilizar", confirmed, goes to the demo
// manager, whose protocol the range keeps.
TEST_F(WalkTest, CompanyThreeVoidsARangeOfItsNFeNumbersInTheCentre)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    open(3, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Faturados")}));
        centre(screen, QStringLiteral("1085"), [&](QWidget* w) {
            Walker::onNextWindow(QStringLiteral("Inutilização"), [](QWidget* t) {
                EXPECT_EQ(t->windowTitle(), QStringLiteral("Inutilização"));
                QTableView* ranges = Walker::grid(t, QStringLiteral("Faixa Inicial"));
                ASSERT_NE(ranges, nullptr) << Walker::texts(t).toStdString();
                EXPECT_EQ(Walker::columnTexts(ranges, QStringLiteral("Faixa Inicial")).join(u' '),
                          QStringLiteral("41 8490"));
                Walker::type(Walker::field(t, QStringLiteral("Série")), QStringLiteral("1"));
                Walker::type(Walker::field(t, QStringLiteral("Faixa Inicial")), QStringLiteral("8496"));
                Walker::type(Walker::field(t, QStringLiteral("Faixa Final")), QStringLiteral("8499"));
                Walker::type(Walker::field(t, QStringLiteral("Motivo")), QStringLiteral("Numeros reservados e nao emitidos"));
                Walker::answer(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"), QStringLiteral("Sim"));
                Walker::answer(QStringLiteral("Inutilizacao de numero homologado"), QStringLiteral("OK"));
                Walker::click(t, QStringLiteral("&Inutilizar"));
                EXPECT_TRUE(Walker::settled());
                EXPECT_EQ(Walker::columnTexts(ranges, QStringLiteral("Faixa Inicial")).join(u' '),
                          QStringLiteral("8496 41 8490"));
                t->close();
            });
            Walker::click(w, QStringLiteral("Inutiliza"));
            EXPECT_TRUE(Walker::settled());
        });
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws(' ', serie, numero_inicial, numero_final, numero_protocolo <> '') "
                                    "FROM korva_mat.inutilizacao_nfe WHERE codigo_empresa = 3 AND numero_inicial = 8496")),
              QStringLiteral("1 8496 8499 t"));
    expectMessages({QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"),
                    QStringLiteral("Inutilizacao de numero homologado")});
    expectFits();
}

// Company 3's centre cancels both authorised NF-e of load list 1200: the
// justification typed, "Desistência da Venda" for 1201 shipped by reader,
// its closed reception taking the goods back. The manager confirms; the
// database holds them cancelled with the date and protocol the manager gave.
TEST_F(WalkTest, LoadList1200IsCancelledInTheCentre)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    open(3, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Faturados"), QStringLiteral("Autorizados")}));
        centre(screen, QStringLiteral("1200"), [&](QWidget* w) {
            QTableView* grid = invoices(w);
            ASSERT_NE(grid, nullptr) << Walker::texts(w).toStdString();
            EXPECT_EQ(ticked(grid), QString());
            ASSERT_NO_FATAL_FAILURE(choose(w, {QStringLiteral("1201"), QStringLiteral("1202")}));
            Walker::answer(QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), QStringLiteral("Sim"));
            Walker::onNextWindow(QStringLiteral("Cancelamento"), [](QWidget* d) {
                Walker::type(Walker::field(d, QStringLiteral("Justificativa")),
                             QStringLiteral("Cliente desistiu da compra antes da entrega"));
                Walker::click(d, QStringLiteral("Desistência da Venda"));
                Walker::type(Walker::field(d, QStringLiteral("Recepção Física")), QStringLiteral("1201"));
                Walker::click(d, QStringLiteral("&OK"));
            });
            Walker::click(w, QStringLiteral("Cancela"));
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(ticked(invoices(w)), QStringLiteral("1201 1202"));
            EXPECT_EQ(progress(w).count(QStringLiteral("Cancelamento de NF-e homologado")), 2) << progress(w).toStdString();
        });
    });
    EXPECT_EQ(scalar(QStringLiteral(
                  "SELECT string_agg(concat(id_nota_fiscal, situacao, '/', data_cancelamento IS NOT NULL, '/', "
                  "protocolo_cancelamento <> ''), ' ' ORDER BY id_nota_fiscal) FROM korva_nfe.nota_fiscal "
                  "WHERE id_nota_fiscal IN (1201, 1202)")),
              QStringLiteral("1201C/t/t 1202C/t/t"));
    // The database's cancellation of 1201 took the goods back into the reception typed.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(motivo_cancelamento, '/', id_recepcao_fisica), ' ') FROM "
                                    "korva_nfe.nota_fiscal_cancelamento WHERE id_nota_fiscal = 1201")),
              QStringLiteral("D/1201"));
    EXPECT_EQ(Walker::takeMessages(), QStringList{QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?")});
    expectFits();
}

// Cancelling NF-e 1201 of load list 1200 for "Novo Faturamento" with order
// 1211 replacing it: "Transferir Expedição" moves its four shipped boxes to
// 1211 on the transfer screen's show, its controls locked; leaving the
// cancellation unconfirmed brings the boxes back to 1201.
TEST_F(WalkTest, LoadList1200MovesTheShippedBoxesOfACancelledInvoiceAndBack)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    const QString onde = QStringLiteral(
        "SELECT string_agg(l.numero_caixa || ':' || i.sequencial_pedido, ' ' ORDER BY l.numero_caixa) FROM "
        "korva_ven.item_pedido_lote l JOIN korva_ven.item_pedido i ON i.sequencial_item_pedido = "
        "l.sequencial_item_pedido WHERE l.numero_caixa LIKE '0012010%'");
    QString durante;
    QStringList caixasNaTela;
    bool travada = false;
    open(3, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Faturados"), QStringLiteral("Autorizados")}));
        centre(screen, QStringLiteral("1200"), [&](QWidget* w) {
            ASSERT_NO_FATAL_FAILURE(choose(w, {QStringLiteral("1201")}));
            Walker::answer(QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), QStringLiteral("Sim"));
            Walker::onNextWindow(QStringLiteral("Cancelamento"), [&](QWidget* d) {
                Walker::type(Walker::field(d, QStringLiteral("Justificativa")),
                             QStringLiteral("Nota emitida com o pedido errado, refaturar"));
                Walker::click(d, QStringLiteral("Novo Faturamento"));
                Walker::type(Walker::field(d, QStringLiteral("edtPedidoDestino")), QStringLiteral("1211"));
                Walker::onNextWindow(QStringLiteral("Exportação de Produtos Expedidos"), [&](QWidget* t) {
                    QAbstractButton* todos = Walker::button(t, QStringLiteral(">>"));
                    travada = todos && !todos->isEnabled();
                    const QList<QTableView*> grades = t->findChildren<QTableView*>(QStringLiteral("cxGridDestino"));
                    if (!grades.isEmpty())
                        caixasNaTela = Walker::columnTexts(grades.first(), QStringLiteral("Número Caixa"));
                    Walker::click(t, QStringLiteral("&Sair"));
                });
                Walker::answer(QStringLiteral("Transferência Concluída"), QStringLiteral("OK"));
                Walker::click(d, QStringLiteral("Transferir Expedição"));
                durante = scalar(onde);
                Walker::click(d, QStringLiteral("&Sair"));
            });
            Walker::click(w, QStringLiteral("Cancela"));
            EXPECT_TRUE(Walker::settled());
        });
    });
    EXPECT_TRUE(travada);
    EXPECT_EQ(caixasNaTela, (QStringList{QStringLiteral("00120101"), QStringLiteral("00120102"),
                                         QStringLiteral("00120103"), QStringLiteral("00120104")}));
    EXPECT_EQ(durante, QStringLiteral("00120101:1211 00120102:1211 00120103:1211 00120104:1211"));
    EXPECT_EQ(scalar(onde), QStringLiteral("00120101:1201 00120102:1201 00120103:1201 00120104:1201"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1201")),
              QStringLiteral("A"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_ven.controle_etiqueta WHERE numero_caixa LIKE "
                                    "'0012010%'")),
              QStringLiteral("0"));
    const QStringList messages = Walker::takeMessages();
    EXPECT_TRUE(messages.contains(QStringLiteral("Transferência Concluída"))) << messages.join(u'\n').toStdString();
    expectFits();
}

// "Preview" of load list 1400's two authorised NF-e: the demo manager serves
// their DANFE, joined into one PDF the log names when no program opens it.
TEST_F(WalkTest, LoadList1400PreviewsTheDanfeOfItsAuthorisedNFe)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    QString pdf;
    open(3, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Faturados"), QStringLiteral("Autorizados")}));
        centre(screen, QStringLiteral("1400"), [&](QWidget* w) {
            QTableView* grid = invoices(w);
            ASSERT_NE(grid, nullptr) << Walker::texts(w).toStdString();
            EXPECT_EQ(ticked(grid), QStringLiteral("1404"));
            ASSERT_NO_FATAL_FAILURE(choose(w, {QStringLiteral("1401"), QStringLiteral("1402")}));
            Walker::click(w, QStringLiteral("Preview"));
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(ticked(invoices(w)), QStringLiteral("1401 1402"));
            ASSERT_NO_FATAL_FAILURE(previewedPdf(w, pdf));
        });
    });
    // One DANFE a page, in the session's private folder.
    EXPECT_EQ(korva::test::paginasPdf(pdf), 2) << pdf.toStdString();
    EXPECT_EQ((QFileInfo(QFileInfo(pdf).absolutePath()).permissions() & QFileDevice::Permissions(0x7077)).toInt(),
              (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner).toInt())
        << pdf.toStdString();
    expectMessages();
    expectFits();
}

// Company 1 has no NF-e: "&eDoc" on load list 1580 shows the form panel,
// whose "Imprime" (the first number confirmed) prints both invoices with
// their category's layout as one document into the file the print dialog
// offers, and leaves them printed; the layout list opens by name and its
// layout's "A&brir Arquivo" shows the template in the designer.
TEST_F(WalkTest, LoadList1580PrintsItsInvoicesOnPrePrintedForms)
{
    const QString states1580 = QStringLiteral("SELECT string_agg(situacao, ' ' ORDER BY id_nota_fiscal) FROM "
                                              "korva_nfe.nota_fiscal WHERE id_nota_fiscal IN (15801, 15802)");
    open(1, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Faturados"), QStringLiteral("Autorizados")}));
        centre(screen, QStringLiteral("1580"), [&](QWidget* w) {
            QTableView* grid = invoices(w);
            ASSERT_NE(grid, nullptr) << Walker::texts(w).toStdString();
            EXPECT_EQ(ticked(grid), QStringLiteral("5801 5802"));
            Walker::onNextWindow(QStringLiteral("confirmação do número"), [](QWidget* d) {
                Walker::type(Walker::field(d, QStringLiteral("Número")), QStringLiteral("5801"));
                Walker::click(d, QStringLiteral("&OK"));
            });
            acceptPrint(QStringLiteral("impressão das notas 5801 e 5802"));
            Walker::click(w, QStringLiteral("Imprime"));
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(scalar(states1580), QStringLiteral("A A")) << progress(w).toStdString();
            EXPECT_EQ(ticked(invoices(w)), QStringLiteral("5801 5802"));
        });
    });
    EXPECT_EQ(korva::test::paginasPdf(pdfFile()), 2) << pdfFile().toStdString();
    expectMessageCount(0);
    // The layout's "A&brir Arquivo" opens the designer over its template, for
    // the demo user too (only saving needs the maintainers' role).
    QString shown;
    openByName("layout-nota-fiscal", 1, QStringLiteral("Layout Nota Fiscal"), [&](QWidget* w) {
        QTableView* grid = Walker::grid(w, QStringLiteral("Descrição"));
        ASSERT_NE(grid, nullptr) << Walker::texts(w).toStdString();
        EXPECT_EQ(Walker::columnTexts(grid, QStringLiteral("Descrição")),
                  QStringList{QStringLiteral("NOTA FISCAL FORMULARIO 18X18")});
        ASSERT_TRUE(Walker::row(grid, QStringLiteral("Descrição"), QStringLiteral("NOTA FISCAL FORMULARIO 18X18")));
        Walker::onNextWindow(QStringLiteral("detalhe do layout"), [&](QWidget* detail) {
            EXPECT_EQ(detail->windowTitle(), QStringLiteral("Detalhes Layout Nota Fiscal"));
            Walker::onNextWindow(QStringLiteral("gerador de relatórios"), [&](QWidget* designer) {
                EXPECT_EQ(designer->windowTitle(), QStringLiteral("Gerador de Relatórios"));
                if (auto* memo = designer->findChild<QPlainTextEdit*>())
                    shown = memo->toPlainText();
                designer->close();
            });
            ASSERT_TRUE(Walker::click(detail, QStringLiteral("A&brir Arquivo")));
            EXPECT_TRUE(Walker::settled());
            detail->close();
        });
        ASSERT_TRUE(Walker::click(w, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
    });
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown, scalar(QStringLiteral("SELECT convert_from(layout, 'UTF8') FROM korva_fis.layout_nota_fiscal "
                                           "WHERE id_layout_nota_fiscal = 1580")));
    expectMessages();
    expectFits();
}

// --language 3 and 2: the message dialogs' captions and buttons in English
// and Spanish, the message itself in Portuguese ("Pe&didos" with no load list
// ticked); the module's language goes back to Portuguese for the next walk.
TEST_F(WalkTest, TheLanguageHandedOverCaptionsTheMessageDialogs)
{
    const struct {
        int language;
        const char* caption;
    } cases[] = {{3, "Warning"}, {2, "Advertencia"}, {1, "Aviso"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        open(1, c.language, [&](QWidget* screen) {
            Walker::onNextWindow(QStringLiteral("aviso sem romaneio"), [&](QWidget* box) {
                EXPECT_EQ(box->windowTitle(), QString::fromUtf8(c.caption));
                EXPECT_TRUE(Walker::texts(box).contains(QStringLiteral("Não foi selecionado um romaneio para exibir os "
                                                                       "pedidos.")))
                    << Walker::texts(box).toStdString();
                accept(box, QStringLiteral("aviso sem romaneio"));
            });
            ASSERT_TRUE(Walker::click(screen, QStringLiteral("Pe&didos")));
            EXPECT_TRUE(Walker::settled());
        });
    }
    expectFits();
}

// Company 1's screen controls its invoicing days; company 3 picked in the
// box shows company 3's day (the demo opens it for every company), and
// "Envia" on its load list 1085 goes through with that day.
TEST_F(WalkTest, CompanyThreePickedInTheBoxShowsItsOwnDayAndSends)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    open(1, [&](QWidget* screen) {
        auto* combo = screen->findChild<QComboBox*>(QStringLiteral("combo_empresas"));
        ASSERT_TRUE(Walker::choose(combo, QStringLiteral("03)")));
        EXPECT_TRUE(Walker::settled());
        auto* dia = screen->findChild<QLabel*>(QStringLiteral("pnl_EtiquetaSituacaoFat"));
        ASSERT_NE(dia, nullptr);
        EXPECT_TRUE(dia->isVisible());
        EXPECT_EQ(dia->text(), QStringLiteral("ABERTO"));
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Faturados")}));
        centre(screen, QStringLiteral("1085"), [&](QWidget* w) {
            Walker::click(w, QStringLiteral("Envia"));
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(progress(w).contains(QStringLiteral("NFe: 8501 : Autorizado o uso da NF-e")))
                << progress(w).toStdString();
            // The log shows its newest line, the outcome.
            auto* log = w->findChild<QTextEdit*>(QStringLiteral("RichProgresso"));
            ASSERT_NE(log, nullptr);
            EXPECT_EQ(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());
        });
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 8501")),
              QStringLiteral("A"));
    expectFits();
}

// Load list 1085 sent, its authorised 8501 mailed again ("Reenvia Email")
// and its XML exported ("Exporta XML") into the folder the user picks.
TEST_F(WalkTest, LoadList1085IsMailedAndExportedInTheCentre)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    open(3, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Faturados")}));
        centre(screen, QStringLiteral("1085"), [&](QWidget* w) {
            Walker::click(w, QStringLiteral("Envia"));
            EXPECT_TRUE(Walker::settled());
            ASSERT_NO_FATAL_FAILURE(choose(w, {QStringLiteral("8501")}));
            Walker::answer(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"), QStringLiteral("Sim"));
            Walker::click(w, QStringLiteral("Reenvia Email"));
            EXPECT_TRUE(Walker::settled());
            // One request for each fiscal address of the customer.
            EXPECT_EQ(progress(w).count(QStringLiteral(
                          "Email enviado com sucesso! Nota: 8501 ! Destinatário :Supermercado Exemplo Ltda")),
                      2)
                << progress(w).toStdString();
            EXPECT_EQ(ticked(invoices(w)), QStringLiteral("8501"));
            Walker::answer(QStringLiteral("Deseja realmente Exportar o XML?"), QStringLiteral("Sim"));
            Walker::onNextWindow(QStringLiteral("pasta da exportação"), [&](QWidget* d) {
                auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(name, nullptr) << Walker::texts(d).toStdString();
                Walker::type(name, folder.path());
                accept(d, QStringLiteral("pasta da exportação"));
            });
            Walker::click(w, QStringLiteral("Exporta XML"));
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(progress(w).contains(QStringLiteral("Xml gerado com Sucesso no caminho: ") + folder.path()))
                << progress(w).toStdString();
            EXPECT_EQ(ticked(invoices(w)), QStringLiteral("8501"));
        });
    });
    const QString key = scalar(QStringLiteral("SELECT chave_acesso FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 8501"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{key + QStringLiteral(".xml")});
    EXPECT_EQ(Walker::takeMessages(), (QStringList{QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"),
                                                   QStringLiteral("Deseja realmente Exportar o XML?")}));
    expectFits();
}

// Company 3's apt load list 1089 from the invoicing run to authorised NF-e:
// "Faturar", "&eDoc", "Envia" (the manager checks each as the authority
// does), "Preview" of their DANFE; the red strip counts the two NF-e that
// wait in EPEC.
TEST_F(WalkTest, LoadList1089IsInvoicedAuthorisedAndPreviewed)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    const QString states1089 = QStringLiteral(
        "SELECT string_agg(nf.situacao, ' ' ORDER BY nf.id_nota_fiscal) FROM korva_nfe.nota_fiscal nf JOIN "
        "korva_mat.nota_saida ns USING (id_nota_fiscal) WHERE ns.sequencial_romaneio = 1089");
    QString pdf;
    open(3, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Aptos a Faturar")}));
        ASSERT_NO_FATAL_FAILURE(invoice(screen, QStringLiteral("1089")));
        EXPECT_EQ(scalar(states1089), QStringLiteral("D D")) << Walker::takeMessages().join(u'\n').toStdString();
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Faturados")}));
        centre(screen, QStringLiteral("1089"), [&](QWidget* w) {
            EXPECT_TRUE(Walker::texts(w).contains(QStringLiteral("Documentos em Contingência não Autorizados: 2")))
                << Walker::texts(w).toStdString();
            QTableView* grid = invoices(w);
            ASSERT_NE(grid, nullptr) << Walker::texts(w).toStdString();
            const QString both = Walker::columnTexts(grid, QStringLiteral("Documento")).join(u' ');
            EXPECT_EQ(ticked(grid), both);
            Walker::click(w, QStringLiteral("Envia"));
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(scalar(states1089), QStringLiteral("A A")) << progress(w).toStdString();
            EXPECT_EQ(ticked(invoices(w)), both);
            // The carrier's e-mail and the customer's expedition file are queued.
            EXPECT_TRUE(progress(w).contains(QStringLiteral("E-mail do Romaneio (1089) enviado para Transportadora (1).")))
                << progress(w).toStdString();
            EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva.notificacao_anexo WHERE nome_arquivo LIKE "
                                            "'EXPEDICAO_NF%.csv'")),
                      QStringLiteral("1"));
            Walker::click(w, QStringLiteral("Preview"));
            EXPECT_TRUE(Walker::settled());
            ASSERT_NO_FATAL_FAILURE(previewedPdf(w, pdf));
        });
    });
    EXPECT_EQ(korva::test::paginasPdf(pdf), 2) << pdf.toStdString();
    EXPECT_EQ(Walker::takeMessages(), (QStringList{QStringLiteral("Confirma a geração do Faturamento ?"),
                                                   QStringLiteral("Processamento Concluído!")}));
    expectFits();
}

// The two NF-e of 1086 issued in EPEC, from the centre's red strip: its
// "Transmitir" opens their screen, "&Resolver" finds both authorised by the
// manager and the screen's counters show it.
TEST_F(WalkTest, TheNFeWaitingInEpecAreResolvedFromTheCentresStrip)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    open(3, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Faturados")}));
        centre(screen, QStringLiteral("1085"), [&](QWidget* w) {
            EXPECT_TRUE(Walker::texts(w).contains(QStringLiteral("Documentos em Contingência não Autorizados: 2")))
                << Walker::texts(w).toStdString();
            Walker::onNextWindow(QStringLiteral("Documentos em Contingência EPEC não Autorizados"), [](QWidget* epec) {
                Walker::click(epec, QStringLiteral("Selecionar Todos"));
                Walker::click(epec, QStringLiteral("&Resolver"));
                EXPECT_TRUE(Walker::settled());
                EXPECT_TRUE(Walker::texts(epec).contains(
                    QStringLiteral("Documentos Enviados: | 2 / 2 | Autorizados: | 2 | Com Erro: | 0")))
                    << Walker::texts(epec).toStdString();
                epec->close();
            });
            Walker::click(w, QStringLiteral("Transmitir"));
            EXPECT_TRUE(Walker::settled());
            // Nothing waits any more: the strip goes.
            auto* strip = w->findChild<QWidget*>(QStringLiteral("pnlAlerta"));
            ASSERT_NE(strip, nullptr);
            EXPECT_FALSE(strip->isVisible()) << Walker::texts(w).toStdString();
            for (const char* line : {"NFe: 8511 : Autorizado o uso da NF-e", "NFe: 8512 : Autorizado o uso da NF-e"})
                EXPECT_TRUE(progress(w).contains(QString::fromUtf8(line))) << line << "\n" << progress(w).toStdString();
        });
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(id_nota_fiscal || situacao, ' ' ORDER BY id_nota_fiscal) FROM "
                                    "korva_nfe.nota_fiscal WHERE id_nota_fiscal IN (8511, 8512)")),
              QStringLiteral("8511A 8512A"));
    expectMessages();
    expectFits();
}

// korva --tela nfce: the point of sale's stand-in sends the demo's coupons,
// three as NFC-e and the one the buyer asked as NF-e, to the demo's manager,
// and the tape tells each authorisation.
TEST_F(WalkTest, ThePointOfSaleStandInSendsTheDemosCoupons)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    openByName("nfce", 3, QStringLiteral("Ponto de venda (demonstração) - NFC-e"), [&](QWidget* w) {
        QTableView* grid = Walker::grid(w, QStringLiteral("Cupom"));
        ASSERT_NE(grid, nullptr) << Walker::texts(w).toStdString();
        for (const char* cupom : {"3101", "3102", "3103", "3104"}) {
            ASSERT_TRUE(Walker::row(Walker::grid(w, QStringLiteral("Cupom")), QStringLiteral("Cupom"),
                                    QLatin1String(cupom)))
                << cupom;
            Walker::click(w, qstrcmp(cupom, "3104") == 0 ? QStringLiteral("Enviar NF-e") : QStringLiteral("Enviar NFC-e"));
            EXPECT_TRUE(Walker::settled());
        }
        const QString fita = w->findChild<QTextEdit*>(QStringLiteral("mmFita"))->toPlainText();
        EXPECT_EQ(fita.count(QStringLiteral("Autorizado o uso da NFCe")), 3) << fita.toStdString();
        EXPECT_EQ(fita.count(QStringLiteral("Autorizado o uso da NFe")), 1) << fita.toStdString();
        Walker::click(w, QStringLiteral("Fechar"));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(id_cupom || situacao, ' ' ORDER BY id_cupom) FROM korva_pdv.cupom "
                                    "WHERE id_cupom < 3105")),
              QStringLiteral("3101A 3102A 3103A 3104A"));
    expectMessages();
    expectFits();
}

// The prompt of the stand-in answered with the text.
void typeAndAccept(QWidget* w, const QString& text, const QString& what)
{
    auto* edit = w->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr) << what.toStdString();
    edit->setText(text);
    accept(w, what);
}

// The demo's authorised coupon 3105 is reprinted by the print service,
// mailed and cancelled, and 3106 goes to the third till's SAT, by the
// stand-in's buttons.
TEST_F(WalkTest, ThePointOfSaleStandInFollowsUpAnAuthorisedCouponAndSendsACfe)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    openByName("nfce", 3, QStringLiteral("Ponto de venda (demonstração) - NFC-e"), [&](QWidget* w) {
        ASSERT_TRUE(Walker::row(Walker::grid(w, QStringLiteral("Cupom")), QStringLiteral("Cupom"), QStringLiteral("3105")));
        Walker::click(w, QStringLiteral("Reimprimir"));
        EXPECT_TRUE(Walker::settled());
        Walker::onNextWindow(QStringLiteral("e-mail"), [](QWidget* d) {
            typeAndAccept(d, QStringLiteral("maria.souza@exemplo.com.br"), QStringLiteral("e-mail"));
        });
        Walker::click(w, QStringLiteral("Enviar e-mail"));
        EXPECT_TRUE(Walker::settled());
        Walker::onNextWindow(QStringLiteral("justificativa"), [](QWidget* d) {
            typeAndAccept(d, QStringLiteral("Cliente desistiu da compra"), QStringLiteral("justificativa"));
        });
        Walker::click(w, QStringLiteral("Cancelar"));
        EXPECT_TRUE(Walker::settled());
        ASSERT_TRUE(Walker::row(Walker::grid(w, QStringLiteral("Cupom")), QStringLiteral("Cupom"), QStringLiteral("3106")));
        Walker::click(w, QStringLiteral("Enviar CF-e SAT"));
        EXPECT_TRUE(Walker::settled());
        const QString fita = w->findChild<QTextEdit*>(QStringLiteral("mmFita"))->toPlainText();
        EXPECT_TRUE(fita.contains(QStringLiteral("E-mail enviado para: maria.souza@exemplo.com.br"))) << fita.toStdString();
        EXPECT_TRUE(fita.contains(QStringLiteral("Evento Registrado e Vinculado a NFCe!"))) << fita.toStdString();
        EXPECT_TRUE(fita.contains(QStringLiteral("Autorizado o uso da CFe"))) << fita.toStdString();
        Walker::click(w, QStringLiteral("Fechar"));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(id_cupom || situacao, ' ' ORDER BY id_cupom) FROM korva_pdv.cupom "
                                    "WHERE id_cupom >= 3105")),
              QStringLiteral("3105C 3106A"));
    expectMessages();
    expectFits();
}

// Company 3's load list 1091 travels on trip 910: "&eDoc" shows its "Viagem"
// tab with the trip's two CT-e ticked; "Envia" has the demo manager authorise
// 9101 while 9102, its truck's capacity too long, stays in typing.
TEST_F(WalkTest, LoadList1091SendsTheCTeOfItsTrip)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    const QString states = QStringLiteral(
        "SELECT string_agg(id_cte || situacao, ' ' ORDER BY id_cte) FROM korva_fis.cte WHERE id_cte IN (9101, 9102)");
    open(3, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(::states(screen, {QStringLiteral("Faturados"), QStringLiteral("Autorizados")}));
        centre(screen, QStringLiteral("1091"), [&](QWidget* w) {
            ASSERT_TRUE(Walker::tab(w, QStringLiteral("Viagem"))) << Walker::texts(w).toStdString();
            EXPECT_TRUE(Walker::settled());
            QTableView* trip = Walker::grid(w, QStringLiteral("Viagem"));
            ASSERT_NE(trip, nullptr) << Walker::texts(w).toStdString();
            EXPECT_EQ(ticked(trip), QStringLiteral("9101 9102"));
            EXPECT_TRUE(Walker::texts(w).contains(QStringLiteral("DACTE"))) << Walker::texts(w).toStdString();
            Walker::click(w, QStringLiteral("Envia"));
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(scalar(states), QStringLiteral("9101A 9102D")) << progress(w).toStdString();
            for (const char* line : {"ERRO TAG CTe 9102.O campo Capacidade (KG)", "CTe: 9101 : Resultado: 100"})
                EXPECT_TRUE(progress(w).contains(QString::fromUtf8(line))) << line << "\n" << progress(w).toStdString();
        });
    });
    expectMessages();
    expectFits();
}

// `korva --tela NOME CHAVE...` as the host opens it: company 3's session, the
// module loaded, passos on the centre when it shows.
static void screenByName(korva::host::PgConnection& connection, const char* nome, const QStringList& chaves,
                  const std::function<void(QWidget*)>& passos)
{
    const korva::host::ScreenName* tela = korva::host::findScreen(QLatin1String(nome));
    ASSERT_NE(tela, nullptr);
    korva::host::HandOver::write(connection, 1, 3);
    korva::host::ModuleLibrary module(qEnvironmentVariable("KORVA_MODULE_PATH"));
    bool visto = false;
    Walker::onNextWindow(QStringLiteral("Gerenciador e-Doc"), [&](QWidget* w) {
        passos(w);
        visto = true;
        w->close();
    });
    EXPECT_EQ(korva::host::openScreen(module, connection, *tela, chaves, [](const char* what) { ADD_FAILURE() << what; }),
              0);
    EXPECT_TRUE(Walker::settled());
    module.close();
    EXPECT_TRUE(visto);
}

// `korva --tela cte 9103` and `korva --tela viagem 910`: the centre on the
// lone CT-e and on the trip's two, with the demo manager's status.
TEST_F(WalkTest, TheCTeAndTripScreensOpenByName)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    struct Caso {
        const char* nome;
        QStringList chaves;
        QString coluna;
        QString documentos;
    };
    for (const Caso& c : {Caso{"cte", {QStringLiteral("9103")}, QStringLiteral("Tipo Cte"), QStringLiteral("9103")},
                          Caso{"viagem", {QStringLiteral("910")}, QStringLiteral("Viagem"),
                               QStringLiteral("9101 9102")}}) {
        SCOPED_TRACE(c.nome);
        korva::host::PgConnection connection = connect();
        screenByName(connection, c.nome, c.chaves, [&](QWidget* w) {
            QTableView* grid = Walker::grid(w, c.coluna);
            ASSERT_NE(grid, nullptr) << Walker::texts(w).toStdString();
            EXPECT_EQ(ticked(grid), c.documentos);
            EXPECT_TRUE(Walker::texts(w).contains(QStringLiteral("DACTE"))) << Walker::texts(w).toStdString();
        });
    }
    EXPECT_EQ(korva::host::findScreen(QStringLiteral("mdfe")), nullptr);
    expectMessages();
    expectFits();
}

// `korva --tela nfse 9301 9302`: the centre's NFS-e tab on the demo's two
// service invoices in typing, both ticked, sent and authorised.
TEST_F(WalkTest, TheNFSeTabOpensByName)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    korva::host::PgConnection connection = connect();
    screenByName(connection, "nfse", {QStringLiteral("9301"), QStringLiteral("9302")}, [&](QWidget* w) {
        QTableView* grid = Walker::grid(w, QStringLiteral("Tomador"));
        ASSERT_NE(grid, nullptr) << Walker::texts(w).toStdString();
        EXPECT_EQ(ticked(grid), QStringLiteral("301 302"));
        // "Envia": the manager takes both RPS; each asks for its key, which
        // the demo leaves to the city hall ("Cancela"), and the resolve after
        // it authorises them.
        for (int i = 0; i < 2; ++i)
            Walker::onNextWindow(QStringLiteral("chave da NFS-e"), [](QWidget* chave) {
                EXPECT_EQ(chave->windowTitle(), QStringLiteral("Informe Chave NFSe"));
                EXPECT_TRUE(Walker::click(chave, QStringLiteral("&Cancela")));
            });
        ASSERT_TRUE(Walker::click(w, QStringLiteral("Envia")));
        EXPECT_TRUE(Walker::settled());
        const QStringList situacoes = Walker::columnTexts(grid, QStringLiteral("Situação"));
        EXPECT_EQ(situacoes.size(), 2);
        for (const QString& s : situacoes)
            EXPECT_TRUE(s.startsWith(QStringLiteral("Autoriza"))) << s.toStdString();
    });
    expectMessages();
    expectFits();
}

// `korva --tela nfe 9971`: the centre on company 3's authorised return NF-e
// 3971; "Documentos" previews its credit voucher, which stays unused.
TEST_F(WalkTest, TheReturnNFeOpensByNameAndDocumentosPreviewsItsVoucher)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    korva::host::PgConnection connection = connect();
    int previas = 0;
    screenByName(connection, "nfe", {QStringLiteral("9971")}, [&](QWidget* w) {
        EXPECT_TRUE(Walker::texts(w).contains(QStringLiteral("3971"))) << Walker::texts(w).toStdString();
        Walker::onNextWindow(QStringLiteral("Visualização"), [&](QWidget* p) {
            ++previas;
            p->close();
        });
        ASSERT_TRUE(Walker::click(w, QStringLiteral("Documentos")));
        EXPECT_TRUE(Walker::settled());
    });
    EXPECT_EQ(previas, 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT voucher_utilizado FROM korva_ven.boletim_ocorrencia_dev "
                                    "WHERE id_boletim_ocorrencia_dev = 9971")),
              QStringLiteral("0"));
    expectMessages();
    expectFits();
}

// korva --demo --tela certificado 99086 --certificado
// ex_impressao_certificado_sanitario_quenvar --guia ex_impressao_guia_transito_rebuz:
// the demo's invoice of both kinds previews its inedible Quenvar certificate
// on two forms and its Rebuz guide with the products' codes.
TEST_F(WalkTest, TheDemosManualInvoicePreviewsItsCertificateAndGuide)
{
    // As --certificado and --guia set them.
    EXPECT_EQ(scalar(QStringLiteral("UPDATE korva.config_korva SET imprime_certificado_inspecao = "
                                    "'ex_impressao_certificado_sanitario_quenvar', imprime_guia_transito = "
                                    "'ex_impressao_guia_transito_rebuz' RETURNING 1")),
              QStringLiteral("1"));
    Walker::onNextWindow(QStringLiteral("Parâmetros de Impressão do Certificado / Guia"), [](QWidget* screen) {
        EXPECT_EQ(screen->windowTitle(), QStringLiteral("Parâmetros de Impressão do Certificado / Guia"));
        Walker::answer(QStringLiteral("Informe o tipo de Documento para imprimir!"), QStringLiteral("OK"));
        Walker::click(screen, QStringLiteral("&Visualiza"));
        EXPECT_TRUE(Walker::settled());
        previewCertificateAndGuide(screen, QStringLiteral("ABC1D23"), QStringLiteral("Página 1 de 2"),
                                   QStringLiteral("de 2"));
    });
    openScreen(QStringLiteral("certificado"), {QStringLiteral("99086")});
    EXPECT_TRUE(Walker::settled());
    EXPECT_EQ(Walker::takeMessages(), QStringList{QStringLiteral("Informe o tipo de Documento para imprimir!")});
    expectFits();
}

TEST_F(WalkTest, TheDemosSecondCompanyPreviewsTheRuzCateloCertificateAndTheMurtazelaGuide)
{
    EXPECT_EQ(scalar(QStringLiteral("UPDATE korva.config_korva SET imprime_certificado_inspecao = "
                                    "'ex_impressao_certificado_sanitario_ruz_catelo', imprime_guia_transito = "
                                    "'ex_impressao_guia_transito_murtazela' RETURNING 1")),
              QStringLiteral("1"));
    Walker::onNextWindow(QStringLiteral("Parâmetros de Impressão do Certificado / Guia"), [](QWidget* screen) {
        previewCertificateAndGuide(screen, QStringLiteral("DEF4G56"), QStringLiteral("Página 1 de 1"),
                                   QStringLiteral("Página 1 de 2"));
    });
    openScreen(QStringLiteral("certificado"), {QStringLiteral("99087")});
    EXPECT_TRUE(Walker::settled());
    EXPECT_EQ(Walker::takeMessages(), QStringList{});
    expectFits();
}

// Company 4's " Expedição ": "&Editar Pedido" on order 5704 opens its
// header, where the order's observation is changed and saved.
TEST_F(WalkTest, TheShippingTabEditsTheOrdersObservationOnItsHeader)
{
    open(4, [](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(toShip(screen, QStringLiteral("5704")));
        Walker::onNextWindow(QStringLiteral("Detalhe Pedido"), [](QWidget* header) {
            EXPECT_EQ(header->windowTitle(), QStringLiteral("Detalhe Pedido"));
            const QString texts = Walker::texts(header);
            QWidget* memo = Walker::field(header, QStringLiteral("DBMemo5"));
            ASSERT_NE(memo, nullptr) << texts.toStdString();
            Walker::type(memo, QStringLiteral("Entregar pela tarde, doca 3."));
            saveOpen(header);
        });
        Walker::click(screen, QStringLiteral("&Editar Pedido"));
        EXPECT_TRUE(Walker::settled());
        // Found again: its items are shown as before.
        QTableView* items = Walker::grid(screen, QStringLiteral("Expedido - Quantidade"));
        ASSERT_NE(items, nullptr);
        EXPECT_EQ(Walker::columnTexts(items, QStringLiteral("Produto")).join(u' '), QStringLiteral("601 602"));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT observacao_pedido FROM korva_ven.pedido WHERE sequencial_pedido = 5704")),
              QStringLiteral("Entregar pela tarde, doca 3."));
    expectMessages(QStringList{QStringLiteral("Fechar o pedido?")});
    expectFits();
}

// korva --tela pedidos for company 4: today's orders in their situations,
// their items expanded under them, and "&Altera" on the open order 25704 saving its observation.
TEST_F(WalkTest, TheOrderListShowsTodaysOrdersAndChangesOneOnItsHeader)
{
    openByName(QStringLiteral("pedidos"), 4, QStringLiteral("Digitação Pedido Venda"), [](QWidget* screen) {
        Walker::click(screen, QStringLiteral("&Localiza"));
        QTableView* orders = orderList(screen);
        ASSERT_NE(orders, nullptr) << Walker::texts(screen).toStdString();
        const QStringList numbers = Walker::columnTexts(orders, QStringLiteral("Nº Pedido"));
        const QStringList situations = Walker::columnTexts(orders, QStringLiteral("Situação"));
        QStringList rows;
        for (int i = 0; i < numbers.size(); ++i)
            rows << numbers[i].trimmed() + u' ' + situations.value(i).trimmed();
        rows.sort();
        // 25714 has two invoices, a row each; 25716 is the sales team's, 25961-25967 wait for a load list.
        EXPECT_EQ(rows.join(u'|'), QStringLiteral("25703 Expedido|25704 Incompleto|25710 Pendente|25711 Em Expedição|"
                                                  "25712 Aprovado|25713 Cancelado|25714 Faturado|25714 Faturado|"
                                                  "25715 Reprovado|25716 Aprovado|25720 Incompleto|25730 Incompleto|"
                                                  "25735 Incompleto|25921 Incompleto|25922 Aprovado|25923 Incompleto|"
                                                  "25924 Cancelado|25925 Aprovado|25926 Aprovado|25927 Aprovado|"
                                                  "25928 Incompleto|25929 Incompleto|25941 Pendente|25942 Faturado|"
                                                  "25943 Aprovado|25944 Aprovado|25945 Incompleto|25961 Aprovado|"
                                                  "25962 Aprovado|25963 Aprovado|25964 Aprovado|25966 Aprovado|"
                                                  "25967 Aprovado|25981 Incompleto|25982 Incompleto|"
                                                  "25996 Incompleto|25997 Incompleto"));
        // The items under their orders: 25704's two products.
        Walker::click(screen, QStringLiteral("Expandir Ítens"));
        QStringList products;
        for (QTableView* g : screen->findChildren<QTableView*>())
            if (g != orders && g->isVisible() && Walker::column(g, QStringLiteral("Qtde Original")) >= 0)
                products << Walker::columnTexts(g, QStringLiteral("Produto")).join(u' ').trimmed();
        // Thirty-seven orders' rows, each with its items (the last row is the footer).
        EXPECT_EQ(products.size(), 37);
        EXPECT_TRUE(products.contains(QStringLiteral("601 602"))) << products.join(u'|').toStdString();
        Walker::click(screen, QStringLiteral("Retrair Ítens"));
        // An open order: the closed ones are only shown.
        ASSERT_NO_FATAL_FAILURE(alterOrder(screen, QStringLiteral("25704"), [](QWidget* header) {
            QWidget* memo = Walker::field(header, QStringLiteral("DBMemo5"));
            ASSERT_NE(memo, nullptr) << Walker::texts(header).toStdString();
            Walker::type(memo, QStringLiteral("Cliente retira."));
            saveOpen(header);
        }));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT observacao_pedido FROM korva_ven.pedido WHERE sequencial_pedido = 5704")),
              QStringLiteral("Cliente retira."));
    expectMessages(QStringList{QStringLiteral("Fechar o pedido?")});
    expectFits();
}

// korva --tela pedidos for company 4: "Solicitar Crédito" on the open order
// 25704's header opens the credit request for the order's customer; the
// value and reason typed are saved pending, from the desktop order.
TEST_F(WalkTest, AnOpenOrdersHeaderRequestsCreditForItsCustomer)
{
    openByName(QStringLiteral("pedidos"), 4, QStringLiteral("Digitação Pedido Venda"), [](QWidget* screen) {
        Walker::click(screen, QStringLiteral("&Localiza"));
        ASSERT_NO_FATAL_FAILURE(alterOrder(screen, QStringLiteral("25704"), [](QWidget* header) {
            Walker::onNextWindow(QStringLiteral("Detalhes Solicitação de Limite de Crédito"), [](QWidget* detail) {
                EXPECT_TRUE(Walker::texts(detail).contains(QStringLiteral("Situação do Cliente")))
                    << Walker::texts(detail).toStdString();
                Walker::type(Walker::field(detail, QStringLiteral("edtValorSolicitado")), QStringLiteral("12000"));
                Walker::type(Walker::field(detail, QStringLiteral("edtMotivo")), QStringLiteral("Pedido de fim de ano"));
                Walker::click(detail, QStringLiteral("&Grava"));
            });
            ASSERT_TRUE(Walker::click(header, QStringLiteral("Solicitar Crédito")));
            EXPECT_TRUE(Walker::settled());
            header->close();
        }));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', l.situacao, l.origem, l.valor_solicitado, "
                                    "l.codigo_cliente = p.codigo_cliente) FROM korva_fin.limite_solicitacao l, "
                                    "korva_ven.pedido p WHERE l.motivo = 'Pedido de fim de ano' AND p.sequencial_pedido = 5704")),
              QStringLiteral("P|PD|12000.00|t"));
    expectFits();
}

// `korva --tela limite-credito`: today's requests of each situation, a new
// one for Rede Carne Nobre written pending, the approved one only viewed.
TEST_F(WalkTest, TheCreditLimitRequestsListTodaysAndTakeANewOne)
{
    openByName(QStringLiteral("limite-credito"), 4, QStringLiteral("Solicitação de Limite de Crédito"), [](QWidget* screen) {
        QTableView* grid = Walker::grid(screen, QStringLiteral("Razão Social"));
        ASSERT_NE(grid, nullptr) << Walker::texts(screen).toStdString();
        EXPECT_EQ(Walker::columnTexts(grid, QStringLiteral("Situação")).join(u'|'),
                  QStringLiteral("Pendente|Em Avaliação|Aprovada|Recusada"));
        Walker::onNextWindow(QStringLiteral("Detalhes Solicitação de Limite de Crédito"), [](QWidget* detail) {
            Walker::type(Walker::field(detail, QStringLiteral("edtCodigoCliente")), QStringLiteral("3"));
            Walker::type(Walker::field(detail, QStringLiteral("edtValorSolicitado")), QStringLiteral("95000"));
            Walker::type(Walker::field(detail, QStringLiteral("edtMotivo")), QStringLiteral("Terceira loja"));
            EXPECT_TRUE(Walker::texts(detail).contains(QStringLiteral("Situação do Cliente")));
            Walker::click(detail, QStringLiteral("&Grava"));
        });
        Walker::click(screen, QStringLiteral("&Novo"));
        EXPECT_TRUE(Walker::settled());
        // The approved request: its value, reason and save locked.
        ASSERT_TRUE(Walker::row(grid, QStringLiteral("Situação"), QStringLiteral("Aprovada")));
        Walker::onNextWindow(QStringLiteral("Detalhes Solicitação de Limite de Crédito"), [](QWidget* detail) {
            QAbstractButton* grava = Walker::button(detail, QStringLiteral("&Grava"));
            ASSERT_NE(grava, nullptr);
            EXPECT_FALSE(grava->isEnabled());
            Walker::click(detail, QStringLiteral("&Sair"));
        });
        Walker::click(screen, QStringLiteral("&Altera"));
        EXPECT_TRUE(Walker::settled());
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', situacao, origem, valor_solicitado, motivo) FROM "
                                    "korva_fin.limite_solicitacao WHERE motivo = 'Terceira loja'")),
              QStringLiteral("P|MA|95000.00|Terceira loja"));
    expectMessages();
    expectFits();
}

// korva --tela pedidos for company 45, which cuts orders: on the open order
// 26051 "Cortar Produto" takes 2 kg off its picanha with a reason; "Lista de
// Cortes de Produtos" lists the customer's pending cuts (the picanha and, of
// 26052, liver and cupim; "Meu Pedido" only the picanha) and "Selecionar
// Todos", "&Recuperar" reclaims the cupim, the only one in stock: its 8 kg
// join the order's cupim, 6 of its 8 units recorded as reclaimed.
TEST_F(WalkTest, AnOrderLineIsCutAndTheCustomersCutsAreReclaimed)
{
    openByName(QStringLiteral("pedidos"), 45, QStringLiteral("Digitação Pedido Venda"), [](QWidget* screen) {
        Walker::click(screen, QStringLiteral("&Localiza"));
        ASSERT_NO_FATAL_FAILURE(alterOrder(screen, QStringLiteral("26051"), [](QWidget* header) {
            QTableView* itens = Walker::grid(header, QStringLiteral("Unitário"));
            ASSERT_NE(itens, nullptr) << Walker::texts(header).toStdString();
            ASSERT_TRUE(Walker::row(itens, QStringLiteral("Produto"), QStringLiteral("601")));
            Walker::onNextWindow(QStringLiteral("Cortar Produto do Pedido"), [](QWidget* corte) {
                QWidget* quantidade = Walker::field(corte, QStringLiteral("nedtQtdeCortar"));
                ASSERT_NE(quantidade, nullptr) << Walker::texts(corte).toStdString();
                Walker::type(quantidade, QStringLiteral("2"));
                Walker::type(Walker::field(corte, QStringLiteral("mmJustificativa")), QStringLiteral("Cliente pediu menos"));
                Walker::click(corte, QStringLiteral("&Cortar Produto"));
            });
            Walker::click(header, QStringLiteral("Cortar Produto"));
            EXPECT_TRUE(Walker::settled());
            Walker::onNextWindow(QStringLiteral("Lista de Cortes de Produtos"), [](QWidget* lista) {
                QTableView* pendentes = Walker::grid(lista, QStringLiteral("Justificativa Corte"));
                ASSERT_NE(pendentes, nullptr) << Walker::texts(lista).toStdString();
                EXPECT_EQ(Walker::columnTexts(pendentes, QStringLiteral("Pedido")).join(u' '),
                          QStringLiteral("26051 26052 26052"));
                EXPECT_EQ(Walker::columnTexts(pendentes, QStringLiteral("Código")).join(u' '), QStringLiteral("601 603 604"));
                Walker::click(lista, QStringLiteral("Meu Pedido"));
                EXPECT_EQ(Walker::columnTexts(pendentes, QStringLiteral("Pedido")).join(u' '), QStringLiteral("26051"));
                Walker::click(lista, QStringLiteral("Todos"));
                ASSERT_TRUE(Walker::tab(lista, QStringLiteral("Descartados")));
                QTableView* descartados = Walker::grid(lista, QStringLiteral("Usuário Descarte"));
                ASSERT_NE(descartados, nullptr);
                EXPECT_EQ(Walker::columnTexts(descartados, QStringLiteral("Pedido")).join(u' '), QStringLiteral("26053"));
                ASSERT_TRUE(Walker::tab(lista, QStringLiteral("Pendentes")));
                Walker::click(lista, QStringLiteral("Selecionar Todos"));
                Walker::click(lista, QStringLiteral("&Recuperar"));
            });
            Walker::click(header, QStringLiteral("Lista de Cortes de Produtos"));
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("Produto")).join(u' '), QStringLiteral("601 604"));
            saveOpen(header);
        }));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat_ws(':', sequencial_produto, quantidade, quantidade_corte, "
                                    "justificativa_corte), ' ' ORDER BY sequencial_item_pedido) FROM korva_ven.item_pedido "
                                    "WHERE sequencial_pedido = 6051")),
              QStringLiteral("601:18.000:2.000:Cliente pediu menos 604:20.000"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat_ws(':', sequencial_produto, quantidade_resgatada), ' ' "
                                    "ORDER BY sequencial_item_pedido) FROM korva_ven.item_pedido WHERE sequencial_pedido = 6052")),
              QStringLiteral("604:6.000 603:0.000"));
    expectMessages(QStringList{QStringLiteral("Fechar o pedido?")});
}

// `korva --tela refaturamento`: a new order for Brasa Viva filled from report
// 97701 by "Inclui Produto do Boletim de Ocorrência": its three products
// shipped, the order closed on a new load list with the truck's plates.
TEST_F(WalkTest, AnOccurrenceReportFillsItsReinvoicingOrder)
{
    // Brasa Viva's region is the demo user's, as scripts/run logs in.
    EXPECT_EQ(scalar(QStringLiteral("INSERT INTO korva_fin.regiao_usuario (username, sequencial_regiao_venda) "
                                    "VALUES (upper('%1'), 1) RETURNING 1")
                         .arg(korva::test::testUser())),
              QStringLiteral("1"));
    openByName(QStringLiteral("refaturamento"), 1, QStringLiteral("Detalhe Pedido"), [](QWidget* e) {
        ASSERT_NO_FATAL_FAILURE(fill(e, {{"Agente", "97602"},
                                         {"Cliente", "97601"},
                                         {"Categoria", "1"},
                                         {"Tabela de Preço", "976"},
                                         {"Condição Pagamento", "28"},
                                         {"Espécie Cobrança", "1"}}));
        ASSERT_TRUE(Walker::click(e, QStringLiteral("Inclui Produto do Boletim de Ocorrência")));
        QTableView* produtos = Walker::grid(e, QStringLiteral("Unitário"));
        ASSERT_NE(produtos, nullptr) << Walker::texts(e).toStdString();
        EXPECT_EQ(Walker::columnTexts(produtos, QStringLiteral("Produto")).join(u' '), QStringLiteral("601 602 9761"));
        ASSERT_TRUE(Walker::click(e, QStringLiteral("&Grava")));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', p.fechado, p.ordem_carregamento, p.expedido, r.placa_veiculo,"
                                    " r.placa_carreta, r.numero_lacre, r.liberado, r.expedido,"
                                    " (SELECT string_agg(concat(i.sequencial_produto, '=', i.quantidade::numeric(15,2), '/',"
                                    " i.quantidade_expedido::numeric(15,0), '/', i.expedido, i.modo_embarque), ' '"
                                    " ORDER BY i.sequencial_produto) FROM korva_ven.item_pedido i"
                                    " WHERE i.sequencial_pedido = p.sequencial_pedido))"
                                    " FROM korva_ven.boletim_pedido_refaturado b"
                                    " JOIN korva_ven.pedido p ON p.sequencial_pedido = b.sequencial_pedido"
                                    " JOIN korva_ven.romaneio r ON r.sequencial_romaneio = b.sequencial_romaneio"
                                    " WHERE b.id_boletim_ocorrencia_dev = 97701")),
              QStringLiteral("1|0|1|MTZ 4B21|MTZ 4B22|LC-977011|1|1|601=8.00/4/1B 602=4.00/4/1B 97601=2.75/1/1B"));
    expectMessages();
    expectFits();
}

// The generated invoice of load list 1008, opened from its list, shows its
// duplicate title in the receivable title screen: number and an empty history.
TEST_F(WalkTest, TheGeneratedInvoiceOf1008OpensItsTitleInTheTitleScreen)
{
    open(1, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(invoicesOf(screen, kFaturadosAutorizados, QStringLiteral("1008"), [](QWidget* list) {
            QTableView* invoices = Walker::grid(list, QStringLiteral("Situação"));
            ASSERT_NE(invoices, nullptr) << Walker::texts(list).toStdString();
            ASSERT_TRUE(Walker::row(invoices, QStringLiteral("Situação"), QStringLiteral("Gerada")))
                << Walker::columnTexts(invoices, QStringLiteral("Situação")).join(u' ').toStdString();
            Walker::onNextWindow(QStringLiteral("detalhe da nota"), [](QWidget* invoice) {
                ASSERT_TRUE(Walker::tab(invoice, QStringLiteral("Tít&ulos")));
                Walker::onNextWindow(QStringLiteral("título a receber"), [](QWidget* title) {
                    EXPECT_EQ(title->windowTitle(), QStringLiteral("Detalhes do Título a Receber"));
                    // The number is read-only once the title exists.
                    auto* number = title->findChild<QLineEdit*>(QStringLiteral("DBEdit1"));
                    ASSERT_NE(number, nullptr) << Walker::texts(title).toStdString();
                    EXPECT_TRUE(number->text().endsWith(QStringLiteral("-1"))) << number->text().toStdString();
                    ASSERT_TRUE(Walker::tab(title, QStringLiteral("Histórico Recebimento")));
                    QTableView* history = Walker::grid(title, QStringLiteral("Recebimento"));
                    ASSERT_NE(history, nullptr);
                    EXPECT_EQ(history->model()->rowCount(), 0);
                    Walker::click(title, QStringLiteral("&Sair"));
                });
                Walker::click(invoice, QStringLiteral("&Modificar Títu&los"));
                EXPECT_TRUE(Walker::settled());
                invoice->close();
            });
            Walker::click(list, QStringLiteral("&Modifica"));
            EXPECT_TRUE(Walker::settled());
            list->close();
        }));
    });
    expectMessages();
    expectFits();
}

TEST_F(WalkTest, TheTitleScreenByNameListsTheDemoTitlesAndTheirHistory)
{
    Walker::onNextWindow(QStringLiteral("títulos a receber"), [](QWidget* list) {
        EXPECT_EQ(list->windowTitle(), QStringLiteral("Títulos a Receber"));
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Liquidados")));
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Vencidos")));
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Pesquisar")));
        QTableView* titles = Walker::grid(list, QStringLiteral("Número"));
        ASSERT_NE(titles, nullptr) << Walker::texts(list).toStdString();
        expectListed(titles, QStringLiteral("Número"), {"AV-1001", "AV-1002", "AV-1003", "AV-1004", "EX-2001"});
        ASSERT_NO_FATAL_FAILURE(alterTitle(list, QStringLiteral("AV-1004"), [](QWidget* title) {
            EXPECT_EQ(title->windowTitle(), QStringLiteral("Detalhes do Título a Receber"));
            ASSERT_TRUE(Walker::tab(title, QStringLiteral("Histórico Recebimento")));
            QTableView* history = Walker::grid(title, QStringLiteral("Recebimento"));
            ASSERT_NE(history, nullptr) << Walker::texts(title).toStdString();
            // The bank's receipt and the invoice settlement awaiting approval.
            EXPECT_EQ(history->model()->rowCount(), 2);
            Walker::click(title, QStringLiteral("&Sair"));
        }));
        list->close();
    });
    openScreen(QStringLiteral("titulos-receber"), {});
    EXPECT_TRUE(Walker::settled());
    expectMessages();
    expectFits();
}

// The settlement screen by name: Bom Preço's open titles with their updated
// values; LQ-3002, a week late, settled "à vista" through its detail dialog,
// leaves the list; two more by the bank make one movement, which the demo
// user (allowed to cancel settlements) cancels on "Títulos Liquidados".
TEST_F(WalkTest, TheSettlementScreenSettlesTheDemoTitlesDirectlyAndByBankAndCancelsTheBanksOne)
{
    const QString open = QStringLiteral("SELECT string_agg(numero_titulo, ' ' ORDER BY numero_titulo) FROM "
                                        "korva_fin.titulo_receber WHERE numero_titulo IN ('LQ-3001', 'LQ-3002', "
                                        "'LQ-3003') AND data_baixa IS NULL");
    Walker::onNextWindow(QStringLiteral("liquidação"), [&](QWidget* tela) {
        EXPECT_EQ(tela->windowTitle(), QStringLiteral("Liquidação de Títulos"));
        ASSERT_NO_FATAL_FAILURE(searchByCustomer(tela, QStringLiteral("13"), QStringLiteral("1")));
        QTableView* titulos = Walker::grid(tela, QStringLiteral("Valor Atualizado"));
        ASSERT_NE(titulos, nullptr) << Walker::texts(tela).toStdString();
        expectListed(titulos, QStringLiteral("Título"), {"LQ-3001", "LQ-3002", "LQ-3003"});
        ASSERT_TRUE(Walker::row(titulos, QStringLiteral("Título"), QStringLiteral("LQ-3002")));
        Walker::onNextWindow(QStringLiteral("detalhe da baixa"), [](QWidget* detalhe) {
            EXPECT_EQ(detalhe->windowTitle(), QStringLiteral("Detalhes Recebimento Título"));
            Walker::click(detalhe, QStringLiteral("&Grava"));
        });
        ASSERT_TRUE(Walker::click(tela, QStringLiteral("&Baixar")));
        EXPECT_TRUE(Walker::settled());
        const QStringList numeros = Walker::columnTexts(titulos, QStringLiteral("Título"));
        EXPECT_FALSE(numeros.contains(QStringLiteral("LQ-3002"))) << numeros.join(u' ').toStdString();
        // The bank type marks several rows.
        Walker::type(Walker::field(tela, QStringLiteral("Edit3")), QStringLiteral("11"));
        Walker::type(Walker::field(tela, QStringLiteral("Edit2")), QStringLiteral("1"));
        ASSERT_TRUE(Walker::row(titulos, QStringLiteral("Título"), QStringLiteral("LQ-3001"), true));
        ASSERT_TRUE(Walker::row(titulos, QStringLiteral("Título"), QStringLiteral("LQ-3003"), true));
        Walker::onNextWindow(QStringLiteral("recebimento em banco"), [](QWidget* banco) {
            EXPECT_EQ(banco->windowTitle(), QStringLiteral("Recebimento Título"));
            QTableView* selecionados = Walker::grid(banco, QStringLiteral("Líquido"));
            ASSERT_NE(selecionados, nullptr);
            EXPECT_EQ(selecionados->model()->rowCount(), 2);
            Walker::click(banco, QStringLiteral("&OK"));
        });
        ASSERT_TRUE(Walker::click(tela, QStringLiteral("&Baixar")));
        EXPECT_TRUE(Walker::settled());
        // Only the list's older title is left.
        EXPECT_EQ(Walker::columnTexts(titulos, QStringLiteral("Título")), QStringList{QStringLiteral("AV-1001")});
        ASSERT_TRUE(Walker::row(titulos, QStringLiteral("Título"), QStringLiteral("AV-1001")));
        Walker::onNextWindow(QStringLiteral("título AV-1001"), [](QWidget* titulo) {
            EXPECT_EQ(titulo->windowTitle(), QStringLiteral("Detalhes do Título a Receber"));
            EXPECT_TRUE(Walker::tab(titulo, QStringLiteral("Histórico Recebimento")));
            Walker::click(titulo, QStringLiteral("&Sair"));
        });
        ASSERT_TRUE(Walker::click(tela, QStringLiteral("&Detalhes")));
        EXPECT_TRUE(Walker::settled());
        EXPECT_EQ(scalar(open), QString());
        // The day's bank movement on "Títulos Liquidados": "C&ancelar",
        // confirmed, takes both its titles back to open.
        ASSERT_TRUE(Walker::tab(tela, QStringLiteral("Títulos Liquidados")));
        auto* dataBase = tela->findChild<QDateEdit*>(QStringLiteral("DataBase"));
        ASSERT_NE(dataBase, nullptr);
        for (const char* nome : {"DateEdit3", "DateEdit4"})
            Walker::type(Walker::field(tela, QString::fromLatin1(nome)), dataBase->date().toString(QStringLiteral("dd/MM/yyyy")));
        ASSERT_TRUE(Walker::click(tela, QStringLiteral("Consulta")));
        QTableView* liquidados = Walker::grid(tela, QStringLiteral("Histórico"));
        ASSERT_NE(liquidados, nullptr) << Walker::texts(tela).toStdString();
        ASSERT_TRUE(Walker::row(liquidados, QStringLiteral("Esp."), QStringLiteral("CRE")))
            << Walker::columnTexts(liquidados, QStringLiteral("Esp.")).join(u' ').toStdString();
        Walker::answer(QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), QStringLiteral("Sim"));
        ASSERT_TRUE(Walker::click(tela, QStringLiteral("C&ancelar")));
        EXPECT_TRUE(Walker::settled());
        tela->close();
    });
    openScreen(QStringLiteral("liquidacao"), {});
    EXPECT_TRUE(Walker::settled());
    EXPECT_EQ(scalar(open), QStringLiteral("LQ-3001 LQ-3003"));
    expectMessages({QStringLiteral("Deseja Realmente Cancelar a Baixa ?")});
    expectFits();
}

// Load list 1050 invoiced, its title of Boi Gordo (order 5101, a boleto with a
// 2 % fine and a daily interest) is paid ten days late in two parts through
// the bank: the first receipt of 1.000,00 gross carries the fine and the ten
// days' interest, the rest none; the two movements are the receipts to the
// cent, and what one payment would have cost.
TEST_F(WalkTest, LoadList1050sTitleIsPaidLateInTwoPartsAndItsFineIsChargedOnce)
{
    open(1, [](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Aptos a Faturar")}));
        ASSERT_NO_FATAL_FAILURE(invoice(screen, QStringLiteral("1050")));
    });
    expectMessages({QStringLiteral("Confirma a geração do Faturamento ?"), QStringLiteral("Processamento Concluído!")});
    // The title of Boi Gordo's order 5101.
    const QString titulo = QStringLiteral("(SELECT r.sequencial_titulo_receber FROM "
                                          "korva_fin.relacionamento_titulo_receber r WHERE r.sequencial_pedido = 5101)");
    const QString numero = scalar(QStringLiteral("SELECT numero_titulo FROM korva_fin.titulo_receber "
                                                 "WHERE sequencial_titulo_receber = %1").arg(titulo));
    const QDate vencimento = QDate::fromString(
        scalar(QStringLiteral("SELECT to_char(data_vencimento, 'DD/MM/YYYY') FROM korva_fin.titulo_receber "
                              "WHERE sequencial_titulo_receber = %1").arg(titulo)),
        QStringLiteral("dd/MM/yyyy"));
    ASSERT_TRUE(vencimento.isValid()) << numero.toStdString();
    const QDate base = vencimento.addDays(10);
    // What one payment at the base date costs: 5.550,00 + 111,00 + 18,32.
    const QString umPagamento = scalar(QStringLiteral("SELECT korva_fin.pkg_titulo_receber__valor_atualizado(%1, '%2')")
                                           .arg(titulo, base.toString(Qt::ISODate)));
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', valor, multa, mora_diaria) FROM korva_fin.titulo_receber "
                                    "WHERE sequencial_titulo_receber = %1").arg(titulo)),
              QStringLiteral("5550.00|2.0000|1.8315"));
    Walker::onNextWindow(QStringLiteral("liquidação"), [base, numero](QWidget* tela) {
        Walker::type(Walker::field(tela, QStringLiteral("DataBase")), base.toString(QStringLiteral("dd/MM/yyyy")));
        ASSERT_NO_FATAL_FAILURE(searchByCustomer(tela, QStringLiteral("11"), QStringLiteral("2")));
        QTableView* titulos = Walker::grid(tela, QStringLiteral("Valor Atualizado"));
        ASSERT_NE(titulos, nullptr) << Walker::texts(tela).toStdString();
        // The part, then the rest.
        for (const char* parte : {"1000,00", ""}) {
            SCOPED_TRACE(parte);
            ASSERT_TRUE(Walker::row(titulos, QStringLiteral("Título"), numero, true))
                << Walker::columnTexts(titulos, QStringLiteral("Título")).join(u' ').toStdString();
            Walker::onNextWindow(QStringLiteral("recebimento em banco"), [parte](QWidget* banco) {
                QTableView* selecionados = Walker::grid(banco, QStringLiteral("Líquido"));
                ASSERT_NE(selecionados, nullptr);
                EXPECT_EQ(selecionados->model()->rowCount(), 1);
                if (*parte) {
                    Walker::onNextWindow(QStringLiteral("detalhe do recebimento"), [parte](QWidget* detalhe) {
                        EXPECT_EQ(detalhe->windowTitle(), QStringLiteral("Detalhes Recebimento Título"));
                        Walker::type(Walker::field(detalhe, QStringLiteral("DBEdit1")), QString::fromLatin1(parte));
                        Walker::click(detalhe, QStringLiteral("&Grava"));
                    });
                    ASSERT_TRUE(Walker::click(banco, QStringLiteral("Modifica")));
                    EXPECT_TRUE(Walker::settled());
                }
                // 2 % of 5.550,00 and ten days of 1,8315 on the first part, nothing on the rest.
                EXPECT_EQ(Walker::columnTexts(selecionados, QStringLiteral("Acréscimos")).join(u' ') + u'/' +
                              Walker::columnTexts(selecionados, QStringLiteral("Líquido")).join(u' '),
                          QString::fromLatin1(*parte ? "129,32/1.129,32" : "0,00/4.550,00"));
                Walker::click(banco, QStringLiteral("&OK"));
            });
            ASSERT_TRUE(Walker::click(tela, QStringLiteral("&Baixar")));
            EXPECT_TRUE(Walker::settled());
        }
        EXPECT_FALSE(Walker::columnTexts(titulos, QStringLiteral("Título")).contains(numero));
        tela->close();
    });
    openScreen(QStringLiteral("liquidacao"), {});
    EXPECT_TRUE(Walker::settled());
    expectMessages();
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat_ws('|', to_char(r.data, 'DD/MM/YYYY'), r.valor_bruto, "
                                    "r.acrescimo1, r.acrescimo2, r.valor_liquido, m.valor), ';' ORDER BY "
                                    "r.id_recebimento_titulo) FROM korva_fin.recebimento_titulo r JOIN "
                                    "korva_fin.movimento_bancario m USING (sequencial_movimento_bancario) "
                                    "WHERE r.sequencial_titulo_receber = %1").arg(titulo)),
              QStringLiteral("%1|1000.00|111.00|18.32|1129.32|1129.32;%1|4550.00|0.00|0.00|4550.00|4550.00")
                  .arg(base.toString(QStringLiteral("dd/MM/yyyy"))));
    // Two payments cost what one costs; the bank got what the receipts say.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', t.valor_recebido, (SELECT sum(m.valor) FROM "
                                    "korva_fin.movimento_bancario m WHERE m.sequencial_movimento_bancario IN (SELECT "
                                    "r.sequencial_movimento_bancario FROM korva_fin.recebimento_titulo r WHERE "
                                    "r.sequencial_titulo_receber = t.sequencial_titulo_receber)), "
                                    "to_char(t.data_baixa, 'DD/MM/YYYY')) FROM korva_fin.titulo_receber t "
                                    "WHERE t.sequencial_titulo_receber = %1").arg(titulo)),
              QStringLiteral("%1|%1|%2").arg(umPagamento, base.toString(QStringLiteral("dd/MM/yyyy"))));
    EXPECT_EQ(umPagamento, QStringLiteral("5679.32"));
    expectFits();
}

// A gross receipt of -100 typed into LQ-3002's settlement detail is refused at
// the field; the title's open value and its receipts stay as they were.
TEST_F(WalkTest, TheSettlementDetailRefusesANegativeGrossReceipt)
{
    const QString state = QStringLiteral(
        "SELECT concat(t.valor_recebido, '|', (SELECT count(*) FROM korva_fin.recebimento_titulo r"
        " WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber)) FROM korva_fin.titulo_receber t"
        " WHERE t.numero_titulo = 'LQ-3002'");
    const QString before = scalar(state);
    Walker::onNextWindow(QStringLiteral("liquidação"), [](QWidget* tela) {
        ASSERT_NO_FATAL_FAILURE(searchByCustomer(tela, QStringLiteral("13"), QStringLiteral("1")));
        QTableView* titulos = Walker::grid(tela, QStringLiteral("Valor Atualizado"));
        ASSERT_NE(titulos, nullptr) << Walker::texts(tela).toStdString();
        ASSERT_TRUE(Walker::row(titulos, QStringLiteral("Título"), QStringLiteral("LQ-3002")));
        Walker::onNextWindow(QStringLiteral("detalhe da baixa"), [](QWidget* detalhe) {
            auto* bruto = qobject_cast<QLineEdit*>(Walker::field(detalhe, QStringLiteral("DBEdit1")));
            ASSERT_NE(bruto, nullptr);
            const QString held = bruto->text();
            // The refusal reaches the error form.
            Walker::onNextWindow(QStringLiteral("recusa do valor"), [](QWidget* erro) {
                EXPECT_TRUE(Walker::texts(erro).contains(QStringLiteral("O campo Bruto não aceita valor negativo.")))
                    << Walker::texts(erro).toStdString();
                Walker::click(erro, QStringLiteral("&OK"));
            });
            Walker::type(bruto, QStringLiteral("-100"));
            // Leaving the field writes it.
            Walker::type(Walker::field(detalhe, QStringLiteral("DBMemo1")), QStringLiteral("x"));
            EXPECT_TRUE(Walker::settled());
            // The user types the receipt back and leaves without saving.
            Walker::type(bruto, held);
            Walker::click(detalhe, QStringLiteral("&Sair"));
        });
        ASSERT_TRUE(Walker::click(tela, QStringLiteral("&Baixar")));
        EXPECT_TRUE(Walker::settled());
        tela->close();
    });
    openScreen(QStringLiteral("liquidacao"), {});
    EXPECT_TRUE(Walker::settled());
    EXPECT_EQ(scalar(state), before);
    expectMessages();
    expectFits();
}

// Boi Gordo's two titles paid by one post-dated cheque of Itaú, deposited
// into Bradesco's account: the cheque comes prefilled with their net total.
TEST_F(WalkTest, TheSettlementScreenSettlesTwoDemoTitlesByOnePostDatedCheque)
{
    Walker::onNextWindow(QStringLiteral("liquidação"), [](QWidget* tela) {
        ASSERT_NO_FATAL_FAILURE(searchByCustomer(tela, QStringLiteral("12"), QStringLiteral("2")));
        QTableView* titulos = Walker::grid(tela, QStringLiteral("Valor Atualizado"));
        ASSERT_NE(titulos, nullptr) << Walker::texts(tela).toStdString();
        ASSERT_TRUE(Walker::row(titulos, QStringLiteral("Título"), QStringLiteral("LQ-4001"), true));
        ASSERT_TRUE(Walker::row(titulos, QStringLiteral("Título"), QStringLiteral("LQ-4002"), true));
        Walker::onNextWindow(QStringLiteral("recebimento por cheque"), [](QWidget* cheque) {
            EXPECT_EQ(cheque->windowTitle(), QStringLiteral("Detalhes Recebimento"));
            QTableView* selecionados = Walker::grid(cheque, QStringLiteral("Líquido"));
            ASSERT_NE(selecionados, nullptr);
            EXPECT_EQ(selecionados->model()->rowCount(), 2);
            Walker::onNextWindow(QStringLiteral("detalhe do cheque"), [](QWidget* detalhe) {
                EXPECT_EQ(detalhe->windowTitle(), QStringLiteral("Detalhe Recebimento Cheque"));
                for (const auto& [rotulo, texto] : {std::pair{"Banco", "341"}, {"Agência", "0745"},
                                                    {"Conta", "0012345"}, {"Cheque", "000871"}}) {
                    QWidget* f = Walker::field(detalhe, QString::fromUtf8(rotulo));
                    ASSERT_NE(f, nullptr) << rotulo;
                    Walker::type(f, QString::fromUtf8(texto));
                }
                Walker::click(detalhe, QStringLiteral("&Grava"));
            });
            ASSERT_TRUE(Walker::click(cheque, QStringLiteral("Adiciona")));
            EXPECT_TRUE(Walker::settled());
            QTableView* cheques = Walker::grid(cheque, QStringLiteral("Sacado"));
            ASSERT_NE(cheques, nullptr);
            EXPECT_EQ(Walker::columnTexts(cheques, QStringLiteral("Cheque")), QStringList{QStringLiteral("000871")});
            // One cheque pays both titles: no second one.
            QAbstractButton* adiciona = Walker::button(cheque, QStringLiteral("Adiciona"));
            EXPECT_TRUE(adiciona && !adiciona->isEnabled());
            Walker::click(cheque, QStringLiteral("&OK"));
        });
        ASSERT_TRUE(Walker::click(tela, QStringLiteral("&Baixar")));
        EXPECT_TRUE(Walker::settled());
        const QStringList numeros = Walker::columnTexts(titulos, QStringLiteral("Título"));
        EXPECT_FALSE(numeros.contains(QStringLiteral("LQ-4001")) || numeros.contains(QStringLiteral("LQ-4002")))
            << numeros.join(u' ').toStdString();
        EXPECT_TRUE(numeros.contains(QStringLiteral("LQ-4003"))) << numeros.join(u' ').toStdString();
        tela->close();
    });
    openScreen(QStringLiteral("liquidacao"), {});
    EXPECT_TRUE(Walker::settled());
    expectMessages();
    expectFits();
}

// Boi Gordo's CV-5001 and CV-5002 (2.000,00) converted into two promissory
// notes of 1.000,00 due next month and the month after; the first note is
// previewed before the conversion is recorded, both from the settled tab.
TEST_F(WalkTest, TheSettlementScreenConvertsTwoDemoTitlesIntoTwoPromissoryNotes)
{
    Walker::onNextWindow(QStringLiteral("liquidação"), [](QWidget* tela) {
        ASSERT_NO_FATAL_FAILURE(searchByCustomer(tela, QStringLiteral("16"), QStringLiteral("2")));
        QTableView* titulos = Walker::grid(tela, QStringLiteral("Valor Atualizado"));
        ASSERT_NE(titulos, nullptr) << Walker::texts(tela).toStdString();
        const int antes = titulos->model()->rowCount();
        ASSERT_TRUE(Walker::row(titulos, QStringLiteral("Título"), QStringLiteral("CV-5001"), true));
        ASSERT_TRUE(Walker::row(titulos, QStringLiteral("Título"), QStringLiteral("CV-5002"), true));
        Walker::onNextWindow(QStringLiteral("conversão"), [](QWidget* conversao) {
            EXPECT_EQ(conversao->windowTitle(), QStringLiteral("Detalhes Recebimento"));
            QTableView* origem = Walker::grid(conversao, QStringLiteral("Número Titulo"));
            ASSERT_NE(origem, nullptr) << Walker::texts(conversao).toStdString();
            EXPECT_EQ(origem->model()->rowCount(), 2);
            EXPECT_TRUE(Walker::texts(conversao).contains(QStringLiteral("2.000,00"))) << Walker::texts(conversao).toStdString();
            const QDate hoje = QDate::currentDate();
            for (int mes : {1, 2}) {
                Walker::onNextWindow(QStringLiteral("novo título"), [&](QWidget* detalhe) {
                    EXPECT_EQ(detalhe->windowTitle(), QStringLiteral("Detalhe Novo Título"));
                    auto* especie = qobject_cast<QLineEdit*>(Walker::field(detalhe, QStringLiteral("Espécie")));
                    ASSERT_NE(especie, nullptr);
                    EXPECT_EQ(especie->text(), QStringLiteral("NPR"));
                    QWidget* vencimento = Walker::field(detalhe, QStringLiteral("Vencimento Original"));
                    QWidget* valor = Walker::field(detalhe, QStringLiteral("Valor"));
                    ASSERT_TRUE(vencimento && valor);
                    Walker::type(vencimento, hoje.addMonths(mes).toString(QStringLiteral("dd/MM/yyyy")));
                    Walker::type(valor, QStringLiteral("1000,00"));
                    Walker::click(detalhe, QStringLiteral("&Grava"));
                });
                ASSERT_TRUE(Walker::click(conversao, QStringLiteral("&Adiciona")));
                EXPECT_TRUE(Walker::settled());
            }
            QTableView* destino = Walker::grid(conversao, QStringLiteral("Número Título"));
            ASSERT_NE(destino, nullptr);
            EXPECT_EQ(destino->model()->rowCount(), 2);
            Walker::onNextWindow(QStringLiteral("nota promissória"), [](QWidget* nota) {
                EXPECT_EQ(nota->windowTitle(), QStringLiteral("Visualização"));
                Walker::click(nota, QStringLiteral("&Sair"));
            });
            ASSERT_TRUE(Walker::click(conversao, QStringLiteral("Im&prime")));
            EXPECT_TRUE(Walker::settled());
            Walker::click(conversao, QStringLiteral("&OK"));
        });
        ASSERT_TRUE(Walker::click(tela, QStringLiteral("&Baixar")));
        EXPECT_TRUE(Walker::settled());
        const QStringList numeros = Walker::columnTexts(titulos, QStringLiteral("Título"));
        EXPECT_FALSE(numeros.contains(QStringLiteral("CV-5001")) || numeros.contains(QStringLiteral("CV-5002")))
            << numeros.join(u' ').toStdString();
        // The two notes are open in their place.
        EXPECT_EQ(titulos->model()->rowCount(), antes) << numeros.join(u' ').toStdString();
        // The settled tab lists the conversion of the day with its notes' total.
        ASSERT_TRUE(Walker::tab(tela, QStringLiteral("Títulos Liquidados")));
        auto* dataBase = tela->findChild<QDateEdit*>(QStringLiteral("DataBase"));
        ASSERT_NE(dataBase, nullptr);
        const QString hoje = dataBase->date().toString(QStringLiteral("dd/MM/yyyy"));
        for (const char* nome : {"DateEdit3", "DateEdit4"}) {
            QWidget* data = Walker::field(tela, QString::fromLatin1(nome));
            ASSERT_NE(data, nullptr) << nome;
            Walker::type(data, hoje);
            EXPECT_EQ(qobject_cast<QDateEdit*>(data)->date(), dataBase->date()) << nome;
        }
        ASSERT_TRUE(Walker::click(tela, QStringLiteral("Consulta")));
        QTableView* liquidados = Walker::grid(tela, QStringLiteral("Histórico"));
        ASSERT_NE(liquidados, nullptr) << Walker::texts(tela).toStdString();
        ASSERT_TRUE(Walker::row(liquidados, QStringLiteral("Esp."), QStringLiteral("CONV.")))
            << Walker::columnTexts(liquidados, QStringLiteral("Esp.")).join(u' ').toStdString();
        QTableView* detalhes = Walker::grid(tela, QStringLiteral("Sacado"));
        ASSERT_NE(detalhes, nullptr);
        const QStringList convertidos = Walker::columnTexts(detalhes, QStringLiteral("Título"));
        EXPECT_TRUE(convertidos.contains(QStringLiteral("CV-5001")) && convertidos.contains(QStringLiteral("CV-5002")))
            << convertidos.join(u' ').toStdString();
        Walker::onNextWindow(QStringLiteral("notas da conversão"), [](QWidget* nota) {
            EXPECT_EQ(nota->windowTitle(), QStringLiteral("Visualização"));
            Walker::click(nota, QStringLiteral("&Sair"));
        });
        ASSERT_TRUE(Walker::click(tela, QStringLiteral("Im&prime")));
        EXPECT_TRUE(Walker::settled());
        tela->close();
    });
    openScreen(QStringLiteral("liquidacao"), {});
    EXPECT_TRUE(Walker::settled());
    expectMessages();
    expectFits();
}

// Company 3's invoice 99021 on Tesvar's form: its print dialog, then its
// preview of two forms, which marks it; DelvoSunta's export hands it to
// Tesvar again (a reprint). The one-page forms show 99022, 99023 and 99024
// in the printer set-up's preview, which marks nothing.
TEST_F(WalkTest, TesvarAndTheOnePageFormsShowTheirPagesInThePreview)
{
    const struct {
        const char* exportacao;
        const char* nota;
        const char* pagina;
        const char* estado;
        bool dialogo;
    } casos[] = {
        {"ex_impressao_nota_avulsa_tesvar", "99021", "Página 1 de 2", "I/601", true},
        {"ex_impressao_nota_avulsa_delvosunta", "99021", "Página 1 de 2", "I/601", true},
        {"ex_impressao_nota_avulsa_delvosunta", "99022", "Página 1 de 1", "G/602", false},
        {"ex_ImpressaoNotaAvulsaVurta", "99023", "Página 1 de 1", "G/603", false},
        {"ex_impressao_nota_avulsa_pervuna", "99024", "Página 1 de 1", "G/604", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nota);
        const QString pagina = QString::fromUtf8(c.pagina);
        if (c.dialogo) {
            Walker::onNextWindow(QStringLiteral("impressão da nota de Tesvar"), [pagina](QWidget* w) {
                awaitPreview(pagina);
                accept(w, QStringLiteral("impressão da nota de Tesvar"));
            });
        } else {
            previewOnSetup(pagina);
        }
        printManualInvoices(QString::fromLatin1(c.exportacao), {QString::fromLatin1(c.nota)});
        EXPECT_TRUE(Walker::settled());
        EXPECT_EQ(scalar(invoiceMark(c.nota)), QString::fromLatin1(c.estado));
        EXPECT_TRUE(Walker::takeMessages().isEmpty());
    }
    expectFits();
}

// The cooperative's load list 1110 (company 7, outside "FRIG" and "SOAP")
// prints through the forms that take the list's keys: Tolvereda numbers its
// invoices from the company's sequence and marks them in one run; Dalquevim
// and Paquimbeira, after their set-up, print them again under those numbers.
TEST_F(WalkTest, LoadList1110PrintsThroughTheFormsOfTheListsKeys)
{
    // The forms print on the printer an earlier print dialog of the session
    // chose (here the demo's PDF).
    korva::print::CurrentPrinter::setOutputFile(pdfFile());
    for (const char* exportacao : {"ex_impressao_nota_saida_tolvereda", "ex_impressao_nota_saida_dalquevim",
                                   "ex_impressao_nota_saida_paquimbeira"}) {
        SCOPED_TRACE(exportacao);
        // Each form's run reads its own PDF: a confirmed set-up over the file
        // an earlier form wrote would ask first.
        QFile::remove(pdfFile());
        ASSERT_NO_FATAL_FAILURE(configure(*m_db, "imprime_nota_saida", exportacao));
        const bool setup = QByteArray(exportacao) != "ex_impressao_nota_saida_tolvereda";
        open(7, [setup](QWidget* screen) {
            // Printed, the load list moves on to the authorized ones.
            ASSERT_NO_FATAL_FAILURE(invoicesOf(screen, kFaturadosAutorizados, QStringLiteral("1110"), [setup](QWidget* list) {
                printAll(list, [setup] {
                    if (setup)
                        Walker::onNextWindow(QStringLiteral("configuração da impressora"),
                                             [](QWidget* w) { Walker::click(w, QStringLiteral("OK")); });
                });
            }));
        });
        EXPECT_EQ(korva::test::paginasPdf(pdfFile()), 2) << pdfFile().toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(situacao, '/', nota_saida), ' ' "
                                        "ORDER BY sequencial_nota_saida) "
                                        "FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1110")),
                  QStringLiteral("I/4501 I/4502"));
    }
    // Paquimbeira stamped the numbers on the batches' current accounts.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(documento::text, ' ' ORDER BY seq_conta_corrente) "
                                    "FROM korva_ven.conta_corrente_produto WHERE seq_conta_corrente IN (7701, 7702)")),
              QStringLiteral("4501 4502"));
    expectFits();
}

// The panel's "MDFe" tab: load lists 1093 and 1094 with their MDF-e in
// typing, ticked; "e&Doc" opens the centre on their two MDF-e and "Envia" has
// the demo manager authorise both. Then "&eDoc" on load list 1091 shows its
// MDF-e beside the trip.
TEST_F(WalkTest, LoadLists1093And1094SendTheirMDFeFromThePanel)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    const QString states = QStringLiteral("SELECT string_agg(sequencial_romaneio || situacao_mdfe, ' ' ORDER BY "
                                          "sequencial_romaneio) FROM korva_fis.mdfe WHERE sequencial_romaneio IN "
                                          "(1093, 1094)");
    open(3, [&](QWidget* screen) {
        const QStringList pair{QStringLiteral("1093"), QStringLiteral("1094")};
        ASSERT_NO_FATAL_FAILURE(manifests(screen, pair, [&](QWidget* w) {
            QTableView* mdfe = Walker::grid(w, QStringLiteral("Chave Acesso"));
            ASSERT_NE(mdfe, nullptr) << Walker::texts(w).toStdString();
            EXPECT_EQ(Walker::columnTexts(mdfe, QStringLiteral("Romaneio")).join(u' '), QStringLiteral("1093 1094"));
            EXPECT_TRUE(Walker::texts(w).contains(QStringLiteral("DAMDFE"))) << Walker::texts(w).toStdString();
            Walker::click(w, QStringLiteral("Envia"));
            EXPECT_TRUE(Walker::settled());
            // The second manifest's outcome may still be on its way on a loaded machine.
            Walker::waitFor([&] { return scalar(states) == QLatin1String("1093A 1094A"); }, 30);
            EXPECT_EQ(scalar(states), QStringLiteral("1093A 1094A")) << progress(w).toStdString();
        }));

        // Load list 1091's manifest carries CT-e 9101: "&eDoc" shows it on the "MDFe" tab.
        ASSERT_TRUE(Walker::tab(screen, QStringLiteral("Faturamento")));
        ASSERT_NO_FATAL_FAILURE(::states(screen, {QStringLiteral("Faturados"), QStringLiteral("Autorizados")}));
        centre(screen, QStringLiteral("1091"), [&](QWidget* w) {
            ASSERT_TRUE(Walker::tab(w, QStringLiteral("MDFe"))) << Walker::texts(w).toStdString();
            EXPECT_TRUE(Walker::settled());
            QTableView* mdfe = Walker::grid(w, QStringLiteral("Chave Acesso"));
            ASSERT_NE(mdfe, nullptr) << Walker::texts(w).toStdString();
            EXPECT_EQ(Walker::columnTexts(mdfe, QStringLiteral("Romaneio")).join(u' '), QStringLiteral("1091"));
            EXPECT_EQ(Walker::columnTexts(mdfe, QStringLiteral("Documentos")).join(u' '), QStringLiteral("2"));
        });
    });
    expectMessages();
    expectFits();
}

// The panel MDF-e tab's "e&Doc" on load lists 1093 and 1094: "Envia", then
// "Preview" of their DAMDFE, which the demo manager draws, joined into one PDF.
TEST_F(WalkTest, LoadLists1093And1094PreviewTheirDamdfe)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    QString pdf;
    open(3, [&](QWidget* screen) {
        const QStringList pair{QStringLiteral("1093"), QStringLiteral("1094")};
        ASSERT_NO_FATAL_FAILURE(manifests(screen, pair, [&](QWidget* w) {
            Walker::click(w, QStringLiteral("Envia"));
            EXPECT_TRUE(Walker::settled());
            Walker::click(w, QStringLiteral("Preview"));
            EXPECT_TRUE(Walker::settled());
            ASSERT_NO_FATAL_FAILURE(previewedPdf(w, pdf));
        }));
    });
    // One DAMDFE a page.
    EXPECT_TRUE(QFileInfo(pdf).fileName().startsWith(QStringLiteral("MDFe"))) << pdf.toStdString();
    EXPECT_EQ(korva::test::paginasPdf(pdf), 2) << pdf.toStdString();
    expectMessages();
    expectFits();
}

// The two-area forms: TeboRuvi's 99031 (after the printer set-up) and
// VunoTreb's 99032 (after its print dialog) shown over two forms in the
// preview the set-up leaves on; its print button off, as such a run marks
// nothing.
TEST_F(WalkTest, TeboRuviAndVunoTrebPreviewTwoFormsAndMarkNothing)
{
    const struct {
        const char* exportacao;
        const char* nota;
        const char* estado;
    } casos[] = {
        {"ex_impressao_nota_avulsa_teboruvi", "99031", "G/611"},
        {"ex_impressao_nota_avulsa_vunotreb", "99032", "G/612"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.exportacao);
        const auto setup = [] {
            Walker::onNextWindow(QStringLiteral("configuração da impressora"), [](QWidget* w) {
                auto* caixa = w->findChild<QCheckBox*>(QStringLiteral("preview"));
                ASSERT_NE(caixa, nullptr);
                EXPECT_TRUE(caixa->isChecked()) << "the layout asks for its preview";
                Walker::onNextWindow(QStringLiteral("visualização da nota"), [](QWidget* p) {
                    EXPECT_STREQ(p->metaObject()->className(), "korva::print::PreviewWindow");
                    auto* imprimir = p->findChild<QAbstractButton*>(QStringLiteral("imprimir"));
                    ASSERT_NE(imprimir, nullptr);
                    EXPECT_FALSE(imprimir->isEnabled());
                    EXPECT_TRUE(Walker::texts(p).contains(QStringLiteral("Página 1 de 2"))) << Walker::texts(p).toStdString();
                    static_cast<QDialog*>(p)->reject();
                });
                accept(w, QStringLiteral("configuração da impressora"));
            });
        };
        if (QLatin1String(c.exportacao).endsWith(QLatin1String("vunotreb")))
            Walker::onNextWindow(QStringLiteral("impressão da nota de VunoTreb"), [setup](QWidget* w) {
                setup();
                accept(w, QStringLiteral("impressão da nota de VunoTreb"));
            });
        else
            setup();
        printManualInvoices(QString::fromLatin1(c.exportacao), {QString::fromLatin1(c.nota)});
        EXPECT_TRUE(Walker::settled());
        EXPECT_EQ(scalar(invoiceMark(c.nota)), QString::fromLatin1(c.estado));
        EXPECT_TRUE(Walker::takeMessages().isEmpty());
    }
    expectFits();
}

// Cosvelanta's 99033: its print dialog, then its preview, which marks it
// under its own number (the titles renumbered by it).
TEST_F(WalkTest, CosvelantaMarksThroughItsPreview)
{
    Walker::onNextWindow(QStringLiteral("impressão da nota de Cosvelanta"), [](QWidget* w) {
        awaitPreview(QStringLiteral("Página 1 de 1"));
        accept(w, QStringLiteral("impressão da nota de Cosvelanta"));
    });
    printManualInvoices(QStringLiteral("ex_impressao_nota_avulsa_cosvelanta"), {QStringLiteral("99033")});
    EXPECT_TRUE(Walker::settled());
    EXPECT_EQ(scalar(invoiceMark("99033")), QStringLiteral("I/613"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT numero_titulo FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 991937")),
              QStringLiteral("613-7"));
    EXPECT_TRUE(Walker::takeMessages().isEmpty());
    expectFits();
}

// korva --tela pedidos for company 4, "&Altera" on the open order 25720:
// its two lines on "&Produtos", then "&Adiciona" and "Detalhe Itens" typing
// product 602, whose table gives its promotional price, and 10 kg.
TEST_F(WalkTest, AnOrderLineIsAddedOnTheItemScreen)
{
    openByName(QStringLiteral("pedidos"), 4, QStringLiteral("Digitação Pedido Venda"), [](QWidget* screen) {
        Walker::click(screen, QStringLiteral("&Localiza"));
        ASSERT_NO_FATAL_FAILURE(alterOrder(screen, QStringLiteral("25720"), [](QWidget* header) {
            QTableView* itens = Walker::grid(header, QStringLiteral("Unitário"));
            ASSERT_NE(itens, nullptr) << Walker::texts(header).toStdString();
            EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("Produto")).join(u' '), QStringLiteral("601 603"));
            EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("Total")).join(u' '), QStringLiteral("330,00 60,00"));
            addLine(header, [](QWidget* item) {
                QWidget* produto = Walker::field(item, QStringLiteral("Codigo_Produto"));
                ASSERT_NE(produto, nullptr) << Walker::texts(item).toStdString();
                Walker::type(produto, QStringLiteral("602"));
                Walker::type(Walker::field(item, QStringLiteral("DBEdit2")), QStringLiteral("10"));
                EXPECT_TRUE(Walker::texts(item).contains(QStringLiteral("(*Preço Promocional*)")))
                    << Walker::texts(item).toStdString();
                Walker::click(item, QStringLiteral("&Grava"));
            });
            EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("Produto")).join(u' '), QStringLiteral("601 603 602"));
            saveOpen(header);
        }));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(quantidade, ':', valor_unitario, ':', tipo_unidade_medida) FROM "
                                    "korva_ven.item_pedido WHERE sequencial_pedido = 5720 AND sequencial_produto = 602")),
              QStringLiteral("10.000:28.5000:P"));
    expectMessages(QStringList{QStringLiteral("Fechar o pedido?")});
    expectFits();
}

// On order 25720's line of product 603 ("&Modifica"): "Geral" shows its
// commercial stock; "Critério Expedição" reserves the 4 units from the two
// selling pallets ("Selecionar Todos": 3 of 7001, 1 of 7002, "Faltam:" 0;
// the picking room's pallet and today's boxes are not offered) and takes a
// production-date criterion of 4 units.
TEST_F(WalkTest, AnOrderLineReservesItsStockAndTakesACriterion)
{
    openByName(QStringLiteral("pedidos"), 4, QStringLiteral("Digitação Pedido Venda"), [](QWidget* screen) {
        Walker::click(screen, QStringLiteral("&Localiza"));
        ASSERT_NO_FATAL_FAILURE(alterOrder(screen, QStringLiteral("25720"), [](QWidget* header) {
            ASSERT_NO_FATAL_FAILURE(alterLine(header, QStringLiteral("603"), [](QWidget* item) {
                EXPECT_TRUE(Walker::texts(item).contains(QStringLiteral("Estoque Comercial")))
                    << Walker::texts(item).toStdString();
                ASSERT_TRUE(Walker::tab(item, QStringLiteral("Critério Expedição")));
                auto* faltam = item->findChild<QLabel*>(QStringLiteral("lbFaltam"));
                ASSERT_NE(faltam, nullptr);
                EXPECT_EQ(faltam->text(), QStringLiteral("04"));
                Walker::onNextWindow(QStringLiteral("Detalhe - Seleção de Pallet"), [](QWidget* selecao) {
                    QTableView* pallets = Walker::grid(selecao, QStringLiteral("Disponível"));
                    ASSERT_NE(pallets, nullptr) << Walker::texts(selecao).toStdString();
                    EXPECT_EQ(Walker::columnTexts(pallets, QStringLiteral("Pallet")).join(u' '), QStringLiteral("7001 7002"));
                    Walker::click(selecao, QStringLiteral("Selecionar Todos"));
                    Walker::answer(QStringLiteral("Deseja incluir os Pallet's selecionados na reserva?"), QStringLiteral("Sim"));
                    Walker::click(selecao, QStringLiteral("&Reservar"));
                });
                Walker::click(item, QStringLiteral("Reservar Pallet"));
                EXPECT_EQ(faltam->text(), QStringLiteral("0"));
                Walker::onNextWindow(QStringLiteral("Detalhes Critério Expedição"), [](QWidget* criterio) {
                    QWidget* quantidade = Walker::field(criterio, QStringLiteral("edtQuantidade"));
                    ASSERT_NE(quantidade, nullptr) << Walker::texts(criterio).toStdString();
                    Walker::type(quantidade, QStringLiteral("4"));
                    Walker::click(criterio, QStringLiteral("&Grava"));
                });
                Walker::click(item, QStringLiteral("Incluir"));
                QTableView* criterios = Walker::grid(item, QStringLiteral("Data Inicial"));
                ASSERT_NE(criterios, nullptr) << Walker::texts(item).toStdString();
                EXPECT_EQ(criterios->model()->rowCount(), 1);
                Walker::click(item, QStringLiteral("&Sair"));
            }));
            saveOpen(header);
        }));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(id_pallet, ':', quantidade_reservada::int), ' ' ORDER BY "
                                    "id_pallet) FROM korva_ven.item_reserva_pallet WHERE sequencial_item_pedido = 5721")),
              QStringLiteral("7001:3 7002:1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(quantidade::int, ':', criterio) FROM korva_ven.criterio_expedicao "
                                    "WHERE sequencial_item_pedido = 5721")),
              QStringLiteral("4:P"));
    expectFits();
}

// Order 25735 is an indirect export (category 41): its header's
// "E&xportação" shows the port of Santos and takes Paranaguá (2); its line's
// "Exportação" tab takes inbound invoice 45001 (3120, operation 1501) for the
// 50 kg with "Inclui Nota Referenciada", and the line saves with its total
// exported.
TEST_F(WalkTest, AnIndirectExportLineTakesItsInboundInvoice)
{
    openByName(QStringLiteral("pedidos"), 4, QStringLiteral("Digitação Pedido Venda"), [](QWidget* screen) {
        Walker::click(screen, QStringLiteral("&Localiza"));
        ASSERT_NO_FATAL_FAILURE(alterOrder(screen, QStringLiteral("25735"), [](QWidget* header) {
            ASSERT_TRUE(Walker::tab(header, QStringLiteral("E&xportação")));
            const auto texto = [header](const char* nome) {
                auto* e = header->findChild<QLineEdit*>(QLatin1String(nome));
                return e && e->isVisible() ? e->text() : QString();
            };
            EXPECT_EQ(texto("DBText7"), QStringLiteral("Porto de Santos"));
            QWidget* porto = Walker::field(header, QStringLiteral("DBEdit14"));
            ASSERT_NE(porto, nullptr);
            Walker::type(porto, QStringLiteral("2"));
            korva::test::UiDriver::press(Qt::Key_Tab, porto);
            EXPECT_EQ(texto("DBText7"), QStringLiteral("Porto de Paranaguá"));
            ASSERT_TRUE(Walker::tab(header, QStringLiteral("&Produtos")));
            ASSERT_NO_FATAL_FAILURE(alterLine(header, QStringLiteral("603"), [](QWidget* item) {
                ASSERT_TRUE(Walker::tab(item, QStringLiteral("Exportação")));
                EXPECT_TRUE(Walker::texts(item).contains(QStringLiteral("Nota Entrada Referenciada (Exportação Indireta)")))
                    << Walker::texts(item).toStdString();
                Walker::onNextWindow(QStringLiteral("Detalhe Itens Exportação"), [](QWidget* exportacao) {
                    QWidget* re = Walker::field(exportacao, QStringLiteral("edtNumeroRE"));
                    ASSERT_NE(re, nullptr) << Walker::texts(exportacao).toStdString();
                    Walker::type(re, QStringLiteral("RE-3120"));
                    QWidget* nota = Walker::field(exportacao, QStringLiteral("edtNotaEntrada"));
                    Walker::type(nota, QStringLiteral("45001"));
                    korva::test::UiDriver::press(Qt::Key_Tab, nota);
                    Walker::type(Walker::field(exportacao, QStringLiteral("edtQuantidadeExportada")), QStringLiteral("50"));
                    auto* fornecedor = exportacao->findChild<QLineEdit*>(QStringLiteral("edtFornecedor"));
                    ASSERT_NE(fornecedor, nullptr);
                    EXPECT_EQ(fornecedor->text(), QStringLiteral("4501-Trading Exportadora Sul"));
                    Walker::click(exportacao, QStringLiteral("&Grava"));
                });
                Walker::click(item, QStringLiteral("Inclui Nota Referenciada"));
                QTableView* notas = Walker::grid(item, QStringLiteral("Número R.E."));
                ASSERT_NE(notas, nullptr) << Walker::texts(item).toStdString();
                EXPECT_EQ(Walker::columnTexts(notas, QStringLiteral("Nota Entrada")).join(u' '), QStringLiteral("3120"));
                Walker::click(item, QStringLiteral("&Grava"));
            }));
            saveOpen(header);
        }));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(numero_re, ':', sequencial_nota_entrada, ':', quantidade_exportada) FROM "
                                    "korva_ven.item_pedido_exportacao WHERE sequencial_item_pedido = 5735")),
              QStringLiteral("RE-3120:45001:50.000"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT sequencial_porto FROM korva_ven.pedido WHERE sequencial_pedido = 5735")),
              QStringLiteral("2"));
    expectFits();
}

// Order 25982 (category 42 "Venda Conta e Ordem") of the Suframa customer
// 86136: its section "Atacado Norte"; "Remessa por Conta e Ordem" names the
// store 86132 and the remittance's observation, and takes the store 86133;
// "&Descontos" shows the Suframa rate of 7 % locked.
TEST_F(WalkTest, AnOrderShippedOnBehalfOfASuframaCustomer)
{
    openByName(QStringLiteral("pedidos"), 4, QStringLiteral("Digitação Pedido Venda"), [](QWidget* screen) {
        Walker::click(screen, QStringLiteral("&Localiza"));
        ASSERT_NO_FATAL_FAILURE(alterOrder(screen, QStringLiteral("25982"), [](QWidget* header) {
            const auto texto = [header](const char* nome) {
                auto* e = header->findChild<QLineEdit*>(QLatin1String(nome));
                return e && e->isVisible() ? e->text() : QString();
            };
            EXPECT_EQ(texto("DBEdit_Secao"), QStringLiteral("Atacado Norte"));
            ASSERT_TRUE(Walker::tab(header, QStringLiteral("Remessa por Conta e Ordem")));
            EXPECT_EQ(texto("DBText8"), QStringLiteral("Rede Norte Carnes Loja Centro Ltda"));
            auto* observacao = header->findChild<QPlainTextEdit*>(QStringLiteral("DBMemo6"));
            ASSERT_NE(observacao, nullptr);
            EXPECT_TRUE(observacao->isVisible() && observacao->toPlainText().startsWith(u"Mercadoria entregue na Loja Centro"));
            QWidget* cliente = Walker::field(header, QStringLiteral("DBEdit15"));
            ASSERT_NE(cliente, nullptr);
            Walker::type(cliente, QStringLiteral("86133"));
            korva::test::UiDriver::press(Qt::Key_Tab, cliente);
            EXPECT_EQ(texto("DBText8"), QStringLiteral("Rede Norte Carnes Loja Shopping Ltda"));
            ASSERT_TRUE(Walker::tab(header, QStringLiteral("&Descontos")));
            const QString descontos = Walker::texts(header);
            EXPECT_TRUE(descontos.contains(QString::fromUtf8("* Desconto referênte ao Suframa"))) << descontos.toStdString();
            QWidget* promocional = Walker::field(header, QStringLiteral("DBEdit2"));
            ASSERT_NE(promocional, nullptr);
            EXPECT_FALSE(promocional->isEnabled());
            saveOpen(header);
        }));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(codigo_cliente_remessa, ':', desconto_promocional) FROM "
                                    "korva_ven.pedido WHERE sequencial_pedido = 5982")),
              QStringLiteral("86133:7.00"));
    expectMessages(QStringList{QStringLiteral("Fechar o pedido?")});
    expectFits();
}

// On order 25720's header the blocked "Tabela Suspensa" (4) is refused and
// "Tabela Prazo" (2) taken and saved.
TEST_F(WalkTest, AnOrderTakesAnotherPriceTable)
{
    const QString bloqueada = QStringLiteral("Não é possível realizar esta operação com uma Tabela Bloqueada!");
    openByName(QStringLiteral("pedidos"), 4, QStringLiteral("Digitação Pedido Venda"), [&](QWidget* screen) {
        Walker::click(screen, QStringLiteral("&Localiza"));
        ASSERT_NO_FATAL_FAILURE(alterOrder(screen, QStringLiteral("25720"), [&](QWidget* header) {
            QWidget* tabela = Walker::field(header, QStringLiteral("edtNumeroTabela"));
            ASSERT_NE(tabela, nullptr) << Walker::texts(header).toStdString();
            Walker::answer(bloqueada, QStringLiteral("OK"));
            // Tab leaves the edit, as a user does.
            Walker::type(tabela, QStringLiteral("4"));
            korva::test::UiDriver::press(Qt::Key_Tab, tabela);
            Walker::type(tabela, QStringLiteral("2"));
            korva::test::UiDriver::press(Qt::Key_Tab, tabela);
            auto* descricao = qobject_cast<QLineEdit*>(Walker::field(header, QStringLiteral("DBEdit_Tabela")));
            ASSERT_NE(descricao, nullptr) << Walker::texts(header).toStdString();
            EXPECT_EQ(descricao->text(), QStringLiteral("Tabela Prazo"));
            saveOpen(header);
        }));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT sequencial_tabela_preco FROM korva_ven.pedido WHERE sequencial_pedido = 5720")),
              QStringLiteral("902"));
    EXPECT_EQ(Walker::takeMessages(), (QStringList{bloqueada, QStringLiteral("Fechar o pedido?")}));
    expectFits();
}

// `korva --tela liberacao-preco` lists company 4's releases; the order list
// narrowed to the orders awaiting a release shows 25712; on order 25720
// Duplicata (2), whose minimum is R$ 500,00, cannot be saved on the order of
// R$ 390,00, the card shows its payment panel, and Costela (605) takes its
// release of the day.
TEST_F(WalkTest, APriceReleasePricesAnOrderLine)
{
    openByName(QStringLiteral("liberacao-preco"), 4, QStringLiteral("Liberação de Preço"), [](QWidget* screen) {
        QTableView* liberacoes = Walker::grid(screen, QStringLiteral("Liberado"));
        ASSERT_NE(liberacoes, nullptr) << Walker::texts(screen).toStdString();
        EXPECT_EQ(Walker::columnTexts(liberacoes, QStringLiteral("Liberado")).join(u' '),
                  QStringLiteral("20,5000 23,5000 33,0000"));
        EXPECT_EQ(Walker::columnTexts(liberacoes, QStringLiteral("Cliente")).join(u' '),
                  QStringLiteral("Boi Gordo Boi Gordo Boi Gordo"));
    });
    const QString minimo = QStringLiteral("O Valor do pedido está abaixo do valor mínimo ( 500,00 ) para a Espécie "
                                          "Pagamento ( 2 )!");
    openByName(QStringLiteral("pedidos"), 4, QStringLiteral("Digitação Pedido Venda"), [&](QWidget* screen) {
        Walker::click(screen, QStringLiteral("&Localiza"));
        QTableView* orders = orderList(screen);
        ASSERT_NE(orders, nullptr) << Walker::texts(screen).toStdString();
        // Only 25712 waits for a release.
        const QString aguardando = QStringLiteral("Somente Pedidos aguardando li&beração de preço");
        Walker::click(screen, aguardando);
        EXPECT_EQ(Walker::columnTexts(orders, QStringLiteral("Nº Pedido")).join(u' '), QStringLiteral("25712"));
        Walker::click(screen, aguardando);
        ASSERT_NO_FATAL_FAILURE(alterOrder(screen, QStringLiteral("25720"), [&](QWidget* header) {
            QWidget* especie = Walker::field(header, QStringLiteral("DBEdit11"));
            ASSERT_NE(especie, nullptr) << Walker::texts(header).toStdString();
            Walker::type(especie, QStringLiteral("2"));
            korva::test::UiDriver::press(Qt::Key_Tab, especie);
            auto* descricao = qobject_cast<QLineEdit*>(Walker::field(header, QStringLiteral("DBEdit_Especie")));
            ASSERT_NE(descricao, nullptr) << Walker::texts(header).toStdString();
            EXPECT_EQ(descricao->text(), QStringLiteral("Duplicata"));
            Walker::answer(minimo, QStringLiteral("OK"));
            Walker::click(header, QStringLiteral("&Grava"));
            // The card shows its payment panel; back to the boleto, which
            // asks for no minimum.
            Walker::type(especie, QStringLiteral("4"));
            korva::test::UiDriver::press(Qt::Key_Tab, especie);
            QWidget* pagamento = header->findChild<QWidget*>(QStringLiteral("pnlSituacaoPagamento"));
            ASSERT_NE(pagamento, nullptr);
            EXPECT_TRUE(pagamento->isVisible());
            EXPECT_TRUE(Walker::texts(header).contains(QStringLiteral("Situação Pagamento"))) << Walker::texts(header).toStdString();
            Walker::type(especie, QStringLiteral("1"));
            korva::test::UiDriver::press(Qt::Key_Tab, especie);
            addLine(header, [](QWidget* item) {
                QWidget* produto = Walker::field(item, QStringLiteral("Codigo_Produto"));
                ASSERT_NE(produto, nullptr) << Walker::texts(item).toStdString();
                Walker::type(produto, QStringLiteral("605"));
                Walker::type(Walker::field(item, QStringLiteral("DBEdit2")), QStringLiteral("10"));
                // The label's table value is the table's minimum.
                EXPECT_TRUE(Walker::texts(item).contains(QStringLiteral("(*Preço Liberado*) - Valor Tabela: 21,0000")))
                    << Walker::texts(item).toStdString();
                Walker::click(item, QStringLiteral("&Grava"));
            });
            saveOpen(header);
        }));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(quantidade, ':', valor_unitario) FROM korva_ven.item_pedido "
                                    "WHERE sequencial_pedido = 5720 AND sequencial_produto = 605")),
              QStringLiteral("10.000:20.5000"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT id_especie_cobranca FROM korva_ven.pedido WHERE sequencial_pedido = 5720")),
              QStringLiteral("1"));
    EXPECT_EQ(Walker::takeMessages(), (QStringList{minimo, QStringLiteral("Fechar o pedido?")}));
    expectFits();
}

// `korva --tela cte 9106 9107 9108 9109 9110`, all ticked: "Averbar Seguro" endorses
// 9106 at the demo insurer's service; the taker's insurance, the
// complementary CT-e, the cancelled endorsement and the insurer without the
// service send nothing.
TEST_F(WalkTest, AverbarSeguroEndorsesTheDemoCTeAtTheInsurersService)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    // The demo's insurer service, as scripts/run starts it, here on a port of its own.
    korva::test::FakeAverbacaoService servico(korva::test::FakeAverbacaoService::acessoDemo());
    servico.start();
    QSettings ajustes(qEnvironmentVariable("KORVA_CONFIG"), QSettings::IniFormat);
    const QVariant antes = ajustes.value(QStringLiteral("averbacao/endereco"));
    ajustes.setValue(QStringLiteral("averbacao/endereco"), servico.endereco());
    ajustes.sync();
    const QString chave = scalar(QStringLiteral("SELECT chave_acesso FROM korva_fis.cte WHERE id_cte = 9106"));
    const QString protocolo = korva::test::FakeAverbacaoService::protocolo(chave);
    korva::host::PgConnection connection = connect();
    screenByName(connection, "cte",
                 {QStringLiteral("9106"), QStringLiteral("9107"), QStringLiteral("9108"), QStringLiteral("9109"),
                  QStringLiteral("9110")},
                 [&](QWidget* w) {
                     QTableView* grid = Walker::grid(w, QStringLiteral("Tipo Cte"));
                     ASSERT_NE(grid, nullptr) << Walker::texts(w).toStdString();
                     for (const char* documento : {"9106", "9107", "9108", "9109", "9110"})
                         ASSERT_NO_FATAL_FAILURE(tickRow(grid, QStringLiteral("Documento"), QString::fromLatin1(documento)));
                     EXPECT_EQ(ticked(grid), QStringLiteral("9106 9107 9108 9109 9110"));
                     ASSERT_TRUE(Walker::click(w, QStringLiteral("Averbar Seguro")));
                     EXPECT_TRUE(Walker::settled());
                     const QString log = progress(w);
                     EXPECT_TRUE(log.contains(QStringLiteral("Averbação Seguro. CTe 9106 Averbado com Sucesso! "
                                                             "Protocolo Averbação: ") + protocolo))
                         << log.toStdString();
                     EXPECT_EQ(log.count(QStringLiteral("Averbação Seguro. CTe")), 1) << log.toStdString();
                 });
    ajustes.setValue(QStringLiteral("averbacao/endereco"), antes);
    ajustes.sync();
    ASSERT_EQ(servico.averbacoes().size(), 1);
    EXPECT_EQ(servico.averbacoes().first().usuario, QStringLiteral("korva.demo"));
    EXPECT_TRUE(servico.averbacoes().first().xmlCTe.contains(QStringLiteral("CARNE BOVINA — RESFRIADA")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(id_cte, '/', situacao_averbacao, '/', numero_averbacao), "
                                    "' ' ORDER BY id_cte) FROM korva_fis.cte_seguro WHERE id_cte BETWEEN 9106 AND 9110")),
              QStringLiteral("9106/A/") + protocolo +
                  QStringLiteral(" 9107// 9108// 9109/C/06253322211100009109 9110//"));
    expectMessages();
    expectFits();
}

// `korva --tela liberacao-preco`: "&Novo" releases Cupim (604) for customer
// 2 at 23,5000 on "Tabela Geral", "&Altera" raises it, "&Exclui" removes it;
// "Planilha de Liberação" releases the standard Picanha (601) at its minimum
// on "Tabela Mix" for customer 2 and agent 100. On order 25730 (planned 100, reached 98.5) "&Calcular"
// takes 98 and reprices its lines to the minimum, and "Liberar Preço Venda"
// releases the first line's price, filled from the order.
TEST_F(WalkTest, PricesAreReleasedFromTheListTheSheetAndAnOrder)
{
    const QString titulo = QStringLiteral("Detalhes da Liberação de Preço");
    openByName(QStringLiteral("liberacao-preco"), 4, QStringLiteral("Liberação de Preço"), [&](QWidget* screen) {
        QTableView* liberacoes = Walker::grid(screen, QStringLiteral("Liberado"));
        ASSERT_NE(liberacoes, nullptr) << Walker::texts(screen).toStdString();
        Walker::onNextWindow(titulo, [](QWidget* detalhe) {
            ASSERT_NO_FATAL_FAILURE(fill(detalhe, {{"DBEdit3", "100"}, {"DBEdit1", "2"}, {"DBEdit5", "1"},
                                                   {"DBEdit2", "604"}, {"DBEdit4", "23,5"}}));
            auto* anterior = qobject_cast<QLineEdit*>(Walker::field(detalhe, QStringLiteral("DBText4")));
            ASSERT_NE(anterior, nullptr);
            EXPECT_EQ(anterior->text(), QStringLiteral("24,0000"));
            Walker::click(detalhe, QStringLiteral("&Grava"));
        });
        Walker::click(screen, QStringLiteral("&Novo"));
        EXPECT_TRUE(Walker::settled());
        // Today's, the newest first.
        EXPECT_EQ(Walker::columnTexts(liberacoes, QStringLiteral("Liberado")).join(u' '),
                  QStringLiteral("23,5000 20,5000 23,5000 33,0000"));
        Walker::onNextWindow(titulo, [](QWidget* detalhe) {
            QWidget* preco = Walker::field(detalhe, QStringLiteral("DBEdit4"));
            ASSERT_NE(preco, nullptr);
            Walker::type(preco, QStringLiteral("23,8"));
            korva::test::UiDriver::press(Qt::Key_Tab, preco);
            Walker::click(detalhe, QStringLiteral("&Grava"));
        });
        Walker::click(screen, QStringLiteral("&Altera"));
        EXPECT_TRUE(Walker::settled());
        ASSERT_TRUE(Walker::row(liberacoes, QStringLiteral("Liberado"), QStringLiteral("23,8000")));
        Walker::answer(QStringLiteral("Deseja excluir registro?"), QStringLiteral("Sim"));
        Walker::click(screen, QStringLiteral("&Exclui"));
        EXPECT_TRUE(Walker::settled());
        EXPECT_EQ(Walker::columnTexts(liberacoes, QStringLiteral("Liberado")).join(u' '),
                  QStringLiteral("20,5000 23,5000 33,0000"));
        // The sheet: customer 2 brings agent 100 and "Tabela Mix".
        Walker::onNextWindow(QStringLiteral("Planilha de Liberação"), [](QWidget* planilha) {
            QWidget* cliente = Walker::field(planilha, QStringLiteral("NumEdit2"));
            ASSERT_NE(cliente, nullptr) << Walker::texts(planilha).toStdString();
            Walker::type(cliente, QStringLiteral("2"));
            korva::test::UiDriver::press(Qt::Key_Tab, cliente);
            // Customer 2's other agent comes first: agent 100 and "Tabela Mix" by hand.
            // (Tab from the agent would pass the customer again, which proposes anew.)
            QWidget* agente = Walker::field(planilha, QStringLiteral("NumEdit1"));
            QWidget* tabela = Walker::field(planilha, QStringLiteral("NumEdit3"));
            ASSERT_TRUE(agente && tabela);
            Walker::type(agente, QStringLiteral("100"));
            Walker::type(tabela, QStringLiteral("6"));
            korva::test::UiDriver::press(Qt::Key_Tab, tabela);
            EXPECT_TRUE(Walker::texts(planilha).contains(QStringLiteral("Tabela Mix"))) << Walker::texts(planilha).toStdString();
            Walker::click(planilha, QStringLiteral("Execute"));
            QTableView* produtos = Walker::grid(planilha, QStringLiteral("Preço Liberado"));
            ASSERT_NE(produtos, nullptr) << Walker::texts(planilha).toStdString();
            EXPECT_EQ(Walker::columnTexts(produtos, QStringLiteral("Preço Tabela")).join(u' '), QStringLiteral("26,50 28,40"));
            Walker::editCell(produtos, 0, QStringLiteral("Preço Liberado"), QStringLiteral("26,5"));
            Walker::click(planilha, QStringLiteral("Execute"));
            Walker::onNextWindow(QStringLiteral("Produtos Padrão"), [](QWidget* padrao) {
                QTableView* padroes = Walker::grid(padrao, QStringLiteral("Produto"));
                ASSERT_NE(padroes, nullptr) << Walker::texts(padrao).toStdString();
                EXPECT_EQ(Walker::columnTexts(padroes, QStringLiteral("Produto")).join(u' '), QStringLiteral("601 602"));
                Walker::click(padrao, QStringLiteral("&Sair"));
            });
            Walker::click(planilha, QStringLiteral("&Produtos Padrão"));
            Walker::click(planilha, QStringLiteral("&Sair"));
        });
        Walker::click(screen, QStringLiteral("Planilha de Liberação"));
        EXPECT_TRUE(Walker::settled());
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(preco_anterior, ':', preco_liberado, ':', codigo_representante) FROM "
                                    "korva_ven.liberacao_preco WHERE sequencial_tabela_preco = 906")),
              QStringLiteral("26.5000:26.5000:10"));
    const QString calcula = QStringLiteral("ATENÇÃO! A Quantidade Prevista Negociada não foi atingida.");
    openByName(QStringLiteral("pedidos"), 4, QStringLiteral("Digitação Pedido Venda"), [&](QWidget* screen) {
        Walker::click(screen, QStringLiteral("&Localiza"));
        ASSERT_NO_FATAL_FAILURE(alterOrder(screen, QStringLiteral("25730"), [&](QWidget* header) {
            auto* restante = qobject_cast<QLineEdit*>(Walker::field(header, QStringLiteral("edtRestante")));
            ASSERT_NE(restante, nullptr) << Walker::texts(header).toStdString();
            EXPECT_EQ(restante->text().toDouble(), 2) << restante->text().toStdString();
            Walker::answer(calcula, QStringLiteral("Sim"));
            Walker::click(header, QStringLiteral("&Calcular"));
            EXPECT_EQ(restante->text().toDouble(), 0) << restante->text().toStdString();
            Walker::onNextWindow(titulo, [](QWidget* detalhe) {
                QWidget* cliente = detalhe->findChild<QWidget*>(QStringLiteral("DBEdit1"));
                ASSERT_NE(cliente, nullptr);
                EXPECT_FALSE(cliente->isEnabled()) << "the order's parties are locked";
                Walker::click(detalhe, QStringLiteral("&Grava"));
            });
            Walker::click(header, QStringLiteral("Liberar Preço Venda"));
            EXPECT_TRUE(Walker::settled());
            saveOpen(header);
        }));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(quantidade_prevista, ':', (SELECT string_agg(valor_unitario::text, ' ' "
                                    "ORDER BY sequencial_item_pedido) FROM korva_ven.item_pedido WHERE sequencial_pedido "
                                    "= 5730)) FROM korva_ven.pedido WHERE sequencial_pedido = 5730")),
              QStringLiteral("98.000:26.5000 28.4000 23.2000"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(preco_liberado, ':', peso_minimo_liberacao, ':', sequencial_item_pedido) "
                                    "FROM korva_ven.liberacao_preco WHERE sequencial_item_pedido IS NOT NULL")),
              QStringLiteral("26.5000:98.000:5730"));
    expectFits();
}

// `korva --tela cte 9104` cancels the lone authorised CT-e at the demo
// manager; `korva --tela ordem-compra 1500` lists the cattle order's NF-e and
// refuses its cancellation while the slaughter day is closed in SIGSIF.
TEST_F(WalkTest, TheCTe9104IsCancelledAndTheCattleOrderIsHeld)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    const QString sigsif = QStringLiteral("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do "
                                          "Mapa de Abate SIGSIF. Caso seja necessário reabra a apuração.!");
    struct Caso {
        const char* nome;
        QString chave;
        QString coluna;
        QString documento;
    };
    for (const Caso& c : {Caso{"cte", QStringLiteral("9104"), QStringLiteral("Tipo Cte"), QStringLiteral("9104")},
                          Caso{"ordem-compra", QStringLiteral("1500"), QStringLiteral("Documento"),
                               QStringLiteral("1501")}}) {
        SCOPED_TRACE(c.nome);
        korva::host::PgConnection connection = connect();
        screenByName(connection, c.nome, {c.chave}, [&](QWidget* w) {
            QTableView* grid = Walker::grid(w, c.coluna);
            ASSERT_NE(grid, nullptr) << Walker::texts(w).toStdString();
            ASSERT_NO_FATAL_FAILURE(tickRow(grid, c.coluna == QStringLiteral("Tipo Cte") ? QStringLiteral("Documento")
                                                                                      : c.coluna,
                                            c.documento));
            if (QLatin1String(c.nome) == QLatin1String("cte")) {
                Walker::answer(QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?"), QStringLiteral("Sim"));
                Walker::onNextWindow(QStringLiteral("Cancelamento"), [](QWidget* d) {
                    Walker::type(Walker::field(d, QStringLiteral("Justificativa")),
                                 QStringLiteral("Frete emitido para o cliente errado"));
                    Walker::click(d, QStringLiteral("&OK"));
                });
            } else {
                Walker::answer(sigsif, QStringLiteral("OK"));
            }
            Walker::click(w, QStringLiteral("Cancela"));
            EXPECT_TRUE(Walker::settled());
        });
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(situacao, '/', numero_protocolo_cancelamento <> '') FROM "
                                    "korva_fis.cte WHERE id_cte = 9104")),
              QStringLiteral("C/t"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1501")),
              QStringLiteral("A"));
    EXPECT_EQ(Walker::takeMessages(), (QStringList{QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?"), sigsif}));
    expectFits();
}

// `korva --tela viagem 911`: "Documentos" on the subcontracted trip's CT-e
// 9105 previews its freight letter (CIOT notice) and its fuelling order, and
// the letter gets its print log row and inbound invoice.
TEST_F(WalkTest, Trip911PreviewsItsFreightLetterAndFuellingOrder)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    korva::host::PgConnection connection = connect();
    QStringList titulos;
    screenByName(connection, "viagem", {QStringLiteral("911")}, [&](QWidget* w) {
        QTableView* grid = Walker::grid(w, QStringLiteral("Viagem"));
        ASSERT_NE(grid, nullptr) << Walker::texts(w).toStdString();
        ASSERT_NO_FATAL_FAILURE(tickRow(grid, QStringLiteral("Documento"), QStringLiteral("9105")));
        Walker::onNextWindow(QStringLiteral("Impressão de Documentos"), [&](QWidget* d) {
            const QString textos = Walker::texts(d);
            EXPECT_TRUE(textos.contains(QStringLiteral("Carta Frete"))) << textos.toStdString();
            for (int i = 0; i < 2; ++i)
                Walker::onNextWindow(QStringLiteral("Visualização"), [&](QWidget* p) {
                    titulos << Walker::texts(p);
                    p->close();
                });
            Walker::answer(QStringLiteral("Processo Concluído!"), QStringLiteral("OK"));
            Walker::click(d, QStringLiteral("&Visualiza"));
            d->close();
        });
        Walker::click(w, QStringLiteral("Documentos"));
        EXPECT_TRUE(Walker::settled());
    });
    EXPECT_EQ(titulos.size(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_fis.cte_carta_frete_emissao "
                                    "WHERE sequencial_carta_frete = 9105")),
              QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT valor_servico FROM korva_mat.nota_entrada "
                                    "WHERE sequencial_carta_frete = 9105")),
              QStringLiteral("1800.00"));
    EXPECT_EQ(Walker::takeMessages(), QStringList{QStringLiteral("Processo Concluído!")});
    expectFits();
}

// "Comprovantes" of load list 1400's authorised NF-e 1401: its delivery
// receipt and the stub list, both previewed.
TEST_F(WalkTest, LoadList1400PreviewsTheDeliveryReceiptAndStubsOfItsNFe)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    QStringList paginas;
    open(3, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Faturados"), QStringLiteral("Autorizados")}));
        centre(screen, QStringLiteral("1400"), [&](QWidget* w) {
            ASSERT_NO_FATAL_FAILURE(choose(w, {QStringLiteral("1401")}));
            Walker::onNextWindow(QStringLiteral("Impressão Comprovantes"), [&](QWidget* d) {
                for (int i = 0; i < 2; ++i)
                    Walker::onNextWindow(QStringLiteral("Visualização"), [&](QWidget* p) {
                        paginas << Walker::texts(p);
                        p->close();
                    });
                Walker::click(d, QStringLiteral("&Visualiza"));
            });
            Walker::click(w, QStringLiteral("Comprovantes"));
            EXPECT_TRUE(Walker::settled());
        });
    });
    EXPECT_EQ(paginas.size(), 2);
    expectMessages();
    expectFits();
}

// The payable titles by name: the demo's titles of every origin, the one
// sent to the bank awaiting its return, and a title's payment history.
TEST_F(WalkTest, ThePayableTitlesByNameListTheDemoTitles)
{
    Walker::onNextWindow(QStringLiteral("título a pagar"), [](QWidget* list) {
        EXPECT_EQ(list->windowTitle(), QStringLiteral("Título a Pagar"));
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Liquidados")));
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Vencidos")));
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Pesquisar")));
        QTableView* titles = Walker::grid(list, QStringLiteral("Número"));
        ASSERT_NE(titles, nullptr) << Walker::texts(list).toStdString();
        expectListed(titles, QStringLiteral("Número"), {"NF-55120/1", "CT-2026/12", "AD-0091", "DESP-7781", "PREV-01/27",
                                                        "ACAD-2026", "CONV-0012", "FOLHA-12/26", "INV-US-331", "NF-55188/2"});
        ASSERT_TRUE(Walker::click(list, QStringLiteral("PagFor")));
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Pesquisar")));
        EXPECT_EQ(Walker::columnTexts(titles, QStringLiteral("Número")), QStringList{QStringLiteral("NF-55120/1")});
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Liquidados")));
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Pesquisar")));
        ASSERT_NO_FATAL_FAILURE(alterTitle(list, QStringLiteral("CT-2026/12"), [](QWidget* title) {
            EXPECT_EQ(title->windowTitle(), QStringLiteral("Título Pagar Detalhe"));
            ASSERT_TRUE(Walker::tab(title, QStringLiteral("Histórico Pagamento")));
            QTableView* history = Walker::grid(title, QStringLiteral("Bruto"));
            ASSERT_NE(history, nullptr) << Walker::texts(title).toStdString();
            // The invoice payment, the reversed bank payment and its reversal.
            EXPECT_EQ(history->model()->rowCount(), 3);
            Walker::click(title, QStringLiteral("&Sair"));
        }));
        list->close();
    });
    openScreen(QStringLiteral("titulos-pagar"), {});
    EXPECT_TRUE(Walker::settled());
    expectMessages();
    expectFits();
}

// A payable title entered by "&Novo" of the list: the supplier, number, due
// date and value typed; the company, collection place, species and issue date
// are the new title's own.
TEST_F(WalkTest, ThePayableTitlesByNameEnterANewTitle)
{
    const QString vencimento = scalar(QStringLiteral("SELECT to_char(korva.sysdate() + interval '30 days', 'DD/MM/YYYY')"));
    Walker::onNextWindow(QStringLiteral("título a pagar"), [&vencimento](QWidget* list) {
        Walker::onNextWindow(QStringLiteral("novo título a pagar"), [&vencimento](QWidget* title) {
            EXPECT_EQ(title->windowTitle(), QStringLiteral("Título Pagar Detalhe"));
            Walker::type(Walker::field(title, QStringLiteral("Fornecedor")), QStringLiteral("9602"));
            Walker::type(Walker::field(title, QStringLiteral("Número")), QStringLiteral("DESP-9001"));
            Walker::type(Walker::field(title, QStringLiteral("Vencimento Original")), vencimento);
            Walker::type(Walker::field(title, QStringLiteral("Valor")), QStringLiteral("1250"));
            auto* nome = qobject_cast<QLineEdit*>(Walker::field(title, QStringLiteral("DBText4")));
            ASSERT_NE(nome, nullptr);
            EXPECT_EQ(nome->text(), QStringLiteral("TRANSPORTES RIO CLARO LTDA"));
            Walker::click(title, QStringLiteral("&Grava"));
        });
        Walker::click(list, QStringLiteral("&Novo"));
        EXPECT_TRUE(Walker::settled());
        list->close();
    });
    openScreen(QStringLiteral("titulos-pagar"), {});
    EXPECT_TRUE(Walker::settled());
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', origem, codigo_empresa, codigo_empresa_local, codigo_fornecedor,"
                                    " valor, to_char(data_vencimento, 'DD/MM/YYYY'), (SELECT codigo_especie FROM"
                                    " korva_fin.especie_titulo e WHERE e.sequencial_especie_titulo = t.sequencial_especie_titulo))"
                                    " FROM korva_fin.titulo_pagar t WHERE numero_titulo = 'DESP-9001'")),
              QStringLiteral("D|1|1|9602|1250.00|%1|DUP").arg(vencimento));
    expectMessages();
    expectFits();
}

// The demo forecast PREV-01/27 by "&Altera": its cost rows add up to the
// title, a row opens in the editor, and "G&erar Parcelas" writes one
// installment carrying the rows.
TEST_F(WalkTest, APayableTitlesCostRowsAndAnInstallmentOfIt)
{
    Walker::onNextWindow(QStringLiteral("título a pagar"), [](QWidget* list) {
        ASSERT_NO_FATAL_FAILURE(alterTitle(list, QStringLiteral("PREV-01/27"), [](QWidget* title) {
            ASSERT_TRUE(Walker::tab(title, QStringLiteral("Distribuição Financeira")));
            QTableView* custos = Walker::grid(title, QStringLiteral("Objeto Custo"));
            ASSERT_NE(custos, nullptr);
            EXPECT_EQ(Walker::columnTexts(custos, QStringLiteral("Objeto Custo")),
                      QStringList({QStringLiteral("(9681) Abate"), QStringLiteral("(9682) Desossa")}));
            EXPECT_TRUE(Walker::texts(title).contains(QStringLiteral("2.100,00")));
            Walker::onNextWindow(QStringLiteral("distribuição financeira"), [](QWidget* custo) {
                EXPECT_EQ(custo->windowTitle(), QStringLiteral("Distribuição Financeira"));
                EXPECT_TRUE(Walker::texts(custo).contains(QStringLiteral("Destino")));
                Walker::click(custo, QStringLiteral("&Sair"));
            });
            Walker::click(title, QStringLiteral("M&odifica"));
            Walker::onNextWindow(QStringLiteral("gerar parcelas"), [](QWidget* parcelas) {
                EXPECT_EQ(parcelas->windowTitle(), QStringLiteral("Gerar Parcelas Contas Pagar"));
                Walker::answer(QStringLiteral("Confirma a criação das parcelas?"), QStringLiteral("Sim"));
                Walker::answer(QStringLiteral("Parcelas geradas com sucesso !"), QStringLiteral("OK"));
                Walker::click(parcelas, QStringLiteral("&OK"));
                parcelas->close();
            });
            Walker::click(title, QStringLiteral("G&erar Parcelas"));
            Walker::click(title, QStringLiteral("&Sair"));
        }));
        list->close();
    });
    openScreen(QStringLiteral("titulos-pagar"), {});
    EXPECT_TRUE(Walker::settled());
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(c.valor::text, ' ' ORDER BY c.valor) FROM korva_fin.titulo_pagar t"
                                    " JOIN korva_fin.custo_titulo_pagar c ON c.sequencial_titulo_pagar = t.sequencial_titulo_pagar"
                                    " WHERE t.numero_titulo = 'PREV-2/27'")),
              QStringLiteral("700.0000 1400.0000"));
    const QStringList messages = Walker::takeMessages();
    EXPECT_EQ(messages, QStringList({QStringLiteral("Confirma a criação das parcelas?"),
                                     QStringLiteral("Parcelas geradas com sucesso !")}));
    expectFits();
}

// The forecast's occurrences: the one of the demo, and one more recorded
// through the editor, with the type that takes no complement.
TEST_F(WalkTest, APayableTitlesOccurrencesAndOneMoreRecorded)
{
    Walker::onNextWindow(QStringLiteral("título a pagar"), [](QWidget* list) {
        ASSERT_NO_FATAL_FAILURE(alterTitle(list, QStringLiteral("PREV-01/27"), [](QWidget* title) {
            ASSERT_TRUE(Walker::tab(title, QStringLiteral("Ocorrências")));
            QTableView* ocorrencias = Walker::grid(title, QStringLiteral("Complemento"));
            ASSERT_NE(ocorrencias, nullptr);
            EXPECT_EQ(Walker::columnTexts(ocorrencias, QStringLiteral("Descrição")),
                      QStringList{QStringLiteral("Cobrança do fornecedor")});
            Walker::onNextWindow(QStringLiteral("detalhes ocorrências"), [](QWidget* editor) {
                EXPECT_EQ(editor->windowTitle(), QStringLiteral("Detalhes Ocorrências"));
                Walker::type(Walker::field(editor, QStringLiteral("Ocorrência")), QStringLiteral("9682"));
                Walker::type(Walker::field(editor, QStringLiteral("Observação")), QStringLiteral("Nova cobrança"));
                Walker::click(editor, QStringLiteral("&Grava"));
                if (editor->isVisible())
                    Walker::click(editor, QStringLiteral("&Sair"));
            });
            Walker::click(title, QStringLiteral("Adiciona"));
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(Walker::columnTexts(ocorrencias, QStringLiteral("Descrição")).size(), 2);
            Walker::click(title, QStringLiteral("&Sair"));
        }));
        list->close();
    });
    openScreen(QStringLiteral("titulos-pagar"), {});
    EXPECT_TRUE(Walker::settled());
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(h.complemento || ':' || coalesce(h.observacao, ''), ' | '"
                                    " ORDER BY h.data_criacao) FROM korva_fin.historico_ocorrencia h"
                                    " WHERE h.sequencial_titulo_pagar = 96005")),
              QStringLiteral(".:Fornecedor ligou cobrando a previsão de fretes de janeiro. | .:Nova cobrança"));
    expectFits();
}

// The satellites of the demo titles: NF-55120/1's invoice with its purchase
// orders and due dates, and its payee typed; the advance AD-0091's
// compensation; CONV-0012's origin titles; DESP-7781's payment history
// printed and its cancelled settlement.
TEST_F(WalkTest, APayableTitlesInvoicesAdvancePayeeConversionAndHistoryPrint)
{
    Walker::onNextWindow(QStringLiteral("título a pagar"), [](QWidget* list) {
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Liquidados")));
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Pesquisar")));
        ASSERT_NO_FATAL_FAILURE(alterTitle(list, QStringLiteral("NF-55120/1"), [](QWidget* title) {
            ASSERT_TRUE(Walker::tab(title, QStringLiteral("Nota Entrada")));
            QTableView* notas = Walker::grid(title, QStringLiteral("Ordem Compra"));
            ASSERT_NE(notas, nullptr);
            EXPECT_EQ(Walker::columnTexts(notas, QStringLiteral("Ordem Compra")), QStringList{QStringLiteral("4471, 4480")});
            Walker::onNextWindow(QStringLiteral("vencimentos da nota"), [](QWidget* vencimentos) {
                EXPECT_EQ(vencimentos->windowTitle(), QStringLiteral("Vencimentos da Nota de Entrada"));
                QTableView* titulosNota = Walker::grid(vencimentos, QStringLiteral("Número Título"));
                ASSERT_NE(titulosNota, nullptr);
                EXPECT_EQ(Walker::columnTexts(titulosNota, QStringLiteral("Número Título")),
                          QStringList({QStringLiteral("NF-55120/1"), QStringLiteral("NF-55120/2")}));
                Walker::click(vencimentos, QStringLiteral("&Sair"));
            });
            Walker::click(title, QStringLiteral("&Vencimentos"));
            ASSERT_TRUE(Walker::tab(title, QStringLiteral("Favorecido")));
            Walker::type(Walker::field(title, QStringLiteral("Favorecido")), QStringLiteral("9691"));
            ASSERT_TRUE(Walker::tab(title, QStringLiteral("Documento")));
            ASSERT_TRUE(Walker::tab(title, QStringLiteral("Favorecido")));
            EXPECT_TRUE(Walker::texts(title).contains(QStringLiteral("CPF"))) << Walker::texts(title).toStdString();
            Walker::answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), QStringLiteral("Não"));
            Walker::click(title, QStringLiteral("&Sair"));
        }));
        ASSERT_NO_FATAL_FAILURE(alterTitle(list, QStringLiteral("AD-0091"), [](QWidget* title) {
            ASSERT_TRUE(Walker::tab(title, QStringLiteral("Compensação")));
            const QString textos = Walker::texts(title);
            EXPECT_TRUE(textos.contains(QStringLiteral("5.200,00")) && textos.contains(QStringLiteral("9.800,00")))
                << textos.toStdString();
            Walker::click(title, QStringLiteral("&Sair"));
        }));
        ASSERT_NO_FATAL_FAILURE(alterTitle(list, QStringLiteral("CONV-0012"), [](QWidget* title) {
            ASSERT_TRUE(Walker::tab(title, QStringLiteral("Conversão")));
            QTableView* origem = Walker::grid(title, QStringLiteral("Número Título"));
            ASSERT_NE(origem, nullptr);
            EXPECT_EQ(Walker::columnTexts(origem, QStringLiteral("Número Título")),
                      QStringList({QStringLiteral("DESP-7790"), QStringLiteral("DESP-7791")}));
            Walker::click(title, QStringLiteral("&Sair"));
        }));
        ASSERT_NO_FATAL_FAILURE(alterTitle(list, QStringLiteral("DESP-7781"), [](QWidget* title) {
            ASSERT_TRUE(Walker::tab(title, QStringLiteral("Histórico Pagamento")));
            Walker::onNextWindow(QStringLiteral("histórico impresso"), [](QWidget* preview) {
                EXPECT_EQ(preview->windowTitle(), QStringLiteral("Visualização"));
                EXPECT_TRUE(Walker::texts(preview).contains(QStringLiteral("1 de 1"))) << Walker::texts(preview).toStdString();
                Walker::click(preview, QStringLiteral("&Sair"));
            });
            Walker::click(title, QStringLiteral("Im&prime"));
            ASSERT_TRUE(Walker::tab(title, QStringLiteral("Hist. Cancelamento Baixa")));
            QTableView* cancelados = Walker::grid(title, QStringLiteral("Cancelamento"));
            ASSERT_NE(cancelados, nullptr);
            EXPECT_EQ(Walker::columnTexts(cancelados, QStringLiteral("Valor")), QStringList{QStringLiteral("640,00")});
            Walker::click(title, QStringLiteral("&Sair"));
        }));
        list->close();
    });
    openScreen(QStringLiteral("titulos-pagar"), {});
    EXPECT_TRUE(Walker::settled());
    EXPECT_EQ(Walker::takeMessages(), QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")});
    expectFits();
}

// The payment receipt of a settled title chosen in the list: layout B of
// the demo, in the preview.
TEST_F(WalkTest, TheReceiptOfAPaidTitleOpensInThePreview)
{
    Walker::onNextWindow(QStringLiteral("título a pagar"), [](QWidget* list) {
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Liquidados")));
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Pesquisar")));
        QTableView* titulos = Walker::grid(list, QStringLiteral("Número"));
        ASSERT_NE(titulos, nullptr);
        Walker::answer(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Título(s) !"), QStringLiteral("OK"));
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Recibo")));
        EXPECT_TRUE(Walker::settled());
        ASSERT_TRUE(Walker::row(titulos, QStringLiteral("Número"), QStringLiteral("DESP-7781"), true));
        Walker::onNextWindow(QStringLiteral("visualização do recibo"), [](QWidget* preview) {
            EXPECT_EQ(preview->windowTitle(), QStringLiteral("Visualização"));
            EXPECT_TRUE(Walker::texts(preview).contains(QStringLiteral("1 de 1"))) << Walker::texts(preview).toStdString();
            Walker::click(preview, QStringLiteral("&Sair"));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Recibo")));
        EXPECT_TRUE(Walker::settled());
        list->close();
    });
    openScreen(QStringLiteral("titulos-pagar"), {});
    EXPECT_TRUE(Walker::settled());
    EXPECT_EQ(Walker::takeMessages(), QStringList{QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Título(s) !")});
    expectFits();
}

// The forms numbered before their pages, all through Paquimbeira's export:
// 99041 of company 1 on its own form over two pages, 99042 of company 3 on
// Nubrio's, 99043 of company 7 on VexDora's. With no printer queue the
// set-up's preview shows them, and a preview numbers and marks nothing.
TEST_F(WalkTest, PaquimbeiraHandsCompanies3And7ToTheirFormsInThePreview)
{
    const struct {
        const char* nota;
        const char* pagina;
    } casos[] = {{"99041", "Página 1 de 2"}, {"99042", "Página 1 de 3"}, {"99043", "Página 1 de 1"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nota);
        previewOnSetup(QString::fromUtf8(c.pagina));
        printManualInvoices(QStringLiteral("ex_impressao_nota_avulsa_paquimbeira"), {QString::fromLatin1(c.nota)});
        EXPECT_TRUE(Walker::settled());
        EXPECT_EQ(scalar(invoiceMark(c.nota)), QStringLiteral("G/"));
        EXPECT_TRUE(Walker::takeMessages().isEmpty());
    }
    expectFits();
}

// korva --print ex_impressao_nota_devolucao_tolvereda: the host's return
// screen. Both of the demo's returns go to the session's printer (Tolvereda
// asks no dialog), numbered from the cooperative's counter and marked.
TEST_F(WalkTest, TheReturnsPrintThroughTheHostsReturnExport)
{
    korva::print::CurrentPrinter::setOutputFile(pdfFile());
    printManualInvoices(QStringLiteral("ex_impressao_nota_devolucao_tolvereda"),
                        {QStringLiteral("9861"), QStringLiteral("9862")});
    EXPECT_TRUE(Walker::settled());
    // The second return's 22 items run onto a second form.
    EXPECT_EQ(korva::test::paginasPdf(pdfFile()), 3) << pdfFile().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(situacao, '/', numero_nota_entrada), ' ' ORDER BY "
                                    "id_devolucao_cliente) FROM korva_ven.devolucao_cliente "
                                    "WHERE id_devolucao_cliente IN (9861, 9862)")),
              QStringLiteral("I/4501 I/4502"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 7")),
              QStringLiteral("4502"));
    EXPECT_TRUE(Walker::takeMessages().isEmpty());
    expectFits();
}

// The one-page return forms through their exports, each after RD's set-up:
// 9871 of company 4 by the dispatcher onto the Caxeru form, 9872 of company
// 5 by the Quenvar layout onto the Suvedo form, 9873 on the Quenvar form,
// DelvoSunta's, Vurta's and CuxamBresto's; 9874's 21 lines are refused with
// the message and it stays unprinted.
TEST_F(WalkTest, TheOnePageReturnFormsPrintEachReturnOnItsPage)
{
    korva::print::CurrentPrinter::setOutputFile(pdfFile());
    const struct {
        const char* exportacao;
        const char* chave;
        const char* depois;
        const char* mensagem;
    } casos[] = {
        {"ex_impressao_nota_devolucao_quenvar_continuo", "9871", "I/3201", nullptr},
        {"ex_impressao_nota_devolucao_quenvar", "9872", "I/3202", nullptr},
        {"ex_impressao_nota_devolucao_quenvar", "9873", "I/3203", nullptr},
        {"ex_impressao_nota_devolucao_quenvar_caxeru", "9874", "P/", "A nota possui mais itens que o permitido!"},
        {"ex_impressao_nota_devolucao_delvosunta", "9875", "I/3205", nullptr},
        {"ex_ImpressaoNotaDevolucaoVurta", "9876", "I/3206", nullptr},
        {"ex_ImpressaoNotaDevolucaoCuxamBresto", "9877", "I/3207", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        QFile::remove(pdfFile());
        acceptPrint(QStringLiteral("configuração da impressora"));
        if (c.mensagem)
            Walker::answer(QString::fromUtf8(c.mensagem), QStringLiteral("OK"));
        printManualInvoices(QString::fromLatin1(c.exportacao), {QString::fromLatin1(c.chave)});
        EXPECT_TRUE(Walker::settled());
        if (c.mensagem)
            EXPECT_FALSE(QFile::exists(pdfFile()));
        else {
            EXPECT_EQ(korva::test::paginasPdf(pdfFile()), 1) << pdfFile().toStdString();
            EXPECT_TRUE(korva::test::textoPdf(pdfFile()).contains(QStringLiteral("TRASEIRO BOVINO RESFRIADO")));
        }
        EXPECT_EQ(scalar(returnMark(c.chave)), QString::fromLatin1(c.depois));
        const QStringList mensagens = Walker::takeMessages();
        EXPECT_EQ(mensagens.size(), c.mensagem ? 1 : 0) << mensagens.join(u'\n').toStdString();
    }
    expectFits();
}

// The multi-page return forms through their exports: 9781's 36 items on
// Dalquevime's form (no set-up, the state alone written), 9782 on Lacurova's
// and 9783 on Tevoluma's after RD's set-up, 9784's 18 rows on Parovinque's
// after the print dialog, each marked under its inbound invoice's number.
TEST_F(WalkTest, TheMultiPageReturnFormsCarryTheirItemsOverThePages)
{
    korva::print::CurrentPrinter::setOutputFile(pdfFile());
    const struct {
        const char* exportacao;
        const char* chave;
        const char* dialogo;
        int paginas;
        const char* depois;
    } casos[] = {
        {"ex_impressao_nota_devolucao_dalquevime", "9781", nullptr, 3, "I/"},
        {"ex_impressao_nota_devolucao_quenvar_lacurova", "9782", "configuração da impressora", 2, "I/3782"},
        {"ex_impressao_nota_devolucao_quenvar_tevoluma", "9783", "configuração da impressora", 2, "I/3783"},
        {"ex_impressao_nota_devolucao_parovinque", "9784", "Imprimir", 2, "I/3784"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        QFile::remove(pdfFile());
        if (c.dialogo)
            acceptPrint(QString::fromUtf8(c.dialogo));
        printManualInvoices(QString::fromLatin1(c.exportacao), {QString::fromLatin1(c.chave)});
        EXPECT_TRUE(Walker::settled());
        EXPECT_EQ(korva::test::paginasPdf(pdfFile()), c.paginas) << pdfFile().toStdString();
        const QString texto = korva::test::textoPdf(pdfFile());
        EXPECT_TRUE(texto.contains(QStringLiteral("DE TRANSPORTE"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("FIGADO BOVINO CONGELADO"))) << texto.toStdString();
        EXPECT_EQ(scalar(returnMark(c.chave)), QString::fromLatin1(c.depois));
        EXPECT_TRUE(Walker::takeMessages().isEmpty());
    }
    expectFits();
}

// AV-1001's own tabs: its instructions, follow-up comments and invoice observations, and
// its trip to approval ("Enviar Aprovação" turns into "Retornar Edição").
TEST_F(WalkTest, TheTitleDetailShowsCommentsObservationsAndGoesToApproval)
{
    Walker::onNextWindow(QStringLiteral("títulos a receber"), [](QWidget* list) {
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Pesquisar")));
        ASSERT_NO_FATAL_FAILURE(alterTitle(list, QStringLiteral("AV-1001"), [](QWidget* title) {
            ASSERT_TRUE(Walker::tab(title, QStringLiteral("Instruções")));
            QTableView* instructions = Walker::grid(title, QStringLiteral("Remessa"));
            ASSERT_NE(instructions, nullptr) << Walker::texts(title).toStdString();
            EXPECT_EQ(instructions->model()->rowCount(), 2);
            ASSERT_TRUE(Walker::tab(title, QStringLiteral("Comentários")));
            QTableView* comments = Walker::grid(title, QStringLiteral("Próx. Acompanhamento"));
            ASSERT_NE(comments, nullptr) << Walker::texts(title).toStdString();
            EXPECT_EQ(comments->model()->rowCount(), 2);
            ASSERT_TRUE(Walker::tab(title, QStringLiteral("Observações")));
            QTableView* rows = Walker::grid(title, QStringLiteral("Nota Nº"));
            ASSERT_NE(rows, nullptr) << Walker::texts(title).toStdString();
            EXPECT_EQ(rows->model()->rowCount(), 2);
            Walker::answer(QStringLiteral("Deseja Enviar para Aprovação o Título à Receber?"), QStringLiteral("Sim"));
            ASSERT_TRUE(Walker::click(title, QStringLiteral("Enviar Aprovação")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_NE(Walker::button(title, QStringLiteral("Retornar Edição")), nullptr) << Walker::texts(title).toStdString();
            Walker::click(title, QStringLiteral("&Sair"));
        }));
        list->close();
    });
    openScreen(QStringLiteral("titulos-receber"), {});
    EXPECT_TRUE(Walker::settled());
    expectMessages(QStringList{QStringLiteral("Deseja Enviar para Aprovação o Título à Receber?")});
    expectFits();
}

// korva --print through Zelmur's exports: 99061 of company 1 over two forms
// after the print dialog and the printer set-up, marked under its own
// number; 99062 of company 6 on its own form (no set-up); ZelmurCP's form
// prints 99061 again.
TEST_F(WalkTest, TheZelmurFormsPrintThroughTheHostsExport)
{
    const struct {
        const char* exportacao;
        const char* nota;
        bool setup;
        int paginas;
        const char* estado;
    } casos[] = {
        {"ex_impressao_nota_avulsa_zelmur", "99061", true, 2, "I/6101"},
        {"ex_impressao_nota_avulsa_zelmur", "99062", false, 1, "I/6102"},
        {"ex_impressao_nota_avulsa_zelmurcp", "99061", false, 2, "I/6101"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nota);
        QFile::remove(pdfFile());
        const bool setup = c.setup;
        Walker::onNextWindow(QStringLiteral("impressão das notas de Zelmur"), [setup](QWidget* w) {
            if (setup)
                acceptPrint(QStringLiteral("configuração da impressora"));
            accept(w, QStringLiteral("impressão das notas de Zelmur"));
        });
        printManualInvoices(QString::fromLatin1(c.exportacao), {QString::fromLatin1(c.nota)});
        EXPECT_TRUE(Walker::settled());
        EXPECT_EQ(korva::test::paginasPdf(pdfFile()), c.paginas) << pdfFile().toStdString();
        EXPECT_EQ(scalar(invoiceMark(c.nota)), QString::fromLatin1(c.estado));
        EXPECT_TRUE(Walker::takeMessages().isEmpty());
    }
    expectFits();
}

// korva --print ex_impressao_nota_avulsa_tolvereda 99063 --propriedade 7102:
// no dialog of its own, the cooperative's next number taken and marked before
// the two forms, the property's "." where it lacks a city; a reprint keeps it.
// The reprint asks where it goes: the file holds the first print.
TEST_F(WalkTest, TolveredaNumbersTheCooperativesManualInvoiceBeforeItsForms)
{
    korva::print::CurrentPrinter::setOutputFile(pdfFile());
    bool primeira = true;
    for (const char* exportacao : {"ex_impressao_nota_avulsa_tolvereda", "ex_ImpressaoNotaAvulsaTolveredaNovo"}) {
        SCOPED_TRACE(exportacao);
        QFile::remove(pdfFile());
        if (!std::exchange(primeira, false))
            acceptPrint(QStringLiteral("impressão da reimpressão"));
        korva::host::PgConnection connection = connect();
        korva::host::HandOver::write(connection, 1, 7);
        korva::host::ModuleLibrary module(qEnvironmentVariable("KORVA_MODULE_PATH"));
        korva::host::PrintContext contexto;
        contexto.propriedade = 7102;
        EXPECT_EQ(korva::host::printManualInvoices(module, connection, QString::fromLatin1(exportacao),
                                                   {QStringLiteral("99063")},
                                                   [](const char* what) { ADD_FAILURE() << what; }, contexto),
                  0);
        module.close();
        EXPECT_TRUE(Walker::settled());
        EXPECT_EQ(korva::test::paginasPdf(pdfFile()), 2) << pdfFile().toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT concat(situacao, '/', nota_saida, '/', (SELECT numero_titulo FROM "
                                        "korva_fin.titulo_receber WHERE sequencial_titulo_receber = 992631)) "
                                        "FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 99063")),
                  QStringLiteral("I/4501/4501-1"));
        EXPECT_TRUE(Walker::takeMessages().isEmpty());
    }
    expectFits();
}

// korva --print ex_impressao_nota_avulsa_parovinque 99064: the print dialog,
// the printer set-up, two forms under the invoice's own number, marked.
TEST_F(WalkTest, ParovinquePrintsTheManualInvoiceOverTwoForms)
{
    Walker::onNextWindow(QStringLiteral("impressão da nota de Parovinque"), [](QWidget* w) {
        acceptPrint(QStringLiteral("configuração da impressora"));
        accept(w, QStringLiteral("impressão da nota de Parovinque"));
    });
    printManualInvoices(QStringLiteral("ex_impressao_nota_avulsa_parovinque"), {QStringLiteral("99064")});
    EXPECT_TRUE(Walker::settled());
    EXPECT_EQ(korva::test::paginasPdf(pdfFile()), 2) << pdfFile().toStdString();
    EXPECT_EQ(scalar(invoiceMark("99064")), QStringLiteral("I/6104"));
    EXPECT_TRUE(Walker::takeMessages().isEmpty());
    expectFits();
}

// korva --print for the returns numbered by the configuration: 9891 on
// Dusmera's form after the return screen's print dialog, with the screen's
// property, paper only through the preview's "Imprimir" (then "Fechar"); 9892 on
// Paquimbeira's after its set-up, its batches stamped with its number.
TEST_F(WalkTest, TheReturnsNumberedByTheConfigurationPrintOnDusmerasAndPaquimbeirasForms)
{
    korva::print::CurrentPrinter::setOutputFile(pdfFile());
    korva::host::PgConnection connection = connect();
    korva::host::HandOver::write(connection, 1, 1);
    korva::host::ModuleLibrary module(qEnvironmentVariable("KORVA_MODULE_PATH"));
    QString preview;
    Walker::onNextWindow(QStringLiteral("impressão da devolução"), [&preview](QWidget* w) {
        Walker::onNextWindow(QStringLiteral("visualização da devolução"), [&preview](QWidget* p) {
            preview = Walker::texts(p);
            Walker::click(p, QStringLiteral("Imprimir"));
            Walker::click(p, QStringLiteral("Fechar"));
        });
        accept(w, QStringLiteral("impressão da devolução"));
    });
    korva::host::PrintContext contexto;
    contexto.propriedade = 9891;
    EXPECT_EQ(korva::host::printManualInvoices(module, connection, QStringLiteral("ex_impressao_nota_devolucao_dusmera"),
                                               {QStringLiteral("9891")}, [](const char* what) { ADD_FAILURE() << what; },
                                               contexto),
              0);
    EXPECT_TRUE(Walker::settled());
    EXPECT_TRUE(preview.contains(QStringLiteral("Página 1 de 1"))) << preview.toStdString();
    EXPECT_EQ(korva::test::paginasPdf(pdfFile()), 1) << pdfFile().toStdString();
    // Paquimbeira's own PDF: a confirmed set-up over Dusmera's would ask first.
    QFile::remove(pdfFile());
    Walker::onNextWindow(QStringLiteral("configuração da impressora"),
                         [](QWidget* setup) { accept(setup, QStringLiteral("configuração da impressora")); });
    EXPECT_EQ(korva::host::printManualInvoices(module, connection, QStringLiteral("ex_impressao_nota_devolucao_paquimbeira"),
                                               {QStringLiteral("9892")}, [](const char* what) { ADD_FAILURE() << what; }),
              0);
    module.close();
    EXPECT_TRUE(Walker::settled());
    EXPECT_EQ(korva::test::paginasPdf(pdfFile()), 1) << pdfFile().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(situacao, '/', numero_nota_entrada), ' ' ORDER BY "
                                    "id_devolucao_cliente) FROM korva_ven.devolucao_cliente "
                                    "WHERE id_devolucao_cliente IN (9891, 9892)")),
              QStringLiteral("I/4501 I/4502"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(DISTINCT documento::text, ',') FROM korva_ven.conta_corrente_produto "
                                    "WHERE seq_conta_corrente BETWEEN 989200 AND 989299")),
              QStringLiteral("4502"));
    EXPECT_TRUE(Walker::takeMessages().isEmpty());
    expectFits();
}

// The collection instructions by name: the open titles of company 1; IN-5001
// moves from Bradesco's boleto to Itaú's, on Itaú's account of company 1, and
// its fine and daily interest follow Itaú's species.
TEST_F(WalkTest, TheInstructionScreenMovesADemoTitleToAnotherBanksSpecies)
{
    Walker::onNextWindow(QStringLiteral("instruções"), [](QWidget* tela) {
        EXPECT_EQ(tela->windowTitle(), QStringLiteral("Instruções"));
        QTableView* titulos = Walker::grid(tela, QStringLiteral("Favorecido"));
        ASSERT_NE(titulos, nullptr) << Walker::texts(tela).toStdString();
        expectListed(titulos, QStringLiteral("Número"), {"IN-5001", "IN-5002", "AV-1001"});
        const auto digita = [tela](const char* campo, const char* texto) {
            QWidget* f = Walker::field(tela, QString::fromLatin1(campo));
            ASSERT_NE(f, nullptr) << campo;
            Walker::type(f, QString::fromUtf8(texto));
            korva::test::UiDriver::press(Qt::Key_Tab, f);
            QApplication::processEvents();
        };
        digita("Edit_Instrucao", "612");
        digita("Edit_Especie", "3");
        digita("EdtEmpresaLocal", "1");
        digita("EdtContaCorrente", "45678");
        ASSERT_TRUE(Walker::row(titulos, QStringLiteral("Número"), QStringLiteral("IN-5001")));
        ASSERT_TRUE(Walker::click(tela, QStringLiteral("&Adiciona")));
        QTableView* lista = Walker::grid(tela, QStringLiteral("Instrução"));
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(Walker::columnTexts(lista, QStringLiteral("Número")), QStringList{QStringLiteral("IN-5001")});
        EXPECT_FALSE(Walker::columnTexts(titulos, QStringLiteral("Número")).contains(QStringLiteral("IN-5001")));
        Walker::answer(QStringLiteral("Operação confirmada !"), QStringLiteral("OK"));
        ASSERT_TRUE(Walker::click(tela, QStringLiteral("&Confirmar")));
        EXPECT_TRUE(Walker::settled());
        EXPECT_TRUE(Walker::columnTexts(lista, QStringLiteral("Número")).isEmpty());
        tela->close();
    });
    openScreen(QStringLiteral("instrucoes"), {});
    EXPECT_TRUE(Walker::settled());
    expectMessages(QStringList{QStringLiteral("Operação confirmada !")});
    EXPECT_EQ(scalar(QStringLiteral(
                  "SELECT concat_ws('|', i.codigo_instrucao_cobranca, i.complemento, c.numero_conta,"
                  " to_char(t.multa, 'FM990.00'), to_char(t.mora_diaria, 'FM990.00'))"
                  "  FROM korva_fin.instrucao_titulo i JOIN korva_fin.titulo_receber t USING (sequencial_titulo_receber)"
                  "  JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = i.seq_conta_corrente"
                  " WHERE t.numero_titulo = 'IN-5001'")),
              QStringLiteral("612|3|45678|2.00|1.59"));
    expectFits();
}

// CB-7001, partly received and withdrawn from the bank: "Substituir" on its
// boleto tab refuses a title with receipts and points to "Complementar",
// which proposes CB-7002 for the rest, records it and undoes it.
TEST_F(WalkTest, TheTitleDetailIssuesAComplementaryTitleAndUndoesIt)
{
    Walker::onNextWindow(QStringLiteral("títulos a receber"), [](QWidget* list) {
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Pesquisar")));
        ASSERT_NO_FATAL_FAILURE(alterTitle(list, QStringLiteral("CB-7001"), [](QWidget* title) {
            ASSERT_TRUE(Walker::tab(title, QStringLiteral("Boleto")));
            Walker::answer(QStringLiteral("Por favor utilize a opção Complementar!"), QStringLiteral("OK"));
            ASSERT_TRUE(Walker::click(title, QStringLiteral("Substituir")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(Walker::takeMessages(),
                      QStringList{QStringLiteral("Operação não permitida porque o título já possui histórico de "
                                                 "recebimento. Por favor utilize a opção Complementar!")});
            Walker::onNextWindow(QStringLiteral("boleto complementar"), [](QWidget* tela) {
                EXPECT_EQ(tela->windowTitle(), QStringLiteral("Título a Receber Detalhe - Boleto Complementar"));
                auto* numero = tela->findChild<QLineEdit*>(QStringLiteral("edtTitulo"));
                ASSERT_NE(numero, nullptr);
                EXPECT_EQ(numero->text(), QStringLiteral("CB-7002"));
                Walker::answer(QStringLiteral("Conversão realizada com sucesso! Gerado a Chave"), QStringLiteral("OK"));
                ASSERT_TRUE(Walker::click(tela, QStringLiteral("&Gravar")));
                EXPECT_TRUE(Walker::settled());
                Walker::answer(QStringLiteral("Deseja realmente desfazer a Conversão do Título?"), QStringLiteral("Sim"));
                Walker::answer(QStringLiteral("Conversão desfeita com sucesso!"), QStringLiteral("OK"));
                ASSERT_TRUE(Walker::click(tela, QStringLiteral("&Desfazer")));
                EXPECT_TRUE(Walker::settled());
                tela->close();
            });
            ASSERT_TRUE(Walker::click(title, QStringLiteral("Complementar")));
            EXPECT_TRUE(Walker::settled());
            Walker::click(title, QStringLiteral("&Sair"));
        }));
        list->close();
    });
    openScreen(QStringLiteral("titulos-receber"), {});
    EXPECT_TRUE(Walker::settled());
    expectMessageCount(3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber WHERE numero_titulo = 'CB-7002'")),
              QStringLiteral("0"));
    expectFits();
}

// korva --print ex_impressao_nota_devolucao_zelmurcp 9793 and
// ex_impressao_nota_devolucao_zelmur 9791, 9792: the return screen's print
// dialog, the forms with the total carried, each return marked; 9792 of
// company 6 prints on that company's form. ZelmurCP draws the number after
// the company's series '6' invoice 7120.
TEST_F(WalkTest, TheZelmurReturnFormsPrintThroughTheirExports)
{
    const struct {
        const char* exportacao;
        const char* chave;
        int paginas;
        const char* depois;
    } casos[] = {
        {"ex_impressao_nota_devolucao_zelmurcp", "9793", 2, "I/7121"},
        {"ex_impressao_nota_devolucao_zelmur", "9791", 3, "I/3791"},
        {"ex_impressao_nota_devolucao_zelmur", "9792", 2, "I/3792"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        QFile::remove(pdfFile());
        Walker::onNextWindow(QStringLiteral("impressão das devoluções de Zelmur"),
                             [](QWidget* w) { accept(w, QStringLiteral("impressão das devoluções de Zelmur")); });
        printManualInvoices(QString::fromLatin1(c.exportacao), {QString::fromLatin1(c.chave)});
        EXPECT_TRUE(Walker::settled());
        EXPECT_EQ(korva::test::paginasPdf(pdfFile()), c.paginas) << pdfFile().toStdString();
        EXPECT_TRUE(korva::test::textoPdf(pdfFile()).contains(QStringLiteral("TRASEIRO BOVINO RESFRIADO")));
        EXPECT_EQ(scalar(returnMark(c.chave)), QString::fromLatin1(c.depois));
        EXPECT_TRUE(Walker::takeMessages().isEmpty());
    }
    expectFits();
}

// korva --print ex_impressao_nota_devolucao_teboruvi 9794 and
// ex_impressao_nota_devolucao_vunotreb 9795: TeboRuvi's print dialog and
// printer set-up; VunoTreb's set-up and its preview, printed from it; both
// over two forms, the traseiro under its order item's description
// (TeboRuvi's lines with the reverse nature of its sale, 1202, and its tax
// rule's remark), each return marked under its inbound number.
TEST_F(WalkTest, TheTeboRuviAndVunoTrebReturnFormsPrintThroughTheirExports)
{
    const struct {
        const char* exportacao;
        const char* chave;
        bool previa;
        const char* natureza; // the lines' reverse nature, else the heading's
        const char* depois;
    } casos[] = {
        {"ex_impressao_nota_devolucao_teboruvi", "9794", false, "1202", "I/3794"},
        {"ex_impressao_nota_devolucao_vunotreb", "9795", true, "1.202", "I/3795"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        QFile::remove(pdfFile());
        const bool previa = c.previa;
        const auto setup = [previa] {
            Walker::onNextWindow(QStringLiteral("configuração da impressora"), [previa](QWidget* w) {
                if (previa)
                    Walker::onNextWindow(QStringLiteral("visualização da devolução"), [](QWidget* p) {
                        EXPECT_STREQ(p->metaObject()->className(), "korva::print::PreviewWindow");
                        EXPECT_TRUE(Walker::texts(p).contains(QStringLiteral("de 2"))) << Walker::texts(p).toStdString();
                        Walker::click(p, QStringLiteral("Imprimir"));
                        Walker::click(p, QStringLiteral("Fechar"));
                    });
                accept(w, QStringLiteral("configuração da impressora"));
            });
        };
        if (previa)
            setup();
        else
            Walker::onNextWindow(QStringLiteral("impressão da devolução de TeboRuvi"), [setup](QWidget* w) {
                setup();
                accept(w, QStringLiteral("impressão da devolução de TeboRuvi"));
            });
        printManualInvoices(QString::fromLatin1(c.exportacao), {QString::fromLatin1(c.chave)});
        EXPECT_TRUE(Walker::settled());
        EXPECT_EQ(korva::test::paginasPdf(pdfFile()), 2) << pdfFile().toStdString();
        const QString texto = korva::test::textoPdf(pdfFile());
        EXPECT_TRUE(texto.contains(QStringLiteral("PECA TRASEIRA BOVINA"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QString::fromLatin1(c.natureza))) << texto.toStdString();
        EXPECT_EQ(texto.contains(QStringLiteral("BASE DE CALCULO DO ICMS REDUZIDA")), !previa) << texto.toStdString();
        EXPECT_EQ(scalar(returnMark(c.chave)), QString::fromLatin1(c.depois));
        EXPECT_TRUE(Walker::takeMessages().isEmpty());
    }
    expectFits();
}

// korva --tela fretes-ctrc: company 1's pending freight bills of today; the
// second one's detail shows the NF-e it carries, and released for emission
// its recipient, an outside customer, gets the freight invoice and its title.
TEST_F(WalkTest, TheFreightBillsListReleasesTheDemosSecondBillWithItsTitle)
{
    Walker::onNextWindow(QStringLiteral("conhecimentos de frete"), [](QWidget* list) {
        EXPECT_EQ(list->windowTitle(), QStringLiteral("Conhecimento de Transportes Rodoviário de Cargas"));
        QTableView* bills = Walker::grid(list, QStringLiteral("N.° CTRC"));
        ASSERT_NE(bills, nullptr) << Walker::texts(list).toStdString();
        EXPECT_EQ(Walker::columnTexts(bills, QStringLiteral("N.° CTRC")).join(u' '), QStringLiteral("1 2 5 6"));
        ASSERT_TRUE(Walker::row(bills, QStringLiteral("N.° CTRC"), QStringLiteral("2")));
        Walker::onNextWindow(QStringLiteral("detalhe do CTRC 2"), [](QWidget* detail) {
            EXPECT_EQ(detail->windowTitle(), QStringLiteral("Detalhes Fretes"));
            // Weights with 3 decimals, money with 2.
            for (auto [rotulo, texto] : {std::pair{"Frete Peso/Vol", "640,000"}, std::pair{"Pedágio", "42,50"},
                                         std::pair{"Valor do ICMS", "11,65"}, std::pair{"Total Prestação", "97,09"}}) {
                auto* campo = qobject_cast<QLineEdit*>(Walker::field(detail, QString::fromUtf8(rotulo)));
                ASSERT_NE(campo, nullptr) << rotulo;
                EXPECT_EQ(campo->text(), QString::fromUtf8(texto)) << rotulo;
            }
            ASSERT_TRUE(Walker::tab(detail, QStringLiteral("Nota Fiscal Transportada")));
            QTableView* notes = Walker::grid(detail, QStringLiteral("Documento"));
            ASSERT_NE(notes, nullptr) << Walker::texts(detail).toStdString();
            EXPECT_EQ(Walker::columnTexts(notes, QStringLiteral("Documento")).join(u' '), QStringLiteral("4802"));
            Walker::click(detail, QStringLiteral("&Sair"));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Altera")));
        EXPECT_TRUE(Walker::settled());
        ASSERT_TRUE(Walker::row(bills, QStringLiteral("N.° CTRC"), QStringLiteral("2")));
        Walker::onNextWindow(QStringLiteral("informações para o título"), [](QWidget* title) {
            EXPECT_EQ(title->windowTitle(), QStringLiteral("Informações para o Título"));
            EXPECT_TRUE(Walker::texts(title).contains(QStringLiteral("Boleto"))) << Walker::texts(title).toStdString();
            Walker::click(title, QStringLiteral("&OK"));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Libera&r p/ Emissão")));
        EXPECT_TRUE(Walker::settled());
        // Back on the released bill, the button offers it back for alteration.
        ASSERT_TRUE(Walker::row(bills, QStringLiteral("N.° CTRC"), QStringLiteral("2")));
        EXPECT_NE(Walker::button(list, QStringLiteral("Libera&r p/ Alteração")), nullptr) << Walker::texts(list).toStdString();
        list->close();
    });
    openScreen(QStringLiteral("fretes-ctrc"), {});
    EXPECT_TRUE(Walker::settled());
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', f.liberado, s.codigo_cliente, s.valor_total, t.codigo_cliente, t.valor)"
                                    " FROM korva_pec.frete_ctrc f JOIN korva_mat.nota_saida s"
                                    "   ON s.sequencial_nota_saida = f.sequencial_nota_saida_frete"
                                    " JOIN korva_fin.titulo_receber t ON t.sequencial_nota_saida = s.sequencial_nota_saida"
                                    " WHERE f.id_frete_ctrc = 99702")),
              QStringLiteral("1|99705|97.09|99705|97.09"));
    expectMessages();
    expectFits();
}

// korva --tela fretes-ctrc: with "Impressos" ticked the printed bill 3
// shows; marked (Ctrl+click), "&Cancelar", confirmed, cancels it; with "Cancelados" ticked it
// shows again, and "&Liberar", confirmed, puts it back to pending.
TEST_F(WalkTest, TheFreightBillsListCancelsAPrintedBillAndBringsItBackToPending)
{
    const QString state = QStringLiteral("SELECT situacao FROM korva_pec.frete_ctrc WHERE id_frete_ctrc = 99703");
    Walker::onNextWindow(QStringLiteral("conhecimentos de frete"), [&](QWidget* list) {
        QTableView* bills = Walker::grid(list, QStringLiteral("N.° CTRC"));
        ASSERT_NE(bills, nullptr) << Walker::texts(list).toStdString();
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Impressos")));
        EXPECT_TRUE(Walker::settled());
        ASSERT_TRUE(Walker::row(bills, QStringLiteral("N.° CTRC"), QStringLiteral("3"), true))
            << Walker::columnTexts(bills, QStringLiteral("N.° CTRC")).join(u' ').toStdString();
        Walker::answer(QStringLiteral("Deseja Realmente Cancelar o CTRC ???"), QStringLiteral("Sim"));
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Cancelar")));
        EXPECT_TRUE(Walker::settled());
        EXPECT_EQ(scalar(state), QStringLiteral("C"));
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Cancelados")));
        EXPECT_TRUE(Walker::settled());
        ASSERT_TRUE(Walker::row(bills, QStringLiteral("N.° CTRC"), QStringLiteral("3"), true))
            << Walker::columnTexts(bills, QStringLiteral("N.° CTRC")).join(u' ').toStdString();
        Walker::answer(QStringLiteral("Deseja Voltar o Frete para a Situação Pendente ???"), QStringLiteral("Sim"));
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Liberar")));
        EXPECT_TRUE(Walker::settled());
        list->close();
    });
    openScreen(QStringLiteral("fretes-ctrc"), {});
    EXPECT_TRUE(Walker::settled());
    EXPECT_EQ(scalar(state), QStringLiteral("P"));
    expectMessages({QStringLiteral("Deseja Realmente Cancelar o CTRC ???"),
                    QStringLiteral("Deseja Voltar o Frete para a Situação Pendente ???")});
    expectFits();
}

// BL-8001's boleto tab lists its two stored boletos; "Envia" opens the
// notification composer with the newer one attached and company 1's boleto
// text, and sending queues the e-mail to the butcher's financial address; a
// double click on its protest order shows the order's whole observation.
TEST_F(WalkTest, TheTitlesNewestBoletoIsSentToTheClient)
{
    Walker::onNextWindow(QStringLiteral("títulos a receber"), [](QWidget* list) {
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Pesquisar")));
        ASSERT_NO_FATAL_FAILURE(alterTitle(list, QStringLiteral("BL-8001"), [](QWidget* title) {
            ASSERT_TRUE(Walker::tab(title, QStringLiteral("Boleto")));
            QTableView* boletos = Walker::grid(title, QStringLiteral("Justificativa"));
            ASSERT_NE(boletos, nullptr) << Walker::texts(title).toStdString();
            EXPECT_EQ(boletos->model()->rowCount(), 2);
            Walker::answer(QStringLiteral("Deseja Gerar Notificação para o Título Selecionado?"), QStringLiteral("Sim"));
            Walker::onNextWindow(QStringLiteral("notificação"), [](QWidget* notify) {
                EXPECT_EQ(notify->windowTitle(), QStringLiteral("Notificação"));
                auto* anexos = notify->findChild<QTreeWidget*>();
                ASSERT_NE(anexos, nullptr);
                ASSERT_EQ(anexos->topLevelItemCount(), 1);
                EXPECT_EQ(anexos->topLevelItem(0)->text(0), QStringLiteral("BL-8001-2via.pdf"));
                Walker::answer(QStringLiteral("Deseja Enviar as Notificações?"), QStringLiteral("Sim"));
                Walker::answer(QStringLiteral("Notificações Geradas com Sucesso!"), QStringLiteral("OK"));
                ASSERT_TRUE(Walker::click(notify, QStringLiteral("&Enviar")));
                EXPECT_TRUE(Walker::settled());
            });
            ASSERT_TRUE(Walker::click(title, QStringLiteral("Envia")));
            EXPECT_TRUE(Walker::settled());
            // The protest order's observation, whole, from its row.
            ASSERT_TRUE(Walker::tab(title, QStringLiteral("Instruções")));
            QTableView* instructions = Walker::grid(title, QStringLiteral("Remessa"));
            ASSERT_NE(instructions, nullptr) << Walker::texts(title).toStdString();
            ASSERT_TRUE(Walker::row(instructions, QStringLiteral("Remessa"), QStringLiteral("81")));
            Walker::onNextWindow(QStringLiteral("observação da instrução"), [](QWidget* tela) {
                EXPECT_EQ(tela->windowTitle(), QStringLiteral("Observação Instrução"));
                EXPECT_TRUE(Walker::texts(tela).contains(QStringLiteral("cinco dias após o vencimento")))
                    << Walker::texts(tela).toStdString();
                ASSERT_TRUE(Walker::click(tela, QStringLiteral("&Sair")));
            });
            const QModelIndex celula = instructions->currentIndex();
            QTest::mouseDClick(instructions->viewport(), Qt::LeftButton, Qt::NoModifier,
                               instructions->visualRect(celula).center());
            EXPECT_TRUE(Walker::settled());
            Walker::click(title, QStringLiteral("&Sair"));
        }));
        list->close();
    });
    openScreen(QStringLiteral("titulos-receber"), {});
    EXPECT_TRUE(Walker::settled());
    expectMessageCount(3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', remetente, destinatario, assunto, enviado)"
                                    "  FROM korva.notificacao WHERE destinatario = 'financeiro@boigordo.com.br'")),
              QStringLiteral("cobranca@frigorificokorva.com.br|financeiro@boigordo.com.br|Boleto - %1|0")
                  .arg(scalar(QStringLiteral("SELECT razao_social FROM korva_fis.empresa WHERE codigo_empresa = 1"))));
    EXPECT_EQ(scalar(QStringLiteral("SELECT a.nome_arquivo FROM korva.notificacao_anexo a"
                                    "  JOIN korva.notificacao n ON n.id_notificacao = a.id_notificacao"
                                    " WHERE n.destinatario = 'financeiro@boigordo.com.br'")),
              QStringLiteral("BL-8001-2via.pdf"));
    expectFits();
}

// The payment instructions of PAG-2026/77: "&Altera", the tab "Modalidade
// Pagamento" with its three rows (paid, rejected, to go), and "Ad&iciona"
// on the modality form with paying bank 237 for 500,00. On the demo
// station the form opens the demo's reader row, whose adapter this machine
// has not: it says so and goes on.
TEST_F(WalkTest, ThePayableTitlesPaymentInstructionsAreAddedOnTheModalityForm)
{
    qputenv("ClientName", "KORVA-DEMO");
    const auto estacao = qScopeGuard([] { qunsetenv("ClientName"); });
    const QString leitor = QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!");
    Walker::onNextWindow(QStringLiteral("título a pagar"), [&leitor](QWidget* list) {
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Pesquisar")));
        ASSERT_NO_FATAL_FAILURE(alterTitle(list, QStringLiteral("PAG-2026/77"), [&leitor](QWidget* title) {
            ASSERT_TRUE(Walker::tab(title, QStringLiteral("Modalidade Pagamento")));
            QTableView* rows = Walker::grid(title, QStringLiteral("Modalidade"));
            ASSERT_NE(rows, nullptr) << Walker::texts(title).toStdString();
            EXPECT_EQ(rows->model()->rowCount(), 3);
            Walker::answer(leitor, QStringLiteral("OK"));
            Walker::onNextWindow(QStringLiteral("modalidade de pagamento"), [](QWidget* form) {
                EXPECT_EQ(form->windowTitle(), QStringLiteral("Modalidade de Pagamento"));
                Walker::type(Walker::field(form, QStringLiteral("DBEdit2")), QStringLiteral("237"));
                // Leaving the paying bank shows its tab.
                korva::test::UiDriver::press(Qt::Key_Tab, Walker::field(form, QStringLiteral("DBEdit2")));
                // "Cadastro" beside the paying bank opens the bank register: Bradesco's
                // bar-code types, its statement histories and its products.
                Walker::onNextWindow(QStringLiteral("banco"), [](QWidget* banks) {
                    QTableView* grid = Walker::grid(banks, QStringLiteral("Home Page"));
                    ASSERT_NE(grid, nullptr) << Walker::texts(banks).toStdString();
                    ASSERT_TRUE(Walker::row(grid, QStringLiteral("Código"), QStringLiteral("237")));
                    Walker::onNextWindow(QStringLiteral("detalhes do banco"), [](QWidget* bank) {
                        ASSERT_TRUE(Walker::tab(bank, QStringLiteral("Tipos de Códigos de Barra")));
                        QTableView* types = Walker::grid(bank, QStringLiteral("Descrição"));
                        ASSERT_NE(types, nullptr);
                        EXPECT_EQ(Walker::columnTexts(types, QStringLiteral("Descrição")),
                                  (QStringList{QStringLiteral("BRADESCO - CARTEIRA 09"),
                                               QStringLiteral("BRADESCO - CARTEIRA 26 (SEM REGISTRO)")}));
                        // The default type's fields, code and line.
                        Walker::onNextWindow(QStringLiteral("tipo de codbar"), [](QWidget* type) {
                            QTableView* fields = Walker::grid(type, QStringLiteral("Posição"));
                            ASSERT_NE(fields, nullptr);
                            EXPECT_EQ(fields->model()->rowCount(), 12);
                            EXPECT_TRUE(Walker::columnTexts(fields, QStringLiteral("Campo")).contains(QStringLiteral("NOSSO_NUMERO")));
                            Walker::click(type, QStringLiteral("&Sair"));
                        });
                        ASSERT_TRUE(Walker::row(types, QStringLiteral("Descrição"), QStringLiteral("BRADESCO - CARTEIRA 09")));
                        Walker::click(bank, QStringLiteral("Modifica"));
                        ASSERT_TRUE(Walker::tab(bank, QStringLiteral("Extrato Bancário")));
                        QTableView* extrato = Walker::grid(bank, QStringLiteral("Descrição Extrato"));
                        ASSERT_NE(extrato, nullptr);
                        EXPECT_EQ(Walker::columnTexts(extrato, QStringLiteral("Descrição Extrato")),
                                  QStringList{QStringLiteral("TED RECEBIDA")});
                        ASSERT_TRUE(Walker::tab(bank, QStringLiteral("Produtos Financeiros")));
                        ASSERT_TRUE(Walker::tab(bank, QStringLiteral("Cheque")));
                        Walker::click(bank, QStringLiteral("&Sair"));
                    });
                    Walker::click(banks, QStringLiteral("&Altera"));
                    Walker::click(banks, QStringLiteral("&Sair"));
                });
                Walker::click(form, QStringLiteral("Cadastro"));
                Walker::type(Walker::field(form, QStringLiteral("edValorTabBradescoCNAB240")), QStringLiteral("500"));
                Walker::click(form, QStringLiteral("&Grava"));
            });
            Walker::click(title, QStringLiteral("Ad&iciona"));
            EXPECT_EQ(rows->model()->rowCount(), 4);
            // The new row becomes a state tax: its sub-tab shows the panels of the code.
            ASSERT_TRUE(Walker::row(rows, QStringLiteral("Valor"), QStringLiteral("500,00")));
            Walker::answer(leitor, QStringLiteral("OK"));
            Walker::onNextWindow(QStringLiteral("modalidade de pagamento"), [](QWidget* form) {
                auto* combo = form->findChild<QComboBox*>(QStringLiteral("DBCBFormaLancamentoBradesco"));
                ASSERT_TRUE(combo && combo->isVisible() && combo->isEnabled());
                const int i = combo->findText(QStringLiteral("Tributo - GARE-SP ICMS"));
                ASSERT_GE(i, 0);
                combo->setCurrentIndex(i);
                emit combo->activated(i);
                const QString textos = Walker::texts(form);
                EXPECT_TRUE(textos.contains(QStringLiteral("Exercício (MMAAAA)"))) << textos.toStdString();
                EXPECT_TRUE(textos.contains(QStringLiteral("Inscrição Estadual")));
                Walker::click(form, QStringLiteral("&Grava"));
            });
            Walker::click(title, QStringLiteral("&Modifica"));
            EXPECT_TRUE(Walker::columnTexts(rows, QStringLiteral("Modalidade")).join(u'|').contains(QStringLiteral("GARE-SP ICMS")));
            ASSERT_TRUE(Walker::row(rows, QStringLiteral("Valor"), QStringLiteral("500,00")));
            Walker::answer(QStringLiteral("Deseja excluir registro?"), QStringLiteral("Sim"));
            Walker::click(title, QStringLiteral("Excl&ui"));
            EXPECT_EQ(rows->model()->rowCount(), 3);
            Walker::click(title, QStringLiteral("&Sair"));
        }));
        list->close();
    });
    openScreen(QStringLiteral("titulos-pagar"), {});
    EXPECT_TRUE(Walker::settled());
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat_ws('|', codigo_banco_modalidade, modalidade_pagamento, valor),"
                                    " ';' ORDER BY id_titulo_pagar_modalidade) FROM korva_fin.titulo_pagar_modalidade"
                                    " WHERE sequencial_titulo_pagar = 96901")),
              QStringLiteral("237|01|2000.00;237|03|1500.00;399|01|1000.00"));
    const QStringList mensagens = Walker::takeMessages();
    ASSERT_EQ(mensagens.size(), 3);
    EXPECT_TRUE(mensagens[0].startsWith(leitor) && mensagens[1].startsWith(leitor)) << mensagens.join(u'|').toStdString();
    EXPECT_EQ(mensagens[2], QStringLiteral("Deseja excluir registro?"));
    expectFits();
}

// korva --tela pedidos for company 4, "&Novo": DEMO types as agent Carlos;
// customer 86101 (Mercado Bom Preço) brings its region, category, table,
// condition and species, and "Detalhe Itens" opens for the first line:
// product 601, 10 kg. The order is stored with its line.
TEST_F(WalkTest, ANewOrderIsTypedFromTheList)
{
    openByName(QStringLiteral("pedidos"), 4, QStringLiteral("Digitação Pedido Venda"), [](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(newOrder(screen, [](QWidget* header) {
            auto* agente = qobject_cast<QLineEdit*>(Walker::field(header, QStringLiteral("DBEdit_NomeAgente")));
            ASSERT_NE(agente, nullptr) << Walker::texts(header).toStdString();
            EXPECT_EQ(agente->text(), QStringLiteral("Carlos"));
            QWidget* cliente = Walker::field(header, QStringLiteral("DBEdit4"));
            ASSERT_NE(cliente, nullptr) << Walker::texts(header).toStdString();
            Walker::onNextWindow(QStringLiteral("Detalhe Itens"), [](QWidget* item) {
                QWidget* produto = Walker::field(item, QStringLiteral("Codigo_Produto"));
                ASSERT_NE(produto, nullptr) << Walker::texts(item).toStdString();
                Walker::type(produto, QStringLiteral("601"));
                Walker::type(Walker::field(item, QStringLiteral("DBEdit2")), QStringLiteral("10"));
                Walker::click(item, QStringLiteral("&Grava"));
            });
            Walker::type(cliente, QStringLiteral("86101"));
            korva::test::UiDriver::press(Qt::Key_Tab, cliente);
            auto* tabela = qobject_cast<QLineEdit*>(Walker::field(header, QStringLiteral("DBEdit_Tabela")));
            ASSERT_NE(tabela, nullptr);
            EXPECT_EQ(tabela->text(), QStringLiteral("Tabela Geral"));
            saveOpen(header);
        }));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(p.codigo_representante, ':', p.sequencial_tabela_preco, ':', "
                                    "p.sequencial_condicao_pagamento, ':', p.id_especie_cobranca, ':', i.sequencial_produto) "
                                    "FROM korva_ven.pedido p JOIN korva_ven.item_pedido i ON i.sequencial_pedido = "
                                    "p.sequencial_pedido WHERE p.codigo_cliente = 86101")),
              QStringLiteral("10:901:901:1:601"));
    expectMessages(QStringList{QStringLiteral("Fechar o pedido?")});
    expectFits();
}

// korva --tela pedidos for company 4, "&Novo": customer 86104's CEP has no
// city, so typing it is refused with the CEP named; leaving the header
// without saving stores no order.
TEST_F(WalkTest, ANewOrderRefusesACustomerWhoseCepHasNoCity)
{
    openByName(QStringLiteral("pedidos"), 4, QStringLiteral("Digitação Pedido Venda"), [](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(newOrder(screen, [](QWidget* header) {
            QWidget* cliente = Walker::field(header, QStringLiteral("DBEdit4"));
            ASSERT_NE(cliente, nullptr) << Walker::texts(header).toStdString();
            Walker::answer(QStringLiteral("Cidade não informada para o CEP da entidade do cliente!\nCEP: 13999-999"),
                           QStringLiteral("OK"));
            Walker::type(cliente, QStringLiteral("86104"));
            korva::test::UiDriver::press(Qt::Key_Tab, cliente);
            EXPECT_TRUE(Walker::settled());
            Walker::answer(QStringLiteral("Deseja gravar o registro?"), QStringLiteral("Não"));
            Walker::click(header, QStringLiteral("&Sair"));
        }));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_ven.pedido WHERE codigo_cliente = 86104")),
              QStringLiteral("0"));
    expectMessageCount(2);
    expectFits();
}

// korva --tela pedidos for company 3, whose customers' category asks the
// registry through the demo's document manager: customer 86105 is reported
// not enabled, its order stored "B" and its first line refused; for 86106 the
// manager does not answer, and "&Habilitar Pedido" with DEMO's password and
// a reason stores the order enabled by the user.
TEST_F(WalkTest, TheRegistryBlocksOneNewOrderAndTheUserEnablesAnother)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    openByName(QStringLiteral("pedidos"), 3, QStringLiteral("Digitação Pedido Venda"), [](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(newOrder(screen, [](QWidget* header) {
            QWidget* cliente = Walker::field(header, QStringLiteral("DBEdit4"));
            ASSERT_NE(cliente, nullptr) << Walker::texts(header).toStdString();
            Walker::answer(QStringLiteral("O Cliente está com a Situação Bloqueado na Sefaz"), QStringLiteral("OK"));
            Walker::type(cliente, QStringLiteral("86105"));
            korva::test::UiDriver::press(Qt::Key_Tab, cliente);
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(Walker::texts(header).contains(QStringLiteral("NÃO HABILITADO - VENDA BLOQUEADA!")))
                << Walker::texts(header).toStdString();
            Walker::click(header, QStringLiteral("&Sair"));
        }));

        ASSERT_NO_FATAL_FAILURE(newOrder(screen, [](QWidget* header) {
            QWidget* cliente = Walker::field(header, QStringLiteral("DBEdit4"));
            ASSERT_NE(cliente, nullptr);
            // The first line is left for later.
            Walker::onNextWindow(QStringLiteral("Detalhe Itens"), [](QWidget* item) {
                Walker::answer(QStringLiteral("Deseja gravar o registro?"), QStringLiteral("Não"));
                Walker::click(item, QStringLiteral("&Sair"));
            });
            Walker::type(cliente, QStringLiteral("86106"));
            korva::test::UiDriver::press(Qt::Key_Tab, cliente);
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(Walker::texts(header).contains(QStringLiteral("Não foi possível consultar...")))
                << Walker::texts(header).toStdString();
            Walker::onNextWindow(QStringLiteral("Login"), [](QWidget* login) {
                Walker::type(Walker::field(login, QStringLiteral("Senha")), korva::test::testPassword());
                Walker::click(login, QStringLiteral("OK"));
            });
            Walker::onNextWindow(QStringLiteral("Motivo para Liberação do Pedido"), [](QWidget* motivo) {
                Walker::type(Walker::field(motivo, QStringLiteral("Memo1")), QStringLiteral("Sefaz fora do ar"));
                Walker::click(motivo, QStringLiteral("&Ok"));
            });
            Walker::click(header, QStringLiteral("&Habilitar Pedido"));
            EXPECT_TRUE(Walker::settled());
            EXPECT_TRUE(Walker::texts(header).contains(QStringLiteral("HABILITADO PELO USUÁRIO")));
            Walker::click(header, QStringLiteral("&Sair"));
        }));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(codigo_cliente || ':' || situacao_sintegra, ' ' ORDER BY "
                                    "codigo_cliente) FROM korva_ven.pedido WHERE codigo_cliente IN (86105, 86106)")),
              QStringLiteral("86105:B 86106:F"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_fin.historico_bloqueio_cliente WHERE codigo_cliente = 86105 "
                                    "AND tipo = 'B'")),
              QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(tipo_consulta || ':' || historico, ' ') FROM "
                                    "korva_fin.ocorrencia_cliente WHERE codigo_cliente = 86106")),
              QStringLiteral("O:Sefaz fora do ar"));
    expectMessageCount(2);
    expectFits();
}

// korva --tela pedidos for company 4, "&Novo": F3 in the customer field
// finds Casa de Carnes Duas Tabelas (86102) by a word of its trade name;
// the order takes it with its default table of the two, "Tabela Prazo".
TEST_F(WalkTest, ANewOrderFindsItsCustomerWithF3)
{
    openByName(QStringLiteral("pedidos"), 4, QStringLiteral("Digitação Pedido Venda"), [](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(newOrder(screen, [](QWidget* header) {
            QWidget* cliente = Walker::field(header, QStringLiteral("DBEdit4"));
            ASSERT_NE(cliente, nullptr) << Walker::texts(header).toStdString();
            // The word searched in the trade names, the one customer found taken.
            Walker::onNextWindow(QStringLiteral("Pesquisa"), [](QWidget* pesquisa) {
                QWidget* palavra = Walker::field(pesquisa, QStringLiteral("Word_Search"));
                ASSERT_NE(palavra, nullptr) << Walker::texts(pesquisa).toStdString();
                Walker::type(palavra, QStringLiteral("Duas"));
                Walker::click(pesquisa, QStringLiteral("&Localizar"));
            });
            cliente->setFocus();
            korva::test::UiDriver::press(Qt::Key_F3, cliente);
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(qobject_cast<QLineEdit*>(cliente)->text(), QStringLiteral("86102"));
            auto* tabela = qobject_cast<QLineEdit*>(Walker::field(header, QStringLiteral("DBEdit_Tabela")));
            ASSERT_NE(tabela, nullptr);
            EXPECT_EQ(tabela->text(), QStringLiteral("Tabela Prazo"));
            Walker::answer(QStringLiteral("Deseja gravar o registro?"), QStringLiteral("Não"));
            Walker::click(header, QStringLiteral("&Sair"));
        }));
    });
    expectMessageCount(1);
    expectFits();
}

// On the returns screen: the invoice typed (leaving its field reads it, with
// the lines listed), the products added and their returned quantities typed
// in the lower grid's rows.
static void devolveItens(QWidget* tela, const char* nota, std::initializer_list<const char*> produtos,
                         std::initializer_list<std::pair<int, const char*>> quantidades, const char* linhas)
{
    Walker::type(Walker::field(tela, QStringLiteral("Nota Saída")), QString::fromLatin1(nota));
    Walker::type(Walker::field(tela, QStringLiteral("Fornecedor")), QString());
    QTableView* itens = Walker::grid(tela, QStringLiteral("Valor Total"));
    ASSERT_NE(itens, nullptr) << Walker::texts(tela).toStdString();
    EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("Produto")).join(u' '), QString::fromLatin1(linhas));
    for (const char* produto : produtos) {
        ASSERT_TRUE(Walker::row(itens, QStringLiteral("Produto"), QString::fromLatin1(produto)));
        ASSERT_TRUE(Walker::click(tela, QStringLiteral("&Adiciona Item")));
    }
    QTableView* devolvidos = Walker::grid(tela, QStringLiteral("Qtde Devolvida"));
    ASSERT_NE(devolvidos, nullptr);
    for (auto [linha, quantidade] : quantidades)
        ASSERT_TRUE(Walker::editCell(devolvidos, linha, QStringLiteral("Qtde Devolvida"), QString::fromLatin1(quantidade)));
}

// In the wizard: the reason 97501 typed, "&Avançar>" and the returned order
// updated ("&Atualiza Pedido Devolvido" and its two messages).
static void motivoEAtualizacao(QWidget* a)
{
    QWidget* motivo = Walker::field(a, QStringLiteral("Motivo"));
    ASSERT_NE(motivo, nullptr) << Walker::texts(a).toStdString();
    Walker::type(motivo, QStringLiteral("97501"));
    korva::test::UiDriver::press(Qt::Key_Return, motivo);
    EXPECT_TRUE(Walker::texts(a).contains(QStringLiteral("Produto avariado"))) << Walker::texts(a).toStdString();
    ASSERT_TRUE(Walker::click(a, QStringLiteral("&Avançar>")));
    Walker::answer(QStringLiteral("Confirma atualização do pedido? "), QStringLiteral("Sim"));
    Walker::answer(QStringLiteral("Processamento Concluído!"), QStringLiteral("OK"));
    ASSERT_TRUE(Walker::click(a, QStringLiteral("&Atualiza Pedido Devolvido")));
    EXPECT_TRUE(Walker::settled());
}

// korva --tela devolucao: NF 7501 of Fogo Bravo, its three items returned in
// part, the wizard walked from the reason to the instruction on the order's
// open titles and "&Concluir"; the return and its quantities are stored.
TEST_F(WalkTest, TheReturnsScreenWalksAPartialReturnThroughItsWizard)
{
    Walker::onNextWindow(QStringLiteral("devolução de produtos"), [](QWidget* tela) {
        EXPECT_EQ(tela->windowTitle(), QStringLiteral("Devolução de Produtos"));
        devolveItens(tela, "7501", {"1", "601", "602"}, {{1, "10"}}, "1 601 602");
        ASSERT_NO_FATAL_FAILURE(returnWizard(tela, [](QWidget* a) {
            EXPECT_EQ(a->windowTitle(), QStringLiteral("Assistente - Devolução Mercadoria"));
            motivoEAtualizacao(a);
            ASSERT_TRUE(Walker::click(a, QStringLiteral("&Avançar >")));
            Walker::onNextWindow(QStringLiteral("instruções da devolução"), [](QWidget* i) {
                EXPECT_EQ(i->windowTitle(), QStringLiteral("Instruções"));
                QTableView* titulos = Walker::grid(i, QStringLiteral("Empresa"));
                ASSERT_NE(titulos, nullptr) << Walker::texts(i).toStdString();
                EXPECT_EQ(Walker::columnTexts(titulos, QStringLiteral("Número")).join(u' '),
                          QStringLiteral("7501-1 7501-2"));
                EXPECT_TRUE(Walker::texts(i).contains(QStringLiteral("Abatimento parcial por devolução")))
                    << Walker::texts(i).toStdString();
                Walker::click(i, QStringLiteral("&Sair"));
            });
            ASSERT_TRUE(Walker::click(a, QStringLiteral("&Instrução")));
            EXPECT_TRUE(Walker::settled());
            ASSERT_TRUE(Walker::click(a, QStringLiteral("&Concluir")));
        }));
        EXPECT_TRUE(Walker::texts(tela).contains(QStringLiteral("concluída"))) << Walker::texts(tela).toStdString();
        tela->close();
    });
    openScreen(QStringLiteral("devolucao"), {});
    EXPECT_TRUE(Walker::settled());
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', d.sequencial_nota_saida, d.tipo_devolucao,"
                                    " (SELECT string_agg(concat(i.sequencial_produto, '=', i.quantidade_devolvida), ' '"
                                    "   ORDER BY i.sequencial_produto) FROM korva_ven.item_pedido i"
                                    "  WHERE i.sequencial_pedido = d.sequencial_pedido))"
                                    " FROM korva_ven.devolucao_pedido d WHERE d.sequencial_pedido = 97501")),
              QStringLiteral("97501|D|1=35.000 601=10.000 602=40.000"));
    EXPECT_EQ(Walker::takeMessages(),
              QStringList({QStringLiteral("Confirma atualização do pedido? "), QStringLiteral("Processamento Concluído!")}));
    expectFits();
}

// korva --tela devolucao: NF 7601 of Brasa Viva returned as a
// "Refaturamento", the wizard walked to "&Gerar Pedido": the new order typed
// (agent, customer, its own table and one condition, category, species), the
// returned items copied and priced, saved with its load list; the wizard goes
// on to the instruction and "&Concluir".
TEST_F(WalkTest, AReinvoicedReturnEntersAndSavesItsNewOrder)
{
    // The customer's orders before the walk: the demo holds more of them
    // (97607's boxes), and the one the walk makes is the only other.
    const QString antes = scalar(QStringLiteral("SELECT string_agg(sequencial_pedido::text, ',') FROM korva_ven.pedido"
                                                " WHERE codigo_cliente = 97601"));
    ASSERT_FALSE(antes.isEmpty());
    Walker::onNextWindow(QStringLiteral("devolução de produtos"), [](QWidget* tela) {
        ASSERT_TRUE(Walker::click(tela, QStringLiteral("Refaturamento")));
        devolveItens(tela, "7601", {"601", "602"}, {{0, "10"}, {1, "3"}}, "601 602 97601");
        ASSERT_NO_FATAL_FAILURE(returnWizard(tela, [](QWidget* a) {
            motivoEAtualizacao(a);
            ASSERT_TRUE(Walker::click(a, QStringLiteral("&Avançar >")));
            Walker::onNextWindow(QStringLiteral("digitação pedido"), [](QWidget* e) {
                EXPECT_EQ(e->windowTitle(), QStringLiteral("Digitação Pedido"));
                ASSERT_NO_FATAL_FAILURE(
                    fill(e, {{"Agente", "97602"}, {"Cliente", "97601"}, {"Categoria", "1"}, {"Espécie Pagamento", "1"}}));
                // The customer's own table and its one condition came with it.
                EXPECT_EQ(qobject_cast<QLineEdit*>(Walker::field(e, QStringLiteral("DBEdit5")))->text(), QStringLiteral("976"));
                EXPECT_EQ(qobject_cast<QLineEdit*>(Walker::field(e, QStringLiteral("DBEdit6")))->text(), QStringLiteral("28"));
                ASSERT_TRUE(Walker::click(e, QStringLiteral("&Adiciona Itens")));
                QTableView* produtos = Walker::grid(e, QStringLiteral("Unitário"));
                ASSERT_NE(produtos, nullptr) << Walker::texts(e).toStdString();
                EXPECT_EQ(Walker::columnTexts(produtos, QStringLiteral("Produto")).join(u' '), QStringLiteral("601 602"));
                // The boxes of units come without a price: typed here.
                ASSERT_TRUE(Walker::editCell(produtos, 1, QStringLiteral("Unitário"), QStringLiteral("40")));
                ASSERT_TRUE(Walker::tab(e, QStringLiteral("Observações")));
                Walker::type(Walker::field(e, QStringLiteral("Obs. Romaneio")), QStringLiteral("Refaturamento da NF 7601"));
                ASSERT_TRUE(Walker::click(e, QStringLiteral("&Grava")));
            });
            ASSERT_TRUE(Walker::click(a, QStringLiteral("&Gerar Pedido")));
            EXPECT_TRUE(Walker::settled());
            ASSERT_TRUE(Walker::click(a, QStringLiteral("&Avançar >")));
            ASSERT_TRUE(Walker::click(a, QStringLiteral("&Avançar >")));
            ASSERT_TRUE(Walker::click(a, QStringLiteral("&Avançar >")));
            Walker::onNextWindow(QStringLiteral("instruções da devolução"), [](QWidget* i) {
                EXPECT_EQ(i->windowTitle(), QStringLiteral("Instruções"));
                Walker::click(i, QStringLiteral("&Sair"));
            });
            ASSERT_TRUE(Walker::click(a, QStringLiteral("&Instrução")));
            EXPECT_TRUE(Walker::settled());
            ASSERT_TRUE(Walker::click(a, QStringLiteral("&Concluir")));
        }));
        tela->close();
    });
    openScreen(QStringLiteral("devolucao"), {});
    EXPECT_TRUE(Walker::settled());
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('|', p.codigo_cliente, p.sequencial_tabela_preco, p.sequencial_condicao_pagamento,"
                                    " r.placa_veiculo, r.observacoes, (SELECT string_agg(concat(i.sequencial_produto, '=',"
                                    " i.quantidade::numeric(15,0), '/', i.valor_unitario::numeric(15,2)), ' '"
                                    " ORDER BY i.sequencial_produto) FROM korva_ven.item_pedido i"
                                    " WHERE i.sequencial_pedido = p.sequencial_pedido),"
                                    " (SELECT count(*) FROM korva_ven.devolucao_pedido_refaturado d"
                                    "   WHERE d.sequencial_pedido = p.sequencial_pedido))"
                                    " FROM korva_ven.pedido p JOIN korva_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio"
                                    " WHERE p.codigo_cliente = 97601 AND p.sequencial_pedido NOT IN (%1)")
                         .arg(antes)),
              QStringLiteral("97601|97601|901|RBV2C31|Refaturamento da NF 7601|601=10/54.00 602=3/40.00|1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_ven.pedido WHERE codigo_cliente = 97601"
                                    " AND sequencial_pedido NOT IN (%1)")
                         .arg(antes)),
              QStringLiteral("1"));
    EXPECT_EQ(Walker::takeMessages(),
              QStringList({QStringLiteral("Confirma atualização do pedido? "), QStringLiteral("Processamento Concluído!")}));
    expectFits();
}

// korva --tela devolucao: NF 7607 of Brasa Viva returned whole as a
// "Refaturamento"; the wizard's new order takes the returned order's seven
// boxes on the export page ("Exportação dos Produtos Expedidos", asked, and
// the screen's ">>" asked too), then the manual export (CALCULO_FATURAMENTO
// "METODO_E") types the alcatra's shipped quantity and weight.
TEST_F(WalkTest, AWholeReinvoicedReturnTakesTheShippedBoxesAndTypesAQuantity)
{
    ASSERT_NO_FATAL_FAILURE(configure(*m_db, "calculo_faturamento", "METODO_E"));
    Walker::onNextWindow(QStringLiteral("devolução de produtos"), [this](QWidget* tela) {
        ASSERT_TRUE(Walker::click(tela, QStringLiteral("Refaturamento")));
        ASSERT_TRUE(Walker::click(tela, QStringLiteral("Integral")));
        devolveItens(tela, "7607", {"601", "602"}, {}, "601 602");
        ASSERT_NO_FATAL_FAILURE(returnWizard(tela, [this](QWidget* a) {
            motivoEAtualizacao(a);
            ASSERT_TRUE(Walker::click(a, QStringLiteral("&Avançar >")));
            Walker::onNextWindow(QStringLiteral("digitação pedido"), [](QWidget* e) {
                ASSERT_NO_FATAL_FAILURE(
                    fill(e, {{"Agente", "97602"}, {"Cliente", "97601"}, {"Categoria", "1"}, {"Espécie Pagamento", "1"}}));
                ASSERT_TRUE(Walker::click(e, QStringLiteral("&Adiciona Itens")));
                QTableView* produtos = Walker::grid(e, QStringLiteral("Unitário"));
                ASSERT_NE(produtos, nullptr) << Walker::texts(e).toStdString();
                EXPECT_EQ(Walker::columnTexts(produtos, QStringLiteral("Produto")).join(u' '), QStringLiteral("601 602"));
                ASSERT_TRUE(Walker::click(e, QStringLiteral("&Grava")));
            });
            ASSERT_TRUE(Walker::click(a, QStringLiteral("&Gerar Pedido")));
            EXPECT_TRUE(Walker::settled());
            ASSERT_TRUE(Walker::click(a, QStringLiteral("&Avançar >")));
            const QString novo = scalar(QStringLiteral("SELECT max(sequencial_pedido) FROM korva_ven.pedido"
                                                       " WHERE codigo_cliente = 97601"
                                                       " AND sequencial_pedido NOT IN (97601, 97602, 97603, 97607)"));
            Walker::answer(QStringLiteral("Deseja exportar todas as caixas do pedido origem (97607) para o pedido "
                                          "destino (%1) gerado?")
                               .arg(novo),
                           QStringLiteral("Sim"));
            Walker::answer(QStringLiteral("Deseja transferir todas caixas e atualizar as quantidades dos itens de "
                                          "pedido origem/destino ?"),
                           QStringLiteral("Sim"));
            ASSERT_TRUE(Walker::click(a, QStringLiteral("Exportação dos Produtos Expedidos")));
            EXPECT_TRUE(Walker::settled());
            Walker::onNextWindow(QStringLiteral("exportação manual"), [&novo](QWidget* m) {
                EXPECT_EQ(m->windowTitle(), QStringLiteral("Exportação dos Produtos Expedidos - Manual"));
                EXPECT_EQ(qobject_cast<QLineEdit*>(Walker::field(m, QStringLiteral("EditPedido")))->text(), novo);
                EXPECT_TRUE(Walker::texts(m).contains(QStringLiteral("Restaurante Brasa Viva Ltda")))
                    << Walker::texts(m).toStdString();
                QTableView* itens = Walker::grid(m, QStringLiteral("Quantidade"));
                ASSERT_NE(itens, nullptr) << Walker::texts(m).toStdString();
                EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("Código")).join(u' '), QStringLiteral("601 602"));
                // The moved boxes counted on the new order's items.
                EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("Quantidade")).join(u' '),
                          QStringLiteral("4,00 3,00"));
                ASSERT_TRUE(Walker::editCell(itens, 1, QStringLiteral("Quantidade"), QStringLiteral("2")));
                ASSERT_TRUE(Walker::editCell(itens, 1, QStringLiteral("Peso"), QStringLiteral("13")));
                Walker::click(m, QStringLiteral("&Sair"));
            });
            ASSERT_TRUE(Walker::click(a, QStringLiteral("Exportação dos Produtos - Manual")));
            EXPECT_TRUE(Walker::settled());
            ASSERT_TRUE(Walker::click(a, QStringLiteral("&Avançar >")));
            ASSERT_TRUE(Walker::click(a, QStringLiteral("&Avançar >")));
            Walker::onNextWindow(QStringLiteral("instruções da devolução"), [](QWidget* i) {
                Walker::click(i, QStringLiteral("&Sair"));
            });
            // No abatement typed: the user goes on all the same.
            Walker::answer(QStringLiteral("Deseja Continuar!"), QStringLiteral("Sim"));
            ASSERT_TRUE(Walker::click(a, QStringLiteral("&Instrução")));
            EXPECT_TRUE(Walker::settled());
            ASSERT_TRUE(Walker::click(a, QStringLiteral("&Concluir")));
        }));
        tela->close();
    });
    openScreen(QStringLiteral("devolucao"), {});
    EXPECT_TRUE(Walker::settled());
    // Every box on the new order's item of its product, each with its label control.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(l.numero_caixa, ':', i.sequencial_produto, '/',"
                                    " (i.sequencial_pedido = p.sequencial_pedido)::int, '/', (SELECT count(*)"
                                    " FROM korva_ven.controle_etiqueta c WHERE c.numero_caixa = l.numero_caixa"
                                    " AND c.sequencial_pedido_origem = 97607"
                                    " AND c.sequencial_pedido_destino = p.sequencial_pedido)), ' '"
                                    " ORDER BY l.numero_caixa)"
                                    " FROM korva_ven.item_pedido_lote l"
                                    " JOIN korva_ven.item_pedido i ON i.sequencial_item_pedido = l.sequencial_item_pedido"
                                    " CROSS JOIN (SELECT max(sequencial_pedido) sequencial_pedido FROM korva_ven.pedido"
                                    "  WHERE codigo_cliente = 97601"
                                    "    AND sequencial_pedido NOT IN (97601, 97602, 97603, 97607)) p"
                                    " WHERE l.numero_caixa LIKE '0097607%'")),
              QStringLiteral("00976071:601/1/1 00976072:601/1/1 00976073:601/1/1 00976074:601/1/1 "
                             "00976075:602/1/1 00976076:602/1/1 00976077:602/1/1"));
    // The typed quantity is also the one to invoice.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(i.sequencial_produto, '=', i.quantidade_expedido, '/',"
                                    " i.quantidade_peso, '/', i.quantidade_faturar), ' ' ORDER BY i.sequencial_produto)"
                                    " FROM korva_ven.item_pedido i WHERE i.sequencial_pedido = (SELECT"
                                    " max(sequencial_pedido) FROM korva_ven.pedido WHERE codigo_cliente = 97601"
                                    " AND sequencial_pedido NOT IN (97601, 97602, 97603, 97607))")),
              QStringLiteral("601=4.000/30.000/4.000 602=2.000/13.000/2.000"));
    const QString novo = scalar(QStringLiteral("SELECT max(sequencial_pedido) FROM korva_ven.pedido WHERE codigo_cliente"
                                               " = 97601 AND sequencial_pedido NOT IN (97601, 97602, 97603, 97607)"));
    EXPECT_EQ(Walker::takeMessages(),
              QStringList({QStringLiteral("Confirma atualização do pedido? "), QStringLiteral("Processamento Concluído!"),
                           QStringLiteral("Deseja exportar todas as caixas do pedido origem (97607) para o pedido "
                                          "destino (%1) gerado?")
                               .arg(novo),
                           QStringLiteral("Deseja transferir todas caixas e atualizar as quantidades dos itens de "
                                          "pedido origem/destino ?"),
                           QStringLiteral("Valor da Instrução (R$ 0,00) não confere com o Valor Total da Devolução "
                                          "(R$ 2.400,00). Deseja Continuar!")}));
    expectFits();
}

// korva --tela detalhes-devolucao 97602: the return details of Brasa Viva's
// returned title in approval mode: its instruction, the discounted items,
// the agent's account and its sums; "&Pedido" shows the order read-only and
// "&Título Receber" the title.
TEST_F(WalkTest, TheReturnDetailsShowATitlesReturnAndOpenItsOrder)
{
    Walker::onNextWindow(QStringLiteral("detalhes da devolução"), [](QWidget* tela) {
        EXPECT_EQ(tela->windowTitle(), QStringLiteral("Detalhes da Devolução"));
        QTableView* instrucoes = Walker::grid(tela, QStringLiteral("Complemento"));
        ASSERT_NE(instrucoes, nullptr) << Walker::texts(tela).toStdString();
        EXPECT_EQ(Walker::columnTexts(instrucoes, QStringLiteral("Descrição")),
                  QStringList{QStringLiteral("Abatimento parcial por devolução")});
        ASSERT_TRUE(Walker::tab(tela, QStringLiteral("Itens Devolvidos")));
        QTableView* itens = Walker::grid(tela, QStringLiteral("Qtde Devolvida"));
        ASSERT_NE(itens, nullptr);
        EXPECT_EQ(Walker::columnTexts(itens, QStringLiteral("Tipo")).join(u','), QStringLiteral("Refaturamento,Devolução"));
        ASSERT_TRUE(Walker::tab(tela, QStringLiteral("Conta Corrente")));
        QTableView* conta = Walker::grid(tela, QStringLiteral("Valor Base"));
        ASSERT_NE(conta, nullptr);
        EXPECT_EQ(Walker::columnTexts(conta, QStringLiteral("Tipo")).join(u','), QStringLiteral("C,D"));
        Walker::onNextWindow(QStringLiteral("o pedido da devolução"), [](QWidget* e) {
            EXPECT_EQ(e->windowTitle(), QStringLiteral("Digitação Pedido"));
            EXPECT_EQ(qobject_cast<QLineEdit*>(e->findChild<QWidget*>(QStringLiteral("DBEdit4")))->text(),
                      QStringLiteral("97601"));
            EXPECT_FALSE(Walker::button(e, QStringLiteral("&Grava")) && Walker::button(e, QStringLiteral("&Grava"))->isEnabled());
            Walker::click(e, QStringLiteral("&Sair"));
        });
        ASSERT_TRUE(Walker::click(tela, QStringLiteral("&Pedido")));
        EXPECT_TRUE(Walker::settled());
        Walker::onNextWindow(QStringLiteral("o título da devolução"), [](QWidget* t) {
            Walker::click(t, QStringLiteral("&Sair"));
        });
        ASSERT_TRUE(Walker::click(tela, QStringLiteral("&Título Receber")));
        EXPECT_TRUE(Walker::settled());
        tela->close();
    });
    openScreen(QStringLiteral("detalhes-devolucao"), {QStringLiteral("97602")});
    EXPECT_TRUE(Walker::settled());
    EXPECT_EQ(Walker::takeMessages(), QStringList());
    expectFits();
}

TEST_F(WalkTest, APayableTitlesFilesAndThoseOfItsInboundInvoice)
{
    Walker::onNextWindow(QStringLiteral("título a pagar"), [](QWidget* list) {
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Liquidados")));
        ASSERT_TRUE(Walker::click(list, QStringLiteral("Pesquisar")));
        ASSERT_NO_FATAL_FAILURE(alterTitle(list, QStringLiteral("NF-55120/1"), [](QWidget* title) {
            ASSERT_TRUE(Walker::tab(title, QStringLiteral("Anexos")));
            QTableView* anexos = Walker::grid(title, QStringLiteral("Arquivo"));
            ASSERT_NE(anexos, nullptr);
            EXPECT_EQ(Walker::columnTexts(anexos, QStringLiteral("Arquivo")),
                      QStringList{QStringLiteral("contrato_fornecimento.txt")});
            Walker::onNextWindow(QStringLiteral("anexo do título"), [](QWidget* editor) {
                EXPECT_EQ(editor->windowTitle(), QStringLiteral("Título Pagar Detalhe Anexos"));
                auto* arquivo = qobject_cast<QLineEdit*>(Walker::field(editor, QStringLiteral("Arquivo")));
                ASSERT_NE(arquivo, nullptr);
                EXPECT_EQ(arquivo->text(), QStringLiteral("contrato_fornecimento.txt"));
                Walker::click(editor, QStringLiteral("&Sair"));
            });
            Walker::click(title, QStringLiteral("&Modifica"));
            EXPECT_TRUE(Walker::settled());
            ASSERT_TRUE(Walker::tab(title, QStringLiteral("Nota Entrada")));
            Walker::onNextWindow(QStringLiteral("anexos da nota"), [](QWidget* janela) {
                QTableView* arquivos = Walker::grid(janela, QStringLiteral("Origem"));
                ASSERT_NE(arquivos, nullptr);
                EXPECT_EQ(Walker::columnTexts(arquivos, QStringLiteral("Origem")),
                          QStringList({QStringLiteral("Nota Entrada"), QStringLiteral("Título - NF-55120/1")}));
                Walker::click(janela, QStringLiteral("&Sair"));
            });
            Walker::click(title, QStringLiteral(" &Anexos"));
            EXPECT_TRUE(Walker::settled());
            Walker::click(title, QStringLiteral("&Sair"));
        }));
        list->close();
    });
    openScreen(QStringLiteral("titulos-pagar"), {});
    EXPECT_TRUE(Walker::settled());
    expectMessages();
    expectFits();
}

// Load list 99711's invoiced NF-e 4811 and 4812 get a freight bill each from
// "Gerar CTRC": the plant as the sender, the price, cargo nature and carrier
// typed, the subcontracting text of the load list's truck; the bills list
// then shows today's pending bills with the two new ones, and with every
// valid invoice billed the button reads "CTRC".
TEST_F(WalkTest, LoadList99711GetsAFreightBillPerChosenInvoice)
{
    open(1, [](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(invoicesOf(screen, kFaturados, QStringLiteral("99711"), [](QWidget* list) {
            QTableView* notes = Walker::grid(list, QStringLiteral("Nota Fiscal"));
            ASSERT_NE(notes, nullptr) << Walker::texts(list).toStdString();
            EXPECT_EQ(Walker::columnTexts(notes, QStringLiteral("Nota Fiscal")).join(u' '),
                      QStringLiteral("4811 4812 4813"));
            ASSERT_TRUE(Walker::row(notes, QStringLiteral("Nota Fiscal"), QStringLiteral("4811"), true));
            ASSERT_TRUE(Walker::row(notes, QStringLiteral("Nota Fiscal"), QStringLiteral("4812"), true));
            Walker::onNextWindow(QStringLiteral("geração do frete"), [](QWidget* gerar) {
                EXPECT_EQ(gerar->windowTitle(), QStringLiteral("Gerar Frete"));
                const QString shown = Walker::texts(gerar);
                EXPECT_TRUE(shown.contains(QStringLiteral("FRIGORIFICO DEMONSTRACAO LTDA"))) << shown.toStdString();
                ASSERT_NO_FATAL_FAILURE(
                    fill(gerar, {{"Preço Frete", "99701"}, {"Natureza Carga", "99701"}, {"Transportadora", "99711"}}));
                EXPECT_TRUE(Walker::texts(gerar).contains(QStringLiteral("TRANSPORTES RIO BRILHANTE LTDA")))
                    << Walker::texts(gerar).toStdString();
                ASSERT_TRUE(Walker::click(gerar, QStringLiteral("Insere Observação de Transporte")));
                auto* memo = gerar->findChild<QPlainTextEdit*>();
                ASSERT_NE(memo, nullptr);
                EXPECT_EQ(memo->toPlainText(),
                          QStringLiteral("TRANSPORTE SUBCONTRATADO COM TRANSPORTES RIO BRILHANTE LTDA, PROPRIETARIA DO"
                                         " VEICULO MARCA SCANIA, PLACA RVA2E47, UF MS"));
                Walker::onNextWindow(QStringLiteral("conhecimentos de frete"), [](QWidget* bills) {
                    QTableView* g = Walker::grid(bills, QStringLiteral("N.° CTRC"));
                    ASSERT_NE(g, nullptr) << Walker::texts(bills).toStdString();
                    EXPECT_EQ(Walker::columnTexts(g, QStringLiteral("N.° CTRC")).join(u' '),
                              QStringLiteral("1 2 5 6 8 9"));
                    bills->close();
                });
                ASSERT_TRUE(Walker::click(gerar, QStringLiteral("Gerar Frete")));
            });
            ASSERT_TRUE(Walker::click(list, QStringLiteral("Gerar CTRC")));
            EXPECT_TRUE(Walker::settled());
            EXPECT_NE(Walker::button(list, QStringLiteral("CTRC")), nullptr) << Walker::texts(list).toStdString();
            list->close();
        }));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat_ws(';', f.numero_ctrc, f.situacao, f.transportadora,"
                                    " f.placa, f.id_preco_frete, f.id_natureza_carga, c.numero_documento), '|'"
                                    " ORDER BY f.numero_ctrc) FROM korva_pec.frete_ctrc f"
                                    " JOIN korva_pec.frete_ctrc_nota c ON c.id_frete_ctrc = f.id_frete_ctrc"
                                    " WHERE f.sequencial_nota_saida IN (99711, 99712)")),
              QStringLiteral("8;P;99711;RVA2E47;99701;99701;4811|9;P;99711;RVA2E47;99701;99701;4812"));
    expectMessages();
    expectFits();
}

// The printed bill 3 previews its two manifests on a page, and "&Manifesto" makes the
// fourth of it with the invoice it carries.
TEST_F(WalkTest, TheFreightBillsListPreviewsAPrintedBillsManifestsAndMakesAnother)
{
    Walker::onNextWindow(QStringLiteral("conhecimentos de frete"), [](QWidget* list) {
        auto* printed = qobject_cast<QCheckBox*>(Walker::button(list, QStringLiteral("Impressos")));
        ASSERT_NE(printed, nullptr) << Walker::texts(list).toStdString();
        Walker::click(printed, QStringLiteral("Impressos"));
        QTableView* bills = Walker::grid(list, QStringLiteral("N.° CTRC"));
        ASSERT_NE(bills, nullptr);
        ASSERT_TRUE(Walker::row(bills, QStringLiteral("N.° CTRC"), QStringLiteral("3"), true))
            << Walker::columnTexts(bills, QStringLiteral("N.° CTRC")).join(u' ').toStdString();
        Walker::onNextWindow(QStringLiteral("visualização dos manifestos"), [](QWidget* p) {
            EXPECT_STREQ(p->metaObject()->className(), "korva::print::PreviewWindow");
            EXPECT_TRUE(Walker::texts(p).contains(QStringLiteral("Página 1 de 1"))) << Walker::texts(p).toStdString();
            static_cast<QDialog*>(p)->reject();
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Imprime Manifesto")));
        EXPECT_TRUE(Walker::settled());
        Walker::onNextWindow(QStringLiteral("manifesto novo"), [](QWidget* m) {
            EXPECT_EQ(m->windowTitle(), QStringLiteral("Manifesto Carga Detalhe"));
            ASSERT_TRUE(Walker::click(m, QStringLiteral("Adiciona (F8)")));
            QTableView* notes = Walker::grid(m, QStringLiteral("Nota Fiscal"));
            ASSERT_NE(notes, nullptr) << Walker::texts(m).toStdString();
            EXPECT_EQ(Walker::columnTexts(notes, QStringLiteral("Nota Fiscal")).join(u' '), QStringLiteral("4803"));
            ASSERT_TRUE(Walker::click(m, QStringLiteral("&Grava")));
        });
        ASSERT_TRUE(Walker::click(list, QStringLiteral("&Manifesto")));
        EXPECT_TRUE(Walker::settled());
        list->close();
    });
    openScreen(QStringLiteral("fretes-ctrc"), {});
    EXPECT_TRUE(Walker::settled());
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat_ws(';', m.numero_manifesto, m.situacao, i.sequencial_nota_saida),"
                                    " '|' ORDER BY m.numero_manifesto) FROM korva_pec.manifesto_carga m"
                                    " JOIN korva_pec.item_manifesto_carga i ON i.id_manifesto_carga = m.id_manifesto_carga"
                                    " WHERE m.id_frete_ctrc = 99703")),
              QStringLiteral("1;I;99703|2;I;99703|4;G;99703"));
    expectMessages();
    expectFits();
}

// Company 71 reckons the freight from the orders: "Gerar CTRC" on load list
// 99721's two invoices asks only the cargo nature; the 157 kg weighed
// (batches with their entry tares, the unit tare, no tare for "CCO") and the
// orders' 420.00 are shared by the invoices' weights.
TEST_F(WalkTest, LoadList99721BillsTheOrdersGrossWeights)
{
    open(71, [](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(invoicesOf(screen, kFaturados, QStringLiteral("99721"), [](QWidget* list) {
            QTableView* notes = Walker::grid(list, QStringLiteral("Nota Fiscal"));
            ASSERT_NE(notes, nullptr) << Walker::texts(list).toStdString();
            for (const QString& nota : {QStringLiteral("7101"), QStringLiteral("7102")})
                ASSERT_TRUE(Walker::row(notes, QStringLiteral("Nota Fiscal"), nota, true)) << nota.toStdString();
            Walker::onNextWindow(QStringLiteral("geração do frete"), [](QWidget* gerar) {
                EXPECT_EQ(Walker::field(gerar, QStringLiteral("Preço Frete")), nullptr) << "the manual box is hidden";
                QWidget* natureza = Walker::field(gerar, QStringLiteral("Natureza Carga"));
                ASSERT_NE(natureza, nullptr) << Walker::texts(gerar).toStdString();
                Walker::type(natureza, QStringLiteral("99701"));
                korva::test::UiDriver::press(Qt::Key_Tab, natureza);
                EXPECT_TRUE(Walker::texts(gerar).contains(QStringLiteral("CARNE BOVINA RESFRIADA")))
                    << Walker::texts(gerar).toStdString();
                Walker::onNextWindow(QStringLiteral("conhecimentos de frete"), [](QWidget* bills) {
                    QTableView* g = Walker::grid(bills, QStringLiteral("N.° CTRC"));
                    ASSERT_NE(g, nullptr) << Walker::texts(bills).toStdString();
                    EXPECT_EQ(g->model()->rowCount(), 2);
                    bills->close();
                });
                ASSERT_TRUE(Walker::click(gerar, QStringLiteral("Gerar Frete")));
            });
            ASSERT_TRUE(Walker::click(list, QStringLiteral("Gerar CTRC")));
            EXPECT_TRUE(Walker::settled());
            list->close();
        }));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat_ws(';', f.codigo_empresa, f.transportadora, f.peso_frete,"
                                    " f.valor_subtotal), '|' ORDER BY f.sequencial_nota_saida) FROM korva_pec.frete_ctrc f"
                                    " WHERE f.sequencial_nota_saida IN (99721, 99722)")),
              QStringLiteral("71;99711;120.000;50.40|71;99711;30.000;12.60"));
    expectMessages();
}

// korva --tela pedidos for company 4: "&Fechar" on the open order 25921
// closes it (validated in the database) and its header; opened again it is
// only shown, "&Reabrir" opens it again. 25922's sealed load list refuses
// the reopening; the cancelled 25924 reopens and its distribution goes; the
// credit of 25928's customer shows its per-day limit, which refuses a line,
// and the branch's 25929 its head office's limit per order.
TEST_F(WalkTest, AnOrderIsClosedAndReopenedOnItsHeader)
{
    openByName(QStringLiteral("pedidos"), 4, QStringLiteral("Digitação Pedido Venda"), [&](QWidget* screen) {
        Walker::click(screen, QStringLiteral("&Localiza"));
        alterOrder(screen, QStringLiteral("25921"),
                   [](QWidget* header) { Walker::click(header, QStringLiteral("&Fechar")); });
        alterOrder(screen, QStringLiteral("25921"), [](QWidget* header) {
            EXPECT_FALSE(Walker::field(header, QStringLiteral("DBMemo5"))->isEnabled());
            Walker::click(header, QStringLiteral("&Reabrir"));
            EXPECT_TRUE(Walker::field(header, QStringLiteral("DBMemo5"))->isEnabled());
            Walker::click(header, QStringLiteral("&Sair"));
        });
        alterOrder(screen, QStringLiteral("25922"), [](QWidget* header) {
            Walker::answer(QStringLiteral("Operação não permitida! O Pedido 25922 já teve seu romaneio encerrado ao "
                                          "receber o lacre."),
                           QStringLiteral("OK"));
            Walker::click(header, QStringLiteral("&Reabrir"));
            Walker::click(header, QStringLiteral("&Sair"));
        });
        alterOrder(screen, QStringLiteral("25924"), [](QWidget* header) {
            Walker::click(header, QStringLiteral("&Reabrir"));
            Walker::click(header, QStringLiteral("&Sair"));
        });
        // A line beyond the customer's limit is refused on the item screen.
        const auto recusada = [](QWidget* header, const QString& quantidade, const QString& aviso) {
            addLine(header, [quantidade, aviso](QWidget* item) {
                Walker::type(Walker::field(item, QStringLiteral("Codigo_Produto")), QStringLiteral("601"));
                Walker::type(Walker::field(item, QStringLiteral("DBEdit2")), quantidade);
                Walker::answer(aviso, QStringLiteral("OK"));
                Walker::click(item, QStringLiteral("&Grava"));
                Walker::answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), QStringLiteral("Não"));
                Walker::click(item, QStringLiteral("&Sair"));
            });
        };
        alterOrder(screen, QStringLiteral("25928"), [&](QWidget* header) {
            const QString texts = Walker::texts(header);
            EXPECT_TRUE(texts.contains(QStringLiteral("Situação do Cliente ")) && texts.contains(QStringLiteral("Limite p/ Dia")))
                << texts.toStdString();
            recusada(header, QStringLiteral("5"), QStringLiteral("Valor do Pedido Ultrapassou o limite por Dia do Cliente !"));
            Walker::click(header, QStringLiteral("&Sair"));
        });
        alterOrder(screen, QStringLiteral("25929"), [&](QWidget* header) {
            recusada(header, QStringLiteral("20"),
                     QStringLiteral("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"));
            Walker::click(header, QStringLiteral("&Sair"));
        });
    });
    // 25924 approved again, the orders of its distribution gone.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(situacao, '/', fechado, '/', (SELECT count(*) FROM korva_ven.pedido WHERE "
                                    "sequencial_pedido_origem = 5924)) FROM korva_ven.pedido WHERE sequencial_pedido = 5924")),
              QStringLiteral("A/0/0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(sequencial_pedido, ':', n), ',' ORDER BY sequencial_pedido) FROM "
                                    "(SELECT sequencial_pedido, count(*) n FROM korva_ven.item_pedido WHERE sequencial_pedido "
                                    "IN (5928, 5929) GROUP BY sequencial_pedido) t")),
              QStringLiteral("5928:1,5929:1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(fechado, '/', revalidar_pedido) FROM korva_ven.pedido WHERE "
                                    "sequencial_pedido = 5921")),
              QStringLiteral("0/1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT fechado FROM korva_ven.pedido WHERE sequencial_pedido = 5922")),
              QStringLiteral("1"));
    EXPECT_EQ(Walker::takeMessages(),
              (QStringList{QStringLiteral("Operação não permitida! O Pedido 25922 já teve seu romaneio encerrado ao receber o "
                                          "lacre."),
                           QStringLiteral("Valor do Pedido Ultrapassou o limite por Dia do Cliente !"),
                           QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                           QStringLiteral("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"),
                           QStringLiteral("Dados alterados. Deseja gravar o registro?")}));
    expectFits();
}

// korva --tela pedidos for company 4: "&Cancela" on the card order 25941
// with a reason (its link deleted at the checkout), on the invoiced 25942
// (asked once more) and on the routed 25943 (answered No); "&Mover" makes
// 25944 again in company 1; "&Gerar Romaneio" hands the order over to the
// load-list builder, left with "&Sair"; "&Fechar" on the card order 25945 asks the
// demo's checkout for its link and closes it; its "Histórico" lists that link.
TEST_F(WalkTest, TheOrderListCancelsMovesAndClosesACardOrder)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    const auto cancela = [](QWidget* screen, const QString& numero, const QString& motivo) {
        QTableView* orders = orderList(screen);
        ASSERT_NE(orders, nullptr) << Walker::texts(screen).toStdString();
        ASSERT_TRUE(Walker::row(orders, QStringLiteral("Nº Pedido"), numero));
        Walker::answer(QStringLiteral("Deseja cancelar o pedido selecionado ?"), QStringLiteral("Sim"));
        if (numero == QLatin1String("25942"))
            Walker::answer(QStringLiteral("Confirma o cancelamento do pedido?"), QStringLiteral("Sim"));
        if (motivo.isEmpty()) {
            Walker::answer(QStringLiteral("vinculado ao roteirizador 7701"), QStringLiteral("Não"));
        } else {
            Walker::onNextWindow(QStringLiteral("Motivo Cancelamento Pedido"), [motivo](QWidget* dialog) {
                auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("cmbMotivo"));
                ASSERT_NE(combo, nullptr) << Walker::texts(dialog).toStdString();
                combo->setCurrentIndex(combo->findText(motivo));
                ASSERT_GE(combo->currentIndex(), 0) << motivo.toStdString();
                Walker::click(dialog, QStringLiteral("&Confirmar"));
            });
        }
        Walker::click(screen, QStringLiteral("&Cancela"));
        EXPECT_TRUE(Walker::settled());
    };
    openByName(QStringLiteral("pedidos"), 4, QStringLiteral("Digitação Pedido Venda"), [&](QWidget* screen) {
        Walker::click(screen, QStringLiteral("&Localiza"));
        cancela(screen, QStringLiteral("25941"), QStringLiteral("Desistência do cliente"));
        cancela(screen, QStringLiteral("25942"), QStringLiteral("Pedido em duplicidade"));
        cancela(screen, QStringLiteral("25943"), {});
        QTableView* orders = orderList(screen);
        ASSERT_TRUE(Walker::row(orders, QStringLiteral("Nº Pedido"), QStringLiteral("25944")));
        Walker::onNextWindow(QStringLiteral("Mover Pedido"), [](QWidget* dialog) {
            const QString texts = Walker::texts(dialog);
            EXPECT_TRUE(texts.contains(QStringLiteral("25944")) && texts.contains(QStringLiteral("Empresa Destino")))
                << texts.toStdString();
            auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("ComboEmpresa"));
            ASSERT_NE(combo, nullptr);
            EXPECT_TRUE(combo->currentText().startsWith(QStringLiteral("( 01) "))) << combo->currentText().toStdString();
            Walker::answer(QStringLiteral("O Pedido 25944 será cancelado na Empresa 4 e será movido para a Empresa 1. "
                                          "Confirma a operação?"),
                           QStringLiteral("Sim"));
            Walker::click(dialog, QStringLiteral("&Confirmar"));
        });
        Walker::click(screen, QStringLiteral("&Mover"));
        EXPECT_TRUE(Walker::settled());
        Walker::onNextWindow(QStringLiteral("Adiciona Pedido ao Romaneio"),
                             [](QWidget* builder) { Walker::click(builder, QStringLiteral("&Sair")); });
        Walker::click(screen, QStringLiteral("&Gerar Romaneio"));
        EXPECT_TRUE(Walker::settled());
        ASSERT_NO_FATAL_FAILURE(alterOrder(screen, QStringLiteral("25945"), [](QWidget* header) {
            QWidget* pagamento = header->findChild<QWidget*>(QStringLiteral("pnlSituacaoPagamento"));
            ASSERT_NE(pagamento, nullptr);
            EXPECT_TRUE(pagamento->isVisible());
            Walker::click(header, QStringLiteral("&Fechar"));
        }));
        // Its history shows the link the checkout made.
        ASSERT_NO_FATAL_FAILURE(alterOrder(screen, QStringLiteral("25945"), [](QWidget* header) {
            Walker::onNextWindow(QStringLiteral("Histórico Transação Pagamento"), [](QWidget* historico) {
                QTableView* linhas = Walker::grid(historico, QStringLiteral("Operação"));
                ASSERT_NE(linhas, nullptr) << Walker::texts(historico).toStdString();
                EXPECT_EQ(linhas->model()->rowCount(), 1);
                EXPECT_TRUE(Walker::row(linhas, QStringLiteral("Operação"), QStringLiteral("Pré-Autorização Crédito")));
                EXPECT_TRUE(Walker::row(linhas, QStringLiteral("Valor"), QStringLiteral("275,00")));
                Walker::click(historico, QStringLiteral("&Sair"));
            });
            Walker::click(header, QStringLiteral("Histórico"));
            EXPECT_TRUE(Walker::settled());
            Walker::click(header, QStringLiteral("&Sair"));
        }));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(numero_pedido, ':', situacao, ':', "
                                    "sequencial_motivo_cancelamento, ':', cartao_situacao), '|' ORDER BY numero_pedido) "
                                    "FROM korva_ven.pedido WHERE sequencial_pedido BETWEEN 5941 AND 5945")),
              QStringLiteral("25941:C:2:C|25942:C:4:|25943:A::|25944:C::|25945:E::P"));
    // The checkout's link of 25945 and the deletion of 25941's.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat(sequencial_pedido, ':', operacao, ':', status, ':', valor), '|' "
                                    "ORDER BY id_historico_transacao_cartao) FROM korva_ven.historico_transacao_cartao "
                                    "WHERE sequencial_pedido IN (5941, 5945)")),
              QStringLiteral("5941:A:1:302.50|5941:C:5:|5945:A:1:275.00"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(count(*), ':', max(situacao)) FROM korva_ven.pedido "
                                    "WHERE codigo_empresa = 1 AND numero_pedido = 25944")),
              QStringLiteral("1:A"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT fechado FROM korva_ven.pedido WHERE sequencial_pedido = 5945")),
              QStringLiteral("1"));
    expectMessageCount(6);
    expectFits();
}

// korva --tela pedidos for company 4, "&Gerar Romaneio" before any search:
// the builder lists the teams' closed orders (25716 of the order demo, the
// marchant agent's two among them); 25961, 25963 and the overdue customer's 25964 go to a new
// load list with ">" (25964 not confirmed stays out), the down arrow moves
// 25961 after 25963, and "&Enviar Expedição" sends it. Company 44 loads by
// shared positions: 25991 and 25992 join DEMO's open load list 5985 (chosen
// in "Selecione o Romaneio") at one position after its two, 25994 of another
// cost object is refused, and the load list is sent.
// korva --tela pedidos for company 4: customer 86151 holds 1.000,00 of credit
// and its approved order 25996 takes 900,00; on its new order 25997 ten boxes
// of 603 (140,00) are refused, two (28,00) are written.
TEST_F(WalkTest, ALineBeyondTheCreditLeftByAnotherOpenOrderIsRefused)
{
    openByName(QStringLiteral("pedidos"), 4, QStringLiteral("Digitação Pedido Venda"), [](QWidget* screen) {
        Walker::click(screen, QStringLiteral("&Localiza"));
        ASSERT_NO_FATAL_FAILURE(alterOrder(screen, QStringLiteral("25997"), [](QWidget* header) {
            addLine(header, [](QWidget* item) {
                QWidget* produto = Walker::field(item, QStringLiteral("Codigo_Produto"));
                ASSERT_NE(produto, nullptr) << Walker::texts(item).toStdString();
                Walker::type(produto, QStringLiteral("603"));
                Walker::type(Walker::field(item, QStringLiteral("DBEdit2")), QStringLiteral("10"));
                Walker::answer(QStringLiteral("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"),
                               QStringLiteral("OK"));
                Walker::click(item, QStringLiteral("&Grava"));
                EXPECT_TRUE(Walker::settled());
                ASSERT_TRUE(item->isVisible());
                Walker::type(Walker::field(item, QStringLiteral("DBEdit2")), QStringLiteral("2"));
                Walker::click(item, QStringLiteral("&Grava"));
            });
            EXPECT_TRUE(Walker::settled());
            saveOpen(header);
        }));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(korva_ven.pkg_pedido__valor_itens(5997), ':', "
                                    "string_agg(concat(sequencial_produto, '=', quantidade), ',')) "
                                    "FROM korva_ven.item_pedido WHERE sequencial_pedido = 5997")),
              QStringLiteral("28.00:603=2.000"));
    expectMessages(QStringList{QStringLiteral("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"),
                               QStringLiteral("Fechar o pedido?")});
    expectFits();
}

TEST_F(WalkTest, TheOrderListBuildsLoadListsOnBothKindsOfCompany)
{
    openByName(QStringLiteral("pedidos"), 4, QStringLiteral("Digitação Pedido Venda"), [&](QWidget* screen) {
        Walker::onNextWindow(QStringLiteral("Adiciona Pedido ao Romaneio"), [&](QWidget* b) {
            QTableView* pedidos = Walker::grid(b, QStringLiteral("Tipo Comissão"));
            ASSERT_NE(pedidos, nullptr) << Walker::texts(b).toStdString();
            EXPECT_EQ(Walker::columnTexts(pedidos, QStringLiteral("Pedido")),
                      (QStringList{QStringLiteral("25716"), QStringLiteral("25961"), QStringLiteral("25962"),
                                   QStringLiteral("25963"), QStringLiteral("25964"), QStringLiteral("25966"),
                                   QStringLiteral("25967")}));
            for (const char* p : {"25961", "25963", "25964"})
                ASSERT_TRUE(Walker::row(pedidos, QStringLiteral("Pedido"), QLatin1String(p), true)) << p;
            Walker::answer(QStringLiteral("Deseja gerar um novo romaneio? "), QStringLiteral("Sim"));
            Walker::answer(QStringLiteral("Confirma a inclusão deste pedido no Romaneio?"), QStringLiteral("Não"));
            Walker::click(b, QStringLiteral(">"));
            EXPECT_TRUE(Walker::settled());
            QTableView* romaneio = Walker::grid(b, QStringLiteral("Ord."));
            ASSERT_NE(romaneio, nullptr);
            EXPECT_EQ(Walker::columnTexts(romaneio, QStringLiteral("Pedido")),
                      (QStringList{QStringLiteral("25961"), QStringLiteral("25963")}));
            // Not shipped yet, each order weighs what it will carry.
            for (const QString& peso : Walker::columnTexts(romaneio, QStringLiteral("Peso Pedido")))
                EXPECT_NE(peso, QStringLiteral("0,000"));
            const double peso = scalar(QStringLiteral("SELECT sum(korva_ven.calcula_peso_itens_pedido(sequencial_pedido)) "
                                                      "FROM korva_ven.pedido WHERE sequencial_pedido IN (5961, 5963)"))
                                    .toDouble();
            EXPECT_GT(peso, 0);
            EXPECT_TRUE(Walker::texts(b).contains(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(peso, 'f', 3)
                                                  + QStringLiteral(" KG")))
                << Walker::texts(b).toStdString();
            ASSERT_TRUE(Walker::row(romaneio, QStringLiteral("Pedido"), QStringLiteral("25961")));
            Walker::click(b, QStringLiteral("▼"));
            EXPECT_EQ(Walker::columnTexts(romaneio, QStringLiteral("Pedido")),
                      (QStringList{QStringLiteral("25963"), QStringLiteral("25961")}));
            Walker::type(b->findChild<QWidget*>(QStringLiteral("Edit1")), QStringLiteral("Carregar pela doca 2"));
            Walker::click(b, QStringLiteral("&Enviar Expedição"));
            EXPECT_TRUE(Walker::settled());
            Walker::click(b, QStringLiteral("&Sair"));
        });
        Walker::click(screen, QStringLiteral("&Gerar Romaneio"));
        EXPECT_TRUE(Walker::settled());
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(r.expedido, ':', r.observacoes, ':', string_agg(concat(p.numero_pedido, "
                                    "'=', p.ordem_carregamento), ',' ORDER BY p.numero_pedido)) FROM korva_ven.romaneio r "
                                    "JOIN korva_ven.pedido p ON p.sequencial_romaneio = r.sequencial_romaneio "
                                    "WHERE r.sequencial_romaneio = (SELECT sequencial_romaneio FROM korva_ven.pedido "
                                    "WHERE sequencial_pedido = 5961) GROUP BY r.expedido, r.observacoes")),
              QStringLiteral("1:Carregar pela doca 2:25961=2,25963=1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT sequencial_romaneio FROM korva_ven.pedido WHERE sequencial_pedido = 5964")),
              QString());

    openByName(QStringLiteral("pedidos"), 44, QStringLiteral("Digitação Pedido Venda"), [&](QWidget* screen) {
        Walker::onNextWindow(QStringLiteral("-"), [&](QWidget* b) {
            QTableView* pedidos = Walker::grid(b, QStringLiteral("Entrega"));
            ASSERT_NE(pedidos, nullptr) << Walker::texts(b).toStdString();
            EXPECT_EQ(Walker::columnTexts(pedidos, QStringLiteral("Pedido")),
                      (QStringList{QStringLiteral("25991"), QStringLiteral("25992"), QStringLiteral("25993"),
                                   QStringLiteral("25994")}));
            for (const char* p : {"25991", "25992"})
                ASSERT_TRUE(Walker::row(pedidos, QStringLiteral("Pedido"), QLatin1String(p), true)) << p;
            Walker::answer(QStringLiteral("Deseja gerar um novo romaneio? "), QStringLiteral("Não"));
            Walker::onNextWindow(QStringLiteral("Selecione o Romaneio"), [](QWidget* d) {
                QWidget* numero = d->findChild<QWidget*>(QStringLiteral("NumEdit1"));
                ASSERT_NE(numero, nullptr);
                Walker::type(numero, QStringLiteral("5985"));
                Walker::click(d, QStringLiteral("&Ok"));
            });
            Walker::click(b, QStringLiteral(">"));
            EXPECT_TRUE(Walker::settled());
            QTableView* romaneio = Walker::grid(b, QStringLiteral("Ord."));
            ASSERT_NE(romaneio, nullptr);
            EXPECT_EQ(Walker::columnTexts(romaneio, QStringLiteral("Ord.")),
                      (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("4")}));
            ASSERT_TRUE(Walker::row(pedidos, QStringLiteral("Pedido"), QStringLiteral("25994"), true));
            Walker::answer(QStringLiteral("A categoria do pedido (5994) não possui o mesmo objeto de custo do romaneio!"),
                           QStringLiteral("OK"));
            Walker::click(b, QStringLiteral(">"));
            EXPECT_TRUE(Walker::settled());
            Walker::click(b, QStringLiteral("&Enviar Expedição"));
            EXPECT_TRUE(Walker::settled());
            Walker::click(b, QStringLiteral("&Sair"));
        });
        Walker::click(screen, QStringLiteral("&Gerar Romaneio"));
        EXPECT_TRUE(Walker::settled());
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(r.expedido, ':', string_agg(concat(p.numero_pedido, '=', "
                                    "p.ordem_carregamento), ',' ORDER BY p.numero_pedido)) FROM korva_ven.romaneio r "
                                    "JOIN korva_ven.pedido p ON p.sequencial_romaneio = r.sequencial_romaneio "
                                    "WHERE r.sequencial_romaneio = 5985 GROUP BY r.expedido")),
              QStringLiteral("1:25986=1,25987=2,25991=4,25992=4"));
    expectFits();
}

// The panel MDF-e tab's "e&Doc" on load lists 1093 and 1094, both sent:
// "Cancela" with a justification cancels 1094's manifest and "Encerra"
// closes 1093's at the demo manager.
TEST_F(WalkTest, LoadList1094sManifestIsCancelledAnd1093sClosed)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    const QString states = QStringLiteral("SELECT string_agg(sequencial_romaneio || situacao_mdfe, ' ' ORDER BY "
                                          "sequencial_romaneio) FROM korva_fis.mdfe WHERE sequencial_romaneio IN "
                                          "(1093, 1094)");
    open(3, [&](QWidget* screen) {
        const QStringList pair{QStringLiteral("1093"), QStringLiteral("1094")};
        ASSERT_NO_FATAL_FAILURE(manifests(screen, pair, [&](QWidget* w) {
            Walker::click(w, QStringLiteral("Envia"));
            EXPECT_TRUE(Walker::settled());
            Walker::waitFor([&] { return scalar(states) == QLatin1String("1093A 1094A"); }, 30);
            ASSERT_EQ(scalar(states), QStringLiteral("1093A 1094A")) << progress(w).toStdString();
            QTableView* mdfe = Walker::grid(w, QStringLiteral("Chave Acesso"));
            ASSERT_NE(mdfe, nullptr) << Walker::texts(w).toStdString();
            auto soMarca = [&](const QString& romaneio) {
                const int c = Walker::column(mdfe, QStringLiteral("Romaneio"));
                for (int r = 0; r < mdfe->model()->rowCount(); ++r) {
                    const QString texto = mdfe->model()->index(r, c).data().toString().trimmed();
                    const bool marcado = mdfe->model()->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
                    if (marcado != (texto == romaneio))
                        tickRow(mdfe, QStringLiteral("Romaneio"), texto);
                }
            };
            ASSERT_NO_FATAL_FAILURE(soMarca(QStringLiteral("1094")));
            Walker::answer(QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?"), QStringLiteral("Sim"));
            Walker::onNextWindow(QStringLiteral("Cancelamento"), [](QWidget* d) {
                Walker::type(Walker::field(d, QStringLiteral("Justificativa")),
                             QStringLiteral("Carga transferida para outro veiculo"));
                Walker::click(d, QStringLiteral("&OK"));
            });
            Walker::click(w, QStringLiteral("Cancela"));
            EXPECT_TRUE(Walker::settled());
            ASSERT_NO_FATAL_FAILURE(soMarca(QStringLiteral("1093")));
            Walker::answer(QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"), QStringLiteral("Sim"));
            Walker::click(w, QStringLiteral("Encerra"));
            EXPECT_TRUE(Walker::settled());
            EXPECT_EQ(scalar(states), QStringLiteral("1093E 1094C")) << progress(w).toStdString();
        }));
    });
    expectMessages({QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?"),
                    QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?")});
    expectFits();
}

// `korva --tela cte 9103`: "Inutiliza" opens "Inutilização CTe" on the
// company's own carrier entity (9101); a range typed and "&Inutilizar", confirmed, is voided
// at the demo manager, whose protocol the range keeps.
TEST_F(WalkTest, TheCTeCentreVoidsARangeOfItsNumbers)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    korva::host::PgConnection connection = connect();
    screenByName(connection, "cte", {QStringLiteral("9103")}, [&](QWidget* w) {
        Walker::onNextWindow(QStringLiteral("Inutilização CTe"), [](QWidget* t) {
            EXPECT_EQ(t->windowTitle(), QStringLiteral("Inutilização CTe"));
            // The company's own entity is its CT-e carrier.
            EXPECT_TRUE(Walker::texts(t).contains(QStringLiteral("Frigorífico Demonstração Norte Ltda")))
                << Walker::texts(t).toStdString();
            Walker::type(Walker::field(t, QStringLiteral("Série")), QStringLiteral("1"));
            Walker::type(Walker::field(t, QStringLiteral("Faixa Inicial")), QStringLiteral("9190"));
            Walker::type(Walker::field(t, QStringLiteral("Faixa Final")), QStringLiteral("9199"));
            Walker::type(Walker::field(t, QStringLiteral("Motivo")), QStringLiteral("Numeros reservados e nao emitidos"));
            Walker::answer(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"), QStringLiteral("Sim"));
            Walker::answer(QStringLiteral("Inutilização de número homologado"), QStringLiteral("OK"));
            Walker::click(t, QStringLiteral("&Inutilizar"));
            EXPECT_TRUE(Walker::settled());
            t->close();
        });
        Walker::click(w, QStringLiteral("Inutiliza"));
        EXPECT_TRUE(Walker::settled());
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws(' ', serie, numero_inicial, numero_final, numero_protocolo) "
                                    "FROM korva_fis.cte_inutilizacao WHERE numero_inicial = 9190")),
              QStringLiteral("1 9190 9199 135260000000888"));
    expectMessages({QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"),
                    QStringLiteral("Inutilização de número homologado")});
    expectFits();
}

// Company 3's load list 1085, its NF-e still typed: the centre's "Romaneio"
// tab lists them ticked, and "Desfazer Faturamento", confirmed, takes them
// back (the invoices are deleted, the orders open again).
TEST_F(WalkTest, LoadList1085sTypedInvoicesAreTakenBack)
{
    ASSERT_NO_FATAL_FAILURE(startDocumentManager());
    const QString notas = QStringLiteral("SELECT count(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1085");
    ASSERT_NE(scalar(notas), QStringLiteral("0"));
    open(3, [&](QWidget* screen) {
        ASSERT_NO_FATAL_FAILURE(states(screen, {QStringLiteral("Faturados")}));
        centre(screen, QStringLiteral("1085"), [&](QWidget* w) {
            ASSERT_TRUE(Walker::tab(w, QStringLiteral("Romaneio"))) << Walker::texts(w).toStdString();
            Walker::answer(QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"),
                           QStringLiteral("Sim"));
            Walker::answer(QStringLiteral("Processamento Concluído!"), QStringLiteral("OK"));
            Walker::click(w, QStringLiteral("Desfazer Faturamento"));
            EXPECT_TRUE(Walker::settled());
        });
    });
    EXPECT_EQ(scalar(notas), QStringLiteral("0"));
    expectMessages({QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"),
                    QStringLiteral("Processamento Concluído!")});
    expectFits();
}

// On order 25720's line of product 603, "Critério Expedição": "Reservar
// Caixa" lists the free single boxes of the product; the first one ticked
// and "&Reservar", confirmed, reserves it ("Faltam:" 04 -> 03).
TEST_F(WalkTest, AnOrderLineReservesASingleBox)
{
    QString caixa;
    openByName(QStringLiteral("pedidos"), 4, QStringLiteral("Digitação Pedido Venda"), [&](QWidget* screen) {
        Walker::click(screen, QStringLiteral("&Localiza"));
        ASSERT_NO_FATAL_FAILURE(alterOrder(screen, QStringLiteral("25720"), [&](QWidget* header) {
            ASSERT_NO_FATAL_FAILURE(alterLine(header, QStringLiteral("603"), [&](QWidget* item) {
                ASSERT_TRUE(Walker::tab(item, QStringLiteral("Critério Expedição")));
                auto* faltam = item->findChild<QLabel*>(QStringLiteral("lbFaltam"));
                ASSERT_NE(faltam, nullptr);
                EXPECT_EQ(faltam->text(), QStringLiteral("04"));
                Walker::onNextWindow(QStringLiteral("Detalhe - Seleção de Caixas"), [&](QWidget* selecao) {
                    QTableView* caixas = Walker::grid(selecao, QStringLiteral("Caixa"));
                    ASSERT_NE(caixas, nullptr) << Walker::texts(selecao).toStdString();
                    const QStringList livres = Walker::columnTexts(caixas, QStringLiteral("Caixa"));
                    ASSERT_FALSE(livres.isEmpty());
                    caixa = livres.first().trimmed();
                    ASSERT_NO_FATAL_FAILURE(tickRow(caixas, QStringLiteral("Caixa"), caixa));
                    Walker::answer(QStringLiteral("Deseja incluir as Caixas selecionados na reserva?"),
                                   QStringLiteral("Sim"));
                    Walker::click(selecao, QStringLiteral("&Reservar"));
                });
                Walker::click(item, QStringLiteral("Reservar Caixa"));
                EXPECT_TRUE(Walker::settled());
                EXPECT_EQ(faltam->text(), QStringLiteral("03"));
                // The reservation is written at once; the line itself was not changed.
                Walker::answer(QStringLiteral("Dados alterados. Deseja gravar o registro?"), QStringLiteral("&Não"));
                Walker::click(item, QStringLiteral("&Sair"));
            }));
            saveOpen(header);
        }));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(l.numero_caixa::text, ' ') FROM korva_ven.item_reserva_caixa r "
                                    "JOIN korva_pcp.lote_entrada l ON l.id_lote_entrada = r.id_lote_entrada "
                                    "WHERE r.sequencial_item_pedido = 5721")),
              caixa);
    expectFits();
}
