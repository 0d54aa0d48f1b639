// What an object of the second group measures of ref_position: whether it is active at all, the range, whether it faces
// it, and how to aim.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/second-group/second_group.h"

using namespace second_group;

namespace {

constexpr int far_limit = 1500, band_2_limit = 1000, near_limit = 400;

enum Pose { pose_0, pose_1, pose_2 };
constexpr int pose_1_below_distance = 1151, pose_2_below_elevation = 510, pose_1_below_elevation = 850;

constexpr Routine test_active{0x80135388};

constexpr Frame frame{24, 16, s0, ra};
constexpr Ref<SecondGroupObject> self{s0};

bool range_tests_blocked() { return main_actor->half_17E() & MainStatus::blocks_range_tests; }

/// The activity test: answers whether this variant acts, by the byte at 0x1F800207. The table has one more case, which
/// lies in front of these two and is left to the host.
Answer test_active_body() {
    constexpr Table<u32> cases{0x8010A2A8};
    constexpr int case_count = 6, value_7 = 7, value_11 = 11, value_25 = 25;
    constexpr Ref<SecondGroupObject> record{a0};
    constexpr Int k{v1}, n{v1}, active{v0};

    ROUTINE(0x80135388, 5) {
        k = record->variant();
        if (k < case_count) {
            BLOCK(0x8013539C, 7);
            JUMP_OUT(cases[k])
            CASE(0x801353D8, 6) {
                n = scratch_1F800207;
                if (n < value_11) {
                    BLOCK(0x801353F0, 2);
                    active = n == value_7;
                    PASS(0x801353F8, 2, !active);
                    goto finish;
                }
            }
            CASE(0x80135400, 6) {
                active = false;
                if (scratch_1F800207 < value_25) goto finish;
            }
            END_JUMP
        }
        BLOCK(0x80135418, 1);
        active = true;
    finish:
        JOIN(0x8013541C, 2);
        return ret();
    }
}

Answer active_object_service(Routine test) {
    constexpr Int active{v0};

    ROUTINE(0x80135354, 5) {
        frame.open();
        self = a0;
        CALL(test(self), 0x80135368, 2);
        if (active) {
            BLOCK(0x80135370, 2);
            CALL(resident_8007778C(self), 0x80135378);
        }
        BLOCK(0x80135378, 4);
        return frame.ret();
    }
}

/// Answers a Range. `distance` keeps its old value while the main actor blocks range tests or the object is inactive.
Answer distance_band_body() {
    constexpr Int active{v0}, d{v0}, band{v0};
    constexpr Var<s16> distance{v1};

    ROUTINE(0x80134904, 8) {
        frame.open();
        self = a0;
        if (range_tests_blocked()) goto out_of_range;
        BLOCK(0x80134924, 2);
        CALL(test_active(self), 0x8013492C, 2);
        if (!active) goto out_of_range;
        BLOCK(0x8013493C, 19);
        CALL(resident_isqrt(squared_distance(self)), 0x80134988, 6);
        distance = self->distance() = d;
        if (distance > far_limit) {
        out_of_range:
            BLOCK(0x80134934, 2);
            band = Range::out_of_range;
        } else {
            BLOCK(0x801349A0, 2);
            PASS(0x801349A8, 2, distance <= band_2_limit);
            PASS(0x801349B0, 2, distance <= near_limit);
            PASS(0x801349B8, 1, distance > near_limit && distance <= band_2_limit);
            band = distance > band_2_limit ? Range::far : distance > near_limit ? Range::band_2 : Range::near;
        }
        JOIN(0x801349BC, 4);
        return frame.ret();
    }
}

/// Answers (the angle + 0x400) AND 0xFFF: 0x400 for ref_position level with it, smaller for ref_position above it.
Answer measure_elevation_body() {
    constexpr Ref<SecondGroupObject> record{a0};
    constexpr Var<s16> dy{s0}, h{v0};
    constexpr Int a{v0};

    ROUTINE(0x80135230, 28) {
        frame.open();
        {
            const s32 sum = squared_distance(record);  // x and z before y
            dy = ref_position->y() - record->y();
            a0 = sum;
        }
        CALL(resident_isqrt(a0), 0x801352A0, 5);
        CALL(resident_atan2(dy, h), 0x801352B4, 6);
        return frame.ret((a + quarter_turn) & angle_mask);
    }
}

Answer must_turn_body() {
    constexpr Int a{v0}, t{v0}, not_facing{v0};

    ROUTINE(0x801352CC, 8) {
        frame.open();
        self = a0;
        if (!range_tests_blocked()) {
            BLOCK(0x801352EC, 13);
            a0 = s16(ref_position->z() - self->z());
            a1 = s16(ref_position->x() - self->x());
            CALL(resident_atan2(a0, a1), 0x80135320, 6);
            CALL(resident_turn_direction(s16(-a), self->heading(), 0), 0x80135338, 2);
            not_facing = t != 0;
        } else {
            BLOCK(0x80135340, 1);
            not_facing = false;
        }
        JOIN(0x80135344, 4);
        return frame.ret();
    }
}

/// Chooses the pose by the distance in bands 0 and 1 (out of range or far), else by the elevation.
Answer choose_aim_body() {
    constexpr Int b{v0}, pose{v0};
    constexpr Var<s16> e{v0};

    ROUTINE(0x80135194, 5) {
        frame.open();
        self = a0;
        CALL(distance_band(self), 0x801351A8, 3);
        if (b < Range::band_2) {
            BLOCK(0x801351B4, 5);
            pose = self->distance() < pose_1_below_distance ? pose_1 : pose_2;
            PASS(0x801351C8, 2, pose == pose_2);
        } else {
            BLOCK(0x801351D0, 2);
            CALL(measure_elevation(self), 0x801351D8, 5);
            pose = e < pose_2_below_elevation ? pose_2 : e < pose_1_below_elevation ? pose_1 : pose_0;
            PASS(0x801351EC, 3, pose == pose_2);
            PASS(0x801351F8, 2, pose != pose_2);
            PASS(0x80135200, 2, pose == pose_1);
            PASS(0x80135208, 1, pose == pose_0);
        }
        JOIN(0x8013520C, 5);
        self->aim_pose() = pose;
        CALL(set_animation(self, Animation::animation_8 + self->aim_pose(), 4), 0x80135220, 4);
        return frame.ret();
    }
}

/// The watcher's twin, on its variant test.
Answer call_8007778C_if_variant_passes_body() { return active_object_service(test_watcher_variant); }

}  // namespace

BODY(stage_a, func_80134904, distance_band_body());
BODY(stage_a, func_80135194, choose_aim_body());
BODY(stage_a, func_80135230, measure_elevation_body());
BODY(stage_a, func_801352CC, must_turn_body());
BODY(stage_a, func_80137898, must_turn_body());  // the third group's
BODY(stage_a, func_801391C4, must_turn_body());  // the watcher's
BODY(stage_a, func_80135354, active_object_service(test_active));
BODY(stage_a, func_8013900C, call_8007778C_if_variant_passes_body());
BODY(stage_a, func_80135388, test_active_body());
