// The transport data of the load list being built: the code lookups on
// exit and the searches of the " Transporte " sub-tab.
#include "billing/faturamento/U_Faturamento.h"

#include "core/U_KORVA.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"
#include "core/Utf8.h"

#include <QLabel>

namespace korva {

namespace {

// Columns are the name, then the code, and BuscaCadastroRomaneio asks for result field 2, so their
// order matters. The pattern is compared with the upper-cased name, so lower-case letters in it
// would find nothing. The inner join hides carriers that have no entity row.
const QString kSqlBuscaTransportadora = QStringLiteral(R"sql(SELECT /*PRG# 4405*/ T.RAZAO_SOCIAL "Razão Social", T.SEQUENCIAL_TRANSPORTADORA "Código"
  FROM KORVA_VEN.TRANSPORTADORA T
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = T.ID_ENTIDADE
 WHERE UPPER(T.RAZAO_SOCIAL) LIKE :WordSearch
 ORDER BY T.RAZAO_SOCIAL)sql");

// Shared by the driver and the two deliverers, with the same column order and join rule as the
// carrier search.
const QString kSqlBuscaFuncionario = QStringLiteral(R"sql(SELECT /*PRG# 4405*/ F.NOME "Nome", F.CODIGO_FUNCIONARIO "Código"
  FROM KORVA_RH.FUNCIONARIO F
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE UPPER(F.NOME) LIKE :WordSearch
 ORDER BY F.NOME)sql");

// Has no :WordSearch parameter, unlike the other two searches, and is opened through a different
// search form. It lists active vehicles only, with "ABC-1234" shown as "ABC 1234".
const QString kSqlBuscaVeiculo = QStringLiteral(R"sql(SELECT /*PRG# 4405*/ SUBSTR(E.DESCRICAO_EQUIPAMENTO, 1, 30) "Descrição",
       E.CODIGO_EQUIPAMENTO "Código", REPLACE(E.PLACA, '-', ' ') "Placa"
  FROM KORVA_FRO.EQUIPAMENTO E
 WHERE E.ATIVO_INATIVO = 'A')sql");

// The lookups by code do not filter on status, so an inactive record is still found and gets its
// own message instead of looking like an unknown code.
const QString kSqlTransportadora = QStringLiteral(
    "SELECT /*PRG# 4405*/ RAZAO_SOCIAL, GERAR_CONHECIMENTO_TRANSPORTE, ID_ENTIDADE FROM KORVA_VEN.TRANSPORTADORA "
    "WHERE SEQUENCIAL_TRANSPORTADORA = :CODIGO");
const QString kSqlFuncionario = QStringLiteral(
    "SELECT /*PRG# 4405*/ NOME, ID_ENTIDADE FROM KORVA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :CODIGO");
// The description is cut to 30 characters, as in the vehicle search, so a typed code and a picked
// one show the same text.
const QString kSqlVeiculo = QStringLiteral(
    "SELECT /*PRG# 4405*/ SUBSTR(DESCRICAO_EQUIPAMENTO, 1, 30) DESCRICAO, CAPACIDADE_CARGA, ATIVO_INATIVO "
    "FROM KORVA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = :CODIGO");

// The vehicle's default crew; codes are 0 when absent.
const QString kSqlEquipe = QStringLiteral(R"sql(SELECT /*PRG# 4405*/ NVL(M.CODIGO_FUNCIONARIO, 0) CODIGO_MOTORISTA,
       NVL(EN.CODIGO_FUNCIONARIO, 0) CODIGO_ENTREGADOR, nvl(e.placa_carreta,e.numero_placa) PLACA, E.UF_PLACA,
       E.CAPACIDADE_CARGA
  FROM KORVA_FRO.EQUIPAMENTO E
  LEFT JOIN KORVA_VEN.PARAMETRO_EQUIPAMENTO PE ON PE.CODIGO_EQUIPAMENTO = E.CODIGO_EQUIPAMENTO
  LEFT JOIN KORVA_RH.FUNCIONARIO M ON M.CODIGO_FUNCIONARIO = PE.CODIGO_MOTORISTA
  LEFT JOIN KORVA_RH.FUNCIONARIO EN ON EN.CODIGO_FUNCIONARIO = PE.CODIGO_ENTREGADOR
 WHERE E.CODIGO_EQUIPAMENTO = :CODIGO)sql");

} // namespace

// Connects the five code edits to their search buttons and to their exit handlers. The lambdas
// keep a bare this, so the form has to outlive the edits' use of them.
void TF_Faturamento::ligaTransporte()
{
    // F3 in a code edit clicks the search button beside it.
    ui::ligaTeclaBusca(DBEdit2, b_transportadora);
    ui::ligaTeclaBusca(DBEdit7, b_veiculo);
    ui::ligaTeclaBusca(DBEdit8, b_motorista);
    ui::ligaTeclaBusca(DBEdit9, b_entregador);
    ui::ligaTeclaBusca(DBE_Entregador2, b_entregador2);
    DBEdit2->onExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit7->onExit = [this](QObject* s) { DBEdit7Exit(s); };
    DBEdit8->onExit = [this](QObject* s) { DBEdit8Exit(s); };
    DBEdit9->onExit = [this](QObject* s) { DBEdit9Exit(s); };
    DBE_Entregador2->onExit = [this](QObject* s) { DBE_Entregador2Exit(s); };
}

// One handler for the five search buttons: it finds the row whose button is the Sender, runs that
// search, stores the chosen code and then calls the edit's own exit handler, so a picked code goes
// through the same lookup and status check as a typed one. A Sender outside the table does
// nothing.
void TF_Faturamento::BuscaCadastroRomaneio(QObject* Sender)
{
    struct Busca {
        ui::SpeedButton* botao;
        ui::DBEdit* edit;
        const char* campo;
        const QString* sql;
        void (TF_Faturamento::*saida)(QObject*);
    };
    // Built on each call because it holds the form's current widget pointers. A further search
    // needs its button, edit, field, SQL and exit handler here.
    const Busca buscas[] = {
        {b_transportadora, DBEdit2, "SEQUENCIAL_TRANSPORTADORA", &kSqlBuscaTransportadora, &TF_Faturamento::DBEdit2Exit},
        {b_veiculo, DBEdit7, "CODIGO_VEICULO", &kSqlBuscaVeiculo, &TF_Faturamento::DBEdit7Exit},
        {b_motorista, DBEdit8, "CODIGO_MOTORISTA", &kSqlBuscaFuncionario, &TF_Faturamento::DBEdit8Exit},
        {b_entregador, DBEdit9, "CODIGO_ENTREGADOR", &kSqlBuscaFuncionario, &TF_Faturamento::DBEdit9Exit},
        {b_entregador2, DBE_Entregador2, "CODIGO_ENTREGADOR2", &kSqlBuscaFuncionario,
         &TF_Faturamento::DBE_Entregador2Exit},
    };
    for (const Busca& b : buscas) {
        if (Sender != b.botao)
            continue;
        // With no load list being built there is no record to receive the code.
        if (!Q_RomaneioTMP->active() || Q_RomaneioTMP->isEmpty())
            return;
        // The field can be written only in an editing state, and the exit handlers return at once
        // in Browse, so without this the name would not be filled in.
        if (Q_RomaneioTMP->state() == db::DatasetState::Browse)
            Q_RomaneioTMP->edit();
        b.edit->setFocus();
        QVariant escolhido;
        // The vehicle SQL has three columns and no pattern parameter, so it goes to the other
        // search form with its own arguments.
        if (b.botao == b_veiculo) {
            escolhido = F_PesquisaGlobal5->Open(*b.sql, 2, 1, 3, pgWordSearch, QString());
        } else {
            // The search form is shared, so its query is closed and its SQL, result column and
            // word search mode are set afresh each time.
            F_PesquisaGlobal->Query->close();
            F_PesquisaGlobal->Query->setSql(*b.sql);
            F_PesquisaGlobal->ResultField = 2;
            F_PesquisaGlobal->WordSearch = true;
            escolhido = F_PesquisaGlobal->Open();
        }
        // Nothing was chosen: the previous code stays, though the record may already have been
        // switched to edit.
        if (escolhido.isNull())
            return;
        // Writing the field from code is not an exit from the edit, so the handler is called
        // explicitly afterwards. It reads the code from the field, which is why the value has to
        // be stored first.
        Q_RomaneioTMP->fieldByName(QString::fromLatin1(b.campo)).setValue(escolhido);
        (this->*b.saida)(b.edit);
        return;
    }
}

namespace {

// Gate for the exit handlers: leaving an edit while merely browsing must not look up or clear
// anything. active() is tested before the state.
bool editandoCabecalho(db::MemTable& t)
{
    return t.active() && (t.state() == db::DatasetState::Edit || t.state() == db::DatasetState::Insert);
}

} // namespace

// Fills the carrier's name from its code, in the record and in the label. An empty or unknown code
// clears both without a message; an inactive carrier is reported and aborts.
void TF_Faturamento::DBEdit2Exit(QObject*)
{
    db::MemTable& t = *Q_RomaneioTMP;
    if (!editandoCabecalho(t))
        return;
    const db::Field& codigo = t.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"));
    // A CT-e order belongs to a carrier, since posting compares its issuer with the carrier, so it
    // goes when the carrier does. findField is used because the table may lack that column.
    const auto limpa = [&] {
        t.fieldByName(QStringLiteral("RAZAO_SOCIAL")).clear();
        if (db::Field* f = t.findField(QStringLiteral("ID_CTE_PEDIDO")))
            f->clear();
        DBText5->clear();
    };
    if (codigo.isNull()) {
        limpa();
        return;
    }
    db::Query q;
    q.setSql(kSqlTransportadora);
    q.paramByName(QStringLiteral("CODIGO")).setValue(codigo.value());
    q.open();
    if (q.isEmpty()) {
        limpa();
        return;
    }
    t.fieldByName(QStringLiteral("RAZAO_SOCIAL")).setValue(q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).value());
    DBText5->setText(q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString());
    // The name is already in the record and label at this point, so after the abort the user still
    // sees which carrier was refused.
    if (EntidadeAtiva(q.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat()) != 1) {
        ui::Dialogs::instance().error(S("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o "
                                        "Cadastro de Entidades! "));
        ui::Abort();
    }
}

// Common lookup for the driver and both deliverers; the callers supply the code field, name field,
// label and inactive message.
void TF_Faturamento::FuncionarioRomaneio(const char* Codigo, const char* Nome, QLabel* Rotulo, const char* Inativo)
{
    db::MemTable& t = *Q_RomaneioTMP;
    if (!editandoCabecalho(t))
        return;
    const db::Field& codigo = t.fieldByName(QString::fromLatin1(Codigo));
    db::Field& nome = t.fieldByName(QString::fromLatin1(Nome));
    QVariant entidade;
    // Cleared before the lookup, so an empty or unknown code cannot leave the previous person's
    // name behind.
    nome.clear();
    if (!codigo.isNull()) {
        db::Query q;
        q.setSql(kSqlFuncionario);
        q.paramByName(QStringLiteral("CODIGO")).setValue(codigo.value());
        q.open();
        if (!q.isEmpty()) {
            nome.setValue(q.fieldByName(QStringLiteral("NOME")).value());
            entidade = q.fieldByName(QStringLiteral("ID_ENTIDADE")).value();
        }
    }
    // The label copies the name field even when it is blank, which keeps the two in step.
    Rotulo->setText(nome.asString());
    // The status is asked only when a name was found. A name whose entity id is null is checked
    // with id 0.
    if (!nome.asString().isEmpty() && EntidadeAtiva(entidade.toDouble()) != 1) {
        ui::Dialogs::instance().error(S(Inativo));
        ui::Abort();
    }
}

void TF_Faturamento::DBEdit8Exit(QObject*)
{
    FuncionarioRomaneio("CODIGO_MOTORISTA", "MOTORISTA_NOME", DBText6,
                        "Atenção! Esse Motorista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ");
}

void TF_Faturamento::DBEdit9Exit(QObject*)
{
    FuncionarioRomaneio("CODIGO_ENTREGADOR", "ENTREGADOR_NOME", DBText10,
                        "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de "
                        "Entidades! ");
}

void TF_Faturamento::DBE_Entregador2Exit(QObject*)
{
    FuncionarioRomaneio("CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2", DBText13,
                        "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de "
                        "Entidades! ");
}

// Looks up the vehicle, then fills its description, load capacity, default crew and plate. The
// steps depend on one another: the crew is offered only after the vehicle is accepted, and the
// plate only if the crew step was reached.
void TF_Faturamento::DBEdit7Exit(QObject*)
{
    db::MemTable& t = *Q_RomaneioTMP;
    if (!editandoCabecalho(t))
        return;
    const db::Field& codigo = t.fieldByName(QStringLiteral("CODIGO_VEICULO"));
    if (codigo.isNull()) {
        t.fieldByName(QStringLiteral("VEICULO_DESCRICAO")).clear();
        DBText4->clear();
        return;
    }
    const QString texto = codigo.asString();
    // An accepted code that has not changed stops here, so passing through the edit again does not
    // bring the default crew back after the user has removed it.
    if (texto == vCodigoVeiculoOld)
        return;
    db::Query q;
    q.setSql(kSqlVeiculo);
    q.paramByName(QStringLiteral("CODIGO")).setValue(codigo.value());
    q.open();
    // Aborts with the old description and capacity still in the record, as these are written only
    // after both tests pass.
    if (q.isEmpty()) {
        ui::Dialogs::instance().warning(S("Atenção! Veículo não localizado. Verifique!"));
        ui::Abort();
    }
    if (q.fieldByName(QStringLiteral("ATIVO_INATIVO")).asString() != QLatin1String("A")) {
        ui::Dialogs::instance().warning(S("Atenção! Veículo encontra-se Inativo no sistema. Verifique!"));
        ui::Abort();
    }
    // Kept only once found and active: leaving again with a refused code asks again.
    vCodigoVeiculoOld = texto;
    t.fieldByName(QStringLiteral("VEICULO_DESCRICAO")).setValue(q.fieldByName(QStringLiteral("DESCRICAO")).value());
    t.fieldByName(QStringLiteral("CAPACIDADE_CARGA")).setValue(q.fieldByName(QStringLiteral("CAPACIDADE_CARGA")).value());
    DBText4->setText(q.fieldByName(QStringLiteral("DESCRICAO")).asString());
    // The cursor goes to the driver before the crew is filled in. vCodigoVeiculoOld is already set
    // by now, so if this move fires the vehicle edit's exit again, that call returns early.
    if (DBEdit8->isVisible() && DBEdit8->isEnabled())
        DBEdit8->setFocus();

    // The default crew, when neither the driver nor the first deliverer is typed.
    db::Field& motorista = t.fieldByName(QStringLiteral("CODIGO_MOTORISTA"));
    // One typed crew code is enough to keep the defaults out, and the plate is then left alone
    // too.
    db::Field& entregador = t.fieldByName(QStringLiteral("CODIGO_ENTREGADOR"));
    if (!motorista.asString().isEmpty() || !entregador.asString().isEmpty())
        return;
    // The vehicle was found just above and the crew tables are outer joined, so a vehicle without
    // a default crew still gives a row, with codes 0.
    db::Query e;
    e.setSql(kSqlEquipe);
    e.paramByName(QStringLiteral("CODIGO")).setValue(codigo.value());
    e.open();
    const double mot = e.fieldByName(QStringLiteral("CODIGO_MOTORISTA")).asFloat();
    const double ent = e.fieldByName(QStringLiteral("CODIGO_ENTREGADOR")).asFloat();
    // Holds when there is a default deliverer: driver 12 with deliverer 7 enters here, driver 12
    // with deliverer 0 goes to the next branch, and 0 with 0 to the last.
    if ((mot > 0 || ent > 0) && !(mot > 0 && ent == 0)) {
        motorista.setAsFloat(mot);
        // The handler reads the code just stored and fills in the name and label. An inactive
        // driver aborts here, leaving the deliverer and plate unset.
        DBEdit8Exit(DBEdit8);
        entregador.setAsFloat(ent);
        DBEdit9Exit(DBEdit9);
    } else if (mot > 0) {
        motorista.setAsFloat(mot);
        DBEdit8Exit(DBEdit8);
        // The code becomes null rather than 0, so the handler below clears the deliverer's name
        // and label without a query.
        entregador.clear();
        DBEdit9Exit(DBEdit9);
        t.fieldByName(QStringLiteral("ENTREGADOR_NOME")).clear();
    } else {
        // No default crew: codes, names and labels are emptied together so that none of them shows
        // an earlier vehicle's people.
        motorista.clear();
        entregador.clear();
        t.fieldByName(QStringLiteral("MOTORISTA_NOME")).clear();
        t.fieldByName(QStringLiteral("ENTREGADOR_NOME")).clear();
        DBText6->clear();
        DBText10->clear();
    }
    // A plate already present is kept. Otherwise the trailer's plate is taken if there is one,
    // else the vehicle's own, and the state is written with it so that the pair comes from the
    // same record.
    if (t.fieldByName(QStringLiteral("PLACA_VEICULO")).asString().isEmpty()) {
        t.fieldByName(QStringLiteral("PLACA_VEICULO")).setValue(e.fieldByName(QStringLiteral("PLACA")).value());
        t.fieldByName(QStringLiteral("UF_PLACA")).setValue(e.fieldByName(QStringLiteral("UF_PLACA")).value());
    }
}

} // namespace korva
