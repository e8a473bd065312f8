/*
 * Turns the generated rows, which refer to one another by index, into descriptors that refer to
 * one another by pointer, and looks them up by index, name, class or operation. The constructor
 * does all the linking once, behind instancia(); afterwards the vectors are only read. Pointers
 * handed out aim into these vectors, so nothing may resize them later. A descriptor keeps the
 * index of its row, which lets some queries go straight to the rows.
 */
#include "integrations/tms/contratos/CatalogoTms.h"

#include "integrations/tms/EnvelopesTms.h"
#include "integrations/tms/contratos/LinhasCatalogo.h"

#include <stdexcept>

namespace korva::tms {

using namespace net::soap;

namespace {

// Indexed by the interface number of an operation row, so 2 means ICTe; another order here would
// hand operations to the wrong interface.
const char* const kInterfaces[] = {"ICargas", "INFe", "ICTe", "IMDFe"};

QString texto(const char* s) { return QString::fromUtf8(s); }

// A contract or an enumeration by its short namespace and name.
template <class D>
const D* porNome(const std::vector<D>& todos, const QString& ns, const QString& nome)
{
    // Descriptors carry the full namespace, so the short one is expanded once before the scan;
    // name and namespace must both match.
    const QString completo = nsContrato(ns);
    for (const auto& d : todos)
        if (d.nome == nome && d.ns == completo)
            return &d;
    return nullptr;
}

} // namespace

const CatalogoTms& CatalogoTms::instancia()
{
    // The language runs this initialisation once even when threads race for the first call.
    static const CatalogoTms c;
    return c;
}

CatalogoTms::CatalogoTms()
{
    // Every vector gets its final size first: descriptors point at one another.
    m_contratos.resize(size_t(linhas::nContratos));
    m_enumeracoes.resize(size_t(linhas::nEnumeracoes));
    m_listas.resize(size_t(linhas::nListas));
    m_operacoes.resize(size_t(linhas::nOperacoes));

    // A row with primeiro 10 and n 3 takes valores[10] to valores[12]; their order in nomes is
    // what posicao() reports.
    for (int i = 0; i < linhas::nEnumeracoes; ++i) {
        const auto& e = linhas::enumeracoes[i];
        auto& d = m_enumeracoes[size_t(i)];
        d.nome = texto(e.nome);
        d.ns = nsContrato(texto(e.ns));
        for (int v = 0; v < e.n; ++v)
            d.nomes << texto(linhas::valores[e.primeiro + v]);
    }
    // Lists come before contracts because a page is built from its finished list. The contracts
    // they point at are still blank here; only their addresses matter.
    for (int i = 0; i < linhas::nListas; ++i) {
        const auto& l = linhas::listas[i];
        auto& d = m_listas[size_t(i)];
        d.item = texto(l.nomeItem);
        d.nomeArray = QStringLiteral("ArrayOf") + d.item;
        d.especieItem = l.item;
        // For other item kinds ref is not read.
        if (l.item == Especie::Contrato)
            d.contrato = &m_contratos[size_t(l.ref)];
        else if (l.item == Especie::Enumeracao)
            d.enumeracao = &m_enumeracoes[size_t(l.ref)];
        d.ns = l.ns ? nsContrato(texto(l.ns)) : nsArrays();
    }
    // The kind decides which vector ref indexes. The target may still be unfilled, even the
    // contract being described, since only its address is taken.
    const auto descreve = [this](const linhas::Membro& m, bool parametro) {
        DescricaoMembro d = membro(texto(m.nome), m.especie);
        if (m.especie == Especie::Contrato)
            d.contrato = &m_contratos[size_t(m.ref)];
        else if (m.especie == Especie::Enumeracao)
            d.enumeracao = &m_enumeracoes[size_t(m.ref)];
        else if (m.especie == Especie::Lista)
            d.lista = &m_listas[size_t(m.ref)];
        d.opcional = m.opcional;
        // A stream parameter is not nillable; a stream member keeps the codec's default.
        if (parametro && m.especie == Especie::Fluxo)
            d.nillable = false;
        // Comes last so that the row overrides the defaults above: 1 makes the member nillable, 0
        // does not, -1 leaves what was set.
        if (m.nil >= 0)
            d.nillable = m.nil == 1;
        return d;
    };
    for (int i = 0; i < linhas::nContratos; ++i) {
        const auto& c = linhas::contratos[i];
        const QString nome = texto(c.nome);
        if (c.forma == 1) {
            // Assigning replaces the element in place, so addresses already taken by lists and
            // members stay valid.
            m_contratos[size_t(i)] = Retorno(nome, descreve(linhas::membros[c.primeiro], false));
        } else if (c.forma == 2) {
            // Of a page's single member row only ref is used, as the index of the items' list.
            m_contratos[size_t(i)] = Paginacao(nome, m_listas[size_t(linhas::membros[c.primeiro].ref)]);
        } else {
            auto& d = m_contratos[size_t(i)];
            d.nome = nome;
            d.ns = nsContrato(texto(c.ns));
            d.membros.reserve(size_t(c.n));
            for (int m = 0; m < c.n; ++m)
                d.membros.push_back(descreve(linhas::membros[c.primeiro + m], false));
        }
    }
    for (int i = 0; i < linhas::nOperacoes; ++i) {
        const auto& o = linhas::operacoes[i];
        auto& d = m_operacoes[size_t(i)];
        d.nome = texto(o.nome);
        for (int p = 0; p < o.n; ++p)
            d.parametros.push_back(descreve(linhas::parametros[o.primeiro + p], true));
        d.resultado = &m_contratos[size_t(o.resultado)];
    }
}

const DescricaoContrato* CatalogoTms::contrato(const QString& ns, const QString& nome) const
{
    return porNome(m_contratos, ns, nome);
}

// indice must be within 0 to quantosContratos() - 1: the row array is read directly, without the
// bounds check of contrato(indice).
int CatalogoTms::forma(int indice) const { return linhas::contratos[size_t(indice)].forma; }

bool CatalogoTms::emOrdemDeDeclaracao(int indice) const { return linhas::contratos[size_t(indice)].declaracao; }

const DescricaoEnumeracao* CatalogoTms::enumeracao(const QString& ns, const QString& nome) const
{
    return porNome(m_enumeracoes, ns, nome);
}

int CatalogoTms::abertos(int indice) const { return linhas::enumeracoes[size_t(indice)].abertos; }

// The match is exact, including case.
int CatalogoTms::posicao(int indice, const QString& nome) const
{
    return int(enumeracao(indice).nomes.indexOf(nome));
}

const DescricaoContrato* CatalogoTms::daClasse(const QString& unidade, const QString& classe) const
{
    for (int i = 0; i < linhas::nClasses; ++i)
        if (unidade == QLatin1String(linhas::classes[i].unidade) && classe == QLatin1String(linhas::classes[i].classe))
            return &m_contratos[size_t(linhas::classes[i].contrato)];
    return nullptr;
}

// An unknown interface gives an empty vector. The vector is the caller's, the descriptors stay the
// catalogue's.
std::vector<const DescricaoOperacao*> CatalogoTms::operacoes(const QString& interface) const
{
    std::vector<const DescricaoOperacao*> out;
    for (int i = 0; i < linhas::nOperacoes; ++i)
        if (interface == QLatin1String(kInterfaces[linhas::operacoes[i].interface]))
            out.push_back(&m_operacoes[size_t(i)]);
    return out;
}

// The result outlives the temporary vector being searched because it points into m_operacoes.
const DescricaoOperacao* CatalogoTms::operacao(const QString& interface, const QString& nome) const
{
    for (const DescricaoOperacao* o : operacoes(interface))
        if (o->nome == nome)
            return o;
    return nullptr;
}

// The root is what nsContrato gives for an empty name; a namespace outside it is returned
// unchanged.
QString CatalogoTms::nsCurto(const QString& ns)
{
    const QString raiz = nsContrato(QString());
    return ns.startsWith(raiz) ? ns.mid(raiz.size()) : ns;
}

} // namespace korva::tms
