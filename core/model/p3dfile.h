#pragma once

#include "core/model/containerfileimpl.h"

namespace TF50 {

/// The engine's own model file: one protocol-buffers message, whose schema is in "proto/". A file that does
/// not parse yields nothing; an element that cannot be built is left out.
class TP3dFile final : public TContainerFileImpl {
    TF50_CLASS(TP3dFile, TContainerFileImpl);

    using TContainerFileImpl::TContainerFileImpl;

private:
    bool Read(const TString& path, TContainerContents& contents) override;
};

} // namespace TF50
