/*
 * Flattens the nested elements of a source into one list of symbols that refer to each other by
 * index. The builder goes through the definitions that have a class, and symbolOf() picks the
 * content by tag, recursing into whatever the element places. Content is complete before add()
 * appends it, so a symbol always comes after those it uses. Symbols with a class are built once
 * and shared through classes_, while the others are built again for each user.
 */
#include "tools/packer/LibraryBuilder.h"

#include "tools/packer/Drawings.h"
#include "tools/packer/Paints.h"

#include <algorithm>

namespace packer {

using namespace rt::movie;

namespace {

// "place" counts as a symbol because it stands for the one it names. Figures do not: they are
// gathered into shapes.
bool isSymbol(const Element& element) {
    return QStringList{"clip", "field", "button", "bitmap", "bitmapData", "place"}.contains(element.tag());
}

// The text style can come from an outer element, whereas size and wrapping must be on the field
// itself.
FieldSymbol fieldOf(const Element& element) {
    return {.width = element.number("width"),
            .height = element.number("height"),
            .text = element.content(),
            .font = element.inherited("font").value_or(""),
            .size = element.numberIn(element.inherited("size"), FieldSymbol().size),
            .color = parseColor(element, element.inherited("color").value_or("black")),
            .bold = element.inherited("bold") == "true",
            .align = element.wordIn(element.inherited("align"), rt::TextAlign::Left),
            .wraps = element.own("wrap") == "true"};
}

/// The element's own pose holds for frame 1, and each key changes the pose before it.
std::vector<Key> keysOf(const Element& element) {
    std::vector<Key> keys{{.pose = poseOf(element)}};
    for (const Element& child : element.children()) {
        if (child.tag() == "key") {
            // Each key starts from the pose before it: y="3" on the element, then x="100" on one
            // key and alpha="0" on the next, ends at (100, 3) with alpha 0. An "ease" on the
            // element serves all its keys that have none of their own.
            keys.push_back({rt::toInt(child.number("frame")), poseOf(child, keys.back().pose),
                            child.wordIn(child.inherited("ease"), rt::Easing::Linear)});
        }
    }
    return keys;
}

// Gives the mask's index among the children placed so far, shapes included. The element itself is
// not in the list yet, so it can neither mask itself nor name a later one.
std::optional<int> maskOf(const Element& element, const ClipSymbol& clip) {
    const std::optional<QString> name = element.own("mask");
    if (!name)
        return std::nullopt;
    const auto mask = std::ranges::find(clip.children, *name, &Placement::name);
    if (mask == clip.children.end())
        element.fail(rt::format("no child named \"{}\" stands before it", *name));
    return mask - clip.children.begin();
}

class LibraryBuilder {
public:
    explicit LibraryBuilder(const Source& source) : source_(source) {}

    std::vector<Symbol> build() {
        for (const Element& definition : source_.definitions()) {
            if (definition.tag() == "drawing")
                continue;
            if (!isSymbol(definition))
                definition.fail("no such element can stand here");
            // A definition without a class is not built here, but only where something places it.
            if (const auto className = definition.own("class"))
                classNamed(*className, definition);
        }
        // Moves the list out, so a builder serves for one build.
        return std::move(library_);
    }

private:
    SymbolIndex add(Symbol symbol) {
        library_.push_back(std::move(symbol));
        return static_cast<SymbolIndex>(library_.size() - 1);
    }

    // The entry is made before the symbol is built. Meeting it again without an index therefore
    // means that the class has been reached from within itself. The map's iterator stays valid
    // while the recursion adds other classes.
    SymbolIndex classNamed(const QString& name, const Element& definition) {
        const auto [entry, isNew] = classes_.try_emplace(name);
        if (isNew) {
            entry->second = symbolOf(definition);
            library_[*entry->second].className = name;
        }
        if (!entry->second)
            definition.fail("it contains itself");
        return *entry->second;
    }

    SymbolIndex symbolOf(const Element& element) {
        const QString tag = element.tag();
        if (tag == "place")
            return placedBy(element);
        if (tag == "field")
            return add({.content = fieldOf(element)});
        if (tag == "button")
            return add({.content = buttonOf(element)});
        if (tag == "bitmap" || tag == "bitmapData")
            return add({.content = BitmapSymbol{rasterise(source_, element), tag == "bitmapData"}});
        // Any other tag is treated as a clip, which is how a button's <up> or <over> becomes a
        // clip of what it holds.
        return add({.content = clipOf(element)});
    }

    /// A symbol without a class is built anew for each user, whose attributes it inherits.
    SymbolIndex placedBy(const Element& user) {
        const Element& definition = source_.find(user, user.required("symbol"));
        const std::optional<QString> className = definition.own("class");
        // The class name is stored in the symbol, so one that has a name cannot take the user's as
        // well.
        if (className && user.own("class"))
            user.fail("a symbol can have only one class");
        return className ? classNamed(*className, definition) : symbolOf(definition.usedBy(user));
    }

    ButtonSymbol buttonOf(const Element& element) {
        std::map<QString, SymbolIndex> states;
        for (const Element& child : element.children()) {
            if (QStringList{"up", "over", "down", "hit"}.contains(child.tag()))
                states[child.tag()] = symbolOf(child);
            else if (child.tag() != "key")
                child.fail("it is no state of a button");
        }
        if (!states.contains("up"))
            element.fail("<up> is missing");
        // Missing states share the index of another. "over" has to be settled before "down", which
        // falls back on it: with only <up> and <over> given, "down" shows <over> and "hit" uses
        // <up>.
        states.try_emplace("over", states["up"]);
        states.try_emplace("down", states["over"]);
        states.try_emplace("hit", states["up"]);
        return {states["up"], states["over"], states["down"], states["hit"]};
    }

    ClipSymbol clipOf(const Element& element) {
        ClipSymbol clip{.frameCount = element.whole("frames", 1)};
        for (const QString& frame : splitList(element.own("stop").value_or("")))
            clip.stopFrames.push_back(rt::toInt(element.parseNumber(frame)));

        // Collects neighbouring figures into one shape.
        Drawing figures;
        for (const Element& child : element.children()) {
            if (child.tag() == "label") {
                clip.labels.push_back({child.required("name"), rt::toInt(child.number("frame"))});
            } else if (isSymbol(child)) {
                // Figures met so far go in before the symbol, which keeps the stacking in source
                // order: rect, place, ellipse gives a shape, the symbol and a second shape. The
                // exchange leaves the list empty for the next run.
                placeShape(std::exchange(figures, {}), clip);
                place(child, clip);
            } else if (child.tag() != "key") {
                draw(source_, child, figures);
            }
        }
        placeShape(std::move(figures), clip);
        return clip;
    }

    // Without "from" and "to" the child stays for the whole length of the clip.
    void place(const Element& element, ClipSymbol& clip) {
        clip.children.push_back({.symbol = symbolOf(element),
                                 .name = element.own("name").value_or(""),
                                 .keys = keysOf(element),
                                 .firstFrame = element.whole("from", 1),
                                 .lastFrame = element.whole("to", clip.frameCount),
                                 .mask = maskOf(element, clip)});
    }

    void placeShape(Drawing figures, ClipSymbol& clip) {
        if (figures.empty())
            return;
        const SymbolIndex shape = add({.content = ShapeSymbol{std::move(figures)}});
        // One default key is enough, as draw() has already worked the poses into the figures.
        clip.children.push_back({.symbol = shape, .keys = {Key()}, .lastFrame = clip.frameCount});
    }

    // Only referred to, so the source must outlive the builder.
    const Source& source_;
    std::vector<Symbol> library_;
    /// Empty while the class is being built.
    std::map<QString, std::optional<SymbolIndex>> classes_;
};

} // namespace

std::vector<Symbol> buildLibrary(const Source& source) {
    return LibraryBuilder(source).build();
}

} // namespace packer
