// "Favorecido": a payee other than the supplier, one of the third parties
// whose bank account the supplier registered, with that account's data.
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "framework/C_PesquisaGlobal5.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/EditMask.h"
#include "ui/Abort.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>

namespace korva {

namespace {

// The payee accounts of the title's supplier, for the search.
const char* const kSqlFavorecidos = R"sql(SELECT /*PRG #4044*/ P.CODIGO_FORNECEDOR "Código", P.RAZAO_SOCIAL "Razão Social",
       C.CONTA || '-' || C.DIGITO_CONTA "Conta", C.AGENCIA || '-' || C.DIGITO_AGENCIA "Agência", P.CGC "CNPJ"
  FROM KORVA_FIN.CONTA_CORRENTE_ENTIDADE C
  JOIN KORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE AND F.CODIGO_FORNECEDOR = :FORNECEDOR
  JOIN KORVA_MAT.FORNECEDOR P ON P.ID_ENTIDADE = C.ID_ENTIDADE_FAVORECIDO)sql";

// The first account of that payee for the supplier, every value as text.
const char* const kSqlFavorecido = R"sql(SELECT /*PRG #4044*/ COALESCE(P.ID_ENTIDADE::text, ''), COALESCE(P.RAZAO_SOCIAL, ''),
       COALESCE(P.CGC, ''), COALESCE(P.TIPO_PESSOA, ''), COALESCE(C.CODIGO_BANCO::text, ''), COALESCE(C.AGENCIA, ''),
       COALESCE(C.DIGITO_AGENCIA, ''), COALESCE(C.CONTA, ''), COALESCE(C.DIGITO_CONTA, ''), COALESCE(B.NOME, ''),
       COALESCE(C.TIPO_PESSOA, '')
  FROM KORVA_FIN.CONTA_CORRENTE_ENTIDADE C
  JOIN KORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE AND F.CODIGO_FORNECEDOR = :FORNECEDOR
  JOIN KORVA_MAT.FORNECEDOR P ON P.ID_ENTIDADE = C.ID_ENTIDADE_FAVORECIDO AND P.CODIGO_FORNECEDOR = :FAVORECIDO
  LEFT JOIN KORVA_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO
 ORDER BY C.ID_CONTA_CORRENTE_ENTIDADE
 LIMIT 1)sql";

// Builds one edit bound to a title field through the data source, so the caller never copies
// values into it. With `leitura` true the edit is read-only, drawn in the button colour and
// refuses focus, which keeps it out of the tab order; its content then comes only from what is
// written to the dataset field.
ui::DBEdit* campo(QWidget* pai, ui::DataSource* ds, const char* nome, const char* campo, bool leitura)
{
    auto* e = new ui::DBEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setDataSource(ds);
    e->setDataField(QString::fromLatin1(campo));
    if (leitura) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setStyleSheet(QStringLiteral("background-color: palette(button);"));
    }
    return e;
}

} // namespace

// Needs PageControl1 and TabSheet2 to exist already, since the page is placed relative to
// TabSheet2. The payee code is the one editable field; the others are read-only and get their
// values from edtFavorecidoExit through the dataset.
void TF_Titulo_Pagar_Detalhe::montaFavorecido(ui::DataSource* ds)
{
    tbFavorecido = new QWidget(PageControl1);
    tbFavorecido->setObjectName(QStringLiteral("tbFavorecido"));
    auto* g = new QGridLayout(tbFavorecido);
    g->addWidget(new QLabel(QStringLiteral("Favorecido"), tbFavorecido), 0, 0);
    edtFavorecido = campo(tbFavorecido, ds, "edtFavorecido", "CODIGO_FAVORECIDO", false);
    edtFavorecido->setFixedWidth(90);
    g->addWidget(edtFavorecido, 0, 1);
    btnFavorecido = new ui::SpeedButton(QStringLiteral("..."), tbFavorecido);
    btnFavorecido->setObjectName(QStringLiteral("btnFavorecido"));
    g->addWidget(btnFavorecido, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Razão Social"), tbFavorecido), 1, 0);
    g->addWidget(campo(tbFavorecido, ds, "edtRazaoFavorecido", "RAZAO_FAVORECIDO", true), 1, 1, 1, 3);
    lblCNPJ = new QLabel(QStringLiteral("CNPJ"), tbFavorecido);
    lblCNPJ->setObjectName(QStringLiteral("lblCNPJ"));
    g->addWidget(lblCNPJ, 2, 0);
    edtCgcFavorecido = campo(tbFavorecido, ds, "edtCgcFavorecido", "CGC_FAVORECIDO", true);
    edtCgcFavorecido->setFixedWidth(160);
    g->addWidget(edtCgcFavorecido, 2, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Banco"), tbFavorecido), 3, 0);
    g->addWidget(campo(tbFavorecido, ds, "edtBancoFavorecido", "BANCO_FAV", true), 3, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Agência"), tbFavorecido), 4, 0);
    g->addWidget(campo(tbFavorecido, ds, "edtAgenciaFavorecido", "CODIGO_AGENCIA_FAV", true), 4, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Conta"), tbFavorecido), 5, 0);
    g->addWidget(campo(tbFavorecido, ds, "edtContaFavorecido", "CONTA_CORRENTE_FAV", true), 5, 1, 1, 2);
    // Column 3 and the empty row 6 take the spare space, so the fixed-width code and document
    // fields stay at the top left when the form grows.
    g->setColumnStretch(3, 1);
    g->setRowStretch(6, 1);
    // With TabSheet2 at index 1, the page lands at index 2. If TabSheet2 were not in PageControl1,
    // indexOf would give -1 and the page would come first.
    PageControl1->insertTab(PageControl1->indexOf(TabSheet2) + 1, tbFavorecido, QStringLiteral("Favorecido"));
    ui::on(btnFavorecido, &QAbstractButton::clicked, this, [this] { btnFavorecidoClick(); });
    // A typed code is looked up when the field is left; a code picked in the search goes through
    // the same method, so both fill the title alike.
    edtFavorecido->onExit = [this](QObject*) { edtFavorecidoExit(); };
    ui::ligaTeclaBusca(edtFavorecido, btnFavorecido);
}

// Sets label and input mask from the person type, then reloads the document from the dataset. "J"
// gives CNPJ with its configured mask and "F" gives CPF with its own; anything else, such as an
// empty type, shows the label CPF without a mask.
void TF_Titulo_Pagar_Detalhe::MascaraFavorecido(const QString& TipoPessoa)
{
    lblCNPJ->setText(TipoPessoa == QLatin1String("J") ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
    const QString mascara = TipoPessoa == QLatin1String("J")   ? BuscaConfig(QStringLiteral("MASCARA_CNPJ")).toString()
                            : TipoPessoa == QLatin1String("F") ? BuscaConfig(QStringLiteral("MASCARA_CPF")).toString()
                                                               : QString();
    // An empty mask removes the former one, so a document of unknown type is shown unformatted.
    edtCgcFavorecido->setInputMask(mascara.isEmpty() ? QString() : ui::EditMask::parse(mascara).inputMask);
    // The mask formats the document's own digits, not what the former mask made of them.
    edtCgcFavorecido->setText(titulo().fieldByName(QStringLiteral("CGC_FAVORECIDO")).asString());
}

// Runs no lookup: the person type was stored in the title by edtFavorecidoExit, so the mask can be
// rebuilt from the record alone.
void TF_Titulo_Pagar_Detalhe::AbreFavorecido()
{
    // A consultation shows the payee without a search.
    btnFavorecido->setEnabled(AtivaOuDesativa);
    edtFavorecido->setReadOnly(!AtivaOuDesativa);
    MascaraFavorecido(titulo().fieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO_CCE")).asString());
}

// Lets the user pick a payee among the supplier's registered accounts, stores the code in the
// title and hands over to edtFavorecidoExit for the rest. The list is filtered by supplier, so a
// null or zero supplier stops here with an error.
void TF_Titulo_Pagar_Detalhe::btnFavorecidoClick()
{
    db::Query& t = titulo();
    const db::Field& fornecedor = t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR"));
    if (fornecedor.isNull() || fornecedor.asFloat() == 0) {
        ui::Dialogs::instance().error(QStringLiteral("Informe o Fornecedor!"));
        return;
    }
    edtFavorecido->setFocus();
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    const QString sql = QString::fromUtf8(kSqlFavorecidos);
    db::Query* busca = F_PesquisaGlobal5->Query;
    // The search form is created once and reused, so its query may still hold an earlier
    // statement. The new SQL must be set before FORNECEDOR is bound, because the parameter belongs
    // to that statement.
    busca->close();
    busca->setSql(sql);
    busca->paramByName(QStringLiteral("FORNECEDOR")).setAsFloat(fornecedor.asFloat());
    const QVariant escolhido = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, QString());
    // Nothing chosen: the title keeps its values and is not even put into edit mode.
    if (escolhido.isNull())
        return;
    if (!editando())
        t.edit();
    t.fieldByName(QStringLiteral("CODIGO_FAVORECIDO")).setValue(escolhido);
    // Called directly so that the payee's data follows the new code at once, without waiting for
    // the field to be left.
    edtFavorecidoExit();
}

// Looks up the payee code for the current supplier and copies name, document and bank account into
// the title. A null or zero code returns before any query, so the field can be left empty without
// a warning.
void TF_Titulo_Pagar_Detalhe::edtFavorecidoExit()
{
    db::Query& t = titulo();
    const db::Field& favorecido = t.fieldByName(QStringLiteral("CODIGO_FAVORECIDO"));
    if (favorecido.isNull() || favorecido.asFloat() == 0)
        return;
    db::Params p;
    p.add(QStringLiteral("FORNECEDOR"), db::DataType::Float)
        .setValue(t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat());
    p.add(QStringLiteral("FAVORECIDO"), db::DataType::Float).setValue(favorecido.asFloat());
    const db::Result r = db::Session::defaultSession()->exec(QString::fromUtf8(kSqlFavorecido), p);
    if (!editando())
        t.edit();
    const auto poe = [&t](const char* c, const QString& v) { t.fieldByName(QLatin1String(c)).setAsString(v); };
    if (r.rows() == 0) {
        // The displayed payee data is cleared before the warning, so the rejected code is not
        // shown beside another payee's name and account.
        for (const char* c : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
            t.fieldByName(QLatin1String(c)).clear();
        ui::Dialogs::instance().warning(QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"));
        // Must not return: the code below reads row 0, which does not exist here.
        ui::Abort();
    }
    // Indexes follow the column order of kSqlFavorecido, so the two must change together. Column
    // 10 is the person type of the account; column 3, the one from the payee's own record, is not
    // used.
    const QString banco = r.text(0, 4), agencia = r.text(0, 5), digitoAgencia = r.text(0, 6), conta = r.text(0, 7),
                  digitoConta = r.text(0, 8), tipo = r.text(0, 10);
    // Puts the new mask in place before the document is written; an 11-digit CPF mask would cut a
    // 14-digit CNPJ. The edit still shows the former document at this point.
    MascaraFavorecido(tipo);
    poe("RAZAO_FAVORECIDO", r.text(0, 1));
    poe("CGC_FAVORECIDO", r.text(0, 2));
    poe("BANCO_FAV", banco + QLatin1Char('-') + r.text(0, 9));
    // Joined for display: agency 1234 with digit 5 becomes "1234-5", and with no digit "1234-",
    // since the query turns nulls into empty text.
    poe("CODIGO_AGENCIA_FAV", agencia + QLatin1Char('-') + digitoAgencia);
    poe("CONTA_CORRENTE_FAV", conta + QLatin1Char('-') + digitoConta);
    // The CCE fields keep the same account in separate parts, without the hyphens or the bank
    // name.
    poe("CODIGO_BANCO_FAVORECIDO_CCE", banco);
    poe("TIPO_PESSOA_FAVORECIDO_CCE", tipo);
    poe("AGENCIA_FAVORECIDO_CCE", agencia);
    poe("DIGITO_AGENCIA_CCE", digitoAgencia);
    poe("CONTA_FAVORECIDO_CCE", conta);
    poe("DIGITO_CONTA_FAVORECIDO_CCE", digitoConta);
    // Repeated because CGC_FAVORECIDO only now holds the new document, which this call loads into
    // the edit under the mask.
    MascaraFavorecido(tipo);
}

} // namespace korva
