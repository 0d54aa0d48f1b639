// The prop that waits for a progress byte and installs a state table, then pulses and is placed at a fixed point plus
// offsets while the shared progress byte runs from 14 to 21, and finally makes a record of variant 5 with itself for
// its parent once ref_position's x is below 12761.
#include "game/compare_tree.h"
#include "overlays/stage-z/props/props.h"

namespace stage_z_props {
namespace {

// Values of state(), which rises by one at the end of each phase. After state_2 it becomes 3,
// which matches no case, so the step then does just its closing work.
enum PulseState : u8 { state_0, state_1, state_2 };
// Values of sub_state() within state 0: the table is installed on one step, and resident_80041098
// is called from the next step on.
enum TableStep : u8 { install_table, call_80041098 };

struct PulsingProp : Prop {
    FIELD(u8, pulse_18, 0x18)
    FIELD(u8, pulse_19, 0x19)
    FIELD(u8, pulse_1A, 0x1A)
};

constexpr u8 awaited_value = 1;  // of progress_800BF9EB
constexpr Address state_table_8013F3A4 = 0x8013F3A4;
constexpr u8 flag_0x02 = 0x02;  // in flags_0D: set at the end of state 0, cleared at the end of state 1
constexpr u8 pulse_127 = 127, written_70 = 2, awaited_70 = 255;  // of byte_70

constexpr u8 pulse_from_progress = 14, pulse_until_progress = 21;  // of sequence_progress_byte
// The counter takes the even values 0 to 94. The pulse value is 128 at 0, 126 at 2 and falls to 82
// at 46; from 50 it climbs again from 82 to 126 at 94. The middle, 48, has values of its own.
constexpr s16 pulse_counter_wrap = 96, pulse_middle = 48, pulse_step = 2;
constexpr s32 set_part_argument = 12, part_id_44 = 44;

constexpr s16 ref_x_limit = 12761;  // the new record is made once ref_position's x is below it
constexpr u8 made_variant = 5, made_sub_type = 0;

// Leaves the three bytes at 127 and the counter at 0; the first pulse step adds 2 before it
// computes, so it goes on with 126.
void end_state_0(Ref<PulsingProp> self) {
    self->pulse_1A() = pulse_127;
    self->pulse_19() = pulse_127;
    self->pulse_18() = pulse_127;
    self->pulse_counter() = 0;
    self->flags_0D() |= flag_0x02;
}

void pulse(Ref<PulsingProp> self, u8 value) {
    self->pulse_1A() = value;
    self->pulse_19() = value;
    self->pulse_18() = value;
}

/// Answers 1.
Answer run_gated_pulse_body() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<PulsingProp> self{s0};
    constexpr Int state{v1}, table_step{v1}, area_base{s1}, count{v0}, pulse_value{v0};
    constexpr Ref<Prop> made{v0};

    ROUTINE(0x8012FCE4, 9) {
        frame.open();
        self = a0;
        state = self->state();
        if (state == state_1) goto pulse_state;
        RUN(0x8012FD08, 0x8012FD28, section::pass_short_tree_of_three(state));
        if (state == state_2) goto await_ref_x;
        if (state != state_0) goto finish;

        BLOCK(0x8012FD30, 5);
        area_base = area_number.address;
        // Until the byte reads 1 nothing of state 0 runs, neither the installation nor the later
        // calls.
        if (progress_800BF9EB != awaited_value) goto finish;
        BLOCK(0x8012FD44, 4);
        table_step = self->sub_state();
        if (table_step == install_table) {
            BLOCK(0x8012FD64, 4);
            CALL(resident_object_set_state_table(self, 0, state_table_8013F3A4), 0x8012FD74, 6);
            // Written after the call, so 2 is what byte_70 holds when the step ends. This routine
            // does not write 255 itself; it reads the byte again after each resident_80041098
            // call.
            self->byte_70() = written_70;
            ++self->sub_state();
            goto finish;
        }
        BLOCK(0x8012FD54, 2);
        if (table_step != call_80041098) {
            BLOCK(0x8012FD5C, 2);
            goto finish;
        }
        BLOCK(0x8012FD8C, 2);
        CALL(resident_80041098(self), 0x8012FD94, 4);
        if (self->byte_70() != awaited_70) goto finish;
        BLOCK(0x8012FDA4, 9);
        end_state_0(self);
        // Uses up the value that opened this state, so a later test for 1 fails until something
        // sets it again.
        progress_800BF9EB = 0;  // through area_base
        ++self->state();
        goto finish;

    pulse_state:
        BLOCK(0x8012FDC8, 6);
        if (sequence_progress_byte < pulse_from_progress) goto end_test;
        BLOCK(0x8012FDE0, 9);
        // The sum is stored before the test, so 94 becomes 96 and is then put back to 0.
        if ((self->pulse_counter() += pulse_step) >= pulse_counter_wrap) {
            BLOCK(0x8012FE04, 1);
            self->pulse_counter() = 0;
        }
        JOIN(0x8012FE08, 4);
        count = self->pulse_counter();
        if (count == pulse_middle) {
            BLOCK(0x8012FE18, 6);
            self->pulse_19() = pulse_127;
            self->pulse_18() = pulse_127;
            self->pulse_1A() = 96;
            goto position;
        }
        BLOCK(0x8012FE30, 2);
        if (s32(count) < pulse_middle) {
            BLOCK(0x8012FE38, 3);
            // Relies on the cut to u8: at counter 46 the sum is -174, which is stored as 82.
            pulse_value = -128 - self->pulse_counter_low();
        } else {
            BLOCK(0x8012FE44, 3);
            pulse_value = self->pulse_counter_low() + 32;
        }
        JOIN(0x8012FE50, 3);
        pulse(self, pulse_value);
    position:
        BLOCK(0x8012FE5C, 2);
        CALL(resident_80070698(offset_argument), 0x8012FE64, 4);
        // Each axis is rebuilt from the fixed point, so the offsets do not add up from step to
        // step. The result in v0 must be used before the next call replaces it.
        self->x() = v0 + fixed_point_x;
        CALL(resident_80070698(offset_argument), 0x8012FE74, 4);
        self->y() = v0 + fixed_point_y;
        CALL(resident_80070698(offset_argument), 0x8012FE84, 3);
        self->z() = v0 + fixed_point_z;
    end_test:
        JOIN(0x8012FE90, 5);
        // Also reached when the progress is below 14, where it simply ends the step. At 21 the
        // prop has pulsed once more before it leaves the state.
        if (sequence_progress_byte < pulse_until_progress) goto finish;
        BLOCK(0x8012FEA4, 3);
        CALL(resident_80051B04(self->part(0), set_part_argument, part_id_44), 0x8012FEB0, 7);
        {
            // Both bytes are read before either is stored, and the mask leaves the other flag bits
            // as they were.
            const u8 flags = self->flags_0D();
            const u8 was = self->state();
            self->flags_0D() = flags & ~flag_0x02;
            self->state() = was + 1;
        }
        goto finish;

    await_ref_x:
        BLOCK(0x8012FECC, 5);
        if (ref_position->x() >= ref_x_limit) goto finish;
        BLOCK(0x8012FEE0, 4);
        CALL(resident_actor_alloc(0, 1, 3, 16), 0x8012FEF0, 3);
        // A null answer skips the set-up of the record, but the state still advances, so the
        // allocation is tried once.
        if (made) {
            BLOCK(0x8012FEFC, 9);
            make_prop(made, made_variant, made_sub_type, self);
        }
        JOIN(0x8012FF20, 4);
        ++self->state();
    finish:
        JOIN(0x8012FF30, 2);
        CALL(resident_800517F8(self), 0x8012FF38, 7);
        return frame.ret(set_shown_flag(self));
    }
}

}  // namespace
}  // namespace stage_z_props

BODY(stage_z, func_8012FCE4, stage_z_props::run_gated_pulse_body());
