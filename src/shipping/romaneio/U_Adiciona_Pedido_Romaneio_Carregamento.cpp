/*
 * Adds orders to a load list so that one addition shares a single loading position, except for
 * ">>" into a list already on screen, which gives each order its own. adiciona drives the path: it
 * validates the selection, builds the ordered key list, creates or keeps the load list and passes
 * the keys to IncluiPedidosRomaneioCarregamento, which checks the cost object before it attaches.
 * Position, count and keys stay in inherited fields, and both datasets are reopened after the
 * writes. A refusal shows its message and ends in ui::Abort.
 */
#include "shipping/romaneio/U_Adiciona_Pedido_Romaneio_Carregamento.h"

#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Session.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "core/Utf8.h"

#include <QGroupBox>

namespace korva {

TF_AdicionaPedidoRomaneioCarregamento* F_AdicionaPedidoRomaneioCarregamento = nullptr;

namespace {

db::Session& sessao() { return *db::Session::defaultSession(); }

const QString kMarchant =
    QString::fromUtf8(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant ! ");

} // namespace

TF_AdicionaPedidoRomaneioCarregamento::TF_AdicionaPedidoRomaneioCarregamento(QWidget* parent)
    : TF_AdicionaPedidoRomaneio(parent, montagem_romaneio_sql::kRomaneioCarregamento)
{
    setObjectName(QStringLiteral("F_AdicionaPedidoRomaneioCarregamento"));
    setWindowTitle(S("-"));
    vFiltro_digitacao_pedido = QStringLiteral("R");
}

TF_AdicionaPedidoRomaneioCarregamento::~TF_AdicionaPedidoRomaneioCarregamento()
{
    // The global is cleared only while it points here, so destroying another instance leaves it
    // intact.
    if (F_AdicionaPedidoRomaneioCarregamento == this)
        F_AdicionaPedidoRomaneioCarregamento = nullptr;
}

QString TF_AdicionaPedidoRomaneioCarregamento::sqlPeso() const
{
    // An item of unit type 'P' counts its quantity as weight, the others gross weight times
    // quantity: 12 of type 'P' plus 4 pieces of 2.5 give 12 + 10 = 22. The left join and NVL let
    // an item without a product or weight add 0.
    return S("SELECT /*PRG# 6544*/ SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN NVL(I.QUANTIDADE, 0) "
             "ELSE NVL(PR.PESO_BRUTO, 0) * NVL(I.QUANTIDADE, 0) END) "
             "FROM KORVA_VEN.PEDIDO P JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
             "LEFT JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
             "WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
}

void TF_AdicionaPedidoRomaneioCarregamento::VerificaObjetoCustoRomaneio(const QString& chaves, const QString& romaneio)
{
    db::Params p;
    p.add(QStringLiteral("CHAVES")).setAsString(chaves);
    p.add(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio.toDouble());
    // NVL turns a missing cost object into '0' on both sides, so two missing ones match, while a
    // missing one against '7' is refused. LIMIT 1 after the sort leaves the lowest differing order
    // key for the message.
    db::Result r = sessao().exec(
        S("SELECT /*PRG# 6544*/ P.SEQUENCIAL_PEDIDO FROM KORVA_VEN.PEDIDO P "
          "JOIN KORVA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO "
          "JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "
          "WHERE P.SEQUENCIAL_PEDIDO = ANY (string_to_array(:CHAVES, ',')::numeric[]) "
          "AND NVL(C.CODIGO_OBJETO_CUSTO, '0') <> NVL(R.CODIGO_OBJETO_CUSTO, '0') "
          "ORDER BY P.SEQUENCIAL_PEDIDO LIMIT 1"),
        p);
    if (r.rows() == 0)
        return;
    ui::Dialogs::instance().error(S("A categoria do pedido (") + r.text(0, 0)
                                  + S(") não possui o mesmo objeto de custo do romaneio!"));
    ui::Abort();
}

void TF_AdicionaPedidoRomaneioCarregamento::IncluiPedidosRomaneioCarregamento(int n, int posicao,
                                                                               const QString& romaneio,
                                                                               const QString& chaves,
                                                                               const QList<double>& pedidos)
{
    // Before any order or position is written.
    VerificaObjetoCustoRomaneio(chaves, romaneio);
    // anexaPedido may skip an order, so fewer than n can end up attached. The size test keeps a
    // larger n from reading past the list.
    for (int i = 0; i < n && i < pedidos.size(); ++i)
        anexaPedido(pedidos[i], romaneio, posicao, true);
}

void TF_AdicionaPedidoRomaneioCarregamento::adiciona(bool todos)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    clausula_in.clear();
    count = 0;
    if (todos) {
        if (!Q_Pedidos.isEmpty() && Q_Pedidos.fieldByName(QStringLiteral("QTDE_MARCHANT")).asInteger() > 1) {
            d.error(kMarchant);
            ui::Abort();
        }
        // Reopened before classifica, so that ">>" works on the current orders and not on the rows
        // loaded earlier.
        abrePedidos();
    } else if (DBGrid1->selectedCount() == 0) {
        d.error(QString::fromUtf8("Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha "
                                  "desejada !"));
        ui::Abort();
    }
    const Classificacao c = classifica(todos);
    // A marchant order travels alone.
    if (!todos && (c.marchant.size() > 1 || (c.marchant.size() == 1 && !c.normal.isEmpty()))) {
        d.error(kMarchant);
        ui::Abort();
    }
    // In the list's order: the selection walked as the list shows it.
    QList<double> lista;
    for (int r = 0; r < Q_Pedidos.recordCount(); ++r) {
        const double k = Q_Pedidos.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).valueAt(r).toDouble();
        if (c.marchant.contains(k) || c.normal.contains(k))
            lista << k;
    }
    QStringList chaves;
    for (double k : lista)
        chaves << db::floatToStr(k);
    // Remembered now because abreRomaneio below opens the dataset, after which active() could no
    // longer tell a new load list from one already on screen.
    const bool novoNaTela = !Q_Pedido_Romaneio.active();
    if (novoNaTela) {
        CriaOuEscolheRomaneio();
        gbRomaneio->setTitle(S(" Romaneio Número - ") + sequencial_romaneio);
    } else if (!todos && !Q_Pedido_Romaneio.isEmpty()
               && Q_Pedido_Romaneio.fieldByName(QStringLiteral("MARCHANT")).asInteger() > 0
               && Q_Pedidos.fieldByName(QStringLiteral("COMPOSICAO")).asString() == QLatin1String("R")) {
        d.information(S("O Romaneio já possui um represente Marchant. Crie um novo Romaneio!! "));
        ui::Abort();
    }
    // Read after the load list is settled, since the new positions continue from its highest one.
    ordem_carregamento = maiorPosicao();
    sequencialPedidosIncluir = lista;
    count = int(lista.size());
    clausula_in = chaves.join(u',');
    if (novoNaTela || !todos) {
        // One position, after the highest, for every order of this addition.
        IncluiPedidosRomaneioCarregamento(count, ordem_carregamento + count, sequencial_romaneio, clausula_in, lista);
        abrePedidos();
        abreRomaneio();
        // A load list marked as existing keeps the positions just written; the others are numbered
        // again here.
        if (!existe_romaneio && novoNaTela) {
            renumera();
        } else if (!existe_romaneio) {
            db::Params p;
            p.add(QStringLiteral("CHAVES")).setAsString(clausula_in);
            p.add(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(sequencial_romaneio.toDouble());
            // The added orders move to the number of orders now on the load list. If four were
            // there and one of three was skipped, the count is 6, so the two attached go from 7 to
            // 6. The last condition leaves the skipped order untouched.
            sessao().exec(S("UPDATE /*PRG# 6544*/ KORVA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = "
                            "(SELECT COUNT(*) FROM KORVA_VEN.PEDIDO R WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) "
                            "WHERE SEQUENCIAL_PEDIDO = ANY (string_to_array(:CHAVES, ',')::numeric[]) "
                            "AND SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
                          p);
            abreRomaneio();
            Q_Pedido_Romaneio.last();
        }
    } else {
        // ">>" into the load list on screen: each order its own position.
        for (double k : lista) {
            // From highest position 4, three orders get 5, 6 and 7, each with its own cost-object
            // check.
            const int posicao = ordem_carregamento + 1;
            IncluiPedidosRomaneioCarregamento(1, posicao, sequencial_romaneio, db::floatToStr(k), {k});
            ordem_carregamento = posicao;
        }
        abrePedidos();
        abreRomaneio();
    }
    estadoRomaneio();
}

// Asks nothing and writes nothing, so it can be called repeatedly.
bool TF_AdicionaPedidoRomaneioCarregamento::FormClose()
{
    // Not while a load list is on screen: it is sent or emptied first.
    return !Q_Pedido_Romaneio.active() || Q_Pedido_Romaneio.isEmpty();
}

} // namespace korva
