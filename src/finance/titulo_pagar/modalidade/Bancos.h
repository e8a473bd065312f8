#pragma once

#include <QString>
#include <vector>

namespace korva::modalidade {

// One "Forma de Lançamento" of a paying bank's combo, in its position.
struct Item {
    const char* texto;
    const char* codigo;
    int subAba;            // the sub-tab it shows (-1: unchanged)
    const char* naInsercao; // "FIELD=VALUE;..." written only while inserting
    const char* sempre;     // "FIELD=VALUE;..." written on every choice
    const char* limpa;      // fields or groups (conta, contribuinte, banco, pagamento, favorecido) emptied
};

struct SubAba {
    const char* nome;
    const char* titulo;
};

// A paying bank's tab: its sub-tabs, the payee panels and its combo.
struct Banco {
    int codigo;
    int leiaute; // 237 only: 1 CNAB 240, 0 any other layout; -1 for the other banks
    const char* aba;
    const char* titulo;
    const char* combo;
    std::vector<SubAba> subAbas;
    const char* painelNome;      // T6
    const char* painelDocumento; // T7
    const char* primeiro;        // "FIELD=VALUE;..." on insert before any item
    const char* limpaPrimeiro;   // emptied before any item
    std::vector<Item> itens;     // empty: the list comes from the database
};

// A service-type option of a credit sub-tab and the codes that enable it (null: never switched).
struct TipoServico {
    const char* valor;
    const char* texto;
    const char* codigos;
};
// The credit sub-tab's service types of a paying bank (Bradesco CNAB 240 and Itaú); empty for the others.
const std::vector<TipoServico>& TiposServico(int Banco);

// Citibank's branches ("Código", "Filial"), in their order.
const std::vector<std::pair<const char*, const char*>>& FiliaisCitibank();

// A social-security (GPS) payment code and the kind of identifier it asks for ("Tipo documento").
struct CodigoGps {
    const char* codigo;
    const char* descricao;
    const char* tipoDocumento;
};
// The GPS payment codes, by code.
const std::vector<CodigoGps>& CodigosGps();

const std::vector<Banco>& Bancos();
// The tab of a paying bank with its layout; null for a bank outside the table.
const Banco* BancoDe(int Codigo, const QString& Leiaute);
// The item of a code; null when the bank's combo has none.
const Item* ItemDe(const Banco& b, const QString& Codigo);

} // namespace korva::modalidade
