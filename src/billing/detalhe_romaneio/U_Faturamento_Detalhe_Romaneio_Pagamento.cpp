// The transport page of the closing screen: the toll vouchers and the
// freight payment that the load list's CT-e and manifest declare. Each row is
// written when its dialog confirms it, apart from the load list's own save.
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_Romaneio.h"

#include "billing/detalhe_romaneio/DetalheRomaneioComum.h"
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "billing/faturamento/U_Faturamento.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Fiscal.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/DetailSave.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace korva {

using namespace detalhe_romaneio;

namespace {

// Maintains two detail tables of the load list, toll vouchers and freight payments, with a grid,
// three buttons and a dialog for each. criaDatasetsPagamento must run first, then
// criaControlesPagamento, which binds the grids to its data sources, then ligaEventosPagamento,
// which needs both. Buttons and double clicks meet in DialogoTransporte, which picks the dataset
// and dialog and leaves the operation to operaDetalhe. The dataset events supply the load list's
// key, default values and checks; a failed check ends in recusa, which warns and aborts the post.
[[noreturn]] void recusa(const QString& texto)
{
    ui::Dialogs::instance().warning(texto);
    ui::Abort();
}

// Text made only of spaces counts as blank, so it cannot satisfy a mandatory field.
bool branco(const db::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }

} // namespace

void TF_Faturamento_Detalhe_Romaneio::criaDatasetsPagamento()
{
    Q_CteValePedagio = consulta("Q_CteValePedagio", QStringLiteral(R"sql(SELECT /*PRG#4407*/ ID_ROMANEIO_VALE_PEDAGIO, SEQUENCIAL_ROMANEIO, FORNECEDOR_CNPJ, NUM_COMPROVANTE,
       RESPONSAVEL_CNPJ, VALOR, TIPO, COMBINACAO_VEICULAR
  FROM KORVA_FIS.ROMANEIO_VALE_PEDAGIO
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY ID_ROMANEIO_VALE_PEDAGIO)sql"));
    // With cached updates a posted row stays in memory until it is applied through the three
    // statements below.
    Q_CteValePedagio->setCachedUpdates(true);
    // Parameter names equal the column names, so a column added to the SELECT must also be added
    // here and in the UPDATE to be stored.
    Q_CteValePedagio->updateSql().insertSQL = QStringList{QStringLiteral(R"sql(INSERT /*PRG#4407*/ INTO KORVA_FIS.ROMANEIO_VALE_PEDAGIO
       (ID_ROMANEIO_VALE_PEDAGIO, SEQUENCIAL_ROMANEIO, FORNECEDOR_CNPJ, NUM_COMPROVANTE, RESPONSAVEL_CNPJ, VALOR, TIPO,
        COMBINACAO_VEICULAR)
VALUES (:ID_ROMANEIO_VALE_PEDAGIO, :SEQUENCIAL_ROMANEIO, :FORNECEDOR_CNPJ, :NUM_COMPROVANTE, :RESPONSAVEL_CNPJ, :VALOR,
        :TIPO, :COMBINACAO_VEICULAR))sql")};
    // The OLD_ parameter carries the key as it was read, so the right row is found even if the key
    // field has changed.
    Q_CteValePedagio->updateSql().modifySQL = QStringList{QStringLiteral(R"sql(UPDATE /*PRG#4407*/ KORVA_FIS.ROMANEIO_VALE_PEDAGIO
   SET SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, FORNECEDOR_CNPJ = :FORNECEDOR_CNPJ, NUM_COMPROVANTE = :NUM_COMPROVANTE,
       RESPONSAVEL_CNPJ = :RESPONSAVEL_CNPJ, VALOR = :VALOR, TIPO = :TIPO, COMBINACAO_VEICULAR = :COMBINACAO_VEICULAR
 WHERE ID_ROMANEIO_VALE_PEDAGIO = :OLD_ID_ROMANEIO_VALE_PEDAGIO)sql")};
    Q_CteValePedagio->updateSql().deleteSQL = QStringList{QStringLiteral(R"sql(DELETE /*PRG#4407*/ FROM KORVA_FIS.ROMANEIO_VALE_PEDAGIO
 WHERE ID_ROMANEIO_VALE_PEDAGIO = :OLD_ID_ROMANEIO_VALE_PEDAGIO)sql")};

    // FANTASIA, NOME_BANCO and DESC_PAGAMENTO exist only for display: they come from the joins and
    // the CASE and are absent from the INSERT and UPDATE. The left joins keep a payment in the
    // grid when it has no matching entity or bank. DESC_PAGAMENTO turns type 0 or 1 into text and
    // is null for other values.
    Q_PagamentoFrete = consulta("Q_PagamentoFrete", QStringLiteral(R"sql(SELECT /*PRG#4407*/ PF.ID_ROMANEIO_PAGAMENTO_FRETE, PF.SEQUENCIAL_ROMANEIO, PF.ID_RESPONSAVEL_PAGAMENTO,
       PF.TIPO_PAGAMENTO, PF.VALOR_TOTAL_FRETE, PF.CNPJ_EPEF, PF.CODIGO_BANCO, PF.AGENCIA, PF.DIGITO_AGENCIA, PF.CHAVE_PIX,
       NVL(PF.VALOR_CONTRATO, 0) VALOR_CONTRATO, NVL(PF.VALOR_ADIANTAMENTO, 0) VALOR_ADIANTAMENTO,
       NVL(PF.TRANSPORTE_ALTO_DESEMPENHO, 0) TRANSPORTE_ALTO_DESEMPENHO,
       NVL(PF.PERMITE_ANTECIPAR_ADIANTAMENTO, 0) PERMITE_ANTECIPAR_ADIANTAMENTO,
       NVL(PF.ANTECIPACAO_PARCELA, '0') ANTECIPACAO_PARCELA,
       E.FANTASIA, B.NOME NOME_BANCO,
       CASE PF.TIPO_PAGAMENTO WHEN 0 THEN 'Pagamento a Vista' WHEN 1 THEN 'Pagamento a Prazo' END DESC_PAGAMENTO
  FROM KORVA_FIS.ROMANEIO_PAGAMENTO_FRETE PF
  LEFT JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = PF.ID_RESPONSAVEL_PAGAMENTO
  LEFT JOIN KORVA_FIN.BANCO B ON B.CODIGO_BANCO = PF.CODIGO_BANCO
 WHERE PF.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY PF.ID_ROMANEIO_PAGAMENTO_FRETE)sql"));
    Q_PagamentoFrete->setCachedUpdates(true);
    // A null amount or flag is stored as 0, or '0' for ANTECIPACAO_PARCELA, matching what the
    // SELECT shows for null. The casts fix the type of a parameter that may be null.
    Q_PagamentoFrete->updateSql().insertSQL = QStringList{QStringLiteral(R"sql(INSERT /*PRG#4407*/ INTO KORVA_FIS.ROMANEIO_PAGAMENTO_FRETE
       (ID_ROMANEIO_PAGAMENTO_FRETE, SEQUENCIAL_ROMANEIO, ID_RESPONSAVEL_PAGAMENTO, TIPO_PAGAMENTO, VALOR_TOTAL_FRETE,
        CNPJ_EPEF, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CHAVE_PIX, VALOR_CONTRATO, VALOR_ADIANTAMENTO,
        TRANSPORTE_ALTO_DESEMPENHO, PERMITE_ANTECIPAR_ADIANTAMENTO, ANTECIPACAO_PARCELA)
VALUES (:ID_ROMANEIO_PAGAMENTO_FRETE, :SEQUENCIAL_ROMANEIO, :ID_RESPONSAVEL_PAGAMENTO, :TIPO_PAGAMENTO,
        :VALOR_TOTAL_FRETE, :CNPJ_EPEF, :CODIGO_BANCO, :AGENCIA, :DIGITO_AGENCIA, :CHAVE_PIX,
        NVL(:VALOR_CONTRATO::numeric, 0), NVL(:VALOR_ADIANTAMENTO::numeric, 0),
        NVL(:TRANSPORTE_ALTO_DESEMPENHO::numeric, 0), NVL(:PERMITE_ANTECIPAR_ADIANTAMENTO::numeric, 0),
        NVL(:ANTECIPACAO_PARCELA::varchar, '0')))sql")};
    // SEQUENCIAL_ROMANEIO is not in the SET list, so an edited payment stays with its load list.
    Q_PagamentoFrete->updateSql().modifySQL = QStringList{QStringLiteral(R"sql(UPDATE /*PRG#4407*/ KORVA_FIS.ROMANEIO_PAGAMENTO_FRETE
   SET ID_RESPONSAVEL_PAGAMENTO = :ID_RESPONSAVEL_PAGAMENTO, TIPO_PAGAMENTO = :TIPO_PAGAMENTO,
       VALOR_TOTAL_FRETE = :VALOR_TOTAL_FRETE, CNPJ_EPEF = :CNPJ_EPEF, CODIGO_BANCO = :CODIGO_BANCO, AGENCIA = :AGENCIA,
       DIGITO_AGENCIA = :DIGITO_AGENCIA, CHAVE_PIX = :CHAVE_PIX, VALOR_CONTRATO = NVL(:VALOR_CONTRATO::numeric, 0),
       VALOR_ADIANTAMENTO = NVL(:VALOR_ADIANTAMENTO::numeric, 0),
       TRANSPORTE_ALTO_DESEMPENHO = NVL(:TRANSPORTE_ALTO_DESEMPENHO::numeric, 0),
       PERMITE_ANTECIPAR_ADIANTAMENTO = NVL(:PERMITE_ANTECIPAR_ADIANTAMENTO::numeric, 0),
       ANTECIPACAO_PARCELA = NVL(:ANTECIPACAO_PARCELA::varchar, '0')
 WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :OLD_ID_ROMANEIO_PAGAMENTO_FRETE)sql")};
    // Removes only the payment row; its components and installments go first, in
    // Q_PagamentoFreteBeforeDelete.
    Q_PagamentoFrete->updateSql().deleteSQL = QStringList{QStringLiteral(R"sql(DELETE /*PRG#4407*/ FROM KORVA_FIS.ROMANEIO_PAGAMENTO_FRETE
 WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :OLD_ID_ROMANEIO_PAGAMENTO_FRETE)sql")};
    DS_CteValePedagio = new ui::DataSource(Q_CteValePedagio, this);
    DS_PagamentoFrete = new ui::DataSource(Q_PagamentoFrete, this);
}

void TF_Faturamento_Detalhe_Romaneio::criaControlesPagamento()
{
    auto* v = new QVBoxLayout(tbsTransporte);
    pgcTransporte = new QTabWidget(tbsTransporte);
    pgcTransporte->setObjectName(QStringLiteral("pgcTransporte"));
    v->addWidget(pgcTransporte, 1);
    // Builds one page and returns it; the grid and buttons go back through the pointers to the
    // screen's members, so those are set only after the call.
    const auto pagina = [this](const char* nome, const char* titulo, ui::DataSource* ds,
                               QList<ui::DatasetModel::Column> colunas, ui::DBGrid** grade,
                               std::initializer_list<std::tuple<ui::SpeedButton**, const char*, const char*>> botoes) {
        auto* w = new QWidget(pgcTransporte);
        w->setObjectName(QString::fromLatin1(nome));
        // Titles can hold accented letters and are read as UTF-8; object names are plain ASCII,
        // for which Latin-1 is enough.
        pgcTransporte->addTab(w, QString::fromUtf8(titulo));
        auto* lv = new QVBoxLayout(w);
        auto* barra = new QHBoxLayout;
        for (const auto& [b, objeto, dica] : botoes) {
            *b = new ui::SpeedButton({}, w);
            (*b)->setObjectName(QString::fromLatin1(objeto));
            (*b)->setToolTip(QString::fromUtf8(dica));
            (*b)->setText(QString::fromUtf8(dica));
            barra->addWidget(*b);
        }
        lv->addLayout(barra);
        *grade = new ui::DBGrid(w);
        (*grade)->setDataSource(ds);
        (*grade)->setReadOnly(true);
        (*grade)->setColumns(colunas);
        lv->addWidget(*grade, 1);
        return w;
    };
    // The grids are read-only, so typing in them cannot change a row; editing goes through the
    // dialog.
    tbsValePedagio = pagina("tbsValePedagio", "Vale Pedágio", DS_CteValePedagio,
                            {{QStringLiteral("FORNECEDOR_CNPJ"), QStringLiteral("CNPJ Fornecedor"), true},
                             {QStringLiteral("NUM_COMPROVANTE"), QStringLiteral("Número Comprovante"), true},
                             {QStringLiteral("RESPONSAVEL_CNPJ"), QStringLiteral("CNPJ Responsável Pagamento"), true},
                             {QStringLiteral("VALOR"), QStringLiteral("Valor"), true}},
                            &grdValePedagioDBTV,
                            {{&btnInserirValePedagio, "btnInserirValePedagio", "Inclui Vale Pedagio"},
                             {&btnAlterarValePedagio, "btnAlterarValePedagio", "Altera o Vale Pedagio"},
                             {&btnExcluirValePedagio, "btnExcluirValePedagio", "Exclui o Vale Pedagio"}});
    tbsPagamentoFrete = pagina("tbsPagamentoFrete", "Pagamento Frete", DS_PagamentoFrete,
                               {{QStringLiteral("FANTASIA"), QStringLiteral("Responsável Pagamento"), true},
                                {QStringLiteral("DESC_PAGAMENTO"), QStringLiteral("Tipo do Pagamento"), true},
                                {QStringLiteral("VALOR_TOTAL_FRETE"), QStringLiteral("Valor Total do Frete"), true},
                                {QStringLiteral("VALOR_CONTRATO"), QStringLiteral("Valor Contrato"), true}},
                               &CXG_PagamentoFreteDBTV,
                               {{&B_AddPagFrete, "B_AddPagFrete", "Inclui Pagamento Frete"},
                                {&B_ModPagFrete, "B_ModPagFrete", "Altera o Pagamento Frete"},
                                {&B_ExcluiPagFrete, "B_ExcluiPagFrete", "Exclui o Pagamento Frete"}});
}

void TF_Faturamento_Detalhe_Romaneio::ligaEventosPagamento()
{
    using ui::on;
    on(btnInserirValePedagio, &QAbstractButton::clicked, this, [this] { btnInserirValePedagioClick(btnInserirValePedagio); });
    on(btnAlterarValePedagio, &QAbstractButton::clicked, this, [this] { btnAlterarValePedagioClick(btnAlterarValePedagio); });
    on(btnExcluirValePedagio, &QAbstractButton::clicked, this, [this] { btnExcluirValePedagioClick(btnExcluirValePedagio); });
    on(grdValePedagioDBTV, &QAbstractItemView::doubleClicked, this, [this] { grdValePedagioDBTVDblClick(grdValePedagioDBTV); });
    on(B_AddPagFrete, &QAbstractButton::clicked, this, [this] { B_AddPagFreteClick(B_AddPagFrete); });
    on(B_ModPagFrete, &QAbstractButton::clicked, this, [this] { B_ModPagFreteClick(B_ModPagFrete); });
    on(B_ExcluiPagFrete, &QAbstractButton::clicked, this, [this] { B_ExcluiPagFreteClick(B_ExcluiPagFrete); });
    on(CXG_PagamentoFreteDBTV, &QAbstractItemView::doubleClicked, this,
       [this] { CXG_PagamentoFreteDBTVDblClick(CXG_PagamentoFreteDBTV); });
    // Must be in place before AbreTransporte runs: beforeOpen gives the query its load list, and
    // without it the parameter would not follow the current one.
    Q_CteValePedagio->beforeOpen = [this](db::Dataset& d) { Q_CteValePedagioBeforeOpen(d); };
    Q_CteValePedagio->afterOpen = [this](db::Dataset& d) { Q_CteValePedagioAfterOpen(d); };
    Q_CteValePedagio->afterInsert = [this](db::Dataset& d) { Q_CteValePedagioAfterInsert(d); };
    Q_CteValePedagio->beforePost = [this](db::Dataset& d) { Q_CteValePedagioBeforePost(d); };
    Q_PagamentoFrete->beforeOpen = [this](db::Dataset& d) { Q_PagamentoFreteBeforeOpen(d); };
    Q_PagamentoFrete->afterOpen = [this](db::Dataset& d) { Q_PagamentoFreteAfterOpen(d); };
    Q_PagamentoFrete->afterInsert = [this](db::Dataset& d) { Q_PagamentoFreteAfterInsert(d); };
    Q_PagamentoFrete->beforePost = [this](db::Dataset& d) { Q_PagamentoFreteBeforePost(d); };
    // Payments have rows in two other tables that must go before them; vouchers get no such
    // handler here.
    Q_PagamentoFrete->beforeDelete = [this](db::Dataset& d) { Q_PagamentoFreteBeforeDelete(d); };
}

void TF_Faturamento_Detalhe_Romaneio::AbreTransporte()
{
    // Closing first makes beforeOpen run again and take the current load list's key, even for a
    // query that was already open. Q_PagamentoFreteAfterOpen then also sets the payment buttons.
    for (db::Query* q : {Q_CteValePedagio, Q_PagamentoFrete}) {
        q->close();
        q->open();
    }
}

// ---- the dialogs ----

void TF_Faturamento_Detalhe_Romaneio::DialogoTransporte(bool pagamento, int operacao)
{
    // operacao is 0 to include, 1 to alter and 2 to delete, as the button handlers pass it;
    // pagamento picks payments over toll vouchers.
    db::Query& q = pagamento ? *Q_PagamentoFrete : *Q_CteValePedagio;
    if (operacao == 0) {
        // Pending edits of the load list are saved before a new row that refers to it is created.
        // If that save throws, the dialog is not opened.
        if (editando(romaneio()))
            GravaRomaneioFrete();
    } else if (!q.active() || q.isEmpty()) {
        // Altering or deleting needs a current row, so a closed or empty dataset ends the call
        // quietly.
        return;
    }
    // Owns the dialog and deletes it on every way out, including an exception. The screen is also
    // its Qt parent, which drops the child from its list when it is deleted.
    std::unique_ptr<TF_DetailGrid5> d;
    if (pagamento) {
        // The global pointer only names the dialog; ownership passes to d on the next line, so
        // nothing else may delete it through the global.
        F_Faturamento_Detalhe_RomaneioPagamentoFrete = new TF_Faturamento_Detalhe_RomaneioPagamentoFrete(this);
        d.reset(F_Faturamento_Detalhe_RomaneioPagamentoFrete);
    } else {
        F_Faturamento_Detalhe_RomaneioValePedagio = new TF_Faturamento_Detalhe_RomaneioValePedagio(DS_CteValePedagio, this);
        d.reset(F_Faturamento_Detalhe_RomaneioValePedagio);
    }
    // The callback reads the query again, which is how the joined names of a new or altered
    // payment reach the grid.
    operaDetalhe(*d, q, operacao, [&q] {
        q.close();
        q.open();
    });
}

void TF_Faturamento_Detalhe_Romaneio::btnInserirValePedagioClick(QObject*)
{
    if (btnInserirValePedagio->isEnabled())
        DialogoTransporte(false, 0);
}
void TF_Faturamento_Detalhe_Romaneio::btnAlterarValePedagioClick(QObject*)
{
    // The grid's double click also ends here, and a disabled button does not stop that by itself,
    // hence the test.
    if (btnAlterarValePedagio->isEnabled())
        DialogoTransporte(false, 1);
}
void TF_Faturamento_Detalhe_Romaneio::btnExcluirValePedagioClick(QObject*)
{
    if (btnExcluirValePedagio->isEnabled())
        DialogoTransporte(false, 2);
}
void TF_Faturamento_Detalhe_Romaneio::grdValePedagioDBTVDblClick(QObject* Sender) { btnAlterarValePedagioClick(Sender); }
void TF_Faturamento_Detalhe_Romaneio::B_AddPagFreteClick(QObject*)
{
    if (B_AddPagFrete->isEnabled())
        DialogoTransporte(true, 0);
}
void TF_Faturamento_Detalhe_Romaneio::B_ModPagFreteClick(QObject*)
{
    if (B_ModPagFrete->isEnabled())
        DialogoTransporte(true, 1);
}
void TF_Faturamento_Detalhe_Romaneio::B_ExcluiPagFreteClick(QObject*)
{
    if (B_ExcluiPagFrete->isEnabled())
        DialogoTransporte(true, 2);
}
void TF_Faturamento_Detalhe_Romaneio::CXG_PagamentoFreteDBTVDblClick(QObject* Sender) { B_ModPagFreteClick(Sender); }

// ---- toll vouchers ----

void TF_Faturamento_Detalhe_Romaneio::Q_CteValePedagioBeforeOpen(db::Dataset&)
{
    // The key is read at each open, so the query follows whichever load list is current.
    Q_CteValePedagio->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
}

void TF_Faturamento_Detalhe_Romaneio::Q_CteValePedagioAfterOpen(db::Dataset& DataSet)
{
    DataSet.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("#,0.00"));
}

void TF_Faturamento_Detalhe_Romaneio::Q_CteValePedagioAfterInsert(db::Dataset& DataSet)
{
    // The key comes from the sequence on insertion, so it is known before the row is written, and
    // a cancelled insertion leaves a gap in the numbering.
    DataSet.fieldByName(QStringLiteral("ID_ROMANEIO_VALE_PEDAGIO"))
        .setAsFloat(ProximoSequencial(QStringLiteral("korva_fis.sq_ROMANEIO_VALE_PEDAGIO")));
    DataSet.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
}

void TF_Faturamento_Detalhe_Romaneio::Q_CteValePedagioBeforePost(db::Dataset& DataSet)
{
    // The first blank field found stops the post; the message is the same for all four.
    for (const char* c : {"FORNECEDOR_CNPJ", "NUM_COMPROVANTE", "RESPONSAVEL_CNPJ", "VALOR"})
        if (branco(DataSet.fieldByName(QString::fromLatin1(c))))
            recusa(QStringLiteral("Todos os campos são de preenchimento obrigatório"));
}

// ---- freight payment ----

void TF_Faturamento_Detalhe_Romaneio::Q_PagamentoFreteBeforeOpen(db::Dataset&)
{
    Q_PagamentoFrete->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
}

void TF_Faturamento_Detalhe_Romaneio::Q_PagamentoFreteAfterOpen(db::Dataset& DataSet)
{
    for (const char* c : {"VALOR_TOTAL_FRETE", "VALOR_CONTRATO", "VALOR_ADIANTAMENTO"})
        DataSet.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.00"));
    // With no payment there is nothing to alter or delete; the inclusion button is not touched.
    B_ModPagFrete->setEnabled(!DataSet.isEmpty());
    B_ExcluiPagFrete->setEnabled(!DataSet.isEmpty());
}

void TF_Faturamento_Detalhe_Romaneio::Q_PagamentoFreteAfterInsert(db::Dataset& DataSet)
{
    DataSet.fieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE"))
        .setAsFloat(ProximoSequencial(QStringLiteral("KORVA_FIS.SQ_ROMANEIO_PAGAMENTO_FRETE")));
    DataSet.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(campoRomaneio("SEQUENCIAL_ROMANEIO").asFloat());
    // Zero defaults keep these from being null, but Q_PagamentoFreteBeforePost refuses
    // VALOR_CONTRATO at 0, so a contract value has to be typed.
    for (const char* c : {"VALOR_CONTRATO", "VALOR_ADIANTAMENTO", "TRANSPORTE_ALTO_DESEMPENHO", "PERMITE_ANTECIPAR_ADIANTAMENTO"})
        DataSet.fieldByName(QString::fromLatin1(c)).setAsFloat(0);
    // Text, not a number: the SQL treats this column as varchar.
    DataSet.fieldByName(QStringLiteral("ANTECIPACAO_PARCELA")).setAsString(QStringLiteral("0"));
}

void TF_Faturamento_Detalhe_Romaneio::Q_PagamentoFreteBeforePost(db::Dataset& DataSet)
{
    // Hides the shared campo helper within this method, so the names below refer to the row being
    // posted.
    const auto campo = [&DataSet](const char* c) -> db::Field& { return DataSet.fieldByName(QString::fromLatin1(c)); };
    // recusa does not return, so the checks run in order and only the first failure is reported;
    // later ones can rely on the earlier ones having passed.
    if (campo("ID_RESPONSAVEL_PAGAMENTO").isNull())
        recusa(QStringLiteral("É necessário informar o Responsável Pagamento. Por favor, verifique!"));
    if (campo("TIPO_PAGAMENTO").isNull())
        recusa(QStringLiteral("É necessário informar o Tipo do Pagamento. Por favor, verifique!"));
    if (campo("VALOR_TOTAL_FRETE").isNull())
        recusa(QStringLiteral("É necessário informar o Valor Total do Frete. Por favor, verifique!"));
    // Two combinations that satisfy the tests below are bank and agency without CNPJ_EPEF, and
    // CNPJ_EPEF with CHAVE_PIX but no bank details. CHAVE_PIX alone is refused by the first test.
    const bool semBanco = branco(campo("CODIGO_BANCO")), semAgencia = branco(campo("AGENCIA")),
               semCNPJ = branco(campo("CNPJ_EPEF")), semPix = branco(campo("CHAVE_PIX"));
    if (semBanco && semAgencia && semCNPJ)
        recusa(QStringLiteral("É necessário informar o CNPJ da IPEF. Por favor, verifique!"));
    if (!semBanco && !semAgencia && !semCNPJ)
        recusa(QStringLiteral("Atenção! O Campo \"CNPJ da IPEF\" só deverá ser informado quando os campo \"Banco\" e "
                              "\"Agencia\" não forem informados. "));
    // Catches half-filled bank details: a bank without agency, CNPJ_EPEF or PIX key gets past the
    // test for all three missing and is stopped here at the agency.
    if (campo("CHAVE_PIX").asString().isEmpty()) {
        if (campo("CODIGO_BANCO").isNull() && semCNPJ)
            recusa(QStringLiteral("É obrigatório informar o Código do Banco. Por favor, verifique!"));
        if (campo("AGENCIA").asString().isEmpty() && semCNPJ)
            recusa(QStringLiteral("É obrigatório informar a Agência. Por favor, verifique!"));
    }
    // Once CNPJ_EPEF is filled in, the PIX key is required with it, even when the bank or the
    // agency is given too.
    if (!semCNPJ && semPix)
        recusa(QStringLiteral("Atenção! Quando o campo \"CNPJ da IPEF\" for informado é necessário informar o campo \"Chave "
                              "PIX\"."));
    // Runs only when the field is filled in, since it may be blank when bank details are given.
    if (!semCNPJ && !CNPJValido(campo("CNPJ_EPEF").asString()))
        recusa(QStringLiteral("CNPJ Inválido. Por favor, verifique!"));
    if (campo("VALOR_CONTRATO").isNull())
        recusa(QStringLiteral("É necessário informar o Valor Contrato. Por favor, verifique!"));
    // Null was refused above, so this catches 0, the default of a new payment, and negative
    // amounts.
    if (campo("VALOR_CONTRATO").asFloat() <= 0)
        recusa(QStringLiteral("É necessário que o Valor Contrato seja Maior que Zero. Por favor, verifique!"));
}

// Inside the delete's transaction, so that a payment never loses its
// components and installments without going itself.
void TF_Faturamento_Detalhe_Romaneio::Q_PagamentoFreteBeforeDelete(db::Dataset& DataSet)
{
    ExcluiDetalhesPagamentoFrete(DataSet.fieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE")).asFloat());
}

// Neither starts nor commits a transaction, so both deletes stand or fall with the one the caller
// has open. These rows go before the payment they refer to.
void TF_Faturamento_Detalhe_Romaneio::ExcluiDetalhesPagamentoFrete(double IdPagamentoFrete)
{
    db::Session& s = *db::Session::defaultSession();
    db::Params p;
    p.add(QStringLiteral("id")).setAsFloat(IdPagamentoFrete);
    s.exec(QStringLiteral("DELETE /*PRG#4407*/ FROM KORVA_FIS.ROM_COMPONENTES_PAG_FRETE WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :id"), p);
    s.exec(QStringLiteral("DELETE /*PRG#4407*/ FROM KORVA_FIS.ROMANEIO_PAGAMENTO_PRAZO WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :id"), p);
}

} // namespace korva
