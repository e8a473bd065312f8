// The " Expedição " tab: one order's shipping before it goes onto a load list.
#include "billing/faturamento/U_Faturamento.h"

#include "core/EConvertError.h"
#include "core/U_KORVA.h"
#include "db/Format.h"
#include "db/Query.h"
#include "db/Session.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

#include <memory>

namespace korva {

namespace {

// Serves both as a colour and as a marker: CorCelulaExpedido recognises an alternate row by
// comparing with exactly this value. A different grey passed as the background would get the
// yellow of a normal row.
const QColor kCinzaClaro(244, 244, 244);

// Shipped quantity and weight stand out in light yellow.
class DelegadoExpedicao : public QStyledItemDelegate {
public:
    // The grid is the delegate's parent and deletes it; setItemDelegate alone does not take
    // ownership.
    DelegadoExpedicao(ui::DBGrid* grade) : QStyledItemDelegate(grade), m_grade(grade) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base class fills the option first; called later, it could overwrite the colours set
        // below.
        QStyledItemDelegate::initStyleOption(option, index);
        // Columns are recognised by field name, not position, so the highlighting does not depend
        // on the column order.
        const QString campo = m_grade->columnFieldName(index.column());
        // Row 0 takes the palette's base colour, row 1 the grey, row 2 the base again. With
        // alternating colours switched off, every row takes the base.
        const QColor fundo =
            m_grade->alternatingRowColors() && index.row() % 2 == 1 ? kCinzaClaro : option->palette.color(QPalette::Base);
        option->palette.setColor(QPalette::Text, option->palette.color(QPalette::WindowText));
        if (campo.compare(QLatin1String("QUANTIDADE_EXPEDIDO"), Qt::CaseInsensitive) == 0
            || campo.compare(QLatin1String("QUANTIDADE_PESO"), Qt::CaseInsensitive) == 0)
            option->backgroundBrush = TF_Faturamento::CorCelulaExpedido(fundo);
        else
            option->backgroundBrush = fundo;
    }

private:
    ui::DBGrid* m_grade;
};

} // namespace

QColor TF_Faturamento::CorCelulaExpedido(const QColor& fundo)
{
    // The yellow is a little stronger on grey rows (blue 179) than on the others (blue 213), so
    // the striping remains visible within the highlighted columns.
    return fundo == kCinzaClaro ? QColor(255, 255, 179) : QColor(255, 255, 213);
}

void TF_Faturamento::criaCoresExpedicao()
{
    QPalette p = grdItemPedido->palette();
    // The grid's own alternate colour is set to the same grey that the delegate paints, so the two
    // agree.
    p.setColor(QPalette::AlternateBase, kCinzaClaro);
    grdItemPedido->setPalette(p);
    grdItemPedido->setAlternatingRowColors(true);
    grdItemPedido->setItemDelegate(new DelegadoExpedicao(grdItemPedido));
}

void TF_Faturamento::LimpaPedidoExpedicao()
{
    // Closing Q_Pedido is also what marks that no order is shown: ConcluiExpedicaoPedido and
    // btnEditarPedidoClick return at once when it is inactive.
    Q_Pedido->close();
    Q_Item_Pedido->close();
    for (QLabel* l : {lblDataPedido, lblCategoriaPedido, lblClientePedido, lblAgentePedido})
        l->clear();
}

void TF_Faturamento::MostraPedidoExpedicao()
{
    // Reads the current row, so Q_Pedido must be open with a row, as PesquisaPedidoExpedicao
    // ensures before calling.
    const auto campo = [this](const char* nome) -> const db::Field& {
        return Q_Pedido->fieldByName(QString::fromLatin1(nome));
    };
    lblDataPedido->setText(campo("DATA_EMISSAO").asDateTime().toString(QStringLiteral("dd/MM/yyyy")));
    lblCategoriaPedido->setText(campo("SEQUENCIAL_CATEGORIA_PEDIDO").asString() + S(" - ")
                                + campo("DESCRICAO_CATEGORIA").asString());
    lblClientePedido->setText(campo("CODIGO_CLIENTE").asString() + S(" - ") + campo("NOME_CLIENTE").asString());
    const QVariant agente = campo("CODIGO_REPRESENTANTE").value();
    // Without a representative the label is left blank, and neither the lookup nor the " - "
    // separator is used.
    lblAgentePedido->setText(agente.isNull() ? QString()
                                             : campo("CODIGO_REPRESENTANTE").asString() + S(" - ")
                                                   + BuscaValor(QStringLiteral("KORVA_FIN.REPRESENTANTE"),
                                                                QStringLiteral("RAZAO_SOCIAL"),
                                                                QStringLiteral("CODIGO_REPRESENTANTE"), QString(),
                                                                agente)
                                                         .toString());
}

void TF_Faturamento::PesquisaPedidoExpedicao()
{
    // The common way out of a refused search: the shown order is cleared and the focus returns to
    // the number. An empty text does the same without a message.
    const auto recusa = [this](const QString& aviso) {
        if (!aviso.isEmpty())
            ui::Dialogs::instance().warning(aviso);
        LimpaPedidoExpedicao();
        edtPedidoExpedicao->setFocus();
    };
    const QString texto = edtPedidoExpedicao->text().trimmed();
    if (texto.isEmpty())
        return recusa(S("Informe o número do pedido!"));
    bool ok = false;
    const double pedido = texto.toDouble(&ok);
    // Text that is no number raises before the queries are touched, so the order shown earlier
    // remains.
    if (!ok)
        throw EConvertError::invalidFloat(texto);
    Q_Pedido->close();
    Q_Pedido->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(EmpresaSelecionada());
    Q_Pedido->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(pedido);
    Q_Pedido->open();
    if (Q_Pedido->isEmpty())
        return recusa(S("Pedido não encontrado!"));
    const QString situacao = Q_Pedido->fieldByName(QStringLiteral("SITUACAO")).asString();
    const QString aprovado = S("Pedido deve estar com situação \"Aprovado\".");
    // An order already marked shipped is refused if invoiced (F) or in any state but A. One not
    // marked shipped must also be in state A.
    if (Q_Pedido->fieldByName(QStringLiteral("EXPEDIDO")).asFloat() == 1) {
        if (situacao == QLatin1String("F"))
            return recusa(S("Pedido já faturado. Nenhuma alteração será permitida."));
        if (situacao != QLatin1String("A"))
            return recusa(aprovado);
        // The question comes only when every item is shipped: 5 of 5 asks, 3 of 5 goes straight
        // on. Declining clears the order without a warning, as the user has just answered.
        if (Q_Pedido->fieldByName(QStringLiteral("QUANTIA_ITENS")).asFloat()
                == Q_Pedido->fieldByName(QStringLiteral("COUNT_EXPEDIDO")).asFloat()
            && !ui::Dialogs::instance().question(S("Pedido já foi expedido. Deseja alterar os dados de expedição?")))
            return recusa({});
    } else if (situacao != QLatin1String("A")) {
        return recusa(aprovado);
    }
    if (!Q_Item_Pedido->active()) {
        Q_Item_Pedido->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(pedido);
        Q_Item_Pedido->open();
    }
    MostraPedidoExpedicao();
    grdItemPedido->setFocus();
    // Places the selection on the shipped quantity, found by field name, so the user can start
    // there.
    for (int c = 0; c < grdItemPedido->columnCount(); ++c)
        if (grdItemPedido->columnFieldName(c).compare(QLatin1String("QUANTIDADE_EXPEDIDO"), Qt::CaseInsensitive) == 0)
            grdItemPedido->setSelectedIndex(c);
}

void TF_Faturamento::ConcluiExpedicaoPedido()
{
    // F5 with no order shown has nothing to conclude.
    if (!Q_Pedido->active() || Q_Pedido->isEmpty())
        return;
    if (!ui::Dialogs::instance().question(S("Deseja concluir a expedição do pedido?")))
        return;
    db::Session& s = *db::Session::defaultSession();
    try {
        // A row still being edited is posted first; otherwise the quantity just typed would not be
        // part of what is concluded.
        if (Q_Item_Pedido->active() && Q_Item_Pedido->state() != db::DatasetState::Browse)
            Q_Item_Pedido->post();
        db::Params p;
        p.add(QStringLiteral("SEQUENCIAL_PEDIDO"))
            .setValue(Q_Pedido->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value());
        // Items first, then the order, within the same try block: an error in either reaches the
        // handler below.
        s.exec(QStringLiteral(" UPDATE /*PRG# 4405*/ KORVA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1 "
                              " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
               p);
        // The available orders are those marked shipped with every item.
        s.exec(QStringLiteral(" UPDATE /*PRG# 4405*/ KORVA_VEN.PEDIDO SET EXPEDIDO = 1 "
                              " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
               p);
        if (s.inTransaction())
            s.commit();
    } catch (...) {
        // An open transaction is undone and the exception passed on, so the refreshes and the
        // clearing below do not run and the order stays on screen.
        if (s.inTransaction())
            s.rollback();
        throw;
    }
    // Reached only once both updates have succeeded. The order is then cleared, leaving the tab
    // ready for the next number.
    AtualizaSituacaoDataFaturamento();
    AtualizaPainel();
    LimpaPedidoExpedicao();
    edtPedidoExpedicao->clear();
    // The tab may be hidden or the edit disabled by now, so the focus is moved only where the edit
    // can take it.
    if (edtPedidoExpedicao->isVisible() && edtPedidoExpedicao->isEnabled())
        edtPedidoExpedicao->setFocus();
}

// The order list narrowed to the shown order, unseen, and its header screen
// on the order's row; afterwards the order is found again.
void TF_Faturamento::btnEditarPedidoClick(QObject*)
{
    if (!Q_Pedido->active() || Q_Pedido->isEmpty())
        return;
    // Key and issue date are taken from the shown order up front; the date narrows the list to
    // that single day.
    const QVariant pedido = Q_Pedido->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value();
    const QDate emissao = Q_Pedido->fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().date();
    {
        // The list form is created for its MainTable and is not shown. It has to outlive the
        // header screen, which edits through that table; being declared first, it is destroyed
        // last.
        auto lista = std::make_unique<TF_DigitacaoPedido>(this);
        F_DigitacaoPedido = lista.get();
        lista->origem = QStringLiteral("CA");
        db::Query& t = lista->MainTable;
        t.close();
        // The filters must go in before the parameters are filled, because the inserted text
        // itself carries :DATA and :SEQUENCIAL_PEDIDO.
        SubstituiSQL(t, QStringLiteral("/*FILTRO_DATA*/"), QStringLiteral(" AND PEDIDO.DATA_EMISSAO = :DATA "));
        SubstituiSQL(t, QStringLiteral("/*FILTRO_PEDIDO*/"),
                     QStringLiteral(" AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "));
        // The remaining parameters of the list get 0 here, so none is left without a value when
        // the table opens.
        for (const char* p : {"SOMENTE_AGUARDANDO_LIBERACAO", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA", "CONSULTA"})
            t.paramByName(QLatin1String(p)).setAsFloat(0);
        t.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(EmpresaSelecionada());
        t.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
        t.paramByName(QStringLiteral("DATA")).setAsDate(emissao);
        t.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(emissao);
        t.open();
        // An order the user may not see has no row to edit.
        if (t.isEmpty()) {
            ui::Dialogs::instance().warning(S("Pedido não encontrado!"));
            return;
        }
        auto tela = std::make_unique<TF_DigitacaoPedidoDetalhe>(this);
        F_DigitacaoPedidoDetalhe = tela.get();
        tela->MainTable = &t;
        // The row is put into edit state before the screen opens, so the user lands directly in an
        // editable order.
        t.edit();
        tela->FEdicaoDoRomaneio = true;
        ui::Dialogs::instance().showModal(tela.get());
        // A table not back in browse state still holds an edit that was not posted; it is
        // cancelled before the list is destroyed.
        if (t.state() != db::DatasetState::Browse)
            t.cancel();
    }
    // Searches again by the number in the edit, with all the checks of a normal search: an order
    // no longer in state A after the edit is refused and cleared from the tab.
    PesquisaPedidoExpedicao();
}

} // namespace korva
