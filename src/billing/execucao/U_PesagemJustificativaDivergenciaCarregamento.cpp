/*
 * Asks for the reason behind a weight difference, records the release of the load and mails a
 * notice of it. dadosJustificativa and confirmador must be set before the box is used: FormShow
 * turns the figures into two rows of five panels, which FormResize places. btnGravarClick checks
 * the text, runs the release through confirmador, keeps the trimmed text in strJustificativa, sets
 * the accepted result and then calls EnviaNotificacao. The notice works from the kept data, not
 * from the memo, and ends quietly without mail settings or recipients. FormClose empties the
 * widgets but leaves dadosJustificativa as it is.
 */
#include "billing/execucao/U_PesagemJustificativaDivergenciaCarregamento.h"

#include "core/U_KORVA.h"
#include "db/DbError.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "net/MailService.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "ui/Memo.h"
#include "ui/SpeedButton.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <cmath>

namespace korva {

TF_PesagemJustificativaDivergenciaCarregamento* F_PesagemJustificativaDivergenciaCarregamento = nullptr;

namespace {

const QString kJustificativaCurta = QStringLiteral("A justificativa deverá conter pelo menos 10 (Dez) caracteres!");
const QString kErroGravar = QStringLiteral("Operação Cancelada! Erro ao gravar justificativa. ");

// The release is a database function called through a SELECT, so running this statement changes
// data although it reads like a query.
const QString kSqlLibera =
    QStringLiteral("SELECT /*PRG#8978*/ KORVA_VEN.PKG_ROMANEIO__LIBERA_PESO(:ID_PESAGEM, :JUSTIFICATIVA)");

// A company without a server or a sender has no mail settings.
const QString kSqlEmail = QStringLiteral(R"sql(SELECT /*PRG#8978*/ SMTP, POP3, MAIL_FATURAMENTO_SAIDA,
       korva.segredo('SENHA_FATURAMENTO') SENHA_FATURAMENTO, PORTA, POSSUI_CONEXAO_SEGURA_SSL,
       UTILIZA_AUTENTICACAO_SERVIDOR, GRAVAR_SENHA_AUTENTICACAO
  FROM KORVA_FIS.EMPRESA
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND SMTP IS NOT NULL
   AND MAIL_FATURAMENTO_SAIDA IS NOT NULL)sql");

// Walks from the releasing user (F) through the subordinate link (FS) to the superiors (S) and
// their addresses of type PE. The ORDER BY matters: TextoDestinatarios stops at the first address
// that does not fit, so the order decides who is left out.
const QString kSqlDestinatarios = QStringLiteral(R"sql(SELECT /*PRG#8978*/ EE.EMAIL
  FROM KORVA_VEN.ENTIDADE_EMAIL EE
  JOIN KORVA_RH.FUNCIONARIO S ON S.ID_ENTIDADE = EE.ID_ENTIDADE
  JOIN KORVA_RH.FUNCIONARIO_SUBORDINADO FS ON FS.CODIGO_FUNCIONARIO = S.CODIGO_FUNCIONARIO
  JOIN KORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = FS.CODIGO_SUBORDINADO
 WHERE F.USERNAME = TRIM(:USUARIO)
   AND EE.TIPO_MAIL = 'PE'
 ORDER BY S.CODIGO_FUNCIONARIO, EE.ID_ENTIDADE_EMAIL)sql");

// The weight notice, evaluated by the database. The number format takes the
// point and the comma is put in its place, whatever the server's locale.
const QString kNotificacaoPeso = QStringLiteral(
    "concat('Em ', TO_CHAR(:DATA::timestamp, 'dd/mm/yyyy hh24:mi:ss'), ' o usuário ', :USUARIO::text,\n"
    "       ', liberou para faturamento o romaneio ', :ROMANEIO::text,\n"
    "       ' que apresenta uma diferença de pesagem no Balanção de ',\n"
    "       replace(TO_CHAR(:DIFERENCA::numeric, '999999.999'), '.', ','), ' kg. ', CHR(13),\n"
    "       CHR(13),\n"
    "       'Peso Balanção:     ', TO_CHAR(:BALANCAO::numeric, '999999'), ' kg ', CHR(13),\n"
    "       'Peso Carregamento: ', replace(TO_CHAR(:CARREGAMENTO::numeric, '999999.999'), '.', ','), ' kg ', CHR(13),\n"
    "       CHR(13),\n"
    "       'Justificativa da liberação: ', :JUSTIFICATIVA::text, CHR(13),\n"
    "       CHR(13),\n"
    "       'Para maiores detalhes sobre as diferenças apresentadas, utilizar o  ',\n"
    "       '\"Relatório de Divergências Balanção X Carregamento\"', CHR(13))");

// A short string of the mail record holds 255 characters.
QString curto(const QString& s)
{
    return s.left(255);
}

} // namespace

TF_PesagemJustificativaDivergenciaCarregamento::TF_PesagemJustificativaDivergenciaCarregamento(QWidget* parent)
    : TF_Single_Form5(parent)
{
    setupUi();
}

TF_PesagemJustificativaDivergenciaCarregamento::~TF_PesagemJustificativaDivergenciaCarregamento()
{
    if (F_PesagemJustificativaDivergenciaCarregamento == this)
        F_PesagemJustificativaDivergenciaCarregamento = nullptr;
}

void TF_PesagemJustificativaDivergenciaCarregamento::setupUi()
{
    setObjectName(QStringLiteral("F_PesagemJustificativaDivergenciaCarregamento"));
    setWindowTitle(QStringLiteral("Justificativa Diferença de Peso"));

    btnGravar = Band.addButton(QStringLiteral("btnGravar"), QStringLiteral("&Gravar"), QStringLiteral("Gravar Justificativa"));
    ui::on(btnGravar, &QAbstractButton::clicked, this, [this] { btnGravarClick(btnGravar); });

    pnlMensagemSuperior = new QLabel(this);
    pnlMensagemSuperior->setObjectName(QStringLiteral("pnlMensagemSuperior"));
    pnlMensagemSuperior->setAlignment(Qt::AlignCenter);
    mainLayout()->addWidget(pnlMensagemSuperior);

    // Builds one row of five labels and stores them in the array passed in, named by prefix and
    // two digits, such as pnlCol01 to pnlCol05. The labels get no layout of their own; FormResize
    // sets their geometry.
    auto linha = [this](const QString& nome, QLabel** paineis, const QString& prefixo) {
        auto* p = new QFrame(this);
        p->setObjectName(nome);
        p->setMinimumHeight(24);
        for (int i = 0; i < 5; ++i) {
            paineis[i] = new QLabel(p);
            paineis[i]->setObjectName(prefixo + QString::number(i + 1).rightJustified(2, u'0'));
            paineis[i]->setAlignment(Qt::AlignCenter);
            paineis[i]->setFrameShape(QFrame::Panel);
        }
        mainLayout()->addWidget(p);
        return p;
    };
    pnlColunas = linha(QStringLiteral("pnlColunas"), pnlCol, QStringLiteral("pnlCol"));
    pnlLinhas = linha(QStringLiteral("pnlLinhas"), pnlLin, QStringLiteral("pnlLin"));

    auto* pnlJustificatica = new QFrame(this);
    pnlJustificatica->setObjectName(QStringLiteral("pnlJustificatica"));
    auto* col = new QVBoxLayout(pnlJustificatica);
    lblMensagemJustificativa = new QLabel(QStringLiteral("Justifique a diferença para continuar!"), pnlJustificatica);
    lblMensagemJustificativa->setObjectName(QStringLiteral("lblMensagemJustificativa"));
    col->addWidget(lblMensagemJustificativa);
    col->addWidget(new QLabel(QStringLiteral("Justificativa"), pnlJustificatica));
    memoJustificativa = new ui::Memo(pnlJustificatica);
    memoJustificativa->setObjectName(QStringLiteral("memoJustificativa"));
    // At most 1020 characters, as the column holds.
    connect(memoJustificativa, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText emits textChanged again, so this handler runs once more inside itself. It
        // ends there: a text of 1021 characters is cut to 1020, and the second pass finds nothing
        // to cut.
        const QString t = memoJustificativa->toPlainText();
        if (t.size() > 1020)
            memoJustificativa->setPlainText(t.left(1020));
    });
    col->addWidget(memoJustificativa);
    mainLayout()->addWidget(pnlJustificatica);

    mmNotificacaoPeso = new QPlainTextEdit(this);
    mmNotificacaoPeso->setObjectName(QStringLiteral("mmNotificacaoPeso"));
    // This hidden editor is storage, not display: EnviaNotificacao reads the SQL expression back
    // from it on each send. FormClose must therefore not clear it along with the other widgets.
    mmNotificacaoPeso->setPlainText(kNotificacaoPeso);
    mmNotificacaoPeso->setVisible(false);
}

void TF_PesagemJustificativaDivergenciaCarregamento::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    const TDadosJustificativa& d = dadosJustificativa;
    pnlMensagemSuperior->setText(d.strMensagem);
    const QString titulos[5] = {QStringLiteral("Pesagem Caminhão"), QStringLiteral("Peso Carregamento"),
                                QStringLiteral("Diferença"), QStringLiteral("Limite Maior"),
                                QStringLiteral("Limite Menor")};
    const QString kg = QStringLiteral(" Kg");
    // Same order as titulos, since one index fills both rows. The scale weight and the two limits
    // are shown in whole kilos, the loaded weight and the difference with three decimals.
    const QString valores[5] = {db::formatFloat(QStringLiteral("###,###,##0"), d.pesagem1) + kg,
                                db::formatFloat(QStringLiteral("###,###,##0.000"), d.pesagem2) + kg,
                                db::formatFloat(QStringLiteral("###,###,##0.000"), d.diferenca) + kg,
                                db::formatFloat(QStringLiteral("###,###,##0"), d.limiteMaior) + kg,
                                db::formatFloat(QStringLiteral("###,###,##0"), d.limiteMenor) + kg};
    for (int i = 0; i < 5; ++i) {
        pnlCol[i]->setText(titulos[i]);
        pnlLin[i]->setText(valores[i]);
    }
    // The labels stand in no layout, so they are placed here as well, without waiting for a resize
    // event.
    FormResize(this);
}

void TF_PesagemJustificativaDivergenciaCarregamento::resizeEvent(QResizeEvent* e)
{
    TF_Single_Form5::resizeEvent(e);
    ui::guard([this] { FormResize(this); });
}

void TF_PesagemJustificativaDivergenciaCarregamento::FormResize(QObject*)
{
    for (auto [linha, paineis] : {std::pair{pnlColunas, pnlCol}, std::pair{pnlLinhas, pnlLin}}) {
        // The last panel takes what rounding leaves over, so the five always fill the row exactly.
        // A row 803 wide gives 160.6, rounded to 161: four panels of 161 make 644 and the fifth
        // gets 159. At 802 the four get 160 and the fifth 162.
        const int largura = int(std::lround(linha->width() / 5.0));
        for (int i = 0; i < 5; ++i) {
            const int w = i < 4 ? largura : linha->width() - 4 * largura;
            paineis[i]->setGeometry(i * largura, 0, w, linha->height());
        }
    }
}

void TF_PesagemJustificativaDivergenciaCarregamento::FormClose(QObject*)
{
    pnlMensagemSuperior->clear();
    for (int i = 0; i < 5; ++i) {
        pnlCol[i]->clear();
        pnlLin[i]->clear();
    }
    memoJustificativa->clear();
}

void TF_PesagemJustificativaDivergenciaCarregamento::done(int r)
{
    // Runs for any result code, so the widgets are emptied after a refusal as well as after an
    // acceptance.
    TF_Single_Form5::done(r);
    ui::guard([this] { FormClose(this); });
}

// Joins the addresses with semicolons into at most 255 characters. The check leaves the semicolon
// out of the count: with 200 characters already there, an address of 55 fits, the semicolon makes
// 256 and the final cut drops just that semicolon. An address of 56 ends the loop, and later ones
// are not tried even if shorter. An empty list gives an empty text.
QString TF_PesagemJustificativaDivergenciaCarregamento::TextoDestinatarios(const QStringList& enderecos)
{
    QString texto;
    for (const QString& e : enderecos) {
        // The bound cuts the text at 255: an address that would not be whole
        // there is a wrong address, so it and the rest stay out.
        if (texto.size() + e.size() > 255)
            break;
        texto += e + QLatin1Char(';');
    }
    return texto.left(255);
}

void TF_PesagemJustificativaDivergenciaCarregamento::btnGravarClick(QObject*)
{
    // 1. A justification of ten characters at least.
    if (memoJustificativa->toPlainText().trimmed().size() < 10) {
        ui::Dialogs::instance().warning(kJustificativaCurta);
        ui::setActiveControl(this, memoJustificativa);
        // Ends the click here; the release below has no length check of its own and relies on not
        // being reached. The length is taken after trimming, so spaces at either end do not help
        // to reach ten.
        ui::Abort();
    }

    // 2. The release, committed by itself, on every load list of the weighing,
    // written by the releasing user on that user's connection.
    try {
        // Thrown inside the try on purpose of the flow: a missing confirmador ends in the same
        // error message as a failed release.
        if (!confirmador)
            throw db::DbError(QStringLiteral("Usuário de confirmação não conectado"));
        db::Params libera;
        libera.add(QStringLiteral("ID_PESAGEM")).setAsFloat(dadosJustificativa.idPesagem);
        // The database gets the text as typed, while strJustificativa below keeps it trimmed.
        libera.add(QStringLiteral("JUSTIFICATIVA"), db::DataType::String).setAsString(memoJustificativa->toPlainText());
        confirmador->Executa(kSqlLibera, libera);
    } catch (...) {
        ui::Dialogs::instance().error(kErroGravar + QLatin1Char('\r') + ui::exceptionText(std::current_exception()));
        // No modal result has been set and the memo is untouched, so the user can correct the
        // cause and press the button again.
        return;
    }
    // Copied before the result is set, because done runs FormClose, which empties the memo.
    // EnviaNotificacao depends on this copy.
    dadosJustificativa.strJustificativa = memoJustificativa->toPlainText().trimmed();
    setModalResult(QDialog::Accepted);

    // Comes last because the release already stands: nothing that happens to the mail takes it
    // back.
    EnviaNotificacao();
}

void TF_PesagemJustificativaDivergenciaCarregamento::EnviaNotificacao()
{
    const TDadosJustificativa& d = dadosJustificativa;

    // 3. The company's mail settings.
    db::Query email;
    email.setSql(kSqlEmail);
    email.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(d.codigoEmpresa);
    email.open();
    // No row means the company has no usable mail settings; the notice is skipped without a
    // message.
    if (email.isEmpty())
        return;
    net::MailServer servidor;
    servidor.host = curto(email.fieldByName(QStringLiteral("SMTP")).asString());
    servidor.port = int(email.fieldByName(QStringLiteral("PORTA")).asInteger());
    servidor.user = curto(email.fieldByName(QStringLiteral("MAIL_FATURAMENTO_SAIDA")).asString());
    servidor.password = curto(email.fieldByName(QStringLiteral("SENHA_FATURAMENTO")).asString());
    // Just the value 1 turns authentication on, and the same goes for the secure connection below.
    servidor.authenticate = email.fieldByName(QStringLiteral("UTILIZA_AUTENTICACAO_SERVIDOR")).asInteger() == 1;
    servidor.secure = email.fieldByName(QStringLiteral("POSSUI_CONEXAO_SEGURA_SSL")).asInteger() == 1;

    // 4. The superiors' personal addresses.
    db::Query destinatarios;
    destinatarios.setSql(kSqlDestinatarios);
    destinatarios.paramByName(QStringLiteral("USUARIO")).setAsString(d.usuario);
    destinatarios.open();
    if (destinatarios.isEmpty())
        return;
    QStringList enderecos;
    for (destinatarios.first(); !destinatarios.eof(); destinatarios.next())
        enderecos << destinatarios.fieldByName(QStringLiteral("EMAIL")).asString().trimmed();
    const QString texto = TextoDestinatarios(enderecos);

    // 6. The body, from the template.
    db::Query corpo;
    // The template is itself SQL text, so it is joined into the statement, while the values go in
    // as parameters. Its names must match those set below, and the alias corpo is the column read
    // for the body.
    corpo.setSql(QStringLiteral("select ") + mmNotificacaoPeso->toPlainText() + QStringLiteral(" corpo from dual"));
    corpo.paramByName(QStringLiteral("DATA")).setAsDateTime(DataServidor());
    corpo.paramByName(QStringLiteral("USUARIO")).setAsString(d.usuario);
    corpo.paramByName(QStringLiteral("ROMANEIO")).setAsString(d.romaneio);
    corpo.paramByName(QStringLiteral("DIFERENCA")).setAsFloat(d.diferenca);
    // The template prints this weight without decimals, so 12345.6 reads 12346, while the
    // difference and the loaded weight keep three. The formats have room for six digits before the
    // decimal point; a larger figure comes out as # signs.
    corpo.paramByName(QStringLiteral("BALANCAO")).setAsFloat(d.pesagem1);
    corpo.paramByName(QStringLiteral("CARREGAMENTO")).setAsFloat(d.pesagem2);
    corpo.paramByName(QStringLiteral("JUSTIFICATIVA")).setAsString(d.strJustificativa);
    corpo.open();

    net::MailMessage mensagem;
    // The sender is the same account that is used for the server login.
    mensagem.from = servidor.user;
    // Undoes the joining of TextoDestinatarios. SkipEmptyParts drops the piece after the closing
    // semicolon, so "a;b;" gives two recipients, and blank addresses vanish too.
    mensagem.to = texto.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // 7. The subject.
    mensagem.subject = curto(QStringLiteral("Liberação Romaneio ") + d.romaneio + QStringLiteral(" com divergência de peso"));
    mensagem.body = corpo.fieldByName(QStringLiteral("CORPO")).asString();

    // 8. A failed send stays silent.
    try {
        net::MailService::instance().send(servidor, mensagem);
    } catch (...) {
    }
}

} // namespace korva
