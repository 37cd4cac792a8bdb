#pragma once

#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

#include <memory>

namespace TF50 {
class TScript;
}

namespace ZKT::FreeNavigationLibrary {

/// The bar that shows the heroine's remarks, one at a time. Its layout and its two animations come from
/// "level/common/blackbar_config.lua". It takes no input.
class Thought : public Core::DisplayObjectContainer {
    TF50_CLASS(Thought, DisplayObjectContainer);

public:
    Thought();
    ~Thought() override;

    /// Show the string table's "msg_thoughts_" + name: for a while, or until the next remark.
    void ShowThought(const TString& name);
    void ShowPermanentThought(const TString& name);
    void ShowTimedText(const TString& text);
    void ShowPermanentText(const TString& text);
    /// The next of the game's remarks on a click that does nothing.
    void ShowWrongClick();
    /// Takes away a remark that is shown for a while; a permanent one stays.
    void EndTimedThought();

    /// The text of the last remark.
    const TString& GetText() const { return m_text; }

    void Update() override;

private:
    void BuildBar(const TString& text);
    void AnimateBar(const TString& tableName);

    std::unique_ptr<TScript> m_config;
    std::unique_ptr<Core::Tweening::Animator> m_animator;
    Core::ObjectRef<DisplayObjectContainer> m_bar;
    TString m_text;
    bool m_permanent = false;
};

} // namespace ZKT::FreeNavigationLibrary
