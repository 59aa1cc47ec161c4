#pragma once
// Put on a fixed label (a node with a UiText): shows the translation of `textkey` when enabled,
// at its first frame and again after every language change.

#include "platform/scene/Cloneable.h"

#include <string>

namespace morvane {

class TranslateThis final : public Cloneable<TranslateThis> {
public:
    explicit TranslateThis(std::string textkey = {}) : textkey(std::move(textkey)) {}

    /// The key, without "@".
    std::string textkey;
    void setTextkey(std::string key) { textkey = std::move(key); }
    /// The text last set.
    const std::string& text_preview() const { return textPreview_; }

    /// Sets the label to the key's translation; nothing without a translator or a key.
    void setValue();

protected:
    void awake() override;
    void onEnable() override;
    void start() override;

private:
    std::string textPreview_;
};

}  // namespace morvane
