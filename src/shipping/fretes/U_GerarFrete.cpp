/*
 * Dialog that turns the invoices picked in billing's grid into freight bills. FormShow reads the
 * company's setting to choose between two modes, manual entry or automatic composition, and fills
 * weights, quantity, payer and sender from the database. While the user edits, the exit handlers
 * look up the code in a field and refresh the labels beside it; the search buttons end in those
 * same handlers. SpeedButton1Click then gathers the fields of either mode, runs one database
 * function in a transaction and opens the freight list. The invoice list goes to the database
 * through the CLAUSULA_IN helpers, not as a parameter.
 */
#include "shipping/fretes/U_GerarFrete.h"

#include "billing/faturamento/U_Faturamento.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/EConvertError.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/FormKeyboard.h"
#include "framework/NumEdit.h"
#include "shipping/fretes/TelaFretes.h"
#include "shipping/fretes/U_Fretes_CTRC.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/Memo.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace korva {

using fretes::sessao;

TF_GerarFrete* F_GerarFrete = nullptr;

namespace {

// Runs a statement on the freight session with its parameters bound by name. Each value is bound
// as the QVariant it comes in, so an invalid variant can be passed on purpose, as
// TransportadoraExit does for a code that is no number.
db::Result consulta(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores = {})
{
    db::Params p;
    for (const auto& [nome, valor] : valores)
        p.add(QString::fromLatin1(nome)).setValue(valor);
    return sessao().exec(sql, p);
}

// Height of the window with both composition groups counted in; FormShow subtracts the group it
// hides.
const int kAltura = 536;

// Sender search, limited to the entity types set up for the database user. DISTINCT is needed
// because an entity with several matching relationships would otherwise be listed once for each of
// them. The code must stay the first column, since pesquisa takes its result from column 1.
const char* const kSqlEntidades =
    "SELECT /*PRG# 5114*/ DISTINCT E.ID_ENTIDADE \"Entidade\", E.NOME \"Razão Social\", E.FANTASIA \"Fantasia\","
    "       E.CPF_CNPJ \"CPF / CNPJ\""
    "  FROM KORVA_VEN.ENTIDADE E"
    "  JOIN KORVA_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE"
    " WHERE R.ID_TIPO_ENTIDADE IN (SELECT I.ID_TIPO_ENTIDADE FROM KORVA_VEN.ITEM_SETUP_ENTIDADE I"
    "                                JOIN KORVA_VEN.SETUP_ENTIDADE S ON S.ID_SETUP_ENTIDADE = I.ID_SETUP_ENTIDADE"
    "                               WHERE S.USERNAME = :USUARIO)"
    " ORDER BY 2";

// The orders of the load list chosen under key 0, with their gross weight:
// a batch weighs its own weight and its tare (the entry batch's whole tare
// when it has one), a line without batches its weight and the unit tare
// times the quantity; a "CCO" product has no tare.
const char* const kSqlFreteAutomatico = R"sql(WITH LINHA AS (
  SELECT /*PRG# 5114*/ I.SEQUENCIAL_PEDIDO,
         CASE WHEN NVL(PR.TIPO_CLASSIFICACAO, ' ') = 'CCO' THEN 0
              ELSE NVL(PR.EMBALAGEM_INDIVIDUAL, 0) * NVL(PR.QUANTIDADE_EMBALAGEM, 0) + NVL(EM.PESO, 0)
                   + NVL(PR.TARA_PRODUCAO, 0) END TARA_UNIDADE,
         CASE WHEN NVL(PR.TIPO_CLASSIFICACAO, ' ') = 'CCO' THEN 'S' ELSE 'N' END CCO,
         I.SEQUENCIAL_ITEM_PEDIDO, NVL(I.QUANTIDADE_PESO, 0) QUANTIDADE_PESO, NVL(I.QUANTIDADE_FATURAR, 0) QUANTIDADE_FATURAR
    FROM KORVA_VEN.PEDIDO P
    JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
    LEFT JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
    LEFT JOIN KORVA_VEN.EMBALAGEM EM ON EM.ID_EMBALAGEM = PR.ID_EMBALAGEM
   WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO
     AND P.SEQUENCIAL_PEDIDO IN (SELECT K.NUMERO FROM KORVA.CLAUSULA_IN K WHERE K.CHAVE = 0)),
PESO AS (
  SELECT L.SEQUENCIAL_PEDIDO,
         CASE WHEN EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_PEDIDO_LOTE B
                            WHERE B.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO)
              THEN (SELECT SUM(NVL(B.PESO, 0)
                               + CASE WHEN L.CCO = 'S' THEN 0
                                      ELSE COALESCE(NULLIF(LE.TARA_TOTAL, 0), L.TARA_UNIDADE) END)
                      FROM KORVA_VEN.ITEM_PEDIDO_LOTE B
                      LEFT JOIN KORVA_PCP.LOTE_ENTRADA LE ON LE.NUMERO_LOTE = B.NUMERO_LOTE
                     WHERE B.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO)
              ELSE L.QUANTIDADE_PESO + L.TARA_UNIDADE * L.QUANTIDADE_FATURAR END PESO_BRUTO
    FROM LINHA L)
SELECT R.SEQUENCIAL_TRANSPORTADORA, P.NUMERO_PEDIDO, C.RAZAO_SOCIAL, CI.DESCRICAO CIDADE, CI.UF,
       MAX(P.VALOR_FRETE) VALOR_FRETE, SUM(W.PESO_BRUTO) PESO_BRUTO,
       COUNT(*) OVER () QUANTIDADE_PEDIDOS,
       SUM(SUM(W.PESO_BRUTO)) OVER () PESO_BRUTO_TOTAL,
       SUM(NVL(MAX(P.VALOR_FRETE), 0)) OVER () VALOR_FRETE_TOTAL
  FROM KORVA_VEN.ROMANEIO R
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
  JOIN PESO W ON W.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  LEFT JOIN KORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = C.CODIGO_CIDADE
 WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO2
 GROUP BY R.SEQUENCIAL_TRANSPORTADORA, P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, C.RAZAO_SOCIAL, CI.DESCRICAO, CI.UF
 ORDER BY P.NUMERO_PEDIDO)sql";

// The object name equals the member or label name, so the widget can be found by it; pai owns the
// label.
QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto = {})
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// Numeric field for codes, weights and values. With 0 decimals it holds a code or a count and
// shows no separator, so 12345 is not displayed as if it were an amount.
TNumEdit* numero(QWidget* pai, const char* nome, int decimais, bool somenteLeitura = false)
{
    auto* e = new TNumEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->SetDecimals(quint8(decimais));
    e->SetShowSeparator(decimais > 0);
    e->setReadOnly(somenteLeitura);
    e->setMaximumWidth(120);
    return e;
}

// Makes the search button of a field and ties the search key to it, so key and click run the same
// handler. The edit must exist before this call.
ui::SpeedButton* busca(QWidget* pai, const char* nome, QWidget* edit)
{
    auto* b = new ui::SpeedButton({}, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    b->setToolTip(QStringLiteral("Pesquisa (F3)"));
    ui::ligaTeclaBusca(edit, b);
    return b;
}

// The invoices chosen in billing's grid, in the order they were chosen.
QVariantList notasEscolhidas()
{
    // When the billing form does not exist the list is empty, and the loops over it do nothing.
    return F_Nota_Faturada ? F_Nota_Faturada->DBGrid1->selectedKeys() : QVariantList();
}

} // namespace

// Builds the widgets of both modes at once; FormShow later shows one composition group and hides
// the other. NumEdit4 to NumEdit7 and Edit1 sit in the manual group but serve both modes: in
// automatic mode they are filled while hidden, and SpeedButton1Click reads them from there. Moving
// or removing them therefore affects both modes.
TF_GerarFrete::TF_GerarFrete(QWidget* parent) : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_GerarFrete"));
    setWindowTitle(QStringLiteral("Gerar Frete"));
    SpeedButton1 = Band.addButton(QStringLiteral("SpeedButton1"), QStringLiteral("Gerar Frete"),
                                  QStringLiteral("Gera os fretes das notas selecionadas"));

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(4, 4, 4, 4);

    GB_Remetente = new QGroupBox(QStringLiteral("Remetente"), corpo);
    GB_Remetente->setObjectName(QStringLiteral("GB_Remetente"));
    auto* gr = new QGridLayout(GB_Remetente);
    NumEdit1 = numero(GB_Remetente, "NumEdit1", 0);
    b_remetente = busca(GB_Remetente, "b_remetente", NumEdit1);
    L_Remetente = rotulo(GB_Remetente, "L_Remetente");
    L_UF = rotulo(GB_Remetente, "L_UF");
    gr->addWidget(rotulo(GB_Remetente, "Label1", QStringLiteral("Entidade")), 0, 0);
    gr->addWidget(NumEdit1, 0, 1);
    gr->addWidget(b_remetente, 0, 2);
    gr->addWidget(L_Remetente, 0, 3);
    gr->addWidget(L_UF, 0, 4);
    gr->setColumnStretch(3, 1);
    v->addWidget(GB_Remetente);

    GB_Manual = new QGroupBox(QStringLiteral("Composição do Frete"), corpo);
    GB_Manual->setObjectName(QStringLiteral("GB_Manual"));
    auto* gm = new QGridLayout(GB_Manual);
    AdrockRadioGroup1 = new ui::RadioGroup(QString(), GB_Manual);
    AdrockRadioGroup1->setObjectName(QStringLiteral("AdrockRadioGroup1"));
    // The order of the items matters: SpeedButton1Click sends quem_paga as 1 for index 1 (A Pagar)
    // and 0 otherwise, and FormShow sets the index by position.
    AdrockRadioGroup1->setItems({QStringLiteral("Pago"), QStringLiteral("A Pagar")});
    AdrockRadioGroup1->setColumns(2);
    AdrockRadioGroup1->setItemIndex(0);
    gm->addWidget(AdrockRadioGroup1, 0, 0, 1, 4);
    NumEdit2 = numero(GB_Manual, "NumEdit2", 0);
    b_preco = busca(GB_Manual, "b_preco", NumEdit2);
    L_Preco = rotulo(GB_Manual, "L_Preco");
    L_TipoFrete = rotulo(GB_Manual, "L_TipoFrete");
    gm->addWidget(rotulo(GB_Manual, "Label2", QStringLiteral("Preço Frete")), 1, 0);
    gm->addWidget(NumEdit2, 1, 1);
    gm->addWidget(b_preco, 1, 2);
    gm->addWidget(L_Preco, 1, 3);
    gm->addWidget(L_TipoFrete, 1, 4);
    // Filled by PrecoExit in manual mode and with the total freight value of the orders in
    // automatic mode; sent as valor_frete.
    NumEdit6 = numero(GB_Manual, "NumEdit6", 2);
    gm->addWidget(rotulo(GB_Manual, "Label3", QStringLiteral("Valor / Tonelada")), 2, 0);
    gm->addWidget(NumEdit6, 2, 1);
    NumEdit3 = numero(GB_Manual, "NumEdit3", 0);
    b_natureza = busca(GB_Manual, "b_natureza", NumEdit3);
    L_Natureza = rotulo(GB_Manual, "L_Natureza");
    gm->addWidget(rotulo(GB_Manual, "Label4", QStringLiteral("Natureza Carga")), 3, 0);
    gm->addWidget(NumEdit3, 3, 1);
    gm->addWidget(b_natureza, 3, 2);
    gm->addWidget(L_Natureza, 3, 3, 1, 2);
    // The weight and item count of the invoices are computed and read-only. NumEdit5 starts with
    // the same weight but can be edited, so a different weight can be charged while the real one
    // is still sent as peso_nota.
    NumEdit4 = numero(GB_Manual, "NumEdit4", 3, true);
    NumEdit7 = numero(GB_Manual, "NumEdit7", 3, true);
    NumEdit5 = numero(GB_Manual, "NumEdit5", 3);
    gm->addWidget(rotulo(GB_Manual, "Label5", QStringLiteral("Peso Notas")), 4, 0);
    gm->addWidget(NumEdit4, 4, 1);
    gm->addWidget(rotulo(GB_Manual, "Label6", QStringLiteral("Qtde Itens")), 4, 3);
    gm->addWidget(NumEdit7, 4, 4);
    gm->addWidget(rotulo(GB_Manual, "Label7", QStringLiteral("Considerar Peso")), 5, 0);
    gm->addWidget(NumEdit5, 5, 1);
    Edit1 = new ui::Edit(GB_Manual);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaximumWidth(120);
    b_transportadora = busca(GB_Manual, "b_transportadora", Edit1);
    L_Transportadora = rotulo(GB_Manual, "L_Transportadora");
    gm->addWidget(rotulo(GB_Manual, "Label8", QStringLiteral("Transportadora")), 6, 0);
    gm->addWidget(Edit1, 6, 1);
    gm->addWidget(b_transportadora, 6, 2);
    gm->addWidget(L_Transportadora, 6, 3, 1, 2);
    gm->setColumnStretch(3, 1);
    v->addWidget(GB_Manual);

    GB_Automatico = new QGroupBox(QStringLiteral("Composição do Frete"), corpo);
    GB_Automatico->setObjectName(QStringLiteral("GB_Automatico"));
    auto* ga = new QGridLayout(GB_Automatico);
    cxRadioGroup1 = new ui::RadioGroup(QStringLiteral("Tipo Frete"), GB_Automatico);
    cxRadioGroup1->setObjectName(QStringLiteral("cxRadioGroup1"));
    // The order must match the TIPO_FRETE codes used in the price queries (1 Carne, 2 Farinha, 3
    // Sebo), because the index plus 1 is sent as tipo_frete.
    cxRadioGroup1->setItems({QStringLiteral("Carne"), QStringLiteral("Farinha"), QStringLiteral("Sebo")});
    cxRadioGroup1->setColumns(3);
    ga->addWidget(cxRadioGroup1, 0, 0, 1, 4);
    NumEdit9 = numero(GB_Automatico, "NumEdit9", 0);
    b_natureza2 = busca(GB_Automatico, "b_natureza2", NumEdit9);
    L_Natureza2 = rotulo(GB_Automatico, "L_Natureza2");
    ga->addWidget(rotulo(GB_Automatico, "Label9", QStringLiteral("Natureza Carga")), 1, 0);
    ga->addWidget(NumEdit9, 1, 1);
    ga->addWidget(b_natureza2, 1, 2);
    ga->addWidget(L_Natureza2, 1, 3);
    ga->setColumnStretch(3, 1);
    v->addWidget(GB_Automatico);

    auto* gbObs = new QGroupBox(QStringLiteral("Observações"), corpo);
    auto* go = new QVBoxLayout(gbObs);
    Memo1 = new ui::Memo(gbObs);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setMaximumHeight(70);
    go->addWidget(Memo1);
    auto* botoes = new QHBoxLayout;
    b_obs_padrao = new ui::SpeedButton({}, gbObs);
    b_obs_padrao->setObjectName(QStringLiteral("b_obs_padrao"));
    b_obs_padrao->setText(QStringLiteral("Insere Observação Padrão (F8)"));
    b_obs_transporte = new ui::SpeedButton({}, gbObs);
    b_obs_transporte->setObjectName(QStringLiteral("b_obs_transporte"));
    b_obs_transporte->setText(QStringLiteral("Insere Observação de Transporte"));
    botoes->addWidget(b_obs_padrao);
    botoes->addWidget(b_obs_transporte);
    botoes->addStretch(1);
    go->addLayout(botoes);
    v->addWidget(gbObs);
    v->addStretch(1);
    mainLayout()->addWidget(corpo, 1);
    resize(640, kAltura);

    // The memo keeps 200 characters.
    ui::on(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        // The handler also runs for text set by code. Calling setPlainText emits textChanged
        // again, but the second pass ends at once: 250 characters are cut to 200, and 200 is not
        // greater than the limit.
        const QString t = Memo1->toPlainText();
        if (t.size() > 200)
            Memo1->setPlainText(t.left(200));
    });
    // These handlers are kept as callable members so that pesquisa can run them itself after a
    // search; a picked code then gets the same lookup as a typed one.
    NumEdit1->onExit = [this](QObject* s) { RemetenteExit(s); };
    NumEdit2->onExit = [this](QObject* s) { PrecoExit(s); };
    NumEdit3->onExit = [this](QObject* s) { NaturezaExit(s); };
    NumEdit9->onExit = [this](QObject* s) { NaturezaExit(s); };
    Edit1->onExit = [this](QObject* s) { TransportadoraExit(s); };
    ui::on(b_remetente, &QAbstractButton::clicked, this,
           [this] { pesquisa(NumEdit1, QString::fromUtf8(kSqlEntidades), false); });
    ui::on(b_preco, &QAbstractButton::clicked, this, [this] {
        pesquisa(NumEdit2,
                 QStringLiteral("SELECT /*PRG# 5114*/ P.ID_PRECO_FRETE \"Código\", P.COMPLEMENTO_CIDADE \"Descrição\","
                                " CASE P.TIPO_FRETE WHEN 1 THEN 'CARNE' WHEN 2 THEN 'FARINHA' WHEN 3 THEN 'SEBO' END"
                                " \"Tipo Frete\" FROM KORVA_PEC.PRECO_FRETE P WHERE P.CODIGO_EMPRESA = :EMPRESA"
                                " ORDER BY P.COMPLEMENTO_CIDADE, P.TIPO_FRETE"),
                 false);
    });
    // Both cargo nature fields share one search. The init-capture e = e copies the pointer, which
    // is needed because C++17 does not let a lambda capture a structured binding directly, and
    // because the loop variable is gone when the click arrives.
    for (auto [b, e] : {std::pair{b_natureza, NumEdit3}, std::pair{b_natureza2, NumEdit9}})
        ui::on(b, &QAbstractButton::clicked, this, [this, e = e] {
            pesquisa(e,
                     QStringLiteral("SELECT /*PRG# 5114*/ N.ID_NATUREZA_CARGA \"Código\", N.DESCRICAO \"Descrição\""
                                    " FROM KORVA_PEC.NATUREZA_CARGA N WHERE NVL(N.SITUACAO, 'A') <> 'I' ORDER BY 2"),
                     false);
        });
    // This search does not go through pesquisa: Edit1 is a text edit, the code is the second
    // column (hence ResultField 2) and the user searches by words of the name. It lists just the
    // carriers that accept the subcontracting note, while a typed code of another carrier is still
    // looked up by TransportadoraExit.
    ui::on(b_transportadora, &QAbstractButton::clicked, this, [this] {
        Edit1->setFocus();
        TF_PesquisaGlobal& p = *F_PesquisaGlobal;
        p.Query->close();
        p.Query->setSql(QStringLiteral("SELECT /*PRG# 5114*/ T.RAZAO_SOCIAL \"Razão Social\","
                                       " T.SEQUENCIAL_TRANSPORTADORA \"Código\" FROM KORVA_VEN.TRANSPORTADORA T"
                                       " WHERE T.ACEITA_OBS_SUBCONTRATO = 1"
                                       "   AND UPPER(T.RAZAO_SOCIAL) LIKE UPPER(:WordSearch::varchar) ORDER BY 1"));
        p.ResultField = 2;
        p.WordSearch = true;
        const QVariant codigo = p.Open();
        if (codigo.isNull())
            return;
        Edit1->setText(codigo.toString());
        TransportadoraExit(Edit1);
    });
    ui::on(b_obs_padrao, &QAbstractButton::clicked, this, [this] { InsereObservacaoPadrao(b_obs_padrao); });
    QAction* f8 = FormKeyboard::addFormKey(this, QStringLiteral("Observação Padrão"), QKeySequence(Qt::Key_F8));
    ui::on(f8, &QAction::triggered, this, [this] {
        // The key belongs to the whole form, so the focus test keeps F8 from replacing the note
        // while the user is in another field.
        if (Memo1->hasFocus())
            InsereObservacaoPadrao(Memo1);
    });
    ui::on(b_obs_transporte, &QAbstractButton::clicked, this,
           [this] { InsereObservacaoTransporte(b_obs_transporte); });
    ui::on(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
}

double TF_GerarFrete::empresa() const
{
    // Company of the invoice the billing query currently stands on, or 0 when the form is absent
    // or its query is closed or empty. The result follows the query's cursor, which the locate
    // calls in FormShow move.
    if (!F_Nota_Faturada || !F_Nota_Faturada->Q_Nota_Fiscal->active() || F_Nota_Faturada->Q_Nota_Fiscal->isEmpty())
        return 0;
    return F_Nota_Faturada->Q_Nota_Fiscal->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
}

double TF_GerarFrete::romaneio() const
{
    // Load list currently selected in billing, or 0 when that form does not exist.
    return F_Faturamento ? F_Faturamento->RomaneioCorrente() : 0;
}

// Common search for the numeric code fields. The global search form is shared, so its query is
// closed and given a new statement, result column and search mode each time; leaving one of them
// out would carry over the value of an earlier search. Sql must return the code as its first
// column.
void TF_GerarFrete::pesquisa(TNumEdit* Edit, const QString& Sql, bool PorPalavra)
{
    Edit->setFocus();
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->close();
    p.Query->setSql(Sql);
    // Parameters are bound just when the statement mentions them, which lets one method serve
    // searches by user, by company or by neither.
    if (Sql.contains(QLatin1String(":USUARIO")))
        p.Query->paramByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco().trimmed());
    if (Sql.contains(QLatin1String(":EMPRESA")))
        p.Query->paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresa());
    p.ResultField = 1;
    p.WordSearch = PorPalavra;
    const QVariant escolhido = p.Open();
    // A null result means nothing was chosen: the field and its labels stay as they were.
    if (escolhido.isNull())
        return;
    Edit->SetValue(escolhido.toDouble());
    // The value was set by code, so the exit handler is called directly to bring the description
    // labels, and for a price the rate, in line with it.
    if (Edit->onExit)
        Edit->onExit(Edit);
}

// Prepares the dialog for the chosen invoices. The mode must be known first, because it decides
// which group is visible and where the weight comes from; payer and sender are then filled the
// same way for both modes. It needs the billing form with its invoice query.
void TF_GerarFrete::FormShow(QObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    const db::Result par = consulta(QStringLiteral("SELECT /*PRG# 5114*/ NVL(CALCULA_FRETE_AUTOMATICO, 0)"
                                                   " FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
                                    {{"EMPRESA", empresa()}});
    // A company without a parameter row gets 0, that is, manual mode.
    frete_automatico = par.rows() > 0 ? par.text(0, 0).toInt() : 0;
    cxRadioGroup1->setItemIndex(0);
    db::Query& notas = *F_Nota_Faturada->Q_Nota_Fiscal;
    const QVariantList escolhidas = notasEscolhidas();
    // Sums quantity and weight of one invoice's items, counting nothing for an invoice in
    // situation C or R. An aggregate without GROUP BY returns exactly one row and NVL turns an
    // empty sum into 0, so row 0 can be read without a check.
    const auto quantidade = [](const QVariant& nota) {
        const db::Result r = consulta(QStringLiteral(
                                          "SELECT /*PRG# 5114*/ NVL(SUM(I.QUANTIDADE), 0), NVL(SUM(I.PESO), 0)"
                                          "  FROM KORVA_VEN.ITEM_SAIDA_PRODUTO I"
                                          "  JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
                                          " WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA AND N.SITUACAO NOT IN ('C', 'R')"),
                                      {{"NOTA", nota.toDouble()}});
        return std::pair{r.text(0, 0).toDouble(), r.text(0, 1).toDouble()};
    };
    double itens = 0;
    if (frete_automatico != 0) {
        GB_Manual->hide();
        GB_Automatico->show();
        // Computed from the constant and not from the current height, so showing the form again
        // does not shrink it further. With a hint of 200 for the hidden group the height becomes
        // 336.
        resize(width(), kAltura - GB_Manual->sizeHint().height());
        // Key 0 must be emptied first, or orders left from an earlier run would be added to the
        // weight and freight totals.
        LimpaClausulaIn(0);
        for (const QVariant& nota : escolhidas) {
            // An invoice that is no longer in the billing query is skipped. A successful locate
            // also positions the query on the invoice, and the order number inserted below is read
            // from that row.
            if (!notas.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota))
                continue;
            itens += quantidade(nota).first;
            // Two invoices of the same order insert its number twice, but the statement tests it
            // with IN, so the order's weight and freight count once.
            InsereClausulaIn(0, notas.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value());
        }
        NumEdit7->SetValue(itens);
        const double r = romaneio();
        // The load list number appears twice in the statement under two names, so it is bound
        // twice.
        const db::Result a = consulta(QString::fromUtf8(kSqlFreteAutomatico), {{"ROMANEIO", r}, {"ROMANEIO2", r}});
        // Columns 8 and 9 are the window totals PESO_BRUTO_TOTAL and VALOR_FRETE_TOTAL, repeated
        // on each order row, so the first row is enough. Orders of 100 and 250 kg give 350 in
        // either row. The columns are read by position: a change to the SELECT list must be
        // followed here, and in the carrier read from column 0.
        const double peso = a.rows() > 0 ? a.text(0, 8).toDouble() : 0;
        NumEdit4->SetValue(peso);
        NumEdit5->SetValue(peso);
        NumEdit6->SetValue(a.rows() > 0 ? a.text(0, 9).toDouble() : 0);
        Edit1->setText(a.rows() > 0 ? a.text(0, 0) : QString());
        // Setting the text alone does not refresh the carrier's name or the note permission; this
        // call does, and with no rows it clears both.
        TransportadoraExit(Edit1);
    } else {
        GB_Automatico->hide();
        GB_Manual->show();
        resize(width(), kAltura - GB_Automatico->sizeHint().height());
        double peso = 0;
        for (const QVariant& nota : escolhidas) {
            if (!notas.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota))
                continue;
            const auto [q, p] = quantidade(nota);
            itens += q;
            peso += consulta(QStringLiteral("SELECT /*PRG# 5114*/ NVL(SUM(I.PESO), 0) FROM KORVA_VEN.ITEM_SAIDA_PRODUTO I"
                                            " WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA"),
                             {{"NOTA", nota.toDouble()}})
                        .text(0, 0)
                        .toDouble();
            (void)p;
        }
        // The weight to charge starts equal to the invoice weight and stays editable.
        NumEdit4->SetValue(peso);
        NumEdit5->SetValue(peso);
        NumEdit7->SetValue(itens);
    }
    const db::Result rom = consulta(QStringLiteral("SELECT /*PRG# 5114*/ FRETE FROM KORVA_VEN.ROMANEIO"
                                                   " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO"),
                                    {{"ROMANEIO", romaneio()}});
    // FRETE equal to E selects Pago; another value, or a load list that is not found, selects A
    // Pagar.
    AdrockRadioGroup1->setItemIndex(rom.rows() > 0 && rom.text(0, 0) == QLatin1String("E") ? 0 : 1);
    // The sender is the entity whose CPF_CNPJ equals the company's CGC; when several match, ORDER
    // BY 1 makes the lowest id win.
    const db::Result rem = consulta(QStringLiteral("SELECT /*PRG# 5114*/ E.ID_ENTIDADE FROM KORVA_VEN.ENTIDADE E"
                                                   "  JOIN KORVA_FIS.EMPRESA F ON F.CGC = E.CPF_CNPJ"
                                                   " WHERE F.CODIGO_EMPRESA = :EMPRESA ORDER BY 1"),
                                    {{"EMPRESA", empresa()}});
    // Once the company's own entity is found it is fixed: field and button are disabled. Without a
    // match both keep their state, so the sender can be entered by hand.
    if (rem.rows() > 0) {
        NumEdit1->SetValue(rem.text(0, 0).toDouble());
        RemetenteExit(NumEdit1);
        // The casts give the braced list a single element type; without them the edit and the
        // button pointers could not share it.
        for (QWidget* w : {static_cast<QWidget*>(NumEdit1), static_cast<QWidget*>(b_remetente)}) {
            w->setEnabled(false);
            w->setStyleSheet(QStringLiteral("background-color: palette(button);"));
        }
    }
}

// Shows name and state of the sender. Zero or an unknown id leaves both labels empty without an
// error. The state comes from the postal code of the entity's client record, taking the lowest
// client code when there are several.
void TF_GerarFrete::RemetenteExit(QObject*)
{
    if (NumEdit1->Value() == 0) {
        L_Remetente->clear();
        L_UF->clear();
        return;
    }
    const db::Result r = consulta(QStringLiteral("SELECT /*PRG# 5114*/ E.NOME,"
                                                 " (SELECT CI.UF FROM KORVA_FIN.CLIENTE C"
                                                 "    JOIN KORVA_FIN.CEP CE ON CE.CEP = C.CEP"
                                                 "    JOIN KORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CE.CODIGO_CIDADE"
                                                 "   WHERE C.ID_ENTIDADE = E.ID_ENTIDADE ORDER BY C.CODIGO_CLIENTE LIMIT 1)"
                                                 " FROM KORVA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = :ID"),
                                  {{"ID", NumEdit1->Value()}});
    L_Remetente->setText(r.rows() > 0 ? r.text(0, 0) : QString());
    L_UF->setText(r.rows() > 0 ? r.text(0, 1) : QString());
}

// Looks up the freight price and copies its rate into NumEdit6, so a rate typed there by hand is
// replaced whenever this runs. Zero means no price and resets the rate to 0.
void TF_GerarFrete::PrecoExit(QObject*)
{
    if (NumEdit2->Value() == 0) {
        L_Preco->clear();
        L_TipoFrete->clear();
        NumEdit6->SetValue(0);
        return;
    }
    const db::Result r = consulta(QStringLiteral("SELECT /*PRG# 5114*/ COMPLEMENTO_CIDADE,"
                                                 " CASE TIPO_FRETE WHEN 1 THEN 'CARNE' WHEN 2 THEN 'FARINHA'"
                                                 " WHEN 3 THEN 'SEBO' END, VALOR_FRETE FROM KORVA_PEC.PRECO_FRETE"
                                                 " WHERE ID_PRECO_FRETE = :ID AND CODIGO_EMPRESA = :EMPRESA"),
                                  {{"ID", NumEdit2->Value()}, {"EMPRESA", empresa()}});
    // The query also filters by company, so another company's price code counts as invalid, as
    // does a price with an empty description. The refusal comes before the labels and the rate are
    // written.
    if (r.rows() == 0 || r.text(0, 0).isEmpty()) {
        ui::Dialogs::instance().error(QStringLiteral("Código preço frete inválido!"));
        NumEdit2->setFocus();
        ui::Abort();
    }
    L_Preco->setText(r.text(0, 0));
    L_TipoFrete->setText(r.text(0, 1));
    NumEdit6->SetValue(r.text(0, 2).toDouble());
}

void TF_GerarFrete::NaturezaExit(QObject* Sender)
{
    // One handler serves both modes: NumEdit9 as sender means the automatic group, and another
    // sender is treated as the manual field.
    TNumEdit* e = Sender == NumEdit9 ? NumEdit9 : NumEdit3;
    QLabel* l = e == NumEdit9 ? L_Natureza2 : L_Natureza;
    l->setText(e->Value() == 0 ? QString()
                               : BuscaValor(QStringLiteral("KORVA_PEC.NATUREZA_CARGA"), QStringLiteral("DESCRICAO"),
                                            QStringLiteral("ID_NATUREZA_CARGA"), {}, e->Value())
                                     .toString());
}

// Refreshes the carrier's name and aceita_obs_subcontrato, the flag InsereObservacaoTransporte
// depends on.
void TF_GerarFrete::TransportadoraExit(QObject*)
{
    const QString codigo = Edit1->text().trimmed();
    // Reset before the early returns, so an empty, zero or unknown code does not keep the
    // permission of the previous carrier.
    aceita_obs_subcontrato = 0;
    if (codigo.isEmpty() || codigo == QLatin1String("0")) {
        L_Transportadora->clear();
        return;
    }
    bool ok = false;
    const double n = codigo.toDouble(&ok);
    // A code that is not a number is bound as null, and a comparison with null matches no row: ABC
    // takes the same path as an unknown carrier and clears the label.
    const db::Result r = consulta(QStringLiteral("SELECT /*PRG# 5114*/ RAZAO_SOCIAL, NVL(ACEITA_OBS_SUBCONTRATO, 0)"
                                                 " FROM KORVA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :CODIGO"),
                                  {{"CODIGO", ok ? QVariant(n) : QVariant()}});
    if (r.rows() == 0) {
        L_Transportadora->clear();
        return;
    }
    L_Transportadora->setText(r.text(0, 0));
    aceita_obs_subcontrato = r.text(0, 1).toInt();
}

// Replaces the whole memo with the company's standard text, so it has to come before the transport
// note, which is appended; in the other order the transport note is lost.
void TF_GerarFrete::InsereObservacaoPadrao(QObject*)
{
    const db::Result r = consulta(QStringLiteral("SELECT /*PRG# 5114*/ OBSERVACAO_CTRC FROM KORVA_VEN.PARAMETROS"
                                                 " WHERE CODIGO_EMPRESA = :EMPRESA"),
                                  {{"EMPRESA", empresa()}});
    if (r.rows() == 0 || r.text(0, 0).trimmed().isEmpty()) {
        ui::Dialogs::instance().error(QStringLiteral("Observação não cadastrada"));
        return;
    }
    Memo1->setPlainText(r.text(0, 0));
}

void TF_GerarFrete::InsereObservacaoTransporte(QObject*)
{
    const QString codigo = Edit1->text().trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0")) {
        ui::Dialogs::instance().warning(QStringLiteral("Informe a Transportadora!"));
        Edit1->setFocus();
        return;
    }
    // The lookup is repeated here so that name and permission belong to the code now in the field,
    // whatever ran before. An unknown carrier also ends with 0 and is refused below.
    TransportadoraExit(Edit1);
    if (aceita_obs_subcontrato == 0) {
        ui::Dialogs::instance().information(QStringLiteral("Observação não permitida para esta Transportadora! "));
        Edit1->setFocus();
        return;
    }
    const db::Result r = consulta(QStringLiteral("SELECT /*PRG# 5114*/ MARCA_VEICULO, PLACA_VEICULO, UF_PLACA"
                                                 " FROM KORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO"),
                                  {{"ROMANEIO", romaneio()}});
    // When the load list is not found, brand, plate and state become empty strings and the
    // sentence is still written.
    const auto t = [&r](int c) { return r.rows() > 0 ? r.text(0, c) : QString(); };
    // Appended directly after the existing text, with no separator; the memo's length limit
    // applies to the combined text.
    Memo1->setPlainText(Memo1->toPlainText() + QStringLiteral("TRANSPORTE SUBCONTRATADO COM ") +
                        L_Transportadora->text() + QStringLiteral(", PROPRIETARIA DO VEICULO MARCA ") + t(0) +
                        QStringLiteral(", PLACA ") + t(1) + QStringLiteral(", UF ") + t(2));
}

// Generates the freight bills from the fields of the active mode, then shows them. Values are
// collected and checked before the transaction opens, so a bad carrier code leaves no transaction
// behind.
void TF_GerarFrete::SpeedButton1Click(QObject*)
{
    // Key 1 carries the invoices and is separate from key 0, which holds the orders for the
    // automatic totals. It is cleared first so that just the present selection remains.
    LimpaClausulaIn(1);
    for (const QVariant& nota : notasEscolhidas())
        InsereClausulaIn(1, nota);
    // The carrier goes as a number: an empty or non-numeric code stops here,
    // as the framework's conversion does.
    bool ok = false;
    // The text 0 converts and is sent as 0; an empty field does not convert and raises the error
    // below.
    const double transportadora = Edit1->text().trimmed().toDouble(&ok);
    if (!ok)
        throw EConvertError::invalidFloat(Edit1->text());
    db::Params p;
    p.add(QStringLiteral("sequencial_romaneio")).setAsFloat(romaneio());
    p.add(QStringLiteral("id_entidade_remetente")).setAsFloat(NumEdit1->Value());
    p.add(QStringLiteral("id_preco_frete")).setAsFloat(NumEdit2->Value());
    // Each mode has its own cargo nature field, and the one of the hidden group must not be sent.
    p.add(QStringLiteral("id_natureza_carga")).setAsFloat(frete_automatico != 0 ? NumEdit9->Value() : NumEdit3->Value());
    p.add(QStringLiteral("quem_paga")).setAsFloat(AdrockRadioGroup1->itemIndex() == 1 ? 1 : 0);
    p.add(QStringLiteral("observacao")).setAsString(Memo1->toPlainText());
    p.add(QStringLiteral("sequencial_transportadora")).setAsFloat(transportadora);
    p.add(QStringLiteral("considerar_peso")).setAsFloat(NumEdit5->Value());
    p.add(QStringLiteral("valor_frete")).setAsFloat(NumEdit6->Value());
    p.add(QStringLiteral("peso_nota")).setAsFloat(NumEdit4->Value());
    // The radio index starts at 0 and the freight type codes at 1: Farinha, index 1, is sent as 2.
    p.add(QStringLiteral("tipo_frete")).setAsFloat(cxRadioGroup1->itemIndex() + 1);
    db::Session& s = sessao();
    s.startTransaction();
    try {
        s.exec(QStringLiteral("SELECT /*PRG# 5114*/ KORVA_PEC.PKG_FRETE_CTRC__GERAR_FRETE(:sequencial_romaneio,"
                              " :id_entidade_remetente, :id_preco_frete, :id_natureza_carga, :quem_paga, :observacao,"
                              " :sequencial_transportadora, :considerar_peso, :valor_frete, :peso_nota, :tipo_frete)"),
               p);
        s.commit();
    } catch (...) {
        // The failure may come from the commit itself, when the transaction could already be over,
        // so rollback runs just if one is still open.
        if (s.inTransaction())
            s.rollback();
        // Rethrown so that the caller's error handling sees it and the steps below are skipped: no
        // list is opened and the dialog stays open with its values.
        throw;
    }
    {
        // The list lives just for this block. The global pointer is set before the modal call, for
        // code that reaches the list through it, and cleared before the unique_ptr destroys the
        // form, so it does not dangle.
        auto lista = std::make_unique<TF_Fretes_CTRC>();
        F_Fretes_CTRC = lista.get();
        ui::Dialogs::instance().showModal(lista.get());
        F_Fretes_CTRC = nullptr;
    }
    // Reached after the user closes the list, since showModal holds control until then.
    close();
}

} // namespace korva
