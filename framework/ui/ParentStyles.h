#pragma once

#include "framework/ui/ComponentModel.h"

#include <QSet>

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
/// once. It is forgotten only where it can be wrong: for a style whose element, or whose parent's, or
/// further up, has changed since, and for those whose chain ended at a missing parent that has come since.
/// Edits of other elements leave it.
class ParentStyles {
public:
    enum class Registry { Components, Customs };

    /// Far more than a class has properties. A style that would hold more with its parents is an error, so
    /// that a chain whose every style adds an attribute of its own cannot cost the square of its length.
    static constexpr std::size_t MAX_ATTRIBUTES = 256;

    /// The registered element, merged with its parents. A missing style, or one that would hold too many
    /// attributes, throws an Error and leaves the element as it was.
    rt::Ref<rt::Xml> merged(const ComponentModel& model, Registry registry, const QString& stylename);

    /// How many style elements have been read to work out what styles resolve to. What is kept spares
    /// reading them again.
    std::size_t stylesRead() const { return stylesRead_; }

private:
    using Attribute = rt::Xml::Attribute;
    /// A style's attributes with those of its parents, in order and without parentStyle. None when it would
    /// hold too many.
    using Attributes = std::shared_ptr<const std::vector<Attribute>>;

    /// What is known of the styles of one registry.
    struct Known {
        QHash<QString, Attributes> resolved;
        /// For each name that a style named as its parent, registered or not, the styles that read it.
        QHash<QString, QSet<QString>> readBy;
        /// The styles whose elements are watched.
        QSet<QString> watched;
        qsizetype namesSeen = 0;
    };

    struct Walk;
    /// One registry, and what is known of its styles.
    struct Styles {
        const ComponentModel& model;
        rt::Ref<rt::Xml> (ComponentModel::*lookUp)(const QString&) const;
        Known& known;

        rt::Ref<rt::Xml> find(const QString& stylename) const { return (model.*lookUp)(stylename); }
    };

    Styles stylesOf(const ComponentModel& model, Registry registry);
    void catchUp(const ComponentModel& model);
    static void forget(Known& known, const QString& stylename);
    Attributes resolve(const Styles& styles, Registry registry, const QString& stylename);
    Walk walk(const Styles& styles, Registry registry, const QString& stylename);

    std::array<Known, 2> known_;
    rt::XmlWatch watch_;
    /// The style that each number of the watch stands for.
    std::vector<std::pair<Registry, QString>> watched_;
    std::size_t stylesRead_ = 0;
};

} // namespace framework
