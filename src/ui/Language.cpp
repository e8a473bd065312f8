#include "ui/Language.h"

namespace korva::ui {

namespace {
int g_language = Language::Portuguese;
}

QString LanguageText::text() const
{
    return Language::pick(QString::fromUtf16(portuguese), QString::fromUtf16(spanish), QString::fromUtf16(english));
}

int Language::active()
{
    return g_language;
}

void Language::setActive(int language)
{
    g_language = language;
}

QString Language::pick(const QString& portuguese, const QString& spanish, const QString& english)
{
    switch (g_language) {
    case Spanish:
        return spanish;
    case English:
        return english;
    default:
        return portuguese;
    }
}

} // namespace korva::ui
