#pragma once

#include "runtime/movie/Drawing.h"
#include "runtime/text/TextStyle.h"
#include "runtime/tween/Easing.h"

#include <QImage>

#include <variant>

/// A movie as plain data. MovieFile.h reads and writes it.
namespace rt::movie {

struct Manifest {
    int width = 0;
    int height = 0;
    /// 0 when the movie declares none.
    double frameRate = 0;
    /// Empty for a module, whose root is an empty clip.
    QString rootClass;
    /// The code units that loading the movie defines.
    std::vector<QString> units;
};

/// A place in the library. A symbol may use only those before it, so none can contain itself.
using SymbolIndex = int;

struct BitmapSymbol {
    QImage image;
    /// The symbol's class is bitmap data; otherwise it is a bitmap that shows it.
    bool isData = false;
};

struct ShapeSymbol {
    Drawing drawing;
};

struct FieldSymbol {
    double width = 0;
    double height = 0;
    QString text;
    /// Empty for the default.
    QString font;
    double size = 12;
    QRgb color = 0;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    bool wraps = false;
};

struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;
};

struct Key {
    int frame = 1;
    Pose pose;
    /// Of the way from the key before.
    Easing easing = Easing::Linear;
};

/// A child of a clip. It is there on every frame, so that code can always reach it by name.
struct Placement {
    SymbolIndex symbol = 0;
    QString name;
    /// At least one, in the order of their frames.
    std::vector<Key> keys;
    /// It is invisible outside these frames.
    int firstFrame = 1;
    int lastFrame = 1;
    /// The earlier child of the same clip that masks it.
    std::optional<int> mask;

    Pose poseAt(int frame) const;
};

struct Label {
    QString name;
    int frame = 1;
};

struct ClipSymbol {
    int frameCount = 1;
    std::vector<Placement> children;
    std::vector<Label> labels;
    std::vector<int> stopFrames;
};

struct ButtonSymbol {
    SymbolIndex up = 0;
    SymbolIndex over = 0;
    SymbolIndex down = 0;
    SymbolIndex hit = 0;
};

struct Symbol {
    /// Empty for a symbol that only other symbols use.
    QString className;
    std::variant<ShapeSymbol, BitmapSymbol, FieldSymbol, ClipSymbol, ButtonSymbol> content;
};

struct Movie {
    Manifest manifest;
    std::vector<Symbol> library;
    /// Means nothing. It lets a movie of little more than a manifest reach a least size.
    QByteArray filler;
};

} // namespace rt::movie
