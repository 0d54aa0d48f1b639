// The driver of the nine-kind object: it sets each kind up from three tables in overlay data, keeps its active byte in
// step with progress_800BF816 and byte 0x800BF817, and runs the kind's work every frame.
#include "game/compare_tree.h"
#include "overlays/stage-z/nine-kind-object/nine_kind_object.h"

using namespace stage_z_nine_kind;

namespace {

/// One entry per kind, 12 bytes.
struct KindEntry : Record {
    // An entry is read at 0x8013EF70 + 12 * kind, so kind 3 reads from 0x8013EF94. The zero test
    // on this half and on half_4 is made separately, so an entry can give an offset on one axis
    // and 0 on the other.
    FIELD(s16, half_0, 0)  // less the object's x into +0x60; 0 leaves +0x60 at 0
    FIELD(u16, half_2, 2)
    FIELD(s16, half_4, 4)  // less the object's z into +0x64; 0 leaves +0x64 at 0
    FIELD(u8, byte_6, 6)
    FIELD(s16, half_8, 8)   // into +0x82, and halved into +0x80
    FIELD(s16, half_A, 10)  // into +0x86, and halved into +0x84
    static constexpr u32 size = 12;
};

// Both byte tables and the entries are indexed by the kind byte. Set-up reads them before it
// compares the kind with kind_count, so the kind byte has to be below 9 when the object arrives
// here.
constexpr Table<u8> set_up_a2_table{0x8013EF58}, zone_table{0x8013EF64};
constexpr Array<KindEntry> kind_entries{0x8013EF70};
// Block addresses by kind: the first table is jumped through once at set-up, the second on each
// running frame.
constexpr Table<u32> set_up_blocks{0x80109D00}, per_frame_blocks{0x80109D28};
constexpr u32 kind_count = 9;

constexpr int value_2 = 2;  // of byte 0x800BF817, and into the step byte

// These are reached by address, not by C++ name. The bodies bound to the same addresses stand in
// steps.cpp, sequences.cpp and trigger_driven_kinds.cpp, so an address changed here has to change
// there too.
constexpr Routine run_steps{0x801284F0}, kind_f5_sequence{0x80128694}, kind_f6_sequence{0x80128904},
    kind_f7_routine{0x80128A74}, kind_f9_routine{0x80128CF0};

constexpr Ref<NineKindObject> self{s0};

// The division rounds toward zero: 301 gives 150 and -5 gives -2, where an arithmetic shift would
// give -3.
s16 half(s16 extent) { return s16(extent / 2); }

// Taken once at set-up, so that restore_position and kind_f7_routine can write the position from a
// fixed base on each frame. An offset added to the current position instead would pile up from
// frame to frame.
void save_position() {
    self->saved_x() = self->x();
    self->saved_y() = self->y();
    self->saved_z() = self->z();
}

/// Ends the run in state 0 while resident_80051B70 answers nonzero.
Answer set_up() {
    constexpr Int v{v1}, answer{v0}, t{a0};

    SECTION(0x80128FB0) {
        BLOCK(0x80128FB0, 7);
        v = self->kind_byte();
        CALL(resident_80051B70(self, set_up_a1, set_up_a2_table[v]), 0x80128FCC, 2);
        // Nothing has been written to the object yet and main_state still stands at set-up, so the
        // driver makes the same call again on its next run.
        if (answer) return done();
        BLOCK(0x80128FD4, 14);
        ++self->main_state();
        self->flag_byte_28() |= 0x80;
        v = self->kind_byte();
        // A zone byte of 0 skips this whole block: the zone, the offsets, byte_5F, the extents and
        // the active byte then keep the values they had before set-up.
        if ((t = zone_table[v]) != 0) {
            BLOCK(0x8012900C, 12);
            self->zone() = t;
            if (kind_entries[self->kind_byte()]->half_0() != 0) {
                BLOCK(0x8012903C, 5);
                // The difference wraps into 16 bits. With half_0 at 500 and x at -100, u16(x) is
                // 65436 and 500 - 65436 = -64936, which is stored as 600, the true distance.
                self->half_60() = kind_entries[self->kind_byte()]->half_0() - u16(self->x());
            } else {
                BLOCK(0x80129050, 1);
                self->half_60() = 0;
            }
            JOIN(0x80129054, 11);
            if (kind_entries[self->kind_byte()]->half_4() != 0) {
                BLOCK(0x80129080, 5);
                self->half_64() = kind_entries[self->kind_byte()]->half_4() - u16(self->z());
            } else {
                BLOCK(0x80129094, 1);
                self->half_64() = 0;
            }
            JOIN(0x80129098, 45);
            self->half_62() = kind_entries[self->kind_byte()]->half_2();
            // The sequences with a step byte later compare this byte with bit 0 of the main
            // actor's byte_147 to decide when to start over.
            self->byte_5F() = kind_entries[self->kind_byte()]->byte_6();
            self->extent_a() = kind_entries[self->kind_byte()]->half_8();
            self->half_extent_a() = half(kind_entries[self->kind_byte()]->half_8());
            self->active_byte() = ActorFlag::bit_0x01;
            self->extent_b() = kind_entries[self->kind_byte()]->half_A();
            self->half_extent_b() = half(kind_entries[self->kind_byte()]->half_A());
        }
        JOIN(0x8012914C, 8);
        self->half_50() = 0;
        self->flag_29() = 0;
        self->heading_copy() = self->heading();
        v = self->kind_byte();
        // The kind is compared as unsigned, so 0 to 8 take a block and a larger value goes
        // straight to the shared end. Seven blocks serve nine table entries, so not every kind has
        // a block to itself.
        if (word(v) < kind_count) {
            BLOCK(0x8012916C, 7);
            JUMP(set_up_blocks[v])
            CASE(0x80129188, 5) {
                self->byte_BF() = 0;
                self->byte_08() = 0;
                self->linked_record_C0(0)->word_40() = 0;
            }
            CASE(0x8012919C, 15) {
                self->byte_46() = 1;
                self->byte_BF() = 1;
                save_position();
                // When progress_800BF816 is set and byte 0x800BF817 is 2, set-up leaves the object
                // already started: sub-state 0, step byte 2, and the resident_80072EFC call that
                // the sequences make when they begin their count-down. Otherwise the step byte is
                // left as it was.
                if (progress_800BF816) {
                    BLOCK(0x801291D8, 4);
                    if (progress_800BF817 == value_2) {
                        BLOCK(0x801291E8, 4);
                        self->main_state() = Life::running;
                        self->sub_state_05() = 0;
                        self->step_byte_06() = value_2;
                        CALL(resident_80072EFC(self), 0x801291F8, 2);
                    }
                }
            }
            CASE(0x80129200, 5) {
                self->linked_record_C0(0)->word_40() = 0;
                self->byte_BF() = 0;
            }
            CASE(0x80129214, 5) {
                self->byte_46() = 0;
                self->byte_BF() = 1;
                CALL(resident_80040C00(120), 0x80129228, 2);
            }
            CASE(0x80129230, 10) {
                self->byte_46() = 1;
                self->byte_BF() = 1;
                save_position();
            }
            CASE(0x80129258, 4) {
                self->byte_46() = 1;
                self->byte_BF() = 1;
            }
            CASE(0x80129268, 8) {
                self->byte_46() = 1;
                self->byte_BF() = 1;
                if (progress_800BF873) {
                    BLOCK(0x80129288, 3);
                    CALL(resident_80051B04(self->linked_record_C0(0), set_up_a1, 94), 0x80129294, 1);
                }
            }
            END_JUMP_WITH_WORD
        }
        JOIN(0x80129298, 2);
        self->half_7E() = 0;
        // The latch has to start at 0, since run_flag_latch only looks for a mismatch from that
        // value.
        self->flag_latch() = 0;
        return done();
    }
}

/// While progress_800BF816 is set and the kind differs from byte 0x800BF817, the latch writes 3 to the active byte;
/// once progress_800BF816 is clear again, it writes 1.
Answer run_flag_latch() {
    constexpr Int c{v1};

    SECTION(0x801292A0) {
        BLOCK(0x801292A0, 4);
        c = self->flag_latch();
        if (c == 0) {
            BLOCK(0x801292B0, 2);
            if (progress_800BF816) {
                BLOCK(0x801292B8, 2);
                if (!kind_matches_800BF817(self)) {
                    BLOCK(0x801292C0, 5);
                    // Writes 2 | 1 = 3. The matching kind does not get here and keeps its active
                    // byte.
                    self->active_byte() = ActorFlag::flag_0x02 | ActorFlag::bit_0x01;
                    self->flag_latch() = c + 1;
                }
            }
            return done();
        }
        BLOCK(0x801292D4, 5);
        // Once latched, only progress_800BF816 is looked at. If byte 0x800BF817 changes to this
        // kind meanwhile, the active byte still stays at 3 until progress_800BF816 clears. A latch
        // value other than 0 or 1 does nothing.
        if (c == 1) {
            BLOCK(0x801292E8, 5);
            if (!progress_800BF816) {
                BLOCK(0x801292FC, 4);
                // The release writes a plain 1; the value from before the latch is not kept
                // anywhere.
                self->active_byte() = ActorFlag::bit_0x01;
                JOIN(0x8012930C, 2);
                self->flag_latch() = 0;
            }
        }
        JOIN(0x80129314, 1);
        return done();
    }
}

/// The kind's work of one frame.
Answer run() {
    constexpr Int v{v1};

    SECTION(0x80129318) {
        BLOCK(0x80129318, 4);
        // One of three ways: progress_800BF816 clear calls resident_8007778C, set with a matching
        // kind calls resident_80077EBC, and set with another kind calls neither. The kind's own
        // block runs in all three.
        if (!progress_800BF816) {
            BLOCK(0x8012934C, 2);
            CALL(resident_8007778C(self), 0x80129354);
        } else {
            BLOCK(0x80129328, 5);
            if (kind_matches_800BF817(self)) {
                BLOCK(0x8012933C, 2);
                CALL(resident_80077EBC(self), 0x80129344, 2);
            }
        }
        BLOCK(0x80129354, 5);
        v = self->kind_byte();
        if (word(v) < kind_count) {
            BLOCK(0x80129368, 7);
            JUMP(per_frame_blocks[v])
            CASE(0x80129384, 2) {
                CALL(resident_80073328(self), 0x8012938C, 3);
                CALL(resident_800735F4(self, 92), 0x80129398, 2);
            }
            CASE(0x801293A0, 2) {
                CALL(run_steps(self), 0x801293A8, 2);
            }
            CASE(0x801293B0, 6) {
                // The position is written afresh before the two calls below, so they work on the
                // restored position and not on the one left by the last frame.
                RUN(0x801293C8, 0x80129400, restore_position(self));
                JOIN(0x80129418, 2);
                CALL(resident_80073328(self), 0x80129420, 3);
                CALL(resident_800735F4(self, 88), 0x8012942C, 2);
            }
            CASE(0x80129434, 2) {
                CALL(run_steps(self), 0x8012943C, 3);
                CALL(resident_800735F4(self, 90), 0x80129448, 2);
            }
            CASE(0x80129450, 2) {
                CALL(kind_f5_sequence(self), 0x80129458, 2);
            }
            CASE(0x80129460, 2) {
                CALL(kind_f6_sequence(self), 0x80129468, 2);
            }
            CASE(0x80129470, 2) {
                CALL(kind_f7_routine(self), 0x80129478, 2);
            }
            CASE(0x80129480, 2) {
                CALL(resident_80073328(self), 0x80129488, 3);
                CALL(resident_800735F4(self, 110), 0x80129494, 2);
            }
            CASE(0x8012949C, 2) {
                CALL(kind_f9_routine(self), 0x801294A4);
            }
            END_JUMP_WITH_WORD
        }
        BLOCK(0x801294A4, 4);
        if (self->byte_01()) {
            BLOCK(0x801294B4, 2);
            CALL(resident_800517F8(self), 0x801294BC, 2);
        }
        // Cleared after the kind's block has read it. A kind therefore sees what was stored in
        // +0x29 since the end of its last run; clearing it earlier would make the trigger tests of
        // the sequences fail.
        self->flag_29() = 0;
        return done();
    }
}

// The state is read once, before any work, so the frame in which set_up advances main_state does
// not also run the kind; its first work comes on the next call. States other than set_up, running
// and state_3 do nothing.
Answer driver() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int s{v1};

    ROUTINE(0x80128F5C, 8) {
        frame.open();
        self = a0;
        s = self->main_state();
        if (s != Life::running) {
            RUN(0x80128F7C, 0x80128FA0, section::pass_tree_of_three(s));
            SELECT(s)
            WHEN(Life::set_up) RUN(0x80128FB0, 0x80129298, set_up());
            WHEN(Life::state_3) {
                BLOCK(0x80128FA8, 2);
                BLOCK(0x801294C4, 2);
                CALL(resident_8007A624(self), 0x801294CC);
            }
        } else {
            // The latch goes first, so that the kind's work in the same frame finds the active
            // byte already updated and can still overwrite it.
            RUN(0x801292A0, 0x80129314, run_flag_latch());
            RUN(0x80129318, 0x801294BC, run());
        }
        BLOCK(0x801294CC, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_80128F5C, driver());
