#include "platform/disk.h"

namespace platform {

std::string folded_file_name(std::string_view name) {
    std::string folded(name.substr(0, name.find_last_not_of(' ') + 1));
    for (char& c : folded) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return folded;
}

}  // namespace platform
