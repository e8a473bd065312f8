#pragma once

#include "layouts/BlocosNota.h"
#include "print/RDprintTypes.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace korva {

class TRepasseImpressao;
class TRDprint;
namespace db {
class Dataset;
class Query;
} // namespace db

// The outbound layouts that take the list's clausula_in instead of key 0,
// and the run whose numbers stand or fall with its pages.
namespace familia_nota_saida {

// The keys of clausula_in as one array value ("{1,2,3}"), bound as a single
// parameter: anything but whole numbers between commas is refused before any
// query runs. An empty list is no key.
QString ChavesClausula(const QString& clausula);

// Q_Imprime_Nota on sql (ending inside its WHERE clause) with the keys of
// clausula_in on coluna, in the order of ordem; on its first row.
void AbreNotasClausula(TRepasseImpressao& f, const QString& sql, const QString& coluna, const QString& ordem);

// The form's item query (seq_nota) opened on the invoice Q_Imprime_Nota
// stands on.
void AbreItensDaNota(TRepasseImpressao& f, db::Query& itens);
// An item's ICMS rate as "0%" in five columns; a null one "%" alone.
QString AliquotaDoItem(db::Dataset& item);

// The header's cells of Dalquevim's and Paquimbeira's forms: the operation
// and its code, the customer's name and tax number by person kind, the issue
// date, the address, the exit date (without its time), city, state and
// registration, as the invoice query gives them.
struct CabecalhoClausula {
    blocos_nota::Posicao natureza, cfop, cliente, documento, emissao, endereco, bairro, cep, saida, cidade, uf,
        inscricao;
};
void ImprimeCabecalhoClausula(TRDprint& rd, db::Dataset& nota, const CabecalhoClausula& c);

// The frame of the invoices printed one after the other on one job (the
// Dusmera frame, the forms over clausula_in, and the run of key 0): rd set to
// linhas x colunas at fonte unless the form's design stands, Abrir and Setup
// unless the caller opened the job (a refusal discards the job and ends in
// the silent cancel, before anything is numbered or written), the printer
// checked, then under ComGuarda the invoices opened (abre, or by the caller)
// and nota for each row of Q_Imprime_Nota, a new page between invoices. The
// job is closed, or discarded when every invoice was numbered by another
// print, whose numbers are named at the end.
struct PaginaTrabalho {
    bool geometria = true; // false: the form's design of rd stands
    int linhas = 66, colunas = 80;
    TFonteTamanhoPadrao fonte = S17cpp;
    bool abreTrabalho = true; // false: the caller opened and confirmed the job
    std::function<void()> abre;
    // Composes the invoice Q_Imprime_Nota stands on, calling comeca right
    // before its first page (an invoice with no page does not call it); the
    // number another print gave it when it takes no page for that reason.
    std::function<std::optional<QString>(const std::function<void()>& comeca)> nota;
};
void ImprimeNotasTrabalho(TRepasseImpressao& f, TRDprint& rd, const PaginaTrabalho& pagina);

// A print run in one transaction: the printer checked, the sequence locked
// once (at the first number it draws), each number and write-back in it, and
// the commit when the last page is composed, right before the job goes out.
// An error rolls everything back and discards the job: no invoice is marked
// printed that never reached paper.
class CorridaTransacao {
public:
    CorridaTransacao(TRepasseImpressao& f, TRDprint& rd);

    // Runs the pages (every invoice of Q_Imprime_Nota) and sends them.
    void Executa(const std::function<void()>& notas);
    // The number of the invoice Q_Imprime_Nota stands on: a reprint its own,
    // with the list's numbers the list's (one up per invoice, nothing
    // written), else the sequence's next written back with Q_Atualiza_Nota.
    // None: another print numbered it since this one read it (no page).
    std::optional<double> Numera();

private:
    TRepasseImpressao& m_f;
    TRDprint& m_rd;
    bool m_travada = false;
    QStringList m_jaImpressas;
};

} // namespace familia_nota_saida
} // namespace korva
