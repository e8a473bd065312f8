// An order's lines on its header: opening the item query and the order's
// weight, and posting a line (its checks' reads and the insert), for an
// order of 10 lines in a database of 100,000 lines and in one of 1,000,000.
// The cost must follow the order, not the tables: prints the ratio against
// its goal (<= 1.5x) and the plans of the item query, the weight and the
// customer's earlier product code; non-zero when missed.
#include "db/Query.h"
#include "db/Session.h"
#include "sales/items/ItemPedidoSql.h"
#include "support/TestDatabase.h"

#include "Escala.h"

using namespace korva;

namespace {

constexpr int kLinhasPedido = 10;
constexpr int kPedido = 1;

// Orders of 10 lines each over 50 products of one line and table; order 1 is
// the one on the screen.
struct Base : bench::BaseDeTeste {
    // carga() is static, so it can build the script before the object exists. The generated keys
    // run from 1 to linhas, which makes linhas + 1 the first free one.
    explicit Base(int linhas) : BaseDeTeste(carga(linhas)), proximo(linhas + 1) {}

    static QString carga(int linhas)
    {
        const int pedidos = linhas / kLinhasPedido;
        // Each arg() fills the lowest marker still left, so the calls below must keep the order
        // orders, lines per order, lines. The modulo signs survive because a space follows them.
        // ANALYZE comes last so that the planner has statistics on the loaded rows.
        return QStringLiteral(R"sql(
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (1, 'Frigorífico', 'FRIG');
            INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, descricao, numero_tabela) VALUES (1, 'Tabela', 1);
            INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,
                                           peso_liquido, sequencial_linha, quantidade_embalagem)
            SELECT g, 'P' || g, 'Produto ' || g, 'KG', 1.5, 1, 1 FROM generate_series(1, 50) g;
            INSERT INTO korva_ven.linha_representante (sequencial_linha, codigo_representante) VALUES (1, 1);
            INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco)
            SELECT 1, g, 10 + g FROM generate_series(1, 50) g;
            INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, fechado,
                                          codigo_cliente, codigo_representante, sequencial_tabela_preco, data_emissao)
            SELECT g, 1, g, 'E', 0, 1 + g % 500, 1, 1, TIMESTAMP '2026-03-11' FROM generate_series(1, %1) g;
            INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                               valor_unitario, tipo_unidade_medida, expedido, modo_embarque,
                                               codigo_produto_cliente)
            SELECT g, 1 + (g - 1) / %2, 1 + g % 50, 10, 12, 'P', 0, 'L', 'C' || (g % 50)
              FROM generate_series(1, %3) g;
            ANALYZE;
        )sql")
            .arg(pedidos)
            .arg(kLinhasPedido)
            .arg(linhas);
    }

    // It can stay fixed over the passes because posta() rolls its insert back; a commit there
    // would make the second pass repeat the key.
    int proximo; // the key of the line a post writes

    void itens(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(SqlItemPedido());
        q.paramByName(QStringLiteral("V_INDICE_DOLAR")).setAsFloat(0);
        q.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(kPedido);
    }

    void peso(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(SqlPesoPedido());
        q.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(kPedido);
    }

    void anterior(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(QStringLiteral(
            "SELECT I.CODIGO_PRODUTO_CLIENTE FROM KORVA_VEN.ITEM_PEDIDO I JOIN KORVA_VEN.PEDIDO P ON "
            "P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO WHERE I.SEQUENCIAL_PRODUTO = :PRODUTO AND P.CODIGO_CLIENTE = "
            ":CLIENTE AND P.CODIGO_EMPRESA = :EMPRESA AND P.SEQUENCIAL_PEDIDO <> :PEDIDO AND I.CODIGO_PRODUTO_CLIENTE IS "
            "NOT NULL ORDER BY I.SEQUENCIAL_PEDIDO DESC, I.SEQUENCIAL_ITEM_PEDIDO DESC LIMIT 1"));
        q.paramByName(QStringLiteral("PRODUTO")).setAsFloat(7);
        q.paramByName(QStringLiteral("CLIENTE")).setAsFloat(2);
        q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(1);
        q.paramByName(QStringLiteral("PEDIDO")).setAsFloat(kPedido);
    }

    // What a post reads and writes for one new line, undone after.
    void posta()
    {
        // Runs one statement with its named values, all passed as doubles, and drops the result:
        // only the cost of the statement matters here.
        const auto um = [this](const QString& sql, std::initializer_list<std::pair<const char*, double>> v) {
            db::Params p;
            for (const auto& [n, x] : v)
                p.add(QLatin1String(n)).setValue(x);
            session.exec(sql, p);
        };
        session.startTransaction();
        um(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"),
           {{"PEDIDO", kPedido}});
        um(QStringLiteral("SELECT 1 FROM KORVA_VEN.ITEM_PEDIDO_LOTE WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM LIMIT 1"),
           {{"ITEM", proximo}});
        // The price loaded for product 7 in table 1 is 10 + 7 = 17, the unit value the insert
        // below writes.
        um(QStringLiteral("SELECT * FROM KORVA_VEN.PKG_TABELA_PRECO__PPL_TABELA_PRECO(1, 7, 1, 2, 0, NULL, 1, 1, 1, "
                          "1, 0, 0, 0, :ITEM, 0)"),
           {{"ITEM", proximo}});
        um(QStringLiteral("SELECT SITUACAO FROM KORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"), {{"PEDIDO", kPedido}});
        um(QStringLiteral("INSERT INTO KORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                          "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (:ITEM, :PEDIDO, 7, "
                          "5, 17, 'P')"),
           {{"ITEM", proximo}, {"PEDIDO", kPedido}});
        // Brings the order back to 10 lines and frees the key, which the row check and the insert
        // of the next pass both depend on.
        session.rollback();
    }
};

void abreEPosta(benchmark::State& state, Base& base)
{
    // The SQL and its values are set once, outside the loop, so the passes time the opening and
    // the post but not this setup.
    db::Query itens, peso;
    base.itens(itens);
    base.peso(peso);
    for (auto _ : state) {
        itens.open();
        peso.open();
        // The count is taken before the post adds its line. SkipWithError does not leave the pass,
        // so the post and the closes still run.
        if (itens.recordCount() != kLinhasPedido)
            state.SkipWithError("the order's lines were not all listed");
        base.posta();
        itens.close();
        peso.close();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The plan functions are listed in the order the printed label names them: item query, weight,
    // earlier customer code.
    return bench::comparaEscalas<Base, 100000, 1000000>(
        argc, argv,
        {.pequena = {"BM_ItensPedido100k", "Plans with 100,000 lines (item query, weight, earlier customer code):"},
         .grande = {"BM_ItensPedido1M", "Plans with 1,000,000 lines:"},
         .oQue = "an order's lines opened and one posted, 1,000,000 against 100,000 lines"},
        abreEPosta, bench::planosDe<Base, &Base::itens, &Base::peso, &Base::anterior>);
}
