/*
 * Runs the financial group of an inbound invoice: it lists the titles payable, adds them, opens
 * one for change and removes or detaches them. Adding first works out what is left to bill, the
 * total less advances and withheld taxes. That amount then goes either to a carrier's installment
 * plan, written directly in one transaction, or to the title screens, opened hidden and prefilled
 * for one title. Button states are recomputed on each open and scroll, with later rules overriding
 * earlier ones. The header dataset, the title query and the pointer F_Titulo_Pagar are shared with
 * other screens.
 */
#include "inbound/detail/titulos/U_Nota_Entrada_Titulos.h"

#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "framework/DetailSave.h"
#include "framework/ToolBarBand.h"
#include "inbound/detail/DetalheApoio.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/custo/U_Nota_Entrada_Custo.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "inbound/detail/ordens/U_Nota_Entrada_Ordens.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBRadioGroup.h"
#include "ui/DBTableView.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <cmath>

namespace korva {

namespace {

// The header query's session, else the default one, so that the sums, lookups and writes here
// share one session.
db::Session* sessao(db::Query& q)
{
    return q.session() ? q.session() : db::Session::defaultSession();
}

// The form in which the permission lookups on ESPECIE_TITULO_USUARIO compare the user: the SQL
// tests for equality, so blanks or a lower-case letter would find no row.
QString usuario()
{
    return UsuarioBanco().trimmed().toUpper();
}

// The carrier's installment plan of the invoice: one row without plan
// columns when there is none.
const char* const kSqlPlano = R"sql(SELECT /*PRG #1754*/
       CASE WHEN NVL(C.FRETE, 0) = 1 AND NVL(T.ID_TRANSP_PARAMETROS_REGRAS, 0) > 0
             AND NVL((SELECT MAX(K.UTILIZA_FECHAMENTO_FIN_FRETE) FROM KORVA.CONFIG_KORVA K), 0) = 1
            THEN 1 ELSE 0 END GERA_TITULO_FRETE_AUTO,
       P.NUMERO, P.PERCENTUAL, P.DIAS_VENCIMENTO, NVL(T.CRITERIO_APROVACAO_PARCELAS, 'T') CRITERIO_APROVACAO_PARCELAS,
       MAX(P.NUMERO) OVER () ULTIMA_PARCELA
  FROM KORVA_MAT.NOTA_ENTRADA N
  LEFT JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA = N.SEQUENCIAL_CATEGORIA
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
  LEFT JOIN LATERAL (SELECT TR.* FROM KORVA_VEN.TRANSPORTADORA TR WHERE TR.ID_ENTIDADE = F.ID_ENTIDADE
                      ORDER BY TR.SEQUENCIAL_TRANSPORTADORA LIMIT 1) T ON TRUE
  LEFT JOIN KORVA_VEN.TRANSP_PARAMETROS_PARCELAS P ON P.ID_TRANSP_PARAMETROS_REGRAS = T.ID_TRANSP_PARAMETROS_REGRAS
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY P.NUMERO)sql";

// Inserts one installment, taking what it can from the stored invoice. Both due dates are the
// entry date plus :DIAS: an entry on 10 March with 30 days falls due on 9 April. The invoice must
// already be in the database, since the SELECT gives no row otherwise and nothing is inserted. The
// title kind is the default of the company's materials parameters.
const char* const kSqlGeraTitulo = R"sql(INSERT /*PRG #1754*/ INTO KORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR,
  CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO, MULTA, MORA_DIARIA,
  DESCONTO, VALOR_PAGO, ABATIMENTO, DESPESAS, DESCONTO_DIARIO, JUROS_MULTA, JUROS_MORA, SEQUENCIAL_ESPECIE_TITULO,
  ORIGEM, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA_LOCAL,
  USUARIO_CRIACAO)
SELECT :SEQUENCIAL_TITULO_PAGAR, :CODIGO_FORNECEDOR, N.DATA_ENTRADA, N.DATA_ENTRADA + CAST(:DIAS AS integer),
       N.DATA_ENTRADA + CAST(:DIAS AS integer), :VALOR, :NUMERO_TITULO, 0, 0, 0, 0, 0, 0, 0, 0, 0,
       (SELECT PM.SEQUENCIAL_ESPECIE_DEFAULT FROM KORVA_MAT.PARAMETRO_MATERIAIS PM WHERE PM.CODIGO_EMPRESA = N.CODIGO_EMPRESA),
       'M', N.CODIGO_EMPRESA, N.CODIGO_INDICE, '.', N.SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPRESA_LOCAL, :USUARIO
  FROM KORVA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)sql";

// The cost row of a title stored as it is made, by the owner's routine (a
// user's own write of a title's distribution needs a right this road does not).
const char* const kSqlCustoTituloNovo =
    "SELECT /*PRG #1754*/ KORVA_FIN.PKG_TITULO_PAGAR__CUSTO_TITULO_NOVO(:CHAVE)";

} // namespace

// Takes the detail's title query, hooks the handlers into it and builds buttons, grid, total and
// pop-up inside the group. The query stays the detail's; the plan query is created here. The
// object is a child of the detail and uses it by reference.
TF_Nota_Entrada_Titulos::TF_Nota_Entrada_Titulos(TF_Nota_Entrada_Detalhe_Novo& detalhe, QGroupBox* grupo)
    : QObject(&detalhe), m_detalhe(detalhe)
{
    setObjectName(QStringLiteral("Titulos"));
    db::Query& q = *detalhe.Q_Titulo_Pagar;
    // Changes to the list are held back until they are applied, and a deletion is then sent with
    // the explicit statement below, keyed by the title's old key.
    q.setCachedUpdates(true);
    q.updateSql().deleteSQL = QStringList{
        S("DELETE /*PRG #1754*/ FROM KORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR")};
    q.afterOpen = [this](db::Dataset& d) { Q_Titulo_PagarAfterOpen(d); };
    q.afterScroll = [this](db::Dataset& d) { Q_Titulo_PagarAfterScroll(d); };
    q.beforePost = [this](db::Dataset& d) { Q_Titulo_PagarBeforePost(d); };
    DS_Titulo_Pagar = new ui::DataSource(&q, this);
    DS_Titulo_Pagar->setObjectName(QStringLiteral("DS_Titulo_Pagar"));
    // This query is shared between two methods: planoAutomatico opens it for the current invoice
    // and geraTitulosAutomaticos then walks the rows it left.
    Q_VerificaTransportadora = new db::Query(this);
    Q_VerificaTransportadora->setObjectName(QStringLiteral("Q_VerificaTransportadora"));
    Q_VerificaTransportadora->setSql(QString::fromUtf8(kSqlPlano));

    auto* v = new QVBoxLayout(grupo);
    pnBotoes = new QWidget(grupo);
    pnBotoes->setObjectName(QStringLiteral("pnBotoesTitulo"));
    auto* botoes = new QHBoxLayout(pnBotoes);
    botoes->setContentsMargins(0, 0, 0, 0);
    auto botao = [&](const char* nome, const char* legenda, const char* dica) {
        auto* b = new ui::SpeedButton(S(legenda), pnBotoes);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(S(dica));
        botoes->addWidget(b);
        return b;
    };
    b_add_vencimento = botao("b_add_vencimento", "Adiciona Título", "Adiciona um novo registro");
    b_modifica_vencimento = botao("b_modifica_vencimento", "Modifica Título", "Edita o registro corrente");
    b_exclui_vencimento = botao("b_exclui_vencimento", "Exclui Título", "Exclui o registro corrente");
    botoes->addStretch(1);
    v->addWidget(pnBotoes);
    view_Titulo_Pagar = new ui::DBTableView(grupo);
    view_Titulo_Pagar->setObjectName(QStringLiteral("view_Titulo_Pagar"));
    view_Titulo_Pagar->setDataSource(DS_Titulo_Pagar);
    detalhe_apoio::colunasLeitura(view_Titulo_Pagar, {{"DATA_VENCIMENTO", "Vencimento", 90},
                                                     {"NUMERO_TITULO", "Título", 140},
                                                     {"CIFRA", "Moeda", 50},
                                                     {"MORA_DIARIA", "Mora Diária", 80},
                                                     {"MULTA", "Multa", 80},
                                                     {"VALOR_TITULO", "Valor", 100}});
    v->addWidget(view_Titulo_Pagar, 1);
    lblTotal = new QLabel(grupo);
    lblTotal->setObjectName(QStringLiteral("lblTotalTitulos"));
    lblTotal->setAlignment(Qt::AlignRight);
    v->addWidget(lblTotal);

    PopupMenu3 = new QMenu(view_Titulo_Pagar);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Adiciona2 = PopupMenu3->addAction(QStringLiteral("Adiciona"));
    Adiciona2->setObjectName(QStringLiteral("Adiciona2"));
    Adiciona2->setShortcut(QKeySequence(Qt::Key_Insert));
    Modifica2 = PopupMenu3->addAction(QStringLiteral("Modifica"));
    Modifica2->setObjectName(QStringLiteral("Modifica2"));
    Modifica2->setShortcut(QKeySequence(Qt::Key_Return));
    Exclui2 = PopupMenu3->addAction(QStringLiteral("Exclui"));
    Exclui2->setObjectName(QStringLiteral("Exclui2"));
    Exclui2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // Insert, Return and Ctrl+Delete work only with the focus in the grid; Return in particular
    // must stay free for the header's other fields.
    for (QAction* a : {Adiciona2, Modifica2, Exclui2})
        a->setShortcutContext(Qt::WidgetShortcut);
    view_Titulo_Pagar->addActions({Adiciona2, Modifica2, Exclui2});
    view_Titulo_Pagar->setContextMenuPolicy(Qt::CustomContextMenu);
    ui::on(view_Titulo_Pagar, &QWidget::customContextMenuRequested, this,
           [this](const QPoint& p) { PopupMenu3->popup(view_Titulo_Pagar->viewport()->mapToGlobal(p)); });
    // Menu and keys go through the buttons, so the rules that enable a button hold for its action
    // too.
    auto clicaHabilitado = [](ui::SpeedButton* b) {
        if (b->isEnabled())
            b->click();
    };
    ui::on(Adiciona2, &QAction::triggered, this, [=, this] { clicaHabilitado(b_add_vencimento); });
    ui::on(Modifica2, &QAction::triggered, this, [=, this] { clicaHabilitado(b_modifica_vencimento); });
    ui::on(Exclui2, &QAction::triggered, this, [=, this] { clicaHabilitado(b_exclui_vencimento); });
    ui::on(b_add_vencimento, &QAbstractButton::clicked, this, [this] { b_add_vencimentoClick(); });
    ui::on(b_modifica_vencimento, &QAbstractButton::clicked, this, [this] { b_modifica_vencimentoClick(); });
    ui::on(b_exclui_vencimento, &QAbstractButton::clicked, this, [this] { b_exclui_vencimentoClick(); });
    // The double click is handed to the detail's own member, which opens the title through the
    // same modify button.
    ui::on(view_Titulo_Pagar, &QAbstractItemView::doubleClicked, this,
           [this] { m_detalhe.view_Titulo_PagarDblClick(view_Titulo_Pagar); });
}

TF_Nota_Entrada_Titulos::~TF_Nota_Entrada_Titulos() = default;

db::Query& TF_Nota_Entrada_Titulos::Nota() const
{
    return *m_detalhe.Lista->Q_Nota_Entrada;
}

// Read from the header at each call and not kept, because adding a title may save the header
// first.
QVariant TF_Nota_Entrada_Titulos::nota() const
{
    return Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
}

// The detail owns the way the list is opened; going through it also brings back the hooks' work,
// the total and the button states.
void TF_Nota_Entrada_Titulos::reabre()
{
    m_detalhe.abreTitulosPagar();
}

// Formats the value columns that are present, then sets the total and the buttons. The scroll
// handler is called directly so that an empty list gets its buttons set as well.
void TF_Nota_Entrada_Titulos::Q_Titulo_PagarAfterOpen(db::Dataset& d)
{
    for (const char* c : {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_TOTAL", "DESPESAS", "ABATIMENTO", "DESCONTO",
                          "MULTA", "MORA_DIARIA"})
        if (db::Field* f = d.findField(QLatin1String(c)))
            f->setDisplayFormat(QStringLiteral(",0.00"));
    atualizaTotal();
    Q_Titulo_PagarAfterScroll(d);
}

// Sums by row index without moving the cursor, so the selected title stays and no scroll handling
// is set off. A null value adds zero. The result is shown in the Brazilian manner: 1234.5 becomes
// 1.234,50.
void TF_Nota_Entrada_Titulos::atualizaTotal()
{
    db::Query& q = *m_detalhe.Q_Titulo_Pagar;
    double total = 0;
    for (int i = 0; i < q.recordCount(); ++i)
        total += q.fieldByName(QStringLiteral("VALOR_TITULO")).valueAt(i).toDouble();
    lblTotal->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(ArredondaDecimal(total, 2), 'f', 2));
}

// A closed invoice keeps the buttons the screen state gave them.
void TF_Nota_Entrada_Titulos::Q_Titulo_PagarAfterScroll(db::Dataset& d)
{
    // Without an open header there is no state to judge by, so the buttons are left alone as well.
    if (!Nota().active() || Nota().fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("F"))
        return;
    if (!d.active() || d.isEmpty()) {
        b_modifica_vencimento->setEnabled(false);
        b_exclui_vencimento->setEnabled(false);
    } else {
        // A title that came from a tax entry may be opened for change but not deleted from this
        // list. With v_credito_icms_ativo_permanente other than zero both buttons are off.
        const bool livre = m_detalhe.v_credito_icms_ativo_permanente == 0;
        const bool deImposto = !d.fieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).isNull();
        b_modifica_vencimento->setEnabled(livre);
        b_exclui_vencimento->setEnabled(livre && !deImposto);
    }
    // The order matters: the general rule above comes first, the detail's rules may then override
    // it, and the lock for an undistributed value has the last word. Enabling a button after these
    // two calls would undo them.
    m_detalhe.controlaBotoesTitulosPagar();
    travaComResto();
}

// Whatever enabled them, the titles wait for the whole value to be distributed.
void TF_Nota_Entrada_Titulos::travaComResto()
{
    // The cost part may not exist yet when the first open or scroll arrives, hence the test.
    if (m_detalhe.Custo)
        m_detalhe.Custo->travaTitulosComResto();
}

// The company stays only where the user may work.
void TF_Nota_Entrada_Titulos::Q_Titulo_PagarBeforePost(db::Dataset& d)
{
    // The lookup searches the company by its own code with the permission as an extra condition. A
    // permitted company comes back as itself; for another no row is found and the field does not
    // keep the typed code.
    db::Field& empresa = d.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
    empresa.setValue(BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("CODIGO_EMPRESA"),
                                QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("korva.permissao_empresa(codigo_empresa) = 1"),
                                empresa.value()));
}

// When the screen is enabled, the add button follows it directly and the other two depend on the
// current row, so the scroll handler decides them. That handler returns early on a closed invoice,
// which is why the detail's rules and the lock are applied again here at the end.
void TF_Nota_Entrada_Titulos::ativaDesativaTela(bool Ativa)
{
    b_add_vencimento->setEnabled(Ativa);
    if (!Ativa) {
        b_modifica_vencimento->setEnabled(false);
        b_exclui_vencimento->setEnabled(false);
    } else {
        Q_Titulo_PagarAfterScroll(*m_detalhe.Q_Titulo_Pagar);
    }
    m_detalhe.controlaBotoesTitulosPagar();
    travaComResto();
}

// Tells whether the invoice's titles come from a carrier's plan: the category must be marked as
// freight, the supplier's carrier must have parameter rules and the installation must have the
// freight closing switched on. The query is reopened at each call, and as a side effect stays open
// on its first row, which the plan generation needs.
bool TF_Nota_Entrada_Titulos::planoAutomatico()
{
    Q_VerificaTransportadora->close();
    Q_VerificaTransportadora->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota());
    Q_VerificaTransportadora->open();
    Q_VerificaTransportadora->first();
    return !Q_VerificaTransportadora->isEmpty()
           && Q_VerificaTransportadora->fieldByName(QStringLiteral("GERA_TITULO_FRETE_AUTO")).asFloat() != 0;
}

// A null or zero kind is refused without asking the database; any other needs a row that grants it
// to the current user.
bool TF_Nota_Entrada_Titulos::especiePermitida(const QVariant& especie) const
{
    if (especie.isNull() || especie.toDouble() == 0)
        return false;
    db::Query q(nullptr, sessao(Nota()));
    q.setSql(S("SELECT /*PRG #1754*/ 1 FROM KORVA_FIN.ESPECIE_TITULO_USUARIO WHERE SEQUENCIAL_ESPECIE_TITULO = :ESPECIE"
               " AND USUARIO = :USUARIO"));
    q.paramByName(QStringLiteral("ESPECIE")).setValue(especie);
    q.paramByName(QStringLiteral("USUARIO")).setAsString(usuario());
    q.open();
    return !q.isEmpty();
}

// The database function builds the number from the invoice, the company's complement setting and
// the header's complement number. It is asked again for each installment, after the earlier ones
// have been inserted in the same transaction.
QString TF_Nota_Entrada_Titulos::numeroTitulo()
{
    db::Query& n = Nota();
    db::Query q(nullptr, sessao(n));
    q.setSql(S("SELECT /*PRG #1754*/ KORVA_FIN.COMPLEMENTO_TITULO(:P_SEQUENCIAL_NOTA_ENTRADA,"
               " (SELECT PM.COMPLEMENTO_TITULO FROM KORVA_MAT.PARAMETRO_MATERIAIS PM WHERE PM.CODIGO_EMPRESA = :EMPRESA),"
               " CAST(:P_NUMERO_COMPLEMENTO AS numeric)) P_COMPLEMENTO_TITULO_NUMERO"));
    q.paramByName(QStringLiteral("P_SEQUENCIAL_NOTA_ENTRADA")).setValue(nota());
    q.paramByName(QStringLiteral("EMPRESA")).setValue(n.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    q.paramByName(QStringLiteral("P_NUMERO_COMPLEMENTO")).setValue(n.fieldByName(QStringLiteral("NUMERO_COMPLEMENTO")).value());
    q.open();
    return q.fieldByName(QStringLiteral("P_COMPLEMENTO_TITULO_NUMERO")).asString();
}

void TF_Nota_Entrada_Titulos::b_add_vencimentoClick()
{
    // This check comes before the test of the button, so it also runs when the button turns out to
    // be disabled; since it may change the button's state, that state is read only afterwards.
    m_detalhe.verificaDivergenciaRateioItem();
    if (!b_add_vencimento->isEnabled())
        return;
    // Withheld taxes that should produce titles need their parameters first; the method has
    // already told the user which ones lack them.
    if (!m_detalhe.Valida_GeracaoTitPagar_ImpostosRetidos(nota().toDouble()))
        return;
    m_detalhe.flag = QStringLiteral("Adiciona");
    db::Query& n = Nota();
    // The header is saved before anything is computed: the sums below read the database by the
    // invoice's key, and the titles will refer to that stored row.
    detalhe_apoio::gravaCabecalhoEmEdicao(m_detalhe);
    db::Session* s = sessao(n);
    const QVariant chave = nota();
    const double total = n.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat();
    // Runs a one-column sum for this invoice and gives zero when there is no row, so the callers
    // need no null handling.
    auto soma = [&](const char* sql) {
        db::Query q(nullptr, s);
        q.setSql(QString::fromUtf8(sql));
        q.paramByName(QStringLiteral("NOTA")).setValue(chave);
        q.open();
        return q.isEmpty() ? 0.0 : q.fields().at(0)->asFloat();
    };

    // Settled advances of the supplier are attached first.
    if (total > soma("SELECT /*PRG #1754*/ NVL(SUM(VALOR_PAGO), 0) FROM KORVA_MAT.VENCIMENTOS_NOTA"
                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"))
        m_detalhe.AdicionaAdiantamentos();

    // Summed again because advances may just have been attached. Unlike the sum above it leaves
    // out titles made from tax entries. With a total of 1000, an advance of 300 and a tax title of
    // 50, this gives 300, and 700 remains to be billed.
    const double adiantado = soma(
        "SELECT /*PRG #1754*/ NVL(SUM(V.VALOR_PAGO), 0) FROM KORVA_MAT.VENCIMENTOS_NOTA V"
        " JOIN KORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR"
        " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL");
    if (adiantado == 0 && total == 0) {
        ui::Dialogs::instance().warning(S("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"));
        return;
    }
    // Only a total below the advances is refused. When the two are equal the amount to bill is
    // zero, and the handler ends further down without a warning.
    if (total < adiantado) {
        ui::Dialogs::instance().warning(
            S("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"));
        return;
    }
    const double aFaturar = total - adiantado;
    // Counts a tax withheld at source when it generates its own title and is marked for the
    // financial value, or when it generates no title. One that generates a title without that mark
    // is not deducted.
    const double retido = soma(
        "SELECT /*PRG #1754*/ NVL(SUM(TE.IMPOSTO_CREDITADO), 0) FROM KORVA_MAT.TRIBUTACAO_ENTRADA TE"
        " JOIN KORVA_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = TE.CODIGO_TIPO_IMPOSTO"
        " WHERE TE.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND TI.RETENCAO_FONTE = 1"
        " AND ((TI.GERA_TITULO_PAGAR = 1 AND TI.CONSIDERA_VALOR_FINANCEIRO = 1) OR NVL(TI.GERA_TITULO_PAGAR, 0) = 0)");

    // The common ending: reload the titles, mark the detail as saved and let the screen work out
    // its fields again. It is called directly when nothing is left to bill and by a scope guard
    // once titles are being made.
    const auto fim = [this] {
        reabre();
        m_detalhe.nao_gravou_detalhe = false;
        m_detalhe.habilitaDesabilitaCampos();
    };
    // Each amount is rounded to cents before the comparison, so a remainder of fractions of a cent
    // does not give rise to a title. Advances attached above still have to appear, hence the
    // common ending.
    if (!(ArredondaDecimal(aFaturar, 2) - ArredondaDecimal(retido, 2) > 0)) {
        fim();
        return;
    }

    // Collection company: the finance parameter, else the user's place, else the session's.
    const QVariant empresa = n.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
    // The first lookup goes by the session's company, while the user's own collection place below
    // goes by the invoice's company. The second is asked only when the first gives null.
    QVariant cobranca = BuscaValor(QStringLiteral("KORVA_FIN.PARAMETROS"), QStringLiteral("CODIGO_EMPRESA_LOCAL_TIT_PAGAR"),
                                   QStringLiteral("CODIGO_EMPRESA"), QString(), EmpresaAtual());
    if (cobranca.isNull()) {
        db::Query l(nullptr, s);
        l.setSql(S("SELECT /*PRG #1754*/ CODIGO_EMPRESA_LOCAL FROM KORVA_FIN.PARAMETRO_LOCAL_COBRANCA"
                   " WHERE USUARIO = :USUARIO AND CODIGO_EMPRESA = :EMPRESA"));
        l.paramByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco().trimmed());
        l.paramByName(QStringLiteral("EMPRESA")).setValue(empresa);
        l.open();
        cobranca = l.isEmpty() ? EmpresaAtual() : l.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).value();
    }

    // Creditor: the supplier, else a customer that is also a supplier.
    double credor = n.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat();
    // With no supplier on the header, the customer's code is used as the creditor's code, provided
    // its entity also has the supplier type. Otherwise Abort ends the handler here, before any
    // title is made.
    if (credor == 0) {
        db::Query c(nullptr, s);
        c.setSql(S("SELECT /*PRG #1754*/ 1 FROM KORVA_VEN.ENTIDADE E JOIN KORVA_VEN.RELACIONAMENTO_ENTIDADE R"
                   " ON R.ID_ENTIDADE = E.ID_ENTIDADE JOIN KORVA_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE"
                   " WHERE E.CODIGO_ENTIDADE = :CLIENTE AND T.CODIGO_TIPO_ENTIDADE = 3"));
        c.paramByName(QStringLiteral("CLIENTE")).setValue(n.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
        c.open();
        if (c.isEmpty()) {
            ui::Dialogs::instance().warning(S("Atenção! Este cliente não é um fornecedor!"));
            ui::Abort();
        }
        credor = n.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat();
    }

    // From here on both roads may end early through Abort or a database error, so the ending is
    // tied to the scope and runs in those cases too.
    const auto sempre = qScopeGuard(fim);
    // This call also loads the plan rows that the next one reads; the automatic road depends on it
    // having run just before for the same invoice.
    if (planoAutomatico())
        geraTitulosAutomaticos(aFaturar, retido, credor, cobranca);
    else
        geraTituloPelasTelas(aFaturar, retido, credor, cobranca);
}

// Decision: the withheld taxes are deducted once, from the plan's amount; the
// shares are of what is left and the last installment takes the rest.
void TF_Nota_Entrada_Titulos::geraTitulosAutomaticos(double valor, double retido, double credor,
                                                     const QVariant& cobranca)
{
    // Writes one title per plan row without opening a screen. It expects Q_VerificaTransportadora
    // open for this invoice, as planoAutomatico leaves it.
    db::Query& n = Nota();
    db::Session* s = sessao(n);
    {
        // The user's right to the category's title kind is tested before anything is written, so a
        // refusal leaves no installment behind.
        db::Query e(nullptr, s);
        e.setSql(S("SELECT /*PRG #1754*/ 1 FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA C JOIN KORVA_FIN.ESPECIE_TITULO_USUARIO U"
                   " ON U.SEQUENCIAL_ESPECIE_TITULO = C.SEQUENCIAL_ESPECIE_TITULO"
                   " WHERE C.SEQUENCIAL_CATEGORIA = :CATEGORIA AND U.USUARIO = :USUARIO"));
        e.paramByName(QStringLiteral("CATEGORIA")).setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).value());
        e.paramByName(QStringLiteral("USUARIO")).setAsString(usuario());
        e.open();
        if (e.isEmpty()) {
            ui::Dialogs::instance().warning(S("Espécie de Título não permitida para o usuário! Por favor, verifique!"));
            ui::Abort();
        }
    }
    // Each part is rounded before the subtraction and the result once more, so the shares below
    // start from an exact number of cents: 1000.00 less 110.00 gives 890.00.
    const double liquido = ArredondaDecimal(ArredondaDecimal(valor, 2) - ArredondaDecimal(retido, 2), 2);
    db::Query& plano = *Q_VerificaTransportadora;
    // All installments, their cost rows and the approval go in one transaction: if one statement
    // fails, no partial plan remains.
    s->transact([&] {
        double acumulado = 0;
        for (plano.first(); !plano.eof(); plano.next()) {
            auto f = [&plano](const char* c) { return plano.fieldByName(QLatin1String(c)).asFloat(); };
            // The key is drawn beforehand because the cost routine and the approval below need it
            // after the insert.
            const double chave = s->nextval(QStringLiteral("korva_fin.sq_titulo_pagar"));
            double parcela;
            // With 890.00 in three parts of 33.33, 33.33 and 33.34 percent, the first two are
            // 296.64 each and the last takes 890.00 less 593.28, that is 296.72. The sum is
            // therefore exact whatever the percentages add up to. Carrier rules without any
            // installment give one row whose two numbers are both null, so they compare equal and
            // one title takes the whole amount.
            if (f("NUMERO") != f("ULTIMA_PARCELA")) {
                parcela = ArredondaDecimal(f("PERCENTUAL") * liquido / 100, 2);
                acumulado += parcela;
            } else {
                parcela = ArredondaDecimal(liquido - acumulado, 2);
            }
            db::Params p;
            p.add(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsFloat(chave);
            p.add(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(credor);
            // Passed as a whole number of days, typed as an integer to suit the cast in the
            // statement, which adds it to the entry date.
            p.add(QStringLiteral("DIAS"), db::DataType::Integer).setValue(qlonglong(f("DIAS_VENCIMENTO")));
            p.add(QStringLiteral("VALOR")).setAsFloat(parcela);
            p.add(QStringLiteral("NUMERO_TITULO"), db::DataType::String).setAsString(numeroTitulo());
            p.add(QStringLiteral("CODIGO_EMPRESA_LOCAL")).setValue(cobranca);
            p.add(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota());
            p.add(QStringLiteral("USUARIO"), db::DataType::String).setAsString(UsuarioBanco().trimmed());
            s->exec(QString::fromUtf8(kSqlGeraTitulo), p);
            db::Params c;
            c.add(QStringLiteral("NOTA")).setValue(nota());
            c.add(QStringLiteral("TITULO")).setAsFloat(chave);
            // Builds the cost distribution of this title. It follows the insert because the
            // routine receives the key of a title that must already be there, and it shares the
            // transaction.
            s->exec(S("SELECT /*PRG #1754*/ KORVA_MAT.PKG_NOTA_ENTRADA_CUSTO__GERA_CUSTO_TITULO_PAGAR(:NOTA, :TITULO)"), c);
            // With the criterion 'S', the first installment of a plan of two or more is approved
            // at once; the others keep their state. A plan without a criterion reads as 'T' and
            // skips this, as does a plan with a single installment.
            if (plano.fieldByName(QStringLiteral("CRITERIO_APROVACAO_PARCELAS")).asString() == QLatin1String("S")
                && f("NUMERO") == 1 && f("ULTIMA_PARCELA") > 1) {
                db::Params a;
                a.add(QStringLiteral("TITULO")).setAsFloat(chave);
                s->exec(S("UPDATE /*PRG #1754*/ KORVA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A'"
                          " WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO AND NVL(SITUACAO_APROVACAO, ' ') <> 'A'"),
                        a);
            }
        }
    });
    reabre();
    m_detalhe.Q_Titulo_Pagar->last();
}

// Creates the title list screen without showing it and opens its query on one key, with the three
// state filters set to 'S' so that the title's state does not hide it. The caller owns the
// returned object; F_Titulo_Pagar merely points to it, so the caller has to clear that pointer
// before the object dies.
std::unique_ptr<TF_Titulo_Pagar> TF_Nota_Entrada_Titulos::abreTituloPagar(double chave)
{
    auto lista = std::make_unique<TF_Titulo_Pagar>(&m_detalhe);
    F_Titulo_Pagar = lista.get();
    if (!lista->Q_Empresa->active())
        lista->Q_Empresa->open();
    db::Query& q = *lista->Q_TituloPagar;
    q.close();
    q.paramByName(QStringLiteral("CHAVE")).setAsFloat(chave);
    q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(0);
    for (const char* c : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.paramByName(QLatin1String(c)).setAsString(QStringLiteral("S"));
    q.open();
    return lista;
}

// Prepares a single title through the title screens and lets the user finish it in the detail. The
// steps are: check the kind, work out the due date, insert and prefill, store it beforehand where
// configured, show the detail, and clear away what was not saved.
void TF_Nota_Entrada_Titulos::geraTituloPelasTelas(double valor, double retido, double credor,
                                                   const QVariant& cobranca)
{
    db::Query& n = Nota();
    db::Session* s = sessao(n);
    const QVariant empresa = n.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
    QVariant especie = BuscaValor(QStringLiteral("KORVA_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                                  QStringLiteral("SEQUENCIAL_CATEGORIA"), QString(),
                                  n.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).value());
    // The category's kind is tried first, then the default of the company's materials parameters.
    // If the user has a right to neither, Abort stops here, before the title screens are created.
    if (!especiePermitida(especie)) {
        especie = BuscaValor(QStringLiteral("KORVA_MAT.PARAMETRO_MATERIAIS"), QStringLiteral("SEQUENCIAL_ESPECIE_DEFAULT"),
                             QStringLiteral("CODIGO_EMPRESA"), QString(), empresa);
        if (!especiePermitida(especie)) {
            ui::Dialogs::instance().error(S("Espécie de Título não permitida para o usuário! Verifique!"));
            ui::Abort();
        }
    }

    // The suggested first due date of the linked purchase orders.
    QString sugerido;
    // Asked only when orders are linked; sugerido is filled by reference, and an empty text later
    // means that there is no suggestion.
    if (m_detalhe.Ordens && !m_detalhe.Ordens->Q_Ordem_Compra_Entregue->isEmpty())
        m_detalhe.VencimentoSugerido(1, sugerido);

    // The base due date is the entry date, moved on by the company's minimum number of days when
    // that is above zero. Without a parameter row, or with zero days, the entry date stands.
    QDateTime vencimento = n.fieldByName(QStringLiteral("DATA_ENTRADA")).asDateTime();
    {
        db::Query p(nullptr, s);
        p.setSql(S("SELECT /*PRG #1754*/ P.DIAS_MINIMO_VENCIMENTO, CAST(:DATA_ENTRADA AS timestamp)"
                   " + NVL(P.DIAS_MINIMO_VENCIMENTO, 0) * INTERVAL '1 day' DATA_VENCIMENTO"
                   " FROM KORVA_FIN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
        p.paramByName(QStringLiteral("DATA_ENTRADA")).setValue(n.fieldByName(QStringLiteral("DATA_ENTRADA")).value());
        p.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
        p.open();
        if (!p.isEmpty() && p.fieldByName(QStringLiteral("DIAS_MINIMO_VENCIMENTO")).asFloat() > 0)
            vencimento = p.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime();
    }
    // A suggestion can only postpone the due date. With entry on 1 June and a minimum of 10 days
    // the base is 11 June: a suggested 05/06 leaves it there, a suggested 20/06 moves it to 20
    // June. A text that is not a date in that form is replaced by the server's date. The flag is
    // cleared in the other branch so that it does not linger from an earlier title.
    if (!sugerido.isEmpty()) {
        m_detalhe.InsereDataVencimentoTitulo = QStringLiteral("S");
        QDate d = QDate::fromString(sugerido, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            d = DataServidor().date();
        if (d > vencimento.date())
            vencimento = QDateTime(d, QTime());
    } else {
        m_detalhe.InsereDataVencimentoTitulo.clear();
    }

    // The key given here only serves to open the query; the title itself is the row inserted next.
    std::unique_ptr<TF_Titulo_Pagar> lista = abreTituloPagar(1);
    // Declared after lista, so it runs first on the way out: the global pointer is cleared before
    // the screen it points to is destroyed, also when an exception passes through.
    const auto solta = qScopeGuard([] { F_Titulo_Pagar = nullptr; });
    lista->titulo = true;
    db::Query& t = *lista->Q_TituloPagar;
    t.insert();
    auto campo = [&t](const char* c) -> db::Field& { return t.fieldByName(QLatin1String(c)); };
    // The key is read from the row just inserted, so the query must have set it on insert. It is
    // kept aside for the early storing and the clean-up, when the row may no longer be current.
    const double chave = campo("SEQUENCIAL_TITULO_PAGAR").asFloat();
    campo("SEQUENCIAL_NOTA_ENTRADA").setValue(nota());
    campo("CODIGO_EMPRESA").setValue(empresa);
    campo("CODIGO_EMPRESA_LOCAL").setValue(cobranca);
    campo("CODIGO_FORNECEDOR").setAsFloat(credor);
    campo("DATA_EMISSAO").setValue(n.fieldByName(QStringLiteral("DATA_ENTRADA")).value());
    campo("DATA_VENCIMENTO_ORIGINAL").setAsDateTime(vencimento);
    campo("DATA_VENCIMENTO").setAsDateTime(vencimento);
    campo("ORIGEM").setAsString(QStringLiteral("M"));
    // One title takes the whole remainder, net of the withheld taxes; the user may still change it
    // in the detail.
    campo("VALOR").setAsFloat(valor - retido);
    campo("NUMERO_TITULO_BANCO").setAsString(QStringLiteral("."));
    campo("CODIGO_EMPENHO").setValue(BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("CODIGO_EMPENHO"),
                                                QStringLiteral("CODIGO_FORNECEDOR"), QString(),
                                                n.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value()));
    campo("CODIGO_INDICE").setValue(n.fieldByName(QStringLiteral("CODIGO_INDICE")).value());
    // The description and the supplier's name below are for display and are filled only if the
    // query has those columns.
    if (db::Field* d = t.findField(QStringLiteral("DESCRICAO_INDICE")))
        if (db::Field* i = n.findField(QStringLiteral("DESCRICAO_INDICE")))
            d->setValue(i->value());
    campo("NUMERO_TITULO").setAsString(numeroTitulo());
    if (db::Field* r = t.findField(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")))
        r->setValue(BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                               QStringLiteral("CODIGO_FORNECEDOR"), QString(), credor));

    // Remembers whether the title was in the database before the detail opened; the clean-up at
    // the end must not remove such a title.
    const bool gravado = gravaTituloNovo(t, chave);

    // The detail is opened for this one title, so New is taken away from the tool bar, the menu
    // and the keyboard alike; leaving the shortcut would still reach it. The origin is locked as
    // well, because it was set above for the invoice.
    TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
    d.Novo1->setShortcut(QKeySequence());
    d.AtivaOuDesativa = true;
    ToolBarBand::setButtonVisible(d.B_Novo, false);
    d.Novo1->setVisible(false);
    d.Novo1->setEnabled(false);
    d.RG_Origem->setEnabled(false);
    // Reset before the screen opens, so that its value afterwards speaks of this session alone.
    d.nao_gravou = false;
    ui::Dialogs::instance().showModal(&d);
    // Closing the detail may leave the row in edit or insert; it is cancelled before the query
    // goes away with the list screen.
    if (DetailSave::editing(&t))
        t.cancel();
    // A title the detail did not save leaves nothing behind, its distribution
    // going with it (one stored before the detail opened stays: declining
    // changes keeps it as stored).
    db::Params p;
    // Three things must hold before the delete: the title was not stored beforehand, the detail
    // reports that it did not save, and the row does exist. The user's normal save therefore keeps
    // the title.
    p.add(QStringLiteral("CHAVE")).setAsFloat(chave);
    if (!gravado && d.nao_gravou
        && s->exec(S("SELECT 1 FROM KORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"), p).rows() > 0)
        s->exec(S("DELETE /*PRG #1754*/ FROM KORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"), p);
}

// Where the installation asks it the new title is stored before its detail
// opens, with one cost row from a linked order's account, and reopened alone.
// The title and its cost row are written in one transaction.
bool TF_Nota_Entrada_Titulos::gravaTituloNovo(db::Query& t, double chave)
{
    // Any setting other than 1 leaves the new row in insert, and the detail alone decides whether
    // it is stored.
    if (BuscaConfig(QStringLiteral("insere_titulo_automatico_nf")).toDouble() != 1)
        return false;
    // A title without a positive value is not stored ahead; the insertion is cancelled and the
    // caller learns that nothing was written.
    if (t.fieldByName(QStringLiteral("VALOR")).asFloat() <= 0) {
        t.cancel();
        return false;
    }
    db::Session* s = t.session() ? t.session() : db::Session::defaultSession();
    // The post only closes the row in the dataset; applyUpdates sends it inside the transaction,
    // followed by the cost row, which needs the title to exist.
    t.post();
    s->transact([&] {
        t.applyUpdates();
        db::Params p;
        p.add(QStringLiteral("CHAVE")).setAsFloat(chave);
        s->exec(QString::fromUtf8(kSqlCustoTituloNovo), p);
    });
    // The pending changes are marked as done only after the transaction has ended well. A failure
    // leaves by exception before this line.
    t.commitUpdates();
    t.close();
    // The query still holds the key it was first opened with, so it is set to the new title's key;
    // the row is then put in edit for the detail that opens next.
    t.paramByName(QStringLiteral("CHAVE")).setAsFloat(chave);
    t.open();
    t.edit();
    return true;
}

void TF_Nota_Entrada_Titulos::b_modifica_vencimentoClick()
{
    // Opens the selected title in the title screens through their own change action and reloads
    // the list afterwards, whether or not something was changed.
    db::Query& q = *m_detalhe.Q_Titulo_Pagar;
    if (!b_modifica_vencimento->isEnabled() || !q.active() || q.isEmpty())
        return;
    m_detalhe.flag = QStringLiteral("Modifica");
    vNotaImportadaXML = false;
    const double chave = q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    {
        std::unique_ptr<TF_Titulo_Pagar> lista = abreTituloPagar(chave);
        const auto solta = qScopeGuard([] { F_Titulo_Pagar = nullptr; });
        // The title is in the list, but the title screen's own query does not return it: this is
        // taken as a lack of rights, and nothing is opened.
        if (lista->Q_TituloPagar->isEmpty()) {
            ui::Dialogs::instance().information(S("Usuário não possui direitos para alterar este vencimento !"));
        } else {
            TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
            ToolBarBand::setButtonVisible(d.B_Novo, false);
            d.Novo1->setVisible(false);
            d.Novo1->setEnabled(false);
            d.Novo1->setShortcut(QKeySequence());
                    d.RG_Origem->setEnabled(false);
            // The detail is told to treat the invoice as closed when its situation begins with C,
            // F or R, or when the titles follow a carrier's plan. An empty situation gives a null
            // character, which matches none of the letters.
            const QString situacao = Nota().fieldByName(QStringLiteral("SITUACAO")).asString();
            const QChar letra = situacao.isEmpty() ? QChar() : situacao.at(0);
            d.v_nota_entrada_fechado = letra == u'C' || letra == u'F' || letra == u'R' || planoAutomatico();
            lista->B_AlteraClick(lista->B_Altera);
        }
    }
    // Comes after the inner block, so the title screens are already gone and F_Titulo_Pagar is
    // cleared when the list is read again.
    reabre();
}

// Removal takes one of three roads: under a carrier's plan the database routine removes the plan's
// titles together, advances and titles of origin 'T' are only detached, and the remaining ones are
// deleted through the title screens.
void TF_Nota_Entrada_Titulos::b_exclui_vencimentoClick()
{
    db::Query& q = *m_detalhe.Q_Titulo_Pagar;
    if (!b_exclui_vencimento->isEnabled() || !q.active() || q.isEmpty())
        return;
    // Off while the removal runs, so a further click or key during the dialogs below does not
    // start a second one.
    b_exclui_vencimento->setEnabled(false);
    const auto volta = qScopeGuard([this, &q] {
        b_exclui_vencimento->setEnabled(q.active() && !q.isEmpty() && m_detalhe.v_credito_icms_ativo_permanente == 0);
    });
    db::Session* s = sessao(Nota());
    db::Params nota_;
    nota_.add(QStringLiteral("NOTA")).setValue(nota());
    // Under a plan the selected row does not matter: the routine receives only the invoice,
    // because removing one installment would leave the others without the total they were shared
    // from.
    if (planoAutomatico()) {
        s->transact([&] {
            s->exec(S("SELECT /*PRG #1754*/ KORVA_MAT.PKG_NOTA_ENTRADA__EXCLUI_TITULOS_PLANO(:NOTA)"), nota_);
        });
        reabre();
        return;
    }
    // Origin and key are taken now, while the cursor is on the chosen title; reopening the list
    // may move it.
    const QString origem = q.fieldByName(QStringLiteral("ORIGEM")).asString();
    const double chave = q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    // These titles exist apart from the invoice, so only the tie is cut. The question is asked for
    // an advance ('A'); a title of origin 'T' is detached without it.
    if (origem == QLatin1String("A") || origem == QLatin1String("T")) {
        if (origem == QLatin1String("A")
            && ui::Dialogs::instance().message(S("Deseja DESVINCULAR o título de adiantamento da Nota?"),
                                               ui::MsgType::Confirmation, ui::Yes | ui::No)
                   != ui::Yes)
            return;
        db::Params p;
        p.add(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsFloat(chave);
        p.add(QStringLiteral("NOTA")).setValue(nota());
        // The tie is held in two places, the invoice key on the title and the row in
        // VENCIMENTOS_NOTA. Both go in one transaction, so that neither is left without the other.
        s->transact([&] {
            s->exec(S("Update Korva_Fin.Titulo_Pagar set sequencial_nota_entrada = null"
                      " Where Sequencial_titulo_pagar = :sequencial_titulo_pagar"),
                    p);
            s->exec(S("DELETE /*PRG #1754*/ FROM KORVA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                      " AND SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
                    p);
        });
        reabre();
        return;
    }
    const QVariant tributacao = q.fieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).value();
    {
        // The title is opened by key in the title screens first, which shows whether the user may
        // reach it; an empty result ends with a message and deletes nothing.
        std::unique_ptr<TF_Titulo_Pagar> lista = abreTituloPagar(chave);
        const auto solta = qScopeGuard([] { F_Titulo_Pagar = nullptr; });
        if (lista->Q_TituloPagar->isEmpty()) {
            ui::Dialogs::instance().information(S("Usuário não possui direitos para excluir este vencimento !"));
        } else {
            lista->v_origem = QStringLiteral("O");
            // While the detail still counts as unsaved, the row is removed directly from the
            // list's query; otherwise the title detail's own deletion does it.
            if (m_detalhe.nao_gravou_detalhe)
                DetailSave::remove(q, {});
            else
                F_Titulo_Pagar_Detalhe->ExcluiRegistro(q);
        }
    }
    (void)tributacao;
    reabre();
    m_detalhe.habilitaDesabilitaCampos();
}

// ---- The detail's members of the financial tab ------------------------------

void TF_Nota_Entrada_Detalhe_Novo::controlaBotoesTitulosPagar()
{
    // The detail may ask for the button states before the financial part has been created.
    if (!Titulos)
        return;
    TF_Nota_Entrada_Titulos& t = *Titulos;
    // Value 2 closes the whole group and returns at once, ahead of the contract rule below.
    if (vObrigatorioTituloPagar == 2) {
        for (ui::SpeedButton* b : {t.b_add_vencimento, t.b_modifica_vencimento, t.b_exclui_vencimento})
            b->setEnabled(false);
        return;
    }
    // For other values the buttons keep what the scroll handler gave them. With 1, titles can be
    // neither added nor deleted here, and changing one needs an existing row and
    // v_credito_icms_ativo_permanente equal to zero.
    if (contrato_despesa != 1)
        return;
    const bool titulos = Q_Titulo_Pagar->active() && !Q_Titulo_Pagar->isEmpty();
    t.b_add_vencimento->setEnabled(false);
    t.b_exclui_vencimento->setEnabled(false);
    t.b_modifica_vencimento->setEnabled(titulos && v_credito_icms_ativo_permanente == 0);
}

void TF_Nota_Entrada_Detalhe_Novo::view_Titulo_PagarDblClick(QObject*)
{
    // Goes through the button, so a double click does nothing when changing a title is blocked.
    if (Titulos && Titulos->b_modifica_vencimento->isEnabled())
        Titulos->b_modifica_vencimento->click();
}

bool TF_Nota_Entrada_Detalhe_Novo::Valida_GeracaoTitPagar_ImpostosRetidos(double SequencialNotaEntrada)
{
    db::Query q(nullptr, Nota().session());
    // Finds the taxes on this invoice that are withheld at source and set to generate a title, but
    // have no title parameters for the invoice's company. Grouping gives each tax type once,
    // however many entries it has.
    q.setSql(S("SELECT /*PRG #1754*/ TI.CODIGO_TIPO_IMPOSTO, TI.DESCRICAO, SUM(TE.IMPOSTO_CREDITADO) VALOR"
               " FROM KORVA_MAT.TRIBUTACAO_ENTRADA TE JOIN KORVA_MAT.NOTA_ENTRADA N"
               " ON N.SEQUENCIAL_NOTA_ENTRADA = TE.SEQUENCIAL_NOTA_ENTRADA"
               " JOIN KORVA_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = TE.CODIGO_TIPO_IMPOSTO"
               " WHERE TE.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND TI.RETENCAO_FONTE = 1 AND TI.GERA_TITULO_PAGAR = 1"
               " AND NOT EXISTS (SELECT 1 FROM KORVA_FIS.TIPO_IMPOSTO_TITULO TT"
               " WHERE TT.CODIGO_TIPO_IMPOSTO = TI.CODIGO_TIPO_IMPOSTO AND TT.CODIGO_EMPRESA = N.CODIGO_EMPRESA)"
               " GROUP BY TI.CODIGO_TIPO_IMPOSTO, TI.DESCRICAO ORDER BY TI.CODIGO_TIPO_IMPOSTO"));
    q.paramByName(QStringLiteral("NOTA")).setAsFloat(SequencialNotaEntrada);
    q.open();
    // No such tax means the titles can be generated; this also covers an invoice without withheld
    // taxes.
    if (q.isEmpty())
        return true;
    QString texto = S("Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!\r\n"
                      "Tipo Imposto: ");
    // Each missing type goes on a line of its own as code and description, so code 7 with the
    // description ABC reads 7-ABC. The user gets the full list at once instead of one type per
    // attempt.
    for (q.first(); !q.eof(); q.next())
        texto += S("\r\n") + q.fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).asString() + S("-")
                 + q.fieldByName(QStringLiteral("DESCRICAO")).asString();
    ui::Dialogs::instance().message(texto, ui::MsgType::Warning, ui::Ok, S("Atenção"));
    // The caller stops on this before it saves the header or attaches advances.
    return false;
}

} // namespace korva
