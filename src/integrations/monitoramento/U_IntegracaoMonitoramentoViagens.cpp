/*
 * Runs the send, resolve and cancel operations of the trip-monitoring services for one load list,
 * from a screen or hidden for the centre. FormShow must come first: it opens the company's
 * parameters, whose layout letter (P, T or X) selects the service and its API id. A click then
 * passes through executa into an Operacao routine, which validates the load list's stored status,
 * authenticates and only then calls the service steps. Autenticacao leaves either a basic user or
 * a bearer token in members that chama reads for each request. Q_ParametrosIntegracao is shared
 * and holds the last resource read, and m_segredos collects the values that mascarado hides in
 * logs.
 */
#include "integrations/monitoramento/U_IntegracaoMonitoramentoViagens.h"

#include "core/Configuracao.h"
#include "db/DbError.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "integrations/clientes/ClientesIntegracao.h"
#include "integrations/monitoramento/RespostaMonitoramento.h"
#include "net/CamposJson.h"
#include "net/LeituraJson.h"
#include "net/HttpClient.h"
#include "net/FalhaServico.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace korva {

// The constructor of each screen overwrites this pointer, so it names the newest one, a hidden
// screen of ViagensRest included.
TF_IntegracaoMonitoramentoViagens* F_IntegracaoMonitoramentoViagens = nullptr;

namespace {

// A company without a row here gives an empty layout, and then no branch of the operations
// matches.
const QString kSqlParametros = uR"sql(SELECT P.LAYOUT_INTEGRACAO, P.ID_API_CARGA_PATHFIND, P.ID_API_CARGA_TRAFEGUS,
       P.CODIGO_PGR_PADRAO, P.ID_API_RAVEX, P.ID_EMPRESA_RAVEX, P.ID_EMBARCADOR_RAVEX
  FROM KORVA_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)sql"_s;

// The password only through the owner's routine: users read no secret column.
const QString kSqlParametrosIntegracao = uR"sql(SELECT A.ID_INTEGRACAO_API, A.NOME INTEGRACAO, TRIM(A.DOMINIO) OPERADOR,
       TRIM(A.USUARIO) USUARIO, TRIM(korva.segredo('API_SENHA', A.ID_INTEGRACAO_API)) SENHA,
       UPPER(R.NOME_RECURSO) NOME_RECURSO, concat(A.URL, R.STORED_PROCEDURE) RECURSO, R.ID_INTEGRACAO_RECURSO,
       R.PONTEIRO_INTEGRACAO DATAINICIAL
  FROM KORVA_MAT.INTEGRACAO_API A
  JOIN KORVA_MAT.INTEGRACAO_RECURSO R ON R.ID_INTEGRACAO_API = A.ID_INTEGRACAO_API
 WHERE UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)
   AND A.ID_INTEGRACAO_API = :ID_INTEGRACAO_API
 ORDER BY R.ID_INTEGRACAO_RECURSO
 LIMIT 1)sql"_s;

// The token holds while the login resource's pointer is at most 120 minutes
// old, by the server's clock.
const QString kSqlValidaToken = uR"sql(SELECT A.NOME, R.NOME_RECURSO,
       TRIM(korva.segredo('API_TOKEN', A.ID_INTEGRACAO_API)) TOKEN, R.PONTEIRO_INTEGRACAO PONTEIRO,
       CAST(pg_catalog.to_timestamp(R.PONTEIRO_INTEGRACAO, 'DD/MM/YYYY HH24:MI:SS') AS timestamp(0))
         + interval '120 minutes' VALIDADE_TOKEN,
       R.FREQUENCIA,
       CASE WHEN korva.sysdate() <= CAST(pg_catalog.to_timestamp(R.PONTEIRO_INTEGRACAO, 'DD/MM/YYYY HH24:MI:SS')
                                         AS timestamp(0)) + interval '120 minutes'
            THEN 1 ELSE 0 END TOKEN_VIGENTE
  FROM KORVA_MAT.INTEGRACAO_API A
  JOIN KORVA_MAT.INTEGRACAO_RECURSO R ON R.ID_INTEGRACAO_API = A.ID_INTEGRACAO_API
 WHERE UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)
   AND A.ID_INTEGRACAO_API = :ID_INTEGRACAO_API
 ORDER BY R.ID_INTEGRACAO_RECURSO
 LIMIT 1)sql"_s;

// One row per order of the load list, lowest order number first, with the load list's own columns
// repeated on each. Orders and vehicle are inner joins, so a load list lacking either returns
// nothing, while a missing driver only leaves its columns null. A TIPO_RODADO outside the listed
// codes becomes null; '03', for instance, becomes 2.
const QString kSqlRomaneio = uR"sql(SELECT NVL(R.ID_VIAGEM_TRAFEGUS, 0) ID_VIAGEM_TRAFEGUS,
       NVL(P.ROTA_MONITORAMENTO_ID, '0') ROTA_MONITORAMENTO_ID,
       LPAD(concat(P.SEQUENCIAL_PEDIDO), 15, '0') NUMERO_PEDIDO,
       NVL(R.STATUS_MONITORAMENTO, '0') STATUS_MONITORAMENTO, R.SEQUENCIAL_ROMANEIO,
       CASE WHEN P.ROTA_MONITORAMENTO_ID IS NULL THEN 1 ELSE 0 END ROTA_MONITORAMENTO_PENDENTE,
       R.CODIGO_VEICULO, R.CODIGO_MOTORISTA, korva.retira_espacos(R.PLACA_VEICULO) PLACA_VEICULO,
       CASE E.TIPO_RODADO WHEN '00' THEN 1 WHEN '03' THEN 2 WHEN '01' THEN 3 WHEN '04' THEN 5
                          WHEN '05' THEN 6 WHEN '02' THEN 7 END TIPO_RODADO,
       EN.CPF_CNPJ CPF_CNPJ_MOTORISTA, F.NOME, F.ID_ENTIDADE ID_ENTIDADE_MOTORISTA, F.ID_MOTORISTA_TRAFEGUS, R.POLYLINE_ROTEIRIZADOR
  FROM KORVA_VEN.ROMANEIO R
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
  JOIN KORVA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO
  LEFT JOIN KORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA
  LEFT JOIN KORVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY P.SEQUENCIAL_PEDIDO)sql"_s;

// A null status reads as '0', the state the checks treat as not sent yet.
const QString kSqlValidaStatusRomaneio = uR"sql(SELECT NVL(R.STATUS_MONITORAMENTO, '0') STATUS_MONITORAMENTO
  FROM KORVA_VEN.ROMANEIO R
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)sql"_s;

// A single row is enough to refuse the load list; the ordering makes the message name its lowest
// order without a route id.
const QString kSqlValidaRotaIdRomaneio = uR"sql(SELECT P.ROTA_MONITORAMENTO_ID, P.SEQUENCIAL_PEDIDO
  FROM KORVA_VEN.PEDIDO P
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND P.ROTA_MONITORAMENTO_ID IS NULL
 ORDER BY P.SEQUENCIAL_PEDIDO)sql"_s;

// Distinct pairs, the first order's first: its route is the one confirmed.
const QString kSqlValidaRotaMonitoramentoPOI = uR"sql(SELECT P.ROTA_MONITORAMENTO_POI, P.ROTA_MONITORAMENTO_ID
  FROM KORVA_VEN.PEDIDO P
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND P.ROTA_MONITORAMENTO_POI IS NOT NULL
 GROUP BY P.ROTA_MONITORAMENTO_POI, P.ROTA_MONITORAMENTO_ID
 ORDER BY MIN(P.SEQUENCIAL_PEDIDO), P.ROTA_MONITORAMENTO_POI)sql"_s;

// The left joins keep the load list's row even when nobody is assigned. POSSUI_ENTREGADOR is 1
// when either helper code is filled, and OperacaoEnvia uses it to decide whether the helper step
// runs.
const QString kSqlBuscaAjudanteRomaneio = uR"sql(SELECT T.RAZAO_SOCIAL NOME_TRANSPORTADORA, M.NOME NOME_MOTORISTA,
       A1.ID_ENTIDADE ID_ENTIDADE_ENTREGADOR, E1.CPF_CNPJ CPF_CNPJ_ENTREGADOR, A1.NOME ENTREGADOR_NOME,
       A2.ID_ENTIDADE ID_ENTIDADE_ENTREGADOR2, E2.CPF_CNPJ CPF_CNPJ_ENTREGADOR2, A2.NOME ENTREGADOR_NOME2,
       SUBSTR(KORVA_FRO.DESCRICAO_EQUIPAMENTO(R.CODIGO_VEICULO), 1, 100) DESCRICAO_VEICULO,
       CASE WHEN R.CODIGO_ENTREGADOR IS NULL AND R.CODIGO_ENTREGADOR2 IS NULL THEN 0 ELSE 1 END POSSUI_ENTREGADOR
  FROM KORVA_VEN.ROMANEIO R
  LEFT JOIN KORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
  LEFT JOIN KORVA_RH.FUNCIONARIO M ON M.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA
  LEFT JOIN KORVA_RH.FUNCIONARIO A1 ON A1.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR
  LEFT JOIN KORVA_VEN.ENTIDADE E1 ON E1.ID_ENTIDADE = A1.ID_ENTIDADE
  LEFT JOIN KORVA_RH.FUNCIONARIO A2 ON A2.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR2
  LEFT JOIN KORVA_VEN.ENTIDADE E2 ON E2.ID_ENTIDADE = A2.ID_ENTIDADE
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)sql"_s;

// Shown by the checks of all three layouts when the API id of the chosen one is empty.
const QString kApiNaoParametrizada = u"Atenção, API para comunicação com sistema de monitoramento não parametrizada. "
                                     "Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento"_s;
// Also shown when the resource has no row at all, since an absent row counts as an empty user.
const QString kLoginNaoParametrizado = u"Atenção, recurso login não parametrizado no Console de Integração"_s;

// Only sets the text: parameters are filled and the query is closed and reopened at each use. The
// form passed as owner frees it through Qt's parent rule.
db::Query* consulta(QObject* dono, const char* nome, const QString& sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSql(sql);
    return q;
}

// Fixed places and no layout: the 73-pixel width makes neighbours touch, as 8 + 73 = 81 is the
// next button's x.
QPushButton* botao(QWidget* pai, const char* nome, const QString& texto, int x)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setGeometry(x, 20, 73, 25);
    return b;
}

// Reads the current row. The cast lets const members such as layout() use it; a caller that may
// face an empty result tests recordCount first.
QString texto(const db::Query& q, const char* campo)
{
    return const_cast<db::Query&>(q).fieldByName(QString::fromLatin1(campo)).asString();
}

// No row counts as null, and the row count is tested first so that no field is read from an empty
// result. The parameter checks can therefore refuse a company without a row just like one with an
// empty column.
bool nulo(const db::Query& q, const char* campo)
{
    return const_cast<db::Query&>(q).recordCount() == 0 ||
           const_cast<db::Query&>(q).fieldByName(QString::fromLatin1(campo)).asString().isEmpty();
}

} // namespace

// Builds widgets and query objects but loads no company or load list: the caller fills
// vCodigoEmpresa, vSequencialRomaneio and vForm after construction, and FormShow reads them.
TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(QWidget* parent) : Form(parent)
{
    setObjectName(u"F_IntegracaoMonitoramentoViagens"_s);
    setWindowTitle(u"Integração Monitoramento de Viagens"_s);
    resize(640, 480);

    auto* cabecalho = new QWidget(this);
    cabecalho->setObjectName(u"pnlCabecalho"_s);
    auto* linhaCabecalho = new QHBoxLayout(cabecalho);
    lbl_Romaneio = new QLabel(cabecalho);
    lbl_Romaneio->setObjectName(u"lbl_Romaneio"_s);
    lbl_Placa = new QLabel(cabecalho);
    lbl_Placa->setObjectName(u"lbl_Placa"_s);
    lbl_Transportador = new QLabel(cabecalho);
    lbl_Transportador->setObjectName(u"lbl_Transportador"_s);
    linhaCabecalho->addWidget(lbl_Romaneio);
    linhaCabecalho->addWidget(lbl_Placa);
    linhaCabecalho->addWidget(lbl_Transportador, 1);
    mainLayout()->addWidget(cabecalho);

    GroupBox1 = new QGroupBox(u" Progresso "_s, this);
    GroupBox1->setObjectName(u"GroupBox1"_s);
    auto* linhaProgresso = new QVBoxLayout(GroupBox1);
    RichEdit1 = new QTextEdit(GroupBox1);
    RichEdit1->setObjectName(u"RichEdit1"_s);
    RichEdit1->setReadOnly(true);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    linhaProgresso->addWidget(RichEdit1);
    mainLayout()->addWidget(GroupBox1, 1);

    // Buttons at fixed places: billing moves Cancela to Resolve's for Ravex.
    gbOperacoes = new QGroupBox(u"Operações"_s, this);
    gbOperacoes->setObjectName(u"gbOperacoes"_s);
    // The buttons are placed by geometry, so they give the box no height of their own; they end at
    // 20 + 25 = 45, inside these 55 pixels.
    gbOperacoes->setMinimumHeight(55);
    btn_Envia = botao(gbOperacoes, "btn_Envia", u"Envia"_s, 8);
    btn_Resolve = botao(gbOperacoes, "btn_Resolve", u"Resolve"_s, 81);
    btn_Cancela = botao(gbOperacoes, "btn_Cancela", u"Cancela"_s, 154);
    btn_EnviaCarga = botao(gbOperacoes, "btn_EnviaCarga", u"Envia Carga"_s, 227);
    btn_ProcessaRetorno = botao(gbOperacoes, "btn_ProcessaRetorno", u"Processa Retorno"_s, 300);
    btn_CancelarRotas = botao(gbOperacoes, "btn_CancelarRotas", u"Cancelar Rotas"_s, 373);
    btn_EnviaPedidos = botao(gbOperacoes, "btn_EnviaPedidos", u"Envia Pedidos"_s, 446);
    btn_Oculto = botao(gbOperacoes, "btn_Oculto", QString(), 519);
    // Out of sight, but still reachable by code that holds the form.
    for (QPushButton* b : {btn_EnviaCarga, btn_ProcessaRetorno, btn_CancelarRotas, btn_EnviaPedidos, btn_Oculto})
        b->setVisible(false);
    mainLayout()->addWidget(gbOperacoes);

    Q_Parametros = consulta(this, "Q_Parametros", kSqlParametros);
    Q_ParametrosIntegracao = consulta(this, "Q_ParametrosIntegracao", kSqlParametrosIntegracao);
    Q_ValidaToken = consulta(this, "Q_ValidaToken", kSqlValidaToken);
    Q_Romaneio = consulta(this, "Q_Romaneio", kSqlRomaneio);
    Q_ValidaStatusRomaneio = consulta(this, "Q_ValidaStatusRomaneio", kSqlValidaStatusRomaneio);
    Q_ValidaRotaIdRomaneio = consulta(this, "Q_ValidaRotaIdRomaneio", kSqlValidaRotaIdRomaneio);
    Q_ValidaRotaMonitoramentoPOI = consulta(this, "Q_ValidaRotaMonitoramentoPOI", kSqlValidaRotaMonitoramentoPOI);
    Q_BuscaAjudanteRomaneio = consulta(this, "Q_BuscaAjudanteRomaneio", kSqlBuscaAjudanteRomaneio);
    criaConsultasRavex();
    criaConsultasRoteirizacao();
    criaConsultasTrafegus();

    ui::on(btn_Envia, &QAbstractButton::clicked, this, [this] { btn_EnviaClick(btn_Envia); });
    ui::on(btn_Resolve, &QAbstractButton::clicked, this, [this] { btn_ResolveClick(btn_Resolve); });
    ui::on(btn_Cancela, &QAbstractButton::clicked, this, [this] { btn_CancelaClick(btn_Cancela); });
    // The route planner's drivers, run by the route planner itself.
    ui::on(btn_EnviaPedidos, &QAbstractButton::clicked, this, [this] { btn_EnviaPedidosClick(btn_EnviaPedidos); });
    ui::on(btn_EnviaCarga, &QAbstractButton::clicked, this, [this] { btn_EnviaCargaClick(btn_EnviaCarga); });
    ui::on(btn_ProcessaRetorno, &QAbstractButton::clicked, this,
           [this] { btn_ProcessaRetornoClick(btn_ProcessaRetorno); });
    ui::on(btn_CancelarRotas, &QAbstractButton::clicked, this, [this] { btn_CancelarRotasClick(btn_CancelarRotas); });

    // Published last, once the widgets, queries and connections exist.
    F_IntegracaoMonitoramentoViagens = this;
}

TF_IntegracaoMonitoramentoViagens::~TF_IntegracaoMonitoramentoViagens()
{
    // A screen created later has taken the pointer over, and closing the older one must not clear
    // it.
    if (F_IntegracaoMonitoramentoViagens == this)
        F_IntegracaoMonitoramentoViagens = nullptr;
}

// Loads the data on the first show only. Spontaneous events come from the window system, for
// example when a minimised window is restored, and are skipped. A caller that ran FormShow itself
// has already set the flag, so showing the form afterwards does not load twice.
void TF_IntegracaoMonitoramentoViagens::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    if (!event->spontaneous() && !m_formShowFeito)
        ui::guard([this] { FormShow(this); });
}

// In milliseconds, so 30000 is 30 seconds. chama takes it as the limit of the whole request and as
// the ceiling of the connection time.
int TF_IntegracaoMonitoramentoViagens::TempoLimiteMs()
{
    return TempoConfiguracao(u"monitoramento/tempo_limite_ms"_s, 30000);
}

// Trimmed because the operations compare it with exact one-letter strings. Empty before the
// parameters are open or when the company has none.
QString TF_IntegracaoMonitoramentoViagens::layout() const
{
    return Q_Parametros->recordCount() > 0 ? texto(*Q_Parametros, "LAYOUT_INTEGRACAO").trimmed() : QString();
}

// The load list number as text: the key of the call log entries written here and the identifier of
// several refusals.
QString TF_IntegracaoMonitoramentoViagens::chave() const { return db::floatToStr(vSequencialRomaneio); }

// Reads the parameters, picks the API and fills the header. layout() and vIdApi depend on it, so
// every operation needs it to have run.
void TF_IntegracaoMonitoramentoViagens::FormShow(QObject*)
{
    // Set before the queries, so a query that raises below is not tried again at the next show.
    m_formShowFeito = true;
    Q_Parametros->close();
    Q_Parametros->paramByName(u"CODIGO_EMPRESA"_s).setAsInteger(vCodigoEmpresa);
    Q_Parametros->open();
    const QString l = layout();
    // Each layout has its own API id column; "T", for example, reads ID_API_CARGA_TRAFEGUS. With
    // any other letter the pointer stays null and vIdApi keeps the value it had.
    const char* campoApi = l == u"P"_s ? "ID_API_CARGA_PATHFIND"
                           : l == u"T"_s ? "ID_API_CARGA_TRAFEGUS"
                           : l == u"X"_s ? "ID_API_RAVEX"
                                         : nullptr;
    if (campoApi)
        vIdApi = int(Q_Parametros->fieldByName(QString::fromLatin1(campoApi)).asInteger());

    // Skipped only when both hold: layout X and a caller other than billing. Q_Romaneio then stays
    // unopened and the labels are not filled.
    if (!(l == u"X"_s && vForm != u"Faturamento"_s)) {
        Q_Romaneio->close();
        Q_Romaneio->paramByName(u"CODIGO_EMPRESA"_s).setAsInteger(vCodigoEmpresa);
        Q_Romaneio->paramByName(u"SEQUENCIAL_ROMANEIO"_s).setAsFloat(vSequencialRomaneio);
        Q_Romaneio->open();
        // Without a row the captions still appear, followed by nothing, instead of reading fields
        // from an empty result.
        const bool tem = Q_Romaneio->recordCount() > 0;
        lbl_Romaneio->setText(u"Romaneio: "_s + (tem ? texto(*Q_Romaneio, "SEQUENCIAL_ROMANEIO") : QString()));
        lbl_Placa->setText(u"Placa: "_s + (tem ? texto(*Q_Romaneio, "PLACA_VEICULO") : QString()));
        // Pathfind shows the driver's code; the others the driver's entity.
        const char* codigo = l == u"P"_s ? "CODIGO_MOTORISTA" : "ID_ENTIDADE_MOTORISTA";
        lbl_Transportador->setText(u"Transportador: "_s +
                                   (tem ? texto(*Q_Romaneio, codigo) + u" - "_s + texto(*Q_Romaneio, "NOME") : QString()));
    }
    // Only this layout uses the helpers. OperacaoEnvia reads this result later without reopening
    // it, so it reflects the load list as it was when the form was shown.
    if (l == u"T"_s) {
        Q_BuscaAjudanteRomaneio->close();
        Q_BuscaAjudanteRomaneio->paramByName(u"SEQUENCIAL_ROMANEIO"_s).setAsFloat(vSequencialRomaneio);
        Q_BuscaAjudanteRomaneio->open();
        abreTrafegus(Q_InserirViagemTrafegus);
    }
}

// Each line goes to one place: the centre's callback when one is set, otherwise the control.
// Colours other than black are written in bold.
void TF_IntegracaoMonitoramentoViagens::exibirLog(const QString& texto, const QColor& cor)
{
    if (m_logCentro) {
        m_logCentro(texto, cor);
        return;
    }
    QTextCharFormat formato;
    formato.setForeground(cor);
    formato.setFontWeight(cor == QColor(Qt::black) ? QFont::Normal : QFont::Bold);
    QTextCursor c(RichEdit1->document());
    // A separate cursor moved to the end, so text the user has selected is not overwritten. The
    // new block is skipped in an empty document to avoid a blank first line; later, the trailing
    // newline plus this block leave one empty line between entries.
    c.movePosition(QTextCursor::End);
    if (!RichEdit1->document()->isEmpty())
        c.insertBlock();
    c.insertText(texto + u"\n"_s, formato);
    RichEdit1->setTextCursor(c);
    // The run holds the interface thread, so without this the line would not be painted until the
    // run ended.
    QCoreApplication::processEvents();
}

QString TF_IntegracaoMonitoramentoViagens::getCamposJsonString(const QString& json, const QString& value)
{
    return net::getCamposJsonString(json, value);
}

// Takes the next value of the named sequence. Any std::exception from the session is replaced by
// one message carrying the trimmed name.
double TF_IntegracaoMonitoramentoViagens::Sequence(const QString& ANome_Sequence)
{
    try {
        return db::Session::defaultSession()->nextval(ANome_Sequence.trimmed());
    } catch (const std::exception&) {
        throw std::runtime_error((u"Sequence "_s + ANome_Sequence.trimmed() + u" não existe!"_s).toStdString());
    }
}

// Hides credentials in three passes: JSON members by name, the password field of a form, then the
// values already collected in m_segredos. The first two work by name, so they also catch a token
// that has just arrived and is not collected yet.
QString TF_IntegracaoMonitoramentoViagens::mascarado(const QString& texto) const
{
    // The value part steps over escaped quotes, so a quote inside a token does not end the match
    // early. The closing quote is consumed and written back by the replacement:
    // {"token":"abc","n":1} becomes {"token":"********","n":1}.
    static const QRegularExpression membros(
        uR"re((?i)("(?:uuid|token|access_token)"\s*:\s*")(?:[^"\\]|\\.)*")re"_s);
    // Stops at the next ampersand, so the other fields stay readable: username=a&password=b&x=1
    // becomes username=a&password=********&x=1.
    static const QRegularExpression formulario(uR"((?i)((?:^|&)password=)[^&]*)"_s);
    QString t = texto;
    t.replace(membros, u"\\1********\""_s);
    t.replace(formulario, u"\\1********"_s);
    return LogIntegracao::mascarado(t, m_segredos);
}

// Writes one call to the integration log with request and reply already masked. A resource that is
// not configured for the API writes nothing. Callers must take what they need from
// Q_ParametrosIntegracao beforehand, since it is reopened here.
void TF_IntegracaoMonitoramentoViagens::GravaLogIntegracao(const QString& ARecurso, int ATipoOperacao,
                                                           const QString& APrefixo, const QString& ARetorno,
                                                           const QString& AEnvio, const QString& AChave,
                                                           int AStatusCode, int AIdAPI)
{
    static const char* const kPalavras[] = {"INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO", "PATCH"};
    // The clamp keeps the index within the five words: -1 gives INCLUSÃO and 7 gives PATCH.
    const QString palavra = QString::fromUtf8(kPalavras[std::clamp(ATipoOperacao, 0, 4)]);
    // Read again: afterwards the query holds the resource logged.
    Q_ParametrosIntegracao->close();
    Q_ParametrosIntegracao->paramByName(u"ID_INTEGRACAO_API"_s).setAsInteger(AIdAPI);
    Q_ParametrosIntegracao->paramByName(u"NOME_RECURSO"_s).setAsString(ARecurso);
    Q_ParametrosIntegracao->open();
    if (Q_ParametrosIntegracao->recordCount() == 0)
        return;
    ChamadaIntegracao c;
    c.recurso = ARecurso;
    c.idApi = AIdAPI;
    // Prefix "Atualização Token" with type 0 gives "Atualização Token INCLUSÃO"; an empty prefix
    // gives the word alone, without a leading space.
    c.identificador = APrefixo.isEmpty() ? palavra : APrefixo + u" "_s + palavra;
    c.chave = AChave;
    c.requisicao = mascarado(AEnvio);
    c.resposta = mascarado(ARetorno);
    c.status = AStatusCode;
    c.segredos = m_segredos;
    LogIntegracao(*db::Session::defaultSession(), LogIntegracao::politicaMonitoramento())
        .Grava(c, [this](const QString& t, const QColor& cor) { exibirLog(t, cor); });
}

// Loads the resource's row into Q_ParametrosIntegracao, where chama and falhaDaChamada find the
// API's name, and checks that it is usable. A refusal is shown and noted in the v fields, but
// vErro is left to the caller.
bool TF_IntegracaoMonitoramentoViagens::recursoParametrizado(int AIdAPI, const QString& ARecurso,
                                                             const QString& ANomeOperacao)
{
    Q_ParametrosIntegracao->close();
    Q_ParametrosIntegracao->paramByName(u"ID_INTEGRACAO_API"_s).setAsInteger(AIdAPI);
    Q_ParametrosIntegracao->paramByName(u"NOME_RECURSO"_s).setAsString(ARecurso);
    Q_ParametrosIntegracao->open();
    bool ok = true;
    // Status 999 marks a refusal made here, before any request; the request text is emptied for
    // the same reason. The flag is only lowered, so the checks after it still run.
    const auto falha = [&](const QString& identificador, const QString& mensagem) {
        vStatusCode = 999;
        vRecurso = ANomeOperacao;
        vJsonEnvio.clear();
        vIdentificador = identificador;
        exibirLog(mensagem, Qt::red);
        ok = false;
    };
    // With no row both this check and the next one refuse, so two lines appear and the second
    // one's identifier remains.
    if (nulo(*Q_ParametrosIntegracao, "USUARIO") || nulo(*Q_ParametrosIntegracao, "SENHA"))
        falha(u"Autenticação Pendente"_s, kLoginNaoParametrizado);
    // The query returns the name in upper case, hence the conversion on the other side.
    if (Q_ParametrosIntegracao->recordCount() == 0 ||
        texto(*Q_ParametrosIntegracao, "NOME_RECURSO") != ARecurso.toUpper())
        falha(u"Recurso Pendente"_s, u"Atenção, recurso "_s + ARecurso + u" não parametrizado na API "_s +
                                         QString::number(AIdAPI) + u", verifique no console de Integração."_s);
    if (!ok)
        return false;
    // Collected before any request is made, so whatever is logged later has the password hidden.
    const QString senha = texto(*Q_ParametrosIntegracao, "SENHA");
    if (!m_segredos.contains(senha))
        m_segredos << senha;
    return true;
}

// The common transport of the calls. It returns status and body for the caller to judge, while a
// failure raised by the client is noted and passed on. The credentials must already be in the
// members and the resource's row in Q_ParametrosIntegracao.
TF_IntegracaoMonitoramentoViagens::Resposta TF_IntegracaoMonitoramentoViagens::chama(const QByteArray& metodo,
                                                                                      const QString& endereco,
                                                                                      const QByteArray& corpo,
                                                                                      const QByteArray& tipo,
                                                                                      const QList<QPair<QByteArray, QByteArray>>& cabecalhos)
{
    net::HttpRequest req;
    req.method = metodo;
    req.url = endereco;
    req.headers = {{"Accept", "application/json, text/plain; q=0.9, text/html;q=0.8,"},
                   {"Accept-Charset", "UTF-8, *;q=0.8"}};
    req.headers += cabecalhos;
    // GET and DELETE go out without a body; a corpo or tipo given with them is ignored.
    if (metodo != "GET" && metodo != "DELETE") {
        req.body = corpo;
        req.contentType = tipo;
    }
    req.user = m_usuarioBasico;
    req.password = m_senhaBasica;
    // Basic and bearer exclude each other: the token is used only when no basic user is set.
    req.bearer = m_usuarioBasico.isEmpty() ? m_bearer : QString();
    req.secrets = m_segredos;
    req.timeoutMs = TempoLimiteMs();
    // Connecting may not take longer than the whole request: with a limit of 5000 ms, a longer
    // connection time is cut to 5000.
    req.connectTimeoutMs = std::min(req.connectTimeoutMs, req.timeoutMs);
    req.failOnErrorStatus = false;
    req.failOnServerError = true;
    req.followSameHost = true;
    // The name comes from whichever row the shared query holds now. Autenticacao also depends on
    // it to recognise the refusal to send over plain HTTP.
    req.api = Q_ParametrosIntegracao->recordCount() > 0 ? texto(*Q_ParametrosIntegracao, "INTEGRACAO") : QString();
    net::HttpClient cliente;
    Resposta resposta;
    try {
        const net::HttpResponse r = cliente.send(req);
        resposta = {int(r.status), QString::fromUtf8(r.body)};
    } catch (const net::HttpError& e) {
        // Kept for executa, which prefers this text to the exception's for the call log. It is
        // masked here because it may quote the request.
        m_falhaTecnica = mascarado(e.text());
        throw;
    }
    // A reply nested past the limit is refused here, before any reader walks
    // it: in its place the refusal as a JSON string, which every operation
    // reads as a reply that is no object and shows on its failure line.
    if (net::jsonProfundoDemais(resposta.corpo))
        resposta.corpo = QString::fromStdString(nlohmann::json(net::mensagemJsonProfundo().toStdString()).dump());
    return resposta;
}

// Builds the line shown to the user. Without a resource row there is no API name, and a general
// wording takes its place.
QString TF_IntegracaoMonitoramentoViagens::falhaDaChamada(const std::exception& e) const
{
    const QString api = Q_ParametrosIntegracao->recordCount() > 0 ? texto(*Q_ParametrosIntegracao, "INTEGRACAO")
                                                                   : QString();
    return mascarado(net::mensagemFalha(e, api.isEmpty() ? u"de monitoramento"_s : api));
}

// Checks parameters and stored status against the button pressed, in actionButton. Layout T lets
// Envia through only at 0, Resolve at 1 or 2, and Cancela at anything but 3; layout P lets Envia
// through at 0 or 1, Resolve at 1 or 2, and Cancela only at 3. Several refusals can be shown in
// one run. The status query stays open, because OperacaoResolve and OperacaoCancela read the same
// row again.
bool TF_IntegracaoMonitoramentoViagens::ValidaParametrizacao(int, const QString& AIntegracao)
{
    Q_ValidaStatusRomaneio->close();
    Q_ValidaStatusRomaneio->paramByName(u"SEQUENCIAL_ROMANEIO"_s).setAsFloat(vSequencialRomaneio);
    Q_ValidaStatusRomaneio->open();
    // 'P' counts as 0, as billing and the centre read it.
    const int s = Q_ValidaStatusRomaneio->recordCount() > 0
                      ? texto(*Q_ValidaStatusRomaneio, "STATUS_MONITORAMENTO").trimmed().toInt()
                      : 0;
    const QString numero = chave();
    const bool p = AIntegracao == u"P"_s, t = AIntegracao == u"T"_s, x = AIntegracao == u"X"_s;
    bool resultado = true;
    // Shows the refusal and raises vErro without leaving the routine, so later checks can add
    // their own lines. The v fields end up describing the last refusal.
    const auto recusa = [&](const QString& recurso, const QString& identificador, const QString& mensagem) {
        vStatusCode = 999;
        vRecurso = recurso;
        vJsonEnvio.clear();
        vIdentificador = identificador;
        exibirLog(mensagem, Qt::red);
        vErro = true;
        resultado = false;
    };
    const QString validacao = p ? u"Validação Romaneio Pathfind"_s : u"Validação Romaneio Trafegus"_s;

    const bool apiPathfind = !nulo(*Q_Parametros, "ID_API_CARGA_PATHFIND");
    if (p && !apiPathfind)
        recusa(u"Parametrização"_s, u"API não encontrada"_s, kApiNaoParametrizada);
    // The same number means different things per layout: 3 is a released trip for P, the only one
    // that can be reverted, but a cancelled trip for T.
    if (p && apiPathfind && s != 3 && actionButton == u"Cancela"_s)
        recusa(u"Validação Romaneio "_s, u"Viagem não liberada"_s, u"Atenção viagem não liberada!"_s);
    const bool apiTrafegus = !nulo(*Q_Parametros, "ID_API_CARGA_TRAFEGUS");
    if (t && !apiTrafegus)
        recusa(u"Parametrização"_s, u"API não encontrada"_s, kApiNaoParametrizada);
    // Tested only when the API is present, so a company with neither gets one parameter message,
    // not two.
    if (t && apiTrafegus && nulo(*Q_Parametros, "CODIGO_PGR_PADRAO"))
        recusa(u"Parametrização"_s, u"Código PGR Padrão não encontrada"_s,
               u"Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. "
               "Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento"_s);
    // For T, 1 is a scheduled trip: it already exists at the service, so it must be continued with
    // Resolve and not sent again.
    if (t && s == 1 && actionButton == u"Envia"_s)
        recusa(u"Validação Romaneio Trafegus"_s, numero, u"Atenção Viagem Agendada, utilize a opção resolve!"_s);
    if (t && s == 3 && actionButton == u"Cancela"_s)
        recusa(u"Validação Romaneio Trafegus"_s, numero, u"Atenção, Viagem Cancelada"_s);
    // The only check for X; its stored status does not restrict any button here.
    if (x && nulo(*Q_Parametros, "ID_API_RAVEX"))
        recusa(u"Parametrização"_s, u"API não encontrada"_s, kApiNaoParametrizada);
    if ((p || t) && s == 0 && actionButton == u"Resolve"_s)
        recusa(validacao, numero, u"Atenção, viagem não enviada, utilize o botão Envia"_s);
    if ((p || t) && s == 3 && (actionButton == u"Envia"_s || actionButton == u"Resolve"_s))
        recusa(validacao, numero, p ? u"Viagem Liberada"_s : u"Atenção Viagem Cancelada"_s);
    if ((p || t) && s == 2 && actionButton == u"Envia"_s)
        recusa(validacao, numero,
               p ? u"Viagem em Liberação, utilize a opção Resolve"_s : u"Atenção Viagem Enviada!"_s);
    // Only P needs route data on the orders: each one needs a route id, and at least one needs a
    // point.
    if (p) {
        Q_ValidaRotaIdRomaneio->close();
        Q_ValidaRotaIdRomaneio->paramByName(u"SEQUENCIAL_ROMANEIO"_s).setAsFloat(vSequencialRomaneio);
        Q_ValidaRotaIdRomaneio->open();
        if (Q_ValidaRotaIdRomaneio->recordCount() > 0)
            recusa(u"Validação Romaneio"_s, u"Pedido sem id de monitoramento"_s,
                   u"Atenção, pedido "_s + texto(*Q_ValidaRotaIdRomaneio, "SEQUENCIAL_PEDIDO") +
                       u" não possui id de monitoramento informado "_s);
        // A load list already refused stops here, so the missing point is not reported on top of
        // it.
        if (!resultado)
            return false;
        Q_ValidaRotaMonitoramentoPOI->close();
        Q_ValidaRotaMonitoramentoPOI->paramByName(u"SEQUENCIAL_ROMANEIO"_s).setAsFloat(vSequencialRomaneio);
        Q_ValidaRotaMonitoramentoPOI->open();
        // Leaves the query on the first order's pair, the one whose route is confirmed.
        Q_ValidaRotaMonitoramentoPOI->first();
        // No order has a point here, so the message names the load list's first order.
        if (Q_ValidaRotaMonitoramentoPOI->recordCount() == 0) {
            Q_Romaneio->first();
            // The query pads the number with zeros to 15 digits; the conversion drops them, so
            // 000000000012345 is shown as 12345.
            const QString pedido = Q_Romaneio->recordCount() > 0
                                       ? QString::number(texto(*Q_Romaneio, "NUMERO_PEDIDO").toLongLong())
                                       : QString();
            recusa(u"Validação Romaneio"_s, u"Pedido sem poi de monitoramento"_s,
                   u"Atenção, pedido "_s + pedido + u" não possui poi de monitoramento informado "_s);
        }
    }
    return resultado;
}

// Prepares the credentials for chama. Layouts P and X use a token, the stored one while it holds
// or a new login otherwise; any other layout uses the basic pair and sends nothing here. False
// means no service step may follow.
bool TF_IntegracaoMonitoramentoViagens::Autenticacao(int AIdAPI, const QString& ARecurso)
{
    const bool resultado = recursoParametrizado(AIdAPI, ARecurso, u"Authenticate"_s);
    if (!resultado)
        vErro = true;
    const bool temLinha = Q_ParametrosIntegracao->recordCount() > 0;
    const QString usuario = temLinha ? texto(*Q_ParametrosIntegracao, "USUARIO") : QString();
    const QString senha = temLinha ? texto(*Q_ParametrosIntegracao, "SENHA") : QString();
    // recursoParametrizado collects the password only on success. This covers a refused resource
    // that does have one, such as a row without a user.
    if (!senha.isEmpty() && !m_segredos.contains(senha))
        m_segredos << senha;
    const QString l = layout();
    // Cleared before the login, which would otherwise carry the credentials of an earlier run.
    m_usuarioBasico.clear();
    m_senhaBasica.clear();
    m_bearer.clear();
    if (l != u"P"_s && l != u"X"_s) {
        m_usuarioBasico = usuario;
        m_senhaBasica = senha;
        return resultado;
    }
    if (!resultado)
        return false;

    // A pointer of 10:00 keeps the token in use up to 12:00, and from then on a new login is made.
    // A missing row, an empty token or a null pointer also leads to the login.
    Q_ValidaToken->close();
    Q_ValidaToken->paramByName(u"ID_INTEGRACAO_API"_s).setAsInteger(AIdAPI);
    Q_ValidaToken->paramByName(u"NOME_RECURSO"_s).setAsString(ARecurso);
    Q_ValidaToken->open();
    const QString guardado = Q_ValidaToken->recordCount() > 0 ? texto(*Q_ValidaToken, "TOKEN") : QString();
    if (!guardado.isEmpty() && texto(*Q_ValidaToken, "TOKEN_VIGENTE") == u"1"_s) {
        accessToken = guardado;
        // A stored token did not pass through the login below, so it is collected here for
        // masking.
        if (!m_segredos.contains(guardado))
            m_segredos << guardado;
        m_bearer = accessToken;
        return true;
    }

    const QString endereco = texto(*Q_ParametrosIntegracao, "RECURSO");
    QByteArray corpo;
    QByteArray tipo = "application/json";
    QString envio;
    if (l == u"X"_s) {
        QUrlQuery formulario;
        // Encoded beforehand because QUrlQuery leaves a plus sign as it is, and a form reader
        // takes that for a space: "a+b&c" must travel as a%2Bb%26c.
        formulario.addQueryItem(u"password"_s, QString::fromLatin1(QUrl::toPercentEncoding(senha)));
        formulario.addQueryItem(u"username"_s, QString::fromLatin1(QUrl::toPercentEncoding(usuario)));
        formulario.addQueryItem(u"grant_type"_s, u"password"_s);
        corpo = formulario.toString(QUrl::FullyEncoded).toUtf8();
        tipo = "application/x-www-form-urlencoded";
        // The log receives this in place of the form, so neither user nor password is written.
        envio = u"{}"_s;
    } else {
        // ordered_json keeps the members in the order they are added. The password travels in
        // uuid, which is why mascarado lists that member.
        nlohmann::ordered_json j;
        j["operationCode"] = texto(*Q_ParametrosIntegracao, "OPERADOR").toStdString();
        j["userCode"] = usuario.toStdString();
        j["uuid"] = senha.toStdString();
        corpo = QByteArray::fromStdString(j.dump());
        envio = QString::fromUtf8(corpo);
    }
    // Declared outside the try so that the handler can still read the status and body of a reply
    // that carried no token.
    Resposta r;
    const QString membro = l == u"X"_s ? u"access_token"_s : u"token"_s;
    try {
        r = chama("POST", endereco, corpo, tipo);
        accessToken = monitoramento::tokenResposta(r.corpo, membro);
        // A reply without a token joins the failure path below. The text thrown is never shown;
        // the handler works from the reply.
        if (accessToken.isEmpty())
            throw std::runtime_error("token");
        // Collected before the reply is logged, since the reply contains it.
        m_segredos << accessToken;
        // Stored for the next runs to reuse within its validity. If this raises a standard
        // exception the login counts as failed, and a token that was not stored is not used
        // either.
        db::Params pt;
        pt.add(u"id"_s).setValue(Q_ParametrosIntegracao->fieldByName(u"ID_INTEGRACAO_API"_s).asFloat());
        pt.add(u"token"_s, db::DataType::String).setAsString(accessToken);
        db::Session::defaultSession()->exec(
            u"SELECT korva_mat.pkg_integracao_api__grava_token(:id, CAST(:token AS varchar))"_s, pt);
        GravaLogIntegracao(ARecurso, 0, u"Atualização Token"_s, r.corpo, envio, chave(), r.status, AIdAPI);
    } catch (const ui::SilentAbort&) {
        // Kept out of the handler below, so a silent abort shows no failure line and writes no log
        // entry.
        throw;
    } catch (const std::exception& e) {
        // A refusal to send the password in clear is the installation's: 999, nothing went out.
        const net::HttpError* http = dynamic_cast<const net::HttpError*>(&e);
        // The refusal is recognised by its text, so both sides must build it from the same API
        // name, the one chama puts in the request.
        const bool recusaHttp =
            http && http->text() == net::HttpClient::plainHttpRefusal(texto(*Q_ParametrosIntegracao, "INTEGRACAO"));
        vStatusCode = recusaHttp ? 999 : r.status;
        vRecurso = u"Authenticate"_s;
        vJsonEnvio = mascarado(envio);
        vIdentificador = u"Validação Token Pendente"_s;
        const QString resposta = recusaHttp ? http->text() : r.corpo;
        // No reply, an empty one or an HTML page: the service and the cause, never an empty line.
        QString falha = http && resposta.isEmpty() ? falhaDaChamada(e) : QString();
        // A reply arrived but gave no token. It goes through the content check for JSON: if that
        // raises, its explanation is shown, otherwise the masked reply itself, such as a JSON
        // error from the service.
        if (!http) {
            net::HttpResponse lida;
            lida.status = r.status;
            lida.body = r.corpo.toUtf8();
            try {
                net::HttpClient::confereConteudo(lida, net::HttpRequest::Conteudo::Json);
            } catch (const net::HttpError& invalida) {
                falha = falhaDaChamada(invalida);
            }
        }
        exibirLog(u"Erro ao executar "_s + (falha.isEmpty() ? mascarado(resposta) : falha), Qt::red);
        vErro = true;
        // The log entry always carries 999, while vStatusCode keeps the reply's own status unless
        // the refusal to send applied.
        GravaLogIntegracao(ARecurso, 0, u"Atualização Token Falha"_s, resposta, envio, chave(), 999, AIdAPI);
        m_bearer.clear();
        return false;
    }
    m_bearer = accessToken;
    return resultado;
}

// Wraps the work of a button: one run at a time, clean v fields at the start, and a failure shown
// and logged here instead of reaching the caller.
void TF_IntegracaoMonitoramentoViagens::executa(const QString& nomeBotao, const std::function<void()>& driver)
{
    // The log lines process window messages: a click meanwhile starts nothing.
    if (m_emExecucao)
        return;
    m_emExecucao = true;
    // Lowers the flag on every way out, the rethrown notice included; otherwise one failure would
    // leave the buttons dead.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{m_emExecucao};
    // Needed before the driver runs, because ValidaParametrizacao chooses its checks by this name.
    actionButton = nomeBotao;
    vRecurso.clear();
    vJsonEnvio.clear();
    vJsonRetorno.clear();
    vIdentificador.clear();
    m_falhaTecnica.clear();
    try {
        driver();
    } catch (const ui::Notice&) {
        // A notice is a message for the user and not a failed call, so it leaves without a log
        // entry.
        throw;
    } catch (const std::exception&) {
        exibirLog(mascarado(ui::exceptionText(std::current_exception())), Qt::black);
        // The call log keeps what the transport said, when a call failed.
        vJsonRetorno = m_falhaTecnica.isEmpty() ? mascarado(ui::exceptionText(std::current_exception()))
                                                : m_falhaTecnica;
        // Envia goes through several resources, so the name noted in vRecurso is used; the other
        // buttons take the row last read. It is copied before GravaLogIntegracao reopens that
        // query.
        const QString recurso = nomeBotao == u"Envia"_s || Q_ParametrosIntegracao->recordCount() == 0
                                    ? vRecurso
                                    : texto(*Q_ParametrosIntegracao, "NOME_RECURSO");
        GravaLogIntegracao(recurso, 0, vIdentificador, vJsonRetorno, vJsonEnvio, chave(), vStatusCode, vIdApi);
    }
}

void TF_IntegracaoMonitoramentoViagens::btn_EnviaClick(QObject*)
{
    executa(u"Envia"_s, [this] { OperacaoEnvia(layout(), vIdApi); });
}

void TF_IntegracaoMonitoramentoViagens::btn_ResolveClick(QObject*)
{
    executa(u"Resolve"_s, [this] { OperacaoResolve(layout(), vIdApi); });
}

void TF_IntegracaoMonitoramentoViagens::btn_CancelaClick(QObject*)
{
    // executa makes the same test, but only after the question; here a click during a run does not
    // even open the dialog.
    if (m_emExecucao)
        return;
    if (!ui::Dialogs::instance().question(u"Atenção! Confirma o cancelamento?!"_s))
        return;
    executa(u"Cancela"_s, [this] { OperacaoCancela(layout(), vIdApi); });
}

// Sends the load list to the service of the layout. The local checks come first, so a refused load
// list causes no login, and an unknown layout ends after the login without a step.
void TF_IntegracaoMonitoramentoViagens::OperacaoEnvia(const QString& AIntegracao, int AIdAPI)
{
    // ViagensRest returns this flag as its result, so it must not keep the value of an earlier
    // run.
    vViagemFaturada = false;
    vErro = false;
    if (!ValidaParametrizacao(AIdAPI, AIntegracao) || !Autenticacao(AIdAPI, u"Authenticate"_s) || vErro)
        return;
    if (AIntegracao == u"P"_s) {
        exibirLog(u"Integração Monitoramento de Viagens.."_s, Qt::black);
        // Evaluated left to right: release is consulted only once loading is confirmed and no
        // error was noted.
        if (ConfirmarCarregamento(u"confirmarCarregamento"_s, AIdAPI) && !vErro &&
            LiberarViagem(u"consultarliberacaoViagem"_s, AIdAPI))
            // The centre reports a trip sent only when it reached liberation.
            vViagemFaturada = true;
        return;
    }
    if (AIntegracao == u"X"_s) {
        enviaRavex(AIdAPI);
        return;
    }
    if (AIntegracao == u"T"_s) {
        // Each step only while nothing was refused; the assistant only when the load list has one.
        const bool comAjudante = Q_BuscaAjudanteRomaneio->recordCount() > 0 &&
                                 texto(*Q_BuscaAjudanteRomaneio, "POSSUI_ENTREGADOR") == u"1"_s;
        // The chain stops at the first step that returns false or leaves vErro raised. Without a
        // helper, !comAjudante is already true and BuscarAjudante is not called. The update comes
        // last and only for a trip that was inserted.
        if (BuscarVeiculoTrafegus(u"BuscarVeiculo"_s, AIdAPI) && !vErro &&
            BuscarMotorista(u"BuscarMotorista"_s, AIdAPI) && !vErro &&
            (!comAjudante || BuscarAjudante(u"BuscarAjudante"_s, AIdAPI)) && !vErro &&
            BuscarTransportador(u"BuscarTransportador"_s, AIdAPI) && !vErro &&
            InserirViagem(u"InserirViagem"_s, AIdAPI) && !vErro)
            AtualizarViagem(u"AtualizarViagem"_s, AIdAPI);
        return;
    }
}

// Continues a trip already begun. Layout X has no step here, so its run ends after the login.
void TF_IntegracaoMonitoramentoViagens::OperacaoResolve(const QString& AIntegracao, int AIdAPI)
{
    if (!ValidaParametrizacao(AIdAPI, AIntegracao) || !Autenticacao(AIdAPI, u"Authenticate"_s))
        return;
    if (AIntegracao == u"P"_s) {
        // The state as the checks read it: a liberation requested now is
        // consulted on the next Resolve.
        const int s = texto(*Q_ValidaStatusRomaneio, "STATUS_MONITORAMENTO").trimmed().toInt();
        // Only 1 and 2 arrive here, as the checks refused 0 and 3. A step that changes the stored
        // status does not change s, so at most one of the two calls is made per click.
        if (s == 1 && !LiberarViagem(u"liberarViagem"_s, AIdAPI))
            return;
        if (s == 2)
            ConsultarLiberacaoViagem(u"consultaliberacaoViagem"_s, AIdAPI);
        return;
    }
    if (AIntegracao == u"T"_s) {
        // A trip already sent, status 2, passes the checks and ends here without a call.
        if (texto(*Q_ValidaStatusRomaneio, "STATUS_MONITORAMENTO").trimmed().toInt() == 1)
            AtualizarViagem(u"AtualizarViagem"_s, AIdAPI);
        return;
    }
}

// Withdraws the trip after the same checks and login as the other buttons. For P the checks have
// already limited this to released trips.
void TF_IntegracaoMonitoramentoViagens::OperacaoCancela(const QString& AIntegracao, int AIdAPI)
{
    if (!ValidaParametrizacao(AIdAPI, AIntegracao) || !Autenticacao(AIdAPI, u"Authenticate"_s))
        return;
    if (AIntegracao == u"P"_s) {
        ReverterLiberacaoViagem(u"reverterliberacaoViagem"_s, AIdAPI);
        return;
    }
    if (AIntegracao == u"X"_s) {
        cancelarViagemFaturada(u"cancelarViagemFaturada"_s, AIdAPI);
        return;
    }
    if (AIntegracao == u"T"_s) {
        // Read from the query ValidaParametrizacao left open. At 0 there is no trip to withdraw:
        // the checks let it pass and nothing is called.
        const int s = texto(*Q_ValidaStatusRomaneio, "STATUS_MONITORAMENTO").trimmed().toInt();
        if (s == 1 || s == 2)
            CancelarViagem(u"cancelarViagem"_s, AIdAPI);
        return;
    }
}

// Written as text because the column also holds letters; ValidaParametrizacao turns it back into a
// number on the next run.
void TF_IntegracaoMonitoramentoViagens::atualizaStatus(int status)
{
    db::Params p;
    p.add(u"STATUS"_s, db::DataType::String).setAsString(QString::number(status));
    p.add(u"SEQUENCIAL_ROMANEIO"_s).setAsFloat(vSequencialRomaneio);
    db::Session::defaultSession()->exec(u"UPDATE KORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = :STATUS "
                                        "WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"_s,
                                        p);
}

namespace {

// The screen run without showing it: the centre's REST trip step.
class ViagensRest : public IntegracaoViagens {
public:
    // Builds a new screen for each load list and destroys it on return, so no token, status or log
    // line passes from one to the next. False covers refusals and failures as well as a trip not
    // released; the reason is in the log lines.
    bool enviar(double codigo_empresa, double sequencial_romaneio, QString& retorno) override
    {
        auto tela = std::make_unique<TF_IntegracaoMonitoramentoViagens>();
        tela->vCodigoEmpresa = int(codigo_empresa);
        tela->vSequencialRomaneio = sequencial_romaneio;
        tela->setLogCentro(m_linha);
        // Called directly because the form is never shown and showEvent would not fire. Company,
        // load list and callback are set before it, since it reads the first two and may already
        // log.
        tela->FormShow(tela.get());
        // Goes through executa like a real click, so a standard exception other than a notice
        // becomes a log line and does not reach the centre.
        tela->btn_EnviaClick(tela->btn_Envia);
        // Holds the lines only when no callback took them, as exibirLog writes to one place.
        retorno = tela->RichEdit1->toPlainText();
        return tela->vViagemFaturada;
    }
    // Kept in the client and handed to the screen of each later enviar; it does not affect one
    // already running.
    void setLogCentro(LinhaCentro linha) override { m_linha = std::move(linha); }

private:
    LinhaCentro m_linha;
};

} // namespace

// Registers a factory and not an instance: each use of the slot creates its own client, so a
// callback set on one is not shared with another. It must run before the centre asks for the
// client.
void InstalaIntegracaoViagens()
{
    clientesIntegracao().viagensRest = [] { return std::make_unique<ViagensRest>(); };
}

} // namespace korva
