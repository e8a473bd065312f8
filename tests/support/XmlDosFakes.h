#pragma once

// Reading the XML a fake service receives: local names, the namespace an
// element is in, its element children.

#include <QList>
#include <QString>

#include <pugixml.hpp>

#include <cstring>
#include <string>

namespace korva::test::xml {

inline QString local(const char* nome)
{
    const char* dois = std::strrchr(nome, ':');
    return QString::fromUtf8(dois ? dois + 1 : nome);
}

// The namespace of n: its prefix's (or the default) declaration nearest above.
inline QString nsDe(pugi::xml_node n)
{
    const std::string nome = n.name();
    const size_t dois = nome.find(':');
    const std::string attr = dois == std::string::npos ? std::string("xmlns") : "xmlns:" + nome.substr(0, dois);
    for (pugi::xml_node p = n; p; p = p.parent())
        if (pugi::xml_attribute a = p.attribute(attr.c_str()))
            return QString::fromUtf8(a.value());
    return {};
}

inline QList<pugi::xml_node> elementos(pugi::xml_node n)
{
    QList<pugi::xml_node> l;
    for (pugi::xml_node f = n.first_child(); f; f = f.next_sibling())
        if (f.type() == pugi::node_element)
            l.append(f);
    return l;
}

} // namespace korva::test::xml
