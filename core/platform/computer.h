#pragma once

#include <string>
#include <vector>

namespace TF50 {

struct ComputerFact {
    std::string name;
    std::string value;
};

/// The system, processor, memory, display and OpenGL driver; nothing that names the computer or its user.
/// The calling thread needs a current OpenGL context.
std::vector<ComputerFact> DescribeComputer();

/// The id that the system gave this installation, or an empty text. It is confidential: pass on only a hash.
std::string ReadSystemMachineId();

} // namespace TF50
