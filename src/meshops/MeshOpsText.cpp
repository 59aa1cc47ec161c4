/*
 * Fills the numbered marks of a translated text, taking the values one after another.
 */
#include "meshops/MeshOpsText.h"

#include "core/Translator.h"
#include "platform/base/NumberFormat.h"


namespace morvane {

std::string MeshOpsText::fill(std::string_view keyOrText, std::initializer_list<std::string> values) {
    std::string text = Translator::getValueIfRefrence(keyOrText);
    std::size_t index = 0;
    for (const std::string& value : values) {
        const std::string mark = "{" + NumberFormat::toString(int(index++)) + "}";
        // The search resumes behind the inserted value, so a value that itself contains the mark
        // is not replaced again and the loop ends.
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

}  // namespace morvane
