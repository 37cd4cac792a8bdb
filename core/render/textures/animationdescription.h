#pragma once

#include "core/foundation/mat3.h"
#include "core/foundation/rect.h"
#include "core/foundation/tstring.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace TF50 {

class TKeyFramedAnimation;

/// A named point of a frame.
struct TAnimatedTextureAnchor {
    TString name;
    TPoint position;
};

/// One frame of an animated texture.
struct TAnimatedTextureFrame {
    TString name;
    TRect rect;          ///< In the sheet.
    TPoint registration; ///< The pixel of the frame that lands on the drawing position.
    std::vector<TAnimatedTextureAnchor> anchors;
    std::optional<TMat3> transform; ///< Applied before the transform that the frame is drawn with.
    float alpha = 1.0f;
};

/// What the description file of an animated texture says.
struct TAnimatedTextureData {
    TString name;
    TString source;
    TString imageName; ///< The sheet, relative to the description's folder.
    TString maskName;
    TPoint registration;
    TPoint imageSize;
    std::vector<TAnimatedTextureFrame> frames;
    std::map<TString, std::shared_ptr<TKeyFramedAnimation>> timelines;
    TString script;
};

/// Finds and reads the description that an animated texture's name stands for: XML or, with the setting
/// "animreadoldscript", the binary ".anm" form.
std::optional<TAnimatedTextureData> ReadDescription(const TString& assetName);

} // namespace TF50
