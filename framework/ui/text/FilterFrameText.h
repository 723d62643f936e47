#pragma once

#include "framework/ui/ComponentFactory.h"
#include "framework/ui/core/Disposeable.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"

namespace framework {

/// The framework's text field: filters and a format for each visual frame, and a text that is cut or grown to
/// fit. It has no change batches, so each setter acts at once.
class FilterFrameText : public rt::TextField, public Disposeable {
public:
    static constexpr const char* P_frameFilters = "frameFilters";

    const QString& stylename() const { return stylename_; }
    void setStylename(const QString& name) { stylename_ = name; }
    int id() const { return id_; }
    void setId(int id) { id_ = id; }

    const QString& idfilterString() const { return filterString_; }
    void setFilterString(const QString& filters);
    /// Applied by the next `setFrame`.
    void setFrameFilters(const FrameFilters& filters) { frameFilters_ = filters; }
    /// The names of the frames' formats, separated by commas.
    const QString& textFormatStyle() const { return textFormatStyle_; }
    void setTextFormatStyle(const QString& names);
    int totalFrame() const { return static_cast<int>(frameFormats_.size()); }
    void setFrame(int frameIndex);

    /// Whether a text that is too wide is cut and ended with "...".
    void setIsAutoFitLength(bool fit) { isAutoFitLength_ = fit; }
    /// Whether the field grows to its text, which it does once in each direction.
    void setAutoDisplay(bool grow) { autoDisplay_ = grow; }

    void setText(const QString& text) override;
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setType(rt::TextFieldType type) override;

    void setFocus();
    void removeFromParent(bool andDispose = false);
    void dispose() override;

protected:
    void construct() override;
    /// For the present text and for what comes later.
    void applyTextFormat(const rt::TextStyle& format);

private:
    void cutToFit();
    void growToText();

    QString stylename_;
    int id_ = 0;
    int currentFrame_ = 1;
    QString filterString_;
    FrameFilters frameFilters_;
    QString textFormatStyle_;
    std::vector<rt::Ref<rt::TextFormat>> frameFormats_;
    bool isAutoFitLength_ = false;
    bool autoDisplay_ = true;
    std::optional<double> explicitWidth_;
    std::optional<double> explicitHeight_;
    bool hasGrownWide_ = false;
    bool hasGrownHigh_ = false;
};

} // namespace framework
