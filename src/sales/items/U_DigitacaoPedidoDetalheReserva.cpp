/*
 * Shows the free boxes or pallets of an order line's product in a modal dialog and reserves the
 * ticked rows for that line. The shared base builds the search bar and the grid, runs the
 * selection query and keeps the ticks in Q_Selecao; the two derived dialogs supply the query, the
 * key, the search column and the grid columns, and each sends its own reservations. Abre has to
 * load the list before Mostra shows it. A word search runs the query again, while the grid filter
 * only hides rows already loaded. After reserving, both dialogs have the item screen reread its
 * reservations and then close.
 */
#include "sales/items/U_DigitacaoPedidoDetalheReserva.h"

#include "db/Field.h"
#include "sales/items/ItemPedidoSql.h"
#include "sales/items/U_DigitacaoPedidoDetalheProduto.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

#include <cmath>

namespace korva {

TF_DigitacaoPedidoDetalheReservaCaixa* F_DigitacaoPedidoDetalheReservaCaixa = nullptr;
TF_DigitacaoPedidoDetalheReservaPallet* F_DigitacaoPedidoDetalheReservaPallet = nullptr;

namespace {

// The tick column is the one column here not set read-only, so the user can change SELECIONADO and
// nothing else in a row.
ui::DatasetModel::Column marca()
{
    ui::DatasetModel::Column c = ui::Coluna("SELECIONADO", "");
    c.checkBox = true;
    c.width = 30;
    return c;
}

ui::DatasetModel::Column leitura(const char* campo, const char* titulo)
{
    ui::DatasetModel::Column c = ui::Coluna(campo, titulo);
    c.readOnly = true;
    return c;
}

} // namespace

// The key field and the search column are kept because MarcaTodos finds rows again by the key and
// B_PesquisaClick builds its condition on the column. Both derived classes pass literals for them.
TF_DigitacaoPedidoDetalheReserva::TF_DigitacaoPedidoDetalheReserva(
    TF_DigitacaoPedidoDetalheProduto* item, const char* nome, const char* titulo, const QString& sql, const char* chave,
    const char* pesquisa, const char* campoPesquisa, const QList<ui::DatasetModel::Column>& colunas)
    : TF_DetailGrid5(item), m_item(item), m_chave(QLatin1String(chave)), m_campoPesquisa(QLatin1String(campoPesquisa))
{
    setObjectName(QLatin1String(nome));
    setWindowTitle(S(titulo));
    B_Grava->setText(S("&Reservar"));
    B_Novo->setVisible(false);
    Q_Selecao.setParent(this);
    Q_Selecao.setObjectName(QStringLiteral("Q_Selecao"));
    Q_Selecao.setSql(sql);
    // Ticks stay in the dialog: nothing of the list is written back.
    Q_Selecao.setCachedUpdates(true);
    SQL_Original = Q_Selecao.sqlText();
    DS_Selecao.setParent(this);
    DS_Selecao.setDataset(&Q_Selecao);

    auto* busca = new QHBoxLayout;
    Word_Search = new ui::Edit(this);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->setFixedWidth(140);
    B_Pesquisa = new ui::SpeedButton(S(pesquisa), this);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    edtFiltroGrade = new QLineEdit(this);
    edtFiltroGrade->setObjectName(QStringLiteral("edtFiltroGrade"));
    edtFiltroGrade->setPlaceholderText(S("Filtrar a grade"));
    edtFiltroGrade->setFixedWidth(140);
    b_SelecionarTodos = new ui::SpeedButton(S("Selecionar Todos"), this);
    b_SelecionarTodos->setObjectName(QStringLiteral("b_SelecionarTodos"));
    b_DesmarcarTodos = new ui::SpeedButton(S("Desmarcar Todos"), this);
    b_DesmarcarTodos->setObjectName(QStringLiteral("b_DesmarcarTodos"));
    busca->addWidget(new QLabel(S("Pesquisa"), this));
    busca->addWidget(Word_Search);
    busca->addWidget(B_Pesquisa);
    busca->addSpacing(12);
    busca->addWidget(new QLabel(S("Filtro"), this));
    busca->addWidget(edtFiltroGrade);
    busca->addStretch(1);
    busca->addWidget(b_SelecionarTodos);
    busca->addWidget(b_DesmarcarTodos);
    mainLayout()->addLayout(busca);
    Grid = new ui::DBGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setDataSource(&DS_Selecao);
    Grid->setColumns(colunas);
    mainLayout()->addWidget(Grid, 1);
    resize(820, 460);
    FirstTabField = Word_Search;

    ui::on(B_Pesquisa, &QAbstractButton::clicked, this, [this] { B_PesquisaClick(); });
    ui::on(b_SelecionarTodos, &QAbstractButton::clicked, this, [this] { b_SelecionarTodosClick(); });
    ui::on(b_DesmarcarTodos, &QAbstractButton::clicked, this, [this] { b_DesmarcarTodosClick(); });
    // Enter goes through click() and not straight to the handler, so a disabled button also stops
    // a search started from the keyboard.
    ui::on(Word_Search, &QLineEdit::returnPressed, this, [this] { B_Pesquisa->click(); });
    ui::on(edtFiltroGrade, &QLineEdit::textChanged, this, [this](const QString& t) { filtraGrade(t); });
}

void TF_DigitacaoPedidoDetalheReserva::FormKeyPress(QObject*, QChar&) {}

void TF_DigitacaoPedidoDetalheReserva::Abre(double SequencialProduto)
{
    m_produto = SequencialProduto;
    Q_Selecao.close();
    Q_Selecao.paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setAsFloat(SequencialProduto);
    Q_Selecao.open();
    // Hidden rows are a state of the grid by row number, not of the data. After each opening the
    // rows are others, so the filter text still in the box has to be applied again.
    filtraGrade(edtFiltroGrade->text());
}

void TF_DigitacaoPedidoDetalheReserva::Mostra()
{
    ui::Dialogs::instance().showModal(this);
}

void TF_DigitacaoPedidoDetalheReserva::B_PesquisaClick()
{
    Q_Selecao.close();
    QString sql = SQL_Original;
    const QString palavra = Word_Search->text().trimmed();
    // The word is a parameter: it only ever matches the text of the number.
    if (!palavra.isEmpty())
        sql.replace(QLatin1String("/*FILTRO*/"),
                    QStringLiteral("   AND CAST(%1 AS text) LIKE '%' || CAST(:PALAVRA AS text) || '%'").arg(m_campoPesquisa));
    Q_Selecao.setSql(sql);
    // PALAVRA is a parameter only of the text that received the condition, so it is bound under
    // the same test that inserted it.
    if (!palavra.isEmpty())
        Q_Selecao.paramByName(QStringLiteral("PALAVRA")).setAsString(palavra);
    Q_Selecao.paramByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
        .setAsFloat(m_item->cabecalho()->Q_Item_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat());
    Q_Selecao.open();
    filtraGrade(edtFiltroGrade->text());
}

void TF_DigitacaoPedidoDetalheReserva::filtraGrade(const QString& texto)
{
    const QString t = texto.trimmed();
    QAbstractItemModel* m = Grid->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        bool mostra = t.isEmpty();
        // Stops at the first visible column that holds the text, ignoring case. Hidden columns are
        // passed over, so a row never stays for a reason the user cannot see.
        for (int c = 0; !mostra && c < m->columnCount(); ++c)
            mostra = !Grid->isColumnHidden(c) && m->index(r, c).data().toString().contains(t, Qt::CaseInsensitive);
        Grid->setRowHidden(r, !mostra);
    }
}

// Ticks or clears only the rows the filter leaves visible; ticks on hidden rows stay as they are.
// The keys are gathered first, so the second loop works from a fixed list while locate moves the
// current record and each post changes the data.
void TF_DigitacaoPedidoDetalheReserva::MarcaTodos(int Valor)
{
    if (!Q_Selecao.active())
        return;
    QVariantList chaves;
    const db::Field& chave = Q_Selecao.fieldByName(m_chave);
    for (int r = 0; r < Q_Selecao.recordCount(); ++r)
        if (!Grid->isRowHidden(r))
            chaves << chave.valueAt(r);
    for (const QVariant& k : chaves) {
        if (!Q_Selecao.locate(m_chave, k))
            continue;
        Q_Selecao.edit();
        Q_Selecao.fieldByName(QStringLiteral("SELECIONADO")).setAsInteger(Valor);
        Q_Selecao.post();
    }
}

void TF_DigitacaoPedidoDetalheReserva::b_SelecionarTodosClick() { MarcaTodos(1); }

void TF_DigitacaoPedidoDetalheReserva::b_DesmarcarTodosClick() { MarcaTodos(0); }

// Returns zero-based row numbers for valueAt. Rows hidden by the grid filter count too when
// ticked, so filtering after ticking does not take anything out of the reservation.
QList<int> TF_DigitacaoPedidoDetalheReserva::marcados()
{
    QList<int> r;
    const db::Field& s = Q_Selecao.fieldByName(QStringLiteral("SELECIONADO"));
    for (int i = 0; Q_Selecao.active() && i < Q_Selecao.recordCount(); ++i)
        if (s.valueAt(i).toInt() == 1)
            r << i;
    return r;
}

TF_DigitacaoPedidoDetalheReservaCaixa::TF_DigitacaoPedidoDetalheReservaCaixa(TF_DigitacaoPedidoDetalheProduto* item)
    : TF_DigitacaoPedidoDetalheReserva(
          item, "F_DigitacaoPedidoDetalheReservaCaixa", "Detalhe - Seleção de Caixas", SqlSelecaoCaixas(), "ID_LOTE_ENTRADA",
          "&Pesquisar Caixa", "L.NUMERO_CAIXA",
          {marca(), leitura("NUMERO_CAIXA", "Caixa"), leitura("ID_PALLET", "Pallet"), leitura("CAMARA_DESCRICAO", "Câmara"),
           leitura("ENDERECO_DESCRICAO", "Endereço"), leitura("DATA_PRODUCAO", "Data Produção"),
           leitura("DATA_VALIDADE", " Data Validade")})
{
}

void TF_DigitacaoPedidoDetalheReservaCaixa::B_GravaClick(QObject*)
{
    if (!ui::Dialogs::instance().question(S("Deseja incluir as Caixas selecionados na reserva?")))
        return;
    const double item = m_item->cabecalho()->Q_Item_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).asFloat();
    // The field is read by row number with valueAt, so the loop reserves each box without moving
    // the current record of the grid.
    const db::Field& lote = Q_Selecao.fieldByName(QStringLiteral("ID_LOTE_ENTRADA"));
    // One statement a box: a refused one stops the rest, the dialog stays.
    for (int r : marcados()) {
        db::Query q;
        q.setSql(QStringLiteral("SELECT /*PRG#270*/ KORVA_VEN.PKG_RESERVA_ITEM__RESERVA_CAIXA(CAST(:ITEM AS numeric), "
                                "CAST(:LOTE AS numeric))"));
        q.paramByName(QStringLiteral("ITEM")).setAsFloat(item);
        q.paramByName(QStringLiteral("LOTE")).setValue(lote.valueAt(r));
        q.open();
    }
    m_item->AtualizaDadosReserva();
    close();
}

TF_DigitacaoPedidoDetalheReservaPallet::TF_DigitacaoPedidoDetalheReservaPallet(TF_DigitacaoPedidoDetalheProduto* item)
    : TF_DigitacaoPedidoDetalheReserva(
          item, "F_DigitacaoPedidoDetalheReservaPallet", "Detalhe - Seleção de Pallet", SqlSelecaoPallets(), "ID_PALLET",
          "&Pesquisar Pallet", "PL.ID_PALLET",
          {marca(), leitura("CODIGO_PALLET", "Pallet"), leitura("CAMARA_DESCRICAO", "Câmara"),
           leitura("ENDERECO_DESCRICAO", "Endereço"), leitura("DATA_PRODUCAO", "Menor Data Produção"),
           leitura("DATA_VALIDADE", "Menor Data Validade"), leitura("QUANTIDADE", "Disponível")})
{
}

// Spreads what the line still lacks over the ticked pallets in list order. With 100 ordered and 30
// reserved, 70 remain: a pallet of 40 is taken whole and leaves 30, a pallet of 50 then gives only
// 30, and the loop ends even if more pallets are ticked.
void TF_DigitacaoPedidoDetalheReservaPallet::B_GravaClick(QObject*)
{
    if (!ui::Dialogs::instance().question(S("Deseja incluir os Pallet's selecionados na reserva?")))
        return;
    // Whatever happens now, the line's reservations are shown again and the
    // dialog closes; a refused pallet is then reported.
    const auto fim = qScopeGuard([this] {
        // This runs while the exception of a refused pallet may be unwinding, and a second one
        // leaving it would end the program; that is why the refresh goes through ui::guard.
        ui::guard([this] { m_item->AtualizaDadosReserva(); });
        close();
    });
    // The reservations are read again before the remainder is worked out, because TOTAL_RESERVA
    // may be older than the dialog.
    m_item->AtualizaDadosReserva();
    db::Query& linha = m_item->cabecalho()->Q_Item_Pedido;
    const double item = linha.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).asFloat();
    // Both figures lose their decimals before the subtraction: 100.0 ordered and 30.5 reserved
    // leave 70, not 69.5.
    double resta = std::trunc(linha.fieldByName(QStringLiteral("QUANTIDADE")).asFloat())
                   - std::trunc(m_item->Q_Reserva.fieldByName(QStringLiteral("TOTAL_RESERVA")).asFloat());
    const db::Field& pallet = Q_Selecao.fieldByName(QStringLiteral("ID_PALLET"));
    const db::Field& quantidade = Q_Selecao.fieldByName(QStringLiteral("QUANTIDADE"));
    const db::Field& marcado = Q_Selecao.fieldByName(QStringLiteral("SELECIONADO"));
    for (int r = 0; resta > 0 && r < Q_Selecao.recordCount(); ++r) {
        if (marcado.valueAt(r).toInt() != 1)
            continue;
        const double q = quantidade.valueAt(r).toDouble();
        // A pallet that would cover nothing is not reserved.
        const double reserva = q <= resta ? q : resta;
        db::Query ins;
        ins.setSql(QStringLiteral("SELECT /*PRG#270*/ KORVA_VEN.PKG_RESERVA_ITEM__RESERVA_PALLET(CAST(:ITEM AS numeric), "
                                  "CAST(:PALLET AS numeric), CAST(:QUANTIDADE AS numeric))"));
        ins.paramByName(QStringLiteral("ITEM")).setAsFloat(item);
        ins.paramByName(QStringLiteral("PALLET")).setValue(pallet.valueAt(r));
        ins.paramByName(QStringLiteral("QUANTIDADE")).setAsFloat(reserva);
        ins.open();
        // Takes off the pallet's whole quantity, not the part reserved. On the last pallet this
        // makes the remainder negative, which ends the loop just as zero does.
        resta -= std::trunc(q);
    }
}

} // namespace korva
