// A carrier of two parts that moves the main actor together with its first part: the arrival carry right after the
// build, and the boarding carry once the main actor meets the boarding conditions.
#include "game/compare_tree.h"
#include "overlays/stage-z/carriers/carriers.h"

using namespace carriers;

namespace {

/// One entry per part, ten bytes: five u16 words, words 0 to 3 copied into the part.
struct PartEntry : Record {
    FIELD(s16, word_0, 0)  // into the part's +0x06
    FIELD(s16, word_1, 2)  // into the part's +0x00
    FIELD(s16, word_2, 4)  // into the part's +0x02, its y offset from the carrier
    FIELD(s16, word_3, 6)  // into the part's +0x04
    FIELD(s16, word_4, 8)  // a2 of resident_80051B04
    static constexpr u32 size = 10;
};

/// Values of the main state +0x04; larger values are idle too.
struct MainState {
    enum : u8 { build_and_arrival, boarding, idle, hand_over };
};
/// Values of the sub-state of main state 0.
enum SubState : u8 { building, arrival_carry };

// Entries follow each other every ten bytes, so the one for part 1 is at 0x8013EFE6.
constexpr Array<PartEntry> part_entries{0x8013EFDC};
constexpr int part_total = 2, least_stack_count = 2, byte_09_value = 2, part_a1 = 12, value_4096 = 4096,
              half_B8_value = 3584, part_1_scale_x = 1024;
constexpr int part_0_byte_3F = 48, byte_0B_value = 15, byte_0D_value = 4;
constexpr Routine two_part_arrival_carry{0x8012999C}, two_part_boarding_carry{0x80129BF8};

// Bound for the whole file: build() has no parameter and relies on two_part_carrier() having put
// the carrier in s2.
constexpr Ref<Carrier> self{s2};

// Takes one part per table entry from resident_8007AAE8, fills it in, and then sets what differs
// between the two. The values needed in later passes are in saved registers, because each pass
// makes two calls.
Answer build() {
    constexpr Ref<Part> part{v0};
    constexpr Ref<Actor> link{s0};
    constexpr Ref<PartEntry> entry{s1};
    constexpr Int i{s3}, held_4096{s4};

    SECTION(0x80129EEC) {
        BLOCK(0x80129EEC, 7);
        self->part_count() = part_total;
        // Checked before the first part is requested, so a count below 2 gives up with no part
        // filled in. The main state becomes 3, and the next run makes the hand-over call instead
        // of building.
        if (object_stack_count < least_stack_count) {
            BLOCK(0x80129F08, 2);
            self->main_state() = MainState::hand_over;
            return done();
        }
        BLOCK(0x80129F10, 18);
        self->byte_09() = byte_09_value;
        self->byte_0D() = byte_0D_value;
        self->byte_0B() = byte_0B_value;
        self->half_B8() = half_B8_value;
        self->half_BA() = value_4096;
        self->half_BC() = value_4096;
        // Makes the next run start the arrival carry.
        ++self->carrier_sub_state();
        i = 0;
        link = self;
        entry = part_entries[0];
        held_4096 = value_4096;
        JOIN(0x80129F58, 4);
        if (i < self->part_count()) {
            do {
                BLOCK(0x80129F68, 2);
                CALL(resident_8007AAE8(), 0x80129F70, 38);
                // link starts at the carrier and goes up 4 bytes per pass, so part(0) seen through
                // it is the carrier's own part(i): in the second pass, self + 4 reaches the slot
                // of part(1).
                link->part(0) = part;
                link->part(0)->half_06() = entry->word_0();
                link->part(0)->half_00() = entry->word_1();
                link->part(0)->offset_y() = entry->word_2();
                link->part(0)->half_04() = entry->word_3();
                part->angle_08() = 0;
                part->half_0A() = 0;
                part->half_0C() = 0;
                part->scale_x() = held_4096;
                part->scale_y() = held_4096;
                part->half_3C() = held_4096;
                // The arguments are loaded by hand, and part is in v0, which the call may
                // overwrite; from here on the parts are reached through the carrier's slots.
                a0 = part, a1 = part_a1, a2 = entry->word_4();
                CALL(resident_80051B04(), 0x8012A008, 5);
                i = i + 1;
                link = word(link) + 4;
                entry = word(entry) + PartEntry::size;
            } while (i < self->part_count());
        }
        BLOCK(0x8012A01C, 10);
        self->part(0)->byte_3F() = part_0_byte_3F;
        self->part(1)->byte_3F() = 0;
        // Has to follow the loop, which gives both parts 4096; part 1 ends with a quarter of that
        // in x.
        self->part(1)->scale_x() = part_1_scale_x;
        return done();
    }
}

// Runs one state per call. State 0 builds on one run and carries on later ones until the arrival
// carry answers nonzero; state 1 runs the boarding carry; state 3 just calls resident_8007A624.
// State 2 and values above 3 do nothing.
Answer two_part_carrier() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Int s{v1}, u{v1}, ended{v0}, test_answer{v0};

    ROUTINE(0x80129E68, 12) {
        frame.open();
        self = a0;
        s = self->main_state();
        if (s == MainState::boarding) {
            BLOCK(0x8012A078, 2);
            CALL(two_part_boarding_carry(self), 0x8012A080, 2);
            CALL(resident_8007778C(self), 0x8012A088, 2);
            // This is the answer of resident_8007778C, as the boarding carry's own has been
            // overwritten. In state 0 the call of resident_80051844 does not depend on it.
            if (test_answer) {
                BLOCK(0x8012A090, 2);
                CALL(resident_80051844(self), 0x8012A098, 2);
            }
            // Cleared on each boarding run, whichever way the test went.
            self->flag_29() = 0;
            goto exit;
        }
        RUN(0x80129E98, 0x80129EBC, section::pass_tree_of_three(s));
        SELECT(s)
        WHEN(MainState::build_and_arrival) {
            BLOCK(0x80129ECC, 4);
            u = self->carrier_sub_state();
            if (u == building) {
                RUN(0x80129EEC, 0x8012A01C, build());
                goto exit;
            }
            JOIN(0x80129EDC, 2);
            if (u != arrival_carry) goto exit;
            BLOCK(0x80129EE4, 2);
            BLOCK(0x8012A044, 2);
            CALL(two_part_arrival_carry(self), 0x8012A04C, 2);
            if (ended) {
                BLOCK(0x8012A054, 3);
                self->main_state() = MainState::boarding;
                self->carrier_sub_state() = 0;
                // Both carries keep their step here, so the boarding carry has to find 0, its
                // waiting step.
                self->carry_step() = 0;
            }
            // Reached on each arrival run, including the one that ends the carry; the build run
            // leaves earlier.
            JOIN(0x8012A060, 2);
            CALL(resident_8007778C(self), 0x8012A068, 2);
            CALL(resident_80051844(self), 0x8012A070, 2);
        }
        WHEN(MainState::hand_over) {
            BLOCK(0x80129EC4, 2);
            BLOCK(0x8012A0A0, 2);
            CALL(resident_8007A624(self), 0x8012A0A8);
        }
    exit:
        BLOCK(0x8012A0A8, 8);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_80129E68, two_part_carrier());
