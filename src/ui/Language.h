#pragma once

#include <QString>

namespace korva::ui {

// A text in the three interface languages of the module.
struct LanguageText {
    const char16_t* portuguese;
    const char16_t* spanish;
    const char16_t* english;

    // The text in the active language.
    QString text() const;
};

// The active interface language: 1 Portuguese (the default), 2 Spanish,
// 3 English. The session hand-over sets it; texts follow it when shown.
class Language {
public:
    enum Id { Portuguese = 1, Spanish = 2, English = 3 };

    static int active();
    // Also puts Qt's own texts in that language (Qt's translations of the
    // system; English leaves them as Qt writes them).
    static void setActive(int language);
    // Picks one of the three by the active language; any other number reads
    // as Portuguese.
    static QString pick(const QString& portuguese, const QString& spanish, const QString& english);
};

// Texts of the platform layer itself: message captions and standard buttons.
namespace texts {
inline constexpr LanguageText Warning{u"Aviso", u"Advertencia", u"Warning"};
inline constexpr LanguageText Error{u"Erro", u"Error", u"Error"};
inline constexpr LanguageText Information{u"Informação", u"Información", u"Information"};
inline constexpr LanguageText Confirmation{u"Confirmação", u"Confirmación", u"Confirm"};

inline constexpr LanguageText ButtonYes{u"&Sim", u"&Sí", u"&Yes"};
inline constexpr LanguageText ButtonNo{u"&Não", u"&No", u"&No"};
inline constexpr LanguageText ButtonOk{u"OK", u"OK", u"OK"};
inline constexpr LanguageText ButtonCancel{u"Cancelar", u"Cancelar", u"Cancel"};
inline constexpr LanguageText ButtonAbort{u"&Abortar", u"&Abortar", u"&Abort"};
inline constexpr LanguageText ButtonRetry{u"&Repetir", u"&Reintentar", u"&Retry"};
inline constexpr LanguageText ButtonIgnore{u"&Ignorar", u"&Ignorar", u"&Ignore"};
inline constexpr LanguageText ButtonAll{u"&Todos", u"&Todos", u"&All"};
inline constexpr LanguageText ButtonNoToAll{u"N&ão para todos", u"N&o a todos", u"N&o to All"};
inline constexpr LanguageText ButtonYesToAll{u"Sim para t&odos", u"Sí a t&odos", u"Yes to &All"};
inline constexpr LanguageText ButtonHelp{u"Aj&uda", u"Ay&uda", u"&Help"};
} // namespace texts

} // namespace korva::ui
