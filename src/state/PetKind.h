// The four pets. A kind's number is that of its pet room.
#pragma once

#include <array>
#include <string_view>

enum class PetKind { Cat = 1, Dog, Lion, Tiger };

inline constexpr std::array kPetKinds{PetKind::Cat, PetKind::Dog, PetKind::Lion, PetKind::Tiger};

constexpr int petNumber(PetKind kind) {
    return static_cast<int>(kind);
}

/// The pet of room 1 to 4. Any other number, such as that of a fresh save, gives the cat.
constexpr PetKind petKindOf(int number) {
    return number >= 1 && number <= 4 ? static_cast<PetKind>(number) : PetKind::Cat;
}

/// The word from which the names of its pictures, animations and sounds are formed.
constexpr std::string_view petWord(PetKind kind) {
    constexpr std::array<std::string_view, 4> kWords{"cat", "dog", "lion", "tiger"};
    return kWords[petNumber(kind) - 1];
}
