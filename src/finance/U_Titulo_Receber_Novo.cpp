/*
 * Keeps the receivable title being edited in a dataset with cached updates and offers a detail
 * form bound to it. The browse form builds the query, its write statements and its data source,
 * then creates the detail form as its child, so both work on the same current record. A new record
 * gets its key from a sequence, and the check before posting can refuse it. When the title belongs
 * to an invoice, posting also writes it to the database and links it to that invoice in one
 * transaction; otherwise the change stays in the cache after the post.
 */
#include "finance/U_Titulo_Receber_Novo.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "ui/Abort.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"

#include <QGridLayout>
#include <QLabel>

namespace korva {

// The browse form's constructor sets the detail pointer below but not this one, so FormShow tests
// it for null before using it.
TF_Titulo_Receber_Novo* F_Titulo_Receber_Novo = nullptr;
TF_Titulo_Receber_Novo_Detalhe* F_Titulo_Receber_Novo_Detalhe = nullptr;

namespace {

const QString kOrigemFaturamento = QStringLiteral("Não é possível incluir títulos com a Origem Faturamento!");

// The columns a title form writes.
const char* const kColunas[] = {"CODIGO_CLIENTE", "ORIGEM", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE",
                                "CODIGO_EMPRESA", "CODIGO_REPRESENTANTE", "CODIGO_EMPENHO", "ID_ESPECIE_COBRANCA",
                                "DATA_EMISSAO", "DATA_VENCIMENTO", "VALOR", "NUMERO_TITULO"};

// Gives the SQL placeholder of a column. The DATA_ prefix decides the cast: DATA_EMISSAO becomes
// ":DATA_EMISSAO::timestamp", while VALOR becomes plain ":VALOR". A new date column without that
// prefix would be sent without the cast.
QString valor(const QString& c)
{
    return c.startsWith(QLatin1String("DATA_")) ? QStringLiteral(":%1::timestamp").arg(c) : QStringLiteral(":") + c;
}

} // namespace

TF_Titulo_Receber_Novo::TF_Titulo_Receber_Novo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo"));
    setWindowTitle(QStringLiteral("Títulos a Receber"));
    Q_Empresa = new db::Query(this);
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    Q_Empresa->setSql(QStringLiteral("SELECT codigo_empresa, razao_social FROM korva_fis.empresa ORDER BY codigo_empresa"));
    Q_Titulo_Receber = new db::Query(this);
    Q_Titulo_Receber->setObjectName(QStringLiteral("Q_Titulo_Receber"));
    // The three flags are alternatives, so a row needs just one that is 'S' and matches. An unpaid
    // title due yesterday is found by aberto or by vencido; once data_baixa is filled, only
    // liquidado finds it.
    Q_Titulo_Receber->setSql(QString::fromUtf8(R"sql(SELECT t.*
  FROM korva_fin.titulo_receber t
 WHERE t.codigo_empresa = :empresa
   AND t.sequencial_titulo_receber = :chave
   AND (   (:aberto::varchar = 'S' AND t.data_baixa IS NULL)
        OR (:liquidado::varchar = 'S' AND t.data_baixa IS NOT NULL)
        OR (:vencido::varchar = 'S' AND t.data_baixa IS NULL AND t.data_vencimento < korva.sysdate())))sql"));
    // Until the caller binds a title, the query opens on none.
    Q_Titulo_Receber->paramByName(QStringLiteral("empresa")).setAsFloat(0);
    Q_Titulo_Receber->paramByName(QStringLiteral("chave")).setAsFloat(0);
    // With all three flags at 'N' each branch of the OR is false, so binding a key alone still
    // returns no row: the caller must also set at least one flag to 'S'.
    for (const char* p : {"aberto", "liquidado", "vencido"})
        Q_Titulo_Receber->paramByName(QString::fromLatin1(p)).setAsString(QStringLiteral("N"));
    // Posting only changes the cache; the statements below run when applyUpdates is called.
    Q_Titulo_Receber->setCachedUpdates(true);
    db::UpdateSql& u = Q_Titulo_Receber->updateSql();
    // The key starts the insert lists but is left out of sets, so an update never rewrites it. The
    // three lists grow in the same loop, which keeps colunas and valores aligned by position.
    QStringList sets, colunas{QStringLiteral("SEQUENCIAL_TITULO_RECEBER")}, valores{QStringLiteral(":SEQUENCIAL_TITULO_RECEBER")};
    // The select brings t.*, yet just the key and the columns of kColunas are written. A field
    // newly edited on a form must be added there or its value won't reach the table.
    for (const char* c : kColunas) {
        const QString n = QString::fromLatin1(c);
        sets << n + QStringLiteral(" = ") + valor(n);
        colunas << n;
        valores << valor(n);
    }
    u.modifySQL = QStringList{QStringLiteral("update korva_fin.titulo_receber set"), sets.join(QStringLiteral(", ")),
                              QStringLiteral("where SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER")};
    u.insertSQL = QStringList{QStringLiteral("insert into korva_fin.titulo_receber (") + colunas.join(QStringLiteral(", ")) +
                                  QStringLiteral(")"),
                              QStringLiteral("values (") + valores.join(QStringLiteral(", ")) + QStringLiteral(")")};
    u.deleteSQL = QStringList{QStringLiteral("delete from korva_fin.titulo_receber"),
                              QStringLiteral("where SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER")};
    DS_Titulo_Receber = new ui::DataSource(Q_Titulo_Receber, this);
    MainTable = Q_Titulo_Receber;
    Q_Titulo_Receber->afterInsert = [this](db::Dataset&) { Q_Titulo_ReceberAfterInsert(); };
    Q_Titulo_Receber->beforePost = [this](db::Dataset&) { Q_Titulo_ReceberBeforePost(); };
    Q_Titulo_Receber->afterPost = [this](db::Dataset&) { Q_Titulo_ReceberAfterPost(); };
    // Has to come after DS_Titulo_Receber is assigned, because the detail's constructor reads it
    // from this parent to bind its controls.
    F_Titulo_Receber_Novo_Detalhe = new TF_Titulo_Receber_Novo_Detalhe(this);
}

TF_Titulo_Receber_Novo::~TF_Titulo_Receber_Novo()
{
    // Clears the global only if it points to this instance, so destroying another one leaves the
    // pointer in use alone.
    if (F_Titulo_Receber_Novo == this)
        F_Titulo_Receber_Novo = nullptr;
}

// The key is drawn as soon as the record is inserted, before the user types anything, so a
// cancelled insertion leaves a gap in the sequence.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterInsert()
{
    Q_Titulo_Receber->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))
        .setAsFloat(ProximoSequencial(QStringLiteral("korva_fin.sq_titulo_receber")));
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforePost()
{
    // Only insertion is checked: an existing title of origin "F" can still be changed without an
    // invoice. With NotaOrigem set, a new "F" title passes.
    if (Q_Titulo_Receber->state() == db::DatasetState::Insert && !NotaOrigem &&
        Q_Titulo_Receber->fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("F")) {
        ui::Dialogs::instance().warning(kOrigemFaturamento);
        // Leaves the handler by exception, so the post doesn't go on and the record remains in
        // insertion.
        ui::Abort();
    }
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterPost()
{
    // A loose title, or one with no invoice at hand, ends here with its change still pending in
    // the cache.
    if (!NotaOrigem || avulsa)
        return;
    db::Session& s = *db::Session::defaultSession();
    // Joins a transaction the caller already opened, and then leaves commit and rollback to that
    // caller. Only a transaction started here is ended here.
    const bool propria = !s.inTransaction();
    if (propria)
        s.startTransaction();
    try {
        // The title goes first, so its row is there when the link below refers to it.
        Q_Titulo_Receber->applyUpdates();
        db::Query& n = *NotaOrigem;
        db::Params p;
        // Passed on as the field's value rather than through asFloat, so an invoice with no order
        // isn't given a number in its place.
        p.add(QStringLiteral("pedido")).setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value());
        p.add(QStringLiteral("nota")).setAsFloat(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat());
        p.add(QStringLiteral("titulo"))
            .setAsFloat(Q_Titulo_Receber->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat());
        // Update first, insert only when no row was hit, so saving again keeps a single link. For
        // invoice 10 and title 55, the first post affects 0 rows and inserts; the next affects 1
        // and only refreshes the order.
        const db::Result r = s.exec(QStringLiteral("UPDATE korva_fin.relacionamento_titulo_receber"
                                                   "   SET sequencial_pedido = :pedido"
                                                   " WHERE sequencial_nota_saida = :nota"
                                                   "   AND sequencial_titulo_receber = :titulo"),
                                    p);
        if (r.affected() == 0)
            s.exec(QStringLiteral("INSERT INTO korva_fin.relacionamento_titulo_receber"
                                  "  (id_relacionamento_titulo_receber, sequencial_titulo_receber, sequencial_pedido,"
                                  "   sequencial_nota_saida, titulo_adiantamento)"
                                  " VALUES (nextval('korva_fin.sq_relacionamento_titulo_receber'), :titulo, :pedido, :nota, 0)"),
                   p);
        if (propria)
            s.commit();
    } catch (...) {
        // The transaction is tested again because a failing commit may already have ended it.
        if (propria && s.inTransaction())
            s.rollback();
        // Passed on so the caller learns of the failure; commitUpdates below is then skipped and
        // the cached change is not marked as applied.
        throw;
    }
    Q_Titulo_Receber->commitUpdates();
}

TF_Titulo_Receber_Novo_Detalhe::TF_Titulo_Receber_Novo_Detalhe(QWidget* parent) : TF_DetailGrid2(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe"));
    setWindowTitle(QStringLiteral("Título a Receber"));
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    // Stays null when the parent is not the browse form; the controls are then created with no
    // data source.
    ui::DataSource* ds = nullptr;
    if (auto* browse = qobject_cast<TF_Titulo_Receber_Novo*>(parent))
        ds = browse->DS_Titulo_Receber;
    const auto edit = [&](int linha, const char* nome, const char* rotulo, const char* campo) {
        auto* e = new ui::DBEdit(corpo);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(ds);
        e->setDataField(QString::fromLatin1(campo));
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), corpo), linha, 0);
        g->addWidget(e, linha, 1);
        return e;
    };
    const auto data = [&](int linha, const char* nome, const char* rotulo, const char* campo) {
        auto* e = new ui::DBDateEdit(corpo);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(ds);
        e->setDataField(QString::fromLatin1(campo));
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), corpo), linha, 0);
        g->addWidget(e, linha, 1);
        return e;
    };
    DBEditNumero = edit(0, "DBEditNumero", "Número Título", "NUMERO_TITULO");
    DBEditEmissao = data(1, "DBEditEmissao", "Data Emissão", "DATA_EMISSAO");
    DBEditVencimento = data(2, "DBEditVencimento", "Vencimento", "DATA_VENCIMENTO");
    DBEditValor = edit(3, "DBEditValor", "Valor", "VALOR");
    AdrockDBRadioGroup1 = new ui::DBRadioGroup(QStringLiteral("Origem"), corpo);
    AdrockDBRadioGroup1->setObjectName(QStringLiteral("AdrockDBRadioGroup1"));
    AdrockDBRadioGroup1->setItems({QStringLiteral("Faturamento"), QStringLiteral("Avulso")});
    // Paired with the items by position: "Faturamento" stores F and "Avulso" stores A. Both lists
    // must keep the same order, since BeforePost tests for "F".
    AdrockDBRadioGroup1->setValues({QStringLiteral("F"), QStringLiteral("A")});
    AdrockDBRadioGroup1->setDataSource(ds);
    AdrockDBRadioGroup1->setDataField(QStringLiteral("ORIGEM"));
    g->addWidget(AdrockDBRadioGroup1, 4, 0, 1, 2);
    mainLayout()->addWidget(corpo, 1);
    FirstTabField = DBEditNumero;
}

TF_Titulo_Receber_Novo_Detalhe::~TF_Titulo_Receber_Novo_Detalhe()
{
    if (F_Titulo_Receber_Novo_Detalhe == this)
        F_Titulo_Receber_Novo_Detalhe = nullptr;
}

void TF_Titulo_Receber_Novo_Detalhe::FormShow(QObject* Sender)
{
    // The table is taken at each showing and before the base's FormShow, so the base already works
    // on the current browse form's titles. Without a browse form the earlier MainTable is kept.
    if (F_Titulo_Receber_Novo)
        MainTable = F_Titulo_Receber_Novo->Q_Titulo_Receber;
    TF_DetailGrid2::FormShow(Sender);
}

} // namespace korva
