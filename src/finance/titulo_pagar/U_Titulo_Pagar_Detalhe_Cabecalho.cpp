// The payable title detail's header look-ups and exits, and the exits of its
// amounts and currency.
#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBRadioGroup.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QLabel>
#include <QTabWidget>

namespace korva {

namespace {

// Binds each value by its QVariant type: a QString goes as String and anything else as Float, so
// callers pass either text or a double. A date would go in as a number here, which is why
// DBEdit7Exit builds its own Params.
db::Result consulta(const char* sql, std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    db::Params p;
    for (const auto& [nome, v] : valores)
        p.add(QString::fromLatin1(nome), v.userType() == QMetaType::QString ? db::DataType::String : db::DataType::Float)
            .setValue(v);
    return db::Session::defaultSession()->exec(QString::fromUtf8(sql), p);
}

// The exits and searches compare this name with USUARIO columns without an UPPER on the database
// side, so it matches only names stored in upper case without surrounding blanks.
QString usuario()
{
    return UsuarioBanco().trimmed().toUpper();
}

// The column order is part of the contract: both company searches ask for result column 1, the
// code. The list reads the same EMPRESAS_PERMITIDAS that ValidaEmpresaPermitida checks, so the
// search and the exit apply one rule.
const char* const kSqlEmpresas = "SELECT /*PRG #4044*/ E.CODIGO_EMPRESA \"Código Empresa\", E.RAZAO_SOCIAL \"Razão Social\""
                                 " FROM KORVA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA IN"
                                 " (SELECT CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS)";

} // namespace

// Replaces character by character: the index found in de picks the character at the same index in
// para, so both strings must keep the same length and order. The first eight signs become a dot
// and accented vowels lose their accent: "Nº 12É" becomes "N. 12E". The length of the text never
// changes, and characters outside the table pass as they are. No replacement is itself in de, so a
// second pass changes nothing.
QString TF_Titulo_Pagar_Detalhe::NormalizaNumero(const QString& Numero)
{
    static const QString de = QStringLiteral("$@^`~ª´ºÀÁÂÃÄÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜàáâãäèéêëìíîïòóôõöùúûü");
    static const QString para = QStringLiteral("........AAAAAEEEEIIIIOOOOOUUUUaaaaaeeeeiiiiooooouuuu");
    QString r = Numero;
    for (QChar& c : r)
        if (const int i = de.indexOf(c); i >= 0)
            c = para[i];
    return r;
}

// Must run once the controls exist: edits are found by object name, while RG_Origem and the
// buttons are used through their pointers. A name that matches no DBEdit child is skipped without
// an error, so renaming a control silently drops its exit.
void TF_Titulo_Pagar_Detalhe::ligaSaidas()
{
    const auto saida = [this](const char* nome, void (TF_Titulo_Pagar_Detalhe::*f)()) {
        if (auto* e = findChild<ui::DBEdit*>(QString::fromLatin1(nome)))
            e->onExit = [this, f](QObject*) { (this->*f)(); };
    };
    saida("DBEdit20", &TF_Titulo_Pagar_Detalhe::DBEdit20Exit);
    saida("DBEdit13", &TF_Titulo_Pagar_Detalhe::DBEdit13Exit);
    saida("DBEdit15", &TF_Titulo_Pagar_Detalhe::DBEdit15Exit);
    saida("DBEdit1", &TF_Titulo_Pagar_Detalhe::DBEdit1Exit);
    saida("DBEdit2", &TF_Titulo_Pagar_Detalhe::DBEdit2Exit);
    saida("DBEdit18", &TF_Titulo_Pagar_Detalhe::DBEdit18Exit);
    saida("DBEdit10", &TF_Titulo_Pagar_Detalhe::DBEdit10Exit);
    saida("DBEdit4", &TF_Titulo_Pagar_Detalhe::DBEdit4Exit);
    saida("DBDateEdit2", &TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit);
    saida("DBDateEdit3", &TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit);
    saida("dbMultaPerc", &TF_Titulo_Pagar_Detalhe::dbMultaPercExit);
    saida("DBEdit8", &TF_Titulo_Pagar_Detalhe::DBEdit8Exit);
    // The limit date of the discount shares the exit of DBEdit8, because the comparison with the
    // due date is made there.
    saida("DBDateEdit4", &TF_Titulo_Pagar_Detalhe::DBEdit8Exit);
    saida("dbMoraPerc", &TF_Titulo_Pagar_Detalhe::dbMoraPercExit);
    saida("DBEdit9", &TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido);
    saida("DBEdit12", &TF_Titulo_Pagar_Detalhe::DBEdit12Exit);
    saida("DBEdit16", &TF_Titulo_Pagar_Detalhe::DBEdit16Exit);
    saida("AdrockDBCalcEdit4", &TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit);
    saida("dbEdtTaxaBoleto", &TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit);
    // Both edits feed the same conversion, so leaving either one recomputes every amount derived
    // from VALOR and the index.
    saida("DBEdit7", &TF_Titulo_Pagar_Detalhe::DBEdit7Exit);
    saida("DBEdit3", &TF_Titulo_Pagar_Detalhe::DBEdit7Exit);
    // The combo is not a DBEdit, so the lookup used above would not find it; it is reached through
    // controle and the cast to FocusControl.
    if (auto* c = dynamic_cast<ui::FocusControl*>(controle("DBComboBox1")))
        c->onExit = [this](QObject*) { DBComboBox1Exit(); };
    RG_Origem->onEnter = [this](QObject*) { RG_OrigemEnter(); };
    RG_Origem->onClick = [this](QObject*) { RG_OrigemClick(); };
    RG_Origem->onExit = [this](QObject*) { RG_OrigemExit(); };
    // Ties each look-up button to its handler and also to the search key of the edit beside it, so
    // that mouse and keyboard end in the same method.
    const auto botao = [this](ui::SpeedButton* b, const char* edit, void (TF_Titulo_Pagar_Detalhe::*f)()) {
        ui::on(b, &QAbstractButton::clicked, this, [this, f] { (this->*f)(); });
        ui::ligaTeclaBusca(controle(edit), b);
    };
    botao(b_Empresa, "DBEdit20", &TF_Titulo_Pagar_Detalhe::b_EmpresaClick);
    botao(B_Especie, "DBEdit15", &TF_Titulo_Pagar_Detalhe::B_EspecieClick);
    botao(b_Fornecedor, "DBEdit2", &TF_Titulo_Pagar_Detalhe::b_FornecedorClick);
    botao(B_Local, "DBEdit13", &TF_Titulo_Pagar_Detalhe::B_LocalClick);
    botao(B_Contrato, "DBEdit18", &TF_Titulo_Pagar_Detalhe::B_ContratoClick);
    botao(b_Matricula, "dbdtDocumento", &TF_Titulo_Pagar_Detalhe::b_MatriculaClick);
    botao(b_indice, "DBEdit4", &TF_Titulo_Pagar_Detalhe::b_indiceClick);
    botao(b_Banco, "DBEdit10", &TF_Titulo_Pagar_Detalhe::b_BancoClick);
}

// Runs a search and stores the chosen value in Campo. Saida is then called by hand, so a picked
// code goes through the same validation and description look-up as a typed one; nullptr means that
// no such step is needed. An exception or abort raised in Saida passes on to the caller, with the
// picked value already in the field.
void TF_Titulo_Pagar_Detalhe::pesquisaPalavra(const char* Edit, const char* Campo, const QString& Sql, int Resultado,
                                              int Padrao, void (TF_Titulo_Pagar_Detalhe::*Saida)(),
                                              const QVariantMap& Valores)
{
    focaCampo(Edit);
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    // Open takes no parameter values, so a search that has some must load the SQL into the form's
    // query first and bind them there before Open is called with the same text.
    if (!Valores.isEmpty()) {
        db::Query* busca = F_PesquisaGlobal5->Query;
        busca->close();
        busca->setSql(Sql);
        for (auto it = Valores.cbegin(); it != Valores.cend(); ++it)
            busca->paramByName(it.key()).setValue(it.value());
    }
    const QVariant escolhido = F_PesquisaGlobal5->Open(Sql, Resultado, Padrao, 1, pgWordSearch, QString());
    // A null choice means nothing was picked, and the return comes before edit(), so a cancelled
    // search does not put the title in edit.
    if (escolhido.isNull())
        return;
    // Most of the exits passed as Saida return at once when the title is not being edited, so the
    // row has to be in edit before the value is set and the exit runs.
    if (!editando())
        titulo().edit();
    titulo().fieldByName(QString::fromLatin1(Campo)).setValue(escolhido);
    if (Saida)
        (this->*Saida)();
}

// Follows the same steps as pesquisaPalavra, but on the older search form, which takes its options
// as members instead of arguments. The form is shared and kept between searches, so ResultField
// and WordSearch are set on every call; otherwise the options of the previous search would remain.
void TF_Titulo_Pagar_Detalhe::pesquisaAntiga(const char* Edit, const char* Campo, const QString& Sql, int Resultado,
                                             bool PorPalavra, void (TF_Titulo_Pagar_Detalhe::*Saida)())
{
    focaCampo(Edit);
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->close();
    p.Query->setSql(Sql);
    // The parameter is bound only when the SQL names it, because the bank and index searches have
    // no :USUARIO.
    if (Sql.contains(QLatin1String(":USUARIO")))
        p.Query->paramByName(QStringLiteral("USUARIO")).setAsString(usuario());
    p.ResultField = Resultado;
    p.WordSearch = PorPalavra;
    const QVariant escolhido = p.Open();
    if (escolhido.isNull())
        return;
    if (!editando())
        titulo().edit();
    titulo().fieldByName(QString::fromLatin1(Campo)).setValue(escolhido);
    if (Saida)
        (this->*Saida)();
}

// Refuses by throwing, so callers place it before anything that depends on a permitted company.
// The focus is moved first because nothing after the throw would run; Controle may be null, and
// then only the exception is raised.
void TF_Titulo_Pagar_Detalhe::ValidaEmpresaPermitida(double CodigoEmpresa, QWidget* Controle)
{
    if (consulta("SELECT /*PRG #4044*/ 1 FROM KORVA.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = :EMPRESA",
                 {{"EMPRESA", CodigoEmpresa}})
            .rows() > 0)
        return;
    if (Controle)
        Controle->setFocus();
    throw Exception(QStringLiteral("Empresa não permitida!"));
}

// Acts only on titles whose ORIGEM is "M". If the user has a billing place configured for the
// company, that place is suggested and its edit locked; without one the edit is opened for typing.
// Only the first row found is used.
void TF_Titulo_Pagar_Detalhe::SugereLocalCobranca()
{
    db::Query& q = titulo();
    if (q.fieldByName(QStringLiteral("ORIGEM")).asString() != QLatin1String("M"))
        return;
    const db::Result r = consulta("SELECT /*PRG #4044*/ P.CODIGO_EMPRESA_LOCAL, E.RAZAO_SOCIAL"
                                  " FROM KORVA_FIN.PARAMETRO_LOCAL_COBRANCA P"
                                  " LEFT JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA_LOCAL"
                                  " WHERE P.CODIGO_EMPRESA = :EMPRESA AND UPPER(P.USUARIO) = :USUARIO",
                                  {{"EMPRESA", q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()},
                                   {"USUARIO", UsuarioBanco().toUpper()}});
    if (r.rows() == 0) {
        ativa({"DBEdit13", "B_Local"}, true);
        cor("DBEdit13");
        return;
    }
    // On a new title the configured place replaces whatever is there; on an existing one it fills
    // only an empty or zero code. With place 7 configured, a new title gets 7, while a saved title
    // holding 5 keeps 5 and merely has the edit locked.
    if (editando() && (q.state() == db::DatasetState::Insert ||
                       q.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).asFloat() == 0)) {
        q.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).setAsFloat(r.text(0, 0).toDouble());
        q.fieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL")).setAsString(r.text(0, 1));
    }
    ativa({"DBEdit13", "B_Local"}, false);
    cor("DBEdit13");
}

// The permission check comes first because it throws: with a refused company neither the billing
// place nor the company name is touched.
void TF_Titulo_Pagar_Detalhe::DBEdit20Exit()
{
    db::Query& q = titulo();
    if (q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).isNull() || !editando())
        return;
    ValidaEmpresaPermitida(q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(), controle("DBEdit20"));
    SugereLocalCobranca();
    q.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
        .setAsString(NomeEmpresa(q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()));
}

// The billing place must pass the same permission check as the title's company, and its name is
// looked up only after that.
void TF_Titulo_Pagar_Detalhe::DBEdit13Exit()
{
    db::Query& q = titulo();
    if (q.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).isNull() || !editando())
        return;
    ValidaEmpresaPermitida(q.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).asFloat(), controle("DBEdit13"));
    q.fieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL"))
        .setAsString(NomeEmpresa(q.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).asFloat()));
}

// While the title is in edit, a blank code is refused just like an unknown or unpermitted one: the
// query is skipped, the description stays empty and the refusal below applies. A species found
// with a blank description is refused as well.
void TF_Titulo_Pagar_Detalhe::DBEdit15Exit()
{
    db::Query& q = titulo();
    if (!editando())
        return;
    const QString codigo = q.fieldByName(QStringLiteral("CODIGO_ESPECIE")).asString().trimmed();
    const db::Result r =
        codigo.isEmpty()
            ? db::Result()
            : consulta("SELECT /*PRG #4044*/ E.DESCRICAO FROM KORVA_FIN.ESPECIE_TITULO E"
                       " JOIN KORVA_FIN.ESPECIE_TITULO_USUARIO U ON U.SEQUENCIAL_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO"
                       " WHERE E.CODIGO_ESPECIE = :CODIGO AND U.USUARIO = :USUARIO",
                       {{"CODIGO", codigo}, {"USUARIO", usuario()}});
    const QString descricao = r.rows() > 0 ? r.text(0, 0) : QString();
    if (descricao.isEmpty()) {
        ui::Dialogs::instance().information(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"));
        // Code and description are cleared together so that the row does not keep a refused pair.
        // The abort must leave the method, since the line after this block would write the empty
        // description.
        q.fieldByName(QStringLiteral("CODIGO_ESPECIE")).clear();
        q.fieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO")).clear();
        ui::Abort();
    }
    q.fieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO")).setAsString(descricao);
}

// The field is written only when normalising changed something, so leaving an untouched number
// causes no write on the row.
void TF_Titulo_Pagar_Detalhe::DBEdit1Exit()
{
    db::Query& q = titulo();
    if (!editando())
        return;
    db::Field& f = q.fieldByName(QStringLiteral("NUMERO_TITULO"));
    const QString normal = NormalizaNumero(f.asString());
    if (normal != f.asString())
        f.setAsString(normal);
}

// Looks up only suppliers in situation 'A'. Any other code just clears the name and returns
// without a message. For a supplier that is found, name, CGC and person type go into the row first
// and the two refusals follow, so those fields already hold the new supplier when an abort
// happens.
void TF_Titulo_Pagar_Detalhe::DBEdit2Exit()
{
    db::Query& q = titulo();
    if (q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).isNull() || !editando())
        return;
    const db::Result r = consulta("SELECT /*PRG #4044*/ F.RAZAO_SOCIAL, F.CGC, KORVA_MAT.SITUACAO_FORNECEDOR(F.CODIGO_FORNECEDOR),"
                                  " F.TIPO_PESSOA, F.ID_ENTIDADE FROM KORVA_MAT.FORNECEDOR F"
                                  " WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR AND F.SITUACAO = 'A'",
                                  {{"FORNECEDOR", q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat()}});
    if (r.rows() == 0) {
        q.fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).clear();
        return;
    }
    q.fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).setAsString(r.text(0, 0));
    q.fieldByName(QStringLiteral("CGC_FORNECEDOR")).setAsString(r.text(0, 1));
    q.fieldByName(QStringLiteral("TIPO_PESSOA_FORNECEDOR")).setAsString(r.text(0, 3));
    // A supplier with no linked entity skips this check; with one, a result of 0 from
    // EntidadeAtiva refuses it even though the supplier's own row is active.
    if (!r.isNull(0, 4) && EntidadeAtiva(r.text(0, 4).toDouble()) == 0) {
        ui::Dialogs::instance().error(
            QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        ui::Abort();
    }
    // The block comes from the database function in the third column, not from F.SITUACAO, so a
    // supplier that passed the 'A' filter can still be refused here.
    if (r.text(0, 2) == QLatin1String("B")) {
        ui::Dialogs::instance().message(QStringLiteral("Não é possível realizar esta operação com um fornecedor bloqueado"),
                                        ui::MsgType::Warning, ui::Ok, QStringLiteral("Fornecedor bloqueado"));
        focaCampo("DBEdit2");
        ui::Abort();
    }
}

// Checks the contract against the supplier, only when the origin is "T". The origin is read from
// the radio group, where an index below 0 means no choice and gives an empty origin. A contract
// without a supplier is accepted for any supplier; otherwise the two codes must match.
void TF_Titulo_Pagar_Detalhe::DBEdit18Exit()
{
    db::Query& q = titulo();
    const QString origem = RG_Origem->itemIndex() < 0 ? QString() : RG_Origem->values().value(RG_Origem->itemIndex());
    if (origem != QLatin1String("T") || q.fieldByName(QStringLiteral("ID_CONTRATO")).isNull())
        return;
    if (consulta("SELECT /*PRG #4044*/ 1 FROM KORVA_FIN.CONTRATO C JOIN KORVA_FIN.TIPO_CONTRATO T"
                 " ON T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO WHERE C.ID_CONTRATO = :CONTRATO AND T.TIPO IN ('FO', 'DP', 'CG')"
                 " AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = :FORNECEDOR)",
                 {{"CONTRATO", q.fieldByName(QStringLiteral("ID_CONTRATO")).asFloat()},
                  {"FORNECEDOR", q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat()}})
            .rows() > 0)
        return;
    ui::Dialogs::instance().warning(QStringLiteral("Este contrato não pertence a este fornecedor !"));
    focaCampo("DBEdit18");
    ui::Abort();
}

// The bank code is passed to the look-up as text, and a null result turns into an empty bank name
// through toString.
void TF_Titulo_Pagar_Detalhe::DBEdit10Exit()
{
    db::Query& q = titulo();
    if (q.fieldByName(QStringLiteral("CODIGO_BANCO")).isNull() || !editando())
        return;
    q.fieldByName(QStringLiteral("NOME_BANCO"))
        .setAsString(BuscaValor(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"),
                                QString(), q.fieldByName(QStringLiteral("CODIGO_BANCO")).asString())
                         .toString());
}

// Copies the original due date into an empty due date, and never over one already filled: changing
// the original later leaves the due date alone. The copy is also skipped while the due-date
// control is disabled or not visible; in Qt that includes sitting on a tab page that is not the
// current one.
void TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit()
{
    db::Query& q = titulo();
    QWidget* venc = controle("DBDateEdit3");
    if (!editando() || !venc->isEnabled() || !venc->isVisible() || !q.fieldByName(QStringLiteral("DATA_VENCIMENTO")).isNull())
        return;
    const db::Field& original = q.fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
    if (!original.isNull())
        q.fieldByName(QStringLiteral("DATA_VENCIMENTO")).setAsDateTime(original.asDateTime());
}

// The due date is mandatory while editing: an empty one brings the focus back and aborts. When
// filled, it goes through DBEdit8Exit, because moving the due date earlier can leave the discount
// limit beyond it.
void TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit()
{
    db::Query& q = titulo();
    if (!editando())
        return;
    if (q.fieldByName(QStringLiteral("DATA_VENCIMENTO")).isNull()) {
        ui::Dialogs::instance().information(QStringLiteral("Atenção! Informe a data de vencimento! "));
        focaCampo("DBDateEdit3");
        ui::Abort();
    }
    DBEdit8Exit();
}

// Fine exit and discount-date exit: the discount cannot outlast the due date.
void TF_Titulo_Pagar_Detalhe::DBEdit8Exit()
{
    db::Query& q = titulo();
    const db::Field& venc = q.fieldByName(QStringLiteral("DATA_VENCIMENTO"));
    db::Field& desconto = q.fieldByName(QStringLiteral("DATA_DESCONTO"));
    // Only the calendar dates are compared, so a limit on the due date itself is accepted whatever
    // the times are. With the due date on the 10th, a limit on the 10th stays and one on the 11th
    // is cleared.
    if (editando() && !venc.isNull() && !desconto.isNull() && venc.asDateTime().date() < desconto.asDateTime().date()) {
        ui::Dialogs::instance().information(
            QStringLiteral("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!"));
        // There is no abort here: the limit is emptied, the focus goes to its control and the net
        // value is still recomputed below, now without a limit date.
        desconto.clear();
        focaCampo("DBDateEdit4");
    }
    Calcula_Valor_Liquido();
}

// The fine is a percentage of VALOR: a rate of 2 on 1500 gives 2 * 1500 / 100 = 30. A rate of zero
// leaves a fine typed as an amount untouched. The net value is recomputed even when the title is
// not in edit.
void TF_Titulo_Pagar_Detalhe::dbMultaPercExit()
{
    db::Query& q = titulo();
    const double taxa = q.fieldByName(QStringLiteral("JUROS_MULTA")).asFloat();
    if (taxa > 0 && editando())
        q.fieldByName(QStringLiteral("MULTA")).setAsFloat(taxa * q.fieldByName(QStringLiteral("VALOR")).asFloat() / 100);
    Calcula_Valor_Liquido();
}

// Daily interest is derived from the rate in the same way as the fine: 0.05 on 2000 gives 1 a day.
// A rate of zero keeps a daily amount typed by hand.
void TF_Titulo_Pagar_Detalhe::dbMoraPercExit()
{
    db::Query& q = titulo();
    if (!editando())
        return;
    const double taxa = q.fieldByName(QStringLiteral("JUROS_MORA")).asFloat();
    if (taxa > 0)
        q.fieldByName(QStringLiteral("MORA_DIARIA")).setAsFloat(taxa * q.fieldByName(QStringLiteral("VALOR")).asFloat() / 100);
    // Daily interest and a fixed interest amount exclude each other, and this exit favours the
    // daily one; DBEdit12Exit resolves the same conflict the other way, so the field left last
    // decides.
    if (q.fieldByName(QStringLiteral("MORA_DIARIA")).asFloat() != 0 && q.fieldByName(QStringLiteral("VALOR_JUROS")).asFloat() != 0)
        q.fieldByName(QStringLiteral("VALOR_JUROS")).setAsFloat(0);
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit12Exit()
{
    db::Query& q = titulo();
    if (!editando())
        return;
    if (q.fieldByName(QStringLiteral("VALOR_JUROS")).asFloat() != 0 && q.fieldByName(QStringLiteral("MORA_DIARIA")).asFloat() != 0) {
        // The rate is zeroed along with the daily amount. If it stayed, the next dbMoraPercExit,
        // which DBEdit7Exit also calls, would derive the daily amount again and wipe the fixed
        // interest just typed.
        q.fieldByName(QStringLiteral("MORA_DIARIA")).setAsFloat(0);
        q.fieldByName(QStringLiteral("JUROS_MORA")).setAsFloat(0);
    }
    Calcula_Valor_Liquido();
}

// A daily discount replaces a fixed one. The limit date goes too, since it belongs to the fixed
// discount; AdrockDBCalcEdit4Exit applies the opposite priority when the fixed amount is the one
// entered.
void TF_Titulo_Pagar_Detalhe::DBEdit16Exit()
{
    db::Query& q = titulo();
    if (!editando())
        return;
    if (q.fieldByName(QStringLiteral("DESCONTO_DIARIO")).asFloat() > 0 && q.fieldByName(QStringLiteral("DESCONTO")).asFloat() > 0) {
        q.fieldByName(QStringLiteral("DESCONTO")).setAsFloat(0);
        q.fieldByName(QStringLiteral("DATA_DESCONTO")).clear();
    }
    Calcula_Valor_Liquido();
}

// The fixed discount decides whether its limit date and the combo can be used. A non-zero amount
// opens both, leads the user to the combo and drops the daily discount; zero clears the date,
// locks both and leads to the daily discount instead.
void TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit()
{
    db::Query& q = titulo();
    if (!editando())
        return;
    if (q.fieldByName(QStringLiteral("DESCONTO")).asFloat() != 0) {
        // Enabling comes before the focus call, because a disabled widget does not receive
        // keyboard input.
        ativa({"DBDateEdit4", "DBComboBox1"}, true);
        cor("DBComboBox1");
        focaCampo("DBComboBox1");
        if (q.fieldByName(QStringLiteral("DESCONTO_DIARIO")).asFloat() != 0)
            q.fieldByName(QStringLiteral("DESCONTO_DIARIO")).setAsFloat(0);
    } else {
        q.fieldByName(QStringLiteral("DATA_DESCONTO")).clear();
        ativa({"DBDateEdit4", "DBComboBox1"}, false);
        cor("DBComboBox1");
        focaCampo("DBEdit16");
    }
    Calcula_Valor_Liquido();
}

// Continues the path begun in AdrockDBCalcEdit4Exit: with a fixed discount the focus moves on from
// the combo to the limit date, and without one the date is cleared and locked. The discount is
// tested again because it may have changed since the combo was opened.
void TF_Titulo_Pagar_Detalhe::DBComboBox1Exit()
{
    db::Query& q = titulo();
    if (!editando())
        return;
    if (q.fieldByName(QStringLiteral("DESCONTO")).asFloat() != 0) {
        ativa({"DBDateEdit4"}, true);
        focaCampo("DBDateEdit4");
        if (q.fieldByName(QStringLiteral("DESCONTO_DIARIO")).asFloat() != 0)
            q.fieldByName(QStringLiteral("DESCONTO_DIARIO")).setAsFloat(0);
    } else {
        q.fieldByName(QStringLiteral("DATA_DESCONTO")).clear();
        ativa({"DBDateEdit4"}, false);
        focaCampo("DBEdit16");
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit()
{
    if (editando() && titulo().fieldByName(QStringLiteral("TAXA_BOLETO")).asFloat() != 0)
        Calcula_Valor_Liquido();
}

// Fine and daily interest are percentages of VALOR, so their exits are run again whenever the
// value or the index may have changed. Everything after the state test applies only to a title
// being inserted; an existing title keeps its stored totals and exchange rate.
void TF_Titulo_Pagar_Detalhe::DBEdit7Exit()
{
    GeraCustoTituloPagar();
    dbMultaPercExit();
    dbMoraPercExit();
    db::Query& q = titulo();
    if (q.state() != db::DatasetState::Insert)
        return;
    const double indice = q.fieldByName(QStringLiteral("CODIGO_INDICE")).asFloat();
    const double valor = q.fieldByName(QStringLiteral("VALOR")).asFloat();
    const double taxa = ValorIndiceHoje(indice);
    // Index 1 decides which field takes the converted amount. With index 2 at a rate of 5 and
    // VALOR 100, VALOR_TOTAL is 100 and VALOR_TITULO 500; with index 1, VALOR_TITULO is VALOR
    // itself and VALOR_TOTAL the product. VALOR_ATUALIZADO takes the product in both cases, and
    // VALOR_ABERTO the plain value.
    if (indice != 1) {
        q.fieldByName(QStringLiteral("VALOR_TOTAL")).setAsFloat(valor);
        q.fieldByName(QStringLiteral("VALOR_TITULO")).setAsFloat(valor * taxa);
    } else {
        q.fieldByName(QStringLiteral("VALOR_TOTAL")).setAsFloat(valor * taxa);
        q.fieldByName(QStringLiteral("VALOR_TITULO")).setAsFloat(valor);
    }
    q.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).setAsFloat(valor * taxa);
    q.fieldByName(QStringLiteral("VALOR_ABERTO")).setAsFloat(valor);
    // Q_Cotacao: a contract title keeps its own rate; the others take the index on the issue date.
    const db::Field& emissao = q.fieldByName(QStringLiteral("DATA_EMISSAO"));
    // The parameters are added one by one because HOJE needs the DateTime type, which consulta
    // does not offer. Despite its name it carries the issue date, or null when the title has none.
    db::Params p;
    p.add(QStringLiteral("ORIGEM"), db::DataType::String)
        .setValue(RG_Origem->itemIndex() < 0 ? QString() : RG_Origem->values().value(RG_Origem->itemIndex()));
    p.add(QStringLiteral("VALOR"), db::DataType::Float).setValue(q.fieldByName(QStringLiteral("VALOR_CAMBIO")).value());
    p.add(QStringLiteral("CODIGO_INDICE"), db::DataType::Float).setValue(indice);
    p.add(QStringLiteral("HOJE"), db::DataType::DateTime).setValue(emissao.isNull() ? QVariant() : QVariant(emissao.asDateTime()));
    const db::Result c = db::Session::defaultSession()->exec(
        QStringLiteral("SELECT /*PRG #4044*/ CASE WHEN :ORIGEM = 'T' THEN CAST(:VALOR AS numeric)"
                       " ELSE KORVA_FIN.VALOR_INDICE(:CODIGO_INDICE, CAST(:HOJE AS timestamp)) END,"
                       " KORVA_FIN.VALOR_INDICE(:CODIGO_INDICE, CAST(:HOJE AS timestamp))"),
        p);
    // The SELECT has no FROM, so it returns exactly one row and row 0 can be read directly. A null
    // rate, such as a contract title with no VALOR_CAMBIO yet, is stored as 0. COTACAO_HOJE takes
    // the index on the issue date whatever the origin.
    q.fieldByName(QStringLiteral("VALOR_CAMBIO")).setAsFloat(c.isNull(0, 0) ? 0 : c.text(0, 0).toDouble());
    q.fieldByName(QStringLiteral("COTACAO_HOJE")).setAsFloat(c.isNull(0, 1) ? 0 : c.text(0, 1).toDouble());
}

// Works in two parts: the row changes happen only in edit, while the visibility of the quotation
// and the currency panels is refreshed on every call, so the method also suits a title that is
// merely shown.
void TF_Titulo_Pagar_Detalhe::DBEdit4Exit()
{
    db::Query& q = titulo();
    if (editando()) {
        const QString formato = q.fieldByName(QStringLiteral("VALOR")).displayFormat();
        // A missing currency warns and returns the focus but does not abort; the method runs on,
        // and the empty index hides the quotation further down.
        if (!q.fieldByName(QStringLiteral("CODIGO_INDICE")).isNull())
            q.fieldByName(QStringLiteral("DESCRICAO_INDICE"))
                .setAsString(BuscaValor(QStringLiteral("KORVA_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                        QStringLiteral("CODIGO_INDICE"), QString(),
                                        q.fieldByName(QStringLiteral("CODIGO_INDICE")).asString())
                                 .toString());
        else {
            ui::Dialogs::instance().warning(QStringLiteral("Moeda Inválida"));
            focaCampo("DBEdit4");
        }
        // These amounts are in the title's currency, so they take over the display format of
        // VALOR.
        for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
            q.fieldByName(QString::fromLatin1(c)).setDisplayFormat(formato);
    }
    const QString indice = q.fieldByName(QStringLiteral("CODIGO_INDICE")).asString();
    // The day's quotation matters only for an index that is neither of the two configured
    // currencies. If those are 1 and 2, index 3 shows it, while 1, 2 and an empty index hide it.
    const bool cotacao = !indice.isEmpty() && indice != BuscaConfig(QStringLiteral("MOEDA_NACIONAL")).toString() &&
                         indice != BuscaConfig(QStringLiteral("MOEDA_ESTRANGEIRA1")).toString();
    if (cotacao && editando()) {
        // Builds a ready text of today's date, a dash and the rate with three decimals, so that
        // 5.4321 appears as 5.432. The date is cut to midnight before it goes to VALOR_INDICE, so
        // the time of day plays no part in the look-up.
        const db::Result r = consulta("SELECT /*PRG #4044*/ CONCAT(TO_CHAR(KORVA.SYSDATE(), 'DD/MM/YYYY'), ' - ',"
                                      " TO_CHAR(KORVA_FIN.VALOR_INDICE(:INDICE, DATE_TRUNC('day', KORVA.SYSDATE())), 'FM9990D000'))",
                                      {{"INDICE", indice.toDouble()}});
        q.fieldByName(QStringLiteral("COTACAO_DIA")).setAsString(r.text(0, 0));
    }
    Label45->setVisible(cotacao);
    controle("DBText28")->setVisible(cotacao);
    AtualizaPainelFechamentoCambio();
    PaineisMoeda();
}

void TF_Titulo_Pagar_Detalhe::b_EmpresaClick()
{
    pesquisaPalavra("DBEdit20", "CODIGO_EMPRESA", QString::fromUtf8(kSqlEmpresas), 1, 2,
                    &TF_Titulo_Pagar_Detalhe::DBEdit20Exit);
}

void TF_Titulo_Pagar_Detalhe::B_LocalClick()
{
    pesquisaPalavra("DBEdit13", "CODIGO_EMPRESA_LOCAL", QString::fromUtf8(kSqlEmpresas), 1, 2,
                    &TF_Titulo_Pagar_Detalhe::DBEdit13Exit);
}

// The description is the first column, so the code is result column 2. The subquery uses the same
// user permission that DBEdit15Exit checks, and :USUARIO is bound inside pesquisaAntiga.
void TF_Titulo_Pagar_Detalhe::B_EspecieClick()
{
    pesquisaAntiga("DBEdit15", "CODIGO_ESPECIE",
                   QStringLiteral("SELECT /*PRG #4044*/ E.DESCRICAO \"Descrição\", E.CODIGO_ESPECIE \"Código\""
                                  " FROM KORVA_FIN.ESPECIE_TITULO E WHERE E.SEQUENCIAL_ESPECIE_TITULO IN"
                                  " (SELECT U.SEQUENCIAL_ESPECIE_TITULO FROM KORVA_FIN.ESPECIE_TITULO_USUARIO U"
                                  " WHERE U.USUARIO = :USUARIO) ORDER BY E.DESCRICAO"),
                   2, false, &TF_Titulo_Pagar_Detalhe::DBEdit15Exit);
}

// The list is limited to situation 'A' but still shows blocked suppliers and those with an
// inactive entity; they are refused after the choice, when DBEdit2Exit runs.
void TF_Titulo_Pagar_Detalhe::b_FornecedorClick()
{
    pesquisaPalavra("DBEdit2", "CODIGO_FORNECEDOR",
                    QStringLiteral("SELECT /*PRG #4044*/ F.RAZAO_SOCIAL \"Nome\", F.CODIGO_FORNECEDOR \"Código\","
                                   " F.CGC \"CNPJ\", F.NOME_FANTASIA \"Nome Fantasia\" FROM KORVA_MAT.FORNECEDOR F"
                                   " LEFT JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE WHERE F.SITUACAO = 'A'"),
                    2, 1, &TF_Titulo_Pagar_Detalhe::DBEdit2Exit);
}

// The list already applies the contract types and the supplier rule of DBEdit18Exit, so no exit is
// run after the choice. If one of these conditions changes, the other query has to change with it.
// The supplier is read from the title at the moment of the click.
void TF_Titulo_Pagar_Detalhe::B_ContratoClick()
{
    pesquisaPalavra("DBEdit18", "ID_CONTRATO",
                    QStringLiteral("SELECT /*PRG #4044*/ C.CODIGO_EMPRESA \"Empresa\", C.ID_CONTRATO \"Contrato\","
                                   " COALESCE(F.RAZAO_SOCIAL, D.RAZAO_SOCIAL) \"Fornecedor\", C.DATA_INICIO \"Emissão\","
                                   " C.DATA_FIM \"Vencimento\", C.VALOR \"Valor\" FROM KORVA_FIN.CONTRATO C"
                                   " JOIN KORVA_FIN.TIPO_CONTRATO T ON T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO"
                                   " LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = C.CODIGO_FORNECEDOR"
                                   " LEFT JOIN KORVA_MAT.FORNECEDOR D ON D.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR_TIT"
                                   " WHERE T.TIPO IN ('FO', 'DP', 'CG') AND (C.CODIGO_FORNECEDOR IS NULL"
                                   " OR C.CODIGO_FORNECEDOR = :FORNECEDOR) ORDER BY C.ID_CONTRATO"),
                    2, 1, nullptr,
                    {{QStringLiteral("FORNECEDOR"), titulo().fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat()}});
}

// Lists the enrolments whose course belongs to the title's company, so the result depends on
// CODIGO_EMPRESA being filled beforehand. The enrolment id, result column 1, is stored in
// DOCUMENTO, and no exit follows.
void TF_Titulo_Pagar_Detalhe::b_MatriculaClick()
{
    // Holds the name of the target field, not the value picked in the search.
    const QString escolhido = QStringLiteral("DOCUMENTO");
    pesquisaPalavra("dbdtDocumento", "DOCUMENTO",
                    QStringLiteral("SELECT /*PRG #4044*/ M.ID_MATRICULA \"Matricula\", M.ANO \"Ano\","
                                   " P.ID_PESSOA \"Código\", P.NOME \"Aluno\", M.SITUACAO \"Situação\""
                                   " FROM KORVA_ACAD.MATRICULA M JOIN KORVA_ACAD.PESSOA P ON P.ID_PESSOA = M.ID_PESSOA_CONTRATANTE"
                                   " JOIN KORVA_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE"
                                   " JOIN KORVA_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO"
                                   " WHERE C.CODIGO_EMPRESA = :EMPRESA ORDER BY P.NOME, M.ANO"),
                    1, 1, nullptr,
                    {{QStringLiteral("EMPRESA"), titulo().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()}});
    // The enrolment id goes in as text.
    db::Field& f = titulo().fieldByName(escolhido);
    if (!f.isNull())
        f.setAsString(f.asString());
}

// The only search here with word search on: its SQL has a :wordsearch parameter, which is left to
// the search form. The filter compares against UPPER(NOME), so the bound word matches only in
// upper case.
void TF_Titulo_Pagar_Detalhe::b_BancoClick()
{
    pesquisaAntiga("DBEdit10", "CODIGO_BANCO",
                   QStringLiteral("SELECT /*PRG #4044*/ NOME \"Banco\", CODIGO_BANCO \"Código\" FROM KORVA_FIN.BANCO"
                                  " WHERE UPPER(NOME) LIKE :wordsearch"),
                   2, true, &TF_Titulo_Pagar_Detalhe::DBEdit10Exit);
}

// DBEdit4Exit follows the choice, so picking a currency also renews its description, the display
// formats, the quotation and the currency panels.
void TF_Titulo_Pagar_Detalhe::b_indiceClick()
{
    pesquisaAntiga("DBEdit4", "CODIGO_INDICE",
                   QStringLiteral("SELECT /*PRG #4044*/ DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\" FROM KORVA_FIN.INDICE"),
                   2, false, &TF_Titulo_Pagar_Detalhe::DBEdit4Exit);
}

} // namespace korva
