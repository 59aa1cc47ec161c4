/*
 * Loads the English table and the chosen language's table from texts held in memory and answers
 * key lookups from them. The static lookups go through instance_, set on waking and cleared on
 * destruction. A language change reloads the tables first, then tells the listeners and last the
 * registered labels, so both already read the new language.
 */
#include "core/Translator.h"

#include "core/TranslateThis.h"
#include "core/TranslatorLanguages.h"
#include "platform/base/Log.h"
#include "platform/store/Files.h"
#include "platform/text/ArabicShaping.h"

#include <algorithm>

namespace morvane {

namespace {

std::string withLineBreaks(std::string text) {
    std::replace(text.begin(), text.end(), '|', '\n');
    return text;
}

bool validLanguage(int index) { return index >= 0 && index < static_cast<int>(translatorLanguages.size()); }

}  // namespace

Translator::Translator(LanguageFiles languageFiles) : languageFiles_(std::move(languageFiles)) {}

Translator::LanguageFiles Translator::readLanguageFiles(const std::filesystem::path& folder) {
    LanguageFiles files;
    for (std::size_t i = 0; i < translatorLanguages.size(); ++i) {
        const std::filesystem::path path = folder / (std::string(translatorLanguages[i].code) + ".txt");
        // Named before the read, so that a language whose file cannot be read still has a name.
        // Index 1, for example, gives "fr.txt".
        files[i].name = path.filename().string();
        std::string error;
        if (auto text = Files::readText(path, &error)) files[i].text = std::move(*text);
        else Log::warning("Translations: cannot read " + path.string() + ": " + error);
    }
    return files;
}

Event<>& Translator::changed() {
    static Event<> event;
    return event;
}

void Translator::awake() {
    instance_ = this;
    const int stored = storedLanguage ? storedLanguage() : englishLanguage;
    selectedLang_ = validLanguage(stored) ? stored : englishLanguage;
    UpdateTranslation();
}

void Translator::onDestroy() {
    // Only the registered translator clears the pointer; if another one has woken since, that one
    // stays in use.
    if (instance_ == this) instance_ = nullptr;
}

void Translator::UpdateTranslation() {
    status = "ok";
    // This runs again on every language change. Without the clear, the 15 codes would become 30
    // after the first change.
    langs.clear();
    langsNames.clear();
    for (const TranslatorLanguage& language : translatorLanguages) {
        langs.emplace_back(language.code);
        langsNames.emplace(language.code, language.name);
    }
    vo_ = parseTranslatorText(languageFiles_[englishLanguage].text, languageFiles_[englishLanguage].name);
    // Emptied even when English is chosen, so that no entries of the previous language linger.
    v_.clear();
    if (selectedLang_ != englishLanguage) {
        const LanguageFile& file = languageFiles_[static_cast<std::size_t>(selectedLang_)];
        v_ = parseTranslatorText(file.text, file.name);
    }
    Log::info("Translations has been loaded");
}

// Starts from the key, replaces it with the English value if there is one, and prefers a non-empty
// value of the chosen language. With French chosen and a key set to "" in the French text, the
// English value is shown. An empty English value counts as found and gives "", not the key.
std::string Translator::lookup(std::string_view key) const {
    if (key.empty()) return {};
    const std::string name(key);
    std::string english = name;
    if (auto it = vo_.find(name); it != vo_.end()) english = it->second;
    if (selectedLang_ != englishLanguage) {
        if (auto it = v_.find(name); it != v_.end()) {
            std::string chosen = withLineBreaks(it->second);
            // Line breaks are already in place when the text is shaped. The English fallback below
            // is returned unshaped, also while Arabic is chosen.
            if (!chosen.empty()) return selectedLang_ == arabicLanguage ? shapeArabic(chosen) : chosen;
        }
    }
    return withLineBreaks(std::move(english));
}

std::string Translator::getValue(std::string_view key) {
    if (instance_) return instance_->lookup(key);
    return withLineBreaks(std::string(key));
}

std::string Translator::getValueIfRefrence(std::string_view text) {
    if (text.starts_with('@')) return getValue(text.substr(1));
    return std::string(text);
}

std::string Translator::fix(std::string_view text) {
    if (instance_ && instance_->selectedLang_ == arabicLanguage) return shapeArabic(text);
    return std::string(text);
}

ListenerId Translator::onChange(std::function<void()> action) { return changed().add(std::move(action)); }

void Translator::removeOnChange(ListenerId id) { changed().remove(id); }

void Translator::change_language(int index) {
    // Indexes 0 to 14 pass. The check comes before any change, so a refused index leaves the
    // language, tables and labels as they were.
    if (!validLanguage(index)) {
        Log::warning("Translations: no language " + std::to_string(index) + ", the choice is kept");
        return;
    }
    selectedLang_ = index;
    UpdateTranslation();
    changed().invoke();
    notify();
}

std::vector<std::string> Translator::names() {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < translatorLanguages.size(); ++i) {
        const std::string_view name = translatorLanguages[i].name;
        // Shaped by table position, not by the chosen language, so the Arabic name is shaped in
        // every language's list.
        out.push_back(static_cast<int>(i) == arabicLanguage ? shapeArabic(name) : std::string(name));
    }
    return out;
}

bool Translator::verified(int index) { return validLanguage(index) && translatorLanguages[std::size_t(index)].verified; }

void Translator::set_language_from_menu(int index) {
    if (languageMenu.setListBox) languageMenu.setListBox(index);
}

void Translator::show_menu() {
    if (languageMenu.show) languageMenu.show(selectedLang_);
}

void Translator::addMe(TranslateThis& label) {
    // Handles of destroyed labels are dropped at each registration, which keeps the static list
    // from growing as labels come and go.
    std::erase_if(instances_, [](const Handle<TranslateThis>& h) { return !h; });
    const Handle<TranslateThis> handle(&label);
    if (std::find(instances_.begin(), instances_.end(), handle) == instances_.end()) instances_.push_back(handle);
}

void Translator::notify() {
    std::erase_if(instances_, [](const Handle<TranslateThis>& h) { return !h; });
    const auto labels = instances_;  // a label may register others while it sets its text
    // Each handle is tested again here, because setting one label may destroy another that is in
    // the copy.
    for (const auto& label : labels)
        if (label) label->setValue();
}

}  // namespace morvane
