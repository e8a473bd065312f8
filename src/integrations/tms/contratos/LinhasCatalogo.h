#pragma once

// The transport-management catalogue as constant rows, generated at build
// time from contratos/catalogo.txt (tools/GeraCatalogoTms). Rows point at
// one another by index; CatalogoTms turns them into the codec's descriptors.

#include "net/soap/Contrato.h"

namespace korva::tms::linhas {

// A payload namespace and the code that envelope and page names carry.
struct Codigo {
    const char* ns;
    const char* codigo;
};

// Values valores[primeiro .. primeiro + n); abertos: further values the
// service has and the catalogue does not name (read raw).
struct Enumeracao {
    const char* ns;
    const char* nome;
    int primeiro;
    int n;
    int abertos;
    bool posicional;
};

// ref: the item's contract or enumeration; ns nullptr: the arrays namespace.
struct Lista {
    net::soap::Especie item;
    int ref;
    const char* nomeItem;
    const char* ns;
};

// ref: a contract, an enumeration or a list by the kind; nil -1: the kind's
// default.
struct Membro {
    const char* nome;
    net::soap::Especie especie;
    int ref;
    bool opcional;
    int nil;
};

// forma 0 a contract, 1 a reply envelope (its one member the payload), 2 a
// page (its one member the items).
struct Contrato {
    const char* ns;
    const char* nome;
    int forma;
    int primeiro;
    int n;
    bool declaracao;
};

// A service unit's class name of a contract: the names repeat across units.
struct Classe {
    const char* unidade;
    const char* classe;
    int contrato;
};

// interface: 0 ICargas, 1 INFe, 2 ICTe, 3 IMDFe; resultado: its envelope.
struct Operacao {
    int interface;
    const char* nome;
    int primeiro;
    int n;
    int resultado;
};

extern const Codigo codigos[];
extern const int nCodigos;
extern const char* const valores[];
extern const int nValores;
extern const Enumeracao enumeracoes[];
extern const int nEnumeracoes;
extern const Lista listas[];
extern const int nListas;
extern const Membro membros[];
extern const int nMembros;
extern const Contrato contratos[];
extern const int nContratos;
extern const Classe classes[];
extern const int nClasses;
extern const Membro parametros[];
extern const int nParametros;
extern const Operacao operacoes[];
extern const int nOperacoes;

} // namespace korva::tms::linhas
