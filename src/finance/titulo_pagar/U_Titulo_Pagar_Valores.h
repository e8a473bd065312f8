#pragma once

#include <QDate>
#include <QString>

namespace korva {
namespace db {
class Session;
}

namespace titulo_pagar {

// The amounts of a title that the net amount of today reads.
struct Valores {
    double valor = 0;
    double abatimento = 0;
    QDate dataVencimentoOriginal; // invalid: none
    double multa = 0;
    double moraDiaria = 0;
    double valorJuros = 0;
    double desconto = 0;
    QString descTipoDesconto; // "%" or "$"
    QDate dataDesconto;
    double descontoDiario = 0;
    double taxaBoleto = 0;
    bool liquidado = false; // DATA_BAIXA set
};

// The net amount due on hoje, unrounded: fine and daily interest past the due
// date (on a Monday, a due date of the weekend before counts as that Monday),
// the discount while its date holds, the daily discount before the due date,
// the boleto fee. Without a due date there is no fine, interest or daily discount.
double CalculaValorAtualizado(const Valores& v, const QDate& hoje);

// Q_Baixa as designed: the title's payments (with the "/*FILTRO*/" marker),
// invoice payments, those awaiting approval, reversed payments as they were
// and their reversals; parameters sequencial and HOJE.
QString SqlBaixa();
// The settled gross amount of the title not tied to a payment modality, net
// of reversals.
double SomaBaixasSemModalidade(db::Session& Sessao, double Chave, const QDate& Hoje);

} // namespace titulo_pagar
} // namespace korva
