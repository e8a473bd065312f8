/*
 * Lets the user pick one invoice issued ahead for the current load list and hands it to the
 * database routine that bills the list with it. The number edit, the search button and F3 all end
 * in edtNotaFiscalExit, which queries the candidate invoices and fills the edit, the label and
 * SequencialNotaFiscalAntecipada together. That key is the dialog's result: faturamentoAntecipado
 * reads it after the modal run, and 0 means nothing was chosen. m_escolhida tells the exit handler
 * whether to look up by the key just picked in the search or by the number typed.
 */
#include "billing/faturamento/U_FaturamentoAntecipadoContainer.h"

#include "billing/faturamento/U_Faturamento.h"
#include "core/U_KORVA.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal5.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QRegularExpressionValidator>

#include <memory>

namespace korva {

namespace {

// The invoices of the load list's customers issued ahead and tied to no
// order yet, whose order is no container order itself.
const QString kCandidatas = QStringLiteral(R"sql(  FROM KORVA_MAT.NOTA_SAIDA NS
  JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
 WHERE (NF.SITUACAO = 'A' OR (NF.SITUACAO = 'D' AND NF.FORMA_EMISSAO <> 1))
   AND NS.CODIGO_CLIENTE IN (SELECT P.CODIGO_CLIENTE FROM KORVA_VEN.PEDIDO P
                              WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)
   AND NS.SEQUENCIAL_PEDIDO_FATURADO IS NULL
   AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.CONTAINER C WHERE C.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO))sql");

// Has the same shape as the input mask of the two date edits. A blank or half-filled mask, or a
// day such as 31/02/2024, does not parse and gives a null date.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

} // namespace

TF_FaturamentoAntecipadoContainer::TF_FaturamentoAntecipadoContainer(TF_Faturamento& faturamento)
    : TF_Single_Form5(&faturamento), m_faturamento(faturamento)
{
    setupUi();
}

TF_FaturamentoAntecipadoContainer::~TF_FaturamentoAntecipadoContainer() = default;

void TF_FaturamentoAntecipadoContainer::setupUi()
{
    setObjectName(QStringLiteral("F_FaturamentoAntecipadoContainer"));
    setWindowTitle(QStringLiteral("Faturamento Antecipado"));

    B_Confirma = Band.addButton(QStringLiteral("B_Confirma"), QStringLiteral("&Confirmar"),
                                QStringLiteral("Confirmar Faturamento Antecipado"));
    ui::on(B_Confirma, &QAbstractButton::clicked, this, [this] { B_ConfirmaClick(B_Confirma); });

    auto* painel = new QWidget(this);
    auto* form = new QFormLayout(painel);

    txtEmpresa = new QLabel(painel);
    txtEmpresa->setObjectName(QStringLiteral("txtEmpresa"));
    db::Query* empresa = m_faturamento.Q_Empresa;
    // The label stays empty when the company query is closed or has no row; reading the field
    // needs a current row.
    if (empresa->active() && !empresa->isEmpty())
        txtEmpresa->setText(empresa->fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString());
    form->addRow(QStringLiteral("Empresa"), txtEmpresa);

    auto* linhaNota = new QHBoxLayout;
    edtNotaFiscal = new ui::Edit(painel);
    edtNotaFiscal->setObjectName(QStringLiteral("edtNotaFiscal"));
    edtNotaFiscal->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,15}")),
                                                                 edtNotaFiscal));
    edtNotaFiscal->onExit = [this](QObject* s) { edtNotaFiscalExit(s); };
    // The edit's key presses pass through eventFilter of this dialog, which is how F3 opens the
    // search.
    edtNotaFiscal->installEventFilter(this);
    btnNotaFiscal = new ui::SpeedButton(QStringLiteral("..."), painel);
    btnNotaFiscal->setObjectName(QStringLiteral("btnNotaFiscal"));
    ui::on(btnNotaFiscal, &QAbstractButton::clicked, this, [this] { btnNotaFiscalClick(btnNotaFiscal); });
    txtNotaFiscal = new QLabel(painel);
    txtNotaFiscal->setObjectName(QStringLiteral("txtNotaFiscal"));
    linhaNota->addWidget(edtNotaFiscal);
    linhaNota->addWidget(btnNotaFiscal);
    linhaNota->addWidget(txtNotaFiscal, 1);
    form->addRow(QStringLiteral("Nota Fiscal"), linhaNota);

    auto* linhaPeriodo = new QHBoxLayout;
    ckbPeriodo = new QCheckBox(QStringLiteral("Período"), painel);
    ckbPeriodo->setObjectName(QStringLiteral("ckbPeriodo"));
    // Starts with the period on and both date edits writable, which agrees with what
    // ckbPeriodoClick sets for a ticked box.
    ckbPeriodo->setChecked(true);
    ui::on(ckbPeriodo, &QAbstractButton::clicked, this, [this] { ckbPeriodoClick(ckbPeriodo); });
    edtDataInicial = new ui::Edit(painel);
    edtDataInicial->setObjectName(QStringLiteral("edtDataInicial"));
    edtDataFinal = new ui::Edit(painel);
    edtDataFinal->setObjectName(QStringLiteral("edtDataFinal"));
    // With this mask an empty edit still returns its separators as text, so emptiness is tested
    // through data() and a null date, not through isEmpty().
    for (ui::Edit* e : {edtDataInicial, edtDataFinal})
        e->setInputMask(QStringLiteral("99/99/9999;_"));
    linhaPeriodo->addWidget(ckbPeriodo);
    linhaPeriodo->addWidget(edtDataInicial);
    linhaPeriodo->addWidget(edtDataFinal);
    form->addRow(linhaPeriodo);

    mainLayout()->addWidget(painel);
}

double TF_FaturamentoAntecipadoContainer::romaneio() const
{
    // Asked from the invoicing screen at each call rather than kept, so the searches here and the
    // billing call in faturamentoAntecipado go by the same source.
    return m_faturamento.RomaneioCorrente();
}

QDate TF_FaturamentoAntecipadoContainer::data(const ui::Edit* edit)
{
    return QDate::fromString(edit->text(), kFormatoData);
}

void TF_FaturamentoAntecipadoContainer::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    // Each showing starts with no invoice, so a key from an earlier showing cannot be confirmed.
    SequencialNotaFiscalAntecipada = 0;
}

void TF_FaturamentoAntecipadoContainer::ckbPeriodoClick(QObject*)
{
    // Unticking must also empty the dates: btnNotaFiscalClick decides on the period filter from
    // the dates themselves, not from the box. Dates left behind would go on narrowing the search.
    const bool periodo = ckbPeriodo->isChecked();
    for (ui::Edit* e : {edtDataInicial, edtDataFinal}) {
        e->setReadOnly(!periodo);
        QPalette p = e->palette();
        // Read-only edits take the form's button colour so that they look disabled; the colour
        // comes from the form's palette, so ticking the box again brings back the normal base.
        p.setColor(QPalette::Base, palette().color(periodo ? QPalette::Base : QPalette::Button));
        e->setPalette(p);
        if (!periodo)
            e->clear();
    }
}

void TF_FaturamentoAntecipadoContainer::btnNotaFiscalClick(QObject*)
{
    // F3 arrives here without going through the button, so the disabled state has to be tested in
    // code for the shortcut to respect it.
    if (!btnNotaFiscal->isEnabled())
        return;
    const QDate inicial = data(edtDataInicial);
    const QDate final_ = data(edtDataFinal);
    // A ticked period needs both ends. With 01/03/2024 and a blank final date the search is
    // refused and the focus goes to the initial date.
    if (ckbPeriodo->isChecked() && (inicial.isNull() || final_.isNull())) {
        ui::Dialogs::instance().warning(
            QStringLiteral("ATENÇÃO! É necessário preencher a Data Inicial e a Data Final. Por favor verifique."));
        edtDataInicial->setFocus();
        return;
    }
    edtNotaFiscal->setFocus();

    // True here means two valid dates; it governs both the extra SQL condition and the binding of
    // its parameters, which must go together.
    const bool comPeriodo = !inicial.isNull() && !final_.isNull();
    // kCandidatas ends inside its WHERE clause, so further conditions are appended as AND and
    // ORDER BY has to come last. The first column is the invoice key, which identifies the picked
    // row afterwards.
    QString sql = QStringLiteral("SELECT /*PRG# 4405*/ NS.SEQUENCIAL_NOTA_SAIDA ROWID, NS.NOTA_SAIDA \"Nota Saída\", "
                                 "NS.DATA_SAIDA \"Data Saída\"\n") +
                  kCandidatas;
    // The day of DATA_SAIDA counts, whatever its time.
    if (comPeriodo)
        sql += QStringLiteral("\n   AND NS.DATA_SAIDA::pg_catalog.date"
                              " BETWEEN :DATA_INICIAL::pg_catalog.date AND :DATA_FINAL::pg_catalog.date");
    sql += QStringLiteral("\n ORDER BY NS.DATA_SAIDA DESC");

    db::Query* busca = F_PesquisaGlobal5->Query;
    busca->close();
    busca->setSql(sql);
    busca->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio());
    // The two date parameters exist in the text only when the period condition was appended, so
    // they are bound under the same test.
    if (comPeriodo) {
        busca->paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(inicial);
        busca->paramByName(QStringLiteral("DATA_FINAL")).setAsDate(final_);
    }
    const QVariant escolhido = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch);
    // Nothing picked: the key, the number and the label are left as they were.
    if (escolhido.isNull())
        return;
    // The picked value is compared as text with the key column, and the key found becomes the
    // chosen invoice.
    SequencialNotaFiscalAntecipada =
        BuscaValor(QStringLiteral("KORVA_MAT.NOTA_SAIDA"), QStringLiteral("SEQUENCIAL_NOTA_SAIDA"),
                   QStringLiteral("SEQUENCIAL_NOTA_SAIDA::text"), QString(), escolhido.toString())
            .toDouble();
    // Set before the call, because edtNotaFiscalExit reads it to search by key. Without it the old
    // content of the edit would be searched, or an empty edit would end the call at once.
    m_escolhida = true;
    edtNotaFiscalExit(edtNotaFiscal);
}

void TF_FaturamentoAntecipadoContainer::edtNotaFiscalKeyDown(QObject* Sender, int Key)
{
    if (Key == Qt::Key_F3)
        btnNotaFiscalClick(Sender);
}

bool TF_FaturamentoAntecipadoContainer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtNotaFiscal && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F3) {
            ui::guard([&] { edtNotaFiscalKeyDown(edtNotaFiscal, key); });
            // F3 is consumed here and does not reach the edit; other keys go on to the base class.
            return true;
        }
    }
    return TF_Single_Form5::eventFilter(watched, event);
}

void TF_FaturamentoAntecipadoContainer::edtNotaFiscalExit(QObject*)
{
    // The flag is read and cleared before anything can return, so it serves one load. The next
    // time the user leaves the edit, the typed number counts again.
    const bool escolhida = m_escolhida;
    m_escolhida = false;
    // Leaving an empty edit is no search.
    if (!escolhida && edtNotaFiscal->text().trimmed().isEmpty())
        return;

    db::Query q;
    // Typed numbers pass the same candidate conditions as the search, so an invoice of another
    // customer or one already tied to an order is reported as not found. The two forms differ in
    // the last condition but share the parameter name CHAVE.
    q.setSql(QStringLiteral("SELECT /*PRG# 4405*/ NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA,\n"
                            "       concat(NS.NOTA_SAIDA, '-', TO_CHAR(NS.DATA_SAIDA, 'DD/MM/YYYY')) DESCRICAO\n") +
             kCandidatas +
             (escolhida ? QStringLiteral("\n   AND NS.SEQUENCIAL_NOTA_SAIDA = :CHAVE")
                        : QStringLiteral("\n   AND NS.NOTA_SAIDA = :CHAVE")));
    q.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio());
    if (escolhida)
        q.paramByName(QStringLiteral("CHAVE")).setAsFloat(SequencialNotaFiscalAntecipada);
    else
        q.paramByName(QStringLiteral("CHAVE")).setAsFloat(edtNotaFiscal->text().trimmed().toDouble());
    q.open();
    // A failed lookup drops the previous choice as well: key, number and label are cleared
    // together, so what is shown and what would be confirmed stay in step.
    if (q.isEmpty()) {
        SequencialNotaFiscalAntecipada = 0;
        edtNotaFiscal->clear();
        txtNotaFiscal->clear();
        ui::Dialogs::instance().warning(QStringLiteral("ATENÇÃO! Nota Fiscal não localizada. Por favor verifique."));
        return;
    }
    // The edit is rewritten from the row found: 00123 is searched as 123 and then shows the stored
    // number.
    edtNotaFiscal->setText(q.fieldByName(QStringLiteral("NOTA_SAIDA")).asString());
    SequencialNotaFiscalAntecipada = q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat();
    txtNotaFiscal->setText(q.fieldByName(QStringLiteral("DESCRICAO")).asString());
}

void TF_FaturamentoAntecipadoContainer::B_ConfirmaClick(QObject*)
{
    // Accepts without testing the key; faturamentoAntecipado refuses a key of 0 after the dialog
    // closes.
    done(QDialog::Accepted);
}

void TF_FaturamentoAntecipadoContainer::B_SairClick(QObject* Sender)
{
    // Leaving through this button discards the choice before the base class handles the exit.
    SequencialNotaFiscalAntecipada = 0;
    TF_Single_Form5::B_SairClick(Sender);
}

void TF_Faturamento::faturamentoAntecipado()
{
    // The dialog object outlives its modal run, because the chosen key is read from it afterwards.
    auto dialogo = std::make_unique<TF_FaturamentoAntecipadoContainer>(*this);
    if (ui::Dialogs::instance().showModal(dialogo.get()) != QDialog::Accepted)
        return;
    // Confirming with no invoice found ends here with the key at 0, and the billing routine is not
    // called.
    if (dialogo->SequencialNotaFiscalAntecipada <= 0) {
        ui::Dialogs::instance().error(
            QStringLiteral("ATENÇÃO! Nota Fiscal Antecipada não informada. O Faturamento será abortado."));
    } else {
        db::Query bloco;
        // The routine is a function called through SELECT, so opening the query is what runs it.
        bloco.setSql(QStringLiteral("SELECT /*PRG# 4405*/ KORVA_VEN.PKG_NOTA_SAIDA__FATURAMENTO_ANTECIPADO("
                                    ":SEQUENCIAL_ROMANEIO::numeric, :NOTA_ANTECIPADA::numeric)"));
        bloco.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(RomaneioCorrente());
        bloco.paramByName(QStringLiteral("NOTA_ANTECIPADA")).setAsFloat(dialogo->SequencialNotaFiscalAntecipada);
        bloco.open();
    }
    // Reopened after the billing call and also after the error message, so the screen shows the
    // load lists as they now stand.
    Q_Romaneio->close();
    Q_Romaneio->open();
}

} // namespace korva
