// What wrapping a word longer than the line costs, against the same letters with spaces between words.

#include "bench/Ratio.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "tests/support/Rig.h"

#include <stdexcept>

namespace bench {
namespace {

constexpr int WORD_LENGTH = 8;

/// Letters of one size, with a space after every few when `spaced`. A different first letter gives the other
/// text of a pair, so that each turn lays it out anew.
QString letters(int length, bool spaced, char first) {
    QString text(length, 'm');
    text[0] = QChar(first);
    if (spaced) {
        for (int at = WORD_LENGTH; at < length; at += WORD_LENGTH + 1)
            text[at] = ' ';
    }
    return text;
}

/// A wrapping field that is given one text and then the other, and is measured each time.
Workload wrapping(int length, bool spaced) {
    return [=](benchmark::State& state) {
        test::Rig rig;
        const auto field = rig.make<rt::TextField>();
        field->setWidth(200);
        field->setWordWrap(true);
        field->setMultiline(true);
        rig.service<rt::Stage>().addChild(field);
        const QString texts[] = {letters(length, spaced, 'a'), letters(length, spaced, 'b')};
        int turn = 0;
        for (auto _ : state) {
            field->setText(texts[++turn % 2]);
            benchmark::DoNotOptimize(field->numLines());
        }
        // The lines of the two shapes hold about as many letters each.
        if (field->numLines() < length / 40)
            throw std::runtime_error("The text did not wrap.");
    };
}

const Ratio word64("text_wrap_word_64k", wrapping(64 * 1024, false), wrapping(64 * 1024, true));
const Ratio word256("text_wrap_word_256k", wrapping(256 * 1024, false), wrapping(256 * 1024, true));

} // namespace
} // namespace bench
