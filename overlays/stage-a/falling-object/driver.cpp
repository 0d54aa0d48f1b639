// The falling object: it falls onto its resting height, shows a message box and a two-choice box, and after the 0x4000
// choice plays the animations that the progress byte 0x800BFA4F selects.
#include "game/compare_tree.h"
#include "game/stage_objects.h"
#include "overlays/stage-a/falling-object/boxes.h"

using namespace falling_object;

namespace {

struct FallingObject : Actor {
    FIELD(u8, phase_step, 0x05)  // the step of the current phase
    FIELD(s16, pause_timer, 0x40)
    FIELD(s16, slot_countdown, 0x42)
    FIELD(s16, fall_speed, 0x4A)
    FIELD(s16, fall_acceleration, 0x50)
    FIELD(u8, animation_status, 0x70)
    FIELD(s16, resting_height, 0x8A)
};

enum MainState { entry_phase, interaction_phase, state_2, per_actor_step };
enum EntryStep { setting_up, awaiting_progress, falling, pausing };
enum AnimationStep { starting, choosing, awaiting_animation, awaiting_last_animation };

constexpr int value_12 = 12, value_41 = 41;  // a1 and a2 of resident_80051B70
constexpr int drop_height = 512, acceleration = 512, top_fall_speed = 0x2000, pause_time = 15;
constexpr int fall_start_value = 15, pause_end_value = 20, interaction_value = 40;  // progress_800BFA4E
constexpr int call_50 = 50, call_17 = 17;
constexpr int interaction_case_count = 6, interaction_event = 3, message_88 = 88, message_y = 80;
constexpr int selector_10 = 10;    // of mode_record +0x6B, the flow controller's enter step selector
constexpr int byte_136_value = 2;  // of scratch_1F800136
constexpr int animation_count = 4;

constexpr Address animation_tables = 0x80145430, animation_table_size = 24;
constexpr Table<u32> interaction_cases{0x80109D1C};

constexpr Routine draw_choice_box{0x80120848}, animation_sequence{0x80120998};

// ---- the animation sequence ----

bool bit_set(int bit_number) { return progress_800BFA4F & 1 << bit_number; }

/// Starts an animation's state table if its bit is set, and answers whether. RUN(first, first + 0x34, ...).
Answer start_animation_table(Ref<FallingObject> self, int bit_number, u32 last_count) {
    SECTION(0) {
        BLOCK(0x00, 6);
        a0 = self;  // readied in the delay slot
        if (!bit_set(bit_number)) return done(false);
        BLOCK(0x18, 7);
        self->sub_state() +=
            (bit_number == animation_count - 1 ? awaiting_last_animation : awaiting_animation) - choosing;
        CALL(resident_object_set_state_table(self, 0, animation_tables + bit_number * animation_table_size), 0x34,
             last_count);
        self->animation_status() = SequenceStatus::started;
        return done(true);
    }
}

/// Takes one slot a frame and starts its animation when its bit is set. Answers whether a slot was left.
Answer choose_animation(Ref<FallingObject> self) {
    constexpr Int countdown{s0};

    SECTION(0x801209F8) {
        JOIN(0x801209F8, 4);
        countdown = self->slot_countdown();
        PASS(0x80120A4C, 2, countdown != 4);
        PASS(0x80120A98, 2, countdown != 4 && countdown != 3);
        PASS(0x80120AE4, 2, countdown > 4 || countdown < 2);
        SELECT(countdown)
        WHEN(4) RUN(0x80120A08, 0x80120A3C, start_animation_table(self, 0, 4));
        WHEN(3) RUN(0x80120A54, 0x80120A88, start_animation_table(self, 1, 4));
        WHEN(2) RUN(0x80120AA0, 0x80120AD4, start_animation_table(self, 2, 4));
        WHEN(1) RUN(0x80120AF4, 0x80120B28, start_animation_table(self, 3, 2));
        else {
            BLOCK(0x80120AEC, 2);
            self->sub_state() = starting;
            return done(false);
        }
        if (passed()) {
            JOIN(0x80120B30, 4);
            v0 = object_gate_byte, a0 = 1;  // the gate byte, and the first argument readied in the delay slot
            if (!v0) {
                BLOCK(0x80120B40, 2);
                CALL(resident_80042354(1, 3), 0x80120B48);
            }
        }
        BLOCK(0x80120B48, 5);
        --self->slot_countdown();
        return done(true);
    }
}

/// Plays an animation for each set bit of the progress byte 0x800BFA4F, and answers whether all are over.
Answer animation_sequence_body() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<FallingObject> self{s1};
    constexpr Int sub_state{v1}, finished{v0}, status{v1};

    STORES(0x8012099C, 0x801209A4, 0x801209A8, 0x801209F0, 0x801209F4, 0x80120A38, 0x80120A40, 0x80120A84, 0x80120A8C,
           0x80120AD0, 0x80120AD8, 0x80120AF0, 0x80120B24, 0x80120B2C, 0x80120B58, 0x80120B84, 0x80120BA4);
    ROUTINE(0x80120998, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        a0 = choosing;  // the first value compared, which stays on the ways that call nothing
        RUN(0x801209BC, 0x801209E4, section::pass_short_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(starting, choosing) {
            if (sub_state == starting) {
                BLOCK(0x801209EC, 3);
                self->sub_state() = choosing;
                self->slot_countdown() = animation_count;
            }
            RUN(0x801209F8, 0x80120B48, choose_animation(self));
            if (!passed()) goto over;
        }
        WHEN(awaiting_animation) {
            BLOCK(0x80120B5C, 2);
            CALL(resident_80041098(self), 0x80120B64, 4);
            status = self->animation_status();  // stays
            if (status != SequenceStatus::finished) goto waiting;
            BLOCK(0x80120B74, 5);
            --self->sub_state();
        }
        WHEN(awaiting_last_animation) {
            BLOCK(0x80120B88, 2);
            CALL(resident_80041098(self), 0x80120B90, 4);
            status = self->animation_status();
            if (status != SequenceStatus::finished) goto waiting;
            BLOCK(0x80120BA0, 2);
            self->sub_state() = starting;
            CALL(resident_80042310(), 0x80120BA8, 2);
        over:
            finished = true;
            goto finish;
        }
        else goto waiting;
        BLOCK(0x80120BB0, 1);
    waiting:
        finished = false;
    finish:
        JOIN(0x80120BB4, 5);
        return frame.ret();
    }
}

// ---- the entry phase ----

constexpr Ref<FallingObject> self{s0};

Call set_byte_01_and_call_80077EBC() {
    self->byte_01() = true;
    return resident_80077EBC(self);
}

Answer set_up() {
    constexpr Int answer_80051B70{v0}, next_step{v0}, lowered_y{v1};
    constexpr Var<u16> resting_height{a0};
    constexpr int size_140 = 140;

    SECTION(0x80120C64) {
        BLOCK(0x80120C64, 3);
        CALL(resident_80051B70(self, value_12, value_41), 0x80120C70, 2);
        if (answer_80051B70) {
            v0 = size_140;  // readied under the test, so a set-up that must wait returns with it
            return done();
        }
        BLOCK(0x80120C78, 15);
        set_size_values(self, size_140, 280, 237, 237);
        self->half_54() = 0;
        self->half_56() = 0;
        self->half_58() = 0;
        self->event() = 0;
        // The progress byte and the value it is held against stay in v1 and v0.
        v1 = progress_800BF938, v0 = progress_255;
        if (v1 == v0) {
            BLOCK(0x80120CB4, 3);
            self->main_state() = interaction_phase;
            self->kind_active_byte() = 1;
        } else {
            BLOCK(0x80120CC0, 9);
            resting_height = self->y();
            next_step = self->phase_step() + 1;
            lowered_y = resting_height - drop_height;
            self->phase_step() = next_step;
            self->resting_height() = resting_height;
            self->y() = lowered_y;
        }
        return done();
    }
}

Answer fall() {
    constexpr Ref<EffectActor> effect{v0};
    constexpr Int next_step{v0};

    SECTION(0x80120D10) {
        BLOCK(0x80120D10, 10);
        if ((self->fall_speed() += self->fall_acceleration()) > top_fall_speed) {
            BLOCK(0x80120D38, 1);
            self->fall_speed() = top_fall_speed;
        }
        JOIN(0x80120D3C, 12);
        self->fine_y() += self->fall_speed() << 8;
        if (self->y() < self->resting_height()) return done();
        BLOCK(0x80120D6C, 4);
        self->y() = self->resting_height();
        CALL(resident_8003116C(0, word(self->position()), -50), 0x80120D7C, 7);
        // Sets bit 0x80 of the returned record's byte +0x28. An answer of 0 is left alone, so that nothing is
        // written into low memory at 0x28.
        if (effect) effect->byte_28() |= 0x80;
        CALL(resident_80074590(call_50, -14, 0), 0x80120D98, 8);
        next_step = self->phase_step() + 1;  // read before the timer is set
        self->pause_timer() = pause_time;
        self->phase_step() = next_step;
        record_800E8008->byte_76() = true;  // main_actor +0x1FE
        return done();
    }
}

Answer run_entry_phase() {
    constexpr Int step{v1};

    SECTION(0x80120C20) {
        BLOCK(0x80120C20, 4);
        step = self->phase_step();
        RUN(0x80120C30, 0x80120C5C, section::pass_tree_of_four(step));
        SELECT(step)
        WHEN(setting_up) RUN(0x80120C64, 0x80120CC0, set_up());
        WHEN(awaiting_progress) {
            // The test readies the next state in v0, which both ways keep.
            IF (AT(0x80120CE4, 6, (v0 = falling, progress_800BFA4E >= fall_start_value))) {
                BLOCK(0x80120CFC, 5);
                self->phase_step() = falling;
                self->fall_speed() = 0;
                self->fall_acceleration() = acceleration;
            }
        }
        WHEN(falling, pausing) {
            if (step == falling) {
                RUN(0x80120D10, 0x80120D98, fall());
            } else IF (AT(0x80120DB8, 8, --self->pause_timer() == -1)) {
                BLOCK(0x80120DD8, 7);
                self->main_state() = interaction_phase;
                self->phase_step() = 0;
                self->kind_active_byte() = 1;
                progress_800BFA4E = pause_end_value;
                record_800E8008->byte_76() = false;  // main_actor +0x1FE
            }
            JOIN(0x80120DF4, 2);
            CALL(resident_800517F8(self), 0x80120DFC, 3);
            CALL(set_byte_01_and_call_80077EBC(), 0x80120E08, 2);
        }
        else {
            v0 = pausing, v1 = -1;  // from the tree's last delay slots
        }
        return done();
    }
}

// ---- the interaction phase ----

/// Shows the message box, and answers whether button bit 0x2000 is pressed.
Answer show_message() {
    constexpr Int text{s1}, count{t0};

    SECTION(0x80120EA0) {
        text = resident_800A2854[message_88];
        CALL(call_80073750(text), 0x80120EA0, 3);
        count = v0;
        if (count < 0) {
            BLOCK(0x80120EAC, 4);
            box->height() = 2 * single_line_step;
            count = -count;
        } else {
            BLOCK(0x80120EBC, 1);
            box->height() = single_line_step;
        }
        JOIN(0x80120EC0, 15);
        CALL(draw_text(centre_box(count, message_y), message_y, text), 0x80120EFC, 5);
        CALL(draw_box(0), 0x80120F10, 6);
        if (!(pad_buttons & Pad::button_2000)) return done(false);
        BLOCK(0x80120F28, 6);
        ++self->phase_step();
        CALL(resident_80074590(call_17, 0, 0), 0x80120F40, 2);
        return done(true);
    }
}

/// The 0x4000 choice writes 0x1F800136, the mode record's enter step selector and sub-state, and clears 0x800BFA4F;
/// the 0x2000 choice calls resident_80074BF8. Answers whether the choice is 0x2000.
Answer show_choices() {
    constexpr Int buttons{v1};

    SECTION(0x80120F50) {
        CALL(draw_choice_box(self), 0x80120F50, 6);
        buttons = pad_buttons;
        if (buttons & Pad::button_4000) {
            BLOCK(0x80120F68, 16);
            ++self->phase_step();
            scratch_1F800136 = byte_136_value;
            mode_record_ptr->enter_step_selector() = selector_10;
            mode_record_ptr->overlay_sub_state() = 0;
            progress_800BFA4F = 0;
        } else IF (AT(0x80120FA8, 3, buttons & Pad::button_2000)) {
            BLOCK(0x80120FB4, 5);
            self->phase_step() += 2;
            CALL(resident_80074BF8(1), 0x80120FC8, 2);
            return done(true);
        }
        return done(false);
    }
}

Answer run_interaction() {
    constexpr Int step{v1}, sequence_over{v0}, next_step{v0};

    SECTION(0x80120E10) {
        BLOCK(0x80120E10, 5);
        step = self->phase_step();
        if (step >= interaction_case_count) goto stepped;
        BLOCK(0x80120E24, 7);
        JUMP(interaction_cases[step])
        CASE(0x80120E40, 7) {
            self->kind_active_byte() = 1;
            self->phase_step() = 0;
            ENTRY(0x80120E4C, 4);
            if (self->event() != interaction_event) goto call_800517F8;
            BLOCK(0x80120E5C, 11);
            ++self->phase_step();
            if (progress_800BFA4E >= interaction_value) goto call_800517F8;
            BLOCK(0x80120E88, 2);
            progress_800BFA4E = interaction_value;
            goto call_800517F8;
        }
        ALSO(0x80120E4C);
        CASE(0x80120E90, 4) {
            RUN(0x80120EA0, 0x80120F40, show_message());
            if (passed()) goto call_800517F8;
        }
        CASE(0x80120F48, 2) {
            RUN(0x80120F50, 0x80120FC8, show_choices());
            if (passed()) goto call_800517F8;
        }
        CASE(0x80120FD0, 2) {
            CALL(animation_sequence(self), 0x80120FD8, 2);
            if (!sequence_over) goto call_800517F8;
            BLOCK(0x80120FE0, 3);
            next_step = self->phase_step() + 1;
            goto advance;
        }
        CASE(0x80120FEC, 4) {
            next_step = self->phase_step() + 1;  // read before byte +0 is stored
            self->kind_active_byte() = 2;
        advance:
            JOIN(0x80120FFC, 1);
            self->phase_step() = next_step;
        }
        END_JUMP_WITH_WORD
    stepped:
        JOIN(0x80121000, 1);
    call_800517F8:
        JOIN(0x80121004, 2);
        self->event() = 0;
        CALL(resident_800517F8(self), 0x8012100C, 4);
        CALL(set_byte_01_and_call_80077EBC(), 0x8012101C, 2);
        return done();
    }
}

Answer behaviour() {
    constexpr Frame frame{48, 32, s0, ra, s1};
    constexpr Int main_state{v1};

    STORES(0x80120BCC, 0x80120BD4, 0x80120BD8, 0x80120C78, 0x80120C80, 0x80120C88, 0x80120C8C, 0x80120C94, 0x80120C98,
           0x80120C9C, 0x80120CA0, 0x80120CB4, 0x80120CBC, 0x80120CD4, 0x80120CD8, 0x80120CE0, 0x80120CFC, 0x80120D04,
           0x80120D0C, 0x80120D20, 0x80120D38, 0x80120D4C, 0x80120D78, 0x80120D94, 0x80120DA0, 0x80120DA8, 0x80120DB4,
           0x80120DC4, 0x80120DDC, 0x80120DE0, 0x80120DE4, 0x80120DE8, 0x80120DF0, 0x80120DFC, 0x80120E44, 0x80120E48,
           0x80120E68, 0x80120E8C, 0x80120EB0, 0x80120EBC, 0x80120EE0, 0x80120EE8, 0x80120EF0, 0x80120EF8, 0x80120F3C,
           0x80120F78, 0x80120F80, 0x80120F8C, 0x80120F98, 0x80120FA4, 0x80120FC4, 0x80120FF4, 0x80120FFC, 0x80121008,
           0x80121018);
    ROUTINE(0x80120BC8, 9) {
        frame.open();
        self = a0, s1 = 1;
        main_state = self->main_state();
        RUN(0x80120BEC, 0x80120C18, section::pass_tree_of_four(main_state));
        if (main_state > interaction_phase) v0 = per_actor_step;  // from the tree's delay slot
        SELECT(main_state)
        WHEN(entry_phase) RUN(0x80120C20, 0x80120E08, run_entry_phase());
        WHEN(interaction_phase) RUN(0x80120E10, 0x8012101C, run_interaction());
        WHEN(per_actor_step) {
            BLOCK(0x80121024, 2);
            CALL(resident_8007A624(self), 0x8012102C);
        }
        BLOCK(0x8012102C, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80120998, animation_sequence_body());
BODY(stage_a, func_80120BC8, behaviour());
