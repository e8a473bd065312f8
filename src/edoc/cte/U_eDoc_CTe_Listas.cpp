// The centre's CT-e and trip tabs: their entry points, lists, the ticks that
// become the selection, the buttons that follow it, a load list's trip tab,
// the trip CT-e's observations and the CT-e e-mail.
#include "edoc/U_eDoc.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/SelectionGridModel.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"

#include <QBoxLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace korva {

namespace {

// Feeds the CT-e tab with the closed CT-es whose ids the caller left in CLAUSULA_IN under key 15.
// SEL arrives already ticked for rows that can still be sent: situation 'D' with a null
// DOCUMENTO_MANUAL gives 1, while 'A', or 'D' with DOCUMENTO_MANUAL 1, gives 0. The insurance join
// takes the lowest ID_CTE_SEGURO with RESPONSAVEL_SEGURO 4, so several policies do not repeat the
// CT-e. The category join is an inner one, so a CT-e without a category is not listed.
const QString kSqlCte = QStringLiteral(R"sql(SELECT /*PRG# 8340*/
       CASE WHEN C.SITUACAO IN ('P', 'D') AND NVL(CAT.DOCUMENTO_MANUAL, 0) = 0 THEN 1 ELSE 0 END SEL,
       C.ID_CTE ID_NOTA_FISCAL, C.ID_CTE ID, C.ID_CTE, C.CODIGO_EMPRESA, C.MODELO_DOCUMENTO_FISCAL, C.ESPECIE,
       C.SERIE, C.NUMERO_DOCUMENTO, C.SITUACAO,
       SUBSTR(korva_fis.pkg_cte__descricao_situacao(C.SITUACAO), 1, 100) SITUACAO_NOTA,
       CASE C.TIPO_CTE WHEN 0 THEN 'Normal' WHEN 1 THEN 'Complemento de Valores' WHEN 2 THEN 'Anulação de Valores'
                       WHEN 3 THEN 'Substitutivo' END DESCRICAO_TIPO_CTE,
       C.TIPO_CTE, SUBSTR(korva_fis.pkg_cte__descricao_forma_emissao(C.FORMA_EMISSAO), 1, 100) MODO, C.FORMA_EMISSAO,
       CASE WHEN C.NUMERO_PROTOCOLO IS NOT NULL
            THEN concat(C.NUMERO_PROTOCOLO, ' - ', TO_CHAR(C.DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')) END PROTOCOLO,
       CASE WHEN C.NUMERO_PROTOCOLO_CANCELAMENTO IS NOT NULL
            THEN concat(C.NUMERO_PROTOCOLO_CANCELAMENTO, ' - ',
                        TO_CHAR(C.DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')) END PROTOCOLO_CANCELAMENTO,
       korva.so_numero(E.CPF_CNPJ) CNPJ, E.NOME,
       NVL(C.VALOR_PREST_SERVICO_TOTAL, 0) VALOR_PREST_SERVICO_TOTAL,
       NVL(C.VALOR_PRESTACAO_SERVICO_TOTAL, 0) VALOR_PRESTACAO_SERVICO_TOTAL, C.VALOR_TOTAL_CARGA,
       C.DESTINATARIO_ID_ENTIDADE, C.DESTINATARIO_RAZAO_SOCIAL, C.DATA_EMISSAO, C.USUARIO_CRIACAO, C.CHAVE_ACESSO,
       C.ID_CATEGORIA_CTE, C.USUARIO_TRANSMISSAO, CAT.DOCUMENTO_MANUAL, S.NUMERO_AVERBACAO,
       CASE S.SITUACAO_AVERBACAO WHEN 'A' THEN 'Aut' WHEN 'P' THEN 'Proc' WHEN 'C' THEN 'Canc' END SITUACAO_AVERBACAO,
       NULL::varchar LINHA_DIGITAVEL, NVL(C.CTE_IMPORTADO_TERCEIRO, 0) CTE_IMPORTADO_TERCEIRO
  FROM KORVA_FIS.CTE C
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.EMITENTE_ID_ENTIDADE
  JOIN KORVA_FIS.CATEGORIA_CTE CAT ON CAT.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE
  LEFT JOIN KORVA_FIS.CTE_SEGURO S
    ON S.ID_CTE_SEGURO = (SELECT MIN(S2.ID_CTE_SEGURO) FROM KORVA_FIS.CTE_SEGURO S2
                           WHERE S2.ID_CTE = C.ID_CTE AND S2.RESPONSAVEL_SEGURO = 4)
 WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 15)
   AND C.FECHADO = 1
 ORDER BY C.NUMERO_DOCUMENTO, C.ID_CTE)sql");

// One part of the trip list; %1 the CT-e's link to the trip order, %2 the trips.
const QString kSqlViagemParte = QStringLiteral(R"sql(SELECT
       CASE WHEN C.SITUACAO IN ('P', 'D') AND NVL(CAT.DOCUMENTO_MANUAL, 0) = 0 THEN 1 ELSE 0 END SEL,
       C.MODELO_DOCUMENTO_FISCAL, C.ESPECIE, C.SERIE, C.NUMERO_DOCUMENTO,
       SUBSTR(korva_fis.pkg_cte__descricao_situacao(C.SITUACAO), 1, 100) SITUACAO, C.ID_CATEGORIA_CTE,
       C.DESTINATARIO_ID_ENTIDADE, C.DESTINATARIO_RAZAO_SOCIAL, C.DATA_EMISSAO, C.VALOR_TOTAL_CARGA,
       NVL(C.VALOR_PRESTACAO_SERVICO_TOTAL, 0) VALOR_PRESTACAO_SERVICO_TOTAL, C.USUARIO_CRIACAO, C.FORMA_EMISSAO,
       C.EMITENTE_CNPJ CNPJ, C.CODIGO_EMPRESA,
       SUBSTR(korva_fis.pkg_cte__descricao_forma_emissao(C.FORMA_EMISSAO), 1, 100) MODO, C.ID_CTE,
       VP.ID_CTE_VIAGEM, CAT.DOCUMENTO_MANUAL, S.NUMERO_AVERBACAO,
       CASE S.SITUACAO_AVERBACAO WHEN 'A' THEN 'Aut' WHEN 'P' THEN 'Proc' WHEN 'C' THEN 'Canc' END SITUACAO_AVERBACAO,
       C.CHAVE_ACESSO, C.ID_CTE ID_NOTA_FISCAL, C.ID_CTE ID
  FROM KORVA_FIS.CTE_VIAGEM_PEDIDO VP
  JOIN KORVA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM
  JOIN KORVA_FIS.CTE C ON %1
  JOIN KORVA_FIS.CATEGORIA_CTE CAT ON CAT.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE
  JOIN KORVA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.EMITENTE_ID_ENTIDADE
  JOIN KORVA_VEN.ENTIDADE EV ON EV.ID_ENTIDADE = V.ID_EMITENTE
  LEFT JOIN KORVA_FIS.CTE_SEGURO S
    ON S.ID_CTE_SEGURO = (SELECT MIN(S2.ID_CTE_SEGURO) FROM KORVA_FIS.CTE_SEGURO S2
                           WHERE S2.ID_CTE = C.ID_CTE AND S2.RESPONSAVEL_SEGURO = 4)
 WHERE VP.ID_CTE_VIAGEM IN (%2)
   AND C.FECHADO = 1
   AND korva.so_numero(EC.CPF_CNPJ) = korva.so_numero(EV.CPF_CNPJ))sql");

// Builds the trip list from two halves: CT-es tied to the trip order by ID_CTE_VIAGEM_PEDIDO, and
// those known only through the order's own ID_CTE. The second half takes a CT-e only when its
// ID_CTE_VIAGEM_PEDIDO is null, so the direct link wins. UNION, not UNION ALL, also drops
// identical rows. The viagens text goes into an IN list and may be any subquery that yields trip
// ids.
QString sqlViagem(const QString& viagens)
{
    // The two-argument arg() fills %1 and %2 in one pass, so a percent sign inside the inserted
    // SQL is not taken for a placeholder.
    return QStringLiteral("SELECT /*PRG# 8341*/ T.* FROM (") +
           kSqlViagemParte.arg(QStringLiteral("C.ID_CTE_VIAGEM_PEDIDO = VP.ID_CTE_VIAGEM_PEDIDO"), viagens) +
           QStringLiteral("\nUNION\n") +
           kSqlViagemParte.arg(QStringLiteral("C.ID_CTE = VP.ID_CTE AND C.ID_CTE_VIAGEM_PEDIDO IS NULL"), viagens) +
           QStringLiteral(") T\n ORDER BY T.ESPECIE, T.SERIE, T.NUMERO_DOCUMENTO, T.ID_CTE");
}

// Built while the program loads, from kSqlViagemParte. Constants of one source file are
// initialised from top to bottom, so this one has to stay below both kSqlViagemParte and
// sqlViagem.
const QString kSqlViagem =
    sqlViagem(QStringLiteral("SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 14"));
// The trips of one load list's invoices.
const QString kSqlViagemCteNfe = sqlViagem(QStringLiteral(
    "SELECT VP2.ID_CTE_VIAGEM FROM KORVA_FIS.CTE_VIAGEM_PEDIDO VP2 JOIN KORVA_MAT.NOTA_SAIDA NS2 "
    "ON NS2.SEQUENCIAL_NOTA_SAIDA = VP2.SEQUENCIAL_NOTA_SAIDA WHERE NS2.SEQUENCIAL_ROMANEIO = :sequencial_romaneio"));

// Answers whether a load list has a trip with a CT-e already tied to it. When its invoices spread
// over several trips, the lowest ID_CTE_VIAGEM is returned; the trip grid still lists them all,
// because kSqlViagemCteNfe filters by load list and not by this id.
const QString kSqlVerificaFat = QStringLiteral(R"sql(SELECT /*PRG# 8342*/ VP.ID_CTE_VIAGEM
  FROM KORVA_FIS.CTE_VIAGEM_PEDIDO VP
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA
 WHERE NS.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
   AND VP.ID_CTE IS NOT NULL
 ORDER BY VP.ID_CTE_VIAGEM
 LIMIT 1)sql");

// Reads the ticked CT-es, whose ids marcados() puts in CLAUSULA_IN under key 1. The left joins
// keep a CT-e that has no category, invoice or freight letter. ID_ENTIDADE_EMAIL follows
// TOMADOR_PAPEL: 0 sender, 1 dispatcher, 2 receiver, 3 recipient, 4 the separately named taker, so
// a role of 3 yields DESTINATARIO_ID_ENTIDADE. The order by number decides which row
// marcacaoCTeChange finds last.
const QString kSqlCTeSelecionado = QStringLiteral(R"sql(SELECT /*PRG# 8343*/ C.ID_CTE, C.CODIGO_EMPRESA, C.SERIE,
       C.ESPECIE, C.NUMERO_DOCUMENTO, C.SITUACAO, C.CHAVE_ACESSO,
       korva_nfe.descricao_situacao(C.SITUACAO) SITUACAO_NOTA, korva_nfe.descricao_forma_emissao(C.FORMA_EMISSAO) MODO,
       C.DESTINATARIO_ID_ENTIDADE, C.DESTINATARIO_RAZAO_SOCIAL, C.TOMADOR_ID_ENTIDADE, C.TOMADOR_RAZAO_SOCIAL,
       C.RECEBEDOR_ID_ENTIDADE, C.RECEBEDOR_RAZAO_SOCIAL, C.EXPEDIDOR_ID_ENTIDADE, C.EXPEDIDOR_RAZAO_SOCIAL,
       C.REMETENTE_ID_ENTIDADE, C.REMETENTE_RAZAO_SOCIAL, C.FORMA_EMISSAO, C.TOMADOR_PAPEL, C.EMITENTE_RAZAO_SOCIAL,
       concat(C.EMITENTE_CIDADE, ' - ', C.EMITENTE_UF) EMITENTE_CIDADE,
       CASE C.TOMADOR_PAPEL WHEN 0 THEN C.REMETENTE_ID_ENTIDADE WHEN 1 THEN C.EXPEDIDOR_ID_ENTIDADE
                            WHEN 2 THEN C.RECEBEDOR_ID_ENTIDADE WHEN 3 THEN C.DESTINATARIO_ID_ENTIDADE
                            WHEN 4 THEN C.TOMADOR_ID_ENTIDADE END ID_ENTIDADE_EMAIL,
       NS.ID_NOTA_FISCAL, C.EMITENTE_ID_ENTIDADE, CF.SEQUENCIAL_CARTA_FRETE, NVL(CAT.DOCUMENTO_MANUAL, 0) DOCUMENTO_MANUAL,
       CASE WHEN EXISTS (SELECT 1 FROM KORVA_FIS.CTE_CARTA_FRETE_EMISSAO CE
                          WHERE CE.SEQUENCIAL_CARTA_FRETE = CF.SEQUENCIAL_CARTA_FRETE) THEN 1 ELSE 0 END IMPRESSA,
       NULL::varchar LINHA_DIGITAVEL, NVL(C.CTE_IMPORTADO_TERCEIRO, 0) CTE_IMPORTADO_TERCEIRO,
       NVL(CAT.DOCUMENTO_EMITIDO_FORA_SISTEMA, 0) DOCUMENTO_EMITIDO_FORA_SISTEMA
  FROM KORVA_FIS.CTE C
  LEFT JOIN KORVA_FIS.CATEGORIA_CTE CAT ON CAT.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE
  LEFT JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = C.SEQUENCIAL_NOTA_SAIDA
  LEFT JOIN KORVA_FIS.CTE_CARTA_FRETE CF ON CF.ID_CTE = C.ID_CTE
 WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
 ORDER BY C.NUMERO_DOCUMENTO, C.ID_CTE)sql");

// P_NOTA_SAIDA is filled by Q_VerificaControleBeforeOpen on each open. A null value matches no
// row, so without a current invoice the result is empty.
const QString kSqlVerificaControle = QStringLiteral(R"sql(SELECT /*PRG# 8344*/ C.*
  FROM KORVA_VEN.CONTROLE_ICMSST_RETIDO C
 WHERE C.SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA)sql");

const QString kNenhumDocumento = QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado");

// Makes every column read-only by default; gradeCTe then reopens the first one for the tick.
ui::DatasetModel::Column coluna(const char* campo, const char* titulo)
{
    auto c = ui::Coluna(campo, titulo);
    c.readOnly = true;
    return c;
}

// Builds a list whose ticks stand for the selection. The model is handed back through the modelo
// reference, and view and model both belong to parent. The column list must not be empty and must
// start with SEL, because the first column becomes the check column.
QTableView* gradeCTe(const QString& nome, ui::DataSource* fonte, SelectionGridModel*& modelo,
                     QList<ui::DatasetModel::Column> colunas, QWidget* parent)
{
    modelo = new SelectionGridModel(fonte, parent);
    // The list was passed by value, so only this copy changes. The tick column is the one the user
    // may alter.
    colunas.front().readOnly = false;
    modelo->setColumns(colunas);
    modelo->setCheckColumn(true);
    auto* view = new QTableView(parent);
    view->setObjectName(nome);
    view->setModel(modelo);
    // Row highlighting is switched off so that it cannot be mistaken for the selection, which
    // comes from the ticks alone.
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    return view;
}

// Runs after each open of a list, when the result's fields exist. SEL has to be in the result; an
// amount column the query does not return is passed over by findField.
void formatosValores(db::Dataset& d, std::initializer_list<const char*> campos)
{
    d.fieldByName(QStringLiteral("SEL")).setMark(true);
    for (const char* c : campos)
        if (db::Field* f = d.findField(QLatin1String(c)))
            f->setDisplayFormat(QStringLiteral("#,0.00"));
}

} // namespace

// Creates the queries, handlers, grids and buttons of both tabs. Q_Romaneio, tsCTe and tsViagem
// must exist before it runs, and it is meant to run once: a second call would wrap Q_Romaneio's
// afterOpen again and add a second set of widgets.
void TF_eDoc::setupCTe()
{
    const auto query = [this](const char* nome, const QString& sql) {
        auto* q = new db::Query(this);
        q->setObjectName(QLatin1String(nome));
        q->setSql(sql);
        return q;
    };
    Q_Cte = query("Q_Cte", kSqlCte);
    // SEL is computed by the query and has no table column behind it, so a tick is kept in the
    // cached rows. The same holds for Q_Viagem.
    Q_Cte->setCachedUpdates(true);
    Q_Viagem = query("Q_Viagem", kSqlViagem);
    Q_Viagem->setCachedUpdates(true);
    Q_CTeSelecionado = query("Q_CTeSelecionado", kSqlCTeSelecionado);
    Q_VerificaFat_NFe_CTe = query("Q_VerificaFat_NFe_CTe", kSqlVerificaFat);
    Q_VerificaControle = query("Q_VerificaControle", kSqlVerificaControle);
    Q_VerificaControle->beforeOpen = [this](db::Dataset& d) { Q_VerificaControleBeforeOpen(d); };
    Q_Cte->afterOpen = [](db::Dataset& d) {
        formatosValores(d, {"VALOR_PREST_SERVICO_TOTAL", "VALOR_PRESTACAO_SERVICO_TOTAL", "VALOR_TOTAL_CARGA"});
    };
    Q_Viagem->afterOpen = [](db::Dataset& d) {
        formatosValores(d, {"VALOR_TOTAL_CARGA", "VALOR_PRESTACAO_SERVICO_TOTAL"});
    };
    // The tick columns' change.
    Q_Cte->afterPost = [this](db::Dataset&) {
        // Each posted tick normally clears and refills key 1 and reopens Q_CTeSelecionado. While
        // m_marcandoCTe is set that is skipped, so code that changes many ticks under the flag has
        // to call marcacaoCTeChange once itself when it is done.
        if (!m_marcandoCTe)
            ui::guard([this] { marcacaoCTeChange(false); });
    };
    Q_Viagem->afterPost = [this](db::Dataset&) {
        if (!m_marcandoCTe)
            ui::guard([this] { marcacaoCTeChange(true); });
    };
    // The load list's trip follows its current row.
    const auto abertura = Q_Romaneio->afterOpen;
    Q_Romaneio->afterOpen = [this, abertura](db::Dataset& d) {
        if (abertura)
            abertura(d);
        // Recording the current load list here makes Q_RomaneioAfterScroll ignore later scroll
        // events on that same row. An empty result records 0.
        v_sequencial_romaneio_selecionado =
            d.isEmpty() ? 0 : d.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat();
    };
    Q_Romaneio->afterScroll = [this](db::Dataset& d) { Q_RomaneioAfterScroll(d); };
    m_fonteCTe = new ui::DataSource(Q_Cte, this);
    m_fonteViagem = new ui::DataSource(Q_Viagem, this);

    auto* layCTe = new QVBoxLayout(tsCTe);
    grdCTe = gradeCTe(QStringLiteral("grdCTe"), m_fonteCTe, modeloCTe,
                      {coluna("SEL", ""), coluna("MODELO_DOCUMENTO_FISCAL", "Mod"), coluna("ESPECIE", "Esp"),
                       coluna("SERIE", "Série"), coluna("NUMERO_DOCUMENTO", "Documento"),
                       coluna("SITUACAO_NOTA", "Situação"), coluna("MODO", "Modo"),
                       coluna("DESCRICAO_TIPO_CTE", "Tipo Cte"), coluna("NUMERO_AVERBACAO", "Averbação"),
                       coluna("SITUACAO_AVERBACAO", "Sit"), coluna("DESTINATARIO_ID_ENTIDADE", "Destinatário"),
                       coluna("DESTINATARIO_RAZAO_SOCIAL", "Razão Social"), coluna("DATA_EMISSAO", "Emissão"),
                       coluna("VALOR_PRESTACAO_SERVICO_TOTAL", "Valor Total"),
                       coluna("USUARIO_CRIACAO", "Usuário Criação"), coluna("ID", "ID"), coluna("ID_CTE", "ID_CTE"),
                       coluna("CHAVE_ACESSO", "Chave Acesso")},
                      tsCTe);
    // Positions count from 0 with SEL as 0, which makes 15 and 16 the ID and ID_CTE columns.
    // Adding or moving a column before them means changing these numbers.
    grdCTe->setColumnHidden(15, true);
    grdCTe->setColumnHidden(16, true);
    layCTe->addWidget(grdCTe, 1);
    btnAverbarSeguro = new QPushButton(QStringLiteral("Averbar Seguro"), tsCTe);
    btnAverbarSeguro->setObjectName(QStringLiteral("btnAverbarSeguro"));
    auto* barraCTe = new QHBoxLayout;
    barraCTe->addWidget(btnAverbarSeguro);
    barraCTe->addStretch();
    layCTe->addLayout(barraCTe);

    auto* layViagem = new QVBoxLayout(tsViagem);
    grdViagem = gradeCTe(QStringLiteral("grdViagem"), m_fonteViagem, modeloViagem,
                         {coluna("SEL", ""), coluna("MODELO_DOCUMENTO_FISCAL", "Mod"), coluna("ESPECIE", "Esp"),
                          coluna("SERIE", "Série"), coluna("NUMERO_DOCUMENTO", "Documento"),
                          coluna("ID_CTE_VIAGEM", "Viagem"), coluna("SITUACAO", "Situação"), coluna("MODO", "Modo"),
                          coluna("ID_CATEGORIA_CTE", "Cat"), coluna("NUMERO_AVERBACAO", "Averbação"),
                          coluna("SITUACAO_AVERBACAO", "Sit"), coluna("DESTINATARIO_ID_ENTIDADE", "Destinatário"),
                          coluna("DESTINATARIO_RAZAO_SOCIAL", "Razão Social"), coluna("DATA_EMISSAO", "Emissão"),
                          coluna("VALOR_PRESTACAO_SERVICO_TOTAL", "Valor Total"),
                          coluna("USUARIO_CRIACAO", "Usuário Criação"), coluna("ID", "ID"), coluna("ID_CTE", "ID_CTE"),
                          coluna("CHAVE_ACESSO", "Chave Acesso")},
                         tsViagem);
    // One higher than in the other grid, since this list has the trip and category columns but no
    // CT-e type: here ID is 16 and ID_CTE is 17.
    grdViagem->setColumnHidden(16, true);
    grdViagem->setColumnHidden(17, true);
    layViagem->addWidget(grdViagem, 1);
    auto* barraViagem = new QHBoxLayout;
    btnDesfazerManifestacao = new QPushButton(QStringLiteral("Desfazer Manifestação"), tsViagem);
    btnDesfazerManifestacao->setObjectName(QStringLiteral("btnDesfazerManifestacao"));
    btnObservacoesViagem = new QPushButton(QStringLiteral("Observações"), tsViagem);
    btnObservacoesViagem->setObjectName(QStringLiteral("btnObservacoesViagem"));
    btnAverbarSeguroViagem = new QPushButton(QStringLiteral("Averbar Seguro"), tsViagem);
    btnAverbarSeguroViagem->setObjectName(QStringLiteral("btnAverbarSeguroViagem"));
    for (QPushButton* b : {btnDesfazerManifestacao, btnObservacoesViagem, btnAverbarSeguroViagem})
        barraViagem->addWidget(b);
    barraViagem->addStretch();
    layViagem->addLayout(barraViagem);
    ui::on(btnObservacoesViagem, &QAbstractButton::clicked, this,
           [this] { btnObservacoesViagemClick(btnObservacoesViagem); });
    ui::on(btnDesfazerManifestacao, &QAbstractButton::clicked, this,
           [this] { btnDesfazerFaturamentoCTeClick(btnDesfazerManifestacao); });
    ui::on(btnAverbarSeguroViagem, &QAbstractButton::clicked, this,
           [this] { btnAverbarSeguroClick(btnAverbarSeguroViagem); });
}

// Opens the centre for single CT-es. The caller must have filled CLAUSULA_IN key 15 beforehand.
// Company settings, certificate check and contingency rules are taken from the first row alone, so
// the whole list is treated as belonging to that row's company and issuer.
void TF_eDoc::gerenciarCTe()
{
    for (QWidget* t : {tsMDFe, tsNFSe, tsOrdemCompra, tsRomaneio, tsNFe, tsViagem})
        PageControl1->setTabVisible(PageControl1->indexOf(t), false);
    // More than display: selecionarCTe looks at this tab's visibility to decide which list's ticks
    // count.
    PageControl1->setTabVisible(PageControl1->indexOf(tsCTe), true);
    PageControl1->setCurrentWidget(tsCTe);
    btnExportaRomaneioExcel->setVisible(false);
    Panel1->setVisible(true);
    btnDocumentos->setVisible(true);
    for (QWidget* b : {btnCertificados, btnTermoCompromisso, btnComprovantes})
        b->setVisible(false);
    lblImpressaoAuxiliar->setText(QStringLiteral("DACTE"));
    // Closing first forces the query to run again, so a second visit sees the ids now under key
    // 15.
    Q_Cte->close();
    Q_Cte->open();
    // On an empty list the method stops after the warning. There is no first row to take the
    // company and CNPJ from, and exibe() is not reached.
    if (Q_Cte->isEmpty()) {
        ui::Dialogs::instance().warning(kNenhumDocumento);
        return;
    }
    Q_Cte->first();
    // Must come before the contingency reasons are loaded, because those are read from
    // Q_Parametros.
    abreParametros(Q_Cte->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    configurarManager(Q_Cte->fieldByName(QStringLiteral("CNPJ")).value());
    VerificaVencimentoCertificado(QStringLiteral("cte"));
    carregarMotivosContingencia(Q_Parametros->fieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).asString());
    vPermiteContigenciaFSDA = permiteContingenciaFSDA(Q_Cte->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    carregarModosCTe();
    exibe();
}

// The trip counterpart of gerenciarCTe, with the trip ids expected under CLAUSULA_IN key 14.
// Hiding tsCTe matters here, since selecionarCTe reads the trip list only while that tab is
// hidden.
void TF_eDoc::gerenciarViagem()
{
    for (QWidget* t : {tsMDFe, tsCTe, tsNFSe, tsOrdemCompra, tsRomaneio, tsNFe})
        PageControl1->setTabVisible(PageControl1->indexOf(t), false);
    PageControl1->setTabVisible(PageControl1->indexOf(tsViagem), true);
    PageControl1->setCurrentWidget(tsViagem);
    btnExportaRomaneioExcel->setVisible(false);
    Panel1->setVisible(true);
    btnDocumentos->setVisible(true);
    for (QWidget* b : {btnCertificados, btnTermoCompromisso, btnComprovantes})
        b->setVisible(false);
    lblImpressaoAuxiliar->setText(QStringLiteral("DACTE"));
    Q_Viagem->close();
    // mostraViagemRomaneio swaps this query's text for the load list version, so the text by key
    // 14 is put back before opening.
    Q_Viagem->setSql(kSqlViagem);
    Q_Viagem->open();
    if (Q_Viagem->isEmpty()) {
        ui::Dialogs::instance().warning(QStringLiteral("Nenhum documento eletrônico a ser gerenciado"));
        return;
    }
    Q_Viagem->first();
    abreParametros(Q_Viagem->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    configurarManager(Q_Viagem->fieldByName(QStringLiteral("CNPJ")).value());
    VerificaVencimentoCertificado(QStringLiteral("cte"));
    carregarMotivosContingencia(Q_Parametros->fieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).asString());
    vPermiteContigenciaFSDA =
        permiteContingenciaFSDA(Q_Viagem->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    carregarModosCTe();
    exibe();
}

// Rebuilds the selection from the ticks and returns it freshly opened. The result is the member
// query Q_CTeSelecionado, not a copy: callers must not delete it, and the next call or tick
// reopens it under them. The list is chosen by whether the tsCTe tab is visible, not by which tab
// is current.
db::Query* TF_eDoc::selecionarCTe()
{
    LimpaClausulaIn(1);
    if (PageControl1->isTabVisible(PageControl1->indexOf(tsCTe)))
        marcarSelecaoCTeAvulso();
    else
        marcarSelecaoCTeViagem();
    // The SQL reads key 1 only when it is opened, so the reopening has to follow the filling.
    Q_CTeSelecionado->close();
    Q_CTeSelecionado->open();
    return Q_CTeSelecionado;
}

namespace {

// Adds the id of every ticked row to key 1. Rows are read by index instead of with next(), so the
// user's current row need not move. A list that was never opened adds nothing, which leaves the
// selection empty.
void marcados(db::Query& q)
{
    if (!q.active())
        return;
    for (int r = 0; r < q.recordCount(); ++r)
        if (q.fieldByName(QStringLiteral("SEL")).displayTextAt(r) == QLatin1String("1"))
            InsereClausulaIn(1, q.fieldByName(QStringLiteral("ID_CTE")).valueAt(r).toDouble());
}

} // namespace

// Only adds ids. Both callers clear key 1 first, otherwise rows unticked in the meantime would
// stay selected.
void TF_eDoc::marcarSelecaoCTeAvulso()
{
    marcados(*Q_Cte);
}

void TF_eDoc::marcarSelecaoCTeViagem()
{
    marcados(*Q_Viagem);
}

// Follows a tick in either list: refreshes the selection, then sets the buttons from its last row,
// the one with the highest document number. With a "CTe" numbered 10 and a "CT" numbered 12
// ticked, row 12 decides and the paper rules apply. The list is named by the parameter, so tab
// visibility plays no part here.
void TF_eDoc::marcacaoCTeChange(bool viagem)
{
    LimpaClausulaIn(1);
    if (viagem)
        marcarSelecaoCTeViagem();
    else
        marcarSelecaoCTeAvulso();
    Q_CTeSelecionado->close();
    Q_CTeSelecionado->open();
    Q_CTeSelecionado->last();
    // With nothing ticked the species is empty, matches neither kind, and ends in the branch that
    // switches the buttons off.
    const QString especie =
        Q_CTeSelecionado->isEmpty() ? QString() : Q_CTeSelecionado->fieldByName(QStringLiteral("ESPECIE")).asString();
    if (especie == QLatin1String("CTe")) {
        habilitarBotoes(true, true);
    } else if (especie == QLatin1String("CT")) {
        // A paper freight bill is only printed.
        habilitarBotoes(true, true);
        // Comes after habilitarBotoes because it takes back part of what that call grants.
        for (QWidget* b : {btnEnvia, btnResolve, btnCancela, btnEncerra, btnReenviaEmail, btnExportaXML, btnInutiliza,
                           btnDocumentos, btnCertificados})
            b->setEnabled(false);
        btnTermoCompromisso->setVisible(false);
    } else {
        habilitarBotoes(false, false);
    }
    // Has to stay below the branches, as it overrides them: for a "CT" whose category has
    // DOCUMENTO_EMITIDO_FORA_SISTEMA 1, btnCancela was just disabled and is enabled again here.
    // The cursor is still on the last row, so that row's flag is the one tested.
    if (!Q_CTeSelecionado->isEmpty() &&
        Q_CTeSelecionado->fieldByName(QStringLiteral("DOCUMENTO_EMITIDO_FORA_SISTEMA")).asInteger() == 1)
        btnCancela->setEnabled(true);
}

// Opens the observations of a trip CT-e still in typing. The code after each ui::Abort() relies on
// that call not returning.
void TF_eDoc::btnObservacoesViagemClick(QObject*)
{
    db::Query& selecao = *selecionarCTe();
    ui::Dialogs& d = ui::Dialogs::instance();
    if (selecao.isEmpty()) {
        d.warning(QStringLiteral("Selecione um conhecimento para prosseguir!"));
        ui::Abort();
    }
    // One row outside 'D' turns down the whole selection: situations D, D, A end in the warning
    // even though the first two qualify.
    for (int r = 0; r < selecao.recordCount(); ++r)
        if (selecao.fieldByName(QStringLiteral("SITUACAO")).valueAt(r).toString() != QLatin1String("D")) {
            d.warning(QStringLiteral(
                "Somente é permitido alterar observações de conhecimento de transporte em digitaçao!"));
            ui::Abort();
        }
    // Although every ticked row was checked, only the one with the lowest number is handed on.
    selecao.first();
    mostraObservacoes(QVariant(), selecao.fieldByName(QStringLiteral("ID_CTE")).value());
}

// Binds the invoice of the current load list row. The active and empty tests come first so that no
// field is read from a closed or empty query; in those cases the parameter becomes null.
void TF_eDoc::Q_VerificaControleBeforeOpen(db::Dataset&)
{
    Q_VerificaControle->paramByName(QStringLiteral("P_NOTA_SAIDA"))
        .setValue(Q_Romaneio->active() && !Q_Romaneio->isEmpty() ? Q_Romaneio->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value()
                                                                 : QVariant());
}

// Reacts only when the current load list really changes, since several rows can share one
// SEQUENCIAL_ROMANEIO and each reaction runs up to two queries. The new id is stored before
// mostraViagemRomaneio is called because that method reads it from the member.
void TF_eDoc::Q_RomaneioAfterScroll(db::Dataset& d)
{
    if (d.isEmpty())
        return;
    const double romaneio = d.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat();
    if (romaneio == v_sequencial_romaneio_selecionado)
        return;
    v_sequencial_romaneio_selecionado = romaneio;
    mostraViagemRomaneio();
}

// Shows or hides the trip tab for the current load list. A small query first checks for a tied
// CT-e, and the much heavier trip list runs only when it finds one.
void TF_eDoc::mostraViagemRomaneio()
{
    const int aba = PageControl1->indexOf(tsViagem);
    Q_VerificaFat_NFe_CTe->close();
    Q_VerificaFat_NFe_CTe->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(v_sequencial_romaneio_selecionado);
    Q_VerificaFat_NFe_CTe->open();
    if (Q_VerificaFat_NFe_CTe->isEmpty()) {
        PageControl1->setTabVisible(aba, false);
        return;
    }
    v_id_viagem_romaneio = Q_VerificaFat_NFe_CTe->fieldByName(QStringLiteral("ID_CTE_VIAGEM")).asFloat();
    v_sequencial_romaneio_viagem = v_sequencial_romaneio_selecionado;
    Q_Viagem->close();
    // The text must be replaced before the parameter is set, as kSqlViagem has no
    // :sequencial_romaneio. The name occurs in both halves of the UNION and is set once.
    Q_Viagem->setSql(kSqlViagemCteNfe);
    Q_Viagem->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(v_sequencial_romaneio_viagem);
    Q_Viagem->open();
    // The list can still be empty after the first check succeeded, because it also demands a
    // closed CT-e whose issuer matches the trip's.
    PageControl1->setTabVisible(aba, !Q_Viagem->isEmpty());
}

// Checks the selection before e-mails go out, and leaves the cursor on the first row for the
// caller. One unsuitable row blocks them all: situations A, D, C on documents 10, 11, 12 produce a
// warning naming 11 and return false. An empty selection has its own warning and also returns
// false.
bool TF_eDoc::verificaSelecaoReenviarEmailCTe(db::Query& selecao)
{
    selecao.first();
    QStringList numeros;
    int n = 0;
    for (; !selecao.eof(); selecao.next()) {
        // Only the first letter counts, and an empty situation is refused like any other letter.
        const QString s = selecao.fieldByName(QStringLiteral("SITUACAO")).asString();
        if (!s.startsWith(QLatin1Char('A')) && !s.startsWith(QLatin1Char('C')))
            numeros.append(selecao.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString());
        ++n;
    }
    selecao.first();
    ui::Dialogs& d = ui::Dialogs::instance();
    if (!numeros.isEmpty()) {
        d.warning(QStringLiteral("Para a(s) cte(s) ") + numeros.join(QLatin1Char(',')) +
                  QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail "
                                 "de CTes Autorizadas ou Canceladas! "));
        return false;
    }
    if (n == 0) {
        d.warning(QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "));
        return false;
    }
    return true;
}

// Sends one e-mail request per selected CT-e, addressed to whoever takes the service. The order of
// papeis must match the TOMADOR_PAPEL codes, as it does in kSqlCTeSelecionado: code 3 picks
// "DESTINATARIO_" and so reads DESTINATARIO_ID_ENTIDADE and DESTINATARIO_RAZAO_SOCIAL.
void TF_eDoc::gerenciaReenvioEmailsCte(db::Query& selecao)
{
    static const char* const papeis[] = {"REMETENTE_", "EXPEDIDOR_", "RECEBEDOR_", "DESTINATARIO_", "TOMADOR_"};
    for (selecao.first(); !selecao.eof(); selecao.next()) {
        const db::Field& papel = selecao.fieldByName(QStringLiteral("TOMADOR_PAPEL"));
        // A null role becomes -1, because as a plain integer it could pass for 0, the sender.
        // Outside 0 to 4 the request goes on with entity 0 and an empty name.
        const int p = papel.isNull() ? -1 : papel.asInteger();
        double entidade = 0;
        QString nome;
        if (p >= 0 && p <= 4) {
            const QString prefixo = QLatin1String(papeis[p]);
            entidade = selecao.fieldByName(prefixo + QStringLiteral("ID_ENTIDADE")).asFloat();
            nome = selecao.fieldByName(prefixo + QStringLiteral("RAZAO_SOCIAL")).asString();
        }
        reenviarEmailCTe(selecao.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString(), nome,
                         selecao.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString(), entidade);
    }
}

// Supplies the CT-e endpoint and texts to the shared enviarEmailDocumento. The name is also used
// in the message for a party without a registered e-mail.
void TF_eDoc::reenviarEmailCTe(const QString& chave, const QString& nome, const QString& numero, double id_entidade)
{
    enviarEmailDocumento(QStringLiteral("/ManagerAPIWeb/cte/email"), chave, nome, numero, id_entidade,
                         QStringLiteral("Envio de Conhecimento Transporte Eletrônico CT-e: ") + numero,
                         QStringLiteral("Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico"),
                         QStringLiteral("Não existe email cadastrado para destinatário: ") + nome +
                             QStringLiteral(", cte :") + numero,
                         QStringLiteral("! CTe: "));
}

} // namespace korva
