#pragma once

// The ground of the typed wrappers that tools/GeraCatalogoTms generates for
// the main road's contracts (ContratosTms.h): a wrapper owns a new object of
// its contract or is a view of one held elsewhere (a reply, a member), and
// reaches its members by their index in the catalogue's rows. Every other
// contract goes through the generic value API of net/soap/Contrato.h.

#include "net/soap/Contrato.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace korva::tms::contratos {

class ContratoTipado {
public:
    ContratoTipado(ContratoTipado&&) noexcept = default;
    ContratoTipado& operator=(ContratoTipado&&) noexcept = default;

    const net::soap::DescricaoContrato& descricao() const { return m_o->descricao(); }
    const net::soap::Objeto& objeto() const { return *m_o; }
    // For the generic API; a read-only view refuses it.
    net::soap::Objeto& objeto();
    // Hands the owned object over (to a member, a list item, a parameter);
    // a view has nothing to hand over and raises std::logic_error.
    std::unique_ptr<net::soap::Objeto> solta();

protected:
    // A new object of catalogue contract indice.
    explicit ContratoTipado(int indice);
    // A view of o, which must be of contract indice (else std::invalid_argument).
    ContratoTipado(int indice, net::soap::Objeto& o);
    ContratoTipado(int indice, const net::soap::Objeto& o);

    void atribui(int membro, net::soap::Valor v);
    bool atribuido(int membro) const { return m_o->atribuido(membro); }
    QString texto(int membro) const;
    QString qualquer(int membro) const;
    qint32 inteiro(int membro) const;
    qint64 longo(int membro) const;
    double real(int membro) const;
    bool booleano(int membro) const;
    double decimal(int membro) const;
    QDateTime dataHora(int membro) const;
    QString enumerado(int membro) const;
    const net::soap::Lista& lista(int membro) const;
    const net::soap::Objeto* objetoDe(int membro) const { return m_o->valor(membro).objeto(); }

private:
    std::unique_ptr<net::soap::Objeto> m_proprio;
    net::soap::Objeto* m_o = nullptr;
    bool m_soLeitura = false;
};

// Position of a value of catalogue enumeration indice, -1 when unknown; the
// name at a position, empty outside the list.
int posicaoEnumeracao(int indice, const QString& nome);
QString nomeEnumeracao(int indice, int posicao);

namespace detalhe {
// The contract behind a reply's payload value, or nullptr.
const net::soap::Objeto* objetoDoEnvelope(const net::soap::Objeto& envelope, const char* membro);
void confereForma(const net::soap::Objeto& o, const char* prefixo);
} // namespace detalhe

// A page (`Itens`, `NumeroTotalDeRegistro`), read through T: a typed wrapper
// of the item contract, or qint32 or QString for plain items. A view.
template <class T>
class Paginacao {
public:
    explicit Paginacao(const net::soap::Objeto& o)
        : m_o(&o)
    {
        detalhe::confereForma(o, "PaginacaoOf");
    }
    qint32 NumeroTotalDeRegistro() const
    {
        const auto* v = std::get_if<qint32>(&m_o->valor(QStringLiteral("NumeroTotalDeRegistro")).c);
        return v ? *v : 0;
    }
    bool hasNumeroTotalDeRegistro() const { return m_o->atribuido(QStringLiteral("NumeroTotalDeRegistro")); }
    int quantidade() const { return int(itens().size()); }
    // An item held as nothing (nil) gives no view.
    std::optional<T> item(int i) const
    {
        const net::soap::Valor& v = itens().at(size_t(i));
        if constexpr (std::is_base_of_v<ContratoTipado, T>) {
            if (!v.objeto())
                return std::nullopt;
            return T(*v.objeto());
        } else {
            const auto* x = std::get_if<T>(&v.c);
            if (!x)
                return std::nullopt;
            return *x;
        }
    }
    const net::soap::Objeto& objeto() const { return *m_o; }

private:
    const net::soap::Lista& itens() const
    {
        static const net::soap::Lista vazia;
        const net::soap::Lista* l = m_o->valor(QStringLiteral("Itens")).lista();
        return l ? *l : vazia;
    }
    const net::soap::Objeto* m_o;
};

// A reply envelope (`CodigoMensagem`, `DataRetorno`, `Mensagem`, `Objeto`,
// `Status`), owning the reply; T reads the payload: a typed wrapper, a
// Paginacao<…>, or bool, qint32, QString for a plain payload (an
// enumeration's name as QString).
template <class T>
class Retorno {
public:
    // o: what the codec read; a missing reply (nullptr) raises std::invalid_argument.
    explicit Retorno(std::unique_ptr<net::soap::Objeto> o)
        : m_o(std::move(o))
    {
        if (!m_o)
            throw std::invalid_argument("sem resposta");
        detalhe::confereForma(*m_o, "RetornoOf");
    }
    qint32 CodigoMensagem() const { return valor<qint32>("CodigoMensagem").value_or(0); }
    QString DataRetorno() const { return valor<QString>("DataRetorno").value_or(QString()); }
    QString Mensagem() const { return valor<QString>("Mensagem").value_or(QString()); }
    bool Status() const { return valor<bool>("Status").value_or(false); }
    bool hasObjeto() const { return m_o->atribuido(QStringLiteral("Objeto")); }
    // Nothing when the payload is absent or nil; a plain payload never
    // assigned reads as its kind's initial value.
    std::optional<T> Objeto() const
    {
        if constexpr (std::is_base_of_v<ContratoTipado, T> || std::is_constructible_v<T, const net::soap::Objeto&>) {
            const net::soap::Objeto* p = detalhe::objetoDoEnvelope(*m_o, "Objeto");
            if (!p)
                return std::nullopt;
            return T(*p);
        } else if constexpr (std::is_same_v<T, QString>) {
            const net::soap::Valor& v = m_o->valor(QStringLiteral("Objeto"));
            if (const auto* e = std::get_if<net::soap::Enumerado>(&v.c))
                return e->nome;
            return valor<QString>("Objeto");
        } else {
            return valor<T>("Objeto");
        }
    }
    const net::soap::Objeto& objeto() const { return *m_o; }

private:
    template <class V>
    std::optional<V> valor(const char* membro) const
    {
        const auto* v = std::get_if<V>(&m_o->valor(QString::fromLatin1(membro)).c);
        if (!v)
            return std::nullopt;
        return *v;
    }
    std::unique_ptr<net::soap::Objeto> m_o;
};

} // namespace korva::tms::contratos
