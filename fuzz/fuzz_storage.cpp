#include "fuzz/support/Fuzzing.h"

#include "runtime/core/Dictionary.h"
#include "runtime/core/Error.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/LocalObjects.h"

#include <QDirIterator>

namespace {

constexpr const char* NAME = "orvik/files";

/// The file that the one local data object of the rig was saved in.
QString savedFile(test::Rig& rig) {
    QDirIterator files(rig.dataDirectory(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.contains("/objects/"))
            return path;
    }
    return {};
}

} // namespace

// A local data object's file as the next run finds it: opened, read throughout, changed and saved again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::startApplication();
    test::Rig rig;
    {
        const auto object = rig.service<rt::LocalObjects>().open(NAME);
        object->data()->insert("seen", 1);
        object->flush();
    }
    rig.advance();
    QFile file(savedFile(rig));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
            static_cast<qint64>(size))
        std::abort();
    file.close();
    rig.restart();
    {
        const auto object = rig.service<rt::LocalObjects>().open(NAME);
        for (const QString& key : object->data()->keys())
            std::ignore = object->data()->value(key).toString();
        object->data()->insert("seen", 2);
        try {
            object->flush();
        } catch (const rt::Error&) {
        }
    }
    rig.advance();
    return 0;
}
