// The swinging object's behaviour: set up at the end of an arm from a fixed anchor, in one of two forms, it runs its
// contact, swing, bounce and placement steps each frame, and while it is held one of the restore steps brings it back.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "game/stage_objects.h"
#include "game/table_set_up_actor.h"

namespace stage_z_swinging_object {
namespace {

using namespace table_set_up_actor;

/// Values of Actor::main_state; 2 and 3 are written outside these routines.
struct MainState {
    enum : u8 { set_up, active, held, end_step };
};

// The step routines view this same record through their own structs, so an offset or width changed
// here has to change there too: +0x68 is also used by bounce.cpp and placement.cpp, +0x74 and
// +0x76 by contact.cpp, and +0x5E as the drawing gate in cursor_image.cpp.
struct SwingingObject : TableSetUpActor {
    FIELD(u8, length_index, 0x03)
    FIELD(u8, held_selector, 0x05)
    FIELD(u8, form_dependent_byte, 0x0D)  // 0 in form 0, 1 in form 1
    FIELD(u8, push_direction, 0x2B)       // in 256ths of a turn, 0 = no push
    FIELD(s16, swing_next_speed, 0x48)
    FIELD(s16, swing_speed, 0x4C)
    FIELD(s16, swing_acceleration, 0x52)
    FIELD(u8, form, 0x5E)
    FIELD(u16, anchor_x, 0x60)
    FIELD(u16, anchor_y, 0x62)
    FIELD(u16, anchor_z, 0x64)
    FIELD(s16, rest_length, 0x66)
    FIELD(s16, arm_length, 0x68)
    FIELD(s16, swing_state, 0x74)
    FIELD(s16, bounce_state, 0x76)
    FIELD(u32, frame_cursor, 0x78)
    FIELD(Routine, data_routine, 0x7C)
};

// The object's own steps.
constexpr Routine test_selector{0x8012DFA0}, contact_step{0x8012DE08}, swing{0x8012D908}, bounce{0x8012DBA0},
    place_on_arm{0x8012DD44}, restore_to_form_0{0x8012DE94}, restore_to_form_1{0x8012DF18}, plain_restore{0x8012DF8C};

constexpr Table<u16> rest_lengths{0x8013F230};
constexpr Table<u32> held_steps{0x80109E34};
constexpr u32 held_step_count = 7;
constexpr Address data_block = 0x8013F81C;

// restore.cpp repeats these two indices for its form switches, so both pairs have to stay equal.
constexpr s32 form_0_index = 12, form_1_index = 8;  // resident_80077B38 a2 of the two forms
constexpr u8 form_1_byte_0B = 21;
// Taken as an unsigned word, -1 is far above the step counts of 5 in the swing and bounce
// routines, so neither runs a step until the contact step stores a start state.
constexpr s16 idle = -1;
constexpr u8 flag_clear_mark = 240;  // +0x08, as the contact step leaves it when the contact flag clears

constexpr Ref<SwingingObject> self{s0};

void set_up_form_0() {
    self->byte_0B() = set_up_16;
    self->size_value_84() = 40;
    self->form_dependent_byte() = 0;
    self->size_value_86() = 80;
}

// Besides the sizes, this form gets a frame cursor and a drawing routine. That routine draws only
// while +0x5E is nonzero, and +0x5E is the form byte, so the 1 that the caller stores there is
// what opens it.
void set_up_form_1() {
    self->byte_0B() = form_1_byte_0B;
    self->size_value_84() = 100;
    self->size_value_86() = 140;
    self->frame_cursor() = data_block;
    self->form_dependent_byte() = 1;
    self->data_routine() = draw_cursor_frame;
}

void set_up_common(Int one) {
    self->size_value_80() = 40;
    self->size_value_82() = 80;
    self->byte_08() = flag_clear_mark;
    self->half_5C() = 0;
    self->byte_47() = 0;
    self->half_5A() = 0;
    self->kind_active_byte() = one;
    self->contact_flag_29() = 0;
    self->push_direction() = 0;
}

/// The anchor is the placed position with the rest length taken off its y.
void set_anchor() {
    self->anchor_x() = u16(self->x());
    self->heading() = scratch_1F8001A0;
    const u16 L = rest_lengths[self->length_index()];
    self->swing_speed() = 0;
    self->swing_next_speed() = 0;
    self->swing_acceleration() = 0;
    self->rest_length() = L;
    self->anchor_z() = u16(self->z());
    self->swing_state() = idle;
    self->bounce_state() = idle;
    self->arm_length() = L;
    // At swing angle 0 the placement step adds the whole arm length to the anchor's y, which gives
    // back the placed position: y 1000 with length 200 makes the anchor 800, and 800 + 200 is 1000
    // again.
    self->anchor_y() = u16(self->y()) - L;
    a1 = a2 = s16(L);
}

Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int one{s1}, main_state{v1}, selected{v0}, held_selector{v1};

    ROUTINE(0x8012D67C, 9) {
        frame.open();
        self = a0;
        one = 1;
        main_state = self->main_state();
        if (main_state == MainState::active) goto active;
        RUN(0x8012D6A0, 0x8012D6C0, section::pass_short_tree_of_three(main_state));
        SELECT(main_state)
        WHEN(MainState::set_up) {
            BLOCK(0x8012D6D0, 9);
            self->main_state() = one;
            self->resource() = resource_800ECF80;
            // The same progress value picks the form here and holds back the movement steps in the
            // active state: an object set up as form 0 runs none of them for as long as the value
            // stays nonzero.
            if (progress_800BF873 != 0) {
                BLOCK(0x8012D6F4, 5);
                self->form() = 0;
                CALL(resident_80077B38(self, stage_z_model_table, form_0_index), 0x8012D708, 8);
                set_up_form_0();
                goto common;
            }
            BLOCK(0x8012D728, 5);
            self->form() = one;
            CALL(resident_80077B38(self, stage_z_model_table, form_1_index), 0x8012D73C, 13);
            set_up_form_1();
        common:
            JOIN(0x8012D770, 15);
            set_up_common(one);
            CALL(resident_80048750(self), 0x8012D7AC, 27);
            set_anchor();
            CALL(spawn_span(self), 0x8012D818, 2);  // the companion object
        }
        WHEN(MainState::held) {
            BLOCK(0x8012D87C, 2);
            CALL(resident_8007778C(self), 0x8012D884, 5);
            held_selector = self->held_selector();
            if (word(held_selector) >= held_step_count) goto call_80077B5C;
            BLOCK(0x8012D898, 7);
            JUMP(held_steps[held_selector])
            CASE(0x8012D8B4, 2) {
                // The restore step has set main_state to active and cleared the selector by the
                // time the closing call runs.
                CALL(restore_to_form_0(self), 0x8012D8BC, 2);
                goto call_80077B5C;
            }
            CASE(0x8012D8C4, 2) {
                CALL(restore_to_form_1(self), 0x8012D8CC, 2);
                goto call_80077B5C;
            }
            CASE(0x8012D8D4, 2) {
                CALL(plain_restore(self), 0x8012D8DC);
            }
            ALSO(0x8012D8DC);
            END_JUMP
        call_80077B5C:
            BLOCK(0x8012D8DC, 2);
            CALL(resident_80077B5C(self), 0x8012D8E4, 2);
        }
        WHEN(MainState::end_step) {
            BLOCK(0x8012D8EC, 2);
            CALL(resident_8007A624(self), 0x8012D8F4);
        }
        else {
            BLOCK(0x8012D6C8, 2);
        }
        goto finish;

    active:
        BLOCK(0x8012D820, 2);
        CALL(test_selector(self), 0x8012D828, 2);
        // A nonzero answer adds two calls; it does not replace the movement steps below.
        if (selected) {
            BLOCK(0x8012D830, 2);
            CALL(resident_8007778C(self), 0x8012D838, 2);
            CALL(resident_80077B5C(self), 0x8012D840, 1);
        }
        JOIN(0x8012D844, 4);
        // Leaving here also skips the clearing of push_direction, so a push already stored stays
        // in the record.
        if (progress_800BF873 != 0) goto finish;
        BLOCK(0x8012D854, 2);
        // The order carries a contact through in one frame: the contact step stores the start
        // states, swing and bounce act on them at once, and placement uses the angle and length
        // they leave. With placement first, the position would lag a frame behind.
        CALL(contact_step(self), 0x8012D85C, 2);
        CALL(swing(self), 0x8012D864, 2);
        CALL(bounce(self), 0x8012D86C, 2);
        CALL(place_on_arm(self), 0x8012D874, 2);
        // Cleared last because both the contact step and the swing read it; cleared before them,
        // the push would be lost. Unless it is stored again, a push acts for one frame.
        self->push_direction() = 0;
    finish:
        BLOCK(0x8012D8F4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z_swinging_object

BODY(stage_z, func_8012D67C, stage_z_swinging_object::behave());
