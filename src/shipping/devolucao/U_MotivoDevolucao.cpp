/*
 * Shows the return reasons in a grid and sends every new, altered or deleted one through a single
 * query, which the edit screen shares. The constructor binds query, grid and filter and then makes
 * the edit screen; the button handlers pass it the query. AbreMotivos reopens the query on the
 * chosen filter, both from this window and when the edit screen closes. Two hooks on the query
 * fill the defaults of a new row and keep the Sim/Não texts in step with their flags.
 */
#include "shipping/devolucao/U_MotivoDevolucao.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "shipping/devolucao/U_MotivoDevolucaoDetalhe.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/DatasetModel.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"

#include <QVBoxLayout>

namespace korva {

TF_MotivoDevolucao* F_MotivoDevolucao = nullptr;

namespace {

// The two CASE columns exist only in this result, as text for the grid, and no write statement
// names them. A null flag falls to the ELSE and reads 'Sim', because NULL = 0 is not true.
const QString kSqlMotivo = QStringLiteral(R"sql(SELECT /*PRG#5134*/ M.CODIGO_MOTIVO_DEVOLUCAO_VENDA, M.DESCRICAO, M.QUEBRA_PESO,
       CASE WHEN M.QUEBRA_PESO = 0 THEN 'Não' ELSE 'Sim' END DESCRICAO_QUEBRA_PESO, M.CONFIRMAR_MOTIVO,
       CASE WHEN M.CONFIRMAR_MOTIVO = 0 THEN 'Não' ELSE 'Sim' END DESCRICAO_CONFIRMAR, M.ID_SETOR_OCORRENCIA_DEVOLUCAO, M.ATIVO,
       M.GERA_ENTRADA_ESTOQUE, M.EFETUA_ABATIMENTO_TITULO, M.CODIGO_BAIXA_DEVOLUCAO, M.DEDUZIR_COTA_VENDA,
       M.GERA_DEBITO_COMISSAO_AGENTE, M.INSTRUCAO_COBRANCA_COM_ENVIO, M.INSTRUCAO_COBRANCA_SEM_ENVIO
  FROM KORVA_VEN.MOTIVO_DEVOLUCAO_VENDA M
 WHERE M.ATIVO = :ATIVO
 ORDER BY M.CODIGO_MOTIVO_DEVOLUCAO_VENDA)sql");

// Writes six columns only. The others that the SELECT reads, such as GERA_ENTRADA_ESTOQUE, get the
// table's own defaults in a new row and are left alone by kModify.
const QString kInsert = QStringLiteral(R"sql(INSERT INTO KORVA_VEN.MOTIVO_DEVOLUCAO_VENDA
  (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO, QUEBRA_PESO, CONFIRMAR_MOTIVO, ID_SETOR_OCORRENCIA_DEVOLUCAO, ATIVO)
VALUES (:CODIGO_MOTIVO_DEVOLUCAO_VENDA, :DESCRICAO, :QUEBRA_PESO, :CONFIRMAR_MOTIVO, :ID_SETOR_OCORRENCIA_DEVOLUCAO,
        :ATIVO))sql");

// The code appears only in the WHERE and not in the SET, so altering a reason never renumbers it.
const QString kModify = QStringLiteral(R"sql(UPDATE KORVA_VEN.MOTIVO_DEVOLUCAO_VENDA
   SET DESCRICAO = :DESCRICAO, QUEBRA_PESO = :QUEBRA_PESO, CONFIRMAR_MOTIVO = :CONFIRMAR_MOTIVO,
       ID_SETOR_OCORRENCIA_DEVOLUCAO = :ID_SETOR_OCORRENCIA_DEVOLUCAO, ATIVO = :ATIVO
 WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = :OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA)sql");

const QString kDelete = QStringLiteral(R"sql(DELETE FROM KORVA_VEN.MOTIVO_DEVOLUCAO_VENDA
 WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = :OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA)sql");

// Must map like the CASE in kSqlMotivo (0 is Não, any other number Sim), or the text of a row
// would change when the list is reopened.
QString simNao(const db::Field& f)
{
    return f.asFloat() != 0 ? QStringLiteral("Sim") : QStringLiteral("Não");
}

} // namespace

TF_MotivoDevolucao::TF_MotivoDevolucao(QWidget* parent) : TF_EntryGrid2(parent)
{
    setObjectName(QStringLiteral("F_MotivoDevolucao"));
    setWindowTitle(QStringLiteral("Motivo Devolução"));

    Q_MotivoDevolucao = new db::Query(this);
    Q_MotivoDevolucao->setObjectName(QStringLiteral("Q_MotivoDevolucao"));
    Q_MotivoDevolucao->setSql(kSqlMotivo);
    // Agrees with the filter's first entry, Ativo, selected below. AbreMotivos sets it again
    // before each open.
    Q_MotivoDevolucao->paramByName(QStringLiteral("ATIVO")).setAsFloat(1);
    Q_MotivoDevolucao->setCachedUpdates(true);
    db::UpdateSql& u = Q_MotivoDevolucao->updateSql();
    u.insertSQL = kInsert.split(u'\n');
    u.modifySQL = kModify.split(u'\n');
    u.deleteSQL = kDelete.split(u'\n');
    Q_MotivoDevolucao->afterInsert = [this](db::Dataset&) { Q_MotivoDevolucaoAfterInsert(); };
    Q_MotivoDevolucao->beforePost = [this](db::Dataset&) { Q_MotivoDevolucaoBeforePost(); };
    DS_MotivoDevolucao = new ui::DataSource(Q_MotivoDevolucao, this);
    MainTable = Q_MotivoDevolucao;

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(4, 4, 4, 4);
    rdgAtivos = new ui::RadioGroup(QString(), corpo);
    rdgAtivos->setObjectName(QStringLiteral("rdgAtivos"));
    rdgAtivos->setItems({QStringLiteral("Ativo"), QStringLiteral("Inativo")});
    rdgAtivos->setColumns(2);
    rdgAtivos->setItemIndex(0);
    v->addWidget(rdgAtivos);
    DBGrid1 = new ui::DBGrid(corpo);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_MotivoDevolucao);
    DBGrid1->setReadOnly(true);
    // Titles go through fromUtf8 because they hold accents; the field names are plain ASCII, for
    // which fromLatin1 is enough.
    const auto coluna = [](const char* campo, const char* titulo, int largura) {
        ui::DatasetModel::Column c;
        c.fieldName = QString::fromLatin1(campo);
        c.title = QString::fromUtf8(titulo);
        c.width = largura;
        return c;
    };
    DBGrid1->setColumns({coluna("CODIGO_MOTIVO_DEVOLUCAO_VENDA", "Código", 60), coluna("DESCRICAO", "Descrição", 320),
                         coluna("DESCRICAO_QUEBRA_PESO", "Quebra de Peso", 100),
                         coluna("DESCRICAO_CONFIRMAR", "Confirmar Motivo", 110)});
    Grid = DBGrid1;
    v->addWidget(DBGrid1, 1);
    mainLayout()->addWidget(corpo, 1);
    resize(700, 480);

    // Attached only after setItemIndex(0) above, so that selecting the first entry cannot open the
    // query while the window is still being built.
    rdgAtivos->onClick = [this](QObject* s) { rdgAtivosClick(s); };
    // A double click follows the same path as the alter button and respects its enabled state, so
    // a disabled button cannot be got round through the grid.
    ui::on(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (B_Altera->isEnabled())
            B_AlteraClick(DBGrid1);
    });

    // Errors while making the edit screen do not stop the list.
    try {
        // Comes after DS_MotivoDevolucao is made, because the edit screen's constructor binds its
        // fields to it. On failure the pointer stays null, which is why each button handler tests
        // it.
        F_MotivoDevolucaoDetalhe = new TF_MotivoDevolucaoDetalhe(this);
    } catch (...) {
        F_MotivoDevolucaoDetalhe = nullptr;
    }
}

// Deletes the edit screen first, while the query and data source its controls are bound to still
// exist; Qt deletes this window's children only after this body has run. The global pointer is
// cleared only if it refers to this very window.
TF_MotivoDevolucao::~TF_MotivoDevolucao()
{
    delete F_MotivoDevolucaoDetalhe;
    F_MotivoDevolucaoDetalhe = nullptr;
    if (F_MotivoDevolucao == this)
        F_MotivoDevolucao = nullptr;
}

// Only entry 1, Inativo, gives 0; any other index gives 1, so the list falls back to the active
// reasons.
int TF_MotivoDevolucao::Ativo() const
{
    return rdgAtivos->itemIndex() == 1 ? 0 : 1;
}

// The query is closed first so that open runs it again with the new value: with Inativo chosen,
// Ativo() is 0 and the WHERE keeps the rows with ATIVO = 0.
void TF_MotivoDevolucao::AbreMotivos()
{
    Q_MotivoDevolucao->close();
    Q_MotivoDevolucao->paramByName(QStringLiteral("ATIVO")).setAsFloat(Ativo());
    Q_MotivoDevolucao->open();
}

void TF_MotivoDevolucao::FormShow(QObject* Sender)
{
    TF_EntryGrid2::FormShow(Sender);
    // Set after the base handler, so that printing ends up enabled whatever that handler chose.
    B_Print->setEnabled(true);
    AbreMotivos();
}

void TF_MotivoDevolucao::rdgAtivosClick(QObject*)
{
    AbreMotivos();
    DBGrid1->setFocus();
}

// Needs no current row, so an empty list is no obstacle, and unlike alter and delete it does not
// run the base handler.
void TF_MotivoDevolucao::B_NovoClick(QObject*)
{
    if (F_MotivoDevolucaoDetalhe)
        F_MotivoDevolucaoDetalhe->NovoRegistro(*Q_MotivoDevolucao);
}

void TF_MotivoDevolucao::B_AlteraClick(QObject* Sender)
{
    TF_EntryGrid2::B_AlteraClick(Sender);
    // Tested after the base handler, so the check sees the dataset as that handler leaves it.
    // Without a current row there is nothing to alter.
    if (F_MotivoDevolucaoDetalhe && Q_MotivoDevolucao->active() && !Q_MotivoDevolucao->isEmpty())
        F_MotivoDevolucaoDetalhe->AlteraRegistro(*Q_MotivoDevolucao);
}

void TF_MotivoDevolucao::B_ExcluiClick(QObject* Sender)
{
    TF_EntryGrid2::B_ExcluiClick(Sender);
    if (F_MotivoDevolucaoDetalhe && Q_MotivoDevolucao->active() && !Q_MotivoDevolucao->isEmpty())
        F_MotivoDevolucaoDetalhe->ExcluiRegistro(*Q_MotivoDevolucao);
}

// Takes the code from the sequence as soon as the row is inserted, so the edit screen can show it
// before saving. The texts are set here too, because the before-post hook has not run yet, and
// must match the flags: 1 with Sim, 0 with Não.
void TF_MotivoDevolucao::Q_MotivoDevolucaoAfterInsert()
{
    db::Query& q = *Q_MotivoDevolucao;
    q.fieldByName(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"))
        .setAsFloat(ProximoSequencial(QStringLiteral("Korva_Ven.Sq_Motivo_Devolucao_Venda")));
    q.fieldByName(QStringLiteral("QUEBRA_PESO")).setAsFloat(0);
    q.fieldByName(QStringLiteral("CONFIRMAR_MOTIVO")).setAsFloat(1);
    q.fieldByName(QStringLiteral("ATIVO")).setAsFloat(1);
    q.fieldByName(QStringLiteral("DESCRICAO_CONFIRMAR")).setAsString(QStringLiteral("Sim"));
    q.fieldByName(QStringLiteral("DESCRICAO_QUEBRA_PESO")).setAsString(QStringLiteral("Não"));
}

// The database works out these texts only when the query is opened, so they are renewed here for
// the row being posted. If QUEBRA_PESO goes from 0 to 1, its text turns from Não to Sim without a
// reopen.
void TF_MotivoDevolucao::Q_MotivoDevolucaoBeforePost()
{
    db::Query& q = *Q_MotivoDevolucao;
    q.fieldByName(QStringLiteral("DESCRICAO_QUEBRA_PESO")).setAsString(simNao(q.fieldByName(QStringLiteral("QUEBRA_PESO"))));
    q.fieldByName(QStringLiteral("DESCRICAO_CONFIRMAR"))
        .setAsString(simNao(q.fieldByName(QStringLiteral("CONFIRMAR_MOTIVO"))));
}

} // namespace korva
