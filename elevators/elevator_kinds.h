#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "elevators/elevator_calc.h"

namespace zedezuva {

// An item of a kind list with the picture that shows it.
template <class Kind>
struct KindItem {
    std::string_view text;
    Kind kind;
    const char* picture;
};

inline constexpr std::array<KindItem<ElevatorKind>, 3> kElevatorKinds{{
    {"Kayışlı Elevatör", ElevatorKind::Belt, "g1.jpg"},
    {"Tek Zincirli Elevatör", ElevatorKind::SingleChain, "g2.jpg"},
    {"Çift Zincirli Elevatör", ElevatorKind::DoubleChain, "g3.jpg"},
}};

inline constexpr std::array<KindItem<BucketKind>, 3> kBucketKinds{{
    {"Derin Kepçe", BucketKind::Deep, "g6.jpg"},
    {"Sığ Kepçe", BucketKind::Shallow, "g4.jpg"},
    {"V Kepçe", BucketKind::V, "g5.jpg"},
}};

// The item whose text equals `text` exactly (letter case included), or null.
template <class Kind, std::size_t N>
const KindItem<Kind>* findKind(const std::array<KindItem<Kind>, N>& items, std::string_view text) {
    for (const auto& item : items) {
        if (item.text == text) return &item;
    }
    return nullptr;
}

template <class Kind, std::size_t N>
std::optional<Kind> kindOf(const std::array<KindItem<Kind>, N>& items, std::string_view text) {
    const auto* item = findKind(items, text);
    return item ? std::optional<Kind>(item->kind) : std::nullopt;
}

}  // namespace zedezuva
