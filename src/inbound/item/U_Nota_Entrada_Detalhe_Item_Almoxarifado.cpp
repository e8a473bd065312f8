// The item's warehouse, the storage remittance it returns, the fuel test of
// its material and the lock of its values under occurrence reports.
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/boletins/U_Nota_Entrada_Boletins.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "inbound/item/ItemEntradaMaterialSql.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_NovoControles.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

namespace korva {

namespace {

double nulo0(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// The outbound invoices an item may return: issued storage remittances to the
// supplier's entity with a line of the item's material.
constexpr const char* kNotasRemessa =
    " FROM KORVA_MAT.NOTA_SAIDA NS"
    " JOIN KORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO"
    " JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
    " JOIN KORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE"
    " WHERE NS.SITUACAO = 'I' AND CP.REMESSA_ARMAZENAGEM = 1"
    " AND F.CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS numeric)"
    " AND EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_SAIDA_PRODUTO ISP"
    "   JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO"
    "   WHERE ISP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"
    "   AND P.CODIGO_MATERIAL = CAST(:CODIGO_MATERIAL AS numeric))";

} // namespace

// Fills pnlNotaSaida, which must already exist, and declares the queries used later, leaving them
// closed until their parameters are set.
void TF_Nota_Entrada_Detalhe_Item_Novo::montaMaterial()
{
    item_tela::rotulo(pnlNotaSaida, QStringLiteral("Nota Remessa"), 0, 4);
    edtNotaRemessa = item_tela::edit(m_itens, pnlNotaSaida, "edtNotaRemessa", "NOTA_REMESSA", 0, 20, 160);
    btnNotaRemessa = item_tela::botao(pnlNotaSaida, "btnNotaRemessa", QStringLiteral("..."), 164, 20);
    // A typed number and one picked from the search end in the same check.
    edtNotaRemessa->onExit = [this](QObject* s) { edtNotaRemessaExit(s); };

    Q_ValidaNotaAlmoxarifado = new db::Query(this);
    Q_ValidaNotaAlmoxarifado->setObjectName(QStringLiteral("Q_ValidaNotaAlmoxarifado"));
    Q_ValidaNotaAlmoxarifado->setSql(material_item::SqlValidaNotaAlmoxarifado());

    // The purchase unit of the material on an order the invoice delivered.
    F_UNIDADE_COMPRA = new db::Query(this);
    F_UNIDADE_COMPRA->setObjectName(QStringLiteral("F_UNIDADE_COMPRA"));
    // The quoted alias keeps its case, so the answer is read from the column Result.
    F_UNIDADE_COMPRA->setSql(QStringLiteral("SELECT /*PRG #1757*/ KORVA_MAT.F_UNIDADE_COMPRA("
                                            "CAST(:SEQUENCIAL_NOTA_ENTRADA_ AS integer),"
                                            " CAST(:CODIGO_MATERIAL_ AS integer)) \"Result\""));
}

// Offers the active warehouses of the invoice's company that hold a stock record of the item's
// material. The chosen code then goes through the same check as a typed one.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_almoxarifadoClick(QObject*)
{
    // The search window is global, made at its first use and kept, so its text, parameters and
    // options are set again on each call.
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    F_PesquisaGlobal->Query->close();
    F_PesquisaGlobal->Query->setSql(QStringLiteral(
        "SELECT /*PRG #1757*/ A.DESCRICAO \"Nome\", A.CODIGO_ALMOXARIFADO \"Código\""
        " FROM KORVA_MAT.V_ALMOXARIFADO A JOIN KORVA_MAT.ESTOQUE E ON E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO"
        " WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA AND E.ATIVO = 1 AND E.CODIGO_MATERIAL = :CODIGO_MATERIAL"
        " ORDER BY A.DESCRICAO"));
    F_PesquisaGlobal->Query->paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setValue(Nota().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    F_PesquisaGlobal->Query->paramByName(QStringLiteral("CODIGO_MATERIAL"))
        .setValue(Item().fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
    // The answer is the second column, the warehouse code; changing the order of the select list
    // would bring back the name instead.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant v = F_PesquisaGlobal->Open();
    // Nothing chosen, or a row that is not being edited or inserted, leaves the item as it is.
    if (v.isNull() || !(editando() || inserindo()))
        return;
    Item().fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setValue(v);
    // Setting the field does not leave the edit, so the check that also fills the warehouse's name
    // is called by hand.
    DBEdit11Exit(b_almoxarifado);
}

// Checks the warehouse code against the company and the material, and keeps NOME_ALMOXARIFADO in
// step with it.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit11Exit(QObject*)
{
    // A field the user cannot change is not checked, so a locked row never holds the user back.
    if (!DBEdit11->isEnabled() || DBEdit11->readOnly())
        return;
    db::Query& item = Item();
    auto f = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    // During an insert the company is taken from the invoice's header; an existing row answers
    // with its own.
    const double empresa = inserindo() ? Nota().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()
                                       : f("CODIGO_EMPRESA").asFloat();
    QString nome;
    // An empty or zero code is accepted here without a check, and the name is then written as
    // empty.
    if (nulo0(f("CODIGO_ALMOXARIFADO").value()) > 0) {
        nome = m_detalhe.Itens->ValidaAlmoxarifado(f("CODIGO_ALMOXARIFADO").asFloat(), empresa,
                                                   f("CODIGO_MATERIAL").asFloat());
        // An empty name means the code was refused. The focus goes back to the field, if it is
        // visible, and the abort leaves before the name is written.
        if (nome.isEmpty()) {
            if (DBEdit11->isVisible())
                DBEdit11->setFocus();
            ui::Abort();
        }
    }
    if (editando() || inserindo())
        f("NOME_ALMOXARIFADO").setAsString(nome);
}

// Compares the item's warehouse with the one found for the same invoice number, series, company
// and supplier. It answers true or aborts after the message; it never answers false.
bool TF_Nota_Entrada_Detalhe_Item_Novo::ValidaNotaAlmoxarifado()
{
    db::Query& nota = Nota();
    db::Query& item = Item();
    db::Query& q = *Q_ValidaNotaAlmoxarifado;
    q.close();
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(nota.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    q.paramByName(QStringLiteral("ENTIDADE")).setValue(nota.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
    q.paramByName(QStringLiteral("NOTA_ENTRADA")).setAsString(nota.fieldByName(QStringLiteral("NOTA_ENTRADA")).asString());
    q.paramByName(QStringLiteral("SERIE")).setAsString(nota.fieldByName(QStringLiteral("SERIE")).asString());
    q.open();
    // Without a material there is nothing to compare.
    if (nulo0(item.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value()) == 0)
        return true;
    // The first row alone; none reads as zeros.
    auto r = [&q](const char* c) { return q.isEmpty() ? QVariant() : q.fieldByName(QLatin1String(c)).value(); };
    const double almoxarifado = nulo0(item.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value());
    // Also true when no row was found and the item has no warehouse, as both then read as zero.
    if (almoxarifado == nulo0(r("ALMOXARIFADO_RECEPCAO")))
        return true;
    // A row of another material proves nothing about this item. With no row found the material
    // reads as zero, so an item of material 100 passes here.
    if (nulo0(item.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value()) != nulo0(r("CODIGO_MATERIAL")))
        return true;
    // Reached only with a row found, since its material equals the item's, which is not zero; that
    // is why DATA_EMISSAO can be read straight from the query. An item in warehouse 5 against a
    // reception in 7 ends here.
    ui::Dialogs::instance().error(
        QStringLiteral("O Almoxarifado: %1 - %2 está Divergente do Almoxarifado %3 - %4 Informado nos Itens da Nota: %5 "
                       "Série: %6 Emitida Dia: %7 Por Favor, Verifique o Almoxarifado!")
            .arg(item.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).asString(), item.fieldByName(QStringLiteral("NOME_ALMOXARIFADO")).asString(),
                 r("ALMOXARIFADO_RECEPCAO").toString(), r("NOME_ALMOXARIFADO").toString(), r("NOTA_ENTRADA").toString(),
                 r("SERIE").toString(), q.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().toString(QStringLiteral("dd/MM/yyyy"))));
    ui::Abort();
}

// True when both the group and the family of the material are those set as fuel for the invoice's
// company. A company without these parameters gives false, because a null in SQL equals nothing.
bool TF_Nota_Entrada_Detalhe_Item_Novo::MaterialFamiliaCombustivel()
{
    db::Query q(nullptr, Item().session());
    q.setSql(QStringLiteral("SELECT /*PRG #1757*/ 1 FROM KORVA_MAT.MATERIAL M, KORVA_FRO.PARAMETRO_EMPRESA P"
                            " WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL AND M.CODIGO_GRUPO = P.CODIGO_GRUPO_COMBUSTIVEL"
                            " AND M.CODIGO_FAMILIA = P.CODIGO_FAMILIA_COMBUSTIVEL AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(Item().fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(Nota().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    q.open();
    return !q.isEmpty();
}

// Shows the remittance panel only where the detail asks for this return, and closes the gap when
// it is hidden.
void TF_Nota_Entrada_Detalhe_Item_Novo::AjustaPainelNotaRemessa()
{
    const bool remessa = m_detalhe.vRealizaApontamentoRetornoNotaRemessa == 1;
    // Both panels are placed from the right edge of the material's name, so this must run again if
    // that label changes size or place.
    const int depoisDoCodigo = lblNomeMaterial->geometry().right() + 8;
    pnlNotaSaida->setVisible(remessa);
    pnlNotaSaida->move(depoisDoCodigo, pnlNotaSaida->y());
    // Uses the remittance panel's position after its move above. With the label ending at 300,
    // that panel starts at 308; if it is 200 wide its right edge is 507, and the next panel starts
    // at 508. When hidden, the next one takes 308 itself.
    pnlFabricante->move(remessa ? pnlNotaSaida->geometry().right() + 1 : depoisDoCodigo, pnlFabricante->y());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnNotaRemessaClick(QObject*)
{
    if (!btnNotaRemessa->isEnabled())
        return;
    // One invoice may be listed once only, hence DISTINCT, which in turn requires the ordering
    // column to stay in the select list.
    const QString sql = QStringLiteral("SELECT /*PRG #1757*/ DISTINCT NS.NOTA_SAIDA \"Nota Saída\", NS.DATA_SAIDA \"Data Saída\"")
                        + QLatin1String(kNotasRemessa) + QStringLiteral(" ORDER BY NS.DATA_SAIDA");
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    F_PesquisaGlobal2->Query->close();
    // The text is set before the parameters are filled, because they belong to it; Open then
    // receives the same text.
    F_PesquisaGlobal2->Query->setSql(sql);
    F_PesquisaGlobal2->Query->paramByName(QStringLiteral("CODIGO_FORNECEDOR"))
        .setAsFloat(Nota().fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat());
    F_PesquisaGlobal2->Query->paramByName(QStringLiteral("CODIGO_MATERIAL"))
        .setAsFloat(Item().fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat());
    const QVariant v = F_PesquisaGlobal2->Open(sql, 1, 1, 1, pgWordSearch);
    if (v.isNull() || !(editando() || inserindo()))
        return;
    Item().fieldByName(QStringLiteral("NOTA_REMESSA")).setValue(v);
    // The search brings only the invoice's number; this call finds its key and stores it.
    edtNotaRemessaExit(btnNotaRemessa);
}

// Keeps SEQUENCIAL_NOTA_SAIDA, the key of the remittance, in step with the number in NOTA_REMESSA.
void TF_Nota_Entrada_Detalhe_Item_Novo::edtNotaRemessaExit(QObject*)
{
    if (!(editando() || inserindo()))
        return;
    db::Query& item = Item();
    db::Field& chave = item.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    const QString numero = item.fieldByName(QStringLiteral("NOTA_REMESSA")).asString().trimmed();
    // An emptied number also drops the key, otherwise the item would stay tied to the former
    // remittance.
    if (numero.isEmpty()) {
        chave.clear();
        return;
    }
    db::Query q(nullptr, item.session());
    // Built on the same conditions as the search list, so a typed number cannot reach an invoice
    // the list would not offer. The number is compared as text: letters find nothing instead of
    // failing in a conversion, and "007" does not match 7. If several invoices share the number,
    // the lowest key is taken.
    q.setSql(QStringLiteral("SELECT /*PRG #1757*/ NS.SEQUENCIAL_NOTA_SAIDA") + QLatin1String(kNotasRemessa)
             + QStringLiteral(" AND NS.NOTA_SAIDA::text = :NOTA_SAIDA ORDER BY NS.SEQUENCIAL_NOTA_SAIDA LIMIT 1"));
    q.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(Nota().fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat());
    q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setAsFloat(item.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat());
    q.paramByName(QStringLiteral("NOTA_SAIDA")).setAsString(numero);
    q.open();
    if (q.isEmpty()) {
        ui::Dialogs::instance().information(QStringLiteral("Atenção! Nota Remessa não localizada. Por favor verifique."));
        // Cleared before the abort, so that a key from an earlier number does not remain beside
        // one that was not found. The typed number is left for the user to correct.
        chave.clear();
        if (edtNotaRemessa->isVisible() && edtNotaRemessa->isEnabled())
            edtNotaRemessa->setFocus();
        ui::Abort();
    }
    chave.setValue(q.field(0).value());
}

// Locks three of the item's value fields while the invoice has an occurrence report, and releases
// them when it has none.
void TF_Nota_Entrada_Detalhe_Item_Novo::verificaBoletimNotaEntrada()
{
    // Where the detail does not ask for reports, the fields keep the state they had.
    if (m_detalhe.solicitarBoletimOcorrencia() != 1)
        return;
    // A missing reports part, a closed query and an empty one all count as no report.
    db::Query* bo = m_detalhe.Boletins ? m_detalhe.Boletins->Q_BO : nullptr;
    const bool comBoletim = bo && bo->active() && !bo->isEmpty();
    if (comBoletim)
        ui::Dialogs::instance().warning(QStringLiteral("Não é possível alterar o \"Valor Produtos\", pois existe Boletim de "
                                                       "Ocorrencia vinculado na Nota de Entrada "));
    // Sets the state both ways, so a call with no report enables these fields even if something
    // else had disabled them; order matters for any other lock on them.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit13, DBEdit3, DBEdit14})
        w->setEnabled(!comBoletim);
}

} // namespace korva
