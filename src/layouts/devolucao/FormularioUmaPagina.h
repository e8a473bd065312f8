#pragma once

#include "layouts/BlocosNota.h"
#include "print/RDprintTypes.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class QObject;

namespace korva {

class TRDprint;
namespace db {
class Dataset;
class Query;
} // namespace db
namespace familia_nota_devolucao {
struct DevolucaoEmCurso;
} // namespace familia_nota_devolucao

// The return forms of the Quenvar design: one page a return under its
// inbound invoice's number, the product and discount rows of the returned
// invoices counted against the form's limit, the returned invoices listed.
// A form is one row of positions; its unit adds the steps no other has.
namespace devolucao_uma_pagina {

using blocos_nota::Posicao;

struct Cabecalho {
    Posicao xx, numero, natureza, cfop, cliente, documento, emissao, endereco, bairro, cep, entrada, cidade, fone, uf,
        inscricao, hora;
    TFontes fonteNatureza{};
};

// The item area: the row before the first line; the columns of a product
// row (classificacao 0: not on this form), of a discount row and of an
// observation row; the inbound invoice's observations in slices after one
// empty row. More counted lines than limite (limiteComObservacao when slices
// print) are refused.
struct Itens {
    int antes;
    int codigo, larguraCodigo, descricao, quantidade, classificacao, situacao, unidade, peso, unitario, total,
        aliquota;
    int descontoTexto, descontoValor;
    int linhasTexto;
    int observacao, larguraObservacao;
    int limite, limiteComObservacao;
};

// "ENTRADA DEVOLUCAO REFERENTE A:" on the heading's row, then at most
// maximo invoices a row below it; row 0: no block.
struct NotasDevolvidas {
    int cabecalho = 0, coluna = 0, maximo = 0;
};

struct FormularioUmaPagina {
    int linhas, colunas;
    TTamanhoQteLPP lpp;
    std::optional<bool> spooler{};
    QString programa{}; // comment after the first word of every query
    // The return query's time of entry and its ICMS substitution columns.
    bool hora = true, substituicao = true;
    // Further columns of the return query (expression and alias).
    QStringList colunasDevolucao{};
    Cabecalho cabecalho;
    Itens itens;
    blocos_nota::BlocoTotais totais;
    blocos_nota::BlocoTransporte transporte;
    NotasDevolvidas notas{};
    Posicao rodape{}; // the form number at the foot (row 0: none)
    std::function<void(familia_nota_devolucao::DevolucaoEmCurso&)> depoisDoRodape{};
};

// The totals' two rows (ICMS base and tax, the substitution's or "0,00",
// products; freight, "0,00", expenses, IPI, total) at their columns.
blocos_nota::BlocoTotais Totais(int linha1, const std::array<int, 5>& colunas1, int linha2,
                                const std::array<int, 5>& colunas2, bool substituicao);
// The carrier and volumes: name, freight type, plate (comp12), tax id,
// address, city, state, registration, volumes, species, gross and net
// weight ("#,##0.000" in 9).
blocos_nota::BlocoTransporte Transporte(const std::array<Posicao, 12>& campos);

// The queries of the design, with the form's program comment: the rural
// property (:propriedade), the returns under key 0 (the property's address
// bound when it has a row), their product and discount rows and their
// returned invoices (:ID_DEVOLUCAO_CLIENTE).
QStringList SqlPropriedade(const QString& programa);
QStringList SqlDevolucoes(const FormularioUmaPagina& f, bool propriedade);
QStringList SqlItens(const QString& programa);
QStringList SqlNotasDevolvidas(const QString& programa);
// The return query's six address aliases, the customer's or the bound
// property's values.
QStringList SqlEndereco(bool propriedade);
// The return query from sql(whether the calling screen's rural property has
// a row), the property's address bound when it has.
void DevolucoesDaPropriedade(QObject* owner, db::Query& devolucoes, const QString& programa,
                             const std::function<QStringList(bool)>& sql);
// The form's header of the return on v's row under its number ("000000",
// expanded).
void ImprimeCabecalho(TRDprint& rd, db::Dataset& v, const FormularioUmaPagina& f, double numero);

// The header's cells of a return under its form number; the returned
// invoices' block; the return query with the calling screen's property's
// address when it has a row, else the customer's.
void ImprimeCabecalho(TRDprint& rd, db::Dataset& devolucao, const Cabecalho& c, double numero);
// Its cells after the mark and the number: the operation, the customer, its
// tax number by person kind, the dates and the address.
void ImprimeCliente(TRDprint& rd, db::Dataset& devolucao, const Cabecalho& c);
void ImprimeNotasDevolvidas(TRDprint& rd, db::Dataset& notas, const NotasDevolvidas& b);
void PreparaDevolucoes(QObject* owner, db::Query& devolucoes, const FormularioUmaPagina& f);

// Prints the returns selected under key 0 on the form, in one run: RD's
// set-up after Abrir (a refusal prints and writes nothing), the customer's
// or the calling screen's rural property's address, a return past its limit
// stopping the run with the message before anything is marked.
void ImprimeUmaPagina(QObject* owner, TRDprint* rd, const FormularioUmaPagina& f);

// The company of the return selected on the calling screen: that of its
// first returned invoice, 0 when it has none. Without a selected return it
// fails, as a query that cannot be read does.
double EmpresaDaDevolucaoSelecionada(const QString& programa = QString());

} // namespace devolucao_uma_pagina
} // namespace korva
