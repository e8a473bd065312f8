#pragma once

// Data contracts of WCF document/literal services: static descriptors (no
// registry) and the single-owner value tree a call writes and a reply fills.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <variant>
#include <vector>

namespace korva::net::soap {

// WCF's fixed namespaces.
QString nsServico();
QString nsArrays();
QString nsMensagem();
// The data-contract namespace of a dotted name ("RUD.WebService").
QString nsContrato(const QString& nome);

enum class Especie { Texto, Int, Long, Double, Booleano, Decimal, DataHora, Qualquer, Fluxo, Contrato, Enumeracao, Lista };

struct DescricaoContrato;

struct DescricaoEnumeracao {
    QString nome;
    QString ns;
    QStringList nomes;
};

// Items are string, int, anyType (arrays namespace), a contract or an
// enumeration (the item's namespace).
struct DescricaoLista {
    QString nomeArray;
    QString item;
    QString ns;
    Especie especieItem = Especie::Texto;
    const DescricaoContrato* contrato = nullptr;
    const DescricaoEnumeracao* enumeracao = nullptr;
};

struct DescricaoMembro {
    QString nome;
    Especie especie = Especie::Texto;
    const DescricaoContrato* contrato = nullptr;
    const DescricaoEnumeracao* enumeracao = nullptr;
    const DescricaoLista* lista = nullptr;
    bool opcional = true;
    bool nillable = true;
};

struct DescricaoContrato {
    QString nome;
    QString ns;
    std::vector<DescricaoMembro> membros;
    // Index of the member, or -1.
    int indice(const QString& membro) const;
};

// The defaults of a member of that kind: reference kinds (the stream's bytes
// too) optional and nillable, value kinds optional and not nillable.
DescricaoMembro membro(const QString& nome, Especie especie);
DescricaoMembro membro(const QString& nome, const DescricaoContrato& c);
DescricaoMembro membro(const QString& nome, const DescricaoEnumeracao& e);
DescricaoMembro membro(const QString& nome, const DescricaoLista& l);
DescricaoMembro sempreEscrito(DescricaoMembro m);
DescricaoMembro comNil(DescricaoMembro m, bool nillable);

// A parameter: its element in the service namespace; the members' flags
// apply (opcional is ignored: a parameter always goes out).
using DescricaoParametro = DescricaoMembro;

struct DescricaoOperacao {
    QString nome;
    std::vector<DescricaoParametro> parametros;
    // The contract of "<nome>Result".
    const DescricaoContrato* resultado = nullptr;
};

enum class VersaoSoap { Soap11, Soap12 };

// Document/literal only (the one style these services use).
struct DescricaoInterface {
    QString nome;
    QString ns = nsServico();
    // Empty: the default action; else "%operationName%" stands for the
    // operation.
    QString modeloAcao;
};

// The SOAP action of an operation: namespace + interface + "/" + operation,
// or the interface's template.
QString acao(const DescricaoInterface& i, const DescricaoOperacao& op);

class Objeto;
struct Valor;

struct Decimal {
    double v = 0;
    bool operator==(const Decimal&) const = default;
};
struct Qualquer {
    QString texto;
    bool operator==(const Qualquer&) const = default;
};
struct Fluxo {
    QByteArray bytes;
    bool operator==(const Fluxo&) const = default;
};
// The name as it travels; a name the enumeration lacks is kept raw.
struct Enumerado {
    QString nome;
    bool operator==(const Enumerado&) const = default;
    // Its position in e, -1 when unknown.
    int indice(const DescricaoEnumeracao& e) const { return int(e.nomes.indexOf(nome)); }
};
using Lista = std::vector<Valor>;

// Nothing (monostate: no object, nil) or one of the 12 kinds.
struct Valor {
    std::variant<std::monostate, QString, qint32, qint64, double, bool, Decimal, QDateTime, Qualquer, Fluxo,
                 std::unique_ptr<Objeto>, Enumerado, Lista>
        c;

    static Valor nada() { return {}; }
    static Valor texto(QString s);
    static Valor inteiro(qint32 i);
    static Valor longo(qint64 i);
    static Valor real(double d);
    static Valor booleano(bool b);
    static Valor decimal(double d);
    static Valor dataHora(QDateTime d);
    static Valor qualquer(QString s);
    static Valor fluxo(QByteArray b);
    static Valor objeto(std::unique_ptr<Objeto> o);
    static Valor enumerado(QString nome);
    static Valor lista(Lista l);

    bool vazio() const { return std::holds_alternative<std::monostate>(c); }
    // nullptr unless it holds an object.
    const Objeto* objeto() const;
    const Lista* lista() const;
};

bool operator==(const Valor& a, const Valor& b);

// A contract's values in member order, each with its assigned mark.
class Objeto {
public:
    explicit Objeto(const DescricaoContrato& d);
    Objeto(const Objeto&) = delete;
    Objeto& operator=(const Objeto&) = delete;

    const DescricaoContrato& descricao() const { return m_d; }
    // Stores v and sets the mark; an object held before is destroyed. An
    // unknown member or a value of another kind raises std::invalid_argument.
    void atribui(const QString& membro, Valor v);
    void atribui(int indice, Valor v);
    const Valor& valor(const QString& membro) const;
    const Valor& valor(int indice) const { return m_valores.at(size_t(indice)); }
    // A member that is not optional counts as always assigned.
    bool atribuido(const QString& membro) const;
    bool atribuido(int indice) const;

    bool operator==(const Objeto& o) const;

private:
    const DescricaoContrato& m_d;
    std::vector<Valor> m_valores;
    std::vector<bool> m_marcas;
};

} // namespace korva::net::soap
