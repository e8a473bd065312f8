/*
 * Looks up postal codes at the remote service and stores what is new in the local city and
 * postal-code tables. Consulta takes one code, fills Dados from the first reply and calls
 * SincronizaTabelas, which needs Dados filled and adds the city's id to it. Pesquisa shows the
 * form, where B_LocalizaClick loads search results into CDS, and then passes the chosen row's code
 * to Consulta. Both look-ups obtain a new service object from fabrica.
 */
#include "sales/U_CEP.h"

#include "core/Configuracao.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "framework/FormKeyboard.h"
#include "sales/WS_CEP.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace korva {

std::function<std::unique_ptr<IQVRCep>()> TF_CEP::fabrica = [] { return GetIQVRCep(); };

namespace {

// The service's access values travel in both operations and nowhere else.
struct Acesso {
    // Both values are read when an Acesso is constructed, which each look-up does once.
    QString hash = LeSegredoConfiguracao(QStringLiteral("cep/hash_aut"));
    QString info = LeSegredoConfiguracao(QStringLiteral("cep/info"));
};

// The service's codes come without the hyphen.
QString comHifen(QString cep)
{
    // "01310100" becomes "01310-100". The limit matters for short codes: inserting past the end
    // would pad the string with spaces, whereas "123" simply becomes "123-".
    return cep.insert(std::min<qsizetype>(5, cep.size()), u'-');
}

} // namespace

TF_CEP::TF_CEP(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("F_CEP"));
    setWindowTitle(S("Pesquisa CEP"));
    Q_CEP.setObjectName(QStringLiteral("Q_CEP"));
    Q_CEP.setSql(QStringLiteral("SELECT CEP FROM KORVA_FIN.CEP WHERE CEP = :cep"));
    Q_Cidade.setObjectName(QStringLiteral("Q_Cidade"));
    Q_Cidade.setSql(QStringLiteral(
        "SELECT CODIGO_CIDADE ID_CIDADE FROM KORVA_FIN.CIDADE WHERE UF = :uf AND DESCRICAO = :descricao "
        "ORDER BY CODIGO_CIDADE"));
    // The grid columns and B_LocalizaClick refer to these fields by name, so a renamed field must
    // change in all three places.
    for (const char* c : {"Cep", "Endereco", "Bairro", "Municipio", "Uf"})
        CDS.addFieldDef(QString::fromLatin1(c), db::DataType::String, 200);
    CDS.createDataset();
    setupUi();
}

TF_CEP::~TF_CEP() = default;

void TF_CEP::setupUi()
{
    auto* barra = new QHBoxLayout;
    B_Localiza = new ui::SpeedButton(S("&Localizar"), this);
    B_Localiza->setObjectName(QStringLiteral("B_Localiza"));
    B_OK = new ui::SpeedButton(S("&OK"), this);
    B_OK->setObjectName(QStringLiteral("B_OK"));
    B_Cancela = new ui::SpeedButton(S("&Cancela"), this);
    B_Cancela->setObjectName(QStringLiteral("B_Cancela"));
    for (ui::SpeedButton* b : {B_Localiza, B_OK, B_Cancela})
        barra->addWidget(b);
    barra->addStretch();
    mainLayout()->addLayout(barra);
    auto* campos = new QFormLayout;
    auto edit = [this, campos](const char* nome, const char* rotulo) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        // textEdited fires for typing only, so the setText inside doesn't trigger it again.
        // setText also moves the cursor to the end, hence the position saved and restored for
        // edits in the middle of the text.
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            if (t != t.toUpper()) {
                const int p = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(p);
            }
        });
        campos->addRow(S(rotulo), e);
        return e;
    };
    edtUf = edit("edtUf", "UF");
    edtUf->setMaxLength(2);
    edtMunic = edit("edtMunic", "Município");
    edtEnd = edit("edtEnd", "Endereço");
    edtBairro = edit("edtBairro", "Bairro");
    spnLimite = new QSpinBox(this);
    spnLimite->setObjectName(QStringLiteral("spnLimite"));
    spnLimite->setRange(1, 1000);
    spnLimite->setValue(30);
    campos->addRow(S("Limitar ao máximo"), spnLimite);
    mainLayout()->addLayout(campos);
    m_fonte = new ui::DataSource(&CDS, this);
    grdCep = new ui::DBGrid(this);
    grdCep->setObjectName(QStringLiteral("grdCep"));
    grdCep->setReadOnly(true);
    grdCep->setDataSource(m_fonte);
    grdCep->setColumns({ui::Coluna("Cep", "CEP"), ui::Coluna("Endereco", "Endereco"), ui::Coluna("Bairro", "Bairro"),
                        ui::Coluna("Municipio", "Municipio"), ui::Coluna("Uf", "UF")});
    mainLayout()->addWidget(grdCep, 1);
    ui::on(B_Localiza, &QAbstractButton::clicked, this, [this] { B_LocalizaClick(); });
    ui::on(B_OK, &QAbstractButton::clicked, this, [this] { setModalResult(QDialog::Accepted); });
    ui::on(B_Cancela, &QAbstractButton::clicked, this, [this] { setModalResult(QDialog::Rejected); });
    // A double click on a row counts as OK, so Pesquisa goes on with that row.
    ui::on(grdCep, &QAbstractItemView::doubleClicked, this, [this] { setModalResult(QDialog::Accepted); });
    const struct {
        const char* caption;
        Qt::Key key;
        ui::SpeedButton* botao;
    } teclas[] = {{"&Localizar", Qt::Key_F3, B_Localiza}, {"OK", Qt::Key_Return, B_OK}, {"Cancela", Qt::Key_Escape, B_Cancela}};
    // Each key clicks its button instead of calling the handler, so a disabled button also
    // disables its key. The button pointer is copied because teclas is gone when setupUi returns.
    for (const auto& t : teclas) {
        QAction* a = FormKeyboard::addFormKey(this, S(t.caption), QKeySequence(t.key));
        ui::SpeedButton* b = t.botao;
        connect(a, &QAction::triggered, b, [b] { b->click(); });
    }
    resize(720, 480);
}

void TF_CEP::Inicializa()
{
    // Drops the previous address, so a code that isn't found can't leave the old one in Dados.
    Dados = TDadosCEP{};
}

int TF_CEP::Consulta(const QString& pCEP)
{
    // Checked before Inicializa: "01310100" without its hyphen returns -1 and leaves Dados as it
    // was, while a code unknown to the service returns -1 with Dados empty.
    if (pCEP.size() != 9 || pCEP.at(5) != u'-')
        return -1;
    Inicializa();
    // Reading the settings and creating the service can throw too, so they belong inside the try.
    // After a 9, Dados may already hold the address if the failure came from the tables.
    try {
        // The service takes the code without its hyphen; comHifen puts it back on the reply, and
        // the tables are searched and filled with the hyphenated form.
        const QString cep = QString(pCEP).remove(5, 1);
        const Acesso acesso;
        const CepStructArray r = fabrica()->ConsultaCep(acesso.hash, cep, acesso.info);
        if (r.isEmpty())
            return -1;
        const CepStruct& c = r.first();
        Dados.CodigoMunicipio = c.cod_munic;
        Dados.CEP = comHifen(c.cep);
        Dados.Endereco = c.endereco;
        Dados.UF = c.uf;
        Dados.Municipio = c.nome_munic;
        Dados.Bairro = c.bairro;
        SincronizaTabelas();
        return 0;
    } catch (...) {
        // Whatever failed (service, reply, database), the caller reports a
        // communication problem; no text of it is shown or kept.
        return 9;
    }
}

void TF_CEP::SincronizaTabelas()
{
    db::Session& s = *db::Session::defaultSession();
    // Two look-ups of one new city at once would make it twice: the city's
    // lock keeps them one after the other.
    s.transact([&] {
        db::Params lock;
        lock.add(QStringLiteral("uf"), db::DataType::Unknown).setValue(Dados.UF);
        lock.add(QStringLiteral("municipio"), db::DataType::Unknown).setValue(Dados.Municipio);
        // The key joins state and city, such as "SP/CAMPINAS". concat skips nulls, so a missing
        // part still gives a key, whereas a null key would take no lock. The lock lasts until the
        // transaction ends, so it also covers the inserts below.
        s.exec(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(concat(CAST(:uf AS varchar), '/', "
                              "CAST(:municipio AS varchar))))"),
               lock);
        // The search must come after the lock: a second look-up of the same new city waits there
        // and then finds the row the first one committed.
        Q_Cidade.close();
        Q_Cidade.paramByName(QStringLiteral("uf")).setAsString(Dados.UF);
        Q_Cidade.paramByName(QStringLiteral("descricao")).setAsString(Dados.Municipio);
        Q_Cidade.open();
        if (!Q_Cidade.isEmpty()) {
            // With several cities of the same name and state, the query's order makes this the
            // lowest code.
            Dados.IDCidade = Q_Cidade.fieldByName(QStringLiteral("ID_CIDADE")).asFloat();
        } else {
            Dados.IDCidade = ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_CIDADE"));
            bool ok = false;
            // The code is stored as a plain number: " 3550308 " becomes "3550308". Text that isn't
            // a number gives a null instead of stopping the insert.
            const qlonglong ibge = Dados.CodigoMunicipio.trimmed().toLongLong(&ok);
            db::Params p;
            p.add(QStringLiteral("id"), db::DataType::Unknown).setValue(Dados.IDCidade);
            p.add(QStringLiteral("descricao"), db::DataType::Unknown).setValue(Dados.Municipio);
            p.add(QStringLiteral("uf"), db::DataType::Unknown).setValue(Dados.UF);
            p.add(QStringLiteral("ibge"), db::DataType::Unknown).setValue(ok ? QVariant(QString::number(ibge)) : QVariant());
            s.exec(QStringLiteral("INSERT INTO KORVA_FIN.CIDADE (CODIGO_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) "
                                  "VALUES (:id, :descricao, :uf, :ibge)"),
                   p);
        }
        Q_Cidade.close();
        Q_CEP.close();
        Q_CEP.paramByName(QStringLiteral("cep")).setAsString(Dados.CEP);
        Q_CEP.open();
        const bool existe = !Q_CEP.isEmpty();
        Q_CEP.close();
        // Insert only: a postal code already stored keeps its street and district even when the
        // service now answers differently.
        if (!existe) {
            db::Params p;
            p.add(QStringLiteral("cep"), db::DataType::Unknown).setValue(Dados.CEP);
            p.add(QStringLiteral("logradouro"), db::DataType::Unknown).setValue(Dados.Endereco);
            p.add(QStringLiteral("cidade"), db::DataType::Unknown).setValue(Dados.IDCidade);
            p.add(QStringLiteral("bairro"), db::DataType::Unknown).setValue(Dados.Bairro);
            s.exec(QStringLiteral("INSERT INTO KORVA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) "
                                  "VALUES (:cep, :logradouro, :cidade, :bairro)"),
                   p);
        }
    });
}

void TF_CEP::B_LocalizaClick()
{
    const Acesso acesso;
    // Called before the table is emptied, so a failing service leaves the earlier results in the
    // grid. Nothing is caught here, unlike in Consulta; the exception leaves this method.
    const CepStructArray r = fabrica()->ConsultaEndereco(acesso.hash, edtEnd->text(), edtBairro->text(), edtMunic->text(),
                                                         edtUf->text(), spnLimite->value(), acesso.info);
    CDS.emptyTable();
    for (const CepStruct& c : r) {
        CDS.append();
        // Stored with the hyphen because Pesquisa passes this text to Consulta, which refuses a
        // code without it.
        CDS.fieldByName(QStringLiteral("Cep")).setAsString(comHifen(c.cep));
        CDS.fieldByName(QStringLiteral("Endereco")).setAsString(c.endereco);
        CDS.fieldByName(QStringLiteral("Bairro")).setAsString(c.bairro);
        CDS.fieldByName(QStringLiteral("Municipio")).setAsString(c.nome_munic);
        CDS.fieldByName(QStringLiteral("Uf")).setAsString(c.uf);
        CDS.post();
    }
    // Appending leaves the last row current; going back to the first makes it the one OK takes
    // when the user selects nothing.
    CDS.first();
    grdCep->setFocus();
}

int TF_CEP::Pesquisa()
{
    if (ui::Dialogs::instance().showModal(this) != QDialog::Accepted)
        return -2;
    // OK with an empty list gives -1, as the empty text fails Consulta's length check.
    if (CDS.isEmpty())
        return Consulta(QString());
    // The code is looked up again instead of copying the row, because the grid lacks the
    // municipality code and the local city id, and the tables still have to be updated.
    return Consulta(CDS.fieldByName(QStringLiteral("Cep")).asString());
}

} // namespace korva
