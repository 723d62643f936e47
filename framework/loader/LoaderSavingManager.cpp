#include "framework/loader/LoaderSavingManager.h"

#include "framework/ui/ComponentSetting.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/LocalObjects.h"

#include <QRegularExpression>

#include <algorithm>

namespace framework {

namespace {

constexpr const char* LOCAL_FILE = "orvik/files";
constexpr const char* dataMember = "data";
constexpr const char* versionKey = "version";
constexpr qint64 wantedRoom = 20 * 1024 * 1024;
constexpr std::size_t mostWaitingFiles = 200;
/// Below every rule's start, so that the next rule empties the index.
constexpr int brokenVersion = -1;

/// An address whose first "*" stands for a run of word characters, as a pattern over cache keys.
QRegularExpression keyPattern(const QString& address) {
    QString pattern = LoaderSavingManager::getPath(address);
    if (const qsizetype star = pattern.indexOf('*'); star >= 0)
        pattern.insert(star, "\\w");
    QRegularExpression expression(pattern);
    if (!expression.isValid())
        throw rt::Error("An update rule holds a malformed pattern.");
    return expression;
}

} // namespace

QString LoaderSavingManager::getPath(const QString& address) {
    static const QRegularExpression plainOrigin(R"(http://[\w|.:]+/)",
                                                QRegularExpression::CaseInsensitiveOption);
    QString key = address.left(address.indexOf('?'));
    if (const auto origin = plainOrigin.match(key); origin.hasMatch())
        key.remove(origin.capturedStart(), origin.capturedLength());
    for (const char separator : {':', '|', '.', '/'})
        key.replace(separator, '-');
    return key;
}

void LoaderSavingManager::setup() {
    if (std::exchange(isSetup_, true))
        return;
    cacheAble_ = false;
    save_.clear();
    loadFilesInLocal();
}

void LoaderSavingManager::loadFilesInLocal(bool isOpen) {
    try {
        openIndex();
        files_ = index_->data()->value(dataMember).as<rt::Dictionary>();
        setCacheAble(files_ != nullptr);
        if (files_)
            version_ = files_->value(versionKey).toInt();
        else
            replaceIndex();
        if (isOpen)
            askForRoom();
    } catch (const rt::Error&) {
        // The game does without a cache.
    }
}

void LoaderSavingManager::openIndex() {
    if (index_)
        return;
    index_ = service<rt::LocalObjects>().open(LOCAL_FILE);
    index_->addEventListener(rt::FlushStatusEvent::FLUSH_STATUS, {this, &LoaderSavingManager::onFlushStatus});
}

void LoaderSavingManager::replaceIndex() {
    if (!index_)
        return;
    files_ = rt::Dictionary::create();
    index_->data()->insert(dataMember, files_);
}

void LoaderSavingManager::tryFlush(qint64 allowance) {
    try {
        index_->flush(allowance);
    } catch (const rt::Error&) {
        // The index stays changed, so the next flush tries again.
    }
}

int LoaderSavingManager::checkCloseShardObject() {
    try {
        openIndex();
        return askForRoom();
    } catch (const rt::Error&) {
        setCacheAble(false);
        dispatch(SO_FAILED);
        return roomRefused;
    }
}

int LoaderSavingManager::askForRoom() {
    if (index_->flush(wantedRoom) == rt::FlushResult::Pending) {
        dispatch(SO_OPEN);
        return roomPending;
    }
    setCacheAble(true);
    return roomGranted;
}

void LoaderSavingManager::onFlushStatus(rt::FlushStatusEvent& event) {
    if (event.code() != SO_FAILED) {
        hasRetriedFlush_ = false;
        if (event.code() == SO_SUCCESS) {
            setCacheAble(true);
            dispatch(SO_SUCCESS);
        }
    } else if (!std::exchange(hasRetriedFlush_, true)) {
        tryFlush(wantedRoom);
    } else {
        setCacheAble(false);
        dispatch(SO_FAILED);
    }
}

void LoaderSavingManager::setCacheAble(bool on) {
    cacheAble_ = on;
    if (on)
        return;
    save_.resize(std::min<std::size_t>(save_.size(), 1));
    changed_ = false;
}

const LoaderSavingManager::WaitingFile* LoaderSavingManager::waitingFile(const QString& key) const {
    const auto file = std::ranges::find(save_, key, &WaitingFile::key);
    return file == save_.end() ? nullptr : &*file;
}

bool LoaderSavingManager::isIndexed(const QString& key) const {
    return files_ && files_->value(key).toBool();
}

QByteArray LoaderSavingManager::storedBytes(const QString& key) const {
    return service<rt::LocalObjects>().open(key)->data()->value(dataMember).toBytes();
}

std::optional<QByteArray> LoaderSavingManager::loadCachedFile(const QString& path, const QString& md5) {
    if (!files_)
        return std::nullopt;
    const QString key = getPath(path);
    if (const WaitingFile* file = waitingFile(key))
        return file->bytes;
    if (files_->value(key) == md5) {
        if (QByteArray bytes = storedBytes(key); !bytes.isEmpty())
            return bytes;
    }
    files_->remove(key);
    return std::nullopt;
}

void LoaderSavingManager::cacheFile(const QString& path, const QByteArray& data, const QString& md5) {
    if (!cacheAble_ || !files_ || data.isEmpty())
        return;
    const QString key = getPath(path);
    if (isIndexed(key))
        return;
    save_.push_back({key, md5, data});
    changed_ = true;
    if (save_.size() > mostWaitingFiles)
        saveFilesToLocal();
}

bool LoaderSavingManager::checkIsCached(const QString& path) const {
    const QString key = getPath(path);
    return isIndexed(key) || waitingFile(key);
}

void LoaderSavingManager::saveFilesToLocal() {
    if (files_ && hasFileToSave())
        service<rt::Stage>().addEventListener(rt::Event::ENTER_FRAME, {this, &LoaderSavingManager::save});
}

void LoaderSavingManager::save() {
    try {
        if (index_->flush(wantedRoom) == rt::FlushResult::Pending)
            return;
        if (!save_.empty()) {
            const WaitingFile file = std::move(save_.front());
            save_.pop_front();
            write(file);
        }
        if (save_.empty()) {
            stopWriter();
            changed_ = false;
        }
    } catch (const rt::Error&) {
        stopWriter();
    }
}

void LoaderSavingManager::write(const WaitingFile& file) {
    const rt::Ref<rt::LocalObject> object = service<rt::LocalObjects>().open(file.key);
    object->data()->insert(dataMember, file.bytes);
    object->flush();
    files_->insert(file.key, file.md5);
    index_->flush();
}

void LoaderSavingManager::stopWriter() {
    service<rt::Stage>().removeEventListener(rt::Event::ENTER_FRAME, {this, &LoaderSavingManager::save});
}

void LoaderSavingManager::clearFiles(const QString& filter) {
    if (!files_)
        return;
    const QString key = getPath(filter);
    files_->remove(key);
    std::erase_if(save_, [&](const WaitingFile& file) { return file.key == key; });
}

void LoaderSavingManager::discardFile(const QString& path) {
    clearFiles(path);
    if (files_)
        tryFlush();
}

void LoaderSavingManager::cleanTempSaveFile() {
    if (!index_)
        return;
    replaceIndex();
    tryFlush();
    changed_ = true;
}

bool LoaderSavingManager::parseUpdate(const rt::Ref<rt::Xml>& config) {
    try {
        for (const auto& rule : config->descendants("version")) {
            QStringList patterns;
            // A rule nested in another keeps its own files, so that each file is read once.
            for (const auto& file : rule->descendantsOutside("file", "version"))
                patterns << file->attribute("value");
            applyUpdate(rt::toInt(rt::toNumber(rule->attribute("from"))),
                        rt::toInt(rt::toNumber(rule->attribute("to"))), patterns);
        }
    } catch (const rt::Error&) {
        version_ = brokenVersion;
        replaceIndex();
        changed_ = true;
    }
    saveFilesToLocal();
    return changed_;
}

void LoaderSavingManager::applyUpdate(int fromv, int tov, const QStringList& updatelist) {
    if (tov <= fromv || version_ >= tov)
        return;
    if (version_ < fromv)
        replaceIndex();
    else
        removeMatching(updatelist);
    version_ = tov;
    files_->insert(versionKey, tov);
    changed_ = true;
}

void LoaderSavingManager::removeMatching(const QStringList& patterns) {
    for (const QString& pattern : patterns) {
        for (const QString& key : files_->keys().filter(keyPattern(pattern)))
            files_->remove(key);
    }
}

void LoaderSavingManager::updateVersionToMD5(const rt::Dictionary& updatelist) {
    if (!files_)
        return;
    for (const auto& [address, digest] : updatelist.entries().asKeyValueRange()) {
        const QString key = getPath(address);
        const rt::Value stored = files_->value(key);
        const bool lacksDigest = stored == true || stored == ComponentSetting::unknownMd5;
        if (!key.isEmpty() && lacksDigest && stored != digest) {
            files_->insert(key, digest);
            changed_ = true;
        }
    }
}

} // namespace framework
