#pragma once

#include "framework/loader/data/LoaderInfo.h"

#include <optional>
#include <vector>

/// What the loader's downloads have in common.
namespace gameloader {

/// The field that keeps the files fetched at login from being answered with those of an earlier login.
rt::FormFields loginFields(const rt::Object& caller);

/// A file to be queued, with its download type.
struct GameFile {
    QString url;
    int type;
};

/// What the creation screens need: their module, the word filter's two files and the language table.
std::vector<GameFile> creationFiles(const rt::Object& caller);

/// The login's field for a text. Any other file has none, so that the queue asks for it by its digest.
std::optional<rt::FormFields> fieldsFor(const rt::Object& caller, const GameFile& file);

/// Not a finite number while the size is unknown.
inline double fractionOf(const framework::LoaderInfo& download) {
    return download.bytesLoaded / download.bytesTotal;
}

} // namespace gameloader
