/*
 * Gives the typed wrappers their access to an object, owned or merely viewed, through the single
 * pointer m_o. Reads use m_o directly, while writes pass through the non-const objeto(), where a
 * read-only view is stopped. A view does not keep its object alive.
 */
#include "integrations/tms/contratos/ContratoTipado.h"

#include "integrations/tms/contratos/CatalogoTms.h"

namespace korva::tms::contratos {

using namespace net::soap;

namespace {

const DescricaoContrato& doCatalogo(int indice) { return CatalogoTms::instancia().contrato(indice); }

// Compares descriptor addresses, not names: an object counts only if it was described by the
// catalogue's own instance.
void confere(int indice, const Objeto& o)
{
    if (&o.descricao() != &doCatalogo(indice))
        throw std::invalid_argument("objeto de outro contrato: " + o.descricao().nome.toStdString());
}

// Nothing is converted: a qint64 read as qint32 gives the default, just as a value of any other
// kind does.
template <class V>
V ou(const Valor& v, V padrao)
{
    const auto* x = std::get_if<V>(&v.c);
    return x ? *x : padrao;
}

} // namespace

// m_o can take its address from m_proprio because the class declares m_proprio first.
ContratoTipado::ContratoTipado(int indice)
    : m_proprio(std::make_unique<Objeto>(doCatalogo(indice)))
    , m_o(m_proprio.get())
{}

ContratoTipado::ContratoTipado(int indice, Objeto& o)
    : m_o(&o)
{
    confere(indice, o);
}

// The const_cast lets one pointer serve both kinds of view; m_soLeitura then keeps the constness
// at run time.
ContratoTipado::ContratoTipado(int indice, const Objeto& o)
    : m_o(const_cast<Objeto*>(&o))
    , m_soLeitura(true)
{
    confere(indice, o);
}

// A non-const wrapper picks this overload even for reading, so a read-only view must be const to
// reach its object.
Objeto& ContratoTipado::objeto()
{
    if (m_soLeitura)
        throw std::logic_error("vista só de leitura: " + m_o->descricao().nome.toStdString());
    return *m_o;
}

std::unique_ptr<Objeto> ContratoTipado::solta()
{
    if (!m_proprio)
        throw std::logic_error("uma vista não entrega o objeto: " + m_o->descricao().nome.toStdString());
    // The wrapper reaches no object from here on, and its readers must not be called.
    m_o = nullptr;
    return std::move(m_proprio);
}

void ContratoTipado::atribui(int membro, Valor v) { objeto().atribui(membro, std::move(v)); }

// A default from these readers does not tell a stored 0 or empty text from no value.
QString ContratoTipado::texto(int membro) const { return ou<QString>(m_o->valor(membro), QString()); }
QString ContratoTipado::qualquer(int membro) const { return ou<Qualquer>(m_o->valor(membro), Qualquer{}).texto; }
qint32 ContratoTipado::inteiro(int membro) const { return ou<qint32>(m_o->valor(membro), 0); }
qint64 ContratoTipado::longo(int membro) const { return ou<qint64>(m_o->valor(membro), 0); }
double ContratoTipado::real(int membro) const { return ou<double>(m_o->valor(membro), 0); }
bool ContratoTipado::booleano(int membro) const { return ou<bool>(m_o->valor(membro), false); }
double ContratoTipado::decimal(int membro) const { return ou<Decimal>(m_o->valor(membro), Decimal{}).v; }
QDateTime ContratoTipado::dataHora(int membro) const { return ou<QDateTime>(m_o->valor(membro), QDateTime()); }
QString ContratoTipado::enumerado(int membro) const { return ou<Enumerado>(m_o->valor(membro), Enumerado{}).nome; }

// The shared empty list lets callers iterate without a null check.
const Lista& ContratoTipado::lista(int membro) const
{
    static const Lista vazia;
    const Lista* l = m_o->valor(membro).lista();
    return l ? *l : vazia;
}

int posicaoEnumeracao(int indice, const QString& nome) { return CatalogoTms::instancia().posicao(indice, nome); }

// With three names, position 2 gives the last one, while 3 and -1 give an empty string.
QString nomeEnumeracao(int indice, int posicao)
{
    const QStringList& nomes = CatalogoTms::instancia().enumeracao(indice).nomes;
    return posicao >= 0 && posicao < nomes.size() ? nomes[posicao] : QString();
}

namespace detalhe {

const Objeto* objetoDoEnvelope(const Objeto& envelope, const char* membro)
{
    return envelope.valor(QString::fromLatin1(membro)).objeto();
}

// Checks only the kind of envelope by its name's prefix, not whether the payload suits the
// wrapper's T.
void confereForma(const Objeto& o, const char* prefixo)
{
    if (!o.descricao().nome.startsWith(QLatin1String(prefixo)))
        throw std::invalid_argument("não é " + std::string(prefixo) + ": " + o.descricao().nome.toStdString());
}

} // namespace detalhe

} // namespace korva::tms::contratos
