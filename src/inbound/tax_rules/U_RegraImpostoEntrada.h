#pragma once

#include <QDate>
#include <QDateTime>
#include <QVariant>
#include <QVariantList>

namespace korva {

// What a rule lookup gives: the rule's columns in its table's order (28 for
// ICMS, 14 for IPI, 19 for PIS/COFINS), or the single element 0 when no rule
// applies. Callers test element 0 > 0.
using TRetornaRegra = QVariantList;

// The automatic inbound tax rules are on (a start date is configured).
bool UtilizaImpostoEntradaAutomatico();
// The start date; Null without a configuration row, the date 0 (30/12/1899)
// when the column is null.
QVariant RetornaInicioImpostoEntradaAuto();

// The most specific rule valid on the entry date (whole days). None of them
// raises: a database error gives the same single 0 as no rule, and the
// caller's open transaction survives it.
TRetornaRegra RetornaRegraICMS(int sequencial_categoria_entrada, const QString& uf_origem, const QString& uf_destino,
                               int natureza_estabelecimento, int enquadramento_estabelecimento,
                               int id_classificacao_fiscal, const QDateTime& Data_entrada);
TRetornaRegra RetornaRegraIPI(int sequencial_categoria_entrada, int id_classificacao_fiscal, int id_entidade,
                              const QDateTime& Data_entrada);
TRetornaRegra RetornaRegraPISCOFINS(int sequencial_categoria_entrada, int id_classificacao_fiscal,
                                    int enquadramento_estabelecimento, int id_entidade,
                                    const QDateTime& Data_entrada);

// The lookups' texts, for the plans of their bench.
const QString& SqlRegraICMS();
const QString& SqlRegraIPI();
const QString& SqlRegraPISCOFINS();

// The mapping screens' switch for one document (HabilitaDesabilitaImposto-
// EntradaAutomatico without its columns): the rules apply when they are on
// and the entry date is not before the start, by whole days; an empty entry
// date is before any start. The rules button shows exactly when they apply.
struct DecisaoImpostoEntrada {
    bool vImpostoEntradaAutomatico = false;
    QVariant vDataImpostoEntradaAutomatico;
    bool btnVisualizaRegrasImpostosVisivel = false;
};
DecisaoImpostoEntrada DecideImpostoEntradaAutomatico(bool utiliza, const QVariant& inicio,
                                                     const QDateTime& dataEntrada);

} // namespace korva
