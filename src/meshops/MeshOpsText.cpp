#include "meshops/MeshOpsText.h"

#include "core/Translator.h"
#include "platform/base/NumberFormat.h"

#include <array>
#include <cmath>

namespace morvane {

std::string MeshOpsText::fill(std::string_view keyOrText, std::initializer_list<std::string> values) {
    std::string text = Translator::getValueIfRefrence(keyOrText);
    std::size_t index = 0;
    for (const std::string& value : values) {
        const std::string mark = "{" + NumberFormat::toString(int(index++)) + "}";
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

std::string MeshOpsText::count(std::int64_t n) {
    if (n < 0) return "-" + count(-n);
    if (n < 1000) return NumberFormat::toString(n);
    static constexpr std::array<const char*, 3> suffixes{"K", "M", "B"};
    double value = double(n);
    std::size_t suffix = 0;
    value /= 1000.0;
    while (suffix + 1 < suffixes.size() && std::round(value) >= 1000.0) {
        value /= 1000.0;
        ++suffix;
    }
    const int decimals = value < 10.0 ? 2 : (value < 100.0 ? 1 : 0);
    std::string text = NumberFormat::toFixed(value, decimals);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text + suffixes[suffix];
}

}  // namespace morvane
