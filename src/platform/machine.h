// All that a program knows of the world outside it. Tests put fakes in these six places.
#pragma once

#include "platform/console.h"
#include "platform/disk.h"
#include "platform/keyboard.h"
#include "platform/printer_ports.h"
#include "platform/programs.h"
#include "platform/video.h"

namespace platform {

struct Machine {
    Disk& disk;
    Video& video;
    Keyboard& keyboard;
    Console& console;
    Programs& programs;
    PrinterPorts& printers;
};

}  // namespace platform
