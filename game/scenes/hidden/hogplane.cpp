#include "game/scenes/hidden/hogplane.h"

#include "core/render/textures/animatedtexture.h"
#include "core/script/script.h"
#include "framework/display/bitmap.h"
#include "framework/media/particles.h"
#include "game/scenes/hidden/texturedgridentity.h"
#include "game/shell/nuvragame.h"

namespace ZKT::Nuvra {

namespace {

constexpr int kTileSize = 1024;

void AddTiles(Core::DisplayObjectContainer& content, const TString& imagePath, int rows, int columns)
{
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const TString tileName = TString::Format("%s_%d", imagePath, row * columns + column);
            auto tile = Core::Bitmap::CreateFromTopLeft(NuvraGame::Instance()->GetTexture(tileName));
            tile->SetPosition(ToVec2({column * kTileSize, row * kTileSize}));
            content.AddChild(std::move(tile));
        }
    }
}

std::unique_ptr<Core::DisplayObjectContainer> MakeContent(const ObjectListEntry& entry,
                                                          const TString& imagePath)
{
    if (imagePath.IsEmpty()) {
        return std::make_unique<Core::DisplayObjectContainer>();
    }
    if (entry.isTexturedMesh) {
        return std::make_unique<TexturedGridEntity>(NuvraGame::Instance()->GetTexture(imagePath));
    }
    auto content = std::make_unique<Core::DisplayObjectContainer>();
    if (entry.animSprite.IsEmpty()) {
        AddTiles(*content, imagePath, entry.rows, entry.columns);
    } else {
        content->EmplaceChild<Core::Bitmap>().SetAnimatedImage(TAnimatedTexture::Get(imagePath),
                                                               entry.animSprite);
    }
    return content;
}

} // namespace

HOGPlane::HOGPlane(const ObjectListEntry& entry, const TString& textureFolder)
    : m_group(entry.group), m_content(AddChild(MakeContent(entry, entry.GetImagePath(textureFolder))))
{
    SetName(entry.GetName());
    if (entry.scale) {
        m_content.SetScale(*entry.scale);
    }
    m_content.SetPosition(entry.position);
    m_content.GetDrawInfo().blendMode = entry.blendMode;
    if (!entry.particles.IsEmpty()) {
        AttachParticles(entry.particles);
    }
}

void HOGPlane::AttachParticles(const TString& spec)
{
    const int mark = spec.Find("?");
    const bool hasSettings = mark != TString::kNotFound;
    auto& particles = m_content.EmplaceChild<Core::Particles>(hasSettings ? spec.Substr(0, mark) : spec);
    particles.Play();
    m_particles = particles;
    if (!hasSettings) {
        return;
    }
    TScript script;
    script.DoLuaString(spec.Substr(mark + 1));
    const TLuaTable settings = script.GetGlobals();
    particles.SetPosition(settings.GetFloat("x"), settings.GetFloat("y"));
    if (settings.GetBool("sendToBack")) {
        m_content.AdoptAt(particles, 0);
    }
}

std::shared_ptr<TTexture> HOGPlane::GetImage() const
{
    const auto pictures = m_content.GetChildrenOfKind<Core::Bitmap>();
    return pictures.empty() ? nullptr : pictures.front()->GetImage();
}

TVec2 HOGPlane::GetImageCentre() const
{
    const auto image = GetImage();
    const TVec2 size = image ? ToVec2({image->GetWidth(), image->GetHeight()}) : TVec2();
    return m_content.GetPosition() + size * 0.5f;
}

void HOGPlane::SetParticlesClock(std::shared_ptr<TClock> clock)
{
    if (m_particles) {
        m_particles->SetClock(std::move(clock));
    }
}

void HOGPlane::MoveTo(const TVec2& position)
{
    SetPosition(position);
    if (m_particles) {
        m_particles->SetRenderOrigin({position.x, position.y, 0});
    }
}

} // namespace ZKT::Nuvra
