// The order header's delivery data: the delivery date, the customer's order
// number, the delivery place and its re-deliveries, the freight modality.
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/RowAsRead.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal5.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBTableView.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

namespace {

// Background of the delivery date while its box is unticked; HabilitaDataEntrega switches between
// this grey and white.
const QColor kMenu(240, 240, 240);
// Shown by ValidaPedidoCliente when the customer requires an order number and the order has none
// that counts.
const char kPedidoCliente[] = "Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!";

// Only the Base role changes, which Qt uses as the background of text entry widgets; text and
// button colours stay as they were.
void pinta(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

// Creates an edit bound to one field of the given source. The object name and the field are read
// as Latin-1, so both must be plain ASCII.
ui::DBEdit* edita(QWidget* pai, const char* nome, const char* campo, ui::DataSource* ds, int largura)
{
    auto* e = new ui::DBEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    e->setFixedWidth(largura);
    return e;
}

QLabel* rotulo(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QLatin1String(nome));
    return l;
}

} // namespace

// Builds the delivery and freight pages, gives the three queries their SQL and connects the
// handlers. Nothing is opened here: IniciaEntrega loads the order's data once these widgets exist.
void TF_DigitacaoPedidoDetalhe::setupEntrega()
{
    // Without the order form there is no source, and the edits below are created with a null one.
    ui::DataSource* ds = F_DigitacaoPedido ? &F_DigitacaoPedido->DS_MainTable : nullptr;
    Q_LocalEntrega.setParent(this);
    Q_LocalEntrega.setObjectName(QStringLiteral("Q_LocalEntrega"));
    // One query serves both the customer's address and the list of places. The LEFT JOIN keeps the
    // customer's row even when there is no place. A SEQUENCIAL_LOCAL_ENTREGA of 0 or null lists
    // all the places, any other value only that one; LOCAL_ENTREGA 0 blanks the place's address
    // columns. So 0 with 1 lists all the places with their addresses, and 7 with 1 lists place 7
    // alone.
    Q_LocalEntrega.setSql(QStringLiteral(R"sql(SELECT /*PRG#270*/
       CASE WHEN C.ENDERECO IS NULL THEN NULL ELSE 'Endereço: ' || C.ENDERECO || ' ' || NVL(C.NUMERO, '') END ENDERECO_CLIENTE,
       CASE WHEN C.BAIRRO IS NULL THEN NULL ELSE 'Bairro: ' || C.BAIRRO END BAIRRO_CLIENTE,
       CASE WHEN C.CIDADE IS NULL THEN NULL ELSE 'Cidade: ' || C.CIDADE END CIDADE_CLIENTE,
       CASE WHEN C.CEP IS NULL THEN NULL ELSE 'Cep: ' || C.CEP END CEP_CLIENTE,
       CASE WHEN C.UF IS NULL THEN NULL ELSE 'UF: ' || C.UF END UF_CLIENTE,
       CASE WHEN CAST(:LOCAL_ENTREGA AS numeric) = 0 OR L.ENDERECO IS NULL THEN NULL
            ELSE 'Endereço: ' || L.ENDERECO || ' ' || NVL(L.NUMERO, '') END ENDERECO_LOCAL_ENTREGA,
       CASE WHEN CAST(:LOCAL_ENTREGA AS numeric) = 0 OR L.BAIRRO IS NULL THEN NULL ELSE 'Bairro: ' || L.BAIRRO END BAIRRO_LOCAL_ENTREGA,
       CASE WHEN CAST(:LOCAL_ENTREGA AS numeric) = 0 OR L.CIDADE IS NULL THEN NULL ELSE 'Cidade: ' || L.CIDADE END CIDADE_LOCAL_ENTREGA,
       CASE WHEN CAST(:LOCAL_ENTREGA AS numeric) = 0 OR L.CEP IS NULL THEN NULL ELSE 'Cep: ' || L.CEP END CEP_LOCAL_ENTREGA,
       CASE WHEN CAST(:LOCAL_ENTREGA AS numeric) = 0 OR L.UF IS NULL THEN NULL ELSE 'UF: ' || L.UF END UF_LOCAL_ENTREGA,
       L.SEQUENCIAL_LOCAL_ENTREGA,
       KORVA_FIN.PKG_CLIENTE__RETORNA_LOCAL_ENTREGA(C.CODIGO_CLIENTE, L.SEQUENCIAL_LOCAL_ENTREGA) DESCRICAO_LOCAL_ENTREGA
  FROM KORVA_FIN.CLIENTE C
  LEFT JOIN KORVA_FIN.LOCAL_ENTREGA L ON L.CODIGO_CLIENTE = C.CODIGO_CLIENTE
                                     AND (NVL(CAST(:SEQUENCIAL_LOCAL_ENTREGA AS numeric), 0) = 0
                                          OR L.SEQUENCIAL_LOCAL_ENTREGA = CAST(:SEQUENCIAL_LOCAL_ENTREGA AS numeric))
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY L.SEQUENCIAL_LOCAL_ENTREGA)sql"));
    DS_LocalEntrega.setDataset(&Q_LocalEntrega);
    Q_HistoricoReentrega.setParent(this);
    Q_HistoricoReentrega.setObjectName(QStringLiteral("Q_HistoricoReentrega"));
    // The LEFT JOINs keep a report that has no reason or no delivery record. The newest comes
    // first, and the report's id settles equal dates.
    Q_HistoricoReentrega.setSql(QStringLiteral(R"sql(SELECT /*PRG#270*/ CPE.SEQUENCIAL_ROMANEIO_REENTREGA, B.ID_BOLETIM_OCORRENCIA_DEV,
       M.CODIGO_MOTIVO_DEVOLUCAO_VENDA || ' - ' || M.DESCRICAO MOTIVO_OCORRENCIA, B.OBSERVACAO, B.USUARIO, B.DATA
  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B
  LEFT JOIN KORVA_VEN.MOTIVO_DEVOLUCAO_VENDA M ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA
  LEFT JOIN KORVA_VEN.CONTROLE_PEDIDO_ENTREGAS CPE ON CPE.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
                                                  AND CPE.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
 WHERE B.SEQUENCIAL_PEDIDO = :sequencial_pedido AND B.OPERACAO = 'R'
 ORDER BY B.DATA DESC, B.ID_BOLETIM_OCORRENCIA_DEV)sql"));
    // The order's number is set at each opening, so closing and opening the query is enough to
    // follow another order.
    Q_HistoricoReentrega.beforeOpen = [this](db::Dataset&) {
        Q_HistoricoReentrega.paramByName(QStringLiteral("sequencial_pedido")).setValue(campo("SEQUENCIAL_PEDIDO").value());
    };
    DS_HistoricoReentrega.setDataset(&Q_HistoricoReentrega);
    Q_ModalidadePadrao.setParent(this);
    Q_ModalidadePadrao.setObjectName(QStringLiteral("Q_ModalidadePadrao"));
    // PADRAO is 1 for the customer's own modality and for the company's default, and sorting on it
    // puts a default first, which CarregaModalidadeFrete relies on. COBRAR_FRETE_VENDA is taken
    // from the customer only on the customer's own modality and is 0 on the others. Modalities 3
    // and 4 are listed only if VERSAO_XML_NFE starts with 4 or higher; a missing version counts as
    // 0.
    Q_ModalidadePadrao.setSql(QStringLiteral(R"sql(SELECT /*PRG#270*/ M.CODIGO_MODALIDADE_FRETE,
       SUBSTR(M.CODIGO_MODALIDADE_FRETE || ' - ' || M.DESCRICAO, 1, 120) DESC_MODALIDADE,
       CASE WHEN M.CODIGO_MODALIDADE_FRETE = C.CODIGO_MODALIDADE_FRETE THEN 1
            WHEN TRIM(M.CODIGO_MODALIDADE_FRETE::text) = TRIM(PAR.FRETE_PADRAO) THEN 1 ELSE 0 END PADRAO,
       CASE WHEN M.CODIGO_MODALIDADE_FRETE = C.CODIGO_MODALIDADE_FRETE THEN NVL(C.COBRAR_FRETE_VENDA, 0) ELSE 0 END COBRAR_FRETE_VENDA
  FROM KORVA_FIS.MODALIDADE_FRETE_NFE M
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = :CODIGO_CLIENTE
  LEFT JOIN KORVA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = :CODIGO_EMPRESA
 WHERE M.CODIGO_MODALIDADE_FRETE NOT IN (3, 4)
    OR NVL(NULLIF(SUBSTR(PAR.VERSAO_XML_NFE, 1, 1), ''), '0') >= '4'
 ORDER BY PADRAO DESC, M.CODIGO_MODALIDADE_FRETE)sql"));
    DS_ModalidadePadrao.setDataset(&Q_ModalidadePadrao);

    // "&Entrega": load order, the customer's numbers, the place, the re-deliveries.
    // Scrolled: the page never makes the header taller.
    auto* externo = new QVBoxLayout(Tab_LocalEntrega);
    externo->setContentsMargins(0, 0, 0, 0);
    auto* rolagem = new QScrollArea(Tab_LocalEntrega);
    // The page follows the area's size, and scroll bars appear once it cannot shrink further.
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto* pagina = new QWidget(rolagem);
    rolagem->setWidget(pagina);
    externo->addWidget(rolagem);
    auto* v = new QVBoxLayout(pagina);
    auto* topo = new QHBoxLayout;
    DBEdit10 = edita(Tab_LocalEntrega, "DBEdit10", "ORDEM_CARREGAMENTO", ds, 60);
    DBEdit10->setReadOnly(true);
    // This edit already exists and is moved to this page. Qt hides a widget when its parent
    // changes, so it must be made visible again.
    DBEdit12->setParent(Tab_LocalEntrega);
    DBEdit12->setVisible(true);
    DBEdit12->setReadOnly(false);
    DBEdit16 = edita(Tab_LocalEntrega, "DBEdit16", "OBS_CONT", ds, 200);
    // The casts give the three pairs one common type, which the braced list needs.
    for (auto [texto, w] : {std::pair{"Ordem", static_cast<QWidget*>(DBEdit10)},
                            std::pair{"Pedido Cliente", static_cast<QWidget*>(DBEdit12)},
                            std::pair{"Filial Cliente", static_cast<QWidget*>(DBEdit16)}}) {
        topo->addWidget(new QLabel(S(texto), Tab_LocalEntrega));
        topo->addWidget(w);
    }
    topo->addStretch(1);
    // Adding the row to the page's layout also moves its widgets from the tab to the scrolled
    // page, so they scroll with the rest.
    v->addLayout(topo);
    PageControlEntrega = new QTabWidget(Tab_LocalEntrega);
    PageControlEntrega->setObjectName(QStringLiteral("PageControlEntrega"));
    auto* local = new QWidget(PageControlEntrega);
    local->setObjectName(QStringLiteral("tabLocal"));
    PageControlEntrega->addTab(local, S("Local"));
    auto* g = new QGridLayout(local);
    auto* principal = new QGroupBox(S("Endereço do Cliente"), local);
    auto* fp = new QVBoxLayout(principal);
    lb_endereco_cliente = rotulo(principal, "lb_endereco_cliente");
    lb_bairro_cliente = rotulo(principal, "lb_bairro_cliente");
    lb_cidade_cliente = rotulo(principal, "lb_cidade_cliente");
    lb_cep_cliente = rotulo(principal, "lb_cep_cliente");
    lb_uf_cliente = rotulo(principal, "lb_uf_cliente");
    for (QLabel* l : {lb_endereco_cliente, lb_bairro_cliente, lb_cidade_cliente, lb_cep_cliente, lb_uf_cliente})
        fp->addWidget(l);
    auto* outro = new QGroupBox(S("Local de Entrega"), local);
    auto* fo = new QGridLayout(outro);
    check_enderecoprincipal = new QCheckBox(S("Endereço Principal"), local);
    check_enderecoprincipal->setObjectName(QStringLiteral("check_enderecoprincipal"));
    check_outro = new QCheckBox(S("Outro"), local);
    check_outro->setObjectName(QStringLiteral("check_outro"));
    DBLookupComboBox2 = new ui::DBLookupComboBox(outro);
    DBLookupComboBox2->setObjectName(QStringLiteral("DBLookupComboBox2"));
    // The combo lists the rows of Q_LocalEntrega, showing the address and returning the place's
    // number. It has no link to the order's field; DBLookupComboBox2Exit copies the pick there.
    DBLookupComboBox2->setListSource(&DS_LocalEntrega);
    DBLookupComboBox2->setKeyField(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"));
    DBLookupComboBox2->setListField(QStringLiteral("ENDERECO_LOCAL_ENTREGA"));
    DBLookupComboBox2->setMinimumWidth(360);
    B_Local_Entrega = new ui::SpeedButton(QStringLiteral("..."), outro);
    B_Local_Entrega->setObjectName(QStringLiteral("B_Local_Entrega"));
    B_Local_Entrega->setToolTip(S("Pesquisa o local de entrega"));
    lb_bairro_local_entrega = rotulo(outro, "lb_bairro_local_entrega");
    lb_cidade_local_entrega = rotulo(outro, "lb_cidade_local_entrega");
    lb_cep_local_entrega = rotulo(outro, "lb_cep_local_entrega");
    lb_uf_local_entrega = rotulo(outro, "lb_uf_local_entrega");
    fo->addWidget(DBLookupComboBox2, 0, 0);
    fo->addWidget(B_Local_Entrega, 0, 1);
    // Row 0 holds the combo and its button; the four labels take rows 1 to 4 across both columns.
    int linha = 1;
    for (QLabel* l : {lb_bairro_local_entrega, lb_cidade_local_entrega, lb_cep_local_entrega, lb_uf_local_entrega})
        fo->addWidget(l, linha++, 0, 1, 2);
    g->addWidget(check_enderecoprincipal, 0, 0);
    g->addWidget(check_outro, 0, 1);
    g->addWidget(principal, 1, 0);
    g->addWidget(outro, 1, 1);
    // Column 2 is empty and takes the spare width, which keeps the two address groups side by side
    // at the left.
    g->setColumnStretch(2, 1);
    tabHistoricoReentrega = new QWidget(PageControlEntrega);
    tabHistoricoReentrega->setObjectName(QStringLiteral("tabHistoricoReentrega"));
    // Whether this tab is seen is decided for each order by AbreHistoricoReentrega.
    PageControlEntrega->addTab(tabHistoricoReentrega, S("Histórico Reentrega"));
    auto* vh = new QVBoxLayout(tabHistoricoReentrega);
    gridHistoricoReentrega = new ui::DBTableView(tabHistoricoReentrega);
    gridHistoricoReentrega->setObjectName(QStringLiteral("gridHistoricoReentrega"));
    gridHistoricoReentrega->setDataSource(&DS_HistoricoReentrega);
    gridHistoricoReentrega->setReadOnly(true);
    const auto coluna = [](const char* f, const char* t, int largura) {
        ui::DatasetModel::Column c;
        c.fieldName = QLatin1String(f);
        // The titles hold accented letters in UTF-8, which the Latin-1 reading used for the field
        // names would garble.
        c.title = QString::fromUtf8(t);
        c.readOnly = true;
        c.width = largura;
        return c;
    };
    gridHistoricoReentrega->setColumns({coluna("SEQUENCIAL_ROMANEIO_REENTREGA", "Romaneio", 80),
                                        coluna("ID_BOLETIM_OCORRENCIA_DEV", "Boletim Ocorrência", 120),
                                        coluna("MOTIVO_OCORRENCIA", "Motivo", 240), coluna("OBSERVACAO", "Observação", 300),
                                        coluna("USUARIO", "Usuário", 90), coluna("DATA", "Data", 130)});
    vh->addWidget(gridHistoricoReentrega);
    v->addWidget(PageControlEntrega, 1);

    // "&Fretes".
    auto* f = new QFormLayout(TabFretes);
    edtValorFrete = edita(TabFretes, "edtValorFrete", "VALOR_FRETE", ds, 100);
    dblkModalidadeFrete = new ui::DBLookupComboBox(TabFretes);
    dblkModalidadeFrete->setObjectName(QStringLiteral("dblkModalidadeFrete"));
    dblkModalidadeFrete->setListSource(&DS_ModalidadePadrao);
    dblkModalidadeFrete->setKeyField(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
    dblkModalidadeFrete->setListField(QStringLiteral("DESC_MODALIDADE"));
    dblkModalidadeFrete->setMinimumWidth(420);
    // A plain check box, not bound to the order: its click handler writes COBRAR_FRETE_VENDA, and
    // the other methods set the box back from that field.
    chkCobrarFrete = new QCheckBox(S("Cobrar Frete do Cliente"), TabFretes);
    chkCobrarFrete->setObjectName(QStringLiteral("chkCobrarFrete"));
    f->addRow(S("Modalidade Frete"), dblkModalidadeFrete);
    f->addRow(QString(), chkCobrarFrete);
    f->addRow(S("Valor do Frete "), edtValorFrete);

    // Both boxes listen to clicked, which Qt emits for the user's click and not for setChecked.
    ui::on(check_enderecoprincipal, &QAbstractButton::clicked, this, [this] { check_enderecoprincipalClick(); });
    ui::on(check_outro, &QAbstractButton::clicked, this, [this] { check_outroClick(); });
    // Runs on a pick and again on leaving the combo. The second run writes nothing, because the
    // order already holds the same key.
    ui::on(DBLookupComboBox2, &QComboBox::activated, this, [this] { DBLookupComboBox2Exit(); });
    DBLookupComboBox2->onExit = [this](QObject*) { DBLookupComboBox2Exit(); };
    ui::on(B_Local_Entrega, &QAbstractButton::clicked, this, [this] { B_Local_EntregaClick(); });
    // The pick reaches the order here, not when the list is read again.
    ui::on(dblkModalidadeFrete, &QComboBox::activated, this, [this] {
        if (!editando() && !inserindo())
            MainTable->edit();
        campo("CODIGO_MODALIDADE_FRETE").setValue(dblkModalidadeFrete->keyValue());
        dblkModalidadeFreteCloseUp();
    });
    // A click on an order merely being viewed puts it in edit first. The field is written before
    // cxDBCheckBox1PropertiesChange, which reads the field and not the box.
    ui::on(chkCobrarFrete, &QAbstractButton::clicked, this, [this] {
        if (!editando() && !inserindo())
            MainTable->edit();
        campo("COBRAR_FRETE_VENDA").setAsInteger(chkCobrarFrete->isChecked() ? 1 : 0);
        cxDBCheckBox1PropertiesChange();
    });
    dtDataEntrega->onEnter = [this](QObject*) { AdrockDBDateTimeEdit1Enter(); };
    dtDataEntrega->onExit = [this](QObject*) { AdrockDBDateTimeEdit1Exit(); };
    DBEdit12->onExit = [this](QObject*) { DBEdit12Exit(); };
}

// Brings both pages in line with the current order. The queries are opened before the combos get
// their keys, and the place's labels are filled after the combo, because they are looked up by its
// key.
void TF_DigitacaoPedidoDetalhe::IniciaEntrega()
{
    for (QWidget* w : {Tab_LocalEntrega, TabFretes})
        PageControl1->setTabVisible(PageControl1->indexOf(w), true);
    HabilitaDataEntrega();
    // For an order being inserted the requirement is not read here and keeps its present value.
    if (!inserindo())
        vExigeInfPedidoCompraXML = BuscaValor(QStringLiteral("KORVA_FIN.CLIENTE"), QStringLiteral("EXIGE_INF_PEDIDO_COMPRA_XML"),
                                              QStringLiteral("CODIGO_CLIENTE"), {}, campo("CODIGO_CLIENTE").value())
                                       .toInt();
    const QVariant local = campo("SEQUENCIAL_LOCAL_ENTREGA").value();
    // Null converts to 0, so a null and a 0 both mean delivery at the customer's main address.
    const bool temLocal = local.toDouble() > 0;
    // With a place, only that place is read; without one, the list is read with its address
    // columns blank.
    AbreLocalEntrega(temLocal ? local : QVariant(0), temLocal ? 1 : 0);
    // While this is set, the click handlers of both boxes return at once.
    m_ajustandoLocal = true;
    check_enderecoprincipal->setChecked(!temLocal);
    // Exactly one of the two boxes is ticked, and only the ticked one is enabled. The user
    // switches by unticking it, which ticks and enables the other.
    check_enderecoprincipal->setEnabled(!temLocal);
    check_outro->setChecked(temLocal);
    check_outro->setEnabled(temLocal);
    m_ajustandoLocal = false;
    DBLookupComboBox2->setEnabled(temLocal);
    B_Local_Entrega->setEnabled(temLocal);
    DBLookupComboBox2->setKeyValue(temLocal ? local : QVariant());
    MostraLocalEntrega();
    AbreHistoricoReentrega();
    // Must come before the modality is read below, since for a new order it may write the default
    // one into the order.
    CarregaModalidadeFrete();
    // The order as read: the boxes follow it without writing.
    const QVariant modalidade = campo("CODIGO_MODALIDADE_FRETE").value();
    dblkModalidadeFrete->setKeyValue(modalidade);
    // Freight can be charged to the customer with no modality, with 0 or with 3, the same rule as
    // in dblkModalidadeFreteCloseUp.
    const bool cobravel = modalidade.isNull() || modalidade.toInt() == 0 || modalidade.toInt() == 3;
    const bool aberto = campo("FECHADO").asInteger() == 0;
    chkCobrarFrete->setEnabled(cobravel && aberto);
    chkCobrarFrete->setChecked(campo("COBRAR_FRETE_VENDA").asInteger() == 1);
    // The freight value can be typed only if it is charged and the order is open. Here only the
    // edit's look changes; cxDBCheckBox1PropertiesChange would also reset the value.
    const bool cobra = campo("COBRAR_FRETE_VENDA").asInteger() == 1 && aberto;
    edtValorFrete->setReadOnly(!cobra);
    pinta(edtValorFrete, cobra ? QColor(Qt::white) : palette().color(QPalette::Button));
}

// ---- delivery date ----

void TF_DigitacaoPedidoDetalhe::CheckBox1Click()
{
    // The date is settled first, so that the credit data is updated from an order that already has
    // it cleared.
    HabilitaDataEntrega();
    AtualizaDadosCreditoCliente();
}

// The box decides whether the order has a delivery date: unticked, the edit is disabled and grey,
// and a date already there is cleared while the order is being edited or inserted.
void TF_DigitacaoPedidoDetalhe::HabilitaDataEntrega()
{
    const bool marcado = CheckBox1->isChecked();
    dtDataEntrega->setEnabled(marcado);
    pinta(dtDataEntrega, marcado ? QColor(Qt::white) : kMenu);
    // Only a date there is cleared: a row merely looked at stays unchanged.
    if (!marcado && MainTable && (editando() || inserindo()) && !campo("DATA_ENTREGA").isNull())
        campo("DATA_ENTREGA").clear();
}

// Guards the moment the date gets the focus with its box unticked: the edit is disabled again and
// a leftover date is cleared. With the box ticked nothing happens.
void TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1Enter()
{
    if (CheckBox1->isChecked())
        return;
    dtDataEntrega->setEnabled(false);
    if ((editando() || inserindo()) && !campo("DATA_ENTREGA").isNull())
        campo("DATA_ENTREGA").clear();
}

void TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1Exit()
{
    AtualizaDadosCreditoCliente();
    // Tells whether the order has a date once the user has left the edit.
    DataEntrega_OK = !campo("DATA_ENTREGA").isNull();
    AdrockDBDateTimeEdit1PropertiesChange();
}

void TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1PropertiesChange()
{
    // A derived order has no save of its own: its new date is written at once.
    if (campo("SEQUENCIAL_PEDIDO_ORIGEM").isNull() || B_FecharPedido->isEnabled() || !editando() || !MainTable->modified())
        return;
    // Reached only by a modified order in edit that has an origin order and whose B_FecharPedido
    // is disabled. If the save ends the edit state, the order is put back in edit.
    gravaComAviso([this] { Grava(); });
    if (!editando())
        MainTable->edit();
}

// ---- delivery place ----

void TF_DigitacaoPedidoDetalhe::AbreLocalEntrega(const QVariant& local, int localEntrega)
{
    // Reads the customer's places again, refills the combo's list and shows the customer's
    // address. It touches neither the combo's key nor the place's labels, so callers set the key
    // and then call MostraLocalEntrega or DBLookupComboBox2Exit.
    Q_LocalEntrega.close();
    Q_LocalEntrega.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(campo("CODIGO_CLIENTE").value());
    Q_LocalEntrega.paramByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).setValue(local);
    Q_LocalEntrega.paramByName(QStringLiteral("LOCAL_ENTREGA")).setValue(localEntrega);
    Q_LocalEntrega.open();
    DBLookupComboBox2->refreshList();
    const auto texto = [this](const char* c) {
        // The customer's columns repeat on each row, so the current row is enough. With no row, as
        // for an order without a customer, the labels become blank.
        return Q_LocalEntrega.isEmpty() ? QString() : Q_LocalEntrega.fieldByName(QLatin1String(c)).asString();
    };
    lb_endereco_cliente->setText(texto("ENDERECO_CLIENTE"));
    lb_bairro_cliente->setText(texto("BAIRRO_CLIENTE"));
    lb_cidade_cliente->setText(texto("CIDADE_CLIENTE"));
    lb_cep_cliente->setText(texto("CEP_CLIENTE"));
    lb_uf_cliente->setText(texto("UF_CLIENTE"));
}

void TF_DigitacaoPedidoDetalhe::MostraLocalEntrega()
{
    // The labels show the combo's place, found in the list.
    const QVariant chave = DBLookupComboBox2->keyValue();
    // A successful locate leaves the query on the place's row, and the labels below read from that
    // row. The checks before it skip the search when there is no key or the query is closed; the
    // labels are then blank.
    const bool achou = !chave.isNull() && chave.toDouble() > 0 && Q_LocalEntrega.active()
                       && Q_LocalEntrega.locate(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"), chave);
    const auto texto = [&](const char* c) {
        return achou ? Q_LocalEntrega.fieldByName(QLatin1String(c)).asString() : QString();
    };
    lb_bairro_local_entrega->setText(texto("BAIRRO_LOCAL_ENTREGA"));
    lb_cidade_local_entrega->setText(texto("CIDADE_LOCAL_ENTREGA"));
    lb_cep_local_entrega->setText(texto("CEP_LOCAL_ENTREGA"));
    lb_uf_local_entrega->setText(texto("UF_LOCAL_ENTREGA"));
}

// Switches between the main address and another place, for clicks on either box, since
// check_outroClick ends here too. The main box's state decides everything.
void TF_DigitacaoPedidoDetalhe::check_enderecoprincipalClick()
{
    if (m_ajustandoLocal)
        return;
    const bool principal = check_enderecoprincipal->isChecked();
    m_ajustandoLocal = true;
    check_outro->setChecked(!principal);
    check_outro->setEnabled(!principal);
    check_enderecoprincipal->setEnabled(principal);
    m_ajustandoLocal = false;
    B_Local_Entrega->setEnabled(!principal);
    DBLookupComboBox2->setEnabled(!principal);
    // For another place, all the customer's places are listed with their addresses; for the main
    // address, the address columns come back blank.
    AbreLocalEntrega(0, principal ? 0 : 1);
    // Going the other way, to another place, writes nothing yet: the order's field changes only
    // once a place is picked.
    if (principal) {
        DBLookupComboBox2->setKeyValue(QVariant());
        // No place: the order's own is cleared with the combo.
        if ((editando() || inserindo()) && !campo("SEQUENCIAL_LOCAL_ENTREGA").isNull())
            campo("SEQUENCIAL_LOCAL_ENTREGA").clear();
    }
    MostraLocalEntrega();
}

void TF_DigitacaoPedidoDetalhe::check_outroClick()
{
    if (m_ajustandoLocal)
        return;
    m_ajustandoLocal = true;
    // Sets the main box to the opposite and leaves the rest to its handler. The flag is lowered
    // before that call, otherwise the handler would return without doing anything.
    check_enderecoprincipal->setChecked(!check_outro->isChecked());
    m_ajustandoLocal = false;
    check_enderecoprincipalClick();
}

void TF_DigitacaoPedidoDetalhe::DBLookupComboBox2Exit()
{
    const QVariant chave = DBLookupComboBox2->keyValue();
    // Writes only a real place that differs from the order's, and only in edit or insert, so
    // merely passing through the combo does not modify the order. An empty combo does not clear
    // the field; check_enderecoprincipalClick does that.
    if (!chave.isNull() && chave.toDouble() > 0 && (editando() || inserindo())
        && campo("SEQUENCIAL_LOCAL_ENTREGA").value() != chave)
        campo("SEQUENCIAL_LOCAL_ENTREGA").setValue(chave);
    MostraLocalEntrega();
}

QVariant TF_DigitacaoPedidoDetalhe::localEntregaEscolhido() const
{
    // Gives the place number only while the other-place box is ticked and a positive key is
    // chosen, and a null value otherwise. The pointer checks cover a call made before setupEntrega
    // has created the widgets.
    if (!DBLookupComboBox2 || !check_outro || !check_outro->isChecked())
        return {};
    const QVariant chave = DBLookupComboBox2->keyValue();
    return chave.isNull() || chave.toDouble() <= 0 ? QVariant() : chave;
}

void TF_DigitacaoPedidoDetalhe::B_Local_EntregaClick()
{
    // The search below is limited to the customer's places, so without a customer it ends here,
    // with the focus where one can be entered.
    if (campo("CODIGO_CLIENTE").isNull()) {
        ui::Dialogs::instance().warning(S("É necessário informar o Cliente!"));
        // A disabled widget cannot take the focus, so the panel gets it when the edit is disabled.
        if (DBEdit4->isEnabled())
            DBEdit4->setFocus();
        else
            Panel_AgenteCliente->setFocus();
        ui::Abort();
    }
    DBLookupComboBox2->setFocus();
    // The search dialog takes a whole text: only the stored customer number goes into it.
    const QString sql = QStringLiteral("SELECT /*PRG#270*/ L.NUMERO_MATRICULA \"Matrícula\", L.CNPJ_COBRANCA \"Cnpj\", "
                                       "L.RAZAO_SOCIAL \"Razão Social\", L.SEQUENCIAL_LOCAL_ENTREGA \"Local\" FROM "
                                       "KORVA_FIN.LOCAL_ENTREGA L WHERE L.CODIGO_CLIENTE = %1")
                            .arg(QString::number(campo("CODIGO_CLIENTE").asFloat(), 'f', 0));
    // The search form is created on first use and kept for later searches.
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    const QVariant escolhido = F_PesquisaGlobal5->Open(sql, 4, 1, 3, pgWordSearch, QStringLiteral("\"Matrícula\""));
    // Nothing picked: the order is not even put in edit.
    if (escolhido.isNull())
        return;
    if (!editando() && !inserindo())
        MainTable->edit();
    // The field is written first, then the list is read with just this place, and only then can
    // the combo take its key. The final call finds the field already equal and just fills the
    // labels.
    campo("SEQUENCIAL_LOCAL_ENTREGA").setValue(escolhido);
    AbreLocalEntrega(escolhido, 1);
    DBLookupComboBox2->setKeyValue(escolhido);
    DBLookupComboBox2Exit();
}

void TF_DigitacaoPedidoDetalhe::AbreHistoricoReentrega()
{
    // Reopening runs the query's beforeOpen, which sets the current order's number. The tab is
    // shown only if the order has re-deliveries.
    Q_HistoricoReentrega.close();
    Q_HistoricoReentrega.open();
    PageControlEntrega->setTabVisible(PageControlEntrega->indexOf(tabHistoricoReentrega), !Q_HistoricoReentrega.isEmpty());
}

// ---- freight ----

void TF_DigitacaoPedidoDetalhe::CarregaModalidadeFrete()
{
    // Reads the modalities for the order's customer and company, and for an order being inserted
    // also applies the default. An existing order only gets the list refreshed and keeps its own
    // modality.
    Q_ModalidadePadrao.close();
    Q_ModalidadePadrao.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(campo("CODIGO_CLIENTE").value());
    Q_ModalidadePadrao.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
    Q_ModalidadePadrao.open();
    dblkModalidadeFrete->refreshList();
    if (Q_ModalidadePadrao.isEmpty() || !inserindo())
        return;
    Q_ModalidadePadrao.first();
    // The first row is the default because of the query's sort. The field is written before the
    // combo is set and before dblkModalidadeFreteCloseUp, since both take the value from it.
    campo("CODIGO_MODALIDADE_FRETE").setValue(Q_ModalidadePadrao.fieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).value());
    dblkModalidadeFrete->setKeyValue(campo("CODIGO_MODALIDADE_FRETE").value());
    dblkModalidadeFreteCloseUp();
    // dblkModalidadeFreteCloseUp has just enabled or disabled the box for this modality, and the
    // customer's setting is applied only if it is enabled. With the customer's modality 0 and
    // COBRAR_FRETE_VENDA 1, the box is ticked and the freight value opens for typing.
    if (chkCobrarFrete->isEnabled()) {
        const bool cobra = Q_ModalidadePadrao.fieldByName(QStringLiteral("COBRAR_FRETE_VENDA")).asInteger() == 1;
        chkCobrarFrete->setChecked(cobra);
        campo("COBRAR_FRETE_VENDA").setAsInteger(cobra ? 1 : 0);
        cxDBCheckBox1PropertiesChange();
    }
}

void TF_DigitacaoPedidoDetalhe::dblkModalidadeFreteCloseUp()
{
    const QVariant modalidade = campo("CODIGO_MODALIDADE_FRETE").value();
    const int m = modalidade.toInt();
    // Modality 1, for example, unticks and disables the box and sets the field to 0. With 0, 3 or
    // none, the box shows what the order holds and can be changed only while the order is open.
    if (!modalidade.isNull() && m != 0 && m != 3) {
        // Freight the customer cannot be charged for.
        chkCobrarFrete->setChecked(false);
        // The field is written only if it would change, so an order already without the charge is
        // not marked as modified.
        if ((editando() || inserindo()) && campo("COBRAR_FRETE_VENDA").asInteger() != 0)
            campo("COBRAR_FRETE_VENDA").setAsInteger(0);
        chkCobrarFrete->setEnabled(false);
    } else {
        chkCobrarFrete->setEnabled(campo("FECHADO").asInteger() == 0);
        chkCobrarFrete->setChecked(campo("COBRAR_FRETE_VENDA").asInteger() == 1);
    }
    // Comes last because it reads COBRAR_FRETE_VENDA, which may have just been reset above.
    cxDBCheckBox1PropertiesChange();
}

void TF_DigitacaoPedidoDetalhe::cxDBCheckBox1PropertiesChange()
{
    // Keeps the freight value in step with the charge. Not charged: the edit is read-only and
    // grey, and a value above 0 becomes 0 in edit or insert. Charged on an open order: it can be
    // typed. Charged on a closed order: the edit stays as it was.
    if (campo("COBRAR_FRETE_VENDA").asInteger() != 1) {
        edtValorFrete->setReadOnly(true);
        pinta(edtValorFrete, palette().color(QPalette::Button));
        if ((editando() || inserindo()) && campo("VALOR_FRETE").asFloat() > 0)
            campo("VALOR_FRETE").setAsFloat(0);
    } else if (campo("FECHADO").asInteger() == 0) {
        edtValorFrete->setReadOnly(false);
        pinta(edtValorFrete, Qt::white);
    }
}

// ---- the customer's order number ----

bool TF_DigitacaoPedidoDetalhe::ValidaPedidoCliente()
{
    // The number being typed counts.
    ExecutaOnExit();
    // The number is required only if the customer demands it and the order has at least one item.
    // On this early exit the two closing flags keep their values.
    if (vExigeInfPedidoCompraXML != 1 || !Q_Item_Pedido.active() || Q_Item_Pedido.isEmpty())
        return true;
    const QString numero = campo("PEDIDO_CLIENTE").asString().trimmed();
    // S/N in either case does not count as a number: a typed s/n, even with spaces around it, is
    // refused just like a blank.
    if (!numero.isEmpty() && numero.toUpper() != QLatin1String("S/N")) {
        sair = true;
        permiteFechar = true;
        return true;
    }
    ui::Dialogs::instance().error(S(kPedidoCliente));
    // The flags are reset before the abort, which does not return, so that the form is not left as
    // if a save or a close were under way.
    GravandoPedido = false;
    sair = false;
    permiteFechar = false;
    ui::Abort();
}

// Writes the number straight to the order's row on leaving the edit, without waiting for the
// header's save. An empty number is not sent from here.
void TF_DigitacaoPedidoDetalhe::DBEdit12Exit()
{
    if (!PermiteAlterarPedidoCliente() || campo("PEDIDO_CLIENTE").isNull())
        return;
    db::Params p;
    p.add(QStringLiteral("PEDIDO_CLIENTE")).setValue(campo("PEDIDO_CLIENTE").asString());
    p.add(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO").value());
    // Over the number the screen read; once written it is the number as
    // read, so the header's own save is no conflict.
    const QVariant numero = campo("PEDIDO_CLIENTE").value();
    db::Session::defaultSession()->exec(QStringLiteral("UPDATE /*PRG#270*/ KORVA_VEN.PEDIDO SET PEDIDO_CLIENTE = "
                                                       "CAST(:PEDIDO_CLIENTE AS varchar) WHERE SEQUENCIAL_PEDIDO = "
                                                       ":SEQUENCIAL_PEDIDO"),
                                        p, db::RowAsRead(*MainTable, {QStringLiteral("PEDIDO_CLIENTE")}));
    // Reached only if the update went through; if it throws, the field is not refreshed.
    MainTable->refreshField(campo("PEDIDO_CLIENTE").index(), numero);
}

} // namespace korva
