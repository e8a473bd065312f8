/*
 * Prints or previews the orders of Q_Pedidos in one of four layouts. The constructor builds three
 * page reports once from the tables below; each run reopens Q_Pedidos, and B_ImprimeClick picks a
 * page report or the 80-column text of imprimeMatricial. Q_ItemPedido serves both ways and holds
 * one order's items at a time, so abreItens must run for an order before its items, totals or
 * formats are used. vQtdePedidos steers the two-per-page breaks in both ways and starts over with
 * each run. Real printing also marks the orders as printed; a preview does not.
 */
#include "sales/orders/U_DigitacaoPedidoParametroRelatorio.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "print/PrintFormat.h"
#include "print/ReportPrinter.h"
#include "sales/orders/ImpressaoPedidoSql.h"
#include "sales/orders/PedidoSql.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include <map>

namespace korva {

TF_DigitacaoPedidoParametroRelatorio* F_DigitacaoPedidoParametroRelatorio = nullptr;

namespace {

// The first three values are item indexes of RadioGroup1, so their order must match its setItems
// call in setupUi. lModeloB has no button: modeloB() selects it.
enum Layout { lVenda, lMatricial, lDistribuicao, lModeloB };
// Item indexes of RadioGroup2, in the order of its setItems call.
enum Formato { fContinuo, fUmPorPagina, fDoisPorPagina };

const char kDivergencia[] = "* Divergência: Favor Verificar ! Produto com problemas cadastrais (Ex: Grupo de ICMS)";

// The dot-matrix component of the dialog, as its screen designs it.
TRDprintDesign desenhoRDprint1()
{
    TRDprintDesign d;
    // ImprimePedidoMatricial relies on this width: its rules are 80 dashes and its right-aligned
    // texts end at column 80.
    d.TamanhoQteColunas = 80;
    d.Acentuacao = Transliterate;
    d.Margem = 10;
    d.Titulo = S("Impressão de Pedidos");
    d.CaptionPreview = S("Impressão de Pedidos");
    return d;
}

// One caption and the field after it on an order block.
struct Rotulo {
    const char* texto;
    // The field starts at x + largura. "Número Pedido:" at 0 with width 24 puts NUMERO_PEDIDO at
    // 24; with its own 30 it ends at 54, before the next caption at 62.
    double x, y, largura; // the caption; the field follows it
    const char* campo;
    double larguraCampo;
};

// The order block of "Venda" (model B differs in three captions).
const Rotulo kBlocoVenda[] = {
    {"Número Pedido:", 0, 0, 24, "NUMERO_PEDIDO", 30},
    {"Data Emissão:", 62, 0, 22, "DATA_EMISSAO", 24},
    {"Data Entrega:", 118, 0, 22, "DATA_ENTREGA", 24},
    {"Cliente:", 0, 4.5, 24, "NOME_CLIENTE", 90},
    {"CNPJ:", 118, 4.5, 22, "CGC_CLIENTE", 48},
    {"Endereço:", 0, 9, 24, "ENDERECO_CLIENTE", 90},
    {"Cidade:", 118, 9, 22, "CLIENTE_CIDADE", 48},
    {"UF:", 0, 13.5, 24, "CLIENTE_UF", 10},
    {"CEP:", 62, 13.5, 22, "CLIENTE_CEP", 24},
    {"Situação:", 118, 13.5, 22, "SITUACAO_PED", 48},
    {"Empresa:", 0, 18, 24, "RAZAO_SOCIAL_EMPRESA", 90},
    {"CNPJ:", 118, 18, 22, "CNPJ_EMPRESA", 48},
    {"Agente:", 0, 22.5, 24, "RAZAO_SOCIAL_REPRESENTANTE", 90},
    {"Ordem de Entrega:", 118, 22.5, 26, "ORDEM_CARREGAMENTO", 20},
    {"Categoria:", 0, 27, 24, "DESCRICAO_CATEGORIA", 90},
    {"Romaneio:", 118, 27, 22, "SEQUENCIAL_ROMANEIO", 48},
    {"Tabela Preço:", 0, 31.5, 24, "DESCRICAO_TABELA_PRECO", 90},
    {"Condição Pgto:", 0, 36, 24, "DESCRICAO_CONDICAO_PAGAMENTO", 90},
    {"Espécie Pgto:", 118, 36, 22, "DESCRICAO_ESPECIE_COBRANCA", 48},
};

// The last row is at 9, so montaRelatorio makes this block 9 + 6.5 = 15.5 high; kBlocoVenda, whose
// last row is at 36, gets 42.5.
const Rotulo kBlocoDistribuicao[] = {
    {"Número Pedido:", 0, 0, 24, "NUMERO_PEDIDO", 30},
    {"Data Emissão:", 62, 0, 22, "DATA_EMISSAO", 24},
    {"Data Entrega:", 118, 0, 22, "DATA_ENTREGA", 24},
    {"Cliente:", 0, 4.5, 24, "NOME_CLIENTE", 90},
    {"Data Embarque:", 118, 4.5, 24, "DATA_FATURAMENTO", 24},
    {"Cidade:", 0, 9, 24, "CLIENTE_CIDADE", 60},
    {"UF:", 90, 9, 8, "CLIENTE_UF", 10},
    {"CEP:", 118, 9, 22, "CLIENTE_CEP", 24},
};

// An item column: caption, field, position, width, format (empty: the text).
struct Coluna {
    const char* titulo;
    const char* campo;
    double x, largura;
    // An empty format adds no entry to Totais::formatos, so bandOfRow leaves that field's display
    // format alone.
    const char* formato;
    bool direita;
};

const Coluna kItensVenda[] = {
    {"Produto", "CODIGO_PRODUTO", 0, 18, "", false},
    {"Descrição", "NOME", 19, 70, "", false},
    {"Quantidade", "QUANTIDADE", 90, 20, "#,0.000", true},
    {"Un.", "TIPO_UNIDADE", 112, 10, "", false},
    {"Val.Unitário", "VALOR_UNITARIO", 122, 20, "#,0.00", true},
    {"Valor Total", "VALOR_TOTAL", 143, 22, "#,0.00", true},
    {"Peso", "PESO_LIQUIDO", 166, 17, "#,0.000", true},
    {"Div", "PROBLEMA_CADASTRAL", 184, 6, "", false},
};

const Coluna kItensDistribuicao[] = {
    {"Produto", "CODIGO_PRODUTO", 0, 20, "", false},
    {"Descrição", "NOME", 21, 100, "", false},
    {"Qtde. Solicitada", "QUANTIDADE", 122, 30, "#,0.000", true},
    {"Unid.", "TIPO_UNIDADE", 156, 15, "", false},
};

// "Item" has no field: its text is the running number set by the hooks in montaRelatorio, which
// finds the column by this caption. Renaming it here alone would stop the numbering.
const Coluna kItensModeloB[] = {
    {"Item", "", 0, 7, "", false},
    {"Produto", "COD_NOME_PRODUTO", 7, 45, "", false},
    {"Quantidade", "QUANTIDADE", 52, 14, "#,0.00", true},
    {"IPI (%)", "ALIQ_IPI", 66, 10, "#,0.00", true},
    {"Valor Un.", "VALOR_UNITARIO", 76, 14, "#,0.00", true},
    {"Total Produto", "VALOR_TOTAL", 90, 17, "#,0.00", true},
    {"ICMS (%)", "ALIQ_ICMS", 107, 11, "#,0.00", true},
    {"Valor IPI", "VALOR_IPI", 118, 13, "#,0.00", true},
    {"Total Item", "TOTAL_ITEM", 131, 16, "#,0.00", true},
    {"Div", "PROBLEMA_CADASTRAL", 147, 5, "", false},
    {"Peso Bruto", "PESO_BRUTO", 152, 19, "#,0.000", true},
    {"Peso Líquido", "PESO_LIQUIDO", 171, 19, "#,0.000", true},
};

// A total under an item column: the field summed and its format.
struct Total {
    const char* campo;
    double x, largura;
    const char* formato;
};

// Positions and widths repeat those of the same fields in kItensVenda, so that each sum stands
// under its column. The same holds for the other two pairs of tables: change both sides together.
const Total kTotaisVenda[] = {
    {"QUANTIDADE", 90, 20, "#,0.000"}, {"VALOR_TOTAL", 143, 22, "#,0.00"}, {"PESO_LIQUIDO", 166, 17, "#,0.000"}};
const Total kTotaisDistribuicao[] = {{"QUANTIDADE", 122, 30, "#,0.000"}};
const Total kTotaisModeloB[] = {{"VALOR_TOTAL", 90, 17, "#,0.00"},
                                {"VALOR_IPI", 118, 13, "#,0.00"},
                                {"TOTAL_ITEM", 131, 16, "#,0.00"},
                                {"PESO_BRUTO", 152, 19, "#,0.000"},
                                {"PESO_LIQUIDO", 171, 19, "#,0.000"}};

print::ReportFont fonte(double pontos, bool negrito = false)
{
    print::ReportFont f;
    f.pointSize = pontos;
    f.bold = negrito;
    return f;
}

// Copies a table into a vector. The tables differ in length and so in array type; as vectors they
// share one type, which lets montaRelatorio choose between them with a conditional expression.
template <typename T, std::size_t N>
std::vector<T> lista(const T (&a)[N])
{
    return std::vector<T>(a, a + N);
}

} // namespace

// The totals of the order whose items are open, per report.
struct TF_DigitacaoPedidoParametroRelatorio::Totais {
    // A footer element and what to write in it. The pointer is taken while the report is being
    // built and used in each later run, so the bands must keep their elements in place when others
    // are added.
    struct Um {
        print::ReportElement* elemento;
        QString campo;
        QString formato;
    };
    std::vector<Um> totais;
    std::vector<print::ReportElement*> divergencias;
    // Null until model B is built; the hooks that write the number test it first.
    print::ReportElement* contador = nullptr;
    // Each report's item formats (field, format).
    std::map<const print::PageReport*, std::vector<std::pair<QString, QString>>> formatos;
};

// montaRelatorio records its elements in m_totais, so that object has to exist before the three
// calls. lMatricial gets no page report, as imprimeMatricial writes its text line by line.
TF_DigitacaoPedidoParametroRelatorio::TF_DigitacaoPedidoParametroRelatorio(TF_DigitacaoPedido* lista, QWidget* parent)
    : TF_Print_Form5(parent), RDprint1(desenhoRDprint1()), m_lista(lista), m_totais(std::make_unique<Totais>())
{
    setObjectName(QStringLiteral("F_DigitacaoPedidoParametroRelatorio"));
    setWindowTitle(S("Impressão de Pedidos"));
    Q_Pedidos.setObjectName(QStringLiteral("Q_Pedidos"));
    Q_Pedidos.setSql(pedido_sql::PedidosImpressao());
    Q_ItemPedido.setObjectName(QStringLiteral("Q_ItemPedido"));
    Q_ItemPedido.setSql(impressao_pedido_sql::ItemPedido());
    setupUi();
    montaRelatorio(Report1, lVenda);
    montaRelatorio(Report2, lDistribuicao);
    montaRelatorio(RepModeloB, lModeloB);
}

// Defined here because Totais is complete only in this file, and unique_ptr needs the full type to
// delete it.
TF_DigitacaoPedidoParametroRelatorio::~TF_DigitacaoPedidoParametroRelatorio() = default;

void TF_DigitacaoPedidoParametroRelatorio::setupUi()
{
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    g->addWidget(new QLabel(S("Empresa"), corpo), 0, 0);
    Label2 = new QLabel(corpo);
    Label2->setObjectName(QStringLiteral("Label2"));
    g->addWidget(Label2, 0, 1);
    RadioGroup1 = new ui::RadioGroup(S("Layout"), corpo);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setColumns(3);
    RadioGroup1->setItems({S("Venda"), S("Venda (Matricial)"), S("Distribuição")});
    RadioGroup1->setItemIndex(0);
    g->addWidget(RadioGroup1, 1, 0, 1, 2);
    RadioGroup2 = new ui::RadioGroup(S("Formato Página"), corpo);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setColumns(3);
    RadioGroup2->setItems({S("Contínuo"), S("Um por Página"), S("Dois por Página")});
    RadioGroup2->setItemIndex(0);
    g->addWidget(RadioGroup2, 2, 0, 1, 2);
    CheckBox2 = new QCheckBox(S("Somente Pedidos não Impressos"), corpo);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    g->addWidget(CheckBox2, 3, 0, 1, 2);
    mainLayout()->addWidget(corpo, 1);
    // Connected after the initial setItemIndex calls and after CheckBox2 exists, since
    // RadioGroup1Click uses it.
    RadioGroup1->onClick = [this](QObject*) { RadioGroup1Click(); };
    RadioGroup2->onClick = [this](QObject*) { RadioGroup2Click(); };
    resize(560, 260);
}

// True only when the open list has the column MODELO_IMPRESSAO_PEDIDO and its current row holds
// "B", blanks around it ignored. A closed list or an absent column means the ordinary layouts.
bool TF_DigitacaoPedidoParametroRelatorio::modeloB() const
{
    const db::Field* f = m_lista->MainTable.active() ? m_lista->MainTable.findField(QStringLiteral("MODELO_IMPRESSAO_PEDIDO"))
                                                     : nullptr;
    return f && f->asString().trimmed() == QLatin1String("B");
}

void TF_DigitacaoPedidoParametroRelatorio::FormShow(QObject* Sender)
{
    TF_Print_Form5::FormShow(Sender);
    if (modeloB()) {
        // For model B the layout choice has no effect, because B_ImprimeClick tests modeloB()
        // first. The page format does count: imprimeRelatorio reads it from RadioGroup2, so it is
        // set to one order per page before the group is locked.
        RadioGroup1->setItemIndex(lVenda);
        RadioGroup2->setItemIndex(fUmPorPagina);
        RadioGroup1->setEnabled(false);
        RadioGroup2->setEnabled(false);
    }
    const db::Query& empresa = m_lista->Q_Empresa;
    Label2->setText(empresa.active() && !empresa.isEmpty()
                        ? const_cast<db::Query&>(empresa).fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString()
                        : QString());
    // Only the distribution layout looks at this box, so it stays disabled until RadioGroup1Click
    // sees that layout chosen.
    CheckBox2->setEnabled(false);
}

// Choosing the dot-matrix layout also moves the page format to two per page, since continuous is
// not allowed there. Going back to another layout keeps the format as it is.
void TF_DigitacaoPedidoParametroRelatorio::RadioGroup1Click()
{
    CheckBox2->setEnabled(RadioGroup1->itemIndex() == lDistribuicao);
    if (RadioGroup1->itemIndex() == lMatricial)
        RadioGroup2->setItemIndex(fDoisPorPagina);
}

// imprimeMatricial sets a page length only for one or two orders per page, so a choice of
// continuous is answered with a message and changed to two per page.
void TF_DigitacaoPedidoParametroRelatorio::RadioGroup2Click()
{
    if (RadioGroup2->itemIndex() == fContinuo && RadioGroup1->itemIndex() == lMatricial) {
        ui::Dialogs::instance().information(S("Opção não permitida para \"Venda (Matricial)\""));
        RadioGroup2->setItemIndex(fDoisPorPagina);
    }
}

// Tells whether an order meets every term of Filtro, comparing values as numbers. With " IMPRESSO
// = 0 " the sides are trimmed to IMPRESSO and 0, so a row holding 1 is rejected. An empty filter
// lets each row pass.
bool TF_DigitacaoPedidoParametroRelatorio::passaFiltro(int row) const
{
    // The filter is only ever the dialog's own "FIELD = number" terms.
    for (const QString& termo : Filtro.split(QStringLiteral(" AND "), Qt::SkipEmptyParts)) {
        const QStringList lados = termo.split(u'=');
        if (lados.size() != 2)
            continue;
        const db::Field* f = const_cast<db::Query&>(Q_Pedidos).findField(lados[0].trimmed());
        // A term naming a field that Q_Pedidos lacks is ignored rather than rejecting the row,
        // like a term without exactly one equals sign.
        if (f && f->valueAt(row).toDouble() != lados[1].trimmed().toDouble())
            return false;
    }
    return true;
}

// Loads the items of the order at a zero-based row of Q_Pedidos. The key is read with valueAt, so
// the current record of Q_Pedidos stays where it is. What Q_ItemPedido held for the previous order
// is gone afterwards.
void TF_DigitacaoPedidoParametroRelatorio::abreItens(int row)
{
    Q_ItemPedido.close();
    Q_ItemPedido.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
        .setAsFloat(Q_Pedidos.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).valueAt(row).toDouble());
    Q_ItemPedido.open();
}

void TF_DigitacaoPedidoParametroRelatorio::B_VisualizaClick(QObject*)
{
    // The sender is what tells preview from print: B_ImprimeClick compares it with B_Visualiza.
    B_ImprimeClick(B_Visualiza);
}

void TF_DigitacaoPedidoParametroRelatorio::B_ImprimeClick(QObject* Sender)
{
    const bool visualiza = Sender == B_Visualiza;
    if (!visualiza) {
        int copias = 1;
        // Cancelling the print dialog leaves before any query is reopened or order marked.
        if (!ui::Dialogs::instance().printSetup(S("Imprimir"), copias))
            return;
    }
    // Reopened for each run, so that the rows, and with them the IMPRESSO values the filter tests,
    // are read afresh.
    Q_Pedidos.close();
    Q_Pedidos.open();
    // The divergence labels follow the first order for the whole run.
    m_divergencia = false;
    if (!Q_Pedidos.isEmpty()) {
        abreItens(0);
        const db::Field& problema = Q_ItemPedido.fieldByName(QStringLiteral("PROBLEMA_CADASTRAL"));
        for (int r = 0; r < Q_ItemPedido.recordCount(); ++r)
            m_divergencia = m_divergencia || problema.valueAt(r).toString() == QLatin1String("*");
    }
    // Model B comes before the layout choice, whose locked value is lVenda and would otherwise
    // lead to Report1.
    if (modeloB()) {
        imprimeRelatorio(RepModeloB, visualiza);
        return;
    }
    switch (RadioGroup1->itemIndex()) {
    case lVenda:
        imprimeRelatorio(Report1, visualiza);
        break;
    case lMatricial:
        imprimeMatricial(visualiza);
        break;
    case lDistribuicao:
        if (CheckBox2->isChecked())
            Filtro = Filtro.isEmpty() ? QStringLiteral(" IMPRESSO = 0 ") : Filtro + QStringLiteral(" AND IMPRESSO = 0 ");
        imprimeRelatorio(Report2, visualiza);
        break;
    }
}

void TF_DigitacaoPedidoParametroRelatorio::marcaImpressos()
{
    db::Session& s = *db::Session::defaultSession();
    s.transact([&s] { s.exec(impressao_pedido_sql::MarcaImpressos()); });
}

// Sets the handlers that drive one page report, then previews it or prints it. The handlers are
// replaced on each call and hold the page format by value, so a later change in RadioGroup2 does
// not reach a report already started.
void TF_DigitacaoPedidoParametroRelatorio::imprimeRelatorio(print::PageReport& r, bool visualiza)
{
    const bool distribuicao = &r == &Report2;
    for (print::ReportElement* e : m_totais->divergencias)
        e->enabled = m_divergencia;
    const int formato = RadioGroup2->itemIndex();
    r.beforePrint = [this, &r] {
        if (!m_logoCarregado)
            if (print::ReportElement* logo = r.pageHeader.find(QStringLiteral("imgLogo"))) {
                // Set before the attempt, so a logo that fails to load is not tried again in later
                // runs of this form.
                m_logoCarregado = true;
                try {
                    if (auto img = LogotipoEmpresa())
                        logo->image = *img;
                } catch (...) {
                    // no logo: the image stays empty
                }
            }
        // Done at the start of each generation, so one that follows another places its first order
        // as the first again.
        vQtdePedidos = 1;
        m_ordensColocadas = 0;
        if (print::ReportElement* u = r.pageFooter.find(QStringLiteral("lblUsuario")))
            u->text = S("Usuário: ")
                      + (Q_Pedidos.isEmpty() ? QString()
                                             : Q_Pedidos.fieldByName(QStringLiteral("USUARIO_DIGITACAO")).valueAt(0).toString());
    };
    // Other reports' logos come from the first one that loaded it.
    if (m_logoCarregado)
        if (print::ReportElement* logo = r.pageHeader.find(QStringLiteral("imgLogo")))
            if (logo->image.isNull())
                for (print::PageReport* o : {&Report1, &Report2, &RepModeloB})
                    if (print::ReportElement* l = o->pageHeader.find(QStringLiteral("imgLogo")); l && !l->image.isNull())
                        logo->image = l->image;
    // Called for each order row, this prepares all that the order needs before its band is placed:
    // the page break, the items, their formats, the observations and the totals. Its steps depend
    // on one another, so keep their order.
    r.bandOfRow = [this, &r, distribuicao, formato](int row) -> const print::ReportBand* {
        // Filtered orders leave before the counters change; otherwise a skipped order would use up
        // half a page or cause a break.
        if (distribuicao && !passaFiltro(row))
            return nullptr;
        // The order's group header: its page, its items and their totals.
        m_novaPagina = m_ordensColocadas > 0
                       && (formato == fUmPorPagina || (formato == fDoisPorPagina && vQtdePedidos == 1));
        ++m_ordensColocadas;
        // vQtdePedidos is the place on the page, 1 or 2, of the next order. Order 1 finds 1, but
        // no order has been placed yet, so there is no break, and leaves 2. Order 2 leaves 3,
        // wrapped to 1. Order 3 finds 1 and starts a new page.
        if (formato == fDoisPorPagina && ++vQtdePedidos == 3)
            vQtdePedidos = 1;
        abreItens(row);
        // The reports share Q_ItemPedido but not its formats: QUANTIDADE has three decimals in the
        // sales layout and two in model B. The running report therefore puts its own formats in
        // place.
        for (const auto& [campo, formato] : m_totais->formatos[&r])
            Q_ItemPedido.fieldByName(campo).setDisplayFormat(formato);
        if (print::ReportElement* obs = r.sub.footer.find(QStringLiteral("dbObservacoes")))
            obs->text = Q_Pedidos.fieldByName(QStringLiteral("OBSERVACOES_CONCATENADAS"))
                            .valueAt(row)
                            .toString()
                            .replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // One item decides for the whole order: the current one after the open. With QTDE_DECIMAL
        // 3 the unit prices of Report1 get four decimals, with 2 they get two; the other reports
        // keep two.
        const bool quatroCasas = !Q_ItemPedido.isEmpty()
                                 && Q_ItemPedido.fieldByName(QStringLiteral("QTDE_DECIMAL")).asInteger() >= 3
                                 && &r == &Report1;
        // Must follow the loop over formatos, which sets VALOR_UNITARIO to two decimals and would
        // undo the four.
        Q_ItemPedido.fieldByName(QStringLiteral("VALOR_UNITARIO"))
            .setDisplayFormat(quatroCasas ? QStringLiteral("#,0.0000") : QStringLiteral("#,0.00"));
        for (const Totais::Um& t : m_totais->totais) {
            // totais holds the elements of all three reports, and a name such as "total1" occurs
            // in each of them. Only the comparison of pointers shows that an element belongs to
            // the footer being printed.
            if (!r.sub.footer.find(t.elemento->name) || r.sub.footer.find(t.elemento->name) != t.elemento)
                continue;
            // Summed over the whole order up front, so the footer text is ready before the item
            // rows are printed.
            double soma = 0;
            const db::Field& f = Q_ItemPedido.fieldByName(t.campo);
            for (int i = 0; i < Q_ItemPedido.recordCount(); ++i)
                soma += f.valueAt(i).toDouble();
            t.elemento->text = FormatFloat(t.formato, soma);
        }
        return &r.detail;
    };
    // Ignores its row and answers with the flag left by bandOfRow, so it has to be asked after
    // bandOfRow has run for the same order.
    r.newPageBefore = [this](int) { return m_novaPagina; };
    if (visualiza) {
        Preview(B_Visualiza, r);
        return;
    }
    // The pages are complete before the orders are marked: if generate throws, nothing is marked
    // and nothing goes to the printer.
    const QList<print::ReportPage> paginas = r.generate();
    marcaImpressos();
    print::ReportPrinter::instance().print(paginas, r.title, 1);
}

// Builds the fixed design of one report: page header, order block, item columns, group footer and
// page footer. It adds elements and appends to m_totais, so it may run only once per report; a
// second call would double both. Values that depend on the data are left empty here and filled
// during the run.
void TF_DigitacaoPedidoParametroRelatorio::montaRelatorio(print::PageReport& r, int layout)
{
    r.title = S("Impressão de Pedidos");
    r.dataset = &Q_Pedidos;
    r.printIfEmpty = false;
    // Page header: logo and title.
    r.pageHeader.height = 16;
    print::ReportElement logo;
    logo.kind = print::ReportElement::Kind::Image;
    logo.name = QStringLiteral("imgLogo");
    logo.rect = QRectF(0, 0, 34, 14);
    r.pageHeader.add(logo);
    r.pageHeader.text(QStringLiteral("lblTitulo"), QRectF(40, 2, 110, 8), S("Pedidos de Venda"), fonte(14, true),
                      Qt::AlignCenter);
    r.pageHeader.line(QStringLiteral("linhaTitulo"), QRectF(0, 15, r.bandWidth(), 0));
    // Order block.
    const std::vector<Rotulo> bloco = layout == lDistribuicao ? lista(kBlocoDistribuicao) : lista(kBlocoVenda);
    double altura = 0;
    int n = 0;
    for (const Rotulo& b : bloco) {
        QString texto = S(b.texto);
        if (layout == lModeloB) {
            if (texto == S("Data Emissão:"))
                texto = S("Emissão:");
            else if (texto == S("Ordem de Entrega:"))
                texto = S("Ordem Entrega:");
            else if (texto == S("Tabela Preço:"))
                texto = S("Tabela de Preço:");
        }
        r.detail.text(QStringLiteral("lbl%1").arg(++n), QRectF(b.x, b.y + 2, b.largura, 4), texto, fonte(8, true));
        print::ReportElement* campo =
            r.detail.text(QStringLiteral("db%1").arg(n), QRectF(b.x + b.largura, b.y + 2, b.larguraCampo, 4), {}, fonte(8));
        campo->field = QString::fromLatin1(b.campo);
        // Elements start 2 below the row and are 4 high, so a row at 36 ends at 42; the 6.5 leaves
        // another 0.5 below it.
        altura = std::max(altura, b.y + 6.5);
    }
    r.detail.height = altura;
    // Item columns.
    const std::vector<Coluna> colunas =
        layout == lDistribuicao ? lista(kItensDistribuicao) : layout == lModeloB ? lista(kItensModeloB) : lista(kItensVenda);
    // The items band reads whichever order abreItens loaded last, which bandOfRow arranges before
    // returning the detail band.
    r.sub.dataset = &Q_ItemPedido;
    r.sub.header.height = 5;
    r.sub.detail.height = 4;
    for (const Coluna& c : colunas) {
        const Qt::Alignment a = (c.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        r.sub.header.text(QStringLiteral("tit_%1").arg(S(c.titulo)), QRectF(c.x, 0.5, c.largura, 4), S(c.titulo),
                          fonte(7, true), a);
        print::ReportElement* e =
            r.sub.detail.text(QStringLiteral("it_%1").arg(S(c.titulo)), QRectF(c.x, 0, c.largura, 4), {}, fonte(7), a);
        e->field = QString::fromLatin1(c.campo);
        if (*c.formato)
            m_totais->formatos[&r].push_back({QString::fromLatin1(c.campo), QString::fromLatin1(c.formato)});
        if (layout == lModeloB && S(c.titulo) == S("Item"))
            m_totais->contador = e;
    }
    r.sub.header.line(QStringLiteral("linhaItens"), QRectF(0, 4.8, r.bandWidth(), 0));
    if (layout == lModeloB) {
        // The running item count of the order.
        r.sub.beforeHeader = [this] {
            if (m_totais->contador)
                m_totais->contador->text = QStringLiteral("01");
        };
        // Runs after a row, so it sets the number of the next one: after row 0 the text becomes
        // 02, after row 8 it becomes 10. The padding is to two digits, and longer numbers are
        // shown in full.
        r.sub.afterRow = [this](int row) {
            if (m_totais->contador)
                m_totais->contador->text = QStringLiteral("%1").arg(row + 2, 2, 10, QLatin1Char('0'));
        };
    }
    // Group footer: totals, observations, the divergence label.
    const std::vector<Total> totais =
        layout == lDistribuicao ? lista(kTotaisDistribuicao) : layout == lModeloB ? lista(kTotaisModeloB) : lista(kTotaisVenda);
    r.sub.footer.line(QStringLiteral("linhaTotal"), QRectF(0, 0.5, r.bandWidth(), 0));
    r.sub.footer.text(QStringLiteral("lblTotal"), QRectF(0, 1, 20, 4), S("TOTAL"), fonte(8, true));
    int t = 0;
    for (const Total& tt : totais) {
        print::ReportElement* e = r.sub.footer.text(QStringLiteral("total%1").arg(++t), QRectF(tt.x, 1, tt.largura, 4), {},
                                                    fonte(8, true), Qt::AlignRight | Qt::AlignVCenter);
        m_totais->totais.push_back({e, QString::fromLatin1(tt.campo), QString::fromLatin1(tt.formato)});
    }
    // The divergence label above the observations, which grow with their text.
    double topo = 6;
    // Distribution has no divergence label, so its observations move up: caption at 6, text at 10,
    // footer height 15. In the other layouts topo becomes 11, which gives 11, 15 and 20.
    if (layout != lDistribuicao) {
        m_totais->divergencias.push_back(r.sub.footer.text(QStringLiteral("lblDivergencia"), QRectF(0, topo, r.bandWidth(), 4),
                                                           S(kDivergencia), fonte(8, true)));
        topo += 5;
    }
    r.sub.footer.text(QStringLiteral("lblObservacoes"), QRectF(0, topo, 30, 4),
                      layout == lDistribuicao ? S("Observações:") : S("Observações"), fonte(8, true));
    print::ReportElement* obs = r.sub.footer.text(QStringLiteral("dbObservacoes"), QRectF(0, topo + 4, r.bandWidth(), 4), {}, fonte(8));
    obs->wordWrap = true;
    obs->stretch = true;
    const double rodape = topo + 9;
    r.sub.footer.height = rodape;
    // Page footer.
    r.pageFooter.height = 6;
    r.pageFooter.line(QStringLiteral("linhaRodape"), QRectF(0, 0.5, r.bandWidth(), 0));
    r.pageFooter.text(QStringLiteral("lblSistema"), QRectF(0, 1, 50, 4), S("DROVELIN Software"), fonte(7));
    print::ReportElement data;
    data.name = QStringLiteral("sysData");
    data.rect = QRectF(60, 1, 50, 4);
    data.sys = print::SysValue::PrintDateTime;
    data.font = fonte(7);
    r.pageFooter.add(data);
    print::ReportElement pagina;
    pagina.name = QStringLiteral("sysPagina");
    pagina.rect = QRectF(150, 1, 20, 4);
    pagina.text = S("Página ");
    pagina.sys = print::SysValue::PageNumber;
    pagina.font = fonte(7);
    pagina.alignment = Qt::AlignRight | Qt::AlignVCenter;
    r.pageFooter.add(pagina);
    print::ReportElement total;
    total.name = QStringLiteral("sysPaginas");
    total.rect = QRectF(170, 1, 20, 4);
    total.text = S(" de ");
    total.sys = print::SysValue::PageCount;
    total.font = fonte(7);
    r.pageFooter.add(total);
    // Only model B shows the user; beforePrint looks the element up by name and does nothing in
    // reports without it.
    if (layout == lModeloB) {
        r.pageFooter.text(QStringLiteral("lblUsuario"), QRectF(110, 1, 40, 4), S("Usuário: "), fonte(7));
    }
}

// Writes the orders as text lines at fixed positions, one or two to a page. LinhaInicial is the
// line offset of the next order, and vQtdePedidos counts the orders on the current page.
void TF_DigitacaoPedidoParametroRelatorio::imprimeMatricial(bool visualiza)
{
    const int formato = RadioGroup2->itemIndex();
    RDprint1.Abrir();
    // An order's last line is LinhaInicial + 29. Alone on the page it starts at 1 and ends at 30,
    // within 33 lines; the second of two starts at 35 and ends at 64, within 66.
    if (formato == fUmPorPagina)
        RDprint1.TamanhoQteLinhas = 33;
    else if (formato == fDoisPorPagina)
        RDprint1.TamanhoQteLinhas = 66;
    RDprint1.Titulo = S("Impressão de Pedidos");
    RDprint1.OpcoesPreview.CaptionPreview = S("Impressão de Pedidos");
    RDprint1.OpcoesPreview.Preview = visualiza;
    try {
        if (!visualiza)
            RDprint1.VerificaDestino();
        int LinhaInicial = 1;
        vQtdePedidos = 1;
        for (int row = 0; row < Q_Pedidos.recordCount(); ++row) {
            // setRecNo counts from 1, row from 0. ImprimePedidoMatricial reads the current record,
            // so it has to be moved before the call.
            Q_Pedidos.setRecNo(row + 1);
            ImprimePedidoMatricial(LinhaInicial);
            const bool ultimo = row + 1 == Q_Pedidos.recordCount();
            if (formato == fUmPorPagina) {
                if (!ultimo)
                    RDprint1.Novapagina();
                LinhaInicial = 1;
            } else if (vQtdePedidos < 2) {
                // The first order of a pair leaves the second the lower half of the same page,
                // without a page change.
                LinhaInicial = 35;
            } else {
                if (!ultimo)
                    RDprint1.Novapagina();
                // Zero, because the increment at the end of the loop makes it 1 for the first
                // order of the new page.
                vQtdePedidos = 0;
                LinhaInicial = 1;
            }
            ++vQtdePedidos;
        }
    } catch (...) {
        // The half-written job is dropped before the error goes on to the caller.
        RDprint1.Descartar();
        throw;
    }
    if (!visualiza)
        marcaImpressos();
    RDprint1.Fechar();
}

// Prints the current order of Q_Pedidos with every line relative to LinhaInicial, so the same code
// serves both halves of a page. The heading takes L + 1 to L + 9, the items L + 10 to L + 25, and
// the closing notes L + 28 and L + 29.
void TF_DigitacaoPedidoParametroRelatorio::ImprimePedidoMatricial(int LinhaInicial)
{
    const int L = LinhaInicial;
    auto campo = [this](const char* nome) { return Q_Pedidos.fieldByName(QString::fromLatin1(nome)).asString(); };
    const QString traco(80, u'-');
    RDprint1.Imp(L + 1, 2, S("PEDIDO ") + campo("NUMERO_PEDIDO"));
    RDprint1.ImpD(L + 1, 80,
                  S("DATA ") + Q_Pedidos.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().toString(QStringLiteral("dd/MM/yyyy")));
    RDprint1.Imp(L + 2, 1, traco);
    RDprint1.Imp(L + 3, 2, (S("CLIENTE    ") + campo("CODIGO_CLIENTE") + S(" - ") + campo("NOME_CLIENTE")).left(49));
    RDprint1.Imp(L + 3, 50, (S("VENDEDOR ") + campo("NOME_FANTASIA_REPRESENTANTE")).left(40));
    RDprint1.Imp(L + 4, 2, S("ENDERECO   ") + campo("CLIENTE_ENDERECO_NUMERO"));
    RDprint1.Imp(L + 4, 50, S("BAIRRO   ") + campo("CLIENTE_BAIRRO"));
    RDprint1.Imp(L + 5, 2, S("CIDADE     ") + campo("CLIENTE_CIDADE") + S("-") + campo("CLIENTE_UF"));
    RDprint1.Imp(L + 5, 50, S("FONE     ") + campo("FONE_CLIENTE"));
    RDprint1.Imp(L + 6, 2, S("COND PAGTO ") + campo("DESCRICAO_CONDICAO_PAGAMENTO") + S(" - ") + campo("ESPECIE_COBRANCA"));
    RDprint1.Imp(L + 7, 1, traco);
    RDprint1.Imp(L + 8, 2, S("PRODUTO"));
    RDprint1.Imp(L + 8, 10, S("DESCRIÇÃO"));
    RDprint1.Imp(L + 8, 52, S("UNID."));
    RDprint1.Imp(L + 8, 60, S("QTDE"));
    RDprint1.ImpD(L + 8, 80, S("UNITÁRIO"));
    RDprint1.Imp(L + 9, 1, traco);
    // recNo counts from 1 and abreItens expects a zero-based row.
    abreItens(Q_Pedidos.recNo() - 1);
    // Same rule as in imprimeRelatorio: the item current after the open sets the price decimals
    // for the whole order.
    const bool quatroCasas =
        !Q_ItemPedido.isEmpty() && Q_ItemPedido.fieldByName(QStringLiteral("QTDE_DECIMAL")).asInteger() >= 3;
    int linha = L + 10;
    for (int i = 0; i < Q_ItemPedido.recordCount(); ++i) {
        // An item whose line would reach "**Continua**" goes to the next page.
        if (linha >= L + 26) {
            RDprint1.ImpD(L + 26, 80, S("**Continua**"));
            RDprint1.Novapagina();
            linha = L + 11;
        }
        auto item = [this, i](const char* nome) { return Q_ItemPedido.fieldByName(QString::fromLatin1(nome)).valueAt(i); };
        RDprint1.Imp(linha, 2, item("CODIGO_PRODUTO").toString());
        // Cut to 40 characters, columns 10 to 49, to stay clear of the unit at column 52.
        RDprint1.Imp(linha, 10, item("NOME").toString().left(40));
        RDprint1.Imp(linha, 52, item("TIPO_UNIDADE_MEDIDA_PRODUTO").toString());
        RDprint1.Imp(linha, 60, FormatFloat(S(",0.00#"), item("QUANTIDADE").toDouble()));
        RDprint1.ImpD(linha, 80, FormatFloat(quatroCasas ? S(",0.0000#") : S(",0.00#"), item("VALOR_UNITARIO").toDouble()));
        ++linha;
    }
    // Placed from L, not from the last item, so the notes stand at the same height however few
    // items there are.
    RDprint1.Imp(L + 28, 3, S("FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA"));
    RDprint1.Imp(L + 29, 3, S("NAO ACEITAREMOS RECLAMACOES POSTERIORES"));
}

} // namespace korva
