#pragma once

#include "core/foundation/color.h"
#include "framework/display/displayobjectcontainer.h"
#include "framework/objectref.h"

#include <functional>
#include <map>
#include <vector>

namespace ZKT::Nuvra {

class PlaneWord;

namespace States {
class NuvraLevel;
}

/// The words that the player looks for in a hidden-object scene, in the status bar's content box. The objects
/// of one registered item share a word. A word with a dictionary text has a colour of its own, and the list
/// reports when the pointer comes onto a word or leaves it.
class HOGWordList : public Core::DisplayObjectContainer {
    TF50_CLASS(HOGWordList, DisplayObjectContainer);

public:
    enum class Hover { Entered, Left };
    using Action = std::function<void(HOGWordList&, Hover)>;
    /// The names of objects by their ids.
    using Words = std::map<Core::ObjectId, TString>;

    /// The level may be null.
    explicit HOGWordList(States::NuvraLevel* level);

    void SetLevel(States::NuvraLevel* level);
    void SetHoverAction(Action action) { m_onHover = std::move(action); }

    /// Replaces the words. Those of which nothing is left to find come last.
    void Fill(const Words& toFind, const Words& found);
    /// An id that is not listed is ignored.
    void MarkFound(Core::ObjectId id);
    /// The objects still to be found whose entries lie at that point of the stage.
    std::vector<Core::ObjectId> GetObjectsAt(const TPoint& point) const;
    /// That of the word under the pointer; empty when it has none.
    TString GetDictionaryText() const;
    /// Whether the content asks for this object's word to be green.
    bool IsSpecial(const TString& name) const;

    /// Drops the words, the action and the level.
    void Reset() override;
    void Update() override;
    bool OnMouseMove(const TPoint& point) override;

private:
    struct Layout {
        int columns = 1;
        TPoint spacing{20, 20};
    };

    struct Look {
        TString font = "fonts/nonserif.mvec";
        int fontSize = 14;
        TColor normal;
        TColor withDictionaryText;
        TColor special;
        std::vector<TString> specialKeys;
    };

    static Layout ReadLayout();
    static Look ReadLook();

    void Clear();
    void AddObject(Core::ObjectId id, const TString& name);
    PlaneWord* FindWordOfItem(int itemIndex) const;
    PlaneWord& AddWord(const TString& objectName);
    void AnnounceDictionaryWords() const;
    PlaneWord* FindWordUnderMouse() const;
    void Report(Hover change);

    const Layout m_layout;
    const Look m_look;
    Core::ObjectRef<States::NuvraLevel> m_level;
    std::map<Core::ObjectId, PlaneWord*> m_objectEntries; // by the id of the scene's object
    std::map<Core::ObjectId, TString> m_dictionaryTexts;  // by the id of the word
    Core::ObjectRef<PlaneWord> m_hoveredWord;
    TPoint m_mouse;
    Action m_onHover;
};

} // namespace ZKT::Nuvra
