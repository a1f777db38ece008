// The real printer ports: "lpt1.prn" and "lpt2.prn" in the working folder, created when missing and
// appended to. Either may be a pipe, or a link to a pipe or a device.
//
// A port stays open once it has answered, so the reader of a pipe gets all that is printed as one stream.
#pragma once

#include <array>
#include <chrono>

#include "platform/printer_ports.h"
#include "platform/working_folder.h"

namespace platform {

class PrinterFiles final : public PrinterPorts {
public:
    // A printer that takes no byte for as long as `patience` is not responding.
    explicit PrinterFiles(const WorkingFolder& folder,
                          std::chrono::milliseconds patience = std::chrono::seconds(10));
    ~PrinterFiles() override { release_devices(); }

    PrinterStatus status(PrinterPort port) override;
    PrinterStatus write(PrinterPort port, std::string_view& bytes) override;

    // A printer device admits one program at a time, so a parent lets go of it before a child prints.
    void release_devices();

private:
    [[nodiscard]] const FileDescriptor& connect(PrinterPort port);
    [[nodiscard]] bool wait_for_room(const FileDescriptor& file) const;

    const WorkingFolder& folder_;
    std::chrono::milliseconds patience_;
    std::array<FileDescriptor, 2> files_;
};

}  // namespace platform
