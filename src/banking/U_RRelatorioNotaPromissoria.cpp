/*
 * Prints promissory notes from the selected receivable titles, each with the titles it stands for
 * listed beneath. The constructor prepares both queries, lays out the bands once and installs the
 * row hook. For each row of Q_Relatorio the hook calls QRBandNotaBeforePrint, which reopens
 * Q_Titulos for that note and rewrites four labels in words; the sub-detail then reads Q_Titulos.
 * Plain columns reach the paper through an element's field, computed text through the element
 * pointers kept as members.
 */
#include "banking/U_RRelatorioNotaPromissoria.h"

#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Query.h"
#include "print/ReportPainter.h"

namespace korva {

namespace {

// The month's name is written from our own list: the server's locale would
// name it in its own language.
const QString kRelatorio = QString::fromUtf8(R"sql(select t.sequencial_titulo_receber,
       to_char(t.data_vencimento, 'DD') dia_vencimento,
       (array['Janeiro', 'Fevereiro', 'Março', 'Abril', 'Maio', 'Junho', 'Julho', 'Agosto', 'Setembro', 'Outubro',
              'Novembro', 'Dezembro'])[extract(month from t.data_vencimento)::int] mes_vencimento,
       to_char(t.data_vencimento, 'YYYY') ano_vencimento,
       t.numero_titulo,
       t.valor,
       e.razao_social razao_social_empresa,
       e.cgc cgc_empresa,
       concat(e.cidade, '/', e.uf) cidade_uf,
       c.razao_social razao_social_cliente,
       c.cgc cgc_cliente,
       concat('RG: ', c.inscricao_estadual) rg_cliente,
       concat(c.endereco, ' ', c.numero, ' - ', c.bairro, ' - ', c.cidade, '/', c.uf) endereco_cliente,
       concat(e.cidade, '/', e.uf, ', ', to_char(t.data_emissao, 'DD/MM/YYYY')) data_emissao
  from korva_fin.titulo_receber t
  join korva_fin.cliente c on c.codigo_cliente = t.codigo_cliente
  join korva_fis.empresa e on e.codigo_empresa = t.codigo_empresa
 where t.sequencial_titulo_receber in (select numero from korva.clausula_in where chave = 0))sql");

// The link table is searched by the note's own title, but tr is the title each receipt settled, so
// number and value are those of the settled titles. A note with no links gives no rows, and a
// title settled by two linked receipts is listed twice.
const QString kTitulos = QStringLiteral(R"sql(select tr.numero_titulo,
       tr.valor,
       rt.valor_liquido
  from korva_fin.link_recebimento_nota l
  join korva_fin.recebimento_titulo rt on rt.id_recebimento_titulo = l.id_recebimento_titulo
  join korva_fin.titulo_receber tr on tr.sequencial_titulo_receber = rt.sequencial_titulo_receber
 where l.sequencial_titulo_receber = :sequencial_titulo_receber)sql");

const print::ReportFont kFonte{.pointSize = 10};
const print::ReportFont kFonteMaior{.pointSize = 12, .bold = true};
constexpr double kAltura = 4.5;
const Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignVCenter;

// The height follows the font: 10 pt gets 4.5, the 12 pt font gets 5.5. The element is returned so
// that its text can be changed for each note.
print::ReportElement* rotulo(print::ReportBand& b, const QString& nome, double x, double y, double w,
                             const QString& texto, const print::ReportFont& f = kFonte,
                             Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
{
    return b.text(nome, QRectF(x, y, w, f.pointSize > 10 ? 5.5 : kAltura), texto, f, a);
}

// An empty label bound to a column. Its name comes from the column, so "valor" becomes
// QRDBText_valor both in the note band and in the title list: a name is unique within its band,
// not across the report.
print::ReportElement* campo(print::ReportBand& b, const char* coluna, double x, double y, double w,
                            const print::ReportFont& f = kFonte, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
{
    const QString c = QString::fromLatin1(coluna);
    print::ReportElement* e = rotulo(b, QStringLiteral("QRDBText_") + c, x, y, w, {}, f, a);
    e->field = c;
    return e;
}

} // namespace

TF_RRelatorioNotaPromissoria::TF_RRelatorioNotaPromissoria(QObject* parent) : QObject(parent)
{
    Q_Relatorio = new db::Query(this);
    Q_Relatorio->setObjectName(QStringLiteral("Q_Relatorio"));
    Q_Relatorio->setSql(kRelatorio);
    Q_Relatorio->afterOpen = [](db::Dataset& q) {
        q.fieldByName(QStringLiteral("valor")).setDisplayFormat(QStringLiteral("R$,0.00"));
    };
    Q_Titulos = new db::Query(this);
    Q_Titulos->setObjectName(QStringLiteral("Q_Titulos"));
    Q_Titulos->setSql(kTitulos);
    Q_Titulos->afterOpen = [](db::Dataset& q) {
        for (const char* c : {"valor", "valor_liquido"})
            q.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.00"));
    };

    // With the currency names emptied, the day and the year read as bare numbers. Extenso1 keeps
    // its names, since it writes the amount.
    Extenso2.MoedaSingular.clear();
    Extenso2.MoedaPlural.clear();
    Extenso2.CentavoSingular.clear();
    Extenso2.CentavoPlural.clear();

    print::PageReport& r = Report;
    r.title = QStringLiteral("Nota Promissória");
    // Less the margins, 117.6 of height remains. The note takes 79.1 and the list's header and
    // footer 9, which leaves 29.5, or five title rows of 5.0. Making a band taller costs rows.
    r.paperSize = QSizeF(210.1, 137.6);
    r.margins = QMarginsF(10, 10, 10, 10);
    r.printIfEmpty = true;
    r.pageHeader.enabled = false;
    r.columnHeader.enabled = false;
    r.pageFooter.enabled = false;
    r.dataset = Q_Relatorio;
    r.sub.dataset = Q_Titulos;
    // Both layouts ask Report.bandWidth() for their full-width shapes, so paper and margins have
    // to be set before them.
    montaNota();
    montaTitulos();
    // The band is the same for each row; the hook is here for its timing. It runs with the row
    // number, so the labels and Q_Titulos can be made ready for that note before its band is
    // handed back.
    r.bandOfRow = [this](int linha) -> const print::ReportBand* {
        QRBandNotaBeforePrint(linha);
        return &Report.detail;
    };
}

void TF_RRelatorioNotaPromissoria::montaNota()
{
    print::ReportBand& b = Report.detail;
    b.name = QStringLiteral("QRBandNota");
    b.height = 79.1;
    print::ReportElement moldura;
    moldura.kind = print::ReportElement::Kind::Box;
    moldura.name = QStringLiteral("QRShapeMoldura");
    // The frame takes its size from the band, so the height must already be set.
    moldura.rect = QRectF(0, 0, Report.bandWidth(), b.height);
    b.add(moldura);

    rotulo(b, QStringLiteral("QRLabelVencimento"), 106.9, 3.2, 19.0, QStringLiteral("Vencimento"));
    campo(b, "dia_vencimento", 126.2, 3.2, 6.3, kFonte, kCentro);
    rotulo(b, QStringLiteral("QRLabelDe1"), 132.8, 3.2, 5.3, QStringLiteral("de"));
    campo(b, "mes_vencimento", 138.4, 3.2, 33.3, kFonte, kCentro);
    rotulo(b, QStringLiteral("QRLabelDe2"), 172.0, 3.2, 4.5, QStringLiteral("de"));
    campo(b, "ano_vencimento", 176.7, 3.2, 12.0, kFonte, kDireita);

    rotulo(b, QStringLiteral("QRLabelNumero"), 3.7, 11.9, 5.5, QStringLiteral("Nº"), kFonteMaior);
    campo(b, "numero_titulo", 9.3, 11.9, 80.0, kFonteMaior);
    campo(b, "valor", 150.3, 11.9, 36.0, kFonteMaior, kDireita);

    // Each line of words sits over a rule of its label's width.
    auto linhaExtenso = [&](const QString& nome, double x, double y, double w) {
        // Starts empty and is filled by QRBandNotaBeforePrint. The rule lies at the label's foot:
        // for y 19.8 it is drawn at 24.3.
        print::ReportElement* e = rotulo(b, nome, x, y, w, {});
        b.line(nome + QStringLiteral("_Linha"), QRectF(x, y + kAltura, w, 0), 0.1);
        return e;
    };
    rotulo(b, QStringLiteral("QRLabelAos"), 3.7, 19.8, 10.5, QStringLiteral("Ao (s)"));
    Linha1ExtensoData = linhaExtenso(QStringLiteral("Linha1ExtensoData"), 14.3, 19.8, 171.7);
    // The second line ends at 104.2 to leave room for the "pagarei" phrase at 105.8, so it is much
    // narrower than the first, which runs to 186.0.
    Linha2ExtensoData = linhaExtenso(QStringLiteral("Linha2ExtensoData"), 3.7, 25.4, 100.5);
    // As wide as its text: right-aligned, it keeps its left.
    const QString pagarei = QStringLiteral("pagarei por esta única via de NOTA PROMISSÓRIA");
    rotulo(b, QStringLiteral("QRLabelPagarei"), 105.8, 25.7, print::ReportPainter::textWidth(kFonte, pagarei), pagarei, kFonte, kDireita);

    rotulo(b, QStringLiteral("QRLabelAo"), 3.7, 31.0, 5.0, QStringLiteral("ao"));
    campo(b, "razao_social_empresa", 9.0, 31.0, 100.0);
    rotulo(b, QStringLiteral("QRLabelCnpjEmpresa"), 109.5, 31.0, 19.0, QStringLiteral("CPF/CNPJ"));
    campo(b, "cgc_empresa", 129.1, 31.0, 57.0);

    rotulo(b, QStringLiteral("QRLabelQuantia"), 3.7, 38.1, 47.0, QStringLiteral("ou à sua ordem, a quantia de"));
    Linha1ValorExtenso = rotulo(b, QStringLiteral("Linha1ValorExtenso"), 50.8, 38.1, 135.7, {});
    Linha2ValorExtenso = rotulo(b, QStringLiteral("Linha2ValorExtenso"), 3.7, 43.7, 182.8, {});

    rotulo(b, QStringLiteral("QRLabelMoeda"), 3.7, 50.0, 69.0, QStringLiteral("em moeda corrente deste país, pagável em "));
    campo(b, "cidade_uf", 72.8, 50.0, 100.0);

    rotulo(b, QStringLiteral("QRLabelEmitente"), 3.7, 59.5, 15.8, QStringLiteral("Emitente:"));
    campo(b, "razao_social_cliente", 19.6, 59.5, 95.0);
    campo(b, "data_emissao", 115.1, 59.0, 70.7, kFonte, kCentro);
    rotulo(b, QStringLiteral("QRLabelCnpjCliente"), 3.7, 64.6, 19.5, QStringLiteral("CPF/CNPJ:"));
    campo(b, "cgc_cliente", 23.3, 64.6, 42.0);
    campo(b, "rg_cliente", 65.6, 64.6, 49.0);
    b.line(QStringLiteral("QRShapeAssinatura"), QRectF(115.4, 69.6, 70.1, 0));
    rotulo(b, QStringLiteral("QRLabelEndereco"), 3.7, 70.1, 16.6, QStringLiteral("Endereço:"));
    campo(b, "endereco_cliente", 20.4, 70.1, 165.7);
}

// Header and detail repeat the same x and width for each column (76.2, 116.4 and 154.5), so a
// column has to be moved in both.
void TF_RRelatorioNotaPromissoria::montaTitulos()
{
    print::SubDetail& s = Report.sub;
    s.header.name = QStringLiteral("QRBandCabecalhoTitulos");
    s.header.height = 6.0;
    rotulo(s.header, QStringLiteral("QRLabelNumeroTitulo"), 76.2, 1.0, 38.0, QStringLiteral("Número Título"));
    rotulo(s.header, QStringLiteral("QRLabelValorTitulo"), 116.4, 1.0, 30.0, QStringLiteral("Valor Título"), kFonte,
           kDireita);
    rotulo(s.header, QStringLiteral("QRLabelValorLiquidado"), 154.5, 1.0, 30.0, QStringLiteral("Valor Liquidado"),
           kFonte, kDireita);

    s.detail.name = QStringLiteral("QRSubDetailTitulos");
    s.detail.height = 5.0;
    QRLabelReferente = rotulo(s.detail, QStringLiteral("QRLabelReferente"), 3.7, 0.3, 72.0,
                              QStringLiteral("Nota Promissória referente ao(s) Título(s) :"));
    campo(s.detail, "numero_titulo", 76.2, 0.3, 38.0);
    campo(s.detail, "valor", 116.4, 0.3, 30.0, kFonte, kDireita);
    campo(s.detail, "valor_liquido", 154.5, 0.3, 30.0, kFonte, kDireita);

    s.footer.name = QStringLiteral("QRBandFechamentoTitulos");
    s.footer.height = 3.0;
    s.footer.line(QStringLiteral("QRShapeFechamento"), QRectF(0, 1.0, Report.bandWidth(), 0), 0.1);

    // The label goes on the first row of each note only.
    s.beforeHeader = [this] { QRLabelReferente->enabled = true; };
    // Hiding the label after a row lets the first one print with it and the next without.
    // beforeHeader shows it again; without that, later notes would lose it.
    s.afterRow = [this](int) { QRLabelReferente->enabled = false; };
}

// Values are taken by row number, so linha has to be a row of the open Q_Relatorio.
void TF_RRelatorioNotaPromissoria::QRBandNotaBeforePrint(int linha)
{
    auto valor = [&](const char* coluna) {
        return Q_Relatorio->valueAt(linha, Q_Relatorio->fieldByName(QString::fromLatin1(coluna)).index());
    };
    // The parameter changes while the query is closed, and opening it fetches this note's titles.
    // It stays open on return because the list under the note is still to be printed from it.
    Q_Titulos->close();
    Q_Titulos->paramByName(QStringLiteral("sequencial_titulo_receber")).setValue(valor("sequencial_titulo_receber"));
    Q_Titulos->open();

    // The day arrives as text such as "05" and becomes 5 before it is put in words. A null due
    // date gives empty text and so 0.
    Extenso2.Value = valor("dia_vencimento").toString().toDouble();
    QString data = Extenso2.Text() + QStringLiteral(" dia(s) do mês de ") + valor("mes_vencimento").toString();
    // Extenso2 is reused for the year, so the day's words must already be in data.
    Extenso2.Value = valor("ano_vencimento").toString().toDouble();
    data += QStringLiteral(" do ano de ") + Extenso2.Text();
    QuebraEmDuasLinhas(data, *Linha1ExtensoData, *Linha2ExtensoData);

    Extenso1.Value = valor("valor").toDouble();
    QuebraEmDuasLinhas(Extenso1.Text(), *Linha1ValorExtenso, *Linha2ValorExtenso);
}

void TF_RRelatorioNotaPromissoria::QuebraEmDuasLinhas(const QString& texto, print::ReportElement& linha1,
                                                      print::ReportElement& linha2)
{
    using print::ReportPainter;
    // 80 pairs top up a line after wrapping, while the 300 added before wrapping make even a short
    // text run on into a second line of stars. Text that would need a third line is not printed.
    const QString estrelas = ReplicaTexto(QStringLiteral(" *"), 80);
    // Both lines break at the first label's width, as one memo of that width
    // would hold them; the second is then cut at its own label's edge.
    const QStringList linhas =
        ReportPainter::wrappedLines(linha1.font, linha1.rect.width(), texto + ReplicaTexto(QStringLiteral(" *"), 300));
    linha1.text = ReportPainter::fitting(linha1.font, linha1.rect.width(), linhas.value(0) + estrelas);
    // The wrapped piece is at most as wide as the first label. For the amount the second label is
    // 182.8 against 135.7, so the extra stars fill the remaining 47.1 or more.
    linha2.text = ReportPainter::fitting(linha2.font, linha2.rect.width(), linhas.value(1) + estrelas);
}

} // namespace korva
