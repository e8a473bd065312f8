/*
 * Writes a payable title again as further installments and then shows the last one written in the
 * detail form. b_parcelaClick saves the title, prefills the dialog, runs it modally and reads
 * v_new_sequencial afterwards to know which title to reopen. Inside the dialog, B_OKClick settles
 * a due date for each installment, then in a transaction of its own takes a key, works out the
 * number, copies the source row in SQL and copies its cost rows. The source comes partly from the
 * list's Q_TituloPagar and partly from the table, so the list form must exist and pending edits
 * must be saved before copying starts.
 */
#include "finance/titulo_pagar/U_GerarParcelasContasPagar.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/ToolBarBand.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

namespace korva {

// Created by b_parcelaClick on first use and kept between runs, which is why the state of an
// earlier run has to be reset each time the dialog is shown.
TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar = nullptr;

namespace titulo_pagar {

// Cuts the number at its first two separators, with "/" and "-" counting as the same. The
// separators are searched in the copy f, while prefix and suffix are taken from Numero, so a
// separator left inside the suffix keeps its own character. The installment part is never empty:
// "123-" gives prefix 123 and installment 1.
NumeroParcela SeparaNumero(const QString& Numero)
{
    QString f = Numero;
    f.replace(QLatin1Char('/'), QLatin1Char('-'));
    // Positions are 1-based, as the rule is written.
    const int primeiro = f.indexOf(QLatin1Char('-'));
    // inicio is the 1-based position just after the first separator. In "123/2-1" that separator
    // has index 3, so inicio is 5, the position of the "2".
    const int inicio = primeiro < 0 ? 1 : primeiro + 2;
    const int segundo = primeiro < 0 ? -1 : f.indexOf(QLatin1Char('-'), primeiro + 1);
    // The 0-based index of the second separator equals the 1-based position of the character
    // before it, so it serves unchanged as the inclusive end. In "123/2-1" it is 5, the same as
    // inicio, which leaves the one character "2".
    const int fim = segundo < 0 ? -1 : segundo;
    NumeroParcela p;
    p.prefixo = primeiro < 0 ? QString() : Numero.left(inicio - 2);
    p.sufixo = fim > 0 ? Numero.mid(fim + 1, 100) : QString();
    // Without a second separator fim is -1, below inicio, and the rest of the text is taken. "500"
    // has inicio 1 and comes back whole as the installment, with no prefix and no suffix.
    p.parcela = (fim < inicio ? f.mid(inicio - 1, 100) : f.mid(inicio - 1, fim - inicio + 1)).trimmed();
    if (p.parcela.isEmpty())
        p.parcela = QStringLiteral("1");
    return p;
}

QString NumeroDaParcela(const NumeroParcela& Partes, int Contador)
{
    // The separators are written in a fixed form whatever the source used: "123/2-1" with Contador
    // 3 becomes "123-3/1". SeparaNumero reads that back as the same prefix and suffix, so a
    // generated title can itself be the source of more installments.
    QString n = Partes.prefixo + QLatin1Char('-') + QString::number(Contador);
    if (!Partes.sufixo.isEmpty())
        n += QLatin1Char('/') + Partes.sufixo;
    return n;
}

} // namespace titulo_pagar

namespace {

const QString kQuantidade = QStringLiteral("Digite a quantidade de parcelas !");
const QString kDuplicado = QStringLiteral("Operação não permitida! Já existe um título a pagar com este mesmo número, "
                                          "fornecedor, espécie e empresa!");

// The source's columns an installment keeps; the others stay empty.
const char* const kColunasCopiadas =
    "CODIGO_EMPENHO, CODIGO_FORNECEDOR, MULTA, MORA_DIARIA, DESCONTO, TIPO_DESCONTO, DATA_DESCONTO, "
    "SEQUENCIAL_ESPECIE_TITULO, ABATIMENTO, DESPESAS, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO, "
    "CODIGO_OBJETO_CUSTO, CODIGO_BANCO, DESCONTO_DIARIO, SEQUENCIAL_NOTA_ENTRADA, JUROS_MULTA, JUROS_MORA, ID_CONTRATO, "
    "VALOR_JUROS, OBSERVACAO, MODALIDADE_PAGAMENTO, CAMPO_LIVRE, CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, "
    "DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_FORNECEDOR, TIPO_DOCUMENTO, FINALIDADE_DOC, "
    "TIPO_CONTA, INSTRUCAO, CARTEIRA, FATOR_VENCIMENTO, DIGITO_CODIGO_BARRA, NOSSO_NUMERO";

// Builds the INSERT ... SELECT that copies the source row within the database. The column list
// replaces both %1 marks, so the target and source columns cannot get out of step; a column to be
// kept is added in kColunasCopiadas alone. VENCIMENTO fills the original and the current due date
// alike. EMISSAO and LOCAL are taken when PREVISAO is 1, otherwise the source's own values stay.
QString sqlCopia()
{
    const QString colunas = QString::fromLatin1(kColunasCopiadas);
    return QStringLiteral(
               "INSERT /*PRG #6123*/ INTO KORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO,"
               " DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, ORIGEM, CODIGO_USUARIO, USUARIO_CRIACAO, DATA_EMISSAO,"
               " CODIGO_EMPRESA_LOCAL, %1) SELECT :NOVO, :NUMERO, CAST(:VENCIMENTO AS date), CAST(:VENCIMENTO AS date),"
               " :VALOR, :ORIGEM, KORVA.UID(), :USUARIO,"
               " CASE WHEN CAST(:PREVISAO AS numeric) = 1 THEN CAST(:EMISSAO AS date) ELSE DATA_EMISSAO END,"
               " CASE WHEN CAST(:PREVISAO AS numeric) = 1 THEN CAST(:LOCAL AS numeric) ELSE CODIGO_EMPRESA_LOCAL END, %1"
               " FROM KORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE")
        .arg(colunas);
}

// Runs one statement on the default session, which is also the session B_OKClick opens its
// transaction on, so calls made inside that transaction belong to it.
db::Result le(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    db::Params p;
    // A QString is bound as text and anything else as a float. Dates are therefore passed as ISO
    // text and turned into dates by a CAST in the SQL.
    for (const auto& [nome, v] : valores)
        p.add(QString::fromLatin1(nome), v.userType() == QMetaType::QString ? db::DataType::String : db::DataType::Float)
            .setValue(v);
    return db::Session::defaultSession()->exec(sql, p);
}

QString moeda(double v)
{
    // Brazilian grouping and decimal comma: 1234.5 is shown as "1.234,50".
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

// The day typed as dd/mm/yyyy; invalid when it is none.
QDate dia(const ui::Edit* e)
{
    return QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// Thrown inside the transaction to leave it before the insert when the number is taken. It is a
// type of its own so that B_OKClick can answer with a warning while other errors go on to the
// caller.
struct Duplicado {};

} // namespace

TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(TF_Titulo_Pagar_Detalhe* Detalhe)
    // No parent, as the cost editor: the detail finds its controls by name.
    : TF_Single_Form(nullptr), m_detalhe(Detalhe)
{
    setObjectName(QStringLiteral("F_GerarParcelasContasPagar"));
    setWindowTitle(QStringLiteral("Gerar Parcelas Contas Pagar"));
    B_OK = Band.addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), QStringLiteral("Grava e fecha a tela"));
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    const auto rotulo = [](QWidget* pai, const char* nome, const char* texto) {
        auto* l = new QLabel(QString::fromUtf8(texto), pai);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    const auto edit = [](QWidget* pai, const char* nome, int largura) {
        auto* e = new ui::Edit(pai);
        e->setObjectName(QString::fromLatin1(nome));
        e->setFixedWidth(largura);
        return e;
    };
    g->addWidget(rotulo(corpo, "Label1", "Parcelas"), 0, 0);
    Edit1 = edit(corpo, "Edit1", 60);
    g->addWidget(Edit1, 0, 1);
    Label4 = rotulo(corpo, "Label4", "Valor Parcela");
    Label7 = rotulo(corpo, "Label7", "");
    g->addWidget(Label4, 0, 2);
    g->addWidget(Label7, 0, 3);
    AdrockRadioGroup1 = new ui::RadioGroup(QStringLiteral("Vencimento"), corpo);
    AdrockRadioGroup1->setObjectName(QStringLiteral("AdrockRadioGroup1"));
    // The order of these items is the mode number tested in AdrockRadioGroup1Click and B_OKClick:
    // 0 fixed date, 1 monthly, 2 a number of days.
    AdrockRadioGroup1->setItems({QStringLiteral("Data Fixa"), QStringLiteral("Dia Fixo"), QStringLiteral("Projeção Dias")});
    AdrockRadioGroup1->setColumns(3);
    AdrockRadioGroup1->setItemIndex(2);
    g->addWidget(AdrockRadioGroup1, 1, 0, 1, 4);
    lblInicio = rotulo(corpo, "Label2", "Data Inicial");
    cxDateEdit1 = edit(corpo, "cxDateEdit1", 90);
    cxDateEdit1->setInputMask(QStringLiteral("99/99/9999;_"));
    g->addWidget(lblInicio, 2, 0);
    g->addWidget(cxDateEdit1, 2, 1);
    lblPrazo = rotulo(corpo, "Label3", "Prazo");
    Edit2 = edit(corpo, "Edit2", 60);
    Edit2->setText(QStringLiteral("30"));
    g->addWidget(lblPrazo, 3, 0);
    g->addWidget(Edit2, 3, 1);
    lblDia = rotulo(corpo, "Label9", "Dia");
    edtDiaFixo = edit(corpo, "edtDiaFixo", 40);
    g->addWidget(lblDia, 4, 0);
    g->addWidget(edtDiaFixo, 4, 1);
    cxRadioGroup1 = new ui::RadioGroup(QStringLiteral("Origem"), corpo);
    cxRadioGroup1->setObjectName(QStringLiteral("cxRadioGroup1"));
    // Index 1 means forecast: B_OKClick then writes origin "P", and the panel for local company
    // and issue date is shown.
    cxRadioGroup1->setItems({QStringLiteral("Manter  Origem"), QStringLiteral("Previsão")});
    cxRadioGroup1->setColumns(2);
    cxRadioGroup1->setItemIndex(0);
    g->addWidget(cxRadioGroup1, 5, 0, 1, 4);
    Panel2 = new QWidget(corpo);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* p = new QHBoxLayout(Panel2);
    p->setContentsMargins(0, 0, 0, 0);
    p->addWidget(rotulo(Panel2, "Label11", "Local"));
    EditEmpresaLocal = edit(Panel2, "EditEmpresaLocal", 60);
    p->addWidget(EditEmpresaLocal);
    B_Local = new ui::SpeedButton(QStringLiteral("..."), Panel2);
    B_Local->setObjectName(QStringLiteral("B_Local"));
    p->addWidget(B_Local);
    Label10 = rotulo(Panel2, "Label10", "");
    Label10->setMinimumWidth(160);
    p->addWidget(Label10, 1);
    p->addWidget(rotulo(Panel2, "Label12", "Emissão"));
    cxDateEdit2 = edit(Panel2, "cxDateEdit2", 90);
    cxDateEdit2->setInputMask(QStringLiteral("99/99/9999;_"));
    p->addWidget(cxDateEdit2);
    g->addWidget(Panel2, 6, 0, 1, 4);
    // The contract labels: no screen of this system sets a contract, so they stay hidden.
    Label5 = rotulo(corpo, "Label5", "Valor Total Parcela");
    Label8 = rotulo(corpo, "Label8", "");
    Label6 = rotulo(corpo, "Label6", "Valor Contrato");
    DBText1 = rotulo(corpo, "DBText1", "");
    g->addWidget(Label5, 7, 0);
    g->addWidget(Label8, 7, 1);
    g->addWidget(Label6, 8, 0);
    g->addWidget(DBText1, 8, 1);
    mainLayout()->addWidget(corpo, 1);
    resize(560, 320);

    ui::on(B_OK, &QAbstractButton::clicked, this, [this] { B_OKClick(); });
    ui::on(B_Local, &QAbstractButton::clicked, this, [this] { B_LocalClick(); });
    // The group handlers are attached after the initial setItemIndex calls, so building the form
    // cannot run them. AdrockRadioGroup1Click and cxRadioGroup1Click may read the list's current
    // title, which matters only once the dialog is shown.
    AdrockRadioGroup1->onClick = [this](QObject*) { AdrockRadioGroup1Click(); };
    cxRadioGroup1->onClick = [this](QObject*) { cxRadioGroup1Click(); };
    Edit1->onExit = [this](QObject*) { Edit1Exit(); };
    EditEmpresaLocal->onExit = [this](QObject*) { EditEmpresaLocalExit(); };
    ui::ligaTeclaBusca(EditEmpresaLocal, B_Local);
}

void TF_GerarParcelasContasPagar::FormShow(QObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    bool ok = false;
    const double n = Edit1->text().trimmed().toDouble(&ok);
    if (ok)
        Edit1->setText(db::formatFloat(QStringLiteral("####"), n));
    // The caller takes a non-zero value as the key of an installment just written. Without this
    // reset, closing the dialog with no run would reopen a title from an earlier one.
    v_new_sequencial = 0;
    cxRadioGroup1->setItemIndex(0);
    // Hidden so that the next choice of forecast counts as the panel appearing, which makes
    // cxRadioGroup1Click load the values of the current title.
    Panel2->setVisible(false);
    // Called directly so that the visible boxes match the selected mode from the start.
    AdrockRadioGroup1Click();
}

// Shows the inputs of the chosen mode. Hiding cxDateEdit1 does not empty it: B_OKClick reads it as
// the starting date in all three modes.
void TF_GerarParcelasContasPagar::AdrockRadioGroup1Click()
{
    const int modo = AdrockRadioGroup1->itemIndex();
    lblInicio->setVisible(modo == 0);
    cxDateEdit1->setVisible(modo == 0);
    // Choosing the fixed date puts the title's original due date back in the box. A title without
    // one leaves the text that was there.
    if (modo == 0) {
        const db::Field& original =
            F_Titulo_Pagar->Q_TituloPagar->fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
        if (!original.isNull())
            cxDateEdit1->setText(original.asDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
    }
    lblDia->setVisible(modo == 1);
    edtDiaFixo->setVisible(modo == 1);
    lblPrazo->setVisible(modo == 2);
    Edit2->setVisible(modo == 2);
}

// Keeps the user on the quantity until something is typed. B_OKClick makes the same test itself
// and does not rely on this handler having run.
void TF_GerarParcelasContasPagar::Edit1Exit()
{
    if (Edit1->text().trimmed().isEmpty()) {
        ui::Dialogs::instance().error(kQuantidade);
        Edit1->setFocus();
        ui::Abort();
    }
    Label4->setVisible(true);
    Label7->setVisible(true);
}

void TF_GerarParcelasContasPagar::cxRadioGroup1Click()
{
    const bool previsao = cxRadioGroup1->itemIndex() == 1;
    // Taken before setVisible changes the panel. Only the change from hidden to shown loads the
    // title's values, so a second click on forecast leaves what the user has typed.
    const bool aparece = previsao && !Panel2->isVisible();
    Panel2->setVisible(previsao);
    if (!aparece)
        return;
    db::Query& t = *F_Titulo_Pagar->Q_TituloPagar;
    const db::Field& local = t.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"));
    EditEmpresaLocal->setText(local.isNull() ? QString() : local.asString());
    // Setting the text is not leaving the box, so the lookup of the company name is called here.
    EditEmpresaLocalExit();
    const db::Field& emissao = t.fieldByName(QStringLiteral("DATA_EMISSAO"));
    cxDateEdit2->setText(emissao.isNull() ? QString() : emissao.asDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
}

void TF_GerarParcelasContasPagar::B_LocalClick()
{
    EditEmpresaLocal->setFocus();
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    // The choice is limited to the companies in EMPRESAS_PERMITIDAS. A null result means nothing
    // was picked and leaves the current code as it is.
    const QVariant v = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT /*PRG #6123*/ E.CODIGO_EMPRESA \"Código Empresa\", E.RAZAO_SOCIAL \"Razão Social\""
                       " FROM KORVA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS P)"),
        1, 2, 1, pgWordSearch);
    if (v.isNull())
        return;
    EditEmpresaLocal->setText(v.toString());
    EditEmpresaLocalExit();
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalExit()
{
    // Text that is not a number, an empty box included, returns without a lookup. The code is then
    // formatted with no decimals, so 12 is searched as "12".
    bool ok = false;
    const double codigo = EditEmpresaLocal->text().trimmed().toDouble(&ok);
    if (!ok)
        return;
    Label10->setText(BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                QStringLiteral("CODIGO_EMPRESA"), {}, QString::number(codigo, 'f', 0))
                         .toString());
}

void TF_GerarParcelasContasPagar::CopiaCustoParcela(double Origem, double Novo)
{
    // The routine is a database function, so it is run with a SELECT and its result is ignored.
    // B_OKClick calls it within the installment's transaction, so a failure here also takes back
    // the title row.
    le(QStringLiteral("SELECT /*PRG #6123*/ KORVA_FIN.PKG_TITULO_PAGAR__COPIA_CUSTO_PARCELA(CAST(:ORIGEM AS numeric),"
                      " CAST(:NOVO AS numeric))"),
       {{"ORIGEM", Origem}, {"NOVO", Novo}});
}

// Writes the installments one by one, each in its own transaction. An error or a taken number
// stops the run at that installment, and the ones already written stay. The values of v,
// vencimento, partes and c live outside the loop because each pass goes on from the one before.
void TF_GerarParcelasContasPagar::B_OKClick()
{
    ui::Dialogs& d = ui::Dialogs::instance();
    if (Edit1->text().trimmed().isEmpty()) {
        d.error(kQuantidade);
        Edit1->setFocus();
        return;
    }
    bool ok = false;
    const int n = Edit1->text().trimmed().toInt(&ok);
    if (!ok)
        throw std::runtime_error(QStringLiteral("'%1' não é um valor inteiro válido").arg(Edit1->text()).toStdString());
    if (!d.question(QStringLiteral("Confirma a criação das parcelas?"))) {
        Edit1->setFocus();
        return;
    }
    db::Query& t = *F_Titulo_Pagar->Q_TituloPagar;
    // The copy reads the source from the table, not from the dataset. Edits still pending on the
    // form would be missing from the installments unless they are saved first. A title with a
    // settlement date is not saved here.
    if (m_detalhe->AtivaOuDesativa && t.fieldByName(QStringLiteral("DATA_BAIXA")).isNull() &&
        (t.state() == db::DatasetState::Insert || t.state() == db::DatasetState::Edit))
        m_detalhe->Grava();
    double v = t.fieldByName(QStringLiteral("VALOR")).asFloat();
    const QDate inicio = dia(cxDateEdit1);
    // In mode 0 nothing changes this value afterwards, so all installments fall due on the
    // starting date.
    QDate vencimento = inicio;
    const int modo = AdrockRadioGroup1->itemIndex();
    const bool previsao = cxRadioGroup1->itemIndex() == 1;
    // Key of the source title, read once. It identifies the row to lock, number from and copy for
    // the whole run.
    const double s = t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    const QString origem = previsao ? QStringLiteral("P") : t.fieldByName(QStringLiteral("ORIGEM")).asString();
    titulo_pagar::NumeroParcela partes;
    int c = 0;
    db::Session& sessao = *db::Session::defaultSession();
    for (int i = 1; i <= n; ++i) {
        if (modo == 2) {
            // The term is added to the previous due date, so it accumulates. From 10/01 with 30
            // days, the first installment falls on 09/02 and the second, outside a leap year, on
            // 11/03.
            vencimento = vencimento.addDays(Edit2->text().trimmed().toInt());
        } else if (modo == 1) {
            // The start's day of the month, i months on, by the server's month arithmetic.
            const db::Result r = le(QStringLiteral("SELECT /*PRG #6123*/ TO_CHAR(ADD_MONTHS(CAST(:INICIO AS date),"
                                                   " CAST(:MESES AS integer)), 'YYYY-MM-DD')"),
                                    {{"INICIO", inicio.toString(Qt::ISODate)}, {"MESES", double(i)}});
            // Counted from inicio and not from the previous due date, so a short month has no
            // effect on later ones. From 30/01 in a common year, i = 1 gives 28/02 and i = 2 gives
            // 30/03; counting on from 28/02 would lose the 30.
            vencimento = QDate::fromString(r.text(0, 0), Qt::ISODate);
        }
        m_detalhe->Verifica_Rateio();
        // Tested before the transaction opens, so on the first pass a missing company or date ends
        // the run with nothing written.
        if (previsao) {
            if (EditEmpresaLocal->text().trimmed().isEmpty()) {
                d.error(QStringLiteral("É necessário informar a Empresa Local!  "));
                return;
            }
            if (!dia(cxDateEdit2).isValid()) {
                d.error(QStringLiteral("É necessário informar data de Emissão!  "));
                return;
            }
        }
        try {
            // One installment whole or none: its number is checked and taken under the source's lock, so a
            // second run on the same source waits and then finds the number taken.
            sessao.transact([&] {
                le(QStringLiteral("SELECT /*PRG #6123*/ 1 FROM KORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"
                                  " FOR UPDATE"),
                   {{"CHAVE", s}});
                // A sequence value is not given back on rollback, so an installment that fails
                // leaves a gap in the keys.
                const double k = sessao.nextval(QStringLiteral("korva_fin.sq_titulo_pagar"));
                // Set before the row exists, so both catch blocks must put it back to 0. Otherwise
                // the caller would try to open a title that was rolled back.
                v_new_sequencial = k;
                if (!previsao && i == n) {
                    // The last installment takes what the invoice still lacks, so rounding ends
                    // there. The copied rows keep SEQUENCIAL_NOTA_ENTRADA, so the sum holds the
                    // source and the installments of earlier passes. With an invoice of 100.00, a
                    // source of 33.33 and n = 2, the first pass writes 33.33, the sum is 66.66 and
                    // the last gets 33.34. A title without an invoice gives no row.
                    const db::Result r = le(
                        QStringLiteral("SELECT /*PRG #6123*/ N.VALOR_TOTAL - COALESCE(SUM(T.VALOR), 0) VALOR_UTILMAPARCELA"
                                       " FROM KORVA_MAT.NOTA_ENTRADA N LEFT JOIN KORVA_FIN.TITULO_PAGAR T"
                                       " ON T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
                                       " WHERE N.SEQUENCIAL_NOTA_ENTRADA = (SELECT S.SEQUENCIAL_NOTA_ENTRADA"
                                       " FROM KORVA_FIN.TITULO_PAGAR S WHERE S.SEQUENCIAL_TITULO_PAGAR = :CHAVE)"
                                       " GROUP BY N.VALOR_TOTAL"),
                        {{"CHAVE", s}});
                    const double resto = r.rows() > 0 && !r.isNull(0, 0) ? r.text(0, 0).toDouble() : 0;
                    // With no invoice, or nothing left of it, the last installment keeps the
                    // source's value.
                    if (r.rows() > 0 && resto > 0) {
                        v = resto;
                        Label7->setText(moeda(v));
                    }
                }
                if (i == 1) {
                    const db::Result r = le(QStringLiteral("SELECT /*PRG #6123*/ NUMERO_TITULO FROM KORVA_FIN.TITULO_PAGAR"
                                                           " WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
                                            {{"CHAVE", s}});
                    partes = titulo_pagar::SeparaNumero(r.rows() > 0 ? r.text(0, 0) : QString());
                    bool inteiro = false;
                    const int parcela = partes.parcela.toInt(&inteiro);
                    // Numbering goes on after the source's own installment: "123/2-1" starts at 3.
                    // When that part is not an integer, as in "A-B", it starts at 1.
                    c = inteiro ? parcela + 1 : 1;
                } else {
                    // Later passes only count up. A number already in use ends the run and is not
                    // skipped.
                    ++c;
                }
                v_numero_titulo = titulo_pagar::NumeroDaParcela(partes, c);
                const db::Result dup = le(QStringLiteral("SELECT /*PRG#6123*/ 1 FROM KORVA_FIN.TITULO_PAGAR T,"
                                                         " KORVA_FIN.TITULO_PAGAR S WHERE S.SEQUENCIAL_TITULO_PAGAR = :CHAVE"
                                                         " AND T.NUMERO_TITULO = :NUMERO AND T.CODIGO_EMPRESA = S.CODIGO_EMPRESA"
                                                         " AND T.SEQUENCIAL_ESPECIE_TITULO = S.SEQUENCIAL_ESPECIE_TITULO"
                                                         " AND T.CODIGO_FORNECEDOR = S.CODIGO_FORNECEDOR LIMIT 1"),
                                          {{"CHAVE", s}, {"NUMERO", v_numero_titulo}});
                if (dup.rows() > 0)
                    throw Duplicado{};
                // A source that is itself a forecast has origin "P" even when the origin is kept.
                // The panel is hidden then, and the copy keeps the source's issue date and local
                // company.
                const bool comPainel = origem == QLatin1String("P") && Panel2->isVisible();
                le(sqlCopia(), {{"NOVO", k},
                                {"NUMERO", v_numero_titulo},
                                {"VENCIMENTO", vencimento.toString(Qt::ISODate)},
                                {"VALOR", v},
                                {"ORIGEM", origem},
                                {"USUARIO", UsuarioBanco()},
                                {"PREVISAO", comPainel ? 1.0 : 0.0},
                                {"EMISSAO", comPainel ? dia(cxDateEdit2).toString(Qt::ISODate) : QString()},
                                {"LOCAL", comPainel ? EditEmpresaLocal->text().trimmed().toDouble() : 0.0},
                                {"CHAVE", s}});
                // Comes after the insert, since the routine completes the costs of title k against
                // its value.
                CopiaCustoParcela(s, k);
            });
        } catch (const Duplicado&) {
            // The last installment written stays the one to show.
            v_new_sequencial = 0;
            // With the key at 0, b_parcelaClick reopens the source title. Installments from
            // earlier passes were written in their own transactions and remain.
            d.warning(kDuplicado);
            return;
        } catch (...) {
            v_new_sequencial = 0;
            throw;
        }
    }
    d.information(QStringLiteral("Parcelas geradas com sucesso !"));
    Edit1->setFocus();
}

// ---- The detail's "G&erar Parcelas" ----

void TF_Titulo_Pagar_Detalhe::b_parcelaClick()
{
    // Saves the title on screen, runs the dialog on it and then reopens the query on one title, in
    // edit mode.
    db::Query& t = titulo();
    if (auto* valor = qobject_cast<QLineEdit*>(controle("DBEdit7")); valor && valor->text().trimmed().isEmpty()) {
        ui::Dialogs::instance().error(QStringLiteral("Valor deve ser digitado !"));
        focaCampo("DBEdit4");
        return;
    }
    GeraCustoTituloPagar();
    // Saved before the dialog opens because the installments are copied from the stored row. A
    // title that may not be changed, is settled or is not being edited is left alone.
    if (AtivaOuDesativa && t.fieldByName(QStringLiteral("DATA_BAIXA")).isNull() && editando()) {
        if (m_lista->utiliza_devolucao == 1)
            Gravar(t);
        else
            Grava();
    }
    if (!F_GerarParcelasContasPagar)
        F_GerarParcelasContasPagar = new TF_GerarParcelasContasPagar(this);
    TF_GerarParcelasContasPagar& g = *F_GerarParcelasContasPagar;
    g.Edit1->setText(QStringLiteral("1"));
    g.Label7->setText(db::formatFloat(QStringLiteral("##,###,##0.00"), t.fieldByName(QStringLiteral("VALOR")).asFloat()));
    const db::Field& original = t.fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
    // Filled although the day-count mode chosen below hides the box, since B_OKClick counts from
    // this date.
    g.cxDateEdit1->setText(original.isNull() ? QString() : original.asDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
    for (QLabel* l : {g.Label5, g.Label6, g.Label8, g.DBText1})
        l->setVisible(false);
    g.AdrockRadioGroup1->setItemIndex(2);
    ui::Dialogs::instance().showModal(&g);
    // Read before the query is closed, because the fallback is the key of the row still open. It
    // applies when nothing was written or the run stopped on an error.
    const double chave = g.v_new_sequencial != 0 ? g.v_new_sequencial
                                                 : t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    if (editando())
        t.cancel();
    t.close();
    // A filter of the list would keep the new titles out.
    if (!m_lista->GetSQLPrincipal().isEmpty())
        t.setSql(m_lista->GetSQLPrincipal());
    // For Q_TituloPagarBeforeOpen, a company of 0 leaves out the company criterion, and a non-zero
    // CHAVE turns on the key criterion in place of the situation ones.
    t.paramByName(QStringLiteral("EMPRESA")).setAsFloat(0);
    t.paramByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco());
    t.paramByName(QStringLiteral("CHAVE")).setAsFloat(chave);
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        t.paramByName(QString::fromLatin1(p)).setAsString(QStringLiteral("S"));
    t.open();
    t.edit();
    AbreCusto();
    PageControl1->setCurrentWidget(TabSheet1);
    focaCampo("DBDateEdit2");
    gerou_parcela = 1;
}

} // namespace korva
