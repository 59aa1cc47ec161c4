/*
 * Turns shader text into a ShaderSource in a single pass over its lines, without interpreting the
 * GLSL. run hands each line to take, which sends '@' lines to directive and appends the others to
 * the code of the current section. section_ carries the state between lines: it starts in the
 * header, may move on to the common code, and stays within passes after the first @pass, so
 * passes.back() exists wherever it is used. A helper that rejects a line stores the reason in
 * problem_ and returns false, which makes run stop.
 */
#include "platform/gfx/ShaderSource.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace morvane {
namespace {

// Strips '\r' as well, so directives read the same from files with CRLF line ends.
std::string_view trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// The words are views into s and live only as long as the text behind it.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        // After trailing blanks start equals s.size(), and this test keeps out an empty word.
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

bool isIdentifier(std::string_view s) {
    // The casts are needed because isdigit and isalnum are undefined for the negative values a
    // plain char can hold.
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

template <class T>
bool parseNumber(std::string_view s, T& value) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops at the first character it cannot use, so the whole word must be consumed:
    // for an int, "12" passes while "1.5" stops at the point and fails. A value out of T's range
    // fails through ec.
    return ec == std::errc() && end == s.data() + s.size();
}

// The size of out is the exact number of values required. On failure the entries before the bad
// one are already written.
bool parseFloats(std::span<const std::string_view> args, std::span<float> out) {
    if (args.size() != out.size()) return false;
    for (std::size_t i = 0; i < args.size(); ++i)
        if (!parseNumber(args[i], out[i])) return false;
    return true;
}

// Takes a name or a plain integer: "alphatest" and "2450" both give 2450, while "geometry+10"
// gives nothing.
std::optional<int> parseQueue(std::string_view word) {
    static constexpr std::pair<std::string_view, int> named[] = {
        {"background", 1000}, {"geometry", 2000}, {"alphatest", 2450}, {"transparent", 3000}, {"overlay", 4000}};
    for (const auto& [name, queue] : named)
        if (word == name) return queue;
    int queue = 0;
    if (parseNumber(word, queue)) return queue;
    return std::nullopt;
}

template <class Enum, std::size_t N>
std::optional<Enum> lookup(std::string_view word, const std::pair<std::string_view, Enum> (&table)[N]) {
    for (const auto& [name, value] : table)
        if (word == name) return value;
    return std::nullopt;
}

class Parser {
public:
    std::optional<ShaderSource> run(std::string_view text, std::string* error) {
        int lineNumber = 0;
        std::size_t position = 0;
        while (position <= text.size()) {
            // On a last line without '\n' find gives npos, which min turns into the end of the
            // text; position then becomes size + 1 and ends the loop.
            const std::size_t end = std::min(text.find('\n', position), text.size());
            const std::string_view line = text.substr(position, end - position);
            position = end + 1;
            ++lineNumber;
            if (!take(line, lineNumber)) {
                if (error) *error = "line " + std::to_string(lineNumber) + ": " + problem_;
                return std::nullopt;
            }
        }
        // Checks that need the whole text come last, and their messages carry no line number.
        if (source_.passes.empty()) return fail(error, "no @pass");
        for (const ShaderPassSource& pass : source_.passes)
            if (pass.vertex.empty() || pass.fragment.empty())
                return fail(error, "pass \"" + pass.name + "\" needs @vertex and @fragment code");
        return std::move(source_);
    }

private:
    enum class Section { Header, Common, PassState, Vertex, Fragment };

    std::optional<ShaderSource> fail(std::string* error, std::string text) {
        if (error) *error = std::move(text);
        return std::nullopt;
    }

    bool problem(std::string text) {
        problem_ = std::move(text);
        return false;
    }

    bool take(std::string_view line, int lineNumber) {
        const std::string_view trimmed = trim(line);
        // Blanks before the '@' are allowed, and the rule holds inside stage code too, so no GLSL
        // line can begin with '@'.
        if (!trimmed.empty() && trimmed.front() == '@') return directive(trimmed.substr(1), lineNumber);
        switch (section_) {
            case Section::Header:
            case Section::PassState:
                if (trimmed.empty() || trimmed.starts_with("//")) return true;
                return problem("code outside @common, @vertex or @fragment");
            // The untrimmed line is kept, with one '\n' each, so code has the same indentation and
            // line breaks as in the file.
            case Section::Common: source_.common.append(line).push_back('\n'); return true;
            case Section::Vertex: source_.passes.back().vertex.append(line).push_back('\n'); return true;
            case Section::Fragment: source_.passes.back().fragment.append(line).push_back('\n'); return true;
        }
        return true;
    }

    // Most branches test name, section and argument count together, so a known directive in the
    // wrong place or with the wrong number of words ends in the "unexpected" message, as @queue
    // does after a @pass.
    bool directive(std::string_view text, int lineNumber) {
        const std::vector<std::string_view> w = words(text);
        if (w.empty()) return problem("empty directive");
        const std::string_view name = w[0];
        const std::span<const std::string_view> args(w.begin() + 1, w.end());
        const bool inHeader = section_ == Section::Header || section_ == Section::Common;
        const bool inPass = !inHeader;

        if (name == "queue" && inHeader && args.size() == 1) {
            const std::optional<int> queue = parseQueue(args[0]);
            if (!queue) return problem("bad queue \"" + std::string(args[0]) + "\"");
            source_.queue = *queue;
            return true;
        }
        if (name == "keywords" && inHeader) {
            for (std::string_view keyword : args) {
                if (!isIdentifier(keyword)) return problem("bad keyword \"" + std::string(keyword) + "\"");
                // Repeats are dropped, so the limit below counts distinct keywords over all
                // @keywords lines.
                if (std::find(source_.keywords.begin(), source_.keywords.end(), keyword) == source_.keywords.end())
                    source_.keywords.emplace_back(keyword);
            }
            if (source_.keywords.size() > 64) return problem("more than 64 keywords");
            return true;
        }
        if (name == "property" && inHeader) return property(args);
        if (name == "common" && args.empty() && section_ == Section::Header) {
            section_ = Section::Common;
            source_.commonLine = lineNumber + 1;
            return true;
        }
        if (name == "pass" && args.size() <= 1) {
            ShaderPassSource pass;
            pass.name = args.empty() ? "" : std::string(args[0]);
            source_.passes.push_back(std::move(pass));
            // This is the only way out of the header and common sections, and no directive leads
            // back to them.
            section_ = Section::PassState;
            return true;
        }
        if (name == "vertex" && inPass && args.empty()) {
            section_ = Section::Vertex;
            source_.passes.back().vertexLine = lineNumber + 1;
            return true;
        }
        if (name == "fragment" && inPass && args.empty()) {
            section_ = Section::Fragment;
            source_.passes.back().fragmentLine = lineNumber + 1;
            return true;
        }
        // Also reached from the vertex and fragment sections, so a state line may follow stage
        // code and still sets the current pass.
        if (inPass && args.size() == 1) return passState(name, args[0]);
        return problem("unexpected @" + std::string(name));
    }

    bool passState(std::string_view name, std::string_view value) {
        RenderState& state = source_.passes.back().state;
        using S = RenderState;
        static constexpr std::pair<std::string_view, bool> onOff[] = {{"on", true}, {"off", false}};
        static constexpr std::pair<std::string_view, S::Cull> culls[] = {
            {"back", S::Cull::Back}, {"front", S::Cull::Front}, {"off", S::Cull::Off}};
        static constexpr std::pair<std::string_view, S::DepthTest> tests[] = {
            {"less", S::DepthTest::Less},         {"lequal", S::DepthTest::LessEqual},
            {"equal", S::DepthTest::Equal},       {"gequal", S::DepthTest::GreaterEqual},
            {"greater", S::DepthTest::Greater},   {"notequal", S::DepthTest::NotEqual},
            {"always", S::DepthTest::Always}};
        static constexpr std::pair<std::string_view, S::Blend> blends[] = {
            {"off", S::Blend::Off},           {"alpha", S::Blend::Alpha},       {"premultiplied", S::Blend::Premultiplied},
            {"additive", S::Blend::Additive}, {"multiply", S::Blend::Multiply}};
        // Generic because the fields differ in type. A field changes only when the word is in its
        // table.
        const auto assign = [&](auto& field, const auto& table) {
            const auto found = lookup(value, table);
            if (found) field = *found;
            return found.has_value();
        };
        bool known = false;
        if (name == "cull")
            known = assign(state.cull, culls);
        else if (name == "zwrite")
            known = assign(state.depthWrite, onOff);
        else if (name == "ztest")
            known = assign(state.depthTest, tests);
        else if (name == "blend")
            known = assign(state.blend, blends);
        else if (name == "colormask")
            known = assign(state.colorWrite, onOff);
        else
            return problem("unexpected @" + std::string(name));
        // The directive is known here and only its value is wrong, as in "@cull sideways"; "@foo
        // on" was turned away above.
        if (!known) return problem("bad value \"" + std::string(value) + "\" for @" + std::string(name));
        return true;
    }

    bool property(std::span<const std::string_view> args) {
        if (args.size() < 2 || !isIdentifier(args[0])) return problem("@property needs a name and a type");
        const std::string_view name = args[0], type = args[1];
        const std::span<const std::string_view> values = args.subspan(2);
        // parseFloats sits in the conditions below, so a wrong count or a bad number, as in "float
        // 1 2", fails the branch and runs on to the final error. An int is parsed inside its
        // branch and has its own message.
        float f[4] = {};
        if (type == "int" && values.size() == 1) {
            int i = 0;
            if (!parseNumber(values[0], i)) return problem("bad int default");
            source_.defaults.setInt(name, i);
        } else if (type == "float" && parseFloats(values, std::span(f, 1))) {
            source_.defaults.setFloat(name, f[0]);
        } else if (type == "color" && parseFloats(values, std::span(f, 4))) {
            source_.defaults.setColor(name, Color(f[0], f[1], f[2], f[3]));
        } else if (type == "vector" && parseFloats(values, std::span(f, 4))) {
            source_.defaults.setVector(name, Vector4(f[0], f[1], f[2], f[3]));
        } else if (type == "texture" && values.size() == 1 && (values[0] == "white" || values[0] == "black")) {
            // White is what an unlisted texture gets, so only black needs recording.
            if (values[0] == "black") source_.blackTextures.emplace_back(name);
        } else {
            return problem("bad @property \"" + std::string(name) + "\"");
        }
        return true;
    }

    ShaderSource source_;
    Section section_ = Section::Header;
    std::string problem_;
};

}  // namespace

std::optional<ShaderSource> ShaderSource::parse(std::string_view text, std::string* error) {
    return Parser().run(text, error);
}

}  // namespace morvane
