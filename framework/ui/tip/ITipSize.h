#pragma once

namespace framework {

/// The size that a target asks of its tip, and that such a tip takes.
class ITipSize {
public:
    virtual ~ITipSize() = default;

    virtual int tipWidth() const = 0;
    virtual void setTipWidth(int width) = 0;
    virtual int tipHeight() const = 0;
    virtual void setTipHeight(int height) = 0;
};

} // namespace framework
