// An open file of the operating system, closed with its owner.
#pragma once

#include <string_view>
#include <utility>

namespace platform {

class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int number) : number_(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~FileDescriptor();

    [[nodiscard]] bool is_open() const { return number_ >= 0; }
    [[nodiscard]] int get() const { return number_; }

private:
    int number_ = -1;
};

// Writes until `bytes` is used up. After a failure `bytes` holds the rest and errno the reason.
[[nodiscard]] bool write_all(int file, std::string_view& bytes);

}  // namespace platform
