// The rules of the receivable title record: defaults of a new title, the
// origin choices of an edit, the checks before post and the writes after it.
#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Estilo.h"

#include "core/EConvertError.h"
#include "core/RelogioLocal.h"
#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "ui/Abort.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QAbstractButton>
#include <QFrame>

namespace korva {

using namespace titulo_receber;

namespace {

// The rules' own texts.
const QString kOrigemFaturamento = QStringLiteral("Não é possível incluir títulos com a Origem Faturamento!");
// This text and the next report the same refusal; BeforePost picks this one when
// plano_contas_unificado is 1 and the other one otherwise.
const QString kGrupoContaContabil =
    QStringLiteral("A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !");
const QString kGrupoEmpenho =
    QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !");
const QString kObjetoObrigatorio = QStringLiteral("Objeto de Custo Obrigatório");
const QString kObjetoNaoPermitido =
    QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ");
const QString kContaInvalida = QStringLiteral(
    "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
    "configurá-la no cadastro de Plano de Contas! ");
const QString kClienteInativo =
    QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
const QString kEmitenteInativo =
    QStringLiteral("Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
const QString kAgenteInativo =
    QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");

// Turns name and value pairs into query parameters: the pair "chave" and 12 supplies :chave in the
// SQL. The names must match the placeholders without their colon.
db::Params parametros(std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    db::Params p;
    for (const auto& [nome, valor] : valores)
        p.add(QString::fromLatin1(nome)).setValue(valor);
    return p;
}

// Shows the text and leaves through ui::Abort, so it never returns. Callers need no return after
// it, and the code that follows can count on the check having passed.
[[noreturn]] void recusa(const QString& texto, ui::MsgType tipo)
{
    ui::Dialogs::instance().message(texto, tipo, ui::Ok);
    ui::Abort();
}

} // namespace

// Gives the number of days back a manual title may be dated. A missing or null parameter gives 0,
// which switches the rule off in habilitarDataEmissao.
int TF_Titulo_Receber_Novo::DiasEmissaoTituloAvulso()
{
    const QVariant v = db::firstValue(QStringLiteral("SELECT /*PRG #4049*/ VALOR_N FROM KORVA_FIS.PARAMETRO_CONTABIL "
                                               "WHERE NOME = 'p$dias_emissao_titulo_avulso'"));
    // Read as a 16-bit signed number, as the parameter was.
    return v.isNull() ? 0 : int(qint16(v.toDouble()));
}

// True only while a title is being inserted, with an origin starting with D and the parameter
// above zero. The parameter is read last, so the other cases cost no query.
bool TF_Titulo_Receber_Novo::habilitarDataEmissao(db::Dataset& DataSet)
{
    return DataSet.state() == db::DatasetState::Insert &&
           DataSet.fieldByName(QStringLiteral("ORIGEM")).asString().startsWith(u'D') && DiasEmissaoTituloAvulso() > 0;
}

// Returns true both when the rule does not apply and when the date fits; on false the user has
// been told already and the caller only has to stop the post.
bool TF_Titulo_Receber_Novo::ValidaDataEmissao(db::Dataset& DataSet)
{
    if (!habilitarDataEmissao(DataSet))
        return true;
    const int dias = DiasEmissaoTituloAvulso();
    const QDate hoje = RelogioLocal::Agora().date();
    // Both ends are allowed: with 5 days and today the 20th, the 15th to the 20th pass, and the
    // 14th and the 21st are refused.
    const QDate inicio = hoje.addDays(-dias);
    const QDate emissao = DataSet.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().date();
    if (emissao.isValid() && inicio <= emissao && emissao <= hoje) {
        // An accepted date locks the issue date edit of the detail, if that screen exists.
        if (TF_Titulo_Receber_Novo_Detalhe* d = F_Titulo_Receber_Novo_Detalhe) {
            d->AdrockDBDateTimeEdit1->setReadOnly(true);
            d->AdrockDBDateTimeEdit1->setStyleSheet(QStringLiteral("background-color: palette(button);"));
        }
        return true;
    }
    ui::Dialogs::instance().message(QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre ") +
                                        db::dateToStr(inicio) + QStringLiteral(" e ") + db::dateToStr(hoje),
                                    ui::MsgType::Warning, ui::Ok, QStringLiteral("Atenção"));
    return false;
}

// Fills a new title before the user sees it. These are only defaults: BeforePost works out several
// of them again from what was finally entered.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterInsert()
{
    db::Query& q = *Q_Titulo_Receber;
    const auto f = [&q](const char* c) -> db::Field& { return q.fieldByName(QString::fromLatin1(c)); };
    // One sequence number serves as both CHAVE and SEQUENCIAL_TITULO_RECEBER. The key is thus
    // known before the post, and dependent rows can refer to it.
    const double chave = ProximoSequencial(QStringLiteral("korva_fin.sq_titulo_receber"));
    f("CHAVE").setAsFloat(chave);
    f("SEQUENCIAL_TITULO_RECEBER").setAsFloat(chave);
    // The company chosen in the list's filter wins; an empty or zero filter falls back to the
    // current company.
    const double filtro = DBLookupComboBox1->keyValue().toDouble();
    const QVariant empresa = filtro != 0 ? QVariant(filtro) : EmpresaAtual();
    f("CODIGO_EMPRESA").setValue(empresa);
    f("CODIGO_EMPRESA_LOCAL").setValue(empresa);
    // Called only once both company fields are set, and not for a title started from an invoice.
    if (!NotaOrigem && F_Titulo_Receber_Novo_Detalhe)
        F_Titulo_Receber_Novo_Detalhe->DBEdit11Exit(F_Titulo_Receber_Novo_Detalhe->DBEdit11);
    // Origin D goes with MANUAL = 1; BeforePost sets MANUAL again in case the origin was changed
    // meanwhile.
    f("ORIGEM").setAsString(QStringLiteral("D"));
    f("MANUAL").setAsFloat(1);
    f("SITUACAO_APROVACAO").setAsString(QStringLiteral("P"));
    f("DESCRICAO_SITUACAO_APROVACAO").setAsString(QStringLiteral("Pendente"));
    f("CODIGO_INDICE").setValue(BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("CODIGO_INDICE"),
                                           QStringLiteral("CODIGO_EMPRESA"), {}, empresa));
    // The null time makes this midnight, so the field holds a plain date.
    f("DATA_EMISSAO").setAsDateTime(QDateTime(RelogioLocal::Agora().date(), QTime()));
    // Proposes the kind with the highest code. Code and description come from the same row, and
    // with an empty table both fields stay unset.
    const db::Result e = sessao().exec(QStringLiteral(
        "SELECT /*PRG #4049*/ E.CODIGO_ESPECIE, E.DESCRICAO FROM KORVA_FIN.ESPECIE_TITULO E "
        " WHERE E.CODIGO_ESPECIE = (SELECT MAX(X.CODIGO_ESPECIE) FROM KORVA_FIN.ESPECIE_TITULO X) LIMIT 1"));
    if (e.rows() > 0) {
        f("CODIGO_ESPECIE").setAsString(e.text(0, 0));
        f("DESCRICAO_ESPECIE_TITULO").setAsString(e.text(0, 1));
    }
    f("VALOR_FECHAMENTO_CAMBIO").setAsFloat(0);
    const QVariant cifra = db::firstValue(QStringLiteral("SELECT /*PRG #4049*/ I.CIFRA FROM KORVA.CONFIG_KORVA K "
                                                   "JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = K.MOEDA_NACIONAL LIMIT 1"));
    if (!cifra.isNull())
        f("CIFRA_MOEDA_NACIONAL").setValue(cifra);
    f("NUMERO_TITULO_BANCO").setAsString(QStringLiteral("."));
}

// Narrows the origin choices when a title is edited. It only disables buttons and enables none
// again.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterEdit()
{
    TF_Titulo_Receber_Novo_Detalhe* d = F_Titulo_Receber_Novo_Detalhe;
    if (!d)
        return;
    // The origin group can have seven choices; button 6 is touched only in that case.
    const bool academico = d->AdrockDBRadioGroup1->items().size() == 7;
    const auto habilita = [d](int i, bool b) {
        if (QAbstractButton* r = d->AdrockDBRadioGroup1->button(i))
            r->setEnabled(b);
    };
    // Choices 2 to 5 are closed to every edited title.
    for (int i = 2; i <= 5; ++i)
        habilita(i, false);
    // With the detail on screen, a title of origin F also loses choices 0 and 1, and 6 where there
    // are seven, so its origin can no longer be changed.
    if (d->isVisible() && Q_Titulo_Receber->fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("F")) {
        habilita(0, false);
        habilita(1, false);
        if (academico)
            habilita(6, false);
    }
}

// Completes the record and runs its checks in order; the first one that fails aborts the post. The
// detail screen must exist, since its queries and controls are used throughout.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforePost()
{
    db::Query& q = *Q_Titulo_Receber;
    TF_Titulo_Receber_Novo_Detalhe& d = *F_Titulo_Receber_Novo_Detalhe;
    const auto f = [&q](const char* c) -> db::Field& { return q.fieldByName(QString::fromLatin1(c)); };
    const bool inserindo = q.state() == db::DatasetState::Insert;
    const QString origem = f("ORIGEM").asString();

    // Set on insert only: 1 for origin D, 0 for any other. An edited title keeps what it has.
    if (inserindo)
        f("MANUAL").setAsFloat(origem == QLatin1String("D") ? 1 : 0);
    // The internal key is looked up again from the code at each post, so the two cannot drift
    // apart when the code is changed.
    f("SEQUENCIAL_ESPECIE_TITULO").setValue(BuscaValor(QStringLiteral("KORVA_FIN.ESPECIE_TITULO"),
                                                       QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                                                       QStringLiteral("CODIGO_ESPECIE"), {}, f("CODIGO_ESPECIE").asString()));
    // Reopened for the title's own company, because the cost object requirement read further down
    // depends on it.
    d.Q_Parametro->close();
    d.Q_Parametro->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(f("CODIGO_EMPRESA").value());
    d.Q_Parametro->open();

    // Origin F is accepted on a new title only when it was started from an invoice, that is, with
    // NotaOrigem set.
    if (inserindo && origem == QLatin1String("F") && !NotaOrigem)
        recusa(kOrigemFaturamento, ui::MsgType::Information);

    // The description follows the customer's name, or the name of the CODIGO_EMPENHO entry when
    // there is no customer. It is cut to 40 characters, so a name of 55 loses its last 15.
    const QString nome = f("CODIGO_CLIENTE").isNull()
                             ? BuscaValor(QStringLiteral("KORVA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("CODIGO_EMPENHO"), {}, f("CODIGO_EMPENHO").value())
                                   .toString()
                             : BuscaValor(QStringLiteral("KORVA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                          QStringLiteral("CODIGO_CLIENTE"), {}, f("CODIGO_CLIENTE").value())
                                   .toString();
    f("DESCRICAO_TITULO").setAsString(nome.left(40));

    // Finds a row only if the group's type is R or I. A null CODIGO_EMPENHO matches nothing in
    // SQL, so it is refused here as well.
    const QVariant tipoGrupo =
        db::firstValue(QStringLiteral("SELECT /*PRG #4049*/ G.TIPO FROM KORVA_GER.EMPENHO E "
                                "JOIN KORVA_GER.GRUPO_EMPENHO G ON G.SEQUENCIAL_GRUPO_EMPENHO = E.SEQUENCIAL_GRUPO_EMPENHO "
                                "WHERE E.CODIGO_EMPENHO = :empenho AND G.TIPO IN ('R', 'I')"),
                 parametros({{"empenho", f("CODIGO_EMPENHO").value()}}));
    if (tipoGrupo.isNull())
        recusa(d.plano_contas_unificado == 1 ? kGrupoContaContabil : kGrupoEmpenho, ui::MsgType::Error);

    // Without a parameter row for the company the cost object is not required.
    const bool obrigatorio =
        !d.Q_Parametro->isEmpty() && d.Q_Parametro->fieldByName(QStringLiteral("OBRIGATORIO_OBJETO_CUSTO")).asFloat() == 1;
    const bool semObjeto = d.DBEdit15->text().trimmed().isEmpty();
    if (d.plano_contas_unificado == 1) {
        // Called with the title's CODIGO_EMPENHO before Q_ContaContabil is read; keep this order,
        // as the checks below rest on that query.
        d.verifica_conta_contabil(f("CODIGO_EMPENHO").asFloat());
        db::Query& cc = *d.Q_ContaContabil;
        const bool temConta = !cc.isEmpty();
        if (temConta && cc.fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asFloat() >= 1) {
            if (inserindo && obrigatorio && semObjeto)
                recusa(kObjetoObrigatorio, ui::MsgType::Custom);
            // The cost object must be active and linked to this account. An empty one matches no
            // row and is refused too, though a new title that requires it has already received the
            // more exact message above.
            const QVariant permitido = db::firstValue(
                QStringLiteral("SELECT /*PRG #4049*/ 1 FROM KORVA_GER.OBJETO_CUSTO O "
                               "JOIN KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X ON X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO "
                               "WHERE O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO = :objeto AND X.CODIGO_CONTA_CONTABIL = :conta"),
                parametros({{"objeto", f("CODIGO_OBJETO_CUSTO").value()},
                            {"conta", cc.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value()}}));
            if (permitido.isNull())
                recusa(kObjetoNaoPermitido, ui::MsgType::Error);
        }
        // With no account found, or one without a cost centre, a cost object is not refused but
        // removed, code and description together.
        if ((!temConta || cc.fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asFloat() == 0) &&
            !f("CODIGO_OBJETO_CUSTO").isNull()) {
            f("CODIGO_OBJETO_CUSTO").clear();
            f("DESCRICAO_OBJETO_CUSTO").clear();
        }
        if (!f("CODIGO_EMPENHO").isNull()) {
            // The account must be active, of the financial type and without child accounts. It may
            // belong to the title's company or to a company that has it as a branch: if company 12
            // is a branch of company 1, a title of 12 may use an account of 1.
            const QVariant valida = db::firstValue(
                QStringLiteral(
                    "SELECT /*PRG #4049*/ 1 FROM KORVA_GER.EMPENHO E "
                    "JOIN KORVA_FIS.CONTA_CONTABIL C ON C.CONTA = E.CODIGO_EMPENHO "
                    "WHERE E.CODIGO_EMPENHO = :empenho AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 "
                    "  AND (C.CODIGO_EMPRESA = :empresa OR C.CODIGO_EMPRESA IN "
                    "       (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :empresa)) "
                    "  AND KORVA_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0 LIMIT 1"),
                parametros({{"empenho", f("CODIGO_EMPENHO").value()}, {"empresa", f("CODIGO_EMPRESA").value()}}));
            if (valida.isNull())
                recusa(kContaInvalida, ui::MsgType::Error);
        }
    } else if (inserindo && obrigatorio && semObjeto) {
        // Outside the unified plan this is the only cost object check, and it concerns new titles
        // alone.
        recusa(kObjetoObrigatorio, ui::MsgType::Custom);
    }

    f("TIPO_COBRANCA").setValue(BuscaValor(QStringLiteral("KORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("TIPO"),
                                           QStringLiteral("ID_ESPECIE_COBRANCA"), {}, f("ID_ESPECIE_COBRANCA").value()));
    d.ValidaContaCorrente();
    // Follows the field as it stands after ValidaContaCorrente, so the panel shows only when a
    // corresponding account is filled in.
    d.Panel8->setVisible(!f("SEQ_CONTA_CORRESPONDENTE").isNull());
    verificaAdiantamento();

    // Inactive parties; a code without an entity fails the conversion, as an empty number did.
    struct Parte {
        const char* campo;
        const char* nome;
        const char* tabela;
        const char* chave;
        // A reference, not a copy: it points to the text constants at the top, which outlive this
        // local table.
        const QString& texto;
    };
    // Each entry names the code field and the name field of the title, then the table and key
    // where the party is found, and the text of its refusal.
    const Parte partes[] = {
        {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "KORVA_FIN.CLIENTE", "CODIGO_CLIENTE", kClienteInativo},
        {"CODIGO_CLIENTE_EMITENTE", "EMITENTE", "KORVA_FIN.CLIENTE", "CODIGO_CLIENTE", kEmitenteInativo},
        {"CODIGO_REPRESENTANTE", "RAZAO_SOCIAL_REPRESENTANTE", "KORVA_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE",
         kAgenteInativo},
    };
    for (const Parte& p : partes) {
        db::Field& codigo = f(p.campo);
        // A party is checked only if its code is neither null nor zero and its name is filled in;
        // otherwise it counts as not given.
        if (codigo.isNull() || codigo.asFloat() == 0 || f(p.nome).asString().isEmpty())
            continue;
        const QVariant entidade = BuscaValor(QString::fromLatin1(p.tabela), QStringLiteral("ID_ENTIDADE"),
                                             QString::fromLatin1(p.chave), {}, codigo.value());
        if (entidade.isNull())
            throw EConvertError::invalidFloat(QString());
        if (EntidadeAtiva(entidade.toDouble()) == 0)
            recusa(p.texto, ui::MsgType::Error);
    }

    // Kept after the other checks because passing it locks the issue date edit; a refusal coming
    // later would leave that edit locked.
    if (!ValidaDataEmissao(q))
        ui::Abort();

    // For a title not coming from billing, missing approval data is taken from its creation data.
    // User and date are handled separately, and a value already there is kept.
    if (origem != QLatin1String("F")) {
        if (f("USUARIO_APROVA").asString().trimmed().isEmpty() && !f("USUARIO_CRIACAO").asString().trimmed().isEmpty())
            f("USUARIO_APROVA").setValue(f("USUARIO_CRIACAO").value());
        if (f("DATA_APROVA").isNull() && !f("DATA_CRIACAO").isNull())
            f("DATA_APROVA").setValue(f("DATA_CRIACAO").value());
    }
}

// A title that refunds a supplier advance may not bring the refunds past it.
void TF_Titulo_Receber_Novo::verificaAdiantamento()
{
    db::Query& q = *Q_Titulo_Receber;
    const QVariant chave = q.fieldByName(QStringLiteral("CHAVE")).value();
    // If the title has several refund links, the one with the lowest id decides. Without a link
    // there is nothing to check.
    const QVariant adiantamento =
        db::firstValue(QStringLiteral("SELECT /*PRG #4049*/ ID_ADIANTAMENTO_FORNECEDOR FROM KORVA_FIN.ADIANTAMENTO_RESARCIMENTO "
                                "WHERE SEQUENCIAL_TITULO_RECEBER = :chave ORDER BY ID_ADIANTAMENTO_RESARCIMENTO LIMIT 1"),
                 parametros({{"chave", chave}}));
    if (adiantamento.isNull())
        return;
    id_adiantamento_fornecedor = adiantamento.toDouble();
    // Brings the advance, its creation date, the amount already compensated by payments and the
    // refunds of the other titles. This title is left out of that sum because its new value is not
    // stored yet; it is added below from the record.
    const db::Result r = sessao().exec(
        QStringLiteral(
            "SELECT /*PRG #4049*/ ROUND(A.VALOR_ADIANTAMENTO, 2), TO_CHAR(A.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI:SS'),"
            "       ROUND(NVL((SELECT SUM(V.VALOR_PAGO) FROM KORVA_MAT.VENCIMENTOS_NOTA V"
            "                   WHERE V.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR), 0), 2),"
            "       ROUND(NVL((SELECT SUM(T.VALOR) FROM KORVA_FIN.ADIANTAMENTO_RESARCIMENTO X"
            "                    JOIN KORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = X.SEQUENCIAL_TITULO_RECEBER"
            "                   WHERE X.ID_ADIANTAMENTO_FORNECEDOR = A.ID_ADIANTAMENTO_FORNECEDOR"
            "                     AND X.SEQUENCIAL_TITULO_RECEBER <> :chave), 0), 2)"
            "  FROM KORVA_FIN.ADIANTAMENTO_FORNECEDOR A WHERE A.ID_ADIANTAMENTO_FORNECEDOR = :adiantamento"),
        parametros({{"chave", chave}, {"adiantamento", adiantamento}}));
    if (r.rows() == 0)
        return;
    // With an advance of 1000.00, 300.00 compensated and 500.00 in other refunds, a title of
    // 200.00 reaches the limit exactly and passes, while 200.01 makes 1000.01 and is refused.
    const double valorAdiantamento = r.text(0, 0).toDouble();
    const double pago = r.text(0, 2).toDouble();
    const double outros = r.text(0, 3).toDouble();
    const double valor = q.fieldByName(QStringLiteral("VALOR")).asFloat();
    // Both sides rounded half to even, as the check always did.
    if (ArredondaDecimal(valor + pago + outros, 2) > ArredondaDecimal(valorAdiantamento, 2)) {
        const QString m = QStringLiteral("####0.00");
        // The refund total in the message is this title plus the others, 700.01 in that example;
        // the compensated amount is given separately.
        recusa(QStringLiteral("Este título pertence a um Adiantamento de Fornecedores do dia ") + r.text(0, 1) +
                   QStringLiteral(".A somatória dos ressarcimentos: ") + db::formatFloat(m, valor + outros) +
                   QStringLiteral(" com valor compensado :") + db::formatFloat(m, pago) +
                   QStringLiteral(", ultrapassa o valor do adiantamento:") + db::formatFloat(m, valorAdiantamento) +
                   QStringLiteral(". Por Favor, verifique!"),
               ui::MsgType::Custom);
    }
}

// The title saved from billing's invoice screen is tied to that invoice and its order.
void TF_Titulo_Receber_Novo::vinculaNotaFaturamento()
{
    db::Query& q = *Q_Titulo_Receber;
    // The title is written first so that the link refers to a stored row. The cache is committed
    // only at the end, so it stays uncommitted if writing the link fails.
    q.applyUpdates();
    db::Query& n = *NotaOrigem;
    const db::Params p = parametros({{"pedido", n.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value()},
                                     {"nota", n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value()},
                                     {"titulo", q.fieldByName(QStringLiteral("CHAVE")).value()}});
    // An existing link only has its order replaced. The insert below runs when no row was changed,
    // so saving the same title again does not add a second link.
    const db::Result r = sessao().exec(QStringLiteral("/*PRG #4049*/ UPDATE KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER"
                                                      "   SET SEQUENCIAL_PEDIDO = :pedido"
                                                      " WHERE SEQUENCIAL_NOTA_SAIDA = :nota"
                                                      "   AND SEQUENCIAL_TITULO_RECEBER = :titulo"),
                                       p);
    if (r.affected() == 0)
        sessao().exec(QStringLiteral("/*PRG #4049*/ INSERT INTO KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER"
                                     "  (ID_RELACIONAMENTO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO,"
                                     "   SEQUENCIAL_NOTA_SAIDA, TITULO_ADIANTAMENTO)"
                                     " VALUES (NEXTVAL('korva_fin.sq_relacionamento_titulo_receber'), :titulo, :pedido,"
                                     "         :nota, 0)"),
                      p);
    q.commitUpdates();
}

// Links the title to its invoice, updates the detail and finally moves the due date if the
// database function returns another day.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterPost()
{
    db::Query& q = *Q_Titulo_Receber;
    const auto f = [&q](const char* c) -> db::Field& { return q.fieldByName(QString::fromLatin1(c)); };
    // Clears the advance that verificaAdiantamento noted while this record was being checked.
    id_adiantamento_fornecedor = 0;
    if (NotaOrigem && !avulsa)
        vinculaNotaFaturamento();
    TF_Titulo_Receber_Novo_Detalhe* d = F_Titulo_Receber_Novo_Detalhe;
    // With data replication in use the company can no longer be changed once the title has been
    // posted with one.
    if (d && BuscaConfig(QStringLiteral("utiliza_replicacao_dados")).toDouble() == 1 && !f("CODIGO_EMPRESA").isNull()) {
        d->DBEdit30->setReadOnly(true);
        d->DBEdit30->setStyleSheet(QStringLiteral("background-color: palette(button);"));
        d->b_empresa->setEnabled(false);
    }
    if (d) {
        // The detail takes over the bank and account just posted as its old values.
        d->old_banco = f("CODIGO_BANCO").asFloat();
        d->old_conta = f("SEQUENCIAL_CONTA_CORRENTE").asFloat();
    }
    // The due date step below changes and writes the same record, which can lead back into this
    // handler; the flag stops the second pass here. A title without a due date has nothing to
    // move.
    if (m_passoVencimento || f("DATA_VENCIMENTO").isNull())
        return;
    db::Params p;
    // The company passed is CODIGO_EMPRESA_LOCAL, which can differ from CODIGO_EMPRESA.
    p.add(QStringLiteral("empresa")).setAsFloat(f("CODIGO_EMPRESA_LOCAL").asFloat());
    p.add(QStringLiteral("vencimento")).setAsDateTime(f("DATA_VENCIMENTO").asDateTime());
    // The day comes back as text in a fixed pattern, and the parsing below must use the same one.
    // If the function answers the 11th for a title due on the 9th, the field is set to the 11th
    // and written again.
    const QVariant dia = db::firstValue(QStringLiteral("SELECT /*PRG #4049*/ TO_CHAR(KORVA_FIN.PKG_FINANCEIRO__VENCIMENTO_PRORROGADO("
                                                 "CAST(:empresa AS numeric), CAST(:vencimento AS timestamp)), 'YYYY-MM-DD')"),
                                  p);
    if (dia.isNull())
        return;
    const QDate novo = QDate::fromString(dia.toString(), QStringLiteral("yyyy-MM-dd"));
    // The same day means no second write.
    if (novo == f("DATA_VENCIMENTO").asDateTime().date())
        return;
    m_passoVencimento = true;
    try {
        // After a post the record is normally back in browse, where fields cannot be set; any
        // other state is left as it is.
        if (q.state() == db::DatasetState::Browse)
            q.edit();
        f("DATA_VENCIMENTO").setAsDateTime(QDateTime(novo, QTime()));
        q.applyUpdates();
        q.commitUpdates();
    } catch (...) {
        // The flag is cleared on failure too, otherwise later posts would skip the due date step.
        // The error still reaches the caller.
        m_passoVencimento = false;
        throw;
    }
    m_passoVencimento = false;
}

} // namespace korva
