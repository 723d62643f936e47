#include "framework/ui/ParentStyles.h"

#include <QSet>

#include <optional>
#include <span>

namespace framework {

namespace {

const QString parentStyle = "parentStyle";
/// Most styles have no more attributes than this, and are searched rather than hashed.
constexpr std::size_t fewNames = 16;

bool named(std::span<const rt::Xml::Attribute> attributes, const QString& name) {
    return std::ranges::any_of(attributes,
                               [&](const rt::Xml::Attribute& attribute) { return attribute.name == name; });
}

/// A style's attributes but parentStyle, the first of each name. An element may name one twice, and what
/// takes from it the attributes that it lacks, as a child does, takes the first and then has that name.
std::vector<rt::Xml::Attribute> ownAttributes(const rt::Xml& element) {
    const std::vector<rt::Xml::Attribute> all = element.attributes();
    QSet<QString> names;
    const auto isNew = [&](auto attribute) {
        if (all.size() <= fewNames)
            return !named({all.begin(), attribute}, attribute->name);
        const qsizetype before = names.size();
        names.insert(attribute->name);
        return names.size() > before;
    };
    std::vector<rt::Xml::Attribute> own;
    for (auto attribute = all.begin(); attribute != all.end(); ++attribute) {
        if (isNew(attribute) && attribute->name != parentStyle)
            own.push_back(*attribute);
    }
    return own;
}

/// A style's own attributes followed by those of what its parent resolves to that it lacks; none when that
/// would be too many. What a parent resolves to names each attribute once, so that only the style's own
/// names are looked for, and most styles have few.
std::shared_ptr<const std::vector<rt::Xml::Attribute>>
withParents(const std::vector<rt::Xml::Attribute>& own,
            const std::shared_ptr<const std::vector<rt::Xml::Attribute>>& parents) {
    if (!parents || own.size() > ParentStyles::MAX_ATTRIBUTES)
        return nullptr;
    QSet<QString> ownNames;
    if (own.size() > fewNames) {
        for (const auto& attribute : own)
            ownNames.insert(attribute.name);
    }
    const auto isOwn = [&](const QString& name) {
        return own.size() > fewNames ? ownNames.contains(name) : named(own, name);
    };
    auto all = std::make_shared<std::vector<rt::Xml::Attribute>>(own);
    for (const auto& attribute : *parents) {
        if (isOwn(attribute.name))
            continue;
        if (all->size() == ParentStyles::MAX_ATTRIBUTES)
            return nullptr;
        all->push_back(attribute);
    }
    return all;
}

} // namespace

/// The styles from one to its last parent that is not known yet, each with its own attributes.
struct ParentStyles::Walk {
    std::vector<std::pair<QString, std::vector<Attribute>>> styles;
    /// What the last one's parent resolves to: nothing, when it has none or it is missing.
    Attributes rest = std::make_shared<const std::vector<Attribute>>();
    /// Where the last one's parent stands in the walk, when the chain loops.
    std::optional<std::size_t> loopsBackTo;
};

rt::Ref<rt::Xml> ParentStyles::merged(const ComponentModel& model, Registry registry,
                                      const QString& stylename) {
    const Styles styles = stylesOf(model, registry);
    const auto style = styles.find(stylename);
    if (!style)
        throw rt::Error(rt::format("There is no style named {}.", stylename));
    if (!style->hasAttribute(parentStyle))
        return style;

    const Attributes all = resolve(styles, registry, stylename);
    if (!all)
        throw rt::Error(rt::format("The style {} holds more than {} attributes with those of its parents.",
                                   stylename, MAX_ATTRIBUTES));
    // What it resolves to begins with its own attributes, the first of each name.
    const std::size_t own = ownAttributes(*style).size();
    while (style->hasAttribute(parentStyle))
        style->removeAttribute(parentStyle);
    for (auto attribute = all->begin() + std::ptrdiff_t(own); attribute != all->end(); ++attribute)
        style->appendAttribute(attribute->name, attribute->value);
    // The element holds now what it resolves to, which changes what no style resolves to, and a walk that
    // meets it ends there. The watch has heard only of these edits, as all others were taken before.
    watch_.takeChanged();
    styles.known.resolved.remove(stylename);
    return style;
}

ParentStyles::Styles ParentStyles::stylesOf(const ComponentModel& model, Registry registry) {
    catchUp(model);
    if (registry == Registry::Customs)
        return {model, &ComponentModel::getCustomObjectStyle, known_[1]};
    return {model, &ComponentModel::getComonentStyle, known_[0]};
}

void ParentStyles::catchUp(const ComponentModel& model) {
    // A style added may be a parent that was missing; a style's element changed may be anyone's parent.
    const auto added = [&](Known& known, const QStringList& names) {
        for (; known.namesSeen < names.size(); ++known.namesSeen)
            forget(known, names[known.namesSeen]);
    };
    added(known_[0], model.componentStyleNames());
    added(known_[1], model.customObjectStyleNames());
    for (const std::size_t number : watch_.takeChanged()) {
        const auto& [registry, stylename] = watched_[number];
        forget(known_[registry == Registry::Customs], stylename);
    }
}

void ParentStyles::forget(Known& known, const QString& stylename) {
    // Each style that read another is told once: its link is taken as it is followed, so that a loop ends.
    QStringList forgotten{stylename};
    while (!forgotten.isEmpty()) {
        const QString style = forgotten.takeLast();
        known.resolved.remove(style);
        for (const QString& reader : known.readBy.take(style))
            forgotten << reader;
    }
}

// A style resolves to its own attributes followed by those of what its parent resolves to that it lacks.
// That holds within a loop too, since the styles that a parent meets past the loop's end were met already.
// Each style of a loop sees the others in another order, so there only the one where the walk came in is
// kept. The walk is merged from its far end, so that the parents passed on the way are known as well.
ParentStyles::Attributes ParentStyles::resolve(const Styles& styles, Registry registry,
                                               const QString& stylename) {
    if (const auto known = styles.known.resolved.constFind(stylename); known != styles.known.resolved.cend())
        return *known;
    const Walk walk = ParentStyles::walk(styles, registry, stylename);
    Attributes merged = walk.rest;
    for (std::size_t step = walk.styles.size(); step-- > 0;) {
        const auto& [name, own] = walk.styles[step];
        merged = withParents(own, merged);
        if (!walk.loopsBackTo || step <= *walk.loopsBackTo)
            styles.known.resolved.insert(name, merged);
    }
    return merged;
}

ParentStyles::Walk ParentStyles::walk(const Styles& styles, Registry registry, const QString& stylename) {
    Known& known = styles.known;
    Walk walk;
    QHash<QString, std::size_t> met;
    for (QString name = stylename;;) {
        const auto element = styles.find(name);
        if (!element)
            break;
        if (const auto resolved = known.resolved.constFind(name); resolved != known.resolved.cend()) {
            walk.rest = *resolved;
            break;
        }
        if (!known.watched.contains(name)) {
            known.watched.insert(name);
            watch_.watch(*element, watched_.size());
            watched_.emplace_back(registry, name);
        }
        ++stylesRead_;
        met.insert(name, walk.styles.size());
        walk.styles.emplace_back(name, ownAttributes(*element));
        if (!element->hasAttribute(parentStyle))
            break;
        const QString parent = element->attribute(parentStyle);
        known.readBy[parent].insert(name);
        if (const auto before = met.constFind(parent); before != met.cend()) {
            walk.loopsBackTo = *before;
            break;
        }
        name = parent;
    }
    return walk;
}

} // namespace framework
