/*
 * Looks up values in the configuration's elements and rewrites their addresses in place, which
 * must happen before anyone copies an address out.
 */
#include "gameloader/GameConfig.h"

namespace gameloader {

namespace {

// Only the first "http" and the first ":8080" are touched. An address on that port gains an "s"
// after the fourth letter of its scheme and loses the five characters of the port; one that begins
// with "https" loses just the port.
QString secured(QString address) {
    const QString plain = "http";
    const QString port = ":8080";
    const qsizetype scheme = address.indexOf(plain);
    if (scheme >= 0 && !address.startsWith("https"))
        address.insert(scheme + plain.size(), 's');
    if (const qsizetype at = address.indexOf(port); at >= 0)
        address.remove(at, port.size());
    return address;
}

} // namespace

QString configValue(const rt::Ref<rt::Xml>& parent, const QString& name) {
    const rt::Ref<rt::Xml> child = parent ? parent->child(name) : nullptr;
    return child ? child->attribute("value") : QString();
}

std::vector<rt::Ref<rt::Xml>> siteNodes(const rt::Xml& config, const QString& site) {
    std::vector<rt::Ref<rt::Xml>> nodes = config.descendants("NODE");
    std::erase_if(nodes, [&](const rt::Ref<rt::Xml>& node) { return node->attribute("site") != site; });
    return nodes;
}

void configConvertToHTTPS(const rt::Xml& node) {
    // The elements are shared references, so the change shows in the whole document although
    // `node` is const.
    for (const rt::Ref<rt::Xml>& element : node.descendants()) {
        for (const char* name : {"root", "source", "value"}) {
            if (const QString address = element->attribute(name); !address.isEmpty())
                element->setAttribute(name, secured(address));
        }
    }
}

} // namespace gameloader
