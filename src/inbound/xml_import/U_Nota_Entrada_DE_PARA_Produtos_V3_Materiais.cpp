// The current mapping screen's material band: the material of each item with
// its units, conversion factor and stock quantity, the direct application
// and stock location the purchase orders give, the returned shipment, the
// searches of the grid and the category's search.
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "inbound/detail/itens/ImportacaoNotaEntrada.h"
#include "inbound/xml_import/OrdensCompraXml.h"
#include "ui/Connect.h"
#include "ui/DBBandedTableView.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QGroupBox>

#include <optional>
#include <stdexcept>

namespace korva {

namespace {

// Turns the material code set on a row of RxMemoryData into that row's name, units, factor,
// quantities, direct application and location. ligaMateriais hangs the handlers on the fields; a
// new code runs rxmDataProdutoChange, which reads the material, looks up the factor and then the
// location, while validaMaterial repeats the derivation over every row. These steps share the
// table's current row and its edit state: a factor found leaves the row posted, so whoever writes
// next must call editaItem first. The flags in geracao choose between the behaviours of the
// screens, and the searches supply values that go through the same field handlers.
const QString kMaterialBloqueado = QStringLiteral("Material não existe ou está bloqueado!");

// The material usable ('D') with its name, own unit and the purchase unit:
// the XML unit when the material converts it, else its own.
const QString kSqlMaterial = QStringLiteral(
    "SELECT /*PRG 1766*/ V.NOME, V.CODIGO_UNIDADE_MEDIDA UNIDADE_MEDIDA_PRINCIPAL,"
    " COALESCE((SELECT U.CODIGO_UNIDADE_MEDIDA FROM KORVA_MAT.CONVERSAO_UNIDADE C"
    "            JOIN KORVA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = C.UNIDADE_MEDIDA_CONVERSAO"
    "           WHERE C.CODIGO_MATERIAL = V.CODIGO_MATERIAL AND C.UNIDADE_MEDIDA_CONVERSAO = :UNIDADE),"
    "          V.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA"
    "  FROM KORVA_MAT.V_MATERIAL V WHERE V.CODIGO_MATERIAL = :CODIGO_MATERIAL AND V.SITUACAO = 'D'");

// AtualizaFatorConversao swaps the text UPPER(:UNIDADE) for a plain :UNIDADE when units are
// compared as stored. The replacement looks for exactly this spelling, so rewriting the fragment
// here would silently keep the upper-casing.
const QString kSqlFator = QStringLiteral(
    "SELECT /*PRG 1766*/ FATOR_CONVERSAO FROM KORVA_MAT.V_CONVERSAO_UNIDADE"
    " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND UNIDADE_MEDIDA_CONVERSAO = UPPER(:UNIDADE)");

// Takes the unit as given, with no UPPER, unlike the factor's query. A row found means the
// material has a conversion for that unit.
const QString kSqlUnidadeMaterial = QStringLiteral(
    "SELECT /*PRG 1766*/ 1 FROM KORVA_MAT.CONVERSAO_UNIDADE"
    " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND UNIDADE_MEDIDA_CONVERSAO = :UNIDADE");

// Asks for the unit in the general table, whatever the material. validaUnidadeMedida replaces the
// UPPER(:UNIDADE) fragment by its exact text, so the two have to change together.
const QString kSqlUnidade = QStringLiteral(
    "SELECT /*PRG 1766*/ 1 FROM KORVA_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA = UPPER(:UNIDADE)");

// A null flag counts as 0, so callers have just one more case to cover, the material that does not
// exist.
const QString kSqlAplicacaoDireta = QStringLiteral(
    "SELECT /*PRG 1766*/ COALESCE(APLICACAO_DIRETA, 0) FROM KORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL");

// A purchase request of kind 2 for the material in the process of a listed
// order of the supplier.
QString sqlSolicitacaoTipo2()
{
    // LIMIT 1 is enough because the caller asks whether a row exists and reads no column. The list
    // of orders comes from OrdensListadas and needs the ORDENS parameter bound beside the supplier
    // and the material.
    return QStringLiteral(
               "SELECT /*PRG 1766*/ 1 FROM KORVA_MAT.ORDEM_COMPRA O"
               "  JOIN KORVA_MAT.SOLICITACAO_COMPRA S"
               "    ON S.NUMERO_PROCESSO = O.NUMERO_PROCESSO AND S.ANO_PROCESSO = O.ANO_PROCESSO"
               " WHERE (O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA) IN ")
           + xml_import::OrdensListadas() + QStringLiteral(
               "   AND O.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND S.TIPO = 2 AND S.CODIGO_MATERIAL = :CODIGO_MATERIAL"
               " LIMIT 1");
}

// Case 1: direct orders, the items' kind of application, the material's own
// location when it is the company's.
QString sqlDiretaOrdemDireta(const QString& almoxarifados)
{
    // An item of kind 'A' gives 1 and one of kind 'E' gives 0; another kind or a null falls back
    // to the material's own flag. The caller reads the first row, so the lowest ID_ITEM_COMPRA
    // decides. When the material's location is not the company's there is no row at all, and the
    // caller writes 0 in both fields. The table name is joined into the text because a parameter
    // cannot stand for a table.
    return QStringLiteral(
               "SELECT /*PRG 1766*/ CASE I.TIPO_APLICACAO WHEN 'A' THEN 1 WHEN 'E' THEN 0"
               "        ELSE COALESCE(M.APLICACAO_DIRETA, 0) END APLICACAO_DIRETA, M.CODIGO_ALMOXARIFADO"
               "  FROM KORVA_MAT.ITEM_COMPRA I JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL"
               " WHERE I.CODIGO_MATERIAL = :CODIGO_MATERIAL AND (I.ANO_ORDEM_COMPRA, I.NUMERO_ORDEM_COMPRA) IN ")
           + xml_import::OrdensListadas()
           + QStringLiteral("   AND M.CODIGO_ALMOXARIFADO IN (SELECT A.CODIGO_ALMOXARIFADO FROM ") + almoxarifados
           + QStringLiteral(" A WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA) ORDER BY I.ID_ITEM_COMPRA");
}

// Case 2: the items' purchase requests; a material without an item keeps its own.
QString sqlDiretaSolicitacao()
{
    // The same fragment feeds the first half of the union and the NOT EXISTS of the second, so the
    // material's own values come out exactly when no item of the orders matches. Changing the
    // filter in just one of them would give both rows or neither. The LEFT JOIN keeps items that
    // have no purchase request.
    const QString itens = QStringLiteral(
                              "  FROM KORVA_MAT.ITEM_COMPRA I JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL"
                              "  LEFT JOIN KORVA_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA"
                              " WHERE I.CODIGO_MATERIAL = :CODIGO_MATERIAL AND (I.ANO_ORDEM_COMPRA, I.NUMERO_ORDEM_COMPRA) IN ")
                          + xml_import::OrdensListadas();
    // A request of kind 2 gives direct application 1; another kind, or no request, gives 0 even if
    // the material's own flag is 1. The location is the request's, or the material's when the
    // request has none. ORDEM exists to put the lowest item first, as the caller reads one row.
    return QStringLiteral("SELECT /*PRG 1766*/ APLICACAO_DIRETA, CODIGO_ALMOXARIFADO FROM ("
                          " SELECT CASE WHEN S.TIPO = 2 THEN 1 ELSE 0 END APLICACAO_DIRETA,"
                          "        COALESCE(S.CODIGO_ALMOXARIFADO, M.CODIGO_ALMOXARIFADO) CODIGO_ALMOXARIFADO,"
                          "        I.ID_ITEM_COMPRA ORDEM")
           + itens
           + QStringLiteral(" UNION ALL SELECT COALESCE(M.APLICACAO_DIRETA, 0), M.CODIGO_ALMOXARIFADO, NULL"
                            "  FROM KORVA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL"
                            "   AND NOT EXISTS (SELECT 1")
           + itens + QStringLiteral(")) D ORDER BY ORDEM NULLS LAST");
}

// Case 3: no orders: the material's own location when it is the company's,
// else the lowest of the company's holding it, else its own.
const QString kSqlDiretaSemOrdem = QStringLiteral(
    "SELECT /*PRG 1766*/ COALESCE(M.APLICACAO_DIRETA, 0) APLICACAO_DIRETA,"
    " CASE WHEN EXISTS (SELECT 1 FROM KORVA_MAT.V_ALMOXARIFADO A"
    "                    WHERE A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA)"
    "      THEN M.CODIGO_ALMOXARIFADO"
    "      ELSE COALESCE((SELECT MIN(E.CODIGO_ALMOXARIFADO) FROM KORVA_MAT.ESTOQUE E"
    "                       JOIN KORVA_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO"
    "                      WHERE E.CODIGO_MATERIAL = M.CODIGO_MATERIAL"
    "                        AND COALESCE(A.CODIGO_EMPRESA, :CODIGO_EMPRESA) = :CODIGO_EMPRESA),"
    "                    M.CODIGO_ALMOXARIFADO) END CODIGO_ALMOXARIFADO"
    "  FROM KORVA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL");

// The storage shipments of the supplier's customer entity with the material.
const QString kSqlNotasRemessa = QStringLiteral(
    " FROM KORVA_MAT.NOTA_SAIDA N"
    " JOIN KORVA_VEN.CATEGORIA_PEDIDO P ON P.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO"
    " JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
    " JOIN KORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE"
    " WHERE N.SITUACAO = 'I' AND P.REMESSA_ARMAZENAGEM = 1 AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"
    "   AND EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_SAIDA_PRODUTO I"
    "                 JOIN KORVA_VEN.PRODUTO R ON R.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
    "                WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND R.CODIGO_MATERIAL = :CODIGO_MATERIAL)");

// A material code as the database holds it; nullopt when the text is no number.
std::optional<double> codigoMaterial(const QString& texto)
{
    // The text is read with a decimal point whatever the user's locale: " 123 " gives 123, while
    // "12,5", "AB1" and an empty text give nullopt. Most callers turn nullopt into 0 and let the
    // query look for material 0; leMaterial and the code's validation treat it as a refusal.
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace

// Brings the row into edit before a write. It can be called repeatedly, since a row already in
// edit or insert is left alone with its pending values.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::editaItem()
{
    if (RxMemoryData->state() == db::DatasetState::Browse)
        RxMemoryData->edit();
}

namespace {

// The row posted as the field handlers do, and taken back into edit, so that
// whoever set the field goes on with the row.
void postaLinha(db::MemTable& t)
{
    // A row in Browse has nothing pending and is not put into edit either, so a caller that relies
    // on an open row must have opened it beforehand.
    if (t.state() == db::DatasetState::Browse)
        return;
    t.post();
    t.edit();
}

} // namespace

// Has to run before values are set on the rows, since the derivation hangs on these handlers and
// values set earlier would bring no name, unit or quantity with them.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ligaMateriais()
{
    db::MemTable& t = *RxMemoryData;
    db::Field& produto = t.fieldByName(QStringLiteral("ProdutoPara"));
    // The two handlers share the work on a code: validation refuses text that is no number and
    // sets the direct application, and the change looks the material up and fills the rest of the
    // row.
    produto.onValidate = [this](db::Field& f) { RxMemoryDataProdutoParaValidate(f); };
    produto.onChange = [this](db::Field& f) { rxmDataProdutoChange(f); };
    // Where the save registers a unit new to the material, a typed unit is taken as it is.
    if (!geracao.conversaoDoItem)
        t.fieldByName(QStringLiteral("UnidadeMaterial")).onValidate = [this](db::Field& f) {
            RxMemoryDataUnidadeMaterialValidate(f);
        };
    // Because the quantities hang on this event, code that sets a factor need not compute them
    // itself.
    t.fieldByName(QStringLiteral("FatorConversao")).onChange = [this](db::Field& f) {
        RxMemoryDataFatorConversaoChange(f);
    };
    t.fieldByName(QStringLiteral("NotaRemessa")).onValidate = [this](db::Field& f) { RxMemoryDataNotaRemessaValidate(f); };
}

// ---- F3 and the buttons ----

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1EditKeyDown(int Key)
{
    // F3 opens a search just for documents of kind NFe, and not while vImpostoEntradaAutomatico is
    // set.
    if (Key != Qt::Key_F3 || vEspecieXML != QLatin1String("NFe") || vImpostoEntradaAutomatico)
        return;
    // The field under the current column picks the search; in a column other than the three below
    // the key does nothing. The handlers ignore their argument, so passing the grid serves as a
    // mere placeholder.
    const QString campo = grdItens->columnFieldName(grdItens->currentIndex().column());
    if (campo == QLatin1String("UnidadeMaterial"))
        cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(grdItens);
    else if (campo == QLatin1String("CodigoAlmoxarifado"))
        cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(grdItens);
    else if (campo == QLatin1String("NotaRemessa"))
        cxGrid1DBBandedTableView1NotaRemessaPropertiesButtonClick(grdItens);
}

// Setting the code already runs the whole derivation, orders included. With a distribution, the
// direct application is then decided again: first the material's own flag, then 1 if a purchase
// request of kind 2 is found for the listed orders. So a material with flag 0 still ends with 1
// when its order came from such a request.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1Column2PropertiesButtonClick(QObject*)
{
    QString codigo;
    pesquisaColunaGrade(0, codigo);
    if (codigo.isEmpty())
        return;
    db::MemTable& t = *RxMemoryData;
    editaItem();
    t.fieldByName(QStringLiteral("ProdutoPara")).setAsString(codigo);
    // The handlers run by the assignment can post the row, for instance when a factor is found, so
    // it is opened again before AplicacaoDireta is written.
    editaItem();
    // Without a distribution the change event's derivation is all.
    if (geracao.semDistribuicao)
        return;
    db::Field& aplicacao = t.fieldByName(QStringLiteral("AplicacaoDireta"));
    db::Query q(this);
    q.setSql(kSqlAplicacaoDireta);
    q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setAsFloat(codigoMaterial(codigo).value_or(0));
    q.open();
    aplicacao.setAsInteger(q.isEmpty() ? 0 : q.fields().at(0)->asInteger());
    // Whether there are orders is judged here by the table RxMemoryOrdemCompra, while the query
    // and aplicacaoDiretaAlmoxarifado take their text from Memo_OrdemCompra. Both must describe
    // the same orders.
    const bool ordens = RxMemoryOrdemCompra->active() && !RxMemoryOrdemCompra->isEmpty();
    // The requests can only raise the flag from 0 to 1, so a material that is already direct saves
    // the query.
    if (aplicacao.asInteger() == 0 && ordens) {
        db::Query s(this);
        s.setSql(sqlSolicitacaoTipo2());
        s.paramByName(QStringLiteral("ORDENS")).setAsString(Memo_OrdemCompra.join(QLatin1Char('\n')));
        s.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(codFornec);
        s.paramByName(QStringLiteral("CODIGO_MATERIAL")).setAsFloat(codigoMaterial(codigo).value_or(0));
        s.open();
        if (!s.isEmpty())
            aplicacao.setAsInteger(1);
    }
    // Runs after the flag is final, because the request found above may just have turned the item
    // into a direct one.
    if (aplicacao.asInteger() == 1 && ordens)
        buscaEmpenhoOrdemCompra(codigoMaterial(codigo).value_or(0));
    GBDistribuicao->setVisible(aplicacao.asInteger() == 1 && !geracao.semDistribuicao);
}

// A typed code goes on to validaMaterial, which derives every row again and not just the edited
// one.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1ProdutoParaPropertiesValidate(
    const QString& DisplayValue)
{
    // The oldest screen has only the field's change event.
    if (!DisplayValue.trimmed().isEmpty() && !geracao.materialSoLinhaAtual)
        validaMaterial();
}

// Refuses text that is no number and presets the direct application from the material. A number
// that names no material passes with 0 here; it is rxmDataProdutoChange that refuses it, after its
// lookup finds nothing.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataProdutoParaValidate(db::Field& Sender)
{
    const QString codigo = Sender.asString();
    if (codigo.trimmed().isEmpty() || geracao.materialSoLinhaAtual)
        return;
    // A code that is no number names no material: refused, the row kept.
    const std::optional<double> numero = codigoMaterial(codigo);
    if (!numero)
        throw std::runtime_error(kMaterialBloqueado.toStdString());
    db::Query q(this);
    q.setSql(kSqlAplicacaoDireta);
    q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setAsFloat(*numero);
    q.open();
    const qint64 aplicacao = q.isEmpty() ? 0 : q.fields().at(0)->asInteger();
    RxMemoryData->fieldByName(QStringLiteral("AplicacaoDireta")).setAsInteger(aplicacao);
    // The distribution group follows the flag of the row being edited, and stays hidden on screens
    // without a distribution.
    GBDistribuicao->setVisible(aplicacao == 1 && !geracao.semDistribuicao);
}

namespace {

// With achou false the three texts are empty, and the caller cannot tell a code that is no number
// from a material that is missing or not in situation 'D'. Both are refused with the same message.
struct MaterialLido {
    bool achou = false;
    QString nome, principal, unidade;
};

// Reads the material without touching the row, so both derivations can decide on a refusal first.
// For a material kept in UN and a document in CX, principal is UN and unidade is CX if a
// conversion to CX exists; without one both are UN.
MaterialLido leMaterial(QObject* dono, const QString& codigo, const QString& unidadeXml)
{
    MaterialLido m;
    const std::optional<double> numero = codigoMaterial(codigo);
    if (!numero)
        return m;
    db::Query q(dono);
    q.setSql(kSqlMaterial);
    q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setAsFloat(*numero);
    q.paramByName(QStringLiteral("UNIDADE")).setAsString(unidadeXml);
    q.open();
    if (q.isEmpty())
        return m;
    m.achou = true;
    m.nome = q.fieldByName(QStringLiteral("NOME")).asString();
    m.principal = q.fieldByName(QStringLiteral("UNIDADE_MEDIDA_PRINCIPAL")).asString();
    m.unidade = q.fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).asString();
    return m;
}

} // namespace

// Works in a fixed order: name and units, factor of the material's unit, location and direct
// application, then factor of the document's unit. The row is left in edit so that whoever set the
// code can go on writing to it.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::rxmDataProdutoChange(db::Field&)
{
    db::MemTable& t = *RxMemoryData;
    const auto f = [&t](const char* nome) -> db::Field& { return t.fieldByName(QLatin1String(nome)); };
    const QString produto = f("ProdutoPara").asString();
    // An emptied code derives nothing, so units, factor and quantities keep what they had. It also
    // ends the call at once if clearing a refused code brings the event back here.
    if (produto.isEmpty())
        return;
    const QString unidade = f("UnidadeMedida").asString();
    const MaterialLido m = leMaterial(this, produto, geracao.unidadeComoGuardada ? unidade : unidade.toUpper());
    if (!m.achou) {
        // The refused code and its description are cleared before either way of telling it, so the
        // row does not keep a material that was not found, even when the exception leaves this
        // method.
        f("ProdutoPara").clear();
        f("DescricaoProdutoPara").clear();
        // An older screen tells it and goes on (the oldest names no document in front).
        if (geracao.recusaEmCaixa) {
            ui::Dialogs::instance().information(
                geracao.caixaSemDocumento ? kMaterialBloqueado : nNF + QStringLiteral(" - ") + kMaterialBloqueado,
                QStringLiteral("Material"));
            return;
        }
        throw std::runtime_error(kMaterialBloqueado.toStdString());
    }
    // The description is cut to its first 60 characters.
    f("DescricaoProdutoPara").setAsString(m.nome.left(60));
    f("UnidadeEstoque").setAsString(m.principal);
    // Where ligaMateriais wired it, this write passes through RxMemoryDataUnidadeMaterialValidate,
    // which looks the unit up for the code already on the row. The code must therefore be set
    // first, and even the material's own unit needs a row among its conversions.
    f("UnidadeMaterial").setAsString(m.unidade);
    // The oldest screen's factor is the document unit's alone.
    if (!f("UnidadeMaterial").asString().isEmpty() && !geracao.materialSoLinhaAtual)
        AtualizaFatorConversao(produto, f("UnidadeMaterial").asString());
    // AtualizaFatorConversao posts the row when it finds a factor, hence the return to edit.
    editaItem();
    // Comes before aplicacaoDiretaAlmoxarifado, which chooses its query by ordemCompraDireta.
    verificaOrdemCompraDireta();
    aplicacaoDiretaAlmoxarifado(geracao.materialSoLinhaAtual ? QStringLiteral("KORVA_MAT.V_ALMOXARIFADO")
                                                             : QStringLiteral("KORVA_MAT.ALMOXARIFADO"));
    postaLinha(t);
    // The document's unit has the last word on the factor. With UN at factor 1 and CX at 12, a
    // document in CX ends with 12; a document unit that has no conversion finds nothing and leaves
    // the factor of the material's unit in place.
    AtualizaFatorConversao(produto, f("UnidadeMedida").asString());
    editaItem();
}

// Picks one of three queries by the orders and by ordemCompraDireta, and writes the first row's
// location and flag. The table name given matters just for direct orders; the other two queries
// have theirs fixed. The row is left in edit for the caller to post.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::aplicacaoDiretaAlmoxarifado(const QString& tabelaAlmoxarifado)
{
    db::MemTable& t = *RxMemoryData;
    const std::optional<double> material = codigoMaterial(t.fieldByName(QStringLiteral("ProdutoPara")).asString());
    db::Query q(this);
    // A list holding nothing but blank lines counts as no orders, so the material's own data
    // decides.
    const bool ordens = !Memo_OrdemCompra.join(QLatin1Char('\n')).trimmed().isEmpty();
    if (ordens && ordemCompraDireta == 1)
        q.setSql(sqlDiretaOrdemDireta(tabelaAlmoxarifado));
    else if (ordens)
        q.setSql(sqlDiretaSolicitacao());
    else
        q.setSql(kSqlDiretaSemOrdem);
    // The query without orders has no ORDENS parameter, so it is bound under the same condition
    // that chose the text.
    if (ordens)
        q.paramByName(QStringLiteral("ORDENS")).setAsString(Memo_OrdemCompra.join(QLatin1Char('\n')));
    // The query by purchase requests does not filter by company and lacks this parameter, so its
    // presence is checked before binding.
    if (q.params().findParam(QStringLiteral("CODIGO_EMPRESA")))
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa);
    q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setAsFloat(material.value_or(0));
    q.open();
    editaItem();
    // No row gives location 0 and direct application 0, which replaces whatever an earlier code
    // left on the row.
    t.fieldByName(QStringLiteral("CodigoAlmoxarifado"))
        .setAsFloat(q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).asFloat());
    t.fieldByName(QStringLiteral("AplicacaoDireta"))
        .setAsInteger(q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("APLICACAO_DIRETA")).asInteger());
}

// Walks the rows by number, deriving each one that has a code, and then returns to the starting
// row in the state it was in. Nothing runs when the current row has no code, even if other rows
// have one.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::validaMaterial()
{
    db::MemTable& t = *RxMemoryData;
    const auto f = [&t](const char* nome) -> db::Field& { return t.fieldByName(QLatin1String(nome)); };
    if (!t.active() || t.isEmpty() || f("ProdutoPara").asString().isEmpty())
        return;
    if (geracao.materialSoLinhaAtual) {
        derivaLinhaAtual();
        return;
    }
    // The grid's edit of the current row goes on after the run.
    const bool editando = t.state() != db::DatasetState::Browse;
    // The pending edit is posted before the walk moves to other rows, so that the value just typed
    // is among those derived.
    if (editando)
        t.post();
    const int atual = t.recNo();
    for (int linha = 1; linha <= t.recordCount(); ++linha) {
        t.setRecNo(linha);
        const QString produto = f("ProdutoPara").asString();
        if (produto.isEmpty())
            continue;
        // The document's unit goes in as it stands, without the upper-casing that the change event
        // may apply.
        const MaterialLido m = leMaterial(this, produto, f("UnidadeMedida").asString());
        if (!m.achou) {
            // An automatic import stops at the first refused material, unless the screen tells its
            // refusals in a box. Otherwise the user is told, the code is cleared on that row and
            // the walk goes on with the next.
            if (ImportacaoNotaEntrada::atual().vImportacaoAutomatica && !geracao.recusaEmCaixa)
                throw std::runtime_error(kMaterialBloqueado.toStdString());
            ui::Dialogs::instance().information(
                geracao.recusaEmCaixa ? nNF + QStringLiteral(" - ") + kMaterialBloqueado : kMaterialBloqueado,
                QStringLiteral("Material"));
            t.edit();
            f("ProdutoPara").clear();
            f("DescricaoProdutoPara").clear();
            t.post();
            continue;
        }
        // A failure drops what is pending on the row and passes the error on, so the table is not
        // left in edit. Values posted earlier in the same pass stay, and the rows after it are not
        // visited.
        try {
            t.edit();
            f("DescricaoProdutoPara").setAsString(m.nome.left(60));
            f("UnidadeEstoque").setAsString(m.principal);
            f("UnidadeMaterial").setAsString(m.unidade);
            if (!f("UnidadeMaterial").asString().isEmpty())
                AtualizaFatorConversao(produto, f("UnidadeMaterial").asString());
            verificaOrdemCompraDireta();
            aplicacaoDiretaAlmoxarifado(QStringLiteral("KORVA_MAT.V_ALMOXARIFADO"));
            t.post();
            // Runs on the posted row; as in the change event, a factor for the document's unit
            // replaces the one found for the material's unit.
            AtualizaFatorConversao(produto, f("UnidadeMedida").asString());
            if (t.state() != db::DatasetState::Browse)
                t.post();
        } catch (...) {
            if (t.state() != db::DatasetState::Browse)
                t.cancel();
            throw;
        }
        t.setRecNo(linha);
        // Read from the posted row, once the orders or the material have settled the flag; rows
        // that are not direct are skipped.
        if (f("AplicacaoDireta").asInteger() == 1)
            buscaEmpenhoOrdemCompra(codigoMaterial(produto).value_or(0));
    }
    // Not reached when a row throws, in which case the cursor stays where the failure happened.
    t.setRecNo(atual);
    if (editando)
        t.edit();
}

// Looks for the factor of one unit of the material. When found, the row ends posted, in Browse;
// when not, its factor and its state are both left as they were. Callers that go on writing need
// editaItem after it, and those that must have the row posted check the state themselves.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AtualizaFatorConversao(const QString& CodigoMaterial,
                                                                     const QString& UnidadeDANFE)
{
    db::Query q(this);
    q.setSql(geracao.unidadeComoGuardada ? QString(kSqlFator).replace(QStringLiteral("UPPER(:UNIDADE)"), QStringLiteral(":UNIDADE"))
                                         : kSqlFator);
    q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setAsFloat(codigoMaterial(CodigoMaterial).value_or(0));
    q.paramByName(QStringLiteral("UNIDADE")).setAsString(UnidadeDANFE);
    q.open();
    if (q.isEmpty())
        return;
    editaItem();
    // The assignment runs RxMemoryDataFatorConversaoChange, which computes the quantities and puts
    // the row back into edit; the post below closes that edit.
    RxMemoryData->fieldByName(QStringLiteral("FatorConversao")).setAsFloat(q.fields().at(0)->asFloat());
    if (RxMemoryData->state() != db::DatasetState::Browse)
        RxMemoryData->post();
}

// Recomputes both quantities from the document's quantity, so running it twice with the same
// factor gives the same result. A quantity of 7 with factor 0.4536 gives 3.1752, stored as 3.175,
// while QuantidadeCompra stays 7. A null factor leaves the earlier quantities alone.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataFatorConversaoChange(db::Field& Sender)
{
    if (Sender.isNull())
        return;
    db::MemTable& t = *RxMemoryData;
    const double qtde = t.fieldByName(QStringLiteral("ProdutoQtde")).asFloat();
    t.fieldByName(QStringLiteral("QuantidadeCompra")).setAsFloat(qtde);
    // A quantity, not money: the system's ties-to-even Arredonda.
    t.fieldByName(QStringLiteral("QuantidadeConvertida")).setAsFloat(Arredonda(qtde * Sender.asFloat(), 3));
    // The row returns to edit because the factor may be set in the middle of other writes, which
    // would otherwise meet a posted row.
    postaLinha(t);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(QObject*)
{
    QString unidade;
    pesquisaColunaGrade(7, unidade);
    if (unidade.isEmpty())
        return;
    db::MemTable& t = *RxMemoryData;
    editaItem();
    t.fieldByName(QStringLiteral("UnidadeMaterial")).setAsString(unidade);
    const QString produto = t.fieldByName(QStringLiteral("ProdutoPara")).asString();
    // Screens flagged unidadeSemFator keep the earlier factor, and with it the converted quantity,
    // when a unit is picked.
    if (!produto.isEmpty() && !geracao.unidadeSemFator)
        AtualizaFatorConversao(produto, unidade);
    // AtualizaFatorConversao posts just when it finds a factor; this covers the row still open
    // because none was found or none was looked for.
    if (t.state() != db::DatasetState::Browse)
        t.post();
}

// Accepts a unit only when the row's material has a conversion for it, and refuses by throwing. It
// depends on the code already on the row: with no code the lookup is made for material 0.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataUnidadeMaterialValidate(db::Field& Sender)
{
    // Clearing the unit is no unit to check.
    if (Sender.asString().isEmpty())
        return;
    db::Query q(this);
    q.setSql(kSqlUnidadeMaterial);
    q.paramByName(QStringLiteral("CODIGO_MATERIAL"))
        .setAsFloat(codigoMaterial(RxMemoryData->fieldByName(QStringLiteral("ProdutoPara")).asString()).value_or(0));
    q.paramByName(QStringLiteral("UNIDADE")).setAsString(Sender.asString());
    q.open();
    if (q.isEmpty())
        throw std::runtime_error(S("Unidade de Medida não cadastrada para este material!").toStdString());
}

// Checks that the unit exists at all, without regard to a material. Either of the two flags makes
// the comparison exact; with neither, "cx" is looked up as "CX".
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::validaUnidadeMedida(const QString& unidade_medida)
{
    db::Query q(this);
    const bool comoEscrita = geracao.unidadeComoGuardada || geracao.unidadeGravadaComoEscrita;
    q.setSql(comoEscrita ? QString(kSqlUnidade).replace(QStringLiteral("UPPER(:UNIDADE)"), QStringLiteral(":UNIDADE"))
                         : kSqlUnidade);
    q.paramByName(QStringLiteral("UNIDADE")).setAsString(unidade_medida);
    q.open();
    // The message goes to recusa in two forms, bare and headed by the document.
    if (q.isEmpty())
        recusa(S("Unidade de Medida informada não existe! Por Favor verifique!"),
               comDocumento() + S("Unidade de Medida informada não existe! Por Favor verifique!"), ui::MsgType::Information,
               QStringLiteral("Nota Entrada"));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(QObject*)
{
    QString almoxarifado;
    pesquisaColunaGrade(5, almoxarifado);
    if (almoxarifado.isEmpty())
        return;
    editaItem();
    // A choice that is no number becomes 0. The row stays in edit here, unlike after picking a
    // unit or a shipment.
    RxMemoryData->fieldByName(QStringLiteral("CodigoAlmoxarifado")).setAsFloat(TextoParaValor(almoxarifado, 0));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1NotaRemessaPropertiesButtonClick(QObject*)
{
    QString nota;
    pesquisaColunaGrade(10, nota);
    if (nota.isEmpty())
        return;
    editaItem();
    // The assignment runs RxMemoryDataNotaRemessaValidate, which fills SequencialNotaSaida, so the
    // post below stores the number and its key together.
    RxMemoryData->fieldByName(QStringLiteral("NotaRemessa")).setAsFloat(TextoParaValor(nota, 0));
    if (RxMemoryData->state() != db::DatasetState::Browse)
        RxMemoryData->post();
}

// Keeps SequencialNotaSaida in step with the number typed: an empty number clears it, a number
// found sets it, and a number not found clears it before the refusal, so the key of an earlier
// shipment does not remain.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataNotaRemessaValidate(db::Field& Sender)
{
    db::Field& sequencial = RxMemoryData->fieldByName(QStringLiteral("SequencialNotaSaida"));
    if (Sender.isNull()) {
        sequencial.clear();
        return;
    }
    db::Query q(this);
    // A number can match more than one shipment; the ordering makes the lowest key the one taken.
    // The conditions are those of search 10, so a number picked there for the same supplier and
    // material is found again here.
    q.setSql(QStringLiteral("SELECT /*PRG 1766*/ N.SEQUENCIAL_NOTA_SAIDA") + kSqlNotasRemessa
             + QStringLiteral(" AND N.NOTA_SAIDA = :NOTA_SAIDA ORDER BY N.SEQUENCIAL_NOTA_SAIDA"));
    q.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(codigo_fornecedor);
    q.paramByName(QStringLiteral("CODIGO_MATERIAL"))
        .setAsFloat(codigoMaterial(RxMemoryData->fieldByName(QStringLiteral("ProdutoPara")).asString()).value_or(0));
    q.paramByName(QStringLiteral("NOTA_SAIDA")).setAsFloat(Sender.asFloat());
    q.open();
    if (q.isEmpty()) {
        sequencial.clear();
        throw std::runtime_error(S("Nota Remessa inválido ou não localizada.").toStdString());
    }
    sequencial.setAsFloat(q.fields().at(0)->asFloat());
}

// ---- the searches of the material band and of the titles ----

const QString& xml_import::SqlMateriaisDasOrdens()
{
    // Built on the first call and kept. It serves as the first half of the union in
    // PesquisaMaterial as well, so its three columns must keep matching in number and order the
    // three of the second half.
    static const QString sql = S("SELECT M.CODIGO_MATERIAL \"Código\","
                                 "  SUBSTR(CONCAT(I.ANO_ORDEM_COMPRA, '/', I.NUMERO_ORDEM_COMPRA), 1, 15) \"Ordem Compra\","
                                 "  M.NOME \"Descrição\""
                                 "  FROM KORVA_MAT.ITEM_COMPRA I"
                                 "  JOIN KORVA_MAT.V_MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL"
                                 " WHERE M.SITUACAO = 'D' AND (I.ANO_ORDEM_COMPRA, I.NUMERO_ORDEM_COMPRA) IN ")
                               + OrdensListadas();
    return sql;
}

// Hands out the very query leMaterial uses, so a reader elsewhere applies the same rule for units.
// Both CODIGO_MATERIAL and UNIDADE must be bound.
const QString& xml_import::SqlMaterialDoItem() { return kSqlMaterial; }

// Fills sql and adds to ps the parameters that the chosen text names; the caller runs the search.
// A kind not handled here returns 0 and leaves both untouched.
int xml_import::PesquisaMaterial(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& t, int tipo, QString& sql, db::Params& ps)
{
    // The searches by material follow the current row; without one the code is empty and is bound
    // as 0.
    const QString material = t.RxMemoryData->active() && !t.RxMemoryData->isEmpty()
                                 ? t.RxMemoryData->fieldByName(QStringLiteral("ProdutoPara")).asString()
                                 : QString();
    const auto parametroMaterial = [&] { ps.add(QStringLiteral("CODIGO_MATERIAL")).setAsFloat(codigoMaterial(material).value_or(0)); };
    switch (tipo) {
    case 0:
        // UNION ALL lets a material of the orders appear twice, once with its order and once
        // without. Material 50 on order 2020/7 shows up near the top with that order and again in
        // the full list with none.
        if (!t.Memo_OrdemCompra.isEmpty()) {
            // The orders' materials first, then every material.
            sql = S("SELECT /*PRG 1766*/ \"Código\", \"Ordem Compra\", \"Descrição\" FROM (") + SqlMateriaisDasOrdens()
                  + S(" UNION ALL SELECT M.CODIGO_MATERIAL, NULL, M.NOME FROM KORVA_MAT.V_MATERIAL M WHERE M.SITUACAO = 'D'"
                      ") X ORDER BY 2 NULLS LAST, 1");
            ps.add(QStringLiteral("ORDENS")).setAsString(t.Memo_OrdemCompra.join(QLatin1Char('\n')));
            return 2;
        }
        if (t.geracao.pesquisasAteSete) {
            sql = S("SELECT /*PRG 1766*/ CODIGO_MATERIAL \"Código\", NOME \"Descrição\" FROM KORVA_MAT.V_MATERIAL"
                    " WHERE SITUACAO = 'D' ORDER BY 1");
            return 2;
        }
        sql = S("SELECT /*PRG 1766*/ CODIGO_MATERIAL \"Código Material\", CODIGO_PRODUTO_IMPORTACAO \"Código Produto\","
                " NOME \"Descrição\" FROM KORVA_MAT.V_MATERIAL WHERE SITUACAO = 'D' ORDER BY 1");
        return 3;
    case 5:
        // Offers the company's locations that have a stock record of the material, whatever
        // quantity the record holds.
        sql = S("SELECT /*PRG 1766*/ A.CODIGO_ALMOXARIFADO \"Código\", A.DESCRICAO \"Descrição\""
                " FROM KORVA_MAT.V_ALMOXARIFADO A WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA"
                " AND EXISTS (SELECT 1 FROM KORVA_MAT.ESTOQUE E WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO"
                "               AND E.CODIGO_MATERIAL = :CODIGO_MATERIAL) ORDER BY 1");
        ps.add(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(t.CodigoEmpresa);
        parametroMaterial();
        return 2;
    case 6:
        sql = S("SELECT /*PRG 1766*/ CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\""
                " FROM KORVA_MAT.FORNECEDOR ORDER BY 1");
        return 2;
    case 7:
        // Reads the conversions that RxMemoryDataUnidadeMaterialValidate checks, so a unit picked
        // for the row's material passes that validation.
        sql = S("SELECT /*PRG 1766*/ U.CODIGO_UNIDADE_MEDIDA \"Código\", U.DESCRICAO \"Descrição\""
                " FROM KORVA_MAT.UNIDADE_MEDIDA U JOIN KORVA_MAT.CONVERSAO_UNIDADE C"
                "   ON C.UNIDADE_MEDIDA_CONVERSAO = U.CODIGO_UNIDADE_MEDIDA"
                " WHERE C.CODIGO_MATERIAL = :CODIGO_MATERIAL ORDER BY 1");
        parametroMaterial();
        return 2;
    // A group with the permission at 0 or null and an account of its own offers just that account;
    // with no account of its own, it offers the listed ones; with 1, every account. In each case
    // the account must be active and of a group of type 'D' or 'I'.
    case 8:
        // The accounts the material's group allows: its own, those listed for
        // it, or every one.
        sql = S("SELECT /*PRG 1766*/ DISTINCT E.CODIGO_EMPENHO \"Conta Contábil\", E.DESCRICAO \"Descrição\""
                "  FROM KORVA_GER.EMPENHO E"
                "  JOIN KORVA_GER.GRUPO_EMPENHO GE ON GE.SEQUENCIAL_GRUPO_EMPENHO = E.SEQUENCIAL_GRUPO_EMPENHO"
                "  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = :CODIGO_MATERIAL"
                "  JOIN KORVA_MAT.GRUPO G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO"
                " WHERE E.ATIVO = 1 AND GE.TIPO IN ('D', 'I')"
                "   AND ((COALESCE(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0 AND E.CODIGO_EMPENHO = G.CODIGO_EMPENHO)"
                "     OR (COALESCE(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0 AND G.CODIGO_EMPENHO IS NULL"
                "         AND E.CODIGO_EMPENHO IN (SELECT O.CODIGO_EMPENHO FROM KORVA_MAT.GRUPO_OBJETO_EMPENHO O"
                "                                   WHERE O.CODIGO_FAMILIA = M.CODIGO_FAMILIA"
                "                                     AND O.CODIGO_GRUPO = M.CODIGO_GRUPO))"
                "     OR G.PERMITE_TODAS_CONTAS_CONSUMO = 1)"
                " ORDER BY 1");
        parametroMaterial();
        return 2;
    case 9: {
        // The user's active cost objects; those of the account when it has two or more.
        db::MemTable& d = *t.RxMDistribuicaoCusto;
        // Without a distribution row the account is 0, and if no such account is found the search
        // stays unrestricted.
        const double conta = d.active() && !d.isEmpty() ? d.fieldByName(QStringLiteral("CodigoContaContabil")).asFloat() : 0;
        db::Query q(&t);
        q.setSql(QStringLiteral("SELECT /*PRG 1766*/ E.CODIGO_CONTA_CONTABIL,"
                                " (SELECT COUNT(*) FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO C"
                                "   WHERE C.CODIGO_CONTA_CONTABIL = E.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO"
                                "  FROM KORVA_GER.EMPENHO E WHERE E.CODIGO_EMPENHO = :codigo_empenho"));
        q.paramByName(QStringLiteral("codigo_empenho")).setAsFloat(conta);
        q.open();
        // One cost object registered for the account does not restrict the search: with 0 or 1 the
        // user sees all of their own, with 2 or more those that are also the account's.
        const bool restrito = !q.isEmpty() && q.fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asInteger() > 1;
        sql = S("SELECT /*PRG 1766*/ O.CODIGO_OBJETO_CUSTO \"Código\", O.DESCRICAO \"Descrição\""
                "  FROM KORVA_GER.OBJETO_CUSTO O"
                " WHERE O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO IN ("
                "       SELECT F.CODIGO_OBJETO_CUSTO FROM KORVA_GER.OBJETO_CUSTO_FUNCIONARIO F"
                "         JOIN KORVA_RH.FUNCIONARIO R ON R.CODIGO_FUNCIONARIO = F.CODIGO_FUNCIONARIO"
                "        WHERE R.USERNAME = UPPER(USER))");
        if (restrito) {
            sql += QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT C.CODIGO_OBJETO_CUSTO"
                                  " FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO C WHERE C.CODIGO_CONTA_CONTABIL = :CONTA)");
            // The parameter is added together with the text that names it, so the unrestricted
            // search carries no CONTA to bind.
            ps.add(QStringLiteral("CONTA")).setValue(q.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
        }
        // Appended last because the restriction above still belongs to the WHERE clause.
        sql += QStringLiteral(" ORDER BY 1");
        return 2;
    }
    case 10:
        // DISTINCT joins shipments that share number and date into one line; the number goes to
        // the row, and its validation finds the key.
        sql = S("SELECT /*PRG 1766*/ DISTINCT N.NOTA_SAIDA \"Nota Saída\", N.DATA_SAIDA \"Data Saída\"") + kSqlNotasRemessa
              + QStringLiteral(" ORDER BY 2");
        ps.add(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(t.codigo_fornecedor);
        parametroMaterial();
        return 2;
    default:
        return 0;
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_PesquisaClick(QObject* Sender)
{
    // Another sender is ignored, so the category's search opens from this button alone.
    if (Sender != b_Pesquisa)
        return;
    // The search window is created on first use and kept in F_PesquisaGlobal5 for the next ones.
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    const QVariant v = F_PesquisaGlobal5->Open(
        S("SELECT /*PRG 1766*/ SEQUENCIAL_CATEGORIA \"Código\", DESCRICAO \"Descrição\""
          " FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA ORDER BY DESCRICAO"),
        1, 2, 3, pgWordSearch);
    // A search closed without a choice leaves the category as it was.
    if (v.isNull() || !v.isValid() || v.toString().isEmpty())
        return;
    edt_CategoriaEntrada->setText(v.toString());
    // Setting the text from code does not move the focus out of the box, so its exit handler is
    // called by hand to treat the choice like a typed category.
    edt_CategoriaEntradaExit(edt_CategoriaEntrada);
}

} // namespace korva
