// The behaviour routine of behaviour set G, its dispatcher. The variant picks, through tables in overlay data, the
// actor's set-up argument and placement, a set-up handler that runs once, and the run handler that runs every frame;
// the run handlers call the set's workers, or resident routines.
#include "overlays/stage-e/behaviour-set-g/set_g.h"

namespace stage_e_set_g {
namespace {

/// A placement record, one per variant: its x, +2 and z, a byte for +0x5F and two halfwords for +0x80 to +0x86.
struct Placement : Record {
    // The stride from one variant's record to the next; the last field, a halfword at +10, ends
    // exactly there.
    static constexpr u32 size = 12;
    FIELD(u16, x, 0)
    FIELD(u16, half_02, 2)
    FIELD(u16, z, 4)
    FIELD(u8, byte_06, 6)
    FIELD(s16, half_08, 8)
    FIELD(s16, half_0A, 10)
};

// The two byte tables and the placements start 16 bytes apart, which leaves one byte for each of
// the 16 variants. An index of 16 would read the first byte of whatever follows.
constexpr Table<u8> set_up_bytes{0x801374C4}, group_bytes{0x801374D4};
constexpr Array<Placement> placements{0x801374E4};
// The tables are 64 bytes apart, room for 16 code addresses of four bytes each, in step with the
// table length below.
constexpr Table<u32> set_up_table{0x80109C30}, run_table{0x80109C70};
constexpr u32 handler_table_length = 16;            // the variants 0 to 15 have a set-up and a run handler
constexpr s32 set_up_argument = 12, value_12 = 12;  // a1 of resident_80051B70 and of resident_80051B04

constexpr Routine phased_worker{0x801244E4}, y_step_with_spawn{0x8012464C}, table_driven_worker{0x801247C8},
    swing_worker_80124A38{0x80124A38}, swing_worker_80124CF8{0x80124CF8}, bit_set_worker{0x80124F14},
    bit_clear_worker{0x801250B8}, transition_80125214{0x80125214}, transition_80125304{0x80125304},
    mode_worker{0x801256EC};

constexpr s16 set_up_rest_y = -6600;
constexpr u8 value_80125B38 = 75, value_80125B6C = 76, value_80125CA8 = 72;  // a2 of resident_80051B04 there
constexpr u8 progress_for_mode_2 = 3;  // byte 0x800BF916 from which set-up handler 80125B6C gives +0x5E 2
/// The first values that the set-up handlers give the mode byte +0x5E; which run handler then reads it is the tables'
/// content.
enum FirstMode : u8 { first_mode_0, first_mode_1, first_mode_2 };

// The dispatcher alone opens and closes this frame. The set-up and run sections work inside it and
// return through done(), so they must not open one themselves.
constexpr Frame frame{32, 16, s0, ra, s1};
// The dispatcher loads self and one before it enters a section, and the sections and their helpers
// read both without setting them. Both are registers that calls preserve.
constexpr Ref<SetGActor> self{s0};
// Holds 1 for the whole routine; the stores of u8(one) below write that value.
constexpr Int one{s1};

/// Rounds toward zero, as the compiled halving of a signed halfword does.
s16 half(s16 value) { return s16((value + (value < 0)) >> 1); }

/// The group byte, the placement offsets +0x60 to +0x64, +0x5F, and the whole and the half of the record's halfwords
/// +8 and +10 at +0x82 and +0x80, +0x86 and +0x84.
void apply_placement(Ptr<Placement> place, u8 group) {
    self->group_byte() = group;
    // The x and z offsets are relative to where the actor stands at this moment, while the
    // halfword +2 is copied as it is. A placement x of 1000 with the actor at 1200 gives -200.
    self->offset_x() = place->x() - u16(self->x());
    self->offset_62() = place->half_02();
    self->offset_z() = place->z() - u16(self->z());
    self->byte_5F() = place->byte_06();
    self->half_82() = place->half_08();
    // The half is cut toward zero, so a whole of 5 gives 2 and a whole of -5 gives (-5 + 1) >> 1 =
    // -2.
    self->half_80() = half(place->half_08());
    self->kind_active_byte() = 1;
    self->half_86() = place->half_0A();
    self->half_84() = half(place->half_0A());
}

/// The values that set-up handlers 80125BD0 to 80125C8C give +0x7C and +0x7A, by variant.
struct Values7C7A {
    // The first member goes to the actor's +0x7C and the second to +0x7A; the rows below depend on
    // this order.
    s16 match_for_800BF871;
    u16 value_for_800BF83A;
};
// Row 0 belongs to the handler at 80125BD0, and the next rows to those at 80125BF0, 80125C10 and
// 80125C30.
constexpr Values7C7A values_80125BD0[] = {{27, 0x508}, {28, 0x60E}, {29, 0x702}, {30, 0x814}};
// The rows form two mirrored pairs: 22 with 23 and 23 with 22, then 24 with 25 and 25 with 24. A
// change to one row of a pair breaks that symmetry unless its partner follows.
constexpr Values7C7A values_80125C50[] = {{22, 23}, {23, 22}, {24, 25}, {25, 24}};

// Unlike the 80125C50 group, these handlers also set the swing direction and +0xBF.
void set_up_80125BD0(const Values7C7A& values) {
    self->swing_direction() = 1;
    self->byte_BF() = true;
    self->match_for_800BF871() = values.match_for_800BF871;
    self->value_for_800BF83A() = values.value_for_800BF83A;
}

// Stores only the two values; each handler that calls it then jumps or falls to the shared tail
// that clears word_40 of the linked record.
void set_up_80125C50(const Values7C7A& values) {
    self->match_for_800BF871() = values.match_for_800BF871;
    self->value_for_800BF83A() = values.value_for_800BF83A;
}

/// Main state 0, the set-up: the set-up call, the placement, and the variant's own set-up. The actor stays in main
/// state 0 while resident_80051B70 answers nonzero.
Answer set_up() {
    // The three names share register v1, so each value has to be used up before the next one is
    // read: the group is passed on before the variant is loaded.
    constexpr Int group{v1}, variant{v1}, byte_916{v1};

    SECTION(0x80125894) {
        BLOCK(0x80125894, 7);
        CALL(resident_80051B70(self, set_up_argument, set_up_bytes[self->variant()]), 0x801258B0, 2);
        if (v0 != 0) return done();
        BLOCK(0x801258B8, 14);
        // The state moves on before the variant's own set-up, so a handler that returns early
        // still leaves the actor in the run state and its set-up is not repeated.
        ++self->main_state();
        self->byte_28() |= 0x80;
        group = group_bytes[self->variant()];
        // A group byte of 0 means no placement: the offsets, +0x5F and the halves at +0x80 to
        // +0x86 are left as they were.
        if (group == 0) goto placed;
        BLOCK(0x801258F0, 61);
        apply_placement(placements[self->variant()], u8(group));
    placed:
        JOIN(0x801259E4, 8);
        self->flag_29() = 0;
        self->swing_offset() = 0;
        // Keeps the heading that the actor has at set-up, before any run handler can turn it.
        self->base_heading() = self->heading();
        variant = self->variant();
        // This is what v0 holds when an out-of-range variant returns here. The set-up table lies
        // 0x63D0 below it, at 0x80109C30.
        v0 = 0x80110000;
        if (u32(variant) >= handler_table_length) return done();
        BLOCK(0x80125A04, 7);
        JUMP(set_up_table[u32(variant)], v0)
        CASE(0x80125A20, 8) {
            self->swing_direction() = 1;
            // With bit 0 clear the actor gets +0xBF true and mode 0; with it set, +0xBF false,
            // mode 2 and a call to resident_800517F8.
            if (progress_800BF9FC & 1) goto bit_01_set;
            BLOCK(0x80125A40, 1);
            self->byte_BF() = true;
            goto at_0x80125A44;
        bit_01_set:
            BLOCK(0x80125A4C, 5);
            self->byte_BF() = false;
            self->mode_byte() = first_mode_2;
            self->byte_08() = 0;
            CALL(resident_800517F8(self), 0x80125A60, 2);
        }
        CASE(0x80125A68, 10) {
            self->swing_direction() = 1;
            self->byte_BF() = false;
            self->byte_08() = 0;
            // Both bytes must agree before the call below is made: 800BF816 nonzero and 800BF817
            // equal to 2. Otherwise the actor keeps only the three values stored above.
            if (!progress_800BF816) return done();
            BLOCK(0x80125A90, 4);
            if (progress_800BF817 != 2) return done();
            BLOCK(0x80125AA0, 5);
            self->main_state() = u8(one);
            self->sub_state_05() = 0;
            self->byte_06() = 2;
            CALL(resident_80072EFC(self), 0x80125AB4, 2);
        }
        CASE(0x80125ABC, 7) {
            // Stored on both paths, before the progress test. Run handler 80125E64 copies rest_y
            // into the actor's y in its y_step_after mode.
            self->rest_y() = set_up_rest_y;
            if (progress_800BF8BF != progress_255) goto at_0x80125A44;
            BLOCK(0x80125AD8, 6);
            v0 = first_mode_2;
            self->mode_byte() = first_mode_2;
            CALL(resident_actor_alloc(self, 0, 4, 24), 0x80125AF0, 3);
            a0 = v0;
            // A failed allocation skips only the placing of the spawned actor; the mode byte is
            // already stored by then.
            if (a0 == 0) return done();
            BLOCK(0x80125AFC, 11);
            place_spawned(Ptr<Actor>(a0), self);
        }
        CASE(0x80125B28, 4) {
            self->swing_direction() = 1;
            self->byte_BF() = true;
        }
        CASE(0x80125B38, 8) {
            self->byte_BF() = true;
            self->swing_direction() = 0;
            // The linked record is passed to resident_80051B04 only when 800BF873 is nonzero; the
            // direction and +0xBF are set either way.
            if (!progress_800BF873) return done();
            BLOCK(0x80125B58, 3);
            CALL(resident_80051B04(self->link(), value_12, value_80125B38), 0x80125B64, 2);
        }
        CASE(0x80125B6C, 8) {
            self->swing_direction() = 1;
            self->byte_BF() = true;
            // Grades the byte into three modes: 0 gives mode 0, 1 and 2 give mode 1, and 3 or more
            // gives mode 2.
            byte_916 = progress_800BF916;
            if (byte_916 == 0) goto mode_at_0;
            BLOCK(0x80125B8C, 2);
            if (byte_916 >= progress_for_mode_2) goto mode_at_2;
            BLOCK(0x80125B94, 2);
            v0 = first_mode_1;
            goto graded;
        mode_at_2:
            BLOCK(0x80125B9C, 2);
            v0 = first_mode_2;
            goto graded;
        mode_at_0:
            BLOCK(0x80125BA4, 1);
            v0 = first_mode_0;
        graded:
            JOIN(0x80125BA8, 5);
            // All three grades meet here, so the mode is stored even when the 800BF873 test below
            // ends the set-up.
            self->mode_byte() = u8(v0);
            if (!progress_800BF873) return done();
            BLOCK(0x80125BBC, 3);
            CALL(resident_80051B04(self->link(), value_12, value_80125B6C), 0x80125BC8, 2);
        }
        CASE(0x80125BD0, 8) set_up_80125BD0(values_80125BD0[0]);
        CASE(0x80125BF0, 8) set_up_80125BD0(values_80125BD0[1]);
        CASE(0x80125C10, 8) set_up_80125BD0(values_80125BD0[2]);
        CASE(0x80125C30, 8) set_up_80125BD0(values_80125BD0[3]);
        CASE(0x80125C50, 5) {
            set_up_80125C50(values_80125C50[0]);
            // The four handlers of this group share one tail, which stands inside the last of
            // them.
            goto clear_link_word_40;
        }
        CASE(0x80125C64, 5) {
            set_up_80125C50(values_80125C50[1]);
            goto clear_link_word_40;
        }
        CASE(0x80125C78, 5) {
            set_up_80125C50(values_80125C50[2]);
            goto clear_link_word_40;
        }
        CASE(0x80125C8C, 4) {
            set_up_80125C50(values_80125C50[3]);
        clear_link_word_40:
            JOIN(0x80125C9C, 3);
            self->link()->word_40() = 0;
        }
        CASE(0x80125CA8, 9) {
            self->swing_direction() = 1;
            self->byte_BF() = true;
            // Below 3 the actor starts in mode 0 through the shared tail; from 3 on it starts in
            // mode 2 and its linked record is passed to resident_80051B04.
            if (progress_800BFA3E < 3) goto at_0x80125A44;
            BLOCK(0x80125CCC, 5);
            self->mode_byte() = first_mode_2;
            CALL(resident_80051B04(self->link(), value_12, value_80125CA8), 0x80125CE0, 2);
        }
        END_JUMP
        return done();

        JOIN(0x80125A44, 2);
        // Shared by three handlers whose progress test did not ask for mode 2: those at 80125A20,
        // 80125ABC and 80125CA8.
        self->mode_byte() = first_mode_0;
        return done();
    }
}

/// Run handler 80125D5C as the routine runs it: the tree and its four states.
Answer run_80125D5C() {
    constexpr Int sub_state{v1};

    SECTION(0x80125D70) {
        a1 = main_actor;
        sub_state = self->sub_state_05();
        // The states form a loop: wait for the main actor's group to match, act on the match,
        // repeat the resident call until it answers nonzero, then wait for the group to differ
        // before the first wait starts again.
        if (sub_state == group_matched) goto sub_state_1;
        RUN(0x80125D70, 0x80125D9C, section::pass_wide_tree_of_four(sub_state));
        if (sub_state == group_match_wait) goto group_match_test;
        if (sub_state == resident_answer_wait) goto call_80073328;
        if (sub_state == group_differ_wait) goto group_differ_test;
        return done();
    group_match_test:
        BLOCK(0x80125DA4, 5);
        if (main_actor->group_byte() != self->group_byte()) return done();
        BLOCK(0x80125DB8, 4);
        // A matching group is not enough; the main actor's +5 must also be 0, and both are tested
        // again in the next call.
        if (main_actor->byte_05() != 0) return done();
        BLOCK(0x80125DC8, 4);
        self->sub_state_05() = u8(one);
        object_gate_byte = object_gate_2;
        return done();
    sub_state_1:
        BLOCK(0x80125DD8, 8);
        self->sub_state_05() = resident_answer_wait;
        // The flag lasts for this call only, since the dispatcher clears +0x29 after the run
        // handler. Later calls in the waiting state do not set it again.
        self->flag_29() = u8(one);
        // The result is cut to a byte: +0x5F of 0 gives 16, 1 gives 0 and 2 gives 240.
        progress_800BF81F = u8((one - self->byte_5F()) << 4);
    call_80073328:
        JOIN(0x80125DF8, 2);
        // The matched state runs on into this call in the same frame. While the answer is 0 the
        // state stays, so the call is repeated each frame.
        CALL(resident_80073328(self), 0x80125E00, 2);
        if (v0 == 0) return done();
        BLOCK(0x80125E08, 5);
        ++self->sub_state_05();
        return done();
    group_differ_test:
        BLOCK(0x80125E1C, 5);
        // Waiting for the group to change keeps one match from starting the sequence again while
        // the main actor stays in the same group.
        if (main_actor->group_byte() == self->group_byte()) return done();
        BLOCK(0x80125E30, 2);
        self->sub_state_05() = group_match_wait;
        return done();
    }
}

// Mode 0 makes the resident_800735F4 call until the mode bits are set, the running mode hands over
// to the y-step worker, and the last mode settles the actor's y once.
Answer run_80125E64() {
    constexpr Int mode{v1};

    SECTION(0x80125E74) {
        mode = self->mode_byte();
        if (mode == y_step_running) goto mode_1;
        RUN(0x80125E74, 0x80125E94, section::pass_short_tree_of_three(mode));
        if (mode == y_step_before) goto mode_0;
        if (mode == y_step_after) goto mode_2;
        return done();
    mode_0:
        BLOCK(0x80125E9C, 6);
        if (!mode_bits_set()) goto call_800735F4;
        BLOCK(0x80125EB4, 5);
        self->mode_byte() = u8(one);
        // The three sub-state bytes are cleared along with the mode change, so the y-step worker
        // finds them at 0 in the next call.
        self->sub_state_05() = 0;
        self->byte_06() = 0;
        self->byte_07() = 0;
        return done();
    call_800735F4:
        BLOCK(0x80125EC8, 3);
        CALL(resident_800735F4(self, value_800735F4_80125E64_mode_0), 0x80125ED4, 2);
        return done();
    mode_1:
        BLOCK(0x80125EDC, 2);
        CALL(y_step_with_spawn(self), 0x80125EE4, 2);
        return done();
    mode_2:
        BLOCK(0x80125EEC, 4);
        // Sub-state +5 serves as the done mark: y is set to rest_y in the call that finds it 0,
        // and later calls return here.
        if (self->sub_state_05() != 0) return done();
        BLOCK(0x80125EFC, 4);
        v0 = u16(self->rest_y());
        self->sub_state_05() = u8(one);
        self->y() = s16(v0);
        return done();
    }
}

// The first mode waits in two stages on progress byte 800BF916, then passes to a swing mode. Both
// swing modes run their worker and finish with the same resident_800735F4 call.
Answer run_80125F50() {
    constexpr Int mode{v1}, sub_state{v1}, byte_916{v0};

    SECTION(0x80125F60) {
        mode = self->mode_byte();
        if (mode == swing_80124A38_mode) goto swing_80124A38;
        RUN(0x80125F60, 0x80125F80, section::pass_short_tree_of_three(mode));
        if (mode == progress_wait_mode) goto progress_wait;
        if (mode == swing_80124CF8_mode) goto swing_80124CF8;
        return done();
    progress_wait:
        BLOCK(0x80125F88, 4);
        sub_state = self->sub_state_05();
        if (sub_state == awaiting_progress_2) goto progress_2_wait;
        BLOCK(0x80125F98, 2);
        if (sub_state >= 2) goto tail_flag_cleared;
        BLOCK(0x80125FA0, 2);
        if (sub_state != awaiting_progress_1) goto tail_flag_cleared;
        BLOCK(0x80125FA8, 4);
        byte_916 = progress_800BF916;
        // This stage needs an exact value, while the next one accepts any value from its threshold
        // up.
        if (byte_916 != progress_for_800313A0) goto tail_flag_cleared;
        BLOCK(0x80125FB8, 5);
        self->sub_state_05() = u8(one);
        CALL(resident_800313A0(call_800313A0_a0, self->position(), call_800313A0_a2, self + 0x54), 0x80125FCC, 2);
        // Enters behind the due test, so the first periodic call is made at once and only the
        // later ones follow the timing.
        goto periodic_call;
    progress_2_wait:
        BLOCK(0x80125FD4, 5);
        if (progress_800BF916 < progress_for_swing_mode) goto call_if_due;
        BLOCK(0x80125FE8, 2);
        // The mode was already read for this call, so the swing worker starts in the next one;
        // this call still finishes the periodic part.
        self->mode_byte() = u8(one);
        self->sub_state_05() = awaiting_progress_1;
    call_if_due:
        JOIN(0x80125FF0, 5);
        if (!periodic_call_is_due()) goto tail_flag_cleared;
    periodic_call:
        BLOCK(0x80126004, 3);
        CALL(make_periodic_call(), 0x80126010);
    tail_flag_cleared:
        BLOCK(0x80126010, 2);
        // With the tail flag at 0 the dispatcher leaves out its closing resident_800517F8 call.
        // The wait mode clears it on all its paths; the swing modes do not touch it here.
        self->tail_flag() = 0;
        return done();
    swing_80124A38:
        BLOCK(0x80126018, 2);
        CALL(swing_worker_80124A38(self), 0x80126020, 2);
        a0 = self;
        goto call_800735F4;
    swing_80124CF8:
        BLOCK(0x80126028, 2);
        CALL(swing_worker_80124CF8(self), 0x80126030, 1);
        a0 = self;
    call_800735F4:
        JOIN(0x80126034, 2);
        CALL(resident_800735F4(self, value_800735F4_80125F50), 0x8012603C, 2);
        return done();
    }
}

/// Main state 1, the run state: resident_80077EBC or resident_8007778C as the progress asks, then the variant's run
/// handler runs.
Answer run() {
    constexpr Int variant{v1};

    SECTION(0x80125CE8) {
        BLOCK(0x80125CE8, 6);
        // There are three outcomes: 800BF816 at 0 calls resident_8007778C, nonzero with 800BF817
        // equal to the variant calls resident_80077EBC, and nonzero with another variant calls
        // neither. The run handler follows in each case.
        if (!progress_800BF816) goto call_8007778C;
        BLOCK(0x80125D00, 5);
        if (progress_800BF817 != self->variant()) goto run_table_jump;
        BLOCK(0x80125D14, 2);
        CALL(resident_80077EBC(self), 0x80125D1C, 2);
        goto run_table_jump;
    call_8007778C:
        BLOCK(0x80125D24, 2);
        CALL(resident_8007778C(self), 0x80125D2C);
    run_table_jump:
        BLOCK(0x80125D2C, 5);
        variant = self->variant();
        v0 = 0x80110000;
        // The same bound as in the set-up: a variant of 16 or more has no run handler, but the
        // dispatcher's closing steps still follow.
        if (u32(variant) >= handler_table_length) return done();
        BLOCK(0x80125D40, 7);
        JUMP(run_table[u32(variant)], v0)
        CASE(0x80125D5C, 5) RUN(0x80125D70, 0x80125E30, run_80125D5C());
        CASE(0x80125E38, 2) {
            CALL(phased_worker(self), 0x80125E40, 2);
        }
        CASE(0x80125E48, 2) {
            CALL(resident_80073328(self), 0x80125E50, 3);
            CALL(resident_800735F4(self, value_800735F4_80125E48), 0x80125E5C, 2);
        }
        CASE(0x80125E64, 4) RUN(0x80125E74, 0x80125EFC, run_80125E64());
        CASE(0x80125F0C, 2) {
            CALL(table_driven_worker(self), 0x80125F14, 2);
        }
        CASE(0x80125F1C, 6) {
            // The test's delay slot sets a0, so a main actor without bit 0x04 of +0x174 goes straight to the
            // resident_800735F4 call.
            a0 = self;
            if (!(main_actor->byte_174() & MainByte174::bit_04)) goto call_800735F4;
            BLOCK(0x80125F34, 2);
            CALL(resident_80073328(self), 0x80125F3C, 1);
            a0 = self;
        call_800735F4:
            JOIN(0x80125F40, 2);
            CALL(resident_800735F4(self, value_800735F4_80125F1C), 0x80125F48, 2);
        }
        CASE(0x80125F50, 4) RUN(0x80125F60, 0x8012603C, run_80125F50());
        CASE(0x80126044, 6) {
            // Four handlers differ only in the bit they read: 0x02, 0x04, 0x08 and 0x10. The bit
            // is read again on each run, so a change switches the worker at the next call.
            if (progress_800BF9DB & 0x02) goto bit_set;
            BLOCK(0x8012605C, 2);
            goto bit_clear;
        }
        CASE(0x80126064, 6) {
            if (progress_800BF9DB & 0x04) goto bit_set;
            BLOCK(0x8012607C, 2);
            goto bit_clear;
        }
        CASE(0x80126084, 6) {
            if (progress_800BF9DB & 0x08) goto bit_set;
            BLOCK(0x8012609C, 2);
            goto bit_clear;
        }
        CASE(0x801260A4, 6) {
            if (!(progress_800BF9DB & 0x10)) goto bit_clear;
        // The two worker calls stand inside the last of the four handlers, and the other three
        // jump in here.
        bit_set:
            BLOCK(0x801260BC, 2);
            CALL(bit_set_worker(self), 0x801260C4, 2);
            return done();
        bit_clear:
            BLOCK(0x801260CC, 2);
            CALL(bit_clear_worker(self), 0x801260D4, 2);
        }
        CASE(0x801260DC, 2) {
            CALL(transition_80125214(self), 0x801260E4, 2);
        }
        CASE(0x801260EC, 2) {
            CALL(transition_80125304(self), 0x801260F4, 2);
        }
        CASE(0x801260FC, 2) {
            return leave_to_callee(mode_worker(self), 0x80126104);
        }
        END_JUMP
        return done();
    }
}

// Runs one main state per call. A main state other than set-up, running or end does nothing but
// close the frame.
Answer dispatcher() {
    constexpr Int main_state{v1};

    ROUTINE(0x8012583C, 9) {
        frame.open();
        self = a0;
        one = 1;
        // Read once, so the call that completes the set-up does not go on to the run handler; that
        // starts with the next call.
        main_state = self->main_state();
        if (main_state == Life::running) goto running;
        RUN(0x80125860, 0x8012588C, section::pass_tree_of_four(main_state));
        if (main_state == Life::set_up) {
            RUN(0x80125894, 0x80125CE0, set_up());
            goto finish;
        }
        if (main_state == Life::end_state) {
            BLOCK(0x80126124, 2);
            CALL(resident_8007A624(self), 0x8012612C);
        }
        goto finish;

    running:
        RUN(0x80125CE8, 0x801260FC, run());
        BLOCK(0x80126104, 4);
        // Must be tested after the run handler, which may have cleared the flag for this frame.
        if (self->tail_flag()) {
            BLOCK(0x80126114, 2);
            CALL(resident_800517F8(self), 0x8012611C);
        }
        BLOCK(0x8012611C, 2);
        // Cleared last, so a value that a run handler puts in +0x29 can still be seen by the calls
        // made before this point.
        self->flag_29() = 0;
    finish:
        BLOCK(0x8012612C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_set_g

BODY(stage_e, func_8012583C, stage_e_set_g::dispatcher());
