/*
 * Registers the window answer event. Its constructor takes a response code and a flag but no event
 * type, since the C++ class always uses RESPONSE. Listeners therefore subscribe to one type and
 * tell the answers apart by responseCode, compared with the click constants here.
 */
#include "framework/events/FrameEvent.h"

#include "framework/CodeUnit.h"
#include "runtime/core/DefineClass.h"

namespace framework {

namespace {
const auto registration = rt::defineClass<FrameEvent, rt::Event>(codeUnit, "com.fennick.events.FrameEvent")
                              .constructor<int, bool>()
                              .constant("RESPONSE", FrameEvent::RESPONSE)
                              .constant("CLOSE_CLICK", FrameEvent::CLOSE_CLICK)
                              .constant("ESC_CLICK", FrameEvent::ESC_CLICK)
                              .constant("ENTER_CLICK", FrameEvent::ENTER_CLICK)
                              .constant("SUBMIT_CLICK", FrameEvent::SUBMIT_CLICK)
                              .constant("CANCEL_CLICK", FrameEvent::CANCEL_CLICK)
                              .field("responseCode", &FrameEvent::responseCode)
                              .field("obj", &FrameEvent::obj);
} // namespace

} // namespace framework
