// An object of stage G that, once resident_8007778C answers nonzero and its flag byte reads exactly 3, calls
// resident_80042354 and hands a table in resident data to resident_80040D68, then, each step waiting for the marker
// byte to read 255, hands a table in overlay data to resident_80040D68, arms a countdown of 16 and counts it down
// before it waits again. At set-up it hands one of its link words to resident_80051B04; +0x7A is picked by two progress
// bytes.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage-g/assets.h"
#include "game/stage-g/objects.h"

namespace stage_g::linked_countdown_object {
namespace {

enum State : u8 { waiting, state_1 };
/// Actor::sub_state in `state_1`.
enum Step : u8 { hand_overlay_table, arm_countdown, count_down };

struct LinkedCountdownObject : Actor {
    FIELD(u8, link_number, 0x09)  // which link word, counting from 1, the set-up hands to resident_80051B04
    FIELD(u16, countdown, 0x40)
};

constexpr u8 flag_value = 3;  // Actor::flag_byte, written outside the class
constexpr u8 kind_active_in_state_1 = 3, kind_active_at_countdown_end = 9;
constexpr s32 link_call_a1 = 27, link_call_a2 = 4;
constexpr u8 byte_7A_at_set_up = 9, byte_7A_at_set_up_255 = 10;   // at set-up, by progress_800BF8BE
constexpr u8 byte_7A_in_step_0 = 11, byte_7A_in_step_0_255 = 12;  // and in step 0, by progress_800BF901
constexpr u16 countdown_length = 16;
constexpr s16 set_up_heading = 0x0400;
constexpr Address overlay_table{0x8012B4E0};
constexpr Routine handler{0x80120144};

constexpr Ref<LinkedCountdownObject> self{s0};

/// The class driver: the set-up at lifecycle 0, the handler at 1, resident_8007A624 at 3.
Answer drive() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int life{v1};

    ROUTINE(0x801202DC, 8) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        if (life == Life::running) goto run_handler;
        RUN(0x801202FC, 0x80120328, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::state_3) goto call_8007A624;
        else {
            v0 = 3;  // the compare tree's last constant
            goto leave;
        }

    set_up:
        BLOCK(0x80120330, 5);
        CALL(resident_object_set_state_table(self, stage_g_class_table, resident_800A3D18), 0x80120344, 8);
        CALL(resident_80051B04(self->link_word(s32(self->link_number()) - 1), link_call_a1, link_call_a2), 0x80120364,
             4);
        CALL(resident_80041718(self, 1, 0), 0x80120374, 5);
        v0 = byte_7A_at_set_up;
        if (progress_800BF8BE != progress_255) goto byte_7A_chosen;
        BLOCK(0x80120388, 1);
        v0 = byte_7A_at_set_up_255;
    byte_7A_chosen:
        JOIN(0x8012038C, 9);
        self->byte_7A() = u8(v0);
        self->byte_7B() = 1;
        self->heading() = set_up_heading;
        self->lifecycle_byte() = self->lifecycle_byte() + 1;
        goto leave;

    run_handler:
        BLOCK(0x801203B0, 2);
        CALL(handler(self), 0x801203B8, 4);
        if (self->byte_01() == 0) goto clear_flag;
        BLOCK(0x801203C8, 2);
        CALL(resident_800518FC(self), 0x801203D0);
    clear_flag:
        BLOCK(0x801203D0, 2);
        self->flag_byte() = 0;
        goto leave;

    call_8007A624:
        BLOCK(0x801203D8, 2);
        CALL(resident_8007A624(self), 0x801203E0);
    leave:
        BLOCK(0x801203E0, 4);
        return frame.ret();
    }
}

/// Waits for resident_8007778C to answer nonzero with the flag byte at exactly 3 and hands the table at 0x800A3D18 to
/// resident_80040D68, then steps through the overlay table, the countdown's arming and the countdown.
Answer handler_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int state{v1}, step{v1}, progress_value{v1}, left{v0};

    ROUTINE(0x80120144, 8) {
        frame.open();
        self = a0;
        state = self->state();
        if (state == waiting) goto wait;
        BLOCK(0x80120164, 3);
        if (state == state_1) goto in_state_1;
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
        self->kind_active_byte() = kind_active_in_state_1;
        CALL(resident_80042354(1, 1), 0x801201C0, 4);
        CALL(resident_80040D68(self, resident_800A3D18), 0x801201D0, 7);
        {
            const u8 next = self->state() + 1;
            self->marker_byte() = Marker::handed;
            self->sub_state() = hand_overlay_table;
            self->state() = next;
        }
        goto tail;

    in_state_1:
        BLOCK(0x801201EC, 2);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x801201F4, 2);
        CALL(resident_8004190C(self), 0x801201FC, 4);
        if (self->marker_byte() != Marker::awaited) goto tail;
        BLOCK(0x8012020C, 4);
        step = self->sub_state();
        if (step == arm_countdown) goto arm;
        BLOCK(0x8012021C, 2);
        if (step < arm_countdown) goto step_0;
        BLOCK(0x80120224, 2);
        if (step == count_down) goto count;
        BLOCK(0x8012022C, 2);
        goto tail;

    step_0:
        BLOCK(0x80120234, 5);
        progress_value = progress_800BF901;
        if (progress_value == 0) goto hand_table;
        BLOCK(0x80120248, 2);
        v0 = byte_7A_in_step_0;
        if (progress_value != progress_255) goto byte_7A_chosen;
        BLOCK(0x80120250, 1);
        v0 = byte_7A_in_step_0_255;
    byte_7A_chosen:
        JOIN(0x80120254, 3);
        self->byte_7A() = u8(v0);
    hand_table:
        JOIN(0x80120260, 5);
        CALL(resident_80040D68(self, overlay_table), 0x80120274, 5);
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
        self->kind_active_byte() = kind_active_at_countdown_end;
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
