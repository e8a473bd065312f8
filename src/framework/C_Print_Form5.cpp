/*
 * Builds the shared report screen and carries its output paths: preview, printer setup, XLSX and
 * PDF export. The constructor creates the buttons and FormCreate hands preview and print to
 * LigaBotoesImpressao, through std::function members that end in the virtual click handlers of the
 * derived screen. The three file exports first put the path through podeGravar and stop without
 * writing when it answers false. exportar_excel decides a cell's type from its display text,
 * exportar_excel2 from the field's declared type, so the same query can give different cells.
 */
#include "framework/C_Print_Form5.h"

#include "core/Shell.h"
#include "db/Dataset.h"
#include "db/Field.h"
#include "db/Format.h"
#include "framework/EnterKeyRule.h"
#include "framework/PrintGuard.h"
#include "framework/U_Preview.h"
#include "framework/U_RelatorioExportar.h"
#include "framework/WaitCursor.h"
#include "print/ReportPainter.h"
#include "print/XlsxWriter.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/Language.h"
#include "ui/SpeedButton.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QShowEvent>

#include <memory>

namespace korva {

TF_Print_Form5* F_Print_Form5 = nullptr;

namespace {

const QString kJaExiste = QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?");
const QString kExportado = QStringLiteral("Relatório exportado com sucesso");
const QString kSoXlsx = QStringLiteral("Extensão de arquivo não suportada!");
const QString kErroGerar =
    QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.");
const QString kConcluida = QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?");
const QString kConcluidaCaption = QStringLiteral(".:: Processo Concluído ::.");
const QString kSemPlanilha = QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\n"
                                            "Verifique se algum destes softwares estão instalado!");
const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

// The order is Portuguese, Spanish, English; all three have the same type, so the compiler accepts
// swapped arguments.
QString pick(const char16_t* pt, const char16_t* es, const char16_t* en) { return ui::LanguageText{pt, es, en}.text(); }

// Excel's default column width, in characters.
constexpr double kLarguraPadrao = 8.43;

// The text as the spreadsheet program would read it: a number with a decimal
// comma, else a date, else text.
void celulaPorTexto(print::XlsxWriter& xlsx, int row, int column, const QString& text)
{
    bool ok = false;
    // Numbers are tried first, whatever the field's type: text that parses as a number reaches the
    // sheet as a double and loses its written form.
    const double n = db::strToFloat(text, &ok);
    if (ok) {
        xlsx.writeNumber(row, column, n);
        return;
    }
    // QDateTime::fromString must match the whole text, so "05/03/2024" fails the first pattern and
    // passes the second, while "05/03/2024 14:30", without seconds, fits neither and stays text.
    // Each pair holds the same layout twice because Qt writes months as MM and minutes as mm, and
    // the spreadsheet format uses mm for both.
    for (const auto& [formato, excel] : {std::pair{u"dd/MM/yyyy HH:mm:ss", u"dd/mm/yyyy hh:mm:ss"},
                                         std::pair{u"dd/MM/yyyy", u"dd/mm/yyyy"}}) {
        const QDateTime d = QDateTime::fromString(text, QString::fromUtf16(formato));
        if (d.isValid()) {
            xlsx.writeDateTime(row, column, d, QString::fromUtf16(excel));
            return;
        }
    }
    xlsx.writeString(row, column, text);
}

} // namespace

TF_Print_Form5::TF_Print_Form5(QWidget* parent) : Form(parent), Band(this)
{
    setWindowTitle(pick(u"Relatorio", u"Reporte", u"Report"));
    setKeyPreview(true);
    B_Visualiza = Band.addButton(QStringLiteral("B_Visualiza"), pick(u"&Visualiza", u"&Ver", u"&View"),
                                 QStringLiteral("Exibir o relatório em vídeo"));
    B_Imprime = Band.addButton(QStringLiteral("B_Imprime"), pick(u"&Imprime", u"&Imprime", u"&Print"),
                               QStringLiteral("Imprimir o relatório"));
    B_Exportar = Band.addButton(QStringLiteral("B_Exportar"), QStringLiteral("E&xportar"), QStringLiteral("Exportar"));
    B_Envia = Band.addButton(QStringLiteral("B_Envia"), pick(u"&Envia", u"&Envia", u"&Send"),
                             QStringLiteral("Enviar E-mail"));
    B_Sair = Band.addButton(QStringLiteral("B_Sair"), pick(u"&Sair", u"&Salir", u"E&xit"),
                            QStringLiteral("Fechar a janela"));
    // Export and send start hidden; a derived screen that supports them has to show them.
    ToolBarBand::setButtonVisible(B_Exportar, false);
    ToolBarBand::setButtonVisible(B_Envia, false);
    ui::on(B_Sair, &QAbstractButton::clicked, this, [this] { B_SairClick(B_Sair); });
    FormCreate(this);
}

void TF_Print_Form5::FormCreate(QObject*)
{
    QCoreApplication::processEvents();
    // This runs from the base constructor, where a virtual call would still stop at this class.
    // The lambdas put the call off until the click, when the object is complete and the derived
    // override is reached.
    EventoVisualizaFilho = [this](QObject* s) { B_VisualizaClick(s); };
    EventoImprimeFilho = [this](QObject* s) { B_ImprimeClick(s); };
    LigaBotoesImpressao(this, B_Visualiza, B_Imprime, BotaoClicado, EventoVisualizaFilho, EventoImprimeFilho);
}

// Empty rather than pure virtual, so the class can be created by itself and a screen overrides
// just the actions it has.
void TF_Print_Form5::B_VisualizaClick(QObject*) {}

void TF_Print_Form5::B_ImprimeClick(QObject*) {}

void TF_Print_Form5::FormShow(QObject*) {}

void TF_Print_Form5::B_ConfiguraClick(QObject*)
{
    int copias = 1;
    ui::Dialogs::instance().printSetup(windowTitle(), copias);
}

void TF_Print_Form5::B_SairClick(QObject*) { close(); }

// Default options: Enter moves to the next column in a grid and leaves a multi-line edit like any
// other control.
void TF_Print_Form5::FormKeyPress(QObject*, QChar& Key) { EnterKeyRule::apply(this, Key, {}); }

void TF_Print_Form5::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Skipping it keeps FormShow to shows made by the program; it still runs again after
    // each hide and show.
    if (!event->spontaneous())
        ui::guard([this] { FormShow(this); });
}

void TF_Print_Form5::Preview(QObject*, print::PageReport& Report)
{
    // The window belongs to this call and is destroyed when Execute returns or throws, so
    // F_Preview must not be used after that.
    std::unique_ptr<TF_Preview> preview(new TF_Preview);
    F_Preview = preview.get();
    F_Preview->Execute(Report);
}

// The extension test compares the last four characters without regard to case: "Vendas.XLS" is
// refused, "vendas.xlsx" ends in "xlsx" and passes. It applies only when planilha is true.
bool TF_Print_Form5::podeGravar(const QString& caminho, bool planilha, bool pergunta)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    // Only XLSX is written: an old binary workbook is refused.
    if (planilha && caminho.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive)) {
        d.warning(kSoXlsx);
        return false;
    }
    // Evaluated left to right: with pergunta false the disk is not looked at and the answer is
    // true, so an existing file is replaced without a question.
    return !pergunta || !QFileInfo::exists(caminho) || d.message(kJaExiste, ui::MsgType::Warning, ui::Yes | ui::No) == ui::Yes;
}

void TF_Print_Form5::exportar_excel(db::Dataset& Q_Registro, const QString& caminho, int NumeroTotalColunas)
{
    if (!podeGravar(caminho, true, true))
        return;
    print::XlsxWriter xlsx(caminho);
    // A request for 12 columns on a query of 8 fields gives 8, which keeps field(c) in range; zero
    // or a negative number means every field.
    const int colunas = NumeroTotalColunas > 0 ? std::min(NumeroTotalColunas, Q_Registro.fieldCount())
                                               : Q_Registro.fieldCount();
    QList<double> larguras(colunas, kLarguraPadrao);
    {
        // The block ends the wait cursor before the closing message is shown.
        WaitCursor wait;
        for (int c = 0; c < colunas; ++c) {
            const QString rotulo = Q_Registro.field(c).displayLabel();
            xlsx.writeString(0, c, rotulo);
            // Widths only grow. A label of 8 characters keeps the default 8.43; one of 20 gives
            // 23. A later cell of 30 characters raises that to 40, and one of 35 then changes
            // nothing.
            if (larguras[c] < rotulo.size())
                larguras[c] = rotulo.size() + 3;
        }
        // A closed dataset still yields a file, with the heading row alone. Record r goes to sheet
        // row r + 1 because row 0 holds the labels.
        const int linhas = Q_Registro.active() ? Q_Registro.recordCount() : 0;
        for (int r = 0; r < linhas; ++r)
            for (int c = 0; c < colunas; ++c) {
                const db::Field& f = Q_Registro.field(c);
                if (f.valueAt(r).isNull())
                    continue;
                const QString texto = f.displayTextAt(r);
                celulaPorTexto(xlsx, r + 1, c, texto);
                if (texto.size() > larguras[c])
                    larguras[c] = texto.size() + 10;
            }
        // The exact comparison of doubles works here: an untouched entry is a copy of the
        // constant, and a changed one is a whole number.
        for (int c = 0; c < colunas; ++c)
            if (larguras[c] != kLarguraPadrao)
                xlsx.setColumnWidth(c, larguras[c]);
        xlsx.close();
    }
    ui::Dialogs::instance().information(kExportado);
}

void TF_Print_Form5::exportar_excel2(db::Dataset& Q_Registro, const QString& caminho)
{
    // Passes false for the question, so an existing file is overwritten silently; a caller that
    // wants a confirmation must ask before calling.
    if (!podeGravar(caminho, true, false))
        return;
    try {
        // Declared inside the try, so the writer is already destroyed when the catch shows its
        // message or the file is offered for opening.
        print::XlsxWriter xlsx(caminho, QStringLiteral("Relatório"));
        for (int c = 0; c < Q_Registro.fieldCount(); ++c)
            xlsx.writeString(0, c, Q_Registro.field(c).displayLabel());
        const int linhas = Q_Registro.active() ? Q_Registro.recordCount() : 0;
        for (int r = 0; r < linhas; ++r)
            for (int c = 0; c < Q_Registro.fieldCount(); ++c) {
                const db::Field& f = Q_Registro.field(c);
                const QVariant v = f.valueAt(r);
                if (v.isNull())
                    continue;
                switch (f.dataType()) {
                case db::DataType::Float:
                case db::DataType::Integer:
                    // Integers travel as doubles, which are exact up to 2^53; a longer number
                    // would lose its last digits.
                    xlsx.writeNumber(r + 1, c, v.toDouble());
                    break;
                case db::DataType::Date:
                    // With a valid date, QDateTime replaces the null QTime by midnight, so the
                    // cell holds a whole day.
                    xlsx.writeDateTime(r + 1, c, QDateTime(v.toDate(), QTime()), QStringLiteral("dd/mm/yyyy"));
                    break;
                case db::DataType::DateTime:
                    xlsx.writeDateTime(r + 1, c, v.toDateTime(), QStringLiteral("dd/mm/yyyy hh:mm:ss"));
                    break;
                default:
                    // Other types stay text even when they look like numbers, so a code such as
                    // "00123" keeps its zeros.
                    xlsx.writeString(r + 1, c, f.displayTextAt(r));
                }
            }
        xlsx.close();
    } catch (const std::exception&) {
        // Covers failures in reading the data as well as in writing the file; the return skips the
        // offer to open it.
        ui::Dialogs::instance().information(kErroGerar);
        return;
    }
    if (ui::Dialogs::instance().message(kConcluida, ui::MsgType::Confirmation, ui::Yes | ui::No, kConcluidaCaption) ==
        ui::Yes)
        AbrePlanilha(caminho);
}

void TF_Print_Form5::exportar_pdf(print::PageReport& ppRelatorio, const QString& caminho)
{
    // The extension is not tested for a PDF. The report is generated only after the answer, so
    // declining to overwrite costs no work.
    if (!podeGravar(caminho, false, true))
        return;
    print::ReportPainter::toPdf(ppRelatorio.generate(), caminho, ppRelatorio.title);
    ui::Dialogs::instance().information(kExportado);
}

void TF_Print_Form5::exportar_relatorio(db::Dataset* Q_Registro, print::PageReport* ppRelatorio, int NumeroTotalColunas)
{
    // The dialog lives for this call only and must have its three inputs before showModal starts
    // it.
    TF_RelatorioExportar exportar;
    exportar.Q_Registro = Q_Registro;
    exportar.ppRelatorio = ppRelatorio;
    exportar.NumeroTotalColunas = NumeroTotalColunas;
    ui::Dialogs::instance().showModal(&exportar);
}

void TF_Print_Form5::AbrePlanilha(const QString& arquivo)
{
    // A failure to open only warns; the exported file stays where it is.
    if (!Shell::instance().open(arquivo))
        ui::Dialogs::instance().message(kSemPlanilha, ui::MsgType::Warning, ui::Ok, kAdvertencia);
}

} // namespace korva
