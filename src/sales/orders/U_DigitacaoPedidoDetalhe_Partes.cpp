// The order's parties on the header: the customer with what it proposes, the
// agent, the category, the sales team, and the registry status box.
#include "core/CreditoCliente.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Session.h"
#include "forms/U_Login_Confirmacao.h"
#include "framework/C_PesquisaGlobal5.h"
#include "sales/orders/PedidoSql.h"
#include "sales/orders/TermosPreco.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/PedidoSql.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/U_MotivoSintegra.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/Memo.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"
#include "ui/Connect.h"
#include "ui/TeclaBusca.h"
#include "core/Utf8.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSet>
#include <QTabWidget>
#include <QThread>

#include <memory>

namespace korva {

namespace {

// Fills and checks the people and terms on an order's header. Leaving the agent or customer field,
// or picking from its search, resolves the typed entity code, checks that agent, customer, region
// and team belong together, and writes the result into the header row. An accepted customer then
// leads to proposals for category, price table, payment condition and charge species, in that
// order because later ones read earlier ones. The handlers share readiness flags such as Agente_OK
// and Cliente_OK, and item entry opens once these are set. A refusal mostly leaves the handler
// through Abort, so the steps after it do not run.
const QColor kMenuPartes(240, 240, 240);

// The search dialog takes a whole text: only stored numbers go into it.
QString n(const QVariant& v) { return db::floatToStr(v.toDouble()); }

// Opens the shared search dialog, created on first use and then kept. The callers treat a null
// result as nothing chosen and leave the order as it was. They pass 1 and 2 as column numbers, so
// a changed column order in their SELECT also changes which value comes back.
QVariant pesquisaPartes(const QString& sql, int resultado, int coluna, int operador)
{
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    return F_PesquisaGlobal5->Open(sql, resultado, coluna, operador, pgWordSearch);
}

// Search operators handed to the dialog: the sales team search uses kIniciado, the customer,
// category and agent searches kContendo.
constexpr int kIniciado = 1;
constexpr int kContendo = 3;

// Replaces the query's text, binds the values and opens it, returning the same query so that a
// caller can chain isEmpty(). A value whose name is not in the SQL is passed over, which lets
// callers with optional clauses hand over one full list. The price is that a misspelt name raises
// nothing here. Binding comes after setSql, because the parameters belong to the new text.
db::Query& abreCom(db::Query& q, const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    q.close();
    q.setSql(sql);
    for (const auto& [nome, valor] : valores)
        if (db::Param* p = q.params().findParam(QLatin1String(nome)))
            p->setValue(valor);
    q.open();
    return q;
}

// Esc in a field, seen before the form's own key dispatch, which would take
// it as "&Sair".
class TeclaEsc final : public QObject {
public:
    // The filter sits on the application because Qt runs application filters before the target's
    // own handling. Being a child of the field, the object is deleted with it, and Qt then drops
    // the filter.
    TeclaEsc(QWidget* campo, std::function<void()> acao) : QObject(campo), m_campo(campo), m_acao(std::move(acao))
    {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Other keys, other events and other widgets return false and go on as usual; the test is
        // for the field object itself, not for its children.
        if (watched != m_campo || e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape)
            return false;
        // The action moves the focus, which can start exit handlers that raise. Qt does not
        // support exceptions passing through its event delivery, hence the guard around the call.
        ui::guard(m_acao);
        // True swallows the key, so the form does not act on it as well.
        return true;
    }

private:
    QWidget* m_campo;
    std::function<void()> m_acao;
};

// Locks or frees a field together with its search button, since a locked field with a live button
// could still be changed. The background shows the state: grey when locked, white when free.
void trava(QWidget* edit, QWidget* botao, bool travado)
{
    edit->setEnabled(!travado);
    botao->setEnabled(!travado);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, travado ? kMenuPartes : QColor(Qt::white));
    edit->setPalette(p);
}

// The agent's sales regions under key 2, a single 0 when he has none.
void regioesDoRepresentante(const QVariant& representante)
{
    // The list under key 2 is rebuilt from nothing, so regions of the agent handled before cannot
    // remain in it. Callers must run this right before the SELECT that reads KORVA.CLAUSULA_IN.
    LimpaClausulaIn(2);
    db::Query q;
    abreCom(q, QStringLiteral("SELECT /*PRG#270*/ DISTINCT SEQUENCIAL_REGIAO_VENDA FROM KORVA_FIN.REGIAO_REPRESENTANTE "
                              "WHERE CODIGO_REPRESENTANTE = :REPRESENTANTE ORDER BY 1"),
            {{"REPRESENTANTE", representante}});
    // With no regions the loop below adds nothing, so the single 0 is the whole list and a region
    // filter over it has just that value to match.
    if (q.isEmpty())
        InsereClausulaIn(2, 0);
    for (q.first(); !q.eof(); q.next())
        InsereClausulaIn(2, q.fields().at(0)->value());
}

const char kSemRegiao[] = " Este cliente não tem uma região de venda cadastrada.\n Cadastre uma região para o cliente "
                          "ou informe uma região \n na tela de seleção de pedidos.";

} // namespace

// ---- customer ----

void TF_DigitacaoPedidoDetalhe::B_ClienteClick()
{
    // Focus goes to the field before the search, so that DBEdit4Enter has kept the old customer
    // code by the time a new one is written.
    ui::setActiveControl(this, DBEdit4);
    QString sql = pedido_sql::PesquisaClientes();
    const bool regiao = vFiltro_digitacao_pedido == QLatin1String("R");
    bool saidaCompleta = false;
    // Outside the region filter the search is narrowed to the order's agent when there is one.
    // Text that is no whole number turns into 0 rather than entering the SQL.
    if (!regiao) {
        if (!campo("CODIGO_REPRESENTANTE").isNull()) {
            bool ok = false;
            const int r = campo("CODIGO_REPRESENTANTE").asString().toInt(&ok);
            sql += pedido_sql::VinculoAtivoDoRepresentante() + QString::number(ok ? r : 0);
        }
    } else if (!campo("CODIGO_ENTIDADE_REPRESENTANTE").isNull()) {
        saidaCompleta = true;
        sql += pedido_sql::VinculoAtivoDoRepresentante() + n(campo("CODIGO_REPRESENTANTE").value());
        // With a region on the order the customers must be of that region; null and 0 both count
        // as none, and then the agent's whole region list applies.
        if (!campo("SEQUENCIAL_REGIAO_VENDA").isNull() && campo("SEQUENCIAL_REGIAO_VENDA").asFloat() != 0) {
            sql += QStringLiteral(" AND C.SEQUENCIAL_REGIAO_VENDA = ") + n(campo("SEQUENCIAL_REGIAO_VENDA").value());
        } else {
            regioesDoRepresentante(campo("CODIGO_REPRESENTANTE").value());
            sql += QStringLiteral(" AND C.SEQUENCIAL_REGIAO_VENDA IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 2)");
        }
    }
    sql += QStringLiteral(" ORDER BY 2");
    const QVariant codigo = pesquisaPartes(sql, 1, 2, kContendo);
    if (codigo.isNull())
        return;
    // Region filter with an agent already chosen: the full exit check runs. Otherwise
    // BuscaRepresentanteCliente loads the customer and region first and looks for the linked
    // agents.
    campo("CODIGO_ENTIDADE_CLIENTE").setValue(codigo);
    if (saidaCompleta)
        DBEdit4Exit();
    else
        BuscaRepresentanteCliente();
}

// Keeps the code the field held on entry. DBEdit4Exit compares it with the code on leaving to
// decide whether the order's region and the credit refresh still stand.
void TF_DigitacaoPedidoDetalhe::DBEdit4Enter()
{
    vcodClienteAntigo = campo("CODIGO_ENTIDADE_CLIENTE").asFloat();
}

void TF_DigitacaoPedidoDetalhe::DBEdit4KeyDown(int Key)
{
    // Escape steps back to the agent field, or to the surrounding panel when that field cannot
    // take the focus.
    if (Key == Qt::Key_Escape) {
        if (DBEdit1->isEnabled() && DBEdit1->isVisible())
            ui::setActiveControl(this, DBEdit1);
        else
            ui::setActiveControl(this, Panel_AgenteCliente);
    }
}

// Accepts or refuses the customer. The code is checked against the agent, the customer is loaded,
// the region is settled, the terms are proposed and the address is verified; then comes the credit
// data, and last the test for an inactive entity. The checks and proposals run just for a changed
// record with an agent filled in, while the credit refresh runs on leaving with a code. The order
// form must exist, as lista() is used without a test.
void TF_DigitacaoPedidoDetalhe::DBEdit4Exit()
{
    TF_DigitacaoPedido* l = lista();
    db::Query& pedido = l->MainTable;
    if (DBEdit4->text().trimmed().isEmpty()) {
        // Fields may be written just in edit or insert state, so in browse state an empty code
        // leaves the name alone.
        if (editando() || inserindo()) {
            campo("CODIGO_CLIENTE").clear();
            campo("NOME_CLIENTE").clear();
        }
        return;
    }
    const bool alterado = RegistroAlterado(&pedido);
    // Without an agent, the customer's region and linked agents are looked up first. This must
    // come before temRegiao is worked out, because the call writes the region to the order.
    if (DBEdit1->text().trimmed().isEmpty() && alterado)
        BuscaRepresentanteCliente();
    vcodClienteNovo = campo("CODIGO_ENTIDADE_CLIENTE").asFloat();
    const QVariant entidade = campo("CODIGO_ENTIDADE_CLIENTE").value();
    const bool temRegiao = !campo("SEQUENCIAL_REGIAO_VENDA").isNull() && campo("SEQUENCIAL_REGIAO_VENDA").asFloat() != 0;
    if (!DBEdit1->text().trimmed().isEmpty() && alterado) {
        // The customer belongs to the agent (and, by region, to his regions).
        const QString vinculo = QStringLiteral(
            "SELECT /*PRG#270*/ 1 FROM KORVA_FIN.CLIENTE_REPRESENTANTE CR JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = "
            "CR.CODIGO_CLIENTE JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE WHERE E.CODIGO_ENTIDADE = "
            ":ENTIDADE AND CR.CODIGO_REPRESENTANTE = :REPRESENTANTE AND CR.DATA_EXCLUSAO IS NULL AND "
            "CR.USUARIO_EXCLUSAO IS NULL");
        db::Query q;
        if (vFiltro_digitacao_pedido != QLatin1String("R")) {
            if (abreCom(q, vinculo, {{"ENTIDADE", entidade}, {"REPRESENTANTE", campo("CODIGO_REPRESENTANTE").value()}})
                    .isEmpty())
                recusaCampo(DBEdit4, S("Este Cliente não é deste Representante!"));
        } else {
            // Same customer and a region on the order: the link is checked in that region alone. A
            // new customer may live in another region, so then the agent's whole list is accepted.
            if (temRegiao && vcodClienteAntigo == vcodClienteNovo) {
                abreCom(q, vinculo + QStringLiteral(" AND C.SEQUENCIAL_REGIAO_VENDA = :REGIAO"),
                        {{"ENTIDADE", entidade},
                         {"REPRESENTANTE", campo("CODIGO_REPRESENTANTE").value()},
                         {"REGIAO", campo("SEQUENCIAL_REGIAO_VENDA").value()}});
            } else {
                // Key 2 is shared: written just before it is read.
                regioesDoRepresentante(campo("CODIGO_REPRESENTANTE").value());
                abreCom(q, vinculo + QStringLiteral(" AND C.SEQUENCIAL_REGIAO_VENDA IN (SELECT NUMERO FROM "
                                                    "KORVA.CLAUSULA_IN WHERE CHAVE = 2)"),
                        {{"ENTIDADE", entidade}, {"REPRESENTANTE", campo("CODIGO_REPRESENTANTE").value()}});
            }
            if (q.isEmpty()) {
                // The refused code is emptied before the message, so it does not stay on the
                // order.
                campo("CODIGO_ENTIDADE_CLIENTE").clear();
                recusaCampo(DBEdit4, S("Este Cliente não é deste Representante ou o Cliente não pertence a Região de "
                                       "Venda informada!"));
            }
        }
        if (!sair) {
            // Emptied first because the second half of propoeEspecieCobranca proposes a species
            // when the field is null; the previous customer's species must not survive.
            campo("ID_ESPECIE_COBRANCA").clear();
            abreCom(Q_Entidade, QStringLiteral("SELECT /*PRG#270*/ ID_ENTIDADE FROM KORVA_VEN.ENTIDADE WHERE "
                                               "CODIGO_ENTIDADE = :CODIGO_ENTIDADE"),
                    {{"CODIGO_ENTIDADE", entidade}});
            Q_Cliente.close();
            Q_Cliente.paramByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(entidade);
            Q_Cliente.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
            // Opening fires Q_ClienteAfterOpen, which shows the section panel and sets the lock of
            // the price table. The proposals below rely on TEM_SECAO from this same row.
            Q_Cliente.open();
            campo("CODIGO_CLIENTE").setValue(Q_Cliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
            campo("NOME_CLIENTE").setValue(Q_Cliente.fieldByName(QStringLiteral("NOME")).value());
            vUf_Cliente = Q_Cliente.fieldByName(QStringLiteral("UF")).asString();
            // The Tab_Exp page is shown just for customers whose UF is EX.
            PageControl1->setTabVisible(PageControl1->indexOf(Tab_Exp), vUf_Cliente == QLatin1String("EX"));
            Cliente_OK = true;
            // The sales region: the order's, unless another customer came.
            if (!(temRegiao && vcodClienteAntigo == vcodClienteNovo)) {
                const QVariant regiao = BuscaValor(QStringLiteral("KORVA_FIN.CLIENTE"),
                                                   QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
                                                   QStringLiteral("CODIGO_CLIENTE"), {}, campo("CODIGO_CLIENTE").value());
                // A customer without a region cannot go on: Abort ends the handler before the
                // terms are proposed.
                if (regiao.isNull()) {
                    ui::Dialogs::instance().information(S(kSemRegiao));
                    ui::Abort();
                }
                campo("SEQUENCIAL_REGIAO_VENDA").setValue(regiao);
                campo("REGIAO_VENDA").setValue(BuscaValor(QStringLiteral("KORVA_FIN.REGIAO_VENDA"), QStringLiteral("NOME"),
                                                          QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), {}, regiao));
            }
            {
                // Item entry starts after the address is checked, not from
                // a proposal.
                const bool antes = propondoCliente;
                propondoCliente = true;
                // The destructor puts the earlier value back even when a proposal leaves through
                // Abort; otherwise the flag would stay set. Saving the old value, not assuming
                // false, keeps nested calls right.
                struct Volta {
                    bool& b;
                    bool v;
                    ~Volta() { b = v; }
                } volta{propondoCliente, antes};
                // The order matters: the payment conditions are listed for the proposed table
                // number, and the charge species is filtered by the proposed condition.
                propoeCategoria();
                propoeTabelaPreco();
                propoeCondicaoPagamento();
                propoeEspecieCobranca();
            }
            // Runs after the flag is restored and before item entry can open; a gap in the address
            // aborts, so the readiness check below is not reached.
            verificaEnderecoCliente();
            pnlSituacaoPagamento->setVisible(campo("TIPO_ESPECIE_COBRANCA").asString() == QLatin1String("CT"));
            if (inserindo() && Agente_OK)
                VerificaProntidaoCliente();
        }
    }
    // The credit history is synchronised once per customer. Another code clears the mark, so the
    // refresh just below may synchronise again.
    if (vcodClienteAntigo != vcodClienteNovo)
        vExecutouAtualizacaoLimiteCredCliente = false;
    if (!campo("CODIGO_ENTIDADE_CLIENTE").asString().trimmed().isEmpty())
        AtualizaDadosCreditoCliente();
    if (Cliente_OK
        && EntidadeAtiva(BuscaValor(QStringLiteral("KORVA_FIN.CLIENTE"), QStringLiteral("ID_ENTIDADE"),
                                    QStringLiteral("CODIGO_CLIENTE"), {}, campo("CODIGO_CLIENTE").value())
                             .toDouble())
               == 0) {
        ui::Dialogs::instance().error(
            S("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        ui::Abort();
    }
}

// Proposes a category from those linked to the agent, the customer or both, as
// vFiltroCategoriaVenda says. It steps in when the field is empty or the record has changed, and
// not while the screen is closing. With no candidates it returns early and Categoria_OK keeps its
// value.
void TF_DigitacaoPedidoDetalhe::propoeCategoria()
{
    if (sair || !(campo("SEQUENCIAL_CATEGORIA_PEDIDO").isNull() || RegistroAlterado(&lista()->MainTable)))
        return;
    const QString representante =
        QStringLiteral("SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO, C.DESCRICAO, NVL(R.\"DEFAULT\", 0) PADRAO, "
                       "NVL(C.CATEGORIA_DEFAULT, 0) CATEGORIA_DEFAULT, 'R' TIPO FROM KORVA_VEN.CATEGORIA_PEDIDO C JOIN "
                       "KORVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE R ON R.SEQUENCIAL_CATEGORIA_PEDIDO = "
                       "C.SEQUENCIAL_CATEGORIA_PEDIDO WHERE R.CODIGO_REPRESENTANTE = :REPRESENTANTE");
    const QString cliente =
        QStringLiteral("SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO, C.DESCRICAO, NVL(K.\"DEFAULT\", 0) PADRAO, "
                       "NVL(C.CATEGORIA_DEFAULT, 0) CATEGORIA_DEFAULT, 'C' TIPO FROM KORVA_VEN.CATEGORIA_PEDIDO C JOIN "
                       "KORVA_VEN.CATEGORIA_PEDIDO_CLIENTE K ON K.SEQUENCIAL_CATEGORIA_PEDIDO = "
                       "C.SEQUENCIAL_CATEGORIA_PEDIDO WHERE K.CODIGO_CLIENTE = :CLIENTE");
    QString candidatas;
    // Mode 0 takes the agent's links and mode 1 the customer's. Modes 2 and 3 take both and differ
    // in the sort: descending puts R, the agent, before C, the customer, and ascending the
    // reverse. Within one source the default link comes first.
    switch (vFiltroCategoriaVenda) {
    case 0: candidatas = representante + QStringLiteral(" ORDER BY PADRAO DESC, CATEGORIA_DEFAULT DESC"); break;
    case 1: candidatas = cliente + QStringLiteral(" ORDER BY PADRAO DESC, CATEGORIA_DEFAULT DESC"); break;
    case 2:
        candidatas = representante + QStringLiteral(" UNION ") + cliente
                     + QStringLiteral(" ORDER BY TIPO DESC, PADRAO DESC, CATEGORIA_DEFAULT DESC");
        break;
    case 3:
        candidatas = representante + QStringLiteral(" UNION ") + cliente
                     + QStringLiteral(" ORDER BY TIPO ASC, PADRAO DESC, CATEGORIA_DEFAULT DESC");
        break;
    default: return; // no candidates outside the four modes
    }
    db::Query q;
    abreCom(q, QStringLiteral("SELECT /*PRG#270*/ T.* FROM (") + candidatas + QStringLiteral(") T"),
            {{"REPRESENTANTE", campo("CODIGO_REPRESENTANTE").value()}, {"CLIENTE", campo("CODIGO_CLIENTE").value()}});
    if (q.isEmpty())
        return;
    // A category linked to both agent and customer comes back twice, since TIPO differs and UNION
    // keeps both rows. Counting distinct codes makes two rows for category 7 count as one
    // candidate, which is then proposed.
    QSet<QString> distintas;
    for (int r = 0; r < q.recordCount(); ++r)
        distintas.insert(q.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).valueAt(r).toString());
    q.first();
    // The first row decides. In mode 2, an agent's category that is no default sorts ahead of a
    // customer's default, so with two different codes nothing is proposed. A category already on a
    // stored order is not replaced.
    if ((distintas.size() == 1 || q.fieldByName(QStringLiteral("PADRAO")).asInteger() == 1)
        && (inserindo() || campo("SEQUENCIAL_CATEGORIA_PEDIDO").isNull())) {
        campo("SEQUENCIAL_CATEGORIA_PEDIDO").setValue(q.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).value());
        campo("DESCRICAO_CATEGORIA").setValue(q.fieldByName(QStringLiteral("DESCRICAO")).value());
        // The field's own exit handler does the rest, such as the link check, the return invoice
        // panel and the category's settings.
        DBEdit3Exit();
    }
    Categoria_OK = campo("SEQUENCIAL_CATEGORIA_PEDIDO").asFloat() != 0;
}

// Proposes the price table, first from the customer's own tables and then, if the order still has
// none, from the agent's. A customer with commercial sections is left out here, and Secao_OK is
// set for one without them.
void TF_DigitacaoPedidoDetalhe::propoeTabelaPreco()
{
    if (Q_Cliente.isEmpty() || Q_Cliente.fieldByName(QStringLiteral("TEM_SECAO")).asInteger() != 0)
        return;
    Secao_OK = true;
    if (sair || !(campo("NUMERO_TABELA").isNull() || RegistroAlterado(&lista()->MainTable)))
        return;
    // The company clause is added just for a decentralised setup. EMPRESA is passed in both cases,
    // and abreCom ignores it when the clause is absent.
    const PartesPedido p = partesPedido();
    const QString empresa = p.descentralizada ? QStringLiteral(" AND T.CODIGO_EMPRESA = :EMPRESA") : QString();
    const auto toma = [this](db::Query& q) {
        campo("NUMERO_TABELA").setValue(q.fieldByName(QStringLiteral("NUMERO_TABELA")).value());
        campo("DESCRICAO_TABELA_PRECO").setValue(q.fieldByName(QStringLiteral("DESCRICAO")).value());
        campo("SEQUENCIAL_TABELA_PRECO").setValue(q.fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).value());
        campo("TIPO_PRECO").setValue(q.fieldByName(QStringLiteral("TIPO_PRECO")).value());
        const QString tipoQtde = q.fieldByName(QStringLiteral("TIPO_QTDE_NEGOCIADA")).asString();
        const int variacao = int(q.fieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).asInteger());
        campo("TIPO_QTDE_NEGOCIADA").setValue(tipoQtde);
        campo("VARIACAO_UNIDADE_VENDIDA").setValue(variacao);
        lista()->vExibirQtdeNegociadaMixProduto = tipoQtde == QLatin1String("P") && variacao == 1;
        lista()->vQtdeNegociadaPorItem = tipoQtde == QLatin1String("I") && variacao == 1;
        // Columns 3 and 8 of the item grid appear for a variation above zero, a wider condition
        // than the two modes above.
        mostraColunaItem(3, variacao > 0);
        mostraColunaItem(8, variacao > 0);
        TabelaPreco_OK = true;
    };
    const QString colunas = QStringLiteral("T.NUMERO_TABELA, T.DESCRICAO, T.SEQUENCIAL_TABELA_PRECO, T.TIPO_PRECO, "
                                           "COALESCE(T.TIPO_QTDE_NEGOCIADA, 'I') TIPO_QTDE_NEGOCIADA, "
                                           "COALESCE(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA, "
                                           "COUNT(*) OVER () QUANTIDADE");
    db::Query c;
    abreCom(c,
            QStringLiteral("SELECT /*PRG#270*/ ") + colunas
                + QStringLiteral(" FROM KORVA_FIN.CLIENTE_TABELA_PRECO CT JOIN KORVA_VEN.TABELA_PRECO T ON "
                                 "T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO WHERE CT.CODIGO_CLIENTE = :CLIENTE "
                                 "AND NVL(T.CANCELADO, 0) <> 1")
                + empresa + QStringLiteral(" ORDER BY NVL(CT.PADRAO, 0) DESC, T.NUMERO_TABELA"),
            {{"CLIENTE", p.cliente}, {"EMPRESA", p.empresa}});
    if (!c.isEmpty()) {
        toma(c);
        // One table: filled in and locked. Three tables: the default, or else the lowest number,
        // is filled in and the field stays open.
        trava(edtNumeroTabela, B_TabelaPreco, c.fieldByName(QStringLiteral("QUANTIDADE")).asInteger() < 2);
    } else {
        trava(edtNumeroTabela, B_TabelaPreco, false);
    }
    // The agent's tables are a fallback, so they are not consulted once a table number is on the
    // order.
    if (!campo("NUMERO_TABELA").isNull())
        return;
    db::Query r;
    abreCom(r,
            QStringLiteral("SELECT /*PRG#270*/ ") + colunas
                + QStringLiteral(" FROM KORVA_VEN.TABELA_PRECO_REPRESENTANTE TR JOIN KORVA_VEN.TABELA_PRECO T ON "
                                 "T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO WHERE TR.CODIGO_REPRESENTANTE = "
                                 ":REPRESENTANTE AND NVL(T.CANCELADO, 0) <> 1")
                + empresa + QStringLiteral(" ORDER BY T.NUMERO_TABELA"),
            {{"REPRESENTANTE", p.representante}, {"EMPRESA", p.empresa}});
    // An agent with a single table gets it filled and locked. With several, none is picked, and
    // the field stays open as the customer branch left it.
    if (r.isEmpty()) {
        trava(edtNumeroTabela, B_TabelaPreco, false);
    } else if (r.fieldByName(QStringLiteral("QUANTIDADE")).asInteger() == 1) {
        toma(r);
        trava(edtNumeroTabela, B_TabelaPreco, true);
    }
}

// Proposes the payment condition. The candidates depend on the table number and the parties, so
// the price table must have been settled before this runs.
void TF_DigitacaoPedidoDetalhe::propoeCondicaoPagamento()
{
    if (sair || !(campo("CODIGO_CONDICAO_PAGAMENTO").isNull() || RegistroAlterado(&lista()->MainTable)))
        return;
    const QString candidatas = CondicoesDoPedido(campo("NUMERO_TABELA").value(), partesPedido());
    db::Query q;
    abreCom(q, QStringLiteral("SELECT /*PRG#270*/ T.*, COUNT(*) OVER () QUANTIDADE FROM (") + candidatas + QStringLiteral(") T"),
            {});
    // The candidate query gives the description in column 0 and the code in column 1. They are
    // read by position, so CondicoesDoPedido must keep that order. The key is then looked up from
    // the code.
    const auto toma = [this](const QVariant& codigo, const QVariant& descricao) {
        campo("CODIGO_CONDICAO_PAGAMENTO").setValue(codigo);
        campo("DESCRICAO_CONDICAO_PAGAMENTO").setValue(descricao);
        campo("SEQUENCIAL_CONDICAO_PAGAMENTO")
            .setValue(BuscaValor(QStringLiteral("KORVA_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                 QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), {}, codigo));
    };
    // A sole candidate leaves no choice, so it is taken, locked and marked ready.
    if (!q.isEmpty() && q.fieldByName(QStringLiteral("QUANTIDADE")).asInteger() == 1) {
        toma(q.fields().at(1)->value(), q.fields().at(0)->value());
        trava(edtCondicaoPagamento, B_CondicaoPagamento, true);
        CondicaoPagamento_OK = true;
        return;
    }
    // The situation's principal condition, still open to change.
    db::Query p;
    abreCom(p,
            QStringLiteral("SELECT /*PRG#270*/ T.* FROM (") + candidatas
                + QStringLiteral(") T JOIN KORVA_VEN.CONDICAO_PAGAMENTO CP ON CP.CODIGO_CONDICAO_PAGAMENTO = T.\"Código\" "
                                 "JOIN KORVA_FIN.CONDICAO_SITUACAO CS ON CS.SEQUENCIAL_CONDICAO_PAGAMENTO = "
                                 "CP.SEQUENCIAL_CONDICAO_PAGAMENTO JOIN KORVA_FIN.CLIENTE C ON "
                                 "C.SEQUENCIAL_SITUACAO_CLIENTE = CS.SEQUENCIAL_SITUACAO_CLIENTE WHERE C.CODIGO_CLIENTE = "
                                 ":CLIENTE AND CS.PRINCIPAL = 1 LIMIT 1"),
            {{"CLIENTE", campo("CODIGO_CLIENTE").value()}});
    // CondicaoPagamento_OK is not set on this path. Unless it was set before,
    // VerificaProntidaoCliente stops there and sends the user to the preceding field.
    if (!p.isEmpty())
        toma(p.fields().at(1)->value(), p.fields().at(0)->value());
    trava(edtCondicaoPagamento, B_CondicaoPagamento, false);
}

// Works in two stages. The first, in edit or insert state, looks at how many species the customer
// has and may fall back to the company's default or the agent's sole species. The second lists the
// customer's species that the payment condition permits and picks the sole one or the sole
// default. It runs after the condition is proposed, since both stages read its key.
void TF_DigitacaoPedidoDetalhe::propoeEspecieCobranca()
{
    const auto toma = [this](db::Query& q) {
        campo("ID_ESPECIE_COBRANCA").setValue(q.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).value());
        campo("DESCRICAO_ESPECIE_COBRANCA").setValue(q.fieldByName(QStringLiteral("DESCRICAO")).value());
        campo("TIPO_ESPECIE_COBRANCA").setValue(q.fieldByName(QStringLiteral("TIPO")).value());
        // The minimum instalment is shown just when the species enforces it; otherwise the text
        // says there is none.
        campo("DESCR_VALOR_MIN_PARCELA")
            .setValue(q.fieldByName(QStringLiteral("VALIDA_MINIMO_PARCELAS")).asInteger() == 1
                          ? q.fieldByName(QStringLiteral("VALOR_MINIMO_PARCELA")).displayText()
                          : S("Não há"));
    };
    const QString colunas = QStringLiteral(
        "SELECT /*PRG#270*/ E.ID_ESPECIE_COBRANCA, E.DESCRICAO, E.TIPO, E.VALIDA_MINIMO_PARCELAS, E.VALOR_MINIMO_PARCELA");
    // The species list: the customer's one, the company's default, or the agent's one.
    if (editando() || inserindo()) {
        db::Query c;
        abreCom(c,
                colunas + QStringLiteral(", COUNT(*) OVER () QUANTIDADE FROM KORVA_FIN.ESPECIE_COBRANCA_CLIENTE X JOIN "
                                         "KORVA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = X.ID_ESPECIE_COBRANCA "
                                         "WHERE X.CODIGO_CLIENTE = :CLIENTE"),
                {{"CLIENTE", campo("CODIGO_CLIENTE").value()}});
        const int qtd = c.isEmpty() ? 0 : int(c.fieldByName(QStringLiteral("QUANTIDADE")).asInteger());
        // Customer with one species: taken and locked, and the field's exit handler is called
        // because the user did not leave the field. With two or more, this stage does nothing and
        // the choice falls to the second stage.
        if (qtd == 1) {
            toma(c);
            DBEdit11Exit();
            DBEdit11->setReadOnly(true);
            B_EspeciePagamento->setEnabled(false);
        } else if (qtd == 0 && parametroLista("BUSCA_ESPECIE_COBRANCA_VENDA") != 0) {
            bool ok = false;
            const double categoria = DBEdit3->text().trimmed().toDouble(&ok);
            const double id = buscaEspecieCobrancaPadrao(campo("SEQUENCIAL_CONDICAO_PAGAMENTO").asFloat(), ok ? categoria : 0,
                                                         campo("CODIGO_CLIENTE").asFloat(), campo("CODIGO_EMPRESA").asFloat());
            db::Query e;
            abreCom(e, colunas + QStringLiteral(" FROM KORVA_FIN.ESPECIE_COBRANCA E WHERE E.ID_ESPECIE_COBRANCA = :ID"),
                    {{"ID", id}});
            if (!e.isEmpty())
                toma(e);
            DBEdit11->setReadOnly(true);
            // Parameter off and no species of the customer: the agent's species is used if he has
            // exactly one; with none or several the field stays as it is.
            B_EspeciePagamento->setEnabled(false);
        } else if (qtd == 0) {
            db::Query r;
            abreCom(r,
                    colunas + QStringLiteral(", COUNT(*) OVER () QUANTIDADE FROM KORVA_FIN.ESPECIE_COBRANCA_REPRES X JOIN "
                                             "KORVA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = "
                                             "X.ID_ESPECIE_COBRANCA WHERE X.CODIGO_REPRESENTANTE = :REPRESENTANTE"),
                    {{"REPRESENTANTE", campo("CODIGO_REPRESENTANTE").value()}});
            if (!r.isEmpty() && r.fieldByName(QStringLiteral("QUANTIDADE")).asInteger() == 1) {
                toma(r);
                DBEdit11Exit();
                DBEdit11->setReadOnly(true);
                B_EspeciePagamento->setEnabled(false);
            }
        }
    }
    // The default among the customer's species the condition allows.
    if (sair || !(campo("ID_ESPECIE_COBRANCA").isNull() || RegistroAlterado(&lista()->MainTable)))
        return;
    // Reset before the query, so that a count from the customer handled before is not carried
    // over.
    especie_pagamento_cliente_padrao = 0;
    db::Query q;
    // PADROES adds up the default marks over the result while QUANTIDADE counts its rows. A
    // missing condition goes to the permission function as 0. Sorting by the mark puts a default
    // in the first row, which is what toma reads.
    abreCom(q,
            colunas
                + QStringLiteral(", COUNT(*) OVER () QUANTIDADE, SUM(NVL(X.PADRAO, 0)) OVER () PADROES FROM "
                                 "KORVA_FIN.ESPECIE_COBRANCA_CLIENTE X JOIN KORVA_FIN.ESPECIE_COBRANCA E ON "
                                 "E.ID_ESPECIE_COBRANCA = X.ID_ESPECIE_COBRANCA WHERE X.CODIGO_CLIENTE = :CLIENTE AND "
                                 "KORVA_FIN.PKG_ESPECIE_COBRANCA__ESPECIE_COBRANCA_PERMITIDA(X.ID_ESPECIE_COBRANCA, "
                                 "NVL(CAST(:CONDICAO AS numeric), 0)) = 1 ORDER BY NVL(X.PADRAO, 0) DESC"),
            {{"CLIENTE", campo("CODIGO_CLIENTE").value()}, {"CONDICAO", campo("SEQUENCIAL_CONDICAO_PAGAMENTO").value()}});
    especie_pagamento_cliente = q.isEmpty() ? 0 : int(q.fieldByName(QStringLiteral("QUANTIDADE")).asInteger());
    especie_pagamento_cliente_padrao = q.isEmpty() ? 0 : int(q.fieldByName(QStringLiteral("PADROES")).asInteger());
    if (especie_pagamento_cliente == 1) {
        toma(q);
        trava(DBEdit11, B_EspeciePagamento, true);
        EspeciePagamento_OK = true;
        return;
    }
    // Exactly one mark is needed: with species marked 1, 0, 0 the sum is 1 and the first row is
    // taken. With two marks the sum is 2 and nothing is picked.
    if (especie_pagamento_cliente_padrao == 1)
        toma(q);
    trava(DBEdit11, B_EspeciePagamento, parametroLista("BUSCA_ESPECIE_COBRANCA_VENDA") != 0);
    // The customer has several permitted species but no default, so the agent's species breaks the
    // tie when he has exactly one.
    if (especie_pagamento_cliente > 1 && especie_pagamento_cliente_padrao == 0) {
        db::Query r;
        abreCom(r,
                colunas + QStringLiteral(", COUNT(*) OVER () QUANTIDADE FROM KORVA_FIN.ESPECIE_COBRANCA_REPRES X JOIN "
                                         "KORVA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = X.ID_ESPECIE_COBRANCA "
                                         "WHERE X.CODIGO_REPRESENTANTE = :REPRESENTANTE"),
                {{"REPRESENTANTE", campo("CODIGO_REPRESENTANTE").value()}});
        if (!r.isEmpty() && r.fieldByName(QStringLiteral("QUANTIDADE")).asInteger() == 1)
            toma(r);
    }
}

// Looks for the first gap in the chain from postcode to city to the city's IBGE code, warns about
// it and aborts. The left joins keep the row when a link is missing, so the gap shows up as a null
// field; an inner join would return no row and the gap would pass unnoticed. The second address is
// reached just when the first is complete.
void TF_DigitacaoPedidoDetalhe::verificaEnderecoCliente()
{
    if (campo("CODIGO_CLIENTE").isNull())
        return;
    const auto verifica = [this](const QString& sql, const char* semCep, const char* semCidade) {
        db::Query q;
        abreCom(q, sql, {{"CLIENTE", campo("CODIGO_CLIENTE").value()}});
        if (q.isEmpty())
            return;
        q.last();
        const auto f = [&q](const char* nome) -> db::Field& { return q.fieldByName(QLatin1String(nome)); };
        QString aviso;
        // The order of the tests matters: without a CEP the city is null too, and the message must
        // name the cause rather than its result.
        if (f("CEP").isNull())
            aviso = S(semCep);
        else if (f("CODIGO_CIDADE").isNull())
            aviso = S(semCidade) + f("CEP").asString();
        else if (f("CODIGO_MUNICIPIO_IBGE").isNull())
            aviso = S("Verifique o cadastro de cidade!\nCódigo do município no IBGE não informado!\nCidade: ")
                    + f("CODIGO_CIDADE").asString() + S(" - ") + f("DESCRICAO").asString();
        if (!aviso.isEmpty()) {
            ui::Dialogs::instance().warning(aviso);
            ui::Abort();
        }
    };
    verifica(QStringLiteral("SELECT /*PRG#270*/ E.CEP, CE.CODIGO_CIDADE, CI.CODIGO_MUNICIPIO_IBGE, CI.DESCRICAO FROM "
                            "KORVA_VEN.ENTIDADE E JOIN KORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE LEFT JOIN "
                            "KORVA_FIN.CEP CE ON CE.CEP = E.CEP LEFT JOIN KORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = "
                            "CE.CODIGO_CIDADE WHERE E.CODIGO_ENTIDADE = :CLIENTE"),
             "Verifique o cadastro de entidade!\nCEP da entidade do cliente não informado!",
             "Verifique o cadastro de CEP!\nCidade não informada para o CEP da entidade do cliente!\nCEP: ");
    verifica(QStringLiteral("SELECT /*PRG#270*/ C.CEP, CE.CODIGO_CIDADE, CI.CODIGO_MUNICIPIO_IBGE, CI.DESCRICAO FROM "
                            "KORVA_FIN.CLIENTE C LEFT JOIN KORVA_FIN.CEP CE ON CE.CEP = C.CEP LEFT JOIN KORVA_FIN.CIDADE CI "
                            "ON CI.CODIGO_CIDADE = CE.CODIGO_CIDADE WHERE C.CODIGO_CLIENTE = :CLIENTE"),
             "Verifique o detalhe do cliente no cadastro de entidade!\nCEP do cliente não informado!",
             "Verifique o cadastro de CEP!\nCidade não informada para o CEP do cliente!\nCEP: ");
}

// Goes through the readiness flags in order and stops at the first one not set. When they are all
// set, it opens item entry by clicking B_Adiciona. Callers use it for a new order, after the
// customer is accepted.
void TF_DigitacaoPedidoDetalhe::VerificaProntidaoCliente()
{
    struct Passo {
        bool ok;
        QWidget* foco;
    };
    // Each flag is paired with the field to return to. If TabelaPreco_OK is the first one missing,
    // focus goes to DBEdit3, the category field. A null entry stops the walk without moving the
    // focus.
    const Passo passos[] = {{Cliente_OK, DBEdit1},          {Secao_OK, DBEdit4},
                            {Categoria_OK, nullptr},        {TabelaPreco_OK, DBEdit3},
                            {CondicaoPagamento_OK, edtNumeroTabela}, {EspeciePagamento_OK, edtCondicaoPagamento},
                            {NotaDevolucao_Ok, DBEdit11},   {DataEntrega_OK, nullptr},
                            {QuantidadePrevista_OK, nullptr}};
    for (const Passo& p : passos) {
        if (!p.ok) {
            // The field of the flag before it (the section and return invoice fields come later).
            if (p.foco && p.foco->isVisible() && p.foco->isEnabled())
                ui::setActiveControl(this, p.foco);
            return;
        }
    }
    B_Adiciona->click();
    // An order that came from BO also gets its own group and menu entries for adding items, with
    // the group's controls disabled once the order is Faturado.
    if (lista()->origem == QLatin1String("BO")) {
        gbAdicionaItensBO->setVisible(true);
        if (IncluirProdutoComposicao1)
            IncluirProdutoComposicao1->setVisible(true);
        if (IncluirProdutoBoletimOcorrencia1)
            IncluirProdutoBoletimOcorrencia1->setVisible(true);
        HabilitaControles(gbAdicionaItensBO, campo("SITUACAO_PED").asString() != QLatin1String("Faturado"));
    }
}

// Loads the customer's data and sales region and checks that at least one agent serves him in that
// region. DBEdit4Exit calls this with the agent field empty, while the call back to DBEdit4Exit at
// the end needs it filled, so the two do not call each other endlessly.
void TF_DigitacaoPedidoDetalhe::BuscaRepresentanteCliente()
{
    db::Query& pedido = lista()->MainTable;
    const QVariant entidade = campo("CODIGO_ENTIDADE_CLIENTE").value();
    if (!campo("CODIGO_ENTIDADE_CLIENTE").isNull() && RegistroAlterado(&pedido) && !sair) {
        abreCom(Q_Entidade,
                QStringLiteral("SELECT /*PRG#270*/ ID_ENTIDADE FROM KORVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = "
                               ":CODIGO_ENTIDADE"),
                {{"CODIGO_ENTIDADE", entidade}});
        Q_Cliente.close();
        Q_Cliente.paramByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(entidade);
        Q_Cliente.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
        Q_Cliente.open();
        campo("CODIGO_CLIENTE").setValue(Q_Cliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
        campo("NOME_CLIENTE").setValue(Q_Cliente.fieldByName(QStringLiteral("NOME")).value());
    }
    const QVariant regiao = BuscaValor(QStringLiteral("KORVA_FIN.CLIENTE"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
                                       QStringLiteral("CODIGO_CLIENTE"), {}, campo("CODIGO_CLIENTE").value());
    // The later steps search agents by region, so without one the handler ends here.
    if (regiao.isNull()) {
        ui::Dialogs::instance().information(S(kSemRegiao));
        ui::Abort();
    }
    campo("SEQUENCIAL_REGIAO_VENDA").setValue(regiao);
    campo("REGIAO_VENDA").setValue(BuscaValor(QStringLiteral("KORVA_FIN.REGIAO_VENDA"), QStringLiteral("NOME"),
                                              QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), {}, regiao));
    // The join with the region's users multiplies an agent's rows. DISTINCT folds them before the
    // outer COUNT, so an agent in a region with three users counts as 1 in QTDE_AGENTE, not 3.
    db::Query q;
    abreCom(q, QStringLiteral(R"sql(SELECT /*PRG#270*/ T.*, COUNT(*) OVER () QTDE_AGENTE FROM (
SELECT DISTINCT EC.CODIGO_ENTIDADE CLIENTE, ER.CODIGO_ENTIDADE REPRESENTANTE
  FROM KORVA_FIN.CLIENTE C
  JOIN KORVA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE
  JOIN KORVA_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL
  JOIN KORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE
  JOIN KORVA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE
  JOIN KORVA_FIN.REGIAO_REPRESENTANTE RR ON RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
  JOIN KORVA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA
  JOIN KORVA_FIN.REGIAO_USUARIO RU ON RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA
 WHERE RR.SEQUENCIAL_REGIAO_VENDA = :REGIAO AND EC.CODIGO_ENTIDADE = :ENTIDADE) T)sql"),
            {{"REGIAO", regiao}, {"ENTIDADE", entidade}});
    if (q.isEmpty()) {
        ui::Dialogs::instance().warning(S("Não existe Representante relacionado com este cliente!"));
        // A disabled field cannot hold the focus, so the panel takes it instead.
        ui::setActiveControl(this, DBEdit4->isEnabled() ? static_cast<QWidget*>(DBEdit4) : Panel_AgenteCliente);
        ui::Abort();
    }
    if (!DBEdit1->text().trimmed().isEmpty() && q.fieldByName(QStringLiteral("QTDE_AGENTE")).asInteger() == 1) {
        campo("CODIGO_ENTIDADE_REPRESENTANTE").setValue(q.fieldByName(QStringLiteral("REPRESENTANTE")).value());
        // The agent's exit handler goes first: it sets CODIGO_REPRESENTANTE, which the customer's
        // handler uses for its link check.
        DBEdit1Exit();
        DBEdit4Exit();
    }
}

// Runs on each opening of Q_Cliente, including the credit refresh. A customer with sections shows
// the section panel and, on a new order, locks the price table field; the lock is not touched on a
// stored order. The purchase order requirement follows the row in browse state too.
void TF_DigitacaoPedidoDetalhe::Q_ClienteAfterOpen(db::Dataset& d)
{
    if (editando() || inserindo()) {
        const int secoes = d.isEmpty() ? 0 : int(d.fieldByName(QStringLiteral("TEM_SECAO")).asInteger());
        Panel_Secao->setVisible(secoes > 0);
        if (inserindo())
            trava(edtNumeroTabela, B_TabelaPreco, secoes > 0);
    }
    vExigeInfPedidoCompraXML = d.isEmpty() ? 0 : int(d.fieldByName(QStringLiteral("EXIGE_INF_PEDIDO_COMPRA_XML")).asInteger());
}

// Reopens the customer and brings his credit data and status panel up to date. Closing
// Q_Credito_Cliente for an unknown customer keeps the former customer's figures from staying on
// the screen.
void TF_DigitacaoPedidoDetalhe::AtualizaDadosCreditoCliente()
{
    Q_Cliente.close();
    Q_Cliente.paramByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(campo("CODIGO_ENTIDADE_CLIENTE").value());
    Q_Cliente.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
    Q_Cliente.open();
    if (Q_Cliente.isEmpty()) {
        Q_Credito_Cliente.close();
        return;
    }
    // The replicated credit history, once per screen and customer.
    if (vUtilizaLimiteCreditoRpl.toInt() == 1 && !vExecutouAtualizacaoLimiteCredCliente
        && !campo("CODIGO_ENTIDADE_CLIENTE").asString().trimmed().isEmpty()) {
        // The mark is set after the call, so a synchronisation that raises is tried again next
        // time.
        AtualizaHistoricoCreditoCliente(Q_Cliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value(),
                                        campo("CODIGO_EMPRESA").value(), Espera);
        vExecutouAtualizacaoLimiteCredCliente = true;
    }
    AbreCreditoCliente();
    AjustaPainelSituacaoCliente();
}

// Manual synchronisation with the head office's data, after a confirmation and with a customer
// required.
void TF_DigitacaoPedidoDetalhe::btnAtualizaLimiteCreditoClick()
{
    ui::Dialogs& d = ui::Dialogs::instance();
    if (d.message(S("Deseja sincronizar os dados do cliente (Informações de Crédito) de acordo com a Matriz?"),
                  ui::MsgType::Warning, ui::Yes | ui::No, S(".:: Atenção ::."))
        != ui::Yes)
        return;
    if (campo("CODIGO_CLIENTE").asString().trimmed().isEmpty()) {
        d.message(S("É necessário informar o cliente para poder atualizar a Situação !!"), ui::MsgType::Warning, ui::Ok,
                  S(".:: Advertência ::."));
        ui::setActiveControl(this, DBEdit4->isEnabled() ? static_cast<QWidget*>(DBEdit4) : Panel_AgenteCliente);
        return;
    }
    // Clearing the mark is what lets the history be synchronised again. Answering no keeps it set,
    // and the call below then just reads the credit data anew.
    if (vExecutouAtualizacaoLimiteCredCliente
        && d.message(S("O cliente deste pedido já atualizou os dados recentemente. Deseja realmente atualizar os dados "
                       "novamente?"),
                     ui::MsgType::Warning, ui::Yes | ui::No, S(".:: Advertência ::."))
               == ui::Yes)
        vExecutouAtualizacaoLimiteCredCliente = false;
    AtualizaDadosCreditoCliente();
}

// ---- category ----

void TF_DigitacaoPedidoDetalhe::B_CategoriaClick()
{
    ui::setActiveControl(this, DBEdit3);
    // An active category qualifies if it is not restricted by company, or if the order's company
    // is on its list. A null restriction counts as none.
    const QString permitida = QStringLiteral(" C.ATIVA = 1 AND (NVL(C.PERMISSAO_EMPRESA, 0) = 0 OR EXISTS (SELECT 1 FROM "
                                             "KORVA_VEN.CATEGORIA_PEDIDO_EMPRESA CE WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = "
                                             "C.SEQUENCIAL_CATEGORIA_PEDIDO AND CE.CODIGO_EMPRESA = %1))")
                                  .arg(n(campo("CODIGO_EMPRESA").value()));
    // The codes go into the text as numbers through n(), because the dialog takes no parameters. A
    // null agent or customer becomes 0 there.
    const QString representante =
        QStringLiteral("SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", C.DESCRICAO \"Descrição\", NVL(R.\"DEFAULT\", 0) "
                       "\"Padrão\", NVL(C.CATEGORIA_DEFAULT, 0) \"Principal\", 'R' \"Tipo\" FROM KORVA_VEN.CATEGORIA_PEDIDO "
                       "C JOIN KORVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE R ON R.SEQUENCIAL_CATEGORIA_PEDIDO = "
                       "C.SEQUENCIAL_CATEGORIA_PEDIDO WHERE R.CODIGO_REPRESENTANTE = ")
        + n(campo("CODIGO_REPRESENTANTE").value()) + QStringLiteral(" AND") + permitida;
    const QString cliente =
        QStringLiteral("SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", C.DESCRICAO \"Descrição\", NVL(K.\"DEFAULT\", 0) "
                       "\"Padrão\", NVL(C.CATEGORIA_DEFAULT, 0) \"Principal\", 'C' \"Tipo\" FROM KORVA_VEN.CATEGORIA_PEDIDO "
                       "C JOIN KORVA_VEN.CATEGORIA_PEDIDO_CLIENTE K ON K.SEQUENCIAL_CATEGORIA_PEDIDO = "
                       "C.SEQUENCIAL_CATEGORIA_PEDIDO WHERE K.CODIGO_CLIENTE = ")
        + n(campo("CODIGO_CLIENTE").value()) + QStringLiteral(" AND") + permitida;
    QString sql;
    switch (vFiltroCategoriaVenda) {
    case 0:
        sql = QStringLiteral("SELECT /*PRG#270*/ \"Código\", \"Descrição\", \"Padrão\" FROM (") + representante
              + QStringLiteral(") T ORDER BY \"Padrão\" DESC, \"Principal\" DESC");
        break;
    case 1:
        sql = QStringLiteral("SELECT /*PRG#270*/ \"Código\", \"Descrição\", \"Padrão\" FROM (") + cliente
              + QStringLiteral(") T ORDER BY \"Padrão\" DESC, \"Principal\" DESC");
        break;
    // Modes 2 and 3 share one query and differ just in the direction of the sort by Tipo, as in
    // propoeCategoria. Since Tipo is part of the row, DISTINCT still lists a category twice when
    // both agent and customer have it.
    case 2:
    case 3:
        sql = QStringLiteral("SELECT /*PRG#270*/ DISTINCT * FROM (") + representante + QStringLiteral(" UNION ALL ") + cliente
              + QStringLiteral(") T ORDER BY \"Tipo\" ") + (vFiltroCategoriaVenda == 2 ? QStringLiteral("DESC") : QStringLiteral("ASC"))
              + QStringLiteral(", \"Padrão\" DESC, \"Principal\" DESC");
        break;
    default: return;
    }
    const QVariant codigo = pesquisaPartes(sql, 1, 2, kContendo);
    if (codigo.isNull())
        return;
    campo("SEQUENCIAL_CATEGORIA_PEDIDO").setValue(codigo);
    DBEdit3Exit();
}

// Checks the category against the agent or customer and derives what depends on it: tabs,
// description, return invoice, registry box and charge species. Called by hand after a search or a
// proposal, because the user did not leave the field then.
void TF_DigitacaoPedidoDetalhe::DBEdit3Exit()
{
    if (DBEdit3->text().trimmed().isEmpty()) {
        if (editando() || inserindo())
            campo("DESCRICAO_CATEGORIA").clear();
        return;
    }
    TF_DigitacaoPedido* l = lista();
    if (campo("SEQUENCIAL_CATEGORIA_PEDIDO").asFloat() != 0 && RegistroAlterado(&l->MainTable)) {
        AjustaAbasCategoria();
        // The extra condition leaves out inactive categories, so no description is found for one.
        campo("DESCRICAO_CATEGORIA")
            .setValue(BuscaValor(QStringLiteral("KORVA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QStringLiteral("ativa = 1"),
                                 campo("SEQUENCIAL_CATEGORIA_PEDIDO").value()));
        const QString representante = QStringLiteral("EXISTS (SELECT 1 FROM KORVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE R "
                                                     "WHERE R.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO "
                                                     "AND R.CODIGO_REPRESENTANTE = :REPRESENTANTE)");
        const QString cliente = QStringLiteral("EXISTS (SELECT 1 FROM KORVA_VEN.CATEGORIA_PEDIDO_CLIENTE K WHERE "
                                               "K.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND "
                                               "K.CODIGO_CLIENTE = :CLIENTE)");
        // Follows the same modes as the search. Outside 0 and 1, a link to either the agent or the
        // customer is enough.
        const QString vinculo = vFiltroCategoriaVenda == 0   ? representante
                                : vFiltroCategoriaVenda == 1 ? cliente
                                                             : QStringLiteral("(%1 OR %2)").arg(representante, cliente);
        db::Query q;
        abreCom(q,
                QStringLiteral("SELECT /*PRG#270*/ NVL(C.FATURAMENTO_PRODUTO_FALTA, 0) FATURAMENTO_PRODUTO_FALTA FROM "
                               "KORVA_VEN.CATEGORIA_PEDIDO C WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :PEDIDO AND C.ATIVA = 1 "
                               "AND ")
                    + vinculo,
                {{"PEDIDO", campo("SEQUENCIAL_CATEGORIA_PEDIDO").value()},
                 {"REPRESENTANTE", campo("CODIGO_REPRESENTANTE").value()},
                 {"CLIENTE", campo("CODIGO_CLIENTE").value()}});
        Categoria_OK = !q.isEmpty();
        AtualizaDadosCreditoCliente();
        // A category marked for billing missing products needs a return invoice: the panel appears
        // and NotaDevolucao_Ok drops to false, which holds item entry back. For other categories
        // the invoice number is emptied and the flag is true at once.
        const bool falta = !q.isEmpty() && q.fieldByName(QStringLiteral("FATURAMENTO_PRODUTO_FALTA")).asInteger() == 1;
        if (!falta)
            campo("NOTA_DEVOLUCAO").clear();
        pnlNotaDevolucao->setVisible(falta);
        NotaDevolucao_Ok = !falta;
        // The refusal comes after the flags and the panel are set, so these already reflect the
        // category that was not found.
        if (q.isEmpty())
            recusaCampo(DBEdit3, S("Categoria não localizada! Verifique se a Categoria pertence a este Cliente ou "
                                   "Representante, ou se está ativa!"));
        // Reopened for the new key; Q_CategoriaAfterOpen then refreshes the auxiliary quantity and
        // stock quota rules.
        Q_Categoria.close();
        Q_Categoria.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
            .setValue(campo("SEQUENCIAL_CATEGORIA_PEDIDO").value());
        Q_Categoria.open();
        gbConsultaSefaz->setVisible(ativaConsultaSEFAZ(campo("SEQUENCIAL_CATEGORIA_PEDIDO").asFloat()));
        VerificaProntidao();
    }
    ExibeNumeracaoReservada();
    // With the parameter at 1 the charge species depends on the category, so a changed category
    // looks it up again. The field and its button are then closed to the user.
    if (parametroLista("BUSCA_ESPECIE_COBRANCA_VENDA") == 1 && RegistroAlterado(&l->MainTable)) {
        bool ok = false;
        const double categoria = DBEdit3->text().trimmed().toDouble(&ok);
        bool okCliente = false;
        const double cliente = DBEdit4->text().trimmed().toDouble(&okCliente);
        const double id = buscaEspecieCobrancaPadrao(campo("SEQUENCIAL_CONDICAO_PAGAMENTO").asFloat(), ok ? categoria : 0,
                                                     okCliente ? cliente : 0, campo("CODIGO_EMPRESA").asFloat());
        campo("ID_ESPECIE_COBRANCA").setValue(id);
        campo("DESCRICAO_ESPECIE_COBRANCA")
            .setValue(BuscaValor(QStringLiteral("KORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("ID_ESPECIE_COBRANCA"), {}, id));
        DBEdit11->setReadOnly(true);
        B_EspeciePagamento->setEnabled(false);
    }
}

// Settings taken from the category row. The auxiliary quantity is demanded just under the METODO_M
// billing calculation. Without a category both settings fall back to off, so nothing remains of
// the former one.
void TF_DigitacaoPedidoDetalhe::Q_CategoriaAfterOpen(db::Dataset& d)
{
    vExigeInfQtdeAuxiliar = !d.isEmpty() && lista()->vCalculoFaturamento == QLatin1String("METODO_M")
                                ? int(d.fieldByName(QStringLiteral("INFORMAR_QTDE_AUX_MOV_ESTOQUE")).asInteger())
                                : 0;
    vValidarCotaEstoqueComercial = !d.isEmpty() && d.fieldByName(QStringLiteral("UTILIZA_COTA_ESTOQUE")).asInteger() == 1;
}

// ---- agent ----

void TF_DigitacaoPedidoDetalhe::b_representanteClick()
{
    ui::setActiveControl(this, DBEdit1);
    QString sql;
    const bool comCliente = !campo("CODIGO_ENTIDADE_CLIENTE").isNull();
    // Outside the region filter the agents come from the sales teams the database user belongs to,
    // narrowed to the order's team when it has one. An empty code and 0 both mean no team.
    if (vFiltro_digitacao_pedido != QLatin1String("R")) {
        sql = QStringLiteral("SELECT /*PRG#270*/ DISTINCT E.CODIGO_ENTIDADE \"Código\", R.NOME_FANTASIA \"Nome Fantasia\", "
                             "R.RAZAO_SOCIAL \"Razão Social\" FROM KORVA_FIN.REPRESENTANTE R JOIN KORVA_VEN.ENTIDADE E ON "
                             "E.ID_ENTIDADE = R.ID_ENTIDADE JOIN KORVA_VEN.EQUIPE_VENDA_MEMBRO M ON "
                             "M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE JOIN KORVA_VEN.EQUIPE_VENDA EV ON "
                             "EV.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA JOIN KORVA_VEN.EQUIPE_VENDA_USUARIO EU ON "
                             "EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA WHERE EU.USERNAME = upper(session_user)");
        const QString equipe = campo("CODIGO_EQUIPE_VENDA").asString().trimmed();
        if (!equipe.isEmpty() && equipe != QLatin1String("0"))
            sql += QStringLiteral(" AND EV.CODIGO_EQUIPE_VENDA = ") + n(campo("CODIGO_EQUIPE_VENDA").value());
    } else {
        sql = QStringLiteral("SELECT /*PRG#270*/ DISTINCT E.CODIGO_ENTIDADE \"Código\", R.NOME_FANTASIA \"Nome Fantasia\" "
                             "FROM KORVA_FIN.REPRESENTANTE R JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE JOIN "
                             "KORVA_FIN.REGIAO_REPRESENTANTE RR ON RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE WHERE "
                             "EXISTS (SELECT 1 FROM KORVA_FIN.REGIAO_USUARIO RU WHERE RU.SEQUENCIAL_REGIAO_VENDA = "
                             "RR.SEQUENCIAL_REGIAO_VENDA");
        // A user with VISUALIZAR_PEDIDOS set sees agents of regions assigned to other users as
        // well. The user clause must go in before the bracket that closes the EXISTS.
        const bool todas = !lista()->Q_VerificaPermissao.isEmpty()
                           && lista()->Q_VerificaPermissao.fieldByName(QStringLiteral("VISUALIZAR_PEDIDOS")).asInteger() != 0;
        if (!todas)
            sql += QStringLiteral(" AND RU.USERNAME = upper(session_user)");
        sql += u')';
        if (!campo("SEQUENCIAL_REGIAO_VENDA").isNull() && campo("SEQUENCIAL_REGIAO_VENDA").asFloat() != 0)
            sql += QStringLiteral(" AND RR.SEQUENCIAL_REGIAO_VENDA = ") + n(campo("SEQUENCIAL_REGIAO_VENDA").value());
        // With a customer on the order, the agents are those with a current link to him; links
        // marked as deleted do not count.
        if (comCliente)
            sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM KORVA_FIN.CLIENTE_REPRESENTANTE CR JOIN KORVA_FIN.CLIENTE C "
                                  "ON C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE JOIN KORVA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = "
                                  "C.ID_ENTIDADE WHERE CR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE AND "
                                  "CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL AND EC.CODIGO_ENTIDADE = ")
                   + n(campo("CODIGO_ENTIDADE_CLIENTE").value()) + u')';
    }
    sql += QStringLiteral(" ORDER BY 2");
    const QVariant codigo = pesquisaPartes(sql, 1, 2, kContendo);
    if (codigo.isNull())
        return;
    campo("CODIGO_ENTIDADE_REPRESENTANTE").setValue(codigo);
    // DBEdit1Exit comes first, since the customer is checked against the agent it resolves. Under
    // the region filter the customer's handler is skipped while no customer is entered.
    DBEdit1Exit();
    if (vFiltro_digitacao_pedido != QLatin1String("R") || comCliente)
        DBEdit4Exit();
}

// Checks the typed agent under the filter in force, by region for R or by sales team for E, then
// turns the entity code into the agent's own code, name and order form. These checks need a
// changed record and a screen that is not closing. An empty or zero code clears the agent's fields
// instead.
void TF_DigitacaoPedidoDetalhe::DBEdit1Exit()
{
    TF_DigitacaoPedido* l = lista();
    const QVariant codigo = campo("CODIGO_ENTIDADE_REPRESENTANTE").value();
    const bool temCodigo = !campo("CODIGO_ENTIDADE_REPRESENTANTE").isNull() && codigo.toDouble() != 0;
    const bool alterado = RegistroAlterado(&l->MainTable);
    const QString usuario = UsuarioBanco();
    if (temCodigo && alterado && !sair && vFiltro_digitacao_pedido == QLatin1String("R")) {
        const bool todas = !l->Q_VerificaPermissao.isEmpty()
                           && l->Q_VerificaPermissao.fieldByName(QStringLiteral("VISUALIZAR_PEDIDOS")).asInteger() != 0;
        const bool comRegiao = !campo("SEQUENCIAL_REGIAO_VENDA").isNull() && campo("SEQUENCIAL_REGIAO_VENDA").asFloat() != 0;
        db::Query q;
        // The clauses for region and user are optional; their values are handed over regardless
        // and abreCom binds those present in the text.
        abreCom(q,
                QStringLiteral("SELECT /*PRG#270*/ 1 FROM KORVA_FIN.REPRESENTANTE R JOIN KORVA_VEN.ENTIDADE E ON "
                               "E.ID_ENTIDADE = R.ID_ENTIDADE JOIN KORVA_FIN.REGIAO_REPRESENTANTE RR ON "
                               "RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE JOIN KORVA_FIN.REGIAO_USUARIO RU ON "
                               "RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA WHERE E.CODIGO_ENTIDADE = :CODIGO")
                    + (comRegiao ? QStringLiteral(" AND RR.SEQUENCIAL_REGIAO_VENDA = :REGIAO") : QString())
                    + (todas ? QString() : QStringLiteral(" AND RU.USERNAME = :USUARIO")),
                {{"CODIGO", codigo}, {"REGIAO", campo("SEQUENCIAL_REGIAO_VENDA").value()}, {"USUARIO", usuario}});
        if (q.isEmpty()) {
            // Without a region on the order this warns and aborts; with one, the agent field
            // itself is refused through recusaCampo.
            if (!comRegiao) {
                ui::Dialogs::instance().warning(S("Este representante não está relacionado com pelo menos uma região de "
                                                  "venda ou \nnão há permissões nas regiões de venda para o usuário ! "));
                ui::Abort();
            }
            recusaCampo(DBEdit1, todas ? S("Este representante não está relacionado com a região de venda ou \nnão há "
                                           "permissões na região de venda para o usuário ! ")
                                       : S("Este representante não está relacionado com pelo a região de venda ou \nnão "
                                           "há permissões nas região de venda para o usuário ! "));
        }
    }
    if (temCodigo && alterado && !sair && vFiltro_digitacao_pedido == QLatin1String("E")) {
        const QString equipe = campo("CODIGO_EQUIPE_VENDA").asString().trimmed();
        // An empty code or 0 means no team is set, and then membership in one of the user's teams
        // is enough.
        const bool daEquipe = !equipe.isEmpty() && equipe != QLatin1String("0");
        db::Query q;
        abreCom(q,
                QStringLiteral("SELECT /*PRG#270*/ 1 FROM KORVA_FIN.REPRESENTANTE R JOIN KORVA_VEN.ENTIDADE E ON "
                               "E.ID_ENTIDADE = R.ID_ENTIDADE JOIN KORVA_VEN.EQUIPE_VENDA_MEMBRO M ON "
                               "M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE JOIN KORVA_VEN.EQUIPE_VENDA EV ON "
                               "EV.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA JOIN KORVA_VEN.EQUIPE_VENDA_USUARIO EU ON "
                               "EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA WHERE E.CODIGO_ENTIDADE = :CODIGO AND EU.USERNAME = "
                               ":USUARIO")
                    + (daEquipe ? QStringLiteral(" AND EV.CODIGO_EQUIPE_VENDA = :EQUIPE") : QString()),
                {{"CODIGO", codigo}, {"USUARIO", usuario}, {"EQUIPE", campo("CODIGO_EQUIPE_VENDA").value()}});
        if (q.isEmpty()) {
            ui::Dialogs::instance().warning(
                S("Este representante não existe ou não está relacionado\ncom a Equipe de Venda informada !"));
            // Focus goes back to the agent field unless vRepresentanteDigitando is set; the
            // handler aborts either way.
            if (!vRepresentanteDigitando && DBEdit1->isEnabled() && DBEdit1->isVisible())
                ui::setActiveControl(this, DBEdit1);
            ui::Abort();
        }
    }
    if (temCodigo) {
        abreCom(Q_Entidade,
                QStringLiteral("SELECT /*PRG#270*/ ID_ENTIDADE, FANTASIA FROM KORVA_VEN.V_ENTIDADE WHERE CODIGO_ENTIDADE = "
                               ":CODIGO_ENTIDADE"),
                {{"CODIGO_ENTIDADE", codigo}});
        db::Query r;
        // An entity may have more than one agent record, and the sort with LIMIT 1 makes the
        // choice repeatable: the lowest code. When no entity was found, a null is bound, which
        // equals nothing in SQL and gives no row.
        abreCom(r,
                QStringLiteral("SELECT /*PRG#270*/ CODIGO_REPRESENTANTE, VENDA_PADRAO FROM KORVA_FIN.REPRESENTANTE WHERE "
                               "ID_ENTIDADE = :ID ORDER BY CODIGO_REPRESENTANTE LIMIT 1"),
                {{"ID", Q_Entidade.isEmpty() ? QVariant() : Q_Entidade.fieldByName(QStringLiteral("ID_ENTIDADE")).value()}});
        // An entity that is no agent leaves the agent empty; the save refuses it.
        campo("CODIGO_REPRESENTANTE").setValue(r.isEmpty() ? QVariant() : r.fields().at(0)->value());
        campo("NOME_FANTASIA_REPRESENTANTE")
            .setValue(Q_Entidade.isEmpty() ? QVariant() : Q_Entidade.fieldByName(QStringLiteral("FANTASIA")).value());
        campo("FORMA_PEDIDO").setValue(r.isEmpty() ? QVariant() : r.fieldByName(QStringLiteral("VENDA_PADRAO")).value());
        // Under the team filter, an order without a team gets the agent's, provided it is
        // unambiguous. dbEquipeVendaExit is called to fill the description and key.
        if (campo("CODIGO_EQUIPE_VENDA").asString().trimmed().isEmpty() && vFiltro_digitacao_pedido == QLatin1String("E")) {
            const QString equipe = EquipeVendaRepresentante(campo("CODIGO_REPRESENTANTE").asFloat());
            campo("CODIGO_EQUIPE_VENDA").setValue(equipe.isEmpty() ? QVariant() : QVariant(equipe));
            dbEquipeVendaExit();
        }
    } else {
        campo("CODIGO_REPRESENTANTE").clear();
        campo("NOME_FANTASIA_REPRESENTANTE").clear();
        campo("FORMA_PEDIDO").clear();
    }
    Agente_OK = Q_Entidade.active() && !Q_Entidade.isEmpty();
    if (Agente_OK && EntidadeAtiva(Q_Entidade.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat()) == 0) {
        ui::Dialogs::instance().error(
            S("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        ui::Abort();
    }
}

// ---- sales team ----

void TF_DigitacaoPedidoDetalhe::b_EquipeVendaClick()
{
    ui::setActiveControl(this, dbEquipeVenda);
    const QVariant codigo = pesquisaPartes(
        QStringLiteral("SELECT /*PRG#270*/ DISTINCT EV.CODIGO_EQUIPE_VENDA \"Código\", EV.DESCRICAO \"Descrição\" FROM "
                       "KORVA_VEN.EQUIPE_VENDA EV JOIN KORVA_VEN.EQUIPE_VENDA_USUARIO EU ON EU.ID_EQUIPE_VENDA = "
                       "EV.ID_EQUIPE_VENDA WHERE EU.USERNAME = upper(session_user) ORDER BY 2"),
        1, 2, kIniciado);
    if (codigo.isNull())
        return;
    campo("CODIGO_EQUIPE_VENDA").setValue(codigo);
    dbEquipeVendaExit();
}

// Turns the team's code into its description and key. A code that does not exist, or a team the
// user is not in, leaves both of them null.
void TF_DigitacaoPedidoDetalhe::dbEquipeVendaExit()
{
    if (campo("CODIGO_EQUIPE_VENDA").isNull() || !RegistroAlterado(&lista()->MainTable))
        return;
    db::Query q;
    abreCom(q,
            QStringLiteral("SELECT /*PRG#270*/ EV.ID_EQUIPE_VENDA, EV.DESCRICAO FROM KORVA_VEN.EQUIPE_VENDA EV JOIN "
                           "KORVA_VEN.EQUIPE_VENDA_USUARIO EU ON EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA WHERE "
                           "EV.CODIGO_EQUIPE_VENDA = :CODIGO AND EU.USERNAME = :USUARIO"),
            {{"CODIGO", campo("CODIGO_EQUIPE_VENDA").value()}, {"USUARIO", UsuarioBanco()}});
    campo("DESCRICAO_EQUIPE_VENDA").setValue(q.isEmpty() ? QVariant() : q.fieldByName(QStringLiteral("DESCRICAO")).value());
    campo("ID_EQUIPE_VENDA").setValue(q.isEmpty() ? QVariant() : q.fieldByName(QStringLiteral("ID_EQUIPE_VENDA")).value());
}

// Gives the one team that the user and the agent share, or an empty string when there is none or
// more than one. If the user is in teams 3 and 8 and the agent in 8, the result is 8; if the agent
// is in both, it is empty. An agent code of 0 drops the agent's side, so the user's teams alone
// are counted.
QString TF_DigitacaoPedidoDetalhe::EquipeVendaRepresentante(double CodigoRepresentante)
{
    db::Query q;
    abreCom(q,
            QStringLiteral("SELECT /*PRG#270*/ DISTINCT EV.CODIGO_EQUIPE_VENDA FROM KORVA_VEN.EQUIPE_VENDA EV JOIN "
                           "KORVA_VEN.EQUIPE_VENDA_USUARIO EU ON EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA JOIN "
                           "KORVA_VEN.EQUIPE_VENDA_MEMBRO M ON M.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA WHERE EU.USERNAME = "
                           ":USUARIO AND (M.CODIGO_REPRESENTANTE = :REPRESENTANTE OR CAST(:REPRESENTANTE AS numeric) = 0)"),
            {{"USUARIO", UsuarioBanco()}, {"REPRESENTANTE", CodigoRepresentante}});
    return q.recordCount() == 1 ? q.fields().at(0)->asString() : QString();
}

// ---- registry status ----

bool TF_DigitacaoPedidoDetalhe::ConsultaSefazDaCategoria(double categoriaPedido)
{
    if (categoriaPedido == 0)
        return true;
    db::Query q;
    abreCom(q,
            QStringLiteral("SELECT /*PRG#270*/ 1 FROM KORVA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = "
                           ":CATEGORIA AND NVL(CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1"),
            {{"CATEGORIA", categoriaPedido}});
    return !q.isEmpty();
}

bool TF_DigitacaoPedidoDetalhe::ativaConsultaSEFAZ(double categoriaPedido)
{
    return ConsultaSefazDaCategoria(categoriaPedido);
}

// Turns the stored status letter into the text on the screen. An empty or unknown letter reads as
// a consultation that failed, which is also the state from which btnHabilitaPedidoClick can go on.
QString TF_DigitacaoPedidoDetalhe::TextoSituacaoSintegra(const QString& situacao)
{
    if (situacao == QLatin1String("F"))
        return S("HABILITADO PELO USUÁRIO");
    if (situacao == QLatin1String("H"))
        return S("HABILITADO");
    if (situacao == QLatin1String("B"))
        return S("NÃO HABILITADO - VENDA BLOQUEADA!");
    return S("Não foi possível consultar...");
}

// Enables an order by a user's decision when the registry gave no answer. The steps are the
// current status, the current user's permission, a confirming login, a reason and then the routine
// in the database. A status of B, H or F is an answer already, so it stops at the first step.
void TF_DigitacaoPedidoDetalhe::btnHabilitaPedidoClick()
{
    const QString situacao = campo("SITUACAO_SINTEGRA").asString();
    if (situacao == QLatin1String("B") || situacao == QLatin1String("H") || situacao == QLatin1String("F")) {
        ui::Dialogs::instance().warning(S("Não é possivel Habilitar o pedido por que o pedido esta com a situação: ")
                                        + txtSituacaoConsultaSefaz->text());
        return;
    }
    // A user without an employee row yields an empty value, which converts to 0 and is refused
    // like a missing permission.
    if (BuscaValor(QStringLiteral("KORVA_RH.FUNCIONARIO"), QStringLiteral("NVL(LIBERA_PEDIDO_SEM_SINTEGRA, 0)"),
                   QStringLiteral("USERNAME"), {}, UsuarioBanco().trimmed())
            .toInt()
        != 1) {
        ui::Dialogs::instance().warning(S("Usuário sem permissão para Habilitar o Pedido"));
        ui::Abort();
    }
    auto login = std::make_unique<TF_Login_Confirmacao>(this);
    F_Login_Confirmacao = login.get();
    // Clears the global pointer before the dialog is deleted, on each way out of the handler,
    // including an exception. The test leaves the pointer alone if it has come to point at another
    // dialog.
    struct Libera {
        std::unique_ptr<TF_Login_Confirmacao>& l;
        ~Libera()
        {
            if (F_Login_Confirmacao == l.get())
                F_Login_Confirmacao = nullptr;
            l.reset();
        }
    } libera{login};
    ui::Dialogs::instance().showModal(login.get());
    // Without a confirmed login the handler ends with nothing written.
    if (!login->conectou)
        return;
    bool ok = false;
    QString motivo;
    {
        auto dialogo = std::make_unique<TF_MotivoSintegra>(this);
        F_MotivoSintegra = dialogo.get();
        ui::Dialogs::instance().showModal(dialogo.get());
        // Answer and text are copied out because the dialog is destroyed at the end of this block,
        // while the login dialog lives on for its connection.
        ok = dialogo->ok;
        motivo = dialogo->Memo1->toPlainText();
        F_MotivoSintegra = nullptr;
    }
    if (ok) {
        // The confirming user enables the stored order and leaves the reason,
        // through that user's own connection, at once: the database checks
        // that user's right and names the user.
        if (inserindo())
            Grava();
        db::Params p;
        p.add(QStringLiteral("PEDIDO")).setAsFloat(campo("SEQUENCIAL_PEDIDO").asFloat());
        p.add(QStringLiteral("MOTIVO")).setAsString(motivo);
        login->Database_Login.Executa(
            QStringLiteral("SELECT /*PRG#270*/ KORVA_VEN.PKG_PEDIDO__HABILITA_SINTEGRA(:PEDIDO, :MOTIVO)"), p);
        txtSituacaoConsultaSefaz->setText(S("HABILITADO PELO USUÁRIO"));
        if (!editando() && !inserindo())
            MainTable->edit();
        // The routine wrote it: the row as read holds it too, so the next
        // save sees no other workstation's change.
        MainTable->refreshField(campo("SITUACAO_SINTEGRA").index(), QStringLiteral("F"));
        btnHabilitaPedido->setEnabled(false);
    }
    // A failed save reaches the error form; the row stays editing with "F"
    // for the next save.
    Grava();
    if (!editando() && !inserindo())
        MainTable->edit();
}

// ---- set-up ----

void TF_DigitacaoPedidoDetalhe::setupPartes()
{
    Q_Cliente.setParent(this);
    Q_Cliente.setObjectName(QStringLiteral("Q_Cliente"));
    // The left join returns a row for an entity that is no customer, with CODIGO_CLIENTE null, so
    // a filled Q_Cliente does not prove there is a customer. TEM_SECAO is a count of sections, not
    // a yes or no.
    Q_Cliente.setSql(QStringLiteral(R"sql(SELECT /*PRG#270*/ E.ID_ENTIDADE, C.CGC_MATRIZ, C.TIPO_LIMITE_PEDIDO, C.CODIGO_CLIENTE, C.UF,
       korva_fin.pkg_cliente__retorna_nome_cliente(C.CODIGO_CLIENTE, CAST(:CODIGO_EMPRESA AS numeric)) NOME,
       C.EXIGE_INF_PEDIDO_COMPRA_XML,
       (SELECT COUNT(*) FROM KORVA_VEN.SECAO_COMERCIAL_CLIENTE S WHERE S.CODIGO_CLIENTE = C.CODIGO_CLIENTE) TEM_SECAO,
       NVL(C.IGNORAR_LIMITE_CREDITO_MATRIZ, 0) IGNORAR_LIMITE_CREDITO_MATRIZ
  FROM KORVA_VEN.ENTIDADE E
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE)sql"));
    Q_Cliente.afterOpen = [this](db::Dataset& d) { Q_ClienteAfterOpen(d); };
    // No SQL is given here: the handlers set it on opening, and their texts differ. The one in
    // DBEdit1Exit also has FANTASIA, while those for the customer have just ID_ENTIDADE.
    Q_Entidade.setParent(this);
    Q_Entidade.setObjectName(QStringLiteral("Q_Entidade"));
    Q_Categoria.setParent(this);
    Q_Categoria.setObjectName(QStringLiteral("Q_Categoria"));
    Q_Categoria.setSql(QStringLiteral(R"sql(SELECT /*PRG#270*/ BLOQUEIO_POR_LIMITE, NECESSITA_APROVACAO, SUB_OPERACAO, GERAR_NOTA_REMESSA,
       INFORMAR_QTDE_AUX_MOV_ESTOQUE, UTILIZA_COTA_ESTOQUE
  FROM KORVA_VEN.CATEGORIA_PEDIDO
 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO)sql"));
    Q_Categoria.afterOpen = [this](db::Dataset& d) { Q_CategoriaAfterOpen(d); };
    // The wait handed to the credit synchronisation. It sleeps the calling thread, so the screen
    // does not respond during it when called from a handler.
    Espera = [](int ms) { QThread::msleep(ms); };

    for (ui::DBEdit* e : {DBEdit1, DBEdit3, DBEdit4, dbEquipeVenda})
        e->setReadOnly(false);
    ui::on(B_Cliente, &QAbstractButton::clicked, this, [this] { B_ClienteClick(); });
    ui::on(b_representante, &QAbstractButton::clicked, this, [this] { b_representanteClick(); });
    ui::on(B_Categoria, &QAbstractButton::clicked, this, [this] { B_CategoriaClick(); });
    ui::on(b_EquipeVenda, &QAbstractButton::clicked, this, [this] { b_EquipeVendaClick(); });
    ui::on(btnHabilitaPedido, &QAbstractButton::clicked, this, [this] { btnHabilitaPedidoClick(); });
    ui::ligaTeclaBusca(DBEdit4, B_Cliente);
    ui::ligaTeclaBusca(DBEdit1, b_representante);
    ui::ligaTeclaBusca(DBEdit3, B_Categoria);
    ui::ligaTeclaBusca(dbEquipeVenda, b_EquipeVenda);
    // The enter and exit handlers work as a pair: without the code kept on entry, DBEdit4Exit
    // could not tell a new customer from the same one.
    DBEdit4->onEnter = [this](QObject*) { DBEdit4Enter(); };
    DBEdit4->onExit = [this](QObject*) { DBEdit4Exit(); };
    DBEdit1->onExit = [this](QObject*) { DBEdit1Exit(); };
    DBEdit3->onExit = [this](QObject*) { DBEdit3Exit(); };
    dbEquipeVenda->onExit = [this](QObject*) { dbEquipeVendaExit(); };
    // The result is not stored because the field owns the object as its parent.
    new TeclaEsc(DBEdit4, [this] { DBEdit4KeyDown(Qt::Key_Escape); });
}

// Fills the agent's fields from a query that must already stand on his row and carry the columns
// read here. The values are taken as given, without the region and team checks of DBEdit1Exit, and
// Agente_OK is not touched. An empty team is filled by the same rule as there: under filter E and
// just when a single team fits.
void TF_DigitacaoPedidoDetalhe::propoeAgenteLogado(db::Query& agente)
{
    campo("CODIGO_ENTIDADE_REPRESENTANTE").setValue(agente.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).value());
    campo("CODIGO_REPRESENTANTE").setValue(agente.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value());
    campo("NOME_FANTASIA_REPRESENTANTE").setValue(agente.fieldByName(QStringLiteral("FANTASIA")).value());
    campo("FORMA_PEDIDO").setValue(agente.fieldByName(QStringLiteral("VENDA_PADRAO")).value());
    if (campo("CODIGO_EQUIPE_VENDA").asString().trimmed().isEmpty() && vFiltro_digitacao_pedido == QLatin1String("E")) {
        const QString equipe = EquipeVendaRepresentante(campo("CODIGO_REPRESENTANTE").asFloat());
        campo("CODIGO_EQUIPE_VENDA").setValue(equipe.isEmpty() ? QVariant() : QVariant(equipe));
        dbEquipeVendaExit();
    }
}

} // namespace korva
