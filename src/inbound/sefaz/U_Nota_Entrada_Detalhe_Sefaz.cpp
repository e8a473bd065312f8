// The inbound-invoice detail's check of a typed NF-e key: the XML-storage
// service lists the documents addressed to the company, the document manager
// fetches them from SEFAZ when the key is missing.
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"

#include "db/Field.h"
#include "db/Query.h"
#include "edoc/U_eDoc_Modos.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "inbound/sefaz/U_Nota_Entrada_Detalhe_Sefaz.h"
#include "inbound/sefaz/WS_MDE.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QTimer>

#include <stdexcept>

namespace korva {

namespace {

// The company comes from the database session, so nothing has to be bound before opening. EMPRESA
// is an inner join: without its row the result is empty and ConfiguraConexaoManager refuses to go
// on. ESTADO is a left join, so a company whose UF finds no state still gets its connection data,
// with FUSO_HORARIO null.
const QString kSqlParametrosEDoc = QStringLiteral(R"sql(SELECT /*PRG #1754*/ P.XML_USUARIO, P.XML_HOST, P.XML_PORTA,
       P.XML_GRUPO, korva.segredo('XML_SENHA', P.CODIGO_EMPRESA) XML_SENHA, P.EDOC_SERIE_SCAN,
       P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, korva.so_numero(E.CGC) CNPJ, P.IDENTIFICACAO_AMBIENTE_NFE,
       UF.FUSO_HORARIO
  FROM KORVA_NFE.PARAMETROS P
  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  LEFT JOIN KORVA_MAT.ESTADO UF ON UF.UF = E.UF
 WHERE P.CODIGO_EMPRESA = korva.pkg_korva__get_empresa())sql");

// An unset switch reads as 0 through NVL, and a company without parameters yields no row;
// ConsultaChaveSefazAtiva takes both as switched off.
const QString kSqlConsultaAtiva = QStringLiteral(
    "SELECT /*PRG #1754*/ NVL(P.CONSULTA_CHAVE_ACESSO_SEFAZ, 0) CONSULTA FROM KORVA_MAT.NOTA_ENTRADA_PARAMETROS P"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");


void cor(QLabel* l, const QColor& c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

void esperaPadrao(int ms)
{
    // A local event loop keeps the window painting during the pause, which a plain sleep would
    // not. User input is held back until it ends, so a click on the panel cannot start a second
    // check in the middle of this one.
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec(QEventLoop::ExcludeUserInputEvents);
}

// Restores the cursor and starts the timer again however the check ends.
class GuardaSefaz {
public:
    GuardaSefaz(TemporizadorRelogio* timer, bool cursor) : m_timer(timer), m_cursor(cursor)
    {
        // Override cursors stack in Qt, so one set must be matched by one restore; m_cursor
        // remembers whether this guard owes it.
        if (m_cursor)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~GuardaSefaz()
    {
        if (m_cursor)
            QApplication::restoreOverrideCursor();
        m_timer->start();
    }
    GuardaSefaz(const GuardaSefaz&) = delete;
    GuardaSefaz& operator=(const GuardaSefaz&) = delete;

private:
    TemporizadorRelogio* m_timer;
    bool m_cursor;
};

} // namespace

std::function<void(int)> EsperaSefaz = esperaPadrao;

// Builds the key-check row and must run before the other methods here, which use the label, icons,
// timer and query without testing them for null. The panel stays hidden until ExibeConsultaSefaz
// offers the check.
void TF_Nota_Entrada_Detalhe_Novo::montaConsultaSefaz()
{
    auto* h = new QHBoxLayout(PnConsultaChaveAcesso);
    h->setContentsMargins(0, 0, 0, 0);
    auto botao = [this](const char* nome, const char* legenda, const char* dica) {
        auto* b = new ui::SpeedButton(S(legenda), PnConsultaChaveAcesso);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(S(dica));
        return b;
    };
    SBConsultaSEFAZ = botao("SBConsultaSEFAZ", "Consultar", "Consultar situação da Nota na SEFAZ.");
    SBSinconizaSEFAZ = botao("SBSinconizaSEFAZ", "Sincronizar", "Sincronizar com SEFAZ.");
    h->addWidget(SBConsultaSEFAZ);
    h->addWidget(SBSinconizaSEFAZ);
    // The icons only show the result: on a disabled panel nobody clicks them.
    auto* icones = new QWidget(PnConsultaChaveAcesso);
    icones->setObjectName(QStringLiteral("PnResultadoSefaz"));
    icones->setEnabled(false);
    auto* hi = new QHBoxLayout(icones);
    hi->setContentsMargins(0, 0, 0, 0);
    SBResultadoSefazOk = new ui::SpeedButton(S("✔"), icones);
    SBResultadoSefazOk->setObjectName(QStringLiteral("SBResultadoSefazOk"));
    SBResultadoSefazErro = new ui::SpeedButton(S("✖"), icones);
    SBResultadoSefazErro->setObjectName(QStringLiteral("SBResultadoSefazErro"));
    // Their colours hold on the disabled panel.
    SBResultadoSefazOk->setStyleSheet(QStringLiteral("QToolButton { color: #1a8f1a; }"));
    SBResultadoSefazErro->setStyleSheet(QStringLiteral("QToolButton { color: #d00000; }"));
    hi->addWidget(SBResultadoSefazOk);
    hi->addWidget(SBResultadoSefazErro);
    SBResultadoSefazOk->setVisible(false);
    SBResultadoSefazErro->setVisible(false);
    h->addWidget(icones);
    LblResultadoSefaz = new QLabel(PnConsultaChaveAcesso);
    LblResultadoSefaz->setObjectName(QStringLiteral("LblResultadoSefaz"));
    // The manager's replies are shown as they came, never read as markup.
    LblResultadoSefaz->setTextFormat(Qt::PlainText);
    h->addWidget(LblResultadoSefaz, 1);
    PnConsultaChaveAcesso->setVisible(false);

    TimerSefaz = new TemporizadorRelogio(this);
    TimerSefaz->setObjectName(QStringLiteral("TimerSefaz"));
    TimerSefaz->setInterval(6000);
    TimerSefaz->onTimer = [this] { TimerSefazTimer(TimerSefaz); };

    Q_ParametrosEDoc = new db::Query(this);
    Q_ParametrosEDoc->setObjectName(QStringLiteral("Q_ParametrosEDoc"));
    Q_ParametrosEDoc->setSql(kSqlParametrosEDoc);

    ui::on(SBConsultaSEFAZ, &QToolButton::clicked, this, [this] { SBConsultaSEFAZClick(SBConsultaSEFAZ); });
    ui::on(SBSinconizaSEFAZ, &QToolButton::clicked, this, [this] { SBSinconizaSEFAZClick(SBSinconizaSEFAZ); });
}

// True only for an open invoice of model 55 whose company has the switch above zero. The company
// is the invoice's own, not the session's as in kSqlParametrosEDoc.
bool TF_Nota_Entrada_Detalhe_Novo::ConsultaChaveSefazAtiva()
{
    db::Query& n = *Lista->Q_Nota_Entrada;
    if (!n.active() || n.fieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO")).asString().trimmed() != u"55")
        return false;
    db::Query q;
    q.setSql(kSqlConsultaAtiva);
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(n.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    q.open();
    return !q.isEmpty() && q.fieldByName(QStringLiteral("CONSULTA")).asFloat() > 0;
}

// Clears the last message and decides afresh whether the check is offered. An invoice that is
// imported, has its key field disabled or fails ConsultaChaveSefazAtiva ends with the panel hidden
// and the timer stopped.
void TF_Nota_Entrada_Detalhe_Novo::ExibeConsultaSefaz()
{
    LblResultadoSefaz->setVisible(false);
    LblResultadoSefaz->clear();
    TimerSefaz->stop();
    db::Query& n = *Lista->Q_Nota_Entrada;
    const bool oferece = n.active() && ConsultaChaveSefazAtiva() && DBEdit_ChaveAcessoNFe->isEnabled() && auxT == 0
                         && n.fieldByName(QStringLiteral("IMPORTADA")).asFloat() == 0;
    PnConsultaChaveAcesso->setVisible(oferece);
    if (oferece)
        TimerSefaz->start();
}

void TF_Nota_Entrada_Detalhe_Novo::ConfiguraConexaoManager()
{
    Q_ParametrosEDoc->close();
    Q_ParametrosEDoc->open();
    // Without a parameter row this gives an empty text, so a company never set up fails the same
    // tests as one with a blank host.
    auto valor = [this](const char* c) {
        return Q_ParametrosEDoc->isEmpty() ? QString()
                                           : Q_ParametrosEDoc->fieldByName(QLatin1String(c)).asString().trimmed();
    };
    TConfiguracaoManager c;
    c.host = valor("XML_HOST");
    c.porta = valor("XML_PORTA");
    c.grupo = valor("XML_GRUPO");
    c.usuario = valor("XML_USUARIO");
    // Password and delimiter are taken untrimmed, since blanks can be part of either; a delimiter
    // of a single space counts as configured.
    c.senha = Q_ParametrosEDoc->isEmpty() ? QString()
                                          : Q_ParametrosEDoc->fieldByName(QStringLiteral("XML_SENHA")).asString();
    c.delimitador = Q_ParametrosEDoc->isEmpty() ? QString()
                                                : Q_ParametrosEDoc->fieldByName(QStringLiteral("EDOC_DELIMITADOR")).asString();
    c.cnpj = valor("CNPJ");
    const struct {
        const QString& valor;
        const char* mensagem;
    } ajustes[] = {{c.host, "Atenção! Host não configurado!"},
                   {c.porta, "Atenção! Porta não configurada!"},
                   {c.grupo, "Atenção! Grupo não configurado!"},
                   {c.usuario, "Atenção! Usuario não configurado!"},
                   {c.senha, "Atenção! Senha não configurada!"}};
    bool completo = true;
    for (const auto& a : ajustes)
        if (a.valor.isEmpty()) {
            cor(LblResultadoSefaz, Qt::red);
            LblResultadoSefaz->setText(S(a.mensagem));
            completo = false;
        }
    // SincronizaSefaz looks for a status code followed by the delimiter; with an empty one, 138
    // would match anywhere in the reply.
    if (c.delimitador.isEmpty()) {
        cor(LblResultadoSefaz, Qt::red);
        LblResultadoSefaz->setText(S("Atenção! Delimitador não configurado!"));
        completo = false;
    } else {
        cor(LblResultadoSefaz, QApplication::palette().color(QPalette::WindowText));
        LblResultadoSefaz->clear();
    }
    // Throwing before the two assignments below keeps the last complete connection in ServerURL
    // and ConexaoManager, and ends the caller's check before anything is sent.
    if (!completo)
        throw std::runtime_error((S("Atenção! Host não configurado para CNPJ ") + c.cnpj).toStdString());
    ServerURL = ManagerEDoc::urlServidor(c.host, c.porta);
    ConexaoManager = c;
}

// Looks the key up and shows the verdict. An empty answer before any synchronisation leads to
// SincronizaSefaz, which may call back here with SincronizaTecnoSpeed at 1; a second empty answer
// then becomes NaoLocalizada and the round trip ends. A missing setting or a failed service leaves
// by exception, with the guard still restoring cursor and timer.
void TF_Nota_Entrada_Detalhe_Novo::VerificaChaveSefaz()
{
    if (TimerSefaz->isActive())
        TimerSefaz->stop();
    GuardaSefaz guarda(TimerSefaz, true);
    db::Query& n = *Lista->Q_Nota_Entrada;
    const QString chave = n.fieldByName(QStringLiteral("CHAVE_ACESSO_NFE")).asString().trimmed();
    if (chave.isEmpty())
        return;
    ConfiguraConexaoManager();
    using Acao = ResultadoChaveSefaz::Acao;
    ResultadoChaveSefaz r;
    if (FiltroChave(chave).isEmpty()) {
        // A key that is not digits alone is no NF-e's: nothing is asked, and
        // the save stays refused.
        r = AvaliaChaveSefaz({}, chave, true);
    } else {
        const std::unique_ptr<IQVR> servico = GetIQVR();
        // A null date becomes an invalid QDate, the sign by which ConsultaChaveDestinada falls
        // back to the fifteen days before the entry date.
        auto data = [&n](const char* c) {
            const db::Field& f = n.fieldByName(QLatin1String(c));
            return f.isNull() ? QDate() : f.asDateTime().date();
        };
        r = AvaliaChaveSefaz(ConsultaChaveDestinada(*servico, ConexaoManager.grupo, ConexaoManager.cnpj, chave,
                                                    data("DATA_EMISSAO"), data("DATA_ENTRADA")),
                             chave, SincronizaTecnoSpeed == 1);
    }
    switch (r.acao) {
    case Acao::Nenhuma:
        return;
    case Acao::Autorizada:
        cor(LblResultadoSefaz, Qt::red);
        LblResultadoSefaz->setVisible(false);
        SBResultadoSefazErro->setVisible(false);
        SBResultadoSefazOk->setVisible(true);
        ErroChaveAcessoSefaz = r.erroChave;
        return;
    case Acao::Recusada:
    case Acao::NaoLocalizada:
        cor(LblResultadoSefaz, Qt::red);
        LblResultadoSefaz->setText(r.rotulo);
        LblResultadoSefaz->setVisible(true);
        SBResultadoSefazErro->setVisible(true);
        SBResultadoSefazOk->setVisible(false);
        ErroChaveAcessoSefaz = r.erroChave;
        // Clearing the flag lets the next lookup synchronise again instead of going straight to
        // this refusal.
        if (r.acao == Acao::NaoLocalizada)
            SincronizaTecnoSpeed = 0;
        ui::Dialogs::instance().error(r.mensagem);
        return;
    case Acao::Sincroniza:
        SincronizaSefaz();
        return;
    }
}

// Asks the document manager to fetch from SEFAZ, then picks the outcome from the status code in
// its reply. Codes 138 and 137 look the key up again; 656 or another reply does not, so the
// verdict set before the request stays.
void TF_Nota_Entrada_Detalhe_Novo::SincronizaSefaz()
{
    SBResultadoSefazErro->setVisible(false);
    SBResultadoSefazOk->setVisible(false);
    TimerSefaz->stop();
    LblResultadoSefaz->setVisible(true);
    GuardaSefaz guarda(TimerSefaz, false);
    ConfiguraConexaoManager();
    // Set before the request, so a post that throws leaves the key as not found rather than with
    // an older verdict.
    ErroChaveAcessoSefaz = S("NÃO LOCALIZADA");
    cor(LblResultadoSefaz, Qt::black);
    LblResultadoSefaz->setText(S("Enviando solicitação a Sefaz...(esse processo demora um pouco)"));
    LblResultadoSefaz->repaint();
    ManagerEDoc manager;
    manager.configura(ConexaoManager);
    const QString resposta = manager.post(QStringLiteral("/ManagerAPIWeb/nfe/envia"),
                                          {{QStringLiteral("arquivo"), QStringLiteral("Documento=dfe")}});
    // Must be set before the lookups below: it tells VerificaChaveSefaz that an empty answer is
    // final. Left at 0, the two methods would keep calling each other while the key stayed
    // missing.
    SincronizaTecnoSpeed = 1;
    const QString d = ConexaoManager.delimitador;
    // Blank, pause, then text: two attempts ending in the same message still show a change.
    // TimerSefaz is stopped at this point, so its tick cannot hide the label while the pause runs
    // events.
    auto mostra = [this](const QColor& c, const QString& texto) {
        LblResultadoSefaz->clear();
        EsperaSefaz(300);
        cor(LblResultadoSefaz, c);
        LblResultadoSefaz->setText(texto);
    };
    // A code counts only with the delimiter right after it: if that is |, then 138| matches and
    // 1380| does not.
    if (resposta.contains(QStringLiteral("138") + d)) {
        mostra(Qt::red, S("Existem mais documentos, por favor repita a operação."));
        VerificaChaveSefaz();
    } else if (resposta.contains(QStringLiteral("137") + d)) {
        mostra(Qt::blue, S("Sincronismo OK. Não existem mais documentos para sincronizar."));
        VerificaChaveSefaz();
    } else if (resposta.contains(QStringLiteral("656") + d)) {
        mostra(Qt::red, S("Consumo indevido, tente mais tarde."));
    } else {
        QString texto = resposta;
        // EXCEPTION,EspdAPIWebAuthenticationException,Senha inválida is shown as just Senha
        // inválida. A reply without EXCEPTION has each delimiter turned into a break.
        if (texto.contains(QStringLiteral("EXCEPTION")))
            texto.remove(QStringLiteral("EXCEPTION,EspdAPIWebAuthenticationException,"));
        else
            texto.replace(d, QStringLiteral("\r"));
        mostra(Qt::red, manager.mascara(texto));
        SBResultadoSefazErro->setVisible(true);
        SBResultadoSefazOk->setVisible(false);
    }
}

void TF_Nota_Entrada_Detalhe_Novo::SBConsultaSEFAZClick(QObject*)
{
    SBResultadoSefazErro->setVisible(false);
    SBResultadoSefazOk->setVisible(false);
    LblResultadoSefaz->clear();
    LblResultadoSefaz->setVisible(false);
    SincronizaSefaz();
}

void TF_Nota_Entrada_Detalhe_Novo::SBSinconizaSEFAZClick(QObject*)
{
    SBResultadoSefazErro->setVisible(false);
    SBResultadoSefazOk->setVisible(false);
    LblResultadoSefaz->clear();
    LblResultadoSefaz->setVisible(false);
    VerificaChaveSefaz();
}

// Hides the message only; the icons keep showing the verdict. isHidden reads the label's own flag,
// so a label out of sight because its page is not displayed is still cleared.
void TF_Nota_Entrada_Detalhe_Novo::TimerSefazTimer(QObject*)
{
    if (LblResultadoSefaz->isHidden())
        return;
    LblResultadoSefaz->clear();
    LblResultadoSefaz->setVisible(false);
    cor(LblResultadoSefaz, QApplication::palette().color(QPalette::WindowText));
}

// An empty key or an imported invoice has no verdict to hold, so N is stored and nothing is asked.
// Otherwise the key is looked up if the panel is offered and the text differs from the one in
// v_ChaveAcessoNfe.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit_ChaveAcessoNFeExit(QObject*)
{
    db::Query& n = *Lista->Q_Nota_Entrada;
    if (!n.active())
        return;
    if (n.fieldByName(QStringLiteral("CHAVE_ACESSO_NFE")).asString().trimmed().isEmpty()
        || n.fieldByName(QStringLiteral("IMPORTADA")).asFloat() != 0) {
        ErroChaveAcessoSefaz = QStringLiteral("N");
        return;
    }
    SBSinconizaSEFAZ->setEnabled(true);
    SBConsultaSEFAZ->setEnabled(SBSinconizaSEFAZ->isEnabled());
    ExibeConsultaSefaz();
    const QString texto = DBEdit_ChaveAcessoNFe->text();
    if (!PnConsultaChaveAcesso->isHidden() && texto != v_ChaveAcessoNfe) {
        SincronizaTecnoSpeed = 0;
        VerificaChaveSefaz();
    }
    // Stored after the lookup: if that throws, the old text remains and leaving the field again
    // retries the same key.
    v_ChaveAcessoNfe = texto;
}

// Another model drops the key's verdict; while the check is offered the key
// is looked up again.
void TF_Nota_Entrada_Detalhe_Novo::ModeloExitSefaz()
{
    db::Query& n = *Lista->Q_Nota_Entrada;
    if (!n.active())
        return;
    if (n.fieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO")).asString().trimmed() != u"55")
        ErroChaveAcessoSefaz = QStringLiteral("N");
    ExibeConsultaSefaz();
    if (PnConsultaChaveAcesso->isHidden())
        return;
    // Remembered before the lookup, so leaving the key field afterwards with the same text does
    // not ask a second time.
    v_ChaveAcessoNfe = DBEdit_ChaveAcessoNFe->text();
    if (!n.fieldByName(QStringLiteral("CHAVE_ACESSO_NFE")).asString().trimmed().isEmpty()) {
        SincronizaTecnoSpeed = 0;
        VerificaChaveSefaz();
    }
}

} // namespace korva
