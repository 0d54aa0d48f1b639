// The watcher's life cycle and its sway.
#include "game/compare_tree.h"
#include "game/stage-a/routines.h"
#include "overlays/stage-a/watcher/watcher.h"

using namespace watcher;

namespace {

// Steps the watcher once per call by its main state: set-up, running, winding up or a common step.
// Set-up records the home position and heading; running turns request flags into a sub-state, runs
// the routine for that sub-state and then adds the sway; winding up may spawn a follower and hands
// over to the common step. The main state is read once at the start of a call, so a change made by
// one of these stages takes effect on the next call.
constexpr int value_5 = 5, set_up_word = 21, resource_slot = 22;
constexpr Address table_801417EC = 0x801417EC;
constexpr Table<u8> byte_2A_by_variant{0x80146EA0};  // by variant
constexpr int bit_1 = 2;                             // of the flag byte +0x2B: forces sub-state 2
constexpr int value_140 = 140;
constexpr int sub_state_11 = 11;  // of +5 in the winding up: selects the last test

constexpr Routine spawn_child_object{0x801247C4};  // the watcher's winding up: "a spawned follower"
constexpr Routine watch{0x80138784}, turn_and_spawn{0x80138B08}, snap_and_wait{0x80138F00}, rise{0x80138CFC};

// Held in a callee-saved register so that it survives the reaction calls. The dispatcher clears it
// on entry, and run() sets it for the two reactions that must not be moved by the sway.
constexpr Int sway_suppressed{s1};

// Leaves set-up by adding one to the main state, so the running state has to follow the set-up
// state in value. Clearing both flag bytes here keeps a stale request from forcing a reaction on
// the first running call.
void start_running() {
    const u8 main_state = self->main_state();
    self->half_80() = 110;
    self->half_82() = 220;
    self->half_84() = 170;
    self->kind_active_byte() = ActorFlag::bit_0x01;
    self->half_86() = 205;
    self->flag_byte() = 0;
    self->flag_29() = 0;
    self->half_54() = 0;
    self->half_58() = 0;
    self->resource() = a3 = resource_ptr_table[resource_slot];
    self->main_state() = main_state + 1;
}

/// The three halves are read before the first store: the stores follow each other without room for a load.
void make_home_here() {
    const s16 y = self->y(), x = self->x(), z = self->z();
    self->vertical_sway_phase() = 0;
    self->horizontal_sway_phase() = 0;
    self->half_turn_state() = Turn::none;
    self->home_y() = y;
    self->home_x() = x;
    self->home_z() = z;
}

/// The home heading and the heading both take scratch_heading, facing flag clear.
void take_home_heading() {
    const s16 heading = scratch_heading;
    self->facing_flag() = false;
    self->home_heading() = heading;
    self->heading() = heading;
}

/// Like turn_round, but the facing flag is read before the heading is stored.
void face_the_other_way() {
    const s16 heading = scratch_heading;
    const u8 flag = self->facing_flag();
    // Only the current heading is reversed. The home heading keeps the unturned value, which
    // snap_heading later uses as its reference.
    self->heading() = opposite(heading);
    self->facing_flag() = flag ^ 1;
}

Answer set_up() {
    constexpr Int set_up_answer{v0}, must_turn_answer{v0};

    SECTION(0x8013844C) {
        BLOCK(0x8013844C, 8);
        CALL(resident_800519E0(self, value_5, resource_ptr_table[set_up_word], table_801417EC), 0x8013846C, 2);
        // A nonzero answer leaves the main state as it was, so the whole set-up is tried again on
        // the next call.
        if (set_up_answer) return done();
        BLOCK(0x80138474, 22);
        start_running();
        CALL(indexed_call(TableIndex::index_0), 0x801384CC, 8);
        self->byte_2A() = byte_2A_by_variant[self->variant()];
        CALL(resident_8004766C(self), 0x801384EC, 2);
        CALL(resident_80049760(self), 0x801384F4, 7);
        take_home_heading();
        CALL(must_turn(self), 0x80138510, 2);
        if (must_turn_answer) {
            BLOCK(0x80138518, 7);
            face_the_other_way();
        }
        JOIN(0x80138534, 11);
        make_home_here();
        return done();
    }
}

// Turns a request flag into a sub-state and restarts it at phase 0, even if that reaction is
// already under way. The byte +0x29 wins over bit 1 of +0x2B: with both set the watcher rises,
// with only bit 1 it snaps and waits, and with neither the current sub-state goes on.
void force_reactions() {
    const bool forces_sub_state_3 = self->flag_29();
    if (!forces_sub_state_3 && !(self->flag_byte() & bit_1)) return;
    self->sub_state_05() = forces_sub_state_3 ? SubState::rising : SubState::snap_and_wait;
    self->phase_06() = 0;
}

// Adds a changing step to the fine position on each call instead of placing the watcher at an
// offset from home. The phases advance before they are used, so the first call after set-up works
// with 64 and 24, not 0.
Answer sway() {
    constexpr Int sine{v0}, cosine{v0};

    SECTION(0x80138650) {
        BLOCK(0x80138650, 7);
        CALL(resident_sin(self->vertical_sway_phase() += 64), 0x8013866C, 10);
        // Sine and cosine both name v0, so the sine must be used up before the next call
        // overwrites it.
        self->fine_y() += sine * 64;
        CALL(resident_cos(self->horizontal_sway_phase() += 24), 0x80138694, 14);
        // One cosine drives x and z, so the horizontal sway follows a line set by the two
        // amplitudes. The shift comes before the product and drops the low three bits: a cosine of
        // 7 adds nothing, while one of 800 adds 100 times the amplitude.
        self->fine_x() += mul(self->sway_amplitude_x(), cosine >> 3);
        self->fine_z() += mul(self->sway_amplitude_z(), cosine >> 3);
        return done();
    }
}

/// Passes when resident_800518FC is to follow.
Answer run() {
    SECTION(0x80138560) {
        BLOCK(0x80138560, 2);
        CALL(call_8007778C_if_variant_passes(self), 0x80138568, 2);
        CALL(resident_80076D68(self), 0x80138570, 6);
        // Stored ahead of the gate test and the reactions, because rise() compares this result
        // with 1 later in the same call.
        self->result_80076D68() = v0;
        // Leaving here skips the reactions, the sway and the clearing of the flags, so a pending
        // request stays in place for a later call.
        IF (progress_800BF809, OR(0x80138588, 4, object_gate_byte)) return done(false);
        BLOCK(0x80138598, 17);
        force_reactions();
        SELECT(self->sub_state_05())
        WHEN(SubState::watching) {
            BLOCK(0x80138608, 2);
            CALL(watch(self), 0x80138610, 2);
        }
        WHEN(SubState::turn_and_spawn) {
            BLOCK(0x80138618, 2);
            CALL(turn_and_spawn(self), 0x80138620, 2);
        }
        WHEN(SubState::snap_and_wait) {
            BLOCK(0x80138628, 3);
            sway_suppressed = true;
            CALL(snap_and_wait(self), 0x80138634, 2);
        }
        WHEN(SubState::rising) {
            BLOCK(0x8013863C, 3);
            sway_suppressed = true;
            CALL(rise(self), 0x80138648);
        }
        BLOCK(0x80138648, 2);
        if (!sway_suppressed) RUN(0x80138650, 0x80138694, sway());
        JOIN(0x801386CC, 6);
        // The requests are cleared only after the reaction has run, since snap_heading still reads
        // bit 0 of this byte. Clearing them also stops one request from resetting the phase to 0
        // on every following call.
        self->flag_byte() = 0;
        self->flag_29() = 0;
        return done(self->byte_01());
    }
}

/// Passes when resident_800518FC is to follow. In sub-state 11, once resident_80080750 answers nonzero, it spawns no
/// follower.
Answer wind_up() {
    // Runs for a single call, as both ways out set the common step as the next main state.
    constexpr Int answer{v0};

    SECTION(0x801386E4) {
        BLOCK(0x801386E4, 2);
        CALL(call_8007778C_if_variant_passes(self), 0x801386EC, 4);
        if (self->sub_state_05() == sub_state_11) {
            BLOCK(0x801386FC, 3);
            CALL(resident_80080750(self, self->link_word(0), 0), 0x80138708, 2);
            if (answer) {
                BLOCK(0x80138710, 2);
                self->main_state() = MainState::common_step;
                return done(false);
            }
        }
        BLOCK(0x80138718, 4);
        // This byte gates the two extra calls here and, read again after the spawn, decides
        // whether resident_800518FC follows. The follower is spawned whatever it holds.
        if (self->byte_01()) {
            BLOCK(0x80138728, 3);
            CALL(resident_80074590(value_140, 0, 0), 0x80138734, 2);
            CALL(resident_800315D4(self->position()), 0x8013873C);
        }
        BLOCK(0x8013873C, 2);
        CALL(spawn_child_object(self), 0x80138744, 4);
        self->main_state() = MainState::common_step;
        return done(self->byte_01());
    }
}

Answer behaviour() {
    constexpr Frame frame{32, 16, s0, s1, ra, s2};
    constexpr Int main_state{v1};

    STORES(0x801383F4, 0x801383FC, 0x80138400, 0x80138404, 0x8013848C, 0x80138494, 0x8013849C, 0x801384A4, 0x801384A8,
           0x801384AC, 0x801384B0, 0x801384B4, 0x801384B8, 0x801384C0, 0x801384C8, 0x801384E8, 0x80138500, 0x80138504,
           0x8013850C, 0x8013852C, 0x80138530, 0x80138544, 0x80138548, 0x8013854C, 0x80138550, 0x80138554, 0x8013855C,
           0x80138570, 0x801385BC, 0x801385C0, 0x80138668, 0x80138688, 0x80138690, 0x801386BC, 0x801386C8, 0x801386D0,
           0x801386D8, 0x80138714, 0x80138750);
    ROUTINE(0x801383F0, 10) {
        frame.open();
        self = a0;
        sway_suppressed = false;
        s2 = 1;
        main_state = self->main_state();
        RUN(0x80138418, 0x80138444, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(MainState::set_up) RUN(0x8013844C, 0x80138534, set_up());
        WHEN(MainState::running) {
            RUN(0x80138560, 0x801386CC, run());
            if (passed()) goto call_800518FC;
        }
        WHEN(MainState::winding_up) {
            RUN(0x801386E4, 0x80138744, wind_up());
            if (passed()) {
            // Running and winding up share this tail: run() jumps into the winding-up branch when
            // it passes. Set-up and the common step do not reach it.
            call_800518FC:
                BLOCK(0x80138754, 2);
                CALL(resident_800518FC(self), 0x8013875C, 2);
            }
        }
        WHEN(MainState::common_step) {
            BLOCK(0x80138764, 2);
            CALL(resident_8007A624(self), 0x8013876C);
        }
        BLOCK(0x8013876C, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_801383F0, behaviour());
