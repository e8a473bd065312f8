// The mapping screen's payable titles (from the document, the carrier's
// installment plan or the supplier's advances) and the cost distribution of
// its direct-application items.
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "framework/FormKeyboard.h"
#include "framework/NumEdit.h"
#include "inbound/xml_import/LeitorDocumentoFiscal.h"
#include "inbound/xml_import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/DatasetModel.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/GridFooter.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QAction>
#include <QBoxLayout>
#include <QBrush>
#include <QColor>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>
#include <QPalette>
#include <QShortcut>

#include <cmath>
#include <memory>

namespace korva {

namespace {

// The supplier's advance and contract titles still open, of the company and
// its head office's and branches' companies, less those just taken (key 1).
// The issuer's suppliers (its CNPJ, head office and branches) are found
// first, so the titles are read by supplier.
const char* const kSqlTituloAdiantamento = R"sql(WITH FORN AS MATERIALIZED (
  SELECT F.CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR F WHERE F.CGC = :CGC_FORNECEDOR
  UNION SELECT F.CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR F WHERE F.CGC_MATRIZ = :CGC_FORNECEDOR
  UNION SELECT F.CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR F
         WHERE F.CGC IN (SELECT H.CGC_MATRIZ FROM KORVA_MAT.FORNECEDOR H WHERE H.CGC = :CGC_FORNECEDOR)
  UNION SELECT F.CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR F
         WHERE F.CGC_MATRIZ IN (SELECT H.CGC_MATRIZ FROM KORVA_MAT.FORNECEDOR H WHERE H.CGC = :CGC_FORNECEDOR))
SELECT /*PRG 1766*/ X.* FROM (
SELECT T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_PAGAR, T.DATA_EMISSAO, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR,
       T.VALOR - VN.PAGO
               - COALESCE(KORVA_FIN.PKG_TITULO_PAGAR__VALORCOMPENSACAOADIANTAMENTO(T.SEQUENCIAL_TITULO_PAGAR), 0)
               - COALESCE(KORVA_FIN.PKG_ADIANTAMENTO_FORNECEDOR__VALOR_RESSARCIMENTO(A.ID_ADIANTAMENTO_FORNECEDOR), 0)
         VALOR_ABERTO,
       COALESCE((SELECT SUM(KORVA_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER, NULL))
                   FROM KORVA_FIN.ADIANTAMENTO_RESARCIMENTO R
                  WHERE R.ID_ADIANTAMENTO_FORNECEDOR = A.ID_ADIANTAMENTO_FORNECEDOR), 0) RESSARCIMENTO_ABERTO,
       T.DATA_BAIXA,
       CASE T.ORIGEM WHEN 'M' THEN 'Materiais' WHEN 'T' THEN 'Contratos' WHEN 'A' THEN 'Adiantamento'
                     WHEN 'D' THEN 'Diversos' WHEN 'P' THEN 'Previsões' ELSE '' END DESCRICAO_ORIGEM,
       T.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,
       CASE WHEN T.SITUACAO_APROVACAO = 'A' THEN 1 ELSE 0 END SITUACAO_APROVACAO,
       (VN.LINHAS = 0 AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL)
       OR T.VALOR > VN.PAGO
                  + COALESCE(KORVA_FIN.PKG_ADIANTAMENTO_FORNECEDOR__VALOR_RESSARCIMENTO(A.ID_ADIANTAMENTO_FORNECEDOR), 0)
         LIVRE
  FROM FORN
  JOIN KORVA_FIN.TITULO_PAGAR T ON T.CODIGO_FORNECEDOR = FORN.CODIGO_FORNECEDOR
  JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  LEFT JOIN KORVA_FIN.ADIANTAMENTO_FORNECEDOR A ON A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
  CROSS JOIN LATERAL (SELECT COUNT(*) LINHAS, COALESCE(SUM(V.VALOR_PAGO), 0) PAGO FROM KORVA_MAT.VENCIMENTOS_NOTA V
                       WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) VN
 WHERE T.ORIGEM IN ('A', 'T')
   AND NOT EXISTS (SELECT 1 FROM KORVA.CLAUSULA_IN K WHERE K.CHAVE = 1 AND K.NUMERO = T.SEQUENCIAL_TITULO_PAGAR)
   AND (T.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR T.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL FI
                                 WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)
        OR T.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA_FILIAL FROM KORVA_FIS.FILIAL FI
                                 WHERE FI.CODIGO_EMPRESA = :CODIGO_EMPRESA
                                    OR FI.CODIGO_EMPRESA IN (SELECT M.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL M
                                                              WHERE M.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)))) X
 WHERE X.LIVRE AND X.VALOR_ABERTO > 0
 ORDER BY X.DATA_EMISSAO, X.SEQUENCIAL_TITULO_PAGAR)sql";

// The installment plan of the supplier's carrier for the category.
const char* const kSqlVerificaTransportadora = R"sql(SELECT /*PRG 1766*/
       CASE WHEN C.FRETE = 1 AND COALESCE(T.ID_TRANSP_PARAMETROS_REGRAS, 0) > 0
             AND CS.UTILIZA_FECHAMENTO_FIN_FRETE = 1 THEN 1 ELSE 0 END GERA_TITULO_FRETE_AUTO,
       P.NUMERO, P.PERCENTUAL, P.DIAS_VENCIMENTO, T.RAZAO_SOCIAL,
       COALESCE(T.CRITERIO_APROVACAO_PARCELAS, 'T') CRITERIO_APROVACAO_PARCELAS,
       (SELECT MAX(U.NUMERO) FROM KORVA_VEN.TRANSP_PARAMETROS_PARCELAS U
         WHERE U.ID_TRANSP_PARAMETROS_REGRAS = T.ID_TRANSP_PARAMETROS_REGRAS) ULTIMA_PARCELA
  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA C
  JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
  LEFT JOIN KORVA_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = F.ID_ENTIDADE
  LEFT JOIN KORVA_VEN.TRANSP_PARAMETROS_PARCELAS P ON P.ID_TRANSP_PARAMETROS_REGRAS = T.ID_TRANSP_PARAMETROS_REGRAS
  CROSS JOIN KORVA.CONFIG_KORVA CS
 WHERE C.SEQUENCIAL_CATEGORIA = :SEQUENCIAL_CATEGORIA_ENTRADA
 ORDER BY P.NUMERO)sql";

// RxMTitulosfornecedorChange uses this both to fill the title's supplier name and to test the
// code: no row means the supplier doesn't exist and the change is refused.
const char* const kSqlRazaoFornecedor =
    "SELECT /*PRG 1766*/ RAZAO_SOCIAL FROM KORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR";

// The account of the company or of the company it is a branch of.
const char* const kSqlContaContabil = R"sql(SELECT /*PRG 1766*/ C.DESCRICAO FROM KORVA_FIS.CONTA_CONTABIL C
 WHERE C.CONTA = :CONTA
   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
 ORDER BY C.CODIGO_EMPRESA <> :CODIGO_EMPRESA, C.CODIGO_CONTA_CONTABIL)sql";

// RxMDistribuicaoCustoCodigoObjetoCustoChange reads the description by code here. No row back
// means the cost object is refused.
const char* const kSqlObjetoCusto =
    "SELECT /*PRG 1766*/ DESCRICAO FROM KORVA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO";

// Money in cents, so the titles add up to the document exactly.
qint64 centavos(double v) { return qint64(std::llround(v * 100)); }

// percentual % of base cents, rounded to the cent with halves away from zero.
qint64 parcela(double percentual, qint64 base)
{
    // The percentage is turned into an integer with four decimals, so 33.3333 becomes 333333 and
    // the rest of the sum is done in integers, free of floating-point drift.
    const qint64 p = qint64(std::llround(percentual * 10000));
    const qint64 n = p * base;
    // The divisor undoes both scales: 10000 for the four decimals and 100 for the percent. With
    // 33.3333 % of 10000 cents, n is 3333330000 and the result is 3333 cents.
    const qint64 d = 1000000;
    // Integer division drops the fraction, so half a divisor is added first. 50 % of 5 cents gives
    // n = 2500000 and (5000000 + 1000000) / 2000000 = 3. A negative n is negated before and after,
    // so -5 cents gives -3 and not -2.
    return n >= 0 ? (2 * n + d) / (2 * d) : -((-2 * n + d) / (2 * d));
}

// Text in another format, or empty, gives an invalid QDate. It stays invalid through addDays, and
// adicionaTitulo then leaves the due date unset, so callers need no check of their own before
// passing it on.
QDate dataTexto(const QString& t) { return QDate::fromString(t, QStringLiteral("dd/MM/yyyy")); }

// Returns the query closed, with only its name and text set. Parameters are bound and the query
// opened later, by the methods that load a document's titles.
db::Query* consulta(QObject* dono, const char* nome, const char* sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QLatin1String(nome));
    q->setSql(QString::fromUtf8(sql));
    return q;
}

} // namespace

// The string is built on the first call and lives until the program ends, so the reference may be
// kept. Whoever runs the text must bind CGC_FORNECEDOR and CODIGO_EMPRESA, and titles listed under
// key 1 in KORVA.CLAUSULA_IN are left out of the result.
const QString& xml_import::SqlTituloAdiantamento()
{
    static const QString s = QString::fromUtf8(kSqlTituloAdiantamento);
    return s;
}

// Runs once per form, after the grids, group boxes, menus and memory tables exist: it only
// attaches handlers to those and creates the queries, search buttons, shortcuts and footers
// itself. A second call would add a second set of buttons and shortcuts.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::criaTitulosDistribuicao()
{
    Q_Titulo_Adiantamento = consulta(this, "Q_Titulo_Adiantamento", kSqlTituloAdiantamento);
    // The tax number is bound as text, since as a number it would lose its leading zeros and no
    // longer match.
    Q_Titulo_Adiantamento->paramByName(QStringLiteral("CGC_FORNECEDOR")).setDataType(db::DataType::String);
    // The formats are set in afterOpen because the query is closed and opened again for each
    // document loaded.
    Q_Titulo_Adiantamento->afterOpen = [](db::Dataset& d) {
        for (const char* c : {"VALOR", "VALOR_ABERTO", "RESSARCIMENTO_ABERTO"})
            d.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral(",0.00"));
    };
    Q_VerificaTransportadora = consulta(this, "Q_VerificaTransportadora", kSqlVerificaTransportadora);

    // The titles grid.
    grdTitulos->setColumns({ui::Coluna("Fornecedor", "Fornecedor"), ui::ColunaLargura("RazaoSocial", "Razão Social", 0, true),
                            ui::Coluna("DataVencimento", "Data Vencimento"), ui::Coluna("Valor", "Valor"),
                            ui::ColunaLargura("AdiantamentoDescricao", "Observação", 0, true)});
    // This is only the starting state; habilitaTitulos switches the grid to read-only when a
    // carrier's plan dictates the titles.
    grdTitulos->setReadOnly(false);
    if (ui::DatasetModel* m = grdTitulos->datasetModel())
        m->cellStyle = [this](int linha, int, int papel) -> QVariant {
            // Only the text colour is answered here. The empty value for other roles leaves the
            // grid's normal look.
            if (papel != Qt::ForegroundRole)
                return {};
            const db::Field& f = RxMTitulos->fieldByName(QStringLiteral("Adiantamento"));
            // The flag is read by row index, so painting the grid doesn't move the current record.
            // Blue marks the titles taken from advances.
            return f.valueAt(linha).toInt() == 1 ? QVariant(QBrush(Qt::blue)) : QVariant();
        };
    // An advance title stays as it was taken.
    RxMTitulos->beforeEdit = [](db::Dataset& t) {
        // Only editing is stopped. An advance is filled in while its row is still being inserted,
        // which doesn't pass through here, and sbExcluirTituloClick doesn't look at the flag.
        if (t.fieldByName(QStringLiteral("Adiantamento")).asInteger() == 1)
            ui::Abort();
    };
    // A new row starts as an ordinary title. The code that takes an advance sets the flag to 1
    // afterwards, and somaTitulosAdiantamento counts only rows with that 1, so the default keeps
    // typed titles out of the sum.
    RxMTitulos->onNewRecord = [](db::Dataset& t) {
        t.fieldByName(QStringLiteral("Adiantamento")).setAsInteger(0);
        t.fieldByName(QStringLiteral("Sequencial")).setAsInteger(0);
    };
    // This fires for codes set by code as well as typed ones. Methods that want their own name in
    // RazaoSocial must therefore write it after Fornecedor.
    RxMTitulos->fieldByName(QStringLiteral("Fornecedor")).onChange = [this](db::Field& f) { RxMTitulosfornecedorChange(f); };
    sbInserirTitulo->setToolTip(QStringLiteral("Inclui Titulo"));
    sbExcluirTitulo->setToolTip(QStringLiteral("Exclui Titulo"));
    sbPesquisaFornecedor = new ui::SpeedButton(QStringLiteral("Fornecedor..."), grpTitulos);
    sbPesquisaFornecedor->setObjectName(QStringLiteral("sbPesquisaFornecedor"));
    sbPesquisaFornecedor->setToolTip(QStringLiteral("Pesquisa o fornecedor do título (F3)"));
    if (auto* l = grpTitulos->layout())
        l->addWidget(sbPesquisaFornecedor);
    ui::on(sbPesquisaFornecedor, &QAbstractButton::clicked, this,
           [this] { cxGrid2DBTableView1FornedeorPropertiesButtonClick(sbPesquisaFornecedor); });
    // The shortcut covers the grid's children too, so F3 also works while a cell's editor has the
    // focus.
    auto* f3Titulos = new QShortcut(QKeySequence(Qt::Key_F3), grdTitulos, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    ui::on(f3Titulos, &QShortcut::activated, this, [this] {
        // Column 0 is Fornecedor in the setColumns call above; moving that column means changing
        // this index as well.
        if (grdTitulos->currentIndex().column() == 0)
            cxGrid2DBTableView1FornedeorPropertiesButtonClick(grdTitulos);
    });

    // The contract's installment.
    btnParcela = new ui::SpeedButton(QStringLiteral("..."), GBContratoDespesa);
    btnParcela->setObjectName(QStringLiteral("btnParcela"));
    btnParcela->setToolTip(QStringLiteral("Pesquisa a parcela do contrato (F3)"));
    if (auto* g = qobject_cast<QGridLayout*>(GBContratoDespesa->layout()))
        g->addWidget(btnParcela, 1, 3);
    ui::on(btnParcela, &QAbstractButton::clicked, this, [this] { btnParcelaClick(btnParcela); });
    // Unlike the grids' shortcuts, this one answers only while edtParcela itself has the focus, so
    // F3 elsewhere in the box is left alone.
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), edtParcela, nullptr, nullptr, Qt::WidgetShortcut);
    ui::on(f3, &QShortcut::activated, this, [this] {
        if (btnParcela->isEnabled())
            btnParcela->click();
    });
    // A typed installment number is looked up on leaving the field. btnParcelaClick calls the same
    // handler itself, because setting the text from code doesn't leave the field.
    edtParcela->onExit = [this](QObject* s) { edtParcelaExit(s); };
    edtDataVencimento->onExit = [this](QObject* s) { edtDataVencimentoExit(s); };

    // The distribution grid.
    grdDistribuicao->setColumns({ui::Coluna("CodigoContaContabil", "Código"),
                                 ui::ColunaLargura("ContaContabil", "Conta Contábil", 0, true),
                                 ui::Coluna("CodigoObjetoCusto", "Código"),
                                 ui::ColunaLargura("ObjetoCusto", "Objeto Custo", 0, true), ui::Coluna("Valor", "Valor")});
    auto* botoes = new QWidget(GBDistribuicao);
    auto* h = new QHBoxLayout(botoes);
    h->setContentsMargins(0, 0, 0, 0);
    // The buttons share one parent and one row, and appear in the order of the calls below.
    auto botao = [botoes, h](const char* nome, const char* texto, const char* dica) {
        auto* b = new ui::SpeedButton(S(texto), botoes);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(S(dica));
        h->addWidget(b);
        return b;
    };
    BIncluirDistribuicao = botao("BIncluirDistribuicao", "Incluir", "Inclui Distribuição Financeira");
    BExcluirDistribuicao = botao("BExcluirDistribuicao", "Excluir", "Exclui Distribuição Financeira");
    btnPesquisaContaContabil = botao("btnPesquisaContaContabil", "Conta...", "Pesquisa a conta contábil (F3)");
    btnPesquisaObjetoCusto = botao("btnPesquisaObjetoCusto", "Objeto Custo...", "Pesquisa o objeto de custo (F3)");
    // The stretch comes after the last button and takes the spare width, which keeps the buttons
    // together on the left.
    h->addStretch(1);
    if (auto* l = GBDistribuicao->layout())
        l->addWidget(botoes);
    ui::on(BIncluirDistribuicao, &QAbstractButton::clicked, this, [this] { BIncluirDistribuicaoClick(BIncluirDistribuicao); });
    ui::on(BExcluirDistribuicao, &QAbstractButton::clicked, this, [this] { BExcluirDistribuicaoClick(BExcluirDistribuicao); });
    ui::on(btnPesquisaContaContabil, &QAbstractButton::clicked, this,
           [this] { cxGrid5DBCodigoContaContabilPropertiesButtonClick(btnPesquisaContaContabil); });
    ui::on(btnPesquisaObjetoCusto, &QAbstractButton::clicked, this,
           [this] { cxGrid5DBCodObjetoCustoPropertiesButtonClick(btnPesquisaObjetoCusto); });
    // F3 in the account or cost-object column: its search.
    auto* f3Distribuicao =
        new QShortcut(QKeySequence(Qt::Key_F3), grdDistribuicao, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    ui::on(f3Distribuicao, &QShortcut::activated, this, [this] {
        // Columns 0 and 2 are the account and cost-object codes. Both are headed "Código", so they
        // can be told apart only by position, which must follow setColumns.
        const int coluna = grdDistribuicao->currentIndex().column();
        if (coluna == 0)
            cxGrid5DBCodigoContaContabilPropertiesButtonClick(grdDistribuicao);
        else if (coluna == 2)
            cxGrid5DBCodObjetoCustoPropertiesButtonClick(grdDistribuicao);
    });
    // The distribution shown is the current item's (its material).
    grdDistribuicao->datasetModel()->setRowFilter([this](int linha) {
        // Both sides are compared as whole numbers read from their text, so a number 15 and a text
        // " 15 " match. Null, empty or non-integer values count as 0.
        const auto inteiro = [](const QVariant& v) {
            bool ok = false;
            const qlonglong n = v.toString().trimmed().toLongLong(&ok);
            return ok ? n : 0;
        };
        const db::MemTable& i = *RxMemoryData;
        // With no item loaded the key is 0, and then only distribution rows without a material
        // pass the filter.
        const qlonglong item =
            i.active() && !i.isEmpty() ? inteiro(RxMemoryData->fieldByName(QStringLiteral("ProdutoPara")).value()) : 0;
        // The answer depends on the current row of another table, RxMemoryData. When that row
        // changes, filtraDistribuicao has to run so that the filter is evaluated again.
        return inteiro(RxMDistribuicaoCusto->fieldByName(QStringLiteral("ProdutoPara")).valueAt(linha)) == item;
    });

    // The grids' menus act as their buttons do, and only when these may; the
    // purchase-order grid shares the titles' menu. Enter moves to the next
    // cell: the inherited "Modifica" is not this menu's.
    Modifica1->setVisible(false);
    // The action goes through Adiciona1Click, which clicks the button, so button and menu can't
    // come to follow different rules.
    ui::on(Adiciona1, &QAction::triggered, this, [this] { Adiciona1Click(Adiciona1); });
    ui::on(Exclui1, &QAction::triggered, this, [this] { Exclui1Click(Exclui1); });
    FormKeyboard::setPopupMenu(grdTitulos, PopupMenu2);
    FormKeyboard::setPopupMenu(view_OC, PopupMenu2);
    auto* menuDistribuicao = new QMenu(grdDistribuicao);
    menuDistribuicao->setObjectName(QStringLiteral("PopupMenuDistribuicao"));
    // Each entry holds the button it stands for and tests it when triggered, not when built, so
    // enabling or hiding the button later also governs the menu entry and its key.
    const auto entrada = [this, menuDistribuicao](const char* nome, const QString& texto, const QKeySequence& tecla,
                                                  QAbstractButton* botao) {
        QAction* a = menuDistribuicao->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        a->setShortcut(tecla);
        ui::on(a, &QAction::triggered, this, [this, botao] {
            // isVisibleTo asks whether the button is shown within this form, whatever the state of
            // the form itself. A button in a hidden box therefore can't be triggered from the
            // menu.
            if (botao->isEnabled() && botao->isVisibleTo(this))
                botao->click();
        });
    };
    entrada("AdicionaDistribuicao1", QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert), BIncluirDistribuicao);
    entrada("ExcluiDistribuicao1", QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), BExcluirDistribuicao);
    FormKeyboard::setPopupMenu(grdDistribuicao, menuDistribuicao);

    // The footers: the sum of the values shown.
    const auto rodape = [](ui::DBGrid* g, const char* nome) {
        // The footer goes right below its grid, which only a box layout allows by index. With
        // another kind of layout the cast gives null and the footer is not inserted.
        auto* l = qobject_cast<QBoxLayout*>(g->parentWidget()->layout());
        auto* r = ui::GridFooter::sums(g, {{QStringLiteral("Valor"), QStringLiteral("###,###,###,##0.00")}},
                                       g->parentWidget());
        r->setObjectName(QLatin1String(nome));
        if (l)
            l->insertWidget(l->indexOf(g) + 1, r);
    };
    rodape(grdTitulos, "rodapeTitulos");
    rodape(grdDistribuicao, "rodapeDistribuicao");

    for (db::MemTable* t : {RxMDistribuicaoCusto}) {
        // The code fields fill their description fields as soon as they change. An unknown code
        // throws from the handler, so the description is written only for a code that was found.
        t->fieldByName(QStringLiteral("CodigoContaContabil")).onChange = [this](db::Field& f) {
            RxMDistribuicaoCustoCodigoContaContabilChange(f);
        };
        t->fieldByName(QStringLiteral("CodigoObjetoCusto")).onChange = [this](db::Field& f) {
            RxMDistribuicaoCustoCodigoObjetoCustoChange(f);
        };
        // The check belongs to the table and not to a button, so it also covers the post that
        // BIncluirDistribuicaoClick makes before it appends a row.
        t->beforePost = [this](db::Dataset&) { RxMDistribuicaoCustoBeforePost(); };
    }
}

// Adds the advance rows in cents, so 0.10 and 0.20 give 10 + 20 = 30 cents and exactly 0.30. Rows
// are read by index, which leaves the current record and any edit in progress alone. A closed
// table gives 0.
double TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::somaTitulosAdiantamento()
{
    db::MemTable& t = *RxMTitulos;
    if (!t.active())
        return 0;
    const db::Field& adiantamento = t.fieldByName(QStringLiteral("Adiantamento"));
    const db::Field& valor = t.fieldByName(QStringLiteral("Valor"));
    qint64 soma = 0;
    for (int i = 0; i < t.recordCount(); ++i)
        if (adiantamento.valueAt(i).toInt() == 1)
            soma += centavos(valor.valueAt(i).toDouble());
    return double(soma) / 100;
}

// Appends and posts one ordinary title; the table must already be open. sequencial is the caller's
// running number within the document, and aprovado is 1 or 0.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::adicionaTitulo(double valor, bool comValor, const QString& numero,
                                                            const QDate& vencimento, double fornecedor,
                                                            const QString& razao, int sequencial, int aprovado)
{
    db::MemTable& t = *RxMTitulos;
    t.append();
    // With comValor false the field stays unset. That keeps a title whose document states no value
    // distinct from one whose value came out as 0.
    if (comValor)
        t.fieldByName(QStringLiteral("Valor")).setAsFloat(valor);
    t.fieldByName(QStringLiteral("NumeroDuplicata")).setAsString(numero);
    if (vencimento.isValid())
        t.fieldByName(QStringLiteral("DataVencimento")).setValue(vencimento);
    // Setting the code runs RxMTitulosfornecedorChange, which checks the supplier and writes its
    // registered name. The caller's name must come after it to prevail. An unknown code throws
    // here, before the post.
    t.fieldByName(QStringLiteral("Fornecedor")).setAsFloat(fornecedor);
    t.fieldByName(QStringLiteral("RazaoSocial")).setAsString(razao);
    t.fieldByName(QStringLiteral("Sequencial")).setAsInteger(sequencial);
    t.fieldByName(QStringLiteral("Aprovado")).setAsInteger(aprovado);
    t.post();
}

// Works in two steps: advances are offered first, then the titles are made for what the advances
// don't cover. An NFe gives its own installments; other documents follow the carrier's plan or,
// without one, their invoices. codFornec, CodigoEmpresa, nValotTotalNF and the document must be
// set before, and RxMTitulos must be open.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::carregaTitulos()
{
    const bool nfe = vEspecieXML == QLatin1String("NFe");
    // Closed before binding, so that the rows of the document loaded before can't be offered for
    // this one, even when this generation doesn't open the query again.
    Q_Titulo_Adiantamento->close();
    Q_Titulo_Adiantamento->paramByName(QStringLiteral("CGC_FORNECEDOR")).setAsString(CNPJEmitente);
    Q_Titulo_Adiantamento->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa);
    if (geracao.titulosAdiantamento)
        Q_Titulo_Adiantamento->open();
    // The counter goes into Sequencial of the titles made below. It moves only when a title is
    // added, so the numbers have no gaps.
    int contador = 1;
    const QString emitente = L_Remetente->text();

    // 13. The supplier's advances offered.
    db::Query& a = *Q_Titulo_Adiantamento;
    ui::Dialogs& dialogos = ui::Dialogs::instance();
    // A generation without advances never opened the query.
    if (a.active() && a.recordCount() == 1) {
        if (dialogos.question(S("Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja "
                                "adicionar esse título na Nota Entrada?"))) {
            const double aberto = a.fieldByName(QStringLiteral("VALOR_ABERTO")).asFloat();
            db::MemTable& t = *RxMTitulos;
            t.append();
            // An advance never counts for more than the document: 800.00 open against a document
            // of 500.00 enters as 500.00, while 300.00 open enters whole.
            t.fieldByName(QStringLiteral("Valor")).setAsFloat(aberto > nValotTotalNF ? nValotTotalNF : aberto);
            t.fieldByName(QStringLiteral("NumeroDuplicata")).setAsString(a.fieldByName(QStringLiteral("NUMERO_TITULO")).asString());
            t.fieldByName(QStringLiteral("DataVencimento")).setValue(a.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime().date());
            // The query also finds titles of the supplier's head office and branches, whose code
            // may differ. The row carries the document's supplier in any case.
            t.fieldByName(QStringLiteral("Fornecedor")).setAsFloat(codFornec);
            t.fieldByName(QStringLiteral("RazaoSocial")).setAsString(emitente);
            const double seq = a.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
            // For an advance, Sequencial holds the key of the existing title, repeated in
            // SequencialTitulo. For the titles made below it is only a running number, so the
            // Adiantamento flag must be read before this field is interpreted.
            t.fieldByName(QStringLiteral("Sequencial")).setAsFloat(seq);
            t.fieldByName(QStringLiteral("Aprovado")).setAsInteger(a.fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asInteger());
            t.fieldByName(QStringLiteral("SequencialTitulo")).setAsFloat(seq);
            // The flag has to be set before the post: from then on beforeEdit refuses changes to
            // this row.
            t.fieldByName(QStringLiteral("Adiantamento")).setAsInteger(1);
            t.post();
        }
    } else if (a.active() && a.recordCount() > 1) {
        if (dialogos.question(S("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar "
                                "os títulos para adicionar na Nota Entrada?"))) {
            auto d = std::make_unique<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3>(*this);
            // The dialog needs the document's total before it is shown. showModal returns once the
            // choice is over, and the sum that follows reads RxMTitulos, so the chosen advances
            // must be in that table by then.
            d->rVALOR_TOTAL = nValotTotalNF;
            dialogos.showModal(d.get());
        }
    }

    // 14. Titles of the document. The advances are taken once, from the
    // first titles on, so titles and advances add up to the document.
    const qint64 adiantado = centavos(somaTitulosAdiantamento());
    // When the advances reach the document's total nothing is left to bill and no title is made.
    // With a total of 1000.00 and advances of 999.99 the loading goes on for the remaining cent. A
    // total of 0 is no ground for stopping.
    if (geracao.titulosAdiantamento && !(nValotTotalNF == 0 || centavos(nValotTotalNF) > adiantado))
        return;
    // restante is the part of the advances not yet set against a title; desconta draws it down
    // from one title to the next.
    qint64 restante = adiantado;
    const auto desconta = [&restante](qint64 v) {
        // With 500.00 of advances and titles of 300.00, 300.00 and 400.00, the results are 0,
        // 100.00 and 400.00, which together with the advances make up the 1000.00. A negative
        // value takes nothing from the advances and comes back unchanged.
        const qint64 tirado = std::min(restante, std::max<qint64>(v, 0));
        restante -= tirado;
        return v - tirado;
    };
    if (nfe) {
        for (const xml_import::DuplicataNFe& d : xml_import::LeDuplicatasNFe(documento())) {
            // An installment without a value leaves restante untouched, so the advance passes on
            // to the next one. A title brought down to 0 is still added and keeps its number and
            // due date.
            const qint64 v = d.vDup ? desconta(centavos(*d.vDup)) : 0;
            adicionaTitulo(double(v) / 100, d.vDup.has_value(), d.nDup, dataTexto(d.dVenc), codFornec, emitente,
                           contador, 0);
            ++contador;
        }
        // An NFe is done here: the carrier's plan and the read-only switch below concern the other
        // documents.
        return;
    }
    // Without a category 0 is bound. The query joins both category and supplier, so it returns no
    // row unless both exist, and no row means no plan.
    abreVerificaTransportadora(SeqCategoriaEntrada().isValid() ? SeqCategoriaEntrada().toDouble() : 0);
    // Editing is allowed first and withdrawn below only if a plan applies, so that a lock left by
    // an earlier document doesn't stay on.
    habilitaTitulos(true);
    db::Query& r = *Q_VerificaTransportadora;
    // The flag depends on the category, the carrier and the configuration, not on the installment,
    // so it is the same in all rows and the first one is enough.
    const bool plano = !r.isEmpty() && r.fieldByName(QStringLiteral("GERA_TITULO_FRETE_AUTO")).asInteger() == 1;
    const QDate emissao = dataTexto(DataEmissao);
    if (!plano) {
        const xml_import::PrestacaoCTe p = xml_import::LePrestacaoCTe(documento());
        const std::optional<double> primeiro = p.componentes.empty() ? std::nullopt : p.componentes.front().vComp;
        for (const xml_import::FaturaCTe& f : xml_import::LeFaturasCTe(documento())) {
            // The invoice's own value comes first. Without it, the first component of the freight
            // price is used if this generation allows that; otherwise the title is added with no
            // value.
            const std::optional<double> base = f.vOrig ? f.vOrig : geracao.componenteNaFaturaSemValor ? primeiro : std::nullopt;
            const qint64 v = base ? desconta(centavos(*base)) : 0;
            // Here the titles take the document's number and issue date, where those of an NFe
            // take the number and due date of each installment.
            adicionaTitulo(double(v) / 100, base.has_value(), NumeroNota, emissao, codFornec, emitente, contador, 0);
            ++contador;
        }
        return;
    }
    habilitaTitulos(false);
    // The advances come off the base once, before the percentages, so desconta isn't used for a
    // plan. A total that can't be read counts as 0.
    const qint64 base = centavos(xml_import::NumeroXml(ValorTotal).value_or(0)) - adiantado;
    qint64 feito = 0;
    for (int i = 0; i < r.recordCount(); ++i) {
        // Reads the row by index, without moving the query's current record.
        auto campo = [&r, i](const char* c) { return r.fieldByName(QLatin1String(c)).valueAt(i); };
        // Under criterion S the last installment takes what is left instead of its percentage.
        // Three of 33.33 % on 100.00 give 33.33, 33.33 and 33.34. This relies on the query's order
        // by NUMERO, since feito must already hold all the others.
        const bool sobra = campo("CRITERIO_APROVACAO_PARCELAS").toString() == QLatin1String("S")
                           && campo("NUMERO").toDouble() == campo("ULTIMA_PARCELA").toDouble();
        qint64 v;
        if (!sobra) {
            v = parcela(campo("PERCENTUAL").toDouble(), base);
            feito += v;
        } else {
            v = base - feito;
        }
        // Installments of zero or less make no title, and the counter doesn't move for them.
        if (v <= 0)
            continue;
        // Only the first installment of a plan with more than one is entered as approved, and only
        // under criterion S. A plan with a single installment enters unapproved.
        const bool aprovado = campo("CRITERIO_APROVACAO_PARCELAS").toString() == QLatin1String("S")
                              && campo("NUMERO").toDouble() == 1 && campo("ULTIMA_PARCELA").toDouble() > 1;
        // The due date counts from the document's issue date: DIAS_VENCIMENTO 30 falls thirty days
        // after it.
        adicionaTitulo(double(v) / 100, true, NumeroNota, emissao.addDays(campo("DIAS_VENCIMENTO").toInt()), codFornec,
                       emitente, contador, aprovado ? 1 : 0);
        ++contador;
    }
}

// Reads codFornec, so the supplier must be identified before. The query is reopened each time
// because supplier and category may both have changed, and it is left open for the caller to walk
// through.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::abreVerificaTransportadora(double categoria)
{
    db::Query& r = *Q_VerificaTransportadora;
    r.close();
    r.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(codFornec);
    r.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setAsFloat(categoria);
    r.open();
}

// The two buttons and the grid change together. The titles' menu tests the buttons before acting,
// so it is blocked along with them.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::habilitaTitulos(bool sim)
{
    sbInserirTitulo->setEnabled(sim);
    sbExcluirTitulo->setEnabled(sim);
    grdTitulos->setReadOnly(!sim);
}

// Makes the titles again from the category now on the screen; the titles of an NFe don't depend on
// it and are left alone. Advances are neither offered nor deducted here, so a plan is spread over
// the whole total.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::geraTitulosAutomaticos()
{
    if (vEspecieXML == QLatin1String("NFe"))
        return;
    abreVerificaTransportadora(edt_CategoriaEntrada->Value());
    habilitaTitulos(true);
    RxMTitulos->close();
    RxMTitulos->open();
    // Numbering starts at 0 here and at 1 in carregaTitulos.
    int contador = 0;
    db::Query& r = *Q_VerificaTransportadora;
    // The name shown is the carrier's from the plan query, where carregaTitulos uses the issuer's
    // name from the screen.
    const QString transportadora = r.isEmpty() ? QString() : r.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString();
    const QDate emissao = dataTexto(DataEmissao);
    // Without a plan each invoice gives one editable title with its own value. There is no
    // fallback to a freight component: an invoice without a value gives a title without one.
    if (r.isEmpty() || r.fieldByName(QStringLiteral("GERA_TITULO_FRETE_AUTO")).asInteger() != 1) {
        for (const xml_import::FaturaCTe& f : xml_import::LeFaturasCTe(documento())) {
            adicionaTitulo(f.vOrig.value_or(0), f.vOrig.has_value(), NumeroNota, emissao, codFornec, transportadora,
                           contador, 0);
            ++contador;
        }
        return;
    }
    habilitaTitulos(false);
    const qint64 base = centavos(xml_import::NumeroXml(ValorTotal).value_or(0));
    qint64 feito = 0;
    for (int i = 0; i < r.recordCount(); ++i) {
        auto campo = [&r, i](const char* c) { return r.fieldByName(QLatin1String(c)).valueAt(i); };
        qint64 v;
        // Here the last installment takes the remainder whatever the approval criterion. Three of
        // 33.33 % on 1000.00 give 333.30, 333.30 and 333.40, so the titles add up to the total.
        // The last must come after the others, as the query orders them.
        if (campo("ULTIMA_PARCELA").toDouble() != campo("NUMERO").toDouble()) {
            v = parcela(campo("PERCENTUAL").toDouble(), base);
            feito += v;
        } else {
            v = base - feito;
        }
        if (v <= 0)
            continue;
        // The first of several installments is entered as approved, without regard to the
        // criterion that carregaTitulos also asks for.
        const bool aprovado = campo("NUMERO").toDouble() == 1 && campo("ULTIMA_PARCELA").toDouble() > 1;
        adicionaTitulo(double(v) / 100, true, NumeroNota, emissao.addDays(campo("DIAS_VENCIMENTO").toInt()), codFornec,
                       transportadora, contador, aprovado ? 1 : 0);
        ++contador;
    }
}

// ---- the titles grid ----

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sbInserirTituloClick(QObject*)
{
    // Titles are inserted by hand only for a CTe; for other kinds the click does nothing.
    if (vEspecieXML != QLatin1String("CTe"))
        return;
    db::MemTable& t = *RxMTitulos;
    if (!t.active())
        t.open();
    t.append();
    t.fieldByName(QStringLiteral("Valor")).setAsFloat(0);
    t.fieldByName(QStringLiteral("NumeroDuplicata")).setAsString(QStringLiteral("0"));
    const QDate emissao = dataTexto(DataEmissao);
    if (emissao.isValid())
        t.fieldByName(QStringLiteral("DataVencimento")).setValue(emissao);
    // The code goes in before the name, because its change handler writes the registered name and
    // the issuer's name is to replace it.
    t.fieldByName(QStringLiteral("Fornecedor")).setAsFloat(codFornec);
    t.fieldByName(QStringLiteral("RazaoSocial")).setAsString(L_Remetente->text());
    // Depending on the generation, the row is either saved at once or left open for typing, with
    // the cursor in the supplier column. In the second case it isn't part of the posted rows until
    // the user leaves it.
    if (geracao.tituloNovoPostado) {
        t.post();
        return;
    }
    grdTitulos->setFocus();
    grdTitulos->setSelectedIndex(0);
}

// Has the same limit as inserting: only the titles of a CTe can be removed, and a closed or empty
// table is left as it is.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sbExcluirTituloClick(QObject*)
{
    if (vEspecieXML != QLatin1String("CTe"))
        return;
    db::MemTable& t = *RxMTitulos;
    if (!t.active() || t.isEmpty())
        return;
    // A title being inserted is dropped alone.
    t.remove();
}

// Validates the supplier code and fills in its name, both for typed codes and for those set by
// code. Clearing the code returns early and keeps the name already there.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMTitulosfornecedorChange(db::Field& f)
{
    if (f.isNull() || f.asString().isEmpty())
        return;
    db::Query q(this);
    q.setSql(QString::fromUtf8(kSqlRazaoFornecedor));
    q.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(f.asFloat());
    q.open();
    // In a generation that refuses with a message box, recusa comes first. Should it return, the
    // exception below still stops the change, so an unknown code never gets as far as the name.
    if (q.isEmpty() && geracao.recusaEmCaixa)
        recusa(S("Fornecedor não existe!"),
               geracao.caixaSemDocumento ? S("Fornecedor não existe!") : nNF + S(" - Fornecedor não existe!"),
               ui::MsgType::Information, QStringLiteral("Títulos"));
    if (q.isEmpty())
        throw Exception(S("Fornecedor não existe!"));
    RxMTitulos->fieldByName(QStringLiteral("RazaoSocial")).setAsString(q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString());
}

// Serves both the button and F3. An empty code from the search means nothing was chosen, and the
// title stays as it was.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid2DBTableView1FornedeorPropertiesButtonClick(QObject*)
{
    db::MemTable& t = *RxMTitulos;
    if (!t.active() || t.isEmpty())
        return;
    QString codigo;
    pesquisaColunaGrade(6, codigo);
    if (codigo.isEmpty())
        return;
    // A row already being edited or inserted stays in that state. On an advance title, edit() runs
    // into beforeEdit and the code is not written.
    if (t.state() == db::DatasetState::Browse)
        t.edit();
    // Assigning the code runs RxMTitulosfornecedorChange, which fills in the name, so there is no
    // need to do it here.
    t.fieldByName(QStringLiteral("Fornecedor")).setAsString(codigo);
}

// ---- the expense contract's installment ----

namespace {

// The contract's installments not yet paid nor taken by an inbound invoice.
const char* const kSqlParcelasContrato = R"sql(SELECT /*PRG 1766*/ T.SEQUENCIAL_TITULO_PAGAR "Sequencial",
       T.NUMERO_TITULO "Número Título", T.DATA_VENCIMENTO "Data Vencimento",
       TO_CHAR(T.VALOR, 'FM999G999G990D90') "Valor"
  FROM KORVA_FIN.TITULO_PAGAR T
  JOIN KORVA_FIN.CONTRATO C ON C.ID_CONTRATO = T.ID_CONTRATO
 WHERE C.ID_CONTRATO = :CONTRATO AND T.DATA_BAIXA IS NULL
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
 ORDER BY T.DATA_VENCIMENTO DESC)sql";

// Finds one installment by its number under the same conditions as the list above. The two must
// stay in step, or an installment picked from the list would not be found by edtParcelaExit. If a
// number occurs more than once, the earliest due date comes first.
const char* const kSqlParcelaContrato = R"sql(SELECT /*PRG 1766*/ T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO,
       T.DATA_VENCIMENTO, T.VALOR
  FROM KORVA_FIN.TITULO_PAGAR T
  JOIN KORVA_FIN.CONTRATO C ON C.ID_CONTRATO = T.ID_CONTRATO
 WHERE C.ID_CONTRATO = :CONTRATO AND T.NUMERO_TITULO = :NUMERO_TITULO AND T.DATA_BAIXA IS NULL
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
 ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO DESC)sql";

} // namespace

// Lets the user pick an installment of the contract and then hands over to edtParcelaExit, which
// fills in due date and value as if the number had been typed.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnParcelaClick(QObject*)
{
    edtParcela->setFocus();
    const double contrato = TextoParaValor(edtContrato->text(), 0);
    // The list is limited to one contract, so without a valid contract number there is nothing to
    // search, and a key kept from an earlier choice is cleared.
    if (contrato <= 0) {
        SeqTituloPagar = 0;
        ui::Dialogs::instance().warning(S("É necessário informar o contrato antes de pesquisar a parcela!"));
        return;
    }
    db::Params ps;
    ps.add(QStringLiteral("CONTRATO")).setAsFloat(contrato);
    QVariant escolhido;
    abrePesquisa(QString::fromUtf8(kSqlParcelasContrato), escolhido, 2, ps);
    // Closing the search without a choice keeps the installment chosen before.
    if (escolhido.toString().isEmpty())
        return;
    SeqTituloPagar = escolhido.toDouble();
    // The search returns the title's key, but the field shows the title's number, so the number is
    // read back by that key.
    NumeroTitulo = BuscaValor(QStringLiteral("KORVA_FIN.TITULO_PAGAR"), QStringLiteral("NUMERO_TITULO"),
                              QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), QString(), SeqTituloPagar)
                       .toString();
    edtParcela->setText(NumeroTitulo);
    edtParcelaExit(edtParcela);
}

// Looks up the number in the field among the contract's open installments. An empty field or a
// missing contract clears the number and the value, so that those of an earlier installment don't
// remain on screen.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtParcelaExit(QObject*)
{
    if (edtParcela->text().isEmpty()) {
        NumeroTitulo.clear();
        txtValor->clear();
        return;
    }
    const double contrato = TextoParaValor(edtContrato->text(), 0);
    if (contrato <= 0) {
        NumeroTitulo.clear();
        txtValor->clear();
        ui::Dialogs::instance().warning(S("É necessário informar o contrato!"));
        return;
    }
    db::Query q(this);
    q.setSql(QString::fromUtf8(kSqlParcelaContrato));
    q.paramByName(QStringLiteral("CONTRATO")).setAsFloat(contrato);
    // Title numbers are text and may hold more than digits, so the parameter's type is fixed
    // before its value is set.
    q.paramByName(QStringLiteral("NUMERO_TITULO")).setDataType(db::DataType::String);
    q.paramByName(QStringLiteral("NUMERO_TITULO")).setAsString(edtParcela->text());
    q.open();
    if (q.isEmpty())
        return;
    // Filling the field from code doesn't leave it, so the comparison with the entry date waits
    // until the user passes through the due date field.
    edtDataVencimento->setText(q.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
    NumeroTitulo = q.fieldByName(QStringLiteral("NUMERO_TITULO")).asString();
    txtValor->setText(db::formatFloat(QStringLiteral(",0.00"), q.fieldByName(QStringLiteral("VALOR")).asFloat()));
    // The pointer is set only when a caller wants the number back, hence the test before writing
    // through it.
    if (contextoLista.v_numero_titulo)
        *contextoLista.v_numero_titulo = NumeroTitulo;
}

// Warns when the installment falls due before the invoice's entry date. It is only a warning: the
// date stays in the field and nothing is blocked.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtDataVencimentoExit(QObject*)
{
    if (contrato_despesa != 1)
        return;
    const QDate vencimento = dataTexto(edtDataVencimento->text());
    const QDate entrada = dataTexto(edt_Data->text());
    // Equal dates are accepted. If either field holds no valid date there is nothing to compare,
    // and no warning appears.
    if (vencimento.isValid() && entrada.isValid() && vencimento < entrada)
        ui::Dialogs::instance().warning(S("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento "
                                          "da parcela do título do contrato!"));
}

// ---- the cost distribution ----

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BIncluirDistribuicaoClick(QObject*)
{
    db::MemTable& d = *RxMDistribuicaoCusto;
    if (!d.active())
        d.open();
    // The row in progress is posted first and goes through the beforePost check. If that throws,
    // no new row is appended and the user stays on the one to be completed.
    if (d.state() != db::DatasetState::Browse)
        d.post();
    d.append();
    d.fieldByName(QStringLiteral("Valor")).setAsFloat(0);
    db::MemTable& i = *RxMemoryData;
    if (i.active() && !i.isEmpty()) {
        d.fieldByName(QStringLiteral("id_item")).setValue(i.fieldByName(QStringLiteral("id_item")).value());
        // The material ties the row to its item: the grid's filter compares this field with the
        // current item's, and without it the new row would not be shown.
        d.fieldByName(QStringLiteral("ProdutoPara")).setValue(i.fieldByName(QStringLiteral("ProdutoPara")).value());
        d.fieldByName(QStringLiteral("CodigoAlmoxarifado")).setValue(i.fieldByName(QStringLiteral("CodigoAlmoxarifado")).value());
    }
    grdDistribuicao->setFocus();
    // Typing starts in the account code, the first column.
    grdDistribuicao->setSelectedIndex(0);
}

// Removes the current distribution row, but only if the grid is showing it. Otherwise the click
// could delete a row of another item, which the filter hides.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BExcluirDistribuicaoClick(QObject*)
{
    // The table as the grid shows it: the current item's rows; a row being
    // inserted is dropped alone.
    db::MemTable& d = *RxMDistribuicaoCusto;
    const ui::DatasetModel* m = grdDistribuicao->datasetModel();
    // recNo counts from 1 and the model's records from 0, so record 4 is asked for as 3. A
    // negative answer means the filter hides that record.
    if (!d.active() || m->rowCount() == 0 || m->rowOf(d.recNo() - 1) < 0)
        return;
    d.remove();
}

// To be called when the current item changes. It applies the filter again and, if the current
// record belongs to another item, moves to the first one shown.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::filtraDistribuicao()
{
    ui::DatasetModel* m = grdDistribuicao->datasetModel();
    m->refilter();
    // The current row is one the grid shows, so that its buttons act on it.
    db::MemTable& d = *RxMDistribuicaoCusto;
    // The move is made only in Browse state, so that a row being typed isn't disturbed. The
    // refilter must come first, since rowOf and recordOf answer for the rows now shown.
    if (d.active() && d.state() == db::DatasetState::Browse && m->rowCount() > 0 && m->rowOf(d.recNo() - 1) < 0)
        d.setRecNo(m->recordOf(0) + 1);
}

// Clicks the button instead of calling its handler, so the menu does nothing when a plan has
// disabled the button.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::Adiciona1Click(QObject*)
{
    if (sbInserirTitulo->isEnabled() && sbInserirTitulo->isVisibleTo(this))
        sbInserirTitulo->click();
}

// Follows the same rule as Adiciona1Click: a disabled or hidden button also rules out deleting
// from the menu.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::Exclui1Click(QObject*)
{
    if (sbExcluirTitulo->isEnabled() && sbExcluirTitulo->isVisibleTo(this))
        sbExcluirTitulo->click();
}

namespace {

// Puts a code chosen in a search into the current row. An empty code or a table without rows
// changes nothing. The assignment runs the field's change handler, which fills in the description
// or throws, and the row is left unposted for the user to complete.
void poeCodigo(db::MemTable& d, const char* campo, const QString& codigo)
{
    if (codigo.isEmpty() || !d.active() || d.isEmpty())
        return;
    if (d.state() == db::DatasetState::Browse)
        d.edit();
    d.fieldByName(QLatin1String(campo)).setAsString(codigo);
}

} // namespace

// Reached from the button and from F3 in the account column. The search may open with no row to
// receive the code; poeCodigo then drops the choice.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid5DBCodigoContaContabilPropertiesButtonClick(QObject*)
{
    QString codigo;
    pesquisaColunaGrade(8, codigo);
    poeCodigo(*RxMDistribuicaoCusto, "CodigoContaContabil", codigo);
}

// Works like the account search above, but writes the cost object's code.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid5DBCodObjetoCustoPropertiesButtonClick(QObject*)
{
    QString codigo;
    pesquisaColunaGrade(9, codigo);
    poeCodigo(*RxMDistribuicaoCusto, "CodigoObjetoCusto", codigo);
}

// Checks the account against the current company and the company it is a branch of. A cleared code
// returns early and leaves the description as it is.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoCodigoContaContabilChange(db::Field& f)
{
    if (f.isNull() || f.asString().isEmpty())
        return;
    db::Query q(this);
    q.setSql(QString::fromUtf8(kSqlContaContabil));
    q.paramByName(QStringLiteral("CONTA")).setAsFloat(f.asFloat());
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa);
    q.open();
    // The box, where this generation uses one, names the document by its number; the exception
    // after it stops the change even if recusa returns.
    if (q.isEmpty() && geracao.recusaEmCaixa)
        recusa(QString(), nNF + S(" - Conta Contábil não existe!"), ui::MsgType::Information, S("Distribuição de Custo"));
    if (q.isEmpty())
        throw Exception(S("Conta Contábil não existe!"));
    // The query sorts the company's own account first, so the other company's description is used
    // only when the company has no such account itself.
    RxMDistribuicaoCusto->fieldByName(QStringLiteral("ContaContabil")).setAsString(q.fieldByName(QStringLiteral("DESCRICAO")).asString());
}

// The code is typed text, so it is tested as a number before it is accepted: " 12 " is read as 12,
// while "12A" is refused just like a code that doesn't exist.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoCodigoObjetoCustoChange(db::Field& f)
{
    if (f.isNull() || f.asString().isEmpty())
        return;
    bool numero = false;
    const double codigo = f.asString().trimmed().toDouble(&numero);
    db::Query q(this);
    q.setSql(QString::fromUtf8(kSqlObjetoCusto));
    // The -1 only fills the parameter when the text isn't a number. The refusal doesn't depend on
    // what the query then finds, because numero is tested as well.
    q.paramByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setAsFloat(numero ? codigo : -1);
    q.open();
    if ((!numero || q.isEmpty()) && geracao.recusaEmCaixa)
        recusa(QString(), nNF + S(" - Objeto de Custo não existe!"), ui::MsgType::Information, S("Distribuição de Custo"));
    if (!numero || q.isEmpty())
        throw Exception(S("Objeto de Custo não existe!"));
    RxMDistribuicaoCusto->fieldByName(QStringLiteral("ObjetoCusto")).setAsString(q.fieldByName(QStringLiteral("DESCRICAO")).asString());
}

// Refuses a distribution row that has an account but a value of 0, the value that
// BIncluirDistribuicaoClick gives to new rows. A row still without an account may be posted with
// 0.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoBeforePost()
{
    db::MemTable& d = *RxMDistribuicaoCusto;
    const bool semValor =
        d.fieldByName(QStringLiteral("Valor")).asFloat() == 0 && d.fieldByName(QStringLiteral("CodigoContaContabil")).asFloat() > 0;
    if (semValor && geracao.recusaEmCaixa)
        recusa(QString(), S("É necessário informar o Valor! "), ui::MsgType::Error, QString());
    // Throwing from beforePost keeps the row from being saved, so it stays open for the value to
    // be typed.
    if (semValor)
        throw Exception(S("É necessário informar o Valor! "));
}

} // namespace korva
