#pragma once

#include "framework/display/displayobjectcontainer.h"

namespace ZKT::Core {
class Bitmap;
}

namespace ZKT::Nuvra::States::Minigames::MatchPairs {

struct MatchPairsSettings;

/// A card of matching pairs: a back, and a face that shows its picture on the settings' card face. It is
/// made face up without its shadow.
class Card : public Core::DisplayObjectContainer {
    TF50_CLASS(Card, DisplayObjectContainer);

public:
    /// The picture is a file in the settings' folder.
    Card(const MatchPairsSettings& settings, int pairId, const TString& picture);

    int GetPairId() const { return m_pairId; }
    bool IsFaceUp() const;
    void TurnFaceDown();
    void TurnFaceUp();

private:
    void Show(bool faceUp);

    Core::Bitmap& m_shadow;
    Core::Bitmap& m_back;
    Core::DisplayObjectContainer& m_face;
    int m_pairId = 0;
};

} // namespace ZKT::Nuvra::States::Minigames::MatchPairs
