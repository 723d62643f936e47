#pragma once

#include "runtime/core/Object.h"

#include <pugixml.hpp>

#include <QSet>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace rt {

namespace errors {
inline constexpr int malformedXml = 203;
}

/// A live view of one XML element, which keeps its document alive. It is plain data and belongs to no domain.
class Xml final : public Object {
public:
    struct Attribute {
        QString name;
        QString value;

        bool operator==(const Attribute&) const = default;
    };

    /// The document's root element. Blank input gives an element with no name and nothing in it; input that
    /// is not well-formed throws an Error.
    static Ref<Xml> parse(const QString& text);
    static Ref<Xml> parseUtf8(QByteArrayView bytes);
    /// The empty root element of a new document.
    static Ref<Xml> create(const QString& name);

    QString name() const;

    bool hasAttribute(const QString& name) const;
    /// Empty for a missing attribute.
    QString attribute(const QString& name) const;
    /// In document order.
    std::vector<Attribute> attributes() const;
    /// A new attribute goes last.
    void setAttribute(const QString& name, const QString& value);
    /// For a name that the element does not have yet: unlike `setAttribute`, it does not look for it first.
    void appendAttribute(const QString& name, const QString& value);
    void removeAttribute(const QString& name);

    /// Elements in document order: those of that name, or all when the name is empty.
    std::vector<Ref<Xml>> children(const QString& name = {}) const;
    std::vector<Ref<Xml>> descendants(const QString& name = {}) const;
    /// The descendants of that name that lie inside no element named `fence` below this one; the walk does
    /// not enter fences. With the fence the name itself, they are the outermost such elements, whose subtrees
    /// are disjoint, so that what lies below them is met once however they nest.
    std::vector<Ref<Xml>> descendantsOutside(const QString& name, const QString& fence) const;
    /// Gives `visit` the values of those attributes (empty when missing) of each descendant of that name, in
    /// document order. It makes no Xml of each, for lists of very many elements.
    void visitDescendants(const QString& name, const QStringList& attributes,
                          const std::function<void(std::span<const QString>)>& visit) const;
    /// The first of them; an empty reference when there is none.
    Ref<Xml> child(const QString& name) const;
    Ref<Xml> descendant(const QString& name) const;

    /// The element's markup.
    QString toString() const override;

private:
    friend class XmlWatch;
    struct Tree;
    using Document = std::shared_ptr<Tree>;

    Xml(Document document, pugi::xml_node element)
        : Object(PlainData{}), document_(std::move(document)), element_(element) {}

    static Ref<Xml> view(const Document& document, pugi::xml_node element);

    /// Tells those who watch the element.
    void changed() const;

    Document document_;
    pugi::xml_node element_;
};

/// Hears which of the elements that it watches have changed, through whatever view of them, for as long as it
/// lives. What is worked out from a few elements can so be kept while the rest of the program edits others.
/// Each element is known by the number it is watched under. Like the elements, it is for one thread.
class XmlWatch {
public:
    XmlWatch() = default;
    XmlWatch(const XmlWatch&) = delete;
    XmlWatch& operator=(const XmlWatch&) = delete;

    void watch(const Xml& element, std::size_t number);
    /// The numbers of the elements changed since the last call, each once.
    QSet<std::size_t> takeChanged() { return std::exchange(*changed_, {}); }

private:
    friend class Xml;
    using Changed = QSet<std::size_t>;

    std::shared_ptr<Changed> changed_ = std::make_shared<Changed>();
};

} // namespace rt
