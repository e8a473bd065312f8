#pragma once

#include "print/RDprintTypes.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QObject;

namespace korva {

class TRDprint;
namespace db {
class Dataset;
class Query;
} // namespace db

// What every return-invoice layout shares: the returns the host selected
// under key 0 with their inbound invoice, customer and carrier, their items
// over the returned outbound invoices, the form number and the write-back.
namespace familia_nota_devolucao {

// The return query's switches, as the family varies it.
struct ConsultaDevolucao {
    // Further columns (expression, alias).
    std::vector<std::pair<QString, QString>> acrescenta;
    QString ordem = QStringLiteral("NOTA_ENTRADA.NOTA_ENTRADA"); // empty: the database's order
    // Columns read from another expression (alias, expression).
    std::vector<std::pair<QString, QString>> troca;
    // Further joins, after the customer's.
    QStringList juncoes;
    // The address columns the customer's own, without the property join.
    bool semPropriedade = false;
};
// The returns selected under key 0 (no bound value: the selection is the
// session's own rows).
QStringList SqlDevolucoes(const ConsultaDevolucao& c = {});

struct ConsultaItensDevolucao {
    std::vector<std::pair<QString, QString>> acrescenta;
    // The value of a product sold by the kilo by its weight.
    bool valorPorPeso = false;
};
// The items of :ID_DEVOLUCAO_CLIENTE, each on the outbound item of the same
// product with its ICMS rule.
QStringList SqlItens(const ConsultaItensDevolucao& c = {});

// The return being printed, as a member's own steps see it.
struct DevolucaoEmCurso {
    TRDprint& rd;
    db::Dataset& devolucao;
    db::Dataset& itens;
    double numero = 0;
};

struct MembroDevolucao {
    int linhas = 68, colunas = 80;
    TTamanhoQteLPP lpp = Oito;
    TFonteTamanhoPadrao fonte = S17cpp;
    ConsultaDevolucao consulta;
    ConsultaItensDevolucao consultaItens;
    // The pages of one return, its items open and its form number drawn.
    std::function<void(DevolucaoEmCurso&)> imprime;

    // ---- The one-page forms numbered by their inbound invoice ----
    // The return query's text and bound values, and the item query's text
    // (with :ID_DEVOLUCAO_CLIENTE), in place of the frame's.
    std::function<void(db::Query&)> devolucoes;
    QStringList itens;
    // The form number is the inbound invoice's NOTA_ENTRADA: nothing drawn
    // or locked; a return neither 'I' nor 'C' is written back after its page.
    bool numeroDaEntrada = false;
    QString programa; // comment of the write-back
    // RD's set-up after Abrir: a refusal discards the job and ends in the
    // silent cancel, nothing written.
    bool setup = false;
    std::optional<bool> spooler;

    // ---- The members numbered by the configuration ----
    // The member's own numbering of the return on the current row (null: the
    // frame's); travada tells whether the run holds the lock already.
    std::function<double(db::Query& devolucao, bool& travada)> numera;
    // Binds the member's values on the return query before it opens.
    std::function<void(db::Query& devolucoes)> prepara;
    // After the pages of a return, in the run's transaction.
    std::function<void(DevolucaoEmCurso&)> depois;
    // Further values of the member's item query (itens) from the return on
    // the current row.
    std::function<void(db::Query& itens, db::Dataset& devolucao)> preparaItens;
};

// The frame's numbering: a printed return its inbound invoice's number; one
// whose inbound invoice is printed or cancelled that number too, nothing
// written; else the company's counter under the lock (taken once, at the
// first number drawn, the six-zero number skipped) and the write-back.
double NumeraSobTrava(db::Query& devolucao, bool& travada);
// The number of a return another workstation printed since the run's query
// read it (read under the lock); none while it is not printed.
std::optional<double> NumeroGravado(double devolucao);
// The write-back of a return printed under numero (the counter never moved
// back); refuses a return deleted meanwhile.
void MarcaImpressa(double devolucao, double numero, double empresa);

// Prints the selection on one job in one transaction: per return its form
// number (a printed one its inbound invoice's number; one whose inbound
// invoice is printed or cancelled that number too, nothing written; else
// the company's counter under the lock, taken once, and the write-back), a
// new page between returns, and the commit right before the job goes out.
// An error rolls the whole run back and discards the job.
void ImprimeDevolucoes(QObject* owner, TRDprint& rd, const MembroDevolucao& membro);

} // namespace familia_nota_devolucao
} // namespace korva
