// The object handler with progress-driven sub-states, its five-step sequence and its state-table sequences.
#include "overlays/stage-a/variant-handlers/variant_handler.h"

using namespace stage_a::variant_handlers;

namespace {

struct ProgressDrivenObject : Actor {
    FIELD(u8, saw_unwelcome_form, 0xBF)
};

/// Values of `state`.
enum Visit { first_visit, turned_away, admitted, at_home };
/// Values of `sub_state`, after the first visit.
enum Phase { opening, playing };

constexpr int admits = 2;  // an answer of run_first_visit

constexpr Address state_table_80147604 = 0x80147604, state_table_80147644 = 0x80147644,
                  state_table_80147664 = 0x80147664;
constexpr Address state_table_8014766C = 0x8014766C, state_table_801476AC = 0x801476AC;
constexpr Address state_table_8014767C = 0x8014767C, state_table_80147694 = 0x80147694,
                  state_table_801478E4 = 0x801478E4;
constexpr Address state_table_8014791C = 0x8014791C, state_table_80147924 = 0x80147924;

constexpr Routine run_first_visit{0x8013A7D4};

bool progress_bits_set() { return (progress_800BF89E & 0x200) || (progress_800BF881 & 4); }
Address choose_by_progress_bits() { return progress_bits_set() ? state_table_80147694 : state_table_8014767C; }
Address choose_by_two_height_progress() {
    return two_height_progress == progress_done ? state_table_80147924 : state_table_8014791C;
}

/// Goes with every new state table.
void mark_script_started(Ptr<Actor> self) { self->script_status() = ScriptStatus::started; }

Call open_scene(Ptr<Actor> self) {
    self->sub_state() = playing;
    return begin_talk();
}

Call close_scene(Ptr<Actor> self) {
    self->sub_state() = opening;
    return resident_80042310();
}

void send_main_actor_out() { progress_800BF854 = 1; }

/// Plays the script, and keeps everything still once it has ended. Passes then. Starts with a call:
/// RUN(first, first + 0x24, ...). The caller goes on in the last block, which runs `last_count` instructions.
Answer play_last_words(Ptr<Actor> self, u32 last_count = 4) {
    SECTION(0) {
        CALL(resident_80041098(self), 0x00, 4);
        if (!script_finished(self)) return done(false);
        BLOCK(0x10, 5);
        ++self->sub_state();
        CALL(resident_80042310(), 0x24, last_count);
        object_gate_byte = 2;
        return done(true);
    }
}

/// RUN(first, first + 0x38, ...).
Answer open_welcome(Ref<Actor> self) {
    SECTION(0) {
        BLOCK(0x00, 5);
        if (transition_state) return done();
        BLOCK(0x14, 3);
        CALL(open_scene(self), 0x20, 6);
        CALL(resident_object_set_state_table(self, table_80148790, state_table_801478E4), 0x38, 2);
        mark_script_started(self);
        return done();
    }
}

// ---- the first visit ----

Answer first_visit_step() {
    constexpr Table<u32> steps{0x8010A394};
    constexpr int step_count = 5;
    constexpr Ref<ProgressDrivenObject> self{s0};
    constexpr Int step{v1}, answer{v0};

    STORES(0x8013A7D8, 0x8013A7E0, 0x8013A83C, 0x8013A87C, 0x8013A8CC, 0x8013A8E4, 0x8013A938, 0x8013A948, 0x8013A964,
           0x8013A978, 0x8013A9A4, 0x8013A9B4, 0x8013A9D8, 0x8013A9E0);
    ROUTINE(0x8013A7D4, 9) {
        step_frame.open();
        self = a0;
        step = self->sub_state();
        if (step >= step_count) goto go_on;
        BLOCK(0x8013A7F8, 7);
        JUMP(steps[step])
        CASE(0x8013A814, 5) {  // the room has come into view
            if (transition_state) goto go_on;
            BLOCK(0x8013A828, 6);
            ++self->sub_state();
            CALL(begin_talk(), 0x8013A840, 6);
            CALL(resident_object_set_state_table(self, table_80148790, state_table_80147604), 0x8013A970);
        }
        CASE(0x8013A858, 2) {  // it looks the visitor over
            CALL(resident_80041098(self), 0x8013A860, 4);
            if (!script_finished(self)) goto go_on;
            BLOCK(0x8013A870, 15);
            ++self->sub_state();
            if (progress_bits_set()) {
                BLOCK(0x8013A8B0, 5);
                CALL(resident_object_set_state_table(self, table_80148790, state_table_80147664), 0x8013A8C4, 3);
                self->saw_unwelcome_form() = true;
            } else {
                BLOCK(0x8013A8D0, 4);
                CALL(resident_object_set_state_table(self, table_80148790, state_table_80147644), 0x8013A8E0, 2);
                self->saw_unwelcome_form() = false;
            }
            goto script_started;
        }
        CASE(0x8013A8E8, 2) {  // it decides
            CALL(resident_80041098(self), 0x8013A8F0, 4);
            if (!script_finished(self)) goto go_on;
            BLOCK(0x8013A900, 9);
            if (progress_800BFB04 && !self->saw_unwelcome_form()) {
                BLOCK(0x8013A924, 6);
                self->sub_state() = 0;
                CALL(resident_object_set_state_table(self, table_80148790, state_table_801476AC), 0x8013A93C, 4);
                mark_script_started(self);
                answer = admits;
                goto finish;
            }
            BLOCK(0x8013A94C, 9);
            ++self->sub_state();
            CALL(resident_object_set_state_table(self, table_80148790, state_table_8014766C), 0x8013A970);
        script_started:
            BLOCK(0x8013A970, 3);
            mark_script_started(self);
        }
        CASE(0x8013A97C, 2) RUN(0x8013A984, 0x8013A9A8, play_last_words(self));
        CASE(0x8013A9B8, 5) {  // the camera comes back
            if (camera->arrived() != CameraArrived::fully) goto go_on;
            BLOCK(0x8013A9CC, 6);
            ++self->sub_state();
            send_main_actor_out();
        }
        END_JUMP_WITH_WORD
    go_on:
        JOIN(0x8013A9E4, 1);
        answer = 0;
    finish:
        JOIN(0x8013A9E8, 4);
        return step_frame.ret();
    }
}

// ---- the behaviour ----

void take_post(Ptr<Actor> self) {
    self->flags() = approachable;
    set_extents(self, 80, 160, 192, 342);
    self->heading() = half_turn;
    const u8 life = self->main_state();
    self->rotation_x() = 0;
    self->rotation_z() = 0;
    self->event() = 0;
    self->contact() = 0;
    self->main_state() = life + 1;
}

Answer run_visit(Ref<Actor> self) {
    constexpr Int answer{v0};

    SECTION(0x8013ABB4) {
        SELECT(self->state())
        WHEN(first_visit) {
            BLOCK(0x8013ABB4, 2);
            CALL(run_first_visit(self), 0x8013ABBC, 7);
            if (answer != admits) return done();
            self->state() = admitted;
            self->sub_state() = playing;
        }
        WHEN(turned_away) {
            BLOCK(0x8013ABD8, 6);
            SELECT(self->sub_state())
            WHEN(opening) {
                BLOCK(0x8013ABF8, 5);
                if (transition_state) return done();
                BLOCK(0x8013AC0C, 3);
                CALL(open_scene(self), 0x8013AC18, 18);
                CALL(resident_object_set_state_table(self, table_80148790, choose_by_progress_bits()), 0x8013ADD8);
            }
            WHEN(playing) {
                BLOCK(0x8013AC6C, 2);
                RUN(0x8013AC74, 0x8013AC98, play_last_words(self, 6));
                if (passed()) send_main_actor_out();
            }
        }
        WHEN(admitted) {
            BLOCK(0x8013ACB0, 6);
            SELECT(self->sub_state())
            WHEN(opening) RUN(0x8013ACD4, 0x8013AD0C, open_welcome(self));
            WHEN(playing) {
                RUN(0x8013AD14, 0x8013AD1C, play_script(self));
                if (!passed()) return done();
                BLOCK(0x8013AD2C, 2);
                CALL(close_scene(self), 0x8013AD34, 10);
                ++self->state();
            }
        }
        WHEN(at_home) {
            BLOCK(0x8013AD5C, 6);
            SELECT(self->sub_state())
            WHEN(opening) {
                BLOCK(0x8013AD7C, 4);
                if (self->event() != addressed) return done();
                BLOCK(0x8013AD8C, 3);
                CALL(open_scene(self), 0x8013AD98, 13);
                CALL(resident_object_set_state_table(self, table_80148790, choose_by_two_height_progress()), 0x8013ADD8,
                     3);
                mark_script_started(self);
            }
            WHEN(playing) {
                RUN(0x8013ADE4, 0x8013ADEC, play_script(self));
                if (!passed()) return done();
                BLOCK(0x8013ADFC, 2);
                return leave_to_callee(close_scene(self), 0x8013AE04);
            }
        }
        return done();
    }
}

Answer behaviour() {
    constexpr Frame handler_frame{32, 16, s1, ra, s2, s0};
    constexpr Ref<Actor> self{s1};
    constexpr Int life{s0}, watch{v1};

    STORES(0x8013A9FC, 0x8013AA04, 0x8013AA08, 0x8013AA0C, 0x8013AA8C, 0x8013AA94, 0x8013AA9C, 0x8013AAA4, 0x8013AAAC,
           0x8013AAB4, 0x8013AABC, 0x8013AACC, 0x8013AAD0, 0x8013AAD4, 0x8013AAD8, 0x8013AAE0, 0x8013AAF4, 0x8013AAFC,
           0x8013AB08, 0x8013AB18, 0x8013AB58, 0x8013AB60, 0x8013ABCC, 0x8013ABD4, 0x8013AC14, 0x8013AC94, 0x8013ACA0,
           0x8013ACAC, 0x8013ACF0, 0x8013AD10, 0x8013AD30, 0x8013AD58, 0x8013AD94, 0x8013ADE0, 0x8013AE00, 0x8013AE10,
           0x8013AE28);
    ROUTINE(0x8013A9F8, 10) {
        handler_frame.open();
        self = a0;
        s2 = 1;
        life = self->main_state();
        RUN(0x8013AA20, 0x8013AA48, section::pass_short_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) {
            s0 = resource_ptr_table;
            RUN(0x8013AA50, 0x8013AA70, dress(self, plain_look));
            if (!passed()) goto finish;
            BLOCK(0x8013AA78, 6);
            self->resource() = resource_ptr_table[motion_slot];
            CALL(start_animation(self, table_80148790, 0), 0x8013AA90, 31);
            take_post(self);
            watch = watched_progress;
            if (watch == progress_done) {
                self->state() = at_home;
                self->y() = progress_driven_floor_y;
                self->z() = 5634;
            } else {
                BLOCK(0x8013AB0C, 4);
                if (watch == 0) {
                    self->state() = first_visit;
                } else {
                    BLOCK(0x8013AB1C, 16);
                    if (!progress_bits_set() && progress_800BFB04) {
                        self->state() = admitted;
                    } else {
                        BLOCK(0x8013AB5C, 2);
                        self->state() = turned_away;
                    }
                }
            }
        }
        WHEN(Life::running) {
            BLOCK(0x8013AB64, 2);
            CALL(test_visibility(self), 0x8013AB6C, 2);
            CALL(animate_actor(self), 0x8013AB74, 10);
            RUN(0x8013ABB4, 0x8013ADFC, run_visit(self));
            BLOCK(0x8013AE04, 2);
            CALL(update_jointed_model(self), 0x8013AE0C, 8);
            self->event() = 0;
            if (watched_progress != progress_done) self->visible() = false;  // it stays hidden until then
        }
        WHEN(Life::released) {
            BLOCK(0x8013AE2C, 2);
            CALL(release_actor(self), 0x8013AE34);
        }
    finish:
        BLOCK(0x8013AE34, 6);
        return handler_frame.ret();
    }
}

// ---- the later visits, as routines of their own ----

Answer turn_away() {
    constexpr Frame worker_frame{32, 16, s1, ra, s0};  // the shared frame, saved in another order
    constexpr Ref<Actor> self{s1};
    constexpr Int phase{s0};

    ROUTINE(0x8013AF48, 11) {
        worker_frame.open();
        self = a0;
        SELECT(phase = self->sub_state())
        WHEN(opening) {
            BLOCK(0x8013AF7C, 5);
            if (transition_state) goto finish;
            BLOCK(0x8013AF90, 4);
            CALL(open_scene(self), 0x8013AFA0, 18);
            CALL(resident_object_set_state_table(self, table_80148790, choose_by_progress_bits()), 0x8013AFF8, 3);
            mark_script_started(self);
        }
        WHEN(playing) {
            BLOCK(0x8013B004, 2);
            RUN(0x8013B00C, 0x8013B030, play_last_words(self));
            if (passed()) send_main_actor_out();
        }
    finish:
        BLOCK(0x8013B044, 5);
        return worker_frame.ret();
    }
}

/// Answers whether the scene has ended.
Answer admit() {
    constexpr Ref<Actor> self{s0};

    ROUTINE(0x8013B058, 10) {
        step_frame.open();
        self = a0;
        SELECT(self->sub_state())
        WHEN(opening) RUN(0x8013B090, 0x8013B0C8, open_welcome(self));
        WHEN(playing) {
            RUN(0x8013B0D4, 0x8013B0DC, play_script(self));
            if (passed()) {
                BLOCK(0x8013B0EC, 2);
                CALL(close_scene(self), 0x8013B0F4, 2);
                finished = true;
                goto finish;
            }
        }
        finished = false;
    finish:
        BLOCK(0x8013B100, 4);
        return step_frame.ret();
    }
}

Answer chat() {
    constexpr Ref<Actor> self{s0};

    ROUTINE(0x8013B110, 10) {
        step_frame.open();
        self = a0;
        SELECT(self->sub_state())
        WHEN(opening) {
            BLOCK(0x8013B140, 4);
            if (self->event() != addressed) goto finish;
            BLOCK(0x8013B150, 4);
            CALL(open_scene(self), 0x8013B160, 13);
            CALL(resident_object_set_state_table(self, table_80148790, choose_by_two_height_progress()), 0x8013B1A0, 3);
            mark_script_started(self);
        }
        WHEN(playing) {
            RUN(0x8013B1AC, 0x8013B1B4, play_script(self));
            if (!passed()) goto finish;
            BLOCK(0x8013B1C4, 2);
            CALL(close_scene(self), 0x8013B1CC);
        }
    finish:
        BLOCK(0x8013B1CC, 4);
        return step_frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8013A7D4, first_visit_step());
BODY(stage_a, func_8013A9F8, behaviour());
BODY(stage_a, func_8013AF48, turn_away());
BODY(stage_a, func_8013B058, admit());
BODY(stage_a, func_8013B110, chat());
