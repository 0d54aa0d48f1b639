// Vectors and matrices in guest memory.
#pragma once

#include "runtime/values.h"

using namespace psx;

struct ShortVector : Record {
    static constexpr u32 size = 8;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
    FIELD(s16, half_06, 6)
    FIELD(u32, xy_word, 0)
    FIELD(u32, z_word, 4)
};

struct Vector : Record {
    static constexpr u32 size = 16;  // a table of them has a padding word after each
    FIELD(s32, x, 0)
    FIELD(s32, y, 4)
    FIELD(s32, z, 8)
    /// x, y or z by number.
    constexpr psx::Cell<s32> component(int axis) const { return axis == 0 ? x() : axis == 1 ? y() : z(); }
};

/// Three halfwords without padding: the entries of a table, or a record's three halves, that are no matrix's rows.
struct ShortTriple : Record {
    static constexpr u32 size = 6;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
};

/// A row of a matrix's rotation: three halfwords without padding.
struct MatrixRow : ShortTriple {};

/// A 4.12 rotation and a translation.
struct Matrix : Record {
    static constexpr u32 size = 32;
    ARRAY(MatrixRow, row, 0x00)
    NESTED(Vector, translation, 0x14)
    Cell<s16> element(int row, int column) const { return Cell<s16>{address + 6 * row + 2 * column}; }
    /// Words 0 to 4 hold the rotation, 5 to 7 the translation.
    Cell<u32> packed(int i) const { return Cell<u32>{address + 4 * i}; }
    /// Copies all eight words, in order, to another matrix.
    void copy_to(Ptr<Matrix> to) const {
        for (int i = 0; i != 8; ++i) to->packed(i) = packed(i);
    }
};

/// A 16.16 position; x, y and z are its whole parts.
struct Position : Record {
    static constexpr u32 size = 12;
    FIELD(s16, x, 2)
    FIELD(s16, y, 6)
    FIELD(s16, z, 10)
    FIELD(s16, half_0A, 10)  // where its role is not known
    FIELD(s32, fine_x, 0)
    FIELD(s32, fine_y, 4)
    FIELD(s32, fine_z, 8)
};
