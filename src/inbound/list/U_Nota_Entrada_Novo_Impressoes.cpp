// The list's prints of its current invoice: the invoice itself (after the
// options that complete its header), the materials receipt and the
// single-invoice listing.
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/U_NFe.h"
#include "forms/U_Login_Confirmacao.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/list/U_Nota_Entrada_Impressao.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "inbound/list/U_Rel_Nota_Entrada_Unica.h"
#include "inbound/list/U_Relatorio_Recibo_Nota.h"
#include "print/ReportPrinter.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"

#include <QAction>
#include <QMenu>

#include <memory>

namespace korva {

namespace {

// The kind an inbound invoice's print routine would take (the screen, its
// text printer, the invoice key): the module exports none, so a configured
// name never resolves and the caller's message shows.
using RotinaNotaEntrada = void (*)(QObject*, TRDprint*, double);

// Points a global at a local object for as long as the guard lives. The guard owns nothing, and
// its destructor sets the global to null rather than back to its earlier value, so two guards on
// the same global must not be nested. Declare it after the unique_ptr it borrows from: destruction
// runs in reverse order, which clears the global before the object is freed.
template <typename T>
struct Global {
    T*& global;
    explicit Global(T*& g, T* valor) : global(g) { global = valor; }
    ~Global() { global = nullptr; }
};

} // namespace

void TF_Nota_Entrada_Novo::criaImpressoes()
{
    PopupMenu1->addSeparator();
    // Each action is a child of PopupMenu1 and is deleted with it, so the pointers kept below must
    // not be used once the menu is gone.
    auto item = [this](const char* nome, const char* texto) {
        auto* a = new QAction(QString::fromUtf8(texto), PopupMenu1);
        a->setObjectName(QLatin1String(nome));
        a->setShortcutContext(Qt::WidgetShortcut);
        PopupMenu1->addAction(a);
        return a;
    };
    Imprimir1 = item("Imprimir1", "Imprimir");
    ReciboMateriais1 = item("ReciboMateriais1", "Recibo Materiais");
    NotaEntrada1 = item("NotaEntrada1", "Nota de Entrada");
    ui::on(Imprimir1, &QAction::triggered, this, [this] { ui::guard([this] { Imprimir1Click(Imprimir1); }); });
    ui::on(ReciboMateriais1, &QAction::triggered, this,
           [this] { ui::guard([this] { ReciboMateriais1Click(ReciboMateriais1); }); });
    ui::on(NotaEntrada1, &QAction::triggered, this, [this] { ui::guard([this] { NotaEntrada1Click(NotaEntrada1); }); });
}

void TF_Nota_Entrada_Novo::Imprimir1Click(QObject*)
{
    db::Query& n = *Q_Nota_Entrada;
    if (!n.active() || n.isEmpty())
        return;
    ui::Dialogs& dlg = ui::Dialogs::instance();
    bool ok = false;
    {
        // The options screen lives just for this block. Its answer is copied to ok before it is
        // destroyed, so the screen is gone by the time the NF-e generation or the print routine
        // starts.
        auto opcoes = std::make_unique<TF_Nota_Entrada_Impressao>(this);
        dlg.showModal(opcoes.get());
        ok = opcoes->ok;
    }
    if (!ok) {
        // A cancelled print leaves the invoice as it was read.
        if (n.state() == db::DatasetState::Edit)
            n.cancel();
        return;
    }
    const double chave = n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
    if (utiliza_nfe == 1) {
        if (n.fieldByName(QStringLiteral("IMPRIME_NOTA")).asFloat() == 1) {
            TNronf nronf;
            nronf[1] = int(chave);
            auto gerador = std::make_unique<TF_NFe>(this);
            // This screen is shown without a modal loop and is destroyed at the end of the block,
            // as soon as gerarNFe returns or throws.
            Global<TF_NFe> global(F_NFe, gerador.get());
            gerador->show();
            gerador->gerarNFe(nronf, 1, QStringLiteral("ES"), -1.0, 1);
        } else {
            dlg.warning(QString::fromUtf8("Não foi possível gerar o arquivo NF-e!\rA opção Imprime notas do cadastro de "
                                          "Categoria de nota de entrada, codigo ")
                        + QString::number(n.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).asFloat(), 'f', 0)
                        + QString::fromUtf8(", deve ser marcada."));
        }
    }
    // The two settings decide which outputs run. With utiliza_nfe 1 and tipo_ambiente 1 the NF-e
    // branch runs alone; with 1 and 2 the configured routine follows it; with utiliza_nfe 0 the
    // routine runs alone. The warning about the category does not stop the routine either.
    if (utiliza_nfe != 1 || tipo_ambiente == 2)
        TabelaExportacoes::Imprime<RotinaNotaEntrada>(BuscaConfig(QStringLiteral("IMPRIME_NOTA_ENTRADA")).toString(),
                                                      FalhasImpressao::NotaEntrada, static_cast<QObject*>(this),
                                                      static_cast<TRDprint*>(nullptr), chave);
}

// Two consents come before the receipt: the confirmed login, then the print setup. Refusing either
// returns before the report is built.
void TF_Nota_Entrada_Novo::ReciboMateriais1Click(QObject*)
{
    db::Query& n = *Q_Nota_Entrada;
    if (!n.active() || n.isEmpty())
        return;
    ui::Dialogs& dlg = ui::Dialogs::instance();
    auto login = std::make_unique<TF_Login_Confirmacao>(this);
    Global<TF_Login_Confirmacao> global(F_Login_Confirmacao, login.get());
    // The receptor confirms with the password; the user name is the session's.
    login->Usuario->setEnabled(false);
    dlg.showModal(login.get());
    if (!login->conectou)
        return;
    int copias = 1;
    if (!dlg.printSetup(QStringLiteral("Imprimir"), copias))
        return;
    TF_Relatorio_Recibo_Nota recibo;
    recibo.Abre(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat());
    // The label has to be filled before generate(), because the pages are built there and a later
    // text would not be on them. The name comes from the login screen, so that screen must still
    // be alive here.
    recibo.QRLabel22->text = login->current_user;
    const QList<print::ReportPage> paginas = recibo.Report.generate();
    if (!paginas.isEmpty())
        print::ReportPrinter::instance().print(paginas, recibo.Report.title, copias);
}

// Does nothing without the detail object, even when an invoice is selected, because its MainTable
// is pointed at the list's query before the report screen is created. The report thus works on the
// list's current row, not on a copy of the key.
void TF_Nota_Entrada_Novo::NotaEntrada1Click(QObject*)
{
    db::Query& n = *Q_Nota_Entrada;
    if (!m_detalhe || !n.active() || n.isEmpty())
        return;
    m_detalhe->MainTable = &n;
    auto tela = std::make_unique<TF_Rel_Nota_Entrada_Unica>(n, this);
    ui::Dialogs::instance().showModal(tela.get());
}

} // namespace korva
