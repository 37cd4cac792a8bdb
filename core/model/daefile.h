#pragma once

#include "core/model/containerfileimpl.h"

namespace TF50 {

/// A Collada document as a container. One that can be read only in part counts as failed, and holds that
/// part.
class TDaeFile final : public TContainerFileImpl {
    TF50_CLASS(TDaeFile, TContainerFileImpl);

    using TContainerFileImpl::TContainerFileImpl;

private:
    bool Read(const TString& path, TContainerContents& contents) override;
};

} // namespace TF50
