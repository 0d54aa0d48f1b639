// The main actor's frame: the chain of passes in its order, then the height limit or the actor event phase, then the
// zone boundary phase.
#include "game/contact_steps.h"
#include "game/main_actor_contact.h"

namespace {

/// The phase routines that the dispatcher's tail calls.
struct TailPhases {
    Routine event_phase, zone_boundary_phase;
};

constexpr TailPhases tail_phases{.event_phase = {0x8010B328}, .zone_boundary_phase = {0x8010B104}};
constexpr Routine main_actor_meets_list_0{0x8010E4CC};  // the frame's chain: "the object interaction pass"
constexpr Routine main_actor_meets_list_1{0x8010E7C0};  // the frame's chain: "the contact pass"
constexpr Routine pair_chain_with_list_0{0x8010EA88}, pair_chain_with_list_1{0x8010ED98};
constexpr Routine pair_list_2_with_list_0{0x8010E080}, pair_list_0_with_list_1{0x8010E2A4},
    pair_list_0_with_itself{0x8010E420};

/// The phase entry table: by the main actor's state byte +0, the chain entry to start at.
constexpr Table<u32> phase_entries{0x80109450};
constexpr int phase_entry_count = 8;

constexpr int selects_height_limit = 8;  // of byte_16B, +0x16B
constexpr int bit_0x80 = 0x80;           // of flag_29, +0x29

constexpr Var<u16> limit_level{a1};

/// The level first, then the actor's y.
bool y_less_than_limit(Ptr<MainActor> actor) {
    const s32 t = s16(limit_level) - actor->limit_offset();
    return actor->y() < t;
}

Call place_on_limit(Ptr<MainActor> actor) {
    actor->y() = limit_level - actor->limit_offset();
    return resident_80022C78(actor, limit_level);
}

/// While progress_800BF816 is nonzero and byte_16B is 8, the height limit takes the place of the actor event phase.
Answer dispatcher_tail(Ptr<MainActor> actor, TailPhases phases, u32 return_count) {
    SECTION(0x8010F060) {
        IF (progress_800BF816, AND(0x8010F060, 4, actor->byte_16B() == selects_height_limit)) {
            BLOCK(0x8010F070, 5);
            limit_level = level_l;
            if (byte_145_bit_0(actor)) goto before_zone_boundary_phase;
            BLOCK(0x8010F084, 9);
            if (!y_less_than_limit(actor)) {
                BLOCK(0x8010F0A8, 3);
                CALL(place_on_limit(actor), 0x8010F0B4, 5);
                actor->flag_29() |= bit_0x80;
            }
        } else {
            BLOCK(0x8010F0C8, 2);
            CALL(phases.event_phase(actor), 0x8010F0D0);
        }
        BLOCK(0x8010F0D0, 1);
    before_zone_boundary_phase:
        JOIN(0x8010F0D4, 4);
        IF (!object_gate_byte, AND(0x8010F0E4, 4, !progress_800BF80F)) {
            BLOCK(0x8010F0F4, 2);
            CALL(phases.zone_boundary_phase(actor), 0x8010F0FC);
        }
        BLOCK(0x8010F0FC, return_count);
        return done();
    }
}

Answer stage_phase_dispatcher() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> main{s1};
    constexpr Int state_byte{v1};

    STORES(0x8010EFA0, 0x8010EFA8, 0x8010EFB0, 0x8010F0B0, 0x8010F0C4);
    ROUTINE(0x8010EF9C, 8) {
        frame.open();
        s0 = main_actor_page, main = main_actor;
        CALL(resident_8002288C(main), 0x8010EFBC, 5);
        if ((state_byte = main->state_byte()) < phase_entry_count) {
            BLOCK(0x8010EFD0, 7);
            JUMP(phase_entries[state_byte])
            ALSO(0x8010EFEC);
            ALSO(0x8010EFFC);
            ALSO(0x8010F018);
            END_JUMP
        }
        BLOCK(0x8010EFEC, 2);
        CALL(resident_80022760(main), 0x8010EFF4, 2);
        CALL(main_actor_meets_list_0(main), 0x8010EFFC, 5);
        if (main->word_158() < 2) {
            BLOCK(0x8010F010, 2);
            CALL(main_actor_meets_list_1(main), 0x8010F018);
        }
        BLOCK(0x8010F018, 2);
        CALL(resident_80022554(), 0x8010F020, 2);
        CALL(pair_chain_with_list_0(), 0x8010F028, 2);
        CALL(pair_chain_with_list_1(), 0x8010F030, 2);
        CALL(pair_list_2_with_list_0(), 0x8010F038, 2);
        CALL(pair_list_0_with_list_1(), 0x8010F040, 2);
        CALL(pair_list_0_with_itself(), 0x8010F048, 6);
        a0 = progress_flags;  // the two progress cells are read from it
        RUN(0x8010F060, 0x8010F0FC, dispatcher_tail(main, tail_phases, 5));
        return frame.ret();
    }
}

// The single-record forms of the dispatcher's tail and of the height limit, for any actor of the main actor's layout.

constexpr Frame step_frame{24, 16, s0, ra};
constexpr Ref<MainActor> self{s0};

Answer dispatcher_tail_alone(TailPhases phases) {
    STORES(0x8010F28C, 0x8010F29C, 0x8010F300, 0x8010F314);
    ROUTINE(0x8010F288, 10) {
        step_frame.open();
        self = a0, a0 = progress_flags;  // the two progress cells are read from it
        RUN(0x8010F2B0, 0x8010F34C, dispatcher_tail(self, phases, 4));
        return step_frame.ret();
    }
}

Answer height_limit_alone() {
    STORES(0x8010F218, 0x8010F224, 0x8010F264, 0x8010F274);
    ROUTINE(0x8010F214, 10) {
        step_frame.open();
        self = a0;
        limit_level = level_l;
        IF (!byte_145_bit_0(self), AND(0x8010F23C, 8, !y_less_than_limit(self))) {
            BLOCK(0x8010F25C, 3);
            CALL(place_on_limit(self), 0x8010F268, 4);
            self->flag_29() |= bit_0x80;
        }
        JOIN(0x8010F278, 4);
        return step_frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010EF9C, stage_phase_dispatcher());
BODY(stage_a, func_8010F214, height_limit_alone());
BODY(stage_a, func_8010F288, dispatcher_tail_alone(tail_phases));
