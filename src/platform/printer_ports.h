// The two printer ports.
#pragma once

#include <string_view>

namespace platform {

enum class PrinterPort { lpt1 = 0, lpt2 = 1 };

enum class PrinterStatus { ready, out_of_paper, not_responding };

class PrinterPorts {
public:
    virtual ~PrinterPorts() = default;

    // Never waits.
    [[nodiscard]] virtual PrinterStatus status(PrinterPort port) = 0;

    // Takes what it has sent off the front of `bytes`, so that after a failure the rest can be sent again.
    [[nodiscard]] virtual PrinterStatus write(PrinterPort port, std::string_view& bytes) = 0;
};

}  // namespace platform
