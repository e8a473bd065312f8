// The carrier of the closing screen's header: its name and CT-e order, and
// the transport page of the carriers that issue the load's manifest.
#include "billing/U_Faturamento_Detalhe_Romaneio.h"

#include "billing/DetalheRomaneioComum.h"
#include "billing/U_Faturamento.h"
#include "core/U_KORVA.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal.h"
#include "ui/Connect.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QEvent>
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
    // Nullness is compared besides the value, so that going from null to an empty text or zero, or
    // back, still counts as a change.
    if (f.value() == valor && f.isNull() == valor.isNull())
        return;
    editaRomaneio();
    f.setValue(valor);
}

} // namespace

// True when either of two carriers has both manifest flags set to 1: the given one, or one
// registered under the company's own CGC. For example, flags 1 and 0 on the given carrier yield 0,
// but 1 and 1 on the company's carrier yield 1, so the result is true. An Empresa of zero or less
// switches the second half of the union off.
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
    q.paramByName(QStringLiteral("empresa")).setAsFloat(Empresa);
    q.open();
    // The union may bring no row, one or several; a single 1 is enough, and no row at all means
    // false.
    for (int r = 0; r < q.recordCount(); ++r)
        if (q.field(0).valueAt(r).toDouble() == 1)
            return true;
    return false;
}

void TF_Faturamento_Detalhe_Romaneio::ExibePedidoCTe(bool v)
{
    // The label is looked up by its object name, so it may come back null and is then skipped.
    // Renaming it on the form would leave it out of this switch without any error.
    for (QWidget* w : std::initializer_list<QWidget*>{
             pnlDadosEsquerda->findChild<QLabel*>(QStringLiteral("lbl_edtPedidoCTe")), edtPedidoCTe, btnPesquisaPedidoCTe})
        if (w)
            w->setVisible(v);
}

// Runs when the carrier code is left and also after a carrier search. It first settles name and
// CT-e order, then the visibility of the transport page, and last the values on screen. An
// inactive carrier ends the handler before the later two parts.
void TF_Faturamento_Detalhe_Romaneio::DBEdit2Exit(QObject*)
{
    const double transportadora = campoRomaneio("SEQUENCIAL_TRANSPORTADORA").asFloat();
    if (campoRomaneio("SEQUENCIAL_TRANSPORTADORA").isNull()) {
        poe("RAZAO_SOCIAL", {});
        poe("ID_CTE_PEDIDO", {});
        ExibePedidoCTe(false);
    } else {
        db::Query q;
        q.setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ RAZAO_SOCIAL, GERAR_CONHECIMENTO_TRANSPORTE, ID_ENTIDADE
  FROM KORVA_VEN.TRANSPORTADORA
 WHERE SEQUENCIAL_TRANSPORTADORA = :transportadora)sql"));
        q.paramByName(QStringLiteral("transportadora")).setAsFloat(transportadora);
        q.open();
        if (q.isEmpty()) {
            // A code that matches no carrier is treated like an empty one, so that the name and
            // CT-e order of the previous carrier do not stay in the row.
            poe("RAZAO_SOCIAL", {});
            poe("ID_CTE_PEDIDO", {});
            ExibePedidoCTe(false);
        } else {
            poe("RAZAO_SOCIAL", q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).value());
            const db::Field& entidade = q.fieldByName(QStringLiteral("ID_ENTIDADE"));
            // A carrier without an entity skips this check; only a linked entity reported as 0 is
            // refused.
            if (!entidade.isNull() && EntidadeAtiva(entidade.asFloat()) == 0) {
                ui::Dialogs::instance().error(QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. "
                                                             "Verificar o Cadastro de Entidades! "));
                // Abort does not return: the CT-e controls, the page and the totals below are not
                // touched for a refused carrier.
                ui::Abort();
            }
            ExibePedidoCTe(q.fieldByName(QStringLiteral("GERAR_CONHECIMENTO_TRANSPORTE")).asFloat() == 1);
        }
    }
    const int pagina = PageControl1->indexOf(tbsTransporte);
    const bool transporte = transportadora > 0
                            && TransportadoraGeraMDFe(campoRomaneio("CODIGO_EMPRESA").asFloat(), transportadora);
    // Must be read before setTabVisible, because the test further down needs to know whether the
    // page was already showing for the previous carrier.
    const bool eraVisivel = PageControl1->isTabVisible(pagina);
    PageControl1->setTabVisible(pagina, transporte);
    // With no visible page left, the whole page control is hidden. The height is adjusted only
    // afterwards, when the final visibility is known.
    bool algumaPagina = false;
    for (int i = 0; i < PageControl1->count(); ++i)
        algumaPagina = algumaPagina || PageControl1->isTabVisible(i);
    PageControl1->setVisible(algumaPagina);
    AjustaAlturaTela();
    // The transport data is opened only when the page has just appeared or its query is closed.
    // Changing from one manifest carrier to another with the query open goes straight to the
    // defaults, which are applied every time.
    if (transporte) {
        if (!eraVisivel || !Q_PagamentoFrete->active())
            AbreTransporte();
        PadroesTransporte();
    }
    AtualizaValoresTela();
}

// ---- people: driver and deliverers ----

namespace {

// The code column, the name column and the refusal text of one role, so that saidaPessoa can serve
// the driver and both deliverers alike.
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
    // The value is passed as a variant, not as a number, so an empty code can reach the query as
    // null. SQL equality with null matches no row, and the name is then cleared.
    q.paramByName(QStringLiteral("codigo")).setValue(campoRomaneio(p.codigo).value());
    q.open();
    const QVariant nome = q.isEmpty() ? QVariant() : q.fieldByName(QStringLiteral("NOME")).value();
    poe(p.nome, nome);
    // Covers both an unknown code and a person without a name; without a row there is no entity to
    // read below.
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
    // Focus goes to the code edit first, so the user is back on it when the search ends, with or
    // without a choice.
    ui::setActiveControl(tela, edit);
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->setSql(sql);
    // In the queries passed here the code is the second column, after the name. A query with
    // another column order would put the wrong value into the code field.
    p.ResultField = 2;
    // Goes with the :WordSearch parameter that the queries passed here contain.
    p.WordSearch = true;
    const QVariant escolhido = p.Open();
    if (escolhido.isNull())
        return;
    poe(campo, escolhido);
    // Has to follow the write, because the exit handlers take the code from the load-list row and
    // not from an argument.
    saida();
}

// Shared by the three people searches. The inner join lists only employees linked to an entity,
// whereas a code typed by hand is accepted by saidaPessoa without one.
QString sqlPessoas()
{
    return QStringLiteral(R"sql(SELECT /*PRG#4407*/ F.NOME "Nome", F.CODIGO_FUNCIONARIO "Código"
  FROM KORVA_RH.FUNCIONARIO F
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE UPPER(F.NOME) LIKE :WordSearch
 ORDER BY F.NOME)sql");
}

} // namespace

void TF_Faturamento_Detalhe_Romaneio::DBEdit8Exit(QObject*) { saidaPessoa(kMotorista); }
void TF_Faturamento_Detalhe_Romaneio::DBEdit9Exit(QObject*) { saidaPessoa(kEntregador); }
void TF_Faturamento_Detalhe_Romaneio::DBE_Entregador2Exit(QObject*) { saidaPessoa(kEntregador2); }

void TF_Faturamento_Detalhe_Romaneio::b_transportadoraClick(QObject*)
{
    // Here too the inner join leaves out carriers without an entity, although DBEdit2Exit accepts
    // such a code when typed.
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

// Connects the exits, the search buttons and the F3 key. The edits and buttons must already exist,
// since their pointers are used at once.
void TF_Faturamento_Detalhe_Romaneio::ligaEventosTransporte()
{
    using ui::on;
    DBEdit2->onExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit8->onExit = [this](QObject* s) { DBEdit8Exit(s); };
    DBEdit9->onExit = [this](QObject* s) { DBEdit9Exit(s); };
    DBE_Entregador2->onExit = [this](QObject* s) { DBE_Entregador2Exit(s); };
    on(b_transportadora, &QAbstractButton::clicked, this, [this] { b_transportadoraClick(b_transportadora); });
    on(b_motorista, &QAbstractButton::clicked, this, [this] { b_motoristaClick(b_motorista); });
    on(b_entregador, &QAbstractButton::clicked, this, [this] { b_entregadorClick(b_entregador); });
    on(b_entregador2, &QAbstractButton::clicked, this, [this] { b_entregador2Click(b_entregador2); });
    // Without this registration the key presses of these edits never reach eventFilter and F3 does
    // nothing there.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit2, DBEdit8, DBEdit9, DBE_Entregador2})
        w->installEventFilter(this);
}

// F3 in a code edit clicks the search button beside it.
bool TF_Faturamento_Detalhe_Romaneio::eventFilter(QObject* watched, QEvent* event)
{
    // The cast is valid only after the event type has been checked. Modifiers are not looked at,
    // so Shift+F3 counts as well.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        const std::pair<QObject*, ui::SpeedButton*> pares[] = {
            {DBEdit2, b_transportadora}, {DBEdit8, b_motorista}, {DBEdit9, b_entregador}, {DBE_Entregador2, b_entregador2}};
        for (const auto& [edit, botao] : pares)
            if (watched == edit) {
                // The button's handler may end in ui::Abort, hence the guard around the click. The
                // init capture is needed because a structured binding cannot be captured directly
                // in C++17.
                ui::guard([b = botao] { b->click(); });
                // Reports the key as handled, so the edit itself does not receive it.
                return true;
            }
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

} // namespace korva
