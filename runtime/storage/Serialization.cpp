/*
 * Turns values into tagged bytes and back. Writing takes one of two routes to the same layout:
 * `Writer` walks a live value directly, or `freeze` first copies it into a tree of nodes, which
 * `Writer` can walk later on another thread. The second route measures its tree beforehand, so
 * that the buffer need not grow. `Reader` eats its input from the front, recursing as the writer
 * did, and throws at the first thing that does not fit.
 */
#include "runtime/storage/Serialization.h"

#include "runtime/codec/Compression.h"
#include "runtime/core/Dictionary.h"
#include "runtime/core/List.h"

#include <QtEndian>

#include <limits>

namespace rt {

namespace {

/// A value is its tag and then its content, little-endian. Texts (in 16-bit units), bytes, dictionaries and
/// lists begin with a 32-bit count. The numbers are in stored files, so they never change.
enum Tag : quint8 { Null, False, True, Number, Text, Bytes, Date, Map, Sequence };

// The outermost value has depth 0, so a list at depth 100 still passes and one at 101 throws.
// Writing, freezing and reading share the limit, which is also how data that contains itself is
// noticed.
constexpr int MAX_DEPTH = 100;
constexpr qint64 INVALID_DATE = std::numeric_limits<qint64>::min();

Error nestedTooDeeply() {
    return {"ArgumentError", errors::badArgument, "The data contains itself or is nested too deeply."};
}

} // namespace

/// Those of its members that its `kind` needs are in use.
struct FrozenValue::Node {
    enum class Kind { Plain, PlainMap, Map, Sequence };

    Kind kind = Kind::Plain;
    /// No object: an object of any kind but a dictionary or a list is stored as nothing.
    Value plain;
    /// A dictionary without objects, which is most of the data in a large store: its entries are shared with
    /// the original until it changes them, a few dozen at a time.
    ValueMap plainEntries;
    /// A dictionary's keys, beside its values in `items`.
    std::vector<QString> keys;
    /// A list's items, or a dictionary's values.
    std::vector<Node> items;
};

namespace {

FrozenValue::Node freeze(const Value& value, int depth) {
    using Node = FrozenValue::Node;
    Node node;
    if (!value.isObject()) {
        node.plain = value;
        return node;
    }
    if (depth > MAX_DEPTH)
        throw nestedTooDeeply();
    if (const auto dictionary = value.as<Dictionary>()) {
        if (!dictionary->holdsObjects()) {
            node.kind = Node::Kind::PlainMap;
            node.plainEntries = dictionary->entries();
            return node;
        }
        node.kind = Node::Kind::Map;
        node.keys.reserve(static_cast<std::size_t>(dictionary->size()));
        node.items.reserve(static_cast<std::size_t>(dictionary->size()));
        for (const auto& [key, item] : dictionary->entries().asKeyValueRange()) {
            node.keys.push_back(key);
            node.items.push_back(freeze(item, depth + 1));
        }
    } else if (const auto list = value.as<List>()) {
        node.kind = Node::Kind::Sequence;
        node.items.reserve(list->items().size());
        for (const Value& item : list->items())
            node.items.push_back(freeze(item, depth + 1));
    }
    // An object of another kind arrives here still `Plain` with an empty value, and is written as
    // `Null`.
    return node;
}

constexpr qsizetype TAG = 1;
constexpr qsizetype COUNT = 4;

/// What a text takes after its tag. Texts of a dictionary are Latin-1 or UTF-16, and a count of either is a
/// count of 16-bit units.
qsizetype sizeOfText(QAnyStringView text) {
    // The text "abc" takes 4 + 3 * 2 = 10 bytes here, and 11 with its tag.
    return COUNT + text.size() * qsizetype{sizeof(QChar)};
}

/// What a value that is no object takes.
qsizetype sizeOfPlain(const Value& value) {
    constexpr qsizetype tag = TAG;
    constexpr qsizetype count = COUNT;
    if (value.isText())
        return tag + sizeOfText(value.toString());
    if (value.isBytes())
        return tag + count + value.toBytes().size();
    if (value.isNumber() || value.isDate())
        return tag + 8;
    return tag;
}

/// What a frozen value takes, so that its bytes are made without growing them time and again.
qsizetype sizeOf(const FrozenValue::Node& node) {
    // Starts with the container's own tag and count. A dictionary of "a" to true comes to 5 + (4 +
    // 2) + 1 = 12 bytes.
    qsizetype size = TAG + COUNT;
    switch (node.kind) {
    case FrozenValue::Node::Kind::Plain:
        return sizeOfPlain(node.plain);
    case FrozenValue::Node::Kind::PlainMap:
        node.plainEntries.visitEntries([&](QAnyStringView key, const ValueMap::TextView& item) {
            size += sizeOfText(key) + (item.value ? sizeOfPlain(*item.value) : TAG + sizeOfText(item.text));
        });
        break;
    case FrozenValue::Node::Kind::Map:
        for (const QString& name : node.keys)
            size += sizeOfText(name);
        for (const auto& item : node.items)
            size += sizeOf(item);
        break;
    case FrozenValue::Node::Kind::Sequence:
        for (const auto& item : node.items)
            size += sizeOf(item);
        break;
    }
    return size;
}

class Writer {
public:
    // Sets the length and not just the capacity, because `room` compares with the length. A
    // measure that is too small costs a resize, and one too large is cut off by `take`.
    void reserve(qsizetype size) { bytes_.resize(size); }

    QByteArray take() {
        bytes_.truncate(size_);
        return std::move(bytes_);
    }

    void frozen(const FrozenValue::Node& node) {
        switch (node.kind) {
        case FrozenValue::Node::Kind::Plain:
            // `freeze` has already checked the depth, so counting starts at 0 here.
            value(node.plain, 0);
            break;
        case FrozenValue::Node::Kind::PlainMap:
            entries(node.plainEntries, 0);
            break;
        case FrozenValue::Node::Kind::Map:
            put<quint8>(Map);
            put<quint32>(node.keys.size());
            for (std::size_t i = 0; i < node.keys.size(); ++i) {
                text(node.keys[i]);
                frozen(node.items[i]);
            }
            break;
        case FrozenValue::Node::Kind::Sequence:
            put<quint8>(Sequence);
            put<quint32>(node.items.size());
            for (const auto& item : node.items)
                frozen(item);
            break;
        }
    }

    void value(const Value& value, int depth) {
        if (value.isText()) {
            put<quint8>(Text);
            text(value.toString());
        } else if (value.isBool()) {
            put<quint8>(value.toBool() ? True : False);
        } else if (value.isNumber()) {
            put<quint8>(Number);
            put(value.toNumber());
        } else if (value.isBytes()) {
            const QByteArray bytes = value.toBytes();
            put<quint8>(Bytes);
            put<quint32>(bytes.size());
            std::copy_n(bytes.constData(), bytes.size(), room(bytes.size()));
        } else if (value.isDate()) {
            put<quint8>(Date);
            // Only the moment is kept, in milliseconds, not the time zone it was given in.
            put(value.toDate().isValid() ? value.toDate().toMSecsSinceEpoch() : INVALID_DATE);
        } else {
            container(value, depth);
        }
    }

private:
    void container(const Value& container, int depth) {
        if (depth > MAX_DEPTH)
            throw nestedTooDeeply();
        if (const auto dictionary = container.as<Dictionary>()) {
            entries(dictionary->entries(), depth + 1);
        } else if (const auto list = container.as<List>()) {
            put<quint8>(Sequence);
            put<quint32>(list->length());
            for (const Value& item : list->items())
                value(item, depth + 1);
        } else {
            put<quint8>(Null);
        }
    }

    /// Their items are `depth` deep.
    void entries(const ValueMap& entries, int depth) {
        put<quint8>(Map);
        put<quint32>(entries.size());
        // An entry comes either as a value or, with `item.value` null, as a view of its text,
        // which is written without making a `Value` of it.
        entries.visitEntries([&](QAnyStringView key, const ValueMap::TextView& item) {
            text(key);
            if (item.value) {
                value(*item.value, depth);
            } else {
                put<quint8>(Text);
                text(item.text);
            }
        });
    }

    void text(QAnyStringView text) {
        text.visit([this](auto view) { units(view); });
    }

    void units(QStringView text) {
        put<quint32>(text.size());
        if (!text.isEmpty())
            qToLittleEndian<quint16>(text.data(), text.size(), room(text.size() * qsizetype{sizeof(QChar)}));
    }

    void units(QLatin1StringView text) {
        put<quint32>(text.size());
        char* units = room(text.size() * qsizetype{sizeof(QChar)});
        // Latin-1 codes equal the first 256 of UTF-16, so the high byte is 0: 0xE9 becomes E9 00.
        for (const char latin1 : text) {
            *units++ = latin1;
            *units++ = 0;
        }
    }

    void units(QUtf8StringView text) {
        // The count must be of 16-bit units, which the number of UTF-8 bytes does not tell: "é"
        // has two bytes and one unit.
        const QString utf16 = text.toString();
        units(QStringView(utf16));
    }

    template <class T>
    void put(T number) {
        // The width in the output is that of `T`, so callers name the type wherever the argument's
        // own is wider.
        qToLittleEndian(number, room(sizeof(T)));
    }

    // Claims the next `count` bytes. The pointer holds only until the next call, which may move
    // the buffer. Growing at least doubles what is used: with 100 bytes full, a request for 4
    // makes 200.
    char* room(qsizetype count) {
        if (size_ + count > bytes_.size())
            bytes_.resize(std::max(size_ + count, 2 * size_));
        return bytes_.data() + std::exchange(size_, size_ + count);
    }

    QByteArray bytes_;
    qsizetype size_ = 0;
};

class Reader {
public:
    explicit Reader(QByteArrayView bytes) : rest_(bytes) {}

    Value whole() {
        Value result = value(0);
        // Bytes left over mean damage too, even when a whole value came before them.
        require(rest_.isEmpty());
        return result;
    }

private:
    Value value(int depth) {
        const auto tag = get<quint8>();
        // Relies on `Map` and `Sequence` being the last tags: a lower one nests nothing and passes
        // at any depth. Only `Null` is left for the default below.
        require(tag <= Sequence && (tag < Map || depth <= MAX_DEPTH));
        switch (tag) {
        case False:
        case True:
            return tag == True;
        case Number:
            return get<double>();
        case Text:
            return text();
        case Bytes:
            return take(get<quint32>()).toByteArray();
        case Date:
            return date();
        case Map:
            return dictionary(depth);
        case Sequence:
            return list(depth);
        default:
            return {};
        }
    }

    Ref<Dictionary> dictionary(int depth) {
        Dictionary::Entries entries;
        // Nothing is reserved by the count, since a damaged one may claim four billion entries;
        // reading stops with an Error once the bytes run out.
        for (auto left = get<quint32>(); left > 0; --left) {
            // The key is read in a statement of its own, as C++ leaves open which argument of a
            // call is evaluated first.
            const QString key = text();
            entries.insert(key, value(depth + 1));
        }
        return Dictionary::create(std::move(entries));
    }

    Ref<List> list(int depth) {
        std::vector<Value> items;
        for (auto left = get<quint32>(); left > 0; --left)
            items.push_back(value(depth + 1));
        return List::create(std::move(items));
    }

    QDateTime date() {
        const auto moment = get<qint64>();
        return moment == INVALID_DATE ? QDateTime() : QDateTime::fromMSecsSinceEpoch(moment);
    }

    QString text() {
        const qsizetype length = get<quint32>();
        // Checked against the input before the string is allocated, so a damaged length throws and
        // takes no memory.
        const QByteArrayView units = take(length * sizeof(QChar));
        QString text(length, Qt::Uninitialized);
        qFromLittleEndian<quint16>(units.data(), length, text.data());
        return text;
    }

    template <class T>
    T get() {
        return qFromLittleEndian<T>(take(sizeof(T)).data());
    }

    QByteArrayView take(qsizetype count) {
        require(count <= rest_.size());
        // `rest_` moves past the bytes, and the old view's beginning is returned: with 10 left,
        // taking 4 gives the first 4 and leaves 6.
        return std::exchange(rest_, rest_.sliced(count)).first(count);
    }

    static void require(bool intact) {
        if (!intact)
            throw Error("IOError", errors::damagedData, "The stored data is damaged.");
    }

    QByteArrayView rest_;
};

} // namespace

QByteArray serialize(const Value& value) {
    Writer writer;
    writer.value(value, 0);
    return writer.take();
}

// Freezing happens here, on the caller's thread, so nesting errors show here and not where the
// bytes are made. Copies share the one constant tree.
FrozenValue::FrozenValue(const Value& value) : root_(std::make_shared<const Node>(freeze(value, 0))) {}

QByteArray serialize(const FrozenValue& value) {
    Writer writer;
    writer.reserve(sizeOf(*value.root_));
    writer.frozen(*value.root_);
    return writer.take();
}

Value deserialize(QByteArrayView bytes) {
    return Reader(bytes).whole();
}

} // namespace rt
