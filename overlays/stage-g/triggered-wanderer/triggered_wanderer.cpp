// An object of stage G that wanders about its home until the flag byte reads 3, then plays a sequence of two scripts,
// each once the one before has run out, and wanders again. Game progress picks which of six variants it plays.
#include "game/compare_tree.h"
#include "game/resources.h"
#include "game/stage-g/objects.h"

namespace stage_g::triggered_wanderer {
namespace {

struct Wanderer : ClassObject {
    FIELD(u8, variant, 0x5E)
};

/// At set-up the object's fourth part takes its model and the fifth is left with none.
constexpr int modelled_part = 3, bare_part = 4;

enum State : u8 { wandering, opening_script, closing_script };
/// Which scripts the sequence plays; `sequence_unplayed` becomes `sequence_played` once it has been played through.
enum Variant : u8 {
    sequence_unplayed,
    sequence_played,
    form_progress_done,
    open_progress_unbegun,
    first_switch_done,
    both_switches_done
};

constexpr Ptr<ObjectParameters> home_parameters{0x8012AE70};
constexpr Table<u32> opening_scripts{0x8012AEFC};  // by variant

constexpr s32 part_bank = 20, part_model = 15;
constexpr s32 early_motion = 19, usual_motion = 10, closing_motion = 0, motion_blend = 4;
constexpr s32 sequence_start_a0 = 1, sequence_start_a1 = 1;

constexpr Routine handlers[] = {Routine{0x8011E674}, Routine{0x8011E6EC}, Routine{0x8011E76C}};

/// The class driver that the game runs once a frame for the object.
Answer run() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Wanderer> self{s0};
    constexpr Ref<ObjectParameters> parameters{v0};
    constexpr Int life{v1}, variant{v1}, state{v1}, done{a0};

    ROUTINE(0x8011E47C, 9) {
        frame.open();
        self = a0;
        life = self->main_state();
        RUN(0x8011E4A0, 0x8011E4CC, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(class_setting_up) {
            BLOCK(0x8011E4D4, 4);
            CALL(set_part_model(self->part(modelled_part), part_bank, part_model), 0x8011E4E4, 8);
            self->part(bare_part)->model() = 0;
            CALL(resident_object_set_state_table(self, stage_g_class_table, common_script_800A3CD0), 0x8011E504, 4);
            CALL(resident_80041718(self, 0, 0), 0x8011E514, 5);

            // The first row that the progress bytes match gives the variant.
            done = progress_done;
            variant = open_progress_unbegun;
            if (progress_800BF8C3 == 0) goto set_variant;
            BLOCK(0x8011E528, 5);
            if (first_rule_selector != progress_done) goto by_form_progress;
            BLOCK(0x8011E53C, 5);
            variant = both_switches_done;
            if (second_rule_selector == progress_done) goto set_variant;
            BLOCK(0x8011E550, 2);
            variant = first_switch_done;
            goto set_variant;
        by_form_progress:
            BLOCK(0x8011E558, 5);
            variant = sequence_unplayed;
            if (progress_800BF906 == 0) goto set_variant;
            BLOCK(0x8011E56C, 2);
            variant = form_progress_done;
            if (progress_800BF906 == progress_done) goto set_variant;
            BLOCK(0x8011E574, 1);
            variant = sequence_played;
        set_variant:
            JOIN(0x8011E578, 12);
            self->variant() = variant;
            parameters = home_parameters;
            self->parameters() = parameters;
            self->mode() = parameters->mode();
            {
                const u8 next = self->main_state() + 1;
                const u8 idle = parameters->stop_index();
                self->main_state() = next;
                self->stop_index() = idle;
            }
        }
        WHEN(class_running) {
            BLOCK(0x8011E5A8, 11);
            self->visible() = 1;
            CALL(resident_80077E7C(self), 0x8011E5D4, 2);
            CALL(resident_80041098(self), 0x8011E5DC, 2);
            CALL(resident_8004190C(self), 0x8011E5E4, 4);
            state = self->state();
            RUN(0x8011E5F4, 0x8011E614, section::pass_short_tree_of_three(state));
            SELECT(state)
            WHEN(wandering) {
                BLOCK(0x8011E61C, 2);
                CALL(handlers[wandering](self), 0x8011E624, 2);
            }
            WHEN(opening_script) {
                BLOCK(0x8011E62C, 2);
                CALL(handlers[opening_script](self), 0x8011E634, 2);
            }
            WHEN(closing_script) {
                BLOCK(0x8011E63C, 2);
                CALL(handlers[closing_script](self), 0x8011E644);
            }
            BLOCK(0x8011E644, 2);
            CALL(resident_800518FC(self), 0x8011E64C, 2);
            self->event() = 0;
        }
        WHEN(class_ending) {
            BLOCK(0x8011E654, 2);
            CALL(release_actor(self), 0x8011E65C);
        }
        BLOCK(0x8011E65C, 6);
        return frame.ret();
    }
}

/// Wanders about home while no scene holds the objects, until the flag byte starts the sequence.
Answer wander() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Wanderer> self{s0};

    ROUTINE(0x8011E674, 8) {
        frame.open();
        self = a0;
        if (self->event() == triggered) {
            BLOCK(0x8011E694, 4);
            CALL(start_sequence_table(self, common_script_800A3D18), 0x8011E6A4, 5);
            self->request_byte() = 1;
            CALL(resident_80042354(sequence_start_a0, sequence_start_a1), 0x8011E6B8, 3);
            self->state() = opening_script;
            goto leave;
        }
        BLOCK(0x8011E6C4, 3);
        if (object_gate_byte != 0) goto leave;
        BLOCK(0x8011E6D0, 2);
        CALL(stage_g_home_wander(self), 0x8011E6D8);
    leave:
        BLOCK(0x8011E6D8, 4);
        return frame.ret();
    }
}

/// Once the script before it has run out, plays the variant's opening script in its own motion.
Answer open_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Wanderer> self{s0};
    constexpr Int motion{a1};

    ROUTINE(0x8011E6EC, 8) {
        frame.open();
        self = a0;
        if (self->status_byte() != SequenceStatus::finished) goto leave;
        BLOCK(0x8011E70C, 7);
        CALL(start_sequence_table(self, opening_scripts[self->variant()]), 0x8011E728, 5);
        motion = usual_motion;
        if (self->variant() != open_progress_unbegun) goto change_motion;
        BLOCK(0x8011E73C, 1);
        motion = early_motion;
    change_motion:
        JOIN(0x8011E740, 3);
        CALL(change_actor_motion(self, motion, motion_blend), 0x8011E74C, 4);
        self->request_byte() = 1;
        self->state() = closing_script;
    leave:
        JOIN(0x8011E75C, 4);
        return frame.ret();
    }
}

/// Once the opening script has run out, goes back to wandering; an unplayed sequence counts as played from then on.
Answer close_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Wanderer> self{s0};

    ROUTINE(0x8011E76C, 8) {
        frame.open();
        self = a0;
        if (self->status_byte() != SequenceStatus::finished) goto leave;
        BLOCK(0x8011E78C, 4);
        if (self->variant() != sequence_unplayed) goto change_motion;
        BLOCK(0x8011E79C, 1);
        self->variant() = sequence_played;
    change_motion:
        JOIN(0x8011E7A0, 4);
        CALL(change_actor_motion(self, closing_motion, motion_blend), 0x8011E7B0, 2);
        self->state() = wandering;
        self->sub_state() = 0;
    leave:
        JOIN(0x8011E7B8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::triggered_wanderer

BODY(stage_g, func_8011E47C, stage_g::triggered_wanderer::run());
BODY(stage_g, func_8011E674, stage_g::triggered_wanderer::wander());
BODY(stage_g, func_8011E6EC, stage_g::triggered_wanderer::open_sequence());
BODY(stage_g, func_8011E76C, stage_g::triggered_wanderer::close_sequence());
