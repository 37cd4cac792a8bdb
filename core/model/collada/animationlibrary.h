#pragma once

#include <memory>
#include <vector>

namespace TF50 {
class TAnimation;
}

namespace TF50::Collada {

class Document;
class TColladaSourceStore;

/// Makes one skeletal animation, named "animation", of each library that animates the whole matrix of a node.
/// The keys are taken to be evenly spaced: of their times, only the latest is kept, as the duration.
std::vector<std::shared_ptr<TAnimation>> ImportAnimations(Document& document, TColladaSourceStore& sources);

} // namespace TF50::Collada
