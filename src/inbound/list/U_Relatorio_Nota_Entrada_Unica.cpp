/*
 * Lays out and fills a printed report for one invoice: a band of captions printed once, then a
 * sub-detail band that repeats per item. The constructor fixes the queries, positions and field
 * bindings; QuickRepBeforePrint brings in the data at print time, taking the header values from
 * the caller's query and reopening the item query for that invoice. The caller's query is held by
 * reference, so it must outlive the report and stand on the wanted row when printing starts. The
 * destination company does not come from that query: it must be given through SetEmpresaDestino
 * before printing, or its caption stays blank.
 */
#include "inbound/list/U_Relatorio_Nota_Entrada_Unica.h"

#include "db/Field.h"
#include "db/Format.h"
#include "db/Query.h"

namespace korva {

namespace {

// Positions are written in pixels and turned into the millimetres the report elements use; width
// and height are converted the same way as the origin.
QRectF px(double left, double top, double width, double height)
{
    return {print::pixelsToMm(left), print::pixelsToMm(top), print::pixelsToMm(width), print::pixelsToMm(height)};
}

// The join to the invoice supplies the company the average cost is worked out for. The left join
// keeps an item whose material is not registered, with a blank name. The two "> 0" tests also drop
// items with a null warehouse or material, so the list can hold fewer rows than the invoice has
// items.
const QString kItens = QStringLiteral(R"sql(SELECT /*PRG #1753*/ I.SEQUENCIAL_ITEM_ENTRADA, I.CODIGO_MATERIAL, M.NOME NOME_MATERIAL,
       I.CODIGO_ALMOXARIFADO, I.QUANTIDADE_UND, I.UNIDADE_ENTRADA, I.VALOR_TOTAL,
       KORVA_MAT.CUSTO_MEDIO(I.CODIGO_MATERIAL, KORVA.SYSDATE(), N.CODIGO_EMPRESA) CUSTO_MEDIO
  FROM KORVA_MAT.ITEM_ENTRADA I
  JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
   AND I.CODIGO_ALMOXARIFADO > 0
   AND I.CODIGO_MATERIAL > 0
 ORDER BY I.SEQUENCIAL_ITEM_ENTRADA)sql");

const QString kDinheiro = QStringLiteral("###,##0.00");
const print::ReportFont kNegrito{.bold = true};
const Qt::Alignment kEsquerda = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

TF_Relatorio_Nota_Entrada_Unica::TF_Relatorio_Nota_Entrada_Unica(db::Query& nota, QObject* parent)
    : QObject(parent), m_nota(nota)
{
    Query1 = new db::Query(this);
    Query1->setObjectName(QStringLiteral("Query1"));
    // A query of exactly one row drives the report, so the caption band prints once and the items
    // hang from it as sub-detail.
    Query1->setSql(QStringLiteral("SELECT 1 FROM DUAL"));
    Query1->open();
    Q_Item_Entrada = new db::Query(this);
    Q_Item_Entrada->setObjectName(QStringLiteral("Q_Item_Entrada"));
    Q_Item_Entrada->setSql(kItens);
    // Set in afterOpen so that the formats are in place after every reopening by
    // QuickRepBeforePrint. Codes are padded with zeros: material 42 shows as 00042.
    Q_Item_Entrada->afterOpen = [](db::Dataset& q) {
        q.fieldByName(QStringLiteral("CODIGO_MATERIAL")).setDisplayFormat(QStringLiteral("00000"));
        q.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setDisplayFormat(QStringLiteral("000"));
        for (const char* c : {"QUANTIDADE_UND", "VALOR_TOTAL", "CUSTO_MEDIO"})
            q.fieldByName(QLatin1String(c)).setDisplayFormat(kDinheiro);
    };

    print::PageReport& r = Report;
    r.title = QStringLiteral("Nota de Entrada");
    QRLabel1->text = QStringLiteral("Nota de Entrada");
    r.dataset = Query1;
    r.columnHeader.enabled = false;

    print::ReportBand& b = r.detail;
    b.name = QStringLiteral("Corpo");
    b.height = print::pixelsToMm(96);
    // Fixed captions use the default bold font; value elements pass {} for the plain one and an
    // empty text. Their pointers are kept because QuickRepBeforePrint fills them later.
    auto rotulo = [&](const char* nome, double x, double y, double w, const char* texto,
                      const print::ReportFont& f = kNegrito, Qt::Alignment a = kEsquerda) {
        return b.text(QLatin1String(nome), px(x, y, w, 17), QString::fromUtf8(texto), f, a);
    };
    rotulo("QRLabel2", 0, 6, 100, "Número");
    NotaEntradaID = rotulo("NotaEntradaID", 104, 6, 120, "", {});
    rotulo("QRLabel3", 240, 6, 110, "Empresa Origem");
    EmpresaOrigemID = rotulo("EmpresaOrigemID", 354, 6, 80, "", {});
    rotulo("QRLabel4", 460, 6, 110, "Empresa Destino");
    EmpresaDestinoID = rotulo("EmpresaDestinoID", 574, 6, 80, "", {});
    rotulo("QRLabel7", 0, 28, 100, "Entrada");
    DataEntrada = rotulo("DataEntrada", 104, 28, 120, "", {});
    rotulo("QRLabel8", 240, 28, 110, "Emissão");
    DataEmissao = rotulo("DataEmissao", 354, 28, 100, "", {});
    rotulo("QRLabel9", 0, 50, 100, "Total dos Itens");
    TotalItens = rotulo("TotalItens", 104, 50, 120, "", {}, kDireita);
    rotulo("QRLabel10", 240, 50, 110, "Total da Nota");
    TotalGeral = rotulo("TotalGeral", 354, 50, 120, "", {}, kDireita);
    rotulo("QRLabel11", 0, 76, LarguraBanda(), "M A T E R I A I S", kNegrito, Qt::AlignHCenter | Qt::AlignVCenter);

    print::SubDetail& s = r.sub;
    s.dataset = Q_Item_Entrada;
    s.header.name = QStringLiteral("CabecalhoMateriais");
    s.header.height = print::pixelsToMm(22);
    s.detail.name = QStringLiteral("Materiais");
    s.detail.height = print::pixelsToMm(18);
    s.footer.enabled = false;
    // One table places both the header captions and the item fields, so the columns stay aligned
    // when a width changes. Positions are in pixels: "Item" runs from 0 to 50 and "Material"
    // starts at 56, leaving a gap of 6.
    const struct {
        const char* campo;
        const char* titulo;
        double x, w;
        Qt::Alignment a;
    } colunas[] = {{"CODIGO_MATERIAL", "Item", 0, 50, kEsquerda},
                   {"NOME_MATERIAL", "Material", 56, 270, kEsquerda},
                   {"CODIGO_ALMOXARIFADO", "Almox.", 332, 44, kEsquerda},
                   {"QUANTIDADE_UND", "Qtde.", 380, 80, kDireita},
                   {"UNIDADE_ENTRADA", "Unid.", 466, 44, kEsquerda},
                   {"VALOR_TOTAL", "Total", 514, 90, kDireita},
                   {"CUSTO_MEDIO", "C.Médio (R$)", 610, 90, kDireita}};
    for (const auto& c : colunas) {
        const QString campo = QLatin1String(c.campo);
        s.header.text(QStringLiteral("QRLabel_") + campo, px(c.x, 2, c.w, 17), QString::fromUtf8(c.titulo), kNegrito,
                      c.a);
        print::ReportElement* e = s.detail.text(QStringLiteral("QRDBText_") + campo, px(c.x, 1, c.w, 16), {}, {}, c.a);
        // Binding by column name lets the element take its text from the current item row, which
        // is why it is created with no text.
        e->field = campo;
    }
    s.header.line(QStringLiteral("QRShape3"), px(0, 20, LarguraBanda(), 0));

    // The handler already installed is kept by value and run first; assigning over it would lose
    // that step. It can be empty, hence the test before the call.
    const auto moldura = r.beforePrint;
    r.beforePrint = [this, moldura] {
        if (moldura)
            moldura();
        QuickRepBeforePrint();
    };
}

// Stores the value without touching the caption, which takes it in QuickRepBeforePrint. A call
// made after that shows up at the next printing.
void TF_Relatorio_Nota_Entrada_Unica::SetEmpresaDestino(const QString& valor)
{
    if (valor != FEmpresaDestinoID)
        FEmpresaDestinoID = valor;
}

void TF_Relatorio_Nota_Entrada_Unica::QuickRepBeforePrint()
{
    auto campo = [&](const char* nome) -> db::Field& { return m_nota.fieldByName(QLatin1String(nome)); };
    // Reopening brings the one-row query back to its start, so the same report object can be run
    // more than once.
    Query1->close();
    Query1->open();
    Q_Item_Entrada->close();
    // The parameter is set between close and open, from the caller's current row, so the items
    // belong to the same invoice as the captions below.
    Q_Item_Entrada->paramByName(QStringLiteral("SEQUENCIAL_NOTA")).setValue(campo("SEQUENCIAL_NOTA_ENTRADA").value());
    Q_Item_Entrada->open();
    // Codes are read as floating point and written without decimals: 1234.0 becomes "1234".
    auto numero = [](const db::Field& f) { return QString::number(f.asFloat(), 'f', 0); };
    // An invalid date gives an empty caption, because QDate::toString returns an empty string for
    // it.
    auto data = [](const db::Field& f) { return f.asDateTime().date().toString(QStringLiteral("dd/MM/yyyy")); };
    NotaEntradaID->text = numero(campo("NOTA_ENTRADA"));
    EmpresaOrigemID->text = numero(campo("CODIGO_EMPRESA"));
    DataEntrada->text = data(campo("DATA_ENTRADA"));
    DataEmissao->text = data(campo("DATA_EMISSAO"));
    // Both totals are the amounts stored on the invoice, not a sum of the listed items, which the
    // item query may have filtered.
    TotalItens->text = db::formatFloat(kDinheiro, campo("TOTAL_PRODUTOS").asFloat());
    TotalGeral->text = db::formatFloat(kDinheiro, campo("VALOR_TOTAL").asFloat());
    EmpresaDestinoID->text = FEmpresaDestinoID;
}

} // namespace korva
