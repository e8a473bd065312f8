/*
 * Lists the freight bills of one company, period and set of situations, and carries them through
 * their life: entry, deletion, cancellation, return to pending and release for emission.
 * FiltrarTipo reloads Q_Fretes, and a move to another row recomputes which buttons may be used,
 * from the bill's situation and the company's parameters. AbreParametros therefore has to run
 * before FiltrarTipo. Saving passes through the checks in Q_FretesBeforePost, with the detail
 * window showing the field at fault. Cancellation and the returns to pending go bill by bill
 * through porFrete, which reads the situation again under a row lock instead of relying on the
 * grid.
 */
#include "shipping/fretes/U_Fretes_CTRC.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/ToolBarBand.h"
#include "print/TRDprint.h"
#include "shipping/fretes/U_Fretes_CTRC_Detalhe.h"
#include "shipping/fretes/U_Fretes_CTRC_Sql.h"
#include "shipping/fretes/TelaFretes.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <QScopeGuard>

#include <memory>

namespace korva {

using namespace fretes_ctrc;
using fretes::coluna;
using fretes::sessao;

TF_Fretes_CTRC* F_Fretes_CTRC = nullptr;

namespace {

const QString kSelecione = QStringLiteral("ATENÇÃO: É necessário selecionar o(s) frete(s) !");
// These two captions are also the state of b_liberar_emissao: the scroll handler sets one of them
// and b_liberar_emissaoClick compares the text with kEmissao to choose its branch. Setting another
// caption elsewhere would send the click down the alteration path.
const QString kEmissao = QStringLiteral("Libera&r p/ Emissão");
const QString kAlteracao = QStringLiteral("Libera&r p/ Alteração");

db::Query* consulta(QObject* pai, const char* nome, const QString& sql)
{
    auto* q = new db::Query(pai);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSql(sql);
    return q;
}

// Null, empty and spaces-only all count as not filled in. A "0" counts as filled here.
bool vazio(const db::Field& f)
{
    return f.isNull() || f.asString().trimmed().isEmpty();
}

// For keys where 0 stands for no choice: "0" passes vazio but is caught here. The text is tested
// first, so the number is read only from a field that has content.
bool vazioOuZero(const db::Field& f)
{
    return vazio(f) || f.asFloat() == 0;
}

} // namespace

TF_Fretes_CTRC::TF_Fretes_CTRC(QWidget* parent) : TF_EntryGrid2(parent)
{
    setObjectName(QStringLiteral("F_Fretes_CTRC"));
    setWindowTitle(QStringLiteral("Conhecimento de Transportes Rodoviário de Cargas"));

    Q_Empresa = consulta(this, "Q_Empresa", SqlEmpresa());
    DS_Empresa = new ui::DataSource(Q_Empresa, this);
    Q_Parametros = consulta(this, "Q_Parametros", SqlParametros());
    Q_Verifica_Coligada = consulta(this, "Q_Verifica_Coligada", SqlVerificaColigada());
    Q_Terceiros = consulta(this, "Q_Terceiros", SqlTerceiros());
    // The left joins keep the property when its entity, postal code or city is missing. "CPF"
    // takes the property's own number and falls back to the entity's when that is null. The
    // description, city and state come twice, under plain and quoted names.
    Q_PropriedadeRural = consulta(this, "Q_PropriedadeRural", QStringLiteral(R"sql(SELECT /*PRG# 5111*/ P.ID_PROPRIEDADE_RURAL,
       P.DESCRICAO, C.DESCRICAO CIDADE, C.UF, P.CPF_CNPJ, P.INSCRICAO_PRODUTOR,
       P.DESCRICAO "Propriedade", C.DESCRICAO "Cidade", C.UF "UF", TRIM(CONCAT(P.ENDERECO, ' ', P.NUMERO)) "Endereco",
       P.INSCRICAO_PRODUTOR "Inscricao", COALESCE(P.CPF_CNPJ, E.CPF_CNPJ) "CPF"
  FROM KORVA_PEC.PROPRIEDADE_RURAL P
  LEFT JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE
  LEFT JOIN KORVA_FIN.CEP CE ON CE.CEP = P.CEP
  LEFT JOIN KORVA_FIN.CIDADE C ON C.CODIGO_CIDADE = CE.CODIGO_CIDADE
 WHERE P.ID_PROPRIEDADE_RURAL = :ID)sql"));

    Q_Fretes = consulta(this, "Q_Fretes", SqlFretes());
    // These values stand only until the first FiltrarTipo, which sets the same parameters from the
    // screen.
    Q_Fretes->paramByName(QStringLiteral("EMPRESA")).setAsFloat(0);
    for (const char* p : {"Pendentes", "Impressos", "Cancelados"})
        Q_Fretes->paramByName(QString::fromLatin1(p)).setAsString(QStringLiteral(" "));
    Q_Fretes->paramByName(QStringLiteral("DATA_INICIAL")).setAsDateTime(QDateTime(QDate(1900, 1, 1), QTime()));
    Q_Fretes->paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(QDateTime(QDate(1900, 1, 1), QTime()));
    // Posts and deletions stay in memory until applyUpdates sends them through the three
    // statements below; commitUpdates or cancelUpdates then settles the cache, as in
    // ExcluirFretes.
    Q_Fretes->setCachedUpdates(true);
    db::UpdateSql& u = Q_Fretes->updateSql();
    u.insertSQL = InsertFretes();
    u.modifySQL = ModifyFretes();
    u.deleteSQL = DeleteFretes();
    DS_Fretes = new ui::DataSource(Q_Fretes, this);
    // Formats are set again on each open, and a column absent from the result is skipped. The
    // direct call settles the buttons even when the listing comes back empty.
    Q_Fretes->afterOpen = [this](db::Dataset& d) {
        for (const char* c : {"VALOR_TOTAL", "PESO_FRETE", "TOTAL_NF_TRANSPORTADA"})
            if (db::Field* f = d.findField(QString::fromLatin1(c)))
                f->setDisplayFormat(QStringLiteral(",0.00"));
        Q_FretesAfterScroll();
    };
    Q_Fretes->afterScroll = [this](db::Dataset&) { Q_FretesAfterScroll(); };
    Q_Fretes->afterInsert = [this](db::Dataset&) { Q_FretesAfterInsert(); };
    Q_Fretes->beforePost = [this](db::Dataset&) { Q_FretesBeforePost(); };
    MainTable = Q_Fretes;
    // While false, FormShow starts with the current company and today's date. Set to true before
    // showing, it keeps the company and dates already on the screen.
    editar_frete = false;

    ToolBarBand::setButtonVisible(B_Filtro, false);
    Filtro1->setVisible(false);
    B_Imprime = Band.addButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"));
    B_Visualiza = Band.addButton(QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"));
    B_Cancela = Band.addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancelar"));
    B_Libera = Band.addButton(QStringLiteral("B_Libera"), QStringLiteral("&Liberar"));
    b_liberar_emissao = Band.addButton(QStringLiteral("b_liberar_emissao"), kEmissao);
    SpeedButton1 = Band.addButton(QStringLiteral("SpeedButton1"), QStringLiteral("&Manifesto"));
    B_ImprimeManifesto = Band.addButton(QStringLiteral("B_ImprimeManifesto"), QStringLiteral("&Imprime Manifesto"));

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(4, 4, 4, 4);
    auto* topo = new QHBoxLayout;
    auto* grupo = new QGroupBox(QStringLiteral("Empresa / Período"), corpo);
    auto* g = new QGridLayout(grupo);
    Combo_Empresa = new ui::DBLookupComboBox(grupo);
    Combo_Empresa->setObjectName(QStringLiteral("Combo_Empresa"));
    Combo_Empresa->setListSource(DS_Empresa);
    Combo_Empresa->setKeyField(QStringLiteral("CODIGO_EMPRESA"));
    Combo_Empresa->setListField(QStringLiteral("DESCRICAO"));
    Combo_Empresa->setMinimumWidth(320);
    const auto data = [grupo](const char* nome) {
        auto* d = new QDateEdit(grupo);
        d->setObjectName(QString::fromLatin1(nome));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    DateEdit1 = data("DateEdit1");
    DateEdit2 = data("DateEdit2");
    g->addWidget(new QLabel(QStringLiteral("Empresa"), grupo), 0, 0);
    g->addWidget(Combo_Empresa, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Período"), grupo), 1, 0);
    g->addWidget(DateEdit1, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("a"), grupo), 1, 2);
    g->addWidget(DateEdit2, 1, 3);
    topo->addWidget(grupo);
    auto* situacao = new QGroupBox(QStringLiteral("Situação"), corpo);
    auto* s = new QHBoxLayout(situacao);
    CheckBox_Pendentes = fretes::caixaSituacao(situacao, s, "CheckBox_Pendentes", "Pendentes", "blue");
    CheckBox_Pendentes->setChecked(true);
    CheckBox_Impressos =
        fretes::caixaSituacao(situacao, s, "CheckBox_Impressos", "Impressos", "palette(window-text)");
    CheckBox_Cancelados = fretes::caixaSituacao(situacao, s, "CheckBox_Cancelados", "Cancelados", "red");
    topo->addWidget(situacao);
    topo->addStretch(1);
    v->addLayout(topo);

    DBGrid1 = new ui::DBGrid(corpo);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Fretes);
    DBGrid1->setReadOnly(true);
    // The marks are kept by ID_FRETE_CTRC, so selectedKeys gives bill ids that can go straight
    // into the SQL of the handlers.
    DBGrid1->setMultiSelect(true, QStringLiteral("ID_FRETE_CTRC"));
    DBGrid1->setColumns({coluna("NUMERO_CTRC", "N.° CTRC", 70), coluna("SERIE", "Série", 40),
                         coluna("DATA_EMISSAO", "Emissão", 80), coluna("SITUACAO", "Sit.", 35),
                         coluna("NOME_REMETENTE", "Remetente", 200), coluna("NOME_DESTINATARIO", "Destinatário", 200),
                         coluna("PAGO_PAGAR", "Frete", 60), coluna("DESCRICAO_NATUREZA", "Natureza da Carga", 130),
                         coluna("CIDADE_COLETA", "Coleta", 110), coluna("CIDADE_ENTREGA", "Entrega", 110),
                         coluna("PLACA", "Placa", 70), coluna("PESO_FRETE", "Peso Frete", 80),
                         coluna("VALOR_TOTAL", "Valor Total", 90), coluna("CODIGO_NATUREZA_OPERACAO", "CFOP", 50),
                         coluna("ID_FRETE_CTRC", "Chave", 60)});
    DBGrid1->datasetModel()->cellStyle = [this](int row, int column, int role) { return estiloCelula(row, column, role); };
    DBGrid1->onTitleClick = [this](int c) { OnCliqueTitulo(DBGrid1, c); };
    Grid = DBGrid1;
    v->addWidget(DBGrid1, 1);
    mainLayout()->addWidget(corpo, 1);
    resize(1200, 600);

    // These signals come from the user's own actions: setChecked does not emit clicked, nor does a
    // change of index made in code emit activated. Setting the controls in FormShow thus starts no
    // query, and FormShow has to call FiltrarTipo itself.
    for (QCheckBox* c : {CheckBox_Pendentes, CheckBox_Impressos, CheckBox_Cancelados})
        ui::on(c, &QAbstractButton::clicked, this, [this] { FiltrarTipo(); });
    ui::on(Combo_Empresa, &QComboBox::activated, this, [this] {
        // The new company's parameters must be in place first, because reopening the list runs the
        // scroll handler, which reads them.
        AbreParametros();
        FiltrarTipo();
    });
    // Leaving the end date reloads the list; a new start date is taken along at that moment.
    ui::on(DateEdit2, &QDateEdit::editingFinished, this, [this] { FiltrarTipo(); });
    ui::on(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        // A double click obeys the same right as the button. The grid is passed as sender, which
        // B_NovoClick takes as a wish to alter.
        if (B_Altera->isEnabled())
            B_AlteraClick(DBGrid1);
    });
    ui::on(B_Cancela, &QAbstractButton::clicked, this, [this] { B_CancelaClick(B_Cancela); });
    ui::on(B_Libera, &QAbstractButton::clicked, this, [this] { B_LiberaClick(B_Libera); });
    ui::on(b_liberar_emissao, &QAbstractButton::clicked, this, [this] { b_liberar_emissaoClick(b_liberar_emissao); });
    ui::on(B_Imprime, &QAbstractButton::clicked, this, [this] { B_PrintClick(B_Imprime); });
    ui::on(B_Visualiza, &QAbstractButton::clicked, this, [this] { B_PrintClick(B_Visualiza); });
    ui::on(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    ui::on(B_ImprimeManifesto, &QAbstractButton::clicked, this, [this] { SpeedButton2Click(B_ImprimeManifesto); });
    criaImpressoras();
}

TF_Fretes_CTRC::~TF_Fretes_CTRC()
{
    if (MainTable)
        MainTable->close();
    // Cleared only if it still points to this window, so that closing one instance does not drop
    // the pointer to another.
    if (F_Fretes_CTRC == this)
        F_Fretes_CTRC = nullptr;
}

double TF_Fretes_CTRC::Empresa() const
{
    // With no company chosen the key is an invalid variant, which converts to 0.
    return Combo_Empresa->keyValue().toDouble();
}

double TF_Fretes_CTRC::Parametro(const QString& Campo) const
{
    // With no parameter row the answer is 0, so a test such as UTILIZA_CTE == 1 fails and the
    // company is treated as not using the feature.
    if (!Q_Parametros->active() || Q_Parametros->isEmpty())
        return 0;
    return Q_Parametros->fieldByName(Campo).asFloat();
}

void TF_Fretes_CTRC::FormShow(QObject* Sender)
{
    TF_EntryGrid2::FormShow(Sender);
    Q_Empresa->close();
    Q_Empresa->open();
    // Today comes from the server, so the default period does not depend on the workstation's
    // clock.
    if (!editar_frete) {
        Combo_Empresa->setKeyValue(EmpresaAtual());
        const QDate hoje = DataServidor().date();
        DateEdit1->setDate(hoje);
        DateEdit2->setDate(hoje);
    }
    AbreParametros();
    // Has to follow AbreParametros: the button appears only for a company whose UTILIZA_CTE is 1.
    ToolBarBand::setButtonVisible(b_liberar_emissao, Parametro(QStringLiteral("UTILIZA_CTE")) == 1);
    FiltrarTipo();
}

void TF_Fretes_CTRC::AbreParametros()
{
    Q_Parametros->close();
    Q_Parametros->paramByName(QStringLiteral("EMPRESA")).setAsFloat(Empresa());
    Q_Parametros->open();
}

void TF_Fretes_CTRC::FiltrarTipo()
{
    db::Query& q = *Q_Fretes;
    q.close();
    // A box left unchecked sends a blank instead of its letter. With just Pendentes checked the
    // three parameters are "P", " " and " ".
    const auto marca = [](QCheckBox* c, const char* s) {
        return c->isChecked() ? QString::fromLatin1(s) : QStringLiteral(" ");
    };
    q.paramByName(QStringLiteral("Pendentes")).setAsString(marca(CheckBox_Pendentes, "P"));
    q.paramByName(QStringLiteral("Impressos")).setAsString(marca(CheckBox_Impressos, "I"));
    q.paramByName(QStringLiteral("Cancelados")).setAsString(marca(CheckBox_Cancelados, "C"));
    q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(Empresa());
    // Both bounds go as midnight of their day, since Qt turns a null QTime beside a valid date
    // into 00:00.
    q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDateTime(QDateTime(DateEdit1->date(), QTime()));
    q.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(QDateTime(DateEdit2->date(), QTime()));
    q.open();
    // Marks from the former listing could name bills no longer shown, and the next cancellation or
    // release would still act on them.
    DBGrid1->clearSelectedRows();
}

QVariant TF_Fretes_CTRC::estiloCelula(int row, int, int role) const
{
    return fretes::corSituacao(*DBGrid1, *Q_Fretes, row, role, QLatin1String("P"));
}

void TF_Fretes_CTRC::Q_FretesAfterScroll()
{
    db::Query& q = *Q_Fretes;
    // Fields are read only when there is a current row. Without one, situacao is empty, so the
    // bill counts as neither pending nor printed and the buttons tied to those states go off.
    const bool linha = q.active() && !q.isEmpty();
    const QString situacao = linha ? q.fieldByName(QStringLiteral("SITUACAO")).asString() : QString();
    const bool pendente = situacao == QLatin1String("P");
    const bool impresso = situacao == QLatin1String("I");
    B_Exclui->setEnabled(!NO_Delete && pendente);
    Exclui1->setEnabled(B_Exclui->isEnabled());
    const bool liberado = linha && q.fieldByName(QStringLiteral("LIBERADO")).asFloat() == 1;
    // LIBERADO chooses what the button offers: 1 means the bill has been released and may be taken
    // back for alteration, anything else means it may be released for emission. The caption set
    // here decides what the click will do.
    if (!liberado) {
        b_liberar_emissao->setText(kEmissao);
        b_liberar_emissao->setEnabled(true);
    } else {
        b_liberar_emissao->setText(kAlteracao);
        b_liberar_emissao->setEnabled(q.fieldByName(QStringLiteral("SITUACAO_CTE")).asString() == QLatin1String("D"));
    }
    const auto regra3 = [&](bool comVisualiza) {
        B_Imprime->setEnabled(pendente);
        B_Libera->setEnabled(linha && !pendente);
        if (comVisualiza)
            B_Visualiza->setEnabled(true);
        B_Cancela->setEnabled(impresso);
        SpeedButton1->setEnabled(impresso);
        B_ImprimeManifesto->setEnabled(impresso);
    };
    if (Parametro(QStringLiteral("UTILIZA_CTE")) != 1) {
        regra3(true);
        return;
    }
    // For a company with UTILIZA_CTE at 1 this replaces the enabling worked out above. The click
    // handler looks at SITUACAO_CTE and LIBERADO of each bill itself.
    b_liberar_emissao->setEnabled(true);
    if (Parametro(QStringLiteral("IDENTIFICACAO_AMBIENTE_CTE")) != 1) {
        regra3(false);
        return;
    }
    // Reached only when UTILIZA_CTE and IDENTIFICACAO_AMBIENTE_CTE are both 1. These five are then
    // off whatever the bill's situation.
    for (ui::SpeedButton* b : {B_Visualiza, B_Cancela, B_Libera, SpeedButton1, B_ImprimeManifesto})
        b->setEnabled(false);
}

void TF_Fretes_CTRC::Q_FretesAfterInsert()
{
    db::Query& q = *Q_Fretes;
    // Start values for a new bill. The entity, city and cargo keys get none, so Q_FretesBeforePost
    // can tell that they were not filled in. LIBERADO at 0 makes the new bill one that can be
    // released for emission.
    const auto poe = [&q](const char* c, const QVariant& v) { q.fieldByName(QString::fromLatin1(c)).setValue(v); };
    poe("NOTA_PROPRIA", 1);
    poe("PROPRIEDADE_RURAL_REMETENTE", 0);
    poe("PROPRIEDADE_RURAL_DESTINATARIO", 0);
    poe("TIPO_VIAGEM", QStringLiteral("I"));
    poe("TIPO_CONHECIMENTO", QStringLiteral("N"));
    poe("SITUACAO_CTE", QStringLiteral("D"));
    poe("TIPO_SERVICO", 0);
    poe("TIPO_FRETE", QStringLiteral("P"));
    for (const char* c : {"VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS",
                          "VALOR_TOTAL", "BASE_CALCULO", "ALIQUOTA", "VALOR_ICMS", "CODIGO_FRETE", "LIBERADO"})
        poe(c, 0);
}

namespace {

// Which page of the detail holds each checked field.
enum Pagina { CTRC = 0, Adicionais = 1, NotaTransportada = 2 };

} // namespace

void TF_Fretes_CTRC::Q_FretesBeforePost()
{
    db::Query& q = *Q_Fretes;
    ui::Dialogs& d = ui::Dialogs::instance();
    const auto campo = [&q](const char* c) -> db::Field& { return q.fieldByName(QString::fromLatin1(c)); };
    // Refusal of a save. The checks that follow have no result to test, so they rely on ui::Abort
    // not returning; it leaves through an exception and the post does not happen. The detail
    // window is optional here, hence the test of its pointer before showing the field.
    const auto recusa = [&](const char* texto, const char* c, bool erro = false) {
        if (erro)
            d.error(QString::fromUtf8(texto));
        else
            d.information(QString::fromUtf8(texto));
        if (F_Fretes_CTRC_Detalhe)
            F_Fretes_CTRC_Detalhe->MostraCampo(QString::fromLatin1(c));
        ui::Abort();
    };
    // The softer form: a yes lets the save go on to the next check, a no ends it just as recusa
    // does.
    const auto pergunta = [&](const char* texto, const char* c) {
        if (d.question(QString::fromUtf8(texto)))
            return;
        if (F_Fretes_CTRC_Detalhe)
            F_Fretes_CTRC_Detalhe->MostraCampo(QString::fromLatin1(c));
        ui::Abort();
    };
    const auto existe = [](const QString& sql, const db::Params& p) { return sessao().exec(sql, p).rows() > 0; };

    // The return date defaults to the emission date. If that is missing too, the check on
    // DATA_EMISSAO below refuses the save.
    if (campo("DATA_RETORNO").isNull())
        campo("DATA_RETORNO").setValue(campo("DATA_EMISSAO").value());
    if (vazio(campo("NUMERO_CTRC")))
        recusa("É necessário Informar o número CTRC!", "NUMERO_CTRC");
    if (campo("DATA_EMISSAO").isNull())
        recusa("É necessário Informar a data de Emissão!", "DATA_EMISSAO");

    const QString situacaoIcms = campo("SITUACAO_TRIBUTACAO_ICMS").asString().trimmed();
    db::Params pSituacao;
    pSituacao.add(QStringLiteral("SITUACAO")).setAsString(situacaoIcms);
    // Extra demands for companies with UTILIZA_CTE at 1. Some fields are tested again further down
    // for everyone, more strictly: an ID_CIDADE_COLETA of 0 passes vazio here and is stopped there
    // by vazioOuZero.
    if (Parametro(QStringLiteral("UTILIZA_CTE")) == 1) {
        if (vazio(campo("ID_CIDADE_COLETA")))
            recusa("É necessário Informar o Local de Coleta!", "ID_CIDADE_COLETA");
        if (vazio(campo("TOTAL_FATURA")))
            recusa("É necessário Informar o Valor da Fatura!", "TOTAL_FATURA");
        if (vazio(campo("ID_CIDADE_ENTREGA")))
            recusa("É necessário Informar o Local da Entrega!", "ID_CIDADE_ENTREGA");
        if (vazio(campo("ID_ENTIDADE_REMETENTE")))
            recusa("É necessário Informar dados do Remetente!", "ID_ENTIDADE_REMETENTE");
        if (vazio(campo("ID_ENTIDADE_DESTINATARIO")))
            recusa("É necessário Informar dados do Destinatário!", "ID_ENTIDADE_DESTINATARIO");
        if (situacaoIcms.isEmpty())
            recusa("É necessário Informar a Situação Tributária do ICMS!", "SITUACAO_TRIBUTACAO_ICMS");
        // The reduction rate is required only when the tax situation has a reduction type other
        // than 0; a null type counts as 0. A code absent from the table gives no row here and is
        // refused by the existence check at the end of this block.
        if (existe(QStringLiteral("SELECT /*PRG# 5110*/ 1 FROM KORVA_FIS.SITUACAO_TRIBUTARIA"
                                  " WHERE CODIGO_SITUACAO_TRIBUTARIA = :SITUACAO AND NVL(CODIGO_TIPO_REDUCAO, 0) <> 0"),
                   pSituacao) &&
            campo("ALIQUOTA_REDUCAO").asFloat() == 0)
            recusa("É necessário informar o campo Alíquota de Redução!", "ALIQUOTA_REDUCAO");
        if (vazio(campo("CODIGO_NATUREZA_OPERACAO")))
            recusa("É necessário Informar o CFOP.", "CODIGO_NATUREZA_OPERACAO");
        if (vazio(campo("QUEMPAGA")))
            recusa("É necessário Informar o campo Quem Paga do Frete!", "QUEMPAGA");
        if (vazio(campo("CODIGO_VEICULO")))
            recusa("É necessário Informar o campo Código Veículo!", "CODIGO_VEICULO");
        if (!existe(QStringLiteral("SELECT /*PRG# 5110*/ 1 FROM KORVA_FIS.SITUACAO_TRIBUTARIA"
                                   " WHERE CODIGO_SITUACAO_TRIBUTARIA = :SITUACAO"),
                    pSituacao))
            recusa("Situação Tributária ICMS inexistente !", "SITUACAO_TRIBUTACAO_ICMS", true);
    }

    // From here the record itself is changed, with checks still to come, so a later refusal leaves
    // these values in the record being edited. The company is the one in the combo at the time of
    // saving, on alterations as well as on new bills.
    campo("OBSERVACAO").setValue(campo("OBSERVACAO").asString().toUpper());
    campo("CODIGO_EMPRESA").setAsFloat(Empresa());
    // The user and the altered mark are recorded for existing bills only; a new one gets neither.
    if (q.state() != db::DatasetState::Insert) {
        campo("USUARIO_ALTERACAO").setValue(UsuarioBanco().trimmed());
        campo("ALTERADO").setValue(1);
    }
    if (vazioOuZero(campo("ID_ENTIDADE_REMETENTE")))
        recusa("O campo Entidade do Remetente não foi informado!", "ID_ENTIDADE_REMETENTE");
    if (vazioOuZero(campo("ID_ENTIDADE_DESTINATARIO")))
        recusa("O campo Entidade do Destinatário não foi informado!", "ID_ENTIDADE_DESTINATARIO");
    if (vazioOuZero(campo("ID_NATUREZA_CARGA")))
        recusa("O campo Natureza Carga não foi informado!", "ID_NATUREZA_CARGA");
    if (vazioOuZero(campo("ID_CIDADE_COLETA")))
        recusa("O campo Local de Coleta não foi informado!", "ID_CIDADE_COLETA");
    if (vazioOuZero(campo("ID_CIDADE_ENTREGA")))
        recusa("O campo Local de Entrega não foi informado!", "ID_CIDADE_ENTREGA");
    if (vazio(campo("CODIGO_NATUREZA_OPERACAO")))
        recusa("O campo CFOP não foi informado!", "CODIGO_NATUREZA_OPERACAO");
    db::Params pCfop;
    // The CFOP is cast to a number in the SQL, and a blank text would make that cast fail, which
    // is why the emptiness check comes first. Only operations marked 'S' are accepted.
    pCfop.add(QStringLiteral("CFOP")).setAsString(campo("CODIGO_NATUREZA_OPERACAO").asString().trimmed());
    if (!existe(QStringLiteral("SELECT /*PRG# 5110*/ 1 FROM KORVA_MAT.NATUREZA_OPERACAO"
                               " WHERE CODIGO_NATUREZA_OPERACAO = CAST(:CFOP AS numeric) AND OPERACAO = 'S'"),
                pCfop))
        recusa("Natureza de Operação inexistente !", "CODIGO_NATUREZA_OPERACAO", true);
    // The trip is optional. When given, driver and plate must both match that one trip row; a
    // mismatch only asks, so the user may keep it.
    if (!vazio(campo("ID_VIAGEM_TRANSPORTADORA"))) {
        db::Params p;
        p.add(QStringLiteral("VIAGEM")).setAsFloat(campo("ID_VIAGEM_TRANSPORTADORA").asFloat());
        p.add(QStringLiteral("MOTORISTA")).setAsFloat(campo("CODIGO_MOTORISTA").asFloat());
        p.add(QStringLiteral("PLACA")).setAsString(campo("PLACA").asString());
        if (!existe(QStringLiteral("SELECT /*PRG# 5110*/ 1 FROM KORVA_VEN.VIAGEM_TRANSPORTADORA"
                                   " WHERE ID_VIAGEM_TRANSPORTADORA = :VIAGEM AND CODIGO_MOTORISTA = :MOTORISTA"
                                   "   AND PLACA_VEICULO = :PLACA"),
                    p))
            pergunta("Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar? ",
                     "ID_VIAGEM_TRANSPORTADORA");
    }
    if (!vazio(campo("CODIGO_VEICULO")) && Parametro(QStringLiteral("UTILIZA_CTE")) == 1) {
        db::Params p;
        p.add(QStringLiteral("VEICULO")).setAsFloat(campo("CODIGO_VEICULO").asFloat());
        // Looks for the vehicle with no RNTRC. TRIM and NULLIF turn a value made of spaces into
        // null, so it counts as missing.
        if (existe(QStringLiteral("SELECT /*PRG# 5110*/ 1 FROM KORVA_FRO.EQUIPAMENTO"
                                  " WHERE CODIGO_EQUIPAMENTO = :VEICULO AND NULLIF(TRIM(RNTRC), '') IS NULL"),
                   p))
            recusa("É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de Bens!",
                   "CODIGO_VEICULO", true);
    }
    db::Params pEmpresa;
    pEmpresa.add(QStringLiteral("EMPRESA")).setAsFloat(Empresa());
    // Asked last and only as a warning: the fields matter just when the company's outgoing freight
    // category has REGISTRO_70 at 1. One missing field among series, date, total and model is
    // enough to raise the question, and a yes saves the bill without it.
    if (existe(QStringLiteral("SELECT /*PRG# 5110*/ 1 FROM KORVA_VEN.PARAMETROS P"
                              "  JOIN KORVA_VEN.CATEGORIA_PEDIDO C"
                              "    ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.CATEGORIA_FRETE_SAIDA"
                              " WHERE P.CODIGO_EMPRESA = :EMPRESA AND C.REGISTRO_70 = 1"),
               pEmpresa) &&
        (vazio(campo("SERIE_NF_TRANSPORTADA")) || campo("EMISSAO_NF_TRANSPORTADA").isNull() ||
         campo("TOTAL_NF_TRANSPORTADA").isNull() || vazio(campo("MODELO_NF_TRANSPORTADA"))))
        pergunta("A Categoria de pedido dos parâmetros de venda referente a saídas de fretes está parametrizada para "
                 "gerar o arquivo 70 do Sintegra,e está faltando informar alguns campos referente a nota fiscal "
                 "transportada, essas informações são necessárias para geração do Sintegra. Deseja Continuar? ",
                 "SERIE_NF_TRANSPORTADA");
}

void TF_Fretes_CTRC::B_NovoClick(QObject* Sender)
{
    // The one entry for new, alter and delete, told apart by Sender; an unknown sender means a new
    // bill. The detail window exists in all three cases and is published through the global so
    // that Q_FretesBeforePost can reach it. The guard is declared after the window and so runs
    // before its destruction, also when an exception leaves the method: the global does not
    // outlive what it points to.
    auto detalhe = std::make_unique<TF_Fretes_CTRC_Detalhe>(this);
    F_Fretes_CTRC_Detalhe = detalhe.get();
    const auto solta = qScopeGuard([] { F_Fretes_CTRC_Detalhe = nullptr; });
    if (Sender == B_Altera || Sender == Altera1 || Sender == DBGrid1)
        detalhe->AlteraRegistro(*Q_Fretes);
    else if (Sender == B_Exclui || Sender == Exclui1)
        ExcluirFretes();
    else
        detalhe->NovoRegistro(*Q_Fretes);
}

void TF_Fretes_CTRC::B_AlteraClick(QObject* Sender)
{
    if (!Q_Fretes->active() || Q_Fretes->isEmpty())
        return;
    // Other senders, such as a menu item, are turned into B_Altera, because B_NovoClick would take
    // one it does not know for a new bill.
    B_NovoClick(Sender == DBGrid1 ? static_cast<QObject*>(DBGrid1) : B_Altera);
}

void TF_Fretes_CTRC::B_ExcluiClick(QObject*)
{
    if (!Q_Fretes->active() || Q_Fretes->isEmpty())
        return;
    B_NovoClick(B_Exclui);
}

QVariantList TF_Fretes_CTRC::selecionados() const
{
    // Deletion and release for emission use this. Cancellation, return to pending and release for
    // alteration read selectedKeys directly and insist on marked rows.
    QVariantList ids = DBGrid1->selectedKeys();
    // The focused bill is the selection when none is marked.
    if (ids.isEmpty() && Q_Fretes->active() && !Q_Fretes->isEmpty())
        ids << Q_Fretes->fieldByName(QStringLiteral("ID_FRETE_CTRC")).value();
    return ids;
}

void TF_Fretes_CTRC::ExcluirFretes()
{
    if (!ui::Dialogs::instance().question(QStringLiteral("Deseja excluir registro?")))
        return;
    const QVariantList ids = selecionados();
    db::Query& q = *Q_Fretes;
    // Only pending bills go, all of them or none.
    for (const QVariant& id : ids)
        if (q.locate(QStringLiteral("ID_FRETE_CTRC"), id) &&
            q.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("P")) {
            ui::Dialogs::instance().error(
                QStringLiteral("Não é possível excluir o CTRC %1, pois ele não está pendente!")
                    .arg(q.fieldByName(QStringLiteral("NUMERO_CTRC")).asString()));
            ui::Abort();
        }
    db::Session& s = sessao();
    // A transaction already open belongs to the caller, so this method commits only one it
    // started. On failure, though, whichever transaction is open is rolled back.
    const bool propria = !s.inTransaction();
    if (propria)
        s.startTransaction();
    try {
        // remove only notes the deletion in the cache; applyUpdates then runs the delete statement
        // for the noted rows inside the transaction.
        for (const QVariant& id : ids)
            if (q.locate(QStringLiteral("ID_FRETE_CTRC"), id))
                q.remove();
        q.applyUpdates();
        // A bill another user printed meanwhile stays: then none goes.
        db::Params p;
        QStringList chaves;
        // Plain digits are needed for the array in the SQL. The default format would turn 1234567
        // into "1.23457e+06"; 'f' with 0 decimals keeps "1234567". Ids 10 and 12 become "10,12".
        for (const QVariant& id : ids)
            chaves << QString::number(id.toDouble(), 'f', 0);
        p.add(QStringLiteral("IDS")).setAsString(chaves.join(u','));
        const db::Result r = s.exec(QStringLiteral("SELECT /*PRG# 5110*/ MIN(NUMERO_CTRC) FROM KORVA_PEC.FRETE_CTRC"
                                                   " WHERE ID_FRETE_CTRC = ANY (STRING_TO_ARRAY(:IDS, ',')::numeric[])"),
                                    p);
        // MIN over no rows still returns one row, holding null. Null thus means that every chosen
        // bill is gone, while a value is the lowest CTRC number still there, and the throw undoes
        // the whole run.
        if (!r.isNull(0, 0))
            throw ui::Notice(QStringLiteral("Não é possível excluir o CTRC %1, pois ele não está pendente!").arg(r.text(0, 0)));
        if (propria)
            s.commit();
    } catch (...) {
        if (s.inTransaction())
            s.rollback();
        // Brings the rows removed from the cache back into the list, to match the database after
        // the rollback.
        q.cancelUpdates();
        throw;
    }
    // The cache is settled only after the database work went through; done earlier, a failure
    // could no longer be undone on the screen.
    q.commitUpdates();
    DBGrid1->clearSelectedRows();
}

template <class F>
void TF_Fretes_CTRC::porFrete(double Id, F&& Passos)
{
    // Runs Passos for one bill in a transaction of its own. FOR UPDATE holds the row until the
    // commit, so the situation handed to Passos cannot change under it. If the bill no longer
    // exists, Passos is not called. An exception rolls back this bill and stops the caller's loop,
    // while bills done before it stay committed: when the third of three fails, the first two keep
    // their new state.
    db::Session& s = sessao();
    s.startTransaction();
    try {
        db::Params p;
        p.add(QStringLiteral("ID")).setAsFloat(Id);
        const db::Result r = s.exec(QStringLiteral("SELECT /*PRG# 5110*/ SITUACAO, NVL(LIBERADO, 0), SITUACAO_CTE,"
                                                   " NUMERO_CTRC FROM KORVA_PEC.FRETE_CTRC"
                                                   " WHERE ID_FRETE_CTRC = :ID FOR UPDATE"),
                                    p);
        if (r.rows() > 0)
            Passos(p, r.text(0, 0), r.text(0, 1).toDouble(), r.text(0, 2), r.text(0, 3));
        s.commit();
    } catch (...) {
        if (s.inTransaction())
            s.rollback();
        throw;
    }
}

void TF_Fretes_CTRC::B_CancelaClick(QObject*)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    if (!d.question(QStringLiteral("Deseja Realmente Cancelar o CTRC ???")))
        return;
    // Only marked rows count here. The focused bill is not taken in their place, and an empty
    // selection ends with a message.
    const QVariantList ids = DBGrid1->selectedKeys();
    if (ids.isEmpty()) {
        d.information(kSelecione);
        ui::Abort();
    }
    for (const QVariant& id : ids)
        porFrete(id.toDouble(), [](const db::Params& p, const QString& situacao, double, const QString&, const QString&) {
            // Another user's cancellation meanwhile leaves it as it is.
            if (situacao != QLatin1String("C"))
                sessao().exec(QStringLiteral("SELECT /*PRG# 5110*/ KORVA_PEC.PKG_FRETE_CTRC__CANCELA_FRETE(:ID)"), p);
        });
    FiltrarTipo();
}

namespace {

void voltaPendente(const db::Params& p)
{
    // Meant to be called from within porFrete: both statements then share its transaction and row
    // lock, so a bill is not left with just one of them done. The parameters need to hold only ID.
    db::Session& s = sessao();
    s.exec(QStringLiteral("SELECT /*PRG# 5110*/ KORVA_PEC.PKG_FRETE_CTRC__DESFAZER_NOTA(:ID)"), p);
    s.exec(QStringLiteral("UPDATE /*PRG# 5110*/ KORVA_PEC.FRETE_CTRC SET SITUACAO = 'P', ALTERADO = 1"
                          " WHERE ID_FRETE_CTRC = :ID"),
           p);
}

} // namespace

void TF_Fretes_CTRC::B_LiberaClick(QObject*)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    const QVariantList ids = DBGrid1->selectedKeys();
    if (ids.isEmpty()) {
        d.information(kSelecione);
        ui::Abort();
    }
    if (!d.question(QStringLiteral("Deseja Voltar o Frete para a Situação Pendente ???")))
        return;
    for (const QVariant& id : ids)
        porFrete(id.toDouble(), [](const db::Params& p, const QString& situacao, double, const QString&, const QString&) {
            // Printed and cancelled bills both go back; one that is already pending is passed
            // over, so the undo procedure does not run on it again.
            if (situacao != QLatin1String("P"))
                voltaPendente(p);
        });
    FiltrarTipo();
}

void TF_Fretes_CTRC::b_liberar_emissaoClick(QObject*)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    db::Query& q = *Q_Fretes;
    // The caption follows the focused bill, while the run may cover other marked ones. For that
    // reason both branches look at each bill in the database before acting.
    if (b_liberar_emissao->text() == kEmissao) {
        if (!q.active() || q.isEmpty())
            return;
        // Every bill of the run must carry an invoice; none is generated otherwise.
        const QVariantList ids = selecionados();
        for (const QVariant& id : ids) {
            db::Params p;
            p.add(QStringLiteral("ID")).setAsFloat(id.toDouble());
            const db::Result r = sessao().exec(
                QStringLiteral("SELECT /*PRG# 5110*/ F.NUMERO_CTRC, EXISTS (SELECT 1 FROM KORVA_PEC.FRETE_CTRC_NOTA N"
                               " WHERE N.ID_FRETE_CTRC = F.ID_FRETE_CTRC) FROM KORVA_PEC.FRETE_CTRC F"
                               " WHERE F.ID_FRETE_CTRC = :ID"),
                p);
            // PostgreSQL gives a true boolean as the text "t", so anything else means the bill has
            // no invoice. The whole selection is checked before the first step that generates
            // anything.
            if (r.rows() > 0 && r.text(0, 1) != QLatin1String("t")) {
                QString texto = QStringLiteral(
                    "Não é possível liberar o CTRC para emissão, pois não há notas transportadas cadastradas!");
                // The number is added only when several bills were chosen, where the user could
                // not tell which one is meant.
                if (ids.size() > 1)
                    texto += QStringLiteral("\rCTRC: ") + r.text(0, 0);
                d.error(texto);
                ui::Abort();
            }
        }
        // A false from EtapaTitulo ends the run before GerarNotaFrete is reached.
        if (!EtapaTitulo())
            return;
        GerarNotaFrete(1);
        // Reopened with the parameters it already has, so the list keeps the filter last applied;
        // afterOpen then brings the button captions up to date.
        q.close();
        q.open();
        return;
    }
    const QVariantList ids = DBGrid1->selectedKeys();
    if (ids.isEmpty()) {
        d.information(kSelecione);
        ui::Abort();
    }
    if (!d.question(QStringLiteral("Deseja Liberar o Frete para alteração ???")))
        return;
    for (const QVariant& id : ids) {
        bool autorizado = false;
        porFrete(id.toDouble(), [&](const db::Params& p, const QString&, double liberado, const QString& cte,
                                    const QString&) {
            // The steps only note an authorised bill and return. The message waits until porFrete
            // has committed, so the row is not kept locked while a dialog is open.
            if (cte == QLatin1String("A")) {
                autorizado = true;
                return;
            }
            // Another user's alteration meanwhile leaves it as it is.
            if (liberado != 1)
                return;
            // Back to pending and then no longer released, under the same lock. With LIBERADO at 0
            // the button offers release for emission again for this bill.
            voltaPendente(p);
            sessao().exec(QStringLiteral("UPDATE /*PRG# 5110*/ KORVA_PEC.FRETE_CTRC SET LIBERADO = 0"
                                         " WHERE ID_FRETE_CTRC = :ID"),
                          p);
        });
        // The first authorised bill ends the run. With three marked and the second authorised, the
        // first has already been returned and stays so, and the third is not touched. The list is
        // reloaded before the abort so that it shows this.
        if (autorizado) {
            d.error(QStringLiteral("Não é possível Alterar o CTRC, pois o CTRC já está autorizado!"));
            FiltrarTipo();
            ui::Abort();
        }
    }
    FiltrarTipo();
    q.close();
    q.open();
}

} // namespace korva
