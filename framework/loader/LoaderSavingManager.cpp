/*
 * Stores downloads between runs in two steps: a file first waits in save_, then a frame listener
 * moves one file per frame into its own local object and enters its digest in the index. Reads
 * look at the waiting files before the stored ones. files_ is the live map inside index_, so a
 * change to it is what the next index flush writes, and it is set only once index_ is open. Update
 * rules compare their range with version_ and either strike keys from the index or replace it
 * whole.
 */
#include "framework/loader/LoaderSavingManager.h"

#include "framework/ui/ComponentSetting.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/LocalObjects.h"

#include <QRegularExpression>

#include <algorithm>
#include <span>
#include <vector>

namespace framework {

namespace {

constexpr const char* LOCAL_FILE = "orvik/files";
constexpr const char* dataMember = "data";
// Shares the map with the cache keys, so replacing the map drops the stored version too.
constexpr const char* versionKey = "version";
constexpr qint64 wantedRoom = 20 * 1024 * 1024;
constexpr std::size_t mostWaitingFiles = 200;
/// Below every rule's start, so that the next rule empties the index.
constexpr int brokenVersion = -1;

/// An update rule's address as a pattern over cache keys: its key, in which the first "*" stands for a run of
/// word characters and the rest reads as a regular expression. Most are plain text around at most one "*";
/// those need no expression for a key that lacks their text, and a rule list can hold very many of them.
class KeyPattern {
public:
    explicit KeyPattern(const QString& address) : text_(LoaderSavingManager::getPath(address)) {
        const qsizetype star = text_.indexOf('*');
        hasStar_ = star >= 0;
        head_ = hasStar_ ? text_.left(star) : text_;
        tail_ = hasStar_ ? text_.mid(star + 1) : QString();
        if (hasStar_)
            text_.insert(star, "\\w");
        // Compiling at once makes a malformed pattern throw here, before any key is tested. Such a
        // pattern then skips the text checks in foundIn, which hold only for plain text.
        if (!isPlain(head_) || !isPlain(tail_))
            compile();
    }

    /// Somewhere in the key, not only at its start.
    bool foundIn(const QString& key) {
        if (!expression_) {
            if (!contains(key, head_))
                return false;
            if (!hasStar_)
                return true;
            if (!contains(key, tail_))
                return false;
            // Both texts occur in the key, but perhaps in the wrong order or with other characters
            // between them, so the expression has to decide. Once made, it serves the later keys
            // as well.
            compile();
        }
        return expression_->match(key).hasMatch();
    }

private:
    static bool isPlain(const QString& text) {
        return std::ranges::none_of(
            text, [](QChar character) { return QStringView(u"\\^$.[]|()?*+{}").contains(character); });
    }

    static bool contains(const QString& key, const QString& text) {
        return text.isEmpty() || key.contains(text);
    }

    void compile() {
        expression_.emplace(text_);
        if (!expression_->isValid())
            throw rt::Error("An update rule holds a malformed pattern.");
    }

    QString text_;
    QString head_;
    QString tail_;
    bool hasStar_ = false;
    std::optional<QRegularExpression> expression_;
};

} // namespace

QString LoaderSavingManager::getPath(const QString& address) {
    static const QRegularExpression plainOrigin(R"(http://[\w|.:]+/)",
                                                QRegularExpression::CaseInsensitiveOption);
    // Without a query indexOf gives -1, for which left returns the whole address.
    QString key = address.left(address.indexOf('?'));
    if (const auto origin = plainOrigin.match(key); origin.hasMatch())
        key.remove(origin.capturedStart(), origin.capturedLength());
    // For example, "ui/main.swf?v=3" has lost its query by now and becomes "ui-main-swf".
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
        // Has to come before replaceIndex sets files_: a run that finds no index gets an empty
        // one, yet caching stays off until room is granted.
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
    // It names the files' objects, so it must not reach the disk before them.
    index_->setDurability(rt::Durability::Index);
    // The early return above keeps this to one registration, as the index object stays open once
    // it is there.
    index_->addEventListener(rt::FlushStatusEvent::FLUSH_STATUS, {this, &LoaderSavingManager::onFlushStatus});
}

void LoaderSavingManager::replaceIndex() {
    if (!index_)
        return;
    // The same new map goes into the member and into the index object. If they differed, later
    // changes to files_ would never be flushed.
    files_ = rt::Dictionary::create();
    index_->data()->insert(dataMember, files_);
}

// Needs an open index. Callers check index_ or files_ first, or are handling an event of the index
// itself.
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
    // The answer comes later, through onFlushStatus. When there is room already, the return value
    // alone reports it and SO_SUCCESS is not dispatched.
    if (index_->flush(wantedRoom) == rt::FlushResult::Pending) {
        dispatch(SO_OPEN);
        return roomPending;
    }
    setCacheAble(true);
    return roomGranted;
}

// Gives a refusal one more try. The first failure flushes again, a second in a row switches
// caching off and reports it, and any other status in between restores the retry.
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
    // The minimum keeps an empty queue empty, where a plain resize to 1 would add a blank file.
    save_.resize(std::min<std::size_t>(save_.size(), 1));
    changed_ = false;
}

// The pointer goes into save_, so use it before the queue changes. Null when no file with that key
// waits.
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
    // A waiting file is answered whatever digest was asked for.
    if (const WaitingFile* file = waitingFile(key))
        return file->bytes;
    if (files_->value(key) == md5) {
        if (QByteArray bytes = storedBytes(key); !bytes.isEmpty())
            return bytes;
    }
    // Reached when the digest differs or the stored bytes are empty. The entry must go, because
    // cacheFile turns away a key that is still indexed and the fresh download could not replace
    // it.
    files_->remove(key);
    return std::nullopt;
}

void LoaderSavingManager::cacheFile(const QString& path, const QByteArray& data, const QString& md5) {
    // Both checks count: checkCloseShardObject can switch caching on without the map having been
    // read.
    if (!cacheAble_ || !files_ || data.isEmpty())
        return;
    const QString key = getPath(path);
    if (isIndexed(key))
        return;
    save_.push_back({key, md5, data});
    changed_ = true;
    // With a limit of 200, the 201st waiting file starts the writer.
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
        // While the user is still being asked, the listener stays on and the next frame tries
        // again.
        if (index_->flush(wantedRoom) == rt::FlushResult::Pending)
            return;
        if (!save_.empty()) {
            // Taken off the queue before it is written, so a file whose writing throws is not
            // tried again. The others wait for the next saveFilesToLocal, since changed_ stays
            // set.
            const WaitingFile file = std::move(save_.front());
            save_.pop_front();
            write(file);
        }
        // Also ends a run that had only index changes to write: the flush above has stored them.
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
    object->setDurability(rt::Durability::Batched);
    object->data()->insert(dataMember, file.bytes);
    // The bytes go out before the index names them. If this throws, no entry is made for a file
    // that was not stored.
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
    // Despite the parameter's name this is one exact key, not a pattern.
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
    // Set even after a flush that worked, so that a later saveFilesToLocal writes the index again
    // if it did not.
    changed_ = true;
}

bool LoaderSavingManager::parseUpdate(const rt::Ref<rt::Xml>& config) {
    try {
        // A rule removes the files of the rules nested in it as well as its own. Once one has removed them,
        // the index holds nothing that the rules inside it could match, so those only move the version on,
        // and every element is read once however deep the rules nest.
        struct Pending {
            rt::Ref<rt::Xml> rule;
            bool isCleared;
        };
        std::vector<Pending> pending;
        const auto pushRulesBelow = [&pending](const rt::Xml& element, bool isCleared) {
            const auto rules = element.descendantsOutside("version", "version");
            // Pushed in reverse, so that the stack hands the rules back in their own order, and
            // each rule's nested ones come before its next sibling.
            for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule)
                pending.push_back({*rule, isCleared});
        };
        pushRulesBelow(*config, false);
        while (!pending.empty()) {
            const auto [rule, isCleared] = std::move(pending.back());
            pending.pop_back();
            const int fromv = rt::toInt(rt::toNumber(rule->attribute("from")));
            const int tov = rt::toInt(rt::toNumber(rule->attribute("to")));
            // Must be settled before applyUpdate raises version_, on which the answer depends.
            const bool removes = !isCleared && removesFiles(fromv, tov);
            applyUpdate(fromv, tov, removes ? filesBelow(*rule) : QStringList());
            pushRulesBelow(*rule, isCleared || removes);
        }
    } catch (const rt::Error&) {
        // The rules may have been applied in part by now, so the whole index is given up rather
        // than kept in a mixed state.
        version_ = brokenVersion;
        replaceIndex();
        changed_ = true;
    }
    // This only registers the writer for coming frames, so changed_ still tells the caller about
    // unwritten work.
    saveFilesToLocal();
    return changed_;
}

QStringList LoaderSavingManager::filesBelow(const rt::Xml& rule) {
    QStringList addresses;
    rule.visitDescendants("file", {"value"},
                          [&addresses](std::span<const QString> file) { addresses << file[0]; });
    return addresses;
}

// At version 3, a rule from 2 to 5 applies, while one from 1 to 3 is already behind and one from 5
// to 5 is no step at all.
bool LoaderSavingManager::applies(int fromv, int tov) const {
    return tov > fromv && version_ < tov;
}

// At version 3, a rule from 2 to 5 strikes only its own files. One from 4 to 6 starts beyond the
// stored version, so the changes in between are unknown and applyUpdate empties the index.
bool LoaderSavingManager::removesFiles(int fromv, int tov) const {
    return applies(fromv, tov) && version_ >= fromv;
}

void LoaderSavingManager::applyUpdate(int fromv, int tov, const QStringList& updatelist) {
    if (!applies(fromv, tov))
        return;
    if (removesFiles(fromv, tov))
        removeMatching(updatelist);
    else
        replaceIndex();
    version_ = tov;
    // Has to follow the branches above, as a replaced map holds no version and a pattern may have
    // matched this very key.
    files_->insert(versionKey, tov);
    changed_ = true;
}

void LoaderSavingManager::removeMatching(const QStringList& patterns) {
    // Made once: each key is made anew when listed. Those that an earlier pattern removed go again in vain.
    const QStringList keys = files_->keys();
    for (const QString& address : patterns) {
        KeyPattern pattern(address);
        for (const QString& key : keys) {
            if (pattern.foundIn(key))
                files_->remove(key);
        }
    }
}

void LoaderSavingManager::updateVersionToMD5(const rt::Dictionary& updatelist) {
    if (!files_)
        return;
    for (const auto& [address, digest] : updatelist.entries().asKeyValueRange()) {
        const QString key = getPath(address);
        const rt::Value stored = files_->value(key);
        // A real digest is left alone even if the table has another; loadCachedFile finds the
        // mismatch when the file is asked for. Keys that are not in the index are not added.
        const bool lacksDigest = stored == true || stored == ComponentSetting::unknownMd5;
        if (!key.isEmpty() && lacksDigest && stored != digest) {
            files_->insert(key, digest);
            changed_ = true;
        }
    }
}

} // namespace framework
