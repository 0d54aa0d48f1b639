// How the kind-0 parent brings its pending children out, one at a time with a pause after each, and then turns the
// main actor to face it. Also the spawn step alone, which nothing in the overlay calls.
#include "game/stage_objects.h"
#include "overlays/stage-d/three-child-parent/parent.h"

namespace stage_d::three_child_parent {
namespace {

constexpr Table<u32> steps{0x80109720};
constexpr u32 step_count = 5;
constexpr int child_count = 3, first_child_variant = 4, pause_after_spawn = 72, turn_step = 256;
constexpr int call_8004D604_a0 = 42;
constexpr u8 bit_0x80 = 0x80;  // in the child's +0x28

/// Steps on `step`.
enum Step : u8 {
    waiting,
    spawning,
    pausing,
    computing_target_heading,
    turning,
};

constexpr Ref<Parent> self{s2};
constexpr Ref<Actor> child{v1};
constexpr Int step{v1}, index{s0}, variant{s1};

/// Sets bit 0x80 of the child's +0x28 and child `index`'s spawned bit in child_spawn_flags, and clears its bit of
/// the pending mask.
void mark_spawned(Int bit) {
    child->byte_28() |= bit_0x80;
    bit = 1;
    child_spawn_flags = child_spawn_flags | u8(bit << (variant & 31));
    bit = bit << (index & 31);
    self->pending_child_mask() = u8(self->pending_child_mask() - bit);
}

bool is_pending() { return (self->pending_child_mask() >> (index & 31)) & 1; }

/// Answers 1 once the main actor faces the parent.
Answer spawn_and_turn() {
    constexpr Frame frame{32, 16, s2, ra, s1, s0};
    constexpr Ref<MainActor> main{s1};
    constexpr Int position{s0};

    STORES(0x80119660, 0x8011966C, 0x80119670, 0x80119674, 0x801196DC, 0x801196EC, 0x80119700, 0x8011975C, 0x80119768,
           0x80119774, 0x80119784, 0x801197A4, 0x801197CC, 0x801197D4, 0x801197E8, 0x80119800);
    ROUTINE(0x8011965C, 12) {
        frame.open();
        self = a0;
        step = self->step();
        main = main_actor;
        if (u32(step) >= step_count) goto step_kept;
        BLOCK(0x8011968C, 7);
        JUMP(steps[step])
        CASE(0x801196A8, 4) {
            if (self->signed_countdown() > 0) goto step_kept;
            BLOCK(0x801196B8, 3);
            goto advance;
        }
        CASE(0x8011970C, 1) {  // the lowest pending child that a record can be found for
            index = 0;
            do {
                JOIN(0x80119710, 6);
                a0 = self;
                if (is_pending()) {
                    BLOCK(0x80119728, 3);
                    variant = index + first_child_variant;
                    CALL(spawn_child(a0, variant), 0x80119734, 3);
                    child = v0;
                    a0 = call_8004D604_a0;
                    if (child) {
                        BLOCK(0x801196C4, 16);
                        a1 = 1;
                        a2 = area_number.address;
                        mark_spawned(a3);
                        CALL(resident_8004D604(), 0x80119704, 2);
                        v0 = 1;
                        goto spawned;
                    }
                }
                BLOCK(0x80119740, 4);
                ++index;
            } while (index < child_count);
            BLOCK(0x80119750, 2);
            v0 = 0;
        spawned:
            JOIN(0x80119758, 3);
            v1 = pause_after_spawn;
            if (!v0) {
                self->step() = computing_target_heading;  // no child came out
                goto step_stored;
            }
            BLOCK(0x80119764, 2);
            self->pause_counter() = pause_after_spawn;
        advance:
            JOIN(0x8011976C, 3);
            ++self->step();
            goto step_stored;
        }
        CASE(0x80119778, 7) {
            if (--self->pause_counter() != 0) goto step_kept;
            BLOCK(0x80119794, 5);
            --self->step();
            goto step_stored;
        }
        CASE(0x801197A8, 3) {
            position = main + 0x2C;
            CALL(resident_8006CBA8(position.as<Position>()), 0x801197B4, 7);
            a1 = self->x();  // x and z, then the step, stored as the call is made
            a2 = self->z();
            ++self->step();
            CALL(resident_800782B0(position, a1, a2), 0x801197D0, 6);
            self->target_heading() = v0 & 0xFFF;
            ENTRY(0x801197D8, 4);
            CALL(resident_angle_approach(s16(self->target_heading()), main->heading(), turn_step), 0x801197E8, 6);
            main->heading() = v0;
            if (s16(self->target_heading()) != s16(v0)) goto step_kept;
            BLOCK(0x80119800, 3);
            self->step() = waiting;
            v0 = 1;
            goto done;
        }
        ALSO(0x801197D8);
        END_JUMP
        // A branch that leaves the step byte takes the answer into its delay slot and passes the block below.
        if (false) {
        step_kept:
            v0 = 0;
            goto done;
        }
    step_stored:
        BLOCK(0x8011980C, 1);
        v0 = 0;
    done:
        JOIN(0x80119810, 6);
        return frame.ret();
    }
}

/// Answers 1 when a child came out.
Answer spawn_pending_child() {
    constexpr Frame frame{40, 16, s2, s0, s3, s4, ra, s1};
    constexpr Int base{s3}, one{s4};

    STORES(0x8011ACE0, 0x8011ACE8, 0x8011ACF4, 0x8011ACFC, 0x8011AD04, 0x8011AD08, 0x8011AD48, 0x8011AD58, 0x8011AD6C);
    ROUTINE(0x8011ACDC, 12) {
        frame.open();
        self = a0;
        index = 0;
        base = area_number.address;
        one = 1;
        do {
            JOIN(0x8011AD0C, 6);
            a0 = self;
            if (is_pending()) {
                BLOCK(0x8011AD24, 3);
                variant = index + first_child_variant;
                CALL(spawn_child(a0, variant), 0x8011AD30, 3);
                child = v0;
                a0 = call_8004D604_a0;
                if (child) {
                    BLOCK(0x8011AD3C, 13);
                    a1 = 1;
                    mark_spawned(v0);
                    CALL(resident_8004D604(), 0x8011AD70, 2);
                    v0 = 1;
                    goto done;
                }
            }
            BLOCK(0x8011AD78, 4);
            ++index;
            v0 = 0;
        } while (index < child_count);
    done:
        BLOCK(0x8011AD88, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::three_child_parent

BODY(stage_d, func_8011965C, stage_d::three_child_parent::spawn_and_turn());
BODY(stage_d, func_8011ACDC, stage_d::three_child_parent::spawn_pending_child());
