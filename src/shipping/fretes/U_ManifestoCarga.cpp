#include "shipping/fretes/U_ManifestoCarga.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/RowAsRead.h"
#include "db/Session.h"
#include "framework/ToolBarBand.h"
#include "print/TRDprint.h"
#include "shipping/fretes/ManifestoLayout.h"
#include "shipping/fretes/TelaFretes.h"
#include "shipping/fretes/U_Fretes_CTRC.h"
#include "shipping/fretes/U_ManifestoCargaDetalhe.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace korva {

TF_ManifestoCarga* F_ManifestoCarga = nullptr;

using fretes::coluna;
using fretes::sessao;

namespace {

// The INSERT and the UPDATE are both built from this list, so their columns and parameters stay in
// step. NUMERO_CTRC, VALOR_TOTAL, REMETENTE and DESTINATARIO are left out because they come from
// joined tables.
const char* const kColunas[] = {"ID_MANIFESTO_CARGA", "NUMERO_MANIFESTO", "DATA_EMISSAO", "SITUACAO",
                                "USUARIO_EMISSAO", "USUARIO_CANCELAMENTO", "DATA_CANCELAMENTO",
                                "MOTIVO_CANCELAMENTO", "USUARIO_REEMISSAO", "OBSERVACAO", "ID_FRETE_CTRC",
                                "CODIGO_EMPRESA"};

// Gives the SQL expression that supplies a column's value. Most are a parameter of the same name:
// SITUACAO yields :SITUACAO.
QString valor(const QString& c)
{
    if (c == QLatin1String("OBSERVACAO"))
        return QStringLiteral("UPPER(:OBSERVACAO::varchar)");
    // The time of day is dropped before storing: an emission at 14:30 is saved as 00:00 of the
    // same day.
    if (c == QLatin1String("DATA_EMISSAO"))
        return QStringLiteral("DATE_TRUNC('day', CAST(:DATA_EMISSAO AS timestamp))");
    return QStringLiteral(":") + c;
}

// Names and expressions are appended in the same pass, so the nth value belongs to the nth column.
QStringList insertManifesto()
{
    QStringList colunas, valores;
    for (const char* c : kColunas) {
        colunas << QString::fromLatin1(c);
        valores << valor(QString::fromLatin1(c));
    }
    return {QStringLiteral("/*PRG# 5124*/ INSERT INTO KORVA_PEC.MANIFESTO_CARGA (") + colunas.join(QStringLiteral(", ")) +
                QStringLiteral(")"),
            QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + QStringLiteral(")")};
}

// SET also assigns ID_MANIFESTO_CARGA, so the row is located through the separate OLD_ parameter,
// which stands for the key as it was read.
QStringList modifyManifesto()
{
    QStringList sets;
    for (const char* c : kColunas)
        sets << QString::fromLatin1(c) + QStringLiteral(" = ") + valor(QString::fromLatin1(c));
    return {QStringLiteral("/*PRG# 5124*/ UPDATE KORVA_PEC.MANIFESTO_CARGA SET"), sets.join(QStringLiteral(", ")),
            QStringLiteral(" WHERE ID_MANIFESTO_CARGA = :OLD_ID_MANIFESTO_CARGA")};
}

} // namespace

TF_ManifestoCarga::TF_ManifestoCarga(QWidget* parent) : TF_EntryGrid2(parent)
{
    setObjectName(QStringLiteral("F_ManifestoCarga"));
    setWindowTitle(QStringLiteral("Emissão de Manifesto Carga "));

    Q_Empresa = new db::Query(this);
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    // FM09 pads the code to two digits, so company 3 reads (03), and ordering by the second
    // column, a text, still follows the number for codes below 100. The list holds just the
    // companies PERMISSAO_EMPRESA grants.
    Q_Empresa->setSql(QStringLiteral(R"sql(SELECT /*PRG# 5124*/ E.CODIGO_EMPRESA,
       CONCAT('(', TO_CHAR(E.CODIGO_EMPRESA, 'FM09'), ') ', E.RAZAO_SOCIAL) DESCRICAO, E.UF, E.CIDADE
  FROM KORVA_FIS.EMPRESA E
 WHERE KORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1
 ORDER BY 2)sql"));
    DS_Empresa = new ui::DataSource(Q_Empresa, this);

    Q_ManifestoCarga = new db::Query(this);
    Q_ManifestoCarga->setObjectName(QStringLiteral("Q_ManifestoCarga"));
    // The left joins keep a manifest in the list even when its bill, sender or recipient is not
    // found. Each status parameter belongs to one check box and carries that box's letter while it
    // is ticked.
    Q_ManifestoCarga->setSql(QStringLiteral(R"sql(SELECT /*PRG# 5124*/ M.ID_MANIFESTO_CARGA, M.NUMERO_MANIFESTO,
       M.DATA_EMISSAO, M.SITUACAO, M.USUARIO_EMISSAO, M.USUARIO_CANCELAMENTO, M.DATA_CANCELAMENTO,
       M.MOTIVO_CANCELAMENTO, M.USUARIO_REEMISSAO, M.OBSERVACAO, M.ID_FRETE_CTRC, M.CODIGO_EMPRESA,
       F.NUMERO_CTRC, F.VALOR_TOTAL, R.NOME REMETENTE, D.NOME DESTINATARIO
  FROM KORVA_PEC.MANIFESTO_CARGA M
  LEFT JOIN KORVA_PEC.FRETE_CTRC F ON F.ID_FRETE_CTRC = M.ID_FRETE_CTRC
  LEFT JOIN KORVA_VEN.ENTIDADE R ON R.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE
  LEFT JOIN KORVA_VEN.ENTIDADE D ON D.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO
 WHERE M.CODIGO_EMPRESA = :EMPRESA
   AND M.SITUACAO IN (:Geradas, :Impressos, :Cancelados)
 ORDER BY M.NUMERO_MANIFESTO)sql"));
    Q_ManifestoCarga->paramByName(QStringLiteral("EMPRESA")).setAsFloat(0);
    for (const char* p : {"Geradas", "Impressos", "Cancelados"})
        Q_ManifestoCarga->paramByName(QString::fromLatin1(p)).setAsString(QString());
    // Posted changes wait in the dataset until they are applied, and the three statements below
    // are what writes them to the table.
    Q_ManifestoCarga->setCachedUpdates(true);
    Q_ManifestoCarga->updateSql().insertSQL = insertManifesto();
    Q_ManifestoCarga->updateSql().modifySQL = modifyManifesto();
    Q_ManifestoCarga->updateSql().deleteSQL = {
        QStringLiteral("/*PRG# 5124*/ DELETE FROM KORVA_PEC.MANIFESTO_CARGA"),
        QStringLiteral(" WHERE ID_MANIFESTO_CARGA = :OLD_ID_MANIFESTO_CARGA")};
    // The buttons are refreshed here explicitly, so they are also right when the query opens with
    // no rows.
    Q_ManifestoCarga->afterOpen = [this](db::Dataset& d) {
        if (db::Field* f = d.findField(QStringLiteral("VALOR_TOTAL")))
            f->setDisplayFormat(QStringLiteral(",0.00"));
        Q_ManifestoCargaAfterScroll();
    };
    Q_ManifestoCarga->afterScroll = [this](db::Dataset&) { Q_ManifestoCargaAfterScroll(); };
    Q_ManifestoCarga->afterInsert = [this](db::Dataset&) { Q_ManifestoCargaAfterInsert(); };
    Q_ManifestoCarga->beforePost = [this](db::Dataset&) { Q_ManifestoCargaBeforePost(); };
    DS_ManifestoCarga = new ui::DataSource(Q_ManifestoCarga, this);
    MainTable = Q_ManifestoCarga;

    // The manifest layout has to fit this grid of 51 lines by 170 columns. The one printer object
    // serves every print made from this form.
    TRDprintDesign desenho;
    desenho.TamanhoQteLinhas = 51;
    desenho.TamanhoQteColunas = 170;
    desenho.FonteTamanhoPadrao = S20cpp;
    desenho.MostrarProgresso = true;
    RDprint = std::make_unique<TRDprint>(desenho);

    ToolBarBand::setButtonVisible(B_Filtro, false);
    Filtro1->setVisible(false);
    B_Cancela = Band.addButton(QStringLiteral("B_Cancela"), QStringLiteral("Cancelar"));
    B_Libera = Band.addButton(QStringLiteral("B_Libera"), QStringLiteral("Liberar"));

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(4, 4, 4, 4);
    auto* topo = new QHBoxLayout;
    auto* grupo = new QGroupBox(QStringLiteral("Empresa"), corpo);
    auto* g = new QHBoxLayout(grupo);
    DBLookupComboBox1 = new ui::DBLookupComboBox(grupo);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setListSource(DS_Empresa);
    DBLookupComboBox1->setKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->setListField(QStringLiteral("DESCRICAO"));
    DBLookupComboBox1->setMinimumWidth(320);
    g->addWidget(DBLookupComboBox1);
    topo->addWidget(grupo);
    auto* situacao = new QGroupBox(QStringLiteral("Situação"), corpo);
    auto* s = new QHBoxLayout(situacao);
    cbGeradas = fretes::caixaSituacao(situacao, s, "cbGeradas", "Geradas", "blue");
    // Ticked before the first load, so the form opens on manifests in state G alone.
    cbGeradas->setChecked(true);
    cbImpressos = fretes::caixaSituacao(situacao, s, "cbImpressos", "Impressos", "palette(window-text)");
    cbCancelados = fretes::caixaSituacao(situacao, s, "cbCancelados", "Cancelados", "red");
    topo->addWidget(situacao);
    topo->addStretch(1);
    v->addLayout(topo);

    DBGrid1 = new ui::DBGrid(corpo);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_ManifestoCarga);
    DBGrid1->setReadOnly(true);
    DBGrid1->setColumns({coluna("NUMERO_MANIFESTO", "Manifesto", 80), coluna("NUMERO_CTRC", "Número Frete", 90),
                         coluna("DATA_EMISSAO", "Data Emissão", 90), coluna("REMETENTE", "Remetente", 260),
                         coluna("DESTINATARIO", "Destinatário", 260), coluna("VALOR_TOTAL", "Valor Total", 100)});
    DBGrid1->datasetModel()->cellStyle = [this](int row, int column, int role) {
        return estiloCelula(row, column, role);
    };
    DBGrid1->onTitleClick = [this](int c) { OnCliqueTitulo(DBGrid1, c); };
    Grid = DBGrid1;
    v->addWidget(DBGrid1, 1);
    mainLayout()->addWidget(corpo, 1);
    resize(1000, 560);

    // These signals fire on user action only. Setting the combo or a box from code reloads
    // nothing, which is why FormShow calls Atualizar itself.
    for (QCheckBox* c : {cbGeradas, cbImpressos, cbCancelados})
        ui::on(c, &QAbstractButton::clicked, this, [this] { Atualizar(); });
    ui::on(DBLookupComboBox1, &QComboBox::activated, this, [this] { Atualizar(); });
    // Going by the button's state gives the double click the same limits: no row, a state other
    // than G or NO_Update all block it.
    ui::on(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (B_Altera->isEnabled())
            B_AlteraClick(B_Altera);
    });
    ui::on(B_Cancela, &QAbstractButton::clicked, this, [this] { B_CancelaClick(B_Cancela); });
    ui::on(B_Libera, &QAbstractButton::clicked, this, [this] { B_LiberaClick(B_Libera); });
}

// The query is closed while the grid and data source still exist, since child objects are
// destroyed only after this body. The global pointer is cleared only if it refers to this form, so
// another instance's registration survives.
TF_ManifestoCarga::~TF_ManifestoCarga()
{
    if (MainTable)
        MainTable->close();
    if (F_ManifestoCarga == this)
        F_ManifestoCarga = nullptr;
}

// The company chosen in the combo, used both as the list's filter and as the owner of new
// manifests. An empty key converts to 0.
double TF_ManifestoCarga::Empresa() const
{
    return DBLookupComboBox1->keyValue().toDouble();
}

// The order matters: the companies are opened first so the current one can be selected, and
// Atualizar then reads that selection.
void TF_ManifestoCarga::FormShow(QObject* Sender)
{
    TF_EntryGrid2::FormShow(Sender);
    Q_Empresa->close();
    Q_Empresa->open();
    DBLookupComboBox1->setKeyValue(EmpresaAtual());
    Atualizar();
    // Cleared on every show, so a caller that wants new manifests to take the freight list's bill
    // must set it after the form is shown.
    frete = false;
}

// Parameters are bound while the query is closed, then the rows are read afresh. With Geradas and
// Cancelados ticked, G and C are bound and the printed ones stay out; with no box ticked, none of
// the three states is listed.
void TF_ManifestoCarga::Atualizar()
{
    db::Query& q = *Q_ManifestoCarga;
    q.close();
    const auto marca = [](QCheckBox* c, const char* s) { return c->isChecked() ? QString::fromLatin1(s) : QString(); };
    q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(Empresa());
    q.paramByName(QStringLiteral("Geradas")).setAsString(marca(cbGeradas, "G"));
    q.paramByName(QStringLiteral("Impressos")).setAsString(marca(cbImpressos, "I"));
    q.paramByName(QStringLiteral("Cancelados")).setAsString(marca(cbCancelados, "C"));
    q.open();
}

// The sender picks the operation: alter and exclude are recognised by their button or menu item,
// and anything else starts a new record.
void TF_ManifestoCarga::abreDetalhe(QObject* Sender)
{
    TF_ManifestoCargaDetalhe detalhe(this);
    F_ManifestoCargaDetalhe = &detalhe;
    // Declared after the dialog, so it runs first on leaving, even through an exception: the
    // global is null before the dialog is destroyed.
    const auto solta = qScopeGuard([] { F_ManifestoCargaDetalhe = nullptr; });
    if (Sender == B_Altera || Sender == Altera1)
        detalhe.AlteraRegistro(*Q_ManifestoCarga);
    else if (Sender == B_Exclui || Sender == Exclui1)
        detalhe.ExcluiRegistro(*Q_ManifestoCarga);
    else
        detalhe.NovoRegistro(*Q_ManifestoCarga);
}

void TF_ManifestoCarga::B_NovoClick(QObject* Sender)
{
    abreDetalhe(Sender ? Sender : B_Novo);
}

// The actual sender is ignored and B_Altera passed on, so a menu click or double click takes the
// alter branch too. Without a current row there is nothing to edit.
void TF_ManifestoCarga::B_AlteraClick(QObject*)
{
    if (!Q_ManifestoCarga->active() || Q_ManifestoCarga->isEmpty())
        return;
    abreDetalhe(B_Altera);
}

void TF_ManifestoCarga::B_ExcluiClick(QObject*)
{
    if (!Q_ManifestoCarga->active() || Q_ManifestoCarga->isEmpty())
        return;
    abreDetalhe(B_Exclui);
}

// The key is drawn when the insert begins, not at the post, because the before-post handler fills
// its values only once the key is present.
void TF_ManifestoCarga::Q_ManifestoCargaAfterInsert()
{
    db::Query& q = *Q_ManifestoCarga;
    q.fieldByName(QStringLiteral("ID_MANIFESTO_CARGA"))
        .setAsFloat(ProximoSequencial(QStringLiteral("KORVA_PEC.SQ_MANIFESTO_CARGA")));
    // The freight list must exist, be open and have a row. NUMERO_CTRC is a joined column outside
    // kColunas, so this only puts the number in the row; the stored link to the bill is
    // ID_FRETE_CTRC.
    if (frete && F_Fretes_CTRC && F_Fretes_CTRC->Q_Fretes->active() && !F_Fretes_CTRC->Q_Fretes->isEmpty())
        q.fieldByName(QStringLiteral("NUMERO_CTRC"))
            .setValue(F_Fretes_CTRC->Q_Fretes->fieldByName(QStringLiteral("NUMERO_CTRC")).value());
}

// Applies to inserts alone: altering a manifest keeps its state, company and issuing user. A new
// one starts as G under the company whose list is on screen.
void TF_ManifestoCarga::Q_ManifestoCargaBeforePost()
{
    db::Query& q = *Q_ManifestoCarga;
    if (q.state() != db::DatasetState::Insert || q.fieldByName(QStringLiteral("ID_MANIFESTO_CARGA")).isNull())
        return;
    q.fieldByName(QStringLiteral("SITUACAO")).setValue(QStringLiteral("G"));
    q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(Empresa());
    q.fieldByName(QStringLiteral("USUARIO_EMISSAO")).setValue(UsuarioBanco().trimmed());
}

void TF_ManifestoCarga::Q_ManifestoCargaAfterScroll()
{
    db::Query& q = *Q_ManifestoCarga;
    const bool linha = q.active() && !q.isEmpty();
    const QString s = linha ? q.fieldByName(QStringLiteral("SITUACAO")).asString() : QString();
    const bool gerado = s == QLatin1String("G");
    // The two permission flags each affect their own button: a G manifest under NO_Update can
    // still be excluded or printed.
    for (ui::SpeedButton* b : {B_Altera, B_Exclui, B_Print})
        b->setEnabled(linha && gerado && !(b == B_Altera && NO_Update) && !(b == B_Exclui && NO_Delete));
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
    B_Libera->setEnabled(linha && !gerado);
    B_Cancela->setEnabled(linha && s != QLatin1String("C"));
}

// The column is ignored, so the colouring depends on the row and not on which cell is drawn.
QVariant TF_ManifestoCarga::estiloCelula(int row, int, int role) const
{
    return fretes::corSituacao(*DBGrid1, *Q_ManifestoCarga, row, role, QLatin1String("G"));
}

// Writes directly to the table, bypassing the cached updates, and stamps the cancellation with the
// database's clock. The list is reloaded even when the user answers no.
void TF_ManifestoCarga::B_CancelaClick(QObject*)
{
    db::Query& q = *Q_ManifestoCarga;
    if (!q.active() || q.isEmpty())
        return;
    if (ui::Dialogs::instance().question(QStringLiteral("Deseja Realmente Cancelar o MANIFESTO ??"))) {
        db::Params p;
        p.add(QStringLiteral("USUARIO")).setAsString(UsuarioBanco().trimmed());
        p.add(QStringLiteral("ID")).setAsFloat(q.fieldByName(QStringLiteral("ID_MANIFESTO_CARGA")).asFloat());
        // Only the manifest as the list shows it: another user's print or
        // cancellation meanwhile is not overwritten.
        sessao().exec(QStringLiteral("UPDATE /*PRG# 5124*/ KORVA_PEC.MANIFESTO_CARGA SET SITUACAO = 'C',"
                                     " DATA_CANCELAMENTO = KORVA.SYSDATE(), USUARIO_CANCELAMENTO = :USUARIO"
                                     " WHERE ID_MANIFESTO_CARGA = :ID"),
                      p, db::RowAsRead(q, {QStringLiteral("SITUACAO")}));
    }
    Atualizar();
}

// Brings a printed or cancelled manifest back to G, which opens it again for alter, exclude and
// print. Only SITUACAO changes; the cancellation user and date stay in the row. The write depends
// on the state still being the one listed.
void TF_ManifestoCarga::B_LiberaClick(QObject*)
{
    db::Query& q = *Q_ManifestoCarga;
    if (!q.active() || q.isEmpty())
        return;
    if (ui::Dialogs::instance().question(QStringLiteral("Deseja Voltar o MANIFESTO para a Situação Gerada ??"))) {
        db::Params p;
        p.add(QStringLiteral("ID")).setAsFloat(q.fieldByName(QStringLiteral("ID_MANIFESTO_CARGA")).asFloat());
        sessao().exec(QStringLiteral("UPDATE /*PRG# 5124*/ KORVA_PEC.MANIFESTO_CARGA SET SITUACAO = 'G'"
                                     " WHERE ID_MANIFESTO_CARGA = :ID"),
                      p, db::RowAsRead(q, {QStringLiteral("SITUACAO")}));
    }
    Atualizar();
}

// The rows of every manifest of the current one's bill. The manifest is
// marked printed in the transaction committed right before the job is sent:
// a failure while composing marks nothing, a failure sending leaves it
// printed.
void TF_ManifestoCarga::B_PrintClick(QObject*)
{
    db::Query& q = *Q_ManifestoCarga;
    if (!q.active() || q.isEmpty())
        return;
    const double id = q.fieldByName(QStringLiteral("ID_MANIFESTO_CARGA")).asFloat();
    const double idFrete = q.fieldByName(QStringLiteral("ID_FRETE_CTRC")).asFloat();
    // A manifest another user cancelled meanwhile is neither marked nor sent.
    const db::RowAsRead lido(q, {QStringLiteral("SITUACAO")});
    const auto atualiza = qScopeGuard([this] { Atualizar(); });
    // The callback is the marking step run before sending. It marks this one manifest, although
    // the printed rows cover all manifests of the bill.
    manifesto::ImprimeDoFrete(*RDprint, sessao(), idFrete, Empresa(), [id, &lido] {
        db::Params p;
        p.add(QStringLiteral("ID")).setAsFloat(id);
        sessao().exec(QStringLiteral("UPDATE /*PRG# 5124*/ KORVA_PEC.MANIFESTO_CARGA SET SITUACAO = 'I'"
                                     " WHERE ID_MANIFESTO_CARGA = :ID"),
                      p, lido);
    });
}

} // namespace korva
