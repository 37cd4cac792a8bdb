#include "core/foundation/settings.h"
#include "tests/core/foundation/probe/probegame.h"

int main(int argc, char** argv)
{
    TF50::SetSetting("gamename", "Probe");
    return TF50::EngineMain(argc, argv, TF50::Test::MakeProbeGame());
}
