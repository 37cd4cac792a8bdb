#include "app/startup.h"
#include "core/foundation/settingsxml.h"

int main(int argc, char** argv)
{
    TF50::LoadSettingsXml();
    ZKT::Nuvra::SetGameIdentity();
    return TF50::EngineMain(argc, argv, ZKT::Nuvra::MakeGameCallbacks());
}
