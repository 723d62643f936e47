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

constexpr int MAX_DEPTH = 100;
constexpr qint64 INVALID_DATE = std::numeric_limits<qint64>::min();

class Writer {
public:
    QByteArray take() {
        bytes_.truncate(size_);
        return std::move(bytes_);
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
            put(value.toDate().isValid() ? value.toDate().toMSecsSinceEpoch() : INVALID_DATE);
        } else {
            container(value, depth);
        }
    }

private:
    void container(const Value& container, int depth) {
        if (depth > MAX_DEPTH)
            throw Error("ArgumentError", errors::badArgument,
                        "The data contains itself or is nested too deeply.");
        if (const auto dictionary = container.as<Dictionary>()) {
            put<quint8>(Map);
            put<quint32>(dictionary->size());
            for (const auto& [key, item] : dictionary->entries().asKeyValueRange()) {
                text(key);
                value(item, depth + 1);
            }
        } else if (const auto list = container.as<List>()) {
            put<quint8>(Sequence);
            put<quint32>(list->length());
            for (const Value& item : list->items())
                value(item, depth + 1);
        } else {
            put<quint8>(Null);
        }
    }

    void text(const QString& text) {
        put<quint32>(text.size());
        if (!text.isEmpty())
            qToLittleEndian<quint16>(text.constData(), text.size(), room(text.size() * sizeof(QChar)));
    }

    template <class T>
    void put(T number) {
        qToLittleEndian(number, room(sizeof(T)));
    }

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
        require(rest_.isEmpty());
        return result;
    }

private:
    Value value(int depth) {
        const auto tag = get<quint8>();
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
        for (auto left = get<quint32>(); left > 0; --left) {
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

Value deserialize(QByteArrayView bytes) {
    return Reader(bytes).whole();
}

} // namespace rt
