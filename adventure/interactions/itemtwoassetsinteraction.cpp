#include "adventure/interactions/itemtwoassetsinteraction.h"

#include "adventure/interactions/item.h"
#include "adventure/interactions/twoassetsinteraction.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

ItemTwoAssetsInteraction::ItemTwoAssetsInteraction(TString name, Item& item, TwoAssetsInteraction& twoAssets,
                                                   TString fxName, bool done)
    : ContainerInteraction(std::move(name), std::move(fxName), {&item, &twoAssets})
{
    if (done) {
        item.OnDone();
        twoAssets.OnDone();
        MarkFinished();
    } else {
        SetEnabled(false);
    }
}

bool ItemTwoAssetsInteraction::Execute(Core::DisplayObjectContainer* fxParent)
{
    if (!IsPending() || !IsDue()) {
        return !IsPending();
    }
    bool allFinished = true;
    for (Interacion* const child : GetChildren()) {
        const bool wasEnabled = child->IsEnabled();
        allFinished = child->TryExecute(fxParent) && allFinished;
        child->SetEnabled(wasEnabled);
        if (Item* const item = KindCast<Item>(child); item && item->GetName() != kBareHandName) {
            item->UseUp();
        }
    }
    Finish(fxParent);
    return allFinished;
}

} // namespace ZKT::FreeNavigationLibrary::Interactions
