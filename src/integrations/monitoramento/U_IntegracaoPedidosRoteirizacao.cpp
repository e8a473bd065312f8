/*
 * Builds a window of three grids and four buttons around the company picked in the combo, and
 * hands its selections to a trip-monitoring screen. AtualizaDados fills the grids; prepara makes a
 * fresh monitoring screen, copies the company and the current rows' keys into its public fields
 * and shows it. Each button handler then calls the matching click method on that screen, so
 * prepara must come first. What the buttons act on is read back from the grids' text, which makes
 * column positions part of the contract between queries, titles and readers.
 */
#include "integrations/monitoramento/U_IntegracaoPedidosRoteirizacao.h"

#include "integrations/monitoramento/U_IntegracaoMonitoramentoViagens.h"

#include "db/Params.h"
#include "db/Session.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korva {

namespace {

// Selection is limited to one whole row, so the current row is the one a button acts on. The
// titles fix the column count, and their order has to match the SELECT that fills the grid.
QTableWidget* grade(QWidget* pai, const char* nome, const QStringList& titulos)
{
    auto* g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setStretchLastSection(true);
    g->verticalHeader()->setVisible(false);
    return g;
}

// The rows again, the one at hand kept (by its first column).
void preenche(QTableWidget* g, const db::Result& r)
{
    // The key is taken before setRowCount(0), which deletes the items it is read from.
    const int antes = g->currentRow();
    const QString chave = antes >= 0 && g->item(antes, 0) ? g->item(antes, 0)->text() : QString();
    g->setRowCount(0);
    for (int i = 0; i < r.rows(); ++i) {
        g->insertRow(i);
        for (int c = 0; c < g->columnCount(); ++c)
            g->setItem(i, c, new QTableWidgetItem(r.text(i, c)));
    }
    // Falls back to the first row when the key is gone. If "57" stood in row 2 and now comes back
    // in row 4, row 4 is selected; if it is missing, row 0 is. With repeated keys the last match
    // wins, as the loop does not stop. An empty result leaves no current row, and atual then gives
    // an empty text.
    int linha = 0;
    for (int i = 0; i < r.rows(); ++i)
        if (r.text(i, 0) == chave)
            linha = i;
    if (r.rows() > 0)
        g->selectRow(linha);
}

// Gives an empty text when there is no current row or the cell has no item. The button checks rely
// on that, and prepara turns it into 0.
QString atual(QTableWidget* g, int coluna)
{
    const int linha = g->currentRow();
    return linha >= 0 && g->item(linha, coluna) ? g->item(linha, coluna)->text() : QString();
}

} // namespace

TF_IntegracaoPedidosRoteirizacao::TF_IntegracaoPedidosRoteirizacao(QWidget* parent) : Form(parent)
{
    setObjectName(u"F_IntegracaoPedidosRoteirizacao"_s);
    setWindowTitle(u"Roteirização Ravex"_s);
    resize(900, 600);

    auto* topo = new QHBoxLayout;
    auto* rotulo = new QLabel(u"&Empresa"_s, this);
    cbEmpresa = new QComboBox(this);
    cbEmpresa->setObjectName(u"cbEmpresa"_s);
    rotulo->setBuddy(cbEmpresa);
    topo->addWidget(rotulo);
    topo->addWidget(cbEmpresa, 1);
    mainLayout()->addLayout(topo);

    // Putting the grid in the box's layout also makes the box its parent. The equal stretch of 1
    // shares the spare height among the three groups.
    const auto grupo = [this](const QString& titulo, QTableWidget* g) {
        auto* box = new QGroupBox(titulo, this);
        auto* l = new QVBoxLayout(box);
        l->addWidget(g);
        mainLayout()->addWidget(box, 1);
    };
    grdPedidos = grade(this, "grdPedidos", {u"Pedido"_s, u"Cliente"_s, u"Tipo de Cliente"_s, u"Emissão"_s});
    grupo(u"Pedidos em aberto"_s, grdPedidos);
    grdVeiculos = grade(this, "grdVeiculos", {u"Código"_s, u"Placa"_s, u"Descrição"_s});
    grupo(u"Veículos ativos"_s, grdVeiculos);
    grdRotas = grade(this, "grdRotas", {u"Retorno"_s, u"Importação"_s, u"Romaneio"_s});
    grupo(u"Roteirizações importadas"_s, grdRotas);

    auto* botoes = new QHBoxLayout;
    const auto botao = [&](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        botoes->addWidget(b);
        return b;
    };
    btnEnviaPedidos = botao("btnEnviaPedidos", u"Envia Pedidos"_s);
    btnEnviaCarga = botao("btnEnviaCarga", u"Envia Carga"_s);
    btnProcessaRetorno = botao("btnProcessaRetorno", u"Processa Retorno"_s);
    btnCancelarRotas = botao("btnCancelarRotas", u"Cancelar Rotas"_s);
    botoes->addStretch(1);
    mainLayout()->addLayout(botoes);

    // The companies the user reaches (the table's own rule), those at Ravex.
    const db::Result empresas = db::Session::defaultSession()->exec(
        u"SELECT E.CODIGO_EMPRESA, concat(E.CODIGO_EMPRESA, ' - ', E.RAZAO_SOCIAL) FROM KORVA_FIS.EMPRESA E "
        "JOIN KORVA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA "
        "WHERE P.LAYOUT_INTEGRACAO = 'X' ORDER BY E.CODIGO_EMPRESA"_s);
    // The label is for reading; the item's data carries the company code as an integer, which
    // AtualizaDados and prepara bind. The combo is filled before its signal is connected, so
    // adding the first company does not trigger a load; the call at the end of the constructor
    // does that once.
    for (int i = 0; i < empresas.rows(); ++i)
        cbEmpresa->addItem(empresas.text(i, 1), empresas.text(i, 0).toInt());

    ui::on(cbEmpresa, &QComboBox::currentIndexChanged, this, [this] { AtualizaDados(); });
    // The throw leaves the handler before prepara, so without an order the screen of the previous
    // run stays in place.
    ui::on(btnEnviaPedidos, &QAbstractButton::clicked, this, [this] {
        if (atual(grdPedidos, 0).isEmpty())
            throw ui::Notice(u"Selecione um pedido."_s);
        prepara().btn_EnviaPedidosClick(nullptr);
        AtualizaDados();
    });
    // Only the vehicle is required here; prepara still passes on whatever order and route rows are
    // current.
    ui::on(btnEnviaCarga, &QAbstractButton::clicked, this, [this] {
        if (atual(grdVeiculos, 0).isEmpty())
            throw ui::Notice(u"Selecione um veículo."_s);
        prepara().btn_EnviaCargaClick(nullptr);
    });
    // Needs no row at hand. The grids are read again once the handler returns, so they show what
    // is in the database by then.
    ui::on(btnProcessaRetorno, &QAbstractButton::clicked, this, [this] {
        prepara().btn_ProcessaRetornoClick(nullptr);
        AtualizaDados();
    });
    ui::on(btnCancelarRotas, &QAbstractButton::clicked, this, [this] {
        if (atual(grdRotas, 0).isEmpty())
            throw ui::Notice(u"Selecione uma roteirização."_s);
        prepara().btn_CancelarRotasClick(nullptr);
    });
    AtualizaDados();
}

// Defined here, where the monitoring screen is a complete type, because the unique_ptr member
// needs that to delete it.
TF_IntegracaoPedidosRoteirizacao::~TF_IntegracaoPedidosRoteirizacao() = default;

// Reads all three lists for the company in the combo; with no company there the code bound is 0.
// An order is listed while it has no romaneio and its SITUACAO is neither 'C' nor 'R', a null
// counting as 'A'. The LEFT JOINs keep orders whose customer or customer type is not found.
void TF_IntegracaoPedidosRoteirizacao::AtualizaDados()
{
    db::Params p;
    p.add(u"EMPRESA"_s).setAsInteger(cbEmpresa->currentData().toInt());
    db::Session& s = *db::Session::defaultSession();
    preenche(grdPedidos, s.exec(u"SELECT P.SEQUENCIAL_PEDIDO, C.RAZAO_SOCIAL, TC.DESCRICAO, "
                                "to_char(P.DATA_EMISSAO, 'DD/MM/YYYY') FROM KORVA_VEN.PEDIDO P "
                                "LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE) "
                                "LEFT JOIN KORVA_FIN.TIPO_CLIENTE TC ON TC.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE "
                                "WHERE P.CODIGO_EMPRESA = :EMPRESA AND P.SEQUENCIAL_ROMANEIO IS NULL "
                                "AND NVL(P.SITUACAO, 'A') NOT IN ('C', 'R') ORDER BY P.SEQUENCIAL_PEDIDO"_s,
                                p));
    // Takes no parameter: the vehicles are the same whichever company is picked.
    preenche(grdVeiculos, s.exec(u"SELECT E.CODIGO_EQUIPAMENTO, E.PLACA, E.DESCRICAO_EQUIPAMENTO "
                                 "FROM KORVA_FRO.EQUIPAMENTO E WHERE E.ATIVO_INATIVO = 'A' ORDER BY E.CODIGO_EQUIPAMENTO"_s));
    // MIN keeps one row for each return even when several romaneios point to it, showing the
    // lowest. The descending order means that a lost selection falls back to the highest id.
    preenche(grdRotas, s.exec(u"SELECT R.ID_RETORNO_ROTEIRIZADOR, to_char(R.DATA_IMPORTACAO, 'DD/MM/YYYY HH24:MI'), "
                              "(SELECT MIN(RO.SEQUENCIAL_ROMANEIO) FROM KORVA_VEN.ROMANEIO RO "
                              "WHERE RO.ID_RETORNO_ROTEIRIZADOR = R.ID_RETORNO_ROTEIRIZADOR) "
                              "FROM KORVA_VEN.RETORNO_ROTEIRIZADOR R WHERE R.CODIGO_EMPRESA = :EMPRESA "
                              "ORDER BY R.ID_RETORNO_ROTEIRIZADOR DESC"_s,
                              p));
}

// The reference returned stays valid only until the next call, which replaces the screen. This
// window is its parent, but m_tela deletes it first, and a QObject takes itself off its parent's
// list when destroyed, so it is not deleted twice.
TF_IntegracaoMonitoramentoViagens& TF_IntegracaoPedidosRoteirizacao::prepara()
{
    m_tela = std::make_unique<TF_IntegracaoMonitoramentoViagens>(this);
    // Having a parent, the widget would otherwise be drawn inside this form. The flag is set
    // before show() because changing window flags hides a widget.
    m_tela->setWindowFlag(Qt::Window);
    TF_IntegracaoMonitoramentoViagens& t = *m_tela;
    t.vCodigoEmpresa = cbEmpresa->currentData().toInt();
    db::Params p;
    p.add(u"EMPRESA"_s).setAsInteger(t.vCodigoEmpresa);
    const db::Result parametros = db::Session::defaultSession()->exec(
        u"SELECT FRETE_PADRAO FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"_s, p);
    t.vEntradaRoteirizacao.FRETE_PADRAO = parametros.rows() > 0 ? parametros.text(0, 0) : QString();
    t.vEntradaRoteirizacao.sequencial_pedido = atual(grdPedidos, 0).toDouble();
    t.vEntradaRoteirizacao.DESCRICAO_TIPO_CLIENTE = atual(grdPedidos, 2);
    t.vEntradaRoteirizacao.CODIGO = atual(grdVeiculos, 0).toDouble();
    t.vEntradaRoteirizacao.vidRetornoRoteirizador = atual(grdRotas, 0).toDouble();
    t.show();
    return t;
}

} // namespace korva
