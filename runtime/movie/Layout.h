/*
 * Describes each record as a tuple of member pointers, which the reader and writer apply to an
 * object to handle its members one after another. Members that are records themselves lead to
 * their own tuples, so the walk covers a whole movie. Adding, removing or reordering an entry
 * changes the format on both sides at once, and bytes written earlier no longer fit. A member
 * without an entry is not stored and keeps its default after reading.
 */
#pragma once

#include "runtime/movie/Movie.h"

#include <tuple>

/// The order in which each record's fields stand in a file. Reading and writing both follow it.
namespace rt::movie {

// The null pointer marks a type as no record; each specialisation below replaces it with a tuple.
template <class T>
inline constexpr auto layout = nullptr;

// Selects the record overloads of read and write. A specialisation must be declared before its
// type is first tested, or the null default would already be in use.
template <class T>
concept Record = !std::is_null_pointer_v<std::remove_const_t<decltype(layout<T>)>>;

template <>
inline constexpr auto layout<Movie> = std::tuple(&Movie::manifest, &Movie::library, &Movie::filler);

template <>
inline constexpr auto layout<Manifest> = std::tuple(&Manifest::width, &Manifest::height, &Manifest::frameRate,
                                                    &Manifest::rootClass, &Manifest::units);

template <>
inline constexpr auto layout<Symbol> = std::tuple(&Symbol::className, &Symbol::content);

template <>
inline constexpr auto layout<BitmapSymbol> = std::tuple(&BitmapSymbol::image, &BitmapSymbol::isData);

template <>
inline constexpr auto layout<ShapeSymbol> = std::tuple(&ShapeSymbol::drawing);

// Fill and stroke are optional and each begins with a flag, so a figure with neither takes 16
// bytes after its path: two flags of 4 and a width of 8.
template <>
inline constexpr auto layout<Figure> = std::tuple(&Figure::path, &Figure::fill, &Figure::stroke,
                                                  &Figure::strokeWidth);

template <>
inline constexpr auto layout<Paint> = std::tuple(&Paint::kind, &Paint::stops, &Paint::placement);

// A stop takes 12 bytes, 8 for the position and 4 for the colour.
template <>
inline constexpr auto layout<ColorStop> = std::tuple(&ColorStop::position, &ColorStop::color);

template <>
inline constexpr auto
    layout<FieldSymbol> = std::tuple(&FieldSymbol::width, &FieldSymbol::height, &FieldSymbol::text,
                                     &FieldSymbol::font, &FieldSymbol::size, &FieldSymbol::color,
                                     &FieldSymbol::bold, &FieldSymbol::align, &FieldSymbol::wraps);

template <>
inline constexpr auto layout<ClipSymbol> = std::tuple(&ClipSymbol::frameCount, &ClipSymbol::children,
                                                      &ClipSymbol::labels, &ClipSymbol::stopFrames);

template <>
inline constexpr auto layout<Placement> = std::tuple(&Placement::symbol, &Placement::name, &Placement::keys,
                                                     &Placement::firstFrame, &Placement::lastFrame,
                                                     &Placement::mask);

template <>
inline constexpr auto layout<Key> = std::tuple(&Key::frame, &Key::pose, &Key::easing);

template <>
inline constexpr auto layout<Pose> = std::tuple(&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY,
                                                &Pose::rotation, &Pose::alpha);

template <>
inline constexpr auto layout<Label> = std::tuple(&Label::name, &Label::frame);

template <>
inline constexpr auto layout<ButtonSymbol> = std::tuple(&ButtonSymbol::up, &ButtonSymbol::over,
                                                        &ButtonSymbol::down, &ButtonSymbol::hit);

} // namespace rt::movie
