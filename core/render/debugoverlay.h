#pragma once

#include "core/foundation/tstring.h"
#include "core/render/framestatistics.h"
#include "core/render/texturetracker.h"

#include <memory>

namespace TF50 {

class TTextGraphic;

/// The panel of frame statistics in the screen's top left corner, and the measuring behind it.
class DebugOverlay {
public:
    DebugOverlay();
    ~DebugOverlay();

    TTextureTracker& GetTextureTracker() { return m_tracker; }

    /// Counts the frame that is ending, and draws the panel over it.
    void FinishFrame();

private:
    TString Describe() const;

    TTextureTracker m_tracker;
    FrameStatistics m_statistics;
    std::unique_ptr<TTextGraphic> m_text;
};

} // namespace TF50
