/*
 * Searches the sources for function-local statics that may change, and fails if one is not on the
 * ALLOWED list or if the list names one that is gone. The search works on text, without a
 * compiler: Blanked removes comments and literals, MutableFunctionStatics follows the braces to
 * tell code from types and namespaces, and DeclaredName picks out the variable.
 * MutableFunctionStaticsUnder does this for a folder and prefixes each name with its file, in the
 * form that ALLOWED uses. One test tries the search on a sample, the other on the real tree.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/source_folder.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

/// A function-local static that may change, as "file: name", and why it may stay. State of the game belongs to an
/// owner (a service, the world, a member), so that it lasts as long as that owner and two of them never share it.
struct AllowedStatic {
    // The path below src, a colon, a space and the variable's name, exactly as the search spells
    // them. After a move or a renaming, the old entry is reported as gone and the new place as not
    // allowed.
    std::string_view where;
    std::string_view why;
};

// Entries are matched one to one, so a file with two statics of the same name needs two, as
// log_manager.cpp does for factory.
constexpr AllowedStatic ALLOWED[] = {
    {"engine/core/jobs.cpp: arena", "the workers' pool, made once for the process"},
    {"engine/core/life_table.cpp: table", "the liveness of every Ref, which outlives every other static"},
    {"engine/core/log.cpp: state", "the engine log's sink"},
    {"engine/core/task.cpp: coroutines", "the coroutines in flight, which statics may hold"},
    {"engine/core/task.cpp: waiters", "the continuations left when their coroutine ended"},
    {"engine/core/enum_name.h: storage", "the names of an enumeration's values, spelled once"},
    {"engine/core/observable_property.h: typeName", "a type's name, saved for the reader's eye and never read back"},
    {"engine/platform/files.cpp: writes", "the counter that names a write's temporary file"},
    {"engine/ecs/record_pool.cpp: types", "the registry of record types, filled as they are first used"},
    {"engine/ecs/world.cpp: count", "the counter that numbers worlds"},
    {"engine/scene/engine.cpp: count", "the counter that numbers engines"},
    {"engine/scene/component_registry.cpp: index", "the registry of component kinds, filled at start-up"},
    {"engine/scene/transform.cpp: counts", "the blocks of move counts that transforms take and give back"},
    {"engine/assets/asset.cpp: decoders", "the registry of asset decoders, filled at start-up"},
    {"engine/render/atlas.cpp: atlas", "the atlas of decoded pictures, a cache of what the package holds"},
    {"engine/render/shader_values.cpp: mutex", "guards the table of property ids"},
    {"engine/render/shader_values.cpp: ids", "the property ids, handed out once for each name"},
    {"engine/render/shader_values.cpp: last", "the counter that stamps changes of shader values"},
    {"engine/animation/skeleton/skeleton.cpp: last", "the counter that stamps skeletons"},
    {"engine/animation/skeleton/figure_notice.cpp: table", "the blocks of notices that figures take and give back"},
    {"engine/text/font_face.cpp: count", "the counter that numbers font faces"},
    {"engine/text/lettering.cpp: texts", "a cache of shaped texts, keyed by text, richness and font"},
    {"app/base/singleton.cpp: releasers", "how each live service is let go, in the reverse of its making"},
    {"app/base/logging/log_manager.cpp: factory", "the registered factory of loggers"},
    {"app/base/logging/log_manager.cpp: factory", "the default factory of loggers, which keeps them"},
    {"config/language_template.cpp: guard", "guards the texts reported missing"},
    {"config/language_template.cpp: reported", "the texts reported missing, so that the log tells of each once"},
    {"packer/pipeline/pack_step.cpp: steps", "the registry of the packer's steps, filled at start-up"},
    {"player/player_prompts.cpp: shower", "the UI's way of showing a toast, which it sets as the game starts"},
    {"player/player_prompts.cpp: offer", "the UI's way of offering energy, which it sets as the game starts"},
    {"config/battle/template_asset.h: instance", "the records baked from a table, which change only as it loads"},
    // A table of names that outlives any one fight.
    {"battle/data/records/animation_component.cpp: held",
     "the names of clips, which every engine shares and the process keeps to its end"},
};

/// The text with comments, and the insides of string and character literals, turned to blanks, so that no brace or
/// word in them counts.
std::string Blanked(const std::string& text) {
    // Characters are overwritten and never removed, and newlines stay, so the result has the
    // length and the lines of the source.
    std::string out = text;
    size_t at = 0;
    const auto blank = [&](size_t from, size_t to) {
        for (size_t i = from; i < to && i < out.size(); ++i)
            if (out[i] != '\n') out[i] = ' ';
    };
    while (at < text.size()) {
        if (text.compare(at, 2, "//") == 0) {
            const size_t end = std::min(text.find('\n', at), text.size());
            blank(at, end);
            at = end;
        } else if (text.compare(at, 2, "/*") == 0) {
            const size_t end = std::min(text.find("*/", at + 2), text.size() - 2) + 2;
            blank(at, end);
            at = end;
        } else if (text.compare(at, 2, "R\"") == 0 && (at == 0 || !std::isalnum(text[at - 1]))) {
            const size_t open = text.find('(', at);
            // The end mark repeats whatever stands between the quote and the bracket: R"x( is
            // closed by )x", and R"( by )".
            const std::string close = ")" + text.substr(at + 2, open - at - 2) + "\"";
            const size_t end = std::min(text.find(close, open), text.size() - close.size()) + close.size();
            blank(at + 1, end);
            at = end;
        } else if (text[at] == '"' || (text[at] == '\'' && (at == 0 || !std::isxdigit(text[at - 1])))) {
            const char quote = text[at];
            // A backslash skips the next character too, so \" does not end the string. A newline
            // does end it, so an unmatched quote spoils one line at most.
            size_t end = at + 1;
            while (end < text.size() && text[end] != quote && text[end] != '\n') end += text[end] == '\\' ? 2 : 1;
            blank(at + 1, end);
            at = end + 1;
        } else {
            ++at;
        }
    }
    return out;
}

/// The name that a declaration such as "static std::map<A, B> name{...}" gives, or "" when it names none.
std::string DeclaredName(std::string_view declaration) {
    int angles = 0;
    size_t end = 0;
    for (; end < declaration.size(); ++end) {
        const char c = declaration[end];
        if (c == '<') ++angles;
        if (c == '>') --angles;
        // Inside angle brackets none of these characters ends the search: in "static
        // std::function<void(int)> handler(nullptr)" the first bracket is passed over, and the
        // head ends right after handler.
        if (angles <= 0 && (c == '=' || c == '{' || c == '(' || c == ';')) break;
    }
    static const std::regex LAST_NAME(R"((\w+)\s*$)");
    std::smatch match;
    // Needs a name of its own, because match points into it until the text is copied out.
    const std::string head(declaration.substr(0, end));
    return std::regex_search(head, match, LAST_NAME) ? match[1].str() : "";
}

/// Every function-local static of a source that may change, as "name"; those that are `const` or `constexpr` right
/// through are left out.
std::vector<std::string> MutableFunctionStatics(const std::string& source) {
    // A type or namespace has its keyword with no bracket or equals sign after it. "template
    // <class T> void F() {" has the keyword but also brackets, so its brace opens code.
    static const std::regex SCOPE_HEAD(R"((^|\W)(namespace|class|struct|union|enum|extern)\b[^()=]*$)");
    static const std::regex STATIC(R"(\bstatic\b)");
    // const has to follow static directly. "static auto* const table" is therefore reported: the
    // pointer is fixed, but what it points to may change.
    static const std::regex IMMUTABLE(R"(^static\s+(inline\s+)?(constexpr|const)\b)");
    const std::string text = Blanked(source);
    std::vector<bool> inCode;  // for each open brace, whether it opens code rather than a namespace or a type
    std::vector<std::string> found;
    size_t headStart = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '{') {
            // The head is all that stands between the last brace or semicolon and this brace,
            // which is enough to see what the brace opens.
            const std::string head = text.substr(headStart, at - headStart);
            inCode.push_back(!std::regex_search(head, SCOPE_HEAD));
        } else if (c == '}') {
            // A closing brace without an opening one is ignored, as pop_back on an empty vector is
            // undefined.
            if (!inCode.empty()) inCode.pop_back();
        } else if (c == 's' && !inCode.empty() && inCode.back() &&
                   (at == 0 || !(std::isalnum(text[at - 1]) || text[at - 1] == '_'))) {
            std::smatch match;
            // The cut at 300 characters keeps the pattern from searching the rest of the file at
            // every word that begins with s.
            const std::string rest = text.substr(at, std::min<size_t>(300, text.size() - at));
            // A match further on belongs to a later word, which the loop will reach by itself.
            // static_assert does not match, since the underscore counts as part of the word.
            if (!std::regex_search(rest, match, STATIC) || match.position(0) != 0) continue;
            const std::string declaration = rest.substr(0, rest.find(';') + 1);
            if (!std::regex_search(declaration, IMMUTABLE)) found.push_back(DeclaredName(declaration));
        }
        if (c == '{' || c == '}' || c == ';') headStart = at + 1;
    }
    return found;
}

// A multiset, because one file may hold several statics of the same name, and each must be
// accounted for.
std::multiset<std::string> MutableFunctionStaticsUnder(const fs::path& sources) {
    std::multiset<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream in(entry.path());
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The generic form has forward slashes on every platform, as the entries of ALLOWED do.
        const std::string file = entry.path().lexically_relative(sources).generic_string();
        for (const std::string& name : MutableFunctionStatics(text)) found.insert(file + ": " + name);
    }
    return found;
}

TEST(FunctionStatics, FindsThoseThatMayChange) {
    const std::string source = R"(
namespace hx {
// static int commented;
class Counter {
public:
    static inline int perClass = 0;
    int Next() {
        static int next = 0;
        static constexpr int STEP = 1;
        static const std::string NAME = "{ static int quoted; }";
        static auto* const table = new std::map<int, std::vector<int>>{{1, {2}}};
        const auto walk = [] {
            static std::vector<std::pair<int, int>> seen;
            struct Local {
                static constexpr int limit = 3;
            };
        };
        if (next > 0) {
            static std::function<void(int)> handler(nullptr);
        }
        static_assert(sizeof(int) >= 4);
        return next += STEP;
    }
};
static int perFile = 0;
}  // namespace hx
)";
    // In the order of the source. Left out are the comment, the class member, the constants, the
    // word inside the string, static_assert and the static at namespace scope; handler shows that
    // a nested block is still code.
    const std::vector<std::string> expected = {"next", "table", "seen", "handler"};
    EXPECT_EQ(MutableFunctionStatics(source), expected);
}

TEST(FunctionStatics, NoneOutsideTheAllowedHoldsState) {
    // A wrong source folder is reported here, rather than as an exception from the directory
    // search or as a long list of missing entries.
    ASSERT_TRUE(fs::is_directory(SourceFolder() / "src/engine"));
    std::multiset<std::string> found = MutableFunctionStaticsUnder(SourceFolder() / "src");
    std::set<std::string> gone;
    for (const AllowedStatic& allowed : ALLOWED) {
        const auto at = found.find(std::string(allowed.where));
        if (at == found.end()) {
            gone.insert(std::string(allowed.where));
        } else {
            // Erasing by iterator takes away one occurrence; erasing by value would remove both
            // factories at once, and the second entry would then seem to be gone.
            found.erase(at);
        }
    }
    std::string listed;
    // What is left after the matching has no entry in ALLOWED.
    for (const std::string& where : found) listed += "\n  " + where;
    EXPECT_TRUE(found.empty()) << "These function-local statics may change; give their state an owner:" << listed;
    listed.clear();
    for (const std::string& where : gone) listed += "\n  " + where;
    EXPECT_TRUE(gone.empty()) << "These allowed statics are gone; take them off the list:" << listed;
}

}  // namespace
}  // namespace hx
