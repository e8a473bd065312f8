// Header and "Documento" fields of a receivable title: lookups, exits and the
// value, currency, interest and discount rules.
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Detalhe.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Estilo.h"
#include "framework/C_PesquisaGlobal5.h"
#include "ui/Abort.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QLabel>

namespace korva {

using namespace titulo_receber;

namespace {

// quem is read as Latin-1, so callers pass plain ASCII nouns such as "Cliente"; a UTF-8 accent in
// it would come out garbled.
QString entidadeInativa(const char* quem)
{
    return QStringLiteral("Atenção! Esse %1 encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")
        .arg(QLatin1String(quem));
}

// Reads the setting anew on each call. DBEdit13Exit and DBEdit4Exit treat a title as foreign when
// its index code differs from this value; a setting that is not a number converts to 0.
double moedaNacional()
{
    return BuscaConfig(QStringLiteral("MOEDA_NACIONAL")).toDouble();
}

// The company list of the company and local-company lookups.
const char* const kSqlEmpresas = "SELECT /*PRG #4050*/ E.RAZAO_SOCIAL \"Empresa\", E.CODIGO_EMPRESA \"Código\""
                                 "  FROM KORVA_FIS.EMPRESA E"
                                 " WHERE KORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1"
                                 "   AND UPPER(E.RAZAO_SOCIAL) LIKE :wordsearch";

} // namespace

// Shared refusal of the exits: shows the message as error or warning, puts the focus back on the
// offending edit and ends in ui::Abort. Callers put no return after it and go on to use values it
// has ruled out, so control must not come back to them.
void TF_Titulo_Receber_Novo_Detalhe::recusa(QWidget* Foco, const QString& Texto, bool Erro)
{
    if (Erro)
        ui::Dialogs::instance().error(Texto);
    else
        ui::Dialogs::instance().warning(Texto);
    // Foco may be null, in which case only the message is shown. The focus has to move before the
    // abort, since nothing after that is meant to run.
    if (Foco)
        Foco->setFocus();
    ui::Abort();
}

// Common path of the lookup buttons: loads the SQL into the shared search form, binds the extra
// values, and on a choice stores the code and runs the edit's own exit handler. A picked code thus
// passes the same checks as a typed one.
void TF_Titulo_Receber_Novo_Detalhe::pesquisa(ui::DBEdit* Edit, const QString& Campo, const QString& Sql,
                                              int Resultado, bool PorPalavra,
                                              void (TF_Titulo_Receber_Novo_Detalhe::*Saida)(QObject*),
                                              const QVariantMap& Valores)
{
    Edit->setFocus();
    TF_PesquisaGlobal& p = pesquisaGlobal();
    // The query object is shared between lookups, so the previous result is closed before the new
    // text goes in, and parameters are bound only after setSql has brought them into being.
    p.Query->close();
    p.Query->setSql(Sql);
    // Each key must name a parameter present in Sql, so callers add a value only together with the
    // clause that uses it. The :wordsearch parameter is not bound here.
    for (auto it = Valores.cbegin(); it != Valores.cend(); ++it)
        p.Query->paramByName(it.key()).setValue(it.value());
    // Column position in the SELECT list, counted from 1: with "Razão Social", "Código", "CGC", a
    // 2 returns the code.
    p.ResultField = Resultado;
    p.WordSearch = PorPalavra;
    const QVariant escolhido = p.Open();
    // A null choice leaves both the field and its description as they were, and the exit handler
    // does not run.
    if (escolhido.isNull())
        return;
    // The code must be in the dataset before the exit runs, because the exits look up the field's
    // value and not the text of the edit.
    titulo().fieldByName(Campo).setValue(escolhido);
    (this->*Saida)(Edit);
}

// Decides from the ledger account of the commitment and the title's company whether a cost object
// applies, then fills, frees or clears it. Q_ContaContabil stays open afterwards, and
// b_objeto_custoClick reads it to narrow its list.
void TF_Titulo_Receber_Novo_Detalhe::verifica_conta_contabil(double codigo_empenho)
{
    db::Query& t = titulo();
    Q_ContaContabil->close();
    Q_ContaContabil->paramByName(QStringLiteral("codigo_empenho")).setAsFloat(codigo_empenho);
    Q_ContaContabil->paramByName(QStringLiteral("codigo_empresa")).setValue(t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    Q_ContaContabil->open();
    // Two of the three branches below write title fields, so the dataset is put into edit mode
    // first, even when the title was only being shown.
    if (!editando())
        t.edit();
    // No matching account counts as 0 and 0, which leads to the last branch: object cleared and
    // locked.
    const bool temConta = !Q_ContaContabil->isEmpty();
    const double centro = temConta ? Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asFloat() : 0;
    const double objetos = temConta ? Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asFloat() : 0;
    // With a single cost object there is nothing to choose, so it is filled in and locked. Flags 1
    // and 1 end here, while 1 and 3 go to the next branch.
    if (centro == 1 && objetos == 1) {
        t.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))
            .setValue(Q_ContaContabil->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value());
        t.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))
            .setValue(Q_ContaContabil->fieldByName(QStringLiteral("DESCRICAO")).value());
        b_objeto_custo->setEnabled(false);
        DBEdit15->setReadOnly(true);
    } else if (centro != 0) {
        // The account takes a cost object but does not settle which one, so the user picks it and
        // the present value is kept.
        b_objeto_custo->setEnabled(true);
        DBEdit15->setReadOnly(false);
    } else {
        // An object left over from a previously chosen commitment would not belong to this
        // account, so code and description are both emptied before locking.
        t.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).clear();
        t.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).clear();
        b_objeto_custo->setEnabled(false);
        DBEdit15->setReadOnly(true);
    }
}

// Asks the database for the index's value on the server's current date. DBEdit4Exit multiplies the
// title's amount by the result.
double TF_Titulo_Receber_Novo_Detalhe::CotacaoIndiceHoje(double CodigoIndice)
{
    db::Params p;
    p.add(QStringLiteral("INDICE")).setAsFloat(CodigoIndice);
    // The time is set to midnight so that the quote is looked up by day, whatever the hour on the
    // server.
    p.add(QStringLiteral("DATA")).setAsDateTime(QDateTime(DataServidor().date(), QTime(0, 0)));
    const db::Result r =
        sessao().exec(QStringLiteral("SELECT KORVA_FIN.VALOR_INDICE(:INDICE, :DATA) FROM DUAL"), p);
    // Without a row the factor is 1, which leaves a multiplied amount unchanged.
    if (r.rows() == 0)
        return 1;
    return r.text(0, 0).toDouble();
}

// Returns the currency symbol stored for the index; a null lookup result becomes an empty string,
// which blanks the label that DBEdit4Exit fills.
QString TF_Titulo_Receber_Novo_Detalhe::CifraMoeda(double CodigoMoeda)
{
    return BuscaValor(QStringLiteral("KORVA_FIN.INDICE"), QStringLiteral("CIFRA"), QStringLiteral("CODIGO_INDICE"), {},
                      CodigoMoeda)
        .toString();
}

// Ties the discount date to the discount. An enabled, non-zero discount such as 10 leaves the date
// alone; with 0 or null the date is cleared while editing, then made read-only and grey.
void TF_Titulo_Receber_Novo_Detalhe::AjustaDataDesconto()
{
    const db::Field& desconto = titulo().fieldByName(QStringLiteral("DESCONTO"));
    if (DBEdit7->isEnabled() && !desconto.isNull() && desconto.asFloat() != 0)
        return;
    // A title only shown keeps what it stores.
    if (DBEdit7->isEnabled() && editando())
        titulo().fieldByName(QStringLiteral("DATA_DESCONTO")).clear();
    // Reached also when the discount edit is disabled; the date is then locked but its stored
    // value is not touched.
    DBDateEdit4->setReadOnly(true);
    DBDateEdit4->setStyleSheet(cinza());
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit7Enter(QObject*)
{
    // Styles the date edit as active while the discount is being typed, since the amount is not
    // known yet; DBEdit7Exit settles the final state through AjustaDataDesconto.
    estilo(DBDateEdit4, true);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit7Exit(QObject*)
{
    db::Field& desconto = titulo().fieldByName(QStringLiteral("DESCONTO"));
    // A discount left blank is stored as 0, and this comes before the date check, which treats 0
    // and null alike.
    if (editando() && desconto.isNull())
        desconto.setAsFloat(0);
    AjustaDataDesconto();
}

// ---- Exits --------------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe::DBEdit2Exit(QObject*)
{
    // An empty customer code is let through without a message, and so is a title that is only
    // being shown.
    if (DBEdit2->text().trimmed().isEmpty() || !editando())
        return;
    db::Query& t = titulo();
    const QVariant codigo = t.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();
    const auto cliente = BuscaRegistro(QStringLiteral("KORVA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL, ID_ENTIDADE, CGC"),
                                       QStringLiteral("CODIGO_CLIENTE"), {}, codigo);
    const bool achou = cliente && cliente->count() > 0;
    // The name is written even when the lookup fails, as null, so the previous customer's name
    // does not remain beside a new code.
    t.fieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE"))
        .setValue(achou ? cliente->paramByName(QStringLiteral("RAZAO_SOCIAL")).value() : QVariant());
    // A code of no customer has no entity to check.
    if (!achou || cliente->paramByName(QStringLiteral("ID_ENTIDADE")).isNull()) {
        Label32->clear();
        // The lines below dereference cliente without testing it again, so they depend on this
        // call not returning.
        recusa(DBEdit2, QStringLiteral("Cliente não cadastrado!"), true);
    }
    // Existence alone is not enough: the entity behind the customer must also be active, with
    // EntidadeAtiva giving exactly 1.
    if (EntidadeAtiva(cliente->paramByName(QStringLiteral("ID_ENTIDADE")).asFloat()) != 1)
        recusa(DBEdit2, entidadeInativa("Cliente"), true);
    Label32->setText(cliente->paramByName(QStringLiteral("CGC")).asString());
}

// Looks up the representative's name and refuses one whose entity is not active. Unlike the
// customer in DBEdit2Exit, an unknown or empty code raises no message and just leaves the name
// null.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit16Exit(QObject*)
{
    if (!editando())
        return;
    db::Query& t = titulo();
    const auto agente = BuscaRegistro(QStringLiteral("KORVA_FIN.REPRESENTANTE"), QStringLiteral("RAZAO_SOCIAL, ID_ENTIDADE"),
                                      QStringLiteral("CODIGO_REPRESENTANTE"), {},
                                      t.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value());
    const bool achou = agente && agente->count() > 0;
    const QString nome = achou ? agente->paramByName(QStringLiteral("RAZAO_SOCIAL")).asString() : QString();
    t.fieldByName(QStringLiteral("RAZAO_SOCIAL_REPRESENTANTE")).setValue(nome.isEmpty() ? QVariant() : QVariant(nome));
    // A non-empty name implies that the record was found, so agente can be dereferenced here
    // without a further test.
    if (!nome.isEmpty() && EntidadeAtiva(agente->paramByName(QStringLiteral("ID_ENTIDADE")).asFloat()) != 1)
        recusa(DBEdit16, entidadeInativa("Agente"), true);
}

// The issuer is searched in the customer table, through its own field CODIGO_CLIENTE_EMITENTE. An
// unknown code only empties the name; an inactive entity is refused.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit14Exit(QObject*)
{
    if (!editando())
        return;
    db::Query& t = titulo();
    const auto emitente = BuscaRegistro(QStringLiteral("KORVA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL, ID_ENTIDADE"),
                                        QStringLiteral("CODIGO_CLIENTE"), {},
                                        t.fieldByName(QStringLiteral("CODIGO_CLIENTE_EMITENTE")).value());
    const bool achou = emitente && emitente->count() > 0;
    const QString nome = achou ? emitente->paramByName(QStringLiteral("RAZAO_SOCIAL")).asString() : QString();
    t.fieldByName(QStringLiteral("EMITENTE")).setValue(nome.isEmpty() ? QVariant() : QVariant(nome));
    if (!nome.isEmpty() && EntidadeAtiva(emitente->paramByName(QStringLiteral("ID_ENTIDADE")).asFloat()) != 1)
        recusa(DBEdit14, entidadeInativa("Emitente"), true);
}

// Refreshes the company name while editing, and in every mode reloads the company's parameters,
// because the visibility of the cost object fields depends on them even when a title is only
// shown.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit30Exit(QObject*)
{
    db::Query& t = titulo();
    if (editando())
        t.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
            .setValue(BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                 QStringLiteral("CODIGO_EMPRESA"), {}, t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()));
    // The query must be closed and reopened for the new company code to take effect; until then it
    // holds the rows of the previous company.
    Q_Parametro->close();
    Q_Parametro->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsString(DBEdit30->text().trimmed());
    Q_Parametro->open();
    // The isEmpty test comes first so that no field is read for a company without a parameter row.
    // This step only turns visibility on.
    if (!Q_Parametro->isEmpty() && Q_Parametro->fieldByName(QStringLiteral("OBRIGATORIO_OBJETO_CUSTO")).asFloat() == 1)
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit15, Label48, b_objeto_custo, DBText25})
            w->setVisible(true);
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit11Exit(QObject*)
{
    if (!editando())
        return;
    db::Query& t = titulo();
    // The local company has a code and a name field of its own but is looked up in the same
    // company table as the title's main company.
    t.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA_ORIGEM"))
        .setValue(BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                             QStringLiteral("CODIGO_EMPRESA"), {}, t.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).value()));
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit12Exit(QObject*)
{
    if (!editando())
        return;
    db::Query& t = titulo();
    t.fieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO"))
        .setValue(BuscaValor(QStringLiteral("KORVA_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_ESPECIE"), {}, t.fieldByName(QStringLiteral("CODIGO_ESPECIE")).value()));
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit15Exit(QObject*)
{
    // A cost object is optional at this point, so an empty edit is accepted without a lookup.
    if (!editando() || DBEdit15->text().trimmed().isEmpty())
        return;
    db::Query& t = titulo();
    const auto objeto = BuscaRegistro(QStringLiteral("KORVA_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO, ATIVO"),
                                      QStringLiteral("CODIGO_OBJETO_CUSTO"), {},
                                      t.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value());
    const bool achou = objeto && objeto->count() > 0;
    t.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))
        .setValue(achou ? objeto->paramByName(QStringLiteral("DESCRICAO")).value() : QVariant());
    // Only a known object with ATIVO equal to 0 is refused. An unknown code passes without a
    // message, its description having been set to null above.
    if (achou && objeto->paramByName(QStringLiteral("ATIVO")).asFloat() == 0)
        recusa(DBEdit15, QStringLiteral("Objeto de Custo Desativado!!"));
}

// Fills in the commitment's description and checks that it can take financial entries. With a
// unified chart of accounts the commitment must also be a ledger account of the company; otherwise
// its own record decides. Description and code are already in the dataset when a refusal comes,
// and the focus returns to the edit.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit3Exit(QObject*)
{
    if (!editando() || DBEdit3->text().trimmed().isEmpty())
        return;
    db::Query& t = titulo();
    const QVariant empenho = t.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value();
    t.fieldByName(QStringLiteral("DESCRICAO_EMPENHO"))
        .setValue(BuscaValor(QStringLiteral("KORVA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_EMPENHO"), {}, empenho));
    // Runs before the checks below, so the cost object fields already match the new commitment
    // even when it is then refused.
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(t.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat());
    db::Params p;
    p.add(QStringLiteral("empenho")).setValue(empenho);
    if (plano_contas_unificado != 0) {
        p.add(QStringLiteral("empresa")).setValue(t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
        // The account may belong to the title's company or to a company that has it registered as
        // a branch. The columns are read by position: 0 has children, 1 active, 2 enabled for
        // finance.
        const db::Result r = sessao().exec(
            QStringLiteral("SELECT /*PRG #4050*/ KORVA_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) POSSUI_FILHO,"
                           "       E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO"
                           "  FROM KORVA_GER.EMPENHO E"
                           "  JOIN KORVA_FIS.CONTA_CONTABIL C ON C.CONTA = E.CODIGO_EMPENHO"
                           " WHERE E.CODIGO_EMPENHO = :empenho"
                           "   AND (C.CODIGO_EMPRESA = :empresa OR C.CODIGO_EMPRESA IN"
                           "        (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :empresa))"),
            p);
        // A commitment that is no ledger account of the company reads as inactive.
        if (r.rows() > 0 && r.text(0, 0).toDouble() == 1)
            recusa(DBEdit3, QStringLiteral("Não pode haver lançamentos para conta ") + DBEdit3->text() +
                                QStringLiteral(" porque ela não é do Ultimo Nível"));
        // The row count is tested first because text(0, 1) needs a row. Since a refusal does not
        // return, the check after this one can rely on row 0.
        if (r.rows() == 0 || r.text(0, 1).toDouble() == 0)
            recusa(DBEdit3, QStringLiteral("Conta Contábil Desativada!!"));
        if (r.text(0, 2).toDouble() == 0)
            recusa(DBEdit3, QStringLiteral("Conta Contábil não ativada para Financeiro!!"));
        // The remaining query is for charts that are not unified, so this path must stop here to
        // avoid checking the commitment twice.
        return;
    }
    const db::Result r = sessao().exec(QStringLiteral("SELECT /*PRG #4050*/ ATIVO, TIPO_EMPENHO_FINANCEIRO"
                                                      "  FROM KORVA_GER.EMPENHO WHERE CODIGO_EMPENHO = :empenho"),
                                       p);
    // As above, this test also guards the read of the second column: without a row the refusal
    // ends the handler.
    if (r.rows() == 0 || r.text(0, 0).toDouble() == 0)
        recusa(DBEdit3, QStringLiteral("Empenho Desativado!!"));
    if (r.text(0, 1).toDouble() == 0)
        recusa(DBEdit3, QStringLiteral("Empenho não ativado para Financeiro!!"));
}

// Adapts the display to the title's currency. Visibility of the currency texts and the number
// formats are set in any mode; the description and the day's quote are dataset fields and are
// written only while editing.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit13Exit(QObject*)
{
    db::Query& t = titulo();
    const db::Field& indice = t.fieldByName(QStringLiteral("CODIGO_INDICE"));
    const bool estrangeira = indice.asFloat() != moedaNacional();
    DBTextMoeda1->setVisible(estrangeira);
    DBTextMoeda2->setVisible(estrangeira);
    if (editando()) {
        t.fieldByName(QStringLiteral("DESCRICAO_INDICE"))
            .setValue(BuscaValor(QStringLiteral("KORVA_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("CODIGO_INDICE"), {}, indice.value()));
        // The null test is separate because a mere difference from the national currency does not
        // show that an index was chosen; without one there is no quote to display.
        const bool mostra = !indice.isNull() && estrangeira;
        if (mostra) {
            db::Params p;
            p.add(QStringLiteral("codigo_indice")).setValue(indice.value());
            // The database builds the finished text, the day followed by " - R$ " and the value
            // with five decimals, so COTACAO_DIA is stored as text and is no number to calculate
            // with.
            const db::Result r = sessao().exec(
                QStringLiteral("SELECT /*PRG #4050*/ TRUNC(KORVA.SYSDATE()) || ' - R$ ' ||"
                               " TO_CHAR(KORVA_FIN.VALOR_INDICE(:codigo_indice::numeric, TRUNC(KORVA.SYSDATE())), 'FM9999D00000')"
                               " FROM DUAL"),
                p);
            t.fieldByName(QStringLiteral("COTACAO_DIA")).setAsString(r.rows() > 0 ? r.text(0, 0) : QString());
        }
        Label45->setVisible(mostra);
        DBText28->setVisible(mostra);
    }
    // The other amounts take over the format of VALOR, so all of them show the same number of
    // decimals.
    const QString formato = t.fieldByName(QStringLiteral("VALOR")).displayFormat();
    for (const char* c : {"MULTA", "VALOR_ATUALIZADO", "VALOR_CONVERTIDO", "VALOR_ABERTO", "DESPESAS", "ABATIMENTO"})
        t.fieldByName(QString::fromLatin1(c)).setDisplayFormat(formato);
}

// Runs when the amount is left. A title being inserted gets its converted amounts; after that the
// foreign currency display and, for the first origin option, the interest and penalty fields are
// brought into line with the amount.
void TF_Titulo_Receber_Novo_Detalhe::DBEdit4Exit(QObject*)
{
    db::Query& t = titulo();
    const auto f = [&t](const char* n) -> db::Field& { return t.fieldByName(QString::fromLatin1(n)); };
    if (inserindo()) {
        // Parameters are bound from the fields before any of them is rewritten below: COTACAO_HOJE
        // and VALOR_TOTAL_CONVERTIDO go in with their old values and are replaced only after the
        // query has opened.
        Q_Cotacao->close();
        Q_Cotacao->paramByName(QStringLiteral("HOJE")).setValue(f("DATA_EMISSAO").value());
        Q_Cotacao->paramByName(QStringLiteral("ORIGEM")).setAsString(AdrockDBRadioGroup1->values().value(AdrockDBRadioGroup1->itemIndex()));
        Q_Cotacao->paramByName(QStringLiteral("VALOR")).setValue(f("VALOR").value());
        Q_Cotacao->paramByName(QStringLiteral("CODIGO_INDICE")).setValue(f("CODIGO_INDICE").value());
        Q_Cotacao->paramByName(QStringLiteral("COTACAO_HOJE")).setValue(f("COTACAO_HOJE").value());
        Q_Cotacao->paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setValue(f("CHAVE").value());
        // Q_Resumo may be closed or without rows; its net values are then passed as null and not
        // read from it.
        const bool resumo = Q_Resumo->active() && !Q_Resumo->isEmpty();
        Q_Cotacao->paramByName(QStringLiteral("VALOR_LIQUIDO_E1"))
            .setValue(resumo ? Q_Resumo->fieldByName(QStringLiteral("VALOR_LIQUIDO_E1")).value() : QVariant());
        Q_Cotacao->paramByName(QStringLiteral("VALOR_LIQUIDO_E2"))
            .setValue(resumo ? Q_Resumo->fieldByName(QStringLiteral("VALOR_LIQUIDO_E2")).value() : QVariant());
        Q_Cotacao->paramByName(QStringLiteral("VALOR_TOTAL")).setValue(f("VALOR_TOTAL_CONVERTIDO").value());
        Q_Cotacao->open();
        const double valor = f("VALOR").asFloat();
        const double cotacao = CotacaoIndiceHoje(f("CODIGO_INDICE").asFloat());
        // With index 3, VALOR 100 and a quote of 5, VALOR_ABERTO becomes 500 and
        // VALOR_TOTAL_CONVERTIDO stays in the title's currency at 100. For index 1 neither field
        // is written here.
        if (f("CODIGO_INDICE").asFloat() != 1) {
            f("VALOR_ABERTO").setAsFloat(valor * cotacao);
            f("VALOR_TOTAL_CONVERTIDO").setAsFloat(valor);
        }
        // These two are filled for every index: 100 at a quote of 5 gives 500 in both, and at a
        // quote of 1 they equal VALOR.
        f("VALOR_CONVERTIDO").setAsFloat(valor * cotacao);
        f("VALOR_ATUALIZADO").setAsFloat(valor * cotacao);
        f("VALOR_CAMBIO").setValue(Q_Cotacao->fieldByName(QStringLiteral("VALOR_CAMBIO")).value());
        f("COTACAO_HOJE").setValue(Q_Cotacao->fieldByName(QStringLiteral("COTACAO_HOJE")).value());
    }
    // Done for stored titles too, so that opening one in a foreign currency also shows the
    // currency fields with the right symbol.
    if (f("CODIGO_INDICE").asFloat() != moedaNacional()) {
        ExibeMoedaEstrangeira(true);
        lbMoedaEstrangeira->setText(CifraMoeda(f("CODIGO_INDICE").asFloat()));
    } else {
        ExibeMoedaEstrangeira(false);
    }
    // The interest and penalty rules below apply only to the first origin option; for the others
    // the two edits are left as they are.
    if (AdrockDBRadioGroup1->itemIndex() != 0)
        return;
    // The rates of a collection species of type CO.
    const auto metodoC = [](const char* config) {
        return BuscaConfig(QString::fromLatin1(config)).toString().toUpper() == QLatin1String("METODO_C");
    };
    // A non-zero rate means that the value is dictated, so the edit is locked even when the title
    // is only shown; a rate of 0 leaves the field to the user.
    if (mora != 0) {
        // With METODO_C the rate itself is stored. Otherwise it is a percentage of the amount:
        // VALOR 500 and mora 2 give 500 * 2 / 100 = 10.
        if (editando())
            f("MORA_DIARIA").setAsFloat(metodoC("CALCULO_MORA") ? mora : f("VALOR").asFloat() * mora / 100);
        ativa(DBEdit6, false);
    } else {
        ativa(DBEdit6, true);
    }
    if (multa != 0) {
        // With METODO_C a multa of 2 on VALOR 500 gives 10; under another setting the 2 itself is
        // stored.
        if (editando())
            f("MULTA").setAsFloat(metodoC("CALCULO_MULTA") ? f("VALOR").asFloat() * multa / 100 : multa);
        ativa(DBEdit5, false);
    } else {
        ativa(DBEdit5, true);
    }
}

// Copies the original due date to the effective one. This happens only while inserting or once
// gerou_parcela is 1, so that for other titles a due date changed later is not overwritten.
void TF_Titulo_Receber_Novo_Detalhe::AdrockDBDateTimeEdit2Exit(QObject*)
{
    if (!inserindo() && gerou_parcela != 1)
        return;
    db::Query& t = titulo();
    const QVariant data = t.fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).value();
    // With gerou_parcela at 1 the title may be out of edit mode, and the assignment below needs
    // the dataset to be editable.
    if (!editando())
        t.edit();
    t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).setValue(data);
    AdrockDBDateTimeEdit3->setEnabled(false);
    // Focus moves on only if the currency edit can take it; b_indiceClick makes the same test
    // before opening its lookup.
    if (DBEdit13->isVisible() && DBEdit13->isEnabled())
        DBEdit13->setFocus();
}

// Resets the form for the chosen origin: the shared fields are enabled first, then the exceptions
// of each option are applied on top, so the order of the steps matters.
void TF_Titulo_Receber_Novo_Detalhe::AdrockDBRadioGroup1Change(QObject*)
{
    ExibeAprovacao();
    const int indice = AdrockDBRadioGroup1->itemIndex();
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit2, b_cliente, DBEdit3, b_empenho})
        w->setEnabled(true);
    ativa(DBEdit27, true);
    b_banco->setVisible(true);
    Label40->setVisible(indice == 2);
    DBText26->setVisible(indice == 2);
    // The second option drops the customer code already entered, but only while editing, so that
    // merely showing a title does not change it.
    if (indice == 1 && editando())
        titulo().fieldByName(QStringLiteral("CODIGO_CLIENTE")).clear();
    bool emitente = true;
    // The second and third options keep the issuer available regardless of configuration; with any
    // other index, including none selected, the setting decides.
    if (indice != 1 && indice != 2)
        emitente = BuscaConfig(QStringLiteral("UTILIZA_EMITENTE_TITULO")).toDouble() != 0;
    ativa(DBEdit14, emitente);
    b_emitente->setEnabled(emitente);
    // DBEdit17 and its button copy their state from DBEdit27, so this has to come after ativa has
    // set that edit.
    DBEdit17->setEnabled(DBEdit27->isEnabled());
    DBEdit17->setStyleSheet(DBEdit27->styleSheet());
    b_conta_corrente->setEnabled(DBEdit17->isEnabled());
}

// Computes the profit or loss value as the open amount at this moment times the chosen index's
// value on the due date. For example, 200 open at an index value of 1.5 gives 300.
void TF_Titulo_Receber_Novo_Detalhe::DBLookupComboBox3Exit(QObject*)
{
    db::Query& t = titulo();
    if (!editando())
        return;
    db::Params p;
    p.add(QStringLiteral("chave")).setValue(t.fieldByName(QStringLiteral("CHAVE")).value());
    p.add(QStringLiteral("indice")).setValue(t.fieldByName(QStringLiteral("CODIGO_INDICE_LUCRO_PERDA")).value());
    const db::Result r = sessao().exec(
        QStringLiteral("SELECT /*PRG #4050*/ KORVA_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER, KORVA.SYSDATE()) *"
                       "       KORVA_FIN.VALOR_INDICE(:indice::numeric, T.DATA_VENCIMENTO)"
                       "  FROM KORVA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :chave"),
        p);
    // The query reads the stored title by its key, not the unsaved edits; a title with no stored
    // row yields nothing and keeps its current value.
    if (r.rows() > 0)
        t.fieldByName(QStringLiteral("VALOR_LUCRO_PERDA")).setAsString(r.text(0, 0));
}

// ---- Lookups ------------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe::b_clienteClick(QObject*)
{
    // The list is limited to customers that have an entity record, in line with DBEdit2Exit, which
    // refuses a customer without an entity.
    pesquisa(DBEdit2, QStringLiteral("CODIGO_CLIENTE"),
             QStringLiteral("SELECT /*PRG #4050*/ C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\", C.CGC \"CGC\""
                            "  FROM KORVA_FIN.CLIENTE C"
                            " WHERE EXISTS (SELECT 1 FROM KORVA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = C.ID_ENTIDADE)"
                            "   AND UPPER(C.RAZAO_SOCIAL) LIKE :wordsearch"),
             2, true, &TF_Titulo_Receber_Novo_Detalhe::DBEdit2Exit);
}

// Offers all representatives with an entity, or only those linked to the title's customer when the
// configuration asks for it.
void TF_Titulo_Receber_Novo_Detalhe::b_representanteClick(QObject*)
{
    QString sql = QStringLiteral("SELECT /*PRG #4050*/ R.RAZAO_SOCIAL \"Razão Social\", R.CODIGO_REPRESENTANTE \"Código\""
                                 "  FROM KORVA_FIN.REPRESENTANTE R"
                                 " WHERE EXISTS (SELECT 1 FROM KORVA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = R.ID_ENTIDADE)"
                                 "   AND UPPER(R.RAZAO_SOCIAL) LIKE :wordsearch");
    QVariantMap valores;
    if (BuscaConfig(QStringLiteral("FILTRA_AGENTE_TITULO_RECEBER")).toDouble() == 1) {
        sql += QStringLiteral("   AND R.CODIGO_REPRESENTANTE IN (SELECT CR.CODIGO_REPRESENTANTE"
                              " FROM KORVA_FIN.CLIENTE_REPRESENTANTE CR WHERE CR.CODIGO_CLIENTE = :cliente)");
        // Added together with the clause that uses it, since pesquisa binds each entry by name.
        // With a null customer the comparison matches no row and the list comes up empty.
        valores.insert(QStringLiteral("cliente"), titulo().fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    }
    pesquisa(DBEdit16, QStringLiteral("CODIGO_REPRESENTANTE"), sql, 2, true,
             &TF_Titulo_Receber_Novo_Detalhe::DBEdit16Exit, valores);
}

void TF_Titulo_Receber_Novo_Detalhe::b_emitenteClick(QObject*)
{
    // Searches customers like b_clienteClick, but stores the choice in the issuer's field and
    // checks it with DBEdit14Exit.
    pesquisa(DBEdit14, QStringLiteral("CODIGO_CLIENTE_EMITENTE"),
             QStringLiteral("SELECT /*PRG #4050*/ C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\""
                            "  FROM KORVA_FIN.CLIENTE C"
                            " WHERE EXISTS (SELECT 1 FROM KORVA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = C.ID_ENTIDADE)"
                            "   AND UPPER(C.RAZAO_SOCIAL) LIKE :wordsearch"),
             2, true, &TF_Titulo_Receber_Novo_Detalhe::DBEdit14Exit);
}

void TF_Titulo_Receber_Novo_Detalhe::b_empresaClick(QObject*)
{
    // Both company lookups share one statement, which lists only the companies the user has
    // permission for.
    pesquisa(DBEdit30, QStringLiteral("CODIGO_EMPRESA"), QString::fromUtf8(kSqlEmpresas), 2, true,
             &TF_Titulo_Receber_Novo_Detalhe::DBEdit30Exit);
}

void TF_Titulo_Receber_Novo_Detalhe::b_LocalClick(QObject*)
{
    pesquisa(DBEdit11, QStringLiteral("CODIGO_EMPRESA_LOCAL"), QString::fromUtf8(kSqlEmpresas), 2, true,
             &TF_Titulo_Receber_Novo_Detalhe::DBEdit11Exit);
}

void TF_Titulo_Receber_Novo_Detalhe::B_EspecieClick(QObject*)
{
    // The statement has no :wordsearch parameter, so word search is turned off; b_indiceClick does
    // the same.
    pesquisa(DBEdit12, QStringLiteral("CODIGO_ESPECIE"),
             QStringLiteral("SELECT /*PRG #4050*/ DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\""
                            "  FROM KORVA_FIN.ESPECIE_TITULO ORDER BY DESCRICAO"),
             2, false, &TF_Titulo_Receber_Novo_Detalhe::DBEdit12Exit);
}

void TF_Titulo_Receber_Novo_Detalhe::b_indiceClick(QObject*)
{
    // The button may be pressed while the currency edit is hidden or locked; the lookup would then
    // change a currency that the user cannot edit.
    if (!DBEdit13->isVisible() || !DBEdit13->isEnabled())
        return;
    pesquisa(DBEdit13, QStringLiteral("CODIGO_INDICE"),
             QStringLiteral("SELECT /*PRG #4050*/ DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\" FROM KORVA_FIN.INDICE"), 2,
             false, &TF_Titulo_Receber_Novo_Detalhe::DBEdit13Exit);
}

// The filters follow the checks of DBEdit3Exit, active and enabled for finance, so that the list
// does not offer commitments the exit would refuse. Changing a rule in one place calls for the
// same change in the other.
void TF_Titulo_Receber_Novo_Detalhe::b_empenhoClick(QObject*)
{
    QString sql = QStringLiteral("SELECT /*PRG #4050*/ E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\""
                                 "  FROM KORVA_GER.EMPENHO E"
                                 "  JOIN KORVA_GER.GRUPO_EMPENHO G ON G.SEQUENCIAL_GRUPO_EMPENHO = E.SEQUENCIAL_GRUPO_EMPENHO"
                                 " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('R', 'I')"
                                 "   AND UPPER(E.DESCRICAO) LIKE :wordsearch");
    QVariantMap valores;
    if (plano_contas_unificado == 1) {
        // With a unified chart only accounts without children are listed, from the title's company
        // or one that has it as a branch. The parameter :empresa occurs twice in the text but is
        // bound once by name.
        sql += QStringLiteral("   AND E.CODIGO_EMPENHO IN (SELECT C.CONTA FROM KORVA_FIS.CONTA_CONTABIL C"
                              " WHERE (C.CODIGO_EMPRESA = :empresa OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA"
                              " FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :empresa))"
                              " AND KORVA_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0)");
        valores.insert(QStringLiteral("empresa"), titulo().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    }
    // The ordering is appended last because the optional condition above still belongs to the
    // WHERE clause.
    sql += QStringLiteral(" ORDER BY E.CODIGO_EMPENHO");
    pesquisa(DBEdit3, QStringLiteral("CODIGO_EMPENHO"), sql, 2, true, &TF_Titulo_Receber_Novo_Detalhe::DBEdit3Exit,
             valores);
}

// Does not go through pesquisa, since it uses another search form with its own Open call, but ends
// the same way: store the code, then run the exit.
void TF_Titulo_Receber_Novo_Detalhe::b_objeto_custoClick(QObject*)
{
    DBEdit15->setFocus();
    db::Query& t = titulo();
    QString sql = QStringLiteral("SELECT /*PRG #4050*/ O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\""
                                 "  FROM KORVA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1");
    QVariant conta;
    if (plano_contas_unificado == 1) {
        // Refreshes Q_ContaContabil for the current commitment before it is read below. The call
        // can also put the title into edit mode and fill, clear or lock the cost object.
        verifica_conta_contabil(t.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat());
        // Only an account with more than one cost object narrows the list to its own; otherwise
        // all active objects are offered.
        if (!Q_ContaContabil->isEmpty() && Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asFloat() > 1) {
            sql += QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT Y.CODIGO_OBJETO_CUSTO"
                                  " FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO Y WHERE Y.CODIGO_CONTA_CONTABIL = :conta)");
            conta = Q_ContaContabil->fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value();
        }
    }
    // The search form is created on first use and kept in the global pointer, so later calls reuse
    // it and must close its query before changing the text.
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    db::Query* busca = F_PesquisaGlobal5->Query;
    busca->close();
    busca->setSql(sql);
    // The parameter exists only if the narrowing clause was added, and conta is filled in that
    // same branch, so a null conta means there is nothing to bind.
    if (!conta.isNull())
        busca->paramByName(QStringLiteral("conta")).setValue(conta);
    const QVariant escolhido = F_PesquisaGlobal5->Open(sql, 2, 1, 3, pgWordSearch, QString());
    if (escolhido.isNull())
        return;
    // Stored before the exit is called, because DBEdit15Exit reads the code from the dataset to
    // find the description and to refuse an inactive object.
    t.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(escolhido);
    DBEdit15Exit(DBEdit15);
}

} // namespace korva
