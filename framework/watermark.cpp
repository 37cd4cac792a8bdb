#include "framework/watermark.h"

#include "core/foundation/files/xmldocument.h"

namespace ZKT::Core {

TF50::TString GetWatermarkText()
{
    TF50::TiXmlDocument document;
    if (!document.LoadFile("__zkt/watermark.xml")) {
        return {};
    }
    const TF50::TiXmlElement& root = *document.RootElement();
    return std::string_view(root.Name()) == "ZKT" ? root.GetText() : "";
}

} // namespace ZKT::Core
