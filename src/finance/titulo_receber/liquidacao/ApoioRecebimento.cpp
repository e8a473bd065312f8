/*
 * Shared pieces for the settlement dialogs: a builder for rows of bound fields, the search and
 * lookup of current accounts, and wrappers for transactions. Both account functions append the
 * same filter to the caller's SELECT, so an account typed by number obeys the same rules as one
 * picked from the list. The deletion of all rows runs through the general transaction wrapper and
 * keeps the query's cached changes in step with its outcome.
 */
#include "finance/titulo_receber/liquidacao/ApoioRecebimento.h"

#include "core/U_KORVA.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Estilo.h"
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QGridLayout>
#include <QLabel>

namespace korva::recebimento {

namespace {

// Begins with AND, so it must follow an existing WHERE, and it expects the accounts under the
// alias c. When :local is not 1 the company test is true for every row; otherwise the account must
// belong to :empresa or to a company listed as its branch.
const QString kFiltroConta = QStringLiteral(
    "   AND korva_fin.pkg_tipo_baixa__permissao_conta_corrente(:tipo, c.sequencial_conta_corrente) = 1"
    "   AND (:local::int <> 1 OR c.codigo_empresa = :empresa OR c.codigo_empresa IN"
    "        (SELECT f.codigo_empresa FROM korva_fis.filial f WHERE f.codigo_empresa_filial = :empresa))");

bool empresaLocal()
{
    return BuscaConfig(QStringLiteral("utiliza_empresa_local")).toInt() == 1;
}

} // namespace

// The grid is created without a parent; it gets an owner once the caller puts grade() into a
// layout.
GradeDetalhe::GradeDetalhe(QWidget* dono, ui::DataSource* ds) : m_dono(dono), m_ds(ds), m_grade(new QGridLayout) {}

ui::DBEdit* GradeDetalhe::edit(const char* nome, const char* campo, int largura, bool somenteLeitura)
{
    auto* e = new ui::DBEdit(m_dono);
    e->setObjectName(QString::fromLatin1(nome));
    e->setDataSource(m_ds);
    e->setDataField(QString::fromLatin1(campo));
    e->setReadOnly(somenteLeitura);
    e->setFixedWidth(largura);
    if (somenteLeitura)
        e->setStyleSheet(titulo_receber::cinza());
    return e;
}

ui::DBDateEdit* GradeDetalhe::data(const char* nome, const char* campo)
{
    auto* d = new ui::DBDateEdit(m_dono);
    d->setObjectName(QString::fromLatin1(nome));
    d->setDataSource(m_ds);
    d->setDataField(QString::fromLatin1(campo));
    return d;
}

ui::SpeedButton* GradeDetalhe::botao(const char* nome, ui::DBEdit* e)
{
    auto* b = new ui::SpeedButton(QStringLiteral("..."), m_dono);
    b->setObjectName(QString::fromLatin1(nome));
    if (e)
        ui::ligaTeclaBusca(e, b);
    return b;
}

// Missing widgets leave their column empty instead of shifting the rest, so descriptions stay
// aligned in column 3 even in a row without a button.
void GradeDetalhe::linha(QWidget* rotulo, QWidget* a, QWidget* b, QWidget* c)
{
    m_grade->addWidget(rotulo, m_linha, 0);
    m_grade->addWidget(a, m_linha, 1);
    if (b)
        m_grade->addWidget(b, m_linha, 2);
    if (c)
        m_grade->addWidget(c, m_linha, 3);
    ++m_linha;
}

QLabel* GradeDetalhe::rotulo(const char* texto)
{
    return new QLabel(QString::fromUtf8(texto), m_dono);
}

QLabel* GradeDetalhe::nome(const char* n)
{
    auto* q = new QLabel(m_dono);
    q->setObjectName(QString::fromLatin1(n));
    return q;
}

QVariant EscolheConta(const TF_Recebimento_Titulo& tela, const QString& selecao)
{
    const bool local = empresaLocal();
    TF_PesquisaGlobal& p = titulo_receber::pesquisaGlobal();
    // The search form is shared, so its query is closed before the SQL is replaced.
    p.Query->close();
    // The name is upper-cased before LIKE, so the word bound to :wordsearch must be upper case to
    // match. ORDER BY 2 requires selecao to return at least two columns.
    p.Query->setSql(selecao + QStringLiteral(" WHERE c.ativa = 'S' AND upper(c.nome) LIKE :wordsearch") + kFiltroConta +
                    QStringLiteral(" ORDER BY 2"));
    p.Query->paramByName(QStringLiteral("tipo")).setAsFloat(tela.CodigoTipoBaixa());
    p.Query->paramByName(QStringLiteral("local")).setAsInteger(local ? 1 : 0);
    p.Query->paramByName(QStringLiteral("empresa")).setAsFloat(tela.EmpresaLocal());
    p.ResultField = 1;
    p.WordSearch = true;
    return p.Open();
}

db::Result LeConta(const TF_Recebimento_Titulo& tela, const QString& conta, const QString& selecao)
{
    const bool local = empresaLocal();
    db::Params p;
    p.add(QStringLiteral("conta"), db::DataType::String).setAsString(conta);
    p.add(QStringLiteral("tipo")).setAsFloat(tela.CodigoTipoBaixa());
    p.add(QStringLiteral("empresa")).setAsFloat(tela.EmpresaLocal());
    p.add(QStringLiteral("local")).setAsInteger(local ? 1 : 0);
    return titulo_receber::sessao().exec(
        selecao + QStringLiteral(" WHERE c.numero_conta = :conta AND c.ativa = 'S'") + kFiltroConta, p);
}

void EmTransacao(db::Session& s, bool propria, const std::function<void()>& trabalho)
{
    // Opened outside the try block: if starting fails, there is nothing of this call's to roll
    // back. Without propria the caller's transaction stays open, and finishing it is the caller's
    // task.
    if (propria)
        s.startTransaction();
    try {
        s.savepointCall(trabalho);
        if (propria)
            s.commit();
    } catch (...) {
        // The failure may already have ended the transaction, for instance during commit, hence
        // the check before rolling back.
        if (propria && s.inTransaction())
            s.rollback();
        throw;
    }
}

void ExcluiTodas(db::Session& s, db::Query& q, bool propria)
{
    if (propria && s.inTransaction())
        s.rollback();
    try {
        EmTransacao(s, propria, [&] {
            q.first();
            // Each removal shortens the list, so the loop ends when it is empty; the deletions
            // reach the server only with applyUpdates.
            while (!q.isEmpty())
                q.remove();
            q.applyUpdates();
        });
        // Confirmed only after EmTransacao has returned. Had the cache been cleared earlier, a
        // failed commit would leave cancelUpdates with no rows to restore.
        q.commitUpdates();
    } catch (...) {
        q.cancelUpdates();
        throw;
    }
}

void DesfazAberta(const TF_Recebimento_Titulo& tela)
{
    db::Session& s = titulo_receber::sessao();
    if (!tela.devolucao && s.inTransaction())
        s.rollback();
}

} // namespace korva::recebimento
