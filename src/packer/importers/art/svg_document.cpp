/*
 * Splits an SVG source into drawings, each with its sprite layout and an SVG text of its own for
 * the rasteriser. The constructor parses the source and resolves its ids and references, and
 * `Drawings` then rewrites that same tree for one drawing after another and dumps it each time. A
 * root with a width is a single drawing; otherwise each top-level symbol with a width is one,
 * shown through a shared `use` element. As the rewriting gives the root a width, `Drawings` can be
 * called only once for a document. Errors are thrown as `DataError` with the file name and line.
 */
#include "packer/importers/art/svg_document.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include "engine/core/data_node.h"
#include "engine/core/text_utils.h"

namespace hx {
namespace {

const xmlChar* Xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

/// Copies and frees a text that the XML library allocated.
std::string TakeText(xmlChar* text) {
    // The library gives null for an attribute that is absent, which becomes an empty string.
    std::string copy = text ? reinterpret_cast<const char*>(text) : "";
    xmlFree(text);
    return copy;
}

bool Is(const xmlNode* element, const char* tag) { return xmlStrEqual(element->name, Xml(tag)); }
bool Has(const xmlNode* element, const char* name) { return xmlHasProp(element, Xml(name)); }
std::string Attribute(const xmlNode* element, const char* name) { return TakeText(xmlGetProp(element, Xml(name))); }
void Set(xmlNode* element, const char* name, const std::string& value) {
    xmlSetProp(element, Xml(name), Xml(value.c_str()));
}

// Lists an element before its children, which is the order of the document.
void CollectElements(xmlNode* element, std::vector<xmlNode*>& elements) {
    elements.push_back(element);
    for (xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child)) {
        CollectElements(child, elements);
    }
}

class SvgDocument {
public:
    SvgDocument(std::string_view source, const std::string& fileName) : _fileName(fileName) {
        Parse(source);
        ResolveReferences();
    }

    std::vector<SvgDrawing> Drawings() {
        if (Has(_root, "width")) {
            // Has to come before `Show`, which overwrites the width and height that are measured
            // here.
            SvgDrawing whole = Measure(_root);
            whole.svg = Show(whole, Has(_root, "viewBox"));
            return {whole};
        }

        std::vector<SvgDrawing> drawings;
        // Added after the references were resolved, when it still has no href to check. It is
        // pointed at each symbol in turn, so a dump shows one symbol at a time.
        xmlNode* use = xmlNewChild(_root, _root->ns, Xml("use"), nullptr);
        for (xmlNode* child = xmlFirstElementChild(_root); child; child = xmlNextElementSibling(child)) {
            if (Is(child, "symbol") && Has(child, "width")) drawings.push_back(SymbolDrawing(child, use));
        }
        if (drawings.empty()) Fail(_root, "neither the root nor any top-level symbol has a width and a height");
        return drawings;
    }

private:
    void Parse(std::string_view source) {
        // The parser may not fetch anything over the network and prints no errors itself, as they
        // go into the exception. `XML_PARSE_BIG_LINES` keeps line numbers above 65535 right for
        // the messages.
        constexpr int OPTIONS = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES;
        // The library's own start-up is not safe to run on two threads at once.
        [[maybe_unused]] static const bool isStarted = (xmlInitParser(), true);

        _document.reset(xmlReadMemory(source.data(), static_cast<int>(source.size()), nullptr, nullptr, OPTIONS));
        if (!_document) {
            const xmlError* error = xmlGetLastError();
            throw DataError("{0}:{1}: {2}", _fileName, error ? error->line : 1, Trim(error ? error->message : "empty"));
        }
        _root = xmlDocGetRootElement(_document.get());
        if (!Is(_root, "svg")) Fail(_root, "the root is not an svg element");
    }

    /// The rasteriser silently draws nothing for a missing id, and does not know that a symbol can have a size.
    void ResolveReferences() {
        std::vector<xmlNode*> elements;
        CollectElements(_root, elements);
        for (xmlNode* element : elements) {
            const std::string id = Attribute(element, "id");
            if (!id.empty() && !_byId.emplace(id, element).second)
                Fail(element, Format("the id {0} is used twice", id));
        }
        // A second pass, because a reference may point to an id that comes later in the file.
        for (xmlNode* element : elements) {
            CheckUrls(element);
            if (Is(element, "use")) InheritSize(element);
        }
    }

    void CheckUrls(const xmlNode* element) const {
        constexpr std::string_view OPENING = "url(#";
        for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
            // An attribute with an empty value has no child nodes and gives null, which `TakeText`
            // accepts.
            const std::string value = TakeText(xmlNodeListGetString(element->doc, attribute->children, 1));
            const size_t start = value.find(OPENING);
            if (start == std::string::npos) continue;
            const std::string rest = value.substr(start + OPENING.size());
            // Called only for its exception when the id is unknown. From `url(#glow)` the rest is
            // `glow)`, cut to `glow`.
            Target(element, rest.substr(0, rest.find(')')));
        }
    }

    void InheritSize(xmlNode* use) const {
        // `xmlGetProp` pays no heed to namespaces, so an `xlink:href` is found as well.
        const std::string href = Attribute(use, "href");
        if (!href.starts_with('#')) Fail(use, "a use element needs an href to an id of the same file");
        const xmlNode* target = Target(use, href.substr(1));
        if (!Is(target, "symbol")) return;
        for (const char* side : {"width", "height"}) {
            // Each side is filled in by itself, so a `use` that sets only its width keeps it and
            // takes the symbol's height.
            if (Has(target, side) && !Has(use, side)) Set(use, side, Attribute(target, side));
        }
    }

    const xmlNode* Target(const xmlNode* from, const std::string& id) const {
        const auto found = _byId.find(id);
        if (found == _byId.end()) Fail(from, Format("nothing has the id {0}", id));
        return found->second;
    }

    SvgDrawing SymbolDrawing(const xmlNode* symbol, xmlNode* use) {
        SvgDrawing drawing = Measure(symbol);
        drawing.id = Attribute(symbol, "id");
        if (drawing.id.empty()) Fail(symbol, "a symbol with a size needs an id");
        Set(use, "href", "#" + drawing.id);
        // Replaces what the symbol before left on the element. Both sides exist by now, since
        // `Measure` fails without them.
        for (const char* side : {"width", "height"}) Set(use, side, Attribute(symbol, side));
        // A viewBox on the root may be left from the drawing before, so it is always made anew
        // from this symbol's size.
        drawing.svg = Show(drawing, false);
        return drawing;
    }

    SvgDrawing Measure(const xmlNode* element) const {
        SvgDrawing drawing;
        drawing.where = Where(element);
        SpriteLayout& layout = drawing.layout;
        layout.size = {Positive(element, "width"), Positive(element, "height")};
        // The fallback is the value that a new `SpriteLayout` starts with.
        layout.pixelsPerUnit = Positive(Holder(element, "data-ppu"), "data-ppu", layout.pixelsPerUnit);

        if (const auto pivot = Numbers(Holder(element, "data-pivot"), "data-pivot", 2)) {
            const Vec4 view = Numbers(element, "viewBox", 4).value_or(Vec4(0, 0, layout.size));
            // The pivot is given in viewBox units from the top left and stored as a fraction from
            // the bottom left. With the viewBox `0 0 200 100`, the pivot `50 25` becomes (0.25,
            // 0.75). Without a viewBox the drawing's size stands in for it.
            layout.pivot = {(pivot->x - view.x) / view.z, 1 - (pivot->y - view.y) / view.w};
        }
        if (const auto border = Numbers(Holder(element, "data-border"), "data-border", 4)) {
            // The first and third numbers share the width, the second and fourth the height. They
            // may meet but not overlap: 60 and 40 fit a width of 100.
            if (border->x + border->z > layout.size.x || border->y + border->w > layout.size.y) {
                Fail(element, "the border is larger than the drawing");
            }
            layout.border = {border->x, border->y, border->z, border->w};
        }

        // The resolution changes the number of texels and leaves the layout's size as it is. Parts
        // of a texel round up: a width of 33.5 at resolution 1 takes 34.
        const Vec2 texels = layout.size * Positive(Holder(element, "data-resolution"), "data-resolution", 1);
        drawing.texelSize = {CeilToInt(texels.x), CeilToInt(texels.y)};
        if (std::max(drawing.texelSize.x, drawing.texelSize.y) > Sprite::LARGEST_SIDE) {
            Fail(element, Format("the drawing needs more than {0} texels along a side", Sprite::LARGEST_SIDE));
        }
        return drawing;
    }

    /// The document, with its root made to fill the drawing's texels exactly.
    std::string Show(const SvgDrawing& drawing, bool keepsViewBox) {
        if (!keepsViewBox) {
            Set(_root, "viewBox", Format("0 0 {0} {1}", drawing.layout.size.x, drawing.layout.size.y));
            // Rounding up can change the proportions slightly, so the axes must scale apart for
            // the drawing to reach all edges. Otherwise 33.5 by 20 units in 34 by 20 texels would
            // leave a thin margin.
            Set(_root, "preserveAspectRatio", "none");
        }
        Set(_root, "width", Format("{0}", drawing.texelSize.x));
        Set(_root, "height", Format("{0}", drawing.texelSize.y));

        xmlChar* text = nullptr;
        int length = 0;
        xmlDocDumpMemory(_document.get(), &text, &length);
        // The dump is allocated by the library, and `TakeText` frees it.
        return TakeText(text);
    }

    /// A symbol inherits the root's settings.
    const xmlNode* Holder(const xmlNode* element, const char* name) const {
        return Has(element, name) ? element : _root;
    }

    // Gives nothing when the attribute is absent, and fails when it is there but malformed.
    // Components beyond `count` stay 0, so `4, 8` with a count of 2 gives (4, 8, 0, 0).
    std::optional<Vec4> Numbers(const xmlNode* element, const char* name, int count) const {
        if (!Has(element, name)) return std::nullopt;
        const std::string text = ReplaceAll(Attribute(element, name), ",", " ");
        std::vector<std::string_view> words = Split(text, ' ');
        // A comma followed by a space leaves an empty word, which would upset the count.
        std::erase(words, "");

        Vec4 numbers(0);
        for (int i = 0; i < count; ++i) {
            // A wrong number of words fails in the first round, before any word is read by its
            // index.
            const std::optional<float> number = std::ssize(words) == count ? ParseFloat(words[i]) : std::nullopt;
            if (!number) Fail(element, Format("{0} must be {1} plain number(s)", name, count));
            numbers[i] = *number;
        }
        return numbers;
    }

    float Positive(const xmlNode* element, const char* name, float fallback = 0) const {
        // The fallback is checked as well, so the default of 0 makes the attribute a required one.
        const float value = Numbers(element, name, 1).value_or(Vec4(fallback)).x;
        if (value <= 0) Fail(element, Format("{0} must be above 0", name));
        return value;
    }

    std::string Where(const xmlNode* element) const { return Format("{0}:{1}", _fileName, xmlGetLineNo(element)); }

    [[noreturn]] void Fail(const xmlNode* element, const std::string& reason) const {
        throw DataError("{0}: {1}", Where(element), reason);
    }

    std::string _fileName;
    // Owns the whole tree; `_root` and the elements in `_byId` point into it.
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> _document{nullptr, xmlFreeDoc};
    xmlNode* _root = nullptr;
    std::map<std::string, const xmlNode*> _byId;
};

}  // namespace

std::vector<SvgDrawing> ReadSvgDrawings(std::string_view source, const std::string& fileName) {
    return SvgDocument(source, fileName).Drawings();
}

}  // namespace hx
