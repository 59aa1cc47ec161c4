#pragma once
// The fifteen languages of the interface, in their fixed order: the index is the stored choice
// and the position of the language's text. Names are as the language list shows them (the
// Arabic one before shaping); verified languages get a mark beside their name.

#include <array>
#include <string_view>

namespace morvane {

struct TranslatorLanguage {
    std::string_view code;
    std::string_view name;
    bool verified;
};

inline constexpr std::array<TranslatorLanguage, 15> translatorLanguages{{
    {"en", "English", true},
    {"fr", "Français - French", false},
    {"ru", "русский - Russian", false},
    {"pt", "Português - Portuguese", false},
    {"es", "Español - Spanish", false},
    {"de", "Deutsche - German", false},
    {"it", "Italiano - Italian", false},
    {"zh-TW", "中國傳統的）- Chinese (Traditional)", false},
    {"zh-CN", "简体中文）- Chinese (Simplified)", false},
    {"uk", "українська - Ukrainian", true},
    {"ko", "한국인 - Korean", false},
    {"ja", "日本 - Japanese", false},
    {"ar", "العربية - Arabic", false},
    {"tr", "Türk - Turkish", false},
    {"hi", "हिंदी - Hindi", false},
}};

/// Index of English, the fallback language.
inline constexpr int englishLanguage = 0;
/// Index of Arabic, the one language shaped for right-to-left display.
inline constexpr int arabicLanguage = 12;

}  // namespace morvane
