/*
 * Runs a small dialog that takes an invoice from a caller's query, asks for a destination company
 * and then previews or prints the listing. Showing the form copies the invoice number and source
 * company into read-only edits. The destination code is looked up when its edit loses focus, after
 * a pick in the search window and again before output, and each lookup resets EmpresaDestinoOK.
 * Preview and print share one handler, which goes on to build the report only when that flag is
 * set.
 */
#include "inbound/list/U_Rel_Nota_Entrada_Unica.h"

#include "core/EConvertError.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/U_Preview.h"
#include "inbound/list/U_Relatorio_Nota_Entrada_Unica.h"
#include "print/ReportPrinter.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QGridLayout>
#include <QLabel>

namespace korva {

TF_Rel_Nota_Entrada_Unica* F_Rel_Nota_Entrada_Unica = nullptr;

// Keeps a reference to nota without reading it here, so the query must outlive the form and stand
// on the wanted invoice by the time FormShow runs.
TF_Rel_Nota_Entrada_Unica::TF_Rel_Nota_Entrada_Unica(db::Query& nota, QWidget* parent)
    : TF_Print_Form(parent), m_nota(nota)
{
    setObjectName(QStringLiteral("F_Rel_Nota_Entrada_Unica"));
    setWindowTitle(QStringLiteral("Nota de Entrada"));
    BuscaEmpresa = new db::Query(this);
    BuscaEmpresa->setObjectName(QStringLiteral("BuscaEmpresa"));
    BuscaEmpresa->setSql(QStringLiteral("SELECT /*PRG #1753*/ CODIGO_EMPRESA, RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA"
                                        " WHERE CODIGO_EMPRESA = :CodEmpresa"));

    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    auto edit = [&](const char* nome, bool leitura) {
        auto* e = new ui::Edit(corpo);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(leitura);
        return e;
    };
    NotaEntradaID = edit("NotaEntradaID", true);
    EmpresaOrigemID = edit("EmpresaOrigemID", true);
    EmpresaOrigemRazaoSocial = edit("EmpresaOrigemRazaoSocial", true);
    EmpresaDestinoID = edit("EmpresaDestinoID", false);
    BtnPesquisaEmpresaDestino = new ui::SpeedButton(QStringLiteral("..."), corpo);
    BtnPesquisaEmpresaDestino->setObjectName(QStringLiteral("BtnPesquisaEmpresaDestino"));
    EmpresaDestinoRazaoSocial = new QLabel(corpo);
    EmpresaDestinoRazaoSocial->setObjectName(QStringLiteral("EmpresaDestinoRazaoSocial"));
    EmpresaDestinoRazaoSocial->setMinimumWidth(260);
    // The casts give the braced list one common element type, which the loop needs because the
    // edits are not declared as QWidget pointers.
    for (QWidget* w : {static_cast<QWidget*>(NotaEntradaID), static_cast<QWidget*>(EmpresaOrigemID),
                       static_cast<QWidget*>(EmpresaDestinoID)})
        w->setFixedWidth(90);
    g->addWidget(new QLabel(QStringLiteral("Nota de Entrada"), corpo), 0, 0);
    g->addWidget(NotaEntradaID, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Empresa Origem"), corpo), 1, 0);
    g->addWidget(EmpresaOrigemID, 1, 1);
    // Column 2 is left free on this row because the search button takes it on the next one; both
    // company names then line up in column 3, which absorbs extra width.
    g->addWidget(EmpresaOrigemRazaoSocial, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Empresa Destino"), corpo), 2, 0);
    g->addWidget(EmpresaDestinoID, 2, 1);
    g->addWidget(BtnPesquisaEmpresaDestino, 2, 2);
    g->addWidget(EmpresaDestinoRazaoSocial, 2, 3);
    g->setColumnStretch(3, 1);
    mainLayout()->addWidget(corpo, 1);

    ui::on(BtnPesquisaEmpresaDestino, &QAbstractButton::clicked, this,
           [this] { BtnPesquisaEmpresaDestinoClick(BtnPesquisaEmpresaDestino); });
    EmpresaDestinoID->onExit = [this](QObject* s) { EmpresaDestinoIDExit(s); };
    ui::ligaTeclaBusca(EmpresaDestinoID, BtnPesquisaEmpresaDestino);
    resize(520, 160);
    F_Rel_Nota_Entrada_Unica = this;
}

TF_Rel_Nota_Entrada_Unica::~TF_Rel_Nota_Entrada_Unica()
{
    // If a second form was built meanwhile, the global already points to that one and must be left
    // alone.
    if (F_Rel_Nota_Entrada_Unica == this)
        F_Rel_Nota_Entrada_Unica = nullptr;
}

void TF_Rel_Nota_Entrada_Unica::FormShow(QObject* Sender)
{
    TF_Print_Form::FormShow(Sender);
    // Format 'f' with 0 decimals keeps long codes whole: 1234567 gives "1234567", where the
    // default format would give "1.23457e+06".
    auto numero = [&](const char* c) { return QString::number(m_nota.fieldByName(QLatin1String(c)).asFloat(), 'f', 0); };
    NotaEntradaID->setText(numero("NOTA_ENTRADA"));
    EmpresaOrigemID->setText(numero("CODIGO_EMPRESA"));
    EmpresaOrigemRazaoSocial->setText(m_nota.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).asString());
}

void TF_Rel_Nota_Entrada_Unica::BtnPesquisaEmpresaDestinoClick(QObject*)
{
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    const QVariant v = F_PesquisaGlobal2->Open(
        QString::fromUtf8("SELECT /*PRG #1753*/ CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL \"Razão Social\""
                          " FROM KORVA_FIS.EMPRESA ORDER BY 2"),
        1, 2, 1, pgWordSearch);
    // A null result leaves the destination already typed, its name and its flag untouched.
    if (v.isNull())
        return;
    EmpresaDestinoID->setText(QString::number(v.toDouble(), 'f', 0));
    EmpresaDestinoID->setFocus();
    // Focus has just moved into the edit, so the lookup is run directly to show the name at once.
    EmpresaDestinoIDExit(BtnPesquisaEmpresaDestino);
}

void TF_Rel_Nota_Entrada_Unica::EmpresaDestinoIDExit(QObject*)
{
    // Clearing comes before any return or throw, so an empty or invalid code can't keep the
    // approval and name of the previous one.
    EmpresaDestinoOK = false;
    EmpresaDestinoRazaoSocial->clear();
    const QString texto = EmpresaDestinoID->text().trimmed();
    if (texto.isEmpty())
        return;
    bool inteiro = false;
    // Text such as "12a" fails here, and so does a number too large for an int, such as
    // 99999999999.
    const int codigo = texto.toInt(&inteiro);
    if (!inteiro)
        throw EConvertError::invalidInteger(texto);
    BuscaEmpresa->close();
    BuscaEmpresa->paramByName(QStringLiteral("CodEmpresa")).setValue(codigo);
    BuscaEmpresa->open();
    EmpresaDestinoRazaoSocial->setText(BuscaEmpresa->fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString());
    // A code counts as existing when the query returned a row.
    EmpresaDestinoOK = !BuscaEmpresa->isEmpty();
}

void TF_Rel_Nota_Entrada_Unica::B_VisualizaClick(QObject* Sender)
{
    ui::Dialogs& dlg = ui::Dialogs::instance();
    const QString destino = EmpresaDestinoID->text().trimmed();
    if (destino.isEmpty()) {
        dlg.error(QStringLiteral("A empresa destino deve ser informada!"));
        EmpresaDestinoID->setFocus();
        ui::Abort();
    }
    // The toolbar's buttons take no focus: the typed code is checked as its exit does.
    EmpresaDestinoIDExit(Sender);
    if (!EmpresaDestinoOK) {
        dlg.warning(QString::fromUtf8("A empresa %1 não existe.").arg(EmpresaDestinoID->text()));
        EmpresaDestinoID->setFocus();
        ui::Abort();
    }
    TF_Relatorio_Nota_Entrada_Unica relatorio(m_nota);
    relatorio.SetEmpresaDestino(destino);
    // The sender picks the output: anything but B_Imprime, even null, gets the preview. The report
    // is a local object, so it lasts until the preview call returns.
    if (Sender != B_Imprime) {
        TF_Preview preview;
        preview.Execute(relatorio.Report);
        return;
    }
    int copias = 1;
    if (!dlg.printSetup(QStringLiteral("Imprimir"), copias))
        return;
    print::ReportPrinter::instance().print(relatorio.Report.generate(), relatorio.Report.title, copias);
}

// Sender must be passed on unchanged, since the shared handler prints only when it is B_Imprime.
void TF_Rel_Nota_Entrada_Unica::B_ImprimeClick(QObject* Sender) { B_VisualizaClick(Sender); }

} // namespace korva
