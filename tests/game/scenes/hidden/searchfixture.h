#pragma once

#include "framework/display/text.h"
#include "game/scenes/hidden/hogmanager.h"
#include "game/scenes/hidden/hogplane.h"
#include "game/scenes/hidden/hogwordlist.h"
#include "game/scenes/hidden/nuvralevel.h"
#include "game/scenes/hidden/planeword.h"
#include "tests/support/quillmerefixture.h"
#include "tests/support/testimages.h"

#include <string>
#include <vector>

namespace ZKT::Test {

/// The real game in an empty hall, from which hidden-object scenes open.
class SearchFixture : public QuillmereFixture {
protected:
    using Names = std::vector<std::string>;

    static constexpr const char* kScript = "test/attic.lua";
    static constexpr TColor32 kPaint{0xFFC08040};

    SearchFixture()
    {
        WriteAsset("test/hall.lua", R"(MakeState{ type = "Scene",
            ZktContainer{ name = "MainContainer" }, ZktContainer{ name = "UIContainer" } })");
    }

    /// Starts the game again, over the same progress.
    void ReachHall(bool explained = true)
    {
        Restart();
        ReachMainMenu();
        Progress().eventFlags.Set(Nuvra::EventFlag::YellowAssetPopupGiven, explained);
        OpenLevel("test/hall.lua");
    }

    void OpenSearch(const TString& script = kScript)
    {
        RunLua("PushIntoTopNavLevel('" + script + "')");
        Settle();
        StepTime(600); // for the word list to slide in
    }

    /// Writes the scene of `kScript`. Each object is a square, beside the others unless `attributes` place
    /// it.
    void AddObject(const std::string& name, int group, std::string attributes = {})
    {
        constexpr int kSide = 40;
        constexpr int kPerRow = 10;
        if (attributes.empty()) {
            attributes = TString::Format("x='%d' y='%d'", 100 + m_objectCount % kPerRow * 2 * kSide,
                                         100 + m_objectCount / kPerRow * 2 * kSide)
                             .Str();
        }
        ++m_objectCount;
        TF50::Test::WritePng("test/textures_attic/" + name + "_0.png", kSide, kSide, kPaint);
        AddEntry(name, group, attributes);
    }

    /// An object whose image is the caller's business.
    void AddEntry(const std::string& name, int group, const std::string& attributes)
    {
        m_objects +=
            TString::Format("<object url='%s' group='%d' rows='1' cols='1' %s/>", name, group, attributes);
        WriteAsset("test/textures_attic/assets.xml", "<objects>" + m_objects.Str() + "</objects>");
    }

    static Nuvra::States::NuvraLevel& Level() { return CurrentScene<Nuvra::States::NuvraLevel>(); }
    static Nuvra::HOGManager& Manager() { return *Level().GetManager(); }
    static Nuvra::HOGPlane& Object(const TString& name)
    {
        return *Manager().FindChildByName<Nuvra::HOGPlane>(name);
    }

    static Names LeftToFind()
    {
        Names names;
        for (const Nuvra::HOGPlane* object : Manager().GetChildrenOfKind<Nuvra::HOGPlane>()) {
            if (object->TakesInput()) {
                names.push_back(object->GetName().Str());
            }
        }
        return names;
    }

    void ClickObject(const TString& name) { Click(Object(name).GetGlobalBounds().Centre()); }

    static std::vector<Nuvra::PlaneWord*> Words()
    {
        return Level().GetWordList()->GetChildrenOfKind<Nuvra::PlaneWord>();
    }

    /// The list as it reads, with the dimmed words in brackets.
    static Names WordLabels()
    {
        Names labels;
        for (const Nuvra::PlaneWord* word : Words()) {
            const std::string label = word->GetText().GetLabel().Str();
            labels.push_back(word->GetAlpha() < 1 ? "(" + label + ")" : label);
        }
        return labels;
    }

private:
    TString m_objects;
    int m_objectCount = 0;
};

} // namespace ZKT::Test
