/*
 * Gives handles on the elements of an XML document for reading, searching and changing attributes,
 * and reports changes to watchers. Each handle pairs an element with shared ownership of its Tree,
 * so one handle keeps the whole document alive. The searches wrap the nodes they find in new
 * handles on the same Tree. The methods that change attributes end in changed, which looks the
 * element up in the Tree's watchers and notes their numbers.
 */
#include "runtime/codec/Xml.h"

#include "runtime/core/DefineClass.h"

#include <sstream>
#include <unordered_map>

namespace rt {

/// A document, and who watches which of its elements. Elements are never taken out of a document, so that
/// an element is known by its node for as long as the document lives.
struct Xml::Tree {
    // The weak pointer keeps a document from prolonging the life of a watch; the number is what
    // the watch receives to tell which element changed.
    struct Watcher {
        std::weak_ptr<XmlWatch::Changed> changed;
        std::size_t number;
    };

    pugi::xml_document nodes;
    std::unordered_map<const pugi::xml_node_struct*, std::vector<Watcher>> watchers;
};

namespace {

const auto registration = defineClass<Xml, Object>(runtimeUnit, "runtime.Xml");

// An empty name matches every element. Text and other nodes that are no elements never match.
auto elementsNamed(const QString& name) {
    return [wanted = name.toUtf8()](pugi::xml_node node) {
        return node.type() == pugi::node_element && (wanted.isEmpty() || wanted == node.name());
    };
}

bool isBlank(QByteArrayView bytes) {
    return QString::fromUtf8(bytes).trimmed().isEmpty();
}

} // namespace

Ref<Xml> Xml::view(const Document& document, pugi::xml_node element) {
    return Ref<Xml>::adopt(new Xml(document, element));
}

Ref<Xml> Xml::parse(const QString& text) {
    return parseUtf8(text.toUtf8());
}

Ref<Xml> Xml::parseUtf8(QByteArrayView bytes) {
    const auto document = std::make_shared<Tree>();
    const auto result =
        document->nodes.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    // The library reports blank text as an error, as it has no root element. Here it gives a
    // handle on an empty node, whose name, attributes and children read as empty.
    if (!result && !isBlank(bytes))
        throw Error("TypeError", errors::malformedXml,
                    format("The XML is malformed at offset {}: {}.", result.offset, result.description()));
    return view(document, document->nodes.document_element());
}

Ref<Xml> Xml::create(const QString& name) {
    const auto document = std::make_shared<Tree>();
    return view(document, document->nodes.append_child(name.toUtf8().constData()));
}

// Only the watchers of this very element are told, not those of its ancestors. Watchers that are
// gone are removed in the same pass.
void Xml::changed() const {
    const auto watched = document_->watchers.find(element_.internal_object());
    if (watched == document_->watchers.end())
        return;
    std::erase_if(watched->second, [](const Tree::Watcher& watcher) {
        const auto changed = watcher.changed.lock();
        if (changed)
            changed->insert(watcher.number);
        return !changed;
    });
}

void XmlWatch::watch(const Xml& element, std::size_t number) {
    auto& watchers = element.document_->watchers[element.element_.internal_object()];
    // Those that are gone are dropped here too, so that an element watched again and again keeps few.
    std::erase_if(watchers, [](const Xml::Tree::Watcher& watcher) { return watcher.changed.expired(); });
    watchers.push_back({changed_, number});
}

QString Xml::name() const {
    return QString::fromUtf8(element_.name());
}

bool Xml::hasAttribute(const QString& name) const {
    return !element_.attribute(name.toUtf8().constData()).empty();
}

QString Xml::attribute(const QString& name) const {
    // A missing attribute reads as empty, just like one with an empty value; hasAttribute tells
    // them apart.
    return QString::fromUtf8(element_.attribute(name.toUtf8().constData()).value());
}

std::vector<Xml::Attribute> Xml::attributes() const {
    std::vector<Attribute> all;
    for (const pugi::xml_attribute attribute : element_.attributes())
        all.push_back({QString::fromUtf8(attribute.name()), QString::fromUtf8(attribute.value())});
    return all;
}

void Xml::setAttribute(const QString& name, const QString& value) {
    const QByteArray key = name.toUtf8();
    // Where a name occurs twice, the first is the one changed.
    pugi::xml_attribute attribute = element_.attribute(key.constData());
    if (!attribute)
        attribute = element_.append_attribute(key.constData());
    attribute.set_value(value.toUtf8().constData());
    changed();
}

void Xml::appendAttribute(const QString& name, const QString& value) {
    // Does not look for an attribute of that name. A second one shows up in attributes(), while
    // attribute() goes on returning the first.
    element_.append_attribute(name.toUtf8().constData()).set_value(value.toUtf8().constData());
    changed();
}

void Xml::removeAttribute(const QString& name) {
    element_.remove_attribute(name.toUtf8().constData());
    // Reported even when there was no such attribute.
    changed();
}

std::vector<Ref<Xml>> Xml::children(const QString& name) const {
    const auto isWanted = elementsNamed(name);
    std::vector<Ref<Xml>> found;
    for (const pugi::xml_node node : element_.children()) {
        if (isWanted(node))
            found.push_back(view(document_, node));
    }
    return found;
}

std::vector<Ref<Xml>> Xml::descendants(const QString& name) const {
    const auto isWanted = elementsNamed(name);
    std::vector<Ref<Xml>> found;
    // The library's search walks without recursion, so no depth of nesting can exhaust the stack.
    element_.find_node([&](pugi::xml_node node) {
        if (isWanted(node))
            found.push_back(view(document_, node));
        // Returning false keeps the search going to the end; true would stop it at this node.
        return false;
    });
    return found;
}

void Xml::visitDescendants(const QString& name, const QStringList& attributes,
                           const std::function<void(std::span<const QString>)>& visit) const {
    const auto isWanted = elementsNamed(name);
    std::vector<QByteArray> keys;
    for (const QString& attribute : attributes)
        keys.push_back(attribute.toUtf8());
    // One buffer for all visits, in the order of `attributes`. Each visit overwrites every value,
    // with an empty one for a missing attribute, so `visit` has to copy what it wants to keep.
    std::vector<QString> values(keys.size());
    element_.find_node([&](pugi::xml_node node) {
        if (!isWanted(node))
            return false;
        for (std::size_t at = 0; at < keys.size(); ++at)
            values[at] = QString::fromUtf8(node.attribute(keys[at].constData()).value());
        visit(values);
        return false;
    });
}

std::vector<Ref<Xml>> Xml::descendantsOutside(const QString& name, const QString& fence) const {
    const auto isWanted = elementsNamed(name);
    const auto isFence = elementsNamed(fence);
    std::vector<Ref<Xml>> found;
    // A walk by hand, without recursion, as it must skip the subtrees of fences.
    for (pugi::xml_node node = element_.first_child(); node;) {
        // Tested before the fence, so a fence that is itself wanted is found, though nothing
        // inside it is. With an empty fence name every element is a fence, which leaves just the
        // direct children.
        if (isWanted(node))
            found.push_back(view(document_, node));
        if (node.first_child() && !isFence(node)) {
            node = node.first_child();
            continue;
        }
        // Climbs from the last node of a subtree to the nearest ancestor with a sibling still to
        // visit. Stopping at element_ keeps the walk from running on into the element's own
        // siblings.
        while (node != element_ && !node.next_sibling())
            node = node.parent();
        if (node == element_)
            break;
        node = node.next_sibling();
    }
    return found;
}

Ref<Xml> Xml::child(const QString& name) const {
    // Looks at direct children only; descendant searches all depths and returns the first match in
    // document order.
    const auto node = element_.find_child(elementsNamed(name));
    return node ? view(document_, node) : nullptr;
}

Ref<Xml> Xml::descendant(const QString& name) const {
    const auto node = element_.find_node(elementsNamed(name));
    return node ? view(document_, node) : nullptr;
}

QString Xml::toString() const {
    std::ostringstream markup;
    // Raw format adds no indentation or line breaks between elements.
    element_.print(markup, "", pugi::format_raw, pugi::encoding_utf8);
    return QString::fromStdString(markup.str());
}

} // namespace rt
