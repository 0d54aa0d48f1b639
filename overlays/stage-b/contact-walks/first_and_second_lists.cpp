// The records of the first list against the active records of the second: the outer record's type picks a table,
// and the table the case for the inner record's type.
#include "game/contact_steps.h"
#include "overlays/stage-b/contact-walks/walkers.h"

namespace stage_b::contacts {
namespace {

// Tests the records of the first list against the active records of the second and carries out the
// reaction for each pair. The actions take both records from registers that the two nested walks
// fill, so they work only inside them. Outer type 27 goes through table 1, type 51 has one fixed
// reaction, and the remaining types go through table 2. The reactions range from pushing the pair
// apart to storing a turn, setting the contact flag or changing main states.
constexpr int type_51_partner = 69;               // the other record's type byte
constexpr int sub_kind_4 = 4, range_margin = 40;  // case 0x8010EB20: a sub-kind 4 record is tested by range
constexpr int passed_over_bit = 8;                // in the outer record's flags
constexpr int first_type = 1, table_1_count = 73, table_2_count = 69;
constexpr int main_state_2 = 2, main_state_3 = 3;  // in a record's main state (+4)

constexpr Table<u32> table_1{0x80109000}, table_2{0x80109128};
constexpr Address set_contact_flag = 0x8010ECA4;  // in the case that sets the contact flag

constexpr Routine inclined_surface_contact{0x8010E2D0}, push_actors_apart{0x8010E554},
    place_around_offset_point{0x8010E814};

constexpr Ref<TurnedRecord> outer{s1};
constexpr Ref<PlacedListRecord> inner{s0};
constexpr Ref<MainActor> main_actor_record{s4};
constexpr Int answer{v0}, index{v1};

// Leaves the table index in v1 for the jump that follows, so it must run before the table is read.
// The unsigned compare rejects both ends at once: type 0 gives -1, which wraps to 4294967295. With
// a count of 73, type 73 gives index 72 and passes, while type 74 gives 73 and fails.
bool has_case(u32 count) { return u32(index = inner->type_02() - first_type) < count; }

/// Type 27 takes the case from table 1.
Answer type_27_action() {
    // Shares v0 with `answer`, so the pair test's answer is gone once a turn is measured or
    // loaded.
    constexpr Int turn_answer{v0};

    SECTION(0x8010EAA4) {
        IF (AT(0x8010EAA4, 6, !has_case(table_1_count))) return done();
        BLOCK(0x8010EABC, 8);
        JUMP_OUT(table_1[index])
        CASE(0x8010EADC, 3) {
            CALL(push_actors_apart(outer, inner), 0x8010EAE8, 2);
            return done();
        }
        CASE(0x8010EAF0, 4) {
            CALL(resident_80023A04(outer, inner, 3), 0x8010EB00, 2);
            if (answer < 0) return done();
            BLOCK(0x8010EB08, 4);
            CALL(measure_heading_turn(outer), 0x8010EB18, 2);
        }
        CASE(0x8010EB20, 4) {
            CALL(resident_80023A04(outer, inner, 4), 0x8010EB30, 3);
            if (answer < 0) return done();
            // Only sub-kind 4 looks at which nonnegative answer came back; other sub-kinds take
            // the fallback turn for any of them.
            IF (AT(0x8010EB3C, 4, outer->sub_kind_03() == sub_kind_4)) {
                IF (AT(0x8010EB4C, 2, answer == PairTestAnswer::turn)) {
                    BLOCK(0x8010EB54, 4);
                    CALL(measure_heading_turn(outer), 0x8010EB64, 2);
                    goto turn;
                }
                IF (AT(0x8010EB6C, 2, answer != PairTestAnswer::contact)) return done();
                BLOCK(0x8010EB74, 9);
                // Contact alone is not enough here: the distance must also be below the summed
                // reach less 40. With a sum of 200, distance 159 sets the contact flag through the
                // tail of a table 2 case, while 160 goes on to the fallback turn.
                if (at<s32>(contact_distance.address) < reach_sum(outer, inner) - range_margin)
                    return continue_at(set_contact_flag);
            }
            BLOCK(0x8010EB98, 3);
            turn_answer = outer->fallback_turn();
        }
        END_JUMP
    turn:
        JOIN(0x8010EBA4, 2);
        store_turn_direction(outer->turn_code(), turn_answer);
        return done();
    }
}

/// Type 51 acts only on a record of type 69, and then sets the state bytes of both.
Answer type_51_action() {
    SECTION(0x8010EBB4) {
        IF (AT(0x8010EBB4, 4, inner->type_02() != type_51_partner)) return done();
        BLOCK(0x8010EBC4, 3);
        CALL(resident_800240FC(outer, inner), 0x8010EBD0, 2);
        if (!answer) return done();
        BLOCK(0x8010EBD8, 9);
        // Assigned rather than or-ed in, so the other flags are dropped; the outer walk compares
        // the whole flags value with this mark.
        outer->flags() = ActorFlag::marked_off;
        outer->main_state() = main_state_2;
        outer->state() = 3;
        outer->sub_state() = 0;
        inner->flags() = ActorFlag::marked_off;
        inner->main_state() = main_state_2;
        inner->state() = 0;
        return done();
    }
}

/// The state change on contact: an outer record whose main state is below 3 is marked off and takes main state 3,
/// unless it is the record that the main actor's +0x10 points to while its +0x78 is set.
Answer state_change_on_contact() {
    SECTION(0x8010ECCC) {
        CALL(resident_800240FC(outer, inner), 0x8010ECCC, 2);
        if (!answer) return done();
        // Relies on the outer walk having put the main actor in s4.
        IF (AT(0x8010ECD4, 4, main_actor_record->byte_78()),
            AND(0x8010ECE4, 4, word(main_actor_record->parent()) == word(outer)))
            return done();
        // A later contact in the same inner walk that still finds main state 3 here writes nothing
        // more.
        IF (AT(0x8010ECF4, 5, outer->main_state() < main_state_3)) {
            BLOCK(0x8010ED08, 4);
            outer->flags() = ActorFlag::marked_off;
            outer->main_state() = main_state_3;
        }
        return done();
    }
}

/// Every other outer type, through table 2.
Answer other_type_action() {
    SECTION(0x8010EBFC) {
        IF (AT(0x8010EBFC, 6, !has_case(table_2_count))) return done();
        BLOCK(0x8010EC14, 8);
        JUMP_OUT(table_2[index])
        CASE(0x8010EC34, 4) {
            // The table is indexed by the inner type alone, so a case for a single outer type has
            // to test that type itself.
            if (outer->type_02() != TypeByte::type_39) return done();
            BLOCK(0x8010EC44, 3);
            CALL(place_around_offset_point(outer, inner), 0x8010EC50, 2);
        }
        CASE(0x8010EC58, 4) CALL(resident_80023870(outer, inner, inner->placement_record(0)), 0x8010EC68, 2);
        CASE(0x8010EC70, 4) CALL(inclined_surface_contact(outer, inner, inner->placement_record(0)), 0x8010EC80, 2);
        CASE(0x8010EC88, 4) {
            CALL(resident_80023A04(outer, inner, 3), 0x8010EC98, 2);
            if (answer != PairTestAnswer::contact) return done();
            BLOCK(0x8010ECA0, 1);
            // Two paths meet here: contact in this case, and a close enough sub-kind 4 record of
            // type 27, which jumps in from the table 1 action by this address.
            JOIN(0x8010ECA4, 2);
            outer->contact() = true;
        }
        CASE(0x8010ECAC, 3) CALL(resident_8002421C(outer, inner), 0x8010ECB8, 2);
        CASE(0x8010ECC0, 3) RUN(0x8010ECCC, 0x8010ED08, state_change_on_contact());
        CASE(0x8010ED18, 4) {
            if (outer->type_02() != TypeByte::type_28) return done();
            BLOCK(0x8010ED28, 3);
            CALL(resident_800240FC(outer, inner), 0x8010ED34, 2);
            if (!answer) return done();
            BLOCK(0x8010ED3C, 8);
            switch_to_state_2(outer);
            note_contact_direction(outer);
            JOIN(0x8010ED5C, 1);
        }
        END_JUMP
        return done();
    }
}

Answer walk_inner_list() {
    constexpr Entry entry{s3};
    constexpr Int type{v1};

    SECTION(0x8010EA50) {
        BLOCK(0x8010EA50, 8);
        // The loop tests its cursor only after the body, so a list with nothing to walk has to
        // leave here.
        if (!begin_list_a(entry, lists_1)) return done();
        do {
            BLOCK(0x8010EA70, 9);
            if (take_active(entry, inner)) {
                IF (AT(0x8010EA94, 4, (type = outer->type_02()) == TypeByte::type_27)) {
                    RUN(0x8010EAA4, 0x8010EBA4, type_27_action());
                } else IF (AT(0x8010EBAC, 2, type == TypeByte::type_51)) {
                    RUN(0x8010EBB4, 0x8010EBD8, type_51_action());
                } else {
                    RUN(0x8010EBFC, 0x8010ED5C, other_type_action());
                }
            }
            JOIN(0x8010ED60, 4);
        } while (object_pass_cursor != 0);
        BLOCK(0x8010ED70, 1);
        return done();
    }
}

Answer walk_first_list_over_second() {
    constexpr Frame frame{56, 16, s7, ra, s6, s5, s4, s3, s2, s1, s0};
    constexpr Entry entry{s7};
    constexpr Int count{a0}, flags{v1};

    ROUTINE(0x8010E9AC, 19) {
        frame.open();
        entry = lists_0->list_a();
        outer_pass_cursor = count = lists_0->count_a();
        // If either list is empty, no record is taken. The check has to come before the loop,
        // whose body would run once even with a count of 0.
        IF (lists_1->wide_count_a() == 0, OR(0x8010E9F8, 3, count == 0)) goto finish;
        BLOCK(0x8010EA04, 4);
        main_actor_record = main_actor;
        s2 = 2, s5 = scratchpad, s6 = scratchpad;
        do {
            JOIN(0x8010EA14, 9);
            take_then_count(entry, outer, outer_pass_cursor);
            // Records turned away here skip the inner walk but still count toward the end of the
            // list. The tests run once per outer record; the inner loop does not repeat them after
            // an action marks the record off.
            IF (outer->type_02() != TypeByte::type_52,
                AND(0x8010EA38, 4, (flags = outer->flags()) != ActorFlag::marked_off),
                AND(0x8010EA48, 2, !(flags & passed_over_bit)))
                RUN(0x8010EA50, 0x8010ED70, walk_inner_list());
            JOIN(0x8010ED74, 4);
        } while (outer_pass_cursor != 0);
    finish:
        BLOCK(0x8010ED84, 11);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::contacts

BODY(stage_b, func_8010E9AC, contacts::walk_first_list_over_second());
