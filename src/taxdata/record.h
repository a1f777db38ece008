// What all records have in common: they are made of text slots, and their bytes go to disk as they are.
#pragma once

#include <array>
#include <cstring>
#include <optional>
#include <string_view>
#include <type_traits>

#include "toolkit/text/amount.h"
#include "toolkit/text/slot.h"

namespace taxdata {

using toolkit::Amount;
using toolkit::CheckBox;
using toolkit::Date;
using toolkit::Slot;
using toolkit::Ssn;
using toolkit::Text;

// Bytes and nothing else: no padding, no pointers, no byte order.
template <typename T>
concept Record = std::has_unique_object_representations_v<T> && alignof(T) == 1;

template <Record T>
[[nodiscard]] std::string_view bytes_of(const T& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

// The record that begins at `offset`; nothing unless all of it is there.
template <Record T>
[[nodiscard]] std::optional<T> record_at(std::string_view bytes, std::size_t offset = 0) {
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) return std::nullopt;
    T record;
    std::memcpy(static_cast<void*>(&record), bytes.data() + offset, sizeof record);
    return record;
}

}  // namespace taxdata
