#pragma once

#include "core/render/textures/texture.h"
#include "core/script/windowstyle.h"

namespace ZKT::MathTriangleMG {

/// The texture that the key names, or null when it names none.
inline std::shared_ptr<TTexture> ReadTexture(const TWindowStyle& style, const TString& key)
{
    const TString name = style.GetString(key);
    return name.IsEmpty() ? nullptr : TTexture::Get(name);
}

} // namespace ZKT::MathTriangleMG
