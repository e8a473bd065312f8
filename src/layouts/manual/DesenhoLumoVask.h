#pragma once

#include "layouts/BlocosNota.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "print/RDprintTypes.h"

#include <QString>
#include <array>

class QObject;

namespace korva {

class TRDprint;

// The 66-line continuous form that LumoVask, its northern plant and
// SorvenPilo share: one routine over each member's row of positions.
namespace desenho_lumovask {

using blocos_nota::Posicao;

struct Membro {
    int colunas;
    // Header, in cabecalhoFontes (the time always in the default pitch).
    Posicao xx, numero, natureza, cfop, cliente, documento, emissao, endereco, bairro, cep, saida, cidade, fone, uf,
        inscricao, hora;
    TFontes cabecalhoFontes;
    // The nature as code "-" description cut to 25, else the description cut to 28.
    bool naturezaComCodigo;
    // Numbers of more than six digits as their last six in the default pitch.
    bool ultimosSeis;
    // Items: first line, lines per page, columns, the weight's mask.
    int primeiraLinha, limite;
    int colCodigo, colDescricao, colSituacao, colUnidade, colQuantidade, colPeso, colUnitario, colTotal, colIcms;
    QString mascaraPeso;
    TFontes itensFontes;
    // Text blocks.
    Posicao observacoes, adicionais;
    TFontes adicionaisFontes;
    // Totals, carrier and volumes, in the order of the form's fields.
    std::array<Posicao, 22> totais;
    TFontes totaisFontes;
    int larguraCidadeTransportadora; // 0: whole
    Posicao numeroRodape;
    // Address and district from the rural property first.
    bool enderecoDaPropriedade;
};

// The members' rows, each in its own unit.
const Membro& LumoVask();
const Membro& LumoVaskNorte();
const Membro& SorvenPilo();

// The member's page break and star fill.
familia_nota_avulsa::RegraQuebra Regra(const Membro& m);
familia_nota_avulsa::Asteriscos Asteriscos(const Membro& m);

void Imprime(QObject* owner, TRDprint& rd, const Membro& m);

} // namespace desenho_lumovask
} // namespace korva
