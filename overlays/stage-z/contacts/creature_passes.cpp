// The passes in which actor_lists meet the object_lists, and each other.
#include "game/contact_steps.h"
#include "overlays/stage-z/contacts/contacts.h"

namespace {

using namespace stage_z_contacts;

// The case table covers kinds 3 to 68: kind 3 has index 0 and kind 68 has index 65.
constexpr int first_kind = 3, kind_count = 66;
constexpr u8 out_of_reach = 0x08;  // in flags
// Compared with the whole flags byte in takes_part, so a creature is left out only when these
// three bits are set and no others are.
constexpr u8 carried_off = ActorFlag::active | ActorFlag::dealt_with | ActorFlag::immovable;
constexpr int broken = 1, broken_hard = 2;  // how a fragile creature ends

constexpr Table<Address> scenery_cases{0x80108FA0};
constexpr Routine keep_outside{0x8010C548}, meet_solid = resident_8002421C;

constexpr Ref<Actor> creature{s0}, object{s1};
/// The object as the pass's caller handed it, still in a1.
constexpr Ref<Actor> handed_object{a1};

// ---- a creature and a piece of object_lists ----

Answer shatter() {
    // Works on `creature` and `object`, which the caller must have set. It is run both by
    // shatter_handler and by the kind-33 case of meet_object, and the kind test is left to the
    // latter.
    SECTION(0) {
        CALL(test_actor_hit(creature, object), 0x00, 2);
        if (!answer) return done();
        BLOCK(0x08, 7);
        // The whole byte is replaced, not just one bit set. meet_scenery skips a creature whose
        // flags equal exactly this value, so from the next pass on it meets no scenery.
        creature->flags() = ActorFlag::dealt_with;
        creature->main_state() = Life::state_2;
        creature->sub_state() = 0;
        // The object's selector picks the ending: 0 gives state 1, anything else gives state 2.
        if (object->selector() == 0) {
            BLOCK(0x24, 2);
            creature->state() = broken;
        } else {
            BLOCK(0x2C, 1);
            creature->state() = broken_hard;
        }
        return done();
    }
}

Answer shatter_handler() {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x8010EDA8, 7) {
        frame.open();
        // Both arguments go into the registers that shatter() reads, s0 and s1, which is why the
        // frame saves these two.
        creature = a0, object = a1;
        RUN(0x8010EDC4, 0x8010EDF0, shatter());
        JOIN(0x8010EDF4, 5);
        return frame.ret();
    }
}

// Compares identities, not contents: true when the main actor's parent is this very creature. Both
// users test the main actor's byte_78 as well.
bool is_main_actors_parent() { return word(main_actor->parent()) == word(creature); }
// The comparison takes in the states after `released` too, so a creature that has already moved on
// is not set back by a second release().
bool is_released() { return creature->main_state() >= Life::released; }

// Unlike shatter(), this leaves state and sub_state as they were.
void release() {
    creature->flags() = ActorFlag::dealt_with;
    creature->main_state() = Life::released;
}

/// Scenery that swallows whatever gets into it, but for what the main actor hangs on.
Answer swallow_handler() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8010EF30, 5) {
        frame.open();
        creature = a0;
        CALL(test_actor_hit(creature, handed_object), 0x8010EF44, 2);
        IF (!answer, OR(0x8010EF4C, 5, main_actor->byte_78()), AND(0x8010EF60, 4, is_main_actors_parent()),
            OR(0x8010EF70, 5, is_released()))
            goto finish;
        BLOCK(0x8010EF84, 3);
        release();
    finish:
        JOIN(0x8010EF90, 4);
        return frame.ret();
    }
}

/// A block breaks a fragile creature, and bears the light ones.
Answer meet_block() {
    SECTION(0x8010C854) {
        // The creature's kind decides: 45 and 8 pass through untouched, 33 may break, and the
        // remaining kinds meet the block as a solid.
        SELECT(creature->kind())
        WHEN(ListKind::kind_45, ListKind::kind_8) return done();
        WHEN(ListKind::kind_33) {
            BLOCK(0x8010C854, 3);
            CALL(resident_80023A04(creature, object, 0), 0x8010C860, 2);
            // Only a negative answer spares the creature; 0 already breaks it.
            if (answer < 0) return done();
            BLOCK(0x8010C868, 5);
            send_to_end(creature, broken);
            return done();
        }
        BLOCK(0x8010C87C, 2);
        CALL(meet_solid(creature, object), 0x8010C884, 2);
        // The contact mark is set only for a landing on top. With another result it keeps its
        // value, as nothing here clears it.
        if (answer == ContactResult::on_top) {
            BLOCK(0x8010C88C, 2);
            creature->contact() = true;
        }
        return done();
    }
}

Answer meet_object() {
    constexpr Int index{v1};

    SECTION(0x8010C7D4) {
        BLOCK(0x8010C7D4, 6);
        // One unsigned comparison checks both ends of the range: kind 2 gives -1, which becomes a
        // huge number and is turned away, and kind 69 gives 66, just past the last index.
        if (u32(index = object->kind() - first_kind) >= kind_count) return done();
        BLOCK(0x8010C7EC, 6);
        JUMP_OUT(scenery_cases[index])
        CASE(0x8010C804, 3) CALL(keep_outside(creature, object), 0x8010C810, 2);
        CASE(0x8010C818, 3) CALL(meet_solid(creature, object), 0x8010C824, 2);
        CASE(0x8010C82C, 10) RUN(0x8010C854, 0x8010C88C, meet_block());
        CASE(0x8010C894, 4) {
            if (creature->kind() != ListKind::kind_33) return done();
            BLOCK(0x8010C8A4, 3);
            RUN(0x8010C8B0, 0x8010C8DC, shatter());
        }
        CASE(0x8010C8E4, 3) {
            CALL(test_actor_hit(creature, object), 0x8010C8F0, 15);
            // Three things keep the creature: no hit, being what the main actor hangs on, or
            // having been released before. The parent counts only while byte_78 is nonzero.
            if (!answer || (main_actor->byte_78() && is_main_actors_parent()) || is_released()) return done();
            BLOCK(0x8010C92C, 3);
            release();
        }
        END_JUMP
        return done();
    }
}

/// This walk reads the entry before its count.
void take_creature(Entry entry) {
    // The count is lowered before the creature is handled, so it reads 0 while the last one is
    // being dealt with, and the loop's test at the bottom then ends the walk.
    creature = entry->actor();
    const u8 left = outer_pass_cursor;
    outer_pass_cursor = left - 1;
    ++entry;
}

/// A creature that one object has sent to its end still meets the others in that frame.
Answer meet_scenery() {
    constexpr Frame frame{56, 16, s7, ra, fp, s6, s5, s4, s3, s2, s1, s0};
    constexpr Entry object_entry{s3}, creature_entry{s7};
    constexpr Int count{a0}, flags{v1}, scenery_count{v0};

    ROUTINE(0x8010C6E0, 20) {
        frame.open();
        creature_entry = actor_lists->list_a();
        count = actor_lists->count_a();
        scenery_count = object_lists->wide_count_a();
        outer_pass_cursor = count;
        // Both counts are checked up front because the loop runs its body before testing. A
        // creature count of 0 would be lowered past 0 and the walk would not stop there.
        IF (scenery_count == 0, OR(0x8010C730, 3, count == 0)) goto finish;
        BLOCK(0x8010C73C, 4);
        s2 = 2, s5 = 1, s6 = scratchpad, fp = scenery_cases;
        do {
            JOIN(0x8010C74C, 9);
            take_creature(creature_entry);
            // These tests are made once per creature, before its walk over the objects, so a
            // change of flags during that walk does not cut it short.
            IF (creature->kind() != ListKind::kind_46,
                AND(0x8010C770, 4, (flags = creature->flags()) != ActorFlag::dealt_with),
                AND(0x8010C780, 2, !(flags & out_of_reach)),
                AND(0x8010C788, 8, begin_list_a(object_entry, object_lists))) {
                BLOCK(0x8010C7A8, 2);
                s4 = main_actor;
                do {
                    JOIN(0x8010C7B0, 9);
                    if (take_active(object_entry, object)) RUN(0x8010C7D4, 0x8010C92C, meet_object());
                    JOIN(0x8010C938, 1);
                    JOIN(0x8010C93C, 4);
                } while (walk_goes_on());
            }
            BLOCK(0x8010C94C, 1);
            JOIN(0x8010C950, 4);
        } while (outer_pass_cursor != 0);
    finish:
        BLOCK(0x8010C960, 12);
        return frame.ret();
    }
}

// ---- two actor_lists ----

bool takes_part(Ptr<Actor> actor) {
    // Whole values are compared: a creature with `dealt_with` and some further bit set still takes
    // part, unless the byte equals carried_off.
    const u8 flags = actor->flags();
    return flags != ActorFlag::dealt_with && flags != carried_off;
}

constexpr Ref<Actor> first{s1}, second{a1};

Answer meet_pair() {
    constexpr Ref<Actor> sturdy{a0}, roamer{a1};
    constexpr Int kind{v0};  // the first one's, read once for both tests

    SECTION(0x8010D3E0) {
        BLOCK(0x8010D3E0, 10);
        kind = first->kind();
        if (kind == ListKind::kind_45 && second->kind() == ListKind::kind_8) {
            BLOCK(0x8010D408, 2);
            // `roamer` shares register a1 with `second`, so it already holds the right creature
            // and only `sturdy` needs setting.
            sturdy = first;
        } else if (kind == ListKind::kind_8 && second->kind() == ListKind::kind_45) {
            BLOCK(0x8010D420, 2);
            // The order matters: `roamer` and `second` are the same register, so `second` must be
            // copied to `sturdy` before `first` overwrites it.
            sturdy = second, roamer = first;
        } else {
            return done();
        }
        JOIN(0x8010D428, 2);
        // Kind 45 goes in as the first argument whichever of the two came first in the list.
        CALL(resident_80023A04(sturdy, roamer, 2), 0x8010D430, 1);
        return done();
    }
}

/// Pushes every sturdy creature out of every roamer.
Answer meet_each_other() {
    constexpr Frame frame{56, 16, ra, fp, s7, s6, s5, s4, s3, s2, s1, s0};
    constexpr Entry partner{s0}, entry{s2};
    constexpr Int count{v1};

    ROUTINE(0x8010D308, 18) {
        frame.open();
        // A pair needs two creatures, so a count of 0 or 1 ends the pass at once.
        if ((count = outer_pass_cursor = actor_lists->count_a()) < 2) goto finish;
        BLOCK(0x8010D350, 7);
        entry = actor_lists->list_a();
        // The last creature has no one after it to meet. With three in the list the cursor starts
        // at 2, so the first and second each become `first`, and the third is only ever a partner.
        outer_pass_cursor = count - 1;
        JOIN(0x8010D36C, 5);
        s3 = s6 = scratchpad, s4 = ListKind::kind_45, s5 = ListKind::kind_8, s7 = carried_off, fp = 2;
        do {
            JOIN(0x8010D380, 8);
            first = entry->actor();
            // Stepping on before the inner walk starts makes the partners begin after `first`, so
            // a creature is not paired with itself.
            ++entry;
            IF (takes_part(first), AND(0x8010D3A0, 6, start_partners(partner, entry))) {
                do {
                    BLOCK(0x8010D3B8, 10);
                    take_next(partner, second);
                    if (takes_part(second)) RUN(0x8010D3E0, 0x8010D430, meet_pair());
                    JOIN(0x8010D434, 4);
                } while (walk_goes_on());
            }
            BLOCK(0x8010D444, 7);
        } while (--outer_pass_cursor != 0);
    finish:
        BLOCK(0x8010D460, 12);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8010C6E0, meet_scenery());
BODY(stage_z, func_8010D308, meet_each_other());
BODY(stage_z, func_8010EDA8, shatter_handler());
BODY(stage_z, func_8010EF30, swallow_handler());
