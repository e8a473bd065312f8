// A return invoice takes its customer's bulletins: each link is written at
// once, outside the header's save; the header's products value follows the
// bulletins taken.
#include "inbound/detail/boletins/U_Nota_Entrada_Boletins.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal5.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBRadioGroup.h"
#include "ui/DBTableView.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include <exception>

namespace korva {

namespace {

// The bulletins an invoice holds, with the outbound invoice of their order
// (or, for a return of a credit or no-order option, their own one).
const char* const kSqlBoletins =
    "SELECT /*PRG #1754*/ B.ID_BOLETIM_OCORRENCIA_DEV, B.DATA, B.SEQUENCIAL_PEDIDO,"
    " CASE WHEN B.GERA_RECEPCAO_FISICA = 1 THEN 'Sim' ELSE 'Não' END DESC_RECEPCAO_FISICA, NS.NOTA_SAIDA NF,"
    " CASE B.OPERACAO WHEN 'I' THEN 'Integral' WHEN 'P' THEN 'Parcial' END TIPO_DEVOLUCAO"
    " FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO"
    " WHERE B.SEQUENCIAL_NOTA_ENTRADA = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND B.OPERACAO <> 'R'"
    " UNION"
    " SELECT B.ID_BOLETIM_OCORRENCIA_DEV, B.DATA, B.SEQUENCIAL_PEDIDO,"
    " CASE WHEN B.GERA_RECEPCAO_FISICA = 1 THEN 'Sim' ELSE 'Não' END, NS.NOTA_SAIDA,"
    " CASE B.OPERACAO WHEN 'I' THEN 'Integral' WHEN 'P' THEN 'Parcial' END"
    " FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B JOIN KORVA_MAT.NOTA_SAIDA NS"
    " ON NS.SEQUENCIAL_NOTA_SAIDA = B.SEQUENCIAL_NOTA_SAIDA"
    " WHERE B.SEQUENCIAL_NOTA_ENTRADA = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND B.OPERACAO <> 'R'"
    " AND B.OPCAO_DEVOLUCAO IN ('C', 'N')";

// A refusal of the link, kept apart from failures: nothing was written.
struct Recusa {
    // Ready-made message for the user. The type does not derive from std::exception, so the
    // general handler in SpeedButton8Click does not take it for a failure.
    QString texto;
};

// Helper queries run on the header query's session when it has one, and so see the same
// transaction; otherwise on the default session.
db::Session* sessao(db::Query& q)
{
    return q.session() ? q.session() : db::Session::defaultSession();
}

// True while the header accepts field changes. Callers test it before edit(), so an insert or edit
// under way is left as it is.
bool editando(const db::Query& q)
{
    return q.state() == db::DatasetState::Edit || q.state() == db::DatasetState::Insert;
}

} // namespace

// Builds the bulletin grid and the financial rule choice inside group boxes the detail already
// has, then hooks the detail's buttons and edits. GroupBox6, GRB_RegraFinanceira, Itens and Lista
// are used straight away, so they must exist before this object is created.
TF_Nota_Entrada_Boletins::TF_Nota_Entrada_Boletins(TF_Nota_Entrada_Detalhe_Novo& detalhe)
    : QObject(&detalhe), m_detalhe(detalhe)
{
    setObjectName(QStringLiteral("Boletins"));
    Q_BO = new db::Query(this);
    Q_BO->setObjectName(QStringLiteral("Q_BO"));
    Q_BO->setSql(S(kSqlBoletins));
    // Links are not changed through this dataset: liga and desliga write them with their own
    // statements, and abre reads the result again.
    Q_BO->setReadOnly(true);
    DS_BO = new ui::DataSource(Q_BO, this);

    QGroupBox* grupo = detalhe.GroupBox6;
    grupo->setTitle(S("Boletim Ocorrência"));
    view_BoletimOcorrencia = new ui::DBTableView(grupo);
    view_BoletimOcorrencia->setObjectName(QStringLiteral("view_BoletimOcorrencia"));
    view_BoletimOcorrencia->setDataSource(DS_BO);
    view_BoletimOcorrencia->setReadOnly(true);
    using ui::ColunaLargura;
    auto recepcao = ColunaLargura("DESC_RECEPCAO_FISICA", "Recepção Física", 60, true);
    // The column stays defined but is not shown.
    recepcao.visible = false;
    view_BoletimOcorrencia->setColumns({ColunaLargura("ID_BOLETIM_OCORRENCIA_DEV", "B.O.", 60, true),
                                        ColunaLargura("DATA", "Data", 80, true),
                                        ColunaLargura("SEQUENCIAL_PEDIDO", "Pedido", 70, true), recepcao,
                                        ColunaLargura("NF", "N.F.", 70, true),
                                        ColunaLargura("TIPO_DEVOLUCAO", "Tipo Devolução", 90, true)});
    view_BoletimOcorrencia->setMinimumHeight(80);
    detalhe.GRB_RegraFinanceira->setTitle(S("Regra Financeira"));
    cxDB_RegraFinanceira = new ui::DBRadioGroup(QString(), detalhe.GRB_RegraFinanceira);
    cxDB_RegraFinanceira->setObjectName(QStringLiteral("cxDB_RegraFinanceira"));
    cxDB_RegraFinanceira->setItems({S("Reembolso"), S("Compensação")});
    // Pairs with the captions by position: Reembolso stores "R", Compensação stores "C".
    // ajustaRegra writes the same "R", so a change here must be made there too.
    cxDB_RegraFinanceira->setValues({QStringLiteral("R"), QStringLiteral("C")});
    // Bound to the header's data source, so the choice is a header field and is stored with the
    // header, unlike the bulletin links.
    cxDB_RegraFinanceira->setDataSource(detalhe.Lista->DS_Nota_Entrada);
    cxDB_RegraFinanceira->setDataField(QStringLiteral("REGRA_FINANCEIRA_DEVOLUCAO"));
    (new QVBoxLayout(detalhe.GRB_RegraFinanceira))->addWidget(cxDB_RegraFinanceira);
    // Placed second in the group's box layout and given the stretch. With another kind of layout
    // the grid is not inserted.
    if (auto* l = qobject_cast<QBoxLayout*>(grupo->layout()))
        l->insertWidget(1, view_BoletimOcorrencia, 1);

    ui::on(detalhe.SpeedButton8, &QAbstractButton::clicked, this, [this] { SpeedButton8Click(); });
    ui::on(detalhe.SpeedButton9, &QAbstractButton::clicked, this, [this] { SpeedButton9Click(); });
    // These edits take a single handler, so each assignment replaces whatever handler was there
    // before.
    detalhe.DBEdit7->onEnter = [this](QObject*) { DBEdit7Enter(); };
    detalhe.Itens->DBEdit9->onEnter = [this](QObject*) { DBEdit9Enter(); };
    // The entry date decides whether the return's rule applies.
    detalhe.DBDateEdit1->onExit = [this](QObject*) { DBDateEdit1Exit(); };
    detalhe.DBDateEdit1->onEnter = [this](QObject*) {
        travaData(m_detalhe.DBDateEdit1, "Não é possível alterar a \"Data de Entrada\", pois existe Boletim de"
                                         " Ocorrencia vinculado na Nota de Entrada ");
    };
    detalhe.dbDataEmissao->onEnter = [this](QObject*) {
        travaData(m_detalhe.dbDataEmissao, "Não é possível alterar a \"Data de Emissão\", pois existe Boletim de"
                                           " Ocorrencia vinculado na Nota de Entrada ");
    };
}

db::Query& TF_Nota_Entrada_Boletins::Nota() const
{
    return *m_detalhe.Lista->Q_Nota_Entrada;
}

// Kept as a variant so that a missing key stays null. The queries below compare it with IS
// DISTINCT FROM, which treats null as a value of its own.
QVariant TF_Nota_Entrada_Boletins::chaveNota() const
{
    return Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
}

// Reads the linked bulletins for the header's present key. The rule is adjusted afterwards because
// it depends on those links, and that step can put the header into edit mode.
void TF_Nota_Entrada_Boletins::abre()
{
    Q_BO->close();
    Q_BO->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(chaveNota());
    Q_BO->open();
    ajustaRegra();
}

void TF_Nota_Entrada_Boletins::DBEdit7Enter()
{
    db::Field& total = Nota().fieldByName(QStringLiteral("TOTAL_PRODUTOS"));
    // Remembered before any early exit and before the field is set to zero below, so it holds the
    // value found on entering.
    m_detalhe.old_total_produtos = total.asFloat();
    if (m_detalhe.solicitarBoletimOcorrencia() != 1)
        return;
    // Once bulletins are linked, their sum makes up this value, so typing over it is refused.
    // Abort leaves the handler before the zeroing.
    if (Q_BO->active() && !Q_BO->isEmpty()) {
        ui::Dialogs::instance().warning(S("Não é possível alterar o \"Valor Produtos\", pois existe Boletim de"
                                          " Ocorrencia vinculado na Nota de Entrada "));
        ui::Abort();
    }
    // Such an invoice's products value comes from its bulletins alone.
    if (editando(Nota()))
        total.setAsFloat(0);
}

void TF_Nota_Entrada_Boletins::DBEdit9Enter()
{
    m_detalhe.old_despesas_acessorias = Nota().fieldByName(QStringLiteral("DESPESAS_ACESSORIAS")).asFloat();
}

// Sets the lock anew each time a date edit is entered, so it also lifts the lock once the last
// bulletin is gone. For example, two bulletins with IMPRIME_NOTA 1 lock the date with a message;
// the same two with 0 leave it editable. When solicitarBoletimOcorrencia does not give 1, the edit
// is left as it stands.
void TF_Nota_Entrada_Boletins::travaData(QWidget* edicao, const char* mensagem)
{
    if (m_detalhe.solicitarBoletimOcorrencia() != 1)
        return;
    auto* data = qobject_cast<ui::DBDateEdit*>(edicao);
    if (!data)
        return;
    const bool trava = Q_BO->active() && !Q_BO->isEmpty()
                       && Nota().fieldByName(QStringLiteral("IMPRIME_NOTA")).asFloat() == 1;
    if (trava)
        ui::Dialogs::instance().warning(S(mensagem));
    data->setReadOnly(trava);
}

void TF_Nota_Entrada_Boletins::DBDateEdit1Exit()
{
    // Uses the detail's stored flag, and asks ExibeRegraFinanceira only when that flag is 1.
    m_detalhe.GRB_RegraFinanceira->setVisible(m_detalhe.solicita_boletim_ocorrencia == 1
                                              && m_detalhe.ExibeRegraFinanceira());
}

// Tells whether at least one bulletin linked to the invoice belongs to an order whose collection
// type is 'CT'. One row is enough, hence the LIMIT. A bulletin without a matching order drops out
// at the join.
bool TF_Nota_Entrada_Boletins::PossuiBOPedidoCartao(double sequencial_nota_entrada)
{
    db::Query q(nullptr, sessao(Nota()));
    q.setSql(S("SELECT /*PRG #1754*/ 1 FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B"
               " JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO"
               " JOIN KORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA"
               " WHERE B.SEQUENCIAL_NOTA_ENTRADA = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND EC.TIPO = 'CT'"
               " LIMIT 1"));
    q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(sequencial_nota_entrada);
    q.open();
    return !q.isEmpty();
}

void TF_Nota_Entrada_Boletins::ajustaRegra()
{
    // isVisibleTo asks whether the group would show if the detail were shown. Plain visibility
    // would also be false while another tab is in front or the screen is not open yet.
    if (!m_detalhe.GRB_RegraFinanceira->isVisibleTo(&m_detalhe))
        return;
    // Unlocked first and locked again at the end, so that removing the last 'CT' bulletin gives
    // the choice back to the user.
    cxDB_RegraFinanceira->setReadOnly(false);
    if (!PossuiBOPedidoCartao(chaveNota().toDouble()))
        return;
    db::Query& n = Nota();
    db::Field& regra = n.fieldByName(QStringLiteral("REGRA_FINANCEIRA_DEVOLUCAO"));
    // Written only when it differs, so that looking at an invoice that already has "R" does not
    // start an edit.
    if (regra.asString() != QLatin1String("R")) {
        if (!editando(n))
            n.edit();
        regra.setAsString(QStringLiteral("R"));
    }
    cxDB_RegraFinanceira->setReadOnly(true);
}

// Stops the caller, by Abort, when bulletins are linked and the rule is on offer but not chosen. A
// negative index means that the field matches neither option. It relies on Q_BO being up to date.
void TF_Nota_Entrada_Boletins::VerificaRegraFinanceira()
{
    if (Q_BO->active() && !Q_BO->isEmpty() && m_detalhe.GRB_RegraFinanceira->isVisibleTo(&m_detalhe)
        && cxDB_RegraFinanceira->itemIndex() < 0) {
        ui::Dialogs::instance().warning(S("Atenção! Para continuar escolha a Regra Financeira na aba Dados!"));
        ui::Abort();
    }
}

// Refuses a bulletin held by another invoice, unless that invoice's state is 'C' or 'R'. IS
// DISTINCT FROM matters for an invoice with no key yet: a bulletin held by 900 compared with null
// still counts as held by another, where <> would find nothing.
void TF_Nota_Entrada_Boletins::PesquisaBO(double BO)
{
    db::Query q(nullptr, sessao(Nota()));
    q.setSql(S("SELECT /*PRG #1754*/ N.NOTA_ENTRADA FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B"
               " JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = B.SEQUENCIAL_NOTA_ENTRADA"
               " WHERE B.ID_BOLETIM_OCORRENCIA_DEV = CAST(:BO AS numeric) AND B.OPERACAO <> 'R'"
               " AND N.SITUACAO NOT IN ('C', 'R')"
               " AND N.SEQUENCIAL_NOTA_ENTRADA IS DISTINCT FROM CAST(:NOTA AS numeric)"));
    q.paramByName(QStringLiteral("BO")).setAsFloat(BO);
    q.paramByName(QStringLiteral("NOTA")).setValue(chaveNota());
    q.open();
    if (q.isEmpty())
        return;
    ui::Dialogs::instance().warning(S("Este B.O. já está cadastrado para a Nota Fiscal de Nº ")
                                    + q.fieldByName(QStringLiteral("NOTA_ENTRADA")).asString()
                                    + S(". Verifique esta Nota Fiscal ou selecione um novo B.O. !"));
    ui::Abort();
}

// Links the bulletin in a transaction of its own, so the link is committed as soon as this
// returns. A later failure must be undone with desliga; a rollback no longer reaches it.
void TF_Nota_Entrada_Boletins::liga(double BO)
{
    db::Session* s = sessao(Nota());
    db::Params p;
    p.add(QStringLiteral("BO")).setAsFloat(BO);
    p.add(QStringLiteral("NOTA")).setValue(chaveNota());
    p.add(QStringLiteral("ATUALIZA")).setAsInteger(m_detalhe.v_atualiza_boletim ? 1 : 0);
    s->startTransaction();
    try {
        db::Query q(nullptr, s);
        // Repeats the test of PesquisaBO, now with the bulletin's row locked, so no other session
        // can change it between this test and the update. OF B limits the lock to the bulletin and
        // leaves the invoice row free.
        q.setSql(S("SELECT /*PRG #1754*/ N.NOTA_ENTRADA FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B"
                   " LEFT JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = B.SEQUENCIAL_NOTA_ENTRADA"
                   " AND N.SITUACAO NOT IN ('C', 'R')"
                   " AND N.SEQUENCIAL_NOTA_ENTRADA IS DISTINCT FROM CAST(:NOTA AS numeric)"
                   " WHERE B.ID_BOLETIM_OCORRENCIA_DEV = CAST(:BO AS numeric) AND B.OPERACAO <> 'R'"
                   " FOR UPDATE OF B"));
        q.paramByName(QStringLiteral("BO")).setAsFloat(BO);
        q.paramByName(QStringLiteral("NOTA")).setValue(chaveNota());
        q.open();
        // The LEFT JOIN returns the bulletin even when no other invoice holds it. A null number
        // therefore means free, already on this invoice, or held by one in state 'C' or 'R'.
        if (!q.isEmpty() && !q.fieldByName(QStringLiteral("NOTA_ENTRADA")).isNull())
            throw Recusa{S("Este B.O. já está cadastrado para a Nota Fiscal de Nº ")
                         + q.fieldByName(QStringLiteral("NOTA_ENTRADA")).asString()
                         + S(". Verifique esta Nota Fiscal ou selecione um novo B.O. !")};
        // In this table NOTA_ENTRADA is a 0/1 mark, not an invoice number. It is raised only when
        // the detail asks for it; otherwise it keeps its value.
        s->exec(S("UPDATE /*PRG #1754*/ KORVA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = :NOTA,"
                  " NOTA_ENTRADA = CASE WHEN CAST(:ATUALIZA AS integer) = 1 THEN 1 ELSE NOTA_ENTRADA END"
                  " WHERE ID_BOLETIM_OCORRENCIA_DEV = CAST(:BO AS numeric) AND OPERACAO <> 'R'"),
                p);
        s->commit();
    } catch (...) {
        // A failed commit may already have ended the transaction, so this is tested before rolling
        // back. Rethrowing unchanged lets the caller tell a refusal from a failure.
        if (s->inTransaction())
            s->rollback();
        throw;
    }
}

// Gives the bulletin back; soDestaNota only while this invoice still holds it.
void TF_Nota_Entrada_Boletins::desliga(double BO, bool soDestaNota)
{
    // A single statement with no transaction started here. With soDestaNota the row must still
    // carry this invoice's key: if another invoice has taken the bulletin meanwhile, no row
    // matches and that link stays. A null key matches nothing either.
    db::Params p;
    p.add(QStringLiteral("BO")).setAsFloat(BO);
    p.add(QStringLiteral("NOTA")).setValue(chaveNota());
    p.add(QStringLiteral("ATUALIZA")).setAsInteger(m_detalhe.v_atualiza_boletim ? 1 : 0);
    sessao(Nota())->exec(
        S("UPDATE /*PRG #1754*/ KORVA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = NULL,"
          " NOTA_ENTRADA = CASE WHEN CAST(:ATUALIZA AS integer) = 1 THEN 0 ELSE NOTA_ENTRADA END"
          " WHERE ID_BOLETIM_OCORRENCIA_DEV = CAST(:BO AS numeric)"
          " AND (CAST(:SO AS integer) = 0 OR SEQUENCIAL_NOTA_ENTRADA = CAST(:NOTA AS numeric))"),
        [&] {
            // Adds the one extra parameter to a copy and leaves p as it was.
            db::Params c = p;
            c.add(QStringLiteral("SO")).setAsInteger(soDestaNota ? 1 : 0);
            return c;
        }());
}

// Carries the bulletin's value into the header's fields, in memory; saving is up to the caller.
// When adding, it must run before Q_BO is read again, because an empty Q_BO is how it recognises
// the first bulletin.
void TF_Nota_Entrada_Boletins::PreencherDados(double BO, bool Adiciona)
{
    db::Query q(nullptr, sessao(Nota()));
    // Rounds for each product and price, then adds up. Weight is used for 'KG' and for a missing
    // unit, quantity for the others: 2.5 kg at 10.33 gives 25.83, 3 pieces at 4.00 give 12.00,
    // together 37.83. An order with several outbound invoices yields one group for each, all with
    // the same items, so taking one row keeps the value from being counted twice.
    q.setSql(S("SELECT /*PRG #1754*/ X.CODIGO_CLIENTE, SUM(X.TOTAL) TOTAL_PRODUTOS FROM ("
               "SELECT N.SEQUENCIAL_NOTA_SAIDA, O.SEQUENCIAL_PEDIDO, O.CODIGO_CLIENTE, I.SEQUENCIAL_PRODUTO,"
               " I.VALOR_UNITARIO, NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG') UNIDADE,"
               " ROUND(SUM(CASE WHEN NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG') = 'KG' THEN I.PESO ELSE I.QUANTIDADE END"
               " * I.VALOR_UNITARIO), 2) TOTAL"
               " FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV O"
               " JOIN KORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I ON I.ID_BOLETIM_OCORRENCIA_DEV = O.ID_BOLETIM_OCORRENCIA_DEV"
               " JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = O.CODIGO_CLIENTE"
               " LEFT JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_PEDIDO = O.SEQUENCIAL_PEDIDO"
               " AND N.CODIGO_CLIENTE = O.CODIGO_CLIENTE"
               " WHERE O.ID_BOLETIM_OCORRENCIA_DEV = CAST(:BO AS numeric)"
               " GROUP BY N.SEQUENCIAL_NOTA_SAIDA, O.SEQUENCIAL_PEDIDO, O.CODIGO_CLIENTE, I.SEQUENCIAL_PRODUTO,"
               " I.VALOR_UNITARIO, NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG')) X"
               " GROUP BY X.SEQUENCIAL_NOTA_SAIDA, X.SEQUENCIAL_PEDIDO, X.CODIGO_CLIENTE"
               " ORDER BY X.SEQUENCIAL_NOTA_SAIDA NULLS LAST LIMIT 1"));
    q.paramByName(QStringLiteral("BO")).setAsFloat(BO);
    q.open();
    const double total = q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("TOTAL_PRODUTOS")).asFloat();
    db::Query& n = Nota();
    if (!editando(n))
        n.edit();
    db::Field& produtos = n.fieldByName(QStringLiteral("TOTAL_PRODUTOS"));
    db::Field& valor = n.fieldByName(QStringLiteral("VALOR_TOTAL"));
    // Brings the result back to whole cents, as binary fractions drift: 0.1 + 0.2 gives slightly
    // more than 0.3, times 100 rounds to 30, and that is 0.3 again.
    const auto centavos = [](double v) { return qRound64(v * 100) / 100.0; };
    if (!Adiciona) {
        // With 137.83 in the header and a bulletin of 37.83, 100.00 is left. Customer and dates
        // are not touched on removal.
        produtos.setAsFloat(centavos(produtos.asFloat() - total));
    } else if (Q_BO->active() && !Q_BO->isEmpty()) {
        produtos.setAsFloat(centavos(produtos.asFloat() + total));
    } else {
        // The first bulletin decides the invoice's customer; later ones only add to the value.
        n.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(q.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
        // The identity edit's exit fills the customer, when it shows the customer.
        if (m_detalhe.DBEdit1->dataField().compare(QLatin1String("CODIGO_CLIENTE"), Qt::CaseInsensitive) == 0
            && m_detalhe.DBEdit1->onExit)
            m_detalhe.DBEdit1->onExit(m_detalhe.DBEdit1);
        db::Field& emissao = n.fieldByName(QStringLiteral("DATA_EMISSAO"));
        // A date already entered is kept. Otherwise the server's date is used, at midnight, and
        // not the workstation's.
        if (emissao.isNull())
            emissao.setAsDateTime(QDateTime(DataServidor().date(), QTime()));
        // Assigned, not added: whatever stood in the field before the first bulletin is replaced.
        produtos.setAsFloat(total);
    }
    // Both button handlers run totais() after this, which calls the detail's own Valor_Total.
    valor.setAsFloat(produtos.asFloat());
}

// Brings the invoice's figures and the item list into line after a bulletin is added or removed.
// The items are opened again last, after the three recalculations. The rule is checked once more
// because the set of linked bulletins may have changed.
void TF_Nota_Entrada_Boletins::totais()
{
    m_detalhe.Itens->AtualizaValorNota();
    m_detalhe.Valor_Total(&m_detalhe);
    m_detalhe.Itens->PesoNota();
    m_detalhe.Itens->abre();
    if (m_detalhe.GRB_RegraFinanceira->isVisibleTo(&m_detalhe))
        ajustaRegra();
}

// Offers bulletins of the given company whose NOTA_ENTRADA mark is 0 and whose operation is not
// 'R', either for the customer itself or for customers sharing the given CGC_MATRIZ. A null
// customer matches nothing in the first test, which leaves the second to decide.
QString TF_Nota_Entrada_Boletins::SqlBoletinsLivres()
{
    return S("SELECT /*PRG #1754*/ O.ID_BOLETIM_OCORRENCIA_DEV \"Número\", O.DATA \"Data\", O.SEQUENCIAL_PEDIDO \"Pedido\","
             " CASE WHEN O.GERA_RECEPCAO_FISICA = 1 THEN 'Sim' ELSE 'Não' END \"Efetuar Devolução Física\","
             " C.CODIGO_CLIENTE \"Código\", C.RAZAO_SOCIAL \"Cliente\""
             " FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV O JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = O.CODIGO_CLIENTE"
             " WHERE O.NOTA_ENTRADA = 0 AND O.OPERACAO <> 'R' AND O.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)"
             " AND (C.CODIGO_CLIENTE = CAST(:CLIENTE AS numeric) OR C.CGC_MATRIZ = CAST(:CGC AS varchar))");
}

void TF_Nota_Entrada_Boletins::SpeedButton8Click()
{
    if (!m_detalhe.SpeedButton8->isEnabled())
        return;
    db::Query& n = Nota();
    // Created on first use and then kept in the global pointer for later searches.
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    db::Params p;
    p.add(QStringLiteral("EMPRESA")).setValue(n.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    p.add(QStringLiteral("CLIENTE")).setValue(n.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    p.add(QStringLiteral("CGC")).setAsString(n.fieldByName(QStringLiteral("CGC_CLIENTE")).asString());
    // The customer's free bulletins and those of its branches.
    const QVariant escolhido = F_PesquisaGlobal5->Open(SqlBoletinsLivres(),
        1, 1, 1, pgWordSearch, {}, p);
    // A cancelled search skips all of this and goes on to totais().
    if (!escolhido.isNull() && !escolhido.toString().isEmpty()) {
        const double bo = escolhido.toDouble();
        // Moves the focus away from DBEdit7 before the products value is changed below.
        if (m_detalhe.DBEdit7->hasFocus() && m_detalhe.DBEdit29 && m_detalhe.DBEdit29->isEnabled())
            m_detalhe.DBEdit29->setFocus();
        db::Query itens(nullptr, sessao(n));
        itens.setSql(S("SELECT /*PRG #1754*/ 1 FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B"
                       " JOIN KORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I ON I.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV"
                       " WHERE B.ID_BOLETIM_OCORRENCIA_DEV = CAST(:BO AS numeric) AND B.OPERACAO <> 'R' LIMIT 1"));
        itens.paramByName(QStringLiteral("BO")).setAsFloat(bo);
        itens.open();
        // A bulletin without items would bring a value of zero. Abort leaves the handler here,
        // before the header has been touched and without running totais().
        if (itens.isEmpty()) {
            ui::Dialogs::instance().warning(
                S("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "));
            ui::Abort();
        }
        // An early answer, before the header is changed or saved. It takes no lock, so liga tests
        // again.
        PesquisaBO(bo);
        // Kept so that volta can put both totals back if the bulletin does not get linked after
        // all.
        const double produtos = n.fieldByName(QStringLiteral("TOTAL_PRODUTOS")).asFloat();
        const double total = n.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat();
        // Turns true once liga has committed. From then on, undoing takes a desliga as well as
        // restoring the totals.
        bool ligado = false;
        const auto volta = [&] {
            // Grava or a failure may have ended the edit, and the fields can be written only in
            // edit or insert mode.
            if (!editando(n))
                n.edit();
            n.fieldByName(QStringLiteral("TOTAL_PRODUTOS")).setAsFloat(produtos);
            n.fieldByName(QStringLiteral("VALOR_TOTAL")).setAsFloat(total);
        };
        try {
            // Read before abre() refreshes Q_BO, which would then contain the new bulletin.
            const bool primeiro = !Q_BO->active() || Q_BO->isEmpty();
            PreencherDados(bo, true);
            if (primeiro) {
                if (!editando(n))
                    n.edit();
                // The link stores the invoice's key, so the header is saved before its first
                // bulletin, with the customer and value just filled in. It is put back into edit
                // mode afterwards so the user can go on.
                m_detalhe.Grava();
                if (!editando(n))
                    n.edit();
            }
            liga(bo);
            ligado = true;
            // Can still fail after the link is committed; the handlers below then free the
            // bulletin.
            abre();
        } catch (const Recusa& r) {
            // liga has rolled back by itself, so only the totals need restoring.
            volta();
            ui::Dialogs::instance().warning(r.texto);
        } catch (const ui::SilentAbort&) {
            // Refused with its own message.
            if (ligado)
                desliga(bo, true);
            volta();
        } catch (const std::exception&) {
            // The text is taken before the clean-up steps, which run statements of their own.
            const QString texto = ui::exceptionText(std::current_exception());
            if (ligado)
                desliga(bo, true);
            volta();
            ui::Dialogs::instance().error(S("Problemas ao adicionar o B.O.! ") + texto);
        }
    }
    // Also reached after a refusal or a reported failure, so the screen ends up matching the
    // restored values.
    totais();
}

void TF_Nota_Entrada_Boletins::SpeedButton9Click()
{
    if (!m_detalhe.SpeedButton9->isEnabled() || !Q_BO->active() || Q_BO->isEmpty())
        return;
    // Read before the link is removed and the list is opened again, since either step changes what
    // the current row is.
    const double bo = Q_BO->fieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).asFloat();
    try {
        if (ui::Dialogs::instance().message(S("Deseja excluir o registro selecionado?"), ui::MsgType::Confirmation,
                                            ui::Yes | ui::No)
            == ui::Yes) {
            // The link goes first and the header's value follows. If the second step fails, the
            // handler below links the bulletin again.
            desliga(bo, true);
            PreencherDados(bo, false);
        }
        // Runs after a "No" as well, which just reads the list again.
        abre();
    } catch (const std::exception&) {
        const QString texto = ui::exceptionText(std::current_exception());
        // Taken back, as it was.
        ui::guard([&] {
            // Goes through liga, so the bulletin is locked and tested again before it is taken
            // back. The guard keeps a failure here from hiding the message about the first one.
            liga(bo);
            abre();
        });
        ui::Dialogs::instance().error(S("Problemas ao excluir o B.O.! ") + texto);
    }
    // Runs after success, after a "No" and after a reported failure.
    totais();
}

} // namespace korva
