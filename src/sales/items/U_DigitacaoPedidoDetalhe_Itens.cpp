// The order header's lines: the item query and its events, the item
// buttons, the minimum-price column and the checks that decide a post.
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Session.h"
#include "framework/FormKeyboard.h"
#include "sales/items/ItemPedidoSql.h"
#include "sales/items/PrecoItem.h"
#include "sales/items/U_DigitacaoPedidoDetalheProduto.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBTableView.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QColor>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include <utility>

namespace korva {

namespace {

// Builds a parameter list from name and value pairs and keeps their order. The order matters to
// Q_Item_PedidoAfterPost, which reads the item back as the first entry by position.
db::Params parametros(std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    db::Params p;
    for (const auto& [nome, valor] : valores)
        p.add(QLatin1String(nome)).setValue(valor);
    return p;
}

const QColor kSelecionado(0x0A, 0x24, 0x6A);

} // namespace

// Wires the queries, the grid, the menu and the commission tab to controls that must already
// exist, such as cxGridItens, the item buttons and tabComissao. It is meant to run once for a
// form: a second call would connect every button again, and one click would then act twice.
void TF_DigitacaoPedidoDetalhe::setupItens()
{
    Q_Item_Pedido.setParent(this);
    Q_Item_Pedido.setObjectName(QStringLiteral("Q_Item_Pedido"));
    Q_Item_Pedido.setSql(SqlItemPedido());
    // Changes to a line first stay in memory. They reach the database when Q_Item_PedidoAfterPost
    // or Q_Item_PedidoAfterDelete applies them, through the three statements set below.
    Q_Item_Pedido.setCachedUpdates(true);
    // Gives the parameter a value before the first opening, because Q_Item_PedidoBeforeOpen leaves
    // it untouched when there is no order list.
    Q_Item_Pedido.paramByName(QStringLiteral("V_INDICE_DOLAR")).setValue(0.0);
    db::UpdateSql& u = Q_Item_Pedido.updateSql();
    u.insertSQL = QStringList{SqlItemPedidoInsert()};
    u.modifySQL = QStringList{SqlItemPedidoModify()};
    u.deleteSQL = QStringList{SqlItemPedidoDelete()};
    Q_Item_Pedido.beforeOpen = [this](db::Dataset& d) { Q_Item_PedidoBeforeOpen(d); };
    Q_Item_Pedido.afterOpen = [this](db::Dataset& d) { Q_Item_PedidoAfterOpen(d); };
    Q_Item_Pedido.beforeInsert = [this](db::Dataset& d) { Q_Item_PedidoBeforeInsert(d); };
    Q_Item_Pedido.afterInsert = [this](db::Dataset& d) { Q_Item_PedidoAfterInsert(d); };
    // AtualizaPrecoMinimoGrade takes this handler off while it walks through the rows and puts it
    // back afterwards, so it must not be assumed to be set at every moment.
    Q_Item_Pedido.afterScroll = [this](db::Dataset& d) { Q_Item_PedidoAfterScroll(d); };
    Q_Item_Pedido.beforePost = [this](db::Dataset& d) { Q_Item_PedidoBeforePost(d); };
    Q_Item_Pedido.afterPost = [this](db::Dataset& d) { Q_Item_PedidoAfterPost(d); };
    Q_Item_Pedido.beforeDelete = [this](db::Dataset& d) { Q_Item_PedidoBeforeDelete(d); };
    Q_Item_Pedido.afterDelete = [this](db::Dataset& d) { Q_Item_PedidoAfterDelete(d); };
    DSQ_Item_Pedido.setParent(this);
    DSQ_Item_Pedido.setDataset(&Q_Item_Pedido);
    Q_Peso.setParent(this);
    Q_Peso.setSql(SqlPesoPedido());
    Q_PPL_TABELA_PRECO.setParent(this);
    // The names of the fifteen parameters are matched one by one in AbrePrecoTabelaItem. A
    // parameter added here needs its value there as well.
    Q_PPL_TABELA_PRECO.setSql(QStringLiteral(
        "SELECT /*PRG#270*/ * FROM KORVA_VEN.PKG_TABELA_PRECO__PPL_TABELA_PRECO(:SEQ_TABELA_PRECO, :SEQ_PRODUTO, "
        ":CODIGO_EMPRESA, :CODIGO_CLIENTE, :SEQ_CONDICAO_PAGAMENTO, CAST(:DATA AS timestamp), :SEQUENCIAL_LINHA, "
        ":SEQUENCIAL_REGIAO_VENDA, :CODIGO_REPRESENTANTE, :SEQ_ESPECIE_COBRANCA, :ID_SECAO_COMERCIAL, :PESO, "
        ":QUANTIDADE_PREVISTA, :SEQUENCIAL_ITEM_PEDIDO, :ID_CAMPANHA_FIFO)"));

    const auto coluna = [](const char* f, const char* t, bool visivel = true) {
        ui::DatasetModel::Column c;
        c.fieldName = QLatin1String(f);
        c.title = QString::fromUtf8(t);
        c.readOnly = true;
        c.visible = visivel;
        return c;
    };
    cxGridItens->setDataSource(&DSQ_Item_Pedido);
    cxGridItens->setReadOnly(true);
    // This column holds text, since AtualizaPrecoMinimoGrade writes the price already formatted,
    // so its alignment to the right is asked for explicitly.
    auto precoMinimo = coluna("PRECO_MINIMO", "Preço Mínimo");
    precoMinimo.alignment = Qt::AlignRight | Qt::AlignVCenter;
    // The positions count: eventFilter shows its hint on column 3, which is "Nº Itens" when
    // counted from zero, and mostraColunaItem takes a position in this list. Moving a column means
    // changing both users.
    cxGridItens->setColumns({coluna("CODIGO_PRODUTO", "Produto"), coluna("NOME", "Descrição"),
                             coluna("DATA_VALIDADE", "Validade"), coluna("QUANTIDADE_ITEM_FATOR", "Nº Itens"),
                             coluna("QUANTIDADE_ITEM", "Quantidade"), coluna("PESO_ITEM", "Peso"),
                             coluna("TIPO_UNIDADE_MEDIDA", "Und"), coluna("VALOR_UNITARIO", "Unitário"), precoMinimo,
                             coluna("VALOR_TOTAL", "Total"), coluna("QUANTIDADE_ORIGINAL", "Qtde Original"),
                             coluna("QUANTIDADE_EXPEDIDO", "Unidade"), coluna("NUMERO_TABELA", "Código"),
                             coluna("DESCRICAO_TABELA", "Tabela de Preço")});
    // Cancelled lines red, lines cut whole green, prices under the minimum red.
    cxGridItens->datasetModel()->cellStyle = [this](int row, int column, int role) -> QVariant {
        // The grid may ask for a row the dataset does not hold, for instance around a reopening;
        // an empty answer leaves the cell in its default style.
        if (!Q_Item_Pedido.active() || row >= Q_Item_Pedido.recordCount())
            return {};
        // The current line white on dark blue.
        const bool atual = Q_Item_Pedido.recNo() == row + 1 && cxGridItens->hasFocus();
        // Rows count from zero and recNo from one, hence the row + 1 above. Only the current row
        // gets a background, and only while the grid has the focus.
        if (role == Qt::BackgroundRole)
            return atual ? QVariant(kSelecionado) : QVariant();
        if (role != Qt::ForegroundRole)
            return {};
        // Decided before the warning colours, because red or green text would be hard to read on
        // the dark selection.
        if (atual)
            return QColor(Qt::white);
        const auto valor = [&](const char* f) { return Q_Item_Pedido.fieldByName(QLatin1String(f)).valueAt(row); };
        // The first match wins: a cancelled line is red even if it was also cut, and a line cut
        // whole is green without a look at its price.
        if (valor("ROTULO").toString() == QLatin1String("CANCELADO"))
            return QColor(Qt::red);
        if (valor("QUANTIDADE").toDouble() == 0 && valor("QUANTIDADE_CORTE").toDouble() > 0)
            return QColor(Qt::darkGreen);
        if (vPERMITE_LIBERAR_PRECO_VENDA && Q_Item_Pedido.state() == db::DatasetState::Browse) {
            bool ok = false;
            // The minimum is display text, so it is turned back into a number: 1.234,5000 loses
            // its thousands point, the comma becomes a decimal point and 1234.5 results. An empty
            // text fails the conversion and leaves the line uncoloured.
            const double minimo = valor("PRECO_MINIMO").toString().replace(u'.', QString()).replace(u',', u'.').toDouble(&ok);
            if (ok && valor("VALOR_UNITARIO").toDouble() < minimo)
                return QColor(Qt::red);
        }
        (void)column;
        return {};
    };
    // The hint of "Nº Itens", on its data cells only.
    cxGridItens->viewport()->installEventFilter(this);
    // The double click calls the handler and not the button. A disabled B_Altera still stops it,
    // because acaoItem tests the button before it runs the action.
    ui::on(cxGridItens, &QAbstractItemView::doubleClicked, this, [this] { B_AlteraClick(); });
    ui::on(B_Adiciona, &QAbstractButton::clicked, this, [this] { B_AdicionaClick(); });
    ui::on(B_Altera, &QAbstractButton::clicked, this, [this] { B_AlteraClick(); });
    ui::on(B_Exclui, &QAbstractButton::clicked, this, [this] { B_ExcluiClick(); });
    b_Composicao = new ui::SpeedButton(S("Incluir Produto Composição"), gbAdicionaItensBO);
    b_Composicao->setObjectName(QStringLiteral("b_Composicao"));
    auto* hbo = new QHBoxLayout(gbAdicionaItensBO);
    // Receives the row's layout before b_Composicao is added, so whatever it adds there comes
    // ahead of that button.
    setupRefaturamento(hbo);
    hbo->addWidget(b_Composicao);
    hbo->addStretch(1);
    ui::on(b_Composicao, &QAbstractButton::clicked, this, [this] { b_ComposicaoClick(); });
    // The grid's menu acts as its buttons do, and only when they may.
    PopupMenu5 = new QMenu(cxGridItens);
    PopupMenu5->setObjectName(QStringLiteral("PopupMenu5"));
    // Makes a menu entry that presses its button. The lambda copies the button's pointer when the
    // entry is made, so the button has to exist by then. The visibility is asked relative to the
    // window, which also refuses a button whose enclosing group is hidden.
    const auto entrada = [this](const char* nome, const QString& texto, const QKeySequence& tecla,
                                QAbstractButton* botao) {
        QAction* a = PopupMenu5->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        a->setShortcut(tecla);
        ui::on(a, &QAction::triggered, this, [botao] {
            if (botao->isEnabled() && botao->isVisibleTo(botao->window()))
                botao->click();
        });
        return a;
    };
    entrada("Adiciona2", S("&Adiciona"), QKeySequence(Qt::Key_Insert), B_Adiciona);
    entrada("Exclui2", S("Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    IncluirProdutoBoletimOcorrencia1 = entrada("IncluirProdutoBoletimOcorrencia1", S("Incluir Produto do Boletim Ocorrência"),
                                               QKeySequence(), B_AdicionaItens);
    IncluirProdutoComposicao1 = entrada("IncluirProdutoComposicao1", S("Incluir Produto Composição"), QKeySequence(),
                                        b_Composicao);
    FormKeyboard::setPopupMenu(cxGridItens, PopupMenu5);
    // The order's commission entries.
    Q_ItemComissao.setParent(this);
    Q_ItemComissao.setObjectName(QStringLiteral("Q_ItemComissao"));
    // The window sum repeats the order's balance on each row: entries with operation C add and the
    // others subtract. One C of 100 and one other entry of 30 give 70 on both rows, so
    // Q_ItemComissaoAfterOpen can read the total from whichever row is current.
    Q_ItemComissao.setSql(QStringLiteral(R"sql(SELECT /*PRG#270*/ C.DATA_CRIACAO, C.DATA, E.NOME, C.OPERACAO, C.DOCUMENTO,
       C.SEQUENCIAL_TITULO_LIBERACAO, C.VALOR_BASE, C.ALIQUOTA_COMISSAO, C.VALOR VALOR_COMISSAO,
       SUM(CASE WHEN C.OPERACAO = 'C' THEN C.VALOR ELSE -C.VALOR END) OVER () VALOR_COMISSAO_TOTAL
  FROM KORVA_FIN.CONTA_CORRENTE_AGENTE C
  JOIN KORVA_FIN.ESPECIE_COMISSAO E ON E.ID_ESPECIE_COMISSAO = C.ID_ESPECIE_COMISSAO
 WHERE C.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 ORDER BY C.DATA_CRIACAO, C.ID_CONTA_CORRENTE_AGENTE)sql"));
    Q_ItemComissao.setCachedUpdates(true);
    Q_ItemComissao.afterOpen = [this](db::Dataset& d) { Q_ItemComissaoAfterOpen(d); };
    DS_ItemComissao.setParent(this);
    DS_ItemComissao.setDataset(&Q_ItemComissao);
    auto* vc = new QVBoxLayout(tabComissao);
    cxGridComissao = new ui::DBTableView(tabComissao);
    cxGridComissao->setObjectName(QStringLiteral("cxGridComissao"));
    cxGridComissao->setDataSource(&DS_ItemComissao);
    cxGridComissao->setReadOnly(true);
    cxGridComissao->setColumns({coluna("DATA_CRIACAO", "Data Criação"), coluna("DATA", "Data Liberação"),
                                coluna("NOME", "Espécie"), coluna("OPERACAO", "Operação"),
                                coluna("DOCUMENTO", "Documento"), coluna("SEQUENCIAL_TITULO_LIBERACAO", "Título Liberação"),
                                coluna("VALOR_BASE", "Valor Base"), coluna("ALIQUOTA_COMISSAO", "Aliquota (%)"),
                                coluna("VALOR_COMISSAO", "Valor Comissão")});
    vc->addWidget(cxGridComissao, 1);
    lblComissaoTotal = new QLabel(tabComissao);
    lblComissaoTotal->setObjectName(QStringLiteral("lblComissaoTotal"));
    lblComissaoTotal->setAlignment(Qt::AlignRight);
    vc->addWidget(lblComissaoTotal);
    // Below the grid: the price warning and the order's weight.
    auto* rodape = new QWidget(Tab_Produto);
    rodape->setObjectName(QStringLiteral("pnlRodapeItens"));
    auto* hr = new QHBoxLayout(rodape);
    hr->setContentsMargins(0, 0, 0, 0);
    pnlMensagemGrid = new QFrame(rodape);
    pnlMensagemGrid->setObjectName(QStringLiteral("pnlMensagemGrid"));
    auto* hm = new QHBoxLayout(pnlMensagemGrid);
    hm->setContentsMargins(0, 0, 0, 0);
    auto* aviso = new QLabel(S("* Preço unitário venda menor que o preço mínimo permitido"), pnlMensagemGrid);
    aviso->setObjectName(QStringLiteral("lblMensagemGrid"));
    aviso->setStyleSheet(QStringLiteral("color: red"));
    hm->addWidget(aviso);
    // Hidden until AtualizaPrecoMinimoGrade has compared the prices, so an order without lines
    // under their minimum never shows the warning.
    pnlMensagemGrid->setVisible(false);
    hr->addWidget(pnlMensagemGrid);
    hr->addStretch(1);
    lblPesoPedido = new QLabel(rodape);
    lblPesoPedido->setObjectName(QStringLiteral("lblPesoPedido"));
    hr->addWidget(lblPesoPedido);
}

// Handles the hint of the item grid. Tooltip events of the viewport end here, so no other tooltip
// appears over the cells; everything else, the leave event included, goes on to the base class.
bool TF_DigitacaoPedidoDetalhe::eventFilter(QObject* watched, QEvent* event)
{
    if (cxGridItens && watched == cxGridItens->viewport()) {
        if (event->type() == QEvent::ToolTip) {
            auto* e = static_cast<QHelpEvent*>(event);
            const QModelIndex i = cxGridItens->indexAt(e->pos());
            // Column 3 is "Nº Itens" in the list given to the grid in setupItens. An invalid index
            // means the pointer is past the last row, where no hint is due.
            if (i.isValid() && i.column() == 3) {
                // Once per record: moving within it does not show it again.
                if (i.row() != m_registroDica)
                    QToolTip::showText(e->globalPos(), S("Base de calculo para variação de preços por unidade vendida"),
                                       cxGridItens->viewport());
                // Keeps the row whose hint was shown. The value -1, set when the pointer leaves
                // the column or the grid, matches no row, so coming back to the same row shows the
                // hint again.
                m_registroDica = i.row();
            } else {
                QToolTip::hideText();
                m_registroDica = -1;
            }
            return true;
        }
        if (event->type() == QEvent::Leave) {
            QToolTip::hideText();
            m_registroDica = -1;
        }
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

// Takes the order number from the open lines when there are some and from the header otherwise, so
// an order without lines can still show its commission entries.
void TF_DigitacaoPedidoDetalhe::AbreComissaoPedido()
{
    Q_ItemComissao.close();
    Q_ItemComissao.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
        .setValue(Q_Item_Pedido.active() && !Q_Item_Pedido.isEmpty()
                      ? Q_Item_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value()
                      : campo("SEQUENCIAL_PEDIDO").value());
    Q_ItemComissao.open();
}

void TF_DigitacaoPedidoDetalhe::Q_ItemComissaoAfterOpen(db::Dataset& d)
{
    // Each opening sets the formats anew, as the handler receives the dataset freshly opened.
    for (const char* f : {"VALOR_BASE", "ALIQUOTA_COMISSAO", "VALOR_COMISSAO"})
        d.fieldByName(QLatin1String(f)).setDisplayFormat(QStringLiteral("###,###0.00"));
    // The total sits on the rows themselves, so an order without entries has none to read and
    // shows zero.
    const double total = d.isEmpty() ? 0 : d.fieldByName(QStringLiteral("VALOR_COMISSAO_TOTAL")).asFloat();
    lblComissaoTotal->setText(db::formatFloat(QStringLiteral("###,##0.00"), total));
}

// Rereads the lines with the order number of the header. The opening runs Q_Item_PedidoBeforeOpen
// and Q_Item_PedidoAfterOpen, which bind the index, set the formats and work out the minimum
// prices. Changes not yet applied and the current position are not carried over by this method.
void TF_DigitacaoPedidoDetalhe::AbreItensPedido()
{
    Q_Item_Pedido.close();
    Q_Item_Pedido.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO").value());
    Q_Item_Pedido.open();
    LePesoPedido();
}

// The weight comes from the database and not from the grid, so a changed line counts only after it
// was applied. That is why Q_Item_PedidoAfterPost calls this after applyUpdates.
void TF_DigitacaoPedidoDetalhe::LePesoPedido()
{
    Q_Peso.close();
    Q_Peso.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO").value());
    Q_Peso.open();
    const double peso = Q_Peso.isEmpty() ? 0 : Q_Peso.fieldByName(QStringLiteral("PESO_BRUTO")).asFloat();
    lblPesoPedido->setText(S("Peso: ") + db::formatFloat(QStringLiteral("#,###,###,##0.000"), peso));
}

// Puts the index of the order's price table into the order list, from where
// Q_Item_PedidoBeforeOpen binds it. It therefore has to run before the lines are opened to have an
// effect on them. When no table matches, the value becomes zero.
void TF_DigitacaoPedidoDetalhe::ValidaIndiceDolar()
{
    if (BuscaConfig(QStringLiteral("codigo_pais_empresa")).toString() != QLatin1String("5860") || !lista())
        return;
    lista()->vCodigoIndiceTabelaPreco =
        db::firstValue(QStringLiteral("SELECT /*PRG#270*/ T.CODIGO_INDICE FROM KORVA_VEN.TABELA_PRECO T "
                                "JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE "
                                "WHERE T.NUMERO_TABELA = :NUMERO AND (T.CODIGO_EMPRESA IS NULL OR T.CODIGO_EMPRESA = :EMPRESA) "
                                "ORDER BY T.SEQUENCIAL_TABELA_PRECO LIMIT 1"),
                 parametros({{"NUMERO", campo("NUMERO_TABELA").value()}, {"EMPRESA", campo("CODIGO_EMPRESA").value()}}))
            .toDouble();
}

// A setting that cannot be read counts as switched off. In Q_Item_PedidoBeforePost this means the
// branch that checks the base, table and minimum prices is not entered.
bool TF_DigitacaoPedidoDetalhe::ValidaTabelaPreco()
{
    try {
        return BuscaConfig(QStringLiteral("UTILIZA_TABELA_PRECO")).toInt() == 1;
    } catch (...) {
        return false;
    }
}

// The payment term can be changed only while the order has no stored line, because the price
// function receives it for every line and the prices already agreed would no longer fit. The lines
// are counted in the database, so this has to follow applyUpdates after a post or a delete.
void TF_DigitacaoPedidoDetalhe::HabilitaCondicaoPagamento()
{
    const bool livre = QuantidadeItensPedido(campo("SEQUENCIAL_PEDIDO").asFloat()) <= 0;
    edtCondicaoPagamento->setEnabled(livre);
    B_CondicaoPagamento->setEnabled(livre);
    QPalette p = edtCondicaoPagamento->palette();
    // The background is set by hand to match the state: white when the term can be changed, light
    // grey when it is locked.
    p.setColor(QPalette::Base, livre ? QColor(Qt::white) : QColor(240, 240, 240));
    edtCondicaoPagamento->setPalette(p);
}

// Counts stored lines only. During the post of a new line that line is not included yet, which the
// limit check in Q_Item_PedidoBeforePost relies on.
double TF_DigitacaoPedidoDetalhe::QuantidadeItensPedido(double seqPedido)
{
    return db::firstValue(QStringLiteral("SELECT /*PRG#4189*/ COUNT(*) QTD_ITENS FROM KORVA_VEN.ITEM_PEDIDO "
                                   "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                    parametros({{"SEQUENCIAL_PEDIDO", seqPedido}}))
        .toDouble();
}

// Answers true when the line has no lot, which is when the query returns no row. If there is a
// lot, the same row supplies the product's code and description for the message, and the answer is
// false. The first argument is not used.
bool TF_DigitacaoPedidoDetalhe::PermiteCortarItem(const QString&, double SequencialItemPedido)
{
    db::Query q;
    q.setSql(QStringLiteral("SELECT /*PRG#270*/ P.CODIGO_PRODUTO, P.DESCRICAO FROM KORVA_VEN.ITEM_PEDIDO I "
                            "JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
                            "WHERE I.SEQUENCIAL_ITEM_PEDIDO = :ITEM AND EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_PEDIDO_LOTE L "
                            "WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)"));
    q.paramByName(QStringLiteral("ITEM")).setValue(SequencialItemPedido);
    q.open();
    if (q.isEmpty())
        return true;
    ui::Dialogs::instance().information(S("ATENÇÃO: O produto ") + q.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString()
                                        + S(" - ") + q.fieldByName(QStringLiteral("DESCRICAO")).asString()
                                        + S(" encontra-se em expedição! Não será possível realizar o corte de produtos."));
    return false;
}

// The korva:: prefix is needed: without it the name would find this method itself and the call
// would never end.
double TF_DigitacaoPedidoDetalhe::Truncar(double Valor) { return korva::Truncar(Valor); }

// Runs the price function and leaves its result open in Q_PPL_TABELA_PRECO for the caller to read.
// Apart from the date in front, the arguments come in the reverse order of the SQL, and since they
// are nearly all doubles, two swapped ones would compile without a word. The dataset is shared, so
// the next call replaces the result.
void TF_DigitacaoPedidoDetalhe::AbrePrecoTabelaItem(const QDateTime& Data, double IdCampanhaFifo,
                                                    double SequencialItemPedido, double QuantidadePrevista,
                                                    double Peso, double IdSecaoComercial, double SeqEspecieCobranca,
                                                    double CodigoRepresentante, double SequencialRegiaoVenda,
                                                    double SequencialLinha, double SeqCondicaoPagamento,
                                                    double CodigoCliente, double CodigoEmpresa, double SeqProduto,
                                                    double SeqTabelaPreco)
{
    db::Query& q = Q_PPL_TABELA_PRECO;
    q.close();
    const auto p = [&q](const char* nome, const QVariant& v) { q.paramByName(QLatin1String(nome)).setValue(v); };
    p("SEQ_TABELA_PRECO", SeqTabelaPreco);
    p("SEQ_PRODUTO", SeqProduto);
    p("CODIGO_EMPRESA", CodigoEmpresa);
    p("CODIGO_CLIENTE", CodigoCliente);
    p("SEQ_CONDICAO_PAGAMENTO", SeqCondicaoPagamento);
    p("DATA", Data);
    p("SEQUENCIAL_LINHA", SequencialLinha);
    p("SEQUENCIAL_REGIAO_VENDA", SequencialRegiaoVenda);
    p("CODIGO_REPRESENTANTE", CodigoRepresentante);
    p("SEQ_ESPECIE_COBRANCA", SeqEspecieCobranca);
    p("ID_SECAO_COMERCIAL", IdSecaoComercial);
    p("PESO", Peso);
    p("QUANTIDADE_PREVISTA", QuantidadePrevista);
    p("SEQUENCIAL_ITEM_PEDIDO", SequencialItemPedido);
    p("ID_CAMPANHA_FIFO", IdCampanhaFifo);
    q.open();
}

// Binds the index that ValidaIndiceDolar left in the order list when the company's country code is
// 5860. For any other country the stored index is set back to zero, so that no value of an earlier
// order stays behind. Without an order list the parameter keeps what it had.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeOpen(db::Dataset&)
{
    if (!lista())
        return;
    if (BuscaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toString() == QLatin1String("5860"))
        Q_Item_Pedido.paramByName(QStringLiteral("V_INDICE_DOLAR")).setValue(lista()->vCodigoIndiceTabelaPreco);
    else
        lista()->vCodigoIndiceTabelaPreco = 0;
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterOpen(db::Dataset& d)
{
    // Looks each field up with findField and passes over a missing one, so the list of formats can
    // name fields that a given item query does not return.
    const auto formato = [&d](const char* f, const char* m) {
        if (db::Field* c = d.findField(QLatin1String(f)))
            c->setDisplayFormat(QLatin1String(m));
    };
    formato("DESCONTO", "#,###,###,##0.00");
    formato("VALOR_UNITARIO", "###,##0.0000");
    formato("VALOR_UNITARIO_FATURAMENTO", "###,##0.0000");
    for (const char* f : {"PRECO_CUSTO", "PESO_MINIMO_EXPEDICAO", "VALOR_TOTAL_FATURAMENTO"})
        formato(f, "###,##0.00");
    for (const char* f : {"QUANTIDADE_FATURAMENTO", "QUANTIDADE_AUXILIAR", "QUANTIDADE_EXPEDIDO", "PESO_ITEM"})
        formato(f, "###,###0.000");
    formato("QUANTIDADE_ITEM", "###,##0.#");
    // True only when the country code is 5860 and the order's index equals the configured foreign
    // currency. The totals then show three decimals instead of two.
    const bool estrangeira = BuscaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toString() == QLatin1String("5860")
                             && lista()
                             && BuscaConfig(QStringLiteral("MOEDA_ESTRANGEIRA1")).toDouble()
                                    == lista()->vCodigoIndiceTabelaPreco;
    formato("VALOR_TOTAL", estrangeira ? "###,###0.000" : "#,###,###,##0.00");
    formato("VALOR_TOTAL_GERAL_PEDIDO", estrangeira ? "###,##0.000" : "###,##0.00");
    if (MainTable && lista() && lista()->vExibirQtdeNegociadaMixProduto)
        AtualizaRestante();
    // Comes after the formats and works on the rows just opened, so each reopening of the lines
    // also brings the minimum prices up to date.
    AtualizaPrecoMinimoGrade();
}

// Asks the price function for the minimum of each line, writes it into the grid as text and then
// decides whether the warning shows. It returns at once for a closed order, whose lines keep
// whatever the query gave. Each row costs one call to the database, and the price dataset ends on
// the last line's result.
void TF_DigitacaoPedidoDetalhe::AtualizaPrecoMinimoGrade()
{
    if (!MainTable || campo("FECHADO").asFloat() > 0 || !Q_Item_Pedido.active())
        return;
    TF_DigitacaoPedido* l = lista();
    // The company chosen in the order list goes before the one in the header;
    // Q_Item_PedidoBeforePost picks it the same way, so the grid and the check ask for the same
    // price.
    const double empresa = l && l->Q_Empresa.active() && !l->Q_Empresa.isEmpty()
                               ? l->Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()
                               : campo("CODIGO_EMPRESA").asFloat();
    const int colunaMinimo = Q_Item_Pedido.fieldByName(QStringLiteral("PRECO_MINIMO")).index();
    const int atual = Q_Item_Pedido.recNo();
    // The loop moves the current record for each row. With the handler in place each move would
    // run Q_Item_PedidoAfterScroll and switch the buttons; with the controls enabled the grid
    // would follow along.
    const auto rolagem = std::exchange(Q_Item_Pedido.afterScroll, nullptr);
    Q_Item_Pedido.disableControls();
    const auto valor = [this](const char* f, int r) { return Q_Item_Pedido.fieldByName(QLatin1String(f)).valueAt(r); };
    for (int r = 0; r < Q_Item_Pedido.recordCount(); ++r) {
        // Normally the line's own factor quantity decides the price. With negotiated quantities it
        // is the larger of the planned quantity and the total: 500 planned against 320 entered
        // asks for the price at 500.
        double q = valor("QUANTIDADE_ITEM_FATOR", r).toDouble();
        if (l && l->vExibirQtdeNegociadaMixProduto)
            q = std::max(campo("QUANTIDADE_PREVISTA").asFloat(), valor("TOTAL_QUANTIDADE_ITEM", r).toDouble());
        // A line stores its price table only when it differs from the order's, so an empty value
        // means the order's table applies.
        const QString tabelaLinha = valor("SEQUENCIAL_TABELA_PRECO", r).toString();
        const double tabela = tabelaLinha.isEmpty() ? campo("SEQUENCIAL_TABELA_PRECO").asFloat() : tabelaLinha.toDouble();
        AbrePrecoTabelaItem(campo("DATA_EMISSAO").asDateTime(), valor("ID_CAMPANHA_FIFO", r).toDouble(),
                            valor("SEQUENCIAL_ITEM_PEDIDO", r).toDouble(), q, 0, campo("ID_SECAO_COMERCIAL").asFloat(),
                            campo("ID_ESPECIE_COBRANCA").asFloat(), campo("CODIGO_REPRESENTANTE").asFloat(),
                            campo("SEQUENCIAL_REGIAO_VENDA").asFloat(), valor("SEQUENCIAL_LINHA", r).toDouble(),
                            campo("SEQUENCIAL_CONDICAO_PAGAMENTO").asFloat(), campo("CODIGO_CLIENTE").asFloat(),
                            empresa, valor("SEQUENCIAL_PRODUTO", r).toDouble(), tabela);
        const double p = Q_PPL_TABELA_PRECO.isEmpty()
                             ? 0
                             : Q_PPL_TABELA_PRECO.fieldByName(QStringLiteral("PRECO_MINIMO")).asFloat();
        // Display only: the row is not put in edit, nothing is posted.
        Q_Item_Pedido.setRecNo(r + 1);
        // refreshCurrentRow takes a complete row. All values are copied in field order and just
        // one is exchanged, which is why the field's index can serve as the position in the
        // vector.
        std::vector<QVariant> linha;
        for (int c = 0; c < Q_Item_Pedido.fieldCount(); ++c)
            linha.push_back(Q_Item_Pedido.valueAt(r, c));
        linha[size_t(colunaMinimo)] = db::formatFloat(QStringLiteral("###,##0.0000"), p);
        Q_Item_Pedido.refreshCurrentRow(linha);
    }
    // The warning shows while a line sells under its minimum.
    bool abaixo = false;
    // A second pass, run once all minimums are in place. A line for which no price was found has a
    // minimum of zero, so a price of zero or more never counts as below it.
    for (int r = 0; r < Q_Item_Pedido.recordCount(); ++r) {
        const double minimo =
            TextoParaValor(Q_Item_Pedido.fieldByName(QStringLiteral("PRECO_MINIMO")).valueAt(r).toString(), 0);
        abaixo = abaixo || valor("VALOR_UNITARIO", r).toDouble() < minimo;
    }
    // A line under its minimum is not enough: the permission to release prices must be on, and the
    // header must have no variation by unit sold.
    pnlMensagemGrid->setVisible(vPERMITE_LIBERAR_PRECO_VENDA && abaixo && campo("VARIACAO_UNIDADE_VENDIDA").asFloat() <= 0);
    // An empty dataset has no record to return to. The position is restored before the handler
    // comes back, so this move does not run it either.
    if (atual > 0)
        Q_Item_Pedido.setRecNo(atual);
    Q_Item_Pedido.afterScroll = rolagem;
    Q_Item_Pedido.enableControls();
}

// Fills the defaults of a new line. Its key is drawn from the sequence at once, so the checks
// before the post and the rows that refer to the line can already use it. Nothing is written to
// the line's table here.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterInsert(db::Dataset& d)
{
    const auto f = [&d](const char* n) -> db::Field& { return d.fieldByName(QLatin1String(n)); };
    TF_DigitacaoPedido* l = lista();
    f("SEQUENCIAL_ITEM_PEDIDO").setAsFloat(ProximoSequencial(QStringLiteral("KORVA_VEN.SQ_ITEM_PEDIDO")));
    f("SEQUENCIAL_PEDIDO").setAsFloat(campo("SEQUENCIAL_PEDIDO").asFloat());
    f("TIPO_UNIDADE_MEDIDA").setAsString(QStringLiteral("U"));
    f("DESCONTO").setAsFloat(0);
    // Simplified manual shipping or a visible return-note panel gives mode B, otherwise L. The
    // mode matters later: Q_Item_PedidoBeforePost marks B lines as shipped unless the simplified
    // process is on, and AvisaEstoqueInsuficiente looks only at L lines.
    const bool manual = (l && l->ProcessoSimplificadoExpedicaoManual) || pnlNotaDevolucao->isVisibleTo(this);
    f("MODO_EMBARQUE").setAsString(manual ? QStringLiteral("B") : QStringLiteral("L"));
    f("PRECO_CUSTO").setAsFloat(0);
    f("DESATIVAR_CONTRATO").setAsFloat(0);
    f("PERMITE_CARREGAR_PRODUCAO_DIA")
        .setAsFloat(BuscaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_J") ? 0 : 1);
    // Zero stands for no campaign. The price checks before the post test for it, and it must not
    // stay null for them to read clearly.
    f("ID_CAMPANHA_FIFO").setAsFloat(0);
    // The customer's credit as the database has it now, for the line's checks.
    Q_Credito_Cliente.close();
    Q_Credito_Cliente.open();
}

// Decides for the current line which buttons and whether the grid may be used, from the state of
// the order, the origin of the call and the lots already shipped. Several branches leave some
// buttons untouched, so these keep the state an earlier line or another method gave them.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterScroll(db::Dataset&)
{
    if (!MainTable)
        return;
    TF_DigitacaoPedido* l = lista();
    const QString origem = l ? l->origem : QString();
    const bool derivado = !campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull();
    // Something of the current line has been shipped. Such a line may still be changed but not
    // removed in the branches below.
    const bool lotes = Q_Item_Pedido.active() && !Q_Item_Pedido.isEmpty()
                       && Q_Item_Pedido.fieldByName(QStringLiteral("EXPEDIDO")).asFloat() > 0;
    const auto cortes = [this](bool b) {
        btnListaCortesProdutos->setEnabled(b);
        btnCortarProdutoPedido->setEnabled(b);
    };
    const auto grade = [this](bool b) { HabilitaControles(cxGridItens, b); };
    const auto painel = [this] {
        for (ui::SpeedButton* b : {B_Adiciona, B_Altera, B_Exclui, btnListaCortesProdutos, btnCortarProdutoPedido,
                                   btnLiberarPrecoVenda})
            b->setEnabled(true);
    };
    // A closed order, or one made from another order, keeps only B_Altera. The return also skips
    // the last step of the method, so btnCalcular stays as it was.
    if (campo("FECHADO").asInteger() == 1 || derivado) {
        B_Adiciona->setEnabled(false);
        B_Exclui->setEnabled(false);
        B_Altera->setEnabled(true);
        cortes(false);
        grade(false);
        return;
    }
    // With this calculation the buttons are not decided here at all and keep their state.
    if (BuscaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C"))
        return;
    const bool refaturado = campo("PEDIDO_REFATURADO").asInteger() == 1;
    const bool faturado = campo("SITUACAO_PED").asString() == QLatin1String("Faturado");
    if (BuscaConfig(QStringLiteral("forma_faturamento")).toString() != QLatin1String("R")) {
        // An invoiced order, or a re-invoiced one opened from anywhere but BO, loses adding,
        // removing, cutting and the grid. B_Altera is not touched, so its state comes from before.
        if (campo("CONDICAO_PEDIDO").asString() == QLatin1String("FATURADO")
            || (refaturado && origem != QLatin1String("BO"))) {
            B_Adiciona->setEnabled(false);
            B_Exclui->setEnabled(false);
            cortes(false);
            grade(false);
        } else if (origem == QLatin1String("BO")) {
            // From BO the existing lines may be changed or removed, but no line is added by hand
            // with this button and nothing is cut.
            B_Adiciona->setEnabled(false);
            B_Altera->setEnabled(true);
            B_Exclui->setEnabled(true);
            cortes(false);
            if (!derivado)
                grade(true);
        } else if (lotes) {
            B_Altera->setEnabled(true);
            B_Exclui->setEnabled(false);
            cortes(false);
        } else if (!derivado) {
            painel();
            grade(true);
        }
    } else {
        // Free in two cases: there is no seal number and the origin is CA, or the header has a
        // shipping mode and the order is neither invoiced nor re-invoiced. The branches below test
        // this first.
        const bool livre = (campo("NUMERO_LACRE").isNull() && origem == QLatin1String("CA"))
                           || (campo("MODO_EMBARQUE").asFloat() > 0 && !faturado && !refaturado);
        if (!livre && origem == QLatin1String("BO") && !faturado) {
            B_Adiciona->setEnabled(false);
            B_Altera->setEnabled(true);
            B_Exclui->setEnabled(true);
            cortes(false);
            if (!derivado)
                grade(true);
        } else if (!livre) {
            // Not free and not an open order from BO: changing and cutting are switched on, while
            // adding, removing and the grid keep their state.
            B_Altera->setEnabled(true);
            cortes(true);
        } else {
            B_Adiciona->setEnabled(true);
            if (lotes) {
                B_Altera->setEnabled(true);
                B_Exclui->setEnabled(false);
                grade(false);
                cortes(false);
            } else if (!derivado) {
                painel();
                grade(true);
            }
        }
    }
    if (l && l->vExibirQtdeNegociadaMixProduto)
        btnCalcular->setEnabled(Q_Item_Pedido.active() && !Q_Item_Pedido.isEmpty());
}

// Saves a header that is open and puts it back into edit, so the user goes on where he was. A
// header that is only being viewed is left alone. The item actions call it first because the lines
// refer to the order's number, which has to be stored before them.
void TF_DigitacaoPedidoDetalhe::gravaCabecalho()
{
    if (!editando() && !inserindo())
        return;
    gravaComAviso([this] { Grava(); });
    MainTable->edit();
}

// Frames every item action. It makes a fresh item screen, publishes it in
// F_DigitacaoPedidoDetalheProduto, runs the action and removes the screen again. The dataset
// events read the stock, the averages and the focus from that global, so they see a screen only
// while an action is running and have to allow for null at other times.
void TF_DigitacaoPedidoDetalhe::acaoItem(ui::SpeedButton* botao, const std::function<void()>& acao)
{
    // A second click while the first runs does nothing.
    if (m_acaoItem)
        return;
    m_acaoItem = true;
    auto* tela = new TF_DigitacaoPedidoDetalheProduto(this);
    F_DigitacaoPedidoDetalheProduto = tela;
    const auto fim = [&] {
        LePesoPedido();
        // The global is emptied before the screen is deleted, so no event can find a pointer to a
        // destroyed screen. The flag falls last, once a new action can start cleanly.
        F_DigitacaoPedidoDetalheProduto = nullptr;
        delete tela;
        m_acaoItem = false;
    };
    try {
        // The grid's double click arrives here without passing through the button, so this test is
        // what holds it back when the button is disabled.
        if (botao->isEnabled())
            acao();
    } catch (...) {
        fim();
        // After a failure the lines are read again, so the grid shows what is stored and not a
        // half-made change. After success the callers do this themselves.
        AbreItensPedido();
        throw;
    }
    fim();
}

// Adds a line through the item screen and then locks or frees the header's customer and
// representative, depending on whether the order now has lines.
void TF_DigitacaoPedidoDetalhe::B_AdicionaClick()
{
    TF_DigitacaoPedido* l = lista();
    if (l && l->vExibirQtdeNegociadaMixProduto) {
        // The planned-quantity edit comes with the negotiated quantities.
        if (campo("QUANTIDADE_PREVISTA").asFloat() == 0) {
            ui::Dialogs::instance().information(S("Por favor Informe a Quantidade Prevista, não pode ser 0"));
            return;
        }
    }
    Visualiza_Descontos();
    acaoItem(B_Adiciona, [this] {
        if (editando() || inserindo())
            modifica_item = false;
        gravaCabecalho();
        // Throws away line changes left pending by something earlier, so that the first apply
        // writes the new line and nothing else.
        Q_Item_Pedido.cancelUpdates();
        F_DigitacaoPedidoDetalheProduto->NovoRegistro(Q_Item_Pedido);
    });
    AbreItensPedido();
    const bool temItens = !Q_Item_Pedido.isEmpty();
    const auto pinta = [](QWidget* w, bool livre) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, livre ? QColor(Qt::white) : QColor(240, 240, 240));
        w->setPalette(p);
    };
    // The prices and limits of the lines were worked out for this customer and this
    // representative, so the controls that could change them are locked while a line exists.
    if (temItens) {
        for (QWidget* w : {static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit4),
                           static_cast<QWidget*>(b_representante), static_cast<QWidget*>(B_Cliente)})
            w->setEnabled(false);
        pinta(DBEdit1, false);
        pinta(DBEdit4, false);
        realiza_consulta = false;
    } else {
        DBEdit1->setEnabled(true);
        DBEdit4->setEnabled(true);
        pinta(DBEdit1, true);
        pinta(DBEdit4, true);
        B_Cliente->setEnabled(true);
        // Without lines the representative is free again, with one exception: when the filter is
        // E, a representative is typing and his type is neither S nor G, the button stays
        // disabled.
        b_representante->setEnabled(
            !(vFiltro_digitacao_pedido == QLatin1String("E") && vRepresentanteDigitando)
            || vTipoRepresentante == QLatin1String("S") || vTipoRepresentante == QLatin1String("G"));
    }
}

// Without a current line there is nothing to change, and the method only notes in realiza_consulta
// that a query may run. Otherwise the line opens in the item screen and the grid is read again
// afterwards.
void TF_DigitacaoPedidoDetalhe::B_AlteraClick()
{
    if (!Q_Item_Pedido.active() || Q_Item_Pedido.isEmpty()) {
        realiza_consulta = true;
        return;
    }
    realiza_consulta = false;
    acaoItem(B_Altera, [this] {
        if (editando() || inserindo()) {
            // Marks the post that follows as a change, so AvisaEstoqueInsuficiente counts the
            // line's old quantity back into the stock.
            modifica_item = true;
            // Pending header changes are saved if alterarPedido accepts them and dropped if not.
            // Either way the header returns to edit before the line opens.
            if (alterarPedido())
                gravaComAviso([this] { Grava(); });
            else
                MainTable->cancel();
            MainTable->edit();
        }
        F_DigitacaoPedidoDetalheProduto->AlteraRegistro(Q_Item_Pedido);
    });
    AbreItensPedido();
}

// Removes the current line through the item screen. The header is saved and reopened first, and
// Q_Item_PedidoBeforeDelete then takes the line's value off its total.
void TF_DigitacaoPedidoDetalhe::B_ExcluiClick()
{
    if (!Q_Item_Pedido.active() || Q_Item_Pedido.isEmpty()) {
        realiza_consulta = true;
        return;
    }
    realiza_consulta = false;
    acaoItem(B_Exclui, [this] {
        gravaCabecalho();
        F_DigitacaoPedidoDetalheProduto->ExcluiRegistro(Q_Item_Pedido, true, 0);
    });
    AbreItensPedido();
}

// Replaces the current line by the components of its product. A line still being inserted is
// refused, as it is not stored yet and could not be exchanged in the database.
void TF_DigitacaoPedidoDetalhe::b_ComposicaoClick()
{
    if (!b_Composicao->isEnabled() || !Q_Item_Pedido.active() || Q_Item_Pedido.isEmpty()
        || Q_Item_Pedido.state() == db::DatasetState::Insert)
        return;
    // The re-invoicing context that receives the header comes with re-invoicing.
    gravaCabecalho();
    db::Query comp;
    comp.setSql(QStringLiteral("SELECT /*PRG# 8339*/ C.SEQUENCIAL_PRODUTO_FILHO, C.QUANTIDADE, "
                               "NVL(P.PERMITE_CARREGAR_PRODUCAO_DIA, 1) PERMITE_CARREGAR_PRODUCAO_DIA "
                               "FROM KORVA_VEN.COMPOSICAO C JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO "
                               "WHERE C.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO ORDER BY C.SEQUENCIAL_PRODUTO_FILHO"));
    comp.paramByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
        .setValue(Q_Item_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat());
    // The components are read before the line is removed, because the parameter comes from the
    // current line, and an empty result must leave the line where it is.
    comp.open();
    if (comp.isEmpty()) {
        ui::Dialogs::instance().information(S("Este produto não possui composição!"));
        return;
    }
    // The line goes and its components come in one transaction: a failure
    // half way leaves the line as it was.
    QString unidade = Q_Item_Pedido.fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).asString();
    // KG becomes P and everything else becomes U, for all components alike. The unit was read
    // above because the removal takes the current record away.
    unidade = unidade == QLatin1String("KG") ? QStringLiteral("P") : QStringLiteral("U");
    db::Session& s = *db::Session::defaultSession();
    s.startTransaction();
    try {
        // This fires the delete events. As the transaction is already open,
        // Q_Item_PedidoBeforeDelete does not save the header, whose commit would end the
        // transaction between the removal and the inserts.
        Q_Item_Pedido.remove();
        for (int r = 0; r < comp.recordCount(); ++r) {
            // Written straight into the table, so the checks of Q_Item_PedidoBeforePost do not
            // run. The components start with quantity and price zero, which those checks would
            // refuse, and get their values when the user changes each line.
            s.exec(QStringLiteral("INSERT /*PRG# 8339*/ INTO KORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                                  "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, "
                                  "PERMITE_CARREGAR_PRODUCAO_DIA) VALUES (nextval('korva_ven.sq_item_pedido'), :PEDIDO, "
                                  ":PRODUTO, 0, 0, :UNIDADE, 'B', :PERMITE)"),
                   parametros({{"PEDIDO", campo("SEQUENCIAL_PEDIDO").value()},
                               {"PRODUTO", comp.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO_FILHO")).valueAt(r)},
                               {"UNIDADE", unidade},
                               {"PERMITE", comp.fieldByName(QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA")).valueAt(r)}}));
        }
        s.commit();
        Q_Item_Pedido.commitUpdates();
    } catch (...) {
        // The step that failed may already have ended the transaction, so a rollback is made only
        // if one is still open. The lines are then read again, which brings the removed one back
        // to the grid.
        if (s.inTransaction())
            s.rollback();
        AbreItensPedido();
        throw;
    }
    AbreItensPedido();
}

// Refuses before a row is opened: ui::Abort leaves the handler, so nothing has to be undone. A
// customer whose registration is blocked gets no line, and neither does an order with negotiated
// quantities while its planned quantity is zero or less.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeInsert(db::Dataset&)
{
    if (campo("SITUACAO_SINTEGRA").asString() == QLatin1String("B")) {
        ui::Dialogs::instance().error(S("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz"));
        ui::Abort();
    }
    if (lista() && lista()->vExibirQtdeNegociadaMixProduto && campo("QUANTIDADE_PREVISTA").asFloat() <= 0) {
        ui::Dialogs::instance().error(
            S("Operação não permitida, foi utilizado Tabela de Preço que possui Quantidade Negociada por Pedido (Mix de "
              "Produtos) e não foi informado a Quantidade Prevista!"));
        ui::Abort();
    }
}

// Runs once the line was accepted. The apply has to come first: the weight, the line count and the
// credit below are read from the database and would otherwise miss the line just posted.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterPost(db::Dataset&)
{
    // Written at once: the save that follows finds nothing left to apply.
    Q_Item_Pedido.applyUpdates();
    Q_Item_Pedido.commitUpdates();
    LePesoPedido();
    // Cleared before the credit is refreshed, so that the customer's limit is worked out again
    // with the new value of the order.
    vExecutouAtualizacaoLimiteCredCliente = false;
    HabilitaCondicaoPagamento();
    AtualizaDadosCreditoCliente();
    AvisaEstoqueInsuficiente();
    if (campo("DISTRIBUICAO_REDE").asInteger() == 1) {
        const db::Params p = parametros({{"ITEM", Q_Item_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).value()},
                                         {"PEDIDO", campo("SEQUENCIAL_PEDIDO").value()}});
        db::Session& s = *db::Session::defaultSession();
        s.exec(QStringLiteral("UPDATE /*PRG#270*/ KORVA_VEN.PEDIDO_DISTRIBUICAO_REDE SET SEQUENCIAL_ITEM_PEDIDO = "
                              "SEQUENCIAL_ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM"),
               parametros({{"ITEM", p[0].value()}}));
        // Only a line without a distribution row gets one, so posting the same line again does not
        // add a second.
        if (db::firstValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM"),
                     parametros({{"ITEM", p[0].value()}}))
                .toInt()
            == 0) {
            // Two lists of the same fifty columns in the same order, one for the insert and one
            // for the select: ", CODIGO_CLIENTE_1" stands opposite ", D.CODIGO_CLIENTE_1". Their
            // order has to stay equal, or customers would change columns.
            QString colunas, origem;
            for (int i = 1; i <= 50; ++i) {
                colunas += QStringLiteral(", CODIGO_CLIENTE_%1").arg(i);
                origem += QStringLiteral(", D.CODIGO_CLIENTE_%1").arg(i);
            }
            // Copies the distribution of some other line of the order. The left join from a
            // single-row select yields one row even when no other line has a distribution, and the
            // customer columns are then null.
            s.exec(QStringLiteral("INSERT /*PRG#270*/ INTO KORVA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, "
                                  "SEQUENCIAL_ITEM_PEDIDO%1) SELECT nextval('korva_ven.sq_pedido_distribuicao_rede'), "
                                  "CAST(:ITEM AS numeric)%2 FROM (SELECT 1) X LEFT JOIN (SELECT D.* FROM "
                                  "KORVA_VEN.PEDIDO_DISTRIBUICAO_REDE D JOIN KORVA_VEN.ITEM_PEDIDO I ON "
                                  "I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO "
                                  "AND D.SEQUENCIAL_ITEM_PEDIDO <> :ITEM LIMIT 1) D ON TRUE")
                       .arg(colunas, origem),
                   p);
        }
    }
}

// Takes the line's value off the header and clears the rows that refer to the line before the line
// itself goes.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeDelete(db::Dataset& d)
{
    old_sequencial_produto = d.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat();
    // Noted before the edit below, which would make the answer true in every case. Only a header
    // that was already open is saved here.
    const bool cabecalhoAberto = editando() || inserindo();
    if (!cabecalhoAberto)
        MainTable->edit();
    campo("VALOR_TOTAL").setAsFloat(campo("VALOR_TOTAL").asFloat() - d.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat());
    db::Session& s = *db::Session::defaultSession();
    // The header's save commits: it runs before the line's own transaction.
    if (cabecalhoAberto && !s.inTransaction()) {
        gravaComAviso([this] { Grava(); });
        MainTable->edit();
    }
    const db::Params p = parametros({{"ITEM", d.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).value()}});
    // Both tables hold rows under the line's number. They are deleted first, so none is left
    // pointing to a line that no longer exists.
    s.exec(QStringLiteral("DELETE /*PRG#270*/ FROM KORVA_VEN.ITEM_PEDIDO_EXPORTACAO WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM"), p);
    s.exec(QStringLiteral("DELETE /*PRG#270*/ FROM KORVA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM"), p);
}

// Applies the removal at once. The count behind the payment term and the customer's credit are
// read afterwards, so that they no longer include the line.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterDelete(db::Dataset&)
{
    Q_Item_Pedido.applyUpdates();
    Q_Item_Pedido.commitUpdates();
    HabilitaCondicaoPagamento();
    vExecutouAtualizacaoLimiteCredCliente = false;
    AtualizaDadosCreditoCliente();
}

// With automatic cuts, a loose line beyond the stock the item screen showed (its own old quantity counted back
// on a change) goes to the cuts: the post stands.
void TF_DigitacaoPedidoDetalhe::AvisaEstoqueInsuficiente()
{
    TF_DigitacaoPedido* l = lista();
    TF_DigitacaoPedidoDetalheProduto* tela = F_DigitacaoPedidoDetalheProduto;
    // Silent without an item screen, without the automatic-cut setting or for a line whose mode is
    // not L. The screen is needed because it holds the stock the user was shown.
    if (!tela || !l || !l->Q_Parametros.active() || l->Q_Parametros.isEmpty()
        || l->Q_Parametros.fieldByName(QStringLiteral("CORTE_AUTOMATICO_PEDIDO")).asInteger() != 1
        || Q_Item_Pedido.fieldByName(QStringLiteral("MODO_EMBARQUE")).asString() != QLatin1String("L"))
        return;
    // Testing for P is enough, since Q_Item_PedidoBeforePost has already turned KG into P. The
    // unit decides whether weight or boxes are compared.
    const bool peso = Q_Item_Pedido.fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).asString() == QLatin1String("P");
    double disponivel = tela->Q_Estoque_venda.active() && !tela->Q_Estoque_venda.isEmpty()
                            ? tela->Q_Estoque_venda.fieldByName(peso ? QStringLiteral("DISPONIVEL_PESO")
                                                                     : QStringLiteral("DISPONIVEL_CAIXA"))
                                  .asFloat()
                            : 0;
    // The stock shown already lacks what the line held before. With 20 available and an old
    // quantity of 30, a change to 45 fits into 50 and passes in silence, while a change to 60
    // brings the message.
    if (modifica_item)
        disponivel += quantidadeAnteriorItem;
    if (Q_Item_Pedido.fieldByName(QStringLiteral("QUANTIDADE")).asFloat() > disponivel)
        ui::Dialogs::instance().information(
            S("Estoque disponível insuficiente, a quantidade remanescente será incluída no corte de pedidos!"));
}

} // namespace korva

namespace korva {

// Checks a line and completes its derived fields before it is posted. The order of steps counts:
// the product is settled before the price is asked, the price before the customer's limits, and
// the header's total changes only at the end. A refusal leaves through ui::Abort or an exception,
// so the post does not happen, though fields set before that point keep their new values in the
// open record.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforePost(db::Dataset& d)
{
    const auto f = [&d](const char* n) -> db::Field& { return d.fieldByName(QLatin1String(n)); };
    TF_DigitacaoPedido* l = lista();
    TF_DigitacaoPedidoDetalheProduto* tela = F_DigitacaoPedidoDetalheProduto;
    const bool inserindoItem = d.state() == db::DatasetState::Insert;
    const bool visivel = tela && tela->isVisible();
    // Kept for AvisaEstoqueInsuficiente, which runs after the post, when the old value is no
    // longer at hand.
    quantidadeAnteriorItem = inserindoItem ? 0 : f("QUANTIDADE").oldValue().toDouble();
    // Shows the message, gives the focus back to the item screen if it is visible, and aborts. It
    // does not return to the caller, so each check can count on the ones above it having passed.
    const auto recusa = [&](const QString& texto, bool erro = false) {
        if (erro)
            ui::Dialogs::instance().error(texto);
        else
            ui::Dialogs::instance().warning(texto);
        if (visivel)
            tela->FocaEditAposMensagem();
        ui::Abort();
    };
    // 1. The line's table: stored only when it is not the order's.
    double tabela = campo("SEQUENCIAL_TABELA_PRECO").asFloat();
    // With table 7 on the order, a line that says 7 is emptied and follows the order from then on,
    // while a line that says 9 keeps it and has it validated. The number in use stays in the local
    // variable for the price calls below.
    if (!f("SEQUENCIAL_TABELA_PRECO").isNull()) {
        tabela = f("SEQUENCIAL_TABELA_PRECO").asFloat();
        if (tabela == campo("SEQUENCIAL_TABELA_PRECO").asFloat())
            f("SEQUENCIAL_TABELA_PRECO").clear();
        else if (tela)
            tela->validaTabelaPrecoItem(tela);
    }
    const double media = tela ? TextoParaValor(tela->lbMedia->text(), 0) : 0;
    // A new line or a changed total makes the customer's limit figures out of date, so they have
    // to be worked out again.
    if (inserindoItem || f("VALOR_TOTAL").value() != f("VALOR_TOTAL").oldValue())
        vExecutouAtualizacaoLimiteCredCliente = false;
    // The stored lines do not include the new one, hence the comparison with >=: with a limit of
    // 10 and 10 lines stored, the eleventh is refused. A limit of zero means none.
    if (limite_itens_pedido > 0 && inserindoItem
        && QuantidadeItensPedido(campo("SEQUENCIAL_PEDIDO").asFloat()) >= limite_itens_pedido)
        recusa(S("Quantidade de itens maior que a quantidade permitida."));
    if (old_sequencial_produto == 0)
        old_sequencial_produto = f("SEQUENCIAL_PRODUTO").asFloat();
    const double item = f("SEQUENCIAL_ITEM_PEDIDO").asFloat();
    const db::Params chave = parametros({{"ITEM", item}});
    // Asked once and used twice: for the ban on changing the shipping mode below, and later to
    // decide whether shipped quantities are taken over.
    const bool comLotes =
        !db::firstValue(QStringLiteral("SELECT /*PRG#270*/ 1 FROM KORVA_VEN.ITEM_PEDIDO_LOTE WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM LIMIT 1"),
                  chave)
             .isNull();
    if (!inserindoItem && f("MODO_EMBARQUE").value() != f("MODO_EMBARQUE").oldValue() && comLotes) {
        if (visivel)
            tela->FocaEditAposMensagem();
        throw ui::Notice(S("Existe Expedição efetuada para este item!\rFaça o estorno para poder alterar a \"Forma de "
                           "Expedição\"!"));
    }
    if (f("QUANTIDADE").asFloat() <= 0)
        recusa(S("Valor inválido para o campo quantidade.\rValor informado: ") + f("QUANTIDADE").asString());
    // The product's line must be among those assigned to the representative; no matching row means
    // it is not.
    const db::Params linha = parametros({{"REPRESENTANTE", campo("CODIGO_REPRESENTANTE").value()},
                                          {"CODIGO", f("CODIGO_PRODUTO").asString()}});
    if (db::firstValue(QStringLiteral("SELECT /*PRG#270*/ 1 FROM KORVA_VEN.PRODUTO P JOIN KORVA_VEN.LINHA_REPRESENTANTE L ON "
                                "L.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA WHERE L.CODIGO_REPRESENTANTE = :REPRESENTANTE "
                                "AND P.CODIGO_PRODUTO = :CODIGO LIMIT 1"),
                 linha)
            .isNull())
        recusa(S("Este produto pertence a uma linha que não está liberada para o agente.\rVerifique as preferências do "
                 "cadastro do agente."));
    const bool unidade = f("TIPO_UNIDADE_MEDIDA").asString() == QLatin1String("U")
                         || f("TIPO_UNIDADE_MEDIDA").asString() == QLatin1String("UN");
    // A line has a count and a weight, of which the user enters one. For units the count is the
    // quantity and the weight comes from the item screen; for other measures it is the reverse.
    // With 10 units and an average weight of 25, the line gets 10 and 25. Both are stored near the
    // end, and without a screen the second figure is zero.
    const double qi = unidade ? f("QUANTIDADE").asFloat() : (tela ? tela->MediaQuantidade : 0);
    const double pi = unidade ? (tela ? tela->MediaPeso : 0) : f("QUANTIDADE").asFloat();
    db::Query produto;
    produto.setSql(QStringLiteral("SELECT /*PRG#270*/ P.SEQUENCIAL_PRODUTO, P.PESO_LIQUIDO, M.TIPO_MATERIAL FROM "
                                  "KORVA_VEN.PRODUTO P LEFT JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL "
                                  "WHERE P.CODIGO_PRODUTO = :CODIGO ORDER BY P.SEQUENCIAL_PRODUTO LIMIT 1"));
    produto.paramByName(QStringLiteral("CODIGO")).setValue(f("CODIGO_PRODUTO").asString());
    produto.open();
    if (!produto.isEmpty()) {
        // The key is set again from the code typed, as the price call and the later checks go by
        // the key. If several products share the code, the lowest key is taken.
        f("SEQUENCIAL_PRODUTO").setAsFloat(produto.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat());
        // The net weight may be missing only for material type S; every other product needs one
        // above zero.
        if (produto.fieldByName(QStringLiteral("PESO_LIQUIDO")).asFloat() <= 0
            && produto.fieldByName(QStringLiteral("TIPO_MATERIAL")).asString() != QLatin1String("S"))
            recusa(S("Produto sem Peso Líquido Cadastrado!"));
    }
    // 11. The quantity the price function reads.
    double q = f("QUANTIDADE_ITEM_FATOR").asFloat();
    if (l && l->vExibirQtdeNegociadaMixProduto) {
        // With negotiated quantities the planned quantity of the whole order can earn the price: a
        // line of 80 in an order planned at 200 is priced at 200.
        q = std::max(f("QUANTIDADE").asFloat(), campo("QUANTIDADE_PREVISTA").asFloat());
    } else if (inserindoItem || f("QUANTIDADE").value() != f("QUANTIDADE").oldValue()) {
        // A new factor is calculated only for a new line or a changed quantity; otherwise the
        // stored one is used. For a line not sold by unit, the average shown on the item screen
        // goes in instead of the quantity.
        const double b = unidade ? f("QUANTIDADE").asFloat() : media;
        q = db::firstValue(QStringLiteral("SELECT /*PRG#270*/ KORVA_VEN.PKG_ITEM_PRECO__CALCULA_FATOR(:SEQUENCIAL_TABELA_PRECO, "
                                    ":SEQUENCIAL_PRODUTO, :QUANTIDADE) QUANTIDADE_FATOR"),
                     parametros({{"SEQUENCIAL_TABELA_PRECO", tabela},
                                 {"SEQUENCIAL_PRODUTO", f("SEQUENCIAL_PRODUTO").asFloat()},
                                 {"QUANTIDADE", b}}))
                .toDouble();
    }
    const double empresa = l && l->Q_Empresa.active() && !l->Q_Empresa.isEmpty()
                               ? l->Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()
                               : campo("CODIGO_EMPRESA").asFloat();
    // The same call the grid makes for its minimum prices, but with the values being posted. The
    // weight goes in as zero, and the product line comes from the member sequencial_linha, not
    // from the record.
    AbrePrecoTabelaItem(campo("DATA_EMISSAO").asDateTime(), f("ID_CAMPANHA_FIFO").asFloat(), item, q, 0,
                        campo("ID_SECAO_COMERCIAL").asFloat(), campo("ID_ESPECIE_COBRANCA").asFloat(),
                        campo("CODIGO_REPRESENTANTE").asFloat(), campo("SEQUENCIAL_REGIAO_VENDA").asFloat(),
                        sequencial_linha, campo("SEQUENCIAL_CONDICAO_PAGAMENTO").asFloat(),
                        campo("CODIGO_CLIENTE").asFloat(), empresa, f("SEQUENCIAL_PRODUTO").asFloat(), tabela);
    const auto preco = [this](const char* c) {
        return Q_PPL_TABELA_PRECO.isEmpty() ? 0.0 : Q_PPL_TABELA_PRECO.fieldByName(QLatin1String(c)).asFloat();
    };
    // No price row or a product not released ends the post. Below this point the price dataset is
    // known to hold a row, so its fields can be read directly.
    if (Q_PPL_TABELA_PRECO.isEmpty() || preco("VENDA_LIBERADA") != 1)
        recusa(S("Este produto não está liberado na tabela de preço ! "));
    // Prices and line values of an order round ties to the even neighbour
    // (Arredonda), as the system states for them.
    const auto R4 = [](double v) { return Arredonda(v, 4); };
    // Cuts the typed price instead of rounding it before a comparison. Against a floor of 10.0000,
    // a price of 9.99999 becomes 9.9999 and is refused, while rounding would lift it to 10.0000
    // and let it pass.
    const auto T4 = [](double v) { return TruncaCasas(4, v); };
    const bool semCampanha = f("ID_CAMPANHA_FIFO").asFloat() == 0;
    double fifo = 0;
    if (!f("CODIGO_PRODUTO").asString().isEmpty() && f("ID_CAMPANHA_FIFO").asFloat() > 0) {
        fifo = preco("PRECO_FIFO");
        // A price under the campaign's is refused, and both quantity and price are emptied so that
        // they have to be entered again. The comparison uses four decimals, so a smaller
        // difference does not count here.
        if (fifo > 0 && R4(fifo) > R4(f("VALOR_UNITARIO").asFloat())) {
            ui::Dialogs::instance().warning(
                QString::asprintf("Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ %.4f ) !", fifo)
                    .replace(u'.', u','));
            f("QUANTIDADE").clear();
            f("VALOR_UNITARIO").clear();
            if (visivel)
                tela->FocaEditAposMensagem();
            ui::Abort();
        }
    }
    // Refuses a price under the given floor, except for a line in a campaign: that one was already
    // measured against the campaign price, so here the call returns and the post goes on.
    const auto piso = [&](double p) {
        if (!semCampanha)
            return;
        ui::Dialogs::instance().warning(
            QString::fromUtf8("Valor unitário não pode ser menor que %1 !").arg(db::formatFloat(QStringLiteral("0.0000"), p)));
        if (visivel)
            ui::setActiveControl(tela, tela->DBEdit3);
        ui::Abort();
    };
    const double unitario = f("VALOR_UNITARIO").asFloat();
    const double m = preco("PRECO_MINIMO_TABELA");
    const double abaixo = l && l->Q_Parametros.active() && !l->Q_Parametros.isEmpty()
                              ? l->Q_Parametros.fieldByName(QStringLiteral("ITEM_PEDIDO_ABAIXO_TABELA")).asFloat()
                              : 0;
    // When sales below the table are allowed, no floor is tested. The table price is only recorded
    // beside the line's own.
    if (abaixo != 0) {
        f("VALOR_UNITARIO_TABELA").setAsFloat(m);
    } else if (campo("CONDICAO_DESCONTO_ACRESCER").asInteger() == 1) {
        // A released price replaces the agreed one as the floor. Only if none was released does
        // the agreed price apply.
        if (preco("PRECO_LIBERADO") <= 0) {
            if (R4(preco("PRECO_ACORDO")) > R4(T4(unitario)))
                piso(R4(preco("PRECO_ACORDO")));
        } else {
            f("PESO_MINIMO_NEGOCIADO").setAsFloat(preco("PESO_MINIMO_NEGOCIADO"));
            if (R4(preco("PRECO_LIBERADO")) > R4(T4(unitario)))
                piso(R4(preco("PRECO_LIBERADO")));
        }
    } else if (ValidaTabelaPreco()) {
        if (preco("TABELA_PRECO_BASE") != 0) {
            // With a base table in use the product has to be in it; without an entry there is no
            // base price to compare, so the post ends with the focus on the product code.
            if (Q_PPL_TABELA_PRECO.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO_BASE")).isNull()) {
                ui::Dialogs::instance().warning(S("O Produto ") + f("CODIGO_PRODUTO").asString()
                                                + S(" não está informado na Tabela Base ")
                                                + Q_PPL_TABELA_PRECO.fieldByName(QStringLiteral("NUMERO_TABELA_BASE")).asString()
                                                + S(" .Verifique!"));
                if (visivel)
                    ui::setActiveControl(tela, tela->Codigo_Produto);
                ui::Abort();
            }
            // A price at or above the base passes at once. Under it, the released price is the
            // floor if there is one; otherwise the promotion price, when set, and then the table
            // price. With base 10, no release, no promotion and table 9, a price of 9.50 passes
            // and 8.50 is refused.
            if (R4(preco("PRECO_BASE")) > R4(T4(unitario))) {
                if (preco("PRECO_LIBERADO") <= 0) {
                    if (preco("PRECO_PROMOCAO") > 0 && R4(preco("PRECO_PROMOCAO")) > R4(unitario))
                        piso(R4(preco("PRECO_PROMOCAO")));
                    if (R4(preco("PRECO_TABELA")) > R4(T4(unitario)))
                        piso(R4(preco("PRECO_TABELA")));
                } else {
                    f("PESO_MINIMO_NEGOCIADO").setAsFloat(preco("PESO_MINIMO_NEGOCIADO"));
                    if (R4(T4(preco("PRECO_LIBERADO"))) > R4(T4(unitario)))
                        piso(R4(T4(preco("PRECO_LIBERADO"))));
                }
            }
        } else if (R4(preco("PRECO_MINIMO")) > R4(unitario)) {
            piso(R4(preco("PRECO_MINIMO")));
        }
        // Reached only if no floor refused the price. The line keeps the table price, the
        // negotiated weight and the minimum it was measured against, and the upper bound is tested
        // last.
        f("VALOR_UNITARIO_TABELA").setAsFloat(m);
        f("PESO_MINIMO_NEGOCIADO").setAsFloat(preco("PESO_MINIMO_NEGOCIADO"));
        f("VALOR_UNITARIO_MINIMO").setAsFloat(preco("PRECO_MINIMO"));
        ValidaPrecoMaximo(R4(f("VALOR_UNITARIO").asFloat()), R4(preco("PRECO_TABELA")), R4(preco("PRECO_LIBERADO")),
                          R4(preco("PRECO_MAXIMO")));
    }
    // 15. A representative paid on composition takes the table price.
    const QString composicao =
        db::firstValue(QStringLiteral("SELECT /*PRG#270*/ TC.COMPOSICAO FROM KORVA_FIN.REPRESENTANTE R JOIN KORVA_FIN.TIPO_COMISSAO TC "
                                "ON TC.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO WHERE R.CODIGO_REPRESENTANTE = :REPRESENTANTE"),
                 parametros({{"REPRESENTANTE", campo("CODIGO_REPRESENTANTE").value()}}))
            .toString();
    // Replaces the table price recorded above. Depending on the setting it is the table minimum
    // just read or the result of a separate database function, called with the line's table,
    // product, customer, region and payment term.
    if (composicao == QLatin1String("O")) {
        if (BuscaConfig(QStringLiteral("valor_unitario_tabela_preco")).toString() != QLatin1String("T"))
            f("VALOR_UNITARIO_TABELA").setAsFloat(m);
        else
            f("VALOR_UNITARIO_TABELA")
                .setValue(db::firstValue(QStringLiteral("SELECT /*PRG#270*/ KORVA_VEN.PKG_TABELA_PRECO__VALOR_UNITARIO_TABELA(:T, "
                                                  ":PRODUTO, :LINHA, :CONDICAO, :CLIENTE, :REGIAO)"),
                                   parametros({{"T", tabela}, {"PRODUTO", f("SEQUENCIAL_PRODUTO").asFloat()},
                                               {"LINHA", sequencial_linha},
                                               {"CONDICAO", campo("SEQUENCIAL_CONDICAO_PAGAMENTO").value()},
                                               {"CLIENTE", campo("CODIGO_CLIENTE").value()},
                                               {"REGIAO", campo("SEQUENCIAL_REGIAO_VENDA").value()}})));
    }
    // 16-17. The value change against the customer's limits.
    const double v = Arredonda(inserindoItem ? f("VALOR_TOTAL").asFloat()
                                             : f("VALOR_TOTAL").asFloat() - f("VALOR_TOTAL").oldValue().toDouble(),
                               2);
    // Only added value is held against the customer's limits. A line that goes from 150.00 to
    // 180.00 is tested with 30.00; one that gets cheaper is not tested, so an order over its limit
    // can still be reduced. The callback handed over returns the focus to the item screen.
    if (inserindoItem || v > 0)
        RecusaLimitesCliente(true, v, [&] {
            if (visivel)
                tela->FocaEditAposMensagem();
        });
    // The table used for the line, its own or the order's, must have a price entry for the
    // product.
    if (db::firstValue(QStringLiteral("SELECT /*PRG#270*/ 1 FROM KORVA_VEN.ITEM_PRECO WHERE SEQUENCIAL_PRODUTO = :PRODUTO AND "
                                "SEQUENCIAL_TABELA_PRECO = :TABELA LIMIT 1"),
                 parametros({{"PRODUTO", f("SEQUENCIAL_PRODUTO").asFloat()}, {"TABELA", tabela}}))
            .isNull())
        recusa(S("Este produto não pertence à esta tabela! "));
    if (!l || l->origem != QLatin1String("BO")) {
        // Shipping can go on while the line is open, so the shipped figures are read from the
        // database again and not taken from the record. A line without lots gets zeros.
        db::Query lido;
        lido.setSql(QStringLiteral("SELECT /*PRG#270*/ I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE_PESO, I.EXPEDIDO FROM "
                                   "KORVA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_ITEM_PEDIDO = :ITEM"));
        lido.paramByName(QStringLiteral("ITEM")).setValue(item);
        lido.open();
        if (comLotes && !lido.isEmpty()) {
            f("QUANTIDADE_EXPEDIDO").setValue(lido.fieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO")).value());
            f("QUANTIDADE_PESO").setValue(lido.fieldByName(QStringLiteral("QUANTIDADE_PESO")).value());
            f("EXPEDIDO_ITEM").setValue(lido.fieldByName(QStringLiteral("EXPEDIDO")).value());
        } else {
            f("QUANTIDADE_EXPEDIDO").setAsFloat(0);
            f("QUANTIDADE_PESO").setAsFloat(0);
            f("EXPEDIDO_ITEM").setAsFloat(0);
        }
    }
    // A quantity raised above the one the item screen holds has more to ship, so the shipped mark
    // is cleared. The mode rule below can set it again for B.
    if (tela && f("QUANTIDADE").asFloat() != tela->Quantidade && f("QUANTIDADE").asFloat() > tela->Quantidade)
        f("EXPEDIDO_ITEM").setAsFloat(0);
    if (!l || !l->ProcessoSimplificadoExpedicaoManual) {
        // Mode B counts as shipped when posted. Mode L loses the mark only if neither units nor
        // weight have gone out, so a partly shipped line keeps its own.
        if (f("MODO_EMBARQUE").asString() == QLatin1String("B"))
            f("EXPEDIDO_ITEM").setAsFloat(1);
        else if (f("MODO_EMBARQUE").asString() == QLatin1String("L") && f("QUANTIDADE_EXPEDIDO").asFloat() == 0
                 && f("QUANTIDADE_PESO").asFloat() == 0)
            f("EXPEDIDO_ITEM").setAsFloat(0);
    }
    // The campaign check above compares four decimals, so a price can still lie a trace under the
    // campaign's: 10.0000 against 10.00004 passes there and is raised to 10.00004 here. Other
    // prices are cut to four decimals.
    if (f("VALOR_UNITARIO").asFloat() < fifo && f("ID_CAMPANHA_FIFO").asFloat() > 0)
        f("VALOR_UNITARIO").setAsFloat(fifo);
    else
        f("VALOR_UNITARIO").setValue(db::firstValue(QStringLiteral("SELECT /*PRG#270*/ TRUNC(CAST(:VALOR AS numeric), 4) VALOR"),
                                              parametros({{"VALOR", T4(f("VALOR_UNITARIO").asFloat())}})));
    // Tested after the cut, because a price such as 0.00004 becomes zero only there.
    if (f("VALOR_UNITARIO").asFloat() == 0) {
        ui::Dialogs::instance().error(S("O item está com o valor unitário zerado. Verifique!"));
        if (visivel)
            ui::setActiveControl(tela, tela->DBEdit3);
        ui::Abort();
    }
    // The user enters the billing product by its code and the line stores the key. Without a code
    // the key is emptied, so that no earlier product stays attached.
    if (f("CODIGO_PRODUTO_FATURAMENTO").isNull())
        f("SEQUENCIAL_PRODUTO_FATURAMENTO").clear();
    else
        f("SEQUENCIAL_PRODUTO_FATURAMENTO")
            .setValue(BuscaValor(QStringLiteral("KORVA_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                                 QStringLiteral("CODIGO_PRODUTO"), {}, f("CODIGO_PRODUTO_FATURAMENTO").asString()));
    // 26. A billing unit must be one of the product's conversions.
    if (!f("UNIDADE_MEDIDA_FATURAMENTO").asString().trimmed().isEmpty()) {
        // Without a billing product of its own, the line is billed as the product sold, so that
        // product's conversions decide.
        QString produto = f("CODIGO_PRODUTO_FATURAMENTO").asString().trimmed();
        if (produto.isEmpty())
            produto = f("CODIGO_PRODUTO").asString().trimmed();
        if (db::firstValue(QStringLiteral("SELECT /*PRG #271 */ 1 FROM KORVA_MAT.UNIDADE_MEDIDA U, KORVA_MAT.CONVERSAO_UNIDADE C, "
                                    "KORVA_VEN.PRODUTO P WHERE U.CODIGO_UNIDADE_MEDIDA = C.UNIDADE_MEDIDA_CONVERSAO AND "
                                    "C.UNIDADE_MEDIDA_CONVERSAO = :UNIDADE AND C.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND "
                                    "P.CODIGO_PRODUTO = :CODIGO LIMIT 1"),
                     parametros({{"UNIDADE", f("UNIDADE_MEDIDA_FATURAMENTO").asString().trimmed()}, {"CODIGO", produto}}))
                .isNull())
            recusa(S("Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de "
                     "unidade do cadastro de produto."));
    }
    if (tela && tela->vVisualizaCriterioFat == 1 && f("UNIDADE_MEDIDA_FATURAMENTO").asString() == tela->vUnidadeMedida) {
        ui::Dialogs::instance().error(
            S("A unidade de medida do critério de faturamento tem que ser diferente da unidade de medida informada no "
              "folder geral opção \"Tipo de Medida\"."));
        if (tela->DBEdit6->isVisible() && tela->DBEdit6->isEnabled())
            ui::setActiveControl(tela, tela->DBEdit6);
        ui::Abort();
    }
    if (tela)
        tela->VerificaExpedicao();
    if (!inserindoItem && (!l || l->origem != QLatin1String("BO")) && tela
        && !tela->ValidaPermissaoUsuario(f("COMISSAO").asFloat()))
        ui::Abort();
    // 30. Orders grouped by the platform grouping keep their lines.
    const auto mudou = [&f](const char* c) { return f(c).value() != f(c).oldValue(); };
    // The rule concerns changed lines, not new ones. A changed price counts only while the billing
    // criteria are shown on the item screen. The setting is tested last, so it is read only if
    // something relevant did change.
    if (!inserindoItem
        && (mudou("SEQUENCIAL_PRODUTO_FATURAMENTO") || mudou("UNIDADE_MEDIDA_FATURAMENTO") || mudou("QUANTIDADE_FATURAMENTO")
            || mudou("VALOR_UNITARIO_FATURAMENTO") || mudou("SEQUENCIAL_PRODUTO") || mudou("QUANTIDADE")
            || (mudou("VALOR_UNITARIO") && tela && tela->vVisualizaCriterioFat == 1))
        && BuscaConfig(QStringLiteral("utiliza_pedido_plataforma")).toString() == QLatin1String("1")) {
        const db::Params pedido = parametros({{"PEDIDO", campo("SEQUENCIAL_PEDIDO").value()}});
        if (campo("PEDIDO_PLATAFORMA").asInteger() == 1) {
            const double distribuicao =
                db::firstValue(QStringLiteral("SELECT /*PRG#270*/ COUNT(*) FROM KORVA_VEN.DISTRIBUICAO_PEDIDO D JOIN "
                                        "KORVA_VEN.ITEM_DISTRIBUICAO_PEDIDO I ON I.ID_DISTRIBUICAO_PEDIDO = D.ID_DISTRIBUICAO_PEDIDO "
                                        "WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO"),
                         pedido)
                    .toDouble();
            // The left join keeps groupings without an invoice: the missing status reads as X and
            // is counted, and only cancelled ones, with status C, drop out. The refusal needs a
            // count of exactly one.
            const double nota =
                db::firstValue(QStringLiteral("SELECT /*PRG#270*/ COUNT(*) FROM KORVA_VEN.DISTRIBUICAO_PEDIDO D JOIN "
                                        "KORVA_VEN.ITEM_DISTRIBUICAO_PEDIDO I ON I.ID_DISTRIBUICAO_PEDIDO = D.ID_DISTRIBUICAO_PEDIDO "
                                        "LEFT JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO WHERE "
                                        "I.SEQUENCIAL_PEDIDO = :PEDIDO AND NVL(N.SITUACAO, 'X') <> 'C'"),
                         pedido)
                    .toDouble();
            if (distribuicao != 0 && nota == 1)
                recusa(S("Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!"), true);
        } else if (!db::firstValue(QStringLiteral("SELECT /*PRG#270*/ 1 FROM KORVA_VEN.DISTRIBUICAO_PEDIDO WHERE "
                                            "SEQUENCIAL_PEDIDO = :PEDIDO LIMIT 1"),
                             pedido)
                        .isNull()) {
            recusa(S("Alteração não permitida! Este Pedido foi gerado pelo Agrupamento de Pedidos. É necessário Desfazer o "
                     "Agrupamento para efetuar a alteração!"),
                   true);
        }
    }
    // 31. An invoiced order is never changed.
    if (db::firstValue(QStringLiteral("SELECT /*PRG#270*/ SITUACAO FROM KORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"),
                 parametros({{"PEDIDO", campo("SEQUENCIAL_PEDIDO").value()}}))
            .toString()
        == QLatin1String("F"))
        recusa(S("Alteração não permitida! O Pedido já foi faturado!"), true);
    // 32. Re-invoicing ships what it sells: the shipped units and weights
    // follow a changed quantity.
    if (l && l->origem == QLatin1String("BO") && mudou("QUANTIDADE")) {
        const double quantidade = f("QUANTIDADE").asFloat();
        const double pesoBruto = f("PESO_BRUTO").asFloat();
        // Sold by weight, the quantity is the shipped weight and the pieces are derived from it.
        // At a gross weight of 10 each, 105 gives 10.5 and thus 10 pieces, 115 gives 11.5 and thus
        // 12, since ties go to the even number. Without a gross weight the pieces are zero.
        if (!unidade || f("TIPO_UNIDADE_MEDIDA").asString() == QLatin1String("P")) {
            f("QUANTIDADE_PESO").setAsFloat(quantidade);
            // A count of pieces, not money: the system's ties-to-even Arredonda.
            f("QUANTIDADE_EXPEDIDO").setAsFloat(pesoBruto > 0 ? Arredonda(quantidade / pesoBruto, 0) : 0);
        } else {
            f("QUANTIDADE_EXPEDIDO").setAsFloat(quantidade);
            const double embalagem = f("QUANTIDADE_EMBALAGEM").asFloat();
            // Sold by unit, the weight follows from the packaging: 24 units at a gross weight of 6
            // for a pack of 12 give 12. A packaging of zero gives zero and avoids the division.
            // For unit code P the quantity is multiplied by the gross weight directly.
            f("QUANTIDADE_PESO").setAsFloat(f("CODIGO_UNIDADE_MEDIDA").asString() != QLatin1String("P")
                                                ? (embalagem != 0 ? quantidade * pesoBruto / embalagem : 0)
                                                : quantidade * pesoBruto);
        }
        const double bruto =
            db::firstValue(QStringLiteral("SELECT /*PRG#270*/ KORVA_VEN.PESO_BRUTO_PRODUTO(:PRODUTO, :QUANTIDADE, 0, :EXPEDIDO) "
                                    "QTDE_PESO_BRUTO"),
                     parametros({{"PRODUTO", f("SEQUENCIAL_PRODUTO").asFloat()}, {"QUANTIDADE", quantidade},
                                 {"EXPEDIDO", f("QUANTIDADE_EXPEDIDO").asFloat()}}))
                .toDouble();
        // The function's result replaces the stored gross weight only if it is above zero;
        // otherwise the line keeps the one it had.
        if (bruto > 0)
            f("QUANTIDADE_PESO_BRUTO").setAsFloat(bruto);
    }
    // Counts the other lines and adds this one, so the test is the same for a new line and a
    // changed one. With a limit of 20, 19 others are accepted and 20 others are refused.
    if (v_codigo_pais_empresa == 5860 && v_total_itens_nota > 0
        && db::firstValue(QStringLiteral("SELECT /*PRG#270*/ COUNT(*) FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO "
                                   "AND SEQUENCIAL_ITEM_PEDIDO <> :ITEM"),
                    parametros({{"PEDIDO", campo("SEQUENCIAL_PEDIDO").value()}, {"ITEM", item}}))
                   .toDouble()
                   + 1
               > v_total_itens_nota)
        recusa(S("Este pedido excedeu o total de ") + db::floatToStr(v_total_itens_nota)
                   + S(" itens! Por favor, gere um novo pedido! "),
               true);
    if (vExigeInfPedidoCompraXML == 1) {
        if (f("CODIGO_ITEM_PEDIDO_CLIENTE").asFloat() <= 0)
            recusa(S("ATENÇÃO! É obrigatório informar o Item Pedido Cliente. Por favor verifique!"));
        if (f("CODIGO_PRODUTO_CLIENTE").asString().isEmpty())
            recusa(S("ATENÇÃO! É obrigatório informar o Código Produto Cliente. Por favor verifique!"));
    }
    // The auxiliary quantity is demanded only for mode B; a line in another mode may leave it
    // empty.
    if (vExigeInfQtdeAuxiliar == 1 && f("MODO_EMBARQUE").asString() == QLatin1String("B")
        && f("QUANTIDADE_AUXILIAR").asFloat() <= 0)
        recusa(S("ATENÇÃO! É obrigatório informar a Quantidade Auxiliar. Por favor verifique!"));
    if (!unidade && tela)
        f("PESO_MEDIO_ESTOQUE").setAsFloat(tela->xPeso);
    // Stores the pair worked out near the top, after all refusals, so the two fields always go
    // together with a line that is accepted.
    f("QUANTIDADE_ITEM").setAsFloat(qi);
    f("PESO_ITEM").setAsFloat(pi);
    // 18. The order's total follows only a line that passed every check: a
    // refused post must not leave it counted.
    if (MainTable->state() == db::DatasetState::Browse)
        MainTable->edit();
    // Adds the change and not the line's whole value. With a header total of 1000.00 and a line
    // going from 150.00 to 180.00, the header becomes 1030.00. Q_Item_PedidoBeforeDelete is the
    // counterpart and takes off the whole line.
    campo("VALOR_TOTAL").setAsFloat(campo("VALOR_TOTAL").asFloat() + v);
    // The item screen may leave KG or UN, while the stored codes are P and U. The translation
    // comes last, and AvisaEstoqueInsuficiente then finds the stored code.
    const QString u = f("TIPO_UNIDADE_MEDIDA").asString();
    if (u == QLatin1String("KG"))
        f("TIPO_UNIDADE_MEDIDA").setAsString(QStringLiteral("P"));
    else if (u == QLatin1String("UN"))
        f("TIPO_UNIDADE_MEDIDA").setAsString(QStringLiteral("U"));
}

} // namespace korva

namespace korva {

// Shows or hides one column by its position in the list made in setupItens. The whole list is
// read, one flag is changed and the list is set again, so the number and order of the columns stay
// the same. A position outside the list is ignored.
void TF_DigitacaoPedidoDetalhe::mostraColunaItem(int coluna, bool visivel)
{
    QList<ui::DatasetModel::Column> colunas = cxGridItens->columns();
    if (coluna < 0 || coluna >= colunas.size())
        return;
    colunas[coluna].visible = visivel;
    cxGridItens->setColumns(colunas);
}

} // namespace korva
