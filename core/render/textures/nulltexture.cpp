#include "core/render/textures/nulltexture.h"

namespace TF50 {

const std::shared_ptr<TTexture>& TNullTexture::Get()
{
    static const std::shared_ptr<TTexture> instance = std::make_shared<TNullTexture>();
    return instance;
}

} // namespace TF50
