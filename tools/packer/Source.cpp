/*
 * Parses the XML, pulls in included files and answers what an element's attributes and variables
 * amount to. An Element is a light handle on a node plus the chain of outer elements it is seen
 * through, so one definition can yield different values for different users. Source owns the
 * documents, indexes the definitions by name, and records each attribute that is read so that
 * rejectUnreadAttributes() can name the rest at the end.
 */
#include "tools/packer/Source.h"

#include "tools/packer/Files.h"

#include <QDir>
#include <QRegularExpression>

#include <cmath>

namespace packer {

namespace {
// Nesting and uses count alike towards this limit.
constexpr int maxDepth = 64;
}

QStringList splitList(const QString& list) {
    // Blanks and commas separate equally, and an empty text gives an empty list.
    return list.split(QRegularExpression("[\\s,]+"), Qt::SkipEmptyParts);
}

std::vector<Element> Element::children() const {
    std::vector<Element> children;
    for (const pugi::xml_node child : node_.children()) {
        // Text and comments are nodes too and are passed over. Each child gets this element as its
        // outer one, which is what inheritance follows.
        if (child.type() == pugi::node_element)
            children.push_back(Element(*source_, child).usedBy(*this));
    }
    return children;
}

QString Element::content() const {
    return expand(node_.text().get());
}

// The user takes the place of the former outer element, so a definition inherits from where it is
// used and not from where it is written. The chain keeps its own copy of the user, which may be a
// temporary.
Element Element::usedBy(const Element& user) const {
    if (user.depth_ >= maxDepth)
        fail("it contains itself");
    Element used = *this;
    used.outer_ = std::make_shared<const Element>(user);
    used.depth_ = user.depth_ + 1;
    return used;
}

std::optional<QString> Element::own(const char* name) const {
    const pugi::xml_attribute attribute = node_.attribute(name);
    // Asking for any attribute, even an absent one, makes the element subject to the final check.
    source_->readElements_.insert(node_);
    source_->readAttributes_.insert(attribute);
    return attribute ? std::optional(expand(attribute.value())) : std::nullopt;
}

std::optional<QString> Element::inherited(const char* name) const {
    // The outer ones are asked in any case, so that an attribute that is overridden still counts as read.
    const std::optional<QString> outer = outer_ ? outer_->inherited(name) : std::nullopt;
    const std::optional<QString> value = own(name);
    return value ? value : outer;
}

QString Element::required(const char* name) const {
    const std::optional<QString> value = own(name);
    if (!value)
        fail(rt::format("\"{}\" is missing", name));
    return *value;
}

QString Element::expand(QString text) const {
    if (!text.contains(u'$'))
        return text;
    const QRegularExpression variable("\\$([A-Za-z]\\w*)");
    // Searches afresh after each replacement, because the old positions no longer fit the text.
    for (auto match = variable.match(text); match.hasMatch(); match = variable.match(text)) {
        // Variables are looked up from the outer element on, so left="$left" passes an outer value
        // along without referring to itself.
        const auto value = outer_ ? outer_->inherited(qPrintable(match.captured(1))) : std::nullopt;
        if (!value)
            fail(rt::format("nothing gives {} a value", match.captured()));
        text.replace(match.capturedStart(), match.capturedLength(), *value);
    }
    return text;
}

double Element::numberIn(const std::optional<QString>& text, double fallback) const {
    return text ? parseNumber(*text) : fallback;
}

double Element::parseNumber(const QString& text) const {
    const double number = rt::toNumber(text);
    // Infinity is refused as well as NaN.
    if (!std::isfinite(number))
        fail(rt::format("\"{}\" is not a number", text));
    return number;
}

std::size_t Element::indexOf(const QString& word, std::span<const char* const> words) const {
    const QStringList accepted(words.begin(), words.end());
    if (!accepted.contains(word))
        fail(rt::format("\"{}\" is none of {}", word, accepted.join(", ")));
    return accepted.indexOf(word);
}

void Element::fail(const QString& complaint) const {
    QStringList path;
    // Climbs the XML tree, so the path tells where the element is written, not who uses it:
    // "movie/clip[a.A]/rect".
    for (pugi::xml_node node = node_; node.type() == pugi::node_element; node = node.parent()) {
        path.prepend(node.name());
        for (const char* identity : {"class", "id", "name"}) {
            if (node.attribute(identity))
                path.front() += rt::format("[{}]", node.attribute(identity).value());
        }
    }
    throw rt::Error(rt::format("{}: {}", path.join(u'/'), complaint));
}

Source::Source(const QByteArray& xml, QString folder) : folder_(std::move(folder)), root_(parse(xml)) {
    collect(root_);
}

Element Source::parse(const QByteArray& xml) {
    // Nodes point into their document, so each parsed one is kept as long as the source.
    pugi::xml_document& document = documents_.emplace_back();
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        throw rt::Error(
            rt::format("line {}: {}", xml.left(result.offset).count('\n') + 1, result.description()));
    return {*this, document.document_element()};
}

void Source::collect(const Element& parent) {
    for (const Element& child : parent.children()) {
        if (child.tag() == "include") {
            // Paths start from the source's folder, also for an include inside an included file.
            const QString path = QDir(folder_).filePath(child.required("file"));
            if (!included_.contains(path)) {
                // Noted before the file is parsed, so files that include each other come to an
                // end, and one included twice defines its names once.
                included_ << path;
                collect(parse(readFile(path)));
            }
            continue;
        }
        // Ids and classes share one set of names. They are read here without own(), so they have
        // to be marked as read by hand.
        for (const char* identity : {"id", "class"}) {
            const pugi::xml_attribute name = child.node_.attribute(identity);
            readAttributes_.insert(name);
            // The current size is the index that the push below will give this element.
            if (name && !positions_.emplace(name.value(), definitions_.size()).second)
                child.fail("it is defined twice");
        }
        definitions_.push_back(child);
    }
}

const Element& Source::find(const Element& user, const QString& name) const {
    const auto found = positions_.find(name);
    // The index is complete once the source is constructed, so a definition may stand after its
    // users.
    if (found == positions_.end())
        user.fail(rt::format("\"{}\" is not defined", name));
    return definitions_[found->second];
}

void Source::rejectUnreadAttributes() {
    // Elements that nothing has asked for an attribute are not in the set and go unchecked.
    for (const pugi::xml_node node : readElements_) {
        // What a root or a drawing declares may be meant for another user of the same file.
        if (node.parent() == node.root() || qstrcmp(node.name(), "drawing") == 0)
            continue;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (!readAttributes_.contains(attribute))
                Element(*this, node).fail(rt::format("\"{}\" has no effect", attribute.name()));
        }
    }
}

} // namespace packer
