#pragma once

#include <QString>
#include <vector>

namespace korva::modalidade {

// The boleto page of a paying bank: where its bar code, layout, supplier bank,
// bar-code type, field grid, clear button and reader lamp are.
struct PaginaBoleto {
    int banco;
    int leiaute;             // 237 only: 1 CNAB 240, 0 another layout; -1 the other banks
    const char* subAba;      // the sub-tab it sits on
    const char* codBarras;   // the bar-code edit (not bound)
    const char* grupo;       // the " Tipo Lay-Out " group
    const char* legenda;     // the caption that follows the group
    const char* codigos;     // MODALIDADE_PAGAMENTO codes validated on leaving
    bool exigeBanco;         // the supplier's bank first
    const char* campoGrade;  // the grid's value edit
    const char* limpa;       // the clear button
    const char* lampada;     // the reader lamp's label
    const char* bancoForn;   // the supplier-bank edit
    const char* psqBanco;
    const char* lblBanco;
    const char* tipo;        // the bar-code-type edit
    const char* psqTipo;
    const char* lblTipo;
};
const std::vector<PaginaBoleto>& PaginasBoleto();
// The boleto page of the paying bank with its layout; null when it has none.
const PaginaBoleto* PaginaBoletoDe(int Banco, const QString& Leiaute);

// The bills-with-bar-code page of a paying bank (a collection code or its four blocks).
struct PaginaConta {
    int banco;
    int leiaute;
    const char* subAba;
    const char* codBarras;    // bound to CODIGO_BARRA_BOLETO
    const char* blocos[4];    // bound to LINHA_DIGITAVEL_BLOCO1..4
    const char* vencimento;   // DATA_VENCIMENTO_BOLETO
    const char* grupo;
    const char* limpaCodigo;
    const char* limpaLinha;
    bool focoNoBloco;         // a refused block keeps the focus; else the code or block 1 gets it
};
const std::vector<PaginaConta>& PaginasConta();
const PaginaConta* PaginaContaDe(int Banco, const QString& Leiaute);

} // namespace korva::modalidade
