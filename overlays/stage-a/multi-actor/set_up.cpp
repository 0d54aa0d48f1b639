// The behaviour routine's first run: the set-up case of the variant, most of them around resident_80051B70, some
// putting the actor into main state 3 where a progress byte says so.
#include "overlays/stage-a/multi-actor/set_up_steps.h"

namespace multi_actor {
namespace {

// Carries out the actor's first run: the variant picks a case through a jump table, and the case
// fills the record in, usually by handing an id to a resident call and then adding values that may
// depend on a progress byte. The record stays in s0 throughout, where the helpers find it instead
// of taking it as a parameter. Control leaves through done(), through a shared tail that calls
// resident_800517F8, or through a tail that puts the actor into main state 3.
constexpr Table<u32> set_up_cases{0x80109F74};
constexpr Routine set_up_two_parts_by_922{0x801279DC}, set_up_two_parts{0x80127B34};

constexpr Ref<MultiActor> self{s0};
// Views the same record as self, since both name s0; the table cases use it to reach the fields of
// the table set-up.
constexpr Ref<table_set_up_actor::TableSetUpActor> table_actor{s0};
// This is v0 itself, so it has to be tested right after the call, before another step writes that
// register.
constexpr Int nonzero_answer{v0};

Answer set_up_graded_id() {
    constexpr Int flag{v1};

    SECTION(0x801281A0) {
        flag = progress_800BFA31;
        // The conditions mark the path taken: 5 meets the second and third and gives id 20, while
        // 8 meets the second and fourth and gives 21.
        PASS(0x801281A0, 3, flag < id_20_from);
        PASS(0x801281AC, 3, flag >= id_20_from);
        PASS(0x801281B8, 2, flag >= id_20_from && flag < id_21_from);
        PASS(0x801281C0, 2, flag >= id_21_from);
        JOIN(0x801281C8, 2);
        CALL(set_up_with_id(self, graded_id(flag)), 0x801281D0, 2);
        return continue_at(call_800517F8_tail);
    }
}

Answer set_up_id_32() {
    SECTION(0x80128228) {
        CALL(set_up_with_id(self, Id::id_32), 0x80128228, 5);
        // The call's answer is not tested. At 255 the actor gets state 10 and no position is
        // written here; otherwise x and z are written and y is left alone.
        if (progress_800BF8E2 == progress_255) {
            BLOCK(0x8012823C, 3);
            self->state() = state_10;
        } else {
            BLOCK(0x80128248, 4);
            place_id_32(self);
        }
        return done();
    }
}

/// Blocks 3, 2; last at 0x0C.
Answer set_up_unless_8E2_is_255(s32 id) {
    SECTION(0) {
        // Tested before the call, so at 255 no id is handed over at all. Ids 33 and 34 share this
        // body, whose offsets count from the caller's base: 0x8012826C + 0x0C = 0x80128278.
        if (progress_800BF8E2 == progress_255) return continue_at(main_state_3_tail);
        BLOCK(0x00, 3);
        CALL(set_up_with_id(self, id), 0x0C, 2);
        return done();
    }
}

Answer set_up_id_31() {
    SECTION(0x801282B8) {
        CALL(set_up_with_id(self, Id::id_31), 0x801282B8, 2);
        // Runs whatever the progress byte says; only the state depends on it.
        CALL(resident_800517F8(self), 0x801282C0, 5);
        if (progress_800BF8DF == progress_255) {
            BLOCK(0x801282D4, 2);
            self->state() = state_1;
        }
        return done();
    }
}

Answer set_up_with_part_record() {
    SECTION(0x801282F0) {
        // Refuses before anything is built: a nonzero byte is enough, and so is an
        // object_stack_count of 1, while 2 goes on.
        IF (progress_800BFB22, OR(0x801282F0, 6, object_stack_count < stack_entries_needed))
            return continue_at(short_main_state_3_tail);
        BLOCK(0x80128308, 4);
        RUN(0x80128318, 0x80128388, build_with_part_record(self));
        BLOCK(0x80128398, 2);
        // build_with_part_record ends in a call whose answer is still in v0, so nothing that
        // writes v0 may come before this store.
        self->linked_record() = v0;
        return done();
    }
}

Answer set_up_with_fixed_angles() {
    SECTION(0x801283B0) {
        CALL(set_up_with_id(self, Id::id_108), 0x801283B0, 2);
        // A nonzero answer ends the case with the position and angles unwritten.
        if (nonzero_answer) return done();
        BLOCK(0x801283B8, 11);
        place_with_fixed_angles(self);
        return done();
    }
}

Answer set_up_id_88() {
    SECTION(0x80128414) {
        CALL(set_up_with_id(self, Id::id_88), 0x80128414, 2);
        if (nonzero_answer) return done();
        BLOCK(0x8012841C, 17);
        preset_id_88(self);
        CALL(resident_800517F8(self), 0x80128460, 2);
        return done();
    }
}

Answer set_up_id_87() {
    SECTION(0x80128478) {
        CALL(set_up_with_id(self, Id::id_87), 0x80128478, 2);
        if (nonzero_answer) return done();
        // Chooses between the fixed point and the main actor's records by a progress byte; the
        // rotation is cleared after either choice.
        RUN(0x80128480, 0x801284B0, start_id_87(self));
        JOIN(0x801284B4, 4);
        clear_rotation(self);
        return done();
    }
}

Answer set_up_id_107() {
    SECTION(0x801284F0) {
        CALL(set_up_with_id(self, Id::id_107), 0x801284F0, 2);
        if (nonzero_answer) return done();
        BLOCK(0x801284F8, 10);
        // Comes first because it clears the countdown and the linked record for both outcomes; at
        // 255 the state and the first part are then changed on top.
        preset_id_107(self);
        if (progress_800BF93E == progress_255) {
            BLOCK(0x80128520, 8);
            set_state_10_and_part_3F(self);
        }
        return done();
    }
}

}  // namespace

Answer set_up_variant() {
    // variant and entry share v1, so the variant is gone once the entry's address is formed, and
    // the listed-id case reads it from the record again.
    constexpr Int variant{v1}, entry{v1}, id_or_index{a2};

    SECTION(0x80128128) {
        BLOCK(0x80128128, 5);
        variant = self->variant();
        v0 = word(variant) < variant_count;
        // Stored before the range test is acted on, so a variant outside the table still leaves
        // the actor running, with no case carried out.
        self->main_state() = a0 = Life::running;
        if (!v0) return done();
        BLOCK(0x8012813C, 8);
        entry = set_up_cases[variant].address;
        JUMP_OUT(entry.table<u32>()[0], v0)
        CASE(0x8012815C, 9) {
            CALL(set_up_with_id(self, listed_ids[self->variant()]), 0x80128180, 2);
            return continue_at(call_800517F8_tail);
        }
        CASE(0x80128188, 6) {
            RUN(0x801281A0, 0x801281D0, set_up_graded_id());
        }
        CASE(0x801281D8, 8) {
            CALL(table_set_up(self, TableIndex::index_9), 0x801281F8, 8);
            preset_after_index_9(table_actor);
        }
        CASE(0x80128218, 4) {
            RUN(0x80128228, 0x80128248, set_up_id_32());
        }
        CASE(0x80128258, 5) {
            RUN(0x8012826C, 0x80128278, set_up_unless_8E2_is_255(Id::id_33));
        }
        CASE(0x80128280, 5) {
            RUN(0x80128294, 0x801282A0, set_up_unless_8E2_is_255(Id::id_34));
        }
        CASE(0x801282A8, 4) {
            RUN(0x801282B8, 0x801282D4, set_up_id_31());
        }
        CASE(0x801282DC, 5) {
            RUN(0x801282F0, 0x80128398, set_up_with_part_record());
        }
        CASE(0x801283A0, 4) {
            RUN(0x801283B0, 0x801283B8, set_up_with_fixed_angles());
        }
        CASE(0x801283E4, 4) {
            CALL(set_up_with_id(self, Id::id_43), 0x801283F4, 2);
            if (!nonzero_answer) return continue_at(call_800517F8_tail);
            BLOCK(0x801283FC, 2);
        }
        CASE(0x80128404, 4) {
            RUN(0x80128414, 0x80128460, set_up_id_88());
        }
        CASE(0x80128468, 4) {
            RUN(0x80128478, 0x801284B4, set_up_id_87());
        }
        CASE(0x801284C4, 7) {
            // a2 carries a table index here but an id on the way to take_clearing_id; the two
            // labels lead to different calls.
            id_or_index = TableIndex::index_12;
            goto take_entry;
        }
        CASE(0x801284E0, 4) {
            RUN(0x801284F0, 0x80128520, set_up_id_107());
        }
        CASE(0x80128540, 4) {
            id_or_index = Id::id_110;
            goto take_clearing_id;
        }
        CASE(0x80128550, 3) {
            id_or_index = Id::id_109;
        take_clearing_id:
            JOIN(0x8012855C, 2);
            CALL(set_up_with_id(self, id_or_index), 0x80128564, 2);
            if (nonzero_answer) return done();
            BLOCK(0x8012856C, 4);
            clear_angles(self);
        }
        CASE(0x8012857C, 6) {
            id_or_index = TableIndex::index_5;
        take_entry:
            JOIN(0x80128594, 2);
            CALL(table_set_up(self, id_or_index), 0x8012859C, 7);
            preset_after_table_set_up(table_actor);
        }
        CASE(0x801285B8, 5) {
            if (progress_800BFA42) return continue_at(short_main_state_3_tail);
            BLOCK(0x801285CC, 4);
            // The same id as in set_up_with_fixed_angles, but here the answer is not tested and no
            // angles or position follow.
            CALL(set_up_with_id(self, Id::id_108), 0x801285DC, 2);
        }
        CASE(0x801285E4, 18) {
            write_routine_and_place(self);
        }
        CASE(0x8012862C, 2) {
            CALL(set_up_two_parts_by_922(self), 0x80128634, 2);
        }
        CASE(0x8012863C, 2) {
            CALL(set_up_two_parts(self), 0x80128644, 2);
        }
        CASE(0x8012864C, 11) {
            write_preset_halves(self);
        }
        END_JUMP
        return done();
    }
}

}  // namespace multi_actor
