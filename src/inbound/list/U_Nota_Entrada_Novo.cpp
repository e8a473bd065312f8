/*
 * Shows the inbound invoices of a company, filtered by period, situation and one search field, and
 * starts creating, changing, deleting, importing and exporting them. The constructor builds the
 * widgets and queries and ends in formCreate, which checks the configuration, keeps the untouched
 * list SQL and creates the detail and import forms; FormShow then sets the first filters. Each
 * search restores that SQL, adds its predicate, sets the parameters and reopens Q_Nota_Entrada,
 * whose open events choose the SQL block and the formats. The detail form works on this same
 * query, and the import form reaches back through the callbacks of contextoImportacao.
 */
#include "inbound/list/U_Nota_Entrada_Novo.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "framework/FormKeyboard.h"
#include "framework/ToolBarBand.h"
#include "framework/WaitCursor.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_NovoSql.h"
#include "inbound/list/PesquisaNotaEntrada.h"
#include "inbound/list/U_Nota_Entrada_NovoSql.h"
#include "inbound/xml_import/U_Dados_XML_Novo.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/ComboBox.h"
#include "ui/Connect.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPalette>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace korva {

using namespace nota_entrada;

TF_Nota_Entrada_Novo* F_Nota_Entrada_Novo = nullptr;

namespace {

// recusaTodas compares this with the company box's displayed text, so it must match that entry
// letter by letter.
const QString kTodas = QStringLiteral("<Todas>");

// The caption given here is a starting one: FormShow replaces it, and the colour, when the
// database has a description for the situation.
QCheckBox* caixa(QWidget* pai, const char* nome, const char* legenda, bool marcada)
{
    auto* c = new QCheckBox(S(legenda), pai);
    c->setObjectName(QLatin1String(nome));
    c->setChecked(marcada);
    return c;
}

} // namespace

// Turns a colour name from the database into a colour. Spaces around it and letter case do not
// matter: " CLRED " gives red. A name outside the table gives the palette's normal text colour, so
// the caption stays readable.
QColor TF_Nota_Entrada_Novo::CorPorNome(const QString& nome)
{
    // The names do not pair up word for word: clGreen is the dark green and clLime the bright one
    // that Qt calls green. In the same way clOlive is Qt's dark yellow and clTeal its dark cyan.
    static const struct {
        const char* nome;
        Qt::GlobalColor cor;
    } kCores[] = {{"clBlack", Qt::black},   {"clRed", Qt::red},         {"clBlue", Qt::blue},
                  {"clGreen", Qt::darkGreen}, {"clOlive", Qt::darkYellow}, {"clGray", Qt::gray},
                  {"clMaroon", Qt::darkRed}, {"clPurple", Qt::darkMagenta}, {"clNavy", Qt::darkBlue},
                  {"clTeal", Qt::darkCyan},  {"clFuchsia", Qt::magenta}, {"clLime", Qt::green},
                  {"clAqua", Qt::cyan},      {"clWhite", Qt::white},    {"clYellow", Qt::yellow}};
    for (const auto& c : kCores)
        if (nome.trimmed().compare(QLatin1String(c.nome), Qt::CaseInsensitive) == 0)
            return QColor(c.cor);
    return QApplication::palette().color(QPalette::WindowText);
}

// The order matters: queries first, then the data sources over them, the widgets, the connections,
// and formCreate last, because it opens queries and hides boxes made here.
TF_Nota_Entrada_Novo::TF_Nota_Entrada_Novo(QWidget* parent) : TF_EntryGrid2(parent)
{
    setObjectName(QStringLiteral("F_Nota_Entrada_Novo"));
    setWindowTitle(QStringLiteral("Notas Entrada"));

    auto consulta = [this](const char* nome, const QString& sql) {
        auto* q = new db::Query(this);
        q->setObjectName(QLatin1String(nome));
        q->setSql(sql);
        return q;
    };
    Q_Nota_Entrada = consulta("Q_Nota_Entrada", SqlNotaEntrada());
    // Posted changes wait in a cache until applyUpdates sends them with the insert, modify and
    // delete statements set below. Posting alone does not reach the database.
    Q_Nota_Entrada->setCachedUpdates(true);
    Q_Empresa = consulta("Q_Empresa", SqlEmpresa());
    Q_NotaEntradaParametro = consulta("Q_NotaEntradaParametro", SqlNotaEntradaParametro());
    Q_ConfigKorva = consulta("Q_ConfigKorva", SqlConfigKorva());
    qryFluxoEntrada = consulta("qryFluxoEntrada", SqlFluxoEntrada());
    DS_Nota_Entrada = new ui::DataSource(Q_Nota_Entrada, this);
    DSEmpresa = new ui::DataSource(Q_Empresa, this);
    // Set on the query itself, so the block choice and the display formats apply to every open,
    // whoever asks for it: a search, the import callbacks or the reopening after eDoc.
    Q_Nota_Entrada->beforeOpen = [this](db::Dataset&) { Q_Nota_EntradaBeforeOpen(); };
    Q_Nota_Entrada->afterOpen = [this](db::Dataset&) { Q_Nota_EntradaAfterOpen(); };
    Q_Nota_Entrada->updateSql().insertSQL = SqlUpdNotaEntradaInsert();
    Q_Nota_Entrada->updateSql().modifySQL = SqlUpdNotaEntradaModify();
    Q_Nota_Entrada->updateSql().deleteSQL = SqlUpdNotaEntradaDelete();
    Q_Nota_Entrada->afterInsert = [this](db::Dataset&) { Q_Nota_EntradaAfterInsert(); };
    Q_Nota_Entrada->beforePost = [this](db::Dataset&) { Q_Nota_EntradaBeforePost(); };
    Q_Nota_Entrada->afterPost = [this](db::Dataset&) { Q_Nota_EntradaAfterPost(); };
    Q_Nota_Entrada->beforeDelete = [this](db::Dataset&) { Q_Nota_EntradaBeforeDelete(); };
    Q_Nota_Entrada->afterScroll = [this](db::Dataset&) { Q_Nota_EntradaAfterScroll(); };

    ToolBarBand::setButtonVisible(B_Print, false);
    Imprime1->setVisible(false);
    Permisses1->setVisible(false);
    btnLocaliza = Band.addButton(QStringLiteral("btnLocaliza"), QStringLiteral("&Localiza"),
                                 QStringLiteral("Localizar os registros de Notas Fiscais"));
    BtneDoc = Band.addButton(QStringLiteral("BtneDoc"), QStringLiteral("e&Doc"), QStringLiteral("Abrir gerenciador eDoc"));
    btnImportarXML = Band.addButton(QStringLiteral("btnImportarXML"), QStringLiteral("Importar XML"),
                                    QStringLiteral("Importar o XML de uma NF-e ou CT-e"));

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(4, 4, 4, 4);

    // The company and the search line, above the tabs.
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Empresa"), corpo));
    Combo_Empresa = new ui::DBLookupComboBox(corpo);
    Combo_Empresa->setObjectName(QStringLiteral("Combo_Empresa"));
    Combo_Empresa->setListSource(DSEmpresa);
    Combo_Empresa->setKeyField(QStringLiteral("CODIGO_EMPRESA"));
    Combo_Empresa->setListField(QStringLiteral("RAZAO_SOCIAL"));
    Combo_Empresa->setMinimumWidth(260);
    linha->addWidget(Combo_Empresa);
    linha->addWidget(new QLabel(QStringLiteral("Pesquisar por"), corpo));
    ComboCampo = new ui::ComboBox(corpo);
    ComboCampo->setObjectName(QStringLiteral("ComboCampo"));
    // Positions matter more than texts here. Index 1 is the access key, 2 the issuer and 4 the
    // field that starts with "Contendo"; the handlers test these numbers, and the index goes to
    // MontaPredicadoNotaEntrada.
    for (int i = 0; i < 5; ++i)
        ComboCampo->addItem(CampoPesquisaNotaEntrada(i));
    linha->addWidget(ComboCampo);
    ComboOperador = new ui::ComboBox(corpo);
    ComboOperador->setObjectName(QStringLiteral("ComboOperador"));
    // The order is part of the contract with MontaPredicadoNotaEntrada, which receives the index
    // and not the text. Index 0 is "Contendo" and index 3 is "=", the usual default.
    ComboOperador->addItems({QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                             QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                             QStringLiteral(">="), QStringLiteral("<>")});
    ComboOperador->setCurrentIndex(3);
    linha->addWidget(ComboOperador);
    Word_Search = new ui::Edit(corpo);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->setCharCase(ui::CharCase::Upper);
    Word_Search->setFixedWidth(280);
    linha->addWidget(Word_Search);
    btnPesquisaEmitente = new ui::SpeedButton(QStringLiteral("..."), corpo);
    btnPesquisaEmitente->setObjectName(QStringLiteral("btnPesquisaEmitente"));
    btnPesquisaEmitente->setToolTip(QStringLiteral("Pesquisar Emitente"));
    linha->addWidget(btnPesquisaEmitente);
    lbEmitente = new QLabel(corpo);
    lbEmitente->setObjectName(QStringLiteral("lbEmitente"));
    linha->addWidget(lbEmitente);
    linha->addStretch(1);
    v->addLayout(linha);

    pgPrincipal = new QTabWidget(corpo);
    pgPrincipal->setObjectName(QStringLiteral("pgPrincipal"));
    tsNotasEntrada = new QWidget(pgPrincipal);
    tsNotasEntrada->setObjectName(QStringLiteral("tsNotasEntrada"));
    tsImportacaoXML = new QWidget(pgPrincipal);
    tsImportacaoXML->setObjectName(QStringLiteral("tsImportacaoXML"));
    tsReduvIzo = new QWidget(pgPrincipal);
    tsReduvIzo->setObjectName(QStringLiteral("tsReduvIzo"));
    pgPrincipal->addTab(tsNotasEntrada, QStringLiteral("Notas de Entrada"));
    pgPrincipal->addTab(tsImportacaoXML, S("Importação XML"));
    pgPrincipal->addTab(tsReduvIzo, QStringLiteral("Multi CTe"));
    // The Multi CT-e tab shows when the company's integration is on (show).
    pgPrincipal->setTabVisible(2, false);
    v->addWidget(pgPrincipal, 1);

    auto* n = new QVBoxLayout(tsNotasEntrada);
    auto* filtros = new QGridLayout;
    lbPeriodoEntrada = new QLabel(S("Período Entrada"), tsNotasEntrada);
    DataInicialEd = new QDateEdit(tsNotasEntrada);
    DataInicialEd->setObjectName(QStringLiteral("DataInicialEd"));
    DataFinalEd = new QDateEdit(tsNotasEntrada);
    DataFinalEd->setObjectName(QStringLiteral("DataFinalEd"));
    for (QDateEdit* d : {DataInicialEd, DataFinalEd}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    filtros->addWidget(lbPeriodoEntrada, 0, 0);
    filtros->addWidget(DataInicialEd, 0, 1);
    filtros->addWidget(DataFinalEd, 0, 2);
    lbSituacao = new QLabel(S("Situação"), tsNotasEntrada);
    filtros->addWidget(lbSituacao, 0, 3);
    CkbAbertas = caixa(tsNotasEntrada, "CkbAbertas", "* Abertas", true);
    CkbDivergentes = caixa(tsNotasEntrada, "CkbDivergentes", "* Divergentes", true);
    CkbAdvertencia = caixa(tsNotasEntrada, "CkbAdvertencia", "* Advertências", true);
    CkbCanceladas = caixa(tsNotasEntrada, "CkbCanceladas", "* Canceladas", false);
    CkbDenegadas = caixa(tsNotasEntrada, "CkbDenegadas", "* Denegadas", false);
    ChkAgAnalise = caixa(tsNotasEntrada, "ChkAgAnalise", "* Ag. Análise", true);
    ChkAnalisado = caixa(tsNotasEntrada, "ChkAnalisado", "* Analisado", true);
    CkbFechadas = caixa(tsNotasEntrada, "CkbFechadas", "* Fechadas", false);
    // The eight boxes take columns 4 to 11, so coluna ends at 12, and that empty column takes the
    // spare width.
    int coluna = 4;
    for (QCheckBox* c : {CkbAbertas, CkbDivergentes, CkbAdvertencia, CkbCanceladas, CkbDenegadas, ChkAgAnalise,
                         ChkAnalisado, CkbFechadas})
        filtros->addWidget(c, 0, coluna++);
    filtros->setColumnStretch(coluna, 1);
    n->addLayout(filtros);

    grd_NotasEntrada = new ui::DBGrid(tsNotasEntrada);
    grd_NotasEntrada->setObjectName(QStringLiteral("grd_NotasEntrada"));
    grd_NotasEntrada->setDataSource(DS_Nota_Entrada);
    grd_NotasEntrada->setReadOnly(true);
    // A column passed as not visible stays in the model and keeps its position, so it counts when
    // columns are addressed by index.
    auto col = [](const char* campo, const char* titulo, int largura, bool visivel = true) {
        ui::DatasetModel::Column c = ui::ColunaLargura(campo, titulo, largura, true);
        c.visible = visivel;
        return c;
    };
    // Moving, adding or removing a column before ULTIMO_EVENTO shifts its index, and kColunaMde
    // has to follow.
    grd_NotasEntrada->setColumns(
        {col("CODIGO_EMPRESA", "Emp.", 40), col("CODIGO_MODELO_DOCUMENTO", "Mod.", 40), col("ESPECIE", "Esp.", 40),
         col("SERIE", "Série", 40), col("NOTA_ENTRADA", "Documento", 80), col("DESC_SITUACAO", "Situação", 110),
         col("DESC_FORMA_EMISSAO", "Modo", 80), col("SEQUENCIAL_CATEGORIA", "Categoria", 60),
         col("CODIGO_CLIENTE_FORNECEDOR", "Remetente", 70), col("NOME_CLIENTE_FORNECEDOR", "Razão Social", 220),
         col("DATA_EMISSAO", "Emissão", 80), col("DATA_ENTRADA", "Entrada", 80), col("VALOR_TOTAL", "Valor Total", 90),
         col("CHAVE_ACESSO_NFE", "Chave de Acesso", 300), col("CRIACAO", "Criação", 140),
         col("IMPORTADA_D", "Importada", 60), col("SITUACAO", "Situação", 0, false),
         col("SEQUENCIAL_NOTA_ENTRADA", "Chave", 0, false), col("ULTIMO_EVENTO", "MDe", 150),
         col("MDE", "MDE", 0, false), col("REDUVIZO", "Multi Cte", 60)});
    grd_NotasEntrada->datasetModel()->cellStyle = [this](int row, int column, int role) {
        return estiloCelula(row, column, role);
    };
    grd_NotasEntrada->onTitleClick = [this](int c) { OnCliqueTitulo(grd_NotasEntrada, c); };
    // A model reset drops the widgets placed on the cells, so the history buttons are built again
    // after each one.
    ui::on(grd_NotasEntrada->model(), &QAbstractItemModel::modelReset, this,
           [this] { view_NotasEntradaULTIMO_EVENTOGetProperties(); });
    n->addWidget(grd_NotasEntrada, 1);
    auto* rodape = new QHBoxLayout;
    btn_ExportaExcelNotaEntrada = new ui::SpeedButton(QStringLiteral("Exportar para Excel"), tsNotasEntrada);
    btn_ExportaExcelNotaEntrada->setObjectName(QStringLiteral("btn_ExportaExcelNotaEntrada"));
    rodape->addWidget(btn_ExportaExcelNotaEntrada);
    rodape->addStretch(1);
    n->addLayout(rodape);

    criaAbaImportacaoXml();
    criaAbaReduvIZo();
    criaImpressoes();

    mainLayout()->addWidget(corpo, 1);
    resize(1340, 640);

    ui::on(btnLocaliza, &QAbstractButton::clicked, this, [this] { btnLocalizaClick(btnLocaliza); });
    ui::on(BtneDoc, &QAbstractButton::clicked, this, [this] { BtneDocClick(BtneDoc); });
    ui::on(btnImportarXML, &QAbstractButton::clicked, this, [this] { btnImportarXMLClick(btnImportarXML); });
    ui::on(btn_ExportaExcelNotaEntrada, &QAbstractButton::clicked, this,
           [this] { btn_ExportaExcelNotaEntradaClick(btn_ExportaExcelNotaEntrada); });
    ui::on(btnPesquisaEmitente, &QAbstractButton::clicked, this, [this] { btnPesquisaEmitenteClick(btnPesquisaEmitente); });
    ui::on(ComboCampo, &QComboBox::activated, this, [this] { ComboCampoCloseUp(ComboCampo); });
    ui::on(ComboOperador, &QComboBox::activated, this, [this] { ComboOperadorCloseUp(ComboOperador); });
    // The activated signal comes only from a choice by the user. Selecting the company from code,
    // as FormShow and recusaTodas do, therefore starts no search.
    ui::on(Combo_Empresa, &QComboBox::activated, this, [this] { Combo_EmpresaCloseUp(Combo_Empresa); });
    // Unlike activated, textChanged also fires when code changes the text. The clear in
    // ComboCampoCloseUp thus enables the filters again after a key search.
    ui::on(Word_Search, &QLineEdit::textChanged, this, [this] { Word_SearchChange(Word_Search); });
    Word_Search->installEventFilter(this);
    Word_Search->onExit = [this](QObject* s) { Word_SearchExit(s); };
    // Connected after the tabs are added, because adding the first tab already emits
    // currentChanged and would run a search on a half-built form.
    ui::on(pgPrincipal, &QTabWidget::currentChanged, this, [this] { pgPrincipalChange(pgPrincipal); });
    ui::on(grd_NotasEntrada, &QAbstractItemView::doubleClicked, this, [this] { B_AlteraClick(grd_NotasEntrada); });
    // F3 and F9 run the search, as the messages of the import tabs tell the user.
    for (const auto& [nome, tecla] : {std::pair{"Localizar", Qt::Key_F3}, std::pair{"Executa Consulta", Qt::Key_F9}}) {
        QAction* a = FormKeyboard::addFormKey(this, QString::fromUtf8(nome), QKeySequence(tecla));
        ui::on(a, &QAction::triggered, this, [this] { btnLocalizaClick(btnLocaliza); });
    }

    formCreate();
}

// The detail and import forms go first, while the queries they use are still alive: those are
// children of this form and are destroyed only after this body. The import form also holds
// callbacks that capture this list.
TF_Nota_Entrada_Novo::~TF_Nota_Entrada_Novo()
{
    if (vAtivaCadNotaEntrada) {
        if (MainTable)
            MainTable->close();
        // The mark goes with the screen; a lost connection takes it along anyway.
        try {
            setNotaSuprimento(0);
        } catch (...) {
        }
    }
    delete m_detalhe;
    delete F_Dados_XML_Novo;
    if (F_Nota_Entrada_Novo == this)
        F_Nota_Entrada_Novo = nullptr;
}

// When the unified entry screen is switched off in the configuration, the form is left without
// detail, MainTable and original SQL. The handlers therefore test m_detalhe, and FormShow returns
// at once.
void TF_Nota_Entrada_Novo::formCreate()
{
    // First: the dialog's creation lets pending events run, which must not
    // take the close queued below.
    delete F_Dados_XML_Novo;
    F_Dados_XML_Novo = new TF_Dados_XML_Novo(this);
    F_Dados_XML_Novo->contextoLista = contextoImportacao();
    vAtivaCadNotaEntrada = true;
    // An absent setting or one that is no number converts to 0, so it counts as switched off too.
    if (BuscaConfig(QStringLiteral("ATIVA_NOTA_ENTRADA_UNIFICADA")).toInt() == 0) {
        vAtivaCadNotaEntrada = false;
        ui::Dialogs::instance().error(
            S("É necessário configurar o sistema para ativar a utilização da tela! Ative o parâmetro \"Ativa Nota de "
              "Entrada Unificada\" nas Configurações do Sistema!\" "));
        // Queued because this still runs inside the constructor: the close happens once control is
        // back in the event loop and the form is complete.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    } else {
        // Taken before the first search touches the text. Later searches start from this copy,
        // otherwise the predicates of earlier ones would pile up.
        SQLOriginalNotaEntrada = Q_Nota_Entrada->sqlText();
        telaChamadaNotaEntrada = false;
        MainTable = Q_Nota_Entrada;
        // The detail lives as long as the list; finance reads it by its global.
        m_detalhe = new TF_Nota_Entrada_Detalhe_Novo(this);
    }

    Q_Empresa->open();
    const double atual = Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    // The first company of the list decides, unless its code is not positive: code 3 is used as it
    // is, while 0 falls back to the current company.
    const QVariant empresa = atual > 0 ? QVariant(atual) : EmpresaAtual();
    Q_NotaEntradaParametro->close();
    Q_NotaEntradaParametro->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa.toDouble());
    Q_NotaEntradaParametro->open();
    const bool console =
        Q_NotaEntradaParametro->fieldByName(QStringLiteral("UTILIZA_CONSOLE_DIVERGENCIA")).asFloat() == 1;
    // Hidden, the two boxes stay ticked: O and L are still listed.
    ChkAgAnalise->setVisible(console);
    ChkAnalisado->setVisible(console);
    Q_Empresa->close();
    Q_NotaEntradaParametro->close();
}

void TF_Nota_Entrada_Novo::selecionaEmpresaAtual()
{
    Combo_Empresa->setKeyValue(EmpresaAtual().toDouble());
}

// Resets the filters and sets the parameters before the base show, because the rows are read right
// after it.
void TF_Nota_Entrada_Novo::FormShow(QObject* Sender)
{
    if (!vAtivaCadNotaEntrada)
        return;
    pgPrincipal->setCurrentWidget(tsNotasEntrada);
    lbEmitente->setVisible(false);
    btnPesquisaEmitente->setVisible(false);
    Word_Search->setFixedWidth(280);

    // The server's date is used, so a wrong clock on the workstation does not move the period. The
    // period goes back 60 days: on 30 June it starts at 1 May.
    const QDate hoje = DataServidor().date();
    DataInicialEd->setDate(hoje.addDays(-60));
    DataFinalEd->setDate(hoje);
    for (QDateEdit* d : {cxDataInicial, cxDataFinal, cxDataInicialReduvIZO, cxDataFinalReduvIZO})
        d->setDate(hoje);

    ComboCampo->setCurrentIndex(0);
    Q_ConfigKorva->close();
    Q_ConfigKorva->open();
    vCalculoFaturamento = Q_ConfigKorva->fieldByName(QStringLiteral("CALCULO_FATURAMENTO")).asString();

    // Each box's caption and colour, by the code the routine knows it by.
    const std::pair<const char*, QCheckBox*> caixas[] = {{"D", CkbAbertas},    {"V", CkbAdvertencia},
                                                         {"I", CkbDivergentes}, {"C", CkbCanceladas},
                                                         {"R", CkbDenegadas},   {"F", CkbFechadas},
                                                         {"O", ChkAgAnalise},   {"L", ChkAnalisado}};
    db::Session& s = *db::Session::defaultSession();
    for (const auto& [codigo, c] : caixas) {
        db::Params p;
        p.add(QStringLiteral("SITUACAO")).setValue(QString::fromLatin1(codigo));
        const db::Result r = s.exec(QStringLiteral("SELECT SITUACAO, COR_LABEL FROM "
                                                   "KORVA_NFE.DESCRICAO_SITUACAO_TELAS(CAST(:SITUACAO AS varchar))"),
                                    p);
        // A code without a description leaves the caption and colour given at construction.
        if (r.rows() == 0)
            continue;
        c->setText(r.text(0, 0));
        // The colour does double duty: estiloCelula reads it back from the box to paint the rows
        // of that situation, so the boxes serve as the grid's legend.
        QPalette pal = c->palette();
        pal.setColor(QPalette::WindowText, CorPorNome(r.text(0, 1)));
        c->setPalette(pal);
    }

    v_ExibeMensagem = true;
    Q_Empresa->close();
    Q_Empresa->open();
    // Selected after the reopening, when the company list has its rows again. The list query below
    // takes its company from this box.
    selecionaEmpresaAtual();

    db::Query& q = *Q_Nota_Entrada;
    q.close();
    q.setSql(SQLOriginalNotaEntrada);
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(Combo_Empresa->keyValue().toDouble());
    // The same five situations whose boxes start ticked in the constructor; the three below start
    // unticked. A change to one default needs the other changed too.
    for (const char* sim : {"ABERTA", "DIVERGENTE", "ADVERTENCIA", "AG_ANALISE", "ANALISADO"})
        q.paramByName(QLatin1String(sim)).setAsString(QStringLiteral("S"));
    for (const char* nao : {"FECHADA", "CANCELADA", "DENEGADA"})
        q.paramByName(QLatin1String(nao)).setAsString(QStringLiteral("N"));
    q.paramByName(QStringLiteral("CHAVE")).setAsFloat(0);
    q.paramByName(QStringLiteral("ELIMINAR_FILTRO_DATA")).setAsFloat(0);
    q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDateTime(QDateTime(DataInicialEd->date(), QTime()));
    q.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(QDateTime(DataFinalEd->date(), QTime()));
    q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).clear();

    TF_EntryGrid2::FormShow(Sender);
    // Sets the database mark that the destructor sets back to 0.
    setNotaSuprimento(1);

    qryFluxoEntrada->close();
    vFluxoEntrada.clear();
    // The entry flow is that of the company on the list's current row. With an empty list it stays
    // blank.
    if (!q.isEmpty()) {
        qryFluxoEntrada->paramByName(QStringLiteral("P_CODIGO_EMPRESA"))
            .setAsFloat(q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
        qryFluxoEntrada->open();
        vFluxoEntrada = qryFluxoEntrada->fieldByName(QStringLiteral("FLUXO_ENTRADA")).asString();
        qryFluxoEntrada->close();
    }
    v_AprovacaoTituloPagar = false;

    db::Params p;
    p.add(QStringLiteral("EMPRESA")).setValue(EmpresaAtual());
    const db::Result r = s.exec(QStringLiteral("SELECT UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE, TIPO_EMISSOR,"
                                               " NVL(ATIVAR_INTEGRACAO_MULTI_CTE, 0) FROM KORVA_VEN.PARAMETROS"
                                               " WHERE CODIGO_EMPRESA = :EMPRESA"),
                                p);
    // Without a parameter row for the company, the three NF-e values keep what they had and the
    // Multi CT-e tab is hidden.
    if (r.rows() > 0) {
        utiliza_nfe = r.text(0, 0).toInt();
        tipo_ambiente = r.text(0, 1).toInt();
        tipo_emissor = r.text(0, 2).toInt();
    }
    pgPrincipal->setTabVisible(2, r.rows() > 0 && r.text(0, 3).toInt() == 1);
}

// Having no default session is accepted and does nothing, since the destructor may call this when
// the connection is already gone.
void TF_Nota_Entrada_Novo::setNotaSuprimento(int valor)
{
    db::Session* s = db::Session::defaultSession();
    if (!s)
        return;
    s->call(QStringLiteral("korva_mat.pkg_nota_entrada__set_nota_suprimento"), {valor});
}

// One invoice by its key drops the period; a block's parameters leave with
// it, so their values are kept across the switch.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeOpen()
{
    db::Query& q = *Q_Nota_Entrada;
    QList<db::Param> antes;
    // Copies of the parameters, not references: switching a block rebuilds the list they live in.
    for (const db::Param& p : q.params())
        antes << p;
    // Read before the blocks are switched, because the CHAVE parameter may leave with its block.
    const bool comChave = q.paramByName(QStringLiteral("CHAVE")).value().toDouble() != 0;
    // DATA goes off first and then a single block comes on: with CHAVE 0 it is DATA again, with
    // CHAVE 551 it is the key block and the period no longer applies.
    AtivaBlocoSQL(q, {QStringLiteral("DATA")}, false);
    AtivaBlocoSQL(q, {comChave ? QStringLiteral("CHAVE") : QStringLiteral("DATA")}, true);
    // Values return by name, ignoring case. A saved parameter whose block is now off finds no
    // partner and is simply not restored.
    for (db::Param& p : q.params())
        for (const db::Param& a : antes)
            if (a.name().compare(p.name(), Qt::CaseInsensitive) == 0)
                p = a;
    // Real, so that null means every invoice.
    q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setDataType(db::DataType::Float);
}

// Prepares what depends on the company after each open: its parameters are read again and the
// display formats set on the new fields.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterOpen()
{
    db::Query& q = *Q_Nota_Entrada;
    if (telaChamadaNotaEntrada && !Q_Empresa->active())
        Q_Empresa->open();
    if (!Q_ConfigKorva->active())
        Q_ConfigKorva->open();
    // With no company selected in the box, the current company's parameters are used.
    double empresa = Combo_Empresa->keyValue().toDouble();
    if (empresa == 0)
        empresa = EmpresaAtual().toDouble();
    Q_NotaEntradaParametro->close();
    Q_NotaEntradaParametro->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    Q_NotaEntradaParametro->open();
    // The document number takes the company's own mask only under this country code; elsewhere the
    // field keeps its format.
    if (Q_ConfigKorva->fieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).asFloat() == 5860) {
        const QString mascara = Q_NotaEntradaParametro->fieldByName(QStringLiteral("MASCARA_NUMERO_DOCUMENTO")).asString();
        if (db::Field* f = q.findField(QStringLiteral("NOTA_ENTRADA")))
            f->setDisplayFormat(mascara);
    }
    // Looked up with findField, so a column that the query does not return is skipped and raises
    // no error.
    for (const char* c : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL", "VALOR_IPI",
                          "VALOR_SERVICO", "VALOR_TITULO"})
        if (db::Field* f = q.findField(QLatin1String(c)))
            f->setDisplayFormat(QStringLiteral("###,###,##0.00"));
    for (const char* c : {"SUBSTITUICAO_ICMS", "PESO_BRUTO", "PESO_LIQUIDO", "QUANTIDADE_VOLUMES"})
        if (db::Field* f = q.findField(QLatin1String(c)))
            f->setDisplayFormat(QStringLiteral(",0.00"));
}

// Runs the search of the visible tab. For the invoices it rebuilds the query from the original SQL
// each time, so nothing of the previous search remains.
void TF_Nota_Entrada_Novo::btnLocalizaClick(QObject* Sender)
{
    if (pgPrincipal->currentWidget() != tsNotasEntrada) {
        // A null Sender means that the tab was merely entered; any object means that the user
        // asked for the search. The import tabs are told which of the two it was.
        localizaAbaImportacao(Sender != nullptr);
        return;
    }
    WaitCursor espera;
    db::Query& q = *Q_Nota_Entrada;
    q.close();
    q.setSql(SQLOriginalNotaEntrada);
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(Combo_Empresa->keyValue().toDouble());
    const int campo = ComboCampo->currentIndex();
    const QString texto = Word_Search->text().trimmed();
    // Has to come after setSql, which brings back the marker it replaces. With an invalid value
    // the search stops here, and the list stays closed.
    if (!aplicaPredicado(q, 0))
        return;
    // A key is found whatever its date and situation.
    const bool chave = campo == 1 && !texto.isEmpty();
    q.paramByName(QStringLiteral("ELIMINAR_FILTRO_DATA")).setAsFloat(chave ? 1 : 0);
    // With a key typed, the eight situations all go as "S" whatever is ticked. If the key field is
    // selected but the text is empty, the ticks and the period count as usual. The company chosen
    // above is sent in both cases.
    const auto sn = [chave](const QCheckBox* c) {
        return chave || c->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    };
    q.paramByName(QStringLiteral("ABERTA")).setAsString(sn(CkbAbertas));
    q.paramByName(QStringLiteral("DIVERGENTE")).setAsString(sn(CkbDivergentes));
    q.paramByName(QStringLiteral("ADVERTENCIA")).setAsString(sn(CkbAdvertencia));
    q.paramByName(QStringLiteral("CANCELADA")).setAsString(sn(CkbCanceladas));
    q.paramByName(QStringLiteral("DENEGADA")).setAsString(sn(CkbDenegadas));
    q.paramByName(QStringLiteral("AG_ANALISE")).setAsString(sn(ChkAgAnalise));
    q.paramByName(QStringLiteral("ANALISADO")).setAsString(sn(ChkAnalisado));
    q.paramByName(QStringLiteral("FECHADA")).setAsString(sn(CkbFechadas));
    q.paramByName(QStringLiteral("CHAVE")).setAsFloat(0);
    q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDateTime(QDateTime(DataInicialEd->date(), QTime()));
    q.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(QDateTime(DataFinalEd->date(), QTime()));
    q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).clear();
    q.open();
    grd_NotasEntrada->resizeColumnsToContents();
}

// Adapts the search line to the chosen field. The issuer (index 2) gets a narrow box for its code
// plus the lookup button and name; index 4 starts with "Contendo" and the others with "=".
void TF_Nota_Entrada_Novo::ComboCampoCloseUp(QObject*)
{
    Word_Search->clear();
    lbEmitente->clear();
    const bool emitente = ComboCampo->currentIndex() == 2;
    lbEmitente->setVisible(emitente);
    btnPesquisaEmitente->setVisible(emitente);
    Word_Search->setFixedWidth(emitente ? 50 : 280);
    ComboOperador->setCurrentIndex(ComboCampo->currentIndex() == 4 ? 0 : 3);
    Word_Search->setFocus();
}

void TF_Nota_Entrada_Novo::ComboOperadorCloseUp(QObject*)
{
    Word_Search->setFocus();
}

// While a key is typed, the period and situation controls listed here are disabled, because
// btnLocalizaClick ignores them for a key. Erasing the text or changing the field enables them
// again.
void TF_Nota_Entrada_Novo::Word_SearchChange(QObject*)
{
    const bool livre = Word_Search->text().isEmpty() || ComboCampo->currentIndex() != 1;
    for (QWidget* w : std::initializer_list<QWidget*>{CkbAbertas, CkbDivergentes, CkbFechadas, CkbAdvertencia,
                                                      CkbCanceladas, CkbDenegadas, DataInicialEd, DataFinalEd,
                                                      cxDataInicial, cxDataFinal, cxDataInicialReduvIZO,
                                                      cxDataFinalReduvIZO, lbSituacao, lbPeriodoEntrada})
        w->setEnabled(livre);
}

void TF_Nota_Entrada_Novo::Word_SearchKeyDown(int Key)
{
    // The text box is passed as Sender, so an import tab treats Enter as a request by the user,
    // like a click on the button.
    if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && btnLocaliza->isEnabled())
        btnLocalizaClick(Word_Search);
}

// Enter in the search text searches, before the form's Enter-as-Tab rule.
bool TF_Nota_Entrada_Novo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Word_Search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui::guard([&] { Word_SearchKeyDown(key); });
            // The key is consumed here; passed on, it could also move the focus or start the
            // search a second time.
            return true;
        }
    }
    return TF_EntryGrid2::eventFilter(watched, event);
}

// The form turns Enter into Tab; in the search text it searches instead.
void TF_Nota_Entrada_Novo::FormKeyPress(QObject* Sender, QChar& Key)
{
    if (Key == u'\r' && Word_Search->hasFocus()) {
        // The key is blanked so that no later handler acts on this Enter.
        Key = QChar();
        Word_SearchKeyDown(Qt::Key_Return);
        return;
    }
    TF_EntryGrid2::FormKeyPress(Sender, Key);
}

// Shows the issuer's name beside its code, and only when the search is by issuer. "120" is looked
// up, while "ABC" or an empty box clears the name without a query.
void TF_Nota_Entrada_Novo::Word_SearchExit(QObject*)
{
    if (ComboCampo->currentIndex() != 2)
        return;
    const QString texto = Word_Search->text().trimmed();
    bool ok = false;
    const double codigo = texto.toDouble(&ok);
    if (texto.isEmpty() || !ok) {
        lbEmitente->clear();
        return;
    }
    lbEmitente->setText(BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                   QStringLiteral("CODIGO_FORNECEDOR"), QString(), codigo)
                            .toString());
}

void TF_Nota_Entrada_Novo::btnPesquisaEmitenteClick(QObject*)
{
    TF_PesquisaGlobal5Report* pesquisa = F_PesquisaGlobal5Report;
    // Declared outside the block so that a search form created here lives until the end of the
    // method and is then destroyed. The shared one, when it exists, is used and left alone.
    std::unique_ptr<TF_PesquisaGlobal5Report> propria;
    if (!pesquisa) {
        propria = std::make_unique<TF_PesquisaGlobal5Report>();
        pesquisa = propria.get();
    }
    pesquisa->parametrosPesquisa.Sql = S(" SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\", CGC "
                                         "\"CNPJ\" FROM KORVA_MAT.FORNECEDOR ");
    const std::unique_ptr<QStringList> escolhidos = pesquisa->Open();
    // Closing the search without a choice keeps the text already typed.
    if (!escolhidos || escolhidos->isEmpty())
        return;
    Word_Search->setText(escolhidos->first());
    // Setting the text from code causes no exit, so the name is refreshed by hand.
    Word_SearchExit(Word_Search);
}

void TF_Nota_Entrada_Novo::Combo_EmpresaCloseUp(QObject*)
{
    btnLocalizaClick(Combo_Empresa);
}

// The record buttons act on the invoice grid, so they are enabled only on its tab.
void TF_Nota_Entrada_Novo::pgPrincipalChange(QObject*)
{
    const bool notas = pgPrincipal->currentWidget() == tsNotasEntrada;
    for (QWidget* b : std::initializer_list<QWidget*>{B_Novo, B_Altera, B_Exclui, B_Filtro, BtneDoc})
        b->setEnabled(notas);
    // The invoice and Multi CT-e tabs search again each time they are entered. The XML tab does so
    // only while its query is closed or empty, so that rows already loaded there survive a visit
    // to another tab.
    if (notas || pgPrincipal->currentWidget() == tsReduvIzo
        || (Q_ImportaXML && (!Q_ImportaXML->active() || Q_ImportaXML->isEmpty())))
        btnLocalizaClick(nullptr);
}

namespace {
// Zero-based position of ULTIMO_EVENTO in the columns set by the constructor. The hidden SITUACAO
// and SEQUENCIAL_NOTA_ENTRADA, at 16 and 17, are counted.
const int kColunaMde = 18;
}

// Puts a history button on the MDe cell of the invoices that are imported ("Sim") or whose MDE is
// "Sim/Confirmado"; the other rows get none. If either field is missing from the query, the loop
// does not run.
void TF_Nota_Entrada_Novo::view_NotasEntradaULTIMO_EVENTOGetProperties()
{
    db::Query& q = *Q_Nota_Entrada;
    const db::Field* importada = q.findField(QStringLiteral("IMPORTADA_D"));
    const db::Field* mde = q.findField(QStringLiteral("MDE"));
    QAbstractItemModel* m = grd_NotasEntrada->model();
    for (int linha = 0; importada && mde && linha < m->rowCount(); ++linha) {
        if (importada->valueAt(linha).toString() != QLatin1String("Sim")
            && mde->valueAt(linha).toString() != QLatin1String("Sim/Confirmado"))
            continue;
        // Over the cell, transparent: the event's text stays visible.
        auto* celula = new QWidget;
        auto* h = new QHBoxLayout(celula);
        h->setContentsMargins(0, 0, 0, 0);
        h->addStretch(1);
        auto* b = new ui::SpeedButton(QStringLiteral("..."), celula);
        b->setObjectName(QStringLiteral("cxEditRepository1ButtonItem1"));
        b->setToolTip(S("Histórico de Manifesto"));
        b->setFixedWidth(20);
        h->addWidget(b);
        // The button remembers its row, counted from 0, while records count from 1: row 0 moves to
        // record 1. The record is moved first because the history handler works on the current
        // one.
        ui::on(b, &QAbstractButton::clicked, this, [this, b, linha] {
            Q_Nota_Entrada->setRecNo(linha + 1);
            cxEditRepository1ButtonItem1PropertiesButtonClick(b);
        });
        // The grid takes ownership of the cell widget, so nothing is deleted here.
        grd_NotasEntrada->setIndexWidget(m->index(linha, kColunaMde), celula);
    }
}


// True means refused: creating an invoice needs one definite company. The user is told, and the
// current company is selected in place of "<Todas>".
bool TF_Nota_Entrada_Novo::recusaTodas()
{
    if (Combo_Empresa->currentText() != kTodas)
        return false;
    ui::Dialogs::instance().information(S("Empresa não foi selecionada."), S("Informação"));
    selecionaEmpresaAtual();
    Combo_Empresa->setFocus();
    return true;
}

void TF_Nota_Entrada_Novo::B_NovoClick(QObject*)
{
    if (recusaTodas() || !m_detalhe)
        return;
    TF_Nota_Entrada_Detalhe_Novo& d = *m_detalhe;
    // The detail form is shared and keeps its state between uses, so this undoes the disabling and
    // grey background that B_AlteraClick gives three of these widgets.
    for (QWidget* w : std::initializer_list<QWidget*>{d.DBEdit5, d.b_empresa, d.DBDateEdit1, d.dbDataEmissao}) {
        w->setEnabled(true);
        QPalette p = w->palette();
        p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
        w->setPalette(p);
    }
    // The company search comes with the party lookups.
    d.b_empresa->setEnabled(false);
    d.NovoRegistro(*Q_Nota_Entrada);
}

// Opens the current invoice in the detail form, by the button or by a double click on the grid.
// Without a detail form or a row it does nothing.
void TF_Nota_Entrada_Novo::B_AlteraClick(QObject*)
{
    db::Query& q = *Q_Nota_Entrada;
    if (!m_detalhe || !q.active() || q.isEmpty())
        return;
    TF_Nota_Entrada_Detalhe_Novo& d = *m_detalhe;
    for (QWidget* w : std::initializer_list<QWidget*>{d.DBEdit5, d.b_empresa, d.DBDateEdit1}) {
        // Disabled and painted in the button colour, so that they look locked. They stay so in the
        // shared detail until B_NovoClick restores them.
        w->setEnabled(false);
        QPalette p = w->palette();
        p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
        w->setPalette(p);
    }
    d.PageControl1->setCurrentWidget(d.TabSheetItens);
    // Marks left by an earlier invoice or import are cleared before the detail loads this one.
    vNotaImportadaXML = false;
    encontrouDivergencia = false;
    geraCustoMedio = false;
    // DEVOLUCAO on the row decides whether the detail works with a supplier or a client, so it is
    // passed before the record is opened.
    d.HabilitaFornecedorOuCliente(int(q.fieldByName(QStringLiteral("DEVOLUCAO")).asFloat()));
    d.AlteraRegistro(q);
}

void TF_Nota_Entrada_Novo::B_ExcluiClick(QObject*)
{
    db::Query& q = *Q_Nota_Entrada;
    if (!m_detalhe || !q.active() || q.isEmpty())
        return;
    m_detalhe->ExcluiRegistro(q);
}

void TF_Nota_Entrada_Novo::BtneDocClick(QObject*)
{
    db::Query& q = *Q_Nota_Entrada;
    // The row needs its electronic document: an invoice with a null ID_NOTA_FISCAL has nothing to
    // manage and gets the same message as an empty list.
    if (!q.active() || q.isEmpty() || q.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).isNull()) {
        ui::Dialogs::instance().information(
            S("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"));
        return;
    }
    const int id = int(q.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
    {
        auto centro = std::make_unique<TF_eDoc>();
        TF_eDoc* antes = F_eDoc;
        // The eDoc manager replaces the global only for this call. The former pointer is put back
        // before centro is destroyed at the end of the block, so the global does not keep pointing
        // to a deleted form.
        F_eDoc = centro.get();
        centro->gerenciarNFe(id);
        F_eDoc = antes;
    }
    // Reopened with the same SQL and parameters, so that changes made in the manager show in the
    // list.
    q.close();
    q.open();
}

void TF_Nota_Entrada_Novo::btn_ExportaExcelNotaEntradaClick(QObject*)
{
    if (Q_Nota_Entrada->active() && !Q_Nota_Entrada->isEmpty())
        ExportaGrid(grd_NotasEntrada);
}

// The search line's predicate on the tab's query; false, with the message,
// when the typed value does not fit its field.
bool TF_Nota_Entrada_Novo::aplicaPredicado(db::Query& q, int aba)
{
    const QString texto = Word_Search->text().trimmed();
    // With nothing typed the search is still valid: the marker stays in the SQL, where it is just
    // a comment.
    if (texto.isEmpty())
        return true;
    const PredicadoNotaEntrada p =
        MontaPredicadoNotaEntrada(aba, ComboCampo->currentIndex(), ComboOperador->currentIndex(), texto);
    if (!p.valido) {
        ui::Dialogs::instance().information(S("Conteúdo digitado é inválido para pesquisar o campo \"") +
                                                ComboCampo->currentText() + QStringLiteral("\"."),
                                            S("Informação"));
        Word_Search->setFocus();
        return false;
    }
    SubstituiSQL(q, QStringLiteral("/*FILTRO*/"), p.condicao);
    // The typed value travels as a parameter and is not pasted into the SQL. The parameter is set
    // only after the condition is in the text.
    q.paramByName(QStringLiteral("VALOR_PESQUISA")).setValue(p.valor);
    return true;
}

// Colours the text of the whole row, whatever the column, by its situation. Other roles, or a
// query without SITUACAO, return nothing, which leaves the grid's own style; an unlisted code is
// painted black.
QVariant TF_Nota_Entrada_Novo::estiloCelula(int row, int, int role) const
{
    if (role != Qt::ForegroundRole)
        return {};
    const db::Field* f = Q_Nota_Entrada->findField(QStringLiteral("SITUACAO"));
    if (!f)
        return {};
    const QString s = f->valueAt(row).toString();
    // These are the codes found on the rows, and they differ from those FormShow sends to the
    // description routine: "D" is Divergentes here but Abertas there, where Divergentes is "I".
    const std::pair<const char*, QCheckBox*> cores[] = {{"D", CkbDivergentes}, {"A", CkbAbertas},
                                                        {"F", CkbFechadas},    {"V", CkbAdvertencia},
                                                        {"C", CkbCanceladas},  {"R", CkbDenegadas},
                                                        {"O", ChkAgAnalise},   {"L", ChkAnalisado}};
    for (const auto& [codigo, c] : cores)
        if (s == QLatin1String(codigo))
            return c->palette().color(QPalette::WindowText);
    return QColor(Qt::black);
}

// Gives the import form its way back into this list. The callbacks capture this list and
// v_numero_titulo is passed by address, so the import form must not outlive it; the destructor
// deletes that form first.
ContextoListaEntrada TF_Nota_Entrada_Novo::contextoImportacao()
{
    ContextoListaEntrada c;
    c.atualizaLista = [this] { btnLocalizaClick(btnLocaliza); };
    c.v_numero_titulo = &v_numero_titulo;
    c.conexaoManager = [this](double empresa) { return conexaoManagerImportacao(empresa); };
    // An imported invoice: the list holds it alone, whatever its date and
    // situation, and the detail closes it in import mode or opens it.
    const auto soANota = [this](double sequencial) {
        db::Query& q = *Q_Nota_Entrada;
        q.close();
        q.setSql(SQLOriginalNotaEntrada);
        q.paramByName(QStringLiteral("ELIMINAR_FILTRO_DATA")).setAsFloat(1);
        for (const char* sim : {"ABERTA", "DIVERGENTE", "FECHADA", "ADVERTENCIA", "CANCELADA", "DENEGADA", "AG_ANALISE",
                                "ANALISADO"})
            q.paramByName(QLatin1String(sim)).setAsString(QStringLiteral("S"));
        // Sent as 0 and not as the company in the box, so the selection there does not narrow the
        // search for the imported invoice.
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(0);
        q.paramByName(QStringLiteral("CHAVE")).setAsFloat(0);
        q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(sequencial);
        // The period is switched off by ELIMINAR_FILTRO_DATA, but its parameters still need a
        // value. Dates already set are kept, and unset ones become null.
        for (const char* data : {"DATA_INICIAL", "DATA_FINAL"})
            if (!q.paramByName(QLatin1String(data)).isBound())
                q.paramByName(QLatin1String(data)).clear();
        q.open();
        // The detail is told the invoice and the query directly, because closing an import does
        // not pass through AlteraRegistro.
        m_detalhe->SequenceNotaEntradaImportacao = sequencial;
        m_detalhe->MainTable = &q;
    };
    // soANota is captured by copy, since the local one is gone when the import form calls this.
    // The detail is tested first because soANota uses it without a test.
    c.fechaNotaImportada = [this, soANota](double sequencial) {
        if (!m_detalhe)
            return;
        soANota(sequencial);
        // The new invoice is open: the button an earlier close left as
        // "&Reabrir Nota" would reopen it instead of closing it.
        m_detalhe->ativaDesativaTela(true);
        // Calls the button's handler directly, so the import closes the invoice by the same path
        // as a click by the user.
        m_detalhe->b_conferir_notaClick(m_detalhe->b_conferir_nota);
    };
    // The older screens leave the invoice open: the list shows it alone for "Altera".
    c.preparaNotaImportada = [this, soANota](double sequencial) {
        if (m_detalhe)
            soANota(sequencial);
    };
    // The number passed is ignored: the list is expected to hold the invoice already, left there
    // by one of the two callbacks above.
    c.abreNota = [this](double) {
        if (!m_detalhe || !Q_Nota_Entrada->active() || Q_Nota_Entrada->isEmpty())
            return;
        // The close saved what it changed and left the row in edit: shown as stored.
        if (Q_Nota_Entrada->state() != db::DatasetState::Browse)
            Q_Nota_Entrada->cancel();
        m_detalhe->AlteraRegistro(*Q_Nota_Entrada);
    };
    return c;
}

// Without a selected company, or with a code of 0 or less such as an entry for all of them, the
// XML is imported for the current company.
void TF_Nota_Entrada_Novo::btnImportarXMLClick(QObject* Sender)
{
    F_Dados_XML_Novo->FNotaEntradaNovo = false;
    const QVariant empresa = Combo_Empresa->keyValue();
    F_Dados_XML_Novo->ImportaXML(Sender, empresa.isNull() || empresa.toDouble() <= 0 ? EmpresaAtual() : empresa);
}

} // namespace korva
