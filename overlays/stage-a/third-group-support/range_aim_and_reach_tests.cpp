// The reference-position range, aim and reach tests of an object of the third group: the entry by elevation, the range
// band, the variant limit test and the reach test.
#include "overlays/stage-a/third-group/third_group.h"

using namespace third_group;

namespace {

/// The band of t = (angle + 1024) & 0xFFF: 0 below 510, then 1 to 4 from 510, 850, 1191 and 1531 on.
constexpr int elevation_band(s32 angle) {
    const s32 t = (angle + quarter_turn) & angle_mask;
    return (t >= 510) + (t >= 850) + (t >= 1191) + (t >= 1531);
}

Answer aim_by_elevation() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr int first_entry = 7;  // of the entries 7 to 11
    constexpr Ref<ThirdGroupObject> self{s1};
    constexpr Var<s16> dy{s0}, distance{v0};
    constexpr Int angle{v0};

    ROUTINE(0x8013731C, 30) {
        frame.open();
        self = a0;
        a0 = squared_distance(self);
        dy = ref_position->y() - self->y();
        CALL(resident_isqrt(a0), 0x80137394, 5);
        CALL(resident_atan2(dy, distance), 0x801373A8, 16);
        CALL(resident_80077C40(self, animation_set, first_entry + elevation_band(angle)), 0x801373FC, 5);
        return frame.ret();
    }
}

constexpr s32 range_at(s32 distance) {
    if (distance > 1600) return Range::far;
    return distance > 720 ? Range::middle : distance > 640 ? Range::band_1 : Range::near;
}

/// Answers a Range. `distance` keeps its old value while main_actor's bits 0x8200 block the test or byte 0x1F800207
/// differs from its +0x2A.
Answer distance_band_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ThirdGroupObject> self{s0};
    constexpr Int root{v0}, range{v0};

    ROUTINE(0x80137500, 8) {
        frame.open();
        self = a0;
        IF (!(main_actor->flag_halfword() & MainStatus::blocks_range_tests),
            AND(0x80137520, 6, scratch_code_byte == self->byte_2A())) {
            BLOCK(0x8013753C, 19);
            CALL(resident_isqrt(squared_distance(self)), 0x80137588, 12);
            range = range_at(self->distance() = root);
        } else {
            range = 0;  // the guards answer 0
        }
        BLOCK(0x801375C4, 4);
        return frame.ret();
    }
}

/// The variant limit test: resident_8007778C, unless the test of the variant returns 0 first.
bool passes_variant_limits(Ptr<ThirdGroupObject> self) {
    SELECT(self->variant())
    WHEN(0, 1) return scratch_code_byte < 11 && ref_position->x() >= 9200;
    WHEN(2) return ref_position->y() >= -5500;
    WHEN(3) return scratch_code_byte >= 7;
    return true;
}

Answer variant_limit_test() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<ThirdGroupObject> self{a0};
    constexpr Int passes{v0};

    ROUTINE(0x80137920, 18) {
        frame.open();
        if ((passes = passes_variant_limits(self))) {
            BLOCK(0x801379A4, 2);
            CALL(resident_8007778C(self), 0x801379AC);
        }
        BLOCK(0x801379AC, 4);
        return frame.ret();
    }
}

/// The reach test: a distance test whose preconditions and limit come from main_actor, against the range last measured.
Answer reach_test() {
    constexpr int first_short_reach_value = 6, last_short_reach_value = 8, short_reach = 600, long_reach = 1000;
    constexpr Ref<ThirdGroupObject> self{a0};
    constexpr Ref<MainActor> main_actor_record{a1};
    constexpr Int page{v0}, reach{v1};

    ROUTINE(0x80137A90, 4) {
        if (self->byte_5E()) {
            BLOCK(0x80137AA0, 2);
            return ret(false);
        }
        page = main_actor_page;
        BLOCK(0x80137AA8, 6);
        main_actor_record = page + (main_actor.address - main_actor_page);
        IF (main_actor_record->byte_147() == self->direction_byte_BE(),
            OR(0x80137AC0, 5, !(main_actor_record->byte_146() & 1))) {
            BLOCK(0x80137B10, 2);
            return ret(false);
        }
        BLOCK(0x80137AD4, 14);
        reach = is_between(main_actor_record->byte_176(), first_short_reach_value, last_short_reach_value) ? short_reach
                                                                                                           : long_reach;
        return ret(self->distance() <= reach);
    }
}

}  // namespace

BODY(stage_a, func_8013731C, aim_by_elevation());
BODY(stage_a, func_80137500, distance_band_body());
BODY(stage_a, func_80137920, variant_limit_test());
BODY(stage_a, func_80137A90, reach_test());
