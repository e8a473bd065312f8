// The carrier of the closing screen's header: its name and CT-e order, and
// the transport page of the carriers that issue the load's manifest.
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_Romaneio.h"

#include "billing/detalhe_romaneio/DetalheRomaneioComum.h"
#include "billing/faturamento/U_Faturamento.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Fiscal.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>

namespace korva {

using namespace detalhe_romaneio;

namespace {

// Sets a load-list column only when it changes, so that an unchanged row is
// not put into edit.
void poe(const char* campo, const QVariant& valor)
{
    db::Field& f = campoRomaneio(campo);
    // Both tests are needed: going from null to a value that merely compares equal to the field's
    // empty content still counts as a change and is written. A carrier, driver or vehicle exit
    // that finds the same data again therefore leaves the load's row out of edit.
    if (f.value() == valor && f.isNull() == valor.isNull())
        return;
    // The row has to be in edit before the field takes a value, so the handlers below write
    // through this helper and don't switch the row's state themselves.
    editaRomaneio();
    f.setValue(valor);
}

} // namespace

// Answers true when one of two carriers both issues manifests and does so automatically: the given
// carrier, or a carrier registered under the same CGC as the company. A carrier with MDFE_GERAR 1
// and GERA_MDFE_AUTOMATICO null yields 0, because NVL turns the null into 0 and both flags must be
// 1.
bool TF_Faturamento_Detalhe_Romaneio::TransportadoraGeraMDFe(double Empresa, double Transportadora)
{
    db::Query q;
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ CASE WHEN NVL(T.MDFE_GERAR, 0) = 1 AND NVL(T.GERA_MDFE_AUTOMATICO, 0) = 1 THEN 1 ELSE 0 END GERA
  FROM KORVA_VEN.TRANSPORTADORA T
 WHERE T.SEQUENCIAL_TRANSPORTADORA = :transportadora
UNION ALL
SELECT CASE WHEN NVL(T.MDFE_GERAR, 0) = 1 AND NVL(T.GERA_MDFE_AUTOMATICO, 0) = 1 THEN 1 ELSE 0 END
  FROM KORVA_VEN.TRANSPORTADORA T
  JOIN KORVA_FIS.EMPRESA E ON E.CGC = T.CGC
 WHERE :empresa::numeric > 0 AND E.CODIGO_EMPRESA = :empresa::numeric)sql"));
    q.paramByName(QStringLiteral("transportadora")).setAsFloat(Transportadora);
    // A company of zero or less switches off the second half of the union, so the answer then
    // rests on the given carrier alone.
    q.paramByName(QStringLiteral("empresa")).setAsFloat(Empresa);
    q.open();
    // The union can return no row, one row or several, so the rows are scanned until the first 1.
    // With the carrier's row 0 and the company's row 1 the result is true, and with no rows at all
    // it is false.
    for (int r = 0; r < q.recordCount(); ++r)
        if (q.field(0).valueAt(r).toDouble() == 1)
            return true;
    return false;
}

// Shows or hides the label, edit and search button of the CT-e order together. The label is looked
// up by its object name, so renaming it there would leave it out of the toggling without an error,
// as a null pointer is skipped.
void TF_Faturamento_Detalhe_Romaneio::ExibePedidoCTe(bool v)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             pnlDadosEsquerda->findChild<QLabel*>(QStringLiteral("lbl_edtPedidoCTe")), edtPedidoCTe, btnPesquisaPedidoCTe})
        if (w)
            w->setVisible(v);
}

// Runs when the carrier edit is left and also after a carrier is chosen in the search. It reads
// the code from the load's row, not from the edit, then settles the carrier's name, the CT-e order
// controls and the transport page in that order.
void TF_Faturamento_Detalhe_Romaneio::DBEdit2Exit(QObject*)
{
    const double transportadora = campoRomaneio("SEQUENCIAL_TRANSPORTADORA").asFloat();
    if (campoRomaneio("SEQUENCIAL_TRANSPORTADORA").isNull()) {
        poe("RAZAO_SOCIAL", {});
        // The CT-e order belongs to a carrier, as edtPedidoCTeExit checks, so it cannot outlive
        // the carrier's removal and is cleared with the name.
        poe("ID_CTE_PEDIDO", {});
        ExibePedidoCTe(false);
    } else {
        db::Query q;
        q.setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ RAZAO_SOCIAL, GERAR_CONHECIMENTO_TRANSPORTE, ID_ENTIDADE
  FROM KORVA_VEN.TRANSPORTADORA
 WHERE SEQUENCIAL_TRANSPORTADORA = :transportadora)sql"));
        q.paramByName(QStringLiteral("transportadora")).setAsFloat(transportadora);
        q.open();
        // A code with no carrier is treated like an empty one: name and CT-e order are cleared and
        // the order's controls hidden. No message is shown and the typed code stays in the row.
        if (q.isEmpty()) {
            poe("RAZAO_SOCIAL", {});
            poe("ID_CTE_PEDIDO", {});
            ExibePedidoCTe(false);
        } else {
            poe("RAZAO_SOCIAL", q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).value());
            const db::Field& entidade = q.fieldByName(QStringLiteral("ID_ENTIDADE"));
            // A carrier without an entity is accepted, because there is no registration whose
            // state could be checked. The refusal applies to a linked entity for which
            // EntidadeAtiva gives 0.
            if (!entidade.isNull() && EntidadeAtiva(entidade.asFloat()) == 0) {
                ui::Dialogs::instance().error(QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. "
                                                             "Verificar o Cadastro de Entidades! "));
                // Abort does not return, so for an inactive carrier the CT-e controls, the
                // transport page and the screen values below are not updated.
                ui::Abort();
            }
            ExibePedidoCTe(q.fieldByName(QStringLiteral("GERAR_CONHECIMENTO_TRANSPORTE")).asFloat() == 1);
        }
    }
    const int pagina = PageControl1->indexOf(tbsTransporte);
    // The carrier test comes first so that the manifest query is not run without a positive
    // carrier code.
    const bool transporte = transportadora > 0
                            && TransportadoraGeraMDFe(campoRomaneio("CODIGO_EMPRESA").asFloat(), transportadora);
    // The old visibility must be read before the next line changes it. It is what tells a page
    // that has just appeared from one that was already showing.
    const bool eraVisivel = PageControl1->isTabVisible(pagina);
    PageControl1->setTabVisible(pagina, transporte);
    // With no visible tab left the whole page control is hidden, not just its tabs. The height is
    // adjusted afterwards, because it has to see the final visibility.
    bool algumaPagina = false;
    for (int i = 0; i < PageControl1->count(); ++i)
        algumaPagina = algumaPagina || PageControl1->isTabVisible(i);
    PageControl1->setVisible(algumaPagina);
    AjustaAlturaTela();
    if (!Q_TipoCarga->active())
        Q_TipoCarga->open();
    if (transporte) {
        // The transport data is loaded when the page has just appeared or when the freight payment
        // query is closed. Moving between two carriers that both issue manifests keeps the data
        // already open, so leaving the edit again does not reload it.
        if (!eraVisivel || !Q_PagamentoFrete->active())
            AbreTransporte();
        // This runs on each exit with the page showing, which is harmless to typed data because
        // the defaults go into empty columns only.
        PadroesTransporte();
    }
    AtualizaValoresTela();
}

// ---- people: driver and deliverers ----

namespace {

// Describes one crew role for saidaPessoa: the load's column with the employee code, the column
// that receives the name, and the message shown when the person's entity is inactive. The three
// constants below let driver and both deliverers share one routine.
struct Pessoa {
    const char *codigo, *nome, *texto;
};
const Pessoa kMotorista{"CODIGO_MOTORISTA", "MOTORISTA_NOME",
                        "Atenção! Esse Motorista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "};
const Pessoa kEntregador{"CODIGO_ENTREGADOR", "ENTREGADOR_NOME",
                         "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "};
const Pessoa kEntregador2{"CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2",
                          "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "};

// The person's name beside the code; an inactive person's entity is refused.
void saidaPessoa(const Pessoa& p)
{
    db::Query q;
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ NOME, ID_ENTIDADE FROM KORVA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :codigo)sql"));
    // The field's value is bound as it is, not as a number, so that an empty code stays null and
    // matches no employee. The name is then cleared by the same path that handles an unknown code.
    q.paramByName(QStringLiteral("codigo")).setValue(campoRomaneio(p.codigo).value());
    q.open();
    const QVariant nome = q.isEmpty() ? QVariant() : q.fieldByName(QStringLiteral("NOME")).value();
    poe(p.nome, nome);
    // This covers both no employee found and an employee without a name. It must come before the
    // entity check, which reads a field of the current row.
    if (nome.isNull())
        return;
    const db::Field& entidade = q.fieldByName(QStringLiteral("ID_ENTIDADE"));
    if (!entidade.isNull() && EntidadeAtiva(entidade.asFloat()) == 0) {
        ui::Dialogs::instance().error(QString::fromUtf8(p.texto));
        ui::Abort();
    }
}

// The search of a code edit: the edit takes the focus, a chosen row's
// result is written and the edit's exit runs.
void pesquisa(QWidget* tela, ui::DBEdit* edit, const char* campo, const QString& sql,
              const std::function<void()>& saida)
{
    // The handler is entered from a button, so the focus is first moved to the edit that the
    // search serves. It is then already there if the choice is cancelled.
    ui::setActiveControl(tela, edit);
    // The search dialog is created at the first use and kept in a global for later ones. The query
    // text and options are therefore set again on each call and nothing may rely on what the
    // previous search left.
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->setSql(sql);
    // Column numbers count from 1. The queries passed here select the description first and the
    // code second, so 2 returns the code. A new query must keep that order and filter on
    // :WordSearch, as the word search is switched on below.
    p.ResultField = 2;
    p.WordSearch = true;
    const QVariant escolhido = p.Open();
    // A null result means that nothing was chosen. The row stays as it was and the exit does not
    // run.
    if (escolhido.isNull())
        return;
    // The column is written before the exit runs, because the exit handlers take the code from the
    // load's row.
    poe(campo, escolhido);
    saida();
}

// The people search shared by driver and both deliverers. The inner join leaves out employees who
// have no entity, although saidaPessoa accepts one whose code is typed by hand.
QString sqlPessoas()
{
    return QStringLiteral(R"sql(SELECT /*PRG#4407*/ F.NOME "Nome", F.CODIGO_FUNCIONARIO "Código"
  FROM KORVA_RH.FUNCIONARIO F
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE UPPER(F.NOME) LIKE :WordSearch
 ORDER BY F.NOME)sql");
}

} // namespace

// The three crew exits differ only in the role passed. TripulacaoPadrao also calls the first two
// after writing a code, so the names and the inactivity check are the same for typed, searched and
// default people.
void TF_Faturamento_Detalhe_Romaneio::DBEdit8Exit(QObject*) { saidaPessoa(kMotorista); }
void TF_Faturamento_Detalhe_Romaneio::DBEdit9Exit(QObject*) { saidaPessoa(kEntregador); }
void TF_Faturamento_Detalhe_Romaneio::DBE_Entregador2Exit(QObject*) { saidaPessoa(kEntregador2); }

void TF_Faturamento_Detalhe_Romaneio::b_transportadoraClick(QObject*)
{
    // Carriers without an entity are not offered here, because of the inner join. Running
    // DBEdit2Exit after the choice brings in the name, the CT-e controls and the transport page as
    // if the code had been typed.
    pesquisa(this, DBEdit2, "SEQUENCIAL_TRANSPORTADORA", QStringLiteral(R"sql(SELECT /*PRG#4407*/ T.RAZAO_SOCIAL "Razão Social", T.SEQUENCIAL_TRANSPORTADORA "Código"
  FROM KORVA_VEN.TRANSPORTADORA T
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = T.ID_ENTIDADE
 WHERE UPPER(T.RAZAO_SOCIAL) LIKE :WordSearch
 ORDER BY T.RAZAO_SOCIAL)sql"),
             [this] { DBEdit2Exit(DBEdit2); });
}
void TF_Faturamento_Detalhe_Romaneio::b_motoristaClick(QObject*)
{
    pesquisa(this, DBEdit8, kMotorista.codigo, sqlPessoas(), [this] { DBEdit8Exit(DBEdit8); });
}
void TF_Faturamento_Detalhe_Romaneio::b_entregadorClick(QObject*)
{
    pesquisa(this, DBEdit9, kEntregador.codigo, sqlPessoas(), [this] { DBEdit9Exit(DBEdit9); });
}
void TF_Faturamento_Detalhe_Romaneio::b_entregador2Click(QObject*)
{
    pesquisa(this, DBE_Entregador2, kEntregador2.codigo, sqlPessoas(), [this] { DBE_Entregador2Exit(DBE_Entregador2); });
}

// ---- CT-e order ----

namespace {

// Shows the message, puts the focus back in the offending edit and aborts. The focus is set first
// because Abort does not return. Callers depend on that: they go on to read the query's row
// straight after refusing an empty result, with no else branch.
[[noreturn]] void recusa(QWidget* tela, QWidget* edit, const QString& texto, bool informacao = false)
{
    if (informacao)
        ui::Dialogs::instance().information(texto);
    else
        ui::Dialogs::instance().warning(texto);
    ui::setActiveControl(tela, edit);
    ui::Abort();
}

// Creates the second search dialog at the first use and hands out the same instance afterwards.
// Its query is shared by the searches below, so the settings of one last until the next replaces
// them.
TF_PesquisaGlobal5& pesquisa5()
{
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    return *F_PesquisaGlobal5;
}

// Binds the keys of a search list before the dialog opens it.
QVariant abrePesquisa5(const QString& sql, const std::vector<std::pair<const char*, QVariant>>& chaves, int resultado,
                       int campo, int operador)
{
    TF_PesquisaGlobal5& p = pesquisa5();
    // The dialog may still hold the result of an earlier search, so its query is closed before the
    // text changes. The parameters can be bound only after the new text is set, since they come
    // from it.
    p.Query->close();
    p.Query->setSql(sql);
    for (const auto& [nome, valor] : chaves)
        p.Query->paramByName(QString::fromLatin1(nome)).setValue(valor);
    // The result column counts from 1 in the select list: the weighing search passes 3 and gets
    // ID_PESAGEM, the vehicle search passes 2 and gets the equipment code. Reordering a query's
    // columns means changing this number in the caller.
    return p.Open(sql, resultado, campo, operador, pgWordSearch);
}

} // namespace

void TF_Faturamento_Detalhe_Romaneio::btnPesquisaPedidoCTeClick(QObject*)
{
    ui::setActiveControl(this, edtPedidoCTe);
    // Lists orders of the load's company with a balance above zero and situation P or A, issued by
    // the entity of the load's carrier. The carrier is matched through its entity because the
    // order stores the issuer and not the carrier's code.
    const QVariant escolhido = abrePesquisa5(QStringLiteral(R"sql(SELECT /*PRG#4407*/ CP.ID_CTE_PEDIDO "Pedido", CP.DATA_EMISSAO "Data Emissao", E.NOME "Emitente",
       KORVA_FIS.PKG_CTE_PEDIDO__SALDO_PEDIDO_CTE(CP.ID_CTE_PEDIDO) "Saldo Pedido"
  FROM KORVA_FIS.CTE_PEDIDO CP
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = CP.ID_ENTIDADE_EMITENTE
 WHERE KORVA_FIS.PKG_CTE_PEDIDO__SALDO_PEDIDO_CTE(CP.ID_CTE_PEDIDO) > 0
   AND CP.SITUACAO IN ('P', 'A')
   AND CP.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND EXISTS (SELECT 1 FROM KORVA_VEN.TRANSPORTADORA T
                WHERE T.ID_ENTIDADE = CP.ID_ENTIDADE_EMITENTE
                  AND T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA)
 ORDER BY CP.ID_CTE_PEDIDO)sql"),
                                             {{"CODIGO_EMPRESA", campoRomaneio("CODIGO_EMPRESA").value()},
                                              {"SEQUENCIAL_TRANSPORTADORA", campoRomaneio("SEQUENCIAL_TRANSPORTADORA").value()}},
                                             1, 2, 1);
    poe("ID_CTE_PEDIDO", escolhido);
    // The chosen order passes through the same checks as a typed one, so both ways of filling the
    // column end in one set of rules.
    edtPedidoCTeExit(edtPedidoCTe);
}

// Checks a typed or chosen CT-e order against the load's carrier. An empty order is accepted. The
// tests run from existence to issuer, situation and balance, and the first that fails gives the
// message and ends the handler.
void TF_Faturamento_Detalhe_Romaneio::edtPedidoCTeExit(QObject*)
{
    if (campoRomaneio("ID_CTE_PEDIDO").isNull())
        return;
    db::Query q;
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ CP.SITUACAO,
       CASE WHEN EXISTS (SELECT 1 FROM KORVA_VEN.TRANSPORTADORA T
                          WHERE T.ID_ENTIDADE = CP.ID_ENTIDADE_EMITENTE
                            AND T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA) THEN 1 ELSE 0 END MESMA_TRANSPORTADORA,
       KORVA_FIS.PKG_CTE_PEDIDO__SALDO_PEDIDO_CTE(CP.ID_CTE_PEDIDO) SALDO
  FROM KORVA_FIS.CTE_PEDIDO CP
 WHERE CP.ID_CTE_PEDIDO = :ID_CTE_PEDIDO)sql"));
    q.paramByName(QStringLiteral("ID_CTE_PEDIDO")).setValue(campoRomaneio("ID_CTE_PEDIDO").value());
    q.paramByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).setValue(campoRomaneio("SEQUENCIAL_TRANSPORTADORA").value());
    q.open();
    if (q.isEmpty())
        recusa(this, edtPedidoCTe, QStringLiteral("Atenção! Pedido CT-e não cadastrado."), true);
    // The query computes this flag instead of filtering on the carrier. An order of another issuer
    // still returns a row, so it gets its own message and is not reported as unregistered.
    if (q.fieldByName(QStringLiteral("MESMA_TRANSPORTADORA")).asFloat() != 1)
        recusa(this, edtPedidoCTe, QStringLiteral("Atenção! O emitente do Pedido CT-e é diferente da transportadora informada."));
    const QString situacao = q.fieldByName(QStringLiteral("SITUACAO")).asString();
    if (situacao == QLatin1String("F"))
        recusa(this, edtPedidoCTe, QStringLiteral("Atenção! O Pedido CT-e informado já está Fechado."));
    if (situacao == QLatin1String("C"))
        recusa(this, edtPedidoCTe, QStringLiteral("Atenção! O Pedido CT-e informado foi Cancelado."));
    // A balance of exactly zero is refused too, in line with the search, which lists balances
    // above zero.
    if (q.fieldByName(QStringLiteral("SALDO")).asFloat() <= 0)
        recusa(this, edtPedidoCTe, QStringLiteral("Atenção! O Saldo do Pedido CT-e deve ser maior que zero."), true);
}

// ---- vehicle and its crew ----

void TF_Faturamento_Detalhe_Romaneio::b_veiculoClick(QObject*)
{
    ui::setActiveControl(this, DBEdit7);
    // The left joins keep active vehicles that have no default crew in the list; their driver
    // column is simply empty. Inactive vehicles are left out here and refused by DBEdit7Exit when
    // typed.
    const QVariant escolhido = abrePesquisa5(QStringLiteral(R"sql(SELECT /*PRG#4407*/ DISTINCT SUBSTR(KORVA_FRO.DESCRICAO_EQUIPAMENTO(EQ.CODIGO_EQUIPAMENTO), 1, 30) "Descrição",
       EQ.CODIGO_EQUIPAMENTO "Código",
       REPLACE(EQ.NUMERO_PLACA, '-', ' ') "Placa",
       F.NOME "Motorista",
       CASE WHEN EQ.CONDICAO_EQUIPAMENTO = 'P' THEN 'Próprio' ELSE 'Terceiro' END "Transporte"
  FROM KORVA_FRO.EQUIPAMENTO EQ
  LEFT JOIN KORVA_VEN.PARAMETRO_EQUIPAMENTO PE ON PE.CODIGO_EQUIPAMENTO = EQ.CODIGO_EQUIPAMENTO
  LEFT JOIN KORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = PE.CODIGO_MOTORISTA
 WHERE EQ.ATIVO_INATIVO = 'A')sql"),
                                             {}, 2, 1, 3);
    if (escolhido.isNull())
        return;
    poe("CODIGO_VEICULO", escolhido);
    DBEdit7Exit(DBEdit7);
}

// Settles everything that depends on the vehicle: description, load capacity, freight value and
// default crew. The vehicle is looked up when its code changed, while the crew is considered on
// each exit with a code present.
void TF_Faturamento_Detalhe_Romaneio::DBEdit7Exit(QObject*)
{
    // The edit's text decides whether there is a vehicle, not the column. With no vehicle the
    // description is cleared and the capacity and totals are shown again, but the crew and plate
    // already entered are left alone.
    if (DBEdit7->text().trimmed().isEmpty()) {
        poe("VEICULO_DESCRICAO", {});
        MostraCapacidadeVeiculo();
        AtualizaValoresTela();
        return;
    }
    const double codigo = campoRomaneio("CODIGO_VEICULO").asFloat();
    // vCodigoVeiculoOld holds the last code looked up. Tabbing through the edit with the same
    // vehicle then repeats no query and does not jump to the driver edit.
    if (codigo != vCodigoVeiculoOld) {
        vCodigoVeiculoOld = codigo;
        db::Query q;
        q.setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ substr(korva_fro.descricao_equipamento(:codigo),1,30) DESCRICAO, CAPACIDADE_CARGA, ATIVO_INATIVO
  FROM KORVA_FRO.EQUIPAMENTO
 WHERE CODIGO_EQUIPAMENTO = :codigo)sql"));
        q.paramByName(QStringLiteral("codigo")).setAsFloat(codigo);
        q.open();
        if (q.isEmpty()) {
            ui::Dialogs::instance().warning(QStringLiteral("Atenção! Veículo não localizado. Verifique!"));
            ui::Abort();
        }
        if (q.fieldByName(QStringLiteral("ATIVO_INATIVO")).asString() != QLatin1String("A")) {
            ui::Dialogs::instance().warning(QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!"));
            ui::Abort();
        }
        poe("VEICULO_DESCRICAO", q.fieldByName(QStringLiteral("DESCRICAO")).value());
        // The capacity is copied into the load's row before it is displayed and before the freight
        // handler is called below, so both run with the new vehicle's figure in place.
        poe("CAPACIDADE_CARGA", q.fieldByName(QStringLiteral("CAPACIDADE_CARGA")).value());
        MostraCapacidadeVeiculo();
        // The freight edit's exit handler is called by hand, with that edit as its sender, because
        // a change of vehicle does not make the user leave the freight edit.
        DBEdit101Exit(edtValorFrete);
        // The focus moves on to the driver only if that edit is visible and enabled and so can
        // take it.
        if (DBEdit8->isVisible() && DBEdit8->isEnabled())
            ui::setActiveControl(this, DBEdit8);
    }
    // Defaults are applied when driver and deliverer are both empty. With a driver typed and no
    // deliverer nothing is filled, so a person chosen by the user is not replaced. The second
    // deliverer plays no part.
    if (DBEdit8->text().trimmed().isEmpty() && DBEdit9->text().trimmed().isEmpty())
        TripulacaoPadrao(codigo);
    AtualizaValoresTela();
}

// The vehicle's default crew: driver and deliverer, only the driver, or none;
// the plate of the trailer or of the vehicle when none is typed.
void TF_Faturamento_Detalhe_Romaneio::TripulacaoPadrao(double Veiculo)
{
    // The inner joins demand that both people exist as employees. A vehicle set up with driver 12
    // and no deliverer returns no row here; the second query then finds driver 12 and the
    // deliverer is left empty.
    db::Query q;
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ PE.CODIGO_MOTORISTA, PE.CODIGO_ENTREGADOR, NVL(EQ.PLACA_CARRETA, EQ.NUMERO_PLACA) PLACA
  FROM KORVA_VEN.PARAMETRO_EQUIPAMENTO PE
  JOIN KORVA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = PE.CODIGO_EQUIPAMENTO
  JOIN KORVA_RH.FUNCIONARIO M ON M.CODIGO_FUNCIONARIO = PE.CODIGO_MOTORISTA
  JOIN KORVA_RH.FUNCIONARIO E ON E.CODIGO_FUNCIONARIO = PE.CODIGO_ENTREGADOR
 WHERE PE.CODIGO_EQUIPAMENTO = :codigo)sql"));
    q.paramByName(QStringLiteral("codigo")).setAsFloat(Veiculo);
    q.open();
    // Fills the plate only when none was entered, so a plate typed or taken from a weighing
    // survives a change of vehicle. The three queries name the column PLACA so that this helper
    // can serve them all, and NVL prefers the trailer's plate to the vehicle's own.
    const auto placa = [](db::Query& d) {
        if (campoRomaneio("PLACA_VEICULO").asString().trimmed().isEmpty() && !d.isEmpty())
            poe("PLACA_VEICULO", d.fieldByName(QStringLiteral("PLACA")).value());
    };
    if (!q.isEmpty() && q.fieldByName(QStringLiteral("CODIGO_ENTREGADOR")).asFloat() > 0) {
        poe("CODIGO_MOTORISTA", q.fieldByName(QStringLiteral("CODIGO_MOTORISTA")).value());
        // Running the exit fetches the driver's name and refuses an inactive person. A refusal
        // aborts, so the deliverer and the plate after it are then not filled.
        DBEdit8Exit(DBEdit8);
        poe("CODIGO_ENTREGADOR", q.fieldByName(QStringLiteral("CODIGO_ENTREGADOR")).value());
        DBEdit9Exit(DBEdit9);
        placa(q);
        return;
    }
    db::Query m;
    m.setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ PE.CODIGO_MOTORISTA, NVL(EQ.PLACA_CARRETA, EQ.NUMERO_PLACA) PLACA
  FROM KORVA_VEN.PARAMETRO_EQUIPAMENTO PE
  JOIN KORVA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = PE.CODIGO_EQUIPAMENTO
  JOIN KORVA_RH.FUNCIONARIO M ON M.CODIGO_FUNCIONARIO = PE.CODIGO_MOTORISTA
 WHERE PE.CODIGO_EQUIPAMENTO = :codigo
   AND NVL(PE.CODIGO_MOTORISTA, 0) > 0)sql"));
    m.paramByName(QStringLiteral("codigo")).setAsFloat(Veiculo);
    m.open();
    // Reached when the vehicle has no complete pair. Only the driver is required here, and the
    // deliverer's code is emptied before its exit runs so that the lookup finds nobody and clears
    // the name.
    if (!m.isEmpty()) {
        poe("CODIGO_MOTORISTA", m.fieldByName(QStringLiteral("CODIGO_MOTORISTA")).value());
        DBEdit8Exit(DBEdit8);
        poe("CODIGO_ENTREGADOR", {});
        DBEdit9Exit(DBEdit9);
        poe("ENTREGADOR_NOME", {});
        placa(m);
        return;
    }
    // Without a default driver the vehicle itself is still read, because its plate does not depend
    // on the crew parameters.
    db::Query v;
    v.setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ NVL(EQ.PLACA_CARRETA, EQ.NUMERO_PLACA) PLACA
  FROM KORVA_FRO.EQUIPAMENTO EQ
 WHERE EQ.CODIGO_EQUIPAMENTO = :codigo)sql"));
    v.paramByName(QStringLiteral("codigo")).setAsFloat(Veiculo);
    v.open();
    // Codes and names are cleared together without calling the exits, as there is no person to
    // look up or check.
    for (const char* c : {"CODIGO_MOTORISTA", "CODIGO_ENTREGADOR", "MOTORISTA_NOME", "ENTREGADOR_NOME"})
        poe(c, {});
    placa(v);
}

// ---- delivery sector ----

void TF_Faturamento_Detalhe_Romaneio::b_setor_entregaClick(QObject*)
{
    // The result is the sector's visible code. DBEdit15Exit then turns it into the internal id
    // that is stored beside it.
    pesquisa(this, DBEdit15, "CODIGO_SETOR_ENTREGA", QStringLiteral(R"sql(SELECT /*PRG#4407*/ S.DESCRICAO "Descrição", S.CODIGO_SETOR_ENTREGA "Código"
  FROM KORVA_VEN.SETOR_ENTREGA S
 WHERE UPPER(S.DESCRICAO) LIKE :WordSearch
 ORDER BY S.DESCRICAO)sql"),
             [this] { DBEdit15Exit(DBEdit15); });
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit15Exit(QObject*)
{
    // Passing through the edit while the load is only being browsed must do nothing: the writes
    // below would put the row into edit if the registered description or id differed from the
    // stored one.
    if (!editando(romaneio()))
        return;
    db::Query q;
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ DESCRICAO, ID_SETOR_ENTREGA FROM KORVA_VEN.SETOR_ENTREGA
 WHERE CODIGO_SETOR_ENTREGA = :codigo)sql"));
    q.paramByName(QStringLiteral("codigo")).setAsString(campoRomaneio("CODIGO_SETOR_ENTREGA").asString());
    q.open();
    // Description and id are written as a pair. An unknown code empties both, so the id of the
    // previous sector cannot remain under a new code.
    poe("DESCRICAO_SETOR_ENTREGA", q.isEmpty() ? QVariant() : q.fieldByName(QStringLiteral("DESCRICAO")).value());
    poe("ID_SETOR_ENTREGA", q.isEmpty() ? QVariant() : q.fieldByName(QStringLiteral("ID_SETOR_ENTREGA")).value());
    AtualizaValoresTela();
}

// ---- weighing and plate ----

void TF_Faturamento_Detalhe_Romaneio::btn_pesagemClick(QObject*)
{
    ui::setActiveControl(this, DBEdit13);
    // The same window of days as the weighing's own check.
    const QVariant escolhido = abrePesquisa5(QStringLiteral(R"sql(SELECT /*PRG#4407*/ P.PLACA "Placa", P.UF_PLACA "UF", P.ID_PESAGEM "Pesagem", P.DATA_TARA "Data Pesagem Tara",
       P.OBSERVACAO "Observação"
  FROM KORVA_PEC.PESAGEM P
  JOIN KORVA_PEC.CATEGORIA_PESAGEM C ON C.ID_CATEGORIA_PESAGEM = P.ID_CATEGORIA_PESAGEM
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND NVL(P.TARA, 0) > 0
   AND NVL(P.CANCELADO, 0) = 0
   AND P.DATA_CRIACAO BETWEEN TRUNC(korva.sysdate()) - 3 AND TRUNC(korva.sysdate())
 ORDER BY P.DATA_CRIACAO DESC, P.ID_PESAGEM DESC)sql"),
                                             {{"CODIGO_EMPRESA", campoRomaneio("CODIGO_EMPRESA").value()}}, 3, 1, 3);
    if (escolhido.isNull())
        return;
    poe("ID_PESAGEM", escolhido);
    DBEdit13Exit(DBEdit13);
}

// Links the load to a weighing and takes plate and state from it. While a weighing is set the
// plate cannot be edited, and removing the weighing gives both controls back to the user.
void TF_Faturamento_Detalhe_Romaneio::DBEdit13Exit(QObject*)
{
    if (campoRomaneio("ID_PESAGEM").isNull()) {
        DBEditPlaca->setEnabled(true);
        cmbUF->setEnabled(true);
        return;
    }
    const double pesagem = campoRomaneio("ID_PESAGEM").asFloat();
    // The validation returns its objections as text, and an empty text means the weighing is
    // accepted. The load's own number is passed along with the weighing's.
    const QString problemas = ValidaPesagem(pesagem, campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
    if (!problemas.isEmpty())
        recusa(this, DBEdit13, problemas);
    db::Query q;
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ PLACA, UF_PLACA FROM KORVA_PEC.PESAGEM
 WHERE ID_PESAGEM = :id_pesagem AND NVL(CANCELADO, 0) = 0)sql"));
    q.paramByName(QStringLiteral("id_pesagem")).setAsFloat(pesagem);
    q.open();
    // A weighing without a plate is refused with the same message as a missing one, since the
    // plate is what the load needs from it.
    if (q.isEmpty() || q.fieldByName(QStringLiteral("PLACA")).isNull()) {
        ui::Dialogs::instance().warning(
            QStringLiteral("Id da Pesagem não localizado! Verifique as Pesagens efetuadas no Balanção!"));
        ui::Abort();
    }
    poe("PLACA_VEICULO", q.fieldByName(QStringLiteral("PLACA")).value());
    poe("UF_PLACA", q.fieldByName(QStringLiteral("UF_PLACA")).value());
    DBEditPlaca->setEnabled(false);
    // The state stays editable only when the weighing brought none. A weighing with plate and
    // state locks both, while one with a plate alone leaves the state to be chosen by hand.
    cmbUF->setEnabled(campoRomaneio("UF_PLACA").asString().trimmed().isEmpty());
}

void TF_Faturamento_Detalhe_Romaneio::cmbUFExit(QObject*)
{
    // The plate's mask depends on the state, so it is replaced in the shared table of masks when
    // the state's edit is left.
    MascarasCampos[QStringLiteral("PLACA_VEICULO")] = MascaraPlaca(campoRomaneio("UF_PLACA").asString());
}

// ---- return invoice of the warehouse ----

void TF_Faturamento_Detalhe_Romaneio::SpeedButton1Click(QObject*)
{
    ui::setActiveControl(this, DBEditNotaRetorno);
    // The load's export warehouse leads to the supplier with the same entity, and that supplier's
    // entry invoices are listed. An invoice already attached to a load, this one included, is not
    // offered. Column 2 returns the invoice's key, not its printed number.
    const QVariant escolhido = abrePesquisa5(QStringLiteral(R"sql(SELECT /*PRG#4407*/ NE.NUMERO_NOTA "Numero Nota", NE.SEQUENCIAL_NOTA_ENTRADA "Chave         ", NE.DATA_EMISSAO "Data Emissão"
  FROM KORVA_MAT.NOTA_ENTRADA NE
  JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
  JOIN KORVA_VEN.ARMAZEM_EXPORTACAO A ON A.ID_ENTIDADE = E.ID_ENTIDADE
  JOIN KORVA_VEN.ROMANEIO R ON R.ID_ARMAZEM_EXPORTACAO = A.ID_ARMAZEM_EXPORTACAO
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.ROMANEIO RU
                    WHERE RU.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA))sql"),
                                             {{"SEQUENCIAL_ROMANEIO", campoRomaneio("SEQUENCIAL_ROMANEIO").value()}}, 2, 1,
                                             1);
    if (escolhido.isNull())
        return;
    poe("SEQUENCIAL_NOTA_ENTRADA", escolhido);
    DBEditNotaRetornoExit(DBEditNotaRetorno);
}

void TF_Faturamento_Detalhe_Romaneio::DBEditNotaRetornoExit(QObject*)
{
    db::Query q;
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ NUMERO_NOTA, DATA_EMISSAO FROM KORVA_MAT.NOTA_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial)sql"));
    q.paramByName(QStringLiteral("sequencial")).setValue(campoRomaneio("SEQUENCIAL_NOTA_ENTRADA").value());
    q.open();
    // The key alone identifies the invoice; number and date are display copies. Both are emptied
    // when the key is empty or unknown, so they cannot describe an invoice that is no longer
    // linked.
    poe("NUMERO_NOTA_ENTRADA", q.isEmpty() ? QVariant() : q.fieldByName(QStringLiteral("NUMERO_NOTA")).value());
    poe("DATA_NOTA_ENTRADA", q.isEmpty() ? QVariant() : q.fieldByName(QStringLiteral("DATA_EMISSAO")).value());
}

// ---- the transport page: predominant product, cargo type and postal codes ----

QString TF_Faturamento_Detalhe_Romaneio::NCMProduto(const QString& Codigo)
{
    // A product without a fiscal classification is handled like an unknown product: the inner join
    // and the filter leave no row and the result is an empty string.
    db::Query q;
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ CF.CODIGO_NCM
  FROM KORVA_VEN.PRODUTO P
  JOIN KORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL
 WHERE P.CODIGO_PRODUTO = :codigo
   AND NVL(P.ID_CLASSIFICACAO_FISCAL, 0) > 0)sql"));
    q.paramByName(QStringLiteral("codigo")).setAsString(Codigo);
    q.open();
    return q.isEmpty() ? QString() : q.field(0).asString();
}

QString TF_Faturamento_Detalhe_Romaneio::CodigoBarrasProduto(const QString& Codigo, double Empresa)
{
    // The material's code; else the lowest product EAN inside a homologated
    // range (contract prefix and the range's numbers padded to the standard's
    // length); else the lowest material EAN of that code.
    db::Query q;
    // In the range test, a prefix of 6 digits with PADRAO 13 leaves 7 places, so an initial number
    // of 45 becomes the prefix followed by 0000045. The bounds are compared as text, which matches
    // numeric order only because the length condition makes code and bounds equally long. Codes
    // marked UI are left out of all three sources.
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ COALESCE(
         (SELECT MIN(M.CODIGO_BARRA)
            FROM KORVA_VEN.PRODUTO P
            JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
           WHERE P.CODIGO_PRODUTO = :codigo
             AND M.TIPO_MATERIAL = 'M'
             AND NVL(M.PADRAO_CODIGO_BARRA, ' ') <> 'UI'
             AND M.CODIGO_BARRA IS NOT NULL),
         (SELECT MIN(TRIM(PE.CODIGO_EAN))
            FROM KORVA_VEN.PRODUTO_EAN PE
            JOIN KORVA_MAT.EAN_HOMOLOGADO H ON H.CODIGO_EMPRESA = PE.CODIGO_EMPRESA
           WHERE PE.CODIGO_EMPRESA = :empresa
             AND PE.NATUREZA = 'P'
             AND NVL(PE.PADRAO_CODIGO_BARRA, ' ') <> 'UI'
             AND PE.CODIGO_PRODUTO = KORVA.SO_NUMERO(:codigo)
             AND LENGTH(TRIM(PE.CODIGO_EAN)) = H.PADRAO
             AND TRIM(PE.CODIGO_EAN) BETWEEN CONCAT(H.PREFIXO_CONTRATO, LPAD(H.FAIXA_INICIAL::text, (H.PADRAO - LENGTH(H.PREFIXO_CONTRATO))::int, '0'))
                                         AND CONCAT(H.PREFIXO_CONTRATO, LPAD(H.FAIXA_FINAL::text, (H.PADRAO - LENGTH(H.PREFIXO_CONTRATO))::int, '0'))),
         (SELECT MIN(TRIM(PE.CODIGO_EAN))
            FROM KORVA_VEN.PRODUTO_EAN PE
           WHERE PE.CODIGO_EMPRESA = :empresa
             AND PE.NATUREZA = 'M'
             AND NVL(PE.PADRAO_CODIGO_BARRA, ' ') <> 'UI'
             AND PE.CODIGO_PRODUTO = :codigo)) EAN
  FROM DUAL)sql"));
    q.paramByName(QStringLiteral("codigo")).setAsString(Codigo);
    q.paramByName(QStringLiteral("empresa")).setAsFloat(Empresa);
    q.open();
    // No empty check is needed: the select has DUAL as its source and returns one row even when
    // none of the three sources has a code.
    return q.field(0).asString();
}

void TF_Faturamento_Detalhe_Romaneio::B_ProdPredominanteClick(QObject*)
{
    const QVariant escolhido = abrePesquisa5(QStringLiteral(R"sql(SELECT /*PRG#4407*/ P.CODIGO_PRODUTO "Código", P.DESCRICAO "Descrição"
  FROM KORVA_VEN.PRODUTO P)sql"),
                                             {}, 1, 2, 1);
    if (escolhido.isNull())
        return;
    poe("CODIGO_PRODUTO_PREDOMINANTE", escolhido);
    // The load keeps both the product's code, which the user sees, and its sequential number,
    // which is looked up here from the code.
    poe("SQ_PRODUTO_PREDOMINANTE", BuscaValor(QStringLiteral("KORVA_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                                              QStringLiteral("CODIGO_PRODUTO"), {}, escolhido.toString()));
    // The handler ignores its sender, so null can be passed. It fills in the description, NCM and
    // GTIN.
    DBEProdPredominanteExit(nullptr);
}

void TF_Faturamento_Detalhe_Romaneio::DBEProdPredominanteExit(QObject*)
{
    const QString codigo = campoRomaneio("CODIGO_PRODUTO_PREDOMINANTE").asString().trimmed();
    if (codigo.isEmpty())
        return;
    db::Query q;
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ DESCRICAO, SEQUENCIAL_PRODUTO FROM KORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :codigo)sql"));
    q.paramByName(QStringLiteral("codigo")).setAsString(codigo);
    q.open();
    // The unknown code is removed from the row along with its description and labels before the
    // focus returns. The next exit finds the edit empty and leaves quietly, so the user is not
    // held by a repeated message.
    if (q.isEmpty()) {
        ui::Dialogs::instance().error(QStringLiteral("Produto não encontrado. Por favor, verifique!"));
        poe("CODIGO_PRODUTO_PREDOMINANTE", {});
        poe("DESCRICAO_PRODUTO_PREDOMINANTE", {});
        LBL_NCM->setText(QStringLiteral("-"));
        LBL_GTIN->clear();
        ui::setActiveControl(this, DBEProdPredominante);
        ui::Abort();
    }
    poe("DESCRICAO_PRODUTO_PREDOMINANTE", q.fieldByName(QStringLiteral("DESCRICAO")).value());
    poe("SQ_PRODUTO_PREDOMINANTE", q.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value());
    MostraProdutoPredominante(codigo);
}

// The predominant product's NCM and GTIN.
void TF_Faturamento_Detalhe_Romaneio::MostraProdutoPredominante(const QString& Codigo)
{
    LBL_NCM->setText(NCMProduto(Codigo));
    // The barcode ranges are kept per company. The company open on the billing screen is used when
    // there is one, otherwise the company of the load.
    const double empresa = F_Faturamento->Q_Empresa->active()
                               ? F_Faturamento->Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()
                               : campoRomaneio("CODIGO_EMPRESA").asFloat();
    LBL_GTIN->setText(CodigoBarrasProduto(Codigo, empresa));
}

namespace {

const char* const kCepInexistente = "CEP Inexistente. Por Favor, verifique!";

QString sqlCep()
{
    return QStringLiteral(R"sql(SELECT /*PRG#4407*/ C.CEP "CEP", C.LOGRADOURO "Logradouro" FROM KORVA_FIN.CEP C)sql");
}

} // namespace

// Checks a postal code by looking it up by its own value, so null means it is not registered.
// Empty is accepted. An unknown code is cleared before the focus returns, which lets the user
// leave the edit afterwards without a second message.
void TF_Faturamento_Detalhe_Romaneio::saidaCep(const char* Campo, ui::DBEdit* Edit)
{
    const QString cep = campoRomaneio(Campo).asString().trimmed();
    if (cep.isEmpty())
        return;
    if (BuscaValor(QStringLiteral("KORVA_FIN.CEP"), QStringLiteral("CEP"), QStringLiteral("CEP"), {}, cep).isNull()) {
        ui::Dialogs::instance().error(QString::fromUtf8(kCepInexistente));
        poe(Campo, {});
        ui::setActiveControl(this, Edit);
        ui::Abort();
    }
}

void TF_Faturamento_Detalhe_Romaneio::B_CEPInicialClick(QObject*)
{
    const QVariant escolhido = abrePesquisa5(sqlCep(), {}, 1, 1, 1);
    if (escolhido.isNull())
        return;
    poe("CEP_INICIAL", escolhido.toString());
    // The chosen code goes through the same check as a typed one, and the final postal code below
    // follows the same path.
    DBE_CEPInicialExit(DBE_CEPInicial);
}

void TF_Faturamento_Detalhe_Romaneio::B_CEPFinalClick(QObject*)
{
    const QVariant escolhido = abrePesquisa5(sqlCep(), {}, 1, 1, 1);
    if (escolhido.isNull())
        return;
    poe("CEP_FINAL", escolhido.toString());
    DBE_CEPFinalExit(DBE_CEPFinal);
}

void TF_Faturamento_Detalhe_Romaneio::DBE_CEPInicialExit(QObject*) { saidaCep("CEP_INICIAL", DBE_CEPInicial); }
void TF_Faturamento_Detalhe_Romaneio::DBE_CEPFinalExit(QObject*) { saidaCep("CEP_FINAL", DBE_CEPFinal); }

// Fills the transport page from the billing parameters. Each default is written only into an empty
// column, because DBEdit2Exit calls this on every exit while the page is visible and typed data
// must survive.
void TF_Faturamento_Detalhe_Romaneio::PadroesTransporte()
{
    db::Query& par = *F_Faturamento->Q_Parametros;
    if (!par.active() || par.isEmpty())
        return;
    const QString tipoCarga = par.fieldByName(QStringLiteral("TIPO_CARGA")).asString();
    if (!tipoCarga.isEmpty() && campoRomaneio("TIPO_CARGA").asString().isEmpty()) {
        // The cargo type's list is opened before its code is written, so that the combo box can
        // show the description belonging to the code.
        if (!Q_TipoCarga->active())
            Q_TipoCarga->open();
        poe("TIPO_CARGA", tipoCarga);
    }
    const db::Field& produto = par.fieldByName(QStringLiteral("SEQ_PRODUTO_PREDOMINANTE"));
    // The parameter stores the product's sequential number while the page works with its code, so
    // the number is translated first. The exit handler then completes description, NCM and GTIN as
    // it does for a typed code.
    if (!produto.isNull() && campoRomaneio("CODIGO_PRODUTO_PREDOMINANTE").asString().isEmpty()) {
        poe("CODIGO_PRODUTO_PREDOMINANTE", BuscaValor(QStringLiteral("KORVA_VEN.PRODUTO"), QStringLiteral("CODIGO_PRODUTO"),
                                                      QStringLiteral("SEQUENCIAL_PRODUTO"), {}, produto.asFloat()));
        poe("SQ_PRODUTO_PREDOMINANTE", produto.value());
        DBEProdPredominanteExit(nullptr);
    }
    // The postal codes are filled only when the parameter is exactly 1. This return also ends the
    // method, so a default that doesn't depend on the flag has to be placed above it.
    if (par.fieldByName(QStringLiteral("PREENCHER_CEP_AUTOMATICAMENTE")).asFloat() != 1)
        return;
    const QString cepEmpresa = campoRomaneio("PRODUTO_PREDOMINANTE_CEP").asString();
    if (!cepEmpresa.isEmpty() && campoRomaneio("CEP_INICIAL").asString().isEmpty())
        poe("CEP_INICIAL", cepEmpresa);
    if (campoRomaneio("CEP_FINAL").asString().isEmpty()) {
        // The final postal code is that of the customer whose order comes first in the loading
        // order. With loading positions 2, empty and 1 the order in position 1 is used. Orders
        // without a position come last, and ties are settled by the order's sequential number.
        db::Query q;
        q.setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ C.CEP
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
 WHERE P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
 ORDER BY P.ORDEM_CARREGAMENTO NULLS LAST, P.SEQUENCIAL_PEDIDO
 LIMIT 1)sql"));
        q.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
        q.open();
        if (!q.isEmpty())
            poe("CEP_FINAL", q.field(0).value());
    }
}

// Builds the predominant product page in code. It must run before ligaEventosTransporte, which
// assigns handlers to the edits and buttons created here and would otherwise use pointers not yet
// set.
void TF_Faturamento_Detalhe_Romaneio::criaControlesTransporte()
{
    ui::DataSource* ds = F_Faturamento->DS_Romaneio;
    // The column aliases are quoted with capitals and accents, and the combo box below refers to
    // them by the same names, so the two must be changed together.
    Q_TipoCarga = consulta("Q_TipoCarga", QStringLiteral(R"sql(SELECT /*PRG#4407*/ V."Código", V."Descrição" FROM KORVA_FIS.V_TIPO_CARGA V ORDER BY V."Código")sql"));
    DS_TipoCarga = new ui::DataSource(Q_TipoCarga, this);

    // The first of the transport page's sub-pages, before the tolls and the
    // freight payment.
    auto* produto = new QWidget(pgcTransporte);
    produto->setObjectName(QStringLiteral("tbsProdutoPredominante"));
    pgcTransporte->insertTab(0, produto, QStringLiteral("Produto Predominante"));
    // Inserting a tab before the current one leaves the old page selected in Qt, so the new first
    // page has to be selected explicitly.
    pgcTransporte->setCurrentIndex(0);
    auto* vp = new QVBoxLayout(produto);
    pnlDadosTransporte = new QFrame(produto);
    pnlDadosTransporte->setObjectName(QStringLiteral("pnlDadosTransporte"));
    vp->addWidget(pnlDadosTransporte);
    // The stretch takes the spare height, which keeps the fields together at the top of the page.
    vp->addStretch(1);
    auto* g = new QGridLayout(pnlDadosTransporte);
    // Makes a search button in the given grid cell. The object name is set so that the button can
    // be found by name, as ExibePedidoCTe does with its label.
    const auto botao = [this](QGridLayout* gl, int linha, int coluna, const char* nome) {
        auto* b = new ui::SpeedButton({}, pnlDadosTransporte);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QStringLiteral("..."));
        gl->addWidget(b, linha, coluna);
        return b;
    };
    DBEProdPredominante = editor(pnlDadosTransporte, g, 0, 0, "DBEProdPredominante", "Produto Predominante",
                                 "CODIGO_PRODUTO_PREDOMINANTE", ds);
    B_ProdPredominante = botao(g, 0, 2, "B_ProdPredominante");
    DBEDescProdPredominante = new ui::DBEdit(pnlDadosTransporte);
    DBEDescProdPredominante->setObjectName(QStringLiteral("DBEDescProdPredominante"));
    DBEDescProdPredominante->setDataSource(ds);
    DBEDescProdPredominante->setDataField(QStringLiteral("DESCRICAO_PRODUTO_PREDOMINANTE"));
    // The description is read-only because DBEProdPredominanteExit writes it from the product's
    // registration.
    DBEDescProdPredominante->setReadOnly(true);
    g->addWidget(DBEDescProdPredominante, 0, 3, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Código NCM"), pnlDadosTransporte), 1, 0);
    LBL_NCM = new QLabel(QStringLiteral("-"), pnlDadosTransporte);
    LBL_NCM->setObjectName(QStringLiteral("LBL_NCM"));
    g->addWidget(LBL_NCM, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("GTIN"), pnlDadosTransporte), 1, 3);
    LBL_GTIN = new QLabel(QStringLiteral("-"), pnlDadosTransporte);
    LBL_GTIN->setObjectName(QStringLiteral("LBL_GTIN"));
    g->addWidget(LBL_GTIN, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Tipo Carga"), pnlDadosTransporte), 2, 0);
    cmbTipoCarga = new ui::DBLookupComboBox(pnlDadosTransporte);
    cmbTipoCarga->setObjectName(QStringLiteral("cmbTipoCarga"));
    // The combo box works with two sources: the list offers descriptions and their codes, and the
    // chosen code is stored in the load's TIPO_CARGA column.
    cmbTipoCarga->setListSource(DS_TipoCarga);
    cmbTipoCarga->setKeyField(QStringLiteral("Código"));
    cmbTipoCarga->setListField(QStringLiteral("Descrição"));
    cmbTipoCarga->setDataSource(ds);
    cmbTipoCarga->setDataField(QStringLiteral("TIPO_CARGA"));
    g->addWidget(cmbTipoCarga, 2, 1, 1, 3);
    DBE_CEPInicial = editor(pnlDadosTransporte, g, 3, 0, "DBE_CEPInicial", "CEP Inicial", "CEP_INICIAL", ds);
    B_CEPInicial = botao(g, 3, 2, "B_CEPInicial");
    DBE_CEPFinal = editor(pnlDadosTransporte, g, 3, 3, "DBE_CEPFinal", "CEP Final", "CEP_FINAL", ds);
    B_CEPFinal = botao(g, 3, 5, "B_CEPFinal");
}

// Connects edits and buttons to their handlers. The exits are plain function members that receive
// the sender, while the click lambdas pass the button themselves. The handlers shown here ignore
// that argument, which is why they can also be called directly.
void TF_Faturamento_Detalhe_Romaneio::ligaEventosTransporte()
{
    using ui::on;
    DBEdit2->onExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit8->onExit = [this](QObject* s) { DBEdit8Exit(s); };
    DBEdit9->onExit = [this](QObject* s) { DBEdit9Exit(s); };
    DBE_Entregador2->onExit = [this](QObject* s) { DBE_Entregador2Exit(s); };
    edtPedidoCTe->onExit = [this](QObject* s) { edtPedidoCTeExit(s); };
    DBEdit7->onExit = [this](QObject* s) { DBEdit7Exit(s); };
    DBEdit15->onExit = [this](QObject* s) { DBEdit15Exit(s); };
    DBEdit13->onExit = [this](QObject* s) { DBEdit13Exit(s); };
    cmbUF->onExit = [this](QObject* s) { cmbUFExit(s); };
    DBEditNotaRetorno->onExit = [this](QObject* s) { DBEditNotaRetornoExit(s); };
    DBEProdPredominante->onExit = [this](QObject* s) { DBEProdPredominanteExit(s); };
    DBE_CEPInicial->onExit = [this](QObject* s) { DBE_CEPInicialExit(s); };
    DBE_CEPFinal->onExit = [this](QObject* s) { DBE_CEPFinalExit(s); };
    on(b_transportadora, &QAbstractButton::clicked, this, [this] { b_transportadoraClick(b_transportadora); });
    on(b_motorista, &QAbstractButton::clicked, this, [this] { b_motoristaClick(b_motorista); });
    on(b_entregador, &QAbstractButton::clicked, this, [this] { b_entregadorClick(b_entregador); });
    on(b_entregador2, &QAbstractButton::clicked, this, [this] { b_entregador2Click(b_entregador2); });
    on(btnPesquisaPedidoCTe, &QAbstractButton::clicked, this, [this] { btnPesquisaPedidoCTeClick(btnPesquisaPedidoCTe); });
    on(b_veiculo, &QAbstractButton::clicked, this, [this] { b_veiculoClick(b_veiculo); });
    on(b_setor_entrega, &QAbstractButton::clicked, this, [this] { b_setor_entregaClick(b_setor_entrega); });
    on(btn_pesagem, &QAbstractButton::clicked, this, [this] { btn_pesagemClick(btn_pesagem); });
    on(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    on(B_ProdPredominante, &QAbstractButton::clicked, this, [this] { B_ProdPredominanteClick(B_ProdPredominante); });
    on(B_CEPInicial, &QAbstractButton::clicked, this, [this] { B_CEPInicialClick(B_CEPInicial); });
    on(B_CEPFinal, &QAbstractButton::clicked, this, [this] { B_CEPFinalClick(B_CEPFinal); });
    // The event filter sees keys only from the widgets listed here. An edit needs an entry both in
    // this list and in the pairs of eventFilter for F3 to open its search.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit2, DBEdit8, DBEdit9, DBE_Entregador2, edtPedidoCTe, DBEdit7,
                                                      DBEdit15, DBEdit13, DBEditNotaRetorno, cxGrid1DBTableView1})
        w->installEventFilter(this);
}

// F3 in a code edit clicks the search button beside it.
bool TF_Faturamento_Detalhe_Romaneio::eventFilter(QObject* watched, QEvent* event)
{
    // The key is caught before the edit handles it. The pairs tie each code edit to its search
    // button, and the first match ends the search.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        const std::pair<QObject*, ui::SpeedButton*> pares[] = {
            {DBEdit2, b_transportadora}, {DBEdit8, b_motorista},     {DBEdit9, b_entregador},
            {DBE_Entregador2, b_entregador2}, {edtPedidoCTe, btnPesquisaPedidoCTe}, {DBEdit7, b_veiculo},
            {DBEdit15, b_setor_entrega},  {DBEdit13, btn_pesagem},   {DBEditNotaRetorno, SpeedButton1}};
        for (const auto& [edit, botao] : pares)
            if (watched == edit) {
                // Clicking the button instead of calling the handler keeps one path for mouse and
                // keyboard, and a disabled button stays without effect. The pointer is copied in
                // the capture because a C++17 lambda cannot capture a structured binding by its
                // name.
                ui::guard([b = botao] { b->click(); });
                // Returning true consumes the key, so neither the edit nor the base class acts on
                // F3 as well.
                return true;
            }
        // The manual freight grid's one lookup: the retention's nature of operation.
        if (watched == cxGrid1DBTableView1 && Q_PedidoFrete->active() && !Q_PedidoFrete->isEmpty()) {
            ui::guard([this] { cxGrid1DBTableView1FRETE_CFOP_RETENCAOPropertiesButtonClick(cxGrid1DBTableView1); });
            return true;
        }
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

} // namespace korva
