#pragma once

// The one catalogue of the transport-management services' data contracts,
// enumerations, reply envelopes, pages and operations, built from the
// generated rows on first use and only read afterwards. A contract is named
// by its namespace (without the root, "Dominio.ObjetosDeValor.WebService.Carga")
// and XML name; a service unit's class name reaches it only with its unit.

#include "net/soap/Contrato.h"

#include <memory>
#include <vector>

namespace korva::tms {

class CatalogoTms {
public:
    static const CatalogoTms& instancia();

    int quantosContratos() const { return int(m_contratos.size()); }
    const net::soap::DescricaoContrato& contrato(int indice) const { return m_contratos.at(size_t(indice)); }
    // nullptr when the catalogue has no such contract (envelopes and pages
    // are contracts of "RUD.WebService").
    const net::soap::DescricaoContrato* contrato(const QString& ns, const QString& nome) const;
    // 0 a contract, 1 a reply envelope, 2 a page.
    int forma(int indice) const;
    // Kept in the service's declaration order rather than by name.
    bool emOrdemDeDeclaracao(int indice) const;

    int quantasEnumeracoes() const { return int(m_enumeracoes.size()); }
    const net::soap::DescricaoEnumeracao& enumeracao(int indice) const { return m_enumeracoes.at(size_t(indice)); }
    const net::soap::DescricaoEnumeracao* enumeracao(const QString& ns, const QString& nome) const;
    // Values the service has beyond the named ones (read raw, by name).
    int abertos(int indice) const;
    // Position of nome in enumeration indice, -1 when unknown.
    int posicao(int indice, const QString& nome) const;

    // unidade: "cargas", "nfe", "cte" or "mdfe".
    const net::soap::DescricaoContrato* daClasse(const QString& unidade, const QString& classe) const;

    // interface: "ICargas", "INFe", "ICTe", "IMDFe"; in the interface's order.
    std::vector<const net::soap::DescricaoOperacao*> operacoes(const QString& interface) const;
    const net::soap::DescricaoOperacao* operacao(const QString& interface, const QString& nome) const;

    // The short namespace of a contract's or enumeration's full one.
    static QString nsCurto(const QString& ns);

private:
    CatalogoTms();

    std::vector<net::soap::DescricaoContrato> m_contratos;
    std::vector<net::soap::DescricaoEnumeracao> m_enumeracoes;
    std::vector<net::soap::DescricaoLista> m_listas;
    std::vector<net::soap::DescricaoOperacao> m_operacoes;
};

} // namespace korva::tms
