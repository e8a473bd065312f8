// "Remessa Formação Lote": the items of an export order of the load list tied
// to an authorised lot-formation remittance invoice.
#include "billing/detalhe_romaneio/U_FaturamentoRemessaFormacaoLote.h"

#include "core/U_KORVA.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace korva {

namespace {

// The invoice's lot-formation items, one row per material, for an invoice
// row NF of the outer query.
const char* const kItensRemessa = R"sql(CROSS JOIN LATERAL (SELECT IT.CODIGO_MATERIAL, MAX(IT.UNIDADE_MEDIDA) UNIDADE_MEDIDA, SUM(IT.QUANTIDADE) QUANTIDADE
                       FROM KORVA_NFE.ITEM_NOTA IT
                       JOIN KORVA_MAT.NATUREZA_OPERACAO N ON N.CODIGO_NATUREZA_OPERACAO = TRUNC(IT.CFOP)
                      WHERE IT.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
                        AND N.REMESSA_FORMACAO_LOTE = 1
                      GROUP BY IT.CODIGO_MATERIAL) INF)sql";

// What was exported against invoice NF for material INF.CODIGO_MATERIAL by
// orders neither cancelled nor with a return report (%1: a further condition).
QString exportadoValido(const QString& condicao = {})
{
    return QStringLiteral(R"sql(NVL((SELECT SUM(E.QUANTIDADE_EXPORTADA)
              FROM KORVA_VEN.ITEM_PEDIDO_EXPORTACAO E
              JOIN KORVA_MAT.NOTA_SAIDA NE ON NE.SEQUENCIAL_NOTA_SAIDA = E.SEQUENCIAL_NOTA_SAIDA
              JOIN KORVA_VEN.ITEM_PEDIDO IE ON IE.SEQUENCIAL_ITEM_PEDIDO = E.SEQUENCIAL_ITEM_PEDIDO
              JOIN KORVA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = IE.SEQUENCIAL_PEDIDO
             WHERE NE.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
               AND E.CODIGO_MATERIAL = INF.CODIGO_MATERIAL
               AND NVL(PE.SITUACAO, ' ') <> 'C'
               AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B
                                WHERE B.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO)%1), 0))sql")
        .arg(condicao);
}

// Everything exported against the invoice for the material, cancelled orders included.
QString exportadoTotal()
{
    return QStringLiteral(R"sql(NVL((SELECT SUM(E.QUANTIDADE_EXPORTADA)
              FROM KORVA_VEN.ITEM_PEDIDO_EXPORTACAO E
              JOIN KORVA_MAT.NOTA_SAIDA NE ON NE.SEQUENCIAL_NOTA_SAIDA = E.SEQUENCIAL_NOTA_SAIDA
             WHERE NE.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
               AND E.CODIGO_MATERIAL = INF.CODIGO_MATERIAL), 0))sql");
}

// One selection of the item grid: the order's items matched with the
// invoice's items of the same material, while some of it is left to export.
QString selecaoItens(const QString& saldo, const QString& exportada, const QString& condicao, const QString& limite)
{
    // The five texts go in with one arg call, so a percent sign inside an inserted text is not
    // taken for a place marker. NUMERO_RE is padded to 30 characters, so a row without a number
    // holds blanks, not an empty text; the code that tests it trims first.
    return QStringLiteral(R"sql(SELECT /*PRG#4407*/ NF.ID_NOTA_FISCAL, NF.NUMERO NUMERO_DOCUMENTO, NF.RAZAO_SOCIAL NOME_DEST, NS.SEQUENCIAL_NOTA_SAIDA,
       I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PEDIDO, INF.CODIGO_MATERIAL, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,
       INF.UNIDADE_MEDIDA, %1 SALDO_REMESSA, %2 QTDE_EXPORTADA,
       RPAD(NVL(:NUMERO_RE::varchar, ' '), 30) NUMERO_RE
  FROM KORVA_NFE.NOTA_FISCAL NF
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
  %5
  JOIN KORVA_VEN.PRODUTO PR ON PR.CODIGO_MATERIAL = INF.CODIGO_MATERIAL
  JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO
 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND NF.SITUACAO = 'A'
   AND %3
   AND INF.QUANTIDADE > %4)sql")
        .arg(saldo, exportada, condicao, limite, QString::fromUtf8(kItensRemessa));
}

// Two selections in one query, the first by invoice id and the second by invoice number.
// VerificaNFe binds 0 to the one it does not want, so that an invoice is not listed twice. They
// differ in the quantity they propose: the first offers the whole balance, the second the order
// item's own quantity. ORDER BY 5 sorts by SEQUENCIAL_ITEM_PEDIDO, so a column added before it
// changes the sort.
QString sqlItens()
{
    // The item's own earlier export is left out of the balance, because confirming again replaces
    // it. With a lot of 100, 30 exported by other items and 20 by this one, the row offers 70. The
    // limit in the WHERE does count the 20, so the row is listed because 100 is above 50.
    const QString outros = exportadoValido(QStringLiteral("\n               AND E.SEQUENCIAL_ITEM_PEDIDO <> I.SEQUENCIAL_ITEM_PEDIDO"));
    return selecaoItens(QStringLiteral("INF.QUANTIDADE - ") + outros, QStringLiteral("INF.QUANTIDADE - ") + outros,
                        QStringLiteral("NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"), exportadoValido())
           + QStringLiteral("\nUNION ALL\n")
           + selecaoItens(QStringLiteral("INF.QUANTIDADE - ") + exportadoTotal(), QStringLiteral("I.QUANTIDADE"),
                          QStringLiteral("NF.NUMERO = :NUMERO_DOCUMENTO"), exportadoTotal())
           + QStringLiteral("\n ORDER BY 5");
}

// The messages hold accented letters and need UTF-8; fromLatin1 serves here for plain ASCII object
// and field names.
QString texto(const char* t) { return QString::fromUtf8(t); }

// Shared by the check of a posted row and the check under the lock at confirmation, so both
// refusals read the same.
const char* const kQtdeLote = "Atenção! A Qtde Exportada deve ser menor ou igual a Qtde Lote. Por favor verifique! ";

} // namespace

TF_FaturamentoRemessaFormacaoLote::TF_FaturamentoRemessaFormacaoLote(QWidget* parent) : TF_Single_Form5(parent)
{
    setupUi();
}

TF_FaturamentoRemessaFormacaoLote::~TF_FaturamentoRemessaFormacaoLote() = default;

void TF_FaturamentoRemessaFormacaoLote::setupUi()
{
    setObjectName(QStringLiteral("F_FaturamentoRemessaFormacaoLote"));
    setWindowTitle(QStringLiteral("Remessa Formação Lote"));
    B_Confirmar = Band.addButton(QStringLiteral("B_Confirmar"), QStringLiteral("&Ok"),
                                 QStringLiteral("Confirmar Remessa Formação Lote"));
    ui::on(B_Confirmar, &QAbstractButton::clicked, this, [this] { B_ConfirmarClick(B_Confirmar); });

    Q_Itens = new db::Query(this);
    Q_Itens->setObjectName(QStringLiteral("Q_Itens"));
    // The text is set once; VerificaNFe then changes just the parameters and opens the query
    // again.
    Q_Itens->setSql(sqlItens());
    // Edited rows stay in the query's cache. Nothing here applies them: B_ConfirmarClick reads the
    // values and GravaAlocacoes writes them with SQL of its own.
    Q_Itens->setCachedUpdates(true);
    Q_Itens->afterOpen = [this](db::Dataset& d) { Q_ItensAfterOpen(d); };
    Q_Itens->beforePost = [this](db::Dataset& d) { Q_ItensBeforePost(d); };
    DS_Itens = new ui::DataSource(Q_Itens, this);

    auto* painel = new QWidget(this);
    auto* g = new QGridLayout(painel);
    g->addWidget(new QLabel(QStringLiteral("Romaneio"), painel), 0, 0);
    lblRomaneio = new QLabel(painel);
    lblRomaneio->setObjectName(QStringLiteral("lblRomaneio"));
    g->addWidget(lblRomaneio, 0, 1);
    // These edits hold order and invoice numbers, hence no decimals and no thousands separator.
    const auto numero = [painel](const char* nome) {
        auto* e = new TNumEdit(painel);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDecimals(0);
        e->SetShowSeparator(false);
        return e;
    };
    const auto botao = [painel](const char* nome) {
        auto* b = new ui::SpeedButton(QStringLiteral("..."), painel);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    g->addWidget(new QLabel(QStringLiteral("Pedido"), painel), 1, 0);
    edtPedido = numero("edtPedido");
    btnPedido = botao("btnPedido");
    lblCliente = new QLabel(painel);
    lblCliente->setObjectName(QStringLiteral("lblCliente"));
    g->addWidget(edtPedido, 1, 1);
    g->addWidget(btnPedido, 1, 2);
    g->addWidget(lblCliente, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("NFe Lote"), painel), 2, 0);
    edtNFeLote = numero("edtNFeLote");
    btnNFeLote = botao("btnNFeLote");
    lblDestinatario = new QLabel(painel);
    lblDestinatario->setObjectName(QStringLiteral("lblDestinatario"));
    g->addWidget(edtNFeLote, 2, 1);
    g->addWidget(btnNFeLote, 2, 2);
    g->addWidget(lblDestinatario, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Número RE"), painel), 3, 0);
    edtNumeroRE = new ui::Edit(painel);
    edtNumeroRE->setObjectName(QStringLiteral("edtNumeroRE"));
    // The same 30 characters to which the item query pads NUMERO_RE; change both together.
    edtNumeroRE->setMaxLength(30);
    g->addWidget(edtNumeroRE, 3, 1, 1, 3);
    mainLayout()->addWidget(painel);

    grdItens = new ui::DBGrid(this);
    grdItens->setObjectName(QStringLiteral("grdItens"));
    grdItens->setDataSource(DS_Itens);
    grdItens->setColumns({{QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Produto"), true},
                          {QStringLiteral("DESCRICAO_PRODUTO"), QStringLiteral("Descrição"), true},
                          {QStringLiteral("UNIDADE_MEDIDA"), QStringLiteral("Unidade"), true},
                          {QStringLiteral("SALDO_REMESSA"), QStringLiteral("Qtde Lote"), true},
                          {QStringLiteral("QTDE_EXPORTADA"), QStringLiteral("Qtde Exportada"), false},
                          {QStringLiteral("NUMERO_RE"), QStringLiteral("Número RE"), false}});
    mainLayout()->addWidget(grdItens, 1);

    // The panel is in no layout, so that it can lie over the other controls; VerificaNFe gives it
    // its size and place when it shows it.
    pnlAguarde = new QFrame(this);
    pnlAguarde->setObjectName(QStringLiteral("pnlAguarde"));
    pnlAguarde->setFrameShape(QFrame::Box);
    auto* va = new QVBoxLayout(pnlAguarde);
    va->addWidget(new QLabel(QStringLiteral("Por favor aguarde... Localizando os dados da NFe Lote Informada"), pnlAguarde));
    pnlAguarde->hide();

    // Leaving a field starts its check: the order goes to VerificaPedido, the invoice to
    // VerificaNFe, and the RE number is copied to the rows. The search buttons and F3 end in the
    // same two checks, so a chosen value is tested like a typed one.
    edtPedido->onExit = [this](QObject* s) { edtPedidoExit(s); };
    edtNFeLote->onEnter = [this](QObject* s) { edtNFeLoteEnter(s); };
    edtNFeLote->onExit = [this](QObject* s) { edtNFeLoteExit(s); };
    edtNumeroRE->onExit = [this](QObject* s) { edtNumeroREExit(s); };
    edtPedido->installEventFilter(this);
    edtNFeLote->installEventFilter(this);
    ui::on(btnPedido, &QAbstractButton::clicked, this, [this] { btnPedidoClick(btnPedido); });
    ui::on(btnNFeLote, &QAbstractButton::clicked, this, [this] { btnNFeLoteClick(btnNFeLote); });
}

bool TF_FaturamentoRemessaFormacaoLote::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == edtPedido && key == Qt::Key_F3) {
            // The handler may leave by an exception, as ui::Abort() does, and none may pass
            // through Qt's event dispatch, so it runs inside ui::guard. Returning true afterwards
            // stops the edit from handling F3 itself.
            ui::guard([this, key] { edtPedidoKeyDown(edtPedido, key); });
            return true;
        }
        if (watched == edtNFeLote && key == Qt::Key_F3) {
            ui::guard([this, key] { edtNFeLoteKeyDown(edtNFeLote, key); });
            return true;
        }
    }
    return TF_Single_Form5::eventFilter(watched, event);
}

// Starts from an empty form at each show, so nothing chosen for an earlier load list stays.
// FSequencialRomaneio must be set before this runs, since the label, the order search and the
// order check all read it.
void TF_FaturamentoRemessaFormacaoLote::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    lblRomaneio->setText(QString::number(qint64(FSequencialRomaneio)));
    FSequencialPedido = FSequencialPedidoOLD = FIDNotaFiscal = FIDNotaFiscalOld = FNumeroNFe = FNumeroNFeOld = 0;
    edtPedido->clear();
    edtNFeLote->clear();
    lblCliente->clear();
    lblDestinatario->clear();
    edtNumeroRE->clear();
    edtNumeroRE->setEnabled(false);
    LimpaItens();
    db::Query q;
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ P.SEQUENCIAL_PEDIDO FROM KORVA_VEN.PEDIDO P
 WHERE P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio)sql"));
    q.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(FSequencialRomaneio);
    q.open();
    // With a single order in the load list there is nothing to choose, so it is filled in and
    // checked as if typed. With none or several the field stays empty for the user.
    if (q.recordCount() == 1) {
        edtPedido->SetValue(q.field(0).asFloat());
        VerificaPedido();
    }
}

// The RE edit is closed along with the rows, because its number is meant for loaded rows;
// VerificaNFe opens it again once it has found some.
void TF_FaturamentoRemessaFormacaoLote::LimpaItens()
{
    Q_Itens->close();
    edtNumeroRE->setEnabled(false);
}

// ---- the order ----

void TF_FaturamentoRemessaFormacaoLote::edtPedidoExit(QObject*) { VerificaPedido(); }

// Accepts the order in the edit if it belongs to this load list and its category is marked
// VENDA_EXPORTACAO_LOTE, and shows the customer's name. A different order drops the chosen
// invoice, because the rows pair one order's items with one invoice.
void TF_FaturamentoRemessaFormacaoLote::VerificaPedido()
{
    FSequencialPedido = edtPedido->Value();
    // Both the invoice id and its number must be 0 before VerificaNFe is called; it then takes its
    // empty branch, which closes the rows and clears the labels.
    const auto semPedido = [this] {
        lblCliente->clear();
        FSequencialPedidoOLD = 0;
        FIDNotaFiscal = 0;
        edtNFeLote->SetValue(0);
        VerificaNFe();
    };
    if (FSequencialPedido <= 0) {
        semPedido();
        return;
    }
    // A null answer covers an unknown order, one of another load list and one of another category
    // alike. The load list goes into the condition as a qint64, because arg() would write a double
    // of 1234567 as "1.23457e+06".
    const QVariant nome = BuscaValor(QStringLiteral(R"sql(KORVA_VEN.PEDIDO P
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  JOIN KORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO)sql"),
                                     QStringLiteral("C.NOME_FANTAZIA"), QStringLiteral("P.SEQUENCIAL_PEDIDO"),
                                     QStringLiteral("CP.VENDA_EXPORTACAO_LOTE = 1 AND P.SEQUENCIAL_ROMANEIO = %1")
                                         .arg(qint64(FSequencialRomaneio)),
                                     FSequencialPedido);
    if (nome.isNull()) {
        ui::Dialogs::instance().warning(texto("Atenção! Pedido não localizado. Por favor verifique! "));
        // The fields are cleared before ui::Abort(), which leaves the method at once.
        semPedido();
        ui::Abort();
    }
    lblCliente->setText(nome.toString());
    // Leaving the field with the same order keeps the invoice and the quantities already typed in
    // the rows.
    if (FSequencialPedido != FSequencialPedidoOLD) {
        edtNFeLote->SetValue(0);
        FIDNotaFiscal = 0;
        VerificaNFe();
    }
    FSequencialPedidoOLD = FSequencialPedido;
}

void TF_FaturamentoRemessaFormacaoLote::edtPedidoKeyDown(QObject* Sender, int Key)
{
    if (Key == Qt::Key_F3)
        btnPedidoClick(Sender);
}

void TF_FaturamentoRemessaFormacaoLote::btnPedidoClick(QObject*)
{
    // The search form is created once and kept in a global, so its query and options are set anew
    // at each use.
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->close();
    p.Query->setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ P.SEQUENCIAL_PEDIDO "Pedido", C.NOME_FANTAZIA "Nome Fantasia"
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  JOIN KORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND CP.VENDA_EXPORTACAO_LOTE = 1
   AND UPPER(NVL(C.NOME_FANTAZIA, ' ')) LIKE :WordSearch
 ORDER BY P.SEQUENCIAL_PEDIDO)sql"));
    // Only the load list is bound here; :WordSearch is left to the search form.
    p.Query->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(FSequencialRomaneio);
    p.ResultField = 1;
    p.WordSearch = true;
    const QVariant escolhido = p.Open();
    // Closing the search without a choice leaves the form as it was.
    if (escolhido.isNull())
        return;
    edtPedido->SetValue(escolhido.toDouble());
    VerificaPedido();
}

// ---- the remittance invoice ----

void TF_FaturamentoRemessaFormacaoLote::edtNFeLoteEnter(QObject*) { FNumeroNFeOld = edtNFeLote->Value(); }

void TF_FaturamentoRemessaFormacaoLote::edtNFeLoteExit(QObject*)
{
    // Another number typed over a chosen invoice replaces it: the grid never
    // mixes two invoices.
    if (edtNFeLote->Value() != FNumeroNFeOld)
        FIDNotaFiscal = 0;
    // The number was noted on entering the field. If 400 was chosen and 500 is typed, the id has
    // just become 0 and the search goes by number; if nothing changed, VerificaNFe returns early
    // and keeps the rows.
    VerificaNFe();
}

// Loads the rows for the current order and invoice, by id when one is known and otherwise by the
// typed number. The Old members hold the last invoice handled and serve to tell whether anything
// changed.
void TF_FaturamentoRemessaFormacaoLote::VerificaNFe()
{
    FNumeroNFe = edtNFeLote->Value();
    // Reading again would throw away quantities typed in the rows. The number must be above 0
    // here, so that an emptied field still reaches the clearing branch below.
    if (FIDNotaFiscalOld == FIDNotaFiscal && FNumeroNFe == FNumeroNFeOld && FNumeroNFe > 0)
        return;
    if (FIDNotaFiscal <= 0 && FNumeroNFe <= 0) {
        edtNFeLote->SetValue(0);
        lblDestinatario->clear();
        FIDNotaFiscalOld = FNumeroNFeOld = 0;
        LimpaItens();
        return;
    }
    pnlAguarde->setGeometry(rect());
    pnlAguarde->raise();
    pnlAguarde->show();
    // open() below blocks this thread, so the panel must be painted first or the user would not
    // see it.
    QApplication::processEvents();
    Q_Itens->close();
    // While only the number is known this binds 0, and the half of the query that goes by id is
    // not the one meant to answer.
    Q_Itens->paramByName(QStringLiteral("ID_NOTA_FISCAL")).setAsFloat(FIDNotaFiscal);
    Q_Itens->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(FSequencialPedido);
    // An RE number already typed is put in each row as it is read.
    Q_Itens->paramByName(QStringLiteral("NUMERO_RE")).setAsString(edtNumeroRE->text().trimmed());
    // With a known id the number is bound as 0, otherwise the second half of the query would add
    // the same invoice's rows again.
    Q_Itens->paramByName(QStringLiteral("NUMERO_DOCUMENTO")).setAsFloat(FIDNotaFiscal > 0 ? 0 : FNumeroNFe);
    try {
        Q_Itens->open();
    } catch (...) {
        // The panel covers the whole form and must go on failure too, before the error travels on.
        pnlAguarde->hide();
        throw;
    }
    pnlAguarde->hide();
    if (Q_Itens->isEmpty()) {
        edtNumeroRE->setEnabled(false);
        // Remembering the number that found nothing lets the user leave the field again without
        // the same warning. The query stays open but empty, and B_ConfirmarClick refuses that.
        FIDNotaFiscalOld = FIDNotaFiscal;
        FNumeroNFeOld = FNumeroNFe;
        ui::Dialogs::instance().warning(
            texto("Atenção! NFe Lote não localizada ou não possuem Qtde a Serem Exportada. Por favor verifique! "));
        ui::Abort();
    }
    lblDestinatario->setText(Q_Itens->fieldByName(QStringLiteral("NOME_DEST")).asString());
    // The first row supplies whichever was missing, the id for a typed number or the number for an
    // invoice chosen in the search. Setting the Old members to the same values makes the next call
    // return early.
    FIDNotaFiscal = FIDNotaFiscalOld = Q_Itens->fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
    edtNFeLote->SetValue(Q_Itens->fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asFloat());
    FNumeroNFe = FNumeroNFeOld = edtNFeLote->Value();
    edtNumeroRE->setEnabled(true);
}

void TF_FaturamentoRemessaFormacaoLote::edtNFeLoteKeyDown(QObject* Sender, int Key)
{
    if (Key == Qt::Key_F3)
        btnNFeLoteClick(Sender);
}

// Driven by the order's materials, so that the search reads only the
// invoices that carry them.
QString TF_FaturamentoRemessaFormacaoLote::SqlPesquisaNFe()
{
    // The inner selection C picks the invoices holding a material of the order; the IN test then
    // drops their other materials, so that the sum counts just what this order can use. Grouping
    // includes the unit, so an invoice with materials in two units gives two rows. The parameter
    // occurs twice in the text and is set once, by name.
    return QStringLiteral(R"sql(SELECT /*PRG#4407*/ X.ID_NOTA_FISCAL "Chave", X.DATA_EMISSAO "Data Emissão", X.ESPECIE "Espécie", X.SERIE "Série",
       X.NUMERO "Documento", X.RAZAO_SOCIAL "Cliente", SUM(X.QUANTIDADE) "Qtde Enviada", X.UNIDADE_MEDIDA "Unidade Medida"
  FROM (SELECT NF.ID_NOTA_FISCAL, NF.DATA_EMISSAO, NS.ESPECIE, NF.SERIE, NF.NUMERO, NF.RAZAO_SOCIAL,
               INF.CODIGO_MATERIAL, INF.UNIDADE_MEDIDA, INF.QUANTIDADE
          FROM (SELECT DISTINCT IT.ID_NOTA_FISCAL
                  FROM KORVA_VEN.ITEM_PEDIDO I
                  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                  JOIN KORVA_NFE.ITEM_NOTA IT ON IT.CODIGO_MATERIAL = PR.CODIGO_MATERIAL
                 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) C
          JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = C.ID_NOTA_FISCAL
          JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
          %1
         WHERE NF.SITUACAO = 'A'
           AND INF.CODIGO_MATERIAL IN (SELECT PR.CODIGO_MATERIAL
                                         FROM KORVA_VEN.ITEM_PEDIDO I
                                         JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                                        WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
           AND INF.QUANTIDADE > %2) X
 GROUP BY X.ID_NOTA_FISCAL, X.DATA_EMISSAO, X.ESPECIE, X.SERIE, X.NUMERO, X.RAZAO_SOCIAL, X.UNIDADE_MEDIDA
 ORDER BY X.DATA_EMISSAO DESC, X.ID_NOTA_FISCAL DESC)sql")
                            .arg(QString::fromUtf8(kItensRemessa), exportadoValido());
}

void TF_FaturamentoRemessaFormacaoLote::btnNFeLoteClick(QObject*)
{
    // The search starts from the order's materials, so without an order it has nothing to go by.
    if (FSequencialPedido <= 0) {
        ui::Dialogs::instance().warning(texto("Atenção! É necessário informa o Pedido. Por favor verifique! "));
        ui::setActiveControl(this, edtPedido);
        ui::Abort();
    }
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
    const QString sql = SqlPesquisaNFe();
    p.Query->close();
    p.Query->setSql(sql);
    p.Query->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(FSequencialPedido);
    const QVariant escolhido = p.Open(sql, 1, 1, 1, pgWordSearch);
    if (escolhido.isNull())
        return;
    // The former invoice is forgotten entirely before the chosen id is set, so that no old number
    // is compared with it.
    FIDNotaFiscalOld = FNumeroNFe = FNumeroNFeOld = 0;
    FIDNotaFiscal = escolhido.toDouble();
    // A number of 0 rules out the early return in VerificaNFe, so even the same invoice chosen
    // again is read afresh; the number then comes from the first row.
    edtNFeLote->SetValue(0);
    VerificaNFe();
}

// ---- items ----

void TF_FaturamentoRemessaFormacaoLote::Q_ItensAfterOpen(db::Dataset& DataSet)
{
    // The two quantities that Q_ItensBeforePost compares get the same display format.
    for (const char* c : {"SALDO_REMESSA", "QTDE_EXPORTADA"})
        DataSet.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.000"));
}

void TF_FaturamentoRemessaFormacaoLote::Q_ItensBeforePost(db::Dataset& DataSet)
{
    // The edit is cancelled before the message, so the row goes back to its former values. The
    // abort then leaves the handler, so the post does not happen and the second check is not
    // reached.
    const auto recusa = [&DataSet](const char* t) {
        DataSet.cancel();
        ui::Dialogs::instance().warning(texto(t));
        ui::Abort();
    };
    // Taking the whole balance is allowed: 70 of 70 passes, 70.001 does not.
    if (DataSet.fieldByName(QStringLiteral("QTDE_EXPORTADA")).asFloat()
        > DataSet.fieldByName(QStringLiteral("SALDO_REMESSA")).asFloat())
        recusa(kQtdeLote);
    // The trim is needed because a row without a number holds 30 blanks from the query.
    if (DataSet.fieldByName(QStringLiteral("NUMERO_RE")).asString().trimmed().isEmpty())
        recusa("Atenção! É obrigatório informar o Número RE. Por favor verifique! ");
}

// Gives the typed RE number to the rows that have none; a number already in a row is kept.
void TF_FaturamentoRemessaFormacaoLote::edtNumeroREExit(QObject*)
{
    const QString re = edtNumeroRE->text().trimmed();
    if (re.isEmpty() || !Q_Itens->active())
        return;
    for (Q_Itens->first(); !Q_Itens->eof(); Q_Itens->next()) {
        if (!Q_Itens->fieldByName(QStringLiteral("NUMERO_RE")).asString().trimmed().isEmpty())
            continue;
        Q_Itens->edit();
        Q_Itens->fieldByName(QStringLiteral("NUMERO_RE")).setAsString(re);
        // Each post runs Q_ItensBeforePost, so a row whose quantity is above its balance stops the
        // loop with a warning and the rows after it stay without the number.
        Q_Itens->post();
    }
    Q_Itens->first();
}

// ---- confirmation ----

void TF_FaturamentoRemessaFormacaoLote::GravaAlocacoes(db::Session& Sessao, const std::vector<Alocacao>& Alocacoes)
{
    const auto num = [](double v) { return QVariant(v); };
    // Locks come first for all the allocations, before any balance is read. Each one takes the
    // NOTA_SAIDA rows of the whole invoice in a fixed order, so a second confirmation of the same
    // invoice waits here until the first one ends. The caller must have a transaction open, since
    // the locks last as long as it does.
    for (const Alocacao& a : Alocacoes) {
        db::Params trava;
        trava.add(QStringLiteral("s")).setValue(num(a.notaSaida));
        Sessao.exec(QStringLiteral(R"sql(SELECT /*PRG#4407*/ NS.SEQUENCIAL_NOTA_SAIDA FROM KORVA_MAT.NOTA_SAIDA NS
 WHERE NS.ID_NOTA_FISCAL = (SELECT ID_NOTA_FISCAL FROM KORVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :s::numeric)
 ORDER BY NS.SEQUENCIAL_NOTA_SAIDA
   FOR UPDATE)sql"),
                    trava);
    }
    // Each allocation is checked and written before the next, so two order items of one material
    // cannot take the same balance. From a lot of 100 with nothing exported, a first item of 60
    // passes; a second of 60 finds 40 left and is refused.
    for (const Alocacao& a : Alocacoes) {
        db::Params p;
        p.add(QStringLiteral("item")).setValue(num(a.itemPedido));
        p.add(QStringLiteral("material")).setValue(num(a.material));
        p.add(QStringLiteral("nota")).setValue(num(a.notaSaida));
        p.add(QStringLiteral("quantidade")).setValue(num(a.quantidade));
        // The balance as it stands now, under the lock.
        const db::Result saldo = Sessao.exec(QStringLiteral(R"sql(SELECT /*PRG#4407*/ CASE WHEN :quantidade::numeric <= INF.QUANTIDADE - %1 THEN 1 ELSE 0 END
  FROM KORVA_MAT.NOTA_SAIDA NSA
  JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NSA.ID_NOTA_FISCAL
  %2
  JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = :item::numeric
 WHERE NSA.SEQUENCIAL_NOTA_SAIDA = :nota::numeric
   AND INF.CODIGO_MATERIAL = :material::numeric)sql")
                                                 .arg(exportadoValido(QStringLiteral(
                                                          "\n               AND E.SEQUENCIAL_ITEM_PEDIDO <> I.SEQUENCIAL_ITEM_PEDIDO")),
                                                      QString::fromUtf8(kItensRemessa)),
                                             p);
        // No row means that the invoice has no lot-formation item of this material or that the
        // order item is gone, and is refused like a balance too small. The comparison itself is
        // done by the database in numeric, not here in double.
        if (saldo.rows() == 0 || saldo.text(0, 0) != QLatin1String("1"))
            throw SaldoExcedido();
        // The earlier row for the same item, material and NOTA_SAIDA goes before the new one is
        // added, so confirming again replaces the quantity and does not add to it. This is why the
        // balance above leaves the item's own export out.
        db::Params d;
        d.add(QStringLiteral("item")).setValue(num(a.itemPedido));
        d.add(QStringLiteral("material")).setValue(num(a.material));
        d.add(QStringLiteral("nota")).setValue(num(a.notaSaida));
        Sessao.exec(QStringLiteral(R"sql(DELETE /*PRG#4407*/ FROM KORVA_VEN.ITEM_PEDIDO_EXPORTACAO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :item::numeric
   AND SEQUENCIAL_NOTA_SAIDA = :nota::numeric
   AND CODIGO_MATERIAL = :material::numeric)sql"),
                    d);
        db::Params i;
        i.add(QStringLiteral("item")).setValue(num(a.itemPedido));
        i.add(QStringLiteral("material")).setValue(num(a.material));
        i.add(QStringLiteral("quantidade")).setValue(num(a.quantidade));
        i.add(QStringLiteral("re")).setValue(a.numeroRE);
        i.add(QStringLiteral("nota")).setValue(num(a.notaSaida));
        Sessao.exec(QStringLiteral(R"sql(INSERT /*PRG#4407*/ INTO KORVA_VEN.ITEM_PEDIDO_EXPORTACAO
       (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, CODIGO_MATERIAL, QUANTIDADE_EXPORTADA, NUMERO_RE,
        SEQUENCIAL_NOTA_SAIDA)
VALUES (nextval('korva_ven.sq_item_pedido_expedir'), :item::numeric, :material::numeric, :quantidade::numeric,
        :re::varchar, :nota::numeric))sql"),
                    i);
    }
}

// Checks the form, posts a row still being edited, copies the rows into allocations and writes
// them in one transaction. Either all of them are stored or, when the transaction was opened here,
// none.
void TF_FaturamentoRemessaFormacaoLote::B_ConfirmarClick(QObject*)
{
    // The abort ends the method, so the checks below run in order and the first one that fails
    // decides the message and the focus.
    const auto recusa = [this](const char* t, QWidget* foco) {
        ui::Dialogs::instance().warning(texto(t));
        ui::setActiveControl(this, foco);
        ui::Abort();
    };
    if (edtPedido->Value() <= 0)
        recusa("É obrigatório informar o Pedido.", edtPedido);
    if (edtNFeLote->Value() <= 0)
        recusa("É obrigatório informar a NFe Lote.", edtNFeLote);
    if (edtNumeroRE->text().trimmed().isEmpty())
        recusa("É obrigatório informar o Número RE.", edtNumeroRE);
    if (!Q_Itens->active() || Q_Itens->isEmpty())
        recusa("Não existem itens para serem incluídos.", edtNumeroRE);

    db::Session& s = *db::Session::defaultSession();
    // Stays false until the transaction is looked at below, so a failure in the post before that
    // cannot roll back a transaction opened by the caller.
    bool minha = false;
    try {
        // A row still in edit would miss its check; posting it runs Q_ItensBeforePost, which may
        // refuse and end the confirmation here.
        if (Q_Itens->state() == db::DatasetState::Edit || Q_Itens->state() == db::DatasetState::Insert)
            Q_Itens->post();
        std::vector<Alocacao> alocacoes;
        for (int r = 0; r < Q_Itens->recordCount(); ++r) {
            // Values are read by row index, so the grid's current row does not move.
            const auto v = [this, r](const char* c) { return Q_Itens->fieldByName(QString::fromLatin1(c)).valueAt(r); };
            alocacoes.push_back({v("SEQUENCIAL_ITEM_PEDIDO").toDouble(), v("CODIGO_MATERIAL").toDouble(),
                                 v("QTDE_EXPORTADA").toDouble(), v("SEQUENCIAL_NOTA_SAIDA").toDouble(),
                                 v("NUMERO_RE").toString().trimmed()});
        }
        // If the caller already has a transaction open, the writes join it, and its commit or
        // rollback is left to the caller.
        minha = !s.inTransaction();
        if (minha)
            s.startTransaction();
        GravaAlocacoes(s, alocacoes);
        if (minha)
            s.commit();
    } catch (const ui::SilentAbort&) {
        // The row check has already warned the user, and it fails before a transaction is opened
        // here, so this goes on with neither message nor rollback.
        throw;
    } catch (const SaldoExcedido&) {
        // Rolling back before the message frees the invoice's locks, so that other workstations do
        // not wait while the dialog is open.
        if (minha && s.inTransaction())
            s.rollback();
        ui::Dialogs::instance().warning(texto(kQtdeLote));
        ui::Abort();
    } catch (const std::exception& e) {
        if (minha && s.inTransaction())
            s.rollback();
        // A database error carries its own text in message(); the what() of others is decoded as
        // UTF-8.
        const auto* banco = dynamic_cast<const db::DbError*>(&e);
        ui::Dialogs::instance().error(QStringLiteral("Falha ao inserir a Remessa Formação Lote. Erro: ")
                                      + (banco ? banco->message() : QString::fromUtf8(e.what())));
        ui::Abort();
    }
    // Reached only after the writes succeeded; each refusal above aborts and leaves the dialog
    // open with its rows for correction.
    accept();
}

} // namespace korva
