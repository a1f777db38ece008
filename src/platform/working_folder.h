// The real disk: the folder that the program was started in.
#pragma once

#include <functional>

#include "platform/disk.h"
#include "platform/file_descriptor.h"

struct dirent64;

namespace platform {

class WorkingFolder final : public Disk {
public:
    explicit WorkingFolder(const char* path = ".");

    // Keeps the folder for this process until it ends, however it ends. False when another has it.
    [[nodiscard]] bool claim();

    // The name as it is spelt on the disk, in whatever case of its letters, or as given when there is none.
    [[nodiscard]] std::string actual_name(std::string_view name) const;

    // For the calls of the operating system that take a folder and a name.
    [[nodiscard]] int descriptor() const { return folder_.get(); }

    FileContents read(std::string_view name) override;
    FileStatus write(std::string_view name, std::string_view bytes) override;
    FileStatus rename(std::string_view old_name, std::string_view new_name) override;
    FileStatus replace(std::string_view source, std::string_view target) override;
    FileStatus remove(std::string_view name) override;
    bool exists(std::string_view name) override;
    std::vector<std::string> list() override;
    std::uint32_t free_bytes() override;

private:
    [[nodiscard]] bool has_entry(const std::string& exact_name) const;
    // Unlike !has_entry, false when the folder cannot be looked into.
    [[nodiscard]] bool is_surely_absent(const std::string& exact_name) const;
    [[nodiscard]] std::vector<std::string> entries() const;
    void for_each_entry(const std::function<void(const dirent64&)>& visit) const;

    FileDescriptor folder_;
};

}  // namespace platform
