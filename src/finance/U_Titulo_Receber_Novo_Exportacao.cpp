// The list's export file and its listing report.
#include "finance/U_Titulo_Receber_Novo.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Query.h"
#include "framework/U_Preview.h"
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
    // A comma, a quote or either line-break character is enough to need quoting. "Ana Lima" comes
    // back untouched, and an empty text stays empty rather than becoming a pair of quotes.
    if (!texto.contains(u',') && !texto.contains(u'"') && !texto.contains(u'\n') && !texto.contains(u'\r'))
        return texto;
    QString t = texto;
    // The inner quotes are doubled before the outer pair is added, otherwise the outer pair would
    // be doubled too. Loja "A", Centro becomes "Loja ""A"", Centro".
    t.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QStringLiteral("\"") + t + QStringLiteral("\"");
}

// QString::number ignores the user's locale, so 1234.5 is written as 1234.50 with a point and no
// thousands separator. The result therefore holds no comma and can skip campoCsv.
QString valorCsv(const db::Field& f)
{
    return QString::number(f.asFloat(), 'f', 2);
}

} // namespace

// Exports the rows that Q_Titulo_Receber already holds, without running the query again. The whole
// text is built in memory and written in one go, and the walk moves the query's own cursor.
void TF_Titulo_Receber_Novo::b_exportarClick(QObject*)
{
    const QString nome = ui::Dialogs::instance().openFileName(QStringLiteral("Exportar"), QStringLiteral("*.*"));
    // An empty name ends the export silently, while a name made of blanks gets the message below.
    if (nome.isEmpty())
        return;
    if (nome.trimmed().isEmpty()) {
        ui::Dialogs::instance().information(kArquivoInvalido);
        return;
    }
    db::Query& q = *Q_Titulo_Receber;
    // The open state is tested first, so isEmpty is asked of an open query alone.
    if (!q.active() || q.isEmpty()) {
        ui::Dialogs::instance().information(kSemDados);
        return;
    }
    // The extension is added to the name as it was typed, so "titulos" gives titulos.csv. Truncate
    // discards the content of a file already there, and opening it before the rows are read
    // reports a bad path early.
    QFile arquivo(nome + QStringLiteral(".csv"));
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(QStringLiteral("Erro de E/S ao criar o arquivo %1: %2")
                                     .arg(arquivo.fileName(), arquivo.errorString())
                                     .toStdString());
    // The fifteen headings are in the order in which the loop below writes its fields: ten from
    // the list, then three, then two. A column added or moved here must be added or moved there as
    // well.
    QString texto = QStringLiteral("Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,"
                                   "Vencimento Original ,Valor ,Data Baixa ,Valor Baixa ,Tipo Baixa, Espécie Cobrança \r\n");
    const auto campo = [&q](const char* c) -> db::Field& { return q.fieldByName(QString::fromLatin1(c)); };
    for (q.first(); !q.eof(); q.next()) {
        QStringList linha;
        for (const char* c : {"CODIGO_EMPRESA", "CHAVE", "CODIGO_ESPECIE", "NUMERO_TITULO", "DESCRICAO_TITULO",
                              "CODIGO_CLIENTE", "CODIGO_EMPENHO", "DATA_EMISSAO", "DATA_VENCIMENTO",
                              "DATA_VENCIMENTO_ORIGINAL"})
            linha << campoCsv(campo(c).asString());
        // The two amounts go through valorCsv for a fixed two decimals. The settlement date stands
        // between them as text, matching the headings Valor, Data Baixa and Valor Baixa.
        linha << valorCsv(campo("VALOR")) << campoCsv(campo("DATA_BAIXA").asString()) << valorCsv(campo("VALOR_RECEBIDO"));
        texto += linha.join(u',') + QStringLiteral(",") + campoCsv(campo("CODIGO_TIPO_BAIXA").asString()) +
                 QStringLiteral(", ") + campoCsv(campo("DESCRICAO_ESPECIE_COBRANCA").asString()) + QStringLiteral("\r\n");
        // On the last row recNo equals recordCount, so the loop leaves before next() is called and
        // the cursor stays on that row.
        if (q.recNo() == q.recordCount())
            break;
    }
    // The length is compared in converted bytes, not in characters of the QString, because the two
    // counts belong to different encodings.
    const QByteArray bytes = db::toWindows1252(texto);
    // QFile buffers what it is given, so a full disk may show up at flush and not at write. Both
    // are tested before success is announced.
    if (arquivo.write(bytes) != bytes.size() || !arquivo.flush())
        throw std::runtime_error(QStringLiteral("Erro de E/S ao gravar o arquivo %1: %2")
                                     .arg(arquivo.fileName(), arquivo.errorString())
                                     .toStdString());
    // Closed before the message, so the file is already released while the dialog is still open.
    arquivo.close();
    ui::Dialogs::instance().information(kGerado);
}

// Builds the fixed layout and leaves the changing texts empty for the beforePrint handler.
// Assigning ppRelatorio destroys a previous report, so the element pointers kept in members have
// to be set again here, as they are.
void TF_Titulo_Receber_Novo::montaRelatorio()
{
    ppRelatorio = std::make_unique<print::PageReport>();
    print::PageReport& r = *ppRelatorio;
    r.title = QStringLiteral("Listagem de Títulos a Receber");
    r.margins = QMarginsF(8, 8, 8, 8);
    r.dataset = Q_Titulo_Receber;
    print::ReportFont titulo;
    titulo.pointSize = 12;
    titulo.bold = true;
    print::ReportFont negrito;
    negrito.bold = true;

    r.pageHeader.height = 30;
    print::ReportElement logo;
    logo.kind = print::ReportElement::Kind::Image;
    logo.name = QStringLiteral("ppImage1");
    logo.rect = QRectF(0, 0, 40, 18);
    r.pageHeader.add(logo);
    r.pageHeader.text(QStringLiteral("ppTitulo"), QRectF(45, 0, 120, 8), r.title, titulo);
    // These three texts start empty. The pointers are kept so that beforePrint can write the state
    // of the check boxes into them.
    ppCheckAbertos = r.pageHeader.text(QStringLiteral("ppCheckAbertos"), QRectF(45, 10, 30, 5), {});
    ppCheckLiquidados = r.pageHeader.text(QStringLiteral("ppCheckLiquidados"), QRectF(80, 10, 30, 5), {});
    ppCheckVencidos = r.pageHeader.text(QStringLiteral("ppCheckVencidos"), QRectF(115, 10, 30, 5), {});
    r.pageHeader.text(QStringLiteral("ppLabelEmpresaRotulo"), QRectF(45, 17, 15, 5), QStringLiteral("Empresa:"), negrito);
    ppLabelEmpresa = r.pageHeader.text(QStringLiteral("ppLabelEmpresa"), QRectF(60, 17, 120, 5), {});
    r.pageHeader.line(QStringLiteral("ppLinhaCabecalho"), QRectF(0, 29, r.bandWidth(), 0));

    // Columns: caption, field, left, width, right-aligned.
    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, largura;
        bool direita;
    };
    // Each left edge is the previous one plus its width, for example 55 + 52 = 107, and the last
    // column ends at 177 + 17 = 194. Widening a column means shifting those to its right, and the
    // totals too.
    const Coluna colunas[] = {
        {"Emp.", "CODIGO_EMPRESA", 0, 9, false},          {"Chave", "CHAVE", 9, 15, false},
        {"Esp.", "CODIGO_ESPECIE", 24, 9, false},         {"Número", "NUMERO_TITULO", 33, 22, false},
        {"Favorecido", "DESCRICAO_TITULO", 55, 52, false}, {"Emissão", "DATA_EMISSAO", 107, 18, false},
        {"Vencimento", "DATA_VENCIMENTO", 125, 18, false}, {"Vr. Original", "VALOR", 143, 17, true},
        {"Vr. Recebido", "VALOR_RECEBIDO_GRID", 160, 17, true}, {"Vr. Atualizado", "VALOR_ATUALIZADO", 177, 17, true},
    };
    r.columnHeader.height = 6;
    r.detail.height = 5;
    for (const Coluna& c : colunas) {
        const Qt::Alignment a = (c.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        // Captions carry accents and are read as UTF-8, while field names are plain ASCII.
        r.columnHeader.text(QStringLiteral("ppCab_") + QLatin1String(c.campo), QRectF(c.x, 0, c.largura, 5),
                            QString::fromUtf8(c.titulo), negrito, a);
        print::ReportElement* e =
            r.detail.text(QStringLiteral("ppDB_") + QLatin1String(c.campo), QRectF(c.x, 0, c.largura, 5), {}, {}, a);
        // The text was created empty; the field name ties the element to a column of the report's
        // dataset.
        e->field = QString::fromLatin1(c.campo);
    }
    r.summary.enabled = true;
    r.summary.height = 8;
    r.summary.line(QStringLiteral("ppLinhaTotal"), QRectF(143, 1, 51, 0));
    r.summary.text(QStringLiteral("ppLabelTotal"), QRectF(107, 2, 30, 5), QStringLiteral("Total"), negrito);
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    // The totals repeat the left edges and widths of the last three columns (143, 160 and 177,
    // each 17 wide), so that the sums line up under their amounts.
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

    // Runs at print time, so filters, company and totals are those of that moment and not of the
    // layout's construction. It captures this and reaches the report through the member, since the
    // local reference r ends with the method.
    r.beforePrint = [this] {
        print::PageReport& p = *ppRelatorio;
        const auto marca = [](QCheckBox* c) {
            return (c->isChecked() ? QStringLiteral("[X] ") : QStringLiteral("[ ] ")) + c->text();
        };
        ppCheckAbertos->text = marca(CheckBox1);
        ppCheckLiquidados->text = marca(CheckBox2);
        ppCheckVencidos->text = marca(CheckBox3);
        ppLabelUsuario->text = UsuarioBanco().trimmed();
        ppLabelEmpresa->text = DBLookupComboBox1->text();
        // Falls back to the current time when the report carries no valid print time.
        const QDateTime quando = p.printDateTime.isValid() ? p.printDateTime : QDateTime::currentDateTime();
        // The name must stay equal to the one given to the footer element above, because the
        // result of find is used directly.
        p.pageFooter.find(QStringLiteral("ppDataHora"))->text = db::formatDateTime(QStringLiteral("mm/dd/yyyy h:nn:ss"), quando);
        // Without a company logo an empty image is assigned, which also clears one left by an
        // earlier print.
        if (print::ReportElement* logo = p.pageHeader.find(QStringLiteral("ppImage1")))
            logo->image = LogotipoEmpresa().value_or(QImage());
        double valor = 0, recebido = 0, atualizado = 0;
        db::Query& q = *Q_Titulo_Receber;
        // With a closed query the three sums stay at 0 and are still formatted and shown.
        if (q.active()) {
            // The column positions are looked up once, and the rows are then read by number,
            // without first() or next().
            const int v = q.fieldByName(QStringLiteral("VALOR")).index();
            const int rg = q.fieldByName(QStringLiteral("VALOR_RECEBIDO_GRID")).index();
            const int a = q.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).index();
            for (int i = 0; i < q.recordCount(); ++i) {
                valor += q.valueAt(i, v).toDouble();
                recebido += q.valueAt(i, rg).toDouble();
                atualizado += q.valueAt(i, a).toDouble();
            }
        }
        const QString m = QStringLiteral("##,##0.00");
        ppTotalValor->text = db::formatFloat(m, valor);
        ppTotalRecebido->text = db::formatFloat(m, recebido);
        ppTotalAtualizado->text = db::formatFloat(m, atualizado);
    };
}

void TF_Titulo_Receber_Novo::B_PrintClick(QObject* Sender)
{
    TF_EntryGrid2::B_PrintClick(Sender);
    // The inherited handler has run for whichever button sent the click; the listing below belongs
    // to B_Print alone.
    if (Sender != B_Print)
        return;
    db::Query& q = *Q_Titulo_Receber;
    // The controls stay disabled while the preview is open. Each disableControls needs its
    // enableControls, hence the call on both the normal and the exception path.
    q.disableControls();
    try {
        // Declared inside the try block, so the preview is destroyed before the controls are
        // enabled again.
        TF_Preview preview;
        preview.Execute(*ppRelatorio);
    } catch (...) {
        q.enableControls();
        throw;
    }
    q.enableControls();
}

} // namespace korva
