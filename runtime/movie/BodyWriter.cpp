/*
 * Flattens a movie by recursion: each value's type picks a write overload, down to the numbers and
 * byte runs added to the end of bytes. Only counts, flags and indices are stored besides the
 * values, so a change to an overload here needs the same change in the reader.
 */
#include "runtime/movie/Body.h"
#include "runtime/movie/Layout.h"
#include "runtime/movie/Picture.h"

#include <QtEndian>

namespace rt::movie {

namespace {

class Writer {
public:
    QByteArray bytes;

    // Whole numbers of every width shrink or grow to four bytes, including bools and container
    // sizes. A -1 is stored as 0xFFFFFFFF and comes back as -1 in an int.
    template <class T>
    requires std::integral<T> || std::is_enum_v<T>
    void write(T number) { append(static_cast<quint32>(number)); }

    void write(double number) { append(number); }
    void write(const QString& text) { write(text.toUtf8()); }
    void write(const QImage& image) { write(encodePicture(image, "png")); }

    void write(const QByteArray& data) {
        write(data.size());
        bytes += data;
    }

    void write(const QTransform& matrix) {
        for (const double part :
             {matrix.m11(), matrix.m12(), matrix.m21(), matrix.m22(), matrix.dx(), matrix.dy()})
            write(part);
    }

    void write(const QPainterPath& path) {
        write(path.fillRule() == Qt::WindingFill);
        // Control points count as elements. A move and a curve make 4, each a 32-bit type and two
        // reals, so 80 bytes follow the count.
        write(path.elementCount());
        for (int index = 0; index < path.elementCount(); ++index) {
            const QPainterPath::Element element = path.elementAt(index);
            write(element.type);
            write(element.x);
            write(element.y);
        }
    }

    template <class T>
    void write(const std::vector<T>& items) {
        write(items.size());
        for (const T& item : items)
            write(item);
    }

    template <class T>
    void write(const std::optional<T>& maybe) {
        write(maybe.has_value());
        if (maybe)
            write(*maybe);
    }

    template <class... Kinds>
    void write(const std::variant<Kinds...>& choice) {
        // The index is the alternative's place in the variant, so reordering the alternatives
        // changes what existing files mean.
        write(choice.index());
        std::visit([&](const auto& chosen) { write(chosen); }, choice);
    }

    template <Record T>
    void write(const T& record) {
        std::apply([&](auto... fields) { (write(record.*fields), ...); }, layout<T>);
    }

private:
    template <class T>
    void append(T number) {
        char raw[sizeof number];
        qToLittleEndian(number, raw);
        bytes.append(raw, sizeof raw);
    }
};

} // namespace

QByteArray writeBody(const Movie& movie) {
    Writer writer;
    writer.write(movie);
    return writer.bytes;
}

} // namespace rt::movie
