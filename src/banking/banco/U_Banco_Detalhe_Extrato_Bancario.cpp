/*
 * Edits one statement text of a bank together with the credit and the debit history tied to it.
 * Both sides run through the same code: a Lado record carries what differs between them, and a
 * bool argument picks the record. A code typed by hand is checked when its field is left, in
 * HistoricoExit, which also writes the description into the row; a code picked in
 * HistoricoPesquisa is stored first and then goes through that same check. Everything is read from
 * and written to MainTable, so the checks work on the row's values, not on the text of the
 * widgets.
 */
#include "banking/banco/U_Banco_Detalhe_Extrato_Bancario.h"

#include "banking/banco/CamposBanco.h"
#include "db/Field.h"
#include "db/Query.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QFormLayout>
#include <QHBoxLayout>

namespace korva {

TF_Banco_Detalhe_Extrato_Bancario* F_Banco_Detalhe_Extrato_Bancario = nullptr;

namespace {

// The two sides of a statement line: the column, the description, the species kind and its word.
struct Lado {
    // Column of the edited row that holds the history's code; the search writes its choice here
    // too.
    const char* campo;
    // Column that shows the history's text. HistoricoExit fills it, the user cannot type in it.
    const char* descricao;
    // Required ESPECIE_MOVIMENTO.TIPO. It is pasted into the search SQL between quotes, so it has
    // to stay a plain literal without a quote in it.
    const char* tipo;
    // Word for the refusal message. It holds accents, hence fromUtf8 where the column names use
    // fromLatin1.
    const char* palavra;
};
const Lado kCredito{"CODIGO_HISTORICO_BANCARIO", "DESC_HIST_CRE", "C", "Crédito"};
const Lado kDebito{"CODIGO_HISTORICO_BANCARIO_DEB", "DESC_HIST_DEB", "D", "Débito"};

} // namespace

TF_Banco_Detalhe_Extrato_Bancario::TF_Banco_Detalhe_Extrato_Bancario(QWidget* parent, ui::DataSource* ds)
    : TF_DetailGrid2(parent)
{
    setObjectName(QStringLiteral("F_Banco_Detalhe_Extrato_Bancario"));
    setWindowTitle(QStringLiteral("Banco Extrato Bancário"));
    auto* corpo = new QWidget(this);
    auto* f = new QFormLayout(corpo);
    const auto edit = [&](const char* nome, const char* campo, int largura) {
        return banco::CampoBanco(corpo, ds, nome, campo, largura);
    };
    edtDescricao = edit("edtDescricao", "HISTORICO_CORRESPONDENTE", 0);
    edtDescricao->setCharCase(ui::CharCase::Upper);
    edtDescricao->setMaxLength(100);
    f->addRow(QStringLiteral("Descrição"), edtDescricao);
    // The last two parameters are references to the member pointers, so each call assigns the
    // members; the handlers below can be attached only after both calls.
    const auto historico = [&](const Lado& l, const char* nome, const char* rotulo, ui::DBEdit*& codigo, ui::SpeedButton*& b) {
        codigo = edit(nome, l.campo, 80);
        b = new ui::SpeedButton(QStringLiteral("..."), corpo);
        // Cuts the three-letter prefix: "edtHistoricoCredito" becomes "HistoricoCredito" and the
        // button "btnHistoricoCredito". A name passed here needs such a prefix.
        b->setObjectName(QStringLiteral("btn") + QString::fromLatin1(nome).mid(3));
        auto* d = edit("", l.descricao, 0);
        d->setObjectName(QStringLiteral("edt") + QString::fromLatin1(l.descricao));
        d->setReadOnly(true);
        d->setFocusPolicy(Qt::NoFocus);
        auto* h = new QHBoxLayout;
        h->addWidget(codigo);
        h->addWidget(b);
        h->addWidget(d, 1);
        f->addRow(QString::fromUtf8(rotulo), h);
        ui::ligaTeclaBusca(codigo, b);
    };
    historico(kCredito, "edtHistoricoCredito", "Histórico Bancário Crédito", edtHistoricoCredito, btnHistoricoCredito);
    historico(kDebito, "edtHistoricoDebito", "Histórico Bancário Débito", edtHistoricoDebito, btnHistoricoDebito);
    edtHistoricoCredito->onExit = [this](QObject*) { HistoricoExit(true); };
    edtHistoricoDebito->onExit = [this](QObject*) { HistoricoExit(false); };
    ui::on(btnHistoricoCredito, &QAbstractButton::clicked, this, [this] { HistoricoPesquisa(true); });
    ui::on(btnHistoricoDebito, &QAbstractButton::clicked, this, [this] { HistoricoPesquisa(false); });
    f->addRow(QString(), banco::MarcaBanco(corpo, ds, "ckbAtualizaExtrato", QStringLiteral("Atualiza Extrato"),
                                           "ATUALIZA_EXTRATO"));
    f->addRow(QString(), banco::OpcoesBanco(corpo, ds, "rgFormaBusca", QStringLiteral("Forma Busca"),
                                            {QStringLiteral("Texto Exato"), QStringLiteral("Texto Iniciado Por")},
                                            "FORMA_BUSCA_HIST_BANCARIO"));
    mainLayout()->addWidget(corpo, 1);
    resize(560, 240);
    FirstTabField = edtDescricao;
}

void TF_Banco_Detalhe_Extrato_Bancario::FormShow(QObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    ui::setActiveControl(this, edtDescricao);
}

void TF_Banco_Detalhe_Extrato_Bancario::B_NovoClick(QObject* Sender)
{
    TF_DetailGrid2::B_NovoClick(Sender);
    ui::setActiveControl(this, edtDescricao);
}

// Looks up the code in the row and either fills the description or refuses with a message, the
// focus back on the code and an abort.
void TF_Banco_Detalhe_Extrato_Bancario::HistoricoExit(bool Credito)
{
    const Lado& l = Credito ? kCredito : kDebito;
    db::Query& h = *MainTable;
    // Outside edit or insert there is nothing to check, and the description could not be written.
    if (!DetailSave::editing(&h))
        return;
    const db::Field& codigo = h.fieldByName(QString::fromLatin1(l.campo));
    db::Field& descricao = h.fieldByName(QString::fromLatin1(l.descricao));
    // No code is a valid choice; the old description must go with it, or it would describe a
    // history no longer set.
    if (codigo.asString().isEmpty()) {
        descricao.clear();
        return;
    }
    db::Query q;
    // The LEFT JOIN keeps a history without a species in the result. Its TIPO is then null, so it
    // is refused as the wrong kind and not as nonexistent.
    q.setSql(QStringLiteral("SELECT /*PRG #3467*/ H.DESCRICAO, E.TIPO FROM KORVA_FIN.HISTORICO_BANCARIO H"
                            " LEFT JOIN KORVA_FIN.ESPECIE_MOVIMENTO E ON E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO"
                            " WHERE H.CODIGO_HISTORICO_BANCARIO = :CODIGO"));
    q.paramByName(QStringLiteral("CODIGO")).setAsFloat(codigo.asFloat());
    q.open();
    QWidget* campo = Credito ? edtHistoricoCredito : edtHistoricoDebito;
    // The lines after each call rely on Abort not returning: an empty result must not reach the
    // TIPO test, nor a wrong kind the description.
    const auto recusa = [&](const QString& texto) {
        ui::Dialogs::instance().information(texto);
        ui::setActiveControl(this, campo);
        ui::Abort();
    };
    if (q.isEmpty())
        recusa(QStringLiteral("Histórico Bancário Inexistente."));
    if (q.fieldByName(QStringLiteral("TIPO")).asString() != QLatin1String(l.tipo))
        recusa(QStringLiteral("Histórico Bancário não é do tipo '") + QString::fromUtf8(l.palavra) + QStringLiteral("'."));
    descricao.setValue(q.fieldByName(QStringLiteral("DESCRICAO")).value());
}

void TF_Banco_Detalhe_Extrato_Bancario::HistoricoPesquisa(bool Credito)
{
    const Lado& l = Credito ? kCredito : kDebito;
    ui::setActiveControl(this, Credito ? edtHistoricoCredito : edtHistoricoDebito);
    const QString sql = QStringLiteral("SELECT /*PRG #3467*/ H.DESCRICAO \"Descrição\", H.CODIGO_HISTORICO_BANCARIO \"Código\""
                                       " FROM KORVA_FIN.HISTORICO_BANCARIO H JOIN KORVA_FIN.ESPECIE_MOVIMENTO E"
                                       " ON E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO"
                                       " WHERE H.DESCRICAO LIKE :WordSearch AND E.TIPO = '%1' ORDER BY H.DESCRICAO")
                            .arg(QLatin1String(l.tipo));
    // The 2 points at the second column, "Código", since the first one is only there to be read by
    // the user. Without a choice the row stays as it was.
    if (!banco::EscolheNaPesquisa(sql, 2, true, *MainTable, l.campo))
        return;
    HistoricoExit(Credito);
}

} // namespace korva
