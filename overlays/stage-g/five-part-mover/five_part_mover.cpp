// The five-part mover's lifecycle driver and set-up, and the slide and bounces of its variant-0 worker.
#include "overlays/stage-g/five-part-mover/five_part_mover.h"

#include "game/camera.h"
#include "game/compare_tree.h"
#include "game/scratchpad.h"
#include "game/stage_objects.h"

namespace stage_g::five_part_mover {
namespace {

// These numbers go to the resident calls and the object's fields just as they stand. The four size
// values are stored once, at set-up, whichever variant the object has.
constexpr u8 call_80051B04_a1 = 12;
constexpr s16 value_300 = 300, value_600 = 600, value_180 = 180, value_360 = 360;
// The wait is counted in calls of the worker. The speed is in 1/256 units a call: 0x5000 x 256 is
// 0x500000, which is 80.0 in a 16.16 coordinate.
constexpr s16 wait_frames = 60, slide_speed = 0x5000;
// Both are in the same 1/256 units as the speed, so 0x380 (896) adds 3.5 units a call to the fall
// and 3584 adds 14.0. The first serves the first bounce; later ones use multiples of the second.
constexpr s16 y_acceleration_start = 0x380, y_acceleration_step = 3584;
constexpr u8 sub_state_after_bounces = 4;  // sub-states 1 to 3 bounce
constexpr u8 stage_state_2 = 2;            // main_actor's stage state byte when variant 1 is triggered
constexpr u8 table_installed = 2;

constexpr Array<PartDescription> part_table{0x8012A160};
constexpr u32 state_table = 0x8012A194;
// The driver calls its workers by guest address. The first is the routine bound at the end of this
// file as func_8011AC40, so that address and the BODY line must agree.
constexpr Routine variant_0_worker{0x8011AC40}, move_along_plus_x{0x8011AEF0}, move_along_minus_x{0x8011B1FC};

// a0: the object. One call does one lifecycle stage: set-up builds the parts and places the
// object, running hands over to the worker for the variant and state, and ending gives the object
// to resident_8007A624. Set-up and ending skip the tail, so resident_800517F8 is reached only from
// running calls.
Answer five_part_mover_driver() {
    constexpr Frame frame{40, 16, s1, ra, s3, s2, s0};
    constexpr Ref<FivePartMover> self{s1}, slot{s2};
    constexpr Cursor<PartDescription> entry{s0};
    constexpr Int lifecycle{a1}, index{s3}, variant{v1}, running_variant{a0}, state{v1}, x_half{v0};
    constexpr Ref<Part> part{v0};

    STORES(0x8011B5C8, 0x8011B5D0, 0x8011B5D4, 0x8011B5D8, 0x8011B5DC, 0x8011B624, 0x8011B644, 0x8011B64C, 0x8011B65C,
           0x8011B660, 0x8011B670, 0x8011B688, 0x8011B694, 0x8011B6A0, 0x8011B6AC, 0x8011B6B4, 0x8011B6B8, 0x8011B6BC,
           0x8011B6C0, 0x8011B6EC, 0x8011B6F4, 0x8011B6FC, 0x8011B704, 0x8011B70C, 0x8011B710, 0x8011B714, 0x8011B71C,
           0x8011B750, 0x8011B75C, 0x8011B760, 0x8011B768, 0x8011B774, 0x8011B814, 0x8011B81C, 0x8011B824, 0x8011B828,
           0x8011B834, 0x8011B838, 0x8011B854);
    ROUTINE(0x8011B5C4, 11) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle_byte();
        v0 = u32(lifecycle) < 2;
        RUN(0x8011B5F0, 0x8011B61C, section::pass_tree_of_four(lifecycle));
        SELECT(lifecycle)
        WHEN(Life::set_up) {
            v0 = part_total;
            BLOCK(0x8011B624, 7);
            self->part_count() = part_total;
            // The loop below uses each answer of resident_8007AAE8 without testing it, so the
            // count has to be checked before any part is asked for. With fewer than five the
            // object goes straight to ending and is handed over on its next call, having no parts.
            if (object_stack_count < part_total) {
                BLOCK(0x8011B640, 2);
                self->lifecycle_byte() = Life::ending;
                goto finish;
            }
            BLOCK(0x8011B648, 11);
            self->byte_09() = part_total;
            {
                // The lifecycle byte moves on before the parts exist, but nothing here acts on it
                // until the next call, when the object is fully built.
                const u8 next = self->lifecycle_byte() + 1;
                const u8 count = self->part_count();
                index = 0;
                self->byte_0D() = 0;
                self->byte_0B() = 0;
                self->lifecycle_byte() = next;
                if (!(u32(lifecycle) < count)) goto placed;
            }
            BLOCK(0x8011B674, 3);
            entry = part_table.address;
            // slot is the object's own address moved on by 4 bytes a pass, so part(0) seen through
            // it is part 0, 1, 2 and so on of the object. It is a true object pointer only on the
            // first pass, and no other field may be reached through it later.
            slot = self;
            do {
                JOIN(0x8011B680, 2);
                index = index + 1;
                // index has already been raised here, so the test at the bottom compares the
                // number of parts built with the count: it reads 1 after the first pass, and 5
                // ends the loop.
                CALL(resident_8007AAE8(), 0x8011B688, 18);
                slot->part(0) = part;
                // The description's order differs from the part's: its halves 0, 2, 4 and 6 go to
                // part halves 6, 0, 2 and 4. The remaining half, +0x08, is passed to
                // resident_80051B04.
                part->half_06() = entry->half_00();
                part->half_00() = entry->half_02();
                part->half_02() = entry->half_04();
                {
                    const s16 half_06 = entry->half_06();
                    part->half_08() = 0;
                    part->half_0A() = 0;
                    part->angle_0C() = 0;
                    part->half_04() = half_06;
                }
                a2 = entry->half_08();
                slot = word(slot) + 4;
                CALL(resident_80051B04(part, call_80051B04_a1, a2), 0x8011B6D0, 5);
                entry = word(entry) + PartDescription::size;
            } while (s32(index) < s32(self->part_count()));
        placed:
            BLOCK(0x8011B6E4, 15);
            variant = self->variant();
            self->kind_active_byte() = 1;
            self->size_value_80() = value_300;
            self->size_value_82() = value_600;
            self->size_value_84() = value_180;
            self->size_value_86() = value_360;
            self->angle_58() = 0;
            self->heading() = 0;
            self->angle_54() = 0;
            // Variant 0 starts at x 14500, where its slide begins. A variant other than 0 or 1
            // leaves with its position unwritten.
            if (variant == 0) {
                BLOCK(0x8011B734, 2);
                x_half = x_half_14500;
                goto place_x;
            }
            BLOCK(0x8011B720, 3);
            if (variant != 1) {
                BLOCK(0x8011B72C, 2);
                goto finish;
            }
            BLOCK(0x8011B73C, 4);
            // Variant 1 normally stands at 11264, the x where variant 0's slide ends, so an object
            // set up afresh matches one that has changed over from variant 0. The state byte isn't
            // written on this path.
            x_half = stop_x_half;
            if (progress_800BF871 == second_sequence_start) {
                BLOCK(0x8011B74C, 5);
                self->x() = x_half_14500;
                // With the progress byte at 8 the trigger state is skipped: the object starts back
                // at 14500 and moves along -x on its next call.
                self->state() = moving_along_minus_x;
                goto place_y;
            }
        place_x:
            BLOCK(0x8011B760, 1);
            self->x() = x_half;
        place_y:
            JOIN(0x8011B764, 5);
            self->y() = bounce_level_half;
            self->z() = z_half_11650;
            goto finish;
        }
        WHEN(Life::running) {
            BLOCK(0x8011B778, 4);
            running_variant = self->variant();
            // Both variants keep their state in the same byte with different meanings: 2 is the
            // slide and bounces in variant 0 but the move along -x in variant 1. The variant must
            // therefore be tested before the state.
            if (running_variant == 0) {
                BLOCK(0x8011B798, 2);
                CALL(variant_0_worker(self), 0x8011B7A0, 2);
                goto tail;
            }
            BLOCK(0x8011B788, 2);
            if (running_variant != 1) {
                BLOCK(0x8011B790, 2);
                goto tail;
            }
            BLOCK(0x8011B7A8, 4);
            state = self->state();
            RUN(0x8011B7B8, 0x8011B7D8, section::pass_short_tree_of_three(state));
            SELECT(state)
            WHEN(awaiting_trigger) {
                BLOCK(0x8011B7E0, 2);
                CALL(resident_8007778C(self), 0x8011B7E8, 2);
                // When the call answers 0 the trigger byte isn't looked at, so a trigger that is
                // already set stays pending for a later call.
                if (v0 == 0) goto tail;
                BLOCK(0x8011B7F0, 4);
                if (self->trigger_byte() == 0) goto tail;
                BLOCK(0x8011B800, 8);
                self->trigger_byte() = 0;
                main_actor->stage_state() = stage_state_2;
                CALL(resident_object_set_state_table(self, 0, state_table), 0x8011B820, 6);
                {
                    // This makes the state moving_along_plus_x, but the call then goes to the
                    // tail, so the movement itself begins on the next call.
                    const u8 next = self->state() + 1;
                    self->step_handshake() = table_installed;
                    self->sub_state() = 0;
                    self->state() = next;
                }
                goto tail;
            }
            WHEN(moving_along_plus_x) {
                BLOCK(0x8011B838, 3);
                self->byte_01() = 1;
                CALL(resident_80077EBC(self), 0x8011B844, 2);
                CALL(move_along_plus_x(self), 0x8011B84C, 2);
                goto tail;
            }
            WHEN(moving_along_minus_x) {
                BLOCK(0x8011B854, 3);
                self->byte_01() = 1;
                CALL(resident_80077EBC(self), 0x8011B860, 2);
                CALL(move_along_minus_x(self), 0x8011B868);
            }
        tail:
            BLOCK(0x8011B868, 4);
            // A worker that set +0x01 earlier in this same call gets the object through to
            // resident_800517F8. Variant 0's two waiting states don't set it, and leave whatever
            // value it has.
            if (self->byte_01() == 0) goto finish;
            BLOCK(0x8011B878, 2);
            CALL(resident_800517F8(self), 0x8011B880, 2);
            goto finish;
        }
        WHEN(Life::ending) {
            BLOCK(0x8011B888, 2);
            CALL(resident_8007A624(self), 0x8011B890);
        }
    finish:
        BLOCK(0x8011B890, 7);
        return frame.ret();
    }
}

/// Variant 0: waits for its start and 60 frames, slides along -x to x 11264 and bounces three times on y -3390, then
/// waits for the gate to become variant 1.
Answer variant_0_worker_body() {
    constexpr Frame frame{32, 16, s0, s2, ra, s1};
    constexpr Ref<FivePartMover> self{s0}, slot{a2};
    constexpr Ref<Record800E8008> main_actor_base{s2};  // reaches main_actor +0x1EC and +0x1C2 as +0x64 and +0x3A
    constexpr Int one{s1}, state{v1}, sub_state{v1}, index{a1}, stop{a0};
    constexpr Ref<Part> part{a0};

    STORES(0x8011AC44, 0x8011AC50, 0x8011AC54, 0x8011AC58, 0x8011ACBC, 0x8011ACC8, 0x8011ACD0, 0x8011ACD4, 0x8011ACE0,
           0x8011ACF0, 0x8011AD10, 0x8011AD1C, 0x8011AD68, 0x8011AD7C, 0x8011AD84, 0x8011AD90, 0x8011AD94, 0x8011ADA0,
           0x8011ADB4, 0x8011ADC8, 0x8011ADE0, 0x8011ADF4, 0x8011ADFC, 0x8011AE00, 0x8011AE18, 0x8011AE20, 0x8011AE38,
           0x8011AE40, 0x8011AE48, 0x8011AE50, 0x8011AE5C, 0x8011AE90, 0x8011AEC0, 0x8011AEC4, 0x8011AEC8, 0x8011AECC);
    ROUTINE(0x8011AC40, 11) {
        frame.open();
        self = a0;
        state = self->state();
        one = 1;
        main_actor_base = record_800E8008;
        RUN(0x8011AC6C, 0x8011AC9C, section::choose_tree<section::long_tree_of_four>(state, waiting_60_frames));
        SELECT(verdict())
        WHEN(awaiting_start) {
            BLOCK(0x8011ACA4, 4);
            // Until the progress byte reads 5 nothing is changed, so the worker can be called any
            // number of times before its start.
            if (progress_800BFA03 != variant_0_start) goto finish;
            BLOCK(0x8011ACB4, 3);
            main_actor_base->byte_64() = Byte64::value_8;  // at the start
            CALL(resident_8006CBA8(self->position()), 0x8011ACC0, 9);
            {
                const u8 next = self->state() + 1;
                self->timer() = wait_frames;
                self->speed_48() = slide_speed;
                self->sub_state() = 0;
                self->state() = next;
            }
            goto finish;
        }
        WHEN(waiting_60_frames) {
            BLOCK(0x8011ACE4, 7);
            // The timer is lowered first and tested after: from 60, the first call leaves 59 and
            // the sixtieth leaves 0 and moves the state on. The slide starts on the call after
            // that.
            self->timer() = v0 = s16(u16(self->timer()) - 1);
            if (s32(v0) > 0) goto finish;
            BLOCK(0x8011AD00, 5);
            self->state() = self->state() + 1;
            goto finish;
        }
        WHEN(slide_and_bounce) {
            BLOCK(0x8011AD14, 3);
            self->byte_01() = one;
            CALL(resident_80077EBC(self), 0x8011AD20, 4);
            sub_state = self->sub_state();
            if (sub_state == 1) goto sub_state_1;
            BLOCK(0x8011AD30, 2);
            // Sub-states 2 and 3 go straight to the bounce and skip the tilt of sub-state 1; 4 and
            // above would only turn the parts.
            if (u32(sub_state) >= 2) {
                BLOCK(0x8011AD48, 2);
                if (u32(sub_state) >= 4) goto turn_parts;
                BLOCK(0x8011AD50, 2);
                goto bouncing;
            }
            BLOCK(0x8011AD38, 2);
            stop = stop_x;
            if (sub_state == 0) goto slide;
            BLOCK(0x8011AD40, 2);
            goto turn_parts;
        slide:
            BLOCK(0x8011AD58, 8);
            {
                const s16 speed = self->speed_48();
                self->fine_x() = v1 = self->fine_x() - s32(speed) * 256;
            }
            // Reaching the stop exactly counts as arriving. From 14500 at 80 a call, the fortieth
            // step gives 11300 and the forty-first 11220, which is past 11264 and is put back to
            // it below.
            if (s32(stop) < s32(v1)) goto turn_parts;
            BLOCK(0x8011AD78, 11);
            progress_800BFA03 = slide_done;
            // The first bounce is prepared here but y doesn't move until the next call. -10240 is
            // 40.0 units a call toward smaller y, which is upward.
            self->vertical_speed() = bounce_speed;
            {
                const u8 next = self->sub_state() + 1;
                self->fine_x() = stop_x;
                self->y_acceleration() = y_acceleration_start;
                self->sub_state() = next;
            }
            goto turn_parts;
        sub_state_1:
            BLOCK(0x8011ADA4, 5);
            // The tilt follows the y left by the previous call, since y moves only below: at
            // -3490, 100 units above the level, it is (-3490 + 3390) x 2 = -200. At the level it
            // is 0.
            self->angle_58() = (u16(self->y()) + minus_bounce_level) * 2;
        bouncing:
            JOIN(0x8011ADB8, 14);
            {
                const u16 old_speed = self->vertical_speed();  // the speed first, then what it gains
                const u16 speed = old_speed + u16(self->y_acceleration());
                self->vertical_speed() = speed;
                self->fine_y() = v0 = self->fine_y() + s32(s16(speed)) * 256;
            }
            // y grows downward, so the object is in the air while y is less than the level. With
            // the speed raised before each move, the first bounce lands on its 22nd call.
            if (s32(v0) < bounce_level) goto turn_parts;
            BLOCK(0x8011ADF0, 17);
            {
                const u8 old_sub_state = self->sub_state();
                self->fine_y() = bounce_level;
                self->angle_58() = 0;
                self->vertical_speed() = bounce_speed;
                const u8 next = self->sub_state() + 1;
                // The sub-state before the step sets the next bounce's pull: 1 gives 3584 and 2
                // gives 7168. As the upward speed is the same each time, the bounces get shorter,
                // landing on their fifth and second calls. Using the raised sub-state would
                // shorten them further.
                self->y_acceleration() = old_sub_state * y_acceleration_step;
                self->sub_state() = next;
                if (u8(next) < sub_state_after_bounces) goto turn_parts;
            }
            BLOCK(0x8011AE34, 8);
            // This is reached only when the third bounce lands and the sub-state would become 4.
            // It is cleared instead and the state moves on to awaiting_gate.
            main_actor_base->byte_64() = Byte64::value_7;  // after the bounces
            progress_800BFA03 = bounces_done;
            {
                const u8 next = self->state() + 1;
                self->sub_state() = 0;
                self->state() = next;
            }
        turn_parts:
            // main_actor +0x1C2 takes the object's x half; parts 1 on turn by -(+0x48 >> 3).
            JOIN(0x8011AE54, 8);
            main_actor_base->half_3A() = u16(self->x());
            index = 1;
            // Starting 4 bytes on makes part(0) through slot the object's part 1, so part 0 is
            // never turned here. The count is tested first because the loop body runs before its
            // own test.
            slot = word(self) + 4;
            if (!(u32(self->part_count()) > 1)) goto finish;
            do {
                BLOCK(0x8011AE74, 13);
                part = slot->part(0);
                {
                    // The slide's end leaves +0x48 as it was, so the parts go on turning through
                    // the bounces at the same rate: 0x5000 >> 3 is 2560 off the angle each call,
                    // wrapping at 16 bits.
                    const s16 speed = self->speed_48();
                    part->angle_0C() = u16(part->angle_0C()) - (speed >> 3);
                }
                index = index + 1;
                slot = word(slot) + 4;
            } while (s32(index) < s32(self->part_count()));
            BLOCK(0x8011AEA8, 2);
            goto finish;
        }
        WHEN(awaiting_gate) {
            BLOCK(0x8011AEB0, 4);
            if (object_gate_byte == 0) {
                BLOCK(0x8011AEC0, 3);
                // The state must go back to 0 along with the variant, because 3 matches none of
                // variant 1's states. The driver sees the change on its next call; this one still
                // finishes as variant 0.
                self->variant() = one;
                self->state() = awaiting_trigger;
                self->sub_state() = 0;
            }
            JOIN(0x8011AECC, 3);
            // This runs whether or not the gate has opened, so the call that changes the variant
            // still sets +0x01 and passes through the driver's tail.
            self->byte_01() = one;
            CALL(resident_80077EBC(self), 0x8011AED8);
        }
    finish:
        BLOCK(0x8011AED8, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::five_part_mover

BODY(stage_g, func_8011AC40, stage_g::five_part_mover::variant_0_worker_body());
BODY(stage_g, func_8011B5C4, stage_g::five_part_mover::five_part_mover_driver());
