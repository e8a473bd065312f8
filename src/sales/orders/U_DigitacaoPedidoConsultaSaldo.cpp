/*
 * Shows in a grid, and prints, the stock balance of one company on one day, for either a sales
 * region or a sales team. The constructor prepares a query and a report for each of the two modes.
 * FormShow reads the company's parameter into vFiltro_digitacao_pedido, binds the matching query
 * from the list form's search values and opens it; SpeedButton1Click later picks the report by
 * that same stored letter. A letter other than R or E opens no query and prints nothing.
 */
#include "sales/orders/U_DigitacaoPedidoConsultaSaldo.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "framework/U_Preview.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "ui/Connect.h"
#include "ui/Coluna.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QComboBox>
#include <QDateEdit>
#include <QVBoxLayout>

#include <memory>

namespace korva {

namespace {

// Both modes' columns over the allocation of one day; {MODO} holds the
// region's or the team's join, restriction and label.
const char kConsulta[] = R"sql(SELECT /*PRG# 0263*/ upper(session_user) USUARIO, DV.DATA, {ROTULO},
       SUBSTR(concat(CASE WHEN P.CODIGO_PRODUTO ~ '^[0-9]+$' THEN TO_CHAR(CAST(P.CODIGO_PRODUTO AS numeric), '000000')
                          ELSE P.CODIGO_PRODUTO END, '-', SUBSTR(P.DESCRICAO, 1, 200)), 1, 210) DESCRICAO_PRODUTO,
       NVL(D.QUANTIDADE_INICIAL, 0) + NVL(D.QUANTIDADE_REALOCADA, 0) ESTOQUE,
       NVL(D.VENDIDO, 0) VENDIDOS,
       NVL(D.QUANTIDADE_INICIAL, 0) + NVL(D.QUANTIDADE_REALOCADA, 0) - NVL(D.VENDIDO, 0) DISPONIVEL
  FROM KORVA_VEN.DISPONIBILIDADE_VENDA DV
  JOIN KORVA_VEN.DISPONIBILIDADE_PRODUTO DP ON DP.ID_DISPONIBILIDADE_VENDA = DV.ID_DISPONIBILIDADE_VENDA
  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = DP.SEQUENCIAL_PRODUTO
  {MODO}
 WHERE DV.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND DV.DATA = TRUNC(CAST(:DATA AS timestamp(0)))
   AND D.QUANTIDADE_INICIAL > 0
 ORDER BY 4)sql";

// Fills the markers of the shared text for one mode. Both joins give the allocation table the
// alias D, so the quantity columns work for either: 100 initial, -20 reallocated and 30 sold give
// ESTOQUE 80 and DISPONIVEL 50. The label has to remain a single column, because ORDER BY 4 counts
// on the product description being the fourth.
QString consulta(bool regiao)
{
    QString s = QString::fromUtf8(kConsulta);
    if (regiao) {
        s.replace(QLatin1String("{ROTULO}"),
                  QLatin1String("concat(TO_CHAR(RV.SEQUENCIAL_REGIAO_VENDA, '000'), ' - ', RV.NOME) REGIAO_VENDA"));
        // The parameter :REGIAO_VENDA exists only in this mode, as :CODIGO_EQUIPE_VENDA does only
        // in the other, so FormShow binds each query separately.
        s.replace(QLatin1String("{MODO}"),
                  QLatin1String("JOIN KORVA_VEN.DISPONIBILIDADE_REGIAO D ON D.ID_DISPONIBILIDADE_PRODUTO = "
                                "DP.ID_DISPONIBILIDADE_PRODUTO\n"
                                "   AND D.SEQUENCIAL_REGIAO_VENDA = :REGIAO_VENDA\n"
                                "  JOIN KORVA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = D.SEQUENCIAL_REGIAO_VENDA"));
    } else {
        // The alias EQUIPE_VENDA, like REGIAO_VENDA above, is read by name when the report fills
        // its page header.
        s.replace(QLatin1String("{ROTULO}"),
                  QLatin1String("concat(EQ.CODIGO_EQUIPE_VENDA, ' - ', EQ.DESCRICAO) EQUIPE_VENDA"));
        s.replace(QLatin1String("{MODO}"),
                  QLatin1String("JOIN KORVA_VEN.DISPONIBILIDADE_EQUIPE_VENDA D ON D.ID_DISPONIBILIDADE_PRODUTO = "
                                "DP.ID_DISPONIBILIDADE_PRODUTO\n"
                                "  JOIN KORVA_VEN.EQUIPE_VENDA EQ ON EQ.ID_EQUIPE_VENDA = D.ID_EQUIPE_VENDA\n"
                                "   AND EQ.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA"));
    }
    return s;
}

print::ReportFont fonte(double pontos, bool negrito = false)
{
    print::ReportFont f;
    f.pointSize = pontos;
    f.bold = negrito;
    return f;
}

const QColor kCinza(0xDB, 0xDB, 0xDB); // 14408667

} // namespace

// The list form is both the parent and the source of the search values. It must not be null, since
// FormShow reads through m_lista without a test.
TF_DigitacaoPedidoConsultaSaldo::TF_DigitacaoPedidoConsultaSaldo(TF_DigitacaoPedido* lista)
    : TF_Single_Form5(lista), m_lista(lista)
{
    setObjectName(QStringLiteral("F_DigitacaoPedidoConsultaSaldo"));
    setWindowTitle(S("Consulta Saldo Estoque"));
    Q_ConsultaEstoqueR.setObjectName(QStringLiteral("Q_ConsultaEstoqueR"));
    Q_ConsultaEstoqueR.setSql(consulta(true));
    Q_ConsultaEstoqueE.setObjectName(QStringLiteral("Q_ConsultaEstoqueE"));
    Q_ConsultaEstoqueE.setSql(consulta(false));
    SpeedButton1 = Band.addButton(QStringLiteral("SpeedButton1"), S("&Imprime"), S("Imprime o saldo"));
    ui::on(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(); });
    auto* corpo = new QWidget(this);
    auto* lay = new QVBoxLayout(corpo);
    // Starts without a dataset; FormShow attaches the query of the mode in force.
    m_fonte = new ui::DataSource(nullptr, this);
    DBGrid1 = new ui::DBGrid(corpo);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setDataSource(m_fonte);
    lay->addWidget(DBGrid1);
    mainLayout()->addWidget(corpo, 1);
    for (db::Query* q : {&Q_ConsultaEstoqueR, &Q_ConsultaEstoqueE}) {
        // Runs after each opening, on the dataset just opened. The three names exist in both
        // modes, so one handler serves both queries.
        q->afterOpen = [](db::Dataset& d) {
            for (const char* c : {"ESTOQUE", "VENDIDOS", "DISPONIVEL"})
                d.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral("#,0.000"));
        };
    }
    DBGrid1->datasetModel()->cellStyle = [](int, int column, int role) -> QVariant {
        // Column 3 is DISPONIVEL, counted from 0 in the order FormShow hands the columns over; a
        // change of that order moves the colour to another column.
        if (role == Qt::BackgroundRole && column == 3)
            return QColor(0xBE, 0xDF, 0xDE); // 14606014
        return {};
    };
    montaRelatorio(RB_RelatorioR, Q_ConsultaEstoqueR, true);
    montaRelatorio(RB_RelatorioE, Q_ConsultaEstoqueE, false);
    resize(760, 520);
}

TF_DigitacaoPedidoConsultaSaldo::~TF_DigitacaoPedidoConsultaSaldo() = default;

void TF_DigitacaoPedidoConsultaSaldo::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    const double empresa = m_lista->ComboEmpresa->currentData().toDouble();
    // Kept in a member because the print button needs the letter again after this method has
    // ended.
    vFiltro_digitacao_pedido =
        BuscaValor(QStringLiteral("KORVA_VEN.PARAMETROS"), QStringLiteral("FILTRO_DIGITACAO_PEDIDO"),
                   QStringLiteral("CODIGO_EMPRESA"), {}, empresa)
            .toString();
    // Midnight of the list's date: the query compares DV.DATA by equality, so no time of day may
    // take part.
    const QDateTime dia(m_lista->Data->date(), QTime(0, 0));
    db::Query* q = nullptr;
    if (vFiltro_digitacao_pedido == QLatin1String("R")) {
        q = &Q_ConsultaEstoqueR;
        q->close();
        bool ok = false;
        const int regiao = m_lista->RegVenda().toInt(&ok);
        // A region that does not convert to a whole number is bound as 0 instead of stopping the
        // form.
        q->paramByName(QStringLiteral("REGIAO_VENDA")).setAsInteger(ok ? regiao : 0);
    } else if (vFiltro_digitacao_pedido == QLatin1String("E")) {
        q = &Q_ConsultaEstoqueE;
        q->close();
        q->paramByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).setAsString(m_lista->EqpVenda().trimmed());
    }
    if (!q)
        return;
    q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    q->paramByName(QStringLiteral("DATA")).setAsDateTime(dia);
    // The source is switched before the opening, so the grid already points at this mode's query
    // when its rows arrive.
    m_fonte->setDataset(q);
    q->open();
    const bool regiao = q == &Q_ConsultaEstoqueR;
    DBGrid1->setColumns({ui::Coluna("DESCRICAO_PRODUTO", "Descrição Produto"), ui::Coluna("ESTOQUE", "Alocado "),
                         ui::Coluna("VENDIDOS", "Vendidos"), ui::Coluna("DISPONIVEL", "Saldo p/ Venda")});
    // The width is changed in a copy of the columns, so it takes effect only once the copy is
    // handed back.
    QList<ui::DatasetModel::Column> c = DBGrid1->columns();
    c[0].width = 420;
    DBGrid1->setColumns(c);
    Q_UNUSED(regiao);
}

void TF_DigitacaoPedidoConsultaSaldo::SpeedButton1Click()
{
    print::PageReport* r = vFiltro_digitacao_pedido == QLatin1String("R")   ? &RB_RelatorioR
                           : vFiltro_digitacao_pedido == QLatin1String("E") ? &RB_RelatorioE
                                                                             : nullptr;
    if (!r)
        return;
    // The unique_ptr owns the preview; F_Preview only points at it while Execute runs, and is
    // reset ahead of the deletion at the end of the scope.
    std::unique_ptr<TF_Preview> preview(new TF_Preview);
    F_Preview = preview.get();
    F_Preview->Execute(*r);
    F_Preview = nullptr;
}

// Lays out one report over q. It runs in the constructor, before any query is open, so the fixed
// texts and positions are set now and whatever comes from the data is left to beforePrint.
void TF_DigitacaoPedidoConsultaSaldo::montaRelatorio(print::PageReport& r, db::Query& q, bool regiao)
{
    r.title = S("Saldo Estoque");
    r.dataset = &q;
    r.pageHeader.height = 24;
    print::ReportElement logo;
    logo.kind = print::ReportElement::Kind::Image;
    logo.name = QStringLiteral("imgLogo");
    logo.rect = QRectF(0, 0, 34, 14);
    r.pageHeader.add(logo);
    r.pageHeader.text(QStringLiteral("lblTitulo"), QRectF(40, 2, 110, 8), S("Saldo Estoque"), fonte(14, true), Qt::AlignCenter);
    r.pageHeader.text(QStringLiteral("lblModo"), QRectF(0, 15, 28, 4), regiao ? S("Região de Venda:") : S("Equipe de Venda:"),
                      fonte(8, true));
    // This pointer is captured by beforePrint, and so are the ones for the date and the user; they
    // have to stay valid while more elements are added to their bands.
    print::ReportElement* modo = r.pageHeader.text(QStringLiteral("dbModo"), QRectF(28, 15, 110, 4), {}, fonte(8));
    r.pageHeader.text(QStringLiteral("lblData"), QRectF(145, 15, 12, 4), S("Data:"), fonte(8, true));
    print::ReportElement* data = r.pageHeader.text(QStringLiteral("dbData"), QRectF(157, 15, 33, 4), {}, fonte(8));
    r.columnHeader.height = 6;
    const struct {
        const char* titulo;
        const char* campo;
        double x, largura;
    } colunas[] = {{"Produto", "DESCRICAO_PRODUTO", 0, 115},
                   {"Alocado", "ESTOQUE", 115, 25},
                   {"Vendido", "VENDIDOS", 140, 25},
                   {"Saldo para Venda", "DISPONIVEL", 165, 25}};
    // Lines alternate grey and white, grey first.
    r.detail.height = 4.5;
    r.detail.background = kCinza;
    // Shared, because the white band is still needed after this method returns: the copy captured
    // by bandOfRow keeps it alive.
    auto branca = std::make_shared<print::ReportBand>(QStringLiteral("detailBranca"));
    branca->height = 4.5;
    for (const auto& c : colunas) {
        // Only the description starts at x 0 and is aligned left; the quantities, all with x above
        // 0, are aligned right.
        const Qt::Alignment a = (c.x > 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        r.columnHeader.text(QStringLiteral("tit_%1").arg(QLatin1String(c.campo)), QRectF(c.x, 1, c.largura, 4), S(c.titulo),
                            fonte(8, true), a);
        // Both bands receive the same fields at the same places, so the rows differ in background
        // alone.
        for (print::ReportBand* b : {&r.detail, branca.get()})
            b->text(QStringLiteral("db_%1").arg(QLatin1String(c.campo)), QRectF(c.x, 0.25, c.largura, 4), {}, fonte(8), a)->field =
                QString::fromLatin1(c.campo);
    }
    // Rows count from 0: rows 0 and 2 take the grey detail band, row 1 the white one. r is
    // captured by reference and must therefore outlive this call, as the member reports do.
    r.bandOfRow = [&r, branca](int row) -> const print::ReportBand* { return row % 2 == 0 ? &r.detail : branca.get(); };
    r.pageFooter.height = 6;
    r.pageFooter.line(QStringLiteral("linhaRodape"), QRectF(0, 0.5, r.bandWidth(), 0));
    r.pageFooter.text(QStringLiteral("lblSistema"), QRectF(0, 1, 60, 4), S("Korva - Sistemas Corporativos - RB"), fonte(7));
    print::ReportElement emissao;
    emissao.name = QStringLiteral("sysEmissao");
    emissao.rect = QRectF(62, 1, 45, 4);
    emissao.text = S("Emissão: ");
    emissao.sys = print::SysValue::PrintDateTime;
    emissao.font = fonte(7);
    r.pageFooter.add(emissao);
    print::ReportElement* usuario = r.pageFooter.text(QStringLiteral("lblUsuario"), QRectF(110, 1, 50, 4), S("Usuário:"), fonte(7));
    print::ReportElement pagina;
    pagina.name = QStringLiteral("sysPagina");
    pagina.rect = QRectF(165, 1, 25, 4);
    pagina.text = S("Pag.: ");
    pagina.sys = print::SysValue::PageNumber;
    pagina.font = fonte(7);
    pagina.alignment = Qt::AlignRight | Qt::AlignVCenter;
    r.pageFooter.add(pagina);
    print::ReportElement* imagem = r.pageHeader.find(QStringLiteral("imgLogo"));
    // Fills the texts known only once the query is open. Row 0 speaks for the whole report, since
    // the query is restricted to one day and one region or team code.
    r.beforePrint = [this, &q, modo, data, usuario, imagem, regiao] {
        if (!m_logoCarregado) {
            // Raised before the attempt, so a missing or failing logo is not asked for again by
            // this form; an image that is found serves both reports.
            m_logoCarregado = true;
            try {
                if (auto img = LogotipoEmpresa()) {
                    RB_RelatorioR.pageHeader.find(QStringLiteral("imgLogo"))->image = *img;
                    RB_RelatorioE.pageHeader.find(QStringLiteral("imgLogo"))->image = *img;
                }
            } catch (...) {
                // no logo: the image stays empty
            }
        }
        Q_UNUSED(imagem);
        // With no rows there is no row 0 to read: the texts turn empty, which also wipes those of
        // an earlier printing.
        const bool linhas = q.active() && !q.isEmpty();
        modo->text = linhas ? q.fieldByName(regiao ? QStringLiteral("REGIAO_VENDA") : QStringLiteral("EQUIPE_VENDA")).valueAt(0).toString()
                            : QString();
        data->text = linhas ? q.fieldByName(QStringLiteral("DATA")).valueAt(0).toDateTime().toString(QStringLiteral("dd/MM/yyyy"))
                            : QString();
        usuario->text = S("Usuário: ") + (linhas ? q.fieldByName(QStringLiteral("USUARIO")).valueAt(0).toString() : QString());
    };
}

} // namespace korva
