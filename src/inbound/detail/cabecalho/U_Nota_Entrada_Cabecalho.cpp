// The inbound-invoice header: the category's switches, the supplier or
// customer, the company and the codes typed beside them, each looked up,
// described or refused.
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_NovoSql.h"
#include "inbound/detail/cabecalho/U_Nota_Entrada_CabecalhoSql.h"
#include "inbound/detail/documentos/U_Nota_Entrada_Documentos.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/EditMask.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"
#include "core/Utf8.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTabWidget>
#include <QTimer>

#include <array>
#include <utility>

namespace korva {

namespace {

// The LEFT JOIN keeps a category that has no document model; its model columns then come back
// null. The regular expression guards TO_NUMBER, so a series with letters goes out as it is. A
// series of '1' with the format '000' becomes ' 001' in TO_CHAR, whose sign blank LTRIM drops,
// giving '001'. The computed SERIE_PADRAO is the value that DBEdit28Exit writes to a new invoice.
const char* const kSqlCategoria = R"sql(SELECT /*PRG #1754*/ CN.*, MDE.CODIGO_MODELO_DOCUMENTO CODIGO_MODELO_DOCUMENTO_EFD,
       MDE.MODELO DESC_MODELO_DOCUMENTO_EFD,
       CASE WHEN MDE.FORMATO_SERIE IS NOT NULL AND MDE.SERIE_PADRAO ~ '^[0-9]+$'
            THEN LTRIM(TO_CHAR(TO_NUMBER(MDE.SERIE_PADRAO), MDE.FORMATO_SERIE)) ELSE MDE.SERIE_PADRAO END SERIE_PADRAO
  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA CN
  LEFT JOIN KORVA_FIS.MODELO_DOCUMENTO_EFD MDE ON MDE.CODIGO_MODELO_DOCUMENTO = CN.ID_MODELO_DOCUMENTO_EFD
 WHERE CN.SEQUENCIAL_CATEGORIA = :CATEGORIA)sql";

// Active categories, and of those that ask for it only the user's own.
const char* const kPermissaoCategoria = R"sql( T.ATIVA = 1
   AND (NVL(T.UTILIZA_PERMISSAO_USUARIO, 0) = 0
        OR (T.UTILIZA_PERMISSAO_USUARIO = 1
            AND EXISTS (SELECT 1 FROM KORVA_MAT.CATEGORIA_ENTRADA_USUARIO Z
                         WHERE Z.SEQUENCIAL_CATEGORIA = T.SEQUENCIAL_CATEGORIA AND Z.USUARIO = upper(session_user)))))sql";

// The next number of the firm's own invoices of a species and series.
const char* const kSqlProximoNumero = R"sql(SELECT /*PRG #1754*/ NVL(MAX(NUMERO), 0) + 1 NUMERO FROM (
  SELECT MAX(S.NOTA_SAIDA) NUMERO FROM KORVA_MAT.NOTA_SAIDA S
   WHERE S.CODIGO_EMPRESA = :EMPRESA AND S.ESPECIE = :ESPECIE AND S.SERIE = :SERIE
  UNION ALL
  SELECT MAX(E.NOTA_ENTRADA) FROM KORVA_MAT.NOTA_ENTRADA E
   WHERE E.CODIGO_EMPRESA = :EMPRESA AND E.ESPECIE = :ESPECIE AND E.SERIE = :SERIE AND E.ORIGEM = 'D') T)sql";

// One text serves both ways of naming a supplier: CarregaFornecedor fills the key the user typed
// and passes 0 or an empty text for the other. Several suppliers can share one tax number, so more
// than one row may return, and the caller must look at the row count.
const char* const kSqlFornecedor = " SELECT /*PRG #1754*/ codigo_fornecedor, Razao_Social, CGC, UF, ID_ENTIDADE FROM "
                                   "KORVA_MAT.FORNECEDOR  WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR     OR CGC = "
                                   ":CGC_FORNECEDOR ";
// The same two-key search for customers. CarregaCliente reads the first row and does not ask the
// user when there are more.
const char* const kSqlCliente = " SELECT /*PRG #1754*/ codigo_cliente, Razao_Social, UF, cgc, id_entidade FROM "
                                "KORVA_FIN.CLIENTE   WHERE CODIGO_CLIENTE = :codigo_cliente     OR CGC = :CGC_CLIENTE ";

// Grouping with MAX folds a supplier's many properties into one row, so callers test a single
// column: a null ID_PROPRIEDADE_RURAL means the supplier has none. The join to ENTIDADE is an
// inner one, so a supplier without an entity gives no row at all, and callers must test for that
// as well.
const char* const kSqlPropriedadeFornecedor = R"sql(SELECT /*PRG #1754*/ P.CODIGO_PAIS, E.TIPO_ENTIDADE,
       MAX(PR.ID_PROPRIEDADE_RURAL) ID_PROPRIEDADE_RURAL
  FROM KORVA_MAT.FORNECEDOR F
  LEFT JOIN KORVA_VEN.V_PROPRIEDADE_RURAL PR ON PR.ID_ENTIDADE = F.ID_ENTIDADE
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
  LEFT JOIN KORVA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS
 WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
 GROUP BY P.CODIGO_PAIS, E.TIPO_ENTIDADE)sql";

// The property and the state of its city.
const char* const kSqlPropriedade = R"sql(SELECT /*PRG #6753*/ P.*, C.UF
  FROM KORVA_VEN.V_PROPRIEDADE_RURAL P
  LEFT JOIN KORVA_FIN.CIDADE C ON C.CODIGO_CIDADE = P.CODIGO_CIDADE
 WHERE P.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL)sql";

// An unknown company, one without a country and one the user has no permission for all give no
// row. DBEdit5Exit can therefore not tell them apart and refuses them with one message.
const char* const kSqlEmpresa = "SELECT /*PRG #1754*/ E.RAZAO_SOCIAL, E.UF, P.CODIGO_PAIS FROM KORVA_FIS.EMPRESA E, "
                                "KORVA_FIS.PAIS P WHERE E.ID_PAIS = P.ID_PAIS AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA"
                                "   AND KORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 ";

// A reception of the supplier's entity and the company, whose number and
// series no inbound invoice has; unless kept, one no invoice refers to.
const char* const kSqlRecepcao = R"sql(SELECT /*PRG #1754*/ R.ID_RECEPCAO_PRODUTO FROM KORVA_VEN.RECEPCAO_PRODUTO R
 WHERE R.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO
   AND R.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM KORVA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR)
   AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N
                    WHERE N.SERIE = R.SERIE AND N.NOTA_ENTRADA = R.NUMERO_NOTA)
   AND (CAST(:MANTIDA AS numeric) = 1
        OR NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA NE
                        WHERE NE.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO)))sql";

// These are the conditions of kSqlRecepcao with MANTIDA at 0, so a reception picked from the list
// also passes the check in DBEdit16Exit. Change both together. The quoted aliases are the headings
// the user sees, and the code must stay the first column, because SpeedButton7Click asks for
// column 1.
const char* const kSqlListaRecepcoes = R"sql(SELECT /*PRG #1754*/ R.ID_RECEPCAO_PRODUTO "Código Recepção",
       R.DATA_RECEPCAO "Data", R.NUMERO_ROMANEIO "Nº Romaneio"
  FROM KORVA_VEN.RECEPCAO_PRODUTO R
 WHERE NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N
                    WHERE N.NOTA_ENTRADA = R.NUMERO_NOTA AND N.SERIE = R.SERIE)
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA NE WHERE NE.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO)
   AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND R.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM KORVA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR))sql";

// The supplier's representative's commission closings no other invoice took.
const char* const kSqlFechamentos = R"sql(SELECT /*PRG #1754*/ CCA.CODIGO_REPRESENTANTE "Código Representante",
       R.NOME_FANTASIA "Nome Fantasia", CCA.VALOR "Valor", CCA.ID_CONTA_CORRENTE_AGENTE "Código Fechamento Comissão"
  FROM KORVA_FIN.CONTA_CORRENTE_AGENTE CCA, KORVA_FIN.REPRESENTANTE R, KORVA_MAT.FORNECEDOR F, KORVA.CONFIG_KORVA C
 WHERE CCA.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
   AND F.ID_ENTIDADE = R.ID_ENTIDADE
   AND F.CODIGO_FORNECEDOR = :FORNECEDOR
   AND CCA.DATA_CRIACAO >= TRUNC(C.INICIO_FECHAMENTO_COMISSAO)
   AND CCA.ID_HISTORICO_CALCULO_COMISSAO IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N
                    WHERE N.SEQUENCIAL_NOTA_ENTRADA <> :NOTA
                      AND N.ID_CONTA_CORRENTE_AGENTE = CCA.ID_CONTA_CORRENTE_AGENTE))sql";

// Finds the supplier from the closing instead of filtering by the invoice's supplier.
// DBContaCorrenteExit can then tell a closing that is not valid (no row) from a valid one of
// somebody else (a row with another supplier code). The test on :NOTA leaves out the invoice being
// edited, so the closing it already holds does not count as taken.
const char* const kSqlFechamento = R"sql(SELECT /*PRG #1754*/ F.CODIGO_FORNECEDOR
  FROM KORVA_FIN.CONTA_CORRENTE_AGENTE CCA, KORVA_FIN.REPRESENTANTE R, KORVA_MAT.FORNECEDOR F, KORVA.CONFIG_KORVA C
 WHERE CCA.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
   AND F.ID_ENTIDADE = R.ID_ENTIDADE
   AND CCA.DATA_CRIACAO >= C.INICIO_FECHAMENTO_COMISSAO
   AND CCA.ID_HISTORICO_CALCULO_COMISSAO IS NOT NULL
   AND CCA.ID_CONTA_CORRENTE_AGENTE = :ID_CONTA_CORRENTE_AGENTE
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N
                    WHERE N.SEQUENCIAL_NOTA_ENTRADA <> :NOTA
                      AND N.ID_CONTA_CORRENTE_AGENTE = CCA.ID_CONTA_CORRENTE_AGENTE)
 ORDER BY F.CODIGO_FORNECEDOR)sql";

} // namespace

namespace nota_entrada {

// The query text is local to this source; this function hands it out, so that other code can use
// the same search.
QString SqlFornecedorCabecalho()
{
    return QString::fromUtf8(kSqlFornecedor);
}

// Hands out the reception check. Whoever runs it must fill all four parameters, MANTIDA included:
// 1 when the invoice keeps the reception it was stored with, 0 otherwise.
QString SqlRecepcaoCabecalho()
{
    return QString::fromUtf8(kSqlRecepcao);
}

} // namespace nota_entrada

namespace {

// Swallows the keys typed into the object it filters.
class TeclasDescartadas : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true ends the delivery of the event. Anything but a key press returns false and
    // goes on to the filtered object, so the mouse still opens the list and chooses an item.
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::KeyPress; }
};

// A new record counts as being edited. The handlers below ask this before they write to the
// invoice's fields, because many of them also run while an invoice is merely shown.
bool editando(const db::Query& q)
{
    return q.state() == db::DatasetState::Edit || q.state() == db::DatasetState::Insert;
}

// The window colour for an edit the user may type in, the menu colour
// otherwise.
void habilitaCor(QWidget* w, bool janela)
{
    // The colours come from the application's palette and not from the widget's own, so repeated
    // calls can go back and forth without drifting. setColor without a colour group sets the role
    // for the active, inactive and disabled states alike.
    w->setEnabled(janela);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, janela ? QApplication::palette().color(QPalette::Base)
                                      : QApplication::palette().color(QPalette::Button));
    w->setPalette(p);
}

// isVisible is also false when a parent is hidden, for instance a tab that is not the current one.
// A caller can thus walk a list of candidates and give the focus to the first that can really take
// it.
bool podeFocar(QWidget* w)
{
    return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

// Writes only on a real difference, so that a handler which finds the same data again leaves the
// field untouched. The separate null test is needed because QVariant may compare a null text and
// an empty text as equal, although they are stored differently.
void atribui(db::Field& f, const QVariant& v)
{
    if (f.value() != v || f.isNull() != v.isNull())
        f.setValue(v);
}

} // namespace

// ---- The controls the header adds to the screen ----

void TF_Nota_Entrada_Detalhe_Novo::montaCabecalho()
{
    // The edits built below all share this data source, so what the user types goes straight to
    // the list's invoice record.
    ui::DataSource* ds = Lista->DS_Nota_Entrada;
    // The object name is more than a label for debugging: DBEdit28Exit finds some of the screen's
    // edits through findChild by name, so names must stay unique and unchanged.
    auto edicao = [ds](QWidget* pai, const char* nome, const char* campo, int largura) {
        auto* e = new ui::DBEdit(pai);
        e->setObjectName(QLatin1String(nome));
        e->setDataSource(ds);
        e->setDataField(QLatin1String(campo));
        e->setFixedWidth(largura);
        return e;
    };
    // A fixed narrow button that opens a search. It gets its action later, in ligaCabecalho.
    auto botao = [](QWidget* pai, const char* nome, const char* dica) {
        auto* b = new ui::SpeedButton(QStringLiteral("..."), pai);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(S(dica));
        b->setFixedWidth(24);
        return b;
    };
    // Also used with an empty text for the labels that show a looked-up description; the exit
    // handlers fill those.
    auto rotulo = [](QWidget* pai, const char* nome, const char* texto) {
        auto* l = new QLabel(S(texto), pai);
        l->setObjectName(QLatin1String(nome));
        return l;
    };

    // The category first: leaving it sends the user to the party's tax number.
    QWidget::setTabOrder(DBEdit5, DBEdit28);
    // Each call places its second widget right after its first, so the chain has to be built in
    // this order: company, category, party code, tax number, currency index.
    QWidget::setTabOrder(DBEdit28, DBEdit1);
    QWidget::setTabOrder(DBEdit1, DBEdtCNPJPessoa);
    QWidget::setTabOrder(DBEdtCNPJPessoa, DBEdit31);

    // The grey hints over the empty identity edits.
    DBEdit1->setPlaceholderText(S("Código"));
    DBEdtCNPJPessoa->setPlaceholderText(QStringLiteral("CNPJ"));

    // The requester of the purchase-order workflow.
    auto* solicitante = new QHBoxLayout(panel_Solicitante);
    solicitante->setContentsMargins(0, 0, 0, 0);
    solicitante->addWidget(rotulo(panel_Solicitante, "LblSolicitante", "Solicitante"));
    DBEdit11 = edicao(panel_Solicitante, "DBEdit11", "CODIGO_FUNCIONARIO", 60);
    b_solicitante = botao(panel_Solicitante, "b_solicitante", "Pesquisar Solicitante");
    DBText_Solicitante = rotulo(panel_Solicitante, "DBText_Solicitante", "");
    solicitante->addWidget(DBEdit11);
    solicitante->addWidget(b_solicitante);
    // The stretch of 1 gives the requester's name the space that the edit and the button leave
    // free.
    solicitante->addWidget(DBText_Solicitante, 1);

    // The items' search, under their buttons above the grid (out of the
    // buttons' panel: a closed invoice's items are searched too).
    if (auto* aba = qobject_cast<QBoxLayout*>(TabSheetItens->layout()))
        if (aba->count() > 0) {
            // The group is built only if the tab has a box layout that already holds something.
            // When it is not built, cbCampoPesq keeps the value it had before, which is why
            // ligaCabecalho tests it before connecting.
            auto* pesquisa = new QGroupBox(QStringLiteral(" Pesquisa "), TabSheetItens);
            pesquisa->setObjectName(QStringLiteral("GroupBoxPesquisa"));
            auto* h = new QHBoxLayout(pesquisa);
            h->setContentsMargins(4, 0, 4, 2);
            cbCampoPesq = new QComboBox(pesquisa);
            cbCampoPesq->setObjectName(QStringLiteral("cbCampoPesq"));
            cbCampoPesq->addItems({S("Código"), S("Descrição")});
            // addItems selects the first entry by itself; -1 undoes that. Until the user chooses,
            // the current text matches neither field name and edtPesqChange looks for nothing.
            cbCampoPesq->setCurrentIndex(-1);
            // Keys typed into the combo are discarded: only a choice counts.
            cbCampoPesq->installEventFilter(new TeclasDescartadas(cbCampoPesq));
            edtPesq = new QLineEdit(pesquisa);
            edtPesq->setObjectName(QStringLiteral("edtPesq"));
            edtPesq->setFixedWidth(200);
            h->addWidget(cbCampoPesq);
            h->addWidget(edtPesq);
            h->addStretch(1);
            // Position 1 is right below the first item of the tab, which the count test above
            // guarantees to exist.
            aba->insertWidget(1, pesquisa);
        }

    // The sales-commission closing the invoice settles.
    auto* comissao = new QHBoxLayout(PnlContaCorrente);
    comissao->setContentsMargins(0, 0, 0, 0);
    comissao->addWidget(rotulo(PnlContaCorrente, "LblContaCorrente", "Fechamento Comissão Venda"));
    DBContaCorrente = edicao(PnlContaCorrente, "DBContaCorrente", "ID_CONTA_CORRENTE_AGENTE", 70);
    SbtContaCorrente = botao(PnlContaCorrente, "SbtContaCorrente", "Pesquisar Fechamento de Comissão");
    comissao->addWidget(DBContaCorrente);
    comissao->addWidget(SbtContaCorrente);
    comissao->addStretch(1);

    // The transport tab (its panels are montaTransporte's): the modality beside
    // the freight type, then carrier and plate.
    Label20 = rotulo(Panel4, "Label20", "Modalidade");
    // The cast is unchecked: Panel4 must have a QHBoxLayout. Inserting at the index of
    // Pn_ModalidadeTransporte pushes that panel one place on, so the label lands directly in front
    // of it.
    static_cast<QHBoxLayout*>(Panel4->layout())->insertWidget(Panel4->layout()->indexOf(Pn_ModalidadeTransporte), Label20);
    DBEdit17 = edicao(Pn_ModalidadeTransporte, "DBEdit17", "CODIGO_MODALIDADE_TRANSPORTE", 40);
    b_modalidade = botao(Pn_ModalidadeTransporte, "b_modalidade", "Pesquisar Modalidade de Transporte");
    DBText19 = rotulo(Pn_ModalidadeTransporte, "DBText19", "");
    DBText19->setMinimumWidth(120);
    // The layouts of Panel4, Pn_ModalidadeTransporte and PnlTransporte are used without a test, so
    // the panels must be complete before this method runs.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit17, b_modalidade, DBText19})
        Pn_ModalidadeTransporte->layout()->addWidget(w);
    // Carrier and plate get a row widget of their own, so that they stay side by side whatever the
    // layout of PnlTransporte is.
    auto* linhaTransportadora = new QWidget(PnlTransporte);
    linhaTransportadora->setObjectName(QStringLiteral("pnTransportadora"));
    auto* t = new QHBoxLayout(linhaTransportadora);
    t->setContentsMargins(0, 0, 0, 0);
    Label16 = rotulo(linhaTransportadora, "Label16", "Transportadora");
    DBEdit13 = edicao(linhaTransportadora, "DBEdit13", "SEQUENCIAL_TRANSPORTADORA", 60);
    b_transportadora = botao(linhaTransportadora, "b_transportadora", "Pesquisar Transportadora");
    DBText18 = rotulo(linhaTransportadora, "DBText18", "");
    DBText18->setMinimumWidth(200);
    Label18 = rotulo(linhaTransportadora, "Label18", "Placa Veículo / UF");
    DBEdit14 = edicao(linhaTransportadora, "DBEdit14", "PLACA_VEICULO", 80);
    // The plate and its state are forced to capitals while typing; the mask for the plate comes
    // later, from DBEdit28Exit or CarregaFornecedor.
    DBEdit14->setCharCase(ui::CharCase::Upper);
    DBEdit15 = edicao(linhaTransportadora, "DBEdit15", "UF_PLACA", 30);
    DBEdit15->setCharCase(ui::CharCase::Upper);
    for (QWidget* w : std::initializer_list<QWidget*>{Label16, DBEdit13, b_transportadora, DBText18, Label18, DBEdit14,
                                                      DBEdit15})
        t->addWidget(w);
    t->addStretch(1);
    PnlTransporte->layout()->addWidget(linhaTransportadora);
}

// Connects the controls to their handlers. It must run after montaCabecalho, which creates several
// of the edits and buttons that are used here without a null test.
void TF_Nota_Entrada_Detalhe_Novo::ligaCabecalho()
{
    // An exit handler here validates what was typed and fills in the description. The search
    // buttons call the same handlers by hand after writing a choice, so that a picked code and a
    // typed one take the same path.
    DBEdit28->onExit = [this](QObject* s) { DBEdit28Exit(s); };
    DBEdit1->onExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdtCNPJPessoa->onExit = [this](QObject* s) { DBEdtCNPJPessoaExit(s); };
    DBEdit1->onEnter = [this](QObject* s) { DBEdit1Enter(s); };
    // Both identity edits share the enter handler, since either of them can change the supplier
    // and both need the code that was there before.
    DBEdtCNPJPessoa->onEnter = [this](QObject* s) { DBEdit1Enter(s); };
    DBEdit5->onExit = [this](QObject* s) { DBEdit5Exit(s); };
    // textEdited fires for what the user types and not for a text set by the program, so loading
    // another record does not clear the commission closings.
    for (ui::DBEdit* e : {DBEdit1, DBEdtCNPJPessoa})
        ui::on(e, &QLineEdit::textEdited, this, [this, e] { DBEdit1Change(e); });
    if (cbCampoPesq) {
        // activated also fires when the user picks the entry that is already current, so choosing
        // the same field again still empties the search box and puts the cursor there.
        ui::on(cbCampoPesq, &QComboBox::activated, this, [this] { cbCampoPesqChange(cbCampoPesq); });
        // textChanged also fires when the program clears the box; edtPesqChange returns at once on
        // an empty text, so that does no harm.
        ui::on(edtPesq, &QLineEdit::textChanged, this, [this] { edtPesqChange(edtPesq); });
    }
    DBEdit32->onExit = [this](QObject* s) { DBEdit32Exit(s); };
    DBEdit31->onExit = [this](QObject* s) { DBEdit31Exit(s); };
    DBEdit11->onExit = [this](QObject* s) { DBEdit11Exit(s); };
    DBEdit13->onExit = [this](QObject* s) { DBEdit13Exit(s); };
    DBEdit17->onExit = [this](QObject* s) { DBEdit17Exit(s); };
    DBEdit16->onExit = [this](QObject* s) { DBEdit16Exit(s); };
    DBContaCorrente->onExit = [this](QObject* s) { DBContaCorrenteExit(s); };
    ui::ligaTeclaBusca(DBContaCorrente, SbtContaCorrente);
    // Pairs each button with the method its click runs. A new button needs one entry here and, if
    // a key in its edit should open it, another in the list below.
    const std::initializer_list<std::pair<ui::SpeedButton*, void (TF_Nota_Entrada_Detalhe_Novo::*)(QObject*)>> botoes{
        {b_categoria, &TF_Nota_Entrada_Detalhe_Novo::b_categoriaClick},
        {b_fornecedor, &TF_Nota_Entrada_Detalhe_Novo::b_fornecedorClick},
        {b_empresa, &TF_Nota_Entrada_Detalhe_Novo::b_empresaClick},
        {b_propriedade, &TF_Nota_Entrada_Detalhe_Novo::b_propriedadeClick},
        {b_moeda, &TF_Nota_Entrada_Detalhe_Novo::b_moedaClick},
        {b_solicitante, &TF_Nota_Entrada_Detalhe_Novo::b_solicitanteClick},
        {b_transportadora, &TF_Nota_Entrada_Detalhe_Novo::b_transportadoraClick},
        {b_modalidade, &TF_Nota_Entrada_Detalhe_Novo::b_modalidadeClick},
        {SpeedButton7, &TF_Nota_Entrada_Detalhe_Novo::SpeedButton7Click},
        {SbtContaCorrente, &TF_Nota_Entrada_Detalhe_Novo::SbtContaCorrenteClick}};
    // The captures repeat the names because a C++17 lambda cannot capture a structured binding
    // directly. Copies are needed in any case, since the loop variables are gone by the time of
    // the click.
    for (const auto& [b, clique] : botoes)
        ui::on(b, &QToolButton::clicked, this, [this, b = b, clique = clique] { (this->*clique)(b); });
    // The commission edit is missing from this list because it was tied to its button separately
    // above.
    const std::initializer_list<std::pair<QWidget*, ui::SpeedButton*>> teclas{
        {DBEdit28, b_categoria}, {DBEdit1, b_fornecedor}, {DBEdit5, b_empresa},      {DBEdit32, b_propriedade},
        {DBEdit31, b_moeda},     {DBEdit11, b_solicitante}, {DBEdit13, b_transportadora}, {DBEdit17, b_modalidade},
        {DBEdit16, SpeedButton7}};
    for (const auto& [e, b] : teclas)
        ui::ligaTeclaBusca(e, b);
}

// ---- Category ----

void TF_Nota_Entrada_Detalhe_Novo::b_categoriaClick(QObject*)
{
    db::Query& n = Nota();
    // The requester is cleared before the search opens, so it is gone even when the user closes
    // the search without a choice.
    if (editando(n)) {
        for (const char* c : {"CODIGO_FUNCIONARIO", "NOME"})
            if (db::Field* f = n.findField(QLatin1String(c)); f && !f->isNull())
                f->clear();
    }
    // The focus goes to the category first, and without a focusable edit the search does not open
    // at all. Focus also matters afterwards: DBEdit28Exit moves it on from here.
    if (!podeFocar(DBEdit28))
        return;
    DBEdit28->setFocus();
    // The search form is created at its first use and then shared by all searches, so each caller
    // has to set the query and the options again.
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    F_PesquisaGlobal->Query->close();
    // kPermissaoCategoria names its columns through the alias T and begins without WHERE or AND. A
    // query that uses it must call the table T and end right before the condition.
    F_PesquisaGlobal->Query->setSql(S("SELECT /*PRG #1754*/ T.DESCRICAO \"Descrição\", T.SEQUENCIAL_CATEGORIA "
                                      "\"Código\" FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA T WHERE")
                                    + S(kPermissaoCategoria) + QStringLiteral(" ORDER BY 1"));
    // Column 2 of the SELECT is the code that Open returns. Reordering the columns means changing
    // this number too.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant escolhida = F_PesquisaGlobal->Open();
    if (escolhida.isNull())
        return;
    // Unlike the other searches, which drop the choice when the invoice is not being edited, this
    // one puts the invoice into edit mode.
    if (!editando(n))
        n.edit();
    n.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).setValue(escolhida);
    // Writing the field does not run the edit's exit handler, so it is called here. Passing
    // DBEdit28 as the sender also makes the focus move on to the party.
    DBEdit28Exit(DBEdit28);
}

// Applies the category to the whole screen. It reads the category's row, and while the invoice is
// only shown it updates labels and tabs and stops. During editing it also sets the switches other
// methods read, shows or hides panels and fills fields. Defaults such as model, series and number
// go only to a new invoice. Sender decides nothing but the focus at the end, so the method can
// also be called to bring the screen up to date.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit28Exit(QObject* Sender)
{
    db::Query& n = Nota();
    if (!n.active() || n.isEmpty())
        return;
    auto campo = [&n](const char* c) -> db::Field& { return n.fieldByName(QLatin1String(c)); };
    // talvez is for columns the dataset may not carry and gives null for them, so each use is
    // tested. campo is for those the dataset has to have.
    auto talvez = [&n](const char* c) { return n.findField(QLatin1String(c)); };
    const bool inserindo = n.state() == db::DatasetState::Insert;

    // The parameters of the invoice's company are read first, because species, series and
    // numbering below are taken from them.
    reabre(*Q_Parametros, "CODIGO_EMPRESA", campo("CODIGO_EMPRESA").value());
    db::Query cat;
    cat.setSql(S(kSqlCategoria));
    cat.paramByName(QStringLiteral("CATEGORIA")).setValue(campo("SEQUENCIAL_CATEGORIA").value());
    cat.open();
    const bool existe = !cat.isEmpty();
    auto col = [&cat](const char* c) { return cat.fieldByName(QLatin1String(c)).asFloat(); };
    // Only an exact 1 counts as switched on.
    auto um = [&col](const char* c) { return col(c) == 1; };
    // These three are set even when the invoice is only shown. Without a category row they keep
    // the values of the category before.
    if (existe) {
        v_atualiza_boletim = col("IMPRIME_NOTA_DEVOLUCAO") == 0;
        NFE_transferenciaICMS = col("NOTA_TRANSFERENCIA_ICMS");
        NFeEstorno = col("NFE_ESTORNO");
    }
    // Outside editing nothing may be written to the fields, so only what depends on stored data is
    // refreshed.
    if (!editando(n)) {
        lblCategoria->setText(campo("NOME_CATEGORIA").asString());
        ExibeChaveAcesso();
        ExibeConsultaSefaz();
        ExibeAbaEnergia();
        exibePageControlInferior();
        return;
    }

    // Hidden first and shown again near the end if the category asks for it, so it stays hidden
    // when the category does not exist.
    PageControl1->setTabVisible(PageControl1->indexOf(tsDocumentosRelacionados), false);

    const QVariant categoria = campo("SEQUENCIAL_CATEGORIA").value();
    // For a new invoice the category always counts as changed. For a stored one it does only if
    // the value differs from the one that was read, so its stored category name is left alone.
    const bool mudou = inserindo || campo("SEQUENCIAL_CATEGORIA").oldValue() != categoria;
    // A stored invoice shown again still needs its category's flag, or its
    // invoice of origin would be hidden and cleared.
    if (mudou || categoriaNotaComplementoDe != categoria) {
        // This query applies the permission filter, which the one above does not. An inactive
        // category, or one the user may not use, gives no row: a newly typed one then loses its
        // name, and the complement flag becomes 0.
        db::Query p;
        p.setSql(S("SELECT /*PRG #1754*/ T.DESCRICAO, T.NOTA_COMPLEMENTO FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA T"
                   " WHERE T.SEQUENCIAL_CATEGORIA = :CATEGORIA AND")
                 + S(kPermissaoCategoria));
        p.paramByName(QStringLiteral("CATEGORIA")).setValue(categoria);
        p.open();
        // The category's flag is kept apart: the invoice's own NOTA_COMPLEMENTO
        // is the number of the invoice of origin.
        if (!p.isEmpty()) {
            // The name is cut to 40 characters before it goes to the invoice.
            if (mudou)
                atribui(campo("NOME_CATEGORIA"), p.fieldByName(QStringLiteral("DESCRICAO")).asString().left(40));
            categoriaNotaComplemento = int(p.fieldByName(QStringLiteral("NOTA_COMPLEMENTO")).asFloat());
        } else {
            if (mudou)
                atribui(campo("NOME_CATEGORIA"), QString());
            categoriaNotaComplemento = 0;
        }
        // Remembers which category the flag was read for. Leaving the edit again with the same
        // category on a stored invoice then skips the query, while another invoice's category
        // reads it anew.
        categoriaNotaComplementoDe = categoria;
    }
    lblCategoria->setText(campo("NOME_CATEGORIA").asString());

    // The category's setting counts only under METODO_M; with another calculation method the value
    // is 0 whatever the category says.
    vInformarQtdeAuxMovEstoque =
        existe && Lista->vCalculoFaturamento == QLatin1String("METODO_M") ? int(col("INFORMAR_QTDE_AUX_MOV_ESTOQUE")) : 0;

    if (existe) {
        // The list's joined columns of the category follow it.
        if (db::Field* f = talvez("DEVOLUCAO"))
            atribui(*f, cat.fieldByName(QStringLiteral("DEVOLUCAO")).value());
        for (const char* c : {"OBRIGATORIO_TITULO_PAGAR", "LIVRO_FISCAL", "CONTABILIZAR"})
            if (db::Field* f = talvez(c))
                atribui(*f, col(c));

        // The flags are kept in members because other methods need them after cat has gone out of
        // scope. exibeWorkflowEComissao, DBEdit1Change and the commission handlers, for example,
        // rely on the valida_ flags set here.
        vNFE_Produtor_Rural = int(col("NFE_PRODUTOR_RURAL"));
        utiliza_registroc100 = int(col("EFD_REGISTROC100"));
        vObrigatorioTituloPagar = int(col("OBRIGATORIO_TITULO_PAGAR"));
        vRealizaApontamentoRetornoNotaRemessa = int(col("REALIZAR_APONTAMENTO_RET_REM"));
        utilizaQuantidadeCaixa = int(col("UTILIZA_QUANTIDADE_CAIXA"));
        valida_comissao = um("VALIDA_COMISSAO");
        valida_comissao_compra = um("VALIDA_COMISSAO_COMPRA");
        valida_fechamento_frete_compra = um("VALIDA_FECHAMENTO_FRETE_COMPRA");
        SetsolicitarBoletimOcorrencia(col("SOLICITAR_BOLETIM_OCORRENCIA"));

        // Defaults for a new invoice only: a stored one may have been given other values since.
        if (inserindo) {
            atribui(campo("EH_FRETE"), cat.fieldByName(QStringLiteral("FRETE")).value());
            for (const char* c : {"CREDITO_CIAP", "EXIGE_OS_MNT_APLICACAO_DIRETA"})
                if (db::Field* f = talvez(c))
                    atribui(*f, cat.fieldByName(QLatin1String(c)).value());
        }
        // Not limited to new invoices: whether the invoice is printed follows the category each
        // time this runs in editing.
        atribui(campo("IMPRIME_NOTA"), col("IMPRIME_NOTA_DEVOLUCAO"));

        if (inserindo) {
            // Code, description and key of the model are written together, so that the three
            // cannot describe different models.
            atribui(campo("CODIGO_MODELO_DOCUMENTO"), cat.fieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO_EFD")).value());
            atribui(campo("DESCRICAO_MODELO_DOCUMENTO"),
                    cat.fieldByName(QStringLiteral("DESC_MODELO_DOCUMENTO_EFD")).value());
            atribui(campo("ID_MODELO_DOCUMENTO_EFD"), cat.fieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_EFD")).value());
            // A model without a default series keeps the series typed.
            if (!cat.fieldByName(QStringLiteral("SERIE_PADRAO")).isNull())
                atribui(campo("SERIE"), cat.fieldByName(QStringLiteral("SERIE_PADRAO")).value());
            v_codigo_modelo_documento_old = campo("CODIGO_MODELO_DOCUMENTO").asString();
        }
        ExibeChaveAcesso();
        v_credito_icms_ativo_permanente = int(col("CREDITO_ICMS_ATIVO_PERMANENTE"));
        // A species or series the company's parameters leave empty keeps the typed one.
        auto parametro = [&](const char* destino, const char* coluna) {
            // Both tests matter: a company may have no parameter row, and a row may leave the
            // column null. In either case the field keeps what it had.
            if (!Q_Parametros->isEmpty() && !Q_Parametros->fieldByName(QLatin1String(coluna)).isNull())
                atribui(campo(destino), Q_Parametros->fieldByName(QLatin1String(coluna)).value());
        };
        // Rural producer invoices have their own species and series. Later steps write the same
        // two fields, so this is called again after them; dropping a repeated call would let the
        // model's default series win.
        auto produtor = [&] {
            reabre(*Q_Parametros, "CODIGO_EMPRESA", campo("CODIGO_EMPRESA").value());
            parametro("ESPECIE", "ESPECIE_NFE_ENT_PRODUTOR_RURAL");
            parametro("SERIE", "SERIE_NFE_ENT_PRODUTOR_RURAL");
        };
        if (inserindo && vNFE_Produtor_Rural == 1)
            produtor();

        // An entry of ICMS credit on fixed assets has no values of its own.
        QList<ui::DBEdit*> totais{DBEdit7, DBEditValorTotal};
        // These edits are looked up by name, and a name that is not on the screen is simply
        // skipped.
        for (const char* nome : {"DBEdit8", "DBEdit9", "DBEdit29", "DBEdit10"})
            if (auto* e = findChild<ui::DBEdit*>(QLatin1String(nome)))
                totais << e;
        const bool ativo = um("CREDITO_ICMS_ATIVO_PERMANENTE");
        // The values are set to 0 before the edits are locked, so no amount typed earlier stays
        // behind in a box the user can no longer change.
        if (ativo)
            for (const char* c : {"TOTAL_PRODUTOS", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_SERVICO", "VALOR_TOTAL"})
                if (db::Field* f = talvez(c))
                    atribui(*f, 0);
        for (ui::DBEdit* e : totais)
            habilitaCor(e, !ativo);

        // The reception panel depends only on this flag; the reception typed into it is checked by
        // DBEdit16Exit.
        PnRecepcao->setVisible(um("SOLICITA_NUMERO_RECEPCAO"));
        Estoque = int(col("ESTOQUE"));
        const bool frete = um("FRETE");
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheetFrete), frete);
        exibeUFDestino(frete);

        // The tax tab goes only when both flags are off. With LIVRO_FISCAL 0, CONTA_DEBITO 1 and
        // INCLUIR_ESC_PIS_COFINS 1 both groups show. With the first two at 0 the tab is hidden,
        // and INCLUIR_ESC_PIS_COFINS makes no difference.
        const bool livro = um("LIVRO_FISCAL"), debito = um("CONTA_DEBITO");
        if (!livro && !debito) {
            PageControl1->setTabVisible(PageControl1->indexOf(TabSheetImpostos), false);
        } else {
            PageControl1->setTabVisible(PageControl1->indexOf(TabSheetImpostos), true);
            GrIcmsIpi->setVisible(livro || um("INCLUIR_ESC_PIS_COFINS"));
            if (auto* outros = findChild<QGroupBox*>(QStringLiteral("GrOutrosImpostos")))
                outros->setVisible(debito);
        }
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheetEquipamento), um("INFORMAR_EQUIPAMENTO_ITEM"));
        PageControl1->setTabVisible(PageControl1->indexOf(TabInvoice), um("UTILIZA_INVOICE"));

        // The right-hand groups: the first that the category asks for.
        if (um("SOLICITAR_BOLETIM_OCORRENCIA")) {
            GroupBox6->setVisible(true);
            GroupBox1->setVisible(false);
            gbOrdemAbastecimento->setVisible(false);
            solicita_boletim_ocorrencia = 1;
            exige_ordem_abastecimento = 0;
            // The financial rule shows only for entries from the configured start day on, so the
            // category alone does not decide it.
            GRB_RegraFinanceira->setVisible(ExibeRegraFinanceira());
        } else if (um("EXIGE_ORDEM_ABASTECIMENTO")) {
            for (QWidget* w : {GroupBox6, GRB_RegraFinanceira, GroupBox1})
                w->setVisible(false);
            gbOrdemAbastecimento->setVisible(true);
            solicita_boletim_ocorrencia = 0;
            exige_ordem_abastecimento = 1;
        } else if (um("CONTRATO_DESPESA")) {
            // This branch hides more panels than its neighbours. The visibility of
            // grbContratoDespesas also sets the height of Panel1 further down.
            grbContratoDespesas->setVisible(true);
            for (QWidget* w : {GroupBox1, GroupBox6, GRB_RegraFinanceira, gbOrdemAbastecimento, gbCartaFrete,
                               groupOrdemCompraAnimais})
                w->setVisible(false);
            solicita_boletim_ocorrencia = exige_ordem_abastecimento = 0;
            contrato_despesa = 1;
        } else {
            // The plain case also resets the three member flags, so that nothing remains from a
            // category chosen before.
            grbContratoDespesas->setVisible(false);
            GroupBox1->setVisible(true);
            for (QWidget* w : {GroupBox6, GRB_RegraFinanceira, gbOrdemAbastecimento})
                w->setVisible(false);
            solicita_boletim_ocorrencia = exige_ordem_abastecimento = contrato_despesa = 0;
        }
        // Tested after the chain on purpose of order: it overrides the result. A category with
        // both SOLICITAR_BOLETIM_OCORRENCIA and EXIGE_ORDEM_COMPRA_ANIMAIS at 1 first shows
        // GroupBox6 and sets solicita_boletim_ocorrencia to 1, then loses both here and shows
        // groupOrdemCompraAnimais.
        if (um("EXIGE_ORDEM_COMPRA_ANIMAIS")) {
            for (QWidget* w : {GroupBox6, GRB_RegraFinanceira, GroupBox1})
                w->setVisible(false);
            solicita_boletim_ocorrencia = 0;
            groupOrdemCompraAnimais->setVisible(true);
        } else {
            groupOrdemCompraAnimais->setVisible(false);
        }

        // This tab follows a setting of the whole system and not the category.
        PageControl2->setTabVisible(PageControl2->indexOf(tbsContabil),
                                    BuscaConfig(QStringLiteral("UTILIZA_OBJETO_CUSTO_ENTRADA")).toInt() == 1);

        // The model was written above for a new invoice, so this reads the new category's model.
        // Models 57, 63 and 67 show the transport tab even when none of the category's flags asks
        // for it.
        const QString modelo = campo("CODIGO_MODELO_DOCUMENTO").asString().trimmed();
        const bool freteModelo = modelo == QLatin1String("57") || modelo == QLatin1String("63")
                                 || modelo == QLatin1String("67");
        const bool transporte = um("REGISTRO_88_GRF") || um("IMPORTACAO") || um("NFE_ESTORNO") || freteModelo;
        PageControl2->setTabVisible(PageControl2->indexOf(tbsTransporte), transporte);
        // An empty mask lifts the restriction. CarregaFornecedor sets the mask of the same edit
        // again by the supplier's country, so the one that ran last is in force.
        DBEdit14->setInputMask(transporte ? ui::EditMask::parse(QStringLiteral("LLL 0A00")).inputMask : QString());
        PnlQuantVol->setVisible(transporte && (um("IMPORTACAO") || um("NFE_ESTORNO")));
        exibeCamposTransporte(frete);

        const int devolucao = int(col("DEVOLUCAO"));
        // Binds the two identity edits to the side this category needs, which is what modoCliente
        // reads afterwards. It comes before the clearing below, so the edits no longer point at
        // the fields being emptied.
        HabilitaFornecedorOuCliente(devolucao);
        // The other side's code goes, and with it what described it. Named arrays: a conditional over two
        // braced lists copies one list whose array dies before the loop reads it.
        static constexpr std::array<const char*, 3> kFornecedor{"CODIGO_FORNECEDOR", "CGC_FORNECEDOR",
                                                                "RAZAO_SOCIAL_FORNECEDOR"};
        static constexpr std::array<const char*, 3> kCliente{"CODIGO_CLIENTE", "CGC_CLIENTE", "RAZAO_SOCIAL_CLIENTE"};
        for (const char* c : devolucao == 1 ? kFornecedor : kCliente)
            if (db::Field* f = talvez(c); f && !f->isNull())
                f->clear();

        const bool imprime = um("IMPRIME_NOTA_DEVOLUCAO");
        // Takes species and series from the model's defaults. With especieSempre a null default
        // species empties the field; without it the old species stays. Where the model has a
        // format, the formatted series is written last and replaces the plain default.
        auto especieSerie = [&](bool especieSempre) {
            reabre(*Q_EspecieSerie, "CODIGO", campo("CODIGO_MODELO_DOCUMENTO").asString());
            if (Q_EspecieSerie->isEmpty())
                return;
            auto e = [this](const char* c) { return Q_EspecieSerie->fieldByName(QLatin1String(c)); };
            if (!e("SERIE_PADRAO").isNull())
                atribui(campo("SERIE"), e("SERIE_PADRAO").value());
            if (especieSempre || !e("ESPECIE_PADRAO").isNull())
                atribui(campo("ESPECIE"), e("ESPECIE_PADRAO").value());
            if (!e("FORMATO_SERIE").isNull() && (especieSempre || !e("SERIE_PADRAO").isNull()))
                atribui(campo("SERIE"), e("SERIE_FORMATADA").value());
        };
        // Only for a new, printed customer return. The company either numbers its own invoices or
        // takes the defaults of the document model.
        if (devolucao == 1 && inserindo && imprime) {
            reabre(*Q_Parametros, "CODIGO_EMPRESA", campo("CODIGO_EMPRESA").value());
            const bool propria =
                !Q_Parametros->isEmpty() && Q_Parametros->fieldByName(QStringLiteral("CONTROLA_NUMERACAO_NOTA")).asFloat() == 1;
            if (!propria && Lista->Q_Nota_Entrada->fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("F")) {
                especieSerie(true);
                if (vNFE_Produtor_Rural == 1)
                    produtor();
            } else if (propria) {
                // Series and species have to be in place before the number, because
                // proximoNumeroProprio looks for the highest number of exactly that pair.
                parametro("SERIE", "SERIE_MATERIA_PRIMA");
                parametro("ESPECIE", "ESPECIE_MATERIA_PRIMA");
                // A number that is already there is kept.
                if (campo("NOTA_ENTRADA").isNull())
                    atribui(campo("NOTA_ENTRADA"), proximoNumeroProprio());
            }
        }

        // The invoice of origin belongs only to categories that complement another invoice. In the
        // others its number and series are hidden and also cleared below, so no hidden reference
        // gets saved.
        const bool origemVisivel = categoriaNotaComplemento == 1;
        for (QWidget* w : std::initializer_list<QWidget*>{LblNFOrigem, dbNFOrigem, LblSerieComplemento, dbSerieOrigem})
            w->setVisible(origemVisivel);
        // The documents part may not exist yet when this runs.
        if (Documentos)
            Documentos->b_NF_Origem->setVisible(origemVisivel);
        if (!origemVisivel)
            for (const char* c : {"NOTA_COMPLEMENTO", "SERIE_COMPLEMENTO"})
                if (db::Field* f = talvez(c); f && !f->isNull())
                    f->clear();

        // The edits that identify the invoice; they are locked or released together in the two
        // branches below.
        const QList<QWidget*> numeracao{DBEdit2, DBEdit3, DBEdit4, DBEdit25, DBEdit30};
        // This comes after the numbering above and replaces its result: with electronic invoices
        // in use, a printed invoice takes its number from Q_NumeroNFe.
        if (Lista->utiliza_nfe == 1 && imprime) {
            reabre(*Q_Parametros, "CODIGO_EMPRESA", campo("CODIGO_EMPRESA").value());
            if (inserindo) {
                const bool dev = devolucao == 1;
                // The producer flag is tested first, so a producer invoice that is also a return
                // asks for NEP and not DS.
                const QString tipo = vNFE_Produtor_Rural == 1 ? QStringLiteral("NEP")
                                     : dev                    ? QStringLiteral("DS")
                                                              : QStringLiteral("NE");
                parametro("SERIE", dev ? "SERIE_DEVOLUCAO_SAIDA" : "SERIE_MATERIA_PRIMA");
                parametro("ESPECIE", dev ? "ESPECIE_DEVOLUCAO_SAIDA" : "ESPECIE_MATERIA_PRIMA");
                // The query is closed before its parameters change and again once the number has
                // been read, so each new invoice runs it afresh.
                Q_NumeroNFe->close();
                Q_NumeroNFe->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
                Q_NumeroNFe->paramByName(QStringLiteral("TIPO_NOTA")).setAsString(tipo);
                Q_NumeroNFe->open();
                atribui(campo("NOTA_ENTRADA"), Q_NumeroNFe->fieldByName(QStringLiteral("NUMERO_NOTA")).value());
                Q_NumeroNFe->close();
                // D is the origin that kSqlProximoNumero counts among the firm's own numbers; the
                // M of the other branch is left out of that count.
                atribui(campo("ORIGEM"), QStringLiteral("D"));
            }
            // Locked for stored invoices too, and not just while inserting: the number was given
            // by the system.
            for (QWidget* w : numeracao)
                w->setEnabled(false);
        } else {
            if (inserindo)
                atribui(campo("ORIGEM"), QStringLiteral("M"));
            for (QWidget* w : numeracao)
                w->setEnabled(true);
            // Q_EspecieSerie is not reopened when SITUACAO is F, so the model's defaults are not
            // applied there.
            if (Lista->Q_Nota_Entrada->fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("F")) {
                reabre(*Q_EspecieSerie, "CODIGO", campo("CODIGO_MODELO_DOCUMENTO").asString());
                // A stored invoice keeps its species and series.
                if (inserindo && !Q_EspecieSerie->isEmpty()) {
                    // The same rules as especieSerie(false), applied here to new invoices of every
                    // category that reaches this branch.
                    auto e = [this](const char* c) { return Q_EspecieSerie->fieldByName(QLatin1String(c)); };
                    if (!e("SERIE_PADRAO").isNull())
                        atribui(campo("SERIE"), e("SERIE_PADRAO").value());
                    if (!e("ESPECIE_PADRAO").isNull())
                        atribui(campo("ESPECIE"), e("ESPECIE_PADRAO").value());
                    if (!e("FORMATO_SERIE").isNull() && !e("SERIE_PADRAO").isNull())
                        atribui(campo("SERIE"), e("SERIE_FORMATADA").value());
                }
                // Once more the producer's species and series have the last word over the model's
                // defaults.
                if (inserindo && vNFE_Produtor_Rural == 1)
                    produtor();
            }
        }

        PageControl1->setTabVisible(PageControl1->indexOf(tsDocumentosRelacionados), um("RELACIONAR_DOCUMENTOS"));
        v_nf_importacao_cat108 = um("IMPORTACAO") && um("PORTARIA_CAT108_2013");
    }

    // A null in the category leaves the earlier value standing. This has to come before the next
    // call, which decides on the requester panel with it.
    if (existe && !cat.fieldByName(QStringLiteral("OBRIGATORIO_ORDEM_COMPRA")).isNull())
        obriga_ordem_compra = int(col("OBRIGATORIO_ORDEM_COMPRA"));
    exibeWorkflowEComissao();
    // The expense contract group needs the taller panel. isVisibleTo asks whether the group would
    // show if this screen were shown, so the height is right even before the window is on display;
    // isVisible would be false then.
    Panel1->setFixedHeight(grbContratoDespesas->isVisibleTo(this) ? 320 : 220);
    // The bulletins' own screen turns its buttons on.
    SpeedButton8->setEnabled(false);
    SpeedButton9->setEnabled(false);
    // The last write to the species, so for a new invoice of model 55 it overrides the defaults
    // set by the steps above.
    if (campo("CODIGO_MODELO_DOCUMENTO").asString().trimmed() == QLatin1String("55") && inserindo)
        atribui(campo("ESPECIE"), QStringLiteral("NFe"));
    // The focus moves only when the user left the category edit or picked from its search. It goes
    // to the first control in this list that can take it, since the number edits may be locked and
    // those of the origin hidden.
    if (Sender == DBEdit28)
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdtCNPJPessoa, DBEdit4, DBEdit25, DBEdit30, dbNFOrigem,
                                                          dbSerieOrigem})
            if (podeFocar(w)) {
                w->setFocus();
                break;
            }
    ExibeAbaEnergia();
    exibePageControlInferior();
    v_sequencial_categoria_entrada_old = campo("SEQUENCIAL_CATEGORIA").asFloat();
    ExibeConsultaSefaz();
}

// The requester panel by the purchase-order workflow, the commission panels
// by the category's flags.
void TF_Nota_Entrada_Detalhe_Novo::exibeWorkflowEComissao()
{
    // MAX without GROUP BY gives one row even for an empty table, and NVL turns its null into 0,
    // so the result is read without an emptiness test.
    db::Query w;
    w.setSql(QStringLiteral("SELECT /*PRG #1754*/ NVL(MAX(ATIVO), 0) ATIVO FROM KORVA_GER.GRUPO_WORKFLOW"
                            " WHERE ID_TABELA_BASE = 1"));
    w.open();
    utiliza_workflow = int(w.fieldByName(QStringLiteral("ATIVO")).asFloat());
    // The requester is asked for only when the workflow is active and neither a purchase order nor
    // an expense contract is in play. Both flags must already be those of the current category.
    panel_Solicitante->setVisible(utiliza_workflow == 1 && obriga_ordem_compra == 0 && contrato_despesa == 0);
    // VALIDA_COMISSAO wins over the other two, so the two commission panels cannot show at the
    // same time. With both purchase flags on, the label names the purchase commission.
    const bool entidade = !valida_comissao && (valida_comissao_compra || valida_fechamento_frete_compra);
    PnlContaCorrente->setVisible(valida_comissao);
    Pnl_FechamentoComissaEntidade->setVisible(entidade);
    if (entidade)
        Lb_ComissaoEntidade->setText(valida_comissao_compra ? S("Fechamento Comissão Compra")
                                                            : S("Fechamento Frete Compra"));
}

// Gives the next number for the invoice's present company, species and series, taken over outbound
// invoices and those inbound ones with origin D. With 120 as the highest outbound and 118 as the
// highest inbound number the result is 121; with no invoice at all it is 1.
QVariant TF_Nota_Entrada_Detalhe_Novo::proximoNumeroProprio()
{
    db::Query& n = Nota();
    db::Query q;
    q.setSql(S(kSqlProximoNumero));
    q.paramByName(QStringLiteral("EMPRESA")).setValue(n.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    q.paramByName(QStringLiteral("ESPECIE")).setAsString(n.fieldByName(QStringLiteral("ESPECIE")).asString());
    q.paramByName(QStringLiteral("SERIE")).setAsString(n.fieldByName(QStringLiteral("SERIE")).asString());
    q.open();
    // The outer MAX always gives a row, so there is no empty case here.
    return q.fieldByName(QStringLiteral("NUMERO")).value();
}

// ---- Supplier or customer ----

void TF_Nota_Entrada_Detalhe_Novo::HabilitaFornecedorOuCliente(int Devolucao)
{
    // Devolucao 1 means the other party is a customer; any other value means a supplier.
    const bool cliente = Devolucao == 1;
    Label1->setText(cliente ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"));
    // The bound field name doubles as the screen's mode: modoCliente and mostraRazaoSocial read it
    // back instead of a separate flag. Binding the edit elsewhere would change which party the
    // handlers load.
    DBEdit1->setDataField(cliente ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_FORNECEDOR"));
    DBEdtCNPJPessoa->setDataField(cliente ? QStringLiteral("CGC_CLIENTE") : QStringLiteral("CGC_FORNECEDOR"));
    mostraRazaoSocial();
}

void TF_Nota_Entrada_Detalhe_Novo::mostraRazaoSocial()
{
    db::Query& n = Nota();
    // The same test as modoCliente, since the label must follow the field the edit is bound to.
    const bool cliente = DBEdit1->dataField().compare(QLatin1String("CODIGO_FORNECEDOR"), Qt::CaseInsensitive) != 0;
    const db::Field* razao = n.active() ? n.findField(cliente ? QStringLiteral("RAZAO_SOCIAL_CLIENTE")
                                                              : QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))
                                        : nullptr;
    // With a closed dataset or a missing column the label is emptied, so the name of an earlier
    // invoice does not stay on the screen.
    lblRazaoSocial->setText(razao ? razao->asString() : QString());
}

// Everything that is not CODIGO_FORNECEDOR counts as customer mode, whatever the case of the
// letters.
bool TF_Nota_Entrada_Detalhe_Novo::modoCliente() const
{
    return DBEdit1->dataField().compare(QLatin1String("CODIGO_FORNECEDOR"), Qt::CaseInsensitive) != 0;
}

void TF_Nota_Entrada_Detalhe_Novo::b_fornecedorClick(QObject*)
{
    if (!podeFocar(DBEdit1))
        return;
    DBEdit1->setFocus();
    // CarregaFornecedor leaves early when the code equals this value. It is set after setFocus
    // because entering the edit runs DBEdit1Enter, which stores the current code in the same
    // member.
    vCGCFornecedorold = QStringLiteral("0");
    db::Query& n = Nota();
    const bool cliente = modoCliente();
    // Both texts keep the code as column 2, so that the one call to Open below fits either of
    // them.
    const QString sql =
        cliente ? S("SELECT /*PRG #1754*/ C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\", C.CGC \"CGC\", "
                    "C.NOME_FANTAZIA \"Fantasia\" FROM KORVA_FIN.CLIENTE C, KORVA_VEN.V_ENTIDADE E WHERE C.ID_ENTIDADE = "
                    "E.ID_ENTIDADE ORDER BY 1")
                : S("SELECT /*PRG #1754*/ F.RAZAO_SOCIAL \"Razão Social\", F.CODIGO_FORNECEDOR \"Código\", F.CGC \"CGC\", "
                    "F.NOME_FANTASIA \"Fantasia\" FROM KORVA_MAT.FORNECEDOR F, KORVA_VEN.V_ENTIDADE E WHERE "
                    "F.ID_ENTIDADE = E.ID_ENTIDADE ORDER BY 1");
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    const QVariant escolhido = F_PesquisaGlobal5->Open(sql, 2, 1, 1, pgWordSearch);
    if (!escolhido.isNull() && editando(n)) {
        codigo_fornecedor_pesquisa_lupa = escolhido.toDouble();
        // The chosen code is read back from the register, so a record that has disappeared since
        // gives null and the field is emptied.
        const QVariant achado =
            cliente ? BuscaValor(QStringLiteral("KORVA_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"),
                                 QStringLiteral("CODIGO_CLIENTE"), QString(), escolhido)
                    : BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("CODIGO_FORNECEDOR"),
                                 QStringLiteral("CODIGO_FORNECEDOR"), QString(), escolhido);
        // The text shown before the change is taken now, because the field is about to get the new
        // code.
        const QString mostrado = DBEdit1->text().trimmed();
        db::Field& codigo = n.fieldByName(DBEdit1->dataField());
        // The user is warned only if another party was shown and the invoice of origin is visible.
        // The code is compared in two spellings: a code held as a double may be printed with an
        // exponent by QVariant, which the fixed format without decimals avoids.
        const bool outro = !achado.isNull() && !mostrado.isEmpty() && mostrado != achado.toString()
                           && QString::number(achado.toDouble(), 'f', 0) != mostrado && dbNFOrigem->isVisible();
        if (outro)
            ui::Dialogs::instance().message(S("A Nota Fiscal de origem informada não pertence a esse fornecedor!"),
                                            ui::MsgType::Warning, ui::Yes);
        // The new party is loaded before the origin is cleared. If loading aborts, for an inactive
        // party for instance, the code below does not run and the origin stays.
        codigo.setValue(achado);
        DBEdit1Exit(DBEdit1);
        if (outro)
            for (const char* c : {"NOTA_COMPLEMENTO", "SERIE_COMPLEMENTO"})
                n.fieldByName(QLatin1String(c)).clear();
    }
    Panel1->setFixedHeight(grbContratoDespesas->isVisibleTo(this) ? 320 : 220);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Enter(QObject*)
{
    db::Query& n = Nota();
    // In spite of its name the member holds the supplier's code, not a tax number.
    // CarregaFornecedor compares with it to see whether anything changed while the user was in the
    // edit.
    if (n.active())
        vCGCFornecedorold = n.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asString();
    ExibeCamposTransparentes();
}

// Another party typed: the closings chosen for the one before go.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Change(QObject*)
{
    db::Query& n = Nota();
    // The focus test limits this to typing in the party code itself, and the state test to an
    // invoice being edited.
    if (!DBEdit1->hasFocus() || !n.active() || !editando(n))
        return;
    auto limpa = [&n](const char* c) {
        if (db::Field* f = n.findField(QLatin1String(c)); f && !f->isNull())
            f->clear();
    };
    // Each kind of closing has its own field, and the flags that show the panel for it also decide
    // here which one is cleared.
    if (valida_comissao)
        limpa("ID_CONTA_CORRENTE_AGENTE");
    if (valida_comissao_compra || valida_fechamento_frete_compra)
        limpa("ID_CONTA_CORRENTE_ENTIDADE");
}

// The two exits differ only in the edit they hand on; that edit later tells the loaders which key
// to search by.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Exit(QObject* Sender)
{
    saidaIdentidade(DBEdit1, Sender);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdtCNPJPessoaExit(QObject* Sender)
{
    saidaIdentidade(DBEdtCNPJPessoa, Sender);
}

// Common path when the user leaves the code or the tax number. It empties the partner edit if this
// one was emptied, loads the party, lets a rural property override the state, and adjusts the
// carrier if the party changed. The sender is not used.
void TF_Nota_Entrada_Detalhe_Novo::saidaIdentidade(ui::DBEdit* deixado, QObject*)
{
    db::Query& n = Nota();
    if (!n.active() || n.isEmpty())
        return;
    // Must run on each way out past the first test: it stores the code for the next comparison,
    // resets the search's code and refreshes name and property.
    auto fim = [this, &n] {
        vCGCFornecedorold = n.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asString();
        codigo_fornecedor_pesquisa_lupa = 0;
        mostraRazaoSocial();
        ExibeCamposTransparentes();
    };
    if (!editando(n)) {
        fim();
        return;
    }
    // A refusal inside the loaders leaves through ui::Abort. The catch below brings the screen up
    // to date and passes the exception on, so that the caller still stops.
    try {
        ui::DBEdit* outro = deixado == DBEdit1 ? DBEdtCNPJPessoa : DBEdit1;
        db::Field& proprio = n.fieldByName(deixado->dataField());
        // Emptying one of the two edits means no party. Without this the partner field would still
        // hold the old party and the two would disagree.
        if (proprio.isNull() || proprio.asString().trimmed().isEmpty())
            if (db::Field& f = n.fieldByName(outro->dataField()); !f.isNull())
                f.clear();
        // The loaders read this member to choose between code and tax number, and they return the
        // focus to it when they refuse the party.
        ctrl = deixado;
        if (modoCliente())
            CarregaCliente();
        else
            CarregaFornecedor();
        // This comes after the loader, which writes the party's own state. The state of the
        // property's city then replaces it.
        const db::Field& propriedade = n.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"));
        if (!propriedade.isNull()) {
            db::Query p;
            p.setSql(S(kSqlPropriedade));
            p.paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(propriedade.value());
            p.open();
            if (!p.isEmpty())
                atribui(n.fieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR")), p.fieldByName(QStringLiteral("UF")).value());
        }
        // The old codes are renewed only after the call, because AtualizaTransportadoraCTe
        // compares with them itself and would see no change otherwise.
        if (n.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat() != v_codigo_cliente_old
            || n.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat() != v_codigo_fornecedor_old)
            AtualizaTransportadoraCTe();
        v_codigo_cliente_old = n.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat();
        v_codigo_fornecedor_old = n.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat();
    } catch (...) {
        fim();
        throw;
    }
    fim();
}

// Loads the supplier by the key the user typed last. An unchanged supplier is left alone;
// otherwise everything tied to the earlier party is cleared, and the fields are filled from the
// one match or from the user's choice among several.
void TF_Nota_Entrada_Detalhe_Novo::CarregaFornecedor()
{
    db::Query& n = Nota();
    if (!editando(n))
        return;
    auto campo = [&n](const char* c) -> db::Field& { return n.fieldByName(QLatin1String(c)); };
    db::Field& codigo = campo("CODIGO_FORNECEDOR");
    // True when the user left the tax number edit. In that case the typed number decides and not
    // the code still in the record.
    const bool porCnpj = ctrl == DBEdtCNPJPessoa;
    // A tax number typed over the shown supplier's resolves by itself.
    const bool cnpjMudou =
        porCnpj
        && campo("CGC_FORNECEDOR").asString().trimmed()
               != BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("CGC"),
                             QStringLiteral("CODIGO_FORNECEDOR"), QString(), codigo.isNull() ? QVariant(0) : codigo.value())
                      .toString()
                      .trimmed();
    // Leaving the edit without a change must not go on, since the next step clears contract and
    // title data. A null or 0 code does not count as unchanged, so the names of the former
    // supplier are still removed.
    if (!cnpjMudou && codigo.asString() == vCGCFornecedorold && !codigo.isNull() && codigo.asFloat() != 0)
        return;
    auto limpa = [&n](std::initializer_list<const char*> campos) {
        for (const char* c : campos)
            if (db::Field* f = n.findField(QLatin1String(c)); f && !f->isNull())
                f->clear();
    };
    // Besides the customer's fields this clears contract and title, which belonged to the party
    // before.
    limpa({"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "CODIGO_CLIENTE_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR",
           "UF_CLIENTE_FORNECEDOR", "ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO",
           "VENCIMENTO_PARCELA"});
    db::Query q;
    q.setSql(nota_entrada::SqlFornecedorCabecalho());
    // Only one key is really searched, and the other gets a neutral value. Filling both could
    // bring in a second supplier through the OR of the query.
    if (porCnpj) {
        q.paramByName(QStringLiteral("CGC_FORNECEDOR")).setAsString(campo("CGC_FORNECEDOR").asString().trimmed());
        q.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(0);
    } else {
        q.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(codigo.isNull() ? QVariant(0) : codigo.value());
        q.paramByName(QStringLiteral("CGC_FORNECEDOR")).setAsString(QString());
    }
    q.open();
    // Saved before the next line clears the field; it is used again if the suppliers found carry
    // no tax number.
    const QString cnpjDigitado = campo("CGC_FORNECEDOR").asString();
    limpa({"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR", "CODIGO_CLIENTE_FORNECEDOR",
           "UF_CLIENTE_FORNECEDOR", "CGC_FORNECEDOR"});
    // An unknown code or number gives no message: the supplier's fields just stay empty.
    if (q.isEmpty())
        return;
    // The supplier goes to its own fields and to the CLIENTE_FORNECEDOR ones, which CarregaCliente
    // fills for customers. Both sets have to be written together.
    auto poe = [&](const QVariant& cod, const QVariant& razao, const QVariant& uf, const QVariant& cgc) {
        atribui(campo("CODIGO_FORNECEDOR"), cod);
        atribui(campo("CODIGO_CLIENTE_FORNECEDOR"), cod);
        atribui(campo("RAZAO_SOCIAL_FORNECEDOR"), razao);
        atribui(campo("NOME_CLIENTE_FORNECEDOR"), razao);
        atribui(campo("UF_CLIENTE_FORNECEDOR"), uf);
        atribui(campo("CGC_FORNECEDOR"), cgc);
    };
    if (q.recordCount() == 1) {
        // Tested before poe, so an inactive supplier is never written. Its fields were cleared
        // above, which leaves the invoice without a supplier after the refusal.
        if (EntidadeAtiva(q.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat()) == 0) {
            ui::Dialogs::instance().error(S("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                                            "Cadastro de Entidades! "));
            // The focus returns to the edit that was left before the abort, so that the user can
            // correct it there.
            ctrl->setFocus();
            ui::Abort();
        }
        poe(q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value(), q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).value(),
            q.fieldByName(QStringLiteral("UF")).value(), q.fieldByName(QStringLiteral("CGC")).value());
    } else {
        // Several suppliers share the number, and the user has to pick one. If the search is
        // cancelled, code, name and state stay null and only the tax number is written.
        const QString cnpj = q.fieldByName(QStringLiteral("CGC")).asString();
        QVariant cod, uf, razao;
        EscolheFornecedorCNPJ(cnpj, cod, uf, razao);
        poe(cod, razao, uf, cnpj.isEmpty() ? QVariant(cnpjDigitado) : QVariant(cnpj));
    }

    // Uses the code that poe has just written, so it must stay below both branches.
    db::Query p;
    p.setSql(S(kSqlPropriedadeFornecedor));
    p.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(campo("CODIGO_FORNECEDOR").value());
    p.open();
    // The panel opens only for a supplier with at least one property. For the others the call also
    // clears a property chosen earlier.
    HabilitaPropriedadeRural(!p.isEmpty() && !p.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).isNull());
    const QString pais = p.isEmpty() ? QString() : p.fieldByName(QStringLiteral("CODIGO_PAIS")).asString();
    // Only suppliers of country 55 get the plate mask; foreign plates can be typed freely.
    DBEdit14->setInputMask(pais == QLatin1String("55") ? ui::EditMask::parse(QStringLiteral("LLL 0A00")).inputMask
                                                       : QString());
}

void TF_Nota_Entrada_Detalhe_Novo::EscolheFornecedorCNPJ(const QString& CNPJ, QVariant& Codigo, QVariant& UF,
                                                         QVariant& RazaoSocial)
{
    // The results are emptied first, so a cancelled search returns three nulls and not the
    // caller's old values.
    Codigo = UF = RazaoSocial = QVariant();
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    db::Params p;
    p.add(QStringLiteral("CGC")).setAsString(CNPJ);
    // The first number is the column whose value comes back, here the code.
    const QVariant escolhido = F_PesquisaGlobal5->Open(
        S("SELECT /*PRG #1754*/ F.CODIGO_FORNECEDOR \"Código\", F.RAZAO_SOCIAL \"Razão Social\", F.ENDERECO "
          "\"Endereço\", F.UF \"UF\" FROM KORVA_MAT.FORNECEDOR F WHERE F.CGC = :CGC"),
        1, 2, 3, pgWordSearch, QString(), p);
    if (escolhido.isNull())
        return;
    Codigo = escolhido;
    // The search returns a single value, so name and state are fetched again by the chosen code.
    // The tax number would not do, since several suppliers share it.
    RazaoSocial = BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                             QStringLiteral("CODIGO_FORNECEDOR"), QString(), escolhido);
    UF = BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("UF"), QStringLiteral("CODIGO_FORNECEDOR"),
                    QString(), escolhido);
}

void TF_Nota_Entrada_Detalhe_Novo::CarregaCliente()
{
    db::Query& n = Nota();
    // V_Carrega_CPF_CNPJ lets other code turn the loading off; the fields then stay as they are.
    if (!V_Carrega_CPF_CNPJ || !editando(n))
        return;
    auto campo = [&n](const char* c) -> db::Field& { return n.fieldByName(QLatin1String(c)); };
    auto limpa = [&n](std::initializer_list<const char*> campos) {
        for (const char* c : campos)
            if (db::Field* f = n.findField(QLatin1String(c)); f && !f->isNull())
                f->clear();
    };
    // There is no test for an unchanged customer here, so the customer is read again at each exit.
    // The supplier's side is cleared first, because the invoice has one party only.
    limpa({"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR", "CODIGO_CLIENTE_FORNECEDOR",
           "UF_CLIENTE_FORNECEDOR"});
    db::Query q;
    q.setSql(S(kSqlCliente));
    // Chosen as in CarregaFornecedor: one key is searched, the other is neutral.
    if (ctrl == DBEdtCNPJPessoa) {
        q.paramByName(QStringLiteral("CGC_CLIENTE")).setAsString(campo("CGC_CLIENTE").asString().trimmed());
        q.paramByName(QStringLiteral("codigo_cliente")).setAsFloat(0);
    } else {
        q.paramByName(QStringLiteral("codigo_cliente"))
            .setValue(campo("CODIGO_CLIENTE").isNull() ? QVariant(0) : campo("CODIGO_CLIENTE").value());
        q.paramByName(QStringLiteral("CGC_CLIENTE")).setAsString(QString());
    }
    q.open();
    if (!q.isEmpty()) {
        // The test comes before any field of the customer is written, so the names and the state
        // of an inactive customer do not reach the invoice.
        if (EntidadeAtiva(q.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat()) == 0) {
            ui::Dialogs::instance().error(S("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o "
                                            "Cadastro de Entidades! "));
            ctrl->setFocus();
            ui::Abort();
        }
        const QVariant cod = q.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();
        const QVariant razao = q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).value();
        atribui(campo("CODIGO_CLIENTE"), cod);
        atribui(campo("CODIGO_CLIENTE_FORNECEDOR"), cod);
        atribui(campo("RAZAO_SOCIAL_CLIENTE"), razao);
        atribui(campo("NOME_CLIENTE_FORNECEDOR"), razao);
        atribui(campo("UF_CLIENTE_FORNECEDOR"), q.fieldByName(QStringLiteral("UF")).value());
        atribui(campo("CGC_CLIENTE"), q.fieldByName(QStringLiteral("CGC")).asString());
    } else {
        // Nothing was found, so the typed key goes as well and no code stays without a name.
        limpa({"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "NOME_CLIENTE_FORNECEDOR", "CODIGO_CLIENTE_FORNECEDOR",
               "UF_CLIENTE_FORNECEDOR", "CGC_CLIENTE"});
    }
    // Reads the customer code back from the invoice, so it must follow both branches. With the
    // code cleared it hides the property.
    VerificaPropriedadeCliente();
}

// ---- Rural property ----

void TF_Nota_Entrada_Detalhe_Novo::HabilitaPropriedadeRural(bool Habilita)
{
    db::Query& n = Nota();
    // Outside editing the panel is only hidden and the stored property remains. While editing, a
    // party without properties may not keep one, so key and description are cleared together.
    if (!Habilita && n.active() && editando(n))
        for (const char* c : {"ID_PROPRIEDADE_RURAL", "DESC_PROPRIEDADE_RURAL"})
            if (db::Field& f = n.fieldByName(QLatin1String(c)); !f.isNull())
                f.clear();
    panel_propriedade->setVisible(Habilita);
    // Edit and button are switched along with the panel, so no key or click can reach a hidden
    // search.
    DBEdit32->setEnabled(Habilita);
    DBEdit32->setReadOnly(!Habilita);
    b_propriedade->setEnabled(Habilita);
    DBText15->setText(n.active() ? n.fieldByName(QStringLiteral("DESC_PROPRIEDADE_RURAL")).asString() : QString());
}

void TF_Nota_Entrada_Detalhe_Novo::VerificaPropriedadeFornecedor()
{
    // A supplier code that is null finds no row, which switches the property off just like a
    // supplier without one.
    db::Query p;
    p.setSql(S(kSqlPropriedadeFornecedor));
    p.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(Nota().fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
    p.open();
    HabilitaPropriedadeRural(!p.isEmpty() && !p.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).isNull());
}

void TF_Nota_Entrada_Detalhe_Novo::VerificaPropriedadeCliente()
{
    db::Query p;
    // Only existence matters, so one row is enough, however many properties the customer has.
    p.setSql(QStringLiteral("SELECT /*PRG #1754*/ 1 FROM KORVA_VEN.V_PROPRIEDADE_RURAL P"
                            " JOIN KORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = P.ID_ENTIDADE"
                            " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE LIMIT 1"));
    p.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(Nota().fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    p.open();
    HabilitaPropriedadeRural(!p.isEmpty());
}

void TF_Nota_Entrada_Detalhe_Novo::VerificaPropriedadeRural()
{
    if (!Nota().active() || Nota().isEmpty())
        return;
    // Asks the register of whichever party the screen is bound to now; the same property view
    // serves both sides through the entity.
    if (modoCliente())
        VerificaPropriedadeCliente();
    else
        VerificaPropriedadeFornecedor();
}

void TF_Nota_Entrada_Detalhe_Novo::b_propriedadeClick(QObject*)
{
    db::Query& n = Nota();
    DBEdit32->setFocus();
    const bool cliente = modoCliente();
    // Both variants of the query name their parameter CODIGO, so one parameter list fits either
    // party.
    db::Params p;
    p.add(QStringLiteral("CODIGO"))
        .setValue(n.fieldByName(cliente ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_FORNECEDOR")).value());
    const QString sql =
        S("SELECT /*PRG #1754*/ P.ID_PROPRIEDADE_RURAL \"Código\", P.INSCRICAO_PRODUTOR \"Inscrição\", P.DESCRICAO "
          "\"Nome\", P.ENDERECO \"Endereço\" FROM KORVA_VEN.V_PROPRIEDADE_RURAL P")
        + (cliente ? S(" JOIN KORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = P.ID_ENTIDADE WHERE C.CODIGO_CLIENTE = :CODIGO")
                   : S(" JOIN KORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = P.ID_ENTIDADE WHERE F.CODIGO_FORNECEDOR = "
                       ":CODIGO"));
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    const QVariant escolhida = F_PesquisaGlobal5->Open(sql, 1, 4, 1, pgWordSearch, QString(), p);
    // The search may also be opened while the invoice is only shown; the choice is then dropped.
    if (escolhida.isNull() || !editando(n))
        return;
    n.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(escolhida);
    // Brings the description and the state of the property along with the key.
    DBEdit32Exit(DBEdit32);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit32Exit(QObject*)
{
    db::Query& n = Nota();
    if (!n.active() || !editando(n))
        return;
    const db::Field& id = n.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"));
    if (id.isNull()) {
        // Without a property there is nothing to look up, so only the description is removed.
        atribui(n.fieldByName(QStringLiteral("DESC_PROPRIEDADE_RURAL")), QVariant());
    } else {
        db::Query p;
        p.setSql(S(kSqlPropriedade));
        p.paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(id.value());
        p.open();
        if (!p.isEmpty()) {
            // The state of the property's city takes the place of the party's own, just as
            // saidaIdentidade does after loading a party.
            atribui(n.fieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR")), p.fieldByName(QStringLiteral("UF")).value());
            atribui(n.fieldByName(QStringLiteral("DESC_PROPRIEDADE_RURAL")),
                    p.fieldByName(QStringLiteral("DESCRICAO")).value());
        }
    }
    DBText15->setText(n.fieldByName(QStringLiteral("DESC_PROPRIEDADE_RURAL")).asString());
}

// The hints show in the empty identity edits; the property follows the party.
void TF_Nota_Entrada_Detalhe_Novo::ExibeCamposTransparentes()
{
    // The hints are placeholder texts set in montaCabecalho, which Qt draws by itself while an
    // edit is empty. Only the property is left to be brought up to date here.
    VerificaPropriedadeRural();
}

// ---- Company ----

void TF_Nota_Entrada_Detalhe_Novo::b_empresaClick(QObject*)
{
    DBEdit5->setFocus();
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    F_PesquisaGlobal->Query->close();
    // The list holds only companies the user has permission for, the same condition DBEdit5Exit
    // applies to a typed code.
    F_PesquisaGlobal->Query->setSql(S("select /*PRG #1754*/ codigo_empresa \"Código Empresa\", razao_social \"Razão "
                                      "Social\" from korva_fis.empresa  where korva.permissao_empresa(empresa.codigo_"
                                      "empresa) = 1 "));
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant escolhida = F_PesquisaGlobal->Open();
    db::Query& n = Nota();
    if (escolhida.isNull() || !editando(n))
        return;
    n.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(escolhida);
    DBEdit5Exit(DBEdit5);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit5Exit(QObject*)
{
    db::Query& n = Nota();
    if (!n.active() || !editando(n))
        return;
    db::Query e;
    e.setSql(S(kSqlEmpresa));
    e.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(n.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    e.open();
    // A refused company is cleared before the abort, so that the invoice does not keep a code the
    // user may not use.
    if (e.isEmpty()) {
        ui::Dialogs::instance().error(S("Empresa não permitida ou não cadastrada!"));
        n.fieldByName(QStringLiteral("CODIGO_EMPRESA")).clear();
        DBEdit5->setFocus();
        ui::Abort();
    }
    // Name, state and country are stored with the invoice's record and must change together with
    // the company code.
    atribui(n.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")), e.fieldByName(QStringLiteral("RAZAO_SOCIAL")).value());
    atribui(n.fieldByName(QStringLiteral("UF_EMPRESA")), e.fieldByName(QStringLiteral("UF")).value());
    atribui(n.fieldByName(QStringLiteral("CODIGO_PAIS")), e.fieldByName(QStringLiteral("CODIGO_PAIS")).value());
    ExibeConsultaSefaz();
    // An access key entered earlier was handled for the company before. Forgetting the remembered
    // key and resetting the error mark makes the exit handler below treat it as newly typed.
    if (!Lista->Q_Nota_Entrada->fieldByName(QStringLiteral("CHAVE_ACESSO_NFE")).asString().trimmed().isEmpty()) {
        v_ChaveAcessoNfe.clear();
        ErroChaveAcessoSefaz = QStringLiteral("N");
        DBEdit_ChaveAcessoNFeExit(DBEdit_ChaveAcessoNFe);
    }
}

// ---- Codes of the header ----

QVariant TF_Nota_Entrada_Detalhe_Novo::pesquisaAntiga(const QString& sql, int resultado, bool palavra)
{
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    // The form is shared, so query, result column and word search are all set on each call.
    // palavra may be true only for a query with the parameter :WordSearch; resultado counts
    // columns from 1.
    F_PesquisaGlobal->Query->close();
    F_PesquisaGlobal->Query->setSql(sql);
    F_PesquisaGlobal->ResultField = resultado;
    F_PesquisaGlobal->WordSearch = palavra;
    return F_PesquisaGlobal->Open();
}

void TF_Nota_Entrada_Detalhe_Novo::escreveEscolha(ui::DBEdit* edit, const QVariant& valor,
                                                 void (TF_Nota_Entrada_Detalhe_Novo::*saida)(QObject*))
{
    db::Query& n = Nota();
    // A null choice means the search was closed without picking anything.
    if (valor.isNull() || !editando(n))
        return;
    // The target field comes from the edit's own binding, so edit and field cannot get out of
    // step. The exit handler passed in then looks up the description, as it would after typing.
    n.fieldByName(edit->dataField()).setValue(valor);
    (this->*saida)(edit);
}

void TF_Nota_Entrada_Detalhe_Novo::b_moedaClick(QObject*)
{
    DBEdit31->setFocus();
    // The search runs first, as an argument, and escreveEscolha then decides whether its result is
    // used.
    escreveEscolha(DBEdit31,
                   pesquisaAntiga(S("SELECT /*PRG #1754*/ DESCRICAO \"Descrição\", CODIGO_INDICE \"Código\" FROM "
                                    "KORVA_FIN.INDICE ORDER BY 1"),
                                  2, false),
                   &TF_Nota_Entrada_Detalhe_Novo::DBEdit31Exit);
}

// An index that does not exist is taken with an empty description.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit31Exit(QObject*)
{
    db::Query& n = Nota();
    if (!n.active() || !editando(n))
        return;
    const db::Field& codigo = n.fieldByName(QStringLiteral("CODIGO_INDICE"));
    // An emptied code skips the lookup and empties the description.
    const QVariant descricao = codigo.isNull() ? QVariant()
                                               : BuscaValor(QStringLiteral("KORVA_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                                            QStringLiteral("CODIGO_INDICE"), QString(), codigo.value());
    atribui(n.fieldByName(QStringLiteral("DESCRICAO_INDICE")), descricao);
}

void TF_Nota_Entrada_Detalhe_Novo::b_solicitanteClick(QObject*)
{
    DBEdit11->setFocus();
    // The text contains :WordSearch, so word search is switched on with it. The name comes first
    // for the user to read, the code second as the result.
    escreveEscolha(DBEdit11,
                   pesquisaAntiga(S("SELECT /*PRG #1754*/ F.NOME \"Nome\", F.CODIGO_FUNCIONARIO \"Código\" FROM "
                                    "KORVA_RH.FUNCIONARIO F JOIN KORVA_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE"
                                    " WHERE F.NOME LIKE :WordSearch ORDER BY 1"),
                                  2, true),
                   &TF_Nota_Entrada_Detalhe_Novo::DBEdit11Exit);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit11Exit(QObject*)
{
    db::Query& n = Nota();
    if (!n.active() || !editando(n))
        return;
    db::Query f;
    // A code may have several rows; ordering by USERNAME with LIMIT 1 takes the same one each
    // time.
    f.setSql(QStringLiteral("SELECT /*PRG #1754*/ F.NOME, F.ID_ENTIDADE FROM KORVA_RH.FUNCIONARIO F"
                            " WHERE F.CODIGO_FUNCIONARIO = :CODIGO ORDER BY F.USERNAME LIMIT 1"));
    f.paramByName(QStringLiteral("CODIGO")).setValue(n.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value());
    f.open();
    // An unknown code is not refused: it just gets an empty name.
    atribui(n.fieldByName(QStringLiteral("NOME")), f.isEmpty() ? QVariant() : f.fieldByName(QStringLiteral("NOME")).value());
    DBText_Solicitante->setText(n.fieldByName(QStringLiteral("NOME")).asString());
    // Only an employee who was found can be refused as inactive. The name has been written by
    // then, so the user sees whom the message is about.
    if (!f.isEmpty() && !f.fieldByName(QStringLiteral("NOME")).isNull()
        && EntidadeAtiva(f.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat()) == 0) {
        ui::Dialogs::instance().error(S("Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o "
                                        "Cadastro de Entidades! "));
        ui::Abort();
    }
}

void TF_Nota_Entrada_Detalhe_Novo::b_transportadoraClick(QObject*)
{
    DBEdit13->setFocus();
    escreveEscolha(DBEdit13,
                   pesquisaAntiga(S("SELECT /*PRG #1754*/ RAZAO_SOCIAL \"Razão Social\", SEQUENCIAL_TRANSPORTADORA "
                                    "\"Código\" FROM KORVA_VEN.TRANSPORTADORA WHERE RAZAO_SOCIAL LIKE :WordSearch "
                                    "ORDER BY 1"),
                                  2, true),
                   &TF_Nota_Entrada_Detalhe_Novo::DBEdit13Exit);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit13Exit(QObject*)
{
    db::Query& n = Nota();
    // A disabled search button means the carrier may not be changed, so leaving the edit does
    // nothing. AtualizaTransportadoraCTe enables the button for a moment to get past this test.
    if (!n.active() || !editando(n) || !b_transportadora->isEnabled())
        return;
    db::Field& codigo = n.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"));
    // Zero and negative codes count as no carrier; the name on the invoice and on the screen is
    // removed.
    if (codigo.isNull() || codigo.asFloat() <= 0) {
        atribui(n.fieldByName(QStringLiteral("RAZAO_SOCIAL")), QVariant());
        DBText18->clear();
        return;
    }
    db::Query t;
    t.setSql(QStringLiteral("SELECT /*PRG #1754*/ T.* FROM KORVA_VEN.TRANSPORTADORA T"
                            " WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA"));
    t.paramByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).setValue(codigo.value());
    t.open();
    // Unlike the currency index, an unknown carrier is refused and the user is sent back to the
    // edit.
    if (t.isEmpty()) {
        ui::Dialogs::instance().warning(S("Tranportadora não encontrada ou não cadastrada!"));
        DBEdit13->setFocus();
        ui::Abort();
    }
    // Plate and state come from the carrier's register and replace those on the invoice each time
    // the carrier is read here.
    atribui(n.fieldByName(QStringLiteral("PLACA_VEICULO")), t.fieldByName(QStringLiteral("PLACA_VEICULO")).value());
    atribui(n.fieldByName(QStringLiteral("UF_PLACA")), t.fieldByName(QStringLiteral("UF_PLACA")).value());
    atribui(n.fieldByName(QStringLiteral("RAZAO_SOCIAL")), t.fieldByName(QStringLiteral("RAZAO_SOCIAL")).value());
    DBText18->setText(n.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString());
    if (EntidadeAtiva(t.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat()) == 0) {
        ui::Dialogs::instance().error(S("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o "
                                        "Cadastro de Entidades! "));
        ui::Abort();
    }
}

void TF_Nota_Entrada_Detalhe_Novo::b_modalidadeClick(QObject*)
{
    DBEdit17->setFocus();
    escreveEscolha(DBEdit17,
                   pesquisaAntiga(S("SELECT /*PRG #1754*/ CODIGO_MODALIDADE_TRANSPORTE \"Código\", DESCRICAO "
                                    "\"Descrição\" FROM KORVA_MAT.MODALIDADE_TRANSPORTE WHERE DESCRICAO LIKE "
                                    ":WordSearch ORDER BY 1"),
                                  1, true),
                   &TF_Nota_Entrada_Detalhe_Novo::DBEdit17Exit);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit17Exit(QObject*)
{
    db::Query& n = Nota();
    if (!n.active() || !editando(n))
        return;
    // Works on the text in the edit and not on the field, so it sees exactly what the user has in
    // front of them.
    const QString texto = DBEdit17->text().trimmed();
    if (texto.isEmpty()) {
        atribui(n.fieldByName(QStringLiteral("DESCRICAO_MODALIDADE_TRANSP")), QString());
        atribui(n.fieldByName(QStringLiteral("UTILIZA_PLACA")), 0);
        DBText19->clear();
        return;
    }
    // The code is compared as text: letters typed by mistake find no row and get the message
    // below, where a numeric comparison could fail in the database.
    db::Query m;
    m.setSql(QStringLiteral("SELECT /*PRG #1754*/ M.DESCRICAO DESCRICAO_MODALIDADE_TRANSP, M.UTILIZA_PLACA"
                            " FROM KORVA_MAT.MODALIDADE_TRANSPORTE M"
                            " WHERE CAST(M.CODIGO_MODALIDADE_TRANSPORTE AS varchar) = :CODIGO"));
    m.paramByName(QStringLiteral("CODIGO")).setAsString(texto);
    m.open();
    if (m.isEmpty()) {
        ui::Dialogs::instance().warning(S("Modalidade de Transporte não encontrada!"));
        DBEdit17->setFocus();
        ui::Abort();
    }
    atribui(n.fieldByName(QStringLiteral("DESCRICAO_MODALIDADE_TRANSP")),
            m.fieldByName(QStringLiteral("DESCRICAO_MODALIDADE_TRANSP")).value());
    atribui(n.fieldByName(QStringLiteral("UTILIZA_PLACA")), m.fieldByName(QStringLiteral("UTILIZA_PLACA")).value());
    DBText19->setText(n.fieldByName(QStringLiteral("DESCRICAO_MODALIDADE_TRANSP")).asString());
    // The modality decides whether plate and state are asked for, so their edits show only when
    // UTILIZA_PLACA is 1.
    ExibePlacaVeiculo(m.fieldByName(QStringLiteral("UTILIZA_PLACA")).asFloat() == 1);
}

void TF_Nota_Entrada_Detalhe_Novo::ExibePlacaVeiculo(bool Exibe)
{
    // Only the visibility changes; a plate already on the invoice stays in its fields.
    for (QWidget* w : std::initializer_list<QWidget*>{Label18, DBEdit14, DBEdit15})
        w->setVisible(Exibe);
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton7Click(QObject*)
{
    db::Query& n = Nota();
    DBEdit16->setFocus();
    db::Params p;
    // The list is limited to this company and supplier, so both should be filled in before the
    // search is opened.
    p.add(QStringLiteral("CODIGO_EMPRESA")).setValue(n.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    p.add(QStringLiteral("FORNECEDOR")).setValue(n.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    const QVariant escolhida = F_PesquisaGlobal5->Open(S(kSqlListaRecepcoes), 1, 1, 1, pgWordSearch, QString(), p);
    if (escolhida.isNull() || !editando(n))
        return;
    n.fieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).setAsFloat(escolhida.toDouble());
    // The choice passes the same check as a typed code, which catches a reception that another
    // invoice took while the list was open.
    DBEdit16Exit(DBEdit16);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit16Exit(QObject*)
{
    db::Query& n = Nota();
    if (!n.active() || !editando(n))
        return;
    db::Field& recepcao = n.fieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO"));
    if (recepcao.isNull())
        return;
    // True for a stored invoice whose reception has not been touched. If the invoice was saved
    // with reception 15 and still has 15, MANTIDA is 1 and the query skips its last test, which
    // would otherwise find this very invoice and refuse its own reception. With another code
    // typed, MANTIDA is 0 and the full test applies.
    const bool mantida = n.state() == db::DatasetState::Edit && recepcao.oldValue() == recepcao.value();
    db::Query r;
    r.setSql(nota_entrada::SqlRecepcaoCabecalho());
    r.paramByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).setValue(recepcao.value());
    r.paramByName(QStringLiteral("FORNECEDOR")).setValue(n.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
    r.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(n.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    r.paramByName(QStringLiteral("MANTIDA")).setAsFloat(mantida ? 1 : 0);
    r.open();
    // No row can mean an unknown reception, one of another supplier or company, or one already
    // invoiced; the same message covers them all.
    if (r.isEmpty()) {
        ui::Dialogs::instance().warning(S("Recepção do Produto não informada no Sistema!"));
        recepcao.clear();
        DBEdit16->setFocus();
        ui::Abort();
    }
}

void TF_Nota_Entrada_Detalhe_Novo::SbtContaCorrenteClick(QObject*)
{
    db::Query& n = Nota();
    // The closings are found through the supplier's entity, so without a supplier the list would
    // be empty. The message says so and leads to the party edit.
    if (n.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).isNull()) {
        ui::Dialogs::instance().warning(QStringLiteral("Informe o Fornecedor!"));
        if (DBEdit1->isEnabled())
            DBEdit1->setFocus();
        return;
    }
    if (!valida_comissao)
        return;
    db::Params p;
    p.add(QStringLiteral("FORNECEDOR")).setValue(n.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
    // Passing the invoice's own key keeps the closing it already holds in the list.
    p.add(QStringLiteral("NOTA")).setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    // The closing's key is the fourth column of the list, so the result column is 4 here.
    const QVariant escolhido = F_PesquisaGlobal5->Open(S(kSqlFechamentos), 4, 1, 1, pgWordSearch, QString(), p);
    if (escolhido.isNull() || !editando(n))
        return;
    n.fieldByName(QStringLiteral("ID_CONTA_CORRENTE_AGENTE")).setValue(escolhido);
    DBContaCorrenteExit(DBContaCorrente);
}

// Says what is wrong and clears the closing; the user goes on.
void TF_Nota_Entrada_Detalhe_Novo::DBContaCorrenteExit(QObject*)
{
    db::Query& n = Nota();
    // An empty box is accepted: the closing is optional at this point, and only a typed one is
    // checked.
    if (!n.active() || !editando(n) || DBContaCorrente->text().trimmed().isEmpty() || !valida_comissao)
        return;
    db::Field& fechamento = n.fieldByName(QStringLiteral("ID_CONTA_CORRENTE_AGENTE"));
    db::Query q;
    q.setSql(S(kSqlFechamento));
    q.paramByName(QStringLiteral("ID_CONTA_CORRENTE_AGENTE")).setValue(fechamento.value());
    q.paramByName(QStringLiteral("NOTA")).setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    q.open();
    QString recusa;
    // The two refusals are told apart by the query: no row means the closing itself is not usable,
    // a row with another supplier code means it belongs to somebody else.
    if (q.isEmpty())
        recusa = S("Comissão de Fechamento inválida ou não foi fechada a comissão!");
    else if (q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat()
             != n.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat())
        recusa = S("Fornecedor informado na nota diferente do representante informado no fechamento da comissão!");
    if (recusa.isEmpty())
        return;
    ui::Dialogs::instance().warning(recusa);
    // Cleared at once, so the refused closing cannot be saved if the user goes straight on. The
    // timer of zero runs once the event loop is reached again, and with the edit as its context
    // the call is dropped if the edit is destroyed first.
    fechamento.clear();
    // Back to the closing once the focus has moved on: the exit does not abort.
    QTimer::singleShot(0, DBContaCorrente, [this] { DBContaCorrente->setFocus(); });
}

// ---- The items' search ----

void TF_Nota_Entrada_Detalhe_Novo::cbCampoPesqChange(QObject*)
{
    // Clearing runs edtPesqChange with an empty text, which returns at once, so the item selected
    // in the grid stays where it is.
    edtPesq->clear();
    edtPesq->setFocus();
}

// Partial and without regard to case; a code that is no number clears the box.
void TF_Nota_Entrada_Detalhe_Novo::edtPesqChange(QObject*)
{
    const QString texto = edtPesq->text();
    // The search runs with every letter typed, so the cases with nothing to look for leave first.
    if (texto.isEmpty() || !Q_Item_Entrada || !Q_Item_Entrada->active())
        return;
    // The invoice's key is part of each search, so a match is always an item of this invoice.
    const QVariant nota = Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
    const int opcoes = db::LocateCaseInsensitive | db::LocatePartialKey;
    // Compared with the very text that montaCabecalho put in the combo; changing it in one place
    // only would stop the search without an error.
    if (cbCampoPesq->currentText() == S("Código")) {
        bool numero = false;
        const double codigo = texto.toDouble(&numero);
        // A text such as 12a is no number and empties the box. That calls this method again with
        // an empty text, which returns at the first test.
        if (!numero) {
            edtPesq->clear();
            return;
        }
        Q_Item_Entrada->locate({QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), QStringLiteral("CODIGO_MATERIAL")},
                               {nota, codigo}, opcoes);
    } else if (cbCampoPesq->currentText() == S("Descrição")) {
        Q_Item_Entrada->locate({QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), QStringLiteral("NOME_MATERIAL")},
                               {nota, texto}, opcoes);
    }
}

// ---- CT-e carrier, financial rule, series of the model ----

bool TF_Nota_Entrada_Detalhe_Novo::ExibeRegraFinanceira()
{
    // The financial rule came into use on a configured day. Without that setting it is not shown
    // at all.
    const QVariant inicio = BuscaConfig(QStringLiteral("INICIO_NOVA_DEV_FINANCEIRA"));
    if (inicio.isNull() || inicio.toString().isEmpty())
        return false;
    const db::Field& entrada = Nota().fieldByName(QStringLiteral("DATA_ENTRADA"));
    // Only the days are compared, so an entry on the start day itself counts at any hour. An
    // invoice without an entry date does not show the rule.
    return !entrada.isNull() && entrada.asDateTime().date() >= inicio.toDateTime().date();
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaTransportadoraCTe()
{
    db::Query& n = Nota();
    // Proposes the issuer as carrier for document model 57, and only while the transport tab is
    // visible. The visibility is set by DBEdit28Exit, so the category must have been applied
    // first.
    if (!n.active() || n.fieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO")).asString().trimmed() != QLatin1String("57")
        || !PageControl2->isTabVisible(PageControl2->indexOf(tbsTransporte)))
        return;
    const double cliente = n.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat();
    const double fornecedor = n.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat();
    // Compares with the codes of the last party handled. The caller must not renew them before
    // this call, and does so right after it.
    if (cliente == v_codigo_cliente_old && fornecedor == v_codigo_fornecedor_old)
        return;
    const bool inserindo = n.state() == db::DatasetState::Insert;
    db::Field& transportadora = n.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"));
    auto limpa = [&] {
        for (const char* c : {"SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL"})
            if (db::Field& f = n.fieldByName(QLatin1String(c)); !f.isNull())
                f.clear();
    };
    // A filled customer code decides, since the loaders clear one side whenever they fill the
    // other.
    const bool porCliente = !n.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asString().trimmed().isEmpty();
    // The issuer's entity, as its register names it.
    const QVariant entidade =
        porCliente ? BuscaValor(QStringLiteral("KORVA_FIN.CLIENTE"), QStringLiteral("ID_ENTIDADE"),
                                QStringLiteral("CODIGO_CLIENTE"), QString(), cliente)
                   : BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("ID_ENTIDADE"),
                                QStringLiteral("CODIGO_FORNECEDOR"), QString(), fornecedor);
    // With no usable issuer a new invoice loses its carrier, while a stored one keeps the carrier
    // it was saved with.
    if ((porCliente ? cliente : fornecedor) <= 0 || entidade.isNull()) {
        if (inserindo && !transportadora.isNull())
            limpa();
        return;
    }
    db::Query t;
    // The issuer is a carrier if the same entity is registered as one. With several registrations
    // the lowest key is taken, so the result does not vary.
    t.setSql(QStringLiteral("SELECT /*PRG #1754*/ T.SEQUENCIAL_TRANSPORTADORA FROM KORVA_VEN.TRANSPORTADORA T"
                            " JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = T.ID_ENTIDADE"
                            " WHERE E.ID_ENTIDADE = :ENTIDADE ORDER BY T.SEQUENCIAL_TRANSPORTADORA LIMIT 1"));
    t.paramByName(QStringLiteral("ENTIDADE")).setValue(entidade);
    t.open();
    if (t.isEmpty()) {
        // The issuer is known but is no carrier, so the carrier is removed here even from a stored
        // invoice.
        limpa();
    } else {
        const QVariant achada = t.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).value();
        if (transportadora.isNull() || transportadora.asFloat() != achada.toDouble()) {
            // A new invoice, or one without a carrier, takes the one found without asking. A
            // stored invoice with another carrier asks first, and on a no it keeps its own.
            const bool troca =
                inserindo || transportadora.isNull()
                || ui::Dialogs::instance().question(S("Deseja alterar a Transportadora da aba de Transporte ?"));
            if (troca) {
                transportadora.setValue(achada);
            }
        }
    }
    // DBEdit13Exit does nothing while this button is disabled, yet name and plate must follow the
    // carrier set here. The earlier state is remembered and put back on both ways out, since that
    // handler may abort for an inactive carrier.
    const bool habilitado = b_transportadora->isEnabled();
    b_transportadora->setEnabled(true);
    try {
        DBEdit13Exit(DBEdit13);
    } catch (...) {
        b_transportadora->setEnabled(habilitado);
        throw;
    }
    b_transportadora->setEnabled(habilitado);
}

void TF_Nota_Entrada_Detalhe_Novo::Grava()
{
    // Emptied first, so that a notice left from an earlier save is not shown after this one.
    avisoNumeroNota.clear();
    // If saving fails with an exception, the notice below is not shown.
    TF_DetailGrid2::Grava();
    // std::exchange empties the member before the dialog opens, so the same notice cannot come up
    // twice.
    if (!avisoNumeroNota.isEmpty())
        ui::Dialogs::instance().information(std::exchange(avisoNumeroNota, QString()));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_EspecieSerieBeforeOpen()
{
    // Fills the parameter from the invoice at the moment of opening, so the species and series
    // read are those of the model the invoice has now.
    Q_EspecieSerie->paramByName(QStringLiteral("CODIGO"))
        .setAsString(Nota().fieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO")).asString());
}

} // namespace korva
