#include "runtime/core/Counted.h"

#include <limits>

namespace rt {

Counted::~Counted() {
    if (anchor_)
        anchor_->object = nullptr;
}

void Counted::releaseReference() noexcept {
    if (--references_ > 0)
        return;
    if (anchor_)
        anchor_->object = nullptr;
    // A passing reference taken by a destructor must not delete the object a second time.
    references_ = std::numeric_limits<int>::max() / 2;
    delete this;
}

const std::shared_ptr<Counted::Anchor>& Counted::weakAnchor() {
    static std::uint64_t nextSerial = 0;
    if (!anchor_)
        anchor_ = std::make_shared<Anchor>(Anchor{this, nextSerial++});
    return anchor_;
}

} // namespace rt
