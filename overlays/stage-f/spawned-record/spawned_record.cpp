// The short-lived record that the state routine func_80110258 creates at its actor's position: it makes its
// resident_80074590 calls, makes its effect calls once when main_actor's +0x146 reads 2, and two calls after that byte
// reads 0 hands itself to resident_8007AB44.
#include "game/actor_set.h"

namespace stage_f::spawned_record {
namespace {

struct LinkedHalf : Record {
    FIELD(s16, value, 0)
};

struct SpawnedRecord : Actor {
    FIELD(u8, run_sub_state, 0x05)  // its sub-state of main state 1, a SubState
    FIELD(s16, half_68, 0x68)       // set at set-up to main_actor's heading
    FIELD(u16, half_6A, 0x6A)
    FIELD(Ptr<LinkedHalf>, link, 0xC0)  // the set-up writes -150 into the halfword it points to
};

// Moves forward by at most one step a call, so state_1 first tests the phase on the call after
// state_0. Any value past state_1 matches neither compare and does no sub-state work.
enum SubState : u8 { state_0, state_1, idle };

constexpr s16 link_value = -150;
constexpr s32 effect_y_offset = 90, value_0x13 = 0x13, value_m80 = -80, value_2 = 2;
constexpr u16 half_6A_value = 0x400;

// Dispatches on the main state and does one step a call, except that set-up falls through into the
// running step. The end state only advances to release, and the release call is the one that hands
// the record over.
Answer behaviour() {
    constexpr Frame frame{48, 32, s0, s1, s2, ra};
    constexpr Ref<SpawnedRecord> self{s0};
    constexpr Int self_plus_60{s1};
    constexpr Ref<ActorSetActor> main_actor_record{s2};  // the address of main_actor
    constexpr Int state{v1};
    constexpr LocalRecord<Position> effect_position{16};

    ROUTINE(0x8010DC3C, 22) {
        frame.open();
        self = a0;
        self_plus_60 = word(self) + 0x60;
        main_actor_record = main_actor;
        state = self->main_state();
        if (state == Life::running) goto run;
        if (state == Life::set_up) goto set_up;
        if (state == Life::release) goto call_8007AB44;
        if (state != Life::end) goto at_0x8010DE00;
        BLOCK(0x8010DC94, 3);
        self->main_state() = Life::release;
        goto at_0x8010DE00;

    set_up:
        BLOCK(0x8010DCA0, 4);
        self->kind_active_byte() = 2;
        CALL(resident_8006ACAC(self), 0x8010DCB0, 13);
        // This routine never sets link and writes through it untested, so it must already point to
        // a writable halfword here.
        self->link()->value() = link_value;
        self->half_54() = 0;
        self->heading() = 0;
        self->half_58() = 0;
        self->main_state() = Life::running;
        CALL(resident_80031558(self, self->byte_02() - 1), 0x8010DCE4, 4);
        self->half_6A() = half_6A_value;
        // Read once, so a later turn of main_actor leaves half_68 as it was; the record's own
        // heading stays at the 0 written above.
        self->half_68() = main_actor_record->heading();

    run:
        JOIN(0x8010DCF4, 8);
        state = self->run_sub_state();
        if (state == state_0) goto sub_state_0;
        if (state == state_1) goto sub_state_1;
        goto every_run;
    sub_state_0:
        BLOCK(0x8010DD14, 4);
        CALL(resident_80074590(0xB, -2, 0), 0x8010DD24, 4);
        CALL(resident_80074590(0x22, 0, 0), 0x8010DD34, 3);
        self->run_sub_state() = state_1;
        goto every_run;
    sub_state_1:
        BLOCK(0x8010DD40, 4);
        // The phase is sampled once a call. If no call in state_1 sees second_countdown, the
        // effects are skipped, and the record still ends through the test at every_run.
        if (main_actor_record->phase() != ActionPhase::second_countdown) goto every_run;
        BLOCK(0x8010DD50, 10);
        // Built in this call's stack frame, so the address passed below is good only until the
        // routine returns. A y of -500 becomes -410.
        effect_position->x() = self->x();
        effect_position->y() = self->y() + effect_y_offset;
        effect_position->z() = self->z();
        CALL(resident_80074590(0x32, 0, 0), 0x8010DD78, 4);
        CALL(resident_8003116C(value_0x13, word(effect_position), value_m80), 0x8010DD88, 2);
        // A zero result skips only the byte_28 change; resident_80031470 is called either way.
        if (v0 == 0) goto call_80031470;
        BLOCK(0x8010DD90, 3);
        actor_presets::raise_byte_28_top_bit(Ptr<Actor>{word(v0)});
    call_80031470:
        JOIN(0x8010DD9C, 6);
        // The last argument is self + 0x68, the address of half_68, so the callee gets the stored
        // heading by pointer.
        CALL(resident_80031470(value_2, word(effect_position), 0, self_plus_60 + 8), 0x8010DDB4, 2);
        self->run_sub_state() = idle;

    every_run:
        JOIN(0x8010DDBC, 3);
        // Tested in every sub-state, even on the set-up call. The call that sets the end state
        // still reaches resident_8006B020 and the byte_01 write; later calls do not.
        if (main_actor_record->phase() != ActionPhase::after) goto call_8006B020;
        BLOCK(0x8010DDC8, 3);
        self->main_state() = Life::end;
    call_8006B020:
        JOIN(0x8010DDD4, 4);
        CALL(resident_8006B020(self, 1), 0x8010DDE4, 3);
        self->byte_01() = 1;
        goto at_0x8010DE00;

    call_8007AB44:
        BLOCK(0x8010DDF0, 4);
        CALL(resident_8007AB44(self), 0x8010DE00, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::spawned_record

// One body serves three stages, so an edit to behaviour() changes all of them.
BODY(stage_f, func_8010DC3C, stage_f::spawned_record::behaviour());
BODY(stage_g, func_8010B458, stage_f::spawned_record::behaviour());
BODY(stage_i, func_8010C2E8, stage_f::spawned_record::behaviour());
