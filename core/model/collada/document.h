#pragma once

#include "core/model/collada/elements.h"

#include <cstdint>
#include <memory>

namespace TF50 {
class TMesh;
}

namespace TF50::Collada {

/// What all the steps of one import share: the document, its unit, the meshes made so far, and the record of
/// what had to be skipped.
class Document {
public:
    Document(TString name, const Element& root);

    const TString& GetName() const { return m_name; }
    const Element& GetRoot() const { return m_root; }

    /// Metres per unit of the document. It applies to positions and translations.
    float GetUnitScale() const { return m_unitScale; }

    /// Logs that an item is left out, and so fails the import. The result lets a reader that answers with an
    /// optional value report and return in one statement.
    std::nullopt_t Skip(const Element* item, std::string_view reason);
    bool IsIntact() const { return m_skippedItems == 0; }

    /// Counts and references let a few bytes of text ask for any amount of memory and time, so readers ask
    /// here before they build such things. The allowance is in proportion to the document's size. False, with
    /// the item reported as skipped, when it does not cover this.
    [[nodiscard]] bool Spend(const Element* item, uint64_t bytes);

    /// Keeps a mesh, and registers it under its own name with as many "_" behind as make that unique.
    void AddMesh(const Element* item, const std::shared_ptr<TMesh>& mesh);
    const std::vector<std::shared_ptr<TMesh>>& GetMeshes() const { return m_meshes; }

private:
    const TString m_name;
    const Element& m_root;
    const float m_unitScale;
    uint64_t m_allowance;
    size_t m_skippedItems = 0;
    std::vector<std::shared_ptr<TMesh>> m_meshes;
    /// For each mesh name, where the search for a free one last ended.
    std::map<TString, TString> m_registeredNames;
};

} // namespace TF50::Collada
