/*
 * Edits one return reason directly in the list's query: the fields are bound to the list's data
 * source, so this window keeps no copy of the row. Its own query only supplies the sectors to
 * choose from, opened on show and closed on close. An accepted close also reopens the list, so
 * that it shows what was changed.
 */
#include "shipping/devolucao/U_MotivoDevolucaoDetalhe.h"

#include "db/Field.h"
#include "db/Query.h"
#include "shipping/devolucao/U_MotivoDevolucao.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"

#include <QFormLayout>
#include <QLabel>

namespace korva {

TF_MotivoDevolucaoDetalhe* F_MotivoDevolucaoDetalhe = nullptr;

TF_MotivoDevolucaoDetalhe::TF_MotivoDevolucaoDetalhe(TF_MotivoDevolucao* lista) : TF_DetailGrid2(lista), Lista(lista)
{
    setObjectName(QStringLiteral("F_MotivoDevolucaoDetalhe"));
    setWindowTitle(QStringLiteral("Motivo Devolução Detalhe"));
    // The list must have made this data source before it creates this window, since every bound
    // field below uses it.
    ui::DataSource* ds = lista->DS_MotivoDevolucao;

    qrySetorOcorrenciaDevolucao = new db::Query(this);
    qrySetorOcorrenciaDevolucao->setObjectName(QStringLiteral("qrySetorOcorrenciaDevolucao"));
    qrySetorOcorrenciaDevolucao->setSql(QStringLiteral(R"sql(SELECT /*PRG#5134*/ S.ID_SETOR_OCORRENCIA_DEVOLUCAO, S.DESCRICAO
  FROM korva_ven.setor_ocorrencia_devolucao S
 ORDER BY S.DESCRICAO)sql"));
    DS_SetorOcorrenciaDevolucao = new ui::DataSource(qrySetorOcorrenciaDevolucao, this);

    auto* corpo = new QWidget(this);
    auto* f = new QFormLayout(corpo);
    const auto edit = [ds, corpo](const char* nome, const char* campo) {
        auto* e = new ui::DBEdit(corpo);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(ds);
        e->setDataField(QString::fromLatin1(campo));
        return e;
    };
    const auto caixa = [ds, corpo](const char* nome, const char* texto, const char* campo) {
        auto* c = new ui::DBCheckBox(QString::fromUtf8(texto), corpo);
        c->setObjectName(QString::fromLatin1(nome));
        c->setDataSource(ds);
        c->setDataField(QString::fromLatin1(campo));
        // The flags are numbers in the table; these two texts are the values the box stands for,
        // matching the list's reading of 0 as Não and anything else as Sim.
        c->setValueChecked(QStringLiteral("1"));
        c->setValueUnchecked(QStringLiteral("0"));
        return c;
    };
    DBText1 = edit("DBText1", "CODIGO_MOTIVO_DEVOLUCAO_VENDA");
    // The code comes from the sequence in the list's after-insert hook, so it is shown but can be
    // neither typed over nor reached by focus.
    DBText1->setReadOnly(true);
    DBText1->setFocusPolicy(Qt::NoFocus);
    DBText1->setFixedWidth(90);
    f->addRow(QStringLiteral("Código"), DBText1);
    DBEdit1 = edit("DBEdit1", "DESCRICAO");
    DBEdit1->setMaxLength(100);
    f->addRow(QStringLiteral("Descrição"), DBEdit1);
    ckbQuebraPeso = caixa("ckbQuebraPeso", "Quebra de Peso", "QUEBRA_PESO");
    f->addRow(QString(), ckbQuebraPeso);
    ckbConfirmar = caixa("ckbConfirmar", "Confirmar Motivo na Recepção Física", "CONFIRMAR_MOTIVO");
    f->addRow(QString(), ckbConfirmar);
    cmbSetorOcorrenciaDevolucao = new ui::DBLookupComboBox(corpo);
    cmbSetorOcorrenciaDevolucao->setObjectName(QStringLiteral("cmbSetorOcorrenciaDevolucao"));
    // The list source, key and list fields say where the choices come from; the data source and
    // data field below say where the choice goes. The user sees DESCRICAO, while the reason's row
    // receives the sector's ID.
    cmbSetorOcorrenciaDevolucao->setListSource(DS_SetorOcorrenciaDevolucao);
    cmbSetorOcorrenciaDevolucao->setKeyField(QStringLiteral("ID_SETOR_OCORRENCIA_DEVOLUCAO"));
    cmbSetorOcorrenciaDevolucao->setListField(QStringLiteral("DESCRICAO"));
    cmbSetorOcorrenciaDevolucao->setDataSource(ds);
    cmbSetorOcorrenciaDevolucao->setDataField(QStringLiteral("ID_SETOR_OCORRENCIA_DEVOLUCAO"));
    f->addRow(QStringLiteral("Setor Ocorrência"), cmbSetorOcorrenciaDevolucao);
    ckbAtivo = caixa("ckbAtivo", "Ativo", "ATIVO");
    f->addRow(QString(), ckbAtivo);
    mainLayout()->addWidget(corpo, 1);
    resize(520, 240);
    // The description is the first field that can be typed in, as DBText1 above it takes no focus.
    FirstTabField = DBEdit1;
}

void TF_MotivoDevolucaoDetalhe::FormShow(QObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    // A weight-loss reason stays one once saved.
    const bool existente = MainTable && MainTable->state() != db::DatasetState::Insert;
    // Worked out on each show, because the same window serves one reason after another. An
    // existing row with 1 is locked; an existing row with 0 or a new row can still be ticked. A
    // null MainTable makes existente false, so the field is not read through it.
    ckbQuebraPeso->setReadOnly(existente && MainTable->fieldByName(QStringLiteral("QUEBRA_PESO")).asFloat() == 1);
    // Closing before opening reads the sectors afresh on each show; the combo can rebuild its
    // choices only after that.
    qrySetorOcorrenciaDevolucao->close();
    qrySetorOcorrenciaDevolucao->open();
    cmbSetorOcorrenciaDevolucao->refreshList();
}

void TF_MotivoDevolucaoDetalhe::FormClose(QObject* Sender, TCloseAction& Action)
{
    TF_DetailGrid2::FormClose(Sender, Action);
    // caNone means that the close was refused: the window stays in use, so its sectors must stay
    // open and the list must not be reopened under the row being edited.
    if (Action == TCloseAction::caNone)
        return;
    qrySetorOcorrenciaDevolucao->close();
    // Reading the list again lets a reason whose ATIVO was changed leave the current filter.
    Lista->AbreMotivos();
    Lista->DBGrid1->setFocus();
}

} // namespace korva
