#pragma once

#include "framework/ui/ComponentModel.h"
#include "framework/ui/ParentStyles.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"

namespace framework {

class Component;

/// One list of filters for each visual frame: normal, pointer over, pressed, disabled.
using FrameFilters = std::vector<rt::Filters>;

/// Builds everything by style name, and keeps the components that it made until they are disposed of. Reach
/// it as `singleton<ComponentFactory>()`. An unknown style or class throws an Error.
class ComponentFactory final : public rt::Object {
public:
    /// The items of a comma list, trimmed. The empty text is one empty item.
    static QStringList parasArgs(const QString& args);
    /// The same items as the arguments of a constructor.
    static rt::Arguments asArguments(const QString& args);

    void setup(const rt::Xml& config) { model_->addComponentSet(config); }
    ComponentModel& model() const { return *model_; }

    /// Whatever the name stands for: a component style, a bitmap, a custom style or, last, a class, which
    /// alone receives `args`.
    rt::Ref<rt::Object> creat(const QString& stylename, const rt::Arguments& args = {});
    rt::Ref<rt::Object> creatComponentByStylename(const QString& stylename, const rt::Arguments& args = {});
    /// A custom object gets no id.
    rt::Ref<rt::Object> creatCustomObject(const QString& stylename, const rt::Arguments& args = {});
    /// Opens a window in place of the others of its groups or, when that window is open already, closes it.
    rt::Ref<Component> createComponentGroupByStylename(const QString& stylename, bool manager = false,
                                                       const rt::Arguments& args = {});

    /// Both answer empty for a name that stands for no bitmap.
    rt::Ref<rt::Bitmap> creatBitmap(const QString& classname);
    rt::Ref<rt::BitmapData> creatBitmapData(const QString& classname);

    /// What `creat` makes, as the part that a style links to by name (its background, its text, its icon).
    /// A style that is among its own parts throws an Error, as do parts within parts too deep.
    rt::Ref<rt::Object> creatPart(const QString& stylename);

    /// From a comma list of frames, each "null" or an argument of `creatFilters`.
    FrameFilters creatFrameFilters(const QString& filterString) const;
    /// From the names of `set` elements joined by "|"; an unknown name gives an empty entry.
    rt::Filters creatFilters(const QString& filtersStyle) const;

    /// How many style elements the parent merges have read so far.
    std::size_t parentStylesRead() const { return parentStyles_.stylesRead(); }

    /// Hands out the next id.
    int componentID() { return COMPONENT_COUNTER++; }
    rt::Ref<rt::Object> getComponentByID(int componentid) const { return allComponents_.value(componentid); }
    void removeComponent(int componentid);

private:
    /// What a name stands for, in the order in which `creat` looks.
    enum class Kind { Component, Bitmap, Custom, Class };

    /// Notes a style while it is made, for as long as this lives.
    class Making {
    public:
        Making(ComponentFactory& factory, const QString& style) : making_(factory.making_) {
            making_ << style;
        }
        ~Making() { making_.removeLast(); }
        Making(const Making&) = delete;
        Making& operator=(const Making&) = delete;

    private:
        QStringList& making_;
    };

    void construct() override;
    void sever() override { allComponents_.clear(); }

    Kind kindOf(const QString& name) const;
    bool isBitmapData(const rt::Xml& element) const;
    rt::Ref<rt::Bitmap> creatUnlistedBitmap(const QString& classname);

    int COMPONENT_COUNTER = 1;
    rt::Ref<ComponentModel> model_;
    QHash<int, rt::Ref<rt::Object>> allComponents_;
    ParentStyles parentStyles_;
    QStringList making_;
    int partDepth_ = 0;
};

} // namespace framework
