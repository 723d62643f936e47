/*
 * Decodes a tagged byte stream into named header values and the raw bytes of a movie. The parser
 * reads a tag, finds it in the field table and lets the Reader take a value of the kind given
 * there. The Reader moves only forward, and a failed read empties it, which ends the loop; the
 * failure is then checked once, after the loop.
 */
#include "framework/loader/AvatarFile.h"

#include <QtEndian>

#include <algorithm>
#include <array>

namespace framework {

namespace {

enum class Kind { Byte, Flag, Integer, Text };

struct Field {
    qint8 tag;
    const char* name;
    Kind kind;
};

constexpr qint8 movieTag = 16;
constexpr std::array fields{
    Field{1, "sizeType", Kind::Byte},        Field{2, "standsPara", Kind::Text},
    Field{3, "walksPara", Kind::Text},       Field{4, "noShadow", Kind::Flag},
    Field{5, "showNamePosY", Kind::Integer}, Field{6, "curTotalFrameX", Kind::Byte},
    Field{7, "offsetY", Kind::Integer},      Field{8, "attackPara", Kind::Text},
    Field{9, "flight", Kind::Integer},
};

/// Reads big-endian values. A read that cannot be met answers nothing, and is remembered.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : rest_(bytes) {}

    qsizetype remaining() const { return rest_.size(); }
    bool hasOverrun() const { return hasOverrun_; }

    QByteArrayView bytes(qsizetype count) {
        // Counts can come from a signed number in the file, so a negative one is refused like one
        // that is too large.
        if (count < 0 || count > remaining()) {
            hasOverrun_ = true;
            rest_ = {};
            return {};
        }
        // With ten bytes left and a count of 4, the Reader keeps the last six and the first four
        // are returned.
        return std::exchange(rest_, rest_.sliced(count)).first(count);
    }

    template <class Number>
    Number number() {
        const QByteArrayView raw = bytes(sizeof(Number));
        // A number is never zero bytes long, so an empty view can only mean a failed read, which
        // gives 0.
        return raw.isEmpty() ? Number() : qFromBigEndian<Number>(raw.data());
    }

    rt::Value value(Kind kind) {
        switch (kind) {
        case Kind::Byte:
            return number<qint8>();
        case Kind::Flag:
            return number<qint8>() != 0;
        case Kind::Integer:
            return number<qint32>();
        case Kind::Text:
            // The length comes first, in two bytes: 00 03 61 62 63 gives "abc" and uses up five
            // bytes.
            return QString::fromUtf8(bytes(number<quint16>()));
        }
        return {};
    }

private:
    QByteArrayView rest_;
    bool hasOverrun_ = false;
};

} // namespace

std::optional<AvatarFile> AvatarFile::parse(const QByteArray& bytes) {
    AvatarFile file;
    Reader reader(bytes);
    while (reader.remaining() > 0) {
        const auto tag = reader.number<qint8>();
        if (tag == movieTag) {
            const auto count = reader.number<qint32>();
            // A count of 0 means that the movie runs to the end of the file. The bytes are copied,
            // so the result doesn't depend on the input buffer.
            file.movie = reader.bytes(count == 0 ? reader.remaining() : count).toByteArray();
            break;
        }
        if (const auto field = std::ranges::find(fields, tag, &Field::tag); field != fields.end())
            file.header->insert(field->name, reader.value(field->kind));
    }
    if (reader.hasOverrun())
        return std::nullopt;
    return file;
}

} // namespace framework
