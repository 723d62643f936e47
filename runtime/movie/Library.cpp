/*
 * Turns a movie's symbols into class entries and, on demand, into objects. The constructor
 * prepares an entry for each symbol with a class name, defineIn publishes those entries together
 * with the classes of the code units, and makeRoot then builds the root object. Building goes
 * through instantiate, which picks the build overload for the symbol's content; clips and buttons
 * come back to it through makeChild for the symbols they use. That recursion ends because a
 * validated movie's symbols refer only to earlier ones. Class entries and clip timelines share
 * ownership of the library, so it must itself be held by a shared_ptr.
 */
#include "runtime/movie/Library.h"

#include "runtime/core/ClassRegistry.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/movie/ClipTimeline.h"
#include "runtime/movie/LoadError.h"
#include "runtime/text/TextField.h"

#include <algorithm>

namespace rt::movie {

namespace {

// Names the runtime class under a symbol's own class. It must agree with what the build overload
// for the same content makes.
struct BaseClassOf {
    const ClassInfo& operator()(const ShapeSymbol&) const { return classInfoOf<Shape>(); }
    const ClassInfo& operator()(const FieldSymbol&) const { return classInfoOf<TextField>(); }
    const ClassInfo& operator()(const ClipSymbol&) const { return classInfoOf<MovieClip>(); }
    const ClassInfo& operator()(const ButtonSymbol&) const { return classInfoOf<SimpleButton>(); }
    const ClassInfo& operator()(const BitmapSymbol& symbol) const {
        return symbol.isData ? classInfoOf<BitmapData>() : classInfoOf<Bitmap>();
    }
};

// Bitmap data is no display object, so it needs a Bitmap around it before it can be a child.
Ref<Bitmap> show(const Ref<BitmapData>& data) {
    return data->make<Bitmap>(data, PixelSnapping::Auto, true);
}

} // namespace

Library::Library(Movie movie) : movie_(std::move(movie)) {
    for (SymbolIndex index = 0; index < std::ssize(movie_.library); ++index) {
        // findBase keeps this reference, so movie_.library must not grow or be replaced once the
        // entries exist.
        const Symbol& symbol = movie_.library[index];
        if (symbol.className.isEmpty())
            continue;
        // Arguments are ignored: callers give bitmap data a width and a height, but it has its own.
        classes_[index] = {
            .name = symbol.className,
            .findBase = [&symbol] { return &std::visit(BaseClassOf(), symbol.content); },
            .construct = [this, index](Domain& domain,
                                       const Arguments&) { return instantiate(index, domain); }};
    }
}

// Collects and checks everything before the first define, so that a failed check leaves the domain
// as it was.
void Library::defineIn(Domain& domain) const {
    std::vector<std::shared_ptr<const ClassInfo>> classes;
    // The set drops repeated names: units b, a, b are visited as a, b, and the classes of b are
    // collected once.
    for (const QString& unit : std::set(manifest().units.begin(), manifest().units.end())) {
        const auto ofUnit = ClassRegistry::instance().classesOfUnit(unit);
        requireLoadable(!ofUnit.empty(), "The movie names an unknown code unit.");
        classes.insert(classes.end(), ofUnit.begin(), ofUnit.end());
    }
    for (const auto& [index, info] : classes_)
        classes.push_back(classOf(index));

    // A root class may come from this movie's units or symbols, or may already stand in the domain
    // from an earlier load.
    const QString& root = manifest().rootClass;
    requireLoadable(root.isEmpty() || domain.hasDefinition(root) ||
                        std::ranges::any_of(classes, [&](const auto& info) { return info->name == root; }),
                    "The movie's root class is not defined.");
    for (const auto& info : classes)
        domain.define(info);
}

// Needs defineIn to have run, because a root class that is no symbol of this movie is looked up in
// the domain.
Ref<DisplayObject> Library::makeRoot(Domain& domain) const {
    const QString& root = manifest().rootClass;
    if (root.isEmpty())
        return domain.make<MovieClip>();
    // Its own symbol comes first, because unrelated movies in one domain may well give their roots one name.
    for (const auto& [index, info] : classes_) {
        // Going through makeChild wraps a root symbol that is bitmap data in a Bitmap.
        if (info.name == root)
            return makeChild(index, domain);
    }
    return domain.getDefinition(root)->instantiate().as<DisplayObject>();
}

std::shared_ptr<const ClassInfo> Library::classOf(SymbolIndex index) const {
    // The pointer addresses the map entry but counts as an owner of the whole library. The raw
    // this and the symbol reference inside the entry thus stay valid for as long as anyone holds
    // the class.
    return {shared_from_this(), &classes_.at(index)};
}

Ref<Object> Library::instantiate(SymbolIndex index, Domain& domain) const {
    const Ref<Object> object =
        std::visit([&](const auto& symbol) { return build(symbol, domain); }, movie_.library[index].content);
    // The object was built as a plain runtime class and takes on the symbol's class only here. A
    // symbol without a class name has no entry, so classOf would throw for it.
    if (classes_.contains(index))
        object->setClassInfo(classOf(index));
    return object;
}

Ref<DisplayObject> Library::makeChild(SymbolIndex index, Domain& domain) const {
    const Ref<Object> object = instantiate(index, domain);
    if (const auto data = object.as<BitmapData>())
        return show(data);
    return object.as<DisplayObject>();
}

// Adds the children in the order of their placements, on which the mask indices depend.
Ref<Object> Library::build(const ClipSymbol& symbol, Domain& domain) const {
    const auto clip = domain.make<MovieClip>();
    for (const Placement& placement : symbol.children) {
        const Ref<DisplayObject> child = makeChild(placement.symbol, domain);
        child->setName(placement.name);
        clip->addChild(child);
        // A mask is an earlier child, so it is already in the clip: the third child with mask 0 is
        // masked by the first.
        if (placement.mask)
            child->setMask(clip->getChildAt(*placement.mask));
    }
    // Attached last, when all children are in the clip. The pointer to the symbol shares ownership
    // of the library, as in classOf.
    ClipTimeline::attach({shared_from_this(), &symbol}, *clip);
    return clip;
}

Ref<Object> Library::build(const ButtonSymbol& symbol, Domain& domain) const {
    // Each state gets an instance of its own, even when two states name the same symbol.
    return domain.make<SimpleButton>(makeChild(symbol.up, domain), makeChild(symbol.over, domain),
                                     makeChild(symbol.down, domain), makeChild(symbol.hit, domain));
}

Ref<Object> Library::build(const BitmapSymbol& symbol, Domain& domain) const {
    const auto data = domain.make<BitmapData>(symbol.image);
    // The cast gives both branches one type, since show answers a Bitmap and not the data.
    return symbol.isData ? Ref<Object>(data) : show(data);
}

Ref<Object> Library::build(const ShapeSymbol& symbol, Domain& domain) const {
    const auto shape = domain.make<Shape>();
    for (const Figure& figure : symbol.drawing)
        shape->graphics().drawFigure(figure.path, figure.brush(), figure.pen());
    return shape;
}

Ref<Object> Library::build(const FieldSymbol& symbol, Domain& domain) const {
    const auto field = domain.make<TextField>();
    // An empty font name is passed on as no font at all. The mask strips the alpha byte, so
    // 0xFF112233 becomes 0x112233.
    field->setDefaultTextFormat({.font = symbol.font.isEmpty() ? std::nullopt : std::optional(symbol.font),
                                 .size = symbol.size,
                                 .color = symbol.color & RGB_MASK,
                                 .bold = symbol.bold,
                                 .align = symbol.align});
    field->setWidth(symbol.width);
    field->setHeight(symbol.height);
    field->setMultiline(symbol.wraps);
    field->setWordWrap(symbol.wraps);
    field->setSelectable(false);
    // The text goes in last, when the format, the size and the wrapping are already set.
    field->setText(symbol.text);
    return field;
}

} // namespace rt::movie
