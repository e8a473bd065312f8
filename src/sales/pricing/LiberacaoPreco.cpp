// What the price-release screens share: the table price of a release, its
// discount, the user's bands and the condition a release may carry.
#include "sales/pricing/LiberacaoPreco.h"

#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Query.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"
#include "core/Utf8.h"

namespace korva {

namespace {

const char* const kSemPermissao = "Usuário não tem permissão para liberação de preço.";

} // namespace

// Leaves achou unset when the database returns no row, so callers must test it before using the
// prices. The quantity is bound to the parameter named UNIDADE.
PrecoTabela ConsultaPrecoTabela(double tabela, double produto, double condicao, double quantidade)
{
    db::Query q;
    // The database's own rule, the one its check of a release reads.
    q.setSql(QStringLiteral("SELECT /*PRG#295*/ PRECO, PRECO_CUSTO, VENDA_LIBERADA FROM "
                            "KORVA_VEN.PKG_TABELA_PRECO__PRECO_LIBERACAO(:TABELA, :PRODUTO, :CONDICAO, :UNIDADE)"));
    q.paramByName(QStringLiteral("TABELA")).setAsFloat(tabela);
    q.paramByName(QStringLiteral("PRODUTO")).setAsFloat(produto);
    q.paramByName(QStringLiteral("CONDICAO")).setAsFloat(condicao);
    q.paramByName(QStringLiteral("UNIDADE")).setAsFloat(quantidade);
    q.open();
    PrecoTabela p;
    if (q.isEmpty())
        return p;
    p.achou = true;
    p.preco = q.fieldByName(QStringLiteral("PRECO")).asFloat();
    p.precoCusto = q.fieldByName(QStringLiteral("PRECO_CUSTO")).asFloat();
    p.vendaLiberada = int(q.fieldByName(QStringLiteral("VENDA_LIBERADA")).asInteger());
    return p;
}

// Returns the discount both as a percentage and as an amount. A table price of 30 released at 20
// gives 33.33 and 10. A released price equal to or above the table price gives the default result,
// and that early return also keeps two zero prices away from the division.
DescontoLiberacao CalculaDesconto(double precoTabela, double precoLiberado)
{
    DescontoLiberacao d;
    if (precoTabela <= precoLiberado)
        return d;
    // Arredonda (ties to even), as the price release's rule names it.
    d.percentual = Arredonda((precoTabela - precoLiberado) / precoTabela * 100, 2);
    d.valor = Arredonda(precoTabela - precoLiberado, 2);
    return d;
}

// Decides without touching the screen or the database: the result only carries a message and
// flags, which VerificaFaixaLiberacao acts on. A price at or above the table price needs no
// permission and returns the default result.
ResultadoFaixa AvaliaFaixas(const QList<FaixaLiberacao>& faixas, bool permiteFora, double precoTabela,
                            double precoLiberado, ModoFaixa modo)
{
    ResultadoFaixa r;
    if (precoTabela <= precoLiberado)
        return r;
    const DescontoLiberacao d = CalculaDesconto(precoTabela, precoLiberado);
    const bool aviso = modo == ModoFaixa::Aviso;
    // Builds the refusal text from the band passed in: type V quotes the released price, other
    // types the discount percentage, and null gives the general message. In Aviso mode the message
    // is set but cancela stays false, so the user is warned and may go on.
    const auto recusa = [&](const FaixaLiberacao* f) {
        r.mensagem = !f ? S(kSemPermissao)
                     : f->tipo == QLatin1String("V")
                         ? S("Usuário não tem permissão de liberação de preço de R$ ")
                               + db::formatFloat(QStringLiteral("##,###,##0.0000"), precoLiberado)
                         : S("Usuário não tem permissão de liberação de preço de ") + db::floatToStr(d.percentual)
                               + u'%';
        r.cancela = !aviso;
    };
    // Accepts a discount outside the bands for a user who may exceed them. Aviso mode records
    // nothing; the other modes flag it as out of range, and only Liberacao also records the user.
    const auto fora = [&] {
        if (aviso)
            return;
        r.foraAlcada = true;
        r.registraUsuario = modo == ModoFaixa::Liberacao;
    };
    // With no bands the loop below would not run and the release would pass unchecked, so this
    // case is settled here.
    if (faixas.isEmpty()) {
        permiteFora ? fora() : recusa(nullptr);
        return r;
    }
    for (qsizetype i = 0; i < faixas.size(); ++i) {
        const FaixaLiberacao& f = faixas[i];
        // Each band is measured in its own unit, with both limits included. For 200 released at
        // 150, a percentage band of 0 to 10 misses at 25, while a following V band of 0 to 60
        // covers the amount of 50 and, in Liberacao mode, accepts the release and records the
        // user.
        const double medida = f.tipo == QLatin1String("V") ? d.valor : d.percentual;
        const bool cobre = f.minimo <= medida && medida <= f.maximo;
        const bool ultima = i == faixas.size() - 1;
        if (cobre && modo != ModoFaixa::PorTipo) {
            r.registraUsuario = modo == ModoFaixa::Liberacao;
            return r;
        }
        // A miss counts only on the last band, because a later one may still cover the discount.
        // That last band also chooses the wording of the refusal, so the order of the list
        // matters.
        if (!cobre && ultima)
            permiteFora ? fora() : recusa(&f);
    }
    return r;
}

QList<FaixaLiberacao> FaixasDoUsuario(ModoFaixa modo)
{
    db::Query q;
    const QString faixas = QStringLiteral(
        "SELECT F.PERCENTUAL_MINIMO, F.PERCENTUAL_MAXIMO, F.TIPO_FAIXA FROM KORVA_VEN.FAIXA_LIBERACAO_PRECO F "
        "JOIN KORVA_VEN.FAIXA_LIBERACAO_PRECO_USER U ON U.ID_FAIXA_LIBERACAO_PRECO = F.ID_FAIXA_LIBERACAO_PRECO "
        "WHERE TRIM(U.USUARIO) = TRIM(UPPER(SESSION_USER))");
    // Merges the user's bands into one per type, from the lowest minimum to the highest maximum.
    // Gaps disappear: 0 to 5 and 10 to 15 become 0 to 15, which also covers 7.
    if (modo == ModoFaixa::PorTipo)
        q.setSql(QStringLiteral("SELECT /*PRG#295*/ MIN(PERCENTUAL_MINIMO) PERCENTUAL_MINIMO, MAX(PERCENTUAL_MAXIMO) "
                                "PERCENTUAL_MAXIMO, TIPO_FAIXA FROM (")
                 + faixas + QStringLiteral(") F GROUP BY TIPO_FAIXA ORDER BY 1"));
    else
        q.setSql(QStringLiteral("SELECT /*PRG#295*/ * FROM (") + faixas + QStringLiteral(") F ORDER BY 1"));
    q.open();
    QList<FaixaLiberacao> r;
    for (q.first(); !q.eof(); q.next())
        r.append({q.fieldByName(QStringLiteral("PERCENTUAL_MINIMO")).asFloat(),
                  q.fieldByName(QStringLiteral("PERCENTUAL_MAXIMO")).asFloat(),
                  q.fieldByName(QStringLiteral("TIPO_FAIXA")).asString()});
    return r;
}

QString SqlPermissaoForaFaixa()
{
    return QStringLiteral("SELECT /*PRG#295*/ PERMITE_PREC_FORA_FX_LIBERACAO FROM KORVA_RH.FUNCIONARIO "
                          "WHERE USERNAME = TRIM(UPPER(SESSION_USER))");
}

// Reopens the query on every call, so a reused one reads the current permission. Its SQL must
// already be set, normally from SqlPermissaoForaFaixa. A user without an employee row gets no
// permission.
bool PermiteForaFaixa(db::Query& permissao)
{
    permissao.close();
    permissao.open();
    return !permissao.isEmpty()
           && permissao.fieldByName(QStringLiteral("PERMITE_PREC_FORA_FX_LIBERACAO")).asFloat() != 0;
}

// Runs the whole check for the session user: reads bands and permission, evaluates them, shows any
// message, then aborts or fills the fields. Both fields are optional and null skips them.
void VerificaFaixaLiberacao(double precoTabela, double precoLiberado, ModoFaixa modo, db::Field* usuario,
                            db::Field* foraAlcada, db::Query* permissao)
{
    if (precoTabela <= precoLiberado)
        return;
    // Declared outside the if because permissao may point to it until the evaluation below is
    // done.
    db::Query propria;
    if (!permissao) {
        propria.setSql(SqlPermissaoForaFaixa());
        permissao = &propria;
    }
    const ResultadoFaixa r =
        AvaliaFaixas(FaixasDoUsuario(modo), PermiteForaFaixa(*permissao), precoTabela, precoLiberado, modo);
    if (!r.mensagem.isEmpty())
        ui::Dialogs::instance().warning(r.mensagem);
    // A refusal never sets registraUsuario or foraAlcada, so neither field is written for a
    // cancelled release.
    if (r.cancela)
        ui::Abort();
    if (r.registraUsuario && usuario)
        usuario->setValue(UsuarioBanco());
    if (r.foraAlcada && foraAlcada)
        foraAlcada->setValue(1);
}

// Lists the payment conditions allowed by the client's situation and then by the table's type: CA
// requires a link to the condition, CO an item priced for it, and UN adds no restriction. The
// cliente and tabela arguments are inserted as SQL text, so they may be parameter names, as
// CondicaoValida passes. The search form has no ORDER BY, as its DISTINCT list lacks the sort
// columns; the other form puts principal conditions first.
QString SqlCondicoesValidas(const QString& cliente, const QString& tabela, bool pesquisa)
{
    const QString colunas = pesquisa ? QStringLiteral("DISTINCT CP.DESCRICAO \"Descrição\", CP.CODIGO_CONDICAO_PAGAMENTO \"Código\"")
                                     : QStringLiteral("CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO, NVL(CS.PRINCIPAL, 0) PRINCIPAL, "
                                                      "CP.SEQUENCIAL_CONDICAO_PAGAMENTO");
    return QStringLiteral(R"sql(SELECT /*PRG#295*/ %1
  FROM KORVA_FIN.CLIENTE C
  JOIN KORVA_FIN.CONDICAO_SITUACAO CS ON CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
  JOIN KORVA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO
  JOIN KORVA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = %3
 WHERE C.CODIGO_CLIENTE = %2
   AND ((T.TIPO_PRECO = 'CA' AND EXISTS (SELECT 1 FROM KORVA_VEN.TABELA_PRECO_CONDICAO TC
                                          WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                                            AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO))
     OR (T.TIPO_PRECO = 'CO' AND EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_PRECO IP
                                          WHERE IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                                            AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO))
     OR T.TIPO_PRECO = 'UN'))sql")
               .arg(colunas, cliente, tabela)
           + (pesquisa ? QString() : QStringLiteral(" ORDER BY NVL(CS.PRINCIPAL, 0) DESC, CP.SEQUENCIAL_CONDICAO_PAGAMENTO"));
}

bool CondicaoValida(const QVariant& cliente, const QVariant& tabela, const QVariant& condicao)
{
    db::Query q;
    // Needs the non-search form, the one that exposes SEQUENCIAL_CONDICAO_PAGAMENTO for the outer
    // filter.
    q.setSql(QStringLiteral("SELECT 1 FROM (") + SqlCondicoesValidas(QStringLiteral(":CLIENTE"), QStringLiteral(":TABELA"), false)
             + QStringLiteral(") V WHERE V.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO LIMIT 1"));
    q.paramByName(QStringLiteral("CLIENTE")).setAsFloat(cliente.toDouble());
    q.paramByName(QStringLiteral("TABELA")).setAsFloat(tabela.toDouble());
    // A null condition is looked up as 0, so it is valid only if the list contains a condition 0.
    q.paramByName(QStringLiteral("CONDICAO")).setAsFloat(condicao.isNull() ? 0 : condicao.toDouble());
    q.open();
    return !q.isEmpty();
}

} // namespace korva
