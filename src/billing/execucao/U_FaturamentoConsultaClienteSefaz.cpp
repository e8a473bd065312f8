/*
 * Shows a modal window that asks the tax registry about the customers of a load list's orders and
 * stores the answers. gerenciaConsultaClienteSefaz() is the way in: it keeps the load list's
 * number and shows the window, FormShow() queues the check, and ConsultaClientesRomaneio() walks
 * the orders. The outcome stays in bloqueado, sMsg and qtdeNaoConsultado, which the caller reads
 * after the window closes. validarPedidosSemConsulta() is a separate step, for a caller that wants
 * to release orders that got no answer. Texts and statements that differ between screens come from
 * the Variante given to the constructor.
 */
#include "billing/execucao/U_FaturamentoConsultaClienteSefaz.h"

#include "core/U_KORVA.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/actions/U_SEFAZ.h"
#include "forms/U_ExpedicaoLogin.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace korva {

// Set by the code that creates the screen. The destructor clears it when it still points to the
// screen being destroyed.
TF_FaturamentoConsultaClienteSefaz* F_FaturamentoConsultaClienteSefaz = nullptr;

namespace {

const QColor kVerde(0, 128, 0);
const QColor kVermelho(255, 0, 0);
const QColor kPreto(0, 0, 0);

// The inner widths are 8, 31, 17 and 12 characters. An order's line keeps to them: 8 for the
// order, then 8 for the customer, a dash and 22 for the name, which make 31. A new status text has
// to fill 17 characters and the blocked column 12, or the bars no longer line up.
const QString kBorda = QStringLiteral("+--------+-------------------------------+-----------------+------------+");
const QString kCabecalho = QStringLiteral("| PEDIDO | CLIENTE                       | SITUAÇÃO SEFAZ  |  BLOQUEADO |");
const QString kConsultaAutomatica = QStringLiteral("Consulta Automática Sefaz");
const QString kSemConexao = QStringLiteral("Não foi possível efetuar a consulta na Sefaz no momento da Expedição por "
                                           "problemas com conexão na Internet.");

// A category without a value counts as 1, so an order is checked unless its category says 0.
// Orders with 0, null and 1 add up to 2.
const QString kSqlExigeConsulta = QStringLiteral(R"sql(SELECT SUM(NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1)) QTDE
  FROM KORVA_VEN.PEDIDO PD, 
       KORVA_VEN.CATEGORIA_PEDIDO CP
 WHERE PD.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)sql");

// The latest row: the only one of the latest date, or the highest id of it.
const QString kSqlUltimoBloqueio = QStringLiteral(R"sql(SELECT /*PRG# 9001*/ TIPO, MOTIVO FROM KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE 
 WHERE ID_HISTORICO_BLOQUEIO = (SELECT MAX(H.ID_HISTORICO_BLOQUEIO)
                                  FROM KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE H
                                 WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE
                                   AND H.DATA = (SELECT MAX(D.DATA)
                                                   FROM KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE D
                                                  WHERE D.CODIGO_CLIENTE = :CODIGO_CLIENTE)))sql");

const QString kSqlOcorrencia = QStringLiteral(R"sql(INSERT /*PRG #9001*/ INTO KORVA_FIN.OCORRENCIA_CLIENTE
  (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, TIPO_CONSULTA, TIPO_OCORRENCIA, HISTORICO,
   DATA_CRIACAO, USUARIO, NOME_ARQUIVO, ARQUIVO)
VALUES
  (nextval('korva_fin.sq_ocorrencia_cliente'), :CODIGO_CLIENTE, korva.sysdate(), :TIPO_CONSULTA, 0, :HISTORICO,
   korva.sysdate(), upper(session_user), :NOME_ARQUIVO, :ARQUIVO))sql");

// The type 'B' is what UltimoBloqueioCliente() hands back for the customer's latest row. After
// this insert a further order of the same customer is therefore reported as blocked without a
// second registry query.
const QString kSqlBloqueio = QStringLiteral(R"sql(INSERT /*PRG #9001*/ INTO KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE
  (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, CODIGO_CLIENTE, USUARIO, TIPO_MOTIVO)
VALUES
  (nextval('korva_fin.sq_historico_bloqueio_cliente'), korva.sysdate(), 'NEGATIVADO - INATIVO NA SEFAZ', 'B',
   :CODIGO_CLIENTE, upper(session_user), 7))sql");

const QString kSqlSituacaoPedido = QStringLiteral("UPDATE /*PRG #9001*/ KORVA_VEN.PEDIDO SET        \n"
                                                  "       SITUACAO_SEFAZ_FATURAMENTO = :SITUACAO      \n"
                                                  " WHERE SEQUENCIAL_PEDIDO = :PEDIDO               ");

const QString kSqlLiberaSemConsulta = QStringLiteral(" SELECT f.libera_pedido_sem_sintegra, f.username \n"
                                                     "   FROM korva_rh.funcionario f       \n"
                                                     "  WHERE username =  trim(upper(session_user))         ");

// What each answer of the registry query records and shows.
struct Resposta {
    // Text of the customer's occurrence row. It tells a query that was answered from one that was
    // not.
    QString historico;
    // 'H', 'B' or 'N', written to the order by AtualizaSituacaoPedido().
    QString situacao;
    // The last two columns with their closing bars, appended to the order and customer columns.
    QString linha;
    QColor cor;
    // Adds a block row for the customer and makes the whole check end as blocked.
    bool bloqueia = false;
    // Counts the order in qtdeNaoConsultado, which a caller may let the user override, unlike a
    // block.
    bool naoConsultado = false;
};

// Codes 0, 2 and -1 let the order through with 'H', and 1 alone blocks the customer. Code 9 and
// any unlisted code give 'N' and count as not consulted. They differ in the line shown: an
// unlisted code such as 5 takes the variant's text from linhaOutra.
Resposta respostaDe(int resposta, const QString& linhaOutra)
{
    switch (resposta) {
    case 0:
        return {kConsultaAutomatica, QStringLiteral("H"), QStringLiteral(" HABILITADO      |     NÃO    |"), kVerde};
    case 1:
        return {kConsultaAutomatica, QStringLiteral("B"), QStringLiteral(" BLOQUEADO       |     SIM    |"), kVermelho,
                true};
    case 2:
        return {kConsultaAutomatica, QStringLiteral("H"), QStringLiteral("UF sem Webservice|     NÃO    |"), kVerde};
    case 9:
        return {kSemConexao, QStringLiteral("N"), QStringLiteral(" NAO CONSULTADO  |     NÃO    |"), kPreto, false,
                true};
    case -1:
        return {kConsultaAutomatica, QStringLiteral("H"), QStringLiteral(" ISENTO          |     NÃO    |"), kVerde};
    default:
        return {kSemConexao, QStringLiteral("N"), linhaOutra, kPreto, false, true};
    }
}

QString numero(double v)
{
    // The cast drops any fraction and prints plain digits. Formatting the double directly would
    // turn 1234567 into 1.23457e+06 and spoil the column.
    return QString::number(qint64(v));
}

} // namespace

// whereRomaneio is appended to the last condition, so it must start with AND and use the parameter
// :SEQUENCIAL_ROMANEIO. TOTAL repeats the number of rows on every row, which lets the progress bar
// get its maximum from the first one. The name is padded and cut to 22 characters for the table,
// and a null name becomes a blank first because padding a null gives null.
QString TF_FaturamentoConsultaClienteSefaz::SqlPedidos(const QString& whereRomaneio)
{
    return QStringLiteral(R"sql(SELECT /*PRG #9001*/ PD.SEQUENCIAL_PEDIDO,
       PD.CODIGO_EMPRESA,
       CL.CODIGO_CLIENTE,
       CL.CGC,
       CL.UF,
       SUBSTR(RPAD(nvl(CL.NOME_FANTAZIA, ' '), 22, ' '), 1, 22) NOME_FANTASIA,
       CL.TIPO_PESSOA,
       COUNT(1) OVER() TOTAL
  FROM KORVA_FIN.CLIENTE CL,
       KORVA_VEN.PEDIDO PD,
       KORVA_VEN.ROMANEIO RO,
       KORVA_VEN.CATEGORIA_PEDIDO CP
 WHERE PD.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO
   AND PD.CODIGO_CLIENTE = CL.CODIGO_CLIENTE
   AND PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
   AND NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1
)sql") + whereRomaneio + QStringLiteral("\n ORDER BY PD.SEQUENCIAL_PEDIDO");
}

TF_FaturamentoConsultaClienteSefaz::Variante TF_FaturamentoConsultaClienteSefaz::varianteFaturamento()
{
    Variante v;
    v.nome = QStringLiteral("F_FaturamentoConsultaClienteSefaz");
    // The parent's number stands in for a child's own, so the children's orders are checked too.
    // With load list 501 under 500, both match 500, while a search for 501 finds nothing.
    v.sqlPedidos = SqlPedidos(
        QStringLiteral("   AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE,RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO"));
    v.sqlSituacaoPedido = kSqlSituacaoPedido;
    v.linhaPessoa = QStringLiteral(" HABILITADO      |     NAO    |");
    v.linhaOutraResposta = QStringLiteral(" NAO CONSULTADO |     NÃO     |");
    v.fonte = QStringLiteral("Courier New");
    v.publicaSefaz = true;
    return v;
}

TF_FaturamentoConsultaClienteSefaz::TF_FaturamentoConsultaClienteSefaz(QWidget* parent)
    : TF_FaturamentoConsultaClienteSefaz(parent, varianteFaturamento())
{
}

// The variant is stored before the body runs, because setupUi() already takes the object name and
// the font from it.
TF_FaturamentoConsultaClienteSefaz::TF_FaturamentoConsultaClienteSefaz(QWidget* parent, Variante variante)
    : TF_Single_Form5(parent), m_variante(std::move(variante))
{
    setupUi();
    // The registry query of the screen, hidden.
    m_sefaz = new TF_SEFAZ(this);
    // A child widget that is no window of its own would be shown inside this one as soon as this
    // one is shown.
    m_sefaz->setWindowFlag(Qt::Window);
    // The shipping check keeps its own and leaves another screen's in F_SEFAZ.
    if (m_variante.publicaSefaz)
        F_SEFAZ = m_sefaz;
}

// The registry object is deleted here by hand, while this screen is still whole, and Qt then no
// longer finds it among the children. The global is compared first, so that destroying one
// instance does not clear the pointer to another.
TF_FaturamentoConsultaClienteSefaz::~TF_FaturamentoConsultaClienteSefaz()
{
    delete m_sefaz; // clears F_SEFAZ when it is this one
    if (F_FaturamentoConsultaClienteSefaz == this)
        F_FaturamentoConsultaClienteSefaz = nullptr;
}

void TF_FaturamentoConsultaClienteSefaz::setupUi()
{
    setObjectName(m_variante.nome);
    setWindowTitle(QStringLiteral("Consulta Cliente Sefaz"));

    pnlTop = new QFrame(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    auto* topo = new QVBoxLayout(pnlTop);
    lblConsultandoRomaneio = new QLabel(QStringLiteral("Consultando Romaneio..."), pnlTop);
    lblConsultandoRomaneio->setObjectName(QStringLiteral("lblConsultandoRomaneio"));
    barraProgressoConsulta = new QProgressBar(pnlTop);
    barraProgressoConsulta->setObjectName(QStringLiteral("barraProgressoConsulta"));
    topo->addWidget(lblConsultandoRomaneio);
    topo->addWidget(barraProgressoConsulta);
    mainLayout()->addWidget(pnlTop);

    pnlCenter = new QFrame(this);
    pnlCenter->setObjectName(QStringLiteral("pnlCenter"));
    auto* centro = new QVBoxLayout(pnlCenter);
    redtResultado = new QTextEdit(pnlCenter);
    redtResultado->setObjectName(QStringLiteral("redtResultado"));
    redtResultado->setReadOnly(true);
    redtResultado->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A table row is 73 characters wide. Wrapping would break it in a narrow window, so it scrolls
    // sideways instead.
    redtResultado->setLineWrapMode(QTextEdit::NoWrap);
    QFont fixa(m_variante.fonte);
    // The columns line up only in a fixed-width font. The hint makes Qt look for one when the
    // named font is not installed.
    fixa.setStyleHint(QFont::Monospace);
    redtResultado->setFont(fixa);
    centro->addWidget(redtResultado);
    mainLayout()->addWidget(pnlCenter, 1);
    resize(640, 400);
}

void TF_FaturamentoConsultaClienteSefaz::gerenciaConsultaClienteSefaz(double romaneio)
{
    // Stored before the window is shown, because the queued check takes the number from this
    // field.
    romaneioConsulta = romaneio;
    if (RomaneioExigeConsulta(romaneio)) {
        ui::Dialogs::instance().showModal(this);
        return;
    }
    // No check is needed, so the fields are put back to a pass. Without this an earlier run on the
    // same object would still block the load list.
    bloqueado = false;
    qtdeNaoConsultado = 0;
}

void TF_FaturamentoConsultaClienteSefaz::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    LimpaResultado();
    // Started from the show, not from every activation: coming back from
    // another window must not query and record again.
    m_consultaPendente = true;
    // The zero timer fires once the event loop is running again. With this as its context it is
    // dropped if the window is destroyed first. If the window is shown twice before that, the
    // first timer clears the flag and the second does nothing, and a window already hidden starts
    // no query.
    QTimer::singleShot(0, this, [this] {
        if (!m_consultaPendente || !isVisible())
            return;
        m_consultaPendente = false;
        ui::guard([this] { executaConsultaSefaz(); });
    });
}

void TF_FaturamentoConsultaClienteSefaz::executaConsultaSefaz()
{
    ConsultaClientesRomaneio(romaneioConsulta);
}

bool TF_FaturamentoConsultaClienteSefaz::RomaneioExigeConsulta(double romaneio)
{
    db::Query q;
    q.setSql(kSqlExigeConsulta);
    q.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
    q.open();
    return q.fieldByName(QStringLiteral("QTDE")).asFloat() > 0;
}

void TF_FaturamentoConsultaClienteSefaz::LimpaResultado()
{
    barraProgressoConsulta->setValue(0);
    lblConsultandoRomaneio->clear();
    redtResultado->clear();
}

void TF_FaturamentoConsultaClienteSefaz::AdicionaLinhaResultado(const QString& Texto, const QColor& Cor,
                                                                QFont::Weight Estilo)
{
    QTextCursor c(redtResultado->document());
    c.movePosition(QTextCursor::End);
    QTextCharFormat f;
    f.setForeground(Cor);
    f.setFontWeight(Estilo);
    // A new document already has one empty block. Inserting another before the first line would
    // leave a blank line at the top.
    if (!redtResultado->document()->isEmpty())
        c.insertBlock();
    c.insertText(Texto, f);
}

QList<TF_FaturamentoConsultaClienteSefaz::Linha> TF_FaturamentoConsultaClienteSefaz::linhasResultado() const
{
    QList<Linha> out;
    for (QTextBlock b = redtResultado->document()->begin(); b.isValid(); b = b.next()) {
        QColor cor;
        // A table line is written in one colour, so its first fragment speaks for the whole line.
        // A block without text has no fragment and keeps an invalid colour.
        if (b.begin() != b.end())
            cor = b.begin().fragment().charFormat().foreground().color();
        out.append({b.text(), cor});
    }
    return out;
}

QString TF_FaturamentoConsultaClienteSefaz::UltimoBloqueioCliente(double cliente)
{
    db::Query q;
    q.setSql(kSqlUltimoBloqueio);
    q.paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(cliente);
    q.open();
    // A customer without history reads as "N". The check compares with "B" alone, so any other
    // type lets the query go ahead.
    return q.isEmpty() ? QStringLiteral("N") : q.fieldByName(QStringLiteral("TIPO")).asString();
}

void TF_FaturamentoConsultaClienteSefaz::GravaOcorrenciaCliente(const QString& CGC, const QString& Historico,
                                                                const QString& TipoConsulta, const QString& Resposta,
                                                                double Cliente)
{
    db::Query q;
    q.setSql(kSqlOcorrencia);
    q.paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(Cliente);
    q.paramByName(QStringLiteral("TIPO_CONSULTA")).setAsString(TipoConsulta);
    q.paramByName(QStringLiteral("HISTORICO")).setAsString(Historico);
    // Without a reply both file columns are set to null together, so the occurrence is kept with
    // no file name pointing to a missing file. With one, the name is the CGC followed by day,
    // month and four-digit year.
    if (Resposta.isEmpty()) {
        q.paramByName(QStringLiteral("NOME_ARQUIVO")).clear();
        q.paramByName(QStringLiteral("ARQUIVO")).clear();
    } else {
        q.paramByName(QStringLiteral("NOME_ARQUIVO"))
            .setAsString(CGC + DataServidor().toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".xml"));
        q.paramByName(QStringLiteral("ARQUIVO")).setAsString(Resposta);
    }
    q.execSQL();
}

void TF_FaturamentoConsultaClienteSefaz::GravaBloqueioCliente(double Cliente)
{
    db::Query q;
    q.setSql(kSqlBloqueio);
    q.paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(Cliente);
    q.execSQL();
}

void TF_FaturamentoConsultaClienteSefaz::AtualizaSituacaoPedido(const QString& Situacao, double Pedido)
{
    db::Query q;
    // The statement comes from the variant and must carry both :SITUACAO and :PEDIDO, which are
    // bound below.
    q.setSql(m_variante.sqlSituacaoPedido);
    q.paramByName(QStringLiteral("SITUACAO")).setAsString(Situacao);
    q.paramByName(QStringLiteral("PEDIDO")).setAsFloat(Pedido);
    q.execSQL();
}

// Walks the orders in number order and leaves the outcome in the three fields reset here. An order
// ends in one of four ways: customer already blocked, not a legal entity, answered by the
// registry, or failed. The loop goes on after each of them.
void TF_FaturamentoConsultaClienteSefaz::ConsultaClientesRomaneio(double romaneio)
{
    bloqueado = false;
    qtdeNaoConsultado = 0;
    sMsg.clear();

    db::Query pedidos;
    pedidos.setSql(m_variante.sqlPedidos);
    pedidos.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
    pedidos.open();
    // With no orders the fields keep their reset values, so the caller sees a check that neither
    // blocks nor asks.
    if (pedidos.isEmpty()) {
        redtResultado->setPlainText(QStringLiteral("NÃO EXISTEM PEDIDOS PARA CONSULTAR"));
        return;
    }

    barraProgressoConsulta->setMaximum(int(pedidos.fieldByName(QStringLiteral("TOTAL")).asInteger()));
    lblConsultandoRomaneio->setText(QStringLiteral("Consultando o Romaneio... ") + numero(romaneio));
    AdicionaLinhaResultado(kBorda, kPreto);
    AdicionaLinhaResultado(kCabecalho, kPreto);
    AdicionaLinhaResultado(kBorda, kPreto);

    db::Session* sessao = db::Session::defaultSession();
    for (pedidos.first(); !pedidos.eof(); pedidos.next()) {
        barraProgressoConsulta->setValue(barraProgressoConsulta->value() + 1);
        const double pedido = pedidos.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat();
        const double cliente = pedidos.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat();
        const QString cgc = pedidos.fieldByName(QStringLiteral("CGC")).asString();
        const QString prefixo = QStringLiteral("|") + numero(pedido).rightJustified(8) + QStringLiteral("|") +
                                numero(cliente).rightJustified(8) + QStringLiteral("-") +
                                pedidos.fieldByName(QStringLiteral("NOME_FANTASIA")).asString() + QStringLiteral("|");

        // A customer already blocked is not queried again. Nothing is written for the order, and
        // the block still stops the whole load list. The customer's number enters sMsg once per
        // order, so it can appear there more than once.
        if (UltimoBloqueioCliente(cliente) == QStringLiteral("B")) {
            AdicionaLinhaResultado(prefixo + QStringLiteral(" NAO CONSULTADO  |     SIM    |"), kVermelho);
            bloqueado = true;
            sMsg += numero(cliente) + QLatin1Char('\r');
            // Lets the window repaint during the loop. Mouse and key input stays queued, so the
            // user cannot act on the window between two orders.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            continue;
        }

        // A failure of one order is shown in its line and the others go on;
        // inside a transaction its statements run under a savepoint.
        try {
            sessao->savepointCall([&] {
                // Only 'J' customers are looked up. The others are marked 'H' without an
                // occurrence row, and the return leaves just this lambda, so the loop carries on
                // with the next order.
                if (pedidos.fieldByName(QStringLiteral("TIPO_PESSOA")).asString() != QStringLiteral("J")) {
                    AtualizaSituacaoPedido(QStringLiteral("H"), pedido);
                    AdicionaLinhaResultado(prefixo + m_variante.linhaPessoa, kVerde);
                    return;
                }
                const int resposta =
                    m_sefaz->ConsultaCNPJ(pedidos.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(), cgc,
                                          pedidos.fieldByName(QStringLiteral("UF")).asString());
                const Resposta r = respostaDe(resposta, m_variante.linhaOutraResposta);
                // The reply is read from the registry object right after the query, because the
                // same object serves the next order. The row is written for unanswered queries
                // too, with the text that says so.
                GravaOcorrenciaCliente(cgc, r.historico, QStringLiteral("Z"), m_sefaz->XMLCadastro.XML, cliente);
                if (r.bloqueia)
                    GravaBloqueioCliente(cliente);
                AtualizaSituacaoPedido(r.situacao, pedido);
                AdicionaLinhaResultado(prefixo + r.linha, r.cor);
                // The fields change after the statements have run, so they do not report rows that
                // the savepoint has taken back.
                if (r.bloqueia) {
                    bloqueado = true;
                    sMsg += numero(cliente) + QLatin1Char('\r');
                }
                if (r.naoConsultado)
                    ++qtdeNaoConsultado;
            });
        } catch (...) {
            AdicionaLinhaResultado(QStringLiteral("***ERRO NA CONSULTA A SEFAZ***"), kVermelho);
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    AdicionaLinhaResultado(kBorda, kPreto);
}

// Two gates stand in a row: the session user's own row must hold the value 1, then the login
// window must report a connection. A missing permission ends in an abort, while a login closed
// without connecting returns false, and the caller has to handle both.
bool TF_FaturamentoConsultaClienteSefaz::validarPedidosSemConsulta()
{
    db::Query q;
    q.setSql(kSqlLiberaSemConsulta);
    q.open();
    if (q.isEmpty() || q.fieldByName(QStringLiteral("libera_pedido_sem_sintegra")).asInteger() != 1) {
        ui::Dialogs::instance().warning(QStringLiteral("Usuário sem permissão para Liberar Romaneio"));
        ui::Abort();
    }
    auto login = std::make_unique<TF_ExpedicaoLogin>(this);
    F_ExpedicaoLogin = login.get();
    bool conectou = false;
    try {
        ui::Dialogs::instance().showModal(login.get());
        conectou = login->Conectou;
    } catch (...) {
        // The window is destroyed and the global cleared before the abort leaves the function, so
        // F_ExpedicaoLogin does not keep pointing to a deleted object. Whatever the exception was,
        // the caller sees a plain abort.
        login.reset();
        F_ExpedicaoLogin = nullptr;
        ui::Abort();
    }
    login.reset();
    F_ExpedicaoLogin = nullptr;
    return conectou;
}

} // namespace korva
