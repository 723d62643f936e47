#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/Painting.h"

#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

// A text that the game gives a text field as markup, laid out in a wrapping box that grows with it, painted,
// and read back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::startApplication();
    test::Rig rig;
    {
        const auto field = rig.make<rt::TextField>();
        field->setWidth(200);
        field->setMultiline(true);
        field->setWordWrap(true);
        field->setAutoSize(rt::TextAutoSize::Left);
        rig.service<rt::Stage>().addChild(field);
        field->setHtmlText(QString::fromUtf8(fuzz::bytes(data, size)));
        fuzz::playAndPaint(rig, 1);
        std::ignore = field->htmlText();
        std::ignore = field->textHeight();
        rig.service<rt::Stage>().removeChild(field);
    }
    return 0;
}
