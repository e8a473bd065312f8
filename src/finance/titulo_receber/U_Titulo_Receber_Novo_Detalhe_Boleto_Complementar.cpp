/*
 * Lets the user derive a complementary or substitute title from the title open in the detail
 * screen, then view, print or undo it. FormShow copies the model's bank, account, species and due
 * date into the fields, and the exit handlers keep each code, its label and the account key in
 * step. B_GravarClick validates bank and account again and calls a database routine inside a
 * transaction; the same button then becomes the undo. Generated titles are read back through one
 * query that the detail view and the printing share, so it is reopened before each use.
 */
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include "banking/U_EdocImpressaoBoleto.h"
#include "banking/U_EdocImpressaoBoletoSql.h"
#include "banking/U_PlugBoleto.h"
#include "banking/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Fiscal.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Estilo.h"
#include "framework/ToolBarBand.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QToolBar>

#include <memory>

namespace korva {

TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar* F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar = nullptr;

namespace {

using titulo_receber::sessao;

const QString kBancoInvalido = QStringLiteral("Banco inválido! Verifique!");

// The titles made from the model: destinations of its conversions.
const QString kSqlGerados = QStringLiteral(
    "SELECT /*PRG# 6085*/ T.*, CC.NUMERO_CONTA,\n"
    "       T.CODIGO_EMPRESA_LOCAL || ' - ' || EL.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM,\n"
    "       T.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,\n"
    "       ET.CODIGO_ESPECIE || ' - ' || ET.DESCRICAO DESCRICAO_ESPECIE_TITULO,\n"
    "       T.CODIGO_CLIENTE || ' - ' || C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\n"
    "       T.CODIGO_CLIENTE_EMITENTE || ' - ' || CE.RAZAO_SOCIAL EMITENTE,\n"
    "       T.CODIGO_REPRESENTANTE || ' - ' || R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE,\n"
    "       T.CODIGO_EMPENHO || ' - ' || EM.DESCRICAO DESCRICAO_EMPENHO,\n"
    "       T.CODIGO_OBJETO_CUSTO::text DESCRICAO_OBJETO_CUSTO,\n"
    "       T.ID_ESPECIE_COBRANCA || ' - ' || EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,\n"
    "       T.CODIGO_BANCO || ' - ' || B.NOME NOME_BANCO, CC.NUMERO_CONTA || ' - ' || CC.NOME NOME_CONTA_CORRENTE,\n"
    "       T.CODIGO_INDICE || ' - ' || I.DESCRICAO DESCRICAO_INDICE,\n"
    "       korva_fin.pkg_titulo_receber__valor_atualizado(T.SEQUENCIAL_TITULO_RECEBER,"
    " date_trunc('day', korva.sysdate())) VALOR_ATUALIZADO,\n"
    "       SUBSTR(T.OBSERVACAO, 1, 250) DESC_OBSERVACAO\n"
    "  FROM KORVA_FIN.TITULO_RECEBER T\n"
    "  LEFT JOIN KORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE\n"
    "  LEFT JOIN KORVA_FIS.EMPRESA EL ON EL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL\n"
    "  LEFT JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
    "  LEFT JOIN KORVA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
    "  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
    "  LEFT JOIN KORVA_FIN.CLIENTE CE ON CE.CODIGO_CLIENTE = T.CODIGO_CLIENTE_EMITENTE\n"
    "  LEFT JOIN KORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE\n"
    "  LEFT JOIN KORVA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = T.CODIGO_EMPENHO\n"
    "  LEFT JOIN KORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
    "  LEFT JOIN KORVA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO\n"
    "  LEFT JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT D.SEQUENCIAL_TITULO_DESTINO\n"
    "         FROM KORVA_FIN.ITEM_CONVERSAO_RECEBER O\n"
    "         JOIN KORVA_FIN.ITEM_CONVERSAO_RECEBER D ON D.SEQUENCIAL_CONVERSAO = O.SEQUENCIAL_CONVERSAO\n"
    "        WHERE O.SEQUENCIAL_TITULO_ORIGEM = :MODELO AND D.SEQUENCIAL_TITULO_DESTINO IS NOT NULL)\n"
    " ORDER BY T.SEQUENCIAL_TITULO_RECEBER");

// Prefix, suffix and parcel of a stored number (the company's separator).
const QString kSqlNumeroTitulo = QStringLiteral(
    "SELECT /*PRG# 6085*/ coalesce(substr(n, 1, ini - length(fim::text)), '') PREFIXO,\n"
    "       CASE WHEN fim > 0 THEN substr(n, fim + 2) END SUFIXO,\n"
    "       coalesce(nullif(korva.so_numero(CASE WHEN fim < ini THEN substr(f, ini)\n"
    "                                            ELSE substr(f, ini, fim - ini + 1) END), ''), '1')::numeric PARCELA\n"
    "  FROM (SELECT n, f, instr(f, s) + 1 ini, instr(f, s, 1, 3) - 1 fim\n"
    "          FROM (SELECT :numero::varchar n, s,\n"
    "                       replace(replace(:numero::varchar, '/', '-'), '-', s) f\n"
    "                  FROM (SELECT coalesce((SELECT p.separador_sufixo_parcela FROM korva_fin.parametros p\n"
    "                                          WHERE p.codigo_empresa = :empresa), '-')::varchar s) x) a) b");

// Brazilian format whatever the machine's locale is: 1234.5 gives "1.234,50".
QString dinheiro(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }
// Codes and keys travel as doubles; with no decimals and no exponent, 1234567 stays "1234567"
// instead of becoming "1.23457e+06".
QString inteiro(double v) { return QString::number(v, 'f', 0); }

} // namespace

// Detalhe is kept as a plain pointer and read during the whole life of the screen, so it must
// outlive it. Origem 'S' selects the substitute caption and any other value the complementary one;
// it is stored unchanged for the generating routine.
TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(
    TF_Titulo_Receber_Novo_Detalhe* Detalhe, const QString& Origem, QWidget* parent)
    : TF_Consult_Form5(parent), v_origem_processo(Origem), m_detalhe(Detalhe)
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar"));
    setWindowTitle(Origem == QLatin1String("S") ? QStringLiteral("Título a Receber Detalhe - Boleto Substituto")
                                                : QStringLiteral("Título a Receber Detalhe - Boleto Complementar"));
    resize(760, 380);
    // The global follows the latest instance created; the destructor clears it.
    F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar = this;
    ToolBarBand::setButtonVisible(B_Localiza, false);
    // "&Gravar" goes first in the tool bar.
    B_Gravar = new ui::SpeedButton(QStringLiteral("&Gravar"), ToolBar1);
    B_Gravar->setObjectName(QStringLiteral("B_Gravar"));
    B_Gravar->setToolTip(QStringLiteral("Gravar boleto complementar"));
    // On an empty tool bar value(0) gives a null action, and insertWidget then appends the button
    // instead of failing.
    ToolBar1->insertWidget(ToolBar1->actions().value(0), B_Gravar);
    Q_TituloReceberGerado = new db::Query(this);
    Q_TituloReceberGerado->setObjectName(QStringLiteral("Q_TituloReceberGerado"));
    Q_TituloReceberGerado->setSql(kSqlGerados);
    // Runs on each reopening. Fields are looked up with findField, so a column that is not in the
    // result is skipped.
    Q_TituloReceberGerado->afterOpen = [](db::Dataset& q) {
        for (const char* c : {"VALOR", "MULTA", "DESCONTO", "ABATIMENTO", "VALOR_ATUALIZADO"})
            if (db::Field* f = q.findField(QString::fromLatin1(c)))
                f->setDisplayFormat(QStringLiteral(",0.00"));
        if (db::Field* f = q.findField(QStringLiteral("MORA_DIARIA")))
            f->setDisplayFormat(QStringLiteral(",0.0000"));
    };
    DS_TituloReceberGerado = new ui::DataSource(Q_TituloReceberGerado, this);

    // The three small factories give each widget this form as parent, which then owns it, and an
    // object name equal to the member's name.
    const auto edit = [this](const char* nome, int largura) {
        auto* e = new ui::Edit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setFixedWidth(largura);
        return e;
    };
    const auto botao = [this](const char* nome) {
        auto* b = new ui::SpeedButton(QStringLiteral("..."), this);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    const auto rotulo = [this](const char* nome) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nome));
        l->setMinimumWidth(260);
        return l;
    };
    edtTitulo = edit("edtTitulo", 160);
    edtContaContabil = edit("edtContaContabil", 90);
    btnContaContabil = botao("btnContaContabil");
    lblContaContabil = rotulo("lblContaContabil");
    edtEspecieCobranca = edit("edtEspecieCobranca", 90);
    btnEspecieCobranca = botao("btnEspecieCobranca");
    lblEspecieCobranca = rotulo("lblEspecieCobranca");
    edtBanco = edit("edtBanco", 90);
    btnBanco = botao("btnBanco");
    lblBanco = rotulo("lblBanco");
    edtContaCorrente = edit("edtContaCorrente", 90);
    btnContaCorrente = botao("btnContaCorrente");
    lblContaCorrente = rotulo("lblContaCorrente");
    edtDataVencimento = new QDateEdit(this);
    edtDataVencimento->setObjectName(QStringLiteral("edtDataVencimento"));
    edtDataVencimento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtDataVencimento->setCalendarPopup(true);
    cxRadioGroupValor = new ui::RadioGroup(QStringLiteral("Valor"), this);
    cxRadioGroupValor->setObjectName(QStringLiteral("cxRadioGroupValor"));
    cxRadioGroupValor->setItems({QStringLiteral("Aberto"), QStringLiteral("Atualizado")});
    // Index 1 is "Atualizado". cxRadioGroupValorClick and B_GravarClick both test for this index,
    // so the order of the two items must not change. The click handler is not connected yet at
    // this point; FormShow makes the first call.
    cxRadioGroupValor->setItemIndex(1);
    txtCliente = rotulo("txtCliente");
    txtValor = rotulo("txtValor");

    auto* g = new QGridLayout;
    int linha = 0;
    // Adds one row to the grid and moves linha on. A null button or label leaves its cell empty,
    // while the label column stays the fourth for all rows.
    const auto poe = [&](const QString& legenda, QWidget* e, QWidget* b, QWidget* l) {
        g->addWidget(new QLabel(legenda, this), linha, 0);
        g->addWidget(e, linha, 1);
        if (b)
            g->addWidget(b, linha, 2);
        if (l)
            g->addWidget(l, linha, 3);
        ++linha;
    };
    poe(QStringLiteral("Cliente"), txtCliente, nullptr, nullptr);
    poe(QStringLiteral("Título"), edtTitulo, nullptr, nullptr);
    poe(QStringLiteral("Conta Contábil"), edtContaContabil, btnContaContabil, lblContaContabil);
    poe(QStringLiteral("Espécie Cobrança"), edtEspecieCobranca, btnEspecieCobranca, lblEspecieCobranca);
    poe(QStringLiteral("Banco"), edtBanco, btnBanco, lblBanco);
    poe(QStringLiteral("Conta Corrente"), edtContaCorrente, btnContaCorrente, lblContaCorrente);
    poe(QStringLiteral("Data Vencimento"), edtDataVencimento, nullptr, nullptr);
    // After the seven rows above, linha is 7: the radio group takes the first two columns of that
    // row and the amount it selects stands in the label column.
    g->addWidget(cxRadioGroupValor, linha, 0, 1, 2);
    g->addWidget(txtValor, linha, 3);
    g->setColumnStretch(3, 1);
    mainLayout()->addLayout(g);
    mainLayout()->addStretch(1);

    ui::ligaTeclaBusca(edtContaContabil, btnContaContabil);
    ui::ligaTeclaBusca(edtEspecieCobranca, btnEspecieCobranca);
    ui::ligaTeclaBusca(edtBanco, btnBanco);
    ui::ligaTeclaBusca(edtContaCorrente, btnContaCorrente);
    // Each code field is checked when it loses focus. The search buttons call the same exit
    // handlers after a choice, so typed and picked codes follow one path, except for the account,
    // whose button loads number and name by key.
    edtContaContabil->onExit = [this](QObject* s) { edtContaContabilExit(s); };
    edtEspecieCobranca->onExit = [this](QObject* s) { edtEspecieCobrancaExit(s); };
    edtBanco->onEnter = [this](QObject* s) { edtBancoEnter(s); };
    edtBanco->onExit = [this](QObject* s) { edtBancoExit(s); };
    // Entering the account field records the bank as well, so OldCodBanco holds the bank that was
    // in force when the user moved on to the account.
    edtContaCorrente->onEnter = [this](QObject* s) { edtBancoEnter(s); };
    edtContaCorrente->onExit = [this](QObject* s) { edtContaCorrenteExit(s); };
    ui::on(btnContaContabil, &QAbstractButton::clicked, this, [this] { btnContaContabilClick(btnContaContabil); });
    ui::on(btnEspecieCobranca, &QAbstractButton::clicked, this, [this] { btnEspecieCobrancaClick(btnEspecieCobranca); });
    ui::on(btnBanco, &QAbstractButton::clicked, this, [this] { btnBancoClick(btnBanco); });
    ui::on(btnContaCorrente, &QAbstractButton::clicked, this, [this] { btnContaCorrenteClick(btnContaCorrente); });
    cxRadioGroupValor->onClick = [this](QObject*) { cxRadioGroupValorClick(); };
    ui::on(B_Gravar, &QAbstractButton::clicked, this, [this] { B_GravarClick(B_Gravar); });
    ui::on(b_detalhe, &QAbstractButton::clicked, this, [this] { b_detalheClick(b_detalhe); });
    ui::on(b_imprime, &QAbstractButton::clicked, this, [this] { b_imprimeClick(b_imprime); });
}

TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::~TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar()
{
    // Cleared only when it still points here, so that destroying an older instance does not wipe
    // the pointer to a newer one.
    if (F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar == this)
        F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar = nullptr;
}

// Reads the current row of the detail's main table on each call, with no copy kept here. The
// values are therefore those of the title on which the detail is positioned at that moment.
QVariant TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::modelo(const char* Campo) const
{
    return m_detalhe->MainTable->fieldByName(QString::fromLatin1(Campo)).value();
}

// Accounts may be the model's company's or of the company it is a branch of
// (restricted only with the local-company setting).
double TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::empresaConta() const
{
    return modelo("CODIGO_EMPRESA").toDouble();
}

QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::filtroEmpresaConta(const QString& Coluna) const
{
    // Returns an empty text when the local company setting is off. Otherwise the text uses
    // :empresa_conta, which the caller must add under the very same condition; the filter only
    // builds SQL and binds nothing.
    if (m_detalhe->nUtilizaEmpresaLocal != 1)
        return {};
    // Both %1 marks receive the same column, and both uses of :empresa_conta are filled by one
    // parameter. An account passes when it belongs to that company or to one that FILIAL links to
    // it.
    return QStringLiteral(" AND (%1 = :empresa_conta OR %1 IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F"
                          " WHERE F.CODIGO_EMPRESA_FILIAL = :empresa_conta))")
        .arg(Coluna);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormShow(QObject* Sender)
{
    TF_Consult_Form5::FormShow(Sender);
    txtCliente->setText(modelo("CODIGO_CLIENTE").toString() + QStringLiteral(" - ") +
                        modelo("RAZAO_SOCIAL_CLIENTE").toString());
    edtContaContabil->setText(modelo("CODIGO_EMPENHO").toString());
    edtEspecieCobranca->setText(modelo("ID_ESPECIE_COBRANCA").toString());
    // Null and 0 both mean that there is no correspondent bank. When there is one, bank, account
    // number and account key are all taken from its fields; mixing the two sets would pair a
    // number with the key of another account.
    const bool correspondente = !modelo("BANCO_CORRESPONDENTE").isNull() && modelo("BANCO_CORRESPONDENTE").toDouble() != 0;
    edtBanco->setText(correspondente ? inteiro(modelo("BANCO_CORRESPONDENTE").toDouble())
                                     : modelo("CODIGO_BANCO").isNull() ? QString() : inteiro(modelo("CODIGO_BANCO").toDouble()));
    edtContaCorrente->setText(correspondente ? modelo("NUMERO_CONTA_CORRES").toString() : modelo("NUMERO_CONTA").toString());
    // This key, not the number on screen, is what the generating routine receives. A null key
    // becomes 0.
    v_sequencial_conta_corrente = correspondente ? modelo("SEQ_CONTA_CORRESPONDENTE").toDouble()
                                                 : modelo("SEQUENCIAL_CONTA_CORRENTE").toDouble();
    lblContaContabil->setText(modelo("DESCRICAO_EMPENHO").toString());
    lblEspecieCobranca->setText(modelo("DESCRICAO_ESPECIE_COBRANCA").toString());
    lblBanco->setText(modelo("NOME_BANCO").toString());
    lblContaCorrente->setText(modelo("NOME_CONTA_CORRENTE").toString());
    // Old and new bank start equal, so leaving the bank field untouched does not replace the
    // model's account with the bank's default one.
    NewCodBanco = OldCodBanco = edtBanco->text().trimmed().toDouble();
    // Shows the first amount, as the index set in the constructor did not trigger the handler.
    cxRadioGroupValorClick();
    const QDate hoje = DataServidor().date();
    const QDate vencimento = modelo("DATA_VENCIMENTO").toDateTime().date();
    // Never proposes a date in the past: a model three days overdue gives today, one due in five
    // days keeps its own date, and a missing date gives today. Today is taken from the server, not
    // from the workstation.
    edtDataVencimento->setDate(vencimento.isValid() && vencimento > hoje ? vencimento : hoje);
    edtTitulo->setText(GeraNumeroTituloComplementar(modelo("CHAVE").toDouble()));
    estadoGerado(false);
}

// Only previews the amount. Generation sends the chosen kind of value and not this figure.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::cxRadioGroupValorClick()
{
    const bool atualizado = cxRadioGroupValor->itemIndex() == 1;
    txtValor->setText(dinheiro(modelo(atualizado ? "VALOR_ATUALIZADO" : "VALOR_ABERTO").toDouble()));
}

// The button's caption is the state of the screen: B_GravarClick compares it with "&Desfazer" to
// decide between undoing and generating, so a new caption has to be changed in both places. Detail
// and print are enabled only while a generated title exists.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::estadoGerado(bool Gerado)
{
    B_Gravar->setText(Gerado ? QStringLiteral("&Desfazer") : QStringLiteral("&Gravar"));
    B_Gravar->setEnabled(true);
    b_detalhe->setEnabled(Gerado);
    b_imprime->setEnabled(Gerado);
}

// The next parcel of the model's number that its customer and species do
// not have yet.
QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::GeraNumeroTituloComplementar(double Chave)
{
    db::Session& s = sessao();
    db::Params pm;
    pm.add(QStringLiteral("chave")).setAsFloat(Chave);
    const db::Result m = s.exec(QStringLiteral("SELECT NUMERO_TITULO, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                                               " SEQUENCIAL_ESPECIE_TITULO FROM KORVA_FIN.TITULO_RECEBER"
                                               " WHERE SEQUENCIAL_TITULO_RECEBER = :chave"),
                                pm);
    // Without the model's row there is no number to continue; the field stays empty and
    // v_numero_titulo is left as it was.
    if (!m.rows())
        return {};
    const double empresa = m.text(0, 1).toDouble();
    // Splits a number, raises its parcel by one and formats it again with the company's rules. It
    // serves both the model's number and each number found to be taken.
    const auto proposta = [&](const QString& Numero) {
        db::Params p;
        p.add(QStringLiteral("numero"), db::DataType::String).setAsString(Numero);
        p.add(QStringLiteral("empresa")).setAsFloat(empresa);
        // With "-" as separator, "12345-1" has its first separator at position 6, so ini is 7.
        // There is no third separator, so fim is -1; its two characters make the prefix 7 - 2 = 5
        // long, "12345". The parcel is read from position 7, "1", and the suffix is null.
        const db::Result r = s.exec(kSqlNumeroTitulo, p);
        QString prefixo = r.text(0, 0).trimmed();
        const QString sufixo = r.text(0, 1);
        // The next parcel: a stored 1 proposes 2. Where no parcel can be read the query supplies
        // 1, so the proposal is 2 there too.
        const double parcela = r.text(0, 2).toDouble() + 1;
        // A number must not start with an empty prefix, so the new parcel takes its place.
        if (prefixo.isEmpty())
            prefixo = inteiro(parcela);
        QString numero = FormataNumeroTitulo(empresa, prefixo, parcela, QString(), QString());
        // The suffix is put back behind a slash, outside the part that FormataNumeroTitulo builds.
        if (!sufixo.isEmpty())
            numero += u'/' + sufixo;
        return numero;
    };
    QString numero = proposta(m.text(0, 0));
    // Tries parcel after parcel until one is free. If the model has parcel 1 and parcels 2 and 3
    // are taken, the third lookup finds no row and parcel 4 is kept. The limit keeps the loop
    // finite.
    for (int volta = 0; volta < 1000; ++volta) {
        db::Params p;
        p.add(QStringLiteral("empresa")).setAsFloat(empresa);
        // A null customer or species is bound as null. SQL equality with null matches no row, so
        // the first proposal is then accepted at once.
        p.add(QStringLiteral("cliente")).setValue(m.isNull(0, 2) ? QVariant() : QVariant(m.text(0, 2).toDouble()));
        p.add(QStringLiteral("especie")).setValue(m.isNull(0, 3) ? QVariant() : QVariant(m.text(0, 3).toDouble()));
        p.add(QStringLiteral("numero"), db::DataType::String).setAsString(numero);
        // No wildcard is added to the number, so LIKE compares the whole text unless the number
        // itself contains % or _.
        const db::Result r = s.exec(QStringLiteral("SELECT /*PRG# 6085*/ NUMERO_TITULO FROM KORVA_FIN.TITULO_RECEBER"
                                                   " WHERE CODIGO_EMPRESA = :empresa AND CODIGO_CLIENTE = :cliente"
                                                   "   AND SEQUENCIAL_ESPECIE_TITULO = :especie"
                                                   "   AND NUMERO_TITULO LIKE :numero LIMIT 1"),
                                    p);
        if (!r.rows())
            break;
        numero = proposta(r.text(0, 0));
    }
    // Kept besides being returned; the save sends the text of edtTitulo, so a number changed by
    // the user prevails.
    v_numero_titulo = numero;
    return numero;
}

// ---- Accounting account ----

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaContabilClick(QObject*)
{
    // The search window is a shared object. Query text, result column and word search are
    // therefore set again on each use, after closing what the previous search left open.
    TF_PesquisaGlobal& p = titulo_receber::pesquisaGlobal();
    p.Query->close();
    QString sql = QStringLiteral("SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\""
                                 "  FROM KORVA_GER.Empenho E JOIN KORVA_GER.grupo_empenho G"
                                 "    ON G.SEQUENCIAL_GRUPO_EMPENHO = E.SEQUENCIAL_GRUPO_EMPENHO"
                                 " WHERE G.TIPO IN ('R', 'I') AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1"
                                 "   AND upper(E.DESCRICAO) LIKE :wordsearch");
    // With the unified chart of accounts, only codes linked to an account of the company or of a
    // company linked to it through FILIAL are offered, and only where that account has no
    // children.
    if (m_detalhe->plano_contas_unificado == 1)
        sql += QStringLiteral(" AND E.CODIGO_EMPENHO IN (SELECT C.CONTA FROM KORVA_FIS.conta_contabil C"
                              "  WHERE (C.CODIGO_EMPRESA = :empresa OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA"
                              "         FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :empresa))"
                              "    AND KORVA_FIS.pkg_conta_contabil__possui_filhos(C.CODIGO_CONTA_CONTABIL) = 0)");
    p.Query->setSql(sql + QStringLiteral(" ORDER BY 2"));
    // :empresa exists only when the clause above was added, hence the lookup that may find
    // nothing.
    if (db::Param* e = p.Query->params().findParam(QStringLiteral("empresa")))
        e->setAsFloat(empresaConta());
    // Result columns are counted from 1 here: the second column of the select is the code.
    // Changing the order of the columns means changing this number.
    p.ResultField = 2;
    p.WordSearch = true;
    const QVariant escolhido = p.Open();
    if (escolhido.isNull())
        return;
    edtContaContabil->setText(inteiro(escolhido.toDouble()));
    // Setting the text does not by itself run the checks, so the exit handler is called as if the
    // code had been typed.
    edtContaContabilExit(edtContaContabil);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaContabilExit(QObject*)
{
    const QString codigo = edtContaContabil->text().trimmed();
    // An empty account is accepted here and goes to the generating routine as null.
    if (codigo.isEmpty())
        return;
    const double conta = codigo.toDouble();
    lblContaContabil->setText(BuscaValor(QStringLiteral("KORVA_GER.EMPENHO"), QStringLiteral("descricao"),
                                         QStringLiteral("codigo_empenho"), {}, conta)
                                  .toString());
    const bool unificado = m_detalhe->plano_contas_unificado == 1;
    if (unificado)
        m_detalhe->verifica_conta_contabil(conta);
    db::Params p;
    p.add(QStringLiteral("conta")).setAsFloat(conta);
    p.add(QStringLiteral("empresa")).setAsFloat(empresaConta());
    // One query covers both chart modes. The unified mode restricts by company; the other adds a
    // condition that merely uses :empresa, so that the parameter list is the same for both texts.
    const db::Result r = sessao().exec(
        QStringLiteral("SELECT E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO FROM KORVA_GER.EMPENHO E WHERE E.CODIGO_EMPENHO = :conta") +
            (unificado ? QStringLiteral(" AND E.CODIGO_EMPENHO IN (SELECT C.CONTA FROM KORVA_FIS.conta_contabil C"
                                        "  WHERE (C.CODIGO_EMPRESA = :empresa OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA"
                                        "         FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :empresa))"
                                        "    AND KORVA_FIS.pkg_conta_contabil__possui_filhos(C.CODIGO_CONTA_CONTABIL) = 0)")
                       : QStringLiteral(" AND :empresa::numeric IS NOT NULL")),
        p);
    QString aviso;
    // No row and an inactive account give the same warning, and the financial flag is looked at
    // only after that. A row with 1 and 0 is active but not enabled for financial use, so it gets
    // the second message.
    if (!r.rows() || r.text(0, 0).toDouble() != 1)
        aviso = unificado ? QStringLiteral("Conta Contábil Desativada!!") : QStringLiteral("Empenho Desativado!!");
    else if (r.text(0, 1).toDouble() != 1)
        aviso = unificado ? QStringLiteral("Conta Contábil não ativada para Financeiro!!")
                          : QStringLiteral("Empenho não ativado para Financeiro!!");
    if (!aviso.isEmpty()) {
        ui::Dialogs::instance().warning(aviso);
        // Focus goes back to the field before Abort, so the user stays on the code that has to be
        // corrected.
        edtContaContabil->setFocus();
        ui::Abort();
    }
}

// ---- Collection species, bank and account ----

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnEspecieCobrancaClick(QObject*)
{
    TF_PesquisaGlobal& p = titulo_receber::pesquisaGlobal();
    p.Query->close();
    p.Query->setSql(QStringLiteral("SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\""
                                   "  FROM KORVA_FIN.ESPECIE_COBRANCA WHERE upper(DESCRICAO) LIKE :wordsearch ORDER BY 2"));
    // Here the code is the first column, unlike in the account and bank searches, where it is the
    // second.
    p.ResultField = 1;
    p.WordSearch = true;
    const QVariant escolhido = p.Open();
    if (escolhido.isNull())
        return;
    edtEspecieCobranca->setText(inteiro(escolhido.toDouble()));
    edtEspecieCobrancaExit(edtEspecieCobranca);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtEspecieCobrancaExit(QObject*)
{
    const QString id = edtEspecieCobranca->text().trimmed();
    if (id.isEmpty()) {
        lblEspecieCobranca->setText(QStringLiteral("< Todos >"));
        return;
    }
    db::Params p;
    p.add(QStringLiteral("id")).setAsFloat(id.toDouble());
    const db::Result r = sessao().exec(QStringLiteral("SELECT DESCRICAO, TIPO, CODIGO_BANCO FROM KORVA_FIN.ESPECIE_COBRANCA"
                                                      " WHERE ID_ESPECIE_COBRANCA = :id"),
                                       p);
    lblEspecieCobranca->setText(r.rows() ? r.text(0, 0) : QString());
    // Whatever account stood there is dropped before the bank is settled, so that an account
    // chosen under the former species is not carried over.
    LimpaContaCorrente();
    const bool correspondente = !modelo("BANCO_CORRESPONDENTE").isNull() && modelo("BANCO_CORRESPONDENTE").toDouble() != 0;
    // The bank is locked when the species is of type 'CO' and the model has no correspondent bank
    // of its own. An unknown species gives no row and leaves the bank free.
    const bool trava = r.rows() && r.text(0, 1) == QLatin1String("CO") && !correspondente;
    if (trava) {
        edtBanco->setText(r.isNull(0, 2) ? QString() : inteiro(r.text(0, 2).toDouble()));
        // The order matters. The exit handler must still see the former bank in OldCodBanco, or it
        // would take the bank as unchanged and skip its default account. The enter handler then
        // records the new bank, so a later exit without a change does nothing more.
        edtBancoExit(edtBanco);
        edtBancoEnter(edtBanco);
    }
    titulo_receber::ativa(edtBanco, !trava);
    btnBanco->setEnabled(!trava);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoEnter(QObject*)
{
    // Remembers the bank before a change. edtBancoExit compares against it and loads a default
    // account only when the two differ.
    OldCodBanco = edtBanco->text().trimmed().toDouble();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnBancoClick(QObject*)
{
    TF_PesquisaGlobal& p = titulo_receber::pesquisaGlobal();
    p.Query->close();
    p.Query->setSql(QStringLiteral("SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM KORVA_FIN.Banco"
                                   " WHERE upper(NOME) LIKE :wordsearch ORDER BY 1"));
    p.ResultField = 2;
    p.WordSearch = true;
    const QVariant escolhido = p.Open();
    if (escolhido.isNull())
        return;
    edtBanco->setText(inteiro(escolhido.toDouble()));
    edtBancoExit(edtBanco);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoExit(QObject*)
{
    // Blank and non-numeric text both convert to 0, which ends the operation without a message; an
    // unknown code warns first.
    const double banco = edtBanco->text().trimmed().toDouble();
    if (banco == 0) {
        NewCodBanco = 0;
        lblBanco->clear();
        ui::Abort();
    }
    const QVariant nome =
        BuscaValor(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), {}, banco);
    if (!nome.isValid() || nome.isNull()) {
        ui::Dialogs::instance().warning(kBancoInvalido);
        ui::Abort();
    }
    lblBanco->setText(nome.toString());
    NewCodBanco = banco;
    // The default account is proposed only when the setting is 1 and the bank really changed.
    // Without the second test, merely passing through the field would overwrite an account the
    // user had chosen.
    if (BuscaConfig(QStringLiteral("conta_corrente_titulo_receber")).toDouble() != 1 || NewCodBanco == OldCodBanco)
        return;
    db::Params p;
    p.add(QStringLiteral("banco")).setAsFloat(banco);
    // Added under the same test as in filtroEmpresaConta, so that the parameter exists exactly
    // when the SQL text mentions it.
    if (m_detalhe->nUtilizaEmpresaLocal == 1)
        p.add(QStringLiteral("empresa_conta")).setAsFloat(empresaConta());
    const db::Result r = sessao().exec(
        QStringLiteral("SELECT CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA, CC.NOME FROM KORVA_FIN.BANCO B"
                       "  JOIN KORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE"
                       " WHERE B.CODIGO_BANCO = :banco") +
            filtroEmpresaConta(QStringLiteral("CC.CODIGO_EMPRESA")),
        p);
    // Key, number and name are replaced together. When the bank has no default account the fields
    // keep their content, and B_GravarClick still checks the account number against the bank
    // before saving.
    if (r.rows() && !r.isNull(0, 1)) {
        v_sequencial_conta_corrente = r.text(0, 0).toDouble();
        edtContaCorrente->setText(r.text(0, 1));
        lblContaCorrente->setText(r.text(0, 2));
    }
}

// Number, name and key are one value in three places; clearing only the visible two would leave a
// stale key to be sent on generation.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::LimpaContaCorrente()
{
    edtContaCorrente->clear();
    lblContaCorrente->clear();
    v_sequencial_conta_corrente = 0;
}

// Lists the accounts of the bank now in edtBanco and returns the chosen row's value from
// colunaRetorno, or null when nothing is chosen. Both callers ask for column 5, the account key,
// because a number alone may belong to several accounts.
QVariant TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::pesquisaContaCorrente(int colunaRetorno)
{
    TF_PesquisaGlobal& p = titulo_receber::pesquisaGlobal();
    p.Query->close();
    p.Query->setSql(QStringLiteral("SELECT CC.NUMERO_CONTA \"Conta\", CC.NOME \"Nome\", B.NOME \"Banco\","
                                   " A.NOME \"Agência\", CC.SEQUENCIAL_CONTA_CORRENTE \"ID\""
                                   "  FROM KORVA_FIN.CONTA_CORRENTE CC"
                                   "  JOIN KORVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"
                                   "  JOIN KORVA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO"
                                   " WHERE B.CODIGO_BANCO = :banco AND upper(CC.NOME) LIKE :WORDSEARCH") +
                    (m_detalhe->nUtilizaEmpresaLocal == 1
                         ? QStringLiteral(" AND (CC.CODIGO_EMPRESA = :local OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA"
                                          " FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :local))")
                         : QString()) +
                    QStringLiteral(" ORDER BY 1"));
    p.Query->paramByName(QStringLiteral("banco")).setAsFloat(edtBanco->text().trimmed().toDouble());
    // The parameter is present only with the local company restriction in the text.
    if (db::Param* l = p.Query->params().findParam(QStringLiteral("local")))
        l->setAsFloat(modelo("CODIGO_EMPRESA_LOCAL").toDouble());
    p.ResultField = colunaRetorno;
    p.WordSearch = true;
    return p.Open();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaCorrenteClick(QObject*)
{
    const QVariant escolhido = pesquisaContaCorrente(5);
    if (escolhido.isNull())
        return;
    v_sequencial_conta_corrente = escolhido.toDouble();
    // Number and name are looked up by the chosen key, so that both belong to that very account
    // even if another one has the same number.
    edtContaCorrente->setText(BuscaValor(QStringLiteral("KORVA_FIN.CONTA_CORRENTE"), QStringLiteral("NUMERO_CONTA"),
                                         QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), {}, v_sequencial_conta_corrente)
                                  .toString());
    lblContaCorrente->setText(BuscaValor(QStringLiteral("KORVA_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"),
                                         QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), {}, v_sequencial_conta_corrente)
                                  .toString());
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaCorrenteExit(QObject*)
{
    const QString numero = edtContaCorrente->text().trimmed();
    if (numero.isEmpty() || numero.toDouble() == 0) {
        v_sequencial_conta_corrente = 0;
        lblContaCorrente->clear();
        return;
    }
    try {
        db::Params p;
        p.add(QStringLiteral("banco")).setAsFloat(edtBanco->text().trimmed().toDouble());
        p.add(QStringLiteral("numero"), db::DataType::String).setAsString(numero);
        if (m_detalhe->nUtilizaEmpresaLocal == 1)
            p.add(QStringLiteral("empresa_conta")).setAsFloat(modelo("CODIGO_EMPRESA_LOCAL").toDouble());
        const db::Result r = sessao().exec(
            QStringLiteral("SELECT CC.SEQUENCIAL_CONTA_CORRENTE, CC.NOME FROM KORVA_FIN.CONTA_CORRENTE CC"
                           "  JOIN KORVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"
                           " WHERE A.CODIGO_BANCO = :banco AND CC.NUMERO_CONTA = :numero") +
                filtroEmpresaConta(QStringLiteral("CC.CODIGO_EMPRESA")) + QStringLiteral(" ORDER BY 1"),
            p);
        // No match sets the key to 0 and empties the name, and one match is taken directly. Two or
        // more cannot be told apart by number, so the user has to pick one in the search.
        if (r.rows() < 2) {
            v_sequencial_conta_corrente = r.rows() ? r.text(0, 0).toDouble() : 0;
            lblContaCorrente->setText(r.rows() ? r.text(0, 1) : QString());
            return;
        }
        ui::Dialogs::instance().warning(QStringLiteral("Existem várias contas correntes com o número informado..") +
                                        u'\n' + QStringLiteral(" Informe a conta corrente desejada na pesquisa a seguir!"));
        const QVariant escolhido = pesquisaContaCorrente(5);
        if (escolhido.isNull()) {
            // Giving up the choice also removes the typed number, since it does not identify a
            // single account.
            LimpaContaCorrente();
            return;
        }
        v_sequencial_conta_corrente = escolhido.toDouble();
        lblContaCorrente->setText(BuscaValor(QStringLiteral("KORVA_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"),
                                             QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), {}, v_sequencial_conta_corrente)
                                      .toString());
    } catch (const ui::SilentAbort&) {
        // An abort is passed on after clearing, so that the action that triggered the exit stops
        // as well. Other errors end in the handler below with the account emptied.
        LimpaContaCorrente();
        throw;
    } catch (...) {
        LimpaContaCorrente();
    }
}

// ---- Generating, undoing, detail and print ----

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::abreGerados()
{
    // Run again before each use because generating and undoing change the result. Rows come
    // ordered by key, so last() gives the title with the highest key among those converted from
    // the model.
    Q_TituloReceberGerado->close();
    Q_TituloReceberGerado->paramByName(QStringLiteral("MODELO")).setValue(modelo("CHAVE"));
    Q_TituloReceberGerado->open();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::B_GravarClick(QObject*)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    db::Session& s = sessao();
    // The caption set by estadoGerado tells which of the two actions applies; the undo branch
    // always returns before the generation code.
    if (B_Gravar->text() == QLatin1String("&Desfazer")) {
        if (d.message(QStringLiteral("Deseja realmente desfazer a Conversão do Título?"), ui::MsgType::Confirmation,
                      ui::Yes | ui::No) != ui::Yes)
            return;
        abreGerados();
        db::Params pb;
        // With no generated title the parameter is null, which matches no stored boleto, so the
        // check lets the undo go on.
        pb.add(QStringLiteral("titulo")).setValue(Q_TituloReceberGerado->isEmpty()
                                                      ? QVariant()
                                                      : Q_TituloReceberGerado->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value());
        if (s.exec(QStringLiteral("SELECT 1 FROM KORVA_FIN.titulo_receber_boleto WHERE SEQUENCIAL_TITULO_RECEBER = :titulo"),
                   pb)
                .rows()) {
            d.error(QStringLiteral("Operação não permitida o boleto já foi impresso!"));
            return;
        }
        db::Params p;
        p.add(QStringLiteral("p_sequencial_titulo_receber")).setValue(modelo("CHAVE"));
        // The routine refuses under the new title's lock what was stored since.
        s.transact([&] {
            // The routine receives the model's key, not the generated title's. transact wraps the
            // call, so an error raised by it keeps the code below from reporting success.
            s.exec(QStringLiteral("SELECT korva_fin.pkg_titulo_receber__exclui_titulo_complementar(:p_sequencial_titulo_receber)"),
                   p);
        });
        abreGerados();
        // Success is judged by reading the titles again: the message and the return to "&Gravar"
        // come only when none is left. Otherwise the button stays on undo.
        if (Q_TituloReceberGerado->isEmpty()) {
            d.information(QStringLiteral("Conversão desfeita com sucesso!"));
            estadoGerado(false);
        }
        return;
    }
    const double banco = edtBanco->text().trimmed().toDouble();
    // Checked again although edtBancoExit does the same, because the click may come without that
    // handler having accepted the text now in the field.
    if (!BuscaValor(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("CODIGO_BANCO"), QStringLiteral("CODIGO_BANCO"), {},
                    banco)
             .isValid()) {
        d.warning(kBancoInvalido);
        edtBanco->setFocus();
        ui::Abort();
    }
    db::Params pc;
    pc.add(QStringLiteral("banco")).setAsFloat(banco);
    pc.add(QStringLiteral("numero"), db::DataType::String).setAsString(edtContaCorrente->text().trimmed());
    // Must follow the test inside filtroEmpresaConta, whose text is added to the query below.
    if (m_detalhe->nUtilizaEmpresaLocal == 1)
        pc.add(QStringLiteral("empresa_conta")).setAsFloat(modelo("CODIGO_EMPRESA_LOCAL").toDouble());
    // Confirms that the number on screen belongs to the bank through its branch. The key sent
    // later is v_sequencial_conta_corrente, so code that changes the number must also change that
    // key.
    if (!s.exec(QStringLiteral("SELECT 1 FROM KORVA_FIN.CONTA_CORRENTE CC"
                               "  JOIN KORVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"
                               " WHERE A.CODIGO_BANCO = :banco AND CC.NUMERO_CONTA = :numero") +
                    filtroEmpresaConta(QStringLiteral("CC.CODIGO_EMPRESA")),
                pc)
             .rows()) {
        d.warning(QStringLiteral("Número da conta inválido ou não pertence ao Banco! Verifique!"));
        edtContaCorrente->setFocus();
        ui::Abort();
    }
    db::Params p;
    p.add(QStringLiteral("p_sequencial_titulo_receber")).setValue(modelo("CHAVE"));
    p.add(QStringLiteral("p_numero_titulo"), db::DataType::String).setAsString(edtTitulo->text());
    // An empty field becomes null and not 0, so the routine can tell "not given" from a code.
    const auto numero = [](ui::Edit* e) {
        const QString t = e->text().trimmed();
        return t.isEmpty() ? QVariant() : QVariant(t.toDouble());
    };
    p.add(QStringLiteral("p_conta_contabil")).setValue(numero(edtContaContabil));
    p.add(QStringLiteral("p_especie_cobranca")).setValue(numero(edtEspecieCobranca));
    p.add(QStringLiteral("p_banco")).setAsFloat(banco);
    p.add(QStringLiteral("p_conta_corrente")).setAsFloat(v_sequencial_conta_corrente);
    // A valid date with an empty time is taken by Qt as midnight, so the due date carries no time
    // of day.
    p.add(QStringLiteral("p_data_vencimento"), db::DataType::DateTime)
        .setAsDateTime(QDateTime(edtDataVencimento->date(), QTime()));
    p.add(QStringLiteral("p_origem_processo"), db::DataType::String).setAsString(v_origem_processo);
    // Index 1, "Atualizado", is sent as "VT" and "Aberto" as "VA"; the amount itself is left to
    // the routine.
    p.add(QStringLiteral("p_tipo_valor"), db::DataType::String)
        .setAsString(cxRadioGroupValor->itemIndex() == 1 ? QStringLiteral("VT") : QStringLiteral("VA"));
    s.transact([&] {
        // Runs in one transaction, so a failure leaves no partly generated title, and the
        // exception skips the confirmation below.
        s.exec(QStringLiteral("SELECT korva_fin.pkg_titulo_receber__gera_titulo_complementar(:p_sequencial_titulo_receber,"
                              " :p_numero_titulo, :p_conta_contabil, :p_especie_cobranca, :p_banco, :p_conta_corrente,"
                              " :p_data_vencimento::timestamp, :p_origem_processo, :p_tipo_valor)"),
               p);
    });
    abreGerados();
    if (!Q_TituloReceberGerado->isEmpty()) {
        // The last row has the highest key, which is taken as the title just generated and shown
        // in the message. The screen changes to its undo state only when the list is not empty.
        Q_TituloReceberGerado->last();
        d.information(QStringLiteral("Conversão realizada com sucesso! Gerado a Chave ") +
                      inteiro(Q_TituloReceberGerado->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat()));
        estadoGerado(true);
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_detalheClick(QObject*)
{
    abreGerados();
    // Positions the shared query first: the view has no key of its own and shows whatever row the
    // data source stands on.
    Q_TituloReceberGerado->last();
    auto view = std::make_unique<TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza>(DS_TituloReceberGerado, this);
    ui::Dialogs::instance().showModal(view.get());
}

// Gives the remittance type of the title's own account, trimmed for comparison. The join is an
// inner one, so a title without an account returns an empty text, which b_imprimeClick treats like
// any type other than "PM" and "PA".
QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TipoParametrizacao(double ATituloReceber)
{
    db::Params p;
    p.add(QStringLiteral("titulo")).setAsFloat(ATituloReceber);
    const db::Result r = sessao().exec(
        QStringLiteral("SELECT CC.TIPO_REMESSA FROM KORVA_FIN.TITULO_RECEBER T"
                       "  JOIN KORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE"
                       " WHERE T.SEQUENCIAL_TITULO_RECEBER = :titulo"),
        p);
    return r.rows() ? r.text(0, 0).trimmed() : QString();
}

// Chooses between three ways to print. A stored boleto of an ordinary account is shown again as it
// is, one of a "PM" or "PA" account goes through the web service, and a title without a stored
// boleto opens the generation dialog.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_imprimeClick(QObject*)
{
    abreGerados();
    if (Q_TituloReceberGerado->isEmpty())
        return;
    Q_TituloReceberGerado->last();
    db::Dataset& g = *Q_TituloReceberGerado;
    const double gerado = g.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat();
    db::Params pb;
    pb.add(QStringLiteral("titulo")).setAsFloat(gerado);
    const bool guardado =
        sessao()
            .exec(QStringLiteral("SELECT 1 FROM KORVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :titulo"), pb)
            .rows() > 0;
    if (guardado) {
        const QString tipo = TipoParametrizacao(gerado);
        // For any other type the stored boleto is enough, so nothing is registered or generated
        // again.
        if (tipo != QLatin1String("PM") && tipo != QLatin1String("PA")) {
            auto boleto = std::make_unique<TF_eDocImpressaoBoleto>();
            boleto->Empresa = modelo("CODIGO_EMPRESA").toDouble();
            boleto->ImprimeBoletoGerado(gerado, true);
            return;
        }
        // The web service registers the title and prints its lot.
        db::Query titulos, observacao, solicitacao;
        // The condition is appended as the query's WHERE, so the base text must end where one can
        // follow and must expose the alias trp. It keeps the title only if its species is of type
        // 'CO'.
        titulos.setSql(boleto_sql::ParametrosPlugBoleto() +
                       QStringLiteral("\n where exists (select 1 from korva_fin.especie_cobranca ec"
                                      " where ec.id_especie_cobranca = trp.id_especie_cobranca and ec.tipo = 'CO')"));
        titulos.paramByName(QStringLiteral("TITULO_RECEBER")).setAsFloat(gerado);
        titulos.paramByName(QStringLiteral("DATA_BASE")).setAsDate(QDate::currentDate());
        titulos.paramByName(QStringLiteral("OPCAO_VALOR")).setAsInteger(0);
        titulos.open();
        observacao.setSql(boleto_sql::ObservacaoBanco);
        // Bank and default account come from the row just opened, so titulos has to be open before
        // this query gets its parameters.
        observacao.paramByName(QStringLiteral("BANCO")).setValue(titulos.fieldByName(QStringLiteral("CODIGO_BANCO")).value());
        observacao.paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
            .setValue(titulos.fieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).value());
        observacao.open();
        EnviarBoletosPlugBoleto(titulos, observacao);
        // Read after the sending and not before, so that ID_INTEGRACAO_PLUGBOLETO is taken as it
        // stands in the title by then.
        solicitacao.setSql(QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER, VALOR, ID_INTEGRACAO_PLUGBOLETO"
                                          "  FROM KORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER"));
        solicitacao.paramByName(QStringLiteral("TITULO_RECEBER")).setAsFloat(gerado);
        solicitacao.open();
        ImprimirLoteBoletosPlugBoleto(solicitacao, QStringLiteral("Print"));
        return;
    }
    // No stored boleto yet: the boleto dialog of one title, once approved.
    const bool correspondente = !g.fieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).isNull() &&
                                g.fieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).asFloat() != 0;
    // The account of the generated title counts here, not the model's: the correspondent one when
    // it is filled and not 0, otherwise the title's current account.
    const double conta = correspondente ? g.fieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).asFloat()
                                        : g.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asFloat();
    auto dialogo = std::make_unique<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this);
    // An account that is not approved for the title's species ends the printing before the dialog
    // is shown.
    if (!BoletoHomologado(g.fieldByName(QStringLiteral("NUMERO_CONTA")).asString(), conta,
                          g.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).asFloat()))
        return;
    dialogo->setSequencialTitulo(gerado);
    // The option depends on the parameter of the model's company and is on only for the value 1.
    dialogo->habilitaOpcaoValorDocumento(BuscaValor(QStringLiteral("KORVA_VEN.PARAMETROS"),
                                                    QStringLiteral("DESCONTO_ABATIMENTO_BOLETO"),
                                                    QStringLiteral("CODIGO_EMPRESA"), {}, modelo("CODIGO_EMPRESA"))
                                             .toDouble() == 1);
    ui::Dialogs::instance().showModal(dialogo.get());
}

// ---- The generated title's view ----

TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza::TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(ui::DataSource* Gerado,
                                                                                                 QWidget* parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza"));
    setWindowTitle(QStringLiteral("Detalhes Título Receber"));
    resize(720, 640);
    // Each entry pairs a caption with a field of the data source and gives one row of the form, in
    // this order. A field added here must also be delivered by kSqlGerados, under its column name
    // or alias.
    const struct {
        const char* titulo;
        const char* campo;
    } campos[] = {{"Chave", "SEQUENCIAL_TITULO_RECEBER"},
                  {"Local", "RAZAO_SOCIAL_EMPRESA_ORIGEM"},
                  {"Empresa", "RAZAO_SOCIAL_EMPRESA"},
                  {"Espécie", "DESCRICAO_ESPECIE_TITULO"},
                  {"Número", "NUMERO_TITULO"},
                  {"Cliente", "RAZAO_SOCIAL_CLIENTE"},
                  {"Emitente", "EMITENTE"},
                  {"Agente", "RAZAO_SOCIAL_REPRESENTANTE"},
                  {"Empenho", "DESCRICAO_EMPENHO"},
                  {"Espécie Cobrança", "DESCRICAO_ESPECIE_COBRANCA"},
                  {"Banco", "NOME_BANCO"},
                  {"Objeto Custo", "DESCRICAO_OBJETO_CUSTO"},
                  {"Conta Corrente", "NOME_CONTA_CORRENTE"},
                  {"Emissão", "DATA_EMISSAO"},
                  {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL"},
                  {"Vencimento", "DATA_VENCIMENTO"},
                  {"Moeda", "DESCRICAO_INDICE"},
                  {"Valor", "VALOR"},
                  {"Multa", "MULTA"},
                  {"Mora Diária", "MORA_DIARIA"},
                  {"Desconto", "DESCONTO"},
                  {"Abatimento", "ABATIMENTO"},
                  {"Valor Atualizado", "VALOR_ATUALIZADO"},
                  {"Nº Título Banco", "NUMERO_TITULO_BANCO"},
                  {"Observação", "DESC_OBSERVACAO"}};
    auto* f = new QFormLayout;
    for (const auto& c : campos) {
        auto* e = new ui::DBEdit(this);
        e->setObjectName(QString::fromLatin1(c.campo));
        // The editors are bound to the caller's data source and copy nothing, so they follow its
        // current row, and that source must stay alive while the view is open.
        e->setDataSource(Gerado);
        e->setDataField(QString::fromLatin1(c.campo));
        // The view only displays; a change made here would reach the query shared with the calling
        // screen.
        e->setReadOnly(true);
        // Captions contain accented letters and are read as UTF-8, while the field names are plain
        // ASCII.
        f->addRow(QString::fromUtf8(c.titulo), e);
    }
    mainLayout()->addLayout(f);
}

} // namespace korva
