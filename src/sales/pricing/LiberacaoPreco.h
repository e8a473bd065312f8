#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace korva {

namespace db {
class Field;
class Query;
}

// The table price a release departs from: the product's row on the table
// (by quantity range when the table varies by sold unit) with the
// condition's surcharge and discount limit.
struct PrecoTabela {
    bool achou = false;
    double preco = 0;
    double precoCusto = 0;
    int vendaLiberada = 0;
};
PrecoTabela ConsultaPrecoTabela(double tabela, double produto, double condicao, double quantidade);

// The discount of a release below its table price, both taken to 2 places.
struct DescontoLiberacao {
    double percentual = 0;
    double valor = 0;
};
DescontoLiberacao CalculaDesconto(double precoTabela, double precoLiberado);

// One band of the releasing user: "V" bounds a value, any other kind a
// percentage; both bounds are inside.
struct FaixaLiberacao {
    double minimo = 0;
    double maximo = 0;
    QString tipo;
};

enum class ModoFaixa {
    Liberacao, // saving one release: records the user, may mark it out of band
    Aviso,     // leaving the released price: only tells
    PorTipo,   // the sheet: the bands aggregated per kind, the last decides
};

struct ResultadoFaixa {
    bool cancela = false;       // refused: the message and the silent cancel
    bool foraAlcada = false;    // accepted out of the user's bands
    bool registraUsuario = false;
    QString mensagem;           // shown when not empty
};
// The walk over the user's bands (ordered by minimum) for a release below
// its table price; permiteFora is the user's out-of-band right.
ResultadoFaixa AvaliaFaixas(const QList<FaixaLiberacao>& faixas, bool permiteFora, double precoTabela,
                            double precoLiberado, ModoFaixa modo);

// The bands of the session's user, as the mode reads them.
QList<FaixaLiberacao> FaixasDoUsuario(ModoFaixa modo);
// PERMITE_PREC_FORA_FX_LIBERACAO of the session's user (one column
// "PERMITE_PREC_FORA_FX_LIBERACAO"), read afresh by PermiteForaFaixa.
QString SqlPermissaoForaFaixa();
bool PermiteForaFaixa(db::Query& permissao);

// The band check of a release: shows its message; a refusal aborts
// silently. In the release mode the user goes into `usuario` and the mark
// into `foraAlcada` (either may be null). The right is read through the
// screen's permission query when it gives one.
void VerificaFaixaLiberacao(double precoTabela, double precoLiberado, ModoFaixa modo, db::Field* usuario,
                            db::Field* foraAlcada, db::Query* permissao = nullptr);

// The condition is allowed for the customer's situation and accepted by
// the table ("CA" its list, "CO" its item prices, "UN" any); a missing
// condition is never valid.
bool CondicaoValida(const QVariant& cliente, const QVariant& tabela, const QVariant& condicao);
// The conditions valid for the customer and table (SQL expressions: binds
// or stored numbers): for a search "Descrição" and "Código", otherwise
// CODIGO_CONDICAO_PAGAMENTO, DESCRICAO and PRINCIPAL, the main ones first.
QString SqlCondicoesValidas(const QString& cliente, const QString& tabela, bool pesquisa);

} // namespace korva
