// The freight payment of a load list: its fields' rules, its components and
// term installments, and the checks that keep it consistent on closing.
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"

#include "billing/detalhe_romaneio/DetalheRomaneioComum.h"
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_RomaneioCompPagFrete.h"
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_RomaneioInfoPagPrazo.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal5.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace korva {

TF_Faturamento_Detalhe_RomaneioPagamentoFrete* F_Faturamento_Detalhe_RomaneioPagamentoFrete = nullptr;

namespace {

// Used by the before-post handlers: leaving through ui::Abort() keeps the row from being posted.
// The noreturn promise means that Abort() must not return, and the callers rely on it by going
// straight on to the next check.
[[noreturn]] void recusa(const QString& texto)
{
    ui::Dialogs::instance().warning(texto);
    ui::Abort();
}

// Null, empty and all-blank contents count as empty, but a zero does not: "  " is empty while "0"
// is a filled field.
bool vazio(const db::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }

// The owner passed as parent frees the query, so callers keep the plain pointer and must not
// delete it.
db::Query* consulta(QObject* dono, const char* nome, const QString& sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSql(sql);
    return q;
}

// One answer of a check over the payment's stored rows, bound as numbers.
bool confere(const QString& sql, const std::initializer_list<std::pair<const char*, double>>& valores)
{
    // A query of its own reads the tables, not the rows held by the dialog's cached datasets, so a
    // change that is still pending there does not count in the check.
    db::Query q;
    q.setSql(sql);
    // Ids travel as double as well, which is exact for whole numbers up to 2 to the power of 53.
    for (const auto& [nome, valor] : valores)
        q.paramByName(QString::fromLatin1(nome)).setAsFloat(valor);
    q.open();
    // The statements passed in are aggregates without GROUP BY, which return one row even when no
    // row matches, so field 0 exists after opening. They must answer 1 for "holds" and 0
    // otherwise.
    return q.field(0).asFloat() == 1;
}

} // namespace

TF_Faturamento_Detalhe_RomaneioPagamentoFrete::TF_Faturamento_Detalhe_RomaneioPagamentoFrete(QWidget* parent)
    : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_Faturamento_Detalhe_RomaneioPagamentoFrete"));
    setWindowTitle(QStringLiteral("Detalhes Pagamento de Frete"));

    Q_TipoPagamento = consulta(this, "Q_TipoPagamento", QStringLiteral(R"sql(SELECT /*PRG#4407*/ CODIGO, CONCAT(CODIGO, ' - ', DESCRICAO) DESCRITIVO
  FROM KORVA_FIS.V_TIPO_PAGAMENTO_FRETE
 ORDER BY CODIGO)sql"));
    // The three choices are fixed in the statement instead of being read from a table. The casts
    // in the first row make both columns varchar, the type the combo's key is then compared with.
    Q_AntecipacaoParcela = consulta(this, "Q_AntecipacaoParcela", QStringLiteral(R"sql(SELECT /*PRG#4407*/ CODIGO, DESCRITIVO
  FROM (VALUES ('0'::varchar, '0 - Não permite antecipar '::varchar), ('1', '1 - Permite antecipar as parcelas'),
               ('2', '2 - Permite antecipar as parcelas mediante confirmação')) T (CODIGO, DESCRITIVO)
 ORDER BY CODIGO)sql"));
    Q_TipoComponente = consulta(this, "Q_TipoComponente", QStringLiteral(R"sql(SELECT /*PRG#4407*/ CODIGO, CONCAT(CODIGO, ' - ', DESCRICAO) DESCRITIVO
  FROM KORVA_FIS.V_TIPO_COMPONENTE_FRETE
 ORDER BY CODIGO)sql"));
    // The left join keeps a component whose type is not in the view; CONCAT treats the null
    // description as empty, so type 77 would show as "77 - ". DESCRITIVO is computed by this
    // select and not stored, so a changed type shows its new text after the query is reopened.
    Q_ComponentesPagFrete = consulta(this, "Q_ComponentesPagFrete", QStringLiteral(R"sql(SELECT /*PRG#4407*/ C.ID_ROM_COMPONENTES_PAG_FRETE, C.ID_ROMANEIO_PAGAMENTO_FRETE, C.TIPO_COMPONENTE,
       C.VALOR_COMPONENTE, C.DESCRICAO, CONCAT(C.TIPO_COMPONENTE, ' - ', T.DESCRICAO) DESCRITIVO
  FROM KORVA_FIS.ROM_COMPONENTES_PAG_FRETE C
  LEFT JOIN KORVA_FIS.V_TIPO_COMPONENTE_FRETE T ON T.CODIGO = C.TIPO_COMPONENTE
 WHERE C.ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE
 ORDER BY C.ID_ROM_COMPONENTES_PAG_FRETE)sql"));
    // With cached updates a posted row waits in memory until it is applied through the statements
    // below. They are written by hand because the select joins a view and carries a computed
    // column.
    Q_ComponentesPagFrete->setCachedUpdates(true);
    Q_ComponentesPagFrete->updateSql().insertSQL = QStringList{QStringLiteral(R"sql(INSERT /*PRG#4407*/ INTO KORVA_FIS.ROM_COMPONENTES_PAG_FRETE
       (ID_ROM_COMPONENTES_PAG_FRETE, ID_ROMANEIO_PAGAMENTO_FRETE, TIPO_COMPONENTE, VALOR_COMPONENTE, DESCRICAO)
VALUES (:ID_ROM_COMPONENTES_PAG_FRETE, :ID_ROMANEIO_PAGAMENTO_FRETE, :TIPO_COMPONENTE, :VALOR_COMPONENTE, :DESCRICAO))sql")};
    // The OLD_ parameter is the key as it was read, so the row is found by its stored identity.
    // The payment id is left out of the SET list: an edit cannot move a component to another
    // payment.
    Q_ComponentesPagFrete->updateSql().modifySQL = QStringList{QStringLiteral(R"sql(UPDATE /*PRG#4407*/ KORVA_FIS.ROM_COMPONENTES_PAG_FRETE
   SET TIPO_COMPONENTE = :TIPO_COMPONENTE, VALOR_COMPONENTE = :VALOR_COMPONENTE, DESCRICAO = :DESCRICAO
 WHERE ID_ROM_COMPONENTES_PAG_FRETE = :OLD_ID_ROM_COMPONENTES_PAG_FRETE)sql")};
    Q_ComponentesPagFrete->updateSql().deleteSQL = QStringList{QStringLiteral(R"sql(DELETE /*PRG#4407*/ FROM KORVA_FIS.ROM_COMPONENTES_PAG_FRETE
 WHERE ID_ROM_COMPONENTES_PAG_FRETE = :OLD_ID_ROM_COMPONENTES_PAG_FRETE)sql")};
    // Ordered by due date, with the key as tie-breaker so that installments due on the same day
    // keep a stable order.
    Q_InformacoesPagPrazo = consulta(this, "Q_InformacoesPagPrazo", QStringLiteral(R"sql(SELECT /*PRG#4407*/ ID_ROMANEIO_PAGAMENTO_PRAZO, ID_ROMANEIO_PAGAMENTO_FRETE, DATA_VENCIMENTO, VALOR_PARCELA
  FROM KORVA_FIS.ROMANEIO_PAGAMENTO_PRAZO
 WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE
 ORDER BY DATA_VENCIMENTO, ID_ROMANEIO_PAGAMENTO_PRAZO)sql"));
    Q_InformacoesPagPrazo->setCachedUpdates(true);
    // TRUNC drops the time of day, so 10 May 15:30 is stored as 10 May 00:00. VencimentoValido()
    // truncates its date in the same way, which makes the comparison one of whole days; the update
    // below must keep this too.
    Q_InformacoesPagPrazo->updateSql().insertSQL = QStringList{QStringLiteral(R"sql(INSERT /*PRG#4407*/ INTO KORVA_FIS.ROMANEIO_PAGAMENTO_PRAZO
       (ID_ROMANEIO_PAGAMENTO_PRAZO, ID_ROMANEIO_PAGAMENTO_FRETE, DATA_VENCIMENTO, VALOR_PARCELA)
VALUES (:ID_ROMANEIO_PAGAMENTO_PRAZO, :ID_ROMANEIO_PAGAMENTO_FRETE, TRUNC(:DATA_VENCIMENTO::timestamp), :VALOR_PARCELA))sql")};
    Q_InformacoesPagPrazo->updateSql().modifySQL = QStringList{QStringLiteral(R"sql(UPDATE /*PRG#4407*/ KORVA_FIS.ROMANEIO_PAGAMENTO_PRAZO
   SET DATA_VENCIMENTO = TRUNC(:DATA_VENCIMENTO::timestamp), VALOR_PARCELA = :VALOR_PARCELA
 WHERE ID_ROMANEIO_PAGAMENTO_PRAZO = :OLD_ID_ROMANEIO_PAGAMENTO_PRAZO)sql")};
    Q_InformacoesPagPrazo->updateSql().deleteSQL = QStringList{QStringLiteral(R"sql(DELETE /*PRG#4407*/ FROM KORVA_FIS.ROMANEIO_PAGAMENTO_PRAZO
 WHERE ID_ROMANEIO_PAGAMENTO_PRAZO = :OLD_ID_ROMANEIO_PAGAMENTO_PRAZO)sql")};
    DS_TipoPagamento = new ui::DataSource(Q_TipoPagamento, this);
    DS_AntecipacaoParcela = new ui::DataSource(Q_AntecipacaoParcela, this);
    DS_TipoComponente = new ui::DataSource(Q_TipoComponente, this);
    DS_ComponentesPagFrete = new ui::DataSource(Q_ComponentesPagFrete, this);
    DS_InformacoesPagPrazo = new ui::DataSource(Q_InformacoesPagPrazo, this);

    QGridLayout* g = detalhe_romaneio::corpoDialogo(*this, Band.Panel_ToolBar, 0);
    QWidget* corpo = g->parentWidget();
    // Bound to the main table once the dialog knows it (FormShow).
    const auto edit = [&](int linha, int coluna, const char* nome, const char* rotulo) {
        return detalhe_romaneio::editor(corpo, g, linha, coluna, nome, rotulo, "", nullptr);
    };
    const auto botao = [&](int linha, int coluna, const char* nome) {
        auto* b = new ui::SpeedButton({}, corpo);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QStringLiteral("..."));
        g->addWidget(b, linha, coluna);
        return b;
    };
    edtResponsavel = edit(0, 0, "edtResponsavel", "Responsável Pagamento");
    btnResponsavel = botao(0, 2, "btnResponsavel");
    lblResponsavel = new QLabel(corpo);
    g->addWidget(lblResponsavel, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Tipo do Pagamento"), corpo), 1, 0);
    cmbTipoPagamento = new ui::DBLookupComboBox(corpo);
    cmbTipoPagamento->setObjectName(QStringLiteral("cmbTipoPagamento"));
    cmbTipoPagamento->setListSource(DS_TipoPagamento);
    cmbTipoPagamento->setKeyField(QStringLiteral("CODIGO"));
    cmbTipoPagamento->setListField(QStringLiteral("DESCRITIVO"));
    g->addWidget(cmbTipoPagamento, 1, 1);
    edtValorTotal = edit(2, 0, "edtValorTotal", "Valor Total do Frete");
    edtCNPJ = edit(3, 0, "edtCNPJ", "CNPJ da IPEF");
    edtBanco = edit(4, 0, "edtBanco", "Banco");
    btnBanco = botao(4, 2, "btnBanco");
    lblBanco = new QLabel(corpo);
    g->addWidget(lblBanco, 4, 3);
    edtAgencia = edit(5, 0, "edtAgencia", "Agencia");
    edtDigito = edit(5, 2, "edtDigito", "Digito");
    edtChavePIX = edit(6, 0, "edtChavePIX", "Chave PIX");
    edtValorContrato = edit(7, 0, "edtValorContrato", "Valor Contrato");
    edtValorAdiantamento = edit(8, 0, "edtValorAdiantamento", "Valor Adiantamento");
    chkAltoDesempenho = new ui::DBCheckBox(QStringLiteral("Operação de Transporte de Alto Desempenho"), corpo);
    chkAntecipaAdiantamento = new ui::DBCheckBox(QStringLiteral("Permite antecipar o Adiantamento"), corpo);
    // The stored values must stay "1" and "0": HabilitaAntecipaAdiantamento() compares the field
    // with 1 and writes 0 to turn it off.
    for (ui::DBCheckBox* c : {chkAltoDesempenho, chkAntecipaAdiantamento}) {
        c->setValueChecked(QStringLiteral("1"));
        c->setValueUnchecked(QStringLiteral("0"));
    }
    // Stays disabled until a down payment above zero is known; regraTipoPagamento() and
    // edtValorAdiantamentoExit() decide that.
    chkAntecipaAdiantamento->setEnabled(false);
    g->addWidget(chkAltoDesempenho, 9, 0, 1, 2);
    g->addWidget(chkAntecipaAdiantamento, 10, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Antecipação Parcela"), corpo), 11, 0);
    cmbAntecipacaoParcela = new ui::DBLookupComboBox(corpo);
    cmbAntecipacaoParcela->setObjectName(QStringLiteral("cmbAntecipacaoParcela"));
    cmbAntecipacaoParcela->setListSource(DS_AntecipacaoParcela);
    cmbAntecipacaoParcela->setKeyField(QStringLiteral("CODIGO"));
    cmbAntecipacaoParcela->setListField(QStringLiteral("DESCRITIVO"));
    g->addWidget(cmbAntecipacaoParcela, 11, 1);

    pgcDetalhes = new QTabWidget(this);
    pgcDetalhes->setObjectName(QStringLiteral("pgcDetalhes"));
    // Builds one detail page and hands the grid and the three buttons back through pointers to the
    // members. Both calls must come before the event connections further down, which use those
    // members.
    const auto pagina = [&](const char* nome, const char* titulo, ui::DataSource* ds, ui::DBGrid** grade,
                            QList<ui::DatasetModel::Column> colunas, ui::SpeedButton** inserir, ui::SpeedButton** alterar,
                            ui::SpeedButton** excluir) {
        auto* w = new QWidget(pgcDetalhes);
        w->setObjectName(QString::fromLatin1(nome));
        pgcDetalhes->addTab(w, QString::fromUtf8(titulo));
        auto* v = new QVBoxLayout(w);
        auto* barra = new QHBoxLayout;
        // Pairs the address of a button member with its caption, so the assignment inside the loop
        // fills the dialog's own pointer and not a copy.
        for (auto [b, texto] : {std::pair{inserir, "Incluir"}, std::pair{alterar, "Alterar"}, std::pair{excluir, "Excluir"}}) {
            *b = new ui::SpeedButton({}, w);
            (*b)->setText(QString::fromLatin1(texto));
            barra->addWidget(*b);
        }
        v->addLayout(barra);
        *grade = new ui::DBGrid(w);
        (*grade)->setDataSource(ds);
        (*grade)->setReadOnly(true);
        (*grade)->setColumns(colunas);
        v->addWidget(*grade, 1);
        return w;
    };
    tbsComponentes = pagina("tbsComponentes", "Componentes do Pagamento do Frete", DS_ComponentesPagFrete, &grdComponentes,
                            {{QStringLiteral("DESCRITIVO"), QStringLiteral("Tipo"), true},
                             {QStringLiteral("VALOR_COMPONENTE"), QStringLiteral("Valor"), true}},
                            &btnInserirComponente, &btnAlterarComponente, &btnExcluirComponente);
    tbsPrazo = pagina("tbsPrazo", "Informações do Pagamento a Prazo", DS_InformacoesPagPrazo, &grdPrazo,
                      {{QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Data Vencimento"), true},
                       {QStringLiteral("VALOR_PARCELA"), QStringLiteral("Valor Parcela"), true}},
                      &btnInserirPrazo, &btnAlterarPrazo, &btnExcluirPrazo);
    pgcDetalhes->setCurrentWidget(tbsComponentes);
    // Requires the dialog's top layout to be a QVBoxLayout, since the result of the cast is used
    // directly. The stretch of 1 gives the spare height to the detail pages.
    qobject_cast<QVBoxLayout*>(layout())->addWidget(pgcDetalhes, 1);
    FirstTabField = edtResponsavel;

    using ui::on;
    edtResponsavel->onExit = [this](QObject* s) { edtResponsavelExit(s); };
    edtBanco->onExit = [this](QObject* s) { edtBancoExit(s); };
    edtAgencia->onExit = [this](QObject* s) { edtAgenciaExit(s); };
    // The digit shares the branch's handler, which tells them apart by Sender; the wrapper must
    // therefore pass the sender on.
    edtDigito->onExit = [this](QObject* s) { edtAgenciaExit(s); };
    edtCNPJ->onExit = [this](QObject* s) { edtCNPJExit(s); };
    cmbTipoPagamento->onExit = [this](QObject* s) { cmbTipoPagamentoExit(s); };
    // Applies the rules as soon as a type is picked, without waiting for the focus to leave. The
    // exit then runs the handler again, but does not repeat the question: by then the installments
    // are gone or the type is back to 1.
    on(cmbTipoPagamento, &QComboBox::activated, this, [this] { cmbTipoPagamentoExit(cmbTipoPagamento); });
    edtValorAdiantamento->onExit = [this](QObject* s) { edtValorAdiantamentoExit(s); };
    on(btnResponsavel, &QAbstractButton::clicked, this, [this] { btnResponsavelClick(btnResponsavel); });
    on(btnBanco, &QAbstractButton::clicked, this, [this] { btnBancoClick(btnBanco); });
    on(btnInserirComponente, &QAbstractButton::clicked, this, [this] { btnInserirComponenteClick(btnInserirComponente); });
    on(btnAlterarComponente, &QAbstractButton::clicked, this, [this] { btnAlterarComponenteClick(btnAlterarComponente); });
    on(btnExcluirComponente, &QAbstractButton::clicked, this, [this] { btnExcluirComponenteClick(btnExcluirComponente); });
    on(btnInserirPrazo, &QAbstractButton::clicked, this, [this] { btnInserirPrazoClick(btnInserirPrazo); });
    on(btnAlterarPrazo, &QAbstractButton::clicked, this, [this] { btnAlterarPrazoClick(btnAlterarPrazo); });
    on(btnExcluirPrazo, &QAbstractButton::clicked, this, [this] { btnExcluirPrazoClick(btnExcluirPrazo); });
    // A double click acts as the Alterar button, and the handler's test of that button's state
    // also covers an empty grid.
    on(grdComponentes, &QAbstractItemView::doubleClicked, this, [this] { btnAlterarComponenteClick(grdComponentes); });
    on(grdPrazo, &QAbstractItemView::doubleClicked, this, [this] { btnAlterarPrazoClick(grdPrazo); });
    Q_ComponentesPagFrete->afterInsert = [this](db::Dataset& d) { Q_ComponentesPagFreteAfterInsert(d); };
    Q_ComponentesPagFrete->beforePost = [this](db::Dataset& d) { Q_ComponentesPagFreteBeforePost(d); };
    // The buttons are set when the query opens, not on every insert or delete, so an operation
    // that changes the number of rows has to be followed by a reopening. detalhe() passes one
    // along for this.
    Q_ComponentesPagFrete->afterOpen = [this](db::Dataset& d) {
        btnAlterarComponente->setEnabled(!d.isEmpty());
        btnExcluirComponente->setEnabled(!d.isEmpty());
    };
    Q_InformacoesPagPrazo->afterInsert = [this](db::Dataset& d) { Q_InformacoesPagPrazoAfterInsert(d); };
    Q_InformacoesPagPrazo->beforePost = [this](db::Dataset& d) { Q_InformacoesPagPrazoBeforePost(d); };
    Q_InformacoesPagPrazo->afterOpen = [this](db::Dataset& d) {
        btnAlterarPrazo->setEnabled(!d.isEmpty());
        btnExcluirPrazo->setEnabled(!d.isEmpty());
    };
}

TF_Faturamento_Detalhe_RomaneioPagamentoFrete::~TF_Faturamento_Detalhe_RomaneioPagamentoFrete()
{
    // Only the dialog that the pointer still refers to may clear it; otherwise destroying an old
    // one would hide its successor.
    if (F_Faturamento_Detalhe_RomaneioPagamentoFrete == this)
        F_Faturamento_Detalhe_RomaneioPagamentoFrete = nullptr;
}

// Guards the writes to the main table in the handlers below, which can also run while the payment
// is just being viewed.
bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::emEdicao() const { return DetailSave::editing(MainTable); }

double TF_Faturamento_Detalhe_RomaneioPagamentoFrete::idPagamento() const
{
    return MainTable->fieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE")).asFloat();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::FormShow(QObject* Sender)
{
    ui::DataSource* ds = nullptr;
    // Looks among the children of the main table, so a data source with another parent is not
    // found. The loop has no break: with several children the last one is taken.
    for (ui::DataSource* d : MainTable->findChildren<ui::DataSource*>())
        ds = d;
    // A source created here has the dialog as parent and goes away with it, while one found above
    // still belongs to the table.
    if (!ds)
        ds = new ui::DataSource(MainTable, this);
    // The editors were created without a source or a field because the main table is not known in
    // the constructor. The names must match columns of the caller's query, so renaming one there
    // means changing it here.
    const std::pair<ui::DBEdit*, const char*> campos[] = {
        {edtResponsavel, "ID_RESPONSAVEL_PAGAMENTO"}, {edtValorTotal, "VALOR_TOTAL_FRETE"}, {edtCNPJ, "CNPJ_EPEF"},
        {edtBanco, "CODIGO_BANCO"}, {edtAgencia, "AGENCIA"}, {edtDigito, "DIGITO_AGENCIA"}, {edtChavePIX, "CHAVE_PIX"},
        {edtValorContrato, "VALOR_CONTRATO"}, {edtValorAdiantamento, "VALOR_ADIANTAMENTO"}};
    for (const auto& [e, c] : campos) {
        e->setDataSource(ds);
        e->setDataField(QString::fromLatin1(c));
    }
    cmbTipoPagamento->setDataSource(ds);
    cmbTipoPagamento->setDataField(QStringLiteral("TIPO_PAGAMENTO"));
    cmbAntecipacaoParcela->setDataSource(ds);
    cmbAntecipacaoParcela->setDataField(QStringLiteral("ANTECIPACAO_PARCELA"));
    chkAltoDesempenho->setDataSource(ds);
    chkAltoDesempenho->setDataField(QStringLiteral("TRANSPORTE_ALTO_DESEMPENHO"));
    chkAntecipaAdiantamento->setDataSource(ds);
    chkAntecipaAdiantamento->setDataField(QStringLiteral("PERMITE_ANTECIPAR_ADIANTAMENTO"));

    // Runs after the bindings, so the base class already finds the controls connected to the main
    // table.
    TF_DetailGrid5::FormShow(Sender);
    // Closing first makes another showing of the dialog read the list again instead of keeping the
    // rows from before.
    Q_TipoPagamento->close();
    Q_TipoPagamento->open();
    // lblResponsavel is a plain label without a data binding, so the name of a stored responsible
    // has to be looked up and set here.
    if (!vazio(MainTable->fieldByName(QStringLiteral("ID_RESPONSAVEL_PAGAMENTO"))))
        edtResponsavelExit(edtResponsavel);
    Q_AntecipacaoParcela->close();
    Q_AntecipacaoParcela->open();
    Q_TipoComponente->close();
    Q_TipoComponente->open();
    abreDetalhes();
    regraTipoPagamento();
    // Sets the bank fields to their final state before edtCNPJExit() runs. That handler moves the
    // focus to the bank when it sees the field go from disabled to enabled, and doing this first
    // avoids such a jump on opening.
    HabilitaBanco(vazio(MainTable->fieldByName(QStringLiteral("CNPJ_EPEF"))));
    // If a stored payment has both a CNPJ and bank data and is in edit mode, the CNPJ wins here:
    // the handler clears the bank, its name, the branch and the digit.
    edtCNPJExit(edtCNPJ);
    HabilitaCNPJ(vazio(MainTable->fieldByName(QStringLiteral("CODIGO_BANCO"))));
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::abreDetalhes()
{
    // The payment id takes effect when a query opens, hence the close before the parameter is set.
    // Opening also runs the afterOpen handlers, which set the Alterar and Excluir buttons.
    for (db::Query* q : {Q_ComponentesPagFrete, Q_InformacoesPagPrazo}) {
        q->close();
        q->paramByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE")).setAsFloat(idPagamento());
        q->open();
    }
}

// ---- closing ----

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::FormClose(QObject* Sender, TCloseAction& Action)
{
    // The values are read once from the main table, while the checks below sum the stored detail
    // rows. They run as a chain, so just the first rule that fails is reported.
    const auto valor = [this](const char* c) { return MainTable->fieldByName(QString::fromLatin1(c)).asFloat(); };
    const double id = idPagamento(), contrato = valor("VALOR_CONTRATO"), tipo = valor("TIPO_PAGAMENTO");
    QString falha;
    if (!ComponentesConferem(contrato, id))
        falha = QStringLiteral("O Valor Total dos Componentes deve ser igual ao Valor do Contrato. Por favor, verifique!");
    else if (!PossuiParcelas(tipo, id))
        falha = QStringLiteral("Quando o Tipo Pagamento for a Prazo é Necessário ter Pelo Menos uma Parcela. Por favor, "
                               "verifique!");
    else if (!ParcelasConferem(valor("VALOR_ADIANTAMENTO"), contrato, tipo, id))
        falha = QStringLiteral("Quando o Tipo Pagamento for a Prazo é Necessário que a Somatória do Valor Parcelas mais o "
                               "Adiantamento ser igual ao Valor do Contrato. Por favor, verifique!");
    if (!falha.isEmpty()) {
        ui::Dialogs::instance().warning(falha);
        // A refused closing puts the payment back in edit mode so that the user can correct it at
        // once.
        if (!emEdicao())
            MainTable->edit();
        // caNone keeps the dialog open, and the return skips the base class, which would otherwise
        // go on with the closing.
        Action = TCloseAction::caNone;
        return;
    }
    TF_DetailGrid5::FormClose(Sender, Action);
}

// Sums of money compare in decimal cents: in binary floating point a
// difference of exactly one cent may come out above 0.01.
bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::ComponentesConferem(double ValorContrato, double IdPagamentoFrete)
{
    // A difference of up to one cent passes: with a contract of 1000.00, components of 999.99 are
    // accepted and 999.98 refused. NVL turns the sum of no rows into 0, so a payment without
    // components passes with a contract of 0.00 and fails with one of 500.00.
    return confere(QStringLiteral(R"sql(SELECT /*PRG#4407*/ CASE WHEN ABS(ROUND(:VALOR_CONTRATO::numeric, 2) - NVL(SUM(VALOR_COMPONENTE), 0)) <= 0.01
            THEN 1 ELSE 0 END
  FROM KORVA_FIS.ROM_COMPONENTES_PAG_FRETE
 WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE)sql"),
                   {{"VALOR_CONTRATO", ValorContrato}, {"ID_ROMANEIO_PAGAMENTO_FRETE", IdPagamentoFrete}});
}

bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::PossuiParcelas(double TipoPagamento, double IdPagamentoFrete)
{
    // Type 1 is payment by term; for other types no installment is required and the database is
    // not asked.
    if (TipoPagamento != 1)
        return true;
    return confere(QStringLiteral(R"sql(SELECT /*PRG#4407*/ CASE WHEN COUNT(*) > 0 THEN 1 ELSE 0 END
  FROM KORVA_FIS.ROMANEIO_PAGAMENTO_PRAZO
 WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE)sql"),
                   {{"ID_ROMANEIO_PAGAMENTO_FRETE", IdPagamentoFrete}});
}

bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::ParcelasConferem(double ValorAdiantamento, double ValorContrato,
                                                                     double TipoPagamento, double IdPagamentoFrete)
{
    // Installments matter for term payments alone, so rows left from another type cannot block the
    // closing.
    if (TipoPagamento != 1)
        return true;
    // The down payment counts with the installments: a contract of 1000.00 with 200.00 down and
    // two installments of 400.00 differs by 0 and passes, while 400.00 and 399.98 leave 0.02 and
    // are refused. Both parameters are rounded to cents first, so the binary form of a double does
    // not tip the limit.
    return confere(QStringLiteral(R"sql(SELECT /*PRG#4407*/ CASE WHEN ABS(ROUND(:VALOR_CONTRATO::numeric, 2)
                     - (NVL(SUM(VALOR_PARCELA), 0) + ROUND(:VALOR_ADIANTAMENTO::numeric, 2))) <= 0.01
            THEN 1 ELSE 0 END
  FROM KORVA_FIS.ROMANEIO_PAGAMENTO_PRAZO
 WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE)sql"),
                   {{"VALOR_CONTRATO", ValorContrato},
                    {"VALOR_ADIANTAMENTO", ValorAdiantamento},
                    {"ID_ROMANEIO_PAGAMENTO_FRETE", IdPagamentoFrete}});
}

bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::VencimentoValido(const QDateTime& DataVencimento,
                                                                     double IdPagamentoPrazo, double IdPagamentoFrete)
{
    // Accepts a date when no other installment of the payment falls due later. With stored dates
    // of 10 and 20 May, a new one on 15 May is refused because of the 20th, while 25 May passes.
    // The row's own id is excluded, so its earlier stored date does not count against it.
    db::Query q;
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ CASE WHEN COUNT(*) = 0 THEN 1 ELSE 0 END
  FROM KORVA_FIS.ROMANEIO_PAGAMENTO_PRAZO
 WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE
   AND ID_ROMANEIO_PAGAMENTO_PRAZO <> :ID_ROMANEIO_PAGAMENTO_PRAZO
   AND DATA_VENCIMENTO > TRUNC(:DATA_VENCIMENTO::timestamp))sql"));
    q.paramByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE")).setAsFloat(IdPagamentoFrete);
    q.paramByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_PRAZO")).setAsFloat(IdPagamentoPrazo);
    q.paramByName(QStringLiteral("DATA_VENCIMENTO")).setAsDateTime(DataVencimento);
    q.open();
    return q.field(0).asFloat() == 1;
}

// ---- field rules ----

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::edtResponsavelExit(QObject*)
{
    db::Field& codigo = MainTable->fieldByName(QStringLiteral("ID_RESPONSAVEL_PAGAMENTO"));
    // An empty code is allowed at this point and leaves the handler without a lookup.
    if (vazio(codigo))
        return;
    const QVariant nome = BuscaValor(QStringLiteral("KORVA_VEN.ENTIDADE"), QStringLiteral("FANTASIA"),
                                     QStringLiteral("ID_ENTIDADE"), {}, codigo.value());
    // A null name has two causes: no such entity, or an entity without a trade name. The second
    // lookup, by id, tells them apart, so an entity that merely lacks FANTASIA is accepted with an
    // empty label.
    if (nome.isNull() && !BuscaRegistro(QStringLiteral("KORVA_VEN.ENTIDADE"), QStringLiteral("ID_ENTIDADE"),
                                        QStringLiteral("ID_ENTIDADE"), {}, codigo.value())) {
        ui::Dialogs::instance().warning(QStringLiteral("Entidade não encontrada. Por favor, verifique!"));
        // The focus goes back to the field and the unknown code is cleared, so it cannot be saved
        // by accident. ui::Abort() then stops whatever action caused the exit.
        ui::setActiveControl(this, edtResponsavel);
        if (emEdicao()) {
            codigo.clear();
            MainTable->fieldByName(QStringLiteral("FANTASIA")).clear();
        }
        lblResponsavel->clear();
        ui::Abort();
    }
    // The field is written in edit mode alone, but the label is refreshed even while viewing.
    if (emEdicao())
        MainTable->fieldByName(QStringLiteral("FANTASIA")).setValue(nome);
    lblResponsavel->setText(nome.toString());
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::btnResponsavelClick(QObject*)
{
    // The shared search window must already exist, since the pointer is dereferenced without a
    // test.
    TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
    const QVariant escolhido = p.Open(QStringLiteral("SELECT ID_ENTIDADE \"Código\", NOME \"Nome\", FANTASIA \"Nome Fantasia\" "
                                                     "FROM KORVA_VEN.ENTIDADE ORDER BY ID_ENTIDADE"),
                                      1, 1, 1, pgWordSearch);
    // No choice leaves the payment as it was; the table enters edit mode just when there is a
    // value to write.
    if (escolhido.isNull())
        return;
    if (!emEdicao())
        MainTable->edit();
    MainTable->fieldByName(QStringLiteral("ID_RESPONSAVEL_PAGAMENTO")).setValue(escolhido);
    // Setting the field from code does not make the control lose focus, so the exit handler is
    // called by hand to validate the code and show the name.
    edtResponsavelExit(edtResponsavel);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::edtBancoExit(QObject*)
{
    db::Field& banco = MainTable->fieldByName(QStringLiteral("CODIGO_BANCO"));
    if (!vazio(banco)) {
        const QVariant nome = BuscaValor(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("NOME"),
                                         QStringLiteral("CODIGO_BANCO"), {}, banco.value());
        // The name doubles as the proof that the bank exists: a null result is treated as an
        // unknown code, and the code and the name are cleared together.
        if (nome.isNull()) {
            ui::Dialogs::instance().warning(QStringLiteral("Banco não encontrado. Por favor, verifique!"));
            ui::setActiveControl(this, edtBanco);
            if (emEdicao()) {
                banco.clear();
                MainTable->fieldByName(QStringLiteral("NOME_BANCO")).clear();
            }
            lblBanco->clear();
            ui::Abort();
        }
        if (emEdicao())
            MainTable->fieldByName(QStringLiteral("NOME_BANCO")).setValue(nome);
        lblBanco->setText(nome.toString());
    } else {
        // Emptying the code also removes the bank's name, so no name stays beside an empty code.
        if (emEdicao())
            MainTable->fieldByName(QStringLiteral("NOME_BANCO")).clear();
        lblBanco->clear();
    }
    // Passing edtBanco as sender makes the shared handler look at CODIGO_BANCO, so the bank takes
    // part in the same exclusion rule as branch and digit. An unknown bank never gets here,
    // because of the abort above.
    edtAgenciaExit(edtBanco);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::btnBancoClick(QObject*)
{
    TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
    const QVariant escolhido = p.Open(QStringLiteral("SELECT CODIGO_BANCO \"Código\", NOME \"Nome\" FROM KORVA_FIN.BANCO "
                                                     "ORDER BY CODIGO_BANCO"),
                                      1, 1, 1, pgWordSearch);
    if (escolhido.isNull())
        return;
    if (!emEdicao())
        MainTable->edit();
    MainTable->fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(escolhido);
    // Runs the same validation as typing the code, including the rule that a bank excludes the
    // CNPJ.
    edtBancoExit(edtBanco);
}

// A bank, branch or digit excludes the payment institution's CNPJ.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::edtAgenciaExit(QObject* Sender)
{
    const auto campo = [this](const char* c) -> db::Field& { return MainTable->fieldByName(QString::fromLatin1(c)); };
    // Picks the field that was just left; a sender other than the bank or the digit means the
    // branch.
    db::Field* proprio = Sender == edtBanco     ? &campo("CODIGO_BANCO")
                         : Sender == edtDigito  ? &campo("DIGITO_AGENCIA")
                                                : &campo("AGENCIA");
    // Just a filled field displaces the CNPJ. Passing through an empty digit, for example, leaves
    // a typed CNPJ alone.
    if (emEdicao() && !vazio(*proprio) && !vazio(campo("CNPJ_EPEF")))
        campo("CNPJ_EPEF").clear();
    // One filled field out of the three is enough to keep the CNPJ disabled; it opens again when
    // bank, branch and digit are empty.
    HabilitaCNPJ(vazio(campo("CODIGO_BANCO")) && vazio(campo("AGENCIA")) && vazio(campo("DIGITO_AGENCIA")));
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::edtCNPJExit(QObject*)
{
    const auto campo = [this](const char* c) -> db::Field& { return MainTable->fieldByName(QString::fromLatin1(c)); };
    // The mirror of edtAgenciaExit(): here the CNPJ was filled last, so the bank data gives way.
    // Together the two keep a payment from carrying both ways of identifying the receiver.
    if (emEdicao() && !vazio(campo("CNPJ_EPEF"))
        && !(vazio(campo("CODIGO_BANCO")) && vazio(campo("AGENCIA")) && vazio(campo("DIGITO_AGENCIA")))) {
        for (const char* c : {"CODIGO_BANCO", "NOME_BANCO", "AGENCIA", "DIGITO_AGENCIA"})
            campo(c).clear();
        lblBanco->clear();
    }
    // Remembers the state before the change, so that the focus moves to the bank just when the
    // field has become available, as when the user empties the CNPJ. Without it, leaving an
    // already empty CNPJ would pull the user to the bank each time.
    const bool antes = edtBanco->isEnabled();
    HabilitaBanco(vazio(campo("CNPJ_EPEF")));
    if (!antes && edtBanco->isEnabled())
        ui::setActiveControl(this, edtBanco);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::HabilitaCNPJ(bool Habilita)
{
    edtCNPJ->setEnabled(Habilita);
    EstiloEdicaoControle(edtCNPJ, Habilita);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::HabilitaBanco(bool Habilita)
{
    // The list type is spelled out because the elements are pointers to different classes, from
    // which a common type would not be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{edtBanco, edtAgencia, edtDigito, btnBanco}) {
        w->setEnabled(Habilita);
        EstiloEdicaoControle(w, Habilita);
    }
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::HabilitaAntecipaAdiantamento(bool Habilita)
{
    chkAntecipaAdiantamento->setEnabled(Habilita);
    // Enabling leaves the stored choice alone; disabling also takes it back, since the permission
    // means nothing without a down payment.
    if (Habilita)
        return;
    db::Field& f = MainTable->fieldByName(QStringLiteral("PERMITE_ANTECIPAR_ADIANTAMENTO"));
    // Writes only when the flag is 1, so a record is not changed for nothing. The box is unchecked
    // afterwards in either case, which covers a payment that is being viewed.
    if (f.asFloat() == 1 && emEdicao())
        f.setAsFloat(0);
    chkAntecipaAdiantamento->setChecked(false);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::regraTipoPagamento()
{
    // Term payment needs a stored 1; a type not chosen yet hides the installments like the other
    // types do.
    const bool prazo = MainTable->fieldByName(QStringLiteral("TIPO_PAGAMENTO")).asFloat() == 1
                       && !MainTable->fieldByName(QStringLiteral("TIPO_PAGAMENTO")).isNull();
    // Hides the page without removing it, so tbsPrazo keeps its index and can be shown again.
    // Hiding it does not delete installments; cmbTipoPagamentoExit() takes care of that.
    pgcDetalhes->setTabVisible(pgcDetalhes->indexOf(tbsPrazo), prazo);
    edtValorAdiantamento->setReadOnly(!prazo);
    EstiloEdicaoControle(edtValorAdiantamento, prazo);
    // The permission depends on the amount, not on the type. This is why cmbTipoPagamentoExit()
    // zeroes the down payment before it calls this method.
    HabilitaAntecipaAdiantamento(MainTable->fieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).asFloat() > 0);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::cmbTipoPagamentoExit(QObject*)
{
    db::Field& tipo = MainTable->fieldByName(QStringLiteral("TIPO_PAGAMENTO"));
    // The null test matters: a type that was never chosen must not be handled as a change to type
    // 0, which may delete installments.
    if (emEdicao() && !tipo.isNull() && tipo.asFloat() == 0) {
        if (Q_InformacoesPagPrazo->active() && !Q_InformacoesPagPrazo->isEmpty()) {
            if (ui::Dialogs::instance().question(
                    QStringLiteral("Deseja realmente Mudar o Tipo Pagamento? Pois Existe Lançamentos de Parcela. Se Continuar "
                                   "Será Apagada."))) {
                db::Session& s = *db::Session::defaultSession();
                // Takes the first row again after each removal, since the cursor may have moved.
                // The loop ends because DetailSave::remove() is expected to take the row out of
                // the dataset.
                while (!Q_InformacoesPagPrazo->isEmpty()) {
                    Q_InformacoesPagPrazo->first();
                    DetailSave::remove(*Q_InformacoesPagPrazo, {});
                }
                // The removal is committed right away, together with whatever else is open in the
                // session's transaction. Cancelling the payment's edit afterwards does not bring
                // the installments back.
                if (s.inTransaction())
                    s.commit();
            } else {
                // A refusal restores type 1, so the installments keep the type they belong to.
                tipo.setAsFloat(1);
            }
        }
        db::Field& adiantamento = MainTable->fieldByName(QStringLiteral("VALOR_ADIANTAMENTO"));
        // The type is read again because a refusal above may have set it back to 1; in that case
        // the down payment has to stay.
        if (tipo.asFloat() == 0 && adiantamento.asFloat() > 0)
            adiantamento.setAsFloat(0);
    }
    // Also runs outside edit mode, so that the page and the fields follow the type shown.
    regraTipoPagamento();
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::edtValorAdiantamentoExit(QObject*)
{
    const bool antes = chkAntecipaAdiantamento->isEnabled();
    HabilitaAntecipaAdiantamento(MainTable->fieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).asFloat() > 0);
    // The focus moves to the check box just when the amount has made it available, for instance on
    // going from 0 to 200.00. Leaving the field again with an amount already there follows the
    // normal tab order.
    if (!antes && chkAntecipaAdiantamento->isEnabled())
        ui::setActiveControl(this, chkAntecipaAdiantamento);
}

// ---- components and installments ----

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::gravaPagamento()
{
    // A payment that is not being edited has nothing to save, and it stays out of edit mode.
    if (!emEdicao())
        return;
    DetailSave::save(*MainTable, OnCommit, [this] {
        if (!emEdicao())
            MainTable->edit();
    });
    // Returns to edit mode after the save, so the user goes on with the payment's fields once the
    // detail dialog is closed.
    MainTable->edit();
}

// operacao: 0 insert, 1 alter, 2 delete.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::detalhe(bool componente, int operacao)
{
    db::Query& q = componente ? *Q_ComponentesPagFrete : *Q_InformacoesPagPrazo;
    // A new detail row carries the payment's id, so the payment must be stored first; otherwise
    // the row would point to a payment the database does not have. The details are then opened
    // again under that id.
    if (operacao == 0) {
        gravaPagamento();
        abreDetalhes();
    } else if (q.isEmpty()) {
        // Alter and delete need a current row.
        return;
    }
    // Destroys the dialog when this method ends, ahead of its Qt parent, and its destructor resets
    // the global pointer. operaDetalhe() must therefore be finished with the dialog when it
    // returns.
    std::unique_ptr<TF_DetailGrid5> d;
    if (componente) {
        F_Faturamento_Detalhe_RomaneioCompPagFrete =
            new TF_Faturamento_Detalhe_RomaneioCompPagFrete(DS_ComponentesPagFrete, DS_TipoComponente, this);
        d.reset(F_Faturamento_Detalhe_RomaneioCompPagFrete);
    } else {
        F_Faturamento_Detalhe_RomaneioInfoPagPrazo = new TF_Faturamento_Detalhe_RomaneioInfoPagPrazo(DS_InformacoesPagPrazo, this);
        d.reset(F_Faturamento_Detalhe_RomaneioInfoPagPrazo);
    }
    // The callback reads the rows of the payment again, which refreshes the computed type text
    // and, through afterOpen, the buttons. It holds q by reference to a member query, so it stays
    // valid as long as the payment dialog lives.
    detalhe_romaneio::operaDetalhe(*d, q, operacao, [this, &q] {
        q.close();
        q.paramByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE")).setAsFloat(idPagamento());
        q.open();
    });
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::btnInserirComponenteClick(QObject*)
{
    if (btnInserirComponente->isEnabled())
        detalhe(true, 0);
}
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::btnAlterarComponenteClick(QObject*)
{
    // The grid's double click comes here too, without passing through the button, so its enabled
    // state has to be tested by hand.
    if (btnAlterarComponente->isEnabled())
        detalhe(true, 1);
}
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::btnExcluirComponenteClick(QObject*)
{
    if (btnExcluirComponente->isEnabled())
        detalhe(true, 2);
}
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::btnInserirPrazoClick(QObject*)
{
    if (btnInserirPrazo->isEnabled())
        detalhe(false, 0);
}
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::btnAlterarPrazoClick(QObject*)
{
    // The same test as for components: with no installment the button is disabled and a double
    // click does nothing.
    if (btnAlterarPrazo->isEnabled())
        detalhe(false, 1);
}
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::btnExcluirPrazoClick(QObject*)
{
    if (btnExcluirPrazo->isEnabled())
        detalhe(false, 2);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_ComponentesPagFreteAfterInsert(db::Dataset& DataSet)
{
    // The key is drawn from the sequence as soon as the row is inserted, so a cancelled insert
    // uses up a number and gaps are normal.
    DataSet.fieldByName(QStringLiteral("ID_ROM_COMPONENTES_PAG_FRETE"))
        .setAsFloat(ProximoSequencial(QStringLiteral("KORVA_FIS.SQ_ROM_COMPONENTES_PAG_FRETE")));
    // Ties the row to the payment on screen, which detalhe() has saved by then.
    DataSet.fieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE")).setAsFloat(idPagamento());
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_ComponentesPagFreteBeforePost(db::Dataset& DataSet)
{
    const db::Field& tipo = DataSet.fieldByName(QStringLiteral("TIPO_COMPONENTE"));
    if (vazio(tipo))
        recusa(QStringLiteral("É necessário informar o Tipo do Componente. Por favor, verifique!"));
    // Just a missing value is refused here; whether the amounts add up is judged on closing, by
    // ComponentesConferem().
    if (DataSet.fieldByName(QStringLiteral("VALOR_COMPONENTE")).isNull())
        recusa(QStringLiteral("É necessário informar o Valor do Componente. Por favor, verifique!"));
    // Type "99" is also the one for which cmbTipoChange() of the component dialog opens the
    // description. The two places must change together, or the user would be asked for a text that
    // cannot be typed.
    if (tipo.asString() == QLatin1String("99") && vazio(DataSet.fieldByName(QStringLiteral("DESCRICAO"))))
        recusa(QStringLiteral("É necessário informar a Descrição. Por favor, verifique!"));
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_InformacoesPagPrazoAfterInsert(db::Dataset& DataSet)
{
    DataSet.fieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_PRAZO"))
        .setAsFloat(ProximoSequencial(QStringLiteral("KORVA_FIS.SQ_ROMANEIO_PAGAMENTO_PRAZO")));
    // The id is used again in the before-post check to find the other installments of the same
    // payment.
    DataSet.fieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE")).setAsFloat(idPagamento());
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::Q_InformacoesPagPrazoBeforePost(db::Dataset& DataSet)
{
    const db::Field& vencimento = DataSet.fieldByName(QStringLiteral("DATA_VENCIMENTO"));
    const db::Field& parcela = DataSet.fieldByName(QStringLiteral("VALOR_PARCELA"));
    if (vencimento.isNull())
        recusa(QStringLiteral("É necessário informar a Data de Vencimento. Por favor, verifique!"));
    if (parcela.isNull())
        recusa(QStringLiteral("É necessário informar o Valor Parcela. Por favor, verifique!"));
    // Unlike a component, an installment must be above zero: 0.00 is refused and 0.01 passes.
    if (parcela.asFloat() <= 0)
        recusa(QStringLiteral("O Valor Parcela deve ser maior que Zero. Por favor, verifique!"));
    const double pagamento = DataSet.fieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE")).asFloat();
    // The order is checked just when the date has changed. With installments on 10 and 20 May,
    // correcting the value of the first is allowed; without this test the later date of the second
    // would refuse it.
    if (vencimento.value() != vencimento.oldValue() && pagamento > 0
        && !VencimentoValido(vencimento.asDateTime(), DataSet.fieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_PRAZO")).asFloat(),
                             pagamento))
        recusa(QStringLiteral("A Data de Vencimento da Parcela precisa ser Maior que o Vencimento Anterior. Por favor, "
                              "verifique!"));
}

} // namespace korva
