// "Comentários" of the receivable title detail: the collection follow-up
// comments, changed only by their author, deleted by the sales parameters.
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "finance/titulo_receber/U_Acompanhamento_Titulo_Receber.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Aba.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Detalhe.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDateTime>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace korva {

namespace {

// COMENTARIO is the list's first 200 characters; TEXTO the whole stored
// text, which the follow-up form loads and saves.
const char* const kSqlComentario = R"sql(SELECT /*PRG #4050*/ DATA_OCORRENCIA, DATA_PROX_OCORRENCIA, SUBSTR(COMENTARIO, 1, 200) COMENTARIO,
       COMENTARIO TEXTO, USUARIO, ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER,
       ID_OCORRENCIA_TITULO_RECEBER, SEQUENCIAL_CHEQUE_PRE
  FROM KORVA_FIN.COMENTARIO_TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY DATA_OCORRENCIA DESC)sql";

// The left join keeps the company's parameter row when the user is not in the collection list;
// U.USUARIO is then null. A company with no parameter row yields an empty result, which
// b_exclui_comentarioClick takes as no permission at all.
const char* const kSqlParametroVenda = R"sql(SELECT /*PRG #4050*/ P.BO_PERMITE_USUARIO_EXCLUIR, P.BO_PERMITE_OUTROS_EXCLUIR, U.USUARIO
  FROM KORVA_VEN.PARAMETROS P
  LEFT JOIN KORVA_VEN.PARAMETROS_USUARIO_COBRANCA U ON U.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND U.USUARIO = :USUARIO
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)sql";

const QString kCaption = QStringLiteral("Mensagem do Sistema");

} // namespace

// Builds in dependency order: the query, its data source, then the grid and the follow-up form
// that both sit on that source. AbreComentario and the click handlers use these objects without
// testing them, so this has to run before any of them.
void TF_Titulo_Receber_Novo_Detalhe::montaComentario()
{
    Q_Comentario = new db::Query(this);
    Q_Comentario->setObjectName(QStringLiteral("Q_Comentario"));
    Q_Comentario->setSql(QString::fromUtf8(kSqlComentario));
    Q_Comentario->setCachedUpdates(true);
    db::UpdateSql& u = Q_Comentario->updateSql();
    // The COMENTARIO column is written from :TEXTO, not from the field of the same name. That
    // field holds the list's cut copy, so binding it would store 200 characters of a 500-character
    // comment.
    u.insertSQL = QStringList{QStringLiteral(
        "INSERT /*PRG #4050*/ INTO KORVA_FIN.COMENTARIO_TITULO_RECEBER (DATA_OCORRENCIA, DATA_PROX_OCORRENCIA, COMENTARIO,"
        " USUARIO, ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, ID_OCORRENCIA_TITULO_RECEBER, SEQUENCIAL_CHEQUE_PRE)"
        " VALUES (:DATA_OCORRENCIA, :DATA_PROX_OCORRENCIA, :TEXTO, :USUARIO, :ID_COMENTARIO_TITULO_RECEBER,"
        " :SEQUENCIAL_TITULO_RECEBER, :ID_OCORRENCIA_TITULO_RECEBER, :SEQUENCIAL_CHEQUE_PRE)")};
    // Takes the text from :TEXTO for the same reason as the insert. The row is found by the OLD_
    // value of the key, the one it had when loaded, because the key is itself among the columns
    // being set.
    u.modifySQL = QStringList{QStringLiteral(
        "UPDATE /*PRG #4050*/ KORVA_FIN.COMENTARIO_TITULO_RECEBER SET DATA_OCORRENCIA = :DATA_OCORRENCIA,"
        " DATA_PROX_OCORRENCIA = :DATA_PROX_OCORRENCIA, COMENTARIO = :TEXTO, USUARIO = :USUARIO,"
        " ID_COMENTARIO_TITULO_RECEBER = :ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER,"
        " ID_OCORRENCIA_TITULO_RECEBER = :ID_OCORRENCIA_TITULO_RECEBER, SEQUENCIAL_CHEQUE_PRE = :SEQUENCIAL_CHEQUE_PRE"
        " WHERE ID_COMENTARIO_TITULO_RECEBER = :OLD_ID_COMENTARIO_TITULO_RECEBER")};
    // Filters by key alone. Who may delete is decided beforehand in b_exclui_comentarioClick; the
    // statement itself would remove anybody's comment.
    u.deleteSQL = QStringList{QStringLiteral("DELETE /*PRG #4050*/ FROM KORVA_FIN.COMENTARIO_TITULO_RECEBER"
                                             " WHERE ID_COMENTARIO_TITULO_RECEBER = :OLD_ID_COMENTARIO_TITULO_RECEBER")};
    // Fills what the user does not type, as soon as a row is inserted and before the form shows
    // it. The title's CHAVE ties the comment to the title that is current at that moment.
    Q_Comentario->afterInsert = [this](db::Dataset& q) {
        q.fieldByName(QStringLiteral("ID_COMENTARIO_TITULO_RECEBER"))
            .setAsFloat(ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_COMENTARIO_TITULO_RECEBER")));
        q.fieldByName(QStringLiteral("DATA_OCORRENCIA")).setAsDateTime(QDateTime::currentDateTime());
        // This stamp is the value that b_Mod_ComentarioClick and b_exclui_comentarioClick later
        // compare with the current user, so it decides who owns the comment.
        q.fieldByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco());
        q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setValue(titulo().fieldByName(QStringLiteral("CHAVE")).value());
    };
    // Refreshes the list's short copy from the edited text, by the same 200-character cut the
    // select makes. Without it the grid would go on showing the old wording until the query is
    // reopened. A shorter text is copied whole.
    Q_Comentario->beforePost = [](db::Dataset& q) {
        q.fieldByName(QStringLiteral("COMENTARIO")).setAsString(q.fieldByName(QStringLiteral("TEXTO")).asString().left(200));
    };
    Ds_Comentario = new ui::DataSource(Q_Comentario, this);
    QParametroVenda = new db::Query(this);
    QParametroVenda->setObjectName(QStringLiteral("QParametroVenda"));
    QParametroVenda->setSql(QString::fromUtf8(kSqlParametroVenda));

    titulo_receber::AbaGrade aba(TabSheet6);
    b_add_adiciona = aba.botao("b_add_adiciona", "Adiciona");
    b_Mod_Comentario = aba.botao("b_Mod_Comentario", "Modifica");
    b_Del_comentario = aba.botao("b_Del_comentario", "Exclui");
    DBGrid4 = aba.grade("DBGrid4", Ds_Comentario,
                        {ui::Coluna("DATA_OCORRENCIA", "Data"), ui::Coluna("COMENTARIO", "Comentário"),
                         ui::Coluna("DATA_PROX_OCORRENCIA", "Próx. Acompanhamento"), ui::Coluna("USUARIO", "Usuário")});
    DBGrid4->setToolTip(QStringLiteral("Duplo clique para visualizar o comentário"));
    // The form gets the same data source as the grid, so it works on the row the grid stands on.
    F_Acompanhamento_Titulo_Receber = new TF_Acompanhamento_Titulo_Receber(Ds_Comentario, this);
    ui::on(b_add_adiciona, &QAbstractButton::clicked, this, [this] { b_add_adicionaClick(b_add_adiciona); });
    ui::on(b_Mod_Comentario, &QAbstractButton::clicked, this, [this] { b_Mod_ComentarioClick(b_Mod_Comentario); });
    ui::on(b_Del_comentario, &QAbstractButton::clicked, this, [this] { b_exclui_comentarioClick(b_Del_comentario); });
    // A double click takes the same path as the modify button, author check included. The test
    // keeps a click on an empty grid from reaching it.
    ui::on(DBGrid4, &QAbstractItemView::doubleClicked, this, [this] {
        if (Q_Comentario->active() && !Q_Comentario->isEmpty())
            b_Mod_ComentarioClick(DBGrid4);
    });
}

// Closes first so that the new key takes effect on open. It has to be called again whenever the
// current title changes, since nothing here links the query to the title list.
void TF_Titulo_Receber_Novo_Detalhe::AbreComentario()
{
    Q_Comentario->close();
    Q_Comentario->paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setValue(titulo().fieldByName(QStringLiteral("CHAVE")).value());
    Q_Comentario->open();
}

void TF_Titulo_Receber_Novo_Detalhe::b_add_adicionaClick(QObject*)
{
    F_Acompanhamento_Titulo_Receber->NovoRegistro(*Q_Comentario);
}

void TF_Titulo_Receber_Novo_Detalhe::b_Mod_ComentarioClick(QObject*)
{
    // With no current row there is no author to compare and nothing to hand to the form.
    if (!Q_Comentario->active() || Q_Comentario->isEmpty())
        return;
    // An exact, case-sensitive comparison: a comment by "ANA" is refused to "ana". There is no
    // exception by parameter here, unlike deletion.
    if (Q_Comentario->fieldByName(QStringLiteral("USUARIO")).asString() != UsuarioBanco()) {
        ui::Dialogs::instance().message(
            QStringLiteral("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!"),
            ui::MsgType::Information, ui::Ok, kCaption);
        return;
    }
    F_Acompanhamento_Titulo_Receber->AlteraRegistro(*Q_Comentario);
}

// Two independent permissions lead to deletion: one for the user's own comments, one for
// collection users on anyone's. Either is enough. The parameters are read again on each click, so
// a change in them counts at once.
void TF_Titulo_Receber_Novo_Detalhe::b_exclui_comentarioClick(QObject*)
{
    if (!Q_Comentario->active() || Q_Comentario->isEmpty())
        return;
    const QString usuario = UsuarioBanco();
    QParametroVenda->close();
    QParametroVenda->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(titulo().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    QParametroVenda->paramByName(QStringLiteral("USUARIO")).setAsString(usuario);
    QParametroVenda->open();
    const auto p = [this](const char* c) { return QParametroVenda->fieldByName(QString::fromLatin1(c)); };
    // isEmpty is tested first so that no field is read from an empty result. The flag has to be 1
    // and the comment has to be the user's own.
    const bool proprio = !QParametroVenda->isEmpty() && p("BO_PERMITE_USUARIO_EXCLUIR").asFloat() == 1 &&
                         Q_Comentario->fieldByName(QStringLiteral("USUARIO")).asString() == usuario;
    // p("USUARIO") comes from the left join, so it matches just when the user is listed for the
    // company. With the flag at 1, a listed user may delete another's comment, while an unlisted
    // one may not.
    const bool cobranca = !QParametroVenda->isEmpty() && p("BO_PERMITE_OUTROS_EXCLUIR").asFloat() == 1 &&
                          p("USUARIO").asString() == usuario;
    if (!proprio && !cobranca) {
        ui::Dialogs::instance().message(QStringLiteral("Não foi possível excluir o comentário. Por favor, verifique os "
                                                       "parametros de \"Crédito e Cobrança\" nos Parâmetros de Vendas!"),
                                        ui::MsgType::Information, ui::Ok, kCaption);
        return;
    }
    F_Acompanhamento_Titulo_Receber->ExcluiRegistro(*Q_Comentario, true, ui::Yes);
}

} // namespace korva
