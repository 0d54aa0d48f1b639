// The multi-phase object's main_state: set-up, its four phases, the handlers that others start, and its end.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "overlays/stage-z/multi-phase/multi_phase.h"

namespace stage_z::multi_phase {
namespace {

// Each call runs one step of the object, chosen by main_state and then by the phase byte. Set-up
// fills the fields and advances main_state. The phases state passes control to one of four phase
// methods, of which the idle and facing ones rewrite the phase byte to hand over. The handlers
// state jumps through a table to launch, hold or flight code. The effect countdown is shared: it
// holds back the four phases while it is nonzero, and the flight's set-up reads it as an angle.
// The contact bytes are cleared after a step's work, so a step must read them before it returns.
constexpr int value_8 = 8, value_96 = 96, value_192 = 192, value_0x602 = 0x602, value_minus_50 = -50, effect_at = 10;
constexpr u32 handler_count = 12;
/// The phase byte that H3 writes before it runs on into H4, whose table word names H4.
constexpr u8 phase_of_h4 = 2;
constexpr Table<Address> state_2_handler_table{0x801099D0};

constexpr Ref<MultiPhase> self{s0};

void start_life() {
    // The state is read again from the object because the caller's register for it (s1) already
    // holds the resource table address by now.
    const u8 main_state = self->main_state();
    self->aim_source() = 0;
    self->kind_active_byte() = ActorFlag::bit_0x01;
    self->half_80() = value_96;
    self->half_82() = value_192;
    self->contact_height() = value_96;
    self->half_86() = value_192;
    self->main_state() = main_state + 1;
}

void fill_starting_values(s32 one) {
    const u16 angle = scratch_contact_angle;
    const s16 x = self->x(), z = self->z();
    self->pose_index() = no_pose;
    self->half_54() = 0;
    self->spin_angle() = 0;
    self->turn_sense() = 0;
    self->effect_countdown() = 0;
    self->contact_flags() = 0;
    self->flag_byte_5F() = 0;
    self->motion_mode() = 0;
    self->horizontal_speed() = 0;
    // One is the smallest usable timer: the idle phase decrements before it tests, so 1 becomes 0
    // and its first pause ends at once.
    self->phase_timer() = one;
    self->busy_flag() = 0;
    self->turn_state() = turn_idle;
    self->heading() = angle;
    self->target_heading() = angle;
    // The position at set-up becomes the home point that test_home_facing later measures against.
    self->home_x() = x;
    self->home_z() = z;
}

/// (actor): one step of the object.
Answer phase_dispatcher_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    // Several names share a register: main_state and tables are both s1, phase and countdown both
    // v1, effect and bits both v0. Writing one destroys the other.
    constexpr Int main_state{s1}, one{s2}, tables{s1}, phase{v1}, effect{v0}, countdown{v1}, bits{v0};

    ROUTINE(0x8011A95C, 10) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        one = 1;
        if (main_state == MainState::phases) goto phases;
        RUN(0x8011A984, 0x8011A9B0, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(MainState::set_up) {
            BLOCK(0x8011A9B8, 7);
            tables = resource_ptr_table.address;
            CALL(resident_800519E0(self, value_8, resource_ptr_table[25], 0x8013B984), 0x8011A9D4, 2);
            // A nonzero answer leaves main_state unchanged, so the next call tries set-up again
            // from the start.
            if (v0 != 0) goto out;
            BLOCK(0x8011A9DC, 6);
            self->data_block_pointer() = resource_ptr_table[26];
            CALL(resident_80077C40(self, family_table_80141E14, 0), 0x8011A9F4, 13);
            start_life();
            CALL(resident_8004766C(self, value_96), 0x8011AA28, 2);
            CALL(resident_80048894(self), 0x8011AA30, 23);
            fill_starting_values(one);
            goto out;
        }
        WHEN(MainState::handlers) goto handlers;
        WHEN(MainState::end) {
            BLOCK(0x8011AC88, 5);
            bits = self->flag_bits();
            // Ending can take two calls. With bit 0x40 set, this call just clears it (0x41 becomes
            // 0x01), and a later call that finds it clear makes the final call.
            if (bits & 0x40) {
                BLOCK(0x8011ACA4, 2);
                self->flag_bits() = bits & 0xBF;
            } else {
                BLOCK(0x8011AC9C, 2);
                CALL(resident_8007A624(self), 0x8011ACAC);
            }
        }
        goto out;

    phases:
        BLOCK(0x8011AA8C, 2);
        CALL(resident_8007778C(self), 0x8011AA94, 2);
        CALL(push_if_in_current_zone(self), 0x8011AA9C, 4);
        // The countdown is loaded into v1, which leaves v0 holding the answer of
        // push_if_in_current_zone for the store that follows.
        countdown = self->effect_countdown();
        self->listed_flag() = v0;
        if (countdown != 0) {
            BLOCK(0x8011AAAC, 3);
            // Starting from 12, the steps see 12, 11, then 10, where the effect is requested; the
            // count goes on to 0, and the step after that runs a phase again. A null effect is
            // skipped, but the count still falls.
            if (countdown == effect_at) {
                BLOCK(0x8011AAB8, 3);
                CALL(resident_8003116C(value_0x602, word(self) + 0x2C, value_minus_50), 0x8011AAC4, 2);
                if (effect) {
                    BLOCK(0x8011AACC, 1);
                    Ptr<Actor>(effect)->parent() = self;
                }
            }
            JOIN(0x8011AAD0, 5);
            --self->effect_countdown();
            goto after_step_work;
        }
        BLOCK(0x8011AAE4, 5);
        // Either gate leaves at once, so the contact bytes keep their values here, whereas the
        // same gates in the handler state still reach the clearing code.
        if (progress_800BF809 != 0) goto out;
        BLOCK(0x8011AAF8, 4);
        if (object_gate_byte != 0) goto out;
        BLOCK(0x8011AB08, 2);
        CALL(resident_80076D68(self), 0x8011AB10, 4);
        self->step_event() = v0;
        phase = self->phase();
        if (phase != facing) {
            RUN(0x8011AB20, 0x8011AB4C, section::pass_wide_tree_of_four(phase));
            SELECT(phase)
            WHEN(idling) {
                BLOCK(0x8011AB54, 2);
                CALL(idle(self), 0x8011AB5C, 2);
            }
            WHEN(watching) {
                BLOCK(0x8011AB74, 2);
                CALL(watch(self), 0x8011AB7C, 2);
            }
            WHEN(aimed_shots) {
                BLOCK(0x8011AB84, 2);
                CALL(aimed_shots_phase(self), 0x8011AB8C);
            }
        } else {
            BLOCK(0x8011AB64, 2);
            CALL(face_and_hop(self), 0x8011AB6C, 2);
        }
    after_step_work:
        BLOCK(0x8011AB8C, 4);
        v0 = self->post_step_flag();
        self->contact_flags() = 0;
        self->flag_byte_5F() = 0;
        goto test_post_step_flag;

    handlers:
        BLOCK(0x8011AB9C, 2);
        CALL(resident_8007778C(self), 0x8011ABA4, 2);
        CALL(push_if_in_current_zone(self), 0x8011ABAC, 5);
        phase = self->phase();
        self->listed_flag() = v0;
        // The unsigned test keeps the jump inside the twelve table words; a phase of 12 or more
        // runs no handler but still gets the clearing below.
        if (u32(phase) >= handler_count) goto handler_5;
        BLOCK(0x8011ABC0, 7);
        JUMP(state_2_handler_table[phase])
        CASE(0x8011ABDC, 5) {
            if (progress_800BF809 != 0) goto handler_5;
            BLOCK(0x8011ABF0, 4);
            if (object_gate_byte != 0) goto handler_5;
            BLOCK(0x8011AC00, 2);
            CALL(resident_80076D68(self), 0x8011AC08, 2);
            CALL(launch_and_bounce(self), 0x8011AC10, 2);
            goto handler_5;
        }
        CASE(0x8011AC18, 2) {
            CALL(resident_80076D68(self), 0x8011AC20, 2);
            CALL(hold(self), 0x8011AC28, 2);
            goto handler_5;
        }
        CASE(0x8011AC30, 4) {
            CALL(resident_80080750(self, 0, 0), 0x8011AC40, 2);
            if (v0 != 0) {
                BLOCK(0x8011AC48, 2);
                self->main_state() = MainState::end;
                goto out;
            }
            BLOCK(0x8011AC50, 4);
            // With the phase rewritten, later steps enter the flight directly and do not repeat
            // the call above. The first flight step must run in this same call, because the
            // countdown it uses as an angle is zeroed below.
            self->phase() = phase_of_h4;
            ENTRY(0x8011AC58, 2);
            CALL(fly(self), 0x8011AC60);
        }
        ALSO(0x8011AC58);
        ALSO(0x8011AC60);
        END_JUMP
    handler_5:
        BLOCK(0x8011AC60, 4);
        v0 = self->post_step_flag();
        self->contact_flags() = 0;
        self->flag_byte_5F() = 0;
        // This has to follow the handler, since fly reads the countdown during its set-up step.
        self->effect_countdown() = 0;
    test_post_step_flag:
        JOIN(0x8011AC70, 2);
        if (v0 != 0) {
            BLOCK(0x8011AC78, 2);
            CALL(resident_800518FC(self), 0x8011AC80, 2);
        }
    out:
        BLOCK(0x8011ACAC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::multi_phase

BODY(stage_z, func_8011A95C, stage_z::multi_phase::phase_dispatcher_body());
