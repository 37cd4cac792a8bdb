#pragma once

#include "core/foundation/tstring.h"

#include <tinyxml2.h>

#include <vector>

namespace TF50 {

class TFile;

using TiXmlElement = tinyxml2::XMLElement;

/// A TinyXML-2 document that loads and prints through the file layer. White space in texts is collapsed.
class TiXmlDocument : public tinyxml2::XMLDocument {
public:
    TiXmlDocument();

    /// Reads plain or "ZXML"-compressed XML. On failure the document is empty; damage is logged, a missing
    /// file is not. After a success RootElement() is never null.
    bool LoadFile(const TString& name);

    /// Writes the document as indented text.
    bool Print(TFile& file) const;
};

/// The child elements in document order, all or those of one name. A null parent has none.
std::vector<const TiXmlElement*> ChildElements(const tinyxml2::XMLNode* parent, const char* name = nullptr);

} // namespace TF50
