/*
 * Finds the tax rule that fits an inbound item best, and decides whether automatic entry taxes
 * apply to it. For each tax, textoRegra turns a table of levels into one SQL text, built once, in
 * which an earlier level outranks a later one. The RetornaRegra functions bind the item's data to
 * that text and run it through busca, which returns the winning row's values in column order, or a
 * single 0 when there is none. The configuration readers supply the switch and the start date that
 * DecideImpostoEntradaAutomatico takes as arguments.
 */
#include "inbound/tax_rules/U_RegraImpostoEntrada.h"

#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace korva {

namespace {

// A level's condition on one column: "=" the argument, "unset" (null or 0),
// or none. "=" is written over coalesce so that one index on coalesce(column,
// 0) serves both kinds of level; "IS NOT NULL" keeps a null from matching an
// argument of 0.
enum Cond { Igual, Vazio, Qualquer, IgualOuVazioNvl, NvlIgual };

struct Coluna {
    const char* coluna;
    const char* parametro;
};

// The kinds differ in how they treat null. For an argument of 0, Igual accepts only a stored 0,
// while NvlIgual and IgualOuVazioNvl also accept a null column. For an argument of 2, all three
// accept only a stored 2. IgualOuVazioNvl differs from NvlIgual just for a null argument, which it
// takes as 0.
QString condicao(Cond c, const Coluna& col)
{
    const QString k = QStringLiteral("coalesce(i.%1, 0)").arg(QLatin1String(col.coluna));
    const QString p = QStringLiteral("CAST(:%1 AS numeric)").arg(QLatin1String(col.parametro));
    switch (c) {
    case Igual: return QStringLiteral("%1 = %2 AND i.%3 IS NOT NULL").arg(k, p, QLatin1String(col.coluna));
    case Vazio: return k + QStringLiteral(" = 0");
    case IgualOuVazioNvl: return QStringLiteral("%1 = coalesce(%2, 0)").arg(k, p);
    case NvlIgual: return QStringLiteral("%1 = %2").arg(k, p);
    case Qualquer: break;
    }
    return {};
}

// One lookup's text: a sub-select per level, each with its constant
// prioridade, the lowest level first and the lowest rule id within a level.
QString textoRegra(const char* tabela, const char* chave, const QStringList& colunas, const QString& comum,
                   std::initializer_list<Coluna> niveis, std::initializer_list<std::initializer_list<Cond>> linhas)
{
    QStringList partes;
    int prioridade = 0;
    for (const auto& linha : linhas) {
        QStringList conds{comum};
        auto col = niveis.begin();
        for (Cond c : linha) {
            // The column advances with every condition, even for Qualquer, which adds no text. A
            // level may therefore not list more conditions than niveis has columns.
            const QString t = condicao(c, *col++);
            if (!t.isEmpty())
                conds << t;
        }
        // The conditions are appended after the arg calls, so their text is never searched for
        // place markers.
        partes << QStringLiteral("SELECT i.*, %1 AS prioridade FROM %2 i WHERE ").arg(++prioridade).arg(QLatin1String(tabela))
                      + conds.join(QStringLiteral("\n   AND "));
    }
    // A rule may come out of several levels; UNION ALL keeps the copies and LIMIT 1 takes the one
    // with the lowest prioridade. If rules 40 and 12 match at level 2 and rule 90 at level 1, rule
    // 90 wins; without it, rule 12 does. prioridade itself is not among the returned columns.
    return QStringLiteral("SELECT %1\n  FROM (%2) regra\n ORDER BY prioridade, %3\n LIMIT 1")
        .arg(colunas.join(QStringLiteral(", ")), partes.join(QStringLiteral("\n UNION ALL\n")), QLatin1String(chave));
}

// Both ends are inclusive and compared by whole days: a rule ending on the 31st at 00:00 still
// covers an entry on the 31st at 15:40. A null end is open, and a null entry date matches only
// rules with both ends open.
const QString kValidade = QStringLiteral(
    "(i.data_inicial IS NULL OR date_trunc('day', CAST(:Data_entrada AS timestamp)) >= date_trunc('day', i.data_inicial))"
    "\n   AND (i.data_final IS NULL OR date_trunc('day', CAST(:Data_entrada AS timestamp)) <= date_trunc('day', i.data_final))");

// busca returns values by position, so the order of these lists is what callers index by. The rate
// is at index 10 here, at 6 for IPI, and at 9 and 10 for PIS and COFINS; a column inserted in the
// middle shifts all that follow.
const QStringList kColunasICMS = {
    u"id_parametro_imp_ent_icms"_s, u"sequencial_categoria_entrada"_s, u"uf_origem"_s, u"uf_destino"_s,
    u"natureza_estabelecimento"_s, u"enquadramento_estabelecimento"_s, u"data_inicial"_s, u"data_final"_s,
    u"codigo_natureza_operacao"_s, u"codigo_situacao_tributaria"_s, u"aliquota"_s, u"aliquota_reducao"_s,
    u"perc_st_interno"_s, u"perc_st_mva"_s, u"perc_st_reducao"_s, u"aliquota_diferimento"_s,
    u"usuario_criacao"_s, u"data_criacao"_s, u"usuario_alteracao"_s, u"data_alteracao"_s,
    u"id_classificacao_fiscal"_s, u"aliquota_diferencial"_s, u"credita_icms"_s, u"credita_icms_st"_s,
    u"credita_diferencial_aliquota"_s, u"formato_icms_st_retido"_s, u"aliquota_origem"_s,
    u"aliquota_icms_interno"_s};
const QStringList kColunasIPI = {
    u"id_parametro_imp_ent_ipi"_s, u"sequencial_categoria_entrada"_s, u"id_entidade"_s, u"data_inicial"_s,
    u"data_final"_s, u"codigo_situacao_tributaria"_s, u"aliquota"_s, u"usuario_criacao"_s, u"data_criacao"_s,
    u"usuario_alteracao"_s, u"data_alteracao"_s, u"id_classificacao_fiscal"_s, u"credita_ipi"_s,
    u"debita_ipi"_s};
const QStringList kColunasPISCOFINS = {
    u"id_parametro_imp_ent_piscofins"_s, u"sequencial_categoria_entrada"_s, u"enquadramento_estabelecimento"_s,
    u"id_entidade"_s, u"data_inicial"_s, u"data_final"_s, u"codigo_base_credito"_s, u"codigo_tipo_credito"_s,
    u"codigo_situacao_tributaria"_s, u"aliquota_pis"_s, u"aliquota_cofins"_s, u"credito_presumido"_s,
    u"usuario_criacao"_s, u"data_criacao"_s, u"usuario_alteracao"_s, u"data_alteracao"_s,
    u"id_classificacao_fiscal"_s, u"credita_pis"_s, u"credita_cofins"_s};

} // namespace

const QString& SqlRegraICMS()
{
    // Category and both states must match at every level; the eight levels are all the set or
    // unset combinations of the other three columns. A rule with only the establishment's nature
    // set (level 5) beats one with only the NCM set (level 6). A rule set to a different value
    // matches no level.
    static const QString t = textoRegra(
        "korva_fis.parametro_imp_ent_icms", "id_parametro_imp_ent_icms", kColunasICMS,
        QStringLiteral("i.sequencial_categoria_entrada = :sequencial_categoria_entrada AND i.uf_origem = :uf_origem"
                       " AND i.uf_destino = :uf_destino\n   AND ")
            + kValidade,
        {{"natureza_estabelecimento", "natureza_estabelecimento"},
         {"enquadramento_estabelecimento", "enquadramento_estabelecimento"},
         {"id_classificacao_fiscal", "id_classificacao_fiscal"}},
        {{Igual, Igual, Igual},
         {Igual, Igual, Vazio},
         {Igual, Vazio, Igual},
         {Vazio, Igual, Igual},
         {Igual, Vazio, Vazio},
         {Vazio, Vazio, Igual},
         {Vazio, Igual, Vazio},
         {Vazio, Vazio, Vazio}});
    return t;
}

const QString& SqlRegraIPI()
{
    // The supplier counts only at the first level. The other two put no condition on it, so they
    // also admit rules that name some supplier, and the lowest id decides.
    static const QString t = textoRegra(
        "korva_fis.parametro_imp_ent_ipi", "id_parametro_imp_ent_ipi", kColunasIPI,
        QStringLiteral("i.sequencial_categoria_entrada = :sequencial_categoria_entrada\n   AND ") + kValidade,
        {{"id_classificacao_fiscal", "id_classificacao_fiscal"}, {"id_entidade", "id_entidade"}},
        {{Igual, Igual}, {Igual, Qualquer}, {Vazio, Qualquer}});
    return t;
}

const QString& SqlRegraPISCOFINS()
{
    // Within the NCM, the order is: legal type and supplier, legal type with no supplier set,
    // supplier with no legal type set, then the NCM alone. Rules without an NCM come last,
    // whatever their other columns hold.
    static const QString t = textoRegra(
        "korva_fis.parametro_imp_ent_piscofins", "id_parametro_imp_ent_piscofins", kColunasPISCOFINS,
        QStringLiteral("i.sequencial_categoria_entrada = :sequencial_categoria_entrada\n   AND ") + kValidade,
        {{"id_classificacao_fiscal", "id_classificacao_fiscal"},
         {"enquadramento_estabelecimento", "enquadramento_estabelecimento"},
         {"id_entidade", "id_entidade"}},
        {{Igual, IgualOuVazioNvl, NvlIgual},
         {Igual, IgualOuVazioNvl, Vazio},
         {Igual, Vazio, Igual},
         {Igual, Qualquer, Qualquer},
         {Vazio, Qualquer, Qualquer}});
    return t;
}

namespace {

TRetornaRegra semRegra()
{
    // A found rule has its id in this first position, followed by its other columns.
    return TRetornaRegra{QVariant(0)};
}

// Runs a lookup under a savepoint of the open transaction (plainly without
// one): a failure is the caller's "no rule", never its aborted transaction.
template <typename Liga>
TRetornaRegra busca(const QString& sql, Liga liga)
{
    db::Session* sessao = db::Session::defaultSession();
    if (!sessao)
        return semRegra();
    TRetornaRegra regra = semRegra();
    try {
        sessao->savepointCall([&] {
            db::Query q(nullptr, sessao);
            // One plan for every item: its planning cost more than its run,
            // and the levels' indexes serve whatever the values.
            q.setPlanMode(db::PlanMode::Generic);
            q.setSql(sql);
            liga(q);
            q.open();
            if (q.eof())
                return;
            // The row is collected apart and assigned only when complete; leaving early on an
            // empty result keeps the initial "no rule".
            TRetornaRegra linha;
            for (int i = 0; i < q.fieldCount(); ++i)
                linha << q.value(i);
            regra = linha;
        });
    } catch (...) {
        return semRegra();
    }
    return regra;
}

} // namespace

bool UtilizaImpostoEntradaAutomatico()
{
    db::Query q(nullptr, db::Session::defaultSession());
    q.setSql(QStringLiteral("SELECT CASE WHEN inicio_imposto_entrada_auto IS NOT NULL THEN 1 ELSE 0 END"
                            " imposto_entrada_automatico FROM korva.config_korva"));
    q.open();
    // The switch is on when a start date is configured; an empty table means off. Unlike the rule
    // lookups, a failing query raises to the caller.
    return !q.eof() && q.fieldByName(QStringLiteral("imposto_entrada_automatico")).asInteger() == 1;
}

QVariant RetornaInicioImpostoEntradaAuto()
{
    db::Query q(nullptr, db::Session::defaultSession());
    q.setSql(QStringLiteral("SELECT inicio_imposto_entrada_auto FROM korva.config_korva"));
    q.open();
    if (q.eof())
        return QVariant();
    const db::Field& f = q.fieldByName(QStringLiteral("inicio_imposto_entrada_auto"));
    // An invalid QVariant means no configuration row, and this fixed date means a row without a
    // start date. In that second case UtilizaImpostoEntradaAutomatico returns false.
    if (f.isNull())
        return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    return f.asDateTime();
}

TRetornaRegra RetornaRegraICMS(int sequencial_categoria_entrada, const QString& uf_origem, const QString& uf_destino,
                               int natureza_estabelecimento, int enquadramento_estabelecimento,
                               int id_classificacao_fiscal, const QDateTime& Data_entrada)
{
    // Data_entrada is bound once by name, although the text repeats it in every level.
    return busca(SqlRegraICMS(), [&](db::Query& q) {
        q.paramByName(QStringLiteral("sequencial_categoria_entrada")).setAsInteger(sequencial_categoria_entrada);
        q.paramByName(QStringLiteral("uf_origem")).setAsString(uf_origem);
        q.paramByName(QStringLiteral("uf_destino")).setAsString(uf_destino);
        q.paramByName(QStringLiteral("natureza_estabelecimento")).setAsInteger(natureza_estabelecimento);
        q.paramByName(QStringLiteral("enquadramento_estabelecimento")).setAsInteger(enquadramento_estabelecimento);
        q.paramByName(QStringLiteral("id_classificacao_fiscal")).setAsInteger(id_classificacao_fiscal);
        q.paramByName(QStringLiteral("Data_entrada")).setAsDateTime(Data_entrada);
    });
}

TRetornaRegra RetornaRegraIPI(int sequencial_categoria_entrada, int id_classificacao_fiscal, int id_entidade,
                              const QDateTime& Data_entrada)
{
    return busca(SqlRegraIPI(), [&](db::Query& q) {
        q.paramByName(QStringLiteral("sequencial_categoria_entrada")).setAsInteger(sequencial_categoria_entrada);
        q.paramByName(QStringLiteral("id_classificacao_fiscal")).setAsInteger(id_classificacao_fiscal);
        q.paramByName(QStringLiteral("id_entidade")).setAsInteger(id_entidade);
        q.paramByName(QStringLiteral("Data_entrada")).setAsDateTime(Data_entrada);
    });
}

TRetornaRegra RetornaRegraPISCOFINS(int sequencial_categoria_entrada, int id_classificacao_fiscal,
                                    int enquadramento_estabelecimento, int id_entidade,
                                    const QDateTime& Data_entrada)
{
    // The NCM id comes before enquadramento_estabelecimento here, but after it in
    // RetornaRegraICMS. All are ints, so swapped arguments would compile unnoticed.
    return busca(SqlRegraPISCOFINS(), [&](db::Query& q) {
        q.paramByName(QStringLiteral("sequencial_categoria_entrada")).setAsInteger(sequencial_categoria_entrada);
        q.paramByName(QStringLiteral("id_classificacao_fiscal")).setAsInteger(id_classificacao_fiscal);
        q.paramByName(QStringLiteral("enquadramento_estabelecimento")).setAsInteger(enquadramento_estabelecimento);
        q.paramByName(QStringLiteral("id_entidade")).setAsInteger(id_entidade);
        q.paramByName(QStringLiteral("Data_entrada")).setAsDateTime(Data_entrada);
    });
}

DecisaoImpostoEntrada DecideImpostoEntradaAutomatico(bool utiliza, const QVariant& inicio,
                                                     const QDateTime& dataEntrada)
{
    DecisaoImpostoEntrada d;
    d.vImpostoEntradaAutomatico = utiliza;
    if (!utiliza)
        return d;
    d.vDataImpostoEntradaAutomatico = inicio;
    // Only the days are compared: with a start on the 10th at 18:00, an entry on the 10th at 08:00
    // is automatic and one on the 9th is not. An invalid entry date also turns it off, yet the
    // start date stays in the result.
    const QDate desde = inicio.toDateTime().date();
    if (!dataEntrada.isValid() || dataEntrada.date() < desde) {
        d.vImpostoEntradaAutomatico = false;
        return d;
    }
    // Reached only when automatic taxes apply, so the button to view the rules goes with them.
    d.btnVisualizaRegrasImpostosVisivel = true;
    return d;
}

} // namespace korva
