/*
 * Checks a text field's layout, formats, scrolling and painting without putting it on a stage.
 * Expected positions are computed from the field's own line height and from a margin of 2 on each
 * side, which is why 4 is taken off or added to widths and heights. Painting is checked by drawing
 * the field into an image and finding the box around pixels of one colour. Line breaking is
 * compared with Qt's own layout of the same text, and the last test looks at the fonts directly.
 */
#include "runtime/text/TextField.h"

#include "runtime/render/Canvas.h"
#include "runtime/text/Fonts.h"
#include "runtime/text/TextFormat.h"
#include "tests/support/Testing.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QTextLayout>

namespace {

using namespace rt;

/// Compares the top bit of each channel, which ignores the faint edges of glyphs.
bool isMostly(QRgb color, QRgb pixel) {
    // Setting the alpha bits of the wanted colour means that a pixel must be at least half opaque
    // to match. For red, pixel 0xC0C80A0A differs by 0x3F370A0A, which has no top bit set, so it
    // counts.
    return ((pixel ^ (0xFF000000 | color)) & 0x80808080) == 0;
}

class TextFieldTest : public testing::Test {
protected:
    TextFieldTest() { field->setDefaultTextFormat({.size = 20}); }

    // Read from the first line, so it stands for the others only while the text has a single size.
    double lineHeight() const { return field->getLineMetrics(0).height; }

    /// The box around the painted pixels of a colour, in the field's coordinates.
    QRectF inkOf(QRgb color, double scale = 1) const {
        // The image covers 300 by 200 units of the field, whatever the scale; ink outside that
        // area is not seen.
        QImage image(QSize(300, 200) * scale, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(scale, scale);
        Canvas canvas(painter, StageQuality::High, Canvas::Purpose::Picture);
        field->paintContent(canvas);
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (isMostly(color, image.pixel(x, y)))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        // Pixel positions are divided by the scale to return to field units: at 1.8, pixel 180 is
        // at 100. Without a matching pixel the box stays empty.
        return {QPointF(ink.topLeft()) / scale, QSizeF(ink.size()) / scale};
    }

    test::Rig rig;
    Ref<TextField> field = rig.make<TextField>();
};

TEST_F(TextFieldTest, TakesAFormatBuiltFromTheTextsOfAStyleSheet) {
    // The texts are positional and are converted to each member's type: "0xfddf50" becomes a
    // number, and "false" becomes false although it is a text with characters in it.
    const Arguments arguments({"Arial", "18", "0xfddf50", "", "false", "true", "", "", "center"});
    const auto format = rig.domain().getDefinition("runtime.TextFormat")->instantiate(arguments);
    format->set("letterSpacing", "2");
    EXPECT_EQ(static_cast<TextStyle&>(*format.as<TextFormat>()), TextStyle({.font = "Arial",
                                                                            .size = 18,
                                                                            .color = 0xFDDF50,
                                                                            .bold = false,
                                                                            .italic = false,
                                                                            .underline = true,
                                                                            .letterSpacing = 2,
                                                                            .align = TextAlign::Center}));
    field->set("defaultTextFormat", format);
    field->set("text", "ab");
    EXPECT_EQ(field->call("getTextFormat").get("align"), Value("center"));
    // A format to apply is required, so calling without one throws.
    EXPECT_THROW(field->call("setTextFormat"), Error);
}

TEST_F(TextFieldTest, MixedValuesReadAsUnsetAndAFormatChangesOnlyWhatItSets) {
    field->setHtmlText("<font color='#ff0000'>ab</font>cd");
    const double plainWidth = field->textWidth();
    field->setTextFormat({.letterSpacing = 3}, 1, 3);
    // The end index is exclusive: the range 1 to 3 covers b and c, and two letters with 3 more
    // each add 6.
    EXPECT_NEAR(field->textWidth(), plainWidth + 6, 0.1);
    EXPECT_EQ(field->getTextFormat().letterSpacing, std::nullopt);
    EXPECT_EQ(field->getTextFormat().size, 20);
    EXPECT_EQ(field->getTextFormat(1, 3).letterSpacing, 3);

    field->setTextFormat({.letterSpacing = 0});
    EXPECT_EQ(field->textWidth(), plainWidth);
    EXPECT_EQ(field->getTextFormat(1).color, 0xFF0000u);
    EXPECT_EQ(field->getTextFormat().color, std::nullopt);
}

TEST_F(TextFieldTest, WrapsAtWordsAndAtEveryKindOfLineBreak) {
    // The pair \r\n is one break but \n\r is two, which gives an empty line between x and y and
    // four lines in all.
    field->setText("uno dos tres CUATRO\r\nx\n\ry");
    EXPECT_EQ(field->numLines(), 4);
    field->setWordWrap(true);
    EXPECT_EQ(field->numLines(), 6);
    // Index 8 is the t of "tres", the first letter to wrap, so it sits at the left margin one line
    // down.
    EXPECT_EQ(field->getCharBoundaries(8)->topLeft(), QPointF(2, 2 + lineHeight()));
    EXPECT_EQ(field->getCharBoundaries(19), std::nullopt);
    // Index 20 is the \n of the pair and still belongs to the line that it ends; 21 is the x after
    // it.
    EXPECT_EQ(field->getLineIndexOfChar(20), 2);
    EXPECT_EQ(field->getLineIndexOfChar(21), 3);

    field->setText(QString(30, 'm'));
    EXPECT_LE(field->textWidth(), 96);
    field->setWidth(0);
    // A line takes at least one letter even when there is no room for it, so layout always moves
    // on.
    EXPECT_EQ(field->numLines(), 30);
}

TEST_F(TextFieldTest, BreaksAWordLongerThanTheLineWhereTheLineIsFull) {
    // Words of every length about a line's, of narrow and wide letters, among short ones.
    QString text;
    const int lengths[] = {3, 7, 150, 1, 90, 12, 400, 5, 64, 65, 66, 2, 1000, 4};
    for (const int length : lengths) {
        // The letters vary with position and length: length 3 gives 3, 10 and 17 modulo 5, so
        // "aiW", followed by two spaces because 3 is divisible by 3.
        for (int letter = 0; letter < length; ++letter)
            text += "imWal"[(letter * 7 + length) % 5];
        text += length % 3 == 0 ? "  " : " ";
    }
    field->setWordWrap(true);
    field->setText(text);
    for (const double width : {4.0, 41.0, 200.0, 1000.0}) {
        field->setWidth(width);
        // What the shaper gives when it lays the whole text out at once.
        QTextLayout whole(text, fontFor(field->defaultTextFormat()));
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setUseDesignMetrics(true);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        whole.setTextOption(option);
        std::vector<int> expected;
        whole.beginLayout();
        for (QTextLine line = whole.createLine(); line.isValid(); line = whole.createLine()) {
            // The width must be set before the next line is created, since it decides where that
            // line starts. A field 4 wide leaves 0 here.
            line.setLineWidth(width - 4);
            expected.push_back(line.textStart());
        }
        whole.endLayout();

        std::vector<int> begins;
        for (int index = 0; index < text.size(); ++index) {
            // Line indexes rise by one, so the first character whose line equals the number of
            // starts found so far begins a new line.
            if (field->getLineIndexOfChar(index) == static_cast<int>(begins.size()))
                begins.push_back(index);
        }
        EXPECT_EQ(begins, expected) << width;
    }
}

TEST_F(TextFieldTest, AutoSizeFitsTheBoxAroundItsAnchor) {
    field->setAutoSize(TextAutoSize::Center);
    field->setWidth(1000);
    // Placed by the width the field really has, so that its centre is at 500 even if auto-sizing
    // has overruled the 1000.
    field->setX(500 - field->width() / 2);
    field->setText("Hola\nmundo");
    EXPECT_EQ(field->width(), field->textWidth() + 4);
    EXPECT_EQ(field->height(), 2 * lineHeight() + 4);
    EXPECT_DOUBLE_EQ(field->x() + field->width() / 2, 500);
    EXPECT_EQ(field->maxScrollV(), 1);

    const double right = field->x() + field->width();
    field->setAutoSize(TextAutoSize::Right);
    field->setText("a");
    EXPECT_DOUBLE_EQ(field->x() + field->width(), right);

    field->setAutoSize(TextAutoSize::Left);
    field->setWidth(60);
    field->setWordWrap(true);
    field->setText("uno dos tres");
    // With word wrap the width of 60 is kept and just the height follows the text.
    EXPECT_EQ(field->getBounds(), QRectF(0, 0, 60, 3 * lineHeight() + 4));
    EXPECT_EQ(field->scaleX(), 1);
}

TEST_F(TextFieldTest, FindsTheCharacterUnderAPoint) {
    field->setDefaultTextFormat({.align = TextAlign::Right});
    field->setText("abc\nde");
    for (const int index : {0, 2, 4, 5}) {
        const QRectF box = *field->getCharBoundaries(index);
        EXPECT_EQ(field->getCharIndexAtPoint(box.right() - 1, box.center().y()), index);
    }
    // The right margin of 2 in the default width of 100 puts the last letter's edge at 98.
    EXPECT_NEAR(field->getCharBoundaries(5)->right(), 98, 0.1);
    EXPECT_EQ(field->getCharIndexAtPoint(5, 5), -1);
    EXPECT_EQ(field->getCharIndexAtPoint(95, 90), -1);
}

TEST_F(TextFieldTest, ScrollsByLinesAndKeepsItsPlaceWhenTheTextChanges) {
    const QString journal = QString("line\n").repeated(599);
    field->setHtmlText(journal + "<font color='#ff0000'>end</font>");
    field->setHeight(4.5 * lineHeight());
    // The box holds four whole lines, so the last scroll position for 600 lines is 600 - 4 + 1 =
    // 597.
    EXPECT_EQ(field->maxScrollV(), 597);
    EXPECT_TRUE(inkOf(0xFF0000).isEmpty());

    field->setScrollV(1000);
    EXPECT_EQ(field->bottomScrollV(), 600);
    // The end is now the fourth visible line, whose middle lies three and a half lines below the
    // top margin.
    EXPECT_NEAR(inkOf(0xFF0000).center().y(), 2 + 3.5 * lineHeight(), 3);
    field->appendText("\nmore");
    // Appending adds a further scroll position, but the view stays where it was instead of
    // following the end.
    EXPECT_EQ(field->scrollV(), 597);
    field->setText("short");
    EXPECT_EQ(field->scrollV(), 1);
}

TEST_F(TextFieldTest, PaintsInsideItsBoxAndTheSameAtEveryScale) {
    field->setWidth(250);
    field->setHtmlText("<font size='13' color='#ff0000'>Illegible little lines, still all in line</font>");
    EXPECT_NEAR(inkOf(0xFF0000).right(), 2 + field->textWidth(), 2);
    EXPECT_NEAR(inkOf(0xFF0000, 1.8).right(), 2 + field->textWidth(), 2);

    field->setWidth(40);
    field->setBackground(true);
    field->setBackgroundColor(0x00FF00);
    // The box spans the outermost green pixels, so text painted over the middle does not shrink
    // it.
    EXPECT_EQ(inkOf(0x00FF00), QRectF(0, 0, 40, 100));
    EXPECT_LE(inkOf(0xFF0000).right(), 40);
}

TEST(Fonts, UnknownFamiliesAreSansAndTheSymbolsHaveGlyphs) {
    const QFont font = fontFor({.font = "No Such Font", .size = 16});
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
    EXPECT_TRUE(QFontInfo(fontFor({.font = "_typewriter", .size = 16})).fixedPitch());

    // The symbols may come from several fallback fonts, each with its own glyph run, so all runs
    // are searched for glyph 0, which marks a missing glyph.
    QTextLayout layout("✕≡▲═，", font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    ASSERT_FALSE(layout.glyphRuns().isEmpty());
    for (const QGlyphRun& run : layout.glyphRuns())
        EXPECT_FALSE(run.glyphIndexes().contains(0));
}

} // namespace
