#pragma once

#include "game/hud/multiitems/multiitem.h"

namespace ZKT::Core {
class Bitmap;
class Text;
} // namespace ZKT::Core

namespace ZKT::Nuvra {

/// A multi-item whose picture is put together piece by piece, with a badge that counts the missing ones.
/// "scripts/piecesitemdisplay.lua" builds it.
class PiecesItem : public MultiItem {
    TF50_CLASS(PiecesItem, MultiItem);

public:
    PiecesItem(const TString& name, States::Scene* scene);

    /// Holds the pictures of the pieces; those still missing are named like their scene objects.
    Core::DisplayObjectContainer& GetPieceLayer() const { return *m_pieceLayer; }
    /// What the badge says; empty when nothing is missing.
    const TString& GetCounterLabel() const;

    void PostChildrenInit(const TWindowStyle& style) override;

protected:
    void OnPartAdded(int part) override;
    void OnPartFound(int part) override;
    void OnPartArrived() override;
    void OnCompleted() override;
    TString GetMissingPartImage(int part) const override;

private:
    Core::Bitmap& ShowPiece(const TString& image, int part);
    void BuildCounter();
    void UpdateCounter();

    Core::DisplayObjectContainer* m_pieceLayer = nullptr;
    Core::DisplayObjectContainer* m_counterLayer = nullptr;
    Core::Bitmap* m_counterBadge = nullptr;
    Core::Text* m_counterText = nullptr;
    TVec2 m_textPosition;
    int m_foundPieces = 0;
};

} // namespace ZKT::Nuvra
