#pragma once

#include "layouts/manual/DuasAreas.h"
#include "print/RDprintTypes.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QObject;

namespace korva {

class TRDprint;

namespace db {
class Query;
}
namespace familia_nota_avulsa {
struct NotaAvulsa;
}

// The two-area forms printed in one run with the set-up after Abrir and the
// preview on (TeboRuvi, VunoTreb): the invoice's own number, the header and
// titles, the product fields, the totals, the carrier and the stub at the
// places of a row; the unit adds its observations and the blocks only it has.
namespace duas_areas {

// A place and its font; largura, the first characters only (0: whole).
struct Campo {
    int linha = 0;
    int coluna = 0;
    TFontes fonte{};
    int largura = 0;
};

struct Cabecalho {
    Campo xx, numero, natureza, cfop, cliente, documento, emissao, endereco, bairro, cep, saida, cidade, fone, uf,
        inscricao, hora;
};

// Titles from linha, as many a line as lugares (due date, value); the first
// of a further line with the shorter mask.
struct Titulos {
    int linha = 0;
    std::vector<std::pair<int, int>> lugares;
};

// A product's fields but its description (a column 0 is not on the form).
struct ColunasProduto {
    int codigo, cfop, classificacao, situacao, unidade, peso, quantidade, unitario, total, icms;
    TFontes fonte{};
};

struct Totais {
    Campo base, imposto, produtos, frete, despesas, ipi, total;
};

struct Transporte {
    Campo razao, tipoFrete, placa, cgc, endereco, cidade, uf, inscricao, volumes, especie, marca, pesoBruto,
        pesoLiquido;
};

// What the unit's own last-page step reads: the line after the products and
// whether the invoice has services.
struct Fim {
    int linhaAposProdutos = 0;
    bool servicos = false;
};

struct Formulario {
    int linhas = 0, colunas = 0;
    TTamanhoQteLPP lpp{};
    TFonteTamanhoPadrao fonte{};
    bool confirma = false;  // the print dialog before the run
    const Constantes* areas = nullptr;
    Cabecalho cabecalho{};
    Titulos titulos{};
    ColunasProduto produto{};
    Totais totais{};
    Transporte transporte{};
    std::vector<std::pair<QString, QString>> acrescenta{};  // invoice columns (expression, alias)
    bool cfopDoItem = false;                               // the item's CFOP as text
    // The stub: ultima on the last form; otherwise before each new form
    // (the routine has printed the form number already).
    std::function<void(familia_nota_avulsa::NotaAvulsa&, bool ultima)> canhoto{};
    // The unit's own blocks of the last form, before the totals.
    std::function<void(familia_nota_avulsa::NotaAvulsa&, const Fim&)> ultimaPagina{};
};

// The text of a field at its place, in its font.
void Imprime(TRDprint& rd, const Campo& c, const QString& texto);
// A sum of the invoice's items of a kind (P or S) through its parameter Sequencial.
double ValorDoTipo(familia_nota_avulsa::NotaAvulsa& n, const QString& tipo);
// A query's first row with the invoice's key bound to parametro.
void AbrePorNota(db::Query& q, familia_nota_avulsa::NotaAvulsa& n, const char* parametro);

// Prints the selection under key 0 on the row's form; the invoice is marked
// only when the run reaches paper (the preview off once the set-up closed).
void ImprimeFormulario(QObject* owner, TRDprint& rd, const Formulario& f);

} // namespace duas_areas
} // namespace korva
