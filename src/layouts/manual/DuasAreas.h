#pragma once

#include "layouts/PaginadorTransporte.h"
#include "print/RDprintTypes.h"

#include <QString>
#include <vector>

namespace korva::duas_areas {

// The manual-invoice forms that print products and services in two areas of
// one page, each with its running line and its carried total. A form is one
// row of constants over one routine.

struct Lugar {
    int linha = 0;
    int coluna = 0;
};

struct Constantes {
    // Product area: its first line on the first page and on continued pages
    // (where the brought-forward line takes that line); the description in
    // pieces at its column.
    int linhaProdutos = 0;
    int linhaContinuada = 0;
    int colunaDescricao = 0;
    int larguraDescricao = 0;
    int pedacosDescricao = 0;
    // The product estimate: one a product and, for a description longer than
    // one piece, its pieces (at most maximoEstimativa for a product; a
    // service's without a cap).
    int larguraEstimativa = 0;
    int maximoEstimativa = 0;
    // Service area: its first line, the description's column and width, the
    // lines a block may take.
    int linhaServicos = 0;
    int colunaServico = 0;
    int larguraServico = 0;
    int linhasBloco = 0;
    // The service block prints beside products once the page holds this many
    // product lines; the last product waits while more service passes than
    // servicosRetidos are left.
    int minimoProdutos = 0;
    int servicosRetidos = 0;
    // The withheld-tax line's column and font.
    int colunaImposto = 0;
    TFontes fonteImposto{};
    // The page break: the carry lines' column, the brought-forward lines,
    // the form number of a page that continues, the void marks (the service
    // ones only for an invoice with services).
    int colunaTransportar = 0;
    Lugar transporteProdutos{}, transporteServicos{};
    Lugar numero{};
    TFontes fonteNumero{};
    std::vector<paginador::Marca> anulacao{}, anulacaoServicos{};
    // A first description piece of its own width (0: larguraDescricao); the
    // pieces of both areas in a font; a service's second piece of a pass
    // without accents; the withheld-tax line with or without its rate.
    int larguraPrimeiroPedaco = 0;
    TFontes fonteDescricao{};
    bool segundoSemAcentos = false;
    bool taxaNoImposto = true;
    // The service pieces in a font of their own (empty: fonteDescricao).
    TFontes fonteServico{};
    // Every piece of both areas without accents and filled with blanks to
    // this width (0: as cut); the continued form's number by the last-six
    // rule instead of "000000".
    bool pedacosSemAcentos = false;
    int larguraPedaco = 0;
    bool numeroUltimosSeis = false;
};

// A product's description pieces as the row cuts them.
QStringList Pedacos(const Constantes& c, const QString& texto);

// One item as the routine walks it: its value, its withheld income tax rate
// and its stored description.
struct Item {
    double valor = 0;
    double irrf = 0;
    QString descricao;
    // A discount row after the items of its list: its value is carried in
    // the products area; it prints there only on an invoice without services,
    // else once in the service area.
    bool desconto = false;
};

// Where the routine prints: an item's fields but its description, a text,
// and the next form with its header.
class Saida {
public:
    virtual ~Saida() = default;
    virtual void Produto(int indice, int linha) = 0;
    virtual void Servico(int indice, int linha) = 0;
    virtual void Imp(int linha, int coluna, const QString& texto) = 0;
    virtual void ImpF(int linha, int coluna, const QString& texto, TFontes fontes) = 0;
    virtual void Novapagina() = 0;
    // A discount row's line in one of the areas.
    virtual void Desconto(bool servicos, int indice, int linha)
    {
        (void)servicos, (void)indice, (void)linha;
    }
    // After each service block, on the line after it: answers the line the
    // area goes on from (a form's own lines below the services).
    virtual int FimDoBloco(int linhaServico) { return linhaServico; }
};

// The run state of one invoice.
struct Estado {
    double NumeroFormulario = 0;
    int LinhaAtual = 0;
    int LinhaServico = 0;
    int ItensNaPagina = 0;
    int ServicosNoBloco = 0;
    double ProdutosRestantes = 0;
    double ServicosRestantes = 0;
    double ValorTransportado = 0;
    double ValorTransportadoServicos = 0;
    double ImpostoRendaRetido = 0;
    QString DescricaoServicoPendente;
    QString TransportePendente = QStringLiteral("N");
    int paginas = 1;
};

// Prints both areas of one invoice over as many forms as they take; answers
// the state after the last item (LinhaAtual: the line after the products).
Estado ImprimeAreas(const Constantes& c, double numeroFormulario, const std::vector<Item>& produtos,
                    const std::vector<Item>& servicos, Saida& saida);

} // namespace korva::duas_areas
