#pragma once

#include "runtime/codec/Xml.h"
#include "runtime/core/Dictionary.h"

#include <QHash>

namespace framework {

/// The parsed styles of every component set added so far. All sets share one registry for each kind of style.
class ComponentModel final : public rt::Object {
public:
    /// A style element, and the name of the set that supplied it.
    struct Config {
        QString setName;
        rt::Ref<rt::Xml> element;
    };

    /// A set whose name was added before is ignored. A duplicate style name, or a `set` element that cannot
    /// be built, throws an Error and leaves what was parsed before it.
    void addComponentSet(const rt::Xml& componentSet);
    void addBitmapSet(const QString& classpath, const rt::Ref<rt::Xml>& tagData);

    /// Each answers empty for an unknown key.
    rt::Ref<rt::Xml> getBitmapSet(const QString& classpath) const { return bitmapSets_.value(classpath); }
    rt::Ref<rt::Xml> getComonentStyle(const QString& stylename) const {
        return componentStyle_.elements.value(stylename);
    }
    rt::Ref<rt::Xml> getCustomObjectStyle(const QString& stylename) const {
        return customObjectStyle_.elements.value(stylename);
    }
    /// The object that a `set` element was built into, shared by all who ask.
    rt::Ref<rt::Object> getSet(const QString& key) const { return styleSets_.value(key); }
    const QStringList& allTipStyles() const { return allTipStyles_; }
    /// The names of the component styles, or of the custom ones, in the order in which they came. They only
    /// grow: a style is never taken out nor replaced.
    const QStringList& componentStyleNames() const { return componentStyle_.names; }
    const QStringList& customObjectStyleNames() const { return customObjectStyle_.names; }

    /// The index: for each set's name, a map of the elements that it supplied.
    const rt::Ref<rt::Dictionary>& loadedComponentSet() const { return loadedComponentSet_; }
    std::optional<Config> getComponentConfig(const QString& stleName) const;
    /// Takes the style out of the index only; it can still be made.
    std::optional<Config> deleteComponentConfig(const QString& stleName);

private:
    using Registry = QHash<QString, rt::Ref<rt::Xml>>;
    struct Styles {
        Registry elements;
        QStringList names;
    };

    void parseSets(const rt::Xml& componentSet, rt::Dictionary& index);
    static void parseStyles(const std::vector<rt::Ref<rt::Xml>>& elements, Styles& styles,
                            rt::Dictionary& index);
    void parseTips(const rt::Xml& componentSet);
    void parseBitmaps(const rt::Xml& componentSet, rt::Dictionary& index);

    QStringList allTipStyles_;
    Registry bitmapSets_;
    Styles componentStyle_;
    Styles customObjectStyle_;
    QHash<QString, rt::Ref<rt::Object>> styleSets_;
    rt::Ref<rt::Dictionary> loadedComponentSet_ = rt::Dictionary::create();
};

} // namespace framework
