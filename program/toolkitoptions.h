// The toolkit's own command-line options, which the program passes on to it.
#pragma once

#include <span>

struct ToolkitOption
{
    const char *name;  // without its dashes: Qt takes -name and --name alike
    const char *value; // what follows it, for the help; none for a switch
    const char *help;
    bool choosesDisplay = false; // meaningless when no window is opened
};

[[nodiscard]] std::span<const ToolkitOption> toolkitOptions();
