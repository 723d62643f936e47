#pragma once

#include "runtime/core/Domain.h"
#include "runtime/movie/Movie.h"

namespace rt {
class DisplayObject;
}

namespace rt::movie {

/// Turns a validated movie into classes and objects. Its classes and clips share the ownership of it.
class Library : public std::enable_shared_from_this<Library> {
public:
    explicit Library(Movie movie);

    const Manifest& manifest() const { return movie_.manifest; }

    /// Defines the classes of the code units and of the symbols. Throws an Error, and defines none, when a
    /// unit is not linked in or the root class would be missing.
    void defineIn(Domain& domain) const;
    /// Empty when the root class is no display object.
    Ref<DisplayObject> makeRoot(Domain& domain) const;

private:
    std::shared_ptr<const ClassInfo> classOf(SymbolIndex index) const;
    Ref<Object> instantiate(SymbolIndex index, Domain& domain) const;
    Ref<DisplayObject> makeChild(SymbolIndex index, Domain& domain) const;
    Ref<Object> build(const ClipSymbol& symbol, Domain& domain) const;
    Ref<Object> build(const ButtonSymbol& symbol, Domain& domain) const;
    Ref<Object> build(const BitmapSymbol& symbol, Domain& domain) const;
    Ref<Object> build(const ShapeSymbol& symbol, Domain& domain) const;
    Ref<Object> build(const FieldSymbol& symbol, Domain& domain) const;

    Movie movie_;
    std::map<SymbolIndex, ClassInfo> classes_;
};

} // namespace rt::movie
