// A working folder in memory that can report any free space and fail any operation.
#pragma once

#include <functional>
#include <limits>
#include <map>

#include "platform/disk.h"

namespace testing_support {

class FakeDisk final : public platform::Disk {
public:
    enum class Operation { read, write, rename, replace, remove };

    std::map<std::string, std::string> files;
    std::uint32_t free_space = std::numeric_limits<std::uint32_t>::max();

    // Asked before each operation, with the name of the file that it would read or change.
    // A write that fails leaves half of its bytes behind.
    std::function<bool(Operation, std::string_view name)> should_fail;

    // Fails the operation that has `earlier` others before it, counted from now.
    void fail_after(int earlier);
    // Fails that one and all that follow, as when the program is killed or the power goes.
    void die_after(int earlier);
    [[nodiscard]] int failures() const { return failures_; }

    platform::FileContents read(std::string_view name) override;
    platform::FileStatus write(std::string_view name, std::string_view bytes) override;
    platform::FileStatus rename(std::string_view old_name, std::string_view new_name) override;
    platform::FileStatus replace(std::string_view source, std::string_view target) override;
    platform::FileStatus remove(std::string_view name) override;
    bool exists(std::string_view name) override;
    std::vector<std::string> list() override;
    std::uint32_t free_bytes() override { return free_space; }

private:
    bool fails(Operation operation, std::string_view name);
    platform::FileStatus move(std::string_view source, std::string_view target);
    [[nodiscard]] std::string actual_name(std::string_view name) const;

    int failures_ = 0;
};

}  // namespace testing_support
