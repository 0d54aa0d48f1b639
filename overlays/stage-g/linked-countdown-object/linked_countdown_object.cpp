// An object of stage G that, once resident_8007778C passes it with its flag byte at exactly 3, calls resident_80042354
// and hands a table in resident data to resident_80040D68, then plays a sequence of its own and a short countdown
// before it waits again. At set-up it hands one of its linked records to resident_80051B04, and picks its sequence
// choice by two progress bytes.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage-g/assets.h"
#include "game/stage-g/objects.h"

namespace stage_g::linked_countdown_object {
namespace {

enum State : u8 { waiting, playing };
/// Actor::sub_state while `playing`.
enum Step : u8 { start_own_sequence, arm_countdown, count_down };

struct LinkedCountdownObject : Actor {
    FIELD(u8, link_number, 0x09)  // which link word, counting from 1, the set-up hands to resident_80051B04
    FIELD(u16, countdown, 0x40)
};

constexpr u8 flag_value = 3;                     // Actor::flag_byte, written outside the class
constexpr u8 started_flags = 3, done_flags = 9;  // Actor::flags
constexpr s32 link_set_up_argument = 27, link_set_up_id = 4;
constexpr u8 first_choice = 9, first_choice_done = 10;   // Actor::code_byte at set-up, by progress_800BF8BE
constexpr u8 later_choice = 11, later_choice_done = 12;  // and in the own sequence's step, by progress_800BF901
constexpr u16 countdown_length = 16;
constexpr s16 facing = 0x0400;
constexpr Address own_sequence{0x8012B4E0};
constexpr Routine handler{0x80120144};

constexpr Ref<LinkedCountdownObject> self{s0};

/// The class driver: set-up once, then the handler on every run.
Answer drive() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int life{v1};

    ROUTINE(0x801202DC, 8) {
        frame.open();
        self = a0;
        life = self->main_state();
        if (life == Life::running) goto run_handler;
        RUN(0x801202FC, 0x80120328, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::ending) goto release;
        else {
            v0 = 3;  // the compare tree's last constant
            goto leave;
        }

    set_up:
        BLOCK(0x80120330, 5);
        CALL(resident_object_set_state_table(self, stage_g_class_table, common_table_800A3D18), 0x80120344, 8);
        CALL(set_part_id(self->part(s32(self->link_number()) - 1), link_set_up_argument, link_set_up_id), 0x80120364,
             4);
        CALL(resident_80041718(self, 1, 0), 0x80120374, 5);
        v0 = first_choice;
        if (progress_800BF8BE != progress_done) goto choice_made;
        BLOCK(0x80120388, 1);
        v0 = first_choice_done;
    choice_made:
        JOIN(0x8012038C, 9);
        self->code_byte() = u8(v0);
        self->byte_7B() = 1;
        self->heading() = facing;
        self->main_state() = self->main_state() + 1;
        goto leave;

    run_handler:
        BLOCK(0x801203B0, 2);
        CALL(handler(self), 0x801203B8, 4);
        if (self->run_gate() == 0) goto clear_flag;
        BLOCK(0x801203C8, 2);
        CALL(resident_800518FC(self), 0x801203D0);
    clear_flag:
        BLOCK(0x801203D0, 2);
        self->flag_byte() = 0;
        goto leave;

    release:
        BLOCK(0x801203D8, 2);
        CALL(resident_8007A624(self), 0x801203E0);
    leave:
        BLOCK(0x801203E0, 4);
        return frame.ret();
    }
}

/// Waits for resident_8007778C to pass it with the flag byte at exactly 3, then hands on the resident table at
/// 0x800A3D18, plays its own sequence and the countdown.
Answer handler_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int state{v1}, step{v1}, count{v1}, left{v0};

    ROUTINE(0x80120144, 8) {
        frame.open();
        self = a0;
        state = self->state();
        if (state == waiting) goto wait;
        BLOCK(0x80120164, 3);
        if (state == playing) goto play;
        BLOCK(0x80120170, 2);
        goto tail;

    wait:
        BLOCK(0x80120178, 2);
        CALL(resident_8007778C(self), 0x80120180, 2);
        if (v0 == 0) goto leave;
        BLOCK(0x80120188, 2);
        CALL(resident_8004190C(self), 0x80120190, 5);
        if (object_gate_byte != 0) goto leave;
        BLOCK(0x801201A4, 5);
        if (self->flag_byte() != flag_value) goto tail;
        BLOCK(0x801201B8, 2);
        self->flags() = started_flags;
        CALL(resident_80042354(1, 1), 0x801201C0, 4);
        CALL(start_sequence_table(self, common_table_800A3D18), 0x801201D0, 7);
        {
            const u8 next = self->state() + 1;
            self->marker_byte() = Marker::handed;
            self->sub_state() = start_own_sequence;
            self->state() = next;
        }
        goto tail;

    play:
        BLOCK(0x801201EC, 2);
        self->run_gate() = 1;
        CALL(resident_80077E7C(self), 0x801201F4, 2);
        CALL(resident_8004190C(self), 0x801201FC, 4);
        if (self->marker_byte() != Marker::awaited) goto tail;
        BLOCK(0x8012020C, 4);
        step = self->sub_state();
        if (step == arm_countdown) goto arm;
        BLOCK(0x8012021C, 2);
        if (step < arm_countdown) goto choose_and_start;
        BLOCK(0x80120224, 2);
        if (step == count_down) goto count;
        BLOCK(0x8012022C, 2);
        goto tail;

    choose_and_start:
        BLOCK(0x80120234, 5);
        count = progress_800BF901;
        if (count == 0) goto start_sequence;
        BLOCK(0x80120248, 2);
        v0 = later_choice;
        if (count != progress_done) goto later_choice_made;
        BLOCK(0x80120250, 1);
        v0 = later_choice_done;
    later_choice_made:
        JOIN(0x80120254, 3);
        self->code_byte() = u8(v0);
    start_sequence:
        JOIN(0x80120260, 5);
        CALL(start_sequence_table(self, own_sequence), 0x80120274, 5);
        {
            const u8 next = self->sub_state() + 1;
            self->marker_byte() = Marker::handed;
            self->sub_state() = next;
        }
        goto tail;

    arm:
        BLOCK(0x80120288, 6);
        {
            const u8 next = self->sub_state() + 1;
            self->countdown() = countdown_length;
            self->sub_state() = next;
        }
        goto tail;

    count:
        BLOCK(0x801202A0, 6);
        left = u16(self->countdown() - 1);
        self->countdown() = u16(left);
        if (left != 0) goto tail;
        BLOCK(0x801202B8, 2);
        self->flags() = done_flags;
        self->state() = waiting;
    tail:
        JOIN(0x801202C0, 2);
        CALL(resident_80041098(self), 0x801202C8);
    leave:
        BLOCK(0x801202C8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::linked_countdown_object

BODY(stage_g, func_801202DC, stage_g::linked_countdown_object::drive());
BODY(stage_g, func_80120144, stage_g::linked_countdown_object::handler_body());
