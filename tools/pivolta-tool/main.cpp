/*
 * Runs the registered command named by the first argument and returns its result as the exit code.
 */
#include "ToolCommand.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace tool {
std::vector<ToolCommand>& toolCommands() {
    // Built on the first call, so it can be used even during static initialisation.
    static std::vector<ToolCommand> commands;
    return commands;
}
}  // namespace tool

static void printUsage() {
    // A copy, so sorting leaves the registered order alone.
    auto commands = tool::toolCommands();
    std::sort(commands.begin(), commands.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    std::fprintf(stderr, "usage: pivolta-tool COMMAND ARGS...\n\ncommands:\n");
    for (const auto& c : commands)
        std::fprintf(stderr, "  %.*s %.*s\n", int(c.name.size()), c.name.data(),
                     int(c.usage.size()), c.usage.data());
}

int main(int argc, char** argv) {
    if (argc < 2 || std::string_view(argv[1]) == "--help") {
        printUsage();
        return argc < 2 ? 2 : 0;
    }
    // The command sees its own name as argv[0], with argc one lower to match.
    for (const auto& c : tool::toolCommands())
        if (c.name == argv[1]) return c.run(argc - 1, argv + 1);
    std::fprintf(stderr, "pivolta-tool: unknown command '%s'\n", argv[1]);
    printUsage();
    return 2;
}
