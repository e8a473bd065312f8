// The FIFO campaign of an order line: the offer after the product, the
// search over the campaigns in force and the campaign edit's exit, which
// prices the line on the campaign.
#include "sales/items/U_DigitacaoPedidoDetalheProduto.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "framework/C_PesquisaGlobal5.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "core/Utf8.h"

#include <QFrame>

namespace korva {

namespace {

// A campaign of the company in force on the day that holds the product.
const char* const kCampanhaDoProduto =
    "CF.CODIGO_EMPRESA = :CAMPANHA_EMPRESA AND CAST(:CAMPANHA_DATA AS timestamp) BETWEEN CF.DATA_VIGENCIA_INICIAL AND "
    "CF.DATA_VIGENCIA_FINAL AND EXISTS (SELECT 1 FROM KORVA_VEN.CAMPANHA_FIFO_ITEM CI JOIN KORVA_VEN.PRODUTO P ON "
    "P.SEQUENCIAL_PRODUTO = CI.SEQUENCIAL_PRODUTO WHERE CI.ID_CAMPANHA_FIFO = CF.ID_CAMPANHA_FIFO AND P.CODIGO_PRODUTO = "
    ":CAMPANHA_PRODUTO)";

} // namespace

// Tests the campaign now on the line against the given product. The company and the date come from
// the order, so an old order opened today is still judged by its issue date. BETWEEN takes in both
// ends of the period.
bool TF_DigitacaoPedidoDetalheProduto::CampanhaVigente(const QString& CodigoProduto)
{
    db::Query q;
    // The shared condition refers to the table as CF and brings three parameters of its own, so a
    // query that uses it must keep that alias and set all three.
    q.setSql(QStringLiteral("SELECT /*PRG#270*/ 1 FROM KORVA_VEN.CAMPANHA_FIFO CF WHERE ") + QLatin1String(kCampanhaDoProduto)
             + QStringLiteral(" AND CF.ID_CAMPANHA_FIFO = :ID_CAMPANHA_FIFO"));
    q.paramByName(QStringLiteral("CAMPANHA_EMPRESA")).setValue(pedido("CODIGO_EMPRESA").value());
    q.paramByName(QStringLiteral("CAMPANHA_DATA")).setAsDateTime(pedido("DATA_EMISSAO").asDateTime());
    q.paramByName(QStringLiteral("CAMPANHA_PRODUTO")).setAsString(CodigoProduto);
    q.paramByName(QStringLiteral("ID_CAMPANHA_FIFO")).setAsFloat(item("ID_CAMPANHA_FIFO").asFloat());
    q.open();
    return !q.isEmpty();
}

// Decides whether the campaign panel is shown for the line's product. The query only has to find
// one fitting campaign; which one applies is left to the user.
void TF_DigitacaoPedidoDetalheProduto::OfereceCampanhaFIFO()
{
    const QString codigo = item("CODIGO_PRODUTO").asString().trimmed();
    // With no product there is nothing to look up: the panel is hidden and the line's campaign
    // number is left alone.
    if (codigo.isEmpty()) {
        PnlItemPedidoCampanhaFIFO->setVisible(false);
        return;
    }
    // Only the campaigns of the order's agent and price table are offered.
    db::Query q;
    q.setSql(QStringLiteral(
                 "SELECT /*PRG#270*/ 1 FROM KORVA_VEN.CAMPANHA_FIFO CF WHERE ")
             + QLatin1String(kCampanhaDoProduto)
             + QStringLiteral(
                 " AND EXISTS (SELECT 1 FROM KORVA_VEN.CAMPANHA_FIFO_REPRESENTANTE CR JOIN KORVA_FIN.REPRESENTANTE R ON "
                 "R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE "
                 "WHERE CR.ID_CAMPANHA_FIFO = CF.ID_CAMPANHA_FIFO AND E.CODIGO_ENTIDADE = :ENTIDADE_REPRESENTANTE) "
                 "AND EXISTS (SELECT 1 FROM KORVA_VEN.CAMPANHA_FIFO_TABELA_PRECO CT JOIN KORVA_VEN.TABELA_PRECO TP ON "
                 "TP.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO WHERE CT.ID_CAMPANHA_FIFO = CF.ID_CAMPANHA_FIFO "
                 "AND TP.NUMERO_TABELA = :NUMERO_TABELA) LIMIT 1"));
    q.paramByName(QStringLiteral("CAMPANHA_EMPRESA")).setValue(pedido("CODIGO_EMPRESA").value());
    q.paramByName(QStringLiteral("CAMPANHA_DATA")).setAsDateTime(pedido("DATA_EMISSAO").asDateTime());
    q.paramByName(QStringLiteral("CAMPANHA_PRODUTO")).setAsString(codigo);
    q.paramByName(QStringLiteral("ENTIDADE_REPRESENTANTE")).setValue(pedido("CODIGO_ENTIDADE_REPRESENTANTE").value());
    q.paramByName(QStringLiteral("NUMERO_TABELA")).setValue(pedido("NUMERO_TABELA").value());
    q.open();
    if (q.isEmpty()) {
        PnlItemPedidoCampanhaFIFO->setVisible(false);
        // A campaign left from an earlier product must not stay behind a hidden panel. The test
        // for nonzero avoids writing to a line that has none.
        if (item("ID_CAMPANHA_FIFO").asFloat() != 0)
            item("ID_CAMPANHA_FIFO").setAsFloat(0);
        return;
    }
    // Shown before the focus is moved, since a hidden control cannot take it.
    PnlItemPedidoCampanhaFIFO->setVisible(true);
    if (edtI_CamanhaFIFO->isEnabled())
        ui::setActiveControl(this, edtI_CamanhaFIFO);
}

// Lists the campaigns in force for the order's company, issue date and product, newest start
// first.
void TF_DigitacaoPedidoDetalheProduto::B_CampanhaClick()
{
    if (edtI_CamanhaFIFO->isVisible() && edtI_CamanhaFIFO->isEnabled())
        ui::setActiveControl(this, edtI_CamanhaFIFO);
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    TF_PesquisaGlobal5* p = F_PesquisaGlobal5;
    const QString titulo = p->windowTitle();
    // The search window is shared, so its title has to be put back for the next user. Doing this
    // in a destructor covers the return without a choice, the normal end and an exception alike.
    struct Volta {
        TF_PesquisaGlobal5* p;
        QString titulo;
        ~Volta() { p->setWindowTitle(titulo); }
    } volta{p, titulo};
    p->setWindowTitle(S("Pesquisa Campanha FIFO"));
    const QString sql =
        QStringLiteral("SELECT /*PRG#270*/ CF.ID_CAMPANHA_FIFO \"Código\", CF.DESCRICAO \"Descrição\", "
                       "CF.DATA_VIGENCIA_INICIAL \"Vigência Inicial\", CF.DATA_VIGENCIA_FINAL \"Vigência Final\" FROM "
                       "KORVA_VEN.CAMPANHA_FIFO CF WHERE ")
        + QLatin1String(kCampanhaDoProduto) + QStringLiteral(" ORDER BY CF.DATA_VIGENCIA_INICIAL DESC");
    // The search keeps parameter values by name across its own texts.
    p->Query->setSql(sql);
    p->Query->paramByName(QStringLiteral("CAMPANHA_EMPRESA")).setValue(pedido("CODIGO_EMPRESA").value());
    p->Query->paramByName(QStringLiteral("CAMPANHA_DATA")).setAsDateTime(pedido("DATA_EMISSAO").asDateTime());
    p->Query->paramByName(QStringLiteral("CAMPANHA_PRODUTO")).setAsString(item("CODIGO_PRODUTO").asString().trimmed());
    // A null result means no campaign was chosen, and the line keeps the one it had.
    const QVariant c = p->Open(sql, 1, 2, 3, pgWordSearch);
    if (c.isNull())
        return;
    item("ID_CAMPANHA_FIFO").setValue(c);
    // Setting the field in code does not trigger the edit's exit, so the checks and the new price
    // are called for here.
    edtI_CamanhaFIFOExit();
}

// Ends in one of three ways for a nonzero number: accepted and priced, refused as out of its
// period, or refused as unknown. Zero means no campaign and just empties the description.
void TF_DigitacaoPedidoDetalheProduto::edtI_CamanhaFIFOExit()
{
    const double campanha = item("ID_CAMPANHA_FIFO").asFloat();
    if (campanha != 0) {
        // The lookup of the description also serves as the test that the campaign exists: a null
        // description is handled as not found.
        const QVariant descricao = BuscaValor(QStringLiteral("KORVA_VEN.CAMPANHA_FIFO"), QStringLiteral("DESCRICAO"),
                                              QStringLiteral("ID_CAMPANHA_FIFO"), {}, item("ID_CAMPANHA_FIFO").value());
        if (!descricao.isNull()) {
            if (!CampanhaVigente(item("CODIGO_PRODUTO").asString().trimmed())) {
                ui::Dialogs::instance().warning(S("Data de vigência da campanha ") + db::floatToStr(campanha)
                                                + S(" está fora da data de emissão deste pedido!"));
                // The focus goes back before Abort, which stops the routine; neither the
                // description, the price nor the quota is touched.
                ui::setActiveControl(this, edtI_CamanhaFIFO);
                ui::Abort();
            }
            // Written only after the campaign has passed the check, so the line does not show the
            // description of a refused one.
            item("DESCRICAO_CAMPANHA").setValue(descricao);
            atualizaPreco();
        } else if (edtI_CamanhaFIFO->isVisible() && edtI_CamanhaFIFO->isEnabled()) {
            // Reached only when the user can get at the edit to correct the number. With the edit
            // hidden or disabled the routine goes on without a message, and without a new price.
            ui::Dialogs::instance().warning(S("Não foi localizado Campanha. Por favor verifique."));
            item("DESCRICAO_CAMPANHA").clear();
            ui::setActiveControl(this, edtI_CamanhaFIFO);
            ui::Abort();
        }
    } else {
        item("DESCRICAO_CAMPANHA").setAsString(QString());
    }
    // Runs after clearing a campaign as well as after accepting one, as the quota depends on the
    // campaign in both cases.
    if (!item("CODIGO_PRODUTO").asString().trimmed().isEmpty())
        AbreDisponibilidade();
}

} // namespace korva
