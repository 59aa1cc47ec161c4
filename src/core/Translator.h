#pragma once
// The interface's languages. Every text shown that begins with "@" is a key, looked up in the
// chosen language, then in English, then shown as the key itself; "|" in a value is a line
// break. Arabic values are shaped for right-to-left display while Arabic is chosen.
//
// One Translator lives on the main screen and registers in instance() while it exists; the
// lookups are static and work without it (they give the key). Listeners of onChange() and the
// registered TranslateThis labels hear of every language change. Main thread only.

#include "core/TranslatorText.h"
#include "platform/base/Event.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

class TranslateThis;

class Translator final : public Cloneable<Translator> {
public:
    /// One language's text, and the name that log lines give it.
    struct LanguageFile {
        std::string name;
        std::string text;
    };
    using LanguageFiles = std::array<LanguageFile, 15>;

    /// The texts in the order of translatorLanguages.
    explicit Translator(LanguageFiles languageFiles);
    /// Reads "<folder>/<code>.txt" for every language; a missing file is logged and stays empty.
    static LanguageFiles readLanguageFiles(const std::filesystem::path& folder);

    /// The stored language choice, read when the translator wakes (the language list's persisted
    /// selection, wired by the settings panel); unset or out of range gives English.
    static inline std::function<int()> storedLanguage;

    /// The language menu, wired by the shell: showing it with the current language marked, and
    /// choosing in the persisted language list (its change selects the language).
    struct LanguageMenu {
        std::function<void(int selected)> show;
        std::function<void(int index)> setListBox;
    };
    static inline LanguageMenu languageMenu;

    static Translator* get() { return instance_; }

    /// "ok" once a load has begun.
    std::string status;
    /// Language codes in table order, and each code's display name (unshaped).
    std::vector<std::string> langs;
    std::map<std::string, std::string> langsNames;

    /// The text for a key given without "@": chosen language when its value is not empty, else
    /// English, else the key; "|" becomes a line feed. An empty key gives "".
    static std::string getValue(std::string_view key);
    /// A text beginning with "@" is looked up by the rest; any other text comes back unchanged.
    static std::string getValueIfRefrence(std::string_view text);
    /// The text shaped for right-to-left display while Arabic is chosen, else unchanged.
    static std::string fix(std::string_view text);

    /// Adds a listener of the language-changed event; returns its id for removeOnChange.
    static ListenerId onChange(std::function<void()> action);
    static void removeOnChange(ListenerId id);

    /// Selects language `index`, reloads the texts, fires the language-changed event and
    /// re-translates every registered label. An index outside the table is refused with a log line.
    void change_language(int index);
    int selectedLang() const { return selectedLang_; }
    /// Display names for the language list, in table order, the Arabic one shaped.
    static std::vector<std::string> names();
    /// Whether the language at `index` carries the verified mark.
    static bool verified(int index);
    /// Chooses `index` in the persisted language list (bound to the language menu's items).
    void set_language_from_menu(int index);
    /// Shows the language menu with the current language marked.
    void show_menu();

    /// Registers a label once (labels that wake before the translator register too).
    static void addMe(TranslateThis& label);
    /// Every registered label that still exists sets its text again.
    static void notify();

protected:
    void awake() override;
    void onDestroy() override;

private:
    /// Fills the English table and, unless English is chosen, the chosen language's table.
    void UpdateTranslation();
    std::string lookup(std::string_view key) const;

    static inline Translator* instance_ = nullptr;
    static inline std::vector<Handle<TranslateThis>> instances_;
    static Event<>& changed();

    LanguageFiles languageFiles_;
    int selectedLang_ = 0;
    TranslatorTable vo_;  // English
    TranslatorTable v_;   // the chosen language; unused while English is chosen
};

}  // namespace morvane
