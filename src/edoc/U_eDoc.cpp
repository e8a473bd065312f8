/*
 * Runs the electronic fiscal document centre: one form whose tabs hold a single NF-e, a load list,
 * a purchase order or another kind of document. A gerenciar method hides the tabs it does not
 * need, opens its list and the company's parameters, configures the manager client and shows the
 * form modally. Sending and resolving pass through iniciaAcao, switch the buttons off, and hand
 * the selected documents to the routine for that kind. Which tab is visible or current decides the
 * query and the route, so tab visibility is part of the form's state.
 */
#include "edoc/U_eDoc.h"

#include "edoc/U_eDoc_Etapas.h"
#include "edoc/actions/U_eDoc_Documentos.h"
#include "edoc/actions/U_eDoc_Integracoes.h"

#include "core/Excecao.h"
#include "core/PastaPrivada.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/SelectionGridModel.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace korva {

// Points at the form in use; the destructor resets it.
TF_eDoc* F_eDoc = nullptr;

namespace {

const QString kCaption = QStringLiteral("Gerenciador e-Doc");
const QString kTextoPendentes = QStringLiteral("Documentos em Contingência não Autorizados: %s (Transmitir)");
const QString kNenhumDocumento = QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado");

// A null VISUALIZAR counts as 1, so an invoice drops out only when the column holds some other
// value and the highest CODIGO_PAIS_EMPRESA configured is not 5860. The CASE leaves the protocol
// text null when there is no protocol; concat skips nulls, so protocol 123 without its date reads
// "123 - ".
const QString kSqlNFe = QStringLiteral(R"sql(SELECT /*PRG# 8101*/ NF.ID_NOTA_FISCAL, 1 SEL, NF.CODIGO_EMPRESA,
       DECODE(NF.TIPO_DOCUMENTO, 'S', 'Saída', 'E', 'Entrada') TIPO,
       NF.NUMERO DOCUMENTO, NF.SERIE, NF.CODIGO_ENTIDADE ENTIDADE, NF.RAZAO_SOCIAL,
       NF.DATA_EMISSAO, NF.DATA_SAIDA_ENTRADA, NF.VALOR_TOTAL, NF.CHAVE_ACESSO, NF.SITUACAO,
       korva_nfe.descricao_situacao(NF.SITUACAO) SITUACAO_NOTA, NF.FORMA_EMISSAO,
       korva_nfe.descricao_forma_emissao(NF.FORMA_EMISSAO) MODO,
       CASE WHEN NF.PROTOCOLO IS NOT NULL
            THEN concat(NF.PROTOCOLO, ' - ', TO_CHAR(NF.DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')) END PROTOCOLO,
       NF.USUARIO_TRANSMISSAO,
       CASE WHEN NF.PROTOCOLO_CANCELAMENTO IS NOT NULL
            THEN concat(NF.PROTOCOLO_CANCELAMENTO, ' - ',
                        TO_CHAR(NF.DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')) END PROTOCOLO_CANCELAMENTO,
       NF.USUARIO_CANCELAMENTO, NF.ORIGEM, NF.SEQUENCIAL_NOTA, NF.LINHA_DIGITAVEL
  FROM KORVA_NFE.NOTA_FISCAL NF
 WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal
   AND (NVL(NF.VISUALIZAR, 1) = 1
        OR (SELECT MAX(C.CODIGO_PAIS_EMPRESA) FROM KORVA.CONFIG_KORVA C) = 5860))sql");

// Reads the load lists whose numbers stand under key 14 of CLAUSULA_IN, so that key has to be
// filled before the query opens. Rows in situation P or D come ticked. QTDE_REENTREGA is a window
// sum over the whole result: with 2 re-deliveries among 10 rows, each of the 10 rows carries 2.
// The left joins keep an invoice whose customer or order is not found, and such a row counts as no
// re-delivery.
const QString kSqlRomaneio = QStringLiteral(R"sql(SELECT /*PRG# 8102*/ CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL,
       NF.ID_NOTA_FISCAL ID, NF.ID_NOTA_FISCAL, NS.CODIGO_EMPRESA, NS.SEQUENCIAL_ROMANEIO,
       NS.NOTA_SAIDA DOCUMENTO, NS.SERIE, NS.DATA_SAIDA DATA_SAIDA_ENTRADA, NS.CODIGO_CLIENTE,
       C.RAZAO_SOCIAL, NS.VALOR_TOTAL, NS.PESO_BRUTO, NF.SITUACAO,
       korva_nfe.descricao_situacao(NF.SITUACAO) SITUACAO_NOTA, NF.FORMA_EMISSAO,
       korva_nfe.descricao_forma_emissao(NF.FORMA_EMISSAO) MODO, NF.CHAVE_ACESSO,
       CASE WHEN NVL(P.REENTREGA, 0) <> 0 THEN 'Sim' ELSE 'Não' END REENTREGA,
       NS.SEQUENCIAL_PEDIDO, NS.SEQUENCIAL_NOTA_SAIDA,
       sum(CASE WHEN NVL(P.REENTREGA, 0) <> 0 THEN 1 ELSE 0 END) OVER () QTDE_REENTREGA
  FROM KORVA_MAT.NOTA_SAIDA NS
  JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
  LEFT JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = COALESCE(NS.SQ_PEDIDO_REMESSA_CONTA_ORDEM, NS.SEQUENCIAL_PEDIDO)
 WHERE NS.SEQUENCIAL_ROMANEIO IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 14)
   -- A re-delivery once its delivery on this load list is closed.
   AND (NVL(P.REENTREGA, 0) = 0
        OR EXISTS (SELECT 1 FROM KORVA_VEN.CONTROLE_PEDIDO_ENTREGAS CPE
                    WHERE CPE.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                      AND CPE.SEQUENCIAL_ROMANEIO_REENTREGA = NS.SEQUENCIAL_ROMANEIO
                      AND CPE.SITUACAO = 'F'))
 ORDER BY NS.NOTA_SAIDA, NF.ID_NOTA_FISCAL)sql");

// Lists the inbound invoices of one purchase order, ticking those in situation P or D beforehand.
// The IN subquery, unlike a join, keeps an invoice on a single row even when several settlements
// refer to it; a doubled row would put the same id twice in the selection.
const QString kSqlOrdemCompra = QStringLiteral(R"sql(SELECT /*PRG# 8103*/ CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL,
       NF.ID_NOTA_FISCAL, NF.CODIGO_EMPRESA, NF.NUMERO DOCUMENTO, NF.SERIE, NF.DATA_EMISSAO,
       NF.DATA_SAIDA_ENTRADA, NF.RAZAO_SOCIAL, NF.VALOR_TOTAL, NF.SITUACAO,
       korva_nfe.descricao_situacao(NF.SITUACAO) SITUACAO_NOTA, NF.FORMA_EMISSAO, NF.CHAVE_ACESSO
  FROM KORVA_NFE.NOTA_FISCAL NF
 WHERE NF.ORIGEM = 'FE'
   -- The inbound invoices the order's settlements settle.
   AND NF.SEQUENCIAL_NOTA IN (SELECT ANF.SEQUENCIAL_NOTA_ENTRADA
                                FROM KORVA_PEC.ACERTO_NOTA_FISCAL ANF
                                JOIN KORVA_PEC.ACERTO A ON A.ID_ACERTO = ANF.ID_ACERTO
                               WHERE A.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado)
 ORDER BY NF.NUMERO)sql");

// Reads the documents whose ids stand under key 1 of CLAUSULA_IN, which selecionarNFe fills just
// before opening it. The :nfse parameter has to be set before each change of document kind, since
// it picks the source of the boleto line. The columns given as constant 0 are working columns for
// later edits; setupUi looks four of them up by these exact spellings, so a rename here has to be
// made there too.
const QString kSqlNFeSelecionada = QStringLiteral(R"sql(SELECT /*PRG# 8104*/ NF.ID_NOTA_FISCAL, NF.CODIGO_EMPRESA, NF.NUMERO,
       NF.SERIE, NF.SITUACAO, NF.FORMA_EMISSAO, NF.CHAVE_ACESSO, NF.TIPO_DOCUMENTO,
       NF.NUMERO NUMERO_DOCUMENTO, NF.SEQUENCIAL_NOTA, NF.ID_ENTIDADE_DEST, NF.RAZAO_SOCIAL NOME_DEST,
       CASE WHEN :nfse::integer = 1 THEN korva_nfe.pkg_nota_fiscal__linha_digitavel_nota(NF.ID_NOTA_FISCAL)
            ELSE NF.LINHA_DIGITAVEL END LINHA_DIGITAVEL,
       (SELECT count(*) FROM KORVA_MAT.NOTA_SAIDA NS
          JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
          JOIN KORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
         WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND IP.MODO_EMBARQUE = 'L') QTD_ITENS_LEITOR,
       (SELECT max(NS.SEQUENCIAL_PEDIDO) FROM KORVA_MAT.NOTA_SAIDA NS
         WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL) SEQUENCIAL_PEDIDO,
       0 ID_RECEPCAO_PRODUTO, 0 SEQUENCIAL_PEDIDO_DESTINO, 0 FINALIZADA_TRANFERENCIA_PEDIDO,
       0 BOTAO_TRANFERENCIA_PEDIDO,
       NVL(PV.IMPRIME_DOCUMENTO_PDF, 0) IMPRIME_DOCUMENTO_PDF, NVL(PV.NFE_TARJA_CANCELADA, 0) NFE_TARJA_CANCELADA,
       0 CTE_IMPORTADO_TERCEIRO,
       CASE WHEN EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_SAIDA NS
                           JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
                          WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND NVL(P.REENTREGA, 0) <> 0)
            THEN 'Sim' ELSE 'Não' END REENTREGA
  FROM KORVA_NFE.NOTA_FISCAL NF
  LEFT JOIN KORVA_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = NF.CODIGO_EMPRESA
 WHERE NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
 ORDER BY NF.DATA_CRIACAO, NF.SERIE, NF.ESPECIE, NF.NUMERO, NF.ID_NOTA_FISCAL)sql");

// One row per company, read by the manager configuration, the certificate check and the
// contingency reasons. The inner join means a company missing from EMPRESA yields no row at all,
// while missing finance parameters only turn ENVIAR_EMAIL_BOLETO into 0. Nulls get defaults here,
// such as 50 days of certificate notice. SVC depends on the company's state: SP gives SVC-AN, and
// a state outside the list, such as PR, gives SVC-RS.
const QString kSqlParametros = QStringLiteral(R"sql(SELECT /*PRG# 8105*/ P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_USUARIO,
       korva.segredo('EDOC_SENHA', P.CODIGO_EMPRESA) EDOC_SENHA, P.EDOC_DELIMITADOR,
       korva.so_numero(E.CGC) CNPJ, P.EDOC_SERIE_SCAN, P.EDOC_MOTIVOS_CONTINGENCIA, P.IMPRESSORAS_EDOC,
       P.VERSAO_CTE_MODAL,
       CASE WHEN E.UF IN ('AC', 'AL', 'AP', 'DF', 'ES', 'MG', 'PB', 'RJ', 'RN', 'RO', 'RR', 'RS', 'SC', 'SE', 'SP', 'TO')
            THEN 'SVC-AN' ELSE 'SVC-RS' END SVC,
       NVL(P.QTD_DIAS_NOTIFICACAO, 50) QTD_DIAS_NOTIFICACAO, E.CIDADE,
       NVL(PF.ENVIAR_EMAIL_BOLETO, 0) ENVIAR_EMAIL_BOLETO, P.CODIGO_EMPRESA,
       NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2) IDENTIFICACAO_AMBIENTE_NFE, P.ID_CSRT_RESP_TECNICO,
       NVL(P.ENVIA_HASH_RESP_TECNICO, 0) ENVIA_HASH_RESP_TECNICO, NVL(P.ATIVA_CONTROLE_EPEC, 0) ATIVA_CONTROLE_EPEC,
       NVL(P.CONTROLE_EPEC_INTERVALO, 0) CONTROLE_EPEC_INTERVALO
  FROM KORVA_NFE.PARAMETROS P
  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  LEFT JOIN KORVA_FIN.PARAMETROS PF ON PF.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE P.CODIGO_EMPRESA = :codigo_empresa)sql");

// The monitoring flag is 1 only if the feature is on and the integration layout is R; any other
// pair, nulls included, gives 0, so abreParametros can simply compare with 1.
const QString kSqlParametrosVendas = QStringLiteral(R"sql(SELECT /*PRG# 8106*/
       CASE WHEN P.UTILIZA_MONITORAMENTO_VIAGEM = 1 AND P.LAYOUT_INTEGRACAO = 'R' THEN 1 ELSE 0 END
         UTILIZA_MONITORAMENTO_VIAGEM,
       P.IMPRIME_RECIBO_PGTO_ENTREGA, P.UTILIZA_NFE, P.INTEGRA_SAFE_TRACE, P.NAO_ENVIAR_TRANSP_OP_INTERMUN,
       P.ID_DOCUMENTO_TERMO_COMPROMISSO
  FROM KORVA_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :codigo_empresa)sql");

// Finds the row of the employee whose USERNAME matches the database session user, ignoring case.
// The subquery is used as a single value, so two employees with the same user name would make the
// statement fail; with no match the result is empty and carregaPreferenciasImpressao treats
// printing as off.
const QString kSqlUsuarioPreferencias = QStringLiteral(R"sql(SELECT /*PRG# 8107*/ UP.ID_USUARIO_PREFERENCIAS,
       UP.UTILIZA_IMPRESSAO_EDOC, UP.IMPRESSORA, UP.ID_ENTIDADE
  FROM KORVA.USUARIO_PREFERENCIAS UP
 WHERE UP.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM KORVA_RH.FUNCIONARIO F
                          WHERE UPPER(F.USERNAME) = upper(session_user)))sql");

// Gives the state of one billing date for one company. The date travels as text and has to be in
// DD/MM/YYYY form; no row means that the date has no control record, which validarDataFaturamento
// treats as not opened.
const QString kSqlControleData = QStringLiteral(R"sql(SELECT /*PRG# 8108*/ C.SITUACAO
  FROM KORVA_FIS.CONTROLE_DATA_FATURAMENTO C
 WHERE C.CODIGO_EMPRESA = :codigo_empresa
   AND C.DATA_FATURAMENTO = TO_DATE(:data_faturamento, 'DD/MM/YYYY'))sql");

// Both sides are cast to a plain date before the subtraction, so the time of day drops out and the
// result is a whole number of days: a certificate that expires at 23:59 two days from now gives 2
// at any hour of today.
const QString kSqlDiasCertificado = QStringLiteral(
    "SELECT /*PRG# 8109*/ TO_DATE(:data, 'DD/MM/YYYY HH24:MI:SS')::pg_catalog.date - "
    "korva.sysdate()::pg_catalog.date DIAS FROM DUAL");

// Names the label after its member, so that it can be found by object name; the parent owns it.
QLabel* rotulo(const QString& nome, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(nome);
    return l;
}

QPushButton* botao(const QString& nome, const QString& texto, QWidget* parent)
{
    auto* b = new QPushButton(texto, parent);
    b->setObjectName(nome);
    return b;
}

// Builds a grid whose first column is the tick column. The model comes back through the reference
// so that the form can keep it, and parent owns both model and view. The column list must not be
// empty, because front() is taken from it.
QTableView* grade(const QString& nome, ui::DataSource* fonte, SelectionGridModel*& modelo,
                  const QList<ui::DatasetModel::Column>& colunas, QWidget* parent)
{
    modelo = new SelectionGridModel(fonte, parent);
    QList<ui::DatasetModel::Column> c = colunas;
    // The columns made by coluna are read-only; the first one is opened again here because it
    // carries the tick. The caller therefore has to put SEL first.
    c.front().readOnly = false;
    modelo->setColumns(c);
    modelo->setCheckColumn(true);
    auto* view = new QTableView(parent);
    view->setObjectName(nome);
    view->setModel(modelo);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    // No cell editor opens in the view, and with selection off as well, a row is chosen by its
    // tick and not by a highlighted line.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    return view;
}

// A list column is read-only by default; grade lifts that for the tick column alone.
ui::DatasetModel::Column coluna(const char* campo, const char* titulo)
{
    auto c = ui::Coluna(campo, titulo);
    c.readOnly = true;
    return c;
}

} // namespace

// The manager and the sending steps exist before the interface is built, as the widget handlers
// and setup helpers may refer to them. The callback captures this, which holds because the form
// owns the manager.
TF_eDoc::TF_eDoc(QWidget* parent)
    : TF_Single_Form5(parent), m_manager(std::make_unique<ManagerEDoc>()), m_etapas(EtapasEnvioNFeVersao())
{
    // interpretarRetorno's consultation by key is the NF-e's.
    m_manager->consultaPorChave = [this](const QString& chave, TRetornoManager& r) {
        consultarNFe(chave, r, r.id_documento);
    };
    setupUi();
    FormCreate(this);
}

TF_eDoc::~TF_eDoc()
{
    // The global pointer is cleared only when it refers to this form, so destroying one instance
    // does not lose another.
    if (F_eDoc == this)
        F_eDoc = nullptr;
}

// Creates the queries, the widgets and the connections, in that order. The queries come first
// because the data sources and grids are built on them, and the connections come last so that
// handlers do not run against members that are not set yet.
void TF_eDoc::setupUi()
{
    setObjectName(QStringLiteral("F_eDoc"));
    setWindowTitle(kCaption);

    // The queries are children of the form, so they live as long as it does and need no deletion.
    const auto query = [this](const char* nome, const QString& sql) {
        auto* q = new db::Query(this);
        q->setObjectName(QLatin1String(nome));
        q->setSql(sql);
        return q;
    };
    Q_NFe = query("Q_NFe", kSqlNFe);
    Q_Romaneio = query("Q_Romaneio", kSqlRomaneio);
    // Ticking a row edits the dataset; with cached updates that edit stays in memory instead of
    // going to the database.
    Q_Romaneio->setCachedUpdates(true);
    Q_OrdemCompra = query("Q_OrdemCompra", kSqlOrdemCompra);
    // Its ticks are edits of the list, as the load list's.
    Q_OrdemCompra->setCachedUpdates(true);
    Q_NFeSelecionada = query("Q_NFeSelecionada", kSqlNFeSelecionada);
    // An NFS-e's boleto line is read from its titles; an NF-e's is the one
    // stored at invoicing. Each selection says which it is.
    Q_NFeSelecionada->paramByName(QStringLiteral("nfse")).setAsInteger(0);
    Q_Parametros = query("Q_Parametros", kSqlParametros);
    Q_ParametrosVendas = query("Q_ParametrosVendas", kSqlParametrosVendas);
    Q_UsuarioPreferencias = query("Q_UsuarioPreferencias", kSqlUsuarioPreferencias);
    Q_UsuarioPreferencias->setCachedUpdates(true);
    db::UpdateSql& up = Q_UsuarioPreferencias->updateSql();
    // The preferences row is inserted when the user has none and updated otherwise. The update
    // changes only the two printing columns and finds the row by its old id, so the link to the
    // employee stays as it was.
    up.insertSQL = {QStringLiteral(
        "INSERT INTO KORVA.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, "
        "ID_ENTIDADE) VALUES (:ID_USUARIO_PREFERENCIAS, :UTILIZA_IMPRESSAO_EDOC, :IMPRESSORA, :ID_ENTIDADE)")};
    up.modifySQL = {QStringLiteral(
        "UPDATE KORVA.USUARIO_PREFERENCIAS SET UTILIZA_IMPRESSAO_EDOC = :UTILIZA_IMPRESSAO_EDOC, "
        "IMPRESSORA = :IMPRESSORA WHERE ID_USUARIO_PREFERENCIAS = :OLD_ID_USUARIO_PREFERENCIAS")};
    // The selections are marks: a tick never reaches the update log.
    for (db::Query* q : {Q_Romaneio, Q_OrdemCompra})
        q->afterOpen = [](db::Dataset& d) {
            d.fieldByName(QStringLiteral("SEL")).setMark(true);
            if (db::Field* f = d.findField(QStringLiteral("VALOR_TOTAL")))
                f->setDisplayFormat(QStringLiteral("#,0.00"));
            // The same handler serves both lists, and the purchase order's query has no
            // PESO_BRUTO. findField with a null test lets that column be absent, whereas SEL is
            // required and is fetched with fieldByName.
            if (db::Field* f = d.findField(QStringLiteral("PESO_BRUTO")))
                f->setDisplayFormat(QStringLiteral("#,0.000"));
        };
    // The cancellation dialog's working columns live in memory only.
    Q_NFeSelecionada->setCachedUpdates(true);
    Q_NFeSelecionada->afterOpen = [](db::Dataset& d) {
        // These columns are selected as constant 0 in kSqlNFeSelecionada. Marking them keeps later
        // edits of them out of the update log, in the same way as SEL in the lists.
        for (const char* c : {"ID_RECEPCAO_PRODUTO", "SEQUENCIAL_PEDIDO_DESTINO", "FINALIZADA_TRANFERENCIA_PEDIDO",
                              "BOTAO_TRANFERENCIA_PEDIDO"})
            d.fieldByName(QLatin1String(c)).setMark(true);
    };
    Q_NFe->afterOpen = [](db::Dataset& d) {
        // The format is set on each opening, and mostraNFe depends on it because it copies
        // displayText and not the raw number.
        d.fieldByName(QStringLiteral("VALOR_TOTAL")).setDisplayFormat(QStringLiteral("#,0.00"));
    };
    m_fonteRomaneio = new ui::DataSource(Q_Romaneio, this);
    m_fonteOrdemCompra = new ui::DataSource(Q_OrdemCompra, this);

    auto* corpo = new QWidget(this);
    auto* colunas = new QHBoxLayout(corpo);
    auto* esquerda = new QVBoxLayout;
    auto* direita = new QVBoxLayout;
    colunas->addLayout(esquerda, 3);
    colunas->addLayout(direita, 2);
    mainLayout()->addWidget(corpo);

    PageControl1 = new QTabWidget(corpo);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    esquerda->addWidget(PageControl1);
    // Adds a tab and returns its page. The pages all exist from the start; the gerenciar methods
    // only show or hide them.
    const auto aba = [this](const char* nome, const QString& titulo) {
        auto* w = new QWidget(PageControl1);
        w->setObjectName(QLatin1String(nome));
        PageControl1->addTab(w, titulo);
        return w;
    };
    tsNFe = aba("tsNFe", QStringLiteral("NFe"));
    tsRomaneio = aba("tsRomaneio", QStringLiteral("Romaneio"));
    tsOrdemCompra = aba("tsOrdemCompra", QStringLiteral("Ordem de Compra"));
    tsCTe = aba("tsCTe", QStringLiteral("CTe"));
    tsViagem = aba("tsViagem", QStringLiteral("Viagem"));
    tsNFSe = aba("tsNFSe", QStringLiteral("NFSe"));
    tsMDFe = aba("tsMDFe", QStringLiteral("MDFe"));

    // The one NF-e.
    auto* formNFe = new QFormLayout(tsNFe);
    // Makes a value label with its caption on the NF-e tab; mostraNFe fills these labels by hand,
    // as they are not bound to the query.
    const auto linha = [&](const char* nome, const QString& titulo) {
        QLabel* l = rotulo(QLatin1String(nome), tsNFe);
        formNFe->addRow(titulo, l);
        return l;
    };
    lblID = linha("lblID", QStringLiteral("ID"));
    lblTipo = linha("lblTipo", QStringLiteral("Tipo"));
    lblDocumento = linha("lblDocumento", QStringLiteral("Documento"));
    lblEntidade = linha("lblEntidade", QStringLiteral("Entidade"));
    lblRazaoSocial = linha("lblRazaoSocial", QStringLiteral("Razão Social"));
    lblDataEmissao = linha("lblDataEmissao", QStringLiteral("Data Emissão"));
    lblValor = linha("lblValor", QStringLiteral("Valor"));
    lblChaveAcesso = linha("lblChaveAcesso", QStringLiteral("Chave de Acesso"));
    // A QLabel has no click signal, so the press is caught in eventFilter, which opens the copy
    // menu.
    lblChaveAcesso->installEventFilter(this);
    lblSituacao = linha("lblSituacao", QStringLiteral("Situação"));
    lblModo = linha("lblModo", QStringLiteral("Modo"));
    lblProtocolo = linha("lblProtocolo", QStringLiteral("Protocolo"));
    lblFeitoPor = linha("lblFeitoPor", QStringLiteral("Feito por"));
    grpCancelamento = new QGroupBox(QStringLiteral("Cancelamento"), tsNFe);
    grpCancelamento->setObjectName(QStringLiteral("grpCancelamento"));
    auto* formCanc = new QFormLayout(grpCancelamento);
    lblProtocoloCancelamento = rotulo(QStringLiteral("lblProtocoloCancelamento"), grpCancelamento);
    lblUsuarioCancelamento = rotulo(QStringLiteral("lblUsuarioCancelamento"), grpCancelamento);
    formCanc->addRow(QStringLiteral("Protocolo"), lblProtocoloCancelamento);
    formCanc->addRow(QStringLiteral("Feito por"), lblUsuarioCancelamento);
    formNFe->addRow(grpCancelamento);
    PopupChaveAcesso = new QMenu(this);
    PopupChaveAcesso->setObjectName(QStringLiteral("PopupChaveAcesso"));
    CopiarChaveAcesso1 = PopupChaveAcesso->addAction(QStringLiteral("Copiar Chave Acesso"));
    CopiarChaveAcesso1->setObjectName(QStringLiteral("CopiarChaveAcesso1"));
    ui::on(CopiarChaveAcesso1, &QAction::triggered, this, [this] { CopiarChaveAcesso1Click(CopiarChaveAcesso1); });

    // The load list's and the purchase order's lists.
    auto* layRomaneio = new QVBoxLayout(tsRomaneio);
    // The order of the columns matters: SEL has to stay first for grade to make it the tick
    // column.
    grdRomaneio = grade(QStringLiteral("grdRomaneio"), m_fonteRomaneio, modeloRomaneio,
                        {coluna("SEL", ""), coluna("ID", "ID"), coluna("DOCUMENTO", "Documento"),
                         coluna("SERIE", "Série"), coluna("DATA_SAIDA_ENTRADA", "Data Saída"),
                         coluna("RAZAO_SOCIAL", "Razão Social"), coluna("VALOR_TOTAL", "Valor"),
                         coluna("PESO_BRUTO", "Peso Bruto"), coluna("SITUACAO_NOTA", "Situação"),
                         coluna("MODO", "Modo"), coluna("CHAVE_ACESSO", "Chave de Acesso"),
                         coluna("REENTREGA", "Reentrega")},
                        tsRomaneio);
    layRomaneio->addWidget(grdRomaneio);
    auto* barraRomaneio = new QHBoxLayout;
    btnObservacoesRomaneio = botao(QStringLiteral("btnObservacoesRomaneio"), QStringLiteral("Observações"), tsRomaneio);
    btnDesfazerFaturamento =
        botao(QStringLiteral("btnDesfazerFaturamento"), QStringLiteral("Desfazer Faturamento"), tsRomaneio);
    barraRomaneio->addWidget(btnObservacoesRomaneio);
    barraRomaneio->addWidget(btnDesfazerFaturamento);
    barraRomaneio->addStretch();
    layRomaneio->addLayout(barraRomaneio);

    auto* layOrdem = new QVBoxLayout(tsOrdemCompra);
    // ID_NOTA_FISCAL sits at index 1, right after SEL, and gerenciarOrdemCompra hides column 1 by
    // that number; moving columns here means changing it there.
    grdOrdemCompra = grade(QStringLiteral("grdOrdemCompra"), m_fonteOrdemCompra, modeloOrdemCompra,
                           {coluna("SEL", ""), coluna("ID_NOTA_FISCAL", "ID"), coluna("DOCUMENTO", "Documento"),
                            coluna("SERIE", "Série"), coluna("DATA_EMISSAO", "Data Emissão"),
                            coluna("RAZAO_SOCIAL", "Razão Social"), coluna("VALOR_TOTAL", "Valor"),
                            coluna("SITUACAO_NOTA", "Situação"), coluna("CHAVE_ACESSO", "Chave de Acesso")},
                           tsOrdemCompra);
    layOrdem->addWidget(grdOrdemCompra);
    btnObservacoesOrdemCompra =
        botao(QStringLiteral("btnObservacoesOrdemCompra"), QStringLiteral("Observações"), tsOrdemCompra);
    layOrdem->addWidget(btnObservacoesOrdemCompra);

    // These setup helpers run before the connections further down, which use buttons such as
    // btnAverbarSeguro that this method does not create itself.
    setupCTe();
    auto* layMDFe = new QVBoxLayout(tsMDFe);
    btnInserirCondutor = botao(QStringLiteral("btnInserirCondutor"), QStringLiteral("Inserir Condutor"), tsMDFe);
    layMDFe->addWidget(btnInserirCondutor);
    layMDFe->addStretch();
    setupMDFe();
    setupNFSe();

    // Selection buttons.
    Panel4 = new QFrame(corpo);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto* laySel = new QHBoxLayout(Panel4);
    b_SelecionarTodos = new ui::SpeedButton(QStringLiteral("Selecionar Todos"), Panel4);
    b_SelecionarTodos->setObjectName(QStringLiteral("b_SelecionarTodos"));
    b_DesmarcarTodos = new ui::SpeedButton(QStringLiteral("Desmarcar Todos"), Panel4);
    b_DesmarcarTodos->setObjectName(QStringLiteral("b_DesmarcarTodos"));
    b_InverterSelecao = new ui::SpeedButton(QStringLiteral("Inverter Seleção"), Panel4);
    b_InverterSelecao->setObjectName(QStringLiteral("b_InverterSelecao"));
    btnExportaRomaneioExcel = botao(QStringLiteral("btnExportaRomaneioExcel"), QStringLiteral("Excel"), Panel4);
    btnExportaRomaneioExcel->setToolTip(QStringLiteral("Exportar para Excel"));
    // The casts give the list a single element type: the speed buttons and the push button are
    // different classes, and the loop could not deduce a common one.
    for (QWidget* w : {static_cast<QWidget*>(b_SelecionarTodos), static_cast<QWidget*>(b_DesmarcarTodos),
                       static_cast<QWidget*>(b_InverterSelecao), static_cast<QWidget*>(btnExportaRomaneioExcel)})
        laySel->addWidget(w);
    laySel->addStretch();
    esquerda->addWidget(Panel4);

    // Operations.
    Panel1 = new QFrame(corpo);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* layOp = new QGridLayout(Panel1);
    layOp->addWidget(new QLabel(QStringLiteral("Operações"), Panel1), 0, 0);
    layOp->addWidget(new QLabel(QStringLiteral("Extras"), Panel1), 0, 2);
    lblImpressaoAuxiliar = rotulo(QStringLiteral("lblImpressaoAuxiliar"), Panel1);
    lblImpressaoAuxiliar->setText(QStringLiteral("DANFE"));
    layOp->addWidget(lblImpressaoAuxiliar, 0, 1);
    // Takes the member pointer by reference, so one call creates the button, stores it in the form
    // and places it at row r, column c of the grid. Row 0 is taken by the headings.
    const auto operacao = [&](QPushButton*& b, const char* nome, const QString& texto, int r, int c) {
        b = botao(QLatin1String(nome), texto, Panel1);
        layOp->addWidget(b, r, c);
    };
    operacao(btnEnvia, "btnEnvia", QStringLiteral("Envia"), 1, 0);
    operacao(btnResolve, "btnResolve", QStringLiteral("Resolve"), 2, 0);
    operacao(btnCancela, "btnCancela", QStringLiteral("Cancela"), 3, 0);
    operacao(btnInutiliza, "btnInutiliza", QStringLiteral("Inutiliza"), 4, 0);
    operacao(btnEncerra, "btnEncerra", QStringLiteral("Encerra"), 5, 0);
    operacao(btnImprime, "btnImprime", QStringLiteral("Imprime"), 1, 1);
    operacao(btnPreview, "btnPreview", QStringLiteral("Preview"), 2, 1);
    operacao(btnReenviaEmail, "btnReenviaEmail", QStringLiteral("Reenvia Email"), 3, 1);
    operacao(btnExportaXML, "btnExportaXML", QStringLiteral("Exporta XML"), 4, 1);
    operacao(btnDocumentos, "btnDocumentos", QStringLiteral("Documentos"), 1, 2);
    operacao(btnCertificados, "btnCertificados", QStringLiteral("Certificados"), 2, 2);
    operacao(btnComprovantes, "btnComprovantes", QStringLiteral("Comprovantes"), 3, 2);
    operacao(btnMonitoramento, "btnMonitoramento", QStringLiteral("Monitoramento"), 4, 2);
    operacao(btnTermoCompromisso, "btnTermoCompromisso", QStringLiteral("Termo Compromisso"), 5, 2);
    direita->addWidget(Panel1);

    grpGerenciador = new QGroupBox(QStringLiteral("Gerenciador e-Doc"), corpo);
    grpGerenciador->setObjectName(QStringLiteral("grpGerenciador"));
    auto* layGer = new QFormLayout(grpGerenciador);
    lblAmbiente = rotulo(QStringLiteral("lblAmbiente"), grpGerenciador);
    lblModoAtual = rotulo(QStringLiteral("lblModoAtual"), grpGerenciador);
    lblSefaz = rotulo(QStringLiteral("lblSefaz"), grpGerenciador);
    lblScan = rotulo(QStringLiteral("lblScan"), grpGerenciador);
    layGer->addRow(QStringLiteral("Ambiente"), lblAmbiente);
    comboModo = new QComboBox(grpGerenciador);
    comboModo->setObjectName(QStringLiteral("comboModo"));
    btnAtualizaStatus = botao(QStringLiteral("btnAtualizaStatus"), QStringLiteral("Atualiza"), grpGerenciador);
    auto* modo = new QHBoxLayout;
    modo->addWidget(comboModo);
    modo->addWidget(btnAtualizaStatus);
    layGer->addRow(QStringLiteral("Modo"), modo);
    layGer->addRow(QStringLiteral("Situação SEFAZ"), lblSefaz);
    layGer->addRow(QStringLiteral("Situação SCAN"), lblScan);
    grpMotivoContingencia = new QGroupBox(QStringLiteral("Motivo Contingência"), grpGerenciador);
    grpMotivoContingencia->setObjectName(QStringLiteral("grpMotivoContingencia"));
    auto* layMot = new QVBoxLayout(grpMotivoContingencia);
    cbMotivoContingencia = new QComboBox(grpMotivoContingencia);
    cbMotivoContingencia->setObjectName(QStringLiteral("cbMotivoContingencia"));
    // The user may type a reason that is not in the list; textoMotivoContingencia returns the text
    // either way.
    cbMotivoContingencia->setEditable(true);
    layMot->addWidget(cbMotivoContingencia);
    // Starts hidden, as do the alert, the communication failure and the printed form panels below;
    // they appear only when the state calls for them.
    grpMotivoContingencia->setVisible(false);
    layGer->addRow(grpMotivoContingencia);
    grpImpressao = new QGroupBox(QStringLiteral("Impressão"), grpGerenciador);
    grpImpressao->setObjectName(QStringLiteral("grpImpressao"));
    auto* layImp = new QVBoxLayout(grpImpressao);
    chkUtilizarGerenciador = new QCheckBox(QStringLiteral("Utilizar Gerenciador eDoc"), grpImpressao);
    chkUtilizarGerenciador->setObjectName(QStringLiteral("chkUtilizarGerenciador"));
    cbImpressoras = new QComboBox(grpImpressao);
    cbImpressoras->setObjectName(QStringLiteral("cbImpressoras"));
    layImp->addWidget(chkUtilizarGerenciador);
    layImp->addWidget(cbImpressoras);
    layGer->addRow(grpImpressao);
    direita->addWidget(grpGerenciador);

    auto* grpProgresso = new QGroupBox(QStringLiteral("Progresso"), corpo);
    grpProgresso->setObjectName(QStringLiteral("grpProgresso"));
    auto* layProg = new QVBoxLayout(grpProgresso);
    RichProgresso = new QTextEdit(grpProgresso);
    RichProgresso->setObjectName(QStringLiteral("RichProgresso"));
    RichProgresso->setReadOnly(true);
    // The log follows its newest line while it is shown at its end: the
    // range grows only once the new line is laid out.
    connect(RichProgresso->verticalScrollBar(), &QScrollBar::rangeChanged, RichProgresso, [this](int, int maximo) {
        if (RichProgresso->textCursor().atEnd())
            RichProgresso->verticalScrollBar()->setValue(maximo);
    });
    layProg->addWidget(RichProgresso);
    direita->addWidget(grpProgresso);

    pnlVerificaCertificado = new QFrame(this);
    pnlVerificaCertificado->setObjectName(QStringLiteral("pnlVerificaCertificado"));
    auto* layCert = new QHBoxLayout(pnlVerificaCertificado);
    lblInfoCertificado = rotulo(QStringLiteral("lblInfoCertificado"), pnlVerificaCertificado);
    lblInfoDataCertificado = rotulo(QStringLiteral("lblInfoDataCertificado"), pnlVerificaCertificado);
    layCert->addWidget(lblInfoCertificado);
    layCert->addStretch();
    layCert->addWidget(lblInfoDataCertificado);
    mainLayout()->addWidget(pnlVerificaCertificado);

    pnlAlerta = new QFrame(this);
    pnlAlerta->setObjectName(QStringLiteral("pnlAlerta"));
    auto* layAlerta = new QHBoxLayout(pnlAlerta);
    layAlerta->setContentsMargins(0, 0, 0, 0);
    pnlDocumentoContingencia = new QFrame(pnlAlerta);
    pnlDocumentoContingencia->setObjectName(QStringLiteral("pnlDocumentoContingencia"));
    // A frame does not paint its palette's Window colour by default, so without this the red
    // background would not show.
    pnlDocumentoContingencia->setAutoFillBackground(true);
    QPalette alerta = pnlDocumentoContingencia->palette();
    alerta.setColor(QPalette::Window, Qt::red);
    alerta.setColor(QPalette::WindowText, Qt::white);
    pnlDocumentoContingencia->setPalette(alerta);
    auto* layPendentes = new QHBoxLayout(pnlDocumentoContingencia);
    lblTextoDocumentosPendentes = rotulo(QStringLiteral("lblTextoDocumentosPendentes"), pnlDocumentoContingencia);
    lblTextoDocumentosPendentes->setText(kTextoPendentes);
    QFont negrito = lblTextoDocumentosPendentes->font();
    negrito.setBold(true);
    lblTextoDocumentosPendentes->setFont(negrito);
    btnContingencia = botao(QStringLiteral("btnContingencia"), QStringLiteral("Transmitir"), pnlDocumentoContingencia);
    btnContingencia->setToolTip(QStringLiteral("Visualizar e Transmitir Documentos EPEC não Autorizados"));
    layPendentes->addWidget(lblTextoDocumentosPendentes, 1);
    layPendentes->addWidget(btnContingencia);
    layAlerta->addWidget(pnlDocumentoContingencia);
    pnlAlerta->setVisible(false);
    // Goes in at position 0, above the body, so that the warning is the first thing in the main
    // layout.
    mainLayout()->insertWidget(0, pnlAlerta);
    pnlFalhaComunicacao = new QFrame(this);
    pnlFalhaComunicacao->setObjectName(QStringLiteral("pnlFalhaComunicacao"));
    auto* layFalha = new QHBoxLayout(pnlFalhaComunicacao);
    lblFalhaComunicacao = rotulo(QStringLiteral("lblFalhaComunicacao"), pnlFalhaComunicacao);
    QPalette vermelho = lblFalhaComunicacao->palette();
    vermelho.setColor(QPalette::WindowText, Qt::red);
    // The text is red from the start; verificarComunicacaoManager sets its wording and shows the
    // panel.
    lblFalhaComunicacao->setPalette(vermelho);
    layFalha->addWidget(lblFalhaComunicacao);
    pnlFalhaComunicacao->setVisible(false);
    mainLayout()->addWidget(pnlFalhaComunicacao);

    Pnl_Impressao = new QFrame(this);
    Pnl_Impressao->setObjectName(QStringLiteral("Pnl_Impressao"));
    auto* layForm = new QHBoxLayout(Pnl_Impressao);
    btnImprimeFormulario = botao(QStringLiteral("btnImprimeFormulario"), QStringLiteral("Imprime"), Pnl_Impressao);
    layForm->addWidget(btnImprimeFormulario);
    auto* grpCancelaFormulario = new QGroupBox(QStringLiteral("Cancela"), Pnl_Impressao);
    grpCancelaFormulario->setObjectName(QStringLiteral("grpCancelaFormulario"));
    auto* layCancela = new QHBoxLayout(grpCancelaFormulario);
    BtnCancelaIntegral = botao(QStringLiteral("BtnCancelaIntegral"), QStringLiteral("Integral"), grpCancelaFormulario);
    btnCancelaImpressaoFormulario =
        botao(QStringLiteral("btnCancelaImpressaoFormulario"), QStringLiteral("Formulário"), grpCancelaFormulario);
    layCancela->addWidget(BtnCancelaIntegral);
    layCancela->addWidget(btnCancelaImpressaoFormulario);
    layForm->addWidget(grpCancelaFormulario);
    btnComprovanteFormulario =
        botao(QStringLiteral("btnComprovanteFormulario"), QStringLiteral("Comprovante"), Pnl_Impressao);
    btnDocumentosFormulario = botao(QStringLiteral("btnDocumentosFormulario"), QStringLiteral("Documentos"), Pnl_Impressao);
    layForm->addWidget(btnComprovanteFormulario);
    layForm->addWidget(btnDocumentosFormulario);
    layForm->addStretch();
    Pnl_Impressao->setVisible(false);
    mainLayout()->addWidget(Pnl_Impressao);

    // The status may be asked once per three minutes.
    TimerAtualizaStatus = new TemporizadorRelogio(this);
    TimerAtualizaStatus->setObjectName(QStringLiteral("TimerAtualizaStatus"));
    TimerAtualizaStatus->setInterval(180000);
    // The timer stops itself after one tick, so it works as a single delay that gives the status
    // button back; it has to be started again for the next wait.
    TimerAtualizaStatus->onTimer = [this] {
        btnAtualizaStatus->setEnabled(true);
        TimerAtualizaStatus->stop();
    };
    TimerAtualizaStatus->start();
    TimerStandBy = new TemporizadorRelogio(this);
    TimerStandBy->setObjectName(QStringLiteral("TimerStandBy"));
    // Ticks once a minute when running; it is not started here, unlike the status timer above.
    TimerStandBy->setInterval(60000);
    TimerStandBy->onTimer = [this] { ui::guard([this] { TimerStandByTimer(TimerStandBy); }); };
    // activated fires only on a choice made by the user, so filling the combo from code does not
    // run the mode change. One choice runs both handlers, the change first and the closing second.
    ui::on(comboModo, qOverload<int>(&QComboBox::activated), this, [this] {
        comboModoChange(comboModo);
        comboModoCloseUp(comboModo);
    });
    ui::on(btnAtualizaStatus, &QAbstractButton::clicked, this, [this] { btnAtualizaStatusClick(btnAtualizaStatus); });
    ui::on(btnContingencia, &QAbstractButton::clicked, this, [this] { btnContingenciaClick(btnContingencia); });

    // Connected after the tabs were added, because adding the first page already emits
    // currentChanged and would run the handler on a half-built form.
    ui::on(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(PageControl1); });
    ui::on(btnEnvia, &QAbstractButton::clicked, this, [this] { btnEnviaClick(btnEnvia); });
    ui::on(btnResolve, &QAbstractButton::clicked, this, [this] { btnResolveClick(btnResolve); });
    ui::on(b_SelecionarTodos, &QAbstractButton::clicked, this, [this] { b_SelecionarTodosClick(b_SelecionarTodos); });
    ui::on(b_DesmarcarTodos, &QAbstractButton::clicked, this, [this] { b_DesmarcarTodosClick(b_DesmarcarTodos); });
    ui::on(b_InverterSelecao, &QAbstractButton::clicked, this, [this] { b_InverterSelecaoClick(b_InverterSelecao); });
    ui::on(btnCancela, &QAbstractButton::clicked, this, [this] { btnCancelaClick(btnCancela); });

    ui::on(btnInutiliza, &QAbstractButton::clicked, this, [this] { btnInutilizaClick(btnInutiliza); });
    ui::on(btnReenviaEmail, &QAbstractButton::clicked, this, [this] { btnReenviaClick(btnReenviaEmail); });
    ui::on(btnExportaXML, &QAbstractButton::clicked, this, [this] { btnExportaClick(btnExportaXML); });

    ui::on(btnImprime, &QAbstractButton::clicked, this, [this] { btnImprimeClick(btnImprime); });
    ui::on(btnPreview, &QAbstractButton::clicked, this, [this] { btnPreviewClick(btnPreview); });
    ui::on(btnObservacoesRomaneio, &QAbstractButton::clicked, this,
           [this] { btnObservacoesRomaneioClick(btnObservacoesRomaneio); });
    ui::on(btnObservacoesOrdemCompra, &QAbstractButton::clicked, this,
           [this] { btnObservacoesCompraGadoClick(btnObservacoesOrdemCompra); });
    // clicked is used and not toggled, so setChecked in carregaPreferenciasImpressao does not run
    // the handler by itself.
    ui::on(chkUtilizarGerenciador, &QAbstractButton::clicked, this,
           [this] { CheckUtilizaImpressaoEdocClick(chkUtilizarGerenciador); });
    ui::on(cbImpressoras, qOverload<int>(&QComboBox::activated), this,
           [this] { ComboBoxImpressorasCloseUp(cbImpressoras); });

    ui::on(btnEncerra, &QAbstractButton::clicked, this, [this] { btnEncerraClick(btnEncerra); });
    ui::on(btnImprimeFormulario, &QAbstractButton::clicked, this, [this] { btnImprimeNotaClick(btnImprimeFormulario); });
    ui::on(BtnCancelaIntegral, &QAbstractButton::clicked, this, [this] { BtnCancelaIntegralClick(BtnCancelaIntegral); });
    ui::on(btnCancelaImpressaoFormulario, &QAbstractButton::clicked, this,
           [this] { BtnCancelaFormularioClick(btnCancelaImpressaoFormulario); });
    // The panel's receipts and documents are the centre's own.
    ui::on(btnComprovanteFormulario, &QAbstractButton::clicked, this, [this] { btnComprovanteClick(btnComprovanteFormulario); });
    // Passes the click on to the main button, so the routing below stays in one place. click()
    // does nothing while btnDocumentos is disabled, so this button obeys the same lock.
    ui::on(btnDocumentosFormulario, &QAbstractButton::clicked, this, [this] { btnDocumentos->click(); });
    ui::on(btnExportaRomaneioExcel, &QAbstractButton::clicked, this,
           [this] { btnExportaRomaneioExcelClick(btnExportaRomaneioExcel); });
    ui::on(btnAverbarSeguro, &QAbstractButton::clicked, this, [this] { btnAverbarSeguroClick(btnAverbarSeguro); });
    ui::on(btnDesfazerFaturamento, &QAbstractButton::clicked, this,
           [this] { btnDesfazerClick(btnDesfazerFaturamento); });
    ui::on(btnComprovantes, &QAbstractButton::clicked, this, [this] { btnComprovanteClick(btnComprovantes); });
    // "Documentos" of CT-e, else of the invoices (duplicates, boletos), the
    // NFS-e's too.
    ui::on(btnDocumentos, &QAbstractButton::clicked, this, [this] {
        // The CT-e route applies when the CT-e tab is visible, even if it is not current, or when
        // the trip or MDF-e tab is the current one. On the load list with the CT-e tab hidden, the
        // same button therefore leads to the invoices' documents.
        const bool cte = PageControl1->isTabVisible(PageControl1->indexOf(tsCTe)) ||
                         (PageControl1->currentWidget() == tsViagem || PageControl1->currentWidget() == tsMDFe);
        if (cte)
            btnDocumentosCTe();
        else
            DocumentosCentro(*this).documentosNotas();
    });
    ui::on(btnCertificados, &QAbstractButton::clicked, this, [this] { DocumentosCentro(*this).certificados(); });
    ui::on(btnTermoCompromisso, &QAbstractButton::clicked, this,
           [this] { IntegracoesCentro(*this).btnTermoCompromissoClick(); });
    ui::on(btnMonitoramento, &QAbstractButton::clicked, this, [this] { IntegracoesCentro(*this).btnMonitoramentoClick(); });
}

// Resets the billing date and the control flags to their neutral values. With
// vParametroDataFaturamento at 0, validarDataFaturamento returns at once, so a caller that wants
// the date check has to set the parameter and the date afterwards.
void TF_eDoc::FormCreate(QObject* Sender)
{
    TF_Single_Form5::FormCreate(Sender);
    FSemControle = false;
    vParametroDataFaturamento = 0;
    vDataFaturamento.clear();
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    V_ExistGuiaRecolhimento = false;
    // Decided once per form: when CODIGO_PAIS_EMPRESA is 5860, exibirLog shows its text in a
    // message box as well as in the log.
    m_logEmMensagem = BuscaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860;
}

// Reloads both parameter sets for one company and derives the two integration flags from them.
// Each query is closed before its parameter changes, so that open reads afresh. The flags stay as
// they are until the next call, so this has to run again whenever the company changes.
void TF_eDoc::abreParametros(const QVariant& empresa)
{
    Q_Parametros->close();
    Q_Parametros->paramByName(QStringLiteral("codigo_empresa")).setValue(empresa);
    Q_Parametros->open();
    Q_ParametrosVendas->close();
    Q_ParametrosVendas->paramByName(QStringLiteral("codigo_empresa")).setValue(empresa);
    Q_ParametrosVendas->open();
    utilizaSistemaMonitoramento =
        Q_ParametrosVendas->fieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).asInteger() == 1;
    utilizaIntegracaoSafeTrace = Q_ParametrosVendas->fieldByName(QStringLiteral("INTEGRA_SAFE_TRACE")).asInteger() == 1;
}

// Chooses between the electronic operations and the printed form panel. It reads
// Q_ParametrosVendas, so abreParametros has to run first. altura is the window height for the
// electronic layout only.
void TF_eDoc::preparaOperacoes(int altura)
{
    if (Q_ParametrosVendas->fieldByName(QStringLiteral("UTILIZA_NFE")).asInteger() != 1) {
        Panel1->setVisible(false);
        pnlVerificaCertificado->setVisible(false);
        Pnl_Impressao->setVisible(true);
        // The operations panel is hidden, so its height is taken off the window: a panel of 200
        // gives 607 - 200 = 407. This path returns without configuring the manager or checking a
        // certificate.
        resize(width(), 607 - Panel1->height());
        btnCancelaImpressaoFormulario->setEnabled(false);
        return;
    }
    // A null value means that the company's own CNPJ is taken from the parameters.
    configurarManager(QVariant());
    VerificaVencimentoCertificado(QStringLiteral("nfe"));
    pnlVerificaCertificado->setVisible(true);
    // configurarManager has just reopened Q_Parametros, so the reasons come from the same company
    // as the connection data.
    carregarMotivosContingencia(Q_Parametros->fieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).asString());
    Panel1->setVisible(true);
    Pnl_Impressao->setVisible(false);
    resize(width(), altura);
}

// Copies the current row of Q_NFe into the labels. They do not follow the query, so this has to be
// called again after Q_NFe is reopened for the screen to show the new state.
void TF_eDoc::mostraNFe()
{
    const auto texto = [this](const char* campo) { return Q_NFe->fieldByName(QLatin1String(campo)).displayText(); };
    lblID->setText(texto("ID_NOTA_FISCAL"));
    lblTipo->setText(texto("TIPO"));
    lblDocumento->setText(texto("DOCUMENTO"));
    lblEntidade->setText(texto("ENTIDADE"));
    lblRazaoSocial->setText(texto("RAZAO_SOCIAL"));
    lblDataEmissao->setText(texto("DATA_EMISSAO"));
    lblValor->setText(texto("VALOR_TOTAL"));
    lblChaveAcesso->setText(texto("CHAVE_ACESSO"));
    lblSituacao->setText(texto("SITUACAO_NOTA"));
    lblModo->setText(texto("MODO"));
    lblProtocolo->setText(texto("PROTOCOLO"));
    lblFeitoPor->setText(texto("USUARIO_TRANSMISSAO"));
    lblProtocoloCancelamento->setText(texto("PROTOCOLO_CANCELAMENTO"));
    lblUsuarioCancelamento->setText(texto("USUARIO_CANCELAMENTO"));
}

void TF_eDoc::exibe()
{
    ui::Dialogs::instance().showModal(this);
}

// Shows one invoice and returns its state once the dialog closes. An id that finds no row gives a
// warning and a default TNFe, without showing the form, so callers have to allow for an empty
// result.
TNFe TF_eDoc::gerenciarNFe(int id_nota_fiscal)
{
    for (QWidget* t : {tsMDFe, tsCTe, tsNFSe, tsOrdemCompra, tsViagem, tsRomaneio})
        PageControl1->setTabVisible(PageControl1->indexOf(t), false);
    btnExportaRomaneioExcel->setVisible(false);
    PageControl1->setTabVisible(PageControl1->indexOf(tsNFe), true);
    PageControl1->setCurrentWidget(tsNFe);
    Panel4->setVisible(false);
    btnComprovantes->setVisible(true);

    Q_NFe->close();
    Q_NFe->paramByName(QStringLiteral("id_nota_fiscal")).setAsInteger(id_nota_fiscal);
    Q_NFe->open();
    // The parameters need the company of the invoice, so they open after Q_NFe; preparaOperacoes
    // then reads them.
    abreParametros(Q_NFe->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    if (Q_NFe->isEmpty()) {
        ui::Dialogs::instance().warning(kNenhumDocumento);
        return {};
    }
    mostraNFe();
    // The cancellation group appears only for situation C.
    grpCancelamento->setVisible(Q_NFe->fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("C"));
    preparaOperacoes(605);
    preparaModosNFe(Q_NFe->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    // Cleared first, so that the value left by an earlier invoice does not carry over when this
    // one has no purchase order.
    V_ExistGuiaRecolhimento = false;
    // For origin FE the purchase order is looked up through the inbound invoice's sequence number.
    // A result of 0 or less means there is none, and the flag stays false.
    if (Q_NFe->fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("FE")) {
        const int ordem = ordemCompraDaNotaEntrada(Q_NFe->fieldByName(QStringLiteral("SEQUENCIAL_NOTA")).asFloat());
        if (ordem > 0)
            V_ExistGuiaRecolhimento = existeGuiaRecolhimento(ordem);
    }
    // The call is modal, so what follows runs after the user closes the form and reads whatever
    // Q_NFe holds by then, including a state reloaded while it was open.
    exibe();
    TNFe nfe;
    nfe.id_nota_fiscal = Q_NFe->fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
    nfe.situacao = Q_NFe->fieldByName(QStringLiteral("SITUACAO")).asString();
    nfe.descricaoSituacao = Q_NFe->fieldByName(QStringLiteral("SITUACAO_NOTA")).asString();
    V_ExistGuiaRecolhimento = false;
    return nfe;
}

// Shows the invoices of one purchase order. It sets the manager up step by step instead of through
// preparaOperacoes, so the choice of the printed form panel is not made here.
void TF_eDoc::gerenciarOrdemCompra(int id_ordem_compra)
{
    for (QWidget* t : {tsMDFe, tsCTe, tsNFSe, tsRomaneio, tsViagem, tsNFe})
        PageControl1->setTabVisible(PageControl1->indexOf(t), false);
    PageControl1->setTabVisible(PageControl1->indexOf(tsOrdemCompra), true);
    PageControl1->setCurrentWidget(tsOrdemCompra);
    btnExportaRomaneioExcel->setVisible(false);
    btnComprovantes->setVisible(false);
    // Index 1 is ID_NOTA_FISCAL, right after the tick column; the id stays available in the query
    // for the selection.
    grdOrdemCompra->setColumnHidden(1, true);
    Q_OrdemCompra->close();
    Q_OrdemCompra->paramByName(QStringLiteral("id_ordem_compra_gado")).setAsInteger(id_ordem_compra);
    Q_OrdemCompra->open();
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    V_ExistGuiaRecolhimento = false;
    Panel4->setVisible(true);
    // Clears both flags on whatever way out, including the early return for an empty order and an
    // exception, so that they do not affect the next document opened in this form.
    const auto limpa = qScopeGuard([this] {
        V_ValidaSigSifApuracaoFechamentoAbate = false;
        V_ExistGuiaRecolhimento = false;
    });
    if (Q_OrdemCompra->isEmpty()) {
        ui::Dialogs::instance().warning(kNenhumDocumento);
        return;
    }
    abreParametros(Q_OrdemCompra->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    configurarManager(QVariant());
    VerificaVencimentoCertificado(QStringLiteral("nfe"));
    carregarMotivosContingencia(Q_Parametros->fieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).asString());
    preparaModosNFe(Q_OrdemCompra->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    // Both flags are worked out just before the form is shown, after the early return, as they
    // matter only while it is open.
    V_ValidaSigSifApuracaoFechamentoAbate = existeApuracaoSigSifFechada(id_ordem_compra);
    V_ExistGuiaRecolhimento = existeGuiaRecolhimento(id_ordem_compra);
    exibe();
}

// Shows the load lists that the caller has put under key 14 of CLAUSULA_IN. An empty result
// returns without showing the form and without a message, unlike the other two entry points.
void TF_eDoc::gerenciarRomaneio()
{
    // Key 14 belongs to this one run: the guard empties it on each way out, so the numbers do not
    // mix with those of the next call. It also means that the caller has to fill the key again
    // before every call.
    const auto limpa = qScopeGuard([] { LimpaClausulaIn(14); });
    for (QWidget* t : {tsMDFe, tsCTe, tsNFSe, tsOrdemCompra, tsViagem, tsNFe})
        PageControl1->setTabVisible(PageControl1->indexOf(t), false);
    PageControl1->setTabVisible(PageControl1->indexOf(tsRomaneio), true);
    // Changing tab may run PageControl1Change before the list is open for this run; that handler
    // tests Q_Romaneio->active() before it configures the manager.
    PageControl1->setCurrentWidget(tsRomaneio);
    btnExportaRomaneioExcel->setVisible(true);
    btnComprovantes->setVisible(true);
    Panel4->setVisible(true);
    Q_Romaneio->close();
    Q_Romaneio->open();
    Q_Romaneio->first();
    // One company's parameters serve the whole list, namely those of its first row.
    abreParametros(Q_Romaneio->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    if (Q_Romaneio->isEmpty())
        return;
    preparaOperacoes(600);
    preparaModosNFe(Q_Romaneio->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    // Loads the trip and the MDF-e that go with the load list before the form appears; the number
    // comes from the first row, so lists shown together are represented by that one.
    mostraViagemRomaneio();
    mostraMDFeRomaneioViagem(Q_Romaneio->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat(), 0);
    exibe();
}

// Maps the current tab to its list. The NF-e query is the fallback, so the result is not null for
// a tab that is not tested here; the query may still be closed, and callers have to check.
db::Query* TF_eDoc::queryAtiva() const
{
    QWidget* aba = PageControl1->currentWidget();
    if (aba == tsRomaneio)
        return Q_Romaneio;
    if (aba == tsOrdemCompra)
        return Q_OrdemCompra;
    if (aba == tsCTe)
        return Q_Cte;
    if (aba == tsViagem)
        return Q_Viagem;
    if (aba == tsMDFe)
        return Q_MDFe;
    if (aba == tsNFSe)
        return Q_NFSe;
    return Q_NFe;
}

// Only the load list and the purchase order have a grid here; for other tabs the result is null
// and has to be tested.
QTableView* TF_eDoc::gridAtiva() const
{
    QWidget* aba = PageControl1->currentWidget();
    if (aba == tsRomaneio)
        return grdRomaneio;
    if (aba == tsOrdemCompra)
        return grdOrdemCompra;
    return nullptr;
}

// True as soon as the CT-e tab is visible, even when another tab is current, whereas the trip tab
// has to be current as well. Callers that must tell the MDF-e apart therefore test for it
// separately or beforehand.
bool TF_eDoc::abaCTeAtiva() const
{
    return PageControl1->isTabVisible(PageControl1->indexOf(tsCTe)) ||
           (PageControl1->isTabVisible(PageControl1->indexOf(tsViagem)) && PageControl1->currentWidget() == tsViagem);
}

bool TF_eDoc::abaMDFeAtiva() const
{
    return PageControl1->isTabVisible(PageControl1->indexOf(tsMDFe)) && PageControl1->currentWidget() == tsMDFe;
}

// Reads the connection data of the active list's company and gives it to the manager client. A
// failure is shown in a dialog and not passed on, so callers continue afterwards. CNPJ replaces
// the company's own number when it is not null, as the trip tab does.
void TF_eDoc::configurarManager(const QVariant& CNPJ)
{
    try {
        db::Query* lista = queryAtiva();
        QVariant empresa;
        // With the list closed or empty the company stays null, the parameters find no row, and
        // the first check below reports it as a missing host.
        if (lista->active() && !lista->isEmpty())
            empresa = lista->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
        Q_Parametros->close();
        Q_Parametros->paramByName(QStringLiteral("codigo_empresa")).setValue(empresa);
        Q_Parametros->open();
        // Fetches a required setting, or throws the message for it when the column is null. The
        // settings are checked in the order below, so the user is told of the first one missing,
        // and configura is not reached with a partial set.
        const auto valor = [this](const char* campo, const QString& mensagem) {
            const db::Field& f = Q_Parametros->fieldByName(QLatin1String(campo));
            if (f.isNull())
                throw Exception(mensagem);
            return f.asString();
        };
        TConfiguracaoManager c;
        c.host = valor("EDOC_HOST", QStringLiteral("Atenção! Host não configurado!"));
        c.porta = valor("EDOC_PORTA", QStringLiteral("Atenção! Porta não configurada!"));
        c.grupo = valor("EDOC_GRUPO", QStringLiteral("Atenção! Grupo não configurado!"));
        c.usuario = valor("EDOC_USUARIO", QStringLiteral("Atenção! Usuario não configurado!"));
        c.senha = valor("EDOC_SENHA", QStringLiteral("Atenção! Senha não configurada!"));
        c.delimitador = valor("EDOC_DELIMITADOR", QStringLiteral("Atenção! Delimitador não configurado!"));
        c.cnpj = CNPJ.isNull() ? Q_Parametros->fieldByName(QStringLiteral("CNPJ")).asString() : CNPJ.toString();
        m_manager->configura(c);
    } catch (...) {
        // The text passes through mascara before it is shown, as the exception may carry
        // connection data.
        ui::Dialogs::instance().error(
            QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r") +
                m_manager->mascara(ui::exceptionText(std::current_exception())),
            windowTitle());
    }
}

// Asks the manager for its mode to learn whether it answers. Success hides the failure panel; an
// exception shows it and sets FSemControle, on which iniciaAcao refuses further actions.
void TF_eDoc::verificarComunicacaoManager()
{
    try {
        // The reply proves only that the manager answers.
        bool normal = true;
        QWidget* aba = PageControl1->currentWidget();
        // For CT-e and the trip the mode itself counts too: the service status is refreshed only
        // if it is NORMAL. For the other tabs normal keeps its starting value, so a reply is
        // enough.
        if (aba == tsCTe || aba == tsViagem) {
            m_manager->get(QStringLiteral("/ManagerAPIWeb/cte/modo"));
            QString modo;
            retornaModoCTe(modo);
            normal = modo == QLatin1String("NORMAL");
        } else {
            m_manager->get(QStringLiteral("/ManagerAPIWeb/nfe/modo"));
        }
        pnlFalhaComunicacao->setVisible(false);
        if (normal)
            atualizarStatusServico();
    } catch (...) {
        FSemControle = true;
        lblFalhaComunicacao->setText(
            QStringLiteral("Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo.") +
            // A company whose parameters name no manager is told so, not "()".
            (m_manager->ServerURL.trimmed().isEmpty() ? QStringLiteral(" (nenhum endereço do Manager eDoc nos parâmetros da empresa)")
                                                      : QStringLiteral(" (%1)").arg(m_manager->ServerURL)));
        pnlFalhaComunicacao->setVisible(true);
    }
}

// Asks the manager for the expiry date of the company's certificate and warns as it draws near.
// tipo becomes part of the path, and it also decides the query: "nfse" adds the city name.
// Q_Parametros has to be open for the right company beforehand.
void TF_eDoc::VerificaVencimentoCertificado(const QString& tipo)
{
    lblInfoCertificado->clear();
    try {
        const int n = Q_Parametros->fieldByName(QStringLiteral("QTD_DIAS_NOTIFICACAO")).asInteger();
        const QString grupo = Q_Parametros->fieldByName(QStringLiteral("EDOC_GRUPO")).asString();
        const QString cnpj = Q_Parametros->fieldByName(QStringLiteral("CNPJ")).asString();
        QList<QPair<QString, QString>> consulta;
        if (tipo == QLatin1String("nfse"))
            consulta.append({QStringLiteral("nomecidade"), Q_Parametros->fieldByName(QStringLiteral("CIDADE")).asString()});
        consulta.append({QStringLiteral("Grupo"), grupo});
        consulta.append({QStringLiteral("CNPJ"), cnpj});
        const QString retorno =
            m_manager->get(QStringLiteral("/ManagerAPIWeb/") + tipo + QStringLiteral("/modo?GETVENCIMENTOCERTIFICADO"),
                           consulta);
        m_manager->validaException(retorno);
        // An earlier check may have left the date red, so the form's normal text colour is
        // restored before this result is judged.
        QPalette paleta = lblInfoDataCertificado->palette();
        paleta.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
        lblInfoDataCertificado->setPalette(paleta);
        // An empty reply means that no date was found; there is nothing to compute, so the method
        // ends with that message.
        if (retorno.trimmed().isEmpty()) {
            lblInfoCertificado->setText(QStringLiteral("Data de Validade do Certificado não encontrada!"));
            return;
        }
        lblInfoDataCertificado->setText(retorno);
        int dias = 0;
        try {
            db::Query q;
            q.setSql(kSqlDiasCertificado);
            q.paramByName(QStringLiteral("data")).setAsString(retorno.trimmed());
            q.open();
            dias = q.fieldByName(QStringLiteral("DIAS")).asInteger();
        } catch (const std::exception&) {
            dias = 0;
        }
        // With n = 50, 12 days left gives the countdown, while 50 or more gives no message, as the
        // limit itself is excluded. A negative number means that the expiry date has passed.
        if (dias > 0 && dias < n)
            lblInfoCertificado->setText(QStringLiteral("Faltam %1 Dia(s) para vencer o Certificado Digital!").arg(dias));
        else if (dias == 0)
            lblInfoCertificado->setText(QStringLiteral("O Certificado Digital Vence Hoje!"));
        else if (dias < 0)
            lblInfoCertificado->setText(QStringLiteral("O Certificado Digital expirou!"));
        // Covers the near and the expired cases together: with n = 50, both 12 and -3 turn the
        // date red, and 50 leaves it in the normal colour.
        if (dias < n) {
            paleta.setColor(QPalette::WindowText, Qt::red);
            lblInfoDataCertificado->setPalette(paleta);
        }
    } catch (...) {
        ui::Dialogs::instance().error(QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique "
                                                     "o cadastro no Manager eDoc!\r") +
                                      m_manager->mascara(ui::exceptionText(std::current_exception())));
    }
}

// Runs when the form appears, after a gerenciar method has chosen the tab and opened the data, and
// sets up what depends on them: the contact with the manager, the extra buttons and the printing
// preferences.
void TF_eDoc::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    verificarComunicacaoManager();
    QWidget* aba = PageControl1->currentWidget();
    // The certificates button is for a single invoice with both origin and situation A. The tests
    // stand in this order so that the fields are not read while Q_NFe is closed.
    btnCertificados->setVisible(aba == tsNFe && Q_NFe->active() &&
                                Q_NFe->fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("A") &&
                                Q_NFe->fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("A"));
    btnDocumentos->setVisible(aba == tsNFe || aba == tsRomaneio || aba == tsViagem || aba == tsCTe || aba == tsNFSe);
    btnTermoCompromisso->setVisible(aba == tsRomaneio);
    carregaPreferenciasImpressao();
    btnImprimeFormulario->setEnabled(true);
    btnMonitoramento->setVisible(utilizaSistemaMonitoramento);
}

// Loads the session user's printing preferences. A user without a row counts as not using the
// manager's printing, so the box is unticked and the printer list stays hidden.
void TF_eDoc::carregaPreferenciasImpressao()
{
    cbImpressoras->clear();
    Q_UsuarioPreferencias->close();
    Q_UsuarioPreferencias->open();
    const bool existe = !Q_UsuarioPreferencias->isEmpty();
    const bool utiliza =
        existe && Q_UsuarioPreferencias->fieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).asInteger() != 0;
    // setChecked emits no clicked signal, which is why the handler is called by hand below.
    chkUtilizarGerenciador->setChecked(utiliza);
    cbImpressoras->setVisible(utiliza);
    // Ticked on loading, the list is filled as by a click.
    if (utiliza)
        CheckUtilizaImpressaoEdocClick(chkUtilizarGerenciador);
}

void TF_eDoc::FormClose(QObject*)
{
    // The log belongs to one showing of the form, so the next document starts with an empty one.
    RichProgresso->clear();
    gravarPreferenciasImpressao();
}

void TF_eDoc::closeEvent(QCloseEvent* event)
{
    // The preferences are saved before the base class handles the closing.
    ui::guard([this] { FormClose(this); });
    TF_Single_Form5::closeEvent(event);
}

bool TF_eDoc::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast, as only a mouse event may be read as QMouseEvent. Any
    // mouse button opens the menu, and returning true keeps the press from reaching the label.
    if (watched == lblChaveAcesso && event->type() == QEvent::MouseButtonPress) {
        PopupChaveAcesso->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    return TF_Single_Form5::eventFilter(watched, event);
}

void TF_eDoc::CopiarChaveAcesso1Click(QObject*)
{
    // Copies from the query and not from the label, so the clipboard gets the stored key and not
    // its displayed form.
    QGuiApplication::clipboard()->setText(Q_NFe->fieldByName(QStringLiteral("CHAVE_ACESSO")).asString());
}

// Adapts buttons, print caption and emission modes to the tab just chosen. It runs on changes made
// from code as well, so each branch checks that its data is there before using it. Tabs without a
// branch leave everything as it was.
void TF_eDoc::PageControl1Change(QObject*)
{
    QWidget* aba = PageControl1->currentWidget();
    if (aba == tsRomaneio) {
        for (QWidget* b : {btnComprovantes, btnDocumentos, btnTermoCompromisso, btnPreview, btnExportaXML, btnInutiliza})
            b->setVisible(true);
        btnEncerra->setVisible(false);
        btnCertificados->setVisible(false);
        lblImpressaoAuxiliar->setText(QStringLiteral("DANFE"));
        // The gerenciar methods select this tab before they open the list, and then there is no
        // company to configure yet.
        if (Q_Romaneio->active())
            configurarManager(QVariant());
        carregarModosNFe();
    } else if (aba == tsViagem && v_sequencial_romaneio_viagem != 0) {
        mostraViagemRomaneio();
        // Without a trip there is no CNPJ to configure with, so the buttons and the manager stay
        // as they were for the previous tab.
        if (Q_Viagem->isEmpty())
            return;
        for (QWidget* b : {btnComprovantes, btnTermoCompromisso, btnEncerra, btnCertificados})
            b->setVisible(false);
        for (QWidget* b : {btnDocumentos, btnPreview, btnExportaXML, btnInutiliza})
            b->setVisible(true);
        lblImpressaoAuxiliar->setText(QStringLiteral("DACTE"));
        // The trip brings its own CNPJ, which replaces the company's in the configuration. It has
        // to be set before the modes and the status below are asked of the manager.
        configurarManager(Q_Viagem->fieldByName(QStringLiteral("CNPJ")).value());
        carregarModosCTe();
        statusServicoCTe();
    } else if (aba == tsMDFe) {
        abaMDFeSelecionada();
    }
}

// Stops an action when the load list does not fit the billing date chosen by the user. It goes
// through the rows of the list with FORMA_EMISSAO 1, and the first one that fails shows its reason
// and aborts. Three things are required: the date has a control record, its state is neither P nor
// F, and the invoice's exit date equals it.
void TF_eDoc::validarDataFaturamento()
{
    // Only the load list's invoices belong to a billing date.
    if (vParametroDataFaturamento != 1 || !Q_Romaneio->active())
        return;
    ui::Dialogs& d = ui::Dialogs::instance();
    const QDate faturamento = QDate::fromString(vDataFaturamento, QStringLiteral("dd/MM/yyyy"));
    db::Query controle;
    controle.setSql(kSqlControleData);
    controle.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(vCodigoEmpresa);
    controle.paramByName(QStringLiteral("data_faturamento")).setAsString(vDataFaturamento);
    // The loop moves the list's cursor; the guard puts it back on the user's row on every way out,
    // including an abort halfway through.
    const db::Bookmark marca = Q_Romaneio->bookmark();
    const auto volta = qScopeGuard([&] { Q_Romaneio->gotoBookmark(marca); });
    for (Q_Romaneio->first(); !Q_Romaneio->eof(); Q_Romaneio->next()) {
        if (Q_Romaneio->fieldByName(QStringLiteral("FORMA_EMISSAO")).asInteger() != 1)
            continue;
        controle.close();
        controle.open();
        // A missing record becomes an empty text, which the next test treats in the same way as
        // state P: the date was not opened.
        const QString situacao =
            controle.isEmpty() ? QString() : controle.fieldByName(QStringLiteral("SITUACAO")).asString();
        if (situacao.isEmpty() || situacao == QLatin1String("P")) {
            d.error(QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! "));
            ui::Abort();
        }
        if (situacao == QLatin1String("F")) {
            d.error(QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! "));
            ui::Abort();
        }
        // Only the date part is compared, so an invoice issued at any hour of the billing day
        // passes. An earlier and a later day get different messages.
        const QDate nota = Q_Romaneio->fieldByName(QStringLiteral("DATA_SAIDA_ENTRADA")).asDateTime().date();
        const QString textoNota = nota.toString(QStringLiteral("dd/MM/yyyy"));
        if (nota < faturamento) {
            d.error(QStringLiteral("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento "
                                   "escolhida na tela principal! (Data Saída Nota: ") +
                    textoNota + QStringLiteral(" Data de Faturamento: ") + vDataFaturamento + QLatin1Char(')'));
            ui::Abort();
        }
        if (nota > faturamento) {
            d.error(QStringLiteral("A Data Movimento ") + textoNota + QStringLiteral(" maior que a Data do Faturamento ") +
                    vDataFaturamento);
            ui::Abort();
        }
    }
}

// The common gate of the actions: first the billing date, then the contact with the manager. It
// does not return false; a refusal ends in ui::Abort, so the handlers call it first and ignore the
// result.
bool TF_eDoc::iniciaAcao(const QString& semControle)
{
    validarDataFaturamento();
    if (FSemControle) {
        ui::Dialogs::instance().warning(semControle);
        ui::Abort();
    }
    return true;
}

// Sends the selected documents by the route of the tab. The date and control checks come before
// the buttons are switched off, so a refusal leaves the screen untouched.
void TF_eDoc::btnEnviaClick(QObject*)
{
    iniciaAcao(QStringLiteral("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle."));
    QWidget* aba = PageControl1->currentWidget();
    // abaCTeAtiva is also true when the CT-e tab is merely visible, so the MDF-e tab has to be
    // ruled out here for its own branch below to be reached.
    if (abaCTeAtiva() && !abaMDFeAtiva()) {
        habilitarBotoes(false, false);
        // The guard switches the buttons on again even if the sending throws; without it a failure
        // would leave the form locked.
        const auto religa = qScopeGuard([this] { habilitarBotoes(true, false); });
        enviarCTe(*selecionarCTe());
        return;
    }
    if (aba == tsMDFe) {
        habilitarBotoes(false, false);
        const auto religa = qScopeGuard([this] { habilitarBotoes(true, false); });
        enviarMDFe(*selecionarMDFe());
        return;
    }
    if (aba == tsNFSe) {
        habilitarBotoes(false, false);
        const auto religa = qScopeGuard([this] { habilitarBotoes(true, false); });
        enviarNFSeFacade(*selecionarNFSe());
        return;
    }
    {
        // The buttons stay off while the action runs, so it cannot start twice.
        habilitarBotoes(false, false);
        const auto religa = qScopeGuard([this] { habilitarBotoes(true, false); });
        enviarNFeFacade(*selecionarNFe());
    }
    if (aba == tsRomaneio) {
        // Sending may have changed the situation of the invoices, so the selection is built and
        // read again before the dispatch steps work on it.
        selecionarNFe();
        m_etapas->expedicao(*this);
    }
}

// Resolves the selected documents by the route of the tab, under the same checks and button lock
// as sending.
void TF_eDoc::btnResolveClick(QObject*)
{
    iniciaAcao(QStringLiteral("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle."));
    QWidget* aba = PageControl1->currentWidget();
    habilitarBotoes(false, false);
    const auto religa = qScopeGuard([this] { habilitarBotoes(true, false); });
    if (aba == tsNFSe)
        resolverNFSe(*selecionarNFSe());
    else if (aba == tsMDFe)
        resolverMDFe(*selecionarMDFe());
    else if (abaCTeAtiva())
        resolverCTe(*selecionarCTe());
    else
        resolverNFeFacade(*selecionarNFe());
}

// Sets the tick of the rows of a list to valor, 1 or 0. The list is reopened first, so the ticks
// are set on fresh data and the initial ticks from the query are overwritten. The MDF-e has its
// own routine, and tabs without ticks are left alone.
void TF_eDoc::marcaTodos(int valor)
{
    db::Query* q = nullptr;
    if (PageControl1->isTabVisible(PageControl1->indexOf(tsOrdemCompra)))
        q = Q_OrdemCompra;
    else if (PageControl1->isTabVisible(PageControl1->indexOf(tsRomaneio)))
        q = Q_Romaneio;
    else if (PageControl1->isTabVisible(PageControl1->indexOf(tsViagem)))
        q = Q_Viagem;
    else if (PageControl1->isTabVisible(PageControl1->indexOf(tsCTe)))
        q = Q_Cte;
    if (!q) {
        if (PageControl1->isTabVisible(PageControl1->indexOf(tsMDFe)))
            marcarTodosMDFe(valor);
        return;
    }
    // Raised while the rows are edited one after another; the guard lowers it on each way out, so
    // an exception cannot leave it set.
    m_marcandoCTe = true;
    const auto fimMarca = qScopeGuard([this] { m_marcandoCTe = false; });
    q->close();
    q->open();
    // Normally the limit is the whole list. Only ticking a load list of more than 50 rows offers
    // to stop at 50; exactly 50 rows bring no question, and neither does unticking.
    int limite = q->recordCount();
    if (valor == 1 && q == Q_Romaneio && q->recordCount() > 50 &&
        ui::Dialogs::instance().question(QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"),
                                         QStringLiteral("Atenção")))
        limite = 50;
    db::Field& sel = q->fieldByName(QStringLiteral("SEL"));
    int n = 0;
    for (q->first(); !q->eof(); q->next()) {
        q->edit();
        // With 120 rows and a limit of 50, rows 0 to 49 get 1 and rows 50 to 119 get 0, so rows
        // past the limit are unticked and do not keep the query's initial tick.
        sel.setAsInteger(n < limite ? valor : 0);
        q->post();
        ++n;
    }
    q->first();
}

void TF_eDoc::b_SelecionarTodosClick(QObject*)
{
    marcaTodos(1);
}

void TF_eDoc::b_DesmarcarTodosClick(QObject*)
{
    marcaTodos(0);
}

// Turns each tick round without reopening the list, unlike marcaTodos, since the present ticks are
// what it works from. A closed list is left alone.
void TF_eDoc::b_InverterSelecaoClick(QObject*)
{
    db::Query* q = nullptr;
    if (PageControl1->isTabVisible(PageControl1->indexOf(tsOrdemCompra)))
        q = Q_OrdemCompra;
    else if (PageControl1->isTabVisible(PageControl1->indexOf(tsRomaneio)))
        q = Q_Romaneio;
    else if (PageControl1->isTabVisible(PageControl1->indexOf(tsViagem)))
        q = Q_Viagem;
    else if (PageControl1->isTabVisible(PageControl1->indexOf(tsCTe)))
        q = Q_Cte;
    if (!q && PageControl1->isTabVisible(PageControl1->indexOf(tsMDFe)))
        inverterSelecaoMDFe();
    if (!q || !q->active())
        return;
    m_marcandoCTe = true;
    const auto fimMarca = qScopeGuard([this] { m_marcandoCTe = false; });
    db::Field& sel = q->fieldByName(QStringLiteral("SEL"));
    for (q->first(); !q->eof(); q->next()) {
        q->edit();
        // Anything other than 1, a null included, counts as unticked and becomes 1.
        sel.setAsInteger(sel.asInteger() == 1 ? 0 : 1);
        q->post();
    }
    q->first();
}

// Turns the user's choice into rows of CLAUSULA_IN and reopens Q_NFeSelecionada on them. The form
// owns the returned query and reuses it, so the next call replaces the contents that an earlier
// caller was reading. With nothing ticked, key 1 stays empty and the query opens without rows.
db::Query* TF_eDoc::selecionarNFe()
{
    // Both keys are emptied first, so ids from an earlier selection do not join this one: key 1
    // holds the documents and key 10 the receivable title of an NFS-e.
    LimpaClausulaIn(1);
    LimpaClausulaIn(10);
    V_QtdeReentradaSelecionado = 0;
    QWidget* aba = PageControl1->currentWidget();
    if (aba == tsNFe && Q_NFe->active() && !Q_NFe->isEmpty()) {
        InsereClausulaIn(1, Q_NFe->fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
    } else if (aba == tsNFSe && Q_NFSe->active() && !Q_NFSe->isEmpty()) {
        InsereClausulaIn(1, Q_NFSe->fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
        // The title is optional; without one only key 1 is filled.
        if (!Q_NFSe->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).isNull())
            InsereClausulaIn(10, Q_NFSe->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat());
    } else if (aba == tsOrdemCompra || aba == tsRomaneio) {
        db::Query* q = aba == tsRomaneio ? Q_Romaneio : Q_OrdemCompra;
        // The load list gives the id under the name ID, the purchase order as ID_NOTA_FISCAL.
        const QString id = aba == tsRomaneio ? QStringLiteral("ID") : QStringLiteral("ID_NOTA_FISCAL");
        if (q->active())
            for (int r = 0; r < q->recordCount(); ++r) {
                if (q->fieldByName(QStringLiteral("SEL")).displayTextAt(r) != QLatin1String("1"))
                    continue;
                InsereClausulaIn(1, q->fieldByName(id).valueAt(r).toDouble());
                // Counts the ticked re-deliveries; the counter was set to zero above, so it
                // describes this selection only.
                if (aba == tsRomaneio &&
                    q->fieldByName(QStringLiteral("REENTREGA")).displayTextAt(r) == QLatin1String("Sim"))
                    ++V_QtdeReentradaSelecionado;
            }
    }
    // Has to be set before the query opens, as it decides where the boleto line comes from; it is
    // set on each call because the query is shared by the document kinds.
    Q_NFeSelecionada->paramByName(QStringLiteral("nfse")).setAsInteger(aba == tsNFSe ? 1 : 0);
    Q_NFeSelecionada->close();
    Q_NFeSelecionada->open();
    return Q_NFeSelecionada;
}

// Switches the action buttons together. With manterExtras the last five are enabled whatever
// habilitar says: (false, true) locks sending and the like but leaves documents and remarks
// usable, while (false, false) locks them all.
void TF_eDoc::habilitarBotoes(bool habilitar, bool manterExtras)
{
    for (QWidget* b : {btnEnvia, btnResolve, btnCancela, btnImprime, btnPreview, btnReenviaEmail, btnExportaXML,
                       btnInutiliza, btnEncerra, btnAtualizaStatus, btnObservacoesRomaneio, btnDocumentos,
                       btnTermoCompromisso, btnObservacoesOrdemCompra, btnComprovantes})
        b->setEnabled(habilitar);
    if (manterExtras)
        for (QWidget* b : {btnDocumentos, btnTermoCompromisso, btnObservacoesOrdemCompra, btnComprovantes,
                           btnObservacoesRomaneio})
            b->setEnabled(true);
}

// Adds one line to the progress log and brings it into view at once. Black text is written in
// normal weight and any other colour in bold, so outcomes stand out. The text goes through
// mascara, as it may carry connection data.
void TF_eDoc::exibirLog(const QString& texto, const QColor& cor)
{
    const bool preto = cor == QColor(Qt::black);
    QTextCharFormat formato;
    formato.setForeground(cor);
    formato.setFontWeight(preto ? QFont::Normal : QFont::Bold);
    QTextCursor c(RichProgresso->document());
    c.movePosition(QTextCursor::End);
    // A block is inserted only after existing text, so the log does not begin with a blank line.
    if (!RichProgresso->document()->isEmpty())
        c.insertBlock();
    c.insertText(m_manager->mascara(texto), formato);
    // The newest line in sight: the outcome of an action is the last one.
    RichProgresso->moveCursor(QTextCursor::End);
    RichProgresso->ensureCursorVisible();
    if (RichProgresso->isVisible())
        RichProgresso->setFocus();
    if (m_logEmMensagem && !texto.isEmpty())
        ui::Dialogs::instance().showMessage(
            QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\r") +
            m_manager->mascara(texto));
    // Lets the log repaint during a long action that keeps the event loop busy. User input is held
    // back, so a click or key press cannot start something else in the middle of it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Fills the combo from a list separated by semicolons, trimming the pieces and dropping empty
// ones: "A; ;B" gives A and B. Index -1 leaves nothing chosen, so the first reason is not taken by
// default.
void TF_eDoc::carregarMotivosContingencia(const QString& texto)
{
    cbMotivoContingencia->clear();
    for (const QString& motivo : texto.split(QLatin1Char(';'))) {
        const QString m = motivo.trimmed();
        if (!m.isEmpty())
            cbMotivoContingencia->addItem(m);
    }
    cbMotivoContingencia->setCurrentIndex(-1);
}

// Returns the chosen or typed text, as the combo is editable; it is empty when the user has given
// no reason.
QString TF_eDoc::textoMotivoContingencia() const
{
    return cbMotivoContingencia->currentText();
}

QString TF_eDoc::GetNomeDiretorioTemp() const
{
    // The downloaded PDFs are the session's own: its private folder.
    QString pasta = PastaPrivada();
    // Cuts the last character without testing it, which fits a folder name that ends in a
    // separator; the callers get the name without it.
    pasta.chop(1);
    return pasta;
}

// Hands the writer what it needs from the form and lets it work on nfe: environment, printer, log
// and manager. The log callback captures this and the manager is a borrowed pointer, both valid
// because the writer is a temporary that ends with the statement.
void TF_eDoc::gerarTx2NFe(TNFe& nfe)
{
    ContextoNFeTx2 c;
    c.ambiente = lblAmbiente->text();
    c.impressora_edoc = impressoraEDoc();
    c.log = [this](const QString& texto, const QColor& cor) { exibirLog(texto, cor); };
    c.manager = m_manager.get();
    EscritorNFeTx2(std::move(c)).gerarTx2NFe(nfe);
}

// Gives the printer to name in the documents, or a null value when there is none: no preferences
// loaded, the option off, or no printer stored.
QVariant TF_eDoc::impressoraEDoc() const
{
    if (!Q_UsuarioPreferencias->active() || Q_UsuarioPreferencias->isEmpty())
        return {};
    const int utiliza = Q_UsuarioPreferencias->fieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).asInteger();
    // Position 0 of the list counts as no printer, like -1 for nothing chosen; so with the option
    // at 1 and index 0 the result is null even if a printer name is stored.
    if (utiliza == 0 || (utiliza == 1 && cbImpressoras->currentIndex() <= 0))
        return {};
    const QString impressora = Q_UsuarioPreferencias->fieldByName(QStringLiteral("IMPRESSORA")).asString();
    return impressora.isEmpty() ? QVariant() : QVariant(impressora);
}

} // namespace korva
