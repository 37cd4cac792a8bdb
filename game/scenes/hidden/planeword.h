#pragma once

#include "framework/display/displayobjectcontainer.h"

#include <vector>

namespace ZKT::Core {
class Text;
}

namespace ZKT::Nuvra {

/// An entry of the word list. A word that the player sees holds one unseen entry for each of its objects: it
/// counts those that are still to be found, and grows dim when none is.
class PlaneWord : public Core::DisplayObjectContainer {
    TF50_CLASS(PlaneWord, DisplayObjectContainer);

public:
    /// The size and the flags of its text.
    PlaneWord(int width, int height, int textFlags);

    Core::Text& GetText() const { return m_text; }
    /// The entry shows the string table's "object_" + word.
    void SetWord(const TString& word);
    const TString& GetWord() const { return m_word; }

    PlaneWord& AddObject(std::unique_ptr<PlaneWord> object);
    void RemoveObject(PlaneWord& object);
    /// The word that an object's entry belongs to.
    PlaneWord* GetParentWord() const;

private:
    void UpdateText();

    Core::Text& m_text;
    TString m_word;
    std::vector<PlaneWord*> m_objects; // the children that are still to be found
};

} // namespace ZKT::Nuvra
