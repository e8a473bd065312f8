/*
 * Prints a landscape receipt for one invoice, with the items in the detail band and everything
 * about the invoice itself in the column header. Abre loads four queries with the same invoice
 * key, and QRBand1BeforePrint turns their rows into header captions before a page is printed. The
 * item query also drives the report, so the header code reads it by row number and leaves its
 * cursor alone. The receiver's caption, QRLabel22, is emptied by Abre and not filled by this
 * class: the caller must set it after Abre and before printing.
 */
#include "inbound/list/U_Relatorio_Recibo_Nota.h"

#include "db/Field.h"
#include "db/Query.h"

namespace korva {

namespace {

QRectF px(double left, double top, double width, double height)
{
    return {print::pixelsToMm(left), print::pixelsToMm(top), print::pixelsToMm(width), print::pixelsToMm(height)};
}

// The invoice and supplier columns repeat on every item row. The inner join means an invoice
// without items returns nothing at all, while the left joins keep rows whose supplier or material
// is not registered. Items sort by material name, and the item sequence settles equal names.
const QString kRecibo = QStringLiteral(R"sql(SELECT /*PRG #1753*/ N.NOTA_ENTRADA, N.CODIGO_FORNECEDOR,
       F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, N.DATA_ENTRADA,
       I.CODIGO_MATERIAL, M.NOME NOME_MATERIAL, I.UNIDADE_ENTRADA, I.QUANTIDADE_UND, I.QUANTIDADE_CONFERIDA
  FROM KORVA_MAT.NOTA_ENTRADA N
  JOIN KORVA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
  LEFT JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
 ORDER BY M.NOME, I.SEQUENCIAL_ITEM_ENTRADA)sql");

// DISTINCT lists an order once even when several delivery rows link it to the invoice.
const QString kOrdemCompra = QStringLiteral(R"sql(SELECT DISTINCT /*PRG #1753*/ OCE.ANO_ORDEM_COMPRA, OCE.NUMERO_ORDEM_COMPRA
  FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE OCE
 WHERE OCE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
 ORDER BY OCE.ANO_ORDEM_COMPRA, OCE.NUMERO_ORDEM_COMPRA)sql");

// The authority's users that are users of the database.
const QString kAutorizante = QStringLiteral(R"sql(SELECT DISTINCT /*PRG #1753*/ UPPER(R.ROLNAME) USERNAME
  FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE OCE
  JOIN KORVA_MAT.ORDEM_COMPRA OC ON OC.ANO_ORDEM_COMPRA = OCE.ANO_ORDEM_COMPRA
                                AND OC.NUMERO_ORDEM_COMPRA = OCE.NUMERO_ORDEM_COMPRA
  JOIN (SELECT 'E' TIPO, UE.SEQUENCIAL_ALCADA, UE.USUARIO FROM KORVA_MAT.USUARIO_ALCADA_ESPECIAL UE
        UNION ALL
        SELECT 'N', UA.SEQUENCIAL_ALCADA, UA.USUARIO FROM KORVA_MAT.USUARIO_ALCADA UA) U
    ON U.TIPO = OC.TIPO_ALCADA AND U.SEQUENCIAL_ALCADA = OC.SEQUENCIAL_ALCADA
  JOIN PG_CATALOG.PG_ROLES R ON UPPER(R.ROLNAME) = UPPER(TRIM(U.USUARIO))
 WHERE OCE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
 ORDER BY 1)sql");

// One buyer may have entered many items, so DISTINCT reduces them to one name. Null users are left
// out, since they would add an empty entry to the printed list.
const QString kExecutor = QStringLiteral(R"sql(SELECT DISTINCT /*PRG #1753*/ IC.USUARIO
  FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE OCE
  JOIN KORVA_MAT.ITEM_COMPRA IC ON IC.ANO_ORDEM_COMPRA = OCE.ANO_ORDEM_COMPRA
                               AND IC.NUMERO_ORDEM_COMPRA = OCE.NUMERO_ORDEM_COMPRA
 WHERE OCE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
   AND IC.USUARIO IS NOT NULL
 ORDER BY 1)sql");

const print::ReportFont kNegrito{.bold = true};
const Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

// The query is returned closed and with its parameter unset; Abre does the rest. The owner given
// here becomes its parent and deletes it.
db::Query* consulta(QObject* dono, const char* nome, const QString& sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QLatin1String(nome));
    q->setSql(sql);
    return q;
}

} // namespace

TF_Relatorio_Recibo_Nota::TF_Relatorio_Recibo_Nota(QObject* parent) : QObject(parent)
{
    Q_Recibo = consulta(this, "Q_Recibo", kRecibo);
    Q_Ordem_Compra = consulta(this, "Q_Ordem_Compra", kOrdemCompra);
    Q_Autorizante = consulta(this, "Q_Autorizante", kAutorizante);
    Q_Executor = consulta(this, "Q_Executor", kExecutor);
    // Applied after each opening, because Abre closes and reopens the query for every invoice.
    Q_Recibo->afterOpen = [](db::Dataset& q) {
        for (const char* c : {"QUANTIDADE_UND", "QUANTIDADE_CONFERIDA"})
            q.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral("###,##0.00"));
    };

    print::PageReport& r = Report;
    r.title = QStringLiteral("Recibo Materiais");
    r.orientation = print::Orientation::Landscape;
    r.dataset = Q_Recibo;
    QRLabel1->text = QStringLiteral("Recibo Materiais");
    // The frame was laid for portrait: its rules, title and page move right.
    const double largura = LarguraBanda();
    // The title starts at pixel 160 and takes the rest of the band. LarguraBanda is in pixels
    // here, as px converts it.
    QRLabel1->rect = px(160, 16, largura - 160, 28);
    QRShape1->rect = px(0, 62, largura, 0);
    QRShape2->rect = px(0, 1, largura, 0);
    // These rectangles are already in millimetres, so the shift of 328 pixels is converted by
    // itself and added to the left edge.
    for (print::ReportElement* e : {QRLabel5, QRSysData1, QRLabel6, QRSysData2})
        e->rect.translate(print::pixelsToMm(328), 0);

    print::ReportBand& c = r.columnHeader;
    c.name = QStringLiteral("QRBand1");
    // The height must cover the lowest captions: they start at 110 and are 17 high, ending at 127
    // of the 130 pixels.
    c.height = print::pixelsToMm(130);
    // Elements created with an empty text and the plain font {} are the ones filled later; their
    // pointers are kept for that.
    auto rotulo = [&](const char* nome, double x, double y, double w, const char* texto,
                      const print::ReportFont& f = kNegrito, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        return c.text(QLatin1String(nome), px(x, y, w, 17), QString::fromUtf8(texto), f, a);
    };
    rotulo("QRLabel2", 0, 4, 40, "Nota:");
    QRDBTextNota = rotulo("QRDBTextNota", 44, 4, 90, "", {});
    rotulo("QRLabel3", 150, 4, 75, "Fornecedor:");
    QRDBTextFornecedor = rotulo("QRDBTextFornecedor", 228, 4, 450, "", {});
    rotulo("QRLabel7", 700, 4, 75, "Dt. Entrada:");
    QRDBTextDataEntrada = rotulo("QRDBTextDataEntrada", 778, 4, 90, "", {});
    rotulo("QRLabel8", 0, 24, 40, "O.C.:");
    // The list of orders can be long, so it gets the whole width left after its label, which ends
    // at 40.
    QRLabel9 = rotulo("QRLabel9", 44, 24, largura - 44, "", {});
    rotulo("QRLabel10", 0, 44, 125, "Autorizante Compra:");
    QRLabel20 = rotulo("QRLabel20", 128, 44, 420, "", {});
    rotulo("QRLabel11", 560, 44, 110, "Executor Compra:");
    QRLabel21 = rotulo("QRLabel21", 673, 44, largura - 673, "", {});
    rotulo("QRLabel12", 0, 64, 125, "Receptor Compra:");
    QRLabel22 = rotulo("QRLabel22", 128, 64, 420, "", {});
    rotulo("QRLabel13", 0, 88, 60, "Itens");
    c.line(QStringLiteral("QRShape3"), px(0, 106, largura, 0));
    rotulo("QRLabel14", 0, 110, 60, "Código");
    rotulo("QRLabel15", 70, 110, 560, "Material");
    rotulo("QRLabel16", 640, 110, 50, "Und.");
    rotulo("QRLabel17", 700, 110, 120, "Qtd. Nota", kNegrito, kDireita);
    rotulo("QRLabel18", 830, 110, 130, "Qtd. Conferida", kNegrito, kDireita);

    print::ReportBand& d = r.detail;
    d.name = QStringLiteral("QRBand3");
    d.height = print::pixelsToMm(20);
    // The positions given to this helper repeat those of the header captions above and must change
    // together with them. "Qtd. Nota", for example, is 120 wide from 700 in both bands, so its
    // right-aligned figures end at 820 under the caption.
    auto campo = [&](const char* coluna, double x, double w, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        print::ReportElement* e =
            d.text(QStringLiteral("QRDBText_") + QLatin1String(coluna), px(x, 1, w, 17), {}, {}, a);
        e->field = QLatin1String(coluna);
    };
    campo("CODIGO_MATERIAL", 0, 60);
    campo("NOME_MATERIAL", 70, 560);
    campo("UNIDADE_ENTRADA", 640, 50);
    campo("QUANTIDADE_UND", 700, 120, kDireita);
    campo("QUANTIDADE_CONFERIDA", 830, 130, kDireita);

    // Hooked to the page header, so the column header's captions are filled before the page's item
    // rows are printed.
    r.beforePageHeader = [this](print::ReportBand&) { QRBand1BeforePrint(); };
}

// Loads one invoice; every query must therefore name its parameter SEQUENCIAL_NOTA. The captions
// are emptied first so that text from an earlier invoice does not remain. That includes QRLabel22,
// which has no query behind it.
void TF_Relatorio_Recibo_Nota::Abre(double sequencialNota)
{
    for (print::ReportElement* e : {QRLabel9, QRLabel20, QRLabel21, QRLabel22})
        e->text.clear();
    for (db::Query* q : {Q_Recibo, Q_Ordem_Compra, Q_Autorizante, Q_Executor}) {
        q->close();
        q->paramByName(QStringLiteral("SEQUENCIAL_NOTA")).setValue(sequencialNota);
        q->open();
    }
}

// Reads the queries through valueAt instead of first and next. Q_Recibo is being walked by the
// report while this runs, and moving its cursor would skip or repeat item rows.
void TF_Relatorio_Recibo_Nota::QRBand1BeforePrint()
{
    // Puts "; " after every entry, the last one too: orders 12/2024 and 15/2024 give "12/2024;
    // 15/2024; ". A query without rows gives an empty string.
    auto lista = [](db::Query& q, const std::function<QString(int)>& item) {
        QString r;
        for (int i = 0; i < q.recordCount(); ++i)
            r += item(i) + QStringLiteral("; ");
        return r;
    };
    auto valor = [](db::Query& q, int linha, const char* campo) {
        return q.valueAt(linha, q.fieldByName(QLatin1String(campo)).index());
    };
    // Numbers pass through double and print without decimals, so 2024.0 becomes "2024". A null
    // value converts to 0 and prints as "0".
    auto numero = [](const QVariant& v) { return QString::number(v.toDouble(), 'f', 0); };
    QRLabel9->text = lista(*Q_Ordem_Compra, [&](int i) {
        return numero(valor(*Q_Ordem_Compra, i, "NUMERO_ORDEM_COMPRA")) + QStringLiteral("/")
               + numero(valor(*Q_Ordem_Compra, i, "ANO_ORDEM_COMPRA"));
    });
    QRLabel20->text =
        lista(*Q_Autorizante, [&](int i) { return valor(*Q_Autorizante, i, "USERNAME").toString().trimmed(); });
    QRLabel21->text = lista(*Q_Executor, [&](int i) { return valor(*Q_Executor, i, "USUARIO").toString().trimmed(); });
    // Without item rows there is no row 0 to read. The lists above come from other queries and are
    // already set by now.
    if (Q_Recibo->isEmpty())
        return;
    // Row 0 is enough, since the invoice columns are equal on every row of the same invoice.
    QRDBTextNota->text = numero(valor(*Q_Recibo, 0, "NOTA_ENTRADA"));
    // A supplier that is not registered leaves the name empty, so code 123 prints as "123 - ".
    QRDBTextFornecedor->text = numero(valor(*Q_Recibo, 0, "CODIGO_FORNECEDOR")) + QStringLiteral(" - ")
                               + valor(*Q_Recibo, 0, "RAZAO_SOCIAL_FORNECEDOR").toString();
    QRDBTextDataEntrada->text = valor(*Q_Recibo, 0, "DATA_ENTRADA").toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace korva
