#pragma once

#include "core/model/collada/elements.h"
#include "core/render/effects/effect3d.h"

namespace TF50::Collada {

class Document;

/// The images, effects and materials of a document. They are read when the first effect is asked for, so a
/// document without a model loads no textures.
class MaterialLibrary {
public:
    MaterialLibrary(Document& document, TString texturesFolder);

    /// Empty for an unknown material.
    std::shared_ptr<T3dEffect> GetEffect(std::string_view materialId);

private:
    struct TSampler {
        std::shared_ptr<TTexture> texture;
        TextureFilter filter = TextureFilter::Unset;
        AddressMode wrapS = AddressMode::Unset;
        AddressMode wrapT = AddressMode::Unset;
    };

    void ReadLibraries();
    void ReadImages(const Element* parent);
    void ReadEffect(const Element* element);
    void ReadSurface(const Element* parameter);
    void ReadSampler(const Element* parameter);
    std::shared_ptr<T3dEffect> BuildEffect(const Element* technique) const;
    void ReadMaterial(const Element* material);

    Document& m_document;
    const TString m_texturesFolder;
    bool m_librariesRead = false;
    /// By the id of an image or the sid of a surface.
    ById<std::shared_ptr<TTexture>> m_images;
    ById<TSampler> m_samplers;
    /// By the id of an effect or of a material.
    ById<std::shared_ptr<T3dEffect>> m_effects;
};

} // namespace TF50::Collada
