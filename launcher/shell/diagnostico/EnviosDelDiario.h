#pragma once

#include <QStringView>

namespace launcher {

/// Whether a run's journal tells that a report carrying the run's own lines arrived.
///
/// Several reports can be out at once, and the lines that tell how one ended do not name it. So each such
/// line is given to a send that was out then: an arrival to the report of an earlier run's journal first, a
/// failure to one of the run's own first. Whatever the order in which they really ended, the run's own then
/// counts as arrived only when one of them did; a doubt leaves the journal to be sent again. A journal that
/// does not hold the line that opens its run may lack the start of a send, and never counts as sent.
bool constaEnviado(QStringView diario);

} // namespace launcher
