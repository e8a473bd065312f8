// The invoice's items, taxes, discounts and totals.
#include "billing/faturamento/U_Faturamento.h"
#include "billing/nota_faturada/NotaSaidaComum.h"
#include "billing/nota_faturada/U_Faturamento_Nota_Saida.h"
#include "billing/nota_faturada/U_Faturamento_Nota_Saida_Item.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"

#include <QLabel>

namespace korva {

using namespace nota_saida;

namespace {

const QString kGrupoIcms = QStringLiteral("Grupo Icms não encontrado para o produto!");
const QString kProdutoInexistente = QStringLiteral("Produto não cadastrado!");
const QString kExcluir = QStringLiteral("Deseja excluir registro?");
const QString kForm = QStringLiteral("F_Faturamento_Nota_Saida");

// The discount types: code and description.
const std::pair<const char*, const char*> kTiposDesconto[] = {
    {"PR", "Promocional"}, {"ES", "Especial"}, {"CO", "Concedido"},
    {"TR", "Troca"},       {"SF", "Suframa"},  {"IC", "ICMS Dispensado"}};

} // namespace

// The audit text ends with the database user and the server's date, not the workstation's, as
// dd/MM/yyyy. The finished text stays in Log_Korva and is stored under the given action with this
// form's name.
void TF_Faturamento_Nota_Saida::logItem(const QString& acao, const QString& texto)
{
    Log_Korva = texto + QStringLiteral(" - Usuário: ") + UsuarioBanco() + QStringLiteral(" - Data: ") +
                DataServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
    GravaLogAuditoria(Log_Korva, acao, kForm);
}

namespace {

// Describes the row the query stands on at the moment of the call, so a caller that wants the
// values of a row about to change or disappear has to call it first.
QString textoItem(db::Query& q, const char* titulo)
{
    const auto f = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asString(); };
    return QString::fromUtf8(titulo) + QStringLiteral(" - ID Item Saida Produto: ") + f("ID_ITEM_SAIDA_PRODUTO") +
           QStringLiteral(" - Quantidade: ") + f("QUANTIDADE") + QStringLiteral(" - Peso: ") + f("PESO") +
           QStringLiteral(" - Total: ") + f("VALOR_TOTAL");
}

} // namespace

// Stores a header with pending changes and puts it straight back in edit, so the user can go on
// typing. A header that is not being edited is left as it is, which means callers cannot count on
// edit mode afterwards.
void TF_Faturamento_Nota_Saida::gravaNota()
{
    if (!editando(&Nota()))
        return;
    Grava();
    Nota().edit();
}

// The weights are computed in the database by a stored procedure, then read back and placed in the
// header row on screen. The header must already be stored, since the procedure is given nothing
// but its key.
void TF_Faturamento_Nota_Saida::CalculaPesoB()
{
    const double chave = Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat();
    sessao().call(QStringLiteral("korva_ven.pkg_nota_saida__calcula_peso_b"), {chave});
    db::Params p;
    p.add(QStringLiteral("k")).setAsFloat(chave);
    const db::Result r = sessao().exec(
        QStringLiteral("SELECT peso_liquido, peso_bruto FROM korva_mat.nota_saida WHERE sequencial_nota_saida = :k"), p);
    // With no stored header under this key there is nothing to copy, and the weights on screen
    // stay as they were.
    if (r.rows() == 0)
        return;
    // A null weight is carried over as null instead of turning into 0, so "not weighed" and
    // "weighs nothing" remain distinct.
    const QVariant liquido = r.isNull(0, 0) ? QVariant() : QVariant(r.text(0, 0).toDouble());
    const QVariant bruto = r.isNull(0, 1) ? QVariant() : QVariant(r.text(0, 1).toDouble());
    db::Query& n = Nota();
    // Only the weights come from the database: the row's other changes stay,
    // and the weights are the row as read (the header's save is no conflict).
    if (editando(&n)) {
        n.refreshField(n.fieldByName(QStringLiteral("PESO_LIQUIDO")).index(), liquido);
        n.refreshField(n.fieldByName(QStringLiteral("PESO_BRUTO")).index(), bruto);
        return;
    }
    // Outside edit mode the whole row is refreshed at once. The list is positional: one value per
    // non-calculated field, in field order. Skipping a calculated field is therefore required, and
    // so is pushing a value for each of the others, or the later values would land in the wrong
    // columns.
    std::vector<QVariant> valores;
    for (int i = 0; i < n.fieldCount(); ++i) {
        db::Field& f = n.field(i);
        if (f.calculated())
            continue;
        if (f.fieldName().compare(QStringLiteral("PESO_LIQUIDO"), Qt::CaseInsensitive) == 0)
            valores.push_back(liquido);
        else if (f.fieldName().compare(QStringLiteral("PESO_BRUTO"), Qt::CaseInsensitive) == 0)
            valores.push_back(bruto);
        else
            valores.push_back(f.value());
    }
    n.refreshCurrentRow(valores);
}

void TF_Faturamento_Nota_Saida::B_AdicionaClick(QObject*)
{
    // The total in this entry is the invoice's total before the new item counts.
    logItem(QStringLiteral("insert"), QStringLiteral("(Inclusão - Itens NF) - Nota Saída: ") +
                                          Nota().fieldByName(QStringLiteral("NOTA_SAIDA")).asString() +
                                          QStringLiteral(" - Valor Total: ") +
                                          Nota().fieldByName(QStringLiteral("VALOR_TOTAL")).asString());
    // The header goes to the database before the item form opens because Q_Item_SaidaBeforePost
    // looks up the tax rule by joining the stored invoice row. An unsaved invoice would yield no
    // rule and the item would be refused.
    gravaNota();
    F_Faturamento_Nota_Saida_Item->NovoRegistro(*Q_Item_Saida);
    // Totals come first and leave the header in edit, so CalculaPesoB then refreshes just the two
    // weight fields and keeps the totals that were just set.
    Atualiza_Totais();
    if (CalculoFaturamento() == QLatin1String("METODO_B"))
        CalculaPesoB();
}

void TF_Faturamento_Nota_Saida::B_ModificaClick(QObject*)
{
    // Logged before the form opens, so the entry holds the item's values prior to the change;
    // Q_Item_SaidaAfterPost logs the new ones.
    logItem(QStringLiteral("update"), textoItem(*Q_Item_Saida, "(Alteração - Itens NF)"));
    F_Faturamento_Nota_Saida_Item->AlteraRegistro(*Q_Item_Saida);
    Atualiza_Totais();
}

void TF_Faturamento_Nota_Saida::B_ExcluiClick(QObject*)
{
    logItem(QStringLiteral("delete"), textoItem(*Q_Item_Saida, "(Exclusão - Itens NF [Antes])"));
    // The key is kept aside before the delete because Q_Item_SaidaAfterDelete needs it when the
    // row can no longer be read.
    item_saida = Q_Item_Saida->fieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).asFloat();
    F_Faturamento_Nota_Saida_Item->ExcluiRegistro(*Q_Item_Saida);
    Atualiza_Totais();
    if (CalculoFaturamento() == QLatin1String("METODO_B"))
        CalculaPesoB();
}

// Gives a new item its key, its link to the invoice and its starting values. The unit depends on
// the calculation method: METODO_B starts in units ("U") with a weight of 0, the others start by
// weight ("P") with PESO left unset.
void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterInsert()
{
    db::Query& q = *Q_Item_Saida;
    const auto f = [&q](const char* c) -> db::Field& { return q.fieldByName(QString::fromLatin1(c)); };
    // The items are the invoicing run's: one key, one sequence.
    f("ID_ITEM_SAIDA_PRODUTO").setAsFloat(ProximoSequencial(QStringLiteral("korva_mat.sq_item_saida_produto")));
    f("SEQUENCIAL_NOTA_SAIDA").setAsFloat(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat());
    f("VALOR_UNITARIO").setAsFloat(0);
    f("QUANTIDADE").setAsFloat(0);
    f("DESCONTO").setAsFloat(0);
    f("DESCRICAO_TIPO_UNIDADE").setAsString(QStringLiteral("Peso"));
    if (CalculoFaturamento() == QLatin1String("METODO_B")) {
        f("TIPO_UNIDADE_MEDIDA").setAsString(QStringLiteral("U"));
        f("PESO").setAsFloat(0);
    } else {
        f("TIPO_UNIDADE_MEDIDA").setAsString(QStringLiteral("P"));
    }
}

// Completes and checks the item before it is written: product key, unit description, list price
// and tax fields. Either refusal shows a message and then calls ui::Abort, which stops the post.
void TF_Faturamento_Nota_Saida::Q_Item_SaidaBeforePost()
{
    db::Query& q = *Q_Item_Saida;
    const auto f = [&q](const char* c) -> db::Field& { return q.fieldByName(QString::fromLatin1(c)); };
    const QVariant produto = BuscaValor(QStringLiteral("KORVA_VEN.Produto"), QStringLiteral("Sequencial_Produto"),
                                        QStringLiteral("Codigo_Produto"), {}, f("CODIGO_PRODUTO").asString());
    // An unknown code is refused by name, not by a failed conversion.
    if (produto.isNull()) {
        ui::Dialogs::instance().error(kProdutoInexistente);
        ui::Abort();
    }
    // The key is derived again from the typed code on each post, so a changed code cannot keep the
    // previous product's key.
    f("SEQUENCIAL_PRODUTO").setValue(produto);
    // Only "U" gives "Unidade"; any other value, null included, gives "Peso".
    f("DESCRICAO_TIPO_UNIDADE")
        .setAsString(f("TIPO_UNIDADE_MEDIDA").asString() == QLatin1String("U") ? QStringLiteral("Unidade")
                                                                               : QStringLiteral("Peso"));
    // Looked up only while the field is null, so a price already present is kept. A product
    // without a positive price in the configured table gets 0, which is no longer null, and later
    // posts do not search again.
    if (f("VALOR_UNITARIO_PAUTA").isNull()) {
        f("VALOR_UNITARIO_PAUTA")
            .setAsFloat(db::firstValue(QStringLiteral("SELECT I.preco"
                                                "  FROM korva_ven.item_preco I,"
                                                "       korva.config_korva C"
                                                " WHERE I.sequencial_produto      = :sequencial_produto"
                                                "   AND I.sequencial_tabela_preco = C.tabela_pauta"
                                                "   AND I.preco                   > 0"),
                                 {{"sequencial_produto", produto.toDouble()}})
                            .toDouble());
    }
    // The rule is skipped only when all three tax fields are filled. If one is missing, all three
    // are overwritten: a rate of 12 with an empty reduction does not survive, as both come from
    // the rule.
    if (!f("CODIGO_NATUREZA_OPERACAO").isNull() && !f("ALIQUOTA_ICMS").isNull() && !f("ALIQUOTA_REDUCAO").isNull())
        return;
    // The rule is found through three things: the product's ICMS group, the invoice's order
    // category and the region of the customer's state. A gap in any of these joins returns no row.
    db::Params p;
    p.add(QStringLiteral("sequencial_nota_saida")).setAsFloat(f("SEQUENCIAL_NOTA_SAIDA").asFloat());
    p.add(QStringLiteral("sequencial_produto")).setAsFloat(produto.toDouble());
    // The item need not be stored yet: the rule reads the invoice and the product.
    const db::Result r = sessao().exec(QStringLiteral("SELECT nvl(IG.aliquota_icms,0) aliquota_icms,"
                                                      "       nvl(IG.reducao,0) aliquota_reducao,"
                                                      "       IG.codigo_natureza_operacao"
                                                      "  FROM korva_mat.nota_saida N,"
                                                      "       korva_ven.produto P,"
                                                      "       korva_fin.cliente C,"
                                                      "       korva_ven.item_grupo_icms IG,"
                                                      "       korva_mat.estado E"
                                                      " WHERE IG.sequencial_grupo_icms       = P.sequencial_grupo_icms"
                                                      "   AND IG.sequencial_categoria_pedido = N.sequencial_categoria_pedido"
                                                      "   AND IG.destino                     = E.codigo_regiao_uf"
                                                      "   AND N.codigo_cliente               = C.codigo_cliente"
                                                      "   AND E.uf                           = C.uf"
                                                      "   AND N.sequencial_nota_saida        = :sequencial_nota_saida"
                                                      "   AND P.sequencial_produto           = :sequencial_produto"),
                                       p);
    if (r.rows() == 0) {
        ui::Dialogs::instance().information(kGrupoIcms);
        ui::Abort();
    }
    // Columns are read by position: 0 is the rate, 1 the reduction, 2 the operation nature. The
    // query turns null rates into 0, so only the nature needs a null check.
    f("CODIGO_NATUREZA_OPERACAO").setValue(r.isNull(0, 2) ? QVariant() : QVariant(r.text(0, 2).toDouble()));
    f("ALIQUOTA_ICMS").setAsFloat(r.text(0, 0).toDouble());
    f("ALIQUOTA_REDUCAO").setAsFloat(r.text(0, 1).toDouble());
}

// Inserts pass here as well, so a new item leaves the "insert" entry of B_AdicionaClick and this
// "update" entry with the values as posted.
void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterPost()
{
    logItem(QStringLiteral("update"), textoItem(*Q_Item_Saida, "(Alteração - Itens NF [Gravação])"));
}

// Under these two conditions the order batches tied to the deleted item are released: their link
// is cleared and DISTRIBUIDO goes back to 0. In other cases nothing else is touched.
void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterDelete()
{
    if (!Frigorifico() || !romaneioMarchant())
        return;
    db::Params p;
    // Uses the key saved by B_ExcluiClick, since the query's current row is now a different one or
    // none. A delete started elsewhere must set item_saida first.
    p.add(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).setAsFloat(item_saida);
    sessao().exec(QStringLiteral(" UPDATE KORVA_VEN.ITEM_PEDIDO_LOTE "
                                 "    SET DISTRIBUIDO = 0, "
                                 "        ID_ITEM_SAIDA_PRODUTO = NULL "
                                 "  WHERE ID_ITEM_SAIDA_PRODUTO = :ID_ITEM_SAIDA_PRODUTO "
                                 "    AND DISTRIBUIDO = 1  "),
                  p);
}

void TF_Faturamento_Nota_Saida::b_gerarClick(QObject*)
{
    DBGrid2->setFocus();
    // The tax procedure works on the stored invoice, so pending header changes have to be written
    // before it is called.
    gravaNota();
    const double chave = Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat();
    sessao().call(QStringLiteral("korva_ven.pkg_nota_saida__tributacao"), {chave});
    reabre(Q_Tributacao_Saida);
    db::Params p;
    p.add(QStringLiteral("sequencial_nota_saida")).setAsFloat(chave);
    const db::Result r = sessao().exec(QStringLiteral("Select Korva_ven.codigo_natureza(:sequencial_nota_saida) codigo_natureza, "
                                                      "       Korva_ven.descricao_natureza(:sequencial_nota_saida) descricao_natureza "
                                                      "  from dual "),
                                       p);
    // Needed even after gravaNota, which does nothing when the header was not in edit. The nature
    // set below stays pending in the header until it is next saved.
    Nota().edit();
    Nota().fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).setValue(r.isNull(0, 0) ? QVariant() : QVariant(r.text(0, 0)));
    Nota().fieldByName(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).setValue(r.isNull(0, 1) ? QVariant() : QVariant(r.text(0, 1)));
}

// ---- discounts ----

void TF_Faturamento_Nota_Saida::b_adiciona_descontoClick(QObject*)
{
    DBGrid3->setFocus();
    // The discount row takes the invoice's key, so the header is stored before the row is created.
    gravaNota();
    Q_Desconto_Nota->append();
}

void TF_Faturamento_Nota_Saida::Q_Desconto_NotaAfterInsert()
{
    db::Query& q = *Q_Desconto_Nota;
    q.fieldByName(QStringLiteral("ID_NOTA_SAIDA_DESCONTO"))
        .setAsFloat(ProximoSequencial(QStringLiteral("korva_mat.sq_nota_saida_desconto")));
    q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
        .setAsFloat(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat());
    // Code and description must form a pair from kTiposDesconto, because the post derives the code
    // from the description.
    q.fieldByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("PR"));
    q.fieldByName(QStringLiteral("DESCRICAO_TIPO")).setAsString(QStringLiteral("Promocional"));
}

void TF_Faturamento_Nota_Saida::b_modifica_descontoClick(QObject*)
{
    DBGrid3->setFocus();
    Q_Desconto_Nota->edit();
}

void TF_Faturamento_Nota_Saida::Q_Desconto_NotaBeforePost()
{
    // The user picks a description and the code follows from it: "Troca" stores "TR". A
    // description outside the table leaves TIPO unchanged.
    const QString descricao = Q_Desconto_Nota->fieldByName(QStringLiteral("DESCRICAO_TIPO")).asString();
    for (const auto& [codigo, texto] : kTiposDesconto)
        if (descricao == QString::fromUtf8(texto))
            Q_Desconto_Nota->fieldByName(QStringLiteral("TIPO")).setAsString(QString::fromLatin1(codigo));
    // Typed as a value; the returns and manual forms print its percentage of the products.
    const double produtos = Nota().fieldByName(QStringLiteral("TOTAL_PRODUTOS")).asFloat();
    db::Field& percentual = Q_Desconto_Nota->fieldByName(QStringLiteral("PERCENTUAL"));
    // A discount of 50 on products of 400 gives 50 * 100 / 400 = 12.5. Without a positive product
    // total there is no base to divide by, and the percentage becomes null.
    if (produtos > 0)
        percentual.setAsFloat(Centavos(Q_Desconto_Nota->fieldByName(QStringLiteral("VALOR")).asFloat() * 100 / produtos));
    else
        percentual.clear();
}

void TF_Faturamento_Nota_Saida::Q_Desconto_NotaAfterPost()
{
    // The cached row must be written before Atualiza_Totais, which reopens this query and reads
    // the discounts from the database.
    Q_Desconto_Nota->applyUpdates();
    Q_Desconto_Nota->commitUpdates();
    Atualiza_Totais();
}

void TF_Faturamento_Nota_Saida::b_exclui_descontoClick(QObject*)
{
    if (ui::Dialogs::instance().question(kExcluir)) {
        try {
            // Removal and write share a savepoint, so a failed delete undoes only itself and not
            // the rest of the transaction. cancelUpdates then puts the row back in the list.
            sessao().savepointCall([this] {
                Q_Desconto_Nota->remove();
                Q_Desconto_Nota->applyUpdates();
            });
            Q_Desconto_Nota->commitUpdates();
        } catch (...) {
            Q_Desconto_Nota->cancelUpdates();
        }
    }
    Atualiza_Totais();
}

void TF_Faturamento_Nota_Saida::PageControl1Change(QObject*)
{
    // The discount total is read again on each tab change, but only with an invoice loaded, since
    // the query depends on one.
    if (Nota().active() && !Nota().isEmpty())
        reabre(Q_Total_Desconto);
}

// ---- totals ----

void TF_Faturamento_Nota_Saida::Atualiza_Totais()
{
    // Recomputes the totals from the stored items, taxes and discounts, then copies them to the
    // header and the labels. It leaves the header in edit with the new totals pending; saving is
    // up to the caller or the user.
    db::Query& n = Nota();
    const QVariant chave = n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value();
    // The condition is appended as SQL text, so it must be a literal from this code; the invoice
    // key goes in as a parameter. An invoice without such a tax yields 0.
    const auto imposto = [&chave](const char* condicao) {
        return db::firstValue(QStringLiteral(" SELECT T.Imposto_Debitado "
                                       "   FROM KORVA_FIS.tributacao_saida t "
                                       "  WHERE t.sequencial_nota_saida = :sequencial_nota_saida ") +
                            QString::fromLatin1(condicao),
                        {{"sequencial_nota_saida", chave}})
            .toDouble();
    };
    // The query is closed first because its SQL is replaced below. The two texts take different
    // parameters: ICMS_Substituicao is set only in the second branch.
    Q_Totais->close();
    if (!Frigorifico()) {
        Q_Totais->setSql(Q_Totais_Padrao);
        Q_Totais->paramByName(QStringLiteral("sequencial_nota_saida")).setValue(chave);
        // Freight and IPI exclude each other here. With a freight of 30 and an IPI of 12, METODO_D
        // passes 0 and 12, while the other methods pass 30 and 0.
        if (CalculoFaturamento() != QLatin1String("METODO_D")) {
            Q_Totais->paramByName(QStringLiteral("valor_frete")).setAsFloat(n.fieldByName(QStringLiteral("FRETE")).asFloat());
            Q_Totais->paramByName(QStringLiteral("Valor_IPI")).setAsFloat(0);
        } else {
            Q_Totais->paramByName(QStringLiteral("valor_frete")).setAsFloat(0);
            Q_Totais->paramByName(QStringLiteral("Valor_IPI")).setAsFloat(imposto("    AND t.Codigo_Tipo_Imposto = 2"));
        }
    } else {
        Q_Totais->setSql(Q_Totais_MetodoC);
        Q_Totais->paramByName(QStringLiteral("sequencial_nota_saida")).setValue(chave);
        const double ipi = imposto("    AND t.Codigo_Tipo_Imposto = 2");
        const double st = imposto("    AND t.Codigo_Tipo_Imposto = 1 and t.codigo_tipo_tributacao = 5");
        const double fixo = db::firstValue(QStringLiteral(" SELECT c.frete_valor_fixo"
                                                    "   FROM korva_ven.categoria_pedido c "
                                                    "  WHERE c.sequencial_categoria_pedido = :sequencial_categoria_pedido "),
                                     {{"sequencial_categoria_pedido",
                                       n.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).value()}})
                                .toDouble();
        Q_Totais->paramByName(QStringLiteral("Valor_IPI")).setAsFloat(ipi);
        // The freight counts only when the order category's frete_valor_fixo is 1; a null flag or
        // a missing category reads as 0 and leaves it out.
        Q_Totais->paramByName(QStringLiteral("valor_frete"))
            .setAsFloat(fixo == 1 ? n.fieldByName(QStringLiteral("FRETE")).asFloat() : 0);
        Q_Totais->paramByName(QStringLiteral("ICMS_Substituicao")).setAsFloat(st);
    }
    Q_Totais->open();

    // Volumes are the sum of the item quantities, whatever their unit. Controls are disabled so
    // the grid does not follow the loop, which ends on the first item and not on the one selected
    // before.
    double volumes = 0;
    Q_Item_Saida->disableControls();
    for (Q_Item_Saida->first(); !Q_Item_Saida->eof(); Q_Item_Saida->next())
        volumes += Q_Item_Saida->fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
    Q_Item_Saida->first();
    Q_Item_Saida->enableControls();

    reabre(Q_Desconto_Nota);
    reabre(Q_Total_Desconto);

    n.edit();
    n.fieldByName(QStringLiteral("VALOR_TOTAL")).setValue(Q_Totais->fieldByName(QStringLiteral("TOTAL_NOTA")).value());
    n.fieldByName(QStringLiteral("TOTAL_PRODUTOS")).setValue(Q_Totais->fieldByName(QStringLiteral("TOTAL_PRODUTOS")).value());
    n.fieldByName(QStringLiteral("QUANTIDADE_VOLUMES")).setAsFloat(volumes);
    lblTotalProdutos->setText(Q_Totais->fieldByName(QStringLiteral("TOTAL_PRODUTOS")).displayText());
    lblTotalNota->setText(Q_Totais->fieldByName(QStringLiteral("TOTAL_NOTA")).displayText());
}

} // namespace korva
