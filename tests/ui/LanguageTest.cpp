/*
 * Sets each language in turn and builds a new button box under it, checking that Qt's own Cancel
 * and Save captions are in that language.
 */
#include "ui/Language.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QString>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
namespace ui = korva::ui;

// Qt's own standard buttons speak the module's language.
TEST(LanguageTest, QtStandardTextsFollowTheLanguage)
{
    struct Caso {
        const char* nome;
        int idioma;
        QString cancelar;
        QString salvar;
    };
    const Caso casos[] = {
        {"Portuguese", ui::Language::Portuguese, u"Cancelar"_s, u"Salvar"_s},
        {"Spanish", ui::Language::Spanish, u"Cancelar"_s, u"Guardar"_s},
        {"English", ui::Language::English, u"Cancel"_s, u"Save"_s},
        {"an unknown number reads as Portuguese", 7, u"Cancelar"_s, u"Salvar"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ui::Language::setActive(c.idioma);
        QDialogButtonBox caixa(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
        // The ampersand only marks the shortcut letter, so it is taken out before the wording is
        // compared.
        EXPECT_EQ(caixa.button(QDialogButtonBox::Cancel)->text().remove(u'&'), c.cancelar);
        EXPECT_EQ(caixa.button(QDialogButtonBox::Save)->text().remove(u'&'), c.salvar);
    }
    // The active language outlasts the test, so Portuguese is put back for the tests that follow.
    ui::Language::setActive(ui::Language::Portuguese);
}
