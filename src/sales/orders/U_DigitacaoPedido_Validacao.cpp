// The checks and completions of an order header before it is stored, the
// customer's registry status and the reserved invoice number.
#include "sales/orders/U_DigitacaoPedido.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Fiscal.h"
#include "db/DbError.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "sales/orders/ConsultaCadastro.h"
#include "sales/orders/PedidoSql.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "ui/Abort.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QTabWidget>

namespace korva {

namespace {

using Valores = std::initializer_list<std::pair<const char*, QVariant>>;

// Opens q with the given text and named values, and returns the same query so a caller can chain a
// test or a read on it. The text goes in first, because the values are then matched against the
// query's own parameters, and they must be set before open().
db::Query& abre(db::Query& q, const QString& sql, Valores valores)
{
    q.setSql(sql);
    // A name the text does not use is skipped without complaint. Callers rely on this when they
    // build SQL in variants and pass one full list, as the category step does with AGENTE and
    // CLIENTE. The cost is that a misspelt name is skipped too, and its parameter stays unset.
    for (const auto& [nome, valor] : valores)
        if (db::Param* p = q.params().findParam(QLatin1String(nome)))
            p->setValue(valor);
    q.open();
    return q;
}

// True when the statement returns at least one row. The columns do not matter, which is why the
// callers select a bare 1. The query is local, so nothing of the result outlives the call.
bool existe(const QString& sql, Valores valores)
{
    db::Query q;
    return !abre(q, sql, valores).isEmpty();
}

// A refusal: the message, the focus where the step puts it, the silent abort.
[[noreturn]] void recusa(ui::MsgType tipo, const QString& texto, QWidget* foco = nullptr, const QString& titulo = {})
{
    // The order matters: the message first, then the focus, then the abort. Since the function is
    // [[noreturn]], callers use their results right after the call without an else branch, and
    // whatever must happen on a refusal has to be done before calling it.
    ui::Dialogs::instance().message(texto, tipo, ui::Ok, titulo);
    // A hidden or disabled control is passed over, so a caller that wants the focus on a disabled
    // edit must enable it beforehand, as the charge species and delivery date steps do.
    if (foco && foco->isVisible() && foco->isEnabled())
        ui::setActiveControl(foco->window(), foco);
    ui::Abort();
}

// Tells whether a field differs from the value it was loaded with. Null to a value, or a value to
// null, counts as a change. Two nulls never do, even if the variants behind them would compare as
// different.
bool mudou(const db::Field& f)
{
    return f.value() != f.oldValue() && !(f.isNull() && f.oldValue().isNull());
}

const char kCidadeSemIbge[] = "Verifique o cadastro de cidade!\nCódigo do município no IBGE não informado!\nCidade: ";

// The customer's address: its CEP, the CEP's city and the city's IBGE code.
void verificaEndereco(const QString& sql, const QVariant& cliente, const char* semCep, const char* semCidade)
{
    // Walks the chain CEP, city, IBGE code and refuses at the first missing link. The order of the
    // tests matters: the callers' LEFT JOINs make the later columns null once an earlier one is
    // missing, so testing the IBGE code first would blame the city for a missing CEP. semCep is a
    // whole message, while semCidade is a beginning to which the CEP is added.
    db::Query q;
    abre(q, sql, {{"CLIENTE", cliente}});
    // No row means there is nothing to judge, and the order goes on without a refusal.
    if (q.isEmpty())
        return;
    // Only the last row is judged if the statement returns several.
    q.last();
    const auto f = [&q](const char* n) -> db::Field& { return q.fieldByName(QLatin1String(n)); };
    if (f("CEP").isNull())
        recusa(ui::MsgType::Warning, S(semCep));
    if (f("CODIGO_CIDADE").isNull())
        recusa(ui::MsgType::Warning, S(semCidade) + f("CEP").asString());
    if (f("CODIGO_MUNICIPIO_IBGE").isNull())
        recusa(ui::MsgType::Warning,
               S(kCidadeSemIbge) + f("CODIGO_CIDADE").asString() + S(" - ") + f("DESCRICAO").asString());
}

} // namespace

// Runs the checks from top to bottom and stops at the first refusal, which leaves through
// ui::Abort; a normal return lets the post go on. Steps that complete the header are mixed with
// steps that test it: the region, team, price table and payment condition keys are written to the
// record first and read by later queries. Moving a step therefore means checking which of these
// values it needs.
void TF_DigitacaoPedido::MainTableBeforePost(db::Dataset& d)
{
    // During a selection, or with validarGravacaoPedido switched off, the record is posted as it
    // stands: none of the checks run and none of the derived fields are filled.
    if (vSelecao || !validarGravacaoPedido)
        return;
    // A tick of "Imprime" in the list is the user's choice, not an order's change.
    if (d.state() == db::DatasetState::Edit) {
        // Two flags over the fields of the record: marca for a change in SELECIONA, outro for a
        // change in another field.
        bool marca = false, outro = false;
        for (const db::Field* f : d.fields()) {
            const bool esta = f->fieldName().compare(QLatin1String("SELECIONA"), Qt::CaseInsensitive) == 0;
            (esta ? marca : outro) |= mudou(*f);
        }
        // With only SELECIONA changed, the post skips the checks. With SELECIONA and
        // CODIGO_CLIENTE both changed, outro is set and they run. With nothing changed, marca is
        // false and they run as well.
        if (marca && !outro)
            return;
    }
    // The detail form may not exist when the post comes from elsewhere, so h is tested before it
    // is used. Without it, the steps that need its panels or limits are skipped, and refusals come
    // without a focus.
    TF_DigitacaoPedidoDetalhe* h = F_DigitacaoPedidoDetalhe;
    // Gives a reference to the field in the record being posted, so a set through campo changes
    // what will be stored.
    const auto campo = [&d](const char* n) -> db::Field& { return d.fieldByName(QLatin1String(n)); };
    const bool inserindo = d.state() == db::DatasetState::Insert;
    const bool editando = d.state() == db::DatasetState::Edit;
    const QString usuario = UsuarioBanco();
    // The parameter query is opened on demand and then kept, so later posts reuse it while it
    // stays active.
    if (!Q_Parametros.active())
        abreParametros();
    // Without a parameter row this gives an invalid QVariant, whose toInt() is 0. Each parameter
    // read through it therefore behaves as switched off, or as 0, when the row is missing.
    const auto parametro = [this](const char* n) {
        return Q_Parametros.isEmpty() ? QVariant() : Q_Parametros.fieldByName(QLatin1String(n)).value();
    };
    // Called ahead of the reads below, which take their two permissions from Q_VerificaPermissao.
    BuscaPermissaoUsuario();
    // A user without a permission row gets 0 for both permissions, which leads to the stricter
    // branches of the region checks further down.
    const int visualizarPedidos =
        Q_VerificaPermissao.isEmpty() ? 0 : Q_VerificaPermissao.fieldByName(QStringLiteral("VISUALIZAR_PEDIDOS")).asInteger();
    const int visualizarRegioes =
        Q_VerificaPermissao.isEmpty() ? 0 : Q_VerificaPermissao.fieldByName(QStringLiteral("VISUALIZAR_REGIOES")).asInteger();
    // Taken once here; the queries below use this copy, so a step that changed CODIGO_CLIENTE
    // later would not be seen by them.
    const QVariant cliente = campo("CODIGO_CLIENTE").value();
    const bool comCliente = !campo("CODIGO_CLIENTE").isNull();
    // Worked out once, since several steps below depend on a category change: the active test, the
    // ICMS rules, the shipping rule, the credit test and the registry consultation.
    const bool categoriaMudou = mudou(campo("SEQUENCIAL_CATEGORIA_PEDIDO"));

    // Active category.
    if (inserindo || (editando && categoriaMudou)) {
        if (!CategoriaPedidoAtiva(campo("SEQUENCIAL_CATEGORIA_PEDIDO").asFloat())) {
            // It said why.
            if (h && h->DBEdit3->isVisible() && h->DBEdit3->isEnabled())
                ui::setActiveControl(h, h->DBEdit3);
            // A plain abort and not recusa, as a second message would otherwise follow the one
            // already given.
            ui::Abort();
        }
    }
    // Freight paid by the issuer for modalities 1, 2 and 4.
    {
        // TIPO_FRETE is derived again at each checked post, so a value put there by other means
        // does not survive. Modality 1 gives "F"; modalities 0 and 3, and a null one, give "C".
        const int modalidade = int(campo("CODIGO_MODALIDADE_FRETE").asInteger());
        campo("TIPO_FRETE").setAsString(campo("CODIGO_MODALIDADE_FRETE").isNull() || (modalidade != 1 && modalidade != 2 && modalidade != 4)
                                            ? QStringLiteral("C")
                                            : QStringLiteral("F"));
    }
    // ICMS groups of the items for the new category.
    if (editando && !campo("SEQUENCIAL_CATEGORIA_PEDIDO").isNull() && categoriaMudou) {
        db::Query q;
        // REGRAS counts the rules for the product's ICMS group in the order's destination and new
        // category. A product without a group stays in the result thanks to the LEFT JOIN, and its
        // count is 0 because a null key matches nothing, so it is reported like one whose group
        // lacks a rule.
        abre(q, QStringLiteral(R"sql(SELECT /*PRG# 0263*/ P.CODIGO_PRODUTO, SUBSTR(P.DESCRICAO, 1, 20) DESCRICAO, G.CODIGO_GRUPO_ICMS,
       (SELECT COUNT(*) FROM KORVA_VEN.ITEM_GRUPO_ICMS IG
         WHERE IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS AND IG.DESTINO = :DESTINO
           AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA) REGRAS
  FROM KORVA_VEN.ITEM_PEDIDO I
  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  LEFT JOIN KORVA_VEN.GRUPO_ICMS G ON G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
 WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO)sql"),
             {{"DESTINO", campo("CODIGO_REGIAO_UF").value()},
              {"CATEGORIA", campo("SEQUENCIAL_CATEGORIA_PEDIDO").value()},
              {"PEDIDO", campo("SEQUENCIAL_PEDIDO").value()}});
        // The products without a rule are gathered first and refused together, so the user gets
        // the whole list in one message and not one product per attempt.
        QStringList faltam;
        QString grupo;
        for (q.first(); !q.eof(); q.next()) {
            grupo = q.fieldByName(QStringLiteral("CODIGO_GRUPO_ICMS")).asString();
            if (q.fieldByName(QStringLiteral("REGRAS")).asInteger() == 0)
                faltam << q.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString() + u' '
                              + q.fieldByName(QStringLiteral("DESCRICAO")).asString();
        }
        // One product without a rule is enough to refuse the change. An order without items leaves
        // the list empty and passes.
        if (!faltam.isEmpty())
            recusa(ui::MsgType::Warning,
                   S("Operação cancelada! Os seguintes itens não possuem grupo de icms informado para a categoria ")
                       + campo("SEQUENCIAL_CATEGORIA_PEDIDO").asString() + S(" e destino ")
                       + campo("CODIGO_REGIAO_UF").asString() + S("\nGrupo ICMS: ") + grupo + S("\nProdutos: \n")
                       + faltam.join(u'\n'),
                   nullptr, h ? h->windowTitle() : windowTitle());
    }
    // The customer's addresses: its entity's, then its own.
    if (comCliente) {
        // The entity is found by the order's entity code, or by the customer code when the order
        // has none. The inner join to CLIENTE means that an entity without a customer gives no
        // row, and verificaEndereco then lets it pass.
        verificaEndereco(QStringLiteral(R"sql(SELECT /*PRG# 0263*/ E.CEP, CE.CODIGO_CIDADE, CI.CODIGO_MUNICIPIO_IBGE, CI.DESCRICAO
  FROM KORVA_VEN.ENTIDADE E
  JOIN KORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE
  LEFT JOIN KORVA_FIN.CEP CE ON CE.CEP = E.CEP
  LEFT JOIN KORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CE.CODIGO_CIDADE
 WHERE E.CODIGO_ENTIDADE = :CLIENTE)sql"),
                         campo("CODIGO_ENTIDADE_CLIENTE").isNull() ? cliente : campo("CODIGO_ENTIDADE_CLIENTE").value(),
                         "Verifique o cadastro de entidade!\nCEP da entidade do cliente não informado!",
                         "Verifique o cadastro de CEP!\nCidade não informada para o CEP da entidade do cliente!\nCEP: ");
        // The same chain for the address held in the customer's own record. It is checked
        // separately because the two records have a CEP each, and the messages tell the user which
        // of them to correct.
        verificaEndereco(QStringLiteral(R"sql(SELECT /*PRG# 0263*/ C.CEP, CE.CODIGO_CIDADE, CI.CODIGO_MUNICIPIO_IBGE, CI.DESCRICAO
  FROM KORVA_FIN.CLIENTE C
  LEFT JOIN KORVA_FIN.CEP CE ON CE.CEP = C.CEP
  LEFT JOIN KORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CE.CODIGO_CIDADE
 WHERE C.CODIGO_CLIENTE = :CLIENTE)sql"),
                         cliente, "Verifique o detalhe do cliente no cadastro de entidade!\nCEP do cliente não informado!",
                         "Verifique o cadastro de CEP!\nCidade não informada para o CEP do cliente!\nCEP: ");
    }
    // Sales region: the customer's unless the order names one.
    if (campo("SEQUENCIAL_REGIAO_VENDA").isNull() || campo("SEQUENCIAL_REGIAO_VENDA").asFloat() == 0) {
        // The region from the customer's record is needed from here on, by the region checks and
        // by the sales sector, so a customer without one cannot go further unless the order names
        // a region.
        const QVariant regiao = BuscaValor(QStringLiteral("KORVA_FIN.CLIENTE"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
                                           QStringLiteral("CODIGO_CLIENTE"), {}, cliente);
        if (regiao.isNull())
            recusa(ui::MsgType::Information, S(" Este cliente não tem uma região de venda cadastrada.\n Cadastre uma "
                                                "região para o cliente ou informe uma região \n na tela de seleção de "
                                                "pedidos."));
        // Written to the record and not only kept aside, so that the region is stored with the
        // order and the sector step finds it there.
        campo("SEQUENCIAL_REGIAO_VENDA").setValue(regiao);
    }
    // Read after the completion above, so it holds either the order's own region or the
    // customer's. The later region queries use this copy.
    const QVariant regiao = campo("SEQUENCIAL_REGIAO_VENDA").value();
    // Reserved invoice number, while the header shows its panel.
    if (h && h->pnlNumeroReservado && h->pnlNumeroReservado->isVisible()) {
        // geraRegistroNumeroReservado does not test the series itself, so a number without one has
        // to be stopped here.
        if (campo("NUMERO_RESERVADO_NOTA").asFloat() > 0 && campo("SERIE_RESERVADO_NOTA").asString().trimmed().isEmpty())
            recusa(ui::MsgType::Warning, S("O Campo Número Nota  Fiscal Reservado foi preenchido e o campo série está "
                                           "vazio! Por Favor Verifique!"));
        // Called even when no number is given: in that case it removes the reservation the order
        // held before.
        geraRegistroNumeroReservado();
    }
    // Region allowed to the user.
    if (vFiltro_digitacao_pedido == QLatin1String("R")) {
        // With VISUALIZAR_PEDIDOS the region only has to exist; without it, the region must be
        // linked to the user in REGIAO_USUARIO. In region mode this test comes before the agent's
        // and the user's links are examined together further down.
        const bool permitida =
            visualizarPedidos != 0
                ? existe(QStringLiteral("SELECT /*PRG# 0263*/ 1 FROM KORVA_FIN.REGIAO_VENDA WHERE SEQUENCIAL_REGIAO_VENDA = :REGIAO"),
                         {{"REGIAO", regiao}})
                : existe(QStringLiteral("SELECT /*PRG# 0263*/ 1 FROM KORVA_FIN.REGIAO_USUARIO WHERE SEQUENCIAL_REGIAO_VENDA = "
                                        ":REGIAO AND USERNAME = :USUARIO"),
                         {{"REGIAO", regiao}, {"USUARIO", usuario}});
        if (!permitida)
            recusa(ui::MsgType::Error, S("Região de Venda não permitida para o usuário! "));
    }
    // Sales team: only in team mode, one of the user's, with the agent in it.
    if (vFiltro_digitacao_pedido != QLatin1String("E")) {
        // Outside team mode a team key left from before is cleared, so the order does not stay
        // tied to a team.
        campo("ID_EQUIPE_VENDA").clear();
    } else {
        // A code made of blanks counts as missing.
        if (campo("CODIGO_EQUIPE_VENDA").asString().trimmed().isEmpty())
            recusa(ui::MsgType::Information,
                   S("Atenção! É Obrigatório informar a Equipe de Venda. Por favor verifique."));
        db::Query eq;
        // The join to the team's users makes one query answer two questions: an unknown team and a
        // team the user is not in both give no row. That is why the message mentions both cases.
        abre(eq, QStringLiteral("SELECT /*PRG# 0263*/ EV.ID_EQUIPE_VENDA, EV.DESCRICAO FROM KORVA_VEN.EQUIPE_VENDA EV "
                                "JOIN KORVA_VEN.EQUIPE_VENDA_USUARIO EU ON EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA "
                                "WHERE EV.CODIGO_EQUIPE_VENDA = :CODIGO AND EU.USERNAME = :USUARIO"),
             {{"CODIGO", campo("CODIGO_EQUIPE_VENDA").value()}, {"USUARIO", usuario}});
        if (eq.isEmpty())
            recusa(ui::MsgType::Information,
                   S("O usuário \"") + usuario + S("\" não possui permissão de cadastro de pedidos\nna Equipe de Venda "
                                                  "informada ou a equipe de venda não existe.\n\nInforme uma Equipe de "
                                                  "Venda válida!"),
                   h ? h->dbEquipeVenda : nullptr);
        // The key and the description come from the row found by the code, so the three team
        // fields agree with one another when the order is stored.
        campo("ID_EQUIPE_VENDA").setValue(eq.fieldByName(QStringLiteral("ID_EQUIPE_VENDA")).value());
        campo("DESCRICAO_EQUIPE_VENDA").setValue(eq.fieldByName(QStringLiteral("DESCRICAO")).value());
        // The agent must be a member of the same team the user belongs to. The search starts from
        // the agent's entity code and reaches CODIGO_REPRESENTANTE through ENTIDADE and
        // REPRESENTANTE, so CODIGO_ENTIDADE_REPRESENTANTE has to be filled by now.
        if (!existe(QStringLiteral(R"sql(SELECT /*PRG# 0263*/ 1
  FROM KORVA_FIN.REPRESENTANTE R
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE
  JOIN KORVA_VEN.EQUIPE_VENDA_MEMBRO M ON M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
  JOIN KORVA_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA
  JOIN KORVA_VEN.EQUIPE_VENDA_USUARIO EU ON EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA
 WHERE E.CODIGO_ENTIDADE = :AGENTE AND EV.CODIGO_EQUIPE_VENDA = :CODIGO AND EU.USERNAME = :USUARIO)sql"),
                    {{"AGENTE", campo("CODIGO_ENTIDADE_REPRESENTANTE").value()},
                     {"CODIGO", campo("CODIGO_EQUIPE_VENDA").value()},
                     {"USUARIO", usuario}})) {
            // The focus goes to DBEdit1 if it can take it, else to the page control, because
            // recusa would ignore a hidden or disabled edit and leave the focus where it was.
            QWidget* foco = h ? (h->DBEdit1->isEnabled() && h->DBEdit1->isVisible() ? static_cast<QWidget*>(h->DBEdit1)
                                                                                     : static_cast<QWidget*>(h->PageControl1))
                              : nullptr;
            recusa(ui::MsgType::Warning,
                   S("Este representante não existe ou não está relacionado\ncom a Equipe de Venda informada !"), foco);
        }
    }
    // Blocked customer, unless the charge is by card.
    if (campo("TIPO_ESPECIE_COBRANCA").asString() != QLatin1String("CT")
        && db::firstValue(pedido_sql::UltimoBloqueioCliente(), {{"CLIENTE", cliente}})
                   .toString()
               == QLatin1String("B"))
        recusa(ui::MsgType::Error, S("Não é possível realizar esta operação com um Cliente Bloqueado!"));
    // Customer of the agent.
    if (!existe(QStringLiteral("SELECT /*PRG# 0263*/ 1 FROM KORVA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = :CLIENTE "
                               "AND CODIGO_REPRESENTANTE = :AGENTE"),
                {{"CLIENTE", cliente}, {"AGENTE", campo("CODIGO_REPRESENTANTE").value()}}))
        recusa(ui::MsgType::Error, S("Esse Cliente não é deste Representante!"));
    // The price table's key by its number (the company's when decentralised).
    const bool descentralizada = parametro("TABELA_PRECO_DESCENTRALIZADA").toInt() == 1;
    {
        // The key is always looked up again from NUMERO_TABELA, so a changed number cannot keep
        // the previous table's key. If several tables share the number, the lowest key is taken,
        // and in decentralised mode only tables of the selected company are considered.
        const QVariant tabela = db::firstValue(
            QStringLiteral("SELECT /*PRG# 0263*/ SEQUENCIAL_TABELA_PRECO FROM KORVA_VEN.TABELA_PRECO WHERE NUMERO_TABELA = "
                           ":NUMERO")
                + (descentralizada ? QStringLiteral(" AND CODIGO_EMPRESA = :EMPRESA") : QString())
                + QStringLiteral(" ORDER BY SEQUENCIAL_TABELA_PRECO LIMIT 1"),
            {{"NUMERO", campo("NUMERO_TABELA").value()}, {"EMPRESA", empresaSelecionada()}});
        // An unknown number stores 0 and not null. The blocked-table test and the agent's link
        // test below then run with that 0.
        campo("SEQUENCIAL_TABELA_PRECO").setValue(tabela.isNull() ? QVariant(0) : tabela);
    }
    const QVariant tabela = campo("SEQUENCIAL_TABELA_PRECO").value();
    // Only the newest occurrence counts. A table blocked once and released afterwards has a later
    // row with another status and passes, and so does a table without occurrences, whose empty
    // text is not "B".
    if (db::firstValue(QStringLiteral("SELECT /*PRG# 0263*/ SITUACAO FROM KORVA_VEN.OCORRENCIA_TABELA_PRECO WHERE "
                                "SEQUENCIAL_TABELA_PRECO = :TABELA ORDER BY DATA DESC LIMIT 1"),
                 {{"TABELA", tabela}})
            .toString()
        == QLatin1String("B"))
        recusa(ui::MsgType::Error, S("Não é possível realizar esta operação com uma Tabela Bloqueada!"));
    // The link is required only while the form lets the user choose a table. Either link is
    // enough: the table belongs to the agent, or it belongs to the customer.
    if (h && h->B_TabelaPreco->isEnabled()
        && !existe(QStringLiteral("SELECT /*PRG# 0263*/ 1 FROM KORVA_VEN.TABELA_PRECO_REPRESENTANTE WHERE "
                                  "SEQUENCIAL_TABELA_PRECO = :TABELA AND CODIGO_REPRESENTANTE = :AGENTE UNION ALL SELECT 1 "
                                  "FROM KORVA_FIN.CLIENTE_TABELA_PRECO WHERE SEQUENCIAL_TABELA_PRECO = :TABELA AND "
                                  "CODIGO_CLIENTE = :CLIENTE"),
                   {{"TABELA", tabela}, {"AGENTE", campo("CODIGO_REPRESENTANTE").value()}, {"CLIENTE", cliente}}))
        recusa(ui::MsgType::Warning, S("Essa Tabela de Preço não pertence a este Representante!"));
    // The payment condition's key by its code, allowed for the customer.
    campo("SEQUENCIAL_CONDICAO_PAGAMENTO")
        .setValue(BuscaValor(QStringLiteral("KORVA_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                             QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), {}, campo("CODIGO_CONDICAO_PAGAMENTO").value()));
    // Read only after the key has been refreshed from the condition's code, so the queries below
    // test the condition as typed and not the one stored before.
    const QVariant condicao = campo("SEQUENCIAL_CONDICAO_PAGAMENTO").value();
    // The permission does not hang on the customer directly but on the customer's situation. A row
    // with no company is valid for all of them; a row with a company counts only for the order's
    // own. The EXISTS also asks that the condition have instalments.
    if (!existe(QStringLiteral(R"sql(SELECT /*PRG# 0263*/ 1
  FROM KORVA_FIN.CONDICAO_SITUACAO CS
  JOIN KORVA_FIN.CLIENTE C ON C.SEQUENCIAL_SITUACAO_CLIENTE = CS.SEQUENCIAL_SITUACAO_CLIENTE
 WHERE C.CODIGO_CLIENTE = :CLIENTE AND CS.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO
   AND (CS.CODIGO_EMPRESA IS NULL OR CS.CODIGO_EMPRESA = :EMPRESA)
   AND EXISTS (SELECT 1 FROM KORVA_VEN.PARCELA_CONDICAO PC
                WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO))sql"),
                {{"CLIENTE", cliente}, {"CONDICAO", condicao}, {"EMPRESA", campo("CODIGO_EMPRESA").value()}}))
        recusa(ui::MsgType::Error, S("Esta Condição de Pagamento não é autorizada para este Cliente!"));
    if (!existe(QStringLiteral("SELECT /*PRG# 0263*/ 1 FROM KORVA_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO "
                               "= :CONDICAO"),
                {{"CONDICAO", condicao}}))
        recusa(ui::MsgType::Error, S("Esta Condição de Pagamento não possui parcelas cadastradas !"));
    // How a condition suits a table depends on TIPO_PRECO. 'UN' accepts any condition, 'CA' needs
    // the condition listed in TABELA_PRECO_CONDICAO, and 'CO' needs at least one item price
    // recorded for it. A table with another type is refused.
    if (!existe(QStringLiteral(R"sql(SELECT /*PRG# 0263*/ 1
  FROM KORVA_VEN.TABELA_PRECO TP
 WHERE TP.NUMERO_TABELA = :NUMERO
   AND (TP.TIPO_PRECO = 'UN'
        OR (TP.TIPO_PRECO = 'CA' AND EXISTS (SELECT 1 FROM KORVA_VEN.TABELA_PRECO_CONDICAO TC
                                              WHERE TC.SEQUENCIAL_TABELA_PRECO = TP.SEQUENCIAL_TABELA_PRECO
                                                AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO))
        OR (TP.TIPO_PRECO = 'CO' AND EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_PRECO IP
                                              WHERE IP.SEQUENCIAL_TABELA_PRECO = TP.SEQUENCIAL_TABELA_PRECO
                                                AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO))))sql"),
                {{"NUMERO", campo("NUMERO_TABELA").value()}, {"CONDICAO", condicao}}))
        recusa(ui::MsgType::Warning,
               S("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"));
    // Charge species of the customer, else of the agent, allowed for the condition.
    const QVariant especie = campo("ID_ESPECIE_COBRANCA").value();
    // The check runs when the parameter is 0, which includes a missing parameter row or a null
    // value. Another value leaves the species untested here.
    if (parametro("BUSCA_ESPECIE_COBRANCA_VENDA").toInt() == 0) {
        // Added to both statements below, which is why each names its table X. A null condition
        // reaches the database function as 0.
        const QString permitida = QStringLiteral(" AND KORVA_FIN.PKG_ESPECIE_COBRANCA__ESPECIE_COBRANCA_PERMITIDA("
                                                 "X.ID_ESPECIE_COBRANCA, NVL(CAST(:CONDICAO AS numeric), 0)) = 1");
        // especie_pagamento_cliente on the detail form decides whose list applies, the customer's
        // or the agent's. Without the form it is the agent's.
        if (h && h->especie_pagamento_cliente) {
            if (!existe(QStringLiteral("SELECT /*PRG# 0263*/ 1 FROM KORVA_FIN.ESPECIE_COBRANCA_CLIENTE X WHERE "
                                       "X.ID_ESPECIE_COBRANCA = :ESPECIE AND X.CODIGO_CLIENTE = :CLIENTE")
                            + permitida,
                        {{"ESPECIE", especie}, {"CLIENTE", cliente}, {"CONDICAO", condicao}})) {
                // The edit may be locked at this moment. It is opened before the refusal because
                // recusa gives the focus only to an enabled control and does not return, and
                // without this the user could not correct the species.
                h->DBEdit11->setEnabled(true);
                h->DBEdit11->setReadOnly(false);
                // The background goes back to white along with the lock, so that the edit also
                // looks open for typing.
                QPalette p = h->DBEdit11->palette();
                p.setColor(QPalette::Base, Qt::white);
                h->DBEdit11->setPalette(p);
                recusa(ui::MsgType::Error,
                       S("Essa Espécie Cobrança não é autorizada para este Cliente ou não permitida para a Condição "
                         "de Pagamento!"),
                       h->DBEdit11);
            }
        } else if (!existe(QStringLiteral("SELECT /*PRG# 0263*/ 1 FROM KORVA_FIN.ESPECIE_COBRANCA_REPRES X WHERE "
                                          "X.ID_ESPECIE_COBRANCA = :ESPECIE AND X.CODIGO_REPRESENTANTE = :AGENTE")
                               + permitida,
                           {{"ESPECIE", especie}, {"AGENTE", campo("CODIGO_REPRESENTANTE").value()}, {"CONDICAO", condicao}})) {
            // No control is passed in this branch, so the focus is left alone.
            recusa(ui::MsgType::Error, S("Essa Espécie Cobrança não é desse Representante ou não permitida para a "
                                         "Condição de Pagamento!"));
        }
    }
    // Region mode: the region's species, the agent's regions, the user's regions.
    if (vFiltro_digitacao_pedido == QLatin1String("R")) {
        // One text serves two questions. With :ESPECIE as 0 the bracket is true for each row, so
        // it asks whether the region lists any species at all; with another value it asks whether
        // that species is listed.
        const QString especiesRegiao = QStringLiteral("SELECT /*PRG# 0263*/ 1 FROM KORVA_FIN.REGIAO_ESPECIE_COBRANCA WHERE "
                                                      "SEQUENCIAL_REGIAO_VENDA = :REGIAO AND (ID_ESPECIE_COBRANCA = "
                                                      ":ESPECIE OR CAST(:ESPECIE AS numeric) = 0)");
        // A region without a list accepts any species. With a list of 2 and 5, species 5 passes
        // and species 3 is refused. A null species is sent as -1, because 0 would match the whole
        // list and let it through.
        if (existe(especiesRegiao, {{"REGIAO", regiao}, {"ESPECIE", 0}})
            && !existe(especiesRegiao, {{"REGIAO", regiao}, {"ESPECIE", especie.isNull() ? QVariant(-1) : especie}}))
            recusa(ui::MsgType::Error, S("Espécie de Cobrança não permitida para esta Região de Venda! "));
        // The agent is found by its entity code, as in the team check, and not by
        // CODIGO_REPRESENTANTE.
        const bool agenteDaRegiao = existe(
            QStringLiteral("SELECT /*PRG# 0263*/ 1 FROM KORVA_FIN.REGIAO_REPRESENTANTE RR JOIN KORVA_FIN.REPRESENTANTE R ON "
                           "R.CODIGO_REPRESENTANTE = RR.CODIGO_REPRESENTANTE JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = "
                           "R.ID_ENTIDADE WHERE E.CODIGO_ENTIDADE = :AGENTE AND RR.SEQUENCIAL_REGIAO_VENDA = :REGIAO"),
            {{"AGENTE", campo("CODIGO_ENTIDADE_REPRESENTANTE").value()}, {"REGIAO", regiao}});
        // Worked out before the branches below because both of them use it.
        const bool regiaoDoUsuario =
            existe(QStringLiteral("SELECT /*PRG# 0263*/ 1 FROM KORVA_FIN.REGIAO_USUARIO WHERE SEQUENCIAL_REGIAO_VENDA = "
                                  ":REGIAO AND USERNAME = TRIM(:USUARIO)"),
                   {{"REGIAO", regiao}, {"USUARIO", usuario}});
        // A user who sees all orders still needs an agent from the region, but needs a link of
        // their own only when VISUALIZAR_REGIOES is 0. Other users need both links, and one
        // message covers either failure.
        if (visualizarPedidos != 0) {
            if (!agenteDaRegiao)
                recusa(ui::MsgType::Information, S("Este agente não é permitido para a região do cliente!"));
            if (visualizarRegioes == 0 && !regiaoDoUsuario)
                recusa(ui::MsgType::Information, S("Região de Venda não permitida para o usuário!\nUsuário sem "
                                                   "permissão de visualizar todas as regiões de venda"));
        } else if (!agenteDaRegiao || !regiaoDoUsuario) {
            recusa(ui::MsgType::Information,
                   S("Este não é um agente válido ou \nRegião de Venda não permitida para o usuário! "));
        }
    }
    // The category linked to the agent or the customer, allowed in the company.
    int retornoBenefTerceiro = 0;
    {
        // A company without a parameter row gives 0 here, which means the category must be linked
        // to the agent.
        const int modo = BuscaValor(QStringLiteral("KORVA_VEN.PARAMETROS"), QStringLiteral("FILTRO_CATEGORIA_PEDIDO"),
                                    QStringLiteral("CODIGO_EMPRESA"), {}, empresaSelecionada())
                             .toInt();
        // The two conditions refer to the outer alias CP, so they work only inside a query that
        // names CATEGORIA_PEDIDO that way.
        const QString agente = QStringLiteral("EXISTS (SELECT 1 FROM KORVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE CR WHERE "
                                              "CR.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO AND "
                                              "CR.CODIGO_REPRESENTANTE = :AGENTE)");
        const QString doCliente = QStringLiteral("EXISTS (SELECT 1 FROM KORVA_VEN.CATEGORIA_PEDIDO_CLIENTE CC WHERE "
                                                 "CC.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO AND "
                                                 "CC.CODIGO_CLIENTE = :CLIENTE)");
        // 0 asks for the agent's link, 1 for the customer's, and another value accepts either one.
        // The brackets around the OR are needed because more conditions are joined to it with AND;
        // without them a link to the agent alone would bypass the company test.
        const QString vinculo = modo == 0 ? agente : modo == 1 ? doCliente : QStringLiteral("(%1 OR %2)").arg(agente, doCliente);
        db::Query q;
        abre(q,
             QStringLiteral("SELECT /*PRG# 0263*/ NVL(CP.RETORNO_BENEF_TERCEIRO, 0) RETORNO_BENEF_TERCEIRO FROM "
                            "KORVA_VEN.CATEGORIA_PEDIDO CP WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA AND ")
                 + vinculo
                 + QStringLiteral(" AND (NVL(CP.PERMISSAO_EMPRESA, 0) = 0 OR EXISTS (SELECT 1 FROM "
                                  "KORVA_VEN.CATEGORIA_PEDIDO_EMPRESA CE WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = "
                                  "CP.SEQUENCIAL_CATEGORIA_PEDIDO AND CE.CODIGO_EMPRESA = :EMPRESA))"),
             {{"CATEGORIA", campo("SEQUENCIAL_CATEGORIA_PEDIDO").value()},
              {"AGENTE", campo("CODIGO_REPRESENTANTE").value()},
              {"CLIENTE", cliente},
              {"EMPRESA", campo("CODIGO_EMPRESA").value()}});
        // No row means a missing link or a company that is not allowed. A category with
        // PERMISSAO_EMPRESA at 0 or null is open to all companies. The message follows modo so
        // that the user knows which link was looked for.
        if (q.isEmpty())
            recusa(ui::MsgType::Information,
                   modo == 0   ? S("Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!")
                   : modo == 1 ? S("Categoria de Pedido inválida para o Cliente ou não permitida para a empresa do  Pedido!")
                               : S("Categoria de Pedido inválida para o Agente/Cliente! ou não permitida para a empresa "
                                   "do  Pedido!"));
        // Kept outside the block because the next step needs it to decide whether a warehouse is
        // required.
        retornoBenefTerceiro = int(q.fieldByName(QStringLiteral("RETORNO_BENEF_TERCEIRO")).asInteger());
    }
    // The customer, by its entity, linked to the agent; a third party's stock needs its warehouse.
    {
        db::Query q;
        // This starts from CODIGO_ENTIDADE_CLIENTE, while the earlier agent test used
        // CODIGO_CLIENTE, so an entity code that does not lead to one of the agent's customers is
        // caught here. One row is enough, since only the entity's own data is read from it.
        abre(q, QStringLiteral(R"sql(SELECT /*PRG# 0263*/ E.CODIGO_ENTIDADE, E.ID_ENTIDADE, E.NOME
  FROM KORVA_FIN.CLIENTE C
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
  JOIN KORVA_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
 WHERE E.CODIGO_ENTIDADE = :ENTIDADE AND CR.CODIGO_REPRESENTANTE = :AGENTE
 LIMIT 1)sql"),
             {{"ENTIDADE", campo("CODIGO_ENTIDADE_CLIENTE").value()}, {"AGENTE", campo("CODIGO_REPRESENTANTE").value()}});
        if (q.isEmpty())
            recusa(ui::MsgType::Information, S("Este Cliente não pertence ao Agente informado! "));
        // Only categories with RETORNO_BENEF_TERCEIRO at 1 need a warehouse related to the
        // customer's entity; for the others the second test is not run at all.
        if (retornoBenefTerceiro == 1
            && !existe(QStringLiteral("SELECT /*PRG# 0263*/ 1 FROM KORVA_MAT.V_ALMOXARIFADO WHERE ID_ENTIDADE_RELACIONADA = "
                                      ":ENTIDADE"),
                       {{"ENTIDADE", q.fieldByName(QStringLiteral("ID_ENTIDADE")).value()}}))
            recusa(ui::MsgType::Error, S("Não existe almoxarifado cadastrado com o tipo 'Estoque de Terceiro' para o "
                                         "terceiro ")
                                           + q.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asString() + S(" - ")
                                           + q.fieldByName(QStringLiteral("NOME")).asString());
    }
    // A category change in shipping keeps the entry-consistency setting.
    if (editando && categoriaMudou
        && (campo("SITUACAO_PED").asString() == S("Expedido") || campo("SITUACAO_PED").asString() == S("Em Expedição"))) {
        // Null counts as 0, so a category that never had the setting filled in equals one where it
        // is off.
        const QString consistencia = QStringLiteral("SELECT /*PRG# 0263*/ NVL(GERA_CONSISTENCIA_ENTRADA, 0) FROM "
                                                    "KORVA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C");
        // The category the record was loaded with; value() already holds the new one.
        const QVariant antiga = campo("SEQUENCIAL_CATEGORIA_PEDIDO").oldValue();
        // The settings are compared and not the categories. Moving from a category with 0 to
        // another with 0 is accepted, and moving from 0 to 1 is refused once the order is in
        // shipping or shipped.
        if (db::firstValue(consistencia, {{"C", antiga}}).toInt()
            != db::firstValue(consistencia, {{"C", campo("SEQUENCIAL_CATEGORIA_PEDIDO").value()}}).toInt())
            recusa(ui::MsgType::Information,
                   S("Não é permitido alterar a Categoria Pedido ") + antiga.toString() + S(" para categoria ")
                       + campo("SEQUENCIAL_CATEGORIA_PEDIDO").asString()
                       + S(", pois divergem no parâmetro Gera Consistência Entrada.\nInforme uma categoria com o "
                           "parâmetro Gera Consistência Entrada, parametrizado conforme a categoria anterior, ou caso "
                           "\nseja necessário gere um novo pedido com a categoria desejada, e transfira as caixas "
                           "expedidas pelo programa de \"Exportação Produtos Expedidos\"."));
    }
    // The customer's credit and per-order limit.
    if (h) {
        // A new order with a total of zero is not tested against the credit. An edit is tested
        // only when the total, the customer or the category changed, so editing another field of
        // an old order does not run into a credit limit reached since.
        const bool testaCredito = (inserindo && campo("VALOR_TOTAL").asFloat() != 0)
                                  || (editando && (mudou(campo("VALOR_TOTAL")) || mudou(campo("CODIGO_CLIENTE")) || categoriaMudou));
        // The flag comes first, so the credit method is not called when no test is due.
        if (testaCredito && h->UltrapassouLimiteCredito(false, 0))
            recusa(ui::MsgType::Warning, S("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"), nullptr,
                   S(".:: Advertência ::."));
        // Unlike the credit, the per-order limit is asked for at each checked post while the
        // detail form exists.
        if (h->UltrapassouLimitePedido(0))
            recusa(ui::MsgType::Warning, S("Valor do Pedido Ultrapassou o limite por pedido do Cliente !"), nullptr,
                   S(".:: Advertência ::."));
    }
    // Discount ceilings of the header (0: no ceiling).
    if (h) {
        // Each row ties a header field to its ceiling and message, so a further discount of this
        // kind needs only one more row.
        const struct {
            const char* campo;
            double teto;
            const char* texto;
        } tetos[] = {
            {"DESCONTO_PROMOCIONAL", h->promocional_ate, "O desconto promocional informado é maior que o desconto promocional máximo permitido."},
            {"DESCONTO_ESPECIAL", h->especial_ate, "O desconto especial informado é maior que o desconto especial máximo permitido."},
            {"DESCONTO_DUPLICATA", h->financeiro_ate, "O desconto financeiro informado é maior que o desconto financeiro máximo permitido."},
        };
        // The ceiling itself is allowed: with 5 as ceiling, a discount of 5 passes and 5.01 is
        // refused. The first excess found ends the loop, as recusa does not return.
        for (const auto& t : tetos)
            if (t.teto != 0 && campo(t.campo).asFloat() > t.teto)
                recusa(ui::MsgType::Error, S(t.texto));
    }
    // Delivery place: the header's choice, once the header shows one.
    if (h && h->localEntregaEscolhido().isValid())
        campo("SEQUENCIAL_LOCAL_ENTREGA").setValue(h->localEntregaEscolhido());
    // Commercial section: one of the customer's, else none.
    if (existe(QStringLiteral("SELECT /*PRG# 0263*/ 1 FROM KORVA_VEN.SECAO_COMERCIAL_CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE"),
               {{"CLIENTE", cliente}})
        && !campo("ID_SECAO_COMERCIAL").isNull()) {
        // Reached only when the customer has sections and the order names one, so the section must
        // be among the customer's.
        if (!existe(QStringLiteral("SELECT /*PRG# 0263*/ 1 FROM KORVA_VEN.SECAO_COMERCIAL_CLIENTE WHERE CODIGO_CLIENTE = "
                                   ":CLIENTE AND ID_SECAO_COMERCIAL = :SECAO"),
                    {{"CLIENTE", cliente}, {"SECAO", campo("ID_SECAO_COMERCIAL").value()}}))
            recusa(ui::MsgType::Error, S("Seção inválida para o cliente informado !"));
    } else {
        // Covers two cases: the order names no section, or the customer has none. In the second, a
        // section left over from a previous customer is dropped without a message.
        campo("ID_SECAO_COMERCIAL").clear();
    }
    // SUFRAMA validity, for categories that check it.
    {
        db::Query q;
        // The conditions on the category and on the SUFRAMA number sit in the WHERE, so an order
        // they do not concern gives no row and passes. The expiry is judged by the database's
        // date: the last valid day still counts as valid, and a missing date gives 0, not expired.
        abre(q, QStringLiteral(R"sql(SELECT /*PRG# 0263*/ C.SUFRAMA, TRUNC(C.DATA_VALIDADE_SUFRAMA) VALIDADE,
       CASE WHEN TRUNC(korva.sysdate()) > TRUNC(C.DATA_VALIDADE_SUFRAMA) THEN 1 ELSE 0 END VENCIDA
  FROM KORVA_FIN.CLIENTE C, KORVA_VEN.CATEGORIA_PEDIDO CP
 WHERE C.CODIGO_CLIENTE = :CLIENTE AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA
   AND NVL(CP.VALIDA_SUFRAMA, 0) = 1 AND NULLIF(TRIM(C.SUFRAMA), '') IS NOT NULL)sql"),
             {{"CLIENTE", cliente}, {"CATEGORIA", campo("SEQUENCIAL_CATEGORIA_PEDIDO").value()}});
        if (!q.isEmpty() && q.fieldByName(QStringLiteral("VENCIDA")).asInteger() == 1) {
            // Set before the refusal because nothing after recusa is executed.
            if (h)
                h->Categoria_OK = false;
            recusa(ui::MsgType::Error, S("A data de validade SUFRAMA deste cliente venceu dia ")
                                           + db::dateToStr(q.fieldByName(QStringLiteral("VALIDADE")).asDate())
                                           + S("!\nAtualize o cadastro do Cliente ou escolha outra Categoria de Pedido "
                                               "que não valide clientes suframa."));
        }
    }
    // A platform order already grouped.
    if (editando && h && !h->modifica_item && campo("PEDIDO_PLATAFORMA").asInteger() == 1
        && BuscaConfig(QStringLiteral("UTILIZA_PEDIDO_PLATAFORMA")).toInt() == 1) {
        db::Query q;
        // Counting without GROUP BY always returns one row, so the result can be read without
        // testing for an empty query. TEM_NOTA counts only joined invoices, and those with status
        // 'C' are left out by the join. The NVL keeps an invoice with a null status, which a plain
        // comparison would drop.
        abre(q, QStringLiteral(R"sql(SELECT /*PRG# 0263*/ COUNT(*) TEM_DISTRIBUICAO, COUNT(NS.SEQUENCIAL_NOTA_SAIDA) TEM_NOTA
  FROM KORVA_VEN.DISTRIBUICAO_PEDIDO DP
  JOIN KORVA_VEN.ITEM_DISTRIBUICAO_PEDIDO IDP ON IDP.ID_DISTRIBUICAO_PEDIDO = DP.ID_DISTRIBUICAO_PEDIDO
  LEFT JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = DP.SEQUENCIAL_PEDIDO AND NVL(NS.SITUACAO, ' ') <> 'C'
 WHERE DP.SEQUENCIAL_PEDIDO = :PEDIDO)sql"),
             {{"PEDIDO", campo("SEQUENCIAL_PEDIDO").value()}});
        if (q.fieldByName(QStringLiteral("TEM_DISTRIBUICAO")).asInteger() != 0
            && q.fieldByName(QStringLiteral("TEM_NOTA")).asInteger() == 1)
            recusa(ui::MsgType::Error,
                   S("Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!"));
    }
    // Invoiced and transmitted.
    if (editando && mudou(campo("SITUACAO"))) {
        // Asked only when SITUACAO itself changes; edits of other fields do not come through here.
        db::Query q;
        // P.SITUACAO is the status still stored in the database, not the new one in the record
        // being posted. If the order has several electronic invoices, the one with the lowest key
        // decides.
        abre(q, QStringLiteral(R"sql(SELECT /*PRG# 0263*/ P.SITUACAO, NF.SITUACAO SITUACAO_NFE
  FROM KORVA_MAT.NOTA_SAIDA NS
  JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
 WHERE NS.SEQUENCIAL_PEDIDO = :PEDIDO
 ORDER BY NS.SEQUENCIAL_NOTA_SAIDA LIMIT 1)sql"),
             {{"PEDIDO", campo("SEQUENCIAL_PEDIDO").value()}});
        // The order is closed to a status change when it is stored as "F" and its invoice has a
        // status other than "D". Without an invoice there is no row, and the change passes.
        if (!q.isEmpty() && q.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("F")
            && q.fieldByName(QStringLiteral("SITUACAO_NFE")).asString() != QLatin1String("D"))
            recusa(ui::MsgType::Error, S("Alteração não permitida! O Pedido já foi faturado e a Nota Fiscal transmitida!"));
    }
    // Export port, while the export page shows.
    if (h && h->PageControl1->isTabVisible(h->PageControl1->indexOf(h->Tab_Exp)) && h->Q_Item_Pedido.active()
        && !h->Q_Item_Pedido.isEmpty() && !campo("SEQUENCIAL_PORTO").isNull()
        && db::firstValue(QStringLiteral("SELECT /*PRG# 0263*/ NVL(VENDA_EXPORTACAO_INDIRETA, 0) FROM KORVA_VEN.CATEGORIA_PEDIDO "
                                   "WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C"),
                    {{"C", campo("SEQUENCIAL_CATEGORIA_PEDIDO").value()}})
                   .toDouble()
               > 0
        && !existe(QStringLiteral("SELECT /*PRG# 0263*/ 1 FROM KORVA_VEN.PORTO WHERE SEQUENCIAL_PORTO = :P"),
                   {{"P", campo("SEQUENCIAL_PORTO").value()}})) {
        // The page is brought to the front before the message, so the user sees the field
        // concerned when the refusal appears.
        h->PageControl1->setCurrentWidget(h->Tab_Exp);
        recusa(ui::MsgType::Warning, S("ATENÇÃO: O campo Porto de Origem na aba Exportação precisa ser preenchido com "
                                       "um valor válido! Por favor verifique."));
    }
    // The customer's registry status, under its own savepoints.
    if (inserindo || (editando && (mudou(campo("CODIGO_CLIENTE")) || categoriaMudou))) {
        // Without the detail form, the static method answers the same question from the category
        // alone, so posts from elsewhere still consult the registry.
        const bool consulta = h ? h->ativaConsultaSEFAZ(campo("SEQUENCIAL_CATEGORIA_PEDIDO").asFloat())
                                : TF_DigitacaoPedidoDetalhe::ConsultaSefazDaCategoria(
                                      campo("SEQUENCIAL_CATEGORIA_PEDIDO").asFloat());
        if (consulta) {
            // The consultation writes its own rows, but a failure in it comes back as "N" and does
            // not stop the order.
            const QString situacao = ConsultaSituacaoSefazCliente(campo("CODIGO_CLIENTE").asFloat(), empresaSelecionada());
            campo("SITUACAO_SINTEGRA").setAsString(situacao);
            if (h) {
                h->txtSituacaoConsultaSefaz->setText(TF_DigitacaoPedidoDetalhe::TextoSituacaoSintegra(situacao));
                // Only "N", a consultation without a usable answer, leaves the button available.
                // With "H" or "B" it is disabled.
                h->btnHabilitaPedido->setEnabled(situacao == QLatin1String("N"));
            }
        } else {
            // A category that does not ask for the consultation gives "H" at once, so a status
            // left from a previous category or customer does not remain.
            campo("SITUACAO_SINTEGRA").setAsString(QStringLiteral("H"));
        }
    }
    // Keep this ahead of the next test, which reads ORIGEM from the same record.
    MarcaOrigemRefaturamento(d);
    if (vFiltro_digitacao_pedido == QLatin1String("E") && campo("ORIGEM").asString() == QLatin1String("R")
        && campo("CODIGO_EQUIPE_VENDA").asString().trimmed().isEmpty())
        recusa(ui::MsgType::Warning, S("Atenção! Informe a Equipe de Venda!"));
    // The commercial agreement's discount.
    if (inserindo
        || (editando
            && (mudou(campo("CODIGO_EMPRESA")) || mudou(campo("CODIGO_CLIENTE")) || mudou(campo("CODIGO_REPRESENTANTE"))
                || mudou(campo("ID_ESPECIE_COBRANCA")) || mudou(campo("SEQUENCIAL_CONDICAO_PAGAMENTO"))
                || mudou(campo("ID_SECAO_COMERCIAL"))))) {
        // Edits that touch none of the listed fields keep the discount already stored. The
        // condition's key and the section were completed by earlier steps, so a change made by
        // those steps also brings the order here.
        db::Query q;
        // A null column in an agreement means "any". The customer's own agreements (REDE 0) come
        // before those of its head office that include the chain (REDE 1). Within each group DESC
        // NULLS LAST puts a named value before "any", with the company weighing most: an agreement
        // for this company and any customer beats one for any company and this customer. A
        // positive financial discount is used with its own increase; otherwise the instruction
        // pair is used, so 0 and 3 give 3.
        abre(q, QStringLiteral(R"sql(SELECT /*PRG# 0263*/ * FROM (
SELECT 0 REDE,
       CASE WHEN NVL(CD.DESCONTO_FINANCEIRO, 0) > 0 THEN CD.DESCONTO_FINANCEIRO ELSE NVL(CD.DESCONTO_INSTRUCAO, 0) END CONDICAO_DESCONTO_VALOR,
       CASE WHEN NVL(CD.DESCONTO_FINANCEIRO, 0) > 0 THEN NVL(CD.DESCONTO_FINANCEIRO_ACRESCIDO, 0)
            ELSE NVL(CD.DESCONTO_INSTRUCAO_ACRESCIDO, 0) END CONDICAO_DESCONTO_ACRESCER,
       CD.CODIGO_EMPRESA, CD.CODIGO_CLIENTE, CD.CODIGO_REPRESENTANTE, CD.SEQUENCIAL_ESPECIE_COBRANCA,
       CD.SEQUENCIAL_CONDICAO_PAGAMENTO
  FROM KORVA_VEN.CONDICAO_DESCONTO CD
 WHERE (CD.CODIGO_EMPRESA IS NULL OR CD.CODIGO_EMPRESA = :EMPRESA)
   AND (CD.CODIGO_CLIENTE IS NULL OR CD.CODIGO_CLIENTE = :CLIENTE)
   AND (CD.CODIGO_REPRESENTANTE IS NULL OR CD.CODIGO_REPRESENTANTE = :AGENTE)
   AND (CD.SEQUENCIAL_ESPECIE_COBRANCA IS NULL OR CD.SEQUENCIAL_ESPECIE_COBRANCA = :ESPECIE)
   AND (CD.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL OR CD.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO)
   AND (CAST(:SECAO AS numeric) = 0 OR NVL(CD.ID_SECAO_COMERCIAL, 0) = CAST(:SECAO AS numeric))
UNION ALL
SELECT 1,
       CASE WHEN NVL(CD.DESCONTO_FINANCEIRO, 0) > 0 THEN CD.DESCONTO_FINANCEIRO ELSE NVL(CD.DESCONTO_INSTRUCAO, 0) END,
       CASE WHEN NVL(CD.DESCONTO_FINANCEIRO, 0) > 0 THEN NVL(CD.DESCONTO_FINANCEIRO_ACRESCIDO, 0)
            ELSE NVL(CD.DESCONTO_INSTRUCAO_ACRESCIDO, 0) END,
       CD.CODIGO_EMPRESA, CD.CODIGO_CLIENTE, CD.CODIGO_REPRESENTANTE, CD.SEQUENCIAL_ESPECIE_COBRANCA,
       CD.SEQUENCIAL_CONDICAO_PAGAMENTO
  FROM KORVA_VEN.CONDICAO_DESCONTO CD
  JOIN KORVA_FIN.CLIENTE M ON M.CODIGO_CLIENTE = CD.CODIGO_CLIENTE
  JOIN KORVA_FIN.CLIENTE C ON C.CGC_MATRIZ = M.CGC AND C.CODIGO_CLIENTE = :CLIENTE
 WHERE CD.INCLUIR_REDE = 1
   AND (CD.CODIGO_EMPRESA IS NULL OR CD.CODIGO_EMPRESA = :EMPRESA)
   AND (CD.CODIGO_REPRESENTANTE IS NULL OR CD.CODIGO_REPRESENTANTE = :AGENTE)
   AND (CD.SEQUENCIAL_ESPECIE_COBRANCA IS NULL OR CD.SEQUENCIAL_ESPECIE_COBRANCA = :ESPECIE)
   AND (CD.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL OR CD.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO)
   AND (CAST(:SECAO AS numeric) = 0 OR NVL(CD.ID_SECAO_COMERCIAL, 0) = CAST(:SECAO AS numeric))) T
 ORDER BY REDE, CODIGO_EMPRESA DESC NULLS LAST, CODIGO_CLIENTE DESC NULLS LAST, CODIGO_REPRESENTANTE DESC NULLS LAST,
          SEQUENCIAL_ESPECIE_COBRANCA DESC NULLS LAST, SEQUENCIAL_CONDICAO_PAGAMENTO DESC NULLS LAST)sql"),
             {{"EMPRESA", campo("CODIGO_EMPRESA").value()},
              {"CLIENTE", cliente},
              {"AGENTE", campo("CODIGO_REPRESENTANTE").value()},
              {"ESPECIE", especie},
              {"CONDICAO", condicao},
              {"SECAO", campo("ID_SECAO_COMERCIAL").isNull() ? QVariant(0) : campo("ID_SECAO_COMERCIAL").value()}});
        // The current row after opening is the best match in the order above, and the others are
        // ignored. Without an agreement both fields become null, which removes the discount of a
        // previous customer or condition.
        campo("CONDICAO_DESCONTO_VALOR").setValue(q.isEmpty() ? QVariant() : q.fieldByName(QStringLiteral("CONDICAO_DESCONTO_VALOR")).value());
        campo("CONDICAO_DESCONTO_ACRESCER")
            .setValue(q.isEmpty() ? QVariant() : q.fieldByName(QStringLiteral("CONDICAO_DESCONTO_ACRESCER")).value());
    }
    // The return invoice the category asks for.
    if (h && campo("NOTA_DEVOLUCAO").isNull() && h->pnlNotaDevolucao->isVisible())
        recusa(ui::MsgType::Error,
               S("Atenção! Categoria utilizada exige que a nota de devolução seja informada! Por Favor verifique!"),
               h->findChild<QWidget*>(QStringLiteral("DBNotaDevolucao")));
    // The region's sales sector.
    if (campo("SEQUENCIAL_REGIAO_VENDA").asFloat() != 0)
        campo("SEQUENCIAL_SETOR_VENDA")
            .setValue(BuscaValor(QStringLiteral("KORVA_FIN.REGIAO_VENDA"), QStringLiteral("SEQUENCIAL_SETOR_VENDA"),
                                 QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), {}, regiao));
    // Chain distribution switched off: its rows go.
    {
        // A new order has no earlier value, so it counts as 0 and the DELETE below is not sent for
        // it.
        const int antes = inserindo ? 0 : campo("DISTRIBUICAO_REDE").oldValue().toInt();
        // Only the step from 1 to 0 removes rows. An order that was already at 0, or that stays at
        // 1, is left alone.
        if (campo("DISTRIBUICAO_REDE").asInteger() == 0 && antes == 1)
            db::Session::defaultSession()->exec(
                QStringLiteral("DELETE /*PRG# 0263*/ FROM KORVA_VEN.PEDIDO_DISTRIBUICAO_REDE WHERE SEQUENCIAL_ITEM_PEDIDO "
                               "IN (SELECT SEQUENCIAL_ITEM_PEDIDO FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = "
                               ":PEDIDO)"),
                [&] {
                    // The parameters are built by a lambda called on the spot, so they exist only
                    // when the DELETE is really sent.
                    db::Params p;
                    p.add(QStringLiteral("PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO").value());
                    return p;
                }());
    }
    // Delivery date required by the export layout.
    {
        // Without a parameter row the layout is 0, and no date is required.
        const int layout = parametro("LAYOUT_EXPORTACAO_DADOS").toInt();
        // Only layouts 3 and 5 make the date compulsory.
        if ((layout == 3 || layout == 5) && campo("DATA_ENTREGA").isNull()) {
            if (h) {
                // The date edit is enabled before the refusal, since recusa passes over a disabled
                // control and the user would be asked for a date that cannot be typed.
                h->CheckBox1->setChecked(true);
                h->dtDataEntrega->setEnabled(true);
            }
            recusa(ui::MsgType::Information, S("É necessário informar a data de entrega!"), h ? h->dtDataEntrega : nullptr);
        }
    }
    // Active customer and agent.
    if (comCliente && campo("CODIGO_CLIENTE").asFloat() != 0
        && EntidadeAtiva(BuscaValor(QStringLiteral("KORVA_FIN.CLIENTE"), QStringLiteral("ID_ENTIDADE"),
                                    QStringLiteral("CODIGO_CLIENTE"), {}, cliente)
                             .toDouble())
               == 0)
        recusa(ui::MsgType::Error,
               S("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    // The agent's entity is looked up first because EntidadeAtiva takes an entity and not an agent
    // code. Unlike the customer's test, this one does not depend on the field being filled:
    // without an entity the value passed is 0.
    if (EntidadeAtiva(BuscaValor(QStringLiteral("KORVA_FIN.REPRESENTANTE"), QStringLiteral("ID_ENTIDADE"),
                                 QStringLiteral("CODIGO_REPRESENTANTE"), {}, campo("CODIGO_REPRESENTANTE").value())
                          .toDouble())
        == 0)
        recusa(ui::MsgType::Error,
               S("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    // Freight charged to the customer only for modalities 0 and 3.
    {
        // With COBRAR_FRETE_VENDA at 1, modalities 0 and 3 pass while 1, 2 and 4 are refused.
        // Those three are the ones for which TIPO_FRETE was set to "F" near the beginning.
        const int modalidade = int(campo("CODIGO_MODALIDADE_FRETE").asInteger());
        if (modalidade != 0 && modalidade != 3 && campo("COBRAR_FRETE_VENDA").asInteger() == 1)
            recusa(ui::MsgType::Error,
                   S("Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! "));
    }
}

// Consults the registry for one customer, records the answer and returns the status that
// MainTableBeforePost stores in SITUACAO_SINTEGRA: "H" when the customer passes or is not subject
// to the consultation, "B" when the answer blocks it, "N" when no usable answer was obtained. It
// writes to the database as well as returning a value, so calling it twice records two
// occurrences.
QString TF_DigitacaoPedido::ConsultaSituacaoSefazCliente(double CodigoCliente, double CodigoEmpresa)
{
    db::Query c;
    abre(c, QStringLiteral("SELECT /*PRG# 0263*/ CGC, UF, TIPO_PESSOA FROM KORVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE"),
         {{"CLIENTE", CodigoCliente}});
    // Customers of another type than "J" are not looked up and nothing is recorded for them.
    if (c.fieldByName(QStringLiteral("TIPO_PESSOA")).asString() != QLatin1String("J"))
        return QStringLiteral("H");
    db::Session& s = *db::Session::defaultSession();
    // The starting value is also the result of the early returns in the lambda below, which leave
    // without touching it.
    QString situacao = QStringLiteral("N");
    // The savepoint matters because PostgreSQL refuses further statements in a transaction after
    // one has failed. Going back to the savepoint undoes only this consultation's rows and lets
    // the order's own work continue.
    try {
        // A failed call or insert gives "N"; the save goes on.
        s.savepointCall([&] {
            // Created at the first consultation and kept in F_SEFAZ for the next ones.
            if (!F_SEFAZ)
                F_SEFAZ = CriaConsultaCadastro(this);
            // No consultation object could be created, so the result stays "N" and nothing is
            // recorded.
            if (!F_SEFAZ)
                return;
            const QString cgc = c.fieldByName(QStringLiteral("CGC")).asString();
            const int codigo = F_SEFAZ->ConsultaCNPJ(CodigoEmpresa, cgc, c.fieldByName(QStringLiteral("UF")).asString());
            // A code outside these four is not an answer to keep: no occurrence is written and the
            // status stays "N".
            if (codigo != 0 && codigo != 1 && codigo != 2 && codigo != -1)
                return;
            db::Params p;
            p.add(QStringLiteral("CLIENTE")).setValue(CodigoCliente);
            // The name joins the CGC and the day, so two consultations of one customer on the same
            // day have the same file name; the occurrences differ by their sequence number.
            p.add(QStringLiteral("NOME_ARQUIVO"))
                .setAsString(cgc + QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".xml"));
            // Taken after ConsultaCNPJ, so that the text stored belongs to this consultation and
            // not to a previous one.
            p.add(QStringLiteral("ARQUIVO")).setAsString(F_SEFAZ->XML());
            // The occurrence is written for all four accepted codes, before the code is
            // interpreted.
            s.exec(QStringLiteral("INSERT /*PRG# 0263*/ INTO KORVA_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, "
                                  "CODIGO_CLIENTE, DATA, TIPO_CONSULTA, TIPO_OCORRENCIA, HISTORICO, DATA_CRIACAO, USUARIO, "
                                  "NOME_ARQUIVO, ARQUIVO) VALUES (nextval('korva_fin.sq_ocorrencia_cliente'), :CLIENTE, "
                                  "korva.sysdate(), 'Z', 0, 'Consulta Automática Sefaz', korva.sysdate(), "
                                  "upper(session_user), :NOME_ARQUIVO, :ARQUIVO)"),
                   p);
            // Code 1 alone blocks: it adds a block of type 'B' to the customer's history and
            // returns "B". Both inserts share the savepoint, so a failure in the second also
            // undoes the first.
            if (codigo == 1) {
                db::Params b;
                b.add(QStringLiteral("CLIENTE")).setValue(CodigoCliente);
                s.exec(QStringLiteral("INSERT /*PRG# 0263*/ INTO KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, "
                                      "DATA, MOTIVO, TIPO, CODIGO_CLIENTE, USUARIO, TIPO_MOTIVO) VALUES "
                                      "(nextval('korva_fin.sq_historico_bloqueio_cliente'), korva.sysdate(), 'NEGATIVADO - "
                                      "INATIVO NA SEFAZ', 'B', :CLIENTE, upper(session_user), 7)"),
                       b);
                situacao = QStringLiteral("B");
            } else {
                // Codes 0, 2 and -1 come here.
                situacao = QStringLiteral("H");
            }
        });
    } catch (const ui::SilentAbort&) {
        // A silent abort must reach the form. Its handler stands before the general one, which
        // would otherwise be able to turn it into an "N" and let the save go on.
        throw;
    } catch (const std::exception&) {
        // Set again because the lambda may already have assigned "B" or "H" before a failure on
        // closing the savepoint, and that status would then speak of rows that were undone.
        situacao = QStringLiteral("N");
    }
    return situacao;
}

// Replaces the order's invoice number reservation by the one now in the header: delete its own
// row, check that no other order holds the number, insert the new row. It reads MainTable
// directly, so it must be called while the order is the current record there.
void TF_DigitacaoPedido::geraRegistroNumeroReservado()
{
    db::Session& s = *db::Session::defaultSession();
    const auto campo = [this](const char* n) -> db::Field& { return MainTable.fieldByName(QLatin1String(n)); };
    db::Params pedido;
    pedido.add(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO").value());
    // Runs first and in all cases. It frees the old number when the user changes or clears it, and
    // it keeps the order's own row from clashing with the insert when the same number is saved
    // again.
    s.exec(QStringLiteral("DELETE /*PRG# 0263*/ FROM KORVA_MAT.INUTILIZACAO_NFE WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
           pedido);
    // Null and 0 both mean that no number is reserved; the DELETE above has already done all that
    // is needed.
    if (campo("NUMERO_RESERVADO_NOTA").isNull() || campo("NUMERO_RESERVADO_NOTA").asFloat() == 0)
        return;
    const QString serie = campo("SERIE_RESERVADO_NOTA").asString();
    const QVariant numero = campo("NUMERO_RESERVADO_NOTA").value();
    // Does not return, since it ends in recusa. The code after its two calls therefore runs only
    // when the number is free.
    const auto aviso = [](const QString& motivo) {
        recusa(ui::MsgType::Warning,
               S("Numeração de Nota Fiscal Reservada não permitida! ") + motivo + S("! Verifique!"));
    };
    // Looks for another order with the same series and number. Rows without an order are not seen
    // by this text; if one holds the number, only the insert below can find out.
    const QString outra = QStringLiteral("SELECT /*PRG# 0263*/ MOTIVO FROM KORVA_MAT.INUTILIZACAO_NFE WHERE SERIE = :SERIE "
                                         "AND NUMERO_INICIAL = :NUMERO AND SEQUENCIAL_PEDIDO IS NOT NULL AND "
                                         "SEQUENCIAL_PEDIDO <> :PEDIDO LIMIT 1");
    // Kept in a variable because the look-up runs twice, here and after a failed insert, and both
    // must use the same values.
    const Valores chave = {{"SERIE", serie}, {"NUMERO", numero}, {"PEDIDO", campo("SEQUENCIAL_PEDIDO").value()}};
    db::Query q;
    // The first column is MOTIVO, the text this method stores below, so the warning can read
    // "Numeração Reservada para o Pedido 120" and tells the user which order has the number.
    if (!abre(q, outra, chave).isEmpty())
        aviso(q.fields().at(0)->asString());
    db::Params p;
    p.add(QStringLiteral("ID")).setAsFloat(ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_INUTILIZACAO_NFE")));
    p.add(QStringLiteral("SERIE")).setAsString(serie);
    p.add(QStringLiteral("NUMERO")).setValue(numero);
    // This wording is more than a note: it is what another user sees when trying to reserve the
    // same number.
    p.add(QStringLiteral("MOTIVO")).setAsString(S("Numeração Reservada para o Pedido ") + campo("SEQUENCIAL_PEDIDO").asString());
    p.add(QStringLiteral("EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
    p.add(QStringLiteral("PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO").value());
    try {
        // Another workstation may have stored the number since the look-up:
        // the unique index answers, and the warning names its order.
        s.savepointCall([&] {
            // :NUMERO fills both the first and the last number, so the row covers exactly one
            // invoice number.
            s.exec(QStringLiteral("INSERT /*PRG# 0263*/ INTO KORVA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, "
                                  "NUMERO_INICIAL, NUMERO_FINAL, MOTIVO, USUARIO_CRIACAO, DATA_CRIACAO, CODIGO_EMPRESA, "
                                  "SEQUENCIAL_PEDIDO) VALUES (:ID, :SERIE, :NUMERO, :NUMERO, :MOTIVO, upper(session_user), "
                                  "korva.sysdate(), :EMPRESA, :PEDIDO)"),
                   p);
        });
    } catch (const db::DbError& e) {
        // 23505 is the SQLSTATE of a unique violation. Another error has nothing to do with a
        // number already taken and goes on to the caller unchanged.
        if (e.sqlState() != QLatin1String("23505"))
            throw;
        // The savepoint has been rolled back by now, so the transaction accepts this second
        // look-up. If the row in the way belongs to no order, or is gone again, the look-up is
        // empty and the warning comes without a reason.
        db::Query r;
        aviso(abre(r, outra, chave).isEmpty() ? QString() : r.fields().at(0)->asString());
    }
}

} // namespace korva
