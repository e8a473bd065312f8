#pragma once

#include <QString>
#include <QVariant>

namespace korva {

// Who the price-table checks are for: the order's parties and company.
struct PartesPedido {
    QVariant cliente;       // CODIGO_CLIENTE
    QVariant representante; // CODIGO_REPRESENTANTE
    QVariant empresa;       // CODIGO_EMPRESA
    bool descentralizada = false;
};

// The price tables the order may use: the customer's own when it has any,
// else the representative's not cancelled. "L" gives the search's two
// columns. The customer code is put in from its stored number.
QString TabelasPrecoDoPedido(const QString& pTipo, const PartesPedido& p);

// The latest occurrence of the table with that number says "B". Of tables
// sharing a number, the company's when decentralised, else the lowest key.
bool TabelaBloqueada(const QVariant& numero, const PartesPedido& p);
// Its query (":NUMERO", ":EMPRESA" when decentralised).
QString SqlTabelaBloqueada(bool descentralizada);

struct TabelaAceita {
    bool achou = false;
    QVariant sequencial; // SEQUENCIAL_TABELA_PRECO
    QString tipoPreco, tipoQtdeNegociada;
    int variacaoUnidadeVendida = 0;
};
// The table with that number among the customer's own, else the
// representative's (the cancelled flag is not looked at).
TabelaAceita TabelaDoPedido(const QVariant& numero, const PartesPedido& p);

// The condition is allowed for the customer's situation in the company.
bool CondicaoAutorizada(const QVariant& sequencialCondicao, const PartesPedido& p);
bool CondicaoTemParcelas(const QVariant& sequencialCondicao);
// "CA" tables list their conditions, "CO" tables price items per condition,
// "UN" tables take any.
bool CondicaoDaTabela(const QVariant& sequencialCondicao, const QVariant& numero);

// The search of the conditions the customer and the table allow.
QString CondicoesDoPedido(const QVariant& numero, const PartesPedido& p);

} // namespace korva
