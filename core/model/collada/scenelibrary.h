#pragma once

#include "core/model/collada/elements.h"
#include "core/model/collada/meshinstance.h"

namespace TF50 {
class TModel;
class TSkeleton;
} // namespace TF50

namespace TF50::Collada {

class ControllerLibrary;
class Document;
class GeometryLibrary;
class MaterialLibrary;

/// The visual scenes of a document, which say what meshes a model has, with which materials, on which nodes.
class SceneLibrary {
public:
    /// Reads every visual scene, and with them the controllers that they use.
    SceneLibrary(Document& document, const GeometryLibrary& geometries, ControllerLibrary& controllers,
                 MaterialLibrary& materials);

    /// One model for each "scene" element whose visual scene shows a mesh.
    std::vector<std::shared_ptr<TModel>> BuildModels();

private:
    void ReadVisualScene(const Element* visualScene);
    std::shared_ptr<TModel> BuildModel(const Element* scene);
    const TSkeleton* GetSkeleton(std::string_view rootId);

    Document& m_document;
    const GeometryLibrary& m_geometries;
    ControllerLibrary& m_controllers;
    MaterialLibrary& m_materials;
    /// By the id of their visual scene.
    ById<std::vector<TMeshInstance>> m_instances;
    /// The nodes and visual scenes, any of which can be the top of a skeleton.
    ById<const Element*> m_skeletonTops;
    ById<std::shared_ptr<TSkeleton>> m_skeletons;
};

} // namespace TF50::Collada
