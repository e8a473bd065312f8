/*
 * Checks fiscal documents, boletos, weighings, categories and user permission against the
 * database, and reads a few fiscal and title values from it. The database routines share one
 * pattern: a local Consulta gets its SQL, its parameters are bound where it has any, it is opened
 * and its fields are read. The boleto checks form a chain: an invoice is reduced to representative
 * titles, each title must pass the account's approval, and then the state of its own invoice is
 * looked at. Refusals reach the caller as a problem text, as false, or as an abort after a
 * warning.
 */
#include "core/U_KORVA_Fiscal.h"

#include "core/Utilitarios.h"
#include "core/Versao.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Query.h"
#include "db/Session.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

namespace korva {

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString Advertencia = QStringLiteral(".:: Advertência ::.");

// A query over "Data_Base" that lives for one routine.
class Consulta {
public:
    // The query is a member, so it ends with the Consulta on every return path of the routine that
    // declared it.
    explicit Consulta(const QString& sql) : m_q(nullptr, db::Session::defaultSession()) { m_q.setSql(sql); }
    // Lends the inner query for calls such as c->open(); the pointer must not outlive the
    // Consulta.
    db::Query* operator->() { return &m_q; }

private:
    db::Query m_q;
};

void advertencia(const QString& texto)
{
    ui::Dialogs::instance().message(texto, ui::MsgType::Warning, ui::Ok, Advertencia);
}

// The series the tax authority issues (890 to 899) carry its own CNPJ.
bool serieDoFisco(int serie) { return serie >= 890 && serie <= 899; }

} // namespace

// The key is checked in stages: length, check digit, then its parts against the typed data. By
// position, counted from 1, the parts are state 1-2, year 3-4, month 5-6, issuer 7-20, model
// 21-22, series 23-25 and number 26-34. Positions 35 to 43 enter the check digit but are compared
// with nothing typed.
QString ValidaChaveAcesso(const QString& Chave, int CodigoUF, const QString& CNPJ, const QDate& DataEmissao,
                          int Modelo, int Serie, int Numero, const QString& DocumentoAlternativo)
{
    // The length comes first because all the later steps cut the key at fixed positions.
    if (Chave.size() != 44)
        return QStringLiteral("Chave de Acesso deve possuir 44 dígitos") + CRLF;
    // A character that is not a digit fails here, with the conversion error.
    if (Modulo11(Chave.left(43), 9, false) != Chave.mid(43, 1))
        return QStringLiteral("Chave de Acesso Inválida!") + CRLF;
    // An empty CNPJ ends the check here with no problem, so the state, date, model, series and
    // number arguments are ignored.
    if (CNPJ.isEmpty())
        return {};

    // From here on every character is a digit.
    const auto numero = [&](int posicao, int tamanho) { return Chave.mid(posicao - 1, tamanho).toInt(); };
    // mid counts from 0 while numero counts from 1: index 6 here is position 7. The issuer stays
    // text because 14 digits do not fit an int and leading zeros matter.
    const QString emitente = Chave.mid(6, 14);
    // Taken from the key, not from the Serie argument, since it also decides whether a different
    // issuer is accepted: a key with 893 here passes the issuer test whatever its CNPJ.
    const int serie = numero(23, 3);

    // Mismatches accumulate, so the user sees all of them in one pass instead of one per attempt.
    QString problemas;
    if (numero(1, 2) != CodigoUF)
        problemas += QStringLiteral("   Estado inválido") + CRLF;
    // Month and year are compared as two-digit text: a key starting 352403 agrees with state 35
    // and any date in March 2024. The century is not in the key. An invalid date formats as empty
    // text and therefore fails both tests.
    if (Chave.mid(4, 2) != DataEmissao.toString(QStringLiteral("MM")))
        problemas += QStringLiteral("   Mês Inválido") + CRLF;
    if (Chave.mid(2, 2) != DataEmissao.toString(QStringLiteral("yy")))
        problemas += QStringLiteral("   Ano Inválido") + CRLF;
    // Without an alternative document the caller compares the issuer itself.
    if (emitente != PreencheZeros(CNPJ, 14) && !DocumentoAlternativo.isEmpty() && emitente != DocumentoAlternativo &&
        !serieDoFisco(serie))
        problemas += QStringLiteral("   CNPJ/CPF inválido") + CRLF;
    if (numero(21, 2) != Modelo)
        problemas += QStringLiteral("   Modelo inválido") + CRLF;
    if (serie != Serie)
        problemas += QStringLiteral("   Série inválida") + CRLF;
    // Nine digits reach at most 999999999, which still fits an int; leading zeros vanish, so
    // 000000123 equals 123.
    if (numero(26, 9) != Numero)
        problemas += QStringLiteral("   Número inválido") + CRLF;

    // The heading and the closing request are added only around at least one problem; callers can
    // rely on empty text meaning agreement.
    if (problemas.isEmpty())
        return {};
    return QStringLiteral("Divergencia entre Chave de Acesso e Informação Digitada na Nota: ") + CRLF + problemas +
           QStringLiteral("Por Favor Corrija a Informação e Tente Novamente!");
}

// The database function judges the number, and any answer other than N counts as valid. The mask
// filled with nines is refused here whatever the function answers; that comparison is on the
// punctuated text.
bool CNPJValido(const QString& CNPJ)
{
    Consulta c(QStringLiteral("select /*PRG#4370*/ korva_mat.cnpj(:cnpj) \"valido\" from dual"));
    c->paramByName(QStringLiteral("cnpj")).setAsString(CNPJ);
    c->open();
    return c->fieldByName(QStringLiteral("valido")).asString() != QLatin1String("N") &&
           CNPJ != QLatin1String("99.999.999/9999-99");
}

// Looks for an approval of the pair (collection species, account). Conta is only the account's
// printable number for the warning; the search uses SequencialContaCorrente.
bool BoletoHomologado(const QString& Conta, double SequencialContaCorrente, double IdEspecieCobranca)
{
    Consulta c(QStringLiteral(R"sql(select hb.versao_patch
    ,  nvl(hb.homologado,0)homologado
    ,  hb.chave_boleto
  from korva_fin.homologacao_boleto hb
 where hb.id_especie_cobranca       = :id_especie_cobranca
   and hb.sequencial_conta_corrente = :sequencial_conta_corrente)sql"));
    c->paramByName(QStringLiteral("id_especie_cobranca")).setAsFloat(IdEspecieCobranca);
    c->paramByName(QStringLiteral("sequencial_conta_corrente")).setAsFloat(SequencialContaCorrente);
    c->open();
    // Approval is the row itself; HOMOLOGADO is not looked at.
    if (!c->isEmpty())
        return true;
    // The text carries a marker that is replaced below by the system version, so the warning has
    // to be shown after the replacement.
    QString texto = QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta ") + Conta +
                    QStringLiteral(", espécie de cobrança ") + db::formatFloat(QStringLiteral("00000"), IdEspecieCobranca) +
                    QStringLiteral(" #VERSAO_SISTEMA") +
                    QStringLiteral(" e não será possível a emissão do boleto, por favor, contacte o administrador do "
                                   "sistema!");
    // No approval row exists here: the version shown is the system's own.
    texto.replace(QStringLiteral("#VERSAO_SISTEMA"), QStringLiteral(" e versão do sistema  ") + VersaoSistema());
    advertencia(texto);
    return false;
}

// Two gates in order: the account that will issue the boleto must be approved for the title's
// species, then the invoice behind the title must allow printing. The second query runs only when
// the first gate passes.
bool TituloBoletoLiberado(double SequencialTituloReceber)
{
    // The correspondent account first, then the title's, then the bank's.
    Consulta conta(QStringLiteral(R"sql(select t.id_especie_cobranca
     , nvl(t.seq_conta_correspondente, nvl(t.sequencial_conta_corrente, b.sequencial_conta_corrente))
       sequencial_conta_corrente
     , concat(cc.numero_conta, '-', cc.digito) conta
  from korva_fin.titulo_receber t
  join korva_fin.banco b on b.codigo_banco = t.codigo_banco
  join korva_fin.conta_corrente cc
    on cc.sequencial_conta_corrente = nvl(t.seq_conta_correspondente,
                                          nvl(t.sequencial_conta_corrente, b.sequencial_conta_corrente))
 where t.sequencial_titulo_receber = :sequencial_titulo_receber)sql"));
    conta->paramByName(QStringLiteral("sequencial_titulo_receber")).setAsFloat(SequencialTituloReceber);
    conta->open();
    // The joins are inner, so a title without a matching bank or account gives no row and is
    // refused here, before any dialog.
    if (conta->isEmpty())
        return false;
    // BoletoHomologado has already warned the user when it answers false, so no second message is
    // added.
    if (!BoletoHomologado(conta->fieldByName(QStringLiteral("conta")).asString(),
                          conta->fieldByName(QStringLiteral("sequencial_conta_corrente")).asFloat(),
                          conta->fieldByName(QStringLiteral("id_especie_cobranca")).asFloat()))
        return false;

    // Goes from the title to its invoice through the relationship table. A title may have several
    // invoices; the one with the lowest id_nota_fiscal decides. A title with none is not held back
    // by this gate.
    Consulta nota(QStringLiteral(R"sql(select nf.situacao, nf.forma_emissao
  from korva_fin.titulo_receber t
     , korva_fin.relacionamento_titulo_receber r
     , korva_mat.nota_saida n
     , korva_nfe.nota_fiscal nf
 where t.sequencial_titulo_receber = :sequencial_titulo_receber
   and r.sequencial_titulo_receber = t.sequencial_titulo_receber
   and n.sequencial_nota_saida     = r.sequencial_nota_saida
   and nf.id_nota_fiscal           = n.id_nota_fiscal
 order by nf.id_nota_fiscal
 limit 1)sql"));
    nota->paramByName(QStringLiteral("sequencial_titulo_receber")).setAsFloat(SequencialTituloReceber);
    nota->open();
    // An invoice in normal emission must be authorised before its boleto prints.
    if (nota->isEmpty() || nota->fieldByName(QStringLiteral("situacao")).asString() == QLatin1String("A") ||
        nota->fieldByName(QStringLiteral("forma_emissao")).asInteger() != 1)
        return true;
    // Reached only with an invoice whose forma_emissao is 1 and whose situacao is not A. With
    // forma_emissao 2, for example, the same situacao would have passed above.
    advertencia(QStringLiteral("ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !"));
    return false;
}

// The grouping repeats the account fallback used in TituloBoletoLiberado; the two must stay alike,
// or a title could stand for a group with another account. Six instalments with the same species
// and account lead to one check and at most one warning.
bool BoletosNotaLiberados(double SequencialNotaSaida)
{
    // One title of each (species, account) group stands for its group.
    Consulta c(QStringLiteral(R"sql(select /*PRG# 4405*/ min(t.sequencial_titulo_receber) sequencial_titulo_receber
  from korva_fin.titulo_receber t
     , korva_fin.relacionamento_titulo_receber r
     , korva_fin.banco b
 where r.sequencial_titulo_receber = t.sequencial_titulo_receber
   and b.codigo_banco              = t.codigo_banco
   and r.sequencial_nota_saida     = :sequencial_nota_saida
 group by t.id_especie_cobranca
        , nvl(t.seq_conta_correspondente, nvl(t.sequencial_conta_corrente, b.sequencial_conta_corrente))
 order by 1)sql"));
    c->paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(SequencialNotaSaida);
    c->open();
    // The loop does not stop at the first refusal, so each refused group gets its own check and
    // message. An invoice without titles leaves the answer true.
    bool liberados = true;
    for (c->first(); !c->eof(); c->next())
        if (!TituloBoletoLiberado(c->fieldByName(QStringLiteral("sequencial_titulo_receber")).asFloat()))
            liberados = false;
    return liberados;
}

bool CategoriaPedidoAtiva(double SequencialCategoriaPedido)
{
    // Zero means that no category was chosen, which is accepted without a query.
    if (SequencialCategoriaPedido == 0)
        return true;
    Consulta c(QStringLiteral(R"sql( Select Ativa
   from korva_ven.categoria_pedido
  where sequencial_categoria_pedido = :sequencial_categoria_pedido)sql"));
    c->paramByName(QStringLiteral("sequencial_categoria_pedido")).setAsFloat(SequencialCategoriaPedido);
    c->open();
    ui::Dialogs& d = ui::Dialogs::instance();
    if (c->isEmpty()) {
        d.message(QStringLiteral("Categoria não cadastrada!"), ui::MsgType::Warning, ui::Ok, QStringLiteral("Atenção"));
        return false;
    }
    // A null Ativa counts as active; only a stored 0 blocks the category.
    const db::Field& ativa = c->fieldByName(QStringLiteral("Ativa"));
    if (!ativa.isNull() && ativa.asInteger() == 0) {
        d.message(QStringLiteral("Atenção! Esta categoria está desativada!"), ui::MsgType::Error, ui::Ok,
                  QStringLiteral("Atenção"));
        return false;
    }
    return true;
}

// The first two failures end the check, because the later tests need the row they failed to find.
// After that the problems accumulate, except for a conflict with another load list, which returns
// at once.
QString ValidaPesagem(double IdPesagem, double SequencialRomaneio)
{
    // Existence is asked without the date limit, so that an unknown weighing and an expired one
    // get different messages.
    Consulta existe(QStringLiteral(R"sql( SELECT P.ID_PESAGEM
   FROM KORVA_PEC.PESAGEM P
  WHERE P.ID_PESAGEM = :ID_PESAGEM)sql"));
    existe->paramByName(QStringLiteral("ID_PESAGEM")).setAsFloat(IdPesagem);
    existe->open();
    if (existe->isEmpty())
        return QStringLiteral("A Pesagem informada não está cadastrada!") + CRLF;

    // From midnight three days ago to midnight today, both inclusive.
    Consulta p(QStringLiteral(R"sql( SELECT NVL(P.TARA,0) TARA, NVL(P.CANCELADO,0) CANCELADO, C.CONFERE_FATURAMENTO, P.PESO_BRUTO,
        PR.DESABILITAR_PESAGEM_BALANCAO, PR.PERMITE_PESAGEM_MULT_ROMANEIO
   FROM KORVA_PEC.PESAGEM P, KORVA_PEC.CATEGORIA_PESAGEM C, KORVA_VEN.PARAMETROS PR
  WHERE C.ID_CATEGORIA_PESAGEM = P.ID_CATEGORIA_PESAGEM
    AND PR.CODIGO_EMPRESA = P.CODIGO_EMPRESA
    AND P.ID_PESAGEM = :ID_PESAGEM
    AND P.DATA_CRIACAO BETWEEN trunc(korva.sysdate()) - 3 AND trunc(korva.sysdate()))sql"));
    p->paramByName(QStringLiteral("ID_PESAGEM")).setAsFloat(IdPesagem);
    p->open();
    if (p->isEmpty())
        return QStringLiteral("A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! Efetue uma "
                              "nova pesagem!") +
               CRLF;

    QString problemas;
    if (p->fieldByName(QStringLiteral("CANCELADO")).asInteger() == 1)
        problemas += QStringLiteral("Esta Pesagem está cancelada!") + CRLF;

    // With 0 in this parameter a weighing belongs to one load list, apart from a master and its
    // children. If list 10 already uses the weighing and this is list 12, the answer names 10,
    // unless 10 is the master of 12 or 12 the master of 10.
    if (p->fieldByName(QStringLiteral("PERMITE_PESAGEM_MULT_ROMANEIO")).asInteger() == 0) {
        // Another load list with this weighing that is neither a child of
        // this one nor its master.
        Consulta outro(QStringLiteral(R"sql( SELECT R.SEQUENCIAL_ROMANEIO
   FROM KORVA_VEN.ROMANEIO R
  WHERE R.ID_PESAGEM = :ID_PESAGEM
    AND R.SEQUENCIAL_ROMANEIO <> :SEQUENCIAL_ROMANEIO
    AND NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, 0) <> :SEQUENCIAL_ROMANEIO
    AND NOT EXISTS (SELECT 1
                      FROM KORVA_VEN.ROMANEIO M
                     WHERE M.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
                       AND M.SEQUENCIAL_ROMANEIO_MESTRE = R.SEQUENCIAL_ROMANEIO)
  ORDER BY R.SEQUENCIAL_ROMANEIO
  LIMIT 1)sql"));
        outro->paramByName(QStringLiteral("ID_PESAGEM")).setAsFloat(IdPesagem);
        outro->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(SequencialRomaneio);
        outro->open();
        // Returns with what was gathered so far, so a cancelled weighing is still reported, but
        // the tare and category tests below are not reached.
        if (!outro->isEmpty())
            return problemas + QStringLiteral("A Pesagem informada já está relacionada ao Romaneio: ") +
                   outro->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asString() +
                   QStringLiteral(". Verifique!") + CRLF;
    }

    // The query turns a null tare into 0, so a missing tare and a zero one are the same problem.
    if (p->fieldByName(QStringLiteral("TARA")).asFloat() == 0)
        problemas += QStringLiteral("Esta Pesagem não possui a tara informada!") + CRLF;

    // The category matters only where the company's parameter is explicitly 0; a null parameter
    // skips this problem, just as a 1 does.
    const db::Field& desabilitar = p->fieldByName(QStringLiteral("DESABILITAR_PESAGEM_BALANCAO"));
    if (p->fieldByName(QStringLiteral("CONFERE_FATURAMENTO")).asInteger() == 0 && !desabilitar.isNull() &&
        desabilitar.asInteger() == 0)
        problemas += QStringLiteral("A categoria desta Pesagem não está configurada para estar disponível no "
                                    "Fechamento de Expedição! Verifique!");
    return problemas;
}

// The employee is found by the database session's user name in upper case, not by an argument. A
// null permission counts as granted, but a user without an employee row is refused.
void VerificaPermissaoCTe()
{
    Consulta c(QStringLiteral(R"sql(Select nvl(cte_permitir_faturar,1) cte_permitir_faturar
  from korva_rh.funcionario
 where username = TRIM(upper(session_user)))sql"));
    c->open();
    if (!c->isEmpty() && c->fieldByName(QStringLiteral("cte_permitir_faturar")).asInteger() != 0)
        return;
    ui::Dialogs::instance().warning(
        QStringLiteral("O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba "
                       "\"Permissões\" sub-aba \"CTe\". Por Favor Verifique!"));
    // Abort shows nothing itself, so the warning must come before it.
    ui::Abort();
}

// A zero ValorImposto selects operacao_st_dief_sem, any other value operacao_st_dief. The type
// list is pasted because one bound parameter stands for a single value, not for the list inside
// the in clause.
QVariant OperacaoSTDief(const QString& TiposNatureza, double CodigoNatureza, double ValorImposto)
{
    // decode's value and search share one type here: the 0 is cast too.
    Consulta c(QStringLiteral(" SELECT decode(:p_valorImposto::numeric, 0::numeric, o.operacao_st_dief_sem, "
                              "o.operacao_st_dief) operacao_st_dief FROM korva_mat.natureza_operacao o "
                              "WHERE o.tipo_natureza in (") +
               TiposNatureza + QStringLiteral(") AND o.codigo_natureza_operacao = :p_codigo_natureza"));
    c->paramByName(QStringLiteral("p_valorImposto")).setAsFloat(ValorImposto);
    c->paramByName(QStringLiteral("p_codigo_natureza")).setAsFloat(CodigoNatureza);
    c->open();
    // No matching operation gives an invalid QVariant; a row found with an empty column goes
    // through the return below instead.
    if (c->isEmpty())
        return {};
    return c->field(0).value();
}

// The decision is made by the database function, and its number is returned unchanged. Only the
// date of DataVencimento is sent; its time of day is dropped.
int VerificaLiberacaoVencimento(double CodigoEmpresa, double CodigoFornecedor, const QString& NumeroTitulo,
                                const QString& UsuarioLiberado, const QDateTime& DataVencimento)
{
    Consulta c(QStringLiteral(R"sql(select korva_fin.pkg_titulo_pagar__liberacaovencimentopagar(:codigo_empresa, :codigo_fornecedor,
         :numero_titulo, :usuario_liberado, :data_vencimento) LIBERACAO
  from korva.dual)sql"));
    c->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(CodigoEmpresa);
    c->paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(CodigoFornecedor);
    c->paramByName(QStringLiteral("numero_titulo")).setAsString(NumeroTitulo);
    c->paramByName(QStringLiteral("usuario_liberado")).setAsString(UsuarioLiberado);
    c->paramByName(QStringLiteral("data_vencimento")).setAsDate(DataVencimento.date());
    c->open();
    return int(c->fieldByName(QStringLiteral("LIBERACAO")).asInteger());
}

// The formatting rule lives in the database function. It is selected from the configuration table,
// so an empty table yields empty text, and with several rows the first is taken.
QString FormataNumeroTitulo(double CodigoEmpresa, const QString& NumeroTitulo, double Parcela,
                            const QString& Separador, const QString& Formato)
{
    Consulta c(QStringLiteral(R"sql(select korva_fin.pkg_titulo_receber__formatanumerotituloreceber(:p_codigo_empresa, :p_numero_titulo, :p_parcela, :p_separador, :p_formato) RETORNO
  from korva.config_korva)sql"));
    c->paramByName(QStringLiteral("p_codigo_empresa")).setAsFloat(CodigoEmpresa);
    c->paramByName(QStringLiteral("p_numero_titulo")).setAsString(NumeroTitulo);
    c->paramByName(QStringLiteral("p_parcela")).setAsFloat(Parcela);
    c->paramByName(QStringLiteral("p_separador")).setAsString(Separador);
    c->paramByName(QStringLiteral("p_formato")).setAsString(Formato);
    c->open();
    if (c->isEmpty())
        return {};
    return c->fieldByName(QStringLiteral("RETORNO")).asString();
}

} // namespace korva
