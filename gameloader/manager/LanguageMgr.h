#pragma once

#include "framework/loader/LanguageAnalyzer.h"

namespace gameloader {

/// The game's texts in the player's language. A singleton.
class LanguageMgr final : public rt::Object {
public:
    bool hasSetup() const { return languages_ != nullptr; }
    void setup(const framework::LanguageAnalyzer& analyzer) { languages_ = analyzer.languages; }

    /// Empty for an unknown key. With arguments, each "{n}" becomes argument n, or "{}" when there is none.
    QString GetTranslation(const QString& translationId, const rt::Arguments& args = {}) const;

private:
    rt::Ref<rt::Dictionary> languages_;
};

} // namespace gameloader
