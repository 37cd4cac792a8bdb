#include "core/model/collada/document.h"

#include "core/foundation/assets/assetmanager.h"
#include "core/foundation/log.h"
#include "core/model/mesh.h"

namespace TF50::Collada {
namespace {

constexpr size_t kMaxLoggedSkips = 20;

constexpr uint64_t kBaseAllowance = uint64_t{64} * 1024 * 1024;
constexpr uint64_t kAllowancePerByte = 32;

/// Close to the number of bytes that an element takes in the file. The XML parser limits the depth.
uint64_t MeasureElement(const Element* element)
{
    uint64_t size = std::string_view(element->Name()).size() + Text(element).size();
    for (const auto* attribute = element->FirstAttribute(); attribute; attribute = attribute->Next()) {
        size += std::string_view(attribute->Value()).size();
    }
    for (const Element* child : ChildElements(element)) {
        size += MeasureElement(child);
    }
    return size;
}

} // namespace

Document::Document(TString name, const Element& root)
    : m_name(std::move(name)), m_root(root),
      m_unitScale(FloatAttribute(Child(&root, "asset", "unit"), "meter").value_or(1)),
      m_allowance(kBaseAllowance + kAllowancePerByte * MeasureElement(&root))
{
}

std::nullopt_t Document::Skip(const Element* item, std::string_view reason)
{
    if (++m_skippedItems <= kMaxLoggedSkips) {
        Log("ERROR: Collada File %s, line %d: skipped '%s': %s.", m_name, item->GetLineNum(), item->Name(),
            reason);
    }
    return std::nullopt;
}

bool Document::Spend(const Element* item, uint64_t bytes)
{
    if (bytes > m_allowance) {
        Skip(item, "it asks for far more than the document holds");
        return false;
    }
    m_allowance -= bytes;
    return true;
}

void Document::AddMesh(const Element* item, const std::shared_ptr<TMesh>& mesh)
{
    m_meshes.push_back(mesh);

    TAssetManager& assets = *GetAssetManager();
    TString& name = m_registeredNames.try_emplace(mesh->GetName(), mesh->GetName()).first->second;
    while (Spend(item, name.ByteLength())) {
        if (!assets.FindAsset(name)) {
            assets.AddAsset(name, mesh);
            return;
        }
        name += "_";
    }
}

} // namespace TF50::Collada
