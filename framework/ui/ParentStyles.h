#pragma once

#include "framework/ui/ComponentModel.h"

#include <array>
#include <memory>
#include <vector>

namespace framework {

/// Merges a style's parents into it when it is first made. A style takes from its parent the attributes that
/// it lacks, and the parent's own parentStyle with them, so the chain goes on to the grandparent; it ends at
/// a style without a parent, at a missing one, or at one met before in the same chain. Component styles have
/// parents among component styles, custom ones among custom ones.
///
/// What each style met on the way resolves to is kept, so that making every style of a long chain walks it
/// once. That holds while no style is added and nobody else changes an element.
class ParentStyles {
public:
    enum class Registry { Components, Customs };

    /// Far more than a class has properties. A style that would hold more with its parents is an error, so
    /// that a chain whose every style adds an attribute of its own cannot cost the square of its length.
    static constexpr std::size_t MAX_ATTRIBUTES = 256;

    /// The registered element, merged with its parents. A missing style, or one that would hold too many
    /// attributes, throws an Error and leaves the element as it was.
    rt::Ref<rt::Xml> merged(const ComponentModel& model, Registry registry, const QString& stylename);

private:
    using Attribute = rt::Xml::Attribute;
    /// A style's attributes with those of its parents, in order and without parentStyle. None when it would
    /// hold too many.
    using Attributes = std::shared_ptr<const std::vector<Attribute>>;
    using Resolved = QHash<QString, Attributes>;

    struct Walk;
    /// One registry, and what is known of its styles.
    struct Styles {
        const ComponentModel& model;
        rt::Ref<rt::Xml> (ComponentModel::*lookUp)(const QString&) const;
        Resolved& resolved;

        rt::Ref<rt::Xml> find(const QString& stylename) const { return (model.*lookUp)(stylename); }
    };

    Styles stylesOf(const ComponentModel& model, Registry registry);
    void forgetIfChanged(const ComponentModel& model);
    static Attributes resolve(const Styles& styles, const QString& stylename);
    static Walk walk(const Styles& styles, const QString& stylename);

    std::array<Resolved, 2> resolved_;
    std::uint64_t changesSeen_ = 0;
    qsizetype stylesSeen_ = 0;
};

} // namespace framework
