// Turns the transport-management catalogue (a reviewed data file) into the
// codec's descriptor rows and the typed wrappers of the main road's
// contracts. Run by the build; a fault of the file stops it with a message
// naming the contract and member.
// Usage: GeraCatalogoTms CATALOGO PASTA_SAIDA

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The one error type of the run: falha throws it with a line number in front, main and grava throw
// it for file troubles without one, and main catches it, prints texto and returns 1.
struct Falha {
    std::string texto;
};

[[noreturn]] void falha(int linha, const std::string& texto)
{
    throw Falha{"catalogo.txt:" + std::to_string(linha) + ": " + texto};
}

// The kind words a member's type may begin with. especieCpp needs an entry for each of them, and
// tipados needs either a row in its access table or a branch of its own, so a new kind touches all
// three places.
const std::vector<std::string> kEspecies = {"texto", "int", "long", "double", "booleano", "decimal",
                                            "datahora", "qualquer", "fluxo", "contrato", "enum", "lista"};
// The position here is the interface's number: it goes into the operation rows and selects one of
// the four maps of Indices::operacoes. Reordering changes the generated numbers, and a fifth name
// also needs the array and the loop in confere enlarged.
const std::vector<std::string> kInterfaces = {"ICargas", "INFe", "ICTe", "IMDFe"};
const std::vector<std::string> kUnidades = {"cargas", "nfe", "cte", "mdfe"};

// A type as written in the catalogue. especie decides which other fields are filled; the rest stay
// empty, and lista() relies on that when it writes nullptr for an item without a namespace.
struct Tipo {
    std::string especie;
    std::string ns, nome;          // contrato, enum
    std::string itemEspecie;       // lista
    std::string itemNs, itemNome;  // lista of contrato/enum
    std::string item;              // lista: the item elements' name
};

// Serves both for a contract's members and for an operation's parameters, as leMembro reads both
// with the same grammar.
struct Membro {
    int linha = 0;
    std::string nome;
    Tipo tipo;
    bool sempre = false;
    int nil = -1;  // -1 the kind's default
    // Position from the word "ordem", counted from 1; 0 means none was given. Contracts in
    // declaration order must have it and the others must not.
    int ordem = 0;
};

// Its position in Catalogo::contratos becomes its row number in the generated table and the
// kIndice of its typed class.
struct Contrato {
    int linha = 0;
    // tipado is the name of the C++ class to generate; when it is empty the contract gets only its
    // rows.
    std::string ns, nome, tipado;
    bool declaracao = false;
    int forma = 0;  // 0 contract, 1 envelope, 2 page
    // Pairs of unit and class name, the unit being one of kUnidades.
    std::vector<std::pair<std::string, std::string>> classes;
    std::vector<Membro> membros;
};

struct Enumeracao {
    int linha = 0;
    std::string ns, nome;
    bool posicional = false;
    std::vector<std::string> valores;
    int abertos = 0;
};

// resultado names an envelope in RUD.WebService; numero is the operation's place within its own
// interface, counted from 1.
struct Operacao {
    int linha = 0;
    std::string interface, nome, resultado;
    int numero = 0;
    std::vector<Membro> parametros;
};

// Everything is kept in file order, and positions in these vectors are the references between
// generated rows. Nothing may be inserted, removed or sorted once indexa has run.
struct Catalogo {
    std::vector<std::pair<std::string, std::string>> codigos;
    std::vector<Contrato> contratos;
    std::vector<Enumeracao> enums;
    std::vector<Operacao> operacoes;
};

// Splits on any run of blanks, so no word is empty or holds a blank. A blank line gives an empty
// vector.
std::vector<std::string> palavras(const std::string& s)
{
    std::istringstream in(s);
    std::vector<std::string> out;
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

// Reads a type from w[i...]; i moves past it.
Tipo leTipo(const std::vector<std::string>& w, size_t& i, int linha, const std::string& onde)
{
    // Example: in "membro Itens lista contrato NS Carga item Carga sempre", i enters at 2, on
    // "lista". The item kind is taken from 3, its namespace and name from 4 and 5, "item" and the
    // element name from 6 and 7, and i leaves at 8, on "sempre", where leMembro continues.
    if (i >= w.size())
        falha(linha, onde + ": sem tipo");
    Tipo t;
    t.especie = w[i++];
    if (std::find(kEspecies.begin(), kEspecies.end(), t.especie) == kEspecies.end())
        falha(linha, onde + ": tipo desconhecido " + t.especie);
    if (t.especie == "contrato" || t.especie == "enum") {
        // Two words are needed, w[i] and w[i + 1], so the test looks one past the current one.
        if (i + 1 >= w.size())
            falha(linha, onde + ": " + t.especie + " sem namespace e nome");
        t.ns = w[i++];
        t.nome = w[i++];
    } else if (t.especie == "lista") {
        if (i >= w.size())
            falha(linha, onde + ": lista sem tipo de item");
        t.itemEspecie = w[i++];
        if (t.itemEspecie == "contrato" || t.itemEspecie == "enum") {
            if (i + 1 >= w.size())
                falha(linha, onde + ": item sem namespace e nome");
            t.itemNs = w[i++];
            t.itemNome = w[i++];
        } else if (t.itemEspecie != "texto" && t.itemEspecie != "int" && t.itemEspecie != "qualquer") {
            // Lists hold only contracts, enumerations and these three plain kinds; a list of lists
            // is refused here.
            falha(linha, onde + ": item de lista desconhecido " + t.itemEspecie);
        }
        // The element name is mandatory, so a list whose type is followed directly by "sempre" or
        // by nothing fails.
        if (i + 1 < w.size() && w[i] == "item") {
            t.item = w[i + 1];
            i += 2;
        } else {
            falha(linha, onde + ": lista sem nome de item");
        }
    }
    return t;
}

// dono: "contrato X, membro " or "operação I.N, parâmetro ".
Membro leMembro(const std::vector<std::string>& w, int linha, const std::string& dono)
{
    // w[0] is the keyword and is not looked at; this lets le pass a made-up line for the member of
    // an envelope or page.
    Membro m;
    m.linha = linha;
    if (w.size() < 2)
        falha(linha, dono + "sem nome");
    m.nome = w[1];
    std::string onde = dono + m.nome;
    size_t i = 2;
    m.tipo = leTipo(w, i, linha, onde);
    // The words after the type may come in any order. "ordem" takes the next word as its number,
    // and without one it falls through to the unknown word error.
    for (; i < w.size(); ++i) {
        if (w[i] == "sempre")
            m.sempre = true;
        else if (w[i] == "nil")
            m.nil = 1;
        else if (w[i] == "naonil")
            m.nil = 0;
        else if (w[i] == "ordem" && i + 1 < w.size())
            m.ordem = std::stoi(w[++i]);
        else
            falha(linha, onde + ": palavra desconhecida " + w[i]);
    }
    return m;
}

Catalogo le(std::istream& in)
{
    // A line-by-line state machine: an unindented heading opens a block, and the indented lines
    // after it are added to the last element of the matching vector. References between names are
    // not resolved here, so a contract may be used before it is defined.
    Catalogo c;
    std::string s;
    int linha = 0;
    enum { Nada, EmContrato, EmEnum, EmOperacao } estado = Nada;
    while (std::getline(in, s)) {
        // Counted before blank and comment lines are skipped, so messages carry the real line of
        // the file.
        ++linha;
        // The file is opened in binary mode, so a CRLF ending leaves its '\r' on the line.
        if (!s.empty() && s.back() == '\r')
            s.pop_back();
        auto w = palavras(s);
        if (w.empty() || w[0][0] == '#')
            continue;
        // Only a space counts as indentation; a block line that starts with a tab closes the block
        // and is then refused.
        const bool recuado = s[0] == ' ';
        // Any unindented line closes the open block, even one that opens no new one, such as
        // "codigo". Without this a later indented line would be added to the wrong element.
        if (!recuado)
            estado = Nada;
        if (w[0] == "codigo" && w.size() == 3) {
            c.codigos.emplace_back(w[1], w[2]);
        } else if (w[0] == "enum" && w.size() >= 3) {
            Enumeracao e;
            e.linha = linha;
            e.ns = w[1];
            e.nome = w[2];
            e.posicional = w.size() > 3 && w[3] == "posicional";
            c.enums.push_back(e);
            // Set right after the push_back, which is what makes back() valid in the branches for
            // indented lines.
            estado = EmEnum;
        } else if (w[0] == "contrato" && w.size() >= 3) {
            Contrato k;
            k.linha = linha;
            k.ns = w[1];
            k.nome = w[2];
            for (size_t i = 3; i < w.size(); ++i) {
                if (w[i] == "declaracao")
                    k.declaracao = true;
                else if (w[i] == "tipado" && i + 1 < w.size())
                    k.tipado = w[++i];
                else
                    falha(linha, "contrato " + k.nome + ": palavra desconhecida " + w[i]);
            }
            c.contratos.push_back(k);
            estado = EmContrato;
        } else if ((w[0] == "retorno" || w[0] == "pagina") && w.size() >= 2) {
            Contrato k;
            k.linha = linha;
            // Envelopes and pages are written without a namespace and get this one; confere and
            // linhas look up an operation's result under the same name.
            k.ns = "RUD.WebService";
            k.nome = w[1];
            k.forma = w[0] == "retorno" ? 1 : 2;
            // Without this test leMembro would also fail, but with a message that does not say
            // which of the two types is expected.
            if (w.size() == 2)
                falha(linha, (k.forma == 1 ? "envelope " : "página ") + k.nome
                                 + (k.forma == 1 ? ": sem o tipo do Objeto" : ": sem o tipo dos Itens"));
            // Rebuilds the line as if its single member had been written out: "retorno RetornoOfX
            // contrato NS X" becomes "membro Objeto contrato NS X", which leMembro reads like any
            // other.
            std::vector<std::string> mw = {"membro", k.forma == 1 ? "Objeto" : "Itens"};
            mw.insert(mw.end(), w.begin() + 2, w.end());
            k.membros.push_back(leMembro(mw, linha, (k.forma == 1 ? "envelope " : "página ") + k.nome + ", membro "));
            if (k.forma == 2 && k.membros[0].tipo.especie != "lista")
                falha(linha, "página " + k.nome + ": Itens não é uma lista");
            c.contratos.push_back(k);
        } else if (w[0] == "operacao" && w.size() == 5) {
            Operacao o;
            o.linha = linha;
            o.interface = w[1];
            o.numero = std::stoi(w[2]);
            o.nome = w[3];
            o.resultado = w[4];
            // Checked while reading, because later code turns the name into a position with
            // std::find and no further test. An unknown name would give 4, outside
            // Indices::operacoes.
            if (std::find(kInterfaces.begin(), kInterfaces.end(), o.interface) == kInterfaces.end())
                falha(linha, "operação " + o.nome + ": interface desconhecida " + o.interface);
            c.operacoes.push_back(o);
            estado = EmOperacao;
        } else if (recuado && estado == EmEnum && w[0] == "valor" && w.size() == 2) {
            c.enums.back().valores.push_back(w[1]);
        } else if (recuado && estado == EmEnum && w[0] == "abertos" && w.size() == 2) {
            c.enums.back().abertos = std::stoi(w[1]);
        } else if (recuado && estado == EmContrato && w[0] == "membro") {
            c.contratos.back().membros.push_back(leMembro(w, linha, "contrato " + c.contratos.back().nome + ", membro "));
        } else if (recuado && estado == EmContrato && w[0] == "classe" && w.size() == 3) {
            if (std::find(kUnidades.begin(), kUnidades.end(), w[1]) == kUnidades.end())
                falha(linha, "contrato " + c.contratos.back().nome + ": unidade desconhecida " + w[1]);
            c.contratos.back().classes.emplace_back(w[1], w[2]);
        } else if (recuado && estado == EmOperacao && w[0] == "parametro") {
            c.operacoes.back().parametros.push_back(
                leMembro(w, linha, "operação " + c.operacoes.back().interface + "." + c.operacoes.back().nome + ", parâmetro "));
        } else {
            // Also reached by known keywords with the wrong number of words, or used in a block of
            // another kind.
            falha(linha, "linha não entendida: " + s);
        }
    }
    return c;
}

// Indices by (namespace, name); fails on a repeated pair.
struct Indices {
    // The values are positions in the vectors of Catalogo, so they hold only for the catalogue
    // they were built from.
    std::map<std::pair<std::string, std::string>, int> contratos, enums;
    // One map per interface: the same operation name may appear in two interfaces, but not twice
    // in one.
    std::map<std::string, int> operacoes[4];
};

Indices indexa(const Catalogo& c)
{
    Indices x;
    for (size_t i = 0; i < c.contratos.size(); ++i) {
        const auto& k = c.contratos[i];
        // emplace leaves the map as it was and returns false when the key exists, so the second
        // definition is the one reported.
        if (!x.contratos.emplace(std::make_pair(k.ns, k.nome), int(i)).second)
            falha(k.linha, "contrato " + k.ns + " " + k.nome + " repetido");
    }
    for (size_t i = 0; i < c.enums.size(); ++i) {
        const auto& e = c.enums[i];
        if (!x.enums.emplace(std::make_pair(e.ns, e.nome), int(i)).second)
            falha(e.linha, "enumeração " + e.ns + " " + e.nome + " repetida");
        // Needs the contracts indexed already, hence the order of the loops. The same name in
        // different namespaces is accepted.
        if (x.contratos.count({e.ns, e.nome}))
            falha(e.linha, "enumeração " + e.nome + " com o nome de um contrato do mesmo namespace");
        std::set<std::string> vistos;
        for (const auto& v : e.valores)
            if (!vistos.insert(v).second)
                falha(e.linha, "enumeração " + e.nome + ": valor " + v + " repetido");
    }
    for (size_t i = 0; i < c.operacoes.size(); ++i) {
        const auto& o = c.operacoes[i];
        int f = int(std::find(kInterfaces.begin(), kInterfaces.end(), o.interface) - kInterfaces.begin());
        if (!x.operacoes[f].emplace(o.nome, int(i)).second)
            falha(o.linha, "operação " + o.interface + "." + o.nome + " repetida");
    }
    return x;
}

void confereTipo(const Tipo& t, const Indices& x, int linha, const std::string& onde)
{
    // Plain kinds pass both tests untouched. For a list the outer call does nothing and the second
    // one, below, checks the item's type.
    auto confere = [&](const std::string& especie, const std::string& ns, const std::string& nome) {
        if (especie == "contrato" && !x.contratos.count({ns, nome}))
            falha(linha, onde + ": o contrato " + ns + " " + nome + " não existe");
        if (especie == "enum" && !x.enums.count({ns, nome}))
            falha(linha, onde + ": a enumeração " + ns + " " + nome + " não existe");
    };
    confere(t.especie, t.ns, t.nome);
    if (t.especie == "lista") {
        confere(t.itemEspecie, t.itemNs, t.itemNome);
        if (t.item.empty())
            falha(linha, onde + ": lista sem nome de item");
    }
}

void confere(const Catalogo& c, const Indices& x)
{
    // Checks what le could not know while reading. linhas and tipados look references up with
    // at(), which throws something main does not catch, so this must have passed before either
    // runs.
    for (const auto& k : c.contratos) {
        const std::string dono = "contrato " + k.nome;
        for (size_t i = 0; i < k.membros.size(); ++i) {
            const Membro& m = k.membros[i];
            confereTipo(m.tipo, x, m.linha, dono + ", membro " + m.nome);
            if (k.forma == 0 && m.tipo.especie == "fluxo")
                falha(m.linha, dono + ", membro " + m.nome + ": um fluxo só vai como parâmetro");
            if (k.declaracao) {
                // Positions count from 0 and ordem from 1: the second member, i = 1, must say
                // "ordem 2". A gap, a repeat or a missing ordem (0) fails.
                if (m.ordem != int(i) + 1)
                    falha(m.linha, dono + ", membro " + m.nome + ": fora da ordem de declaração (ordem "
                                       + std::to_string(m.ordem) + " na posição " + std::to_string(i + 1) + ")");
                if (!m.sempre)
                    falha(m.linha, dono + ", membro " + m.nome + ": um contrato em ordem de declaração escreve todos");
            } else if (m.ordem) {
                // Without "declaracao" the order comes from the names alone, so an ordem is
                // refused. The next test compares each name with the one before it by strict
                // less-than, which also refuses a repeated name.
                falha(m.linha, dono + ", membro " + m.nome + ": ordem num contrato em ordem de nomes");
            } else if (i > 0 && !(k.membros[i - 1].nome < m.nome)) {
                // Ordinal order: byte order of the UTF-8 names, capitals first.
                falha(m.linha, dono + ", membro " + m.nome + ": fora da ordem (depois de " + k.membros[i - 1].nome + ")");
            }
        }
        // rfind with position 0 can match only at the start, so this is a prefix test.
        if (k.forma == 1 && k.nome.rfind("RetornoOf", 0) != 0)
            falha(k.linha, "envelope " + k.nome + ": o nome não começa por RetornoOf");
        if (k.forma == 2 && k.nome.rfind("PaginacaoOf", 0) != 0)
            falha(k.linha, "página " + k.nome + ": o nome não começa por PaginacaoOf");
    }
    for (const auto& o : c.operacoes) {
        const std::string dono = "operação " + o.interface + "." + o.nome;
        auto r = x.contratos.find({"RUD.WebService", o.resultado});
        // Existing is not enough: the result must be an envelope (forma 1), not a plain contract
        // or a page of that name.
        if (r == x.contratos.end() || c.contratos[size_t(r->second)].forma != 1)
            falha(o.linha, dono + ": o envelope " + o.resultado + " não existe");
        std::set<std::string> nomes;
        for (const auto& p : o.parametros) {
            confereTipo(p.tipo, x, p.linha, dono + ", parâmetro " + p.nome);
            if (!nomes.insert(p.nome).second)
                falha(p.linha, dono + ", parâmetro " + p.nome + " repetido");
        }
    }
    for (int f = 0; f < 4; ++f) {
        std::vector<int> numeros;
        for (const auto& o : c.operacoes)
            if (o.interface == kInterfaces[size_t(f)])
                numeros.push_back(o.numero);
        // Each interface's numbers must run 1, 2, 3... in file order; operations of different
        // interfaces may be interleaved. Example: 1, 2, 4 fails at i = 2, where 3 is expected.
        for (size_t i = 0; i < numeros.size(); ++i)
            if (numeros[i] != int(i) + 1)
                falha(0, "operações de " + kInterfaces[size_t(f)] + " fora da ordem da interface");
    }
}

// Makes a C++ string literal by escaping quotes and backslashes: a"b comes out as "a\"b". Other
// bytes, UTF-8 included, pass unchanged.
std::string literal(const std::string& s)
{
    std::string out = "\"";
    for (char ch : s) {
        if (ch == '"' || ch == '\\')
            out += '\\';
        out += ch;
    }
    return out + "\"";
}

std::string especieCpp(const std::string& e)
{
    static const std::map<std::string, std::string> m = {
        {"texto", "Texto"},       {"int", "Int"},           {"long", "Long"},         {"double", "Double"},
        {"booleano", "Booleano"}, {"decimal", "Decimal"},   {"datahora", "DataHora"}, {"qualquer", "Qualquer"},
        {"fluxo", "Fluxo"},       {"contrato", "Contrato"}, {"enum", "Enumeracao"},   {"lista", "Lista"}};
    // at() finds every kind that leTipo accepts; a word added to kEspecies alone would make it
    // throw.
    return "Especie::" + m.at(e);
}

// The rows: members and parameters point at contracts, enumerations and lists
// by index; lists are kept once per (item, item name).
struct Saida {
    std::vector<std::string> listas;  // row texts
    // From the key built in lista() to the row's position in listas.
    std::map<std::string, int> listaDe;
};

// Returns the row number of this list type, adding the row at its first use. Two members that are
// lists of the same item with the same element name therefore share one row.
int lista(Saida& s, const Tipo& t, const Indices& x)
{
    // Words of the catalogue hold no blanks, so joining them with blanks cannot make two different
    // lists share a key.
    std::string chave = t.itemEspecie + " " + t.itemNs + " " + t.itemNome + " " + t.item;
    auto it = s.listaDe.find(chave);
    if (it != s.listaDe.end())
        return it->second;
    // -1 stands for no reference, the case of plain items; otherwise it is a row of the contracts
    // or of the enumerations, as the item's kind tells.
    int ref = -1;
    if (t.itemEspecie == "contrato")
        ref = x.contratos.at({t.itemNs, t.itemNome});
    else if (t.itemEspecie == "enum")
        ref = x.enums.at({t.itemNs, t.itemNome});
    std::string row = "    {" + especieCpp(t.itemEspecie) + ", " + std::to_string(ref) + ", " + literal(t.item) + ", "
                      + (t.itemNs.empty() ? std::string("nullptr") : literal(t.itemNs)) + "},\n";
    int i = int(s.listas.size());
    s.listas.push_back(row);
    s.listaDe[chave] = i;
    return i;
}

std::string linhaMembro(Saida& s, const Membro& m, const Indices& x)
{
    // ref is a row number in a table chosen by the kind: contracts, enumerations or lists. A
    // reader must look at the kind first, since the same number means a different row in each.
    int ref = -1;
    if (m.tipo.especie == "contrato")
        ref = x.contratos.at({m.tipo.ns, m.tipo.nome});
    else if (m.tipo.especie == "enum")
        ref = x.enums.at({m.tipo.ns, m.tipo.nome});
    else if (m.tipo.especie == "lista")
        ref = lista(s, m.tipo, x);
    // The flag is written inverted: "sempre" gives false. Example: "membro Peso decimal sempre"
    // becomes {"Peso", Especie::Decimal, -1, false, -1}.
    return "    {" + literal(m.nome) + ", " + especieCpp(m.tipo.especie) + ", " + std::to_string(ref) + ", "
           + (m.sempre ? "false" : "true") + ", " + std::to_string(m.nil) + "},\n";
}

std::string linhas(const Catalogo& c, const Indices& x)
{
    Saida s;
    std::string membros, parametros, contratos, enums, valores, operacoes, classes, codigos;
    // Running totals of members, parameters and values. Each owner's row stores the total before
    // its own are added, plus its count, so the flat tables can be cut into slices: contracts with
    // 2 and 3 members start at 0 and 2.
    int nm = 0, np = 0, nv = 0;
    for (const auto& k : c.contratos) {
        contratos += "    {" + literal(k.ns) + ", " + literal(k.nome) + ", " + std::to_string(k.forma) + ", "
                     + std::to_string(nm) + ", " + std::to_string(k.membros.size()) + ", "
                     + (k.declaracao ? "true" : "false") + "},\n";
        for (const auto& m : k.membros) {
            membros += linhaMembro(s, m, x);
            ++nm;
        }
    }
    for (size_t i = 0; i < c.contratos.size(); ++i)
        for (const auto& [u, cl] : c.contratos[i].classes)
            classes += "    {" + literal(u) + ", " + literal(cl) + ", " + std::to_string(i) + "},\n";
    for (const auto& e : c.enums) {
        enums += "    {" + literal(e.ns) + ", " + literal(e.nome) + ", " + std::to_string(nv) + ", "
                 + std::to_string(e.valores.size()) + ", " + std::to_string(e.abertos) + ", "
                 + (e.posicional ? "true" : "false") + "},\n";
        for (const auto& v : e.valores) {
            valores += "    " + literal(v) + ",\n";
            ++nv;
        }
    }
    for (const auto& o : c.operacoes) {
        int f = int(std::find(kInterfaces.begin(), kInterfaces.end(), o.interface) - kInterfaces.begin());
        operacoes += "    {" + std::to_string(f) + ", " + literal(o.nome) + ", " + std::to_string(np) + ", "
                     + std::to_string(o.parametros.size()) + ", "
                     + std::to_string(x.contratos.at({"RUD.WebService", o.resultado})) + "},\n";
        for (const auto& p : o.parametros) {
            parametros += linhaMembro(s, p, x);
            ++np;
        }
    }
    for (const auto& [ns, cod] : c.codigos)
        codigos += "    {" + literal(ns) + ", " + literal(cod) + "},\n";
    // Joined only now because linhaMembro adds list rows while both members and parameters are
    // written.
    std::string listas;
    for (const auto& l : s.listas)
        listas += l;
    // Writes an array and its count, named n plus the table's name with a capital: "codigos" gives
    // nCodigos.
    auto tabela = [](const char* tipo, const char* nome, const std::string& corpo, size_t n) {
        std::string out = "constexpr " + std::string(tipo) + " " + nome + "[] = {\n" + corpo + "};\n";
        out += "constexpr int n" + std::string(1, char(std::toupper(nome[0]))) + (nome + 1) + " = " + std::to_string(n)
               + ";\n\n";
        return out;
    };
    std::string out = "// Generated from src/integrations/tms/contratos/catalogo.txt: edit that file.\n"
                      "#include \"integrations/tms/contratos/LinhasCatalogo.h\"\n\n"
                      "namespace korva::tms::linhas {\n\n"
                      "using net::soap::Especie;\n\n";
    out += tabela("Codigo", "codigos", codigos, c.codigos.size());
    out += tabela("const char*", "valores", valores, size_t(nv));
    out += tabela("Enumeracao", "enumeracoes", enums, c.enums.size());
    out += tabela("Lista", "listas", listas, s.listas.size());
    out += tabela("Membro", "membros", membros, size_t(nm));
    out += tabela("Contrato", "contratos", contratos, c.contratos.size());
    // The classes are spread over the contracts, so they are counted by their rows, each of which
    // ends in one newline.
    out += tabela("Classe", "classes", classes, size_t(std::count(classes.begin(), classes.end(), '\n')));
    out += tabela("Membro", "parametros", parametros, size_t(np));
    out += tabela("Operacao", "operacoes", operacoes, c.operacoes.size());
    out += "} // namespace korva::tms::linhas\n";
    return out;
}

// Typed wrappers ---------------------------------------------------------

std::string maiuscula(std::string s)
{
    // The cast is needed because toupper is undefined for negative values, which a char of a UTF-8
    // name can have.
    if (!s.empty())
        s[0] = char(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

std::string tipados(const Catalogo& c, const Indices& x)
{
    // From contract position to class name. It tells whether a member's contract has a typed class
    // of its own, and being a sorted map it keeps the classes in catalogue order.
    std::map<int, std::string> nomeCpp;
    for (size_t i = 0; i < c.contratos.size(); ++i)
        if (!c.contratos[i].tipado.empty())
            nomeCpp[int(i)] = c.contratos[i].tipado;
    // decl holds the class declarations; defs holds the bodies that use another typed class, which
    // must be complete by then and may be declared further down.
    std::string decl, defs;
    // Forward declarations let a class name, in its setters and getters, one that comes after it.
    for (const auto& [i, cls] : nomeCpp)
        decl += "class " + cls + ";\n";
    decl += "\n";
    for (const auto& [i, cls] : nomeCpp) {
        const Contrato& k = c.contratos[size_t(i)];
        decl += "// " + k.nome + " (" + k.ns + ")\n";
        decl += "class " + cls + " : public ContratoTipado {\npublic:\n";
        decl += "    static constexpr int kIndice = " + std::to_string(i) + ";\n";
        decl += "    " + cls + "() : ContratoTipado(kIndice) {}\n";
        decl += "    explicit " + cls + "(net::soap::Objeto& o) : ContratoTipado(kIndice, o) {}\n";
        decl += "    explicit " + cls + "(const net::soap::Objeto& o) : ContratoTipado(kIndice, o) {}\n";
        for (size_t j = 0; j < k.membros.size(); ++j) {
            const Membro& m = k.membros[j];
            const std::string n = maiuscula(m.nome);
            // The member's position within its contract is the index handed to ContratoTipado, the
            // same order linhas writes the member rows in.
            const std::string idx = std::to_string(j);
            // Each getter bears the member's bare name, so it must not equal the class name, which
            // C++ keeps for constructors, nor these two; the generated setters call solta() on
            // their argument.
            if (m.nome == cls || m.nome == "objeto" || m.nome == "solta")
                falha(m.linha, "contrato " + k.nome + ", membro " + m.nome + ": o nome colide com o do tipo");
            const std::string& e = m.tipo.especie;
            std::string tv, conv, leitura;
            // Plain kinds: the setter's type, the value's factory, the getter's
            // type and reader of ContratoTipado.
            struct Acesso {
                const char *especie, *tipo, *fabrica, *retorno, *leitor;
            };
            static const Acesso acessos[] = {
                {"texto", "const QString&", "texto(v)", "QString", "texto"},
                {"qualquer", "const QString&", "qualquer(v)", "QString", "qualquer"},
                {"int", "qint32", "inteiro(v)", "qint32", "inteiro"},
                {"long", "qint64", "longo(v)", "qint64", "longo"},
                {"double", "double", "real(v)", "double", "real"},
                {"booleano", "bool", "booleano(v)", "bool", "booleano"},
                {"decimal", "double", "decimal(v)", "double", "decimal"},
                {"datahora", "const QDateTime&", "dataHora(v)", "QDateTime", "dataHora"},
                {"enum", "const QString&", "enumerado(v)", "QString", "enumerado"},
                {"lista", "net::soap::Lista", "lista(std::move(v))", "const net::soap::Lista&", "lista"},
            };
            const Acesso* a = nullptr;
            for (const Acesso& x : acessos)
                if (e == x.especie)
                    a = &x;
            if (a) {
                tv = a->tipo;
                conv = std::string("net::soap::Valor::") + a->fabrica;
                // Example: an int member Peso at position 3 gives "qint32 Peso() const { return
                // inteiro(3); }", and further down "void setPeso(qint32 v) { atribui(3,
                // net::soap::Valor::inteiro(v)); }".
                leitura = std::string(a->retorno) + " " + m.nome + "() const { return " + a->leitor + "(" + idx + "); }";
            } else if (e == "contrato") {
                // The setter takes ownership of the object. It is written for typed members too,
                // beside the overload that takes the typed class.
                tv = "std::unique_ptr<net::soap::Objeto>";
                conv = "net::soap::Valor::objeto(std::move(v))";
                int ref = x.contratos.at({m.tipo.ns, m.tipo.nome});
                auto alvo = nomeCpp.find(ref);
                if (alvo != nomeCpp.end()) {
                    // A typed member reads as a view of its own type; the
                    // type by its full name, a member may bear the same one.
                    const std::string t = "::korva::tms::contratos::" + alvo->second;
                    // Only declared in the class: the body builds an optional of the other class
                    // and so goes to defs. It returns nullopt when objetoDe gives null.
                    leitura = "std::optional<" + t + "> " + m.nome + "() const;";
                    decl += "    void set" + n + "(" + t + "&& v);\n";
                    defs += "inline void " + cls + "::set" + n + "(" + t
                            + "&& v) { atribui(" + idx + ", net::soap::Valor::objeto(v.solta())); }\n";
                    defs += "inline std::optional<" + t + "> " + cls + "::" + m.nome
                            + "() const\n{\n    const net::soap::Objeto* o = objetoDe(" + idx + ");\n    if (!o)\n        return std::nullopt;\n    return " + t + "(*o);\n}\n";
                } else {
                    // A contract without a typed class is handed out as the raw object, a pointer
                    // that may be null.
                    leitura = "const net::soap::Objeto* " + m.nome + "() const { return objetoDe(" + idx + "); }";
                }
            } else {
                // Of the present kinds only "fluxo" gets here, and confere has already refused it
                // in plain contracts, the only ones that can be typed. It also stops a new kind
                // that was given no access.
                falha(m.linha, "contrato " + k.nome + ", membro " + m.nome + ": espécie sem acesso tipado");
            }
            decl += "    void set" + n + "(" + tv + " v) { atribui(" + idx + ", " + conv + "); }\n";
            decl += "    bool has" + n + "() const { return atribuido(" + idx + "); }\n";
            decl += "    " + leitura + "\n";
        }
        decl += "};\n\n";
    }
    // Free functions for the enumerations marked "posicional", translating between name and
    // position through the enumeration's row number.
    std::string pos;
    for (const auto& e : c.enums) {
        if (!e.posicional)
            continue;
        int i = x.enums.at({e.ns, e.nome});
        pos += "// " + e.nome + " (" + e.ns + "): its order binds.\n";
        pos += "inline int posicao" + e.nome + "(const QString& nome) { return posicaoEnumeracao(" + std::to_string(i)
               + ", nome); }\n";
        pos += "inline QString nome" + e.nome + "(int posicao) { return nomeEnumeracao(" + std::to_string(i)
               + ", posicao); }\n";
    }
    // The order matters: every class is declared before the inline bodies in defs.
    return "// Generated from src/integrations/tms/contratos/catalogo.txt: edit that file.\n"
           "#pragma once\n\n"
           "#include \"integrations/tms/contratos/ContratoTipado.h\"\n\n"
           "#include <optional>\n\n"
           "namespace korva::tms::contratos {\n\n"
           + decl + defs + "\n" + pos + "\n} // namespace korva::tms::contratos\n";
}

void grava(const std::string& caminho, const std::string& texto)
{
    // An unchanged file keeps its time: nothing that includes it rebuilds.
    std::ifstream velho(caminho, std::ios::binary);
    // A missing file is not an error here, it just gets written. The comparison is of exact bytes,
    // as both streams are binary.
    if (velho) {
        std::stringstream ss;
        ss << velho.rdbuf();
        if (ss.str() == texto)
            return;
    }
    std::ofstream out(caminho, std::ios::binary | std::ios::trunc);
    out << texto;
    // Also catches a file that could not be opened, since writing to a failed stream leaves it
    // failed.
    if (!out)
        throw Falha{"não gravou " + caminho};
}

} // namespace

int main(int argc, char** argv)
{
    // Returns 2 for wrong usage and 1 for a fault in the catalogue or the files, so the build
    // stops on either.
    if (argc != 3) {
        std::fprintf(stderr, "uso: GeraCatalogoTms CATALOGO PASTA_SAIDA\n");
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in)
            throw Falha{std::string("não abriu ") + argv[1]};
        // Each step relies on the one before: indexa refuses repeated names, confere unresolved
        // ones, and only then are the outputs made. A fault found by these three leaves the output
        // folder untouched.
        Catalogo c = le(in);
        Indices x = indexa(c);
        confere(c, x);
        const std::string pasta = argv[2];
        // The text is complete before grava opens the file, so a failure while building it writes
        // nothing of that file.
        grava(pasta + "/LinhasCatalogo.cpp", linhas(c, x));
        grava(pasta + "/ContratosTms.h", tipados(c, x));
    } catch (const Falha& f) {
        std::fprintf(stderr, "%s\n", f.texto.c_str());
        return 1;
    }
    return 0;
}
