/*
 * Builds and drives the detail window of one inbound invoice, working on the row that the list
 * window's query holds. The constructor creates the lookup queries, lays out the widgets and
 * attaches a helper screen to most tabs; FormShow then reloads everything for the current row, and
 * PageControl1Change recomputes what the chosen tab needs. What may be typed follows SITUACAO
 * through ativaDesativaTela, with habilitaDesabilitaCampos locking the identity fields on top. The
 * exit handlers write looked-up or formatted values back to the same row. Since that row belongs
 * to the list, the list must stay alive while this window is in use.
 */
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_NovoSql.h"
#include "inbound/detail/anexos/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "inbound/detail/equipamento/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "inbound/detail/frete/U_Nota_Entrada_Frete_Novo.h"
#include "inbound/detail/custo/U_Nota_Entrada_Custo.h"
#include "inbound/detail/documentos/U_Nota_Entrada_Documentos.h"
#include "inbound/detail/impostos/U_Nota_Entrada_Impostos.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "inbound/detail/ordens/U_Nota_Entrada_Ordens.h"
#include "inbound/detail/ordens/U_Nota_Entrada_OrdensGado.h"
#include "inbound/detail/invoices/U_Nota_Entrada_Invoices.h"
#include "inbound/detail/contrato/U_Nota_Entrada_Contrato.h"
#include "inbound/detail/boletins/U_Nota_Entrada_Boletins.h"
#include "inbound/detail/titulos/U_Nota_Entrada_Titulos.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "integrations/api/Reclassificacao.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace korva {

using namespace nota_entrada;

bool vNotaImportadaXML = false;

namespace {

// The window colour for an edit the user may type in, the menu colour
// otherwise.
void corEdicao(QWidget* w, bool janela)
{
    // Both colours are taken from the application palette and not from the widget, so switching
    // back gives the normal colour whatever was set before.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, janela ? QApplication::palette().color(QPalette::Base)
                                      : QApplication::palette().color(QPalette::Button));
    w->setPalette(p);
}

// Changes the enabled state and the colour together, but not the read-only flag: an edit that was
// made read-only elsewhere stays so after being enabled here.
void habilita(QWidget* w, bool janela)
{
    w->setEnabled(janela);
    corEdicao(w, janela);
}

} // namespace

// The order of the body matters. The queries come first because ligaEdicoes, at the end of
// montaTela, hooks into Q_EspecieSerie; FormCreate comes last because it touches widgets that
// montaTela has created. Lista is set before the body, as montaTela binds the edits to its data
// source.
TF_Nota_Entrada_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Novo(TF_Nota_Entrada_Novo* lista)
    : TF_DetailGrid2(nullptr), Lista(lista)
{
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Novo"));
    setWindowTitle(QStringLiteral("Detalhes Nota Entrada"));
    // Each query is a child of the window and is destroyed with it. Only the SQL is set here; the
    // queries are opened later, once their parameters are known.
    auto consulta = [this](const char* nome, const QString& sql) {
        auto* q = new db::Query(this);
        q->setObjectName(QLatin1String(nome));
        q->setSql(sql);
        return q;
    };
    Q_Parametros = consulta("Q_Parametros", SqlParametros());
    Q_CartaFrete = consulta("Q_CartaFrete", SqlCartaFrete());
    qryOrdCompAnimais = consulta("qryOrdCompAnimais", SqlOrdCompAnimais());
    Q_NumeroNFe = consulta("Q_NumeroNFe", SqlNumeroNFe());
    Q_ContaContabil = consulta("Q_ContaContabil", SqlContaContabil());
    Q_EspecieSerie = consulta("Q_EspecieSerie", SqlEspecieSerie());
    Q_Titulo_Pagar = consulta("Q_Titulo_Pagar", SqlTituloPagarNota());
    montaTela();
    FormCreate();
}

TF_Nota_Entrada_Detalhe_Novo::~TF_Nota_Entrada_Detalhe_Novo()
{
    FormDestroy();
}

// Gives the list's own query, not a copy: setting a field or calling edit() through it acts on the
// row that the list is positioned on.
db::Query& TF_Nota_Entrada_Detalhe_Novo::Nota() const
{
    return *Lista->Q_Nota_Entrada;
}

// Runs once, from the constructor. It creates the plain widgets first, then the helper screens
// that fill some of the containers, then the remaining sections, and connects the exit handlers
// last, when the edits they hang on exist.
void TF_Nota_Entrada_Detalhe_Novo::montaTela()
{
    ui::DataSource* ds = Lista->DS_Nota_Entrada;
    b_conferir_nota = Band.addButton(QStringLiteral("b_conferir_nota"), QStringLiteral("&Fechar Nota"),
                                     QStringLiteral("Fecha/Reabre a Nota"));
    btnProtocolo = Band.addButton(QStringLiteral("btnProtocolo"), QStringLiteral("Protocolo"),
                                  QStringLiteral("Imprime Protocolo de Pagamento"));
    // A null caption produces a separator, which still gets an object name like the other entries.
    auto acao = [this](const char* nome, const char* legenda) {
        QAction* a = legenda ? PopupMenu1->addAction(S(legenda)) : PopupMenu1->addSeparator();
        a->setObjectName(QLatin1String(nome));
        return a;
    };
    N2 = acao("N2", nullptr);
    FecharNota1 = acao("FecharNota1", "Fechar Nota");
    N3 = acao("N3", nullptr);
    BaixarDivergncias1 = acao("BaixarDivergncias1", "Baixar Divergências");
    ReabrirDivergncias1 = acao("ReabrirDivergncias1", "Reabrir Divergências");
    N4 = acao("N4", nullptr);
    Protocolo1 = acao("Protocolo1", "Protocolo");

    // Binds an edit to a field of the invoice row. A width of 0 leaves the size to the layout, as
    // for the company name, which stretches over the rest of its line.
    auto edicao = [ds](QWidget* pai, const char* nome, const char* campo, int largura) {
        auto* e = new ui::DBEdit(pai);
        e->setObjectName(QLatin1String(nome));
        e->setDataSource(ds);
        e->setDataField(QLatin1String(campo));
        if (largura)
            e->setFixedWidth(largura);
        return e;
    };
    auto data = [ds](QWidget* pai, const char* nome, const char* campo) {
        auto* e = new ui::DBDateEdit(pai);
        e->setObjectName(QLatin1String(nome));
        e->setDataSource(ds);
        e->setDataField(QLatin1String(campo));
        e->setFixedWidth(90);
        return e;
    };
    auto botao = [](QWidget* pai, const char* nome, const char* dica) {
        auto* b = new ui::SpeedButton(QStringLiteral("..."), pai);
        b->setObjectName(QLatin1String(nome));
        if (dica)
            b->setToolTip(S(dica));
        b->setFixedWidth(24);
        return b;
    };
    auto painel = [](QWidget* pai, const char* nome) {
        auto* w = new QWidget(pai);
        w->setObjectName(QLatin1String(nome));
        return w;
    };
    auto grupo = [](QWidget* pai, const char* nome, const char* legenda) {
        auto* g = new QGroupBox(S(legenda), pai);
        g->setObjectName(QLatin1String(nome));
        return g;
    };
    auto rotulo = [](QWidget* pai, const char* texto, const char* nome = nullptr) {
        auto* l = new QLabel(S(texto), pai);
        if (nome)
            l->setObjectName(QLatin1String(nome));
        return l;
    };

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(4, 4, 4, 4);

    Panel1 = painel(corpo, "Panel1");
    Panel1->setFixedHeight(220);
    auto* h1 = new QHBoxLayout(Panel1);
    h1->setContentsMargins(0, 0, 0, 0);
    pnTopoEsquerdo = painel(Panel1, "pnTopoEsquerdo");
    pnTopoDireito = painel(Panel1, "pnTopoDireito");
    h1->addWidget(pnTopoEsquerdo, 3);
    h1->addWidget(pnTopoDireito, 2);

    auto* g = new QGridLayout(pnTopoEsquerdo);
    g->setContentsMargins(2, 2, 2, 2);
    // The current grid row. It is raised after each finished line, so a new line can be put
    // between two others without renumbering those that follow.
    int l = 0;
    g->addWidget(rotulo(pnTopoEsquerdo, "Empresa"), l, 0);
    DBEdit5 = edicao(pnTopoEsquerdo, "DBEdit5", "CODIGO_EMPRESA", 60);
    b_empresa = botao(pnTopoEsquerdo, "b_empresa", "Pesquisar Empresa");
    auto* empresa = new QHBoxLayout;
    empresa->addWidget(DBEdit5);
    empresa->addWidget(b_empresa);
    // Kept in no member: ativaDesativaTela finds this edit again by its object name to make it
    // read-only, so the name must stay the same in both places.
    auto* razaoEmpresa = edicao(pnTopoEsquerdo, "DBEdtRazaoEmpresa", "RAZAO_SOCIAL_EMPRESA", 0);
    razaoEmpresa->setReadOnly(true);
    razaoEmpresa->setFocusPolicy(Qt::NoFocus);
    empresa->addWidget(razaoEmpresa, 1);
    g->addLayout(empresa, l, 1, 1, 5);
    ++l;
    Label1 = rotulo(pnTopoEsquerdo, "Fornecedor", "Label1");
    g->addWidget(Label1, l, 0);
    DBEdit1 = edicao(pnTopoEsquerdo, "DBEdit1", "CODIGO_FORNECEDOR", 60);
    b_fornecedor = botao(pnTopoEsquerdo, "b_fornecedor", "Pesquisar Fornecedor/Cliente");
    DBEdtCNPJPessoa = edicao(pnTopoEsquerdo, "DBEdtCNPJPessoa", "CGC_FORNECEDOR", 130);
    lblRazaoSocial = rotulo(pnTopoEsquerdo, "", "lblRazaoSocial");
    auto* parte = new QHBoxLayout;
    parte->addWidget(DBEdit1);
    parte->addWidget(b_fornecedor);
    parte->addWidget(DBEdtCNPJPessoa);
    parte->addWidget(lblRazaoSocial, 1);
    g->addLayout(parte, l, 1, 1, 5);
    ++l;
    g->addWidget(rotulo(pnTopoEsquerdo, "Categoria"), l, 0);
    DBEdit28 = edicao(pnTopoEsquerdo, "DBEdit28", "SEQUENCIAL_CATEGORIA", 60);
    b_categoria = botao(pnTopoEsquerdo, "b_categoria", "Pesquisar Categoria");
    lblCategoria = rotulo(pnTopoEsquerdo, "", "lblCategoria");
    auto* categoria = new QHBoxLayout;
    categoria->addWidget(DBEdit28);
    categoria->addWidget(b_categoria);
    categoria->addWidget(lblCategoria, 1);
    g->addLayout(categoria, l, 1, 1, 3);
    g->addWidget(rotulo(pnTopoEsquerdo, "Moeda"), l, 4);
    DBEdit31 = edicao(pnTopoEsquerdo, "DBEdit31", "CODIGO_INDICE", 40);
    b_moeda = botao(pnTopoEsquerdo, "b_moeda", "Pesquisar Moeda");
    auto* moeda = new QHBoxLayout;
    moeda->addWidget(DBEdit31);
    moeda->addWidget(b_moeda);
    g->addLayout(moeda, l, 5);
    ++l;
    g->addWidget(rotulo(pnTopoEsquerdo, "UF"), l, 0);
    DBEdtUF = edicao(pnTopoEsquerdo, "DBEdtUF", "UF_CLIENTE_FORNECEDOR", 40);
    DBEdtUF->setReadOnly(true);
    g->addWidget(DBEdtUF, l, 1);
    g->addWidget(rotulo(pnTopoEsquerdo, "Espécie"), l, 2);
    DBEdit2 = edicao(pnTopoEsquerdo, "DBEdit2", "ESPECIE", 60);
    DBEdit2->setCharCase(ui::CharCase::Upper);
    g->addWidget(DBEdit2, l, 3);
    g->addWidget(rotulo(pnTopoEsquerdo, "Série"), l, 4);
    DBEdit3 = edicao(pnTopoEsquerdo, "DBEdit3", "SERIE", 50);
    DBEdit3->setCharCase(ui::CharCase::Upper);
    g->addWidget(DBEdit3, l, 5);
    ++l;
    g->addWidget(rotulo(pnTopoEsquerdo, "Modelo"), l, 0);
    DBEdtModeloDocumento = edicao(pnTopoEsquerdo, "DBEdtModeloDocumento", "CODIGO_MODELO_DOCUMENTO", 50);
    g->addWidget(DBEdtModeloDocumento, l, 1);
    g->addWidget(rotulo(pnTopoEsquerdo, "Emissão"), l, 2);
    dbDataEmissao = data(pnTopoEsquerdo, "dbDataEmissao", "DATA_EMISSAO");
    g->addWidget(dbDataEmissao, l, 3);
    g->addWidget(rotulo(pnTopoEsquerdo, "Entrada"), l, 4);
    DBDateEdit1 = data(pnTopoEsquerdo, "DBDateEdit1", "DATA_ENTRADA");
    g->addWidget(DBDateEdit1, l, 5);
    ++l;
    g->addWidget(rotulo(pnTopoEsquerdo, "Documento"), l, 0);
    auto* numeros = new QHBoxLayout;
    DBEdit4 = edicao(pnTopoEsquerdo, "DBEdit4", "NOTA_ENTRADA", 80);
    DBEdit25 = edicao(pnTopoEsquerdo, "DBEdit25", "DOCUMENTO", 70);
    Label29 = rotulo(pnTopoEsquerdo, "a", "Label29");
    DBEdit30 = edicao(pnTopoEsquerdo, "DBEdit30", "NUMERO_COMPLEMENTO", 70);
    numeros->addWidget(DBEdit4);
    numeros->addWidget(DBEdit25);
    numeros->addWidget(Label29);
    numeros->addWidget(DBEdit30);
    numeros->addStretch(1);
    g->addLayout(numeros, l, 1, 1, 3);
    LblNFOrigem = rotulo(pnTopoEsquerdo, "NF Origem", "LblNFOrigem");
    g->addWidget(LblNFOrigem, l, 4);
    auto* origem = new QHBoxLayout;
    dbNFOrigem = edicao(pnTopoEsquerdo, "dbNFOrigem", "NOTA_COMPLEMENTO", 70);
    LblSerieComplemento = rotulo(pnTopoEsquerdo, "Série", "LblSerieComplemento");
    dbSerieOrigem = edicao(pnTopoEsquerdo, "dbSerieOrigem", "SERIE_COMPLEMENTO", 40);
    origem->addWidget(dbNFOrigem);
    origem->addWidget(LblSerieComplemento);
    origem->addWidget(dbSerieOrigem);
    g->addLayout(origem, l, 5);
    ++l;
    g->addWidget(rotulo(pnTopoEsquerdo, "Valor IPI"), l, 0);
    DBEdit27 = edicao(pnTopoEsquerdo, "DBEdit27", "VALOR_IPI", 100);
    g->addWidget(DBEdit27, l, 1);
    ++l;
    Panel25 = painel(pnTopoEsquerdo, "Panel25");
    auto* chave = new QHBoxLayout(Panel25);
    chave->setContentsMargins(0, 0, 0, 0);
    chave->addWidget(rotulo(Panel25, "Chave de Acesso"));
    DBEdit_ChaveAcessoNFe = edicao(Panel25, "DBEdit_ChaveAcessoNFe", "CHAVE_ACESSO_NFE", 330);
    chave->addWidget(DBEdit_ChaveAcessoNFe);
    imgChaveValidaSefaz = rotulo(Panel25, "✔", "imgChaveValidaSefaz");
    imgChaveValidaSefaz->setToolTip(S("Nota Importada, válida no SEFAZ"));
    imgChaveValidaSefaz->setVisible(false);
    chave->addWidget(imgChaveValidaSefaz);
    PnConsultaChaveAcesso = painel(Panel25, "PnConsultaChaveAcesso");
    chave->addWidget(PnConsultaChaveAcesso, 1);
    montaConsultaSefaz();
    g->addWidget(Panel25, l, 0, 1, 6);
    ++l;
    panel_propriedade = painel(pnTopoEsquerdo, "panel_propriedade");
    auto* propriedade = new QHBoxLayout(panel_propriedade);
    propriedade->setContentsMargins(0, 0, 0, 0);
    propriedade->addWidget(rotulo(panel_propriedade, "Propriedade"));
    DBEdit32 = edicao(panel_propriedade, "DBEdit32", "ID_PROPRIEDADE_RURAL", 60);
    b_propriedade = botao(panel_propriedade, "b_propriedade", "Pesquisar Propriedade Rural");
    DBText15 = rotulo(panel_propriedade, "", "DBText15");
    propriedade->addWidget(DBEdit32);
    propriedade->addWidget(b_propriedade);
    propriedade->addWidget(DBText15, 1);
    g->addWidget(panel_propriedade, l, 0, 1, 6);
    // The row below the last one takes the spare height, which keeps the header lines packed at
    // the top.
    g->setRowStretch(l + 1, 1);

    auto* d = new QGridLayout(pnTopoDireito);
    d->setContentsMargins(2, 2, 2, 2);
    PnRecepcao = painel(pnTopoDireito, "PnRecepcao");
    auto* recepcao = new QHBoxLayout(PnRecepcao);
    recepcao->setContentsMargins(0, 0, 0, 0);
    recepcao->addWidget(rotulo(PnRecepcao, "Recepção"));
    DBEdit16 = edicao(PnRecepcao, "DBEdit16", "ID_RECEPCAO_PRODUTO", 70);
    SpeedButton7 = botao(PnRecepcao, "SpeedButton7", "Pesquisar Recepção");
    recepcao->addWidget(DBEdit16);
    recepcao->addWidget(SpeedButton7);
    recepcao->addStretch(1);
    d->addWidget(PnRecepcao, 0, 0);
    grbContratoDespesas = grupo(pnTopoDireito, "grbContratoDespesas", "Contrato Despesas");
    grbContratoDespesas->setVisible(false);
    d->addWidget(grbContratoDespesas, 1, 0);
    PnlContaCorrente = painel(pnTopoDireito, "PnlContaCorrente");
    PnlContaCorrente->setVisible(false);
    d->addWidget(PnlContaCorrente, 2, 0);
    Pnl_FechamentoComissaEntidade = painel(pnTopoDireito, "Pnl_FechamentoComissaEntidade");
    Lb_ComissaoEntidade = rotulo(Pnl_FechamentoComissaEntidade, "", "Lb_ComissaoEntidade");
    (new QHBoxLayout(Pnl_FechamentoComissaEntidade))->addWidget(Lb_ComissaoEntidade);
    Pnl_FechamentoComissaEntidade->setVisible(false);
    d->addWidget(Pnl_FechamentoComissaEntidade, 3, 0);
    gbCartaFrete = grupo(pnTopoDireito, "gbCartaFrete", "Carta Frete");
    // Stays hidden until FormShow finds a SEQUENCIAL_CARTA_FRETE on the invoice, and is hidden
    // again for the next invoice without one.
    gbCartaFrete->setVisible(false);
    d->addWidget(gbCartaFrete, 4, 0);
    GroupBox6 = grupo(pnTopoDireito, "GroupBox6", "Boletins de Ocorrência");
    auto* bo = new QHBoxLayout(GroupBox6);
    bo->setContentsMargins(2, 2, 2, 2);
    bo->addWidget(edicao(GroupBox6, "DBEdtBoletim", "ID_BOLETIM_OCORRENCIA_DEV", 70));
    SpeedButton8 = botao(GroupBox6, "SpeedButton8", "Adicionar Boletim");
    SpeedButton9 = botao(GroupBox6, "SpeedButton9", "Excluir Boletim");
    bo->addWidget(SpeedButton8);
    bo->addWidget(SpeedButton9);
    GRB_RegraFinanceira = grupo(GroupBox6, "GRB_RegraFinanceira", "Compensação");
    GRB_RegraFinanceira->setVisible(false);
    bo->addWidget(GRB_RegraFinanceira);
    bo->addStretch(1);
    d->addWidget(GroupBox6, 5, 0);
    groupOrdemCompraAnimais = grupo(pnTopoDireito, "groupOrdemCompraAnimais", "Ordens de Compra de Animais");
    groupOrdemCompraAnimais->setVisible(false);
    d->addWidget(groupOrdemCompraAnimais, 6, 0);
    GroupBox1 = grupo(pnTopoDireito, "GroupBox1", "Ordens de Compra");
    panel_Solicitante = painel(GroupBox1, "panel_Solicitante");
    (new QHBoxLayout(GroupBox1))->addWidget(panel_Solicitante);
    panel_Solicitante->setVisible(false);
    GroupBox1->setVisible(false);
    d->addWidget(GroupBox1, 7, 0);
    gbOrdemAbastecimento = grupo(pnTopoDireito, "gbOrdemAbastecimento", "Ordens de Abastecimento");
    gbOrdemAbastecimento->setVisible(false);
    d->addWidget(gbOrdemAbastecimento, 8, 0);
    GroupBox5 = grupo(pnTopoDireito, "GroupBox5", "Situação");
    lblSituacao = new QLabel(GroupBox5);
    lblSituacao->setObjectName(QStringLiteral("lblSituacao"));
    (new QHBoxLayout(GroupBox5))->addWidget(lblSituacao);
    d->addWidget(GroupBox5, 9, 0);
    d->setRowStretch(10, 1);
    v->addWidget(Panel1);

    pnlPageControl2 = painel(corpo, "pnlPageControl2");
    auto* p2 = new QVBoxLayout(pnlPageControl2);
    p2->setContentsMargins(0, 0, 0, 0);
    PageControl2 = new QTabWidget(pnlPageControl2);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    tbsTransporte = painel(PageControl2, "tbsTransporte");
    tbsContabil = painel(PageControl2, "tbsContabil");
    tbsEnergia = painel(PageControl2, "tbsEnergia");
    PageControl2->addTab(tbsTransporte, QStringLiteral("Transporte"));
    PageControl2->addTab(tbsContabil, S("Contábil"));
    PageControl2->addTab(tbsEnergia, QStringLiteral("Energia"));
    p2->addWidget(PageControl2);
    // montaCidades, called near the end of this method, adds its row to PnlTransporte, so the
    // transport panel has to be in place by then.
    montaTransporte();
    montaEnergia();
    v->addWidget(pnlPageControl2);

    PageControl1 = new QTabWidget(corpo);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheetItens = painel(PageControl1, "TabSheetItens");
    TabSheetImpostos = painel(PageControl1, "TabSheetImpostos");
    GrIcmsIpi = grupo(TabSheetImpostos, "GrIcmsIpi", "ICMS/IPI/PIS/COFINS/ISS");
    (new QVBoxLayout(TabSheetImpostos))->addWidget(GrIcmsIpi);
    TabSheetFrete = painel(PageControl1, "TabSheetFrete");
    TabSheetCusto = painel(PageControl1, "TabSheetCusto");
    auto* custo = new QVBoxLayout(TabSheetCusto);
    GrCusto = grupo(TabSheetCusto, "GrCusto", " Distribuição Financeira ");
    pnDistribuicaoFinanceiraTopo = painel(GrCusto, "pnDistribuicaoFinanceiraTopo");
    L_Empenho = rotulo(pnDistribuicaoFinanceiraTopo, "Empenho", "L_Empenho");
    (new QHBoxLayout(pnDistribuicaoFinanceiraTopo))->addWidget(L_Empenho);
    (new QVBoxLayout(GrCusto))->addWidget(pnDistribuicaoFinanceiraTopo);
    GrTitulo = grupo(TabSheetCusto, "GrTitulo", " Títulos a Pagar ");
    custo->addWidget(GrCusto);
    custo->addWidget(GrTitulo);
    TabSheetEquipamento = painel(PageControl1, "TabSheetEquipamento");
    TabInvoice = painel(PageControl1, "TabInvoice");
    tsDocumentosRelacionados = painel(PageControl1, "tsDocumentosRelacionados");
    tabAnexos = painel(PageControl1, "tabAnexos");
    TabSheetConferencia = painel(PageControl1, "TabSheetConferencia");
    auto* conf = new QVBoxLayout(TabSheetConferencia);
    pgcConferencia = new QTabWidget(TabSheetConferencia);
    pgcConferencia->setObjectName(QStringLiteral("pgcConferencia"));
    tbsDivergenciaNota = painel(pgcConferencia, "tbsDivergenciaNota");
    tbsDivergenciaCompra = painel(pgcConferencia, "tbsDivergenciaCompra");
    tbsDivergenciaResolvida = painel(pgcConferencia, "tbsDivergenciaResolvida");
    b_EnviarAnalise = new ui::SpeedButton(S("Enviar para Análise"), tbsDivergenciaCompra);
    b_EnviarAnalise->setObjectName(QStringLiteral("b_EnviarAnalise"));
    b_baixar = new ui::SpeedButton(S("Baixar"), tbsDivergenciaNota);
    b_baixar->setObjectName(QStringLiteral("b_baixar"));
    b_reabrir = new ui::SpeedButton(S("Reabrir"), tbsDivergenciaNota);
    b_reabrir->setObjectName(QStringLiteral("b_reabrir"));
    pgcConferencia->addTab(tbsDivergenciaNota, S("Divergências Nota"));
    pgcConferencia->addTab(tbsDivergenciaCompra, S("Divergências Compra"));
    pgcConferencia->addTab(tbsDivergenciaResolvida, S("Aprovação"));
    conf->addWidget(pgcConferencia);
    PageControl1->addTab(TabSheetItens, QStringLiteral("I&tens"));
    PageControl1->addTab(TabSheetImpostos, QStringLiteral("Imp&ostos"));
    PageControl1->addTab(TabSheetFrete, QStringLiteral("Rateio de Frete"));
    PageControl1->addTab(TabSheetCusto, QStringLiteral("Fin&anceiro"));
    PageControl1->addTab(TabSheetEquipamento, S("Histórico do Bem"));
    PageControl1->addTab(TabInvoice, QStringLiteral("Invoices"));
    PageControl1->addTab(tsDocumentosRelacionados, QStringLiteral("Documentos Relacionados"));
    PageControl1->addTab(tabAnexos, QStringLiteral("Anexos"));
    PageControl1->addTab(TabSheetConferencia, S("Conferência"));
    // The tabs' contents come with their own screens: until then no tab shows.
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, false);
    // The lower tabs start hidden together with their panel. Showing one of them later is not
    // enough on its own: exibePageControlInferior must follow, because it decides whether the
    // panel itself is seen.
    for (int i = 0; i < PageControl2->count(); ++i)
        PageControl2->setTabVisible(i, false);
    pnlPageControl2->setVisible(false);
    v->addWidget(PageControl1, 1);

    pnBottom = painel(corpo, "pnBottom");
    auto* rodape = new QHBoxLayout(pnBottom);
    rodape->setContentsMargins(0, 0, 0, 0);
    rodape->addWidget(rotulo(pnBottom, "Total Produtos"));
    DBEdit7 = edicao(pnBottom, "DBEdit7", "TOTAL_PRODUTOS", 100);
    rodape->addWidget(DBEdit7);
    rodape->addWidget(rotulo(pnBottom, "Total da Nota"));
    DBEditValorTotal = edicao(pnBottom, "DBEditValorTotal", "VALOR_TOTAL", 100);
    rodape->addWidget(DBEditValorTotal);
    PnlPeso = painel(pnBottom, "PnlPeso");
    rodape->addWidget(PnlPeso);
    rodape->addStretch(1);
    v->addWidget(pnBottom);
    v->addStretch(1);
    mainLayout()->addWidget(corpo, 1);
    resize(1280, 600);
    FirstTabField = DBEdit1;
    // The items tab, with the footer's discount and expenses beside the products total.
    Itens = new TF_Nota_Entrada_Itens(*this, TabSheetItens);
    // This member and the similar ones below hold the same query object as the helper screen. They
    // let the window test the items or the taxes directly, so they must be reassigned if a helper
    // is ever recreated.
    Q_Item_Entrada = Itens->Q_Item_Entrada;
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetItens), true);
    Impostos = new TF_Nota_Entrada_Impostos(*this, GrIcmsIpi);
    Q_Grid_Tributacao = Impostos->Q_Grid_Tributacao;
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetImpostos), true);
    Anexos = new TF_Nota_Entrada_Anexos(*this, tabAnexos);
    Q_NotaEntradaAnexos = Anexos->Q_NotaEntradaAnexos;
    PageControl1->setTabVisible(PageControl1->indexOf(tabAnexos), true);
    // The tabs of this screen and of the freight one are left hidden here. FormShow decides on
    // them for each invoice, from the category's INFORMAR_EQUIPAMENTO_ITEM and from EH_FRETE.
    HistoricoBem = new TF_Nota_Entrada_Historico_Bem(*this, TabSheetEquipamento);
    Q_HistoricoEquip = HistoricoBem->Q_HistoricoEquip;
    RateioFrete = new TF_Nota_Entrada_Rateio_Frete(*this, TabSheetFrete);
    Q_Frete_Nota = RateioFrete->Q_Frete_Nota;
    Custo = new TF_Nota_Entrada_Custo(*this, GrCusto, tbsContabil);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetCusto), true);
    Documentos = new TF_Nota_Entrada_Documentos(*this, tsDocumentosRelacionados);
    Ordens = new TF_Nota_Entrada_Ordens(*this, GroupBox1);
    Titulos = new TF_Nota_Entrada_Titulos(*this, GrTitulo);
    OrdensGado = new TF_Nota_Entrada_OrdensGado(*this, groupOrdemCompraAnimais, gbOrdemAbastecimento);
    Invoices = new TF_Nota_Entrada_Invoices(*this, TabInvoice);
    Contrato = new TF_Nota_Entrada_Contrato(*this);
    Boletins = new TF_Nota_Entrada_Boletins(*this);
    // The list's choice of the first tab before showing another invoice is no tab change.
    ui::on(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (isVisible())
            PageControl1Change(PageControl1);
    });
    // These sections come after the helper screens and before ligaEdicoes, which expects their
    // widgets to exist.
    montaCabecalho();
    montaCidades();
    montaVolumes();
    montaUFDestino();
    montaFechamento();
    montaAnalise();
    ligaEdicoes();
}

void TF_Nota_Entrada_Detalhe_Novo::ligaEdicoes()
{
    ligaCabecalho();
    // The hook runs whenever the query opens, which includes the reopening in DBEdit3Exit, so it
    // needs no separate call there.
    Q_EspecieSerie->beforeOpen = [this](db::Dataset&) { Q_EspecieSerieBeforeOpen(); };
    DBEdtModeloDocumento->onExit = [this](QObject* s) { DBEdtModeloDocumentoExit(s); };
    DBEdit3->onExit = [this](QObject* s) { DBEdit3Exit(s); };
    DBEdit_ChaveAcessoNFe->onExit = [this](QObject* s) { DBEdit_ChaveAcessoNFeExit(s); };
    // The lookups come with their own screens.
    for (QWidget* w : std::initializer_list<QWidget*>{SBConsultaSEFAZ, SBSinconizaSEFAZ, b_EnviarAnalise})
        w->setEnabled(false);
}

// Sets what lasts for the window's whole life. Values that belong to one invoice are reset in
// FormShow instead, since the same window can be shown for several invoices.
void TF_Nota_Entrada_Detalhe_Novo::FormCreate()
{
    LblResultadoSefaz->clear();
    // The ten satellite screens come with the Parts that use them.
    tamanho_form = 0;
    codigo_fornecedor_pesquisa_lupa = 0;
    GrCusto->setMaximumHeight(TabSheetCusto->height() / 2);
    // The global pointer follows the window created last; FormDestroy takes it back.
    F_Nota_Entrada_Detalhe_Novo = this;
}

void TF_Nota_Entrada_Detalhe_Novo::FormDestroy()
{
    // Cleared only while it still points here. If window B is created before window A is
    // destroyed, the pointer already means B, and A's destruction must not reset it.
    if (F_Nota_Entrada_Detalhe_Novo == this)
        F_Nota_Entrada_Detalhe_Novo = nullptr;
}

// Closing first makes the reopened query run with the new parameter value instead of keeping the
// rows of the previous invoice. It sets a single parameter; queries with more, such as
// Q_ContaContabil, are reopened by hand.
void TF_Nota_Entrada_Detalhe_Novo::reabre(db::Query& q, const char* parametro, const QVariant& valor)
{
    q.close();
    q.paramByName(QLatin1String(parametro)).setValue(valor);
    q.open();
}

// Prepares the window for the list's current row, whether new, edited or only viewed. It resets
// the flags, reloads the helper screens, reads the category's rules, and only then settles what is
// enabled, because that depends on the loaded items and titles.
void TF_Nota_Entrada_Detalhe_Novo::FormShow(QObject* Sender)
{
    db::Query& n = Nota();
    auto campo = [&n](const char* c) -> db::Field& { return n.fieldByName(QLatin1String(c)); };
    // The state is captured once on entry. Later steps can put the row into edit, as
    // verifica_conta_contabil does, and the decisions below must still follow how the window was
    // opened.
    const bool inserindo = n.state() == db::DatasetState::Insert;
    const bool editando = n.state() == db::DatasetState::Edit;

    // Off during the whole load and turned on again near the end of this method, once the fields
    // have their values.
    V_Carrega_CPF_CNPJ = false;
    v_credito_icms_ativo_permanente = 0;
    nao_gravou_detalhe = false;
    v_larguracoluna = 193;
    // The notification comes first and throws when it fails, so the pending audit is written only
    // after it has returned normally.
    OnCommit = [this](bool exclusao) {
        NotificaReclassificacao(exclusao);
        gravaAuditoriaPendente();
    };
    // Zeroed before the base class's show, so that nothing running in between sees the previous
    // invoice's category rules. The real values are read from the category further down.
    utiliza_registroc100 = vObrigatorioTituloPagar = vRealizaApontamentoRetornoNotaRemessa = 0;
    FirstTabField = DBEdit1;
    vCGCFornecedorold = DBEdit1->text();

    TF_DetailGrid2::FormShow(Sender);

    quebraPeso = utilizaQuantidadeCaixa = vNFE_Produtor_Rural = 0;
    // A new invoice has 0 and any other has 1. dataEntradaPelosTitulos does its work only at 0, so
    // an existing invoice's entry date is not touched by it.
    auxT = inserindo ? 0 : 1;
    v_codigo_cliente_old = campo("CODIGO_CLIENTE").asFloat();
    v_codigo_fornecedor_old = campo("CODIGO_FORNECEDOR").asFloat();
    // Only the value 1 lets geraItensDasOrdens create items. A setting without a value converts to
    // 0 and so turns the generation off.
    GERAR_ITEM_ENTRADA = BuscaConfig(QStringLiteral("GERAR_ITEM_ENTRADA")).toInt();

    reabre(*Q_Parametros, "CODIGO_EMPRESA", campo("CODIGO_EMPRESA").value());

    {
        // Showing another invoice is no tab change: the show sets up what the steps would.
        const QSignalBlocker semTroca(PageControl1);
        PageControl1->setCurrentWidget(TabSheetItens);
    }
    pgcConferencia->setCurrentIndex(0);
    Anexos->abre();
    // habilitaDesabilitaCampos opens the titles and the items only when they are closed. Without
    // this reload and the one of Itens it would find them still open and judge this invoice by the
    // previous one's rows.
    abreTitulosPagar();
    Itens->abre();
    RateioFrete->abre();
    HistoricoBem->abre();
    Ordens->abre();
    OrdensGado->abre();
    Invoices->abre();
    Contrato->habilita();
    Boletins->abre();

    const bool complemento = BuscaConfig(QStringLiteral("VISUALIZA_NUMERO_COMPLEMENTO")).toInt() == 1;
    DBEdit30->setVisible(complemento);
    Label29->setVisible(complemento);
    const bool documento = BuscaConfig(QStringLiteral("DOCUMENTO_NOTA_ENTRADA")).toInt() == 1;
    DBEdit25->setVisible(documento);
    // The label joins the two numbers, so it needs both settings. With the document on and the
    // complement off, DBEdit25 stands alone and no dangling "a" is shown. This replaces the
    // visibility given to the label a few lines above.
    Label29->setVisible(documento && complemento);
    PageControl2->setTabVisible(PageControl2->indexOf(tbsContabil), false);

    // Origin R: the purchase orders and the item buttons stay with the document
    // it came from.
    GroupBox1->setEnabled(campo("ORIGEM").asString() != QLatin1String("R"));

    // Called by hand because the user does not leave the category edit during a show. The two tab
    // visibilities set after it have the last word over whatever the handler chose.
    DBEdit28Exit(DBEdit28);
    // A consulted invoice keeps its category's tabs too; the freight tab shows for a freight invoice.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetFrete), campo("EH_FRETE").asFloat() == 1);
    // An invoice without a category, or a category without the flag, converts to 0 and leaves the
    // tab hidden.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetEquipamento),
                                BuscaValor(QStringLiteral("KORVA_MAT.CATEGORIA_NOTA_ENTRADA"),
                                           QStringLiteral("INFORMAR_EQUIPAMENTO_ITEM"), QStringLiteral("SEQUENCIAL_CATEGORIA"),
                                           QString(), campo("SEQUENCIAL_CATEGORIA").value())
                                        .toInt()
                                    == 1);
    // Category and currency can be chosen only while the invoice is new; ativaDesativaTela makes
    // them read-only as well for an existing one.
    for (QWidget* w : {static_cast<QWidget*>(DBEdit28), static_cast<QWidget*>(DBEdit31)})
        habilita(w, inserindo);
    // The first edit in the list that can take the focus gets it. Those switched off by a setting
    // are passed over: without the document setting DBEdit25 is hidden, and the search goes on to
    // DBEdit30.
    if (inserindo) {
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit28, DBEdtCNPJPessoa, DBEdit4, DBEdit25, DBEdit30,
                                                          dbNFOrigem, dbSerieOrigem})
            if (w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
                w->setFocus();
                break;
            }
    } else if (DBEdit4->isVisible() && DBEdit4->isEnabled()) {
        DBEdit4->setFocus();
    }

    // Only an invoice opened for editing has an earlier number worth keeping. A new or viewed one
    // leaves the member as it was.
    if (editando)
        numero_antigo = campo("NOTA_ENTRADA").asFloat();

    Custo->exibeGrupo(inserindo);

    plano_contas_unificado = BuscaConfig(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    const bool unificado = plano_contas_unificado == 1;
    // The commitment panel is shown only with the unified chart of accounts and only while the
    // items tab is hidden. It must be decided after the calls above that may change that tab.
    pnDistribuicaoFinanceiraTopo->setVisible(unificado
                                             && !PageControl1->isTabVisible(PageControl1->indexOf(TabSheetItens)));
    Custo->configuraPlano(unificado);
    Custo->reabre();
    Custo->reabreReferenciadas();
    Documentos->reabre();
    // Limited to an invoice already in edit, because verifica_conta_contabil puts the row into
    // edit state when it is not: viewing an invoice would otherwise start changing it.
    if (editando && unificado)
        verifica_conta_contabil(campo("CODIGO_EMPENHO").asFloat());

    {
        // The category's rules are read in one query and kept in members for the rest of the show.
        // The parameter comes from the row, so the rules are those of the category stored there.
        db::Query c;
        c.setSql(SqlCategoriaFlags());
        c.paramByName(QStringLiteral("CATEGORIA")).setValue(campo("SEQUENCIAL_CATEGORIA").value());
        c.open();
        auto flag = [&c](const char* col) { return c.fieldByName(QLatin1String(col)).asFloat(); };
        // The purchase order is the one rule that defaults to required: a missing category or a
        // null flag gives 1. The flags that follow default to 0 or false when the category is not
        // found.
        obriga_ordem_compra = c.isEmpty() || c.fieldByName(QStringLiteral("OBRIGATORIO_ORDEM_COMPRA")).isNull()
                                  ? 1
                                  : int(flag("OBRIGATORIO_ORDEM_COMPRA"));
        contrato_despesa = c.isEmpty() ? 0 : int(flag("CONTRATO_DESPESA"));
        solicita_boletim_ocorrencia = c.isEmpty() ? 0 : int(flag("SOLICITAR_BOLETIM_OCORRENCIA"));
        exige_ordem_abastecimento = c.isEmpty() ? 0 : int(flag("EXIGE_ORDEM_ABASTECIMENTO"));
        utiliza_registroc100 = c.isEmpty() ? 0 : int(flag("EFD_REGISTROC100"));
        vObrigatorioTituloPagar = c.isEmpty() ? 0 : int(flag("OBRIGATORIO_TITULO_PAGAR"));
        vRealizaApontamentoRetornoNotaRemessa = c.isEmpty() ? 0 : int(flag("REALIZAR_APONTAMENTO_RET_REM"));
        valida_comissao = !c.isEmpty() && flag("VALIDA_COMISSAO") == 1;
        valida_comissao_compra = !c.isEmpty() && flag("VALIDA_COMISSAO_COMPRA") == 1;
        valida_fechamento_frete_compra = !c.isEmpty() && flag("VALIDA_FECHAMENTO_FRETE_COMPRA") == 1;
    }
    // The bulletin buttons come with the bulletins' screen.
    SpeedButton8->setEnabled(false);
    SpeedButton9->setEnabled(false);

    exibeWorkflowEComissao();

    reabre(*qryOrdCompAnimais, "SEQUENCIAL_NOTA_ENTRADA", campo("SEQUENCIAL_NOTA_ENTRADA").value());
    valida_ordem_compra_animais = true;
    // The old and new values start equal, so the difference between them is zero until an amount
    // is changed.
    new_despesas_acessorias = old_despesas_acessorias = campo("DESPESAS_ACESSORIAS").asFloat();
    new_total_produtos = old_total_produtos = campo("TOTAL_PRODUTOS").asFloat();
    new_descontos = old_descontos = campo("DESCONTOS").asFloat();

    // With the configuration query closed the test is false and the title keeps the ICMS wording.
    const bool iva = Lista->Q_ConfigKorva->active()
                     && Lista->Q_ConfigKorva->fieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).asFloat() == 5860;
    GrIcmsIpi->setTitle(iva ? QStringLiteral("IVA") : QStringLiteral("ICMS/IPI/PIS/COFINS/ISS"));

    // A missing column and a null value are treated alike. The query is closed in that case, so
    // the freight letter of the invoice shown before does not linger behind the hidden group.
    const db::Field* carta = n.findField(QStringLiteral("SEQUENCIAL_CARTA_FRETE"));
    if (!carta || carta->isNull()) {
        Q_CartaFrete->close();
        gbCartaFrete->setVisible(false);
    } else {
        reabre(*Q_CartaFrete, "SEQUENCIAL_CARTA_FRETE", carta->value());
        gbCartaFrete->setVisible(true);
    }

    const QString situacao = campo("SITUACAO").asString();
    lblSituacao->setText(campo("DESCRICAO_SITUACAO").asString());
    habilitaDesabilitaCampos();
    // Situations F, C, R and O lock the screen, and any other value, an empty one included, leaves
    // it open. A new invoice is open whatever its situation says. PageControl1Change repeats the
    // four letters, so a change to the list belongs in both places.
    ativaDesativaTela(inserindo
                      || (situacao != QLatin1String("F") && situacao != QLatin1String("C")
                          && situacao != QLatin1String("R") && situacao != QLatin1String("O")));
    // The value DBEdtModeloDocumentoExit compares with. Leaving the model edit without a change
    // then finds the two equal and does not touch the transport tab or its fields.
    v_codigo_modelo_documento_old = campo("CODIGO_MODELO_DOCUMENTO").asString();
    v_sequencial_categoria_entrada_old = campo("SEQUENCIAL_CATEGORIA").asFloat();
    // The result of a key check belongs to one invoice. Resetting it here keeps an earlier answer
    // from being shown for this one.
    ErroChaveAcessoSefaz = QStringLiteral("N");
    v_ChaveAcessoNfe.clear();
    SincronizaTecnoSpeed = 0;
    SBResultadoSefazErro->setVisible(false);
    SBResultadoSefazOk->setVisible(false);
    SBSinconizaSEFAZ->setEnabled(false);
    SBConsultaSEFAZ->setEnabled(false);
    // Comes after ativaDesativaTela because the key edit lies inside Panel1, and enabling that
    // panel as a whole would override the key's own rule.
    ExibeChaveAcesso();
    ExibeConsultaSefaz();

    // The signal blocker has gone out of scope by now, so if the window is already visible this
    // switch runs PageControl1Change like a click on the tab.
    if (Lista->encontrouDivergencia)
        PageControl1->setCurrentWidget(TabSheetConferencia);

    V_Carrega_CPF_CNPJ = true;
    reabreConferencia();
    verificaWorkflow();
    // Awaiting analysis: only the analysis tab's own button stays; after the
    // screen state and the conference, which give the close button back.
    const bool analise = campo("SITUACAO_NOTA").asString() == QLatin1String("O") && !inserindo;
    if (analise)
        ativaDesativaTela(false);
    // Called for every invoice and not just for those in analysis, so the window recovers when the
    // next one shown is in another situation.
    HabilitaTelaAnalise(!analise);
    if (analise) {
        // ativaDesativaTela(false) names the button "Reabrir Nota" unless SITUACAO is O. The
        // analysis test reads SITUACAO_NOTA instead, so the caption is set again here for the case
        // where the two fields differ.
        b_conferir_nota->setText(QStringLiteral("&Fechar Nota"));
        FecharNota1->setText(QStringLiteral("Fechar Nota"));
    }
}

// Each step recomputes from the invoice as it is; a closed invoice is never
// saved here. The conference grid's width and layout follow every change
// (the conference unit's own handler).
void TF_Nota_Entrada_Detalhe_Novo::PageControl1Change(QObject*)
{
    // The steps below read fields of the invoice row, which exist only while the query is open.
    if (!Nota().active())
        return;
    QWidget* aba = PageControl1->currentWidget();
    Custo->reabreReferenciadas();
    // isHidden tells whether the group itself was hidden, regardless of its parents, so the test
    // does not depend on the tab page being on screen yet.
    if (aba == TabSheetImpostos && !GrIcmsIpi->isHidden())
        Impostos->abaAtivada();
    if (aba == TabSheetItens)
        abaItensAtivada();
    // Must follow the items step. abaItensAtivada can save the invoice and create items from the
    // purchase orders, and the identity fields then have to be locked because of those new rows.
    habilitaDesabilitaCampos();
    if (aba == TabSheetConferencia)
        reabreConferencia();
    if (aba == TabSheetEquipamento)
        HistoricoBem->abre();
    if (aba == TabSheetCusto)
        Custo->abaAtivada();
    if (Q_Grid_Tributacao->active()) {
        Impostos->ds_grid_tributacaoDataChange();
        // With the items tab hidden, abaItensAtivada cannot be reached by a click. An invoice that
        // has tax rows gets its items generated here instead, and geraItensDasOrdens still checks
        // the setting itself.
        if (!Q_Grid_Tributacao->isEmpty() && !PageControl1->isTabVisible(PageControl1->indexOf(TabSheetItens)))
            geraItensDasOrdens();
    }
    dataEntradaPelosTitulos();
    if (aba == TabSheetImpostos)
        Impostos->reabreOutraTributacao();
    // Read only now, since the steps above may have saved the invoice and so changed the row.
    const QString situacao = Nota().fieldByName(QStringLiteral("SITUACAO")).asString();
    const bool ativa = situacao != QLatin1String("F") && situacao != QLatin1String("C")
                       && situacao != QLatin1String("R") && situacao != QLatin1String("O");
    ativaDesativaTela(ativa);
    Impostos->Panel13->setVisible(false);
    // After ativaDesativaTela on purpose: that call enables or disables whole areas, and the title
    // buttons then get their finer state from the reloaded titles. The documents and attachments
    // steps below follow it for the same reason.
    if (aba == TabSheetCusto) {
        abreTitulosPagar();
        controlaBotoesTitulosPagar();
    }
    if (aba == tsDocumentosRelacionados)
        Documentos->abaAtivada();
    if (aba == tabAnexos)
        Anexos->habilitaBotoes();
    verificaWorkflow();
}

// Works from coarse to fine. Whole panels and helper screens follow Ativa first; then the
// exceptions are put back, such as read-only names, the category of an existing invoice and the
// fields an import fixed. An exception placed before the HabilitaControles calls could be undone
// by them.
void TF_Nota_Entrada_Detalhe_Novo::ativaDesativaTela(bool Ativa)
{
    db::Query& n = Nota();
    if (!n.active())
        return;
    const QString situacao = n.fieldByName(QStringLiteral("SITUACAO")).asString();
    // The caption names the next possible step. With Ativa false, situation F gives "Reabrir
    // Nota", while O still gives "Fechar Nota" because an invoice in analysis has not been closed.
    const bool fechar = Ativa || situacao == QLatin1String("O");
    b_conferir_nota->setText(fechar ? QStringLiteral("&Fechar Nota") : QStringLiteral("&Reabrir Nota"));
    FecharNota1->setText(fechar ? QStringLiteral("Fechar Nota") : QStringLiteral("Reabrir Nota"));

    HabilitaControles(Panel1, Ativa);
    HabilitaControles(pnDistribuicaoFinanceiraTopo, Ativa);
    // The helper screens are tested for null so that the method also works while montaTela has not
    // yet created them all.
    if (Impostos)
        Impostos->ativaDesativaTela(Ativa);
    if (Anexos)
        Anexos->ativaDesativaTela(Ativa);
    if (RateioFrete)
        RateioFrete->ativaDesativaTela(Ativa);
    if (Custo)
        Custo->ativaDesativaTela(Ativa);
    if (Documentos)
        Documentos->ativaDesativaTela(Ativa);
    for (QWidget* w : {TabSheetConferencia, TabSheetEquipamento, TabInvoice})
        HabilitaControles(w, Ativa);
    // Disables the container as well as its controls, so an edit in the left header that is
    // enabled on its own still cannot be used while the screen is locked.
    pnTopoEsquerdo->setEnabled(Ativa);

    // What the routine opened but the screen shows only: the joined names, and
    // the category and currency, typed only on a new invoice.
    DBEdtUF->setReadOnly(true);
    if (auto* razao = pnTopoEsquerdo->findChild<ui::DBEdit*>(QStringLiteral("DBEdtRazaoEmpresa")))
        razao->setReadOnly(true);
    // Besides the two edits, the category's search button is turned off, since it would be another
    // way to change the value.
    if (n.state() != db::DatasetState::Insert) {
        for (ui::DBEdit* e : {DBEdit28, DBEdit31})
            e->setReadOnly(true);
        b_categoria->setEnabled(false);
    }

    // An imported invoice keeps what its XML brought; its IPI may be corrected
    // while it is open.
    const bool importada = n.fieldByName(QStringLiteral("IMPORTADA")).asFloat() == 1
                           && n.state() != db::DatasetState::Insert;
    if (importada) {
        for (QWidget* w : {panel_propriedade, Panel25, PnlPeso, PnRecepcao, PnlContaCorrente})
            HabilitaControles(w, false);
        // Transport, commitment and cost object, energy: the lower tabs' fields.
        for (QWidget* w : {PnlTransporte, tbsContabil, pnlNotaEnergiaEletrica})
            HabilitaControles(w, false);
        // An empty situation becomes a null character, which matches none of the four letters, so
        // such an invoice counts as open and its IPI can be corrected.
        const QChar letra = situacao.isEmpty() ? QChar() : situacao.at(0);
        if (letra != u'C' && letra != u'F' && letra != u'O' && letra != u'R') {
            // Both properties are set, because either a disabled or a read-only edit would refuse
            // typing.
            DBEdit27->setEnabled(true);
            DBEdit27->setReadOnly(false);
        }
        groupOrdemCompraAnimais->setEnabled(true);
    }

    // Sent to analysis, the invoice can only be taken back.
    b_EnviarAnalise->setEnabled(Ativa || situacao == QLatin1String("O"));
    habilitaFechamento();
    // The items screen is told about the import separately, while the other helper screens called
    // here receive only Ativa.
    if (Itens)
        Itens->ativaDesativaTela(Ativa, importada);
    if (Ordens)
        Ordens->ativaDesativaTela(Ativa);
    if (Titulos)
        Titulos->ativaDesativaTela(Ativa);
    if (OrdensGado)
        OrdensGado->ativaDesativaTela(Ativa);
    // Enabling the header keeps the identity of an invoice with content locked.
    if (Ativa && Itens)
        habilitaDesabilitaCampos();
}

// The key edit opens for a model the firm does not issue itself.
// A key is typed only for an electronic document the firm did not issue.
void TF_Nota_Entrada_Detalhe_Novo::ExibeChaveAcesso()
{
    db::Query& n = Nota();
    if (!n.active())
        return;
    const db::Field* imprime = n.findField(QStringLiteral("IMPRIME_NOTA"));
    // The fiscal model linked to the document wins, and the typed model code is used only when
    // that link is null. DBEdtModeloDocumentoExit writes the link before calling this method, so a
    // newly typed model takes effect at once.
    QVariant modelo = n.fieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_EFD")).value();
    if (modelo.isNull())
        modelo = n.fieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO")).value();
    // Without any model there is no lookup and the document counts as not electronic. A model that
    // the register does not hold ends the same way, as the missing value converts to 0.
    const bool eletronico =
        !modelo.isNull()
        && BuscaValor(QStringLiteral("KORVA_FIS.MODELO_DOCUMENTO_EFD"), QStringLiteral("ELETRONICO"),
                      QStringLiteral("CODIGO_MODELO_DOCUMENTO"), QString(), modelo)
                   .toInt()
               == 1;
    // A query without the IMPRIME_NOTA column is treated as an invoice the firm did not issue, so
    // the model alone decides.
    habilita(DBEdit_ChaveAcessoNFe, (!imprime || imprime->asFloat() == 0) && eletronico);
}

namespace {

// CT-e, CT-e OS and the other freight documents.
bool modeloFrete(double modelo)
{
    return modelo == 57 || modelo == 63 || modelo == 67;
}

} // namespace

// Checks the typed model against the register, copies its description and fiscal link into the
// row, and adapts the transport and energy sections. The key edit is refreshed at the end, also
// for a blank model, but not for an invalid one, which stops halfway.
void TF_Nota_Entrada_Detalhe_Novo::DBEdtModeloDocumentoExit(QObject*)
{
    db::Query& n = Nota();
    // On a row that is only viewed no field may be written, so just the key edit is brought up to
    // date.
    if (!n.active() || (n.state() != db::DatasetState::Edit && n.state() != db::DatasetState::Insert)) {
        ExibeChaveAcesso();
        return;
    }
    db::Field& modelo = n.fieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO"));
    db::Field& descricao = n.fieldByName(QStringLiteral("DESCRICAO_MODELO_DOCUMENTO"));
    db::Field& efd = n.fieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_EFD"));
    // A code made of blanks counts as none. The remembered earlier model is not changed here,
    // which the comparison further down depends on.
    if (modelo.isNull() || modelo.asString().trimmed().isEmpty()) {
        descricao.setValue(QString());
        efd.clear();
    } else {
        db::Query m;
        m.setSql(SqlModeloDocumento());
        m.paramByName(QStringLiteral("CODIGO")).setAsString(modelo.asString().trimmed());
        m.open();
        // The description and the link are cleared before the warning, so the row does not keep
        // those of the earlier model beside an unknown code. The code itself stays for correction.
        // The lines after this block read a row that m does not have here, so they rely on Abort
        // leaving the handler.
        if (m.isEmpty()) {
            descricao.setValue(QString());
            efd.clear();
            ui::Dialogs::instance().warning(S("Modelo do Documento inválido ou não cadastrado!"));
            DBEdtModeloDocumento->setFocus();
            ui::Abort();
        }
        descricao.setValue(m.fieldByName(QStringLiteral("DESCRICAO")).value());
        // Compared first, so that confirming the same model does not write to the row again.
        if (efd.value() != m.fieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_EFD")).value())
            efd.setValue(m.fieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_EFD")).value());
        ExibeAbaEnergia();
        // The last valid model, not the last typed text. Going from 57 to blank and then to 55
        // still finds 57 here, so the transport fields are dropped at that moment.
        const QString anterior = v_codigo_modelo_documento_old;
        if (modelo.asString() != anterior) {
            // Asked only when the model has changed, which saves the lookup on an ordinary pass
            // through the edit. A category that is not found converts to 0 and is no reversal.
            const bool estorno = BuscaValor(QStringLiteral("KORVA_MAT.CATEGORIA_NOTA_ENTRADA"),
                                            QStringLiteral("NFE_ESTORNO"), QStringLiteral("SEQUENCIAL_CATEGORIA"),
                                            QString(), n.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).value())
                                     .toInt()
                                 == 1;
            // Leaving a freight document drops its transport fields; a
            // freight document (or a reversal) shows them.
            if (!modeloFrete(modelo.asFloat()) && !estorno) {
                PageControl2->setTabVisible(PageControl2->indexOf(tbsTransporte), false);
                // The fields are cleared only when a freight model is left. From 57 to 55 the tab
                // is hidden and the three fields are emptied; from 1 to 55 the tab is hidden but
                // the fields keep their values. Columns the query does not have are skipped.
                if (modeloFrete(anterior.toDouble()))
                    for (const char* c : {"TIPO_FRETE", "CODIGO_MODALIDADE_TRANSPORTE", "DESCRICAO_MODALIDADE_TRANSP"})
                        if (db::Field* f = n.findField(QLatin1String(c)); f && !f->isNull())
                            f->clear();
            } else {
                PageControl2->setTabVisible(PageControl2->indexOf(tbsTransporte), true);
            }
            // The lower panel depends on which of its tabs are visible, so it is evaluated after
            // the transport tab has been switched.
            exibePageControlInferior();
        }
        ConfiguraTransporte();
        AtualizaTransportadoraCTe();
        v_codigo_modelo_documento_old = modelo.asString();
    }
    // Has to come after the fiscal link was written or cleared, because it decides from that
    // field.
    ExibeChaveAcesso();
    ModeloExitSefaz();
}

// The series as the model numbers it ("1" is "001" for a three-digit model).
void TF_Nota_Entrada_Detalhe_Novo::DBEdit3Exit(QObject*)
{
    db::Query& n = Nota();
    if (!n.active() || (n.state() != db::DatasetState::Edit && n.state() != db::DatasetState::Insert))
        return;
    // Taken from the edit's text and not from the field. An empty series or an invoice without a
    // model is left alone, as there is nothing to format or no format to apply.
    const QString serie = DBEdit3->text();
    const db::Field& modelo = n.fieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO"));
    if (serie.isEmpty() || modelo.isNull())
        return;
    // The model's format is looked up first. A model that is not found or has no FORMATO_SERIE
    // leaves the series as typed, and the formatting query is not run.
    reabre(*Q_EspecieSerie, "CODIGO", modelo.value());
    if (Q_EspecieSerie->isEmpty() || Q_EspecieSerie->fieldByName(QStringLiteral("FORMATO_SERIE")).asString().isEmpty())
        return;
    db::Query f;
    f.setSql(SqlFormataSerie());
    f.paramByName(QStringLiteral("SERIE")).setAsString(serie);
    f.paramByName(QStringLiteral("CODIGO")).setValue(modelo.value());
    f.open();
    const QString formatada = f.fieldByName(QStringLiteral("SERIE")).asString();
    // The field is written only when the result differs, so leaving the edit on an already
    // formatted series does not modify the row.
    if (n.fieldByName(QStringLiteral("SERIE")).asString() != formatada)
        n.fieldByName(QStringLiteral("SERIE")).setAsString(formatada);
    // Set whether or not the field was written: the row may already hold "001" while the edit
    // still shows the "1" just typed.
    DBEdit3->setText(formatada);
}

// isTabVisible reports the tab's own flag and not whether it is on screen, so the test also works
// while the whole panel is hidden. The panel disappears when none of the three tabs is left.
void TF_Nota_Entrada_Detalhe_Novo::exibePageControlInferior()
{
    bool alguma = false;
    for (QWidget* t : {tbsTransporte, tbsContabil, tbsEnergia})
        alguma = alguma || PageControl2->isTabVisible(PageControl2->indexOf(t));
    pnlPageControl2->setVisible(alguma);
}

// Applies the cost object rules of a commitment to the header, with three outcomes: one fixed
// object filled in and locked, a free choice, or no object at all. Calling it leaves the invoice
// in edit state, even when no field ends up changed.
void TF_Nota_Entrada_Detalhe_Novo::verifica_conta_contabil(double codigo_empenho)
{
    db::Query& n = Nota();
    Q_ContaContabil->close();
    // Written out without decimals or exponent. The default number format keeps six digits, so
    // 1234567 would become "1.23457e+06" and not match the code.
    Q_ContaContabil->paramByName(QStringLiteral("CODIGO_EMPENHO")).setAsString(QString::number(codigo_empenho, 'f', 0));
    Q_ContaContabil->paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setValue(n.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    Q_ContaContabil->open();
    if (n.state() != db::DatasetState::Edit && n.state() != db::DatasetState::Insert)
        n.edit();
    const double centro = Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asFloat();
    const double objetos = Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asFloat();
    // With a cost centre and exactly one object there is nothing to choose, so the object is
    // copied into the invoice and its header edit is locked.
    if (centro == 1 && objetos == 1) {
        n.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))
            .setValue(Q_ContaContabil->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value());
        n.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))
            .setValue(Q_ContaContabil->fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).value());
        if (Custo)
            Custo->travaObjetoCabecalho(true);
    } else if (centro != 0) {
        // With a cost centre and any other number of objects, for example 1 and 3, the user
        // chooses: the present object is kept and the edit is unlocked. For a closed invoice the
        // lock stays as it is.
        if (Custo && n.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("F"))
            Custo->travaObjetoCabecalho(false);
    } else {
        // Without a cost centre an object has no meaning for the account, so a value left from an
        // earlier commitment is removed and the edit is locked.
        n.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).clear();
        n.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).clear();
        if (Custo)
            Custo->travaObjetoCabecalho(true);
    }
}

// Returns the situation of the electronic invoice linked to the entry. The inner join gives no row
// when ID_NOTA_FISCAL is empty or the entry does not exist, and both cases return "D".
QString TF_Nota_Entrada_Detalhe_Novo::retornaSituacaoNfe(double sequencial_nota)
{
    db::Query q;
    q.setSql(QStringLiteral("SELECT /*PRG #1754*/ NFE.SITUACAO FROM KORVA_MAT.NOTA_ENTRADA N"
                            " JOIN KORVA_NFE.NOTA_FISCAL NFE ON NFE.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
                            " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA"));
    q.paramByName(QStringLiteral("SEQUENCIAL_NOTA")).setAsFloat(sequencial_nota);
    q.open();
    return q.isEmpty() ? QStringLiteral("D") : q.fieldByName(QStringLiteral("SITUACAO")).asString();
}

// A category that is not found or has no flag converts to 0, so the check is off unless the
// register holds 1.
bool TF_Nota_Entrada_Detalhe_Novo::validar_emissao_compra(double sequencial_categoria)
{
    return BuscaValor(QStringLiteral("KORVA_MAT.CATEGORIA_NOTA_ENTRADA"),
                      QStringLiteral("VALIDAR_EMISSAO_ORDEM_COMPRA"), QStringLiteral("SEQUENCIAL_CATEGORIA"), QString(),
                      sequencial_categoria)
               .toInt()
           == 1;
}

// The cfop argument is matched against SEQUENCIAL_NATUREZA_OPERACAO, so callers must pass that
// key. No matching row gives an empty string rather than null, but a row that was found may still
// return a null remark.
QVariant TF_Nota_Entrada_Detalhe_Novo::Observacao_Imposto(double Codigo_empresa, double Tipo_Tributacao,
                                                          double Tipo_Imposto, double cfop)
{
    db::Query q;
    q.setSql(SqlObservacaoImposto());
    q.paramByName(QStringLiteral("SEQUENCIAL_NATUREZA_OPERACAO")).setAsFloat(cfop);
    q.paramByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).setAsFloat(Tipo_Imposto);
    q.paramByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).setAsFloat(Tipo_Tributacao);
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(Codigo_empresa);
    q.open();
    return q.isEmpty() ? QVariant(QString()) : q.fieldByName(QStringLiteral("OBSERVACAO")).value();
}

void TF_Nota_Entrada_Detalhe_Novo::NotificaReclassificacao(bool Exclusao)
{
    if (Exclusao || !RecursoIntegracaoAtivo(QStringLiteral("DrovelinWebhooks"), QStringLiteral("Reclassificacao")))
        return;
    if (Tipo_Operacao != QLatin1String("I") && Tipo_Operacao != QLatin1String("D"))
        return;
    // Marks that a notification is still due. It becomes N only after an "OK" answer, so a failed
    // attempt leaves S and a later commit tries again.
    if (EnviaWebHooks != QLatin1String("S"))
        return;
    if (!possuiItemEntradaComposto(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat()))
        return;
    // Uses the session of the invoice's query when it has one, and the default session otherwise,
    // as geraItensDasOrdens does.
    db::Session* s = Nota().session() ? Nota().session() : db::Session::defaultSession();
    try {
        TReclassificacao Reclassificacao(s);
        const QString resultado = Reclassificacao.Post_Reclassificacao(
            QString::number(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat(), 'f', 0),
            Tipo_Operacao, QStringLiteral("NF"), QStringLiteral("N"));
        // Thrown inside the try block on purpose: a refusal in the answer and a failure of the
        // call itself reach the same handler and get the same message prefix.
        if (resultado != QLatin1String("OK"))
            throw std::runtime_error(resultado.toStdString());
        EnviaWebHooks = QStringLiteral("N");
    } catch (const std::exception& e) {
        // Passed on to whoever called OnCommit instead of being swallowed. The text is converted
        // to UTF-8 and back, which keeps accented characters of the service's answer intact.
        throw std::runtime_error(
            (QStringLiteral("Erro ao comunicar com o WebHooks ") + QString::fromUtf8(e.what())).toStdString());
    }
}

} // namespace korva
