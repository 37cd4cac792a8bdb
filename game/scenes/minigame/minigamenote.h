#pragma once

#include "framework/objectref.h"

#include <cstdint>
#include <optional>

namespace ZKT::Core {
class DisplayObject;
class Text;
} // namespace ZKT::Core

namespace ZKT::Nuvra::States {

/// A text of a mini-game's level that may say other words than its own: for a while, to tell the player of
/// something that happened, or for as long as something lasts. Then it says its own words again. The plaque
/// of instructions under the board is one; a note may also be a plate that shows only while it tells.
class MiniGameNote {
public:
    /// How long a note tells, unless it is given a time of its own.
    static constexpr uint32_t kTellingMs = 8000;

    /// `plate`, when given, is the text itself or what holds it: it shows only while the note says other
    /// words than the text's own. Without a text the note says nothing.
    void Attach(Core::Text* text, Core::DisplayObject* plate = nullptr);

    /// Says the words of that label until `forMs` have passed after `now`, over any words held.
    void Tell(const TString& label, uint32_t now, uint32_t forMs = kTellingMs);
    /// Says the words of that label until `Release`, while nothing is told. Holding them again changes
    /// nothing.
    void Hold(const TString& label);
    void Release();
    /// Ends what was told once its time has passed. The game calls it at every update.
    void Update(uint32_t now);

private:
    void Show();

    Core::ObjectRef<Core::Text> m_text;
    Core::ObjectRef<Core::DisplayObject> m_plate;
    TString m_own;
    std::optional<TString> m_held;
    std::optional<TString> m_told;
    uint32_t m_toldUntil = 0;
};

} // namespace ZKT::Nuvra::States
