#include "platform/disk.h"

namespace platform {

std::string typed_file_name(std::string_view name) {
    return std::string(name.substr(0, name.find_last_not_of(' ') + 1));
}

std::string folded_file_name(std::string_view name) {
    std::string folded = typed_file_name(name);
    for (char& c : folded) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return folded;
}

}  // namespace platform
