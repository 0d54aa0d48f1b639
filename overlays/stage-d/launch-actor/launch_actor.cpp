// The launch actor: placed at a fixed spot, it waits for its trigger, then takes the main actor over and carries it
// to a fixed target over 64 frames along a rising and falling arc.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage_objects.h"

namespace stage_d::launch_actor {
namespace {

/// The record whose address the actor holds at +0xC0. The set-up writes these halves of it; they have no role here.
struct LinkRecord : Record {
    FIELD(s16, half_38, 0x38)
    FIELD(s16, half_3A, 0x3A)
    FIELD(s16, half_3C, 0x3C)
};

struct LaunchActor : Actor {
    FIELD(u8, step_05, 0x05)         // within the active state
    FIELD(u8, sub_step, 0x06)        // of step 3
    FIELD(s16, frame_counter, 0x40)  // of sub-steps 1 to 3
    FIELD(s16, half_58, 0x58)        // -227 at set-up, 227 by step 2, from +0x62 by step 1
    FIELD(u16, half_62, 0x62)
    FIELD(s16, step_x, 0x4E)  // with step_y and step_z: the main actor's move per frame, in 1/256 units
    FIELD(s16, step_y, 0x50)
    FIELD(s16, step_z, 0x52)
    FIELD(Ptr<LinkRecord>, link_record, 0xC0)  // its halves +0x38, +0x3A and +0x3C get 4096 at set-up
};

/// What the launch sets on the main actor beyond its record's shared fields.
struct CarriedMainActor : MainActor {
    FIELD(u8, byte_1EC, 0x1EC)
    FIELD(s16, half_1F4, 0x1F4)
    FIELD(s16, half_1F6, 0x1F6)
    FIELD(s16, half_1F8, 0x1F8)
};
constexpr Ptr<CarriedMainActor> carried{main_actor.address};

enum : u8 { set_up_state, idle, active, done };
/// Steps of the active state (+5); 4 and more act as 0.
enum : u8 { step_0, step_1, step_2, step_3 };
/// Sub-steps of step 3 (+6).
enum : u8 { sub_step_0, await_flag_29, count_down, carry, place_on_target };

/// Values of progress_800BF9B5: the idle state's trigger, and what sub-steps 0 and 4 store.
constexpr u8 trigger_value = 1, sub_step_0_value = 3, sub_step_4_value = 4;
/// Values of the scratchpad byte 0x1F800207: 29 to 31 trigger the idle state; sub-step 4 stores 34 there and in the
/// main actor's +0x2A.
constexpr u8 lowest_trigger_value = 29, trigger_value_count = 3, end_value = 34;
constexpr Table<u32> sub_step_cases{0x80109BD4};
constexpr u32 sub_step_count = 5;

constexpr s16 target_x = 18867, target_y = -1388, target_z = 8268;
constexpr int carry_frames = 64, count_down_frames = 6;
constexpr s16 start_vertical_speed = -12288, vertical_speed_gain = 384, vertical_speed_cap = 12288;
constexpr int resident_80051B70_a1 = 12, resident_80051B70_a2 = 82, object_state = 113, change_state_a2 = 8,
              resident_80074590_a0 = 37;
constexpr int resident_80040B48_a0 = 66;
constexpr u8 own_byte_2A = 29;
constexpr s16 half_58_value = 227;

Answer launch() {
    constexpr Frame frame{56, 24, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<LaunchActor> self{s4};
    constexpr Ref<CarriedMainActor> main{s5};
    constexpr Int one{s0}, dx{s0}, dy{s1}, dz{s2}, step_x{s0}, step_y{s1}, one_later{s3};
    constexpr Int state{v1}, counter{v0}, dividend{a1}, divisor{a2}, vertical_speed{v0};
    constexpr LocalTable<u32> stack_arguments{0x10};

    ROUTINE(0x80127798, 13) {
        frame.open();
        self = a0;
        one = 1;
        state = self->main_state();
        if (state == idle) goto idling;
        RUN(0x801277CC, 0x801277F8, section::choose_tree<section::split_tree_of_four>(state));
        SELECT(verdict())
        WHEN(set_up_state) goto set_up;
        WHEN(active) goto acting;
        WHEN(done) goto done_state;
        else goto out;

    set_up:
        BLOCK(0x80127800, 3);
        CALL(resident_80051B70(self, resident_80051B70_a1, resident_80051B70_a2), 0x8012780C, 2);
        if (v0 != 0) goto out;
        BLOCK(0x80127814, 37);
        self->x() = 20224;
        self->y() = -4770;
        self->z() = 10860;
        self->half_58() = -half_58_value;
        self->kind_active_byte() = 1;
        self->flag_29() = 0;
        ++self->main_state();
        self->link_record()->half_38() = 4096;
        self->link_record()->half_3A() = 4096;
        self->link_record()->half_3C() = 4096;
        self->half_B8() = 5120;
        self->half_BA() = 5120;
        self->half_BC() = 5120;
        self->half_80() = 48;
        self->half_82() = 96;
        self->half_84() = 64;
        self->half_86() = 64;
        self->byte_2A() = own_byte_2A;
        CALL(resident_80041194(self, 0, 0, 0), 0x801278A8, 2);
        goto out;

    idling:  // on the trigger, resident_8007778C and, when it answers non-zero, resident_80051844
        BLOCK(0x801278B0, 7);
        if (u32(scratch_1F800207 - lowest_trigger_value) >= trigger_value_count) {
            BLOCK(0x801278CC, 4);
            if (progress_800BF9B5 != trigger_value) goto out;
        }
        BLOCK(0x801278DC, 2);
        CALL(resident_8007778C(self), 0x801278E4, 2);
        if (v0 == 0) goto out;
        BLOCK(0x801278EC, 2);
        CALL(resident_80051844(self), 0x801278F4, 2);
        goto out;

    acting:
        BLOCK(0x801278FC, 5);
        main = carried;
        state = self->step_05();
        if (state == step_1) goto step_1_case;
        BLOCK(0x80127910, 3);
        if (u32(state) >= 2) goto later_steps;
        BLOCK(0x8012791C, 2);
        if (state == step_0) goto common_end;
    later_steps:
        BLOCK(0x80127924, 2);
        if (state == step_2) goto step_2_case;
        BLOCK(0x8012792C, 2);
        if (state == step_3) goto step_3_case;
        BLOCK(0x80127934, 2);
        goto common_end;

    step_1_case:
        BLOCK(0x8012793C, 4);
        if (main->byte_147() != 0) {
            BLOCK(0x8012794C, 3);
            self->half_58() = self->half_62();
            goto common_end;
        }
        BLOCK(0x80127958, 6);
        self->half_58() = (4096 - self->half_62()) & 0xFFF;
        goto common_end;

    step_2_case:
        BLOCK(0x80127970, 6);
        self->kind_active_byte() = one;
        self->main_state() = one;
        self->step_05() = step_0;
        self->half_58() = half_58_value;
        goto common_end;

    step_3_case:
        BLOCK(0x80127988, 5);
        state = self->sub_step();
        if (u32(state) >= sub_step_count) goto step_end_from_table;
        BLOCK(0x8012799C, 7);
        JUMP(sub_step_cases[state])
        CASE(0x801279B8, 6) {  // sub-step 0: the progress byte and two resident calls
            progress_800BF9B5 = sub_step_0_value;
            CALL(resident_80042354(1, 1), 0x801279D0, 2);
            CALL(resident_80040B48(resident_80040B48_a0), 0x801279D8, 3);
            v0 = self->sub_step() + 1;
            goto advance;
        }
        CASE(0x801279E4, 4) {  // waits for the main actor's +0x29
            if (main->flag_29() == 0) goto step_end;
            BLOCK(0x801279F4, 3);
            self->frame_counter() = count_down_frames;
            v0 = self->sub_step() + 1;
        advance:
            JOIN(0x80127A00, 2);
            self->sub_step() = v0;
            goto step_end;
        }
        CASE(0x80127A08, 7) {  // counts down, then takes the main actor over
            counter = u16(self->frame_counter() - 1);
            self->frame_counter() = counter;
            if (u16(counter) != 0) goto step_end;
            BLOCK(0x80127A24, 9);
            main->main_state() = 4;
            main->state() = 33;
            main->sub_state() = 0;
            main->flag_29() = 0;
            main->byte_147() = one;
            CALL(resident_80054198(main), 0x80127A48, 4);
            CALL(resident_object_change_state(main, object_state, change_state_a2), 0x80127A58, 19);
            ++self->sub_step();
            dx = s16(target_x - u16(main->x()));
            dy = target_y - u16(main->y());
            dz = s16(target_z - u16(main->z()));
            CALL(resident_atan2(-dz, dx), 0x80127AA4, 5);
            dividend = dx << 8;
            divisor = carry_frames;
            RUN(0x80127AB8, 0x80127AD0, checked_divide(dividend, divisor));
            JOIN(0x80127AD4, 6);
            step_x = quotient();
            dividend = s16(dy) << 8;
            RUN(0x80127AEC, 0x80127B04, checked_divide(dividend, divisor));
            JOIN(0x80127B08, 6);
            step_y = quotient();
            dividend = dz << 8;
            RUN(0x80127B20, 0x80127B38, checked_divide(dividend, divisor));
            JOIN(0x80127B3C, 23);
            one_later = 1;
            main->heading() = (v0 + 2048) & 0xFFF;
            self->frame_counter() = carry_frames;
            self->vertical_speed() = start_vertical_speed;
            self->step_x() = step_x;
            self->step_y() = step_y;
            self->step_z() = quotient();
            main->half_1F6() = -256;
            main->byte_1EC() = one_later;
            main->half_1F8() = 0;
            main->half_1F4() = -1400;
            CALL(resident_80074590(resident_80074590_a0, 0, 0), 0x80127B98, 2);
            goto step_end;
        }
        CASE(0x80127BA0, 4) {  // the carry, a frame a run
            counter = self->frame_counter();
            if (s16(counter) == 0) {
                BLOCK(0x80127BF8, 6);
                ++self->sub_step();
                main->half_1F8() = 2048;
            } else {
                BLOCK(0x80127BB0, 18);
                self->frame_counter() = counter - 1;
                // Each word is read before the step that is added to it.
                v1 = main->fine_x();
                main->fine_x() = v1 + (self->step_x() << 8);
                v1 = main->fine_y();
                main->fine_y() = v1 + (self->step_y() << 8);
                main->flag_29() = 0;
                v1 = main->fine_z();
                main->fine_z() = v1 + (self->step_z() << 8);
            }
            JOIN(0x80127C10, 9);
            vertical_speed = s16(self->vertical_speed() + vertical_speed_gain);
            self->vertical_speed() = vertical_speed;
            if (s16(vertical_speed) > vertical_speed_cap) {
                BLOCK(0x80127C34, 1);
                self->vertical_speed() = vertical_speed_cap;
            }
            JOIN(0x80127C38, 6);
            v1 = main->fine_y();
            main->fine_y() = v1 + (self->vertical_speed() << 8);
            goto step_end;
        }
        CASE(0x80127C50, 19) {  // puts the main actor on the target and ends
            progress_800BF9B5 = sub_step_4_value;
            main->x() = target_x;
            main->y() = target_y;
            main->z() = target_z;
            main->flag_29() = 1;
            main->byte_2A() = end_value;
            scratch_1F800207 = end_value;
            ++self->main_state();
            goto step_end_from_table;
        }
        END_JUMP

    step_end_from_table:
        JOIN(0x80127C9C, 1);
    step_end:  // resident_8004BD64 and resident_8006CBA8
        JOIN(0x80127CA0, 10);
        scratch_1F8000C0->x() = 0;
        scratch_1F8000C0->y() = 0;
        scratch_1F8000C0->z() = 0;
        stack_arguments[0] = scratch_1F8000C0.address;
        a2 = main->word_DC();  // one read, handed on twice
        CALL(resident_8004BD64(self, 0, a2, a2), 0x80127CC8, 2);
        CALL(resident_8006CBA8(main_actor->position()), 0x80127CD0);

    common_end:
        BLOCK(0x80127CD0, 2);
        CALL(resident_80051844(self), 0x80127CD8, 4);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x80127CE8, 2);
        goto out;

    done_state:
        BLOCK(0x80127CF0, 2);
        CALL(resident_8007A624(self), 0x80127CF8);
    out:
        BLOCK(0x80127CF8, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::launch_actor

BODY(stage_d, func_80127798, launch_actor::launch());
