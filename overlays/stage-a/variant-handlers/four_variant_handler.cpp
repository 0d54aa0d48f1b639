// The object handler with four variant workers, of which the first two wait for a thing each to be brought.
#include "overlays/stage-a/variant-handlers/variant_handler.h"

using namespace stage_a::variant_handlers;

namespace {

/// Values of `selector` and of turning_object_stage, which goes on counting in the timed eight-step sequence.
enum Stage { unmet, wants_first_thing, wants_second_thing, machine_running };
enum Phase { replying, parting, satisfied };

struct Wish {
    Cell<u8> fulfilled;
    Address thanks_script;
    int reminder;
    Address parted;  // the caller's block that ends the talk, which the handover runs into
};

constexpr Look look{15, 0x801414AC};
constexpr Address remarks = 0x8014795C, meeting_script = 0x8014796C;
constexpr Wish first_wish{burst_count, 0x80147A3C, 4, 0x8013B47C};
constexpr Wish second_wish{progress_800BFB51, 0x80147AF4, 12, 0x8013BB44};
constexpr int approach_zone = 43, machine_zone = 45;
constexpr int usual_top = 192, usual_height = 384;

constexpr Routine await_meeting{0x8013B1DC}, ask_for_first_thing{0x8013B32C}, ask_for_second_thing{0x8013B9F8};
constexpr Routine tend_machine{0x8013BB64};

/// The four routines of the stages save s0, ra, s1, unlike the other handlers' workers.
constexpr Frame stage_frame{32, 16, s0, ra, s1};
constexpr Ref<Actor> self{s0};
constexpr Int state{s1};

// ---- before it has been met ----

bool main_actor_approaches() {
    return !(main_actor->status() & MainStatus::blocks_range_tests) && scratch_code_byte == approach_zone
           && ref_position->x() >= 14250;
}

void finish_meeting() {
    turning_object_stage = wants_first_thing;
    self->flags() = approachable;
    self->vertical_offset() = usual_top;
    self->height() = usual_height;
    self->sub_state() = 0;
    self->state() = WorkerSubState::trigger;
    self->selector() = wants_first_thing;
}

Answer unmet_frame() {
    enum { watching, hailing, meeting };
    constexpr Int is_free{v0};

    STORES(0x8013B1E0, 0x8013B1F4, 0x8013B1FC, 0x8013B20C, 0x8013B28C, 0x8013B2C0, 0x8013B2CC, 0x8013B2E8, 0x8013B2F0,
           0x8013B2F8, 0x8013B300, 0x8013B304, 0x8013B308, 0x8013B30C);
    ROUTINE(0x8013B1DC, 15) {
        stage_frame.open();
        self = a0;
        self->flags() = ActorFlag::dealt_with | (scratch_code_byte == approach_zone ? ActorFlag::active : 0);
        CALL(test_visibility(self), 0x8013B218, 8);
        SELECT(state = self->state())
        WHEN(watching) {
            BLOCK(0x8013B24C, 17);
            if (main_actor_approaches()) self->state() = hailing;
        }
        WHEN(hailing) {
            BLOCK(0x8013B290, 2);
            CALL(resident_8005308C(), 0x8013B298, 2);
            if (is_free) {
                BLOCK(0x8013B2A0, 2);
                CALL(resident_80042354(1, 2), 0x8013B2A8, 4);
                CALL(start_sequence_table(self, meeting_script), 0x8013B2B8, 6);
                state = self->state();
                mark_script_playing(self);
                self->state() = state + 1;
            }
        }
        WHEN(meeting) {
            RUN(0x8013B2D0, 0x8013B2D8, play_script(self));
            if (passed()) {
                BLOCK(0x8013B2E8, 10);
                finish_meeting();
            }
        }
        JOIN(0x8013B310, 2);
        CALL(resident_8004190C(self), 0x8013B318, 5);
        return stage_frame.ret();
    }
}

// ---- its talks ----

/// It can be spoken to only from `zone`. Passes when a script has ended: RUN(first, first + 0x80, ...).
Answer attend(int zone) {
    SECTION(0) {
        self->flags() = scratch_code_byte == zone ? approachable : u8(ActorFlag::dealt_with);
        BLOCK(0x00, 6);
        SELECT(state = self->state())
        WHEN(WorkerSubState::trigger) {
            RUN(0x20, 0x58, start_on_trigger_in_view(self, common_trigger_sequence));
            if (passed()) enter_phases(self);
        }
        WHEN(WorkerSubState::phases) {
            RUN(0x70, 0x80, play_script_shown(self));
            return done(passed());
        }
        return done(false);
    }
}

/// Passes when it has thanked for what it wished: RUN(first, first + 0x78, ...). Parting goes on at the caller's
/// block that ends the talk.
Answer talk_about(Wish wish) {
    SECTION(0) {
        BLOCK(0x00, 8);
        SELECT(self->sub_state())
        WHEN(replying) {
            BLOCK(0x30, 5);
            if (wish.fulfilled) {
                BLOCK(0x44, 4);
                CALL(start_sequence_table(self, wish.thanks_script), 0x54, 3);
                self->sub_state() = satisfied;
            } else {
                BLOCK(0x60, 5);
                CALL(start_sequence_table(self, with_choice(self, remarks, wish.reminder)), 0x74, 1);
                self->sub_state() = parting;
            }
            JOIN(0x78, 3);
            mark_script_playing(self);
        }
        WHEN(parting) return continue_at(wish.parted);
        WHEN(satisfied) return done(true);
        return done(false);
    }
}

Answer first_wish_frame() {
    STORES(0x8013B330, 0x8013B344, 0x8013B34C, 0x8013B35C, 0x8013B3BC, 0x8013B3C4, 0x8013B3CC, 0x8013B3D4, 0x8013B44C,
           0x8013B460, 0x8013B464, 0x8013B470, 0x8013B474, 0x8013B478, 0x8013B47C);
    ROUTINE(0x8013B32C, 13) {
        stage_frame.open();
        self = a0;
        RUN(0x8013B360, 0x8013B3E0, attend(approach_zone));
        if (passed()) RUN(0x8013B3F0, 0x8013B468, talk_about(first_wish));
        if (passed()) {
            BLOCK(0x8013B474, 2);
            turning_object_stage = wants_second_thing;
            self->selector() = wants_second_thing;
            JOIN(0x8013B47C, 1);
            self->state() = WorkerSubState::trigger;
        }
        JOIN(0x8013B480, 2);
        CALL(resident_8004190C(self), 0x8013B488, 5);
        return stage_frame.ret();
    }
}

/// The script of the timed eight-step sequence moves turning_object_stage on.
Answer second_wish_frame() {
    STORES(0x8013B9FC, 0x8013BA10, 0x8013BA18, 0x8013BA28, 0x8013BA88, 0x8013BA90, 0x8013BA98, 0x8013BAA0, 0x8013BB18,
           0x8013BB2C, 0x8013BB30, 0x8013BB3C, 0x8013BB40, 0x8013BB44);
    ROUTINE(0x8013B9F8, 13) {
        stage_frame.open();
        self = a0;
        RUN(0x8013BA2C, 0x8013BAAC, attend(machine_zone));
        if (passed()) RUN(0x8013BABC, 0x8013BB34, talk_about(second_wish));
        if (passed()) {
            BLOCK(0x8013BB40, 1);
            self->selector() = machine_running;
            JOIN(0x8013BB44, 1);
            self->state() = WorkerSubState::trigger;
        }
        JOIN(0x8013BB48, 2);
        CALL(resident_8004190C(self), 0x8013BB50, 5);
        return stage_frame.ret();
    }
}

Answer running_frame() {
    constexpr int area_8_bit = 0x100;

    STORES(0x8013BB68, 0x8013BB7C, 0x8013BB84, 0x8013BB94, 0x8013BBF4, 0x8013BBFC, 0x8013BC04, 0x8013BC0C, 0x8013BC64,
           0x8013BC7C, 0x8013BC88, 0x8013BC8C);
    ROUTINE(0x8013BB64, 13) {
        stage_frame.open();
        self = a0;
        RUN(0x8013BB98, 0x8013BC18, attend(machine_zone));
        if (passed()) {
            BLOCK(0x8013BC28, 6);
            SELECT(self->sub_state())
            WHEN(replying) {
                BLOCK(0x8013BC48, 12);
                self->script_choice() = area_bits & area_8_bit ? 17 : 16;
                CALL(start_sequence_table(self, remarks), 0x8013BC78, 5);
                self->sub_state() = parting;
                mark_script_playing(self);
            }
            WHEN(parting) {
                BLOCK(0x8013BC8C, 1);
                self->state() = WorkerSubState::trigger;
            }
        }
        JOIN(0x8013BC90, 2);
        CALL(resident_8004190C(self), 0x8013BC98, 5);
        return stage_frame.ret();
    }
}

// ---- the behaviour ----

Answer take_post() {
    SECTION(0x8013BDC4) {
        {
            const u8 flags_0B_value = self->flags_0B();
            stand_upright(self, usual_height);
            self->counter() = 0;
            self->flags_0B() = (flags_0B_value & shadow_bits) | ground_shadow;
        }
        SELECT(turning_object_stage)
        WHEN(unmet) {
            BLOCK(0x8013BDC4, 9);
            self->flags() = ActorFlag::dealt_with;
            self->vertical_offset() = 2000;  // too tall to jump over
            self->height() = 2192;
            self->heading() = 2350;
            self->selector() = unmet;
        }
        WHEN(wants_first_thing) {
            BLOCK(0x8013BDE8, 10);
            place(self, {14609, -8988, 9128});
            self->heading() = 3370;
            self->selector() = wants_first_thing;
        }
        else {
            BLOCK(0x8013BE10, 14);
            self->flags() = ActorFlag::dealt_with;
            place(self, {14129, -8988, 8200});
            self->heading() = 1322;
            if (turning_object_stage == wants_second_thing) {
                BLOCK(0x8013BE48, 2);
                self->selector() = wants_second_thing;
            } else {
                BLOCK(0x8013BE50, 3);
                CALL(spawn_effect_at_position(machine_effect, self->position(), effect_bias), 0x8013BE5C, 2);
                self->selector() = machine_running;
            }
        }
        JOIN(0x8013BE64, 5);
        start_running(self);
        return done();
    }
}

Answer work() {
    SECTION(0x8013BE78) {
        BLOCK(0x8013BE78, 9);
        SELECT(self->selector())
        WHEN(unmet) {
            BLOCK(0x8013BEB8, 2);
            CALL(await_meeting(self), 0x8013BEC0, 2);
        }
        WHEN(wants_first_thing) {
            BLOCK(0x8013BEC8, 2);
            CALL(ask_for_first_thing(self), 0x8013BED0, 2);
        }
        WHEN(wants_second_thing) {
            BLOCK(0x8013BED8, 2);
            CALL(ask_for_second_thing(self), 0x8013BEE0, 2);
        }
        WHEN(machine_running) {
            BLOCK(0x8013BEE8, 2);
            CALL(tend_machine(self), 0x8013BEF0);
        }
        BLOCK(0x8013BEF0, 4);
        if (self->visible()) {
            BLOCK(0x8013BF00, 2);
            CALL(resident_800518FC(self), 0x8013BF08, 2);
        }
        return done();
    }
}

Answer behaviour() {
    constexpr Frame handler_frame{32, 16, s0, ra, s2, s1};
    constexpr Int life{v1};

    STORES(0x8013BCB0, 0x8013BCB8, 0x8013BCBC, 0x8013BCC0, 0x8013BD44, 0x8013BD58, 0x8013BD64, 0x8013BD6C, 0x8013BD74,
           0x8013BD7C, 0x8013BD84, 0x8013BD8C, 0x8013BD90, 0x8013BD94, 0x8013BDA0, 0x8013BDC4, 0x8013BDCC, 0x8013BDD4,
           0x8013BDDC, 0x8013BDE4, 0x8013BDEC, 0x8013BDF4, 0x8013BDFC, 0x8013BE04, 0x8013BE0C, 0x8013BE10, 0x8013BE18,
           0x8013BE20, 0x8013BE28, 0x8013BE30, 0x8013BE4C, 0x8013BE60, 0x8013BE68, 0x8013BE74);
    ROUTINE(0x8013BCAC, 10) {
        handler_frame.open();
        self = a0;
        s2 = 1;
        life = self->main_state();
        RUN(0x8013BCD4, 0x8013BCFC, section::pass_short_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) {
            s1 = resource_ptr_table;
            RUN(0x8013BD04, 0x8013BD24, try_set_up(self, look));
            if (!passed()) goto finish;
            BLOCK(0x8013BD2C, 7);
            CALL(load_motions(self), 0x8013BD48, 5);
            CALL(start_idling(self, 0), 0x8013BD5C, 24);
            RUN(0x8013BDC4, 0x8013BE64, take_post());
        }
        WHEN(Life::running) RUN(0x8013BE78, 0x8013BF08, work());
        WHEN(Life::released) {
            BLOCK(0x8013BF10, 2);
            CALL(release_actor(self), 0x8013BF18);
        }
    finish:
        BLOCK(0x8013BF18, 6);
        return handler_frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8013B1DC, unmet_frame());
BODY(stage_a, func_8013B32C, first_wish_frame());
BODY(stage_a, func_8013B9F8, second_wish_frame());
BODY(stage_a, func_8013BB64, running_frame());
BODY(stage_a, func_8013BCAC, behaviour());
