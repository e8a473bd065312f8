/*
 * Builds the dialog that links one inbound invoice to an order line for export, and fills in the
 * invoice's details. The invoice key is either typed or picked in the shared search window, and
 * both ways end in the same exit routine. That routine looks the key up and copies number, date,
 * series and supplier into the export row, or aborts when no such invoice exists. The search is
 * tied to the product and key of the line being edited in the header's item query.
 */
#include "sales/items/U_DigitacaoPedidoDetalheProdutoExportacao.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal5.h"
#include "sales/items/CamposItem.h"
#include "sales/items/U_DigitacaoPedidoDetalheProduto.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"
#include "core/Utf8.h"

#include <QGridLayout>
#include <QLabel>

namespace korva {

namespace {

} // namespace

// The item window is kept in m_item because the search needs its header to reach the current line.
TF_DigitacaoPedidoDetalheProdutoExportacao::TF_DigitacaoPedidoDetalheProdutoExportacao(
    TF_DigitacaoPedidoDetalheProduto* item, ui::DataSource* ds)
    : TF_DetailGrid5(item), m_item(item)
{
    setObjectName(QStringLiteral("F_DigitacaoPedidoDetalheProdutoExportacao"));
    setWindowTitle(S("Detalhe Itens Exportação"));
    auto* g = new QGridLayout;
    // The last argument makes a field read-only. It is set for the four invoice details, which the
    // user does not type: edtNotaEntradaExit fills them from the invoice key.
    const auto campo = [&](const char* nome, const char* dado, int largura, bool leitura) {
        return itens::CampoItem(this, ds, nome, dado, largura, leitura);
    };
    edtNumeroRE = campo("edtNumeroRE", "NUMERO_RE", 160, false);
    edtNotaEntrada = campo("edtNotaEntrada", "SEQUENCIAL_NOTA_ENTRADA", 100, false);
    B_NotaEntrada = new ui::SpeedButton(QStringLiteral("..."), this);
    B_NotaEntrada->setObjectName(QStringLiteral("B_NotaEntrada"));
    edtQuantidadeExportada = campo("edtQuantidadeExportada", "QUANTIDADE_EXPORTADA", 110, false);
    g->addWidget(new QLabel(S("Número R.E."), this), 0, 0);
    g->addWidget(edtNumeroRE, 0, 1, 1, 2);
    g->addWidget(new QLabel(S("Chave Nota de Entrada"), this), 1, 0);
    g->addWidget(edtNotaEntrada, 1, 1);
    g->addWidget(B_NotaEntrada, 1, 2);
    g->addWidget(new QLabel(S("Nota"), this), 2, 0);
    g->addWidget(campo("edtNumeroNota", "NOTA_ENTRADA", 100, true), 2, 1);
    g->addWidget(new QLabel(S("Série"), this), 2, 3);
    g->addWidget(campo("edtSerie", "SERIE", 50, true), 2, 4);
    g->addWidget(new QLabel(S("Data Entrada"), this), 3, 0);
    g->addWidget(campo("edtDataEntrada", "DATA_ENTRADA", 100, true), 3, 1);
    g->addWidget(new QLabel(S("Fornecedor"), this), 4, 0);
    g->addWidget(campo("edtFornecedor", "FORNECEDOR", 320, true), 4, 1, 1, 4);
    g->addWidget(new QLabel(S("Quantidade Exportada"), this), 5, 0);
    g->addWidget(edtQuantidadeExportada, 5, 1);
    g->setColumnStretch(5, 1);
    mainLayout()->addLayout(g);
    mainLayout()->addStretch(1);
    FirstTabField = edtNumeroRE;
    resize(560, 260);
    ui::ligaTeclaBusca(edtNotaEntrada, B_NotaEntrada);
    // Leaving the edit validates a typed key. B_NotaEntradaClick calls the same routine directly,
    // as setting the field in code does not make the edit lose the focus.
    edtNotaEntrada->onExit = [this](QObject*) { edtNotaEntradaExit(); };
    ui::on(B_NotaEntrada, &QAbstractButton::clicked, this, [this] { B_NotaEntradaClick(); });
}

// Offers the invoices that still have a balance for the line's product and writes the chosen key
// to the export row.
void TF_DigitacaoPedidoDetalheProdutoExportacao::B_NotaEntradaClick()
{
    // The search window is one global object, made on first use and then kept, so its SQL and
    // parameters have to be set on every call.
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    // Invoices of operation 1501/2501 of the line's material with a balance:
    // bought less exported by issued service invoices and linked on orders
    // not cancelled; never one this line holds already.
    const QString sql = QStringLiteral(
        "SELECT /*PRG#270*/ T.SEQUENCIAL_NOTA_ENTRADA \"Código\", T.DATA_ENTRADA \"Data Entrada\", T.ESPECIE \"Espécie\", "
        "T.SERIE \"Série\", T.NOTA_ENTRADA \"Documento\", concat(F.CODIGO_FORNECEDOR, '-', F.RAZAO_SOCIAL) \"Fornecedor\", "
        "I.QUANTIDADE \"Quantidade Compra\", I.UNIDADE_ENTRADA \"Unidade Medida\", "
        "I.QUANTIDADE - NVL((SELECT SUM(X.QUANTIDADE) FROM KORVA_MAT.ITEM_NOTA_EXPORTACAO X JOIN KORVA_MAT.ITEM_NOTA_SERVICO S "
        "ON S.SEQUENCIAL_ITEM_NOTA_SERVICO = X.SEQUENCIAL_ITEM_NOTA_SERVICO JOIN KORVA_MAT.NOTA_SAIDA NS ON "
        "NS.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA WHERE NS.SITUACAO = 'I' AND X.SEQUENCIAL_NOTA_ENTRADA = "
        "T.SEQUENCIAL_NOTA_ENTRADA AND X.CODIGO_MATERIAL = I.CODIGO_MATERIAL), 0) - NVL((SELECT SUM(E.QUANTIDADE_EXPORTADA) "
        "FROM KORVA_VEN.ITEM_PEDIDO_EXPORTACAO E JOIN KORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = "
        "E.SEQUENCIAL_ITEM_PEDIDO JOIN KORVA_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO WHERE "
        "NVL(PD.SITUACAO, 'A') <> 'C' AND E.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA AND E.CODIGO_MATERIAL = "
        "I.CODIGO_MATERIAL), 0) \"Saldo\" "
        "FROM KORVA_MAT.NOTA_ENTRADA T LEFT JOIN KORVA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = T.ID_NOTA_FISCAL "
        "JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR "
        "JOIN KORVA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA "
        "JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = I.CODIGO_MATERIAL "
        "WHERE TRUNC(I.CODIGO_NATUREZA_OPERACAO)::text IN ('1501', '2501') AND P.CODIGO_PRODUTO = :EXPORTACAO_PRODUTO "
        "AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_PEDIDO_EXPORTACAO J WHERE J.SEQUENCIAL_NOTA_ENTRADA = "
        "T.SEQUENCIAL_NOTA_ENTRADA AND J.SEQUENCIAL_ITEM_PEDIDO = CAST(:EXPORTACAO_ITEM AS numeric))");
    // The balance is a column alias, which a WHERE at the same level cannot use, hence the outer
    // SELECT. With 100 bought, 60 on issued service invoices and 25 linked to orders, the balance
    // is 15 and the invoice is listed; with 40 linked it is 0 and drops out. The NVL calls matter
    // here: without them an invoice never exported would have a null balance and be filtered out.
    const QString comSaldo = QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") B WHERE B.\"Saldo\" > 0");
    TF_PesquisaGlobal5* p = F_PesquisaGlobal5;
    db::Query& linha = m_item->cabecalho()->Q_Item_Pedido;
    // The text goes in before the parameters, since they are looked up by the names it contains.
    p->Query->setSql(comSaldo);
    p->Query->paramByName(QStringLiteral("EXPORTACAO_PRODUTO"))
        .setAsString(linha.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString().trimmed());
    // Leaves out invoices this line already holds. If the key were null, the comparison would
    // match no row and no invoice would be left out.
    p->Query->paramByName(QStringLiteral("EXPORTACAO_ITEM"))
        .setValue(linha.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).value());
    // A null result means nothing was chosen, and the export row stays as it was.
    const QVariant c = p->Open(comSaldo, 1, 1, 1, pgSingle);
    if (c.isNull())
        return;
    MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(c);
    // Fills in the invoice details at once instead of waiting for the user to pass through the
    // edit.
    edtNotaEntradaExit();
}

// Turns the invoice key into the details shown next to it. It serves both the typed and the
// searched key, so a check added here covers both.
void TF_DigitacaoPedidoDetalheProdutoExportacao::edtNotaEntradaExit()
{
    db::Field& nota = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    // A blank key is not an error here: the routine returns without a lookup, so the user can
    // leave the edit empty.
    if (nota.isNull())
        return;
    // The invoice must exist and have at least one item under one of the two operation codes.
    // TRUNC drops the decimals of the code before the comparison, so 1501.02 counts as 1501.
    db::Query q;
    q.setSql(QStringLiteral(
        "SELECT /*PRG#270*/ T.NOTA_ENTRADA, T.DATA_ENTRADA, T.SERIE, concat(F.CODIGO_FORNECEDOR, '-', F.RAZAO_SOCIAL) "
        "FORNECEDOR FROM KORVA_MAT.NOTA_ENTRADA T JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR "
        "WHERE T.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND EXISTS (SELECT 1 FROM KORVA_MAT.ITEM_ENTRADA I WHERE "
        "I.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA AND TRUNC(I.CODIGO_NATUREZA_OPERACAO)::text IN ('1501', "
        "'2501'))"));
    q.paramByName(QStringLiteral("NOTA")).setValue(nota.value());
    q.open();
    // The abort comes before the copy below, so a refused key never puts another invoice's details
    // in the row.
    if (q.isEmpty()) {
        ui::Dialogs::instance().warning(S("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste "
                                          "item! Por favor verifique!"));
        ui::Abort();
    }
    // Each name is both a column of the query and a field of the export row. The joined supplier
    // code and name carry the alias FORNECEDOR for this reason, and renaming one side alone would
    // break the copy.
    for (const char* c : {"NOTA_ENTRADA", "DATA_ENTRADA", "SERIE", "FORNECEDOR"})
        MainTable->fieldByName(QLatin1String(c)).setValue(q.fieldByName(QLatin1String(c)).value());
}

} // namespace korva
