// The list's export file and its listing report.
#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"
#include "finance/PesquisaTitulos.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Query.h"
#include "print/PageReport.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"
#include "ui/Dialogs.h"

#include <QCheckBox>
#include <QFile>

#include <stdexcept>

namespace korva {

namespace {

const QString kArquivoInvalido = QStringLiteral("ATENÇÃO: Escolha um arquivo de saída válido !");
const QString kSemDados = QStringLiteral("Não há dados para serem gerados !");
const QString kGerado = QStringLiteral("Arquivo gerado !");

// A text holding the separator, a quote or a line break goes between quotes
// (its quotes doubled), so it cannot shift the columns after it; any other
// text is written as it is.
QString campoCsv(const QString& texto)
{
    // For example, the text A "B", C is written as "A ""B"", C", while a text without any of these
    // characters is returned unchanged.
    if (!texto.contains(u',') && !texto.contains(u'"') && !texto.contains(u'\n') && !texto.contains(u'\r'))
        return texto;
    QString t = texto;
    t.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QStringLiteral("\"") + t + QStringLiteral("\"");
}

// Two decimals with a point, whatever the system locale: 1234.5 becomes 1234.50. No comma can
// appear, so the value needs no quoting.
QString valorCsv(const db::Field& f)
{
    return QString::number(f.asFloat(), 'f', 2);
}

} // namespace

// Asks for a name, builds the whole text in memory from the rows of the list and writes it in one
// go. The success message is reached only after the write and the flush have both succeeded.
void TF_Titulo_Receber_Novo::b_exportarClick(QObject*)
{
    const QString nome = ui::Dialogs::instance().openFileName(QStringLiteral("Exportar"), QStringLiteral("*.*"));
    // An empty name ends the export silently; a name made only of blanks gets the message below.
    if (nome.isEmpty())
        return;
    if (nome.trimmed().isEmpty()) {
        ui::Dialogs::instance().information(kArquivoInvalido);
        return;
    }
    // Checked before the file is opened, because opening truncates it: with no rows an existing
    // file keeps its contents.
    db::Query& q = *Q_Titulo_Receber;
    if (!q.active() || q.isEmpty()) {
        ui::Dialogs::instance().information(kSemDados);
        return;
    }
    // The extension is added to whatever was chosen, so the name titulos gives titulos.csv.
    QFile arquivo(nome + QStringLiteral(".csv"));
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(QStringLiteral("Erro de E/S ao criar o arquivo %1: %2")
                                     .arg(arquivo.fileName(), arquivo.errorString())
                                     .toStdString());
    // These fifteen headings must stay in the order in which the loop writes the fields: ten
    // texts, then value, settlement date and received value, then the two texts added at the end.
    QString texto = QStringLiteral("Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,"
                                   "Vencimento Original ,Valor ,Data Baixa ,Valor Baixa ,Tipo Baixa, Espécie Cobrança \r\n");
    const auto campo = [&q](const char* c) -> db::Field& { return q.fieldByName(QString::fromLatin1(c)); };
    // The loop moves the list's own cursor, not a copy. It leaves at the last record before
    // calling next, so the list ends up standing on its last row.
    for (q.first(); !q.eof(); q.next()) {
        QStringList linha;
        for (const char* c : {"CODIGO_EMPRESA", "CHAVE", "CODIGO_ESPECIE", "NUMERO_TITULO", "DESCRICAO_TITULO",
                              "CODIGO_CLIENTE", "CODIGO_EMPENHO", "DATA_EMISSAO", "DATA_VENCIMENTO",
                              "DATA_VENCIMENTO_ORIGINAL"})
            linha << campoCsv(campo(c).asString());
        linha << valorCsv(campo("VALOR")) << campoCsv(campo("DATA_BAIXA").asString()) << valorCsv(campo("VALOR_RECEBIDO"));
        texto += linha.join(u',') + QStringLiteral(",") + campoCsv(campo("CODIGO_TIPO_BAIXA").asString()) +
                 QStringLiteral(", ") + campoCsv(campo("DESCRICAO_ESPECIE_COBRANCA").asString()) + QStringLiteral("\r\n");
        if (q.recNo() == q.recordCount())
            break;
    }
    // The size is compared in bytes after the conversion, since the text's length in characters is
    // a different measure.
    const QByteArray bytes = db::toWindows1252(texto);
    // QFile buffers what it is given, so a full disk may show only at the flush; both results are
    // checked before success is reported.
    if (arquivo.write(bytes) != bytes.size() || !arquivo.flush())
        throw std::runtime_error(QStringLiteral("Erro de E/S ao gravar o arquivo %1: %2")
                                     .arg(arquivo.fileName(), arquivo.errorString())
                                     .toStdString());
    arquivo.close();
    ui::Dialogs::instance().information(kGerado);
}

// Lays out the report once and keeps pointers to the elements whose text is known only at print
// time. The beforePrint handler fills those from the filters, the user and the rows.
void TF_Titulo_Receber_Novo::montaRelatorio()
{
    ppRelatorio = std::make_unique<print::PageReport>();
    print::PageReport& r = *ppRelatorio;
    titulos::MontaCabecalhoListagem(r, QStringLiteral("Listagem de Títulos a Receber"), Q_Titulo_Receber,
                                    {{"ppCheckAbertos", 45, 30, &ppCheckAbertos},
                                     {"ppCheckLiquidados", 80, 30, &ppCheckLiquidados},
                                     {"ppCheckVencidos", 115, 30, &ppCheckVencidos}},
                                    ppLabelEmpresa);
    const print::ReportFont negrito = titulos::Negrito();

    // Each column gives its start and width, and starts where the one before it ends: 107 + 18 =
    // 125, 125 + 18 = 143. A changed width therefore moves all columns after it, and the totals in
    // the summary with them.
    const titulos::ColunaListagem colunas[] = {
        {"Emp.", "CODIGO_EMPRESA", 0, 9, false},          {"Chave", "CHAVE", 9, 15, false},
        {"Esp.", "CODIGO_ESPECIE", 24, 9, false},         {"Número", "NUMERO_TITULO", 33, 22, false},
        {"Favorecido", "DESCRICAO_TITULO", 55, 52, false}, {"Emissão", "DATA_EMISSAO", 107, 18, false},
        {"Vencimento", "DATA_VENCIMENTO", 125, 18, false}, {"Vr. Original", "VALOR", 143, 17, true},
        {"Vr. Recebido", "VALOR_RECEBIDO_GRID", 160, 17, true}, {"Vr. Atualizado", "VALOR_ATUALIZADO", 177, 17, true},
    };
    titulos::MontaColunasListagem(r, colunas);
    r.summary.enabled = true;
    r.summary.height = 8;
    // The line spans the three value columns, from 143 to 143 + 51 = 194.
    r.summary.line(QStringLiteral("ppLinhaTotal"), QRectF(143, 1, 51, 0));
    r.summary.text(QStringLiteral("ppLabelTotal"), QRectF(107, 2, 30, 5), QStringLiteral("Total"), negrito);
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    // The totals repeat the starts 143, 160 and 177 and the width 17 of the value columns, so each
    // sum stands under its column.
    ppTotalValor = r.summary.text(QStringLiteral("ppTotalValor"), QRectF(143, 2, 17, 5), {}, negrito, direita);
    ppTotalRecebido = r.summary.text(QStringLiteral("ppTotalRecebido"), QRectF(160, 2, 17, 5), {}, negrito, direita);
    ppTotalAtualizado = r.summary.text(QStringLiteral("ppTotalAtualizado"), QRectF(177, 2, 17, 5), {}, negrito, direita);

    r.pageFooter.height = 8;
    r.pageFooter.line(QStringLiteral("ppLinhaRodape"), QRectF(0, 1, r.bandWidth(), 0));
    r.pageFooter.text(QStringLiteral("ppDataHora"), QRectF(0, 2, 50, 5), {});
    print::ReportElement* pagina =
        r.pageFooter.text(QStringLiteral("ppPagina"), QRectF(80, 2, 34, 5), QStringLiteral("Página "), {},
                          Qt::AlignHCenter | Qt::AlignVCenter);
    pagina->sys = print::SysValue::PageNumber;
    ppLabelUsuario = r.pageFooter.text(QStringLiteral("ppLabelUsuario"), QRectF(140, 2, 54, 5), {}, {}, direita);

    // Runs at print time, so check boxes, company and totals are those of that moment, not of when
    // the layout was built.
    r.beforePrint = [this] {
        print::PageReport& p = *ppRelatorio;
        ppCheckAbertos->text = titulos::MarcaImpressa(CheckBox1);
        ppCheckLiquidados->text = titulos::MarcaImpressa(CheckBox2);
        ppCheckVencidos->text = titulos::MarcaImpressa(CheckBox3);
        ppLabelUsuario->text = UsuarioBanco().trimmed();
        ppLabelEmpresa->text = DBLookupComboBox1->text();
        // A print time already set in the report wins; otherwise the current time is used.
        const QDateTime quando = p.printDateTime.isValid() ? p.printDateTime : QDateTime::currentDateTime();
        // The element is looked up by the name given in the page footer above and used unchecked,
        // so the two names must stay equal.
        p.pageFooter.find(QStringLiteral("ppDataHora"))->text = db::formatDateTime(QStringLiteral("mm/dd/yyyy h:nn:ss"), quando);
        if (print::ReportElement* logo = p.pageHeader.find(QStringLiteral("ppImage1")))
            logo->image = LogotipoEmpresa().value_or(QImage());
        db::Query& q = *Q_Titulo_Receber;
        const QString m = QStringLiteral("##,##0.00");
        // Each total sums the same field its column shows; the received total takes
        // VALOR_RECEBIDO_GRID, not the VALOR_RECEBIDO of the export file.
        ppTotalValor->text = db::formatFloat(m, titulos::SomaCampo(q, "VALOR"));
        ppTotalRecebido->text = db::formatFloat(m, titulos::SomaCampo(q, "VALOR_RECEBIDO_GRID"));
        ppTotalAtualizado->text = db::formatFloat(m, titulos::SomaCampo(q, "VALOR_ATUALIZADO"));
    };
}

void TF_Titulo_Receber_Novo::B_PrintClick(QObject* Sender)
{
    // The base class handles the click first; the listing is shown only when the click came from
    // B_Print itself.
    TF_EntryGrid2::B_PrintClick(Sender);
    if (Sender != B_Print)
        return;
    titulos::MostraListagem(*Q_Titulo_Receber, *ppRelatorio);
}

} // namespace korva
