// The bobbing actor: at its home position it plays a frame animation to and fro, and bobs on a sine about its home
// height when its trigger flag is set. Its set-up makes seven children; once bit 0x80 of a progress byte is set it
// makes up to five other actors instead and retires.
#include "game/stage-b/assets.h"
#include "game/stage-b/routines.h"
#include "game/stage_objects.h"

namespace {

using namespace stage_b_assets;
using namespace stage_objects;

struct BobbingActor : Actor {
    FIELD(u8, handler_step, 0x06)  // of the main-state-2 handlers
    FIELD(u8, animation_direction, 0x07)
    FIELD(s16, frame_countdown, 0x0E)
    FIELD(s16, frame_index, 0x40)
    FIELD(s16, bob_count, 0x42)
    FIELD(s16, bob_angle, 0x4E)
    FIELD(u16, image_id, 0x5C)
    NESTED(ShortVector, home, 0x64)
};

/// The main state byte +4 while the actor waits and bobs (its +5: 0 waiting, 1 bobbing).
struct MainState {
    enum : u8 { waiting_and_bobbing = 1 };
};

/// One way of moving up and down about the home point.
struct Bob {
    s32 angle_step, amplitude;
};

constexpr Bob trigger_bob{512, 32}, wobble_bob{256, 64}, settle_step_0{-256, 96}, settle_step_1{-256, 64};

constexpr int argument_36 = 36, retirement_spawns = 5, handler_count = 7, last_frame = 6;
constexpr int value_0x50C = 0x50C, argument_minus_50 = -50, argument_108 = 108, spawned_kind = 1;
constexpr int retire_bit = 0x80;   // in progress_800BFA0C
constexpr int set_up_flag = 0x08;  // in flags_0D

constexpr Table<u32> handlers{0x8010A3BC};
constexpr Routine spawn_line_endpoint{0x8011BDFC}, spawn_pulsing_part{0x8011BF00};
constexpr Routine ping_pong_frame_step{0x80138A98}, settle{0x80138B74};

// ---- the frame animation, played to and fro ----

constexpr u16 image_id_of(s32 frame) { return (frame + 216) << 6 | 0x3F; }

// The two directions end in each other's code, and hand these registers over.
constexpr Ref<BobbingActor> record{a1};
constexpr Int data_page{a0}, countdown{v0}, direction{v0};

constexpr Address forward_routine = 0x80138ABC, backward_routine = 0x80138B34;
constexpr Address store_direction = 0x80138AFC, frame_step = 0x80138B04, shared_tail = 0x80138B6C;
constexpr Address durations_page = 0x80140000, durations_offset = 0x21B8;

Answer ping_pong_frame_step_body() {
    ROUTINE(0x80138A98, 4) {
        record = a0;
        if ((direction = record->animation_direction()) == 0) return leave(forward_routine);
        BLOCK(0x80138AA8, 3);
        if (direction == 1) return leave(backward_routine);
        BLOCK(0x80138AB4, 2);
        return ret();
    }
}

/// Answers whether the present frame stays; the lowered countdown is then still to be stored.
bool frame_lasts() {
    countdown = record->frame_countdown();
    return countdown-- != 0;
}

Answer forward_routine_body() {
    ROUTINE(0x80138ABC, 4) {
        if (frame_lasts()) return leave(shared_tail);
        BLOCK(0x80138ACC, 9);
        data_page = durations_page;
        if (++record->frame_index() >= last_frame) {
            BLOCK(0x80138AF0, 5);
            ++record->animation_direction();
        }
        JOIN(0x80138B04, 12);
        record->image_id() = image_id_of(record->frame_index());
        record->frame_countdown() = Table<u16>{word(data_page) + durations_offset}[record->frame_index()];
        return ret();
    }
}

Answer backward_routine_body() {
    ROUTINE(0x80138B34, 4) {
        if (!frame_lasts()) {
            BLOCK(0x80138B44, 7);
            data_page = durations_page;
            if (--record->frame_index() > 0) return leave(frame_step);
            BLOCK(0x80138B60, 3);
            direction = record->animation_direction() - 1;
            return leave(store_direction);  // in the middle of a block, so the host runs it
        }
        BLOCK(0x80138B6C, 2);
        record->frame_countdown() = countdown;
        return ret();
    }
}

// ---- bobbing ----

constexpr Frame step_frame{24, 16, s0, ra};
constexpr Ref<BobbingActor> self{s0};

/// Answers whether a period is complete.
bool advance(Bob bob) { return (self->bob_angle() = (self->bob_angle() + bob.angle_step) & angle_mask) == 0; }
void set_height(Bob bob, s32 sine) { self->y() = self->home()->y() + (sine * bob.amplitude >> 12); }

/// A run of a bob that moves +0x06 on after one period. RUN(first, first, ...).
Answer bob_once(Bob bob) {
    SECTION(0) {
        if (advance(bob)) ++self->handler_step();
        CALL(resident_sin(self->bob_angle()), 0x00, 5);
        set_height(bob, v0);
        return done();
    }
}

/// RUN(first, first + 0x44, ...)
Answer bob_on_trigger() {
    enum { waiting, bobbing };

    SECTION(0) {
        SELECT(self->state())
        WHEN(waiting) {
            if (!self->trigger_flag()) return done();
            self->state() = bobbing;
            self->bob_count() = 2;
        }
        WHEN(bobbing) {
            BLOCK(0x00, 14);
            if (advance(trigger_bob) && --self->bob_count() == 0) self->state() = waiting;
            CALL(resident_sin(self->bob_angle()), 0x44, 5);
            set_height(trigger_bob, v0);
        }
        return done();
    }
}

/// RUN(first, first + 0x34, ...)
Answer wobble() {
    enum { step_0, step_1 };

    SECTION(0) {
        SELECT(self->handler_step())
        WHEN(step_0) {
            self->handler_step() = step_1;
            CALL(resident_80040B48(argument_108), 0x00);
        }
        WHEN(step_1) {
            BLOCK(0x00, 11);
            RUN(0x34, 0x34, bob_once(wobble_bob));
        }
        return done();
    }
}

/// Two reverse wobbles, then back to main state 1.
Answer settle_body() {
    enum { reverse_wobble_0, reverse_wobble_1, back };

    ROUTINE(0x80138B74, 11) {
        step_frame.open();
        self = a0;
        SELECT(self->handler_step())
        WHEN(reverse_wobble_0) {
            BLOCK(0x80138BC0, 11);
            RUN(0x80138BF4, 0x80138BF4, bob_once(settle_step_0));
        }
        WHEN(reverse_wobble_1) {
            BLOCK(0x80138C14, 11);
            RUN(0x80138C48, 0x80138C48, bob_once(settle_step_1));
        }
        WHEN(back) {
            BLOCK(0x80138C60, 4);
            self->kind_active_byte() = 1;
            self->main_state() = MainState::waiting_and_bobbing;
            self->state() = 0;
            self->handler_step() = 0;
        }
        JOIN(0x80138C70, 4);
        return step_frame.ret();
    }
}

// ---- its life ----

Call call_8003116C() { return resident_8003116C(value_0x50C, word(self->position()), argument_minus_50); }

/// Retirement: an actor of kind 1 for each of bits 0 to 4 of progress_800BFA0C that is still clear.
Answer retire() {
    constexpr Int bit{s1};

    SECTION(0x80138CF8) {
        bit = 0;
        do {
            BLOCK(0x80138CF8, 7);
            if (!(progress_800BFA0C >> (bit & 31) & 1))
                CALL(spawn_item_actor(self->position(), spawned_kind, bit), 0x80138D1C);
            BLOCK(0x80138D1C, 4);
        } while (++bit < retirement_spawns);
        BLOCK(0x80138D2C, 3);
        self->main_state() = Life::state_3;
        return done();
    }
}

/// resident_800517F8 is called next, and finds y and z in its spare argument registers.
void remember_home() {
    constexpr Var<u16> y{a1}, z{a2};

    self->home()->x() = self->x();
    self->home()->y() = y = self->y();
    self->home()->z() = z = self->z();
}

Answer set_up() {
    SECTION(0x80138D38) {
        BLOCK(0x80138D38, 3);
        CALL(resident_80051B70(self, set_up_argument, argument_36), 0x80138D44, 2);
        if (v0) return done();
        BLOCK(0x80138D4C, 12);
        self->size_value_80() = 100;
        self->size_value_82() = 100;
        self->size_value_84() = 110;
        self->kind_active_byte() = 1;
        self->size_value_86() = 220;
        ++self->main_state();
        CALL(resident_8004766C(self), 0x80138D7C, 2);
        CALL(resident_80048750(self), 0x80138D84, 9);
        self->heading() = scratch_1F8001A0;
        self->link_word(0)->half_0C() = 0x300;  // the record linked at +0xC0
        CALL(spawn_line_endpoint(self, 0), 0x80138DA8, 3);
        CALL(spawn_line_endpoint(self, 1), 0x80138DB4, 3);
        CALL(spawn_pulsing_part(self, 0), 0x80138DC0, 3);
        CALL(spawn_pulsing_part(self, 1), 0x80138DCC, 3);
        CALL(spawn_pulsing_part(self, 2), 0x80138DD8, 3);
        CALL(spawn_pulsing_part(self, 3), 0x80138DE4, 3);
        CALL(spawn_pulsing_part(self, 4), 0x80138DF0, 15);
        self->image_id() = image_id_of(0);
        self->frame_index() = 0;
        self->frame_countdown() = 0;
        self->flags_0D() |= set_up_flag;
        remember_home();
        CALL(resident_800517F8(self), 0x80138E2C, 2);
        self->bob_angle() = 0;
        return done();
    }
}

Answer wait_and_bob() {
    constexpr int least_ref_z = 12300;

    SECTION(0x80138E34) {
        BLOCK(0x80138E34, 13);
        if (ref_position->z() >= least_ref_z && scratch_1F8000F2 < 1024) {
            CALL(resident_8007703C(self), 0x80138E68, 2);
        } else {
            CALL(resident_8007778C(self), 0x80138E78);
        }
        BLOCK(0x80138E78, 10);
        RUN(0x80138EB8, 0x80138EFC, bob_on_trigger());
        JOIN(0x80138F10, 4);
        if (self->byte_01()) {
            BLOCK(0x80138F20, 2);
            CALL(ping_pong_frame_step(self), 0x80138F28, 2);
            CALL(resident_800517F8(self), 0x80138F30);
        }
        BLOCK(0x80138F30, 2);
        self->trigger_flag() = 0;
        return done();
    }
}

Answer run_handler() {
    constexpr Int state{v1}, test_answer{v0};

    SECTION(0x80138F38) {
        BLOCK(0x80138F38, 12);
        if ((state = self->state()) < handler_count) {
            JUMP(handlers[state])
            CASE(0x80138F68, 8) RUN(0x80138F94, 0x80138FC8, wobble());
            CASE(0x80138FE0, 2) CALL(settle(self), 0x80138FE8, 2);
            CASE(0x80138FF0, 4) {
                CALL(call_8003116C(), 0x80139000, 4);
                self->main_state() = Life::state_3;
                CALL(resident_80040B48(argument_108), 0x80139010);
            }
            ALSO(0x80139010);
            END_JUMP
        }
        BLOCK(0x80139010, 2);
        CALL(resident_8007778C(self), 0x80139018, 2);
        if (!test_answer) return done();
        BLOCK(0x80139020, 2);
        CALL(ping_pong_frame_step(self), 0x80139028, 2);
        CALL(resident_800517F8(self), 0x80139030, 2);
        return done();
    }
}

Answer bobbing_actor() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};

    ROUTINE(0x80138C80, 12) {
        frame.open();
        self = a0;
        SELECT(self->main_state())
        WHEN(Life::set_up) {
            BLOCK(0x80138CD8, 6);
            if (progress_800BFA0C & retire_bit) {
                RUN(0x80138CF8, 0x80138D2C, retire());
            } else {
                RUN(0x80138D38, 0x80138E2C, set_up());
            }
        }
        WHEN(MainState::waiting_and_bobbing) RUN(0x80138E34, 0x80138F30, wait_and_bob());
        WHEN(Life::state_2) RUN(0x80138F38, 0x80139030, run_handler());
        WHEN(Life::state_3) {
            BLOCK(0x80139038, 2);
            CALL(resident_8007A624(self), 0x80139040);
        }
        BLOCK(0x80139040, 6);
        return frame.ret();
    }
}

// ---- single steps, reached through tables or a behaviour word ----
// Each takes an actor record in a0, whose fields it shares with the area-gated kind; the bob code above reaches them
// through the bobbing actor's layout, where the same offsets lie: the step bytes +0x06 and +0x05, the flag byte +0x2B,
// the bob phase +0x4E, the turn counter +0x42 and the base height +0x66 are the handler step, the state, the trigger
// flag, the bob angle, the bob count and the home's y here.

Answer one_shot_bob() {
    ROUTINE(0x80139058, 12) {
        step_frame.open();
        self = a0;
        RUN(0x80139094, 0x801390C8, wobble());
        JOIN(0x801390DC, 4);
        return step_frame.ret();
    }
}

Answer double_bob() {
    ROUTINE(0x801390EC, 12) {
        step_frame.open();
        self = a0;
        RUN(0x8013913C, 0x80139180, bob_on_trigger());
        JOIN(0x80139194, 4);
        return step_frame.ret();
    }
}

Answer end_step() {
    ROUTINE(0x801391A4, 8) {
        step_frame.open();
        self = a0;
        CALL(call_8003116C(), 0x801391C4, 4);
        self->main_state() = Life::finished;
        CALL(resident_80040B48(argument_108), 0x801391D4, 4);
        return step_frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80138A98, ping_pong_frame_step_body());
BODY(stage_b, func_80138ABC, forward_routine_body());
BODY(stage_b, func_80138B34, backward_routine_body());
BODY(stage_b, func_80138B74, settle_body());
BODY(stage_b, func_80138C80, bobbing_actor());
BODY(stage_b, func_80139058, one_shot_bob());
BODY(stage_b, func_801390EC, double_bob());
BODY(stage_b, func_801391A4, end_step());
