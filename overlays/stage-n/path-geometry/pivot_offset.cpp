// The pivot offset: it moves a transform's translation as far as turning a pivot point by an angle moves that point,
// then moves it along the transform's second axis by minus the pivot's y and the actor's further offset. The pivot
// is the size of the offsets of the path actor's part template 1, plus 23 in y and 29 in z.
#include "game/game.h"
#include "game/stage-n/path_actor.h"
#include "game/stage-n/routines.h"

namespace stage_n::path_geometry {
namespace {

// The pivot: the y and z offsets of part template 1.
constexpr Cell<s16> template_y = part_template_table[1]->offset_y(), template_z = part_template_table[1]->offset_z();
constexpr s32 y_addend = 23, z_addend = 29;

constexpr Ref<PathActor> self{s0};
constexpr Ref<Matrix> shifted{s1};
constexpr Int angle{s2}, pivot_z{s3}, pivot_y{s4}, kept_result{s5}, u{s6};
constexpr Int w{v1}, v{v1}, product{t0}, element{t1};

s32 magnitude(s32 value) { return value < 0 ? -value : value; }

/// translation[row] += (the row's element in `column` · amount) >> 12.
void move_along(int row, int column, Int amount) {
    element = shifted->element(row, column);
    product = mul(element, amount) >> 12;
    shifted->translation()->component(row) += product;
}

Answer apply_pivot_offset() {
    constexpr Frame frame{56, 0x18, s0, s1, s2, s3, s4, s5, s6, ra};

    ROUTINE(0x8010BBB8, 28) {
        frame.open();
        self = a0;
        shifted = a1;
        angle = a2;
        v0 = template_z;
        pivot_z = magnitude(v0) + z_addend;
        v0 = template_y;
        pivot_y = magnitude(v0) + y_addend;
        if (angle < 0) pivot_z = -pivot_z;
        CALL(resident_cos(angle), 0x8010BC28, 3);
        kept_result = v0;
        CALL(resident_sin(angle), 0x8010BC34, 10);
        {
            const s32 cosine_part = mul(kept_result, pivot_z);
            u = (cosine_part + mul(v0, pivot_y)) >> 12;
        }
        u -= pivot_z;
        CALL(resident_sin(angle), 0x8010BC5C, 3);
        kept_result = v0;
        CALL(resident_cos(angle), 0x8010BC68, 97);
        {
            const s32 cosine_part = mul(v0, pivot_y);
            w = ((cosine_part - mul(kept_result, pivot_z)) >> 12) - pivot_y;
        }
        for (int row = 0; row < 3; ++row) {
            move_along(row, 2, u);
            move_along(row, 1, w);
        }
        v0 = template_y;
        v = -(magnitude(v0) + y_addend) - self->further_offset();
        for (int row = 0; row < 3; ++row) move_along(row, 1, v);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_n::path_geometry

BODY(stage_n, func_8010BBB8, stage_n::path_geometry::apply_pivot_offset());
