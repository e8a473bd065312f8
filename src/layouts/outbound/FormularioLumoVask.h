#pragma once

#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/RDprintTypes.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>

namespace korva {

class TRepasseImpressao;
class TRDprint;
namespace db {
class Query;
}

namespace familia_nota_saida {

struct MembroLumoVask;

// The invoice a member's own block prints on.
struct NotaLumoVask {
    TRepasseImpressao& f;
    TRDprint& rd;
    db::Query& nota;
    const MembroLumoVask& m;
    // The row after the body text and what followed it there.
    int linha;
    // The slaughter statement prints on this invoice.
    bool abate;
};

// One client's form of the LumoVask page: one page per invoice on one job,
// each numbered and written back through Q_Atualiza_Nota in its own
// transaction. Members differ only in these values.
struct MembroLumoVask {
    std::unique_ptr<TRDprint> TRepasseImpressao::*componente;
    int linhas = 66, colunas = 96;
    // The print dialog before the job opens, or the printer set-up after it.
    enum class Confirmacao { Dialogo, Setup } confirmacao = Confirmacao::Dialogo;
    // The calculation method that takes the items of Q_Item_Nota_MetodoC.
    QString metodoItens;
    // The drawn number skips six zeros and prints its last six digits;
    // otherwise it is used as drawn and prints "000000", a longer one whole.
    bool regraSeisDigitos = false;

    // Header, in fonteCabecalho (the time always in the default font). The
    // nature as code "-" description cut to 25, else the description cut to 28.
    TFontes fonteCabecalho;
    Posicao xx, numero, natureza, cfop, cliente, documento, emissao, endereco, bairro, cep, saida, hora, cidade, fone,
        uf, inscricao, selo;
    bool naturezaComCodigo = false;

    // Items from primeiraItem, one row each, with no limit: code, description,
    // tax status, unit, quantity, weight, unit value, total, ICMS rate.
    int primeiraItem = 0;
    TFontes fonteItens;
    QString mascaraCodigo;
    int larguraUnidade = 3;
    std::array<int, 9> colItens{};
    // The body text's row with up to 9 item lines; 11 and 12 take the next,
    // 13 or more the one after; exactly 10 the row after the items.
    int linhaCorpo = 0;
    Posicao observacoes;

    // Totals on two rows of five columns.
    TFontes fonteTotais;
    int linhaTotais = 0, linhaTotais2 = 0;
    std::array<int, 5> colTotais{};
    // Carrier and volumes: name, freight type, plate, tax number, address,
    // city, state, registration, volumes, species, gross and net weight.
    std::array<Posicao, 12> transporte{};
    bool mascaraCgcTransportadora = false; // 14 characters in the company's mask
    int larguraCidadeTransportadora = 0;   // 0: whole

    // Additional observations on rows adicionaisDe..adicionaisAte in comp17;
    // row 0: each after the body text at its column, with no limit.
    int adicionaisDe = 0, adicionaisAte = 0, colAdicionais = 0;
    // The slaughter statement's two rows from linhaAbate (0: none); company
    // 1's first line as the form spells it.
    int linhaAbate = 0;
    TFontes fonteAbate;
    QString abateEmpresa1;

    // Foot, in fonteRodape.
    TFontes fonteRodape;
    Posicao rg, numeroRodape, clienteRodape, valorRodape;
    // Own block, after the additional observations.
    std::function<void(NotaLumoVask&)> blocoProprio;
};

void ImprimeNotasLumoVask(TRepasseImpressao& f, const MembroLumoVask& m);

// The two plants' tax numbers of the slaughter statement, installation
// values, in the company's mask (empty when unset).
QString CnpjPlanta(const char* chave);

} // namespace familia_nota_saida
} // namespace korva
