#include "core/model/daefile.h"

#include "core/foundation/files/filesystem.h"
#include "core/foundation/files/xmldocument.h"
#include "core/foundation/log.h"
#include "core/model/collada/colladaimporter.h"

namespace TF50 {

bool TDaeFile::Read(const TString& path, TContainerContents& contents)
{
    if (!FileExists(path)) {
        return false;
    }
    TiXmlDocument document;
    if (!document.LoadFile(path)) {
        Log("ERROR: Collada File %s has no root element.", GetFileName());
        return false;
    }
    if (std::string_view(document.RootElement()->Name()) != "COLLADA") {
        Log("ERROR: Collada File %s missing 'COLLADA' element.", GetFileName());
        return false;
    }

    const TColladaImporter importer(GetBaseName(), *document.RootElement());
    contents = importer.GetContents();
    RegisterContents();
    return importer.Succeeded();
}

} // namespace TF50
