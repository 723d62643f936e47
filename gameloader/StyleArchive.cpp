/*
 * Turns the bytes of a downloaded UI archive into parsed style documents, by way of a digest
 * check, unzipping and parsing. Each failure becomes an error that names the archive.
 */
#include "gameloader/StyleArchive.h"

#include "framework/ui/ComponentSetting.h"
#include "runtime/codec/Zip.h"

namespace gameloader {

using framework::ComponentSetting;

std::vector<rt::Ref<rt::Xml>> readStyleArchive(const ComponentSetting& settings, const QString& address,
                                               QByteArray bytes) {
    const auto failure = [&](const QString& what) {
        return rt::Error(
            rt::format("The UI archive {} {}", ComponentSetting::getMD5FileNameByFilePath(address), what));
    };
    if (bytes.isEmpty())
        throw failure("is missing.");
    if (const QString md5 = settings.getUrlMd5(address); settings.checkNeedAnalyzeMd5(md5)) {
        // The digest is compared over the bytes as downloaded, so this must come before the
        // leading bytes are cut off.
        if (!ComponentSetting::compareMD5(bytes, md5))
            throw failure("does not match its listed digest.");
        bytes.remove(0, ComponentSetting::wrappedPayloadOffset);
    }

    // One entry that fails to parse discards the documents already read.
    try {
        std::vector<rt::Ref<rt::Xml>> documents;
        for (const rt::ZipEntry& entry : rt::readZip(bytes))
            documents.push_back(rt::Xml::parseUtf8(entry.content));
        return documents;
    } catch (const rt::Error& error) {
        throw failure("cannot be read: " + error.message());
    }
}

} // namespace gameloader
