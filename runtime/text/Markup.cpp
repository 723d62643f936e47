#include "runtime/text/Markup.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace rt {

namespace {

using Attributes = QHash<QString, QString>;

std::optional<QString> entityNamed(const QString& name) {
    static const QHash<QString, QString> named = {{"lt", "<"},    {"gt", ">"},   {"amp", "&"},
                                                  {"quot", "\""}, {"apos", "'"}, {"nbsp", "\u00A0"}};
    if (!name.startsWith('#'))
        return named.contains(name) ? std::optional(named[name]) : std::nullopt;
    const char32_t code =
        name.startsWith("#x", Qt::CaseInsensitive) ? name.mid(2).toUInt(nullptr, 16) : name.mid(1).toUInt();
    if (code == 0 || code > QChar::LastValidCodePoint)
        return std::nullopt;
    return QString::fromUcs4(&code, 1);
}

QString decodeEntities(const QString& text) {
    static const QRegularExpression entity(R"(&(#?\w+);)");
    QString decoded;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : entity.globalMatch(text)) {
        decoded += text.mid(copied, match.capturedStart() - copied);
        decoded += entityNamed(match.captured(1)).value_or(match.captured());
        copied = match.capturedEnd();
    }
    return decoded + text.mid(copied);
}

Attributes attributesOf(const QString& tag) {
    // A name starts only where a word starts, so that a long word without "=" is read once, not once from
    // each of its letters.
    static const QRegularExpression attribute(R"re((?<!\w)(\w+)\s*=\s*(?|"([^"]*)"|'([^']*)'|(\S+)))re");
    Attributes attributes;
    for (const QRegularExpressionMatch& match : attribute.globalMatch(tag))
        attributes.insert(match.captured(1).toLower(), match.captured(2));
    return attributes;
}

std::optional<double> numberFrom(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional(toNumber(text));
}

std::optional<unsigned> colorFrom(const QString& text) {
    bool isHexadecimal = false;
    const unsigned rgb = text.mid(1).toUInt(&isHexadecimal, 16);
    return text.startsWith('#') && isHexadecimal ? std::optional(rgb) : std::nullopt;
}

std::optional<TextAlign> alignFrom(const QString& text) {
    const auto& names = EnumNames<TextAlign>::names;
    const auto name = std::find(names.begin(), names.end(), text.toLower());
    return name == names.end() ? std::nullopt : std::optional(static_cast<TextAlign>(name - names.begin()));
}

TextStyle fontChanges(const Attributes& attributes, const TextStyle& outer) {
    TextStyle changes{.color = colorFrom(attributes["color"]),
                      .letterSpacing = numberFrom(attributes["letterspacing"])};
    if (attributes.contains("face"))
        changes.font = attributes["face"];
    const QString size = attributes["size"];
    const bool isRelative = size.startsWith('+') || size.startsWith('-');
    changes.size = isRelative ? outer.size.value_or(0) + toNumber(size) : numberFrom(size);
    return changes;
}

TextStyle changesOfTag(const QString& name, const Attributes& attributes, const TextStyle& outer) {
    if (name == "b")
        return {.bold = true};
    if (name == "i")
        return {.italic = true};
    if (name == "u")
        return {.underline = true};
    if (name == "font")
        return fontChanges(attributes, outer);
    if (name == "p")
        return {.align = alignFrom(attributes["align"])};
    if (name == "textformat")
        return {.leftMargin = numberFrom(attributes["leftmargin"]),
                .rightMargin = numberFrom(attributes["rightmargin"]),
                .indent = numberFrom(attributes["indent"]),
                .leading = numberFrom(attributes["leading"])};
    return {};
}

/// Collects the text between tags, in the style of the elements that are open.
class MarkupReader {
public:
    explicit MarkupReader(const TextStyle& base) : base_(base) {}

    void readText(const QString& text) {
        if (text.isEmpty())
            return;
        if (std::exchange(owesBreak_, false))
            result_.append("\r", result_.length() > 0 ? result_.styleAt(result_.length() - 1) : style());
        result_.append(text, style());
    }

    /// What stood between "<" and ">".
    void readTag(const QString& tag) {
        static const QRegularExpression word(R"(\w+)");
        const QString name = word.match(tag).captured().toLower();
        if (name == "br")
            readText("\r");
        else if (tag.startsWith('/'))
            close(name);
        else if (!tag.endsWith('/'))
            open(name, tag);
        if (name == "p" && result_.length() > 0 && !result_.text().endsWith('\r'))
            owesBreak_ = true;
    }

    const RichText& result() const { return result_; }

private:
    struct Element {
        QString name;
        TextStyle style;
    };

    const TextStyle& style() const { return open_.empty() ? base_ : open_.back().style; }

    /// Past the depth limit an element is dropped, and so is the end tag that would match it.
    void open(const QString& name, const QString& tag) {
        if (open_.size() >= maxDepth) {
            ++dropped_[name];
            return;
        }
        open_.push_back({name, style().with(changesOfTag(name, attributesOf(tag), style()))});
        ++openCount_[name];
    }

    /// The count of open elements by name spares the search for an end tag that matches none, and every
    /// element that a search passes is ended by it, so that all searches together pass each element once.
    void close(const QString& name) {
        if (const auto dropped = dropped_.find(name); dropped != dropped_.end() && *dropped > 0)
            return void(--*dropped);
        if (openCount_.value(name) == 0)
            return;
        while (open_.back().name != name)
            end();
        end();
    }

    void end() {
        --openCount_[open_.back().name];
        open_.pop_back();
    }

    static constexpr std::size_t maxDepth = 256;

    TextStyle base_;
    std::vector<Element> open_;
    QHash<QString, int> openCount_;
    QHash<QString, int> dropped_;
    RichText result_;
    /// A paragraph's break waits for more text, so that the last paragraph leaves no empty line.
    bool owesBreak_ = false;
};

} // namespace

RichText parseMarkup(const QString& markup, const TextStyle& base) {
    MarkupReader reader(base);
    // A text that was cut inside a surrogate pair would match no pattern at all.
    const QString source = QString::fromStdU32String(markup.toStdU32String());
    for (qsizetype position = 0;;) {
        const qsizetype opening = source.indexOf('<', position);
        const qsizetype closing = opening < 0 ? -1 : source.indexOf('>', opening);
        reader.readText(decodeEntities(source.mid(position, closing < 0 ? -1 : opening - position)));
        if (closing < 0)
            return reader.result();
        reader.readTag(source.mid(opening + 1, closing - opening - 1));
        position = closing + 1;
    }
}

QString escapeMarkup(QString text) {
    return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

} // namespace rt
