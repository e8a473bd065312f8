/*
 * Prints the boletos of the invoices chosen from one load list. The caller opens Q_Nota between
 * construction and display; the show event then runs FormShow, which reads the company's settings,
 * selects every row and decides which of the two print buttons can be used. Both print handlers
 * turn the grid's selection into an SQL condition through entregaSelecao, append it to a saved
 * base text and reload the grid afterwards. The pre-printed path hands its query to a routine
 * named in the bank's record, while the laser path walks the titles itself.
 */
#include "billing/impressao/U_Nota_Faturada_Detalhe_Impressao.h"

#include "banking/FaixaNossoNumero.h"
#include "banking/U_EdocImpressaoBoleto.h"
#include "banking/U_EdocImpressaoBoletoSql.h"
#include "billing/faturamento/FaturamentoSql.h"
#include "billing/impressao/BancoImpressao.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Fiscal.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/NumEdit.h"
#include "print/ReportPrinter.h"
#include "print/TRDprint.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QShowEvent>

using namespace Qt::StringLiterals;

namespace korva {

// Not an owner: the creator sets it and deletes the screen, and the destructor sets it back to
// null.
TF_Nota_Faturada_Detalhe_Impressao* F_Nota_Faturada_Detalhe_Impressao = nullptr;

namespace {

const QString kTodos = u"<Todos>"_s;
const QString kSemBoletosBanco = u"Não há boletos a serem impressos para este banco!"_s;
// Stands in for a written list of keys; it reads the rows that entregaSelecao stores under key 0.
const QString kSelecaoChave0 = u" ( SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0) "_s;

// The load list's invoices by the bank of their open collection titles; the
// customer is the title's (the marchant text: the invoice's own).
QString textoNotas(bool marchant)
{
    // DISTINCT folds an invoice's titles with the same bank and status into one row; titles at two
    // banks give two rows. A relation without an invoice key counts for each invoice of its order,
    // one with a key only for that invoice. The division by 100 covers both branches of the CASE,
    // so a daily rate of 3 is read as 0.03. The two # markers are filled in below, and the text
    // can't run until both are replaced.
    return uR"sql(SELECT /*PRG# 4493*/ DISTINCT TR.CODIGO_BANCO, NF.SEQUENCIAL_NOTA_SAIDA, NF.NOTA_SAIDA, NF.DATA_EMISSAO,
       NF.VALOR_TOTAL, CLI.CGC, CLI.INSCRICAO_ESTADUAL, CLI.RAZAO_SOCIAL,
       CASE WHEN CLI.ENDERECO_COBRANCA IS NOT NULL THEN concat(CLI.ENDERECO_COBRANCA, ' ', CLI.NUMERO_COBRANCA)
            ELSE concat(CLI.ENDERECO, ' ', CLI.NUMERO) END ENDERECO,
       CASE WHEN CLI.ENDERECO_COBRANCA IS NOT NULL THEN CLI.CEP_COBRANCA ELSE CLI.CEP END CEP,
       CLI.CIDADE, CLI.UF,
       DECODE(TR.SITUACAO, 'G', 'Gerado', 'I', 'Impresso', NULL) SITUACAO_TITULO,
       CASE WHEN CLI.UTILIZA_MORA_DIARIA = 1 THEN CLI.PERCENTUAL_MORA_DIARIA
            ELSE E.PERCENTUAL_MORA_DIARIA END / 100 MORA_DIARIA,
       (SELECT COUNT(*)
          FROM KORVA_VEN.PEDIDO PM
          JOIN KORVA_FIN.CLIENTE CM ON CM.CODIGO_CLIENTE = PM.CODIGO_CLIENTE
          JOIN KORVA_FIN.REPRESENTANTE RM ON RM.CODIGO_REPRESENTANTE = PM.CODIGO_REPRESENTANTE
          JOIN KORVA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = RM.ID_TIPO_COMISSAO
         WHERE PM.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
           AND RM.ID_ENTIDADE = CM.ID_ENTIDADE
           AND TC.COMPOSICAO = 'R') MARCHANT,
       R.DISTRIBUIR#CATEGORIA#
  FROM KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER REL
  JOIN KORVA_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = REL.SEQUENCIAL_TITULO_RECEBER
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = REL.SEQUENCIAL_PEDIDO
  JOIN KORVA_MAT.NOTA_SAIDA NF
    ON NF.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND NVL(REL.SEQUENCIAL_NOTA_SAIDA, NF.SEQUENCIAL_NOTA_SAIDA) = NF.SEQUENCIAL_NOTA_SAIDA
  JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NF.SEQUENCIAL_ROMANEIO
  JOIN KORVA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA AND E.TIPO = 'CO'
  JOIN KORVA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = #CLIENTE#
 WHERE TR.DATA_BAIXA IS NULL
   AND NF.SEQUENCIAL_ROMANEIO = :romaneio
 ORDER BY NF.NOTA_SAIDA)sql"_s
        .replace(u"#CATEGORIA#"_s, marchant ? u", NF.SEQUENCIAL_CATEGORIA_PEDIDO"_s : QString())
        .replace(u"#CLIENTE#"_s, marchant ? u"NF.CODIGO_CLIENTE"_s : u"TR.CODIGO_CLIENTE"_s);
}

// A row when the load list is priced by an index other than 1 ('F'), or a
// manual invoice has a title of such an index ('A').
const QString kIndice = uR"sql(SELECT /*PRG# 4493*/ 1
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO
 WHERE :nota::text = 'F'
   AND P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
   AND NVL(T.CODIGO_INDICE, 1) <> 1
UNION ALL
SELECT 1
  FROM KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER REL
  JOIN KORVA_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = REL.SEQUENCIAL_TITULO_RECEBER
 WHERE :nota::text = 'A'
   AND REL.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
   AND NVL(TR.CODIGO_INDICE, 1) <> 1
 LIMIT 1)sql"_s;

// The newest title numbered in the eleven digits of the pre-printed forms.
const QString kSequenciaBoleto = uR"sql(SELECT /*PRG# 4493*/ T.NUMERO_TITULO_BANCO
  FROM KORVA_FIN.TITULO_RECEBER T
 WHERE T.SEQUENCIAL_TITULO_RECEBER = (SELECT MAX(X.SEQUENCIAL_TITULO_RECEBER)
                                        FROM KORVA_FIN.TITULO_RECEBER X
                                       WHERE LENGTH(X.NUMERO_TITULO_BANCO) = 11))sql"_s;

db::Query* consulta(QObject* dono, const char* nome, const QString& sql)
{
    // The query belongs to dono, which deletes it. It is only given its text here and stays
    // closed.
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSql(sql);
    return q;
}

TNumEdit* inteiro(QWidget* dono, const char* nome, bool separador)
{
    auto* e = new TNumEdit(dono);
    e->setObjectName(QString::fromLatin1(nome));
    // Whole numbers only. The separator is left off for the bank's code and used for the long
    // boleto numbers.
    e->SetDecimals(0);
    e->SetShowSeparator(separador);
    return e;
}

ui::DatasetModel::Column coluna(const char* campo, const char* titulo)
{
    auto c = ui::Coluna(campo, titulo);
    c.readOnly = true;
    return c;
}

} // namespace

// Builds the whole screen but opens no query: the caller still has to set the company, may
// exchange the text of Q_Nota and fills its parameters before showing the screen.
TF_Nota_Faturada_Detalhe_Impressao::TF_Nota_Faturada_Detalhe_Impressao(QWidget* parent) : TFilter(parent)
{
    setObjectName(u"F_Nota_Faturada_Detalhe_Impressao"_s);
    setWindowTitle(u"Detalhe Nota Faturada"_s);
    // The two inherited buttons are both hidden and disabled, as this screen works with its own
    // buttons in the band.
    B_OK->setVisible(false);
    B_OK->setEnabled(false);
    B_Cancela->setVisible(false);
    B_Cancela->setEnabled(false);
    b_imprime = Band.addButton(u"b_imprime"_s, u"&Imprimir"_s, u"Imprimir"_s);
    B_ImpressaoLaser = Band.addButton(u"B_ImpressaoLaser"_s, u"Impressão a &Laser"_s, u"Impressão a Laser"_s);
    // Hidden until FormShow has read whether the company prints on the page printer.
    ToolBarBand::setButtonVisible(B_ImpressaoLaser, false);
    b_Sair = Band.addButton(u"b_Sair"_s, u"&Sair"_s, u"Sair"_s);
    ui::on(b_imprime, &QAbstractButton::clicked, this, [this] { b_imprimeClick(b_imprime); });
    ui::on(B_ImpressaoLaser, &QAbstractButton::clicked, this, [this] { B_ImpressaoLaserClick(B_ImpressaoLaser); });
    ui::on(b_Sair, &QAbstractButton::clicked, this, [this] { close(); });

    Q_Nota = consulta(this, "Q_Nota", textoNotas(false));
    Q_NotaMarchant = consulta(this, "Q_NotaMarchant", textoNotas(true));
    Q_Indice = consulta(this, "Q_Indice", kIndice);
    Q_SequenciaBoleto = consulta(this, "Q_SequenciaBoleto", kSequenciaBoleto);
    Q_Impressao_Boleto = consulta(this, "Q_Impressao_Boleto", faturamento_sql::impressaoBoleto());
    Q_Impressao_Boleto_Laser = consulta(this, "Q_Impressao_Boleto_Laser", boleto_sql::BoletoFaturamento());
    // Copies of the untouched texts. The print handlers append conditions and start again from
    // these copies each time.
    sql_impressao_boleto = Q_Impressao_Boleto->sqlText();
    sql_boleto_laser = Q_Impressao_Boleto_Laser->sqlText();
    DS_Nota = new ui::DataSource(Q_Nota, this);
    RDprint = std::make_unique<TRDprint>(TRDprintDesign::Boleto_RDprint());
    Boletos = std::make_unique<TF_eDocImpressaoBoleto>(this);
    // The service reads the titles from this same query, so it has to be set after the query is
    // created, and the row the laser loop stands on is the one filled.
    Boletos->Q_Impressao_Boleto_Laser = Q_Impressao_Boleto_Laser;

    auto* painel = new QWidget(this);
    auto* g = new QGridLayout(painel);
    DBGrid1 = new ui::DBGrid(painel);
    DBGrid1->setObjectName(u"DBGrid1"_s);
    DBGrid1->setDataSource(DS_Nota);
    // The selection is kept by invoice key.
    DBGrid1->setMultiSelect(true, u"SEQUENCIAL_NOTA_SAIDA"_s);
    DBGrid1->setColumns({coluna("CODIGO_BANCO", "Banco"), coluna("NOTA_SAIDA", "Nota Fiscal"),
                         coluna("DATA_EMISSAO", "Data Emissão"),
                         coluna("VALOR_TOTAL", "Valor Total"), coluna("CGC", "CNPJ"),
                         coluna("RAZAO_SOCIAL", "Razão Social"), coluna("SITUACAO_TITULO", "Situação Título")});
    g->addWidget(DBGrid1, 0, 0, 1, 6);
    CheckBox1 = new QCheckBox(u"Selecionar Todos"_s, painel);
    CheckBox1->setObjectName(u"CheckBox1"_s);
    ui::on(CheckBox1, &QAbstractButton::clicked, this, [this] { CheckBox1Click(CheckBox1); });
    g->addWidget(CheckBox1, 1, 0);
    g->addWidget(new QLabel(u"Banco"_s, painel), 2, 0);
    CurrencyEdit1 = inteiro(painel, "CurrencyEdit1", false);
    CurrencyEdit1->onExit = [this](QObject* s) { CurrencyEdit1Exit(s); };
    CurrencyEdit1->installEventFilter(this);
    g->addWidget(CurrencyEdit1, 2, 1);
    b_banco = new ui::SpeedButton(u"..."_s, painel);
    b_banco->setObjectName(u"b_banco"_s);
    b_banco->setToolTip(u"Pesquisa Bancos"_s);
    ui::on(b_banco, &QAbstractButton::clicked, this, [this] { b_bancoClick(b_banco); });
    ui::ligaTeclaBusca(CurrencyEdit1, b_banco);
    g->addWidget(b_banco, 2, 2);
    Label5 = new QLabel(kTodos, painel);
    Label5->setObjectName(u"Label5"_s);
    g->addWidget(Label5, 2, 3, 1, 3);
    g->addWidget(new QLabel(u"Nro. 1º Boleto"_s, painel), 3, 0);
    boleto_1 = inteiro(painel, "boleto_1", true);
    g->addWidget(boleto_1, 3, 1);
    g->addWidget(new QLabel(u"Confirme Nro. 1º Boleto"_s, painel), 3, 2);
    boleto_2 = inteiro(painel, "boleto_2", true);
    g->addWidget(boleto_2, 3, 3);
    g->addWidget(new QLabel(u"Data Base"_s, painel), 4, 0);
    AdrockDateTimeEdit1 = new QDateEdit(painel);
    AdrockDateTimeEdit1->setObjectName(u"AdrockDateTimeEdit1"_s);
    AdrockDateTimeEdit1->setDisplayFormat(u"dd/MM/yyyy"_s);
    g->addWidget(AdrockDateTimeEdit1, 4, 1);
    mainLayout()->addWidget(painel, 1);
}

TF_Nota_Faturada_Detalhe_Impressao::~TF_Nota_Faturada_Detalhe_Impressao()
{
    // The pointer is cleared only if it still names this screen; another instance may have taken
    // its place.
    if (F_Nota_Faturada_Detalhe_Impressao == this)
        F_Nota_Faturada_Detalhe_Impressao = nullptr;
}

bool TF_Nota_Faturada_Detalhe_Impressao::AcabouFaixaNN(const QVariant& CodigoBanco, const QVariant& SeqContaCorrente)
{
    // The korva:: is needed: without it the name would mean this method itself, which would call
    // itself without end.
    return korva::AcabouFaixaNN(CodigoBanco, SeqContaCorrente);
}

bool TF_Nota_Faturada_Detalhe_Impressao::frigorifico() const
{
    // RamoAtividade is filled by FormShow; before that it is empty and the answer is false.
    return RamoAtividade == u"FRIG" || RamoAtividade == u"SOAP";
}

void TF_Nota_Faturada_Detalhe_Impressao::showEvent(QShowEvent* event)
{
    TFilter::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimized window is
    // restored. Running FormShow for them would select all rows again and overwrite the bank and
    // the numbers typed.
    if (!event->spontaneous())
        ui::guard([this] { FormShow(this); });
}

void TF_Nota_Faturada_Detalhe_Impressao::FormShow(QObject*)
{
    Metodo_Faturamento = BuscaConfig(u"calculo_faturamento"_s).toString();
    Calculo_Mora = BuscaConfig(u"calculo_mora"_s).toString();
    Calculo_Multa = BuscaConfig(u"calculo_multa"_s).toString();
    // The settings belong to a company: the one the caller gave or, with 0, that of the session.
    const QVariant empresa = Empresa != 0 ? QVariant(Empresa) : EmpresaAtual();
    const double laser = BuscaValor(u"KORVA_FIN.PARAMETROS"_s, u"IMPRIME_BOLETO_LASER"_s, u"CODIGO_EMPRESA"_s,
                                    QString(), empresa)
                             .toDouble();
    // The two print buttons exclude each other: 1 shows the laser button and disables the other,
    // any other value does the reverse.
    ToolBarBand::setButtonVisible(B_ImpressaoLaser, laser == 1);
    b_imprime->setEnabled(laser != 1);
    RamoAtividade = korva::RamoAtividade(empresa.toDouble());

    // All rows are selected first and the tick is worked out from that selection afterwards. The
    // bank suggested is that of the first row, or 0 when the list is closed or empty.
    CheckBox1Click(CheckBox1);
    acompanhaSelecao();
    Q_Nota->first();
    CurrencyEdit1->SetValue(Q_Nota->active() && !Q_Nota->isEmpty()
                                ? Q_Nota->fieldByName(u"CODIGO_BANCO"_s).asFloat()
                                : 0);
    // Called directly so that the label names the bank just set.
    CurrencyEdit1Exit(CurrencyEdit1);

    // The user types no form number when this setting is on, so both fields are locked at 0.
    if (laser != 0) {
        for (TNumEdit* e : {boleto_1, boleto_2}) {
            e->setEnabled(false);
            e->SetValue(0);
        }
    } else {
        Q_SequenciaBoleto->close();
        Q_SequenciaBoleto->open();
        // Suggests the number after the newest one: 00000001234 gives 1235, and with no such title
        // the count starts at 1. Both fields get it, so the suggestion passes the comparison in
        // b_imprimeClick unchanged.
        const double proximo =
            Q_SequenciaBoleto->isEmpty() ? 1 : Q_SequenciaBoleto->fieldByName(u"NUMERO_TITULO_BANCO"_s).asFloat() + 1;
        for (TNumEdit* e : {boleto_1, boleto_2}) {
            e->setEnabled(true);
            e->SetValue(proximo);
        }
    }
    CurrencyEdit1->setFocus();
}

// It selects every row and never clears the selection.
void TF_Nota_Faturada_Detalhe_Impressao::CheckBox1Click(QObject*)
{
    if (!Q_Nota->active())
        return;
    // The grid selects the query's current row, so the query has to walk through all of them; the
    // controls are off meanwhile to keep the screen from following each step.
    Q_Nota->disableControls();
    for (Q_Nota->first(); !Q_Nota->eof(); Q_Nota->next())
        DBGrid1->setCurrentRowSelected(true);
    Q_Nota->first();
    Q_Nota->enableControls();
}

void TF_Nota_Faturada_Detalhe_Impressao::CurrencyEdit1Exit(QObject*)
{
    // Also run by FormShow and after a search, so that the name stays in step with the number.
    Label5->setText(banco_impressao::Nome(CurrencyEdit1->Value()));
}

void TF_Nota_Faturada_Detalhe_Impressao::b_bancoClick(QObject*)
{
    // When the search answers false, the name stays as it is.
    if (banco_impressao::Pesquisa(CurrencyEdit1, u"4493"_s))
        CurrencyEdit1Exit(CurrencyEdit1);
}

// Reads the rows by index through valueAt, so the query's current row doesn't move. With keys 12
// and 15 the answer ends in "in  (12,15) "; for "FRIG" and "SOAP" it ends in the subquery on key
// 0, whose rows have to stay until the boleto query has run.
QString TF_Nota_Faturada_Detalhe_Impressao::entregaSelecao(const QString& Coluna)
{
    clausula_in.clear();
    // Key 0 is emptied in both cases, so that no earlier selection can remain under it.
    LimpaClausulaIn(0);
    const bool frig = frigorifico();
    db::Query& q = *Q_Nota;
    for (int r = 0; r < q.recordCount(); ++r) {
        if (!DBGrid1->rowSelected(r))
            continue;
        const double nota = q.fieldByName(u"SEQUENCIAL_NOTA_SAIDA"_s).valueAt(r).toDouble();
        if (frig) {
            InsereClausulaIn(0, nota);
        } else {
            if (!clausula_in.isEmpty())
                clausula_in += u',';
            clausula_in += db::floatToStr(nota);
        }
    }
    // Keys read from the database only; no selection selects nothing.
    return Coluna + u" in "_s
           + (frig ? kSelecaoChave0 : u" ("_s + (clausula_in.isEmpty() ? u"NULL"_s : clausula_in) + u") "_s);
}

double TF_Nota_Faturada_Detalhe_Impressao::bancoPrimeiraSelecionada() const
{
    db::Query& q = *Q_Nota;
    // Goes by the order of the grid's rows, not by the order in which they were selected.
    for (int r = 0; r < q.recordCount(); ++r)
        if (DBGrid1->rowSelected(r))
            return q.fieldByName(u"CODIGO_BANCO"_s).valueAt(r).toDouble();
    return 0;
}

void TF_Nota_Faturada_Detalhe_Impressao::reabreNotas()
{
    // Printing can change the number and the status of the titles, so the list is read again and
    // the tick recalculated.
    Q_Nota->close();
    Q_Nota->open();
    acompanhaSelecao();
}

// The test for more than 0 rows keeps the box empty for an empty list, where 0 selected of 0 shown
// would otherwise count as all.
void TF_Nota_Faturada_Detalhe_Impressao::acompanhaSelecao()
{
    // Ticked only while every row shown is chosen.
    CheckBox1->setChecked(Q_Nota->recordCount() > 0 && DBGrid1->selectedCount() == Q_Nota->recordCount());
}

void TF_Nota_Faturada_Detalhe_Impressao::b_imprimeClick(QObject*)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    // The earlier selection is dropped before the checks, so a refused press leaves no old keys
    // behind.
    clausula_in.clear();
    LimpaClausulaIn(0);
    const double primeiro = boleto_1->Value();
    // The steps below rely on Abort not returning, as no return follows it.
    if (primeiro == 0) {
        d.error(u"Digite o número do primeiro boleto!"_s);
        ui::Abort();
    }
    // The number is typed twice because it has to match the paper in the printer. When the two
    // differ, both are emptied and typing starts again at the first.
    if (primeiro != boleto_2->Value()) {
        d.warning(u"Número do boleto não confere! Digite novamente!"_s);
        boleto_1->clear();
        boleto_2->clear();
        boleto_1->setFocus();
        ui::Abort();
    }
    // The meatpackers' forms carry eleven digits.
    if (frigorifico() && db::formatFloat(u"00000000000"_s, primeiro).size() != 11) {
        // The mask pads to eleven digits, so short numbers pass: 123 becomes 00000000123. Only a
        // number with more than eleven digits comes out longer and ends up here.
        d.error(u"Número de Boleto inválido!"_s);
        ui::Abort();
    }
    // Built after the checks, as it fills the clauses again.
    const QString condicao = entregaSelecao(u"and nota_saida.sequencial_nota_saida"_s);
    // The routine of the bank asked, or with every bank that of the first
    // invoice chosen: the routine prints the bank whose boletos these are.
    banco = CurrencyEdit1->Value() != 0 ? CurrencyEdit1->Value() : bancoPrimeiraSelecionada();

    db::Query& q = *Q_Impressao_Boleto;
    // Starting again from the saved text removes the condition and the sort order of the previous
    // print.
    q.close();
    q.setSql(sql_impressao_boleto);
    q.addSql(condicao);
    q.addSql(u" order by titulo_receber.numero_titulo "_s);
    q.paramByName(u"numero_primeiro_boleto"_s).setAsFloat(primeiro);
    // The bank as typed, 0 included, goes to the query, while banco, which may come from the first
    // selected invoice, picks the routine.
    q.paramByName(u"banco"_s).setAsFloat(CurrencyEdit1->Value());
    q.paramByName(u"data_base"_s).setAsDate(AdrockDateTimeEdit1->date());

    const QString rotina =
        BuscaValor(u"KORVA_FIN.BANCO"_s, u"PROCEDURE_IMPRIME_BOLETO"_s, u"CODIGO_BANCO"_s, QString(), banco).toString();
    // The query is handed over with text and parameters set but not yet opened.
    db::Query* consultaBoleto = &q;
    TRDprint* impressora = RDprint.get();
    TabelaExportacoes::Imprime<RotinaBoleto>(rotina, FalhasImpressao::BoletoBanco, &consultaBoleto, &impressora);
    reabreNotas();
}

void TF_Nota_Faturada_Detalhe_Impressao::B_ImpressaoLaserClick(QObject*)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    // Unlike the pre-printed path, which falls back on the first invoice's bank, this one needs a
    // bank typed in.
    if (CurrencyEdit1->Value() == 0) {
        d.showMessage(u"Não é possível imprimir os boletos para o banco 000!!!"_s);
        ui::Abort();
    }
    // Tested before the condition is built: with nothing selected that condition would match no
    // title.
    if (DBGrid1->selectedCount() == 0) {
        d.warning(u"Selecione alguma Nota para poder imprimir o boleto!!!"_s, u".:: Advertência ::."_s);
        ui::Abort();
    }
    const QString condicao = entregaSelecao(u" WHERE t.sequencial_nota_saida"_s);
    db::Query& q = *Q_Impressao_Boleto_Laser;
    q.close();
    q.setSql(sql_boleto_laser);
    // With the two criteria blocks off, the appended condition is the text's own WHERE.
    AtivaBlocoSQL(q, {u"CRITERIO-00"_s, u"CRITERIO-01"_s}, false);
    q.addSql(condicao);
    q.addSql(u" ORDER BY t.nota_saida "_s);
    q.paramByName(u"BANCO"_s).setAsFloat(CurrencyEdit1->Value());
    q.paramByName(u"DATA_BASE"_s).setAsDate(AdrockDateTimeEdit1->date());
    q.paramByName(u"OPCAO_VALOR"_s).setAsInteger(0);
    q.open();
    // Invoices may well be selected here, but none with a title for the bank typed.
    if (q.eof()) {
        d.error(kSemBoletosBanco);
        ui::Abort();
    }
    // Checked on the first row, before any title is numbered: without an account in the title or a
    // default one at the bank there is nothing to issue the boleto on.
    if (q.fieldByName(u"Conta_Corrente_Default"_s).isNull()) {
        d.error(u"Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"_s);
        ui::Abort();
    }
    // The grid isn't reloaded on a refusal, as nothing has been printed.
    if (!BoletosNotaLiberados(q.fieldByName(u"sequencial_nota_saida"_s).asFloat()))
        return;
    TF_eDocImpressaoBoleto& b = *Boletos;
    // The calculation settings read by FormShow are copied for each print, since the service keeps
    // its own.
    b.Metodo_Faturamento = Metodo_Faturamento;
    b.Calculo_Mora = Calculo_Mora;
    b.Calculo_Multa = Calculo_Multa;
    {
        // Every boleto chosen in one job.
        print::ReportPrinter::Lote lote;
        for (q.first(); !q.eof(); q.next()) {
            // The parameters are opened for the current row before it is filled. PreencherBoleto
            // reports whether the component has already printed the boleto; printing it here as
            // well would put it on paper twice.
            b.AbreParametros();
            if (!b.PreencherBoleto(0, RegrasBoletoNotaFaturada).ImpressoPeloComponente)
                b.gbBoleto.Imprimir();
        }
        // The job is closed, and the block ends with it, before the grid is reloaded below. An
        // exception in the loop skips this call.
        lote.conclui();
    }
    reabreNotas();
}

} // namespace korva
