/*
 * Holds each title through its own pointer, so a reference from Items survives additions and
 * insertions, until that title itself is removed, replaced or cleared.
 */
#include "banking/engine/TgbTituloList.h"

#include <stdexcept>
#include <string>

namespace korva {

// limite is itself a valid index: Insert passes Count() to allow appending, the others Count() -
// 1, which refuses every index of an empty list.
void TgbTituloList::confereIndice(int Index, int limite) const
{
    if (Index < 0 || Index > limite)
        throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
}

int TgbTituloList::Add(const TgbTitulo& ATitulo)
{
    auto copia = std::make_unique<TgbTitulo>();
    copia->Assign(ATitulo);
    m_itens.push_back(std::move(copia));
    return Count() - 1;
}

void TgbTituloList::Insert(int Index, std::unique_ptr<TgbTitulo> ATitulo)
{
    confereIndice(Index, Count());
    m_itens.insert(m_itens.begin() + Index, std::move(ATitulo));
}

TgbTitulo& TgbTituloList::Items(int Index) const
{
    confereIndice(Index, Count() - 1);
    return *m_itens[std::size_t(Index)];
}

void TgbTituloList::SetItems(int Index, std::unique_ptr<TgbTitulo> ATitulo)
{
    confereIndice(Index, Count() - 1);
    auto& item = m_itens[std::size_t(Index)];
    // Without the release, two owners would hold the same title and it would be freed while still
    // in the list.
    if (item.get() == ATitulo.get()) {
        (void)ATitulo.release(); // the same title: already ours
        return;
    }
    item = std::move(ATitulo);
}

int TgbTituloList::Remove(const TgbTitulo* ATitulo)
{
    const int i = IndexOf(ATitulo);
    if (i >= 0)
        m_itens.erase(m_itens.begin() + i);
    return i;
}

// Compares addresses, not contents: an equal copy is not found.
int TgbTituloList::IndexOf(const TgbTitulo* ATitulo) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_itens[std::size_t(i)].get() == ATitulo)
            return i;
    return -1;
}

} // namespace korva
