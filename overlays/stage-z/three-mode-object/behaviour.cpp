// The three-mode object's main state: set-up, its mode and the run tail on each call, and state 3's call of
// resident_8007A624.
#include "game/compare_tree.h"
#include "overlays/stage-z/three-mode-object/three_mode_object.h"

namespace three_mode_object {
namespace {

// Takes one step of the object per call, chosen by its main state byte: set the record up, run its
// mode, or hand it to resident_8007A624. Set-up repeats until resident_800519E0 answers 0, then
// fills the record and stores a mode taken from progress_800BF925. Modes 0 and 1 are routines
// called by address, while mode 2 is played here from a single table. The sections share the
// record in s1 and the sub-state in s0, so behave() has to save both registers before a section
// runs.
enum Mode { mode_0, mode_1, mode_2 };
/// Values of the main state byte +4.
struct MainState {
    enum : u8 { set_up, run, state_2, end };
};

constexpr int value_15 = 15, word_15 = 15, word_14 = 14, value_16 = 16;  // words 15 and 14: 0x800ECF94, 0x800ECF90
constexpr Address table_8013B42C = 0x8013B42C, table_8013B81C = 0x8013B81C;
constexpr u8 set_up_kind = 9;
constexpr int set_up_heading = 0xFB00;

// The addresses at which modes.cpp binds its two mode routines.
constexpr Routine run_mode_0{0x80114CC8}, run_mode_1{0x80114F88};

constexpr Ref<ThreeModeObject> self{s1};
constexpr Int sub_state{s0};

Answer set_up() {
    constexpr Int progress{v1};

    SECTION(0x801151F0) {
        BLOCK(0x801151F0, 6);
        if (progress_800BFE56 & 0x20) {
            BLOCK(0x80115208, 2);
            a3 = table_8013B81C;
        } else {
            BLOCK(0x80115210, 1);
            a3 = table_8013B42C;
        }
        JOIN(0x80115214, 9);
        // Until this answers 0 the main state stays at set_up, so the table choice above is made
        // afresh on each try.
        CALL(resident_800519E0(self, value_15, resource_ptr_table[word_15], a3), 0x80115238, 2);
        if (v0 != 0) return done();  // nonzero: again on the next call
        BLOCK(0x80115240, 27);
        self->kind_byte_00() = set_up_kind;
        set_halves_80_to_86(self, 140, 280, 128, 256);
        self->byte_0B() = 0;
        self->release_byte() = 0;
        self->flag_29() = 0;
        self->half_54() = 0;
        self->half_58() = 0;
        self->heading() = set_up_heading;
        self->resource() = resource_ptr_table[word_14];
        ++self->main_state();
        CALL(resident_80077C40(self, table_80140F7C, value_16, resource_ptr_table[word_14]), 0x801152AC, 4);
        // 0 gives mode 0, 255 gives mode 2 and another value, such as 7, gives mode 1. run() goes
        // by the stored mode and does not repeat this test.
        if ((progress = progress_800BF925) == 0) {
            BLOCK(0x801152D8, 2);
            self->mode() = mode_0;
        } else {
            BLOCK(0x801152BC, 3);
            if (progress == progress_255) {
                BLOCK(0x801152C8, 2);
                self->mode() = mode_2;
            } else {
                BLOCK(0x801152D0, 2);
                self->mode() = mode_1;
            }
        }
        return done();
    }
}

/// Mode 2: the table sequence with the table 0x8013CAB0.
Answer play_mode_2() {
    SECTION(0x8011533C) {
        BLOCK(0x8011533C, 4);
        sub_state = self->sub_state();
        if (sub_state == installing) {
            BLOCK(0x8011539C, 7);
            self->sub_state() = running;
            CALL(install(self, state_table_8013CAB0), 0x801153B8, 2);
            // sub_state was read before the byte became running, so it still holds installing; s0
            // keeps it over the call.
            self->sequence_status() = sub_state;
            return done();
        }
        BLOCK(0x8011534C, 2);
        if (sub_state < installing) {
            BLOCK(0x80115368, 4);
            if (self->release_byte() != awaited_value) return done();
            BLOCK(0x80115378, 7);
            self->sub_state() = installing;
            CALL(resident_80042354(1, 1), 0x80115394, 2);
            return done();
        }
        BLOCK(0x80115354, 3);
        if (sub_state != running) {
            BLOCK(0x80115360, 2);
            return done();
        }
        BLOCK(0x801153C0, 2);
        CALL(resident_80041098(self), 0x801153C8, 4);
        if (self->sequence_status() != SequenceStatus::awaited) return done();
        BLOCK(0x801153D8, 2);
        // The mode is unchanged, so the next release plays the same table again. The call after
        // this returns into run()'s tail at 0x801153E0.
        self->sub_state() = waiting;
        return leave_to_callee(resident_80042310(), 0x801153E0);
    }
}

Answer run() {
    constexpr Int mode{v1};

    SECTION(0x801152E0) {
        BLOCK(0x801152E0, 4);
        mode = self->mode();
        // The compare blocks that a mode goes through before its case: mode 1 passes none, mode 0
        // passes 0x801152F0 and 0x801152F8, mode 2 passes 0x801152F0 and 0x80115300. A mode of 3
        // also passes 0x8011530C, matches no case and still gets the tail.
        PASS(0x801152F0, 2, mode != mode_1);
        PASS(0x801152F8, 2, mode == mode_0);
        PASS(0x80115300, 3, mode > mode_1);
        PASS(0x8011530C, 2, mode > mode_2);
        SELECT(mode)
        WHEN(mode_0) {
            BLOCK(0x8011531C, 2);
            CALL(run_mode_0(self), 0x80115324, 2);
        }
        WHEN(mode_1) {
            BLOCK(0x8011532C, 2);
            CALL(run_mode_1(self), 0x80115334, 2);
        }
        WHEN(mode_2) RUN(0x8011533C, 0x801153D8, play_mode_2());
        BLOCK(0x801153E0, 2);
        CALL(resident_8007778C(self), 0x801153E8, 2);
        CALL(resident_8004190C(self), 0x801153F0, 2);
        CALL(resident_800518FC(self), 0x801153F8, 2);
        // Cleared whatever the mode did, so a release that comes while no step is waiting for it
        // is lost.
        self->release_byte() = 0;
        return done();
    }
}

Answer behave() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Int main_state{v1};

    ROUTINE(0x80115198, 9) {
        frame.open();
        self = a0;
        // Read once, so after set_up() raises the byte, run() starts only on the next call.
        // state_2 has no case and goes straight to the return.
        main_state = self->main_state();
        RUN(0x801151BC, 0x801151E8, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(MainState::set_up) RUN(0x801151F0, 0x801152D8, set_up());
        WHEN(MainState::run) RUN(0x801152E0, 0x801153F8, run());
        WHEN(MainState::end) {
            BLOCK(0x80115400, 2);
            CALL(resident_8007A624(self), 0x80115408);
        }
        BLOCK(0x80115408, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace three_mode_object

BODY(stage_z, func_80115198, three_mode_object::behave());
