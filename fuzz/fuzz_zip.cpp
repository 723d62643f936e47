#include "fuzz/support/Fuzzing.h"

#include "runtime/codec/Zip.h"
#include "runtime/core/Error.h"

#include <cstdio>
#include <cstdlib>

namespace {

/// Nothing when the archive is refused.
std::optional<std::vector<rt::ZipEntry>> filesIn(QByteArrayView archive) {
    try {
        return rt::readZip(archive);
    } catch (const rt::Error&) {
        return std::nullopt;
    }
}

} // namespace

// A ZIP archive as a download gives it. Whatever it held must come back the same from an archive that holds
// those files, where one can be written (two files of one name cannot).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto entries = filesIn(fuzz::bytes(data, size));
    if (!entries)
        return 0;
    QByteArray rewritten;
    try {
        rewritten = rt::writeZip(*entries);
    } catch (const rt::Error&) {
        return 0;
    }
    if (filesIn(rewritten) != entries) {
        std::fprintf(stderr, "The archive's files changed on the way through writeZip\n");
        std::abort();
    }
    return 0;
}
