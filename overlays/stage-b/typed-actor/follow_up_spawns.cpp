// The follow-up spawns of the typed actor by its type, and the fallback object, made only while the area flag bit is
// clear.
#include "overlays/stage-b/typed-actor/typed_actor.h"

namespace stage_b_typed_actor {
namespace {

constexpr Routine spawn_linked_scale_actor{0x8011D0A4}, spawn_table_entry{0x8011F5FC}, spawn_squash_actor{0x801211E4};
constexpr Routine linked_scale_behaviour{0x8011CF80}, squash_behaviour{0x80120F08}, four_mode_behaviour{0x80131E08},
    fixed_position_behaviour{0x801397C0};

// The large frame also saves s1, for the routines that hold a second value across a call: the
// entry beside the parent, or the kind beside the parent.
constexpr Frame frame{24, 16, s0, ra}, large_frame{32, 16, s0, s1, ra};
// These names stand for registers, not for storage of their own. `allocated` is v0, which a later
// call may overwrite, so a record that is still needed is moved to `child` at once.
constexpr Ref<Actor> typed_actor{s0}, allocated{v0}, child{v1};

// ---- the spawners ----

/// Answers whether it has made one. None is made once the actor has finished (finished_once_bit of
/// progress_800BF9CC).
Answer spawn_linked_scale_actor_body() {
    // The caller, follow_up_routine, keeps its typed_actor in this same s0. The frame saves and
    // restores it, so the caller can go on using its own actor after the call.
    constexpr Ref<Actor> parent{s0};

    ROUTINE(0x8011D0A4, 8) {
        frame.open();
        parent = a0;
        // The answer is put in v0 before the test, so that the early exit already carries false.
        v0 = false;
        if (progress_800BF9CC & finished_once_bit) goto finish;
        BLOCK(0x8011D0C4, 5);
        CALL(resident_actor_alloc(parent, 1, 4, 3), 0x8011D0D8, 3);
        child = allocated;
        // A failed allocation leaves 0 in v0, and that serves as the answer false without another
        // write.
        if (!child) {
            BLOCK(0x8011D0E4, 2);
            goto finish;
        }
        BLOCK(0x8011D0EC, 16);
        child->byte_03() = 6;
        child->behaviour() = linked_scale_behaviour;
        child->byte_2A() = parent->byte_2A();
        copy_position(child, parent);
        v0 = true;
    finish:
        JOIN(0x8011D12C, 4);
        return frame.ret();
    }
}

/// Answers whether it has made one.
Answer spawn_squash_actor_body() {
    // Unlike the linked-scale spawner, this one tests no progress bit; its caller tests the area
    // bit before the call.
    constexpr Ref<Actor> parent{s0};

    ROUTINE(0x801211E4, 8) {
        frame.open();
        parent = a0;
        CALL(resident_actor_alloc_alt(2, 4, 0), 0x80121204, 3);
        child = allocated;
        if (child) {
            BLOCK(0x80121210, 18);
            // The position is written part by part because y differs from the parent's: a parent
            // at y 300 gives a child at y 200.
            child->behaviour() = squash_behaviour;
            child->kind() = 49;
            child->x() = parent->x();
            child->y() = parent->y() - 100;
            child->z() = parent->z();
            child->byte_2A() = parent->byte_2A();
        }
        PASS(0x80121258, 1, !child);
        JOIN(0x8012125C, 4);
        return frame.ret(child != 0);
    }
}

// One 10-byte row of the table at 0x80141414, so entry 1 starts at 0x8014141E. The number is not
// checked against the table's end; follow_up_routine passes 0 for type 0 and 1 for type 3.
struct SpawnEntry : Record {
    static constexpr u32 size = 10;
    FIELD(s16, identifier, 2)
    FIELD(u8, byte_04, 4)
    FIELD(s16, half_06, 6)  // tested for 0
    FIELD(s16, half_08, 8)
};

/// A record that the resident program runs.
struct SpawnedEntry : Actor {
    // Copied from the entry's identifier, the same value that resident_8004D7EC was asked about.
    FIELD(s16, identifier, 0x0E)
    FIELD(s16, half_60, 0x60)
    FIELD(s16, half_62, 0x62)
    FIELD(s16, half_64, 0x64)
    FIELD(s16, half_68, 0x68)
};

/// Takes the parent and an entry's number. Answers whether the resident program allows the entry's identifier, even
/// if there is no room for the record.
Answer spawn_table_entry_body() {
    constexpr Array<SpawnEntry> entries{0x80141414};
    constexpr Ref<SpawnEntry> entry{s0};
    constexpr Ref<Actor> parent{s1};
    constexpr Ref<SpawnedEntry> spawned_entry{a0};
    // `refused` and `allocated` are both v0, so each has to be used before the next call replaces
    // it.
    constexpr Int refused{v0}, half_68{v1};

    ROUTINE(0x8011F5FC, 14) {
        large_frame.open();
        parent = a0;
        entry = entries[a1];
        CALL(resident_8004D7EC(entry->identifier(), 1), 0x8011F634, 2);  // 0 allows the entry's identifier
        if (refused) {
            // v0 still holds the non-zero refusal here. Without this write the caller would read
            // it as a spawn that succeeded, and would leave out its fallback.
            v0 = false;
            goto finish;
        }
        BLOCK(0x8011F63C, 5);
        CALL(resident_actor_alloc(parent, 2, 2, 8), 0x8011F650, 3);
        spawned_entry = allocated;
        if (spawned_entry) {
            BLOCK(0x8011F65C, 29);
            spawned_entry->behaviour() = resident_80040558;
            copy_position(spawned_entry, parent);
            spawned_entry->byte_5E() = 1;
            spawned_entry->byte_2A() = parent->byte_2A();
            spawned_entry->identifier() = entry->identifier();
            spawned_entry->byte_03() = entry->byte_04();
            spawned_entry->half_68() = entry->half_06();
            // The stored half is read back and then decides half_62: an entry with half_06 of 0
            // gives 1, while one with 7 gives 4.
            half_68 = spawned_entry->half_68();
            spawned_entry->half_60() = entry->half_08();
            PASS(0x8011F6D0, 2, half_68 == 0);
            PASS(0x8011F6D8, 1, half_68 != 0);
            JOIN(0x8011F6DC, 3);
            spawned_entry->half_62() = half_68 == 0 ? 1 : 4;
            spawned_entry->half_64() = 2;
        }
        JOIN(0x8011F6E8, 1);
        // This line is also reached when the allocation failed, so a full record pool brings no
        // fallback object either.
        v0 = true;
    finish:
        JOIN(0x8011F6EC, 5);
        return large_frame.ret();
    }
}

/// Takes the parent and a ChildKind; the record runs float_behaviour.
Answer spawn_at_parent() {
    constexpr Ref<Actor> parent{s0};
    constexpr Int kind{s1};

    ROUTINE(0x80120260, 11) {
        large_frame.open();
        // Both arguments move to saved registers, since allocate_child may overwrite a0 and a1.
        parent = a0, kind = a1;
        CALL(allocate_child(), 0x8012028C, 3);
        child = allocated;
        if (child) {
            BLOCK(0x80120298, 5);
            child->behaviour() = float_behaviour;
            child->kind_byte_03() = kind;
            if (kind == child_kind_2) {
                BLOCK(0x801202AC, 4);
                raise_byte_28_top_bit(child);
            }
            JOIN(0x801202BC, 1);
            child->parent() = parent;
        }
        JOIN(0x801202C0, 14);
        // The record is tested a second time because the paths with and without one have met again
        // above; with no record the routine just returns.
        if (child) copy_position(child, parent);
        return large_frame.ret();
    }
}

// ---- by the typed actor's type ----

/// What is left to do after a type's own step.
enum Remainder { nothing, child_needs_z, fallback_wanted };

// fallback_kind is a1, the register of the second argument of resident_8004C0E4. It must stay
// untouched from choose_fallback until that call at the end of follow_up_routine.
constexpr Int fallback_kind{a1}, spawned{v0};

/// There is no fallback object while the area's bit of area_bits is set. RUN(first, first, ...)
Answer choose_fallback(s32 kind, u32 count = 2) {
    SECTION(0) {
        if (area_bit_set()) return done(nothing);
        BLOCK(0, count);
        // This records the wish and makes nothing yet. The kinds by type are 1 for type 4, 2 for
        // type 7, 3 for type 8, 4 for type 1, 5 for type 0 and 6 for type 3.
        fallback_kind = kind;
        return done(fallback_wanted);
    }
}

// The fallback stands in both when the spawner declines because the actor has finished before and
// when there is no room for a record.
Answer leave_linked_scale_actor() {
    SECTION(0x8011F720) {
        BLOCK(0x8011F720, 2);
        CALL(spawn_linked_scale_actor(typed_actor), 0x8011F728, 2);
        if (spawned) return done(nothing);
        BLOCK(0x8011F730, 8);
        RUN(0x8011F750, 0x8011F750, choose_fallback(1));
        return done(verdict());
    }
}

// Here the area bit stops the spawn itself, not just a fallback. The spawner's answer is dropped,
// so type 5 gets no fallback when the allocation fails.
Answer leave_squash_actor() {
    SECTION(0x8011F760) {
        BLOCK(0x8011F760, 9);
        if (area_bit_set()) return done(nothing);
        BLOCK(0x8011F784, 2);
        CALL(spawn_squash_actor(typed_actor), 0x8011F78C, 2);
        return done(nothing);
    }
}

Answer leave_type_7_child() {
    constexpr int argument_23 = 23;  // for resident_80040B48

    SECTION(0x8011F79C) {
        BLOCK(0x8011F79C, 6);
        // A non-zero byte means the fallback in place of the child. pass_gates reads the same byte
        // at set-up, where 1 makes a companion, so a value of 0 is the one that yields a child
        // here.
        if (progress_800BF8CB != 0) {
            BLOCK(0x8011F804, 7);
            RUN(0x8011F820, 0x8011F820, choose_fallback(2));
            return done(verdict());
        }
        BLOCK(0x8011F7B4, 2);
        // This call comes before the allocation, so it happens even when no child can be made.
        CALL(resident_80040B48(argument_23), 0x8011F7BC, 5);
        CALL(allocate_child(), 0x8011F7D0, 3);
        child = allocated;
        if (!child) return done(nothing);
        BLOCK(0x8011F7DC, 4);
        start_child(child, typed_actor, child_kind_0);
        JOIN(0x8011F7EC, 6);
        // x and y are copied here and z is left to follow_up_routine, whose place_child step is
        // shared with the type-1 child. Returning another remainder would leave the child without
        // its z.
        child->x() = typed_actor->x();
        child->y() = typed_actor->y();
        return done(child_needs_z);
    }
}

Answer count_type_8() {
    SECTION(0x8011F830) {
        BLOCK(0x8011F830, 10);
        // check_order answers 0 while this is zero. The count goes up before the tests below, so
        // it also counts when no fallback follows.
        ++check_enable;
        // The set-up state is seen here when pass_gates calls the follow-up early. From the
        // finishing state, a step counter of 0 is needed as well, so a count of 4 ends without a
        // fallback.
        IF (typed_actor->main_state() == set_up_state, OR(0x8011F858, 4, step_counter != 0)) return done(nothing);
        BLOCK(0x8011F868, 8);
        RUN(0x8011F888, 0x8011F888, choose_fallback(3));
        return done(verdict());
    }
}

/// Answers whether the type-1 child is to be made (else the fallback object), and then `child` is its record or 0.
Answer try_type_1_child() {
    SECTION(0x8011F8BC) {
        IF (AT(0x8011F8BC, 6, progress_800BF8C8 == progress_255), OR(0x8011F8D4, 4, progress_800BFAE1))
            return done(false);
        BLOCK(0x8011F8E4, 4);
        CALL(resident_actor_alloc_alt(1, 2, 0), 0x8011F8F4, 3);
        child = allocated;
        // True with an empty `child` means that the child was due but had no room; the caller then
        // ends without the fallback.
        if (!child) return done(true);
        BLOCK(0x8011F900, 15);
        child->kind() = 38;
        child->byte_03() = 0;
        child->behaviour() = four_mode_behaviour;
        child->byte_2A() = typed_actor->byte_2A();
        child->x() = typed_actor->x();
        // 20 more than the actor's y. z is still missing and is filled in at place_child.
        child->y() = typed_actor->y() + 20;
        return done(true);
    }
}

// No parent is passed and no position is copied from the typed actor. A failed allocation is
// simply dropped.
Answer leave_fixed_position_actor() {
    SECTION(0x8011F978) {
        BLOCK(0x8011F978, 4);
        CALL(resident_actor_alloc(0, 1, 2, 78), 0x8011F988, 3);
        if (!allocated) return done(nothing);
        BLOCK(0x8011F994, 3);
        allocated->behaviour() = fixed_position_behaviour;
        return done(nothing);
    }
}

/// RUN(first, first + 0x28, ...)
Answer leave_table_entry(s32 entry, s32 fallback, u32 last_count) {
    SECTION(0) {
        CALL(spawn_table_entry(typed_actor, entry), 0x00, 2);
        if (spawned) return done(nothing);
        BLOCK(0x08, 8);
        RUN(0x28, 0x28, choose_fallback(fallback, last_count));
        return done(verdict());
    }
}

// The driver calls this from the first finishing run, or from the set-up gates when the area bit
// is set. The type picks one branch, whose verdict says what remains; the steps shared by several
// types follow after the chain.
Answer follow_up_routine() {
    constexpr Int type{v1};

    ROUTINE(0x8011F700, 8) {
        frame.open();
        typed_actor = a0;
        type = typed_actor->type_03();
        if (type == type_4) {
            RUN(0x8011F720, 0x8011F750, leave_linked_scale_actor());
        } else IF (AT(0x8011F758, 2, type == type_5)) {
            RUN(0x8011F760, 0x8011F78C, leave_squash_actor());
        } else IF (AT(0x8011F794, 2, type == type_7)) {
            RUN(0x8011F79C, 0x8011F820, leave_type_7_child());
        } else IF (AT(0x8011F828, 2, type == type_8)) {
            RUN(0x8011F830, 0x8011F888, count_type_8());
        } else IF (AT(0x8011F890, 2, type == type_6)) {
            BLOCK(0x8011F898, 7);
            // pass_gates tests this bit, so once it is set a later type-6 actor is refused at
            // set-up. The branch ran no section and has no verdict of its own, so it must skip the
            // SELECT below.
            progress_800BF9B4 |= type_6_bit;
            goto finish;
        } else IF (AT(0x8011F8B4, 2, type == type_1)) {
            RUN(0x8011F8BC, 0x8011F900, try_type_1_child());
            // The verdict here is a yes or no and not yet a Remainder, so both yes cases jump past
            // the SELECT. Only a no goes on to choose_fallback, which leaves a proper Remainder.
            if (passed() && child) goto place_child;
            if (passed()) goto finish;
            BLOCK(0x8011F948, 1);
            JOIN(0x8011F94C, 7);
            RUN(0x8011F968, 0x8011F968, choose_fallback(4));
        } else IF (AT(0x8011F970, 2, type == type_2)) {
            RUN(0x8011F978, 0x8011F994, leave_fixed_position_actor());
        } else IF (AT(0x8011F9A0, 2, type == type_0)) {
            BLOCK(0x8011F9A8, 3);
            RUN(0x8011F9B4, 0x8011F9DC, leave_table_entry(0, 5, 2));
        } else IF (AT(0x8011F9E4, 2, type == type_3)) {
            BLOCK(0x8011F9EC, 2);
            RUN(0x8011F9F4, 0x8011FA1C, leave_table_entry(1, 6, 1));
        } else {
            goto finish;
        }

        SELECT(verdict())
        WHEN(child_needs_z) {
        // The type-1 branch jumps in here, and the type-7 branch arrives by its verdict. Both have
        // set x and y and hold the record in `child`.
        place_child:
            JOIN(0x8011F93C, 3);
            child->z() = typed_actor->z();
        }
        WHEN(fallback_wanted) {
            JOIN(0x8011FA20, 2);
            CALL(resident_8004C0E4(typed_actor, fallback_kind, 0), 0x8011FA28, 9);  // the fallback object
            // The object may not have been made, so its address is tested before the actor's
            // position is copied to it.
            if (allocated) copy_position(allocated, typed_actor);
        }
    finish:
        JOIN(0x8011FA4C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_typed_actor

BODY(stage_b, func_8011D0A4, stage_b_typed_actor::spawn_linked_scale_actor_body());
BODY(stage_b, func_8011F5FC, stage_b_typed_actor::spawn_table_entry_body());
BODY(stage_b, func_8011F700, stage_b_typed_actor::follow_up_routine());
BODY(stage_b, func_80120260, stage_b_typed_actor::spawn_at_parent());
BODY(stage_b, func_801211E4, stage_b_typed_actor::spawn_squash_actor_body());
