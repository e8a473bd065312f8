/*
 * Settles the receivable titles held in work_recebimento with cheques: a receipt dialog lists
 * titles and cheques, and an entry dialog edits one cheque at a time. Both work on datasets held
 * by the settlement screen, and PreparaChequePre has to give the cheque dataset its SQL and hooks
 * before any cheque is read or added. A new cheque passes through the insert hook, then the entry
 * dialog's FormShow, which fills defaults and decides whether another cheque is allowed. On
 * confirmation the two totals must agree, then GravaRecebimentoCheque writes one receipt per title
 * and links it to the cheques. In returns mode (devolucao) the transaction belongs to the wizard,
 * so saves and deletions run inside savepoints and are not committed here.
 */
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo_Cheque.h"

#include "banking/CodigosPagamento.h"
#include "core/PortaSerial.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Estilo.h"
#include "finance/titulo_receber/liquidacao/ApoioRecebimento.h"
#include "finance/titulo_receber/liquidacao/LeitorCheque.h"
#include "finance/titulo_receber/liquidacao/TravaTitulos.h"
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo.h"
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo_Banco.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>

#include <memory>

namespace korva {

// The receipt dialog's constructor sets this pointer and its destructor clears it, so the entry
// dialog lives only as long as its parent.
TF_Recebimento_Titulo_Cheque_Detalhe* F_Recebimento_Titulo_Cheque_Detalhe = nullptr;
// May be null: the insert hook and the entry dialog test it before they use the account field, the
// buttons or operacao.
TF_Recebimento_Titulo_Cheque* F_Recebimento_Titulo_Cheque = nullptr;

namespace {

using titulo_receber::sessao;

const QString kContaInvalida = QStringLiteral("Número de Conta Corrente Inválido !");
const QString kVencimento = QStringLiteral("Data de vencimento não pode ser menor que a data atual!");
const QString kDiferentes = QStringLiteral(
    "Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\rProcessamento Cancelado.");
const QString kLeitor = QStringLiteral(
    "Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro de parâmetros"
    " ou no botão \"Leitor\" desta Tela!");
const QString kLeitura = QStringLiteral("Erro na leitura do cheque!");
const QString kDesativado = QStringLiteral("Leitor Desativado");
const QString kAtivado = QStringLiteral("Leitor Ativado");

// Picks the cheques of one day numbered above :ultima_sequence, so a caller that binds the last
// number in use sees only cheques added after it. Both parameters need a value before opening,
// because a null in either comparison returns no rows.
const QString kSqlCheque = QStringLiteral(
    "SELECT /*PRG# 4612*/ * FROM KORVA_FIN.V_CHEQUE_PRE"
    " WHERE date_trunc('day', DATA) = date_trunc('day', :DATA::timestamp)"
    "   AND SEQUENCIAL_CHEQUE_PRE > :ultima_sequence ORDER BY SEQUENCIAL_CHEQUE_PRE");

// What a cheque's save writes; the company, the local company and the deposit account only when it is new.
const QStringList kColunas = {
    "SEQUENCIAL_COBRANCA", "CODIGO_CLIENTE", "CODIGO_EMPENHO", "CODIGO_TIPO_BAIXA", "CODIGO_BANCO", "CODIGO_AGENCIA",
    "NUMERO_CONTA", "NUMERO_CHEQUE", "TIPO_PESSOA", "CPF", "VALOR", "DATA", "VENCIMENTO_ORIGINAL", "VENCIMENTO",
    "DATA_DEVOLUCAO", "NUMERO_COBRANCA", "ACRESCIMO", "DESCONTO", "SEQUENCIAL_AGENCIA", "PORTADOR",
    "CODIGO_REPRESENTANTE", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_BARRA"};
// The UPDATE leaves these out, so modifying a cheque never moves it to whatever account the
// receipt dialog shows at that moment.
const QStringList kSoNaInsercao = {"CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "SEQUENCIAL_CONTA_CORRENTE"};
const QStringList kDatas = {"DATA", "VENCIMENTO_ORIGINAL", "VENCIMENTO", "DATA_DEVOLUCAO"};

// The value a column is written with: dates by their day, a new cheque's empty collection number as 0.
QString valorDe(const QString& c, bool Insercao)
{
    // DATA, for example, becomes date_trunc('day', CAST(:DATA AS timestamp)): 14:30 is stored as
    // midnight of the same day and a null stays null. The cast also gives the parameter a definite
    // type.
    if (kDatas.contains(c))
        return QStringLiteral("date_trunc('day', CAST(:%1 AS timestamp))").arg(c);
    // Only the INSERT replaces a null; an UPDATE writes the null as it is.
    if (Insercao && c == QLatin1String("NUMERO_COBRANCA"))
        return QStringLiteral("COALESCE(:NUMERO_COBRANCA, 0)");
    return u':' + c;
}

// B_OKClick compares totals through this text, so changing the number of decimals here also
// changes how closely titles and cheques must agree.
QString formata(double v)
{
    return db::formatFloat(QStringLiteral(",##0.00"), v);
}

// Adds one column over the rows the dataset holds, reading them by index, so the current row and
// an edit in progress are left alone.
double soma(db::Query& q, const char* campo)
{
    double s = 0;
    // A closed dataset counts as zero, which lets the totals be shown before any cheque has been
    // opened.
    if (!q.active())
        return 0;
    // The sum of the stored cents, never of their binary values.
    qint64 centavos = 0;
    // Adding 0.10 and 0.20 as doubles gives 0.30000000000000004; here 10 + 20 makes 30 cents, and
    // the single division at the end gives 0.30.
    for (int i = 0; i < q.recordCount(); ++i)
        centavos += EmCentavos(q.fieldByName(QString::fromLatin1(campo)).valueAt(i).toDouble());
    s = double(centavos) / 100;
    return s;
}

// Read-only in the button-face colour, or editable in the window colour.
void editavel(ui::DBEdit* e, bool sim)
{
    e->setReadOnly(!sim);
    e->setStyleSheet(sim ? titulo_receber::branco() : titulo_receber::cinza());
}

// A date typed before today (the workstation's) is refused.
bool antesDeHoje(const db::Field& f)
{
    // An empty date passes, and so does today: on the 10th, the 9th is refused and the 10th
    // accepted. The time of day plays no part.
    return !f.isNull() && f.asDateTime().date() < QDate::currentDate();
}

} // namespace

// Makes the cheque dataset writable although it reads from a view: rows come from V_CHEQUE_PRE and
// the three statements write to the CHEQUE_PRE table. The hooks keep a reference to the settlement
// screen, so the screen must outlive them.
void PreparaChequePre(TF_Recebimento_Titulo& t)
{
    db::Query& q = *t.Q_Cheque_Pre;
    q.setSql(kSqlCheque);
    // Posted rows wait in the dataset until applyUpdates. The refusal in afterInsert and the
    // savepoint code of both dialogs depend on this.
    q.setCachedUpdates(true);
    QStringList valores, sets;
    // The INSERT pairs names and values by position, so both lists are built from this one in the
    // same order. A column added to kColunas reaches the INSERT and the UPDATE together.
    const QStringList insercao = kColunas + kSoNaInsercao;
    for (const QString& c : insercao)
        valores << valorDe(c, true);
    for (const QString& c : kColunas)
        sets << c + QStringLiteral(" = ") + valorDe(c, false);
    // The key is written from the row itself, not drawn by the statement, so the number given in
    // afterInsert is the one the receipts later link to.
    q.updateSql().insertSQL = {QStringLiteral("INSERT /*PRG# 4612*/ INTO KORVA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, ") +
                               insercao.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (:SEQUENCIAL_CHEQUE_PRE, ") +
                               valores.join(QStringLiteral(", ")) + u')'};
    // The row is found by its old key, and the key is not among the SET columns, so an update
    // cannot renumber a cheque that receipts may already point to.
    q.updateSql().modifySQL = {QStringLiteral("UPDATE KORVA_FIN.CHEQUE_PRE SET ") + sets.join(QStringLiteral(", ")) +
                               QStringLiteral(" WHERE SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE")};
    q.updateSql().deleteSQL = {
        QStringLiteral("DELETE FROM KORVA_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE")};
    // Formats belong to the fields, so they are set again at each opening. findField is tested for
    // null, so a column absent from the result is simply skipped.
    q.afterOpen = [](db::Dataset& d) {
        for (const char* c : {"VALOR", "VALOR_BAIXADO", "ACRESCIMO", "DESCONTO"})
            if (db::Field* f = d.findField(QString::fromLatin1(c)))
                f->setDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    // Counts the cheques before the new one joins them: 0 for the first, 1 for the second.
    // FormShow needs this earlier count to apply the limit on cheques.
    q.beforeInsert = [&t](db::Dataset& d) { t.v_total_cheques_inserido = d.isEmpty() ? 0 : d.recordCount(); };
    // Fills what a new cheque must have before the user sees it. Customer, account plan code and
    // proposed amount come later, in FormShow, once the row is in insert state.
    q.afterInsert = [&t](db::Dataset& d) {
        const auto campo = [&](const char* c) -> db::Field& { return d.fieldByName(QString::fromLatin1(c)); };
        campo("TIPO_PESSOA").setAsString(QStringLiteral("F"));
        campo("CODIGO_EMPRESA").setAsFloat(t.EmpresaLocal());
        campo("CODIGO_EMPRESA_LOCAL").setAsFloat(t.EmpresaLocal());
        campo("NUMERO_COBRANCA").setAsFloat(0);
        // The day comes from the database, whereas the due date checks use the workstation's
        // clock. A null QTime with a valid date gives midnight in Qt.
        campo("DATA").setAsDateTime(QDateTime(t.DataBase->date(), QTime()));
        // The number is taken at insert and not at save, so the key is known throughout the edit.
        // An abandoned entry uses up its number, so gaps in the sequence are normal.
        campo("SEQUENCIAL_CHEQUE_PRE").setAsFloat(ProximoSequencial(QStringLiteral("korva_fin.sq_cheque_pre")));
        db::Query& w = *t.Q_Recebimento_Titulo;
        // With several titles the representative is that of the title row current at this moment.
        if (w.active() && !w.isEmpty())
            campo("CODIGO_REPRESENTANTE").setValue(w.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value());
        // The deposit account is the one shown in the receipt dialog. Without that dialog the
        // column is left unset and the cheque is still accepted.
        if (TF_Recebimento_Titulo_Cheque* f = F_Recebimento_Titulo_Cheque) {
            db::Params p;
            p.add(QStringLiteral("conta"), db::DataType::String).setAsString(f->Edit3->text().trimmed());
            // min() returns one row even when nothing matches, which is why the test below looks
            // for null and not for zero rows. If several accounts share the number, the lowest key
            // is taken.
            const db::Result r = sessao().exec(QStringLiteral("SELECT min(sequencial_conta_corrente)"
                                                              " FROM korva_fin.conta_corrente WHERE numero_conta = :conta"),
                                               p);
            if (r.isNull(0, 0)) {
                ui::Dialogs::instance().error(kContaInvalida);
                f->Edit3->setFocus();
                // The new row is cancelled and the cached changes are dropped before ui::Abort()
                // leaves the hook, so a cheque without a valid account cannot reach a later
                // applyUpdates.
                d.cancel();
                static_cast<db::Query&>(d).cancelUpdates();
                ui::Abort();
            }
            campo("SEQUENCIAL_CONTA_CORRENTE").setAsFloat(r.text(0, 0).toDouble());
        }
        // The usual kind for cheques comes from the company's parameters. Only its code and
        // description are set here, because beforePost turns the code into the stored key. Without
        // a parameter row both stay empty.
        db::Params p;
        p.add(QStringLiteral("empresa")).setAsFloat(t.EmpresaLocal());
        const db::Result e = sessao().exec(QStringLiteral("SELECT e.codigo_especie, e.descricao FROM korva_fin.parametros p"
                                                          " JOIN korva_fin.especie_titulo e"
                                                          "   ON e.sequencial_especie_titulo = p.sequencial_especie_cheque"
                                                          " WHERE p.codigo_empresa = :empresa"),
                                           p);
        if (e.rows()) {
            campo("CODIGO_ESPECIE").setAsString(e.text(0, 0));
            campo("DESCRICAO_ESPECIE").setAsString(e.text(0, 1));
        }
    };
    // The user types codes but the table stores keys, so both keys are looked up at each post and
    // follow the last codes entered.
    q.beforePost = [](db::Dataset& d) {
        const auto campo = [&](const char* c) -> db::Field& { return d.fieldByName(QString::fromLatin1(c)); };
        db::Params a;
        a.add(QStringLiteral("agencia"), db::DataType::String).setAsString(campo("CODIGO_AGENCIA").asString());
        a.add(QStringLiteral("banco"), db::DataType::String).setAsString(campo("CODIGO_BANCO").asString());
        const db::Result r = sessao().exec(QStringLiteral("SELECT min(sequencial_agencia) FROM korva_fin.agencia"
                                                          " WHERE codigo_agencia = :agencia AND codigo_banco::varchar = :banco"),
                                           a);
        // An unknown bank and agency pair stores a null key and does not stop the post. Writing
        // the null also clears a key left over from an earlier pair.
        campo("SEQUENCIAL_AGENCIA").setValue(r.isNull(0, 0) ? QVariant() : QVariant(r.text(0, 0).toDouble()));
        db::Params e;
        e.add(QStringLiteral("especie"), db::DataType::String).setAsString(campo("CODIGO_ESPECIE").asString());
        const db::Result s = sessao().exec(QStringLiteral("SELECT min(sequencial_especie_titulo) FROM korva_fin.especie_titulo"
                                                          " WHERE codigo_especie = :especie"),
                                           e);
        // As with the agency, a kind code that is not found clears the key.
        campo("SEQUENCIAL_ESPECIE_TITULO").setValue(s.isNull(0, 0) ? QVariant() : QVariant(s.text(0, 0).toDouble()));
    };
}

// Writes a receipt for each title in work_recebimento and links every receipt to every cheque
// passed in. Two titles paid by one cheque give 2 receipts and 2 links; one title paid by three
// cheques gives 1 receipt and 3 links.
void GravaRecebimentoCheque(db::Session& s, const QList<double>& cheques)
{
    // The flag is true only when no transaction is open. Outside returns mode that holds because
    // B_OKClick has just committed; in returns mode the wizard's transaction is still open and the
    // rows go into it.
    recebimento::EmTransacao(s, !s.inTransaction(), [&] {
        QList<double> titulos;
        // The titles come from the work table and not from the grid, so changes still pending in
        // the grid have no effect. The ORDER BY hands them to the lock in the same order at every
        // station.
        const db::Result r =
            s.exec(QStringLiteral("SELECT sequencial_titulo_receber FROM work_recebimento ORDER BY sequencial_titulo_receber"));
        for (int i = 0; i < r.rows(); ++i)
            titulos << r.text(i, 0).toDouble();
        // All titles are locked before the first insert, so no receipt is written until the whole
        // settlement holds its titles.
        TravaTitulosLiquidacao(s, titulos);
        for (double titulo : titulos) {
            // Drawn before the insert because the links below need the same number.
            const double recebimento = s.nextval(QStringLiteral("korva_fin.sq_recebimento_titulo_cheque"));
            db::Params p;
            p.add(QStringLiteral("id")).setAsFloat(recebimento);
            p.add(QStringLiteral("titulo")).setAsFloat(titulo);
            // The amounts and accounts are copied inside the database, so they do not pass through
            // doubles here. LIMIT 1 makes the statement insert at most one row under :id.
            s.exec(QStringLiteral(
                       "INSERT /*PRG# 4612*/ INTO korva_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque,"
                       " sequencial_titulo_receber, conta_acrescimo1, codigo_tipo_baixa, valor_bruto, valor_liquido,"
                       " acrescimo1, acrescimo2, desconto1, desconto2, data, conta_acrescimo2, conta_desconto1,"
                       " conta_desconto2)"
                       " SELECT :id, sequencial_titulo_receber, conta_acrescimo1, codigo_tipo_baixa, valor_bruto,"
                       " valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data, conta_acrescimo2,"
                       " conta_desconto1, conta_desconto2 FROM work_recebimento"
                       " WHERE sequencial_titulo_receber = :titulo LIMIT 1"),
                   p);
            // A link holds only the two keys: how much of a cheque pays which title is not
            // recorded. With an empty list the receipt is written without links.
            for (double cheque : cheques) {
                db::Params l;
                l.add(QStringLiteral("id")).setAsFloat(recebimento);
                l.add(QStringLiteral("cheque")).setAsFloat(cheque);
                s.exec(QStringLiteral("INSERT /*PRG# 4612*/ INTO korva_fin.link_recebimento_cheque"
                                      " (id_link_recebimento_cheque, id_recebimento_titulo_cheque, sequencial_cheque_pre)"
                                      " VALUES (nextval('korva_fin.sq_link_recebimento_cheque'), :id, :cheque)"),
                       l);
            }
        }
    });
}

// ---- Cheque entry dialog ----

TF_Recebimento_Titulo_Cheque_Detalhe::TF_Recebimento_Titulo_Cheque_Detalhe(TF_Recebimento_Titulo* Tela, QWidget* parent)
    : TF_DetailGrid2(parent), m_tela(Tela)
{
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Cheque_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhe Recebimento Cheque"));
    ui::DataSource* ds = Tela->DS_Cheque_Pre;
    // Controls are bound to cheque columns by name, so a value that a handler writes to a field
    // shows up in its control, and the handlers read what was typed from the dataset.
    recebimento::GradeDetalhe grade(this, ds);
    DBEdit1 = grade.edit("DBEdit1", "CODIGO_BANCO", 60);
    b_banco = grade.botao("b_banco", DBEdit1);
    DBEdit_Banco = grade.edit("DBEdit_Banco", "BANCO", 260, true);
    grade.linha(grade.rotulo("Banco"), DBEdit1, b_banco, DBEdit_Banco);
    DBEdit2 = grade.edit("DBEdit2", "CODIGO_AGENCIA", 80);
    grade.linha(grade.rotulo("Agência"), DBEdit2);
    DBEdit3 = grade.edit("DBEdit3", "NUMERO_CONTA", 120);
    grade.linha(grade.rotulo("Conta"), DBEdit3);
    DBEdit5 = grade.edit("DBEdit5", "NUMERO_CHEQUE", 100);
    grade.linha(grade.rotulo("Cheque"), DBEdit5);
    DBEdit6 = grade.edit("DBEdit6", "CODIGO_CLIENTE", 80, true);
    Label_Cliente = new QLabel(this);
    Label_Cliente->setObjectName(QStringLiteral("Label_Cliente"));
    grade.linha(grade.rotulo("Cliente"), DBEdit6, nullptr, Label_Cliente);
    Label_Empenho = grade.rotulo("Empenho");
    Label_Empenho->setObjectName(QStringLiteral("Label_Empenho"));
    DBEdit7 = grade.edit("DBEdit7", "CODIGO_EMPENHO", 80, true);
    DBEdit8 = grade.edit("DBEdit8", "EMPENHO", 260, true);
    grade.linha(Label_Empenho, DBEdit7, nullptr, DBEdit8);
    DBDateEdit1 = grade.data("DBDateEdit1", "VENCIMENTO_ORIGINAL");
    grade.linha(grade.rotulo("Vencimento Original"), DBDateEdit1);
    DBDateEdit2 = grade.data("DBDateEdit2", "VENCIMENTO");
    grade.linha(grade.rotulo("Vencimento"), DBDateEdit2);
    DBEdit9 = grade.edit("DBEdit9", "VALOR", 120);
    grade.linha(grade.rotulo("Valor"), DBEdit9);
    DBEdit10 = grade.edit("DBEdit10", "PORTADOR", 260);
    grade.linha(grade.rotulo("Portador"), DBEdit10);
    DBEdit12 = grade.edit("DBEdit12", "CODIGO_ESPECIE", 60);
    B_Especie = grade.botao("B_Especie", DBEdit12);
    DBEdit13 = grade.edit("DBEdit13", "DESCRICAO_ESPECIE", 260, true);
    grade.linha(grade.rotulo("Espécie"), DBEdit12, B_Especie, DBEdit13);
    DBEdit4 = grade.edit("DBEdit4", "CODIGO_BARRA", 260, true);
    B_CodigoBarra = grade.botao("B_CodigoBarra", nullptr);
    grade.linha(grade.rotulo("Código Barra"), DBEdit4, B_CodigoBarra);
    grade.grade()->setColumnStretch(3, 1);
    mainLayout()->addLayout(grade.grade());
    B_Porta = Band.addButton(QStringLiteral("B_Porta"), QStringLiteral("Configurar"));
    // The tooltip tells the port's state, driven by the opened and closed signals below; the
    // colour set here does not change with it.
    ComLed = new QLabel(QStringLiteral("\u25CF"), this);
    ComLed->setObjectName(QStringLiteral("ComLed"));
    ComLed->setStyleSheet(QStringLiteral("color: navy;"));
    ComLed->setToolTip(kDesativado);
    grade.grade()->addWidget(ComLed, grade.linhaAtual(), 0);
    ComPort = new PortaSerial(this);
    connect(ComPort, &PortaSerial::abriu, this, [this] { ComLed->setToolTip(kAtivado); });
    connect(ComPort, &PortaSerial::fechou, this, [this] { ComLed->setToolTip(kDesativado); });
    // Frames arrive from the event loop, outside any button handler, and Qt does not support
    // exceptions passing through a signal. The guard stops them here.
    connect(ComPort, &PortaSerial::pacote, this,
            [this](const QString& p) { ui::guard([&] { ComDataPacket1Packet(ComPort, p); }); });
    ui::on(B_Porta, &QAbstractButton::clicked, this, [this] { B_PortaClick(B_Porta); });
    FirstTabField = DBEdit1;
    DBEdit1->onExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit12->onExit = [this](QObject* s) { DBEdit12Exit(s); };
    DBDateEdit1->onExit = [this](QObject* s) { DBDateEdit1Exit(s); };
    DBDateEdit2->onExit = [this](QObject* s) { DBDateEdit2Exit(s); };
    DBEdit4->onExit = [this](QObject* s) { DBEdit4Exit(s); };
    ui::on(b_banco, &QAbstractButton::clicked, this, [this] { b_bancoClick(b_banco); });
    ui::on(B_Especie, &QAbstractButton::clicked, this, [this] { B_EspecieClick(B_Especie); });
    ui::on(B_CodigoBarra, &QAbstractButton::clicked, this, [this] { B_CodigoBarraClick(B_CodigoBarra); });
}

TF_Recebimento_Titulo_Cheque_Detalhe::~TF_Recebimento_Titulo_Cheque_Detalhe()
{
    // Cleared only while it still points to this dialog, so destroying an older one cannot wipe
    // the pointer to its successor.
    if (F_Recebimento_Titulo_Cheque_Detalhe == this)
        F_Recebimento_Titulo_Cheque_Detalhe = nullptr;
}

// Runs when the dialog is shown and again, called directly, for each further cheque started with
// B_NovoClick. It may end by closing the dialog when the titles do not allow another cheque.
void TF_Recebimento_Titulo_Cheque_Detalhe::FormShow(QObject* Sender)
{
    db::Query& c = *m_tela->Q_Cheque_Pre;
    db::Query& w = *m_tela->Q_Recebimento_Titulo;
    TF_Recebimento_Titulo_Cheque* pai = F_Recebimento_Titulo_Cheque;
    Label_Empenho->setText(BuscaConfig(QStringLiteral("plano_contas_unificado")).toInt() != 0
                               ? QStringLiteral("Conta Contábil")
                               : QStringLiteral("Empenho"));
    const bool novo = c.state() == db::DatasetState::Insert;
    // Both conditions are needed: the operation must be a new cheque and the row really in insert
    // state. Otherwise the titles' data would overwrite an existing cheque.
    if (pai && pai->operacao == QLatin1String("N") && novo) {
        c.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(w.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
        c.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setValue(w.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value());
        c.fieldByName(QStringLiteral("NUMERO_COBRANCA")).setAsFloat(0);
        // Only the first cheque proposes an amount, the net total of all titles: 100.00 and 50.00
        // propose 150.00. For later ones the remainder is left to the user.
        if (mostra_valor)
            c.fieldByName(QStringLiteral("VALOR")).setAsFloat(soma(w, "VALOR_LIQUIDO"));
    }
    db::Params p;
    p.add(QStringLiteral("empenho")).setValue(c.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value());
    p.add(QStringLiteral("cliente")).setValue(c.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    // The two subselects always give exactly one row, so reading row 0 is valid even when neither
    // code is found; the missing name is then null.
    const db::Result r = sessao().exec(
        QStringLiteral("SELECT (SELECT descricao FROM korva_ger.empenho WHERE codigo_empenho = :empenho::numeric),"
                       " (SELECT razao_social FROM korva_fin.cliente WHERE codigo_cliente = :cliente::numeric)"),
        p);
    // A field cannot be written while the dataset is only browsing, whereas the customer's name
    // goes to a plain label and can be set in any state.
    if (c.state() != db::DatasetState::Browse)
        c.fieldByName(QStringLiteral("EMPENHO")).setValue(r.isNull(0, 0) ? QVariant() : QVariant(r.text(0, 0)));
    Label_Cliente->setText(r.text(0, 1));
    // Several titles are paid by one cheque, or one title by several.
    m_fechaJa = false;
    // With one title any number of cheques is allowed; with two or more, only one. For three
    // titles the first cheque arrives with a count of 0 and is accepted, the second with a count
    // of 1 and is cancelled below.
    if (w.recordCount() < 2 || m_tela->v_total_cheques_inserido < 1) {
        if (pai)
            pai->SpeedButton1->setEnabled(true);
        B_Novo->setEnabled(true);
        Novo1->setEnabled(true);
    } else if (novo) {
        // The row is already in insert state, so it is cancelled here; m_fechaJa then makes the
        // dialog close itself further down.
        c.cancel();
        if (pai)
            pai->SpeedButton1->setEnabled(false);
        m_fechaJa = true;
    } else {
        B_Novo->setEnabled(false);
        Novo1->setEnabled(false);
    }
    // A transaction already open, such as the returns wizard's, is used as it is; a second one is
    // not started.
    db::Session& s = sessao();
    if (!s.inTransaction())
        s.startTransaction();
    // Leaves before the base class and travaCampos run, since the cancelled row leaves nothing to
    // edit.
    if (m_fechaJa) {
        close();
        return;
    }
    TF_DetailGrid2::FormShow(Sender);
    travaCampos();
}

// Sets which fields can be typed in. Without a reader, the four cheque fields are open and the bar
// code is locked. With one, it is the reverse: the line fills the fields, whether it is typed or
// comes through the serial port.
void TF_Recebimento_Titulo_Cheque_Detalhe::travaCampos()
{
    // Read at every showing, so a changed parameter takes effect the next time the dialog is
    // shown. DBEdit4Exit relies on the stored value.
    utiliza_leitor_cheque = BuscaConfig(QStringLiteral("utiliza_leitor_cheque")).toInt();
    const bool leitor = utiliza_leitor_cheque == 1;
    ToolBarBand::setButtonVisible(B_Porta, leitor);
    ComLed->setVisible(leitor);
    // With a reader the four fields the line fills change only through a line.
    for (ui::DBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit5})
        editavel(e, !leitor);
    b_banco->setEnabled(!leitor);
    if (!leitor) {
        editavel(DBEdit4, false);
        B_CodigoBarra->setEnabled(false);
        return;
    }
    const bool ok = ui::guard([this] {
        ConfiguraLeitor();
        // Type L takes the line straight into the bar code field. Any other type, or no settings
        // for this station, keeps the field locked and enables the button that unlocks it.
        const bool digitado = Tipo_Leitor == QLatin1String("L");
        editavel(DBEdit4, digitado);
        B_CodigoBarra->setEnabled(!digitado);
    });
    // If the setup was aborted, the bar code stays open for typing. The other four fields are
    // locked in reader mode, so this is then the only way to enter them.
    if (!ok) {
        editavel(DBEdit4, true);
        B_CodigoBarra->setEnabled(false);
    }
    DBEdit4->setFocus();
}

// Loads this station's reader settings and opens the serial port when the type is S. Tipo_Leitor
// is set before the port is touched, because travaCampos needs it even if the port fails to open.
void TF_Recebimento_Titulo_Cheque_Detalhe::ConfiguraLeitor()
{
    try {
        ParametroLeitor linha;
        const bool existe = LeParametroLeitor(m_tela->EmpresaLocal(), NomeEstacao(), linha);
        Tipo_Leitor = existe ? linha.tipo : QString();
        if (!existe || Tipo_Leitor != QLatin1String("S"))
            return;
        // Closed first, so that the new settings and frame marks are in place before the port
        // opens and data can arrive.
        ComPort->fecha();
        ComPort->configuracao = AplicaParametroLeitor(ComPort->configuracao, linha);
        ComPort->setMarcas(QByteArray("\x02<"), QByteArray(":\x03"));
        ComPort->abre();
    } catch (const ui::SilentAbort&) {
        // A silent abort has to travel on to the guard in travaCampos without a message. Any other
        // error is reported and stops here, so the dialog stays usable by typing.
        throw;
    } catch (...) {
        ui::Dialogs::instance().error(kLeitor);
    }
}

// Splits a reader line into the cheque's fields. It serves both the serial port and DBEdit4Exit,
// which passes SoAtiva as false because its text was typed in this very dialog.
void TF_Recebimento_Titulo_Cheque_Detalhe::ComDataPacket1Packet(QObject*, const QString& Str, bool SoAtiva)
{
    // A frame that arrives while another window is active is dropped.
    if (SoAtiva && QApplication::activeWindow() != window())
        return;
    db::Query& c = *m_tela->Q_Cheque_Pre;
    try {
        // Jumps to the handler below, so a line arriving with no cheque in edit gives the reading
        // error and changes nothing.
        if (c.state() == db::DatasetState::Browse)
            throw std::runtime_error("cheque not being edited");
        // The whole line is cut up before the first field is written, so a line that fails here
        // leaves the cheque as it was.
        const LeituraCheque l = CortaLeituraCheque(Str);
        c.fieldByName(QStringLiteral("CODIGO_BANCO")).setAsString(l.CodigoBanco);
        // Writing the field from code is not the same as leaving its control, so the bank name
        // lookup is called by hand.
        DBEdit1Exit(DBEdit1);
        c.fieldByName(QStringLiteral("CODIGO_AGENCIA")).setAsString(l.CodigoAgencia);
        c.fieldByName(QStringLiteral("NUMERO_CHEQUE")).setAsString(l.NumeroCheque);
        c.fieldByName(QStringLiteral("NUMERO_CONTA")).setAsString(l.NumeroConta);
        c.fieldByName(QStringLiteral("CODIGO_BARRA")).setAsString(l.CodigoBarra);
    } catch (...) {
        ui::Dialogs::instance().error(kLeitura);
        return;
    }
    if (DBDateEdit1->isEnabled())
        DBDateEdit1->setFocus();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_PortaClick(QObject*)
{
    // As the reader's own dialog did: any error is ignored.
    try {
        // The port is released while its settings are being chosen. If the choice is cancelled,
        // the old settings stay and the port is opened again with them.
        ComPort->fecha();
        TF_ConfiguraPorta d(ComPort->configuracao, this);
        if (ui::Dialogs::instance().showModal(&d) == QDialog::Accepted)
            ComPort->configuracao = d.configuracao();
        if (!ComPort->aberta())
            ComPort->abre();
    } catch (...) {
    }
}

// Shows the name for the current bank code. Besides the exit of the field, the reader line and the
// bank search call it after they write the code.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit1Exit(QObject*)
{
    db::Query& c = *m_tela->Q_Cheque_Pre;
    if (c.state() == db::DatasetState::Browse)
        return;
    db::Params p;
    p.add(QStringLiteral("banco"), db::DataType::String).setAsString(c.fieldByName(QStringLiteral("CODIGO_BANCO")).asString());
    // The code is compared as text, so 1 and 001 count as different banks.
    const db::Result r =
        sessao().exec(QStringLiteral("SELECT nome FROM korva_fin.banco WHERE codigo_banco::varchar = :banco"), p);
    // An unknown code clears the name and raises no error, so the empty name is the only sign the
    // user gets.
    c.fieldByName(QStringLiteral("BANCO")).setValue(r.rows() ? QVariant(r.text(0, 0)) : QVariant());
}

// Shows the description for the kind code. An unknown code leaves it empty, and beforePost then
// stores no kind.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit12Exit(QObject*)
{
    db::Query& c = *m_tela->Q_Cheque_Pre;
    if (c.state() == db::DatasetState::Browse)
        return;
    db::Params p;
    p.add(QStringLiteral("especie"), db::DataType::String)
        .setAsString(c.fieldByName(QStringLiteral("CODIGO_ESPECIE")).asString());
    const db::Result r = sessao().exec(
        QStringLiteral("SELECT min(descricao) FROM korva_fin.especie_titulo WHERE codigo_especie = :especie"), p);
    c.fieldByName(QStringLiteral("DESCRICAO_ESPECIE")).setValue(r.isNull(0, 0) ? QVariant() : QVariant(r.text(0, 0)));
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit1Exit(QObject*)
{
    db::Query& c = *m_tela->Q_Cheque_Pre;
    // Checked only on a new cheque, so an older one can keep an original due date that has since
    // passed.
    if (c.state() != db::DatasetState::Insert)
        return;
    const db::Field& f = c.fieldByName(QStringLiteral("VENCIMENTO_ORIGINAL"));
    if (antesDeHoje(f)) {
        ui::Dialogs::instance().error(kVencimento);
        DBDateEdit1->setFocus();
        // Stops here, so a refused date is not copied to the current due date.
        ui::Abort();
    }
    // Copied each time the original date is left, not just the first. If the original is the 10th
    // and the due date was set to the 20th, passing through the original again puts the 10th back.
    c.fieldByName(QStringLiteral("VENCIMENTO")).setValue(f.value());
}

// Unlike the original due date, this one is checked in every state, so it also applies when an
// existing cheque is modified.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit2Exit(QObject*)
{
    if (antesDeHoje(m_tela->Q_Cheque_Pre->fieldByName(QStringLiteral("VENCIMENTO")))) {
        ui::Dialogs::instance().error(kVencimento);
        DBDateEdit2->setFocus();
        ui::Abort();
    }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit4Exit(QObject*)
{
    db::Query& c = *m_tela->Q_Cheque_Pre;
    // A typed line has to be split first, because the check below reads CODIGO_BARRA from the
    // dataset. When the field is read-only its content came from the serial port and has already
    // been split.
    if (utiliza_leitor_cheque == 1 && !DBEdit4->isReadOnly())
        ComDataPacket1Packet(DBEdit4, DBEdit4->text(), false);
    // An empty result means accepted; any other text is the message to show. The check is told
    // whether the cheque is new.
    const QString recusa = ConfereCodigoBarraCheque(c.fieldByName(QStringLiteral("CODIGO_BARRA")).asString(),
                                                    c.state() == db::DatasetState::Insert);
    if (!recusa.isEmpty()) {
        ui::Dialogs::instance().error(recusa);
        DBEdit4->setFocus();
        ui::Abort();
    }
    // The enabled button marks the mode in which typing is the exception, so the field is locked
    // again after an accepted line. For type L the button is disabled and the field stays open.
    if (B_CodigoBarra->isEnabled())
        editavel(DBEdit4, false);
}

// Unlocks the bar code to type a line by hand; DBEdit4Exit locks it again once a line is accepted.
void TF_Recebimento_Titulo_Cheque_Detalhe::B_CodigoBarraClick(QObject*)
{
    ui::setActiveControl(this, nullptr);
    editavel(DBEdit4, true);
    DBEdit4->setFocus();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::b_bancoClick(QObject*)
{
    // The search window is shared, so the SQL, the result column and the search mode are all set
    // on each use; a setting left out would keep its value from the last search.
    TF_PesquisaGlobal& p = titulo_receber::pesquisaGlobal();
    p.Query->close();
    p.Query->setSql(QStringLiteral("SELECT nome \"Banco\", codigo_banco \"Código\" FROM korva_fin.banco"
                                   " WHERE upper(nome) LIKE :wordsearch ORDER BY 1"));
    // The second column of the SELECT, the code, is the value handed back. Swapping the columns
    // would put the name into CODIGO_BANCO.
    p.ResultField = 2;
    p.WordSearch = true;
    const QVariant escolhido = p.Open();
    if (escolhido.isNull())
        return;
    m_tela->Q_Cheque_Pre->fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(escolhido);
    DBEdit1Exit(DBEdit1);
    DBEdit1->setFocus();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_EspecieClick(QObject*)
{
    // The handler checks for itself, so a call that does not come from a click has no effect while
    // the button is disabled.
    if (!B_Especie->isEnabled())
        return;
    TF_PesquisaGlobal& p = titulo_receber::pesquisaGlobal();
    p.Query->close();
    p.Query->setSql(QStringLiteral("SELECT descricao \"Descrição\", codigo_especie \"Código\" FROM korva_fin.especie_titulo"
                                   " ORDER BY 1"));
    p.ResultField = 2;
    // This SQL has no :wordsearch parameter, so the search by word is turned off, in contrast to
    // the bank search.
    p.WordSearch = false;
    const QVariant escolhido = p.Open();
    if (escolhido.isNull())
        return;
    m_tela->Q_Cheque_Pre->fieldByName(QStringLiteral("CODIGO_ESPECIE")).setValue(escolhido);
    DBEdit12Exit(DBEdit12);
}

// Outside returns mode the base class does the whole save. In returns mode the same steps are done
// here, so that the commit is left to the wizard.
void TF_Recebimento_Titulo_Cheque_Detalhe::B_GravaClick(QObject* Sender)
{
    if (!m_tela->devolucao) {
        TF_DetailGrid2::B_GravaClick(Sender);
    } else {
        // The returns wizard holds the transaction: the cheque goes inside it, uncommitted.
        ExecutaOnExit();
        db::Query& c = *m_tela->Q_Cheque_Pre;
        // If the post or the update fails, only the savepoint is undone. In PostgreSQL an error
        // outside one would make the wizard's whole transaction refuse further commands.
        sessao().savepointCall([&] {
            c.post();
            c.applyUpdates();
        });
        // Comes after the savepoint, so the cached changes are marked as done only once the
        // database has taken them; on a failure they are still pending.
        c.commitUpdates();
        close();
    }
    Label_Cliente->clear();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::FormClose(QObject* Sender, TCloseAction& Action)
{
    // In returns mode the base class's close handling is left out, because the row was already
    // applied and the transaction must stay open for the wizard.
    if (!m_tela->devolucao)
        TF_DetailGrid2::FormClose(Sender, Action);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_NovoClick(QObject* Sender)
{
    // Needed when the dialog was opened to modify a cheque, with operacao at A: without N,
    // FormShow would not fill in the new cheque's defaults.
    if (F_Recebimento_Titulo_Cheque)
        F_Recebimento_Titulo_Cheque->operacao = QStringLiteral("N");
    TF_DetailGrid2::B_NovoClick(Sender);
    Label_Cliente->clear();
    // The dialog is already on screen, so the defaults and the limit on cheques have to be run by
    // hand for the new row.
    FormShow(Sender);
}

// ---- Cheque receipt dialog ----

TF_Recebimento_Titulo_Cheque::TF_Recebimento_Titulo_Cheque(TF_Recebimento_Titulo* Tela, QWidget* parent)
    : TFilter(parent), m_tela(Tela)
{
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Cheque"));
    setWindowTitle(QStringLiteral("Detalhes Recebimento"));
    // Without a close box the window is left through its own buttons, and only cancelling removes
    // the cheques already entered.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowMinMaxButtonsHint);
    resize(760, 640);
    const auto botao = [&](const char* nome, const char* texto) {
        auto* b = new ui::SpeedButton(QString::fromUtf8(texto), this);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(Tela->DS_Recebimento_Titulo);
    DBGrid1->setReadOnly(true);
    DBGrid1->setColumns({{QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie")},
                         {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Título")},
                         {QStringLiteral("VALOR_BRUTO"), QStringLiteral("Valor")},
                         {QStringLiteral("ACRESCIMOS"), QStringLiteral("Acréscimos")},
                         {QStringLiteral("DESCONTOS"), QStringLiteral("Descontos")},
                         {QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("Líquido")}});
    mainLayout()->addWidget(DBGrid1, 1);
    auto* titulos = new QHBoxLayout;
    b_modifica = botao("b_modifica", "Modifica");
    b_exclui = botao("b_exclui", "Exclui");
    Label_Total = new QLabel(this);
    Label_Total->setObjectName(QStringLiteral("Label_Total"));
    titulos->addWidget(b_modifica);
    titulos->addWidget(b_exclui);
    titulos->addStretch(1);
    titulos->addWidget(new QLabel(QStringLiteral("Total"), this));
    titulos->addWidget(Label_Total);
    mainLayout()->addLayout(titulos);
    auto* g = new QGridLayout;
    Edit3 = new ui::Edit(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setFixedWidth(120);
    b_conta = botao("b_conta", "...");
    ui::ligaTeclaBusca(Edit3, b_conta);
    Label_Conta = new QLabel(this);
    Label_Banco = new QLabel(this);
    Label_Agencia = new QLabel(this);
    g->addWidget(new QLabel(QStringLiteral("Conta"), this), 0, 0);
    g->addWidget(Edit3, 0, 1);
    g->addWidget(b_conta, 0, 2);
    g->addWidget(Label_Conta, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Banco"), this), 1, 0);
    g->addWidget(Label_Banco, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Agência"), this), 2, 0);
    g->addWidget(Label_Agencia, 2, 1, 1, 3);
    g->setColumnStretch(3, 1);
    mainLayout()->addLayout(g);
    mainLayout()->addWidget(new QLabel(QStringLiteral("Cheques"), this));
    DBGrid2 = new ui::DBGrid(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataSource(Tela->DS_Cheque_Pre);
    DBGrid2->setReadOnly(true);
    DBGrid2->setColumns({{QStringLiteral("CODIGO_BANCO"), QStringLiteral("Banco")},
                         {QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("Agência")},
                         {QStringLiteral("NUMERO_CONTA"), QStringLiteral("Conta")},
                         {QStringLiteral("NUMERO_CHEQUE"), QStringLiteral("Cheque")},
                         {QStringLiteral("CLIENTE"), QStringLiteral("Sacado")},
                         {QStringLiteral("VALOR"), QStringLiteral("Valor")}});
    mainLayout()->addWidget(DBGrid2, 1);
    auto* cheques = new QHBoxLayout;
    SpeedButton1 = botao("SpeedButton1", "Adiciona");
    SpeedButton2 = botao("SpeedButton2", "Modifica");
    SpeedButton3 = botao("SpeedButton3", "Exclui");
    Label_Cheques = new QLabel(QStringLiteral("0.00"), this);
    Label_Cheques->setObjectName(QStringLiteral("Label_Cheques"));
    cheques->addWidget(SpeedButton1);
    cheques->addWidget(SpeedButton2);
    cheques->addWidget(SpeedButton3);
    cheques->addStretch(1);
    cheques->addWidget(new QLabel(QStringLiteral("Total"), this));
    cheques->addWidget(Label_Cheques);
    mainLayout()->addLayout(cheques);
    // These start disabled, and FormShow enables them when operacao_cheque is N. Modifying does
    // not depend on that.
    for (ui::SpeedButton* b : {b_exclui, SpeedButton1, SpeedButton3})
        b->setEnabled(false);

    Edit3->onExit = [this](QObject* s) { Edit3Exit(s); };
    ui::on(b_conta, &QAbstractButton::clicked, this, [this] { b_contaClick(b_conta); });
    ui::on(b_modifica, &QAbstractButton::clicked, this, [this] { b_modificaClick(b_modifica); });
    ui::on(b_exclui, &QAbstractButton::clicked, this, [this] { b_excluiClick(b_exclui); });
    ui::on(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    ui::on(SpeedButton2, &QAbstractButton::clicked, this, [this] { SpeedButton2Click(SpeedButton2); });
    ui::on(SpeedButton3, &QAbstractButton::clicked, this, [this] { SpeedButton3Click(SpeedButton3); });
    ui::on(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { b_modificaClick(DBGrid1); });
    ui::on(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { SpeedButton2Click(DBGrid2); });
    // Both dialogs are children of this one and are created before it is shown, because the button
    // handlers use the two pointers without testing them.
    F_Recebimento_Titulo_Banco_Detalhe = new TF_Recebimento_Titulo_Banco_Detalhe(Tela, this);
    F_Recebimento_Titulo_Cheque_Detalhe = new TF_Recebimento_Titulo_Cheque_Detalhe(Tela, this);
}

TF_Recebimento_Titulo_Cheque::~TF_Recebimento_Titulo_Cheque()
{
    if (F_Recebimento_Titulo_Cheque == this)
        F_Recebimento_Titulo_Cheque = nullptr;
    // Qt deletes the child dialogs later, in the base destructor. The pointers are cleared first,
    // so nothing reaches a dialog that is being destroyed.
    F_Recebimento_Titulo_Banco_Detalhe = nullptr;
    F_Recebimento_Titulo_Cheque_Detalhe = nullptr;
}

void TF_Recebimento_Titulo_Cheque::showEvent(QShowEvent* event)
{
    TFilter::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Running FormShow then would replace the account the user had chosen.
    if (!event->spontaneous())
        ui::guard([this] { FormShow(this); });
}

// Drops F4 when it reaches this dialog, with or without modifier keys, so the base class never
// acts on it.
void TF_Recebimento_Titulo_Cheque::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4) {
        event->accept();
        return;
    }
    TFilter::keyPressEvent(event);
}

// Can be called at any time: it uses the open transaction or starts one. The handlers call it
// before each change because an earlier save or deletion may have ended the last one.
void TF_Recebimento_Titulo_Cheque::abreTransacao()
{
    db::Session& s = sessao();
    if (!s.inTransaction())
        s.startTransaction();
}

// Prepares the dialog: opens the transaction, refreshes both totals, then proposes the deposit
// account tied to the chosen settlement type and applies that type's rule on changing it.
void TF_Recebimento_Titulo_Cheque::FormShow(QObject*)
{
    if (operacao_cheque == QLatin1String("N"))
        for (ui::SpeedButton* b : {SpeedButton1, SpeedButton3, b_exclui})
            b->setEnabled(true);
    abreTransacao();
    ReabreTotal();
    RecalculaCheques();
    db::Params p;
    p.add(QStringLiteral("tipo")).setAsFloat(m_tela->CodigoTipoBaixa());
    // The LEFT JOIN keeps the row of a type that has no account, so its permission can still be
    // read; the account then comes back empty.
    const db::Result r = sessao().exec(
        QStringLiteral("SELECT c.numero_conta, coalesce(t.permite_alterar_conta, 0) FROM korva_fin.tipo_baixa t"
                       " LEFT JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = t.sequencial_conta_corrente"
                       " WHERE t.codigo_tipo_baixa = :tipo"),
        p);
    Edit3->setText(r.rows() ? r.text(0, 0) : QString());
    // On opening, a missing account gives no message. Leaving here skips the lines that could lock
    // the field, so the user can still supply an account.
    if (!Edit3Exit(Edit3, false))
        return;
    // A null permission is read as 0, and a type that is not found also forbids the change.
    const bool altera = r.rows() && r.text(0, 1) != QLatin1String("0");
    titulo_receber::estilo(Edit3, altera);
    b_conta->setEnabled(altera);
}

bool TF_Recebimento_Titulo_Cheque::Edit3Exit(QObject*, bool Mensagem)
{
    // The number is trimmed here and in afterInsert alike, so both look for the same account.
    const db::Result r = recebimento::LeConta(
        *m_tela, Edit3->text().trimmed(),
        QStringLiteral("SELECT c.nome, b.codigo_banco, b.nome, a.codigo_agencia, a.nome FROM korva_fin.conta_corrente c"
                       " JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia"
                       " JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco"));
    if (!r.rows()) {
        // The labels are cleared before the refusal, so they never describe an account other than
        // the one typed.
        Label_Conta->clear();
        Label_Banco->clear();
        Label_Agencia->clear();
        // FormShow passes false and handles the result itself. When the user leaves the field, the
        // error and the abort keep the focus on it.
        if (!Mensagem)
            return false;
        ui::Dialogs::instance().error(kContaInvalida);
        Edit3->setFocus();
        ui::Abort();
    }
    Label_Conta->setText(r.text(0, 0));
    Label_Banco->setText(r.text(0, 1) + QStringLiteral(" - ") + r.text(0, 2));
    Label_Agencia->setText(r.text(0, 3) + QStringLiteral(" - ") + r.text(0, 4));
    return true;
}

void TF_Recebimento_Titulo_Cheque::b_contaClick(QObject*)
{
    const QVariant escolhido = recebimento::EscolheConta(
        *m_tela, QStringLiteral("SELECT c.numero_conta \"Conta\", c.nome \"Nome\", a.nome \"Agência\", b.nome \"Banco\""
                                "  FROM korva_fin.conta_corrente c"
                                "  JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia"
                                "  JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco"));
    if (escolhido.isNull())
        return;
    Edit3->setText(escolhido.toString());
    // Setting the text from code does not trigger the exit handler, so it is called to check the
    // account and refresh the labels.
    Edit3Exit(Edit3);
}

double TF_Recebimento_Titulo_Cheque::TotalTitulos() const { return soma(*m_tela->Q_Recebimento_Titulo, "VALOR_LIQUIDO"); }

// Adds VALOR alone; a cheque's ACRESCIMO and DESCONTO do not enter the total compared on
// confirmation.
double TF_Recebimento_Titulo_Cheque::TotalCheques() const { return soma(*m_tela->Q_Cheque_Pre, "VALOR"); }

// Reads the work table inside the current transaction, so it shows what has been saved so far. The
// check on confirmation adds up the rows in the dataset instead.
void TF_Recebimento_Titulo_Cheque::ReabreTotal()
{
    const db::Result r = sessao().exec(QStringLiteral("SELECT coalesce(sum(valor_liquido), 0) FROM work_recebimento"));
    Label_Total->setText(formata(r.text(0, 0).toDouble()));
}

void TF_Recebimento_Titulo_Cheque::RecalculaCheques() { Label_Cheques->setText(formata(TotalCheques())); }

// Applies the limit to the add button: two titles with one cheque disable it, while one title with
// three cheques keeps it enabled.
void TF_Recebimento_Titulo_Cheque::RegraCheques()
{
    db::Query& c = *m_tela->Q_Cheque_Pre;
    SpeedButton1->setEnabled(!(m_tela->Q_Recebimento_Titulo->recordCount() > 1 && c.active() && c.recordCount() >= 1));
}

void TF_Recebimento_Titulo_Cheque::b_modificaClick(QObject*)
{
    if (m_tela->Q_Recebimento_Titulo->isEmpty())
        return;
    abreTransacao();
    // The detail dialog is the one the bank receipt uses; it edits the title's amounts, so the
    // total is read again afterwards.
    F_Recebimento_Titulo_Banco_Detalhe->AlteraRegistro(*m_tela->Q_Recebimento_Titulo);
    ReabreTotal();
}

void TF_Recebimento_Titulo_Cheque::b_excluiClick(QObject*)
{
    if (!b_exclui->isEnabled() || m_tela->Q_Recebimento_Titulo->isEmpty())
        return;
    abreTransacao();
    exclui(*m_tela->Q_Recebimento_Titulo, *F_Recebimento_Titulo_Banco_Detalhe);
    ReabreTotal();
    // Removing a title can bring two down to one, which allows further cheques again.
    RegraCheques();
}

// Deletes the current row of either grid, titles or cheques. Outside returns mode the matching
// detail dialog does it; in returns mode the question is asked here.
void TF_Recebimento_Titulo_Cheque::exclui(db::Query& t, TF_DetailGrid2& detalhe)
{
    if (!m_tela->devolucao) {
        detalhe.ExcluiRegistro(t);
    } else if (ui::Dialogs::instance().question(QStringLiteral("Deseja excluir registro?"))) {
        // The returns wizard holds the transaction: the row goes inside it, uncommitted.
        sessao().savepointCall([&] {
            t.remove();
            t.applyUpdates();
        });
        // Reached only if the savepoint succeeded, so a deletion the database refused is not
        // marked as done in the dataset.
        t.commitUpdates();
    }
}

void TF_Recebimento_Titulo_Cheque::SpeedButton1Click(QObject*)
{
    if (!SpeedButton1->isEnabled())
        return;
    abreTransacao();
    operacao = QStringLiteral("N");
    // Taken before the new row exists, so it is true only for the first cheque, the one that
    // proposes the titles' total.
    F_Recebimento_Titulo_Cheque_Detalhe->mostra_valor = m_tela->Q_Cheque_Pre->isEmpty();
    // afterInsert may abort when the account is invalid. The button and the total are brought up
    // to date in that case too, before the error goes on.
    try {
        F_Recebimento_Titulo_Cheque_Detalhe->NovoRegistro(*m_tela->Q_Cheque_Pre);
    } catch (...) {
        RegraCheques();
        RecalculaCheques();
        throw;
    }
    RegraCheques();
    RecalculaCheques();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton2Click(QObject*)
{
    if (m_tela->Q_Cheque_Pre->isEmpty())
        return;
    abreTransacao();
    // A keeps FormShow from replacing the cheque's data with the titles' data.
    operacao = QStringLiteral("A");
    // An earlier showing may have left this button disabled; FormShow then decides again for the
    // current titles and cheques.
    F_Recebimento_Titulo_Cheque_Detalhe->B_Novo->setEnabled(true);
    F_Recebimento_Titulo_Cheque_Detalhe->AlteraRegistro(*m_tela->Q_Cheque_Pre);
    RegraCheques();
    RecalculaCheques();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton3Click(QObject*)
{
    if (!SpeedButton3->isEnabled() || m_tela->Q_Cheque_Pre->isEmpty())
        return;
    abreTransacao();
    exclui(*m_tela->Q_Cheque_Pre, *F_Recebimento_Titulo_Cheque_Detalhe);
    RegraCheques();
    RecalculaCheques();
}

void TF_Recebimento_Titulo_Cheque::B_OKClick(QObject*)
{
    // Compared as the texts the user reads: to the cent.
    if (formata(TotalTitulos()) != formata(TotalCheques())) {
        // Nothing has been written at this point, so the user can correct a title or a cheque and
        // confirm again.
        ui::Dialogs::instance().warning(kDiferentes);
        return;
    }
    // The keys are collected from the rows on screen before anything is committed; the receipts
    // are linked to exactly these cheques.
    QList<double> cheques;
    db::Query& c = *m_tela->Q_Cheque_Pre;
    for (int i = 0; i < c.recordCount(); ++i)
        cheques << c.fieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE")).valueAt(i).toDouble();
    // Drops title changes that were never applied. The receipts are copied from work_recebimento,
    // so such changes would not have been included.
    m_tela->Q_Recebimento_Titulo->cancelUpdates();
    db::Session& s = sessao();
    // Outside returns mode the dialog's open transaction is the one the receipts go in.
    if (!m_tela->devolucao && s.inTransaction())
        s.commit();
    GravaRecebimentoCheque(s, cheques);
    // Sets off the settlement screen's own execution, so it must come after the receipts exist. An
    // error while writing them skips both this and the close, and the dialog stays open.
    m_tela->b_executa->click();
    close();
}

void TF_Recebimento_Titulo_Cheque::excluiCheques()
{
    // All of this settlement's cheques go together: a failure keeps every one.
    recebimento::ExcluiTodas(sessao(), *m_tela->Q_Cheque_Pre, !m_tela->devolucao);
}

// Each cheque was saved as it was entered, so cancelling has to delete them; dropping pending
// changes would not be enough.
void TF_Recebimento_Titulo_Cheque::B_CancelaClick(QObject* Sender)
{
    // Whether the dataset is open is tested before it is asked for rows, since the user may cancel
    // before any cheque was opened.
    if (m_tela->Q_Cheque_Pre->active() && !m_tela->Q_Cheque_Pre->isEmpty())
        excluiCheques();
    m_tela->Q_Recebimento_Titulo->cancelUpdates();
    TFilter::B_CancelaClick(Sender);
}

void TF_Recebimento_Titulo_Cheque::closeEvent(QCloseEvent* event)
{
    // Runs on every close, including the one at the end of B_OKClick, so outside returns mode the
    // receipts have to be committed before close() is called.
    recebimento::DesfazAberta(*m_tela);
    TFilter::closeEvent(event);
}

} // namespace korva
