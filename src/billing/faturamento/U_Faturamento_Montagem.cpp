// The " Romaneio " tab: building a load list from shipped orders and
// releasing it for invoicing.
#include "billing/faturamento/U_Faturamento.h"

#include "core/U_KORVA.h"
#include "db/DbError.h"
#include "db/Format.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "db/Session.h"
#include "shipping/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"
#include "core/Utf8.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>

#include <memory>

namespace korva {

namespace {

// The statements sent through here share one default session, and so one transaction: the one
// btnGravaRomaneioClick opens, commits or rolls back.
db::Session& sessao() { return *db::Session::defaultSession(); }
// Keys such as SEQUENCIAL_ROMANEIO are carried as double, which holds whole numbers exactly up to
// 2^53.
QString numero(double v) { return db::floatToStr(v); }

const QString kNovo = QStringLiteral("Novo");

// An order goes onto a load list only while it is on no other: two
// workstations saving one order must not move it silently. Through the
// owner's routine, as on a load list the route planner holds; it answers the
// rows written.
const QString kSqlIncluiPedido = QStringLiteral(
    "SELECT /*PRG# 4405*/ KORVA_VEN.PKG_ROMANEIO__MONTAGEM_INCLUI_PEDIDO(CAST(:SEQUENCIAL_ROMANEIO AS numeric), "
    "CAST(:SEQUENCIAL_PEDIDO AS numeric), CAST(:ORDEM_CARREGAMENTO AS numeric), "
    "CAST(:USUARIO_INCLUSAO_ROMANEIO AS varchar), CAST(:DATA_INCLUSAO_ROMANEIO AS timestamp))");

// Answers the rows written, like the routine above: btnRemoverClick reads 0 as "the order is no
// longer on this load list".
const QString kSqlRetiraPedido = QStringLiteral(
    "SELECT /*PRG# 4405*/ KORVA_VEN.PKG_ROMANEIO__MONTAGEM_RETIRA_PEDIDO(CAST(:SEQUENCIAL_ROMANEIO AS numeric), "
    "CAST(:SEQUENCIAL_PEDIDO AS numeric))");

// The rows the routine says it wrote.
int escritosMontagem(const db::Result& r) { return r.text(0, 0).toInt(); }

// Used for a new load list when the user lacks ALTERAR_PEDIDOS. DATA comes from the database
// clock, not from the header on screen. The freight modality is cast because its value comes from
// the FRETE field, which btnAdicionarClick fills as text.
const QString kSqlRomaneioSimples = QStringLiteral(R"sql(INSERT /*PRG# 4405*/ INTO KORVA_VEN.ROMANEIO
  (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA, SEQUENCIAL_REGIAO_VENDA, USUARIO_VISTO,
   CODIGO_OBJETO_CUSTO, CODIGO_MODALIDADE_FRETE)
VALUES
  (:SEQUENCIAL_ROMANEIO, :CODIGO_EMPRESA, korva.sysdate(), :DATA_SAIDA, :SEQUENCIAL_REGIAO_VENDA, :USUARIO_VISTO,
   :CODIGO_OBJETO_CUSTO, :CODIGO_MODALIDADE_FRETE::numeric))sql");

// Used for a new load list when ALTERAR_PEDIDOS is 1: DATA and the transport fields come from the
// header as it stands on screen. The carrier, vehicle and people codes may be null, and the casts
// give those parameters a numeric type even then.
const QString kSqlRomaneioCompleto = QStringLiteral(R"sql(INSERT /*PRG# 4405*/ INTO KORVA_VEN.ROMANEIO
  (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA, SEQUENCIAL_REGIAO_VENDA, USUARIO_VISTO,
   CODIGO_OBJETO_CUSTO, CODIGO_MODALIDADE_FRETE, FRETE, NUMERO_LACRE, HORARIO_LACRE, OBSERVACOES, UF_PLACA,
   PLACA_VEICULO, SEQUENCIAL_TRANSPORTADORA, CODIGO_VEICULO, CODIGO_MOTORISTA, CODIGO_ENTREGADOR, CODIGO_ENTREGADOR2)
VALUES
  (:SEQUENCIAL_ROMANEIO, :CODIGO_EMPRESA, :DATA, :DATA_SAIDA, :SEQUENCIAL_REGIAO_VENDA, :USUARIO_VISTO,
   :CODIGO_OBJETO_CUSTO, :CODIGO_MODALIDADE_FRETE, :FRETE, :NUMERO_LACRE, :HORARIO_LACRE, :OBSERVACOES, :UF_PLACA,
   :PLACA_VEICULO, :SEQUENCIAL_TRANSPORTADORA::numeric, :CODIGO_VEICULO::numeric, :CODIGO_MOTORISTA::numeric,
   :CODIGO_ENTREGADOR::numeric, :CODIGO_ENTREGADOR2::numeric))sql");

// An empty text of the header is written as null.
QVariant valorOuNulo(const db::Field& f)
{
    if (f.isNull())
        return {};
    // Text made only of blanks counts as empty too. Numbers and dates pass through unchanged, so a
    // 0 is written as 0 and not as null.
    if (f.value().typeId() == QMetaType::QString && f.asString().trimmed().isEmpty())
        return {};
    return f.value();
}

QString textoPedido(const db::Field& numeroPedido, const db::Field& sequencial)
{
    // Messages show NUMERO_PEDIDO, or the key when there is none: with NUMERO_PEDIDO null and
    // SEQUENCIAL_PEDIDO 812 the user reads "812".
    return numeroPedido.isNull() ? numero(sequencial.asFloat()) : numero(numeroPedido.asFloat());
}

} // namespace

// Copies the ticked orders into the working table Q_Pedido_RomaneioTMP. On a new load list nothing
// of them reaches the database until btnGravaRomaneioClick; on an existing one each order is
// written at once, and a refused order is taken out of the working table again.
void TF_Faturamento::btnAdicionarClick(QObject*)
{
    const int marcados = ContaPedidosSelecionados();
    if (marcados == 0) {
        ui::Dialogs::instance().showMessage(S("Não foi selecionado nenhum pedido para adicionar o Romaneio."));
        return;
    }
    // The question is skipped only when the single ticked order is the marchant one (1 of 1). With
    // 1 marchant among 3 ticked, or 2 of 2, the user is told that the marchant orders stay out,
    // and the loop below then skips them.
    if (qtde_marchant > 0 && (qtde_marchant != marcados || marcados > 1)) {
        if (!ui::Dialogs::instance().question(
                S("É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant. Ao continuar, "
                  "os pedidos ")
                + pedidoMarchant + S(" não serão incluidos no romaneio. Deseja Continuar?")))
            return;
    }
    const bool novo = edtRomaneio->text() == kNovo;
    // A lone marchant order forms a load list of its own: it goes onto one
    // that has no orders yet.
    const bool marchantSozinho = qtde_marchant == 1 && marcados == 1
                              && (!Q_Pedido_RomaneioTMP->active() || Q_Pedido_RomaneioTMP->isEmpty());

    db::Query& disponiveis = *Q_PedidosExpedidos;
    if (!Q_RomaneioTMP->active())
        Q_RomaneioTMP->createDataset();
    // Built once per load list: a second click finds the row and keeps the header taken from the
    // first order, even if another order now has the focus.
    if (novo && Q_RomaneioTMP->isEmpty()) {
        // The header comes from the order in focus.
        const QVariant empresa = disponiveis.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
        QString freteCodigo;
        const db::Field& modalidade = disponiveis.fieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
        if (!modalidade.isNull()) {
            freteCodigo = numero(modalidade.asFloat());
        } else {
            // An order without a freight modality takes the company's default, and "0" when the
            // company has no parameter row.
            db::Query p;
            p.setSql(QStringLiteral("SELECT /*PRG# 0231*/ P.FRETE_PADRAO FROM KORVA_VEN.PARAMETROS P "
                                    "WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
            p.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
            p.open();
            freteCodigo = p.isEmpty() ? QStringLiteral("0") : p.fieldByName(QStringLiteral("FRETE_PADRAO")).asString();
        }
        QVariant objetoCusto;
        ObjetoCustoPedido(disponiveis.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger(), objetoCusto);
        Q_RomaneioTMP->append();
        // The number is drawn now, before anything is saved, because the label, the loading-order
        // query and the later insert all need the same one.
        Q_RomaneioTMP->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
            .setAsFloat(ProximoSequencial(QStringLiteral("Korva_Ven.SQ_Romaneio")));
        Q_RomaneioTMP->fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
        Q_RomaneioTMP->fieldByName(QStringLiteral("DATA")).setValue(DataServidor());
        Q_RomaneioTMP->fieldByName(QStringLiteral("DATA_SAIDA"))
            .setValue(disponiveis.fieldByName(QStringLiteral("DATA_EMISSAO")).value());
        Q_RomaneioTMP->fieldByName(QStringLiteral("USUARIO_VISTO")).setAsString(UsuarioBanco());
        Q_RomaneioTMP->fieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"))
            .setValue(disponiveis.fieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).value());
        Q_RomaneioTMP->fieldByName(QStringLiteral("FRETE")).setAsString(freteCodigo);
        Q_RomaneioTMP->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(objetoCusto);
        Q_RomaneioTMP->post();
        lblNumeroRomaneio->setText(
            S("&Romaneio  - ") + numero(Q_RomaneioTMP->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat()));
    }
    const double romaneio = Q_RomaneioTMP->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat();
    sequencial_romaneio = numero(romaneio);
    if (!Q_Pedido_RomaneioTMP->active())
        Q_Pedido_RomaneioTMP->createDataset();

    // Closed and opened again so that the query runs with this load list's number. The loop below
    // adds 1 before each use: if ORDEM is 4, the first order added gets 5 and the next 6.
    Q_OrdemCarregamento->close();
    Q_OrdemCarregamento->paramByName(QStringLiteral("Sequencial_Romaneio")).setAsFloat(romaneio);
    Q_OrdemCarregamento->open();
    ordem_carregamento = Q_OrdemCarregamento->fieldByName(QStringLiteral("ORDEM")).asInteger();

    // The ticked orders in display order, read before the list moves.
    QVariantList marcadosLista;
    {
        // valueAt reads by row number without moving the cursor. Keys are collected, not row
        // numbers, because locate moves the cursor in the loop below.
        const db::Field& marca = disponiveis.fieldByName(QStringLiteral("SELECIONA"));
        const db::Field& chave = disponiveis.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"));
        for (int r = 0; r < disponiveis.recordCount(); ++r)
            if (marca.valueAt(r).toString() == QLatin1String("1"))
                marcadosLista << chave.valueAt(r);
    }
    // The grid is held still during the appends and removals; the guard turns it on again on every
    // way out, exceptions included.
    Q_Pedido_RomaneioTMP->disableControls();
    const auto solta = qScopeGuard([this] { Q_Pedido_RomaneioTMP->enableControls(); });
    for (const QVariant& pedido : marcadosLista) {
        // Puts the cursor on the order, since the field reads that follow are of the current row.
        // An order that is no longer in the list is passed over.
        if (!disponiveis.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido))
            continue;
        // Marchant orders are left out of a shared load list. The test comes before the counter is
        // raised, so a skipped order leaves no gap in the loading order.
        if (!marchantSozinho && disponiveis.fieldByName(QStringLiteral("COMPOSICAO")).asString() == QLatin1String("R")
            && disponiveis.fieldByName(QStringLiteral("QTDE_MARCHANT")).asFloat() > 0)
            continue;
        ++ordem_carregamento;
        Q_Pedido_RomaneioTMP->append();
        // Fields are matched by name, so a column present in both datasets is carried over without
        // a change here; one that the source lacks keeps the value it got from append.
        for (db::Field* f : Q_Pedido_RomaneioTMP->fields())
            if (db::Field* o = disponiveis.findField(f->fieldName()))
                f->setValue(o->value());
        // These two must follow the copy, which would otherwise leave the source's own values in
        // them, among them the tick that selected the order.
        Q_Pedido_RomaneioTMP->fieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).setAsInteger(ordem_carregamento);
        Q_Pedido_RomaneioTMP->fieldByName(QStringLiteral("SELECIONA")).setAsInteger(0);
        Q_Pedido_RomaneioTMP->post();
        if (novo)
            continue;
        // An existing load list takes the order at once.
        const QString texto = textoPedido(disponiveis.fieldByName(QStringLiteral("NUMERO_PEDIDO")),
                                          disponiveis.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")));
        QString erro;
        try {
            db::Params p;
            p.add(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(edtRomaneio->text().toDouble());
            p.add(QStringLiteral("USUARIO_INCLUSAO_ROMANEIO")).setAsString(UsuarioBanco());
            p.add(QStringLiteral("DATA_INCLUSAO_ROMANEIO")).setAsDateTime(DataServidor());
            p.add(QStringLiteral("ORDEM_CARREGAMENTO")).setAsInteger(ordem_carregamento);
            p.add(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
            int gravados = 0;
            // Each order gets its own savepoint, because in PostgreSQL a failed statement blocks
            // the rest of an open transaction. One refused order thus does not stop those after
            // it.
            sessao().savepointCall([&] { gravados = escritosMontagem(sessao().exec(kSqlIncluiPedido, p)); });
            if (gravados == 0)
                erro = S("O pedido ") + texto + S(" já está em outro romaneio e não foi incluído neste.");
        } catch (const db::DbError& e) {
            erro = e.message();
        }
        // remove acts on the current row, which is the one just posted, so nothing may move the
        // cursor of Q_Pedido_RomaneioTMP between the post and this point. The counter is not
        // stepped back; the renumbering comes after the loop.
        if (!erro.isEmpty()) {
            Q_Pedido_RomaneioTMP->remove();
            ui::Dialogs::instance().error(erro);
        }
    }
    RenumeraOrdemCarregamento();
    Q_Pedido_RomaneioTMP->first();
    // Drops rows without an order key. The cursor is advanced only past a kept row, as the loop
    // counts on remove to leave it on the following one; calling next there as well would skip a
    // row.
    while (!Q_Pedido_RomaneioTMP->eof()) {
        if (Q_Pedido_RomaneioTMP->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).isNull())
            Q_Pedido_RomaneioTMP->remove();
        else
            Q_Pedido_RomaneioTMP->next();
    }
    Q_RomaneiosNaoFaturados->close();
    Q_RomaneiosNaoFaturados->open();
    AtualizaPedidosExpedidos();
    // The header can be edited only while the load list has at least one order; btnRemoverClick
    // applies the same rule.
    HabilitaEdicaoRomaneio(!Q_Pedido_RomaneioTMP->isEmpty());
}

// Takes the ticked orders off the load list. On a new one only the working table changes; on an
// existing one the database is written first, order by order, and the row then leaves the table.
void TF_Faturamento::btnRemoverClick(QObject*)
{
    if (ContaPedidosRomaneioSelecionados() == 0) {
        ui::Dialogs::instance().showMessage(S("Não foi selecionado um pedido para remover do Romaneio."));
        return;
    }
    db::MemTable& t = *Q_Pedido_RomaneioTMP;
    const bool novo = edtRomaneio->text() == kNovo;
    QVariantList marcados;
    {
        const db::Field& marca = t.fieldByName(QStringLiteral("SELECIONA"));
        const db::Field& chave = t.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"));
        // Keys are gathered before the first remove, because removing a row shifts the numbers of
        // those below it. They are taken from the last row up, so the orders leave from the bottom
        // of the list.
        for (int r = t.recordCount() - 1; r >= 0; --r)
            if (marca.valueAt(r).toInt() == 1)
                marcados << chave.valueAt(r);
    }
    t.disableControls();
    const auto solta = qScopeGuard([&t] { t.enableControls(); });
    for (const QVariant& pedido : marcados) {
        if (!t.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido))
            continue;
        if (!novo) {
            QString erro;
            try {
                db::Params p;
                p.add(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
                p.add(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(edtRomaneio->text().toDouble());
                int retirados = 0;
                // The savepoint keeps a database error on one order from blocking the removal of
                // the next ones.
                sessao().savepointCall([&] { retirados = escritosMontagem(sessao().exec(kSqlRetiraPedido, p)); });
                if (retirados == 0)
                    erro = S("O pedido ")
                         + textoPedido(t.fieldByName(QStringLiteral("NUMERO_PEDIDO")),
                                       t.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")))
                         + S(" não está mais neste romaneio.");
            } catch (const db::DbError& e) {
                erro = e.message();
            }
            if (!erro.isEmpty())
                ui::Dialogs::instance().error(erro);
        }
        t.remove();
    }
    // Runs after the loop, when the remaining rows are known, so that the gaps left by the removed
    // orders can be dealt with in one pass.
    RenumeraOrdemCarregamento();
    Q_RomaneiosNaoFaturados->close();
    Q_RomaneiosNaoFaturados->open();
    AtualizaPedidosExpedidos();
    HabilitaEdicaoRomaneio(!t.isEmpty());
}

namespace {

// Moves the focused order one place (passo -1 earlier, +1 later).
void moveOrdem(db::MemTable& t, int passo)
{
    // With one order or none there is no place to move to.
    if (!t.active() || t.recordCount() <= 1)
        return;
    db::Field& ordem = t.fieldByName(QStringLiteral("ORDEM_CARREGAMENTO"));
    const int n = ordem.asInteger();
    const int alvo = n + passo;
    // Places run from 1 to the number of orders, so the first order cannot go up nor the last one
    // down.
    if (alvo < 1 || alvo > t.recordCount())
        return;
    const QVariant pedido = t.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value();
    t.disableControls();
    // Brings the focus back to the moved order before the grid is redrawn, so that repeated clicks
    // keep moving the same one. It also runs if an edit throws.
    const auto solta = qScopeGuard([&] {
        t.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
        t.enableControls();
    });
    // The neighbour takes the old place first. Moving order 3 up gives n = 3 and alvo = 2: the row
    // at 2 becomes 3, then the focused row becomes 2.
    if (t.locate(QStringLiteral("ORDEM_CARREGAMENTO"), alvo)) {
        t.edit();
        t.fieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).setAsInteger(n);
        t.post();
    }
    // Found by key, not by place: at this moment two rows carry the old place n, and a search by
    // ORDEM_CARREGAMENTO could hit the neighbour.
    t.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
    t.edit();
    t.fieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).setAsInteger(alvo);
    t.post();
}

} // namespace

// The move changes only the working table, for an existing load list too; the new places are
// written when btnGravaRomaneioClick sends each order again.
void TF_Faturamento::btnOrdemUpClick(QObject*) { moveOrdem(*Q_Pedido_RomaneioTMP, -1); }

void TF_Faturamento::btnOrdemDownClick(QObject*) { moveOrdem(*Q_Pedido_RomaneioTMP, +1); }

// Saves and releases the load list in one transaction: the header if it is new, then the orders,
// the freight check, the release and the header update. An exception on the way undoes all of it
// and leaves the working tables open for another try.
void TF_Faturamento::btnGravaRomaneioClick(QObject*)
{
    db::MemTable& pedidos = *Q_Pedido_RomaneioTMP;
    if (!pedidos.active() || pedidos.isEmpty()) {
        ui::Dialogs::instance().showMessage(S("Não há pedidos selecionados."));
        return;
    }
    if (!ui::Dialogs::instance().question(S("Deseja liberar o Romaneio para o Faturamento?")))
        return;
    // An edit still open in the header is posted first, so that the fields read below hold what
    // the user last typed.
    if (Q_RomaneioTMP->state() != db::DatasetState::Browse)
        Q_RomaneioTMP->post();

    Q_RomaneioTMP->disableControls();
    pedidos.disableControls();
    const auto solta = qScopeGuard([&] {
        Q_RomaneioTMP->enableControls();
        pedidos.enableControls();
    });
    db::Session& s = sessao();
    // A transaction already open is joined, not nested, so the commit or rollback at the end also
    // settles whatever was pending in it.
    if (!s.inTransaction())
        s.startTransaction();
    try {
        db::MemTable& cab = *Q_RomaneioTMP;
        const double romaneio = cab.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat();
        sequencial_romaneio = numero(romaneio);
        const auto campo = [&cab](const char* nome) -> const db::Field& {
            return cab.fieldByName(QString::fromLatin1(nome));
        };

        if (edtRomaneio->text() == kNovo) {
            // Permissions are loaded again at the moment of saving. Without a permission row the
            // user counts as not allowed, and the short insert is used.
            CarregaPermissoesUsuario();
            const bool completo = Q_VerificaPermissao->active() && !Q_VerificaPermissao->isEmpty()
                               && Q_VerificaPermissao->fieldByName(QStringLiteral("ALTERAR_PEDIDOS")).asFloat() == 1;
            db::Params p;
            p.add(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
            p.add(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
            p.add(QStringLiteral("DATA_SAIDA")).setValue(campo("DATA_SAIDA").value());
            p.add(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).setValue(campo("SEQUENCIAL_REGIAO_VENDA").value());
            p.add(QStringLiteral("USUARIO_VISTO")).setAsString(UsuarioBanco());
            p.add(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(valorOuNulo(campo("CODIGO_OBJETO_CUSTO")));
            if (!completo) {
                // The short insert takes the modality from FRETE, where btnAdicionarClick put the
                // code it chose.
                p.add(QStringLiteral("CODIGO_MODALIDADE_FRETE")).setValue(valorOuNulo(campo("FRETE")));
                s.exec(kSqlRomaneioSimples, p);
            } else {
                p.add(QStringLiteral("DATA")).setValue(campo("DATA").value());
                p.add(QStringLiteral("CODIGO_MODALIDADE_FRETE")).setValue(campo("CODIGO_MODALIDADE_FRETE").value());
                for (const char* c : {"FRETE", "NUMERO_LACRE", "HORARIO_LACRE", "OBSERVACOES", "UF_PLACA",
                                      "PLACA_VEICULO", "SEQUENCIAL_TRANSPORTADORA", "CODIGO_VEICULO",
                                      "CODIGO_MOTORISTA", "CODIGO_ENTREGADOR", "CODIGO_ENTREGADOR2"})
                    p.add(QString::fromLatin1(c)).setValue(valorOuNulo(campo(c)));
                s.exec(kSqlRomaneioCompleto, p);
            }
            lblNumeroRomaneio->setText(S("&Romaneio  - ") + sequencial_romaneio);
        }

        // Orders are sent for existing load lists as well, which is how changed loading places
        // reach the database.
        for (pedidos.first(); !pedidos.eof(); pedidos.next()) {
            // An order whose customer fails this check is not written to the load list; the others
            // go on.
            if (!ValidaClienteInadimplente(pedidos.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
                                           pedidos.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat()))
                continue;
            db::Params p;
            p.add(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
            p.add(QStringLiteral("USUARIO_INCLUSAO_ROMANEIO")).setAsString(usuarioInclusaoRomaneio);
            p.add(QStringLiteral("DATA_INCLUSAO_ROMANEIO")).setAsDateTime(dataInclusaoRomaneio);
            p.add(QStringLiteral("ORDEM_CARREGAMENTO"))
                .setValue(pedidos.fieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).value());
            p.add(QStringLiteral("SEQUENCIAL_PEDIDO"))
                .setValue(pedidos.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value());
            // Unlike btnAdicionarClick, which drops the refused order and continues, one order
            // held by another load list stops the whole release. ui::Abort leads to the catch
            // below, which rolls back the header and the orders already written.
            if (escritosMontagem(s.exec(kSqlIncluiPedido, p)) == 0) {
                ui::Dialogs::instance().error(
                    S("O pedido ")
                    + textoPedido(pedidos.fieldByName(QStringLiteral("NUMERO_PEDIDO")),
                                  pedidos.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")))
                    + S(" já está em outro romaneio. O Romaneio não foi liberado; retire o pedido e grave novamente."));
                ui::Abort();
            }
        }

        if (!ValidaModalidadeFreteRomaneio(romaneio))
            ui::Abort();

        // Still inside the transaction and after the orders are written, so a later failure undoes
        // the release together with them.
        TF_ExpedicaoNovoConsultaClienteSefaz::LiberaRomaneio(this, romaneio, sequencial_romaneio);

        // The sales parameters of the company in the box; with every company
        // listed, those of the load list's own.
        const double empresaOrdem = EmpresaSelecionada() != 0 ? EmpresaSelecionada()
                                                                : campo("CODIGO_EMPRESA").asFloat();
        db::Query par;
        par.setSql(QStringLiteral("SELECT /*PRG# 4405*/ P.UTILIZA_ORDEM_ENTREGA FROM KORVA_VEN.PARAMETROS P "
                                  "WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
        par.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaOrdem);
        par.open();
        // A company without a parameter row cannot release: the abort rolls back everything done
        // so far.
        if (par.isEmpty()) {
            ui::Dialogs::instance().showMessage(S("É necessário configurar o tipo da ordem do romaneio \r"
                                                  "no programa de parâmetros de vendas. "));
            ui::Abort();
        }
        if (par.fieldByName(QStringLiteral("UTILIZA_ORDEM_ENTREGA")).asFloat() == 1) {
            // The query receives nothing but the load list's number, so the orders must have been
            // written with their places before it runs.
            Q_Inverte_Ordem->close();
            Q_Inverte_Ordem->paramByName(QStringLiteral("p_sequencial_romaneio")).setAsFloat(romaneio);
            Q_Inverte_Ordem->execSQL();
        }

        // For an existing load list no insert has run, so this update carries the header edits.
        // After the short insert it also brings in the seal, vehicle and driver fields which that
        // insert leaves out.
        Q_AtualizaRomaneio->close();
        for (const char* c : {"DATA", "DATA_SAIDA", "CODIGO_MODALIDADE_FRETE", "NUMERO_LACRE", "HORARIO_LACRE",
                              "OBSERVACOES", "SEQUENCIAL_TRANSPORTADORA", "CODIGO_VEICULO", "CODIGO_MOTORISTA",
                              "CODIGO_ENTREGADOR", "CODIGO_ENTREGADOR2", "PLACA_VEICULO", "UF_PLACA"})
            Q_AtualizaRomaneio->paramByName(QString::fromLatin1(c)).setValue(valorOuNulo(campo(c)));
        Q_AtualizaRomaneio->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
        Q_AtualizaRomaneio->execSQL();

        s.commit();
    } catch (...) {
        // The form is unlocked for a correction before the rollback. edtRomaneio is unchanged, so
        // a new load list still reads "Novo" and the next try inserts its header again under the
        // same number. The bare throw passes the original exception on.
        HabilitaEdicaoRomaneio(true);
        if (s.inTransaction())
            s.rollback();
        throw;
    }
    // Reached only after the commit. The tab goes back to its starting state: working tables
    // closed, "Novo" in the box, editing off.
    pgcRomaneio->setCurrentIndex(0);
    Q_RomaneioTMP->close();
    pedidos.close();
    AtualizaPedidosExpedidos();
    Q_RomaneiosNaoFaturados->close();
    Q_RomaneiosNaoFaturados->open();
    lblNumeroRomaneio->setText(S("&Romaneio"));
    edtRomaneio->setText(kNovo);
    HabilitaEdicaoRomaneio(false);
}

void TF_Faturamento::btnCancelaRomaneioClick(QObject*)
{
    if (!ui::Dialogs::instance().question(S("Deseja cancelar a liberação do Romaneio?")))
        return;
    // Only the working tables are dropped. Orders which btnAdicionarClick already wrote to an
    // existing load list are not taken off by this.
    Q_RomaneioTMP->close();
    Q_Pedido_RomaneioTMP->close();
    lblNumeroRomaneio->setText(S("&Romaneio"));
    edtRomaneio->setText(kNovo);
    HabilitaEdicaoRomaneio(false);
    AtualizaPedidosExpedidos();
}

} // namespace korva
