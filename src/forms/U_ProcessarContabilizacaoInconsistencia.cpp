/*
 * Lists the accounting inconsistencies in a read-only grid and prints them as a report. Grid,
 * footer count and report share one query, Q_Inconsistencia, which this code creates but leaves to
 * its caller to open, as TF_Erro does before showing the form. The constructor builds the screen,
 * then the report on that query, and last the company and period texts, which the report picks up
 * when it is generated.
 */
#include "forms/U_ProcessarContabilizacaoInconsistencia.h"

#include "core/U_KORVA.h"
#include "db/Format.h"
#include "db/Query.h"
#include "print/ReportPrinter.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QLabel>
#include <QVBoxLayout>

namespace korva {

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

const QString kCaptionProcessarContabilizacaoInconsistencia = QStringLiteral("Inconsistências Contábeis");
const QString kImprime = QStringLiteral("&Imprime");
const QString kImprimeHint = QStringLiteral("Imprimir o relatório");
const QString kTitulo = QStringLiteral("Relação Inconsistências Contabilização");
const QString kSistema = QStringLiteral("KORVA - Sistemas Corporativos");

// descricao is cut to 250 characters for the grid; the full descricao_erro, which comes with i.*,
// is what the report prints.
const QString kSqlInconsistencia = QStringLiteral(R"sql(select i.*,
       substr(i.descricao_erro, 1, 250) descricao
  from korva_fis.inconsistencia_contabilizacao i
order by i.data,
         i.especie)sql");

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent)
{
    // setupUi has to come first, because setupRelatorio hands its Q_Inconsistencia to the report.
    setupUi();
    setupRelatorio();
    FormCreate(this);
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    if (F_ProcessarContabilizacaoInconsistencia == this)
        F_ProcessarContabilizacaoInconsistencia = nullptr;
}

void TF_ProcessarContabilizacaoInconsistencia::setupUi()
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(kCaptionProcessarContabilizacaoInconsistencia);
    resize(760, 420);

    B_Imprime = Band.addButton(QStringLiteral("B_Imprime"), kImprime, kImprimeHint);
    ui::on(B_Imprime, &QAbstractButton::clicked, this, [this] { B_ImprimeClick(B_Imprime); });

    Q_Inconsistencia = new db::Query(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->setSql(kSqlInconsistencia);
    DS_Inconsistencia = new ui::DataSource(Q_Inconsistencia, this);

    cxGrid1 = new ui::DBGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setReadOnly(true);
    cxGrid1->setColumns({
        {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa")},
        {QStringLiteral("DATA"), QStringLiteral("Data")},
        {QStringLiteral("CHAVE"), QStringLiteral("Chave")},
        {QStringLiteral("ESPECIE"), QStringLiteral("Espécie")},
        {QStringLiteral("DOCUMENTO"), QStringLiteral("Documento")},
        {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")},
    });
    cxGrid1->setDataSource(DS_Inconsistencia);

    Rodape = new QLabel(this);
    Rodape->setObjectName(QStringLiteral("Rodape"));

    mainLayout()->addWidget(cxGrid1, 1);
    mainLayout()->addWidget(Rodape);

    // The footer follows the query through this signal; the direct call after it gives the footer
    // a text before the query has been opened.
    connect(Q_Inconsistencia, &db::Dataset::layoutChanged, this, [this] { AtualizaRodape(); });
    AtualizaRodape();
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(QObject* /*Sender*/)
{
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    // The day comes from the server's clock, so the workstation's date does not reach the report.
    const QString hoje = db::formatDateTime(db::FormatSettings::shortDateFormat, DataServidor());
    // Both ends of the period are the same day: with D as the formatted date the text reads "D a
    // D".
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::AtualizaRodape()
{
    // A closed query counts as 0 rows, and recordCount is asked only of an open one.
    const int linhas = Q_Inconsistencia->active() ? Q_Inconsistencia->recordCount() : 0;
    // The label is part of the number format: 12 rows read "Total:12".
    Rodape->setText(db::formatFloat(QStringLiteral("Total:,0"), linhas));
}

// Lays the report out once, when the form is built. The elements are placed in millimetres within
// their band, and the rows come from the query each time the report is generated.
void TF_ProcessarContabilizacaoInconsistencia::setupRelatorio()
{
    using print::ReportFont;
    Relatorio.title = kTitulo;
    Relatorio.dataset = Q_Inconsistencia;
    Relatorio.beforePrint = [this] { RelatorioBeforePrint(); };
    const double w = Relatorio.bandWidth(); // 190 mm
    ReportFont titulo;
    titulo.pointSize = 12;
    titulo.bold = true;
    ReportFont negrito;
    negrito.bold = true;

    print::ReportBand& cab = Relatorio.pageHeader;
    cab.height = 18;
    // The title takes the whole width w, so centring it in its box centres it on the printed area.
    cab.text(QStringLiteral("ppTitulo"), QRectF(0, 0, w, 7), kTitulo, titulo, Qt::AlignHCenter | Qt::AlignVCenter);
    cab.text(QStringLiteral("ppLbEmpresa"), QRectF(0, 8, 16, 4.5), QStringLiteral("Empresa:"), negrito);
    // Empty for now: the pointer is kept so that RelatorioBeforePrint can fill in the text.
    pplbEmpresa = cab.text(QStringLiteral("pplbEmpresa"), QRectF(17, 8, 110, 4.5), {});
    cab.text(QStringLiteral("ppLbPeriodo"), QRectF(130, 8, 16, 4.5), QStringLiteral("Período:"), negrito);
    // Fixed numbers that suit a width of 190 mm: 147 + 43 ends at the right edge. The title and
    // the lines follow w instead, so another paper width means changing these by hand.
    pplbPeriodo = cab.text(QStringLiteral("pplbPeriodo"), QRectF(147, 8, 43, 4.5), {});
    cab.line(QStringLiteral("ppLinhaCabecalho"), QRectF(0, 17, w, 0));

    // Columns: title, field, left and width in millimetres.
    struct Coluna {
        const char16_t* titulo;
        const char16_t* campo;
        double left;
        double width;
    };
    // Each column starts 1 mm after the one before it ends: Empresa covers 0 to 14 and Data starts
    // at 15. Descrição takes what is left, 190 - 103 = 87 mm. A changed width moves the left of
    // every column after it.
    const Coluna colunas[] = {
        {u"Empresa", u"CODIGO_EMPRESA", 0, 14},  {u"Data", u"DATA", 15, 18},       {u"Chave", u"CHAVE", 34, 30},
        {u"Espécie", u"ESPECIE", 65, 14},        {u"Documento", u"DOCUMENTO", 80, 22},
        {u"Descrição", u"DESCRICAO_ERRO", 103, w - 103},
    };
    Relatorio.columnHeader.height = 6;
    Relatorio.detail.height = 4.5;
    for (const Coluna& c : colunas) {
        // The field name serves twice, as the data source of the cell and as part of the element
        // names: DATA gives ppTitDATA and ppDBDATA.
        const QString campo = QString::fromUtf16(c.campo);
        Relatorio.columnHeader.text(QStringLiteral("ppTit") + campo, QRectF(c.left, 0.5, c.width, 5),
                                    QString::fromUtf16(c.titulo), negrito);
        print::ReportElement* e =
            Relatorio.detail.text(QStringLiteral("ppDB") + campo, QRectF(c.left, 0.25, c.width, 4), {});
        e->field = campo;
        // The error text can be long, so its cell wraps and may grow beyond the 4 mm that the
        // other cells keep.
        if (campo == QStringLiteral("DESCRICAO_ERRO")) {
            e->wordWrap = true;
            e->stretch = true;
        }
    }

    print::ReportBand& rod = Relatorio.pageFooter;
    rod.height = 7;
    rod.line(QStringLiteral("ppLinhaRodape"), QRectF(0, 0.5, w, 0));
    rod.text(QStringLiteral("ppSistema"), QRectF(0, 1.5, 80, 4.5), kSistema);
    rod.text(QStringLiteral("ppLbEmissao"), QRectF(100, 1.5, 16, 4.5), QStringLiteral("Emissão:"));
    // The text is left empty because sys supplies the value, here the time of printing and below
    // the page number.
    rod.text(QStringLiteral("ppEmissao"), QRectF(116, 1.5, 40, 4.5), {})->sys = print::SysValue::PrintDateTime;
    rod.text(QStringLiteral("ppLbPagina"), QRectF(160, 1.5, 12, 4.5), QStringLiteral("Pag.:"));
    rod.text(QStringLiteral("ppPagina"), QRectF(172, 1.5, 18, 4.5), {}, {}, Qt::AlignRight | Qt::AlignVCenter)->sys =
        print::SysValue::PageNumber;
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    // Copied at this point because the report is laid out before FormCreate has set the two
    // strings.
    pplbEmpresa->text = sEmpresaContabil;
    pplbPeriodo->text = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(QObject* /*Sender*/)
{
    // The pages are generated before the printer is asked for, so a report without pages ends here
    // with no dialog.
    const QList<print::ReportPage> paginas = Relatorio.generate();
    // One copy is what printSetup starts from; when it returns false nothing is printed.
    int copias = 1;
    if (paginas.isEmpty() || !ui::Dialogs::instance().printSetup(kTitulo, copias))
        return;
    print::ReportPrinter::instance().print(paginas, kTitulo, copias);
}

} // namespace korva
