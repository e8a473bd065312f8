// The order's price table and payment condition: what the user may choose
// and what each choice copies into the order.
#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Params.h"
#include "db/Session.h"
#include "db/Field.h"
#include "db/Format.h"
#include "framework/C_PesquisaGlobal5.h"
#include "sales/items/PrecoItem.h"
#include "sales/orders/TermosPreco.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>

namespace korva {

namespace {

// Opens the shared search dialog on an SQL text and gives back the value of column resultado,
// counted from 1: in the species search the columns are Descrição, Código, Tipo, so 2 yields the
// code. Callers treat a null result as nothing chosen and leave the order as it is.
QVariant pesquisa(const QString& sql, int resultado)
{
    // The dialog is created on first use and kept in the global for later searches.
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    // Default column the description, operator "Contendo".
    return F_PesquisaGlobal5->Open(sql, resultado, 1, 3, pgWordSearch);
}

} // namespace

// Gathers the parties that decide which tables and conditions the order may use. It reads the
// order's fields afresh on each call, so a change of client or representative counts in the next
// check.
PartesPedido TF_DigitacaoPedidoDetalhe::partesPedido() const
{
    PartesPedido p;
    p.cliente = campo("CODIGO_CLIENTE").value();
    p.representante = campo("CODIGO_REPRESENTANTE").value();
    p.empresa = campo("CODIGO_EMPRESA").value();
    TF_DigitacaoPedido* l = lista();
    // Without a list form, or with its parameters closed or empty, the order counts as not
    // decentralised; only a stored 1 turns it on.
    p.descentralizada = l && l->Q_Parametros.active() && !l->Q_Parametros.isEmpty()
                        && l->Q_Parametros.fieldByName(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")).asInteger() == 1;
    return p;
}

QString TF_DigitacaoPedidoDetalhe::alimentaSqlTabelaPreco(const QString& pTipo) const
{
    return TabelasPrecoDoPedido(pTipo, partesPedido());
}

// Refuses what was typed in a field: message, focus back on the field, then Abort. Callers put no
// return after it and go on as if the value were valid, so they depend on Abort not coming back.
void TF_DigitacaoPedidoDetalhe::recusaCampo(ui::DBEdit* e, const QString& texto, bool erro)
{
    if (erro)
        ui::Dialogs::instance().error(texto);
    else
        ui::Dialogs::instance().warning(texto);
    // A hidden or disabled field is skipped, since it cannot take the focus.
    if (e->isVisible() && e->isEnabled())
        ui::setActiveControl(this, e);
    ui::Abort();
}

// Lets the user pick a table from the list and then runs the field's exit handler by hand, so a
// picked number goes through the same checks as a typed one.
void TF_DigitacaoPedidoDetalhe::B_TabelaPrecoClick()
{
    ui::setActiveControl(this, edtNumeroTabela);
    const QVariant numero = pesquisa(alimentaSqlTabelaPreco(QStringLiteral("L")), 2);
    if (numero.isNull())
        return;
    campo("NUMERO_TABELA").setValue(numero);
    DBEdit5Exit();
}

// Checks the typed table number and copies the table's terms into the order. The two refusals
// leave through recusaCampo before anything is copied, so TabelaPreco_OK is set only after a table
// has been accepted.
void TF_DigitacaoPedidoDetalhe::DBEdit5Exit()
{
    db::Field& numero = campo("NUMERO_TABELA");
    if (edtNumeroTabela->text().trimmed().isEmpty()) {
        // Fields are written only in edit or insert state; leaving the empty field while just
        // browsing must not touch the record.
        if (editando() || inserindo())
            campo("DESCRICAO_TABELA_PRECO").clear();
        return;
    }
    // A zero number, or a record that RegistroAlterado does not report as changed, ends here
    // without checks or lookups, and without setting TabelaPreco_OK.
    if (numero.asFloat() == 0 || !RegistroAlterado(&lista()->MainTable))
        return;
    const PartesPedido p = partesPedido();
    // The block is tested before ownership, so a blocked table gets its own message instead of the
    // one about client and representative.
    if (TabelaBloqueada(numero.value(), p))
        recusaCampo(edtNumeroTabela, S("Não é possível realizar esta operação com uma Tabela Bloqueada!"));
    const TabelaAceita t = TabelaDoPedido(numero.value(), p);
    if (!t.achou)
        recusaCampo(edtNumeroTabela, S("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"));
    TF_DigitacaoPedido* l = lista();
    const auto aplica = [&](const QString& tipoQtde, int variacao) {
        l->vExibirQtdeNegociadaMixProduto = tipoQtde == QLatin1String("P") && variacao == 1;
        l->vQtdeNegociadaPorItem = tipoQtde == QLatin1String("I") && variacao == 1;
        campo("VARIACAO_UNIDADE_VENDIDA").setValue(variacao);
        campo("TIPO_QTDE_NEGOCIADA").setValue(tipoQtde);
        mostraColunaItem(3, variacao > 0);
        mostraColunaItem(8, variacao > 0);
    };
    // The order stores the table's key; the number is what the user types.
    campo("SEQUENCIAL_TABELA_PRECO").setValue(t.sequencial);
    campo("TIPO_PRECO").setValue(t.tipoPreco);
    // First pass, with the terms of the accepted table; the country branch further down may
    // replace them.
    aplica(t.tipoQtdeNegociada, t.variacaoUnidadeVendida);
    const bool pais5860 = BuscaConfig(QStringLiteral("codigo_pais_empresa")).toString() == QLatin1String("5860");
    db::Query d;
    // The company filter is added only for decentralised orders or country code 5860; otherwise
    // the number alone decides. Should several rows match, the lowest SEQUENCIAL_TABELA_PRECO
    // wins, so the result does not vary between runs.
    d.setSql(QStringLiteral("SELECT /*PRG#270*/ T.DESCRICAO FROM KORVA_VEN.TABELA_PRECO T WHERE T.NUMERO_TABELA = "
                            ":NUMERO")
             + (p.descentralizada || pais5860 ? QStringLiteral(" AND T.CODIGO_EMPRESA = :EMPRESA") : QString())
             + QStringLiteral(" ORDER BY T.SEQUENCIAL_TABELA_PRECO LIMIT 1"));
    d.paramByName(QStringLiteral("NUMERO")).setValue(numero.value());
    // The EMPRESA parameter exists only when the filter was added, so asking the query itself
    // keeps this in step with the SQL text.
    if (d.params().findParam(QStringLiteral("EMPRESA")))
        d.paramByName(QStringLiteral("EMPRESA")).setValue(p.empresa);
    d.open();
    // No row gives a null description, which also wipes the text of the table chosen before.
    campo("DESCRICAO_TABELA_PRECO").setValue(d.isEmpty() ? QVariant() : d.fields().at(0)->value());
    if (pais5860) {
        db::Query i;
        i.setSql(QStringLiteral("SELECT /*PRG#270*/ I.CODIGO_INDICE, I.DESCRICAO, COALESCE(T.TIPO_QTDE_NEGOCIADA, 'I') "
                                "TIPO_QTDE_NEGOCIADA, COALESCE(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA "
                                "FROM KORVA_VEN.TABELA_PRECO T JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = "
                                "T.CODIGO_INDICE WHERE T.NUMERO_TABELA = :NUMERO AND T.CODIGO_EMPRESA = :EMPRESA "
                                "ORDER BY T.SEQUENCIAL_TABELA_PRECO LIMIT 1"));
        i.paramByName(QStringLiteral("NUMERO")).setValue(numero.value());
        i.paramByName(QStringLiteral("EMPRESA")).setValue(p.empresa);
        i.open();
        // The list form holds the index of the current table; 0 stands for no index found and
        // replaces the one left by an earlier table.
        l->vCodigoIndiceTabelaPreco = i.isEmpty() ? 0 : i.fieldByName(QStringLiteral("CODIGO_INDICE")).asFloat();
        if (!i.isEmpty()) {
            // Appends the index to the description just set: table "Varejo" with index "Mensal"
            // shows as "Varejo - Mensal". It must follow the first setValue, which writes the bare
            // name.
            campo("DESCRICAO_TABELA_PRECO")
                .setValue(campo("DESCRICAO_TABELA_PRECO").asString() + QStringLiteral(" - ")
                          + i.fieldByName(QStringLiteral("DESCRICAO")).asString());
            // Second pass: the values of this company's row override those applied from t.
            aplica(i.fieldByName(QStringLiteral("TIPO_QTDE_NEGOCIADA")).asString(),
                   i.fieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).asInteger());
        }
    }
    TabelaPreco_OK = true;
    // This may press B_Adiciona at once when the table was the last thing still open, so the
    // order's fields have to be complete by now.
    VerificaProntidao();
}

// Offers the conditions for the current price table and parties, so the list follows the table
// number the order holds at the time of the click. The choice is then checked by DBEdit6Exit like
// a typed code.
void TF_DigitacaoPedidoDetalhe::B_CondicaoPagamentoClick()
{
    ui::setActiveControl(this, edtCondicaoPagamento);
    const QVariant codigo = pesquisa(CondicoesDoPedido(campo("NUMERO_TABELA").value(), partesPedido()), 2);
    if (codigo.isNull())
        return;
    campo("CODIGO_CONDICAO_PAGAMENTO").setValue(codigo);
    DBEdit6Exit();
}

// Turns the typed condition code into its key and description, then tests three things in turn:
// authorised for the client, has instalments, belongs to the price table. The first failure ends
// the method, so the user sees one message at a time.
void TF_DigitacaoPedidoDetalhe::DBEdit6Exit()
{
    const QString texto = edtCondicaoPagamento->text().trimmed();
    if (texto.isEmpty()) {
        if (editando() || inserindo()) {
            // The key goes together with the description; left behind, it would still feed the
            // species checks, which work from SEQUENCIAL_CONDICAO_PAGAMENTO.
            campo("DESCRICAO_CONDICAO_PAGAMENTO").clear();
            campo("SEQUENCIAL_CONDICAO_PAGAMENTO").clear();
        }
        return;
    }
    db::Query c;
    // A code may match more than one row; the lowest key is taken.
    c.setSql(QStringLiteral("SELECT /*PRG#270*/ SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO FROM "
                            "KORVA_VEN.CONDICAO_PAGAMENTO WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO "
                            "ORDER BY SEQUENCIAL_CONDICAO_PAGAMENTO LIMIT 1"));
    c.paramByName(QStringLiteral("CODIGO")).setValue(campo("CODIGO_CONDICAO_PAGAMENTO").value());
    c.open();
    // A "0" of no condition stays as typed.
    if (c.isEmpty() && campo("CODIGO_CONDICAO_PAGAMENTO").asFloat() == 0)
        return;
    if (!RegistroAlterado(&lista()->MainTable))
        return;
    const QVariant sequencial =
        c.isEmpty() ? QVariant() : c.fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).value();
    // Written before the checks, so an unknown code replaces the previous condition's description
    // and key with null before it is refused.
    campo("DESCRICAO_CONDICAO_PAGAMENTO").setValue(c.isEmpty() ? QVariant() : c.fieldByName(QStringLiteral("DESCRICAO")).value());
    campo("SEQUENCIAL_CONDICAO_PAGAMENTO").setValue(sequencial);
    const PartesPedido p = partesPedido();
    // The null test comes first and short-circuits, so CondicaoAutorizada and the two checks after
    // it only ever get a real key. An unknown code therefore gets the same message as an
    // unauthorised one, shown as an error rather than a warning.
    if (sequencial.isNull() || !CondicaoAutorizada(sequencial, p))
        recusaCampo(edtCondicaoPagamento, S("Esta Condição de Pagamento não é autorizada para este Cliente!"), true);
    if (!CondicaoTemParcelas(sequencial))
        recusaCampo(edtCondicaoPagamento, S("Esta Condição de Pagamento não possui parcelas cadastradas !"));
    if (!CondicaoDaTabela(sequencial, campo("NUMERO_TABELA").value()))
        recusaCampo(edtCondicaoPagamento,
                    S("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"));
    CondicaoPagamento_OK = true;
    VerificaProntidao();
}

// Compares a unit price with the highest one allowed. It returns normally when the price is within
// the limit or may go on to approval, and otherwise ends in Abort, which stops the caller's work
// on the item.
void TF_DigitacaoPedidoDetalhe::ValidaPrecoMaximo(double ValorUnitario, double, double PrecoLiberado,
                                                  double PrecoMaximo)
{
    // Kept in a member and read again on each call, because the order's category may have changed
    // since; only S counts as needing approval.
    necessitaAprovacao = BuscaValor(QStringLiteral("KORVA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("NECESSITA_APROVACAO"),
                                    QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), {},
                                    campo("SEQUENCIAL_CATEGORIA_PEDIDO").value())
                             .toString()
                         == QLatin1String("S");
    // The last argument tells whether the current item line carries a campaign, which is the case
    // when ID_CAMPANHA_FIFO is not 0.
    const LimitePreco l = ExcedePrecoMaximo(ValorUnitario, PrecoLiberado, PrecoMaximo,
                                            Q_Item_Pedido.fieldByName(QStringLiteral("ID_CAMPANHA_FIFO")).asFloat() != 0);
    if (!l.excede)
        return;
    const QString texto = S("O valor máximo permitido é de R$ ")
                          + db::formatFloat(QStringLiteral("###,###,##0.0000"), l.limite);
    // Both are needed to let the price through with a mere warning: a category that needs approval
    // and the METODO_O billing setting. With just one of them the price is refused below.
    if (necessitaAprovacao && BuscaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_O")) {
        ui::Dialogs::instance().warning(texto + S(". O Pedido será enviado para Aprovação!"));
        return;
    }
    ui::Dialogs::instance().warning(texto);
    ui::Abort();
}

} // namespace korva

namespace korva {

namespace {

// Writes a stored number as SQL text. A null becomes 0, so a missing client gives "CODIGO_CLIENTE
// = 0" and not a broken statement.
QString numero(const QVariant& v) { return db::floatToStr(v.toDouble()); }

// The species types as the search shows them.
const char* const kTipoEspecie =
    "CASE E.TIPO WHEN 'CO' THEN 'Cobrança' WHEN 'CA' THEN 'Carteira' WHEN 'CH' THEN 'Cheque-Pré' "
    "WHEN 'AV' THEN 'À Vista' WHEN 'CT' THEN 'Cartão de Crédito' ELSE E.TIPO END";

} // namespace

// Reads a whole number from the list form's parameters. A missing list, a closed query or no row
// gives 0, so callers cannot tell an absent parameter from one that is switched off.
int TF_DigitacaoPedidoDetalhe::parametroLista(const char* nome) const
{
    TF_DigitacaoPedido* l = lista();
    if (!l || !l->Q_Parametros.active() || l->Q_Parametros.isEmpty())
        return 0;
    return int(l->Q_Parametros.fieldByName(QLatin1String(nome)).asInteger());
}

// Called by the exit handlers each time a part of the order becomes valid. Whichever handler sets
// the last flag triggers the add button, so the fields can be filled in any order.
void TF_DigitacaoPedidoDetalhe::VerificaProntidao()
{
    // Only a new order moves on by itself, and not while propondoCliente is set; one missing flag
    // is enough to hold it back.
    if (!propondoCliente && inserindo() && Agente_OK && Cliente_OK && Categoria_OK && DataEntrega_OK && TabelaPreco_OK
        && CondicaoPagamento_OK && EspeciePagamento_OK && NotaDevolucao_Ok && QuantidadePrevista_OK)
        B_Adiciona->click();
    // The rest concerns orders opened with origin BO: their item buttons are shown, and enabled
    // unless the order is already "Faturado".
    if (!lista() || lista()->origem != QLatin1String("BO"))
        return;
    gbAdicionaItensBO->setVisible(true);
    if (IncluirProdutoComposicao1)
        IncluirProdutoComposicao1->setVisible(true);
    if (IncluirProdutoBoletimOcorrencia1)
        IncluirProdutoBoletimOcorrencia1->setVisible(true);
    HabilitaControles(gbAdicionaItensBO, campo("SITUACAO_PED").asString() != QLatin1String("Faturado"));
}

// Lists the species allowed for the payment condition and linked to the client or to the
// representative, as especie_pagamento_cliente decides. With BUSCA_ESPECIE_COBRANCA_VENDA switched
// on the button does nothing.
void TF_DigitacaoPedidoDetalhe::B_EspeciePagamentoClick()
{
    if (parametroLista("BUSCA_ESPECIE_COBRANCA_VENDA") != 0)
        return;
    ui::setActiveControl(this, DBEdit11);
    const bool doCliente = especie_pagamento_cliente != 0;
    // With no condition chosen yet the number is 0, and the function is asked about condition 0.
    const QString permitida =
        QStringLiteral(" AND KORVA_FIN.PKG_ESPECIE_COBRANCA__ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA, %1) = 1")
            .arg(numero(campo("SEQUENCIAL_CONDICAO_PAGAMENTO").value()));
    // The search dialog takes a whole text: the order's stored numbers.
    const QString sql =
        QStringLiteral("SELECT /*PRG#270*/ DISTINCT E.DESCRICAO \"Descrição\", E.ID_ESPECIE_COBRANCA \"Código\", ")
        + QString::fromUtf8(kTipoEspecie) + QStringLiteral(" \"Tipo\" FROM KORVA_FIN.ESPECIE_COBRANCA E JOIN ")
        + (doCliente ? QStringLiteral("KORVA_FIN.ESPECIE_COBRANCA_CLIENTE X ON X.ID_ESPECIE_COBRANCA = "
                                      "E.ID_ESPECIE_COBRANCA WHERE X.CODIGO_CLIENTE = ")
                           + numero(campo("CODIGO_CLIENTE").value())
                     : QStringLiteral("KORVA_FIN.ESPECIE_COBRANCA_REPRES X ON X.ID_ESPECIE_COBRANCA = "
                                      "E.ID_ESPECIE_COBRANCA WHERE X.CODIGO_REPRESENTANTE = ")
                           + numero(campo("CODIGO_REPRESENTANTE").value()))
        + permitida;
    // Runs the same text once before the dialog, so an empty list is explained by a message
    // instead of an empty search. The local name hides the lista() method within this scope.
    db::Query lista;
    lista.setSql(sql);
    lista.open();
    if (lista.isEmpty()) {
        ui::Dialogs::instance().warning(
            doCliente ? S("As Espécies de Cobrança permitidas neste Cliente não estão cadastradas na Condição, verifique!")
                      : S("As Espécies de Cobrança permitidas neste Representante não estão cadastradas na Condição, "
                          "verifique!"));
        ui::Abort();
    }
    const QVariant especie = pesquisa(sql, 2);
    if (especie.isNull())
        return;
    campo("ID_ESPECIE_COBRANCA").setValue(especie);
    DBEdit11Exit();
}

// Checks the typed species in two independent steps: allowed for the payment condition, then
// linked to the client or representative. Either refusal leaves before EspeciePagamento_OK is set.
void TF_DigitacaoPedidoDetalhe::DBEdit11Exit()
{
    db::Field& especie = campo("ID_ESPECIE_COBRANCA");
    if (DBEdit11->text().trimmed().isEmpty()) {
        // These three only display data of the species, so they are emptied with it; the loop
        // takes the field names as plain text.
        if (editando() || inserindo())
            for (const char* c : {"DESCRICAO_ESPECIE_COBRANCA", "TIPO_ESPECIE_COBRANCA", "DESCR_VALOR_MIN_PARCELA"})
                campo(c).clear();
        return;
    }
    if (especie.isNull() || especie.asFloat() == 0 || !RegistroAlterado(&lista()->MainTable))
        return;
    // Without a condition there is nothing to test the species against, so this step, including
    // the description lookup, is skipped.
    if (campo("SEQUENCIAL_CONDICAO_PAGAMENTO").asFloat() > 0) {
        db::Query e;
        e.setSql(QStringLiteral("SELECT /*PRG#270*/ DESCRICAO, TIPO, VALIDA_MINIMO_PARCELAS, VALOR_MINIMO_PARCELA "
                                "FROM KORVA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ESPECIE AND "
                                "KORVA_FIN.PKG_ESPECIE_COBRANCA__ESPECIE_COBRANCA_PERMITIDA(ID_ESPECIE_COBRANCA, "
                                ":CONDICAO) = 1"));
        e.paramByName(QStringLiteral("ESPECIE")).setValue(especie.value());
        e.paramByName(QStringLiteral("CONDICAO")).setValue(campo("SEQUENCIAL_CONDICAO_PAGAMENTO").value());
        e.open();
        if (e.isEmpty()) {
            // Cleared before the refusal, because recusaCampo does not return and the old
            // description would otherwise stand beside the refused code.
            campo("DESCRICAO_ESPECIE_COBRANCA").clear();
            campo("DESCR_VALOR_MIN_PARCELA").clear();
            recusaCampo(DBEdit11,
                        S("Essa Espécie Cobrança não localizada ou não permitida para a Condição de Pagamento!"));
        }
        campo("DESCRICAO_ESPECIE_COBRANCA").setValue(e.fieldByName(QStringLiteral("DESCRICAO")).value());
        campo("TIPO_ESPECIE_COBRANCA").setValue(e.fieldByName(QStringLiteral("TIPO")).value());
        // The minimum is shown only if the species enforces it: flag 1 with 50 shows 50 with two
        // decimals, any other flag shows "Não há" even when a minimum is stored.
        campo("DESCR_VALOR_MIN_PARCELA")
            .setValue(e.fieldByName(QStringLiteral("VALIDA_MINIMO_PARCELAS")).asString() != QLatin1String("1")
                          ? S("Não há")
                          : db::formatFloat(QStringLiteral(",0.00"),
                                            e.fieldByName(QStringLiteral("VALOR_MINIMO_PARCELA")).asFloat()));
    }
    // The same condition and the same link tables as the button's list, so a typed code cannot
    // pass that the list would not offer. With the parameter switched on, the link is not
    // required.
    if (parametroLista("BUSCA_ESPECIE_COBRANCA_VENDA") == 0) {
        const bool doCliente = especie_pagamento_cliente != 0;
        db::Query m;
        m.setSql(doCliente ? QStringLiteral("SELECT /*PRG#270*/ 1 FROM KORVA_FIN.ESPECIE_COBRANCA_CLIENTE WHERE "
                                            "ID_ESPECIE_COBRANCA = :ESPECIE AND CODIGO_CLIENTE = :PARTE")
                           : QStringLiteral("SELECT /*PRG#270*/ 1 FROM KORVA_FIN.ESPECIE_COBRANCA_REPRES WHERE "
                                            "ID_ESPECIE_COBRANCA = :ESPECIE AND CODIGO_REPRESENTANTE = :PARTE"));
        m.paramByName(QStringLiteral("ESPECIE")).setValue(especie.value());
        m.paramByName(QStringLiteral("PARTE"))
            .setValue(campo(doCliente ? "CODIGO_CLIENTE" : "CODIGO_REPRESENTANTE").value());
        m.open();
        if (m.isEmpty())
            recusaCampo(DBEdit11, doCliente ? S("Essa Espécie Cobrança não é autorizada para este Cliente!")
                                            : S("Essa Espécie Cobrança não é deste Representante!"));
    }
    EspeciePagamento_OK = true;
    const bool cartao = campo("TIPO_ESPECIE_COBRANCA").asString() == QLatin1String("CT");
    pnlSituacaoPagamento->setVisible(cartao);
    // Filled only while empty, so a later card status is not set back to waiting when the user
    // passes through the field again.
    if (cartao && (editando() || inserindo()) && campo("DESCRICAO_CARTAO_SITUACAO").isNull())
        campo("DESCRICAO_CARTAO_SITUACAO").setValue(S("Aguardando geração do link."));
    VerificaProntidao();
    // Moves on past the field, but only after VerificaProntidao, which may already have shifted
    // the form on.
    if (CheckBox1->isVisible() && CheckBox1->isEnabled())
        ui::setActiveControl(this, CheckBox1);
}

// Finds the species to propose for an order. The client's own species come first, then the one on
// the client's latest order with situation F in the same category and company, and last the
// company's default.
double TF_DigitacaoPedidoDetalhe::buscaEspecieCobrancaPadrao(double sequencialCondicaoPagamento,
                                                             double codigoCategoria, double codigoCliente,
                                                             double codigoEmpresa)
{
    db::Query q;
    // Among the client's permitted species the one with the highest PADRAO wins, then the lowest
    // id: with 3 (PADRAO null) and 7 (PADRAO 1) the answer is 7, with neither marked it is 3. Only
    // the newest order is looked at; if it has no species the result is 0, and older orders are
    // not searched.
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG#270*/ COALESCE(
         (SELECT X.ID_ESPECIE_COBRANCA FROM KORVA_FIN.ESPECIE_COBRANCA_CLIENTE X
           WHERE X.CODIGO_CLIENTE = :CLIENTE
             AND KORVA_FIN.PKG_ESPECIE_COBRANCA__ESPECIE_COBRANCA_PERMITIDA(X.ID_ESPECIE_COBRANCA, :CONDICAO) = 1
           ORDER BY NVL(X.PADRAO, 0) DESC, X.ID_ESPECIE_COBRANCA LIMIT 1),
         (SELECT NVL(P.ID_ESPECIE_COBRANCA, 0) FROM KORVA_VEN.PEDIDO P
           WHERE P.CODIGO_CLIENTE = :CLIENTE AND P.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA AND P.SITUACAO = 'F'
             AND P.CODIGO_EMPRESA = :EMPRESA
           ORDER BY P.DATA_CRIACAO DESC NULLS LAST, P.SEQUENCIAL_PEDIDO DESC LIMIT 1), 0) ESPECIE)sql"));
    q.paramByName(QStringLiteral("CLIENTE")).setAsFloat(codigoCliente);
    q.paramByName(QStringLiteral("CONDICAO")).setAsFloat(sequencialCondicaoPagamento);
    q.paramByName(QStringLiteral("CATEGORIA")).setAsFloat(codigoCategoria);
    q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(codigoEmpresa);
    q.open();
    // The outer COALESCE ends in 0, so one row with a value comes back even when both lookups find
    // nothing.
    const double especie = q.fieldByName(QStringLiteral("ESPECIE")).asFloat();
    if (especie != 0)
        return especie;
    return BuscaValor(QStringLiteral("KORVA_VEN.PARAMETROS"), QStringLiteral("ID_ESPECIE_COBRANCA_PADRAO"),
                      QStringLiteral("CODIGO_EMPRESA"), {}, codigoEmpresa)
        .toDouble();
}

// Holds the order to the minimum value set for the representative's species. Every return gives
// true; a refusal shows as Abort, after the saving and closing flags have been reset. Leaving the
// form takes another path than saving, since there the user may give up the lines.
bool TF_DigitacaoPedidoDetalhe::ValidaPedidoMinimoEspecie()
{
    qtd_item_expedido = 0;
    exibeMensagem = true;
    // Minimums are kept per representative, so species taken from the client have none to check.
    if (especie_pagamento_cliente != 0)
        return true;
    const QVariant pedido = campo("SEQUENCIAL_PEDIDO").value();
    db::Query q;
    // DO_REPRESENTANTE tells a missing row from a row without a minimum. The PEDIDO_MINIMO
    // subquery stands for a single value, so it needs at most one row per species and
    // representative.
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG#270*/
       (SELECT COUNT(*) FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND EXPEDIDO = 1
           AND QUANTIDADE_EXPEDIDO = 0) EXPEDIDOS,
       (SELECT PEDIDO_MINIMO FROM KORVA_FIN.ESPECIE_COBRANCA_REPRES
         WHERE ID_ESPECIE_COBRANCA = :ESPECIE AND CODIGO_REPRESENTANTE = :REPRESENTANTE) PEDIDO_MINIMO,
       (SELECT COUNT(*) FROM KORVA_FIN.ESPECIE_COBRANCA_REPRES
         WHERE ID_ESPECIE_COBRANCA = :ESPECIE AND CODIGO_REPRESENTANTE = :REPRESENTANTE) DO_REPRESENTANTE)sql"));
    q.paramByName(QStringLiteral("PEDIDO")).setValue(pedido);
    q.paramByName(QStringLiteral("ESPECIE")).setValue(campo("ID_ESPECIE_COBRANCA").value());
    q.paramByName(QStringLiteral("REPRESENTANTE")).setValue(campo("CODIGO_REPRESENTANTE").value());
    q.open();
    qtd_item_expedido = int(q.fieldByName(QStringLiteral("EXPEDIDOS")).asInteger());
    const bool semLinha = q.fieldByName(QStringLiteral("DO_REPRESENTANTE")).asInteger() == 0;
    const bool semItens = !Q_Item_Pedido.active() || Q_Item_Pedido.isEmpty();
    // Nothing to compare and no line counted as shipped: the method ends without touching
    // permiteFechar and without saving.
    if ((semLinha || semItens) && qtd_item_expedido == 0)
        return true;
    const double total =
        semItens ? 0 : Q_Item_Pedido.fieldByName(QStringLiteral("VALOR_TOTAL_GERAL_PEDIDO")).asFloat();
    const double minimo = q.fieldByName(QStringLiteral("PEDIDO_MINIMO")).asFloat();
    // The minimum itself is enough: with 500.00 required, a total of 500.00 passes and 499.99 does
    // not. It is tested only while saving or closing, and not once a line counts as shipped.
    if (minimo > total && qtd_item_expedido == 0 && (GravandoPedido || FechandoPedido)) {
        const QString texto = S("O Valor do pedido está abaixo do valor mínimo ( ")
                              + db::formatFloat(QStringLiteral("##,###,##0.00"), minimo)
                              + S(" ) para a Espécie Pagamento ( ") + campo("ID_ESPECIE_COBRANCA").asString()
                              + S(" )!");
        exibeMensagem = false;
        // Not leaving: the flags go back before Abort, so the next save or close starts afresh.
        if (!sair) {
            ui::Dialogs::instance().error(texto);
            GravandoPedido = permiteFechar = FechandoPedido = false;
            ui::Abort();
        }
        // Ok means keep typing and cancels the exit. Any other answer falls through and deletes
        // all the order's lines.
        if (ui::Dialogs::instance().message(texto + u'\n' + S("Deseja continuar digitando o pedido?"),
                                            ui::MsgType::Error, ui::Ok | ui::Cancel)
            == ui::Ok) {
            GravandoPedido = sair = permiteFechar = FechandoPedido = false;
            ui::Abort();
        }
        ExcluiItensPedido();
        permiteFechar = true;
        FechandoPedido = false;
        return true;
    }
    // Leaving, nothing was saved here: the close still asks to save.
    if (!sair) {
        exibeMensagem = false;
        if (editando() || inserindo()) {
            // Saves what has been typed so far, then reopens the record so that the user can go on
            // in edit state.
            gravaComAviso([this] { Grava(); });
            MainTable->edit();
        }
    }
    permiteFechar = true;
    return true;
}

// Empties the order of its lines. If the caller already has a transaction open, the deletes join
// it and the caller decides on commit or rollback.
void TF_DigitacaoPedidoDetalhe::ExcluiItensPedido()
{
    // As a line delete does: the lines' export and chain rows go with them,
    // in one transaction of its own.
    db::Session& s = *db::Session::defaultSession();
    db::Params p;
    p.add(QStringLiteral("PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO").value());
    const bool propria = !s.inTransaction();
    if (propria)
        s.startTransaction();
    try {
        // Both dependent tables find their rows through ITEM_PEDIDO, so the lines must go last;
        // deleted first, the subqueries would match nothing and leave orphans.
        s.exec(QStringLiteral("DELETE /*PRG#270*/ FROM KORVA_VEN.ITEM_PEDIDO_EXPORTACAO WHERE SEQUENCIAL_ITEM_PEDIDO IN "
                              "(SELECT SEQUENCIAL_ITEM_PEDIDO FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO)"),
               p);
        s.exec(QStringLiteral("DELETE /*PRG#270*/ FROM KORVA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO "
                              "IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = "
                              ":PEDIDO)"),
               p);
        s.exec(QStringLiteral("DELETE /*PRG#270*/ FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"), p);
        if (propria)
            s.commit();
    } catch (...) {
        if (propria)
            s.rollback();
        // Passed on in either case, so the caller neither goes on to close the order nor commits
        // half of the deletes.
        throw;
    }
    // After the commit, so the grid and the total read from it no longer show the deleted lines.
    if (Q_Item_Pedido.active())
        Q_Item_Pedido.refresh();
}

} // namespace korva
