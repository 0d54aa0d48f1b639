// The behaviour routine's set-up cases as routines of their own. Each takes the record.
#include "overlays/stage-a/multi-actor/set_up_steps.h"

namespace multi_actor {
namespace {

// Those that need the record after a call keep it in `self`.
constexpr Frame frame{24, 16, s0, ra}, short_frame{24, 16, ra};
// Performs single set-up cases as complete routines that open a stack frame where they make calls,
// apply the shared steps and return. The record arrives in a0; where it is needed after a call it
// moves to s0, whose old value the frame saves first. The answer of the id call is tested in v0
// and decides whether the further values are written. Where a progress byte rules the set-up out,
// the routine writes main state 3 itself instead of continuing at a tail. The registers left at
// the return are part of each routine's result, so the assignments to result, flag and v1 matter
// even where nothing here reads them again.
constexpr Ref<MultiActor> self{s0}, given{a0};
constexpr Ref<table_set_up_actor::TableSetUpActor> table_actor{s0};
constexpr Int result{v0}, flag{v1};  // a tested flag stays in v1

// The frame has to be opened before self is assigned, because self is s0 and the caller's value
// must be saved first.
void begin() {
    frame.open();
    self = given;
}
/// Reads the resource word into v0 between the two saves.
void begin_with_resource() {
    frame.open(1);
    self = given;
    // The word stays in v0 until table_set_up stores it in the record, so nothing that writes v0
    // may come between.
    v0 = resource_800ECF80;
    frame.save_from(1);
}

/// Whether resident_80051B70 answered 0. Some callbacks answer a number of their own, `otherwise`, when it did not.
bool answered_zero() { return result == 0; }
bool answered_zero(u32 otherwise) {
    // The test has to be taken before the next line, since result is the very register that holds
    // the answer. The number is written on both paths: with fixed_heading, an answer of 1 returns
    // false and leaves 2765 in v0, and 0 returns true with 2765 there too, until a later step
    // replaces it.
    const bool zero = answered_zero();
    result = otherwise;
    return zero;
}

Answer set_up_listed_id() {
    ROUTINE(0x80128BF8, 12) {
        begin();
        // The variant is the index into listed_ids and must have an entry there; unlike
        // set_up_variant, this routine does no range test of its own.
        CALL(set_up_with_id(self, listed_ids[self->variant()]), 0x80128C28, 2);
        CALL(resident_800517F8(self), 0x80128C30, 4);
        return frame.ret();
    }
}

Answer set_up_graded_id() {
    ROUTINE(0x80128C78, 8) {
        // Read before the frame is opened and kept in v1, which begin() does not touch. A flag of
        // 6 gives 19 + 1 + 0 = 20, and 7 gives 19 + 1 + 1 = 21.
        flag = progress_800BFA31;
        begin();
        PASS(0x80128C98, 3, flag < id_20_from);
        PASS(0x80128CA4, 3, flag >= id_20_from);
        PASS(0x80128CB0, 3, flag >= id_20_from && flag < id_21_from);
        PASS(0x80128CBC, 2, flag >= id_21_from);
        JOIN(0x80128CC4, 2);
        CALL(set_up_with_id(self, graded_id(flag)), 0x80128CCC, 2);
        CALL(resident_800517F8(self), 0x80128CD4, 4);
        return frame.ret();
    }
}

Answer set_up_index_9() {
    ROUTINE(0x80128D60, 11) {
        begin_with_resource();
        CALL(table_set_up(self, v0, TableIndex::index_9), 0x80128D8C, 11);
        // The preset answers the byte it stored last, -16, as an unsigned value, so the routine
        // returns 240.
        return frame.ret(preset_after_index_9(table_actor));
    }
}

// Serves index 12 and index 5, which differ in nothing but the number; the block addresses written
// here are those of the routine for index 12.
Answer table_set_up_by_index(s32 index) {
    ROUTINE(0x80129508, 11) {
        begin_with_resource();
        CALL(table_set_up(self, v0, index), 0x80129534, 10);
        return frame.ret(preset_after_table_set_up(table_actor));
    }
}

Answer set_up_id_32() {
    ROUTINE(0x80128E30, 7) {
        begin();
        CALL(set_up_with_id(self, Id::id_32), 0x80128E4C, 5);
        // Both arms leave their last stored value in v0: the state on the path of 255, otherwise
        // the z of 2032.
        if ((flag = progress_800BF8E2) == progress_255) {
            BLOCK(0x80128E60, 3);
            result = self->state() = state_10;
        } else {
            BLOCK(0x80128E6C, 3);
            result = place_id_32(self);
        }
        JOIN(0x80128E78, 4);
        return frame.ret();
    }
}

Answer set_up_unless_8E2_is_255(s32 id) {
    constexpr Int progress{v1};

    ROUTINE(0x80128E88, 6) {
        short_frame.open(0);
        progress = progress_800BF8E2;
        short_frame.save_from(0);
        if (progress == progress_255) {
            BLOCK(0x80128EA0, 3);
            // No call has been made yet, so the record is still in a0 and s0 need not be saved.
            // The path of 255 skips the id call altogether.
            result = set_main_state_3(given);
        } else {
            BLOCK(0x80128EAC, 3);
            CALL(set_up_with_id(given, id), 0x80128EB8);
        }
        BLOCK(0x80128EB8, 4);
        return short_frame.ret();
    }
}

Answer set_up_id_31() {
    ROUTINE(0x80128FA4, 7) {
        begin();
        CALL(set_up_with_id(self, Id::id_31), 0x80128FC0, 2);
        CALL(resident_800517F8(self), 0x80128FC8, 5);
        if ((flag = progress_800BF8DF) == progress_255) {
            BLOCK(0x80128FDC, 1);
            self->state() = state_1;
        }
        JOIN(0x80128FE0, 4);
        // Answers 1 on both paths, whether or not the state was set.
        return frame.ret(1);
    }
}

Answer set_up_with_part_record() {
    constexpr Frame wide_frame{32, 24, s0, ra};

    STORES(0x801290E8, 0x801290F4, 0x80129118, 0x80129144, 0x80129150, 0x80129158, 0x80129160, 0x80129168, 0x8012916C,
           0x80129170, 0x80129178, 0x80129194, 0x801291A8);
    ROUTINE(0x801290DC, 7) {
        result = progress_800BFB22;
        wide_frame.open();
        self = given;
        // Either condition refuses the set-up before a part is attached, and then the linked
        // record is not written here.
        IF (result, OR(0x801290F8, 6, object_stack_count < stack_entries_needed)) {
            BLOCK(0x80129110, 3);
            result = set_main_state_3(self);
        } else {
            BLOCK(0x8012911C, 3);
            RUN(0x80129128, 0x80129198, build_with_part_record(self));
            BLOCK(0x801291A8, 1);
            // result still holds the answer of the last call in build_with_part_record, so this
            // store must follow it directly.
            self->linked_record() = result;
        }
        JOIN(0x801291AC, 4);
        return wide_frame.ret();
    }
}

Answer set_up_with_fixed_angles() {
    ROUTINE(0x8012920C, 7) {
        begin();
        CALL(set_up_with_id(self, Id::id_108), 0x80129228, 2);
        // A nonzero answer makes the routine return 2765 without placing the actor; after 0 it
        // returns the z of 12894.
        if (answered_zero(fixed_heading)) {
            BLOCK(0x80129230, 10);
            result = place_with_fixed_angles(self);
        }
        JOIN(0x80129258, 4);
        return frame.ret();
    }
}

Answer set_up_id_43() {
    ROUTINE(0x801292B8, 7) {
        begin();
        CALL(set_up_with_id(self, Id::id_43), 0x801292D4, 2);
        // The answer is left in v0 here, and only 0 leads to the second call.
        if (answered_zero()) {
            BLOCK(0x801292DC, 2);
            CALL(resident_800517F8(self), 0x801292E4);
        }
        BLOCK(0x801292E4, 4);
        return frame.ret();
    }
}

Answer set_up_id_88() {
    ROUTINE(0x80129300, 7) {
        begin();
        CALL(set_up_with_id(self, Id::id_88), 0x8012931C, 2);
        a0 = self;  // in the test's delay slot, so a nonzero answer leaves it too
        if (answered_zero()) {
            BLOCK(0x80129324, 16);
            preset_id_88(self);
            CALL(resident_800517F8(self), 0x80129364);
        }
        BLOCK(0x80129364, 4);
        return frame.ret();
    }
}

Answer put_at_fixed_point() {
    ROUTINE(0x80129394, 7) {
        // Makes no id call and tests nothing; the record is used straight from a0, so no frame is
        // needed.
        return ret(place(given, fixed_point_87));
    }
}

Answer set_up_id_87() {
    ROUTINE(0x801293B0, 7) {
        begin();
        CALL(set_up_with_id(self, Id::id_87), 0x801293CC, 2);
        if (answered_zero(progress_page)) {
            // The true asks for the tested progress byte to be left in v1 as well, which the
            // behaviour routine's case does not do.
            RUN(0x801293D4, 0x80129404, start_id_87(self, true));
            JOIN(0x80129408, 3);
            clear_rotation(self);
        }
        JOIN(0x80129414, 4);
        return frame.ret();
    }
}

Answer set_up_id_107() {
    ROUTINE(0x801295C4, 7) {
        begin();
        CALL(set_up_with_id(self, Id::id_107), 0x801295E0, 2);
        if (answered_zero(id_107_heading)) {
            BLOCK(0x801295E8, 10);
            preset_id_107(self);
            result = progress_255;
            {
                // flag and v1 are one register, so the comparison is kept in a local before
                // state_10 overwrites the byte. If the byte is not 255, the routine returns 255 in
                // v0 with state_10 in v1, though the record's state is not changed.
                const bool is_255 = (flag = progress_800BF93E) == progress_255;
                v1 = state_10;  // in the delay slot, for the state that the path of 255 takes
                if (!is_255) goto preset;
            }
            BLOCK(0x80129610, 7);
            // With true, the pointer to the first part replaces state_10 in v1.
            result = set_state_10_and_part_3F(self, true);
        }
    preset:
        JOIN(0x8012962C, 4);
        return frame.ret();
    }
}

Answer set_up_clearing_angles(s32 id) {
    ROUTINE(0x801296A0, 7) {
        begin();
        CALL(set_up_with_id(self, id), 0x801296BC, 2);
        // The answer is not replaced by another number, so a nonzero one reaches the caller as it
        // came, with the angles untouched.
        if (answered_zero()) {
            BLOCK(0x801296C4, 3);
            clear_angles(self);
        }
        JOIN(0x801296D0, 4);
        return frame.ret();
    }
}

Answer set_up_unless_42_set() {
    ROUTINE(0x80129924, 5) {
        result = progress_800BFA42;
        short_frame.open();
        if (result) {
            BLOCK(0x80129938, 3);
            // As no call comes before either arm, the record is still in a0 and the short frame,
            // which saves only ra, is enough.
            result = set_main_state_3(given);
        } else {
            BLOCK(0x80129944, 3);
            CALL(set_up_with_id(given, Id::id_108), 0x80129950);
        }
        BLOCK(0x80129950, 4);
        return short_frame.ret();
    }
}

Answer preset_routine_and_place() {
    ROUTINE(0x80129960, 18) {
        // Returns 400, the last half that the step stores.
        return ret(write_routine_and_place(given));
    }
}

Answer preset_halves() {
    ROUTINE(0x80129B40, 11) {
        // Returns 800, which is also the fourth preset value; the third is half of it, 400.
        return ret(write_preset_halves(given));
    }
}

}  // namespace
}  // namespace multi_actor

using namespace multi_actor;

// Each line ties a routine address to its body. Three bodies are used twice, with ids 33 and 34,
// indices 12 and 5, and ids 110 and 109, so a change in one of them affects both routines.
BODY(stage_a, func_80128BF8, set_up_listed_id());
BODY(stage_a, func_80128C78, set_up_graded_id());
BODY(stage_a, func_80128D60, set_up_index_9());
BODY(stage_a, func_80128E30, set_up_id_32());
BODY(stage_a, func_80128E88, set_up_unless_8E2_is_255(Id::id_33));
BODY(stage_a, func_80128EC8, set_up_unless_8E2_is_255(Id::id_34));
BODY(stage_a, func_80128FA4, set_up_id_31());
BODY(stage_a, func_801290DC, set_up_with_part_record());
BODY(stage_a, func_8012920C, set_up_with_fixed_angles());
BODY(stage_a, func_801292B8, set_up_id_43());
BODY(stage_a, func_80129300, set_up_id_88());
BODY(stage_a, func_80129394, put_at_fixed_point());
BODY(stage_a, func_801293B0, set_up_id_87());
BODY(stage_a, func_80129508, table_set_up_by_index(TableIndex::index_12));
BODY(stage_a, func_801295C4, set_up_id_107());
BODY(stage_a, func_801296A0, set_up_clearing_angles(Id::id_110));
BODY(stage_a, func_80129720, set_up_clearing_angles(Id::id_109));
BODY(stage_a, func_801297E8, table_set_up_by_index(TableIndex::index_5));
BODY(stage_a, func_80129924, set_up_unless_42_set());
BODY(stage_a, func_80129960, preset_routine_and_place());
BODY(stage_a, func_80129B40, preset_halves());
