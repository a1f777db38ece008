// The fixed text slots that records are made of.
//
// A slot of N bytes holds up to N - 1 characters and then zero bytes. Reading stops inside the slot even
// when a damaged file left it unterminated. Writing cuts the text to fit and zeroes the rest, so that
// nothing of an earlier text stays hidden behind the new one.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace toolkit {

namespace detail {
std::string_view read_slot(std::span<const char> bytes);
void write_slot(std::span<char> bytes, std::string_view text);
}  // namespace detail

template <std::size_t Bytes>
class Slot {
public:
    static constexpr int kCapacity = Bytes - 1;

    Slot() = default;
    explicit Slot(std::string_view text) { set(text); }

    [[nodiscard]] std::string_view text() const { return detail::read_slot(bytes_); }
    [[nodiscard]] bool empty() const { return text().empty(); }
    operator std::string_view() const { return text(); }

    void set(std::string_view text) { detail::write_slot(bytes_, text); }
    void clear() { set({}); }

    friend bool operator==(const Slot&, const Slot&) = default;

private:
    friend class SlotRef;
    std::array<char, Bytes> bytes_{};
};

// A slot of any size, for the tables that point into records. The default one holds nothing.
class SlotRef {
public:
    SlotRef() = default;
    template <std::size_t Bytes>
    SlotRef(Slot<Bytes>& slot) : bytes_(slot.bytes_) {}

    [[nodiscard]] int capacity() const { return bytes_.empty() ? 0 : static_cast<int>(bytes_.size()) - 1; }
    [[nodiscard]] std::string_view text() const { return detail::read_slot(bytes_); }
    [[nodiscard]] bool empty() const { return text().empty(); }
    operator std::string_view() const { return text(); }

    void set(std::string_view text) const { detail::write_slot(bytes_, text); }
    void clear() const { set({}); }

    // Whether this is that very field of its record, whatever it holds.
    template <std::size_t Bytes>
    [[nodiscard]] bool is(const Slot<Bytes>& slot) const {
        return bytes_.data() == slot.bytes_.data();
    }
    template <typename... Slots>
    [[nodiscard]] bool is_one_of(const Slots&... slots) const {
        return (is(slots) || ...);
    }

private:
    std::span<char> bytes_;
};

// A slot for up to that many characters.
template <std::size_t Characters>
using Text = Slot<Characters + 1>;

using Amount = Text<10>;   // right-justified; empty when nothing was entered
using CheckBox = Text<1>;  // marked by "x" or "X"
using Date = Text<8>;      // m/d/yy to mm/dd/yy
using Ssn = Text<11>;      // nine digits, usually with dashes

}  // namespace toolkit
