#pragma once

#include "runtime/codec/Xml.h"

/// Reading the game configuration, which travels as its `config` element.
namespace gameloader {

/// The `value` attribute of the child of that name. Empty when the parent, the child or the attribute is
/// missing.
QString configValue(const rt::Ref<rt::Xml>& parent, const QString& name);

/// The `NODE` elements of a site, in document order.
std::vector<rt::Ref<rt::Xml>> siteNodes(const rt::Xml& config, const QString& site);

/// Turns the plain-web addresses of every element below `node` into secure ones on the default port.
void configConvertToHTTPS(const rt::Xml& node);

} // namespace gameloader
