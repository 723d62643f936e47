/*
 * Holds a decoded movie to the rules that building and playing it rely on, and throws at the first
 * breach. validate checks the manifest and then gives the symbols, in library order, to a single
 * LibraryCheck. That one records the weight of every symbol it accepts and looks up references
 * among those records. The order of the calls is therefore what rules out forward references and
 * cycles.
 */
#include "runtime/movie/Validation.h"

#include "runtime/movie/LoadError.h"

#include <algorithm>

namespace rt::movie {

namespace {

constexpr int maxStageSide = 8192;
constexpr int maxFrameRate = 120;
constexpr int maxFrames = 16'000;
constexpr int maxFontSize = 500;
constexpr int maxDepth = 32;
constexpr qint64 maxParts = 100'000;

// Also false for NaN, which fails both comparisons.
bool isWithin(double value, double least, double most) {
    return value >= least && value <= most;
}

/// What one instance of a symbol comes to. A few symbols that each hold the one before many times would
/// otherwise fill the memory from a tiny file.
struct Weight {
    // Every symbol counts itself as one part.
    qint64 parts = 1;
    int depth = 1;
};

// Adds up the weights without building anything. A shape of 9 figures weighs 10; a clip with ten
// of it weighs 101, and further clips with ten of the one before weigh 1011, 10111 and 101111, the
// last of which is refused.
class LibraryCheck {
public:
    void add(const Symbol& symbol) {
        current_ = {};
        std::visit([this](const auto& content) { check(content); }, symbol.content);
        requireLoadable(current_.parts <= maxParts && current_.depth <= maxDepth,
                        "A symbol is too large or nested too deeply.");
        // Recorded only after the checks, so a symbol that uses itself finds no weight at its own
        // index and is refused.
        weights_.push_back(current_);
    }

private:
    // Must be called once for each use, not once for each symbol used, since every use becomes an
    // instance of its own.
    void use(SymbolIndex index) {
        requireLoadable(index >= 0 && index < std::ssize(weights_),
                        "A symbol uses one that does not stand before it.");
        current_.parts += weights_[index].parts;
        current_.depth = std::max(current_.depth, weights_[index].depth + 1);
    }

    void check(const BitmapSymbol&) {}

    void check(const ShapeSymbol& shape) {
        current_.parts += std::ssize(shape.drawing);
        for (const Figure& figure : shape.drawing) {
            requireLoadable(figure.strokeWidth >= 0, "A stroke has a negative width.");
            check(figure.fill);
            check(figure.stroke);
        }
    }

    void check(const std::optional<Paint>& paint) {
        const auto isInside = [](const ColorStop& stop) { return isWithin(stop.position, 0, 1); };
        // No paint at all is fine, but a paint without stops is not; all_of alone would let it
        // pass.
        requireLoadable(!paint || (!paint->stops.empty() && std::ranges::all_of(paint->stops, isInside)),
                        "A paint needs colours at positions from 0 to 1.");
    }

    void check(const FieldSymbol& field) {
        requireLoadable(isWithin(field.width, 0, maxStageSide) && isWithin(field.height, 0, maxStageSide) &&
                            isWithin(field.size, 1, maxFontSize),
                        "A text field's size is out of range.");
    }

    void check(const ButtonSymbol& button) {
        for (const SymbolIndex state : {button.up, button.over, button.down, button.hit})
            use(state);
    }

    void check(const ClipSymbol& clip) {
        // Comes first, because the frames below are measured against the frame count.
        requireLoadable(isWithin(clip.frameCount, 1, maxFrames), "A clip has no frames or too many.");
        const auto requireFrame = [&](int frame) {
            requireLoadable(isWithin(frame, 1, clip.frameCount),
                            "A clip names a frame that it does not have.");
        };
        std::ranges::for_each(clip.stopFrames, requireFrame);
        std::ranges::for_each(clip.labels, requireFrame, &Label::frame);

        for (int index = 0; const Placement& child : clip.children) {
            use(child.symbol);
            requireFrame(child.firstFrame);
            requireFrame(child.lastFrame);
            std::ranges::for_each(child.keys, requireFrame, &Key::frame);
            // Placement::poseAt reads the first or last key without asking, and its search needs
            // them sorted. Two keys on the same frame are accepted.
            requireLoadable(!child.keys.empty() && std::ranges::is_sorted(child.keys, {}, &Key::frame),
                            "A child needs keys in the order of their frames.");
            // For the first child the range is 0 to -1, so it can have no mask; the third may name
            // 0 or 1.
            requireLoadable(!child.mask || isWithin(*child.mask, 0, index - 1),
                            "A mask does not stand before what it masks.");
            ++index;
        }
    }

    // Indexed like the library; while a symbol is being checked, the size equals that symbol's
    // index.
    std::vector<Weight> weights_;
    Weight current_;
};

} // namespace

void validate(const Movie& movie) {
    const Manifest& manifest = movie.manifest;
    // 0 is accepted for all three.
    requireLoadable(isWithin(manifest.width, 0, maxStageSide) && isWithin(manifest.height, 0, maxStageSide) &&
                        isWithin(manifest.frameRate, 0, maxFrameRate),
                    "The movie's size or frame rate is out of range.");
    LibraryCheck check;
    for (const Symbol& symbol : movie.library)
        check.add(symbol);
}

} // namespace rt::movie
