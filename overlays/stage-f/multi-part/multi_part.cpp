// The multi-part actor: on its first run it takes one part record per part of its variant's layout and sets a
// heading and a few flags by variant; later runs either spawn six children beside parts 1 to 3 once, or step the
// shared sub-state routine on part 1.
#include "game/game.h"
#include "game/services.h"
#include "game/stage_objects.h"

namespace stage_f_multi_part {
namespace {

// Runs an actor made of several parts as a state machine on main_state, one step per call. Set-up
// takes all the parts its variant needs, fills them from the layout table and moves on to the run
// state; if the object stack can't supply them, it goes to state 3 instead. In the run state a
// jump table picks the work by variant, and the paths then meet in a call of resident_800517F8.
// State 3 ends in resident_8007A624, and state 2 does nothing. The part pointers stored by set-up
// are what the later runs work on.
struct MultiPartActor : Actor {
    FIELD(u8, spawned, 0x05)  // the spawned flag of run entry 0x80115890; progress_sequence's sub-state for the others
    FIELD(u8, byte_46, 0x46)  // 1 or 0, by variant
    FIELD(u32, resident_80074590_answer, 0x60)  // one variant's, handed to resident_80074AF0 in state 3
    FIELD(u8, byte_BF, 0xBF)                    // 0 once the parts are built; some variants set it again
};

// Entries are two bytes apart though only the first is read here, so variant 3's count is at byte
// 6 of the table.
struct PartCount : Record {
    static constexpr u32 size = 2;
    FIELD(u8, parts, 0)
};

// The order matters: set-up reaches run by adding one to main_state.
struct State {
    enum : u8 { set_up, run, state_2, state_3 };
};

// This table and the part counts are indexed by the variant itself, the two jump tables below by
// the variant minus 1.
constexpr Table<u32> part_layout_table{0x80132FEC};
constexpr Array<PartCount> part_count_table{0x80133018};
constexpr Table<u32> variant_setup_table{0x8010952C};
constexpr Table<u32> variant_run_table{0x80109554};
constexpr u32 table_variants = 10;  // variants 1 to 10 have set-up and run entries
constexpr u8 variant_6 = 6;

constexpr s32 resident_80051B04_a1 = 12;

constexpr s16 heading_minus_1024 = -1024, heading_minus_420 = -420, heading_minus_671 = -671, heading_261 = 261;
constexpr s32 resident_80074590_argument = 129, resident_80040C00_argument = 86;

/// Allocates a child actor for the one given, or answers 0.
constexpr Routine spawn_variant_without_parent{0x801175B8};
/// Steps the actor's sub-state with the part record given.
constexpr Routine progress_sequence{0x8011545C};  // stage F's multi-part actor: "the sub-state routine"

/// Where the children stand beside a part.
constexpr s32 child_dx = 140, child_dy = -200, child_dz = 64;

// The child must not be null, so the caller tests the spawn's answer first, and part k must have
// been taken by set-up. Reading a coordinate as u16 loses no sign in 16 bits: -100 reads as 65436,
// plus 140 is 65576, whose low half is 40.
void place_child(Ptr<Actor> child, Ptr<MultiPartActor> self, s32 k, s32 dz) {
    child->byte_28() |= 0x80;
    child->x() = u16(self->part()[k]->x()) + child_dx;
    child->y() = u16(self->part()[k]->y()) + child_dy;
    child->z() = u16(self->part()[k]->z()) + dz;
}

// v0 serves as count, variant index, child and call answer in turn, and v1 as state and part. None
// of them can be relied on after a call, so later steps read the actor again.
Answer run_multi_part() {
    constexpr Frame frame{40, 16, s2, ra, s3, s1, s0};
    constexpr Ref<MultiPartActor> self{s2};
    constexpr Cursor<TurnedPartDescription> layout{s0};  // the variant's part layout, eight halfwords a part
    constexpr Int index{s1}, state{v1}, variant_index{v0}, count{v0};
    constexpr Ref<Part> part{v1};
    constexpr Ref<Actor> child{v0};

    STORES(0x8011561C, 0x80115624, 0x80115628, 0x8011562C, 0x80115630, 0x80115690, 0x801156B4, 0x801156BC, 0x801156C8,
           0x801156D4, 0x801156D8, 0x801156DC, 0x801156E0, 0x80115708, 0x80115718, 0x80115728, 0x80115738, 0x80115748,
           0x80115758, 0x80115768, 0x80115778, 0x801157B4, 0x801157E0, 0x801157EC, 0x80115804, 0x8011580C, 0x80115814,
           0x80115820, 0x80115830, 0x80115838, 0x80115840, 0x80115848, 0x80115850, 0x80115858, 0x801158A4, 0x801158D8,
           0x801158F0, 0x80115908, 0x80115920, 0x80115944, 0x8011595C, 0x80115974, 0x8011598C, 0x801159C4, 0x801159D8);
    ROUTINE(0x80115618, 11) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == State::run) goto run;
        BLOCK(0x80115644, 2);
        // Run has been dealt with above, so this only splits 0 from the rest; states 2, 4 and
        // beyond leave without doing anything.
        if (s32(state) >= 2) goto two_or_more;
        BLOCK(0x8011564C, 2);
        if (state == State::set_up) goto set_up;
        BLOCK(0x80115654, 2);
        goto finish;
    two_or_more:
        BLOCK(0x8011565C, 3);
        if (state == State::state_2) goto finish;
        BLOCK(0x80115668, 2);
        if (state == State::state_3) goto state_3;
        BLOCK(0x80115670, 2);
        goto finish;

    set_up:
        BLOCK(0x80115678, 14);
        count = part_count_table[self->variant()]->parts();
        self->part_count() = count;
        // All the parts are taken or none: with a count of 5 and 4 left on the stack, the actor
        // goes to state 3 and takes nothing.
        if (object_stack_count >= s32(count)) goto take_parts;
        BLOCK(0x801156B0, 2);
        self->main_state() = State::state_3;
        goto finish;

    take_parts:
        BLOCK(0x801156B8, 17);
        self->second_part_count() = count;
        self->main_state() = self->main_state() + 1;
        self->byte_0D() = 0;
        self->byte_0B() = 0;
        self->half_54() = 0;
        self->half_58() = 0;
        layout = part_layout_table[self->variant()];
        index = 0;
        // The loop below tests at its end and would take one part even for a count of 0.
        if (count == 0) goto parts_taken;
        BLOCK(0x801156FC, 1);
        do {
            JOIN(0x80115700, 2);
            // Raised before the call, so the new part goes to slot index - 1: the first pass has
            // index 1 and fills slot 0.
            ++index;
            CALL(resident_8007AAE8(), 0x80115708, 33);
            self->part()[index - 1] = v0;
            part = v0;
            // Not a straight copy: the first halfword goes to +06 and the next three move down to
            // +00, +02 and +04. Those from +08 to +0C keep their places, and the eighth is passed
            // to resident_80051B04.
            part->half_06() = layout->half_00();
            part->half_00() = layout->half_02();
            part->half_02() = layout->half_04();
            part->half_04() = layout->half_06();
            part->half_08() = layout->half_08();
            part->half_0A() = layout->half_0A();
            part->half_0C() = layout->half_0C();
            CALL(resident_80051B04(part, resident_80051B04_a1, layout->half_0E()), 0x8011578C, 5);
            ++layout;
        } while (s32(index) < s32(self->part_count()));

    parts_taken:
        BLOCK(0x801157A0, 6);
        // The subtraction and the unsigned comparison reject both ends with one test: variant 0
        // becomes 0xFFFFFFFF and variant 11 becomes 10, and neither is below 10.
        variant_index = self->variant() - 1;
        // Cleared ahead of the jump, so that the cases which want it set can do so afterwards.
        self->byte_BF() = 0;
        if (word(variant_index) >= table_variants) goto finish;
        BLOCK(0x801157B8, 8);
        // The table alone decides which variant takes which case; the order of the cases says
        // nothing about it.
        JUMP_OUT(variant_setup_table[variant_index])
        CASE(0x801157D8, 3) {
            self->heading() = heading_minus_1024;
            goto finish;
        }
        CASE(0x801157E4, 3) {
            self->heading() = heading_minus_420;
            goto finish;
        }
        CASE(0x801157F0, 6) {
            self->heading() = heading_minus_1024;
            CALL(resident_80074590(resident_80074590_argument, 0, 0), 0x80115808, 2);
            // Has to stay in the actor until state 3, which hands it on for variant 6.
            self->resident_80074590_answer() = v0;
            goto finish;
        }
        CASE(0x80115810, 2) {
            self->heading() = 0;
            goto finish;
        }
        CASE(0x80115818, 3) {
            self->heading() = heading_minus_671;
            goto finish;
        }
        CASE(0x80115824, 4) {
            self->heading() = heading_261;
            CALL(resident_80040C00(resident_80040C00_argument), 0x80115834, 4);
            self->byte_BF() = 1;
            self->byte_46() = 1;
            goto finish;
        }
        CASE(0x80115844, 6) {
            self->heading() = heading_minus_1024;
            self->byte_BF() = 1;
            self->byte_46() = 0;
            goto finish;
        }
        END_JUMP

    run:
        BLOCK(0x8011585C, 6);
        variant_index = self->variant() - 1;
        // Unlike in set-up, a variant without an entry still goes through run_end and gets the
        // closing call.
        if (word(variant_index) >= table_variants) goto run_end;
        BLOCK(0x80115874, 7);
        JUMP(variant_run_table[variant_index])
        CASE(0x80115890, 4) {
            v0 = 1;
            if (self->spawned() != 0) goto run_end;
            BLOCK(0x801158A0, 4);
            // Set before any child is asked for, so the spawning is tried once only; a child that
            // can't be allocated is not tried again on a later run.
            self->spawned() = 1;
            // On this one run resident_800517F8 is called twice: here, before the children are
            // placed, and again at the end.
            CALL(resident_800517F8(self), 0x801158B0, 2);
            index = 1;
            // The loop's bound: index goes 1, 2, 3, with two children a part. A part at z 1000
            // gets them at 1064 and 936. The variant therefore needs at least four parts.
            s3 = 4;
            do {
                JOIN(0x801158B8, 2);
                CALL(spawn_variant_without_parent(self), 0x801158C0, 3);
                // A failed spawn skips only its own placing; the other side and the next parts are
                // still tried.
                if (child == 0) goto second_child;
                BLOCK(0x801158CC, 22);
                place_child(child, self, index, child_dz);
            second_child:
                JOIN(0x80115924, 2);
                CALL(spawn_variant_without_parent(self), 0x8011592C, 3);
                if (child == 0) goto next_part;
                BLOCK(0x80115938, 22);
                place_child(child, self, index, -child_dz);
            next_part:
                JOIN(0x80115990, 4);
                ++index;
            } while (s32(index) < s32(s3));
            BLOCK(0x801159A0, 2);
            // v0 last held a child or a comparison, so the 1 for byte_01 is set again here,
            // because the jump goes past run_end's own.
            v0 = 1;
            goto mark_and_call_800517F8;
        }
        CASE(0x801159A8, 3) {
            CALL(progress_sequence(self, self->part()[1]), 0x801159B4, 5);
            // Copied after the step, so part 2 takes the value that part 1 has at the end of it.
            self->part()[2]->half_0A() = self->part()[1]->half_0A();
            goto run_end;
        }
        CASE(0x801159C8, 3) {
            CALL(progress_sequence(self, self->part()[1]), 0x801159D4);
        }
        // An entry of the table may also lead straight to run_end, for a variant with no work of
        // its own in this state.
        ALSO(0x801159D4);
        END_JUMP

    run_end:
        BLOCK(0x801159D4, 1);
        v0 = 1;
    mark_and_call_800517F8:
        JOIN(0x801159D8, 3);
        self->byte_01() = v0;
        CALL(resident_800517F8(self), 0x801159E4, 2);
        goto finish;

    state_3:
        BLOCK(0x801159EC, 4);
        // Variant 6 has one more call to make first, then falls through to the call that the other
        // variants go to directly.
        if (self->variant() != variant_6) goto call_8007A624;
        BLOCK(0x801159FC, 3);
        CALL(resident_80074AF0(self->resident_80074590_answer()), 0x80115A08);
    call_8007A624:
        BLOCK(0x80115A08, 2);
        CALL(resident_8007A624(self), 0x80115A10);
    finish:
        BLOCK(0x80115A10, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_multi_part

BODY(stage_f, func_80115618, stage_f_multi_part::run_multi_part());
