#pragma once

#include "framework/loader/AvatarResources.h"
#include "framework/loader/ContentLoader.h"

namespace framework {

/// Reads one ".bswf" avatar resource. It always completes with null: the header is then in LoaderHeaderList
/// and the classes are in the domain of AvatarResources, which also holds this class's static members.
class DomainResourceLoad final : public ContentLoader {
public:
    static constexpr const char* B_SWF = ".bswf";

    void loadFromBytes(const QByteArray& data, LoaderInfo& record) override;
    void dispose() override;

private:
    bool startMovie(const QByteArray& data);
    void onMovieEnded(AvatarResources::Outcome outcome);

    /// The address whose movie load this loader waits for.
    std::optional<QString> followed_;
};

} // namespace framework
