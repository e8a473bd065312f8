// The conference tab's physical reception, product by product (with the
// components of composite products under their product), and the purchasing
// console's sub-tabs: the divergences sent to it and those it resolved.
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"

#include "db/Field.h"
#include "db/Query.h"
#include "inbound/detail/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Connect.h"
#include "ui/DBBandedTableView.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QBrush>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <iterator>

namespace korva {

namespace {

// Shows what was physically received against the invoice, product by product, and the divergences
// handled in the purchasing console. One table of columns, kColunasRecepcao, drives the reception
// grid: its fields, bands, widths and number formats, and later which columns are visible.
// montaRecepcaoFisica builds the queries and grids once, reabreRecepcaoFisica loads an invoice and
// decides by its category whether the group is shown, and layoutConferencia then adapts bands and
// columns. The reload has to come before the layout, since it sets recepcaoMaterial. The console's
// sub-tabs are loaded when the user switches to them.
const QColor kSelecionadoFundo(10, 36, 106);
// Weights show four decimals, outgoing and component weights three, quantities two: 1234.5 becomes
// 1,234.5000, 1,234.500 or 1,234.50, apart from the locale's separators. The 0 before the point
// makes a zero show as a number and not as a blank.
const char kPeso[] = "#,###,###,##0.0000";
const char kPesoSaida[] = "#,###,###,##0.000";
const char kQuantidade[] = "#,###,###,##0.00";


// The rows come from a set-returning function called with the invoice number. TOLERANCIA_DESC is
// text built for display: 2.5 becomes '2.50', then '2,50', then '2,50%', and LPAD fills it with
// four blanks to 9 characters, so the values line up on the right in a left-aligned column. A null
// tolerance reads '0,00%'.
const char kSqlRecepcao[] = R"sql(SELECT /*PRG #1754*/ R.CODIGO_MATERIAL, R.DESCRICAO_MATERIAL,
       SUBSTR(CONCAT(R.CODIGO_MATERIAL, ' - ', R.DESCRICAO_MATERIAL), 1, 255) PRODUTO, R.UNIDADE_ENTRADA,
       PG_CATALOG.LPAD(CONCAT(TRIM(REPLACE(TO_CHAR(NVL(R.TOLERANCIA, 0), '990.00'), '.', ',')), '%'), 9) TOLERANCIA_DESC,
       R.QTDE_NOTA, R.PESO_NOTA, R.QTDE_RECEPCAO, R.PESO_RECEPCAO, R.QTDE_REFATURAMENTO, R.PESO_REFATURAMENTO,
       R.AJUSTE_ENTRADA, R.AJUSTE_ENTRADA_PC, R.AJUSTE_SAIDA, R.AJUSTE_SAIDA_PC, R.QUANTIDADE_SAIDA, R.PESO_SAIDA,
       R.PESO_NF_COMPLEMENTO, R.QTDE_NF_COMPLEMENTO, R.PESO_NF_DEVOLUCAO, R.QTDE_NF_DEVOLUCAO, R.DIFERENCA_QTDE,
       R.DIFERENCA_PESO
  FROM KORVA_MAT.PKG_NOTA_ENTRADA__PPL_DIVERGENCIA_NOTA(:SEQUENCIAL_NOTA_ENTRADA) R
 ORDER BY R.CODIGO_MATERIAL)sql";

// The components of the invoice's composite products as received, summed per
// component; weights count only for components weighed in kilograms.
const char kSqlRecepcaoComponentes[] = R"sql(WITH NOTA AS (
  SELECT N.NOTA_ENTRADA, N.SERIE, N.CODIGO_EMPRESA FROM KORVA_MAT.NOTA_ENTRADA N
   WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA),
PAIS AS (
  SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_MATERIAL FROM KORVA_VEN.PRODUTO P
   WHERE P.CODIGO_MATERIAL IN (SELECT I.CODIGO_MATERIAL FROM KORVA_MAT.ITEM_ENTRADA I
                                WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA))
SELECT /*PRG #1754*/ PAIS.CODIGO_MATERIAL CODIGO_MATERIAL_PAI, F.CODIGO_MATERIAL,
       CONCAT('    ', F.CODIGO_MATERIAL, ' - ', F.DESCRICAO) PRODUTO, F.DESCRICAO DESCRICAO_MATERIAL,
       M.CODIGO_UNIDADE_MEDIDA UNIDADE_ENTRADA, NVL(SUM(IR.QUANTIDADE), 0) QTDE_RECEPCAO,
       NVL(SUM(CASE WHEN UPPER(M.CODIGO_UNIDADE_MEDIDA) = 'KG' THEN IR.PESO ELSE 0 END), 0) PESO_RECEPCAO
  FROM PAIS
  JOIN KORVA_VEN.COMPOSICAO C ON C.SEQUENCIAL_PRODUTO = PAIS.SEQUENCIAL_PRODUTO
  JOIN KORVA_VEN.PRODUTO F ON F.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO
  LEFT JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = F.CODIGO_MATERIAL
  JOIN NOTA ON TRUE
  JOIN KORVA_VEN.RECEPCAO_PRODUTO R ON R.NUMERO_NOTA = NOTA.NOTA_ENTRADA AND R.SERIE = NOTA.SERIE
       AND R.CODIGO_EMPRESA = NOTA.CODIGO_EMPRESA
  JOIN KORVA_VEN.ITEM_RECEPCAO_PRODUTO IR ON IR.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO
       AND IR.SEQUENCIAL_PRODUTO = F.SEQUENCIAL_PRODUTO
 GROUP BY PAIS.CODIGO_MATERIAL, F.CODIGO_MATERIAL, F.DESCRICAO, M.CODIGO_UNIDADE_MEDIDA
 ORDER BY PAIS.CODIGO_MATERIAL, F.CODIGO_MATERIAL)sql";

// The divergences sent to the console whose occurrence is still open.
const char kSqlDivergenciaCompra[] = R"sql(SELECT /*PRG #1754*/ D.DESCRICAO OCORRENCIA, D.VALOR_A, D.VALOR_B, D.TIPO,
       D.ID_NOTA_ENTRADA_DIVERGENCIA, O.ID_NOTA_ENTRADA_OCORRENCIA,
       CASE WHEN N.SITUACAO IN ('F', 'C', 'R') THEN 'R' WHEN OI.SITUACAO = 'A' THEN 'R' ELSE 'P' END SITUACAO,
       N.SITUACAO SITUACAO_NOTA,
       CASE O.SITUACAO WHEN 'A' THEN 'Aguardando Aprovação' WHEN 'R' THEN 'Resolvida' ELSE 'Pendente' END
         SITUACAO_OCORRENCIA
  FROM KORVA_MAT.NOTA_ENTRADA_DIVERGENCIA D
  JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA
  JOIN KORVA_MAT.NOTA_ENTRADA_OCORR_ITEM OI ON OI.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA
  JOIN KORVA_MAT.NOTA_ENTRADA_OCORRENCIA O ON O.ID_NOTA_ENTRADA_OCORRENCIA = OI.ID_NOTA_ENTRADA_OCORRENCIA
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NVL(O.SITUACAO, 'P') <> 'R'
 ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA)sql";

// The console's resolved occurrences of the invoice, item by item.
const char kSqlItensOcorrencias[] = R"sql(SELECT /*PRG #1754*/ O.ID_NOTA_ENTRADA_OCORRENCIA, OC.DESCRICAO OCORRENCIA,
       NVL(OC.NECESSITA_JUSTIFICATIVA, 0) NECESSITA_JUSTIFICATIVA, NVL(OC.NECESSITA_APROVACAO, 0) NECESSITA_APROVACAO,
       OC.OPERACAO, O.JUSTIFICATIVA, O.USUARIO_CRIACAO, O.DATA_CRIACAO, O.USUARIO_APROVACAO, O.DATA_APROVACAO,
       D.DESCRICAO DIVERGENCIA,
       CASE OI.TIPO_DIVERGENCIA WHEN 'NO' THEN 'Nota Entrada x Ordem Compra' WHEN 'NF' THEN 'Nota Entrada x Físico'
       END TIPO_DIVERGENCIA,
       CASE OI.SITUACAO WHEN 'P' THEN 'Pendente' WHEN 'N' THEN 'Aguardando Aprovação' WHEN 'A' THEN 'Aprovada'
                        WHEN 'R' THEN 'Reprovada' END SITUACAO_ITEM,
       CASE O.SITUACAO WHEN 'A' THEN 'Aguardando Aprovação' WHEN 'R' THEN 'Resolvida' ELSE 'Pendente' END
         SITUACAO_OCORRENCIA
  FROM KORVA_MAT.NOTA_ENTRADA_OCORR_ITEM OI
  JOIN KORVA_MAT.NOTA_ENTRADA_DIVERGENCIA D ON D.ID_NOTA_ENTRADA_DIVERGENCIA = OI.ID_NOTA_ENTRADA_DIVERGENCIA
  JOIN KORVA_MAT.NOTA_ENTRADA_OCORRENCIA O ON O.ID_NOTA_ENTRADA_OCORRENCIA = OI.ID_NOTA_ENTRADA_OCORRENCIA
  LEFT JOIN KORVA_MAT.OCORRENCIAS_COMPRAS OC ON OC.ID_OCORRENCIAS_COMPRAS = O.ID_OCORRENCIAS_COMPRAS
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND O.SITUACAO = 'R'
 ORDER BY O.ID_NOTA_ENTRADA_OCORRENCIA, OI.ID_NOTA_ENTRADA_OCORR_ITEM)sql";

// Builds a read-only column. Right alignment is the default, for numbers, so text columns have to
// ask for the left.
ui::DatasetModel::Column coluna(const char* campo, const char* titulo, int largura,
                                Qt::Alignment alinhamento = Qt::AlignRight)
{
    ui::DatasetModel::Column c;
    c.fieldName = QLatin1String(campo);
    c.title = S(titulo);
    c.readOnly = true;
    c.alignment = alinhamento;
    c.width = largura;
    return c;
}

// The reception grid's bands, in order.
enum Banda { Produto, Nota, Recepcao, Refaturamento, AjusteEntrada, AjusteSaida, Saida, Complemento, Devolucao, Diferenca };

// One column of the reception grid: the dataset field, the title shown, the band it belongs to and
// its width.
struct ColunaRecepcao {
    const char* campo;
    const char* titulo;
    Banda banda;
    int largura;
};

// A row's position here is the column's index in the grid, and layoutConferencia reads this table
// and the grid's columns with the same index, so both must keep the same order and length. The
// title matters beyond display: "Kg" also selects the weight format when the query opens.
const ColunaRecepcao kColunasRecepcao[] = {
    {"DESCRICAO_MATERIAL", "Produto", Produto, 193},
    {"UNIDADE_ENTRADA", "Und", Produto, 40},
    {"TOLERANCIA_DESC", "Tolerância", Produto, 70},
    {"CODIGO_MATERIAL", "Código", Produto, 60},
    {"QTDE_NOTA", "Pç", Nota, 80},
    {"PESO_NOTA", "Kg", Nota, 100},
    {"QTDE_RECEPCAO", "Pç", Recepcao, 80},
    {"PESO_RECEPCAO", "Kg", Recepcao, 100},
    {"QTDE_REFATURAMENTO", "Pç", Refaturamento, 80},
    {"PESO_REFATURAMENTO", "Kg", Refaturamento, 100},
    {"AJUSTE_ENTRADA", "Kg", AjusteEntrada, 100},
    {"AJUSTE_ENTRADA_PC", "Pç", AjusteEntrada, 80},
    {"AJUSTE_SAIDA", "Kg", AjusteSaida, 100},
    {"AJUSTE_SAIDA_PC", "Pç", AjusteSaida, 80},
    {"QUANTIDADE_SAIDA", "Pç", Saida, 80},
    {"PESO_SAIDA", "Kg", Saida, 100},
    {"PESO_NF_COMPLEMENTO", "Kg", Complemento, 100},
    {"QTDE_NF_COMPLEMENTO", "Pç", Complemento, 80},
    {"PESO_NF_DEVOLUCAO", "Kg", Devolucao, 100},
    {"QTDE_NF_DEVOLUCAO", "Pç", Devolucao, 80},
    {"DIFERENCA_QTDE", "Pç", Diferenca, 80},
    {"DIFERENCA_PESO", "Kg", Diferenca, 100},
};

// Finds a column's index by field name, so the callers need no fixed numbers: TOLERANCIA_DESC
// gives 2 and DIFERENCA_PESO gives 21. The -1 for an unknown name is not tested by the callers,
// which use the result as an index, so a field they ask for must stay in the table.
int colunaRecepcao(const char* campo)
{
    for (int i = 0; i < int(std::size(kColunasRecepcao)); ++i)
        if (qstrcmp(kColunasRecepcao[i].campo, campo) == 0)
            return i;
    return -1;
}

} // namespace

// Creates the queries first, then the grids bound to them, and connects the tab changes at the
// end. It expects the tabs, the sub-tab control and the divergence tab's layout to exist already,
// so montaFechamento calls it after laying that tab out.
void TF_Nota_Entrada_Detalhe_Novo::montaRecepcaoFisica()
{
    // The SQL literals hold accented text, so they are read as UTF-8.
    auto consulta = [this](const char* nome, const char* sql) {
        auto* q = new db::Query(this);
        q->setObjectName(QLatin1String(nome));
        q->setSql(QString::fromUtf8(sql));
        return q;
    };
    Q_DivergenciaRecepcaoFisica = consulta("Q_DivergenciaRecepcaoFisica", kSqlRecepcao);
    Q_DivergenciaRecepcaoFisicaDet = consulta("Q_DivergenciaRecepcaoFisicaDet", kSqlRecepcaoComponentes);
    Q_DivergenciaCompra = consulta("Q_DivergenciaCompra", kSqlDivergenciaCompra);
    Q_ItensOcorencias = consulta("Q_ItensOcorencias", kSqlItensOcorrencias);
    auto* dsRecepcao = new ui::DataSource(Q_DivergenciaRecepcaoFisica, this);
    auto* dsComponentes = new ui::DataSource(Q_DivergenciaRecepcaoFisicaDet, this);
    auto* dsCompra = new ui::DataSource(Q_DivergenciaCompra, this);
    auto* dsOcorrencias = new ui::DataSource(Q_ItensOcorencias, this);

    // Runs at each opening, when the result's fields are there to receive their formats, and then
    // fits the column widths to the new rows.
    Q_DivergenciaRecepcaoFisica->afterOpen = [this](db::Dataset& d) {
        for (const ColunaRecepcao& c : kColunasRecepcao) {
            const QString campo = QLatin1String(c.campo);
            // The product band holds descriptions, codes and the tolerance text, which take no
            // number format.
            if (c.banda == Produto)
                continue;
            // The title is taken from the constant table and not from the grid, because
            // layoutConferencia may retitle a weight column "Quantidade" there.
            const bool peso = QByteArray(c.titulo) == "Kg";
            // PESO_SAIDA is tested first because it is titled "Kg" too and would otherwise get
            // four decimals instead of three. QTDE_NOTA, titled "Pç", falls through to the
            // quantity format.
            const char* formato = qstrcmp(c.campo, "PESO_SAIDA") == 0 ? kPesoSaida : peso ? kPeso : kQuantidade;
            d.fieldByName(campo).setDisplayFormat(QLatin1String(formato));
        }
        // Painting is held back while the columns are resized, so the grid is redrawn once with
        // the final widths.
        view_RecepcaoFisica->setUpdatesEnabled(false);
        view_RecepcaoFisica->resizeColumnsToContents();
        view_RecepcaoFisica->setUpdatesEnabled(true);
    };
    Q_DivergenciaRecepcaoFisicaDet->afterOpen = [](db::Dataset& d) {
        d.fieldByName(QStringLiteral("PESO_RECEPCAO")).setDisplayFormat(QLatin1String(kPesoSaida));
        d.fieldByName(QStringLiteral("QTDE_RECEPCAO")).setDisplayFormat(QLatin1String(kQuantidade));
    };

    // Under the note's divergences, the reception product by product.
    auto* v = qobject_cast<QVBoxLayout*>(tbsDivergenciaNota->layout());
    grpRecepcaoFisica = new QGroupBox(S("Detalhes da Recepção Física"), tbsDivergenciaNota);
    grpRecepcaoFisica->setObjectName(QStringLiteral("grpRecepcaoFisica"));
    view_RecepcaoFisica = new ui::DBBandedTableView(grpRecepcaoFisica);
    view_RecepcaoFisica->setObjectName(QStringLiteral("view_RecepcaoFisica"));
    view_RecepcaoFisica->setDataSource(dsRecepcao);
    view_RecepcaoFisica->setReadOnly(true);
    QList<ui::DatasetModel::Column> colunas;
    for (const ColunaRecepcao& c : kColunasRecepcao)
        colunas << coluna(c.campo, c.titulo, c.largura, c.banda == Produto ? Qt::AlignLeft : Qt::AlignRight);
    view_RecepcaoFisica->setColumns(colunas);
    // The order has to match the Banda enumeration, because its values serve as indexes into this
    // list: Saida is 6, so the seventh entry must be "NF Saída".
    view_RecepcaoFisica->setBands({{S("Produto")}, {S("Nota Fiscal")}, {S("Recepção")}, {S("Refaturamento")},
                                   {S("Ajus.Entrada(-)")}, {S("Ajus.Saída(+)")}, {S("NF Saída")}, {S("NF Compl.")},
                                   {S("NF Dev.")}, {S("Diferença")}});
    for (int i = 0; i < int(std::size(kColunasRecepcao)); ++i)
        view_RecepcaoFisica->setColumnBand(i, kColunasRecepcao[i].banda);
    // Components are placed under the product whose CODIGO_MATERIAL equals their
    // CODIGO_MATERIAL_PAI, so the component query has to return the parent's code with each row.
    view_RecepcaoFisica->setDetail(dsComponentes, QStringLiteral("CODIGO_MATERIAL"),
                                   QStringLiteral("CODIGO_MATERIAL_PAI"),
                                   {coluna("PRODUTO", "Produto", 260, Qt::AlignLeft),
                                    coluna("UNIDADE_ENTRADA", "Und", 40, Qt::AlignLeft),
                                    coluna("QTDE_RECEPCAO", "Recepção Pç", 90), coluna("PESO_RECEPCAO", "Recepção Kg", 100)},
                                   {});
    // A negative weight difference, rounded to the kilogram, in bold red.
    const int diferenca = colunaRecepcao("DIFERENCA_PESO");
    // Called for a cell and a style role; an empty QVariant leaves the grid's normal look. Values
    // are read by row number, so painting does not move the query's current record.
    view_RecepcaoFisica->datasetModel()->cellStyle = [this, diferenca](int row, int column, int role) -> QVariant {
        db::Query* q = Q_DivergenciaRecepcaoFisica;
        // The grid may ask for a row while the query is closed or already holds fewer records, and
        // that row must not be read.
        if (!q->active() || row >= q->recordCount())
            return {};
        // recNo() counts from 1 and grid rows from 0, so record 3 is row 2. The highlight shows
        // just while the grid has the focus.
        const bool atual = row == q->recNo() - 1 && view_RecepcaoFisica->hasFocus();
        if (role == Qt::BackgroundRole && atual)
            return QBrush(kSelecionadoFundo);
        // The current row leaves here with white text, before the red rule: red on the dark
        // selection would be hard to read, and so a negative difference there is neither red nor
        // bold.
        if (atual)
            return role == Qt::ForegroundRole ? QVariant(QBrush(Qt::white)) : QVariant();
        if (column != diferenca)
            return {};
        // nearbyint rounds halves to the even number in the default mode. -0.4 and -0.5 both give
        // -0, which is not below zero, so they stay black; -0.6 gives -1 and turns red.
        const bool negativa =
            std::nearbyint(q->fieldByName(QStringLiteral("DIFERENCA_PESO")).valueAt(row).toDouble()) < 0;
        if (role == Qt::ForegroundRole)
            return QBrush(negativa ? QColor(Qt::red) : QColor(Qt::black));
        if (role == Qt::FontRole && negativa) {
            QFont f = view_RecepcaoFisica->font();
            f.setBold(true);
            return f;
        }
        return {};
    };
    (new QVBoxLayout(grpRecepcaoFisica))->addWidget(view_RecepcaoFisica);
    // The cast above gives null when the tab has no vertical box layout; the group then exists but
    // is placed in no layout.
    if (v)
        v->addWidget(grpRecepcaoFisica, 1);
    // Hidden until reabreRecepcaoFisica has read the invoice's category.
    grpRecepcaoFisica->setVisible(false);

    // The console's open divergences, with the occurrence of the current one below.
    auto* compra = new QVBoxLayout(tbsDivergenciaCompra);
    auto* botoes = new QHBoxLayout;
    // The button is created elsewhere; adding it to this tab's layout moves it onto the tab.
    botoes->addWidget(b_EnviarAnalise);
    botoes->addStretch(1);
    compra->addLayout(botoes);
    view_DivergenciaCompra = new ui::DBTableView(tbsDivergenciaCompra);
    view_DivergenciaCompra->setObjectName(QStringLiteral("view_DivergenciaCompra"));
    view_DivergenciaCompra->setDataSource(dsCompra);
    view_DivergenciaCompra->setReadOnly(true);
    view_DivergenciaCompra->setColumns({coluna("TIPO", "Tipo", 40, Qt::AlignLeft),
                                        coluna("OCORRENCIA", "Ocorrência", 600, Qt::AlignLeft),
                                        coluna("VALOR_A", "Valor A", 110, Qt::AlignLeft),
                                        coluna("VALOR_B", "Valor B", 110, Qt::AlignLeft)});
    pintaDivergencias(view_DivergenciaCompra, Q_DivergenciaCompra, true);
    compra->addWidget(view_DivergenciaCompra, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(S("ID Ocorrência:"), tbsDivergenciaCompra));
    // Both fields are bound to the grid's data source, so they follow the row selected above them.
    for (const char* campo : {"ID_NOTA_ENTRADA_OCORRENCIA", "SITUACAO_OCORRENCIA"}) {
        auto* e = new ui::DBEdit(tbsDivergenciaCompra);
        e->setObjectName(QStringLiteral("DBText_%1").arg(QLatin1String(campo)));
        e->setDataSource(dsCompra);
        e->setDataField(QLatin1String(campo));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        rodape->addWidget(e);
    }
    rodape->addStretch(1);
    compra->addLayout(rodape);

    // The console's resolved occurrences.
    view_ItensOcorrencias = new ui::DBBandedTableView(tbsDivergenciaResolvida);
    view_ItensOcorrencias->setObjectName(QStringLiteral("view_ItensOcorrencias"));
    view_ItensOcorrencias->setDataSource(dsOcorrencias);
    view_ItensOcorrencias->setReadOnly(true);
    view_ItensOcorrencias->setColumns(
        {coluna("ID_NOTA_ENTRADA_OCORRENCIA", "ID Ocorrência", 90), coluna("OCORRENCIA", "Ocorrência", 200, Qt::AlignLeft),
         coluna("JUSTIFICATIVA", "Justificativa", 200, Qt::AlignLeft),
         coluna("USUARIO_CRIACAO", "Usuário", 90, Qt::AlignLeft), coluna("DATA_CRIACAO", "Data", 120, Qt::AlignLeft),
         coluna("USUARIO_APROVACAO", "Usuário", 90, Qt::AlignLeft), coluna("DATA_APROVACAO", "Data", 120, Qt::AlignLeft),
         coluna("DIVERGENCIA", "Divergência", 200, Qt::AlignLeft), coluna("TIPO_DIVERGENCIA", "Tipo", 160, Qt::AlignLeft),
         coluna("SITUACAO_ITEM", "Descrição", 130, Qt::AlignLeft),
         coluna("SITUACAO_OCORRENCIA", "Situação", 130, Qt::AlignLeft)});
    // The first band has no title and holds the occurrence's own data; the second groups what
    // belongs to the divergence.
    view_ItensOcorrencias->setBands({{QString()}, {S("Divergência")}});
    // Covers the eleven columns set above: 0 to 6 go to the untitled band and 7 to 10 to
    // "Divergência". A column added or moved there means adjusting both numbers.
    for (int c = 0; c < 11; ++c)
        view_ItensOcorrencias->setColumnBand(c, c < 7 ? 0 : 1);
    (new QVBoxLayout(tbsDivergenciaResolvida))->addWidget(view_ItensOcorrencias);

    ui::on(pgcConferencia, &QTabWidget::currentChanged, this, [this] { pgcConferenciaChange(pgcConferencia); });
    // The layout is redone on a change to any main tab, not just to this one, because the return
    // layout applies while the conference tab is the current one.
    ui::on(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == TabSheetConferencia)
            TabSheetConferenciaShow(TabSheetConferencia);
        layoutConferencia();
    });
}

// Gives the console parameter as a number, with 0, meaning no console, when the parameter query is
// closed, empty or lacks the field. The callers test it against 1 or bind it as the CONSOLE
// parameter.
int TF_Nota_Entrada_Detalhe_Novo::usaConsoleDivergencia() const
{
    db::Query* p = Lista->Q_NotaEntradaParametro;
    const db::Field* console = p->active() && !p->isEmpty()
                                   ? p->findField(QStringLiteral("UTILIZA_CONSOLE_DIVERGENCIA"))
                                   : nullptr;
    return console ? int(console->asFloat()) : 0;
}

// The invoice holds a product shipped as its components, or one with a composition.
bool TF_Nota_Entrada_Detalhe_Novo::existemItensCompostos()
{
    db::Query q(nullptr, Nota().session());
    // Either sign is enough: the product's ROMANEIO_COMPOSICAO mark, where null counts as 0, or a
    // row in its composition. Just the existence matters, so the server may stop at the first hit.
    q.setSql(QStringLiteral(
        "SELECT /*PRG #1754*/ 1 FROM KORVA_MAT.ITEM_ENTRADA I"
        "  JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = I.CODIGO_MATERIAL"
        " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
        "   AND (NVL(P.ROMANEIO_COMPOSICAO, 0) = 1 OR EXISTS (SELECT 1 FROM KORVA_VEN.COMPOSICAO C"
        "        WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO))"
        " LIMIT 1"));
    q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    q.open();
    return !q.isEmpty();
}

// A composite row counts only with its item, both materials as products, its
// stock account and the component's EFD item type.
bool TF_Nota_Entrada_Detalhe_Novo::possuiItemEntradaComposto(double SequencialNotaEntrada)
{
    db::Query q(nullptr, Nota().session());
    // The inner joins are the conditions: a composite row with a missing link, for example a
    // component without an EFD item type, drops out and does not count.
    q.setSql(QStringLiteral(
        "SELECT /*PRG #1754*/ 1 FROM KORVA_MAT.ITEM_ENTRADA_COMPOSTO IC"
        "  JOIN KORVA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_ITEM_ENTRADA = IC.SEQUENCIAL_ITEM_ENTRADA"
        "  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL"
        "  JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL"
        "  JOIN KORVA_MAT.MATERIAL MC ON MC.CODIGO_MATERIAL = IC.CODIGO_MATERIAL"
        "  JOIN KORVA_VEN.PRODUTO PC ON PC.CODIGO_MATERIAL = MC.CODIGO_MATERIAL"
        "  JOIN KORVA_MAT.CONTA_CORRENTE_ESTOQUE E ON E.SEQUENCIAL_ESTOQUE = IC.SEQUENCIAL_ESTOQUE"
        "  JOIN KORVA_FIS.TIPO_ITEM_EFD T ON T.ID_TIPO_ITEM_EFD = MC.ID_TIPO_ITEM_EFD"
        " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
        " LIMIT 1"));
    // The invoice comes from the argument and not from the header, so the question can be asked
    // for an invoice other than the current one.
    q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(SequencialNotaEntrada);
    q.open();
    return !q.isEmpty();
}

// The reception of the invoice as stored now, its group shown by the category.
void TF_Nota_Entrada_Detalhe_Novo::reabreRecepcaoFisica()
{
    db::Query& n = Nota();
    // Nothing to load without an open invoice, or before montaRecepcaoFisica has created the
    // queries.
    if (!n.active() || !Q_DivergenciaRecepcaoFisica)
        return;
    const QVariant chave = n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
    db::Query c(nullptr, n.session());
    c.setSql(QStringLiteral("SELECT /*PRG #1754*/ NVL(POSSUI_RECEPCAO_FISICA, 0) POSSUI_RECEPCAO_FISICA,"
                            " NVL(SOLICITAR_BOLETIM_OCORRENCIA, 0) SOLICITAR_BOLETIM_OCORRENCIA,"
                            " NVL(POSSUI_RECEPCAO_MATERIAL, 0) POSSUI_RECEPCAO_MATERIAL"
                            " FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA = :CATEGORIA"));
    c.paramByName(QStringLiteral("CATEGORIA")).setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).value());
    c.open();
    // True just for a flag that is exactly 1. An invoice without a category finds no row, so its
    // flags read false and the group is hidden.
    auto um = [&c](const char* f) { return !c.isEmpty() && c.fieldByName(QLatin1String(f)).asFloat() == 1; };
    // Kept in a member because layoutConferencia needs it afterwards; it is set even when the
    // group ends up hidden.
    recepcaoMaterial = um("POSSUI_RECEPCAO_MATERIAL");
    grpRecepcaoFisica->setVisible(um("POSSUI_RECEPCAO_FISICA") || um("SOLICITAR_BOLETIM_OCORRENCIA")
                                  || recepcaoMaterial);

    // Both queries are closed before the early return below, so rows of the previous invoice do
    // not stay behind when this one shows no reception or has no composite products.
    for (db::Query* q : {Q_DivergenciaRecepcaoFisica, Q_DivergenciaRecepcaoFisicaDet}) {
        q->setSession(n.session());
        q->close();
    }
    // isHidden() tells whether the group itself was hidden. isVisible() would also be false while
    // another tab is in front, and the reception would then not be loaded.
    if (grpRecepcaoFisica->isHidden())
        return;
    reabre(*Q_DivergenciaRecepcaoFisica, "SEQUENCIAL_NOTA_ENTRADA", chave);
    // Expanded rows are kept by position, so those of the previous invoice are closed before the
    // matching rows of this one are opened.
    view_RecepcaoFisica->collapseAll();
    // The component query is run just for invoices that hold a composite product; for the others
    // it stays closed.
    if (existemItensCompostos()) {
        reabre(*Q_DivergenciaRecepcaoFisicaDet, "SEQUENCIAL_NOTA_ENTRADA", chave);
        const db::Field& pai = Q_DivergenciaRecepcaoFisicaDet->fieldByName(QStringLiteral("CODIGO_MATERIAL_PAI"));
        const db::Field& produto = Q_DivergenciaRecepcaoFisica->fieldByName(QStringLiteral("CODIGO_MATERIAL"));
        // Opens the products that have received components. With products 10, 20 and 30 and
        // components of 20 alone, row 1 is expanded. The first match is enough, hence the break,
        // and valueAt() reads both results without moving their current records.
        for (int r = 0; r < Q_DivergenciaRecepcaoFisica->recordCount(); ++r)
            for (int d = 0; d < Q_DivergenciaRecepcaoFisicaDet->recordCount(); ++d)
                if (pai.valueAt(d).toString() == produto.valueAt(r).toString()) {
                    view_RecepcaoFisica->setExpanded(r, true);
                    break;
                }
    }
    Q_DivergenciaRecepcaoFisica->first();
}

// The return layout of an occurrence-report category, on the conference tab.
void TF_Nota_Entrada_Detalhe_Novo::layoutConferencia()
{
    // A tab change or reload may ask for the layout before the grid exists.
    if (!view_RecepcaoFisica)
        return;
    // Both conditions are needed: the category asks for an occurrence report and the conference
    // tab is in front.
    const bool devolucao = solicita_boletim_ocorrencia == 1 && PageControl1->currentWidget() == TabSheetConferencia;
    QList<ui::DBBandedTableView::Band> bandas = view_RecepcaoFisica->bands();
    // The two layouts exclude each other: the return layout shows the outgoing invoice's band, the
    // normal one the complement and return invoices' bands. bands() gives a list that is changed
    // here and takes effect when set again.
    bandas[Saida].visible = devolucao;
    bandas[Complemento].visible = bandas[Devolucao].visible = !devolucao;
    view_RecepcaoFisica->setBands(bandas);
    // Materials are received by quantity only: the weight columns carry it.
    const QStringList quantidades{QStringLiteral("QTDE_NOTA"), QStringLiteral("QTDE_RECEPCAO"),
                                  QStringLiteral("QTDE_NF_COMPLEMENTO"), QStringLiteral("QTDE_NF_DEVOLUCAO"),
                                  QStringLiteral("DIFERENCA_QTDE")};
    const QStringList pesos{QStringLiteral("PESO_NOTA"), QStringLiteral("PESO_RECEPCAO"),
                            QStringLiteral("PESO_NF_COMPLEMENTO"), QStringLiteral("PESO_NF_DEVOLUCAO"),
                            QStringLiteral("DIFERENCA_PESO")};
    // The loop uses one index for the grid's columns and for kColunasRecepcao, so the grid must
    // not hold more columns than the table.
    QList<ui::DatasetModel::Column> colunas = view_RecepcaoFisica->columns();
    for (int i = 0; i < colunas.size(); ++i) {
        const Banda b = kColunasRecepcao[i].banda;
        // Visibility is worked out anew for every column, so going back to the normal layout shows
        // again what the return layout had hidden.
        colunas[i].visible = b == Saida                             ? devolucao
                             : b == Complemento || b == Devolucao ? !devolucao
                                                                   : true;
        // Has to follow the assignment above, which would otherwise make the quantity columns
        // visible again.
        if (recepcaoMaterial && quantidades.contains(colunas[i].fieldName))
            colunas[i].visible = false;
        // The title is set in both cases, so that "Kg" comes back when the next invoice is not a
        // material reception.
        if (pesos.contains(colunas[i].fieldName))
            colunas[i].title = recepcaoMaterial ? QStringLiteral("Quantidade") : QStringLiteral("Kg");
    }
    // The return layout has no tolerance: the column is hidden and taken out of its band with -1,
    // and put back under Produto otherwise.
    const int tolerancia = colunaRecepcao("TOLERANCIA_DESC");
    colunas[tolerancia].visible = !devolucao;
    view_RecepcaoFisica->setColumnBand(tolerancia, devolucao ? -1 : Produto);
    // The description takes over the width the hidden tolerance column frees. With v_larguracoluna
    // at 193, the return layout gives 193 + 70 = 263 and the normal one 193.
    colunas[colunaRecepcao("DESCRICAO_MATERIAL")].width =
        devolucao ? v_larguracoluna + kColunasRecepcao[tolerancia].largura : v_larguracoluna;
    // The changes were made to a list held here, so the grid shows them once it is set again.
    view_RecepcaoFisica->setColumns(colunas);
}

// The sent and the resolved divergences make sense with the console in use, so their sub-tabs
// appear just when the parameter is 1.
void TF_Nota_Entrada_Detalhe_Novo::TabSheetConferenciaShow(QObject*)
{
    const bool console = usaConsoleDivergencia() == 1;
    for (QWidget* t : {tbsDivergenciaCompra, tbsDivergenciaResolvida})
        pgcConferencia->setTabVisible(pgcConferencia->indexOf(t), console);
}

// Loads the sub-tab the user has moved to, so each one shows the invoice as stored at that moment
// and the others cost no query.
void TF_Nota_Entrada_Detalhe_Novo::pgcConferenciaChange(QObject*)
{
    // Without the console the divergence sub-tab is the one left, and reabreConferencia loads it,
    // so there is nothing to do on a change.
    if (!Nota().active() || usaConsoleDivergencia() != 1)
        return;
    const QVariant chave = Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
    QWidget* aba = pgcConferencia->currentWidget();
    if (aba == tbsDivergenciaNota) {
        reabreConferencia();
    } else if (aba == tbsDivergenciaCompra) {
        // The session is set before reopening, so the query reads through the same connection as
        // the header.
        Q_DivergenciaCompra->setSession(Nota().session());
        reabre(*Q_DivergenciaCompra, "SEQUENCIAL_NOTA_ENTRADA", chave);
        // One button serves both directions: an invoice in 'O' has already been sent for analysis,
        // so the button offers to undo that; in another situation it offers to send it.
        b_EnviarAnalise->setText(Nota().fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("O")
                                     ? QStringLiteral("Desfazer Envio")
                                     : S("Enviar para Análise"));
    } else if (aba == tbsDivergenciaResolvida) {
        Q_ItensOcorencias->setSession(Nota().session());
        reabre(*Q_ItensOcorencias, "SEQUENCIAL_NOTA_ENTRADA", chave);
        // Resizing and expanding would repaint the grid step by step; it is drawn once when
        // updates are turned on again.
        view_ItensOcorrencias->setUpdatesEnabled(false);
        view_ItensOcorrencias->resizeColumnsToContents();
        view_ItensOcorrencias->expandAll();
        view_ItensOcorrencias->setUpdatesEnabled(true);
    }
}

} // namespace korva
