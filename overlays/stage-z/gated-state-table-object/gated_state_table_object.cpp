// A progress-gated state-table object: while a saved bit is clear it answers each signal with two state tables, the
// second of which depends on two saved bytes; once the bit is set it plays its own two tables and ends.
#include "game/compare_tree.h"
#include "game/game.h"

namespace {

struct StateTableObject : Actor {
    FIELD(u8, phase, 0x05)  // Phase
};

enum Phase { waiting, playing_out };
enum Step { awaiting_signal, playing_first, playing_second };

constexpr u8 releasing = 3;     // in byte_2B
constexpr u8 set_up_flags = 9;  // in `flags`
constexpr u8 figure_draw_type = 15;
constexpr int part_count = 13, model_resource = 34, image_resource = 35;
constexpr Address part_table = 0x8013BA8C, motions = 0x80141AF8;
constexpr Address first_table = 0x8013C748, second_table = 0x8013C83C;
constexpr Address early_reply = 0x8013C768, middle_reply = 0x8013C7C0, late_reply = 0x8013C810;

constexpr u8 played_out = 0x80;

constexpr Routine answer_signals{0x801141F8};

constexpr Ref<StateTableObject> self{s0};

Call start_table(Address table) { return resident_object_set_state_table(self, motions, table); }

/// Answers 1 on the call on which the second state table has run out.
Answer answer_signals_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int one{s1}, step{v1}, answer{v0};

    ROUTINE(0x801141F8, 9) {
        frame.open();
        self = a0;
        one = 1;
        step = self->sub_state();
        RUN(0x8011421C, 0x80114240, section::pass_tree_of_three(step));
        SELECT(step)
        WHEN(awaiting_signal) {
            BLOCK(0x80114248, 4);
            if (self->byte_2B() != releasing) goto nothing_yet;
            BLOCK(0x80114258, 3);
            self->sub_state() = one;
            CALL(resident_80042354(1, 1), 0x80114264, 6);
            CALL(start_table(first_table), 0x8011427C, 2);
            self->byte_70() = one;
        }
        WHEN(playing_first) {
            BLOCK(0x80114284, 2);
            CALL(resident_80041098(self), 0x8011428C, 4);
            if (self->byte_70() != SequenceStatus::finished) goto nothing_yet;
            BLOCK(0x8011429C, 4);
            if (gated_object_progress == 0) {
                BLOCK(0x801142AC, 3);
                a2 = early_reply;
            } else {
                BLOCK(0x801142B8, 5);
                if (progress_800BFB18 == 0) {
                    BLOCK(0x801142CC, 3);
                    a2 = middle_reply;
                } else {
                    BLOCK(0x801142D8, 2);
                    a2 = late_reply;
                }
            }
            JOIN(0x801142E0, 8);
            CALL(start_table(a2), 0x80114300, 5);
            v0 = self->sub_state();  // read before the status is stored
            self->byte_70() = one;
            self->sub_state() = v0 + 1;
        }
        WHEN(playing_second) {
            BLOCK(0x80114314, 3);
            CALL(resident_80041098(self), 0x80114320, 4);
            if (self->byte_70() != SequenceStatus::finished) goto nothing_yet;
            BLOCK(0x80114330, 3);
            self->sub_state() = awaiting_signal;
            answer = 1;
            goto finish;
        }
    nothing_yet:
        BLOCK(0x8011433C, 1);
        answer = 0;
    finish:
        JOIN(0x80114340, 5);
        return frame.ret();
    }
}

Answer set_up() {
    constexpr Int resources{s1};

    SECTION(0x801143B0) {
        BLOCK(0x801143B0, 7);
        resources = resource_ptr_table.address;
        CALL(resident_800519E0(self, part_count, resource_ptr_table[model_resource], part_table), 0x801143CC, 2);
        if (v0 != 0) return done();  // too few part records: again next frame
        BLOCK(0x801143D4, 6);
        self->resource() = resource_ptr_table[image_resource];
        CALL(resident_80077C40(self, motions, 0), 0x801143EC, 20);
        self->flags() = set_up_flags;
        set_extents(self, 150, 300, 128, 256);
        self->byte_2B() = 0;
        self->byte_29() = 0;
        self->byte_5E() = 0;
        self->flags_0B() = figure_draw_type;
        ++self->main_state();
        return done();
    }
}

/// Its own two state tables, one after the other; the step goes on from where answering a signal left it.
Answer play_out() {
    constexpr Int step{v1};

    SECTION(0x80114484) {
        BLOCK(0x80114484, 4);
        step = self->sub_state();
        RUN(0x80114494, 0x801144B4, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(awaiting_signal) {
            BLOCK(0x801144BC, 7);
            self->sub_state() = playing_first;
            CALL(start_table(first_table), 0x801144D8, 2);
            self->byte_70() = SequenceStatus::started;
        }
        WHEN(playing_first) {
            BLOCK(0x801144E0, 2);
            CALL(resident_80041098(self), 0x801144E8, 4);
            if (self->byte_70() == SequenceStatus::finished) {
                BLOCK(0x801144F8, 6);
                CALL(start_table(second_table), 0x80114510, 5);
                v0 = self->sub_state();
                self->byte_70() = v0;
                self->sub_state() = v0 + 1;
            }
        }
        WHEN(playing_second) {
            BLOCK(0x80114524, 2);
            CALL(resident_80041098(self), 0x8011452C, 4);
            if (self->byte_70() == SequenceStatus::finished) {
                BLOCK(0x8011453C, 4);
                self->sub_state() = awaiting_signal;
                self->main_state() = Life::ending;
            }
        }
        return done();
    }
}

Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int life{v1}, phase{v1};

    ROUTINE(0x80114354, 10) {
        frame.open();
        self = a0;
        life = self->main_state();
        RUN(0x8011437C, 0x801143A8, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) RUN(0x801143B0, 0x801143EC, set_up());
        WHEN(Life::running) {
            BLOCK(0x8011443C, 4);
            if ((phase = self->phase()) == waiting) {
                BLOCK(0x8011445C, 4);
                if (progress_800BF9BF & played_out) {
                    BLOCK(0x8011446C, 2);
                    self->phase() = playing_out;
                } else {
                    BLOCK(0x80114474, 2);
                    CALL(answer_signals(self), 0x8011447C, 2);
                }
            } else {
                BLOCK(0x8011444C, 2);
                if (phase == playing_out) {
                    RUN(0x80114484, 0x8011453C, play_out());
                } else {
                    BLOCK(0x80114454, 2);
                }
            }
            BLOCK(0x8011454C, 5);
            CALL(resident_test(self), 0x80114560, 2);
            if (v0 != 0) {
                BLOCK(0x80114568, 2);
                CALL(resident_8004190C(self), 0x80114570, 2);
                CALL(resident_800518FC(self), 0x80114578, 2);
            }
        }
        WHEN(Life::ending) {
            BLOCK(0x80114580, 2);
            CALL(release_actor(self), 0x80114588);
        }
        BLOCK(0x80114588, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_801141F8, answer_signals_body());
BODY(stage_z, func_80114354, behave());
