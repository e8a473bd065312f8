// An inbound invoice that pays what finance already owes: one open parcel of
// an expense contract, or one closing of the supplier's entity (purchase
// commission "CG", purchase freight "FG") that no other invoice settles.
#include "inbound/detail/contrato/U_Nota_Entrada_Contrato.h"

#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal5.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"
#include "core/Utf8.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

namespace korva {

namespace {

// A contract's title still to be settled: not written off and no other
// inbound invoice tied to it.
const char* const kParcelaAberta =
    "T.DATA_BAIXA IS NULL AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA NX"
    " WHERE NX.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
    " AND NX.SEQUENCIAL_NOTA_ENTRADA IS DISTINCT FROM CAST(:NOTA AS numeric))";

// The closings an invoice may settle; :INICIO_DIA compares the configured
// start by its day (the search) or as it stands (the typed code).
QString fechamentosDisponiveis(bool porDia)
{
    // The text opens at FROM and ends inside an open WHERE, so a caller puts its own SELECT list
    // in front, may append further AND conditions and must bind :TIPO and :NOTA. IS DISTINCT FROM
    // compares nulls as values: a closing tied to invoice 10 is still offered to invoice 10,
    // refused to invoice 11, and refused to an invoice whose key is still null, where a plain <>
    // would yield null and let it through. A null GERAR_TITULO counts as 0.
    return S("FROM KORVA_VEN.CONTA_CORRENTE_ENTIDADE CC"
             " JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = CC.ID_ENTIDADE"
             " JOIN KORVA_FIN.ESPECIE_COMISSAO EC ON EC.ID_ESPECIE_COMISSAO = CC.SEQUENCIAL_ESPECIE_COMISSAO"
             " WHERE EXISTS (SELECT 1 FROM KORVA_MAT.FORNECEDOR FX WHERE FX.ID_ENTIDADE = CC.ID_ENTIDADE)"
             " AND NVL(EC.GERAR_TITULO, 0) = 0 AND CC.SEQUENCIAL_TITULO_PAGAR IS NULL"
             " AND CC.TIPO = CAST(:TIPO AS varchar)"
             " AND CC.DATA_CRIACAO >= (SELECT %1 FROM KORVA.CONFIG_KORVA K)"
             " AND (CC.ID_HISTORICO_COMISSAO_ENTIDADE IS NOT NULL OR CC.ORIGEM = 'E')"
             " AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA NX"
             " WHERE NX.ID_CONTA_CORRENTE_ENTIDADE = CC.ID_CONTA_CORRENTE_ENTIDADE"
             " AND NX.SEQUENCIAL_NOTA_ENTRADA IS DISTINCT FROM CAST(:NOTA AS numeric))")
        .arg(porDia ? S("MAX(TRUNC(K.INI_FECHAMENTO_COMISSAO_COMPRA))") : S("MAX(K.INI_FECHAMENTO_COMISSAO_COMPRA)"));
}

// Blank text counts as empty along with null: "  " gives true, "0" gives false. The methods below
// use it to decide whether a key or number was really informed.
bool vazio(const db::Field& f)
{
    return f.isNull() || f.asString().trimmed().isEmpty();
}

} // namespace

// The detail form is the QObject parent, so it destroys this object with itself. The widgets
// belong to the form's group box and panel instead. Lista with its data source,
// grbContratoDespesas and Pnl_FechamentoComissaEntidade are used at once and must exist before
// this runs.
TF_Nota_Entrada_Contrato::TF_Nota_Entrada_Contrato(TF_Nota_Entrada_Detalhe_Novo& detalhe)
    : QObject(&detalhe), m_detalhe(detalhe)
{
    setObjectName(QStringLiteral("Contrato"));
    // Every data-bound control here shares the list's data source, so what is typed goes to the
    // same invoice record that the methods below read through Nota().
    ui::DataSource* ds = detalhe.Lista->DS_Nota_Entrada;
    QGroupBox* grupo = detalhe.grbContratoDespesas;
    auto edicao = [ds](QWidget* pai, const char* nome, const char* campo, int largura) {
        auto* e = new ui::DBEdit(pai);
        e->setObjectName(QLatin1String(nome));
        e->setDataSource(ds);
        e->setDataField(QLatin1String(campo));
        e->setFixedWidth(largura);
        return e;
    };
    auto botao = [](QWidget* pai, const char* nome, const char* dica) {
        auto* b = new ui::SpeedButton(S("..."), pai);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(S(dica));
        return b;
    };
    auto rotulo = [](QWidget* pai, const char* nome) {
        auto* l = new QLabel(pai);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    auto* g = new QGridLayout(grupo);
    g->setContentsMargins(4, 4, 4, 4);
    edtContrato = edicao(grupo, "edtContrato", "ID_CONTRATO", 70);
    btnContrato = botao(grupo, "btnContrato", "Pesquisar Contrato");
    txtContrato = rotulo(grupo, "txtContrato");
    edtParcela = edicao(grupo, "edtParcela", "NUMERO_TITULO", 100);
    // The parcel number starts disabled and habilita() opens it once an editable invoice is
    // loaded. Until then edtContratoExit skips moving the focus to it.
    edtParcela->setEnabled(false);
    btnParcela = botao(grupo, "btnParcela", "Pesquisar Parcela");
    txtValor = rotulo(grupo, "txtValor");
    edtDataVencimento = new ui::DBDateEdit(grupo);
    edtDataVencimento->setObjectName(QStringLiteral("edtDataVencimento"));
    edtDataVencimento->setDataSource(ds);
    edtDataVencimento->setDataField(QStringLiteral("VENCIMENTO_PARCELA"));
    g->addWidget(new QLabel(S("Contrato"), grupo), 0, 0);
    g->addWidget(edtContrato, 0, 1);
    g->addWidget(btnContrato, 0, 2);
    g->addWidget(txtContrato, 0, 3, 1, 3);
    g->addWidget(new QLabel(S("Parcela"), grupo), 1, 0);
    g->addWidget(edtParcela, 1, 1);
    g->addWidget(btnParcela, 1, 2);
    g->addWidget(new QLabel(S("Valor"), grupo), 1, 3);
    g->addWidget(txtValor, 1, 4);
    g->addWidget(new QLabel(S("Vencimento"), grupo), 2, 0);
    g->addWidget(edtDataVencimento, 2, 1, 1, 2);
    // The last column takes the spare width, which keeps the fields packed to the left; the
    // contract's description spans columns 3 to 5 and so gets that room.
    g->setColumnStretch(5, 1);

    QWidget* painel = detalhe.Pnl_FechamentoComissaEntidade;
    DBE_ComissaoEntidade = edicao(painel, "DBE_ComissaoEntidade", "ID_CONTA_CORRENTE_ENTIDADE", 80);
    b_comissaoentidade = botao(painel, "b_comissaoentidade", "Pesquisar Fechamento");
    // The panel's layout is made elsewhere. If it is not a horizontal box, the cast gives null and
    // the two controls stay children of the panel without being placed by a layout.
    if (auto* h = qobject_cast<QHBoxLayout*>(painel->layout())) {
        h->addWidget(DBE_ComissaoEntidade);
        h->addWidget(b_comissaoentidade);
        h->addStretch(1);
    }

    ui::ligaTeclaBusca(edtContrato, btnContrato);
    ui::ligaTeclaBusca(edtParcela, btnParcela);
    // The closing's F3 does not look at its button.
    ui::ligaTeclaBusca(DBE_ComissaoEntidade, b_comissaoentidade, true);
    ui::on(btnContrato, &QAbstractButton::clicked, this, [this] { btnContratoClick(); });
    ui::on(btnParcela, &QAbstractButton::clicked, this, [this] { btnParcelaClick(); });
    ui::on(b_comissaoentidade, &QAbstractButton::clicked, this, [this] { b_comissaoentidadeClick(); });
    // The exit handlers hold the lookups and checks. The search buttons call the same methods
    // after a choice, so a typed code and a chosen one end in the same rules; a change to an exit
    // method changes both ways in.
    edtContrato->onExit = [this](QObject*) { edtContratoExit(); };
    edtParcela->onExit = [this](QObject*) { edtParcelaExit(); };
    edtDataVencimento->onExit = [this](QObject*) { edtDataVencimentoExit(); };
    DBE_ComissaoEntidade->onExit = [this](QObject*) { DBE_ComissaoEntidadeExit(); };
}

// Gives the list's own dataset and not a copy: a field changed through it changes the invoice the
// list is positioned on.
db::Query& TF_Nota_Entrada_Contrato::Nota() const
{
    return *m_detalhe.Lista->Q_Nota_Entrada;
}

// Reads a field, so the dataset must be open. Callers test active() first and rely on
// short-circuit evaluation to skip this call when it is closed.
bool TF_Nota_Entrada_Contrato::editavel() const
{
    const QString s = Nota().fieldByName(QStringLiteral("SITUACAO")).asString();
    return s == QLatin1String("A") || s == QLatin1String("D");
}

// To be run again when the invoice or its SITUACAO changes, since nothing in this class watches
// them. It covers the contract and parcel controls; the closing's field and button are left as
// they are.
void TF_Nota_Entrada_Contrato::habilita()
{
    const bool sim = Nota().active() && editavel();
    for (QWidget* w : std::initializer_list<QWidget*>{edtContrato, btnContrato, edtParcela, btnParcela,
                                                      edtDataVencimento})
        w->setEnabled(sim);
    mostraDescricoes();
}

// The two labels are not bound to the dataset, so any method that changes DESCRICAO_CONTRATO or
// VALOR_TITULO has to call this afterwards or the screen keeps the old text. With a closed dataset
// the labels stay unchanged.
void TF_Nota_Entrada_Contrato::mostraDescricoes()
{
    db::Query& n = Nota();
    if (!n.active())
        return;
    txtContrato->setText(n.fieldByName(QStringLiteral("DESCRICAO_CONTRATO")).asString());
    txtValor->setText(n.fieldByName(QStringLiteral("VALOR_TITULO")).displayText());
}

// Commission wins when both flags are set, and "FG" also comes out when neither is. That is why
// both callers leave early when no flag is on, before asking for the type.
QString TF_Nota_Entrada_Contrato::tipoFechamento() const
{
    return m_detalhe.valida_comissao_compra ? QStringLiteral("CG") : QStringLiteral("FG");
}

// Searches the contracts of the invoice's supplier that still have a pending value, stores the
// chosen code and hands over to edtContratoExit for the description. Without a supplier there is
// nothing to filter by, so the contract's fields are emptied and the action is aborted.
void TF_Nota_Entrada_Contrato::btnContratoClick()
{
    if (edtContrato->isEnabled())
        edtContrato->setFocus();
    db::Query& n = Nota();
    auto campo = [&n](const char* c) -> db::Field& { return n.fieldByName(QLatin1String(c)); };
    if (vazio(campo("CODIGO_FORNECEDOR"))) {
        for (const char* c : {"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA"})
            campo(c).clear();
        mostraDescricoes();
        ui::Dialogs::instance().warning(S("É necessário informar o fornecedor!"));
        ui::Abort();
    }
    db::Params p;
    p.add(QStringLiteral("FORNECEDOR")).setValue(campo("CODIGO_FORNECEDOR").value());
    // The key goes in as the field's own value and not through asFloat, so that an invoice without
    // a key can be told apart from one numbered 0.
    p.add(QStringLiteral("NOTA")).setValue(campo("SEQUENCIAL_NOTA_ENTRADA").value());
    // The first of the two numbers is the column handed back, counted from 1: here the contract's
    // code. Reordering the SELECT list means changing that number too.
    if (!escolhe(
        S("SELECT /*PRG #1754*/ C.ID_CONTRATO \"Contrato\", C.DESCRICAO \"Descrição\", C.ID_TIPO_CONTRATO \"Tipo\","
          " TC.DESCRICAO \"Descrição Tipo\", TO_CHAR(P.PENDENTE, 'FM999G999G990D90') \"Valor Pendente\""
          " FROM KORVA_FIN.CONTRATO C"
          " LEFT JOIN KORVA_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO"
          " CROSS JOIN LATERAL (SELECT KORVA_FIN.PKG_CONTRATO__VALOR_PENDENTE(C.ID_CONTRATO,"
          " CAST(:NOTA AS numeric)) PENDENTE) P"
          " WHERE C.CODIGO_FORNECEDOR = CAST(:FORNECEDOR AS numeric) AND P.PENDENTE > 0"
          " ORDER BY C.ID_CONTRATO"),
            1, 1, p, "ID_CONTRATO"))
        return;
    // Writing the field from code does not leave the edit control, so its exit is run by hand.
    edtContratoExit();
}

// Completes a typed or chosen contract code, then passes the focus on to the parcel. It does
// nothing on a closed dataset or an invoice that may not be edited, so merely tabbing through such
// a record writes nothing.
void TF_Nota_Entrada_Contrato::edtContratoExit()
{
    db::Query& n = Nota();
    if (!n.active() || !editavel())
        return;
    auto campo = [&n](const char* c) -> db::Field& { return n.fieldByName(QLatin1String(c)); };
    // Emptying the contract also frees the parcel, the title's key included, since a parcel is
    // chosen within a contract. The null test keeps a pass through an already empty field from
    // touching the record.
    if (vazio(campo("ID_CONTRATO"))) {
        for (const char* c : {"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA",
                              "SEQUENCIAL_TITULO_PAGAR"})
            if (!campo(c).isNull())
                campo(c).clear();
        mostraDescricoes();
        return;
    }
    if (vazio(campo("CODIGO_FORNECEDOR"))) {
        for (const char* c : {"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA"})
            campo(c).clear();
        mostraDescricoes();
        ui::Dialogs::instance().warning(S("É necessário informar o fornecedor!"));
        ui::Abort();
    }
    // The description is trimmed, put in capitals and cut at 250 characters: " aluguel " is stored
    // as "ALUGUEL". The pending-value condition matches the one in the search, so a contract with
    // nothing pending finds no row.
    db::Query q;
    q.setSql(S("SELECT /*PRG #1754*/ SUBSTR(UPPER(TRIM(C.DESCRICAO)), 1, 250) DESCRICAO FROM KORVA_FIN.CONTRATO C"
               " WHERE C.ID_CONTRATO = CAST(:CONTRATO AS numeric)"
               " AND KORVA_FIN.PKG_CONTRATO__VALOR_PENDENTE(C.ID_CONTRATO, CAST(:NOTA AS numeric)) > 0"));
    q.paramByName(QStringLiteral("CONTRATO")).setAsFloat(campo("ID_CONTRATO").asFloat());
    q.paramByName(QStringLiteral("NOTA")).setValue(campo("SEQUENCIAL_NOTA_ENTRADA").value());
    q.open();
    // A contract not found, or with nothing pending, raises no message: the code stays as typed
    // and the empty description is the sign of it.
    if (q.isEmpty())
        campo("DESCRICAO_CONTRATO").clear();
    else
        campo("DESCRICAO_CONTRATO").setValue(q.fieldByName(QStringLiteral("DESCRICAO")).value());
    mostraDescricoes();
    if (edtParcela->isEnabled() && edtParcela->isVisible())
        edtParcela->setFocus();
}

// The search's choice goes to the invoice's field (the invoice put in edit):
// false when the user chose nothing.
bool TF_Nota_Entrada_Contrato::escolhe(const QString& sql, int retorno, int busca, const db::Params& p,
                                       const char* destino)
{
    // One search window is shared through the global pointer: the first search creates it, later
    // ones reuse it, and nothing here deletes it.
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    const QVariant escolhido = F_PesquisaGlobal5->Open(sql, retorno, busca, 1, pgWordSearch, {}, p);
    // Null or empty text means nothing was chosen. The invoice has not been touched yet, so
    // callers can simply return.
    if (escolhido.isNull() || escolhido.toString().isEmpty())
        return false;
    db::Query& n = Nota();
    // A record already in insert or edit keeps its state; calling edit() is needed only from
    // browse, before the field is written.
    if (n.state() == db::DatasetState::Browse)
        n.edit();
    n.fieldByName(QLatin1String(destino)).setAsFloat(escolhido.toDouble());
    return true;
}

// Works in three steps whose order matters: the choice stores the title's key, the number is then
// read from that title, and edtParcelaExit fills in the due date and the value from the key.
void TF_Nota_Entrada_Contrato::btnParcelaClick()
{
    if (edtParcela->isEnabled())
        edtParcela->setFocus();
    db::Query& n = Nota();
    auto campo = [&n](const char* c) -> db::Field& { return n.fieldByName(QLatin1String(c)); };
    if (vazio(campo("ID_CONTRATO"))) {
        campo("NUMERO_TITULO").clear();
        ui::Dialogs::instance().warning(S("É necessário informar o contrato antes de pesquisar a parcela!"));
        ui::Abort();
    }
    db::Params p;
    p.add(QStringLiteral("CONTRATO")).setAsFloat(campo("ID_CONTRATO").asFloat());
    p.add(QStringLiteral("NOTA")).setValue(campo("SEQUENCIAL_NOTA_ENTRADA").value());
    // The list shows the number to the user but returns column 1, the title's key, because a
    // number alone may not identify a title. The open-title condition is the one edtParcelaExit
    // applies again.
    if (!escolhe(
        S("SELECT /*PRG #1754*/ T.SEQUENCIAL_TITULO_PAGAR \"Sequencial\", T.NUMERO_TITULO \"Número Título\","
          " T.DATA_VENCIMENTO \"Data Vencimento\", TO_CHAR(NVL(T.VALOR, 0), 'FM999G999G990D90') \"Valor\""
          " FROM KORVA_FIN.TITULO_PAGAR T WHERE T.ID_CONTRATO = CAST(:CONTRATO AS numeric) AND %1"
          " ORDER BY T.DATA_VENCIMENTO DESC")
            .arg(S(kParcelaAberta)),
            1, 2, p, "SEQUENCIAL_TITULO_PAGAR"))
        return;
    // The number has to be set before the exit runs. If key 512 were chosen while NUMERO_TITULO
    // was still empty, edtParcelaExit would take the parcel as given up and clear the 512 again.
    db::Query t;
    t.setSql(S("SELECT /*PRG #1754*/ NUMERO_TITULO FROM KORVA_FIN.TITULO_PAGAR"
               " WHERE SEQUENCIAL_TITULO_PAGAR = CAST(:TITULO AS numeric)"));
    t.paramByName(QStringLiteral("TITULO")).setAsFloat(campo("SEQUENCIAL_TITULO_PAGAR").asFloat());
    t.open();
    // If the title can't be read any more, the number becomes null and the exit below then drops
    // the key as well, leaving no half-made choice.
    campo("NUMERO_TITULO").setValue(t.isEmpty() ? QVariant() : t.fieldByName(QStringLiteral("NUMERO_TITULO")).value());
    edtParcelaExit();
}

// The key wins over the number: a number typed over a chosen parcel gives
// way to the chosen title's; emptying the number frees the choice. A parcel
// found by contract and number ties the invoice to it as the search does.
void TF_Nota_Entrada_Contrato::edtParcelaExit()
{
    db::Query& n = Nota();
    if (!n.active() || !editavel())
        return;
    auto campo = [&n](const char* c) -> db::Field& { return n.fieldByName(QLatin1String(c)); };
    // Tested before the contract, so that emptying the number works without a message even when no
    // contract is informed.
    if (vazio(campo("NUMERO_TITULO"))) {
        for (const char* c : {"SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO", "VALOR_TITULO"})
            if (!campo(c).isNull())
                campo(c).clear();
        mostraDescricoes();
        return;
    }
    if (vazio(campo("ID_CONTRATO"))) {
        for (const char* c : {"NUMERO_TITULO", "SEQUENCIAL_TITULO_PAGAR", "VALOR_TITULO"})
            campo(c).clear();
        mostraDescricoes();
        ui::Dialogs::instance().warning(S("É necessário informar o contrato!"));
        ui::Abort();
    }
    // With key 512 standing for "100/1", typing "100/2" still looks up 512 and puts "100/1" back.
    // To type another parcel the number must first be emptied and left, which clears the key and
    // makes the next lookup go by contract and number.
    const bool porChave = !vazio(campo("SEQUENCIAL_TITULO_PAGAR"));
    db::Query q;
    // The open-title condition holds for both lookups, so a chosen title that has since been
    // written off or tied to another invoice finds no row. If a contract has the same number
    // twice, the ordering with LIMIT 1 takes the one due first.
    q.setSql(S("SELECT /*PRG #1754*/ T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR"
               " FROM KORVA_FIN.TITULO_PAGAR T WHERE %1 AND %2"
               " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO DESC LIMIT 1")
                 .arg(porChave ? S("T.SEQUENCIAL_TITULO_PAGAR = CAST(:TITULO AS numeric)")
                               : S("T.ID_CONTRATO = CAST(:CONTRATO AS numeric) AND T.NUMERO_TITULO = CAST(:NUMERO AS varchar)"),
                      S(kParcelaAberta)));
    // The two filters name different parameters, so the binding must branch on the same flag as
    // the SQL. The typed number is trimmed: " 100/1 " looks for "100/1".
    if (porChave) {
        q.paramByName(QStringLiteral("TITULO")).setAsFloat(campo("SEQUENCIAL_TITULO_PAGAR").asFloat());
    } else {
        q.paramByName(QStringLiteral("CONTRATO")).setAsFloat(campo("ID_CONTRATO").asFloat());
        q.paramByName(QStringLiteral("NUMERO")).setAsString(campo("NUMERO_TITULO").asString().trimmed());
    }
    q.paramByName(QStringLiteral("NOTA")).setValue(campo("SEQUENCIAL_NOTA_ENTRADA").value());
    q.open();
    // When no open title matches, the fields stay as they are and no message is shown.
    if (q.isEmpty())
        return;
    // Storing the key makes the following exits go by it. Each successful lookup also writes the
    // title's own due date again, replacing one typed in edtDataVencimento.
    campo("SEQUENCIAL_TITULO_PAGAR").setValue(q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
    campo("VENCIMENTO_PARCELA").setValue(q.fieldByName(QStringLiteral("DATA_VENCIMENTO")).value());
    campo("NUMERO_TITULO").setValue(q.fieldByName(QStringLiteral("NUMERO_TITULO")).value());
    campo("VALOR_TITULO").setValue(q.fieldByName(QStringLiteral("VALOR")).value());
    mostraDescricoes();
}

// Applies when the detail form's contrato_despesa is 1; in other cases the due date is not checked
// against the entry date.
void TF_Nota_Entrada_Contrato::edtDataVencimentoExit()
{
    if (m_detalhe.contrato_despesa != 1)
        return;
    db::Query& n = Nota();
    const db::Field& vencimento = n.fieldByName(QStringLiteral("VENCIMENTO_PARCELA"));
    // With entry on 10 March, a due date of 9 March or an empty one is refused, and one equal to
    // the entry passes. Without an entry date there is nothing to compare.
    const db::Field& entrada = n.fieldByName(QStringLiteral("DATA_ENTRADA"));
    // An empty due date counts as the earliest day.
    if (!entrada.isNull() && (vencimento.isNull() || vencimento.asDateTime() < entrada.asDateTime())) {
        ui::Dialogs::instance().error(S("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento"
                                        " da parcela do título do contrato!"));
        ui::Abort();
    }
}

// A missing supplier here ends in a warning and the focus on the supplier's field, without
// clearing the closing. After a choice, DBE_ComissaoEntidadeExit checks it as if it had been
// typed.
void TF_Nota_Entrada_Contrato::b_comissaoentidadeClick()
{
    db::Query& n = Nota();
    auto campo = [&n](const char* c) -> db::Field& { return n.fieldByName(QLatin1String(c)); };
    if (vazio(campo("CODIGO_FORNECEDOR"))) {
        ui::Dialogs::instance().warning(S("Informe o Fornecedor!"));
        if (m_detalhe.DBEdit1->isEnabled())
            m_detalhe.DBEdit1->setFocus();
        return;
    }
    if (!m_detalhe.valida_comissao_compra && !m_detalhe.valida_fechamento_frete_compra)
        return;
    db::Params p;
    p.add(QStringLiteral("TIPO")).setAsString(tipoFechamento());
    p.add(QStringLiteral("NOTA")).setValue(campo("SEQUENCIAL_NOTA_ENTRADA").value());
    p.add(QStringLiteral("FORNECEDOR")).setAsFloat(campo("CODIGO_FORNECEDOR").asFloat());
    // The shared text brings FROM and WHERE, so the supplier condition is appended with AND.
    // Closings belong to an entity, and EXISTS keeps an entity with several suppliers from
    // repeating its closings. The closing's key is column 4, hence the first number.
    if (!escolhe(
        S("SELECT /*PRG #1754*/ E.CODIGO_ENTIDADE \"Código Entidade\", E.FANTASIA \"Nome Fantasia\","
          " CC.VALOR \"Valor\", CC.ID_CONTA_CORRENTE_ENTIDADE \"Código Fechamento Comissão\" %1"
          " AND EXISTS (SELECT 1 FROM KORVA_MAT.FORNECEDOR F WHERE F.ID_ENTIDADE = CC.ID_ENTIDADE"
          " AND F.CODIGO_FORNECEDOR = CAST(:FORNECEDOR AS numeric))")
            .arg(fechamentosDisponiveis(true)),
            4, 1, p, "ID_CONTA_CORRENTE_ENTIDADE"))
        return;
    DBE_ComissaoEntidadeExit();
}

// Accepts the closing silently or clears it and aborts. An empty field, or an invoice that settles
// neither commission nor freight, is left alone.
void TF_Nota_Entrada_Contrato::DBE_ComissaoEntidadeExit()
{
    if (DBE_ComissaoEntidade->text().trimmed().isEmpty()
        || (!m_detalhe.valida_comissao_compra && !m_detalhe.valida_fechamento_frete_compra))
        return;
    db::Query& n = Nota();
    auto campo = [&n](const char* c) -> db::Field& { return n.fieldByName(QLatin1String(c)); };
    const QString tipo = tipoFechamento();
    // The supplier match is a column and not a condition so that three outcomes can be told apart:
    // a row with 1 is accepted, a row with 0 is an available closing of another entity, and no row
    // means the closing is not available at all. Moving the match into the WHERE would merge the
    // last two and their messages.
    db::Query q;
    // Whether the header's supplier is one of the closing's entity.
    q.setSql(S("SELECT /*PRG #1754*/ CC.ID_CONTA_CORRENTE_ENTIDADE, CASE WHEN EXISTS (SELECT 1 FROM KORVA_MAT.FORNECEDOR F"
               " WHERE F.ID_ENTIDADE = CC.ID_ENTIDADE AND F.CODIGO_FORNECEDOR = CAST(:FORNECEDOR AS numeric))"
               " THEN 1 ELSE 0 END DO_FORNECEDOR %1"
               " AND CC.ID_CONTA_CORRENTE_ENTIDADE = CAST(:FECHAMENTO AS numeric)")
                 .arg(fechamentosDisponiveis(false)));
    q.paramByName(QStringLiteral("TIPO")).setAsString(tipo);
    // The invoice's own key excludes itself from the test for other invoices, so leaving the field
    // again on a saved invoice does not refuse the closing it already holds.
    q.paramByName(QStringLiteral("NOTA")).setValue(campo("SEQUENCIAL_NOTA_ENTRADA").value());
    q.paramByName(QStringLiteral("FORNECEDOR")).setAsFloat(campo("CODIGO_FORNECEDOR").asFloat());
    q.paramByName(QStringLiteral("FECHAMENTO")).setAsFloat(campo("ID_CONTA_CORRENTE_ENTIDADE").asFloat());
    q.open();
    ui::Dialogs& dlg = ui::Dialogs::instance();
    if (!q.isEmpty() && q.fieldByName(QStringLiteral("DO_FORNECEDOR")).asInteger() == 1)
        return;
    if (!q.isEmpty()) {
        dlg.warning(S("Fornecedor informado na nota diferente da entidade informada no fechamento da comissão!"));
    } else {
        const bool comissao = tipo == QLatin1String("CG");
        dlg.warning(S("Código de Fechamento não Localizado!\rVerifique se ")
                    + (comissao ? S("a Comissão Compra foi fechada ou ") : S("o Frete Compra foi fechado ou "))
                    + S("\rSe este fechamento já foi relacionado a um outra Nota Entrada ou "
                        "\rSe está setado a Data de Início do Processo de Fechamento de ")
                    + (comissao ? S("Comissão de Compra") : S("Frete Compra"))
                    + S(" no Config do Sistema ou \rSe a Espécie de Comissão de Fechamento está configurada para gerar"
                        " título a pagar!"));
    }
    campo("ID_CONTA_CORRENTE_ENTIDADE").clear();
    // Cleared, and the focus stays in the field.
    ui::Abort();
}

} // namespace korva
