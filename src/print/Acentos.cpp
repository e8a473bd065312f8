/*
 * Replaces characters one for one through a lookup table that is built from groups of letters
 * sharing a replacement.
 */
#include "print/Acentos.h"

namespace korva {

QString Translitera(const QString& Texto, const QHash<char16_t, char16_t>& Tabela)
{
    QString r = Texto;
    for (QChar& c : r) {
        // Characters without an entry stay, and the length never changes; a letter followed by a
        // separate combining accent keeps that accent.
        if (auto it = Tabela.constFind(c.unicode()); it != Tabela.constEnd())
            c = QChar(it.value());
    }
    return r;
}

QHash<char16_t, char16_t> TabelaTransliteracao(std::initializer_list<std::pair<const char16_t*, char16_t>> Grupos)
{
    QHash<char16_t, char16_t> t;
    // insert replaces, so a character in two groups takes the later one's value.
    for (const auto& [de, para] : Grupos)
        for (const char16_t* p = de; *p; ++p)
            t.insert(*p, para);
    return t;
}

QString RemoveAcentos(const QString& Texto)
{
    // Built on the first call and shared by later ones.
    static const QHash<char16_t, char16_t> tabela = TabelaTransliteracao({
        {u"ÀÁÂÃÄ", u'A'}, {u"Ç", u'C'}, {u"ÈÉÊË", u'E'}, {u"ÌÍÎÏ", u'I'}, {u"Ñ", u'N'},
        {u"ÒÓÔÕÖ", u'O'}, {u"ÙÚÛÜ", u'U'},
        {u"àáâãä", u'a'}, {u"ç", u'c'}, {u"èéêë", u'e'}, {u"ìíîï", u'i'}, {u"ñ", u'n'},
        {u"òóôõö", u'o'}, {u"ùúûü", u'u'},
    });
    return Translitera(Texto, tabela);
}

} // namespace korva
