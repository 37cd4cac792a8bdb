#include "core/model/collada/materiallibrary.h"

#include "core/model/collada/document.h"
#include "core/render/textures/surfacetexture.h"

#include <algorithm>

namespace TF50::Collada {
namespace {

constexpr int kBlankTextureSize = 4;

struct ShadingKind {
    const char* elementName;
    ShadingMode mode;
};

/// In order of preference.
constexpr ShadingKind kShadingKinds[] = {
    {"lambert", ShadingMode::Gouraud},
    {"constant", ShadingMode::Flat},
    {"phong", ShadingMode::Gouraud},
    {"blinn", ShadingMode::Gouraud},
};

TextureFilter ParseFilter(std::string_view text)
{
    const bool nearest = text == "NONE" || text == "NEAREST" || text == "NEAREST_MIPMAP_NEAREST";
    return nearest ? TextureFilter::Point : TextureFilter::Linear;
}

AddressMode ParseWrap(std::string_view text)
{
    if (text == "CLAMP" || text == "BORDER" || text == "NONE") {
        return AddressMode::Clamp;
    }
    return text == "MIRROR" ? AddressMode::Mirror : AddressMode::Wrap;
}

/// The colour of a channel such as "ambient": all zeros when it gives none, nothing when the text is too
/// short.
std::optional<TColor> ParseColor(const Element* channel)
{
    const Element* color = Child(channel, "color");
    if (!color) {
        return TColor{0, 0, 0, 0};
    }
    const std::vector<float> values = ParseFloats(Text(color));
    if (values.size() < 4) {
        return std::nullopt;
    }
    return TColor{values[0], values[1], values[2], values[3]};
}

std::optional<TMaterial> ParseMaterial(const Element* shading, bool textured)
{
    const auto diffuse = textured ? TColor{1, 1, 1, 1} : ParseColor(Child(shading, "diffuse"));
    const auto ambient = ParseColor(Child(shading, "ambient"));
    const auto specular = ParseColor(Child(shading, "specular"));
    const auto emissive = ParseColor(Child(shading, "emission"));
    const Element* shininess = Child(shading, "shininess", "float");
    const std::vector<float> power = shininess ? ParseFloats(Text(shininess)) : std::vector{0.0f};
    if (!diffuse || !ambient || !specular || !emissive || power.empty()) {
        return std::nullopt;
    }
    return TMaterial{*diffuse, *ambient, *specular, *emissive, power.front()};
}

/// An image's path is the one on the artist's machine, so only its last part means anything here.
std::string_view FileNameOf(std::string_view path)
{
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

/// For a missing file, a blank texture that keeps the name: saving the model then does not lose it.
std::shared_ptr<TTexture> RequestTexture(const TString& name)
{
    if (auto texture = TTexture::Get(name)) {
        if (texture->GetLoadState() == LoadState::Failed) {
            texture->RequestLoad(false);
        }
        return texture;
    }
    const auto blank = TSurfaceTexture::Create(kBlankTextureSize, kBlankTextureSize, /*alpha=*/false,
                                               TextureKind::Ordinary, /*doNotRegister=*/true);
    blank->SetName(name);
    blank->RequestLoad(false);
    return blank;
}

} // namespace

MaterialLibrary::MaterialLibrary(Document& document, TString texturesFolder)
    : m_document(document), m_texturesFolder(std::move(texturesFolder))
{
}

std::shared_ptr<T3dEffect> MaterialLibrary::GetEffect(std::string_view materialId)
{
    if (!m_librariesRead) {
        m_librariesRead = true;
        ReadLibraries();
    }
    return Lookup(m_effects, materialId);
}

void MaterialLibrary::ReadLibraries()
{
    const Element& root = m_document.GetRoot();
    for (const Element* library : ChildElements(&root, "library_images")) {
        ReadImages(library);
    }
    for (const Element* effect : LibraryItems(root, "library_effects", "effect")) {
        ReadEffect(effect);
    }
    for (const Element* material : LibraryItems(root, "library_materials", "material")) {
        ReadMaterial(material);
    }
}

void MaterialLibrary::ReadImages(const Element* parent)
{
    for (const Element* image : ChildElements(parent, "image")) {
        const Element* origin = Child(image, "init_from");
        if (const std::string_view path = Text(origin); !path.empty()) {
            m_images[Attribute(image, "id")] = RequestTexture(m_texturesFolder + "/" + FileNameOf(path));
        } else if (origin) {
            m_document.Skip(image, "its path is empty");
        }
    }
}

void MaterialLibrary::ReadEffect(const Element* element)
{
    ReadImages(element);
    const Element* profile = Child(element, "profile_COMMON");
    if (!profile) {
        return;
    }
    ReadImages(profile);

    // A sampler may stand before the surface that it reads.
    const std::vector<const Element*> parameters = ChildElements(profile, "newparam");
    for (const Element* parameter : parameters) {
        ReadSurface(parameter);
    }
    for (const Element* parameter : parameters) {
        ReadSampler(parameter);
    }

    if (auto effect = BuildEffect(Child(profile, "technique"))) {
        m_effects[Attribute(element, "id")] = std::move(effect);
    } else {
        m_document.Skip(element, "its shading is missing or incomplete");
    }
}

void MaterialLibrary::ReadSurface(const Element* parameter)
{
    const Element* surface = Child(parameter, "surface");
    if (const std::string_view image = Text(Child(surface, "init_from")); !image.empty()) {
        m_images[Attribute(parameter, "sid")] = Lookup(m_images, image);
    } else if (surface) {
        m_document.Skip(surface, "it names no image");
    }
}

void MaterialLibrary::ReadSampler(const Element* parameter)
{
    const Element* sampler = Child(parameter, "sampler2D");
    if (const std::string_view surface = Text(Child(sampler, "source")); !surface.empty()) {
        m_samplers[Attribute(parameter, "sid")] = {.texture = Lookup(m_images, surface),
                                                   .filter = ParseFilter(Text(Child(sampler, "magfilter"))),
                                                   .wrapS = ParseWrap(Text(Child(sampler, "wrap_s"))),
                                                   .wrapT = ParseWrap(Text(Child(sampler, "wrap_t")))};
    } else if (sampler) {
        m_document.Skip(sampler, "it names no surface");
    }
}

std::shared_ptr<T3dEffect> MaterialLibrary::BuildEffect(const Element* technique) const
{
    const ShadingKind* kind = std::ranges::find_if(
        kShadingKinds, [&](const ShadingKind& candidate) { return Child(technique, candidate.elementName); });
    if (kind == std::end(kShadingKinds)) {
        return nullptr;
    }
    const Element* shading = Child(technique, kind->elementName);
    const Element* texture = Child(shading, "diffuse", "texture");
    const std::optional<TMaterial> material = ParseMaterial(shading, texture != nullptr);
    if (!material) {
        return nullptr;
    }

    auto effect = std::make_shared<T3dEffect>();
    effect->SetShadingMode(kind->mode);
    effect->SetMaterial(*material);
    effect->SetCullMode(CullMode::None);
    if (texture) {
        const TSampler& sampler = Lookup(m_samplers, Attribute(texture, "texture"));
        effect->SetTexture(sampler.texture);
        effect->SetTextureFilter(sampler.filter);
        effect->SetAddressModes(sampler.wrapS, sampler.wrapT);
    }
    return effect;
}

void MaterialLibrary::ReadMaterial(const Element* material)
{
    if (const Element* instance = Child(material, "instance_effect")) {
        m_effects[Attribute(material, "id")] = Lookup(m_effects, ReferencedId(Attribute(instance, "url")));
    } else {
        m_document.Skip(material, "it names no effect");
    }
}

} // namespace TF50::Collada
