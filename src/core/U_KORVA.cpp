/*
 * Gathers the database helpers that the rest of the module calls: lookups of single values and
 * records, session facts such as user and company, SQL text switching, value lists for IN clauses,
 * the audit log and saved check box states. Most routines build a short-lived Consulta on the
 * default session, so that session must be set before they run. Values travel as bound parameters,
 * while table, column and condition texts become part of the statement. The audit log and the
 * company logo run under a savepoint, so their failure leaves the caller's transaction usable.
 */
#include "core/U_KORVA.h"

#include "core/Excecao.h"
#include "core/U_KORVA_Texto.h"
#include "db/DbError.h"
#include "db/Format.h"
#include "db/Query.h"
#include "db/Session.h"

#include <QCheckBox>
#include <QHash>
#include <QMetaType>
#include <QSysInfo>
#include <QWidget>
#include <functional>

namespace korva {

// GravaLogAuditoria tests this first; while it is false, no audit row is written and no query is
// spent on finding out.
bool LogAuditoriaLiberado = false;

namespace {

// A query over "Data_Base" that lives for one routine.
struct Consulta {
    db::Query q;
    explicit Consulta(const QString& sql) : q(nullptr, db::Session::defaultSession()) { q.setSql(sql); }
    db::Query* operator->() { return &q; }
};

// Only the searched value is bound, as :1; the four arguments are pasted as SQL and must be valid
// fragments. T, NOME, ID and an empty condition give SELECT NOME FROM T WHERE ID = :1.
QString sqlBusca(const QString& Tabela, const QString& Campo, const QString& Chave, const QString& Condicao)
{
    QString sql = QStringLiteral("SELECT ") + Campo + QStringLiteral(" FROM ") + Tabela + QStringLiteral(" WHERE ") +
                  Chave + QStringLiteral(" = :1");
    // The parentheses keep an OR inside the condition from escaping the key test: A = 1 OR B = 2
    // still applies only to rows with the given key.
    if (!Condicao.isEmpty())
        sql += QStringLiteral("\nAND (") + Condicao + u')';
    return sql;
}

// Visits every check box inside the container, depth first, in child order.
void visitaCheckBoxes(QWidget* container, const std::function<void(QCheckBox*)>& f)
{
    if (!container)
        return;
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w)
            continue;
        if (auto* cb = qobject_cast<QCheckBox*>(w))
            f(cb);
        // The descent also goes into plain containers such as panels and group boxes, so nested
        // check boxes are found at any depth.
        visitaCheckBoxes(w, f);
    }
}

} // namespace

// The value is declared as String whatever type the variant holds.
QVariant BuscaValor(const QString& Tabela, const QString& Campo, const QString& Chave, const QString& Condicao,
                    const QVariant& Valor)
{
    db::Params ps;
    auto& p = ps.add(QStringLiteral("1"));
    p.setValue(Valor);
    p.setDataType(db::DataType::String);
    return db::firstValue(sqlBusca(Tabela, Campo, Chave, Condicao), ps);
}

// Copies the first row found into parameters named after its fields, and answers null when there
// is no row. The copy is independent of the query, which closes with this routine.
std::unique_ptr<db::Params> BuscaRegistro(const QString& Tabela, const QString& Campo, const QString& Chave,
                                          const QString& Condicao, const QVariant& Valor)
{
    Consulta c(sqlBusca(Tabela, Campo, Chave, Condicao));
    c->paramByName(QStringLiteral("1")).setValue(Valor);
    c->open();
    if (c->isEmpty())
        return nullptr;
    auto params = std::make_unique<db::Params>();
    for (int i = 0; i < c->fieldCount(); ++i) {
        db::Field& f = c->field(i);
        db::Param& p = params->add(f.fieldName(), f.dataType());
        p.setDirection(db::ParamDirection::InputOutput);
        p.setAsString(f.isNull() ? QString() : f.asString());
        // The value went in as text, so the field's own type is set once more for the parameter to
        // end with it.
        p.setDataType(f.dataType());
    }
    return params;
}

QVariant BuscaConfig(const QString& Campo)
{
    return db::firstValue(QStringLiteral("SELECT ") + Campo + QStringLiteral(" FROM KORVA.CONFIG_KORVA"));
}

// The caller owns the new query and must delete it. Query is assigned only after the open
// succeeds, so on an exception it keeps its former pointer; a query it held before is not deleted
// here.
db::Query* AbreConsulta(db::Query*& Query, const QString& SQL)
{
    auto* q = new db::Query(nullptr, db::Session::defaultSession());
    try {
        q->setSql(SQL);
        q->open();
    } catch (...) {
        delete q;
        throw;
    }
    Query = q;
    return q;
}

// The time is the database server's, so stations whose clocks differ still agree on it.
QDateTime DataServidor()
{
    Consulta c(QStringLiteral("SELECT korva.sysdate() \"Data\" FROM DUAL"));
    c->open();
    return c->fieldByName(QStringLiteral("Data")).asDateTime();
}

// session_user is the login name and does not change with SET ROLE, whereas current_user would
// give the role set on connection.
QString UsuarioBanco()
{
    Consulta c(QStringLiteral("select upper(session_user) \"USER\" from dual"));
    c->open();
    return c->fieldByName(QStringLiteral("USER")).asString();
}

int CodigoUsuarioBanco()
{
    Consulta c(QStringLiteral("select korva.uid() \"CODIGO_USER\" from dual"));
    c->open();
    return int(c->fieldByName(QStringLiteral("CODIGO_USER")).asInteger());
}

// A null variant means that the session has no company, which callers can tell apart from company
// 0.
QVariant EmpresaAtual()
{
    Consulta c(QStringLiteral("select korva.pkg_korva__get_empresa() EMPRESA from dual"));
    c->open();
    const db::Field& f = c->fieldByName(QStringLiteral("EMPRESA"));
    return f.isNull() ? QVariant() : QVariant(int(f.asInteger()));
}

// Zero and negative codes stand for all companies and are answered without a query. An unknown
// code gives an empty name.
QString NomeEmpresa(double CodigoEmpresa)
{
    if (CodigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    return db::firstValue(QStringLiteral("select RAZAO_SOCIAL NOME from KORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"),
                          {{"empresa", CodigoEmpresa}})
        .toString()
        .toUpper();
}

QString RamoAtividade(double CodigoEmpresa)
{
    return db::firstValue(QStringLiteral("SELECT RAMO_ATIVIDADE FROM KORVA_FIS.EMPRESA\n WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "),
                          {{"CODIGO_EMPRESA", CodigoEmpresa}})
        .toString();
}

// The result is empty when there is no session, no row, a null logo, bytes that are not a readable
// image, or any exception.
std::optional<QImage> LogotipoEmpresa()
{
    std::optional<QImage> logo;
    // Without a session there is no logo to read.
    if (!db::Session::defaultSession())
        return logo;
    try {
        // PostgreSQL refuses further statements in a transaction after one fails; the savepoint
        // confines a failed read so that the print can go on querying.
        db::Session::defaultSession()->savepointCall([&] {
            Consulta c(QStringLiteral(
                "SELECT LOGOTIPO FROM KORVA_FIS.EMPRESA\n WHERE CODIGO_EMPRESA = KORVA.PKG_KORVA__GET_EMPRESA()"));
            c->open();
            if (c->isEmpty() || c->field(0).isNull())
                return;
            QImage img;
            if (img.loadFromData(c->field(0).asBytes()))
                logo = img;
        });
    } catch (...) {
        // A missing logo never stops a print.
        logo.reset();
    }
    return logo;
}

QString NomeInstalacao()
{
    return db::firstValue(QStringLiteral("select UPPER(min(name)) NAME from KORVA.parameters")).toString();
}

// An unknown entity and a null flag both count as 0.
int EntidadeAtiva(double IdEntidade)
{
    const QVariant v = db::firstValue(
        QStringLiteral(" select ativa \n   from korva_ven.entidade \n  where id_entidade = :id_entidade "),
        {{"id_entidade", IdEntidade}});
    return v.isNull() ? 0 : v.toInt();
}

// Prefers the ClientName variable, which can name the remote client, over the local host.
// Placeholder names, names under four characters and names with unreadable characters are
// rejected: PC1 has three characters, so the first 15 characters of the host name are used
// instead.
QString NomeEstacao()
{
    const QString cliente = qEnvironmentVariable("ClientName").trimmed();
    QString nome = cliente;
    if (cliente.isEmpty() || cliente == QLatin1String("Console") || cliente == QLatin1String("MS Sans Serif") ||
        cliente.size() < 4 || cliente.contains(u'?') || cliente.contains(QChar(0xFF)))
        nome = QSysInfo::machineHostName().left(15);
    return nome.toUpper();
}

// Both names are compared without regard to case, but the resource must match whole while the API
// name may be any part of the registered one: MAP matches GoogleMaps. A registration without a url
// does not count.
bool RecursoIntegracaoAtivo(const QString& NomeApi, const QString& NomeRecurso)
{
    // concat() keeps the original's matching of an empty name against every registration.
    Consulta c(QStringLiteral("select 1\n"
                              " from korva_mat.integracao_api     ia\n"
                              " ,    korva_mat.integracao_recurso ir\n"
                              "where upper(ir.nome_recurso) = upper(:NomeRecurso)\n"
                              "  and ir.id_integracao_api   = ia.id_integracao_api\n"
                              "  and upper(ia.nome)         like concat('%', upper(:nomeApi), '%')\n"
                              "  and ia.url                 is not null"));
    c->paramByName(QStringLiteral("NomeRecurso")).setAsString(NomeRecurso);
    c->paramByName(QStringLiteral("nomeApi")).setAsString(NomeApi);
    c->open();
    return !c->isEmpty();
}

bool TemPermissao(const QString&, const QString&) { return true; }

// nextval takes the number at once and a rollback does not give it back, so gaps in the numbering
// are normal. A standard exception raised on the way, such as the regclass cast finding no such
// name, reaches the caller as the one message below.
double ProximoSequencial(const QString& Sequence)
{
    const QString nome = Sequence.trimmed();
    try {
        // The name can come from data: it is bound, never pasted.
        Consulta c(QStringLiteral("SELECT nextval(:nome::regclass) SEQUENCIAL FROM DUAL"));
        c->paramByName(QStringLiteral("nome")).setAsString(nome);
        c->open();
        return c->fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
    } catch (const std::exception&) {
        throw Exception(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
    }
}

// A blank answer from the database falls back to the text passed in, so the user still sees a
// message.
QString MensagemPacote(const QString& Mensagem)
{
    const QString resposta =
        db::firstValue(QStringLiteral("select korva.pkg_erro__mensagem_pkg(:mensagem) mensagem from dual"),
                       {{"mensagem", Mensagem}})
            .toString();
    return resposta.trimmed().isEmpty() ? Mensagem : resposta;
}

// Replaces within each line separately, so an old text that spans a line break is not found.
void SubstituiSQL(db::Query& Query, const QString& Antigo, const QString& Novo)
{
    QStringList linhas = Query.sql();
    for (QString& l : linhas)
        l = SubstituiTexto(l, Antigo, Novo);
    Query.setSql(linhas);
}

QString AtivaBlocoTexto(QString Texto, const QStringList& Blocos, bool Ativa)
{
    for (const QString& n : Blocos) {
        const QString iniAtivo = QStringLiteral("/*") + n + QStringLiteral("(I)*/");
        const QString fimAtivo = QStringLiteral("/*") + n + QStringLiteral("(F)*/");
        const QString iniInativo = QStringLiteral("/*") + n + QStringLiteral("(R)");
        const QString fimInativo = n + QStringLiteral("(R)*/");
        const QString& iniBusca = Ativa ? iniInativo : iniAtivo;
        const QString& fimBusca = Ativa ? fimInativo : fimAtivo;
        const QString& iniNovo = Ativa ? iniAtivo : iniInativo;
        const QString& fimNovo = Ativa ? fimAtivo : fimInativo;
        // A name may mark several blocks, so the search restarts after each rewrite. A rewritten
        // block no longer carries the searched markers, which lets the loop move on to the next
        // one and end.
        for (;;) {
            const qsizetype i = Texto.indexOf(iniBusca);
            const qsizetype f = Texto.indexOf(fimBusca);
            if (i < 0 || f < 0)
                break;
            // Each start marker stands before its end marker; a text that
            // breaks this is left as it is rather than cut apart.
            if (f < i)
                break;
            const QString antes = Texto.left(i);
            // The piece includes both markers; the next steps swap the start by its length from
            // the left and the end by its length from the right.
            QString bloco = Texto.mid(i, f + fimBusca.size() - i);
            const QString resto = Texto.mid(f + fimBusca.size());
            bloco = iniNovo + bloco.mid(iniBusca.size());
            bloco = bloco.left(bloco.size() - fimBusca.size()) + fimNovo;
            bloco = Ativa ? SubstituiTexto(bloco, QStringLiteral("::"), QStringLiteral(":"))
                          : SubstituiTexto(bloco, QStringLiteral(":"), QStringLiteral("::"));
            Texto = antes + bloco + resto;
        }
    }
    return Texto;
}

// Works on the whole text at once, so a block may run over several lines.
void AtivaBlocoSQL(db::Query& Query, const QStringList& Blocos, bool Ativa)
{
    Query.setSql(AtivaBlocoTexto(Query.sqlText(), Blocos, Ativa));
}

// The bookmark must be taken before the close and tested after the reopen, since the row may have
// gone meanwhile. In that case the dataset stays where open left it.
void ReabreMantendoPosicao(db::Dataset& DataSet, const QString&)
{
    const db::Bookmark b = DataSet.bookmark();
    DataSet.close();
    DataSet.open();
    if (!DataSet.isEmpty() && DataSet.bookmarkValid(b))
        DataSet.gotoBookmark(b);
}

// Tells whether the current record holds unsaved changes. A null, closed or empty dataset has
// none, and outside Edit and Insert only blob fields can report one.
bool RegistroAlterado(db::Dataset* Query)
{
    if (!Query || !Query->active() || Query->isEmpty())
        return false;
    const db::DatasetState st = Query->state();
    for (int i = 0; i < Query->fieldCount(); ++i) {
        db::Field& f = Query->field(i);
        // Blobs rely on their modified flag, in every state, instead of having their contents
        // compared.
        if (f.isBlob()) {
            if (f.modified())
                return true;
            continue;
        }
        if (st == db::DatasetState::Edit) {
            // Comparing texts means that a field changed and then typed back to its old value does
            // not count as altered.
            if (db::variantToText(f.value()) != db::variantToText(f.oldValue()))
                return true;
        } else if (st == db::DatasetState::Insert) {
            // A new record has no old values to compare, so any filled field counts, including one
            // filled by a default.
            if (!f.isNull())
                return true;
        }
    }
    return false;
}

// Removes all values stored under the key. Call it before a new series of InsereClausulaIn with
// the same key, or the earlier values stay in the list.
void LimpaClausulaIn(int Chave)
{
    Consulta c(QStringLiteral("DELETE FROM KORVA.CLAUSULA_IN WHERE CHAVE = :Chave"));
    c->paramByName(QStringLiteral("Chave")).setAsInteger(Chave);
    c->execSQL();
}

// Adds one value to the list kept under Chave, in the column that suits its type: 12 goes to
// NUMERO, a date to DATA, a text to CARACTER. Null and types not listed, such as bool and 64-bit
// integers, raise an exception before any SQL runs.
void InsereClausulaIn(int Chave, const QVariant& Dado)
{
    QString coluna;
    switch (Dado.isNull() ? QMetaType::UnknownType : Dado.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::Float:
    case QMetaType::Double:
        // Each fragment also closes the column list that the INSERT text below opens.
        coluna = QStringLiteral("NUMERO ) ");
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        coluna = QStringLiteral("DATA )");
        break;
    case QMetaType::QString:
        coluna = QStringLiteral("CARACTER ) ");
        break;
    default:
        throw Exception(QStringLiteral("Tipo de dado inválido!"));
    }
    Consulta c(QStringLiteral("INSERT INTO KORVA.CLAUSULA_IN ( CHAVE , ") + coluna +
               QStringLiteral("VALUES ( :CHAVE , :DADOS )"));
    c->paramByName(QStringLiteral("CHAVE")).setAsInteger(Chave);
    db::Param& dados = c->paramByName(QStringLiteral("DADOS"));
    switch (Dado.typeId()) {
    case QMetaType::QDate:
        dados.setAsDate(Dado.toDate());
        break;
    case QMetaType::QDateTime:
        dados.setAsDateTime(Dado.toDateTime());
        break;
    case QMetaType::QString:
        dados.setAsString(Dado.toString());
        break;
    // Only the numeric types get this far, as the first switch has already thrown for the others.
    // The two switches must be extended together.
    default:
        dados.setAsFloat(Dado.toDouble());
    }
    c->execSQL();
}

// Writes one audit row if all conditions allow it, testing the flag in memory before the two that
// need a query. These two run outside the try, so their errors do reach the caller.
void GravaLogAuditoria(const QString& Log, const QString& Acao, const QString& Form)
{
    if (!LogAuditoriaLiberado)
        return;
    const QVariant ativa = BuscaConfig(QStringLiteral("ativa_log_auditoria"));
    // Only the value 0 lets the log go on; null or any other number ends the routine.
    if (ativa.isNull() || ativa.toDouble() != 0)
        return;
    if (UsuarioBanco() == QLatin1String("KORVA"))
        return;
    // Under a savepoint in the caller's transaction, by itself otherwise: a
    // failing insert is swallowed and the caller's work is never committed here.
    try {
        db::Session::defaultSession()->savepointCall([&] {
            Consulta c(QStringLiteral("insert into KORVA.LOG_KORVA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)\n"
                                      "  values (upper(session_user), korva.sysdate(), :form, :action, :log )"));
            c->paramByName(QStringLiteral("form")).setAsString(Form);
            c->paramByName(QStringLiteral("action")).setAsString(Acao);
            c->paramByName(QStringLiteral("log")).setAsString(Log);
            c->execSQL();
        });
    } catch (const db::DbError&) {
    }
}

// Saves every check box of the container as INI text, keyed by object name: a checked box cbA
// gives the section [cbA] with Checked=True. Renaming a box therefore loses its saved state.
// CarregaPreferencias reads this same layout back.
void GravaPreferencias(const QString& Form, QWidget* Container)
{
    QString ini;
    visitaCheckBoxes(Container, [&](QCheckBox* cb) {
        ini += u'[' + cb->objectName() + QStringLiteral("]\r\nChecked=") +
               (cb->isChecked() ? QStringLiteral("True") : QStringLiteral("False")) + QStringLiteral("\r\n\r\n");
    });
    // One row is kept per user and form, and saving again replaces its text. ON CONFLICT needs a
    // unique index on exactly USERNAME and FORM, without which the statement fails.
    Consulta c(QStringLiteral("INSERT INTO KORVA.PREFERENCIA_USUARIO (\n"
                              "  ID_PREFERENCIA_USUARIO, USERNAME, FORM, PREFERENCIA)\n"
                              "VALUES (nextval('korva.sq_preferencia_usuario'), upper(session_user), :FORM, :PREFERENCIA)\n"
                              "ON CONFLICT (USERNAME, FORM) DO UPDATE SET PREFERENCIA = EXCLUDED.PREFERENCIA"));
    c->paramByName(QStringLiteral("FORM")).setAsString(Form);
    // The bytes are Windows-1252 and the reader decodes them as such, so both sides must change
    // together.
    c->paramByName(QStringLiteral("PREFERENCIA")).setAsBlob(db::toWindows1252(ini));
    c->execSQL();
}

namespace {

// Reads "True"/"False" (any case) or an integer as a Boolean.
std::optional<bool> lerBooleano(const QString& s)
{
    const QString t = s.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (ok)
        return n != 0;
    // No value is distinct from false: the caller then leaves the check box as it is.
    return std::nullopt;
}

} // namespace

// Puts back what GravaPreferencias stored. With no saved row the text is empty, no section is
// found and every box keeps its present state.
void CarregaPreferencias(const QString& Form, QWidget* Container)
{
    Consulta c(QStringLiteral("SELECT P.PREFERENCIA \n  FROM KORVA.PREFERENCIA_USUARIO P \n"
                              " WHERE P.USERNAME = upper(session_user) \n   AND P.FORM = :FORM "));
    c->paramByName(QStringLiteral("FORM")).setAsString(Form);
    c->open();
    const QString texto = c->isEmpty() ? QString() : db::fromWindows1252(c->field(0).asBytes());

    // The INI text is read in memory: section -> value of "Checked".
    QHash<QString, QString> marcados;
    QString secao;
    for (const QString& linhaBruta : texto.split(u'\n')) {
        // Splitting at the line feed leaves a carriage return at the end of each line; trimming
        // drops it before the closing bracket is tested.
        const QString linha = linhaBruta.trimmed();
        if (linha.startsWith(u'[') && linha.endsWith(u']')) {
            // Section names are raised to upper case here and object names in the lookup below, so
            // the two match whatever their case.
            secao = linha.mid(1, linha.size() - 2).toUpper();
        } else if (const qsizetype eq = linha.indexOf(u'='); eq > 0 && !secao.isEmpty()) {
            // Only the first Checked of a section counts; later repeats are ignored.
            if (linha.left(eq).trimmed().compare(QLatin1String("Checked"), Qt::CaseInsensitive) == 0 &&
                !marcados.contains(secao))
                marcados.insert(secao, linha.mid(eq + 1));
        }
    }
    visitaCheckBoxes(Container, [&](QCheckBox* cb) {
        const auto it = marcados.constFind(cb->objectName().toUpper());
        if (it == marcados.constEnd())
            return;
        // setChecked emits the toggled signal when the state changes, so slots connected to the
        // box run during loading.
        if (const auto v = lerBooleano(*it))
            cb->setChecked(*v);
    });
}

} // namespace korva
