#include "ui/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace korva::ui {

namespace {

int g_language = Language::Portuguese;

// Qt's own texts (standard buttons, the print, file and folder dialogs) in
// the module's language. A class of the module's own, so that unloading the
// module takes it off the application object with the module's other objects.
class TraducaoQt : public QTranslator {
public:
    using QTranslator::QTranslator;
};

QPointer<TraducaoQt> g_traducao;

void instalaTraducaoQt()
{
    QCoreApplication* aplicacao = QCoreApplication::instance();
    if (!aplicacao)
        return;
    delete g_traducao.data();
    const char* arquivo = g_language == Language::English ? nullptr
                          : g_language == Language::Spanish ? "qtbase_es"
                                                            : "qtbase_pt_BR";
    if (!arquivo)
        return;
    auto* traducao = new TraducaoQt(aplicacao);
    if (!traducao->load(QString::fromLatin1(arquivo), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducao;
        return;
    }
    QCoreApplication::installTranslator(traducao);
    g_traducao = traducao;
}

} // namespace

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
    instalaTraducaoQt();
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
