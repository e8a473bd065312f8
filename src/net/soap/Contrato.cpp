/*
 * Builds the descriptors of contracts and keeps the values that follow them. A descriptor points
 * to its contracts, enumerations and lists by address, and an Objeto holds a reference to its own,
 * so descriptors must stay in place and outlive whatever uses them. The constructor of Objeto
 * fills one value and one mark per member in the descriptor's order; atribui then checks a value's
 * variant index against the member's kind before storing it. The same index decides which values
 * operator== may compare.
 */
#include "net/soap/Contrato.h"

#include <stdexcept>

namespace korva::net::soap {

QString nsServico() { return QStringLiteral("http://tempuri.org/"); }
QString nsArrays() { return QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays"); }
QString nsMensagem() { return QStringLiteral("http://schemas.microsoft.com/Message"); }
QString nsContrato(const QString& nome) { return QStringLiteral("http://schemas.datacontract.org/2004/07/") + nome; }

int DescricaoContrato::indice(const QString& membro) const
{
    for (size_t i = 0; i < membros.size(); ++i)
        if (membros[i].nome == membro)
            return int(i);
    return -1;
}

DescricaoMembro membro(const QString& nome, Especie especie)
{
    DescricaoMembro m;
    m.nome = nome;
    m.especie = especie;
    m.nillable = especie == Especie::Texto || especie == Especie::Contrato || especie == Especie::Lista
                 || especie == Especie::Qualquer || especie == Especie::Fluxo;
    return m;
}

DescricaoMembro membro(const QString& nome, const DescricaoContrato& c)
{
    DescricaoMembro m = membro(nome, Especie::Contrato);
    // Only the address is kept: c must outlive m, and atribui later compares this same address.
    m.contrato = &c;
    return m;
}

DescricaoMembro membro(const QString& nome, const DescricaoEnumeracao& e)
{
    DescricaoMembro m = membro(nome, Especie::Enumeracao);
    m.enumeracao = &e;
    return m;
}

DescricaoMembro membro(const QString& nome, const DescricaoLista& l)
{
    DescricaoMembro m = membro(nome, Especie::Lista);
    m.lista = &l;
    return m;
}

DescricaoMembro sempreEscrito(DescricaoMembro m)
{
    // Makes the constructor of Objeto set the mark at once, before anything is assigned.
    m.opcional = false;
    return m;
}

DescricaoMembro comNil(DescricaoMembro m, bool nillable)
{
    m.nillable = nillable;
    return m;
}

QString acao(const DescricaoInterface& i, const DescricaoOperacao& op)
{
    if (!i.modeloAcao.isEmpty())
        return QString(i.modeloAcao).replace(QLatin1String("%operationName%"), op.nome);
    // No separator goes between ns and nome, so ns has to end in its own: "urn:x/", "IA" and "Ler"
    // give "urn:x/IA/Ler".
    return i.ns + i.nome + QLatin1Char('/') + op.nome;
}

Valor Valor::texto(QString s) { return Valor{std::move(s)}; }
Valor Valor::inteiro(qint32 i) { return Valor{i}; }
Valor Valor::longo(qint64 i) { return Valor{i}; }
Valor Valor::real(double d) { return Valor{d}; }
Valor Valor::booleano(bool b) { return Valor{b}; }
// A bare double would land in the alternative of real(); the wrapper gives decimals an index of
// their own, as Qualquer and Enumerado do for text.
Valor Valor::decimal(double d) { return Valor{Decimal{d}}; }
Valor Valor::dataHora(QDateTime d) { return Valor{std::move(d)}; }
Valor Valor::qualquer(QString s) { return Valor{Qualquer{std::move(s)}}; }
Valor Valor::fluxo(QByteArray b) { return Valor{Fluxo{std::move(b)}}; }
Valor Valor::objeto(std::unique_ptr<Objeto> o)
{
    // A null pointer becomes the empty value, so vazio() recognises a missing object.
    if (!o)
        return {};
    return Valor{std::move(o)};
}
Valor Valor::enumerado(QString nome) { return Valor{Enumerado{std::move(nome)}}; }
Valor Valor::lista(Lista l) { return Valor{std::move(l)}; }

const Objeto* Valor::objeto() const
{
    const auto* p = std::get_if<std::unique_ptr<Objeto>>(&c);
    return p ? p->get() : nullptr;
}

const Lista* Valor::lista() const { return std::get_if<Lista>(&c); }

bool operator==(const Valor& a, const Valor& b)
{
    // Past this test both sides hold the same alternative, which std::get below depends on. Two
    // empty values are equal.
    if (a.c.index() != b.c.index())
        return false;
    if (const Objeto* o = a.objeto())
        return *o == *b.objeto();
    if (const Lista* l = a.lista())
        return *l == *b.lista();
    return std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::unique_ptr<Objeto>> || std::is_same_v<T, Lista>)
                return false;
            else
                return x == std::get<T>(b.c);
        },
        a.c);
}

namespace {

// The variant index each kind holds (monostate aside).
size_t indiceDaEspecie(Especie e)
{
    // These numbers follow the order of the alternatives in Valor::c; reordering one without the
    // other makes atribui judge kinds wrongly.
    switch (e) {
    case Especie::Texto: return 1;
    case Especie::Int: return 2;
    case Especie::Long: return 3;
    case Especie::Double: return 4;
    case Especie::Booleano: return 5;
    case Especie::Decimal: return 6;
    case Especie::DataHora: return 7;
    case Especie::Qualquer: return 8;
    case Especie::Fluxo: return 9;
    case Especie::Contrato: return 10;
    case Especie::Enumeracao: return 11;
    case Especie::Lista: return 12;
    }
    return 0;
}

Valor inicial(const DescricaoMembro& m)
{
    switch (m.especie) {
    case Especie::Int: return Valor::inteiro(0);
    case Especie::Long: return Valor::longo(0);
    case Especie::Double: return Valor::real(0);
    case Especie::Booleano: return Valor::booleano(false);
    case Especie::Enumeracao:
        return Valor::enumerado(m.enumeracao && !m.enumeracao->nomes.isEmpty() ? m.enumeracao->nomes.first() : QString());
    case Especie::Lista: return Valor::lista({});
    default: return {};
    }
}

} // namespace

Objeto::Objeto(const DescricaoContrato& d)
    : m_d(d)
    , m_marcas(d.membros.size(), false)
{
    m_valores.reserve(d.membros.size());
    for (size_t i = 0; i < d.membros.size(); ++i) {
        m_valores.push_back(inicial(d.membros[i]));
        // An initial value is not an assignment: an optional Int reads 0 but stays unmarked until
        // atribui stores something, even 0.
        m_marcas[i] = !d.membros[i].opcional;
    }
}

void Objeto::atribui(const QString& membro, Valor v)
{
    const int i = m_d.indice(membro);
    if (i < 0)
        throw std::invalid_argument("membro desconhecido: " + membro.toStdString());
    atribui(i, std::move(v));
}

void Objeto::atribui(int indice, Valor v)
{
    // at() raises std::out_of_range for a bad index, -1 included. The checks run before the store,
    // so a refused value leaves the object unchanged.
    const DescricaoMembro& m = m_d.membros.at(size_t(indice));
    // An empty value fits a member of any kind, nillable or not, and still sets the mark, which
    // tells an explicit nil from a member never assigned.
    if (!v.vazio() && v.c.index() != indiceDaEspecie(m.especie))
        throw std::invalid_argument("valor de outro tipo no membro " + m.nome.toStdString());
    // Contracts match by address, so an equal copy of the descriptor is refused. Items inside a
    // list are not checked here.
    if (const Objeto* o = v.objeto(); o && m.contrato && &o->descricao() != m.contrato)
        throw std::invalid_argument("objeto de outro contrato no membro " + m.nome.toStdString());
    // The move assignment destroys the object held before.
    m_valores[size_t(indice)] = std::move(v);
    m_marcas[size_t(indice)] = true;
}

const Valor& Objeto::valor(const QString& membro) const
{
    const int i = m_d.indice(membro);
    if (i < 0)
        throw std::invalid_argument("membro desconhecido: " + membro.toStdString());
    return m_valores[size_t(i)];
}

bool Objeto::atribuido(const QString& membro) const
{
    const int i = m_d.indice(membro);
    if (i < 0)
        throw std::invalid_argument("membro desconhecido: " + membro.toStdString());
    return atribuido(i);
}

bool Objeto::atribuido(int indice) const
{
    return m_marcas.at(size_t(indice));
}

bool Objeto::operator==(const Objeto& o) const
{
    // Marks count too: an assigned 0 differs from an initial 0.
    return &m_d == &o.m_d && m_valores == o.m_valores && m_marcas == o.m_marcas;
}

} // namespace korva::net::soap
