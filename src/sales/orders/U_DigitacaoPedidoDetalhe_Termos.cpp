// The order's price table and payment condition: what the user may choose
// and what each choice copies into the order.
#include "core/U_KORVA.h"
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

namespace korva {

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

QVariant pesquisa(const QString& sql, int resultado)
{
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    // Default column the description, operator "Contendo".
    return F_PesquisaGlobal5->Open(sql, resultado, 1, 3, pgWordSearch);
}

} // namespace

PartesPedido TF_DigitacaoPedidoDetalhe::partesPedido() const
{
    PartesPedido p;
    p.cliente = campo("CODIGO_CLIENTE").value();
    p.representante = campo("CODIGO_REPRESENTANTE").value();
    p.empresa = campo("CODIGO_EMPRESA").value();
    TF_DigitacaoPedido* l = lista();
    p.descentralizada = l && l->Q_Parametros.active() && !l->Q_Parametros.isEmpty()
                        && l->Q_Parametros.fieldByName(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")).asInteger() == 1;
    return p;
}

QString TF_DigitacaoPedidoDetalhe::alimentaSqlTabelaPreco(const QString& pTipo) const
{
    return TabelasPrecoDoPedido(pTipo, partesPedido());
}

void TF_DigitacaoPedidoDetalhe::recusaCampo(ui::DBEdit* e, const QString& texto, bool erro)
{
    if (erro)
        ui::Dialogs::instance().error(texto);
    else
        ui::Dialogs::instance().warning(texto);
    if (e->isVisible() && e->isEnabled())
        ui::setActiveControl(this, e);
    ui::Abort();
}

void TF_DigitacaoPedidoDetalhe::B_TabelaPrecoClick()
{
    ui::setActiveControl(this, edtNumeroTabela);
    const QVariant numero = pesquisa(alimentaSqlTabelaPreco(QStringLiteral("L")), 2);
    if (numero.isNull())
        return;
    campo("NUMERO_TABELA").setValue(numero);
    DBEdit5Exit();
}

void TF_DigitacaoPedidoDetalhe::DBEdit5Exit()
{
    db::Field& numero = campo("NUMERO_TABELA");
    if (edtNumeroTabela->text().trimmed().isEmpty()) {
        if (editando() || inserindo())
            campo("DESCRICAO_TABELA_PRECO").clear();
        return;
    }
    if (numero.asFloat() == 0 || !RegistroAlterado(&lista()->MainTable))
        return;
    const PartesPedido p = partesPedido();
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
    aplica(t.tipoQtdeNegociada, t.variacaoUnidadeVendida);
    const bool pais5860 = BuscaConfig(QStringLiteral("codigo_pais_empresa")).toString() == QLatin1String("5860");
    db::Query d;
    d.setSql(QStringLiteral("SELECT /*PRG#270*/ T.DESCRICAO FROM KORVA_VEN.TABELA_PRECO T WHERE T.NUMERO_TABELA = "
                            ":NUMERO")
             + (p.descentralizada || pais5860 ? QStringLiteral(" AND T.CODIGO_EMPRESA = :EMPRESA") : QString())
             + QStringLiteral(" ORDER BY T.SEQUENCIAL_TABELA_PRECO LIMIT 1"));
    d.paramByName(QStringLiteral("NUMERO")).setValue(numero.value());
    if (d.params().findParam(QStringLiteral("EMPRESA")))
        d.paramByName(QStringLiteral("EMPRESA")).setValue(p.empresa);
    d.open();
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
        l->vCodigoIndiceTabelaPreco = i.isEmpty() ? 0 : i.fieldByName(QStringLiteral("CODIGO_INDICE")).asFloat();
        if (!i.isEmpty()) {
            campo("DESCRICAO_TABELA_PRECO")
                .setValue(campo("DESCRICAO_TABELA_PRECO").asString() + QStringLiteral(" - ")
                          + i.fieldByName(QStringLiteral("DESCRICAO")).asString());
            aplica(i.fieldByName(QStringLiteral("TIPO_QTDE_NEGOCIADA")).asString(),
                   i.fieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).asInteger());
        }
    }
    TabelaPreco_OK = true;
}

void TF_DigitacaoPedidoDetalhe::B_CondicaoPagamentoClick()
{
    ui::setActiveControl(this, edtCondicaoPagamento);
    const QVariant codigo = pesquisa(CondicoesDoPedido(campo("NUMERO_TABELA").value(), partesPedido()), 2);
    if (codigo.isNull())
        return;
    campo("CODIGO_CONDICAO_PAGAMENTO").setValue(codigo);
    DBEdit6Exit();
}

void TF_DigitacaoPedidoDetalhe::DBEdit6Exit()
{
    const QString texto = edtCondicaoPagamento->text().trimmed();
    if (texto.isEmpty()) {
        if (editando() || inserindo()) {
            campo("DESCRICAO_CONDICAO_PAGAMENTO").clear();
            campo("SEQUENCIAL_CONDICAO_PAGAMENTO").clear();
        }
        return;
    }
    db::Query c;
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
    campo("DESCRICAO_CONDICAO_PAGAMENTO").setValue(c.isEmpty() ? QVariant() : c.fieldByName(QStringLiteral("DESCRICAO")).value());
    campo("SEQUENCIAL_CONDICAO_PAGAMENTO").setValue(sequencial);
    const PartesPedido p = partesPedido();
    if (sequencial.isNull() || !CondicaoAutorizada(sequencial, p))
        recusaCampo(edtCondicaoPagamento, S("Esta Condição de Pagamento não é autorizada para este Cliente!"), true);
    if (!CondicaoTemParcelas(sequencial))
        recusaCampo(edtCondicaoPagamento, S("Esta Condição de Pagamento não possui parcelas cadastradas !"));
    if (!CondicaoDaTabela(sequencial, campo("NUMERO_TABELA").value()))
        recusaCampo(edtCondicaoPagamento,
                    S("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"));
    CondicaoPagamento_OK = true;
}

void TF_DigitacaoPedidoDetalhe::ValidaPrecoMaximo(double ValorUnitario, double, double PrecoLiberado,
                                                  double PrecoMaximo)
{
    necessitaAprovacao = BuscaValor(QStringLiteral("KORVA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("NECESSITA_APROVACAO"),
                                    QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), {},
                                    campo("SEQUENCIAL_CATEGORIA_PEDIDO").value())
                             .toString()
                         == QLatin1String("S");
    const LimitePreco l = ExcedePrecoMaximo(ValorUnitario, PrecoLiberado, PrecoMaximo,
                                            Q_Item_Pedido.fieldByName(QStringLiteral("ID_CAMPANHA_FIFO")).asFloat() != 0);
    if (!l.excede)
        return;
    const QString texto = S("O valor máximo permitido é de R$ ")
                          + db::formatFloat(QStringLiteral("###,###,##0.0000"), l.limite);
    if (necessitaAprovacao && BuscaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_O")) {
        ui::Dialogs::instance().warning(texto + S(". O Pedido será enviado para Aprovação!"));
        return;
    }
    ui::Dialogs::instance().warning(texto);
    ui::Abort();
}

} // namespace korva
