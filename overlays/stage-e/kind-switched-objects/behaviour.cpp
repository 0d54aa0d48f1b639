// The behaviour routine of the kind-switched object: one routine for twelve kinds, whose set-up, run and finish each
// do their kind's work, mostly through the resident program.
#include "game/compare_tree.h"
#include "game/stage-e/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-e/kind-switched-objects/kind_switched.h"

namespace stage_e_kind_switched {
namespace {

// Kind 0 and its child.
constexpr int kind_0_a1 = 12, kind_0_a2 = 24;
constexpr s16 kind_0_heading = 3072;
constexpr int child_alloc_a1 = 130, child_alloc_a2 = 3, child_alloc_a3 = 16, child_z_offset = 100;

// Kind 1 takes its set-up arguments, its two size bytes and its value from a record of the resident program.
struct Kind1Parameters : Record {
    // The record stores the second argument before the first: offset 0 goes to a2 and offset 2 to
    // a1, so the field order must not be read as the argument order.
    FIELD(s16, set_up_a2, 0)
    FIELD(s16, set_up_a1, 2)
    FIELD(u8, size_b, 4)
    FIELD(u8, size_c, 5)
    FIELD(u16, value, 6)
};
constexpr s16 kind_1_half_58 = 3910;

// The finish handlers.
constexpr Table<u32> finish_handler_table{0x801096F0};
constexpr int f1_8004D4C4_value = 43, f1_80040C00_value = 17, f4_80040C00_value = 80;
// Of progress_800BF9FC, and of progress_800BFA06.
constexpr int f1_bit = 0x02, f6_bit = 0x10, f7_bit = 0x20;

constexpr Routine set_up_kinds_3_4_5_131_132{0x80111F94}, flag_step{0x80112A8C}, follow_sequence{0x80112BB8};

// Both are saved registers that kind_switched_behaviour_body fills before it runs a section.
// set_up(), run() and finish() take no parameters and rely on them, and the values last across the
// resident calls.
constexpr Ref<KindSwitched> record{s1};
constexpr Int one{s2};

/// Sets the record up by its kind. The state moves on first, so that the next call runs it whatever this one does.
Answer set_up() {
    // k and parameters share s0. On the kind 1 path the record pointer replaces the kind, so k
    // must not be read after that point.
    constexpr Int k{s0};
    constexpr Ref<Kind1Parameters> parameters{s0};
    constexpr Ref<Actor> child{v0};

    SECTION(0x80112158) {
        BLOCK(0x80112158, 5);
        k = record->kind_03();
        // The value stands on the early returns below too. Only the closed gate of kind 8 replaces
        // it, with release_state.
        record->main_state() = run_state;
        if (k >= kind_6) goto from_kind_6;
        BLOCK(0x8011216C, 3);
        if (k >= kind_3) goto kinds_3_4_5_131_132;
        BLOCK(0x80112178, 2);
        if (k == kind_0) goto kind_0_kind;
        BLOCK(0x80112180, 3);
        if (k == kind_2) goto kind_2_kind;
        BLOCK(0x8011218C, 2);
        goto kind_1_kind;
    from_kind_6:
        BLOCK(0x80112194, 3);
        if (k < kind_8) goto kind_6_or_7;
        BLOCK(0x801121A0, 2);
        if (k == kind_8) goto kind_8_kind;
        BLOCK(0x801121A8, 3);
        if (k == kind_9) goto kind_9_kind;
        BLOCK(0x801121B4, 3);
        // The unsigned difference tests both ends at once: 131 gives 0 and 132 gives 1, while 10
        // wraps to a huge number and 133 gives 2, so both fail. A kind that fails here gets no
        // set-up but still moves to run_state.
        if (u32(k - kind_131) < 2) goto kinds_3_4_5_131_132;
        BLOCK(0x801121C0, 2);
        return done();

    kind_0_kind:
        BLOCK(0x801121C8, 6);
        CALL(resident_80051B70(record, kind_0_a1, kind_0_a2), 0x801121E0, 2);
        // A nonzero answer ends the set-up: no size, heading or link is written and no child is
        // made, yet the next call goes to run().
        if (v0) return done();
        BLOCK(0x801121E8, 12);
        record->half_82() = 40;
        record->half_86() = 40;
        record->kind_active_byte() = 1;
        record->half_80() = 20;
        record->half_84() = 20;
        // Cleared before the allocation, so that a failed one leaves 0. Finish handler F1 tests
        // this link and writes through it when it is nonzero.
        record->link_10() = 0;
        record->heading() = kind_0_heading;
        // The second argument pairs with the one run() later passes to resident_8004B374: 1 for
        // kinds 0 and 1, 0 for kinds 2, 8 and 9. Kinds 6 and 7 make neither call.
        CALL(resident_8004B354(record, 1), 0x80112218, 5);
        CALL(resident_actor_alloc(record, child_alloc_a1, child_alloc_a2, child_alloc_a3), 0x8011222C, 2);
        // Without a free actor the object carries on alone, with its own fields already complete.
        if (!child) return done();
        BLOCK(0x80112234, 15);
        // child is v0, the allocator's answer, so it has to be stored and used before another call
        // overwrites that register.
        record->link_10() = child;
        child->byte_03() = 0;
        child->x() = record->x();
        child->y() = record->y();
        child->behaviour() = set_a_behaviour;
        child->z() = record->z() + child_z_offset;
        return done();

    kind_1_kind:
        BLOCK(0x80112270, 6);
        // parameters sits in a saved register because its size bytes and value are read again
        // after the call below.
        parameters = kind_1_set_up_parameters;
        a1 = parameters->set_up_a1();
        a2 = parameters->set_up_a2();
        CALL(resident_80051B70(record, a1, a2), 0x80112288, 2);
        if (v0) return done();
        BLOCK(0x80112290, 23);
        record->kind_active_byte() = 1;
        record->half_80() = parameters->size_b();
        // Each size byte fills a pair, once as it is and once doubled: a size_b of 20 gives 20 and
        // 40, the same pair that kind 0 sets as constants. The largest byte, 255, gives 510, which
        // still fits a halfword.
        record->half_82() = 2 * parameters->size_b();
        record->half_84() = parameters->size_c();
        record->half_86() = 2 * parameters->size_c();
        record->heading() = 0;
        record->half_54() = 0;
        record->half_58() = kind_1_half_58;
        record->link_10() = 0;
        record->value() = parameters->value();
        CALL(resident_8004B354(record, 1), 0x801122EC, 2);
        return done();

    kind_2_kind:
        BLOCK(0x801122F4, 18);
        set_fields_0B_to_3C(record, 17, true);
        CALL(resident_80077B38(record, stage_e_table_80139294, kind_2_80077B38_a2), 0x8011233C, 10);
        // This comes after resident_80077B38, while set_fields_0B_to_3C comes before it; kinds 2,
        // 6, 7 and 8 all keep that order.
        set_kind_active_byte_and_halves_80(record);
        CALL(resident_8004B354(record, 0), 0x80112364, 2);
        return done();

    kinds_3_4_5_131_132:
        BLOCK(0x8011236C, 2);
        CALL(set_up_kinds_3_4_5_131_132(record), 0x80112374, 2);
        return done();

    kind_6_or_7:
        BLOCK(0x8011237C, 18);
        set_fields_0B_to_3C(record, 17, true);
        CALL(resident_80077B38(record, stage_e_table_80139294, kinds_6_and_7_80077B38_a2), 0x801123C4, 9);
        set_kind_active_byte_and_halves_80(record);
        return done();

    kind_8_kind:
        BLOCK(0x801123E8, 4);
        // The gate is read once, in the set-up call. A byte that reaches 26 later does not bring
        // the object back, since it is already in release_state.
        if (progress_800BF871 != kind_8_gate_value) goto not_set_up;
        BLOCK(0x801123F8, 13);
        // With false the halfwords +0x7A to +0x7E are not written here, unlike for kinds 2, 6 and
        // 7.
        set_fields_0B_to_3C(record, 16, false);
        CALL(resident_80077B38(record, stage_e_table_80139294, kind_8_80077B38_a2), 0x8011242C, 10);
        set_kind_active_byte_and_halves_80(record);
        CALL(resident_8004B354(record, 0), 0x80112454, 3);
        record->value() = kind_8_value;
        return done();

    kind_9_kind:
        BLOCK(0x80112460, 4);
        // The kind is 15 only while the two calls run and is put back afterwards. If it stayed,
        // run() would match no kind and finish() would return at its range test.
        record->kind_03() = kind_during_calls;
        CALL(resident_8004A828(record), 0x80112470, 3);
        CALL(resident_8004B354(record, 0), 0x8011247C, 5);
        record->byte_0B() = 16;
        record->kind_03() = kind_9;
        record->kind_active_byte() = 1;
        return done();

    not_set_up:
        BLOCK(0x80112490, 3);
        record->main_state() = release_state;
        return done();
    }
}

/// One frame of the record's kind.
Answer run() {
    // k and step share v1, so the kind is gone once step is read.
    constexpr Int k{v1}, step{v1};

    SECTION(0x8011249C) {
        BLOCK(0x8011249C, 4);
        k = record->kind_03();
        if (k >= kind_6) goto from_kind_6;
        BLOCK(0x801124AC, 3);
        if (k >= kind_3) goto kinds_3_4_5_131_132;
        BLOCK(0x801124B8, 2);
        // Kind 0 enters below the progress test, so a zero in that byte releases kind 1 only.
        if (k == kind_0) goto kinds_0_and_1_run;
        BLOCK(0x801124C0, 3);
        if (k == kind_2) goto kind_2_kind;
        BLOCK(0x801124CC, 2);
        goto kind_1_kind;
    from_kind_6:
        BLOCK(0x801124D4, 3);
        if (k < kind_8) goto kind_6_or_7;
        BLOCK(0x801124E0, 2);
        if (k == kind_8) goto kind_8_kind;
        BLOCK(0x801124E8, 3);
        if (k == kind_9) goto kind_9_kind;
        BLOCK(0x801124F4, 3);
        if (u32(k - kind_131) < 2) goto kinds_3_4_5_131_132;
        BLOCK(0x80112500, 2);
        return done();

    kind_1_kind:  // byte 0x800BF816 at 0 sends it to release
        BLOCK(0x80112508, 2);
        if (!progress_800BF816) goto kind_1_release;
    kinds_0_and_1_run:
        BLOCK(0x80112510, 2);
        CALL(resident_8007778C(record), 0x80112518, 2);
        // Kinds 0 and 1 stop for this frame on a zero answer. The other kinds that call
        // resident_8007778C here go on whatever it returns.
        if (!v0) return done();
        BLOCK(0x80112520, 2);
        CALL(resident_800517F8(record), 0x80112528, 3);
        CALL(resident_8004B374(record, 1), 0x80112534, 2);
        return done();

    kind_2_kind:
        BLOCK(0x8011253C, 2);
        CALL(resident_8007778C(record), 0x80112544, 2);
        goto resident_8004B374_call;

    kinds_3_4_5_131_132:
        BLOCK(0x8011254C, 2);
        CALL(resident_8007778C(record), 0x80112554, 2);
        CALL(resident_80077B5C(record), 0x8011255C, 4);
        // The step is read after both resident calls, so a change they make to it counts in this
        // same frame. A step other than 0 or 1 does nothing more.
        if ((step = record->run_step()) == 0) goto flag_step;
        BLOCK(0x8011256C, 2);
        if (step == 1) goto follow;
        BLOCK(0x80112574, 2);
        return done();
    flag_step:
        BLOCK(0x8011257C, 2);
        // The label and the routine constant share a name: the goto above reaches the label, and
        // this line calls the routine at 0x80112A8C.
        CALL(flag_step(record), 0x80112584, 2);
        return done();
    follow:
        BLOCK(0x8011258C, 2);
        CALL(follow_sequence(record), 0x80112594, 2);
        return done();

    kind_6_or_7:
        BLOCK(0x8011259C, 2);
        CALL(resident_8007778C(record), 0x801125A4, 2);
        return done();

    kind_8_kind:
        BLOCK(0x801125AC, 2);
        CALL(resident_8007778C(record), 0x801125B4, 2);
        goto resident_8004B374_call;

    kind_9_kind:
        BLOCK(0x801125BC, 3);
        record->byte_01() = one;
        CALL(resident_80077EFC(record), 0x801125C8, 1);
    resident_8004B374_call:
        // Kinds 2 and 8 jump here after their own call, and kind 9 falls through. A change to this
        // tail touches all three.
        JOIN(0x801125CC, 2);
        CALL(resident_8004B374(record, 0), 0x801125D4, 2);
        return done();

    kind_1_release:
        BLOCK(0x801125DC, 3);
        // This is the only write of main_state in run(); kind 1 goes straight from state 1 to 3
        // and skips its finish handler.
        record->main_state() = release_state;
        return done();
    }
}

/// The kind's finish handler, from the table of overlay data. Most release the record.
Answer finish() {
    constexpr Int k{v1}, new_state{v0};
    constexpr Ref<Actor> linked{v0};
    // The store at the end of the last case. Handlers that continue there must load new_state
    // after their last call, because it lives in v0, which a call overwrites.
    constexpr Address store_new_state = 0x8011275C;

    SECTION(0x801125E8) {
        BLOCK(0x801125E8, 4);
        // Kinds 131 and 132 fail this test and return with the state still at finish_state, so
        // they come back here on the next call until the kind or the state changes.
        if (u32(k = record->kind_03()) > last_kind) return done();
        BLOCK(0x801125F8, 5);
        JUMP(finish_handler_table[k])
        CASE(0x8011260C, 3) {
            CALL(resident_8004D4C4(f1_8004D4C4_value, 1), 0x80112618, 2);
            CALL(resident_8004B0D8(record), 0x80112620, 2);
            CALL(resident_80040C00(f1_80040C00_value), 0x80112628, 6);
            record->main_state() = release_state;
            // The assignment is intended: it loads the link and tests it. A 0 means there is no
            // linked actor to release.
            if ((linked = record->link_10())) {
                BLOCK(0x80112640, 1);
                linked->main_state() = release_state;
            }
            JOIN(0x80112644, 5);
            progress_800BF9FC |= f1_bit;
            return done();
        }
        CASE(0x80112658, 2) {
            CALL(resident_8004A3D4(record), 0x80112660, 2);
            new_state = release_state;
            return continue_at(store_new_state);
        }
        CASE(0x80112668, 3) {
            CALL(resident_8004D4C4(f3_8004D4C4_value, 1), 0x80112674, 2);
            CALL(resident_8004B0D8(record), 0x8011267C, 2);
            new_state = release_state;
            return continue_at(store_new_state);
        }
        CASE(0x80112684,
             4) {  // at +0x68 = 126 resident_80040C00 comes first; a negative answer only moves the state on
            // With the value at 124, for example, resident_80040C00 is skipped and the path always
            // clears progress_800BF9FF.
            if (record->value() != value_126) goto call_8004A3D4;
            BLOCK(0x80112694, 2);
            CALL(resident_80040C00(f4_80040C00_value), 0x8011269C, 2);
            if (s32(v0) < 0) goto step_on;
        call_8004A3D4:
            BLOCK(0x801126A4, 2);
            CALL(resident_8004A3D4(record), 0x801126AC, 3);
            progress_800BF9FF = 0;
        step_on:
            JOIN(0x801126B8, 4);
            // Adding 1 to finish_state (2) gives release_state (3), so this relies on the order of
            // MainState.
            ++record->main_state();
            return done();
        }
        CASE(0x801126C8, 2) {
            CALL(resident_80040C00(f5_80040C00_value), 0x801126D0, 2);
            // A negative answer still releases the record but leaves out both resident calls and
            // the addition to the bit pair.
            if (s32(v0) < 0) {
                new_state = release_state;
                return continue_at(store_new_state);
            }
            BLOCK(0x801126D8, 3);
            CALL(resident_8004D4C4(f5_8004D4C4_value, 1), 0x801126E4, 2);
            CALL(resident_8004B0D8(record), 0x801126EC, 11);
            add_to_bit_pair(record);
            new_state = release_state;
            return continue_at(store_new_state);
        }
        CASE(0x80112718, 2) {
            CALL(resident_8004A3D4(record), 0x80112720, 5);
            progress_800BFA06 |= f6_bit;
            new_state = release_state;
            return continue_at(store_new_state);
        }
        CASE(0x80112734, 2) {  // until resident_8004A118 answers nonzero
            CALL(resident_8004A118(record), 0x8011273C, 2);
            // A zero answer keeps finish_state, so the call is repeated next time; the progress
            // bit is set only once it has succeeded.
            if (!v0) return done();
            BLOCK(0x80112744, 6);
            progress_800BFA06 |= f7_bit;
            new_state = release_state;
            JOIN(0x8011275C, 2);
            record->main_state() = new_state;
            return done();
        }
        END_JUMP
    }
}

Answer kind_switched_behaviour_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int m{v1};

    ROUTINE(0x80112100, 9) {
        frame.open();
        record = a0;
        one = 1;
        // The state is read once, so each call does the work of one state, and a state written by
        // a section takes effect on the next call. A value above 3 does no work.
        m = record->main_state();
        RUN(0x80112124, 0x80112150, section::pass_tree_of_four(m));
        SELECT(m)
        WHEN(set_up_state) RUN(0x80112158, 0x80112490, set_up());
        WHEN(run_state) RUN(0x8011249C, 0x801125DC, run());
        WHEN(finish_state) RUN(0x801125E8, 0x8011275C, finish());
        WHEN(release_state) {
            BLOCK(0x80112764, 2);
            CALL(resident_8007A624(record), 0x8011276C);
        }
        BLOCK(0x8011276C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_kind_switched

BODY(stage_e, func_80112100, stage_e_kind_switched::kind_switched_behaviour_body());
