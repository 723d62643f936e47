#pragma once

#include "framework/loader/data/LoaderInfo.h"

/// What the loader's downloads have in common.
namespace gameloader {

/// The field that keeps the files fetched at login from being answered with those of an earlier login.
rt::FormFields loginFields(const rt::Object& caller);

/// Not a finite number while the size is unknown.
inline double fractionOf(const framework::LoaderInfo& download) {
    return download.bytesLoaded / download.bytesTotal;
}

} // namespace gameloader
