#pragma once

#include "banking/engine/TgbTitulo.h"

#include <memory>
#include <vector>

namespace korva {

// The titles of a collection; the list owns them. A bad index raises
// std::out_of_range ("List index out of bounds (n)").
class TgbTituloList {
public:
    TgbTituloList() = default;
    TgbTituloList(const TgbTituloList&) = delete;
    TgbTituloList& operator=(const TgbTituloList&) = delete;

    int Count() const { return int(m_itens.size()); }
    // Appends a copy (filled by Assign); the caller keeps its title.
    int Add(const TgbTitulo& ATitulo);
    // Stores the title itself; the list owns it from now on.
    void Insert(int Index, std::unique_ptr<TgbTitulo> ATitulo);
    TgbTitulo& Items(int Index) const;
    // Stores the title itself, freeing the one it replaces.
    void SetItems(int Index, std::unique_ptr<TgbTitulo> ATitulo);
    // Frees the title; its former index, or -1 when it is not in the list.
    int Remove(const TgbTitulo* ATitulo);
    int IndexOf(const TgbTitulo* ATitulo) const;
    // Frees every title.
    void Clear() { m_itens.clear(); }
    // The first index from AStartAt whose item is of class C (AExact) or
    // derives from it; -1 when none.
    template <class C>
    int FindInstanceOf(bool AExact = true, int AStartAt = 0) const
    {
        for (int i = AStartAt; i < Count(); ++i) {
            TgbTitulo& item = Items(i);
            if (AExact ? typeid(item) == typeid(C) : dynamic_cast<C*>(&item) != nullptr)
                return i;
        }
        return -1;
    }

private:
    void confereIndice(int Index, int limite) const;

    std::vector<std::unique_ptr<TgbTitulo>> m_itens;
};

} // namespace korva
