#include "framework/navigation/navgraphfile.h"

#include "core/foundation/files/file.h"
#include "core/foundation/files/xmldocument.h"
#include "framework/navigation/navgraph.h"

namespace ZKT::Core::GraphNavigation {
namespace {

TString Attribute(const TiXmlElement& element, const char* name)
{
    return element.Attribute(name);
}

void SetNumber(TiXmlElement& element, const char* name, double value)
{
    element.SetAttribute(name, TString::Format("%g", value).CStr());
}

} // namespace

bool NavGraphFile::Load(const TString& name, NavGraph& graph)
{
    TiXmlDocument document;
    if (!document.LoadFile(name)) {
        return false;
    }
    const TiXmlElement& root = *document.RootElement();
    for (const TiXmlElement* const node : ChildElements(root.FirstChildElement("Nodes"))) {
        const TVec2 position{Attribute(*node, "X").ToFloat(), Attribute(*node, "Y").ToFloat()};
        graph.AddNode({graph.NextNodeIndex(), position});
    }
    for (const TiXmlElement* const edge : ChildElements(root.FirstChildElement("Edges"))) {
        const double cost = Attribute(*edge, "Cost").ToInt();
        graph.AddEdge({Attribute(*edge, "From").ToInt(), Attribute(*edge, "To").ToInt(), cost});
    }
    return true;
}

bool NavGraphFile::Save(const TString& name, const NavGraph& graph)
{
    TiXmlDocument document;
    TiXmlElement& root = *document.NewElement("Graph");
    document.InsertEndChild(&root);
    TiXmlElement& nodes = *root.InsertNewChildElement("Nodes");
    TiXmlElement& edges = *root.InsertNewChildElement("Edges");
    for (int index = 0; index < graph.NodeCount(); ++index) {
        const TVec2 position = graph.GetNode(index).GetPosition();
        TiXmlElement& node = *nodes.InsertNewChildElement("Node");
        SetNumber(node, "X", position.x);
        SetNumber(node, "Y", position.y);
        for (const GraphEdge& edge : graph.GetEdges(index)) {
            TiXmlElement& element = *edges.InsertNewChildElement("Edge");
            element.SetAttribute("From", edge.GetFrom());
            element.SetAttribute("To", edge.GetTo());
            SetNumber(element, "Cost", edge.GetCost());
        }
    }
    TFile file;
    return file.Open(name, FileMode::Write) && document.Print(file) && file.Close();
}

} // namespace ZKT::Core::GraphNavigation
