#pragma once
// pivolta-tool is a set of independent commands. Each command lives in its own
// cmd_*.cpp file and registers itself with a static ToolCommandRegistration;
// main.cpp only dispatches by name.
#include <string_view>
#include <vector>

namespace tool {

struct ToolCommand {
    std::string_view name;
    std::string_view usage;  // arguments after the name, for --help
    int (*run)(int argc, char** argv);  // argv[0] is the command name
};

std::vector<ToolCommand>& toolCommands();

struct ToolCommandRegistration {
    explicit ToolCommandRegistration(ToolCommand command) { toolCommands().push_back(command); }
};

}  // namespace tool
