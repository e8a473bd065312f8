// The payable title record's rules: insert defaults, checks before post,
// after post and at the start of an edit.
#include "core/RelogioLocal.h"
#include "core/EConvertError.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"

namespace korva {

namespace {

// Runs one statement on the default session with named parameters. A QString value is declared as
// String and a value of another type as Float, so a text key has to arrive as a QString and a
// numeric one as a number. The names in the list must match the ":NAME" marks in the SQL.
db::Result consulta(const char* sql, std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    db::Params p;
    for (const auto& [nome, v] : valores) {
        db::Param& x = p.add(QString::fromLatin1(nome), v.userType() == QMetaType::QString ? db::DataType::String
                                                                                               : db::DataType::Float);
        x.setValue(v);
    }
    return db::Session::defaultSession()->exec(QString::fromUtf8(sql), p);
}

db::Field& campo(db::Dataset& q, const char* nome)
{
    return q.fieldByName(QString::fromLatin1(nome));
}

// The user name trimmed and in capitals, the form in which ESPECIE_TITULO_USUARIO is searched. The
// insert default and the permission check before post both go through here, so they look up the
// same user.
QString usuarioEspecie()
{
    return UsuarioBanco().trimmed().toUpper();
}

// Shows the message, then aborts. It never returns, so the checks that call it need no return or
// else after the call: the code below a refusal runs only when the check passed.
[[noreturn]] void recusa(const char* texto, ui::MsgType tipo = ui::MsgType::Error)
{
    ui::Dialogs::instance().message(QString::fromUtf8(texto), tipo, ui::Ok);
    ui::Abort();
}

} // namespace

// Number of days a title's issue date may lie in the past. A missing row, a null value or text
// that is no integer gives 0, which habilitarDataEmissao reads as the option being off.
int TF_Titulo_Pagar::DiasEmissaoTituloAvulso()
{
    const db::Result r = consulta("SELECT /*PRG #4043*/ VALOR_N FROM KORVA_FIS.PARAMETRO_CONTABIL"
                                  " WHERE NOME = :NOME",
                                  {{"NOME", QStringLiteral("p$dias_emissao_titulo_avulso")}});
    return r.rows() == 0 || r.isNull(0, 0) ? 0 : r.text(0, 0).toInt();
}

// The issue date is open to choice only while inserting, for an origin that starts with "D", and
// with a positive number of days configured. The parameter is tested last, so the database is not
// asked when the state or the origin already says no.
bool TF_Titulo_Pagar::habilitarDataEmissao(db::Dataset& q)
{
    return q.state() == db::DatasetState::Insert && campo(q, "ORIGEM").asString().startsWith(QLatin1Char('D')) &&
           DiasEmissaoTituloAvulso() > 0;
}

// True when the rule does not apply or the date lies in the window, both ends included. With n = 5
// and today 20/03, the dates 15/03 to 20/03 pass, while 14/03 and 21/03 are refused.
bool TF_Titulo_Pagar::ValidaDataEmissao(db::Dataset& q)
{
    if (!habilitarDataEmissao(q))
        return true;
    const int n = DiasEmissaoTituloAvulso();
    const QDate hoje = RelogioLocal::Agora().date();
    // A null field becomes an invalid QDate, which the test below refuses, so an empty issue date
    // does not pass while the rule applies.
    const QDate emissao = campo(q, "DATA_EMISSAO").isNull() ? QDate() : campo(q, "DATA_EMISSAO").asDateTime().date();
    if (emissao.isValid() && hoje.addDays(-n) <= emissao && emissao <= hoje) {
        // An accepted date also turns off the date on the detail, so this function is not a pure
        // test: call it when the row is about to be stored, not to probe a value.
        if (F_Titulo_Pagar_Detalhe)
            F_Titulo_Pagar_Detalhe->desligaDataEmissao();
        return true;
    }
    ui::Dialogs::instance().warning(QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre ") +
                                        hoje.addDays(-n).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" e ") +
                                        hoje.toString(QStringLiteral("dd/MM/yyyy")),
                                    QStringLiteral("Atenção"));
    return false;
}

// Derives the stored type from the symbol in DESC_TIPO_DESCONTO: "%" gives "P" and anything else,
// blank included, gives "V". A value written straight to TIPO_DESCONTO is therefore overwritten at
// the next post.
void TF_Titulo_Pagar::AtualizaTipoDesconto()
{
    campo(*Q_TituloPagar, "TIPO_DESCONTO")
        .setAsString(campo(*Q_TituloPagar, "DESC_TIPO_DESCONTO").asString() == QLatin1String("%") ? QStringLiteral("P")
                                                                                                   : QStringLiteral("V"));
}

// Fills a new row with its key, companies, user, zero amounts, title kind, index and issue date.
// The order matters where one value feeds another: the company chosen first decides the index read
// further down.
void TF_Titulo_Pagar::Q_TituloPagarAfterInsert()
{
    db::Query& q = *Q_TituloPagar;
    db::Session& s = *db::Session::defaultSession();
    // The key is drawn at insert, not at post, so the checks before post can already search by it.
    // A sequence number is not given back, so a cancelled insert leaves a gap.
    campo(q, "SEQUENCIAL_TITULO_PAGAR")
        .setAsFloat(s.exec(QStringLiteral("SELECT /*PRG #4043*/ NEXTVAL('KORVA_FIN.SQ_TITULO_PAGAR')")).text(0, 0).toDouble());
    const double sessao = EmpresaAtual().toDouble();
    const double escolhida = Combo_Empresa->keyValue().toDouble();
    // The company picked in the combo wins and 0 means none picked. With session company 1 and
    // combo 3 the title gets 3; with combo 0 it gets 1.
    const double empresa = escolhida != 0 ? escolhida : sessao;
    campo(q, "CODIGO_EMPRESA").setAsFloat(empresa);
    campo(q, "RAZAO_SOCIAL_EMPRESA").setAsString(NomeEmpresa(empresa));
    // The default collection place is looked up by the session's company, not by the one picked in
    // the combo. Without a row, or with a null or empty parameter, the session's company itself
    // becomes the collection place.
    const db::Result p = consulta("SELECT /*PRG #4043*/ CODIGO_EMPRESA_LOCAL_TIT_PAGAR FROM KORVA_FIN.PARAMETROS"
                                  " WHERE CODIGO_EMPRESA = :EMPRESA",
                                  {{"EMPRESA", sessao}});
    const double local = p.rows() > 0 && !p.isNull(0, 0) && !p.text(0, 0).isEmpty() ? p.text(0, 0).toDouble() : sessao;
    campo(q, "CODIGO_EMPRESA_LOCAL").setAsFloat(local);
    campo(q, "RAZAO_SOCIAL_LOCAL").setAsString(NomeEmpresa(local));
    campo(q, "CODIGO_USUARIO").setAsFloat(CodigoUsuarioBanco());
    // This origin begins with "D", so habilitarDataEmissao can apply to rows that start here.
    campo(q, "ORIGEM").setAsString(QStringLiteral("D"));
    campo(q, "USUARIO_CRIACAO").setAsString(UsuarioBanco());
    campo(q, "MODALIDADE_PAGAMENTO").setAsString(QStringLiteral("00"));
    // Amounts start at 0 instead of null, so sums and comparisons on the new row have a number to
    // work with.
    for (const char* c : {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA",
                          "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA",
                          "TAXA_BOLETO", "VALOR_FECHAMENTO_CAMBIO"})
        campo(q, c).setAsFloat(0);
    // Type and symbol are set as a pair, matching what AtualizaTipoDesconto derives from "%" at
    // post.
    campo(q, "TIPO_DESCONTO").setAsString(QStringLiteral("P"));
    campo(q, "DESC_TIPO_DESCONTO").setAsString(QStringLiteral("%"));
    // Picks one default among the kinds granted to the user: "DUP" first, then "TIT", then the
    // rest, with the lowest key deciding a tie. A user with kinds 5 "TIT" and 9 "DUP" gets 9. With
    // no granted kind the key is 0 and both texts are set from a null string.
    const db::Result e = consulta(
        "SELECT /*PRG #4043*/ E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO FROM KORVA_FIN.ESPECIE_TITULO E"
        " JOIN KORVA_FIN.ESPECIE_TITULO_USUARIO U ON U.SEQUENCIAL_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO"
        " WHERE U.USUARIO = :USUARIO ORDER BY CASE E.CODIGO_ESPECIE WHEN 'DUP' THEN 0 WHEN 'TIT' THEN 1 ELSE 2 END,"
        " E.SEQUENCIAL_ESPECIE_TITULO LIMIT 1",
        {{"USUARIO", usuarioEspecie()}});
    campo(q, "SEQUENCIAL_ESPECIE_TITULO").setAsFloat(e.rows() > 0 ? e.text(0, 0).toDouble() : 0);
    campo(q, "CODIGO_ESPECIE").setAsString(e.rows() > 0 ? e.text(0, 1) : QString());
    campo(q, "DESCRICAO_ESPECIE_TITULO").setAsString(e.rows() > 0 ? e.text(0, 2) : QString());
    // The index belongs to the title's company, not the session's. The left join keeps the row
    // when the index has no description, and a null index code leaves CODIGO_INDICE untouched.
    const db::Result i = consulta("SELECT /*PRG #4043*/ E.CODIGO_INDICE, I.DESCRICAO FROM KORVA_FIS.EMPRESA E"
                                  " LEFT JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = E.CODIGO_INDICE"
                                  " WHERE E.CODIGO_EMPRESA = :EMPRESA",
                                  {{"EMPRESA", empresa}});
    if (i.rows() > 0 && !i.isNull(0, 0))
        campo(q, "CODIGO_INDICE").setAsFloat(i.text(0, 0).toDouble());
    campo(q, "DESCRICAO_INDICE").setAsString(i.rows() > 0 ? i.text(0, 1) : QString());
    // These four amounts borrow the mask of VALOR, so a change to that mask reaches them on the
    // next insert.
    const QString formato = campo(q, "VALOR").displayFormat();
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
        campo(q, c).setDisplayFormat(formato);
    // The inbound-invoice screen is not part of this module yet: no header to copy.
    campo(q, "DATA_EMISSAO").setAsDateTime(QDateTime(RelogioLocal::Agora().date(), QTime()));
}

// Completes derived fields and refuses a row that breaks a rule. Steps that derive a value run
// ahead of the checks that use it, such as the kind's key before the permission check. Values
// already written to the row are not undone by a later refusal.
void TF_Titulo_Pagar::Q_TituloPagarBeforePost()
{
    db::Query& q = *Q_TituloPagar;
    const double chave = campo(q, "SEQUENCIAL_TITULO_PAGAR").asFloat();
    if (campo(q, "MODALIDADE_PAGAMENTO").asString().isEmpty())
        campo(q, "MODALIDADE_PAGAMENTO").setAsString(QStringLiteral("00"));
    // The supplier's name serves as proof that the code was found: an empty name means no usable
    // supplier, whatever the code field holds.
    if (campo(q, "RAZAO_SOCIAL_FORNECEDOR").asString().isEmpty())
        recusa("Fornecedor inexistente ou inativo!");
    // The key is derived again from the code in the row, so code and key cannot disagree. An
    // unknown code clears the key, and the permission check further down then works with the
    // cleared key.
    const QVariant especie = BuscaValor(QStringLiteral("KORVA_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                                        QStringLiteral("CODIGO_ESPECIE"), QString(),
                                        campo(q, "CODIGO_ESPECIE").asString());
    if (especie.isNull())
        campo(q, "SEQUENCIAL_ESPECIE_TITULO").clear();
    else
        campo(q, "SEQUENCIAL_ESPECIE_TITULO").setAsFloat(especie.toDouble());
    {
        // FAVORECIDO is cut to 40 characters by the query. A null description leaves the present
        // text as it is.
        const db::Result f = consulta("SELECT /*PRG #4043*/ substr(KORVA_FIN.DESCRICAO_TITULO(:CHAVE), 1, 40)", {{"CHAVE", chave}});
        if (f.rows() > 0 && !f.isNull(0, 0))
            campo(q, "FAVORECIDO").setAsString(f.text(0, 0));
    }
    // For origin "C" the document number is an enrolment id. Spaces around it are accepted, so "
    // 123 " reads as 123, but "12a" or an empty text raises EConvertError before any query is
    // made.
    if (campo(q, "ORIGEM").asString() == QLatin1String("C")) {
        bool inteiro = false;
        const qlonglong matricula = campo(q, "DOCUMENTO").asString().trimmed().toLongLong(&inteiro);
        if (!inteiro)
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(campo(q, "DOCUMENTO").asString()));
        // The enrolment leads to its company through series and course, and that company must be
        // the title's own.
        if (consulta("SELECT /*PRG #4043*/ 1 FROM KORVA_ACAD.MATRICULA M JOIN KORVA_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE"
                     " JOIN KORVA_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO WHERE M.ID_MATRICULA = :MATRICULA"
                     " AND C.CODIGO_EMPRESA = :EMPRESA",
                     {{"MATRICULA", double(matricula)}, {"EMPRESA", campo(q, "CODIGO_EMPRESA").asFloat()}})
                .rows() == 0)
            recusa("A matrícula informada não pertence a mesma empresa do título!");
    }
    // A title with cost rows may fall due no further from its issue than its collection place allows.
    // The detail's rows count only when they are this title's (the detail outlives its titles).
    db::Query* custo = F_Titulo_Pagar_Detalhe ? F_Titulo_Pagar_Detalhe->Q_Custo_Titulo_Pagar : nullptr;
    if (custo && custo->active() && !custo->isEmpty() &&
        custo->paramByName(QStringLiteral("CHAVE")).asFloat() == chave) {
        // The second column is the number of whole days from issue to due date. With a limit of 30
        // and issue on 01/03, a due date of 31/03 gives 30 and passes, while 10/04 gives 40 and is
        // refused.
        const db::Result r = consulta(
            "SELECT /*PRG #4043*/ P.DIAS_VENCIMENTO_FUTURO_PAGAR,"
            " CAST(:VENCIMENTO AS date) - CAST(:EMISSAO AS date) FROM KORVA_FIN.PARAMETROS P"
            " WHERE P.CODIGO_EMPRESA = :LOCAL",
            {{"VENCIMENTO", campo(q, "DATA_VENCIMENTO").value()},
             {"EMISSAO", campo(q, "DATA_EMISSAO").value()},
             {"LOCAL", campo(q, "CODIGO_EMPRESA_LOCAL").value()}});
        // A missing or null parameter counts as 0, and 0 means no limit. A null date makes the
        // difference null, which the next test lets through.
        const double limite = r.rows() > 0 && !r.isNull(0, 0) ? r.text(0, 0).toDouble() : 0;
        if (limite > 0 && !r.isNull(0, 1) && r.text(0, 1).toDouble() > limite) {
            ui::Dialogs::instance().message(QStringLiteral("Data vencimento maior que ") + r.text(0, 0) +
                                                QStringLiteral(" dias!"),
                                            ui::MsgType::Information, ui::Ok);
            ui::Abort();
        }
    }
    {
        // A supplier can be blocked in two places: by its own SITUACAO of "I", or through the
        // entity behind it. A supplier without an entity is judged by the first alone.
        const db::Result f = consulta("SELECT /*PRG #4043*/ SITUACAO, ID_ENTIDADE FROM KORVA_MAT.FORNECEDOR"
                                      " WHERE CODIGO_FORNECEDOR = :FORNECEDOR",
                                      {{"FORNECEDOR", campo(q, "CODIGO_FORNECEDOR").asFloat()}});
        if (f.rows() > 0 && f.text(0, 0) == QLatin1String("I"))
            recusa("ATENÇÃO: Este fornecedor está inativo !");
        if (f.rows() > 0 && !f.isNull(0, 1) && EntidadeAtiva(f.text(0, 1).toDouble()) != 1)
            recusa("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    }
    // Origin "T" needs a contract unless one of the two exchange contract fields is filled.
    if (campo(q, "ORIGEM").asString() == QLatin1String("T") && campo(q, "CONTRATO_CAMBIO").asFloat() == 0 &&
        campo(q, "ID_CONTRATO_CAMBIO").asFloat() == 0) {
        const double contrato = campo(q, "ID_CONTRATO").asFloat();
        if (contrato == 0)
            recusa("É necessário informar o contrato !", ui::MsgType::Warning);
        // A contract fits when it is of one of the three listed types and names either this
        // supplier or none at all.
        const db::Result c = consulta(
            "SELECT /*PRG #4043*/ 1 FROM KORVA_FIN.CONTRATO C JOIN KORVA_FIN.TIPO_CONTRATO T"
            " ON T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO WHERE C.ID_CONTRATO = :CONTRATO AND T.TIPO IN ('FO', 'DP', 'CG')"
            " AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = :FORNECEDOR)",
            {{"CONTRATO", contrato}, {"FORNECEDOR", campo(q, "CODIGO_FORNECEDOR").asFloat()}});
        if (c.rows() == 0)
            recusa("Este contrato não pertence a este fornecedor !", ui::MsgType::Warning);
    }
    {
        // The rebate is recomputed from the title's occurrences that add to it, so a typed
        // ABATIMENTO does not survive the post. Complements are stored as text: "12,50" and "3"
        // sum to 15.5, and text that fails the number pattern is left out. The aggregate returns
        // one row even without occurrences, and COALESCE makes that 0.
        const db::Result r = consulta(
            "SELECT /*PRG #4043*/ COALESCE(SUM(CAST(REPLACE(TRIM(H.COMPLEMENTO), ',', '.') AS numeric)), 0) FROM KORVA_FIN.HISTORICO_OCORRENCIA H"
            " JOIN KORVA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"
            " WHERE H.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND O.TIPO_COMPLEMENTO = 'N' AND O.CAMPO_MODIFICACAO = 'A'"
            " AND O.TIPO_MODIFICACAO = 'A' AND O.ATUALIZA_TITULO = 1"
            " AND TRIM(H.COMPLEMENTO) ~ '^-?[0-9]+([.,][0-9]+)?$'",
            {{"CHAVE", chave}});
        const double abatimento = r.text(0, 0).toDouble();
        // Written only when it differs, so an unchanged rebate is not set again.
        if (campo(q, "ABATIMENTO").asFloat() != abatimento)
            campo(q, "ABATIMENTO").setAsFloat(abatimento);
    }
    // One test for both the company and the collection place; the absence of a row means not
    // permitted.
    const auto permitida = [](double empresa) {
        return consulta("SELECT /*PRG #4043*/ 1 FROM KORVA.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = :EMPRESA",
                        {{"EMPRESA", empresa}})
                   .rows() > 0;
    };
    if (!permitida(campo(q, "CODIGO_EMPRESA").asFloat()))
        recusa("Empresa não permitida para este usuário! ");
    if (!permitida(campo(q, "CODIGO_EMPRESA_LOCAL").asFloat()))
        recusa("Local de Cobrança não permitido para este usuário! ");
    // A discount other than 0 needs its limit date. The focus moves to the date before the abort,
    // so the user lands on the field to fill in.
    if (campo(q, "DESCONTO").asFloat() != 0 && campo(q, "DATA_DESCONTO").isNull()) {
        ui::Dialogs::instance().error(
            QStringLiteral("Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por "
                           "favor, verifique!"));
        if (F_Titulo_Pagar_Detalhe)
            F_Titulo_Pagar_Detalhe->focaCampo("DBDateEdit4");
        ui::Abort();
    }
    // Uses the key derived earlier from CODIGO_ESPECIE, so a kind typed by hand is checked as
    // strictly as the default one.
    if (consulta("SELECT /*PRG #4043*/ 1 FROM KORVA_FIN.ESPECIE_TITULO_USUARIO WHERE SEQUENCIAL_ESPECIE_TITULO = :ESPECIE"
                 " AND USUARIO = :USUARIO",
                 {{"ESPECIE", campo(q, "SEQUENCIAL_ESPECIE_TITULO").asFloat()}, {"USUARIO", usuarioEspecie()}})
            .rows() == 0) {
        ui::Dialogs::instance().error(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"));
        if (F_Titulo_Pagar_Detalhe)
            F_Titulo_Pagar_Detalhe->focaCampo("DBEdit15");
        ui::Abort();
    }
    AtualizaTipoDesconto();
    // Placed late because success turns off the issue date on the detail. The one refusal after it
    // works only in Edit, where this check does nothing, so an insert that passes here meets no
    // further refusal.
    if (!ValidaDataEmissao(q))
        ui::Abort();
    const double favorecido = campo(q, "CODIGO_FAVORECIDO").asFloat();
    // Without a payee there is no account to point to, and the remaining steps concern the payee
    // alone.
    if (favorecido <= 0) {
        campo(q, "ID_CONTA_CORRENTE_ENTIDADE").clear();
        return;
    }
    // Finds the account that links the supplier's entity to the payee's entity. If several exist
    // the lowest id wins, which keeps the choice stable between posts; if none exists the field is
    // cleared.
    const db::Result conta = consulta(
        "SELECT /*PRG #4043*/ C.ID_CONTA_CORRENTE_ENTIDADE FROM KORVA_FIN.CONTA_CORRENTE_ENTIDADE C"
        " JOIN KORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE AND F.CODIGO_FORNECEDOR = :FORNECEDOR"
        " JOIN KORVA_MAT.FORNECEDOR P ON P.ID_ENTIDADE = C.ID_ENTIDADE_FAVORECIDO AND P.CODIGO_FORNECEDOR = :FAVORECIDO"
        " ORDER BY C.ID_CONTA_CORRENTE_ENTIDADE LIMIT 1",
        {{"FORNECEDOR", campo(q, "CODIGO_FORNECEDOR").asFloat()}, {"FAVORECIDO", favorecido}});
    if (conta.rows() > 0)
        campo(q, "ID_CONTA_CORRENTE_ENTIDADE").setAsFloat(conta.text(0, 0).toDouble());
    else
        campo(q, "ID_CONTA_CORRENTE_ENTIDADE").clear();
    // An insert has no stored row to compare with, so the approval rule below is for edits.
    if (q.state() != db::DatasetState::Edit)
        return;
    // Reads the payee as stored, since the row already holds the new one. With 10 stored, 12 in
    // the row and status "A" (approved), the post is refused; with 10 in both it goes on.
    const db::Result guardado = consulta("SELECT /*PRG #4043*/ CODIGO_FAVORECIDO, SITUACAO_APROVACAO FROM KORVA_FIN.TITULO_PAGAR"
                                         " WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE",
                                         {{"CHAVE", chave}});
    if (guardado.rows() > 0 && guardado.text(0, 0).toDouble() != favorecido && guardado.text(0, 1) == QLatin1String("A"))
        recusa("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de "
               "aprovação!");
}

// After the post the detail, when it exists, is brought in line: its company is locked if data
// replication is configured as 1, then the choices that depend on the origin are set, then the
// title's cost rows are generated. Without a detail nothing happens here.
void TF_Titulo_Pagar::Q_TituloPagarAfterPost()
{
    if (BuscaConfig(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1 &&
        !campo(*Q_TituloPagar, "CODIGO_EMPRESA").isNull() && F_Titulo_Pagar_Detalhe)
        F_Titulo_Pagar_Detalhe->travaEmpresa();
    if (F_Titulo_Pagar_Detalhe) {
        F_Titulo_Pagar_Detalhe->EscolhasOrigem();
        F_Titulo_Pagar_Detalhe->GeraCustoTituloPagar();
    }
}

// Reads approval status, its description and the due date again from storage when an edit starts,
// because they may have changed since the row was loaded. The row is refreshed only if one of them
// differs.
void TF_Titulo_Pagar::Q_TituloPagarAfterEdit()
{
    db::Query& q = *Q_TituloPagar;
    campo(q, "VALOR_LIQUIDO").setDisplayFormat(QStringLiteral("##,###,##0.00"));
    if (F_Titulo_Pagar_Detalhe)
        F_Titulo_Pagar_Detalhe->EscolhasOrigem();
    const db::Result r = consulta(
        "SELECT /*PRG #4043*/ SITUACAO_APROVACAO, CASE SITUACAO_APROVACAO WHEN 'N' THEN 'Pendente' WHEN 'V' THEN"
        " 'Vistado' WHEN 'A' THEN 'Aprovado' WHEN 'R' THEN 'Não Aprovado' END,"
        " TO_CHAR(DATA_VENCIMENTO, 'YYYY-MM-DD\"T\"HH24:MI:SS')"
        " FROM KORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE",
        {{"CHAVE", campo(q, "SEQUENCIAL_TITULO_PAGAR").asFloat()}});
    // With no stored row there is nothing to compare, and the row stays as loaded.
    if (r.rows() == 0)
        return;
    // Read again from storage, not typed: the row takes them as read, so they count as no change.
    const QDateTime vencimento = r.isNull(0, 2) ? QDateTime() : QDateTime::fromString(r.text(0, 2), Qt::ISODate);
    const db::Field& atual = campo(q, "DATA_VENCIMENTO");
    // A stored date counts as different when the row has none or has another moment, time
    // included. A null stored date is never taken as a difference, so the row then keeps its own.
    const bool outraData = vencimento.isValid() && (atual.isNull() || atual.asDateTime() != vencimento);
    // SITUACAO holds the description, not the code, so it is compared with the text built by the
    // CASE, such as "Pendente" for "N".
    if (campo(q, "SITUACAO_APROVACAO").asString() == r.text(0, 0) && campo(q, "SITUACAO").asString() == r.text(0, 1) &&
        !outraData)
        return;
    // The refresh is given a value for each field in dataset order, so fields not read again must
    // be copied from the row; skipping one would shift the values after it.
    std::vector<QVariant> linha;
    linha.reserve(q.fieldCount());
    for (int i = 0; i < q.fieldCount(); ++i) {
        const QString nome = q.field(i).fieldName().toUpper();
        // A null from the query is passed on as a null variant, not as an empty text.
        if (nome == QLatin1String("SITUACAO_APROVACAO"))
            linha.push_back(r.isNull(0, 0) ? QVariant() : QVariant(r.text(0, 0)));
        else if (nome == QLatin1String("SITUACAO"))
            linha.push_back(r.isNull(0, 1) ? QVariant() : QVariant(r.text(0, 1)));
        else if (nome == QLatin1String("DATA_VENCIMENTO") && outraData)
            linha.push_back(vencimento);
        else
            linha.push_back(q.field(i).value());
    }
    q.refreshCurrentRow(linha);
}

} // namespace korva
