/*
 * Decides whether a boleto number range has run out by comparing the next number with the last one
 * granted to the account, and tells the user when the end is reached or near. AcabouFaixaNN reads
 * the counter and the limit in one query, picks the message and hands it to a modal window. Its
 * result is set before the window opens, so a failure there does not change the answer.
 */
#include "banking/FaixaNossoNumero.h"

#include "banking/U_MensagemNossoNumero.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Query.h"
#include "db/Session.h"
#include "ui/Dialogs.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace korva {

namespace {

// The counter is the bank's when numbering is by bank ('B', also taken for null) and the account's
// when it is 'C'; the limits come from the account in both cases. The joins go through the agency,
// so an account of another bank gives no row.
const QString FaixaConta = uR"sql(select /*PRG# 4405*/ nvl(b.tipo_numeracao_boleto, 'B') tipo_numeracao_boleto,
       case nvl(b.tipo_numeracao_boleto, 'B') when 'B' then nvl(b.numero_boleto, 0)
                                              when 'C' then nvl(cc.numero_boleto, 0) end numero_boleto,
       b.nome nome_banco,
       concat(cc.numero_conta, '-', cc.digito, '(', cc.nome, ')') nome_conta,
       cc.nosso_numero_ini, cc.nosso_numero_fim, cc.flag_mensagem, cc.quantidade_resta_msg
  from korva_fin.banco b
  join korva_fin.agencia a on a.codigo_banco = b.codigo_banco
  join korva_fin.conta_corrente cc on cc.sequencial_agencia = a.sequencial_agencia
 where b.codigo_banco = :CODIGO_BANCO
   and cc.sequencial_conta_corrente = :SEQ_NUMERO_CONTA)sql"_s;

void mostra(const QString& texto, const QVariant& conta)
{
    auto f = std::make_unique<TF_MensagemNossoNumero>();
    F_MensagemNossoNumero = f.get();
    f->lblMensagem->setText(texto);
    f->SeqNumeroConta = conta;
    ui::Dialogs::instance().showModal(f.get());
}

} // namespace

bool AcabouFaixaNN(const QVariant& CodigoBanco, const QVariant& SeqContaCorrente)
{
    bool acabou = false;
    // Every failure is swallowed: the answer is what was set before it. The
    // query runs under a savepoint so that an open transaction stays usable.
    try {
        db::Query q;
        q.setSql(FaixaConta);
        q.paramByName(u"CODIGO_BANCO"_s).setValue(CodigoBanco);
        q.paramByName(u"SEQ_NUMERO_CONTA"_s).setValue(SeqContaCorrente);
        db::Session::defaultSession()->savepointCall([&] { q.open(); });
        if (q.isEmpty() || q.fieldByName(u"NOSSO_NUMERO_FIM"_s).isNull())
            return false;
        const double numero = q.fieldByName(u"NUMERO_BOLETO"_s).asFloat();
        const double fim = q.fieldByName(u"NOSSO_NUMERO_FIM"_s).asFloat();
        const double proximo = numero + 1;
        const bool porBanco = q.fieldByName(u"TIPO_NUMERACAO_BOLETO"_s).asString() == u"B";
        const QString conta = u"da conta corrente "_s + q.fieldByName(u"NOME_CONTA"_s).asString();
        QString primeira;
        // With a limit of 100, counter 99 makes the next number 100: it warns but answers false,
        // since 100 itself is still within the range. Counter 100 makes it 101, and the answer is
        // true.
        if (fim <= proximo) {
            acabou = fim < proximo;
            primeira = u"A faixa de nosso-número "_s + (porBanco ? u"acabou!"_s : conta + u" acabou!"_s);
        } else if (numero + q.fieldByName(u"QUANTIDADE_RESTA_MSG"_s).asFloat() >= fim
                   && q.fieldByName(u"FLAG_MENSAGEM"_s).asFloat() == 1) {
            // With a limit of 1000 and a margin of 50, this warning starts at counter 950, and
            // only for accounts whose FLAG_MENSAGEM is 1.
            primeira = u"A faixa de nosso-número atual "_s
                       + (porBanco ? u"está acabando!!"_s : conta + u" está acabando!!"_s);
        } else {
            return false;
        }
        mostra(primeira + u"\r"_s + u"Nosso-Número: "_s + u" Atual  -> "_s + db::floatToStr(proximo)
                   + u" Limite -> "_s + q.fieldByName(u"NOSSO_NUMERO_FIM"_s).asString() + u"\r"_s
                   + u"Entre em contato com o Banco "_s + q.fieldByName(u"NOME_BANCO"_s).asString()
                   + u", para obter uma nova faixa."_s,
               SeqContaCorrente);
    } catch (...) {
    }
    return acabou;
}

} // namespace korva
