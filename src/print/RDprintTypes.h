#pragma once

#include <initializer_list>

namespace korva {

// Lines per inch of a page.
enum TTamanhoQteLPP { Seis, Oito };
// Default pitch of a page: characters per inch.
enum TFonteTamanhoPadrao { S05cpp, S10cpp, S12cpp, S15cpp, S17cpp, S20cpp };
// Printer family; only the Epson (ESC/P) model exists.
enum TImpressora { Epson };
// What happens to accented letters on paper.
enum TAcentuacao { Transliterate, SemAcento };
// The print button of the preview window.
enum TBotaoImprimir { Ativo, Inativo, Invisivel };

// One member of a font set, in the order of the set's bits.
enum class TFonte { negrito, italico, sublinhado, expandido, normal, comp12, comp17, comp20, comp15 };

// A combinable font set: {TFonte::negrito, TFonte::comp12}.
class TFontes {
public:
    constexpr TFontes() = default;
    constexpr TFontes(std::initializer_list<TFonte> fonts)
    {
        for (TFonte f : fonts)
            m_bits |= bit(f);
    }
    constexpr bool has(TFonte f) const { return (m_bits & bit(f)) != 0; }
    constexpr bool empty() const { return m_bits == 0; }
    constexpr unsigned bits() const { return m_bits; }
    constexpr bool operator==(const TFontes&) const = default;

private:
    static constexpr unsigned bit(TFonte f) { return 1u << static_cast<unsigned>(f); }
    unsigned m_bits = 0;
};

// Colours the layouts pass; the text printer ignores them.
using TColor = int;
inline constexpr TColor clNone = 0x1FFFFFFF;

} // namespace korva
