// The type-210 actor: the record of type 210 that its spawner makes at the parent's part_record 1. It is linked both
// ways with the record that resident_800310F4 hands out, makes the code-0xF01 call on every fourth tick at most while
// resident_8007778C allows it, and ends when a contact ends it or its life timer runs out.
#include "game/compare_tree.h"
#include "game/effects.h"
#include "game/mode.h"
#include "game/stage_objects.h"
#include "overlays/stage-l/type-210-actor/type_210_actor.h"

namespace {

using namespace stage_objects;
using stage_l::type_210::Type210Actor;

/// Values of the state byte +4.
enum State : u8 { set_up_state, active, ending, ended };
/// Values of Type210Actor::end_cause.
enum EndCause : u8 { contact, timed_out };

constexpr int life_timer_start = 90, set_up_speed = 10240;
constexpr int linked_record_code = 0xF00, linked_record_a1 = -20;
constexpr int call_code = 0xF01, call_a2 = -30;
constexpr u16 call_tick_mask = 3;  // of tick_half: the code-0xF01 call comes on every fourth tick at most
constexpr int end_code = 2, end_a1 = 15, end_a2 = 30;

constexpr Ref<Type210Actor> self{s0};

Call code_0xF01_call() { return resident_800313A0(call_code, self->position(), call_a2, self->halves_54()); }

void end_by(EndCause cause) {
    self->kind_active_byte() = ActorFlag::flag_0x02;
    self->main_state() = ending;
    self->end_cause() = cause;
}

Answer set_up() {
    constexpr Ref<EffectActor> linked{v0};
    constexpr Int reversed{v0};

    SECTION(0x80117D68) {
        BLOCK(0x80117D68, 15);
        self->half_82() = 100;
        self->half_86() = 100;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->half_54() = 0;
        self->half_58() = 0;
        self->half_80() = 50;
        self->half_84() = 50;
        self->byte_0B() = 0xFF;
        CALL(resident_800310F4(linked_record_code, linked_record_a1), 0x80117DA4, 2);
        if (linked) {
            BLOCK(0x80117DAC, 1);
            linked->parent() = self;
        }
        JOIN(0x80117DB0, 4);
        self->linked_record() = linked;
        self->life_timer() = life_timer_start;
        CALL(resident_80041AC0(self), 0x80117DC0, 4);
        reversed = self->direction_byte_BE();
        if (!reversed) {
            BLOCK(0x80117DD0, 4);
            self->speed() = set_up_speed;
            self->heading() = self->angle();
        } else {
            BLOCK(0x80117DE0, 4);
            self->speed() = -set_up_speed;
            self->heading() = self->angle() + 0x800;
        }
        JOIN(0x80117DF0, 4);
        self->obstacle_flag() = 0;
        self->main_state() = active;
        return done();
    }
}

/// One active tick; the record ends at a contact or when its life timer runs out.
Answer active_tick() {
    constexpr Int allowed{v0}, contact_found{v0};

    SECTION(0x80117E00) {
        JOIN(0x80117E00, 3);
        CALL(resident_80041A1C(self, 1), 0x80117E0C, 2);
        CALL(resident_80041AC0(self), 0x80117E14, 2);
        CALL(resident_8007778C(self), 0x80117E1C, 2);
        if (allowed) {
            BLOCK(0x80117E24, 4);
            if ((tick_half & call_tick_mask) == 0) {
                BLOCK(0x80117E34, 5);
                CALL(code_0xF01_call(), 0x80117E48);
            }
        }
        BLOCK(0x80117E48, 4);
        if (self->obstacle_flag()) goto contact;
        BLOCK(0x80117E58, 4);
        CALL(resident_800495DC(self, 0, 0), 0x80117E68, 2);
        if (contact_found) goto contact;
        BLOCK(0x80117E70, 7);
        if (u16(--self->life_timer()) != 0) return done();
        BLOCK(0x80117E8C, 5);
        end_by(timed_out);
        return done();
    contact:
        BLOCK(0x80117EA0, 5);
        end_by(contact);
        return done();
    }
}

/// A record that ended by contact makes the code-0xF01 call once more, then calls resident_80074590 with the code 2.
Answer end() {
    constexpr Var<u16> heading{v1};

    SECTION(0x80117EB4) {
        BLOCK(0x80117EB4, 5);
        self->main_state() = ended;
        if (self->end_cause() != contact) return done();
        BLOCK(0x80117EC8, 4);
        heading = self->angle();
        if (self->direction_byte_BE()) {
            BLOCK(0x80117ED8, 1);
            heading = heading + 0x800;
        }
        JOIN(0x80117EDC, 8);
        self->heading() = heading;
        CALL(code_0xF01_call(), 0x80117EFC, 4);
        CALL(resident_80074590(end_code, end_a1, end_a2), 0x80117F0C, 2);
        return done();
    }
}

Answer type_210_behaviour() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int state{v1};

    ROUTINE(0x80117D1C, 7) {
        frame.open();
        self = a0;
        state = self->main_state();
        RUN(0x80117D38, 0x80117D60, section::pass_short_tree_of_four(state));
        SELECT(state)
        WHEN(set_up_state, active) {
            if (state == set_up_state) RUN(0x80117D68, 0x80117DF0, set_up());
            RUN(0x80117E00, 0x80117EA0, active_tick());
        }
        WHEN(ending) RUN(0x80117EB4, 0x80117F0C, end());
        WHEN(ended) {
            BLOCK(0x80117F14, 2);
            CALL(resident_8007A624(self), 0x80117F1C);
        }
        BLOCK(0x80117F1C, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_l, func_80117D1C, type_210_behaviour());
