// An object of stage G that waits until its flag byte reads 3, then hands the table 0x800A3D18 and one of four tables
// that the progress bytes 0x800BF9F9 and 0x800BFA01 choose to resident_80040D68, arms a countdown of 16 and counts it
// down to the return to state 0.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-g/assets.h"
#include "game/stage-g/objects.h"

namespace stage_g::progress_table_object {
namespace {

enum State : u8 { waiting, state_1 };
/// The steps of state 1, on sub_state: each waits for the marker byte +0x70 to read 255.
enum TableStep : u8 { choose_table, arm_countdown, count_down };

constexpr u8 flag_3 = 3;                            // the value of Actor::flag_byte that starts state 1
constexpr u8 kind_active_3 = 3, kind_active_9 = 9;  // the kind/active byte into state 1, and as the countdown ends
constexpr s16 countdown_armed = 16;                 // +0x40 in step 1
constexpr s16 set_up_heading = 0x0C00;

constexpr Table<u32> jump_table{0x80109750};
constexpr u32 jump_table_words = 6;
constexpr Address table_8012B430 = 0x8012B430, table_8012B450 = 0x8012B450, table_8012B460 = 0x8012B460,
                  table_8012B470 = 0x8012B470;

constexpr Routine handler{0x8011F6EC};

/// a0: the object. One run of its state.
Answer handler_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int state{v1}, step{v1}, choice{v1}, word{v0}, sub_read{v0}, countdown{v0}, bits{v0};

    ROUTINE(0x8011F6EC, 7) {
        frame.open();
        self = a0;
        state = self->state();
        if (state == waiting) goto wait;
        BLOCK(0x8011F708, 2);
        if (state == state_1) goto run_state_1;
        BLOCK(0x8011F710, 2);
        goto tail;

    wait:
        BLOCK(0x8011F718, 4);
        CALL(resident_8007778C(self), 0x8011F728, 2);
        if (v0 == 0) goto leave;
        BLOCK(0x8011F730, 5);
        if (object_gate_byte != 0) goto leave;
        BLOCK(0x8011F744, 4);
        if (self->flag_byte() != flag_3) goto tail;
        BLOCK(0x8011F754, 2);
        self->kind_active_byte() = kind_active_3;
        CALL(resident_80042354(1, 1), 0x8011F75C, 4);
        CALL(resident_80040D68(self, resident_800A3D18), 0x8011F76C, 7);
        self->marker_byte() = Marker::handed;
        self->sub_state() = choose_table;
        self->state() = self->state() + 1;
        goto tail;

    run_state_1:
        BLOCK(0x8011F788, 2);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x8011F790, 4);
        if (self->marker_byte() != Marker::awaited) goto tail;
        BLOCK(0x8011F7A0, 4);
        step = self->sub_state();
        if (step == arm_countdown) goto arm;
        BLOCK(0x8011F7B0, 3);
        if (u32(step) >= 2) goto later_steps;
        BLOCK(0x8011F7BC, 7);
        choice = jump_table_choice;
        if (u32(choice - 1) >= jump_table_words) goto at_0x8011F85C;  // any other choice takes the default step
        BLOCK(0x8011F7D8, 6);
        word = jump_table[choice - 1];
        JUMP(word)
        CASE(0x8011F80C, 7) {
            bits = progress_800BFA01;
            if (bits & 1) goto bit_0_set;
            BLOCK(0x8011F828, 5);
            progress_800BFA01 = bits | 1;
            a1 = table_8012B430;
            goto hand_table;
        bit_0_set:
            BLOCK(0x8011F83C, 4);
            a1 = table_8012B450;
            goto hand_table;
        }
        CASE(0x8011F84C, 4) {
            a1 = table_8012B460;
            goto hand_table;
        }
        CASE(0x8011F85C, 3) {
            a1 = table_8012B470;
        }
        END_JUMP_WITH_WORD
    hand_table:
        JOIN(0x8011F868, 2);
        CALL(resident_80040D68(self, Address(a1)), 0x8011F870, 7);
        self->marker_byte() = Marker::handed;
        self->sub_state() = self->sub_state() + 1;
        goto tail;

    arm:
        BLOCK(0x8011F7F0, 7);
        sub_read = self->sub_state();
        self->countdown() = countdown_armed;
        self->sub_state() = sub_read + 1;
        goto tail;

    later_steps:
        BLOCK(0x8011F88C, 3);
        if (step != count_down) goto tail;
        BLOCK(0x8011F898, 7);
        countdown = u16(self->countdown()) - 1;
        self->countdown() = countdown;
        if (u16(countdown) != 0) goto tail;
        BLOCK(0x8011F8B4, 2);
        self->kind_active_byte() = kind_active_9;
        self->state() = waiting;
    tail:
        JOIN(0x8011F8BC, 2);
        CALL(resident_80041098(self), 0x8011F8C4, 2);
        CALL(resident_8004190C(self), 0x8011F8CC);
    leave:
        BLOCK(0x8011F8CC, 5);
        return frame.ret();
    }
}

/// a0: the object. The class driver: sets it up, then runs the handler once per run of the record.
Answer drive() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int life{v1};

    ROUTINE(0x8011F8E0, 8) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        if (life == Life::running) goto run;
        RUN(0x8011F900, 0x8011F92C, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::state_3) goto call_8007A624;
        else goto leave;

    set_up:
        BLOCK(0x8011F934, 5);
        CALL(resident_object_set_state_table(self, stage_g_class_table, resident_800A3D18), 0x8011F948, 4);
        CALL(resident_80041718(self, 0, 0), 0x8011F958, 7);
        self->byte_7B() = 0;
        self->heading() = set_up_heading;
        self->lifecycle_byte() = self->lifecycle_byte() + 1;
        goto leave;

    run:
        BLOCK(0x8011F974, 2);
        CALL(handler(self), 0x8011F97C, 4);
        if (self->byte_01() == 0) goto clear_flag_byte;
        BLOCK(0x8011F98C, 2);
        CALL(resident_800518FC(self), 0x8011F994);
    clear_flag_byte:
        BLOCK(0x8011F994, 2);
        self->flag_byte() = 0;
        goto leave;

    call_8007A624:
        BLOCK(0x8011F99C, 2);
        CALL(resident_8007A624(self), 0x8011F9A4);
    leave:
        BLOCK(0x8011F9A4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::progress_table_object

BODY(stage_g, func_8011F6EC, stage_g::progress_table_object::handler_body());
BODY(stage_g, func_8011F8E0, stage_g::progress_table_object::drive());
