// The swinging object's contact step: the contact flag starts a bounce past the arm's rest length and a swing, a push
// direction restarts the swing, and the flag's clearing lets the arm bounce back. One leaf routine, entered at four
// places.
#include "game/game.h"

namespace stage_z_swinging_object {
namespace {

enum Contact : u8 { free, in_contact };

struct ContactRecord : Actor {
    FIELD(u8, contact_sub_state, 0x06)
    FIELD(u8, push_direction, 0x2B)  // 0 = none
    FIELD(s16, swing_state, 0x74)
    FIELD(s16, bounce_state, 0x76)
};

constexpr s16 start = 0, bounce_back = 4;
/// What +0x08 takes once the contact flag is seen clear; it takes 0 once the flag is seen set.
constexpr u8 flag_clear_mark = 240;

Answer contact_step() {
    constexpr Ref<ContactRecord> self{a0};
    constexpr Int state{v1}, flag{v0}, push{v0};

    ROUTINE(0x8012DE08, 4) {
        state = self->contact_sub_state();
        v0 = 1;
        if (state == free) goto while_free;
        BLOCK(0x8012DE18, 2);
        if (state == in_contact) goto while_in_contact;
    done_here:
        BLOCK(0x8012DE20, 2);
        return ret();

    while_free:
        BLOCK(0x8012DE28, 4);
        flag = self->contact_flag_29();
        if (flag == 0) goto flag_clear;
        BLOCK(0x8012DE38, 7);
        {
            const u8 was = self->contact_sub_state();
            self->byte_08() = 0;
            self->swing_state() = start;
            self->bounce_state() = start;
            self->contact_sub_state() = was + 1;
        }
        return ret();

    flag_clear:
        BLOCK(0x8012DE54, 4);
        push = self->push_direction();
        if (push == 0) goto release_return;
        BLOCK(0x8012DE64, 2);
        self->swing_state() = start;
        return ret();

    while_in_contact:
        BLOCK(0x8012DE6C, 4);
        v0 = flag_clear_mark;
        if (self->contact_flag_29() != 0) goto done_here;
        BLOCK(0x8012DE7C, 6);
        self->byte_08() = flag_clear_mark;
        self->bounce_state() = bounce_back;
        self->contact_sub_state() = free;
    release_return:
        ENTRY(0x8012DE8C, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_z_swinging_object

BODY(stage_z, func_8012DE08, stage_z_swinging_object::contact_step());
