/*
 * Rebuilds a movie by recursion over types: next makes an empty value, and the read overload for
 * its type fills it, down to numbers and byte runs cut off by take. Records read their fields in
 * the order of their layout. Nothing in the bytes names a type, so the reads must mirror the
 * writer's exactly. The allowances for items and pixels run down across the whole movie and are
 * not renewed for each list or picture.
 */
#include "runtime/movie/Body.h"
#include "runtime/movie/Layout.h"
#include "runtime/movie/LoadError.h"
#include "runtime/movie/Picture.h"

#include <QtEndian>

#include <cmath>

namespace rt::movie {

namespace {

constexpr double maxMagnitude = 1e6;
constexpr qint64 maxItems = 1'000'000;
// Room for two pictures of 4096 by 4096 pixels, or for more smaller ones.
constexpr qint64 maxPixels = 2 * 4096 * 4096;
constexpr char damaged[] = "The movie is damaged.";

class Reader {
public:
    explicit Reader(QByteArrayView bytes) : rest_(bytes) {}

    bool isAtEnd() const { return rest_.isEmpty(); }

    template <class T>
    T next() {
        T value{};
        read(value);
        return value;
    }

private:
    QByteArrayView take(qint64 count) {
        requireLoadable(count <= rest_.size(), damaged);
        // The exchange returns the old view while rest_ moves on: with 10 bytes left, take(4)
        // yields the first 4 and keeps 6.
        return std::exchange(rest_, rest_.sliced(count)).first(count);
    }

    std::size_t choice(std::size_t choices) {
        const auto index = next<quint32>();
        requireLoadable(index < choices, damaged);
        return index;
    }

    /// Counts share one allowance, because small items take far more room in memory than in the file.
    qint64 count() {
        const qint64 items = next<quint32>();
        // Checked before an item is made. After a list of 600,000, one of 500,000 fails, as only
        // 400,000 are left.
        requireLoadable((itemsLeft_ -= items) >= 0, "The movie holds too many items.");
        return items;
    }

    template <std::integral T>
    void read(T& number) {
        // The width comes from the type, so it matches the writer's 32 bits only for 32-bit
        // integers.
        number = qFromLittleEndian<T>(take(sizeof number).data());
    }

    void read(double& number) {
        number = qFromLittleEndian<double>(take(sizeof number).data());
        // A NaN fails this comparison too, so it is refused along with infinities.
        requireLoadable(std::abs(number) <= maxMagnitude, "A number of the movie is out of range.");
    }

    template <NamedEnum Enum>
    void read(Enum& value) {
        value = static_cast<Enum>(choice(EnumNames<Enum>::names.size()));
    }

    void read(bool& flag) { flag = choice(2) == 1; }
    void read(QByteArray& data) { data = take(next<quint32>()).toByteArray(); }
    void read(QString& text) { text = QString::fromUtf8(next<QByteArray>()); }
    // Braces guarantee evaluation from left to right, so x is read before y; function arguments
    // would not. The matrix below relies on the same.
    void read(QPointF& point) { point = {next<double>(), next<double>()}; }

    void read(QTransform& matrix) {
        matrix = {next<double>(), next<double>(), next<double>(),
                  next<double>(), next<double>(), next<double>()};
    }

    void read(QImage& image) {
        image = decodePicture(next<QByteArray>());
        requireLoadable((pixelsLeft_ -= image.width() * image.height()) >= 0,
                        "The movie's pictures are too large.");
    }

    void read(QPainterPath& path) {
        path.setFillRule(next<bool>() ? Qt::WindingFill : Qt::OddEvenFill);
        // The count is of path elements, and a curve takes three: a move and a curve count 4, of
        // which the loop uses 1 and then 3.
        for (qint64 left = count(); left > 0; --left) {
            const std::size_t type = choice(QPainterPath::CurveToDataElement);
            const auto point = next<QPointF>();
            if (type == QPainterPath::MoveToElement) {
                path.moveTo(point);
            } else if (type == QPainterPath::LineToElement) {
                path.lineTo(point);
            } else {
                // Read into a variable first, because the order in which arguments are evaluated
                // is not fixed.
                const QPointF control = curvePoint();
                path.cubicTo(point, control, curvePoint());
                left -= 2;
            }
        }
    }

    QPointF curvePoint() {
        requireLoadable(next<int>() == QPainterPath::CurveToDataElement, damaged);
        return next<QPointF>();
    }

    template <class T>
    void read(std::vector<T>& items) {
        // Items are added as their bytes are read, without reserving, so a count beyond the data
        // fails once the bytes run out.
        for (qint64 left = count(); left > 0; --left)
            read(items.emplace_back());
    }

    template <class T>
    void read(std::optional<T>& maybe) {
        if (next<bool>())
            maybe = next<T>();
    }

    template <class... Kinds>
    void read(std::variant<Kinds...>& chosen) {
        // The stored index is known only at run time, so it picks from a table of default values,
        // one for each alternative in declaration order.
        const std::variant<Kinds...> blanks[] = {Kinds()...};
        chosen = blanks[choice(sizeof...(Kinds))];
        std::visit([&](auto& kind) { read(kind); }, chosen);
    }

    template <Record T>
    void read(T& record) {
        std::apply([&](auto... fields) { (read(record.*fields), ...); }, layout<T>);
    }

    QByteArrayView rest_;
    qint64 itemsLeft_ = maxItems;
    qint64 pixelsLeft_ = maxPixels;
};

} // namespace

Movie readBody(const QByteArray& bytes) {
    Reader reader(bytes);
    auto movie = reader.next<Movie>();
    requireLoadable(reader.isAtEnd(), damaged);
    return movie;
}

} // namespace rt::movie
