/*
 * A form that previews, prints or notifies by e-mail the boleto of one title, given a base date, a
 * justification and a choice of value. setSequencialTitulo has to come before the form is shown,
 * as FormShow, the query hooks and the look-ups all go by that key. Preview and print share
 * visualizaOuImprime, which checks the entries and then takes the web service route or the
 * m_boleto route, by the account's TIPO_REMESSA. NovoBoletoGerado remembers a boleto made through
 * m_boleto, so later clicks reuse it. Failed checks count on ui::Abort not returning.
 */
#include "banking/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include "banking/U_EdocImpressaoBoleto.h"
#include "banking/U_EdocImpressaoBoletoSql.h"
#include "banking/U_PlugBoleto.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/Memo.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace korva {

TF_Titulo_Receber_Novo_Detalhe_Boleto* F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;

namespace boleto_sql {

QString ParametrosPlugBoleto()
{
    // The service's title text for the one title, its selections dropped.
    QString t = BoletoLaser();
    // Cuts both marked selection blocks, marks included. The dot has to match line breaks because
    // a block may span lines, and the lazy .*? stops at the nearest closing mark; a greedy one
    // would also remove the SQL between the two blocks.
    t.remove(QRegularExpression(u"/\\*CRITERIO-0[01]\\(I\\)\\*/.*?/\\*CRITERIO-0[01]\\(F\\)\\*/"_s,
                                QRegularExpression::DotMatchesEverythingOption));
    // The search text must match the clause in BoletoLaser() to the letter. If that clause is
    // reworded, nothing is replaced and the query is no longer limited to one title.
    t.replace(u"where tr.data_baixa is null"_s,
              u"where tr.data_baixa is null and tr.sequencial_titulo_receber = :TITULO_RECEBER::numeric"_s);
    // The text is wrapped as a subquery so that the country and the integration id can be added
    // without touching its own column list. The quotes keep the mixed case of the country's alias.
    return u"select /*PRG# 9070*/ q.*, 'Brasil'::text \"SacadoEnderecoPais\", trp.id_integracao_plugboleto\n"
           "  from ("_s
           + t + u") q\n  join korva_fin.titulo_receber trp on trp.sequencial_titulo_receber = q.sequencial_titulo_receber"_s;
}

} // namespace boleto_sql

namespace {

const QString Advertencia = u".:: Advertência ::."_s;
const QString Informacao = u".:: Informação ::."_s;
const QString Erro = u".:: Erro ::."_s;

db::Session& sessao() { return *db::Session::defaultSession(); }

// The owner passed in becomes the query's parent and frees it with the form.
db::Query* consulta(QObject* dono, const char* nome, const QString& sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSql(sql);
    return q;
}

} // namespace

TF_Titulo_Receber_Novo_Detalhe_Boleto::TF_Titulo_Receber_Novo_Detalhe_Boleto(QWidget* parent) : TF_Print_Form5(parent)
{
    setObjectName(u"F_Titulo_Receber_Novo_Detalhe_Boleto"_s);
    setWindowTitle(u"Impressão Boleto"_s);
    ToolBarBand::setButtonVisible(B_Envia, true);
    ui::on(B_Envia, &QAbstractButton::clicked, this, [this] { B_EnviaClick(B_Envia); });

    auto* corpo = new QWidget(this);
    corpo->setObjectName(u"Panel_Corpo"_s);
    mainLayout()->addWidget(corpo, 1);
    auto* grade = new QGridLayout(corpo);
    grade->addWidget(new QLabel(u"Data Base"_s, corpo), 0, 0);
    edtDataBase = new QDateEdit(corpo);
    edtDataBase->setObjectName(u"edtDataBase"_s);
    edtDataBase->setDisplayFormat(u"dd/MM/yyyy"_s);
    // The lowest date stands for an empty edit.
    edtDataBase->setMinimumDate(QDate(1899, 12, 30));
    // A blank, not an empty string: Qt takes an empty special text as none and would show the
    // minimum date itself.
    edtDataBase->setSpecialValueText(u" "_s);
    grade->addWidget(edtDataBase, 0, 1);
    grade->addWidget(new QLabel(u"Justificativa"_s, corpo), 1, 0);
    mmJustificativa = new ui::Memo(corpo);
    mmJustificativa->setObjectName(u"mmJustificativa"_s);
    grade->addWidget(mmJustificativa, 1, 1);
    rdgValorDocumento = new ui::RadioGroup(u"Valor Documento"_s, corpo);
    rdgValorDocumento->setObjectName(u"rdgValorDocumento"_s);
    // The order is part of the contract: the index goes out as OPCAO_VALOR and to GerarBoleto, and
    // index 2, the updated value, is the one that ties the base date to the due date.
    rdgValorDocumento->setItems({u"Valor Original"_s, u"Valor Em Aberto"_s, u"Valor Atualizado"_s});
    rdgValorDocumento->onClick = [this](QObject*) { rdgValorDocumentoClick(); };
    grade->addWidget(rdgValorDocumento, 2, 0, 1, 2);

    qryParametrosFinanceiro =
        consulta(this, "qryParametrosFinanceiro",
                 u"select p.enviar_email_boleto from korva_fin.parametros p join korva_fin.titulo_receber tr "
                 "on tr.codigo_empresa = p.codigo_empresa where tr.sequencial_titulo_receber = :sequencial_titulo_receber"_s);
    Q_ParametrosPlugBoleto = consulta(this, "Q_ParametrosPlugBoleto", boleto_sql::ParametrosPlugBoleto());
    // Binding at each open means that a reopen picks up the date, option and title as they stand
    // then, also after the SQL text has been set again.
    Q_ParametrosPlugBoleto->beforeOpen = [this](db::Dataset& d) {
        auto& q = static_cast<db::Query&>(d);
        q.paramByName(u"DATA_BASE"_s).setAsDate(dataBase());
        q.paramByName(u"OPCAO_VALOR"_s).setAsInteger(rdgValorDocumento->itemIndex());
        q.paramByName(u"TITULO_RECEBER"_s).setAsFloat(SequencialTitulo);
    };
    Q_Obs_Banco = consulta(this, "Q_Obs_Banco", boleto_sql::ObservacaoBanco);
    // Bank and account come from the current row of Q_ParametrosPlugBoleto, which therefore has to
    // be open before this query is.
    Q_Obs_Banco->beforeOpen = [this](db::Dataset& d) {
        auto& q = static_cast<db::Query&>(d);
        q.paramByName(u"BANCO"_s).setValue(Q_ParametrosPlugBoleto->fieldByName(u"CODIGO_BANCO"_s).value());
        q.paramByName(u"SEQUENCIAL_CONTA_CORRENTE"_s)
            .setValue(Q_ParametrosPlugBoleto->fieldByName(u"SEQ_CONTA_CORRENTE_DEFAULT"_s).value());
    };
    Q_SolicitaPlugBoleto = consulta(this, "Q_SolicitaPlugBoleto",
                                    u"SELECT SEQUENCIAL_TITULO_RECEBER, VALOR, ID_INTEGRACAO_PLUGBOLETO "
                                    "FROM KORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER"_s);
    Q_SolicitaPlugBoleto->beforeOpen = [this](db::Dataset& d) {
        static_cast<db::Query&>(d).paramByName(u"TITULO_RECEBER"_s).setAsFloat(SequencialTitulo);
    };
    // Kept so that RestauraSQLPlugBoleto can put the text back as it was built.
    FSQLPlugBoleto = Q_ParametrosPlugBoleto->sqlText();

    // Owned by the form, and also published through the global pointer, which from here on refers
    // to this form's object.
    m_boleto = new TF_eDocImpressaoBoleto(this);
    F_eDocImpressaoBoleto = m_boleto;
    resize(460, 260);
}

TF_Titulo_Receber_Novo_Detalhe_Boleto::~TF_Titulo_Receber_Novo_Detalhe_Boleto()
{
    if (F_Titulo_Receber_Novo_Detalhe_Boleto == this)
        F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
}

// An edit at 30/12/1899 counts as empty. dataBase() then returns an invalid date, and setDataBase
// turns an invalid date back into that minimum.
bool TF_Titulo_Receber_Novo_Detalhe_Boleto::dataBaseVazia() const
{
    return edtDataBase->date() <= edtDataBase->minimumDate();
}
QDate TF_Titulo_Receber_Novo_Detalhe_Boleto::dataBase() const
{
    return dataBaseVazia() ? QDate() : edtDataBase->date();
}
void TF_Titulo_Receber_Novo_Detalhe_Boleto::setDataBase(const QDate& d)
{
    edtDataBase->setDate(d.isValid() ? d : edtDataBase->minimumDate());
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::setSequencialTitulo(double vSequencialTitulo)
{
    SequencialTitulo = vSequencialTitulo;
    // Selection key 10 is emptied first, so it holds this title alone and not also the one set
    // before.
    LimpaClausulaIn(10);
    InsereClausulaIn(10, vSequencialTitulo);
}

// With true the date is emptied and locked and the value choice disabled; with false both can be
// edited and the date starts at the server's today. Either way the choice goes back to the
// original value.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::habilitaOpcaoValorDocumento(bool habilitar)
{
    if (habilitar) {
        setDataBase({});
        edtDataBase->setReadOnly(true);
        edtDataBase->setFocusPolicy(Qt::NoFocus);
    } else {
        setDataBase(DataServidor().date());
        edtDataBase->setReadOnly(false);
        edtDataBase->setFocusPolicy(Qt::StrongFocus);
    }
    rdgValorDocumento->setItemIndex(0);
    rdgValorDocumento->setEnabled(!habilitar);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormShow(QObject*)
{
    setDataBase(DataServidor().date());
    mmJustificativa->clear();
    rdgValorDocumento->setItemIndex(0);
    qryParametrosFinanceiro->close();
    qryParametrosFinanceiro->paramByName(u"sequencial_titulo_receber"_s).setAsFloat(SequencialTitulo);
    qryParametrosFinanceiro->open();
    // The setting belongs to the title's company, so the e-mail button may differ from one title
    // to the next.
    const bool envia = qryParametrosFinanceiro->fieldByName(u"ENVIAR_EMAIL_BOLETO"_s).asFloat() == 1;
    qryParametrosFinanceiro->close();
    B_Envia->setEnabled(envia);
    ToolBarBand::setButtonVisible(B_Envia, envia);
}

// The original due date, read by the title's key until the title screens
// hand their row over.
QDate TF_Titulo_Receber_Novo_Detalhe_Boleto::vencimentoOriginal()
{
    db::Params p;
    p.add(u"TITULO"_s).setAsFloat(SequencialTitulo);
    const db::Result r = sessao().exec(u"SELECT DATA_VENCIMENTO_ORIGINAL FROM KORVA_FIN.TITULO_RECEBER "
                                       "WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"_s,
                                       p);
    // No row and a null date both come back as an invalid date, which callers treat as having no
    // original due date.
    if (r.rows() == 0 || r.isNull(0, 0))
        return {};
    // The first ten characters are the date part, so "2024-03-05 00:00:00" is read as 5 March
    // 2024.
    return QDate::fromString(r.text(0, 0).left(10), u"yyyy-MM-dd"_s);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::rdgValorDocumentoClick()
{
    if (rdgValorDocumento->itemIndex() != 2)
        return;
    const QDate hoje = DataServidor().date();
    const QDate original = vencimentoOriginal();
    // Proposes the later of due date and today. With today the 10th, a title due on the 20th gives
    // the 20th, and one due on the 1st gives the 10th.
    setDataBase(original.isValid() && original >= hoje ? original : hoje);
}

// Enforces as a minimum the date that rdgValorDocumentoClick proposes, since the user can edit it
// afterwards. A later date passes. With today the 10th and the due date the 20th, the 19th is
// refused and the 20th accepted; for an overdue title the limit is the 10th.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::ValidaDataBase()
{
    if (rdgValorDocumento->itemIndex() != 2)
        return;
    const QDate hoje = DataServidor().date();
    const QDate original = vencimentoOriginal();
    const QDate base = dataBase();
    if (original.isValid() && original >= hoje) {
        if (base < original) {
            ui::Dialogs::instance().information(u"A Data Base não pode ser menor que a data de vencimento!"_s,
                                                Informacao);
            ui::Abort();
        }
    } else if (base < hoje) {
        ui::Dialogs::instance().information(u"A Data Base não pode ser menor que a data corrente!"_s, Informacao);
        ui::Abort();
    }
}

QString TF_Titulo_Receber_Novo_Detalhe_Boleto::TipoRemessaTitulo()
{
    db::Params p;
    p.add(u"TITULO"_s).setAsFloat(SequencialTitulo);
    const db::Result r = sessao().exec(
        u"SELECT CC.TIPO_REMESSA FROM KORVA_FIN.CONTA_CORRENTE CC JOIN KORVA_FIN.TITULO_RECEBER TR "
        "ON TR.SEQUENCIAL_CONTA_CORRENTE = CC.SEQUENCIAL_CONTA_CORRENTE WHERE TR.SEQUENCIAL_TITULO_RECEBER = :TITULO"_s,
        p);
    // A title without an account finds no row and gives an empty text, which visualizaOuImprime
    // sends down the m_boleto route.
    return r.rows() > 0 && !r.isNull(0, 0) ? r.text(0, 0) : QString();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::ReabreConsultasPlugBoleto()
{
    // The order matters: the hook of Q_Obs_Banco reads fields of Q_ParametrosPlugBoleto, so the
    // parameters must be reopened first.
    for (db::Query* q : {Q_ParametrosPlugBoleto, Q_Obs_Banco, Q_SolicitaPlugBoleto}) {
        q->close();
        q->open();
    }
    RestauraSQLPlugBoleto();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::RestauraSQLPlugBoleto()
{
    // The text is replaced while the query is closed. Opening runs the beforeOpen hook again,
    // which binds the three parameters anew.
    Q_ParametrosPlugBoleto->close();
    Q_ParametrosPlugBoleto->setSql(FSQLPlugBoleto);
    Q_ParametrosPlugBoleto->open();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::GeraNossoNumeroTitulo(qint64 Titulo)
{
    // A title left without its number is never sent: the error is shown
    // and the send stops.
    db::Session& s = sessao();
    // Each call runs in a transaction of its own, so an error here concerns this title's number
    // alone.
    try {
        s.transact([&] {
            db::Params p;
            p.add(u"p_sequencial_titulo_receber"_s).setAsInteger(Titulo);
            s.exec(boleto_sql::GeraNossoNumero, p);
        });
    } catch (const std::exception& e) {
        ui::Dialogs::instance().error(QString::fromUtf8(e.what()), Erro);
        ui::Abort();
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_VisualizaClick(QObject*) { visualizaOuImprime(true); }
void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_ImprimeClick(QObject*) { visualizaOuImprime(false); }

void TF_Titulo_Receber_Novo_Detalhe_Boleto::visualizaOuImprime(bool visualizar)
{
    m_boleto->Imprimir = visualizar ? 0 : 1;
    if (dataBaseVazia()) {
        ui::Dialogs::instance().warning(u"ATENÇÃO: É necessário informar a Data Base. Por favor verifique."_s,
                                        Advertencia);
        ui::Abort();
    }
    // Nine characters are refused, ten accepted.
    if (mmJustificativa->text().size() < 10) {
        ui::Dialogs::instance().warning(
            u"ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."_s, Advertencia);
        ui::Abort();
    }
    // Comes after the test for an empty date, so the comparison always has a real base date.
    ValidaDataBase();
    const QString tipo = TipoRemessaTitulo();
    // PM and PA go through the web service; any other value, also an empty one, is handled by
    // m_boleto.
    if (tipo != u"PM" && tipo != u"PA") {
        // Once a boleto exists, another click shows or prints that one. If generation returns
        // false the flag stays false, and the next click tries again.
        if (NovoBoletoGerado)
            m_boleto->ImprimeBoletoGerado(SequencialTitulo, visualizar);
        else
            NovoBoletoGerado = m_boleto->GerarBoleto(u"M"_s, visualizar ? u"V"_s : u"I"_s,
                                                     rdgValorDocumento->itemIndex(), dataBase(),
                                                     mmJustificativa->text(), true, true, false);
    } else {
        ReabreConsultasPlugBoleto();
        const db::Field& nn = Q_ParametrosPlugBoleto->fieldByName(u"NUMERO_TITULO_BANCO"_s);
        // A lone "." counts as no number, just like null. The test looks at the current row; the
        // loop then numbers each row returned.
        if (nn.isNull() || nn.asString() == u".") {
            for (Q_ParametrosPlugBoleto->first(); !Q_ParametrosPlugBoleto->eof(); Q_ParametrosPlugBoleto->next())
                GeraNossoNumeroTitulo(
                    Q_ParametrosPlugBoleto->fieldByName(u"SEQUENCIAL_TITULO_RECEBER"_s).asInteger());
            // Reads the numbers just generated and brings the query back from its end to the first
            // row; without it the sending below would work from the old data.
            RestauraSQLPlugBoleto();
        }
        EnviarBoletosPlugBoleto(*Q_ParametrosPlugBoleto, *Q_Obs_Banco);
        // Reopened after the sending so that the integration id is read as it stands now. Both the
        // PDF step and the printing work from these rows.
        Q_SolicitaPlugBoleto->close();
        Q_SolicitaPlugBoleto->open();
        GravarPDFBoletosPlugBoleto(*Q_SolicitaPlugBoleto, u"FINANCEIRO"_s, u"TITULOS_RECEBER"_s,
                                   mmJustificativa->text());
        ImprimirLoteBoletosPlugBoleto(*Q_SolicitaPlugBoleto, visualizar ? u"Open"_s : u"Print"_s);
        // The callback is optional and is called on the web service route alone.
        if (ReabreBoletosTitulo)
            ReabreBoletosTitulo();
    }
    // Reached when no check aborted, on either route: the value choice is then fixed until
    // FormShow's caller or habilitaOpcaoValorDocumento enables it again.
    rdgValorDocumento->setEnabled(false);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_EnviaClick(QObject*)
{
    if (!B_Envia->isEnabled())
        return;
    // With a boleto already generated there is nothing to validate or create, so this click just
    // generates the notification and leaves.
    if (NovoBoletoGerado) {
        if (m_boleto->GerarNotificacaoEnvioBoleto(SequencialTitulo, true))
            ui::Dialogs::instance().information(u"Notificação de Envio de E-mail gerado com sucesso!"_s, Informacao);
        else
            ui::Dialogs::instance().error(u"Não foi possível gerar a notificação. Verifique se o email do "
                                          "destinatário para o tipo Financeiro está preenchido!"_s,
                                          Erro);
        return;
    }
    if (dataBaseVazia()) {
        ui::Dialogs::instance().warning(u"ATENÇÃO: É necessário informar a Data Base. Por favor verifique."_s,
                                        Advertencia);
        ui::Abort();
    }
    if (mmJustificativa->text().size() < 10) {
        ui::Dialogs::instance().warning(
            u"ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."_s, Advertencia);
        ui::Abort();
    }
    // Passes neither the "V" nor the "I" that preview and print use. The result is kept, so a
    // later preview or print reuses this boleto.
    NovoBoletoGerado = m_boleto->GerarBoleto(u"M"_s, u"N"_s, rdgValorDocumento->itemIndex(), dataBase(),
                                             mmJustificativa->text(), true, true, false);
    // Without a boleto no notification is generated. The flag is still false, so the button can be
    // tried again.
    if (!NovoBoletoGerado)
        return;
    if (m_boleto->GerarNotificacaoEnvioBoleto(SequencialTitulo, true))
        ui::Dialogs::instance().information(u"Notificação de Envio de E-mail gerado com sucesso!"_s, Informacao);
    else
        ui::Dialogs::instance().error(u"Falha ao gerar Notificação de Envio de E-mail."_s, Erro);
}

} // namespace korva
